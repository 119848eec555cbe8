// The surface discovery object against a fake "Surface Identification" in
// this process, with the router drained and ticked on the test thread; and
// the connection counter that follows an identification object.
#include "FakeIdentification.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/Surface/ApplicationSurfaceInterface.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include <QSignalSpy>
#include <iostream>
#include <string>
#include <vector>

namespace SurfaceDiscoveryObjectTest
{
// Runs a surface discovery object against scripted replies and checks the identity it stores, the
// links it makes and the connection states it passes on. As in the rack tests, an owner records
// callbacks as strings, Start drains the whole request sequence and Tick drives the retries. The
// first links bring the target rack and the connection state, and a connected state in turn causes
// further links to the bank switchers and the identification object. Later tests vary the rack
// host message, the unit type and the boot status. The last ones cover fixed texts and names, the
// connection counter and the singleton.
class cRecordingSurfaceOwner : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cDiscoveryObjectBase *) override { mReports.push_back("ConnectionTimeout"); }
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase *) override { mReports.push_back("UnitTypeInvalid"); }
    void SurfaceVersionMissmatch(cDiscoveryObjectBase *) override { mReports.push_back("VersionMissmatch"); }
    void SurfaceInitialEnquiryComplete() override { mReports.push_back("InitialEnquiryComplete"); }
    void SurfacesConnectionState(int state, int subType) override
    {
        // The state comes first and the sub type second, so {3, 0} on the wire is recorded as
        // "State 3 0".
        mReports.push_back("State " + std::to_string(state) + " " + std::to_string(subType));
    }
    void SurfacePAFLNumberChanged(UBYTE number) override { mReports.push_back("PAFL " + std::to_string(number)); }
    std::vector<std::string> mReports;
};

// Builds the 36-byte rack message: two flag bytes, then 34 bytes for the host. The zero fill
// supplies the terminator as long as the host has at most 33 characters; the copy checks no
// length, so a host beyond 34 would run past the end.
tIdentificationBytes TargetRack(UBYTE onThisMachine, const std::string &host)
{
    tIdentificationBytes message(36, 0);
    message[0] = 1;
    message[1] = onThisMachine;
    std::copy(host.begin(), host.end(), message.begin() + 2);
    return message;
}
} // namespace SurfaceDiscoveryObjectTest

using namespace SurfaceDiscoveryObjectTest;

class SurfaceDiscovery : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        testing::internal::CaptureStdout();
        mIdentification = Make<cFakeIdentification>("Surface Identification");
        // A network record with the flag clear and three address fields of nothing but spaces.
        tIdentificationBytes network(49, ' ');
        network[0] = 0;
        mIdentification->mReplies = {
            {256, cFakeIdentification::Text("QVT168SurfaceV1.9A - Rev. 81794")},
            {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
            {259, cFakeIdentification::Text("Front Of House", 16)},
            {261, network},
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
        mIdentification->mCommands = {{272, true}, {0x1004, true}, {0x1007, true}};
        // Values that the links fetch with sync: the target rack, marked as running on this
        // machine, the connection state with its sub type, and the number of connections.
        mIdentification->mParameters = {{0x1003, TargetRack(1, "rack-host")}, {0x1002, {3, 0}}, {0x1001, {2}}};
        mBankSwitchers = Make<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x20);
    }
    void TearDown() override
    {
        // Failures are written to the captured output too.
        const std::string output = testing::internal::GetCapturedStdout();
        // The capture has already ended here, so the text reaches the real output.
        if (HasFailure())
            std::cout << output;
        cCoreTest::TearDown();
    }
    // Adds a discovery object without removing an earlier one. A test that searches again must
    // first take the old one out of mObjects.
    cSurfaceDiscoveryObject *Start(ULONG maxAttempts = cSurfaceDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES)
    {
        mDiscovery = Make<cSurfaceDiscoveryObject>("Surface Discovery Object", "", &mOwner, maxAttempts);
        Drain();
        return mDiscovery;
    }
    static void Tick()
    {
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }

    cRecordingSurfaceOwner mOwner;
    cFakeIdentification *mIdentification = nullptr;
    cProbe *mBankSwitchers = nullptr;
    cSurfaceDiscoveryObject *mDiscovery = nullptr;
};

