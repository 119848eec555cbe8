/*
 * Drives cSceneManagerIntermediateClient on a running core, with cProbe objects registered under
 * the names the client looks up and recording what they are sent. Tests of message traffic use
 * mClient: they call it or post to it as the intermediate, then compare the recorded methods and
 * payload bytes. Tests of display logic use mStandIn, made without arguments, and call its notices
 * and ticks directly while spies watch its signals. Probes have to exist before a wait for the
 * client's look-up can end, and objects are made, destroyed and re-hooked under
 * cSyscallPollLocker.
 */
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace SMI = SceneManagerIntermediateProtocol;
using eTarget = cSceneManagerIntermediateDataParent::eTarget;
constexpr eTarget RACK = cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX;
constexpr eTarget SURFACE = cSceneManagerIntermediateData::SCENE_DATA_TARGET_SURFACE;

// The client of this process's units on a running core, with recording
// stand-ins for the surface's intermediate and both scene managers.
class SceneManagerIntermediateClientTest : public testing::Test
{
protected:
    // The highest scene index. The wait in MakeClientOfEmptyManagers takes its header as the last
    // to be fetched, and index 500, one further, is used by the tests as out of range.
    static constexpr UWORD LAST_SCENE = 499;

    // Destroys under the poll lock, like the making. The client goes before the probes it is
    // linked to, so it never outlives the objects it sends to.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mClient.reset();
        mStandIn.reset();
        mIntermediate.reset();
        mRackManager.reset();
        mSurfaceManager.reset();
    }
    // Tests with a linked client call this before MakeClient, whose wait ends only once an object
    // of this name has answered the look-up. The late look-up test calls it afterwards on purpose.
    void MakeIntermediate()
    {
        cSyscallPollLocker lock;
        mIntermediate = std::make_unique<cProbe>(SMI::OBJECT_NAME, SMI::NUMBER_OF_PARAMETERS);
    }
    // The client, its links made; `found`: wait until it knows the intermediate.
    void MakeClient(bool found = true)
    {
        {
            // The lock covers just this block and is given back before the waits below, which need
            // the core to go on working.
            cSyscallPollLocker lock;
            mRackManager = std::make_unique<cProbe>(SceneManagerProtocol::RACK_OBJECT_NAME,
                                                    SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mSurfaceManager = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME,
                                                       SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            // Both managers are registered by now, so the client's look-ups have something to find
            // from the start.
            mClient = MakeNetObject<cSceneManagerIntermediateClient>(std::string(), std::string(), nullptr);
        }
        if (found)
        {
            // A failed ASSERT returns from this helper only, not from the test. Callers therefore
            // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a half-made
            // client.
            ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsIntermediateFound(); }));
            // Lets the look-up traffic run out, so that what a test records afterwards comes from
            // its own calls.
            ASSERT_TRUE(cCoreRunner::Settle());
        }
    }
    // The client of managers that hold no scene (every header is refused);
    // what they are sent with `method` is recorded, in the order it came.
    void MakeClientOfEmptyManagers(UWORD method)
    {
        // Builds one handler per unit. The handler outlives this function, so it copies the unit
        // name and method, and its reference is to the fixture's unique_ptr member, not to a
        // local. The probe's handle is thus read when a message arrives.
        const auto manager = [this, method](const char *unit, std::unique_ptr<cProbe> &probe) {
            return [this, method, unit, &probe](cJTNetMessage &message) {
                // The refusal goes back to the sender on the connection the request came in on.
                // Without an answer the header fetch would stay pending and the wait below would
                // run into its limit.
                if (message.mMethod == SceneManagerProtocol::M_GET_SCENE_HEADER)
                    SyscallSendMessage(MakeCoreMessage(message.mConnectionId, message.mSource, probe->GetHandle(),
                                                       M_REPLY_FAIL, {}));
                if (message.mMethod != method)
                    return;
                // An entry is the unit, a colon and the payload bytes in decimal: bytes 00 06 at
                // the rack give "rack:0,6". An empty payload leaves just "rack:".
                std::string entry = std::string(unit) + ":";
                for (UWORD i = 0; i < message.GetLength(); ++i)
                    entry += (i ? "," : "") + std::to_string(message.GetDataBufferUBYTE(i));
                // Pairs with the lock in Recorded(), since messages can arrive while the test body
                // reads the list.
                QMutexLocker lock(&mRecordMutex);
                mRecorded.push_back(entry);
            };
        };
        {
            cSyscallPollLocker lock;
            mRackManager = std::make_unique<cProbe>(SceneManagerProtocol::RACK_OBJECT_NAME,
                                                    SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mSurfaceManager = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME,
                                                       SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            // The handlers are in place before the client is made, so that its first header
            // request is refused too.
            mRackManager->mOnMessage = manager("rack", mRackManager);
            mSurfaceManager->mOnMessage = manager("surface", mSurfaceManager);
            mClient = MakeNetObject<cSceneManagerIntermediateClient>(std::string(), std::string(), nullptr);
        }
        // Ready means both data objects are idle and neither still waits for the header of scene
        // 499. Requests made earlier would mix with the header fetch, and the test could not tell
        // when they leave.
        ASSERT_TRUE(cCoreRunner::WaitFor(
            [&] {
                // The casts bring the two getters' results to their common base, because the
                // elements of a braced list in a range-for need one type.
                for (cSceneManagerIntermediateData *data :
                     {static_cast<cSceneManagerIntermediateData *>(mClient->GetRackData()),
                      static_cast<cSceneManagerIntermediateData *>(mClient->GetSurfaceDataObject())})
                    if (data->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
                        data->IsHeaderFetchPending(LAST_SCENE))
                        return false;
                return true;
            },
            WaitLimits::ConditionMs()));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Returns a copy taken under the lock, so the caller can compare it at leisure while handlers
    // go on adding entries.
    std::vector<std::string> Recorded()
    {
        QMutexLocker lock(&mRecordMutex);
        return mRecorded;
    }
    // Needs no probes and no wait for a look-up: the tests that use it call its methods themselves
    // and run its ticks through Tick().
    void MakeStandIn()
    {
        cSyscallPollLocker lock;
        mStandIn = MakeNetObject<cSceneManagerIntermediateClient>();
    }
    // Keeps the messages from NON_PARAMETER_BASE upwards, in the order received. Lower method
    // numbers belong to the core's own traffic, such as the look-up, and would upset the exact
    // counts the tests make.
    std::vector<sReceived> Commands()
    {
        std::vector<sReceived> commands;
        for (const sReceived &r : mIntermediate->Received())
            if (r.mMethod >= NON_PARAMETER_BASE)
                commands.push_back(r);
        return commands;
    }
    // Sends to the client with the intermediate's handle as the source, so both must exist. Tests
    // check the effect right after it returns.
    bool Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mClient->GetHandle(), method, payload, mIntermediate->GetHandle());
    }
    // One display tick of the stand-in, as the router gives it.
    void Tick()
    {
        cSyscallPollLocker lock;
        mStandIn->ActionTick();
    }

    // Declared first, so it is built before the other members and destroyed after them; probes and
    // clients live only while there is a core.
    cCoreRunner mCore;
    std::unique_ptr<cProbe> mIntermediate;
    std::unique_ptr<cProbe> mRackManager;
    std::unique_ptr<cProbe> mSurfaceManager;
    tNetObjectPtr<cSceneManagerIntermediateClient> mClient;
    tNetObjectPtr<cSceneManagerIntermediateClient> mStandIn;
    // Guards mRecorded, which the probe handlers write and Recorded() reads.
    QMutex mRecordMutex;
    std::vector<std::string> mRecorded;
};

