// The remote connection manager's state machine driven end to end against
// a unit on 127.0.0.2: the main road of a rack-only connection up to the
// user's password, the probe of a typed address, the checks of what a unit
// reports, the system check and the way back offline.
#include "RemoteUnitFixture.h"

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTEditor/RemoteConnection/LocalSystemStandIn.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QVTEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace RemoteConnectionManagerTest
{
int CountStates(QState *parent)
{
    int count = 0;
    for (QObject *child : parent->children())
        count += qobject_cast<QAbstractState *>(child) != nullptr;
    return count;
}

QState *FindState(QStateMachine *machine, const char *name)
{
    return machine->findChild<QState *>(QString::fromLatin1(name));
}
} // namespace RemoteConnectionManagerTest

using namespace RemoteConnectionManagerTest;

class RemoteConnectionManager : public cRemoteUnitTest
{
};

TEST_F(RemoteConnectionManager, BuildsItsMachineOfNamedStatesAndStartsUnconnected)
{
    QStateMachine *machine = mManager->GetStateMachine();
    EXPECT_EQ(machine->objectName(), QStringLiteral("RemoteConnectionManager"));
    EXPECT_EQ(CountStates(machine), 4);
    ASSERT_NE(FindState(machine, "Connecting"), nullptr);
    EXPECT_EQ(CountStates(FindState(machine, "Connecting")), 20);
    ASSERT_NE(FindState(machine, "ConnectingToUnit"), nullptr);
    EXPECT_EQ(CountStates(FindState(machine, "ConnectingToUnit")), 11);
    for (const char *name : {"ConnectoToStageBoxOnly", "ConnnectToUnknown", "UnknownSurfConnectionTimeout",
                             "RecreateStageBoxDiscoveryNetObject", "CreatingVirtualToRemoteParameterLinks"})
        EXPECT_NE(FindState(machine, name), nullptr) << name;
    EXPECT_EQ(mManager->GetConnectionState(), 0);
    EXPECT_FALSE(mManager->connectedToVodAzuv());
    EXPECT_FALSE(mManager->connectedToSurface());
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(1), CONNECTION_TERMINATED_DROP_UNIT_LINKS);
}

TEST_F(RemoteConnectionManager, ARackOnlyAttemptReachesTheRackChecksItAndTakesItsAdministrator)
{
    MakeMatchingRack();
    QSignalSpy names(mManager.get(), &cRemoteConnectionManager::UnitNameChanged);
    QSignalSpy states(mManager.get(), &cRemoteConnectionManager::ConnectionStateChanged);
    mManager->ConnectToUnit(QStringLiteral("Chosen Name"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }))
        << "reason: " << mManager->GetConnectionFailureReason().toStdString();

    EXPECT_EQ(mManager->GetConnectionState(), 1);
    EXPECT_FALSE(mManager->connectedToVodAzuv()) << "only Connected counts";
    EXPECT_EQ(mManager->GetStageBoxHost(), QString::fromLatin1(UNIT_HOST));
    EXPECT_TRUE(mManager->GetSurfaceHost().isEmpty());
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names[0][0].toString(), QStringLiteral("Stage Rack"));
    EXPECT_EQ(mIdentification->CountOf(256), 1);
    // The option card discovery holds a sync link to the editor's option
    // card manager; the profile manager answered one sync link per profile
    // (the login manager that held them is gone: no password was needed).
    auto *cards = static_cast<cFakeUnitObject *>(mUnitObjects[3].get());
    auto *profiles = static_cast<cFakeUnitObject *>(mUnitObjects[4].get());
    EXPECT_EQ(cards->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(cards->mSynced, std::vector<UWORD>{0x1000});
    std::vector<UWORD> everyProfile;
    for (UWORD n = 0; n < 10; ++n)
        everyProfile.push_back(UWORD(0x1000 + n));
    EXPECT_EQ(profiles->mSynced, everyProfile);
    EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);
    EXPECT_EQ(mManager->GetSelectedUser(), 0);
    ASSERT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(mManager->GetStageBoxDiscoveryObject()->GetUnitConnectionId()),
              CONNECTION_TERMINATED_ABORT_ALL);
    QSignalSpy lowRack(mManager.get(), &cRemoteConnectionManager::StageBoxLowTTLWarning);
    QSignalSpy lowSurface(mManager.get(), &cRemoteConnectionManager::SurfaceLowTTLWarning);
    mManager->UnitLowTTLWarning(mManager->GetStageBoxDiscoveryObject()->GetUnitConnectionId(), true);
    ASSERT_EQ(lowRack.count(), 1);
    EXPECT_TRUE(lowRack[0][0].toBool());
    EXPECT_EQ(lowSurface.count(), 0);

    CancelAndWaitUntilOffline();
    EXPECT_EQ(mManager->GetConnectionState(), 0);
    EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr);
    EXPECT_EQ(mManager->GetOptionCardManager(), nullptr);
    EXPECT_TRUE(mManager->GetConnectionFailureReason().isEmpty()) << "a cancel is no failure";
    EXPECT_FALSE(mActivation.IsEditorMode());
}

