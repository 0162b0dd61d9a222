/*
 * Builds and handles the pop-up menu of the Form2 picture viewer, whose items are Form14's
 * lianjie100 array. popUp fills the items from the viewer's current page and stores in kList's tag
 * whether a list should come from the web (1) or from the local folder (0). lianjie100_Click then
 * copies the address, saves, lists or closes. Both listers replace the viewer's body with one
 * entry per picture, resize the viewer and call layOutList to fit the glyphs and browser to the
 * new size. After a list is shown its menu item is disabled, as is the save item after a folder
 * list.
 */
#include "media/picturemenu.h"

#include "forms/form1.h"
#include "forms/form14.h"
#include "forms/titleglyphs.h"
#include "forms/slots.h"
#include "forms/windowowner.h"
#include "media/form2.h"
#include "media/viewedpicture.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/rt/html.h"
#include "platform/rt/text.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "platform/web/webbrowser.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

using rt::guard;
using rt::step;

// Semicolon-separated patterns set on File1, so the folder list holds only these endings.
const char* const PictureMenu::kPatterns = "*.jpg;*.gif;*.bmp;*.png;*.jpeg;*.ico";

namespace {

// The items of lianjie100.
constexpr int kHint = 0;
constexpr int kSource = 1;
constexpr int kDimensions = 2;
constexpr int kSize = 3;
constexpr int kSave = 4;
constexpr int kList = 5;
constexpr int kClose = 6;

// A local source longer than this is cut and followed by "…".
constexpr int kSourceLength = 19;

// The address of the viewer's page as the menu shows and copies it: a local file's path, else the
// address of the document.
QString viewedAddress(Form2& v) {
    const QString address = v.WebBrowser1.document().url();
    const QUrl url(address);
    return url.isLocalFile() ? url.toLocalFile() : address;
}

bool viewsLocalFile(Form2& v) { return QUrl(v.WebBrowser1.document().url()).isLocalFile(); }

// The folder of the local picture shown, ending with "/"; raises for a picture that is not a file.
QString viewedFolder(Form2& v) {
    const QUrl url(v.WebBrowser1.document().url());
    // Raising here leaves folderList's folder empty.
    if (!url.isLocalFile()) rt::raise(rt::PathNotFound);
    return QFileInfo(url.toLocalFile()).absolutePath() + QLatin1Char('/');
}

web::Element body(Form2& v) { return v.WebBrowser1.document().body(); }

// Appends markup at the end of the viewer's page, which stays the document it is.
void append(Form2& v, const QString& fragment) { body(v).insertAdjacentHTML(QStringLiteral("beforeEnd"), fragment); }

QString pictureEntry(const QString& address) {
    // The address is attribute-escaped, so a quote in it can not end the src value early.
    return QStringLiteral("<img src=\"") + rt::htmlAttributeEscape(address) + QStringLiteral("\"><br>");
}

QString countCaption(int count) { return rt::str(count) + QStringLiteral("个图片"); }

}  // namespace

PictureMenu::PictureMenu(Form14& owner) : m(owner) {
    m.lianjie100.onClick = [this](int Index) { lianjie100_Click(Index); };
}

void PictureMenu::popUp(Form2& v) {
    Form14& m = forms::form14();
    step([&] { m.lianjie100(kHint).setEnabled(false); });
    QString address;
    step([&] { address = viewedAddress(v); });
    // A local path longer than kSourceLength is cut to that length and followed by "…", e.g. a
    // 25-character path keeps 19 characters. A web page shows its domain and "…" instead, and
    // kList's tag records which branch ran.
    if (guard([&] { return viewsLocalFile(v); })) {
        step([&] {
            m.lianjie100(kSource).setCaption(QStringLiteral("来源：") +
                                             (rt::len(address) <= kSourceLength
                                                  ? address
                                                  : rt::leftWhole(address, kSourceLength) + QStringLiteral("…")));
        });
        step([&] { m.lianjie100(kList).setTag(QStringLiteral("0")); });
    } else {
        step([&] { m.lianjie100(kList).setTag(QStringLiteral("1")); });
        step([&] {
            m.lianjie100(kSource).setCaption(QStringLiteral("来源：") + v.WebBrowser1.document().domain() +
                                             QStringLiteral("…"));
        });
    }
    step([&] {
        const QSize size = media::pictureSize(v.WebBrowser1.document());
        m.lianjie100(kDimensions).setCaption(QStringLiteral("宽高: ") + rt::str(size.width()) + QStringLiteral("X") +
                                             rt::str(size.height()));
    });
    step([&] { m.lianjie100(kDimensions).setEnabled(false); });
    step([&] { m.lianjie100(kSize).setCaption(QStringLiteral("大小: ") + v.Label1(0).caption()); });
    step([&] { m.lianjie100(kSize).setEnabled(false); });
    // Only endings jpg, gif, bmp and png, in any case, get a save caption from the address's end;
    // anything else, jpeg included, gets the unknown-format caption.
    const QString ending = rt::lcase(rt::right(address, 3));
    if (ending == QLatin1String("jpg") || ending == QLatin1String("gif") || ending == QLatin1String("bmp") ||
        ending == QLatin1String("png")) {
        step([&] { m.lianjie100(kSave).setCaption(QStringLiteral("保存图片(") + rt::rightWhole(address, 4) + QStringLiteral(")")); });
    } else {
        step([&] { m.lianjie100(kSave).setCaption(QStringLiteral("保存图片(.格式不明)")); });
    }
    step([&] { ui::popupMenu(m.tanchu); });
}

