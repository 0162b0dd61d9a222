// The tab menu's items on a tab's page, chosen from the menu of a right-pressed tab label: 刷新
// (reload, and the hint job), 短网址 (the short address from the URL-shortening service, against a
// loopback stub), ie打开 (another browser); and the labels' mouse move.
#include "tabs_fixture.h"

#include "support/waits.h"
#include "forms/form14.h"
#include "platform/web/webbrowser.h"
#include "support/program/jobs_fixture.h"
#include "support/http_server.h"
#include "tabs/tabs.h"

#include <QUrlQuery>
#include <QtTest/QTest>
#include <string>

using forms::Job;

// Fixture for the tab menu's page items. Each test starts with the settings "UA" = "1" and a
// "呈现伪造" value, and with "before" on the clipboard, so a test can check whether an item copied
// anything.
class TabMenu : public TabsTest {
protected:
    void SetUp() override {
        TabsTest::SetUp();
        setAppSetting("UA", "1");
        // The short address test checks that the fetch's user-agent differs from this value.
        setAppSetting("呈现伪造", "ZvTabMenu/1.0");
        services.setClipboard("before");
    }
    // Opens /pages/target.html + `query` of the loopback server in a new tab; waits for its page.
    int openTarget(const QString& query) {
        // `query` is appended to the served address as it is, so "?a=1&b=2#top" stays in the tab's
        // address.
        const QString url = server.urlText(QStringLiteral("/pages/target.html")) + query;
        const int k = forms::openInNewTab(f(), url);
        EXPECT_TRUE(waits::until(
            [&] { return f().WebBrowser1(k).locationURL() == url && !f().WebBrowser1(k).busy(); }));
        // Captions of tabs opened in front carry five leading spaces before the page title.
        EXPECT_TRUE(waitCaption(k, QStringLiteral("     目标页")));
        return k;
    }
    // Counts every request for the target page, whatever its query, so a reload shows up as one
    // more.
    int targetRequests() const { return server.requestsFor(QStringLiteral("/pages/target.html")).size(); }
};

// --- 刷新 ----------------------------------------------------------------------------------------

TEST_F(TabMenu, RefreshReloadsTheTabAndStartsTheHintJobAsTheSettingSays) {
    // Each case pairs a 连接提示 value with whether refreshing should arm HintRearm.
    struct Case {
        const char* hint;  // 连接提示
        bool job;
    };
    // "1", "" and "开" arm the job; "0" and "2" do not.
    const Case cases[] = {{"1", true}, {"0", false}, {"", true}, {"开", true}, {"2", false}};
    const int k = openTarget("?r");
    // Tab k is sent to the back, so the reload below must reach tab k's page rather than the front
    // tab's.
    openTarget("?other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        setAppSetting("连接提示", QString::fromUtf8(c.hint));
        // Each case starts from a disarmed job, so the next check reads only what this refresh
        // did.
        timer(Job::HintRearm).setEnabled(false);
        const int before = targetRequests();
        // Item 2 of the tab menu refreshes the tab.
        menuOnTab(k, 2);
        EXPECT_EQ(timer(Job::HintRearm).enabled(), c.job);
        // One more request for the page, with tab k done loading, is one reload.
        ASSERT_TRUE(waits::until([&] { return targetRequests() == before + 1 && !f().WebBrowser1(k).busy(); }));
        // The last request still carries "?r", which shows that tab k was reloaded and not the
        // "?other" tab in front.
        EXPECT_EQ(server.requests().last().path, QStringLiteral("/pages/target.html?r"));
        EXPECT_TRUE(services.messages().isEmpty());
    }
}

// The job is already counting when the refresh comes. The refresh must leave it armed without
// starting its countdown again.
TEST_F(TabMenu, RefreshStartsTheHintJobWithoutRestartingIt) {
    setAppSetting("连接提示", "1");
    const int k = openTarget("?r");
    timer(Job::HintRearm).setEnabled(true);
    // The job has counted 2000 by the time of the refresh.
    clock.advance(2000);
    const int before = targetRequests();
    menuOnTab(k, 2);
    // 1000 after the refresh the job has run and switched itself off, which the test takes as its
    // first countdown having carried on.
    clock.advance(1000);
    EXPECT_FALSE(timer(Job::HintRearm).enabled()) << "HintRearm ran on its first countdown";
    ASSERT_TRUE(waits::until([&] { return targetRequests() == before + 1 && !f().WebBrowser1(k).busy(); }));
}

