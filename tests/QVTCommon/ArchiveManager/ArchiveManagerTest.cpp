// Packing and unpacking with real files in a temporary folder, including
// archives built by hand to attack the extraction.
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/ArchiveManager/ArchiveProgressListener.h"
#include "QVTCommon/ArchiveManager/DiskUtilities.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Keeps the progress reports in the order they arrive and counts the calls of Finished, so a case
// can check the first and last report, the step between two reports, and that the end is announced
// exactly once.
class cRecordingListener : public cArchiveProgressListener
{
public:
    void ProgressUpdate(qint64 written, qint64 total) override { mUpdates.push_back({written, total}); }
    void Finished() override { ++mFinished; }
    // Pairs of bytes written so far and the announced total.
    std::vector<std::pair<qint64, qint64>> mUpdates;
    int mFinished = 0;
};

// Creates the parent folders first, since opening a file for writing does not create them. The
// result is true only if the whole content was accepted; the file is closed when the local object
// goes out of scope, so the caller can read it straight away.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Answers with a marker text when the file cannot be opened, so that an absent file does not
// compare equal to an empty one.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the same bytes for the same size on each call, so a case can compare extracted data
// without keeping the original. The i / 251 term shifts the sequence so that neighbouring blocks
// of 256 differ: byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which masks to 1. A block that is
// repeated or dropped therefore shows up.
QByteArray Pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// One entry of an archive written directly with libarchive, as another
// (possibly hostile) unit could send it.
struct sRawEntry
{
    // The defaults allow short entries such as {"name", AE_IFREG, "x"}: no link target and mode
    // 0644. A hard link is described by a regular file type with a non-empty hardlink and no
    // content.
    sRawEntry(std::string path, mode_t type, std::string content, std::string symlink = {},
              std::string hardlink = {}, int perm = 0644)
        : mPath(std::move(path)), mType(type), mContent(std::move(content)), mSymlink(std::move(symlink)),
          mHardlink(std::move(hardlink)), mPerm(perm)
    {
    }
    std::string mPath;
    mode_t mType;
    std::string mContent;
    std::string mSymlink;
    // Path of another entry as the archive names it, not relative to the folder of this entry.
    std::string mHardlink;
    int mPerm;
};

// Stores each path, type, mode and link target exactly as given. This goes around cArchiveManager
// on purpose, because the cases need entries such as "../outside/evil" to reach the extraction
// unchanged.
bool WriteRawArchive(const QString &path, const std::vector<sRawEntry> &entries)
{
    archive *writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    if (archive_write_open_filename(writer, QFile::encodeName(path).constData()) != ARCHIVE_OK)
    {
        // The writer is owned here, so it has to be freed on this early way out as well.
        archive_write_free(writer);
        return false;
    }
    for (const sRawEntry &raw : entries)
    {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.mPath.c_str());
        archive_entry_set_filetype(entry, raw.mType);
        archive_entry_set_perm(entry, raw.mPerm);
        // Link targets are set only when one is given, so that a plain entry carries no link field
        // at all.
        if (!raw.mSymlink.empty())
            archive_entry_set_symlink(entry, raw.mSymlink.c_str());
        if (!raw.mHardlink.empty())
            archive_entry_set_hardlink(entry, raw.mHardlink.c_str());
        // The tar header holds the size and comes before the data, so the size must be known
        // before archive_write_header is called.
        archive_entry_set_size(entry, la_int64_t(raw.mContent.size()));
        archive_write_header(writer, entry);
        if (!raw.mContent.empty())
            archive_write_data(writer, raw.mContent.data(), raw.mContent.size());
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive and flushes the gzip stream, so an error can first
    // show here. The result is kept before the writer is freed.
    const bool closed = archive_write_close(writer) == ARCHIVE_OK;
    archive_write_free(writer);
    return closed;
}

