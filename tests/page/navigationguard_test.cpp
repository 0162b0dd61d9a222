// The guard before every navigation of a tab slot's browser: the popped-out slot, the frame-blocking
// counter (98 / 99 characters), the iframe-hiding job, the go command's grace, the hint re-arm, and
// WebBrowser22 that loads nothing.
#include "page_fixture.h"
#include "support/program/jobs_fixture.h"

#include "forms/form4.h"
#include "forms/frameblockinggrace.h"
#include "records/favoriterecord.h"
#include "platform/sys/textfile.h"

namespace {

using forms::Job;

// Leaves the body and html open so that each test appends its own closing tags, with or without a
// script before them.
const QByteArray kThreeFrames = "<html><head><meta charset=\"utf-8\"><title>three frames</title></head><body>"
                                "<iframe id=\"f1\" src=\"/pages/frame_child.html\"></iframe>"
                                "<iframe id=\"f2\" src=\"/pages/frame_child.html\"></iframe>"
                                "<iframe id=\"f3\" src=\"/pages/frame_child.html\"></iframe>";

// SetUp starts the program and adds the target page that every navigation below requests, so a
// count of its requests shows whether the guard let a navigation through.
class NavigationGuardTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // A failed start aborts the test here, before any page is added.
        ASSERT_TRUE(startProgram());
        server.addPage("/pages/target.html", titled("target", "<p id=\"arrived\">arrived</p>"));
    }
    // An address of the loopback server exactly `length` characters long.
    QString addressOfLength(int length) {
        // The padding goes after the query mark, so the server still serves the target page. For
        // example, a 40-character base padded to 98 gets 58 x characters.
        QString a = server.urlText("/pages/target.html?");
        EXPECT_LE(a.size(), length);
        return a + QString(length - a.size(), QLatin1Char('x'));
    }
    // Counts only the requests since the last clearRequests.
    int requestsOf(const QString& path) { return server.requestsFor(path).size(); }
    // Disabling the three jobs makes due() report -1 unless this navigation's guard restarts one,
    // so a countdown left over from an earlier case is not mistaken for a new one.
    void stopJobs() {
        for (Job job : {Job::HintRearm, Job::HintHide, Job::IframeHiding}) timer(job).setEnabled(false);
    }
};

// --- the counter ---------------------------------------------------------------------------------

struct CounterCase {
    const char* name;
    const char* blocking;  // 框架不加载
    const char* counter;   // before
    int length;            // of the address
    const char* after;     // the counter after
    // Whether the guard refuses the navigation, so that no request reaches the server.
    bool cancelled;
};

// The table shows the counter's rule when blocking is on (setting "0" or empty). At "0", an
// address of up to 98 characters passes and sets the counter to "2", while a longer one sets it to
// "1". At "1", any address passes and sets "2". At "2", every navigation is cancelled. With
// blocking off ("1"), the counter is left as it was.
TEST_F(NavigationGuardTest, CounterLetsTheFirstNavigationThrough) {
    const CounterCase cases[] = {
        {"short first address", "0", "0", 98, "2", false},
        {"long first address leaves room for one more", "0", "0", 99, "1", false},
        {"one more after a long one", "0", "1", 98, "2", false},
        {"one more, long again", "0", "1", 150, "2", false},
        {"then cancelled", "0", "2", 98, "2", true},
        {"cancelled whatever its length", "0", "2", 99, "2", true},
        {"blocking off: neither read nor written", "1", "2", 98, "2", false},
        {"blocking off, counter kept at 0", "1", "0", 98, "0", false},
        {"no number counts as on", "", "0", 98, "2", false},
    };
    // The hint setting is on, so a navigation let through re-arms both hint jobs, as the checks of
    // HintRearm and HintHide expect.
    setSetting("连接提示", "1");
    // One tab serves every case; each case first waits for the previous case's page to finish.
    const int k = openTab();
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(waitFor([&] { return idle(k); }));
        stopJobs();
        // Clears the request log so that the request counts below reflect only this case's
        // navigation.
        server.clearRequests();
        setSetting("框架不加载", QString::fromUtf8(c.blocking));
        // The counter lives as text in Command8's tag.
        f1().Command8.setTag(QString::fromUtf8(c.counter));

        const QString address = addressOfLength(c.length);
        // Stops the case at once if the padding did not give the intended length, since the 98 /
        // 99 boundary depends on it.
        ASSERT_EQ(address.size(), c.length);
        f1().WebBrowser1(k).Navigate(address);
        // The guard ran before Navigate returned.
        EXPECT_EQ(f1().Command8.tag(), QString::fromUtf8(c.after));
        // A cancel restarts the iframe-hiding job; a navigation let through re-arms the hint jobs.
        EXPECT_EQ(due(Job::IframeHiding), c.cancelled ? 100 : -1);
        // A navigation let through starts the re-arm job 3000 ms out and the hide job 10000 ms
        // out; a cancelled one starts neither.
        EXPECT_EQ(due(Job::HintRearm), c.cancelled ? -1 : 3000);
        EXPECT_EQ(due(Job::HintHide), c.cancelled ? -1 : 10000);
        if (!c.cancelled) {
            // Re-arming also resets the hide job's tag to "0".
            EXPECT_EQ(timer(Job::HintHide).tag(), "0");
        }
        if (c.cancelled) {
            // Absence cannot be waited for, so the event loop runs for a while before the server
            // is checked for a request.
            settle(300);
            EXPECT_EQ(requestsOf("/pages/target.html"), 0);
        } else {
            EXPECT_TRUE(waitFor([&] { return requestsOf("/pages/target.html") == 1; }));
        }
    }
}

