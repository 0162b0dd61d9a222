/*
 * Implements one-line and multi-line text boxes over QLineEdit or QPlainTextEdit and raises their
 * change, key, mouse and focus events. A hidden one-line box keeps text set by code in held_, and
 * flush() gives it to the line edit once it is shown, focused or its selection is read or set. A
 * box made when needed starts as a bare widget and only builds its line edit in line(), copying
 * the settings stored meanwhile. Multi-line text is shown with LF line breaks but read and written
 * with CR LF.
 */
#include "platform/ui/textbox.h"

#include "platform/ui/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace ui {

namespace {
// When needed, the first widget is a bare QWidget with only a focus policy; makeLine() later
// replaces it with the real line edit.
QWidget* makeTextWidget(QWidget* parent, bool multiLine, bool whenNeeded) {
    if (whenNeeded) {
        // The stand-in of a box made when needed: nothing of a text box but its focus policy.
        auto* standIn = new QWidget(parent);
        standIn->setFocusPolicy(Qt::StrongFocus);
        return standIn;
    }
    if (multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        return edit;
    }
    return new QLineEdit(parent);
}

QString toCrLf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
// CR LF is replaced before a lone CR, or "\r\n" would turn into two line breaks: "a\r\nb\rc"
// becomes "a\nb\nc".
QString fromCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
}  // namespace

TextBox::TextBox(QWidget* parent) : TextBox(parent, false) {}

TextBox::TextBox(QWidget* parent, WhenNeeded) : TextBox(parent, false, true) {}

TextBox::TextBox(QWidget* parent, bool multiLine, bool whenNeeded)
    : Control(makeTextWidget(parent, multiLine, whenNeeded)) {
    if (multiLine) {
        plain_ = static_cast<QPlainTextEdit*>(widget());
        QObject::connect(plain_, &QPlainTextEdit::textChanged, context(), [this] { dispatch(onChange); });
        // A QPlainTextEdit's mouse events go to its viewport, not to the edit itself.
        watchAlso(plain_->viewport());
    } else if (!whenNeeded) {
        line_ = static_cast<QLineEdit*>(widget());
        QObject::connect(line_, &QLineEdit::textChanged, context(), [this] { dispatch(onChange); });
    }
    bridgeMouse(false);
    if (whenNeeded) setVisible(false);
}

QLineEdit* TextBox::line() const {
    // Neither edit exists only for a box made when needed; a const accessor builds it here, which
    // is why the const_cast is needed.
    if (!line_ && !plain_) const_cast<TextBox*>(this)->makeLine();
    return line_;
}

// The setters only stored alignment, lock, maximum length and border while no edit existed, so
// each is applied to the new edit here; a maximum of 0 means 32767.
void TextBox::makeLine() {
    QWidget* standIn = widget();
    if (!standIn) return;
    auto* edit = new QLineEdit(standIn->parentWidget());
    edit->setAlignment(qtAlignment(alignment_, Qt::AlignVCenter));
    edit->setReadOnly(locked_);
    edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    edit->setFrame(borderStyle_ != 0);
    line_ = edit;
    QObject::connect(line_, &QLineEdit::textChanged, context(), [this] { dispatch(onChange); });
    adoptWidget(edit);
}

void TextBox::needWidget() { flush(); }

double TextBox::widthForText(const QString& text) const {
    QWidget* w = widget();
    if (!w) return 0;
    // A line edit keeps 2 pixels of margin on either side of its text and room for the cursor.
    constexpr int kLineEditMargins = 2 * 2 + 1;
    QStyleOptionFrame frame;
    frame.initFrom(w);
    // With no border the frame adds no width.
    frame.lineWidth = borderStyle_ != 0 ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, w) : 0;
    frame.midLineWidth = 0;
    const QFontMetrics fm(w->font());
    const QSize inner(fm.horizontalAdvance(text) + kLineEditMargins, fm.height());
    return toTwips(w->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, inner, w).width());
}

