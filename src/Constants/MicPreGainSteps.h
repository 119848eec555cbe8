// Whole-decibel steps of a microphone preamp: the analogue gain code the
// preamp takes and the digital trim the patch bay adds to make up the rest.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sMicPreGainStep
{
    UBYTE GainCode;
    SWORD DigitalTrim; // GAIN units, 1/256 dB
};

constexpr int NUMBER_OF_MIC_PRE_GAIN_STEPS = 61;
// Index = requested gain in whole dB, 0 to 60.
extern const sMicPreGainStep MIC_PRE_GAIN_STEPS[NUMBER_OF_MIC_PRE_GAIN_STEPS];

// The step for a requested gain: whole decibels rounded down, held to 0..60
// so that no request can index outside the table.
int GetMicPreGainStepIndex(GAIN gain);
