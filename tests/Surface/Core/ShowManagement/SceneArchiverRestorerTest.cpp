// The scene chains: one scene at a time through a stand-in intermediate on
// a real dispatch thread, real scene files packed on the test thread's
// event loop, real archives in a temporary show folder.
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneShowFiles.h"

#include "FakeSceneIntermediate.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
// The number the chains use for the current state, beside slots 0 to 499. It is stored first and
// recalled last, and because file names count from one its surface file is SurfaceScene65535.
constexpr UWORD CURRENT = 0xFFFE;

class cSceneChainTest : public testing::Test
{
protected:
    ~cSceneChainTest() override
    {
        {
            cSyscallPollLocker lock;
            mRestorer.reset();
            mFake.reset();
        }
        mCore.reset();
    }

    void Make(int target)
    {
        cSyscallPollLocker lock;
        mRestorer.reset();
        mFake.reset();
        mTarget = target;
        mFake = std::make_unique<cFakeSceneIntermediate>();
        mAccess = mFake.get();
        mRestorer = std::make_unique<cSceneArchiverRestorer>(mAccess, target);
    }
    // A stand-in with empty tables, as a fresh system would have.
    void FreshIntermediate()
    {
        cSyscallPollLocker lock;
        mRestorer.reset();
        const int target = mTarget;
        mFake.reset();
        mFake = std::make_unique<cFakeSceneIntermediate>();
        mAccess = mFake.get();
        mRestorer = std::make_unique<cSceneArchiverRestorer>(mAccess, target);
    }

    QDir Show() const { return QDir(mTemp.path() + QStringLiteral("/Show")); }
    QString ScenesFolder() const { return mTemp.path() + QStringLiteral("/Show/Scenes/"); }
    QStringList SceneFiles() const
    {
        // Folders are listed as well as files, so a stray directory shows up in a comparison. A
        // scene folder that does not exist gives an empty list, the same as an empty one.
        QStringList files = QDir(ScenesFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        files.sort();
        return files;
    }
    bool Archive()
    {
        {
            cSyscallPollLocker lock;
            mRestorer->Archive(Show());
        }
        // The lock is released before pumping. True means only that the chain came to its end: a
        // store cut short by a refused get returns true as well.
        return PumpShowWork([&] { return mRestorer->GetArchiveComplete(); });
    }
    bool Restore()
    {
        {
            cSyscallPollLocker lock;
            mRestorer->Restore(Show(), 12);
        }
        return PumpShowWork([&] { return mRestorer->GetRestoreComplete(); });
    }
    cFakeSceneIntermediate::sTarget &Target() { return mFake->mTargets[mTarget]; }
    static QString Name(const char *prefix, UWORD number, const char *suffix)
    {
        // Numbers count from one and are padded to three digits but not cut: slot 4 with "dat"
        // gives Scene005.dat, 65534 gives Scene65535.dat. An empty suffix leaves the trailing dot,
        // so a caller can add several endings to one base.
        return QString::fromLatin1(prefix) + QStringLiteral("Scene%1.").arg(uint(number) + 1, 3, 10, QLatin1Char('0')) +
               QLatin1String(suffix);
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cFakeSceneIntermediate> mFake;
    // Not owned, and null until Make() runs, which the last test uses to build a restorer with no
    // intermediate.
    cShowSceneManagerAccess *mAccess = nullptr;
    std::unique_ptr<cSceneArchiverRestorer> mRestorer;
    int mTarget = 1;
};

// The whole of a surface chain, stored and recalled.
TEST_F(cSceneChainTest, StoresEveryScenePackedAloneAndRecallsThemInOrder)
{
    Make(1);
    int writtenBeforeNextRequest = 0;
    // Each request looks on disk for the scene asked for just before it: slot 0 follows the
    // current state, slot 7 follows slot 6. The count is expected to stay 0, so the chain does not
    // wait for one file to be written before it asks for the next scene.
    mFake->mOnGet = [&](int, UWORD number) {
        if (number == CURRENT)
            return;
        const UWORD previous = number == 0 ? CURRENT : UWORD(number - 1);
        const QString base = ScenesFolder() + Name("Surface", previous, "");
        if (QFileInfo::exists(base + "dat") || QFileInfo::exists(base + "tar.gz"))
            ++writtenBeforeNextRequest;
    };
    {
        // The lock is held over the start and both reads, so the progress is seen at its first
        // value. The weight of 501 is the current state plus 500 slots.
        cSyscallPollLocker lock;
        mRestorer->Archive(Show());
        EXPECT_EQ(mRestorer->GetArchiveProgress(), 1);
        EXPECT_EQ(mRestorer->GetProgressWeight(), 501);
    }
    ASSERT_TRUE(PumpShowWork([&] { return mRestorer->GetArchiveComplete(); }));

    std::vector<UWORD> expectedGets{CURRENT};
    for (UWORD n = 0; n < 500; ++n)
        expectedGets.push_back(n);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Target().mGets, expectedGets);
        EXPECT_EQ(Target().mMostOutstanding, 1);
        EXPECT_EQ(mRestorer->GetArchiveProgress(), 501);
        EXPECT_EQ(Target().mRestorer, nullptr);
    }
    EXPECT_EQ(writtenBeforeNextRequest, 0);
    QStringList expectedFiles{QStringLiteral("SurfaceScene65535.tar.gz")};
    for (UWORD n = 0; n < 500; ++n)
        expectedFiles << Name("Surface", n, "tar.gz");
    // Sorted like SceneFiles(): 65535 comes after 500 because the names compare as text.
    expectedFiles.sort();
    ASSERT_EQ(SceneFiles(), expectedFiles);
    for (const QString &file : {QStringLiteral("SurfaceScene65535.tar.gz"), QStringLiteral("SurfaceScene001.tar.gz"),
                                QStringLiteral("SurfaceScene500.tar.gz")})
    {
        QString entry = file;
        entry.replace(QLatin1String(".tar.gz"), QLatin1String(".dat"));
        EXPECT_EQ(cArchiveManager::GetFileList(ScenesFolder() + file), QStringList{entry});
    }

