// The navigation page: the default page on disk byte for byte, the default line of each built-in tile,
// `Command3` over an edited page, the page rewrite (and a rewrite that cannot write), and the page
// shown in the home slot with its twelve tiles.
#include "navpage_fixture.h"
#include "support/waits.h"

#include "forms/parts.h"
#include "platform/rt/gbk.h"

#include <QUrl>

#include <vector>

namespace {

// Each default tile holds its link, its title, its picture's file name under the pifu folder, and
// the text that follows its "</a>". The "<br><br>" tail after every fourth tile ends a row of
// four.
struct DefaultTile {
    const char* link;
    const char* title;
    const char* picture;
    const char* tail;
};
// Twelve tiles in page order, where index k-1 holds tile k, whose id is TavrolinOK followed by k
// as two digits. Tiles 4, 8 and 12 carry the row-ending tail.
const std::vector<DefaultTile> kTiles = {
    {"http://www.baidu.com/", "百度", "baidu.png", ""},         {"http://www.youku.com/", "优酷", "youku.png", ""},
    {"http://www.bilibili.com/", "哔哩", "bilibili.png", ""},   {"http://www.douyu.com/", "斗鱼", "douyu.png", "<br><br>"},
    {"http://www.so.com/", "好搜", "so.png", ""},               {"http://www.xunlei.com/", "迅雷", "xunlei.png", ""},
    {"http://www.kugou.com/", "酷狗", "kugou.png", ""},         {"http://tieba.baidu.com/", "贴吧", "tieba.png", "<br><br>"},
    {"http://www.qq.com/", "腾讯", "qq.png", ""},               {"http://www.ifeng.com/", "凤凰", "ifeng.png", ""},
    {"http://www.17173.com/", "1717", "17173.png", ""},         {"http://www.duowan.com/", "多玩", "duowan.png", "<br><br>"},
};

// The default page as it must stand on disk.
QByteArray expectedDefaultPage() {
    // The five header lines, each ended by CR LF as on disk. With the twelve tile lines and the
    // closing line they make the 18 lines that DefaultPageOnDisk asserts.
    QString text = QStringLiteral(
        "<!-- 代码不要手动修改，以免出错 -->\r\n"
        "<meta http-equiv=X-UA-Compatible content=IE=Edge>\r\n"
        "<title>自定义导航</title>\r\n"
        "<style type=text/css>img{border:2px solid #000000}</style><style type=text/css>img:hover{border:2px solid "
        "#FF00FF}</style>\r\n"
        "<br><br><br><br><br><br><br><center>\r\n");
    // k counts from 1, and two-digit zero padding gives the ids TavrolinOK01 through TavrolinOK12.
    int k = 0;
    for (const DefaultTile& t : kTiles) {
        ++k;
        const QString link = QStringLiteral("<a href=") + QString::fromUtf8(t.link) + QStringLiteral(">");
        text += link + QString(53 - link.size(), QLatin1Char(' ')) +
                QStringLiteral("<img id=TavrolinOK%1 title=%2 width=200 height=90 src=pifu\\%3></a>%4\r\n")
                    .arg(k, 2, 10, QLatin1Char('0'))
                    .arg(QString::fromUtf8(t.title), QString::fromUtf8(t.picture), QString::fromUtf8(t.tail));
    }
    // The closing line, the last of the 18.
    text += QStringLiteral("</center>\r\n");
    // The page is stored as GBK, so the expected value is the GBK bytes of this text.
    return rt::toGbk(text);
}

// The tests use the fixture's helpers (startOn, fileBytes, fileLines, list, element, home)
// unchanged.
class NavPageTest : public NavPageFixture {};

TEST_F(NavPageTest, DefaultPageOnDisk) {
    // After a plain start, the file must match the expected page byte for byte, and the list must
    // show exactly the file's lines.
    startOn();
    EXPECT_EQ(fileBytes(), expectedDefaultPage());
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(list(), lines);
    for (int i = 5; i <= 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].indexOf("<img"), 53);
        EXPECT_GE(lines[i].left(53).count(' '), 3);
    }
    // The page that the code builds must equal the file's lines, which ties defaultNavPageLines to
    // the byte-exact expectation above.
    EXPECT_EQ(records::defaultNavPageLines(), lines);
}