// Takes the list by value and sorts the copy. The order of entries in an archive follows the
// folder listing, so cases sort before they compare.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Every path below `folder`, hidden ones and links included.
QStringList TreeOf(const QString &folder)
{
    QStringList result;
    qint64 unused = 0;
    // Paths are made relative to the folder, so a case can compare the result with a short list
    // such as {"target"}.
    for (const QString &path : cArchiveManager::GetRecursiveFilePathList(folder, unused))
        result.append(QDir(folder).relativeFilePath(path));
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (info.isHidden())
            result.append(info.fileName());
    return Sorted(result);
}

// Gives each case its own temporary folder, which is deleted with its content when the fixture
// goes. Cases can therefore reuse names such as "out" without seeing each other's files.
class cArchiveManagerTest : public testing::Test
{
protected:
    // Only joins the names. Nothing is created, so a case can also use it for paths that must not
    // exist.
    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }

    // A show folder as the show file manager writes it, with one hidden file.
    QString MakeShow()
    {
        // The visible files hold 3 + 20000 = 20003 bytes, the total the round trip expects in its
        // progress reports. The hidden file is counted neither there nor in the archive. EXPECT is
        // used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(WriteFile(Path("src/Show/Version.dat"), "12\n"));
        EXPECT_TRUE(WriteFile(Path("src/Show/Scenes/Scene1.tar.gz"), Pattern(20000)));
        EXPECT_TRUE(WriteFile(Path("src/Show/.DS_Store"), "hidden"));
        return Path("src/Show");
    }

    QTemporaryDir mTemp;
};
} // namespace

// Shows what counts as the suffix. In "/d/Gig 12.5" the ".5" is taken for one and dropped, giving
// "/d/Gig 12.tar.gz". A double suffix is replaced as a whole, so "Gig.tar.gz" becomes
// "Gig.tar.bz2" and not "Gig.tar.tar.bz2". A dot in a folder name, as in "Shows.old", is left
// alone, and backslashes come back as slashes.
TEST(ArchiveNames, SuffixIsReplacedByTheTypesCompleteSuffix)
{
    struct sCase
    {
        const char *mName;
        const char *mPath;
        cArchiveManager::eCompressionType mType;
        const char *mExpected;
    };
    const sCase cases[] = {
        {"plain file", "/d/Scene3.dat", cArchiveManager::COMPRESSION_GZIP, "/d/Scene3.tar.gz"},
        {"no suffix", "/d/My Show", cArchiveManager::COMPRESSION_GZIP, "/d/My Show.tar.gz"},
        {"number after dot", "/d/Gig 12.5", cArchiveManager::COMPRESSION_GZIP, "/d/Gig 12.tar.gz"},
        {"already right", "/d/Gig.tar.gz", cArchiveManager::COMPRESSION_GZIP, "/d/Gig.tar.gz"},
        {"other compression", "/d/Gig.tar.gz", cArchiveManager::COMPRESSION_BZIP2, "/d/Gig.tar.bz2"},
        {"plain tar", "/d/Logs.dat", cArchiveManager::COMPRESSION_NONE, "/d/Logs.tar"},
        {"backslashes", "C:\\Shows.old\\Gig", cArchiveManager::COMPRESSION_GZIP, "C:/Shows.old/Gig.tar.gz"},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cArchiveManager::ArchivePathFor(QString::fromUtf8(c.mPath), c.mType), QString::fromUtf8(c.mExpected))
            << c.mName;
}

TEST(ArchiveNames, CompleteSuffixOfEachType)
{
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_NONE), "tar");
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_BZIP2), "tar.bz2");
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP), "tar.gz");
    // A value outside the enumeration gives an empty suffix instead of falling back to one of the
    // types.
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::eCompressionType(3)), "");
}