TEST_F(RemoteConnectionManager, AProtectedUserWaitsForItsPasswordWhichIsCheckedHere)
{
    std::array<cUserProfile, 10> profiles = AdminOnly(QStringLiteral("admin"));
    profiles[3].SetName(QStringLiteral("Monitors"));
    profiles[3].SetActive(true);
    profiles[3].SetPasswordValue(cPasswordText::PasswordValue(QStringLiteral("wedges")));
    MakeMatchingRack(profiles);
    QSignalSpy selection(mManager.get(), &cRemoteConnectionManager::UserSelectionRequested);
    QSignalSpy password(mManager.get(), &cRemoteConnectionManager::PasswordRequested);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), true, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("SelectingUser"); }));
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(mManager->GetActiveUsers().size(), 2);

    testing::internal::CaptureStdout();
    mManager->SetSelectedUser(10);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("User 10 out of range"), std::string::npos) << out;
    EXPECT_TRUE(InState("SelectingUser"));

    mManager->SetSelectedUser(3);
    ASSERT_TRUE(WaitUntil([&] { return InState("CheckingPassword"); }));
    EXPECT_EQ(password.count(), 1);
    EXPECT_FALSE(mManager->CheckPassword(QStringLiteral("admin")));
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("wedges")));
    mManager->UserLoginResult(true);
    EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionManager, ATypedAddressIsProbedWithTheByeFrameAndTriedAsARackWhenNoSurfaceAnswers)
{
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Custom"), QString::fromLatin1(UNIT_HOST), false, 2);
    ASSERT_TRUE(WaitUntil([&] { return InState("ConnnectToUnknown"); }));
    EXPECT_NE(mManager->GetSurfaceDiscoveryObject(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }, WaitLimits::ConditionMs()))
        << "reason: " << mManager->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(mManager->GetConnectionType(), 0);
    EXPECT_EQ(mManager->GetStageBoxHost(), QString::fromLatin1(UNIT_HOST));
    EXPECT_TRUE(mManager->GetSurfaceHost().isEmpty());
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionManager, TheProbeWritesExactlyTheByeFrameAndCloses)
{
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QString::fromLatin1(UNIT_HOST)), 0));
    cRemoteConnectionManager::SetProbePort(unit.serverPort());
    mManager->ConnectToUnit(QStringLiteral("Custom"), QString::fromLatin1(UNIT_HOST), false, 2);
    QTcpSocket *peer = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        if (peer == nullptr && unit.hasPendingConnections())
            peer = unit.nextPendingConnection();
        return peer != nullptr && peer->state() != QAbstractSocket::ConnectedState;
    }));
    EXPECT_EQ(peer->readAll().toHex(), QByteArray("e000034259 45e7").replace(" ", ""));
    ASSERT_TRUE(WaitUntil([&] { return InState("ConnnectToUnknown"); }));
    // Something answered: the address is looked at as a surface first.
    EXPECT_NE(mManager->GetSurfaceDiscoveryObject(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 2; }));
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionManager, ATypedAddressWhereNothingListensFailsAfterTheProbeTime)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QString::fromLatin1(UNIT_HOST)), 0));
    const quint16 port = closed.serverPort();
    closed.close();
    cRemoteConnectionManager::SetProbePort(port);
    QSignalSpy reasons(mManager.get(), &cRemoteConnectionManager::ConnectionFailureReasonChanged);
    const auto start = std::chrono::steady_clock::now();
    mManager->ConnectToUnit(QStringLiteral("Custom"), QString::fromLatin1(UNIT_HOST), false, 2);
    ASSERT_TRUE(WaitUntil([&] { return InState("Cleanup") || (InState("Unconnected") && reasons.count() > 1); },
                          WaitLimits::ConditionMs()));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3900));
    EXPECT_EQ(mManager->GetConnectionFailureReason(), QStringLiteral("Failed to discover remote unit"));
    EXPECT_TRUE(mManager->GetSurfaceHost().isEmpty());
    EXPECT_TRUE(mManager->GetStageBoxHost().isEmpty());
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected"); }));
}

