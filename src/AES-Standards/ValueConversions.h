// Wire encodings of levels, frequencies, times and booleans. Both ends of a
// link convert with these functions, so where they truncate is part of the
// protocol: change nothing here without changing every unit.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Off (-32767) and -32768 travel as 0; otherwise the top bit is flipped, so
// 0x8000 is 0 dB.
UWORD GainToUWORD(GAIN gain);
// 0 and 1 both read as off (-32767).
GAIN UWORDToGain(UWORD word);

// 4608 steps per octave above 4 Hz. Input below 4 Hz, at or above about
// 76438 Hz, or not a number is clamped to 0..65535.
UWORD FreqToUWORD(double hertz);
double UWORDToFreq(UWORD word);

// 0 is zero time; otherwise 1 is 1 us with 65536/11 steps per decade.
// Out-of-range or invalid input is clamped to 0..65535.
UWORD TimeToUWORD(double seconds);
double UWORDToTime(UWORD word);

UBYTE BoolToUBYTE(bool value);
// Any byte but 0 is true; a byte above 1 is also traced, as the sender broke
// the encoding.
bool UBYTEToBool(UBYTE value);