    FreshIntermediate();
    // Stays -1 if the current state is never set, which fails the comparison with 501 below.
    int progressWhileCurrentIsSet = -1;
    mFake->mOnSet = [&](int, UWORD number, const cScene &) {
        if (number == CURRENT)
            progressWhileCurrentIsSet = mRestorer->GetRestoreProgress();
    };
    ASSERT_TRUE(Restore());
    cSyscallPollLocker lock;
    std::vector<UWORD> expectedSets;
    for (UWORD n = 0; n < 500; ++n)
        expectedSets.push_back(n);
    expectedSets.push_back(CURRENT);
    EXPECT_EQ(Target().mSets, expectedSets);
    EXPECT_EQ(Target().mMostOutstanding, 1);
    EXPECT_EQ(Target().mStored[0], "S0");
    EXPECT_EQ(Target().mStored[499], "S499");
    EXPECT_EQ(Target().mStored[CURRENT], "S65534");
    EXPECT_EQ(progressWhileCurrentIsSet, 501);
    EXPECT_EQ(Target().mRestorer, nullptr);
    // Every file was unpacked and read once: nothing is left behind.
    EXPECT_TRUE(SceneFiles().isEmpty()) << SceneFiles().join(' ').toStdString();
}

TEST_F(cSceneChainTest, AFailedGetEndsTheStoreWithTheFilesWrittenSoFar)
{
    struct sCase
    {
        const char *mName;
        UWORD mFailAt;
        QStringList mFiles;
        // The progress stays where the chain stopped.
        UWORD mProgress;
    };
    // A refusal at the very first get leaves no file and a progress of 1. A refusal at slot 3
    // leaves four files, for the current state and slots 0, 1 and 2, and a progress of 4.
    const std::vector<sCase> cases = {
        {"current state refused", CURRENT, {}, 1},
        {"slot 3 refused", 3,
         {"SurfaceScene001.tar.gz", "SurfaceScene002.tar.gz", "SurfaceScene003.tar.gz", "SurfaceScene65535.tar.gz"}, 4},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QDir(ScenesFolder()).removeRecursively();
        Make(1);
        cTraceCollector traces;
        mFake->mTargets[1].mFailGetAt = c.mFailAt;
        ASSERT_TRUE(Archive());
        EXPECT_EQ(SceneFiles(), c.mFiles);
        EXPECT_EQ(traces.Count(QStringLiteral("GetScenesFailed")), 1);
        cSyscallPollLocker lock;
        EXPECT_EQ(mFake->mTargets[1].mRestorer, nullptr);
        EXPECT_TRUE(mRestorer->GetArchiveComplete());
        EXPECT_EQ(mRestorer->GetArchiveProgress(), c.mProgress);
    }
}

