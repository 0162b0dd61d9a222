// Labels, lists, combo boxes, check boxes, option buttons, lines, shapes and colours.
#include "support/error_of.h"
#include "platform/rt/error.h"
#include "platform/ui/checkboxarray.h"
#include "platform/ui/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/loadpicture.h"
#include "platform/ui/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest/QTest>

namespace {

// A form holding one control of each kind on its client area. Every test builds its own Window, so
// each starts with fresh, empty controls, and the members are made in the order listed, after the
// Form base exists.
struct Window : ui::Form {
    // Sizes here are in twips. The negative-size test reads a 300-twip label back as a 20-pixel
    // widget, which is 15 twips to a pixel.
    Window() { move(0, 0, 9000, 6000); }
    ui::Label Label1{client()};
    ui::ListBox List1{client()};
    ui::ComboBox Combo1{client()};
    ui::CheckBox Check1{client()};
    ui::OptionButton Option1{client()};
    ui::OptionButton Option2{client()};
    ui::Line Line1{client()};
    ui::Shape Shape1{client()};
    ui::PictureBox Picture1{client()};
};

// The caption mixes tags and an ampersand. With plain text, none of them is read as markup, and
// the caption reads back exactly as set.
TEST(Label, CaptionIsShownAsPlainTextNeverAsMarkup) {
    Window w;
    w.Label1.setCaption("<b>title</b> & <i>more</i>");
    auto* label = static_cast<QLabel*>(w.Label1.widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.Label1.caption(), "<b>title</b> & <i>more</i>");
}

// With auto size on, the control's width is worked out from the widget's pixel width, which the
// last width check confirms. A 30-point font must make the height larger than 30 twips, which is
// two pixels.
TEST(Label, AutoSizeFollowsTheCaption) {
    Window w;
    w.Label1.setAutoSize(true);
    w.Label1.setCaption("x");
    const double narrow = w.Label1.width();
    w.Label1.setCaption("a much longer caption");
    EXPECT_GT(w.Label1.width(), narrow);
    EXPECT_DOUBLE_EQ(w.Label1.width(), w.Label1.widget()->width() * ui::kTwipsPerPixel);
    w.Label1.setFontSize(30);
    EXPECT_GT(w.Label1.height(), 30);
}

// Hiding the container hides the inner widget on screen. The inner control's own visible flag
// still reports what was last set on it.
TEST(Label, ControlsInAHiddenContainerKeepTheirOwnVisibleFlag) {
    Window w;
    ui::Label inner{w.Picture1.container()};
    w.Picture1.setVisible(false);
    inner.setVisible(true);
    EXPECT_TRUE(inner.visible());
    EXPECT_FALSE(inner.widget()->isVisible());
}

TEST(ListBox, ItemsIndexAndRemoval) {
    Window w;
    w.List1.addItem("b");
    w.List1.addItem("a", 0);
    w.List1.addItem("c");
    EXPECT_EQ(w.List1.listCount(), 3);
    EXPECT_EQ(w.List1.list(0), "a");
    EXPECT_EQ(w.List1.list(2), "c");
    EXPECT_EQ(w.List1.list(3), "");  // past the end reads empty
    EXPECT_EQ(w.List1.listIndex(), -1);
    w.List1.setList(1, "B");
    EXPECT_EQ(w.List1.list(1), "B");
    w.List1.removeItem(0);
    EXPECT_EQ(w.List1.list(0), "B");
    EXPECT_EQ(errorOf([&] { w.List1.removeItem(5); }), rt::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { w.List1.addItem("x", 9); }), rt::InvalidProcedureCall);
    w.List1.clear();
    EXPECT_EQ(w.List1.listCount(), 0);
}

