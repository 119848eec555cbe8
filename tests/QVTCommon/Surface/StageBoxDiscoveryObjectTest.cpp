// The rack discovery object against a fake "ZK Box Identification" in this
// process, with the router drained and ticked on the test thread.
#include "FakeIdentification.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <iostream>
#include <string>
#include <vector>

namespace StageBoxDiscoveryObjectTest
{
// Runs a rack discovery object to the end of its search against scripted replies and checks what
// it stored, asked for, linked and reported. The recording owner turns each callback into a
// string, so that one vector comparison checks content and order together. The fixture scripts the
// identification replies first. Start then makes the object and drains the router, which carries
// the whole request sequence through before it returns. Restart repeats this with a new object,
// and Tick advances the retry timing without waiting. The singleton test works outside the fixture
// and sets up and ends the router itself.
class cRecordingOwner : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool flag, bool changed) override
    {
        // The first digit is the flag and the second is changed, so "01" means flag clear and
        // configuration changed.
        mReports.push_back(std::string("NewMixerConfiguration ") + (flag ? "1" : "0") + (changed ? "1" : "0"));
    }
    void NewInputConfiguration() override { mReports.push_back("NewInputConfiguration"); }
    void StageBoxInitialEnquiryComplete() override { mReports.push_back("InitialEnquiryComplete"); }
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override { mReports.push_back("ConnectionTimeout"); }
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override { mReports.push_back("VersionMissmatch"); }
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override { mReports.push_back("UnitTypeInvalid"); }
    std::vector<std::string> mReports;
};

tIdentificationBytes NetworkRecord()
{
    tIdentificationBytes record(49, ' ');
    record[0] = 1;
    const std::string ip = "192.168.1.10", mask = "255.255.255.0", gateway = "192.168.1.1";
    std::copy(ip.begin(), ip.end(), record.begin() + 1);
    std::copy(mask.begin(), mask.end(), record.begin() + 17);
    std::copy(gateway.begin(), gateway.end(), record.begin() + 33);
    return record;
}

// 10 mono groups, 10 mono auxes, no matrices, mode 1, stereo mains, one
// PAFL bus, in wire order: groups, FX sends, auxes, matrices (mono, stereo),
// mode, stereo mains, PAFL buses.
tIdentificationBytes MixerConfiguration(UBYTE flag, UBYTE monoGroups = 10, UBYTE monoFXSends = 0)
{
    return {monoGroups, 0, monoFXSends, 0, 10, 0, 0, 0, 1, 1, 1, flag};
}
} // namespace StageBoxDiscoveryObjectTest

using namespace StageBoxDiscoveryObjectTest;

