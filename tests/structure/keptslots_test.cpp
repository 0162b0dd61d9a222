// The slots kept in controls are read and written through their functions in src/forms/slots.cpp
// only (forms::poppedOutSlot, elementListSlot, backgroundTitleSlot and their setters): no other source
// file above the platform touches the tag of Command7, the tool tip of Command11 or the tag of the
// background-title job's timer. The main window's construction gives Command7 its first "0".
#include "sourcetext.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

TEST(KeptSlots, AreTouchedOnlyThroughTheirFunctions) {
    const QRegularExpression touch(QStringLiteral(
        R"(Command7\s*\.\s*(set)?[tT]ag\s*\(|Command11\s*\.\s*(set)?[tT]oolTipText\s*\(|Job::BackgroundTitle\s*\)\s*\.\s*(set)?[tT]ag\s*\()"));
    QStringList found;
    QDirIterator it(kRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(kRoot.size() + 1);
        if (relative.startsWith(QLatin1String("src/platform/")) || relative == QLatin1String("src/forms/slots.cpp")) continue;
        const QStringList lines = readText(path).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (!touch.match(lines[i]).hasMatch()) continue;
            if (relative == QLatin1String("src/forms/form1.cpp") && lines[i].contains(QLatin1String("Command7.setTag(QStringLiteral(\"0\"))")))
                continue;
            found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines[i].trimmed());
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