QString TextBox::text() const {
    // Held text wins: it is newer than whatever the widget shows.
    if (held_) return *held_;
    if (plain_) return toCrLf(plain_->toPlainText());
    return line_ ? line_->text() : QString();
}

void TextBox::flush() const {
    // A multi-line box never holds text, because setText() always writes it straight to the
    // widget.
    if (plain_) return;
    QLineEdit* edit = line();
    if (!held_ || !edit) return;
    const QString text = *held_;
    held_.reset();
    const QSignalBlocker quiet(edit);  // the change event went out when the text was set
    edit->setText(text);
    // The cursor goes to the start, as setText() does for a shown box.
    edit->setCursorPosition(0);
}

void TextBox::setVisible(bool visible) {
    if (visible) flush();
    Control::setVisible(visible);
}

void TextBox::setText(const QString& text) {
    // The comparison with text() covers text already held, so onChange is raised only on a real
    // change: with maximum length 3, setting "abcdef" holds "abc", and setting "abcxyz" next
    // raises nothing.
    if (!plain_ && !visible()) {
        // What the widget would keep: at most its maximum length.
        const QString kept = text.left(maxLength_ > 0 ? maxLength_ : 32767);
        const bool changed = this->text() != kept;
        held_ = kept;
        if (changed) dispatch(onChange);
        return;
    }
    // Held text is flushed first, or it would later overwrite this newer text.
    flush();
    if (QLineEdit* edit = line()) {
        // Writing only different text keeps textChanged, and so onChange, from firing for no
        // change.
        if (edit->text() != text) edit->setText(text);
        edit->setCursorPosition(0);
        return;
    }
    const QString plain = fromCrLf(text);
    if (plain_->toPlainText() != plain) plain_->setPlainText(plain);
}

int TextBox::selStart() const {
    flush();
    // With no selection the start is the cursor position.
    if (QLineEdit* edit = line()) return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return plain_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
    flush();
    const int len = text().size();
    start = std::max(0, std::min(start, len));
    if (QLineEdit* edit = line()) {
        edit->setCursorPosition(start);
        return;
    }
    QTextCursor c = plain_->textCursor();
    // text() counts each CR LF as two characters and the document has a final paragraph separator,
    // so the start is clamped again to the document's last position.
    c.setPosition(std::min(start, plain_->document()->characterCount() - 1));
    plain_->setTextCursor(c);
}

