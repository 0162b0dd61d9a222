// Document sinks: events of the attached document only, their fields, the event in progress, and the
// handler's result deciding the page's default action.
#include "web_test_util.h"
#include "support/waits.h"

#include "platform/rt/error.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWheelEvent>

using web::Document;
using web::DocumentEvent;
using web::DocumentSink;
using web::WebBrowser;

namespace {

// Builds one downward wheel notch (angle delta 0, -120) at the page widget's point `at`, with the
// matching global point, and delivers it with sendEvent, so any sink handler has already run when
// this returns; the tests expect the reported wheelDelta to be this -120.
void wheel(WebBrowser* b, QPoint at) {
    QWidget* view = b->pageWidget();
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &event);
}

// Selects text by mouse: it presses 12 pixels inside the left edge of element "text" at its
// vertical centre, moves right in 20-pixel steps with the left button held, and releases 200
// pixels in. That makes ten moves (x offsets 12, 32, …, 192). The left button stays in the button
// state of each move, as during a real drag.
void dragAcrossText(WebBrowser* b) {
    const QRect text = b->document().getElementById("text").boundingClientRect();
    QWidget* view = b->pageWidget();
    const QPoint from(text.left() + 12, text.center().y());
    const QPoint to(text.left() + 200, text.center().y());
    mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int x = from.x(); x <= to.x(); x += 20) mouse(view, QEvent::MouseMove, QPoint(x, from.y()), Qt::NoButton, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

class SinkTest : public WebTest {
protected:
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros only work in functions
    // that return void; a failed load is still reported, and the browser is returned regardless.
    WebBrowser* loaded(const QString& name = QStringLiteral("b")) {
        WebBrowser* b = makeBrowser(name);
        EXPECT_TRUE(load(b, server.urlText("/pages/sinks.html"), QString(), name));
        return b;
    }
};

TEST_F(SinkTest, HandlerResultDecidesTheContextMenu) {
    struct Case {
        const char* name;
        // A result of -1 installs no handler, which must leave the engine's own menu shown, just
        // as a handler returning true does.
        int result;  // -1: no handler
        bool engineMenu;
    };
    const std::vector<Case> cases = {{"cancelled", 0, false}, {"allowed", 1, true}, {"no handler", -1, true}};
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    for (const Case& c : cases) {
        services.clearRecords();
        services.queuePopupNone();
        int seen = 0;
        // Cleared every round, so a case without a handler does not keep the previous round's
        // lambda, which holds a reference to that round's `seen`.
        sink.oncontextmenu = nullptr;
        if (c.result >= 0) {
            sink.oncontextmenu = [&](const DocumentEvent& e) {
                ++seen;
                // A context-menu event reports the right button as 2.
                EXPECT_EQ(e.button, 2);
                return c.result == 1;
            };
        }
        const QPoint at = b->document().getElementById("text").boundingClientRect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, b->pageWidget()->mapToGlobal(at));
        QCoreApplication::sendEvent(b->pageWidget(), &event);
        EXPECT_EQ(seen, c.result >= 0 ? 1 : 0) << c.name;
        EXPECT_EQ(services.popups().size(), c.engineMenu ? 1u : 0u) << c.name;
    }
}

TEST_F(SinkTest, HandlerResultDecidesTheWheel) {
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    int delta = 0;
    sink.onmousewheel = [&](const DocumentEvent& e) {
        delta = e.wheelDelta;
        return false;
    };
    // Returning false refuses the default scroll, so after a short settle the page is still at the
    // top.
    wheel(b, QPoint(100, 300));
    EXPECT_EQ(delta, -120);
    settle(50);
    EXPECT_EQ(b->document().scrollPosition().y(), 0);
    sink.onmousewheel = [](const DocumentEvent&) { return true; };
    wheel(b, QPoint(100, 300));
    // Allowed, the scroll is waited for rather than read at once, since the engine may apply it
    // after the event returns.
    ASSERT_TRUE(waitUntil([&] { return b->document().scrollPosition().y() > 0; }));
}

