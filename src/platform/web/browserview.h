#pragma once
// The view that shows a browser's page (web layer internal): the user's input on it reaches the
// program before the engine (userinput.h), F5 reloads unless a document sink cancelled the key, and
// the engine's own menu goes through the popup menu service unless a sink refused it.
#include "platform/web/browserpage.h"
#include "platform/web/userinput.h"

#include <QWebView>

class QContextMenuEvent;
class QKeyEvent;

namespace web {

class BrowserView : public QWebView {
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent) : QWebView(parent), input_(this) {}
    BrowserPage* browserPage() const { return static_cast<BrowserPage*>(page()); }
    // The user's own command changed the page's selection from `before` (UserInput::userSelected).
    void userSelected(const QString& before) { input_.userSelected(before); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The engine's own menu, shown through the popup menu service.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    UserInput input_;
};

}  // namespace web
