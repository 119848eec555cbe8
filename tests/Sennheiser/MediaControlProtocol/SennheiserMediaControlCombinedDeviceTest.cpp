// A media control device's text protocol: how replies are split, read and
// stored, what each set operation sends, and the send buffer's limits.
#include "MediaControlDeviceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using MediaControlDeviceFixtureSupport::MediaControlDeviceFixture;

// GoogleTest wants one fixture class per suite name, so the plain tests and the two parameterised
// suites each have their own class over the shared fixture.
class MediaControlProtocol : public MediaControlDeviceFixture
{
};

namespace SennheiserMediaControlCombinedDeviceTestDetail
{
using tDevice = cSennheiserMediaControlCombinedDevice;

// One row: mDatagram is fed to a fresh device of mType, then mHolds judges the result. It gets the
// device as const, so a row can read state but not alter it.
struct sReplyCase
{
    const char *mName;
    eSennheiserMCDeviceType mType;
    const char *mDatagram;
    std::function<bool(const tDevice &)> mHolds;
};

const eSennheiserMCDeviceType PROTOCOL_EM = SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER;
const eSennheiserMCDeviceType PROTOCOL_SR = SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER;

// GoogleTest builds the test's name from this text, so each mName must be unique within its table
// and consist of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<sReplyCase> &info)
{
    return info.param.mName;
}
} // namespace SennheiserMediaControlCombinedDeviceTestDetail

using namespace SennheiserMediaControlCombinedDeviceTestDetail;

TEST_F(MediaControlProtocol, TwoMessagesOfOneDatagramAreStoredAndReportedOneByOne)
{
    Make(PROTOCOL_EM);
    // Both messages arrive in one call, each closed by its own carriage return.
    Feed("Name Lead Vocal\rMute 1\r");
    const auto reports = StateReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].mState.mDeviceName, "Lead Vocal");
    // The first report still shows mute off although the mute message came in the same datagram:
    // the record is reported after each message, before the next is applied.
    EXPECT_FALSE(reports[0].mState.mMute);
    EXPECT_TRUE(reports[1].mState.mMute);
    EXPECT_FALSE(reports[1].mFlag) << "a change, not the whole record asked for";
    EXPECT_EQ(mDevice->GetDeviceState().mDeviceName, "Lead Vocal");
}

class MediaControlReplies : public MediaControlDeviceFixture, public testing::WithParamInterface<sReplyCase>
{
};

// The single check says only that the row's predicate failed; the row's name in the test's name
// tells which rule broke.
TEST_P(MediaControlReplies, LeaveTheDeviceAsItsRulesSay)
{
    Make(GetParam().mType);
    Feed(GetParam().mDatagram);
    EXPECT_TRUE(GetParam().mHolds(*mDevice));
}