class StageBoxDiscovery : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // Capturing starts before the first object is made, so text printed during start-up can
        // also be found through Output.
        testing::internal::CaptureStdout();
        mIdentification = Make<cFakeIdentification>("ZK Box Identification");
        // The key is the request number. A reply has to be here before Start or Restart runs,
        // because both drain the complete exchange. Tests change single entries to steer the
        // search, for example 256 for the type text or 257 for the boot status.
        mIdentification->mReplies = {
            {256, cFakeIdentification::Text("QVTHV20StageboxV1.9A - Rev. 81794")},
            {258, cFakeIdentification::Text("V1.9A - Rev. 81794")},
            {259, cFakeIdentification::Text("Main Rack", 16)},
            {261, NetworkRecord()},
            {263, cFakeIdentification::Text("DSP-1.9.81794")},
            {274, {1, 0, 1, 0}},
            {275, {5, 0, 0}},
            {257, {0}},
        };
        mIdentification->mCommands = {{264, true}, {265, true}, {272, true}, {273, true}, {260, true}, {262, true}};
        // These values are delivered by the links made with sync. The flag byte of 0xFF shows that
        // a non-zero value other than 1 also reads as a set flag.
        mIdentification->mParameters = {{0x1004, {1}}, {0x1002, MixerConfiguration(0xFF)}, {0x1003, tIdentificationBytes(64, 0)}};
        mChannelMapper = Make<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 320);
        mMIDIManager = Make<cProbe>(RackObjectNames::MIDI_MANAGER, 1);
        mChannelSelector = Make<cProbe>(ChannelSelectorProtocol::MANAGER_OBJECT_NAME, 1);
    }
    void TearDown() override
    {
        // Fetching the text ends the capture. Without that, the failure output below would be
        // captured as well instead of reaching the console.
        mOutput += testing::internal::GetCapturedStdout();
        // Failures are written to the captured output too.
        if (HasFailure())
            std::cout << mOutput;
        cCoreTest::TearDown();
    }

    // Makes the discovery object and drains, so on return the object has either finished or is
    // waiting for something that draining alone does not bring, such as a tick. The object is held
    // in mObjects; mDiscovery just points to it.
    cStageBoxDiscoveryObject *Start(ULONG maxAttempts = 12, bool channelSelector = true)
    {
        mDiscovery = Make<cStageBoxDiscoveryObject>("RirizOdu Discovery Object", "", &mOwner, channelSelector,
                                                    maxAttempts);
        Drain();
        return mDiscovery;
    }
    // Replaces the discovery object (a new search).
    cStageBoxDiscoveryObject *Restart()
    {
        {
            cSyscallPollLocker lock;
            // Finds the entry by address, since tests add other objects to the same list. If no
            // entry matches, nothing is removed and a further object is made.
            for (auto it = mObjects.begin(); it != mObjects.end(); ++it)
                if (it->get() == mDiscovery)
                {
                    // Erasing invalidates the iterator, so the loop has to stop here. mDiscovery
                    // must not be used again until Start has set it.
                    mObjects.erase(it);
                    break;
                }
        }
        // The reports and received requests are emptied so that later counts cover the new search
        // alone. Replies, refusals and short replies stay, which lets a test script them before it
        // calls Restart.
        mOwner.mReports.clear();
        mIdentification->mReceived.clear();
        return Start();
    }
    // Returns all text printed so far in the test. Reading ends a capture, so a new one is begun
    // at once; TearDown relies on one being active. Because mOutput accumulates, text found by one
    // call is still there for the next.
    std::string Output()
    {
        mOutput += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return mOutput;
    }
    // Posts one registry tick to the router in the router's own name and handles all that follows
    // from it. Time in these tests is therefore a number of calls, not a clock.
    static void Tick()
    {
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }

    // Handed to the discovery objects by address, so it lives in the fixture rather than in a
    // test's local scope.
    cRecordingOwner mOwner;
    cFakeIdentification *mIdentification = nullptr;
    cProbe *mChannelMapper = nullptr;
    cProbe *mMIDIManager = nullptr;
    cProbe *mChannelSelector = nullptr;
    cStageBoxDiscoveryObject *mDiscovery = nullptr;
    std::string mOutput;
};

