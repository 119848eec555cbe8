// The media control stack's poll loop: how long a datagram from a loopback
// peer takes to reach the receiver's read event and be read through the
// endpoint, with the interface manager's 50 ms tick interval (the loop
// must wake at once on readiness, not at the next time-out), and what a
// list change costs its caller.
#include "Sennheiser/MediaControlProtocol/ExternalProtocolPolledConnectionHandlerPosix.h"
#include "Sennheiser/MediaControlProtocol/ExternalProtocolTick.h"
#include "Sennheiser/MediaControlProtocol/ExternalProtocolUDPSocketPosixServer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MediaControlPollBenchDetail
{
constexpr int TICK_INTERVAL_MS = 50;

// Stands on the tick thread as the receiver of the handler's events: it drains the endpoint,
// counts what it read, and wakes the benchmark thread through the mutex and condition variable.
class cReadingTick : public cExternalProtocolTick
{
public:
    explicit cReadingTick(cExternalProtocolUDPSocketPosixServer &endpoint) : mEndpoint(endpoint) {}
    void TickEvent() override {}
    void TimerEvent() override {}
    void SendBufferReadyEvent(int) override {}
    void TickPollErrorEvent(int, int, std::string) override {}
    void ReadBufferMessageReceivedEvent(int, long long) override
    {
        unsigned char buffer[1500];
        sockaddr_storage sender;
        unsigned length = sizeof(sender);
        // Reads until the endpoint returns a negative value, so datagrams queued behind one event
        // are all counted, an empty one (0) included.
        while (mEndpoint.GetMessageWithSenderInfo(buffer, sizeof(buffer), reinterpret_cast<sockaddr *>(&sender),
                                                  &length) >= 0)
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mReceived;
            // The call takes the address length in and out, so the full size is restored before
            // the next read.
            length = sizeof(sender);
        }
        mArrived.notify_all();
    }
    // The count is a running total since construction, not a number of new arrivals. Because the
    // predicate is checked under the mutex, a datagram that arrived before this call returns at
    // once.
    void WaitFor(long count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mArrived.wait(lock, [&] { return mReceived >= count; });
    }

private:
    cExternalProtocolUDPSocketPosixServer &mEndpoint;
    std::mutex mMutex;
    std::condition_variable mArrived;
    long mReceived = 0;
};

void DatagramToReadEvent(benchmark::State &state)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"0"});
    endpoint.SetLoopbackOnly(true);
    if (endpoint.OpenInterface(true) < 0)
    {
        state.SkipWithError("no endpoint");
        return;
    }
    sockaddr_in address;
    socklen_t addressLength = sizeof(address);
    // Asks the kernel which address the endpoint was bound to; the peer sends there.
    getsockname(endpoint.GetNetworkInterfaceHandle(), reinterpret_cast<sockaddr *>(&address), &addressLength);
    const int peer = socket(AF_INET, SOCK_DGRAM, 0);
    // Declared after the endpoint and before the handler, so destruction runs handler, receiver,
    // endpoint, and neither the pointer nor the reference dangles.
    cReadingTick receiver(endpoint);
    cExternalProtocolPolledConnectionHandlerPosix handler(&receiver, TICK_INTERVAL_MS);
    handler.AddResourceHandleToReadReadyMonitorList(endpoint.GetNetworkInterfaceHandle());
    handler.RunTickThread();
    const char datagram[] = "{\"rx1\":{\"rf_quality\":null}}";
    long sent = 0;
    for (auto _ : state)
    {
        sendto(peer, datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr *>(&address), addressLength);
        // One datagram is in flight at a time, so an iteration is one full latency: send, wake of
        // the poll loop, read, and wake of this thread.
        receiver.WaitFor(++sent);
    }
    handler.StopTickThread();
    close(peer);
    state.SetItemsProcessed(state.iterations());
}
// This thread sleeps while the tick thread works, so CPU time would leave out the latency; wall
// time holds it.
BENCHMARK(DatagramToReadEvent)->UseRealTime();

class cIdleTick : public cExternalProtocolTick
{
public:
    void TickEvent() override {}
    void TimerEvent() override {}
    void SendBufferReadyEvent(int) override {}
    void ReadBufferMessageReceivedEvent(int, long long) override {}
    void TickPollErrorEvent(int, int, std::string) override {}
};

void QueueListChange(benchmark::State &state)
{
    cIdleTick receiver;
    cExternalProtocolPolledConnectionHandlerPosix handler(&receiver, TICK_INTERVAL_MS);
    handler.RunTickThread();
    const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    for (auto _ : state)
    {
        handler.AddResourceHandleToSendReadyMonitorList(descriptor);
        handler.RemoveResourceHandleFromSendReadyMonitorList(descriptor);
    }
    handler.StopTickThread();
    close(descriptor);
    // Each iteration makes two list changes, one add and one remove.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(QueueListChange);
} // namespace MediaControlPollBenchDetail

BENCHMARK_MAIN();
