// The hint box of the settings window as a person meets it: a hint lying over the next switch never
// takes the pointer from it.
#include "pages_fixture.h"

#include <QWindow>

namespace {

// The middle of a control in the window's coordinates.
QPoint middleInWindow(ui::Control& c, Form5& w) { return c.widget()->mapTo(w.widget(), c.widget()->rect().center()); }

// Page 常规: the pointer on 退出确认 shows its hint, which lies over 网址栏框 below it; the pointer
// moving down onto 网址栏框 reaches the switch (its own hint takes the box away from it) and a click
// there changes it.
TEST_F(PagesTest, AHintOverTheNextSwitchLetsThePointerThrough) {
    Form5& w = open();
    w.activate();
    QWindow* window = w.widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    ui::CheckBox& exitAsk = w.Check1(5);
    ui::CheckBox& addressFrame = w.Check1(6);
    const QPoint onExitAsk = middleInWindow(exitAsk, w);
    const QPoint onAddressFrame = middleInWindow(addressFrame, w);
    const auto boxCovers = [&](const QPoint& p) {
        return w.Picture2.visible() && w.Picture2.widget()->geometry().contains(p);
    };

    QTest::mouseMove(window, onExitAsk);
    ASSERT_EQ(w.Label3.caption(), QStringLiteral("勾选：退出软件弹出对话框"));
    ASSERT_TRUE(boxCovers(onAddressFrame)) << "the hint lies over the next switch, as on the screen";

    const int before = addressFrame.value();
    const QString stored = app("网址栏框");
    QTest::mouseMove(window, onAddressFrame);
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("勾选：点网址输入栏全部选中"));
    EXPECT_FALSE(boxCovers(onAddressFrame));
    QTest::mouseClick(window, Qt::LeftButton, {}, onAddressFrame);
    EXPECT_NE(addressFrame.value(), before);
    EXPECT_NE(app("网址栏框"), stored);

    // The box itself takes nothing: a click where it lies goes to what is under it.
    QTest::mouseMove(window, onExitAsk);
    ASSERT_TRUE(boxCovers(onAddressFrame));
    EXPECT_NE(w.widget()->childAt(onAddressFrame), w.Picture2.widget());
    EXPECT_FALSE(w.Label3.widget()->isAncestorOf(w.widget()->childAt(onAddressFrame)));
}

}  // namespace
