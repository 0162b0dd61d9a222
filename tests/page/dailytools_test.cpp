// The daily tools: the calculator, find and save on the front page, the window halves, and the
// temporary hiding of a tag's elements in the front tab.
#include "page_fixture.h"

#include "forms/form4.h"
#include "support/find_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

class DailyToolsTest : public PageTest {
protected:
    // The base setup runs first. A fatal ASSERT in SetUp stops the test body when the program
    // fails to start. Clearing the records means messages, boxes and launcher starts seen later
    // come only from the test itself.
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(startProgram());
        services.clearRecords();
    }
    // Picks an item of the RCGJ100 main menu. The items these tests use are 1 for the calculator,
    // 2 for find, 3 for save, 4 and 5 for the window halves, and 7 to 10 for hiding.
    void choose(int item) { chooseFromMainMenu("RCGJ100", item); }
    // Reads the inline visibility style of an element in page k. An empty string means hiding has
    // not set it.
    QString visibility(int k, const QString& id) { return doc(k).getElementById(id).styleProperty("visibility"); }
};

TEST_F(DailyToolsTest, CalculatorStarts) {
    // No calculator installed: the user is told.
    const QByteArray oldPath = qgetenv("PATH");
    const QString bin = home.path() + "/bin";
    QDir().mkpath(bin);
    qputenv("PATH", bin.toLocal8Bit());
    choose(1);
    EXPECT_TRUE(launcher.starts.isEmpty());
    ASSERT_EQ(services.messages().size(), 1);
    // The single message must name the calculator, 计算器.
    EXPECT_TRUE(services.messages()[0].contains("计算器"));
    // One installed: it starts.
    QFile calc(bin + "/xcalc");
    calc.open(QIODevice::WriteOnly);
    calc.write("#!/bin/sh\n");
    calc.close();
    calc.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // Clearing here keeps the message from the first attempt out of the second check.
    services.clearRecords();
    choose(1);
    qputenv("PATH", oldPath);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_TRUE(launcher.starts[0].program.endsWith("/xcalc"));
    EXPECT_TRUE(services.messages().isEmpty());
}

TEST_F(DailyToolsTest, FindAndSaveActOnTheFrontPage) {
    const int k = openTab();
    ASSERT_TRUE(load(k, server.urlText("/pages/links.html")));
    // Focus goes to Text7 first, so the wait below proves the find box takes the focus.
    f1().Text7.setFocus();
    choose(2);
    ASSERT_NE(findbox::shown(), nullptr);
    ASSERT_TRUE(waitFor([] { return QApplication::focusWidget() == findbox::field(); }));
    // Searching for a phrase absent from the page gives exactly one message and no input box.
    ASSERT_TRUE(findbox::findText("没有这段文字"));
    EXPECT_TRUE(services.boxes(ShownBox::Input).empty());
    EXPECT_EQ(services.messages(), QStringList({"找不到“没有这段文字”"}));
    // Closed, the box leaves the focus in the tab's page.
    ASSERT_TRUE(findbox::press(Qt::Key_Escape));
    EXPECT_EQ(findbox::shown(), nullptr);
    EXPECT_TRUE(waitFor([&] { return f1().WebBrowser1(k).widget()->isAncestorOf(QApplication::focusWidget()); }));

    const QString saved = home.path() + "/saved.html";
    // The path is queued before choosing 3, so the save-file box answers without a user. The href
    // in the file shows the tab's page was written.
    services.queueSaveFile(saved);
    choose(3);
    ASSERT_EQ(services.boxes(ShownBox::SaveFile).size(), 1u);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("href"));

    // The home page when it is in front.
    f1().Label9.setCaption("1");
    services.clearRecords();
    services.queueSaveFile(home.path() + "/home.html");
    choose(3);
    EXPECT_TRUE(QFile::exists(home.path() + "/home.html"));
}

// 查找 keeps a box open on the front page (a tab, or the home page when it is in front): each Return
// finds the next match.
TEST_F(DailyToolsTest, FindKeepsABoxOnTheFrontPage) {
    // The same two paragraphs go to the home page, loaded from a file, and to a served tab.
    const QByteArray words = titled("查找", "<p id=\"w1\">西瓜 一</p><p id=\"w2\">西瓜 二</p>");
    ASSERT_TRUE(load(1, pageFile("home.html", words), "home.html"));
    const int k = openTab();
    ASSERT_TRUE(load(k, servePage("/words.html", words)));
    // The tab is tried first, then the home page, with one box per pass.
    for (const int front : {k, 1}) {
        SCOPED_TRACE(front);
        f1().Label9.setCaption(QString::number(front));
        const web::Document page = doc(front);
        choose(2);
        ASSERT_NE(findbox::shown(), nullptr);
        ASSERT_TRUE(findbox::findText("西瓜"));
        const QString first = page.selectionText();
        EXPECT_EQ(first, "西瓜");
        // Return moves the selection from w1 to w2, and a second Return wraps it back to w1.
        ASSERT_TRUE(findbox::press(Qt::Key_Return));
        EXPECT_EQ(page.evaluate("getSelection().anchorNode.parentNode.id"), "w2");
        ASSERT_TRUE(findbox::press(Qt::Key_Return));
        EXPECT_EQ(page.evaluate("getSelection().anchorNode.parentNode.id"), "w1");
        ASSERT_TRUE(findbox::press(Qt::Key_Escape));
        EXPECT_EQ(findbox::shown(), nullptr);
    }
    // The other page was not touched by the last box.
    EXPECT_EQ(doc(k).evaluate("getSelection().anchorNode.parentNode.id"), "w1");
    EXPECT_TRUE(services.messages().isEmpty());
}