// Packs the same show with each compression, then checks the file list, the progress reports and
// the extracted bytes. Scene1.tar.gz is an ordinary file inside the show and must come back as it
// was, not unpacked.
TEST_F(cArchiveManagerTest, FolderRoundTripsInEveryCompression)
{
    const QString show = MakeShow();
    const cArchiveManager::eCompressionType types[] = {cArchiveManager::COMPRESSION_NONE,
                                                       cArchiveManager::COMPRESSION_BZIP2,
                                                       cArchiveManager::COMPRESSION_GZIP};
    for (cArchiveManager::eCompressionType type : types)
    {
        SCOPED_TRACE(int(type));
        cRecordingListener listener;
        // Neither "out/new" nor a suffix exists at this point: the call has to create the folders
        // and add the suffix of the type.
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(show, Path("out/new/MyShow"), type, &listener));
        const QString archive = Path("out/new/MyShow.") + cArchiveManager::GetCompleteSuffix(type);
        ASSERT_TRUE(QFileInfo::exists(archive));

        // Folders are listed with a trailing slash, the top folder "Show/" has no entry of its
        // own, and the hidden file is absent.
        EXPECT_EQ(Sorted(cArchiveManager::GetFileList(archive)),
                  QStringList({"Show/Scenes/", "Show/Scenes/Scene1.tar.gz", "Show/Version.dat"}));
        ASSERT_FALSE(listener.mUpdates.empty());
        // The first report comes before any data is written and already carries the full total;
        // the last one must reach that total exactly.
        EXPECT_EQ(listener.mUpdates.front(), std::make_pair(qint64(0), qint64(20003)));
        EXPECT_EQ(listener.mUpdates.back(), std::make_pair(qint64(20003), qint64(20003)));
        // No step may exceed 8192 bytes, so the 20003 bytes need at least three steps after the
        // first report. A single jump to the end would fail here.
        for (size_t i = 1; i < listener.mUpdates.size(); ++i)
            EXPECT_LE(listener.mUpdates[i].first - listener.mUpdates[i - 1].first, 8192);
        EXPECT_EQ(listener.mFinished, 1);

        // A separate folder for each type, so files left by an earlier round cannot satisfy the
        // checks.
        const QString out = Path(QString("extract%1").arg(int(type)));
        ASSERT_TRUE(cArchiveManager::Extract(archive, out));
        EXPECT_EQ(ReadFile(out + "/Show/Version.dat"), QByteArray("12\n"));
        EXPECT_EQ(ReadFile(out + "/Show/Scenes/Scene1.tar.gz"), Pattern(20000));
        EXPECT_FALSE(QFileInfo::exists(out + "/Show/.DS_Store"));
    }
}

// An empty folder is a success, not an error: the archive is written, lists nothing and can be
// extracted.
TEST_F(cArchiveManagerTest, EmptyFolderGivesAValidEmptyArchive)
{
    ASSERT_TRUE(QDir().mkpath(Path("Empty")));
    cRecordingListener listener;
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("Empty"), Path("Empty.tar.gz"),
                                                  cArchiveManager::COMPRESSION_GZIP, &listener));
    // With a total of 0 the first and the last report are the same, so it is sent only once.
    ASSERT_EQ(listener.mUpdates.size(), 1u);
    EXPECT_EQ(listener.mUpdates[0], std::make_pair(qint64(0), qint64(0)));
    EXPECT_EQ(listener.mFinished, 1);
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("Empty.tar.gz")).isEmpty());
    EXPECT_TRUE(cArchiveManager::Extract(Path("Empty.tar.gz"), Path("x")));
}

// A missing source must be noticed before the target appears, otherwise an empty archive would
// look like a valid one.
TEST_F(cArchiveManagerTest, MissingSourceFolderFails)
{
    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("nothing"), Path("n.tar.gz"),
                                                   cArchiveManager::COMPRESSION_GZIP, nullptr));
    EXPECT_FALSE(QFileInfo::exists(Path("n.tar.gz")));
}

