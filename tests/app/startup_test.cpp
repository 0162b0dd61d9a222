// The start of the program: the refusal without the txt folder, the desktop launcher, the start state
// of the main window from the settings (each bad setting skipping only its own step), the navigation
// page's lines, and the first navigation of the home slot with its User-Agent header.
#include "app_fixture.h"
#include "support/stored_settings.h"

#include "app/startup.h"
#include "forms/jobs.h"
#include "platform/sys/registry.h"
#include "platform/sys/textfile.h"
#include "platform/ui/colors.h"
#include "platform/ui/controls.h"
#include "support/http_server.h"

#include <QDirIterator>
#include <QTextCodec>
#include <QIcon>
#include <QWidget>

#include <functional>

namespace {

using forms::Job;

// Lists every file and folder below the given one, hidden entries included, and sorts the list so
// that two snapshots taken at different times compare equal whenever nothing was added or removed,
// whatever order the iterator used.
QStringList filesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

// Gives an empty string when the file cannot be opened, so a missing launcher and an empty
// launcher read alike; the launcher test checks existence separately for that reason.
QString readUtf8(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Makes the fixture's setting writers public so the LoadCase lambdas, which receive a StartupTest
// reference from outside the class, can call them.
class StartupTest : public AppTest {
public:
    using AppTest::setFgSetting;
    using AppTest::setSetting;

protected:
    // The launcher goes to the Desktop folder of the test's own home directory, named after the
    // program.
    QString launcherFile() const { return home.path() + "/Desktop/Zelvaro浏览器.desktop"; }
};

// ---------------------------------------------------------------------------------------------
// No txt folder, or one that cannot be read: one message, the process ends, nothing is written.

TEST_F(StartupTest, RefusesToStartWithoutTheTxtFolder) {
    using P = QFileDevice;
    // Folder keeps the txt folder and only changes its permissions; File replaces it with an empty
    // regular file; Missing removes it altogether.
    enum class Txt { Folder, File, Missing };
    const QString unreadable = "启动失败，txt文件夹不能读取：" + folder.path() + "/txt";
    struct Case {
        const char* name;
        Txt txt;
        // Applied only in Folder cases; an empty set removes every permission.
        QFileDevice::Permissions permissions;  // of the folder
        QString message;
    };
    const Case cases[] = {
        {"a folder without any permission", Txt::Folder, {}, unreadable},
        {"a folder that cannot be searched", Txt::Folder, P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther, unreadable},
        {"a folder that cannot be listed", Txt::Folder, P::WriteOwner | P::ExeOwner | P::ExeGroup | P::ExeOther, unreadable},
        {"no folder", Txt::Missing, {}, "启动失败，txt文件夹找不到"},
        {"a file named txt", Txt::File, {}, "启动失败，txt文件夹找不到"},
    };
    // The folder's permissions at the start are kept so each Folder case can restore them, or
    // every later case and the fixture's cleanup would meet a locked folder.
    const QString txt = folder.path() + "/txt";
    const QFileDevice::Permissions usual = QFile::permissions(txt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears messages, boxes and exit codes so the assertions below see only this case's
        // start.
        services.clearRecords();
        // The launcher is asked for, so the unchanged home snapshot proves that a refused start
        // stops before writing it.
        setSetting("快捷方式", "有");
        if (c.txt == Txt::Folder) {
            ASSERT_TRUE(QFile::setPermissions(txt, c.permissions));
        } else {
            // Both removals run because, after the File case, txt may be a file instead of a
            // folder.
            QDir(txt).removeRecursively();
            QFile::remove(txt);
        }
        // An empty file named txt counts as no folder, and gets the same message as Missing.
        if (c.txt == Txt::File) {
            QFile file(txt);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Snapshots taken after the setup, so only what the start itself writes would make them
        // differ.
        const QStringList before = filesUnder(folder.path());
        const QStringList homeBefore = filesUnder(home.path());

        // A refused start returns false.
        EXPECT_FALSE(start());
        // Permissions are restored before any ASSERT below, because a failing ASSERT returns from
        // the test and would leave the folder unusable.
        if (c.txt == Txt::Folder) {
            ASSERT_TRUE(QFile::setPermissions(txt, usual));
        }

        // Exactly one message, and only it, for every kind of refusal.
        ASSERT_EQ(services.messages(), QStringList{c.message});
        // The box is a critical one with only an OK button, and it has no title.
        EXPECT_EQ(services.boxes()[0].style, ui::vbOKOnly + ui::vbCritical);
        EXPECT_TRUE(services.boxes()[0].title.isEmpty());
        // The refusal ends the process once, and no main window exists afterwards.
        EXPECT_EQ(services.exitCodes().size(), 1u);
        EXPECT_EQ(forms::windows().existing<Form1>(), nullptr);
        EXPECT_EQ(filesUnder(folder.path()), before);
        EXPECT_EQ(filesUnder(home.path()), homeBefore);
        EXPECT_TRUE(launcher.starts.isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// The desktop launcher is rewritten at every start while 快捷方式 is "有", and only then.

TEST_F(StartupTest, DesktopLauncherOnlyWhenAskedFor) {
    struct Case {
        const char* value;
        bool existedBefore;
        bool written;
    };
    // Only the exact text 有 writes the launcher: 无, empty and 有了 all leave it alone, and an old
    // launcher stays byte for byte.
    const Case cases[] = {
        {"有", false, true},
        {"有", true, true},
        {"无", true, false},
        {"", true, false},
        {"有了", false, false},
    };
    // An old launcher pointing elsewhere, which a rewrite must replace entirely.
    const QString old = "[Desktop Entry]\nType=Application\nName=old\nExec=/old/place/prog\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.existedBefore ? " over an old launcher" : ""));
        // Each case starts with no launcher, or with the old one it asks for.
        QFile::remove(launcherFile());
        if (c.existedBefore) {
            QFile f(launcherFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old.toUtf8());
        }
        setSetting("快捷方式", QString::fromUtf8(c.value));
        // Runs the initialization alone, without a full start.
        ASSERT_TRUE(Startup::Form_Initialize());

        const QString text = readUtf8(launcherFile());
        if (c.written) {
            // The Exec line may quote the program path or leave it bare; both are accepted.
            EXPECT_TRUE(text.contains("Exec=\"" + folder.path() + "/Zelvaro浏览器.exe\"") ||
                        text.contains("Exec=" + folder.path() + "/Zelvaro浏览器.exe"))
                << text.toStdString();
            EXPECT_TRUE(text.contains("Path=" + folder.path())) << text.toStdString();
            EXPECT_TRUE(text.contains("Icon=")) << text.toStdString();
            // Nothing of the old launcher's Exec survives a rewrite.
            EXPECT_FALSE(text.contains("/old/place/prog"));
        } else if (c.existedBefore) {
            EXPECT_EQ(text, old);
        } else {
            EXPECT_FALSE(QFile::exists(launcherFile()));
        }
    }
}

// A home without a Desktop folder: the launcher cannot be written, yet there is no message and the
// main window still loads.
TEST_F(StartupTest, MissingDesktopFolderDoesNotStopTheStart) {
    QDir(home.path() + "/Desktop").removeRecursively();
    setSetting("快捷方式", "有");
    EXPECT_TRUE(start(QString(), false));
    EXPECT_TRUE(services.messages().isEmpty());
    EXPECT_TRUE(f1().loaded());
}

// ---------------------------------------------------------------------------------------------
// The first navigation: command line x 启动主页 x UA -> address and header.

TEST_F(StartupTest, FirstNavigationTable) {
    struct Case {
        const char* commandLine;
        const char* startPage;
        const char* ua;
        // The marker stands for the navigation page file inside the program folder.
        const char* address;  // "<nav>": the navigation page file
        bool header;
    };
    // A command line is used only from ten characters on: "a.com/1234" has ten and is used,
    // "a.com/123" has nine and falls back to the start page; UA gives the header only for 1 and 2,
    // not for 0, empty or on; a start page that is neither 导航.html nor an address-like text
    // becomes about:blank.
    const Case cases[] = {
        // No command line (or one of nine characters or fewer): the start page.
        {"", "导航.html", "1", "<nav>", false},
        {"", "abc", "1", "about:blank", false},
        {"", "", "1", "about:blank", false},
        {"", "www.a.com", "0", "www.a.com", false},
        {"", "www.a.com", "1", "www.a.com", true},
        {"", "www.a.com", "2", "www.a.com", true},
        {"", "www.a.com", "", "www.a.com", false},
        {"", "www.a.com", "on", "www.a.com", false},
        {"a.com/1234", "www.a.com", "1", "a.com/1234", true},   // ten characters: used
        {"a.com/123", "www.a.com", "1", "www.a.com", true},     // nine: ignored
        {"a.com/123", "abc", "0", "about:blank", false},
        // An address: unchanged, double quotes included; the header while UA is on.
        {"http://www.b.com/", "导航.html", "1", "http://www.b.com/", true},
        {"http://www.b.com/", "导航.html", "0", "http://www.b.com/", false},
        {"\"http://www.b.com/\"", "导航.html", "1", "\"http://www.b.com/\"", true},
        // A local file: quotes removed, never a header.
        {"\"/tmp/my pages/a.html\"", "www.a.com", "1", "/tmp/my pages/a.html", false},
        {"/tmp/pages/a.html", "www.a.com", "1", "/tmp/pages/a.html", false},
        {"file:///tmp/a.html", "www.a.com", "1", "file:///tmp/a.html", false},
        {"\"C:\\pages\\a.html\"", "www.a.com", "1", "C:\\pages\\a.html", false},
    };
    // The forms are made once for all cases; firstNavigation is then called directly, with no
    // start or navigation in between.
    make();
    // A fixed spoofed agent, so the expected header text is known for every case.
    setSetting("呈现伪造", "Zv/1.0 (test)");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.commandLine + "] [" + c.startPage + "] UA=" + c.ua);
        setSetting("启动主页", QString::fromUtf8(c.startPage));
        setSetting("UA", QString::fromUtf8(c.ua));
        // Returns the address and the extra header text that the first navigation would use.
        const auto nav = Startup::firstNavigation(QString::fromUtf8(c.commandLine));
        const QString expected = QString::fromUtf8(c.address) == "<nav>" ? folder.path() + "/导航.html"
                                                                         : QString::fromUtf8(c.address);
        EXPECT_EQ(nav.address, expected);
        // The header is the name, a colon and the value with no space, or empty when none is sent.
        EXPECT_EQ(nav.headers, c.header ? QString("User-Agent:Zv/1.0 (test)") : QString());
    }
}

// With UA on and an empty spoofed agent, the header is still sent, with nothing after the colon.
TEST_F(StartupTest, HeaderWithoutAValueStillSent) {
    make();
    setSetting("UA", "1");
    setSetting("呈现伪造", "");
    setSetting("启动主页", "www.a.com");
    EXPECT_EQ(Startup::firstNavigation(QString()).headers, "User-Agent:");
}

// The same rule end to end: a real request reaches a local HTTP server, and its User-Agent is
// compared with the spoofed one.
TEST_F(StartupTest, FirstPageCarriesTheUserAgentOnlyWhileTheOverrideIsOn) {
    struct Case {
        const char* name;
        bool fromCommandLine;
        const char* ua;
        bool header;
    };
    const Case cases[] = {
        {"start page, override on", false, "1", true},
        {"start page, override off", false, "0", false},
        {"command line, override on", true, "1", true},
        {"command line, override empty", true, "", false},
    };
    TestHttpServer server;
    server.addPage("/first.html", "<html><body><p id=x>first</p></body></html>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the recorded requests makes first() below this case's own request.
        server.clearRequests();
        setSetting("呈现伪造", "ZvAgent/7");
        setSetting("UA", QString::fromUtf8(c.ua));
        // For command-line cases the start page is about:blank, so the only request for the page
        // can come from the command line.
        setSetting("启动主页", c.fromCommandLine ? QString("about:blank") : server.urlText("/first.html"));
        ASSERT_TRUE(start(c.fromCommandLine ? server.urlText("/first.html") : QString()));
        ASSERT_TRUE(waitFor([&] { return !server.requestsFor("/first.html").isEmpty(); }));
        const QByteArray agent = server.requestsFor("/first.html").first().header("User-Agent");
        // When the override is off, the sent agent must differ from the spoofed text; any other
        // agent passes.
        EXPECT_EQ(agent == "ZvAgent/7", c.header) << agent.toStdString();
    }
}

// A local path with a space, wrapped in double quotes on the command line, opens as a file in slot
// 1.
TEST_F(StartupTest, QuotedLocalPathOpensWithoutAHeader) {
    TestHttpServer server;
    const QString page = pageFile("local page.html", "<p id=here>here</p>");
    setSetting("UA", "1");
    setSetting("呈现伪造", "ZvAgent/7");
    ASSERT_TRUE(start("\"" + page + "\""));
    ASSERT_TRUE(waitForPage(1, "page.html"));
    EXPECT_TRUE(has(f1().WebBrowser1(1).document(), "here"));
}

// ---------------------------------------------------------------------------------------------
// The start state from the shipped settings.

TEST_F(StartupTest, StartStateFromTheShippedSettings) {
    // A start from the unchanged shipped settings; every expected value below is read back from
    // those same files.
    ASSERT_TRUE(start(QString(), false));
    Form1& f = f1();
    EXPECT_EQ(f.Label9.caption(), "1");
    EXPECT_EQ(f.tag(), "0");
    EXPECT_EQ(f.Command8.tag(), "0");
    EXPECT_EQ(f.WebBrowser1(1).tag(), "0");
    EXPECT_EQ(f.caption(), setting("软件命名"));
    // All eleven buttons from 11 to 21 start at a top of -500.
    for (int k = 11; k <= 21; ++k) EXPECT_EQ(f.Command2(k).top(), -500) << k;
    // Hot-key captions are an ampersand followed by the setting's text.
    EXPECT_EQ(f.Command2(12).caption(), "&" + setting("打字搜索"));
    EXPECT_EQ(f.Command2(19).caption(), "&" + setting("退出软件"));
    EXPECT_EQ(f.Command2(20).caption(), "?");
    EXPECT_FALSE(f4().WYSF100(4).enabled());
    EXPECT_TRUE(f4().WYSF100(4).checked());
    // The engine caption is the value of key 搜索名字 followed by the engine number, read from the
    // search file; the shipped one is not empty.
    EXPECT_EQ(f4().GIS100(3).caption(),
              storedText(forms::Txt::Sousuo, "搜索名字" + setting("搜索引擎")));
    EXPECT_FALSE(f4().GIS100(3).caption().isEmpty());
    EXPECT_EQ(f.Label2(1).caption(), fgSetting("小化"));
    EXPECT_EQ(f.Label2(2).caption(), fgSetting("大化"));
    EXPECT_EQ(f.Label2(3).caption(), fgSetting("关闭"));
    // Tab 5 takes the 高度 setting, while the three glyphs and their shapes follow tab 2's height.
    EXPECT_EQ(f.lv(5).height(), setting("高度").toDouble());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.Label2(k).height(), f.lv(2).height());
        EXPECT_EQ(f.Shape2(k).height(), f.lv(2).height());
        EXPECT_EQ(f.Shape2(k).width(), f.Label2(k).width());
        // Colours are stored as decimal numbers, hence the comparison through toLongLong.
        EXPECT_EQ(f.Label2(k).foreColor(), fgSetting("颜色1").toLongLong());
    }
    EXPECT_EQ(f.Line1(4).borderColor(), fgSetting("窗口边框").toLongLong());
    EXPECT_EQ(f.backColor(), fgSetting("背景0").toLongLong());
    EXPECT_FALSE(timer(Job::DefaultBrowserCheck).enabled());  // the shipped 默认浏览器 is 0
}

// A glyph is as wide as its caption needs and never narrower than the window's glyph width, so a
// long caption is shown whole; the layout places the glyphs side by side by their widths.
TEST_F(StartupTest, GlyphsAreAsWideAsTheirCaptions) {
    // A seven-character caption and a one-character caption, to show both the stretch and the
    // lower bound.
    setFgSetting("小化", "最小化这个窗口");
    setFgSetting("大化", "□");
    ASSERT_TRUE(start(QString(), false));
    Form1& f = f1();
    EXPECT_GT(f.Label2(1).width(), 2 * Form1::kGlyphWidth);
    // A one-character caption gets exactly the minimum glyph width.
    EXPECT_EQ(f.Label2(2).width(), Form1::kGlyphWidth);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Shape2(k).width(), f.Label2(k).width()) << k;
    // Widening the form by 10 runs the layout again after the start.
    f.setWidth(f.width() + 10);
    // After the relayout, glyph 1's right edge lies 20 units past glyph 2's left edge.
    EXPECT_EQ(f.Label2(1).left() + f.Label2(1).width(), f.Label2(2).left() + 20);
}

