// What the strip link benchmarks share: a core whose system builder keeps
// a copy of every link command, and stand-ins for the rack and surface
// objects the strips link to that answer a synced link with a value.
#pragma once

#include "NetObjectShapeBench.h"

#include <mutex>
#include <utility>
#include <vector>

namespace StripBenchSupport
{
using NetObjectShapeBench::cPlainObject;

// A builder that keeps a copy of every command it is given.
class cKeepingBuilder : public cSystemBuilder
{
public:
    cKeepingBuilder() : cSystemBuilder("Strip Links Builder", 0, 40, CONNECTION_TERMINATED_DROP_UNIT_LINKS, nullptr) {}
    void AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional) override
    {
        if (mKeep)
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mCommands.push_back({command, bidirectional});
        }
        cSystemBuilder::AddLinkCommandToList(command, bidirectional);
    }
    std::mutex mMutex;
    bool mKeep = false;
    std::vector<std::pair<sParameterLinkingCommand, bool>> mCommands;
};

// A running core with that builder.
class cStripBenchCore
{
public:
    cStripBenchCore()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mBuilder = new cKeepingBuilder();
        SetSystemBuilder(mBuilder);
        mThread = std::make_unique<cSyscallThread>();
        mThread->StartSyscall();
    }
    ~cStripBenchCore()
    {
        mThread.reset();
        UninitialiseSyscall();
    }
    cKeepingBuilder *mBuilder;

private:
    std::unique_ptr<cSyscallThread> mThread;
};

// A rack or surface object the strips link to: answers a synced link with
// a value on the linked method.
class cSyncingPeer : public cPlainObject
{
public:
    using cPlainObject::cPlainObject;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        cJTNetMessage value(2);
        value.mConnectionId = connectionId;
        value.mDestination = handle;
        value.mSource = GetHandle();
        value.mMethod = destinationMethod;
        value.SetLength(2);
        value.SetDataBufferUWORD(0x8000, 0);
        SyscallSendMessage(value);
    }
};

} // namespace StripBenchSupport