// An extracted scene file is made rwxr-xr-x.
TEST_F(cSceneChainTest, AnExtractedSceneFileIsReadableAndRunnableByAll)
{
    const QString path = ScenesFolder() + Name("Surface", 4, "dat");
    QDir().mkpath(ScenesFolder());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("scene");
    }
    // Both passes of the loop unpack this one archive, so extracting must leave it in place. The
    // plain file is removed so that only extracting can bring it back.
    ASSERT_TRUE(cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP));
    ASSERT_TRUE(QFile::remove(path));
    for (bool needPermissions : {false, true})
    {
        ASSERT_TRUE(SceneShowFiles::ExtractSceneFile(path, false, needPermissions));
        // The mask leaves out 0x0700, the bits Qt reports for the user running the test, since
        // those depend on who that is. What remains must be 0x7055: all three bits for the owner,
        // read and execute for group and others.
        EXPECT_EQ(QFile::permissions(path) & 0x7077, // owner, group, other
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther);
        ASSERT_TRUE(QFile::remove(path));
    }
}

// A chain cut short by a failed get is complete but not whole, so the show
// is not reported as stored; the next chain that runs through is whole.
TEST_F(cSceneChainTest, AChainCutShortIsNotWholeUntilOneRunsThrough)
{
    Make(1);
    mFake->mTargets[1].mFailGetAt = 3;
    ASSERT_TRUE(Archive());
    EXPECT_FALSE(mRestorer->GetArchiveWhole());
    QDir(ScenesFolder()).removeRecursively();
    // The restorer is the same one, with no Make() between, so the second chain must not carry
    // over the verdict of the first.
    mFake->mTargets[1].mFailGetAt = cFakeSceneIntermediate::NO_FAILURE;
    ASSERT_TRUE(Archive());
    EXPECT_TRUE(mRestorer->GetArchiveWhole());
}

// A scene file that cannot be written is counted with its trace, so the
// store does not wait for it for ever.
TEST_F(cSceneChainTest, AnUnwritableSceneFileDoesNotHoldUpTheStore)
{
    Make(1);
    // A directory under the name of the slot 0 file makes opening that file for writing fail,
    // whatever rights the test runs with.
    QDir().mkpath(ScenesFolder() + Name("Surface", 0, "dat"));
    cTraceCollector traces;
    ASSERT_TRUE(Archive());
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open file")), 1);
    EXPECT_FALSE(QFileInfo::exists(ScenesFolder() + Name("Surface", 0, "tar.gz")));
    EXPECT_TRUE(QFileInfo::exists(ScenesFolder() + Name("Surface", 1, "tar.gz")));
}

