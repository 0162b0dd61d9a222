// The Flash button, the pop-out into the pop-out window and the return path, on pages whose Flash
// objects show the program's stand-in player.
#include "page/sinks_fixture.h"

#include "app/aboutoverlay.h"
#include "forms/form4.h"
#include "media/flashpopout.h"
#include "media/form12.h"
#include "page/hintbar.h"
#include "platform/sys/windows.h"
#include "platform/ui/events.h"
#include "platform/ui/services.h"
#include "platform/web/flashstandin.h"
#include "support/program/jobs_fixture.h"
#include "forms/windowowner.h"

#include <QRegion>
#include <QWidget>

namespace {

using forms::Job;

// Window class of the player windows; players() counts only children of a page window with this
// class.
const QString kPlayer = QString::fromLatin1(web::kFlashPlayerClass);

// Builds an absolutely positioned element of the given tag and type, sized and placed in pixels.
// arg(tag, id, type) fills %1 to %3 and each later arg the lowest placeholder left, so width and
// height fill both their uses: object("p", kFlash, 20, 30, 401, 301) ends in
// left:20px;top:30px;width:401px;height:301px"></object>. An embed gets no closing tag.
QByteArray object(const char* id, const char* type, int left, int top, int width, int height,
                  const char* tag = "object") {
    return QStringLiteral("<%1 id=\"%2\" type=\"%3\" data=\"/m/%2.swf\" src=\"/m/%2.swf\" width=\"%6\" height=\"%7\" "
                          "style=\"display:block;position:absolute;left:%4px;top:%5px;width:%6px;height:%7px\">%8")
        .arg(tag, id, type)
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(height)
        .arg(QString::fromLatin1(tag) == "embed" ? QString() : QStringLiteral("</%1>").arg(tag))
        .toUtf8();
}
const char* const kFlash = "application/x-shockwave-flash";
// A type other than Flash; a page holding only such an object has no player window, as
// DetectionFollowsTheSetting checks.
const char* const kOther = "application/x-other-thing";

}  // namespace

// Every test starts with the Flash button on and 弹出小化 "0"; the main window is then sized to 1400
// by 900 pixels, given in twips at 15 a pixel.
class FlashTest : public SinksTest {
protected:
    void SetUp() override {
        SinksTest::SetUp();
        setSetting("Flash按钮", "1");
        setSetting("弹出小化", "0");
        ASSERT_TRUE(startProgram());
        // Room for two players side by side.
        f1().move(0, 0, 1400 * 15, 900 * 15);
    }
    // Recorded boxes and messages are dropped before the base class tears the program down.
    void TearDown() override {
        services.clearRecords();
        SinksTest::TearDown();
    }
    // A new tab in front showing `body`; waits for `playerCount` players.
    int openFlash(const QByteArray& body, int playerCount, const QByteArray& title = "影片") {
        const QString path = QStringLiteral("/flash%1").arg(++pages_);
        const int k = openTab();
        EXPECT_TRUE(load(k, servePage(path, "<html><head><meta charset=\"utf-8\"><title>" + title +
                                                "</title></head><body style=\"margin:0\">" + body + "</body></html>")));
        EXPECT_TRUE(waitFor([&] { return static_cast<int>(players(k).size()) == playerCount; }));
        return k;
    }
    int openPlayerPage(const QByteArray& title = "影片") { return openFlash(object("p", kFlash, 20, 30, 401, 301), 1, title); }
    // Native handle of tab k's page widget, the parent the players have while in their page.
    int pageWindow(int k) { return sys::handleOf(f1().WebBrowser1(k).pageWidget()); }
    std::vector<int> players(int k) { return sys::childWindows(pageWindow(k), kPlayer); }
    // Finds the player whose window rectangle equals the element's bounding box in tab k, or 0
    // when none does, for example after the player has moved out.
    int playerOver(int k, const QString& id) {
        const QRect box = doc(k).getElementById(id).boundingClientRect();
        for (int h : players(k))
            if (sys::windowRect(h) == box) return h;
        return 0;
    }
    FlashPopOut& popOut() { return *program().find<FlashPopOut>(); }
    // Calls the detection directly with the element instead of moving the pointer;
    // TheRealPointerOverTheObjectOffersTheButton covers the pointer path.
    void hover(int k, const QString& id) { popOut().detect(doc(k).getElementById(id)); }
    // Null while no pop-out window exists.
    Form12* window() { return forms::windows().existing<Form12>(); }
    // Hover, then click the button.
    void popOutFrom(int k, const QString& id) {
        hover(k, id);
        ASSERT_TRUE(f1().Command7.visible());
        f1().Command7.press();
        ASSERT_NE(window(), nullptr);
    }
    // Runs the click handler of Label1(3), the close glyph, through the same dispatch the window
    // system's events use.
    void closeGlyph() { ui::dispatch(window()->Label1(3).onClick); }
    // A tab with a player, and another tab behind it showing the paragraph "t"; the player's tab in front.
    struct TwoTabs {
        int k;       // the player's tab
        int player;  // its player window
        int other;
    };
    // The other tab is opened last and so comes to the front; lv_Click brings tab k back before
    // returning.
    TwoTabs openPlayerAndOtherTab() {
        TwoTabs t;
        t.k = openPlayerPage();
        t.player = playerOver(t.k, "p");
        t.other = openFlash("<p id=\"t\">其他</p>", 0);
        f1().lv_Click(t.k);
        return t;
    }

    int pages_ = 0;
};

// --- the detection ---------------------------------------------------------------------------------

