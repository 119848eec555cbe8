// The recall intermediate against the rack's own "RirizOdu Scene Manager"
// and "Embedded Scene Recall" on a running core, with the rack's scenes in
// a temporary folder: what it reads is what the rack holds, what it stores
// or removes is what the rack's scene then holds, and a refused, lost or
// late answer leaves the owner and the scene as they were.
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallOwner.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRack.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EmbeddedPatchRecallIntTestDetail
{
using namespace SceneManagerProtocol;

constexpr char INTERMEDIATE_NAME[] = "Embedded Patch Recall Intermediate";
constexpr UWORD READ_SCENE = 3;   // holds a large "Input Mixer" entry
constexpr UWORD LOCKED_SCENE = 5; // locked, with one recall
constexpr UWORD FULL_SCENE = 6;   // too full for one more recall
constexpr ULONG BIG_STATUS = 40000; // more than one data message

// Unit, scene and delay of a recall.
using sRow = cEmbeddedRecallRack::sRecall;

// What a scene shows of itself: its name, data length and recalls.
struct sSceneSeen
{
    std::string mName;
    ULONG mLength = 0;
    // The result of walking the records. The callback in See never stops the walk, so false would
    // mean the data could not be read to its end.
    bool mWhole = false;
    std::vector<sRow> mRows;
};

sSceneSeen See(const cStageBoxScene &scene)
{
    sSceneSeen seen;
    // Reduces a scene to the values the tests compare, so a scene handed over by the intermediate
    // and one expected by a test are judged alike.
    seen.mName = scene.mHeader.mName;
    seen.mLength = scene.mData.mUsedLength;
    seen.mWhole = EmbeddedRecallRecords::ForEach(scene.mData, [&](const sEmbeddedRecallRecord &record) {
        seen.mRows.push_back({record.mUnitName, record.mScene, record.mDelay});
        return true;
    });
    return seen;
}

// The popup's side: the choice it holds and the scenes it is handed.
class cHeldChoice : public cEmbeddedPatchRecallOwner
{
public:
    // The test thread changes the choice while the core's dispatch thread may be asking for it, so
    // the getters take the mutex. Each locks for itself, so a caller of several gets a consistent
    // choice only while no Choose runs in between; the tests choose when no store is pending.
    UWORD GetStoreSceneNumber() const override
    {
        QMutexLocker lock(&mMutex);
        return mStoreScene;
    }
    QString GetUnitName() const override
    {
        QMutexLocker lock(&mMutex);
        return mUnit;
    }
    UWORD GetAddSceneNumber() const override
    {
        QMutexLocker lock(&mMutex);
        return mAddScene;
    }
    // In tenths of a second, unlike the stored delay: 15 here becomes 384 in the scene.
    int GetDelayTime() const override
    {
        QMutexLocker lock(&mMutex);
        return mDelay;
    }
    void GotNewPatch(const cStageBoxScene &scene) override
    {
        // The scene is read before the mutex is taken, so the lock is held just for adding the
        // result.
        const sSceneSeen seen = See(scene);
        QMutexLocker lock(&mMutex);
        mScenes.push_back(seen);
    }
    void SetAddPatchName(const QString &) override {}

    // Sets the whole choice at once; what is left out goes back to its default. A changed store
    // scene is enough to make the intermediate read on a later tick.
    void Choose(UWORD storeScene, const QString &unit = QString(), UWORD addScene = 0, int delay = 0)
    {
        QMutexLocker lock(&mMutex);
        mStoreScene = storeScene;
        mUnit = unit;
        mAddScene = addScene;
        mDelay = delay;
    }
    size_t SceneCount() const
    {
        QMutexLocker lock(&mMutex);
        return mScenes.size();
    }
    sSceneSeen LastScene() const
    {
        // Before the first scene has come this gives an empty one, which looks like the read of a
        // scene without data. Tests therefore check the count first.
        QMutexLocker lock(&mMutex);
        return mScenes.empty() ? sSceneSeen() : mScenes.back();
    }

private:
    mutable QMutex mMutex;
    UWORD mStoreScene = NO_SCENE;
    QString mUnit;
    UWORD mAddScene = 0;
    int mDelay = 0;
    // One entry for each scene handed over, in order and never cleared, so the size tells how
    // often the intermediate has read.
    std::vector<sSceneSeen> mScenes;
};

class EmbeddedPatchRecallIntTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mRunner = std::make_unique<cCoreRunner>();
        // The rack calls back with its storage manager, so the scenes are saved before a test
        // makes its intermediate.
        mRack = std::make_unique<cEmbeddedRecallRack>([this](cQVTSceneStorageManager &files) { SaveScenes(files); });
        ASSERT_TRUE(mRack->Valid());
        // An ASSERT in SaveScenes returns from SaveScenes alone. This check turns such a failure
        // into one of SetUp, so no test runs on scenes that were not saved.
        ASSERT_FALSE(HasFatalFailure());
    }
    void TearDown() override
    {
        {
            // Under this lock no message is dispatched to the intermediate while it is being
            // deleted. The block ends the lock before the rack and the core are taken down.
            cSyscallPollLocker lock;
            mIntermediate.reset();
        }
        mRack.reset();
        mRunner.reset();
    }

    void SaveScenes(cQVTSceneStorageManager &files)
    {
        cStageBoxScene big;
        big.mHeader.mName = "Big";
        big.mHeader.mHasData = true;
        const std::vector<UBYTE> status(BIG_STATUS, 0x5A);
        big.mData.AppendEntry("Input Mixer", 11, status.data(), ULONG(status.size()));
        ASSERT_TRUE(files.SaveScene(READ_SCENE, big));

        cStageBoxScene locked;
        locked.mHeader.mName = "Locked";
        locked.mHeader.mLocked = true;
        // The recall is written into the scene before it is saved, because the rack refuses to add
        // one to a locked scene.
        cEmbeddedRecallRack::AppendRecall(locked, cEmbeddedRecallRack::RecallStatus(4, 256, "Local Unit"));
        ASSERT_TRUE(files.SaveScene(LOCKED_SCENE, locked));

        // Filled to within a recall entry of the largest scene the rack
        // keeps: the rack answers no store into it.
        cStageBoxScene full;
        full.mHeader.mName = "Full";
        full.mHeader.mHasData = true;
        // 20 bytes below the limit, so the scene itself can still be saved but has no room for
        // another recall entry.
        const ULONG target = MAX_SCENE_DATA_LENGTH - 20;
        const std::vector<UBYTE> filler(64000, 0x11);
        while (full.mData.mUsedLength < target)
        {
            const ULONG room = target - full.mData.mUsedLength;
            // EntrySize(11, 0) is what an entry takes without any status. With 10000 bytes of room
            // the status gets 10000 less that size, so the last entry brings the length exactly to
            // the target and ends the loop.
            const ULONG statusLength = std::min<ULONG>(ULONG(filler.size()), room - cSceneData::EntrySize(11, 0));
            full.mData.AppendEntry("Input Mixer", 11, filler.data(), statusLength);
        }
        ASSERT_TRUE(files.SaveScene(FULL_SCENE, full));
    }

    void MakeIntermediate()
    {
        cSyscallPollLocker lock;
        // The intermediate keeps a pointer to mOwner and asks it for the scene on a tick, so tests
        // make their choice before calling this.
        mIntermediate = MakeNetObject<cEmbeddedPatchRecallInt>(INTERMEDIATE_NAME, &mOwner);
    }
    // Ticks until `done` holds.
    static bool TickUntil(const std::function<bool()> &done)
    {
        // The condition is tried before a tick is sent, so nothing is sent when it already holds,
        // and again right after, so a met condition is noticed without another round. A tick that
        // fails counts as not done yet.
        return WaitFor([&] { return done() || (cCoreRunner::Tick() && done()); }, WaitLimits::ConditionMs());
    }
    bool TickUntilScene(size_t count)
    {
        // `count` is the total since the test began, not the number of further scenes.
        return TickUntil([&] { return mOwner.SceneCount() >= count; });
    }
    static void Ticks(int count)
    {
        // An assertion here ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        for (int t = 0; t < count; ++t)
            ASSERT_TRUE(cCoreRunner::Tick());
    }

    void AddThroughRack(UWORD scene, UWORD recallScene, UWORD delay, const std::string &unit)
    {
        // Adds a recall without the intermediate under test, so what it later reads does not rest
        // on its own store. The rack's recall object keeps these settings, which the test without
        // an edited scene relies on.
        ASSERT_TRUE(mRack->AddThroughRack(scene, recallScene, delay, unit));
    }
    // The data length of a scene as the rack keeps it in its file.
    ULONG StoredLength(UWORD scene)
    {
        // Queued messages are worked off first, so a store still under way is in the file before
        // it is read. EXPECT is used because a function that returns a value cannot contain
        // ASSERT.
        EXPECT_TRUE(cCoreRunner::Settle());
        cSyscallPollLocker lock;
        cStageBoxScene held;
        EXPECT_TRUE(mRack->Files().LoadScene(scene, held));
        return held.mData.mUsedLength;
    }
    // The rack's recall object, with the settings it was last given.
    static const cEmbeddedPatchRecall *RecallObject()
    {
        // Found by name, then cast without a check, so the name has to belong to an object of that
        // class.
        cSyscallPollLocker lock;
        return static_cast<const cEmbeddedPatchRecall *>(
            gRegistryRouter->FindObjectByName(cEmbeddedPatchRecall::OBJECT_NAME));
    }

    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cEmbeddedRecallRack> mRack;
    // Declared before mIntermediate, so it is destroyed after the object that points to it.
    cHeldChoice mOwner;
    tNetObjectPtr<cEmbeddedPatchRecallInt> mIntermediate;
};