// Making the one client registers three names: its own and those of the rack and surface data
// objects. The rack's data object must also point at the rack's scene manager and not the
// surface's.
TEST_F(SceneManagerIntermediateClientTest, TheClientOwnsBothSceneDataObjectsByTheirNames)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    for (const char *name : {SMI::CLIENT_OBJECT_NAME, SceneManagerIntermediateDataProtocol::CLIENT_RACK_OBJECT_NAME,
                             SceneManagerIntermediateDataProtocol::CLIENT_SURFACE_OBJECT_NAME})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(mClient->GetRackData(), nullptr);
    EXPECT_EQ(mClient->GetRackData()->GetSceneManagerName(), SceneManagerProtocol::RACK_OBJECT_NAME);
}

// Table-driven: every row calls one command and gives the single message it must cause, byte for
// byte. These bytes are the contract with the intermediate, so a change of layout has to be made
// on both sides.
TEST_F(SceneManagerIntermediateClientTest, CommandsGoToTheIntermediateAtOnceWithTheirPayloads)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    struct sRow
    {
        const char *mName;
        std::function<void(cSceneManagerIntermediateClient &)> mCommand;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::string longName = "Twenty-five characters!!!";
    // File names travel in a fixed field of 21 bytes, at most 20 characters and a zero. The 25
    // characters of longName are cut to "Twenty-five characte".
    std::vector<UBYTE> cutName(longName.begin(), longName.begin() + 20);
    cutName.push_back(0);
    // A short name fills the same field: 5 characters and 16 zeros make 21 bytes.
    std::vector<UBYTE> shortName = {'A', 'c', 't', ' ', '1'};
    shortName.resize(21, 0);
    // Scene numbers go as 16 bits, high byte first: 499 is 0x01F3 and becomes 01 F3. Storing the
    // current settings uses the ordinary store method with the reserved number 0xFFFE.
    // Confirmation replies start with 1 for yes or 0 for no, and the store reply adds its scene,
    // so a refusal for scene 7 is 0, 0, 7.
    const sRow rows[] = {
        {"go", [](cSceneManagerIntermediateClient &c) { c.PerformGo(); }, SMI::M_GO, {}},
        {"store", [](cSceneManagerIntermediateClient &c) { c.SceneStoreAll(3); }, SMI::M_STORE, {0x00, 0x03}},
        {"current settings", [](cSceneManagerIntermediateClient &c) { c.StoreCurrentSettings(); }, SMI::M_STORE,
         {0xFF, 0xFE}},
        {"copy", [](cSceneManagerIntermediateClient &c) { c.Copy(0x0102); }, SMI::M_COPY, {0x01, 0x02}},
        {"paste", [](cSceneManagerIntermediateClient &c) { c.Paste(9); }, SMI::M_PASTE, {0x00, 0x09}},
        {"delete", [](cSceneManagerIntermediateClient &c) { c.DeleteScene(499); }, SMI::M_DELETE, {0x01, 0xF3}},
        {"undo recall", [](cSceneManagerIntermediateClient &c) { c.UndoRecall(); }, SMI::M_UNDO_RECALL, {}},
        {"current and go", [](cSceneManagerIntermediateClient &c) { c.SetCurrentAndGoSceneIndex(2, 5); },
         SMI::M_SET_CURRENT_AND_GO_INDEX, {0, 2, 0, 5}},
        {"long cue list name", [&](cSceneManagerIntermediateClient &c) { c.OpenCuelist(QString::fromStdString(longName)); },
         SMI::M_LOAD_CUE_FILE, cutName},
        {"cue list name", [](cSceneManagerIntermediateClient &c) { c.SaveCuelist(QStringLiteral("Act 1")); },
         SMI::M_SAVE_CUE_FILE, shortName},
        {"recall confirmed", [](cSceneManagerIntermediateClient &c) { c.SurfaceSceneRecallConfirmationReply(true); },
         SMI::P_RECALL_CONFIRM_REPLY, {1}},
        {"store refused", [](cSceneManagerIntermediateClient &c) { c.SurfaceSceneStoreConfirmationReply(false, 7); },
         SMI::P_STORE_CONFIRM_REPLY, {0, 0, 7}},
        {"undo store confirmed",
         [](cSceneManagerIntermediateClient &c) { c.SurfaceUndoSceneStoreConfirmationReply(true); },
         SMI::P_UNDO_STORE_CONFIRM_REPLY, {1}},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Empties the record for each row, so that the count of one below belongs to this command
        // alone.
        mIntermediate->Clear();
        row.mCommand(*mClient);
        // No tick is run here. A command that was queued for the next tick would leave the record
        // empty and fail the count.
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> sent = Commands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].mMethod, row.mMethod);
        EXPECT_EQ(sent[0].mPayload, row.mPayload);
    }
}