TEST_F(RemoteConnectionManager, InLoopbackModeAnAddressOffThisMachineIsNeverProbed)
{
    ASSERT_TRUE(qEnvironmentVariableIsSet("KV_LOOPBACK_ONLY"));
    testing::internal::CaptureStdout();
    mManager->ConnectToUnit(QStringLiteral("Custom"), QStringLiteral("192.0.2.7"), false, 2);
    const bool back = WaitUntil([&] { return InState("Unconnected") && mManager->GetConnectionState() == 0 &&
                                             !mManager->GetConnectionFailureReason().isEmpty(); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(back);
    EXPECT_EQ(mManager->GetConnectionFailureReason(), QStringLiteral("Failed to discover remote unit"));
    EXPECT_NE(out.find("192.0.2.7"), std::string::npos) << out;
}

TEST_F(RemoteConnectionManager, AnotherStartDuringAnAttemptIsRefusedAndKeepsTheHosts)
{
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    testing::internal::CaptureStdout();
    mManager->ConnectToUnit(QStringLiteral("Other"), QStringLiteral("127.0.0.3"), false, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_EQ(mManager->GetStageBoxHost(), QString::fromLatin1(UNIT_HOST));
    EXPECT_TRUE(mManager->GetSurfaceHost().isEmpty());
    EXPECT_EQ(mManager->GetConnectionType(), 0);
    CancelAndWaitUntilOffline();
}

// What the rack reports about itself decides whether the attempt goes on.
TEST_F(RemoteConnectionManager, ARackThatFailsItsChecksEndsTheAttemptWithItsReason)
{
    const struct
    {
        const char *mName;
        std::string mType;
        UBYTE mBoot;
        std::string mUnitName;
        std::string mVersion;
        QString mReason;
    } cases[] = {
        {"hardware failure", "QVTHV20Stagebox", 7, "Stage Rack", "V1.9A - Rev. 81794",
         QStringLiteral("VodAzuv hardware failure:\nFailed to program Mixer FPGA")},
        {"hardware failure before the name", "QVTHV20Stagebox", 16, "QVT Editor", "V1.9A - Rev. 81794",
         QStringLiteral("VodAzuv hardware failure:\nHardware state unknown")},
        {"another editor's rack", "QVTHV20Stagebox", 0, "QVT Editor", "V1.9A - Rev. 81794",
         QStringLiteral("Cannot connect to a Surface which\nis connected to a Vantor")},
        {"a surface's type", "QVT168Surface", 0, "Stage Rack", "V1.9A - Rev. 81794",
         QStringLiteral("VodAzuv unit type invalid")},
        {"another version", "QVTHV20Stagebox", 0, "Stage Rack", "V1.8A - Rev. 80001",
         // A unit whose version is refused is never asked for its version
         // text: the reason names its version numbers.
         QStringLiteral("VodAzuv version mismatch: V1.8A\nVantor Version: V1.9A - Rev. 81794")},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        MakeRack(c.mType, c.mBoot, c.mUnitName, c.mVersion);
        QSignalSpy failed(mManager.get(), &cRemoteConnectionManager::ConnectionAttemptFailedSignal);
        mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
        ASSERT_TRUE(WaitUntil([&] { return failed.count() > 0 && InState("Unconnected") &&
                                           mTable->GetNumberOfConnections() == 0; }));
        EXPECT_EQ(mManager->GetConnectionFailureReason(), c.mReason);
        EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr);
        cSyscallPollLocker lock;
        mUnitObjects.clear();
        mIdentification.reset();
    }
}

TEST_F(RemoteConnectionManager, ARackWhoseCardsDifferAsksForPermissionAndARefusalGoesOffline)
{
    MakeRack();
    std::array<UBYTE, 3> idents = OfflineRackIdents();
    idents[1] = UBYTE(idents[1] == 0x21 ? 0x22 : 0x21);
    MakeOptionCards(idents);
    MakeUserProfiles(AdminOnly());
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("RequestingPermissionToReconfigure"); }));
    EXPECT_EQ(mManager->GetStageBoxTypeToSet(), UNIT_TYPE_HV20);
    EXPECT_EQ(mManager->GetOptionCardIdents().value(1), idents[1]);
    emit mManager->PermissionRefused();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_TRUE(mManager->GetConnectionFailureReason().isEmpty());
}

