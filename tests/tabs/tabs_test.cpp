// Tabs as a person uses them: pages opened into tabs, labels clicked and double-clicked, the tab menu,
// pages that close their own window, the strip laid out for one to nine tabs.
#include "tabs_fixture.h"
#include "support/waits.h"

#include "settings/form8.h"

#include <QApplication>
#include <QtTest/QTest>

namespace {

using forms::Job;

// The same colour values the fixture stores under these setting keys.
const ui::Color kFrontBack = 255;        // 当前标签
const ui::Color kBackText = 0;           // 字体颜色1
const ui::Color kFrontText = 16777215;   // 字体颜色2

// The front tab's label is opaque (backStyle 1) and uses the front back colour and text colour.
void expectFrontLook(Form1& f, int k) {
    EXPECT_EQ(f.lv(k).backStyle(), 1) << "lv(" << k << ")";
    EXPECT_EQ(f.lv(k).backColor(), kFrontBack) << "lv(" << k << ")";
    EXPECT_EQ(f.lv(k).foreColor(), kFrontText) << "lv(" << k << ")";
}

// A back tab's label is transparent (backStyle 0) and uses the back text colour. Its back colour
// is not checked.
void expectBackLook(Form1& f, int k) {
    EXPECT_EQ(f.lv(k).backStyle(), 0) << "lv(" << k << ")";
    EXPECT_EQ(f.lv(k).foreColor(), kBackText) << "lv(" << k << ")";
}

}  // namespace

// --- opening ---------------------------------------------------------------------------------------

TEST_F(TabsTest, OpensNineTabsInOrderEachInFront) {
    // Tabs take slots 2 to 10. Slot 1 is the home browser, WebBrowser1(1).
    for (int k = 2; k <= 10; ++k) {
        const int slot = openPage(QStringLiteral("页面%1").arg(k));
        ASSERT_EQ(slot, k);
        EXPECT_EQ(f().Label9.caption(), QString::number(k));
        // The browser array's upper bound grows with each new slot.
        EXPECT_EQ(f().WebBrowser1.ubound(), k);
        EXPECT_TRUE(f().lv(k).visible());
        expectFrontLook(f(), k);
        for (int other = 2; other < k; ++other) expectBackLook(f(), other);

        auto& home = f().WebBrowser1(1);
        auto& tab = f().WebBrowser1(k);
        EXPECT_TRUE(tab.visible());
        // A tab's browser covers exactly the home browser's rectangle.
        EXPECT_EQ(QRectF(tab.left(), tab.top(), tab.width(), tab.height()),
                  QRectF(home.left(), home.top(), home.width(), home.height()));

        ASSERT_TRUE(f().Image1.exists(k));
        // The icon sits 50 right of its label's left edge and 120 above the label's middle, and is
        // 255 wide.
        EXPECT_DOUBLE_EQ(f().Image1(k).left(), f().lv(k).left() + 50);
        EXPECT_DOUBLE_EQ(f().Image1(k).top(), f().lv(k).height() / 2 - 120);
        EXPECT_DOUBLE_EQ(f().Image1(k).width(), 255);
        EXPECT_TRUE(f().Image1(k).visible());
        // Front-opened tabs show their title after five spaces.
        ASSERT_TRUE(waitCaption(k, QStringLiteral("     页面%1").arg(k)));
    }
    // Every icon follows its label after the last layout.
    for (int k = 2; k <= 10; ++k) EXPECT_DOUBLE_EQ(f().Image1(k).left(), f().lv(k).left() + 50) << k;
    EXPECT_TRUE(services.messages().isEmpty());
}

// Two opens in a row, with no title in between, must still take two separate slots.
TEST_F(TabsTest, TwoQuickOpensLandInTwoTabs) {
    const QString first = pageFile(QStringLiteral("第一页"));
    const QString second = pageFile(QStringLiteral("第二页"));
    // The second open comes before the first page has produced its title.
    EXPECT_EQ(forms::openInNewTab(f(), first), 2);
    EXPECT_EQ(forms::openInNewTab(f(), second), 3);
    EXPECT_EQ(f().Label9.caption(), "3");
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     第一页")));
    ASSERT_TRUE(waitCaption(3, QStringLiteral("     第二页")));
    EXPECT_TRUE(f().WebBrowser1.exists(2));
    EXPECT_TRUE(f().WebBrowser1.exists(3));
}

TEST_F(TabsTest, TwoQuickTypedAddressesOpenTwoTabs) {
    // With 标签打开 set to "1", an address typed into Text7 and sent with Command1 opens in a new tab.
    setAppSetting("标签打开", "1");
    f().Text7.setText(pageFile(QStringLiteral("打字一")));
    f().Command1.press();
    f().Text7.setText(pageFile(QStringLiteral("打字二")));
    f().Command1.press();
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     打字一")));
    ASSERT_TRUE(waitCaption(3, QStringLiteral("     打字二")));
    EXPECT_EQ(f().Label9.caption(), "3");
}

