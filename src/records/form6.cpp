/*
 * Lays out a window whose browser covers it, over a hidden list whose lines are written whole to
 * the download file that the browser is pointed at.
 */
#include "records/form6.h"

#include "forms/settingkeys.h"
#include "records/mirroredfile.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/sys/windows.h"

Form6::Form6() : ui::Form(false) {
    setName(QStringLiteral("Form6"));
    setCaption(QStringLiteral("下载"));
    move(0, 0, 6465, 4995);
    WebBrowser1.setName(QStringLiteral("WebBrowser1"));
    WebBrowser1.move(0, 0, 6465, 4995);
    List1.setName(QStringLiteral("List1"));
    List1.setVisible(false);
}

Form6::~Form6() = default;

int Form6::hWnd() { return sys::handleOf(widget()); }

QString Form6::listFile() { return forms::txtFile(QStringLiteral("xiazai.html")); }

QStringList Form6::records() const { return records::linesOf(List1); }

void Form6::downloadRewrite() { records::rewriteFromList(List1, listFile()); }

void Form6::downloadReload() {
    // The flag is raised ahead of the navigation, and nothing in this method clears it.
    listMode = true;
    WebBrowser1.Navigate(listFile());
}
