#include "platform/ui/findbox.h"

#include "platform/ui/events.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

// Room for this many average characters in the field.
constexpr int kFieldChars = 24;

QRectF toTwipsRect(const QRect& r) {
    return QRectF(toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height()));
}

}  // namespace

class FindBoxWindow : public QDialog {
public:
    FindBoxWindow(FindBox* box, QWidget* owner, const QString& caption, const QString& prompt)
        : QDialog(owner ? owner->window() : nullptr), box_(box) {
        setWindowTitle(caption);
        setModal(false);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        auto* layout = new QHBoxLayout(this);
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(prompt);
        field_ = new QLineEdit(this);
        field_->setMinimumWidth(QFontMetrics(field_->font()).averageCharWidth() * kFieldChars);
        field_->installEventFilter(this);
        layout->addWidget(label);
        layout->addWidget(field_, 1);
        connect(field_, &QLineEdit::textChanged, this, [this] { run([](FindBox& b) { dispatch(b.onChange); }); });
        // Escape and the close button reject the dialog; so does close().
        connect(this, &QDialog::finished, this, [this] {
            watchTopmost(false);
            run([](FindBox& b) { dispatch(b.onClose); });
        });
    }

    QLineEdit* field() const { return field_; }

    void open(const QString& text, const QPoint& spot) {
        if (!isVisible()) {
            // Before it is shown: a change of flags on a shown window hides it for a moment.
            setWindowFlag(Qt::WindowStaysOnTopHint, topmostWindowShown(this));
            field_->setText(text);
            place(spot);
            show();
            watchTopmost(true);
        } else if (topmostWindowShown(this)) {
            stayOnTop();
        }
        raise();
        activateWindow();
        field_->selectAll();
        field_->setFocus(Qt::OtherFocusReason);
        // The field's window may become active only later: a line edit that is not focused when its
        // window becomes active loses its selection, so the text is selected again when the focus comes.
        selectWhenFocused_ = !field_->hasFocus();
    }

    // The FindBox is gone: the window closes without a word and goes as soon as none of its own events
    // is running. It no longer belongs to the owner's window, which may go first.
    void orphan() {
        box_ = nullptr;
        watchTopmost(false);
        hide();
        setParent(nullptr);
        if (depth_ == 0) deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && event->type() == QEvent::FocusIn && selectWhenFocused_) {
            selectWhenFocused_ = false;
            field_->selectAll();
            return false;
        }
        if (watched == field_ && event->type() == QEvent::KeyPress) {
            selectWhenFocused_ = false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                const QString text = field_->text();
                run([&text](FindBox& b) { dispatch(b.onFind, text); });
                return true;
            }
            return false;
        }
        // A window that stays on top of the others came on the screen: the box goes above it, once that
        // window's own showing is done.
        if (watching_ && event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                QTimer::singleShot(0, this, [this] { stayOnTop(); });
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (framePending_) placeOnceFramed(event->type());
        return QDialog::event(event);
    }

private:
    // Runs one of the box's handlers; the FindBox may be destroyed inside it.
    template <class F>
    void run(F&& call) {
        if (!box_) return;
        ++depth_;
        call(*box_);
        --depth_;
        if (depth_ == 0 && !box_) deleteLater();
    }

    // Sized for the field and the whole title, and fixed at that size; then at the spot.
    void place(const QPoint& spot) {
        adjustSize();
        setFixedSize(std::max(sizeHint().width(), titleRoom(windowTitle())), sizeHint().height());
        moveTo(spot, false);
        // Until the window system has framed it, the frame is an estimate: placed again once known.
        framePending_ = !frameKnown(this);
    }

public:
    // Its outer top-right corner (`bottom`: bottom-right corner) at `spot`, with the frame known now,
    // moved into the work area.
    void moveTo(const QPoint& spot, bool bottom) {
        spot_ = spot;
        bottom_ = bottom;
        const QMargins m = windowFrame(this);
        const int outerWidth = width() + m.left() + m.right();
        const int outerHeight = height() + m.top() + m.bottom();
        const QRect outer(spot.x() - outerWidth, bottom ? spot.y() - outerHeight : spot.y(), outerWidth, outerHeight);
        const QRectF fitted = fitIntoWorkArea(toTwipsRect(outer), toTwips(outerWidth), toTwips(outerHeight));
        setGeometry(QRect(QPoint(toPixels(fitted.left()) + m.left(), toPixels(fitted.top()) + m.top()), size()));
    }

    QRect outerRect() const { return geometry().marginsAdded(windowFrame(this)); }

private:
    // Once the window system has framed the box, it is placed again with the real frame.
    void placeOnceFramed(QEvent::Type type) {
        if (!framedBy(this, type)) return;
        framePending_ = false;
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) moveTo(spot_, bottom_);
        });
    }

    void stayOnTop() {
        if (!isVisible() || windowFlags().testFlag(Qt::WindowStaysOnTopHint) || !topmostWindowShown(this)) return;
        const QRect at = geometry();
        const bool active = isActiveWindow();
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setGeometry(at);
        show();
        raise();
        if (active) activateWindow();
    }

    void watchTopmost(bool on) {
        if (on == watching_) return;
        watching_ = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

    FindBox* box_;
    QLineEdit* field_ = nullptr;
    QPoint spot_;
    bool bottom_ = false;
    int depth_ = 0;
    bool watching_ = false;
    bool selectWhenFocused_ = false;
    bool framePending_ = false;
};

FindBox::FindBox(QWidget* owner, const QString& caption, const QString& prompt)
    : window_(new FindBoxWindow(this, owner, caption, prompt)) {}

FindBox::~FindBox() {
    if (window_) window_->orphan();
}

void FindBox::open(const QString& text, const QPoint& spot) {
    if (window_) window_->open(text, spot);
}

void FindBox::close() {
    if (window_ && window_->isVisible()) window_->reject();
}

bool FindBox::isOpen() const { return window_ && window_->isVisible(); }

QString FindBox::text() const { return window_ ? window_->field()->text() : QString(); }

QWidget* FindBox::window() const { return window_; }

void FindBox::moveTo(const QPoint& spot, bool bottom) {
    if (window_) window_->moveTo(spot, bottom);
}

QRect FindBox::outerRect() const { return window_ ? window_->outerRect() : QRect(); }

}  // namespace ui
