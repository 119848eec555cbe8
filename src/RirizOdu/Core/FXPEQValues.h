// One band of an FX unit's twelve-band PEQ, which the effects use as their
// fixed and user-controlled filters, and the filter designs a band can run.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eFXBiquadType : ULONG
{
    FX_BIQUAD_BELL = 0,
    FX_BIQUAD_LOW_SHELF = 1,
    FX_BIQUAD_HIGH_SHELF = 2,
    FX_BIQUAD_LPF_BUTTERWORTH = 3,
    FX_BIQUAD_HPF_BUTTERWORTH = 4,
    FX_BIQUAD_LPF_FIRST_ORDER = 5,
    FX_BIQUAD_LPF = 6,
    FX_BIQUAD_LPF_SCALE_2 = 7,
    FX_BIQUAD_HPF_SCALE_2 = 8,
    FX_BIQUAD_BELL_0DB_SCALE_2 = 9,
    FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2 = 10,
    FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2 = 11,
    FX_BIQUAD_LPF_NO_FLOOR_SCALE_2 = 12,
    FX_BIQUAD_ALLPASS_BPF = 13,
    FX_BIQUAD_ALLPASS_LPF = 14,
    FX_BIQUAD_ALLPASS_HPF = 15,
    FX_BIQUAD_HPF_FIRST_ORDER = 16,
    FX_BIQUAD_LPF_Q = 17,
    FX_BIQUAD_HPF_Q = 18,
    FX_BIQUAD_BELL_0DB = 19,
    FX_BIQUAD_NUMBER_OF_TYPES = 20,
};

struct sPEQValues
{
    UWORD mGain = 0x8000;   // GAIN word
    UWORD mFreq = 0x8F63;   // frequency word
    UWORD mQ = 617;         // Q x 256
    eFXBiquadType mType = FX_BIQUAD_BELL;
};
