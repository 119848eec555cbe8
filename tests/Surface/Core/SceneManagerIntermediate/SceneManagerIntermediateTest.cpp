// "Scene Manager Intermediate" on a running core with two real scene
// managers (rack and surface, linked as the surface root links them), their
// echo objects, the real "Surface Scene Select" and recording stand-ins for
// the surface's keys, switch manager, Auto LED and the user interface's
// client: Go, Next, Store and Insert New from the keys, auto update, the
// refusals, confirmations, the non-volatile positions and the refused
// messages.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetManager.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediateOwner.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"

#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "SceneIntermediateRig.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
namespace P = SceneManagerIntermediateProtocol;
} // namespace

// Adds nothing to the fixture; it gives these cases a suite name of their own. Most cases follow
// one pattern: store scenes, set the go or current index, clear the client, press a key, then
// check both what was informed and what stayed silent.
class SceneManagerIntermediate : public cSceneIntermediateFixture
{
};

// Follows one press of Go to its end: a recall on both units, a single announcement, and the go
// scene moved on because auto increment is on.
TEST_F(SceneManagerIntermediate, AGoKeyRecallsOnBothUnitsAnnouncesTheSceneAndAdvancesTheGoScene)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // Must agree with the range 0x1000 to 0x102B that MakeIntermediate listens to. A new parameter
    // needs both changed.
    EXPECT_EQ(mIntermediate->GetNumberOfParameters(), 44);
    ASSERT_NO_FATAL_FAILURE(StoreScene(7));
    ASSERT_NO_FATAL_FAILURE(StoreScene(9));
    ASSERT_TRUE(Command(P::P_AUTO_INCREMENT_PREFERENCE, {1}));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 7}));
    mClient->Clear();
    // The echo counters are set to zero after the stores, so that what is counted below belongs to
    // this Go.
    mRackEcho->mStatusesSet = 0;
    mSurfaceEcho->mStatusesSet = 0;

    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 1));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_RECALLED).empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    const sReceived recalled = Informed(P::P_SCENE_RECALLED).at(0);
    ASSERT_EQ(recalled.mPayload.size(), 23u);
    EXPECT_EQ(recalled.Word(0), 7);
    // Two managers report the recall, yet the client hears of it once.
    EXPECT_EQ(Informed(P::P_SCENE_RECALLED).size(), 1u) << "announced once, when both units reported";
    EXPECT_EQ(mRackEcho->mStatusesSet.load(), 1);
    EXPECT_EQ(mSurfaceEcho->mStatusesSet.load(), 1);
    EXPECT_EQ(Informed(P::P_GO_DONE).size(), 1u);
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 7);
    // Scene 8 is empty, so the go index moves from 7 straight to 9.
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 9) << "the next scene with data";
    // The payload is four words, the current position twice and then the go position twice: 7, 7,
    // 9, 9. The last message is taken because the press may inform the positions more than once.
    EXPECT_EQ(Informed(P::P_POSITIONS).back().mPayload, (std::vector<UBYTE>{0, 7, 0, 7, 0, 9, 0, 9}));

    // The release is ignored.
    mClient->Clear();
    // PressKey settles the core before it returns, so an empty list here means that nothing was
    // sent, not that it is still on its way.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 0));
    EXPECT_TRUE(Informed(P::P_GO_DONE).empty());
}

