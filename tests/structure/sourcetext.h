#pragma once
// The checkout the structure tests read, and a file of it as UTF-8 text.
#include <QFile>
#include <QString>
#include <QTextStream>

inline const QString kRoot = QStringLiteral(ZV_SOURCE_DIR);

// The file's text; "" when it can not be read.
inline QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    return in.readAll();
}
