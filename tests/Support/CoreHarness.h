// A net-object core for tests, in either of two forms:
// - cCoreTest, a fixture whose router and builder are drained by hand on the
//   test thread (Drain), for tests that step through dispatch themselves;
// - cCoreRunner, an RAII core with the real dispatch thread, with helpers to
//   tick, settle and post, for tests of objects as they run in the program.
// Both record traffic with cProbe (every message) or cListener (what an
// object sends out). Header-only.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Polls `condition` until it holds or `timeoutMs` pass; true when it came.
inline bool WaitFor(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A message as another object would send it.
inline cJTNetMessage MakeCoreMessage(UWORD connectionId, UWORD destination, UWORD source, UWORD method,
                                     const std::vector<UBYTE> &payload)
{
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    return message;
}

struct sReceived
{
    UWORD mConnectionId = 0;
    UWORD mSource = 0;
    UWORD mMethod = 0;
    std::vector<UBYTE> mPayload;

    UWORD Word(int offset) const { return UWORD((mPayload[size_t(offset)] << 8) | mPayload[size_t(offset) + 1]); }
};

// A net object that records every message that reaches it and hands the
// core's own methods to the base, so the base's list handling stays in play.
class cProbe : public cNetObject
{
public:
    cProbe(const char *name, UWORD parameters = 4, bool tick = false, bool tock = false)
        : cNetObject(name, parameters, tick, tock)
    {
    }
    ~cProbe() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        Record(message);
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        if (mOnMessage)
            mOnMessage(message);
    }
    void ActionTick() override { ++mTicks; }
    void ActionTock() override { ++mTocks; }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mSyncs.push_back({connectionId, handle, destinationMethod, sourceMethod});
    }

    // Sends a change of parameter `method` as if it came from (connection, source).
    void Change(UWORD method, UWORD value, UWORD fromConnection = 0xFFFF, UWORD fromSource = 0xFFFF)
    {
        cJTNetMessage change = ChangeMessage(method, 2, fromConnection, fromSource);
        change.SetDataBufferUWORD(value, 0);
        InformOtherObjects(change);
    }
    // The same for a one-byte parameter; takes the dispatch lock itself.
    void ChangeByte(UWORD method, UBYTE value, UWORD fromConnection = 0xFFFF, UWORD fromSource = 0xFFFF)
    {
        cJTNetMessage change = ChangeMessage(method, 1, fromConnection, fromSource);
        change.SetDataBufferUBYTE(value, 0);
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }

    // Publishes a change of its own, from its own inform message, as the
    // program's objects do; takes the dispatch lock itself.
    void PublishOwn(UWORD method, UWORD value)
    {
        cSyscallPollLocker lock;
        mInformMessage.SetLength(2);
        mInformMessage.SetDataBufferUWORD(value, 0);
        Publish(method, mInformMessage);
    }

    std::vector<sReceived> Received()
    {
        QMutexLocker lock(&mMutex);
        return mReceived;
    }
    std::vector<sReceived> ReceivedWithMethod(UWORD method)
    {
        std::vector<sReceived> result;
        for (const sReceived &r : Received())
            if (r.mMethod == method)
                result.push_back(r);
        return result;
    }
    // Everything recorded so far, leaving the record empty.
    std::vector<sReceived> Take()
    {
        QMutexLocker lock(&mMutex);
        std::vector<sReceived> taken;
        taken.swap(mReceived);
        return taken;
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mReceived.clear();
    }

    using cNetObject::mMessage;
    std::function<void(cJTNetMessage &)> mOnMessage;
    std::atomic<int> mTicks{0};
    std::atomic<int> mTocks{0};
    struct sSync
    {
        UWORD mConnectionId, mHandle, mDestinationMethod, mSourceMethod;
    };
    std::vector<sSync> mSyncs;

protected:
    static cJTNetMessage ChangeMessage(UWORD method, UWORD length, UWORD fromConnection, UWORD fromSource)
    {
        cJTNetMessage change;
        change.mConnectionId = fromConnection;
        change.mSource = fromSource;
        change.mMethod = method;
        change.SetLength(length);
        return change;
    }
    void Record(const cJTNetMessage &message)
    {
        sReceived received;
        received.mConnectionId = message.mConnectionId;
        received.mSource = message.mSource;
        received.mMethod = message.mMethod;
        received.mPayload.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        QMutexLocker lock(&mMutex);
        mReceived.push_back(std::move(received));
    }

private:
    QMutex mMutex;
    std::vector<sReceived> mReceived;
};

