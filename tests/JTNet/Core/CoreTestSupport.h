// A running net-object core for tests: router, system builder and dispatch
// thread, with helpers to tick, settle and listen. Header-only; one per test.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Named apart from the other core tests' helpers: one test executable holds both.
namespace ControlTest
{

class cCoreRunner
{
public:
    cCoreRunner()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        mThread.reset(new cSyscallThread);
        mThread->StartSyscall();
    }
    ~cCoreRunner()
    {
        mThread.reset();
        UninitialiseSyscall();
    }
    cCoreRunner(const cCoreRunner &) = delete;
    cCoreRunner &operator=(const cCoreRunner &) = delete;

    // Bounded wait for a condition; true when it came.
    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition())
        {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(1);
        }
        return true;
    }

    // Every queued message handled (a message leaves the buffer only after
    // its handler returned, and handlers queue their follow-ups first), and
    // no link waiting in the system builder.
    static bool Settle()
    {
        return WaitFor([] {
            return SyscallGetNumberOfMessagesInBuffer() == 0 && (!gSystemBuilder || !gSystemBuilder->IsBusy());
        });
    }

    // One action tick, fully processed.
    static bool Tick()
    {
        cJTNetMessage tick;
        tick.mConnectionId = LOCAL_CONNECTION_ID;
        tick.mDestination = ROUTER_HANDLE;
        tick.mSource = ROUTER_HANDLE;
        tick.mMethod = M_REG_TICK;
        SyscallSendMessage(tick);
        return Settle();
    }

    // Delivers a message to an object through the buffer, as another object would.
    static bool Post(UWORD destination, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0)
    {
        cJTNetMessage message(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        SyscallSendMessage(message);
        return Settle();
    }

private:
    std::unique_ptr<cSyscallThread> mThread;
};

struct sReceived
{
    UWORD mMethod;
    UWORD mSource;
    std::vector<UBYTE> mPayload;
};

// Records every parameter message (and replies) it gets; the core's own
// list-keeping messages go to the base.
class cListener : public cNetObject
{
public:
    explicit cListener(const char *name, UWORD numberOfParameters = 8) : cNetObject(name, numberOfParameters) {}
    ~cListener() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= NON_PARAMETER_BASE || message.mMethod == M_REPLY_OK ||
            message.mMethod == M_REPLY_FAIL)
        {
            sReceived received{message.mMethod, message.mSource, {}};
            for (UWORD i = 0; i < message.GetLength(); ++i)
                received.mPayload.push_back(message.GetDataBufferUBYTE(i));
            std::lock_guard<std::mutex> lock(mMutex);
            mReceived.push_back(received);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    std::vector<sReceived> Take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<sReceived> taken;
        taken.swap(mReceived);
        return taken;
    }

private:
    std::mutex mMutex;
    std::vector<sReceived> mReceived;
};

inline size_t CountTraceLines(const std::string &text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace ControlTest

using namespace ControlTest;
