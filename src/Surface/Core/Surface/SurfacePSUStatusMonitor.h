// The surface's power supply monitor: a board-link driver holding the
// supplies' status byte (bit 1 PSU 1 good, bit 2 PSU 2 good), and its net
// object "Surface PSU Status", which starts from that byte.
#pragma once

#include "QVTCommon/PSUStatusNetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/USBManager.h"

class cSurfacePSUStatusMonitor : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 16;
    static constexpr UBYTE KICK_PERIOD = 100;

    explicit cSurfacePSUStatusMonitor(cUSBManager *link);
    ~cSurfacePSUStatusMonitor() override;

    // Consumes the kick; never a transfer.
    bool USBSetup() override;

    bool GetPSU1PowerGood() const { return (mStatus & 0x02) != 0; }
    bool GetPSU2PowerGood() const { return (mStatus & 0x04) != 0; }

private:
    UBYTE mStatus = 0;
};

class cSurfacePSUStatusMonitorNetObject : public cPSUStatusNetObject
{
public:
    static constexpr const char *NAME = SurfaceObjectNames::PSU_STATUS;
    explicit cSurfacePSUStatusMonitorNetObject(const cSurfacePSUStatusMonitor &monitor)
        : cPSUStatusNetObject(NAME, monitor.GetPSU1PowerGood(), monitor.GetPSU2PowerGood())
    {
    }
};
