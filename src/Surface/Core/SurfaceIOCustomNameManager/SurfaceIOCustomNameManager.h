// The surface's custom I/O names, "Surface IO Custom Name Manager": I/O
// ports 4 and 5 (0x1000, 0x1001) and the remote I/O box link PX 5/6
// (0x1002).
#pragma once

#include "QVTCommon/IOCustomNameManager.h"

class cSurfaceIOCustomNameManager : public cIOCustomNameManager
{
public:
    explicit cSurfaceIOCustomNameManager(cNonVolatileStorageManager &storage);
};
