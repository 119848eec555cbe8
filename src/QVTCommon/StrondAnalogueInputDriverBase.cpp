/*
 * Turns gain, pad, PhPwr and mute requests for analogue inputs into calls on the link driver and
 * digital trims for the patch bay. SetGain remembers the gain and trim of each input, so that
 * unmuting or a device change can hand out the right trim without a new gain. Callers count inputs
 * from 0, and each is translated to a port number before the link driver or device manager is
 * asked. CreateInputs must run before there are input objects to fetch or set offline.
 */
#include "QVTCommon/StrondAnalogueInputDriverBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PreampGainTable.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriverBase.h"

#include <cstdio>

cStrondAnalogueInputDriverBase::cStrondAnalogueInputDriverBase(cStrondDriverBase *link, UWORD numberOfInputs,
                                                               const char *invalidInputText)
    : cAnalogueInputDriverBase(nullptr)
    , mLinkDriver(link)
    , mNumberOfInputs(numberOfInputs)
    , mInvalidInputText(invalidInputText)
    , mGains(numberOfInputs, GAIN(0))
    , mTrims(numberOfInputs, PreampGainTable::Row(0).DigitalTrim)
    , mDeluxe(numberOfInputs, false)
{
}

cStrondAnalogueInputDriverBase::~cStrondAnalogueInputDriverBase()
{
    // The inputs were given a pointer to this driver, so they are released while its other members
    // still exist.
    for (auto &input : mAnalogueInputs)
        input.reset();
}

void cStrondAnalogueInputDriverBase::CreateInputs(cNonVolatileStorageManager &storage, const char *nameFormat)
{
    mAnalogueInputs.resize(mNumberOfInputs);
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
    {
        // Read before the input is made, so that a gain set from then on picks the right trim.
        mDeluxe[i] = IsDeluxe(i);
        char name[96];
        // Names count from 1, so input 0 is named with 1. The format must take one int.
        std::snprintf(name, sizeof name, nameFormat, i + 1);
        mAnalogueInputs[i] = MakeNetObject<cAnalogueInput>(storage, this, i, name);
    }
}

bool cStrondAnalogueInputDriverBase::IsDeluxe(UWORD input) const
{
    // Without a link driver or device manager the answer is no, here and in the two queries below.
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->IsDeluxeMixPre(GetStrondPortNumberFromInputNumber(input));
}

bool cStrondAnalogueInputDriverBase::HasDigitalAssistance(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->PortHasDigitalAssistance(GetStrondPortNumberFromInputNumber(input));
}

bool cStrondAnalogueInputDriverBase::IsAnalogue(UWORD input) const
{
    const cStrondDeviceManager *manager = mLinkDriver != nullptr ? mLinkDriver->GetDeviceManager() : nullptr;
    return manager != nullptr && manager->IsAnalogueInput(GetStrondPortNumberFromInputNumber(input));
}

void cStrondAnalogueInputDriverBase::SetGain(UWORD input, GAIN gain)
{
    if (input >= mNumberOfInputs)
        return;
    // Clamped at both ends before the gain is stored or used to pick a table row.
    if (gain < 0)
        gain = 0;
    if (gain > cAnalogueInput::MAXIMUM_GAIN)
        gain = cAnalogueInput::MAXIMUM_GAIN;
    mGains[input] = gain;
    // One row spans 256 gain steps: 2560 and 2688 both pick row 10. The part below a whole row
    // reaches the driver only through SetMicPreGain.
    const sPreampGainRow &row = PreampGainTable::Row(gain / 256);
    const UBYTE port = GetStrondPortNumberFromInputNumber(input);
    if (mLinkDriver != nullptr)
    {
        mLinkDriver->SetMicPreData(port, row.GainCode);
        mLinkDriver->SetMicPreGain(port, gain);
    }
    // Kept even when the port has no digital assistance, since UnMuteInput and a later device
    // change read it.
    mTrims[input] = mDeluxe[input] ? GAIN(0) : row.DigitalTrim;
    if (HasDigitalAssistance(input))
        HandTrimToPatchBay(input, mTrims[input]);
}

void cStrondAnalogueInputDriverBase::SetPad(UWORD input, bool on)
{
    if (input < mNumberOfInputs && mLinkDriver != nullptr)
        mLinkDriver->SetPad(GetStrondPortNumberFromInputNumber(input), on);
}

void cStrondAnalogueInputDriverBase::SetPhPwr(UWORD input, bool on)
{
    if (input < mNumberOfInputs && mLinkDriver != nullptr)
        mLinkDriver->SetPhPwr(GetStrondPortNumberFromInputNumber(input), on);
}

void cStrondAnalogueInputDriverBase::MuteInput(UWORD input)
{
    // The remembered trim is left alone, which is what lets UnMuteInput restore it.
    if (input < mNumberOfInputs && IsAnalogue(input))
        HandTrimToPatchBay(input, MUTE_TRIM);
}

void cStrondAnalogueInputDriverBase::UnMuteInput(UWORD input)
{
    if (input < mNumberOfInputs && IsAnalogue(input))
        HandTrimToPatchBay(input, mTrims[input]);
}

void cStrondAnalogueInputDriverBase::SetHardwareOffline(bool offline)
{
    for (auto &input : mAnalogueInputs)
        input->SetOffline(offline);
}

cAnalogueInput *cStrondAnalogueInputDriverBase::GetAnalogueInput(UWORD input) const
{
    // Tests the size of the list, not the number of inputs, so before CreateInputs every request
    // is traced and gives null.
    if (input < mAnalogueInputs.size())
        return mAnalogueInputs[input].get();
    ERR_TRACE("%s %d", mInvalidInputText, int(input));
    return nullptr;
}

void cStrondAnalogueInputDriverBase::StrondDeviceStatusChanged()
{
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
    {
        const bool deluxe = IsDeluxe(i);
        if (deluxe != mDeluxe[i])
        {
            mDeluxe[i] = deluxe;
            // Worked out from the remembered gain, as in SetGain: with a gain of 2560, an input
            // that stops being deluxe goes from 0 to the trim of row 10.
            mTrims[i] = deluxe ? GAIN(0) : PreampGainTable::Row(mGains[i] / 256).DigitalTrim;
        }
    }
    // Hands out trims whether or not they changed, so ports that have only now gained digital
    // assistance receive theirs too.
    for (UWORD i = 0; i < mNumberOfInputs; ++i)
        if (HasDigitalAssistance(i))
            HandTrimToPatchBay(i, mTrims[i]);
}