// Auto update saves the scene that was recalled last, so the case first recalls 3 with the
// preference off, then turns it on and goes to 7.
TEST_F(SceneManagerIntermediate, WithAutoUpdateTheLastRecalledSceneIsStoredBeforeTheGo)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(3));
    ASSERT_NO_FATAL_FAILURE(StoreScene(7));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 3}));
    ASSERT_TRUE(Command(P::M_GO, {}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_RECALLED).empty(); }));
    // The announcement alone is not enough: auto update takes its scene from the last recalled
    // number, so both units' data must have it before the next Go.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        return mIntermediate->GetRackData().GetLastSceneRecalledNumber() == 3 &&
               mIntermediate->GetSurfaceData().GetLastSceneRecalledNumber() == 3;
    }));
    ASSERT_TRUE(Command(P::P_AUTO_UPDATE_PREFERENCE, {1}));
    EXPECT_EQ(Informed(P::P_AUTO_UPDATE_LED).back().mPayload, (std::vector<UBYTE>{1}));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 7}));
    mClient->Clear();

    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 1));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_RECALLED).empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UWORD> order;
    for (const sReceived &r : mClient->Received())
        if (r.mMethod == P::P_SCENE_STORED || r.mMethod == P::P_SCENE_RECALLED)
            order.push_back(UWORD(r.mMethod == P::P_SCENE_STORED ? 1000 + r.Word(0) : r.Word(0)));
    EXPECT_EQ(order, (std::vector<UWORD>{1003, 7})) << "store of 3 first, then the recall of 7";

    // The same preference again sends no LED message.
    mClient->Clear();
    ASSERT_TRUE(Command(P::P_AUTO_UPDATE_PREFERENCE, {1}));
    EXPECT_TRUE(Informed(P::P_AUTO_UPDATE_LED).empty());
}

// Each refusal leaves the scenes alone and says why.
TEST_F(SceneManagerIntermediate, RefusedGoesTellTheUserWhyAndRecallNothing)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(5));
    // One row is a name for the failure text, a step that creates the obstacle, and the refusals
    // the owner should then have counted.
    struct sCase
    {
        const char *mName;
        std::function<void()> mArrange;
        int mPermissionBlocked;
        int mControlBlocked;
    };
    // The rows differ in whom the refusal reaches: a missing permission counts as a permission
    // block, disabled controls and a go scene of 5 outside 10 to 19 as control blocks. A pending
    // confirmation reaches neither counter.
    const std::vector<sCase> cases = {
        {"no recall permission", [&] { mOwner.mPermissions.remove(35); }, 1, 0},
        {"surface controls disabled", [&] { mOwner.SetPreference(PREF_SCENE_DISABLE_SURFACE_CONTROLS, true); }, 0,
         1},
        {"go scene outside the role", [&] { mOwner.SetRange(10, 19); }, 0, 1},
        {"confirmation pending", [&] { ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {1})); }, 0, 0},
    };
    for (const sCase &c : cases)
    {
        mOwner.Reset();
        // The pending flag lives in the intermediate, so the owner's Reset does not clear it. It
        // is cleared here to keep the cases independent of their order.
        ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {0}));
        // The go scene is set while everything is still permitted, before the arrangement narrows
        // the range or takes the permission away.
        ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 5}));
        c.mArrange();
        mClient->Clear();
        mSurfaceEcho->mStatusesSet = 0;
        ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 1));
        EXPECT_EQ(mOwner.mPermissionBlockedCount.load(), c.mPermissionBlocked) << c.mName;
        EXPECT_EQ(mOwner.mControlBlockedCount.load(), c.mControlBlocked) << c.mName;
        EXPECT_TRUE(Informed(P::P_GO_DONE).empty()) << c.mName;
        // No status set on the surface's echo object means that no recall got as far as the
        // surface's scene manager.
        EXPECT_EQ(mSurfaceEcho->mStatusesSet.load(), 0) << c.mName;
    }
}

// Update is passed on to the client as a key message, and the intermediate stores nothing by
// itself. The client is not cleared in this case, so the counts are totals.
TEST_F(SceneManagerIntermediate, UpdateIsRelayedUnlessAConfirmationIsPending)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::UPDATE_SWITCH, 1));
    EXPECT_EQ(Informed(P::P_UPDATE_KEY).size(), 1u);
    ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {1}));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::UPDATE_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    // Still the one message from the first press; the press made during the confirmation added
    // nothing.
    EXPECT_EQ(Informed(P::P_UPDATE_KEY).size(), 1u);
    EXPECT_TRUE(Informed(P::P_POSITIONS).empty());
    // A reply clears the pending flag; "no" does nothing more.
    ASSERT_TRUE(Command(P::P_RECALL_CONFIRM_REPLY, {0}));
    EXPECT_FALSE(mIntermediate->IsConfirmationPending());
}

