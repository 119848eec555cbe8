/*
 * Runs the update helpers on real files in temporary folders, then compares both the returned
 * result and what is left on disk. Tests of elevated copies and untars create a
 * cRecordingCommandRunner first, which records the commands and can answer chosen ones without
 * running them, so a failure can be placed at one exact step. Archives get their checksum written
 * after their content, since the untar helpers refuse an archive without one. Listing the whole
 * folder afterwards also exposes staging or backup copies left behind.
 */
#include "Updater/Common/UpdateArchiveCheck.h"
#include "Updater/Common/UpdateFileHelpers.h"
#include "Updater/Common/UpdateStates.h"
#include "Updater/Common/UpdaterEndpoint.h"
#include "Support/QtPrinters.h"
#include "Support/RecordingCommandRunner.h"
#include "Support/TestArchives.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace UpdateFileHelpersTest
{
// The "<missing>" text keeps a file that cannot be opened apart from one that is empty, so a
// comparison with expected content fails visibly.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Masking with 07777 drops the file type bits, so a regular file with rw------- gives 0600. A
// failed stat gives -1, which equals no real mode.
int ModeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Every file below `folder`, relative to it.
QStringList Tree(const QString &folder)
{
    // Folders and links are listed too, not just regular files. QDir::System brings in links whose
    // target does not exist; names starting with a dot stay out, because QDir::Hidden is not set.
    QStringList files;
    QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
    {
        files << info.fileName();
        // A link is listed by name but not entered, so one pointing back up the tree cannot cause
        // endless recursion.
        if (info.isDir() && !info.isSymLink())
            for (const QString &inner : Tree(info.filePath()))
                files << info.fileName() + "/" + inner;
    }
    // Directory order is not fixed; sorting lets callers compare with a literal list.
    files.sort();
    return files;
}

TEST(UpdateStates, EveryStateHasItsNameAndAnyOtherValueTheErrorText)
{
    // 0 has a text of its own, "Unknown", which differs from the error text that 25, -1 and 1000
    // receive. 22 and 23 share one text.
    const std::vector<std::pair<int, QString>> cases = {{0, "Unknown"},
                                                        {2, "Failed"},
                                                        {10, "Needs Reboot"},
                                                        {15, "Updated DSP"},
                                                        {18, "Waiting For FW version"},
                                                        {21, "JTN Update Failed"},
                                                        {22, "JTN Extracted"},
                                                        {23, "JTN Extracted"},
                                                        {24, "JTN Updating DSP"},
                                                        {25, "Error: Unexpected / Unknown State"},
                                                        {-1, "Error: Unexpected / Unknown State"},
                                                        {1000, "Error: Unexpected / Unknown State"}};
    for (const auto &[value, name] : cases)
        EXPECT_EQ(GetStateAsString(eUpdateStates(value)), name) << value;
}

TEST(UpdateFileHelpers, ChecksumPassesOnlyTheLowerCaseHashAsTheLineStarts)
{
    QTemporaryDir dir;
    const QString archive = WriteFileIn(dir, "Firmware.tar.xz", "firmware bytes");
    const QByteArray md5 = Md5Of(archive);
    struct sCase
    {
        const char *mName;
        QByteArray mFile; // null: no ".md5" file at all
        bool mPasses;
    };
    // QByteArray("") is empty but not null, so that case writes a file of zero length, while
    // QByteArray() writes none. The NUL case passes the length 8 explicitly, one NUL plus seven
    // letters, because the constructor would otherwise stop at the NUL.
    const std::vector<sCase> cases = {
        {"checksum, blanks and file name", md5 + "  Firmware.tar.xz\n", true},
        {"checksum alone", md5, true},
        {"upper-case hex", md5.toUpper() + "  Firmware.tar.xz\n", false},
        {"leading blank", " " + md5 + "  Firmware.tar.xz\n", false},
        {"empty file", QByteArray(""), false},
        {"missing file", QByteArray(), false},
        {"another archive's checksum", QByteArray(32, 'a') + "  Firmware.tar.xz\n", false},
        {"NUL ends the line", md5 + QByteArray("\0ignored", 8), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Removes the previous case's file; otherwise the "missing file" case would still find the
        // one written before it.
        QFile::remove(archive + ".md5");
        if (!c.mFile.isNull())
            WriteFileIn(dir, "Firmware.tar.xz.md5", c.mFile);
        EXPECT_EQ(CheckChecksum(archive), c.mPasses);
    }
}

TEST(UpdateFileHelpers, AnArchiveThatCannotBeReadFailsEvenAgainstTheHashOfNothing)
{
    QTemporaryDir dir;
    // Only a path so far: the archive is not created until after the first check.
    const QString archive = dir.filePath("Firmware.tar.xz");
    // The MD5 of no bytes at all.
    WriteFileIn(dir, "Firmware.tar.xz.md5", "d41d8cd98f00b204e9800998ecf8427e  Firmware.tar.xz\n");
    // Hashing an unopened file as zero bytes would match this checksum, so the failure has to come
    // from the archive being unreadable.
    EXPECT_FALSE(CheckChecksum(archive));
    WriteFileIn(dir, "Firmware.tar.xz", "");
    EXPECT_TRUE(CheckChecksum(archive)); // an empty file that exists is hashed as it is
}

TEST(UpdateFileHelpers, TheStateGoesIntoTheHomeProgressFileWithoutALineEnd)
{
    QTemporaryDir home;
    cUpdaterEndpoint::SetHomeFolder(home.path());
    WriteUpdateState(7);
    EXPECT_EQ(ReadAll(home.filePath(".update_progress")), QByteArray("7"));
    // The second write must replace the first; appending would leave "712".
    WriteUpdateState(12);
    EXPECT_EQ(ReadAll(home.filePath(".update_progress")), QByteArray("12"));
    // The home folder is set through a static call and would outlast this test, pointing at a
    // deleted folder.
    cUpdaterEndpoint::RestoreDefaults();
}

TEST(UpdateFileHelpers, WithoutARunnerNoCommandRunsAndEachIsRefused)
{
    QTemporaryDir dir;
    // touch would create this file, so its absence proves that neither call ran its command.
    const QString marker = dir.filePath("made");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PerformCommand({"touch", marker}, true));
    EXPECT_FALSE(PerformSudoCommand({"touch", marker}, true));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_NE(output.find("not wired: update command runner"), std::string::npos) << output;
}

TEST(UpdateFileHelpers, ACopyThatFailsAtTheLastMoveLeavesTheOldContentAndMode)
{
    QTemporaryDir dir;
    cRecordingCommandRunner runner;
    const QString source = WriteFileIn(dir, "new", "new content");
    const QString destination = WriteFileIn(dir, "current", "old content");
    QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Picks out the mv that names current_new. That command is answered instead of run, while the
    // others still act on the disk.
    runner.mAnswerWithoutRunning = [&](const sUpdateCommand &command) {
        return command.mProgram == "mv" && command.mArguments.contains(destination + "_new");
    };
    // The mode asked for, 755, differs from the 0600 set above, so a new file slipping into place
    // would show in the mode as well as in the content.
    EXPECT_FALSE(ParanoidSudoCopy(source, destination, "755"));
    EXPECT_EQ(ReadAll(destination), QByteArray("old content"));
    EXPECT_EQ(ModeOf(destination), 0600);
    EXPECT_FALSE(QFile::exists(destination + "_old"));
    for (const cRecordingCommandRunner::sRun &run : runner.Runs())
        EXPECT_TRUE(run.mElevated) << qPrintable(run.mCommand.ToText());

    // The staging copy that run left behind does not block the next one.
    ASSERT_TRUE(QFile::exists(destination + "_new"));
    // With no function set, the mv really runs this time.
    runner.mAnswerWithoutRunning = nullptr;
    // 751 matches neither the old 0600 nor the earlier 755, so the final mode can only come from
    // this call.
    EXPECT_TRUE(ParanoidSudoCopy(source, destination, "751"));
    EXPECT_EQ(ReadAll(destination), QByteArray("new content"));
    EXPECT_EQ(ModeOf(destination), 0751);
    EXPECT_EQ(Tree(dir.path()), QStringList({"current", "new"}));
}

TEST(UpdateFileHelpers, APlainCopyRecoversWhatAnInterruptedRunLeft)
{
    QTemporaryDir dir;
    const QString source = WriteFileIn(dir, "new", "new content");
    const QString destination = dir.filePath("current");
    // A run stopped between its two moves: D gone, D_old holds the old
    // content, D_new a stale copy.
    WriteFileIn(dir, "current_old", "old content");
    // This text differs from both the old and the new content, so moving the leftover into place
    // unrefreshed would be noticed.
    WriteFileIn(dir, "current_new", "stale");
    EXPECT_TRUE(ParanoidCopy(source, destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadAll(destination), QByteArray("new content"));
    EXPECT_EQ(ModeOf(destination), 0600);
    // Both leftovers must be gone once the copy has succeeded, and the source must still be there.
    EXPECT_EQ(Tree(dir.path()), QStringList({"current", "new"}));
}

TEST(UpdateFileHelpers, UntarReplacesTheFolderWithTheArchivesOwn)
{
    QTemporaryDir dir;
    cRecordingCommandRunner runner;
    QDir(dir.path()).mkpath("install/app");
    WriteFileIn(dir, "install/app/old.bin", "old");
    // The entries are a folder, a file and a link, in that order; the link target "new.bin" is
    // relative to app, so it stays inside the folder.
    const QString archive =
        WriteArchive(dir.filePath("Firmware.tar.xz"),
                     {{"app", {}, nullptr, true}, {"app/new.bin", "new"}, {"app/lib", {}, "new.bin"}});
    WriteChecksum(archive);
    EXPECT_TRUE(ParanoidSudoUntar(archive, dir.filePath("install/app"), "755"));
    // old.bin is absent because the folder is replaced, not merged, and no backup remains beside
    // it.
    EXPECT_EQ(Tree(dir.filePath("install")), QStringList({"app", "app/lib", "app/new.bin"}));
    EXPECT_EQ(ModeOf(dir.filePath("install/app")), 0755);
    EXPECT_TRUE(runner.Programs().contains("tar"));
}

TEST(UpdateFileHelpers, UntarRefusesAHostileOrUncheckedArchiveAndTouchesNothing)
{
    struct sCase
    {
        const char *mName;
        std::vector<sArchiveEntry> mEntries;
        bool mChecksum;
    };
    // The first five archives carry a matching checksum, so their entries must be the reason for
    // refusal. The last has a harmless entry and fails for want of a checksum. In
    // "app/../../escaped" the first ".." cancels app and the second leaves the target folder; the
    // link in app climbs out the same way.
    const std::vector<sCase> cases = {
        {"climbs out with ..", {{"app/../../escaped", "x"}}, true},
        {"absolute path", {{"/tmp/kv-escaped-absolute", "x"}}, true},
        {"link out of the tree", {{"app", {}, nullptr, true}, {"app/out", {}, "../../outside"}}, true},
        {"absolute link", {{"app/out", {}, "/etc"}}, true},
        {"another folder", {{"other/file", "x"}}, true},
        {"no checksum", {{"app/file", "x"}}, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QTemporaryDir dir;
        cRecordingCommandRunner runner;
        QDir(dir.path()).mkpath("install/app");
        WriteFileIn(dir, "install/app/old.bin", "old");
        const QString archive = WriteArchive(dir.filePath("Firmware.tar.xz"), c.mEntries);
        if (c.mChecksum)
            WriteChecksum(archive);
        // Taken after the archive and its checksum are written, so both appear in the two
        // listings.
        const QStringList before = Tree(dir.path());
        EXPECT_FALSE(ParanoidSudoUntar(archive, dir.filePath("install/app"), "755"));
        EXPECT_EQ(Tree(dir.path()), before);
        // Refusal has to come before any unpacking or moving, not through a later undo.
        EXPECT_FALSE(runner.Programs().contains("tar"));
        EXPECT_FALSE(runner.Programs().contains("mv"));
    }
    // This path lies outside the temporary folder, where the Tree comparison cannot see it.
    EXPECT_FALSE(QFile::exists("/tmp/kv-escaped-absolute"));
}

TEST(UpdateFileHelpers, AnUntarThatDoesNotMakeTheFolderPutsTheOldOneBack)
{
    QTemporaryDir dir;
    cRecordingCommandRunner runner;
    QDir(dir.path()).mkpath("install/app");
    WriteFileIn(dir, "install/app/old.bin", "old");
    const QString archive = WriteArchive(dir.filePath("Firmware.tar.xz"), {{"app/new.bin", "new"}});
    WriteChecksum(archive);
    // tar reports success but unpacks nothing.
    runner.mAnswerWithoutRunning = [](const sUpdateCommand &command) { return command.mProgram == "tar"; };
    runner.mAnswerExitCode = 0;
    // An exit code of 0 is not enough: the helper must also notice that app was not made.
    EXPECT_FALSE(PerformParanoidSudoUntar(archive, dir.filePath("install/app")));
    EXPECT_EQ(Tree(dir.filePath("install")), QStringList({"app", "app/old.bin"}));
}

TEST(UpdateArchiveCheck, OnlyAnXzTarOfRelativeEntriesPasses)
{
    QTemporaryDir dir;
    EXPECT_TRUE(
        CheckFirmwareArchive(WriteArchive(dir.filePath("good.tar.xz"), {{"a/b", "x"}, {"a/c", {}, "b"}, {"./d", "y"}}))
            .mPassed);
    EXPECT_FALSE(CheckFirmwareArchive(WriteArchive(dir.filePath("plain.tar"), {{"a", "x"}}, false)).mPassed);
    EXPECT_FALSE(CheckFirmwareArchive(WriteFileIn(dir, "junk.tar.xz", "not an archive")).mPassed);
    EXPECT_FALSE(CheckFirmwareArchive(dir.filePath("missing.tar.xz")).mPassed);
    // "a/../b" would resolve to b, still inside the tree, yet the ".." alone gets it refused.
    EXPECT_FALSE(CheckFirmwareArchive(WriteArchive(dir.filePath("up.tar.xz"), {{"a/../b", "x"}})).mPassed);
}
} // namespace UpdateFileHelpersTest
