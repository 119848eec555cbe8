// The rack's power supply monitor: a board-link driver that reads the pins
// of the two supplies when kicked, and its net object "VodAzuv PSU Status",
// which starts with both supplies not good and changes only by message.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PSUStatusNetObject.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cPSUStatusMonitor : public cPSUStatusNetObject
{
public:
    static constexpr const char *NAME = RackObjectNames::PSU_STATUS;
    cPSUStatusMonitor() : cPSUStatusNetObject(NAME, false, false) {}
};

class cPSUStatusMonitorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 21;
    static constexpr UBYTE KICK_PERIOD = 25;
    static constexpr UBYTE PSU1_PIN = 72;
    static constexpr UBYTE PSU2_PIN = 76;

    explicit cPSUStatusMonitorDriver(cUSBManager *link);
    ~cPSUStatusMonitorDriver() override;

    // When kicked, reads the two supplies' pins; never a transfer.
    bool USBSetup() override;

    cPSUStatusMonitor *GetNetObject() const { return mNetObject.get(); }
    UBYTE GetPSU1State() const { return mPSUState[0]; }
    UBYTE GetPSU2State() const { return mPSUState[1]; }

private:
    tNetObjectPtr<cPSUStatusMonitor> mNetObject;
    UBYTE mPSUState[2] = {};
};