// Covers both outcomes of Insert New: a free scene is stored and selected, and a full role range
// leads to a message instead.
TEST_F(SceneManagerIntermediate, InsertNewStoresTheFirstFreeSceneOfTheRoleOrSaysNoneIsFree)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    mOwner.SetRange(0, 19);
    // Leaves 5 to 9 free while the current scene is 10. A search from 10 that stopped at the end
    // of the range would find nothing, so the expected 5 also covers free scenes that lie before
    // the current one.
    for (UWORD scene : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4})
        ASSERT_NO_FATAL_FAILURE(StoreScene(scene));
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 10, 0, 10}));
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_STORED).empty(); }));
    EXPECT_EQ(Informed(P::P_SCENE_STORED)[0].Word(0), 5);
    // The new scene becomes both the current and the go scene.
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 5);
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 5);
    // Scene 5 must be known to hold data before the next press, or Insert New could still take it
    // for a free one.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mIntermediate->GetSceneExistsWithData(5); }));

    // These four fill the last gaps, so 0 to 19 is now full.
    for (UWORD scene : {6, 7, 8, 9})
        ASSERT_NO_FATAL_FAILURE(StoreScene(scene));
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    EXPECT_EQ(Informed(P::P_NO_FREE_SCENE).size(), 1u);
    EXPECT_TRUE(Informed(P::P_SCENE_STORED).empty());
}

// While a store is still under way on the rack, Insert New stores nothing
// and leaves the selection where it was (it used to move it to a scene that
// was never stored); once the store ends the keys say they act again and
// the next press stores the free scene.
TEST_F(SceneManagerIntermediate, InsertNewWhileAStoreIsUnderWayIsTurnedAwayAndLeavesTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    mOwner.SetRange(0, 19);
    ASSERT_NO_FATAL_FAILURE(StoreScene(0));
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 0, 0, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->Clear();
    // Forgets the messages of the earlier StoreScene; otherwise the wait below could be met by
    // that store and the key pressed too early.
    mRackEcho->ClearSeen();
    // Set before the store is sent. The echo object then withholds its answer and the rack's store
    // stays open until Release.
    mRackEcho->mHold = true;
    ASSERT_TRUE(Command(P::M_STORE, {0, 0}));
    // The store request has reached the echo object, so from here on the rack is certainly in the
    // middle of a store.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRackEcho->SeenWith(M_ALL_GET_CURRENT_STORE).empty(); }));

    // The keys' trace lines are plain ones, written to standard output.
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 0));
    // The selection is checked while the store is still held. Insert New must not move it to scene
    // 1 when it cannot store that scene.
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 0);

    mRackEcho->Release();
    // The single report is the held store of scene 0. The turned-away press adds no second one.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return Informed(P::P_SCENE_STORED).size() == 1; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_STORED).empty(); }));
    EXPECT_EQ(Informed(P::P_SCENE_STORED)[0].Word(0), 1);
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 1);
    // The capture spans both presses, so the refusal and the later line can be compared by
    // position in one string.
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

    // The trace counts scenes from one: "Scene 2" is index 1, the first free scene when index 0 is
    // taken.
    const int refused = printed.indexOf(QStringLiteral("Scene 2 not stored: the scene data is still busy with its scene manager"));
    const int ready = printed.indexOf(QStringLiteral("Scene keys ready again"));
    EXPECT_GE(refused, 0) << printed.toStdString();
    // indexOf gives -1 for missing text, so this and the check before it prove that both lines are
    // there and in the right order.
    EXPECT_GT(ready, refused) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Scene keys ready again")), 1) << printed.toStdString();
}

