/*
 * Builds the txt folder's file paths and the list of every named key, file by file.
 */
#include "forms/settingkeys.h"

#include "platform/sys/programfolder.h"

namespace forms {

QString txtFolder() { return sys::appPath() + QStringLiteral("\\txt"); }

QString txtFile(const QString& name) { return txtFolder() + QLatin1Char('\\') + name; }

QString txtPath(Txt file) {
    switch (file) {
    case Txt::App: return txtFile(QStringLiteral("应用.txt"));
    case Txt::Fg: return txtFile(QStringLiteral("fg.txt"));
    case Txt::Yuyan: return txtFile(QStringLiteral("语言.txt"));
    case Txt::Youjian: return txtFile(QStringLiteral("右键.txt"));
    case Txt::Sousuo: return txtFile(QStringLiteral("sousuo.txt"));
    }
    // Reached only for a value outside the enum: an empty path.
    return QString();
}

const std::vector<Key>& allKeys() {
#define ZV_APP(k) appkey::k,
#define ZV_FG(k) fgkey::k,
#define ZV_YUYAN(k) yuyankey::k,
    // The three key lists expand in order into appkey, fgkey and yuyankey constants; the static is
    // built once, on the first call.
    static const std::vector<Key> keys = {ZV_APP_KEYS(ZV_APP) ZV_FG_KEYS(ZV_FG) ZV_YUYAN_KEYS(ZV_YUYAN)};
#undef ZV_APP
#undef ZV_FG
#undef ZV_YUYAN
    return keys;
}

}  // namespace forms
