// The per-device data model's resets.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <cstring>

namespace ShureDeviceDataModelDetail
{
constexpr SBYTE START_GAIN = -18;
constexpr ULONG NO_FREQUENCY = 0xFFFFFFFF;
constexpr UBYTE UNKNOWN_BYTE = 255;
constexpr UWORD UNKNOWN_MINUTES = 65535;
constexpr SWORD NO_RF_LEVEL = -120;
constexpr SLONG NO_AUDIO_LEVEL = -90;
} // namespace ShureDeviceDataModelDetail

void cShureDeviceManager::DeviceSimpleDataModel_t::Initialise(const UBYTE *cid, const UBYTE *dcid,
                                                              ExternalDeviceProtocol::DevCategory_t category)
{
    std::memcpy(mCid, cid, sizeof mCid);
    std::memcpy(mDcid, dcid, sizeof mDcid);
    mCategory = category;
    ResetAssociatedData();
}

void cShureDeviceManager::DeviceSimpleDataModel_t::ResetAssociatedData()
{
    using namespace ShureDeviceDataModelDetail;
    mModelName.clear();
    mDeviceName.clear();
    mChannelCount = 0;
    mQuadversityMode = 0;
    for (int c = 0; c < CHANNELS; ++c) {
        mChannelName[c].clear();
        mGain[c] = START_GAIN;
        mFrequency[c] = NO_FREQUENCY;
        mPowerSource[c] = UNKNOWN_BYTE;
    }
    ResetTransientData();
}

void cShureDeviceManager::DeviceSimpleDataModel_t::ResetTransientData()
{
    using namespace ShureDeviceDataModelDetail;
    for (int c = 0; c < CHANNELS; ++c) {
        mMute[c] = 0;
        mRMSAudioLevel[c] = NO_AUDIO_LEVEL;
        mPeakAudioLevel[c] = NO_AUDIO_LEVEL;
        mBatteryBars[c] = UNKNOWN_BYTE;
        mBatteryType[c] = UNKNOWN_BYTE;
        mBatteryMins[c] = UNKNOWN_MINUTES;
        mMarcad[c] = 0;
        for (int a = 0; a < ANTENNAS; ++a)
            mRFLevel[c][a] = NO_RF_LEVEL;
        mGroupAndChannel[c].clear();
    }
}
