// A remote I/O expander link as the preamp and digital I/O drivers see it:
// the settings they hand it per input or pair, kept until an expander on
// the link takes them, and what the link's device manager knows of the
// connected expander's cards. Without a device manager (no expander found)
// every query answers false.
//
// Dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/PX40DigitalIO.h"

// What the link's expanders report of their inputs.
class cStrondDeviceManager
{
public:
    virtual ~cStrondDeviceManager() = default;
    virtual bool IsDeluxeMixPre(UBYTE input) const = 0;
    // The input's card trims its gain digitally on the unit's side.
    virtual bool PortHasDigitalAssistance(UBYTE input) const = 0;
    virtual bool IsAnalogueInput(UBYTE input) const = 0;
};

class cStrondDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_PAIRS = 64;

    cStrondDriverBase();
    virtual ~cStrondDriverBase() = default;

    void SetDeviceManager(cStrondDeviceManager *manager) { mDeviceManager = manager; }
    cStrondDeviceManager *GetDeviceManager() const { return mDeviceManager; }

    // Inputs from 128 and pairs from 64 up are ignored.
    void SetMicPreData(UBYTE input, UBYTE code);
    void SetMicPreGain(UBYTE input, GAIN gain);
    void SetPad(UBYTE input, bool on);
    void SetPhPwr(UBYTE input, bool on);
    void SetSRCBypass(UBYTE pair, bool bypass);
    void SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate);
    bool IsDeluxeMixPre(UBYTE input) const;

    UBYTE GetMicPreData(UBYTE input) const { return input < NUMBER_OF_INPUTS ? mGainCodes[input] : 0; }
    GAIN GetMicPreGain(UBYTE input) const { return input < NUMBER_OF_INPUTS ? mGains[input] : 0; }
    bool GetPad(UBYTE input) const { return input < NUMBER_OF_INPUTS && mPads[input]; }
    bool GetPhPwr(UBYTE input) const { return input < NUMBER_OF_INPUTS && mPhantomPowers[input]; }
    bool GetSRCBypass(UBYTE pair) const { return pair < NUMBER_OF_PAIRS && mSRCBypasses[pair]; }
    eDigitalOutputSampleRate GetSampleRate(UBYTE pair) const
    {
        return pair < NUMBER_OF_PAIRS ? mSampleRates[pair] : DIGITAL_OUTPUT_96K;
    }

private:
    cStrondDeviceManager *mDeviceManager = nullptr;
    UBYTE mGainCodes[NUMBER_OF_INPUTS] = {};
    GAIN mGains[NUMBER_OF_INPUTS] = {};
    bool mPads[NUMBER_OF_INPUTS] = {};
    bool mPhantomPowers[NUMBER_OF_INPUTS] = {};
    bool mSRCBypasses[NUMBER_OF_PAIRS] = {};
    eDigitalOutputSampleRate mSampleRates[NUMBER_OF_PAIRS] = {};
};
