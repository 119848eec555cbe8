// The fader law: 256 fader positions and their gains in wire (UWORD) form.
#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Position 0 is off, 196 is 0 dB and 255 is +10 dB.
extern const UWORD FADER_LAW[256];

class cFaderLookup : public cNonLinearLookup
{
public:
    // 255 for the whole law; 196 for a law that tops out at 0 dB.
    constexpr explicit cFaderLookup(UBYTE lastIndex) : cNonLinearLookup(FADER_LAW, lastIndex) {}
};
