// How encoder counts step through a list: the position is the list index
// in 8.8 fixed point (0xFF00 for no selection), and each count moves it by
// a step that grows with the list, so a short list needs several counts
// per entry and a long one moves an entry per count.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ListDeltaSteps
{
constexpr UWORD NO_POSITION = 0xFF00;

// 1 for one entry, else 3 x (count - 1), at most 256.
int StepPerCount(int count);
// The position after `delta` counts, held to 0 .. (count - 1) x 256
// (0xFF00 with no entries).
UWORD Apply(UWORD position, SWORD delta, int count);
// The entry a position selects: rounded to the nearest (QML lists) or its
// integer part (widget lists), never past the last entry.
int NearestIndex(UWORD position, int count);
int WholeIndex(UWORD position, int count);
} // namespace ListDeltaSteps
