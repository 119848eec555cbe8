// The IP controllers' quick set-up defaults as the UI managers keep them in
// their files in a temporary data folder: missing files are written with
// the defaults, invalid values are traced, replaced and rewritten, text
// that is not a number reads 0, the setters write the file of the side
// they are told, and a folder that cannot hold the files gives 0, traced.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace IPCtlrUIManagerDefaultsTestDetail
{
// A file that can't be opened gives a marker text, so a test can tell a missing file from an empty
// one.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True only if all the bytes were accepted. It does not create folders, so the parent folder has
// to exist.
bool Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class cIPCtlrUIManagerDefaultsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        // The service paths are global to the process, so the old ones are kept here and put back
        // in TearDown, or later tests would use the deleted temporary folder.
        mOldPaths = GetServicePaths();
        // The folder is named but not created, so the first manager has to make it before it can
        // write its defaults.
        UseFolder(mTemp.filePath(QStringLiteral("Data")));
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The manager is destroyed before the old paths return, so it can't reach the real
            // files. The inner block releases the lock before the paths are set.
            mManager.reset();
        }
        SetServicePaths(mOldPaths);
    }
    void UseFolder(const QString &folder)
    {
        // Starts from the saved paths and not the current ones, so a second call replaces the
        // first folder.
        sServicePaths paths = mOldPaths;
        paths.mIPControllerStageBoxUpperKeyFunctionFilePath = folder + "/IPControllerStageBoxUpperKeyFunction.dat";
        paths.mIPControllerStageBoxLowerKeyFunctionFilePath = folder + "/IPControllerStageBoxLowerKeyFunction.dat";
        paths.mIPControllerSurfaceUpperKeyFunctionFilePath = folder + "/IPControllerSurfaceUpperKeyFunction.dat";
        paths.mIPControllerSurfaceLowerKeyFunctionFilePath = folder + "/IPControllerSurfaceLowerKeyFunction.dat";
        paths.mIPControllerDefaultCCShiftFunctionFilePath = folder + "/IPControllerDefaultCCShiftFunction.dat";
        SetServicePaths(paths);
        mPaths = paths;
    }
    void Make(bool rack)
    {
        cSyscallPollLocker lock;
        // The old manager goes before the new one is made, since a test may make the same kind
        // again under the same object name.
        mManager.reset();
        mManager = MakeNetObject<cIPCtlrUIManager>(rack ? "IPCtlr UI RirizOdu Manager" : "IPCtlr UI Surface Manager",
                                                   rack, sIPCtlrUIManagerParts());
    }

    cCoreRunner mCore;
    QTemporaryDir mTemp;
    sServicePaths mOldPaths;
    sServicePaths mPaths;
    tNetObjectPtr<cIPCtlrUIManager> mManager;
};
} // namespace IPCtlrUIManagerDefaultsTestDetail

namespace
{
using namespace IPCtlrUIManagerDefaultsTestDetail;

TEST_F(cIPCtlrUIManagerDefaultsTest, TheFirstStartWritesTheDefaultsWithoutLineEnds)
{
    Make(true);
    const cIPCtlrUIManager::sState state = mManager->GetState();
    EXPECT_EQ(state.mDefaultUpperKeyFunction, SOFT_FUNCTION_MUTE);
    EXPECT_EQ(state.mDefaultLowerKeyFunction, SOFT_FUNCTION_PAFL);
    EXPECT_EQ(state.mDefaultCCShiftFunction, 1);
    // The whole content is compared, so a line end after the digit would fail.
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath), QByteArray("2"));
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxLowerKeyFunctionFilePath), QByteArray("5"));
    EXPECT_EQ(Contents(mPaths.mIPControllerDefaultCCShiftFunctionFilePath), QByteArray("1"));
    // The surface's pair is the surface object's.
    EXPECT_EQ(Contents(mPaths.mIPControllerSurfaceUpperKeyFunctionFilePath), QByteArray("<missing>"));
    // Replaces the rack's manager with the surface's, which must write its own pair of files in
    // the same folder.
    Make(false);
    EXPECT_EQ(Contents(mPaths.mIPControllerSurfaceUpperKeyFunctionFilePath), QByteArray("2"));
    EXPECT_EQ(Contents(mPaths.mIPControllerSurfaceLowerKeyFunctionFilePath), QByteArray("5"));
}