TEST_F(SinkTest, HandlerResultDecidesTheSelectStart) {
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    int starts = 0;
    sink.onselectstart = [&](const DocumentEvent&) {
        ++starts;
        return false;
    };
    dragAcrossText(b);
    // At least one start, not exactly one: the drag may raise selectstart more than once. A
    // refusal must leave no selection at all.
    EXPECT_GE(starts, 1);
    EXPECT_EQ(b->document().selectionText(), QString());
    sink.onselectstart = [](const DocumentEvent&) { return true; };
    dragAcrossText(b);
    EXPECT_FALSE(b->document().selectionText().isEmpty());
}

TEST_F(SinkTest, HandlerResultDecidesTheDragStart) {
    WebBrowser* b = loaded();
    Document doc = b->document();
    DocumentSink sink;
    sink.attach(doc);
    // The page's own listener comes after the sinks: it reads whether the default was prevented and
    // then prevents it itself, so no drag session starts.
    doc.evaluate("document.getElementById('pic').addEventListener('dragstart',function(e){"
                 "window.prevented=String(e.defaultPrevented);e.preventDefault();});");
    auto dragPicture = [&] {
        // Reset before each drag, so a drag that never raises dragstart reads back "none" instead
        // of the previous drag's answer.
        doc.evaluate("window.prevented='none'");
        const QPoint from = doc.getElementById("pic").boundingClientRect().center();
        QWidget* view = b->pageWidget();
        mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Five diagonal moves of 8 pixels each carry the pointer 40 pixels from the press, and the
        // release lands at that same offset.
        for (int step = 1; step <= 5; ++step)
            mouse(view, QEvent::MouseMove, from + QPoint(8 * step, 8 * step), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, from + QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
        return doc.evaluate("window.prevented");
    };
    QString source;
    sink.ondragstart = [&](const DocumentEvent& e) {
        source = e.srcElement.id();
        return false;
    };
    // The page's listener sees defaultPrevented as true only because the sink's false answer was
    // applied before it ran.
    EXPECT_EQ(dragPicture(), QStringLiteral("true")) << "default prevented";
    EXPECT_EQ(source, QStringLiteral("pic"));
    sink.ondragstart = nullptr;
    sink.ondragstart = [](const DocumentEvent&) { return true; };
    // With a handler that allows, the listener sees the default still open; the string "false"
    // also shows that dragstart was raised at all.
    EXPECT_EQ(dragPicture(), QStringLiteral("false"));
}

TEST_F(SinkTest, ClickFieldsAndTheEventInProgress) {
    WebBrowser* b = loaded();
    Document doc = b->document();
    DocumentSink sink;
    sink.attach(doc);
    DocumentEvent seen;
    QString readByMenu;
    // Runs inside the click handler, so doc.event() is read while the event is still being
    // dispatched.
    std::function<void()> menuItem = [&] {
        // What a menu item run from inside the handler reads as the window's current event.
        const DocumentEvent& current = doc.event();
        readByMenu = current.type + " " + current.srcElement.id();
    };
    sink.onclick = [&](const DocumentEvent& e) {
        seen = e;
        menuItem();
        return true;
    };
    const QRect text = doc.getElementById("text").boundingClientRect();
    click(b, "text");
    EXPECT_EQ(seen.type, QStringLiteral("click"));
    EXPECT_EQ(seen.srcElement.id(), QStringLiteral("text"));
    EXPECT_EQ(seen.button, 1);
    // The click helper presses at the centre of the element's bounding rectangle, and
    // clientX/clientY report that same point in page coordinates.
    EXPECT_EQ(QPoint(seen.clientX, seen.clientY), text.center());
    EXPECT_FALSE(seen.ctrlKey || seen.altKey || seen.shiftKey);
    EXPECT_EQ(readByMenu, QStringLiteral("click text"));
    // Once dispatch is over, the window has no current event and doc.event() is null.
    EXPECT_TRUE(doc.event().isNull());
}

TEST_F(SinkTest, MouseMoveReportsTheHeldButton) {
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    std::vector<int> buttons;
    sink.onmousemove = [&](const DocumentEvent& e) {
        buttons.push_back(e.button);
        return true;
    };
    QWidget* view = b->pageWidget();
    // The first move has no button held and reports 0. The move after the press reports 1, the
    // left button's bit.
    mouse(view, QEvent::MouseMove, QPoint(300, 400), Qt::NoButton, Qt::NoButton);
    mouse(view, QEvent::MouseButtonPress, QPoint(300, 400), Qt::LeftButton, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, QPoint(310, 405), Qt::NoButton, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, QPoint(310, 405), Qt::LeftButton, Qt::NoButton);
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_EQ(buttons.front(), 0);
    EXPECT_EQ(buttons.back(), 1);
}

TEST_F(SinkTest, MouseDownReportsItsButtonAndElement) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        int reported;
    };
    // Buttons are reported as bits: left 1, right 2, middle 4.
    const std::vector<Case> cases = {{"left", Qt::LeftButton, 1}, {"right", Qt::RightButton, 2}, {"middle", Qt::MiddleButton, 4}};
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    std::vector<DocumentEvent> downs;
    // A press is only reported: the handler's answer cancels nothing.
    sink.onmousedown = [&](const DocumentEvent& e) {
        downs.push_back(e);
        return false;
    };
    // A page listener records whether the press's default was prevented, to show that the sink's
    // false answer cancelled nothing.
    b->document().evaluate("document.addEventListener('mousedown', function (e) { window.pressPrevented = e.defaultPrevented; })");
    QWidget* view = b->pageWidget();
    const QPoint at = b->document().getElementById("text").boundingClientRect().center();
    for (const Case& c : cases) {
        downs.clear();
        mouse(view, QEvent::MouseButtonPress, at, c.button, c.button);
        mouse(view, QEvent::MouseButtonRelease, at, c.button, Qt::NoButton);
        ASSERT_EQ(downs.size(), 1u) << c.name;
        EXPECT_EQ(downs[0].type, QStringLiteral("mousedown")) << c.name;
        EXPECT_EQ(downs[0].button, c.reported) << c.name;
        EXPECT_EQ(downs[0].srcElement.id(), QStringLiteral("text")) << c.name;
        EXPECT_EQ(QPoint(downs[0].clientX, downs[0].clientY), at) << c.name;
        EXPECT_EQ(b->document().evaluate("String(window.pressPrevented)"), QStringLiteral("false")) << c.name;
    }
    // A press the page's script makes reaches no sink.
    downs.clear();
    // A press made by the page's own script is not user input, so no sink hears it.
    b->document().evaluate("document.getElementById('text').dispatchEvent(new MouseEvent('mousedown', {bubbles: true}))");
    EXPECT_TRUE(downs.empty());
}

