// The rotary identifiers of the channel strips' encoders, from the first
// strip on, per surface model. The rotary board reads the encoders by them;
// the switch and LED board registers the strips' rotary LEDs under them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/UnitTypes.h"

// The identifiers and their count for a surface type; true for the compact
// types 12 to 14, false for the full-size types 9 to 11. Any other type is
// traced ("Unknown Surface Type %d") and leaves the outputs as they were.
bool GetChannelRotaryIDs(eUnitType type, const UBYTE *&ids, int &count);
