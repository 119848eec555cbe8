// An event-log echo: stands in for a touch screen's event-log server on a
// connected surface unit. The editor's event-log clients link to it with
// the parameters of an event-log server; parameters 0x1000 to 0x1007 are
// relayed to their other listeners. A new listener of 0x1001 or 0x1002
// makes it ask the event-log source, through an empty 0x1004, to sync.
// No state. Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cEventLogEcho : public cNetObject
{
public:
    explicit cEventLogEcho(const char *name);
    ~cEventLogEcho() override;

    // Sends an empty parameter 0x1004 to its listeners.
    void RequestSync();

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
};
