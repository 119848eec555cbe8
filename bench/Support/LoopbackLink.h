// A real link of this process to itself over loopback: one connection
// table, the link it opened to its own server and the one that server
// accepted, a registry router and dispatch thread of its own, and an end
// point at each side. What one benchmark program makes of it, another
// compares against. Made on the main thread of a process whose net-object
// core runs nothing else meanwhile; header-only.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

class cLoopbackLink
{
public:
    static constexpr UWORD PAYLOAD = 4; // a parameter value

    // Counts what arrives; answers requests for an echo on the link they
    // came by.
    class cEndPoint : public cNetObject
    {
    public:
        cEndPoint(const char *name, cLoopbackLink &link) : cNetObject(name, 4), mLink(link) {}
        ~cEndPoint() override
        {
            cSyscallPollLocker lock;
            Unregister();
        }
        void EntrypointMessage(cJTNetMessage &message) override
        {
            if (message.mMethod == PARAMETER_BASE)
                mLink.mReceived.fetch_add(1, std::memory_order_release);
            else if (message.mMethod == PARAMETER_BASE + 1)
            {
                mMessage = message;
                mMessage.mDestination = message.mSource;
                mMessage.mSource = GetHandle();
                mMessage.mMethod = PARAMETER_BASE + 2;
                SyscallSendMessage(mMessage);
            }
            else if (message.mMethod == PARAMETER_BASE + 2)
                mLink.mEchoed.store(true, std::memory_order_release);
        }

    private:
        cLoopbackLink &mLink;
    };

    cLoopbackLink()
    {
        gRegistryRouter = new cRegistryRouter;
        mTable = cNetworkConnection::Instance();
        mServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
        cNetworkConnection::SetRemoteTcpPort(mServer->serverPort());
        {
            cSyscallPollLocker lock;
            mFar = std::make_unique<cEndPoint>("Far End", *this);
            mNear = std::make_unique<cEndPoint>("Near End", *this);
        }
        mDispatch = std::make_unique<cSyscallThread>();
        mDispatch->StartSyscall();
        if (mTable->OutgoingRemoteConnection("127.0.0.1") != 1)
            return;
        for (int i = 0; i < 2000 && mTable->GetNumberOfConnections() < 2; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        mMade = mTable->GetNumberOfConnections() == 2;
    }
    ~cLoopbackLink()
    {
        mDispatch.reset();
        cNetworkConnection::DeleteInstance();
        mServer.reset();
        mFar.reset();
        mNear.reset();
        delete gRegistryRouter;
        gRegistryRouter = nullptr;
        cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
    }
    cLoopbackLink(const cLoopbackLink &) = delete;
    cLoopbackLink &operator=(const cLoopbackLink &) = delete;

    // Both ends of the link are up.
    bool Made() const { return mMade; }

    // A parameter value from `source` to `destination`, as `method`.
    static cJTNetMessage ParameterMessage(UWORD connectionId, UWORD destination, UWORD source, UWORD method)
    {
        cJTNetMessage message(PAYLOAD);
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        message.SetDataBufferULONG(0x00C0FFEE, 0);
        return message;
    }

    // Sends a parameter value to the far end, on the link this table opened.
    void SendToFarEnd(const cJTNetMessage &message) { mTable->SendOnLink(message); }
    UWORD FarHandle() const { return mFar->GetHandle(); }
    // How many parameter values have reached either end.
    long Received() const { return mReceived.load(std::memory_order_acquire); }
    void ResetReceived() { mReceived = 0; }

    // One iteration of `state` a round trip: a value to the far end, its
    // echo back to the near one. The median in microseconds, also as the
    // state's median_us counter.
    double TimeRoundTrips(benchmark::State &state)
    {
        const cJTNetMessage message = ParameterMessage(1, mFar->GetHandle(), mNear->GetHandle(), PARAMETER_BASE + 1);
        std::vector<double> times;
        for (auto _ : state)
        {
            mEchoed = false;
            const auto start = std::chrono::steady_clock::now();
            mTable->SendOnLink(message);
            while (!mEchoed.load(std::memory_order_acquire))
                std::this_thread::yield();
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        const double median = times.empty() ? 0 : times[times.size() / 2];
        state.counters["median_us"] = median;
        return median;
    }

private:
    std::atomic<long> mReceived{0};
    std::atomic<bool> mEchoed{false};
    std::unique_ptr<cJTNetTCPServer> mServer;
    std::unique_ptr<cSyscallThread> mDispatch;
    std::unique_ptr<cEndPoint> mFar;
    std::unique_ptr<cEndPoint> mNear;
    cNetworkConnection *mTable = nullptr;
    bool mMade = false;
};