TEST_F(SceneManagerIntermediate, NextSkipsEmptyScenesAndStopsAtTheRolesEnd)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(3));
    ASSERT_NO_FATAL_FAILURE(StoreScene(120));
    // No go scene: the first Next only sets index 0, silently.
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0x01, 0xF4}));
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 0);
    EXPECT_TRUE(Informed(P::P_POSITIONS).empty());
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    // Scenes 1 and 2 are empty, so the go index moves from 0 to 3.
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 3);
    // A role ending at 99: the next scene, 120, is blocked and the go stays.
    mOwner.SetRange(0, 99);
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    // The next scene with data is 120, beyond 99. The step is refused and counted as a control
    // block; it is not shortened to some scene inside the range.
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 3);
    EXPECT_EQ(mOwner.mControlBlockedCount.load(), 1);
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::PREVIOUS_SWITCH, 1));
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 3) << "nothing with data below 3";
}

TEST_F(SceneManagerIntermediate, TheResetKeyHeldWithGoUndoesTheRecallAndAnnouncesOnlyTheOtherReport)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(2));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 2}));
    // A completed recall has to come first, so that there is something to undo.
    ASSERT_TRUE(Command(P::M_GO, {}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_RECALLED).empty(); }));
    mClient->Clear();
    mSwitchManager->Clear();

    // Value 1 with no release after it: the Reset key counts as held when Go is pressed.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::SWITCH_MANAGER, 1, 0x1004));
    EXPECT_TRUE(mSwitchManager->ReceivedWithMethod(0x1004).empty()) << "never echoed to its sender";
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 1));
    // Go uses up the held Reset key. The intermediate sends 0 back on the switch manager's
    // parameter, and the client gets the undo message.
    ASSERT_EQ(mSwitchManager->ReceivedWithMethod(0x1004).size(), 1u);
    EXPECT_EQ(mSwitchManager->ReceivedWithMethod(0x1004)[0].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(Informed(P::P_UNDO_RECALL_DONE).size(), 1u);

    // The first recall report after the undo is not announced, the second is.
    OnDispatch([&] { mIntermediate->SceneRecalled(cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX, 2); });
    EXPECT_TRUE(Informed(P::P_SCENE_RECALLED).empty());
    OnDispatch([&] { mIntermediate->SceneRecalled(cSceneManagerIntermediateData::SCENE_DATA_TARGET_SURFACE, 2); });
    EXPECT_EQ(Informed(P::P_SCENE_RECALLED).size(), 1u);

    cTraceCollector traces;
    // The cast makes a target that is neither the stage box nor the surface. It must end in a
    // trace line.
    OnDispatch([&] { mIntermediate->SceneRecalled(cSceneManagerIntermediateData::eSceneDataTarget(2), 2); });
    EXPECT_EQ(traces.Count("Unhandled eSceneDataTarget: 2"), 1);
}

TEST_F(SceneManagerIntermediate, ALockedSceneIsNeitherStoredNorDeleted)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(4));
    // The lock is set in the rack's data alone, and the intermediate already treats the scene as
    // locked.
    mIntermediate->GetRackData().ToggleLock(4);
    // The lock takes effect some time after the call, so wait for it; pressing Store earlier would
    // overwrite the scene.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        return mIntermediate->GetSceneLocked(4);
    }));
    // The Store key acts on the current scene, so the locked one has to be selected first.
    ASSERT_TRUE(Command(P::M_SET_CURRENT_INDEX, {0, 4}));
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::STORE_SWITCH, 1));
    EXPECT_EQ(mOwner.mControlBlockedCount.load(), 1);
    // The delete names its scene in the message, so it does not depend on the selection. That it
    // was refused shows in the missing report and in the scene still having data.
    ASSERT_TRUE(Command(P::M_DELETE, {0, 4}));
    EXPECT_TRUE(Informed(P::P_SCENE_DELETED).empty());
    EXPECT_TRUE(Informed(P::P_SCENE_STORED).empty());
    EXPECT_TRUE(mIntermediate->GetSceneExistsWithData(4));
}

