/*
 * Post-processes pages of the WebBrowser1 array. When a download completes, it rebinds the
 * document connections, strips scripts and replaces the engine's error page. When a document
 * completes, it strips iframes, records the visit, injects the hint bar and labels an untitled
 * page by extension. Each removed element is replaced by a coloured marker, numbered from 1.
 */
#include "page/postprocessing.h"

#include "forms/form1.h"
#include "forms/settings.h"
#include "forms/slots.h"
#include "page/hintbar.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/rt/text.h"
#include "platform/web/document.h"

#include <QList>

using rt::guard;
using rt::step;

// Ten extensions split at '>'; their order decides which one labels an untitled page.
const QStringList PostProcessing::kExtensions =
    QStringLiteral(".txt>.swf>.ico>.jpg>.gif>.bmp>.png>.htm>.asp>.php").split(QLatin1Char('>'));

PostProcessing::PostProcessing(Form1& form, HintBar& hintBar) : f(form), hintBar_(hintBar) {
    f.WebBrowser1.onDownloadComplete = [this](int Index) { WebBrowser1_DownloadComplete(Index); };
    f.WebBrowser1.onDocumentComplete = [this](int Index, const QString& URL) {
        WebBrowser1_DocumentComplete(Index, URL);
    };
}

// scriptMarker(3), for example, writes red text ending in 脚本3>.
QString PostProcessing::scriptMarker(int n) {
    return QStringLiteral("<font color=#FF0000 face=微软雅黑 size=3>脚本") + rt::str(n) + QStringLiteral("></font>");
}

QString PostProcessing::frameMarker(int n) {
    return QStringLiteral("<font color=#FF00FF face=微软雅黑 size=3>框架") + rt::str(n) + QStringLiteral("></font>");
}

// The count comes from the document, not the list; an index past the list raises inside its step
// and only that replacement is skipped.
void PostProcessing::strip(const web::Document& doc, const QString& tag, int count, QString (*marker)(int)) {
    // The list is taken once: each replacement takes an element out of the live document.
    QList<web::Element> elements;
    step([&] { elements = doc.getElementsByTagName(tag); });
    for (int n = 1; n <= count; ++n) {
        step([&] {
            if (n > elements.size()) rt::raise(rt::SubscriptOutOfRange);
            elements[n - 1].setOuterHTML(marker(n));
        });
    }
}

void PostProcessing::WebBrowser1_DownloadComplete(int Index) {
    // 1. The document connections.
    if (Index == 1) {
        // Slot 1 is the home page and gets M_Dom; any other slot rebinds ORIBERISA to the front
        // slot's document, which need not be Index.
        step([&] { f.setM_Dom(f.WebBrowser1(1).document()); });
    } else {
        step([&] {
            const int front = forms::frontSlot(f);
            if (front < 2 || front > 10) return;  // the home page keeps M_Dom alone
            f.setORIBERISA(f.WebBrowser1(front).document());
        });
    }

    web::Document doc;
    step([&] { doc = f.WebBrowser1(Index).document(); });

    // 2. Script stripping.
    if (forms::readNumber(forms::appkey::脚本被删除, 0) == 0) {
        int k = 0;
        step([&] { k = doc.scriptCount(); });
        strip(doc, QStringLiteral("script"), k, scriptMarker);
    }

    // 3. The engine's error page.
    if (guard([&] { return doc.isErrorPage(); })) {
        step([&] { doc.body().setInnerHTML(forms::read(forms::yuyankey::网页挂了)); });
    }
}

void PostProcessing::WebBrowser1_DocumentComplete(int Index, const QString& URL) {
    step([&] { f.WebBrowser1(Index).setSilent(true); });
    // Runs for every completion in slot 1, frames included, before the busy check.
    if (Index == 1) step([&] { f.Command2(20).press(); });

    // A frame of a page still loading; a browser that cannot say counts as idle.
    bool busy = false;
    step([&] { busy = f.WebBrowser1(Index).busy(); });
    if (busy) return;

    web::Document doc;
    step([&] { doc = f.WebBrowser1(Index).document(); });
    step([&] { doc.body().setStyleProperty(QStringLiteral("border"), QStringLiteral("none")); });
    if (guard([&] { return doc.url() == QLatin1String("about:blank"); })) return;

    // Frame stripping.
    if (forms::readNumber(forms::appkey::框架被删除, 0) == 0) {
        int m = 0;
        step([&] { m = doc.frameCount(); });
        strip(doc, QStringLiteral("iframe"), m, frameMarker);
    }

    // The page itself has completed: the visit record, then the link hint bar.
    if (guard([&] { return URL == doc.url(); })) {
        // The slot number reaches Command12 through its tag, so the tag must be set before the
        // press.
        step([&] { f.Command12.setTag(rt::str(Index)); });
        step([&] { f.Command12.press(); });
        if (forms::hintBarOn()) {
            step([&] { hintBar_.injectInto(Index); });
        }
    }

    untitledPage(Index, doc);
}

void PostProcessing::untitledPage(int Index, const web::Document& doc) {
    // Only titles shorter than two characters are labelled.
    if (!guard([&] { return rt::len(doc.title()) < 2; })) return;
    step([&] { f.Command8.setTag(QStringLiteral("0")); });
    QString address;
    step([&] { address = doc.url(); });
    for (const QString& extension : kExtensions) {
        // The first extension in list order that appears anywhere in the address wins:
        // "a.php?x=.jpg" gives .jpg, because .jpg comes before .php.
        if (rt::instr(address, extension, rt::TextCompare) == 0) continue;
        // Tabs show the extension in lv(Index); the home page shows it in Label2(0) after "< ".
        if (Index >= 2) {
            step([&] { f.lv(Index).setCaption(extension); });
        } else {
            step([&] { f.Label2(0).setCaption(QStringLiteral("< ") + extension); });
        }
        return;
    }
}
