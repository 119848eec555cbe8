// How the effect handlers of the FX units read their parameter words: the
// value of a parameter of the loaded program with its changed mark cleared,
// the step number of a stepped word, the "step 0" test of a switch, table
// indexes kept inside their table, and DSP words from real-valued results.
//
// Message-dispatch thread only (the reads go through the unit's net object).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdint>

class cFXManagerNetObject;

// The value of (type, sub-type) in the loaded program (the definition's
// fixed value where it fixes the parameter); the parameter's changed mark is
// cleared.
UWORD FXTakeParameter(cFXManagerNetObject &unit, ULONG type, ULONG subType);

// A step or switch word holds 0x8000 + 16 * step; the step is recovered in
// signed 16-bit arithmetic, truncated toward zero.
inline SWORD FXStepNumber(UWORD word) { return SWORD(SWORD(word - 0x8000) / 16); }

// A switch at step 0: the word lies within half a step of 0x8000.
inline bool FXIsStepZero(UWORD word) { return word >= 32753 && word <= 32783; }

// `step` limited to first .. last for a table lookup; a step outside is
// traced with `what` and the nearest end is used.
int FXBoundedStep(int step, int first, int last, const char *what);

// trunc(256 x (the step number halved)) + offset: a GAIN from a word
// stepping in half decibels.
SWORD FXHalvedStepGain(UWORD word, SWORD offset);

// A real value truncated toward zero, through 64 bits; the low 32 bits are
// the DSP word (negative values as two's complement).
inline ULONG FXTruncatedWord(double value) { return ULONG(uint64_t(int64_t(value))); }
