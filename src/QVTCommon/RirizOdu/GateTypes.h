// The kinds of channel gate and their fixed choices, shared by the rack's
// gate units and the screens that edit them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eGateType : ULONG
{
    GATE_TYPE_GATE = 0,
    GATE_TYPE_DUCKER = 1,
    GATE_TYPE_DUAL_EXPANDER = 2,
    GATE_TYPE_SOURCE_EXPANDER = 3,
    NUMBER_OF_GATE_TYPES = 4,
};

// The source expander's three fixed attack/release pairs.
enum eGateTimingSelections : ULONG
{
    GATE_TIMING_ATTACK_7_RELEASE_500 = 0,
    GATE_TIMING_ATTACK_5_RELEASE_300 = 1,
    GATE_TIMING_ATTACK_3_RELEASE_100 = 2,
    NUMBER_OF_GATE_TIMING_SELECTIONS = 3,
};

// The dual expander's release curve switch.
enum eReleaseType : UBYTE
{
    RELEASE_TYPE_0 = 0,
    RELEASE_TYPE_1 = 1,
    NUMBER_OF_RELEASE_TYPES = 2,
};
