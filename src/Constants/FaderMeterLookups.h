// Shared lookups from a gain to a fader position or a meter step.
#pragma once

class cFaderLookup;
class cVUMeterLookup;

// The whole fader law: position 196 is 0 dB, 255 is +10 dB.
extern const cFaderLookup FADER_LOOKUP;
// The law cut at 0 dB, so a control on it can never go above 0 dB.
extern const cFaderLookup FADER_LOOKUP_TO_0DB;

constexpr int NUMBER_OF_ECHO_VU_METER_LEVELS = 63;
// GAIN units (1/256 dB), strictly rising: off, -65 dB, ... 0 dB at step 47,
// +6.5 dB at step 62.
extern const short ECHO_VU_METER_LEVELS[NUMBER_OF_ECHO_VU_METER_LEVELS];
extern const cVUMeterLookup ECHO_VU_METER_LOOKUP;