// Most rows use one message; rows with several show that an earlier message is kept or that a
// later one is still read after a bad one. Expected values that equal the defaults mean that the
// message stored nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, MediaControlReplies,
    testing::Values(
        sReplyCase{"LeadingLineFeedIsSkipped", PROTOCOL_EM, "\nMute 1\r",
                   [](const tDevice &device) { return device.GetDeviceState().mMute; }},
        sReplyCase{"MessageWithoutTerminatorIsDropped", PROTOCOL_EM, "Name Kept\rMute 1",
                   [](const tDevice &device) {
                       // "Mute 1" has no carriage return after it, so mute stays off, while the
                       // finished message before it has already been stored as the name.
                       return device.GetDeviceState().mDeviceName == "Kept" && !device.GetDeviceState().mMute;
                   }},
        sReplyCase{"TwoSpacesGiveANameThatBeginsWithABlank", PROTOCOL_EM, "Name  Lead\r",
                   [](const tDevice &device) { return device.GetDeviceState().mDeviceName == " Lead"; }},
        sReplyCase{"BatteryNumber", PROTOCOL_EM, "Bat 3\r",
                   [](const tDevice &device) { return device.GetDeviceCyclicData().mBatteryStatus == 3; }},
        sReplyCase{"BatteryWithoutStatus", PROTOCOL_EM, "Bat 3\rBat ?\r",
                   [](const tDevice &device) { return device.GetDeviceCyclicData().mBatteryStatus == -1; }},
        sReplyCase{"OneValueEqualiserIsTheReceivers", PROTOCOL_SR, "Equalizer 2\r",
                   [](const tDevice &device) {
                       // The number of values chooses the field, not the device's type: a single
                       // value goes to mEmEqualiser even though this device is a transmitter.
                       return device.GetDeviceState().mEmEqualiser == 2 && !device.GetDeviceState().mSrEqualiserOn;
                   }},
        sReplyCase{"SixValueEqualiserIsTheTransmitters", PROTOCOL_EM, "Equalizer 1 -1 2 -3 4 -5\r",
                   [](const tDevice &device) {
                       const auto state = device.GetDeviceState();
                       // The first of the six values is the switch, the other five are the bands
                       // from low to high: 1 turns it on, then -1, 2, -3, 4 and -5. The receiver's
                       // own field stays 0 although the device is a receiver.
                       return state.mSrEqualiserOn && state.mLow == -1 && state.mLowMid == 2 && state.mMid == -3 &&
                              state.mMidHigh == 4 && state.mHigh == -5 && state.mEmEqualiser == 0;
                   }},
        sReplyCase{"FrequencyWithBankAndChannel", PROTOCOL_EM, "Frequency 5000000000 2 17\r",
                   [](const tDevice &device) {
                       const auto state = device.GetDeviceState();
                       // 5000000000 is above 4294967295, the largest 32-bit number, so this fails
                       // if the frequency passes through a 32-bit variable anywhere on its way.
                       return state.mFrequency == 5000000000ull && state.mBank == 2 && state.mChannel == 17;
                   }},
        sReplyCase{"AudioMuteBitsSetTheFourFlags", PROTOCOL_EM, "AF 10 12 10\r",
                   [](const tDevice &device) {
                       const auto cyclic = device.GetDeviceCyclicData();
                       // The third value, 10, is binary 1010: two bits set and two clear, which
                       // must give two flags on and two off. The first two values are the peak and
                       // its hold, 10 and 12.
                       return cyclic.mAudioPeak == 10 && cyclic.mAudioPeakHold == 12 && !cyclic.mCycleMute &&
                              cyclic.mRfTxMute && !cyclic.mRfMute && cyclic.mRfRxMute;
                   }},
        sReplyCase{"TransmitterPeaks", PROTOCOL_SR, "AF 1 2 3 4\rStates 1 6\r",
                   [](const tDevice &device) {
                       const auto cyclic = device.GetDeviceCyclicData();
                       // The two peaks come first and then the two holds, not peak and hold in
                       // pairs. The second message supplies the mute state, 1, and the update
                       // cycle value, 6.
                       return cyclic.mAfPeak1 == 1 && cyclic.mAfPeak2 == 2 && cyclic.mAfPeakHold1 == 3 &&
                              cyclic.mAfPeakHold2 == 4 && cyclic.mRfMuteCurrentState &&
                              cyclic.mRfMuteStateForUpdateCycle == 6;
                   }},
        sReplyCase{"ValueBeyondItsFieldEndsOnlyItsMessage", PROTOCOL_EM,
                   "AfOut 99999999999\rSquelch 4294967296\rName Next\r",
                   [](const tDevice &device) {
                       const auto state = device.GetDeviceState();
                       // 99999999999 and 4294967296 (2 to the power of 32) do not fit 32 bits. AF
                       // out keeps its default of -24 rather than a clipped or wrapped number, and
                       // the name after them is still stored.
                       return state.mAfOut == -24 && state.mSquelch == 0 && state.mDeviceName == "Next";
                   }},
        sReplyCase{"WordThatIsNoNumberEndsOnlyItsMessage", PROTOCOL_EM, "Frequency 823000 x 4\rMute 1\r",
                   [](const tDevice &device) {
                       // The first value, 823000, is a good number, yet the frequency stays 0: a
                       // message with one bad word stores none of its values. The mute message
                       // behind it still counts.
                       return device.GetDeviceState().mFrequency == 0 && device.GetDeviceState().mMute;
                   }},
        sReplyCase{"BankListFillsItsBank", PROTOCOL_EM, "BankList 3 520000 530000\r",
                   [](const tDevice &device) {
                       const auto banks = device.GetBanks();
                       // Banks are numbered from 1 in the protocol and from 0 in the vector, so
                       // bank 3 is banks[2]. The vector has 26 entries even when a single bank has
                       // been received.
                       return banks.size() == 26 && banks[2].mInitialised &&
                              banks[2].mFrequencies == std::vector<std::uint32_t>{520000, 530000} &&
                              !banks[0].mInitialised;
                   }},
        sReplyCase{"BankNumbersOutsideTheStoreChangeNothing", PROTOCOL_EM, "BankList 0 1\rBankList 27 1\r",
                   [](const tDevice &device) {
                       // 0 and 27 are the nearest numbers outside 1 to 26. Every bank is looked
                       // at, so a value written to a neighbouring or clamped index would be found.
                       for (const auto &bank : device.GetBanks())
                           if (bank.mInitialised || !bank.mFrequencies.empty())
                               return false;
                       return device.GetBanks().size() == 26;
                   }},
        sReplyCase{"RfConfigTriplesAndAnIncompleteOneThatKeepsTheList", PROTOCOL_EM,
                   "RfConfig 516000 558000 25 606000 648000 25\rRfConfig 1 2\r",
                   [](const tDevice &device) {
                       const auto ranges = device.GetAvailableFrequencies();
                       // Three numbers make one range: minimum, maximum and step. The second
                       // message has two numbers, which is no full triple, and the two ranges of
                       // the first message remain.
                       return ranges.size() == 2 && ranges[1].mMinimum == 606000 && ranges[1].mMaximum == 648000 &&
                              ranges[1].mStep == 25;
                   }},
        sReplyCase{"WarningsEachEndedByACarriageReturn", PROTOCOL_EM, "Msg Low_Battery RF_Mute\r",
                   [](const tDevice &device) { return device.GetWarnings() == "Low_Battery\rRF_Mute\r"; }}),
    CaseName);

