// The user interface's dynamics and FX racks on a real point manager: the
// units own their patch points, the first free Kiv6 unit or pair, and an FX
// unit's type change.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "Constants/FXTypes.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "Support/CoreHarness.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Gives each test a running core and a real point manager. Racks are made by the tests that need
// them, and hold a plain pointer to the manager.
class DynamicsRackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mPoints = MakeNetObject<cAudioSendReceivePointManager>();
    }
    void TearDown() override
    {
        // The racks go before the manager whose pointer they were built with; the other way round
        // they would be left with a dangling one.
        mDynamics.reset();
        mFX.reset();
        cSyscallPollLocker lock;
        mPoints.reset();
    }
    // The clients register as net objects: made under the dispatch lock.
    void MakeDynamics()
    {
        cSyscallPollLocker lock;
        mDynamics = std::make_unique<cDynamicsRack>(mPoints.get());
    }
    // Unit n in input n's insert A: a unit only stays patched as a whole
    // insert loop.
    void Feed(int unit)
    {
        const UWORD n = UWORD(unit);
        // Both patches go in one call, because a unit with just its input fed is taken apart
        // again, as the loop cases further down show.
        mPoints->PerformTasks(
            {mPoints->CreateTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, n, SOURCE_INPUT_INSERT_SEND_1, n),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_1, n, SOURCE_DYNAMICS_UNIT, n)});
    }

    // Declared first, so it is built before the objects that run on it and destroyed after them.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cDynamicsRack> mDynamics;
    std::unique_ptr<cFXRack> mFX;
};

TEST_F(DynamicsRackTest, TheUnitsOwnTheirInputsAndOutputs)
{
    MakeDynamics();
    mFX = std::make_unique<cFXRack>(mPoints.get());
    cDynamicsUnitClient *unit = mDynamics->GetUnit(7);
    ASSERT_NE(unit, nullptr);
    // Units are numbered 0 to 63, and a number past the end gives null rather than a wrong unit.
    EXPECT_EQ(mDynamics->GetUnit(64), nullptr);
    EXPECT_EQ(unit->GetInputPoint()->GetParentType(), AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_EQ(unit->GetOutputPoint()->GetSourceNumber(), 7);
    cFXUnit *fx = mFX->GetFXUnit(5);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(mFX->GetFXUnit(16), nullptr);
    // An FX unit has two inputs, numbered in sequence over the rack: unit 5's second is 5 * 2 + 1
    // = 11. Index 2 is therefore out of range and gives null below.
    EXPECT_EQ(fx->GetAudioReceivePoint(1)->GetTargetNumber(), 11);
    EXPECT_EQ(fx->GetAudioSendPoint(0)->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);
    EXPECT_EQ(fx->GetAudioReceivePoint(2), nullptr);
}

TEST_F(DynamicsRackTest, TheFirstFreeUnitSkipsFedInputsAndPairsStartEven)
{
    MakeDynamics();
    // True asks for a single unit, false for a pair.
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
    Feed(0);
    Feed(3);
    EXPECT_TRUE(mDynamics->GetUnit(0)->IsInputFed());
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 1);
    // Unit 0 is fed, which rules out 0 and 1, and unit 3 rules out 2 and 3. Units 1 and 2 are both
    // free, but a pair has to start on an even number, so the answer is 4.
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(false), 4);
    for (int n = 0; n < cDynamicsRack::NUMBER_OF_UNITS; ++n)
        Feed(n);
    // A full rack also answers 0, the same as an empty one, so a caller who must not take over a
    // used unit has to check IsInputFed on the result.
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
}

