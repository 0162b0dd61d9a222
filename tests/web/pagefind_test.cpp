// Find in the page (ExecWB 32): the browser's find box, driven as a person drives it: keys into its
// field, Return to find the next match, Escape or the close button to end it.
#include "web_test_util.h"

#include "support/find_box.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

using web::WebBrowser;

namespace {

const QByteArray kMatches =
    "<html><head><meta charset=\"utf-8\"><title>matches</title></head><body style=\"margin:0\">"
    "<p id=\"m1\">apple one</p>"
    "<iframe id=\"f\" src=\"/find/child.html\" width=\"300\" height=\"80\"></iframe>"
    "<div style=\"height:3000px\"></div>"
    "<p id=\"m2\">apple two</p><p id=\"m3\">and an apple three</p>"
    "</body></html>";
const QByteArray kChild = "<html><head><meta charset=\"utf-8\"></head><body><p id=\"c1\">apple in a frame</p></body></html>";

// Three matches on the screen at once, for what the highlight shows.
const QByteArray kVisible =
    "<html><head><meta charset=\"utf-8\"><title>visible</title></head><body style=\"margin:0;font-size:24px\">"
    "<p id=\"h1\">pear one</p><p id=\"h2\">pear two</p><p id=\"h3\">a pear three</p><p id=\"x\">plum</p>"
    "</body></html>";

// Every key and mouse event is caught on the window before anything else sees it, stopped and
// cancelled; the page notes what it caught.
const QByteArray kHostile =
    "<html><head><meta charset=\"utf-8\"><title>hostile</title><script>"
    "var types=[];"
    "['keydown','keypress','keyup','input','mousedown','mouseup','click','dblclick','contextmenu',"
    "'mousemove','mouseover','mousewheel','wheel','selectstart'].forEach(function(t){"
    "window.addEventListener(t,function(e){types.push(e.type);e.stopPropagation();e.stopImmediatePropagation();"
    "e.preventDefault();return false;},true);});"
    "</script></head><body style=\"margin:0\">"
    "<p id=\"k1\">kiwi one</p><div style=\"height:2000px\"></div><p id=\"k2\">kiwi two</p></body></html>";

const QByteArray kOutsideGbk =
    "<html><head><meta charset=\"utf-8\"><title>outside</title></head><body>"
    "<p id=\"e\">smile 😀 here</p><p id=\"k\">말 한국 어</p><p id=\"a\">un café noir</p></body></html>";

bool yellow(QRgb c) { return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) < 60; }

