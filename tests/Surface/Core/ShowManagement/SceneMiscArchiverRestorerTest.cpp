// The cue lists beside a show's scenes: real working and show folders, the
// last loaded cue list handed to a stand-in intermediate.
#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"

#include "FakeSceneIntermediate.h"
#include "Support/TraceCollector.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Each test runs the restorer on real files in its own temporary directory, with "Scenes" as the
// working folder and "Show" as the show. Tests write files with Write, call Archive or Restore,
// then compare folder listings and contents. What the restorer reports about the last loaded cue
// list is read from the fake intermediate's members.
class cSceneMiscTest : public testing::Test
{
protected:
    cSceneMiscTest()
    {
        // The paths are process-wide, so they are pointed into the temporary directory before the
        // restorer exists and set back to defaults in the destructor. Otherwise a later test would
        // inherit a folder that has been deleted.
        sServicePaths paths;
        paths.mScenesDirectory = mTemp.path() + QStringLiteral("/Scenes/");
        SetServicePaths(paths);
        QDir().mkpath(Working());
        {
            // The core runner is already there, started by its member initialiser before this body
            // runs, so the fake is created under the poll lock and later destroyed under it too.
            cSyscallPollLocker lock;
            mFakeObject = std::make_unique<cFakeSceneIntermediate>();
        }
        mAccess = mFakeObject.get();
        mRestorer = std::make_unique<cSceneMiscArchiverRestorer>(mAccess);
    }
    ~cSceneMiscTest() override
    {
        // The restorer was given a raw pointer to the fake, so it goes before the fake does. The
        // core runner goes last, once no object depends on it.
        mRestorer.reset();
        {
            cSyscallPollLocker lock;
            mFakeObject.reset();
        }
        mCore.reset();
        SetServicePaths(sServicePaths());
    }

    QString Working() const { return mTemp.path() + QStringLiteral("/Scenes/"); }
    QDir Show() const { return QDir(mTemp.path() + QStringLiteral("/Show")); }
    QString ShowScenes() const { return mTemp.path() + QStringLiteral("/Show/Scenes/"); }
    static void Write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // An absent file yields "<missing>" and not an empty array, so a comparison tells a file that
    // was never written from one written empty.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden files are listed because a name such as ".cue" is selected too. Sorting makes the
    // result comparable with a literal list, whatever order the folder returns.
    static QStringList Files(const QString &folder)
    {
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlives
    // everything that may still use files in it.
    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cFakeSceneIntermediate> mFakeObject;
    // Non-owning view of mFakeObject, valid only while that pointer holds the fake.
    cShowSceneManagerAccess *mAccess = nullptr;
    std::unique_ptr<cSceneMiscArchiverRestorer> mRestorer;
};

TEST_F(cSceneMiscTest, OnlyWholeNamesOfTheFourKindsAreSelected)
{
    // The near misses pin down the match: ".cue" passes with nothing before the ending, "A.CUE"
    // fails on case, and "CuelistXdat" fails because the dot stands for itself and not for any
    // character.
    const std::vector<std::pair<const char *, bool>> names = {
        {"Show A.cue", true},
        {".cue", true},
        {"Cuelist.dat", true},
        {"LastLoadedCuelist.dat", true},
        {"SceneUpdateFilters.dat", true},
        {"Cuelist.dat.bak", false},
        {"myCuelist.dat", false},
        {"A.CUE", false},
        {"A.cue.old", false},
        {"CuelistXdat", false},
        {"SurfaceScene001.dat", false},
    };
    for (const auto &name : names)
        EXPECT_EQ(mRestorer->IsSelected(QString::fromLatin1(name.first)), name.second) << name.first;
}

TEST_F(cSceneMiscTest, CueListsGoIntoTheShowAndReplaceTheWorkingOnesOnRecall)
{
    Write(Working() + "Show A.cue", "a");
    Write(Working() + "Cuelist.dat", "current");
    Write(Working() + "SceneUpdateFilters.dat", "filters");
    // Not one of the selected kinds: storing must not copy it, and the recall must not delete it
    // from the working folder.
    Write(Working() + "Notes.txt", "kept");
    // The stored name is cut to 20 characters, so "A cue list name of 25 ch" is filed as "A cue
    // list name of 2", followed by the modified flag as the word "true".
    mFakeObject->mCuelistName = "A cue list name of 25 ch";
    mFakeObject->mCuelistModified = true;
    mRestorer->Archive(Show());
    EXPECT_EQ(Files(ShowScenes()), QStringList({"Cuelist.dat",
                                                "LastLoadedCuelist.dat", "SceneUpdateFilters.dat", "Show A.cue"}));
    EXPECT_EQ(Read(ShowScenes() + "LastLoadedCuelist.dat"), QByteArray("A cue list name of 2\ntrue\n"));

    // The working folder changes, then the show comes back.
    QFile::remove(Working() + "Show A.cue");
    Write(Working() + "Later.cue", "later");
    Write(Working() + "Cuelist.dat", "changed");
    mRestorer->Restore(Show(), 12);
    // "Later.cue" is gone although the show never held it: a recall removes the selected working
    // files as well as copying the show's in. "Notes.txt" stays because it is not selected.
    EXPECT_EQ(Files(Working()),
              QStringList({"Cuelist.dat", "LastLoadedCuelist.dat",
                           "Notes.txt", "SceneUpdateFilters.dat", "Show A.cue"}));
    EXPECT_EQ(Read(Working() + "Cuelist.dat"), QByteArray("current"));
    ASSERT_EQ(mFakeObject->mCuelistsRestored.size(), 1U);
    EXPECT_EQ(mFakeObject->mCuelistsRestored[0], std::make_pair(std::string("A cue list name of 2"), true));
}

TEST_F(cSceneMiscTest, LastLoadedCueListIsReadCarefully)
{
    // The flag counts as set only for the exact word "true"; "True" or no second line gives false.
    // An empty file still produces one report, with an empty name, unlike an absent file, which
    // produces none.
    const std::vector<std::pair<QByteArray, std::pair<std::string, bool>>> cases = {
        {"Twenty five characters xx\ntrue\n", {"Twenty five characte", true}},
        {"Cues\nTrue\n", {"Cues", false}},
        {"Cues\n", {"Cues", false}},
        {"", {"", false}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.first.toStdString());
        mFakeObject->mCuelistsRestored.clear();
        // Written straight into the show and not through Archive, which would already have cut the
        // long name, so the cut seen here is made on reading.
        Write(ShowScenes() + "LastLoadedCuelist.dat", c.first);
        mRestorer->Restore(Show(), 12);
        ASSERT_EQ(mFakeObject->mCuelistsRestored.size(), 1U);
        EXPECT_EQ(mFakeObject->mCuelistsRestored[0], c.second);
    }
}

TEST_F(cSceneMiscTest, AShowWithoutCueListsLeavesNoneAndTellsNothing)
{
    Write(Working() + "Old.cue", "old");
    // A stale working copy: it must be removed, and its name "Old" must not reach the intermediate
    // as if it came from the show.
    Write(Working() + "LastLoadedCuelist.dat", "Old\nfalse\n");
    QDir().mkpath(ShowScenes());
    cTraceCollector traces;
    mRestorer->Restore(Show(), 12);
    EXPECT_TRUE(Files(Working()).isEmpty()) << Files(Working()).join(' ').toStdString();
    EXPECT_TRUE(mFakeObject->mCuelistsRestored.empty());
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open file")), 1);
}
} // namespace
