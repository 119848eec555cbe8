#include "RirizOdu/Core/RackPlaceholders.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

// ------------------------------------------------------------ hardware

cVodAzuvHardwareDiscovery::cVodAzuvHardwareDiscovery(cUSBManager *link) : cUSBDriverBase(link)
{
    // One pass over the link reads the id; without a board nothing answers
    // and the id stays 0.
    AddDriver(32, 0);
    USBStart();
    RemoveDriver();
}

// ------------------------------------------------------------ remote I/O