TEST_F(EmbeddedPatchRecallIntTest, TheEditedSceneIsReadWholeOnceAndItsRecallsReadBack)
{
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 7, 256, "Local Unit"));
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 12, 0, "Desk B"));
    // Taken from the rack's file and not from the intermediate, as an independent measure of how
    // much has to arrive.
    const ULONG storedLength = StoredLength(READ_SCENE);
    // Makes sure the scene still is larger than one data message; otherwise the length check below
    // would say nothing about joining several.
    ASSERT_GT(storedLength, BIG_STATUS);

    mOwner.Choose(READ_SCENE);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    const sSceneSeen read = mOwner.LastScene();
    EXPECT_EQ(read.mName, "Big");
    EXPECT_EQ(read.mLength, storedLength) << "every data message of the scene";
    EXPECT_TRUE(read.mWhole);
    EXPECT_EQ(read.mRows, (std::vector<sRow>{{"Local Unit", 7, 256}, {"Desk B", 12, 0}}));

    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    EXPECT_EQ(mOwner.SceneCount(), 1u) << "a scene once read is not read again";

    // A scene the rack has no file for comes as an empty one.
    mOwner.Choose(40);
    ASSERT_TRUE(TickUntilScene(2));
    EXPECT_EQ(mOwner.LastScene().mLength, 0u);
    EXPECT_TRUE(mOwner.LastScene().mRows.empty());

    // A fresh look reads the same scene again.
    {
        cSyscallPollLocker lock;
        // The owner's choice stays at 40, so without this the tick would find nothing to do.
        // Clearing makes the intermediate forget which scene it has read.
        mIntermediate->ClearCurrentPatch();
    }
    ASSERT_TRUE(TickUntilScene(3));
    EXPECT_EQ(mOwner.LastScene().mLength, 0u);
}