// All nine slots are full. Typing an address asks whether to start over, and No must leave every
// tab and the front slot (10) as they were.
TEST_F(TabsTest, TypedAddressWithAFullStripAnsweredNo) {
    for (int k = 2; k <= 10; ++k) openPage(QStringLiteral("满%1").arg(k));
    const QString address2 = f().WebBrowser1(2).document().url();
    setAppSetting("标签打开", "1");
    services.clearRecords();
    services.queueMsgBoxAnswer(ui::vbNo);
    f().Text7.setText(pageFile(QStringLiteral("不该打开")));
    f().Command1.press();
    EXPECT_EQ(services.messages(), QStringList{"第九个标签已满，即将从第一个标签开始.."});
    // Waits a little so that a late open would have changed a caption.
    waits::settle(200);
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(f().lv(k).caption(), QStringLiteral("     满%1").arg(k)) << k;
    EXPECT_EQ(f().WebBrowser1(2).document().url(), address2);
    EXPECT_EQ(f().Label9.caption(), "10");
}

// A closed slot's caption becomes "?", and the next open takes the lowest such slot, 3 here,
// before anything higher.
TEST_F(TabsTest, ClosedSlotIsReusedFirst) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    closeByMenu(3);
    EXPECT_EQ(f().lv(3).caption(), "?");
    EXPECT_EQ(openPage(QStringLiteral("新页")), 3);
}

