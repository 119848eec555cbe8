#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstring>

namespace ExternalDeviceDetail
{
namespace P = ExternalDeviceProtocol;

// The channel of a per-channel parameter `parameter` in the group starting
// at `base`, or -1.
int ChannelOf(UWORD parameter, UWORD base)
{
    return parameter >= base && parameter < base + P::NUMBER_OF_CHANNELS ? int(parameter - base) : -1;
}
} // namespace ExternalDeviceDetail

using namespace ExternalDeviceDetail;

cExternalDevice::cExternalDevice(const char *name, cNonVolatileStorageManager &storage,
                                 cExternalDeviceManager *manager)
    : cStoredValueObject(name, P::DEVICE_PARAMETERS, true), mManager(manager)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mNodeName = AllocateStorageRegion<char>(storage, P::NODE_NAME_FIELD);
    mCategory = AllocateStorageRegion<ULONG>(storage);
    mChannelCount = AllocateStorageRegion<UBYTE>(storage);
    mQuadversityMode = AllocateStorageRegion<UBYTE>(storage);
    mDeviceName = AllocateStorageRegion<char>(storage, P::DEVICE_NAME_LENGTH + 1);
    for (int c = 0; c < CHANNELS; ++c)
    {
        mChannelNames[c] = AllocateStorageRegion<char>(storage, P::CHANNEL_NAME_LENGTH + 1);
        mSources[c] = AllocateStorageRegion<sAudioSource>(storage);
    }
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // A store from an older build may hold anything: keep the texts
        // terminated within their fields.
        mNodeName[P::NODE_NAME_LENGTH] = '\0';
        mDeviceName[P::DEVICE_NAME_LENGTH] = '\0';
        for (int c = 0; c < CHANNELS; ++c)
            mChannelNames[c][P::CHANNEL_NAME_LENGTH] = '\0';
        DetermineChannelValidity();
        ResetVolatiles();
    }
    else
    {
        ResetAll();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cExternalDevice::~cExternalDevice() = default;

void cExternalDevice::ResetAll()
{
    mNodeName[0] = '\0';
    mDeviceName[0] = '\0';
    *mCategory = P::CATEGORY_NONE;
    *mChannelCount = 0;
    *mQuadversityMode = 0;
    for (int c = 0; c < CHANNELS; ++c)
    {
        mChannelNames[c][0] = '\0';
        *mSources[c] = NO_AUDIO_SOURCE;
    }
    DetermineChannelValidity();
    ResetVolatiles();
}

void cExternalDevice::ResetVolatiles()
{
    mModelName[0] = '\0';
    mConnected = false;
    mLocateOn = false;
    mLocateCountdown = 0;
    for (int c = 0; c < CHANNELS; ++c)
    {
        mBatteryBars[c] = 255;
        mBatteryType[c] = 255;
        mBatteryMinutes[c] = 0xFFFF;
        mPowerSource[c] = 255;
        mRFLevel[c] = -120;
        mRMSLevel[c] = -90;
        mPeakLevel[c] = -90;
        mGain[c] = -18;
        mMute[c] = 0;
        mClip[c] = 0;
        mFrequency[c] = 0xFFFFFFFF;
    }
}

void cExternalDevice::ResetAllInformOtherObjects()
{
    for (UWORD parameter : {P::D_NODE_NAME, P::D_CATEGORY, P::D_LOCATE, P::D_CONNECTED, P::D_CHANNEL_COUNT,
                            P::D_QUADVERSITY, P::D_MODEL_NAME, P::D_DEVICE_NAME})
        InformStored(parameter);
    for (UWORD c = 0; c < CHANNELS; ++c)
        for (UWORD base : {P::D_VALID, P::D_CHANNEL_NAME, P::D_AUDIO_SOURCE, P::D_BATTERY_BARS, P::D_BATTERY_TYPE,
                           P::D_BATTERY_MINUTES, P::D_POWER_SOURCE, P::D_RF_LEVEL, P::D_RMS_LEVEL, P::D_PEAK_LEVEL,
                           P::D_GAIN, P::D_MUTE, P::D_CLIP, P::D_FREQUENCY})
            InformStored(UWORD(base + c));
}

void cExternalDevice::DetermineChannelValidity()
{
    int valid;
    switch (*mCategory)
    {
    case P::CATEGORY_AD:
        valid = *mQuadversityMode == 1 ? 2 : *mChannelCount;
        break;
    case P::CATEGORY_AXT:
    case P::CATEGORY_PSM1000:
        valid = 2;
        break;
    case P::CATEGORY_NONE:
        valid = 0;
        break;
    default:
        valid = *mChannelCount;
        break;
    }
    for (int c = 0; c < CHANNELS; ++c)
        SetChannelValidity(UBYTE(c), c < valid);
}

void cExternalDevice::SetChannelValidity(UBYTE channel, bool valid)
{
    if (channel >= CHANNELS || mValid[channel] == valid)
        return;
    mValid[channel] = valid;
    InformStored(UWORD(P::D_VALID + channel));
}

bool cExternalDevice::IsNodeNameSetWithAssignments() const
{
    if (mNodeName[0] == '\0')
        return false;
    for (int c = 0; c < CHANNELS; ++c)
        if (mSources[c]->mSourceType != NO_AUDIO_SOURCE.mSourceType)
            return true;
    return false;
}

void cExternalDevice::SetLocateOn(bool on)
{
    if (!on || mLocateOn)
        return;
    mLocateOn = true;
    if (mManager != nullptr)
        mManager->RequestDeviceLocate(mNodeName, true);
    mLocateCountdown = LOCATE_TICKS;
    InformStored(P::D_LOCATE);
    WakeTicks();
}

void cExternalDevice::ActionTick()
{
    if (!mLocateOn)
    {
        RestFromTicks();
        if (!mLocateOn)
            return;
    }
    if (mLocateCountdown == 0)
    {
        mLocateOn = false;
        InformStored(P::D_LOCATE);
    }
    else
        --mLocateCountdown;
}

bool cExternalDevice::PackParameter(UWORD parameter, cJTNetMessage &into) const
{
    int c;
    switch (parameter)
    {
    case P::D_NODE_NAME:
        PackText(into, mNodeName);
        return true;
    case P::D_CATEGORY:
        PackByte(into, UBYTE(*mCategory));
        return true;
    case P::D_CONNECTED:
        PackByte(into, mConnected);
        return true;
    case P::D_LOCATE:
        PackByte(into, mLocateOn);
        return true;
    case P::D_MODEL_NAME:
        PackText(into, mModelName);
        return true;
    case P::D_DEVICE_NAME:
        PackText(into, mDeviceName);
        return true;
    case P::D_CHANNEL_COUNT:
        PackByte(into, *mChannelCount);
        return true;
    case P::D_QUADVERSITY:
        PackByte(into, *mQuadversityMode);
        return true;
    default:
        break;
    }
    if ((c = ChannelOf(parameter, P::D_AUDIO_SOURCE)) >= 0)
    {
        into.SetLength(P::SOURCE_WIRE_LENGTH);
        into.SetDataBufferUBYTE(UBYTE(mSources[c]->mSourceType), 0);
        into.SetDataBufferUWORD(mSources[c]->mSourceNumber, 1);
    }
    else if ((c = ChannelOf(parameter, P::D_VALID)) >= 0)
        PackByte(into, mValid[c]);
    else if ((c = ChannelOf(parameter, P::D_CHANNEL_NAME)) >= 0)
        PackText(into, mChannelNames[c]);
    else if ((c = ChannelOf(parameter, P::D_BATTERY_BARS)) >= 0)
        PackByte(into, mBatteryBars[c]);
    else if ((c = ChannelOf(parameter, P::D_RF_LEVEL)) >= 0)
        PackWord(into, UWORD(mRFLevel[c]));
    else if ((c = ChannelOf(parameter, P::D_RMS_LEVEL)) >= 0)
        PackLong(into, ULONG(mRMSLevel[c]));
    else if ((c = ChannelOf(parameter, P::D_PEAK_LEVEL)) >= 0)
        PackLong(into, ULONG(mPeakLevel[c]));
    else if ((c = ChannelOf(parameter, P::D_GAIN)) >= 0)
        PackByte(into, UBYTE(mGain[c]));
    else if ((c = ChannelOf(parameter, P::D_MUTE)) >= 0)
        PackByte(into, mMute[c]);
    else if ((c = ChannelOf(parameter, P::D_CLIP)) >= 0)
        PackByte(into, mClip[c]);
    else if ((c = ChannelOf(parameter, P::D_FREQUENCY)) >= 0)
        PackLong(into, mFrequency[c]);
    else if ((c = ChannelOf(parameter, P::D_BATTERY_TYPE)) >= 0)
        PackByte(into, mBatteryType[c]);
    else if ((c = ChannelOf(parameter, P::D_BATTERY_MINUTES)) >= 0)
        PackWord(into, mBatteryMinutes[c]);
    else if ((c = ChannelOf(parameter, P::D_POWER_SOURCE)) >= 0)
        PackByte(into, mPowerSource[c]);
    else
        return false;
    return true;
}

void cExternalDevice::ReceiveText(const cJTNetMessage &message, char *field, int maxBytes)
{
    if (!HasLength(message, 1))
        return;
    const int length = message.GetDataBufferStringLength(0);
    const std::string text =
        cExternalDeviceManager::NodeName(std::string(message.GetDataBufferString(0), size_t(length)).c_str(), maxBytes);
    memcpy(field, text.c_str(), text.size() + 1);
    InformStored(message.mMethod, &message);
}

void cExternalDevice::ReceiveNodeName(const cJTNetMessage &message)
{
    if (!HasLength(message, 1))
        return;
    if (message.GetDataBufferStringLength(0) > 0)
    {
        ReceiveText(message, mNodeName, P::NODE_NAME_LENGTH);
        return;
    }
    ResetAll();
    ResetAllInformOtherObjects();
}

void cExternalDevice::ReceiveCategory(const cJTNetMessage &message)
{
    if (!HasLength(message, 1))
        return;
    const UBYTE category = message.GetDataBufferUBYTE(0);
    if (category == *mCategory)
        return;
    *mCategory = category;
    InformStored(P::D_CATEGORY, &message);
    if (category <= P::CATEGORY_PSM1000)
    {
        *mChannelCount = category == P::CATEGORY_NONE ? 0 : 2;
        InformStored(P::D_CHANNEL_COUNT);
    }
    DetermineChannelValidity();
}

void cExternalDevice::ReceivePeak(const cJTNetMessage &message, int channel)
{
    if (!HasLength(message, 4))
        return;
    mPeakLevel[channel] = message.GetDataBufferSLONG(0);
    const UBYTE clip = mPeakLevel[channel] >= 0 ? 1 : 0;
    if (clip != mClip[channel])
    {
        mClip[channel] = clip;
        InformStored(UWORD(P::D_CLIP + channel));
    }
    InformStored(message.mMethod, &message);
}

bool cExternalDevice::ReceiveRequest(const cJTNetMessage &message)
{
    int c;
    if ((c = ChannelOf(message.mMethod, P::D_SET_GAIN)) >= 0)
    {
        if (HasLength(message, 1) && mManager != nullptr)
            mManager->RequestDeviceSetGain(mNodeName, UBYTE(c), message.GetDataBufferSBYTE(0));
        return true;
    }
    if ((c = ChannelOf(message.mMethod, P::D_SET_MUTE)) >= 0)
    {
        if (HasLength(message, 1) && mManager != nullptr)
            mManager->RequestDeviceSetMute(mNodeName, UBYTE(c), message.GetDataBufferUBYTE(0));
        return true;
    }
    if (ChannelOf(message.mMethod, P::D_CLIP) >= 0)
    {
        ERR_TRACE("Not allowed to set R/O property: %d", int(message.mMethod));
        return true;
    }
    return false;
}

bool cExternalDevice::ReceiveChannelValue(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    int c;
    if ((c = ChannelOf(method, P::D_CHANNEL_NAME)) >= 0)
    {
        ReceiveText(message, mChannelNames[c], P::CHANNEL_NAME_LENGTH);
        return true;
    }
    if ((c = ChannelOf(method, P::D_PEAK_LEVEL)) >= 0)
    {
        ReceivePeak(message, c);
        return true;
    }
    if ((c = ChannelOf(method, P::D_AUDIO_SOURCE)) >= 0)
    {
        if (HasLength(message, P::SOURCE_WIRE_LENGTH))
        {
            mSources[c]->mSourceType = eAudioSourceType(message.GetDataBufferUBYTE(0));
            mSources[c]->mSourceNumber = message.GetDataBufferUWORD(1);
            mSources[c]->mReserved = 0;
            InformStored(method, &message);
        }
        return true;
    }
    struct sGroup
    {
        UWORD mBase;
        int mWidth;
        void (*mStore)(cExternalDevice &device, int channel, const cJTNetMessage &message);
    };
    static const sGroup GROUPS[] = {
        {P::D_BATTERY_BARS, 1, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mBatteryBars[ch] = m.GetDataBufferUBYTE(0);
         }},
        {P::D_RF_LEVEL, 2, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mRFLevel[ch] = m.GetDataBufferSWORD(0);
         }},
        {P::D_RMS_LEVEL, 4, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mRMSLevel[ch] = m.GetDataBufferSLONG(0);
         }},
        {P::D_GAIN, 1, [](cExternalDevice &d, int ch, const cJTNetMessage &m) { d.mGain[ch] = m.GetDataBufferSBYTE(0); }},
        {P::D_MUTE, 1, [](cExternalDevice &d, int ch, const cJTNetMessage &m) { d.mMute[ch] = m.GetDataBufferUBYTE(0); }},
        {P::D_FREQUENCY, 4, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mFrequency[ch] = m.GetDataBufferULONG(0);
         }},
        {P::D_BATTERY_TYPE, 1, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mBatteryType[ch] = m.GetDataBufferUBYTE(0);
         }},
        {P::D_BATTERY_MINUTES, 2, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mBatteryMinutes[ch] = m.GetDataBufferUWORD(0);
         }},
        {P::D_POWER_SOURCE, 1, [](cExternalDevice &d, int ch, const cJTNetMessage &m) {
             d.mPowerSource[ch] = m.GetDataBufferUBYTE(0);
         }},
    };
    for (const sGroup &group : GROUPS)
        if ((c = ChannelOf(method, group.mBase)) >= 0)
        {
            if (HasLength(message, group.mWidth))
            {
                group.mStore(*this, c, message);
                InformStored(method, &message);
            }
            return true;
        }
    return false;
}

