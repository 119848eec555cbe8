// The tables behind the modelled compressor skins: the VU needle steps of
// the five models with a VU meter, and the rotary point tables of the 76
// peak limiter and the Bruvik compressor (one parameter word per rotary
// position, rising strictly). The lookups over them are built on first use
// and only read afterwards, from any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cNonLinearLookup;
class cVUMeterLookup;

constexpr int NUMBER_OF_COMP_27_VU_METER_LEVELS = 69;
extern const short COMP_27_VU_METER_LEVELS[NUMBER_OF_COMP_27_VU_METER_LEVELS];
extern const cVUMeterLookup COMP_27_VU_METER_LOOKUP;
constexpr int NUMBER_OF_COMP_OPTO_VU_METER_LEVELS = 117;
extern const short COMP_OPTO_VU_METER_LEVELS[NUMBER_OF_COMP_OPTO_VU_METER_LEVELS];
extern const cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP;
constexpr int NUMBER_OF_COMP_AMPLIFIER_76_VU_METER_LEVELS = 76;
extern const short COMP_AMPLIFIER_76_VU_METER_LEVELS[NUMBER_OF_COMP_AMPLIFIER_76_VU_METER_LEVELS];
extern const cVUMeterLookup COMP_AMPLIFIER_76_VU_METER_LOOKUP;
constexpr int NUMBER_OF_COMP_LEVEL_AMP_VU_METER_LEVELS = 117;
extern const short COMP_LEVEL_AMP_VU_METER_LEVELS[NUMBER_OF_COMP_LEVEL_AMP_VU_METER_LEVELS];
extern const cVUMeterLookup COMP_LEVEL_AMP_VU_METER_LOOKUP;
constexpr int NUMBER_OF_COMP_BUS_VU_METER_LEVELS = 113;
extern const short COMP_BUS_VU_METER_LEVELS[NUMBER_OF_COMP_BUS_VU_METER_LEVELS];
extern const cVUMeterLookup COMP_BUS_VU_METER_LOOKUP;

constexpr int NUMBER_OF_COMPRESSOR_MODEL_POINTS = 127;
constexpr int NUMBER_OF_BRUVIK_COMP_IN_GAIN_POINTS = 121;
extern const UWORD PEAK_LIMITER_76_RELEASE_POINTS[NUMBER_OF_COMPRESSOR_MODEL_POINTS];
extern const UWORD PEAK_LIMITER_76_ATTACK_POINTS[NUMBER_OF_COMPRESSOR_MODEL_POINTS];
// Time words of 5 ms to 1.4 s.
const UWORD *BruvikCompReleasePoints();
// Gain words of -36 dB to +18 dB; 0 dB is position 85.
const UWORD *BruvikCompInGainPoints();

// The six rotary lookups of the compressor form and the east-side soft
// rotaries. The Bruvik threshold's last index is 120, the others' 126.
const cNonLinearLookup &PeakLimiter76OutputLookup();
const cNonLinearLookup &PeakLimiter76InputLookup();
const cNonLinearLookup &PeakLimiter76ReleaseLookup();
const cNonLinearLookup &PeakLimiter76AttackLookup();
const cNonLinearLookup &BruvikCompReleaseLookup();
const cNonLinearLookup &BruvikCompInGainLookup();