// Covers both the choice of the cue list and the index table that comes into use with it.
TEST_F(SceneManagerIntermediateClientTest, TheCueListChoiceIsPublishedOnlyWhenItChanges)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy selected(mClient.get(), &cSceneManagerIntermediateClient::SelectedSceneListChanged);
    mIntermediate->Clear();
    // The choice is off from the start, so setting it off again must send no message and raise no
    // signal.
    mClient->SetCueListSelected(false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mIntermediate->ReceivedWithMethod(SMI::P_CUE_LIST_SELECTED).empty());
    EXPECT_EQ(selected.count(), 0);
    mClient->SetCueListSelected(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> informed = mIntermediate->ReceivedWithMethod(SMI::P_CUE_LIST_SELECTED);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(selected.count(), 1);
    // With the cue list in use and no table yet, no index names a scene.
    EXPECT_EQ(mClient->SceneIndexToNumber(3), 0xFFFF);
    // Filled with 0xFF, the table holds 0xFFFF in each entry, which is the answer for an index
    // without a scene.
    std::vector<UBYTE> table(SMI::CUE_LIST_BYTES, 0xFF);
    // Entry 3 lies at bytes 6 and 7 (2 * 3 = 6), high byte first, so 00 2A makes index 3 name
    // scene 42.
    table[6] = 0x00;
    table[7] = 0x2A;
    ASSERT_TRUE(Post(SMI::P_ALLOWED_CUE_LIST, table));
    EXPECT_EQ(mClient->SceneIndexToNumber(3), 42);
    // One byte is enough to make the table too short. Entry 3 is changed to 0x2B (43) as well, so
    // that a table wrongly taken would show; the former table must stay whole.
    table.resize(999);
    table[7] = 0x2B;
    ASSERT_TRUE(Post(SMI::P_ALLOWED_CUE_LIST, table));
    EXPECT_EQ(mClient->SceneIndexToNumber(3), 42) << "a short table is not taken";
    // An index past the end gives the same 0xFFFF as an unused entry and must not read beyond the
    // table.
    EXPECT_EQ(mClient->SceneIndexToNumber(500), 0xFFFF);
}

