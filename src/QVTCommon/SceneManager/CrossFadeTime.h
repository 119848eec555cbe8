// The scene recall cross-fade time: the number of action ticks over which a
// recalled level or pan moves to its stored value (0: at once). The scene
// manager sets it before a recall; the mixers read it while they apply one.
// Dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

extern UWORD gCrossFadeTimeInFrames;