// Each click handler reads listIndex, so the index is already updated when the click fires.
// Setting 2 twice gives one click; the later 0 gives the second. With three lines, index 3 is out
// of range.
TEST(ListBox, SettingTheIndexFromCodeClicksOnlyWhenItChanges) {
    Window w;
    for (QString s : {"a", "b", "c"}) w.List1.addItem(s);
    std::vector<int> clicks;
    w.List1.onClick = [&] { clicks.push_back(w.List1.listIndex()); };
    w.List1.setListIndex(2);
    w.List1.setListIndex(2);
    w.List1.setListIndex(0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(w.List1.text(), "a");
    EXPECT_NE(errorOf([&] { w.List1.setListIndex(3); }), 0);
}

// The keyboard focus coming to a list (a window made active gives it to the first control in its tab
// order) chooses no line and raises no click, though the list then marks its first line as the one the
// keys start from; a click or a key chooses a line and clicks.
TEST(ListBox, TheFocusChoosesNoLineAClickOrAKeyDoes) {
    // The list must be large enough for its rows to have on-screen rectangles to click.
    Window w;
    w.List1.move(0, 0, 3000, 3000);
    for (QString s : {"a", "b", "c"}) w.List1.addItem(s);
    std::vector<int> clicks;
    w.List1.onClick = [&] { clicks.push_back(w.List1.listIndex()); };
    w.show();
    auto* list = qobject_cast<QListWidget*>(w.List1.widget());
    // Making the window active lets setFocus take effect; without it hasFocus would stay false.
    QApplication::setActiveWindow(w.widget());
    list->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(list->hasFocus());
    // ASSERT rather than EXPECT, because the key step below counts from this current row.
    ASSERT_EQ(list->currentRow(), 0) << "the focus marks the first line";
    EXPECT_EQ(w.List1.listIndex(), -1);
    EXPECT_EQ(w.List1.text(), "");
    EXPECT_TRUE(clicks.empty());

    // Down moves from the focus-marked row 0 to row 1. That is why the index becomes 1 and not 0,
    // and why this is the first click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w.List1.listIndex(), 1);
    // The point is the centre of the third line's rectangle, in viewport coordinates, where the
    // item rectangles are measured.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(w.List1.listIndex(), 2);
    EXPECT_EQ(w.List1.text(), "c");
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    // Unchosen from code: the focus the list still has chooses nothing again.
    w.List1.setListIndex(-1);
    EXPECT_EQ(w.List1.listIndex(), -1);
    // Clears the active window so later tests do not start with this one active.
    QApplication::setActiveWindow(nullptr);
}

// Adding items must neither fill the text nor click. Setting the text raises one change. Choosing
// by index clicks, and it also puts that item's text into the box.
TEST(ComboBox, ItemsLeaveTheTextAndTheIndexClicks) {
    Window w;
    int clicks = 0, changes = 0;
    w.Combo1.onClick = [&] { ++clicks; };
    w.Combo1.onChange = [&] { ++changes; };
    w.Combo1.addItem("[ 模版 ]");
    w.Combo1.addItem("iPad");
    EXPECT_EQ(w.Combo1.text(), "");
    EXPECT_EQ(clicks, 0);
    w.Combo1.setText("[ 模版 ]");
    EXPECT_EQ(changes, 1);
    w.Combo1.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.Combo1.text(), "iPad");
    EXPECT_EQ(w.Combo1.listIndex(), 1);
}

// With style 2, the text can only be one of the items. So the text starts empty with no index, and
// setting the text to an item chooses it: index 1 for "IE08", with one click.
TEST(ComboBox, DropDownListShowsNothingUntilAnItemIsChosen) {
    Window w;
    w.Combo1.setStyle(2);
    int clicks = 0;
    w.Combo1.onClick = [&] { ++clicks; };
    w.Combo1.addItem("IE07");
    w.Combo1.addItem("IE08");
    EXPECT_EQ(w.Combo1.text(), "");
    EXPECT_EQ(w.Combo1.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
    w.Combo1.setText("IE08");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.Combo1.listIndex(), 1);
    // An item added later leaves the choice alone.
    w.Combo1.addItem("新版本");
    EXPECT_EQ(w.Combo1.text(), "IE08");
    EXPECT_EQ(clicks, 1);
    // A text that matches no item is refused with this error code.
    EXPECT_EQ(errorOf([&] { w.Combo1.setText("none"); }), 383);
}