// The archive takes the place of the suffix, Scene7.dat to Scene7.tar.gz, in the same folder. The
// entry holds only the file name, so extracting puts Scene7.dat directly into the chosen folder
// without "Scenes".
TEST_F(cArchiveManagerTest, SingleFileIsPackedBesideItselfUnderItsName)
{
    ASSERT_TRUE(WriteFile(Path("Scenes/Scene7.dat"), Pattern(9000)));
    ASSERT_TRUE(cArchiveManager::ArchiveFile(Path("Scenes/Scene7.dat"), cArchiveManager::COMPRESSION_GZIP));
    EXPECT_EQ(cArchiveManager::GetFileList(Path("Scenes/Scene7.tar.gz")), QStringList({"Scene7.dat"}));
    ASSERT_TRUE(cArchiveManager::Extract(Path("Scenes/Scene7.tar.gz"), Path("back")));
    EXPECT_EQ(ReadFile(Path("back/Scene7.dat")), Pattern(9000));
}

// Scene8.dat is never created. With its only file unreadable, the call must leave no archive
// behind.
TEST_F(cArchiveManagerTest, UnreadableSingleFileGivesNoArchive)
{
    EXPECT_FALSE(cArchiveManager::ArchiveFile(Path("Scene8.dat"), cArchiveManager::COMPRESSION_GZIP));
    EXPECT_FALSE(QFileInfo::exists(Path("Scene8.tar.gz")));
}

// One path against two entry names cannot be paired. The call is refused before the archive is
// created, which is why no file may exist afterwards.
TEST_F(cArchiveManagerTest, ListsOfDifferentLengthWriteNothing)
{
    ASSERT_TRUE(WriteFile(Path("a"), "a"));
    cRecordingListener listener;
    EXPECT_FALSE(cArchiveManager::Archive({Path("a")}, 1, {"a", "b"}, Path("ab.tar"),
                                          cArchiveManager::COMPRESSION_NONE, &listener));
    EXPECT_FALSE(QFileInfo::exists(Path("ab.tar")));
}

// The result is false as soon as one file is missing, yet the archive keeps the others. Only
// "first" and "third", 10 of the announced 12 bytes, can be written, and Finished must still come
// once. A caller of Archive must therefore not take an existing file as proof of success.
TEST_F(cArchiveManagerTest, VanishedFileFailsButTheOthersAreWritten)
{
    ASSERT_TRUE(WriteFile(Path("a"), "first"));
    ASSERT_TRUE(WriteFile(Path("c"), "third"));
    cRecordingListener listener;
    EXPECT_FALSE(cArchiveManager::Archive({Path("a"), Path("b"), Path("c")}, 12, {"a", "b", "c"}, Path("abc.tar"),
                                          cArchiveManager::COMPRESSION_NONE, &listener));
    EXPECT_EQ(cArchiveManager::GetFileList(Path("abc.tar")), QStringList({"a", "c"}));
    EXPECT_EQ(listener.mFinished, 1);
    ASSERT_TRUE(cArchiveManager::Extract(Path("abc.tar"), Path("abc")));
    EXPECT_EQ(ReadFile(Path("abc/c")), QByteArray("third"));
}

TEST_F(cArchiveManagerTest, ArchiveThatCannotBeCreatedIsAFailure)
{
    ASSERT_TRUE(WriteFile(Path("a"), "a"));
    // A regular file in the place of a folder makes both opening a file below it and creating a
    // folder below it fail, whatever rights the process has.
    ASSERT_TRUE(WriteFile(Path("blocker"), "a file where a folder should be"));
    cRecordingListener listener;
    EXPECT_FALSE(cArchiveManager::Archive({Path("a")}, 1, {"a"}, Path("blocker/x.tar"),
                                          cArchiveManager::COMPRESSION_NONE, &listener));
    // Finished is also sent when the archive could not be opened, so a listener waiting for the
    // end is released.
    EXPECT_EQ(listener.mFinished, 1);
    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(MakeShow(), Path("blocker/sub/x"),
                                                   cArchiveManager::COMPRESSION_GZIP, nullptr));
}

