/*
 * Turns the main window's Command2 buttons 11 to 21, its double-click, a file drop and its close
 * request into window-level actions: the constructor wires the handlers, and Command2_Click
 * dispatches on the button index. The double-click presses Command2(17) and the close request
 * presses Command2(19), so both go through the same dispatch as the buttons. The main window's tag
 * holds the own-maximise state that ownMaximise and exitSequence share: "2" while own-maximised.
 * While that tag is 2, the tags of Label2(0) to Label2(3) hold the geometry to restore. Each
 * action sits in its own rt::step, or is tested through rt::guard, one call per step.
 */
#include "mainwindow/windowcommands.h"

#include "forms/frameblockinggrace.h"
#include "forms/parts.h"
#include "forms/settings.h"
#include "forms/skinpicture.h"
#include "forms/slots.h"
#include "forms/windowowner.h"
#include "forms/form1.h"
#include "media/form2.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/services.h"
#include "records/form13.h"
#include "records/form3.h"
#include "records/form6.h"
#include "records/navpage.h"
#include "settings/form5.h"

#include <QPixmap>

using rt::guard;
using rt::step;

namespace {


// A length in twips as the program writes it: the text of its single-precision value.
QString twipsText(double v) { return rt::str(static_cast<float>(v)); }

}  // namespace

// Each lambda captures this, so this object must outlive f's handlers; the drop handler drops the
// position arguments and passes on only the file list.
WindowCommands::WindowCommands(Form1& form) : f(form) {
    f.Command2.onClick = [this](int Index) { Command2_Click(Index); };
    f.onDblClick = [this] { Form_DblClick(); };
    f.onFileDrop = [this](const QStringList& files, int, int, double, double) { Form_OLEDragDrop(files); };
    f.onUnload = [this](int& cancel) { Form_QueryUnload(cancel); };
}

// The work area is used only when both its width and height are positive, e.g. a work area 0 twips
// high with a 19200×10800 screen gives the whole screen.
QRect WindowCommands::maximisedRect(const QRect& workArea, const QRect& screen) {
    return workArea.width() > 0 && workArea.height() > 0 ? workArea : screen;
}

// Indexes outside 11 to 21 do nothing; 11, 14, 15 and 16 share showWindow, which picks the window
// from the same index.
void WindowCommands::Command2_Click(int Index) {
    switch (Index) {
    case 11:
    case 14:
    case 15:
    case 16:
        showWindow(Index);
        break;
    case 12:
        typedSearch();
        break;
    case 13:
        switchPageMenu();
        break;
    case 17:
        ownMaximise();
        break;
    case 18:
        step([&] { f.setWindowState(ui::vbMinimized); });
        break;
    case 19:
        exitSequence();
        break;
    case 20:
        applySkin();
        break;
    case 21:
        openDropPicture();
        break;
    default:
        break;
    }
}

// The settings window (11), the favorites (14), the visit log (15) or the download list (16): brought
// back and focused when shown, else placed at a third of the screen and shown.
void WindowCommands::showWindow(int Index) {
    ui::Form* w = nullptr;
    step([&] {
        switch (Index) {
        case 11: w = &forms::window<Form5>(); break;
        case 14: w = &forms::window<Form13>(); break;
        case 15: w = &forms::window<Form3>(); break;
        case 16: w = &forms::window<Form6>(); break;
        default: break;
        }
    });
    // An index showWindow does not know leaves w null, and nothing is shown.
    if (!w) return;
    if (w->visible()) {
        step([&] { w->setWindowState(ui::vbNormal); });
        step([&] { w->activate(); });
        return;
    }
    step([&] {
        const QRect screen = ui::services().screenTwips();
        // Only the top-left corner is set from the screen, and the window keeps its own size, e.g.
        // a 19200×10800-twip screen puts the corner at 6400, 3600.
        w->move(screen.width() / 3.0, screen.height() / 3.0, w->width(), w->height());
    });
    step([&] { w->show(); });
}

