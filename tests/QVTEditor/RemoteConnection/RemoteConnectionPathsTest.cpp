// The longer roads of the remote connection manager against a unit on
// 127.0.0.2: a surface and its rack, the connected state and the losses it
// survives or not, the reconfiguration through a stored show, and a
// clean-up that waits for the system builder.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "RemoteUnitFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "Constants/SharedDefaults.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <QSettings>
#include <QSignalSpy>

namespace RemoteConnectionPathsTest
{
// A show manager client that answers each request, later, with the result
// the test chose, and records what it was asked.
class cAnsweringShowClient : public cShowManagerClient
{
public:
    // The request is recorded at once, but the result goes out through a queued call, so the
    // manager gets its answer after CreateShow has returned, as from a real, slower store. The
    // location is written as its integer, which gives entries such as "store Vantor Reconf 4".
    void CreateShow(const sShowKey &key) override
    {
        mRequests.push_back("store " + key.mName.toStdString() + " " + std::to_string(int(key.mLocation)));
        // The lambda reads mArchiveResult when it runs, not when it is queued. Because the client
        // itself is the context object, Qt drops the pending call if the client is destroyed
        // first.
        QMetaObject::invokeMethod(this, [this] { emit ShowArchived(mArchiveResult); }, Qt::QueuedConnection);
    }
    // Either option adds a suffix to the entry, so a test that expects the plain "recall" text
    // also proves that both flags were false.
    void RecallShow(const sShowKey &key, bool legacy, bool partial) override
    {
        mRequests.push_back("recall " + key.mName.toStdString() + (legacy || partial ? " with options" : ""));
        QMetaObject::invokeMethod(this, [this] { emit ShowRecallComplete(SHOW_RECALL_COMPLETE_OK); },
                                  Qt::QueuedConnection);
    }
    void DeleteShow(const sShowKey &key) override
    {
        mRequests.push_back("delete " + key.mName.toStdString());
        QMetaObject::invokeMethod(this, [this] { emit ShowDeleteResultRecieved(SHOW_DELETE_OK); },
                                  Qt::QueuedConnection);
    }
    eShowArchiveCompleteResult mArchiveResult = SHOW_ARCHIVE_COMPLETE_OK;
    // Requests stand in the order they arrived. The tests compare the whole list, so an extra,
    // missing or reordered request fails them.
    std::vector<std::string> mRequests;
};

// Builds the 36-byte message in which a surface names its rack: a fixed 1, the flag for a rack on
// the same machine, then the host name from byte 2 on. "rack-host" fills bytes 2 to 10 and the
// rest stay zero. The copy has no bounds check, so a host may have at most 34 characters.
cFakeIdentification::tBytes TargetRack(UBYTE onThisMachine, const std::string &host)
{
    cFakeIdentification::tBytes message(36, 0);
    message[0] = 1;
    message[1] = onThisMachine;
    std::copy(host.begin(), host.end(), message.begin() + 2);
    return message;
}
// The UI manager holder's members for one test, cleared after it: the
// holder itself lives for the whole program.
struct sHolderMembers
{
    // Without this the holder would keep pointers to objects of a finished test. Where the client
    // is a local variable, the guard is declared after it, so the pointers are cleared before the
    // client goes.
    ~sHolderMembers()
    {
        cUIManagerHolder::Instance()->SetShowManagerClient(nullptr);
        cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    }
    cUIManagerHolder *operator->() const { return cUIManagerHolder::Instance(); }
};

} // namespace RemoteConnectionPathsTest

using namespace RemoteConnectionPathsTest;