TEST_F(SceneManagerIntermediate, MethodTwelveAsksToConfirmTheUndoStoreWithTheBackupScene)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // A general store method, which the intermediate takes as a request to undo the last store. It
    // asks the user first and marks a confirmation as pending.
    ASSERT_TRUE(Command(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    EXPECT_TRUE(mIntermediate->IsConfirmationPending());
    ASSERT_EQ(Informed(P::P_UNDO_STORE_CONFIRM_REQUEST).size(), 1u);
    // 0xFFFF stands in for the scene number, as there is no backup.
    EXPECT_EQ(Informed(P::P_UNDO_STORE_CONFIRM_REQUEST)[0].Word(0), 0xFFFF);
    // Even a "yes" with nothing to undo must clear the pending flag, because keys are ignored for
    // as long as it is set.
    ASSERT_TRUE(Command(P::P_UNDO_STORE_CONFIRM_REPLY, {1}));
    EXPECT_FALSE(mIntermediate->IsConfirmationPending());
    EXPECT_TRUE(Informed(P::P_UNDO_STORE_STARTED).empty()) << "no backup: nothing to undo";
}

TEST_F(SceneManagerIntermediate, PositionsAndTheCueListNameSurviveARestartAndABrokenRegionIsCleared)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // Two different values, 12 and 13, so that current and go being swapped on the way through the
    // store would be noticed.
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 12, 0, 13}));
    // The list is set before the save, so that the saved list starts with scene 3, the entry
    // looked for after the restart.
    ASSERT_TRUE(Command(P::M_SET_CUE_LIST, CueListPayload({3})));
    ASSERT_TRUE(Command(P::M_SAVE_CUE_FILE, Name("Show A")));
    ASSERT_EQ(mIntermediate->GetCurrentSceneIndex(), 12);
    ASSERT_EQ(mIntermediate->LastLoadedCuelistName(), "Show A");
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 12);
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 13);
    EXPECT_EQ(mIntermediate->LastLoadedCuelistName(), "Show A");
    EXPECT_EQ(mIntermediate->GetRawCueList()[0], 3) << "Cuelist.dat is read at start";

    // A new listener gets the positions and the name at once.
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late.reset(new cListener("Late Client", 0x30));
    }
    // With `sync` on, the intermediate answers a new listener with the current value. Nothing has
    // to change first.
    ASSERT_NO_FATAL_FAILURE(Listen(P::P_POSITIONS, true, late.get()));
    ASSERT_NO_FATAL_FAILURE(Listen(P::P_LAST_CUE_FILE, true, late.get()));
    ASSERT_EQ(late->ReceivedWithMethod(P::P_POSITIONS).size(), 1u);
    EXPECT_EQ(late->ReceivedWithMethod(P::P_POSITIONS)[0].mPayload, (std::vector<UBYTE>{0, 12, 0, 12, 0, 13, 0, 13}));
    ASSERT_EQ(late->ReceivedWithMethod(P::P_LAST_CUE_FILE).size(), 1u);
    std::vector<UBYTE> name = Name("Show A");
    // The name is sent in a fixed field of 21 bytes, padded with zeros: six characters of "Show A"
    // and 15 zeros.
    name.resize(21, 0);
    EXPECT_EQ(late->ReceivedWithMethod(P::P_LAST_CUE_FILE)[0].mPayload, name);
    {
        cSyscallPollLocker lock;
        // The late listener is on the inform list of the present intermediate, so it is removed
        // before the next restart replaces that object.
        late.reset();
    }

    // Flipping every bit of the first byte changes it whatever its value was. The region is then
    // no longer accepted, and positions and name start afresh instead of being read from damaged
    // data.
    ASSERT_NO_FATAL_FAILURE(Restart([](UBYTE *region) { region[0] ^= 0xFF; }));
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mIntermediate->LastLoadedCuelistName(), "");
}

