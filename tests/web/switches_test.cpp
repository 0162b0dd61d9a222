// Engine switches: page scripts, pictures and plug-ins, and the plug-in stand-in hook.
#include "web_test_util.h"
#include "support/waits.h"

#include <QLabel>

using web::Document;
using web::DocumentEvent;
using web::DocumentSink;
using web::WebBrowser;

// Tests of the engine-wide switches for page scripts, pictures and plug-ins, and of the plug-in
// hook, each driving a browser against the loopback test server. Each test sets switches with
// setEngineSwitches before loading, then judges the result from the page's title and text, from
// the server's request log, or from the calls the hook received. Switches and hook are
// process-wide, so the destructor restores default switches and removes the hook, keeping one
// test's settings out of the next.
class SwitchesTest : public WebTest {
protected:
    ~SwitchesTest() override {
        web::setEngineSwitches(web::EngineSwitches());
        web::setPluginHook(nullptr);
    }
};

TEST_F(SwitchesTest, ScriptsOffBlocksNetworkPageScriptsWhileSinksAndProgramScriptsWork) {
    // The switch is the Internet zone's: pages from the network lose their scripts, the program's
    // own local pages (page views, the navigation page) keep them.
    struct Case {
        QString address;
        // Whether the page's own scripts are expected to run: false for the network address, true
        // for the local page file of the same name.
        bool pageScriptsRun;
    };
    web::EngineSwitches off;
    off.scriptsOff = true;
    web::setEngineSwitches(off);
    WebBrowser* b = makeBrowser();
    for (const Case& c : {Case{server.urlText("/pages/scripts.html"), false}, Case{pagePath("scripts.html"), true}}) {
        SCOPED_TRACE(c.address.toStdString());
        ASSERT_TRUE(load(b, c.address));
        Document doc = b->document();
        EXPECT_EQ(doc.title(), c.pageScriptsRun ? QStringLiteral("脚本运行了") : QStringLiteral("原标题"));
        EXPECT_EQ(doc.getElementById("loaded").innerText(),
                  c.pageScriptsRun ? QStringLiteral("加载脚本运行了") : QStringLiteral("未运行"));
        EXPECT_EQ(doc.getElementById("written").isNull(), !c.pageScriptsRun);
        // The sink belongs to the test program, not to the page, so its onclick still fires
        // exactly once even while page scripts are off.
        DocumentSink sink;
        sink.attach(doc);
        int clicks = 0;
        sink.onclick = [&](const DocumentEvent& e) {
            ++clicks;
            EXPECT_EQ(e.srcElement.id(), QStringLiteral("clicked"));
            return true;
        };
        click(b, "clicked");
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(doc.getElementById("clicked").innerText(),
                  c.pageScriptsRun ? QStringLiteral("点击脚本运行了") : QStringLiteral("未点击"));
        sink.detach();
        if (!c.pageScriptsRun) {
            // With page scripts off, the link's script must not change the title; settle(100)
            // gives it time to try first.
            doc.getElementById("jslink").click();
            settle(100);
            EXPECT_EQ(doc.title(), QStringLiteral("原标题"));
        }
        // Scripts the program evaluates itself still run in both cases, giving "42" for 6*7.
        EXPECT_EQ(doc.evaluate("String(6*7)"), QStringLiteral("42"));
    }
    // Back on defaults, the same network page runs its load script and its link script; the title
    // change is polled for because it follows the click rather than coming inside it.
    web::setEngineSwitches(web::EngineSwitches());
    ASSERT_TRUE(load(b, server.urlText("/pages/scripts.html")));
    EXPECT_EQ(b->document().title(), QStringLiteral("脚本运行了"));
    EXPECT_EQ(b->document().getElementById("loaded").innerText(), QStringLiteral("加载脚本运行了"));
    b->document().getElementById("jslink").click();
    ASSERT_TRUE(waitUntil([&] { return b->document().title() == QStringLiteral("链接脚本运行了"); }));
}

