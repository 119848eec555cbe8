// Display names of the units delays are shown in, indexed by the delay-unit
// code (milliseconds, metres, feet, samples).
#pragma once

constexpr int NUMBER_OF_DELAY_UNIT_NAMES = 4;
extern const char *const DELAY_UNIT_NAMES[NUMBER_OF_DELAY_UNIT_NAMES];
