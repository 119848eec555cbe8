// The source of one patch point.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Kind of audio source; 20 is the muted (unpatched) source.
enum eAudioSourceType : SLONG
{
    SOURCE_MUTED_CHANNEL = 20
};

struct sAudioSource
{
    eAudioSourceType mSourceType;
    UWORD mSourceNumber;
    UWORD mReserved; // carried along when a source is copied, never read

    bool operator==(const sAudioSource &other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber && mReserved == other.mReserved;
    }
    bool operator!=(const sAudioSource &other) const { return !(*this == other); }
};

// Source kind 20 (muted) with both words 0.
inline constexpr sAudioSource NO_AUDIO_SOURCE = {SOURCE_MUTED_CHANNEL, 0, 0};
