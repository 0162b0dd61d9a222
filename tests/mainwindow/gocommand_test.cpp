// The go command: refusal of short text, archives to the home slot, the favorites record, the
// frame-blocking grace, the choice of browser and the User-Agent header.
#include "support/program/program_fixture.h"
#include "support/waits.h"
#include "forms/frameblockinggrace.h"

#include "forms/settings.h"
#include "forms/windowowner.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "mainwindow/gocommand.h"
#include "platform/rt/gbk.h"
#include "platform/rt/random.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/web/document.h"
#include "records/favoriterecord.h"
#include "records/form13.h"
#include "support/http_server.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

using forms::Job;

// The key whose value the go command raises to "1" for a grace period. The grace tests set it to
// other values and check what is written back.
const QString kFrame = QStringLiteral("框架不加载");

class GoCommandTest : public ProgramFixture {
protected:
    // Each test starts the program with this key at "1", the User-Agent override at "0" and tab
    // mode "0". With the key at "1" no grace begins, so a test that needs one sets "0" first.
    void SetUp() override {
        ProgramFixture::SetUp();
        setSetting(kFrame, "1");
        setSetting("UA", "0");
        setSetting("标签打开", "0");
        ASSERT_TRUE(start());
    }
    void TearDown() override {
        // Empties the random sequence that the record-id tests queue, so later tests do not take
        // their ids from it.
        rt::setRandomSequence({});
        ProgramFixture::TearDown();
    }

    // A page of the loopback server; its address.
    QString page(const QString& name) {
        // Each page's title and path carry its name, so the server's request list tells the pages
        // of one test apart.
        server.addPage("/go/" + name, "<html><head><title>" + name.toUtf8() + "</title></head><body>x</body></html>");
        return server.urlText("/go/" + name);
    }
    // Types the text into the address box and presses Enter's command.
    void go(const QString& text) {
        f1().Text7.setText(text);
        f1().Command1.press();
    }
    // Opens n tabs the way the go command opens one.
    void openTabs(int n) {
        // Command24 opens one tab per press. After the loop, the front slot is whichever one the
        // last open left, which a GoCase front of 0 relies on.
        for (int i = 0; i < n; ++i) f1().Command24.press();
    }
    bool requested(const QString& path) {
        return waitFor([&] { return !server.requestsFor(path).isEmpty(); });
    }
    // For what must not happen: whether a request for `path` leaves within `ms`.
    bool requestedWithin(const QString& path, int ms) {
        // This check only confirms that nothing was requested within the given time; it cannot
        // prove a request never comes.
        return waits::happensWithin([&] { return !server.requestsFor(path).isEmpty(); }, ms);
    }
    bool shownIn(int k, const QString& address) {
        return waitFor([&] {
            // locationURL can throw while slot k has no browser yet. The throw counts as "not
            // shown", so waitFor keeps polling instead of failing.
            try {
                return f1().WebBrowser1(k).locationURL() == address;
            } catch (...) {
                return false;
            }
        });
    }
    QString favoritesPath() const { return sys::appPath() + "\\txt\\网址.html"; }
    QStringList favorites() {
        // Any read failure, such as a missing file or a folder in its place, gives an empty list,
        // so count checks start from zero.
        try {
            return sys::readLines(favoritesPath());
        } catch (...) {
            return {};
        }
    }
    static QString record(const QString& address, const QString& id) {
        // The time is fixed and the link text is built the way a typed address's is. Seeded lines
        // therefore differ only in address and id, and the tests check order and ids rather than
        // formatting.
        return FavoriteRecord::make(QDateTime(QDate(2026, 1, 2), QTime(8, 0, 0)), address, id,
                                    FavoriteRecord::typedText(address))
            .toLine();
    }
    QStringList messages() const { return services.messages(); }

    TestHttpServer server;
};

// --- which browser an address goes to ------------------------------------------------------------

enum class Outcome { Refused, HomeSlot, Slot, NoTabMessage };