// Adds an optional surface to the rack support of the base fixture. Tests of a rack-only
// connection leave MakeSurface out, and the surface pointer then stays null.
class RemoteConnectionPaths : public cRemoteUnitTest
{
protected:
    // The surface identification is released here, under the poll lock, because the fixture's own
    // destructor would release it only after the base had been torn down. The inner block gives
    // the lock back before the base class runs.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mSurfaceIdentification.reset();
        }
        cRemoteUnitTest::TearDown();
    }

    // A surface whose rack runs on its own machine, with its two option
    // card slots as the offline set-up has them.
    void MakeSurface()
    {
        cSettingsSandbox::Set("Setup/ConsoleID", int(UNIT_TYPE_V6200));
        cOfflineSystemManager offline(nullptr);
        const QList<UBYTE> idents = offline.GetIOPortCardIdents();
        // Held until the function returns, so the identification, the unit objects and the link
        // targets are all created under the one lock.
        cSyscallPollLocker lock;
        mSurfaceIdentification = std::make_unique<cFakeIdentification>("Surface Identification");
        // These defaults describe a surface that passes its checks. Reply 257 is the boot result,
        // with 0 for success, and reply 259 is the unit name; the test of failing surfaces
        // overwrites these two.
        mSurfaceIdentification->mReplies = {
            {256, cFakeIdentification::Text("QVT168SurfaceV1.9A - Rev. 81794")},
            {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
            {259, cFakeIdentification::Text("Front Of House", 16)},
            {261, cFakeIdentification::tBytes(49, 0)},
            {263, cFakeIdentification::Text("PROC-BOARD-1.2.3")},
            {264, cFakeIdentification::Text("DAB-2")},
            {265, cFakeIdentification::Text("MF-L")},
            {266, cFakeIdentification::Text("MF-M")},
            {267, cFakeIdentification::Text("MF-R")},
            {268, {1}},
            {269, {1, 0}},
            {270, {0, 1}},
            {271, {1, 1}},
            {273, {0, 64}},
            {257, {0}},
        };
        mSurfaceIdentification->mCommands = {{272, true}, {0x1004, true}, {0x1007, true}};
        mSurfaceIdentification->mParameters = {
            {0x1003, TargetRack(1, "rack-host")}, {0x1002, {3, 0}}, {0x1001, {2}}};
        mUnitObjects.push_back(std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x20));
        // QList::value gives 0 for an index past the end, so a shorter list yields empty idents
        // instead of an invalid access.
        const UBYTE slot3 = idents.value(3), slot4 = idents.value(4);
        // The answer is a count followed by pairs of slot number and card ident: 2, then slot 3
        // with its ident, then slot 4 with its ident. The idents are captured by value because the
        // object answers long after this function's locals are gone.
        mUnitObjects.push_back(std::make_unique<cFakeUnitObject>(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1,
                                                                 [slot3, slot4](UWORD) {
                                                                     return std::vector<UBYTE>{2, 3, slot3, 4, slot4};
                                                                 }));
        MakeSurfaceLinkTargets();
    }

    std::unique_ptr<cFakeIdentification> mSurfaceIdentification;
};

TEST_F(RemoteConnectionPaths, ASurfaceLeadsToItsRackAtItsOwnAddressAndLosingItKeepsTheConnection)
{
    MakeMatchingRack();
    MakeSurface();
    QSignalSpy names(mManager.get(), &cRemoteConnectionManager::UnitNameChanged);
    // The last argument comes back from GetConnectionType: 1 takes the road through a surface,
    // while the rack-only tests pass 0. Surface and rack share one address here.
    mManager->ConnectToUnit(QStringLiteral("Front Of House"), QString::fromLatin1(UNIT_HOST), false, 1);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }, WaitLimits::ConditionMs()))
        << "reason: " << mManager->GetConnectionFailureReason().toStdString();
    EXPECT_EQ(mManager->GetConnectionType(), 1);
    EXPECT_EQ(mManager->GetSurfaceHost(), QString::fromLatin1(UNIT_HOST));
    // The surface's message carried the name "rack-host" together with the same-machine flag. The
    // flag decides, so the manager must end up with the surface's address and not with that name.
    EXPECT_EQ(mManager->GetStageBoxHost(), QString::fromLatin1(UNIT_HOST)) << "\"127.0.0.1\" is the surface itself";
    EXPECT_EQ(names.count(), 0) << "the surface's own name was the chosen one";
    EXPECT_EQ(mManager->GetSurfaceTypeToSet(), UNIT_TYPE_V6200);

    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("Connected"); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mManager->GetConnectionState(), 2);
    EXPECT_TRUE(mManager->connectedToVodAzuv());
    EXPECT_TRUE(mManager->connectedToSurface());

    // The surface's loss alone leaves the connection up: the user decides.
    QSignalSpy surfaceLost(mManager.get(), &cRemoteConnectionManager::SurfaceLostCommsSignal);
    // The loss is reported directly to the manager, and the count is checked without waiting, so
    // the signal has to be emitted within this call.
    mManager->HostLostComms(1, UNIT_HOST);
    EXPECT_EQ(surfaceLost.count(), 1);
    // The condition can never hold, so this is a plain wait of 100 ms that gives an unwanted
    // change of state time to show itself.
    WaitUntil([] { return false; }, 100);
    EXPECT_TRUE(InState("Connected"));
    mManager->EstablishedSurfaceDisconnected();
    EXPECT_FALSE(mManager->connectedToSurface());
    EXPECT_TRUE(mManager->connectedToVodAzuv());

    // The rack's link closing ends it.
    mTable->DisconnectFromHost(UNIT_HOST);
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_FALSE(mManager->connectedToVodAzuv());
    EXPECT_EQ(mManager->GetConnectionState(), 0);
}