// Posts well-formed and malformed notices in turn and counts the signals at the end. Where a
// method is posted twice, just one of the two may signal.
TEST_F(SceneManagerIntermediateClientTest, TheIntermediatesNoticesBecomeSignals)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy go(mClient.get(), &cSceneManagerIntermediateClient::GoPerformedSignal);
    QSignalSpy indexes(mClient.get(), &cSceneManagerIntermediateClient::SceneIndexesChanged);
    QSignalSpy recalled(mClient.get(), &cSceneManagerIntermediateClient::SceneRecalledSignal);
    QSignalSpy stored(mClient.get(), &cSceneManagerIntermediateClient::SceneStoring);
    QSignalSpy update(mClient.get(), &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed);
    ASSERT_TRUE(Post(SMI::P_GO_DONE, {}));
    // Four 16-bit values: 1, 1, 2, 2. The checks below read 1 as the current index and 2 as the go
    // index. The next post has half of these bytes and must neither signal nor alter the indexes.
    ASSERT_TRUE(Post(SMI::P_POSITIONS, {0, 1, 0, 1, 0, 2, 0, 2}));
    ASSERT_TRUE(Post(SMI::P_POSITIONS, {0, 1, 0, 1}));
    // A 16-bit scene number, 5, followed by the name ending in a zero. The signal carries the name
    // as its first argument.
    ASSERT_TRUE(Post(SMI::P_SCENE_RECALLED, {0, 5, 'A', 0}));
    ASSERT_TRUE(Post(SMI::P_SCENE_STORED, {0, 3}));
    // One byte cannot hold a 16-bit scene number, so this notice is dropped and the stored count
    // stays at 1.
    ASSERT_TRUE(Post(SMI::P_SCENE_STORED, {3}));
    // The notice carries a key state; of the values 0 and 1 only one may raise the signal.
    ASSERT_TRUE(Post(SMI::P_UPDATE_KEY, {0}));
    ASSERT_TRUE(Post(SMI::P_UPDATE_KEY, {1}));
    EXPECT_EQ(go.count(), 1);
    ASSERT_EQ(indexes.count(), 1) << "short positions are ignored";
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 1);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 2);
    // An ASSERT, since at(0) on an empty spy would be out of range.
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), QStringLiteral("A"));
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(update.count(), 1);
}

