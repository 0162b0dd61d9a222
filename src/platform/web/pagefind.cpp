#include "platform/web/pagefind.h"

#include "platform/ui/services.h"
#include "platform/web/browserview.h"

#include <QStringList>
#include <QWebFrame>
#include <QWebPage>
#include <QWidget>

namespace web {

namespace {

// The last text searched for in the program, in any browser: what a box offers when it opens.
QString& lastText() {
    static QString text;
    return text;
}

// Where the box stands: inside the page view's top-right corner, clear of its scroll bar; when it
// would cover the match found, inside the bottom-right corner (and back).
const QPoint kFromTopRight(-24, 8);
const QPoint kFromBottomRight(-24, -24);

// The selection's rectangle in its frame's view, as "left,top,right,bottom".
const char kSelectionRect[] =
    "(function(){var s=window.getSelection();if(!s||!s.rangeCount)return '';"
    "var r=s.getRangeAt(0).getBoundingClientRect();return [r.left,r.top,r.right,r.bottom].map(Math.round).join(',');})()";

}  // namespace

PageFind::PageFind(QWebPage* page, QWidget* view)
    : page_(page), view_(view), box_(view, QStringLiteral("查找"), QStringLiteral("查找内容")) {
    box_.onFind = [this](const QString& text) { find(text); };
    box_.onChange = [this] { unmark(); };
    box_.onClose = [this] {
        unmark();
        if (!view_) return;
        view_->window()->activateWindow();
        view_->setFocus(Qt::OtherFocusReason);
    };
    QObject::connect(page, &QWebPage::loadFinished, &context_, [this] {
        if (box_.isOpen() && !marked_.isEmpty()) mark(marked_);
    });
}

PageFind::~PageFind() = default;

void PageFind::open() {
    if (!view_) return;
    box_.open(lastText(), view_->mapToGlobal(QPoint(view_->width(), 0)) + kFromTopRight);
}

void PageFind::find(const QString& text) {
    if (text.isEmpty() || !page_) return;
    lastText() = text;
    mark(text);
    const QString before = page_->selectedText();
    if (page_->findText(text, QWebPage::FindWrapsAroundDocument)) {
        keepClearOf(matchOnScreen());
        // The match is the user's selection, as one made by the mouse or the keys is.
        if (auto* view = qobject_cast<BrowserView*>(view_.data())) view->userSelected(before);
        return;
    }
    // The message is modal: this object may be gone when it returns, so nothing follows it.
    ui::services().msgBox(QStringLiteral("找不到“") + text + QStringLiteral("”"), ui::vbInformation,
                          QStringLiteral("查找"));
}

QRect PageFind::matchOnScreen() const {
    if (!page_ || !view_) return QRect();
    QWebFrame* frame = page_->currentFrame();
    if (!frame) return QRect();
    const QStringList v = frame->evaluateJavaScript(QString::fromLatin1(kSelectionRect)).toString().split(QLatin1Char(','));
    if (v.size() != 4) return QRect();
    QRect r(QPoint(v[0].toInt(), v[1].toInt()), QPoint(v[2].toInt(), v[3].toInt()));
    // From the frame's view to the page view, through the frames it lies in.
    for (QWebFrame* f = frame; f->parentFrame(); f = f->parentFrame())
        r.translate(f->geometry().topLeft() - f->parentFrame()->scrollPosition());
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
}

void PageFind::keepClearOf(const QRect& match) {
    if (!view_ || match.isEmpty() || !box_.outerRect().intersects(match)) return;
    const bool atTop = box_.outerRect().center().y() < view_->mapToGlobal(view_->rect().center()).y();
    if (atTop)
        box_.moveTo(view_->mapToGlobal(QPoint(view_->width(), view_->height())) + kFromBottomRight, true);
    else
        box_.moveTo(view_->mapToGlobal(QPoint(view_->width(), 0)) + kFromTopRight, false);
}

void PageFind::mark(const QString& text) {
    if (!page_) return;
    page_->findText(QString(), QWebPage::HighlightAllOccurrences);
    marked_ = text;
    page_->findText(text, QWebPage::HighlightAllOccurrences);
}

void PageFind::unmark() {
    if (marked_.isEmpty()) return;
    marked_.clear();
    if (page_) page_->findText(QString(), QWebPage::HighlightAllOccurrences);
}

}  // namespace web