TEST_F(SceneManagerIntermediate, ShortMessagesAreRefusedWithATrace)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // The rows miss the expected form by little: 999 bytes where a cue list has 1000, one byte for
    // a word, three for two words, no byte for a key, two for a one-byte reply, and a file name
    // without its closing zero.
    ExpectEachRefusedWithOneTrace(mIntermediate->GetHandle(),
                                  {{"set cue list", P::M_SET_CUE_LIST, std::vector<UBYTE>(999, 0)},
                                   {"set current", P::M_SET_CURRENT_INDEX, {1}},
                                   {"set both", P::M_SET_CURRENT_AND_GO_INDEX, {0, 1, 0}},
                                   {"go key", P::P_GO_KEY, {}},
                                   {"store reply", P::P_STORE_CONFIRM_REPLY, {1, 0}},
                                   {"load without end", P::M_LOAD_CUE_FILE, {'a', 'b'}}});
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 0);
    // A short upload is answered with a failure.
    ASSERT_TRUE(Command(P::M_UPLOAD_CUE_FILE, std::vector<UBYTE>(1020, 'a')));
    // An upload expects an answer, so besides being refused it gets a failure reply, which goes to
    // the client because Command names it as the sender.
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    // The name a wrongly accepted upload would have used: the first 20 characters with the .cue
    // ending.
    EXPECT_FALSE(QFileInfo::exists(ScenesFolder() + QString(1020, QLatin1Char('a')).left(20) + ".cue"));
}

TEST_F(SceneManagerIntermediate, TheSceneSelectObjectRelaysKeysTheResetKeyAndTheAutoLED)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_TRUE(Command(P::P_AUTO_UPDATE_PREFERENCE, {1}));
    // The LED got the preference's first value when linked, then the change.
    ASSERT_EQ(mAutoLED->ReceivedWithMethod(0x1000).size(), 2u);
    EXPECT_EQ(mAutoLED->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(mAutoLED->ReceivedWithMethod(0x1000)[1].mPayload, (std::vector<UBYTE>{1}));
    // A method outside its parameters goes to the net-object base.
    ASSERT_TRUE(cCoreRunner::Post(mSelect->GetHandle(), 0x100A, {1}));
    // 0x100A must not be passed on as if it were a control's parameter, so the LED gets nothing.
    EXPECT_TRUE(mAutoLED->ReceivedWithMethod(0x100A).empty());
}

// A scene Go soft key set to advance links both ways with "Surface Scene
// Select" 0x1001; its press goes and advances even without auto increment.
TEST_F(SceneManagerIntermediate, ASoftGoKeyThatAdvancesGoesAndMovesTheGoScene)
{
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    // Scene 2 gives the go index somewhere to advance to. Auto increment stays off, so the advance
    // can come from nothing but the kind of key.
    ASSERT_NO_FATAL_FAILURE(StoreScene(1));
    ASSERT_NO_FATAL_FAILURE(StoreScene(2));
    std::unique_ptr<cListener> softKey;
    {
        cSyscallPollLocker lock;
        softKey.reset(new cListener("Scene Soft Key", 1));
        RequestParameterLink("Scene Soft Key", 0x1000, P::SCENE_SELECT_NAME, P::SELECT_SOFT_GO_ADVANCE, false, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 1}));
    {
        // Published by hand because PressKey looks through the fixture's own keys and the switch
        // manager, and this soft key belongs to the test.
        cSyscallPollLocker lock;
        cJTNetMessage press(1);
        press.SetLength(1);
        press.SetDataBufferUBYTE(1, 0);
        softKey->Publish(0x1000, press);
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_GO_DONE).empty(); }));
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 1);
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 2);
    EXPECT_TRUE(softKey->ReceivedWithMethod(0x1000).empty()) << "its own press is not echoed";
    {
        cSyscallPollLocker lock;
        softKey.reset();
    }
}

