// The default-browser check and the association: the decision over the desktop's http handler, the
// banner and its two answers, the link target rule of the home page, and the job DefaultBrowserCheck
// running the check.
#include "app_fixture.h"
#include "support/program/jobs_fixture.h"

#include "app/defaultbrowser.h"
#include "app/enginesettings.h"
#include "platform/rt/error.h"
#include "platform/sys/registry.h"
#include "platform/sys/xdg.h"

#include <QVariant>

namespace {

using forms::Job;

// The order matters: bannerShown compares the last four ids of the body's children with this list.
// So the banner has to be appended at the end of the body, in exactly this order.
const QStringList kBannerIds = {"input_llq", "img1_llq", "img0_llq", "label_llq"};
// The http open command under the class root. Several cases overwrite it to probe how the check
// matches the program's own command.
const QString kHttpCommand = QStringLiteral("HKEY_CLASSES_ROOT\\http\\shell\\open\\command\\");
// The per-user choice for http. Cases write variants of the class name here, and the yes answer is
// expected to leave "Tavrolin" in it.
const QString kHttpProgId =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice\\Progid");

// A value that RegRead cannot supply makes it throw rt::RuntimeError. Turning that into "<absent>"
// makes a missing key compare unequal to any command instead of ending the test.
QString read(const QString& path) {
    try {
        return sys::Registry::RegRead(path).toString();
    } catch (const rt::RuntimeError&) {
        return QStringLiteral("<absent>");
    }
}

// A file that cannot be opened reads as an empty string, so mimeapps() on a missing list makes
// every contains() false.
QString readFile(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

class DefaultBrowserTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // There are four links. "plain" has no target, "framed" names a frame, "blank" uses
        // upper-case _BLANK, and "tile" wraps a picture so that the click lands on a child of the
        // link.
        ASSERT_TRUE(startWithHomePage(pageFile(
            "home.html",
            "<a id=plain href=target.html>plain</a> <a id=framed href=target.html target=side>framed</a> "
            "<a id=blank href=target.html target=_BLANK>blank</a> "
            "<a id=tile href=target.html><img id=tileimg width=80 height=40 src=x.png></a>")));
        // Written after start, because it only has to exist before a link is followed.
        pageFile("target.html", "<p id=arrived>arrived</p>");
        // Waits until f1().M_Dom refers to the same document as the home slot's browser, which the
        // later steps rely on.
        ASSERT_TRUE(waitFor([&] { return f1().M_Dom.document() == homeDoc(); }));
        // The fixture does not own this object and never deletes it.
        check = program().find<DefaultBrowser>();
        ASSERT_NE(check, nullptr);
    }
    web::Document homeDoc() { return f1().WebBrowser1(1).document(); }
    // Takes as many trailing ids as the banner has. For example, body ids plain, framed, blank,
    // tile, input_llq, img1_llq, img0_llq, label_llq give mid(8 - 4) = the last four, which equals
    // kBannerIds.
    bool bannerShown() {
        const QStringList ids = bodyIds(homeDoc());
        return ids.mid(ids.size() - kBannerIds.size()) == kBannerIds;
    }
    // Each id is checked on its own, so any one banner element left behind counts as the banner
    // still being there.
    bool bannerGone() {
        for (const QString& id : kBannerIds)
            if (has(homeDoc(), id)) return false;
        return true;
    }
    // Runs the check and waits until the banner's pictures are drawn.
    void checkAndWait() {
        check->check();
        // The pictures have to have a width before a click can aim at the centre of their bounding
        // rectangle.
        ASSERT_TRUE(waitFor([&] {
            return homeDoc().getElementById("img1_llq").offsetWidth() > 0 &&
                   homeDoc().getElementById("img0_llq").offsetWidth() > 0;
        }));
    }
    QString mimeapps() const { return readFile(home.path() + "/.config/mimeapps.list"); }

public:
    // Another browser installed and chosen as the desktop's http handler.
    void otherBrowserIsDefault() {
        // Writes a desktop entry and a mimeapps list that name other.desktop for both http and
        // https.
        const QString apps = home.path() + "/.local/share/applications";
        QDir().mkpath(apps);
        QFile entry(apps + "/other.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/true %u\n");
        entry.close();
        QFile list(home.path() + "/.config/mimeapps.list");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\nx-scheme-handler/http=other.desktop\nx-scheme-handler/https=other.desktop\n");
    }

protected:
    // Set in SetUp from program().find.
    DefaultBrowser* check = nullptr;
};

