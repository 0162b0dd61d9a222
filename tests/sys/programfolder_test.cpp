/*
 * Tests for the program-folder helpers: making nested folders, keeping existing ones, refusing to
 * make a folder where a file stands, and telling readable folders from existing ones. The helpers
 * get backslash paths built on sys::appPath(), and the results are checked through the fixture's
 * native() paths.
 */
#include "platform/sys/programfolder.h"
#include "sys_fixtures.h"

namespace {

using MakeFolder = ProgramFolder;

TEST_F(MakeFolder, MakesEveryMissingFolderOfAProgramPath) {
    // The precondition proves that makeFolder created every missing level, not only the last one.
    ASSERT_FALSE(QFileInfo::exists(native("html")));
    EXPECT_TRUE(sys::makeFolder(sys::appPath() + "\\html\\视图\\旧"));
    EXPECT_TRUE(QFileInfo(native("html/视图/旧")).isDir());
    EXPECT_TRUE(sys::folderExists(sys::appPath() + "\\html\\视图"));
}

TEST_F(MakeFolder, AnExistingFolderIsKeptWithWhatItHolds) {
    putBytes(native("txt/网址.html"), "kept");
    EXPECT_TRUE(sys::makeFolder(sys::appPath() + "\\txt"));
    EXPECT_EQ(bytesOf(native("txt/网址.html")), QByteArray("kept"));
}

TEST_F(MakeFolder, FailsWhereAFileStandsInThePathAndLeavesTheFile) {
    putBytes(native("txt/liulan.txt"), "a file");
    EXPECT_FALSE(sys::makeFolder(sys::appPath() + "\\txt\\liulan.txt\\below"));
    // A path naming the file itself fails too, because the target has to be a folder.
    EXPECT_FALSE(sys::makeFolder(sys::appPath() + "\\txt\\liulan.txt"));
    EXPECT_EQ(bytesOf(native("txt/liulan.txt")), QByteArray("a file"));
    EXPECT_FALSE(QFileInfo::exists(native("txt/liulan.txt/below")));
}

using ReadFolder = ProgramFolder;

// A folder reads when it may be listed and entered; without read or search permission it does not,
// also for the administrator; a missing folder or a file does not read either.
TEST_F(ReadFolder, ReadsOnlyWithReadAndSearchPermission) {
    using P = QFileDevice;
    struct Case {
        const char* name;
        QFileDevice::Permissions permissions;
        bool readable;
    };
    const Case cases[] = {
        {"owner read, write and search", P::ReadOwner | P::WriteOwner | P::ExeOwner, true},
        {"read and search for everyone, no write", P::ReadOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther |
                                                        P::ExeOther, true},
        {"no permission at all", {}, false},
        {"read without search", P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther, false},
        {"search without read", P::WriteOwner | P::ExeOwner | P::ExeGroup | P::ExeOther, false},
    };
    // The original permissions are saved so they can be put back before later steps write into
    // txt.
    const QFileDevice::Permissions restore = QFile::permissions(native("txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::setPermissions(native("txt"), c.permissions));
        EXPECT_EQ(sys::folderReadable(sys::appPath() + "\\txt"), c.readable);
        // Existence does not depend on permissions, so this separates folderExists from
        // folderReadable.
        EXPECT_TRUE(sys::folderExists(sys::appPath() + "\\txt")) << "it is there all the same";
    }
    // Restoring comes first because putBytes below needs to write into txt again.
    ASSERT_TRUE(QFile::setPermissions(native("txt"), restore));
    EXPECT_FALSE(sys::folderReadable(sys::appPath() + "\\nofolder"));
    putBytes(native("txt/liulan.txt"), "a file");
    EXPECT_FALSE(sys::folderReadable(sys::appPath() + "\\txt\\liulan.txt"));
}

}  // namespace
