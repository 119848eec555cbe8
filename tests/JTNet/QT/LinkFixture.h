// A real connection table with its TCP server on a free loopback port, a
// registry router drained on the test thread, and probes that record what
// reaches them.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadController.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "Support/WaitLimits.h"
#include "TraceRecorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Copied out of the message, so that a test can compare it after the dispatch has returned.
struct sLinkReceived
{
    UWORD mConnectionId;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

// Records under a mutex, so that messages and terminations may come from another thread than the
// test's. Received() and Terminated() hand out copies, which a test can walk while more arrive.
class cLinkProbe : public cNetObject
{
public:
    explicit cLinkProbe(const char *name) : cNetObject(name, 4) {}
    ~cLinkProbe() override
    {
        // Unregistered here, under the poll lock, while the mutex and the lists still exist:
        // members are destroyed only after this body ends.
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        QMutexLocker lock(&mMutex);
        mReceived.push_back({message.mConnectionId, message.mMethod,
                             std::vector<UBYTE>(message.GetDataBuffer(),
                                                message.GetDataBuffer() + message.GetLength())});
    }
    void ConnectionTerminated(UWORD connectionId, bool lost) override
    {
        // Called before the mutex is taken, so that the callback may itself use Received() or
        // Terminated(); a QMutex is not recursive by default and would deadlock.
        if (mOnTerminated)
            mOnTerminated(connectionId, lost);
        QMutexLocker lock(&mMutex);
        mTerminated.push_back({connectionId, lost});
    }
    std::vector<sLinkReceived> Received()
    {
        QMutexLocker lock(&mMutex);
        return mReceived;
    }
    std::vector<std::pair<UWORD, bool>> Terminated()
    {
        QMutexLocker lock(&mMutex);
        return mTerminated;
    }
    std::function<void(UWORD, bool)> mOnTerminated;

private:
    QMutex mMutex;
    std::vector<sLinkReceived> mReceived;
    std::vector<std::pair<UWORD, bool>> mTerminated;
};

class cLinkTest : public testing::Test
{
protected:
    // Order matters: Instance() is refused unless AllowInstanceOf(true) came first, and the server
    // must listen before its port can be given to outgoing links. Port 0 lets the system choose a
    // free one. If an assertion fails here, the test body is skipped but TearDown() still runs.
    void SetUp() override
    {
        cNetworkConnection::AllowInstanceOf(true);
        gRegistryRouter = new cRegistryRouter;
        gRegistryRouter->SetSyscallPollCanRun(true);
        mTable = cNetworkConnection::Instance();
        ASSERT_NE(mTable, nullptr);
        mServer = std::make_unique<cJTNetTCPServer>(nullptr, 0, QHostAddress(QHostAddress::LocalHost));
        ASSERT_TRUE(mServer->isListening());
        cNetworkConnection::SetRemoteTcpPort(mServer->serverPort());
        cSyscallPollLocker lock;
        mProbe = std::make_unique<cLinkProbe>("Link Probe");
    }
    // The probe goes first, while the router still exists. mTable is null if SetUp() failed early
    // or a test deleted the instance itself. The port and the two times are static settings that
    // outlive the table, so they are put back for the next test.
    void TearDown() override
    {
        mProbe.reset();
        if (mTable)
            mTable->UninitialiseLostComms();
        mServer.reset();
        cNetworkConnection::DeleteInstance();
        delete gRegistryRouter;
        gRegistryRouter = nullptr;
        cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
        cNetworkConnection::SetLostCommsPeriodMs(1000);
        cNetworkConnection::SetConnectTimeoutMs(cNetworkConnection::DEFAULT_CONNECT_TIMEOUT_MS);
    }

    // Runs the main loop and the dispatch until the condition holds.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        // Events, dispatch and condition take turns on the calling thread. The check after the
        // deadline catches a condition that came true during the last sleep. A condition that is
        // never true turns this into a fixed time of normal running.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (gRegistryRouter)
                gRegistryRouter->SyscallPoll();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    // Null while no link has the id, so conditions test the pointer before they use it.
    cConnectionThreadControllerBase *Link(UWORD id) { return mTable->GetConnectionThreadFromConnectionID(id); }

    // Opens a link to our own server: the client side gets id 1, the
    // accepted side id 2; returns once both know each other's UDP port.
    void OpenLoopbackLink()
    {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(mTable->OutgoingRemoteConnection("127.0.0.1"), 1);
        // Both ends live in the one table, hence two connections for one link. The remote UDP port
        // stays 0 until the other side's hello has brought it.
        ASSERT_TRUE(WaitUntil([&] {
            return mTable->GetNumberOfConnections() == 2 && Link(1) && Link(2) && Link(1)->GetRemoteUDPPort() &&
                   Link(2)->GetRemoteUDPPort();
        }));
    }

    static cJTNetMessage Message(UWORD connectionId, UWORD destination, UWORD method, std::vector<UBYTE> payload)
    {
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = 0x0042;
        message.mMethod = method;
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        return message;
    }

    cTraceRecorder mTraces;
    // Not owned: DeleteInstance() disposes of it, and a test that calls that itself must set this
    // to null.
    cNetworkConnection *mTable = nullptr;
    std::unique_ptr<cJTNetTCPServer> mServer;
    std::unique_ptr<cLinkProbe> mProbe;
};
