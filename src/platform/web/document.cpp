/*
 * Wraps the engine's frames and elements in handles for the program's document model. A Document
 * holds a guarded frame pointer and the root element it was bound to. Each member except event()
 * and browser() starts with check(), which rebinds a late handle and fails once the frame holds
 * another document or its browser is gone. An Element carries its Document, so it is valid only
 * while that document is. Queries the engine's element API lacks go through script on the frame or
 * element. A file-level stack records events being dispatched, so Document::event can find the
 * innermost one for its document.
 */
#include "platform/web/document.h"

#include "platform/rt/error.h"
#include "platform/web/address.h"
#include "platform/web/bridge.h"
#include "platform/web/browserpage.h"
#include "platform/web/responsesizes.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPair>
#include <QPointer>
#include <QRegularExpression>
#include <QTextCodec>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

namespace web {

namespace {

// Quotes text as a CSS string for attribute selectors: a quote or backslash gets a backslash, and
// a control character becomes a hex escape followed by the space CSS needs to end it. Example:
// "a", tab, "b" becomes "a\9 b" in quotes, so no id can break out of the [id=...] selector.
QString cssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

bool validTagName(const QString& tag) {
    // A letter, then letters, digits, underscores or hyphens. getElementsByTagName hands the tag
    // to the engine as a bare selector, so nothing else may pass. Example: "h1" passes; "1h" and
    // "a b" do not.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    return name.match(tag).hasMatch();
}

QList<Element> toElements(const QWebElementCollection& collection, const Document& doc) {
    QList<Element> out;
    out.reserve(collection.count());
    for (const QWebElement& e : collection) out.append(ElementAccess::make(e, doc));
    return out;
}

// Events being dispatched, innermost last: a handler (and a menu it runs) reads the one of its document.
QList<QPair<Document, DocumentEvent>>& eventStack() {
    // Created on first use. enterEvent appends and leaveEvent removes the last entry, so each
    // leaveEvent must follow its own enterEvent in nesting order.
    static QList<QPair<Document, DocumentEvent>> stack;
    return stack;
}

const DocumentEvent& noEvent() {
    // Returned when no dispatched event belongs to the document; its empty type makes isNull()
    // true.
    static const DocumentEvent none;
    return none;
}

}  // namespace

void enterEvent(const Document& document, const DocumentEvent& event) { eventStack().append({document, event}); }

void leaveEvent() { eventStack().removeLast(); }

// ---------------------------------------------------------------------------------------------
// Document

struct Document::Data {
    // Guarded pointer: it reads null once the engine deletes the frame, and isValid then answers
    // false.
    QPointer<QWebFrame> frame;
    mutable QWebElement root;  // bound late when the handle was taken before the document was built
};

Document Document::fromFrame(QWebFrame* frame) {
    Document doc;
    // A null frame gives a null handle, for which isNull is true.
    if (!frame) return doc;
    auto data = std::make_shared<Data>();
    data->frame = frame;
    // May still be null when the frame has built no document yet; isValid binds it later.
    data->root = frame->documentElement();
    doc.d_ = data;
    return doc;
}

QWebFrame* Document::frame() const { return isValid() ? d_->frame.data() : nullptr; }

// Unlike frame(), this does not test the document, so the web layer can still reach the frame
// after the document was replaced.
QWebFrame* Document::takenIn() const { return d_ ? d_->frame.data() : nullptr; }

bool Document::isNull() const { return !d_; }

bool Document::isValid() const {
    if (!d_ || !d_->frame) return false;
    // A handle taken when a navigation commits, before the engine has built the new document, binds
    // to that document once it is there; until then its address and title are readable.
    if (d_->root.isNull()) d_->root = d_->frame->documentElement();
    // Once bound, the handle names that one document element: a different document element in the
    // frame means another document, and the handle is invalid.
    if (!d_->root.isNull() && d_->frame->documentElement() != d_->root) return false;
    // The documents of a browser that is gone go with it, even while the engine's page lingers.
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    return page && page->owner();
}

bool Document::operator==(const Document& other) const {
    if (!d_ || !other.d_) return !d_ && !other.d_;
    // A handle taken before its document was built binds to it first.
    isValid();
    other.isValid();
    // Two handles on one frame that were taken in different documents compare unequal, because
    // their roots differ.
    return d_->frame == other.d_->frame && d_->root == other.d_->root;
}

void Document::check() const {
    if (!isValid()) rt::raise(rt::ObjectVariableNotSet, QStringLiteral("document"));
}

QString Document::url() const {
    check();
    return addressText(frameAddress(d_->frame));
}

QString Document::domain() const {
    check();
    const QUrl url = frameAddress(d_->frame);
    return url.isLocalFile() ? QString() : url.host();
}

QString Document::title() const {
    check();
    return d_->frame->title();
}

void Document::setTitle(const QString& title) const {
    check();
    d_->frame->evaluateJavaScript(QStringLiteral("document.title=%1").arg(scriptString(title)));
}

Element Document::documentElement() const {
    check();
    // check() has just bound the root if it was late; a root that is still null gives a null
    // element.
    return ElementAccess::make(d_->root, *this);
}

Element Document::head() const {
    check();
    return ElementAccess::make(d_->frame->findFirstElement(QStringLiteral("head")), *this);
}

Element Document::body() const {
    check();
    QWebElement body = d_->frame->findFirstElement(QStringLiteral("body"));
    // A frameset document has no body, so its frameset is returned in its place.
    if (body.isNull()) body = d_->frame->findFirstElement(QStringLiteral("frameset"));
    return ElementAccess::make(body, *this);
}

Element Document::getElementById(const QString& id) const {
    check();
    // An empty id would make the selector match elements whose id is empty, so it gives a null
    // element at once.
    if (id.isEmpty()) return Element();
    // A quoted attribute selector matches an id that starts with a digit or holds CSS punctuation
    // exactly, where an #id selector would not.
    return ElementAccess::make(d_->frame->findFirstElement(QStringLiteral("[id=%1]").arg(cssString(id))), *this);
}

QList<Element> Document::getElementsByTagName(const QString& tag) const {
    check();
    if (tag == QLatin1String("*")) return all();
    // An invalid name gives an empty list, not an error.
    if (!validTagName(tag)) return {};
    QList<Element> out;
    // The engine's search starts below the root element.
    if (d_->root.tagName().compare(tag, Qt::CaseInsensitive) == 0) out.append(ElementAccess::make(d_->root, *this));
    // The root, if it matched, comes before the engine's results, which keeps the list in document
    // order.
    return out + toElements(d_->frame->findAllElements(tag), *this);
}

QList<Element> Document::all() const {
    check();
    // The root is put first because the engine's search starts below it.
    return QList<Element>{ElementAccess::make(d_->root, *this)} +
           toElements(d_->frame->findAllElements(QStringLiteral("*")), *this);
}

Element Document::allItem(const QString& key) const {
    check();
    if (key.isEmpty()) return Element();
    const QString k = cssString(key);
    // A selector list: the engine returns the first element in document order that matches either
    // part, not ids before names. Example: with <a name=k> before <b id=k>, allItem("k") gives the
    // a.
    QWebElement e = d_->frame->findFirstElement(QStringLiteral("[id=%1],[name=%1]").arg(k));
    // The root is tested only when nothing below it matched, because the search starts below the
    // root.
    if (e.isNull() && (d_->root.attribute(QStringLiteral("id")) == key || d_->root.attribute(QStringLiteral("name")) == key))
        e = d_->root;
    return ElementAccess::make(e, *this);
}

QList<Element> Document::querySelectorAll(const QString& selector) const {
    check();
    QList<Element> out;
    QWebElement root = d_->root;
    // The root is tested with webkitMatchesSelector in script, inside try, so a selector the
    // engine refuses answers false instead of throwing; the engine's search then covers the
    // elements below the root.
    if (root.evaluateJavaScript(QStringLiteral("(function(s){try{return this.webkitMatchesSelector(s);}catch(e){return false;}})"
                                               ".call(this,%1)").arg(scriptString(selector))).toBool())
        out.append(ElementAccess::make(d_->root, *this));
    return out + toElements(d_->frame->findAllElements(selector), *this);
}

int Document::scriptCount() const {
    check();
    return d_->frame->findAllElements(QStringLiteral("script")).count();
}

int Document::frameCount() const {
    check();
    return d_->frame->childFrames().size();
}

QList<Document> Document::frames() const {
    check();
    QList<Document> out;
    // A child frame with no document element yet still gives a non-null handle, which binds later
    // in isValid.
    for (QWebFrame* child : d_->frame->childFrames()) out.append(fromFrame(child));
    return out;
}

QString Document::selectionText() const {
    check();
    // The engine's own selection where it can tell (the focused frame's): a page's script cannot make it
    // read otherwise. Another frame's selection is read in its window.
    QWebPage* page = d_->frame->page();
    if (page && page->currentFrame() == d_->frame) return page->selectedText();
    return d_->frame->evaluateJavaScript(QStringLiteral("String(window.getSelection())")).toString();
}

Element Document::activeElement() const {
    check();
    QWebElement e = scriptElement(d_->frame, QStringLiteral("document.activeElement"));
    // When the script yields no element, body() stands in, so a document with neither gives a null
    // element.
    if (e.isNull()) return body();
    return ElementAccess::make(e, *this);
}

Element Document::createElement(const QString& tag) const {
    check();
    if (!validTagName(tag)) rt::raise(rt::InvalidProcedureCall, QStringLiteral("createElement ") + tag);
    QWebElement e = scriptElement(d_->frame, QStringLiteral("document.createElement(%1)").arg(scriptString(tag)));
    // A tag can pass the name test and still be refused by the engine; that raises the same error.
    if (e.isNull()) rt::raise(rt::InvalidProcedureCall, QStringLiteral("createElement ") + tag);
    return ElementAccess::make(e, *this);
}

void Document::scrollTo(int x, int y) const {
    check();
    d_->frame->evaluateJavaScript(QStringLiteral("window.scrollTo(%1,%2)").arg(x).arg(y));
}

QPoint Document::scrollPosition() const {
    check();
    return d_->frame->scrollPosition();
}

QString Document::styleSheetsText() const {
    check();
    // A sheet whose cssRules cannot be read (the access throws, as for another origin) is skipped,
    // so the script always returns text; each rule's cssText is one line.
    return d_->frame
        ->evaluateJavaScript(QStringLiteral(
            "(function(){var out=[];var s=document.styleSheets;for(var i=0;i<s.length;i++){var r=null;"
            "try{r=s[i].cssRules;}catch(e){}if(!r)continue;for(var j=0;j<r.length;j++)out.push(r[j].cssText);}"
            "return out.join('\\n');})()"))
        .toString();
}

qint64 Document::fileSize() const {
    check();
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    if (page) {
        // Bytes the page kept for this frame come first; empty bytes fall through to a local
        // file's size, then to the size recorded for the address.
        const QByteArray bytes = page->documentBytes(d_->frame);
        if (!bytes.isEmpty()) return bytes.size();
    }
    const QUrl url = frameAddress(d_->frame);
    if (url.isLocalFile()) {
        QFileInfo info(url.toLocalFile());
        // A local file that does not exist gives -1, the value for an unknown size.
        return info.exists() ? info.size() : -1;
    }
    return recordedSize(url.toString());
}

QString Document::receivedText() const {
    check();
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    const QByteArray bytes = page ? page->documentBytes(d_->frame) : QByteArray();
    if (bytes.isEmpty()) return d_->frame->toHtml();
    // The bytes are decoded in the character set the engine reports, or as UTF-8 when Qt has no
    // codec by that name. Example: "windows-1252" decodes with that codec, while an unknown label
    // decodes as UTF-8.
    QTextCodec* codec = QTextCodec::codecForName(characterSet().toLatin1());
    if (!codec) codec = QTextCodec::codecForName("UTF-8");
    return codec->toUnicode(bytes);
}

QString Document::characterSet() const {
    check();
    return d_->frame->evaluateJavaScript(QStringLiteral("document.characterSet")).toString();
}

QString Document::evaluate(const QString& script) const {
    check();
    // Converted with QVariant::toString: numbers and booleans give their text, and results with no
    // text form give "".
    return d_->frame->evaluateJavaScript(script).toString();
}

const DocumentEvent& Document::event() const {
    const auto& stack = eventStack();
    // Searched from the innermost entry outward, so a nested event for the same document hides the
    // outer one, and entries for other documents are passed over. There is no check(): a handle
    // that is not equal to any entry gets noEvent.
    for (int i = stack.size() - 1; i >= 0; --i) {
        if (stack[i].first == *this) return stack[i].second;
    }
    return noEvent();
}

bool Document::isErrorPage() const {
    check();
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    return page && page->isErrorDocument(d_->frame);
}

QString Document::errorPageUrl() const {
    check();
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    return page ? page->errorUrl(d_->frame) : QString();
}

WebBrowser* Document::browser() const {
    // No check(): the browser is still reported for a replaced document while its frame lives;
    // nullptr when the page is not a BrowserPage or has no owner.
    if (!d_ || !d_->frame) return nullptr;
    auto* page = qobject_cast<BrowserPage*>(d_->frame->page());
    return page ? page->owner() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Element (element.h)

struct Element::Data {
    QWebElement e;
    Document doc;
};

Element ElementAccess::make(const QWebElement& element, const Document& document) {
    Element out;
    // A null engine element gives a null Element, so a failed look-up shows as isNull() rather
    // than as a handle whose check() fails.
    if (element.isNull()) return out;
    auto data = std::make_shared<Element::Data>();
    data->e = element;
    data->doc = document;
    out.d_ = data;
    return out;
}

QWebElement ElementAccess::raw(const Element& element) { return element.d_ ? element.d_->e : QWebElement(); }

Element::Element() = default;

bool Element::isNull() const { return !d_; }

// Tied to its document handle, so once the document is replaced every element taken from it
// becomes invalid.
bool Element::isValid() const { return d_ && d_->doc.isValid() && !d_->e.isNull(); }

bool Element::operator==(const Element& other) const {
    if (!d_ || !other.d_) return !d_ && !other.d_;
    // Compares only the engine elements, not the documents they were taken in.
    return d_->e == other.d_->e;
}

void Element::check() const {
    if (!isValid()) rt::raise(rt::ObjectRequired, QStringLiteral("element"));
}

Document Element::document() const {
    check();
    return d_->doc;
}

namespace {

QVariant run(const QWebElement& e, const QString& script) {
    // QWebElement::evaluateJavaScript is not const, so a copy is used; the copy refers to the same
    // node, so `this` in the script is the element.
    QWebElement copy = e;
    return copy.evaluateJavaScript(script);
}

QString runText(const QWebElement& e, const QString& script) {
    const QVariant v = run(e, script);
    // An invalid or null result gives "", not text such as "null".
    if (!v.isValid() || v.isNull()) return QString();
    return v.toString();
}

int runInt(const QWebElement& e, const QString& script) {
    // Read as a double and truncated toward zero, so 12.7 gives 12; a result that is not a number
    // gives 0.
    return static_cast<int>(run(e, script).toDouble());
}

}  // namespace

QString Element::tagName() const {
    check();
    // Upper-cased, so the name reads the same whatever case the document used: "div" gives "DIV".
    return d_->e.tagName().toUpper();
}

QString Element::id() const {
    check();
    return d_->e.attribute(QStringLiteral("id"));
}

void Element::setId(const QString& id) const { setAttribute(QStringLiteral("id"), id); }

bool Element::hasAttribute(const QString& name) const {
    check();
    return d_->e.hasAttribute(name);
}

QString Element::getAttribute(const QString& name) const {
    check();
    return d_->e.attribute(name);
}

void Element::setAttribute(const QString& name, const QString& value) const {
    check();
    d_->e.setAttribute(name, value);
}

void Element::removeAttribute(const QString& name) const {
    check();
    d_->e.removeAttribute(name);
}

QStringList Element::attributeNames() const {
    check();
    return d_->e.attributeNames();
}

QString Element::innerHTML() const {
    check();
    return d_->e.toInnerXml();
}

void Element::setInnerHTML(const QString& html) const {
    check();
    d_->e.setInnerXml(html);
}

QString Element::outerHTML() const {
    check();
    return d_->e.toOuterXml();
}

void Element::setOuterHTML(const QString& html) const {
    check();
    d_->e.setOuterXml(html);
}

// The engine's own innerText, not the property a page's script may have put in its place; no script
// runs (the hint bar's label takes a new text at every link the pointer passes).
QString Element::innerText() const {
    check();
    return d_->e.toPlainText();
}

void Element::setInnerText(const QString& text) const {
    check();
    d_->e.setPlainText(text);
}

void Element::insertAdjacentHTML(const QString& where, const QString& html) const {
    check();
    // The four positions the DOM method accepts. The position is lower-cased first, so "BeforeEnd"
    // passes, and a bad one raises the program's error instead of a script exception.
    static const QStringList places = {"beforebegin", "afterbegin", "beforeend", "afterend"};
    const QString w = where.toLower();
    if (!places.contains(w)) rt::raise(rt::InvalidProcedureCall, QStringLiteral("insertAdjacentHTML ") + where);
    run(d_->e, QStringLiteral("this.insertAdjacentHTML(%1,%2)").arg(scriptString(w), scriptString(html)));
}

void Element::appendChild(const Element& child) const {
    check();
    child.check();
    // Both handles must be valid: a child from a replaced document raises before the engine is
    // touched.
    d_->e.appendInside(child.d_->e);
}

void Element::remove() const {
    check();
    d_->e.removeFromDocument();
}

void Element::removeChild(const Element& child) const {
    check();
    child.check();
    // Only a direct child may be removed; a grandchild or an unrelated element raises.
    if (child.d_->e.parent() != d_->e) rt::raise(rt::InvalidProcedureCall, QStringLiteral("removeChild"));
    child.d_->e.removeFromDocument();
}

QString Element::value() const {
    check();
    // An element with no value property reads as ""; any other value goes through String(), so a
    // number reads as its text.
    return runText(d_->e, QStringLiteral("this.value===undefined?'':String(this.value)"));
}

void Element::setValue(const QString& value) const {
    check();
    run(d_->e, QStringLiteral("this.value=%1").arg(scriptString(value)));
}

namespace {

QString resolved(const QWebElement& e, const QString& attribute) {
    const QString raw = e.attribute(attribute);
    // A missing or empty attribute gives "", not the base address that resolving an empty address
    // would produce.
    if (raw.isEmpty()) return QString();
    QString text = raw.trimmed();
    // The engine reads a backslash in an address as "/" (not in script and data addresses), so a
    // picture written "pifu\a.png" loads from the folder pifu: resolve it as the engine does.
    if (text.contains(QLatin1Char('\\')) && !text.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QWebFrame* frame = e.webFrame();
    const QUrl base = frame ? frame->baseUrl() : QUrl();
    return addressText(base.resolved(QUrl(text)));
}

}  // namespace

QString Element::src() const {
    check();
    return d_->e.attribute(QStringLiteral("src"));
}

QString Element::srcResolved() const {
    check();
    return resolved(d_->e, QStringLiteral("src"));
}

void Element::setSrc(const QString& src) const { setAttribute(QStringLiteral("src"), src); }

QString Element::href() const {
    check();
    return d_->e.attribute(QStringLiteral("href"));
}

QString Element::hrefResolved() const {
    check();
    return resolved(d_->e, QStringLiteral("href"));
}

void Element::setHref(const QString& href) const { setAttribute(QStringLiteral("href"), href); }

QString Element::target() const {
    check();
    return d_->e.attribute(QStringLiteral("target"));
}

void Element::setTarget(const QString& target) const { setAttribute(QStringLiteral("target"), target); }

QString Element::styleCssText() const {
    check();
    return runText(d_->e, QStringLiteral("this.style?this.style.cssText:''"));
}

void Element::setStyleCssText(const QString& css) const {
    check();
    run(d_->e, QStringLiteral("if(this.style)this.style.cssText=%1").arg(scriptString(css)));
}

QString Element::styleProperty(const QString& name) const {
    check();
    // Reads only the inline style, not the style that results from the sheets.
    return d_->e.styleProperty(name, QWebElement::InlineStyle);
}

void Element::setStyleProperty(const QString& name, const QString& value) const {
    check();
    d_->e.setStyleProperty(name, value);
}

QString Element::styleSheetText() const {
    check();
    // Uses textContent, so text set through setStyleSheetText reads back as it was written.
    return runText(d_->e, QStringLiteral("this.textContent"));
}

void Element::setStyleSheetText(const QString& css) const {
    check();
    run(d_->e, QStringLiteral("this.textContent=%1").arg(scriptString(css)));
}

int Element::offsetWidth() const {
    check();
    return runInt(d_->e, QStringLiteral("this.offsetWidth"));
}

int Element::offsetHeight() const {
    check();
    return runInt(d_->e, QStringLiteral("this.offsetHeight"));
}

int Element::offsetLeft() const {
    check();
    return runInt(d_->e, QStringLiteral("this.offsetLeft"));
}

int Element::offsetTop() const {
    check();
    return runInt(d_->e, QStringLiteral("this.offsetTop"));
}

int Element::naturalWidth() const {
    check();
    // The `||0` turns an undefined naturalWidth, as on an element that is not an image, into 0.
    return runInt(d_->e, QStringLiteral("this.naturalWidth||0"));
}

int Element::naturalHeight() const {
    check();
    return runInt(d_->e, QStringLiteral("this.naturalHeight||0"));
}

QRect Element::boundingClientRect() const {
    check();
    const QVariantMap r =
        run(d_->e, QStringLiteral("(function(r){return {left:r.left,top:r.top,width:r.width,height:r.height};})"
                                  "(this.getBoundingClientRect())"))
            .toMap();
    // Fractional values are rounded, so a left of 10.5 gives 11; the coordinates are relative to
    // the viewport.
    return QRect(qRound(r.value(QStringLiteral("left")).toDouble()), qRound(r.value(QStringLiteral("top")).toDouble()),
                 qRound(r.value(QStringLiteral("width")).toDouble()), qRound(r.value(QStringLiteral("height")).toDouble()));
}

bool Element::inDocument() const {
    check();
    QWebElement top = d_->e;
    while (!top.parent().isNull()) top = top.parent();
    // check() has proven the document valid, so frame() is not null here.
    return top == d_->doc.frame()->documentElement();
}

void Element::watchRemoval() const {
    check();
    web::watchRemoval(d_->doc.frame(), d_->e);
}

Element Element::parentElement() const {
    check();
    return ElementAccess::make(d_->e.parent(), d_->doc);
}

QList<Element> Element::children() const {
    check();
    QList<Element> out;
    // firstChild and nextSibling step over element children only; text between them does not
    // appear.
    for (QWebElement c = d_->e.firstChild(); !c.isNull(); c = c.nextSibling()) out.append(ElementAccess::make(c, d_->doc));
    return out;
}

QList<Element> Element::all() const {
    check();
    // Descendants only: unlike Document::all, the element itself is not in the list.
    return toElements(d_->e.findAll(QStringLiteral("*")), d_->doc);
}

int Element::allCount() const {
    check();
    return d_->e.findAll(QStringLiteral("*")).count();
}

QList<Element> Element::getElementsByTagName(const QString& tag) const {
    check();
    if (tag == QLatin1String("*")) return all();
    if (!validTagName(tag)) return {};
    // Unlike the document's version, the element itself is never included, even when its tag
    // matches.
    return toElements(d_->e.findAll(tag), d_->doc);
}

qint64 Element::fileSize() const {
    check();
    // The size of what src points to: a local file, the decoded payload of a data address, or else
    // the size recorded for the address; -1 when none is known.
    const QString address = resolved(d_->e, QStringLiteral("src"));
    if (address.isEmpty()) return -1;
    const QUrl url(address);
    if (url.isLocalFile()) {
        QFileInfo info(url.toLocalFile());
        return info.exists() ? info.size() : -1;
    }
    if (url.scheme() == QLatin1String("data")) {
        const QString text = url.toString(QUrl::FullyEncoded);
        const int comma = text.indexOf(QLatin1Char(','));
        // A data address without a comma has no payload.
        if (comma < 0) return -1;
        const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1).toLatin1());
        // The header decides the decoding. Four base64 characters without padding give 3 bytes;
        // without ";base64", the percent-decoded payload counts, so "a%20b" is 3 bytes.
        return text.left(comma).endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload).size()
                                                                    : payload.size();
    }
    return recordedSize(address);
}

void Element::click() const {
    check();
    // Calls the element's click() in script, so the page's click handlers run as they would for a
    // script click.
    run(d_->e, QStringLiteral("this.click()"));
}

void Element::focus() const {
    check();
    d_->e.setFocus();
}

void Element::scrollIntoView() const {
    check();
    run(d_->e, QStringLiteral("this.scrollIntoView()"));
}

}  // namespace web
