// Which strip types are mixes of the mix processor, with their own
// processing: groups, auxes, mains and matrices (FX sends and returns are
// not). The rack and the user interface's channels ask the same question.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

inline bool IsProcessingMixStripType(SLONG type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}
