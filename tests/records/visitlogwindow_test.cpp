// The visit log window as a person uses it: the list filling the window as it is sized, a drag by the
// window's body, a click on a line (the line stays chosen, the focus goes to the text box under the
// list), a double-click opening the line, and 浏览 opening the clicked line under the User-Agent switch.
#include "page/page_fixture.h"

#include "platform/sys/windows.h"
#include "platform/ui/twips.h"
#include "records/form3.h"
#include "records/visitlog.h"

#include <QListWidget>
#include <QtTest/QTest>

namespace {

class VisitLogWindowTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(startProgram());
        QFile::remove(sys::nativePath(Form3::logFile()));
    }
    // Opens a tab in front on a page and waits until the log holds its line.
    void visit(const QString& path) {
        const int lines = forms::window<Form3>().List1.listCount();
        const int k = openTab();
        ASSERT_TRUE(load(k, servePage(path, titled("访问", "<p>内容</p>")), path));
        ASSERT_TRUE(waitFor([&] { return forms::window<Form3>().List1.listCount() == lines + 1; }));
    }
    // The window as the history command shows it.
    Form3& shown() {
        f1().Command2(15).press();
        Form3& w = forms::window<Form3>();
        EXPECT_TRUE(w.visible());
        return w;
    }
    static QListWidget* list(Form3& w) { return qobject_cast<QListWidget*>(w.List1.widget()); }
    static QPoint lineSpot(Form3& w, int i) { return list(w)->visualItemRect(list(w)->item(i)).center(); }
    static void clickLine(Form3& w, int i) { QTest::mouseClick(list(w)->viewport(), Qt::LeftButton, {}, lineSpot(w, i)); }
    static void doubleClickLine(Form3& w, int i) {
        clickLine(w, i);
        QTest::mouseDClick(list(w)->viewport(), Qt::LeftButton, {}, lineSpot(w, i));
    }
    // The user sizes the window (pixels).
    static void resizeTo(Form3& w, QSize pixels) {
        w.widget()->resize(pixels);
        QCoreApplication::processEvents();
    }
    static QSizeF listSize(Form3& w) { return QSizeF(w.List1.width(), w.List1.height()); }
    int requests(const QString& path) { return server.requestsFor(path).size(); }
    QByteArray lastAgent(const QString& path) { return server.requestsFor(path).last().header("user-agent"); }
    // Waits until the page the window opened has been asked for and has completed in front (its own
    // line then heads the list).
    bool opened(Form3& w, const QString& path, int requestsBefore, int linesBefore) {
        return waitFor([&] { return requests(path) == requestsBefore + 1 && w.List1.listCount() == linesBefore + 1; });
    }
};