TEST(NavPageLines, DefaultLineOfATile) {
    const QStringList page = records::defaultNavPageLines();
    for (int k = 1; k <= 12; ++k) {
        const QString id = QStringLiteral("TavrolinOK%1").arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(records::defaultTileLine(id), page[k + 4]) << id.toStdString();
    }
    // Only TavrolinOK followed by two digits from 01 to 12 has a default line. One digit, 00, 13,
    // three digits, a lowercase start, a prefix, a full-width digit, another id form and the empty
    // id all give an empty string.
    for (const char* id : {"TavrolinOK1", "TavrolinOK00", "TavrolinOK13", "TavrolinOK010", "tavrolinOK01",
                           "xTavrolinOK01", "TavrolinOK0１", "Tavrolin0.5", ""}) {
        EXPECT_EQ(records::defaultTileLine(QString::fromUtf8(id)), QString()) << id;
    }
}

TEST_F(NavPageTest, Command3WritesTheDefaultPageOverAnEditedOne) {
    // The edited page is three lines with a one-digit id. Command3 must replace it with the
    // default page both on disk and in the list.
    startOn({"<center>", "<a href=http://a.com/><img id=TavrolinOK1 src=x></a>", "</center>"});
    EXPECT_EQ(list().size(), 3);
    f1().Command3.press();
    EXPECT_EQ(fileBytes(), expectedDefaultPage());
    EXPECT_EQ(list(), records::defaultNavPageLines());
}

TEST_F(NavPageTest, RewriteWritesTheListAndReloadsTheHomeSlot) {
    startOn();
    f1().List1.setList(5, QStringLiteral("<a href=http://a.com/><img id=TavrolinOK01 title=甲 width=200 height=90 "
                                         "src=pifu\\baidu.png></a>"));
    // The home slot is marked before the rewrite so that waitForHome can wait for it after the
    // file is written.
    markHome();
    EXPECT_TRUE(forms::part<NavPage>().rewrite());
    ASSERT_TRUE(waitForHome());
    EXPECT_EQ(fileLines(), list());
    // The reloaded home page must show the edited title, so the rewrite reached the shown page and
    // not only the file.
    EXPECT_EQ(element("TavrolinOK01").getAttribute("title"), "甲");
}