// The highlighted pixels of the page as the person sees it, within `area` (the whole view when null).
int highlightedPixels(WebBrowser* b, const QRect& area = QRect()) {
    const QImage shot = b->pageWidget()->grab().toImage();
    const QRect r = area.isNull() ? shot.rect() : area.intersected(shot.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += yellow(shot.pixel(x, y));
    return n;
}

// Where the word lies in the top document, in view pixels.
QRect wordRect(WebBrowser* b, const QString& id, const QString& word) {
    const QStringList v =
        b->document()
            .evaluate(QStringLiteral("(function(){var t=document.getElementById('%1').firstChild;"
                                     "var i=t.data.indexOf('%2');var r=document.createRange();r.setStart(t,i);"
                                     "r.setEnd(t,i+%3);var b=r.getBoundingClientRect();"
                                     "return [b.left,b.top,b.width,b.height].map(Math.round).join(',');})()")
                          .arg(id, word)
                          .arg(word.size()))
            .split(',');
    return QRect(v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt(), v.value(3).toInt());
}

// The element holding the selection: its id in the top document, "frame:<id>" in a frame, "" none.
QString selected(WebBrowser* b) {
    auto in = [](const web::Document& d) {
        return d.evaluate(QStringLiteral("(function(){var s=getSelection();if(!s.rangeCount||s.isCollapsed)return '';"
                                         "var n=s.anchorNode;return n.nodeType==3?n.parentNode.id:n.id;})()"));
    };
    const web::Document top = b->document();
    if (top.isNull()) return QString();
    const QString here = in(top);
    if (!here.isEmpty()) return here;
    for (const web::Document& frame : top.frames()) {
        const QString there = in(frame);
        if (!there.isEmpty()) return QStringLiteral("frame:") + there;
    }
    return QString();
}

QString selectedText(WebBrowser* b) {
    QString text = b->document().selectionText();
    for (const web::Document& frame : b->document().frames())
        if (text.isEmpty()) text = frame.selectionText();
    return text;
}

class PageFindTest : public WebTest {
protected:
    PageFindTest() {
        server.addPage("/find/matches.html", kMatches);
        server.addPage("/find/child.html", kChild);
        server.addPage("/find/visible.html", kVisible);
        server.addPage("/find/hostile.html", kHostile);
        server.addPage("/find/outside.html", kOutsideGbk);
    }
    ~PageFindTest() override {
        // No box outlives its test.
        for (QWidget* box : findbox::allShown()) box->close();
    }

    WebBrowser* loaded(const QString& path) {
        WebBrowser* b = makeBrowser();
        EXPECT_TRUE(load(b, server.urlText(path)));
        return b;
    }
    // The find box opened on `b`, with the focus in its field.
    bool openBox(WebBrowser* b) {
        b->ExecWB(web::kExecFind, 0);
        return findbox::shown() && waitUntil([] { return QApplication::focusWidget() == findbox::field(); });
    }
};

TEST_F(PageFindTest, EachReturnFindsTheNextMatchAndWrapsRound) {
    WebBrowser* b = loaded("/find/matches.html");
    ASSERT_TRUE(waitUntil([&] { return b->document().frames().size() == 1 && !b->document().frames()[0].body().isNull(); }));
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::type("APPLE"));
    // The engine goes through the top document, then its frames, then round again.
    const char* const order[] = {"m1", "m2", "m3", "frame:c1", "m1", "m2"};
    for (const char* expected : order) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(findbox::press(Qt::Key_Return));
        EXPECT_EQ(selected(b), expected);
        EXPECT_EQ(selectedText(b).toLower(), "apple");
        // Scrolled into view: far down for the matches below, back at the top for the first.
        const int y = b->document().scrollPosition().y();
        if (QByteArray(expected) == "m2" || QByteArray(expected) == "m3")
            EXPECT_GT(y, 2000);
        else
            EXPECT_EQ(y, 0);
    }
    EXPECT_TRUE(services.messages().isEmpty());
    EXPECT_EQ(findbox::field()->text(), "APPLE");
    EXPECT_EQ(findbox::allShown().size(), 1);
}

TEST_F(PageFindTest, EveryMatchIsHighlightedUntilTheBoxClosesOrTheTextChanges) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool closes;
    };
    const Case cases[] = {
        {"Escape", [] { findbox::press(Qt::Key_Escape); }, true},
        {"close button", [] { findbox::clickClose(); }, true},
        {"text changed", [] { findbox::type("s"); }, false},
    };
    WebBrowser* b = loaded("/find/visible.html");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(highlightedPixels(b), 0);
        ASSERT_TRUE(openBox(b));
        ASSERT_TRUE(findbox::findText("pear"));
        // The selected match shows as the selection; the others are highlighted.
        const QString at = selected(b);
        ASSERT_TRUE(at == "h1" || at == "h2" || at == "h3") << at.toStdString();
        for (const QString id : {"h1", "h2", "h3"}) {
            if (id != at) {
                EXPECT_GT(highlightedPixels(b, wordRect(b, id, "pear")), 20) << id.toStdString();
            }
        }
        EXPECT_EQ(highlightedPixels(b, wordRect(b, "x", "plum")), 0);
        c.end();
        EXPECT_EQ(highlightedPixels(b), 0);
        EXPECT_EQ(findbox::shown() == nullptr, c.closes);
        if (c.closes) {
            // The focus is back on the page.
            EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == b->pageWidget(); }));
        } else {
            // The next Return highlights again, the changed text: none of "pears".
            ASSERT_TRUE(findbox::press(Qt::Key_Return));
            EXPECT_EQ(highlightedPixels(b), 0);
            EXPECT_EQ(services.messages(), QStringList({"找不到“pears”"}));
            findbox::press(Qt::Key_Escape);
        }
    }
}

TEST_F(PageFindTest, TheLastTextIsOfferedSelectedInAnyBrowser) {
    WebBrowser* first = loaded("/find/visible.html");
    ASSERT_TRUE(openBox(first));
    ASSERT_TRUE(findbox::findText("pear two"));
    ASSERT_TRUE(findbox::press(Qt::Key_Escape));
    ASSERT_EQ(findbox::shown(), nullptr);

    for (WebBrowser* b : {first, loaded("/find/matches.html")}) {
        ASSERT_TRUE(openBox(b));
        EXPECT_EQ(findbox::field()->text(), "pear two");
        EXPECT_EQ(findbox::field()->selectedText(), "pear two");
        findbox::press(Qt::Key_Escape);
    }
    // Typing replaces the offered text.
    ASSERT_TRUE(openBox(first));
    ASSERT_TRUE(findbox::findText("one"));
    EXPECT_EQ(findbox::field()->text(), "one");
    EXPECT_EQ(selected(first), "h1");
}

