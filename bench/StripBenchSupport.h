// What the strip link benchmarks share: a core whose system builder keeps
// a copy of every link command, and stand-ins for the rack and surface
// objects the strips link to that answer a synced link with a value.
#pragma once

#include "NetObjectShapeBench.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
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
// a value on the linked method, as a fresh rack would. Most parameters take
// 0x8000; the enumerated bytes whose range leaves out 0x80 take the rack's
// starting value (meter pick-off point 5, compressor and gate type 0), so
// that no strip traces an error per sync and the bench times the links,
// not the trace output.
class cSyncingPeer : public cPlainObject
{
public:
    using cPlainObject::cPlainObject;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cJTNetMessage value(2);
        value.mConnectionId = connectionId;
        value.mDestination = handle;
        value.mSource = GetHandle();
        value.mMethod = destinationMethod;
        value.SetLength(2);
        value.SetDataBufferUWORD(StartValue(sourceMethod), 0);
        SyscallSendMessage(value);
    }

private:
    UWORD StartValue(UWORD parameter) const
    {
        const std::string name = GetName();
        auto endsWith = [&name](const char *tail) {
            const size_t length = std::strlen(tail);
            return name.size() >= length && name.compare(name.size() - length, length, tail) == 0;
        };
        auto startsWith = [&name](const char *head) { return name.rfind(head, 0) == 0; };
        if (endsWith("Global Metering Sources") && (parameter == 0x1000 || parameter == 0x1002))
            return 0x0500;
        if ((startsWith("Compressor, ") && parameter == 0x1008) || (startsWith("Gate, ") && parameter == 0x100B))
            return 0x0000;
        return 0x8000;
    }
};

using tLinkCommands = std::vector<std::pair<sParameterLinkingCommand, bool>>;

// The objects the commands name that are not strips, with the parameters
// the links reach on each.
inline std::map<std::string, UWORD> PeersOf(const tLinkCommands &commands)
{
    std::map<std::string, UWORD> peers;
    for (const auto &entry : commands)
    {
        const sParameterLinkingCommand &command = entry.first;
        for (const auto &end : {std::make_pair(std::string(command.mSourcePath), command.mSourceParam),
                                std::make_pair(std::string(command.mDestinationPath), command.mDestParam)})
            if (end.first.rfind("Surface Strip, ", 0) != 0)
            {
                UWORD &parameters = peers[end.first];
                parameters = std::max<UWORD>(parameters, UWORD(end.second - PARAMETER_BASE + 1));
            }
    }
    return peers;
}

inline std::vector<std::unique_ptr<cPlainObject>> MakePeers(const std::map<std::string, UWORD> &names)
{
    std::vector<std::unique_ptr<cPlainObject>> peers;
    for (const auto &peer : names)
        peers.push_back(std::make_unique<cSyncingPeer>(peer.first.c_str(), std::max<UWORD>(peer.second, 8)));
    return peers;
}

// What a mixer-configuration change of `channels` queues: the link commands,
// the objects they name that are not strips, and the strips it leaves.
// `before` runs under the dispatch lock just before the change; `channels`
// is deleted afterwards.
struct sLearnedChange
{
    tLinkCommands mCommands;
    std::map<std::string, UWORD> mPeers;
    std::vector<NetObjectShapeBench::sObjectShape> mStrips;
};
template <typename tBefore>
sLearnedChange LearnMixerChange(cStripBenchCore &core, std::unique_ptr<cSurfaceChannels> &channels, tBefore before)
{
    NetObjectShapeBench::WaitUntilBuilderIdle();
    {
        cSyscallPollLocker lock;
        core.mBuilder->mKeep = true;
        before();
        channels->NewMixerConfiguration(false);
    }
    NetObjectShapeBench::WaitUntilBuilderIdle();
    cSyscallPollLocker lock;
    core.mBuilder->mKeep = false;
    sLearnedChange learned{core.mBuilder->mCommands, PeersOf(core.mBuilder->mCommands), {}};
    for (cChannelStripControl *strip : channels->GetAllChannelStrips())
        learned.mStrips.push_back({strip->GetName(), strip->GetNumberOfParameters()});
    channels.reset();
    return learned;
}

// The baseline: plain objects of the strips' names and sizes, the same
// link commands through the same builder, timed until the builder is idle.
inline void TimePlainLinks(benchmark::State &state, const std::map<std::string, UWORD> &peerNames,
                           const std::vector<NetObjectShapeBench::sObjectShape> &strips,
                           const tLinkCommands &commands)
{
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::vector<std::unique_ptr<cPlainObject>> objects;
    {
        cSyscallPollLocker lock;
        peers = MakePeers(peerNames);
    }
    for (auto _ : state)
    {
        NetObjectShapeBench::TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            for (const NetObjectShapeBench::sObjectShape &object : strips)
                objects.push_back(std::make_unique<cPlainObject>(object.mName.c_str(), object.mParameters));
            for (const auto &entry : commands)
                gSystemBuilder->AddLinkCommandToList(entry.first, entry.second);
        });
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            objects.clear();
        }
        NetObjectShapeBench::WaitUntilBuilderIdle();
        state.ResumeTiming();
    }
    cSyscallPollLocker lock;
    objects.clear();
    peers.clear();
}
} // namespace StripBenchSupport
