/*
 * Compares and resets the two value records of a device. Each equality works on a tuple of
 * references to the record's fields, so both sides are read in the same order and no field is
 * copied. The resets assign a freshly built record, so the default values stay in the struct
 * definitions alone.
 */
#include "SennheiserMediaControlDeviceData.h"

#include <tuple>

namespace SennheiserMediaControlDeviceDataDetail
{
// A field left out here no longer counts in operator==, so a new member has to be added to this
// list too. The tuple refers into `d` and must not outlive it.
auto StateFields(const sSennheiserMediaControlDeviceStateData &d)
{
    return std::tie(d.mFlag, d.mDeviceName, d.mFrequency, d.mBank, d.mChannel, d.mMute, d.mFirmwareNumber,
                    d.mSquelch, d.mAfOut, d.mEmEqualiser, d.mSensitivity, d.mSrEqualiserOn, d.mLow, d.mLowMid,
                    d.mMid, d.mMidHigh, d.mHigh, d.mStereoMode);
}

auto CyclicFields(const sSennheiserMediaControlDeviceCyclicData &d)
{
    return std::tie(d.mRf1MinimumOutputPower, d.mRf1MaximumOutputPower, d.mRf1Active, d.mRf2MinimumOutputPower,
                    d.mRf2MaximumOutputPower, d.mRf2Active, d.mRfMuteActiveForCycle, d.mCycleMute, d.mRfTxMute,
                    d.mRfMute, d.mRfRxMute, d.mPilotSignalActive, d.mRfLevel, d.mAntennaStatus,
                    d.mPilotSignalState, d.mAudioPeak, d.mAudioPeakHold, d.mBatteryStatus, d.mAfPeak1, d.mAfPeak2,
                    d.mAfPeakHold1, d.mAfPeakHold2, d.mRfMuteCurrentState, d.mRfMuteStateForUpdateCycle);
}
} // namespace SennheiserMediaControlDeviceDataDetail

bool sSennheiserMediaControlDeviceStateData::operator==(const sSennheiserMediaControlDeviceStateData &other) const
{
    using namespace SennheiserMediaControlDeviceDataDetail;
    return StateFields(*this) == StateFields(other);
}

void sSennheiserMediaControlDeviceStateData::ResetState()
{
    // Taken out before the assignment, which would otherwise clear it with the rest.
    std::string firmwareNumber = std::move(mFirmwareNumber);
    *this = sSennheiserMediaControlDeviceStateData();
    mFirmwareNumber = std::move(firmwareNumber);
}

bool sSennheiserMediaControlDeviceCyclicData::operator==(const sSennheiserMediaControlDeviceCyclicData &other) const
{
    using namespace SennheiserMediaControlDeviceDataDetail;
    return CyclicFields(*this) == CyclicFields(other);
}

void sSennheiserMediaControlDeviceCyclicData::ResetData()
{
    *this = sSennheiserMediaControlDeviceCyclicData();
}
