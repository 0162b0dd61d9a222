#include "platform/web/bridge.h"

#include "platform/web/callsafely.h"

#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QVariantList>
#include <QWebFrame>

// The resources of a static library are registered by hand.
static void initWebResources() { Q_INIT_RESOURCE(web); }

namespace web {

QString scriptString(const QString& text) {
    // A JSON string is a valid script string once the two line separators are escaped too.
    QString json = QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact));
    json = json.mid(1, json.size() - 2);
    json.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    json.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return json;
}

namespace {

PageEventHandler& pageEventHandler() {
    static PageEventHandler handler;
    return handler;
}

FrameHandler& rewriteHandler() {
    static FrameHandler handler;
    return handler;
}

FrameHandler& arrivalHandler() {
    static FrameHandler handler;
    return handler;
}

FrameHandler& replacedHandler() {
    static FrameHandler handler;
    return handler;
}

// Runs `handler` on `frame`; an error that escapes it ends the handler only.
void runOn(QWebFrame* frame, const FrameHandler& handler) {
    if (frame && handler) callSafely([&] { handler(frame); });
}

// A window property name that no page can guess, new for every use.
QString secretName() {
    return QStringLiteral("__zv%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// The listener of one window (listener.js, a function expression), called with the link it takes
// from the window under the secret name `name`, which goes before the listener runs, the number of
// this window and the name of the frame's removal mark.
QString listenerCall(const QString& name, int window, const QString& removalMark) {
    static const QString listener = [] {
        initWebResources();
        QFile file(QStringLiteral(":/web/listener.js"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("the page listener is missing from the program");
        return QString::fromUtf8(file.readAll());
    }();
    const QString quoted = scriptString(name);
    return QStringLiteral("(function(){'use strict';var link=window[") + quoted + QStringLiteral("];delete window[") +
           quoted + QStringLiteral("];(") + listener + QStringLiteral(")(link,") + QString::number(window) +
           QLatin1Char(',') + scriptString(removalMark) + QStringLiteral(");})();");
}

// Runs a program expression with the catcher reachable for that one evaluation: the script takes it and
// deletes the name before the expression runs. %1 is the catcher's name, %2 the expression.
const char* const kCatch =
    "(function(){'use strict';var C=window[%1];delete window[%1];var e=(%2);if(e&&e.nodeType===1)C.capture(e);"
    "return true;})()";

ElementCatcher* catcher() {
    static ElementCatcher* instance = new ElementCatcher;
    return instance;
}

}  // namespace

void setPageEventHandler(PageEventHandler handler) { pageEventHandler() = std::move(handler); }

void setRewriteHandler(FrameHandler handler) { rewriteHandler() = std::move(handler); }

void setArrivalHandler(FrameHandler handler) { arrivalHandler() = std::move(handler); }

void setReplacedHandler(FrameHandler handler) { replacedHandler() = std::move(handler); }

void notifyRewrite(QWebFrame* frame) {
    // The first handler may end the frame (its browser destroyed): nothing of it is read after that.
    QPointer<QWebFrame> alive = frame;
    runOn(frame, rewriteHandler());
    if (alive) runOn(frame, replacedHandler());
}

FrameLink::FrameLink(QWebFrame* frame) : QObject(frame), frame_(frame), removalMark_(secretName()) {}

FrameLink* FrameLink::of(QWebFrame* frame) {
    auto* link = frame->findChild<FrameLink*>(QString(), Qt::FindDirectChildrenOnly);
    return link ? link : new FrameLink(frame);
}

bool FrameLink::dispatch(int window, const QString& type, const QWebElement& target, const QVariantMap& fields) {
    // Only the listener of the frame's current window speaks for it, and only about its own elements.
    if (window != window_ || target.isNull() || target.webFrame() != frame_) return true;
    const PageEventHandler handler = pageEventHandler();
    if (!handler) return true;
    // The handler may destroy the browser, the frame and this link with it: nothing here is read after.
    QWebFrame* frame = frame_;
    bool proceed = true;
    callSafely([&] { proceed = handler(frame, type, target, fields); });
    return proceed;
}

void FrameLink::arrived(int window) {
    if (window == window_) runOn(frame_, arrivalHandler());
}

void FrameLink::rewritten(int window) {
    if (window == window_) notifyRewrite(frame_);
}

void FrameLink::replaced(int window) {
    if (window == window_) runOn(frame_, replacedHandler());
}

void ElementCatcher::capture(const QWebElement& element) { caught_ = element; }

QWebElement ElementCatcher::take() {
    QWebElement e = caught_;
    caught_ = QWebElement();
    return e;
}

void installListener(QWebFrame* frame) {
    if (!frame) return;
    FrameLink* link = FrameLink::of(frame);
    const int window = link->renew();
    const QString name = secretName();
    frame->addToJavaScriptWindowObject(name, link);
    frame->evaluateJavaScript(listenerCall(name, window, link->removalMark()));
}

void watchRemoval(QWebFrame* frame, const QWebElement& element) {
    if (!frame || element.isNull()) return;
    QWebElement e = element;
    // Not enumerable, under a name the page does not know. The expression yields nothing: the element
    // itself, as its value, would be converted with everything it reaches (the whole document).
    e.evaluateJavaScript(QStringLiteral("void Object.defineProperty(this,%1,{value:true,configurable:true})")
                             .arg(scriptString(FrameLink::of(frame)->removalMark())));
}

void ensureWindow(QWebFrame* frame) {
    // Any evaluation makes the window; the engine then reports it cleared, before this script runs.
    if (frame) frame->evaluateJavaScript(QStringLiteral("void 0"));
}

QWebElement scriptElement(QWebFrame* frame, const QString& expression) {
    if (!frame) return QWebElement();
    ElementCatcher* c = catcher();
    c->take();
    const QString raw = secretName();
    const QString name = scriptString(raw);
    frame->addToJavaScriptWindowObject(raw, c);
    const QVariant ran = frame->evaluateJavaScript(QString::fromLatin1(kCatch).arg(name, expression));
    // A script that did not even start left the name behind: it goes before any page script can run.
    if (ran.toBool() != true) frame->evaluateJavaScript(QStringLiteral("delete window[%1]").arg(name));
    return c->take();
}

}  // namespace web
