// The two commands of the Makefile, as `make -n` shows them (nothing is run): `make run` builds the
// program alone and starts it, `make test` builds everything, the test programs included, and runs
// the tests.
#include "sourcetext.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The commands `make <goal>` would run, for a build folder that does not exist yet.
QStringList dryRun(const QString& goal, const QString& buildFolder) {
    QProcess make;
    make.setWorkingDirectory(kRoot);
    // Not a sub-make of a make that runs the tests (`make test`): its own goal alone, no folder lines.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "MAKEOVERRIDES"}) env.remove(QString::fromLatin1(name));
    make.setProcessEnvironment(env);
    make.start(QStringLiteral("make"), {QStringLiteral("-n"), QStringLiteral("--no-print-directory"), goal,
                                        QStringLiteral("BUILD=") + buildFolder});
    EXPECT_TRUE(make.waitForFinished(60000)) << goal.toStdString();
    EXPECT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    return QString::fromUtf8(make.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList builds(const QStringList& commands) {
    return commands.filter(QRegularExpression(QStringLiteral("^cmake --build ")));
}

TEST(Makefile, RunBuildsTheProgramAloneAndTestBuildsTheTests) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/build");

    const QStringList run = dryRun(QStringLiteral("run"), folder);
    ASSERT_EQ(builds(run).size(), 1) << run.join('\n').toStdString();
    EXPECT_TRUE(builds(run).first().endsWith(QStringLiteral(" --target zelvaro"))) << builds(run).first().toStdString();
    EXPECT_TRUE(run.last().contains(QStringLiteral("./Zelvaro浏览器"))) << run.last().toStdString();

    const QStringList test = dryRun(QStringLiteral("test"), folder);
    ASSERT_EQ(builds(test).size(), 1) << test.join('\n').toStdString();
    EXPECT_FALSE(builds(test).first().contains(QStringLiteral("--target"))) << builds(test).first().toStdString();
    EXPECT_TRUE(test.last().contains(QStringLiteral("ctest"))) << test.last().toStdString();
}

}  // namespace