// State 17 is the end of the surface sequence. The checks run from the stored replies through the
// first links to those that depend on the connected state.
TEST_F(SurfaceDiscovery, IdentifiesTheSurfaceAndFollowsItsConnectionState)
{
    cSurfaceDiscoveryObject *discovery = Start();
    EXPECT_EQ(discovery->GetState(), 17u);
    EXPECT_EQ(discovery->GetUnitType(), UNIT_TYPE_V6200);
    EXPECT_TRUE(discovery->IsVersionAccepted());
    EXPECT_EQ(discovery->GetUnitName(), "Front Of House");
    // Board versions are kept to 12 characters, so "PROC-BOARD-1.2.3" becomes "PROC-BOARD-1".
    EXPECT_EQ(discovery->GetBoardVersion(cSurfaceDiscoveryObjectBase::BOARD_PROCESSING), "PROC-BOARD-1");
    EXPECT_EQ(discovery->GetBoardVersion(cSurfaceDiscoveryObjectBase::BOARD_MOTOR_FADER_RIGHT), "MF-R");
    // The replies to 268 to 271 laid end to end: {1}, {1, 0}, {0, 1} and {1, 1} give the seven
    // values at indexes 0 to 6.
    const bool configurations[] = {true, true, false, false, true, true, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(discovery->GetBoardHardwareConfiguration(i), configurations[i]) << i;
    EXPECT_EQ(mIdentification->CountOf(273), 1);
    EXPECT_TRUE(discovery->IsLatticeHardwarePresent());
    EXPECT_EQ(discovery->GetSurfaceHardwareDiscovery()->GetUnitType(), UNIT_TYPE_V6200);
    EXPECT_EQ(discovery->GetSurfaceHardwareDiscovery()->GetBankList().size(), 3);
    EXPECT_EQ(discovery->GetNumberOfAnalogueInputSockets(), 8);
    EXPECT_EQ(discovery->GetNumberOfDigitalOutputSockets(), 6);

    // The links with sync brought the target rack and the connected state,
    // which made the connected-state links.
    EXPECT_EQ(mOwner.mReports, (std::vector<std::string>{"InitialEnquiryComplete", "State 3 0"}));
    EXPECT_EQ(discovery->GetStageBoxHostName(), "127.0.0.1"); // the rack runs on the surface's machine
    EXPECT_EQ(discovery->GetTargetStageBoxHostName(), "rack-host");
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(discovery->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(mBankSwitchers->GetNumberOfInformListItems(0x1015), 1);
    EXPECT_EQ(discovery->GetNumberOfInformListItems(0x1005), 1);
    EXPECT_EQ(discovery->GetNumberOfInformListItems(0x1006), 1);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1005), 1);

    // Each connected state queues the links again.
    const ULONG requested = gSystemBuilder->GetLinksRequested();
    mIdentification->Change(0x1002, {3, 0});
    Drain();
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), requested + 2);
    mIdentification->Change(0x1002, {4, 2});
    mIdentification->Change(0x1002, {9}); // short: ignored
    mBankSwitchers->Change(0x1015, 0x0300); // PAFL number 3 in the first byte
    Drain();
    EXPECT_EQ(mOwner.mReports.back(), "PAFL 3");
    // The PAFL report directly follows "State 4 2", which proves that the one-byte state between
    // them was dropped without a report.
    EXPECT_EQ(mOwner.mReports[mOwner.mReports.size() - 2], "State 4 2");
    EXPECT_STREQ(discovery->GetReportedSurfaceApplicationStateDescription(), "SAS_CONNECTION_FAILED");
    EXPECT_EQ(discovery->GetPAFLNumber(), 3);

    mIdentification->Change(0x1003, TargetRack(0, "a-rack-on-the-network"));
    Drain();
    EXPECT_EQ(discovery->GetStageBoxHostName(), "a-rack-on-the-ne"); // 16 of 21
}

// Checks the reading of the rack message apart from the fixed 36-byte form: shorter messages count
// as long as both flag bytes are there.
TEST_F(SurfaceDiscovery, TheReportedRackIsTakenFromTheFlagsAndUpTo16CharactersWithOrWithoutItsNUL)
{
    cSurfaceDiscoveryObject *discovery = Start();
    // Fixes the starting point, so that the first case below must really replace a value.
    ASSERT_EQ(discovery->GetStageBoxHostName(), "127.0.0.1");
    // Makes a message that ends with the host's last character, so the reader has to take the
    // length from the message. The first flag is 0 here and 1 in TargetRack; hosts are accepted
    // with both.
    const auto unterminated = [](UBYTE onThisMachine, const std::string &host) {
        tIdentificationBytes message{0, onThisMachine};
        message.insert(message.end(), host.begin(), host.end());
        return message;
    };
    const struct
    {
        tIdentificationBytes mMessage;
        std::string mRackHost; // as GetStageBoxHostName gives it
        std::string mTargetHost;
    } cases[] = {
        {unterminated(0, "xy"), "xy", "xy"},
        {unterminated(0, std::string(20, 'n')), std::string(16, 'n'), std::string(16, 'n')},
        {unterminated(1, "z"), "127.0.0.1", "z"},
        {unterminated(0, ""), "", ""},
        {TargetRack(0, "desk-rack"), "desk-rack", "desk-rack"},
        {{1}, "desk-rack", "desk-rack"}, // without the second flag: not taken
    };
    for (const auto &c : cases)
    {
        mIdentification->Change(0x1003, c.mMessage);
        Drain();
        EXPECT_EQ(discovery->GetStageBoxHostName(), c.mRackHost) << c.mMessage.size();
        EXPECT_EQ(discovery->GetTargetStageBoxHostName(), c.mTargetHost) << c.mMessage.size();
    }
}