struct GoCase {
    const char* name;
    const char* text;  // "%1" stands for a page of the loopback server
    int tabs;          // tabs open before
    // 1 puts the home slot in front through Label9's caption. Any value above 1 clicks that tab.
    int front;         // front slot before (0: the one the last open left)
    const char* tabMode;
    Outcome outcome;
    int slot;
    bool record;       // a favorites record is added
};

class GoTable : public GoCommandTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoTable, OpensWhereTheStateSays) {
    const GoCase& c = GetParam();
    setSetting("标签打开", QString::fromUtf8(c.tabMode));
    openTabs(c.tabs);
    if (c.front == 1) f1().Label9.setCaption("1");
    if (c.front > 1) f1().lv_Click(c.front);
    const QString address = QString::fromUtf8(c.text).arg(page(c.name));
    const QString path = QUrl(address).path();
    const int before = favorites().size();
    // A Yes answer is queued for every row. Rows where the cycling question is not asked leave it
    // unused.
    services.queueMsgBoxAnswer(ui::vbYes);  // the tab cycling question, when it is asked

    go(address);

    // Only addresses that pass the length check and are not archives or programs add a record. The
    // new record is the file's first line.
    EXPECT_EQ(favorites().size(), before + (c.record ? 1 : 0));
    if (c.record) {
        EXPECT_EQ(FavoriteRecord::addressOf(favorites().value(0)), address);
    }
    switch (c.outcome) {
    case Outcome::Refused:
        EXPECT_EQ(messages(), QStringList{GoCommand::kBadAddress});
        EXPECT_FALSE(requestedWithin(path, 300));
        break;
    case Outcome::HomeSlot:
        EXPECT_TRUE(requested(path));
        EXPECT_TRUE(shownIn(1, address));
        break;
    case Outcome::Slot:
        EXPECT_TRUE(requested(path));
        EXPECT_TRUE(shownIn(c.slot, address));
        EXPECT_TRUE(f1().lv(c.slot).visible());
        EXPECT_FALSE(messages().contains(GoCommand::kNoTabInFront));
        break;
    case Outcome::NoTabMessage:
        EXPECT_TRUE(messages().contains(GoCommand::kNoTabInFront));
        EXPECT_FALSE(requestedWithin(path, 300));
        break;
    }
}

// "ab" and "abc" are refused: three letters without a dot are too short. Zip, exe and rar anywhere
// in the address, in any case, go to the home slot with no record. New-tab mode, or an unreadable
// mode such as "x", opens the next free slot; with 2 tabs open that is slot 4. Direct mode reuses
// the front tab, and with the home slot in front it only shows a message. With all nine tabs taken
// and the question answered Yes, slot 2 is used again.
INSTANTIATE_TEST_SUITE_P(
    GoCommand, GoTable,
    ::testing::Values(
        GoCase{"TwoLetters", "ab", 0, 0, "0", Outcome::Refused, 0, false},
        GoCase{"ThreeLetters", "abc", 2, 3, "0", Outcome::Refused, 0, false},
        GoCase{"ArchiveInCapitals", "%1/file.ZiP", 2, 3, "0", Outcome::HomeSlot, 0, false},
        GoCase{"ProgramInQuery", "%1?get=setup.Exe", 0, 0, "1", Outcome::HomeSlot, 0, false},
        GoCase{"RarAnywhere", "%1/a.rar/b", 1, 0, "1", Outcome::HomeSlot, 0, false},
        GoCase{"NoTabDirectMode", "%1", 0, 0, "0", Outcome::Slot, 2, true},
        GoCase{"NoTabNewTabMode", "%1", 0, 0, "1", Outcome::Slot, 2, true},
        GoCase{"NewTabMode", "%1", 2, 0, "1", Outcome::Slot, 4, true},
        GoCase{"NewTabModeTabInFront", "%1", 3, 2, "1", Outcome::Slot, 5, true},
        GoCase{"UnreadableModeOpensNewTab", "%1", 2, 0, "x", Outcome::Slot, 4, true},
        GoCase{"DirectModeFrontTab", "%1", 2, 3, "0", Outcome::Slot, 3, true},
        GoCase{"DirectModeFrontSlot10", "%1", 9, 10, "0", Outcome::Slot, 10, true},
        GoCase{"DirectModeHomeInFront", "%1", 2, 1, "0", Outcome::NoTabMessage, 0, true},
        GoCase{"AllTabsTakenNewTabMode", "%1", 9, 0, "1", Outcome::Slot, 2, true}),
    [](const ::testing::TestParamInfo<GoCase>& info) { return std::string(info.param.name); });