// A tab whose number is in Command7's tag counts as popped out. Refreshing it shows a box and
// sends nothing.
TEST_F(TabMenu, RefreshOfThePoppedOutTabIsRefused) {
    setAppSetting("连接提示", "1");
    const int k = openTarget("?r");
    f().Command7.setTag(QString::number(k));
    timer(Job::HintRearm).setEnabled(false);  // the tab's own navigation armed the hint job
    const int before = targetRequests();
    menuOnTab(k, 2);
    ASSERT_EQ(services.boxes().size(), 1u);
    // The prompt and title are compared to the exact strings the program shows.
    EXPECT_EQ(services.boxes()[0].prompt, "窗口独立运行中，点击被中断");
    EXPECT_EQ(services.boxes()[0].title, "Flash播放器");
    EXPECT_FALSE(timer(Job::HintRearm).enabled());
    // Gives a late reload time to arrive, so an unchanged count proves that nothing was sent.
    waits::settle(300);
    EXPECT_EQ(targetRequests(), before);
}

// --- 短网址 --------------------------------------------------------------------------------------

class ShortUrlItem : public TabMenu {
protected:
    // The loopback shortener answers with an HTML-wrapped short address. The program is pointed at
    // it by host and port.
    void SetUp() override {
        TabMenu::SetUp();
        shortener.addPage(QStringLiteral("/short_url/shorten.xml"),
                          "<html><body><urls><url><url_short>http://s.test/Abc12</url_short></url></urls></body></html>");
        tabs->pageItems.shortUrlService = {QStringLiteral("127.0.0.1:%1").arg(shortener.port()),
                                           QStringLiteral("http://S.TEST/")};
    }
    // The fetch browser lives in form14, not in a tab.
    web::WebBrowser& fetch() { return forms::form14().WebBrowser1; }
    QList<TestHttpServer::Request> asked() const { return shortener.requestsFor(QStringLiteral("/short_url/shorten.xml")); }
    // The address the request asked to shorten.
    static QString longAddressOf(const TestHttpServer::Request& r) {
        // The query is read encoded and only the url_long value is decoded, so "&" or "#" inside
        // the long address cannot split it into other items.
        return QUrlQuery(QUrl(r.path).query(QUrl::FullyEncoded)).queryItemValue(QStringLiteral("url_long"), QUrl::FullyDecoded);
    }
    // Waits until the fetch browser holds the reply to the request for `address`.
    bool replied(const QString& address) {
        return waits::until(
            [&] {
                // The body is read only after the fetch has finished and the latest request is for
                // `address`, so an earlier reply cannot satisfy the wait.
                if (fetch().busy() || asked().isEmpty() || longAddressOf(asked().last()) != address) return false;
                // Reading the document while it is being replaced may throw. That counts as no
                // reply yet.
                try {
                    return fetch().document().body().innerText().contains(QStringLiteral("s.test"));
                } catch (...) {
                    return false;
                }
            });
    }

    TestHttpServer shortener;
};

// One run of the short address item: what the person types into the offered box, and what the
// clipboard should then hold.
struct ShortCase {
    const char* name;
    const char* typed;
    const char* clipboard;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

// Runs the same flow once for each ShortCase listed below.
class ShortUrlAnswers : public ShortUrlItem, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortUrlAnswers, TheTabsWholeAddressIsAskedAndTheAnswerCopied) {
    const ShortCase& c = GetParam();
    const int k = openTarget("?a=1&b=2#top");
    const QString address = f().WebBrowser1(k).document().url();
    // The address must keep its query and fragment. The request is then checked to carry this
    // whole string.
    ASSERT_TRUE(address.endsWith(QStringLiteral("?a=1&b=2#top"))) << address.toStdString();

