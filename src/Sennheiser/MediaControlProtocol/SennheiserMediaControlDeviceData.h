// The two value records of one media control device: its settings (state)
// and its running readings (cyclic data). Plain values, copied whole between
// the protocol side, the interface manager and the rack-side manager.
#pragma once

#include <cstdint>
#include <string>

struct sSennheiserMediaControlDeviceStateData
{
    static constexpr std::int32_t DEFAULT_AF_OUT_DB = -24;

    bool mFlag = false;
    std::string mDeviceName;
    std::uint64_t mFrequency = 0; // kHz
    std::uint32_t mBank = 0;
    std::uint32_t mChannel = 0;
    bool mMute = false;
    std::string mFirmwareNumber;
    std::uint32_t mSquelch = 0;
    std::int32_t mAfOut = DEFAULT_AF_OUT_DB; // dB
    std::uint32_t mEmEqualiser = 0;          // an eEqualiserSettings value
    std::int32_t mSensitivity = 0;
    bool mSrEqualiserOn = false;
    std::int32_t mLow = 0;
    std::int32_t mLowMid = 0;
    std::int32_t mMid = 0;
    std::int32_t mMidHigh = 0;
    std::int32_t mHigh = 0;
    bool mStereoMode = false;

    bool operator==(const sSennheiserMediaControlDeviceStateData &other) const;
    bool operator!=(const sSennheiserMediaControlDeviceStateData &other) const { return !(*this == other); }

    // Every field back to its default but the firmware number.
    void ResetState();
};

struct sSennheiserMediaControlDeviceCyclicData
{
    static constexpr std::int32_t BATTERY_STATUS_NONE = -1;

    std::uint32_t mRf1MinimumOutputPower = 0; // percent
    std::uint32_t mRf1MaximumOutputPower = 0;
    bool mRf1Active = false;
    std::uint32_t mRf2MinimumOutputPower = 0;
    std::uint32_t mRf2MaximumOutputPower = 0;
    bool mRf2Active = false;
    bool mRfMuteActiveForCycle = false;
    bool mCycleMute = false;
    bool mRfTxMute = false;
    bool mRfMute = false;
    bool mRfRxMute = false;
    std::uint32_t mPilotSignalActive = 0;
    std::uint32_t mRfLevel = 0;
    std::uint32_t mAntennaStatus = 0;
    bool mPilotSignalState = false;
    std::uint32_t mAudioPeak = 0;
    std::uint32_t mAudioPeakHold = 0;
    std::int32_t mBatteryStatus = BATTERY_STATUS_NONE;
    std::uint32_t mAfPeak1 = 0;
    std::uint32_t mAfPeak2 = 0;
    std::uint32_t mAfPeakHold1 = 0;
    std::uint32_t mAfPeakHold2 = 0;
    bool mRfMuteCurrentState = false;
    std::uint32_t mRfMuteStateForUpdateCycle = 0;

    bool operator==(const sSennheiserMediaControlDeviceCyclicData &other) const;
    bool operator!=(const sSennheiserMediaControlDeviceCyclicData &other) const { return !(*this == other); }

    void ResetData();
};
