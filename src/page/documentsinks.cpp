/*
 * Connects document event handlers for Form1's two document connections: M_Dom for the home page,
 * and ORIBERISA for the tab in front, which postprocessing rebinds when a download completes. Each
 * handler returns the event's result. True lets the page carry on. False is returned where the
 * program acts instead (its own menu) or where a setting read through allowedBy refuses. Several
 * handlers reset Command8's tag, the frame-blocking counter, to "0". The constructor also
 * registers the HomeRefresh job's body, which F5 on the home page restarts.
 */
#include "page/documentsinks.h"

#include "app/aboutoverlay.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "forms/jobs.h"
#include "forms/settings.h"
#include "forms/slots.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/ui/menu.h"
#include "platform/web/webbrowser.h"
#include "forms/parts.h"
#include "media/flashpopout.h"

#include <cmath>

using rt::guard;
using rt::step;

namespace {

constexpr int kF5 = 116;

// A page blocker's value: the setting as a truth value; one that does not convert refuses.
bool allowedBy(const forms::Key& key) {
    bool allowed = false;
    step([&] { allowed = rt::toBool(forms::read(key)); });
    return allowed;
}

}  // namespace

// Every handler captures this, so the object must outlive Form1's document connections and the job
// table.
DocumentSinks::DocumentSinks(Form1& form, Form4& owner) : f(form), m(owner) {
    f.M_Dom.onkeydown = [this](const web::DocumentEvent& e) { return M_Dom_onkeydown(e); };
    f.M_Dom.onmouseover = [this](const web::DocumentEvent& e) { return M_Dom_onmouseover(e); };
    f.M_Dom.oncontextmenu = [this](const web::DocumentEvent& e) { return M_Dom_oncontextmenu(e); };
    f.M_Dom.ondragstart = [this](const web::DocumentEvent& e) { return M_Dom_ondragstart(e); };
    f.ORIBERISA.onkeydown = [this](const web::DocumentEvent& e) { return ORIBERISA_onkeydown(e); };
    f.ORIBERISA.onmousemove = [this](const web::DocumentEvent& e) { return ORIBERISA_onmousemove(e); };
    f.ORIBERISA.onselectionchange = [this](const web::DocumentEvent& e) { return ORIBERISA_onselectionchange(e); };
    f.ORIBERISA.oncontextmenu = [this](const web::DocumentEvent& e) { return ORIBERISA_oncontextmenu(e); };
    f.ORIBERISA.ondragstart = [this](const web::DocumentEvent& e) { return ORIBERISA_ondragstart(e); };
    f.ORIBERISA.onselectstart = [this](const web::DocumentEvent& e) { return ORIBERISA_onselectstart(e); };
    f.ORIBERISA.onmousewheel = [this](const web::DocumentEvent& e) { return ORIBERISA_onmousewheel(e); };
    f.ORIBERISA.onclick = [this](const web::DocumentEvent& e) { return ORIBERISA_onclick(e); };
    f.ORIBERISA.onmouseover = [this](const web::DocumentEvent& e) { return ORIBERISA_onmouseover(e); };
    forms::jobBody(f, forms::Job::HomeRefresh) = [this] { homeRefresh(); };
}

// Stops its own job first so one restart gives one refresh, then presses Command2(20) and
// Command8, which injects the hint bar into the front page.
void DocumentSinks::homeRefresh() {
    step([&] { forms::stop(f, forms::Job::HomeRefresh); });
    step([&] { f.Command2(20).press(); });
    step([&] { f.Command8.press(); });
}

// --- the home page ----------------------------------------------------------------------------------

bool DocumentSinks::M_Dom_onkeydown(const web::DocumentEvent& event) {
    // F5 is not acted on here; restarting HomeRefresh defers the refresh to the job, and the key
    // still passes (true).
    if (event.keyCode == kF5) {
        step([&] { forms::restart(f, forms::Job::HomeRefresh); });
    }
    return true;
}

bool DocumentSinks::M_Dom_onmouseover(const web::DocumentEvent&) {
    // Over the home page, links count as opening a new window, so the hint bar's prefix reads 新建.
    f.hintOpenMode = 1;
    return true;
}

bool DocumentSinks::M_Dom_oncontextmenu(const web::DocumentEvent& event) {
    step([&] { f.Command8.setTag(QStringLiteral("0")); });
    QString id;
    step([&] { id = event.srcElement.id(); });
    // Ids holding Tavrolin, which FormFill gives elements it fills, get the program's menu BJDH.
    // Item 7 is enabled only for TavrolinOK. Items 1 to 11 take captions from CND01 to CND11 in
    // Youjian (i=3 reads CND03).
    if (id.contains(QStringLiteral("Tavrolin"))) {
        step([&] { m.BJDH100(7).setEnabled(id.contains(QStringLiteral("TavrolinOK"))); });
        for (int i = 1; i <= 11; ++i) {
            step([&] {
                m.BJDH100(i).setCaption(forms::read(forms::Txt::Youjian, QStringLiteral("CND%1").arg(i, 2, 10, QLatin1Char('0'))));
            });
        }
        step([&] { ui::popupMenu(m.BJDH); });
        // False keeps the page's own menu from opening over BJDH.
        return false;
    }
    return allowedBy(forms::appkey::网页右键);
}