TEST_F(MediaControlProtocol, AnEqualiserReplyOfTwoValuesIsUnrecognisedOnStandardError)
{
    Make(PROTOCOL_EM);
    // Capturing starts after Make, so that output from setting up the device does not get into the
    // exact comparison below.
    testing::internal::CaptureStderr();
    Feed("Equalizer 1 2\r");
    // One value is the receiver's equaliser and six are the transmitter's; two fit neither form.
    // The text puts a blank after each word, so one also stands before the line end.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SennheiserMediaControlDeviceCombined: Received unrecognised message: Equalizer 1 2 \n");
    EXPECT_TRUE(StateReports().empty());
}

TEST_F(MediaControlProtocol, TransmitterStatesWhileTheTypeIsInvalidAreUnrecognised)
{
    Make(PROTOCOL_SR);
    // A bare "Config" reply leaves the type invalid. The assertion guards this, because the same
    // "States 1 6" is accepted while a transmitter's type is valid.
    Feed("Config\r");
    ASSERT_FALSE(mDevice->IsTypeValid());
    testing::internal::CaptureStderr();
    Feed("States 1 6\r");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unrecognised message: States 1 6 "), std::string::npos);
    EXPECT_FALSE(mDevice->GetDeviceCyclicData().mRfMuteCurrentState);
}

TEST_F(MediaControlProtocol, ErrorRepliesAreTracedWithTheirWords)
{
    Make(PROTOCOL_EM);
    testing::internal::CaptureStdout();
    Feed("1010: Invalid parameter in: Mute 7\r");
    const std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_EQ(traced.rfind("ERROR: SennheiserMediaControlCombinedDevice: Received Invalid Parameter error: "
                           "1010: Invalid parameter in: Mute 7 \t(file:///",
                           0),
              0u)
        << traced;
}

TEST_F(MediaControlProtocol, AnAttributeReceivedTwiceAfterAConfigurationRequestCountsOnce)
{
    Make(PROTOCOL_EM);
    mDevice->SetAttributeUpdateSettings(30, 0, true, true, true);
    mDevice->RequestConfigurationAttributeStateUpdate();
    // Read after the request, so that changes of the index by the request itself do not count.
    const int before = mDevice->GetExpectedConfigurationIndex();
    Feed("Mute 1\r");
    // The first mute after the request leaves the index alone; the repeat of the same attribute
    // raises it by one. A third "Mute 1" is not covered here.
    EXPECT_EQ(mDevice->GetExpectedConfigurationIndex(), before);
    Feed("Mute 1\r");
    EXPECT_EQ(mDevice->GetExpectedConfigurationIndex(), before + 1);
    // The second "Mute 1" changes no value and so adds no report.
    EXPECT_EQ(StateReports().size(), 2u) << "one with the whole record, one for the first mute";
}

namespace SennheiserMediaControlCombinedDeviceTestDetail
{
// mSet calls one operation and returns its result; mSent is the exact text expected on the
// network, with its carriage return.
struct sSetCase
{
    const char *mName;
    eSennheiserMCDeviceType mType;
    std::function<bool(tDevice &)> mSet;
    const char *mSent;
};
} // namespace SennheiserMediaControlCombinedDeviceTestDetail

