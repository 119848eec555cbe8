// A connection attempt from the password to the connected state against a
// unit on 127.0.0.2: the busy status handed over, the scenes and both
// configurations synchronised, every link made over the real TCP link (the
// unit sees each of its objects linked and answers each sync), the show
// completed and the user logged in; and the ways linking fails.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RemoteUnitFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/LocalSystemStandIn.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <QSignalSpy>
#include <sstream>

namespace RemoteConnectionSyncTest
{
// The editor's own rack and surface as the connection manager sees them:
// scenes left to synchronise, the show-complete reports, the last show.
class cScriptedLocalSystem : public cLocalSystemStandIn
{
public:
    void SetRemoteSurfaceSceneManagers(const std::string &sceneManager, const std::string &intermediate,
                                       bool localIsMaster) override
    {
        mCalls.push_back("surface " + sceneManager + " " + intermediate + (localIsMaster ? " master" : ""));
    }
    void SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster) override
    {
        mCalls.push_back("rack " + sceneManager + (localIsMaster ? " master" : ""));
    }
    UWORD GetRackScenesRemainingToSync() override { return mRackScenes; }
    UWORD GetSurfaceScenesRemainingToSync() override { return mSurfaceScenes; }
    void SendShowCompleteMessage(const std::string &showName) override { mShowsComplete.push_back(showName); }
    std::string GetLastShowRecalledName() override { return "Matinee"; }
    void SetRackSuppressEditorLocalDependencies(bool suppress, bool) override
    {
        mCalls.push_back(suppress ? "suppress rack" : "release rack");
    }

    UWORD mRackScenes = 0;
    UWORD mSurfaceScenes = 0;
    std::vector<std::string> mCalls;
    std::vector<std::string> mShowsComplete;
};

class cActivation : public cShowRecallActivationControl
{
public:
    void CompleteActivation() { mActivationPending = false; }
};
} // namespace RemoteConnectionSyncTest

using namespace RemoteConnectionSyncTest;

class RemoteConnectionSync : public cRemoteUnitTest
{
protected:
    void SetUp() override
    {
        cRemoteUnitTest::SetUp();
        cRemoteConnectionLocalSystem::Install(&mLocal);
        mManager->SetShowRecallActivationManager(&mActivationManager);
    }
    void TearDown() override
    {
        cUIManagerHolder::Instance()->SetSystemBusyStatusClient(nullptr);
        cRemoteUnitTest::TearDown();
        cRemoteConnectionLocalSystem::Install(nullptr);
    }
    std::string Host(const char *name) const { return std::string(UNIT_HOST) + "/" + name; }
    // The unit's manual-busy value reaches the client, as the editor's busy
    // status manager relays it once the attempt has linked the two.
    static void HearManualBusy(cSystemBusyStatusClient *client)
    {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, client->GetHandle(), 0,
                                           cSystemBusyStatusClient::P_MANUAL_BUSY, {0, 0}));
    }
    bool BusyLinksMade() const
    {
        return mBusyManager->GetNumberOfInformListItems(0x1002) >= 1 && !(gSystemBuilder && gSystemBuilder->IsBusy());
    }

    cScriptedLocalSystem mLocal;
    cActivation mActivationManager;
};

