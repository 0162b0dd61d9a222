#pragma once
// Find in the page of one browser (ExecWB 32; this engine has no find dialog of its own): the
// browser's find box (ui::FindBox, caption "查找", prompt "查找内容") and what it does to the page.
//
//  - open(): opens the box at the top-right corner of the page view, holding the last text searched
//    for in the program (selected), or brings the open box to the front.
//  - Return with a text: the text becomes the last one searched for; every match in the page and its
//    frames is highlighted, and the next match after the page's selection (the first one without a
//    selection), wrapping round the document, is selected and scrolled into view (the user's selection:
//    the document sinks hear its change as they hear a selection by mouse or keys); when the box would
//    cover it, the box moves to the page view's bottom-right corner (or back to the top). No match: the
//    message "找不到“<text>”" (information, title "查找"), and the box stays open. Return with the
//    field empty does nothing. The search is the engine's own, so it finds what the page shows
//    whatever the page's scripts do with events, and any text (not only what GBK can hold).
//  - The highlight goes when the field's text changes and when the box closes. A page that finishes
//    loading while the box is open gets the highlight of the last Return again; the next Return
//    searches whatever the browser shows then.
//  - Closing the box (Escape, its close button) gives the focus back to the page view.
//  - Destroying the PageFind (its browser is destroyed) closes the box and leaves the page alone; it
//    may happen inside the box's own handlers (the "not found" message runs a modal loop).
#include "platform/ui/findbox.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWebPage;
class QWidget;

namespace web {

class PageFind {
public:
    PageFind(QWebPage* page, QWidget* view);
    ~PageFind();

    void open();

private:
    void find(const QString& text);
    // The match found (the page's selection) on the screen, in global pixels; empty when unknown.
    QRect matchOnScreen() const;
    // Moves the box to the other corner of the page view when it covers `match`.
    void keepClearOf(const QRect& match);
    void mark(const QString& text);
    void unmark();

    QPointer<QWebPage> page_;
    QPointer<QWidget> view_;
    // The text whose matches are highlighted ("" none).
    QString marked_;
    // Receives the page's signals while this object lives.
    QObject context_;
    ui::FindBox box_;
};

}  // namespace web