TEST_F(cArchiveManagerTest, OverlongPathsFailWithoutBeingCut)
{
    ASSERT_TRUE(WriteFile(Path("a"), "a"));
    const QString longEntry(1024, QLatin1Char('e'));
    EXPECT_FALSE(cArchiveManager::Archive({Path("a")}, 1, {longEntry}, Path("long.tar"),
                                          cArchiveManager::COMPRESSION_NONE, nullptr));
    // The list is searched for a whole entry equal to the first 100 characters, that is, for a
    // name that was shortened and stored anyway.
    EXPECT_FALSE(cArchiveManager::GetFileList(Path("long.tar")).contains(longEntry.left(100)));

    const QString longArchive = Path(QString(1030, QLatin1Char('x')));
    EXPECT_FALSE(cArchiveManager::Archive({Path("a")}, 1, {"a"}, longArchive, cArchiveManager::COMPRESSION_NONE,
                                          nullptr));
    // Reading refuses the same overlong path as writing does: the extraction fails and the listing
    // is empty.
    EXPECT_FALSE(cArchiveManager::Extract(longArchive, Path("o")));
    EXPECT_TRUE(cArchiveManager::GetFileList(longArchive).isEmpty());
}

// Each archive tries to write, link or create a device in a place it must not reach. One refused
// entry makes the whole extraction report failure, and the folder next to the output must stay as
// it was.
TEST_F(cArchiveManagerTest, HostileEntriesNeverLeaveTheOutputFolder)
{
    const std::string outside = QFile::encodeName(Path("outside")).toStdString();
    struct sCase
    {
        const char *mName;
        std::vector<sRawEntry> mEntries;
    };
    // The paths aim at "outside", which lies beside "out". In "a/../../outside/evil" the first
    // ".." cancels "a" and the second leaves the output folder. The link cases with two entries
    // need their order: the link is made first, then the next entry goes through it.
    // "d/../outside/evil" looks harmless as text, since "d/.." cancels out, but with "d" linked to
    // "." the ".." on disk climbs out of "out".
    const std::vector<sCase> cases = {
        {"absolute path", {{outside + "/evil", AE_IFREG, "x", "", "", 0644}}},
        {"dot-dot", {{"../outside/evil", AE_IFREG, "x", "", "", 0644}}},
        {"dot-dot inside", {{"a/../../outside/evil", AE_IFREG, "x", "", "", 0644}}},
        {"link to absolute then write through",
         {{"l", AE_IFLNK, "", outside, "", 0777}, {"l/evil", AE_IFREG, "x", "", "", 0644}}},
        {"link climbing up", {{"up", AE_IFLNK, "", "../outside", "", 0777}}},
        {"link to dot then climb", {{"d", AE_IFLNK, "", ".", "", 0777}, {"d/../outside/evil", AE_IFREG, "x"}}},
        {"hard link out", {{"h", AE_IFREG, "", "", "../outside/target", 0644}}},
        {"hard link absolute", {{"h", AE_IFREG, "", "", outside + "/target", 0644}}},
        {"device", {{"dev", AE_IFCHR, "", "", "", 0644}}},
        {"fifo", {{"fifo", AE_IFIFO, "", "", "", 0644}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Both folders are rebuilt for each row, so a file that slipped out in one row cannot hide
        // or cause a failure in the next.
        QDir(Path("outside")).removeRecursively();
        QDir(Path("out")).removeRecursively();
        ASSERT_TRUE(WriteFile(Path("outside/target"), "precious"));
        ASSERT_TRUE(WriteRawArchive(Path("hostile.tar.gz"), c.mEntries));

        // The current folder belongs to the whole process, so an extraction must not leave it
        // changed, even when it fails.
        const QString before = QDir::currentPath();
        EXPECT_FALSE(cArchiveManager::Extract(Path("hostile.tar.gz"), Path("out")));
        EXPECT_EQ(QDir::currentPath(), before);
        // The listing catches new files in "outside"; the content check after it catches a target
        // overwritten in place through a link.
        EXPECT_EQ(TreeOf(Path("outside")), QStringList({"target"}));
        EXPECT_EQ(ReadFile(Path("outside/target")), QByteArray("precious"));
        EXPECT_FALSE(QFileInfo::exists(Path("evil")));
    }
}

// Here the links are already on disk before the extraction starts, one to a file and one to a
// folder, so checking only the entries of the archive would not be enough.
TEST_F(cArchiveManagerTest, ExistingLinkInTheOutputFolderIsNotWrittenThrough)
{
    ASSERT_TRUE(WriteFile(Path("outside/target"), "precious"));
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    ASSERT_TRUE(QFile::link(Path("outside/target"), Path("out/name")));
    ASSERT_TRUE(QFile::link(Path("outside"), Path("out/folder")));
    // The link is either replaced or the entry refused; it is never followed.
    ASSERT_TRUE(WriteRawArchive(Path("a.tar.gz"), {{"name", AE_IFREG, "evil"}}));
    // The result is not checked, because both replacing the link and refusing the entry are
    // allowed.
    cArchiveManager::Extract(Path("a.tar.gz"), Path("out"));
    ASSERT_TRUE(WriteRawArchive(Path("b.tar.gz"), {{"folder/new", AE_IFREG, "evil"}}));
    cArchiveManager::Extract(Path("b.tar.gz"), Path("out"));
    EXPECT_EQ(TreeOf(Path("outside")), QStringList({"target"}));
    EXPECT_EQ(ReadFile(Path("outside/target")), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo::exists(Path("outside/new")));
}

// Links that stay inside the output folder must keep working. The symbolic link target "tool" is
// relative to its own folder "dir", whereas the hard link target "dir/tool" is relative to the top
// of the archive. The tool comes before the hard link, because a hard link needs an existing file.
TEST_F(cArchiveManagerTest, SafeLinksAndModesAreExtractedWithoutSpecialBits)
{
    ASSERT_TRUE(WriteRawArchive(Path("ok.tar.gz"), {{"dir", AE_IFDIR, "", "", "", 0755},
                                                    {"dir/tool", AE_IFREG, "run", "", "", 04755},
                                                    {"dir/alias", AE_IFLNK, "", "tool", "", 0777},
                                                    {"./same", AE_IFREG, "", "", "dir/tool", 0644}}));
    // None of the three folder levels exists yet, so the extraction has to create them.
    ASSERT_TRUE(cArchiveManager::Extract(Path("ok.tar.gz"), Path("deep/new/out")));
    EXPECT_EQ(ReadFile(Path("deep/new/out/dir/alias")), QByteArray("run"));
    EXPECT_EQ(ReadFile(Path("deep/new/out/same")), QByteArray("run"));
    struct stat status = {};
    ASSERT_EQ(stat(QFile::encodeName(Path("deep/new/out/dir/tool")).constData(), &status), 0);
    // The mask covers the set-user, set-group and sticky bits. The entry was stored with 04755, so
    // 04000 would remain here if the mode were applied unchanged.
    EXPECT_EQ(status.st_mode & 07000, 0u);
}

// Runs four extractions at once. The content i * 1000 + n is different for each file, for example
// 2007 for file 7 of archive 2, so a file that lands in another thread's folder or gets its data
// is noticed.
TEST_F(cArchiveManagerTest, ExtractionsOnSeveralThreadsLandInTheirOwnFolders)
{
    constexpr int THREADS = 4;
    for (int i = 0; i < THREADS; ++i)
    {
        std::vector<sRawEntry> entries;
        for (int n = 0; n < 40; ++n)
            entries.push_back({QString("f%1/n%2").arg(i).arg(n).toStdString(), AE_IFREG, std::to_string(i * 1000 + n)});
        ASSERT_TRUE(WriteRawArchive(Path(QString("t%1.tar.gz").arg(i)), entries));
    }
    std::vector<std::thread> threads;
    // Each thread writes only its own element, and the array is read after all joins, so no lock
    // is needed.
    bool results[THREADS] = {};
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&, i] {
            results[i] = cArchiveManager::Extract(Path(QString("t%1.tar.gz").arg(i)), Path(QString("o%1").arg(i)));
        });
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i)
    {
        EXPECT_TRUE(results[i]);
        // The first arg call fills both places marked %1 and the second fills %2, giving for
        // example "o2/f2/n7".
        for (int n = 0; n < 40; ++n)
            EXPECT_EQ(ReadFile(Path(QString("o%1/f%1/n%2").arg(i).arg(n))), QByteArray::number(i * 1000 + n));
    }
}

