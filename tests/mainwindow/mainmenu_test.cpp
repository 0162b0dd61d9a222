// The main menu as the right button on the window background shows it: captions from 右键.txt, the
// colour scheme and margin marks, the page-filter marks, the search engine items; the left press and
// its no-refresh flag; the history group.
#include "support/program/program_fixture.h"
#include "support/stored_settings.h"

#include "forms/settings.h"
#include "forms/windowowner.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "media/form2.h"
#include "records/form3.h"
#include "records/form6.h"
#include "settings/form5.h"
#include "platform/sys/programfolder.h"
#include "records/form13.h"

#include <QApplication>

#include <cctype>
#include <cstring>
#include <QFile>
#include <QMouseEvent>

namespace {

// A test name for a stored value: its ASCII letters and digits, or the case number.
std::string caseName(const char* value, size_t index) {
    // Keeps only ASCII letters and digits and turns each '.' into '_', so "0.0" gives "0_0" and
    // "2.5" gives "2_5"; the bytes of a UTF-8 character such as "灰" are not ASCII letters and are
    // dropped.
    std::string name;
    for (const char* c = value; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (*c == '.') name += "_";
    // When nothing is left, or some character was dropped, the case number goes in front so names
    // stay non-empty and distinct: "" at index 1 gives "Case1" and "-1" at index 7 gives
    // "Case7_1", while "03" and "3" keep their own names.
    if (name.empty() || name.size() != std::strlen(value)) name = "Case" + std::to_string(index) + (name.empty() ? "" : "_" + name);
    return name;
}

// Each test starts the program once and then clears the records that services kept during
// start-up, so the popup and message lists the tests check hold what their own presses add.
class MainMenuTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(start(QString(), false));
        services.clearRecords();
    }
    // A press of `button` on the bare window background, as the window system delivers it.
    void pressBackground(Qt::MouseButton button) {
        // 4000 twips at 15 twips a pixel, cut to 266 by integer division: the point, in pixels of
        // the main window's widget, where the background is pressed.
        const QPoint spot(4000 / 15, 4000 / 15);
        QMouseEvent press(QEvent::MouseButtonPress, spot, button, button, Qt::NoModifier);
        // sendEvent delivers at once, so the window's handler has run, and any popup is recorded,
        // before the next line; the release carries no held buttons.
        QApplication::sendEvent(f1().widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, spot, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f1().widget(), &release);
    }
    // Pops the main menu up with the right button and returns the item as it stood at the popup.
    const ShownPopup& popUp() {
        // The popup is answered with no choice, so showing the menu runs no item's action and the
        // record shows only how the items stood.
        services.queuePopupNone();
        const size_t before = services.popups().size();
        pressBackground(Qt::RightButton);
        // Exactly one popup is recorded per right press; the caller gets that record and reads the
        // items as they stood when it was shown.
        EXPECT_EQ(services.popups().size(), before + 1);
        return services.popups().back();
    }
    // Index -1 looks an item up by name alone; other values pick one member of an indexed item
    // group. A missing item fails the expectation with its name and index and yields a default
    // item, so the test goes on instead of reading through null.
    static const ui::PopupItem& item(const ShownPopup& popup, const char* name, int index = -1) {
        const ui::PopupItem* i = popup.item(QString::fromUtf8(name), index);
        EXPECT_NE(i, nullptr) << name << " " << index;
        static const ui::PopupItem none;
        return i ? *i : none;
    }
    // Reads the text stored under key in the Youjian text file, so the expected captions follow
    // that file's content rather than fixed strings.
    QString youjian(const char* key) const { return storedText(forms::Txt::Youjian, QString::fromUtf8(key)); }
};

// The left press sets noRefresh to 1 with no menu, the middle press changes nothing, and the right
// press shows the menu named "caidan" and leaves noRefresh as it found it.
TEST_F(MainMenuTest, ButtonsOnTheBackground) {
    f1().noRefresh = 0;
    pressBackground(Qt::LeftButton);
    EXPECT_EQ(f1().noRefresh, 1);
    EXPECT_TRUE(services.popups().empty());

    f1().noRefresh = 0;
    pressBackground(Qt::MiddleButton);
    EXPECT_EQ(f1().noRefresh, 0);
    EXPECT_TRUE(services.popups().empty());

    // Set to 1 first: the check below then shows that the right press does not reset it.
    f1().noRefresh = 1;
    const ShownPopup& p = popUp();
    EXPECT_EQ(p.menu.name, "caidan");
    EXPECT_EQ(f1().noRefresh, 1);
}

