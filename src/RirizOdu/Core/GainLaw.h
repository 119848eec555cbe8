// The sums and pan laws every rack mixer's crosspoints are built from.
// Inline: they run inside the crosspoint loops.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/PanLookupTable.h"

namespace GainLaw
{
constexpr GAIN OFF = -32767;
constexpr int LOWEST_GAIN = -32766;
constexpr int HIGHEST_GAIN = 32767;

// Gains are summed in int: a fader and up to 32 DCAs at +10 dB pass the 16
// bits of a GAIN. The sum saturates at the top, and anything below -32766 is
// off, as is any sum with an off term.
inline GAIN Sum(int a, int b, int c = 0)
{
    if (a == OFF || b == OFF || c == OFF)
        return OFF;
    const int sum = a + b + c;
    if (sum < LOWEST_GAIN)
        return OFF;
    return GAIN(sum > HIGHEST_GAIN ? HIGHEST_GAIN : sum);
}

// The lookups leave their outputs alone for a position past the end (and
// trace it); these tell the caller so it can keep every dependent gain.
inline bool Pan(UBYTE position, GAIN &first, GAIN &second)
{
    cPanLookup::GetPanGains(first, second, position);
    return position < cPanLookup::NUMBER_OF_POSITIONS;
}

inline bool Balance(UBYTE position, GAIN &first, GAIN &second)
{
    cPanLookup::GetBalanceGains(first, second, position);
    return position < cPanLookup::NUMBER_OF_POSITIONS;
}

// The left/right law of a main pan: pan for a mono source, balance for a
// stereo one.
inline bool LeftRight(UBYTE position, bool stereo, GAIN &left, GAIN &right)
{
    return stereo ? Balance(position, left, right) : Pan(position, left, right);
}

// The L C R law over the full 16-bit position: left to centre on the first
// half, centre to right on the second.
inline bool LeftCentreRight(UWORD position, GAIN &left, GAIN &centre, GAIN &right)
{
    if (position < cPanLookup::CENTRE_WORD)
    {
        if (!Pan(UBYTE(position >> 7), left, centre))
            return false;
        right = OFF;
        return true;
    }
    // Past the end stays past the end: a position word that the narrowing
    // to an index byte would wrap back into the table pans nothing.
    const int index = (position >> 7) - (cPanLookup::NUMBER_OF_POSITIONS - 1);
    if (!Pan(UBYTE(index > 0xFF ? 0xFF : index), centre, right))
        return false;
    left = OFF;
    return true;
}
} // namespace GainLaw
