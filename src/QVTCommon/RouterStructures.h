// The router image records shared by the rack's and the surface's patch
// bays: one channel-map entry per router destination and one coefficient
// (signed S4.27 gain) per coefficient-table entry.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace RouterStructures
{
// Where destination k reads from: source port and address, a mute bit, a
// polarity bit and the coefficient entry that scales it.
struct sChannelMap
{
    UWORD mCoefficientIndex;
    UBYTE mMute;
    UBYTE mPolarity;
    UBYTE mPortNumber;
    UWORD mAddress;
    bool mChanged; // since the driver last took the entry

    // The five routing fields; the changed flag plays no part.
    bool SameRoute(const sChannelMap &other) const
    {
        return mCoefficientIndex == other.mCoefficientIndex && mMute == other.mMute &&
               mPolarity == other.mPolarity && mPortNumber == other.mPortNumber && mAddress == other.mAddress;
    }
};

// Unity gain, muted: every entry before it is configured.
inline constexpr sChannelMap DEFAULT_CHANNEL_MAP = {0, 1, 0, 0, 0, false};

struct sCoefficient
{
    bool mChanged;
    SLONG mValue; // S4.27
};

inline constexpr SLONG UNITY_COEFFICIENT = 0x08000000;
inline constexpr SLONG NEGATIVE_UNITY_COEFFICIENT = SLONG(0xF8000000);
} // namespace RouterStructures

// One block of a router port's sources: port, first address and count.
struct sChannelMapperPortRange
{
    UWORD mPortNumber;
    UWORD mStartAddress;
    UWORD mNumberOfElements;
};
