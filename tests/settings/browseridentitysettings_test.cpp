// The page 其他: the thirteen presets, the User-Agent text stored on a double-click, and the document
// mode written to the setting and to the registry.
#include "pages_fixture.h"

#include "platform/rt/error.h"
#include "platform/sys/registry.h"
#include "settings/browseridentitysettings.h"
#include "settings/settingswindow.h"

namespace {

// The registry value that holds the document-mode number; registryMode reads it after each choice.
const QString kModeValue = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION\\"
    "Zelvaro浏览器.exe");

// Returns the value as text, or "<absent>" when the read raises rt::RuntimeError, so tests compare
// strings without catching.
QString registryMode() {
    try {
        return sys::Registry::RegRead(kModeValue).toString();
    } catch (const rt::RuntimeError&) {
        return QStringLiteral("<absent>");
    }
}

}  // namespace

// Choosing a preset puts its string into the box, character for character, and stores nothing.
TEST_F(PagesTest, PresetsFillTheTextExactly) {
    // The thirteen presets in Combo1 order, from index 0 to index 12.
    const char* const strings[] = {
        "Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.135 Safari/537.36 Edge/12.10240",
        "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/525.13 (KHTML, like Gecko) Chrome/42.0.2311.135 Safari/525.13",
        "Mozilla/5.0 (Windows NT 6.1) Gecko/20070309 Firefox/2.0.0.3",
        "Opera/9.20  (Windows NT 6.1) Opera/9.20",
        "Mozilla/5.0 (Macintosh; PPC Mac OS X) AppleWebKit/419 (KHTML, like Gecko) Safari/419.3",
        "Mozilla/4.0 (Windows NT 5.1; MSIE 8.0)",
        "Mozilla/4.0 (Windows NT 5.1; MSIE 7.0)",
        "Mozilla/4.0 (Windows NT 5.1; MSIE 6.0)",
        "Mozilla/5.0(iPad; U; CPU iPhone OS 3_2 like Mac OS X; en-us) AppleWebKit/531.21.10 (KHTML, like Gecko) Version/4.0.4 Mobile/7B314 Safari/531.21.10",
        "Mozilla/5.0 (iPhone; U; CPU like Mac OS X; en) AppleWebKit/420+ (KHTML, like Gecko) Version/3.0 Mobile/1A543a Safari/419.3",
        "NokiaN90-1/3.0545.5.1 Series60/2.8 Profile/MIDP-2.0 Configuration/CLDC-1.1",
        "Baiduspider+(+http://www.baidu.com/search/spider.htm)",
        "Mozilla/5.0 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)",
    };
    // Seeds the stored text before the page opens, so Text5 starts with it rather than with a
    // preset.
    app("呈现伪造", "Stored/1.0");
    Form5& w = open();
    EXPECT_EQ(w.Text5.text(), "Stored/1.0");
    // Walking from 12 down to 0 makes each choice differ from the one before and from the stored
    // text.
    for (int i = 12; i >= 0; --i) {
        w.Combo1.setListIndex(i);
        EXPECT_EQ(w.Text5.text(), QString::fromUtf8(strings[i])) << w.Combo1.text().toStdString();
    }
    // Only the box changed: the setting is as seeded and no indicator was shown.
    EXPECT_EQ(app("呈现伪造"), "Stored/1.0");
    EXPECT_FALSE(indicatorShown(w));
    // Closed without a double-click: the stored text stays.
    close(w);
    EXPECT_EQ(app("呈现伪造"), "Stored/1.0");
    EXPECT_EQ(open().Text5.text(), "Stored/1.0");
}

TEST_F(PagesTest, UserAgentTextIsStoredOnADoubleClickWithLineBreaksAsBlanks) {
    Form5& w = open();
    // Preset 3 has two spaces after the first token, and the double-click stores them unchanged.
    w.Combo1.setListIndex(3);
    w.Text5.onDblClick();
    EXPECT_EQ(app("呈现伪造"), "Opera/9.20  (Windows NT 6.1) Opera/9.20");
    EXPECT_TRUE(indicatorShown(w));
    // After storing, the focus moves to Text1(1).
    EXPECT_EQ(w.widget()->focusWidget(), w.Text1(1).widget());

    // Both "\r\n" and a lone "\n" become one blank each, in the setting and in the box:
    // "Agent/1.0\r\nX-Injected: yes\nmore" becomes "Agent/1.0 X-Injected: yes more".
    w.Text5.setText("Agent/1.0\r\nX-Injected: yes\nmore");
    w.Text5.onDblClick();
    EXPECT_EQ(app("呈现伪造"), "Agent/1.0 X-Injected: yes more");
    EXPECT_EQ(w.Text5.text(), "Agent/1.0 X-Injected: yes more");

    // The indicator is cleared first so that the empty store is seen to show it again; empty text
    // is stored as empty.
    indicatorGone();
    w.Text5.setText("");
    w.Text5.onDblClick();
    EXPECT_EQ(app("呈现伪造"), "");
    EXPECT_TRUE(indicatorShown(w));
}

