/*
 * Handles the favourites' right-click menu items (`Form14.bianji100`) for the record right-clicked
 * in Form13's page: copy its address, open it in Form1's front tab, rename it, change its address,
 * delete it, or change one of three colour settings. The record is found from the page's event
 * through FavoritesPage::recordElement, and its id selects the line in Form13's List1. That line
 * is parsed into a FavoriteRecord, changed, put back, written to the favourites file through
 * rewrite, and the page is reloaded. Nothing happens while Form13 is not open.
 */
#include "records/favoritesmenu.h"

#include "forms/form1.h"
#include "forms/form14.h"
#include "forms/settings.h"
#include "forms/slots.h"
#include "forms/useragent.h"
#include "forms/windowowner.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/services.h"
#include "platform/web/document.h"
#include "records/favoriterecord.h"
#include "records/favoritespage.h"
#include "records/form13.h"


#include <cmath>
#include <functional>

using rt::guard;
using rt::step;

// Messages passed to ui::refuse; kNotWritten is followed by the favourites file's native path.
const QString FavoritesMenu::kPoppedOut = QStringLiteral("窗口独立运行中，不能直接打开");
const QString FavoritesMenu::kNoTabInFront = QStringLiteral("没有正在浏览的标签，不能直接打开");
const QString FavoritesMenu::kNoDotInTitle = QStringLiteral("标题不允许[ . ]符号");
const QString FavoritesMenu::kTitleTooShort = QStringLiteral("最少2个字");
const QString FavoritesMenu::kTitleNotFound = QStringLiteral("修改失败，标题可能包含无法识别的字符");
const QString FavoritesMenu::kAddressTooShort = QStringLiteral("最少4个字");
const QString FavoritesMenu::kAddressNotFound = QStringLiteral("修改失败，连接可能包含无法识别的字符");
const QString FavoritesMenu::kColourTooShort = QStringLiteral("最少3个字");
const QString FavoritesMenu::kNotWritten = QStringLiteral("修改失败，文件不能写入：");

namespace {

// Writes the records; a file that cannot be written is named in a message, so a change that did not
// reach the file is never passed over in silence (the page then shows the file as it stands).
void rewrite(Form13& w) {
    try {
        w.favoritesRewrite();
    } catch (const std::exception&) {
        ui::refuse(FavoritesMenu::kNotWritten + sys::nativePath(Form13::favoritesFile()));
    }
}

// An empty answer (cancelled or cleared box) is taken by each caller as no change.
QString ask(const QString& prompt, const QString& defaultText) {
    QString answer;
    step([&] {
        answer = ui::askInInputBox(prompt, QStringLiteral("修改"), defaultText);
    });
    return answer;
}

// Changes the record whose id is `id` with `change` and rewrites the file and the page; false when no
// record holds the id (nothing is written then).
bool changeRecord(Form13& w, const QString& id, const std::function<void(FavoriteRecord&)>& change) {
    // Looked up by id, since the page element carries only that; the stored line is parsed again
    // so every field but the changed one stays as stored.
    const int i = FavoriteRecord::indexOfId(w.records(), id);
    if (i < 0) return false;
    FavoriteRecord record = FavoriteRecord::fromLine(w.List1.list(i));
    change(record);
    w.List1.setList(i, record.toLine());
    // Written before the reload, so the page shows the file as it now stands.
    rewrite(w);
    step([&] { w.favoritesReload(); });
    return true;
}

// The colour items 6, 7 and 8: the key, the colour named after the caption, the example line.
struct ColourItem {
    forms::Key key;
    const char* name;
    const char* example;
};
// Indexed by `Index - 6`, so the order must follow menu items 6, 7 and 8.
const ColourItem kColourItems[] = {
    {forms::fgkey::时间颜色, " ( 灰色 )", "Gray  #808080   RGB(128,128,128)"},
    {forms::fgkey::网址颜色, " ( 蓝色 )", "Blue  #0000FF   RGB(0,0,255)"},
    {forms::fgkey::目标颜色, " ( 红色 )", "Red   #FF0000   RGB(255,0,0)"},
};

}  // namespace

FavoritesMenu::FavoritesMenu(Form14& owner) : m(owner) {
    m.bianji100.onClick = [this](int Index) { bianji100_Click(Index); };
}

