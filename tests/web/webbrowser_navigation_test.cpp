// What a navigation sends and what it ends in: headers of the program's own navigations, downloads,
// error pages, Save As, copy, paste and page dialogs (find: pagefind_test.cpp).
#include "web_test_util.h"

#include "platform/sys/windows.h"
#include "platform/web/browserpage.h"

#include <QCoreApplication>

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using web::WebBrowser;

namespace {

// The page's picture is fetched by the engine itself, apart from the navigation. Tests can then
// compare the agent on the page request with the agent on the picture request.
const QByteArray kPage = "<html><head><title>ua</title></head><body><img src=\"/pages/picture.png\"></body></html>";

// Reads the User-Agent a request arrived with. On requests sent without an agent of the program's
// own, this value is the engine's agent.
QByteArray defaultAgentOf(const TestHttpServer::Request& r) { return r.header("user-agent"); }

// Builds an address on a local port that is not listening, so a navigation there has its
// connection refused. Listening on port 0 lets the system choose a free port, serverPort reads
// that port back, and close frees it again before the address is returned.
QString refusedAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/nothing.html").arg(port);
}

}  // namespace

// An agent given with Navigate goes on the first request and on the redirected request. The page's
// picture does not get it, because the engine fetches the picture with its own agent. A later
// Navigate without headers then sends that engine agent, so nothing carries over from the first
// navigation.
TEST_F(WebTest, UserAgentOnlyForTheNavigationThatCarriedIt) {
    WebBrowser* b = makeBrowser();
    server.addPage("/ua", kPage);
    server.addRedirect("/hop", server.urlText("/ua"));
    ASSERT_TRUE(load(b, server.urlText("/hop"), QStringLiteral("User-Agent:Zelvaro-Test/1.0")));
    ASSERT_EQ(server.requestsFor("/hop").size(), 1);
    EXPECT_EQ(server.requestsFor("/hop")[0].header("user-agent"), "Zelvaro-Test/1.0");
    ASSERT_EQ(server.requestsFor("/ua").size(), 1);
    EXPECT_EQ(server.requestsFor("/ua")[0].header("user-agent"), "Zelvaro-Test/1.0") << "the redirect hop keeps it";
    // The picture request may arrive after load returns, so the test polls for it instead of
    // checking at once.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor("/pages/picture.png").isEmpty(); }));
    const QByteArray engineAgent = defaultAgentOf(server.requestsFor("/pages/picture.png")[0]);
    EXPECT_NE(engineAgent, "Zelvaro-Test/1.0") << "pictures of the page are no part of the navigation";

    // Empties the server's record, so the size checks below count only the second navigation's
    // requests.
    server.clearRequests();
    ASSERT_TRUE(load(b, server.urlText("/ua")));
    ASSERT_EQ(server.requestsFor("/ua").size(), 1);
    EXPECT_EQ(server.requestsFor("/ua")[0].header("user-agent"), engineAgent);
}

// Without a User-Agent of its own a request carries the engine's agent with the program's ASCII
// product token in place of the application's name, which is not ASCII; pictures of the page too.
TEST_F(WebTest, EngineAgentIsAsciiWithTheProductToken) {
    // The name is changed before makeBrowser. It is restored right after the load and before any
    // assertion that could end the test, so later tests see the old name even when this one fails.
    const QString oldName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zelvaro浏览器"));
    WebBrowser* b = makeBrowser();
    server.addPage("/ua", kPage);
    const bool loaded = load(b, server.urlText("/ua"));
    QCoreApplication::setApplicationName(oldName);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor("/pages/picture.png").isEmpty(); }));
    for (const QString& path : {QString("/ua"), QString("/pages/picture.png")}) {
        const QByteArray agent = defaultAgentOf(server.requestsFor(path)[0]);
        // Every byte must be printable ASCII, 0x20 through 0x7e. Any byte of UTF-8 text fails this
        // check: it is either negative where char is signed, or at least 0x80.
        for (const char ch : agent) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << agent.toStdString();
        EXPECT_TRUE(agent.contains(" Zelvaro/1.0 Version/")) << agent.toStdString();
    }
}