bool DocumentSinks::M_Dom_ondragstart(const web::DocumentEvent&) { return false; }

// --- the front tab ----------------------------------------------------------------------------------

bool DocumentSinks::ORIBERISA_onkeydown(const web::DocumentEvent& event) {
    // Only F5 matters: it re-arms the hint bar and brings a popped-out player back before the
    // reload goes ahead.
    if (event.keyCode != kF5) return true;
    if (forms::hintBarOn()) {
        step([&] { forms::start(f, forms::Job::HintRearm); });
    }
    if (guard([&] { return forms::poppedOutSlot(f) > 0; })) {
        // Only slots 2 to 10 count; a popped-out slot outside that range is left popped out.
        for (int s = 2; s <= 10; ++s) {
            if (guard([&] { return s == forms::poppedOutSlot(f); })) {
                FlashPopOut::returnPlayer();
                break;
            }
        }
    }
    return true;
}

bool DocumentSinks::ORIBERISA_onmousemove(const web::DocumentEvent&) {
    // Nothing to do unless a download close is armed (downloadPending 1).
    if (f.downloadPending != 1) return true;
    // Only the tab the download was armed for closes, while it is the one in front.
    const int armed = f.downloadPendingSlot;
    // Both are cleared before acting, so a move disarms even when another tab is in front, and one
    // arming closes at most once.
    f.downloadPending = 0;
    f.downloadPendingSlot = 0;
    if (armed >= 2 && armed <= 10 && guard([&] { return forms::frontSlot(f) == armed; })) {
        // The close goes through GIS100(1), the same path as the menu item, which clicks
        // BQYJ100(1) with Label9's caption.
        step([&] { m.GIS100(1).click(); });
    }
    return true;
}

bool DocumentSinks::ORIBERISA_onselectionchange(const web::DocumentEvent&) {
    QString text;
    step([&] { text = f.ORIBERISA.document().selectionText(); });
    // An empty selection, such as a click that clears one, keeps the last text in Label13's tag
    // for GIS100's item 3.
    if (!text.isEmpty()) step([&] { f.Label13.setTag(text); });
    return true;
}

bool DocumentSinks::ORIBERISA_oncontextmenu(const web::DocumentEvent&) {
    step([&] { f.Command8.setTag(QStringLiteral("0")); });
    // When the setting allows, the page's own menu opens; otherwise Command4 is pressed and the
    // menu refused.
    if (allowedBy(forms::appkey::网页右键)) return true;
    step([&] { f.Command4.press(); });
    return false;
}

bool DocumentSinks::ORIBERISA_ondragstart(const web::DocumentEvent&) { return allowedBy(forms::appkey::禁止拖拽); }

bool DocumentSinks::ORIBERISA_onselectstart(const web::DocumentEvent&) { return allowedBy(forms::appkey::禁止选中); }

bool DocumentSinks::ORIBERISA_onmousewheel(const web::DocumentEvent&) {
    // The result is read first, so the steps below cannot change it. A visible Command7 is only
    // hidden; otherwise a popped-out front slot gets its player back and focus returns to the
    // front browser through Text7.
    const bool result = allowedBy(forms::appkey::禁止滚轮);
    if (f.Command7.visible()) {
        step([&] { f.Command7.setVisible(false); });
    } else if (guard([&] { return forms::poppedOutSlot(f) == forms::frontSlot(f); })) {
        FlashPopOut::returnPlayer();
        step([&] { f.Text7.setFocus(); });
        step([&] { f.WebBrowser1(forms::frontSlot(f)).setFocus(); });
    }
    return result;
}

bool DocumentSinks::ORIBERISA_onclick(const web::DocumentEvent& event) {
    step([&] { f.Text7.setVisible(false); });
    step([&] { f.Command8.setTag(QStringLiteral("0")); });
    step([&] { f.Command7.zOrder(1); });
    // A click on the element fg7_label removes the about overlay from the front document.
    if (guard([&] { return event.srcElement.id() == QLatin1String("fg7_label"); })) {
        step([&] { AboutOverlay::removeFrom(f.ORIBERISA.document()); });
    }
    return true;
}

bool DocumentSinks::ORIBERISA_onmouseover(const web::DocumentEvent& event) {
    // Reset to 0 first, so a target that cannot be read gives 覆盖. A target of two characters or
    // more sets 1: "_blank" (six) gives 1, while an empty target gives 0.
    f.hintOpenMode = 0;
    step([&] { f.hintOpenMode = rt::len(event.srcElement.target()) >= 2 ? 1 : 0; });
    detectFlash(event);
    return true;
}

void DocumentSinks::detectFlash(const web::DocumentEvent& event) { forms::part<FlashPopOut>().detect(event.srcElement); }