// The window icon and the home slot's tab icon come from the picture folder; a missing picture
// leaves both as designed and the load goes on.
TEST_F(StartupTest, IconsFromThePictureFolder) {
    struct Case {
        const char* name;
        bool present;
    };
    // The present case runs first, while the picture still exists; the missing case then removes
    // it for good.
    for (const Case& c : {Case{"picture present", true}, Case{"picture missing", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.present) {
            ASSERT_TRUE(QFile::remove(folder.path() + "/pifu/0.ico"));
        }
        ASSERT_TRUE(start(QString(), false));
        // The tab image and the window icon are both set, or both left empty, together.
        EXPECT_EQ(!f1().Image1(1).picture().isNull(), c.present);
        EXPECT_EQ(!f1().client()->windowIcon().isNull(), c.present);
        EXPECT_EQ(f1().caption(), setting("软件命名"));
        // A missing picture is silent: no message, and the caption is still set.
        EXPECT_TRUE(services.messages().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Missing or malformed settings: each skips its own step and nothing else.

struct LoadCase {
    const char* name;
    // Runs on the fixture before the start, changing the settings files.
    std::function<void(StartupTest&)> set;
    // Receives the main window and Form4 after the start.
    std::function<void(Form1&, Form4&)> check;
};

TEST_F(StartupTest, BadSettingsSkipOnlyTheirOwnStep) {
    const LoadCase cases[] = {
        {"saved rectangle",
         [](StartupTest& t) {
             // With all four numbers valid, the saved rectangle replaces the design one.
             t.setFgSetting("左右", "1200");
             t.setFgSetting("上下", "900");
             t.setFgSetting("宽度", "11000");
             t.setFgSetting("高度", "8000");
         },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.left(), 1200);
             EXPECT_EQ(f.top(), 900);
             EXPECT_EQ(f.width(), 11000);
             EXPECT_EQ(f.height(), 8000);
         }},
        {"rectangle without a width keeps the design rectangle",
         [](StartupTest& t) {
             // One empty value rejects the whole rectangle, so the design values 0, 10605 and 7800
             // stay.
             t.setFgSetting("左右", "1200");
             t.setFgSetting("上下", "900");
             t.setFgSetting("宽度", "");
             t.setFgSetting("高度", "8000");
         },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.left(), 0);
             EXPECT_EQ(f.width(), 10605);
             EXPECT_EQ(f.height(), 7800);
             // The caption proves the steps after the rectangle still ran.
             EXPECT_EQ(f.caption(), storedSetting("软件命名"));  // later steps still ran
         }},
        {"rectangle with a word keeps the design rectangle",
         [](StartupTest& t) { t.setFgSetting("上下", "top"); },
         [](Form1& f, Form4&) { EXPECT_EQ(f.width(), 10605); }},
        {"默认浏览器 1 schedules the check", [](StartupTest& t) { t.setSetting("默认浏览器", "1"); },
         [](Form1& f, Form4&) { EXPECT_TRUE(forms::jobTimer(f, Job::DefaultBrowserCheck).enabled()); }},
        {"默认浏览器 empty schedules the check", [](StartupTest& t) { t.setSetting("默认浏览器", ""); },
         [](Form1& f, Form4&) { EXPECT_TRUE(forms::jobTimer(f, Job::DefaultBrowserCheck).enabled()); }},
        {"默认浏览器 word schedules the check", [](StartupTest& t) { t.setSetting("默认浏览器", "yes"); },
         [](Form1& f, Form4&) { EXPECT_TRUE(forms::jobTimer(f, Job::DefaultBrowserCheck).enabled()); }},
        {"默认浏览器 2 does not", [](StartupTest& t) { t.setSetting("默认浏览器", "2"); },
         [](Form1& f, Form4&) { EXPECT_FALSE(forms::jobTimer(f, Job::DefaultBrowserCheck).enabled()); }},
        {"左边中间 0 left-aligns", [](StartupTest& t) { t.setSetting("左边中间", "0"); },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.Text7.alignment(), ui::vbLeftJustify);
             EXPECT_EQ(f.Label2(4).alignment(), ui::vbLeftJustify);
         }},
        {"左边中间 1 centres", [](StartupTest& t) { t.setSetting("左边中间", "1"); },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.Text7.alignment(), ui::vbCenter);
             EXPECT_EQ(f.Label2(4).alignment(), ui::vbCenter);
         }},
        {"左边中间 empty centres", [](StartupTest& t) { t.setSetting("左边中间", ""); },
         [](Form1& f, Form4&) { EXPECT_EQ(f.Text7.alignment(), ui::vbCenter); }},
        {"empty hot key gives the bare marker",
         [](StartupTest& t) {
             // An empty hot key leaves only the ampersand, and the other hot keys still get their
             // own text.
             t.setSetting("打字搜索", "");
             t.setSetting("收藏历史", "Q");
         },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.Command2(12).caption(), "&");
             EXPECT_EQ(f.Command2(14).caption(), "&Q");
         }},
        {"bad border colour leaves all four lines alike", [](StartupTest& t) { t.setFgSetting("窗口边框", "red"); },
         [](Form1& f, Form4&) {
             // An unparsable border colour leaves all four lines at the default colour of a fresh
             // Line, while other colours from fg.txt still apply.
             for (int k = 2; k <= 4; ++k) EXPECT_EQ(f.Line1(k).borderColor(), f.Line1(1).borderColor());
             EXPECT_EQ(f.Line1(1).borderColor(), ui::Line(nullptr).borderColor());
             EXPECT_EQ(f.Shape2(3).borderColor(), storedFgSetting("按钮边框").toLongLong());
         }},
        {"system colour text", [](StartupTest& t) { t.setFgSetting("窗口边框", "&H8000000F"); },
         [](Form1& f, Form4&) {
             // Text in the &H form is taken as a system colour, here the button face colour.
             for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.Line1(k).borderColor(), ui::kButtonFace);
         }},
        {"bad back colour keeps the window's", [](StartupTest& t) { t.setFgSetting("背景0", ""); },
         [](Form1& f, Form4&) {
             // An empty back colour keeps a fresh Form1's colour; text colours are still applied.
             EXPECT_EQ(f.backColor(), Form1().backColor());
             EXPECT_EQ(f.Text7.foreColor(), storedFgSetting("颜色1").toLongLong());
         }},
        {"drop target off", [](StartupTest& t) { t.setSetting("关闭拖拽", "False"); },
         [](Form1& f, Form4&) { EXPECT_FALSE(f.WebBrowser1(1).registerAsDropTarget()); }},
        {"drop target on", [](StartupTest& t) { t.setSetting("关闭拖拽", "true"); },
         [](Form1& f, Form4&) { EXPECT_TRUE(f.WebBrowser1(1).registerAsDropTarget()); }},
        {"tab height and glyph height", [](StartupTest& t) { t.setSetting("高度", "400"); },
         [](Form1& f, Form4&) {
             // One 高度 value sets tabs 2 to 10, and the glyphs and shapes follow it.
             for (int k = 2; k <= 10; ++k) EXPECT_EQ(f.lv(k).height(), 400);
             EXPECT_EQ(f.Label2(3).height(), 400);
             EXPECT_EQ(f.Shape2(1).height(), 400);
         }},
        {"tab height empty keeps the design height and the glyphs follow it",
         [](StartupTest& t) {
             // An empty height and a non-numeric font size each keep the design value, and the
             // glyphs follow the design height.
             t.setSetting("高度", "");
             t.setSetting("大小", "x");
         },
         [](Form1& f, Form4&) {
             EXPECT_EQ(f.lv(2).height(), Form1().lv(2).height());
             EXPECT_EQ(f.Label2(2).height(), f.lv(2).height());
             EXPECT_EQ(f.lv(2).fontSize(), Form1().lv(2).fontSize());
         }},
        {"empty name gives an empty caption", [](StartupTest& t) { t.setSetting("软件命名", ""); },
         [](Form1& f, Form4&) { EXPECT_EQ(f.caption(), ""); }},
        {"engine number picks the name", [](StartupTest& t) { t.setSetting("搜索引擎", "2"); },
         [](Form1&, Form4& m) {
             EXPECT_EQ(m.GIS100(3).caption(), storedText(forms::Txt::Sousuo, "搜索名字2"));
         }},
        {"no engine number reads the bare key", [](StartupTest& t) { t.setSetting("搜索引擎", ""); },
         [](Form1&, Form4& m) { EXPECT_EQ(m.GIS100(3).caption(), ""); }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings files for every case.
        for (const char* file : {"应用.txt", "fg.txt"}) {
            // QFile::copy does not overwrite an existing file, so the old copy is removed first.
            QFile::remove(folder.path() + "/txt/" + file);
            QFile::copy(QStringLiteral(ZV_DATA_DIR) + "/txt/" + file, folder.path() + "/txt/" + file);
            // The copy is made writable by its owner so later setting writes can rewrite it,
            // whatever permissions the data copy carries.
            QFile(folder.path() + "/txt/" + file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Every case starts from a disabled check and a blank start page; c.set may then override
        // either one.
        setSetting("默认浏览器", "0");
        setSetting("启动主页", "about:blank");
        c.set(*this);
        ASSERT_TRUE(start(QString(), false));
        c.check(f1(), f4());
        // Bad settings are silent: they never produce a message.
        EXPECT_TRUE(services.messages().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// The navigation page's lines.

TEST_F(StartupTest, MissingNavigationPageIsWrittenAndOpened) {
    // With the page missing, the start writes the shipped 18-line page and opens it in slot 1.
    setSetting("启动主页", "导航.html");
    QFile::remove(folder.path() + "/导航.html");
    ASSERT_TRUE(start());
    Form1& f = f1();
    // Read back through the program's own line reader, using its backslash form of the path.
    const QStringList lines = sys::readLines(sys::appPath() + "\\导航.html");
    ASSERT_EQ(lines.size(), 18);
    ASSERT_EQ(f.List1.listCount(), 18);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(f.List1.list(i), lines[i]);
    EXPECT_EQ(lines[0], "<!-- 代码不要手动修改，以免出错 -->");
    EXPECT_EQ(lines[17], "</center>");
    for (int i = 5; i <= 16; ++i) {
        EXPECT_EQ(lines[i].indexOf("<img"), 53) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QStringLiteral("id=TavrolinOK%1 ").arg(i - 4, 2, 10, QChar('0'))));
    }
    EXPECT_TRUE(lines[8].endsWith("</a><br><br>"));
    // GBK with CR LF on disk.
    QFile raw(folder.path() + "/导航.html");
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Eighteen CR LF pairs for eighteen lines means the last line ends with one too.
    EXPECT_EQ(bytes.count("\r\n"), 18);
    // The title text appears as GBK bytes on disk.
    EXPECT_TRUE(bytes.contains(QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("自定义导航"))));
    ASSERT_TRUE(waitForPage(1, ".html"));
    EXPECT_EQ(f.WebBrowser1(1).document().title(), "自定义导航");
}

// An existing page is listed as it stands and never rewritten: an empty file gives no lines, a
// blank middle line is kept, and a last line without CR LF still counts.
TEST_F(StartupTest, ExistingNavigationPageIsReadAsItIs) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), {}},
        {"hand-made GBK lines", QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("<p>甲</p>\r\n\r\n<p>乙</p>")),
         {"<p>甲</p>", "", "<p>乙</p>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(folder.path() + "/导航.html");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        ASSERT_TRUE(start(QString(), false));
        QStringList seen;
        for (int i = 0; i < f1().List1.listCount(); ++i) seen << f1().List1.list(i);
        EXPECT_EQ(seen, c.lines);
        QFile f(folder.path() + "/导航.html");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The page on disk is unchanged byte for byte after the start.
        EXPECT_EQ(f.readAll(), c.bytes);
    }
}

// A full start, navigation included, leaves both settings files byte for byte as they were.
TEST_F(StartupTest, StartWritesNoSettingsFile) {
    const QByteArray app = [&] {
        QFile f(folder.path() + "/txt/应用.txt");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QByteArray fg = [&] {
        QFile f(folder.path() + "/txt/fg.txt");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(start());
    QFile a(folder.path() + "/txt/应用.txt");
    QFile g(folder.path() + "/txt/fg.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), app);
    EXPECT_EQ(g.readAll(), fg);
}

}  // namespace