TEST_F(PageFindTest, OpeningAgainBringsTheOpenBoxBackWithItsText) {
    WebBrowser* b = loaded("/find/visible.html");
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("pear"));
    ASSERT_TRUE(findbox::type(" t"));
    b->pageWidget()->activateWindow();
    b->pageWidget()->setFocus();
    ASSERT_TRUE(openBox(b));
    EXPECT_EQ(findbox::allShown().size(), 1);
    EXPECT_EQ(findbox::field()->text(), "pear t");
    EXPECT_EQ(findbox::field()->selectedText(), "pear t");
}

// A match the box would cover: the box moves to the other corner of the page.
TEST_F(PageFindTest, TheBoxMovesOutOfTheWayOfTheMatch) {
    server.addPage("/find/corners.html",
                   "<html><body style=\"margin:0\">"
                   "<p id=\"z1\" style=\"position:absolute;right:40px;top:20px;margin:0\">zebra</p>"
                   "<p id=\"z2\" style=\"position:absolute;right:40px;top:560px;margin:0\">zebra</p></body></html>");
    WebBrowser* b = loaded("/find/corners.html");
    ASSERT_TRUE(openBox(b));
    auto onScreen = [&](const char* id) {
        const QRect r = wordRect(b, id, "zebra");
        return QRect(b->pageWidget()->mapToGlobal(r.topLeft()), r.size());
    };
    const QRect box = findbox::shown()->frameGeometry();
    ASSERT_TRUE(box.intersects(onScreen("z1"))) << "the page puts a match under the box";
    ASSERT_TRUE(findbox::findText("zebra"));
    EXPECT_EQ(selected(b), "z1");
    EXPECT_FALSE(findbox::shown()->geometry().intersects(onScreen("z1")));
    EXPECT_GT(findbox::shown()->geometry().top(), b->pageWidget()->mapToGlobal(QPoint(0, 300)).y());
    // The next one lies under its new place: back to the top.
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "z2");
    EXPECT_FALSE(findbox::shown()->geometry().intersects(onScreen("z2")));
    EXPECT_LT(findbox::shown()->geometry().top(), b->pageWidget()->mapToGlobal(QPoint(0, 300)).y());
}

TEST_F(PageFindTest, NoMatchIsSaidAndTheBoxStays) {
    WebBrowser* b = loaded("/find/visible.html");
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("没有这段文字"));
    ASSERT_EQ(services.boxes(ShownBox::Message).size(), 1u);
    const ShownBox said = services.boxes(ShownBox::Message)[0];
    EXPECT_EQ(said.prompt, "找不到“没有这段文字”");
    EXPECT_EQ(said.style, ui::vbInformation);
    EXPECT_EQ(said.title, "查找");
    ASSERT_NE(findbox::shown(), nullptr);
    // Still there for the next text.
    ASSERT_TRUE(findbox::clear());
    ASSERT_TRUE(findbox::findText("three"));
    EXPECT_EQ(selected(b), "h3");
    EXPECT_EQ(services.messages().size(), 1);

    // The empty text does nothing.
    ASSERT_TRUE(findbox::clear());
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "h3");
    EXPECT_EQ(services.messages().size(), 1);
    EXPECT_NE(findbox::shown(), nullptr);
}

TEST_F(PageFindTest, TheBoxGoesWithItsBrowser) {
    struct Case {
        const char* name;
        bool duringMessage;  // the browser goes while the "not found" message is open
    };
    for (const Case c : {Case{"box open", false}, Case{"message open", true}}) {
        SCOPED_TRACE(c.name);
        services.clearRecords();
        WebBrowser* b = loaded("/find/visible.html");
        ASSERT_TRUE(openBox(b));
        auto destroy = [&] {
            for (auto& owned : browsers)
                if (owned.get() == b) owned.reset();
        };
        if (c.duringMessage) {
            services.afterEachMessageBox(destroy);
            ASSERT_TRUE(findbox::findText("没有"));
            services.afterEachMessageBox(nullptr);
            EXPECT_EQ(services.messages().size(), 1);
        } else {
            ASSERT_TRUE(findbox::findText("pear"));
            destroy();
        }
        EXPECT_TRUE(findbox::allShown().isEmpty());
        settle();
        EXPECT_TRUE(findbox::allShown().isEmpty());
    }
}