void PictureMenu::lianjie100_Click(int Index) {
    // Acts only when a viewer window already exists; none is created here.
    Form2* v = forms::windows().existing<Form2>();
    if (!v) return;
    switch (Index) {
    case kSource: {
        QString address;
        // Without a page there is nothing to copy, and the clipboard keeps what it holds.
        if (step([&] { address = viewedAddress(*v); })) step([&] { ui::services().setClipboardText(address); });
        break;
    }
    case kSave:
        save(*v);
        break;
    case kList:
        // A tag that reads as 1 means a web page was being viewed when the menu popped up.
        if (guard([&] { return rt::toDouble(m.lianjie100(kList).tag()) == 1; })) {
            webList(*v);
        } else {
            folderList(*v);
        }
        break;
    case kClose:
        v->Label1_Click(forms::TitleGlyphs::kClose);
        break;
    default:
        break;
    }
}

void PictureMenu::save(Form2& v) {
    if (guard([&] { return v.listShown(); })) {
        // The list is no picture: the main window's front page is saved.
        Form1& f = forms::form1();
        // The front slot is saved when it is above 1, else slot 1; the viewer is set back to
        // normal afterwards.
        if (guard([&] { return forms::frontSlot(f) > 1; })) {
            step([&] { f.WebBrowser1(forms::frontSlot(f)).ExecWB(web::kExecSaveAs, 0); });
        } else {
            step([&] { f.WebBrowser1(1).ExecWB(web::kExecSaveAs, 0); });
        }
        step([&] { v.setWindowState(ui::vbNormal); });
    } else {
        step([&] { v.WebBrowser1.ExecWB(web::kExecSaveAs, 0); });
    }
}

void PictureMenu::webList(Form2& v) {
    Form1& f = forms::form1();
    QList<web::Element> pictures;
    // Pictures come from the main window's front slot, not from the viewer, and the viewer's body
    // is cleared to a single space before entries are appended.
    step([&] { pictures = f.WebBrowser1(forms::frontSlot(f)).document().getElementsByTagName(QStringLiteral("img")); });
    step([&] { body(v).setInnerHTML(QStringLiteral(" ")); });
    for (const web::Element& picture : pictures) {
        step([&] {
            const QString markup = picture.outerHTML();
            // Markup holding "http" in any case becomes an image of its resolved source; any other
            // element is shown as escaped markup text on its own line.
            append(v, rt::instr(markup, QStringLiteral("http"), rt::TextCompare) > 0
                          ? pictureEntry(picture.srcResolved())
                          : rt::htmlEscape(markup) + QStringLiteral("<br>"));
        });
    }
    // The count covers every img element, including those shown as text.
    step([&] { v.Label1(0).setCaption(countCaption(pictures.size())); });
    step([&] {
        const QRect screen = ui::services().screenTwips();
        // The viewer takes the left half of the screen from the top, 600 twips short of the full
        // height.
        v.move(0, 0, screen.width() / 2.0, screen.height() - 600);
    });
    layOutList(v);
    step([&] { m.lianjie100(kList).setEnabled(false); });
}

void PictureMenu::folderList(Form2& v) {
    QString folder;
    step([&] { folder = viewedFolder(v); });
    step([&] { m.File1.setPattern(QString::fromLatin1(kPatterns)); });
    // A folder that can not be listed lists nothing (never the names of the folder listed before).
    const bool listed = step([&] { m.File1.setPath(folder); });
    step([&] { body(v).setInnerHTML(QStringLiteral(" ")); });
    step([&] {
        const QRect screen = ui::services().screenTwips();
        const double W = v.width(), H = v.height(), SW = screen.width(), SH = screen.height();
        // Narrower than the screen: full height at its own left; otherwise shorter: full width at
        // its own top; otherwise larger both ways: the screen less 600 twips. A viewer exactly the
        // screen's width, and not shorter than the screen, keeps its size.
        if (W < SW) {
            v.move(v.left(), 0, W, SH - 600);
        } else if (H < SH) {
            v.move(0, v.top(), SW, H);
        } else if (W > SW && H > SH) {
            v.move(0, 0, SW, SH - 600);
        }
    });
    layOutList(v);
    const int count = listed ? m.File1.listCount() : 0;
    // At most kMostFolderPictures entries are appended while the caption gives the full count, so
    // the caption can exceed the pictures shown.
    for (int i = 0; i < std::min(count, kMostFolderPictures); ++i) {
        // Each name is joined to the folder and turned into a fully encoded file URL, so spaces
        // and non-ASCII characters survive in src.
        step([&] { append(v, pictureEntry(QUrl::fromLocalFile(folder + m.File1.list(i)).toString(QUrl::FullyEncoded))); });
    }
    step([&] { v.Label1(0).setCaption(countCaption(count)); });
    step([&] { m.lianjie100(kSave).setEnabled(false); });
    step([&] { m.lianjie100(kList).setEnabled(false); });
}

void PictureMenu::layOutList(Form2& v) {
    // Positions come from the viewer's current width, so this must run after the viewer is moved;
    // the browser ends 240 twips narrower and 620 shorter than the viewer.
    step([&] { v.Label1(forms::TitleGlyphs::kMinimise).setLeft(v.width() - 1880); });
    step([&] { v.Label1(forms::TitleGlyphs::kClose).setLeft(v.width() - 1010); });
    step([&] { v.WebBrowser1.move(v.WebBrowser1.left(), v.WebBrowser1.top(), v.width() - 240, v.height() - 620); });
    step([&] { body(v).setStyleProperty(QStringLiteral("border"), QStringLiteral("none")); });
}