// Follows one successful search from the stored replies to the links, then sends later changes
// over those links. State 10 is the end of the sequence.
TEST_F(StageBoxDiscovery, IdentifiesTheRackLinksToItAndReportsTheFirstMixerConfigurationOnce)
{
    cStageBoxDiscoveryObject *discovery = Start();
    EXPECT_EQ(discovery->GetState(), 10u);
    EXPECT_EQ(discovery->GetUnitConnectionId(), 0);
    EXPECT_EQ(discovery->GetIdentificationHandle(), mIdentification->GetHandle());
    EXPECT_EQ(discovery->GetUnitType(), UNIT_TYPE_HV20);
    EXPECT_TRUE(discovery->IsVersionAccepted());
    EXPECT_EQ(discovery->GetVersion().mRevisionLetter, 'A');
    EXPECT_EQ(discovery->GetVersionString(), "V1.9A - Rev. 81794");
    EXPECT_EQ(discovery->GetUnitName(), "Main Rack");
    EXPECT_TRUE(discovery->GetNetworkSettings().mDHCP);
    EXPECT_EQ(discovery->GetNetworkSettings().mIPAddress, "192.168.1.10");
    EXPECT_EQ(discovery->GetNetworkSettings().mSubnetMask, "255.255.255.0");
    EXPECT_EQ(discovery->GetNetworkSettings().mGateway, "192.168.1.1");
    EXPECT_EQ(discovery->GetDSPVersion(), "DSP-1.9.8179"); // 12 of the 13 characters
    EXPECT_TRUE(discovery->GetJumperValue(0));
    EXPECT_FALSE(discovery->GetJumperValue(1));
    // The reply to 274 holds four bytes, so the valid jumpers are 0 to 3. Number 4 gives false and
    // prints the message that the next line looks for.
    EXPECT_FALSE(discovery->GetJumperValue(4));
    EXPECT_NE(Output().find("Jumper: 4,  Out of range"), std::string::npos);
    EXPECT_TRUE(discovery->IsLatticeHardwarePresent());
    EXPECT_EQ(discovery->GetBootStatus(), 0u);
    EXPECT_EQ(discovery->GetNumberOfInputSockets(), 32);
    EXPECT_EQ(discovery->GetNumberOfOutputSockets(), 16);

    // The audio core exists, so every link was queued and made with sync:
    // the first mixer configuration completed the enquiry, flag set.
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"InitialEnquiryComplete"});
    EXPECT_TRUE(discovery->GetMixerConfigurationFlag());
    EXPECT_EQ(discovery->GetMixerConfiguration().GetNumberOfMixes(), 24);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1004), 1);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(mChannelSelector->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mMIDIManager->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(discovery->GetNumberOfInformListItems(0x1000), 1); // both ways
    // Each channel has a link in both directions: channel 63, for example, pairs 0x1135 in the
    // channel mapper with 0x1043 in the discovery object.
    for (UWORD channel = 0; channel < 64; ++channel)
    {
        EXPECT_EQ(mChannelMapper->GetNumberOfInformListItems(UWORD(0x10F6 + channel)), 1) << channel;
        EXPECT_EQ(discovery->GetNumberOfInformListItems(UWORD(0x1004 + channel)), 1) << channel;
    }

    // Later configurations are new configurations; changed only when valid
    // and different. An invalid one is reported but not kept.
    mIdentification->Change(0x1002, MixerConfiguration(0, 12));
    Drain();
    mIdentification->Change(0x1002, MixerConfiguration(0, 12));
    Drain();
    mIdentification->Change(0x1002, MixerConfiguration(1, 12, 17)); // 17 FX sends
    Drain();
    mIdentification->Change(0x1002, tIdentificationBytes{1, 2, 3}); // short: ignored
    mIdentification->Change(0x1003, tIdentificationBytes(64, 1));
    Drain();
    EXPECT_EQ(mOwner.mReports,
              (std::vector<std::string>{"InitialEnquiryComplete", "NewMixerConfiguration 01",
                                        "NewMixerConfiguration 00", "NewMixerConfiguration 10",
                                        "NewInputConfiguration"}));
    EXPECT_EQ(discovery->GetMixerConfiguration().mNumberOfMonoGroups, 12);
    EXPECT_EQ(discovery->GetMixerConfiguration().mNumberOfMonoFXSends, 0);
    EXPECT_EQ(discovery->GetInputConfiguration()[5], 1);

    // Signal generator assigns come and go through the channel mapper link.
    discovery->SetSigGenAssign(3, true);
    Drain();
    EXPECT_TRUE(discovery->GetSigGenAssign(3));
    // Channel 3 maps to 0x10F9. A size of one shows that the assign was sent once and that the
    // link's sync did not send a value for this channel to the mapper.
    const std::vector<sReceived> toMapper = mChannelMapper->ReceivedWithMethod(0x10F6 + 3);
    ASSERT_EQ(toMapper.size(), 1u);
    EXPECT_EQ(toMapper[0].mPayload, tIdentificationBytes{1});

    // A reply after the end changes nothing.
    Post(0, discovery->GetHandle(), mIdentification->GetHandle(), M_REPLY_OK, {0});
    Drain();
    EXPECT_EQ(discovery->GetState(), 10u);
    EXPECT_NE(Output().find("ACTION_ERROR"), std::string::npos);
}