TEST_F(FlashTest, DetectionOffersTheButtonOverLargeObjectsAndEmbedsOnly) {
    struct Case {
        const char* id;
        int width, height;
        bool offered;
    };
    // Only objects or embeds larger than 400 by 300 pixels offer the button: 400 wide or 300 high
    // is not enough, the 500 by 400 div never offers it, and the object's type does not matter
    // once the page has a player. The two Flash-type objects give the page its two players.
    const Case cases[] = {
        {"p", 401, 301, true},    {"o400", 400, 301, false}, {"o300", 401, 300, false},
        {"ok", 401, 301, true},   {"e", 401, 301, true},     {"d", 500, 400, false},
        {"tiny", 200, 100, false},
    };
    QByteArray body = object("p", kFlash, 20, 30, 401, 301) + object("tiny", kFlash, 440, 30, 200, 100) +
                      object("o400", kOther, 20, 340, 400, 301) + object("o300", kOther, 440, 340, 401, 300) +
                      object("ok", kOther, 860, 340, 401, 301) + object("e", kOther, 860, 30, 401, 301, "embed") +
                      "<div id=\"d\" style=\"position:absolute;left:20px;top:660px;width:500px;height:400px\"></div>";
    const int k = openFlash(body, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The layout is checked first, so a case fails on its size rather than on the detection.
        ASSERT_EQ(doc(k).getElementById(c.id).offsetWidth(), c.width);
        ASSERT_EQ(doc(k).getElementById(c.id).offsetHeight(), c.height);
        // The button is hidden before each hover, so visible() shows that hover's result alone.
        f1().Command7.setVisible(false);
        hover(k, c.id);
        EXPECT_EQ(f1().Command7.visible(), c.offered);
    }
}

// Flash按钮 "1" or "2" allow the button and "0", "" or "x" do not; Command7's tag, the popped-out
// slot with "0" for none, allows it at "0" and "1" but not at "2" or "x".
TEST_F(FlashTest, DetectionFollowsTheSettingThePoppedOutSlotAndThePlayer) {
    struct Case {
        const char* setting;
        const char* popped;
        bool offered;
    };
    const Case cases[] = {{"1", "0", true},  {"2", "0", true},  {"0", "0", false}, {"", "0", false},
                          {"x", "0", false}, {"1", "1", true},  {"1", "2", false}, {"1", "x", false}};
    const int k = openPlayerPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.popped);
        setSetting("Flash按钮", c.setting);
        f1().Command7.setTag(c.popped);
        f1().Command7.setVisible(false);
        hover(k, "p");
        EXPECT_EQ(f1().Command7.visible(), c.offered);
    }
    // The tag goes back to "0" so the last check is not blocked by a leftover slot number.
    f1().Command7.setTag("0");
    // A page without a player offers nothing over a large object.
    setSetting("Flash按钮", "1");
    // This page holds only an object of the other type, so no player exists and the large box
    // offers nothing.
    const int other = openFlash(object("ok", kOther, 20, 30, 401, 301), 0);
    f1().Command7.setVisible(false);
    hover(other, "ok");
    EXPECT_FALSE(f1().Command7.visible());
}

TEST_F(FlashTest, TheButtonSitsOverTheObjectsTopRightCornerAndTheBoxIsKept) {
    const int k = openPlayerPage();
    hover(k, "p");
    auto& b = f1().Command7;
    EXPECT_DOUBLE_EQ(b.top(), 15 * 30 + f1().lv(2).height() + f1().Text7.height() - 270);
    // For the box at 20, 30, 401 wide: left = 300 + 6015 + the browser's left - 1100, so the
    // 1095-wide button's right edge lies at the browser's left + 6315 - 5, 5 twips inside the
    // object's right edge.
    EXPECT_DOUBLE_EQ(b.left(), 15 * 20 + 15 * 401 + f1().WebBrowser1(2).left() - 1100);
    EXPECT_DOUBLE_EQ(b.width(), 1095);
    EXPECT_DOUBLE_EQ(b.height(), 375);
    // Lower edge 65 twips above the object, right edge 5 inside it.
    EXPECT_DOUBLE_EQ(b.top() + b.height(), f1().WebBrowser1(k).top() + 15 * 30 - 65 + 5 - 5);
    EXPECT_DOUBLE_EQ(b.left() + b.width(), f1().WebBrowser1(k).left() + 15 * (20 + 401) - 5);
    // The object's box is kept on Label6: the captions hold its top and left in pixels, the tags
    // its height and width.
    EXPECT_EQ(f1().Label6(0).caption(), "30");
    EXPECT_EQ(f1().Label6(1).caption(), "20");
    EXPECT_EQ(f1().Label6(0).tag(), "301");
    EXPECT_EQ(f1().Label6(1).tag(), "401");
}

TEST_F(FlashTest, TheRealPointerOverTheObjectOffersTheButton) {
    const int k = openPlayerPage();
    moveOver(k, "p");
    EXPECT_TRUE(f1().Command7.visible());
}

