// A fresh core per test: router and builder, drained by hand on the test
// thread unless a test starts the real dispatch thread.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct sReceived
{
    UWORD mConnectionId;
    UWORD mSource;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;

    // Reads a word, high byte first, at a byte offset. The payload must reach at least offset + 1,
    // as nothing is checked here.
    UWORD Word(int offset) const { return UWORD((mPayload[size_t(offset)] << 8) | mPayload[size_t(offset) + 1]); }
};

// A net object that records every message that reaches it and hands
// everything else to the base, so the base's list handling stays in play.
class cProbe : public cNetObject
{
public:
    cProbe(const char *name, UWORD parameters = 4, bool tick = false, bool tock = false)
        : cNetObject(name, parameters, tick, tock)
    {
    }
    ~cProbe() override
    {
        // Unregistering has to happen here, while the probe's own members still exist. By the time
        // the base destructor runs, the mutex and the message list are gone, and a message
        // arriving then would touch them.
        cSyscallPollLocker lock;
        Unregister();
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        {
            // The mutex is held only while recording. It is not recursive, so a callback below
            // that calls Received() or Clear() would deadlock if it were still held.
            QMutexLocker lock(&mMutex);
            std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            mReceived.push_back({message.mConnectionId, message.mSource, message.mMethod, payload});
        }
        // Methods below PARAMETER_BASE belong to the base. Parameter messages stop here after
        // being recorded, and the callback sees both kinds.
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        if (mOnMessage)
            mOnMessage(message);
    }
    void ActionTick() override { ++mTicks; }
    void ActionTock() override { ++mTocks; }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        // Only notes what was asked for. No value is sent back to the new object.
        mSyncs.push_back({connectionId, handle, destinationMethod, sourceMethod});
    }

    // Sends a change of parameter `method` as if it came from (connection, source).
    void Change(UWORD method, UWORD value, UWORD fromConnection = 0xFFFF, UWORD fromSource = 0xFFFF)
    {
        cJTNetMessage change;
        change.mConnectionId = fromConnection;
        change.mSource = fromSource;
        change.mMethod = method;
        change.SetLength(2);
        // Writes the value as the whole two byte payload, at offset 0.
        change.SetDataBufferUWORD(value, 0);
        InformOtherObjects(change);
    }

    std::vector<sReceived> Received()
    {
        QMutexLocker lock(&mMutex);
        return mReceived;
    }
    std::vector<sReceived> ReceivedWithMethod(UWORD method)
    {
        std::vector<sReceived> result;
        // Filters a copy, so the mutex is not held during the loop and dispatch can go on
        // recording.
        for (const sReceived &r : Received())
            if (r.mMethod == method)
                result.push_back(r);
        return result;
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mReceived.clear();
    }

    using cNetObject::mMessage;
    // Runs after the message has been recorded and the base has handled it, so a test can react
    // from inside dispatch.
    std::function<void(cJTNetMessage &)> mOnMessage;
    std::atomic<int> mTicks{0};
    std::atomic<int> mTocks{0};
    struct sSync
    {
        UWORD mConnectionId, mHandle, mDestinationMethod, mSourceMethod;
    };
    std::vector<sSync> mSyncs;

private:
    QMutex mMutex;
    std::vector<sReceived> mReceived;
};

// Stands in for the network connection table: two units on links 2 ("rack")
// and 3 ("surface") that record what is sent to them and never answer.
class cTwoUnitTable : public cNetworkConnectionTable
{
public:
    // The table installs itself for as long as it lives and leaves none behind when destroyed. It
    // does not restore an earlier one, so two must not overlap.
    cTwoUnitTable() { SetNetworkConnectionTable(this); }
    ~cTwoUnitTable() override { SetNetworkConnectionTable(nullptr); }
    void SendTcpMessage(const cJTNetMessage &message) override { mTcp.push_back(message); }
    void SendDatagramMessage(const cJTNetMessage &message) override { mUdp.push_back(message); }
    UWORD FindConnection(const char *host) override
    {
        const std::string name(host);
        // An unknown host gives 0xFFFF, and an unknown link gives an empty name in the reverse
        // lookup below.
        return name == "rack" ? 2 : name == "surface" ? 3 : 0xFFFF;
    }
    std::string HostNameFromConnectionId(UWORD id) override { return id == 2 ? "rack" : id == 3 ? "surface" : ""; }
    std::vector<cJTNetMessage> mTcp;
    std::vector<cJTNetMessage> mUdp;
};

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
        // The objects must go before the core does, since a probe unregisters itself in its
        // destructor.
        mObjects.clear();
        UninitialiseSyscall();
    }

    // Builds an object under the poll lock and keeps ownership in mObjects. The returned pointer
    // is good until TearDown, and the caller must not delete it.
    template <typename T, typename... Args> T *Make(Args &&...args)
    {
        cSyscallPollLocker lock;
        T *object = new T(std::forward<Args>(args)...);
        mObjects.emplace_back(object);
        return object;
    }

    // Dispatches on the test thread until the buffer is empty.
    static void Drain() { gRegistryRouter->SyscallPoll(); }

    // Only puts the message into the buffer. A test on this fixture has to call Drain before it
    // can expect a result. The payload length must fit into a UWORD.
    static void Post(UWORD connectionId, UWORD destination, UWORD source, UWORD method,
                     const std::vector<UBYTE> &payload = {})
    {
        cJTNetMessage message;
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        // An empty vector may return a null data pointer, which must not be passed to memcpy even
        // for zero bytes.
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        gRegistryRouter->AddMessageToMessageBuffer(message);
    }

    // Packs one list entry of ten bytes: four words, high byte first, then the datagram and sync
    // flags. Connection 2 becomes 0x00, 0x02.
    static std::vector<UBYTE> Entry(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod,
                                    UBYTE dataGram = 0, UBYTE sync = 0)
    {
        return {UBYTE(connectionId >> 8), UBYTE(connectionId), UBYTE(handle >> 8),       UBYTE(handle),
                UBYTE(destinationMethod >> 8), UBYTE(destinationMethod), UBYTE(sourceMethod >> 8),
                UBYTE(sourceMethod), dataGram, sync};
    }

    // Polls `condition` until it holds or two seconds pass.
    static bool WaitFor(const std::function<bool()> &condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the clock, so one that already holds returns at once
        // without sleeping.
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Called from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect and can start the core without a builder.
    virtual bool WithBuilder() const { return true; }

    std::vector<std::unique_ptr<cNetObject>> mObjects;
};
