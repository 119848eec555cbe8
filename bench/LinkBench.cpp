// A parameter message over a real loopback link (two ends of one connection
// table: the link this unit opened and the one it accepted), beside a bare
// loopback TCP socket pair carrying the same frames as the baseline.
#include "JTNet/Core/ConnectionBase.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/QT/ConnectionThreadController.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int BATCH = 1000;
constexpr UWORD PAYLOAD = 4; // a parameter value

std::atomic<long> gReceived{0};
std::atomic<bool> gEchoed{false};
double gLinkRate = 0, gRawRate = 0, gLinkRtt = 0, gRawRtt = 0;

// Counts what arrives; answers requests for an echo on the link they came by.
class cEndPoint : public cNetObject
{
public:
    explicit cEndPoint(const char *name) : cNetObject(name, 4) {}
    ~cEndPoint() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == PARAMETER_BASE)
            gReceived.fetch_add(1, std::memory_order_release);
        else if (message.mMethod == PARAMETER_BASE + 1)
        {
            mMessage = message;
            mMessage.mDestination = message.mSource;
            mMessage.mSource = GetHandle();
            mMessage.mMethod = PARAMETER_BASE + 2;
            SyscallSendMessage(mMessage);
        }
        else if (message.mMethod == PARAMETER_BASE + 2)
            gEchoed.store(true, std::memory_order_release);
    }
};

struct sLink
{
    std::unique_ptr<cJTNetTCPServer> mServer;
    std::unique_ptr<cSyscallThread> mDispatch;
    cEndPoint *mFar = nullptr;
    cEndPoint *mNear = nullptr;
    cNetworkConnection *mTable = nullptr;
} gLink;

cJTNetMessage ParameterMessage(UWORD connectionId, UWORD destination, UWORD source, UWORD method)
{
    cJTNetMessage message(PAYLOAD);
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    message.SetDataBufferULONG(0x00C0FFEE, 0);
    return message;
}

bool SetUpLink()
{
    gRegistryRouter = new cRegistryRouter;
    gLink.mTable = cNetworkConnection::Instance();
    gLink.mServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
    cNetworkConnection::SetRemoteTcpPort(gLink.mServer->serverPort());
    {
        cSyscallPollLocker lock;
        gLink.mFar = new cEndPoint("Far End");
        gLink.mNear = new cEndPoint("Near End");
    }
    gLink.mDispatch = std::make_unique<cSyscallThread>();
    gLink.mDispatch->StartSyscall();
    if (gLink.mTable->OutgoingRemoteConnection("127.0.0.1") != 1)
        return false;
    for (int i = 0; i < 2000 && gLink.mTable->GetNumberOfConnections() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return gLink.mTable->GetNumberOfConnections() == 2;
}

void TearDownLink()
{
    gLink.mDispatch.reset();
    cNetworkConnection::DeleteInstance();
    gLink.mServer.reset();
    delete gLink.mFar;
    delete gLink.mNear;
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void BM_LinkOneWay(benchmark::State &state)
{
    const cJTNetMessage message = ParameterMessage(1, gLink.mFar->GetHandle(), 0, PARAMETER_BASE);
    long sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
            gLink.mTable->SendOnLink(message);
        sent += BATCH;
        while (gReceived.load(std::memory_order_acquire) < sent)
            std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gLinkRate = double(sent) / seconds;
    gReceived = 0;
    state.SetItemsProcessed(sent);
}

void BM_LinkRoundTrip(benchmark::State &state)
{
    const cJTNetMessage message =
        ParameterMessage(1, gLink.mFar->GetHandle(), gLink.mNear->GetHandle(), PARAMETER_BASE + 1);
    std::vector<double> times;
    for (auto _ : state)
    {
        gEchoed = false;
        const auto start = std::chrono::steady_clock::now();
        gLink.mTable->SendOnLink(message);
        while (!gEchoed.load(std::memory_order_acquire))
            std::this_thread::yield();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    gLinkRtt = times.empty() ? 0 : times[times.size() / 2];
    state.counters["median_us"] = gLinkRtt;
}

// The baseline: a bare loopback TCP pair, the far side reading whole frames
// (and echoing them when asked).
struct sRawPair
{
    int mNear = -1;
    int mFar = -1;
};

sRawPair MakeRawPair()
{
    sRawPair pair;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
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
    close(listener);
    const int one = 1;
    setsockopt(pair.mNear, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(pair.mFar, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return pair;
}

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
        const auto start = std::chrono::steady_clock::now();
        (void)!write(pair.mNear, frame.data(), frame.size());
        ReadAll(pair.mNear, answer.data(), answer.size());
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    gRawRtt = times.empty() ? 0 : times[times.size() / 2];
    state.counters["median_us"] = gRawRtt;
    shutdown(pair.mNear, SHUT_RDWR);
    close(pair.mNear);
    echo.join();
    close(pair.mFar);
}
} // namespace

BENCHMARK(BM_LinkOneWay)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_RawOneWay)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_LinkRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_RawRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!SetUpLink())
    {
        fprintf(stderr, "loopback link could not be made\n");
        TearDownLink();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    TearDownLink();
    if (gRawRate > 0 && gLinkRate > 0)
        printf("one-way: link %.0f msg/s, raw TCP %.0f msg/s, link/raw %.2f\n", gLinkRate, gRawRate,
               gLinkRate / gRawRate);
    if (gRawRtt > 0 && gLinkRtt > 0)
        printf("round trip (median): link %.1f us, raw TCP %.1f us, link/raw %.2f\n", gLinkRtt, gRawRtt,
               gLinkRtt / gRawRtt);
    return 0;
}