// The cue-file sync the intermediate asks for before it is known waits for
// the look-up, which is made again while the intermediate is missing.
TEST_F(SceneManagerIntermediateClientTest, ACueFileSyncAskedForBeforeTheLookUpIsSentOnceItAnswers)
{
    // There is no intermediate yet, so waiting for it to be found would fail here.
    ASSERT_NO_FATAL_FAILURE(MakeClient(false));
    // Lets the first look-up end without an answer. From then on, only a renewed look-up can find
    // the intermediate.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mClient->IsSeeking(); }));
    // Sent directly with source 0, because Post() takes the source handle from mIntermediate,
    // which is still null.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mClient->GetHandle(), 0, SMI::P_ASK_FOR_CUE_FILES, {}));
    mClient->PerformGo(); // not sent, and not kept
    MakeIntermediate();
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            // Each poll of the condition sends the router another registration tick, which is what
            // makes the client look again. Waiting without it would depend on the core's own
            // timing.
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            return mClient->IsIntermediateFound();
        },
        WaitLimits::ConditionMs()));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = Commands();
    // Just the cue-file request arrives. The go asked for before the look-up is lost, so it cannot
    // start a scene late, when nobody expects it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, SMI::M_GET_CUE_FILES);
}

TEST_F(SceneManagerIntermediateClientTest, CrossFadeTimesBecomeTicks)
{
    const std::pair<UWORD, UWORD> rows[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {256, 50}, {512, 100}, {0xFFFF, 12799}};
    for (const auto &row : rows)
        EXPECT_EQ(cSceneManagerIntermediateClient::CrossFadeTicks(row.first), row.second) << row.first;
}

// A 2 s fade counts 100 ticks, ends (recall active off) and runs on to -99
// before it rests; a scene without a fade starts nothing.
TEST_F(SceneManagerIntermediateClientTest, TheCrossFadeDisplayCountsDownAndRunsOnPastItsEnd)
{
    MakeStandIn();
    cSceneHeaderStates::sSceneState state;
    state.mCrossFadeTime = 512;
    // The fade time is read from the rack's scene data, so it is put there for scene 4. The 512 is
    // 2 s, or 100 ticks.
    mStandIn->GetMixRackSceneData().SetSceneState(4, state);
    ASSERT_EQ(mStandIn->SetSceneCrossFadeMax(4), 100);
    QSignalSpy updated(mStandIn.get(), &cSceneManagerIntermediateClient::StageBoxSceneRecallCrossFadeUpdated);
    QSignalSpy active(mStandIn.get(), &cSceneManagerIntermediateClient::SceneRecallActiveUpdated);

    mStandIn->StartSceneCrossFade(7); // no fade time
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FALSE(mStandIn->IsSceneRecallActive());
    // Scene 500 lies past the last index and must be ignored like a scene without a fade.
    mStandIn->StartSceneCrossFade(500);
    EXPECT_EQ(updated.count(), 0);

    // The start itself sends one update and turns recall active on, before any tick.
    mStandIn->StartSceneCrossFade(4);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(mStandIn->IsSceneRecallActive());
    EXPECT_EQ(active.count(), 1);
    // After 99 of the 100 ticks one is left, and the recall still counts as active.
    for (int tick = 1; tick <= 99; ++tick)
        Tick();
    EXPECT_EQ(mStandIn->GetCrossFadeRemainingTime(4), 1);
    EXPECT_TRUE(mStandIn->IsSceneRecallActive());
    // The 100th tick goes from 1 straight to -1. Zero is kept for a display at rest, so the
    // running count skips it. Recall active goes off here, which is its second signal.
    Tick();
    EXPECT_EQ(mStandIn->GetCrossFadeRemainingTime(4), -1);
    EXPECT_FALSE(mStandIn->IsSceneRecallActive()) << "the fade has ended";
    EXPECT_EQ(active.count(), 2);
    // Another 98 ticks take the count from -1 to -99, with the display still running although the
    // fade is over.
    for (int tick = 101; tick <= 198; ++tick)
        Tick();
    EXPECT_EQ(mStandIn->GetCrossFadeRemainingTime(4), -99);
    EXPECT_TRUE(mStandIn->IsCrossFadeRunning());
    // Tick 199 ends the run: the count returns to 0 and the display stops. With the one at the
    // start that makes 1 + 199 updates, and a further tick adds none.
    Tick();
    EXPECT_EQ(mStandIn->GetCrossFadeRemainingTime(4), 0);
    EXPECT_FALSE(mStandIn->IsCrossFadeRunning());
    EXPECT_EQ(updated.count(), 1 + 199);
    Tick();
    EXPECT_EQ(updated.count(), 1 + 199) << "no display runs";
    EXPECT_EQ(active.count(), 2);
}

