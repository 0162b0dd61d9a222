#pragma once
// The user's own input on a page view, heard where no page script can come between (web layer
// internal). Each mouse button, wheel turn, menu request and key the view receives reaches the
// document sinks first, with the page's element under the pointer found by a hit test (for keys, the
// focused element), and only then goes to the engine, with the sinks' answers held for the page's
// listener to carry into the page (BrowserPage::InputAnswers). So the program hears the user and its
// refusals hold whatever a page's script does to the page's own event flow:
//  - mousedown is only reported; a press, and a key that is not a repeat, is a gesture of the user's
//    on the page (BrowserPage::noteUserInput);
//  - click (and dblclick after a double click) at the release, on the element both press and release
//    lie in; a refused click follows no link, sends no form and opens no window;
//  - contextmenu: a refused one shows no engine menu;
//  - mousewheel: a refused turn does not reach the engine, the page does not scroll;
//  - keydown: a refused key is cancelled in the page, and a refused F5 reloads nothing;
//  - the pointer's moves are reported by the page's listener (the engine finds their element anyway;
//    nothing is refused in them): a move here only goes on with a selection the user drags;
//  - selectstart before each selecting input (a press of the left button, a double or triple click,
//    Shift with a movement key, select-all): when refused, any text the input selected is unselected;
//  - selectionchange after a selecting input (as above, and a drag with the left button held) changed
//    the selection: the selection a page's script makes, even in the user's click, is not reported.
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWebElement>

#include <functional>

class QEvent;
class QWebFrame;
class QWebView;

namespace web {

struct DocumentEvent;

class UserInput {
public:
    explicit UserInput(QWebView* view) : view_(view) {}

    // Hears `event` of the view, hands it to the engine through `engine` (unless the sinks refused a
    // wheel turn) and returns what the view's event handling returns.
    bool event(QEvent* event, const std::function<bool()>& engine);
    // The user's own command (the find box) changed the selection from `before`: reported as the
    // change a selecting input makes is.
    void userSelected(const QString& before) { afterSelecting(false, before); }

private:
    // Where input lands: the innermost frame, its element and the point in that frame's viewport.
    struct Spot {
        QPointer<QWebFrame> frame;
        QWebElement element;
        QPoint client;
    };
    Spot spotAt(QPoint viewPos) const;
    Spot focusSpot() const;
    // Hands `event` on the spot's element to the sinks; true = the page's default action goes on.
    bool report(const Spot& spot, DocumentEvent event);
    DocumentEvent mouseEvent(const QString& type, const Spot& spot, const QEvent* event) const;

    bool mouse(QEvent* event, const std::function<bool()>& engine);
    bool key(QEvent* event, const std::function<bool()>& engine);
    // The selection the user's selecting input made: unselected when refused, else reported when changed.
    void afterSelecting(bool refused, const QString& before);

    QWebView* view_;
    QWebElement pressed_;           // the element of the press whose release makes a click
    QPointer<QWebFrame> pressFrame_;
    bool doublePress_ = false;      // the press held now is the second of a double click
    bool selectRefused_ = false;    // the selection the held press makes is refused
    QElapsedTimer sinceDouble_;     // since the last double click (a press soon after is a triple click)
    QPoint doubleAt_;
};

// The key code a page sees for a key (the engine's codes: letters and digits as their capitals, F5 116).
int keyCodeOf(int qtKey, bool keypad);

}  // namespace web
