// How the core reaches the network connection table. The table registers
// itself here when it exists; without one, remote sends are dropped, a host
// cannot be found and host names are empty.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cJTNetMessage;

class cNetworkConnectionTable
{
public:
    virtual ~cNetworkConnectionTable() = default;

    // Any thread. Queue the message on the link named by its connection id.
    virtual void SendTcpMessage(const cJTNetMessage &message) = 0;
    virtual void SendDatagramMessage(const cJTNetMessage &message) = 0;
    // The id of an open link to the host, opening one if needed (blocks the
    // caller until connected or failed); INVALID_CONNECTION_ID on failure.
    virtual UWORD FindConnection(const char *hostName) = 0;
    // Any thread, never blocks: the id of an open link to the host, or
    // INVALID_CONNECTION_ID with `pending` set when a link is being opened;
    // its outcome then reaches the router's ConnectionAttemptEnded. A table
    // that cannot open links in the background answers at once.
    virtual UWORD RequestConnection(const char *hostName, bool &pending)
    {
        pending = false;
        return FindConnection(hostName);
    }
    virtual std::string HostNameFromConnectionId(UWORD connectionId) = 0;
};

// Installs (or, with null, withdraws) the table the core sends through.
void SetNetworkConnectionTable(cNetworkConnectionTable *table);
cNetworkConnectionTable *GetNetworkConnectionTable();

void SendThroughNetworkTable(const cJTNetMessage &message);
void SendDatagramThroughNetworkTable(const cJTNetMessage &message);
UWORD NetworkFindConnection(const char *hostName);
UWORD NetworkRequestConnection(const char *hostName, bool &pending);
std::string NetworkGetHostNameFromConnId(UWORD connectionId);