// Follows the last recalled number as rack and surface report it separately. The number is
// announced when both agree, while the recall with its scene name is announced on the rack's
// report.
TEST_F(SceneManagerIntermediateClientTest, ARackRecallIsReportedOnceTheSurfaceAgrees)
{
    MakeStandIn();
    QSignalSpy last(mStandIn.get(), &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal);
    QSignalSpy recalled(mStandIn.get(), &cSceneManagerIntermediateClient::SceneRecalledSignal);
    mStandIn->SetSceneName(5, QStringLiteral("Chorus"));
    mStandIn->LastRecalledSceneNumberChanged(SURFACE, 7, 0, false, false);
    EXPECT_EQ(last.count(), 0) << "the rack has recalled nothing yet";
    // The rack says 5 while the surface still says 7. Nothing is signalled, and the number on show
    // remains the surface's 7.
    mStandIn->LastRecalledSceneNumberChanged(RACK, 5, 1000, false, false);
    EXPECT_EQ(last.count(), 0);
    EXPECT_EQ(recalled.count(), 0);
    EXPECT_EQ(mStandIn->GetLastSceneRecalled(), 7);
    // Now both say 5 and the number is signalled. This report came from the surface, so no recall
    // with a name follows.
    mStandIn->LastRecalledSceneNumberChanged(SURFACE, 5, 0, false, false);
    ASSERT_EQ(last.count(), 1);
    EXPECT_EQ(last.at(0).at(0).value<UWORD>(), 5);
    EXPECT_EQ(recalled.count(), 0);
    // A rack report that finds the surface already agreeing signals both: the name "Chorus" set
    // above, and the number a second time although it is unchanged.
    mStandIn->LastRecalledSceneNumberChanged(RACK, 5, 2000, false, false);
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), QStringLiteral("Chorus"));
    EXPECT_EQ(last.count(), 2);
    mStandIn->LastRecalledSceneNumberChanged(eTarget(2), 5, 0, false, false);
    EXPECT_EQ(last.count(), 2) << "an unknown target changes nothing";
}