// What the surface reports about itself decides whether the attempt goes on.
TEST_F(RemoteConnectionPaths, ASurfaceThatFailsItsChecksEndsTheAttemptWithItsReason)
{
    // Each case spoils a single reply. The first has boot result 2 with the expected name, the
    // second boot result 0 with the name "QVT Editor", so the reason reported can be traced to one
    // check.
    const struct
    {
        const char *mName;
        UBYTE mBoot;
        std::string mUnitName;
        QString mReason;
    } cases[] = {
        {"hardware failure", 2, "Front Of House", QStringLiteral("Surface hardware failure:\nFailed to connect to left motor faders")},
        {"another editor's surface", 0, "QVT Editor", QStringLiteral("Cannot connect to another Vantor")},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        MakeSurface();
        mSurfaceIdentification->mReplies[257] = {c.mBoot};
        mSurfaceIdentification->mReplies[259] = cFakeIdentification::Text(c.mUnitName, 16);
        QSignalSpy failed(mManager.get(), &cRemoteConnectionManager::ConnectionAttemptFailedSignal);
        mManager->ConnectToUnit(QStringLiteral("Front Of House"), QString::fromLatin1(UNIT_HOST), false, 1);
        // All cases share one manager, so a pass must be back in Unconnected with no open
        // connection before the next one starts.
        ASSERT_TRUE(WaitUntil([&] { return failed.count() > 0 && InState("Unconnected") &&
                                           mTable->GetNumberOfConnections() == 0; }));
        EXPECT_EQ(mManager->GetConnectionFailureReason(), c.mReason);
        EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr) << "no rack is looked for";
        // MakeSurface appends to mUnitObjects, so without this clearing the second pass would
        // leave two sets of unit objects under the same names. The lock ends with the loop body,
        // before MakeSurface takes its own.
        cSyscallPollLocker lock;
        mUnitObjects.clear();
        mSurfaceIdentification.reset();
    }
}

TEST_F(RemoteConnectionPaths, ASurfaceThatNeverNamesItsRackFailsAfterTenSeconds)
{
    MakeMatchingRack();
    MakeSurface();
    // Removes just the message that names the rack. The surface still passes its own checks, which
    // is how the attempt gets as far as ConnectToStageBox.
    mSurfaceIdentification->mParameters.erase(0x1003);
    mManager->ConnectToUnit(QStringLiteral("Front Of House"), QString::fromLatin1(UNIT_HOST), false, 1);
    ASSERT_TRUE(WaitUntil([&] { return InState("ConnectToStageBox"); }));
    // The clock starts when the test notices the state, slightly after the manager entered it. If
    // that takes 50 ms, a ten-second timeout measures as 9950 ms, so the lower bound of 9500
    // leaves room for the delay.
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil([&] { return InState("Unconnected"); }, WaitLimits::ConditionMs())) << ActiveStates();
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(9500));
    EXPECT_EQ(mManager->GetConnectionFailureReason(), QStringLiteral("Failed to obtain VodAzuv hostname from Surface"));
    // A matching rack does exist in this test and could have answered, so a count of zero means
    // that it was never asked.
    EXPECT_EQ(mIdentification->CountOf(256), 0) << "no rack was looked for";
}

