// The device records: their defaults, reset and comparison, and the type texts.
#include "Sennheiser/MediaControlProtocol/SennheiserMCDeviceType.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlDeviceData.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SennheiserMediaControlDeviceDataTestDetail
{
// Each named change of a default record makes it compare unequal to one.
template <typename tRecord>
void ExpectEveryChangeCompares(const std::vector<std::pair<const char *, std::function<void(tRecord &)>>> &changes)
{
    // The changes are tried one at a time on a fresh record, so a field left out of the comparison
    // cannot hide behind another field that differs.
    for (const auto &change : changes)
    {
        tRecord changed;
        change.second(changed);
        // Both operators are checked, since each could be written separately and miss a different
        // field.
        EXPECT_TRUE(changed != tRecord()) << change.first;
        EXPECT_FALSE(changed == tRecord()) << change.first;
        // The copy must equal its source. This catches a comparison that calls all records
        // unequal, and a copy that loses the changed field.
        const tRecord copy = changed;
        EXPECT_TRUE(copy == changed) << change.first;
    }
}
} // namespace SennheiserMediaControlDeviceDataTestDetail

TEST(SennheiserMediaControlDeviceState, ADefaultRecordHoldsAfOutMinus24AndNothingElse)
{
    const sSennheiserMediaControlDeviceStateData state;
    EXPECT_EQ(state.mAfOut, -24);
    EXPECT_FALSE(state.mFlag);
    EXPECT_TRUE(state.mDeviceName.empty());
    EXPECT_EQ(state.mFrequency, 0u);
    EXPECT_EQ(state.mBank, 0u);
    EXPECT_EQ(state.mChannel, 0u);
    EXPECT_FALSE(state.mMute);
    EXPECT_TRUE(state.mFirmwareNumber.empty());
    EXPECT_EQ(state.mSquelch, 0u);
    EXPECT_EQ(state.mEmEqualiser, 0u);
    EXPECT_EQ(state.mSensitivity, 0);
    EXPECT_FALSE(state.mSrEqualiserOn);
    // The OR of the five bands is 0 only when each is 0; a negative value has bits set too and
    // would show.
    EXPECT_EQ(state.mLow | state.mLowMid | state.mMid | state.mMidHigh | state.mHigh, 0);
    EXPECT_FALSE(state.mStereoMode);
}

TEST(SennheiserMediaControlDeviceState, ResetKeepsOnlyTheFirmwareNumber)
{
    sSennheiserMediaControlDeviceStateData state;
    state.mDeviceName = "Lead Vocal";
    // The values are all different from the defaults, AF out included, so a reset that skips one
    // of them shows in the last comparison.
    state.mFrequency = 823500;
    state.mAfOut = 6;
    state.mStereoMode = true;
    state.mFirmwareNumber = "4.1.2";
    state.ResetState();

    EXPECT_EQ(state.mFirmwareNumber, "4.1.2");
    // Unequal here and equal once the firmware number is cleared: together the two checks prove
    // that the firmware number is the one field that outlived the reset. AF out must have gone
    // from 6 back to -24, not to 0.
    EXPECT_NE(state, sSennheiserMediaControlDeviceStateData());
    state.mFirmwareNumber.clear();
    EXPECT_EQ(state, sSennheiserMediaControlDeviceStateData());
}