TEST_F(RemoteConnectionSync, ARackOnlyAttemptIsSynchronisedLinkedAndConnected)
{
    MakeMatchingRack();
    tNetObjectPtr<cSystemBusyStatusClient> busyClient = MakeNetObject<cSystemBusyStatusClient>();
    cUIManagerHolder::Instance()->SetSystemBusyStatusClient(busyClient.get());
    // Whether the user interface shows the system busy as the busy status
    // is handed over; no busy manager answers this client, so its own
    // five-second fallback may end that before the attempt is connected.
    bool busyAtHandOver = false;
    QObject::connect(mManager.get(), &cRemoteConnectionManager::SystemBusySyncCompleteSignal, busyClient.get(),
                     [&] { busyAtHandOver = busyClient->IsSystemBusy(); });
    QSignalSpy scenes(mManager.get(), &cRemoteConnectionManager::NumberOfScenesRemaingToSyncSignal);
    QSignalSpy progress(mManager.get(), &cRemoteConnectionManager::ParameterLinksMade);
    QSignalSpy connected(mManager.get(), &cRemoteConnectionManager::ConnectedStateEnteredSignal);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("SyncingSystemBusy"); }));
    HearManualBusy(busyClient.get());
    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("Connected"); }, WaitLimits::ConditionMs()))
        << ActiveStates() << " reason " << mManager->GetConnectionFailureReason().toStdString();

    EXPECT_EQ(mManager->GetConnectionState(), 2);
    EXPECT_TRUE(mManager->connectedToVodAzuv());
    EXPECT_EQ(connected.count(), 1);
    // Busy status: editor mode with the unit, the unit's busy manager linked
    // (0x1000 by the node, 0x1001 and 0x1002 here), the user interface busy.
    EXPECT_TRUE(mActivationManager.IsEditorMode());
    EXPECT_EQ(mActivationManager.GetRemotePrefix(), std::string(UNIT_HOST) + "/");
    EXPECT_TRUE(busyAtHandOver);
    for (UWORD parameter : {0x1000, 0x1001, 0x1002})
        EXPECT_GE(mBusyManager->GetNumberOfInformListItems(parameter), 1) << parameter;
    // Scenes: the rack's manager only, done on the first tick.
    EXPECT_EQ(mLocal.mCalls.front(), "rack " + Host(SceneManagerProtocol::RACK_OBJECT_NAME));
    ASSERT_GE(scenes.count(), 1);
    EXPECT_EQ(scenes[0][0].toInt(), 0);
    // Links: the unit's scene manager hears the editor's for every linked
    // parameter, and answered the first values of the synced ones.
    EXPECT_NE(std::find(mLocal.mCalls.begin(), mLocal.mCalls.end(), "suppress rack"), mLocal.mCalls.end());
    cNetObject *sceneManager = UnitObject(SceneManagerProtocol::RACK_OBJECT_NAME);
    ASSERT_NE(sceneManager, nullptr);
    for (UWORD parameter : {0x1017, 0x1005, 0x1022, 0x1026})
        EXPECT_GE(sceneManager->GetNumberOfInformListItems(parameter), 1) << parameter;
    ASSERT_GE(progress.count(), 1);
    const QList<QVariant> last = progress.back();
    EXPECT_EQ(last[0].toInt(), last[1].toInt());
    EXPECT_GT(last[1].toInt(), 100);
    EXPECT_EQ(mManager->GetNumberOfRemoteLinksMade(), ULONG(last[0].toInt()));
    // The show is complete under the last recalled show's name: the unit's.
    EXPECT_EQ(mLocal.mShowsComplete, std::vector<std::string>{"Matinee"});

    emit mManager->UserDisconnectedSignal();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(mLocal.mCalls.back(), "release rack");
    EXPECT_FALSE(mActivationManager.IsEditorMode());
}

TEST_F(RemoteConnectionSync, AsMasterTheAttemptWaitsUntilTheActivationIsDoneAndNamesTheEditorsShow)
{
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), true, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("SyncingSystemBusy") && mActivationManager.IsEditorMode(); }));
    // Not quiet: checked again every 100 ms without leaving the state.
    QSignalSpy released(mManager.get(), &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus);
    ASSERT_TRUE(WaitUntil([&] { return released.count() >= 2; }));
    EXPECT_TRUE(InState("SyncingSystemBusy"));
    mActivationManager.CompleteActivation();
    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("Connected"); }, WaitLimits::ConditionMs()))
        << ActiveStates();
    EXPECT_EQ(mLocal.mShowsComplete, std::vector<std::string>{"Kalix Vantor"});
    emit mManager->UserDisconnectedSignal();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
}