// A probe that records only what objects send out to it (parameter
// messages, non-parameter methods and replies) and keeps those from the
// base; the core's list-keeping messages go to the base unrecorded.
class cListener : public cProbe
{
public:
    explicit cListener(const char *name, UWORD numberOfParameters = 8) : cProbe(name, numberOfParameters) {}

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= NON_PARAMETER_BASE || message.mMethod == M_REPLY_OK ||
            message.mMethod == M_REPLY_FAIL)
        {
            Record(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
};

// Stands in for the network connection table: two units on links 2 ("rack")
// and 3 ("surface") that record what is sent to them and never answer.
class cTwoUnitTable : public cNetworkConnectionTable
{
public:
    cTwoUnitTable() { SetNetworkConnectionTable(this); }
    ~cTwoUnitTable() override { SetNetworkConnectionTable(nullptr); }
    void SendTcpMessage(const cJTNetMessage &message) override { mTcp.push_back(message); }
    void SendDatagramMessage(const cJTNetMessage &message) override { mUdp.push_back(message); }
    UWORD FindConnection(const char *host) override
    {
        const std::string name(host);
        return name == "rack" ? 2 : name == "surface" ? 3 : 0xFFFF;
    }
    std::string HostNameFromConnectionId(UWORD id) override { return id == 2 ? "rack" : id == 3 ? "surface" : ""; }
    std::vector<cJTNetMessage> mTcp;
    std::vector<cJTNetMessage> mUdp;
};

// A fresh core per test: router and builder, drained by hand on the test
// thread unless a test starts the real dispatch thread.
class cCoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, WithBuilder());
        gRegistryRouter->SetSyscallPollCanRun(true);
    }
    void TearDown() override
    {
        mObjects.clear();
        UninitialiseSyscall();
    }

    template <typename T, typename... Args> T *Make(Args &&...args)
    {
        cSyscallPollLocker lock;
        T *object = new T(std::forward<Args>(args)...);
        mObjects.emplace_back(object);
        return object;
    }

    // Dispatches on the test thread until the buffer is empty.
    static void Drain() { gRegistryRouter->SyscallPoll(); }

    static void Post(UWORD connectionId, UWORD destination, UWORD source, UWORD method,
                     const std::vector<UBYTE> &payload = {})
    {
        gRegistryRouter->AddMessageToMessageBuffer(MakeCoreMessage(connectionId, destination, source, method, payload));
    }

    static std::vector<UBYTE> Entry(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod,
                                    UBYTE dataGram = 0, UBYTE sync = 0)
    {
        return {UBYTE(connectionId >> 8), UBYTE(connectionId), UBYTE(handle >> 8),       UBYTE(handle),
                UBYTE(destinationMethod >> 8), UBYTE(destinationMethod), UBYTE(sourceMethod >> 8),
                UBYTE(sourceMethod), dataGram, sync};
    }

    virtual bool WithBuilder() const { return true; }

    std::vector<tNetObjectPtr<cNetObject>> mObjects;
};

// A running core: router, system builder and dispatch thread, for as long as
// the runner lives.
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

    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return ::WaitFor(condition, timeoutMs);
    }

    // Every queued message handled (a message leaves the buffer only after
    // its handler returned, and handlers queue their follow-ups first), and
    // no link waiting in the system builder.
    // The bound is wide: a sanitizer build on a loaded machine can take
    // seconds over a few hundred queued links, and a passing wait returns
    // as soon as the core is idle.
    static bool Settle()
    {
        return WaitFor(
            [] { return SyscallGetNumberOfMessagesInBuffer() == 0 && (!gSystemBuilder || !gSystemBuilder->IsBusy()); },
            20000);
    }

    // Ticks, with the GUI thread's queued calls handled before and after
    // each, until `condition` holds: for forms that hear the core through
    // queued signals.
    static bool WaitWithEvents(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                Tick();
                QCoreApplication::processEvents();
                return condition();
            },
            timeoutMs);
    }

    // One action tick, fully processed.
    static bool Tick()
    {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
        return Settle();
    }

    // Delivers a message to an object through the buffer, as another object would.
    static bool Post(UWORD destination, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0)
    {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, destination, source, method, payload));
        return Settle();
    }

private:
    std::unique_ptr<cSyscallThread> mThread;
};

inline size_t CountTraceLines(const std::string &text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A message an object must refuse: a name for failure messages, the method
// and the payload.
struct sRejectedMessage
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

// Posts each message to the object `handle` through a running core and
// expects each to be refused with exactly one trace line; `afterEach` adds
// the caller's own checks after each message. Call it inside
// ASSERT_NO_FATAL_FAILURE so that a core that stops settling ends the test.
// The same refusal made often within a second (a case run over and over)
// would otherwise be held back as a repeat, or bring the count of those
// held back with it.
inline void ExpectEachRefusedWithOneTrace(UWORD handle, const std::vector<sRejectedMessage> &messages,
                                          const std::function<void()> &afterEach = {})
{
    for (const sRejectedMessage &message : messages)
    {
        SCOPED_TRACE(message.mName);
        ForgetRepeatedTraces();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(cCoreRunner::Post(handle, message.mMethod, message.mPayload));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), 1u) << out;
        if (afterEach)
            afterEach();
    }
}

// Whether the object registered under `name` rests from ticks; false when
// there is no such object.
inline bool RestsFromTicks(const char *name)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr && object->IsRestingFromTicks();
}
