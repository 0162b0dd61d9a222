/*
 * Drives the find box through Qt events the way a user would. allShown scans the visible top-level
 * windows captioned "查找" that hold a line edit, and shown accepts a box only when exactly one is
 * found. Every action sends synthetic key press and release pairs to that box's field, and returns
 * false when no single box is shown.
 */
#include "support/find_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace findbox {

namespace {

// Both events go straight to the widget with no modifiers; typed characters use key 0 and carry
// only their text.
void sendKey(QWidget* to, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

}  // namespace

QList<QWidget*> allShown() {
    QList<QWidget*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("查找") && w->findChild<QLineEdit*>()) boxes << w;
    return boxes;
}

QWidget* shown() {
    const QList<QWidget*> boxes = allShown();
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

QLineEdit* field() {
    QWidget* box = shown();
    return box ? box->findChild<QLineEdit*>() : nullptr;
}

bool type(const QString& text) {
    QLineEdit* f = field();
    if (!f) return false;
    // toUcs4 joins surrogate pairs, so "a😀" gives two presses, the second carrying a two-unit
    // string.
    for (const uint c : text.toUcs4()) sendKey(f, 0, QString::fromUcs4(&c, 1));
    return true;
}

bool press(Qt::Key key) {
    QLineEdit* f = field();
    if (!f) return false;
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString();
    sendKey(f, key, text);
    return true;
}

bool clear() {
    QLineEdit* f = field();
    if (!f) return false;
    // At most one Backspace per starting character, stopping once empty, so a field that ignores
    // Backspace cannot loop forever.
    for (int n = f->text().size(); n > 0 && !f->text().isEmpty(); --n) press(Qt::Key_Backspace);
    return f->text().isEmpty();
}

bool findText(const QString& text) {
    QLineEdit* f = field();
    if (!f) return false;
    // The offered text is selected: typing replaces it.
    return type(text) && press(Qt::Key_Return);
}

bool clickClose() {
    QWidget* box = shown();
    return box && box->close();
}

}  // namespace findbox