// The player page is loaded into home slot 1 as well, and tab-menu item 6 with tag k leaves slot 1
// in front, as the Label9 check confirms. Over slot 1 nothing is offered, and a forced press shows
// the kNoPlayer message and pops nothing out.
TEST_F(FlashTest, NothingIsOfferedOrPoppedOutWithTheHomeSlotInFront) {
    const int k = openPlayerPage();
    f1().WebBrowser1(1).Navigate(f1().WebBrowser1(k).document().url());
    ASSERT_TRUE(waitFor([&] { return idle(1) && !players(1).empty(); }));
    f4().BQYJ100(1).setTag(QString::number(k));
    f4().BQYJ100(6).click();
    ASSERT_EQ(f1().Label9.caption(), "1");
    popOut().detect(doc(1).getElementById("p"));
    EXPECT_FALSE(f1().Command7.visible());
    f1().Command7.press();
    EXPECT_EQ(services.messages(), QStringList{FlashPopOut::kNoPlayer});
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(window(), nullptr);
}

// --- the pop-out ----------------------------------------------------------------------------------

TEST_F(FlashTest, PopOutSizesTheWindowPlacesTheContainerAndMovesThePlayer) {
    const int k = openPlayerPage();
    const int player = playerOver(k, "p");
    ASSERT_NE(player, 0);
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
    popOutFrom(k, "p");
    Form12& w = *window();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Flash播放器");
    EXPECT_EQ(f1().Command7.tag(), QString::number(k));
    EXPECT_FALSE(f1().Command7.visible());
    EXPECT_TRUE(timer(Job::FlashReparent).enabled());
    // 401 by 301 pixels are 6015 by 4515 twips; the window is 10 narrower and 480 taller, 6005 by
    // 4995.
    EXPECT_DOUBLE_EQ(w.width(), 15 * 401 - 10);
    EXPECT_DOUBLE_EQ(w.height(), 15 * 301 + 480);
    EXPECT_DOUBLE_EQ(w.Picture1.width(), w.width());
    EXPECT_EQ(w.Label1(0).caption(), "影片");
    EXPECT_DOUBLE_EQ(w.Label1(0).left(), 120);
    EXPECT_DOUBLE_EQ(w.Label1(1).left(), w.width() - 1990);
    EXPECT_DOUBLE_EQ(w.Label1(3).left(), w.width() - 1010);
    // 网页右移 0: the browser area begins 150 twips in.
    EXPECT_DOUBLE_EQ(w.Picture2.left(), 140 - 15 * 20 - 150);
    // Picture2's left is 140 - 300 (the object's left) - 150 = -310 and its top 500 - 450 = 50, so
    // the object's corner lands at x = -10 and y = 500 twips in the window.
    EXPECT_DOUBLE_EQ(w.Picture2.top(), 500 - 15 * 30);
    EXPECT_DOUBLE_EQ(w.Picture2.width(), w.width() + 9000);
    EXPECT_DOUBLE_EQ(w.Picture2.height(), w.height() + 6000);
    EXPECT_EQ(sys::parentWindow(player), w.containerHandle());
    // Inside the container the player keeps the rectangle it had in its page.
    EXPECT_EQ(sys::windowRect(player), QRect(20, 30, 401, 301));
    // So the player lies just below the title strip.
    const QPoint inWindow = sys::windowOf(player)->mapTo(w.widget(), QPoint(0, 0));
    // (140 - 150) / 15 is about -0.7 pixels and 500 / 15 about 33.3, each allowed one pixel either
    // way.
    EXPECT_NEAR(inWindow.x(), (140 - 150) / 15.0, 1);
    EXPECT_NEAR(inWindow.y(), 500 / 15.0, 1);
    // In the middle of the screen (1920 x 1080 pixels).
    EXPECT_DOUBLE_EQ(w.left(), (1920 * 15 - w.width()) / 2);
    EXPECT_DOUBLE_EQ(w.top(), (1080 * 15 - w.height()) / 2);
    // The page keeps no player window once the player has moved out.
    EXPECT_TRUE(players(k).empty());
}