TEST_F(DynamicsRackTest, AnFXUnitAnnouncesANewTypeOnly)
{
    mFX = std::make_unique<cFXRack>(mPoints.get());
    cFXUnit *fx = mFX->GetFXUnit(2);
    QSignalSpy changes(fx, &cFXUnit::EFXUnitTypeChanged);
    fx->SetFXUnitType(9);
    fx->SetFXUnitType(9);
    // 99 is refused: no signal goes out and the type stays 9. Together with the repeated 9 that
    // leaves a count of one.
    fx->SetFXUnitType(99);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(fx->GetSFXUnitType().mType, 9);
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo(sAudioSource{SOURCE_STEREO_AUX, 0, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo(sAudioSource{SOURCE_INPUT_INSERT_SEND_1, 0, 0}));
}

TEST_F(DynamicsRackTest, ClientsAreNamedPairedAndOwnTheirClaimedPoints)
{
    MakeDynamics();
    cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(4);
    ASSERT_NE(client, nullptr);
    // Names count from one with two digits, so index 4 is "05".
    EXPECT_STREQ(client->GetName(), "Dynamics Unit Client 05");
    EXPECT_TRUE(client->IsRegistered());
    EXPECT_EQ(client->GetNumberOfParameters(), 6);
    EXPECT_EQ(mDynamics->GetDynamicsUnitClient(64), nullptr);
    // A pair is an even unit and the next one, and both ends point at each other.
    EXPECT_EQ(client->GetPairedUnit(), mDynamics->GetDynamicsUnitClient(5));
    EXPECT_EQ(mDynamics->GetDynamicsUnitClient(5)->GetPairedUnit(), client);
    EXPECT_EQ(client->GetFirstAudioReceivePoint()->GetTargetNumber(), 4);
    EXPECT_EQ(client->GetAudioSendPoint()->GetSourceNumber(), 4);
    // An unfed input reports the muted channel as its source, so a test for "unpatched" compares
    // with that value.
    EXPECT_EQ(client->GetAudioSourceForFirstAudioReceivePoint().mSourceType, SOURCE_MUTED_CHANNEL);
    // Bands key themselves until the unit says otherwise.
    const cDynamicsUnitClient::sSideChain side = client->GetSideChain();
    // The 16 flags start with the first eight on and the rest off.
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(side.mFlags[size_t(n)], n < 8) << n;
    testing::internal::CaptureStdout();
    // The pairing is fixed once made. The second attempt changes nothing, and the trace names the
    // partner already held, index 5 or "06", rather than the one offered.
    client->SetPairedUnit(mDynamics->GetDynamicsUnitClient(9));
    // A dynamics unit has a single input, so index 1 gives null and a trace.
    EXPECT_EQ(client->GetAudioReceivePoint(1), nullptr);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(client->GetPairedUnit(), mDynamics->GetDynamicsUnitClient(5));
    EXPECT_NE(trace.find("Paired Unit already set! Dynamics Unit Client 06"), std::string::npos) << trace;
    EXPECT_NE(trace.find("GetAudioReceivePoint(DynamicsTargetIndex:1) out of range"), std::string::npos) << trace;
}

TEST_F(DynamicsRackTest, ControlsLinkToTheUnitLocallyAndToOneRelayPerPointForARemoteRack)
{
    MakeDynamics();
    cDynamicsUnitClient *local = mDynamics->GetDynamicsUnitClient(4);
    char name[OBJECT_PATH_SIZE] = {};
    {
        cSyscallPollLocker lock;
        local->SetTargetHostNameAndLink("");
    }
    local->GetCCNameToLinkTo(name, 13);
    EXPECT_STREQ(name, "Dynamics Unit 05");
    // A local unit is linked to directly, with one parameter per point. Values start at 4102 and
    // ranges at 4162, 60 apart for the 60 points, so point 13 uses 4115 and 4175.
    EXPECT_EQ(local->GetCCValueParamToLinkTo(13), 4102 + 13);
    EXPECT_EQ(local->GetCCRangeParamToLinkTo(13), 4162 + 13);
    EXPECT_FALSE(local->IsRemote());
    EXPECT_EQ(local->GetCCIntermediate(13), nullptr);

    cDynamicsUnitClient *remote = mDynamics->GetDynamicsUnitClient(6);
    {
        cSyscallPollLocker lock;
        remote->SetTargetHostNameAndLink("Rack/");
    }
    remote->GetCCNameToLinkTo(name, 13);
    // Unit and point are both counted from one here: unit 6 is "07" and point 13 is "14".
    EXPECT_STREQ(name, "Dyn 07 Continuous Control Intermediate 14");
    // A relay serves a single point, so its parameters are the same fixed two whichever point it
    // stands for; the point is in the relay's name instead.
    EXPECT_EQ(remote->GetCCValueParamToLinkTo(13), 4096);
    EXPECT_EQ(remote->GetCCRangeParamToLinkTo(13), 4098);
    // Replaces the relay's name in the buffer with the remote unit's own path, prefix included.
    remote->SetCCName(name);
    EXPECT_STREQ(name, "Rack/Dynamics Unit 07");
    cDynamicsUnitClient::cDyncCCIntermediate *relay = remote->GetCCIntermediate(13);
    ASSERT_NE(relay, nullptr);
    // Before the unit's first sync the relay holds the point's default.
    EXPECT_EQ(relay->ReadControllerValue(), 0x81A0);
    remote->GetCCNameToLinkTo(name, 13);
    // Asking for the name again must find the same relay; a fresh one for each request would leave
    // earlier links on the old object.
    EXPECT_EQ(remote->GetCCIntermediate(13), relay);

    // A prefix past 17 characters is cut, with a trace.
    cDynamicsUnitClient *longer = mDynamics->GetDynamicsUnitClient(8);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        longer->SetTargetHostNameAndLink("ABCDEFGHIJKLMNOPQRSTUVWXYZ/");
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    // The cut counts characters and knows nothing of path parts: the first 17 letters stay and the
    // closing slash is lost.
    EXPECT_STREQ(longer->GetTargetPrefix(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_NE(trace.find("cut to 17"), std::string::npos) << trace;
}

TEST_F(DynamicsRackTest, UnassigningInsertReturnsFreesOnlyTheReturnsTheUnitFeeds)
{
    MakeDynamics();
    cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(3);
    // In input 3's insert A as a whole loop, and heard on a rack output too.
    mPoints->PerformTasks(
        {mPoints->CreateTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, 3, SOURCE_INPUT_INSERT_SEND_1, 2),
         mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_1, 2, SOURCE_DYNAMICS_UNIT, 3),
         mPoints->CreateTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 9, SOURCE_DYNAMICS_UNIT, 3)});
    const cDynamicsUnitClient::tTasks tasks = client->CreateUnassignInsertReturnTasks();
    // Stops here if the list has another size, as first() below must not be called on an empty
    // list.
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first().mTask, cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT);
    // The unit feeds two targets, but only the insert return is in the list. The rack output is
    // left alone, so unassigning the returns does not silence it.
    EXPECT_EQ(tasks.first().mReceivePoint->GetTargetType(), TARGET_INPUT_INSERT_RETURN_1);
    EXPECT_EQ(tasks.first().mReceivePoint->GetTargetNumber(), 2);
    EXPECT_EQ(client->CreateFullyUnassignTasks().size(), 2);
}