    services.queueInput(QString::fromUtf8(c.typed));
    // Item 4 of the tab menu asks for the short address and arms ShortUrlAnswer to offer the reply
    // later.
    menuOnTab(k, 4);
    EXPECT_TRUE(timer(Job::ShortUrlAnswer).enabled());
    ASSERT_TRUE(replied(address));
    ASSERT_EQ(asked().size(), 1);
    const TestHttpServer::Request request = asked()[0];
    EXPECT_TRUE(request.path.startsWith(QStringLiteral("/short_url/shorten.xml?source=6204817735&url_long=http%3A%2F%2F")))
        << request.path.toStdString();
    EXPECT_EQ(longAddressOf(request), address);
    EXPECT_NE(request.header("user-agent"), "ZvTabMenu/1.0") << "the fetch goes without the override";
    // Nothing is shown while the reply is awaited. The box comes only when the job runs.
    EXPECT_TRUE(services.boxes().empty());

    // 1000 on the test clock lets ShortUrlAnswer run once.
    clock.advance(1000);
    const auto inputs = services.boxes(ShownBox::Input);
    ASSERT_EQ(inputs.size(), 1u);
    // The box's prompt is the long address, and its default text is the short one.
    EXPECT_EQ(inputs[0].prompt, address);
    EXPECT_EQ(inputs[0].title, "短网址");
    EXPECT_EQ(inputs[0].defaultText, "http://s.test/Abc12");
    // An empty answer counts as cancelled and leaves "before" on the clipboard. Any other answer
    // is copied as typed.
    EXPECT_EQ(services.clipboard(), QString::fromUtf8(c.clipboard));
    // The job switches itself off after one run.
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// The Cancelled case types "", which leaves the clipboard untouched.
INSTANTIATE_TEST_SUITE_P(Tabs, ShortUrlAnswers,
                         ::testing::Values(ShortCase{"Accepted", "http://s.test/Abc12", "http://s.test/Abc12"},
                                           ShortCase{"Edited", "http://s.test/mine", "http://s.test/mine"},
                                           ShortCase{"Cancelled", "", "before"}),
                         [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

// A second ask arrives 500 after the first, before the job has run. Only the second, kept request
// is answered, once.
TEST_F(ShortUrlItem, SecondRequestBeforeTheReplyIsTheOneAnswered) {
    const int first = openTarget("?first");
    const int second = openTarget("?second");
    const QString secondAddress = f().WebBrowser1(second).document().url();
    services.queueInput(QStringLiteral("http://s.test/Abc12"));
    menuOnTab(first, 4);
    clock.advance(500);
    menuOnTab(second, 4);
    ASSERT_TRUE(replied(secondAddress));
    // The clock is now 1000 past the first ask and 500 past the second.
    clock.advance(500);
    const auto inputs = services.boxes(ShownBox::Input);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].prompt, secondAddress);
    // 2000 more shows that no second box comes for the first request.
    clock.advance(2000);
    EXPECT_EQ(services.boxes().size(), 1u) << "one answer for the two requests";
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// A tab with no page asks nothing and offers nothing, but the job is still armed and switches
// itself off.
TEST_F(ShortUrlItem, TabWithoutAPageSendsNothing) {
    f().Command24.press();
    // Label9's caption holds the front slot's number. Command24 has just opened slot 2.
    const int k = f().Label9.caption().toInt();
    ASSERT_EQ(k, 2);
    menuOnTab(k, 4);
    EXPECT_TRUE(timer(Job::ShortUrlAnswer).enabled());
    clock.advance(1000);
    // Gives a stray request time to reach the shortener before it is checked as empty.
    waits::settle(100);
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(services.boxes().empty());
    EXPECT_EQ(services.clipboard(), "before");
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// The fetch browser is silent and hidden. If made noisy, it turns silent again once a document has
// loaded.
TEST_F(ShortUrlItem, FetchBrowserStaysSilent) {
    EXPECT_TRUE(fetch().silent()) << "silent from the window's load";
    fetch().setSilent(false);
    const int k = openTarget("?s");
    menuOnTab(k, 4);
    ASSERT_TRUE(replied(f().WebBrowser1(k).document().url()));
    ASSERT_TRUE(waits::until([&] { return fetch().silent(); })) << "silent again after its document";
    EXPECT_FALSE(forms::form14().visible());
}

// form14 made before start() is the same window afterwards, and start() makes its browser silent
// too.
TEST_F(ProgramFixture, FetchBrowserIsSilentAlsoWhenItsWindowWasMadeBeforeTheProgramStarted) {
    // make() builds the program without starting it, so form14 here is created early.
    make();
    Form14& early = forms::form14();
    EXPECT_FALSE(early.WebBrowser1.silent());
    ASSERT_TRUE(program().start(false));
    // start() must reuse the early window, not create another.
    EXPECT_EQ(&forms::form14(), &early);
    EXPECT_TRUE(early.WebBrowser1.silent());
}

// --- ie打开 --------------------------------------------------------------------------------------

TEST_F(TabMenu, OpenElsewhereGivesTheTabsAddressToTheOtherBrowser) {
    // The desktop's default http handler becomes "otherweb", with the address as its %u argument.
    setDesktopDefault("x-scheme-handler/http", "otherweb", "otherweb %u");

    // The space in the query checks that the address is handed over as a single argument.
    const int k = openTarget("?x=1&y=a b");
    // Tab k goes to the back, so the item must use the pressed tab's address and not the front
    // one's.
    openTarget("?front");
    menuOnTab(k, 5);
    // Item 5 of the tab menu starts exactly one program.
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, "otherweb");
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{f().WebBrowser1(k).document().url()});
    EXPECT_TRUE(services.boxes().empty());
}

TEST_F(TabMenu, OpenElsewhereSaysSoWhenNothingStarts) {
    // The launcher refuses every start, so the item has to report the failure itself.
    launcher.refuseStarts = true;
    const int k = openTarget("?x");
    menuOnTab(k, 5);
    EXPECT_TRUE(launcher.starts.isEmpty());
    ASSERT_EQ(services.boxes().size(), 1u);
    EXPECT_FALSE(services.boxes()[0].prompt.isEmpty());
    // An OK-only box with the exclamation style tells the person nothing started.
    EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbExclamation);
}

