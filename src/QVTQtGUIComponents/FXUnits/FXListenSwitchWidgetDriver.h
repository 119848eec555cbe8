// The net object behind an FX listen switch: the switch is lit while the
// surface's current PAFL bus listens to exactly this point of exactly this
// FX unit, and a press asks the rack's monitor manager to listen there (or
// to stop). The reports come from peers: short ones are traced and dropped.
//
// Threads: messages and ticks on the message-dispatch thread; the switch
// widget writes the control's state byte on the GUI thread and the next
// tick reads it. Made and deleted under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"

#include <array>

class cSwitchControl;

class cFXListenSwitchWidgetDriver : public cNetObject
{
public:
    cFXListenSwitchWidgetDriver(const char *name, cSwitchControl *control, eMonitorSourcePoint point, UBYTE number);

    void CreateAssignments();
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Dispatch thread or under the dispatch lock.
    bool IsShownOn() const { return mShownOn; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    void SetSwitchState();
    void StorePAFLNumber(cJTNetMessage &message);
    void ExtractMonitorSourceInfoFromMessage(cJTNetMessage &message, UBYTE bus);

    struct sBusSource
    {
        UBYTE mPoint = 0;
        UBYTE mNumber = 0;
    };

    cSwitchControl *mControl;
    eMonitorSourcePoint mPoint;
    UBYTE mNumber;
    UBYTE mPAFLNumber = 0;
    bool mShownOn = false;
    std::array<sBusSource, MonitorManagerProtocol::NUMBER_OF_LISTEN_BUSES> mBuses{};
};
