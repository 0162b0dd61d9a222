#pragma once
// The find box: a small modeless box with one text field that stays open while the user finds match
// after match, until they close it. The web layer opens one per browser (it stands in for the find
// dialog of the engine the program was designed on); this class is the window alone and knows
// nothing of pages.
//
// Where it stands: it belongs to the window of `owner` and lies above it. It opens with its outer
// top-right corner at a given spot, moved to lie wholly in the work area of the screen it is on
// (frame included; placed again once the window system has framed it), at a fixed size, as wide as
// its whole title needs, with the program's icon (the default one of every box). It can be moved to
// another spot while open (out of the way of what it would cover). While a window of the program that
// stays on top of the others is on the screen (the pop-out player), the box stays on top too, also
// when that window comes while the box is open.
//
// States: closed (hidden, also before the first open) and open.
//  - open(text, spot): a closed box opens with `text` in the field; an open one keeps its text and is
//    brought to the front. Either way the whole text is selected (typing replaces it) and the field
//    has the focus.
//  - Return in the field raises onFind with the field's text (the empty text too: the handler decides).
//  - Every change of the field's text, by the user or by open, raises onChange.
//  - Escape, the window's close button or close() close the box and raise onClose.
//
// The handlers may run modal boxes and may destroy the FindBox. Destroying it closes the box without
// raising onClose; its window is then deleted from the event loop, never inside one of its own events.
#include "platform/ui/handler.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

class FindBoxWindow;

class FindBox {
public:
    FindBox(QWidget* owner, const QString& caption, const QString& prompt);
    ~FindBox();
    FindBox(const FindBox&) = delete;
    FindBox& operator=(const FindBox&) = delete;

    // `spot`: global pixels, where the box's outer top-right corner goes when it opens closed.
    void open(const QString& text, const QPoint& spot);
    // Moves the box: its outer top-right corner (`bottom`: its bottom-right corner) to `spot`, then
    // into the work area as when it opens.
    void moveTo(const QPoint& spot, bool bottom);
    // The box's rectangle on the screen with its frame (global pixels).
    QRect outerRect() const;
    void close();
    bool isOpen() const;
    QString text() const;
    // The box's window (nullptr once its owner's window took it away).
    QWidget* window() const;

    Handler<void(const QString& text)> onFind{"FindBox.onFind"};
    Handler<void()> onChange{"FindBox.onChange"};
    Handler<void()> onClose{"FindBox.onClose"};

private:
    friend class FindBoxWindow;
    QPointer<FindBoxWindow> window_;
};

}  // namespace ui
