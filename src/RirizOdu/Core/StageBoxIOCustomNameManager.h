// The rack's custom I/O names, "RirizOdu IO Custom Name Manager": I/O ports
// 1 to 3 (0x1000 to 0x1002) and the remote I/O box links PX 1/2 and PX 3/4
// (0x1003, 0x1004). The audio core creates it with the rack's objects.
#pragma once

#include "QVTCommon/IOCustomNameManager.h"

class cStageBoxIOCustomNameManager : public cIOCustomNameManager
{
public:
    explicit cStageBoxIOCustomNameManager(cNonVolatileStorageManager &storage);
};
