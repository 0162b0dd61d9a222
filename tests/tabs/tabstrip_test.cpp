// The tab strip layout for one to nine visible labels, with fixed and window-following widths, and
// the tab icons beside their labels at every layout.
#include "tabs_fixture.h"
#include "forms/slots.h"
#include "settings/form5.h"
#include "support/stored_settings.h"

#include <functional>
#include <set>
#include <vector>

namespace {

// Fixture for the strip tests: a 12000 by 8000 window whose nine labels lv(2) to lv(10) all start
// hidden, each at 5000 + k with width 333, so any label the layout leaves alone is easy to spot.
class StripTest : public TabsTest {
protected:
    void SetUp() override {
        TabsTest::SetUp();
        // Every following-width value in the tests below is worked out from this width of 12000.
        f().move(0, 0, 12000, 8000);
        for (int k = 2; k <= 10; ++k) {
            f().lv(k).move(5000 + k, 0, 333, 300);  // a place and width no layout gives
            f().lv(k).setVisible(false);
        }
    }
    // Sets every slot from 2 to 10, so a slot left out of `shown` is hidden even if an earlier
    // call showed it.
    void show(const std::set<int>& shown) {
        for (int k = 2; k <= 10; ++k) f().lv(k).setVisible(shown.count(k) != 0);
    }
    // Returns the visible slots in ascending slot order, which is the order expectPlacedFrom
    // chains them in.
    std::vector<int> visibleSlots() {
        std::vector<int> out;
        for (int k = 2; k <= 10; ++k)
            if (f().lv(k).visible()) out.push_back(k);
        return out;
    }
    // The strip rule over the visible labels: the first at youyi - 10, the second overlapping the
    // first by 20 twips, the rest overlapping their predecessor by 10.
    void expectPlacedFrom(double firstLeft) {
        // With no visible label the loop does nothing, so this check passes vacuously.
        const auto shown = visibleSlots();
        for (size_t i = 0; i < shown.size(); ++i) {
            auto& l = f().lv(shown[i]);
            if (i == 0) {
                EXPECT_NEAR(l.left(), firstLeft, 0.01) << "lv(" << shown[i] << ")";
            } else {
                auto& p = f().lv(shown[i - 1]);
                // For example, two labels of 1500 with the first at 140 put the second at 140 +
                // 1500 - 20 = 1620, and a third at 1620 + 1500 - 10 = 3110.
                EXPECT_NEAR(l.left(), p.left() + p.width() - (i == 1 ? 20 : 10), 0.01) << "lv(" << shown[i] << ")";
            }
        }
    }
};

struct WidthCase {
    std::set<int> shown;
    // Following widths for twelve thousand twips: one, two and three tabs get 12000/4, 12000/4.5
    // and 12000/5; from four on it is (12000 - 2600)/(n + 0.5), e.g. nine tabs 9400/9.5 = 989.47.
    double width;  // for W = 12000
};

TEST_F(StripTest, WidthsForOneToNineTabs) {
    // Eight tabs are left out here because that layout also widens the hidden label, which is
    // tested separately below.
    const WidthCase cases[] = {
        {{5}, 3000},
        {{2, 4}, 2666.667},
        {{2, 4, 7}, 2400},
        {{2, 3, 4, 5}, 2088.889},
        {{2, 3, 4, 5, 10}, 1709.091},
        {{2, 3, 4, 5, 6, 7}, 1446.154},
        {{2, 3, 4, 5, 6, 7, 8}, 1253.333},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10}, 989.4737},
    };
    // Runs every case twice: with the fixed-width setting off, the widths in the table are
    // expected; with it on, 1500 whatever the count.
    for (const bool fixed : {false, true}) {
        setAppSetting("固定宽度", fixed ? "1" : "0");
        for (const auto& c : cases) {
            show(c.shown);
            // Resets each label before each press, so a hidden label that a previous case changed
            // cannot pass, and one this press changes is caught.
            for (int k = 2; k <= 10; ++k) f().lv(k).move(5000 + k, 0, 333, 300);
            f().Command39.press();
            const double width = fixed ? 1500 : c.width;
            for (int k = 2; k <= 10; ++k) {
                if (c.shown.count(k)) {
                    EXPECT_NEAR(f().lv(k).width(), width, 0.01) << c.shown.size() << " tabs, lv(" << k << ")";
                } else {
                    // Hidden labels must keep both their width and their place from SetUp.
                    EXPECT_DOUBLE_EQ(f().lv(k).width(), 333) << "hidden lv(" << k << ")";
                    EXPECT_DOUBLE_EQ(f().lv(k).left(), 5000 + k) << "hidden lv(" << k << ")";
                }
            }
            expectPlacedFrom(140);
        }
    }
}

