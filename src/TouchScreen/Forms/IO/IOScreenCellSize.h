// The cell size of the I/O patching matrices, which follows the touch
// screen's quantised scaling (scaling times 50). GUI thread.
#pragma once

class cIOScreenCellSize
{
public:
    static int mIOScreenCellSize;
};
