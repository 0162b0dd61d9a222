#include "platform/web/pagefind.h"

#include "platform/ui/services.h"

#include <QWebPage>
#include <QWidget>

namespace web {

namespace {

// The last text searched for in the program, in any browser: what a box offers when it opens.
QString& lastText() {
    static QString text;
    return text;
}

// Where the box's top-right corner goes: inside the page view's top-right corner, clear of its
// scroll bar.
const QPoint kFromTopRight(-24, 8);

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
    if (page_->findText(text, QWebPage::FindWrapsAroundDocument)) return;
    // The message is modal: this object may be gone when it returns, so nothing follows it.
    ui::services().msgBox(QStringLiteral("找不到“") + text + QStringLiteral("”"), ui::vbInformation,
                          QStringLiteral("查找"));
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