// With slot 5 in front and all slots full, a No answer makes openInNewTab return 0 and leaves the
// strip, front and browsers alone.
TEST_F(TabsTest, FullStripAnsweredNoOpensNothing) {
    for (int k = 2; k <= 10; ++k) openPage(QStringLiteral("满%1").arg(k));
    lvClick(5);
    QStringList captions;
    for (int k = 2; k <= 10; ++k) captions << f().lv(k).caption();
    services.clearRecords();

    services.queueMsgBoxAnswer(ui::vbNo);
    EXPECT_EQ(forms::openInNewTab(f(), pageFile(QStringLiteral("不该打开"))), 0);

    ASSERT_EQ(services.boxes().size(), 1u);
    EXPECT_EQ(services.boxes()[0].prompt, "第九个标签已满，即将从第一个标签开始..");
    EXPECT_EQ(services.boxes()[0].title, "标签循环");
    EXPECT_EQ(services.boxes()[0].style, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(f().Label9.caption(), "5");
    EXPECT_EQ(f().WebBrowser1.ubound(), 10);
    for (int k = 2; k <= 10; ++k) {
        EXPECT_TRUE(f().lv(k).visible()) << k;
        EXPECT_EQ(f().lv(k).caption(), captions[k - 2]) << k;
        EXPECT_TRUE(f().WebBrowser1.exists(k)) << k;
    }
    // Checks again after a pause, so a delayed load cannot slip in.
    waits::settle(300);
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(f().lv(k).caption(), captions[k - 2]) << k;
}

// A Yes answer empties slots 3 to 10 at once and reuses slot 2 for the new page, which brings the
// upper bound back to 2.
TEST_F(TabsTest, FullStripAnsweredYesStartsAgainFromSlotTwo) {
    for (int k = 2; k <= 10; ++k) openPage(QStringLiteral("满%1").arg(k));
    services.clearRecords();
    services.queueMsgBoxAnswer(ui::vbYes);
    EXPECT_EQ(forms::openInNewTab(f(), pageFile(QStringLiteral("重新开始"))), 2);

    EXPECT_EQ(services.messages(), QStringList{"第九个标签已满，即将从第一个标签开始.."});
    EXPECT_EQ(f().Label9.caption(), "2");
    EXPECT_TRUE(f().lv(2).visible());
    expectFrontLook(f(), 2);
    for (int k = 3; k <= 10; ++k) {
        EXPECT_FALSE(f().lv(k).visible()) << k;
        EXPECT_EQ(f().lv(k).caption(), "?") << k;
        EXPECT_FALSE(f().WebBrowser1.exists(k)) << k;
        EXPECT_FALSE(f().Image1.exists(k)) << k;
    }
    // No tab document stays attached once the strip has been cleared.
    EXPECT_TRUE(f().ORIBERISA.document().isNull());
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     重新开始")));
    EXPECT_EQ(f().WebBrowser1.ubound(), 2);
}

// confirmOpen asks on a full strip and returns true on Yes. The open that follows must not ask a
// second time.
TEST_F(TabsTest, OpenerThatAskedFirstIsNotAskedTwice) {
    for (int k = 2; k <= 10; ++k) openPage(QStringLiteral("满%1").arg(k));
    services.clearRecords();
    services.queueMsgBoxAnswer(ui::vbYes);
    ASSERT_TRUE(tabs->opening.confirmOpen());
    EXPECT_EQ(forms::openInNewTab(f(), pageFile(QStringLiteral("问过了"))), 2);
    EXPECT_EQ(services.messages().size(), 1);

    // With free slots there is nothing to ask.
    services.clearRecords();
    // With free slots, confirmOpen returns true without showing anything.
    EXPECT_TRUE(tabs->opening.confirmOpen());
    EXPECT_TRUE(services.messages().isEmpty());
}

// --- switching -------------------------------------------------------------------------------------

TEST_F(TabsTest, ClickingTabsSwitchesTheFront) {
    openPage(QStringLiteral("甲页"));
    const QString addressA = f().WebBrowser1(2).document().url();
    openPage(QStringLiteral("乙页"));
    openPage(QStringLiteral("丙页"));
    ASSERT_EQ(f().Label9.caption(), "4");

    // Clicking a back tab brings it to the front. The address box shows its address in shown()
    // form, and the page gets the focus.
    lvClick(2);
    EXPECT_EQ(f().Label9.caption(), "2");
    expectFrontLook(f(), 2);
    expectBackLook(f(), 4);
    // shown() keeps the address from its first "http". A file path has none and is shown whole.
    EXPECT_EQ(f().Text7.text(), shown(addressA));
    EXPECT_EQ(f().ORIBERISA.document(), f().WebBrowser1(2).document());
    EXPECT_TRUE(f().WebBrowser1(2).pageWidget()->hasFocus());

    // Clicking the front tab again changes nothing but the focus.
    f().Text7.setText(QStringLiteral("打字中"));
    lvClick(2);
    EXPECT_EQ(f().Label9.caption(), "2");
    EXPECT_EQ(f().Text7.text(), "打字中");

    // The icon leads to the same switch.
    iconClick(3);
    EXPECT_EQ(f().Label9.caption(), "3");
    expectFrontLook(f(), 3);
    expectBackLook(f(), 2);
}

// An http address is shown exactly as served.
TEST_F(TabsTest, ShownAddressStartsAtHttp) {
    server.addPage("/a", "<html><head><meta charset=\"utf-8\"><title>网页</title></head><body>x</body></html>");
    const int k = forms::openInNewTab(f(), server.urlText("/a"));
    ASSERT_TRUE(waitCaption(k, QStringLiteral("     网页")));
    openPage(QStringLiteral("另一页"));
    lvClick(k);
    EXPECT_EQ(f().Text7.text(), server.urlText("/a"));
}

TEST_F(TabsTest, HomeTitleGoesToTheTitleStrip) {
    f().WebBrowser1(1).Navigate(pageFile(QStringLiteral("导航页")));
    // The home page's title goes to Label2(0) rather than to a tab caption.
    ASSERT_TRUE(waits::until([&] { return f().Label2(0).caption() == QStringLiteral("导航页"); }));
    EXPECT_TRUE(f().Label2(0).visible());
    // A tab's title hides the strip again.
    openPage(QStringLiteral("标签页"));
    EXPECT_FALSE(f().Label2(0).visible());
}

TEST_F(TabsTest, BackgroundTitleGoesToItsOwnTab) {
    openPage(QStringLiteral("后面"));
    openPage(QStringLiteral("前面"));
    ASSERT_EQ(f().Label9.caption(), "3");
    // The page in tab 2 changes its title while tab 3 is in front.
    f().WebBrowser1(2).document().evaluate(QStringLiteral("document.title = '后面改了'"));
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     后面改了")));
    EXPECT_EQ(f().lv(3).caption(), QStringLiteral("     前面"));
}

// One titles case: the 字数 setting, the page title, and the caption expected.
struct TitleCase {
    const char* count;  // 字数
    const char* title;
    const char* caption;
};

TEST_F(TabsTest, TitlesAreCutToTheCharacterCount) {
    // Cutting keeps 字数 UTF-16 units and adds "…". For example, with 5, "ABCD😀EFGH" keeps ABCD (4
    // units); the emoji would make 6, so it is left out. With 6 it fits. "ñé😀" with 3 keeps ñé,
    // "عربي😀😀" with 4 keeps the four letters, and "한국어 페" is exactly 5. An empty or non-numeric 字数
    // cuts nothing.
    const TitleCase cases[] = {
        {"8", "三个字", "     三个字"},
        {"8", "一二三四五六七八", "     一二三四五六七八"},
        {"8", "一二三四五六七八九十", "     一二三四五六七八…"},
        {"5", "abcdefg", "     abcde…"},
        {"5", "abcde", "     abcde"},
        {"", "没有字数的时候整个标题都显示", "     没有字数的时候整个标题都显示"},
        {"x", "字数不是数字", "     字数不是数字"},
        // A character outside the basic plane counts two and is never cut in half: kept whole or left out.
        {"5", "ABCD😀EFGH", "     ABCD…"},
        {"6", "ABCD😀EFGH", "     ABCD😀…"},
        {"5", "한국어 페이지😀", "     한국어 페…"},
        {"3", "ñé😀", "     ñé…"},
        {"4", "عربي😀😀", "     عربي…"},
    };
    for (const auto& c : cases) {
        setAppSetting("字数", QString::fromUtf8(c.count));
        const int k = forms::openInNewTab(f(), pageFile(QString::fromUtf8(c.title)));
        EXPECT_TRUE(waitCaption(k, QString::fromUtf8(c.caption))) << c.count << " / " << c.title << " -> \""
                                                                  << f().lv(k).caption().toStdString() << "\"";
        // The tab is closed, and 100 on the clock lets the teardown remove its browser before the
        // next case opens.
        closeByMenu(k);
        clock.advance(100);
    }
}

// A page that clears its title shows only the five spaces, yet its slot stays taken.
TEST_F(TabsTest, EmptyTitleStillTakesTheSlot) {
    openPage(QStringLiteral("有标题"));
    f().WebBrowser1(2).document().evaluate(QStringLiteral("document.title = ''"));
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     ")));
    EXPECT_EQ(openPage(QStringLiteral("下一个")), 3);
}

TEST_F(TabsTest, BackFlagsFollowTheFrontTab) {
    openPage(QStringLiteral("第一页"));
    f().WebBrowser1(2).Navigate(pageFile(QStringLiteral("第二页")));
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     第二页")));
    // backFlags and forwardFlags are indexed by the same value 2 used for the tab. After a
    // navigation inside tab 2, only going back is possible.
    ASSERT_TRUE(waits::until([&] { return f().backFlags[2] == 1; }));
    EXPECT_EQ(f().forwardFlags[2], 0);
    f().WebBrowser1(2).GoBack();
    ASSERT_TRUE(waits::until([&] { return f().forwardFlags[2] == 1; }));
    EXPECT_EQ(f().backFlags[2], 0);

    // A tab in the back reports nothing into the flags.
    openPage(QStringLiteral("第三页"));
    f().WebBrowser1(2).GoForward();
    ASSERT_TRUE(waitCaption(2, QStringLiteral("     第二页")));
    waits::settle(100);
    EXPECT_EQ(f().forwardFlags[2], 1);
    EXPECT_EQ(f().backFlags[2], 0);
}

// --- background open and its title job -------------------------------------------------------------

TEST_F(TabsTest, BackgroundOpenKeepsTheFrontAndFillsTheTitleLater) {
    openPage(QStringLiteral("前台"));
    // A background open takes the next free slot, 3, without changing the front (2) and without an
    // icon. BackgroundTitle is armed with the slot number in its tag.
    const int k = tabs->opening.openInBackground(pageFile(QStringLiteral("悄悄打开的页")));
    ASSERT_EQ(k, 3);
    EXPECT_EQ(f().Label9.caption(), "2");
    EXPECT_TRUE(f().lv(3).visible());
    expectBackLook(f(), 3);
    EXPECT_FALSE(f().Image1.exists(3));
    EXPECT_EQ(timer(Job::BackgroundTitle).tag(), "3");
    EXPECT_TRUE(timer(Job::BackgroundTitle).enabled());

    ASSERT_TRUE(waits::until([&] { return docTitle(3) == QStringLiteral("悄悄打开的页"); }));
    clock.advance(1000);
    // The title job writes the title without the five-space prefix that front-opened tabs get.
    EXPECT_EQ(f().lv(3).caption(), QStringLiteral("悄悄打开的页"));
    EXPECT_FALSE(timer(Job::BackgroundTitle).enabled());
    EXPECT_EQ(f().Label9.caption(), "2");
}

TEST_F(TabsTest, BackgroundTitleIsCutWithoutSplittingACharacter) {
    openPage(QStringLiteral("前台"));
    setAppSetting("字数", "5");
    const int k = tabs->opening.openInBackground(pageFile(QStringLiteral("ABCD😀EFGH")));
    ASSERT_TRUE(waits::until([&] { return docTitle(k) == QStringLiteral("ABCD😀EFGH"); }));
    clock.advance(1000);
    // The background title is cut by the same UTF-16 rule. With 5, the emoji is left out.
    EXPECT_EQ(f().lv(k).caption(), QStringLiteral("ABCD…"));
}

TEST_F(TabsTest, TitleJobEndsWhenItsTabIsClosed) {
    openPage(QStringLiteral("前台"));
    // 字数 "1" keeps the title from ever matching the page's, so the job stays armed.
    setAppSetting("字数", "1");  // titles never get longer than two characters
    const int k = tabs->opening.openInBackground(pageFile(QStringLiteral("长标题的页")));
    ASSERT_EQ(k, 3);
    clock.advance(1000);
    EXPECT_TRUE(timer(Job::BackgroundTitle).enabled());
    closeByMenu(3);
    // Within 2000 after its tab closes, the title job switches itself off, and the caption stays
    // "?".
    clock.advance(2000);
    EXPECT_FALSE(timer(Job::BackgroundTitle).enabled());
    EXPECT_EQ(f().lv(3).caption(), "?");
}

// A full strip refuses a background open with 0 and a critical box. A closed slot below the front
// makes room again.
TEST_F(TabsTest, BackgroundOpenRefusedOnlyWithoutAFreeSlot) {
    for (int k = 2; k <= 10; ++k) openPage(QStringLiteral("满%1").arg(k));
    services.clearRecords();
    EXPECT_EQ(tabs->opening.openInBackground(pageFile(QStringLiteral("不行"))), 0);
    EXPECT_EQ(services.messages(), QStringList{"标签满了，不能打开"});
    EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbCritical);

    // Slot 10 is still loaded, but the closed slot 4 is free: the tab opens there, behind the front.
    closeByMenu(4);
    services.clearRecords();
    EXPECT_EQ(tabs->opening.openInBackground(pageFile(QStringLiteral("第四个"))), 4);
    EXPECT_TRUE(services.messages().isEmpty());
    EXPECT_TRUE(f().lv(4).visible());
    expectBackLook(f(), 4);
    EXPECT_EQ(f().Label9.caption(), "10");
    ASSERT_TRUE(waits::until([&] { return docTitle(4) == QStringLiteral("第四个"); }));
    clock.advance(1000);
    EXPECT_EQ(f().lv(4).caption(), QStringLiteral("第四个"));
}