// An unreadable or absent file lists as empty, just as a valid empty archive does. Only the result
// of Extract tells these apart.
TEST_F(cArchiveManagerTest, ListingAndExtractingSomethingThatIsNoArchive)
{
    ASSERT_TRUE(WriteFile(Path("junk.tar.gz"), Pattern(3000)));
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("junk.tar.gz")).isEmpty());
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("absent.tar")).isEmpty());
    EXPECT_FALSE(cArchiveManager::Extract(Path("junk.tar.gz"), Path("o")));
    EXPECT_FALSE(cArchiveManager::Extract(Path("absent.tar"), Path("o")));
}

TEST_F(cArchiveManagerTest, FileTypesAndPermissions)
{
    ASSERT_TRUE(WriteFile(Path("file"), "x"));
    // Sets the mode outright, so the 0644 expected below does not depend on the umask of the
    // process.
    ASSERT_TRUE(QFile::setPermissions(Path("file"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                        QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QDir().mkpath(Path("dir")));
    ASSERT_TRUE(QFile::link(Path("file"), Path("linkToFile")));
    ASSERT_TRUE(QFile::link(Path("dir"), Path("linkToDir")));
    ASSERT_TRUE(QFile::link(Path("none"), Path("dangling")));
    // A link to a file answers with the type of that file. A link to a folder and a link to
    // nothing both answer with the link type, so a linked folder is never reported as a folder.
    EXPECT_EQ(cArchiveManager::GetFileType(Path("file")), 0x8000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("linkToFile")), 0x8000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("dangling")), 0xA000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("linkToDir")), 0xA000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("dir")), 0x4000);
    EXPECT_EQ(cArchiveManager::GetFilePermissions(Path("file")), 0644);
}