// Checks asciiUserAgent on its own. The token before " Version/" is replaced by the product token,
// whatever it was. Characters outside ASCII are dropped with nothing in their place, so "(X11;
// 中文)" becomes "(X11; )". CR and LF are removed, so "Agent\r\nX-Injected: 1" stays one line and
// cannot become a second header.
TEST(UserAgent, TheApplicationPartBecomesTheProductTokenAndNothingOutsideAsciiStays) {
    struct Case {
        const char* engine;
        const char* sent;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/602.1 (KHTML, like Gecko) Zelvaro浏览器 Version/10.0 Safari/602.1",
         "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/602.1 (KHTML, like Gecko) Zelvaro/1.0 Version/10.0 Safari/602.1"},
        {"Mozilla/5.0 (X11) AppleWebKit/602.1 (KHTML, like Gecko) Other/2.3 Version/10.0 Safari/602.1",
         "Mozilla/5.0 (X11) AppleWebKit/602.1 (KHTML, like Gecko) Zelvaro/1.0 Version/10.0 Safari/602.1"},
        {"Mozilla/5.0 (X11; 中文) Safari", "Mozilla/5.0 (X11; ) Safari"},
        {"Agent\r\nX-Injected: 1", "AgentX-Injected: 1"},
    };
    // Each engine string is read as UTF-8, so the non-ASCII cases reach the function as real
    // characters rather than raw bytes.
    for (const Case& c : cases) EXPECT_EQ(web::asciiUserAgent(QString::fromUtf8(c.engine)), QString::fromUtf8(c.sent));
    EXPECT_EQ(web::productToken(), "Zelvaro/1.0");
}

// A header given with Navigate belongs to that one navigation. A link followed inside the loaded
// page goes out without it.
TEST_F(WebTest, UserAgentNotCarriedIntoLinksFollowedInThePage) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/links.html"), QStringLiteral("User-Agent:Mine")));
    EXPECT_EQ(server.requestsFor("/pages/links.html")[0].header("user-agent"), "Mine");
    const int before = downloads["b"];
    // Per the assertions below, the click starts a navigation of the engine's own to target.html.
    b->document().getElementById("self").click();
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > before && !b->busy(); }));
    ASSERT_EQ(server.requestsFor("/pages/target.html").size(), 1);
    EXPECT_NE(server.requestsFor("/pages/target.html")[0].header("user-agent"), "Mine");
}

// Header text is a set of CRLF-separated lines. BeforeNavigate2 receives the text unchanged, while
// the server gets each line as a header of its own, with no CR or LF left inside any value.
TEST_F(WebTest, HeaderTextSplitIntoLinesAndPassedToBeforeNavigate) {
    WebBrowser* b = makeBrowser();
    QString seenHeaders;
    b->onBeforeNavigate2 = [&](const QString&, int, const QString&, const QByteArray&, const QString& headers,
                               bool&) {
        // Keeps the first non-empty header text, so a later event raised during the same load
        // cannot overwrite it.
        if (seenHeaders.isEmpty()) seenHeaders = headers;
    };
    const QString headers = QStringLiteral("User-Agent: Agent A\r\nX-Extra: two\r\n");
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html"), headers));
    EXPECT_EQ(seenHeaders, headers);
    const auto request = server.requestsFor("/pages/target.html").value(0);
    EXPECT_EQ(request.header("user-agent"), "Agent A");
    EXPECT_EQ(request.header("x-extra"), "two");
    for (const QByteArray& value : request.headers) {
        EXPECT_FALSE(value.contains('\r') || value.contains('\n'));
    }
}

// "User-Agent:" with nothing after the colon still puts the header on the request, and its value
// is empty rather than the engine's agent.
TEST_F(WebTest, EmptyUserAgentStillSendsTheHeader) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html"), QStringLiteral("User-Agent:")));
    const auto request = server.requestsFor("/pages/target.html").value(0);
    EXPECT_TRUE(request.hasHeader("user-agent"));
    EXPECT_EQ(request.header("user-agent"), "");
}

// The fourth argument of Navigate is the request body. With a body present, the request goes out
// as POST and carries the body byte for byte.
TEST_F(WebTest, PostDataSentWithTheNavigation) {
    WebBrowser* b = makeBrowser();
    server.addPage("/form", "<html><body>ok</body></html>");
    b->Navigate(server.urlText("/form"), 0, QString(), "a=1&b=2",
                QStringLiteral("Content-Type: application/x-www-form-urlencoded"));
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > 0; }));
    ASSERT_EQ(server.requestsFor("/form").size(), 1);
    EXPECT_EQ(server.requestsFor("/form")[0].method, "POST");
    EXPECT_EQ(server.requestsFor("/form")[0].body, "a=1&b=2");
}

