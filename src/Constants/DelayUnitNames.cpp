#include "Constants/DelayUnitNames.h"

const char *const DELAY_UNIT_NAMES[NUMBER_OF_DELAY_UNIT_NAMES] = {"Milliseconds (ms)", "Metres (m)", "Feet (ft)",
                                                                  "Samples (S)"};
