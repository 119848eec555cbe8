// The pan and balance laws of every rack mixer: a position index 0..74
// (37 the centre) gives one gain per side from two fixed tables. Stateless;
// lookups are two table reads, with no allocation and no lock, as they run
// inside the crosspoint loops.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cPanLookup
{
  public:
    static constexpr UBYTE NUMBER_OF_POSITIONS = 75;
    static constexpr UBYTE CENTRE_POSITION = 37;
    static constexpr UWORD CENTRE_WORD = 0x2500; // positions are held as index x 256
    static constexpr UWORD HARD_RIGHT_WORD = 0x4A00;
    static constexpr UWORD HIGHEST_WORD = 0x4AFF;

    // first = PAN[position], second = PAN[74 - position]. A position above 74
    // is traced and leaves both outputs as they were.
    static void GetPanGains(GAIN &first, GAIN &second, UBYTE position);
    // The same over the balance table: 0 dB in the middle, attenuating only
    // the side the position moves away from.
    static void GetBalanceGains(GAIN &first, GAIN &second, UBYTE position);

    static const GAIN PAN_TABLE[NUMBER_OF_POSITIONS];
    static const GAIN BALANCE_TABLE[NUMBER_OF_POSITIONS];
};
