/*
 * Runs the scene store against real files in a temporary folder and checks both the bytes on disk
 * and what comes back from them. A small scene with fixed filter bytes stands in for a full one,
 * so a whole file can be written out by hand and damaged at known offsets. Scene numbers count
 * from zero while file names count from one, which the tests rely on when they place a file
 * themselves. Failed saves must leave the stored file alone, and failed or partial loads must not
 * leave old contents in the caller's scene. Trace messages are collected to tell one cause of
 * failure from another.
 */
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"
#include "QVTCommon/SceneManager/Scene.h"
#include "Support/QtPrinters.h"
#include "Support/TestFiles.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <sys/stat.h>

namespace
{
// A scene whose recall filters are a fixed byte string.
class cFilteredScene : public cScene
{
public:
    // A short write counts as a failure, which the store has to treat as a failed save.
    bool StoreRecallFilters(QIODevice &device) override { return device.write(mFilters) == mFilters.size(); }
    bool RestoreRecallFilters(QIODevice &device) override
    {
        // The file holds no length for the filters, so the reader has to know it. On a truncated
        // file read() returns fewer bytes and the size check turns that into a failure.
        mFilters = device.read(mFilterLength);
        return mFilters.size() == mFilterLength;
    }
    QByteArray mFilters = QByteArray("\xAA\xBB\xCC", 3);
    int mFilterLength = 3;
};

// A file that cannot be opened gives the same empty array as an empty file, so a test that depends
// on the file being there must check for that separately.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary directory, which is deleted with the fixture. The folder inside
// it does not exist at first, so the store has to create it. The trailing slash matters because
// file names are simply appended.
class SceneFiles : public testing::Test
{
protected:
    QString Folder() const { return mDir.path() + QStringLiteral("/Scenes/RirizOdu/"); }
    QTemporaryDir mDir;
};

// Gives the scene one data entry with three status bytes, so that its data part is not empty and a
// lost or cut data part can be noticed.
void FillScene(cFilteredScene &scene)
{
    scene.mHeader.mName = "Intro";
    scene.mHeader.mCrossFadeTime = 256;
    scene.mHeader.mLocked = true;
    scene.mHeader.mHasData = true;
    const UBYTE status[3] = {7, 8, 9};
    scene.mData.AppendEntry("Input Mixer", 11, status, 3);
}
} // namespace

// The expected size adds up as 2 leading bytes, 20 for the name, 300 for the description and 7
// more to end the header at 329, then 3 filter bytes and 6 for an empty data part: 338.
TEST_F(SceneFiles, FileHasTheDocumentedLayout)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    scene.mHeader.mName = "Intro";
    // 256 is 0x0100, so its two bytes differ and the file shows their order: 01 00, high byte
    // first.
    scene.mHeader.mCrossFadeTime = 256;
    scene.mHeader.mLocked = true;
    scene.mHeader.mHasData = true;
    storage.SaveScene(0, scene);

    const QByteArray bytes = FileBytes(Folder() + QStringLiteral("Scene 1.dat"));
    // The explicit lengths are needed because several of these pieces contain zero bytes, at which
    // a plain C string would end.
    QByteArray expected("\x01\x01", 2);
    expected += QByteArray("Intro") + QByteArray(15, '\0') + QByteArray(300, '\0');
    expected += QByteArray("\x01\x00\x01\x01\x00\x00\x3B", 7);
    expected += QByteArray("\xAA\xBB\xCC", 3);
    // An empty data part is still written in full: a leading 1, four bytes of length, all zero,
    // and the closing sentinel 0x49.
    expected += QByteArray("\x01\x00\x00\x00\x00\x49", 6);
    EXPECT_EQ(bytes.size(), 335 + 3);
    EXPECT_EQ(bytes, expected);
}

// The file number is the scene number plus one, also at the top of the range: 0xFFFC is 65532 and
// becomes "Scene 65533.dat". 500 and 65530 lie next to accepted numbers but are refused.
TEST_F(SceneFiles, SceneNumbersNameTheirFilesAndOthersWriteNothing)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    FillScene(scene);
    cTraceCollector traces;
    storage.SaveScene(0xFFFC, scene);
    storage.SaveScene(501, scene);
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("Scene 65533.dat")));
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("Scene 502.dat")));

    storage.SaveScene(500, scene);
    EXPECT_EQ(traces.Count(QStringLiteral("SaveScene called with unhandled scene number: 500")), 1);
    storage.SaveScene(65530, scene);
    EXPECT_EQ(traces.Count(QStringLiteral("SaveScene called with unhandled scene number")), 1);
    // Only the two accepted scenes may have left a file, so a refused number must not create an
    // empty one either.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 2);
}

