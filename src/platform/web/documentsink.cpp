#include "platform/web/documentsink.h"

#include "platform/web/bridge.h"
#include "platform/web/browserpage.h"
#include "platform/web/callsafely.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <QPointer>
#include <QWebFrame>

namespace web {

namespace {

QList<DocumentSink*>& sinks() {
    static QList<DocumentSink*> list;
    return list;
}

// The events the program hears from the page view itself (userinput.h).
bool heardFromTheView(const QString& type) {
    static const QStringList types = {QStringLiteral("click"),       QStringLiteral("dblclick"),
                                      QStringLiteral("keydown"),     QStringLiteral("mousedown"),
                                      QStringLiteral("contextmenu"), QStringLiteral("mousewheel"),
                                      QStringLiteral("selectionchange")};
    return types.contains(type);
}

// Hands `event` (type and fields set) on `target` in the document of `frame` to the sinks of that
// document; false when one of them cancelled it.
bool toSinks(QWebFrame* frame, const QWebElement& target, DocumentEvent event) {
    const Document doc = Document::fromFrame(frame);
    event.srcElement = ElementAccess::make(target, doc);
    enterEvent(doc, event);
    bool proceed = true;
    callSafely([&] { proceed = dispatchToSinks(doc, event); });
    leaveEvent();
    return proceed;
}

// An event the listener of `frame` reports from inside the page. Input the view heard has been
// answered already: the answer goes back into the page's event flow. The rest (the pointer's moves,
// the start of a drag or of a selection outside the view's input) reaches the sinks from here.
bool dispatchPageEvent(QWebFrame* frame, const QString& type, const QWebElement& target, const QVariantMap& fields) {
    if (!frame) return true;
    if (auto* page = qobject_cast<BrowserPage*>(frame->page())) {
        if (const std::optional<bool> answer = page->inputAnswers().answer(type)) return *answer;
    }
    if (heardFromTheView(type)) return true;
    DocumentEvent event;
    event.type = type;
    event.clientX = fields.value(QStringLiteral("clientX")).toInt();
    event.clientY = fields.value(QStringLiteral("clientY")).toInt();
    event.screenX = fields.value(QStringLiteral("screenX")).toInt();
    event.screenY = fields.value(QStringLiteral("screenY")).toInt();
    event.button = fields.value(QStringLiteral("button")).toInt();
    event.keyCode = fields.value(QStringLiteral("keyCode")).toInt();
    event.altKey = fields.value(QStringLiteral("altKey")).toBool();
    event.ctrlKey = fields.value(QStringLiteral("ctrlKey")).toBool();
    event.shiftKey = fields.value(QStringLiteral("shiftKey")).toBool();
    event.wheelDelta = fields.value(QStringLiteral("wheelDelta")).toInt();
    return toSinks(frame, target, event);
}

// The page of `frame` rewrote its document in place: the sinks attached to its old root follow it.
void followRewrite(QWebFrame* frame) {
    if (!frame) return;
    const QList<DocumentSink*> snapshot = sinks();
    for (DocumentSink* sink : snapshot) {
        if (!sinks().contains(sink) || !sink->followsRewriteOf(frame)) continue;
        callSafely([&] { sink->attach(Document::fromFrame(frame)); });
    }
}

}  // namespace

bool dispatchUserInput(QWebFrame* frame, const QWebElement& target, const DocumentEvent& event) {
    if (!frame || target.isNull()) return true;
    return toSinks(frame, target, event);
}

bool hasSinkIn(const QWebPage* page) {
    for (const DocumentSink* sink : sinks()) {
        const QWebFrame* frame = sink->document().frame();
        if (frame && frame->page() == page) return true;
    }
    return false;
}

struct DocumentSink::Private {
    Document doc;
};

DocumentSink::DocumentSink() : d_(new Private) {
    // Events reach the sinks once there is one.
    static const bool connected = (setPageEventHandler(dispatchPageEvent), setRewriteHandler(followRewrite), true);
    Q_UNUSED(connected);
    sinks().append(this);
}

DocumentSink::~DocumentSink() { sinks().removeOne(this); }

void DocumentSink::attach(const Document& doc) {
    if (doc.isNull()) {
        detach();
        return;
    }
    doc.check();
    d_->doc = doc;
    ensureWindow(doc.frame());
}

void DocumentSink::detach() { d_->doc = Document(); }

Document DocumentSink::document() const { return d_->doc.isValid() ? d_->doc : Document(); }

bool DocumentSink::attached() const { return d_->doc.isValid(); }

bool DocumentSink::followsRewriteOf(QWebFrame* frame) const {
    return !d_->doc.isNull() && d_->doc.takenIn() == frame && !d_->doc.isValid();
}

bool DocumentSink::dispatch(const DocumentEvent& event) {
    const QString& t = event.type;
    Handler handler;
    if (t == QLatin1String("click")) handler = onclick;
    else if (t == QLatin1String("dblclick")) handler = ondblclick;
    else if (t == QLatin1String("keydown")) handler = onkeydown;
    else if (t == QLatin1String("mousedown")) handler = onmousedown;
    else if (t == QLatin1String("mouseover")) handler = onmouseover;
    else if (t == QLatin1String("mousemove")) handler = onmousemove;
    else if (t == QLatin1String("contextmenu")) handler = oncontextmenu;
    else if (t == QLatin1String("dragstart")) handler = ondragstart;
    else if (t == QLatin1String("selectstart")) handler = onselectstart;
    else if (t == QLatin1String("selectionchange")) handler = onselectionchange;
    else if (t == QLatin1String("mousewheel")) handler = onmousewheel;
    // No handler: the default action proceeds.
    if (!handler) return true;
    bool proceed = true;
    callSafely([&] { proceed = handler(event); });
    return proceed;
}

bool dispatchToSinks(const Document& document, const DocumentEvent& event) {
    // A handler may attach, detach or destroy sinks: the list is taken first and re-checked.
    const QList<DocumentSink*> snapshot = sinks();
    bool proceed = true;
    for (DocumentSink* sink : snapshot) {
        if (!sinks().contains(sink)) continue;
        if (!(sink->document() == document)) continue;
        if (!sink->dispatch(event)) proceed = false;
    }
    return proceed;
}

}  // namespace web