struct HintCase {
    const char* name;
    const char* hint;  // 连接提示
    bool rearmed;
};

// Only "1" or an empty value re-arms the hint jobs; any other number, "2" included, leaves them
// stopped.
TEST_F(NavigationGuardTest, HintReArmFollowsTheSetting) {
    const HintCase cases[] = {
        {"on", "1", true},
        {"off", "0", false},
        {"another number", "2", false},
        {"no number counts as on", "", true},
    };
    const int k = openTab();
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(waitFor([&] { return idle(k); }));
        stopJobs();
        // The tag is preset to "1" so that a re-arm shows as a reset to "0", and a skipped re-arm
        // leaves it unchanged.
        timer(Job::HintHide).setTag("1");
        setSetting("连接提示", QString::fromUtf8(c.hint));
        // Frame blocking is still off from the fixture, so every case's navigation passes and only
        // the hint setting varies.
        f1().WebBrowser1(k).Navigate(addressOfLength(60));
        EXPECT_EQ(due(Job::HintRearm), c.rearmed ? 3000 : -1);
        EXPECT_EQ(due(Job::HintHide), c.rearmed ? 10000 : -1);
        EXPECT_EQ(timer(Job::HintHide).tag(), c.rearmed ? "0" : "1");
    }
}

// --- a page of three iframes and a script redirect -----------------------------------------------

TEST_F(NavigationGuardTest, FramesAndRedirectAfterTheFirstNavigationAreCancelled) {
    // The script sets the title just before it assigns the new location. A title of "leaving"
    // therefore proves the redirect was attempted.
    const QString address = servePage(
        "/blocked.html", kThreeFrames + "<script>setTimeout(function(){document.title='leaving';"
                                        "location.href='/pages/target.html';},50);</script></body></html>");
    setSetting("框架不加载", "0");
    const int k = openTab();
    // With the counter at "0", the short top-level address passes and sets the counter to "2". The
    // three frames and the later redirect are then each cancelled.
    f1().Command8.setTag("0");  // as a click in a page leaves it
    f1().WebBrowser1(k).Navigate(address);
    ASSERT_TRUE(waitLoaded(k, "/blocked.html"));
    ASSERT_TRUE(waitFor([&] { return doc(k).title() == "leaving"; }));
    // Gives any request that slipped through time to reach the server before the counts are read.
    settle(300);

    EXPECT_EQ(requestsOf("/blocked.html"), 1);
    EXPECT_EQ(requestsOf("/pages/frame_child.html"), 0);
    EXPECT_EQ(requestsOf("/pages/target.html"), 0);
    EXPECT_TRUE(doc(k).url().endsWith("/blocked.html"));
    EXPECT_EQ(f1().Command8.tag(), "2");

    // The iframe-hiding job runs 100 ms after the last cancel and hides the front page's iframes.
    ASSERT_EQ(due(Job::IframeHiding), 100);
    // The test clock is moved by hand: at 99 ms the job has not run, and at 100 ms it has.
    clock.advance(99);
    EXPECT_EQ(doc(k).getElementById("f1").styleProperty("visibility"), "");
    clock.advance(1);
    for (const char* id : {"f1", "f2", "f3"}) EXPECT_EQ(doc(k).getElementById(id).styleProperty("visibility"), "hidden") << id;
    // The job runs once and then stops itself.
    EXPECT_EQ(due(Job::IframeHiding), -1);
}