void FavoritesMenu::bianji100_Click(int Index) {
    Form13* w = forms::windows().existing<Form13>();
    if (!w) return;

    // The right-clicked record: its id, its address (the link's title) and its text.
    web::Element element;
    // The record is taken from the event held by the favourites page's document, the right-click
    // that opened this menu.
    step([&] { element = FavoritesPage::recordElement(w->LHTML.document().event()); });
    QString id;
    step([&] { id = element.id(); });

    switch (Index) {
    case 0: {
        // Cleared first, so if reading the title fails the clipboard is left empty rather than
        // holding older text.
        step([&] { ui::services().setClipboardText(QString()); });
        step([&] { ui::services().setClipboardText(element.getAttribute(QStringLiteral("title"))); });
        break;
    }
    case 1: {
        Form1& f = forms::form1();
        // A tab whose window runs popped out is not navigated from here.
        if (guard([&] { return forms::poppedOutSlot(f) == forms::frontSlot(f); })) {
            ui::refuse(kPoppedOut);
            return;
        }
        if (guard([&] { return f.Label9.caption() == QLatin1String("1"); })) {
            ui::refuse(kNoTabInFront);
            return;
        }
        // Form1 comes to the front before its front tab navigates to the record's title, which
        // holds the address.
        step([&] { f.activate(); });
        step([&] {
            forms::navigate(f.WebBrowser1(forms::frontSlot(f)), element.getAttribute(QStringLiteral("title")));
        });
        break;
    }
    case 2: {
        QString old;
        step([&] { old = element.innerText(); });
        const QString answer = ask(QStringLiteral("标题"), old);
        // Leaving the box unchanged or empty writes nothing.
        if (answer.isEmpty() || answer == old) return;
        if (answer.contains(QLatin1Char('.'))) {
            ui::refuse(kNoDotInTitle);
            return;
        }
        // Length by rt::len: "新闻" (2) passes, "a" (1) is refused.
        if (rt::len(answer) < 2) {
            ui::refuse(kTitleTooShort);
            return;
        }
        // False when no record holds the id any more, for example after it was deleted meanwhile.
        if (!changeRecord(*w, id, [&](FavoriteRecord& r) { r.text = answer; })) ui::refuse(kTitleNotFound);
        break;
    }
    case 3: {
        QString old;
        step([&] { old = element.getAttribute(QStringLiteral("title")); });
        const QString answer = ask(QStringLiteral("连接"), old);
        if (answer.isEmpty() || answer == old) return;
        if (rt::len(answer) < 4) {
            ui::refuse(kAddressTooShort);
            return;
        }
        if (!changeRecord(*w, id, [&](FavoriteRecord& r) { r.address = answer; })) ui::refuse(kAddressNotFound);
        break;
    }
    case 4: {
        QString text;
        step([&] { text = element.innerText(); });
        int answer = 0;
        step([&] {
            answer = ui::services().msgBox(QStringLiteral("删除 [ ") + text + QStringLiteral(" ]"),
                                           ui::vbYesNo + ui::vbQuestion, QString());
        });
        if (answer != ui::vbYes) return;
        // Found again by id; when it is gone nothing is removed, but the page is still reloaded to
        // show the file.
        const int i = FavoriteRecord::indexOfId(w->records(), id);
        if (i >= 0) {
            step([&] { w->List1.removeItem(i); });
            rewrite(*w);
        }
        step([&] { w->favoritesReload(); });
        break;
    }
    case 6:
    case 7:
    case 8: {
        // For example Index 7 picks kColourItems[1], the 网址颜色 key with the blue example line.
        const ColourItem& item = kColourItems[Index - 6];
        QString old;
        step([&] { old = forms::read(item.key); });
        QString caption;
        step([&] { caption = m.bianji100(Index).caption(); });
        // The prompt reads: the item's caption with the colour name, a blank line, the column
        // header, a blank line, the example.
        const QString prompt = caption + QString::fromUtf8(item.name) + QStringLiteral("\r\n\r\n") +
                               QStringLiteral("名称  十六进制  十进制") + QStringLiteral("\r\n\r\n") +
                               QString::fromUtf8(item.example);
        const QString answer = ask(prompt, old);
        if (answer.isEmpty() || answer == old) return;
        // For example "Red" (3) passes and "FF" (2) is refused.
        if (rt::len(answer) < 3) {
            ui::refuse(kColourTooShort);
            return;
        }
        step([&] { forms::write(item.key, answer); });
        // The hover reads 目标颜色 each time: no reload for it.
        if (Index != 8) step([&] { w->favoritesReload(); });
        break;
    }
    default:
        // Any other index, such as 5, only reloads the page.
        step([&] { w->favoritesReload(); });
        break;
    }
}
