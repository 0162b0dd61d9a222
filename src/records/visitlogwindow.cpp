/*
 * Drives the visit log window, Form3; the constructor hooks its form and control events to the
 * handlers here. Loading fills List1 with one entry per line of the log file, each as
 * VisitLog::shown renders it. Command1 buttons 1 to 3 clear both the list and the file, copy the
 * selected entry's address to the clipboard, or open that address in a new tab of the main window,
 * Form1. A double click on the list goes through button 3.
 */
#include "records/visitlogwindow.h"

#include "forms/programfiles.h"
#include "forms/form1.h"
#include "forms/newtab.h"
#include "forms/titleglyphs.h"
#include "forms/windowowner.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/ui/services.h"
#include "records/form3.h"
#include "records/visitlog.h"

using rt::guard;
using rt::step;

VisitLogWindow::VisitLogWindow(Form3& window) : w(window) {
    w.onLoad = [this] { Form_Load(); };
    w.onResize = [this] { Form_Resize(); };
    w.onMouseMove = [this](int Button, int, double, double) { Form_MouseMove(Button); };
    w.List1.onClick = [this] { List1_Click(); };
    w.List1.onDblClick = [this] { List1_DblClick(); };
    w.Command1.onClick = [this](int Index) { Command1_Click(Index); };
}

void VisitLogWindow::Form_Load() {
    step([&] { forms::setProgramIcon(w); });
    // Without a log file nothing is read and the list stays empty.
    if (!sys::fileExists(Form3::logFile())) return;
    QStringList lines;
    step([&] { lines = sys::readLines(Form3::logFile()); });
    for (const QString& line : lines) step([&] { w.List1.addItem(VisitLog::shown(line), 0); });
}

void VisitLogWindow::Form_Resize() {
    // For example, a scale width of 3000 and a scale height of 2000 give a list at left 120 and
    // top 720, 2770 wide and 1280 high.
    const double width = w.scaleWidth() - 230;
    const double height = w.scaleHeight() - 720;
    // A window narrower than 230 or lower than 720 keeps the list at its last size rather than
    // giving it a negative one.
    if (width < 0 || height < 0) return;
    step([&] { w.List1.move(120, 720, width, height); });
}

void VisitLogWindow::Form_MouseMove(int Button) {
    // Only a drag with the left button moves the window.
    if (Button != ui::vbLeftButton) return;
    step([&] { forms::dragWindow(w.hWnd()); });
}

void VisitLogWindow::List1_Click() { step([&] { w.Text1.setFocus(); }); }

// Presses button 3, the one that Command1_Click routes to open.
void VisitLogWindow::List1_DblClick() { step([&] { w.Command1(3).press(); }); }

void VisitLogWindow::Command1_Click(int Index) {
    switch (Index) {
    case 1: clear(); break;
    case 2: copy(); break;
    case 3: open(); break;
    default: break;
    }
}

void VisitLogWindow::clear() {
    // The answer starts as No, so if the question itself fails, both the list and the file are
    // left as they are.
    int answer = ui::vbNo;
    step([&] { answer = ui::services().msgBox(QStringLiteral("清空"), ui::vbYesNo + ui::vbQuestion, QString()); });
    if (answer != ui::vbYes) return;
    // The list is emptied before the file is written. If the write step reports failure, the list
    // is already empty while the file keeps its lines, and the message names the file by its
    // native path.
    step([&] { w.List1.clear(); });
    if (!step([&] { sys::writeText(Form3::logFile(), QString()); })) {
        step([&] {
            ui::services().msgBox(QStringLiteral("清空失败，文件不能写入：") + sys::nativePath(Form3::logFile()), ui::vbCritical,
                                  QString());
        });
    }
}

QString VisitLogWindow::selectedAddress(const QString& message) {
    QString address;
    step([&] {
        const int i = w.List1.listIndex();
        const QString line = i >= 0 ? w.List1.list(i) : QString();
        // Only a selected line longer than 9 characters gives an address. No selection (index -1)
        // or a shorter line leaves the address empty.
        if (rt::len(line) > 9) address = VisitLog::addressOf(line);
    });
    // The refusal is shown here, so a caller that gets an empty address only has to return.
    if (address.isEmpty()) {
        ui::refuse(message);
    }
    return address;
}

void VisitLogWindow::copy() {
    const QString address = selectedAddress(QStringLiteral("请点击一条连接，再点复制按钮"));
    if (address.isEmpty()) return;
    step([&] { ui::services().setClipboardText(address); });
    step([&] { ui::services().msgBox(QStringLiteral("OK"), ui::vbOKOnly + ui::vbInformation, QString()); });
}

void VisitLogWindow::open() {
    // The selection first: a refusal changes nothing.
    const QString address = selectedAddress(QStringLiteral("请点击一条连接，再点浏览按钮"));
    if (address.isEmpty()) return;
    // Form1 is restored and brought to the front before the address opens there in a new tab.
    Form1& f = forms::form1();
    step([&] { f.Command8.setTag(QStringLiteral("0")); });
    step([&] { f.setWindowState(ui::vbNormal); });
    step([&] { f.activate(); });
    step([&] { forms::openInNewTab(f, address); });
}
