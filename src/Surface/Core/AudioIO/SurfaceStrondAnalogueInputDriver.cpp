#include "Surface/Core/AudioIO/SurfaceStrondAnalogueInputDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PreampGainTable.h"
#include "QVTCommon/StrondDriverBase.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

#include <cstdio>

cSurfaceStrondAnalogueInputDriver::cSurfaceStrondAnalogueInputDriver(cStrondDriverBase *link,
                                                                     cNonVolatileStorageManager &storage,
                                                                     cSurfaceChannelMapper *mapper,
                                                                     const char *nameFormat, UWORD count,
                                                                     bool portBLink, UBYTE slotIndex)
    : cAnalogueInputDriverBase(nullptr)
    , mLinkDriver(link)
    , mChannelMapper(mapper)
    , mNumberOfInputs(count)
    , mPortBLink(portBLink)
    , mSlotIndex(slotIndex)
    , mGains(count, GAIN(0))
    , mTrims(count, PreampGainTable::Row(0).mTrim)
    , mDeluxe(count, false)
{
    mAnalogueInputs.resize(count);
    for (UWORD i = 0; i < count; ++i)
    {
        mDeluxe[i] = mLinkDriver->IsDeluxeMixPre(UBYTE(i));
        char name[96];
        std::snprintf(name, sizeof(name), nameFormat, i + 1);
        mAnalogueInputs[i] = MakeNetObject<cAnalogueInput>(storage, this, i, name);
    }
}

cSurfaceStrondAnalogueInputDriver::~cSurfaceStrondAnalogueInputDriver()
{
    for (auto &input : mAnalogueInputs)
        input.reset();
}

bool cSurfaceStrondAnalogueInputDriver::HasDigitalAssistance(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver->GetDeviceManager();
    return manager != nullptr && manager->PortHasDigitalAssistance(UBYTE(input));
}

bool cSurfaceStrondAnalogueInputDriver::IsAnalogue(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver->GetDeviceManager();
    return manager != nullptr && manager->IsAnalogueInput(UBYTE(input));
}

void cSurfaceStrondAnalogueInputDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= mNumberOfInputs)
        return;
    if (gain < 0)
        gain = 0;
    if (gain > cAnalogueInput::MAXIMUM_GAIN)
        gain = cAnalogueInput::MAXIMUM_GAIN;
    mGains[input] = gain;
    const sPreampGainRow &row = PreampGainTable::Row(gain >> 8);
    mLinkDriver->SetMicPreData(UBYTE(input), row.mCode);
    mLinkDriver->SetMicPreGain(UBYTE(input), gain);
    mTrims[input] = mDeluxe[input] ? GAIN(0) : row.mTrim;
    if (HasDigitalAssistance(input) && mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(Channel(input), mTrims[input], mPortBLink);
}

void cSurfaceStrondAnalogueInputDriver::SetPad(UWORD input, bool on)
{
    if (input < mNumberOfInputs)
        mLinkDriver->SetPad(UBYTE(input), on);
}

void cSurfaceStrondAnalogueInputDriver::SetPhPwr(UWORD input, bool on)
{
    if (input < mNumberOfInputs)
        mLinkDriver->SetPhPwr(UBYTE(input), on);
}

void cSurfaceStrondAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mNumberOfInputs && IsAnalogue(input) && mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(Channel(input), -32767, mPortBLink);
}

void cSurfaceStrondAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mNumberOfInputs && IsAnalogue(input) && mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(Channel(input), mTrims[input], mPortBLink);
}

void cSurfaceStrondAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (auto &input : mAnalogueInputs)
        input->SetOffline(offline);
}

cAnalogueInput *cSurfaceStrondAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input < mNumberOfInputs)
        return mAnalogueInputs[input].get();
    ERR_TRACE("Invalid Port Number %d", int(input));
    return nullptr;
}

void cSurfaceStrondAnalogueInputDriver::StrondDeviceStatusChanged()
{
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
    {
        const bool deluxe = mLinkDriver->IsDeluxeMixPre(UBYTE(i));
        if (deluxe != mDeluxe[i])
        {
            mDeluxe[i] = deluxe;
            mTrims[i] = deluxe ? GAIN(0) : PreampGainTable::Row(mGains[i] / 256).mTrim;
        }
    }
    if (mChannelMapper == nullptr)
        return;
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
        if (HasDigitalAssistance(i))
            mChannelMapper->SetStrondInputGain(Channel(i), mTrims[i], mPortBLink);
}
