// The find box window: where it stands, what it shows, and what its keys do.
#include "platform/ui/findbox.h"
#include "platform/ui/form.h"
#include "support/box_look.h"
#include "support/find_box.h"
#include "support/scripted_services.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

const QString kCaption = QStringLiteral("查找");
const QString kPrompt = QStringLiteral("查找内容");

class FindBoxTest : public ::testing::Test {
protected:
    FindBoxTest() {
        // A 1024 x 768 screen with a panel at its foot.
        services.setScreen(QRect(0, 0, 1024 * 15, 768 * 15));
        services.setWorkArea(QRect(0, 0, 1024 * 15, 728 * 15));
        owner.resize(800, 600);
        owner.show();
    }
    QRect outer(const QWidget* box) const { return box->geometry().marginsAdded(ui::windowFrame(box)); }

    ScriptedServices services;
    QWidget owner;
};

TEST_F(FindBoxTest, OpensAtItsSpotWhollyOnTheScreen) {
    struct Case {
        QPoint spot;
        bool asked;  // the box lies where it was asked to
    };
    const Case cases[] = {
        {{700, 100}, true}, {{1024, 0}, true}, {{1300, 20}, false}, {{40, 30}, false}, {{900, 740}, false}, {{-50, -50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spot.x() << "," << c.spot.y());
        ui::FindBox box(&owner, kCaption, kPrompt);
        box.open(QStringLiteral("文字"), c.spot);
        ASSERT_TRUE(box.isOpen());
        // Placed, and placed again once the window system has framed it.
        auto placed = [&] {
            const QRect at = outer(box.window());
            return QRect(0, 0, 1024, 728).contains(at) && (!c.asked || at.topRight() + QPoint(1, 0) == c.spot);
        };
        EXPECT_TRUE(waits::until(placed, 5000));
        const QRect at = outer(box.window());
        EXPECT_TRUE(placed()) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }
}

TEST_F(FindBoxTest, ShowsItsWholeTitleAndTheProgramsIcon) {
    const TestProgramIcon icon;
    for (const QString& title : {kCaption, QStringLiteral("一个长得多的查找窗口标题")}) {
        SCOPED_TRACE(title.toStdString());
        ui::FindBox box(&owner, title, kPrompt);
        box.open(QString(), QPoint(700, 100));
        EXPECT_EQ(box.window()->windowTitle(), title);
        EXPECT_GE(box.window()->width(), wholeTitleWidth(title));
        EXPECT_TRUE(icon.carriedBy(box.window()));
    }
}

// It lies above its owner's window, and above a window that stays on top of the others (the pop-out
// player) whether that came before the box or while it is open.
TEST_F(FindBoxTest, LiesAboveItsWindowAndAboveWindowsThatStayOnTop) {
    enum Player { None, Before, While };
    for (const Player player : {None, Before, While}) {
        SCOPED_TRACE(player);
        QWidget topmost(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        if (player == Before) topmost.show();
        ui::FindBox box(&owner, kCaption, kPrompt);
        box.open(QStringLiteral("文字"), QPoint(700, 100));
        QWidget* w = box.window();
        ASSERT_TRUE(w->windowHandle());
        EXPECT_EQ(w->windowHandle()->transientParent(), owner.windowHandle());
        if (player == While) {
            EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            topmost.show();
        }
        if (player == None) {
            waits::settle(50);
            EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        } else {
            EXPECT_TRUE(waits::until([&] { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }));
        }
        EXPECT_TRUE(box.isOpen());
        EXPECT_EQ(box.text(), QStringLiteral("文字"));
    }
}

TEST_F(FindBoxTest, ReturnFindsTypingChangesEscapeAndTheCloseButtonClose) {
    ui::FindBox box(&owner, kCaption, kPrompt);
    QStringList seen;
    box.onFind = [&](const QString& text) { seen << "find " + text; };
    box.onChange = [&] { seen << "change " + box.text(); };
    box.onClose = [&] { seen << "close"; };

    box.open(QStringLiteral("旧"), QPoint(700, 100));
    ASSERT_TRUE(waits::until([] { return QApplication::focusWidget() == findbox::field(); }));
    EXPECT_EQ(findbox::field()->selectedText(), QStringLiteral("旧"));
    findbox::type(QStringLiteral("新😀"));
    findbox::press(Qt::Key_Return);
    findbox::press(Qt::Key_Return);
    findbox::press(Qt::Key_Escape);
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(seen, QStringList({"change 旧", "change 新", "change 新😀", "find 新😀", "find 新😀", "close"}));

    // Open again: the text given; brought back while open: the text kept, selected.
    seen.clear();
    box.open(QStringLiteral("再"), QPoint(700, 100));
    findbox::type(QStringLiteral("x"));
    owner.activateWindow();
    box.open(QStringLiteral("不用"), QPoint(700, 100));
    ASSERT_TRUE(waits::until([] { return QApplication::focusWidget() == findbox::field(); }));
    EXPECT_EQ(findbox::field()->selectedText(), QStringLiteral("x"));
    findbox::clear();
    findbox::press(Qt::Key_Return);
    findbox::clickClose();
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(seen, QStringList({"change 再", "change x", "change ", "find ", "close"}));
}

// The box's handlers may end the box: it closes at once, without a word, and goes once its own event
// is over.
TEST_F(FindBoxTest, AHandlerMayDestroyTheBox) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Return", [] { findbox::press(Qt::Key_Return); }},
        {"typing", [] { findbox::type(QStringLiteral("a")); }},
        {"Escape", [] { findbox::press(Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = std::make_unique<ui::FindBox>(&owner, kCaption, kPrompt);
        int closes = 0;
        box->onFind = [&](const QString&) { box.reset(); };
        box->onChange = [&] {
            if (box && box->text() == QStringLiteral("a")) box.reset();
        };
        box->onClose = [&] {
            ++closes;
            box.reset();
        };
        box->open(QStringLiteral("文字"), QPoint(700, 100));
        c.act();
        EXPECT_EQ(box, nullptr);
        EXPECT_TRUE(findbox::allShown().isEmpty());
        EXPECT_LE(closes, 1);
        waits::settle(20);
        EXPECT_TRUE(findbox::allShown().isEmpty());
    }
    // Destroyed while open: it closes without raising its close handler.
    int closes = 0;
    {
        ui::FindBox box(&owner, kCaption, kPrompt);
        box.onClose = [&] { ++closes; };
        box.open(QStringLiteral("文字"), QPoint(700, 100));
    }
    EXPECT_TRUE(findbox::allShown().isEmpty());
    EXPECT_EQ(closes, 0);
}

}  // namespace