TEST_F(DynamicsRackTest, AClientMirrorsWholeMessagesOnlyAndSignalsRealChanges)
{
    namespace P = DynamicsUnitProtocol;
    MakeDynamics();
    cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(4);
    // The spies are in place before the first message, so a signal sent for a bad payload would be
    // counted.
    QSignalSpy types(client, &cDynamicsUnitClient::DynamicsTypeChanged);
    QSignalSpy sources(client, &cDynamicsUnitClient::NetworkSelectedSource);
    QSignalSpy inserts(client, &cDynamicsUnitClient::InsertIn);
    QSignalSpy warnings(client, &cDynamicsUnitClient::SetStatusWarning);
    testing::internal::CaptureStdout();
    // Short or empty payloads are dropped, not read past.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_TYPE, {}));
    // 17 bytes have room for the 16 flags but not for the whole strip type and number that go with
    // them.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_SIDE_CHAIN, std::vector<UBYTE>(17, 1)));
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_INSERT_BYPASS, {}));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(types.count() + sources.count() + inserts.count(), 0);
    EXPECT_NE(trace.find("empty dynamics type dropped"), std::string::npos) << trace;
    EXPECT_NE(trace.find("side chain of 17 bytes dropped"), std::string::npos) << trace;
    EXPECT_NE(trace.find("empty insert bypass dropped"), std::string::npos) << trace;

    // The same type twice is one change; the request goes through the router.
    client->UISetDynamicsType(DYNAMICS_TYPE_MBC_3_BAND);
    client->UISetDynamicsType(DYNAMICS_TYPE_MBC_3_BAND);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(client->GetDynamicsType(), DYNAMICS_TYPE_MBC_3_BAND);

    const bool a[4] = {false, true, false, true};
    const bool b[4] = {true, true, false, false};
    const bool c[4] = {true, false, false, false};
    const bool d[4] = {false, false, false, true};
    // The four arrays fill the flags in order, four each: a goes to 0 to 3, b to 4 to 7, c to 8 to
    // 11 and d to 12 to 15. So d[3] turns on flag 15, the last in the expected list.
    client->SetSideChainChannel(a, b, c, d, sChannelStripKey{INPUT_CHANNEL, 3});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(sources.count(), 1);
    const cDynamicsUnitClient::sSideChain side = client->GetSideChain();
    const bool expected[16] = {false, true, false, true, true, true, false, false,
                               true,  false, false, false, false, false, false, true};
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(side.mFlags[size_t(n)], expected[n]) << n;
    EXPECT_EQ(side.mSource.mChannelStripType, INPUT_CHANNEL);
    EXPECT_EQ(side.mSource.mChannelStripNumber, 3);

    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_INSERT_BYPASS, {1}));
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_INSERT_BYPASS, {0}));
    ASSERT_EQ(inserts.count(), 2);
    // The message says bypassed while the signal says inserted, so the value is turned round: a 1
    // gives false, the 0 after it gives true.
    EXPECT_FALSE(inserts.at(0).at(0).toBool());
    EXPECT_TRUE(inserts.at(1).at(0).toBool());
    EXPECT_TRUE(client->IsInsertIn());
    // This notice carries no data, so unlike the messages above an empty payload is valid.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_NEW_STATE_NOTICE, {}));
    EXPECT_EQ(warnings.count(), 1);
}