// An unknown volume gives -1, which a caller can tell from 0, a full disk.
TEST_F(cArchiveManagerTest, FreeSpace)
{
    EXPECT_GT(DetermineFreeDiskSpace(mTemp.path()), 0);
    EXPECT_EQ(DetermineFreeDiskSpace("/no/such/volume/anywhere"), -1);
}

// The links point at "keep", which lies outside the tree being removed. The first call meets such
// a link deep inside the tree; the second is given the link itself as the folder to remove.
TEST_F(cArchiveManagerTest, RemovingATreeDeletesLinksButNotWhatTheyPointAt)
{
    ASSERT_TRUE(WriteFile(Path("keep/inner/precious"), "p"));
    ASSERT_TRUE(WriteFile(Path("parent/tree/sub/.hidden"), "h"));
    ASSERT_TRUE(WriteFile(Path("parent/tree/file"), "f"));
    ASSERT_TRUE(QFile::link(Path("keep"), Path("parent/tree/sub/linkToKeep")));
    ASSERT_TRUE(QFile::link(Path("keep"), Path("linkedTree")));

    // "tree" is the only content of "parent", so "parent" is empty afterwards and is removed as
    // well. Callers that still need the parent folder have to create it again.
    RecursivelyRemoveDirectory(Path("parent/tree"));
    EXPECT_FALSE(QFileInfo::exists(Path("parent/tree")));
    EXPECT_FALSE(QFileInfo::exists(Path("parent"))) << "a parent left empty goes too";
    EXPECT_EQ(ReadFile(Path("keep/inner/precious")), QByteArray("p"));

    RecursivelyRemoveDirectory(Path("linkedTree"));
    // Asks about the link itself; exists() would follow it and answer for "keep".
    EXPECT_FALSE(QFileInfo(Path("linkedTree")).isSymLink());
    EXPECT_EQ(ReadFile(Path("keep/inner/precious")), QByteArray("p"));
}

