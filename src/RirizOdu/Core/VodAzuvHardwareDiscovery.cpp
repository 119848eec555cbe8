#include "RirizOdu/Core/VodAzuvHardwareDiscovery.h"

cVodAzuvHardwareDiscovery::cVodAzuvHardwareDiscovery(cUSBManager *link) : cUSBDriverBase(link)
{
    // One pass over the link reads the id.
    AddDriver(32, 0);
    USBStart();
    RemoveDriver();
}
