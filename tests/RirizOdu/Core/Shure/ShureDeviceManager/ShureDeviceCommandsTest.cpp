// The worker's requests on a recording ACN stack: gain, mute and locate
// sent as one Set Property each, their traces, the full status request and
// the five requests passed on to the list.
#include "ShureSessionsFixture.h"

namespace ShureDeviceCommandsTestDetail
{
// One recorded Set Property call, reduced to the property's address and the single byte written.
struct sSet
{
    uint32_t mAddress;
    uint8_t mByte;
};
} // namespace ShureDeviceCommandsTestDetail

using namespace ShureDeviceCommandsTestDetail;

class cShureCommands : public cShureSessions
{
protected:
    // Brings a new device through discovery and connection, in that order, and then drops the
    // calls this caused, so that Sets sees just what the test requests. The first id byte also
    // starts the device's name: 0x01 gives 0123ABCD and 0x60 gives 6023ABCD.
    component_s *Connected(uint8_t first, const char *dcid = ULXD_CLASS)
    {
        component_s *device = Remote(Cid(first), dcid);
        Found(device);
        Event(SDT_EVENT_CONNECTED, device);
        mStack->ClearCalls();
        return device;
    }
    // The Set Property calls since the last ClearCalls, checked to go at
    // once from the own component on the device's session.
    std::vector<sSet> Sets(const component_s *device)
    {
        std::vector<sSet> sets;
        // Flushes are picked out along with the sets so that one of them fails the name check
        // below instead of passing unseen.
        for (const auto &call : Named(mStack->Calls(), {"dmp_tx_set_property", "dmp_tx_flush_all"})) {
            EXPECT_EQ(call.mName, "dmp_tx_set_property") << "a set goes at once, with no flush";
            EXPECT_EQ(call.mNumbers.at(1), 1u);
            EXPECT_EQ(call.mNumbers.at(2), 1u);
            EXPECT_EQ(call.mFirst, mOwn);
            EXPECT_EQ(call.mSecond, device);
            EXPECT_EQ(call.mThird, Session(device));
            EXPECT_EQ(call.mBytes.size(), 1u);
            // The size check above does not stop the function, so an empty call is stored as 0
            // here rather than read out of range.
            sets.push_back({call.mNumbers.at(0), call.mBytes.empty() ? uint8_t(0) : call.mBytes[0]});
        }
        return sets;
    }
    // Returns what the request writes to standard output. GoogleTest allows one open capture at a
    // time, so a request must not use Printed itself.
    std::string Printed(const std::function<void()> &request)
    {
        testing::internal::CaptureStdout();
        request();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(cShureCommands, GainIsLimitedByFamilyAndSentToItsChannelUnlessItIsTheStoredGain)
{
    // ULXD gains are limited to -18 at the bottom and 42 at the top, AXT gains to -30 and 0. A new
    // model starts at a gain of -18, which is why ULXD -25 and -18 send nothing: both come to the
    // stored value. One step up, -17 differs and is sent.
    const struct
    {
        const char *mClass;
        int mAsked;
        // The marker 1000 does not fit in an SBYTE, so it cannot be mistaken for a gain.
        int mSent; // 1000: nothing sent
    } CASES[] = {
        {AXT_CLASS, 6, 0},    {AXT_CLASS, -40, -30}, {AXT_CLASS, -12, -12}, {AXT_CLASS, -20, -20},
        {ULXD_CLASS, 60, 42}, {ULXD_CLASS, -25, 1000}, {ULXD_CLASS, -18, 1000}, {ULXD_CLASS, 42, 42},
        {ULXD_CLASS, -17, -17},
    };
    uint8_t first = 0x40;
    for (const auto &c : CASES) {
        SCOPED_TRACE(testing::Message() << c.mClass << " " << c.mAsked);
        // Each case gets a device of its own, with first bytes 0x40 to 0x48, so its stored gains
        // are still the starting ones.
        component_s *device = Connected(first++, c.mClass);
        const std::string name = cShureDeviceManager::NodeNameFromCID(CCid(device->cid));
        for (UBYTE channel = 0; channel < 4; ++channel) {
            mStack->ClearCalls();
            mManager->SetGain(name, channel, SBYTE(c.mAsked));
            const std::vector<sSet> sets = Sets(device);
            if (c.mSent == 1000) {
                EXPECT_TRUE(sets.empty());
                continue;
            }
            ASSERT_EQ(sets.size(), 1u);
            // The channel is counted in steps of 0x10000, so the gain of channel 2 is written to
            // 0x02020102.
            EXPECT_EQ(sets[0].mAddress, 0x02000102u + channel * 0x10000u);
            // The gain travels as one byte in two's complement, -30 as 0xE2, so it is turned back
            // to signed before comparing.
            EXPECT_EQ(SBYTE(sets[0].mByte), c.mSent);
        }
    }
    // The request is compared with the reported gain, not with the last request.
    component_s *device = Connected(0x60);
    // Asking for 50 is limited to 42 and equals this stored gain, so nothing goes out. The two
    // requests for 10 are both sent, because sending the first leaves the stored 42 in place.
    mSeen->Edit(device->cid, [](tEntry &entry) { entry.mModel.mGain[1] = 42; });
    mManager->SetGain("6023ABCD", 1, 50);
    EXPECT_TRUE(Sets(device).empty());
    mManager->SetGain("6023ABCD", 1, 10);
    mManager->SetGain("6023ABCD", 1, 10);
    EXPECT_EQ(Sets(device).size(), 2u);
}

TEST_F(cShureCommands, MuteGoesAsAskedEveryTimeAndLocateWritesOneToItsOnOrOffProperty)
{
    component_s *device = Connected(0x01);
    // The model already shows channel 3 as muted, yet both mute requests must go out: unlike gain,
    // mute is not compared with the stored value. The channel count of 2 does not keep requests
    // for channel 3 back either.
    mSeen->Edit(device->cid, [](tEntry &entry) {
        entry.mModel.mMute[3] = 1;
        entry.mModel.mChannelCount = 2;
    });
    mManager->SetMute("0123ABCD", 3, 1);
    mManager->SetMute("0123ABCD", 3, 1);
    mManager->SetMute("0123ABCD", 0, 7);
    mManager->SetGain("0123ABCD", 3, 5); // channel 3 of a two-channel receiver
    mManager->SetLocate("0123ABCD", true);
    mManager->SetLocate("0123ABCD", false);
    const std::vector<sSet> sets = Sets(device);
    // The mute value 7 passes unchanged. Locate picks the property by its flag, 0x01000021 for on
    // and 0x01000027 for off, and writes 1 to both; writing 0 to the first would not be the same
    // request.
    const std::vector<std::pair<uint32_t, uint8_t>> expected = {
        {0x02030104, 1}, {0x02030104, 1}, {0x02000104, 7}, {0x02030102, 5}, {0x01000021, 1}, {0x01000027, 1}};
    // Must stop the test on a difference, since the loop uses the index of one list in the other.
    ASSERT_EQ(sets.size(), expected.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].mAddress, expected[i].first) << i;
        EXPECT_EQ(sets[i].mByte, expected[i].second) << i;
    }
    // The gain of 5 was sent above, but the model still holds its starting value.
    EXPECT_EQ(mSeen->Devices().at(CCid(device->cid)).mModel.mGain[3], -18) << "only a report changes the model";
}