TEST_F(FlashTest, TheMainWindowMinimisesBy弹出小化) {
    struct Case {
        const char* value;
        bool minimised;
    };
    const int k = openPlayerPage();
    // Of these values only "0" and "2" leave the main window unminimised; "1", "" and "x" minimise
    // it.
    for (const Case& c : {Case{"1", true}, Case{"", true}, Case{"x", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.value);
        setSetting("弹出小化", c.value);
        popOutFrom(k, "p");
        EXPECT_EQ(f1().windowState() == ui::vbMinimized, c.minimised);
        closeGlyph();
        // Each case closes the window and restores the main window, so the next pop-out starts
        // from the same state.
        f1().setWindowState(ui::vbNormal);
    }
}

TEST_F(FlashTest, TheTitleIsCutWhenItWouldReachTheGlyphs) {
    struct Case {
        QByteArray title;
        QString shown;
    };
    // Sixty copies of one wide character; the window for a 1000-pixel object has room for the
    // first 33 and the "…".
    const QString longTitle = QString(60, QChar(0x5F71));
    const Case cases[] = {{"影片", "影片"}, {"", ""}, {longTitle.toUtf8(), longTitle.left(33) + QStringLiteral("…")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // A window wide enough for 33 wide characters before the glyphs.
        const int k = openFlash(object("p", kFlash, 20, 30, 1000, 301), 1, c.title);
        popOutFrom(k, "p");
        EXPECT_EQ(window()->Label1(0).caption(), c.shown);
        closeGlyph();
    }
}

// In a narrower window a long title is cut shorter still: its caption ends before the room of the
// minimise and close glyphs, which stay in sight; a character outside the basic plane is kept whole.
TEST_F(FlashTest, ALongTitleNeverHidesTheGlyphs) {
    // Wide characters, Hangul syllables, emoji in surrogate pairs mixed with wide characters, and
    // narrow Latin letters, each long enough to be cut in the window of a 401-pixel object.
    const QString titles[] = {QString(60, QChar(0x5F71)), QString(40, QChar(0xD55C)),
                              QString::fromUtf8("😀影片😀影片😀影片😀影片😀影片😀影片😀影片😀影片😀影片😀影片😀影片"),
                              QString(80, QLatin1Char('W'))};
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        const int k = openPlayerPage(title.toUtf8());
        popOutFrom(k, "p");
        Form12& w = *window();
        const QString shown = w.Label1(0).caption();
        // For each script the shown caption must be a prefix of the title of at most 33 UTF-16
        // units plus "…", and must not end on the high half of a surrogate pair.
        ASSERT_TRUE(shown.endsWith(QStringLiteral("…")));
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(title.startsWith(kept));
        EXPECT_LE(kept.size(), 33);
        EXPECT_FALSE(!kept.isEmpty() && kept.at(kept.size() - 1).isHighSurrogate());
        // Its right edge must stay at least 2970 twips short of the window's right edge and left
        // of the minimise glyph Label1(1).
        EXPECT_LE(w.Label1(0).left() + w.Label1(0).width(), w.width() - 2970);
        EXPECT_LT(w.Label1(0).left() + w.Label1(0).width(), w.Label1(1).left());
        closeGlyph();
    }
}

// A player partly out of view in its page (the page clips it there) pops out whole, and is clipped
// by its page again once it is back.
TEST_F(FlashTest, APlayerPartlyOutOfViewPopsOutWhole) {
    // The object starts 150 pixels left of and 120 above the page's corner, so only part of the
    // 560 by 420 player is in view.
    const int k = openFlash(object("p", kFlash, -150, -120, 560, 420), 1);
    const int player = playerOver(k, "p");
    ASSERT_NE(player, 0);
    QWidget* p = sys::windowOf(player);
    const QRect whole = p->rect();
    // The wait lets the page's clipping reach the player's mask: non-empty, and smaller than the
    // whole rectangle.
    ASSERT_TRUE(waitFor([&] { return !p->mask().isEmpty() && p->mask() != QRegion(whole); }))
        << "in its page only the part in view shows";
    popOutFrom(k, "p");
    ASSERT_EQ(sys::parentWindow(player), window()->containerHandle());
    EXPECT_EQ(p->size(), QSize(560, 420));
    // In the container the mask is cleared, so all 560 by 420 pixels show.
    EXPECT_TRUE(p->mask().isEmpty()) << "the whole player shows";
    // Below the title strip and inside the window.
    const QRect inWindow(p->mapTo(window()->widget(), QPoint(0, 0)), p->size());
    EXPECT_NEAR(inWindow.top(), 500 / 15.0, 1);
    EXPECT_LE(inWindow.bottom(), window()->widget()->height());
    closeGlyph();
    // After the close the player is back in its page and clipped to its visible part again.
    ASSERT_EQ(sys::parentWindow(player), pageWindow(k));
    EXPECT_TRUE(!p->mask().isEmpty() && p->mask() != QRegion(whole)) << "clipped by its page again";
}

TEST_F(FlashTest, AClickThatFindsNoPlayerRefuses) {
    const int k = openPlayerPage();
    hover(k, "p");
    // The player is gone from the page by the time of the click.
    QWidget elsewhere;
    // The player is moved to an unrelated widget between hover and press, so at the press the page
    // has no player.
    sys::setParentWindow(playerOver(k, "p"), sys::handleOf(&elsewhere));
    ASSERT_TRUE(players(k).empty());
    f1().Command7.press();
    EXPECT_FALSE(f1().Command7.visible());
    // The refusal is one critical OK box with an empty title; no window opens and the tag stays
    // "0".
    ASSERT_EQ(services.boxes().size(), 1u);
    EXPECT_EQ(services.boxes()[0].prompt, "视频不能小窗口");
    EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbCritical);
    EXPECT_EQ(services.boxes()[0].title, "");
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(FlashTest, TwoPlayersEachPopOutFromTheirOwnObject) {
    // Two Flash objects side by side, at 10 and 430 pixels, give two players in one page.
    const int k = openFlash(object("a", kFlash, 10, 10, 401, 301) + object("b", kFlash, 430, 10, 401, 301), 2);
    const int a = playerOver(k, "a");
    const int b = playerOver(k, "b");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    // Player b is popped out first, then a; each round checks that only its own player moves and
    // that closing returns it to its element's box.
    for (const auto& [id, mine, other] : {std::tuple{"b", b, a}, std::tuple{"a", a, b}}) {
        SCOPED_TRACE(id);
        popOutFrom(k, id);
        EXPECT_EQ(sys::parentWindow(mine), window()->containerHandle());
        clock.advance(400);  // FlashReparent leaves the other player in its page
        EXPECT_EQ(sys::parentWindow(other), pageWindow(k));
        EXPECT_EQ(sys::windowRect(mine), QRect(doc(k).getElementById(id).boundingClientRect()));
        closeGlyph();
        EXPECT_EQ(sys::parentWindow(mine), pageWindow(k));
        EXPECT_EQ(sys::windowRect(mine), doc(k).getElementById(id).boundingClientRect());
    }
}

TEST_F(FlashTest, FlashReparentMovesThePlayerBackIntoTheOpenWindowAndNothingOnceItClosed) {
    const int k = openPlayerPage();
    const int player = playerOver(k, "p");
    popOutFrom(k, "p");
    // The player is put back into the page by hand while the window is open; after 400 ms the
    // FlashReparent job has moved it into the container again and switched its timer off.
    sys::setParentWindow(player, pageWindow(k));
    clock.advance(400);
    EXPECT_EQ(sys::parentWindow(player), window()->containerHandle());
    EXPECT_FALSE(timer(Job::FlashReparent).enabled());
    closeGlyph();

    // Once the window has closed, the job running after 400 ms leaves the player in the page and
    // opens no window.
    popOutFrom(k, "p");
    closeGlyph();
    clock.advance(400);
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
    EXPECT_EQ(window(), nullptr);
}

// --- the return path -------------------------------------------------------------------------------

TEST_F(FlashTest, EveryCloseOfTheWindowBringsThePlayerBackAndTheTabToTheFront) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    // Four ways to close the window: the close glyph, the window system's close, tab-menu item 1
    // with the popped-out slot as its tag, and F5 in that slot's page. Each must return the player
    // to its element's box, put tab k in front and reset the tag to "0".
    const Case cases[] = {
        {"close glyph", [this] { closeGlyph(); }},
        {"window system", [this] { window()->widget()->close(); }},
        {"tab menu close", [this] {
             f4().BQYJ100(1).setTag(f1().Command7.tag());
             f4().BQYJ100(1).click();
         }},
        {"F5", [this] { key(f1().Command7.tag().toInt(), Qt::Key_F5); }},
    };
    const int k = openPlayerPage();
    const int player = playerOver(k, "p");
    openFlash("<p id=\"t\">其他</p>", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tab k is brought to the front before each pop-out, so hover and press act on it.
        f1().lv_Click(k);
        popOutFrom(k, "p");
        f1().lv_Click(3);  // another tab in front
        // For F5 the key is pressed in tab k's own page, with tab k brought back to the front
        // first.
        if (std::string(c.name) == "F5") f1().lv_Click(k);
        c.close();
        EXPECT_EQ(f1().Command7.tag(), "0");
        EXPECT_EQ(f1().Label9.caption(), QString::number(k));
        EXPECT_TRUE(f1().lv(k).visible());
        EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
        EXPECT_EQ(sys::windowRect(player), doc(k).getElementById("p").boundingClientRect());
        EXPECT_TRUE(window() == nullptr || !window()->visible());
    }
}

