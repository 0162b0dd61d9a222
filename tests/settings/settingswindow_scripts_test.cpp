// Every text a person types or picks into a settings file, in the scripts people write: it is stored
// so that it reads back exactly (what GBK cannot hold as character references), the settings window
// shows it again, and the next start uses it. Nothing becomes "?".
#include "pages_fixture.h"

#include "platform/rt/gbk.h"
#include "platform/sys/inifile.h"
#include "settings/fontlist.h"
#include "support/http_server.h"

#include <QTemporaryDir>

namespace {

struct Script {
    const char* name;
    const char* word;  // what the person types or picks
};

const Script kScripts[] = {
    {"Chinese", "中文网页"}, {"Hangul", "한국어"}, {"accents", "niño café"}, {"Arabic", "عربي"}, {"emoji", "😀表情"},
};

class ScriptsTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        QStringList fonts = {QStringLiteral("宋体")};
        for (const Script& s : kScripts) fonts << QString::fromUtf8(s.word);
        services.setFonts(fonts);
    }

    // A picture under a folder named `folderName`, with a name the chooser takes.
    QString picture(const QString& folderName) {
        const QString file = pictures.path() + "/" + folderName + "/skin.jpg";
        QDir().mkpath(QFileInfo(file).path());
        QImage image(QSize(8, 6), QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }

    void pickFont(Form5& w, const QString& tag, ui::TextBox& field, const QString& font) {
        FontList::open(w, tag, field);
        for (int i = 0; i < w.List1.listCount(); ++i)
            if (w.List1.list(i) == font) w.List1.setListIndex(i);
        ASSERT_EQ(w.List1.text(), font);
        w.List1.onDblClick();
    }

    QTemporaryDir pictures;
};

}  // namespace

TEST_F(ScriptsTest, EveryTypedOrPickedTextIsKeptAndUsedAtTheNextStart) {
    TestHttpServer server;
    app("UA", "1");
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        const QString word = QString::fromUtf8(s.word);
        const QString name = QStringLiteral("Zv ") + word;
        const QString startPage = server.urlText("/") + word;
        const QString startPath = QUrl(startPage).path(QUrl::FullyEncoded);
        server.addPage(startPath, "<html><head><title>start</title></head><body>start</body></html>");
        const QString filter = QStringLiteral("ads>") + word;
        const QString agent = QStringLiteral("Agent/") + word;
        const QString skin = QDir::toNativeSeparators(picture(word));
        const QString hotKey = word.left(word[0].isHighSurrogate() ? 2 : 1);  // its first character

        Form5& w = open();
        edit(w.Text1, 0, name);
        edit(w.Text1, 1, startPage);
        w.Text51(1).setText(filter);
        w.Text51.onDblClick(1);
        w.Text5.setText(agent);
        w.Text5.onDblClick();
        services.queueInput(hotKey);
        w.Text9.onClick(16);
        services.queueInput(word);
        w.Text7.onClick(15);
        pickFont(w, QStringLiteral("标签字体"), w.Text21(4), word);
        pickFont(w, QStringLiteral("风格字体"), w.Text7(16), word);
        services.queueOpenFile(skin);
        w.Command2.onClick();
        EXPECT_TRUE(services.messages().isEmpty()) << services.messages().join(" / ").toStdString();

        // Each reads back exactly; the file holds no "?" and is GBK.
        const std::pair<const char*, QString> appValues[] = {
            {"软件命名", name}, {"启动主页", startPage}, {"Lv20", filter}, {"呈现伪造", agent},
            {"下载历史", hotKey}, {"字体", word}};
        for (const auto& [key, value] : appValues) EXPECT_EQ(app(key), value) << key;
        const std::pair<const char*, QString> fgValues[] = {{"关闭", word}, {"字体", word}, {"界面图片", skin}};
        for (const auto& [key, value] : fgValues) EXPECT_EQ(fg(key), value) << key;
        for (const char* file : {"\\txt\\应用.txt", "\\txt\\fg.txt"}) {
            QFile stored(sys::nativePath(path(QString::fromUtf8(file))));
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            const QByteArray bytes = stored.readAll();
            EXPECT_FALSE(rt::fromGbk(bytes).contains(QChar(0xFFFD))) << file;
            EXPECT_FALSE(bytes.contains('?')) << file;
        }

        // The next start: the name is the caption, the start page opens, the tab font, the glyph, the hot
        // key and the picture are there, and the start page is asked for with the agent.
        stop();
        server.clearRequests();
        ASSERT_TRUE(start());
        EXPECT_EQ(f1().caption(), name);
        ASSERT_TRUE(waitFor([&] { return !server.requestsFor(startPath).isEmpty(); })) << startPath.toStdString();
        EXPECT_EQ(server.requestsFor(startPath).first().header("User-Agent"), agent.toUtf8());
        EXPECT_EQ(f1().Label2(3).caption(), word);
        EXPECT_EQ(f1().Command2(16).caption(), QStringLiteral("&") + hotKey);
        EXPECT_EQ(f1().lv(2).fontName(), word);
        EXPECT_TRUE(waitFor([&] { return !f1().picture().isNull(); }));

        // The settings window shows every text as it was typed.
        Form5& again = open();
        EXPECT_EQ(again.Text1(0).text(), name);
        EXPECT_EQ(again.Text1(1).text(), startPage);
        EXPECT_EQ(again.Text51(1).text(), filter);
        EXPECT_EQ(again.Text5.text(), agent);
        EXPECT_EQ(again.Text9(16).text(), hotKey);
        EXPECT_EQ(again.Text7(15).text(), word);
        EXPECT_EQ(again.Text3.text(), skin);
        close(again);
        services.clearRecords();
    }
}
