#include "JTNet/Core/NetworkSeam.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace NetworkSeamDetail
{
std::atomic<cNetworkConnectionTable *> gNetworkConnectionTable{nullptr};
// Sends hold this shared while they are inside the table; withdrawing the
// table takes it alone, so a table being deleted never has a send still in
// it from another thread.
std::shared_mutex gTableInUse;
} // namespace NetworkSeamDetail

void SetNetworkConnectionTable(cNetworkConnectionTable *table)
{
    std::unique_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    NetworkSeamDetail::gNetworkConnectionTable.store(table, std::memory_order_release);
}

cNetworkConnectionTable *GetNetworkConnectionTable()
{
    return NetworkSeamDetail::gNetworkConnectionTable.load(std::memory_order_acquire);
}

void SendThroughNetworkTable(const cJTNetMessage &message)
{
    std::shared_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    if (cNetworkConnectionTable *table = GetNetworkConnectionTable())
        table->SendTcpMessage(message);
}

void SendDatagramThroughNetworkTable(const cJTNetMessage &message)
{
    std::shared_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    if (cNetworkConnectionTable *table = GetNetworkConnectionTable())
        table->SendDatagramMessage(message);
}

UWORD NetworkFindConnection(const char *hostName)
{
    // Finds run on the dispatch thread while the table may be withdrawn
    // and deleted on the main thread: they hold it as sends do.
    std::shared_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->FindConnection(hostName) : INVALID_CONNECTION_ID;
}

UWORD NetworkRequestConnection(const char *hostName, bool &pending)
{
    pending = false;
    std::shared_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->RequestConnection(hostName, pending) : INVALID_CONNECTION_ID;
}

std::string NetworkGetHostNameFromConnId(UWORD connectionId)
{
    std::shared_lock<std::shared_mutex> lock(NetworkSeamDetail::gTableInUse);
    cNetworkConnectionTable *table = GetNetworkConnectionTable();
    return table ? table->HostNameFromConnectionId(connectionId) : std::string();
}
