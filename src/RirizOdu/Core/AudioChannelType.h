// What kind of channel a processing point belongs to, as the listen (monitor)
// sources and the side-chain selects name it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eAudioChannelType : UBYTE
{
    AUDIO_CHANNEL_INPUT = 0,
    AUDIO_CHANNEL_FX_RETURN = 1,
    AUDIO_CHANNEL_MIX = 2,
    AUDIO_CHANNEL_MONITOR = 3,
    AUDIO_CHANNEL_OTHER = 4,
};