// Documents a network page makes from data: addresses run no scripts either while scripts are off:
// a data: frame, a data: object, a refresh to a data: address, and a data: SVG in a frame. Each
// document's script asks the loopback server for a picture whose path names it.
TEST_F(SwitchesTest, ScriptsOffStopsTheScriptsOfDataDocuments) {
    // Builds a script that loads a picture from /ran/<who>, so the request log shows which
    // document's script ran; ran("svg") requests /ran/svg.
    const auto ran = [&](const QString& who) {
        return "new Image().src='" + server.urlText("/ran/" + who) + "';";
    };
    // Percent-encodes the content into a data: address of the given type.
    const auto data = [](const QString& type, const QString& content) {
        return "data:" + type + "," + QString::fromLatin1(QUrl::toPercentEncoding(content));
    };
    const QString frames =
        "<html><body>"
        "<iframe src=\"" + data("text/html", "<script>" + ran("frame") + "</script>") + "\"></iframe>"
        "<iframe src=\"" + data("text/html;charset=utf-8", "<!DOCTYPE html><body onload=\"" + ran("handler") + "\">") +
        "\"></iframe>"
        "<object type=\"text/html\" data=\"" + data("text/html", "<script>" + ran("object") + "</script>") +
        "\"></object>"
        "<iframe src=\"" + data("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg'><script>" + ran("svg") +
                                 "</script></svg>") + "\"></iframe>"
        // A frame whose server sends it on to a data: document.
        "<iframe src=\"/todata\"></iframe>"
        // A data: document of parts, the part it shows being HTML.
        "<iframe src=\"" + data("multipart/x-mixed-replace;boundary=zvpart",
                                 "--zvpart\r\nContent-Type: text/html\r\n\r\n<script>" + ran("multipart") +
                                     "</script><p>part</p>\r\n--zvpart--\r\n") + "\"></iframe>"
        "</body></html>";
    server.addPage("/dataframes", frames.toUtf8());
    server.addRedirect("/todata", data("text/html", "<script>" + ran("redirect") + "</script>"));
    const QString refresh = "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" +
                            data("text/html", "<script>" + ran("refresh") + "</script>") + "\"></head><body>x</body></html>";
    server.addPage("/datarefresh", refresh.toUtf8());
    // One name per script: six from /dataframes (four inline, the redirected frame, the multipart
    // part) and one from /datarefresh.
    const QStringList who = {"frame", "handler", "object", "svg", "refresh", "redirect", "multipart"};

    // With scripts on, every one of them runs (so the page does try each).
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/dataframes")));
    b->Navigate(server.urlText("/datarefresh"));
    for (const QString& w : who) {
        EXPECT_TRUE(waitUntil([&] { return !server.requestsFor("/ran/" + w).isEmpty(); })) << w.toStdString();
    }
    // Cleared so the checks below see only requests made while scripts are off.
    server.clearRequests();

    web::EngineSwitches off;
    off.scriptsOff = true;
    web::setEngineSwitches(off);
    // A second pass loads the same data: addresses again, so the switch must hold for documents
    // already met once.
    for (int time = 1; time <= 2; ++time) {  // and again, the same addresses once more
        SCOPED_TRACE(time);
        ASSERT_TRUE(load(b, server.urlText("/dataframes")));
        b->Navigate(server.urlText("/datarefresh"));
        // Waits for the refresh to reach its data: document, then allows 500 ms for any script to
        // send its request.
        ASSERT_TRUE(waitUntil([&] { return b->document().url().startsWith("data:"); }));
        settle(500);
        for (const QString& w : who) EXPECT_TRUE(server.requestsFor("/ran/" + w).isEmpty()) << w.toStdString();
        // The document is still shown, under its own address.
        EXPECT_EQ(b->document().evaluate("String(document.getElementsByTagName('script').length)"), "1");
    }
}

TEST_F(SwitchesTest, PicturesOffLoadsNoPictures) {
    web::EngineSwitches off;
    off.picturesOff = true;
    web::setEngineSwitches(off);
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/picture.html")));
    // Gives the page 200 ms in which it would have requested the picture, so an empty log means
    // none was asked for.
    settle(200);
    EXPECT_TRUE(server.requestsFor("/pages/picture.png").isEmpty());
    web::setEngineSwitches(web::EngineSwitches());
    ASSERT_TRUE(load(b, server.urlText("/pages/picture.html")));
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor("/pages/picture.png").isEmpty(); }));
}

TEST_F(SwitchesTest, PluginHookPutsAStandInInPlaceOfFlash) {
    struct Seen {
        QString mime;
        QStringList names, values;
    };
    std::vector<Seen> seen;
    QPointer<QLabel> standIn;
    web::setPluginHook([&](const QString& mime, const QUrl&, const QStringList& names, const QStringList& values,
                           QWidget* parent) -> QWidget* {
        // Records the MIME type and parameter names and values, then returns a label parented to
        // the given widget for the page to show in the object's place.
        seen.push_back({mime, names, values});
        standIn = new QLabel(QStringLiteral("stand-in"), parent);
        return standIn;
    });
    server.addPage("/flash", "<html><body><object id=\"player\" type=\"application/x-shockwave-flash\" "
                             "data=\"movie.swf\" width=\"320\" height=\"200\"><param name=\"quality\" "
                             "value=\"high\"></object></body></html>");
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/flash")));
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].mime, QStringLiteral("application/x-shockwave-flash"));
    EXPECT_TRUE(seen[0].names.contains("quality"));
    // standIn is a QPointer, so this also checks the label was not deleted once returned.
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(b->pageWidget()->isAncestorOf(standIn));

    web::EngineSwitches off;
    off.pluginsOff = true;
    // With plug-ins off, loading the same page again must not call the hook at all.
    web::setEngineSwitches(off);
    seen.clear();
    ASSERT_TRUE(load(b, server.urlText("/flash")));
    settle(200);
    EXPECT_TRUE(seen.empty());
}
