#include "QVTCommon/StrondDriverBase.h"

cStrondDriverBase::cStrondDriverBase()
{
    for (eDigitalOutputSampleRate &rate : mSampleRates)
        rate = DIGITAL_OUTPUT_96K;
}

void cStrondDriverBase::SetMicPreData(UBYTE input, UBYTE code)
{
    if (input < NUMBER_OF_INPUTS)
        mGainCodes[input] = code;
}

void cStrondDriverBase::SetMicPreGain(UBYTE input, GAIN gain)
{
    if (input < NUMBER_OF_INPUTS)
        mGains[input] = gain;
}

void cStrondDriverBase::SetPad(UBYTE input, bool on)
{
    if (input < NUMBER_OF_INPUTS)
        mPads[input] = on;
}

void cStrondDriverBase::SetPhPwr(UBYTE input, bool on)
{
    if (input < NUMBER_OF_INPUTS)
        mPhantomPowers[input] = on;
}

void cStrondDriverBase::SetSRCBypass(UBYTE pair, bool bypass)
{
    if (pair < NUMBER_OF_PAIRS)
        mSRCBypasses[pair] = bypass;
}

void cStrondDriverBase::SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate)
{
    if (pair < NUMBER_OF_PAIRS)
        mSampleRates[pair] = rate;
}

bool cStrondDriverBase::IsDeluxeMixPre(UBYTE input) const
{
    return mDeviceManager != nullptr && mDeviceManager->IsDeluxeMixPre(input);
}
