/*
 * Builds and answers the address box's right-click menu. A right-button press disables the box,
 * fills the Form4 items from 右键.txt, the two mode switches and the favorites file, pops the menu
 * up, then re-enables and refocuses the box. DZYJ100_Click acts on the chosen item, writing 标签打开
 * or 左边中间 for the two switches, so the next menu shows the flipped state.
 */
#include "mainwindow/addressmenu.h"

#include "forms/settings.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "forms/slots.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/ui/services.h"
#include "records/favoriterecord.h"
#include "records/form13.h"

using rt::guard;
using rt::step;

AddressMenu::AddressMenu(Form1& f, Form4& f4) : f(f), f4(f4) {
    f.Text7.onMouseDown = [this](int button, int shift, double x, double y) { Text7_MouseDown(button, shift, x, y); };
    f4.DZYJ100.onClick = [this](int index) { DZYJ100_Click(index); };
}

void AddressMenu::Text7_MouseDown(int button, int, double, double) {
    if (button != 2) return;
    step([&] { f.Text7.setEnabled(false); });

    for (int i = 1; i <= 4; ++i) {
        // Items 1 to 4 take their captions from the keys CNC01 to CNC04.
        const QString key = QStringLiteral("CNC0") + QString::number(i);
        step([&] { f4.DZYJ100(i).setCaption(forms::read(forms::Txt::Youjian, key)); });
    }

    // Item 5 shows the current mode as its caption and check mark, read at the moment the menu
    // opens.
    if (forms::typedAddressesOpenInNewTab()) {
        step([&] { f4.DZYJ100(5).setCaption(QStringLiteral("标签打开")); });
        step([&] { f4.DZYJ100(5).setChecked(true); });
    } else {
        step([&] { f4.DZYJ100(5).setCaption(QStringLiteral("直接打开")); });
        step([&] { f4.DZYJ100(5).setChecked(false); });
    }

    if (forms::addressCentred()) {
        step([&] { f4.DZYJ100(6).setCaption(QStringLiteral("在中间")); });
        step([&] { f4.DZYJ100(6).setChecked(true); });
    } else {
        step([&] { f4.DZYJ100(6).setCaption(QStringLiteral("在左边")); });
        step([&] { f4.DZYJ100(6).setChecked(false); });
    }

    fillTop();

    step([&] { ui::popupMenu(f4.DZYJ); });
    step([&] { f.Text7.setEnabled(true); });
    // Disabling the box took the keyboard focus away from it; while the user is still editing, the
    // typing goes on in the box, not in whatever control took the focus meanwhile.
    step([&] { forms::focusAddressBox(f); });
}

void AddressMenu::fillTop() {
    QStringList lines;
    // A failing read leaves lines empty, so every TOP item is cleared and hidden.
    step([&] { lines = sys::readLines(Form13::favoritesFile()); });
    for (int i = 1; i <= kTopItems; ++i) {
        FavoriteRecord record;
        // A line counts only if it exists, parses, and has both an id and an address; with a
        // three-line file, items beyond 3 are cleared and hidden.
        const bool valid = i <= lines.size() && FavoriteRecord::parse(lines[i - 1], &record) &&
                           !record.id.isEmpty() && !record.address.isEmpty();
        step([&] {
            ui::Menu& item = f4.top20(i);
            if (!valid) {
                item.setTag(QString());
                item.setCaption(QString());
                item.setVisible(false);
                return;
            }
            item.setTag(record.address);
            // "&" would mark an access key in a caption: it shows doubled.
            const QString shown = rt::leftWhole(record.address, kTopCaptionLength);
            item.setCaption(rt::replace(shown, QStringLiteral("&"), QStringLiteral("&&")));
            // An address of three characters or fewer keeps its tag and caption but is not shown.
            item.setVisible(rt::len(shown) > 3);
        });
    }
}

void AddressMenu::DZYJ100_Click(int index) {
    switch (index) {
    case 1:  // paste and open
        step([&] { f.Text7.setText(ui::services().clipboardText()); });
        step([&] { f.Text7.setVisible(false); });
        step([&] { f.Command1.press(); });
        break;
    case 3:  // copy
        // The clipboard is emptied first, so if the second write fails it holds nothing rather
        // than older text.
        step([&] { ui::services().setClipboardText(QString()); });
        step([&] { ui::services().setClipboardText(f.Text7.text()); });
        break;
    case 4:  // the item's caption into the box
        // Item 4's caption, filled from CNC04 when the menu opened, becomes the box text.
        step([&] { f.Text7.setText(f4.DZYJ100(4).caption()); });
        break;
    case 5:  // new-tab mode of the go command
        // The value is flipped from what reads now; a value that is no number counts as on and
        // becomes "0".
        if (forms::typedAddressesOpenInNewTab())
            step([&] { forms::write(forms::appkey::标签打开, QStringLiteral("0")); });
        else
            step([&] { forms::write(forms::appkey::标签打开, QStringLiteral("1")); });
        break;
    case 6:  // alignment of the address bar
        // The box and the label shown over it are aligned together, so the mirrored text lines up.
        if (forms::addressCentred()) {
            step([&] { forms::write(forms::appkey::左边中间, QStringLiteral("0")); });
            step([&] { f.Text7.setAlignment(ui::vbLeftJustify); });
            step([&] { f.Label2(4).setAlignment(ui::vbLeftJustify); });
        } else {
            step([&] { forms::write(forms::appkey::左边中间, QStringLiteral("1")); });
            step([&] { f.Text7.setAlignment(ui::vbCenter); });
            step([&] { f.Label2(4).setAlignment(ui::vbCenter); });
        }
        break;
    default:  // 2 only opens the TOP list
        break;
    }
}