// F5 in any tab's page brings a popped-out player back into its own tab, which comes to the front;
// with no player popped out F5 returns nothing and leaves the tab in front where it is.
TEST_F(FlashTest, F5InAnotherTabBringsThePlayerBackToItsTab) {
    // The window holds the player while tab other is in front; F5 there must bring it back without
    // any message.
    const TwoTabs tabs = openPlayerAndOtherTab();
    const int k = tabs.k, player = tabs.player, other = tabs.other;
    popOutFrom(k, "p");
    f1().lv_Click(other);
    ASSERT_EQ(sys::parentWindow(player), window()->containerHandle());
    key(other, Qt::Key_F5);
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(f1().Label9.caption(), QString::number(k));
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
    EXPECT_EQ(sys::windowRect(player), doc(k).getElementById("p").boundingClientRect());
    EXPECT_TRUE(window() == nullptr || !window()->visible());
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();

    ASSERT_TRUE(waitFor([&] { return idle(other) && has(other, "t"); }));  // the page F5 reloaded
    // With nothing popped out, a second F5 in tab other leaves that tab in front and the player in
    // tab k.
    f1().lv_Click(other);
    key(other, Qt::Key_F5);
    EXPECT_EQ(f1().Label9.caption(), QString::number(other));
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
}

// A wheel turn in a tab's page while the Flash button shows only hides the button, also over the
// popped-out tab. Otherwise a turn in the popped-out tab's page brings the player back and gives the
// keyboard to that tab's browser; a turn in another tab's page returns nothing.
TEST_F(FlashTest, AWheelTurnInThePoppedOutTabBringsThePlayerBack) {
    const TwoTabs tabs = openPlayerAndOtherTab();
    const int k = tabs.k, player = tabs.player, other = tabs.other;
    // First case: the button is in sight after the pointer moves over the player, so the turn only
    // hides it and the player stays in its page.
    moveOver(k, "p");
    ASSERT_TRUE(f1().Command7.visible());
    wheel(k, "p");
    EXPECT_FALSE(f1().Command7.visible());
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));

    // Second case: player popped out and tab other in front; the turn in tab other's page leaves
    // the tag at k and the player in the container.
    popOutFrom(k, "p");
    f1().lv_Click(other);
    wheel(other, "t");
    EXPECT_EQ(f1().Command7.tag(), QString::number(k)) << "another tab's page returns nothing";
    EXPECT_EQ(sys::parentWindow(player), window()->containerHandle());
    EXPECT_EQ(f1().Label9.caption(), QString::number(other));

    // The button in sight over the popped-out tab: the first turn hides it, the next returns the player.
    f1().lv_Click(k);
    f1().Command7.setVisible(true);
    wheel(k, "p");
    EXPECT_FALSE(f1().Command7.visible());
    EXPECT_EQ(f1().Command7.tag(), QString::number(k));
    EXPECT_EQ(sys::parentWindow(player), window()->containerHandle());
    wheel(k, "p");
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(f1().Label9.caption(), QString::number(k));
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
    EXPECT_TRUE(window() == nullptr || !window()->visible());
    // After the return the focused widget must be tab k's browser or one of its children.
    QWidget* focused = f1().widget()->focusWidget();
    QWidget* browser = f1().WebBrowser1(k).widget();
    EXPECT_TRUE(focused && (focused == browser || browser->isAncestorOf(focused)));
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();
}