TEST_F(DefaultBrowserTest, CheckDecision) {
    struct Case {
        const char* name;
        // Each arrange step starts from the emptied state that the loop prepares.
        std::function<void(DefaultBrowserTest&)> arrange;
        bool banner;
    };
    const Case cases[] = {
        {"no http handler at all", [](DefaultBrowserTest&) {}, true},
        {"another browser is the default", [](DefaultBrowserTest& t) { t.otherBrowserIsDefault(); }, true},
        {"this program is the default", [](DefaultBrowserTest&) { DefaultBrowser::associate(); }, false},
        {"only https is associated",
         [](DefaultBrowserTest&) {
             // Only the per-user https command is written, so http stays unassociated and the
             // banner is expected.
             sys::Registry::RegWrite("HKEY_CURRENT_USER\\Software\\Classes\\https\\shell\\open\\command\\",
                                     app::openCommand());
         },
         true},
        {"class name inside a longer text counts",
         [](DefaultBrowserTest&) {
             DefaultBrowser::associate();
             // "Tavrolin" only appears inside longer text here. The check accepts that, so it
             // matches part of the text rather than the whole value.
             sys::Registry::RegWrite(kHttpProgId, "xTavrolin.2");
         },
         false},
        {"class name in other letter case does not",
         [](DefaultBrowserTest&) {
             DefaultBrowser::associate();
             // The same letters in lower case alone bring the banner back, so the class-name match
             // is case sensitive.
             sys::Registry::RegWrite(kHttpProgId, "tavrolin");
         },
         true},
        {"a blank before %1 does not count",
         [](DefaultBrowserTest&) {
             DefaultBrowser::associate();
             QString spaced = app::openCommand();
             // Inserts a blank two characters before the end. A command ending in " %1" therefore
             // becomes one ending in "  %1", which no longer contains the exact open command.
             spaced.insert(spaced.size() - 2, ' ');
             sys::Registry::RegWrite(kHttpCommand, spaced);
         },
         true},
        {"open command inside a longer text counts",
         [](DefaultBrowserTest&) {
             DefaultBrowser::associate();
             // A prefix and a suffix around the exact command still pass, because the command only
             // has to appear somewhere in the value.
             sys::Registry::RegWrite(kHttpCommand, "env X=1 " + app::openCommand() + " --new");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no mimeapps list, no registry store file and no desktop entries.
        // Without this reset, an association made by an earlier case would carry over.
        QFile::remove(home.path() + "/.config/mimeapps.list");
        QFile::remove(sys::Registry::storeFile());
        QDir(home.path() + "/.local/share/applications").removeRecursively();
        // Removes banner elements left by the previous case, so bannerShown reflects only this
        // case's check.
        for (const QString& id : kBannerIds) rt::step([&] { homeDoc().getElementById(id).remove(); });

        c.arrange(*this);
        // Only ids are compared, so there is no need to wait for the pictures to draw.
        check->check();
        EXPECT_EQ(bannerShown(), c.banner);
        // When no banner is expected, none of its elements may remain anywhere in the body.
        if (!c.banner) {
            EXPECT_TRUE(bannerGone());
        }
    }
}

TEST_F(DefaultBrowserTest, BannerContent) {
    checkAndWait();
    ASSERT_TRUE(bannerShown());
    const web::Document d = homeDoc();
    EXPECT_EQ(d.getElementById("label_llq").innerText(), "当前：不是默认浏览器(作用：打开没有指定的网址)");
    // Either spacing after the colon is accepted, so the test does not depend on how the style
    // text is serialized.
    EXPECT_TRUE(d.getElementById("label_llq").styleCssText().contains("font-family: " + fgSetting("字体")) ||
                d.getElementById("label_llq").styleCssText().contains("font-family:" + fgSetting("字体")));
    EXPECT_EQ(d.getElementById("input_llq").getAttribute("type"), "button");
    // Both answer pictures are inline PNG data rather than files.
    EXPECT_TRUE(d.getElementById("img1_llq").src().startsWith("data:image/png"));
    EXPECT_TRUE(d.getElementById("img0_llq").src().startsWith("data:image/png"));
}

TEST_F(DefaultBrowserTest, NoAnswerRemovesTheBannerAndWritesNothing) {
    checkAndWait();
    // Compared byte for byte after the click, so any registry write by the "no" answer would show.
    const QString storeBefore = readFile(sys::Registry::storeFile());
    click(f1().WebBrowser1(1), "img0_llq");
    EXPECT_TRUE(bannerGone());
    EXPECT_EQ(readFile(sys::Registry::storeFile()), storeBefore);
    EXPECT_FALSE(mimeapps().contains("zelvaro"));
    // The "no" answer leaves this setting at "0".
    EXPECT_EQ(setting("默认浏览器"), "0");
}

TEST_F(DefaultBrowserTest, YesAnswerMakesThisProgramTheDefaultBrowser) {
    // Starts from another browser as the handler, so the yes answer has to replace an existing
    // mimeapps entry.
    otherBrowserIsDefault();
    checkAndWait();
    click(f1().WebBrowser1(1), "img1_llq");
    EXPECT_TRUE(bannerGone());

    const QString command = app::openCommand();
    EXPECT_EQ(read("HKEY_CLASSES_ROOT\\http\\shell\\open\\command\\"), command);
    EXPECT_EQ(read("HKEY_CLASSES_ROOT\\https\\shell\\open\\command\\"), command);
    EXPECT_EQ(read("HKEY_CURRENT_USER\\Software\\Classes\\http\\shell\\open\\command\\"), command);
    EXPECT_EQ(read("HKEY_CURRENT_USER\\Software\\Classes\\https\\shell\\open\\command\\"), command);
    EXPECT_EQ(read(kHttpProgId), "Tavrolin");
    // The same per-user choice key with the http segment swapped for https.
    EXPECT_EQ(read(QString(kHttpProgId).replace("\\http\\", "\\https\\")), "Tavrolin");
    EXPECT_TRUE(mimeapps().contains("x-scheme-handler/http=zelvaro.desktop")) << mimeapps().toStdString();
    EXPECT_TRUE(mimeapps().contains("x-scheme-handler/https=zelvaro.desktop")) << mimeapps().toStdString();
    EXPECT_TRUE(DefaultBrowser::isDefaultBrowser());

    // After associating, a fresh check finds this program is the default and adds no banner.
    check->check();  // the next check passes
    EXPECT_TRUE(bannerGone());
}

TEST_F(DefaultBrowserTest, YesAnswerWithRefusedClassRootStillAssociates) {
    // Writes under the class root fail. The association still has to land in the per-user keys and
    // in mimeapps.
    sys::Registry::setWritesRefused("HKCR", true);
    checkAndWait();
    click(f1().WebBrowser1(1), "img1_llq");
    // Cleared straight after the click, so the refusal covers only the association.
    sys::Registry::clearRefusedWrites();
    EXPECT_TRUE(bannerGone());
    EXPECT_EQ(read("HKEY_CURRENT_USER\\Software\\Classes\\https\\shell\\open\\command\\"), app::openCommand());
    EXPECT_TRUE(mimeapps().contains("x-scheme-handler/http=zelvaro.desktop"));
    EXPECT_TRUE(DefaultBrowser::isDefaultBrowser());
}

TEST_F(DefaultBrowserTest, ClicksElsewhereLeaveTheBanner) {
    checkAndWait();
    for (const char* id : {"input_llq", "label_llq"}) {
        // Before each click, Text7 is made visible and Command8's tag is set to "2". A click on a
        // non-answer banner element is expected to hide Text7 and reset the tag to "0" while the
        // banner stays.
        f1().Text7.setVisible(true);
        f1().Command8.setTag("2");
        click(f1().WebBrowser1(1), id);
        EXPECT_TRUE(bannerShown()) << id;
        EXPECT_FALSE(f1().Text7.visible()) << id;
        EXPECT_EQ(f1().Command8.tag(), "0") << id;
    }
    EXPECT_FALSE(mimeapps().contains("zelvaro"));
}

TEST_F(DefaultBrowserTest, HomePageLinksOpenInANewWindow) {
    struct Case {
        const char* click;
        const char* link;
        const char* target;
    };
    // Each click is expected to set the clicked link's target to _blank. The link that already has
    // _BLANK keeps it as written.
    const Case cases[] = {
        {"plain", "plain", "_blank"},
        {"framed", "framed", "_blank"},
        {"blank", "blank", "_BLANK"},
        {"tileimg", "tile", "_blank"},  // a tile's picture inside its link
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        click(f1().WebBrowser1(1), c.click);
        EXPECT_EQ(homeDoc().getElementById(c.link).target(), c.target);
        // None of the clicks navigates the home slot away from home.html.
        EXPECT_TRUE(homeDoc().url().endsWith("home.html"));  // the home page stays
    }
}

TEST_F(DefaultBrowserTest, JobTenRunsTheCheckOnceASecondAfterStart) {
    // The setting is emptied before a fresh start with its own home page.
    setSetting("默认浏览器", "");
    ASSERT_TRUE(startWithHomePage(pageFile("home2.html", "<p>home</p>")));
    ASSERT_TRUE(timer(Job::DefaultBrowserCheck).enabled());
    // At 999 ms nothing has run yet; the single step to 1000 ms fires the job.
    clock.advance(999);
    EXPECT_FALSE(has(homeDoc(), "input_llq"));
    clock.advance(1);
    EXPECT_TRUE(bannerShown());
    // The timer is off after firing once, so the check runs only once.
    EXPECT_FALSE(timer(Job::DefaultBrowserCheck).enabled());
}

}  // namespace

// --- the job DefaultBrowserCheck on its own ----------------------------------------------------------

namespace {

class DefaultBrowserCheckJob : public JobsFixture {};

TEST_F(DefaultBrowserCheckJob, PutsTheBannerIntoTheHomePage) {
    ASSERT_TRUE(waitFor([&] {
        try {
            // doc(1) may throw while slot 1 is still loading. The catch treats that as not ready
            // yet.
            return !f1().WebBrowser1(1).busy() && !doc(1).body().isNull();
        } catch (...) {
            return false;
        }
    }));
    // Starts the job by hand and then advances the clock by its one-second delay.
    forms::start(f1(), Job::DefaultBrowserCheck);
    clock.advance(1000);
    EXPECT_FALSE(doc(1).getElementById("img1_llq").isNull());
    EXPECT_FALSE(timer(Job::DefaultBrowserCheck).enabled());
}

}  // namespace
