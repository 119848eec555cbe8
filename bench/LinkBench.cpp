// A parameter message over a real loopback link (two ends of one connection
// table: the link this unit opened and the one it accepted), beside a bare
// loopback TCP socket pair carrying the same frames as the baseline.
#include "Support/LoopbackLink.h"

#include "JTNet/Core/ConnectionBase.h"
#include "JTNet/Core/JTNetMessage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int BATCH = 1000;
constexpr UWORD PAYLOAD = cLoopbackLink::PAYLOAD;

// Results handed from the benchmarks to main. The library may call a benchmark several times with
// growing iteration counts, and the last call's value stands. Zero means there is no result.
double gLinkRate = 0, gRawRate = 0, gLinkRtt = 0, gRawRtt = 0;
// Shared by both link benchmarks. It is made and released in main, within the lifetime of the Qt
// application object.
std::unique_ptr<cLoopbackLink> gLink;

cJTNetMessage ParameterMessage(UWORD connectionId, UWORD destination, UWORD source, UWORD method)
{
    return cLoopbackLink::ParameterMessage(connectionId, destination, source, method);
}

void BM_LinkOneWay(benchmark::State &state)
{
    const cJTNetMessage message = ParameterMessage(1, gLink->FarHandle(), 0, PARAMETER_BASE);
    // Counts over all iterations of this call, because Received() is also a running total.
    long sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
            gLink->SendToFarEnd(message);
        sent += BATCH;
        // A batch ends when its last message has arrived, so the rate covers delivery and not just
        // the sending. The third batch waits for a total of 3000.
        while (gLink->Received() < sent)
            std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gLinkRate = double(sent) / seconds;
    // The next call starts again with sent at 0. With an old total left in place its waits would
    // pass at once.
    gLink->ResetReceived();
    state.SetItemsProcessed(sent);
}

void BM_LinkRoundTrip(benchmark::State &state)
{
    gLinkRtt = gLink->TimeRoundTrips(state);
}

// The baseline: a bare loopback TCP pair, the far side reading whole frames
// (and echoing them when asked).
struct sRawPair
{
    int mNear = -1;
    int mFar = -1;
};

// Builds both ends on one thread. This works because the kernel completes the connection against
// the listen backlog, so connect returns before accept is called.
sRawPair MakeRawPair()
{
    sRawPair pair;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system choose a free one; getsockname reads it back for connect.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    listen(listener, 1);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    pair.mNear = socket(AF_INET, SOCK_STREAM, 0);
    connect(pair.mNear, reinterpret_cast<sockaddr *>(&address), sizeof address);
    pair.mFar = accept(listener, nullptr, nullptr);
    // The accepted connection does not depend on the listening socket.
    close(listener);
    // Turns off Nagle's algorithm at both ends, so a small frame leaves at once instead of waiting
    // for an acknowledgement of earlier data.
    const int one = 1;
    setsockopt(pair.mNear, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(pair.mFar, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return pair;
}

// TCP carries bytes, not frames, so one read may return part of a frame: for 20 bytes it may give
// 8 and then 12. Returns false when the peer has closed or a read fails, and a partly read frame
// is then dropped.
bool ReadAll(int socket, unsigned char *buffer, size_t length)
{
    size_t got = 0;
    while (got < length)
    {
        const ssize_t result = read(socket, buffer + got, length - got);
        if (result <= 0)
            return false;
        got += size_t(result);
    }
    return true;
}

void BM_RawOneWay(benchmark::State &state)
{
    sRawPair pair = MakeRawPair();
    const cJTNetMessage message = ParameterMessage(1, 2, 0, PARAMETER_BASE);
    std::vector<unsigned char> frame(PAYLOAD + 12);
    cConnectionBase::WriteMessageFrame(message, frame.data());
    std::atomic<long> received{0};
    std::thread reader([&] {
        // The reader finds frames by length alone, so its buffer must have exactly the size of the
        // frames written.
        std::vector<unsigned char> buffer(frame.size());
        while (ReadAll(pair.mFar, buffer.data(), buffer.size()))
            received.fetch_add(1, std::memory_order_release);
    });
    long sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        // One write per frame, as the link's transmit slot does.
        for (int i = 0; i < BATCH; ++i)
            (void)!write(pair.mNear, frame.data(), frame.size());
        sent += BATCH;
        while (received.load(std::memory_order_acquire) < sent)
            std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gRawRate = double(sent) / seconds;
    // Shutting down makes the reader's blocked read return 0, which ends its loop. The far
    // descriptor is closed after the join, so it is not closed under a running read.
    shutdown(pair.mNear, SHUT_RDWR);
    close(pair.mNear);
    reader.join();
    close(pair.mFar);
    state.SetItemsProcessed(sent);
}

void BM_RawRoundTrip(benchmark::State &state)
{
    sRawPair pair = MakeRawPair();
    const cJTNetMessage message = ParameterMessage(1, 2, 3, PARAMETER_BASE + 1);
    std::vector<unsigned char> frame(PAYLOAD + 12), answer(PAYLOAD + 12);
    cConnectionBase::WriteMessageFrame(message, frame.data());
    std::thread echo([&] {
        std::vector<unsigned char> buffer(frame.size());
        while (ReadAll(pair.mFar, buffer.data(), buffer.size()))
            (void)!write(pair.mFar, buffer.data(), buffer.size());
    });
    std::vector<double> times;
    for (auto _ : state)
    {
        // One frame is under way at a time: the next write waits until the whole answer is back.
        const auto start = std::chrono::steady_clock::now();
        (void)!write(pair.mNear, frame.data(), frame.size());
        ReadAll(pair.mNear, answer.data(), answer.size());
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // The middle of the sorted times, which a few slow trips hardly move. With an even number it
    // is the upper of the two middle values: index 2 of 4. No samples give 0, and main then prints
    // no comparison.
    gRawRtt = times.empty() ? 0 : times[times.size() / 2];
    state.counters["median_us"] = gRawRtt;
    shutdown(pair.mNear, SHUT_RDWR);
    close(pair.mNear);
    echo.join();
    close(pair.mFar);
}
} // namespace

// Much of the work runs on other threads, whose CPU time is not the benchmark thread's, so
// wall-clock time is used for the measurements.
BENCHMARK(BM_LinkOneWay)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_RawOneWay)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_LinkRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_RawRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gLink = std::make_unique<cLoopbackLink>();
    if (!gLink->Made())
    {
        fprintf(stderr, "loopback link could not be made\n");
        gLink.reset();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // Released here because a global would otherwise be destroyed after main has returned, when
    // the application object is gone.
    gLink.reset();
    // For the rates, link/raw below 1 means the link is slower: 200,000 against 400,000 msg/s
    // prints 0.50. For the round trips below it is the other way round.
    if (gRawRate > 0 && gLinkRate > 0)
        printf("one-way: link %.0f msg/s, raw TCP %.0f msg/s, link/raw %.2f\n", gLinkRate, gRawRate,
               gLinkRate / gRawRate);
    if (gRawRtt > 0 && gLinkRtt > 0)
        printf("round trip (median): link %.1f us, raw TCP %.1f us, link/raw %.2f\n", gLinkRtt, gRawRtt,
               gLinkRtt / gRawRtt);
    return 0;
}