// Checks how the type text is split into unit type and version, and that a rejected unit is
// reported once and asked nothing further. The type is judged as well as the version:
// "QVT168SurfaceV1.9A" has an accepted version but is a surface, so it ends as an invalid type.
TEST_F(StageBoxDiscovery, ATypeAndVersionOtherThanThisProgramsEndTheSearch)
{
    const struct
    {
        const char *mText;
        const char *mReport; // nullptr: accepted
        eUnitType mType;
        // Whether request 275 is expected. Among the accepted versions here, 1.9A and 1.9X lead to
        // it, while 1.90 goes on to the boot status without it.
        bool mAsksForIdents;
    } cases[] = {
        {"QVTHV30StageboxV1.9A - Rev. 81794", nullptr, UNIT_TYPE_HV30, true},
        {"QVTStageboxV1.9X", nullptr, UNIT_TYPE_HV40, true},
        {"QVTHVK40StageboxV1.90", nullptr, UNIT_TYPE_KHV40, false},
        {"QVTHV30StageboxV1.8A - Rev. 1", "VersionMissmatch", UNIT_TYPE_HV30, false},
        {"QVTHV30StageboxV1.9B", "VersionMissmatch", UNIT_TYPE_HV30, false},
        {"QVTHV30StageboxV1.", "VersionMissmatch", UNIT_TYPE_HV30, false},
        {"QVTHV30Stagebox", "VersionMissmatch", UNIT_TYPE_HV30, false},
        {"QVT168SurfaceV1.9A", "UnitTypeInvalid", UNIT_TYPE_V6200, false},
        {"MysteryBoxV1.9A", "UnitTypeInvalid", UNIT_TYPE_UNKNOWN, false},
    };
    Start();
    for (const auto &c : cases)
    {
        // The new text must be in place before Restart, which runs the search to its end before
        // returning.
        mIdentification->mReplies[256] = cFakeIdentification::Text(c.mText);
        cStageBoxDiscoveryObject *discovery = Restart();
        SCOPED_TRACE(c.mText);
        EXPECT_EQ(discovery->GetUnitType(), c.mType);
        EXPECT_EQ(mIdentification->CountOf(275), c.mAsksForIdents ? 1 : 0);
        if (c.mReport == nullptr)
        {
            EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"InitialEnquiryComplete"});
            EXPECT_EQ(mIdentification->CountOf(257), 1);
        }
        else
        {
            EXPECT_EQ(mOwner.mReports, std::vector<std::string>{c.mReport});
            // A rejected unit also ends in state 10, so that state means finished, not successful.
            // The missing request 258 shows that the sequence stopped right after the type reply.
            EXPECT_EQ(discovery->GetState(), 10u);
            EXPECT_EQ(mIdentification->CountOf(258), 0);
        }
    }
    EXPECT_NE(Output().find("Connection to unknown unit type 'MysteryBoxV1.9A' is not supported"), std::string::npos);
}