// A response the server marks as a download raises FileDownload once, with activeDocument false.
// It shows Save As, prompting with the file name from the response, and writes every byte to the
// chosen path while the current page stays. The trailing "end" makes a file that was cut short
// fail the comparison.
TEST_F(WebTest, DownloadRaisesFileDownloadAndIsSaved) {
    QTemporaryDir dir;
    const QByteArray data = QByteArray(200000, 'x') + "end";
    server.addDownload("/get/report", data, QStringLiteral("报告.zip"));
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html")));
    std::vector<bool> raised;
    b->onFileDownload = [&](const QString&, bool activeDocument, bool&) { raised.push_back(activeDocument); };
    const QString path = dir.filePath(QStringLiteral("报告.zip"));
    // Queues the answer of the next Save As box. This has to happen before Navigate, because the
    // box appears while the download runs.
    services.queueSaveFile(path);
    const int before = downloads["b"];
    b->Navigate(server.urlText("/get/report"));
    // Waits until the file reaches the full length, since the write ends on its own schedule.
    // QFile::size gives 0 for a file that does not exist yet.
    ASSERT_TRUE(waitUntil([&] { return QFile(path).size() == data.size(); }));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0]);
    const auto saves = services.boxes(ShownBox::SaveFile);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].prompt, QStringLiteral("报告.zip"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), data);
    // The navigation that led to the download still ends with DownloadComplete. The browser then
    // goes idle with the page unchanged, no error page and no message.
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > before && !b->busy(); }));
    EXPECT_EQ(b->locationURL(), server.urlText("/pages/target.html")) << "the page stays";
    EXPECT_FALSE(b->document().isErrorPage());
    EXPECT_TRUE(services.messages().isEmpty());
}

// Shows two ways a download ends with no file. If the handler sets cancel, no Save As box is
// shown. If the Save As box answers with an empty path, the box is shown once and nothing is
// written.
TEST_F(WebTest, DownloadCancelledOrRefusedWritesNothing) {
    QTemporaryDir dir;
    server.addDownload("/get/a", "data", QStringLiteral("a.bin"));
    WebBrowser* b = makeBrowser();
    // Cancelled by the handler: no Save As at all.
    b->onFileDownload = [&](const QString&, bool, bool& cancel) { cancel = true; };
    b->Navigate(server.urlText("/get/a"));
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > 0; }));
    EXPECT_TRUE(services.boxes(ShownBox::SaveFile).empty());
    // Save As cancelled: nothing written.
    b->onFileDownload = nullptr;
    services.queueSaveFile(QString());
    b->Navigate(server.urlText("/get/a"));
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > 1; }));
    // Gives a late write time to happen before the folder is checked.
    settle();
    EXPECT_EQ(services.boxes(ShownBox::SaveFile).size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A refused connection still completes as a document. There is one DocumentComplete for the
// address, and the error page is marked with that address. The address remains the location and
// appears in the page text.
TEST_F(WebTest, RefusedConnectionGivesAMarkedErrorPage) {
    WebBrowser* b = makeBrowser();
    const QString address = refusedAddress();
    ASSERT_TRUE(load(b, address));
    EXPECT_EQ(entries("b DocumentComplete " + address).size(), 1);
    const web::Document doc = b->document();
    EXPECT_TRUE(doc.isErrorPage());
    EXPECT_EQ(doc.errorPageUrl(), address);
    EXPECT_EQ(doc.url(), address);
    EXPECT_EQ(b->locationURL(), address);
    EXPECT_TRUE(doc.body().innerText().contains(address));
    // The program replaces the page as it likes; the mark goes with the next document.
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html")));
    EXPECT_FALSE(b->document().isErrorPage());
    EXPECT_EQ(b->document().errorPageUrl(), QString());
}

// An HTTP 500 with a body does not produce the browser's own error page. The server's HTML is
// shown, and its UTF-8 meta charset lets the non-ASCII title read back intact.
TEST_F(WebTest, ServerErrorPageIsShownAsTheServerSentIt) {
    WebBrowser* b = makeBrowser();
    server.addError("/broken", 500,
                    "<html><head><meta charset=\"utf-8\"><title>服务器错误</title></head><body>oops</body></html>");
    ASSERT_TRUE(load(b, server.urlText("/broken")));
    EXPECT_FALSE(b->document().isErrorPage());
    EXPECT_EQ(b->document().title(), QStringLiteral("服务器错误"));
}

// Markup in the address query must appear on the error page as text. If it were inserted as HTML,
// a b element would exist in the document.
TEST_F(WebTest, ErrorPageEscapesTheAddress) {
    WebBrowser* b = makeBrowser();
    const QString address = refusedAddress() + QStringLiteral("?q=<b>bold</b>");
    ASSERT_TRUE(load(b, address));
    ASSERT_TRUE(b->document().isErrorPage());
    EXPECT_TRUE(b->document().getElementsByTagName("b").isEmpty());
}

// Save As writes the bytes the server sent, not text encoded again from the DOM. A GBK page
// therefore compares byte for byte with its file on disk. The box's prompt is the file name from
// the address.
TEST_F(WebTest, SaveAsWritesTheDocumentAsItArrived) {
    QTemporaryDir dir;
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/gbk.html")));
    const QString path = dir.filePath(QStringLiteral("saved.html"));
    services.queueSaveFile(path);
    b->ExecWB(web::kExecSaveAs, 0);
    EXPECT_EQ(services.boxes(ShownBox::SaveFile).at(0).prompt, QStringLiteral("gbk.html"));
    QFile saved(path), original(pagePath("gbk.html"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original.readAll());
}

// A path inside a folder that does not exist makes the write fail. The failure shows as exactly
// one message starting with a fixed prefix.
TEST_F(WebTest, SaveAsFailureIsReported) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html")));
    services.queueSaveFile(QStringLiteral("/nonexistent-folder-zv/x.html"));
    b->ExecWB(web::kExecSaveAs, 0);
    ASSERT_EQ(services.messages().size(), 1);
    EXPECT_TRUE(services.messages()[0].startsWith(QStringLiteral("保存失败")));
}

// The script selects the contents of the element with id intro. Copy then puts that selection on
// the services clipboard in place of "old", and Paste inserts the clipboard text into the focused
// field.
TEST_F(WebTest, CopyAndPasteGoThroughTheServices) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/form.html")));
    web::Document doc = b->document();
    doc.evaluate("var r=document.createRange();r.selectNodeContents(document.getElementById('intro'));"
                 "window.getSelection().removeAllRanges();window.getSelection().addRange(r);");
    services.setClipboard(QStringLiteral("old"));
    b->ExecWB(web::kExecCopy, 0);
    EXPECT_EQ(services.clipboard(), QStringLiteral("请填写表单"));
    EXPECT_FALSE(services.clipboard().isEmpty());

    doc.getElementById("memo").focus();
    services.setClipboard(QStringLiteral("粘贴的字"));
    b->ExecWB(web::kExecPaste, 0);
    EXPECT_EQ(doc.getElementById("memo").value(), QStringLiteral("粘贴的字"));
}