// Captions are read again at each popup: after the stored texts change, the second popup shows the
// new history caption and the new engine name without a restart.
TEST_F(MainMenuTest, CaptionsComeFromTheMenuTextFileAtEachPopup) {
    const ShownPopup& first = popUp();
    EXPECT_EQ(item(first, "caidan100", 1).caption, youjian("CNE01"));
    EXPECT_EQ(item(first, "caidan100", 2).caption, youjian("CNE02"));
    EXPECT_EQ(item(first, "WYJZ").caption, youjian("CNE04"));
    EXPECT_EQ(item(first, "SSYQ").caption, youjian("CNE05"));
    EXPECT_EQ(item(first, "WYSF").caption, youjian("CNE06"));
    EXPECT_EQ(item(first, "RCGJ").caption, youjian("CNE07"));
    const char* lishi[] = {"CNE08", "CNE09", "CNE10", "CNE11", "CNE12"};
    // LISHI items 1 to 5 take CNE08 to CNE12 and GB items 1 to 4 take CNE13 to CNE16; i - 1 turns
    // the 1-based item index into the array position.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(item(first, "LISHI", i).caption, youjian(lishi[i - 1])) << i;
    const char* gb[] = {"CNE13", "CNE14", "CNE15", "CNE16"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(item(first, "GB", i).caption, youjian(gb[i - 1])) << i;
    // The colour submenu's items keep their own captions.
    EXPECT_EQ(item(first, "peise", 1).caption, "灰(&1)");

    // CNE08 is the caption of LISHI item 1 and 搜索名字4 that of engine item 4, as the second popup
    // checks.
    storeText(forms::Txt::Youjian, "CNE08", "我的收藏");
    storeText(forms::Txt::Sousuo, "搜索名字4", "第四个");
    const ShownPopup& second = popUp();
    EXPECT_EQ(item(second, "LISHI", 1).caption, "我的收藏");
    EXPECT_EQ(item(second, "SSYQ100", 4).caption, "第四个");
}

TEST_F(MainMenuTest, MissingMenuTextFileGivesEmptyCaptions) {
    // With both text files gone every caption read from them is empty, and the empty 搜索引擎 marks no
    // engine, so items 1 to 9 all stay enabled.
    QFile::remove(path("\\txt\\右键.txt"));
    QFile::remove(path("\\txt\\sousuo.txt"));
    setSetting("搜索引擎", "");
    const ShownPopup& p = popUp();
    EXPECT_EQ(item(p, "caidan100", 1).caption, "");
    EXPECT_EQ(item(p, "GB", 4).caption, "");
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(item(p, "SSYQ100", n).caption, "") << n;
        EXPECT_TRUE(item(p, "SSYQ100", n).enabled) << n;
    }
}

// LISHI item 5 is shown greyed, while item 4 beside it stays usable.
TEST_F(MainMenuTest, OptionsPanelItemIsDisabled) {
    const ShownPopup& p = popUp();
    EXPECT_FALSE(item(p, "LISHI", 5).enabled);
    EXPECT_TRUE(item(p, "LISHI", 4).enabled);
}

// --- page-filter marks ---------------------------------------------------------------------------

struct FilterCase {
    // value is stored for one key; checked is how that key's WYJZ100 item is expected to be
    // marked.
    const char* value;
    bool checked;
};

// gtest prints a parameter with this overload in failure messages, showing the stored value in
// quotes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << "'" << c.value << "'"; }

class PageFilterMarks : public MainMenuTest, public ::testing::WithParamInterface<FilterCase> {};

// Per the cases below, an item is checked when its key reads as zero ("0", "0.0") or not as a
// number ("", "abc"), and unchecked for "1" and "2".
TEST_P(PageFilterMarks, CheckedWhenOnOrUnreadable) {
    const FilterCase c = GetParam();
    const char* keys[] = {"框架不加载", "脚本被删除", "框架被删除"};
    // Each key on its own: the other two hold the opposite state.
    for (int k = 0; k < 3; ++k) {
        // All three keys first get the value whose mark is the opposite of c.checked ("1" when
        // checked is expected), then key k alone gets the case's value, so a mark taken from the
        // wrong key shows up as a mismatch.
        for (int o = 0; o < 3; ++o) setSetting(QString::fromUtf8(keys[o]), c.checked ? "1" : "0");
        setSetting(QString::fromUtf8(keys[k]), QString::fromUtf8(c.value));
        const ShownPopup& p = popUp();
        // WYJZ100 items 0 to 2 follow the order of keys.
        for (int o = 0; o < 3; ++o)
            EXPECT_EQ(item(p, "WYJZ100", o).checked, o == k ? c.checked : !c.checked) << keys[k] << " item " << o;
    }
}

