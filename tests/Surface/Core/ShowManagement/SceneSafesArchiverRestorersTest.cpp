// The scene safes sets of a show: stand-in safes objects on a real dispatch
// thread answer with the real filters' message forms; files are real.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"

#include "FakeSafesObject.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
// A restorer and a fake safes object talk by messages on the dispatch thread. Each helper acts
// under the poll lock, releases it and then waits in Settle, so when Archive or Restore returns,
// the exchange it started has run its course.
class cSceneSafesTest : public testing::Test
{
protected:
    ~cSceneSafesTest() override
    {
        {
            // Restorer and target go under one lock while the core still runs; the core runner is
            // only taken down after both are gone.
            cSyscallPollLocker lock;
            mRestorer.reset();
            mTarget.reset();
        }
        mCore.reset();
    }
    // May be called again within a test. The old pair is destroyed before the new one is built, so
    // two targets of one name never exist together. The restorer looks for a fixed name, so
    // `target` has to match it for the two to meet.
    void Make(bool rack, const char *target = "Role Scene Safe Manager 2")
    {
        {
            cSyscallPollLocker lock;
            mRestorer.reset();
            mTarget.reset();
            mTarget = std::make_unique<cFakeSafesObject>(target, rack);
            if (rack)
                mRestorer = std::make_unique<cStageBoxSceneSafesArchiverRestorer>(
                    "RirizOdu Role Scene Safe Archiver Restorer 2", QStringLiteral("Role Scene Safe Manager 2"),
                    QStringLiteral("StageBoxRoleSceneSafes1.dat"));
            else
                mRestorer = std::make_unique<cSurfaceSceneSafesArchiverRestorer>(
                    "Surface Scene Safe Archiver Restorer",
                    QString::fromLatin1(IOObjectNames::SURFACE_SCENE_SAFE_MANAGER),
                    QStringLiteral("SurfaceSceneSafes.dat"));
        }
        // The lock has been released by the inner scope, which leaves the dispatch thread free to
        // work while Settle waits.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Archive()
    {
        {
            cSyscallPollLocker lock;
            mRestorer->Archive(QDir(mTemp.path()));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Restore()
    {
        {
            cSyscallPollLocker lock;
            mRestorer->Restore(QDir(mTemp.path()), 12);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Read under the lock, because the replies that change this state are handled on the dispatch
    // thread.
    bool Complete()
    {
        cSyscallPollLocker lock;
        return mRestorer->GetArchiveComplete();
    }
    // An absent file and an empty one both give an empty array, so a check on the size also proves
    // that the file exists.
    QByteArray File(const char *name) const
    {
        QFile file(mTemp.path() + QStringLiteral("/SceneSafes/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cFakeSafesObject> mTarget;
    std::unique_ptr<cSceneSafesArchiverRestorerBase> mRestorer;
};

TEST_F(cSceneSafesTest, RackSetIsFiledAfterTheNinthReplyAndSentBackAsNineMessages)
{
    Make(true, "Role Scene Safe Manager 2");
    cStageBoxSceneSafesOrRecallFilter &source = *mTarget->mRackFilter;
    source.mDCAs[2].mMute = true;
    source.mFXUnits[7].mFXPEQ = true;
    // The fake keeps back its last part, which lets the test look at the moment when eight of nine
    // replies are in: the restorer is not complete and has written no file. SendPart(8), counted
    // from 0, then delivers the ninth.
    mTarget->mHoldLastPart = true;
    Archive();
    EXPECT_FALSE(Complete());
    EXPECT_FALSE(QFileInfo::exists(mTemp.path() + QStringLiteral("/SceneSafes/StageBoxRoleSceneSafes1.dat")));
    {
        cSyscallPollLocker lock;
        mTarget->SendPart(8);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Complete());
    const QByteArray file = File("StageBoxRoleSceneSafes1.dat");
    ASSERT_GT(file.size(), 2);
    // The first byte is the file's version; a file where it reads 2 is turned down in
    // WhatIsNotStoredOrNotReadSendsNothing.
    EXPECT_EQ(UBYTE(file[0]), 1);
    EXPECT_EQ(UBYTE(file[1]), 1);

    // Back to a safes object that holds nothing: nine set messages carry
    // the filter as it was.
    {
        cSyscallPollLocker lock;
        // With the fake's filter emptied, any flag found in the messages sent by the restore can
        // only have come from the file.
        mTarget->mRackFilter->Reset();
    }
    Restore();
    // Held to the end of the test, as mSets is filled by messages handled on the dispatch thread.
    cSyscallPollLocker lock;
    ASSERT_EQ(mTarget->mSets.size(), 9U);
    EXPECT_EQ(mTarget->mSets[0], std::vector<UBYTE>{1});
    cStageBoxSceneSafesOrRecallFilter restored;
    // Turns recorded bytes back into a message, so that the real filter's own readers decode them
    // and the test needs no second copy of the layout.
    auto load = [](const std::vector<UBYTE> &payload) {
        cJTNetMessage message;
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        return message;
    };
    // Of the nine messages, counted from 0, number 6 holds the DCAs and number 3 the FX units. DCA
    // 2 is expected set and DCA 3 clear, so a flag that slipped by one place would be noticed.
    EXPECT_TRUE(restored.GetDCASceneSafesOrRecallFilterFromJTNetMessage(load(mTarget->mSets[6]), 0));
    EXPECT_TRUE(restored.GetFXSceneSafesOrRecallFilterFromJTNetMessage(load(mTarget->mSets[3]), 0));
    EXPECT_TRUE(restored.mDCAs[2].mMute);
    EXPECT_TRUE(restored.mFXUnits[7].mFXPEQ);
    EXPECT_FALSE(restored.mDCAs[3].mMute);
    EXPECT_EQ(mTarget->mSets[1].size(), size_t(cStageBoxSceneSafesOrRecallFilter::INPUT_MESSAGE_LENGTH));
    EXPECT_EQ(mTarget->mSets[7].size(), size_t(cStageBoxSceneSafesOrRecallFilter::OTHER_MESSAGE_LENGTH));
}

TEST_F(cSceneSafesTest, SurfaceSetTravelsAsOneMessage)
{
    Make(false, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER);
    int offset = 0;
    // Every third flag is set, giving 1, 0, 0, 1, 0, 0 and so on, so a shift by one byte cannot
    // pass as equal.
    cJTNetMessage flags(static_cast<UWORD>(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH; ++i)
        flags.SetDataBufferUBYTE(UBYTE(i % 3 == 0), i);
    ASSERT_TRUE(mTarget->mSurfaceFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(flags, offset));
    Archive();
    EXPECT_TRUE(Complete());
    Restore();
    cSyscallPollLocker lock;
    ASSERT_EQ(mTarget->mSets.size(), 1U);
    // The set message is one byte longer than the filter: a leading 1, then the flags. The
    // comparison below therefore starts at the second byte.
    ASSERT_EQ(mTarget->mSets[0].size(), size_t(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH + 1));
    EXPECT_EQ(mTarget->mSets[0][0], 1);
    EXPECT_EQ(std::vector<UBYTE>(mTarget->mSets[0].begin() + 1, mTarget->mSets[0].end()),
              std::vector<UBYTE>(flags.GetDataBuffer(), flags.GetDataBuffer() + flags.GetLength()));
}

TEST_F(cSceneSafesTest, WhatIsNotStoredOrNotReadSendsNothing)
{
    struct sCase
    {
        const char *mName;
        bool mRack;
        bool mRefuse;
        // Index of the part that the fake sends too short, or -1 when all parts have their full
        // length.
        int mShortPart;
        const char *mFirstByte; // written over the file's first byte, or null
        const char *mTrace;
    };
    // The first two cases fail while storing, so no file may appear. The last two store normally
    // and then have the version byte changed, so they fail on restore. In all four the target must
    // receive no set message.
    const std::vector<sCase> cases = {
        {"get refused", true, true, -1, nullptr, "Archive Failure"},
        {"a short part", true, false, 2, nullptr, "refused"},
        {"rack file of version 2", true, false, -1, "\x02", "Invalid RirizOdu Global Scene Safes Version: 2"},
        {"surface file of version 2", false, false, -1, "\x02", "Invalid Surface Global Scene Safes Version: 2"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Clears what an earlier case stored; otherwise the check that no file exists could see
        // the wrong case's file.
        QDir(mTemp.path() + QStringLiteral("/SceneSafes")).removeRecursively();
        Make(c.mRack, c.mRack ? "Role Scene Safe Manager 2" : IOObjectNames::SURFACE_SCENE_SAFE_MANAGER);
        cTraceCollector traces;
        mTarget->mRefuse = c.mRefuse;
        mTarget->mShortPart = c.mShortPart;
        Archive();
        // A store that failed still counts as complete, so one bad set does not hold up the rest
        // of a show.
        EXPECT_TRUE(Complete());
        const QString path =
            mTemp.path() + QStringLiteral("/SceneSafes/") +
            (c.mRack ? QStringLiteral("StageBoxRoleSceneSafes1.dat") : QStringLiteral("SurfaceSceneSafes.dat"));
        if (c.mFirstByte != nullptr)
        {
            QFile file(path);
            // ReadWrite keeps the existing content, whereas WriteOnly would empty the file. Only
            // byte 0 changes, from 1 to 2, and the rest stays as stored.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write(c.mFirstByte, 1);
        }
        else
            EXPECT_FALSE(QFileInfo::exists(path));
        Restore();
        EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1);
        cSyscallPollLocker lock;
        EXPECT_TRUE(mTarget->mSets.empty());
    }
    // After a short part the next store files the parts where they belong.
    Make(true);
    // The same restorer stores twice. The first run breaks off at part 2, and the second must
    // begin again at the first part without counting anything left from the broken run.
    mTarget->mShortPart = 2;
    Archive();
    mTarget->mShortPart = -1;
    Archive();
    EXPECT_EQ(File("StageBoxRoleSceneSafes1.dat").size() > 2, true);
}

TEST_F(cSceneSafesTest, MissingSafesObjectCompletesAtOnce)
{
    {
        // Make is not called, so no object has the name this restorer looks for. The store must
        // then end at once with a trace, and without even creating the "SceneSafes" folder.
        cSyscallPollLocker lock;
        mRestorer = std::make_unique<cSurfaceSceneSafesArchiverRestorer>(
            "Surface Role Scene Safe Archiver Restorer 1", QStringLiteral("Surface Role Scene Safe Manager 1"),
            QStringLiteral("SurfaceRoleSceneSafes0.dat"));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cTraceCollector traces;
    Archive();
    EXPECT_TRUE(Complete());
    EXPECT_TRUE(mRestorer->IsPartialRecallMember());
    EXPECT_EQ(traces.Count(QStringLiteral("Seek Failed / Incomplete.")), 1);
    EXPECT_FALSE(QFileInfo::exists(mTemp.path() + QStringLiteral("/SceneSafes")));
}
} // namespace
