/*
 * Shows a record file in a browser that fills the window, mirrored line by line by a hidden list:
 * addRecord puts a new line at the top of the list, writes the whole list to the file and reloads
 * the browser from the file, raising a failed write only after the reload has run.
 */
#include "records/form13.h"

#include "forms/settingkeys.h"
#include "records/mirroredfile.h"
#include "platform/rt/error.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/sys/windows.h"
#include "records/favoriterecord.h"

#include <exception>

using rt::step;

Form13::Form13() : ui::Form(false) {
    setCaption(QStringLiteral("网址"));
    move(0, 0, 10425, 7845);
    WebBrowser1.setName(QStringLiteral("WebBrowser1"));
    WebBrowser1.move(0, 0, 10425, 7845);
    List1.setName(QStringLiteral("List1"));
    List1.setVisible(false);
}

Form13::~Form13() = default;

QString Form13::favoritesFile() { return forms::txtFile(QStringLiteral("网址.html")); }

QStringList Form13::records() const { return records::linesOf(List1); }

void Form13::favoritesRewrite() { records::rewriteFromList(List1, favoritesFile()); }

void Form13::favoritesReload() { WebBrowser1.Navigate(favoritesFile()); }

bool Form13::addRecord(const FavoriteRecord& record) {
    // When canAdd refuses the current count, the list is left as it is and false is returned.
    if (!FavoriteRecord::canAdd(List1.listCount())) return false;
    List1.addItem(record.toLine(), 0);
    std::exception_ptr notWritten;
    try {
        favoritesRewrite();
    } catch (const std::exception&) {
        notWritten = std::current_exception();
    }
    step([&] { favoritesReload(); });
    if (notWritten) std::rethrow_exception(notWritten);
    return true;
}

int Form13::hWnd() { return sys::handleOf(widget()); }