// The list keeps its place below the buttons and reaches 110 twips short of the right edge and down to
// the bottom edge, from the first showing on; a window too small for that leaves the list as it was.
TEST_F(VisitLogWindowTest, TheListFillsTheWindowAsItIsSized) {
    Form3& w = shown();
    EXPECT_DOUBLE_EQ(w.List1.left(), 120);
    EXPECT_DOUBLE_EQ(w.List1.top(), 720);
    EXPECT_EQ(listSize(w), QSizeF(9885 - 230, 5565 - 720));
    struct Case {
        const char* name;
        QSize window;  // pixels
        QSizeF list;   // twips
    };
    const Case cases[] = {
        {"larger", {800, 600}, {800 * 15 - 230, 600 * 15 - 720}},
        {"smaller", {300, 200}, {300 * 15 - 230, 200 * 15 - 720}},
        {"narrower than the list's margins", {15, 400}, {300 * 15 - 230, 200 * 15 - 720}},
        {"no lower than the buttons' strip", {400, 47}, {300 * 15 - 230, 200 * 15 - 720}},
        {"exactly the margins", {16, 48}, {16 * 15 - 230, 48 * 15 - 720}},
        {"larger again", {640, 480}, {640 * 15 - 230, 480 * 15 - 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resizeTo(w, c.window);
        ASSERT_EQ(w.widget()->size(), c.window);
        EXPECT_EQ(listSize(w), c.list);
        EXPECT_DOUBLE_EQ(w.List1.left(), 120);
        EXPECT_DOUBLE_EQ(w.List1.top(), 720);
        EXPECT_EQ(w.List1.widget()->geometry(), QRect(8, 48, ui::toPixels(c.list.width()), ui::toPixels(c.list.height())));
    }
}

// Pressed and moved on the window's body with the left button, the window moves as if dragged by its
// title bar; no other button, and no press over the list, moves it.
TEST_F(VisitLogWindowTest, TheLeftButtonOnTheBodyDragsTheWindow) {
    visit("/one");
    Form3& w = shown();
    QWidget* body = w.widget();
    const QPoint spot(body->width() - 40, 20);  // right of the buttons, above the list
    ASSERT_EQ(body->childAt(spot), nullptr);
    auto pointer = [](QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    };
    struct Case {
        const char* name;
        QWidget* target;
        QPoint at;
        Qt::MouseButton button;
        bool moves;
    };
    const Case cases[] = {
        {"left button on the body", body, spot, Qt::LeftButton, true},
        {"right button on the body", body, spot, Qt::RightButton, false},
        {"no button on the body", body, spot, Qt::NoButton, false},
        {"left button on a line", list(w)->viewport(), lineSpot(w, 0), Qt::LeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button != Qt::NoButton) pointer(c.target, QEvent::MouseButtonPress, c.at, c.button, c.button);
        sys::systemMoveRequests().clear();
        pointer(c.target, QEvent::MouseMove, c.at + QPoint(6, 4), Qt::NoButton, c.button);
        const std::vector<sys::SystemMoveRequest> moves = sys::systemMoveRequests();
        if (c.button != Qt::NoButton) pointer(c.target, QEvent::MouseButtonRelease, c.at + QPoint(6, 4), c.button, Qt::NoButton);
        ASSERT_EQ(moves.size(), c.moves ? 1u : 0u);
        if (c.moves) {
            EXPECT_EQ(moves[0].window, w.hWnd());
            EXPECT_EQ(moves[0].hitTest, 2);
        }
    }
}

// A click on a line keeps that line chosen and hands the keyboard focus to the text box under the
// list; 浏览 then opens the clicked line, not the newest one.
TEST_F(VisitLogWindowTest, AClickedLineStaysChosenAndTheFocusGoesToTheTextBox) {
    visit("/one");
    visit("/two");
    Form3& w = shown();
    ASSERT_EQ(w.List1.listCount(), 2);
    clickLine(w, 1);
    EXPECT_EQ(w.List1.listIndex(), 1);
    EXPECT_TRUE(list(w)->item(1)->isSelected());
    EXPECT_FALSE(list(w)->item(0)->isSelected());
    EXPECT_EQ(w.widget()->focusWidget(), w.Text1.widget());
    EXPECT_TRUE(VisitLog::addressOf(w.List1.list(1)).endsWith("/one"));

    const int before = requests("/one");
    w.Command1(3).press();
    ASSERT_TRUE(opened(w, "/one", before, 2));
    EXPECT_EQ(requests("/two"), 1) << "only the clicked line opens";
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();
}

// A double-click on a line opens it in a new tab as 浏览 does: the frame-blocking counter back to "0",
// the main window restored, the page asked for with the User-Agent of the settings.
TEST_F(VisitLogWindowTest, ADoubleClickedLineOpensInANewTab) {
    visit("/one");
    visit("/two");
    Form3& w = shown();
    setSetting("UA", "1");
    setSetting("呈现伪造", "ZvVisit/2.0 (double)");
    f1().Command8.setTag("5");
    f1().setWindowState(ui::vbMinimized);
    const QString front = f1().Label9.caption();
    const int before = requests("/one");
    doubleClickLine(w, 1);
    EXPECT_EQ(f1().Command8.tag(), "0");
    EXPECT_EQ(f1().windowState(), ui::vbNormal);
    EXPECT_NE(f1().Label9.caption(), front) << "a new tab in front";
    ASSERT_TRUE(opened(w, "/one", before, 2));
    EXPECT_EQ(lastAgent("/one"), "ZvVisit/2.0 (double)");
    EXPECT_EQ(requests("/two"), 1);
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();
}

// 浏览 opens the clicked line with "User-Agent:" and 呈现伪造 while UA is a number other than 0, and with
// the engine's own agent when it is 0, empty or no number.
TEST_F(VisitLogWindowTest, OpeningALineSendsTheUserAgentAsTheSwitchSays) {
    visit("/one");
    const QByteArray engineAgent = lastAgent("/one");  // the visit went without a header
    ASSERT_FALSE(engineAgent.isEmpty());
    struct Case {
        const char* ua;
        const char* agent;     // 呈现伪造
        const char* expected;  // nullptr: the engine's own agent
    };
    const Case cases[] = {
        {"1", "ZvVisit/1.0 (tester)", "ZvVisit/1.0 (tester)"},
        {"2", "ZvVisit/1.0 (tester)", "ZvVisit/1.0 (tester)"},
        {"1", "", ""},
        {"0", "ZvVisit/1.0 (tester)", nullptr},
        {"", "ZvVisit/1.0 (tester)", nullptr},
        {"开", "ZvVisit/1.0 (tester)", nullptr},
    };
    Form3& w = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("UA=") + c.ua + " 呈现伪造=" + c.agent);
        setSetting("UA", QString::fromUtf8(c.ua));
        setSetting("呈现伪造", QString::fromUtf8(c.agent));
        // The oldest line, at the bottom: each opening adds its own line at the top.
        const int lines = w.List1.listCount();
        clickLine(w, lines - 1);
        ASSERT_EQ(w.List1.listIndex(), lines - 1);
        const int before = requests("/one");
        w.Command1(3).press();
        ASSERT_TRUE(opened(w, "/one", before, lines));
        EXPECT_EQ(lastAgent("/one"), c.expected ? QByteArray(c.expected) : engineAgent);
    }
    EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join('|').toStdString();
}

}  // namespace