// Refresh sends a second request for the same address, so the server sees exactly two.
TEST_F(WebTest, RefreshLoadsThePageAgain) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html")));
    const int before = downloads["b"];
    b->ExecWB(web::kExecRefresh, 0);
    ASSERT_TRUE(waitUntil([&] { return downloads["b"] > before && !b->busy(); }));
    EXPECT_EQ(server.requestsFor("/pages/target.html").size(), 2);
}

// alert goes to the services as a message. After setSilent(true), neither alert nor confirm
// reaches them: the queued OK answer goes unused, confirm yields false, and the message count
// stays at one.
TEST_F(WebTest, PageDialogsUseTheServicesUnlessSilent) {
    WebBrowser* b = makeBrowser();
    ASSERT_TRUE(load(b, server.urlText("/pages/target.html")));
    b->document().evaluate("alert('提示一下')");
    ASSERT_EQ(services.messages().size(), 1);
    EXPECT_EQ(services.messages()[0], QStringLiteral("提示一下"));
    b->setSilent(true);
    EXPECT_TRUE(b->silent());
    b->document().evaluate("alert('不显示')");
    services.queueMsgBoxAnswer(ui::vbOK);
    EXPECT_EQ(b->document().evaluate("String(confirm('确定吗'))"), QStringLiteral("false"));
    EXPECT_EQ(services.messages().size(), 1);
}

// The page widget's system handle is registered with the page window class name, so a lookup by
// class finds it.
TEST_F(WebTest, PageWidgetIsInTheWindowTable) {
    WebBrowser* b = makeBrowser();
    const int handle = sys::handleOf(b->pageWidget());
    EXPECT_EQ(sys::classNameOf(handle), QString::fromLatin1(sys::kPageWindowClass));
}

// A navigation's request leaves before the caller returns to the event loop: a caller that goes on
// working after Navigate (as the start-up does) does not hold the request back. The connection is
// awaited on a plain socket, with no event loop turning.
TEST_F(WebTest, NavigationRequestLeavesBeforeTheLoopTurns) {
    // A raw POSIX socket is used because QTcpServer accepts only while the Qt event loop turns.
    // Binding to port 0 on loopback and reading getsockname gives a free port.
    WebBrowser* b = makeBrowser();
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    b->Navigate(QStringLiteral("http://127.0.0.1:%1/page.html").arg(ntohs(address.sin_port)));
    pollfd waiting{listener, POLLIN, 0};
    // poll waits up to 3000 ms with no Qt loop running. A result of 1 means a connection is
    // waiting on the listener.
    EXPECT_EQ(::poll(&waiting, 1, 3000), 1) << "no connection while the loop stood still";
    ::close(listener);
    // Nothing ever answers the connection, so Stop ends the navigation rather than leaving it open
    // past the test.
    b->Stop();
}