TEST_F(EmbeddedPatchRecallIntTest, AStoredRecallIsTheRackScenesNewRecordAndTheOwnerGetsTheNewScene)
{
    mOwner.Choose(READ_SCENE);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    EXPECT_TRUE(mOwner.LastScene().mRows.empty());

    struct sCase
    {
        const char *mUnit;
        UWORD mScene;
        // Tenths of a second go in and 1/256 come out: 15 * 256 / 10 is 384 and 2400 * 256 / 10 is
        // 61440. The second case also shows that this rack's list name is stored as "Local Unit".
        int mTenths;
        sRow mStored;
    };
    const sCase cases[] = {
        {"Local Unit", 9, 15, {"Local Unit", 9, 384}},
        {"My Kalix", 499, 2400, {"Local Unit", 499, 61440}},
        {"Desk B", 0, 0, {"Desk B", 0, 0}},
    };
    // Grows by one record a round, so each comparison also shows that the earlier recalls stayed
    // and that the new one went to the end.
    std::vector<sRow> expected;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mUnit);
        mOwner.Choose(READ_SCENE, c.mUnit, c.mScene, c.mTenths);
        const size_t before = mOwner.SceneCount();
        {
            cSyscallPollLocker lock;
            mIntermediate->StoreEmbeddedRecall();
            // Checked under the same lock as the call, so the answer cannot arrive in between and
            // clear the flag.
            EXPECT_TRUE(mIntermediate->IsStorePending());
        }
        ASSERT_TRUE(TickUntilScene(before + 1));
        // The store is over before the owner is handed the new scene, so an owner may allow the
        // next Add when it gets one.
        EXPECT_FALSE(mIntermediate->IsStorePending());
        expected.push_back(c.mStored);
        EXPECT_EQ(mOwner.LastScene().mRows, expected);
        // The intermediate hands the rack's recall object its settings before the store; these are
        // the values it was given, already converted.
        EXPECT_EQ(RecallObject()->GetScene(), c.mScene);
        EXPECT_EQ(RecallObject()->GetDelay(), c.mStored.mDelay);
    }
    EXPECT_EQ(mRack->Stored(READ_SCENE), expected);
    EXPECT_EQ(StoredLength(READ_SCENE), mOwner.LastScene().mLength);
}

