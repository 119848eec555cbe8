#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

// The cell size at a scaling of 1.0, until the launcher sets it.
int cIOScreenCellSize::mIOScreenCellSize = 50;
