// The word clock output rates, one byte on the wire of the rack's "Word
// Clock Out" object and the surfaces and screens that follow it.
#pragma once

enum eWordClockOut : int
{
    WORD_CLOCK_OUT_OFF = 0,
    WORD_CLOCK_OUT_44K1 = 1,
    WORD_CLOCK_OUT_48K = 2,
    WORD_CLOCK_OUT_96K = 3,
};