// Two background opens in a row take slots 3 and 4, and neither changes the front.
TEST_F(TabsTest, TwoBackgroundOpensUseTwoSlots) {
    openPage(QStringLiteral("前台"));
    EXPECT_EQ(tabs->opening.openInBackground(pageFile(QStringLiteral("后台一"))), 3);
    EXPECT_EQ(tabs->opening.openInBackground(pageFile(QStringLiteral("后台二"))), 4);
    ASSERT_TRUE(waits::until([&] { return docTitle(3) == QStringLiteral("后台一"); }));
    ASSERT_TRUE(waits::until([&] { return docTitle(4) == QStringLiteral("后台二"); }));
    EXPECT_EQ(f().Label9.caption(), "2");
}

// --- closing ---------------------------------------------------------------------------------------

TEST_F(TabsTest, ClosingTheOnlyTabBringsTheHomePageBack) {
    f().WebBrowser1(1).Navigate(pageFile(QStringLiteral("导航")));
    ASSERT_TRUE(waits::until([&] { return f().Label2(0).caption() == QStringLiteral("导航"); }));
    openPage(QStringLiteral("唯一的标签"));
    closeByMenu(2);

    EXPECT_FALSE(f().lv(2).visible());
    EXPECT_EQ(f().lv(2).caption(), "?");
    EXPECT_EQ(f().lv(2).foreColor(), kBackText);
    EXPECT_EQ(f().Label9.caption(), "1");
    EXPECT_EQ(f().Label2(0).caption(), QStringLiteral("导航"));
    EXPECT_TRUE(f().Label2(0).visible());
    EXPECT_EQ(f().Text7.text(), f().WebBrowser1(1).document().url());
    EXPECT_FALSE(f().Image1.exists(2));
    // Existing comment aside: the browser must still exist until the clock reaches 100.
    EXPECT_TRUE(f().WebBrowser1.exists(2));  // the browser goes at the teardown tick
    clock.advance(99);
    EXPECT_TRUE(f().WebBrowser1.exists(2));
    clock.advance(1);
    EXPECT_FALSE(f().WebBrowser1.exists(2));
    EXPECT_EQ(f().WebBrowser1.ubound(), 1);
    // Form4's Timer1 ends with tag "0" after the teardown.
    EXPECT_EQ(f4().Timer1.tag(), "0");
}

