/*
 * Handles three menu arrays of Form4 for the main window Form1: WDYJ100 (back, forward, copy,
 * paste, opening an element's source in Form2), SX100 (top, reload, end of page) and GIS100 (the
 * armed close, another browser, Label13's action). The constructor binds each array's onClick to
 * its handler. Handlers look up the front slot's browser again for every statement and run each
 * action in its own step. Back, forward and reload are refused with FlashMsg while the front slot
 * is the popped-out one.
 */
#include "page/documentmenuactions.h"

#include "forms/form1.h"
#include "forms/form4.h"
#include "forms/jobs.h"
#include "forms/programstarts.h"
#include "forms/settings.h"
#include "forms/slots.h"
#include "forms/windowowner.h"
#include "media/form2.h"
#include "media/flashpopout.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"
#include "platform/ui/services.h"
#include "platform/web/document.h"
#include "platform/web/webbrowser.h"

#include <cmath>

using rt::guard;
using rt::step;

// The handlers capture this, so the object must outlive Form4's menus.
DocumentMenuActions::DocumentMenuActions(Form1& form, Form4& owner) : f(form), m(owner) {
    m.WDYJ100.onClick = [this](int Index) { WDYJ100_Click(Index); };
    m.SX100.onClick = [this](int Index) { SX100_Click(Index); };
    m.GIS100.onClick = [this](int Index) { GIS100_Click(Index); };
}

bool DocumentMenuActions::frontPoppedOut() {
    return guard([&] { return forms::poppedOutSlot(f) == forms::frontSlot(f); });
}

void DocumentMenuActions::WDYJ100_Click(int Index) {
    // Looked up on each call rather than once, so every step uses whichever slot is in front at
    // that moment.
    auto browser = [&]() -> web::WebBrowser& { return f.WebBrowser1(forms::frontSlot(f)); };
    switch (Index) {
    case 1:
    case 2:
        if (frontPoppedOut()) {
            step([&] { f.FlashMsg(); });
            return;
        }
        // Index 1 goes back and 2 goes forward; both pass the same popped-out check above.
        step([&] { Index == 1 ? browser().GoBack() : browser().GoForward(); });
        break;
    case 3: {
        // Starts true, so if the selection cannot be read the copy command runs rather than the
        // prompt.
        bool selection = true;
        step([&] { selection = rt::len(browser().document().selectionText()) > 0; });
        if (selection) {
            // The copy puts the selection on the clipboard; it never empties it.
            step([&] { browser().ExecWB(web::kExecCopy, 0); });
        } else {
            // With nothing selected, Label1's caption (the last hovered link, or "." when the
            // status text was no link) is offered in an input box for copying.
            QString answer;
            step([&] {
                answer = ui::askInInputBox(QStringLiteral("连接"), QStringLiteral("复制"), f.Label1.caption());
            });
            // Cancel or an empty answer leaves the user's clipboard as it was.
            if (!answer.isEmpty()) step([&] { ui::services().setClipboardText(answer); });
        }
        break;
    }
    case 4:
        step([&] { browser().ExecWB(web::kExecPaste, 0); });
        break;
    case 5: {
        QString src;
        // The element the current document event came from; its resolved source is loaded into
        // Form2's browser.
        step([&] { src = browser().document().event().srcElement.srcResolved(); });
        step([&] { forms::window<Form2>().WebBrowser1.Navigate(src); });
        break;
    }
    default:
        break;
    }
}

void DocumentMenuActions::SX100_Click(int Index) {
    auto browser = [&]() -> web::WebBrowser& { return f.WebBrowser1(forms::frontSlot(f)); };
    switch (Index) {
    case 1:
        // Index 1 scrolls to the top.
        step([&] { browser().document().scrollTo(0, 0); });
        break;
    case 2:
        if (frontPoppedOut()) {
            step([&] { f.FlashMsg(); });
            return;
        }
        // The reload always runs; only the hint bar's job follows 连接提示 (1, or no number).
        if (forms::hintBarOn()) {
            step([&] { forms::start(f, forms::Job::HintRearm); });
        }
        step([&] { browser().ExecWB(web::kExecRefresh, 0); });
        break;
    case 3:
        // Unlike reload, the end-of-page scroll is not refused for a popped-out front slot: the
        // player is returned and the scroll goes ahead.
        if (frontPoppedOut()) FlashPopOut::returnPlayer();
        // The page's real end, however long the page.
        step([&] {
            const web::Document doc = browser().document();
            // The larger of the root's and the body's scrollHeight, each 0 when absent; for
            // example, 0 and 4200 give 4200.
            const int height = rt::toInt32(doc.evaluate(QStringLiteral(
                "Math.max(document.documentElement ? document.documentElement.scrollHeight : 0,"
                " document.body ? document.body.scrollHeight : 0)")));
            doc.scrollTo(0, height);
        });
        break;
    default:
        break;
    }
}

void DocumentMenuActions::GIS100_Click(int Index) {
    switch (Index) {
    case 1:
        // The tag must be set before the click, because BQYJ100(1) reads Label9's caption from it.
        step([&] { m.BQYJ100(1).setTag(f.Label9.caption()); });
        step([&] { m.BQYJ100(1).click(); });
        break;
    case 2:
        // Opens the hovered link held in Label1 in another browser, and reports the launch through
        // forms::started.
        step([&] { forms::started(sys::launcher().openInOtherBrowser(f.Label1.caption())); });
        break;
    case 3:
        step([&] { f.Label13_Click(); });
        break;
    default:
        break;
    }
}
