/*
 * Carries out three tab-menu items for the slot recorded in BQYJ100(1)'s tag: refresh, a short
 * address and opening the page in another browser. The short address is asynchronous. shortUrl
 * sends the request through Form14's browser, stores it in shortUrlRequest_ and starts the
 * ShortUrlAnswer job. That job's body, shortUrlAnswer, checks the reply once, offers the short
 * address in an input box and copies what the user keeps.
 */
#include "tabs/tabpageitems.h"

#include "forms/form1.h"
#include "forms/form14.h"
#include "forms/form4.h"
#include "forms/jobs.h"
#include "forms/programstarts.h"
#include "forms/settings.h"
#include "forms/windowowner.h"
#include "forms/slots.h"
#include "platform/rt/convert.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"
#include "platform/ui/services.h"
#include "platform/web/document.h"
#include "platform/web/webbrowser.h"

using rt::guard;
using rt::step;

const QString TabPageItems::kShortUrlTitle = QStringLiteral("短网址");
const QString TabPageItems::kShortUrlNoReply = QStringLiteral("短网址服务还没有回复，请稍后再试");

TabPageItems::TabPageItems(Form1& form, Form4& menus) : f(form), f4(menus) {
    forms::jobBody(f, forms::Job::ShortUrlAnswer) = [this] { shortUrlAnswer(); };
}

// --- 刷新 ----------------------------------------------------------------------------------------

void TabPageItems::refresh() {
    bool poppedOut = false;
    // A tab whose Flash player is popped out is not refreshed; FlashMsg is shown instead.
    step([&] { poppedOut = forms::poppedOutSlot(f) == rt::toInt32(f4.BQYJ100(1).tag()); });
    if (poppedOut) {
        step([&] { f.FlashMsg(); });
        return;
    }
    if (forms::hintBarOn())
        step([&] { forms::start(f, forms::Job::HintRearm); });
    step([&] { f.WebBrowser1(rt::toInt32(f4.BQYJ100(1).tag())).ExecWB(web::kExecRefresh, 0); });
}

// --- 短网址 --------------------------------------------------------------------------------------

void TabPageItems::shortUrl() {
    int t = 0;
    QString address;
    // When the slot or its address can not be read, no request is stored, so the job started below
    // finds nothing and stops.
    const bool haveAddress = step([&] {
        t = rt::toInt32(f4.BQYJ100(1).tag());
        address = f.WebBrowser1(t).document().url();
    });
    if (haveAddress) {
        // The service is copied once, so the request and the stored prefix come from the same
        // service.
        const tabs::ShortUrlService service = shortUrlService;
        const QString request = tabs::shortUrlRequest(service, address);
        step([&] { forms::form14().WebBrowser1.Navigate(request); });
        step([&] { setShortUrlRequest({t, address, request, service.linkPrefix}); });
    }
    step([&] { forms::start(f, forms::Job::ShortUrlAnswer); });
}

void TabPageItems::setShortUrlRequest(const ShortUrlRequest& request) {
    shortUrlRequest_ = request;
    haveShortUrlRequest_ = true;
}

void TabPageItems::shortUrlAnswer() {
    if (!haveShortUrlRequest_) {
        // Nothing was asked for: there is nothing to answer.
        step([&] { forms::stop(f, forms::Job::ShortUrlAnswer); });
        return;
    }
    const ShortUrlRequest request = shortUrlRequest_;
    // A request is answered only once. The flag is cleared before the reply is read, so a missing
    // reply is reported and not retried on later ticks.
    haveShortUrlRequest_ = false;

    // The reply counts only when the fetch browser holds the document of this very request.
    QString reply;
    const bool replied = step([&] {
        const web::Document doc = forms::form14().WebBrowser1.document();
        // The page's address is compared with the request as the engine writes addresses. Any
        // other document raises, which counts as no reply.
        if (doc.url() != web::addressText(web::addressFromText(request.requestUrl))) rt::raise(rt::ObjectVariableNotSet);
        // As received: the engine gives no markup for the root of an XML reply.
        reply = doc.receivedText();
    });
    if (!replied) {
        step([&] { ui::services().msgBox(kShortUrlNoReply, ui::vbExclamation, kShortUrlTitle); });
        step([&] { forms::stop(f, forms::Job::ShortUrlAnswer); });
        return;
    }

    QString answer;
    step([&] {
        // The prefix is found regardless of case, and the short address runs from it up to the
        // next "<" within 66 characters. For reply "aP12<b" and prefix "P": p=2, s="P12<b", lt=4,
        // giving "P12". An empty or missing prefix, or no "<" in the 66 characters, raises and
        // shows nothing.
        const int p = rt::instr(reply, request.prefix, rt::TextCompare);
        if (request.prefix.isEmpty() || p == 0) rt::raise(rt::InvalidProcedureCall);
        const QString s = rt::mid(reply, p, 66);
        const int lt = rt::instr(s, QStringLiteral("<"));
        if (lt == 0) rt::raise(rt::InvalidProcedureCall);
        const QString shortAddress = rt::left(s, lt - 1);
        answer = ui::askInInputBox(request.address, kShortUrlTitle, shortAddress);
    });
    // An empty answer copies nothing.
    if (!answer.isEmpty()) step([&] { ui::services().setClipboardText(answer); });
    step([&] { forms::stop(f, forms::Job::ShortUrlAnswer); });
}

// --- ie打开 --------------------------------------------------------------------------------------

void TabPageItems::openElsewhere() {
    QString address;
    // Nothing is launched when the tab's address can not be read.
    if (!step([&] { address = f.WebBrowser1(rt::toInt32(f4.BQYJ100(1).tag())).document().url(); })) return;
    step([&] { forms::started(sys::launcher().openInOtherBrowser(address)); });
}