TEST_F(EmbeddedPatchRecallIntTest, RemovingTheMiddleOfThreeKeepsTheFirstAndTheLast)
{
    // Unit, scene and delay differ in all three, so a record joined from parts of two others would
    // show.
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 10, 0, "Local Unit"));
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 11, 256, "Desk B"));
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 12, 512, "Desk C"));
    mOwner.Choose(READ_SCENE);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    ASSERT_EQ(mOwner.LastScene().mRows.size(), 3u);

    {
        cSyscallPollLocker lock;
        // The index counts recalls and not entries of the scene: 1 is "Desk B", although the scene
        // also holds its "Input Mixer" entry.
        mIntermediate->DeleteEmbeddedPatchRecall(1);
    }
    ASSERT_TRUE(TickUntilScene(2));
    const std::vector<sRow> kept = {{"Local Unit", 10, 0}, {"Desk C", 12, 512}};
    EXPECT_EQ(mOwner.LastScene().mRows, kept);
    EXPECT_EQ(mRack->Stored(READ_SCENE), kept);
}

TEST_F(EmbeddedPatchRecallIntTest, ALockedSceneRefusesTheStoreAndKeepsItsList)
{
    mOwner.Choose(LOCKED_SCENE, "Local Unit", 9, 15);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    const std::vector<sRow> before = {{"Local Unit", 4, 256}};
    // A locked scene can be read like another; it is the store that the rack refuses.
    ASSERT_EQ(mOwner.LastScene().mRows, before);

    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mIntermediate->StoreEmbeddedRecall();
    }
    // The refusal is traced on the dispatch thread as the wait ends.
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return !mIntermediate->IsStorePending() && traces.Count("Failed to add object to scene") > 0; }));
    EXPECT_EQ(traces.Count("Failed to add object to scene"), 1);
    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    EXPECT_EQ(mOwner.SceneCount(), 1u) << "a refused store reads nothing again";
    // The rack's own scene is compared as well, since the owner's list alone would not show a
    // recall stored in spite of the refusal.
    EXPECT_EQ(mRack->Stored(LOCKED_SCENE), before);
}

TEST_F(EmbeddedPatchRecallIntTest, WithNoSceneEditedNothingIsReadStoredOrRemoved)
{
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 2, 0, "Local Unit"));
    const std::vector<sRow> stored = mRack->Stored(READ_SCENE);
    const ULONG storedLength = StoredLength(READ_SCENE);
    mOwner.Choose(READ_SCENE);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));

    // The current settings are not a scene that can be edited. The unit, scene and delay are
    // valid, so the refusals below can come from the store scene alone.
    mOwner.Choose(CURRENT_SETTINGS_SCENE, "Local Unit", 8, 10);
    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    EXPECT_EQ(mOwner.SceneCount(), 1u) << "the list keeps what it had";

    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mIntermediate->StoreEmbeddedRecall();
        // The refusal comes within the call, before anything is sent, so no answer is awaited.
        EXPECT_FALSE(mIntermediate->IsStorePending());
        // The list still shows the recall read before, so index 0 exists there. The edited scene
        // is what stops the removal.
        mIntermediate->DeleteEmbeddedPatchRecall(0);
    }
    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    EXPECT_EQ(traces.Count("no scene is edited"), 1);
    EXPECT_EQ(traces.Count("not removed"), 1);
    // 2 comes from the AddThroughRack call at the start; a store that had gone ahead would have
    // left 8.
    EXPECT_EQ(RecallObject()->GetScene(), 2) << "the recall object was not given new settings";
    EXPECT_EQ(mOwner.SceneCount(), 1u);
    EXPECT_EQ(mRack->Stored(READ_SCENE), stored);
    EXPECT_EQ(StoredLength(READ_SCENE), storedLength);
}