// --- the labels' mouse move ----------------------------------------------------------------------

TEST_F(TabMenu, MovingOntoATabLabelGivesTheDefaultPointer) {
    const int k = openTarget("?m");
    f().setMousePointer(7);  // a resize pointer from the window's edge
    // A plain move at the label's centre, with no button held.
    QMouseEvent move(QEvent::MouseMove, centre(f().lv(k)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f().lv(k).widget(), &move);
    EXPECT_EQ(f().mousePointer(), 0);
}

// The job ShortUrlAnswer of the tab menu's page items: the short address of the kept request's reply
// is offered in an input box and copied as edited; an earlier reply, no reply, a reply without a
// short address and no request at all offer nothing.
namespace {

// Fixture for the ShortUrlAnswer job alone. A request is set straight on the page items and the
// fetch browser is loaded by hand, so the job's reading of the reply is tested without the menu.
class ShortUrl : public JobsFixture {
protected:
    void SetUp() override {
        JobsFixture::SetUp();
        items = &program().find<Tabs>()->pageItems;
        server.addPage("/short_url/shorten.xml",
                       "<html><body><urls><url><url_short>http://t.cn/RzAbc12</url_short></url></urls></body></html>");
        // A reply that holds an error and no url_short element.
        server.addPage("/error/shorten.xml", "<html><body><error>invalid source</error></body></html>");
        // "before" marks a clipboard that no answer has touched.
        services.setClipboard("before");
    }
    // The long address is appended without encoding. The tests here use addresses with nothing
    // that would need it.
    QString requestFor(const QString& address, const QString& path = "/short_url/shorten.xml") {
        return server.urlText(path) + "?source=6204817735&url_long=" + address;
    }
    // The never-shown short-URL fetch browser.
    web::WebBrowser& fetch() { return forms::form14().WebBrowser1; }
    void fetchNow(const QString& request) {
        fetch().Navigate(request);
        // The fetch counts as done once it is idle and its document's address carries url_long,
        // which sets it apart from a blank page.
        ASSERT_TRUE(waitFor([&] {
            try {
                return !fetch().busy() && fetch().document().url().contains("url_long");
            } catch (...) {
                return false;
            }
        }));
    }
    void answer(const QString& request, const QString& address) {
        items->setShortUrlRequest({3, address, request, "http://T.CN/"});
        forms::start(f1(), Job::ShortUrlAnswer);
        clock.advance(1000);
    }
    // The service replies `body` at `path`: the job offers `shortAddress` in its input box and copies
    // it, or ("") shows nothing and leaves the clipboard alone.
    void expectOffered(const QString& path, const QByteArray& contentType, const QByteArray& body,
                       const QString& shortAddress) {
        // Records and clipboard are reset for each call, because the XML and length tests call
        // this in a loop.
        services.clearRecords();
        services.setClipboard("before");
        server.addPage(path, body, contentType);
        const QString request = requestFor("http://tab.example/", path);
        fetchNow(request);
        // The answer typed is the offered address itself, so the clipboard ends up holding
        // shortAddress.
        services.queueInput(shortAddress);
        answer(request, "http://tab.example/");
        const auto inputs = services.boxes(ShownBox::Input);
        if (!shortAddress.isEmpty()) {
            ASSERT_EQ(inputs.size(), 1u);
            EXPECT_EQ(inputs[0].defaultText, shortAddress);
            EXPECT_EQ(services.clipboard(), shortAddress);
        } else {
            EXPECT_TRUE(services.boxes().empty());
            EXPECT_EQ(services.clipboard(), "before");
        }
        // Every outcome leaves the job off.
        EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
    }
    TabPageItems* items = nullptr;
    TestHttpServer server;
};

struct AnswerCase {
    const char* name;
    const char* typed;
    const char* clipboard;
};

// Runs OffersTheShortAddressOfThisRequest once for each AnswerCase listed below.
class ShortUrlAnswer : public ShortUrl, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ShortUrlAnswer, OffersTheShortAddressOfThisRequest) {
    const AnswerCase& c = GetParam();
    const QString request = requestFor("http://tab.example/a?b=1");
    fetchNow(request);
    services.queueInput(QString::fromUtf8(c.typed));
    answer(request, "http://tab.example/a?b=1");

    const auto inputs = services.boxes(ShownBox::Input);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].prompt, "http://tab.example/a?b=1");
    EXPECT_EQ(inputs[0].title, "短网址");
    EXPECT_EQ(inputs[0].defaultText, "http://t.cn/RzAbc12");
    // The box is placed at 1920 × 15 / 2.6 ≈ 11076.9 across and 1080 × 15 / 2 = 8100 down.
    EXPECT_DOUBLE_EQ(inputs[0].x, 1920 * 15 / 2.6);
    EXPECT_DOUBLE_EQ(inputs[0].y, 1080 * 15 / 2.0);
    EXPECT_EQ(services.clipboard(), QString::fromUtf8(c.clipboard));
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// The Cancelled case types "", which leaves the clipboard untouched.
INSTANTIATE_TEST_SUITE_P(TabPageItems, ShortUrlAnswer,
                         ::testing::Values(AnswerCase{"Accepted", "http://t.cn/RzAbc12", "http://t.cn/RzAbc12"},
                                           AnswerCase{"Edited", "http://t.cn/mine", "http://t.cn/mine"},
                                           AnswerCase{"Cancelled", "", "before"}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(ShortUrl, EarlierReplyIsNotOffered) {
    // The fetch browser holds the reply for old.example.
    fetchNow(requestFor("http://old.example/"));
    // The new request has not been answered yet: the fetch browser still holds the old reply.
    answer(requestFor("http://new.example/"), "http://new.example/");
    EXPECT_TRUE(services.boxes(ShownBox::Input).empty());
    // A stale reply is treated like no reply: one kShortUrlNoReply message, no input box,
    // clipboard untouched.
    EXPECT_EQ(services.messages(), QStringList{TabPageItems::kShortUrlNoReply});
    EXPECT_EQ(services.clipboard(), "before");
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// The fetch never loaded anything, and the job gives the same no-reply message.
TEST_F(ShortUrl, NoReplyAtAll) {
    answer(requestFor("http://new.example/"), "http://new.example/");
    EXPECT_TRUE(services.boxes(ShownBox::Input).empty());
    EXPECT_EQ(services.messages(), QStringList{TabPageItems::kShortUrlNoReply});
}

// An error reply shows no box and no message at all, unlike a missing reply, which gives
// kShortUrlNoReply.
TEST_F(ShortUrl, ReplyWithoutAShortAddressShowsNothing) {
    const QString request = requestFor("http://tab.example/", "/error/shorten.xml");
    fetchNow(request);
    answer(request, "http://tab.example/");
    EXPECT_TRUE(services.boxes().empty());
    EXPECT_EQ(services.clipboard(), "before");
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

// The service answers in XML, as it does, or in HTML: the short address is found in the reply as it
// arrived; an error reply offers nothing and leaves the clipboard alone.
TEST_F(ShortUrl, XmlAndHtmlRepliesAreReadAsReceived) {
    struct Case {
        const char* name;
        const char* path;
        const char* contentType;
        const char* body;
        const char* shortAddress;  // "" for none
    };
    // The two XML cases differ in content type, and the HTML case wraps the same elements in a
    // page. The last case is an error reply and offers nothing.
    const Case cases[] = {
        {"XML", "/xml/shorten.xml", "application/xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urls><url><url_short>http://t.cn/RzXml01</url_short>"
         "<url_long>http://tab.example/</url_long><type>0</type></url></urls>",
         "http://t.cn/RzXml01"},
        {"XML as text", "/text-xml/shorten.xml", "text/xml",
         "<?xml version=\"1.0\"?><urls><url><url_short>http://t.cn/RzXml02</url_short></url></urls>",
         "http://t.cn/RzXml02"},
        {"HTML", "/html/shorten.xml", "text/html",
         "<html><body><urls><url><url_short>http://t.cn/RzHtml3</url_short></url></urls></body></html>",
         "http://t.cn/RzHtml3"},
        {"XML error", "/xml-error/shorten.xml", "application/xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<error><request>/short_url/shorten.xml</request>"
         "<error_code>400</error_code><error>40022:source paramter(appkey) is missing</error></error>",
         ""},
    };
    // SCOPED_TRACE names the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOffered(QString::fromUtf8(c.path), c.contentType, c.body, QString::fromUtf8(c.shortAddress));
    }
}

// The short address ends at the first "<" within 66 characters of its start: one of 65 characters is
// offered whole; one that runs past the 66th character, or a reply that never closes it, offers nothing.
TEST_F(ShortUrl, AShortAddressMustEndWithin66CharactersOfItsStart) {
    const QString start = QStringLiteral("http://t.cn/");
    struct Case {
        const char* name;
        QString shortAddress;  // in the reply
        const char* after;     // what follows it in the reply
        const char* contentType;
        bool offered;
    };
    // With 65 characters the closing "<" is the 66th character, within the limit. With 66 it is
    // the 67th, so nothing is offered. The two never-closed cases have no "<" after the address at
    // all, even the short "Rz1" followed by " ok".
    const Case cases[] = {
        {"65 characters", start + QString(53, QLatin1Char('a')), "</url_short></url></urls>", "application/xml", true},
        {"66 characters", start + QString(54, QLatin1Char('b')), "</url_short></url></urls>", "application/xml", false},
        {"100 characters", start + QString(88, QLatin1Char('c')), "</url_short></url></urls>", "application/xml", false},
        {"65 characters, never closed", start + QString(53, QLatin1Char('d')), "", "text/plain", false},
        {"a short one, never closed", start + QStringLiteral("Rz1"), " ok", "text/plain", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // text/plain replies use a "url_short: " opening, so the address is found by its start and
        // not by an XML tag.
        const QByteArray opening = QByteArray(c.contentType) == "text/plain" ? "url_short: " : "<urls><url><url_short>";
        // Each case is served at its own /lenN path, so the fetch loads a fresh document for every
        // case and not an earlier reply.
        expectOffered(QStringLiteral("/len%1/shorten.xml").arg(++n), c.contentType,
                      opening + c.shortAddress.toUtf8() + c.after, c.offered ? c.shortAddress : QString());
    }
}

// With no request ever kept, the job shows nothing and switches itself off.
TEST_F(ShortUrl, NothingAskedNothingShown) {
    forms::start(f1(), Job::ShortUrlAnswer);
    clock.advance(1000);
    EXPECT_TRUE(services.boxes().empty());
    EXPECT_FALSE(timer(Job::ShortUrlAnswer).enabled());
}

}  // namespace
