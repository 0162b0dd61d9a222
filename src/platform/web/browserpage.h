#pragma once
// The engine page behind each WebBrowser (web layer internal): it decides on navigations, carries a
// navigation's own headers to its document request, keeps what the program reads of each frame, and
// raises the browser's events. The browser control makes the page (a subclass of it that knows the
// control); this class sees the control's events only.
#include "platform/web/browserevents.h"
#include "platform/web/callsafely.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace web {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The program's product token in the User-Agent the engine sends when no navigation sets one
// ("Zelvaro/" and the version): ASCII, as every header value must be.
QString productToken();
// The engine's User-Agent `engineAgent` with the application part (the application's name and version,
// which the engine takes from the application object) replaced by `productToken()`, and any character
// outside printable ASCII left out: a header value is never sent with characters it can not carry.
QString asciiUserAgent(const QString& engineAgent);

class BrowserPage : public QWebPage {
    Q_OBJECT
public:
    // `owner` is the browser control (the layer only hands it on), `events` its events and `array`
    // its place in a control array (each event runs the browser's own handler, then the array's);
    // the page's requests go through `network`.
    BrowserPage(WebBrowser* owner, BrowserEvents* events, const ArrayLink* array, QNetworkAccessManager* network,
                QWidget* view);
    ~BrowserPage() override;

    WebBrowser* owner() const { return owner_; }
    // The owner is gone: no event reaches it any more.
    void detachOwner() {
        owner_ = nullptr;
        events_ = nullptr;
        array_ = nullptr;
    }

    struct Navigation {
        QUrl url;
        HeaderList headers;
        QString headersText;
        QByteArray postData;
    };
    // Loads a navigation the program started (its headers go to the main-frame document request).
    void startNavigation(const Navigation& navigation, QWebFrame* frame);

    // The headers of the next top-level navigation the engine starts on its own (a new window's first
    // request); used up by that navigation, dropped by one of the program's.
    void setNewWindowHeaders(const HeaderList& headers, const QString& text);

    // The user pressed a mouse button or a key on the page view (a release, a repeat or input that
    // went to any other window does not count), noted by the view as it arrives.
    void noteUserInput() { userInput_.start(); }
    // The user pressed a button or key on the page within the last kUserGestureMs: a window the page
    // opens now counts as asked for by the user.
    bool userGesture() const { return userInput_.isValid() && userInput_.elapsed() < kUserGestureMs; }
    // As userGesture, and uses the gesture up: the next window needs a press of its own.
    bool takeUserGesture() {
        const bool had = userGesture();
        userInput_.invalidate();
        return had;
    }
    static constexpr qint64 kUserGestureMs = 1000;

    // The program's answers to the user's input that the view is handing to the engine right now, by
    // the type of the document event ("click", "contextmenu", ...): true lets the page's default
    // action go on. The page's listener carries them into the page's own event flow; the page itself
    // keeps them where a page's script might keep the listener from doing so (a refused click
    // follows no link and opens no window, a refused menu is not shown).
    class InputInProgress;
    class InputAnswers {
    public:
        bool active() const { return depth_ > 0; }
        // The answer for `type`, if the program gave one for the input in progress.
        std::optional<bool> answer(const QString& type) const {
            const auto it = answers_.constFind(type);
            if (!active() || it == answers_.constEnd()) return std::nullopt;
            return *it;
        }
        bool refused(const QString& type) const { return answer(type) == std::optional<bool>(false); }

    private:
        friend class InputInProgress;
        int depth_ = 0;
        QHash<QString, bool> answers_;
    };
    // Holds `answers` as the page's answers while it lives (input events may nest: a handler may run a
    // modal loop); the answers before it come back when it goes.
    class InputInProgress {
    public:
        InputInProgress(BrowserPage* page, const QHash<QString, bool>& answers);
        ~InputInProgress();
        InputInProgress(const InputInProgress&) = delete;
        InputInProgress& operator=(const InputInProgress&) = delete;

    private:
        QPointer<BrowserPage> page_;
        QHash<QString, bool> before_;
    };
    const InputAnswers& inputAnswers() const { return inputAnswers_; }

    // The listener of `frame` saw its document arrive (parsed; pictures and frames may still be
    // loading). For the main frame's new document of a load still running, DownloadComplete is
    // raised then (from the event loop, never inside the page's script), and again at the end.
    void documentArrived(QWebFrame* frame);
    // The page's own script replaced what `frame` shows without a load: its document (document.open,
    // a javascript: address) or its body's content. For the main frame ContentReplaced is raised from
    // the event loop, once for the replacements of one turn.
    void contentReplaced(QWebFrame* frame);

    bool busy() const { return busy_; }
    bool hasDocument() const { return hasDocument_; }
    void setBusy(bool busy) { busy_ = busy; }
    bool silent = false;
    bool runsNoScripts = false;  // see WebBrowser::setRunsNoScripts
    bool f5Cancelled = false;
    int callbackDepth = 0;

