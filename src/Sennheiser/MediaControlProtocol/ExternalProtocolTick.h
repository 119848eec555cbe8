// The receiver of a tick manager's events. Every event but TimerEvent comes
// on the tick thread, TimerEvent on the timer thread; the tick manager holds
// no lock of its own while it calls them.
#pragma once

#include <string>

class cExternalProtocolTick
{
public:
    virtual ~cExternalProtocolTick() = default;

    // Once per poll pass: at least every tick interval, at once after readiness.
    virtual void TickEvent() = 0;
    virtual void TimerEvent() = 0;
    // `descriptor` can take a send; reported once per send request.
    virtual void SendBufferReadyEvent(int descriptor) = 0;
    // `receiveTime`: microseconds since the Unix epoch when the poll saw it readable.
    virtual void ReadBufferMessageReceivedEvent(int descriptor, long long receiveTime) = 0;
    virtual void TickPollErrorEvent(int descriptor, int returnedEvents, std::string description) = 0;
};