TEST_F(StripTest, EightTabsWidenTheHiddenLabelAndPlaceTheOthers) {
    show({2, 3, 4, 5, 7, 8, 9, 10});
    f().Command39.press();
    // With eight tabs, every label from 2 to 10 gets 9400/8.5 ≈ 1105.88, including the hidden
    // lv(6); in the fixed case below every label gets 1500.
    for (int k = 2; k <= 10; ++k) EXPECT_NEAR(f().lv(k).width(), 9400 / 8.5, 0.01) << k;
    // The hidden label is widened but not moved.
    EXPECT_DOUBLE_EQ(f().lv(6).left(), 5006);
    expectPlacedFrom(140);
    // The chain skips the hidden slot: lv(7) follows lv(5) with the usual 10-twip overlap.
    EXPECT_NEAR(f().lv(7).left(), f().lv(5).left() + f().lv(5).width() - 10, 0.01);

    setAppSetting("固定宽度", "1");
    f().Command39.press();
    for (int k = 2; k <= 10; ++k) EXPECT_DOUBLE_EQ(f().lv(k).width(), 1500) << k;
    EXPECT_DOUBLE_EQ(f().lv(6).left(), 5006);
    expectPlacedFrom(140);
}

TEST_F(StripTest, EightTabsWithSlotTenHidden) {
    show({2, 3, 4, 5, 6, 7, 8, 9});
    f().Command39.press();
    // Here the hidden label is the last slot, and it still stays where SetUp put it.
    EXPECT_DOUBLE_EQ(f().lv(10).left(), 5010);
    expectPlacedFrom(140);
}

TEST_F(StripTest, FixedOrFollowingBySetting) {
    struct Case {
        const char* fixedSetting;
        double width;
    };
    // Only "0" and "2" give following widths here; "1", an empty string and a non-number all keep
    // the fixed 1500. With three tabs the following width is 12000/5 = 2400.
    const Case cases[] = {
        {"1", 1500}, {"", 1500}, {"abc", 1500}, {"0", 2400}, {"2", 2400},
    };
    for (const auto& c : cases) {
        setAppSetting("固定宽度", QString::fromUtf8(c.fixedSetting));
        show({2, 3, 4});
        f().Command39.press();
        for (int k : {2, 3, 4}) EXPECT_NEAR(f().lv(k).width(), c.width, 0.01) << c.fixedSetting;
        expectPlacedFrom(140);
        // Worked for 1500: 140 + 1480 + 1490 = 3110.
        EXPECT_DOUBLE_EQ(f().lv(4).left(), 140 + c.width - 20 + c.width - 10);
    }
}

TEST_F(StripTest, FixedWidthThatIsNoNumberOrNegativeKeepsTheWidths) {
    setAppSetting("固定宽度", "1");
    // An empty width, a non-number and a negative number each leave all three widths at 333, yet
    // the labels are still placed from 140.
    for (const char* bad : {"", "宽", "-5"}) {
        setAppSetting("宽度", QString::fromUtf8(bad));
        show({3, 5, 6});
        f().Command39.press();
        for (int k : {3, 5, 6}) EXPECT_DOUBLE_EQ(f().lv(k).width(), 333) << bad;
        expectPlacedFrom(140);
    }
}

TEST_F(StripTest, WithoutTheLeftOffsetTheFirstLabelStays) {
    // With the offset stored empty, the first label keeps its own left, 5002 from SetUp, and only
    // the others are chained after it.
    storeFgSetting(QStringLiteral("网页右移"), QString());
    show({2, 3});
    f().Command39.press();
    expectPlacedFrom(5002);
    // 5002 + 2666.667 - 20 = 7648.667.
    EXPECT_NEAR(f().lv(3).left(), 5002 + 12000 / 4.5 - 20, 0.01);
}