// A counter of "2" cancels navigations in a back slot and in the home slot alike. Neither cancel
// brings its slot to the front.
TEST_F(NavigationGuardTest, CancelInAnotherSlotCountsToo) {
    setSetting("框架不加载", "0");
    const int back = openTab();
    const int front = openTab();
    f1().Command8.setTag("2");
    f1().WebBrowser1(back).Navigate(addressOfLength(60));
    // Not busy right after Navigate means the browser never started loading.
    EXPECT_FALSE(f1().WebBrowser1(back).busy());
    EXPECT_EQ(due(Job::IframeHiding), 100);
    f1().WebBrowser1(1).Navigate(addressOfLength(61));
    EXPECT_FALSE(f1().WebBrowser1(1).busy());
    settle(200);
    EXPECT_EQ(requestsOf("/pages/target.html"), 0);
    // Label9's caption names the front slot, which is still the one opened last.
    EXPECT_EQ(f1().Label9.caption(), QString::number(front));
}

// --- the grace of the go command -----------------------------------------------------------------

TEST_F(NavigationGuardTest, TypedAddressAndItsFramesPassDuringTheGrace) {
    const QString address = servePage("/typed.html", kThreeFrames + "</body></html>");
    setSetting("框架不加载", "0");
    // Left alone, this counter would cancel the go command's own navigation.
    f1().Command8.setTag("2");  // would cancel the next navigation
    f1().Text7.setText(address);
    // The go command turns blocking off, so the typed address and all three of its frames load
    // while the counter stays at "2".
    f1().Command1.press();
    EXPECT_EQ(setting("框架不加载"), "1");
    ASSERT_TRUE(waitFor([&] { return requestsOf("/pages/frame_child.html") == 3; }));
    // The go command may open its own slot; Label9 names the slot that is now in front.
    const int k = rt::toInt32(f1().Label9.caption());
    ASSERT_TRUE(waitLoaded(k, "/typed.html"));
    EXPECT_EQ(f1().Command8.tag(), "2");

    // After 3000 ms the grace ends and blocking is back on. The next navigation meets the counter
    // at "2" and is cancelled.
    clock.advance(3000);
    EXPECT_EQ(setting("框架不加载"), "0");
    f1().WebBrowser1(k).Navigate(addressOfLength(60));
    EXPECT_FALSE(f1().WebBrowser1(k).busy());
    EXPECT_EQ(due(Job::IframeHiding), 100);
}