TEST_F(cShureCommands, ABadChannelIsAnErrorAnUnconnectedDeviceANotificationAndAnUnknownNameSilent)
{
    component_s *device = Connected(0x01);
    // Found but never connected, so the manager knows its name and has no session to send on.
    component_s *waiting = Remote(Cid(0x02));
    Found(waiting);
    mStack->ClearCalls();
    const std::string channelError = "ERROR: Invalid device channel index\t(file:///";
    const std::string notConnected = "Notification: External device not connected: '0223ABCD'\t(file:///";
    // The rows fix the order of the checks. The name comes first, so an unknown device with
    // channel 4 prints nothing; then the channel, so an unconnected device with channel 4 gives
    // the channel error; the connection comes last. Names must match exactly, in case and in
    // length.
    const struct
    {
        const char *mName;
        std::function<void()> mRequest;
        std::string mLine;
    } CASES[] = {
        {"gain channel 4", [&] { mManager->SetGain("0123ABCD", 4, 0); }, channelError},
        {"mute channel 4", [&] { mManager->SetMute("0123ABCD", 4, 1); }, channelError},
        {"gain channel 4 unconnected", [&] { mManager->SetGain("0223ABCD", 4, 0); }, channelError},
        {"gain unconnected", [&] { mManager->SetGain("0223ABCD", 0, 0); }, notConnected},
        {"mute unconnected", [&] { mManager->SetMute("0223ABCD", 0, 1); }, notConnected},
        {"locate unconnected", [&] { mManager->SetLocate("0223ABCD", true); }, notConnected},
        {"other case", [&] { mManager->SetGain("0123abcd", 0, 0); }, ""},
        {"ninth character", [&] { mManager->SetMute("0123ABCD0", 0, 1); }, ""},
        {"short name", [&] { mManager->SetLocate("0123ABC", true); }, ""},
        {"unknown channel 4", [&] { mManager->SetGain("FFFFFFFF", 4, 0); }, ""},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.mName);
        const std::string printed = Printed(c.mRequest);
        if (c.mLine.empty()) {
            EXPECT_EQ(printed, "");
        } else {
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the output begins with the expected text.
            EXPECT_EQ(printed.rfind(c.mLine, 0), 0u) << printed;
            EXPECT_NE(printed.find("RirizOdu/Core/Shure/ShureDeviceManager/"), std::string::npos) << printed;
            // One line end means one trace for one request.
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
            EXPECT_EQ(printed.substr(printed.size() - 3), ":)\n") << printed;
        }
    }
    EXPECT_TRUE(Sets(device).empty());
    EXPECT_TRUE(Sets(waiting).empty());
}