TEST_F(SinkTest, EventsOfTheAttachedDocumentOnly) {
    WebBrowser* a = loaded("a");
    WebBrowser* c = loaded("c");
    DocumentSink sink;
    int clicks = 0;
    sink.onclick = [&](const DocumentEvent&) {
        ++clicks;
        return true;
    };
    sink.attach(a->document());
    click(a, "text");
    click(c, "text");
    EXPECT_EQ(clicks, 1);
    // A sink follows a single document: attaching it to a second one drops the first, so clicks in
    // "a" stop counting.
    sink.attach(c->document());  // ends the connection to a's document
    click(a, "text");
    EXPECT_EQ(clicks, 1);
    click(c, "text");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sink.document(), c->document());
    sink.detach();
    click(c, "text");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(sink.attached());
}

TEST_F(SinkTest, ANewDocumentEndsTheConnection) {
    WebBrowser* b = loaded();
    DocumentSink sink;
    int clicks = 0;
    sink.onclick = [&](const DocumentEvent&) {
        ++clicks;
        return true;
    };
    Document old = b->document();
    sink.attach(old);
    // Loading the page again gives the browser a new document, and the sink's connection to the
    // old one ends with it.
    ASSERT_TRUE(load(b, server.urlText("/pages/sinks.html")));
    click(b, "text");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(sink.attached());
    // The replaced document can no longer be attached; the attempt throws rt::RuntimeError.
    EXPECT_THROW(sink.attach(old), rt::RuntimeError);
    sink.attach(b->document());
    click(b, "text");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SinkTest, TwoSinksOnOneDocument) {
    WebBrowser* b = loaded();
    DocumentSink first, second;
    first.attach(b->document());
    second.attach(b->document());
    int firstSeen = 0, secondSeen = 0;
    first.oncontextmenu = [&](const DocumentEvent&) {
        ++firstSeen;
        return true;
    };
    second.oncontextmenu = [&](const DocumentEvent&) {
        ++secondSeen;
        return false;
    };
    const QPoint at(100, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, b->pageWidget()->mapToGlobal(at));
    // Both sinks hear the event even though the second refuses it. A single false answer among
    // them is enough to suppress the engine's menu.
    QCoreApplication::sendEvent(b->pageWidget(), &event);
    EXPECT_EQ(firstSeen, 1);
    EXPECT_EQ(secondSeen, 1);
    EXPECT_TRUE(services.popups().empty()) << "one refusal cancels";
}