TEST_F(NavPageTest, RewriteThatCannotWriteKeepsTheOldFile) {
    startOn();
    const QByteArray before = fileBytes();
    // With the file readable but not writable, rewrite must return false and leave every byte as
    // it was.
    ASSERT_TRUE(QFile::setPermissions(navFile(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
    f1().List1.removeItem(5);
    EXPECT_FALSE(forms::part<NavPage>().rewrite());
    EXPECT_EQ(fileBytes(), before);
    ASSERT_TRUE(waitForHome());
    EXPECT_FALSE(element("TavrolinOK01").isNull());
}

TEST_F(NavPageTest, HomeSlotShowsTheTwelveTilesWithTheirPictures) {
    startOn();
    const web::Document doc = home();
    EXPECT_EQ(doc.title(), "自定义导航");
    // Exactly twelve anchors with an href, one for each tile.
    EXPECT_EQ(doc.querySelectorAll("a[href]").size(), 12);
    for (int k = 1; k <= 12; ++k) {
        const QString id = QStringLiteral("TavrolinOK%1").arg(k, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(id.toStdString());
        const web::Element img = element(id);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.parentElement().tagName(), "A");
        EXPECT_EQ(img.parentElement().href(), QString::fromUtf8(kTiles[k - 1].link));
        EXPECT_EQ(img.getAttribute("title"), QString::fromUtf8(kTiles[k - 1].title));
        // The page's src=pifu\name is relative, so it must resolve to that file in the pifu folder
        // under the program folder, as a file URL.
        EXPECT_EQ(img.srcResolved(), QUrl::fromLocalFile(sys::nativePath(sys::appPath() + "\\pifu\\") +
                                                         QString::fromUtf8(kTiles[k - 1].picture))
                                         .toString());
        const QString script = QStringLiteral("document.getElementById('%1').naturalWidth").arg(id);
        // A naturalWidth above zero shows that the picture file actually loaded, not merely that
        // the img exists.
        EXPECT_TRUE(waitFor([&] { return doc.evaluate(script).toInt() > 0; })) << "picture not loaded";
    }
    // Three rows of four in a wide enough window: the tiles 1, 5 and 9 begin the rows.
    f1().move(0, 0, 1200 * 15, 800 * 15);
    // A 200-pixel picture with a 2-pixel border on each side is 204 wide, so the browser needs
    // room for four of them in a row.
    ASSERT_GE(f1().WebBrowser1(1).width(), 4 * 204 * 15);
    waits::settle(100);
    // Tiles 1 and 4 share a top, tile 5 lies below them, tiles 5 and 8 share a top, and tile 9
    // lies below tile 5.
    const int top1 = element("TavrolinOK01").boundingClientRect().top();
    EXPECT_EQ(element("TavrolinOK04").boundingClientRect().top(), top1);
    EXPECT_GT(element("TavrolinOK05").boundingClientRect().top(), top1);
    EXPECT_EQ(element("TavrolinOK08").boundingClientRect().top(), element("TavrolinOK05").boundingClientRect().top());
    EXPECT_GT(element("TavrolinOK09").boundingClientRect().top(), element("TavrolinOK05").boundingClientRect().top());
}

// Each row of the default page keeps its four tiles side by side in the page area, at the shipped
// window width (707 pixels) and wider, every tile wholly in view and keeping its 200:90 shape; in a
// wide enough window the tiles keep their own size.
TEST_F(NavPageTest, EachRowKeepsItsFourTilesSideBySide) {
    startOn();
    // 10605 twips is 707 pixels at 15 twips per pixel.
    ASSERT_EQ(f1().width(), 10605);  // the shipped window
    // Every picture must load before anything is measured.
    for (int k = 1; k <= 12; ++k) {
        const QString script = QStringLiteral("document.getElementById('TavrolinOK%1').naturalWidth").arg(k, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(waitFor([&] { return home().evaluate(script).toInt() > 0; }));
    }
    const auto tile = [&](int k) { return element(QStringLiteral("TavrolinOK%1").arg(k, 2, 10, QLatin1Char('0'))); };
    for (const int windowWidth : {707, 800, 1200}) {
        SCOPED_TRACE(windowWidth);
        // 7800 twips is a height of 520 pixels; only the width changes between cases.
        f1().move(0, 0, windowWidth * 15, 7800);
        const int viewWidth = home().evaluate(QStringLiteral("document.documentElement.clientWidth")).toInt();
        ASSERT_GT(viewWidth, 0);
        for (int row = 0; row < 3; ++row) {
            const int first = 4 * row + 1;
            for (int k = first; k < first + 4; ++k) {
                SCOPED_TRACE(k);
                const QRect r = tile(k).boundingClientRect();
                EXPECT_EQ(r.top(), tile(first).boundingClientRect().top());
                EXPECT_GE(r.left(), 0);
                EXPECT_LE(r.left() + r.width(), viewWidth);
                // The picture inside the 2-pixel border keeps its shape.
                EXPECT_NEAR((r.width() - 4) * 90.0 / 200.0, r.height() - 4, 1.0);
                if (k > first) {
                    EXPECT_GT(r.left(), tile(k - 1).boundingClientRect().left());
                }
            }
            if (row > 0) {
                EXPECT_GT(tile(first).boundingClientRect().top(), tile(first - 4).boundingClientRect().top());
            }
        }
        if (windowWidth == 1200) {
            // At 1200 pixels the tiles are not scaled: 200 plus the two 2-pixel borders makes 204.
            EXPECT_EQ(tile(1).offsetWidth(), 200 + 4);
        }
    }
}

}  // namespace