int TextBox::selLength() const {
    flush();
    if (QLineEdit* edit = line()) return edit->selectedText().size();
    const QTextCursor c = plain_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::setSelLength(int length) {
    flush();
    const int start = selStart();
    length = std::max(0, length);
    if (QLineEdit* edit = line()) {
        // The length is cut to what follows the start: in "hello" with start 3, a length of 10
        // selects 2 characters.
        edit->setSelection(start, std::min(length, edit->text().size() - start));
        return;
    }
    QTextCursor c = plain_->textCursor();
    const int end = std::min(start + length, plain_->document()->characterCount() - 1);
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

QString TextBox::selText() const {
    flush();
    if (QLineEdit* edit = line()) return edit->selectedText();
    // QTextCursor reports paragraph breaks as U+2029; they become LF and then CR LF.
    return toCrLf(plain_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
}

void TextBox::setSelText(const QString& text) {
    flush();
    if (QLineEdit* edit = line()) {
        // QLineEdit::insert replaces any selected text.
        edit->insert(text);
        return;
    }
    plain_->textCursor().insertText(fromCrLf(text));
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    // Only a line edit takes the alignment; a multi-line box just stores it.
    if (line_) line_->setAlignment(qtAlignment(alignment, Qt::AlignVCenter));
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    if (line_)
        line_->setReadOnly(locked);
    else if (plain_)
        plain_->setReadOnly(locked);
}

void TextBox::setMaxLength(int length) {
    // Flushing moves held text into the line edit, which cuts it itself when its maximum length
    // changes.
    if (line_) flush();
    if (held_) {
        // A box not made yet cuts the text it holds as its widget would.
        const QString kept = held_->left(length > 0 ? length : 32767);
        const bool changed = kept != *held_;
        held_ = kept;
        if (changed) dispatch(onChange);
    }
    maxLength_ = std::max(0, length);
    if (line_) line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    if (line_)
        line_->setFrame(style != 0);
    else if (plain_)
        plain_->setFrameStyle(style ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TextBox::setEnabled(bool enabled) {
    // A box disabled while its right-button press is handled shows no edit menu for that press.
    if (!enabled && rightPress_) noContextMenu_ = true;
    Control::setEnabled(enabled);
}

bool TextBox::widgetEvent(QEvent* event) {
    // The line edit must show held text before it is seen or typed into.
    if ((event->type() == QEvent::Show || event->type() == QEvent::FocusIn) && line_) flush();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        rightPress_ = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        // Each new press clears the menu suppression that a previous press set.
        noContextMenu_ = false;
        return false;
    case QEvent::MouseButtonRelease:
        rightPress_ = false;
        return false;
    case QEvent::MouseButtonDblClick: {
        // The box's own double-click (it selects the word) comes first and the handler after it, so
        // a selection the handler makes is the one that stays.
        auto* e = static_cast<QMouseEvent*>(event);
        if (!line_ || e->button() != Qt::LeftButton) return false;
        // This local subclass exposes the protected double-click handler so it can be called on
        // line_ before onDblClick; after running it here the event is reported handled.
        struct LineEdit : QLineEdit {
            using QLineEdit::mouseDoubleClickEvent;
        };
        (line_->*&LineEdit::mouseDoubleClickEvent)(e);
        dispatch(onDblClick);
        return true;
    }
    case QEvent::ContextMenu: {
        // The flag is used once: it and the press state are cleared whether or not the menu is
        // swallowed.
        const bool swallow = noContextMenu_;
        noContextMenu_ = false;
        rightPress_ = false;
        return swallow;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(e->key());
        if (code) dispatch(onKeyDown, code, shiftBits(e->modifiers()));
        int ascii = 0;
        // Return, Enter, Backspace and Escape get their control codes; any other key counts only
        // if it yields exactly one character.
        switch (e->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: ascii = 13; break;
        case Qt::Key_Backspace: ascii = 8; break;
        case Qt::Key_Escape: ascii = 27; break;
        default:
            if (e->text().size() == 1) ascii = e->text().at(0).unicode();
        }
        if (ascii && onKeyPress) {
            const int typed = ascii;
            // The handler takes ascii by reference and may change it.
            dispatch(onKeyPress, ascii);
            if (ascii == 0) return true;  // swallowed
            if (ascii != typed) {
                // A changed code is typed instead of the key, unless it is a control code or the
                // box is locked: a handler turning 97 into 65 types "A".
                if (ascii >= 32 && !locked_) setSelText(QString(QChar(ascii)));
                return true;
            }
        }
        // A one-line box has nothing to do with Enter; keep it from reaching default buttons.
        return false;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(e->key());
        // Auto-repeat releases are skipped, so each physical release raises one onKeyUp.
        if (code && !e->isAutoRepeat()) dispatch(onKeyUp, code, shiftBits(e->modifiers()));
        return false;
    }
    case QEvent::FocusIn: {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus moving because the window was activated or a popup opened or closed is not
        // reported.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) dispatch(onGotFocus);
        return false;
    }
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) dispatch(onLostFocus);
        return false;
    }
    default:
        return false;
    }
}

void TextBox::copyStateFrom(const Control& other) {
    Control::copyStateFrom(other);
    if (auto* o = dynamic_cast<const TextBox*>(&other)) {
        // The maximum length is set before the text so the copied text is cut by the new maximum.
        setAlignment(o->alignment_);
        setLocked(o->locked_);
        setMaxLength(o->maxLength_);
        setBorderStyle(o->borderStyle_);
        setText(o->text());
    }
}

}  // namespace ui