// The message has room for 2 flags, 33 characters and a terminator, 36 bytes in all, while the
// object's own copy is shorter.
TEST_F(SurfaceDiscovery, ATargetHostGoesWholeToTheSurfaceUpTo33CharactersAndIsKeptAs16)
{
    cSurfaceDiscoveryObject *discovery = Start();
    const struct
    {
        std::string mHost;
        std::string mSent;
    } cases[] = {
        {"twenty-character-hn", "twenty-character-hn"},
        {std::string(40, 'h'), std::string(33, 'h')},
    };
    for (const auto &c : cases)
    {
        // The two arguments after the host appear as the two flag bytes, 1 and 0.
        discovery->SetTargetStageBoxHostName(c.mHost, true, false);
        Drain();
        const tIdentificationBytes *sent = mIdentification->Last(0x1003);
        ASSERT_NE(sent, nullptr);
        ASSERT_EQ(sent->size(), 36u);
        EXPECT_EQ((*sent)[0], 1);
        EXPECT_EQ((*sent)[1], 0);
        // Reads up to the first zero byte. With 40 characters given, 33 are sent and the last of
        // the 36 bytes stays zero, which ends the string inside the message.
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(sent->data() + 2)), c.mSent);
        // "twenty-character-hn" is kept as "twenty-character", although the surface received all
        // 19 characters.
        EXPECT_EQ(discovery->GetTargetStageBoxHostName(), c.mHost.substr(0, 16));
    }
    // The lock goes to the identification object, the PAFL number to the bank switchers. Both
    // travel over links that exist because Start ended in the connected state.
    discovery->SetSurfaceLock(true);
    discovery->SetPAFLNumber(2);
    Drain();
    ASSERT_NE(mIdentification->Last(0x1005), nullptr);
    EXPECT_EQ(*mIdentification->Last(0x1005), tIdentificationBytes{1});
    EXPECT_EQ(mBankSwitchers->ReceivedWithMethod(0x1015).back().mPayload, tIdentificationBytes{2});
}

// Runs several searches in one test, each after changing the replies: an accepted compact surface,
// a rack in place of a surface, a surface with a boot failure, and no unit at all.
TEST_F(SurfaceDiscovery, OlderOrForeignUnitsAndMissingSurfacesEndTheSearch)
{
    mIdentification->mReplies[256] = cFakeIdentification::Text("KXL2800SurfaceV1.90");
    cSurfaceDiscoveryObject *compact = Start();
    EXPECT_EQ(compact->GetState(), 17u);
    EXPECT_EQ(mIdentification->CountOf(273), 0); // 1.90 carries no idents
    EXPECT_EQ(mIdentification->CountOf(257), 1);
    EXPECT_EQ(compact->GetNumberOfAnalogueInputSockets(), 6);
    EXPECT_EQ(compact->GetNumberOfDigitalOutputSockets(), 2);

    mIdentification->mReplies[256] = cFakeIdentification::Text("QVTHV20StageboxV1.9A");
    // Works because the discovery object was the last one made; the fakes made in SetUp stay in
    // front of it. The pointer from the previous search must not be used afterwards.
    mObjects.pop_back();
    mOwner.mReports.clear();
    // A rack is refused for its type although 1.9A is an accepted version, and the search still
    // runs to the end state.
    EXPECT_EQ(Start()->GetState(), 17u);
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"UnitTypeInvalid"});

    mIdentification->mReplies[256] = {2};
    mIdentification->mReplies[257] = {2}; // a hardware failure: no links
    mIdentification->mReplies[256] = cFakeIdentification::Text("QVT120SurfaceV1.9X");
    mObjects.pop_back();
    mOwner.mReports.clear();
    cSurfaceDiscoveryObject *failed = Start();
    EXPECT_EQ(failed->GetBootStatus(), 2u);
    // The enquiry counts as complete despite the failure, but no connection state follows, because
    // the links that would bring it are not made.
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"InitialEnquiryComplete"});
    EXPECT_EQ(failed->GetNumberOfInformListItems(0x1003), 0);
    // The name given until a rack message has arrived.
    EXPECT_EQ(failed->GetStageBoxHostName(), "NameNotFound");

    // No identification: a find every 5 ticks, 50 in all (about 4.9 s).
    mObjects.clear();
    mIdentification = nullptr;
    mOwner.mReports.clear();
    Start();
    int ticks = 0;
    // The limit of 1000 keeps a missing timeout from looping forever.
    while (mOwner.mReports.empty() && ticks < 1000)
    {
        Tick();
        ++ticks;
    }
    // The first find is made in Start, the other 49 follow at intervals of 5 ticks, and one more
    // tick reports the timeout: 246 in all.
    EXPECT_EQ(ticks, 49 * 5 + 1);
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"ConnectionTimeout"});
}

