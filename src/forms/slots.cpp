/*
 * Reads and writes the tab-slot state kept in the main window's controls, and styles and places
 * tab labels and icons. Slot numbers live as text in Label9's caption, Command7's tag, Command11's
 * tool tip and the background-title job timer's tag, each converted with rt::toInt32 on read and
 * rt::str on write. frontLook and backLook style a label, bringToFront combines the front look
 * with browser order, focus and the address box, and shownAddress trims addresses for that box.
 */
#include "forms/slots.h"

#include "forms/form1.h"
#include "forms/jobs.h"
#include "forms/settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/rt/text.h"

#include <cmath>

using rt::guard;
using rt::step;

namespace forms {

namespace {

const QString kFiveBlanks = QStringLiteral("     ");
const QString kEllipsis = QString(QChar(0x2026));

QString cutTitle(const QString& title, const QString& count) {
    if (guard([&] { return rt::len(title) <= rt::toInt32(count); })) return title;
    // A title longer than count, e.g. 12 characters with count "8", becomes its first 8 characters
    // plus the ellipsis.
    return rt::leftWhole(title, rt::toInt32(count)) + kEllipsis;
}

}  // namespace

int frontSlot(Form1& f) { return rt::toInt32(f.Label9.caption()); }

// The tag may hold a fraction; floor keeps the whole-number part, so "3.7" reads as 3.
int poppedOutSlot(Form1& f) { return rt::toInt32(std::floor(rt::toDouble(f.Command7.tag()))); }

void setPoppedOutSlot(Form1& f, int slot) { f.Command7.setTag(rt::str(slot)); }

int elementListSlot(Form1& f) { return rt::toInt32(f.Command11.toolTipText()); }

void setElementListSlot(Form1& f, int slot) { f.Command11.setToolTipText(rt::str(slot)); }

int backgroundTitleSlot(Form1& f) { return rt::toInt32(jobTimer(f, Job::BackgroundTitle).tag()); }

void setBackgroundTitleSlot(Form1& f, int slot) { jobTimer(f, Job::BackgroundTitle).setTag(rt::str(slot)); }

bool isFree(Form1& f, int k) { return rt::len(f.lv(k).caption()) <= 1; }

int firstFreeSlot(Form1& f) {
    // Slot 1 is the home slot and never free, so the search starts at 2.
    for (int k = 2; k <= 10; ++k)
        if (isFree(f, k)) return k;
    return 0;
}

bool allTaken(Form1& f) { return firstFreeSlot(f) == 0; }

void frontLook(Form1& f, int k) {
    step([&] { f.lv(k).setBackStyle(1); });
    step([&] { f.lv(k).setBackColor(rt::toColor(f.j())); });
    step([&] { f.lv(k).setForeColor(rt::toColor(f.read(appkey::字体颜色2))); });
    step([&] {
        if (k >= 2 && k <= 10 && !f.Image1.exists(k)) f.Image1.load(k);
    });
    placeIcon(f, k);
}

void backLook(Form1& f, int k) {
    step([&] { f.lv(k).setBackStyle(0); });
    step([&] { f.lv(k).setForeColor(rt::toColor(f.read(appkey::字体颜色1))); });
}

void placeIcon(Form1& f, int k) {
    if (k < 2 || k > 10) return;
    ui::Label& label = f.lv(k);
    if (!f.Image1.exists(k)) {
        label.setPictureShown(false);
        return;
    }
    ui::Image& icon = f.Image1(k);
    if (!label.visible()) {
        icon.setVisible(false);
        label.setPictureShown(false);
        return;
    }
    // With a label at top 1000 and height 400, the icon's top is 1000 + 200 - 120 = 1080.
    icon.move(label.left() + 50, label.top() + label.height() / 2 - 120, 255, 255);
    icon.zOrder(0);
    icon.setVisible(true);
    label.setPictureShown(true);
}

void placeIcons(Form1& f) {
    for (int k = 2; k <= 10; ++k) placeIcon(f, k);
}

void focusAddressBox(Form1& f) {
    if (!f.Text7.visible()) rt::raise(rt::InvalidProcedureCall);
    f.Text7.setFocus();
}

void bringToFront(Form1& f, int k) {
    frontLook(f, k);
    step([&] { f.WebBrowser1(k).zOrder(0); });
    // The address box takes the focus before the browser; while the box is hidden the raise skips
    // only this step.
    step([&] { focusAddressBox(f); });
    step([&] { f.WebBrowser1(k).setFocus(); });
    step([&] { f.Label9.setCaption(rt::str(k)); });
    step([&] { f.Text7.setText(shownAddress(f.WebBrowser1(k).document().url())); });
}

QString shownAddress(const QString& url) {
    const int at = rt::instr(url, QStringLiteral("http"));
    return at > 0 ? rt::mid(url, at) : url;
}

QString slotAddress(Form1& f, int slot) {
    const web::WebBrowser& browser = f.WebBrowser1(slot);
    const web::Document doc = browser.document();
    if (doc.isNull()) rt::raise(rt::ObjectVariableNotSet);
    // Right after a navigation commits the engine has not built the new document's elements yet, so
    // the handle does not read; the browser's address is that document's address then.
    return shownAddress(doc.isValid() ? doc.url() : browser.locationURL());
}

QString tabCaption(const QString& title, const QString& count) { return kFiveBlanks + cutTitle(title, count); }

QString backgroundCaption(const QString& title, const QString& count) { return cutTitle(title, count); }

}  // namespace forms
