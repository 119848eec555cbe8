/*
 * Registers with the board link on construction and leaves it on destruction; its setup call
 * starts no transfer.
 */
#include "Surface/Core/Surface/SurfacePSUStatusMonitor.h"

cSurfacePSUStatusMonitor::cSurfacePSUStatusMonitor(cUSBManager *link) : cUSBDriverBase(link)
{
    AddDriver(LINK_ORDER, KICK_PERIOD);
}

cSurfacePSUStatusMonitor::~cSurfacePSUStatusMonitor() { RemoveDriver(); }

bool cSurfacePSUStatusMonitor::USBSetup()
{
    TakeKick();
    return false;
}