TEST_F(SinkTest, SinkDestroyedInsideItsOwnHandler) {
    WebBrowser* b = loaded();
    auto sink = std::make_unique<DocumentSink>();
    DocumentSink other;
    sink->attach(b->document());
    other.attach(b->document());
    int otherSeen = 0;
    sink->onclick = [&](const DocumentEvent&) {
        // The sink destroys itself during its own dispatch. The click must still reach the other
        // sink attached to the same document, with nothing left pointing to the freed sink.
        sink.reset();
        return true;
    };
    other.onclick = [&](const DocumentEvent&) {
        ++otherSeen;
        return true;
    };
    click(b, "text");
    EXPECT_FALSE(sink);
    EXPECT_EQ(otherSeen, 1);
}

TEST_F(SinkTest, SelectionChangeAndKeyDown) {
    WebBrowser* b = loaded();
    Document doc = b->document();
    DocumentSink sink;
    sink.attach(doc);
    QString selected;
    sink.onselectionchange = [&](const DocumentEvent&) {
        selected = doc.selectionText();
        return true;
    };
    // A selection the page's script makes on its own is not the user's: no event.
    doc.evaluate("var r=document.createRange();r.selectNodeContents(document.getElementById('link'));"
                 "window.getSelection().addRange(r);");
    // Time for any selectionchange the script's range might raise to arrive, before checking that
    // none was reported.
    settle(300);
    EXPECT_EQ(selected, QString());
    // The user's own selection is reported.
    doubleClickWord(b, "text", "selectable");
    ASSERT_TRUE(waitUntil([&] { return selected == QStringLiteral("selectable"); }));

    std::vector<int> keys;
    sink.onkeydown = [&](const DocumentEvent& e) {
        keys.push_back(e.keyCode);
        return true;
    };
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(b->pageWidget(), &a);
    // The key A is reported with keyCode 65.
    EXPECT_EQ(keys, std::vector<int>({65}));
}

TEST_F(SinkTest, F5ReloadsUnlessAHandlerCancelledIt) {
    WebBrowser* b = loaded();
    DocumentSink sink;
    sink.attach(b->document());
    // 116 is the F5 keyCode; refusing it must stop the engine's reload.
    sink.onkeydown = [](const DocumentEvent& e) { return e.keyCode != 116; };
    auto pressF5 = [&] {
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QCoreApplication::sendEvent(b->pageWidget(), &f5);
    };
    pressF5();
    settle(200);
    // Still one request for the page (the first load), so the refused F5 fetched nothing.
    EXPECT_EQ(server.requestsFor("/pages/sinks.html").size(), 1);
    sink.onkeydown = nullptr;
    const int before = downloads["b"];
    pressF5();
    // Once the handler is cleared, F5 reloads: the test waits until the download counter has risen
    // and the browser is no longer busy, then expects a second request.
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > before && !b->busy(); }));
    EXPECT_EQ(server.requestsFor("/pages/sinks.html").size(), 2);
}

