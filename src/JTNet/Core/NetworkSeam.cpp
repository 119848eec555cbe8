#include "JTNet/Core/NetworkSeam.h"

#include <atomic>

namespace
{
std::atomic<cNetworkConnectionTable *> gNetworkConnectionTable{nullptr};
}

void SetNetworkConnectionTable(cNetworkConnectionTable *table)
{
    gNetworkConnectionTable.store(table, std::memory_order_release);
}

cNetworkConnectionTable *GetNetworkConnectionTable()
{
    return gNetworkConnectionTable.load(std::memory_order_acquire);
}

void SendThroughNetworkTable(const cJTNetMessage &message)
{
    if (cNetworkConnectionTable *table = GetNetworkConnectionTable())
        table->SendTcpMessage(message);
}

void SendDatagramThroughNetworkTable(const cJTNetMessage &message)
{
    if (cNetworkConnectionTable *table = GetNetworkConnectionTable())
        table->SendDatagramMessage(message);
}

UWORD NetworkFindConnection(const char *hostName)
{
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->FindConnection(hostName) : INVALID_CONNECTION_ID;
}

UWORD NetworkRequestConnection(const char *hostName, bool &pending)
{
    pending = false;
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->RequestConnection(hostName, pending) : INVALID_CONNECTION_ID;
}

std::string NetworkGetHostNameFromConnId(UWORD connectionId)
{
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->HostNameFromConnectionId(connectionId) : std::string();
}