void WindowCommands::typedSearch() {
    QString name;
    step([&] {
        const QString engine = forms::read(forms::appkey::搜索引擎);
        // The prompt text comes from the Sousuo table, under a key made of the fixed prefix
        // followed by the stored engine setting.
        name = forms::read(forms::Txt::Sousuo, QStringLiteral("搜索名字") + engine);
    });
    QString answer;
    step([&] {
        answer = ui::askInInputBox(name, QStringLiteral("搜索"), QString());
    });
    // An empty answer stops here, before Label13 is touched.
    if (answer.isEmpty()) return;
    // The answer goes into Label13's tag before Label13_Click runs; these two steps keep that
    // order.
    step([&] { f.Label13.setTag(answer); });
    step([&] { f.Label13_Click(); });
}

void WindowCommands::switchPageMenu() {
    // A stored value that rt::toBool reads as true becomes "False" and sets Check1(3) of the
    // settings window to 1; otherwise it becomes "True" and the check box is set to 0. The check
    // box is thus always the inverse of the stored flag.
    if (guard([&] { return rt::toBool(forms::read(forms::appkey::网页右键)); })) {
        step([&] { forms::write(forms::appkey::网页右键, QStringLiteral("False")); });
        step([&] { forms::window<Form5>().Check1(3).setValue(1); });
        step([&] { ui::services().msgBox(QStringLiteral("切换至  <Zelvaro>  右键"), ui::vbExclamation, QString()); });
    } else {
        step([&] { forms::write(forms::appkey::网页右键, QStringLiteral("True")); });
        step([&] { forms::window<Form5>().Check1(3).setValue(0); });
        step([&] { ui::services().msgBox(QStringLiteral("切换至  <IE>  右键"), ui::vbExclamation, QString()); });
    }
}

void WindowCommands::ownMaximise() {
    // The address box takes the focus only while it is shown.
    step([&] { forms::focusAddressBox(f); });
    step([&] { f.Label2(2).setForeColor(rt::toColor(forms::read(forms::fgkey::颜色1))); });
    step([&] { f.Label2(2).setBackStyle(0); });
    // Tag 2 restores the saved geometry and sets the tag to 0; any other tag saves the geometry,
    // sets the tag to 2 and fills the work area.
    if (guard([&] { return rt::toDouble(f.tag()) == 2; })) {
        step([&] { f.setTag(QStringLiteral("0")); });
        step([&] {
            f.move(rt::toDouble(f.Label2(0).tag()), rt::toDouble(f.Label2(1).tag()), rt::toDouble(f.Label2(2).tag()),
                   rt::toDouble(f.Label2(3).tag()));
        });
    } else {
        step([&] { f.setTag(QStringLiteral("2")); });
        step([&] { f.noRefresh = 0; });
        step([&] { f.Label2(0).setTag(twipsText(f.left())); });
        step([&] { f.Label2(1).setTag(twipsText(f.top())); });
        step([&] { f.Label2(2).setTag(twipsText(f.width())); });
        step([&] { f.Label2(3).setTag(twipsText(f.height())); });
        // Always onto the work area: a window left where it was would count as maximised while it is not.
        step([&] {
            const QRect r = maximisedRect(ui::services().workAreaTwips(), ui::services().screenTwips());
            f.move(r.x(), r.y(), r.width(), r.height());
        });
    }
    // Both branches end with the focus on the browser of the front slot.
    step([&] { f.WebBrowser1(forms::frontSlot(f)).setFocus(); });
}

void WindowCommands::exitSequence() {
    // Geometry is stored only when the tag is below 2, that is, not while own-maximised, so the
    // stored size is the restored one.
    if (guard([&] { return rt::toDouble(f.tag()) < 2; })) {
        step([&] { forms::write(forms::fgkey::左右, twipsText(f.left())); });
        step([&] { forms::write(forms::fgkey::上下, twipsText(f.top())); });
        step([&] { forms::write(forms::fgkey::宽度, twipsText(f.width())); });
        step([&] { forms::write(forms::fgkey::高度, twipsText(f.height())); });
    }
    // A confirmation setting that reads as 0, with 0 also the default, ends the process without
    // asking.
    if (forms::readNumber(forms::appkey::退出确认, 0) == 0) {
        endProcess();
        return;
    }
    int n = 0;
    // Counts how many of lv(2) to lv(10) are visible; that count starts the question, and only a
    // Yes answer ends the process, so any other answer leaves the window open.
    for (int k = 2; k <= 10; ++k) {
        step([&] {
            if (f.lv(k).visible()) ++n;
        });
    }
    if (guard([&] {
            return ui::services().msgBox(rt::str(n) + QStringLiteral("个标签打开着，是否退出"), ui::vbYesNo + ui::vbQuestion,
                                         QString()) == ui::vbYes;
        })) {
        endProcess();
    }
}