// The sinks hear the user's input before the page, and their refusals hold where the page's script
// keeps the program's listener out of its own event flow: a page that makes its document anew and then
// stops every event in listeners of its own, which come first from then on.
TEST_F(SinkTest, RefusalsHoldOnAPageThatStopsEveryEvent) {
    WebBrowser* b = loaded();
    // The page rewrites its document and adds capturing listeners on window that stop every listed
    // event at once, so from then on its own listeners run ahead of any others.
    b->document().evaluate(
        "document.open();document.write('<html><body style=\"margin:0\">"
        "<p id=\"text\" style=\"font-size:20px;margin:0;padding:10px\">some selectable words here</p>"
        "<a id=\"link\" href=\"target.html\" style=\"display:block;padding:10px\">link</a>"
        "<div id=\"tall\" style=\"height:5000px\">tall</div></body></html>');document.close();"
        "['mousedown','mouseup','click','dblclick','keydown','contextmenu','mousemove','mouseover','mousewheel',"
        "'wheel','selectstart','dragstart'].forEach(function(t){"
        "window.addEventListener(t,function(e){e.stopImmediatePropagation();},true);});");
    // The written document may arrive after evaluate returns, so the test waits for its "tall"
    // block before attaching the sink to it.
    ASSERT_TRUE(waitUntil([&] { return !b->document().getElementById("tall").isNull(); }));
    DocumentSink sink;
    sink.attach(b->document());
    QStringList heard;
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        heard.clear();
        // The same handler goes into each of the four members. `allowed` is captured by value,
        // because the handlers of the allowed round stay installed after the loop for the final
        // link click.
        for (DocumentSink::Handler* h : {&sink.onclick, &sink.oncontextmenu, &sink.onmousewheel, &sink.onselectstart}) {
            *h = nullptr;
            *h = [&, allowed](const DocumentEvent& e) {
                heard << e.type + " " + e.srcElement.id();
                return allowed;
            };
        }
        services.clearRecords();
        services.queuePopupNone();
        const QPoint at = b->document().getElementById("text").boundingClientRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, b->pageWidget()->mapToGlobal(at));
        QCoreApplication::sendEvent(b->pageWidget(), &menu);
        EXPECT_EQ(services.popups().size(), allowed ? 1u : 0u) << "the engine's menu";
        wheel(b, QPoint(100, 300));
        settle(100);
        // The point 300 pixels down lies below the paragraph and the link, in the tall block; that
        // is why the wheel is heard as "mousewheel tall".
        EXPECT_EQ(b->document().scrollPosition().y() > 0, allowed);
        // Back to the top, so the next drag finds the paragraph where it was measured and the next
        // round starts unscrolled.
        b->document().scrollTo(0, 0);
        dragAcrossText(b);
        EXPECT_EQ(b->document().selectionText().isEmpty(), !allowed);
        // Clears the selection, so the allowed round's drag is judged on its own result.
        b->document().evaluate("window.getSelection().removeAllRanges()");
        EXPECT_TRUE(heard.contains("contextmenu text")) << heard.join(", ").toStdString();
        EXPECT_TRUE(heard.contains("mousewheel tall")) << heard.join(", ").toStdString();
        EXPECT_TRUE(heard.contains("selectstart text")) << heard.join(", ").toStdString();
        if (!allowed) {
            // A refused click on the link follows it nowhere.
            click(b, "link");
            settle(200);
            EXPECT_TRUE(heard.contains("click link")) << heard.join(", ").toStdString();
            // No request for the target page means the refused click on the link was not followed.
            EXPECT_TRUE(server.requestsFor("/pages/target.html").isEmpty());
        }
    }
    // Allowed, the click follows the link.
    click(b, "link");
    // The handlers left from the allowed round return true, so this click navigates and the server
    // sees the target requested.
    EXPECT_TRUE(waitUntil([&] { return !server.requestsFor("/pages/target.html").isEmpty(); }));
}