TEST_F(GoCommandTest, ShortTextWithADotAndFourLettersPass) {
    struct Case {
        const char* text;
        const char* linkText;
    };
    // Each text passes although it is short. The link text turns every dot into a full-width
    // colon.
    for (const Case& c : {Case{"a.b", "a：b"}, Case{"abcd", "abcd"}, Case{".", "："}}) {
        go(QString::fromUtf8(c.text));
        EXPECT_TRUE(messages().isEmpty()) << c.text;
        EXPECT_TRUE(f1().lv(2).visible()) << c.text;
        // The record just added sits on top, and after three goes the file holds three lines,
        // newest first.
        EXPECT_EQ(FavoriteRecord::addressOf(favorites().value(0)), QString::fromUtf8(c.text));
        EXPECT_EQ(FavoriteRecord::fromLine(favorites().value(0)).text, QString::fromUtf8(c.linkText));
    }
    EXPECT_EQ(favorites().size(), 3);
}

// --- the User-Agent header -----------------------------------------------------------------------

struct HeaderCase {
    const char* name;
    const char* ua;
    bool sent;
};

class HeaderTable : public GoCommandTest, public ::testing::WithParamInterface<HeaderCase> {};

// Any number other than 0 sends the typed agent ("1" and "2"). "0", empty text and a non-number
// leave the engine's own agent.
TEST_P(HeaderTable, HeaderFollowsTheOverride) {
    const HeaderCase& c = GetParam();
    setSetting("UA", QString::fromUtf8(c.ua));
    setSetting("呈现伪造", "ZelvaroTest/1.0 (typed)");
    const QString address = page(c.name);
    go(address);
    ASSERT_TRUE(requested("/go/" + QString::fromUtf8(c.name)));
    const QByteArray agent = server.requestsFor("/go/" + QString::fromUtf8(c.name)).first().header("user-agent");
    if (c.sent)
        EXPECT_EQ(agent, "ZelvaroTest/1.0 (typed)");
    else
        EXPECT_NE(agent, "ZelvaroTest/1.0 (typed)");
}

