// Who hears of a remote I/O box's status changes at one location: before a
// change that matters for audio routing takes effect (the record still
// holding the old values) and after it has (the new ones). The rack's and
// the surface's status managers report to it; the application implements it
// and passes the news to the objects that route audio.
//
// Dispatch thread; neither call may block.
#pragma once

#include "QVTCommon/StrondStatusManager.h"

class cStrondStatusManagerParent
{
public:
    virtual ~cStrondStatusManagerParent() = default;

    // `location`: 0 the rack's own links, 1 to 3 the rack's option-card
    // slots, 4 the surface's own link, 5 and 6 the surface's I/O ports.
    virtual void StrondDeviceStatusChanging(int location, const cStrondStatusManager::sStrondDeviceStatus &status) = 0;
    virtual void StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status) = 0;
};