void WindowCommands::endProcess() {
    // A pending frame-blocking grace would leave blocking switched off for good.
    step([&] { forms::part<FrameBlockingGrace>().end(); });
    // Minimises before exitProcess(0); unlike the steps, the exit call is not wrapped in rt::step.
    step([&] { f.setWindowState(ui::vbMinimized); });
    ui::services().exitProcess(0);
}

void WindowCommands::applySkin() {
    QString p;
    step([&] { p = forms::read(forms::fgkey::界面图片); });
    // An empty picture setting sets a null QPixmap instead of loading, which clears the window
    // picture.
    step([&] { f.setPicture(p.isEmpty() ? QPixmap() : ui::loadPicture(p)); });
    // Fetches slot 1's document body again on each call, so each style step works on the document
    // loaded at that moment.
    auto body = [&] { return f.WebBrowser1(1).document().body(); };
    step([&] { body().setStyleProperty(QStringLiteral("border"), QStringLiteral("none")); });
    step([&] { body().setAttribute(QStringLiteral("background"), forms::skinBackground(p)); });
    step([&] { body().setStyleProperty(QStringLiteral("background-repeat"), QStringLiteral("no-repeat")); });
    step([&] { body().setStyleProperty(QStringLiteral("background-attachment"), QStringLiteral("fixed")); });
    step([&] {
        // Left and top in twips are divided by 15 to give pixels, and the background is shifted
        // back by that offset, e.g. a browser at left 3000 and top 1500 gives "-200px -100px".
        const QString x = rt::str(static_cast<float>(f.WebBrowser1(1).left() / 15));
        const QString y = rt::str(static_cast<float>(f.WebBrowser1(1).top() / 15));
        body().setStyleProperty(QStringLiteral("background-position"),
                                QStringLiteral("-") + x + QStringLiteral("px -") + y + QStringLiteral("px"));
    });
    // The navigation page keeps its rows of tiles side by side in the page area.
    step([&] { records::fitNavPageRows(f.WebBrowser1(1).document()); });
}

void WindowCommands::openDropPicture() {
    step([&] {
        // The path is the program folder joined to the pifu subfolder with backslashes.
        forms::window<Form2>().WebBrowser1.Navigate(sys::appPath() + QStringLiteral("\\pifu\\拖入图片.png"));
    });
}

void WindowCommands::Form_DblClick() {
    // Pressing Command2(17) runs its click handler, so a double-click toggles own maximise exactly
    // as the button does.
    step([&] { f.Command2(17).press(); });
}

void WindowCommands::Form_OLEDragDrop(const QStringList& files) {
    // The first file of the list; a drop without files fails to give one.
    auto first = [&]() -> QString {
        // Raises rather than return an empty name, so an empty drop never reaches the write of the
        // setting.
        if (files.isEmpty()) rt::raise(rt::SubscriptOutOfRange);
        return files.first();
    };
    if (!guard([&] { return forms::isSkinPictureFile(first()); })) {
        step([&] { ui::services().msgBox(QStringLiteral("请使用 jpg/gif/bmp 图片"), ui::vbExclamation, QString()); });
        return;
    }
    // The window stays minimised while the setting, the settings window's text, the window picture
    // and slot 1's background are updated, and is then restored.
    step([&] { f.setWindowState(ui::vbMinimized); });
    step([&] { forms::write(forms::fgkey::界面图片, first()); });
    // A loaded settings window shows the stored skin (it is not loaded for that).
    step([&] {
        if (Form5* settings = forms::windows().existing<Form5>()) settings->Text3.setText(first());
    });
    step([&] { f.setPicture(ui::loadPicture(first())); });
    step([&] {
        f.WebBrowser1(1).document().body().setAttribute(QStringLiteral("background"), forms::skinBackground(first()));
    });
    step([&] { f.setWindowState(ui::vbNormal); });
}

void WindowCommands::Form_QueryUnload(int& cancel) {
    // cancel is set before the press, so a No answer in the exit sequence leaves the window open.
    cancel = 1;
    step([&] { f.Command2(19).press(); });
}