class MediaControlSetOperations : public MediaControlDeviceFixture,
                                  public testing::WithParamInterface<sSetCase>
{
};

// The whole list of sent datagrams is compared, so an extra message fails the test as well as a
// missing one. The empty buffer afterwards shows that the message was not kept for a second
// sending.
TEST_P(MediaControlSetOperations, SendOneMessage)
{
    Make(GetParam().mType, true);
    EXPECT_TRUE(GetParam().mSet(*mDevice));
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{GetParam().mSent});
    EXPECT_EQ(mDevice->SendBufferSize(), 0u);
}

// Absolute and relative operations share a keyword: a gain of -10 is sent as "AfOut -10", a step
// of -3 as "AfOut #-3". The '#' is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, MediaControlSetOperations,
    testing::Values(
        sSetCase{"Name", PROTOCOL_EM,
                 [](tDevice &device) {
                     // The row gives true itself for this operation and for SetMute; for these two
                     // the sent text is the real check.
                     device.SetDeviceName("Lead Vocal");
                     return true;
                 },
                 "Name Lead Vocal\r"},
        sSetCase{"Mute", PROTOCOL_SR,
                 [](tDevice &device) {
                     device.SetMute(true);
                     return true;
                 },
                 "Mute 1\r"},
        sSetCase{"Squelch", PROTOCOL_EM, [](tDevice &device) { return device.SetEMSquelch(5); }, "Squelch 5\r"},
        sSetCase{"Gain", PROTOCOL_EM, [](tDevice &device) { return device.SetEMAudioGain(-10); }, "AfOut -10\r"},
        sSetCase{"RelativeGain", PROTOCOL_EM, [](tDevice &device) { return device.SetEMRelativeGain(-3); },
                 "AfOut #-3\r"},
        sSetCase{"Equaliser", PROTOCOL_EM,
                 [](tDevice &device) { return device.SetEMEqualiserSetting(tDevice::EQUALISER_HIGH_BOOST); },
                 "Equalizer 3\r"},
        sSetCase{"Sensitivity", PROTOCOL_SR, [](tDevice &device) { return device.SetSRSensitivity(-6); },
                 "Sensitivity -6\r"},
        sSetCase{"RelativeSensitivity", PROTOCOL_SR, [](tDevice &device) { return device.SetSRRelativeSensitivity(2); },
                 "Sensitivity #2\r"},
        sSetCase{"EqualiserBands", PROTOCOL_SR,
                 [](tDevice &device) { return device.SetSREqualiserSetting(true, 1, -2, 3, -4, 5); },
                 "Equalizer 1 1 -2 3 -4 5\r"},
        sSetCase{"EqualiserSwitch", PROTOCOL_SR, [](tDevice &device) { return device.SetSREqualiser(false); },
                 "Equalizer 0\r"},
        sSetCase{"StereoMode", PROTOCOL_SR, [](tDevice &device) { return device.SetSRStereoMode(true); }, "Mode 1\r"}),
    [](const testing::TestParamInfo<sSetCase> &info) { return std::string(info.param.mName); });

TEST_F(MediaControlProtocol, OperationsOfTheOtherTypeAndUnsafeNamesSendNothing)
{
    Make(PROTOCOL_EM, true);
    EXPECT_FALSE(mDevice->SetSRStereoMode(true));
    EXPECT_FALSE(mDevice->SetSRSensitivity(3));
    // EQUALISER_HIGH_BOOST is sent as 3, so 4 is the first value past it. The cast is needed to
    // get such a value into the call.
    EXPECT_FALSE(mDevice->SetEMEqualiserSetting(static_cast<tDevice::eEqualiserSettings>(4)));
    // The carriage return would end the name message early and turn "Mute 1" into a command of its
    // own.
    mDevice->SetDeviceName("Lead\rMute 1");
    // The explicit length of 5 keeps the zero byte in the string. Built from the literal alone,
    // the string would end at "Lead" and be an ordinary name.
    mDevice->SetDeviceName(std::string("Lead\0", 5));
    EXPECT_TRUE(SentSinceLastLook().empty());
}