INSTANTIATE_TEST_SUITE_P(GoCommand, HeaderTable,
                         ::testing::Values(HeaderCase{"On", "1", true}, HeaderCase{"OnOtherNumber", "2", true},
                                           HeaderCase{"Off", "0", false}, HeaderCase{"Empty", "", false},
                                           HeaderCase{"NotANumber", "yes", false}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(GoCommandTest, ArchiveGoesWithoutHeader) {
    setSetting("UA", "1");
    setSetting("呈现伪造", "ZelvaroTest/1.0 (typed)");
    // Even with the override on, an archive address is fetched without the typed agent.
    go(page("pack") + "/x.zip");
    ASSERT_TRUE(requested("/go/pack/x.zip"));
    EXPECT_NE(server.requestsFor("/go/pack/x.zip").first().header("user-agent"), "ZelvaroTest/1.0 (typed)");
}

// --- the favorites record ------------------------------------------------------------------------

TEST_F(GoCommandTest, RecordLineOnTopOfTheFileInGbkWithCrLf) {
    // The file is replaced by one older record. The clock and the single random draw are fixed so
    // the new line can be compared byte for byte.
    const QString older = record(QString::fromUtf8("http://旧.cn/"), "0.1");
    QFile::remove(sys::nativePath(favoritesPath()));
    sys::writeLines(favoritesPath(), {older});
    services.setNow(QDateTime(QDate(2026, 12, 8), QTime(21, 5, 33)));
    // This one draw becomes the id, printed with the same digits in the expected line.
    rt::setRandomSequence({0.7055475f});

    const QString address = page("rec");
    go(address);

    QString text = address;
    text.replace('.', QString::fromUtf8("："));
    // The title attribute holds the address as typed, while the link text has its dots replaced.
    // The line ends with two line breaks in markup.
    const QString expected = QString::fromUtf8("<label>12-08-2026　晚上21:05:33</label>　<a href=javascript:; title=") +
                             address + " id=0.7055475>" + text + "</a><br><br>";
    QFile file(sys::nativePath(favoritesPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is GBK, with CRLF after every line: the new record first, then the older one
    // unchanged.
    EXPECT_EQ(file.readAll(), rt::toGbk(expected + "\r\n" + older + "\r\n"));

    Form13& w = forms::window<Form13>();
    // The favorites window's list mirrors the file's order.
    EXPECT_EQ(w.List1.list(0), expected);
    EXPECT_EQ(w.List1.list(1), older);
    // The favorites window's browser shows the file with the new record.
    EXPECT_TRUE(waitFor([&] {
        try {
            return w.WebBrowser1.document().getElementsByTagName("a").size() == 2;
        } catch (...) {
            return false;
        }
    }));
}

TEST_F(GoCommandTest, RecordIdIsNeverOneInUse) {
    sys::writeLines(favoritesPath(), {record("http://a.cn/", "0.5"), record("http://b.cn/0.25", "0.75")});
    // 0.5 and 0.75 are ids already in use. 0.25 appears only inside an address, yet it is passed
    // over as well, so the fourth draw, 0.125, becomes the id.
    rt::setRandomSequence({0.5f, 0.25f, 0.75f, 0.125f});
    go(page("ids"));
    EXPECT_EQ(FavoriteRecord::fromLine(favorites().value(0)).id, "0.125");
}

struct CapCase {
    const char* name;
    int records;
    int after;
};

class CapTable : public GoCommandTest, public ::testing::WithParamInterface<CapCase> {};

// With 500 records the new one goes on top and the file reaches 501. With 501 nothing is added and
// the old first line stays. In both cases the page is still requested.
TEST_P(CapTable, ListStopsAt501AndTheAddressStillOpens) {
    const CapCase& c = GetParam();
    QStringList lines;
    for (int i = 0; i < c.records; ++i) lines << record(QStringLiteral("http://site%1.cn/").arg(i), QStringLiteral("0.%1").arg(i + 1));
    sys::writeLines(favoritesPath(), lines);
    const QString address = page(c.name);
    go(address);
    const QStringList now = favorites();
    EXPECT_EQ(now.size(), c.after);
    EXPECT_EQ(FavoriteRecord::addressOf(now.value(0)), c.after > c.records ? address : FavoriteRecord::addressOf(lines.value(0)));
    EXPECT_TRUE(requested("/go/" + QString::fromUtf8(c.name)));
}

INSTANTIATE_TEST_SUITE_P(GoCommand, CapTable,
                         ::testing::Values(CapCase{"With500", 500, 501}, CapCase{"With501", 501, 501}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST_F(GoCommandTest, UnwritableFileKeepsTheRecordForTheNextRewrite) {
    // A folder where the file should be: the rewrite fails.
    QFile::remove(sys::nativePath(favoritesPath()));
    // A folder at the file's path makes the rewrite fail. The page still loads, no message
    // appears, and the record still reaches the favorites window's list.
    ASSERT_TRUE(QDir().mkpath(sys::nativePath(favoritesPath())));
    const QString first = page("unwritable");
    go(first);
    EXPECT_TRUE(requested("/go/unwritable"));
    EXPECT_TRUE(services.messages().isEmpty());
    EXPECT_EQ(FavoriteRecord::addressOf(forms::window<Form13>().List1.list(0)), first);

    ASSERT_TRUE(QDir().rmdir(sys::nativePath(favoritesPath())));
    const QString second = page("writable");
    // Once the folder is gone, the next go writes both records, the kept one below the new one.
    go(second);
    const QStringList lines = favorites();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(FavoriteRecord::addressOf(lines[0]), second);
    EXPECT_EQ(FavoriteRecord::addressOf(lines[1]), first);
}

TEST_F(GoCommandTest, MarkupTypedIntoTheAddressStaysText) {
    // Quotes, angle brackets, a script element and attribute-like text in the query must stay
    // inside the title attribute. The line has no raw "<script>" or '">', yet addressOf gives back
    // the exact address.
    const QString address = page("mark") + QStringLiteral("?q=\"><script>document.title='owned'</script>&b=1 id=2");
    go(address);

    const QString line = favorites().value(0);
    EXPECT_FALSE(line.contains("<script>"));
    EXPECT_FALSE(line.contains("\">"));
    EXPECT_EQ(FavoriteRecord::addressOf(line), address);

    // The favorites window shows one link whose title is the whole address, and runs nothing.
    Form13& w = forms::window<Form13>();
    ASSERT_TRUE(waitFor([&] {
        try {
            return w.WebBrowser1.document().getElementsByTagName("a").size() == 1;
        } catch (...) {
            return false;
        }
    }));
    // The parsed page has no script element, the link's title is the whole address, and the page
    // title was not changed by the query's text.
    const web::Document doc = w.WebBrowser1.document();
    EXPECT_EQ(doc.getElementsByTagName("script").size(), 0);
    EXPECT_EQ(doc.getElementsByTagName("a").first().getAttribute("title"), address);
    EXPECT_NE(doc.title(), "owned");

    // The address menu's TOP list offers the whole address.
    services.queuePopupNone();
    f1().Text7.onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(f4().top20(1).tag(), address);
}

// --- the frame-blocking grace --------------------------------------------------------------------

struct GraceCase {
    const char* name;
    const char* before;
    const char* during;  // the value right after the go command
    bool jobStarted;
    const char* after;   // 3000 ms later
};

class GraceTable : public GoCommandTest, public ::testing::WithParamInterface<GraceCase> {};

// Any value other than "1" becomes "1" at once and GraceEnd starts. It stays "1" for 2999 ms and
// is written as "0" at 3000 ms. That is "0" even for the empty and "on" rows, not the text they
// held.
TEST_P(GraceTable, SuspendsFrameBlockingForThreeSeconds) {
    const GraceCase& c = GetParam();
    setSetting(kFrame, QString::fromUtf8(c.before));
    go(page(c.name));
    EXPECT_EQ(setting(kFrame), QString::fromUtf8(c.during));
    EXPECT_EQ(timer(Job::GraceEnd).enabled(), c.jobStarted);
    clock.advance(2999);
    EXPECT_EQ(setting(kFrame), QString::fromUtf8(c.during));
    clock.advance(1);
    EXPECT_EQ(setting(kFrame), QString::fromUtf8(c.after));
    EXPECT_FALSE(timer(Job::GraceEnd).enabled());
    EXPECT_FALSE(program().find<FrameBlockingGrace>()->pending());
}

INSTANTIATE_TEST_SUITE_P(GoCommand, GraceTable,
                         ::testing::Values(GraceCase{"BlockingOn", "0", "1", true, "0"},
                                           GraceCase{"BlockingOff", "1", "1", false, "1"},
                                           GraceCase{"Empty", "", "1", true, "0"},
                                           GraceCase{"NotANumber", "on", "1", true, "0"}),
                         [](const ::testing::TestParamInfo<GraceCase>& info) { return std::string(info.param.name); });

// In direct mode with the home slot in front, the page is not opened, but the record has been
// written and the grace has started before the message.
TEST_F(GoCommandTest, NoTabInFrontComesAfterTheRecordAndTheGrace) {
    setSetting(kFrame, "0");
    openTabs(2);
    f1().Label9.setCaption("1");
    const QString address = page("homefront");
    go(address);
    EXPECT_EQ(messages(), QStringList{GoCommand::kNoTabInFront});
    EXPECT_EQ(FavoriteRecord::addressOf(favorites().value(0)), address);
    EXPECT_EQ(setting(kFrame), "1");
    EXPECT_TRUE(timer(Job::GraceEnd).enabled());
}

TEST_F(GoCommandTest, ArchiveLeavesFrameBlockingAlone) {
    setSetting(kFrame, "0");
    // An address ending in .exe starts no grace and leaves the key at "0".
    go(page("arch") + "/a.exe");
    EXPECT_EQ(setting(kFrame), "0");
    EXPECT_FALSE(timer(Job::GraceEnd).enabled());
}

TEST_F(GoCommandTest, SecondAddressInsideTheGraceChangesNothing) {
    setSetting(kFrame, "0");
    // The second go at 2000 ms does not restart the countdown. The grace still ends 3000 ms after
    // the first go.
    go(page("first"));
    clock.advance(2000);
    go(page("second"));
    EXPECT_EQ(setting(kFrame), "1");
    clock.advance(1000);
    EXPECT_EQ(setting(kFrame), "0");
}

TEST_F(GoCommandTest, MenuChangeInsideTheGraceIsKept) {
    setSetting(kFrame, "0");
    go(page("menu"));
    clock.advance(1000);
    // The page-loading menu writes "1" to the key (switching script stripping does so).
    forms::write(forms::Txt::App, kFrame, "1");
    clock.advance(2000);
    EXPECT_EQ(setting(kFrame), "1");
    EXPECT_FALSE(timer(Job::GraceEnd).enabled());
}

TEST_F(GoCommandTest, OtherSettingWrittenInsideTheGraceStillEndsIt) {
    setSetting(kFrame, "0");
    go(page("other"));
    clock.advance(1000);
    // A write to another key does not count as a change, so "0" is restored when the grace ends.
    forms::write(forms::Txt::App, "搜索引擎", "2");
    clock.advance(2000);
    EXPECT_EQ(setting(kFrame), "0");
}

TEST_F(GoCommandTest, ExitInsideTheGracePutsBlockingBack) {
    setSetting(kFrame, "0");
    // With exit confirmation at "0", Command2(19) exits without a question. The exit writes "0"
    // back and clears the pending grace.
    setSetting("退出确认", "0");
    go(page("exit"));
    clock.advance(1000);
    f1().Command2(19).press();
    ASSERT_FALSE(services.exitCodes().empty());
    EXPECT_EQ(setting(kFrame), "0");
    EXPECT_FALSE(program().find<FrameBlockingGrace>()->pending());
}

TEST_F(GoCommandTest, RestartInsideTheGracePutsBlockingBack) {
    setSetting(kFrame, "0");
    go(page("restart"));
    clock.advance(1000);
    // A restart from Form4's GB(1) also writes the key back before leaving.
    f4().GB(1).click();
    ASSERT_FALSE(services.exitCodes().empty());
    EXPECT_EQ(setting(kFrame), "0");
}

// Without a grace the exit writes nothing, so "1" stays.
TEST_F(GoCommandTest, ExitWithoutAGraceWritesNothing) {
    setSetting(kFrame, "1");
    setSetting("退出确认", "0");
    f1().Command2(19).press();
    ASSERT_FALSE(services.exitCodes().empty());
    EXPECT_EQ(setting(kFrame), "1");
}

TEST_F(GoCommandTest, ExitAfterAMenuChangeKeepsTheChange) {
    setSetting(kFrame, "0");
    setSetting("退出确认", "0");
    go(page("exit2"));
    // The menu write lands before the exit, so the exit keeps "1" instead of restoring "0".
    forms::write(forms::Txt::App, kFrame, "1");
    f1().Command2(19).press();
    EXPECT_EQ(setting(kFrame), "1");
}

}  // namespace
