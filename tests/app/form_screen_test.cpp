// Every window the program opens lies wholly on a 1024 x 768 screen, its frame included: each opened
// the way a person opens it, with its own size and place (a third of the screen in, the middle of the
// screen, beside the settings window, sized to a picture or a player larger than the screen).
#include "page/page_fixture.h"

#include "analysis/form11.h"
#include "analysis/form9.h"
#include "forms/form4.h"
#include "media/flashpopout.h"
#include "media/form12.h"
#include "media/form2.h"
#include "records/form13.h"
#include "records/form3.h"
#include "records/form6.h"
#include "settings/form5.h"
#include "settings/form8.h"
#include "support/png_picture.h"

#include <functional>

namespace {

// 1024 x 768 pixels at 15 units per pixel; the failure message divides by 15 to report pixels.
constexpr int kScreenWidth = 1024 * 15;
constexpr int kScreenHeight = 768 * 15;

class WindowsOnScreen : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        services.setScreen(QRect(0, 0, kScreenWidth, kScreenHeight));
        // The work area equals the whole screen, so a window may use all of it.
        services.setWorkArea(QRect(0, 0, kScreenWidth, kScreenHeight));
        // The Flash button setting is on, so Command7 can appear in the player case.
        setSetting(QStringLiteral("Flash按钮"), QStringLiteral("1"));
        setSetting(QStringLiteral("弹出小化"), QStringLiteral("0"));
        ASSERT_TRUE(startProgram());
    }
    template <class F>
    ui::Form* shown() {
        // existing<F> does not create the window, so a window that never opened gives nullptr. The
        // ASSERT_NE in the loop then stops that case.
        F* w = forms::windows().existing<F>();
        return w && w->visible() ? w : nullptr;
    }
    // A picture of `width` x `height` pixels served at `path`.
    QString servePicture(const QString& path, int width, int height) {
        server.addPage(path, pngPicture(width, height), "image/png");
        // The returned address is what the picture window navigates to.
        return server.urlText(path);
    }
    TestHttpServer server{QStringLiteral(ZV_TEST_PAGES)};
};

TEST_F(WindowsOnScreen, EveryWindowLiesWhollyOnTheScreen) {
    struct Window {
        const char* name;
        std::function<ui::Form*()> open;
    };
    // The entries run in order. The colour picker reaches Text6 of the settings window that the
    // entry before it opened.
    const Window windows[] = {
        {"main window", [&]() -> ui::Form* { return &f1(); }},
        {"settings", [&] { f1().Command2(11).press(); return shown<Form5>(); }},
        {"colour picker", [&] { ui::dispatch(forms::window<Form5>().Text6.onClick); return shown<Form8>(); }},
        {"favorites", [&] { f1().Command2(14).press(); return shown<Form13>(); }},
        {"visit log", [&] { f1().Command2(15).press(); return shown<Form3>(); }},
        {"downloads", [&] { f1().Command2(16).press(); return shown<Form6>(); }},
        {"source window", [&] { f1().Command9.press(); return shown<Form11>(); }},
        {"page score", [&] { ui::dispatch(f4().yuanma100.onClick, 2); return shown<Form9>(); }},
        {"picture larger than the screen",
         [&]() -> ui::Form* {
             // 1300 x 1000 pixels is wider and taller than the 1024 x 768 screen, so the window
             // must not simply size itself to the picture.
             forms::window<Form2>().WebBrowser1.Navigate(servePicture(QStringLiteral("/big.png"), 1300, 1000));
             EXPECT_TRUE(waitFor([&] { return shown<Form2>() != nullptr; }));
             return shown<Form2>();
         }},
        {"player larger than the screen",
         [&]() -> ui::Form* {
             const int k = openTab();
             // The object is 1000 x 760 pixels; with a frame added, a window sized to it would be
             // taller than 768.
             EXPECT_TRUE(load(k, servePage(QStringLiteral("/flash"),
                                           "<html><head><meta charset=\"utf-8\"><title>影片</title></head><body style=\"margin:0\">"
                                           "<object id=\"p\" type=\"application/x-shockwave-flash\" data=\"/m/p.swf\" "
                                           "width=\"1000\" height=\"760\" style=\"display:block;width:1000px;height:760px\">"
                                           "</object></body></html>")));
             EXPECT_TRUE(waitFor([&] { return !doc(k).getElementById(QStringLiteral("p")).isNull(); }));
             // The pointer over the object offers the Flash button.
             program().find<FlashPopOut>()->detect(doc(k).getElementById(QStringLiteral("p")));
             // Command7 must be visible before it is pressed; the press opens the player window.
             EXPECT_TRUE(f1().Command7.visible());
             f1().Command7.press();
             return shown<Form12>();
         }},
    };
    const QRectF screen(0, 0, kScreenWidth, kScreenHeight);
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ui::Form* form = w.open();
        ASSERT_NE(form, nullptr);
        // outerRect includes the frame, so a frame hanging over an edge fails the containment.
        const QRectF outer = form->outerRect();
        EXPECT_TRUE(screen.contains(outer)) << outer.left() / 15 << "," << outer.top() / 15 << " "
                                            << outer.width() / 15 << "x" << outer.height() / 15;
        // A window is borderless exactly when its frame margins are all zero.
        EXPECT_EQ(form->borderless(), form->frameMargins().isNull());
    }
}

}  // namespace
