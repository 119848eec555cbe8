// Threshold limits of the gate's expanders, shared by the rack's gate units
// and the expander screens. Levels are GAIN (1/256 dB); the UWORD forms are
// GAIN + 0x8000, as the screens' controls take them.
//
// The smallest gap between the dual expander's thresholds keeps the slope
// word the gate computes (2^25 over the gap's log-level) inside 32 bits.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cGateExpanderLimits
{
public:
    static constexpr GAIN EXPANDER_THRESHOLD_MIN = -18432;
    static constexpr GAIN EXPANDER_THRESHOLD_MAX = 3072;
    static constexpr GAIN SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET = 4096;
    static constexpr UWORD EXPANDER_MAX_THRESHOLD_DB_OFFSET = 0x8C00;
    static constexpr UWORD EXPANDER_MIN_THRESHOLD_DB_OFFSET = 0x3800;
    static constexpr UWORD EXPANDER_DEPTH_MAX_DB = 0xBC00;
    static constexpr UWORD EXPANDER_DEPTH_MIN_DB = 0x8000;
    static constexpr UWORD SOURCE_EXPANDER_UPPER_THRESHOLD_MIN = 0x4800;
    // -56 dB: the source expander's lowest upper threshold as a GAIN.
    static constexpr GAIN SOURCE_EXPANDER_UPPER_MIN = EXPANDER_THRESHOLD_MIN + SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET;

    // Set once at program start.
    static const float MINIMUM_DT_DB;
    static const GAIN EXPANDER_THRESHOLD_MIN_DISTANCE;
    static const UWORD EXPANDER_UPPER_THRESHOLD_MIN;
    static const UWORD EXPANDER_LOWER_THRESHOLD_MAX;

    // Brings both thresholds into the type's limits; true when one moved.
    // Gate and ducker have none; an unknown type is traced and kept.
    static bool ValidateThresholdValues(ULONG type, GAIN &upper, GAIN &lower);
    // A new upper threshold of the dual expander, held to its range; the
    // lower threshold follows it down to keep the gap. True when the upper
    // threshold itself was held.
    static bool ChangeUpperThresholdForDualExpanderAndForceToRange(GAIN &upper, GAIN &lower);
    // The same for a new lower threshold, pushing the upper one up.
    static bool ChangeLowerThresholdForDualExpanderAndForceToRange(GAIN &upper, GAIN &lower);
    // The source expander's upper threshold held to -56 .. +12 dB, so that
    // its derived lower threshold stays at or above -72 dB; true when held.
    static bool ClampSourceExpanderUpperThreshold(GAIN &upper);
};
