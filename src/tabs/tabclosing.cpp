/*
 * Closes tabs and runs the tab menu of the labels lv(2..10). A press on a label records its slot
 * in BQYJ100(1)'s tag, and every menu item, the double click and a page's own window.close read
 * the slot from there. Closing hides the label and gives it the "?" caption at once, but it only
 * queues the browser in pending_. Timer1 destroys the queued browsers later, and the tab opening
 * calls tearDownNow to finish a slot before it reuses it. 全部关闭 and the cycling reset destroy
 * browsers at once and drop them from the queue through slotCleared.
 */
#include "tabs/tabclosing.h"

#include "forms/jobs.h"
#include "forms/settings.h"
#include "forms/slots.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "forms/windowowner.h"
#include "media/flashpopout.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/ui/services.h"
#include "settings/form8.h"
#include "tabs/tabpageitems.h"

#include <algorithm>

using rt::guard;
using rt::step;

TabClosing::TabClosing(Form1& form, Form4& menus, TabPageItems& tabPageItems)
    : f(form), f4(menus), pageItems(tabPageItems) {
    f4.BQYJ100.onClick = [this](int Index) { BQYJ100_Click(Index); };
    f4.Timer1.onTimer = [this] { Timer1_Timer(); };
    f.lv.onMouseDown = [this](int Index, int Button, int Shift, double X, double Y) {
        lv_MouseDown(Index, Button, Shift, X, Y);
    };
    f.lv.onMouseMove = [this](int Index, int Button, int Shift, double X, double Y) {
        lv_MouseMove(Index, Button, Shift, X, Y);
    };
    f.lv.onDblClick = [this](int Index) { lv_DblClick(Index); };
}

// Items 2, 4 and 5 are carried out by TabPageItems; lv_MouseDown fills the captions of all six
// items.
void TabClosing::BQYJ100_Click(int Index) {
    switch (Index) {
    case 1: closeTab(); break;
    case 2: pageItems.refresh(); break;
    case 3: closeOthers(); break;
    case 4: pageItems.shortUrl(); break;
    case 5: pageItems.openElsewhere(); break;
    case 6: backToHome(); break;
    default: break;
    }
}

// --- 关闭 ----------------------------------------------------------------------------------------

void TabClosing::closeTab() {
    int t = 0;
    // The home slot 1 and any tag outside 2..10 are never closed here.
    if (guard([&] {
            t = rt::toInt32(f4.BQYJ100(1).tag());
            return t < 2 || t > 10;
        }))
        return;

    // An element-list run over the page being closed ends with it.
    stopElementListOf(t);

    // A tab whose Flash player is popped out is not closed: the player goes back into it and the
    // tab stays.
    bool poppedOut = false;
    step([&] { poppedOut = forms::poppedOutSlot(f) == t; });
    if (poppedOut) {
        FlashPopOut::returnPlayer();
        return;
    }

    // A tab that is already closed (or was never opened) has nothing left to close.
    if (pendingTeardown(t)) return;
    bool open = false;
    // A slot counts as open while its label shows or its browser still exists.
    step([&] { open = f.lv(t).visible() || f.WebBrowser1.exists(t); });
    if (!open) return;

    // The "?" caption is the free-slot marker. The browser lives on until the teardown.
    step([&] { f.lv(t).setVisible(false); });
    step([&] { f.lv(t).setCaption(QStringLiteral("?")); });
    step([&] { f.lv(t).setForeColor(rt::toColor(forms::read(forms::appkey::字体颜色1))); });

    // backStyle 1, the opaque look, marks the front tab, so another tab must come forward: the
    // highest visible slot, searched from 10 down to 2.
    if (guard([&] { return f.lv(t).backStyle() == 1; })) {
        int next = 0;
        for (int k = 10; k >= 2 && next == 0; --k) {
            if (k == t) continue;
            step([&] {
                if (f.lv(k).visible()) next = k;
            });
        }
        if (next == 0) {
            // The last tab closed: the home slot comes back.
            step([&] { f.Image1.unload(t); });
            step([&] { f.WebBrowser1(1).zOrder(0); });
            scheduleTeardown(t);
            step([&] { f.Label2(0).setCaption(f.WebBrowser1(1).document().title()); });
            step([&] { f.Text7.setText(f.WebBrowser1(1).document().url()); });
            step([&] { f.Label2(0).setVisible(true); });
            step([&] { f.Label9.setCaption(QStringLiteral("1")); });
            return;
        }
        // Command10's tag takes the new front slot, and Timer1 presses Command10 after the
        // teardown.
        forms::bringToFront(f, next);
        step([&] { f.Command10.setTag(rt::str(next)); });
    } else {
        // The front-tab document stays with the tab in front.
        step([&] {
            if (f.frontIsTab()) f.Command10.setTag(f.Label9.caption());
        });
    }

    // The icon is unloaded at once, unlike the browser, which only goes into the queue.
    step([&] { f.Image1.unload(t); });
    // The layout puts every icon beside its label.
    step([&] { f.Command39.press(); });
    scheduleTeardown(t);
}