TEST_F(SceneFiles, SaveAndLoadGiveTheSameSceneAndDeleteRemovesIt)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    FillScene(scene);
    ASSERT_TRUE(storage.SaveScene(41, scene));

    cFilteredScene loaded;
    ASSERT_TRUE(storage.LoadScene(41, loaded));
    EXPECT_EQ(loaded.mHeader, scene.mHeader);
    EXPECT_EQ(loaded.mFilters, scene.mFilters);
    // This has to be an ASSERT: the memcmp below reads as many bytes as the saved scene used,
    // which is only valid once both lengths are known to match.
    ASSERT_EQ(loaded.mData.mUsedLength, scene.mData.mUsedLength);
    EXPECT_EQ(memcmp(loaded.mData.mBuffer.get(), scene.mData.mBuffer.get(), scene.mData.mUsedLength), 0);

    cSceneHeader header;
    EXPECT_TRUE(storage.LoadSceneHeader(41, header));
    EXPECT_EQ(header, scene.mHeader);

    storage.DeleteScene(41);
    // The same object still holds the scene loaded above, so the following checks show that a
    // failed load empties the header and the data instead of leaving the earlier scene in place.
    EXPECT_FALSE(storage.LoadScene(41, loaded));
    EXPECT_EQ(loaded.mHeader, cSceneHeader());
    EXPECT_EQ(loaded.mData.mUsedLength, 0u);
    EXPECT_FALSE(storage.LoadSceneHeader(41, header));
    storage.DeleteScene(41); // a missing file is no error
}

TEST_F(SceneFiles, FailedSaveKeepsTheStoredScene)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    FillScene(scene);
    ASSERT_TRUE(storage.SaveScene(3, scene));
    const QByteArray before = FileBytes(storage.SceneFilePath(3));

    // Filters that cannot be written abort the save before the rename.
    class cBrokenScene : public cFilteredScene
    {
    public:
        bool StoreRecallFilters(QIODevice &) override { return false; }
    } broken;
    broken.mHeader.mName = "Other";
    cTraceCollector traces;
    EXPECT_FALSE(storage.SaveScene(3, broken));
    EXPECT_EQ(FileBytes(storage.SceneFilePath(3)), before);
    EXPECT_EQ(traces.Count(QStringLiteral("Could not write file")), 1);
    // Hidden files are counted as well, so a temporary file left behind by the aborted save would
    // show up as a second entry.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The file's identity on the medium: a replacement is a new file.
