// Who hears of a remote I/O box's status changes at one location: before a
// change that matters for audio routing takes effect and after it has. The
// rack's and the surface's status managers report to it; the application
// implements it and passes the news to the objects that route audio.
//
// Dispatch thread; neither call may block.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cStrondStatusManagerParent
{
public:
    virtual ~cStrondStatusManagerParent() = default;

    // `location`: 0 the rack's own links, 1 to 3 the rack's option-card
    // slots, 4 the surface's own link, 5 and 6 the surface's I/O ports.
    virtual void StrondDeviceStatusChanging(int location) = 0;
    virtual void StrondDeviceStatusChanged(int location) = 0;
};