TEST_F(SceneManagerIntermediateClientTest, BusyCountsCopyProgressAndUpdatesAreShownAsOneOperation)
{
    MakeStandIn();
    std::vector<std::string> busy;
    // Direct connections into one vector keep the order across the three signals, which separate
    // spies would not show.
    QObject::connect(mStandIn.get(), &cSceneManagerIntermediateClient::DisplaySceneAddingObjectsBusyStatus,
                     mStandIn.get(), [&] { busy.push_back("display"); }, Qt::DirectConnection);
    QObject::connect(mStandIn.get(), &cSceneManagerIntermediateClient::RemoveSceneAddingObjectsBusyStatus,
                     mStandIn.get(), [&] { busy.push_back("remove"); }, Qt::DirectConnection);
    QObject::connect(mStandIn.get(), &cSceneManagerIntermediateClient::SceneAddingObjectsBusyStatusChanged,
                     mStandIn.get(), [&](int count) { busy.push_back(std::to_string(count)); },
                     Qt::DirectConnection);
    // The count shown is the sum of both units: 3, then 3 + 2 = 5, then 2, then 0. "display" comes
    // before the first count above zero and "remove" before the final 0.
    mStandIn->AddingObjectBusyStatusChanged(RACK, 3);
    mStandIn->AddingObjectBusyStatusChanged(SURFACE, 2);
    mStandIn->AddingObjectBusyStatusChanged(RACK, 0);
    mStandIn->AddingObjectBusyStatusChanged(SURFACE, 0);
    EXPECT_EQ(busy, (std::vector<std::string>{"display", "3", "5", "2", "remove", "0"}));

    std::vector<int> progress;
    QObject::connect(mStandIn.get(), &cSceneManagerIntermediateClient::CopyFilterProgressUpdated, mStandIn.get(),
                     [&](UBYTE value) { progress.push_back(value); }, Qt::DirectConnection);
    QSignalSpy complete(mStandIn.get(), &cSceneManagerIntermediateClient::CopyFilterComplete);
    QSignalSpy started(mStandIn.get(), &cSceneManagerIntermediateClient::CopyFilterStarted);
    // Both units start, but together they are one copy, so CopyFilterStarted is raised once.
    mStandIn->StageBoxCopyFilterStarted();
    mStandIn->SurfaceCopyFilterStarted();
    // The rack carries nearly all the weight. Rack 100 with nothing yet from the surface shows 98,
    // both at 100 show 100, and rack 0 with surface 100 shows 1.
    mStandIn->StageBoxCopyFilterProgressUpdated(100);
    mStandIn->SurfaceCopyFilterProgressUpdated(100);
    mStandIn->StageBoxCopyFilterProgressUpdated(0);
    EXPECT_EQ(progress, (std::vector<int>{98, 100, 1}));
    EXPECT_EQ(started.count(), 1);
    mStandIn->StageBoxCopyFilterComplete();
    EXPECT_EQ(complete.count(), 0) << "the surface still copies";
    mStandIn->SurfaceCopyFilterComplete();
    EXPECT_EQ(complete.count(), 1);

    QSignalSpy updated(mStandIn.get(), &cSceneManagerIntermediateClient::ScenesUpdateCompleteSignal);
    // The list is the caller's, order and all.
    mStandIn->SetScenesToUpdate({4, 3, 9});
    EXPECT_EQ(mStandIn->GetScenesToUpdate(), (QList<int>{4, 3, 9}));
    mStandIn->ApplySceneUpdate(nullptr, nullptr);
    // The update is complete when both units have reported; the rack's report alone signals
    // nothing.
    mStandIn->ScenesUpdated(RACK);
    EXPECT_EQ(updated.count(), 0);
    mStandIn->ScenesUpdated(SURFACE);
    EXPECT_EQ(updated.count(), 1);
    mStandIn->ShowRecalled(QStringLiteral("Gig"));
    EXPECT_TRUE(mStandIn->GetScenesToUpdate().isEmpty()) << "a recalled show empties the update list";
}
} // namespace

