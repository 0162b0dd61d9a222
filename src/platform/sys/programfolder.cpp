/*
 * Keeps an optional program-folder override in a function-local static and answers appPath from
 * it, or else from the executable's folder, with trailing separators trimmed either way. Every
 * file function runs its path through nativePath first, so callers may pass tails written with
 * backslashes.
 */
#include "platform/sys/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sys {
namespace {

// Empty means no override; setAppPath("") leaves it empty, because "" stays "" through nativePath
// and the trimming.
QString& customFolder() {
    static QString folder;
    return folder;
}

QString withoutTrailingSeparators(QString folder) {
    // The size above 1 keeps a lone root: "/" stays "/", while "/tmp//" becomes "/tmp".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

}  // namespace

QString appPath() {
    if (!customFolder().isEmpty()) return customFolder();
    return withoutTrailingSeparators(QCoreApplication::applicationDirPath());
}

void setAppPath(const QString& folder) { customFolder() = withoutTrailingSeparators(nativePath(folder)); }

QString nativePath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool fileExists(const QString& path) {
    const QFileInfo info(nativePath(path));
    return info.exists() && !info.isDir();
}

bool folderExists(const QString& path) { return QFileInfo(nativePath(path)).isDir(); }

bool folderReadable(const QString& path) {
    const QFileInfo info(nativePath(path));
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const QFileDevice::Permissions granted = info.permissions();
    const QFileDevice::Permissions anyRead = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions anySearch = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return (granted & anyRead) && (granted & anySearch);
}

bool makeFolder(const QString& path) {
    if (folderExists(path)) return true;
    // The result of mkpath is not used; success is judged by whether the folder is there
    // afterwards.
    QDir().mkpath(nativePath(path));
    return folderExists(path);
}

QString nativeProgramPath(const QString& path) {
    const QString p = nativePath(path);
    // Example: "C:\\x\\run.exe" becomes "C:/x/run.exe"; if that is absent and "C:/x/run" exists,
    // the four characters of ".exe" are cut off and the bare path is returned.
    if (p.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && !QFileInfo::exists(p)) {
        const QString bare = p.left(p.size() - 4);
        if (QFileInfo::exists(bare)) return bare;
    }
    return p;
}

}  // namespace sys