TEST_F(MediaControlProtocol, WhileSuppressedNothingIsSentAndTheBufferStaysEmpty)
{
    Make(PROTOCOL_EM, true);
    mDevice->SetSuppressSennheiserUpdates(true);
    mDevice->SetMute(true);
    // The result is true although nothing goes out: it tells that the operation suits the device,
    // not that a message was sent.
    EXPECT_TRUE(mDevice->SetEMRelativeGain(1));
    EXPECT_EQ(mDevice->SendBufferSize(), 0u);
    EXPECT_FALSE(mDevice->ProcessMessageForNetwork());
    mDevice->SetSuppressSennheiserUpdates(false);
    // Messages from the suppressed time are dropped, not queued: lifting the suppression brings
    // out neither the mute nor the gain step.
    EXPECT_TRUE(SentSinceLastLook().empty());
}

TEST_F(MediaControlProtocol, AFailedSendEmptiesTheBuffer)
{
    Make(PROTOCOL_EM);
    // The test needs a device with a peer address of its own choosing, so it builds one on the
    // fixture's endpoint and manager instead of using mDevice.
    cSennheiserMediaControlCombinedDevice device(PROTOCOL_EM, "EM Mic Receiver,::1,53212", &mEndpoint, mManager.get());
    // An IPv6 peer for an IPv4 socket: the send fails.
    sockaddr_storage peer{};
    peer.ss_family = AF_INET6;
    device.StoreDeviceNetworkAddress("::1", "53212", &peer, sizeof(sockaddr_in6), "::1", AF_INET6);
    testing::internal::CaptureStderr();
    device.SetMute(true);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SennheiserMediaControl: Error sending data to device\n"),
              std::string::npos);
    // The message that could not be sent is thrown away, not kept to be tried again with the next
    // one.
    EXPECT_EQ(device.SendBufferSize(), 0u);
}

TEST_F(MediaControlProtocol, AnUnsentBufferNeverKeepsMoreThanItsLimit)
{
    // With no peer address yet nothing leaves, and the buffer grows.
    cSennheiserMediaControlCombinedDevice device(PROTOCOL_EM, "EM Mic Receiver,127.0.0.2,53212", &mEndpoint,
                                                 mManager.get());
    device.SendMessage(std::string(1000, 'a'));
    // SendMessage adds the carriage return itself: 1000 characters become 1001 bytes.
    EXPECT_EQ(device.SendBufferSize(), 1001u);
    device.SendMessage(std::string(1000, 'b'));
    // A second message would bring the buffer to 2002 bytes. Both messages are then dropped; the
    // buffer does not fall back to the first 1001 bytes.
    EXPECT_EQ(device.SendBufferSize(), 0u);
}

TEST_F(MediaControlProtocol, TheDumpOfAStereoTransmitterShowsItsMode)
{
    Make(PROTOCOL_SR);
    Feed("Name IEM 1\rMode 1\rFirmwareRevision 3.2.1\r");
    std::ostringstream dump;
    mDevice->LogDeviceState(dump);
    const std::string text = dump.str();
    // Only the start of the dump is compared word for word. Mute shows 0 because no mute message
    // was fed, so the default is printed.
    EXPECT_EQ(text.rfind("Device InitId: SR IEM Transmitter,127.0.0.2,53212\nDevice Name: IEM 1\n"
                         "Device Type: SR IEM Transmitter\nFirmware Number: 3.2.1\nMute: 0\n",
                         0),
              0u)
        << text;
    // The line breaks on both sides make the searches match whole lines and not parts of longer
    // ones.
    EXPECT_NE(text.find("\nSR Specific Features\n"), std::string::npos);
    EXPECT_NE(text.find("\nMode: Stereo\n"), std::string::npos);
    EXPECT_EQ(text.find("EM Specific Features"), std::string::npos);
}

TEST(MediaControlTokeniser, SkipsLeadingBlanksOnlyAndKeepsEmptyTokens)
{
    const std::string text = "\n Name  a ";
    // The line feed and the blank in front of "Name" are skipped. After that each blank separates:
    // the two before "a" enclose an empty token, and the one at the end leaves an empty last
    // token.
    EXPECT_EQ(cSennheiserMediaControlCombinedDevice::AsciiTokeniser(text.data(), text.data() + text.size(), ' ', true),
              (std::vector<std::string>{"Name", "", "a", ""}));
    const std::string empty;
    // An empty range gives one empty token, not an empty list, so the first token can be read
    // without asking for the size.
    EXPECT_EQ(cSennheiserMediaControlCombinedDevice::AsciiTokeniser(empty.data(), empty.data(), ' ', true),
              std::vector<std::string>{""});
}