// Slot 4 (a back tab) is closed, then front tab 3 is closed. The highest visible slot, 5, comes to
// the front and Command10's tag follows it.
TEST_F(TabsTest, ClosingTheFrontTabBringsTheHighestVisibleTab) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    openPage(QStringLiteral("五页"));
    closeByMenu(4);
    lvClick(3);
    closeByMenu(3);
    EXPECT_EQ(f().Label9.caption(), "5");
    expectFrontLook(f(), 5);
    EXPECT_EQ(f().Text7.text(), shown(f().WebBrowser1(5).document().url()));
    EXPECT_EQ(f().Command10.tag(), "5");
    // The strip closed its gap and the icons followed their labels.
    EXPECT_DOUBLE_EQ(f().lv(5).left(), f().lv(2).left() + f().lv(2).width() - 20);
    EXPECT_DOUBLE_EQ(f().Image1(5).left(), f().lv(5).left() + 50);
    clock.advance(100);
    // One 100 teardown removes both closed browsers.
    EXPECT_FALSE(f().WebBrowser1.exists(3));
    EXPECT_FALSE(f().WebBrowser1.exists(4));
}

TEST_F(TabsTest, FrontTabDocumentFollowsTheFrontAfterCloses) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    // The front tab closed: tab 3 comes to the front, and its document is attached at the teardown.
    closeByMenu(4);
    clock.advance(100);
    EXPECT_EQ(f().ORIBERISA.document(), f().WebBrowser1(3).document());

    // Close-all attaches the kept tab's document at once.
    menuOnTab(2, 3);
    // Close-all through item 3 keeps tab 2 and attaches its document at once, without waiting for
    // the teardown.
    EXPECT_EQ(f().ORIBERISA.document(), f().WebBrowser1(2).document());

    // The last tab closed: its browser is gone at the teardown and no tab document stays attached.
    closeByMenu(2);
    clock.advance(100);
    EXPECT_EQ(f().Label9.caption(), "1");
    EXPECT_TRUE(f().ORIBERISA.document().isNull());
}