TEST(SennheiserMediaControlDeviceState, EveryFieldTakesPartInTheComparison)
{
    using tChange = std::function<void(sSennheiserMediaControlDeviceStateData &)>;
    // Each entry must differ from the default, so AF out is set to 0, as its default is -24. The
    // frequency uses bit 40, which a comparison of the low 32 bits would miss. A new field of the
    // record needs an entry here, as nothing finds it automatically.
    const std::vector<std::pair<const char *, tChange>> changes = {
        {"flag", [](auto &s) { s.mFlag = true; }},
        {"device name", [](auto &s) { s.mDeviceName = "a"; }},
        {"frequency", [](auto &s) { s.mFrequency = 1ull << 40; }},
        {"bank", [](auto &s) { s.mBank = 1; }},
        {"channel", [](auto &s) { s.mChannel = 1; }},
        {"mute", [](auto &s) { s.mMute = true; }},
        {"firmware", [](auto &s) { s.mFirmwareNumber = "1"; }},
        {"squelch", [](auto &s) { s.mSquelch = 1; }},
        {"AF out", [](auto &s) { s.mAfOut = 0; }},
        {"EM equaliser", [](auto &s) { s.mEmEqualiser = 1; }},
        {"sensitivity", [](auto &s) { s.mSensitivity = -1; }},
        {"SR equaliser", [](auto &s) { s.mSrEqualiserOn = true; }},
        {"low", [](auto &s) { s.mLow = 1; }},
        {"low mid", [](auto &s) { s.mLowMid = 1; }},
        {"mid", [](auto &s) { s.mMid = 1; }},
        {"mid high", [](auto &s) { s.mMidHigh = 1; }},
        {"high", [](auto &s) { s.mHigh = 1; }},
        {"stereo", [](auto &s) { s.mStereoMode = true; }},
    };
    SennheiserMediaControlDeviceDataTestDetail::ExpectEveryChangeCompares(changes);
}

TEST(SennheiserMediaControlDeviceCyclic, ADefaultRecordHasNoBatteryReading)
{
    const sSennheiserMediaControlDeviceCyclicData cyclic;
    // -1 stands for no reading, which keeps it apart from a reported battery value of 0.
    EXPECT_EQ(cyclic.mBatteryStatus, -1);
    EXPECT_EQ(cyclic.mRfLevel, 0u);
    EXPECT_FALSE(cyclic.mRf1Active);
    EXPECT_EQ(cyclic.mAudioPeak, 0u);

    // Three fields of different kinds are set, the battery among them, and the reset must bring
    // the record back to the default as a whole, with the battery at -1 and not 0.
    sSennheiserMediaControlDeviceCyclicData used;
    used.mBatteryStatus = 3;
    used.mAfPeakHold2 = 90;
    used.mRfMuteCurrentState = true;
    used.ResetData();
    EXPECT_EQ(used, cyclic);
}

TEST(SennheiserMediaControlDeviceCyclic, EveryFieldTakesPartInTheComparison)
{
    using tChange = std::function<void(sSennheiserMediaControlDeviceCyclicData &)>;
    // The battery entry uses 0, because that differs from the default of -1; for the other fields
    // 1 or true is the change. As with the state record, a new field must be added by hand.
    const std::vector<std::pair<const char *, tChange>> changes = {
        {"RF1 min", [](auto &c) { c.mRf1MinimumOutputPower = 1; }},
        {"RF1 max", [](auto &c) { c.mRf1MaximumOutputPower = 1; }},
        {"RF1 active", [](auto &c) { c.mRf1Active = true; }},
        {"RF2 min", [](auto &c) { c.mRf2MinimumOutputPower = 1; }},
        {"RF2 max", [](auto &c) { c.mRf2MaximumOutputPower = 1; }},
        {"RF2 active", [](auto &c) { c.mRf2Active = true; }},
        {"RF mute for cycle", [](auto &c) { c.mRfMuteActiveForCycle = true; }},
        {"cycle mute", [](auto &c) { c.mCycleMute = true; }},
        {"Tx mute", [](auto &c) { c.mRfTxMute = true; }},
        {"RF mute", [](auto &c) { c.mRfMute = true; }},
        {"Rx mute", [](auto &c) { c.mRfRxMute = true; }},
        {"pilot active", [](auto &c) { c.mPilotSignalActive = 1; }},
        {"RF level", [](auto &c) { c.mRfLevel = 1; }},
        {"antenna", [](auto &c) { c.mAntennaStatus = 1; }},
        {"pilot state", [](auto &c) { c.mPilotSignalState = true; }},
        {"audio peak", [](auto &c) { c.mAudioPeak = 1; }},
        {"audio peak hold", [](auto &c) { c.mAudioPeakHold = 1; }},
        {"battery", [](auto &c) { c.mBatteryStatus = 0; }},
        {"AF peak 1", [](auto &c) { c.mAfPeak1 = 1; }},
        {"AF peak 2", [](auto &c) { c.mAfPeak2 = 1; }},
        {"AF peak hold 1", [](auto &c) { c.mAfPeakHold1 = 1; }},
        {"AF peak hold 2", [](auto &c) { c.mAfPeakHold2 = 1; }},
        {"RF mute current", [](auto &c) { c.mRfMuteCurrentState = true; }},
        {"RF mute update cycle", [](auto &c) { c.mRfMuteStateForUpdateCycle = 1; }},
    };
    SennheiserMediaControlDeviceDataTestDetail::ExpectEveryChangeCompares(changes);
}