// A refused unit type, jumper or boot status request is asked again; a
// refusal of the other requests leaves the object waiting where it is. A
// reply too short for its form counts as a refusal.
TEST_F(StageBoxDiscovery, RefusedRequestsAreRepeatedOnlyWhereTheMachineSaysSo)
{
    const struct
    {
        UWORD mMethod;
        bool mShort;
        // 10 means that the request was repeated and the search finished. A lower number is the
        // state in which the object stays waiting, such as 3 after a refused 258.
        ULONG mEndState;
    } cases[] = {
        {256, false, 10}, {274, false, 10}, {257, false, 10}, {274, true, 10}, {258, false, 3},
        {259, true, 4},   {261, true, 5},   {263, false, 6},  {275, false, 8}, {275, true, 8},
    };
    Start();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mMethod << (c.mShort ? " short" : " refused"));
        if (c.mShort)
            mIdentification->mShortReplies[c.mMethod] = 1;
        else
            mIdentification->mRefusals[c.mMethod] = 1;
        cStageBoxDiscoveryObject *discovery = Restart();
        EXPECT_EQ(discovery->GetState(), c.mEndState);
        if (c.mEndState == 10)
        {
            EXPECT_EQ(mIdentification->CountOf(c.mMethod), 2);
            EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"InitialEnquiryComplete"});
        }
        else
        {
            EXPECT_EQ(mIdentification->CountOf(c.mMethod), 1);
            EXPECT_TRUE(mOwner.mReports.empty());
        }
        // Both scripts are emptied so that no case can affect the next.
        mIdentification->mRefusals.clear();
        mIdentification->mShortReplies.clear();
    }
}

// A non-zero boot status still completes the enquiry. Normally the first mixer configuration does
// that, but here no link is made that could bring one, so the report has to come without it.
TEST_F(StageBoxDiscovery, ABootFailureCompletesTheEnquiryWithoutLinks)
{
    mIdentification->mReplies[257] = {16};
    cStageBoxDiscoveryObject *discovery = Start();
    EXPECT_EQ(discovery->GetBootStatus(), 16u);
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"InitialEnquiryComplete"});
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(0x1004), 0);
    EXPECT_EQ(mChannelMapper->GetNumberOfInformListItems(0x10F6), 0);
}

TEST_F(StageBoxDiscovery, WithoutTheRackTheSearchTimesOutAfterItsAttempts)
{
    // Held until the test ends, across the removal of objects as well as the searches and ticks.
    cSyscallPollLocker lock;
    mObjects.clear(); // no identification object: every find is refused
    mIdentification = nullptr;

    // This limit allows two finds: one during Start and one after 125 ticks.
    cStageBoxDiscoveryObject *remote = Start(cStageBoxDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
    EXPECT_EQ(remote->GetState(), 1u);
    // Runs 124 ticks, one short of the interval, to show that the second find does not come early.
    for (int tick = 1; tick < 125; ++tick)
        Tick();
    EXPECT_EQ(remote->GetFindAttempts(), 1);
    Tick(); // 125: the second find, refused at once
    EXPECT_EQ(remote->GetFindAttempts(), 2);
    EXPECT_TRUE(mOwner.mReports.empty());
    // Tick 126: the timeout is not reported together with the last refused find but on the tick
    // after it.
    Tick();
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"ConnectionTimeout"});
    EXPECT_EQ(remote->GetState(), 10u);
    // A finished object ignores further ticks, so the timeout is reported once.
    Tick();
    EXPECT_EQ(mOwner.mReports.size(), 1u);

    // Twelve attempts: 11 repetitions of 125 ticks of 20 ms, about 27.5 s.
    mObjects.clear();
    mOwner.mReports.clear();
    Start(cStageBoxDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
    int ticks = 0;
    // The bound of 2000 lies above the expected 11 * 125 + 1 = 1376 ticks and turns a missing
    // timeout into a failed comparison instead of an endless loop.
    while (mOwner.mReports.empty() && ticks < 2000)
    {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11 * 125 + 1);

    // A cancelled search times out on the next tick.
    mObjects.clear();
    mOwner.mReports.clear();
    cStageBoxDiscoveryObject *cancelled = Start();
    // Cancelling reports nothing by itself; the owner hears of it through the ordinary timeout
    // path, long before the attempts are used up.
    cancelled->ConnectionCanceled();
    Tick();
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>{"ConnectionTimeout"});
}

