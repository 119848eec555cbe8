// What the benchmarks of a unit's root share: a running core, a wait until
// the system builder has worked through its queue, and the "shape" of a boot
// (every net object it registered, with its parameter count, and every link
// that its objects inform) read back from the router, with a baseline that
// registers plain net objects of that shape and queues as many links.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace NetObjectShapeBench
{
constexpr UWORD SINK_PARAMETERS = 256;

struct sObjectShape
{
    std::string mName;
    UWORD mParameters;
};

struct sLinkShape
{
    std::string mSource;
    UWORD mParameter;
};

struct sShape
{
    std::vector<sObjectShape> mObjects;
    std::vector<sLinkShape> mLinks;
};

class cPlainObject : public cNetObject
{
public:
    cPlainObject(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cPlainObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    // A peer's stand-in takes what is sent to its parameters in silence; the
    // router's own methods (links, inform lists) work as in any object.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// A running core: router, system builder and dispatch thread.
class cBenchCore
{
public:
    cBenchCore()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        mThread = std::make_unique<cSyscallThread>();
        mThread->StartSyscall();
    }
    ~cBenchCore()
    {
        mThread.reset();
        UninitialiseSyscall();
    }

private:
    std::unique_ptr<cSyscallThread> mThread;
};

// A link whose object is missing keeps the builder busy for ever (it waits
// for the object to appear): give up after a minute and name the link, so a
// stand-in missing from a benchmark shows instead of hanging the run.
inline void WaitUntilBuilderIdle()
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (SyscallGetNumberOfMessagesInBuffer() != 0 || (gSystemBuilder != nullptr && gSystemBuilder->IsBusy()))
    {
        if (std::chrono::steady_clock::now() > limit)
        {
            cSyscallPollLocker lock;
            const sParameterLinkingCommand head = gSystemBuilder->GetHead();
            std::fprintf(stderr, "The system builder is still busy linking \"%s\" to \"%s\"\n", head.mSourcePath,
                         head.mDestinationPath);
            std::abort();
        }
        std::this_thread::yield();
    }
}

// Enough parameters for any link a unit's object asks of a peer.
constexpr UWORD PEER_PARAMETERS = 0x1000;

// One action tick to the router: a builder waiting for a missing object
// seeks it again on the next tick.
inline void TickBuilder()
{
    cJTNetMessage tick(0);
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = ROUTER_HANDLE;
    tick.mSource = ROUTER_HANDLE;
    tick.mMethod = M_REG_TICK;
    tick.SetLength(0);
    SyscallSendMessage(tick);
}

// The peers a boot links to that nobody registered: runs `boot` and, while
// the builder holds a link for want of an object, registers a silent plain
// object under that name in `peers` and ticks the builder; then runs
// `takeDown`. Returns the names stood in for, so that a benchmark can have
// them standing before it times anything. Call on a running core.
inline std::vector<std::string> StandInForMissingPeers(const std::function<void()> &boot,
                                                       const std::function<void()> &takeDown,
                                                       std::vector<std::unique_ptr<cPlainObject>> &peers)
{
    std::vector<std::string> names;
    boot();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((SyscallGetNumberOfMessagesInBuffer() != 0 || gSystemBuilder->IsBusy()) &&
           std::chrono::steady_clock::now() < limit)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cSyscallPollLocker lock;
        if (!gSystemBuilder->IsBusy())
            continue;
        const sParameterLinkingCommand head = gSystemBuilder->GetHead();
        for (const char *path : {head.mSourcePath, head.mDestinationPath})
            if (gRegistryRouter->FindObjectByName(path) == nullptr)
            {
                names.push_back(path);
                peers.push_back(std::make_unique<cPlainObject>(path, PEER_PARAMETERS));
            }
        TickBuilder();
    }
    takeDown();
    WaitUntilBuilderIdle();
    return names;
}

// Runs `boot`, waits for the builder, and reads back what the boot added to
// the router; then runs `takeDown`. Call on a running core.
inline sShape ReadShape(const std::function<void()> &boot, const std::function<void()> &takeDown)
{
    sShape shape;
    std::vector<bool> before(0x10000, false);
    {
        cSyscallPollLocker lock;
        for (UWORD handle = 0; handle < 0xFFFF; ++handle)
            before[handle] = gRegistryRouter->GetObject(handle) != nullptr;
    }
    boot();
    WaitUntilBuilderIdle();
    {
        cSyscallPollLocker lock;
        for (UWORD handle = 0; handle < 0xFFFF; ++handle)
        {
            cNetObject *object = gRegistryRouter->GetObject(handle);
            if (object == nullptr || before[handle])
                continue;
            shape.mObjects.push_back({object->GetName(), object->GetNumberOfParameters()});
            for (UWORD p = 0; p < object->GetNumberOfParameters(); ++p)
                for (int k = object->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + p)); k > 0; --k)
                    shape.mLinks.push_back({object->GetName(), UWORD(PARAMETER_BASE + p)});
        }
    }
    takeDown();
    return shape;
}

template <class tWork> void TimeUntilIdle(benchmark::State &state, tWork work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    WaitUntilBuilderIdle();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The baseline: plain objects of `shape` and a sink that takes its links.
inline void RunBaseline(benchmark::State &state, const sShape &shape, const char *sinkName)
{
    cBenchCore core;
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<cPlainObject>> objects;
        objects.reserve(shape.mObjects.size() + 1);
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            for (const sObjectShape &object : shape.mObjects)
                objects.push_back(std::make_unique<cPlainObject>(object.mName.c_str(), object.mParameters));
            objects.push_back(std::make_unique<cPlainObject>(sinkName, SINK_PARAMETERS));
            UWORD destination = 0;
            for (const sLinkShape &link : shape.mLinks)
            {
                RequestParameterLink(link.mSource, link.mParameter, sinkName, UWORD(PARAMETER_BASE + destination),
                                     true, false);
                destination = UWORD((destination + 1) % SINK_PARAMETERS);
            }
        });
        cSyscallPollLocker lock;
        objects.clear();
    }
}

// Prints the unit's two runs beside the baseline, with the ratios.
class cRatioReporter : public cComparingReporter
{
public:
    cRatioReporter(std::string unit, std::string fresh, std::string existing, std::string baseline,
                   const sShape &shape)
        : mUnit(std::move(unit))
        , mFresh(std::move(fresh))
        , mExisting(std::move(existing))
        , mBaseline(std::move(baseline))
        , mShape(shape)
    {
    }

protected:
    void PrintComparisons() override
    {
        const double fresh = mSeconds[mFresh + "/manual_time"];
        const double existing = mSeconds[mExisting + "/manual_time"];
        const double baseline = mSeconds[mBaseline + "/manual_time"];
        printf("%s objects %zu, links made %zu\n", mUnit.c_str(), mShape.mObjects.size(), mShape.mLinks.size());
        if (baseline > 0)
            printf("fresh storage %.3f ms, existing storage %.3f ms, baseline %.3f ms; ratios %.2fx and %.2fx "
                   "(target at most 3x)\n",
                   fresh * 1e3, existing * 1e3, baseline * 1e3, fresh / baseline, existing / baseline);
    }

private:
    std::string mUnit;
    std::string mFresh;
    std::string mExisting;
    std::string mBaseline;
    const sShape &mShape;
};
} // namespace NetObjectShapeBench