// The copy/paste/reset manager undoes the last scene store through the
// intermediate: refused while the intermediate has no store to undo; once
// the surface's scene manager reports a backup of scene 3 for this role,
// a reset of the store-undo target asks to confirm the undo of scene 3.
TEST_F(SceneManagerIntermediate, TheCopyPasteResetUndoOfAStoreAsksForConfirmationOnlyOnceAStoreCanBeUndone)
{
    // Joins a real copy/paste/reset manager to the intermediate and sends it the same request
    // twice: before a store can be undone and after.
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    tNetObjectPtr<cCopyPasteResetManager> manager;
    std::unique_ptr<cListener> status;
    {
        cSyscallPollLocker lock;
        cSceneManagerIntermediate *intermediate = mIntermediate.get();
        // The second callback asks the intermediate anew, so a change in IsUndoStoreAvailable
        // takes effect without telling the manager. It holds a plain pointer, so the manager must
        // be gone before the intermediate.
        manager = MakeNetObject<cCopyPasteResetManager>(
            [](int) { return true; }, [intermediate] { return intermediate->IsUndoStoreAvailable(); });
        status = std::make_unique<cListener>("Copy Paste Reset Status", 8);
        // The two links bring the manager's outcomes, cannot do and task complete, to one
        // listener, so a test can check that one arrived and the other did not.
        RequestParameterLink(CopyPasteResetProtocol::MANAGER_NAME, CopyPasteResetProtocol::P_CANNOT_DO,
                             "Copy Paste Reset Status", CopyPasteResetProtocol::P_CANNOT_DO, false, false);
        RequestParameterLink(CopyPasteResetProtocol::MANAGER_NAME, CopyPasteResetProtocol::P_TASK_COMPLETE,
                             "Copy Paste Reset Status", CopyPasteResetProtocol::P_TASK_COMPLETE, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Both requests come from this one lambda, so the different outcomes are due to the
    // intermediate's state and not to the request.
    const auto resetUndo = [&] {
        return cCoreRunner::Post(manager->GetHandle(), CopyPasteResetProtocol::P_RESET_REQUEST,
                                 {UBYTE(CPR_TARGET_SCENE_STORE_UNDO), UBYTE(INPUT_CHANNEL), 0});
    };

    ASSERT_TRUE(resetUndo());
    ASSERT_TRUE(
        cCoreRunner::WaitFor([&] { return !status->ReceivedWithMethod(CopyPasteResetProtocol::P_CANNOT_DO).empty(); }));
    EXPECT_EQ(status->ReceivedWithMethod(CopyPasteResetProtocol::P_CANNOT_DO)[0].mPayload,
              (std::vector<UBYTE>{5, UBYTE(CPR_TARGET_SCENE_STORE_UNDO)}));
    EXPECT_TRUE(Informed(P::P_UNDO_STORE_CONFIRM_REQUEST).empty());

    // The Reset key asks the surface's scene manager for its backup; its
    // answer: role 0, scene 3, a store backed up (state 1), with data.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::SWITCH_MANAGER, 1, 0x1004));
    // The answer is posted by hand to the surface's data object, so no real backup is needed. Its
    // role 0 matches the role the intermediate was started with.
    ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetSurfaceData().GetHandle(), M_REPLY_OK, {0, 0, 3, 0, 1, 1}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mIntermediate->IsUndoStoreAvailable(); }));

    // Drops the refusal of the first request; the last check, that nothing was refused, is about
    // the second one.
    status->Clear();
    ASSERT_TRUE(resetUndo());
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_UNDO_STORE_CONFIRM_REQUEST).empty(); }));
    EXPECT_EQ(Informed(P::P_UNDO_STORE_CONFIRM_REQUEST)[0].Word(0), 3);
    // The manager's task is complete once the confirmation has been asked for. The case sends no
    // reply to that question and still gets the message.
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return !status->ReceivedWithMethod(CopyPasteResetProtocol::P_TASK_COMPLETE).empty(); }));
    EXPECT_EQ(status->ReceivedWithMethod(CopyPasteResetProtocol::P_TASK_COMPLETE)[0].mPayload,
              (std::vector<UBYTE>{3, UBYTE(CPR_TARGET_SCENE_STORE_UNDO), UBYTE(INPUT_CHANNEL), 0}));
    EXPECT_TRUE(status->ReceivedWithMethod(CopyPasteResetProtocol::P_CANNOT_DO).empty());

    {
        cSyscallPollLocker lock;
        // Removed while the intermediate still exists, because the manager's callback points to
        // it.
        manager.reset();
        status.reset();
    }
    // The helpers are a shared instance that outlives the manager. Deleting it after the manager
    // keeps its state from reaching the next case.
    cCopyPasteResetHelpers::DeleteInstance();
}