// A fixed width and a left offset beyond the window are taken within what fits (the strip's room,
// a quarter of the window); the settings keep what they hold.
TEST_F(StripTest, WidthAndOffsetBeyondTheWindowAreCutToWhatFits) {
    struct Case {
        const char* width;  // 宽度
        const char* shift;  // 网页右移
        double labelWidth;
        double firstLeft;
    };
    // Width 32767 and 1e9 are cut to 12000 - 2600 = 9400, while 9400 itself stays. A shift of
    // 1000000 puts the first label at 12000/4 - 10 = 2990, and -1000000 puts it at -10.
    const Case cases[] = {
        {"1500", "0", 1500, 140},
        {"9400", "0", 9400, 140},
        {"32767", "0", 12000 - 2600, 140},
        {"1500", "1000000", 1500, 12000 / 4.0 - 10},
        {"1500", "-1000000", 1500, -10},
        {"1e9", "1e9", 12000 - 2600, 12000 / 4.0 - 10},
    };
    setAppSetting("固定宽度", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + ", " + c.shift);
        setAppSetting("宽度", c.width);
        storeFgSetting(QStringLiteral("网页右移"), QString::fromUtf8(c.shift));
        show({2, 3, 4});
        f().Command39.press();
        for (int k : {2, 3, 4}) EXPECT_NEAR(f().lv(k).width(), c.labelWidth, 0.01) << k;
        expectPlacedFrom(c.firstLeft);
        // The cut applies only to the layout; the stored strings come back unchanged.
        EXPECT_EQ(storedSetting(QStringLiteral("宽度")), c.width);
        EXPECT_EQ(storedFgSetting(QStringLiteral("网页右移")), c.shift);
    }
}

TEST_F(StripTest, NothingVisibleChangesNothing) {
    // No label is shown after SetUp, so this press must leave every place and width untouched.
    f().Command39.press();
    for (int k = 2; k <= 10; ++k) {
        EXPECT_DOUBLE_EQ(f().lv(k).left(), 5000 + k);
        EXPECT_DOUBLE_EQ(f().lv(k).width(), 333);
    }
}

TEST_F(StripTest, FollowingWidthsTrackTheWindow) {
    show({2, 3, 4, 5});
    f().move(0, 0, 9000, 6000);
    f().Command39.press();
    // Four tabs in a 9000-wide window: 6400/4.5 ≈ 1422.22; at 20000 it becomes 17400/4.5 ≈
    // 3866.67.
    EXPECT_NEAR(f().lv(2).width(), (9000 - 2600) / 4.5, 0.01);
    f().move(0, 0, 20000, 6000);
    f().Command39.press();
    EXPECT_NEAR(f().lv(2).width(), (20000 - 2600) / 4.5, 0.01);
    expectPlacedFrom(140);
}

}  // namespace

// --- the icons at every layout of the strip --------------------------------------------------------

// Each tab's icon beside its own label after every kind of change that lays the strip out again, as a
// person sees the strip: the icon 50 twips in from its label's left edge, in the middle of its
// height, drawn above it (what the window shows at the icon's middle is the icon), the caption's text
// beginning after it; the tab in front always shows its icon; a hidden label shows none.
namespace {

class IconsTest : public TabsTest {
protected:
    // An editor of the page 标签 answered with `answer`, as a person does it.
    void editTabLook(int field, const QString& answer) {
        // Hovers over the field, queues the answer, then clicks; the answer is queued before the
        // click, which is what takes it.
        Form5& w = forms::window<Form5>();
        w.Text21.onMouseMove(field, 0, 0, 100, 100);
        services.queueInput(answer);
        w.Text21.onClick(field);
    }
    // Where each visible tab's icon and caption stand against its label; one line a fault.
    QStringList iconFaults() {
        QStringList faults;
        int front = 0;
        try {
            // If the front slot cannot be read, front stays 0, which matches no slot from 2 to 10,
            // so the missing-icon-in-front check never fires.
            front = forms::frontSlot(f());
        } catch (...) {
        }
        for (int k = 2; k <= 10; ++k) {
            ui::Label& label = f().lv(k);
            const bool hasIcon = f().Image1.exists(k);
            const QString tab = QStringLiteral("tab %1 \"%2\": ").arg(k).arg(label.caption());
            if (!label.visible()) {
                // A hidden label with no icon at all, or with an icon that is hidden, is fine.
                if (hasIcon && f().Image1(k).visible()) faults << tab + QStringLiteral("hidden label, icon shown");
                continue;
            }
            if (!hasIcon) {
                if (k == front) faults << tab + QStringLiteral("in front without an icon");
                continue;
            }
            ui::Image& icon = f().Image1(k);
            // Expected icon: 255 by 255, 50 twips in from the label's left, with its top 120 above
            // the label's vertical middle.
            const QRectF want(label.left() + 50, label.top() + label.height() / 2 - 120, 255, 255);
            const QRectF got(icon.left(), icon.top(), icon.width(), icon.height());
            if (got != want)
                faults << tab + QStringLiteral("icon at %1,%2 %3x%4, label at %5,%6 %7x%8")
                                    .arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())
                                    .arg(label.left()).arg(label.top()).arg(label.width()).arg(label.height());
            if (!icon.visible()) faults << tab + QStringLiteral("icon hidden");
            const QPoint middle = icon.widget()->geometry().center();
            // The widget found at the icon's centre must be the icon itself; if a label or other
            // widget is drawn over it, that counts as a fault.
            if (f().client()->childAt(middle) != icon.widget()) faults << tab + QStringLiteral("icon covered");
            // A blank caption needs no room, so only a caption with text must start at 305 or
            // beyond, past the icon's right edge.
            if (!label.caption().trimmed().isEmpty() && label.captionTextLeft() < 50 + 255)
                faults << tab + QStringLiteral("caption begins at %1, under the icon").arg(label.captionTextLeft());
        }
        return faults;
    }
};

