#include "platform/sys/shell.h"

#include "platform/sys/xdg.h"

#include <QDir>

namespace sys {

QString Shell::specialFolder(const QString& name) {
    if (name.compare(QLatin1String("Desktop"), Qt::CaseInsensitive) != 0) return QString();
    // A fresh account may lack its desktop folder: it is made here, so a launcher can be written to it.
    const QString desktop = xdg::desktopDir();
    QDir().mkpath(desktop);
    return desktop;
}

Shortcut Shell::createShortcut(const QString& path) { return Shortcut(path); }

}  // namespace sys