TEST_F(RemoteConnectionManager, ARackOfAnotherModelAsksForPermission)
{
    cSettingsSandbox::Set("Setup/VodAzuvID", int(UNIT_TYPE_HV40));
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("RequestingPermissionToReconfigure"); }));
    EXPECT_EQ(mManager->GetStageBoxTypeToSet(), UNIT_TYPE_HV20);
    CancelAndWaitUntilOffline();
}

namespace RemoteConnectionManagerTest
{
class cRecordingLocalSystem : public cLocalSystemStandIn
{
public:
    void PostRackInhibitIPControllerConnections(bool inhibit) override { mPosted.push_back(inhibit ? "rack on" : "rack off"); }
    void PostSurfaceInhibitIPControllerConnections(bool inhibit) override
    {
        mPosted.push_back(inhibit ? "surface on" : "surface off");
    }
    std::vector<std::string> mPosted;
};
} // namespace RemoteConnectionManagerTest

TEST_F(RemoteConnectionManager, TheInhibitSettingsAreReadAtConstructionAndWrittenOnChange)
{
    cRecordingLocalSystem local;
    cRemoteConnectionLocalSystem::Install(&local);
    EXPECT_TRUE(mManager->vodAzuvInhibitIPControllerConnections());
    EXPECT_TRUE(mManager->surfaceInhibitIPControllerConnections());
    QSignalSpy rack(mManager.get(), &cRemoteConnectionManager::vodAzuvInhibitIPControllerConnectionsChanged);
    mManager->setVodAzuvInhibitIPControllerConnections(true);
    EXPECT_EQ(rack.count(), 0);
    EXPECT_TRUE(mManager->setProperty("vodAzuvInhibitIPControllerConnections", false));
    EXPECT_EQ(rack.count(), 1);
    mManager->setSurfaceInhibitIPControllerConnections(false);
    EXPECT_FALSE(QSettings().value(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS).toBool());
    EXPECT_FALSE(QSettings().value(SETTINGS_INHIBIT_SURFACE_CONTROLLERS).toBool());
    cRemoteConnectionLocalSystem::Install(nullptr);
    EXPECT_EQ(local.mPosted, (std::vector<std::string>{"rack off", "surface off"}));
    cRemoteConnectionManager second;
    EXPECT_FALSE(second.vodAzuvInhibitIPControllerConnections());
    EXPECT_FALSE(second.surfaceInhibitIPControllerConnections());
}

TEST_F(RemoteConnectionManager, TheLocalBusyLinkIsTakenDownForAnAttemptAndMadeAgainOffline)
{
    ASSERT_TRUE(WaitUntil([&] { return !gSystemBuilder->IsBusy(); }));
    EXPECT_EQ(mBusyManager->GetNumberOfInformListItems(0x1000), 1);
    // The attempt waits for the password, before the busy status is handed
    // to the unit.
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("CheckingPassword") && !gSystemBuilder->IsBusy(); }));
    EXPECT_EQ(mBusyManager->GetNumberOfInformListItems(0x1000), 0);
    CancelAndWaitUntilOffline();
    ASSERT_TRUE(WaitUntil([&] { return !gSystemBuilder->IsBusy(); }));
    EXPECT_EQ(mBusyManager->GetNumberOfInformListItems(0x1000), 1);
}

