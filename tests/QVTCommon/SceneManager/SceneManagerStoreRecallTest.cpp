/*
 * Drives a scene manager through protocol messages and checks the replies, notifications, traces,
 * object requests and scene files that result. The echo objects stand for the controlled parts:
 * they answer a status request with mStatus, can be told to hold or refuse it, and record what
 * reached them. mRequester and the echo objects collect messages until cleared, so a test clears
 * them after its preparation and before the step whose messages it counts. Stores can be read back
 * from disk at once, while single additions and removals stay in the held scene until another
 * scene replaces it. A second fixture repeats the main runs on a manager built with a handle
 * cache.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "SceneManagerHarness.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace
{
using namespace SceneManagerProtocol;

// Builds a payload with the scene number high byte first, then the role: scene 12 gives 0, 12, 0.
std::vector<UBYTE> SceneAndRole(UWORD scene, UBYTE role = 0)
{
    return {UBYTE(scene >> 8), UBYTE(scene), role};
}
std::vector<UBYTE> Scene(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene)};
}
// Appends the name and its closing NUL to the scene number, so scene 7 with "Empty" becomes eight
// bytes. Requests that carry a NUL-terminated name are refused when that last byte is absent.
std::vector<UBYTE> SceneAndName(UWORD scene, const std::string &name)
{
    std::vector<UBYTE> payload = Scene(scene);
    payload.insert(payload.end(), name.begin(), name.end());
    payload.push_back(0);
    return payload;
}

// Three objects with statuses of different lengths, three, two and one bytes, so that a mixed-up
// entry or length shows in the comparison. The order in which they are added is the order in which
// a store files them, and several tests rely on it.
class SceneManagerStore : public cSceneManagerFixture
{
protected:
    void SetUp() override
    {
        cSceneManagerFixture::SetUp();
        mA = AddEcho(*mManager, "Input Mixer", {1, 2, 3});
        mB = AddEcho(*mManager, "Mix Mixer", {4, 5});
        mC = AddEcho(*mManager, "DCA", {6});
        Listen(*mManager, P_HEADER_CHANGED);
        Listen(*mManager, P_RECALL_COMPLETE);
        Listen(*mManager, P_RECALL_STARTING);
        Listen(*mManager, P_ACTION_QUEUE_LENGTH);
    }

    // Reads the scene file through a separate storage manager, so it shows what reached the disk
    // and not what the manager holds in memory. The returned reference points at mLoaded and its
    // content changes with the next call.
    const cPlainScene &Stored(UWORD scene)
    {
        cQVTSceneStorageManager(Folder("Rack")).LoadScene(scene, mLoaded);
        return mLoaded;
    }
    cPlainScene mLoaded;

    // Plain pointers to objects whose lifetime is governed by mObjects; a test that erases an
    // object there must stop using its pointer.
    cEchoObject *mA = nullptr;
    cEchoObject *mB = nullptr;
    cEchoObject *mC = nullptr;
};
} // namespace

// Pins the whole table by number, so any change to a state, an event or an action order has to be
// repeated here. For example, expected[0][1] is {0, 1}: event 1 in state 0 stays in state 0 and
// runs action 1, the error that ReplyOkWhileIdleIsAnErrorAnsweredWithFail provokes. State 7 is
// left only by event 8.
TEST(SceneManagerTable, TransitionsAreThoseOfTheProtocol)
{
    // next state / action per state (rows) and event (columns).
    const int expected[8][9][2] = {
        {{0, 1}, {0, 1}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}, {7, 0}, {0, 0}},
        {{0, 10}, {2, 2}, {1, 3}, {1, 1}, {1, 1}, {1, 0}, {1, 1}, {1, 1}, {1, 1}},
        {{0, 14}, {0, 15}, {2, 3}, {2, 1}, {2, 1}, {2, 0}, {1, 1}, {2, 1}, {2, 1}},
        {{3, 1}, {3, 9}, {3, 1}, {3, 1}, {3, 1}, {4, 8}, {1, 1}, {3, 1}, {3, 1}},
        {{4, 11}, {4, 9}, {4, 1}, {4, 1}, {4, 1}, {0, 6}, {1, 1}, {4, 0}, {4, 1}},
        {{0, 1}, {5, 13}, {5, 3}, {5, 5}, {5, 1}, {0, 12}, {5, 13}, {5, 0}, {5, 1}},
        {{0, 1}, {6, 0}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}, {7, 0}, {0, 0}},
        {{7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {0, 16}},
    };
    for (int state = 0; state < 8; ++state)
        for (int event = 0; event < 9; ++event)
        {
            // Names the cell in a failure message, since the two comparisons below are shared by
            // all 72 cells.
            SCOPED_TRACE(testing::Message() << "state " << state << " event " << event);
            EXPECT_EQ(int(cSceneManager::FSM[state][event].mNextState), expected[state][event][0]);
            EXPECT_EQ(int(cSceneManager::FSM[state][event].mAction), expected[state][event][1]);
        }
}

// One store asks each object once, sends one reply and one header notification, and leaves the
// manager idle.
TEST_F(SceneManagerStore, StoreAsksEveryObjectAndFilesTheScene)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(12)));
    for (cEchoObject *echo : {mA, mB, mC})
        EXPECT_EQ(echo->SeenWith(M_ALL_GET_CURRENT_STORE).size(), 1u);
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(Words(P_HEADER_CHANGED), (std::vector<UWORD>{12}));

    const cPlainScene &stored = Stored(12);
    EXPECT_EQ(EntryNames(stored.mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer", "DCA"}));
    EXPECT_EQ(StatusOf(stored.mData, "Mix Mixer"), (std::vector<UBYTE>{4, 5}));
    // The default name counts from one while scene numbers count from zero, so scene 12 is called
    // "Scene 13". File names follow the same shift.
    EXPECT_EQ(stored.mHeader.mName, "Scene 13");
    EXPECT_TRUE(stored.mHeader.mHasData);
    EXPECT_FALSE(mManager->IsBusy());
}

// Checks the order inside a recall. The undo scene has to be captured before any stored status
// goes out, otherwise it would contain the recalled values and undo would change nothing.
TEST_F(SceneManagerStore, RecallCapturesUndoThenSendsEveryStoredStatusWithTheCrossFade)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(12)));
    // The time is a two-byte value, high byte first: 0x0280 is 640, which arrives at the objects
    // as 125 frames.
    ASSERT_TRUE(Send(M_SET_SCENE_CROSS_FADE, {0, 12, 0x02, 0x80})); // 640
    // Makes the live status differ from the stored one, so that the undo scene (9, 9, 9) and the
    // recalled payload (1, 2, 3) cannot be confused.
    mA->mStatus = {9, 9, 9};
    for (cEchoObject *echo : {mA, mB, mC})
        echo->ClearSeen();
    mRequester->Clear();

    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(12)));
    for (cEchoObject *echo : {mA, mB, mC})
    {
        const std::vector<cEchoObject::sSeen> seen = echo->Seen();
        // Stops the test before seen[0] and seen[1] are read from a list that may be too short.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].mMethod, M_ALL_GET_CURRENT_STORE); // the undo capture first
        EXPECT_EQ(seen[1].mMethod, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
        EXPECT_EQ(seen[1].mCrossFade, 125);
    }
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)[0].mPayload, (std::vector<UBYTE>{1, 2, 3}));
    EXPECT_EQ(StatusOf(mManager->mUndoScene.mData, "Input Mixer"), (std::vector<UBYTE>{9, 9, 9}));
    EXPECT_EQ(Words(P_RECALL_STARTING), (std::vector<UWORD>{12}));
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{12}));
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_OK).empty()); // the capture answers nobody
    EXPECT_EQ(gCrossFadeTimeInFrames, 0); // cleared once the statuses were delivered
    EXPECT_EQ(mManager->mLast[0].mSceneNumber, 12);
}

// The smallest non-zero time. With 640 giving 125 frames and 256 giving 50, one step is worth
// about 0.2 of a frame and ends up as 0.
TEST_F(SceneManagerStore, CrossFadeOfOneStepRoundsToNoFrames)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(3)));
    ASSERT_TRUE(Send(M_SET_SCENE_CROSS_FADE, {0, 3, 0, 1}));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(3)));
    ASSERT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)[0].mCrossFade, 0);
}

// The manager adds itself to the node's busy count while a store waits for an object, and has to
// take itself off again when the store ends. A held reply keeps the store open long enough to see
// both.
TEST_F(SceneManagerStore, BusyNodeCountsTheManagerWhileAStoreWaits)
{
    mB->mHold = true;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(4)));
    EXPECT_TRUE(mManager->IsBusy());
    EXPECT_EQ(mNode->GetBusyCount(), 1);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Words(P_ACTION_QUEUE_LENGTH).size(), 1u); // the first report comes at once
    mB->Release();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mManager->IsBusy());
    EXPECT_EQ(mNode->GetBusyCount(), 0);
}

// Reports are spaced by ticks, so a change of length between two reports is not announced at once.
// The final zero tells the listener that the queue has drained.
TEST_F(SceneManagerStore, QueueLengthIsReportedAtOnceThenEveryTenTicksAndEndsWithZero)
{
    // Holding the first object stops the store at its start, which is why the first report still
    // shows 3 for the three objects.
    mA->mHold = true;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(4)));
    ASSERT_TRUE(cCoreRunner::Tick());
    // Evaluates the received messages anew at each call. The length is a four-byte number, high
    // byte first, put together from two single bytes and the word at offset 2.
    const auto lengths = [&] {
        std::vector<ULONG> values;
        for (const sReceived &r : mRequester->ReceivedWithMethod(P_ACTION_QUEUE_LENGTH))
            values.push_back((ULONG(r.mPayload[0]) << 24) | (ULONG(r.mPayload[1]) << 16) | (r.Word(2)));
        return values;
    };
    EXPECT_EQ(lengths(), (std::vector<ULONG>{3}));
    mA->Release();
    // The store ends here, but the zero still waits for its tick: draining the work with Settle
    // does not use up any of the ten.
    ASSERT_TRUE(cCoreRunner::Settle());
    // Nine ticks after the first report: nothing; the tenth brings the 0.
    for (int tick = 0; tick < 9; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(lengths(), (std::vector<ULONG>{3}));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(lengths(), (std::vector<ULONG>{3, 0}));
}

// Recalls that arrive during a store are queued, so they cannot alter the objects while their
// statuses are being collected. Both scenes are stored beforehand because a recall needs data to
// send.
TEST_F(SceneManagerStore, RecallsDuringAStoreRunAfterItInArrivalOrder)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(1)));
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(2)));
    mRequester->Clear();
    mC->mHold = true;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(5)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(1)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(2)));
    EXPECT_EQ(mManager->GetRecallQueueLength(), 2u);
    EXPECT_TRUE(Words(P_RECALL_STARTING).empty());
    mC->Release();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Words(P_RECALL_STARTING), (std::vector<UWORD>{1, 2}));
    // Both recalls start, yet one completion is reported, for scene 2, the last in the queue.
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{2}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u); // the store's answer
}

// The fade is passed to the objects through the global gCrossFadeTimeInFrames, which successive
// recalls share. Each recall therefore has to set its own value before its statuses are sent.
TEST_F(SceneManagerStore, EachQueuedRecallKeepsItsOwnCrossFade)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(1)));
    ASSERT_TRUE(Send(M_SET_SCENE_CROSS_FADE, {0, 1, 0x02, 0x80})); // 125 frames
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(2)));
    ASSERT_TRUE(Send(M_SET_SCENE_CROSS_FADE, {0, 2, 0x01, 0x00})); // 50 frames
    mC->mHold = true;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(5)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(1)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(2)));
    mC->Release();
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UWORD> fades;
    for (const cEchoObject::sSeen &seen : mC->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED))
        fades.push_back(seen.mCrossFade);
    // The end of the first recall must not clear the second one's fade.
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades.back(), 50);
    EXPECT_EQ(gCrossFadeTimeInFrames, 0);
}

// A scene that has a header but no entries still reports start and completion, so listeners do not
// wait for an end that would not come. No object receives a status.
TEST_F(SceneManagerStore, SceneWithoutDataReportsItsRecallAndStaysPassive)
{
    // Setting a name creates the header without asking any object for a status, which gives a
    // scene without data.
    ASSERT_TRUE(Send(M_SET_SCENE_NAME, SceneAndName(7, "Empty")));
    mRequester->Clear();
    {
        // SceneRecall is called directly here and not through a message, so the test takes the
        // lock itself. The inner braces release it before Settle runs.
        cSyscallPollLocker lock;
        mManager->SceneRecall(7, 0);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Words(P_RECALL_STARTING), (std::vector<UWORD>{7}));
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{7}));
    EXPECT_TRUE(mManager->IsStatePassive());
    EXPECT_TRUE(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).empty());
}

// The lock is checked before anything is queued: no object is asked, no action is left behind and
// the manager does not become busy. It also covers renaming, hence the second failure reply.
TEST_F(SceneManagerStore, LockedSceneRefusesAStoreAndQueuesNothing)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(6)));
    ASSERT_TRUE(Send(M_SET_SCENE_LOCKED, {0, 6, 1}));
    mRequester->Clear();
    mA->ClearSeen();
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(6)));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mA->Seen().empty());
    EXPECT_EQ(mManager->GetActionQueueLength(), 0u);
    EXPECT_FALSE(mManager->IsBusy());
    ASSERT_TRUE(Send(M_SET_SCENE_NAME, SceneAndName(6, "New")));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 2u);
}

// This scene number addresses the current settings. They are collected from the objects like any
// scene, but end up in mCurrent and are sent out once, without a reply to the requester.
TEST_F(SceneManagerStore, StoreIntoCurrentSettingsSendsThemAndAnswersNobody)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(CURRENT_SETTINGS_SCENE)));
    EXPECT_EQ(mManager->mCurrentSettingsSent, 1);
    EXPECT_EQ(EntryNames(mManager->mCurrent.mData).size(), 3u);
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_OK).empty());
    EXPECT_FALSE(QFile::exists(Folder("Rack") + QStringLiteral("Scene 65535.dat")));
}

// A store rebuilds the entry list from the listed objects, apart from embedded recalls and custom
// MIDI, which it carries over. "Old" belongs to no listed object and disappears, while "DCA" is
// collected afresh and takes its place in the object order.
TEST_F(SceneManagerStore, ReStoreKeepsPreservedEntriesAtTheFront)
{
    cPlainScene scene;
    const UBYTE status[2] = {1, 1};
    scene.mData.AppendEntry("Old", 3, status, 2);
    scene.mData.AppendEntry(EMBEDDED_SCENE_RECALL_OBJECT_NAME, 21, status, 2);
    scene.mData.AppendEntry("DCA", 3, status, 1);
    scene.mData.AppendEntry(SCENE_CUSTOM_MIDI_OBJECT_NAME, 17, status, 2);
    // Written straight to disk, so the manager has to load the scene first to learn which entries
    // to keep.
    cQVTSceneStorageManager(Folder("Rack")).SaveScene(8, scene);

    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(8)));
    EXPECT_EQ(EntryNames(Stored(8).mData),
              (std::vector<std::string>{EMBEDDED_SCENE_RECALL_OBJECT_NAME, SCENE_CUSTOM_MIDI_OBJECT_NAME, "Input Mixer",
                                        "Mix Mixer", "DCA"}));
}

// Adding an object whose name is already in the scene overwrites that entry in place. Embedded
// recalls are the exception, because one scene may contain several under the same name.
TEST_F(SceneManagerStore, SingleAddReplacesAnEntryButAlwaysAppendsEmbeddedRecalls)
{
    AddEcho(*mManager, EMBEDDED_SCENE_RECALL_OBJECT_NAME, {0, 3});
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(9)));
    mRequester->Clear();
    // Two bytes become four, so the replacement has to move the entries behind it. "Input Mixer"
    // keeps its length of three, which covers the case without a move.
    mB->mStatus = {7, 7, 7, 7};
    mA->mStatus = {8, 8, 8};
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(9, "Mix Mixer")));
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(9, "Input Mixer")));
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(9, EMBEDDED_SCENE_RECALL_OBJECT_NAME)));
    // A replaced entry is quiet; an appended one is announced and answered.
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(Words(P_HEADER_CHANGED), (std::vector<UWORD>{9}));
    // Loading another scene saves the held one.
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(10)));
    const cPlainScene &stored = Stored(9);
    EXPECT_EQ(EntryNames(stored.mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer", "DCA",
                                                                  EMBEDDED_SCENE_RECALL_OBJECT_NAME,
                                                                  EMBEDDED_SCENE_RECALL_OBJECT_NAME}));
    EXPECT_EQ(StatusOf(stored.mData, "Mix Mixer"), (std::vector<UBYTE>{7, 7, 7, 7}));
    EXPECT_EQ(StatusOf(stored.mData, "Input Mixer"), (std::vector<UBYTE>{8, 8, 8}));
    EXPECT_TRUE(stored.mHeader.mHasEmbeddedRecall);
}

// An entry that does not fit is dropped whole with a trace, and the entries already there keep
// their place and length.
TEST_F(SceneManagerStore, StatusThatWouldPassTheSceneLimitIsNotStored)
{
    cPlainScene scene;
    std::vector<UBYTE> big(60000, 0xAB);
    for (int i = 0; i < 7; ++i)
    {
        const std::string name = "Filler " + std::to_string(i);
        scene.mData.AppendEntry(name.c_str(), ULONG(name.size()), big.data(), ULONG(big.size()));
    }
    // Fills the scene up to exactly 449990 bytes. An entry takes its status, its name and 3 more
    // bytes: seven times 60000 + 8 + 3 makes 420077, which leaves 449990 - 420077 - 11 = 29902 for
    // the last status. "Input Mixer" would then need 11 + 3 + 3 = 17 bytes and reach 450007.
    scene.mData.AppendEntry("Filler 7", 8, big.data(), 449990 - scene.mData.mUsedLength - 11);
    ASSERT_EQ(scene.mData.mUsedLength, 449990u);
    cQVTSceneStorageManager(Folder("Rack")).SaveScene(11, scene);

    cTraceCollector traces;
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(11, "Input Mixer")));
    EXPECT_EQ(traces.Count(QStringLiteral("Scene exceeds maximum size, mSceneSceneNumber = 11")), 1);
    EXPECT_EQ(mManager->mScene.mData.mUsedLength, 449990u);
}

// A store has to go on after an object refuses and after a look-up finds nothing. Each failure is
// traced once, its entry is left out, and the requester still gets a single OK.
TEST_F(SceneManagerStore, RefusedOrMissingObjectsDoNotStallTheStore)
{
    mB->mRefuse = true;
    AddEcho(*mManager, "Gone", {1}); // listed, then deleted below
    {
        cSyscallPollLocker lock;
        // Destroys the object just added, while its name stays in the manager's list and so is
        // still looked up by the store.
        mObjects.pop_back();
    }
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(13)));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(traces.Count(QStringLiteral("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for Mix Mixer")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Object could not be found - Gone")), 1);
    EXPECT_EQ(EntryNames(Stored(13).mData), (std::vector<std::string>{"Input Mixer", "DCA"}));
    EXPECT_FALSE(mManager->IsBusy());
}

// The stored scene still names "Mix Mixer" although the object is gone. The recall passes over
// that entry without a trace and still completes.
TEST_F(SceneManagerStore, RecallSkipsObjectsThatNoLongerExist)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(14)));
    {
        cSyscallPollLocker lock;
        mObjects.erase(mObjects.begin() + 1); // "Mix Mixer"
        // The name has to go together with the object, or the undo capture would look it up and
        // leave a trace. Index 1 depends on the order used in SetUp.
        mManager->mObjectNames.erase(mManager->mObjectNames.begin() + 1);
    }
    mB = nullptr;
    mRequester->Clear();
    cTraceCollector traces;
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(14)));
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(mC->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{14}));
    EXPECT_EQ(traces.Count(QStringLiteral("Mix Mixer")), 0);
}

// One request may carry several records, each a scene number with a NUL-terminated name, and gets
// one reply for all of them.
TEST_F(SceneManagerStore, RemovalIsSavedWhenAnotherSceneIsHeld)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(15)));
    mRequester->Clear();
    std::vector<UBYTE> records = SceneAndName(15, "Mix Mixer");
    const std::vector<UBYTE> second = SceneAndName(15, "DCA");
    records.insert(records.end(), second.begin(), second.end());
    ASSERT_TRUE(Send(M_REMOVE_OBJECT_FROM_SCENE, records));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    ASSERT_TRUE(Send(M_GET_SCENE_HEADER, Scene(16)));
    // Makes the manager hold scene 16, which writes the changed scene 15 to disk before Stored
    // reads it.
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(16)));
    EXPECT_EQ(EntryNames(Stored(15).mData), (std::vector<std::string>{"Input Mixer"}));
}

// A reply that nobody waits for must not move the state machine. The trace shows state 0 before
// and after event 1, as in the first row of the transition table.
TEST_F(SceneManagerStore, ReplyOkWhileIdleIsAnErrorAnsweredWithFail)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(1)));
    mRequester->Clear();
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_REPLY_OK, {}));
    EXPECT_EQ(traces.Count(QStringLiteral("cSceneManager Error - Cannot do this operation, mState: 0, Event:  1, "
                                          "OldmState: 0")),
              1);
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
}

TEST_F(SceneManagerStore, HeaderEditsAndRequestsAnswerAsThePeerExpects)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(17)));
    mRequester->Clear();
    // Longer than the name field on purpose: of the 25 characters, 20 are kept, followed by a NUL.
    // The description therefore begins at offset 21 of the header.
    ASSERT_TRUE(Send(M_SET_SCENE_NAME, SceneAndName(17, std::string(25, 'n'))));
    ASSERT_TRUE(Send(M_SET_SCENE_DESCRIPTION, SceneAndName(17, "Act two")));
    ASSERT_TRUE(Send(M_GET_SCENE_HEADER, Scene(17)));
    const std::vector<sReceived> replies = mRequester->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 3u);
    ASSERT_EQ(replies[2].mPayload.size(), 328u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(replies[2].mPayload.data())), std::string(20, 'n'));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(replies[2].mPayload.data() + 21)), "Act two");
    // Two notifications for the two edits; reading the header adds none.
    EXPECT_EQ(Words(P_HEADER_CHANGED), (std::vector<UWORD>{17, 17}));

    mRequester->Clear();
    // This request gives the name with a length byte in front and no NUL, unlike the requests that
    // SceneAndName builds.
    std::vector<UBYTE> request = {0, 17, 3, 'D', 'C', 'A'};
    ASSERT_TRUE(Send(M_GET_OBJECT_STATUS, request));
    request = {0, 17, 4, 'N', 'o', 'n', 'e'};
    ASSERT_TRUE(Send(M_GET_OBJECT_STATUS, request));
    const std::vector<sReceived> received = mRequester->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(received[0].mPayload, (std::vector<UBYTE>{6}));
    EXPECT_EQ(received[1].mMethod, M_REPLY_FAIL);
}

// A refused request must give exactly one failure reply and leave no trace of itself in the
// manager's state: not busy, and no filter targets taken over.
TEST_F(SceneManagerStore, MalformedRequestsAreRefusedWithATraceAndFail)
{
    struct sCase
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sCase> cases = {
        {"add without NUL", M_ADD_OBJECT_TO_SCENE, {0, 1, 'A', 'B'}},
        {"store too short", M_STORE_SCENE, {0, 1}},
        {"delete too short", M_DELETE_SCENE, {0}},
        {"header request empty", M_GET_SCENE_HEADER, {}},
        {"object name past the payload", M_GET_OBJECT_STATUS, {0, 1, 9, 'A'}},
        {"object name of 64 bytes", M_GET_OBJECT_STATUS, [] {
             // All 64 bytes are present, so the request is refused for the length of the name and
             // not because the payload ends early.
             std::vector<UBYTE> p = {0, 1, 64};
             p.insert(p.end(), 64, 'x');
             return p;
         }()},
        {"removal running past the end", M_REMOVE_OBJECT_FROM_SCENE, {0, 1, 'A', 0, 0, 2, 'B'}},
        {"removal empty", M_REMOVE_OBJECT_FROM_SCENE, {}},
        {"name without NUL", M_SET_SCENE_NAME, {0, 1, 'A'}},
        {"filter copy count past the payload", M_COPY_RECALL_FILTERS, {0, 1, 0, 3, 0, 2}},
        {"update list past the payload", M_APPLY_SCENE_UPDATE, {0, 2, 0, 1}},
        {"scope too short", M_AUTO_UPDATE_SCOPE, {1}},
        {"upload start too short", M_SCENE_UPLOAD_START, {0}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mRequester->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(Send(c.mMethod, c.mPayload));
        EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
        EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_OK).empty());
        EXPECT_FALSE(mManager->IsBusy());
        EXPECT_TRUE(mManager->mCopiedFilterTargets.empty());
    }
    // Short messages of methods without an answer are only traced.
    for (UWORD method : {M_SET_SCENE_LOCKED, M_SET_SCENE_CROSS_FADE, P_RECALL_ROLE_0, P_HEADER_CHANGED,
                         UWORD(P_LAST_RECALLED_ROLE_0), P_DEVICE_UPDATE_SCOPE})
    {
        SCOPED_TRACE(method);
        cTraceCollector traces;
        ASSERT_TRUE(Send(method, {}));
        EXPECT_GE(traces.Count(QStringLiteral("short")), 1);
    }
    EXPECT_FALSE(mManager->IsBusy());
}

// Deleting takes away the file and also empties the held scene, so that its old entries cannot be
// written back later. A locked scene keeps its file.
TEST_F(SceneManagerStore, DeleteRemovesTheFileUnlessLocked)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(18)));
    ASSERT_TRUE(Send(M_DELETE_SCENE, {0, 18, 0}));
    // Scene 18 is filed under the number 19.
    EXPECT_FALSE(QFile::exists(Folder("Rack") + QStringLiteral("Scene 19.dat")));
    EXPECT_EQ(mManager->mScene.mData.mUsedLength, 0u);
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(18)));
    ASSERT_TRUE(Send(M_SET_SCENE_LOCKED, {0, 18, 1}));
    mRequester->Clear();
    ASSERT_TRUE(Send(M_DELETE_SCENE, {0, 18, 0}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(QFile::exists(Folder("Rack") + QStringLiteral("Scene 19.dat")));
}

namespace
{
// The same store, recall and scope runs with a handle cache, where every
// look-up after the first store is answered at once from the cache.
class SceneManagerCachedLookups : public SceneManagerStore
{
protected:
    // Calls the base fixture directly and skips SceneManagerStore::SetUp, which would add the
    // objects to a manager that is about to be replaced. They are added after the exchange, so the
    // new manager lists them.
    void SetUp() override
    {
        cSceneManagerFixture::SetUp();
        {
            cSyscallPollLocker lock;
            mManager.reset(); // first, so that the name is free again
            mManager = MakeNetObject<cTestSceneManager>(RACK_OBJECT_NAME, Folder("Rack"), 8);
        }
        mA = AddEcho(*mManager, "Input Mixer", {1, 2, 3});
        mB = AddEcho(*mManager, "Mix Mixer", {4, 5});
        mC = AddEcho(*mManager, "DCA", {6});
        Listen(*mManager, P_RECALL_COMPLETE);
    }
};
} // namespace

// Look-ups answered from the cache must not change the order of messages or leave the state
// machine waiting. The first store fills the cache, and the following store, recalls and scope
// request run on it.
TEST_F(SceneManagerCachedLookups, StoreRecallAndScopeSendTheSameMessagesInTheSameOrder)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(12)));
    // A new and shorter status shows that the second store really collected it again and did not
    // keep the old entry.
    mA->mStatus = {7};
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(12))); // every look-up now cached
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 2u);
    EXPECT_EQ(EntryNames(Stored(12).mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer", "DCA"}));
    EXPECT_EQ(StatusOf(Stored(12).mData, "Input Mixer"), (std::vector<UBYTE>{7}));

    for (cEchoObject *echo : {mA, mB, mC})
        echo->ClearSeen();
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(12)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(12)));
    for (cEchoObject *echo : {mA, mB, mC})
    {
        std::vector<UWORD> methods;
        for (const cEchoObject::sSeen &seen : echo->Seen())
            methods.push_back(seen.mMethod);
        // The pattern appears twice because each recall captures its own undo scene before it
        // sends the stored statuses.
        EXPECT_EQ(methods, (std::vector<UWORD>{M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                               M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}));
    }
    EXPECT_EQ(mC->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).back().mPayload, (std::vector<UBYTE>{6}));
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{12, 12}));
    EXPECT_TRUE(mManager->IsStatePassive());

    ASSERT_TRUE(Send(M_ABSOLUTE_UPDATE_MODE, {1}));
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    // The scope request asks each object once for its tracked changes, and afterwards the manager
    // has to be passive and no longer busy.
    for (cEchoObject *echo : {mA, mB, mC})
        EXPECT_EQ(echo->SeenWith(M_CURRENT_STORE_TRACKING_CHANGES).size(), 1u);
    EXPECT_TRUE(mManager->IsStatePassive());
    EXPECT_FALSE(mManager->IsBusy());
}
