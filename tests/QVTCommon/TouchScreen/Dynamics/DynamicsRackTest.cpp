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
    void Feed(int unit)
    {
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, UWORD(unit), SOURCE_STAGEBOX_INPUT, 0);
    }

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
    EXPECT_EQ(mDynamics->GetUnit(64), nullptr);
    EXPECT_EQ(unit->GetInputPoint()->GetParentType(), AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_EQ(unit->GetOutputPoint()->GetSourceNumber(), 7);
    cFXUnit *fx = mFX->GetFXUnit(5);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(mFX->GetFXUnit(16), nullptr);
    EXPECT_EQ(fx->GetAudioReceivePoint(1)->GetTargetNumber(), 11);
    EXPECT_EQ(fx->GetAudioSendPoint(0)->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);
    EXPECT_EQ(fx->GetAudioReceivePoint(2), nullptr);
}

TEST_F(DynamicsRackTest, TheFirstFreeUnitSkipsFedInputsAndPairsStartEven)
{
    MakeDynamics();
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
    Feed(0);
    Feed(3);
    EXPECT_TRUE(mDynamics->GetUnit(0)->IsInputFed());
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 1);
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(false), 4);
    for (int n = 0; n < cDynamicsRack::NUMBER_OF_UNITS; ++n)
        Feed(n);
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
}

TEST_F(DynamicsRackTest, AnFXUnitAnnouncesANewTypeOnly)
{
    mFX = std::make_unique<cFXRack>(mPoints.get());
    cFXUnit *fx = mFX->GetFXUnit(2);
    QSignalSpy changes(fx, &cFXUnit::EFXUnitTypeChanged);
    fx->SetFXUnitType(9);
    fx->SetFXUnitType(9);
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
    EXPECT_STREQ(client->GetName(), "Dynamics Unit Client 05");
    EXPECT_TRUE(client->IsRegistered());
    EXPECT_EQ(client->GetNumberOfParameters(), 6);
    EXPECT_EQ(mDynamics->GetDynamicsUnitClient(64), nullptr);
    EXPECT_EQ(client->GetPairedUnit(), mDynamics->GetDynamicsUnitClient(5));
    EXPECT_EQ(mDynamics->GetDynamicsUnitClient(5)->GetPairedUnit(), client);
    EXPECT_EQ(client->GetFirstAudioReceivePoint()->GetTargetNumber(), 4);
    EXPECT_EQ(client->GetAudioSendPoint()->GetSourceNumber(), 4);
    EXPECT_EQ(client->GetAudioSourceForFirstAudioReceivePoint().mSourceType, SOURCE_MUTED_CHANNEL);
    // Bands key themselves until the unit says otherwise.
    const cDynamicsUnitClient::sSideChain side = client->GetSideChain();
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(side.mFlags[size_t(n)], n < 8) << n;
    testing::internal::CaptureStdout();
    client->SetPairedUnit(mDynamics->GetDynamicsUnitClient(9));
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
    EXPECT_STREQ(name, "Dyn 07 Continuous Control Intermediate 14");
    EXPECT_EQ(remote->GetCCValueParamToLinkTo(13), 4096);
    EXPECT_EQ(remote->GetCCRangeParamToLinkTo(13), 4098);
    remote->SetCCName(name);
    EXPECT_STREQ(name, "Rack/Dynamics Unit 07");
    cDynamicsUnitClient::cDyncCCIntermediate *relay = remote->GetCCIntermediate(13);
    ASSERT_NE(relay, nullptr);
    // Before the unit's first sync the relay holds the point's default.
    EXPECT_EQ(relay->ReadControllerValue(), 0x81A0);
    remote->GetCCNameToLinkTo(name, 13);
    EXPECT_EQ(remote->GetCCIntermediate(13), relay);

    // A prefix past 17 characters is cut, with a trace.
    cDynamicsUnitClient *longer = mDynamics->GetDynamicsUnitClient(8);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        longer->SetTargetHostNameAndLink("ABCDEFGHIJKLMNOPQRSTUVWXYZ/");
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(longer->GetTargetPrefix(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_NE(trace.find("cut to 17"), std::string::npos) << trace;
}

TEST_F(DynamicsRackTest, UnassigningInsertReturnsFreesOnlyTheReturnsTheUnitFeeds)
{
    MakeDynamics();
    cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(3);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_1, 2, SOURCE_DYNAMICS_UNIT, 3);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, 9, SOURCE_DYNAMICS_UNIT, 3);
    const cDynamicsUnitClient::tTasks tasks = client->CreateUnassignInsertReturnTasks();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first().mTask, cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(tasks.first().mReceivePoint->GetTargetType(), TARGET_INPUT_INSERT_RETURN_1);
    EXPECT_EQ(tasks.first().mReceivePoint->GetTargetNumber(), 2);
    EXPECT_EQ(client->CreateFullyUnassignTasks().size(), 2);
}

TEST_F(DynamicsRackTest, AClientMirrorsWholeMessagesOnlyAndSignalsRealChanges)
{
    namespace P = DynamicsUnitProtocol;
    MakeDynamics();
    cDynamicsUnitClient *client = mDynamics->GetDynamicsUnitClient(4);
    QSignalSpy types(client, &cDynamicsUnitClient::DynamicsTypeChanged);
    QSignalSpy sources(client, &cDynamicsUnitClient::NetworkSelectedSource);
    QSignalSpy inserts(client, &cDynamicsUnitClient::InsertIn);
    QSignalSpy warnings(client, &cDynamicsUnitClient::SetStatusWarning);
    testing::internal::CaptureStdout();
    // Short or empty payloads are dropped, not read past.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_TYPE, {}));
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
    EXPECT_FALSE(inserts.at(0).at(0).toBool());
    EXPECT_TRUE(inserts.at(1).at(0).toBool());
    EXPECT_TRUE(client->IsInsertIn());
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), P::P_CLIENT_NEW_STATE_NOTICE, {}));
    EXPECT_EQ(warnings.count(), 1);
}
