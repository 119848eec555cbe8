// What every input and mix channel EQ of the rack is built with: the EQ
// constants (1.0, 1/96000, 96000.0, 0x10000000) and an FPGA target.
#pragma once

#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

inline sParametricEQSettings ChannelEQSettings(UBYTE bands, bool forceDefaults, bool flagMemoryBypass,
                                               const char *attributes)
{
    sParametricEQSettings settings;
    settings.mBands = bands;
    settings.mDivisor = 1.0;
    settings.mSamplePeriod = 1.0 / 96000.0;
    settings.mSampleRate = 96000.0;
    settings.mScale = 0x10000000;
    settings.mForceDefaults = forceDefaults;
    settings.mFlagMemoryBypass = flagMemoryBypass;
    settings.mAttributesName = attributes;
    settings.mRecomputeOldStatuses = false;
    settings.mDriverEnabled = true;
    return settings;
}

// `flagList` may be null (no bypass flag).
inline sParametricEQTarget ChannelEQTarget(cFPGAAudioProc *processor, ULONG coefficientBase,
                                           const sInputFlagAddressList *flagList, UWORD channel)
{
    sParametricEQTarget target;
    target.mProcessor = processor;
    target.mCoefficientBase = coefficientBase;
    target.mFlagList = flagList;
    target.mChannel = channel;
    return target;
}