TEST(SurfaceDiscoveryTexts, StatesBankSwitchersAndPrefixes)
{
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(0), "SAS_INITIALISING");
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(7), "SAS_SAFE_SHUTDOWN");
    // Numbers without a state get a fixed text rather than a null pointer, so the result can be
    // printed directly.
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(9), "Unknown or Invalid State");

    cRemoteSurfaceHardwareDiscovery local("");
    EXPECT_EQ(local.GetBankSwitcherName(BANK_LEFT), BankSwitcherProtocol::LEFT_BANK_SWITCHER);
    cRemoteSurfaceHardwareDiscovery remote("desk/");
    // The prefix is put in front as it stands, so it must already contain its slash.
    EXPECT_EQ(remote.GetBankSwitcherName(BANK_RIGHT), "desk/Channel Right Bank Switcher");
    testing::internal::CaptureStdout();
    // 3 is not one of the three banks: the name comes back empty and a message is printed, which
    // is why the output is captured around the call.
    EXPECT_EQ(remote.GetBankSwitcherName(eBank(3)), "");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown Bank 3"), std::string::npos);
    // No unit type has been set on this object. After a search that found a V6200 the same list
    // has three banks.
    EXPECT_TRUE(remote.GetBankList().isEmpty());
}

// The counter signals on each report that arrives, not just on a different number.
TEST_F(SurfaceDiscovery, TheConnectionCounterSignalsEveryReportFromTheLinkOn)
{
    cSurfaceDiscoveryObject *discovery = Start();
    cNetworkConnectionCounter *counter = Make<cNetworkConnectionCounter>(*discovery, "Surface UI Unit Name Manager",
                                                                        nullptr);
    // The spy must be connected before the drain, because the link's sync delivers the stored
    // value 2 during it and that signal would otherwise be missed.
    QSignalSpy changes(counter, &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    Drain();
    ASSERT_EQ(changes.count(), 1); // sync
    EXPECT_EQ(changes.at(0).at(0).value<UBYTE>(), 2);
    mIdentification->Change(0x1001, {2});
    mIdentification->Change(0x1001, {5});
    Drain();
    // One signal from sync and two from the changes. The first change repeats the value 2 and
    // still counts.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(counter->GetNumberOfConnections(), 5);
}

// Needs no identification object: the names are settled by Connect itself.
TEST(SurfaceDiscoverySingleton, ConnectNamesTheObjectAndItsPrefix)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(), nullptr);
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    cSurfaceDiscoveryObject *local = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    ASSERT_NE(local, nullptr);
    EXPECT_STREQ(local->GetName(), "Surface Discovery Object");
    EXPECT_EQ(local->GetSurfaceHardwareDiscovery()->GetBankSwitcherName(BANK_MIDDLE),
              BankSwitcherProtocol::MIDDLE_BANK_SWITCHER);
    // Replaces the first object, so local is no longer valid. The host "desk" becomes the prefix
    // "desk/" of the name searched for.
    cSurfaceDiscovery::Instance()->Connect("desk", nullptr);
    EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetIdentificationObjectName(),
              "desk/Surface Identification");
    // Removes the discovery object while the router still exists, so the lookup below can confirm
    // that its name is gone.
    cSurfaceDiscovery::DeleteInstance();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Discovery Object"), nullptr);
    testing::internal::GetCapturedStdout();
    UninitialiseSyscall();
}