ino_t StoredSceneFileIdentity(const QString &path)
{
    // Returns the inode number, or 0 if the file cannot be queried, which is why the caller first
    // asserts that it is not 0. The word struct is required here because a function named stat
    // exists too.
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SceneFiles, SavingIfChangedLeavesAFileThatHoldsTheSceneAndAnyChangeReplacesIt)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    FillScene(scene);
    ASSERT_TRUE(storage.SaveSceneIfChanged(7, scene));
    const QString path = storage.SceneFilePath(7);
    const QByteArray first = FileBytes(path);
    ASSERT_FALSE(first.isEmpty());
    const ino_t identity = StoredSceneFileIdentity(path);
    ASSERT_NE(identity, ino_t(0));

    // Equal bytes alone would not prove that nothing was written, since a rewrite gives the same
    // bytes. The unchanged inode shows that the file was not replaced.
    EXPECT_TRUE(storage.SaveSceneIfChanged(7, scene));
    EXPECT_EQ(StoredSceneFileIdentity(path), identity);
    EXPECT_EQ(FileBytes(path), first);

    // A plain save writes the file again all the same.
    EXPECT_TRUE(storage.SaveScene(7, scene));
    EXPECT_NE(StoredSceneFileIdentity(path), identity);
    EXPECT_EQ(FileBytes(path), first);

    // A change that keeps the length is still a change.
    scene.mHeader.mName = "Outro";
    EXPECT_TRUE(storage.SaveSceneIfChanged(7, scene));
    const QByteArray second = FileBytes(path);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_NE(second, first);
    cFilteredScene loaded;
    ASSERT_TRUE(storage.LoadScene(7, loaded));
    EXPECT_EQ(loaded.mHeader.mName, "Outro");

    // So is a file changed behind the store's back: the save puts the
    // scene back.
    {
        // The scope closes the file, so the changed byte has reached it before it is read again.
        // The byte hit is the last one, the data sentinel.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(file.size() - 1));
        ASSERT_EQ(file.write("\x7F", 1), 1);
    }
    // Makes sure the damage took effect; otherwise the next save would pass on an untouched file.
    // The repair that follows requires the store to compare with the file's real contents and not
    // with a remembered copy of its last save.
    ASSERT_NE(FileBytes(path), second);
    EXPECT_TRUE(storage.SaveSceneIfChanged(7, scene));
    EXPECT_EQ(FileBytes(path), second);

    // A scene that cannot be written leaves the file as it is.
    class cBrokenScene : public cFilteredScene
    {
    public:
        bool StoreRecallFilters(QIODevice &) override { return false; }
    } broken;
    cTraceCollector traces;
    EXPECT_FALSE(storage.SaveSceneIfChanged(7, broken));
    EXPECT_EQ(FileBytes(path), second);
    EXPECT_EQ(traces.Count(QStringLiteral("Could not write file")), 1);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// LoadScene returns true in all these cases. Its result tells that the file was there, as opposed
// to the missing file in the delete test, and the traces and emptied parts tell what was wrong
// with it. A bad header sentinel is only traced, while a fault in the data part keeps the header
// and drops the data.
TEST_F(SceneFiles, DamagedFilesLoadSafely)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene good;
    FillScene(good);
    ASSERT_TRUE(storage.SaveScene(7, good));
    const QByteArray bytes = FileBytes(storage.SceneFilePath(7));
    // The header takes 329 bytes and the filters 3, so the data part starts at 332. Its length
    // follows one byte later, and the header sentinel is byte 328.
    const int dataStart = 329 + 3;

    struct sCase
    {
        const char *mName;
        QByteArray mFile;
        const char *mTrace;
        bool mKeepsHeader;
        bool mKeepsData;
    };
    QByteArray badHeaderSentinel = bytes;
    // 0x3C is 60, the number the trace must show; the correct value is 0x3B. Likewise 0x48 in the
    // data sentinel is traced as 72.
    badHeaderSentinel[328] = 0x3C;
    QByteArray badDataSentinel = bytes;
    badDataSentinel[bytes.size() - 1] = 0x48;
    QByteArray hugeLength = bytes;
    // Raises the highest byte of the length, making it more than two thousand million, far past
    // the scene buffer.
    hugeLength[dataStart + 1] = char(0x7F);
    QByteArray wrongVersion = bytes;
    wrongVersion[0] = 2;
    const sCase cases[] = {
        {"header sentinel wrong", badHeaderSentinel, "Unexpected SceneHeader Data sentinel: 60", true, true},
        {"data sentinel wrong", badDataSentinel, "Invalid Scene SentinelData: 72", true, false},
        {"ends inside the data", bytes.left(bytes.size() - 5), "Truncated Scene Required", true, false},
        {"length past the buffer", hugeLength, "exceeds the scene buffer", true, false},
        {"ends inside the header", bytes.left(200), "Truncated Scene Header", false, false},
        {"wrong scene version", wrongVersion, "Invalid Scene Version: 2", false, false},
        {"empty file", QByteArray(), "Invalid Scene Version: 0", false, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // "Scene 9.dat" is the file of scene number 8, which is what the load below asks for.
        WriteFileIn(mDir, QStringLiteral("Scenes/RirizOdu/Scene 9.dat"), c.mFile);
        cFilteredScene loaded;
        FillScene(loaded);
        // The target starts out filled and named "Previous", so a load that merely leaves it alone
        // fails the checks.
        loaded.mHeader.mName = "Previous";
        cTraceCollector traces;
        EXPECT_TRUE(storage.LoadScene(8, loaded));
        EXPECT_GE(traces.Count(QString::fromLatin1(c.mTrace)), 1);
        EXPECT_EQ(loaded.mHeader.mName, c.mKeepsHeader ? "Intro" : "");
        EXPECT_EQ(loaded.mData.mUsedLength, c.mKeepsData ? good.mData.mUsedLength : 0u);
    }
}

