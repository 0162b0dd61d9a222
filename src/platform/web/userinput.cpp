/*
 * Puts the document sinks in front of the engine for the user's mouse and key input on one view.
 * event() sorts each Qt event: mouse-like ones go to mouse(), key presses go to key(), and
 * everything else goes straight to the engine callback. Those two find the spot (by hit test, or
 * the focused element), report DOM-style events through dispatchUserInput and collect the answers
 * by event name. They then run the engine inside a BrowserPage::InputInProgress that holds those
 * answers, and afterSelecting compares the selection with the one read before. The press state
 * (pressed_, doublePress_, selectRefused_ and the double-click timer) carries from a left press
 * through its drag to its release.
 */
#include "platform/web/userinput.h"

#include "platform/web/browserpage.h"
#include "platform/web/document.h"
#include "platform/web/documentsink.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWebFrame>
#include <QWebHitTestResult>
#include <QWebView>
#include <QWheelEvent>

namespace web {

namespace {

// The button numbers of the document events: 1 left, 2 right, 4 middle.
int buttonBits(Qt::MouseButtons buttons) {
    // Held buttons add up, e.g. left and middle held during a move give 5.
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

// The element in which both `a` and `b` lie (a click's element when press and release differ).
QWebElement commonAncestor(const QWebElement& a, const QWebElement& b) {
    // A press in one frame and a release in another make no click.
    if (a.isNull() || b.isNull() || a.webFrame() != b.webFrame()) return QWebElement();
    // Walks up from b and, for each of its ancestors, up from a, so the first match is the deepest
    // element holding both.
    for (QWebElement up = b; !up.isNull(); up = up.parent()) {
        for (QWebElement x = a; !x.isNull(); x = x.parent())
            if (x == up) return up;
    }
    return QWebElement();
}

bool isMovementKey(int key) {
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Shift with a movement key, or select-all.
bool selectsByKey(const QKeyEvent* e) {
    if ((e->modifiers() & Qt::ShiftModifier) && isMovementKey(e->key())) return true;
    return e->matches(QKeySequence::SelectAll);
}

// Where input lands in `frame` when no element of its own is under the pointer or focused.
QWebElement bodyOrRoot(QWebFrame* frame) {
    // Falls back to the document element when the document has no body element.
    const QWebElement root = frame->documentElement();
    const QWebElement body = root.findFirst(QStringLiteral("body"));
    return body.isNull() ? root : body;
}

}  // namespace

int keyCodeOf(int qtKey, bool keypad) {
    // Letters and top-row digits keep their Qt values, which equal the page's codes (A 65, 0 48).
    // Keypad digits become 96..105, and F1..F24 become 112..135, so F5 is 116.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 65..90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // Shifted digit symbols take the code of their digit key, e.g. '!' gives 49 like '1' and ')'
    // gives 48.
    static const QHash<int, int> codes = {
        {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},      {Qt::Key_Up, 38},        {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
        // The punctuation keys of a US keyboard, shifted or not.
        {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},   {Qt::Key_Greater, 190},  {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},     {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
        {Qt::Key_Exclam, 49},    {Qt::Key_At, 50},        {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53},   {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
        {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
    };
    if (keypad) {
        // Keypad operators are checked before the table, so a keypad '+' is 107 while the main '+'
        // is 187.
        static const QHash<int, int> pad = {{Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
                                            {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}};
        if (pad.contains(qtKey)) return pad.value(qtKey);
    }
    // A key missing from every table gives 0.
    return codes.value(qtKey, 0);
}

UserInput::Spot UserInput::spotAt(QPoint viewPos) const {
    Spot spot;
    // Only a BrowserPage is handled; any other page gives a spot with a null frame, which report
    // lets through.
    auto* page = qobject_cast<BrowserPage*>(view_->page());
    if (!page) return spot;
    const QWebHitTestResult hit = page->mainFrame()->hitTestContent(viewPos);
    // The hit test runs from the main frame and names the innermost frame under the point.
    QWebFrame* frame = hit.frame() ? hit.frame() : page->mainFrame();
    spot.frame = frame;
    spot.element = hit.element();
    // An element from another frame, or none, becomes that frame's body, so each event has a
    // target in the spot's frame.
    if (spot.element.isNull() || spot.element.webFrame() != frame) {
        spot.element = bodyOrRoot(frame);
    }
    // The point in the frame's own viewport: each frame lies in its parent's content at its geometry.
    QPoint client = viewPos;
    QList<QWebFrame*> chain;
    // Frames are chained from just below the main frame down to the hit frame. Each step adds the
    // parent's scroll and subtracts the frame's position, e.g. point (300,200) over an iframe at
    // (100,50) in an unscrolled page gives (200,150).
    for (QWebFrame* f = frame; f && f != page->mainFrame(); f = f->parentFrame()) chain.prepend(f);
    for (QWebFrame* f : chain) client = client + f->parentFrame()->scrollPosition() - f->geometry().topLeft();
    spot.client = client;
    return spot;
}

UserInput::Spot UserInput::focusSpot() const {
    Spot spot;
    auto* page = qobject_cast<BrowserPage*>(view_->page());
    if (!page) return spot;
    // Keys go to the frame holding the focus, and to the element matching ":focus" there, else its
    // body; the client point stays (0,0).
    QWebFrame* frame = page->currentFrame() ? page->currentFrame() : page->mainFrame();
    spot.frame = frame;
    spot.element = frame->findFirstElement(QStringLiteral(":focus"));
    if (spot.element.isNull()) {
        spot.element = bodyOrRoot(frame);
    }
    return spot;
}

bool UserInput::report(const Spot& spot, DocumentEvent event) {
    // Without a frame nothing is reported and the input counts as allowed.
    if (!spot.frame) return true;
    return dispatchUserInput(spot.frame, spot.element, event);
}

DocumentEvent UserInput::mouseEvent(const QString& type, const Spot& spot, const QEvent* event) const {
    DocumentEvent e;
    e.type = type;
    e.clientX = spot.client.x();
    e.clientY = spot.client.y();
    // An event of none of the three kinds below keeps the application's current modifiers, and its
    // screen position and button are not set here.
    Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (const auto* m = dynamic_cast<const QMouseEvent*>(event)) {
        e.screenX = m->globalPos().x();
        e.screenY = m->globalPos().y();
        modifiers = m->modifiers();
        // A press, release or click names its button; a move the buttons held.
        e.button = event->type() == QEvent::MouseMove ? buttonBits(m->buttons()) : buttonBits(m->button());
    } else if (const auto* w = dynamic_cast<const QWheelEvent*>(event)) {
        e.screenX = w->globalPosition().toPoint().x();
        e.screenY = w->globalPosition().toPoint().y();
        modifiers = w->modifiers();
        const QPoint delta = w->angleDelta();
        // A horizontal-only turn reports its horizontal delta, e.g. angleDelta (120,0) gives 120.
        e.wheelDelta = delta.y() != 0 ? delta.y() : delta.x();
    } else if (const auto* c = dynamic_cast<const QContextMenuEvent*>(event)) {
        e.screenX = c->globalPos().x();
        e.screenY = c->globalPos().y();
        modifiers = c->modifiers();
        // A menu request is reported as the right button.
        e.button = 2;
    }
    e.altKey = modifiers & Qt::AltModifier;
    e.ctrlKey = modifiers & Qt::ControlModifier;
    e.shiftKey = modifiers & Qt::ShiftModifier;
    return e;
}

bool UserInput::event(QEvent* event, const std::function<bool()>& engine) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return mouse(event, engine);
    case QEvent::KeyPress:
        return key(event, engine);
    default:
        // Key releases and all other events reach the engine unreported.
        return engine();
    }
}

bool UserInput::mouse(QEvent* event, const std::function<bool()>& engine) {
    const QEvent::Type type = event->type();
    // Wheel and menu events are not QMouseEvents, so m is null for them. The uses of m below are
    // guarded or limited to mouse types.
    const auto* m = type == QEvent::Wheel || type == QEvent::ContextMenu ? nullptr : static_cast<const QMouseEvent*>(event);
    const bool dragging = type == QEvent::MouseMove && (m->buttons() & Qt::LeftButton);
    // A move without the left button held goes on as it is: the page's listener reports the moves (no
    // hit test for each one).
    if (type == QEvent::MouseMove && !dragging) return engine();
    // Held in a QPointer because a sink's handler may destroy the page; it is checked again after
    // the reports.
    QPointer<BrowserPage> page = qobject_cast<BrowserPage*>(view_->page());
    if (!page) return engine();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // A press counts as a user gesture even when no sink listens.
    if (press) page->noteUserInput();
    // A page no sink listens to is handed on as it is.
    if (!hasSinkIn(page)) {
        // The press element is still dropped at release, so it cannot make a later click.
        if (type == QEvent::MouseButtonRelease) pressed_ = QWebElement();
        return engine();
    }

    QPoint at;
    if (m) at = m->pos();
    else if (const auto* w = dynamic_cast<const QWheelEvent*>(event)) at = w->position().toPoint();
    else if (const auto* c = dynamic_cast<const QContextMenuEvent*>(event)) at = c->pos();
    // A drag needs no element: only the selection it makes counts.
    const Spot spot = dragging ? Spot() : spotAt(at);
    // Answers by event name, read by the page's listener while the engine handles this input.
    QHash<QString, bool> answers;
    bool selecting = false;   // this input may select text
    const bool left = m && m->button() == Qt::LeftButton;

    if (press) {
        report(spot, mouseEvent(QStringLiteral("mousedown"), spot, event));
        answers.insert(QStringLiteral("mousedown"), true);
        // A right press also sets these, though its release makes no click.
        pressed_ = spot.element;
        pressFrame_ = spot.frame;
        if (left) {
            // Only a left press sets doublePress_; that press's release then also reports
            // dblclick.
            doublePress_ = type == QEvent::MouseButtonDblClick;
            if (doublePress_) {
                sinceDouble_.start();
                doubleAt_ = at;
            }
            DocumentEvent start = mouseEvent(QStringLiteral("selectstart"), spot, event);
            // selectstart carries no button.
            start.button = 0;
            selectRefused_ = !report(spot, start);
            answers.insert(QStringLiteral("selectstart"), !selectRefused_);
            // A plain press within the double-click interval and the drag distance of the last
            // double click is the third of a triple click. E.g. with 500 ms, a press 300 ms later
            // and 2 pixels off counts, while one 600 ms later does not.
            const bool triple = type == QEvent::MouseButtonPress && sinceDouble_.isValid() &&
                                sinceDouble_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                                (at - doubleAt_).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
            selecting = doublePress_ || triple || (m->modifiers() & Qt::ShiftModifier);
        }
    } else if (type == QEvent::MouseMove) {
        // A drag selects: the selection start answered at its press holds for the whole drag.
        answers.insert(QStringLiteral("selectstart"), !selectRefused_);
        selecting = true;
    } else if (type == QEvent::MouseButtonRelease) {
        // Every button but the right makes a click at release, on the deepest element holding both
        // press and release. E.g. a press on text inside a link and a release on the link click
        // the link.
        if (m && m->button() != Qt::RightButton) {
            const QWebElement target = commonAncestor(pressed_, spot.element);
            if (!target.isNull()) {
                Spot on = spot;
                on.element = target;
                answers.insert(QStringLiteral("click"), report(on, mouseEvent(QStringLiteral("click"), on, event)));
                if (doublePress_ && left && page)
                    answers.insert(QStringLiteral("dblclick"), report(on, mouseEvent(QStringLiteral("dblclick"), on, event)));
            }
        }
        if (left) answers.insert(QStringLiteral("selectstart"), !selectRefused_);
    } else if (type == QEvent::Wheel) {
        if (!report(spot, mouseEvent(QStringLiteral("mousewheel"), spot, event))) {
            // A refused turn never reaches the engine: the page does not scroll.
            event->accept();
            return true;
        }
        answers.insert(QStringLiteral("mousewheel"), true);
    } else if (type == QEvent::ContextMenu) {
        answers.insert(QStringLiteral("contextmenu"), report(spot, mouseEvent(QStringLiteral("contextmenu"), spot, event)));
    }

    // A handler may have closed the page (its browser destroyed): the engine gets nothing more.
    if (!page || !page->owner()) return true;
    // The selection before the engine runs, to tell afterwards whether this input changed it.
    const QString before = selecting ? page->selectedText() : QString();
    bool result = false;
    {
        // The answers are held only while engine() handles this input; the block's end releases
        // them before the selection is examined.
        BrowserPage::InputInProgress inProgress(page, answers);
        result = engine();
    }
    // A plain left press or release is not counted as selecting, but with selectstart refused it
    // still goes to afterSelecting, so whatever it selected is cleared.
    if (page && (selecting || (left && selectRefused_))) afterSelecting(selectRefused_, before);
    // Only a left release ends the press state.
    if (type == QEvent::MouseButtonRelease && left) {
        pressed_ = QWebElement();
        doublePress_ = false;
        selectRefused_ = false;
    }
    return result;
}

bool UserInput::key(QEvent* event, const std::function<bool()>& engine) {
    QPointer<BrowserPage> page = qobject_cast<BrowserPage*>(view_->page());
    if (!page) return engine();
    auto* k = static_cast<QKeyEvent*>(event);
    // Auto-repeated keys are still reported but are not a new gesture.
    if (!k->isAutoRepeat()) page->noteUserInput();
    if (!hasSinkIn(page)) {
        // Reset so that a refusal from an earlier key does not carry over to this one.
        page->f5Cancelled = false;
        return engine();
    }
    const Spot spot = focusSpot();
    DocumentEvent e;
    e.type = QStringLiteral("keydown");
    // The keypad modifier picks the keypad codes, e.g. keypad 5 gives 101.
    e.keyCode = keyCodeOf(k->key(), k->modifiers() & Qt::KeypadModifier);
    e.altKey = k->modifiers() & Qt::AltModifier;
    e.ctrlKey = k->modifiers() & Qt::ControlModifier;
    e.shiftKey = k->modifiers() & Qt::ShiftModifier;
    QHash<QString, bool> answers;
    const bool proceed = report(spot, e);
    answers.insert(QStringLiteral("keydown"), proceed);
    const bool selecting = selectsByKey(k);
    bool refused = false;
    // selectstart carries the keydown's key data; it is reported even when the keydown was
    // refused.
    if (selecting) {
        DocumentEvent start = e;
        start.type = QStringLiteral("selectstart");
        refused = !report(spot, start);
        answers.insert(QStringLiteral("selectstart"), !refused);
    }
    if (!page || !page->owner()) return true;
    // Only a refused F5 (116) sets the mark; any other key clears it.
    page->f5Cancelled = !proceed && e.keyCode == 116;
    const QString before = selecting ? page->selectedText() : QString();
    bool result = false;
    {
        BrowserPage::InputInProgress inProgress(page, answers);
        result = engine();
    }
    if (page && selecting) afterSelecting(refused, before);
    return result;
}

void UserInput::afterSelecting(bool refused, const QString& before) {
    QPointer<BrowserPage> page = qobject_cast<BrowserPage*>(view_->page());
    if (!page) return;
    const QString now = page->selectedText();
    if (refused) {
        // Whatever the page let through, the refused input selects nothing.
        if (!now.isEmpty()) page->findText(QString());
        return;
    }
    // The comparison is by text, so a new selection with the same text as before goes unreported.
    if (now == before) return;
    QWebFrame* frame = page->currentFrame() ? page->currentFrame() : page->mainFrame();
    DocumentEvent change;
    change.type = QStringLiteral("selectionchange");
    // selectionchange goes to the document element of the focused frame, with no point.
    report(Spot{frame, frame->documentElement(), QPoint()}, change);
}

}  // namespace web