// Closing back tab 2 keeps front tab 4. Tab 3 moves to the first label position, 150 − 10 = 140.
TEST_F(TabsTest, ClosingABackTabKeepsTheFront) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    closeByMenu(2);
    EXPECT_EQ(f().Label9.caption(), "4");
    expectFrontLook(f(), 4);
    EXPECT_FALSE(f().lv(2).visible());
    EXPECT_DOUBLE_EQ(f().lv(3).left(), 150 - 10);
    EXPECT_DOUBLE_EQ(f().Image1(3).left(), f().lv(3).left() + 50);
}

// 双击关闭 "0" keeps the tab; "1", "" and "是" close it.
TEST_F(TabsTest, CloseByDoubleClickFollowsTheSetting) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    struct Case {
        const char* setting;
        bool closes;
    };
    const Case cases[] = {{"0", false}, {"1", true}, {"", true}, {"是", true}};
    for (const auto& c : cases) {
        setAppSetting("双击关闭", QString::fromUtf8(c.setting));
        // Tab 2 is closed by the first closing case, so later cases use tab 3 or the refilled
        // slot.
        const int k = f().lv(2).visible() ? 2 : 3;
        ASSERT_TRUE(f().lv(k).visible());
        lvDoubleClick(k);
        EXPECT_EQ(!f().lv(k).visible(), c.closes) << c.setting;
        if (c.closes) {
            // After a close, the teardown runs and a page fills the freed slot for the next case.
            clock.advance(100);
            openPage(QStringLiteral("补上"));
        }
    }
}

// A swatch click of the colour picker sets its result flag; the next double-click on a tab label only
// consumes it, the one after closes the tab as usual. The flag is "1" after every swatch click, also
// when no colour was stored.
TEST_F(TabsTest, DoubleClickAfterASwatchClickOnlyConsumesThePickersFlag) {
    const int k = openPage(QStringLiteral("二页"));
    ASSERT_EQ(k, 2);
    Form8& picker = forms::window<Form8>();
    // The swatch index 63 is arbitrary; the flag is set after any swatch click.
    picker.Text1.onClick(63);
    ASSERT_EQ(picker.Text1(0).tag(), "1");

    lvDoubleClick(k);
    EXPECT_TRUE(f().lv(k).visible());
    EXPECT_EQ(picker.Text1(0).tag(), "0");
    lvDoubleClick(k);
    EXPECT_FALSE(f().lv(k).visible());
}

// A double-click must not create the picker window just to read its flag.
TEST_F(TabsTest, DoubleClickWithThePickerNeverOpenedMakesNoPickerWindow) {
    const int k = openPage(QStringLiteral("二页"));
    lvDoubleClick(k);
    EXPECT_FALSE(f().lv(k).visible());
    EXPECT_EQ(forms::windows().existing<Form8>(), nullptr);
}

// A picker closed since its last swatch click took its flag with it.
TEST_F(TabsTest, DoubleClickAfterThePickerClosedClosesTheTab) {
    const int k = openPage(QStringLiteral("二页"));
    Form8& picker = forms::window<Form8>();
    picker.Text1.onClick(1);
    picker.unload();
    lvDoubleClick(k);
    EXPECT_FALSE(f().lv(k).visible());
    EXPECT_EQ(forms::windows().existing<Form8>(), nullptr);
}