// 网页底部 on the popped-out tab's page puts the player back into the page, then scrolls the page to
// its end; no refusal is shown.
TEST_F(FlashTest, PageBottomBringsThePlayerBackAndScrollsToTheEnd) {
    // The page holds the player, a paragraph to right-click and an element 6000 pixels down, so
    // the page can scroll well past 5000.
    setSetting("网页右键", "False");
    const int k = openFlash(object("p", kFlash, 20, 30, 401, 301) +
                                "<p id=\"text\" style=\"position:absolute;left:500px;top:20px\">文字</p>"
                                "<div id=\"end\" style=\"position:absolute;left:0;top:6000px;height:20px;width:20px\"></div>",
                            1);
    const int player = playerOver(k, "p");
    popOutFrom(k, "p");
    services.clearRecords();
    // The next popup answers with SX100 item 3, so the right-click on the paragraph runs that
    // item.
    services.queuePopupChoice("SX100", 3);
    rightClick(k, "text");
    EXPECT_EQ(f1().Command7.tag(), "0");
    EXPECT_EQ(f1().Label9.caption(), QString::number(k));
    EXPECT_EQ(sys::parentWindow(player), pageWindow(k));
    EXPECT_TRUE(window() == nullptr || !window()->visible());
    // The wait ends once the end element's bottom lies within the view.
    EXPECT_TRUE(waitFor([&] { return doc(k).getElementById("end").boundingClientRect().bottom() <= view(k)->height(); }))
        << scrollY(k);
    EXPECT_GT(scrollY(k), 5000);
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();
}

TEST_F(FlashTest, ThePoppedOutSlotRefusesNavigationAndRefresh) {
    const int k = openPlayerPage();
    const QString address = doc(k).url();
    popOutFrom(k, "p");
    services.clearRecords();
    // Both a navigation of the popped-out tab's browser and tab-menu item 2 with tag k are refused
    // with the same message, titled Flash播放器, and the page's address stays as it was.
    f1().WebBrowser1(k).Navigate(servePage("/elsewhere", titled("别处", "")));
    settle(300);
    f4().BQYJ100(1).setTag(QString::number(k));
    f4().BQYJ100(2).click();
    settle(300);
    EXPECT_EQ(services.messages(), (QStringList{"窗口独立运行中，点击被中断", "窗口独立运行中，点击被中断"}));
    EXPECT_EQ(services.boxes()[0].title, "Flash播放器");
    EXPECT_EQ(doc(k).url(), address);
    EXPECT_EQ(sys::parentWindow(playerOver(k, "p")), 0);  // still out of the page
}

TEST_F(FlashTest, AFullStripResetKeepsThePoppedOutTabOrBringsSlot2sPlayerBack) {
    // Each round fills slots 2 to 10 with the player page in the popped slot, pops it out, queues
    // Yes for the box Command24 raises and presses Command24 once.
    for (int popped : {5, 2}) {
        SCOPED_TRACE(popped);
        for (int s = 2; s <= 10; ++s) {
            if (s == popped) openPlayerPage();
            else openFlash("<p>页</p>", 0);
        }
        const int player = playerOver(popped, "p");
        f1().lv_Click(popped);
        popOutFrom(popped, "p");
        services.queueMsgBoxAnswer(ui::vbYes);
        f1().Command24.press();
        // After the reset slot 2 is in front and slots 3 to 10 are gone, except a popped-out slot
        // other than 2.
        EXPECT_EQ(f1().Label9.caption(), "2");
        for (int s = 3; s <= 10; ++s) {
            if (s == popped) continue;
            EXPECT_FALSE(f1().WebBrowser1.exists(s)) << s;
        }
        // A popped-out slot 2 gets its player back and its tag cleared; slot 5 instead stays open,
        // shown and popped out until its window closes.
        if (popped == 2) {
            EXPECT_EQ(f1().Command7.tag(), "0");
            EXPECT_EQ(sys::parentWindow(player), pageWindow(2));
        } else {
            EXPECT_EQ(f1().Command7.tag(), "5");
            EXPECT_TRUE(f1().WebBrowser1.exists(5));
            EXPECT_TRUE(f1().lv(5).visible());
            EXPECT_EQ(sys::parentWindow(player), window()->containerHandle());
            closeGlyph();
            EXPECT_EQ(sys::parentWindow(player), pageWindow(5));
        }
        // Back to a strip of free slots for the next case.
        for (int s = 10; s >= 2; --s) {
            if (!f1().lv(s).visible()) continue;
            f4().BQYJ100(1).setTag(QString::number(s));
            f4().BQYJ100(1).click();
        }
        clock.advance(100);
    }
}

// --- the pop-out window ----------------------------------------------------------------------------

TEST_F(FlashTest, TheWindowTakesItsColoursAndCaptionsFromTheSettings) {
    // 背景0 colours the window and both pictures, 颜色1 and 字体 the three labels, and 小化 and 关闭 give
    // the glyph captions.
    setFgSetting("背景0", "255");
    setFgSetting("颜色1", "65280");
    setFgSetting("小化", "－");
    setFgSetting("关闭", "×");
    setFgSetting("字体", "DejaVu Sans");
    const int k = openPlayerPage();
    popOutFrom(k, "p");
    Form12& w = *window();
    EXPECT_EQ(w.backColor(), 255);
    EXPECT_EQ(w.Picture1.backColor(), 255);
    EXPECT_EQ(w.Picture2.backColor(), 255);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(w.Label1(i).foreColor(), 65280) << i;
        EXPECT_EQ(w.Label1(i).fontName(), "DejaVu Sans") << i;
    }
    EXPECT_EQ(w.Label1(1).caption(), "－");
    EXPECT_EQ(w.Label1(3).caption(), "×");
    closeGlyph();
    // A value that is not a number keeps the colour a freshly made Form12 has.
    setFgSetting("背景0", "蓝");
    popOutFrom(k, "p");
    EXPECT_EQ(window()->backColor(), Form12().backColor());
}

