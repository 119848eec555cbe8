// The channel kinds the east set-up's lists offer, by list position: the
// dynamics list (channels with a gate or compressor) and the sends list
// (channels a send level can reach).
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

namespace EastSetupOptionsTables
{
inline constexpr eChannelStripType DYNAMICS_TYPES[] = {INPUT_CHANNEL,       MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,
                                                       MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL, MAIN_CHANNEL,
                                                       MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
constexpr int DYNAMICS_COUNT = int(sizeof DYNAMICS_TYPES / sizeof DYNAMICS_TYPES[0]);
inline constexpr eChannelStripType SENDS_TYPES[] = {
    INPUT_CHANNEL,    MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_FX_SEND_CHANNEL,  STEREO_FX_SEND_CHANNEL, MONO_AUX_CHANNEL,
    STEREO_AUX_CHANNEL, MAIN_CHANNEL,     MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL};
constexpr int SENDS_COUNT = int(sizeof SENDS_TYPES / sizeof SENDS_TYPES[0]);
// The positions of a new send-levels page's rows: mono auxes on top,
// stereo auxes below.
constexpr int SENDS_MONO_AUX_POSITION = 5;
constexpr int SENDS_STEREO_AUX_POSITION = 6;

// The position of a kind in a table, 0 when it is not there.
inline int PositionOf(const eChannelStripType *types, int count, ULONG type)
{
    for (int i = 0; i < count; ++i)
        if (ULONG(types[i]) == type)
            return i;
    return 0;
}
inline bool IsIn(const eChannelStripType *types, int count, ULONG type)
{
    for (int i = 0; i < count; ++i)
        if (ULONG(types[i]) == type)
            return true;
    return false;
}
} // namespace EastSetupOptionsTables