// Three closes in a row, including front tab 6, show no box and make 5 the front. One teardown
// removes all three browsers.
TEST_F(TabsTest, QuickClosesAllCountAndLeaveNoBrowserBehind) {
    for (int k = 2; k <= 6; ++k) openPage(QStringLiteral("页%1").arg(k));
    services.clearRecords();
    closeByMenu(3);
    closeByMenu(4);
    closeByMenu(6);
    EXPECT_TRUE(services.messages().isEmpty());
    for (int k : {3, 4, 6}) EXPECT_FALSE(f().lv(k).visible()) << k;
    EXPECT_EQ(f().Label9.caption(), "5");
    clock.advance(100);
    for (int k : {3, 4, 6}) EXPECT_FALSE(f().WebBrowser1.exists(k)) << k;
    EXPECT_TRUE(f().WebBrowser1.exists(2));
    EXPECT_TRUE(f().WebBrowser1.exists(5));
    EXPECT_EQ(f4().Timer1.tag(), "0");
}

// Slot 3 is reopened before its teardown runs. The teardown must keep the new browser and still
// destroy the old widget.
TEST_F(TabsTest, SlotReopenedBeforeTheTeardownKeepsItsNewBrowser) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    closeByMenu(3);
    web::WebBrowser* old = &f().WebBrowser1(3);
    QPointer<QWidget> oldWidget = old->widget();
    EXPECT_EQ(forms::openInNewTab(f(), pageFile(QStringLiteral("新三"))), 3);
    clock.advance(100);
    ASSERT_TRUE(f().WebBrowser1.exists(3));
    EXPECT_TRUE(f().WebBrowser1(3).visible());
    ASSERT_TRUE(waitCaption(3, QStringLiteral("     新三")));
    // Gives the deferred deletion time to finish before the QPointer is checked.
    waits::settle(50);
    EXPECT_TRUE(oldWidget.isNull());
}

// Clicking tab 2 while tab 4 waits for its teardown must not make the teardown hit tabs 2 or 3.
TEST_F(TabsTest, PressingAnotherLabelDuringTheTeardownDestroysOnlyTheClosedTab) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    closeByMenu(4);
    lvClick(2);
    clock.advance(100);
    EXPECT_FALSE(f().WebBrowser1.exists(4));
    EXPECT_TRUE(f().WebBrowser1.exists(2));
    EXPECT_TRUE(f().WebBrowser1.exists(3));
    EXPECT_EQ(f().Label9.caption(), "2");
}

// window_close.html lets the test call window.close() from a back tab's page. The tab closes as if
// from the menu, and front tab 3 stays.
TEST_F(TabsTest, PageInABackTabClosesItsOwnTab) {
    const int closing = forms::openInNewTab(f(), pagesDir() + "/window_close.html");
    ASSERT_TRUE(waitCaption(closing, QStringLiteral("     关闭窗口")));
    openPage(QStringLiteral("前台"));
    ASSERT_EQ(f().Label9.caption(), "3");

    f().WebBrowser1(2).document().evaluate(QStringLiteral("window.close()"));
    ASSERT_TRUE(waits::until([&] { return !f().lv(2).visible(); }));
    EXPECT_EQ(f().lv(2).caption(), "?");
    EXPECT_TRUE(f().lv(3).visible());
    EXPECT_EQ(f().Label9.caption(), "3");
    expectFrontLook(f(), 3);
    clock.advance(100);
    waits::settle(50);
    EXPECT_FALSE(f().WebBrowser1.exists(2));
    EXPECT_TRUE(f().WebBrowser1.exists(3));
}

// window.close() from the home page is ignored: the home browser and its document remain, and so
// does tab 2.
TEST_F(TabsTest, HomePageClosingItsWindowIsRefused) {
    f().WebBrowser1(1).Navigate(pagesDir() + "/window_close.html");
    ASSERT_TRUE(waits::until([&] { return f().Label2(0).caption() == QStringLiteral("关闭窗口"); }));
    openPage(QStringLiteral("标签"));
    f().WebBrowser1(1).document().evaluate(QStringLiteral("window.close()"));
    waits::settle(200);
    EXPECT_TRUE(f().lv(2).visible());
    EXPECT_TRUE(f().WebBrowser1.exists(1));
    EXPECT_FALSE(f().WebBrowser1(1).document().isNull());
}

