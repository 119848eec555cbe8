#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PreampGainTable.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriverBase.h"
#include "RirizOdu/Core/ChannelMapper.h"

#include <cstdio>

cStageBoxStrondAnalogueInputDriver::cStageBoxStrondAnalogueInputDriver(cStrondDriverBase *link,
                                                                       cNonVolatileStorageManager &storage,
                                                                       cChannelMapper *mapper, const char *nameFormat,
                                                                       UWORD numberOfInputs, bool onOptionCardPort,
                                                                       UBYTE slot)
    : cAnalogueInputDriverBase(nullptr)
    , mLinkDriver(link)
    , mChannelMapper(mapper)
    , mNumberOfInputs(numberOfInputs)
    , mOnOptionCardPort(onOptionCardPort)
    , mSlot(slot)
    , mGains(numberOfInputs, GAIN(0))
    , mTrims(numberOfInputs, PreampGainTable::Row(0).mTrim)
    , mDeluxe(numberOfInputs, false)
{
    mAnalogueInputs.resize(numberOfInputs);
    for (UWORD i = 0; i < numberOfInputs; ++i)
    {
        mDeluxe[i] = IsDeluxe(i);
        char name[96];
        std::snprintf(name, sizeof name, nameFormat, i + 1);
        mAnalogueInputs[i] = MakeNetObject<cAnalogueInput>(storage, this, i, name);
    }
}

cStageBoxStrondAnalogueInputDriver::~cStageBoxStrondAnalogueInputDriver()
{
    for (auto &input : mAnalogueInputs)
        input.reset();
}

UBYTE cStageBoxStrondAnalogueInputDriver::GetStrondPortNumberFromInputNumber(UWORD input) const
{
    if (mOnOptionCardPort || input < 32)
        return UBYTE(input);
    return UBYTE(input + 32);
}

bool cStageBoxStrondAnalogueInputDriver::IsDeluxe(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->IsDeluxeMixPre(GetStrondPortNumberFromInputNumber(input));
}

bool cStageBoxStrondAnalogueInputDriver::HasDigitalAssistance(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->PortHasDigitalAssistance(GetStrondPortNumberFromInputNumber(input));
}

bool cStageBoxStrondAnalogueInputDriver::IsAnalogue(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->IsAnalogueInput(GetStrondPortNumberFromInputNumber(input));
}

void cStageBoxStrondAnalogueInputDriver::HandTrim(UWORD input, GAIN trim)
{
    if (mChannelMapper != nullptr)
        mChannelMapper->SetStrondInputGain(GetPatchBayIndex(input), trim, mOnOptionCardPort);
}

void cStageBoxStrondAnalogueInputDriver::SetGain(UWORD input, GAIN gain)
{
    if (input >= mNumberOfInputs)
        return;
    if (gain < 0)
        gain = 0;
    if (gain > cAnalogueInput::MAXIMUM_GAIN)
        gain = cAnalogueInput::MAXIMUM_GAIN;
    mGains[input] = gain;
    const sPreampGainRow &row = PreampGainTable::Row(gain / 256);
    const UBYTE port = GetStrondPortNumberFromInputNumber(input);
    if (mLinkDriver != nullptr)
    {
        mLinkDriver->SetMicPreData(port, row.mCode);
        mLinkDriver->SetMicPreGain(port, gain);
    }
    mTrims[input] = mDeluxe[input] ? GAIN(0) : row.mTrim;
    if (HasDigitalAssistance(input))
        HandTrim(input, mTrims[input]);
}

void cStageBoxStrondAnalogueInputDriver::SetPad(UWORD input, bool on)
{
    if (input < mNumberOfInputs && mLinkDriver != nullptr)
        mLinkDriver->SetPad(GetStrondPortNumberFromInputNumber(input), on);
}

void cStageBoxStrondAnalogueInputDriver::SetPhPwr(UWORD input, bool on)
{
    if (input < mNumberOfInputs && mLinkDriver != nullptr)
        mLinkDriver->SetPhPwr(GetStrondPortNumberFromInputNumber(input), on);
}

void cStageBoxStrondAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mNumberOfInputs && IsAnalogue(input))
        HandTrim(input, MUTE_TRIM);
}

void cStageBoxStrondAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mNumberOfInputs && IsAnalogue(input))
        HandTrim(input, mTrims[input]);
}

void cStageBoxStrondAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    for (auto &input : mAnalogueInputs)
        input->SetOffline(offline);
}

cAnalogueInput *cStageBoxStrondAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input < mNumberOfInputs)
        return mAnalogueInputs[input].get();
    ERR_TRACE("Invalid Input Number %d", int(input));
    return nullptr;
}

void cStageBoxStrondAnalogueInputDriver::StrondDeviceStatusChanged()
{
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
    {
        const bool deluxe = IsDeluxe(i);
        if (deluxe != mDeluxe[i])
        {
            mDeluxe[i] = deluxe;
            mTrims[i] = deluxe ? GAIN(0) : PreampGainTable::Row(mGains[i] / 256).mTrim;
        }
    }
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
        if (HasDigitalAssistance(i))
            HandTrim(i, mTrims[i]);
}