namespace DynamicsRackTestLoops
{
// One patch, named from the receiving end: a target and the source it is to have.
struct sPatch
{
    eAudioTargetType mTarget;
    UWORD mTargetNumber;
    eAudioSourceType mSource;
    UWORD mSourceNumber;
};
struct sLoopCase
{
    const char *mName;
    std::vector<sPatch> mPatches; // one operation
    std::vector<int> mKept;       // units still fed as patched
    std::vector<int> mTakenOut;   // units fed by nothing and feeding nothing
};

// `unit` fed by insert send `send` number s and returning into `back`
// number r.
std::vector<sPatch> Loop(int unit, eAudioSourceType send, UWORD s, eAudioTargetType back, UWORD r)
{
    return {{TARGET_DYNAMICS_UNIT_INPUT, UWORD(unit), send, s}, {back, r, SOURCE_DYNAMICS_UNIT, UWORD(unit)}};
}
// Joins two legs into one list, so that a stereo loop is patched as one operation. Patched one
// after the other, the first leg would be alone for a moment and be taken apart.
std::vector<sPatch> operator+(std::vector<sPatch> a, const std::vector<sPatch> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Inputs 3 and 4 are a stereo pair; the default mixes have a stereo main.
const std::vector<sLoopCase> &LoopCases()
{
    // Numbers count from 0, so inputs 3 and 4 are 2 and 3. A stereo loop stays if its left leg is
    // on an even unit and its right leg on the next. A stereo bus numbers its sends by leg, two
    // per bus, but its returns by bus with a target for each side: group 1 sends on 2 and 3 and
    // returns to left 1 and right 1. The main numbers both by leg. Mono loops need no partner and
    // may share a pair with another mono loop.
    static const std::vector<sLoopCase> cases = {
        {"a mono input's loop", Loop(2, SOURCE_INPUT_INSERT_SEND_1, 0, TARGET_INPUT_INSERT_RETURN_1, 0), {2}, {3}},
        {"fed by input 3's send, returning into input 4",
         Loop(2, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 3),
         {},
         {2}},
        {"fed by insert B, returning into insert A",
         Loop(2, SOURCE_INPUT_INSERT_SEND_2, 0, TARGET_INPUT_INSERT_RETURN_1, 0),
         {},
         {2}},
        {"input unassigned, output patched", {{TARGET_INPUT_INSERT_RETURN_1, 0, SOURCE_DYNAMICS_UNIT, 2}}, {}, {2}},
        {"input fed, output unpatched", {{TARGET_DYNAMICS_UNIT_INPUT, 2, SOURCE_INPUT_INSERT_SEND_1, 0}}, {}, {2}},
        {"fed by something other than an insert send",
         Loop(2, SOURCE_STAGEBOX_INPUT, 0, TARGET_INPUT_INSERT_RETURN_1, 0),
         {},
         {2}},
        {"a stereo input pair on units 4 and 5",
         Loop(4, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 2) +
             Loop(5, SOURCE_INPUT_INSERT_SEND_1, 3, TARGET_INPUT_INSERT_RETURN_1, 3),
         {4, 5},
         {}},
        {"the same pair's insert B on units 4 and 5",
         Loop(4, SOURCE_INPUT_INSERT_SEND_2, 2, TARGET_INPUT_INSERT_RETURN_2, 2) +
             Loop(5, SOURCE_INPUT_INSERT_SEND_2, 3, TARGET_INPUT_INSERT_RETURN_2, 3),
         {4, 5},
         {}},
        {"the same left leg on unit 5, its right on unit 4",
         Loop(5, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 2) +
             Loop(4, SOURCE_INPUT_INSERT_SEND_1, 3, TARGET_INPUT_INSERT_RETURN_1, 3),
         {},
         {4, 5}},
        {"the left leg of the pair alone", Loop(4, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 2), {},
         {4, 5}},
        {"the pair on two units that are not a pair",
         Loop(4, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 2) +
             Loop(7, SOURCE_INPUT_INSERT_SEND_1, 3, TARGET_INPUT_INSERT_RETURN_1, 3),
         {},
         {4, 7}},
        {"unit 6 mono while unit 7 carries a stereo aux leg",
         Loop(6, SOURCE_INPUT_INSERT_SEND_1, 0, TARGET_INPUT_INSERT_RETURN_1, 0) +
             Loop(7, SOURCE_STEREO_AUX_INSERT_SEND, 1, TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 0),
         {6},
         {7}},
        {"a stereo group on units 10 and 11",
         Loop(10, SOURCE_STEREO_GROUP_INSERT_SEND, 2, TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 1) +
             Loop(11, SOURCE_STEREO_GROUP_INSERT_SEND, 3, TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 1),
         {10, 11},
         {}},
        {"a stereo matrix's legs returning into the wrong sides",
         Loop(10, SOURCE_STEREO_MATRIX_INSERT_SEND, 0, TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT, 0) +
             Loop(11, SOURCE_STEREO_MATRIX_INSERT_SEND, 1, TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, 0),
         {},
         {10, 11}},
        {"a stereo main as legs on units 8 and 9",
         Loop(8, SOURCE_MAIN_INSERT_SEND, 0, TARGET_MAIN_INSERT_RETURN, 0) +
             Loop(9, SOURCE_MAIN_INSERT_SEND, 1, TARGET_MAIN_INSERT_RETURN, 1),
         {8, 9},
         {}},
        {"a stereo main's legs on units 9 and 10",
         Loop(9, SOURCE_MAIN_INSERT_SEND, 0, TARGET_MAIN_INSERT_RETURN, 0) +
             Loop(10, SOURCE_MAIN_INSERT_SEND, 1, TARGET_MAIN_INSERT_RETURN, 1),
         {},
         {9, 10}},
        {"a mono group and a mono aux on one pair",
         Loop(12, SOURCE_MONO_GROUP_INSERT_SEND, 3, TARGET_MONO_GROUP_INSERT_RETURN, 3) +
             Loop(13, SOURCE_MONO_AUX_INSERT_SEND, 5, TARGET_MONO_AUX_INSERT_RETURN, 5),
         {12, 13},
         {}},
    };
    return cases;
}
} // namespace DynamicsRackTestLoops

TEST_F(DynamicsRackTest, AUnitStaysPatchedOnlyAsAWholeInsertLoopOnItsSideOfThePair)
{
    using namespace DynamicsRackTestLoops;
    MakeDynamics();
    cDynamicsUnitClient::sInsertConfiguration configuration;
    // The index is the pair, not the input: entry 1 covers inputs 2 and 3. Input 0, used for the
    // mono cases, stays mono.
    configuration.mInputs.mStereo[1] = 1;
    mDynamics->SetInsertConfiguration(configuration);
    for (const sLoopCase &c : LoopCases())
    {
        SCOPED_TRACE(c.mName);
        QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
        for (const sPatch &patch : c.mPatches)
            tasks.append(mPoints->CreateTaskSetTargetToHaveSource(patch.mTarget, patch.mTargetNumber, patch.mSource,
                                                                  patch.mSourceNumber));
        // The whole case goes in as one operation, so the loops are judged on the finished patch
        // rather than on a half-made one.
        mPoints->PerformTasks(tasks);
        for (int unit : c.mKept)
        {
            const cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(UBYTE(unit));
            // Finds the patch that feeds this unit, to compare what is there now with what the
            // case asked for.
            const sPatch *feed = nullptr;
            for (const sPatch &patch : c.mPatches)
                if (patch.mTarget == TARGET_DYNAMICS_UNIT_INPUT && patch.mTargetNumber == unit)
                    feed = &patch;
            ASSERT_NE(feed, nullptr);
            EXPECT_EQ(client->GetAudioSourceForFirstAudioReceivePoint().mSourceType, feed->mSource) << unit;
            EXPECT_EQ(client->GetAudioSourceForFirstAudioReceivePoint().mSourceNumber, feed->mSourceNumber) << unit;
            // It is enough that the output still goes somewhere; a loop that had been taken apart
            // would show no target at all.
            EXPECT_NE(client->GetAudioTargetForAudioSendPoint().mTargetType, INVALID_TARGET) << unit;
        }
        for (int unit : c.mTakenOut)
        {
            const cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(UBYTE(unit));
            EXPECT_EQ(client->GetAudioSourceForFirstAudioReceivePoint().mSourceType, SOURCE_MUTED_CHANNEL) << unit;
            // Both ends must be free. A case that patched just the output would pass on the input
            // check alone.
            EXPECT_EQ(client->GetAudioTargetForAudioSendPoint().mTargetType, INVALID_TARGET) << unit;
        }
        // The next case starts from an empty rack.
        for (int unit = 0; unit < cDynamicsRack::NUMBER_OF_UNITS; ++unit)
            mDynamics->GetDynamicsUnitClient(UBYTE(unit))->FullyUnassign();
        // A second pass, after the last unit is cleared. A feed left behind would spoil the next
        // case, so this stops the test instead of going on.
        for (int unit = 0; unit < cDynamicsRack::NUMBER_OF_UNITS; ++unit)
            ASSERT_FALSE(mDynamics->GetDynamicsUnitClient(UBYTE(unit))->IsInputFed()) << unit;
    }
}

// Inputs 1 to 4 each in a mono loop: inputs 1 and 2 on units 1 and 2,
// inputs 3 and 4 crossed on units 6 and 5. Once both pairs are stereo, the
// first pair's legs sit on their sides and stay; the crossed legs are taken
// apart at once, not when their points next change.
TEST_F(DynamicsRackTest, AStereoPairingTakesApartTheLoopsThatAreNoLongerOnTheirSides)
{
    using namespace DynamicsRackTestLoops;
    MakeDynamics();
    // The last two loops are crossed: unit 5 takes input 2, the left one, and unit 4 takes input
    // 3, the right one.
    const std::vector<sPatch> patches = Loop(0, SOURCE_INPUT_INSERT_SEND_1, 0, TARGET_INPUT_INSERT_RETURN_1, 0) +
                                        Loop(1, SOURCE_INPUT_INSERT_SEND_1, 1, TARGET_INPUT_INSERT_RETURN_1, 1) +
                                        Loop(5, SOURCE_INPUT_INSERT_SEND_1, 2, TARGET_INPUT_INSERT_RETURN_1, 2) +
                                        Loop(4, SOURCE_INPUT_INSERT_SEND_1, 3, TARGET_INPUT_INSERT_RETURN_1, 3);
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    for (const sPatch &patch : patches)
        tasks.append(mPoints->CreateTaskSetTargetToHaveSource(patch.mTarget, patch.mTargetNumber, patch.mSource,
                                                              patch.mSourceNumber));
    mPoints->PerformTasks(tasks);
    // While the inputs are mono the side does not matter, so the crossed loops must stay too;
    // otherwise the checks after the pairing would prove nothing.
    for (int unit : {0, 1, 4, 5})
        ASSERT_TRUE(mDynamics->GetDynamicsUnitClient(UBYTE(unit))->IsInputFed()) << "mono loops stay: " << unit;

    // Starts from the rack's present configuration and changes two entries, so that the other
    // settings are passed back as they were.
    cDynamicsUnitClient::sInsertConfiguration configuration = mDynamics->GetInsertConfiguration();
    configuration.mInputs.mStereo[0] = 1;
    configuration.mInputs.mStereo[1] = 1;
    // No point is patched between here and the checks, so the call itself must look through the
    // existing loops again.
    mDynamics->SetInsertConfiguration(configuration);
    EXPECT_TRUE(mDynamics->GetDynamicsUnitClient(0)->IsInputFed());
    EXPECT_TRUE(mDynamics->GetDynamicsUnitClient(1)->IsInputFed());
    for (int unit : {4, 5})
    {
        EXPECT_FALSE(mDynamics->GetDynamicsUnitClient(UBYTE(unit))->IsInputFed()) << unit;
        EXPECT_EQ(mDynamics->GetDynamicsUnitClient(UBYTE(unit))->GetAudioTargetForAudioSendPoint().mTargetType,
                  INVALID_TARGET)
            << unit;
    }
    // Looks from the input's side too: the freed return still has a send point, now the muted
    // channel, so reading through it is valid.
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_1, 2)->GetSendPoint()->GetSourceType(),
              SOURCE_MUTED_CHANNEL);
    // Unit 63 is the last in the rack and took no part in the patching, yet it must see the new
    // pairs.
    EXPECT_EQ(mDynamics->GetDynamicsUnitClient(63)->GetInsertConfiguration().mInputs.mStereo[1], 1)
        << "every client reads the new pairs";
}
