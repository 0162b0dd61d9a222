// The page 网页: the link filter list is stored only on a double-click, whole, its line breaks as ">".
#include "pages_fixture.h"

#include "settings/linkfiltersettings.h"
#include "support/http_server.h"
#include "tabs/newwindowrouting.h"

#include <QMouseEvent>

TEST_F(PagesTest, LinkFilterListIsStoredWholeOnlyOnADoubleClick) {
    app("Lv20", "a>b");
    Form5& w = open();
    w.Command10.onClick(2);
    w.Text51(1).setText("ads>弹窗>popup");
    EXPECT_EQ(app("Lv20"), "a>b");  // typing stores nothing
    w.Text51.onDblClick(1);
    EXPECT_EQ(app("Lv20"), "ads>弹窗>popup");
    EXPECT_TRUE(indicatorShown(w));
    EXPECT_EQ(w.widget()->focusWidget(), w.Text1(1).widget());
    indicatorGone();
    w.Text51.onDblClick(1);  // again, unchanged
    EXPECT_EQ(app("Lv20"), "ads>弹窗>popup");
    EXPECT_TRUE(indicatorShown(w));
    w.Text51(1).setText("");
    w.Text51.onDblClick(1);
    EXPECT_EQ(app("Lv20"), "");
}

// Line breaks separate items as ">" does, so the file keeps one line and no item runs into another.
TEST_F(PagesTest, LinkFilterLineBreaksBecomeSeparators) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"ads\r\npopup", "ads>popup"},
        {"ads\r\n\r\npopup\r\n", "ads>popup"},
        {"\r\nads>\r\npopup", "ads>popup"},
        {"ads\r\n>popup", "ads>popup"},
        {"x>ads\npop up\rclick", "x>ads>pop up>click"},
        {"a>>b", "a>>b"},
        {"only", "only"},
        {"\r\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkFilterSettings::storedList(c.typed), c.stored) << c.typed;

    Form5& w = open();
    w.Text51(1).setText("ads\r\npopup\r\n");
    w.Text51.onDblClick(1);
    EXPECT_EQ(app("Lv20"), "ads>popup");
    EXPECT_EQ(w.Text51(1).text(), "ads>popup");
    close(w);
    EXPECT_EQ(open().Text51(1).text(), "ads>popup");
}

TEST_F(PagesTest, LinkFilterHints) {
    Form5& w = open();
    w.Check3.onMouseMove(0, 0, 100, 10);
    EXPECT_EQ(w.Label3.caption(), "勾选：点击连接包含其中字符的< 点击被中断 >");
    EXPECT_EQ(w.Picture2.top(), w.Check3.top() + 850);
    EXPECT_EQ(w.Picture2.left(), 1700);
    w.Text51.onMouseMove(1, 0, 0, 200, 10);
    EXPECT_EQ(w.Label3.caption(), "添加：字符> (最后一个不加'>')，双击：保存内容");
    EXPECT_EQ(w.Picture2.top(), w.Text51(1).height() + 630);
    EXPECT_EQ(w.Picture2.left(), 1800);
}

// An item in any script is kept as typed and refuses the new windows of links that hold it: the link
// hovered last is the one the page reports, its characters as they read.
TEST_F(PagesTest, LinkFilterItemsInEveryScriptRefuseTheirLinks) {
    const char* const items[] = {"광고", "广告", "anúncio", "إعلان", "😀ad"};
    TestHttpServer server;
    for (const char* item : items) {
        SCOPED_TRACE(item);
        const QString word = QString::fromUtf8(item);
        Form5& w = open();
        w.Text51(1).setText(QStringLiteral("adserver>") + word);
        w.Text51.onDblClick(1);
        EXPECT_EQ(app("Lv20"), QStringLiteral("adserver>") + word);
        app("过滤连接", "1");
        app("字节", "");
        close(w);

        const QString page = QStringLiteral("/links/") + QString::number(&item - items);
        server.addPage(page, "<html><head><meta charset=\"utf-8\"><title>links</title></head><body>"
                             "<a id=\"blank\" href=\"/" + word.toUtf8() + "/x.html\" target=\"_blank\">open</a></body></html>");
        const int k = forms::openInNewTab(f1(), server.urlText(page));
        ASSERT_TRUE(waitFor([&] { return f1().lv(k).caption().contains(QStringLiteral("links")); }));
        QWidget* view = f1().WebBrowser1(k).pageWidget();
        const QPoint at = f1().WebBrowser1(k).document().getElementById(QStringLiteral("blank")).boundingClientRect().center();
        QMouseEvent over(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &over);
        ASSERT_TRUE(waitFor([&] { return QUrl::fromPercentEncoding(f1().lastHoveredLink.toUtf8()).contains(word); }));
        services.clearRecords();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        ASSERT_TRUE(waitFor([&] { return !messagesShown().empty(); }));
        EXPECT_EQ(messagesShown()[0].prompt, QString::fromUtf8(NewWindowRouting::kFilteredMessage));
        EXPECT_FALSE(f1().lv(k + 1).visible());
    }
}