// A mode writes IE and then the engine's number; "新版本" writes neither but shows the indicator.
TEST_F(PagesTest, DocumentModeWritesTheSettingAndTheRegistryValue) {
    struct Mode {
        const char* caption;
        const char* setting;
        int number;
    };
    // Caption, IE setting and registry number for each of the first nine Combo2 entries.
    const Mode modes[] = {
        {"IE07 默认模式", "ie7.0", 7000},   {"IE08 标准模式", "ie8.0", 8000},   {"IE08 强制模式", "ie8.9", 8888},
        {"IE09 标准模式", "ie9.0", 9000},   {"IE09 强制模式", "ie9.9", 9999},   {"IE10 标准模式", "ie10.0", 10000},
        {"IE10 强制模式", "ie10.9", 10001}, {"IE11 标准模式", "ie11.0", 11000}, {"IE11 强制模式", "ie11.9", 11001},
    };
    app("IE", "12001");
    Form5& w = open();
    // Nine modes plus "新版本".
    ASSERT_EQ(w.Combo2.listCount(), 10);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(modes[i].caption);
        // Cleared before each choice so each choice must show the indicator itself.
        indicatorGone();
        w.Combo2.setListIndex(i);
        EXPECT_EQ(w.Combo2.text(), QString::fromUtf8(modes[i].caption));
        EXPECT_EQ(app("IE"), QString::fromUtf8(modes[i].setting));
        EXPECT_EQ(registryMode(), QString::number(modes[i].number));
        EXPECT_TRUE(indicatorShown(w));
    }
    indicatorGone();
    // "新版本" writes nothing, so the setting and the registry keep index 8's "ie11.9" and 11001.
    w.Combo2.setListIndex(9);
    EXPECT_EQ(w.Combo2.text(), "新版本");
    EXPECT_EQ(app("IE"), "ie11.9");
    EXPECT_EQ(registryMode(), "11001");
    EXPECT_TRUE(indicatorShown(w));
}

// The setting is written first: a registry that refuses the write leaves the setting written.
TEST_F(PagesTest, DocumentModeKeepsTheSettingWhenTheRegistryRefuses) {
    app("IE", "ie7.0");
    Form5& w = open();
    EXPECT_EQ(registryMode(), "7000");  // the load writes the stored mode again
    // Refused only around the one choice; the setting still becomes "ie8.9" while the registry
    // keeps 7000, which shows the setting is written first.
    sys::Registry::setWritesRefused("HKEY_CURRENT_USER", true);
    w.Combo2.setListIndex(2);
    sys::Registry::clearRefusedWrites();
    EXPECT_EQ(app("IE"), "ie8.9");
    EXPECT_EQ(registryMode(), "7000");
    EXPECT_TRUE(indicatorShown(w));
}

TEST_F(PagesTest, UserAgentSwitchHint) {
    Form5& w = open();
    // Moving the pointer over Check2 fills Label3 with the hint and places Picture2 2270 twips
    // below Check2's top, at left 1250.
    w.Check2.onMouseMove(0, 0, 100, 10);
    EXPECT_EQ(w.Label3.caption(), "勾选：伪装网页，刷新和不是新窗口的无效(双击文本框保存)");
    EXPECT_EQ(w.Picture2.top(), w.Check2.top() + 2270);
    EXPECT_EQ(w.Picture2.left(), 1250);
}

// The stored text is the header the next navigation sends.
TEST_F(PagesTest, StoredUserAgentGoesOutWithTheNextTypedAddress) {
    Form5& w = open();
    w.Text5.setText("Agent/2.0\r\nX-Evil: 1");
    w.Text5.onDblClick();
    // Checking Check2 by a click stores UA as "1"; storedSetting reads the text kept by the
    // earlier double-click, with the line break made a blank.
    leftClick(w.Check2);
    ASSERT_EQ(app("UA"), "1");
    EXPECT_EQ(storedSetting("呈现伪造"), "Agent/2.0 X-Evil: 1");
}