// Closing the tab whose find box is open closes the box.
TEST_F(DailyToolsTest, TheFindBoxGoesWithItsTab) {
    const int k = openTab();
    ASSERT_TRUE(load(k, servePage("/words.html", titled("查找", "<p>西瓜</p>"))));
    choose(2);
    ASSERT_TRUE(findbox::findText("西瓜"));
    ASSERT_NE(findbox::shown(), nullptr);
    // The tab menu's 关闭 on the tab, and the teardown tick.
    services.queuePopupChoice("BQYJ100", 1);
    QWidget* label = f1().lv(k).widget();
    const QPoint centre(label->width() / 2, label->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    // Advancing the clock 100 runs the teardown tick that removes the tab. The settle afterwards
    // checks that no box comes back later.
    clock.advance(100);
    ASSERT_FALSE(f1().WebBrowser1.exists(k));
    EXPECT_TRUE(findbox::allShown().isEmpty());
    waits::settle(50);
    EXPECT_TRUE(findbox::allShown().isEmpty());
    // The home page's box opens as before.
    choose(2);
    EXPECT_NE(findbox::shown(), nullptr);
    findbox::press(Qt::Key_Escape);
}

TEST_F(DailyToolsTest, WindowHalves) {
    struct Case {
        int width, height;  // screen, twips
    };
    // Widths and heights are in twips. At 28800 the half is 14400, above the 9000 floor. At 15000
    // the half is 7500, so the width is raised to 9000. Heights become 16200 − 600 = 15600 and
    // 12000 − 600 = 11400, both above 6000.
    const Case cases[] = {{28800, 16200}, {15000, 12000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        services.setScreen(QRect(0, 0, c.width, c.height));
        const double half = c.width / 2.0;
        const double width = std::max(half, 9000.0);
        choose(4);
        // A tolerance of 15 twips absorbs rounding.
        EXPECT_NEAR(f1().left(), 0, 15);
        EXPECT_NEAR(f1().top(), 0, 15);
        EXPECT_NEAR(f1().width(), width, 15);
        EXPECT_NEAR(f1().height(), std::max(c.height - 600.0, 6000.0), 15);
        // Item 5 moves the left edge to the half, which is 14400 or 7500, and keeps the same
        // width.
        choose(5);
        EXPECT_NEAR(f1().left(), half, 15);
        EXPECT_NEAR(f1().width(), width, 15);
    }
}

TEST_F(DailyToolsTest, HidingTogglesEachElementByItself) {
    const int k = openTab();
    ASSERT_TRUE(load(k, server.urlText("/pages/hiding.html")));
    // Each press of 7 is checked element by element. The first press hides only a1. The second
    // shows a1 again and hides a2 and a3.
    choose(7);
    EXPECT_EQ(visibility(k, "a1"), "hidden");
    EXPECT_EQ(visibility(k, "a2"), "");
    EXPECT_EQ(visibility(k, "a3"), "");
    EXPECT_EQ(visibility(k, "i1"), "");
    choose(7);
    EXPECT_EQ(visibility(k, "a1"), "");
    EXPECT_EQ(visibility(k, "a2"), "hidden");
    EXPECT_EQ(visibility(k, "a3"), "hidden");
    choose(8);
    choose(9);
    EXPECT_EQ(visibility(k, "i1"), "hidden");
    EXPECT_EQ(visibility(k, "f1"), "hidden");
    // Items 7 to 10 map in order to a, img, iframe and object.
    const char* const tags[] = {"a", "img", "iframe", "object"};
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(f4().RCGJ100(i).tag(), tags[i - 7]);
}

TEST_F(DailyToolsTest, TheHomePageIsNeverHidden) {
    const QString file = pageFile("home.html", titled("首页", "<a id=\"h\" href=\"#\">链接</a>"));
    ASSERT_TRUE(load(1, file, "home.html"));
    f1().Label9.setCaption("1");
    // With the home page in front, item 7 leaves its link h unstyled.
    choose(7);
    EXPECT_EQ(visibility(1, "h"), "");
}

}  // namespace
