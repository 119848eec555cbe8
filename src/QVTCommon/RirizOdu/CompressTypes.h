// The models of channel compressor, shared by the rack's compressor units
// and the screens that edit them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eCompressType : ULONG
{
    COMP_TYPE_MANUAL_PEAK = 0,
    COMP_TYPE_MANUAL_RMS = 1,
    COMP_TYPE_OPTO = 2,
    COMP_TYPE_27J = 3,
    COMP_TYPE_27VU = 4,
    COMP_TYPE_DUCKER = 5,
    COMP_TYPE_AMP76 = 6,
    COMP_TYPE_BRUVIK = 7,
    COMP_TYPE_LEVEL_AMP = 8,
    COMP_TYPE_BUS = 9,
};
