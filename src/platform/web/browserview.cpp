/*
 * Routes input on the browser's view and rebuilds the engine's context menu. Every event first
 * passes through the UserInput member, which decides whether QWebView::event runs. The engine's
 * standard menu is copied into a popup request and shown through the popup menu service. F5
 * reloads after the engine has had the key, unless the page has set f5Cancelled.
 */
#include "platform/web/browserview.h"

#include "platform/ui/services.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QScopedPointer>

namespace web {

bool BrowserView::event(QEvent* event) {
    return input_.event(event, [&] { return QWebView::event(event); });
}

void BrowserView::contextMenuEvent(QContextMenuEvent* event) {
    Q_UNUSED(event);
    // The page's own handlers did not cancel the menu; the program's sinks may have (heard first,
    // userinput.h), whatever the page's script did to its event flow.
    QPointer<BrowserPage> page = browserPage();
    if (!page || page->inputAnswers().refused(QStringLiteral("contextmenu"))) return;
    QScopedPointer<QMenu> menu(page->createStandardContextMenu());
    if (!menu) return;
    ui::PopupRequest request;
    request.name = QStringLiteral("engine");
    QList<QAction*> actions;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        ui::PopupItem item;
        // Ids are positions in `actions`, so a chosen id maps straight back to its QAction; hidden
        // actions take no id.
        item.id = actions.size();
        item.caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        item.enabled = action->isEnabled();
        item.checked = action->isChecked();
        request.items.push_back(item);
        actions.append(action);
    }
    const int chosen = ui::services().popupMenu(request);
    // The QPointer reads null if the page was deleted while the menu was open, so a stale action
    // is never triggered.
    if (page && chosen >= 0 && chosen < actions.size() && !actions[chosen]->isSeparator()) actions[chosen]->trigger();
}

void BrowserView::keyPressEvent(QKeyEvent* event) {
    const bool f5 = event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier;
    QPointer<BrowserPage> page = browserPage();
    // The engine sees the key first, so a document sink can set f5Cancelled before the reload is
    // decided; an F5 with any modifier never takes this path.
    QWebView::keyPressEvent(event);
    if (f5 && page && !page->f5Cancelled) {
        page->triggerAction(QWebPage::Reload);
        event->accept();
    }
}

}  // namespace web
