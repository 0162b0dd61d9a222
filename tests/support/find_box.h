#pragma once
// The find box as a person meets it: the window on the screen captioned "查找", the text field in it,
// and keys pressed in that field (typed text comes one key press a character, as a keyboard or an
// input method gives it; a character outside the basic plane is one key press too).
#include <QList>
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace findbox {

// The find boxes on the screen, and the one when there is exactly one (else nullptr).
QList<QWidget*> allShown();
QWidget* shown();
// The text field of the shown box (nullptr without one).
QLineEdit* field();
// Types `text` into the field of the shown box; false when no box is shown.
bool type(const QString& text);
// Presses and releases a key (Return, Escape, ...) in the field of the shown box.
bool press(Qt::Key key);
// Empties the field with Backspace.
bool clear();
// Types `text` over the offered one (selected when the box opens) and presses Return.
bool findText(const QString& text);
// The window system's close request (the close button on the box's title bar).
bool clickClose();

}  // namespace findbox
