// Typed search and the search engines: the address built from the engine's template, the new tab it
// opens in, the header, and the engine items of the main menu.
#include "support/program/program_fixture.h"
#include "support/waits.h"
#include "support/stored_settings.h"

#include "forms/settings.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "mainwindow/search.h"
#include "platform/sys/programfolder.h"
#include "support/http_server.h"

#include <QUrl>

namespace {

// name becomes the gtest name; pattern holds the %s% placeholder that searchAddress replaces with
// the encoded words.
struct AddressCase {
    const char* name;
    const char* pattern;
    const char* words;
    const char* address;
};

class SearchAddress : public ::testing::TestWithParam<AddressCase> {};

// Every %s% is replaced, and a pattern without one comes back unchanged; the words are UTF-8
// percent-encoded with &, =, #, +, % and space escaped, so "two words" becomes two%20words and not
// two+words.
TEST_P(SearchAddress, WordsGoInEncoded) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(Search::searchAddress(QString::fromUtf8(c.pattern), QString::fromUtf8(c.words)),
              QString::fromUtf8(c.address));
}

INSTANTIATE_TEST_SUITE_P(
    Search, SearchAddress,
    ::testing::Values(
        AddressCase{"Plain", "http://s.cn/?q=%s%", "zelvaro", "http://s.cn/?q=zelvaro"},
        AddressCase{"Twice", "http://s.cn/%s%?q=%s%&x=1", "ab", "http://s.cn/ab?q=ab&x=1"},
        AddressCase{"NoPlaceholder", "http://s.cn/home", "ab", "http://s.cn/home"},
        AddressCase{"QueryCharacters", "http://s.cn/?q=%s%", "a&b=c#d+e%f", "http://s.cn/?q=a%26b%3Dc%23d%2Be%25f"},
        AddressCase{"Blanks", "http://s.cn/?q=%s%", "two words", "http://s.cn/?q=two%20words"},
        AddressCase{"Chinese", "http://s.cn/?q=%s%", "中文", "http://s.cn/?q=%E4%B8%AD%E6%96%87"},
        AddressCase{"Empty", "http://s.cn/?q=%s%", "", "http://s.cn/?q="},
        AddressCase{"PlaceholderIsCaseSensitive", "http://s.cn/?q=%S%", "ab", "http://s.cn/?q=%S%"},
        AddressCase{"EmptyPattern", "", "ab", ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// Settings are written before start, so the program starts with UA off and engine 2; the engine 2
// template is stored afterwards and points at the local server's /find page with the placeholder
// twice, so each search arrives as a request with both fields filled.
class SearchTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        setSetting("UA", "0");
        setSetting("搜索引擎", "2");
        ASSERT_TRUE(start());
        server.addPage("/find", "<html><head><title>found</title></head><body>found</body></html>");
        storeText(forms::Txt::Sousuo, "搜索连接2", server.urlText("/find") + "?q=%s%&again=%s%");
    }
    QList<TestHttpServer::Request> searches() { return server.requestsFor("/find"); }
    // True once the server has seen a request for /find, polling up to waitFor's limit.
    bool searched() {
        return waitFor([&] { return !searches().isEmpty(); });
    }
    TestHttpServer server;
};

// The words come from Label13's tag; the first search opens tab 2, which comes to the front as
// Label9 reports, and both placeholders get the same encoded words.
TEST_F(SearchTest, WordsOpenInANewTab) {
    f1().Label13.setTag("a&b 中文");
    f1().Label13_Click();
    ASSERT_TRUE(searched());
    EXPECT_EQ(searches().first().path, "/find?q=a%26b%20%E4%B8%AD%E6%96%87&again=a%26b%20%E4%B8%AD%E6%96%87");
    EXPECT_TRUE(f1().lv(2).visible());
    EXPECT_EQ(f1().Label9.caption(), "2");
    // The words stay for the next search.
    EXPECT_EQ(f1().Label13.tag(), "a&b 中文");
}

// Two Command24 presses fill slots 2 and 3, so the search lands in slot 4. WebBrowser1(4) may not
// exist when first polled; the catch turns that into a false poll instead of ending the wait.
TEST_F(SearchTest, NextFreeSlotWhileTabsAreOpen) {
    f1().Command24.press();
    f1().Command24.press();
    f1().Label13.setTag("x");
    f1().Label13_Click();
    ASSERT_TRUE(searched());
    EXPECT_TRUE(waitFor([&] {
        try {
            return f1().WebBrowser1(4).locationURL().contains("/find?q=x");
        } catch (...) {
            return false;
        }
    }));
}

// With UA "1" the request carries 呈现伪造 as its user-agent header.
TEST_F(SearchTest, HeaderFollowsTheOverride) {
    setSetting("UA", "1");
    setSetting("呈现伪造", "ZelvaroSearch/2.0");
    f1().Label13.setTag("ua");
    f1().Label13_Click();
    ASSERT_TRUE(searched());
    EXPECT_EQ(searches().first().header("user-agent"), "ZelvaroSearch/2.0");
}

// An empty UA behaves as off: the stored header text is not sent.
TEST_F(SearchTest, NoHeaderWhenTheOverrideIsUnreadable) {
    setSetting("UA", "");
    setSetting("呈现伪造", "ZelvaroSearch/2.0");
    f1().Label13.setTag("ua");
    f1().Label13_Click();
    ASSERT_TRUE(searched());
    EXPECT_NE(searches().first().header("user-agent"), "ZelvaroSearch/2.0");
}

TEST_F(SearchTest, EngineWithoutTemplateOpensAnEmptyTab) {
    // A hand-edited number: the key "搜索连接03" does not exist.
    setSetting("搜索引擎", "03");
    // The tab still opens, but no request reaches /find within 300 ms and no message is shown.
    f1().Label13.setTag("x");
    f1().Label13_Click();
    EXPECT_TRUE(f1().lv(2).visible());
    EXPECT_FALSE(waits::happensWithin([&] { return !searches().isEmpty(); }, 300));
    EXPECT_TRUE(services.messages().isEmpty());
}

TEST_F(SearchTest, TypedSearchCommandSearches) {
    // queueInput answers the program's input prompt with the words that Command2(12) then searches
    // for.
    services.queueInput("typed words");
    f1().Command2(12).press();
    ASSERT_TRUE(searched());
    EXPECT_EQ(searches().first().path, "/find?q=typed%20words&again=typed%20words");
}

// Clicking engine item 5 stores "5" in 搜索引擎 and copies the item's caption to GIS100(3), starting
// no program.
TEST_F(SearchTest, ChoosingAnEngine) {
    f4().SSYQ100(5).setCaption("第五个");
    f4().SSYQ100(5).click();
    EXPECT_EQ(setting("搜索引擎"), "5");
    EXPECT_EQ(f4().GIS100(3).caption(), "第五个");
    EXPECT_TRUE(launcher.starts.isEmpty());
}

TEST_F(SearchTest, EditingTheEngineFile) {
    // The desktop's text editor: an entry of the user's that handles plain text.
    setDesktopDefault("text/plain", "zvtest-editor", "/bin/true %f");

    // Item 10 opens sousuo.txt with the text editor set above and leaves the chosen engine at 2.
    f4().SSYQ100(10).click();
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_TRUE(launcher.starts.first().arguments.contains(path("\\txt\\sousuo.txt")));
    EXPECT_EQ(setting("搜索引擎"), "2");
}

}  // namespace
