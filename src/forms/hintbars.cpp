/*
 * Keeps the hint bars the program put into pages and shows text on them. notice is the entry
 * point: has checks the document and looks for a kept bar, make appends a strip and a label to the
 * body and keeps them when the label is valid, and of returns the kept bar whose label belongs to
 * the document. Every lookup first runs forgetGone, which drops bars whose label or strip has left
 * its document, so a page that replaced its body gets a fresh bar on the next notice.
 */
#include "forms/hintbars.h"

#include "forms/pageelements.h"
#include "platform/rt/error.h"

#include <algorithm>

namespace forms {

const QString HintBars::kLabelId = QStringLiteral("Tavrolinid");
const QString HintBars::kStripId = QStringLiteral("input_x");
const QString HintBars::kFirstText = QStringLiteral("加载完成..");

namespace {

const QString kStripCss = QStringLiteral(
    "z-index:99999;background:#000000;border:0px;filter:alpha(opacity=60);opacity:0.6;width:700px;height:33px;"
    "left:0%;top:96%;position:fixed");

}  // namespace

void HintBars::forgetGone() {
    // A handle would keep the document of a page that is gone alive; a bar the page took out of its
    // document (its body replaced) is gone too.
    bars_.erase(std::remove_if(bars_.begin(), bars_.end(),
                               [](const Bar& b) {
                                   bool there = false;
                                   // A check that fails inside the step leaves there false, so a
                                   // bar whose handles no longer read is dropped as gone.
                                   rt::step([&] { there = b.label.inDocument() && b.strip.inDocument(); });
                                   return !there;
                               }),
                bars_.end());
}

bool HintBars::has(const web::Document& doc) {
    // check raises for a document that is gone before any kept bar is looked at.
    doc.check();
    forgetGone();
    return std::any_of(bars_.begin(), bars_.end(), [&](const Bar& b) { return b.label.document() == doc; });
}

const HintBars::Bar& HintBars::of(const web::Document& doc) {
    forgetGone();
    for (const Bar& bar : bars_) {
        if (bar.label.document() == doc) return bar;
    }
    // Reachable even after notice calls make, since make keeps nothing when the label handle is
    // not valid.
    rt::raise(rt::ObjectRequired, QStringLiteral("hint bar"));
}

void HintBars::make(const web::Document& doc, const QString& font) {
    Bar bar;
    bar.strip = appendToBody(
        doc, QStringLiteral("input"), kStripId,
        {[](web::Element& e) { e.setAttribute(QStringLiteral("type"), QStringLiteral("button")); }}, kStripCss);
    bar.label = appendToBody(doc, QStringLiteral("label"), kLabelId,
                             {[](web::Element& e) { e.setInnerText(kFirstText); }},
                             QStringLiteral("z-index:99999;color:#FFFFFF;font-size:16px;font-family:") + font +
                                 QStringLiteral(";left:3px;top:96%;position:fixed"));
    forgetGone();
    if (!bar.label.isValid()) return;
    // The page's taking either away (its body replaced) is heard, so the bar can come back.
    rt::step([&] { bar.label.watchRemoval(); });
    rt::step([&] { bar.strip.watchRemoval(); });
    bars_.push_back(bar);
}

void HintBars::notice(const web::Document& doc, const QString& text, const QString& font) {
    if (!has(doc)) make(doc, font);
    const Bar& bar = of(doc);
    rt::step([&] { bar.label.setInnerText(text); });
    rt::step([&] { bar.label.setStyleProperty(QStringLiteral("visibility"), QString()); });
    rt::step([&] { bar.strip.setStyleProperty(QStringLiteral("visibility"), QString()); });
}

}  // namespace forms
