/*
 * Joins the board link as a driver and, on each kick it takes, stores both supply pins as 0 or 1.
 */
#include "RirizOdu/Core/PSUStatusMonitorDriver.h"


cPSUStatusMonitorDriver::cPSUStatusMonitorDriver(cUSBManager *link)
    : cUSBDriverBase(link)
    , mNetObject(MakeNetObject<cPSUStatusMonitor>())
{
    AddDriver(LINK_ORDER, KICK_PERIOD);
}

cPSUStatusMonitorDriver::~cPSUStatusMonitorDriver()
{
    // Leaves the link before the net object goes.
    RemoveDriver();
    mNetObject.reset();
}

bool cPSUStatusMonitorDriver::USBSetup()
{
    if (!TakeKick())
        return false;
    mPSUState[0] = UBYTE(GetUSBManager()->USBGetPortPin(PSU1_PIN) ? 1 : 0);
    mPSUState[1] = UBYTE(GetUSBManager()->USBGetPortPin(PSU2_PIN) ? 1 : 0);
    return false;
}