// A folder write that fails part-way (an unreadable file) must leave the
// previous archive of that name byte for byte and no temporary behind.
TEST_F(cArchiveManagerTest, FailedFolderWriteKeepsThePreviousArchiveWhole)
{
    ASSERT_TRUE(WriteFile(Path("src/Show/Version.dat"), "12\n"));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Show"), Path("out/Gig"), cArchiveManager::COMPRESSION_GZIP,
                                                  nullptr));
    // Remembers the good archive byte for byte before the second write to the same name is made to
    // fail.
    const QByteArray previous = ReadFile(Path("out/Gig.tar.gz"));
    ASSERT_TRUE(WriteFile(Path("src/Show/Locked.dat"), "secret"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("src/Show/Locked.dat")).constData(), 0), 0);
    // Some users, such as root, can open a file of mode 0. The write would then succeed and the
    // case would prove nothing, so it is skipped.
    if (QFile(Path("src/Show/Locked.dat")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";

    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("src/Show"), Path("out/Gig"),
                                                   cArchiveManager::COMPRESSION_GZIP, nullptr));
    EXPECT_EQ(ReadFile(Path("out/Gig.tar.gz")), previous);
    // Hidden files are included because the names of the temporaries start with a dot.
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), QStringList({"Gig.tar.gz"}));
}

// A temporary is named with a dot, the archive name, a lower-case hexadecimal number and ".part".
// The first three files show the range: one digit, four digits and eight digits, with each of the
// three suffixes. The finished archive beside them must stay.
TEST_F(cArchiveManagerTest, OnlyTheProgramsOwnStaleTemporariesAreRemoved)
{
    ASSERT_TRUE(WriteFile(Path("out/.Gig.tar.gz.1a2b.part"), "half"));
    ASSERT_TRUE(WriteFile(Path("out/.Gig.2.tar.bz2.ffffffff.part"), "half"));
    ASSERT_TRUE(WriteFile(Path("out/.Gig.tar.0.part"), "half"));
    ASSERT_TRUE(WriteFile(Path("out/Gig.tar.gz"), "whole"));
    // Hidden ".part" files of other programs: no archive name, no number,
    // a number that is not hexadecimal or longer than the program writes.
    const QStringList foreign = {".x.part",         ".Gig.tar.gz.part",        ".Gig.txt.1a2b.part",
                                 ".Gig.tar.gz.1A.part", ".Gig.tar.gz.123456789.part", ".tar.gz.1a.part",
                                 ".Gig.tar.gz.1a2b.partial"};
    for (const QString &name : foreign)
        ASSERT_TRUE(WriteFile(Path("out/") + name, "theirs"));
    cArchiveManager::RemoveStaleTemporaries(Path("out"));
    // What must remain is the list of foreign files plus the finished archive; each foreign name
    // breaks just one part of the pattern.
    QStringList expected = foreign;
    expected << "Gig.tar.gz";
    expected.sort();
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// Progress counts how much of the archive file has been read, not how much was unpacked. The last
// report must therefore equal the size of Gig.tar.gz, and not the 300000 bytes of Big.dat.
TEST_F(cArchiveManagerTest, ExtractionReportsCompressedBytesAgainstTheFileSize)
{
    ASSERT_TRUE(WriteFile(Path("src/Show/Big.dat"), Pattern(300000)));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Show"), Path("Gig"), cArchiveManager::COMPRESSION_GZIP,
                                                  nullptr));
    cRecordingListener listener;
    ASSERT_TRUE(cArchiveManager::Extract(Path("Gig.tar.gz"), Path("x"), &listener));
    const qint64 size = QFileInfo(Path("Gig.tar.gz")).size();
    ASSERT_FALSE(listener.mUpdates.empty());
    EXPECT_EQ(listener.mUpdates.front(), std::make_pair(qint64(0), size));
    EXPECT_EQ(listener.mUpdates.back(), std::make_pair(size, size));
    EXPECT_EQ(listener.mFinished, 1);
    EXPECT_EQ(ReadFile(Path("x/Show/Big.dat")), Pattern(300000));
}