TEST_F(SceneFiles, HeaderLoadOfAnotherVersionGivesAnEmptyHeader)
{
    cQVTSceneStorageManager storage(Folder());
    // 402 bytes are more than the 329 of a header, so the file cannot be refused for being short
    // and only the version is left as the reason.
    WriteFileIn(mDir, QStringLiteral("Scenes/RirizOdu/Scene 5.dat"), QByteArray("\x02\x01", 2) + QByteArray(400, 'x'));
    cSceneHeader header;
    header.mName = "Stale";
    cTraceCollector traces;
    EXPECT_TRUE(storage.LoadSceneHeader(4, header));
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Scene Version: 2, Num: 4")), 1);
    EXPECT_EQ(header, cSceneHeader());
}

// Name and description have fixed widths of 20 and 300 bytes, and a longer text would push
// everything behind it out of place. The 25 and 310 characters are cut to exactly those widths,
// with one trace each. A text that fills its field comes back whole, so no byte is kept for a
// terminator.
TEST_F(SceneFiles, OverlongHeaderTextsAreCutSoTheFileStaysReadable)
{
    cQVTSceneStorageManager storage(Folder());
    cFilteredScene scene;
    scene.mHeader.mName = std::string(25, 'n');
    scene.mHeader.mDescription = std::string(310, 'd');
    cTraceCollector traces;
    ASSERT_TRUE(storage.SaveScene(2, scene));
    EXPECT_EQ(traces.Count(QStringLiteral("cut to")), 2);
    cFilteredScene loaded;
    storage.LoadScene(2, loaded);
    EXPECT_EQ(loaded.mHeader.mName, std::string(20, 'n'));
    EXPECT_EQ(loaded.mHeader.mDescription, std::string(300, 'd'));
}

TEST_F(SceneFiles, EachLocationUsesItsInstalledFolderAndCreatesIt)
{
    // The service paths are shared by the whole process, so they are saved here and put back
    // before the first check.
    const sServicePaths saved = GetServicePaths();
    sServicePaths paths = saved;
    paths.mSurfaceScenesDirectory = mDir.path() + QStringLiteral("/S/Scenes/Surface/");
    paths.mStageBoxScenesDirectory = mDir.path() + QStringLiteral("/S/Scenes/RirizOdu/");
    paths.mSceneImportScenesDirectory = mDir.path() + QStringLiteral("/I/Show/Scenes/");
    SetServicePaths(paths);
    const cQVTSceneStorageManager surface(cQVTSceneStorageManager::STORAGE_LOCATION_SURFACE);
    const cQVTSceneStorageManager rack(cQVTSceneStorageManager::STORAGE_LOCATION_STAGEBOX);
    const cQVTSceneStorageManager imported(cQVTSceneStorageManager::STORAGE_LOCATION_SCENE_IMPORT);
    cTraceCollector traces;
    // The cast produces a location other than the three used above; the store must trace it and
    // keep an empty folder name.
    const cQVTSceneStorageManager unknown(static_cast<cQVTSceneStorageManager::eStorageLocation>(7));
    SetServicePaths(saved);

    // The paths have already been restored by now, so these checks also show that a store fixes
    // its folder when constructed and does not look it up again later.
    EXPECT_EQ(surface.GetFolder(), paths.mSurfaceScenesDirectory);
    EXPECT_EQ(rack.GetFolder(), paths.mStageBoxScenesDirectory);
    EXPECT_EQ(imported.GetFolder(), paths.mSceneImportScenesDirectory);
    for (const QString &folder : {paths.mSurfaceScenesDirectory, paths.mStageBoxScenesDirectory,
                                  paths.mSceneImportScenesDirectory})
        EXPECT_TRUE(QDir(folder).exists()) << qPrintable(folder);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown scene storage location")), 1);
    EXPECT_TRUE(unknown.GetFolder().isEmpty());
}