namespace
{
// The reserved scene number raises CurrentSettingsStored, and an ordinary one such as 3 does not.
TEST_F(SceneManagerIntermediateClientTest, AStoreOfTheCurrentSettingsIsSignalledInsteadOfShown)
{
    MakeStandIn();
    QSignalSpy current(mStandIn.get(), &cSceneManagerIntermediateClient::CurrentSettingsStored);
    mStandIn->SceneStored(SMI::CURRENT_SETTINGS_SCENE);
    mStandIn->SceneStored(3);
    // Runs whatever the two calls queued for this thread before the count is taken, so that a late
    // signal would be seen too.
    QCoreApplication::processEvents();
    EXPECT_EQ(current.count(), 1);
}

// The update-scope requests reach both units' scene managers, the rack's
// first; a recalled show resets the manual scope on the rack alone.
TEST_F(SceneManagerIntermediateClientTest, ScopeRequestsGoToBothManagersAndARecalledShowResetsTheRacksAlone)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    // MakeClient waits only for the intermediate. Without this wait the scope could be set before
    // the managers are found and have nowhere to go.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        return mClient->GetRackData()->IsSceneManagerFound() && mClient->GetSurfaceDataObject()->IsSceneManagerFound();
    }));
    QMutex mutex;
    std::vector<std::string> order;
    const auto record = [&](const char *unit) {
        // The unit name is copied because it is a parameter of record, gone by the time a message
        // comes. The mutex and the list are locals of the test and are captured by reference.
        return [&, unit](cJTNetMessage &message) {
            if (message.mMethod != SceneManagerProtocol::M_MANUAL_UPDATE_SCOPE)
                return;
            QMutexLocker lock(&mutex);
            order.push_back(std::string(unit) + " " + std::to_string(message.GetDataBufferUBYTE(0)));
        };
    };
    {
        cSyscallPollLocker lock;
        mRackManager->mOnMessage = record("rack");
        mSurfaceManager->mOnMessage = record("surface");
    }
    mClient->SetSceneUpdateManualScope(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The show is recalled twice, before and after the local state is set to manual. Just one
    // reset, "rack 0", is expected from the two.
    mClient->ShowRecalled(QStringLiteral("Gig"));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->SetLocalSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_MANUAL);
    mClient->ShowRecalled(QStringLiteral("Gig"));
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        // The handlers refer to mutex and order, which end with this function, while the probes
        // live until TearDown. They must be unhooked here, or a later message would touch
        // destroyed locals.
        cSyscallPollLocker lock;
        mRackManager->mOnMessage = nullptr;
        mSurfaceManager->mOnMessage = nullptr;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"rack 1", "surface 1", "rack 0"}));
}

// A recall filter asked for through the client is asked of both scene
// managers, the rack's first, once their headers are read.
TEST_F(SceneManagerIntermediateClientTest, ARecallFilterIsAskedOfBothManagersTheRacksFirst)
{
    MakeIntermediate();
    // The refused headers bring the fetch to its end, which a filter request has to wait for.
    ASSERT_NO_FATAL_FAILURE(MakeClientOfEmptyManagers(SceneManagerProtocol::M_GET_RECALL_FILTERS));
    mClient->PostGetSceneRecallFilters(6);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Scene 6 is sent as the 16-bit value 0, 6 to both units. The shared record also proves which
    // one was asked first.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"rack:0,6", "surface:0,6"}));
}

// A change of user locks the rack's power-up scene when it is unlocked.
TEST_F(SceneManagerIntermediateClientTest, AChangeOfUserLocksAnUnlockedPowerUpScene)
{
    MakeIntermediate();
    ASSERT_NO_FATAL_FAILURE(MakeClientOfEmptyManagers(SceneManagerProtocol::M_SET_SCENE_LOCKED));
    QSignalSpy powerUp(mClient.get(), &cSceneManagerIntermediateClient::PowerUpSceneChangedSignal);
    {
        cSyscallPollLocker lock;
        // Changes the parameter at the rack's manager, from where the client learns of it. Scene 3
        // becomes the power-up scene, and nothing here has locked it.
        mRackManager->Change(SceneManagerProtocol::P_POWER_UP_SCENE, 3);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mClient->PowerUpSceneIndex(), 3);
    EXPECT_EQ(powerUp.count(), 1);
    mClient->CurrentUserChanged(5);
    ASSERT_TRUE(cCoreRunner::Tick());
    // The payload is scene 3 in 16 bits and then 1 for locked. The 5 above is the user and does
    // not appear, and the surface is sent nothing.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"rack:0,3,1"}));
}
} // namespace