TEST_F(RemoteConnectionPaths, TheUsersDisconnectFromARackOnlyConnectionGoesBackOffline)
{
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    ASSERT_TRUE(WaitWhileConfiguring([&] { return InState("Connected"); }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(mManager->connectedToVodAzuv());
    EXPECT_FALSE(mManager->connectedToSurface());
    // Created once the connection is up, so the count covers only the disconnect and must be
    // exactly one.
    QSignalSpy unconnected(mManager.get(), &cRemoteConnectionManager::UnconnectedStateEnteredSignal);
    sHolderMembers holder;
    emit mManager->UserDisconnectedSignal();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(unconnected.count(), 1);
    EXPECT_TRUE(mManager->GetStageBoxHost().isEmpty());
}

TEST_F(RemoteConnectionPaths, WithPermissionTheShowIsStoredTheSetUpChangedAndTheUnitCheckedAgain)
{
    // The local set-up says HV40 while the rack is an HV20, as the setting written later shows.
    // This mismatch sends the attempt to RequestingPermissionToReconfigure.
    cSettingsSandbox::Set("Setup/VodAzuvID", int(UNIT_TYPE_HV40));
    MakeMatchingRack();
    cAnsweringShowClient client;
    sHolderMembers holder;
    holder->SetShowManagerClient(&client);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("RequestingPermissionToReconfigure"); }));

    emit mManager->PermissionGranted();
    ASSERT_TRUE(WaitUntil([&] { return InState("ApplicationRestarting"); }));
    EXPECT_TRUE(cApplicationLauncher::mRestartApplication) << "the pass ends for a restart";
    // The flag is static and outlives the test. Left set, it would break the later check that a
    // failed store asks for no restart.
    cApplicationLauncher::mRestartApplication = false;
    EXPECT_EQ(QSettings().value(QStringLiteral("Setup/VodAzuvID")).toInt(), int(UNIT_TYPE_HV20));
    // What the launcher does between the passes; the restarted application
    // then reports that its user interface exists.
    mManager->DeleteNetObjects();
    emit mManager->ApplicationRestartedSignal();
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }, WaitLimits::ConditionMs()))
        << "reason: " << mManager->GetConnectionFailureReason().toStdString() << " in " << ActiveStates() << " busy "
        << gSystemBuilder->IsBusy() << " head " << gSystemBuilder->GetHead().mSourcePath << " -> "
        << gSystemBuilder->GetHead().mDestinationPath;
    // The store comes before the restart, the recall and the delete after it. All three must have
    // been requested by the time the attempt is past the password.
    EXPECT_EQ(client.mRequests,
              (std::vector<std::string>{"store Vantor Reconf 4", "recall Vantor Reconf", "delete Vantor Reconf"}));
    EXPECT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr) << "the unit was identified again";
    // Takes the manager offline while the client and the holder's pointer to it still exist.
    CancelAndWaitUntilOffline();
}

TEST_F(RemoteConnectionPaths, AShowThatCannotBeStoredEndsTheAttemptWithoutTouchingTheSetUp)
{
    cSettingsSandbox::Set("Setup/VodAzuvID", int(UNIT_TYPE_HV40));
    MakeMatchingRack();
    cAnsweringShowClient client;
    // Has to be set before permission is granted, since the store request follows from that and
    // its queued answer reads this value.
    client.mArchiveResult = SHOW_ARCHIVE_COMPLETE_FAILED;
    sHolderMembers holder;
    holder->SetShowManagerClient(&client);
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("RequestingPermissionToReconfigure"); }));
    emit mManager->PermissionGranted();
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_FALSE(cApplicationLauncher::mRestartApplication);
    EXPECT_EQ(QSettings().value(QStringLiteral("Setup/VodAzuvID")).toInt(), int(UNIT_TYPE_HV40));
    // A failed store must lead to neither a recall nor a delete, so the store stays the sole
    // entry.
    EXPECT_EQ(client.mRequests, (std::vector<std::string>{"store Vantor Reconf 4"}));
}