// Test names come from caseName, so "0.0" runs as 0_0 and the empty value, at index 2, as Case2.
INSTANTIATE_TEST_SUITE_P(Values, PageFilterMarks,
                         ::testing::Values(FilterCase{"0", true}, FilterCase{"1", false}, FilterCase{"", true},
                                           FilterCase{"abc", true}, FilterCase{"0.0", true}, FilterCase{"2", false}),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return caseName(info.param.value, info.index); });

// Without 應用.txt the three filter keys behave like an unreadable value, so all three items are
// checked, and no engine item is marked or greyed.
TEST_F(MainMenuTest, MissingSettingsFileChecksEveryFilterAndMarksNoEngine) {
    QFile::remove(path("\\txt\\应用.txt"));
    const ShownPopup& p = popUp();
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(item(p, "WYJZ100", i).checked) << i;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(item(p, "SSYQ100", n).checked) << n;
        EXPECT_TRUE(item(p, "SSYQ100", n).enabled) << n;
    }
}

// --- search engine items ------------------------------------------------------------------------

struct EngineCase {
    // value is stored in 搜索引擎; marked is the SSYQ100 item expected to be checked and greyed.
    const char* value;
    int marked;  // 0: none
};

void PrintTo(const EngineCase& c, std::ostream* os) { *os << "'" << c.value << "'"; }

class EngineMark : public MainMenuTest, public ::testing::WithParamInterface<EngineCase> {};

// Exactly the marked item is checked and disabled; items 1 to 9 take their captions from 搜索名字1 to
// 搜索名字9 in the Sousuo file, and item 10 keeps the fixed caption "？".
TEST_P(EngineMark, OneItemCheckedAndGrey) {
    const EngineCase c = GetParam();
    setSetting("搜索引擎", QString::fromUtf8(c.value));
    const ShownPopup& p = popUp();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(item(p, "SSYQ100", n).checked, n == c.marked) << n;
        EXPECT_EQ(item(p, "SSYQ100", n).enabled, n != c.marked) << n;
    }
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(item(p, "SSYQ100", n).caption,
                  storedText(forms::Txt::Sousuo, QStringLiteral("搜索名字") + QString::number(n)));
    EXPECT_EQ(item(p, "SSYQ100", 10).caption, "？");
}

// "10" marks the last item and "03" item 3; "2.5" marks item 2; "0", "11" and "-1" fall outside 1
// to 10, "x" and "" are not numbers, and none of these marks an item.
INSTANTIATE_TEST_SUITE_P(Values, EngineMark,
                         ::testing::Values(EngineCase{"3", 3}, EngineCase{"", 0}, EngineCase{"0", 0},
                                           EngineCase{"11", 0}, EngineCase{"10", 10}, EngineCase{"2.5", 2},
                                           EngineCase{"03", 3}, EngineCase{"-1", 0}, EngineCase{"x", 0}),
                         [](const ::testing::TestParamInfo<EngineCase>& info) { return caseName(info.param.value, info.index); });

// The mark is worked out again at each popup: item 10 goes from greyed to usable, and item 4 from
// usable to checked and greyed.
TEST_F(MainMenuTest, EngineMarkFollowsTheSettingBetweenPopups) {
    setSetting("搜索引擎", "10");
    const ShownPopup& first = popUp();
    EXPECT_FALSE(item(first, "SSYQ100", 10).enabled);
    setSetting("搜索引擎", "4");
    const ShownPopup& second = popUp();
    // The engine-file item is usable again once another engine is chosen.
    EXPECT_TRUE(item(second, "SSYQ100", 10).enabled);
    EXPECT_FALSE(item(second, "SSYQ100", 10).checked);
    EXPECT_TRUE(item(second, "SSYQ100", 4).checked);
    EXPECT_FALSE(item(second, "SSYQ100", 4).enabled);
}

// --- colour scheme and margins -----------------------------------------------------------------

struct SchemeCase {
    // scheme is stored in 界面颜色 through setFgSetting; marked is the peise item expected to be
    // checked.
    const char* scheme;
    int marked;  // 0: none
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << "'" << c.scheme << "'"; }