// The quiet check judges the client's manual-busy value: once the busy
// status links are made it waits for the unit's value to reach the client,
// and only then hands the busy status over.
TEST_F(RemoteConnectionSync, TheQuietCheckWaitsForTheUnitsManualBusyValue)
{
    MakeMatchingRack();
    tNetObjectPtr<cSystemBusyStatusClient> busyClient = MakeNetObject<cSystemBusyStatusClient>();
    cUIManagerHolder::Instance()->SetSystemBusyStatusClient(busyClient.get());
    QSignalSpy handedOver(mManager.get(), &cRemoteConnectionManager::SystemBusySyncCompleteSignal);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("SyncingSystemBusy") && BusyLinksMade(); })) << ActiveStates();
    // A period in which nothing may happen, not a limit.
    EXPECT_FALSE(WaitUntil([&] { return handedOver.count() > 0; }, 500));
    EXPECT_TRUE(InState("SyncingSystemBusy")) << ActiveStates();
    HearManualBusy(busyClient.get());
    ASSERT_TRUE(WaitUntil([&] { return handedOver.count() == 1; })) << ActiveStates();
    EXPECT_TRUE(busyClient->IsSystemBusy());
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionSync, ScenesAreCountedUntilNoneRemain)
{
    MakeMatchingRack();
    mLocal.mRackScenes = 500;
    QSignalSpy scenes(mManager.get(), &cRemoteConnectionManager::NumberOfScenesRemaingToSyncSignal);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return scenes.count() >= 3; }));
    EXPECT_TRUE(InState("SyncingScenes"));
    EXPECT_EQ(scenes.back()[0].toInt(), 500);
    mLocal.mRackScenes = 0;
    ASSERT_TRUE(WaitUntil([&] { return !InState("SyncingScenes"); }));
    EXPECT_EQ(scenes.back()[0].toInt(), 0);
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionSync, LinkingThatMakesNoProgressFailsOnTheStallTickOnce)
{
    MakeRack();
    MakeOptionCards(OfflineRackIdents());
    MakeUserProfiles(AdminOnly());
    // No scene manager on the unit: the builder looks for it for good.
    QSignalSpy failed(mManager.get(), &cRemoteConnectionManager::ConnectionAttemptFailedSignal);
    QSignalSpy progress(mManager.get(), &cRemoteConnectionManager::ParameterLinksMade);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("CreatingVirtualToRemoteParameterLinks"); },
                                     WaitLimits::ConditionMs()))
        << ActiveStates();
    EXPECT_GT(mManager->GetNumberOfRemoteLinksToBeMade(), 100u);
    // Nothing of this phase is ever made: every tick, the timer's own and
    // these back to back, counts as a stall; the 175th fails.
    testing::internal::CaptureStdout();
    while (failed.count() == 0 && progress.count() < 300)
        mManager->ConnectionTimerFired();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(progress.count(), cRemoteConnectionManager::LINKING_STALL_TICKS - 1);
    EXPECT_NE(out.find("Remote connection linking has hung!"), std::string::npos) << out;
    EXPECT_EQ(mManager->GetConnectionFailureReason(), QStringLiteral("Remote parameter linking has failed"));
    mManager->ConnectionTimerFired();
    EXPECT_EQ(failed.count(), 1) << "a stall fails once";
    // The link sought for good is abandoned by the clean-up.
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; },
                          WaitLimits::ConditionMs()));
    // Back offline the local busy link is made again; the builder then
    // comes to rest instead of seeking the unit's object for good.
    EXPECT_TRUE(WaitUntil([] { return !gSystemBuilder->IsBusy(); }, WaitLimits::ConditionMs()));
}

TEST_F(RemoteConnectionSync, AConfigurationChangeBeforeTheLinksExistIsTracedAndIgnored)
{
    testing::internal::CaptureStdout();
    mManager->MixerConfigurationChanged();
    mManager->InputConfigurationChanged();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Mixer configuration change ignored"), std::string::npos) << out;
    EXPECT_NE(out.find("Input configuration change ignored"), std::string::npos) << out;
    EXPECT_EQ(mManager->GetParameterLinkManager(), nullptr);
}

// The last connection's link manager outlives it; a configuration the unit
// reports while a new attempt is still short of its own links must not make
// that old manager link the editor to the unit again.
TEST_F(RemoteConnectionSync, AConfigurationChangeOfANewAttemptLeavesTheLastConnectionsLinksAlone)
{
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    QSignalSpy passwordWanted(mManager.get(), &cRemoteConnectionManager::PasswordRequested);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return passwordWanted.count() == 1; })) << ActiveStates();
    ASSERT_TRUE(mManager->CheckPassword(QStringLiteral("admin")));
    mManager->UserLoginResult(true);
    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("Connected"); }, WaitLimits::ConditionMs()))
        << ActiveStates() << " reason " << mManager->GetConnectionFailureReason().toStdString();
    emit mManager->UserDisconnectedSignal();
    ASSERT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    ASSERT_NE(mManager->GetParameterLinkManager(), nullptr);

    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return passwordWanted.count() == 2 && !gSystemBuilder->IsBusy(); }))
        << ActiveStates();
    const ULONG requested = gSystemBuilder->GetLinksRequested();
    testing::internal::CaptureStdout();
    mManager->MixerConfigurationChanged();
    mManager->InputConfigurationChanged();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), requested);
    EXPECT_NE(out.find("Mixer configuration change ignored"), std::string::npos) << out;
    EXPECT_NE(out.find("Input configuration change ignored"), std::string::npos) << out;
    // A change reported before the links exist is part of pulling the unit's
    // configuration, not a fault; other traces of the unit may share the
    // output, so only the lines of these two changes are looked at.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find("configuration change ignored") != std::string::npos)
            EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    CancelAndWaitUntilOffline();
}