TEST_F(RemoteConnectionPaths, CleanUpWaitsForAnIdleSystemBuilderAndThenGoesOffline)
{
    MakeMatchingRack();
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    // A link to an object nobody has keeps the builder seeking.
    QueueRemoteLink(sRemoteLink{"Nowhere To Be Found", 0x1000, "Neither Here", 0x1000, 0, 0}, false);
    ASSERT_TRUE(WaitUntil([] { return gSystemBuilder->IsBusy(); }));
    emit mManager->UserCancelledConnectionAttemptSignal();
    // Cancelling while the builder is busy must leave the clean-up pending. The 700 ms give a
    // clean-up that does not wait enough time to be caught.
    WaitUntil([] { return false; }, 700);
    EXPECT_TRUE(InState("Cleanup"));
    EXPECT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr) << "nothing is taken down while the builder works";
    {
        // Aborting the links makes the builder idle, which lets the clean-up go on. The block
        // releases the lock before the wait that follows.
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr);
}

TEST_F(RemoteConnectionPaths, ACleanUpWithNothingToCloseIsOverAtOnce)
{
    // Set up before both calls, so the later comparison with 1 covers them together: a second
    // emission from either would make the wait fail.
    QSignalSpy all(mManager.get(), &cRemoteConnectionManager::AllDisconnected);
    EXPECT_FALSE(mManager->DisconnectFromHosts());
    // The address belongs to a range reserved for documentation, so no unit is reached and the
    // clean-up finds no connection to close.
    mManager->ConnectToUnit(QStringLiteral("Custom"), QStringLiteral("192.0.2.9"), false, 2);
    ASSERT_TRUE(WaitUntil([&] { return all.count() == 1 && InState("Unconnected"); }));
}

TEST_F(RemoteConnectionPaths, GoingOfflineLeavesTheLocalAdministratorWithoutAPassword)
{
    // The unit's administrator has a password, which the user interface's
    // mirror of the profiles takes over while connected.
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    std::unique_ptr<cProbe> surfaceUsers;
    tNetObjectPtr<cUIUserProfileManager> uiProfiles;
    {
        cSyscallPollLocker lock;
        surfaceUsers = std::make_unique<cProbe>(UserIdentificationProtocol::SURFACE_OBJECT_NAME, 16);
        uiProfiles = MakeNetObject<cUIUserProfileManager>("");
    }
    // Waits until the mirror really holds the administrator's password, profile 0. Otherwise the
    // empty hash expected at the end could simply be the starting value.
    ASSERT_TRUE(WaitUntil([&] {
        return uiProfiles->GetUserProfile(0).GetPasswordValue() == cPasswordText::PasswordValue(QStringLiteral("admin"));
    }));
    sHolderMembers holder;
    holder->SetUserProfileManager(uiProfiles.get());
    mManager->ConnectToUnit(QStringLiteral("Stage Rack"), QString::fromLatin1(UNIT_HOST), false, 0);
    ASSERT_TRUE(WaitUntil([&] { return InState("CheckingPassword"); }));
    // Unlike the other racks here, this one stops the attempt at CheckingPassword. CheckPassword
    // returns the verdict, and UserLoginResult then tells the manager to move on.
    EXPECT_TRUE(mManager->CheckPassword(QStringLiteral("admin")));
    mManager->UserLoginResult(true);
    ASSERT_TRUE(WaitUntil([&] { return PastPassword(); }));
    CancelAndWaitUntilOffline();
    EXPECT_EQ(uiProfiles->GetUserProfile(0).GetPasswordValue(), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(uiProfiles->GetUserProfile(0).GetName(), QStringLiteral("Admin")) << "only the password changes";
    // The lock is declared last and so would be destroyed first. The explicit resets make sure
    // that both objects are released while it is still held.
    cSyscallPollLocker lock;
    uiProfiles.reset();
    surfaceUsers.reset();
}