// Every navigation the user starts from the main window passes frame blocking like a typed address,
// also when a page has left the counter at "2": a typed search (a second one too, after the grace of
// the first has ended) and a pick from the address box's recent addresses.
TEST_F(NavigationGuardTest, SearchesAndRecentAddressesPassLikeATypedAddress) {
    servePage("/search", titled("search", "<p>search</p>"));
    const QString recent = servePage("/recent.html", titled("recent", "<p>recent</p>"));
    // The stored template for search engine 1 has a placeholder for the search text; the setting
    // on the next line selects this engine.
    storeText(forms::Txt::Sousuo, "搜索连接1", server.urlText("/search") + "?q=%s%");
    setSetting("搜索引擎", "1");
    const QDateTime when(QDate(2026, 12, 1), QTime(21, 5, 33));
    // Writes a single recent-address record, which is the item the popup pick below chooses.
    sys::writeLines(sys::appPath() + "\\txt\\网址.html",
                    {FavoriteRecord::make(when, recent, "0.1", FavoriteRecord::typedText(recent)).toLine()});
    setSetting("框架不加载", "0");

    struct Step {
        const char* name;
        std::function<void()> start;
        QString path;
    };
    const Step steps[] = {
        {"typed search", [&] { f1().Label13.setTag("first"); f1().Label13_Click(); }, "/search"},
        {"second typed search", [&] { f1().Label13.setTag("second"); f1().Label13_Click(); }, "/search"},
        {"recent address",
         [&] {
             // A press with button 2 on the address box opens its popup of recent addresses, and
             // the queued choice picks item 1.
             services.queuePopupChoice("top20", 1);
             f1().Text7.onMouseDown(2, 0, 0, 0);
         },
         "/recent.html"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // A page's frames and scripts have used the navigation the last click allowed.
        f1().Command8.setTag("2");
        clock.advance(3000);  // any grace before has ended
        // Confirms that the previous step's grace has ended, so this step's own pass is what lets
        // it through.
        ASSERT_EQ(setting("框架不加载"), "0");
        server.clearRequests();
        s.start();
        const int k = rt::toInt32(f1().Label9.caption());
        EXPECT_TRUE(waitFor([&] { return !server.requestsFor(s.path).isEmpty(); }));
        EXPECT_TRUE(waitLoaded(k, s.path));
    }
}

// --- an untitled page resets the counter ---------------------------------------------------------

TEST_F(NavigationGuardTest, PictureWithoutTitleResetsTheCounter) {
    setSetting("框架不加载", "0");
    const int k = openTab();
    f1().Command8.setTag("0");
    // The counter starts at "0", so the picture's navigation is the one the guard allows.
    ASSERT_TRUE(load(k, server.urlText("/pages/picture.png")));
    // The picture was the navigation let through; having no title, it resets the counter.
    EXPECT_EQ(f1().Command8.tag(), "0");
    // The counter is back at "0", so this navigation also passes.
    f1().WebBrowser1(k).Navigate(addressOfLength(60));
    EXPECT_TRUE(waitFor([&] { return requestsOf("/pages/target.html") == 1; }));
}

// --- the popped-out slot -------------------------------------------------------------------------

struct PoppedOutCase {
    const char* name;
    const char* blocking;
    const char* counter;
    const char* after;
};

// Command7's tag holds the popped-out slot. A navigation there is refused with a message box. With
// blocking on, the refusal still moves a counter of "0" to "2".
TEST_F(NavigationGuardTest, PoppedOutSlotIsRefusedAndStillCounts) {
    const PoppedOutCase cases[] = {
        {"blocking off", "1", "0", "0"},
        {"blocking on: the refusal counts", "0", "0", "2"},
        {"blocking on, cancelled twice", "0", "2", "2"},
    };
    const int k = openTab();
    for (const PoppedOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        services.clearRecords();
        stopJobs();
        setSetting("框架不加载", QString::fromUtf8(c.blocking));
        // Marks slot k as the popped-out slot.
        f1().Command7.setTag(QString::number(k));
        f1().Command8.setTag(QString::fromUtf8(c.counter));
        f1().WebBrowser1(k).Navigate(addressOfLength(60));
        EXPECT_FALSE(f1().WebBrowser1(k).busy());
        // Exactly one message is shown per refused navigation.
        ASSERT_EQ(services.messages(), QStringList{"窗口独立运行中，点击被中断"});
        EXPECT_EQ(services.boxes().front().title, "Flash播放器");
        EXPECT_EQ(f1().Command8.tag(), QString::fromUtf8(c.after));
    }
    // Another slot navigates as usual.
    services.clearRecords();
    // Blocking is turned off so that the counter, left at "2" by the cases above, cannot cancel
    // slot 1's load.
    setSetting("框架不加载", "1");
    ASSERT_TRUE(load(1, addressOfLength(60), "/pages/target.html"));
    EXPECT_TRUE(services.messages().isEmpty());
    settle(200);
    EXPECT_EQ(requestsOf("/pages/target.html"), 1);
}

// --- WebBrowser22 --------------------------------------------------------------------------------

TEST_F(NavigationGuardTest, SecondBrowserLoadsNothing) {
    // Even with the UA setting on and a User-Agent header passed, WebBrowser22 requests nothing
    // and its document stays null.
    setSetting("UA", "1");
    f1().WebBrowser22.Navigate(addressOfLength(60), 0, QString(), QByteArray(), "User-Agent:Zv/1");
    EXPECT_FALSE(f1().WebBrowser22.busy());
    settle(300);
    EXPECT_EQ(requestsOf("/pages/target.html"), 0);
    EXPECT_TRUE(f1().WebBrowser22.document().isNull());
}

}  // namespace

// --- the job IframeHiding on a page of its own ------------------------------------------------------

namespace {

class IframeHidingJob : public JobsFixture {};

TEST_F(IframeHidingJob, IframesOfTheFrontPageAreHidden) {
    const int k = openPage("<iframe id=\"f1\" src=\"about:blank\"></iframe><iframe id=\"f2\" src=\"about:blank\"></iframe>"
                           "<iframe id=\"f3\" src=\"about:blank\"></iframe>");
    // Starts the job directly, without a navigation, to test its effect alone.
    forms::restart(f1(), Job::IframeHiding);
    clock.advance(100);
    for (const char* id : {"f1", "f2", "f3"}) EXPECT_EQ(visibility(k, id), "hidden") << id;
    EXPECT_FALSE(timer(Job::IframeHiding).enabled());
}

TEST_F(IframeHidingJob, PageWithoutFramesIsLeftAlone) {
    const int k = openPage("<p id=\"p\">text</p>");
    forms::restart(f1(), Job::IframeHiding);
    clock.advance(100);
    // With no iframes on the page, the job changes nothing and still stops after one run.
    EXPECT_EQ(visibility(k, "p"), "");
    EXPECT_FALSE(timer(Job::IframeHiding).enabled());
}

}  // namespace