// A move over a control reaches that control's handler only, never its container's, also when the
// widget itself has no use for the move (a check box without a pressed button).
TEST(MouseEvents, StayWithTheControlUnderThePointer) {
    // The picture box is the container for two extra controls placed inside it.
    Window w;
    w.Picture1.move(0, 0, 4000, 3000);
    ui::CheckBox inside{w.Picture1.container()};
    inside.move(150, 150, 1500, 300);
    ui::ComboBox combo{w.Picture1.container()};
    combo.move(150, 600, 1500, 300);
    w.show();
    int panelMoves = 0, checkMoves = 0, comboMoves = 0;
    w.Picture1.onMouseMove = [&](int, int, double, double) { ++panelMoves; };
    inside.onMouseMove = [&](int, int, double, double) { ++checkMoves; };
    combo.onMouseMove = [&](int, int, double, double) { ++comboMoves; };
    // Both pointers are cast to the base type so the braced list has a single element type.
    for (ui::Control* c : {static_cast<ui::Control*>(&inside), static_cast<ui::Control*>(&combo)}) {
        // Widget-local point (3, 3) with no button held. sendEvent delivers it straight to the
        // widget, without moving the real pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c->widget(), &move);
    }
    EXPECT_EQ(checkMoves, 1);
    EXPECT_EQ(comboMoves, 1);
    // Neither move reached the panel, even though the check box has no use for a buttonless move.
    EXPECT_EQ(panelMoves, 0);
    // A move sent to the panel itself still reaches its own handler.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1.widget(), &move);
    EXPECT_EQ(panelMoves, 1);
}