TEST_F(RemoteConnectionManager, WithoutALocalBusyManagerTheSystemBuilderIsNeverHeldUp)
{
    {
        cSyscallPollLocker lock;
        mBusyManager.reset();
    }
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    // The unit has none either: its busy links are sought until the
    // clean-up abandons them.
    emit mManager->UserCancelledConnectionAttemptSignal();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; },
                          WaitLimits::ConditionMs()));
    WaitUntil([] { return false; }, 200);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(RemoteConnectionManager, AnAttemptSelectsTheFirstInputChannel)
{
    std::unique_ptr<cProbe> banks;
    tNetObjectPtr<cUIChannelSelectListener> listener;
    {
        cSyscallPollLocker lock;
        banks = std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x20);
    }
    listener = MakeNetObject<cUIChannelSelectListener>(nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !gSystemBuilder->IsBusy(); }));
    listener->SelectChannel(sChannelStripKey{MONO_AUX_CHANNEL, 5});
    cUIManagerHolder::Instance()->SetChannelSelectListener(listener.get());

    QSignalSpy started(mManager.get(), &cRemoteConnectionManager::StartConnectToUnitSignal);
    mManager->ConnectToUnit(QStringLiteral("Custom"), QStringLiteral("127.0.0.3"), false, 2);
    ASSERT_TRUE(WaitUntil([&] { return started.count() == 1; }));
    EXPECT_EQ(listener->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    // The surface hears the first input selected.
    EXPECT_TRUE(WaitUntil([&] {
        const std::vector<sReceived> sent = banks->ReceivedWithMethod(BankSwitcherProtocol::PARAM_SELECTED_CHANNEL);
        return sent.size() >= 2 && !sent[1].mPayload.empty() && sent[1].mPayload[0] == INPUT_CHANNEL;
    }));
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected"); }));

    cUIManagerHolder::Instance()->SetChannelSelectListener(nullptr);
    cSyscallPollLocker lock;
    listener.reset();
    banks.reset();
}

// The offline rack holds a "Dante 128x128" card in slot 0 and no card in
// the others; the rack reports its own idents for the three slots.
TEST_F(RemoteConnectionManager, CardsCompareAsTheirCardTypeAndUnknownIdentsAsReported)
{
    const struct
    {
        const char *mName;
        std::array<UBYTE, 3> mReported;
        bool mAsksPermission;
        UBYTE mSlot0ToSet;
    } cases[] = {
        {"the card type's own ident", {0x20, 0x3F, 0x3F}, false, 0x20},
        {"an alternative ident of the same card type", {0x2C, 0x3F, 0x3F}, false, 0x20},
        {"an alternative ident of another card type", {0x26, 0x3F, 0x3F}, true, 0x22},
        {"an ident no card type answers to", {0x77, 0x3F, 0x3F}, true, 0x77},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSettingsSandbox::Set("Setup/VodAzuvOptionCards", QStringList{QStringLiteral("20"), QStringLiteral("3F"),
                                                                      QStringLiteral("3F")});
        MakeRack();
        MakeOptionCards(c.mReported);
        MakeUserProfiles(AdminOnly());
        MakeRackLinkTargets();
        mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
        ASSERT_TRUE(WaitUntil([&] { return InState("RequestingPermissionToReconfigure") || PastPassword(); }));
        EXPECT_EQ(InState("RequestingPermissionToReconfigure"), c.mAsksPermission);
        if (c.mAsksPermission)
            EXPECT_EQ(mManager->GetOptionCardIdents().value(0), c.mSlot0ToSet);
        CancelAndWaitUntilOffline();
        cSyscallPollLocker lock;
        mUnitObjects.clear();
        mIdentification.reset();
    }
}