TEST_F(PageFindTest, ANewPageInTheBrowserIsSearchedAndHighlighted) {
    WebBrowser* b = loaded("/find/matches.html");
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("pear"));
    EXPECT_EQ(services.messages(), QStringList({"找不到“pear”"}));
    // The page changes under the open box.
    ASSERT_TRUE(load(b, server.urlText("/find/visible.html")));
    ASSERT_NE(findbox::shown(), nullptr);
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "h1");
    EXPECT_EQ(services.messages().size(), 1);
    // Loaded again with the box open: its matches are highlighted as soon as it is there.
    ASSERT_TRUE(load(b, server.urlText("/find/visible.html")));
    EXPECT_TRUE(waitUntil([&] { return highlightedPixels(b, wordRect(b, "h2", "pear")) > 20; }));
}

TEST_F(PageFindTest, APageStillLoadingIsSearchedAsFarAsItArrived) {
    TestHttpServer::Response held;
    held.body = kVisible;
    held.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    held.held = true;
    server.addRoute("/find/held.html", held);
    TestHttpServer::Response picture;
    picture.held = true;
    picture.headers = {{"Content-Type", "image/png"}};
    server.addRoute("/find/slow.png", picture);
    server.addPage("/find/loading.html",
                   "<html><body><p id=\"l1\">lime here</p><img src=\"/find/slow.png\"><p id=\"l2\">lime there</p></body></html>");

    WebBrowser* b = makeBrowser();
    // Nothing has arrived yet.
    b->Navigate(server.urlText("/find/held.html"));
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor("/find/held.html").isEmpty(); }));
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("pear"));
    EXPECT_EQ(services.messages(), QStringList({"找不到“pear”"}));
    ASSERT_NE(findbox::shown(), nullptr);
    findbox::press(Qt::Key_Escape);

    // The document is there, a picture of it is still on its way.
    b->Navigate(server.urlText("/find/loading.html"));
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor("/find/slow.png").isEmpty(); }));
    ASSERT_TRUE(b->busy());
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("lime"));
    EXPECT_EQ(selected(b), "l1");
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "l2");
    EXPECT_TRUE(b->busy());
    EXPECT_EQ(services.messages().size(), 1);
    server.release("/find/slow.png");
    server.release("/find/held.html");
}

TEST_F(PageFindTest, APageThatStopsEveryEventCannotStopTheBox) {
    WebBrowser* b = loaded("/find/hostile.html");
    ASSERT_TRUE(openBox(b));
    ASSERT_TRUE(findbox::findText("kiwi"));
    EXPECT_EQ(selected(b), "k1");
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "k2");
    EXPECT_GT(b->document().scrollPosition().y(), 1000);
    ASSERT_TRUE(findbox::press(Qt::Key_Return));
    EXPECT_EQ(selected(b), "k1");
    // The box's keys are no page's (the engine's own mouse moves after a scroll are).
    EXPECT_EQ(b->document().evaluate("types.filter(function(t){return /^key|^input/.test(t);}).length"), "0");
    ASSERT_TRUE(findbox::press(Qt::Key_Escape));
    EXPECT_EQ(findbox::shown(), nullptr);
    EXPECT_TRUE(services.messages().isEmpty());
}

TEST_F(PageFindTest, TextOutsideGbkIsFound) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {{"😀", "e"}, {"한국", "k"}, {"café", "a"}, {"CAFÉ", "a"}};
    WebBrowser* b = loaded("/find/outside.html");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(openBox(b));
        ASSERT_TRUE(findbox::findText(QString::fromUtf8(c.text)));
        EXPECT_EQ(findbox::field()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(selected(b), c.where);
        EXPECT_EQ(selectedText(b).toLower(), QString::fromUtf8(c.text).toLower());
        findbox::press(Qt::Key_Escape);
    }
    EXPECT_TRUE(services.messages().isEmpty());
    // And offered again as searched.
    ASSERT_TRUE(openBox(b));
    EXPECT_EQ(findbox::field()->text(), QString::fromUtf8("CAFÉ"));
}

}  // namespace