TEST(SennheiserMCDeviceType, TextsNameEachKindAndUnknownValues)
{
    EXPECT_EQ(SennheiserMCDeviceTypeText(SENNHEISER_MC_DEVICE_TYPE_UNKNOWN), "Unknown Device Type");
    EXPECT_EQ(SennheiserMCDeviceTypeText(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER), "EM Mic Receiver");
    EXPECT_EQ(SennheiserMCDeviceTypeText(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER), "SR IEM Transmitter");
    // A number without a named constant gets the same text as the unknown type, so the function
    // gives a usable text for a value that was cast from outside.
    EXPECT_EQ(SennheiserMCDeviceTypeText(static_cast<eSennheiserMCDeviceType>(7)), "Unknown Device Type");
    // Pins the enumeration to two bytes, so a change of its underlying type is noticed here.
    EXPECT_EQ(sizeof(eSennheiserMCDeviceType), 2u);
}

namespace SennheiserMediaControlDeviceDataTestDetail
{
// An owner that hears only what it overrides; the rest stays the base's no-op.
class cStateOnlyOwner : public cSennheiserMediaControlInterfaceBase
{
public:
    // Shows the least an owner has to write: one override. The identifier and the record come by
    // value, and the members keep them for the checks after the call.
    void HandleStateDataUpdate(std::string initId, sSennheiserMediaControlDeviceStateData state, bool sendAll) override
    {
        mInitId = initId;
        mState = state;
        mSendAll = sendAll;
    }
    std::string mInitId;
    sSennheiserMediaControlDeviceStateData mState;
    bool mSendAll = false;
};
} // namespace SennheiserMediaControlDeviceDataTestDetail

TEST(SennheiserMediaControlInterface, AnOwnerGetsItsOwnCopyOfEachRecord)
{
    SennheiserMediaControlDeviceDataTestDetail::cStateOnlyOwner owner;
    // The calls go through a base pointer, so they reach the override by virtual dispatch, as they
    // would from code that knows only the interface.
    cSennheiserMediaControlInterfaceBase *stack = &owner;
    sSennheiserMediaControlDeviceStateData state;
    state.mDeviceName = "IEM 3";
    std::string initId = "192.168.0.3:2";
    stack->HandleStateDataUpdate(initId, state, true);
    // This and the next call have no override in the owner and land in the base, which must accept
    // them without effect.
    stack->HandleCyclicDataUpdate(initId, sSennheiserMediaControlDeviceCyclicData(), false);
    stack->HandleManagerConnectionStateUpdate(true);
    // The caller's record and identifier are changed after the call. If the owner held references
    // to them, the checks below would see "changed" and an empty identifier.
    state.mDeviceName = "changed";
    initId.clear();

    EXPECT_EQ(owner.mInitId, "192.168.0.3:2");
    EXPECT_EQ(owner.mState.mDeviceName, "IEM 3");
    EXPECT_TRUE(owner.mSendAll);
}