// --- 全部关闭 ------------------------------------------------------------------------------------

void TabClosing::closeOthers() {
    // Only visible labels count; with fewer than two there is no other tab to close.
    int shown = 0;
    for (int k = 2; k <= 10; ++k) step([&] {
            if (f.lv(k).visible()) ++shown;
        });
    if (shown < 2) {
        ui::refuse(QStringLiteral("不包含被点击的标签"));
        return;
    }

    const QString tText = f4.BQYJ100(1).tag();
    int t = 0;
    step([&] { t = rt::toInt32(tText); });
    step([&] { f.Label9.setCaption(tText); });

    // The clicked label is brought to the front first when its colour is 字体颜色1, the colour
    // closeTab gives a closed label.
    if (guard([&] { return f.lv(t).foreColor() == rt::toColor(forms::read(forms::appkey::字体颜色1)); })) {
        forms::bringToFront(f, t);
    }

    // popped stays -1 when the lookup fails, and then no slot is spared for it.
    int popped = -1;
    step([&] { popped = forms::poppedOutSlot(f); });
    // Each other slot is destroyed at once here. slotCleared drops the slot from the queue, so
    // Timer1 never unloads it a second time.
    for (int k = 2; k <= 10; ++k) {
        if (k == t || k == popped) continue;
        step([&] { f.WebBrowser1(k).move(0, 0, 0, 0); });
        step([&] { f.lv(k).setVisible(false); });
        step([&] { f.lv(k).setCaption(QStringLiteral("?")); });
        step([&] { f.Image1.unload(k); });
        slotCleared(k);
        step([&] { destroyBrowser(f, k); });
    }

    step([&] { f.Command39.press(); });
    step([&] { f.Command10.setTag(tText); });
    step([&] { f.Command10.press(); });
}

// --- 回到导航 ------------------------------------------------------------------------------------

void TabClosing::backToHome() {
    // With a tab in front, the home browser comes forward, and the tab takes the back look before
    // Label9 becomes "1". With the home page in front, the item switches to the tab the menu was
    // opened on.
    if (guard([&] { return forms::frontSlot(f) > 1; })) {
        step([&] { f.WebBrowser1(1).zOrder(0); });
        step([&] { f.Text7.setText(f.WebBrowser1(1).document().url()); });
        step([&] { forms::backLook(f, forms::frontSlot(f)); });
        step([&] { f.Label9.setCaption(QStringLiteral("1")); });
    } else {
        step([&] { f.lv_Click(rt::toInt32(f4.BQYJ100(1).tag())); });
    }
}

// --- a page closes its window --------------------------------------------------------------------

void TabClosing::WebBrowser1_WindowClosing(int Index, bool, bool& Cancel) {
    // A page's window.close never closes its browser. For a tab it becomes the 关闭 item with its
    // deferred teardown; for the home slot it is only refused.
    Cancel = true;
    if (Index < 2) return;
    step([&] { f4.BQYJ100(1).setTag(rt::str(Index)); });
    step([&] { BQYJ100_Click(1); });
}