// Checks the bytes of each command as the rack receives them, and that commands given too early
// are dropped.
TEST_F(StageBoxDiscovery, CommandsCarryTheirFormsAndWaitForTheRacksAnswer)
{
    cStageBoxDiscoveryObject *early = Make<cStageBoxDiscoveryObject>("Early Discovery", "", &mOwner, false, 12);
    // Nothing has been drained since this object was made, so it has no answer yet. Start below
    // drains the router for both objects, and the counts of 0 after it show that the early
    // commands were discarded, not held back for sending later.
    early->SendSyncFSMessage(); // before any answer: not sent
    early->LoadVirtualStrondDevice(2);
    cStageBoxDiscoveryObject *discovery = Start();
    EXPECT_EQ(mIdentification->CountOf(272), 0);
    EXPECT_EQ(mIdentification->CountOf(273), 0);

    discovery->SendSyncFSMessage();
    discovery->LoadVirtualStrondDevice(2);
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mMainMixMode = eMainMixMode(1);
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    // Goes out as 12 bytes in the wire order described at MixerConfiguration. The fields left
    // alone here arrive as 0, and the last byte is the flag passed as true.
    discovery->SendMixerConfigurationSetMessage(configuration, true);
    // The 20 characters are cut to the first 16, "A Name Of Twenty", both in the message and in
    // the name kept here, so the two agree.
    discovery->SetUnitName("A Name Of Twenty Chr");
    discovery->SetNetworkSettings(false, "10.0.0.2", "255.0.0.0", "10.0.0.1");
    Drain();
    EXPECT_EQ(mIdentification->CountOf(272), 1);
    // A null pointer means that the command never arrived; the assertion stops the test before the
    // next line dereferences it.
    ASSERT_NE(mIdentification->Last(273), nullptr);
    EXPECT_EQ(*mIdentification->Last(273), tIdentificationBytes{2});
    ASSERT_NE(mIdentification->Last(264), nullptr);
    EXPECT_EQ(*mIdentification->Last(264), (tIdentificationBytes{2, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 1}));
    ASSERT_NE(mIdentification->Last(260), nullptr);
    EXPECT_EQ(*mIdentification->Last(260), cFakeIdentification::Text("A Name Of Twenty", 17));
    EXPECT_EQ(discovery->GetUnitName(), "A Name Of Twenty");
    ASSERT_NE(mIdentification->Last(262), nullptr);
    const tIdentificationBytes &record = *mIdentification->Last(262);
    ASSERT_EQ(record.size(), 49u);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 17), "10.0.0.2        ");
    EXPECT_EQ(std::string(record.begin() + 33, record.begin() + 49), "10.0.0.1        ");
    (void)early;
}

TEST(DiscoverySingleton, ConnectReplacesTheObjectAndDeletingTheSingletonRemovesIt)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    testing::internal::CaptureStdout();
    // Asking for the instance does not create a discovery object; Connect does.
    EXPECT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject(), nullptr);
    cRecordingOwner owner;
    cDiscovery::Instance()->Connect("", &owner, true);
    cStageBoxDiscoveryObject *first = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetName(), "RirizOdu Discovery Object");
    EXPECT_EQ(first->GetNamePrefix(), "");
    // Connecting again replaces the object, so first must not be used from here on. The host name
    // is cut to 16 characters before the slash is added, giving "a-rack-with-a-lo/".
    cDiscovery::Instance()->Connect("a-rack-with-a-long-host-name", &owner, false);
    cStageBoxDiscoveryObject *second = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    EXPECT_EQ(second->GetNamePrefix(), "a-rack-with-a-lo/");
    EXPECT_EQ(second->GetIdentificationObjectName(), "a-rack-with-a-lo/ZK Box Identification");
    // The prefix applies to the names searched for on the rack, not to the discovery object's own
    // name, so the lookup finds the second object under the same name as the first.
    EXPECT_EQ(gRegistryRouter->FindObjectByName("RirizOdu Discovery Object"), second);
    // Has to come before UninitialiseSyscall, while the router is still there to remove the object
    // from and to be asked about it.
    cDiscovery::DeleteInstance();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("RirizOdu Discovery Object"), nullptr);
    testing::internal::GetCapturedStdout();
    UninitialiseSyscall();
}