// The mouse-up handler records the value. Two clicks at the same point turn it 0 to 1 and 1 to 0,
// so the list reads 1, 0 only if the value changed before mouse up.
TEST(CheckBox, MouseUpComesAfterTheTickTurnedOver) {
    Window w;
    w.Check1.move(0, 0, 1500, 300);
    w.show();
    std::vector<int> seenAtMouseUp;
    int clicks = 0;
    w.Check1.onMouseUp = [&](int, int, double, double) { seenAtMouseUp.push_back(w.Check1.value()); };
    w.Check1.onClick = [&] { ++clicks; };
    QTest::mouseClick(w.Check1.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(w.Check1.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(seenAtMouseUp, (std::vector<int>{1, 0}));
    EXPECT_EQ(clicks, 2);
}

// Setting 1 twice clicks once; setting 0 clicks again, two in all. A value of 5 is outside the
// allowed values and raises an error.
TEST(CheckBox, ValueFromCodeClicksWhenItChanges) {
    Window w;
    int clicks = 0;
    w.Check1.onClick = [&] { ++clicks; };
    w.Check1.setValue(1);
    w.Check1.setValue(1);
    w.Check1.setValue(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_NE(errorOf([&] { w.Check1.setValue(5); }), 0);
}

// Keyboard toggle: raised (after click) for a change made with the keys, never for a mouse click or a
// value set by code.
TEST(CheckBox, KeyboardToggleOnlyForChangesMadeWithTheKeys) {
    // Records the order of every event as text, with the value seen at the time.
    Window w;
    w.Check1.move(0, 0, 1500, 300);
    w.show();
    std::vector<std::string> events;
    w.Check1.onClick = [&] { events.push_back("click " + std::to_string(w.Check1.value())); };
    w.Check1.onKeyboardToggle = [&] { events.push_back("key " + std::to_string(w.Check1.value())); };
    w.Check1.onMouseUp = [&](int, int, double, double) { events.push_back("up"); };
    // Space toggles the box: the click comes first, then the keyboard toggle, and both see the new
    // value.
    QTest::keyClick(w.Check1.widget(), Qt::Key_Space);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "key 1"}));
    events.clear();
    QTest::mouseClick(w.Check1.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A mouse click gives click then mouse up, with no keyboard toggle.
    EXPECT_EQ(events, (std::vector<std::string>{"click 0", "up"}));
    events.clear();
    w.Check1.setValue(1);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1"}));
    events.clear();
    // Space after a change made from code still raises the toggle, so the key case does not depend
    // on what came before.
    QTest::keyClick(w.Check1.widget(), Qt::Key_Space);
    EXPECT_EQ(events, (std::vector<std::string>{"click 0", "key 0"}));
}

// The array is named "Check9". add(3, parent) makes the element with index 3 and returns it, so it
// can be moved at once.
TEST(CheckBox, ArrayRaisesKeyboardToggleWithTheIndex) {
    Window w;
    ui::CheckBoxArray boxes{QStringLiteral("Check9")};
    boxes.add(3, w.client()).move(0, 0, 1500, 300);
    w.show();
    std::vector<int> toggled;
    boxes.onKeyboardToggle = [&](int Index) { toggled.push_back(Index); };
    // boxes(3) looks the element up by the index it was added with.
    QTest::keyClick(boxes(3).widget(), Qt::Key_Space);
    // A change from code adds nothing, so the list holds only the index of the key change.
    boxes(3).setValue(0);
    EXPECT_EQ(toggled, (std::vector<int>{3}));
}

// Two options in the same container, set apart vertically so each can be clicked.
TEST(OptionButton, KeyboardToggleForASelectionMadeWithTheKeys) {
    Window w;
    w.Option1.move(0, 0, 1500, 300);
    w.Option2.move(0, 400, 1500, 300);
    w.show();
    int keyed1 = 0, keyed2 = 0;
    w.Option1.onKeyboardToggle = [&] { ++keyed1; };
    w.Option2.onKeyboardToggle = [&] { ++keyed2; };
    w.Option1.setValue(true);
    // Selecting by mouse, after a selection from code, raises no keyboard toggle on either option.
    QTest::mouseClick(w.Option2.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(w.Option2.value());
    EXPECT_EQ(keyed1 + keyed2, 0);
    // Space selects Option1. Only the option chosen with the key is toggled; Option2, deselected
    // as a result, gets nothing.
    QTest::keyClick(w.Option1.widget(), Qt::Key_Space);
    EXPECT_TRUE(w.Option1.value());
    EXPECT_EQ(keyed1, 1);
    EXPECT_EQ(keyed2, 0);
}

// No control takes a negative size: the move raises "invalid property value" and changes nothing.
TEST(Control, NegativeSizeIsRefusedAndTheControlKeepsItsRectangle) {
    // Auto size is turned off so the caption cannot change the size being checked.
    Window w;
    w.Label1.setAutoSize(false);
    w.Label1.move(100, 200, 900, 300);
    EXPECT_EQ(errorOf([&] { w.Label1.setHeight(-10); }), 380);
    EXPECT_EQ(errorOf([&] { w.Label1.setWidth(-1); }), 380);
    EXPECT_EQ(errorOf([&] { w.Label1.move(0, 0, -5, 10); }), 380);
    EXPECT_EQ(w.Label1.left(), 100);
    EXPECT_EQ(w.Label1.height(), 300);
    EXPECT_EQ(w.Label1.width(), 900);
    // 300 twips is 20 pixels, so the widget kept the height set by the move.
    EXPECT_EQ(w.Label1.widget()->height(), 20);
    // A height of zero is not negative and is accepted.
    EXPECT_EQ(errorOf([&] { w.Label1.setHeight(0); }), 0);
}

// Both options share the client area, so selecting Option2 clears Option1. Only Option2's own
// change counts toward its clicks.
TEST(OptionButton, OneOptionOfAContainerIsSelected) {
    Window w;
    int clicks2 = 0;
    w.Option2.onClick = [&] { ++clicks2; };
    w.Option1.setValue(true);
    w.Option2.setValue(true);
    EXPECT_FALSE(w.Option1.value());
    EXPECT_TRUE(w.Option2.value());
    EXPECT_EQ(clicks2, 1);
}

// The shape is brought to the front over the click point.
TEST(LineAndShape, TakeNoMouseInputSoTheBackgroundGetsIt) {
    Window w;
    w.show();
    w.Shape1.move(0, 0, 3000, 3000);
    w.Shape1.zOrder(0);
    int downs = 0;
    w.onMouseDown = [&](int, int, double, double) { ++downs; };
    // childAt skips widgets marked transparent for mouse events, so at this point it finds either
    // nothing or a widget that does take input.
    QWidget* under = w.client()->childAt(QPoint(10, 10));
    EXPECT_TRUE(under == nullptr || under->testAttribute(Qt::WA_TransparentForMouseEvents) == false);
    // A click on the client area at (10, 10), inside the shape, still reaches the form's
    // mouse-down handler.
    QTest::mouseClick(w.client(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(downs, 1);
}

// The points are given as x1, y1, x2, y2 = 300, 600, 150, 1500. Left is the smaller x, 150, and
// top is the smaller y, 600. The second point reads back as given.
TEST(Line, ItsRectangleFollowsItsPoints) {
    Window w;
    w.Line1.setPoints(300, 600, 150, 1500);
    EXPECT_DOUBLE_EQ(w.Line1.left(), 150);
    EXPECT_DOUBLE_EQ(w.Line1.top(), 600);
    EXPECT_DOUBLE_EQ(w.Line1.x2(), 150);
    EXPECT_DOUBLE_EQ(w.Line1.y2(), 1500);
}

// One colour number and the QColor it must turn into.
struct ColourCase {
    ui::Color value;
    QColor expected;
};

// Red is the low byte, then green, then blue. 16100715 is 0xF5AD6B, so red 0x6B, green 0xAD, blue
// 0xF5. 0x00C0FFFF gives red 0xFF, green 0xFF, blue 0xC0.
TEST(Colors, PlatformColourNumbersHaveRedInTheLowByte) {
    const ColourCase cases[] = {
        {255, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {16100715, QColor(0x6B, 0xAD, 0xF5)},
        {0x00C0FFFF, QColor(255, 255, 0xC0)},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::toQColor(c.value), c.expected) << c.value;
    // The reverse conversion packs the components in the same order as rgb.
    EXPECT_EQ(ui::fromQColor(QColor(1, 2, 3)), ui::rgb(1, 2, 3));
}

// Numbers with the top bit set name a palette role through their low part: 0x0F Button, 0x05 Base,
// 0x08 Text, 0x12 ButtonText. The 64-bit literals keep 0x8000000F positive.
TEST(Colors, SystemColoursMapToThePaletteAlsoWhenReadAsNegativeNumbers) {
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ui::toQColor(0x8000000FLL), pal.color(QPalette::Button));
    // 0x8000000F read as a signed 32-bit value is -2147483648 + 15 = -2147483633.
    EXPECT_EQ(ui::toQColor(-2147483633LL), pal.color(QPalette::Button));  // the same bits, signed
    EXPECT_EQ(ui::toQColor(0x80000005LL), pal.color(QPalette::Base));
    EXPECT_EQ(ui::toQColor(0x80000008LL), pal.color(QPalette::Text));
    EXPECT_EQ(ui::toQColor(0x80000012LL), pal.color(QPalette::ButtonText));
    EXPECT_TRUE(ui::isSystemColor(-2147483633LL));
    EXPECT_FALSE(ui::isSystemColor(16100715));
}

// A missing file and a file whose content is not an image raise different errors.
TEST(Pictures, MissingFileAndNonPictureRaiseTheirErrors) {
    EXPECT_EQ(errorOf([] { ui::loadPicture("/nonexistent/file.png"); }), rt::FileNotFound);
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write("not a picture");
    // Flushing puts the bytes on disk before the loader opens the file by name.
    f.flush();
    EXPECT_EQ(errorOf([&] { ui::loadPicture(f.fileName()); }), 481);
}

// The image is saved under a forward-slash path, and loading it through backslash separators must
// find the same 4 by 3 file.
TEST(Pictures, AProgramPathWithBackslashesLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("pifu"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.path() + "/pifu/0.png"));
    EXPECT_EQ(ui::loadPicture(dir.path() + "\\pifu\\0.png").size(), QSize(4, 3));
}

// Pictures are checked for the size they declare before anything is decoded: one too large to show is
// treated as a missing one. Icons are at most 256 pixels on their longer side.
TEST(Pictures, SizeIsCheckedBeforeDecodingAndIconsAreAtMost256Pixels) {
    // Each case saves an image of the given size and format, then checks both loaders.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QSize size;
        const char* format;
        int error;          // of loadPicture; 0: it loads
        QSize iconSize;     // of loadIcon
    };
    // Icons scale their longer side to 256 and keep the aspect ratio. 4096 x 1024 becomes 256 x
    // 64. For 100 x 300, 100 x 256 / 300 = 85.3 becomes 85. Sides already at or under 256 stay as
    // they are. 10000 x 5000 has both sides under 16385 but is still refused for its pixel count.
    const Case cases[] = {
        {"small", QSize(64, 48), "PNG", 0, QSize(64, 48)},
        {"icon file", QSize(128, 128), "ICO", 0, QSize(128, 128)},
        {"large", QSize(4096, 1024), "PNG", 0, QSize(256, 64)},
        {"tall", QSize(100, 300), "BMP", 0, QSize(85, 256)},
        {"a side over the limit", QSize(16385, 2), "PNG", rt::FileNotFound, QSize()},
        {"too many pixels", QSize(10000, 5000), "PNG", rt::FileNotFound, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // The .pic suffix names no format, so saving needs the explicit format, and the loaders
        // must recognise the content.
        const QString file = dir.path() + "/" + c.name + ".pic";
        ASSERT_TRUE(image.save(file, c.format));
        EXPECT_EQ(errorOf([&] { ui::loadPicture(file); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(ui::loadPicture(file).size(), c.size);
            EXPECT_EQ(ui::loadIcon(file).size(), c.iconSize);
        } else {
            EXPECT_EQ(errorOf([&] { ui::loadIcon(file); }), c.error);
        }
    }
}

// The 1024 x 512 picture is scaled so its longer side is 256, keeping 2:1, and only that one size
// is stored.
TEST(Pictures, AWindowIconIsAtMost256Pixels) {
    Window w;
    QPixmap big(1024, 512);
    big.fill(Qt::green);
    w.setIcon(big);
    const QList<QSize> sizes = w.client()->windowIcon().availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.first(), QSize(256, 128));
}

// A left-aligned caption that begins with blanks leaves the room of the picture on the label, however
// narrow the blanks are in its font; other captions are drawn as they are.
TEST(Label, CaptionWithLeadingBlanksLeavesThePictureRoom) {
    // room is the picture's room in twips. keepsRoom says whether the caption must start at least
    // that far in.
    struct Case {
        const char* caption;
        double room;
        int alignment;
        bool keepsRoom;
    };
    const Case cases[] = {
        {"     page t9", 380, ui::vbLeftJustify, true},
        {" x", 380, ui::vbLeftJustify, true},
        {"page t9", 380, ui::vbLeftJustify, false},
        {"     page t9", 0, ui::vbLeftJustify, false},
        {"     page t9", 380, ui::vbCenter, false},
        {"     ", 380, ui::vbLeftJustify, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " room " + std::to_string(c.room));
        // A new window for each case, so one case's room and alignment cannot affect the next.
        Window w;
        w.Label1.setPictureRoom(c.room);
        w.Label1.setAlignment(c.alignment);
        // Font sizes where the leading blanks are narrower and wider than the room.
        for (double points : {7.0, 10.0, 30.0}) {
            w.Label1.setFontSize(points);
            w.Label1.setCaption(c.caption);
            const QFontMetrics fm(w.Label1.widget()->font());
            QString lead = QString::fromUtf8(c.caption);
            // The leading blanks are the length difference from the trimmed text. For the
            // all-blank caption, trimmed is empty, so all five blanks count.
            lead = lead.left(lead.size() - lead.trimmed().size());
            const double blanks = fm.horizontalAdvance(lead) * double(ui::kTwipsPerPixel);
            if (c.keepsRoom) {
                // The room, less one pixel, allows for rounding the room to whole pixels.
                EXPECT_GE(w.Label1.captionTextLeft(), c.room - ui::kTwipsPerPixel) << points;
                // The start is the wider of the blanks and the room rounded to whole pixels and
                // back to twips. Wide blanks at 30 points go past the room.
                EXPECT_DOUBLE_EQ(w.Label1.captionTextLeft(), std::max(blanks, double(ui::toPixels(c.room)) * ui::kTwipsPerPixel)) << points;
            } else if (c.alignment == ui::vbLeftJustify && QString::fromUtf8(c.caption).trimmed().size() > 0) {
                EXPECT_DOUBLE_EQ(w.Label1.captionTextLeft(), blanks) << points;
            }
            // The label's own rectangle and the caption read back stay as set.
            EXPECT_EQ(w.Label1.caption(), QString::fromUtf8(c.caption));
        }
    }
}

// While the picture is shown on the label, every left-aligned caption leaves its room, also one that
// does not begin with blanks (an address's extension as a tab's caption); once it is not shown, such a
// caption is drawn from the left edge again.
TEST(Label, WhileThePictureIsShownEveryCaptionLeavesItsRoom) {
    // Here the room is always 380 twips and the picture is marked as shown.
    struct Case {
        const char* caption;
        int alignment;
        bool keepsRoom;
    };
    const Case cases[] = {
        {".png", ui::vbLeftJustify, true},
        {"     page t9", ui::vbLeftJustify, true},
        {"page t9", ui::vbCenter, false},
        {"", ui::vbLeftJustify, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Window w;
        w.Label1.setPictureRoom(380);
        w.Label1.setAlignment(c.alignment);
        w.Label1.setCaption(QString::fromUtf8(c.caption));
        w.Label1.setPictureShown(true);
        for (double points : {7.0, 10.0, 30.0}) {
            w.Label1.setFontSize(points);
            if (c.keepsRoom) {
                // The expected start is the larger of the pixel-rounded room and the width of the
                // first five characters. That width counts only when the caption starts with a
                // blank, through the 0-or-1 factor. For "     page t9", those five are exactly the
                // blanks; for ".png", the room alone.
                EXPECT_DOUBLE_EQ(w.Label1.captionTextLeft(),
                                 std::max(double(ui::toPixels(380)) * ui::kTwipsPerPixel,
                                          QFontMetrics(w.Label1.widget()->font()).horizontalAdvance(QString::fromUtf8(c.caption).left(5)) *
                                              double(ui::kTwipsPerPixel) * (c.caption[0] == ' ')))
                    << points;
            } else if (c.alignment != ui::vbLeftJustify) {
                // A centred caption gets no left margin, even while the picture is shown.
                EXPECT_EQ(w.Label1.widget()->contentsMargins().left(), 0) << points;
            }
        }
        w.Label1.setPictureShown(false);
        // Once the picture is hidden, a caption with no leading blanks starts at the left edge
        // again.
        if (c.caption[0] == '.') {
            EXPECT_DOUBLE_EQ(w.Label1.captionTextLeft(), 0);
        }
        EXPECT_EQ(w.Label1.caption(), QString::fromUtf8(c.caption));
    }
}

}  // namespace

// Labels, lines, shapes and images lie under the container's other controls, whatever the order in
// which they were made; among themselves the last made or brought forward is on top.
TEST(LightweightControls, LieUnderWindowedControlsOfTheirContainer) {
    // A plain widget serves as the container, with windowed and lightweight controls made
    // alternately.
    QWidget container;
    ui::TextBox box(&container);
    ui::Label first(&container);
    ui::Shape frame(&container);
    ui::CommandButton button(&container);
    ui::Label second(&container);
    // The index in the children list is the stacking order: a lower index lies underneath.
    auto depth = [&](const ui::Control& c) { return container.children().indexOf(c.widget()); };

    EXPECT_LT(depth(first), depth(box));
    EXPECT_LT(depth(frame), depth(box));
    EXPECT_LT(depth(second), depth(box));
    EXPECT_LT(depth(second), depth(button));
    EXPECT_LT(depth(first), depth(frame));
    EXPECT_LT(depth(frame), depth(second));

    // Bringing the first label forward puts it above the other lightweight controls, yet still
    // under the text box.
    first.zOrder(0);
    EXPECT_GT(depth(first), depth(second));
    EXPECT_LT(depth(first), depth(box));
    // Sending the box to the back puts it under the lightweight layer too.
    box.zOrder(1);
    EXPECT_LT(depth(box), depth(first));
}

// A control sent to the back lies under the lightweight layer; a lightweight control brought forward
// afterwards still goes above every other one (a tab icon over its opaque label), not under the
// control at the back.
TEST(LightweightControls, BroughtForwardAboveEachOtherAlsoWithAControlAtTheBack) {
    QWidget container;
    container.resize(200, 100);
    ui::Label label(&container);
    ui::TextBox box(&container);
    ui::Image icon(&container);
    ui::CommandButton button(&container);
    label.move(0, 0, 1500, 300);
    // Back style 1 makes the label paint its background, so an icon under it would be hidden.
    label.setBackStyle(1);
    icon.move(50, 0, 255, 255);
    box.move(3000, 0, 600, 300);
    button.move(6000, 0, 600, 300);
    auto depth = [&](const ui::Control& c) { return container.children().indexOf(c.widget()); };

    // The box goes to the back first. The label and then the icon are brought forward, so the icon
    // ends above the label but under the button.
    box.zOrder(1);
    label.zOrder(0);
    icon.zOrder(0);
    EXPECT_GT(depth(icon), depth(label));
    EXPECT_LT(depth(icon), depth(button));
    // At its own centre, the topmost widget is the icon itself.
    EXPECT_EQ(container.childAt(icon.widget()->geometry().center()), icon.widget());
    // The button is sent back as well, and bringing the label forward again puts it above the
    // icon.
    button.zOrder(1);
    label.zOrder(0);
    EXPECT_GT(depth(label), depth(icon));
    // Bringing the icon forward once more puts it back on top, above everything, including two
    // controls at the back.
    icon.zOrder(0);
    EXPECT_EQ(container.childAt(icon.widget()->geometry().center()), icon.widget());
}

TEST(ListBox, DoubleClickOnAnItemRaisesTheDoubleClick) {
    Window w;
    w.List1.move(0, 0, 3000, 3000);
    w.List1.addItem("a");
    w.List1.addItem("b");
    w.show();
    int doubles = 0, clicks = 0;
    w.List1.onDblClick = [&] { ++doubles; };
    w.List1.onClick = [&] { ++clicks; };
    QWidget* viewport = nullptr;
    // The viewport is found by Qt's object name for a scroll area's viewport, since item clicks go
    // there.
    for (QWidget* child : w.List1.widget()->findChildren<QWidget*>())
        if (child->objectName() == QLatin1String("qt_scrollarea_viewport")) viewport = child;
    ASSERT_NE(viewport, nullptr);
    // A single click comes first. (5, 5) lies on the first line, so the index ends at 0.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubles, 1);
    // At least one click, since the click count for the double-click sequence is left open.
    EXPECT_GE(clicks, 1);
    EXPECT_EQ(w.List1.listIndex(), 0);
}