// Shows whose scene files are missing, plain, old-named or hostile.
TEST_F(cSceneChainTest, RestoreStopsAtTheFirstSceneItCannotRead)
{
    struct sCase
    {
        const char *mName;
        int mTarget;
        const char *mPrefix;
        std::vector<UWORD> mFiles; // written as plain files
        bool mCompress;
        UWORD mFailSetAt;
        std::vector<UWORD> mSets;
    };
    std::vector<UWORD> all;
    for (UWORD n = 0; n < 500; ++n)
        all.push_back(n);
    all.push_back(CURRENT);
    std::vector<UWORD> allSets = all;
    std::vector<UWORD> noSlot2 = all;
    noSlot2.erase(noSlot2.begin() + 2);
    // With slots 1, 2 and the current state on disk but not slot 0, nothing is set at all. Without
    // slot 2 the sets end at 1; with slot 1 refused they also end at 1, as the refused set is
    // recorded. The rack case runs through 0, 1 and 2 and stops at the missing fourth scene.
    const std::vector<sCase> cases = {
        {"no slot 0", 1, "Surface", {1, 2, CURRENT}, true, cFakeSceneIntermediate::NO_FAILURE, {}},
        {"no slot 2", 1, "Surface", noSlot2, true, cFakeSceneIntermediate::NO_FAILURE, {0, 1}},
        {"set of slot 1 refused", 1, "Surface", all, true, 1, {0, 1}},
        {"plain files only", 1, "Surface", all, false, cFakeSceneIntermediate::NO_FAILURE, allSets},
        {"rack files under the older prefix", 0, "RirizOdu", {0, 1, 2}, true, cFakeSceneIntermediate::NO_FAILURE,
         {0, 1, 2}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QDir(ScenesFolder()).removeRecursively();
        mTarget = c.mTarget;
        for (UWORD n : c.mFiles)
        {
            const QString path = ScenesFolder() + Name(c.mPrefix, n == CURRENT ? UWORD(65534) : n, "dat");
            ASSERT_TRUE(WriteSceneFileFor(path, c.mTarget, cFakeSceneIntermediate::NameOf(c.mTarget, n)));
            if (c.mCompress)
            {
                ASSERT_TRUE(cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP));
                QFile::remove(path);
            }
        }
        Make(c.mTarget);
        mFake->mTargets[c.mTarget].mFailSetAt = c.mFailSetAt;
        ASSERT_TRUE(Restore());
        cSyscallPollLocker lock;
        EXPECT_EQ(Target().mSets, c.mSets);
        for (UWORD n : c.mSets)
            EXPECT_EQ(Target().mStored[n], cFakeSceneIntermediate::NameOf(c.mTarget, n));
        EXPECT_EQ(Target().mRestorer, nullptr);
        // Plain files that were read are removed like unpacked ones, so a full recall leaves an
        // empty folder.
        if (!c.mCompress && c.mSets == allSets)
        {
            EXPECT_TRUE(SceneFiles().isEmpty());
        }
        // A chain that stopped early reports the scene it stopped at, not
        // the whole chain.
        if (!c.mSets.empty() && c.mSets.back() != CURRENT)
            EXPECT_LT(mRestorer->GetRestoreProgress(), 501);
    }
}

// A scene archive comes from a show that may come from anywhere: it is
// unpacked only inside the scene folder, and only the file it is named for
// counts.
TEST_F(cSceneChainTest, HostileSceneArchivesCountAsMissing)
{
    QTemporaryDir source;
    const QString plain = source.filePath(QStringLiteral("plain.dat"));
    ASSERT_TRUE(WriteSceneFileFor(plain, 1, "evil"));
    const qint64 size = QFileInfo(plain).size();
    struct sCase
    {
        const char *mName;
        QString mEntry;
    };
    // The first entry name leads from Show/Scenes up to the temporary folder itself, one of the
    // places checked below. The second stays inside the folder but does not match
    // SurfaceScene001.dat.
    const std::vector<sCase> cases = {
        {"entry outside the folder", QStringLiteral("../../SurfaceScene001.dat")},
        {"entry of another name", QStringLiteral("Other.dat")},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QDir(ScenesFolder()).removeRecursively();
        QDir().mkpath(ScenesFolder());
        // The packed content is a well-formed scene, so the entry name is the reason for refusing
        // it. It stands in for slot 0, the first scene a recall looks for.
        ASSERT_TRUE(cArchiveManager::Archive({plain}, size, {c.mEntry}, ScenesFolder() + Name("Surface", 0, "tar.gz"),
                                             cArchiveManager::COMPRESSION_GZIP, nullptr));
        Make(1);
        ASSERT_TRUE(Restore());
        cSyscallPollLocker lock;
        EXPECT_TRUE(Target().mSets.empty());
        EXPECT_FALSE(QFileInfo::exists(mTemp.path() + QStringLiteral("/SurfaceScene001.dat")));
        EXPECT_FALSE(QFileInfo::exists(mTemp.path() + QStringLiteral("/Show/SurfaceScene001.dat")));
    }
}

TEST_F(cSceneChainTest, WithoutAnIntermediateBothDirectionsEndAtOnce)
{
    {
        cSyscallPollLocker lock;
        // Make() has not run, so the access pointer is still null. Both chains must report
        // complete all the same, or the pumping in Archive() and Restore() would not succeed.
        mRestorer = std::make_unique<cSceneArchiverRestorer>(mAccess, 0);
    }
    EXPECT_FALSE(mRestorer->IsPartialRecallMember());
    ASSERT_TRUE(Archive());
    EXPECT_TRUE(SceneFiles().isEmpty());
    ASSERT_TRUE(Restore());
}
} // namespace