TEST_F(cIPCtlrUIManagerDefaultsTest, WhatTheFilesHoldIsReadAndInvalidValuesAreReplacedAndRewritten)
{
    ASSERT_TRUE(QDir().mkpath(mTemp.filePath(QStringLiteral("Data"))));
    struct sCase
    {
        const char *mName;
        QByteArray mUpper;
        QByteArray mLower;
        QByteArray mShift;
        // A value of 0 is valid, so text that is not a number reads 0 with no trace, while a
        // number out of range falls back to the default 2, 5 or 1 and is traced.
        int mUpperRead;
        int mLowerRead;
        int mShiftRead;
        // Upper and lower key share one trace text, so their counts add up: 46 and 255 together
        // give 2. The highest valid function is 45.
        int mSoftTraces;
        int mShiftTraces;
    } cases[] = {
        {"valid", "45", "0", "0", 45, 0, 0, 0, 0},
        {"one line read", "3\n9\n", "7", "1", 3, 7, 1, 0, 0},
        {"out of range", "46", "255", "2", 2, 5, 1, 2, 1},
        {"negative", "-1", "5", "-4", 2, 5, 1, 1, 1},
        {"not a number", "Mute", "", "x", 0, 0, 0, 0, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(Put(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath, c.mUpper));
        ASSERT_TRUE(Put(mPaths.mIPControllerStageBoxLowerKeyFunctionFilePath, c.mLower));
        // All three files are in place before Make, because the manager reads them as it is
        // created.
        ASSERT_TRUE(Put(mPaths.mIPControllerDefaultCCShiftFunctionFilePath, c.mShift));
        // Made afresh for each case, so the counts start from zero and cover this start alone.
        cTraceCollector traces;
        Make(true);
        const cIPCtlrUIManager::sState state = mManager->GetState();
        EXPECT_EQ(int(state.mDefaultUpperKeyFunction), c.mUpperRead);
        EXPECT_EQ(int(state.mDefaultLowerKeyFunction), c.mLowerRead);
        EXPECT_EQ(state.mDefaultCCShiftFunction, c.mShiftRead);
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown Soft Function Type")), c.mSoftTraces);
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown CC Shift Function Type")), c.mShiftTraces);
        // A replaced value is written back; a valid one is left as it stands.
        if (c.mUpperRead == 2 && c.mUpper != "2")
            EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath), QByteArray("2"));
        if (c.mShiftTraces > 0)
            EXPECT_EQ(Contents(mPaths.mIPControllerDefaultCCShiftFunctionFilePath), QByteArray("1"));
    }
    // The last case left this text. It read as 0, which is valid, so the file was not rewritten.
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath), QByteArray("Mute"));
}

TEST_F(cIPCtlrUIManagerDefaultsTest, TheSettersWriteTheFileOfTheSideTheyAreTold)
{
    Make(true);
    // The flag picks the file and not the manager's own side: this rack manager writes the
    // surface's file and leaves the stage box's at its default 2, though its own state takes the
    // new value.
    mManager->SetDefaultUpperSoftKeyFunction(SOFT_FUNCTION_SEL, false);
    mManager->SetDefaultLowerSoftKeyFunction(SOFT_FUNCTION_LEVEL_UP, true);
    mManager->SetDefaultCCShiftFunction(0);
    EXPECT_EQ(Contents(mPaths.mIPControllerSurfaceUpperKeyFunctionFilePath), QByteArray("3"));
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath), QByteArray("2"));
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxLowerKeyFunctionFilePath), QByteArray("7"));
    EXPECT_EQ(Contents(mPaths.mIPControllerDefaultCCShiftFunctionFilePath), QByteArray("0"));
    const cIPCtlrUIManager::sState state = mManager->GetState();
    EXPECT_EQ(state.mDefaultUpperKeyFunction, SOFT_FUNCTION_SEL);
    EXPECT_EQ(state.mDefaultLowerKeyFunction, SOFT_FUNCTION_LEVEL_UP);
    EXPECT_EQ(state.mDefaultCCShiftFunction, 0);

    // An invalid value is traced and its replacement written.
    cTraceCollector traces;
    // 46 is the first value past the valid range, so it is handled as on reading: the default 2
    // takes its place.
    mManager->SetDefaultUpperSoftKeyFunction(eSoftFunction(46), true);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Soft Function Type")), 1);
    EXPECT_EQ(Contents(mPaths.mIPControllerStageBoxUpperKeyFunctionFilePath), QByteArray("2"));
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(mTemp.filePath(QStringLiteral("Data"))).entryList(QDir::Files).size(), 4);
}

TEST_F(cIPCtlrUIManagerDefaultsTest, AFolderThatCannotHoldTheFilesGivesZeroTraced)
{
    // A plain file where the folder should be.
    const QString blocked = mTemp.filePath(QStringLiteral("Blocked"));
    ASSERT_TRUE(Put(blocked, "not a folder"));
    // The parent of this folder is a plain file, so creating the folder must fail whatever rights
    // the test runs with.
    UseFolder(blocked + "/Data");
    cTraceCollector traces;
    Make(true);
    const cIPCtlrUIManager::sState state = mManager->GetState();
    // The result is 0 and not the default 2, 5 or 1: the defaults come from files that could be
    // written and read back.
    EXPECT_EQ(int(state.mDefaultUpperKeyFunction), 0);
    EXPECT_EQ(int(state.mDefaultLowerKeyFunction), 0);
    EXPECT_EQ(state.mDefaultCCShiftFunction, 0);
    // One trace for each of the three files the rack manager uses: upper key, lower key and shift
    // function.
    EXPECT_EQ(traces.Count(QStringLiteral("Still can't open it")), 3);
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open file")), 3);
}
} // namespace