// --- the tab labels' press and double click ------------------------------------------------------

void TabClosing::lv_MouseDown(int Index, int Button, int, double, double) {
    // Every button records the slot, so the double click that follows a press closes the pressed
    // tab.
    step([&] { f4.BQYJ100(1).setTag(rt::str(Index)); });
    if (Button != ui::vbRightButton) return;
    // The captions are the Youjian texts CNB01 to CNB06, one for each menu item.
    for (int k = 1; k <= 6; ++k) step([&] {
            f4.BQYJ100(k).setCaption(forms::read(forms::Txt::Youjian, QStringLiteral("CNB0") + rt::str(k)));
        });
    step([&] { ui::popupMenu(f4.BQYJ); });
}

void TabClosing::lv_MouseMove(int, int, int, double, double) {
    step([&] { f.setMousePointer(0); });
}

void TabClosing::lv_DblClick(int) {
    // The double-click that follows a swatch click of the colour picker only consumes the picker's
    // flag. The picker is looked at only when it is open: reading the flag never makes the window.
    if (Form8* picker = forms::windows().existing<Form8>()) {
        if (guard([&] { return picker->Text1(0).tag() == QLatin1String("1"); })) {
            step([&] { picker->Text1(0).setTag(QStringLiteral("0")); });
            return;
        }
    }
    // 双击关闭 counts as 1 when unset. The slot closed is the one the preceding press recorded.
    if (forms::readNumber(forms::appkey::双击关闭, 1) == 1)
        step([&] { BQYJ100_Click(1); });
}

// --- the deferred teardown -----------------------------------------------------------------------

void TabClosing::destroyBrowser(Form1& f, int slot) { f.WebBrowser1.unload(slot); }

bool TabClosing::pendingTeardown(int slot) const {
    return std::find(pending_.begin(), pending_.end(), slot) != pending_.end();
}

void TabClosing::scheduleTeardown(int slot) {
    // The slot is queued only once. Switching Timer1 off and on restarts its interval, so the
    // teardown comes one full interval after the latest close.
    if (!pendingTeardown(slot)) pending_.push_back(slot);
    step([&] { f4.Timer1.setEnabled(false); });
    step([&] { f4.Timer1.setEnabled(true); });
    step([&] { f4.Timer1.setTag(QStringLiteral("1")); });
}

void TabClosing::tearDownNow(int slot) {
    // A slot with no pending close keeps its browser.
    if (!pendingTeardown(slot)) return;
    pending_.erase(std::remove(pending_.begin(), pending_.end(), slot), pending_.end());
    step([&] { f.WebBrowser1(slot).move(0, 0, 0, 0); });
    step([&] { destroyBrowser(f, slot); });
}

void TabClosing::slotCleared(int slot) {
    // The slot's browser is destroyed by the caller, so a queued teardown must not unload it
    // again.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), slot), pending_.end());
    stopElementListOf(slot);
}

void TabClosing::stopElementListOf(int slot) {
    step([&] {
        // The element-list job is stopped only when its run is over this slot.
        if (forms::elementListSlot(f) == slot) forms::stop(f, forms::Job::ElementListStep);
    });
}

void TabClosing::Timer1_Timer() {
    // std::move leaves pending_ in an unspecified state, and clear makes it empty before the
    // browsers go.
    const std::vector<int> closed = std::move(pending_);
    pending_.clear();
    for (int s : closed) {
        step([&] { f.WebBrowser1(s).move(0, 0, 0, 0); });
        step([&] { destroyBrowser(f, s); });
    }
    // The front-tab document follows the tab in front now, which may have changed since the close.
    step([&] {
        if (f.frontIsTab()) f.Command10.setTag(f.Label9.caption());
    });
    step([&] { f.Command10.press(); });
    // The timer serves one batch: it stops and its tag goes back to "0".
    step([&] { f4.Timer1.setEnabled(false); });
    step([&] { f4.Timer1.setTag(QStringLiteral("0")); });
}