// Command11's tooltip names the listed tab. Closing that tab stops ElementListStep; closing any
// other leaves it running.
TEST_F(TabsTest, ClosingTheListedTabStopsTheElementList) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    openPage(QStringLiteral("四页"));
    struct Case {
        int listed;
        int closed;
        bool stops;
    };
    // The listed tab is tab 2 (in the back) or the front tab; closing another tab leaves the run.
    const Case cases[] = {{2, 3, false}, {2, 2, true}, {4, 4, true}};
    for (const auto& c : cases) {
        f().Command11.setToolTipText(QString::number(c.listed));
        timer(Job::ElementListStep).setEnabled(true);
        closeByMenu(c.closed);
        EXPECT_EQ(!timer(Job::ElementListStep).enabled(), c.stops) << c.listed << " / " << c.closed;
        timer(Job::ElementListStep).setEnabled(false);
        // Each case ends by disarming the step, running the teardown and refilling the freed slot,
        // so every case starts with three tabs.
        clock.advance(100);
        openPage(QStringLiteral("补页"));
    }
}

// Closing the popped-out tab first brings it to the front and clears Command7's tag to "0". Only
// the second close removes it.
TEST_F(TabsTest, PoppedOutTabComesToTheFrontInsteadOfClosing) {
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    f().Command7.setTag("2");
    closeByMenu(2);
    EXPECT_TRUE(f().lv(2).visible());
    EXPECT_EQ(f().Label9.caption(), "2");
    EXPECT_EQ(f().Command7.tag(), "0");
    closeByMenu(2);
    EXPECT_FALSE(f().lv(2).visible());
}

// Close-all on tab 3 keeps tab 3 and popped-out tab 5 and removes tabs 2, 4 and 6 at once,
// browsers and icons included.
TEST_F(TabsTest, CloseAllKeepsTheClickedAndThePoppedOutTab) {
    for (int k = 2; k <= 6; ++k) openPage(QStringLiteral("页%1").arg(k));
    f().Command7.setTag("5");
    menuOnTab(3, 3);
    EXPECT_EQ(f().Label9.caption(), "3");
    expectFrontLook(f(), 3);
    EXPECT_EQ(f().Text7.text(), shown(f().WebBrowser1(3).document().url()));
    for (int k : {2, 4, 6}) {
        EXPECT_FALSE(f().lv(k).visible()) << k;
        EXPECT_EQ(f().lv(k).caption(), "?") << k;
        EXPECT_FALSE(f().WebBrowser1.exists(k)) << k;
        EXPECT_FALSE(f().Image1.exists(k)) << k;
    }
    EXPECT_TRUE(f().lv(5).visible());
    EXPECT_TRUE(f().WebBrowser1.exists(5));
    EXPECT_EQ(f().Command10.tag(), "3");
    // Tab 3 moves to the first label position, 140.
    EXPECT_DOUBLE_EQ(f().lv(3).left(), 150 - 10);
    EXPECT_DOUBLE_EQ(f().Image1(3).left(), f().lv(3).left() + 50);
}

// With only the clicked tab open, close-all shows a critical box and closes nothing.
TEST_F(TabsTest, CloseAllWithOneTabIsRefused) {
    openPage(QStringLiteral("唯一"));
    services.clearRecords();
    menuOnTab(2, 3);
    EXPECT_EQ(services.messages(), QStringList{"不包含被点击的标签"});
    EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbCritical);
    EXPECT_TRUE(f().lv(2).visible());
}

// Item 6 brings the home page to the front. With home already in front, the same item brings the
// pressed tab forward instead.
TEST_F(TabsTest, BackToHome) {
    f().WebBrowser1(1).Navigate(pageFile(QStringLiteral("导航")));
    ASSERT_TRUE(waits::until([&] { return f().Label2(0).caption() == QStringLiteral("导航"); }));
    openPage(QStringLiteral("二页"));
    openPage(QStringLiteral("三页"));
    menuOnTab(2, 6);
    EXPECT_EQ(f().Label9.caption(), "1");
    expectBackLook(f(), 3);
    EXPECT_EQ(f().Text7.text(), f().WebBrowser1(1).document().url());
    // With the home page in front the item brings the pressed tab to the front.
    menuOnTab(2, 6);
    EXPECT_EQ(f().Label9.caption(), "2");
    expectFrontLook(f(), 2);
}

// The menu captions come from the stored CNB01 to CNB06 texts. queuePopupNone closes the menu
// unchosen, so the tab stays.
TEST_F(TabsTest, MenuCaptionsComeFromTheCaptionsFile) {
    openPage(QStringLiteral("二页"));
    writeCaptions({"甲", "乙", "丙", "丁", "戊", "己"});
    services.queuePopupNone();
    rightPress(2);
    ASSERT_EQ(services.popups().size(), 1u);
    EXPECT_EQ(services.popups()[0].captions(), (QStringList{"甲", "乙", "丙", "丁", "戊", "己"}));
    // Form4's BQYJ100(1) carries the pressed slot's number, 2, as its tag.
    EXPECT_EQ(f4().BQYJ100(1).tag(), "2");
    EXPECT_TRUE(f().lv(2).visible());
}