class SchemeMark : public MainMenuTest, public ::testing::WithParamInterface<SchemeCase> {};

// The four named schemes mark peise items 1 to 4 in the order of the cases below, and each marked
// item is also greyed; an empty or other name marks none, and in every case item 5 stays
// unchecked.
TEST_P(SchemeMark, FirstPopupMarksTheSavedScheme) {
    const SchemeCase c = GetParam();
    setFgSetting("界面颜色", QString::fromUtf8(c.scheme));
    const ShownPopup& p = popUp();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(item(p, "peise", i).checked, i == c.marked) << i;
        EXPECT_EQ(item(p, "peise", i).enabled, i != c.marked) << i;
    }
    EXPECT_FALSE(item(p, "peise", 5).checked);
}

INSTANTIATE_TEST_SUITE_P(Values, SchemeMark,
                         ::testing::Values(SchemeCase{"灰", 1}, SchemeCase{"紫", 2}, SchemeCase{"黑", 3},
                                           SchemeCase{"蓝", 4}, SchemeCase{"", 0}, SchemeCase{"绿", 0}),
                         [](const ::testing::TestParamInfo<SchemeCase>& info) { return caseName(info.param.scheme, info.index); });

struct MarginCase {
    // value is stored in 界面边距; checked is the expected mark of peise item 6.
    const char* value;
    bool checked;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << "'" << c.value << "'"; }

class MarginMark : public MainMenuTest, public ::testing::WithParamInterface<MarginCase> {};

// Among the cases below only "有" checks item 6; "无" and an empty value leave it clear.
TEST_P(MarginMark, CheckedOnlyForYou) {
    const MarginCase c = GetParam();
    setFgSetting("界面边距", QString::fromUtf8(c.value));
    EXPECT_EQ(item(popUp(), "peise", 6).checked, c.checked);
}

INSTANTIATE_TEST_SUITE_P(Values, MarginMark,
                         ::testing::Values(MarginCase{"有", true}, MarginCase{"无", false}, MarginCase{"", false}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) { return caseName(info.param.value, info.index); });

// --- history group -------------------------------------------------------------------------------

TEST_F(MainMenuTest, HistoryItemsOpenTheRecordWindows) {
    // Each row pairs a LISHI index with a lookup of the window that item shows; the lookup runs
    // only after the press, and a null result fails the row.
    struct Row {
        int index;
        std::function<ui::Form*()> window;
    };
    const Row rows[] = {
        {1, [] { return static_cast<ui::Form*>(forms::windows().existing<Form13>()); }},
        {2, [] { return static_cast<ui::Form*>(forms::windows().existing<Form3>()); }},
        {3, [] { return static_cast<ui::Form*>(forms::windows().existing<Form6>()); }},
    };
    for (const Row& r : rows) {
        // The next popup answers with LISHI item r.index, so the right press runs that item's
        // action.
        services.queuePopupChoice("LISHI", r.index);
        pressBackground(Qt::RightButton);
        ui::Form* w = r.window();
        ASSERT_NE(w, nullptr) << r.index;
        EXPECT_TRUE(w->visible()) << r.index;
    }
}

TEST_F(MainMenuTest, OtherBrowserItemOpensTheNavigationPageAsOneArgument) {
    // The desktop's default handler for http becomes "otherweb %f", so LISHI item 4 starts
    // "otherweb" with the navigation page's path as its one argument, as the checks below expect.
    setDesktopDefault("x-scheme-handler/http", "otherweb", "otherweb %f");

    services.queuePopupChoice("LISHI", 4);
    pressBackground(Qt::RightButton);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, "otherweb");
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{path("\\导航.html")});
}

TEST_F(MainMenuTest, OtherBrowserThatCannotStartIsNamedInAMessage) {
    // With the launcher refusing every start, the item shows one message naming the failure and
    // starts nothing.
    launcher.refuseStarts = true;
    services.queuePopupChoice("LISHI", 4);
    pressBackground(Qt::RightButton);
    EXPECT_EQ(services.messages(), QStringList{"没有找到可以打开的其他浏览器"});
}

TEST_F(MainMenuTest, OptionsPanelItemStartsNothing) {
    services.queuePopupChoice("LISHI", 5);
    pressBackground(Qt::RightButton);
    EXPECT_TRUE(launcher.starts.isEmpty());
    // Called by code it does nothing either.
    f4().LISHI(5).click();
    EXPECT_TRUE(launcher.starts.isEmpty());
}

}  // namespace