    // Called by the network layer for every request a frame makes; returns true for the frame's
    // document request (after adding the navigation's headers to it).
    bool prepareRequest(QWebFrame* frame, QNetworkRequest& request);
    void documentRedirected(QWebFrame* frame, const QUrl& target);
    void documentRead(QWebFrame* frame, const QUrl& url, const QByteArray& bytes);

    // The error page mark of the main frame's current document.
    bool isErrorDocument(QWebFrame* frame) const;
    QString errorUrl(QWebFrame* frame) const;
    // The bytes of a frame's document as received (empty when not known).
    QByteArray documentBytes(QWebFrame* frame) const;

    bool extension(Extension extension, const ExtensionOption* option, ExtensionReturn* output) override;
    bool supportsExtension(Extension extension) const override;

protected:
    // A page asked for a new window and no handler cancelled it: the page of `chosen` (the browser the
    // handler named), or of a browser in a window of its own when none was named.
    virtual QWebPage* openWindow(WebBrowser* chosen) = 0;
    // The page's script closes its window and no handler kept it.
    virtual void closeWindow(WebBrowser* browser) = 0;

    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    // The engine's agent with the program's ASCII product token (asciiUserAgent).
    QString userAgentForUrl(const QUrl& url) const override;
    QWebPage* createWindow(WebWindowType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& msg) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& msg) override;
    bool javaScriptPrompt(QWebFrame* frame, const QString& msg, const QString& defaultValue, QString* result) override;
    void javaScriptConsoleMessage(const QString&, int, const QString&) override {}
    QString chooseFile(QWebFrame* frame, const QString& oldFile) override;

private:
    struct FrameState {
        QUrl documentUrl;     // the document request the frame is waiting for
        QUrl redirectTarget;  // the hop the engine will re-check
        QUrl scriptlessAddress;  // the data: document being loaded rewritten, without its scripts
        bool loading = false;
        QByteArray bytes;
        QUrl bytesUrl;
    };
    void hookFrame(QWebFrame* frame);
    // The engine made a new window for `frame`: the listener goes in, and a window made outside any
    // load of the frame means the page's script replaced the document (a javascript: address).
    void windowCleared(QWebFrame* frame);
    bool frameLoading(QWebFrame* frame) const;
    // Makes the frame's window when the engine has not made it yet (pages without scripts), at the
    // moments of a load that need it: no replacement by the page.
    void makeWindow(QWebFrame* frame);
    // A navigation of this type comes from a click the program refused (the input in progress).
    bool refusedClick(NavigationType type) const;
    // While page scripts are off (the switch, or runsNoScripts), a document made from a data: address
    // runs none either. The engine makes such documents without the network layer, so the navigation
    // is refused and the document loaded in its place rewritten (scriptless.h), under the same address;
    // that load goes on as the navigation the handler allowed. Returns whether it did so.
    bool loadWithoutScripts(QWebFrame* frame, const QUrl& url);
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onFrameLoadStarted(QWebFrame* frame);
    void onFrameLoadFinished(QWebFrame* frame, bool ok);
    void onUrlChanged();
    void onUnsupportedContent(QNetworkReply* reply);
    void onWindowCloseRequested();
    void raiseCommandStates(bool always);

    // Whether the owner is there and one of its handlers of the event is set (its own or its array's).
    template <class Event>
    bool hasHandler(const Event& event) const {
        return owner_ && ((events_ && events_->*event.own) || (array_ && array_->events && array_->events->*event.array));
    }
    // Runs the owner's handlers of one event: its own, then its array's with its index first. Each
    // runs as an event of its own; none runs once the owner or the page is gone, also when the first
    // handler made it go.
    template <class Event, class... Args>
    void raise(const Event& event, Args&&... args) {
        QPointer<BrowserPage> self = this;
        if (owner_ && events_ && events_->*event.own) {
            auto handler = events_->*event.own;
            callSafely([&] { handler(args...); });
        }
        if (!self || !owner_ || !array_ || !array_->events || !(array_->events->*event.array)) return;
        auto handler = array_->events->*event.array;
        const int index = array_->index;
        callSafely([&] { handler(index, args...); });
    }

    WebBrowser* owner_;
    BrowserEvents* events_;
    const ArrayLink* array_;
    QHash<QWebFrame*, FrameState> frames_;
    std::optional<Navigation> pending_;
    std::optional<Navigation> newWindow_;  // headers only: the one-shot headers of a new window
    HeaderList activeHeaders_;
    bool busy_ = false;
    bool hasDocument_ = false;
    bool loading_ = false;
    QWebElement startRoot_;    // the main frame's document when the load started
    QWebElement arrivedRoot_;  // the last document whose arrival raised DownloadComplete
    QElapsedTimer userInput_;
    InputAnswers inputAnswers_;
    QUrl pendingErrorUrl_;
    QWebElement errorRoot_;
    QUrl errorUrl_;
    int lastBack_ = -1, lastForward_ = -1;
    bool makingWindow_ = false;      // the page makes a frame's window itself (makeWindow)
    bool replacedPending_ = false;   // ContentReplaced is on its way
};

}  // namespace web