TEST_F(FlashTest, ActivationMakesTheWindowTopmost) {
    const int k = openPlayerPage();
    popOutFrom(k, "p");
    ui::dispatch(window()->onActivate);
    // Activation sets the stays-on-top flag and leaves the window shown.
    EXPECT_TRUE(window()->widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window()->visible());
}

TEST_F(FlashTest, TheStripAndTheTitleDragTheWindowAndTheGlyphsDoNot) {
    const int k = openPlayerPage();
    popOutFrom(k, "p");
    Form12& w = *window();
    struct Case {
        const char* name;
        std::function<void()> move;
        bool drags;
    };
    // Moves with button 1 held on the strip, the title or the window itself ask the window system
    // for one move of w's window; the glyphs, and a move with no button, ask for none.
    const Case cases[] = {
        {"strip", [&] { ui::dispatch(w.Picture1.onMouseMove, 1, 0, 100.0, 100.0); }, true},
        {"title", [&] { ui::dispatch(w.Label1(0).onMouseMove, 1, 0, 10.0, 10.0); }, true},
        {"window", [&] { ui::dispatch(w.onMouseMove, 1, 0, 10.0, 10.0); }, true},
        {"minimise glyph", [&] { ui::dispatch(w.Label1(1).onMouseMove, 1, 0, 10.0, 100.0); }, false},
        {"close glyph", [&] { ui::dispatch(w.Label1(3).onMouseMove, 1, 0, 10.0, 100.0); }, false},
        {"strip, no button", [&] { ui::dispatch(w.Picture1.onMouseMove, 0, 0, 100.0, 100.0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request list is emptied before each case, so the count is that case's alone.
        sys::systemMoveRequests().clear();
        c.move();
        ASSERT_EQ(sys::systemMoveRequests().size(), c.drags ? 1u : 0u);
        if (c.drags) {
            EXPECT_EQ(sys::systemMoveRequests()[0].window, w.hWnd());
            EXPECT_EQ(sys::systemMoveRequests()[0].hitTest, 2);
        }
    }
}

TEST_F(FlashTest, GlyphLooks) {
    setFgSetting("颜色1", "111");
    setFgSetting("颜色2", "222");
    setFgSetting("颜色3", "333");
    const int k = openPlayerPage();
    popOutFrom(k, "p");
    Form12& w = *window();
    struct Case {
        int index;
        double y;
        bool minimiseHover, closeHover;
    };
    // A move over a glyph at y 31 hovers that glyph alone: background style 1, text 颜色2 on 颜色3; at
    // y 30 neither glyph is hovered, and a move over the title clears both. Unhovered glyphs show
    // 颜色1 with background style 0.
    const Case cases[] = {{1, 31, true, false}, {3, 31, false, true}, {3, 30, false, false},
                          {1, 31, true, false}, {0, 31, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index * 100 + c.y);
        ui::dispatch(w.Label1(c.index).onMouseMove, 0, 0, 10.0, c.y);
        for (const auto& [glyph, hovered] : {std::pair{1, c.minimiseHover}, std::pair{3, c.closeHover}}) {
            EXPECT_EQ(w.Label1(glyph).backStyle(), hovered ? 1 : 0) << glyph;
            EXPECT_EQ(w.Label1(glyph).foreColor(), hovered ? 222 : 111) << glyph;
            if (hovered) {
                EXPECT_EQ(w.Label1(glyph).backColor(), 333) << glyph;
            }
        }
    }
    ui::dispatch(w.Label1(1).onMouseMove, 0, 0, 10.0, 31.0);
    // A move over the strip clears the minimise glyph's hover.
    ui::dispatch(w.Picture1.onMouseMove, 0, 0, 10.0, 10.0);
    EXPECT_EQ(w.Label1(1).backStyle(), 0);
    // Clicking the minimise glyph minimises the pop-out window while the player stays out: the tag
    // still holds k.
    w.Label1_Click(1);
    EXPECT_EQ(w.windowState(), ui::vbMinimized);
    EXPECT_EQ(f1().Command7.tag(), QString::number(k));
}

TEST_F(FlashTest, TheMouseLockTogglesWithItsMessagesAndANewWindowStartsUnlocked) {
    const int k = openPlayerPage();
    const int player = playerOver(k, "p");
    popOutFrom(k, "p");
    services.clearRecords();
    // Each double-click on the strip, the title or the close glyph toggles the lock: locking
    // disables Picture2 and the player's window, and each toggle shows one box, a warning on
    // locking and information on release.
    ui::dispatch(window()->Picture1.onDblClick);
    EXPECT_FALSE(window()->Picture2.enabled());
    EXPECT_FALSE(sys::windowOf(player)->isEnabled());
    ui::dispatch(window()->Label1(0).onDblClick);
    EXPECT_TRUE(window()->Picture2.enabled());
    ui::dispatch(window()->Label1(3).onDblClick);
    EXPECT_FALSE(window()->Picture2.enabled());
    ASSERT_EQ(services.boxes().size(), 3u);
    EXPECT_EQ(services.boxes()[0].prompt, "鼠标左右键[ 禁止 ]");
    EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbExclamation);
    EXPECT_EQ(services.boxes()[1].prompt, "鼠标左右键[ 释放 ]");
    EXPECT_EQ(services.boxes()[1].style, ui::vbOKOnly + ui::vbInformation);
    EXPECT_EQ(services.boxes()[0].title, "");
    // Closing re-enables the player, and the next window starts with Picture2 enabled.
    closeGlyph();
    EXPECT_TRUE(sys::windowOf(player)->isEnabled());
    popOutFrom(k, "p");
    EXPECT_TRUE(window()->Picture2.enabled());
}

// --- the player in its page ------------------------------------------------------------------------

// The link hint bar at the bottom of a page stays on top of a player lying under it: while the bar is
// shown the player leaves out the bar's box, so the bar looks the same over the player as beside it;
// once the bar is hidden the player is whole again.
TEST_F(FlashTest, TheLinkHintBarStaysOverThePlayer) {
    // 连接提示 "1"; the player runs 1000 wide from x 300 and 3000 high, so it lies under the bar's
    // row.
    setSetting("连接提示", "1");
    const int k = openFlash(object("p", kFlash, 300, 0, 1000, 3000), 1);
    ASSERT_TRUE(waitFor([&] { return doc(k).getElementById(HintBar::kStripId).isValid(); }));
    QWidget* page = f1().WebBrowser1(k).pageWidget();
    const auto pixel = [&](int x, int y) { return QColor(page->grab().toImage().pixel(x, y)); };
    // The colour the player paints, used to tell player pixels from page pixels.
    const QColor playerColour(0x20, 0x24, 0x2c);
    const int barY = static_cast<int>(page->height() * 0.96) + 8;  // the bar's top is at 96% of the page
    // These two asserts make sure x 600 is on the player and x 200 on the page, so the comparisons
    // below mean what they check.
    ASSERT_EQ(pixel(600, page->height() / 2), playerColour);       // the player, above the bar
    ASSERT_NE(pixel(200, barY), playerColour);                      // the bar beside the player
    // At the bar's row the pixel over the player must match the one beside it, so the bar is drawn
    // over the player.
    EXPECT_TRUE(waitFor([&] { return pixel(600, barY) == pixel(200, barY); }))
        << pixel(600, barY).name().toStdString() << " " << pixel(200, barY).name().toStdString();
    EXPECT_EQ(pixel(600, page->height() / 2), playerColour);

    // A status text without "http" hides the bar.
    doc(k).evaluate(QStringLiteral("window.status = 'ready'"));
    ASSERT_TRUE(waitFor([&] { return doc(k).getElementById(HintBar::kStripId).styleProperty("visibility") == "hidden"; }));
    // Once the bar is hidden the player's colour returns at that spot.
    EXPECT_TRUE(waitFor([&] { return pixel(600, barY) == playerColour; })) << pixel(600, barY).name().toStdString();
}

// The about box lies over the whole page, players included: while it is shown no part of a player
// shows through it; once it is removed the player is whole again.
TEST_F(FlashTest, TheAboutBoxLiesOverThePlayer) {
    // The player covers x 300 to 1100 from the top, so x 700 is on it and x 1200 beside it.
    const int k = openFlash(object("p", kFlash, 300, 0, 800, 600), 1);
    QWidget* page = f1().WebBrowser1(k).pageWidget();
    const auto pixel = [&](int x, int y) { return QColor(page->grab().toImage().pixel(x, y)); };
    const QColor playerColour(0x20, 0x24, 0x2c);
    ASSERT_EQ(pixel(700, 20), playerColour);
    // showOrRemove toggles the about box; the first call shows it over tab k.
    program().find<AboutOverlay>()->showOrRemove();
    ASSERT_TRUE(program().find<AboutOverlay>()->shows(k));
    // The about box's picture covers the page: the player's spot looks like the page beside it.
    EXPECT_TRUE(waitFor([&] { return pixel(700, 20) == pixel(1200, 20); }))
        << pixel(700, 20).name().toStdString() << " " << pixel(1200, 20).name().toStdString();
    // The second call removes it, and the player's colour comes back.
    program().find<AboutOverlay>()->showOrRemove();
    EXPECT_TRUE(waitFor([&] { return pixel(700, 20) == playerColour; })) << pixel(700, 20).name().toStdString();
}

// The job FlashReparent of the Flash pop-out: with no popped-out player back in the front page it
// moves nothing and switches itself off.
namespace {

// The job is started by hand against a page with no player and no pop-out.
class FlashReparentJob : public JobsFixture {};

TEST_F(FlashReparentJob, WithoutAPlayerMovesNothing) {
    openPage("<p>no player</p>");
    // An open pop-out window: the job would have a container to move a player into.
    Form12& w = forms::window<Form12>();
    const int container = w.containerHandle();
    ASSERT_NE(container, 0);
    const QString players = QString::fromLatin1(web::kFlashPlayerClass);
    const auto before = sys::childWindows(container, players);
    // Started by hand, the job runs within the 400 ms advance; the container's player children
    // stay as they were, and the timer is off afterwards.
    forms::start(f1(), Job::FlashReparent);
    clock.advance(400);
    EXPECT_EQ(sys::childWindows(container, players), before);
    EXPECT_FALSE(timer(Job::FlashReparent).enabled());
}

}  // namespace