TEST_F(EmbeddedPatchRecallIntTest, DeletedUnderTheLockItsOwnerHearsNoLateAnswer)
{
    mOwner.Choose(READ_SCENE, "Local Unit", 9, 15);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    {
        cSyscallPollLocker lock;
        // Store and deletion share one lock, so no answer can be dispatched between them: the
        // request is already on its way when the object goes.
        mIntermediate->StoreEmbeddedRecall();
        mIntermediate.reset();
    }
    // The rack does its part and answers an object that is gone.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mRack->Stored(READ_SCENE).size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    EXPECT_EQ(mOwner.SceneCount(), 1u);
}

TEST_F(EmbeddedPatchRecallIntTest, AStoreTheRackNeverAnswersIsGivenUpAndTheSceneReadAgain)
{
    mOwner.Choose(FULL_SCENE, "Local Unit", 9, 15);
    MakeIntermediate();
    ASSERT_TRUE(TickUntilScene(1));
    const sSceneSeen full = mOwner.LastScene();
    // Guards the setup: with more room left, the rack would take the recall and answer, and the
    // test would not reach the wait.
    ASSERT_GT(full.mLength, MAX_SCENE_DATA_LENGTH - 40);

    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mIntermediate->StoreEmbeddedRecall();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return traces.Count("Scene exceeds maximum size") == 1; }));
    // The rack traces the oversized scene but sends no reply, so only the tick count can end this
    // store.
    EXPECT_TRUE(mIntermediate->IsStorePending());

    // A message of another kind, sent from the requester's handle, is traced and must not be taken
    // for the answer.
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), 300, {1, 2}, mRack->Requester().GetHandle()));
    EXPECT_EQ(traces.Count("Unexpected reply in mWaitingForAddObjectToPatch: 300"), 1);
    {
        cSyscallPollLocker lock;
        // A second store during the wait is refused with a trace, so the pending flag keeps
        // standing for one request.
        mIntermediate->StoreEmbeddedRecall();
    }
    EXPECT_EQ(traces.Count("the last store is still unanswered"), 1);

    // Checks the limit to the tick: one short of ANSWER_TICKS still waits, the next gives up. This
    // holds only as long as nothing between the store and here sends a tick.
    ASSERT_NO_FATAL_FAILURE(Ticks(cEmbeddedPatchRecallInt::ANSWER_TICKS - 1));
    EXPECT_TRUE(mIntermediate->IsStorePending());
    EXPECT_EQ(mOwner.SceneCount(), 1u) << "nothing is read while the store is awaited";
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    EXPECT_FALSE(mIntermediate->IsStorePending());
    // Once the store is given up its outcome is unknown, so the intermediate reads the scene
    // again. The unchanged length and the empty list show that nothing was stored.
    ASSERT_TRUE(TickUntilScene(2));
    EXPECT_EQ(mOwner.LastScene().mLength, full.mLength);
    EXPECT_TRUE(mOwner.LastScene().mRows.empty());
}

TEST_F(EmbeddedPatchRecallIntTest, ARefusalOfTheSceneRequestGivesAnEmptySceneAndWhatFollowsIsDropped)
{
    // Gives the real scene a recall, so an empty result can only come from the refusal and not
    // from the scene itself.
    ASSERT_NO_FATAL_FAILURE(AddThroughRack(READ_SCENE, 7, 256, "Local Unit"));
    mOwner.Choose(READ_SCENE);
    MakeIntermediate();
    // The look-ups need no tick: once they are done, the next tick reads.
    ASSERT_TRUE(cCoreRunner::Settle());

    cTraceCollector traces;
    {
        // The refusal is queued before the tick sends the request, so it
        // comes before the rack's answer.
        cSyscallPollLocker lock;
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
        // The sender is the rack's scene manager, the object the request goes to, so the
        // intermediate takes this as the reply to its request.
        SyscallSendMessage(
            MakeCoreMessage(LOCAL_CONNECTION_ID, mIntermediate->GetHandle(), mRack->Manager().GetHandle(), M_REPLY_FAIL, {}));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mOwner.SceneCount(), 1u);
    EXPECT_EQ(mOwner.LastScene().mLength, 0u);
    EXPECT_EQ(mOwner.LastScene().mName, "");
    EXPECT_TRUE(mOwner.LastScene().mRows.empty());
    // At least one and not an exact count, as the test does not fix how many messages of the
    // rack's real answer are turned away.
    EXPECT_GE(traces.Count("Unexpected OK message"), 1) << "the answer that came after is not taken";
    ASSERT_NO_FATAL_FAILURE(Ticks(5));
    // The refused scene counts as read: later ticks with the same choice do not ask for it again.
    EXPECT_EQ(mOwner.SceneCount(), 1u);
}
} // namespace EmbeddedPatchRecallIntTestDetail
