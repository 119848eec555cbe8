// A source of the unit's date and time (the NTP client is one). The event
// logger stamps its entries with it while one is set.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class QDateTime;

class cDateTimeInterface
{
public:
    virtual ~cDateTimeInterface() = default;
    // The value's meaning is the implementing class's.
    virtual void SetDateTime(ULONG dateTime) = 0;
    // Called on the reporting thread: must be safe on any thread.
    virtual QDateTime GetDateTime() = 0;
};