void cExternalDevice::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P::D_NODE_NAME:
        ReceiveNodeName(message);
        return;
    case P::D_CATEGORY:
        ReceiveCategory(message);
        return;
    case P::D_CONNECTED:
        if (HasLength(message, 1) && (message.GetDataBufferUBYTE(0) != 0) != mConnected)
        {
            mConnected = message.GetDataBufferUBYTE(0) != 0;
            InformStored(P::D_CONNECTED, &message);
        }
        return;
    case P::D_LOCATE:
        if (HasLength(message, 1))
            SetLocateOn(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P::D_MODEL_NAME:
        ReceiveText(message, mModelName, P::MODEL_NAME_LENGTH);
        return;
    case P::D_DEVICE_NAME:
        ReceiveText(message, mDeviceName, P::DEVICE_NAME_LENGTH);
        return;
    case P::D_CHANNEL_COUNT:
    case P::D_QUADVERSITY:
        if (HasLength(message, 1))
        {
            *(message.mMethod == P::D_CHANNEL_COUNT ? mChannelCount : mQuadversityMode) = message.GetDataBufferUBYTE(0);
            InformStored(message.mMethod, &message);
            DetermineChannelValidity();
        }
        return;
    default:
        break;
    }
    if (ReceiveRequest(message) || ReceiveChannelValue(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cExternalDevice::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!PackParameter(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
