/*
 * Gives each test its own copy of the program's data folder and a temporary home, and points the
 * program folder and the HOME and XDG variables at them. TearDown restores those variables. make
 * and start keep one Program at a time in program_. TearDown destroys that Program before checking
 * that no event slot was set twice, and only then clears the launcher and restores the
 * environment. Setting access and waiting are passed on to the stored-settings and waits helpers.
 */
#include "support/program/program_fixture.h"
#include "support/stored_settings.h"

#include "forms/jobs.h"
#include "forms/settings.h"
#include "forms/windowowner.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/handler.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Hidden files are included and relative paths are kept. Copies are made owner-writable so later
// writes are not refused by read-only source permissions. QFile::copy does not overwrite an
// existing target. The html folder is created even when the source lacks one.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    QDir().mkpath(to + "/html");
}

}  // namespace

void ProgramFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(home.isValid());
    copyTree(QStringLiteral(ZV_DATA_DIR), folder.path());
    // The program folder must point at the copy before any program is made; the old variables are
    // saved for TearDown.
    sys::setAppPath(folder.path());
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    oldData_ = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QDir().mkpath(home.path() + "/Desktop");
    sys::setLauncher(&launcher);
    // A fixed current time keeps results independent of when the tests run.
    services.setNow(QDateTime(QDate(2026, 12, 10), QTime(9, 30, 0)));
    // Drops conflicts recorded by earlier tests, so TearDown reports only this test's.
    ui::clearHandlerConflicts();
}

void ProgramFixture::TearDown() {
    // The program goes first, while the test launcher and environment are still in place.
    program_.reset();
    // Every event slot has one owner: no slot was set while it held a handler.
    EXPECT_TRUE(ui::handlerConflicts().isEmpty())
        << "event slots set twice: " << ui::handlerConflicts().join(QStringLiteral(", ")).toStdString();
    ui::clearHandlerConflicts();
    sys::setLauncher(nullptr);
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
}

void ProgramFixture::stop() { program_.reset(); }

Program& ProgramFixture::make(const QString& commandLine) {
    program_.reset();  // one program at a time: the old one is gone before the new one is made
    program_ = std::make_unique<Program>(commandLine);
    return *program_;
}

// Returns the new Program's own start result; show is passed through unchanged.
bool ProgramFixture::start(const QString& commandLine, bool show) {
    make(commandLine);
    return program_->start(show);
}

Form1& ProgramFixture::f1() { return forms::form1(); }
Form4& ProgramFixture::f4() { return forms::form4(); }
ui::Timer& ProgramFixture::timer(forms::Job job) { return forms::jobTimer(f1(), job); }

// tail is appended directly, so it needs its own leading separator.
QString ProgramFixture::path(const QString& tail) const { return sys::nativePath(sys::appPath() + tail); }

QString ProgramFixture::setting(const QString& key) const { return storedSetting(key); }
void ProgramFixture::prepareQuietStart() {
    QDir(folder.path()).mkpath(QStringLiteral("pages"));
    setSetting(QStringLiteral("默认浏览器"), QStringLiteral("0"));
    setSetting(QStringLiteral("快捷方式"), QStringLiteral("无"));
}

void ProgramFixture::setSetting(const QString& key, const QString& value) { storeSetting(key, value); }
QString ProgramFixture::fgSetting(const QString& key) const { return storedFgSetting(key); }
void ProgramFixture::setFgSetting(const QString& key, const QString& value) { storeFgSetting(key, value); }

// Registers name as the XDG default for mimeType under the temporary home. For example,
// ("text/html", "b", "b %u") writes b.desktop and the line "text/html=b.desktop". mimeapps.list is
// rewritten on each call, so only the last default remains.
void ProgramFixture::setDesktopDefault(const QString& mimeType, const QString& name, const QString& exec) {
    const QString apps = home.path() + "/.local/share/applications";
    QDir().mkpath(apps);
    QFile entry(apps + "/" + name + ".desktop");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + mimeType + ";\n").toUtf8());
    entry.close();
    QDir().mkpath(home.path() + "/.config");
    QFile list(home.path() + "/.config/mimeapps.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(("[Default Applications]\n" + mimeType + "=" + name + ".desktop\n").toUtf8());
}

bool ProgramFixture::waitFor(const std::function<bool()>& done, int ms) { return waits::until(done, ms); }