TEST_F(cShureCommands, AFullStatusRequestSendsACopyOfTheModelWithTheConnectionAsItStands)
{
    component_s *waiting = Remote(Cid(0x02));
    Found(waiting);
    // Gives the unconnected device values other than the starting ones, so that the model in the
    // report can be told from a fresh one.
    mSeen->Edit(waiting->cid, [](tEntry &entry) {
        entry.mModel.mGain[2] = 7;
        entry.mModel.mDeviceName = "Stage";
    });
    component_s *device = Connected(0x01);
    // Reports made so far are left out of the comparison by remembering both sizes.
    const size_t lines = mReports.Lines().size();
    const size_t models = mReports.Models().size();
    const std::string printed = Printed([&] {
        mManager->RequestingFullStatusUpdate("0223ABCD");
        mManager->RequestingFullStatusUpdate("0123ABCD");
        mManager->RequestingFullStatusUpdate("0123abcd");
    });
    EXPECT_EQ(printed, "");
    // The first number is the connection, 0 for the waiting device and 1 for the connected one.
    // The name in lower case adds no line and, as checked above, prints nothing.
    EXPECT_EQ(LinesFrom(lines), (std::vector<std::string>{"full 0223ABCD 0 3", "full 0123ABCD 1 3"}));
    ASSERT_EQ(mReports.Models().size(), models + 2);
    EXPECT_EQ(mReports.Models()[models].mGain[2], 7);
    EXPECT_EQ(mReports.Models()[models].mDeviceName, "Stage");
    EXPECT_TRUE(Sets(device).empty());
}

TEST_F(cShureCommands, TheFiveRequestsReachTheListInOrderUnderTheLockWithNoDevices)
{
    // With no device known, the requests that name one must still be passed on; unlike the gain,
    // mute and locate requests they do not depend on a known name.
    ASSERT_TRUE(mSeen->Devices().empty());
    sAudioSource source{};
    mManager->DeviceSetAudioSourceRequested("0123ABCD", 2, source);
    mManager->DeviceSetAllAudioSourceRequested("0123ABCD", 5, 2, 1, source, source, source, source);
    mManager->ClearAllUnconnectedAndMutedDevices();
    mManager->UnassignAllUnconnectedChannels();
    mManager->UnassignAllChannels();
    // The whole list is compared, so a missing, extra or reordered call fails, and so does a line
    // marked as unlocked.
    EXPECT_EQ(mReports.Lines(),
              (std::vector<std::string>{"source 0123ABCD 2", "all sources 0123ABCD 5 2 1", "clear unconnected and muted",
                                        "unassign unconnected", "unassign all"}));
}