TEST_F(IconsTest, EveryIconStaysBesideItsLabelAtEveryLayout) {
    // Serves the test picture as a PNG so one tab shows an image instead of a titled page.
    server.addPage(QStringLiteral("/pic.png"), [] {
        QFile file(QStringLiteral(ZV_TEST_PAGES) + "/picture.png");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }(), "image/png");
    int opener = 0;
    int background = 0;
    int picture = 0;
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    // The steps run in order and share state: opener, background and picture are set by earlier
    // steps and used by the later switch and close steps.
    const Step steps[] = {
        {"typed open", [&] { openPage(QStringLiteral("PAGEP")); }},
        {"second open", [&] { opener = openPage(QStringLiteral("QUILL")); }},
        {"open in the background",
         [&] {
             background = tabs->opening.openInBackground(pageFile(QStringLiteral("RIVER")));
             // Fatal asserts inside a lambda only return from that lambda; the HasFatalFailure
             // check in the loop below is what stops the test.
             ASSERT_TRUE(waits::until([&] { return docTitle(background) == QStringLiteral("RIVER"); }));
             clock.advance(1000);  // the title job
             ASSERT_EQ(f().lv(background).caption(), "RIVER");
         }},
        {"a page's link to a new window",
         [&] {
             const int k = forms::openInNewTab(f(), server.urlText(QStringLiteral("/pages/links.html")));
             ASSERT_TRUE(waitCaption(k, QStringLiteral("     链接")));
             clickNewWindowLink(k);
             ASSERT_TRUE(waits::until([&] { return f().lv(k + 1).caption() == QStringLiteral("     目标页"); }));
         }},
        {"a picture without a title",
         [&] {
             picture = forms::openInNewTab(f(), server.urlText(QStringLiteral("/pic.png")));
             ASSERT_TRUE(waitCaption(picture, QStringLiteral(".png")));
         }},
        {"switch by a click on a label", [&] { lvClick(2); }},
        {"switch to the tab opened in the background", [&] { lvClick(background); }},
        {"switch by a click on an icon", [&] { iconClick(picture); }},
        {"close a tab behind", [&] { closeByMenu(opener); }},
        {"close the tab in front", [&] { closeByMenu(picture); }},
        {"tab width setting", [&] { editTabLook(1, QStringLiteral("2000")); }},
        {"fixed width switched on",
         [&] {
             Form5& w = forms::window<Form5>();
             QTest::mouseClick(w.Check22(1).widget(), Qt::LeftButton, {}, QPoint(5, w.Check22(1).widget()->height() / 2));
             ASSERT_EQ(forms::read(forms::appkey::固定宽度), "1");
         }},
        {"tab height setting", [&] { editTabLook(2, QStringLiteral("420")); }},
        {"tab font size setting", [&] { editTabLook(3, QStringLiteral("14")); }},
        {"title length setting", [&] { editTabLook(5, QStringLiteral("3")); }},
        {"window resized", [&] {
             // Turns fixed width off so the resize changes label widths through the
             // window-following rule.
             setAppSetting("固定宽度", "0");
             f().move(f().left(), f().top(), 13000, 8000);
         }},
        {"close all but one", [&] { menuOnTab(2, 3); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // Stops at the first fatal failure, since later steps depend on the tabs that step was
        // supposed to open.
        if (HasFatalFailure()) return;
        // Checks the icons after every step, not only at the end, so a fault is reported under the
        // name of the step that caused it.
        const QStringList faults = iconFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

}  // namespace
