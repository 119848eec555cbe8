// The rack's channel selector. Construction: one selector for the default
// configuration, built against silent stand-ins for every rack object it
// links to, timed until every link is made; beside it the same link
// commands queued between plain net objects of the same names. Handling:
// one value on every channel block parameter (about 26,000 messages)
// through EntrypointMessage; beside it a net object that stores each
// message by direct index.
#include "NetObjectShapeBench.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <set>

namespace
{
using namespace NetObjectShapeBench;
// The real selector and the baseline's plain object both register under this name, so the recorded
// commands fit either.
constexpr const char *SELECTOR = "Control Surface Channel Selector 01";

// A builder that keeps a copy of every command it is given.
class cSelectorKeepingBuilder : public cSystemBuilder
{
public:
    cSelectorKeepingBuilder()
        : cSystemBuilder("Selector Bench Builder", 0, 40, CONNECTION_TERMINATED_DROP_UNIT_LINKS, nullptr)
    {
    }
    // Keeps a copy only while mKeep is set, so the list does not grow in the timed runs; the
    // command goes on to the builder either way.
    void AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional) override
    {
        if (mKeep)
            mCommands.push_back({command, bidirectional});
        cSystemBuilder::AddLinkCommandToList(command, bidirectional);
    }
    bool mKeep = false;
    std::vector<std::pair<sParameterLinkingCommand, bool>> mCommands;
};

// Runs the core with dispatch on its own thread, so users hold cSyscallPollLocker while they make
// or destroy net objects and release it to let links proceed.
class cSelectorBenchCore
{
public:
    cSelectorBenchCore()
    {
        // Started without a builder; the keeping one is put in place before the thread starts, so
        // no command can pass it by.
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mBuilder = new cSelectorKeepingBuilder();
        SetSystemBuilder(mBuilder);
        mThread = std::make_unique<cSyscallThread>();
        mThread->StartSyscall();
    }
    ~cSelectorBenchCore()
    {
        // As a member the thread would outlive this body, so it is stopped here before the core
        // goes.
        mThread.reset();
        UninitialiseSyscall();
    }
    cSelectorKeepingBuilder *mBuilder;

private:
    std::unique_ptr<cSyscallThread> mThread;
};

// Filled once by LearnLinks and only read afterwards. The set merges repeats, so a rack object
// named by many links is registered once.
std::vector<std::pair<sParameterLinkingCommand, bool>> gCommands;
std::set<std::string> gPeerNames;

// Used for learning and timing alike, so the recorded links match those the timed selector queues.
sChannelSelectorRack Rack()
{
    sChannelSelectorRack rack;
    rack.mMixerConfiguration = [] { return sMixerConfigurationSettings::Default(); };
    return rack;
}

// The commands a selector queues and the rack objects they name.
void LearnLinks()
{
    cSelectorBenchCore core;
    core.mBuilder->mKeep = true;
    std::unique_ptr<cChannelSelector> selector;
    {
        // Held from construction until the selector is gone, so the dispatch thread cannot work on
        // the links in between.
        cSyscallPollLocker lock;
        selector = std::make_unique<cChannelSelector>(SELECTOR, "", Rack());
        gCommands = core.mBuilder->mCommands;
        // None of the rack objects exist in this core, so the links could not be completed;
        // dropping them lets the builder become idle.
        core.mBuilder->AbortAllLinksAndExitbusy();
        for (const auto &entry : gCommands)
            for (const char *path : {entry.first.mSourcePath, entry.first.mDestinationPath})
                if (std::strcmp(path, SELECTOR) != 0)
                    gPeerNames.insert(path);
        selector.reset();
    }
    WaitUntilBuilderIdle();
}

std::vector<std::unique_ptr<cPlainObject>> MakePeers()
{
    std::vector<std::unique_ptr<cPlainObject>> peers;
    for (const std::string &name : gPeerNames)
        peers.push_back(std::make_unique<cPlainObject>(name.c_str(), PEER_PARAMETERS));
    return peers;
}

void BM_SelectorConstruction(benchmark::State &state)
{
    cSelectorBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::unique_ptr<cChannelSelector> selector;
    {
        cSyscallPollLocker lock;
        peers = MakePeers();
    }
    for (auto _ : state)
    {
        // The lock ends with the lambda, so the dispatch thread can make the links while the clock
        // runs on until the builder is idle.
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            selector = std::make_unique<cChannelSelector>(SELECTOR, "", Rack());
        });
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            // Must be gone before the next iteration: make_unique builds the new selector before
            // the assignment destroys the old one, and two would share a name.
            selector.reset();
        }
        // Work left over from the teardown would otherwise be timed with the next construction.
        WaitUntilBuilderIdle();
        state.ResumeTiming();
    }
    // Declared last, so it is released before core's destructor stops the thread.
    cSyscallPollLocker lock;
    peers.clear();
    state.counters["links"] = double(gCommands.size());
}

void BM_PlainLinksBaseline(benchmark::State &state)
{
    cSelectorBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::unique_ptr<cPlainObject> object;
    {
        cSyscallPollLocker lock;
        peers = MakePeers();
    }
    for (auto _ : state)
    {
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            object = std::make_unique<cPlainObject>(SELECTOR, ChannelSelectorMap::NUMBER_OF_PARAMETERS);
            // Replays the recorded commands in order with their own direction flags; what the
            // selector costs beyond this is its own work.
            for (const auto &entry : gCommands)
                gSystemBuilder->AddLinkCommandToList(entry.first, entry.second);
        });
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            object.reset();
        }
        WaitUntilBuilderIdle();
        state.ResumeTiming();
    }
    cSyscallPollLocker lock;
    peers.clear();
}

// One value for every block parameter, in its kind's wire length.
std::vector<cJTNetMessage> BlockMessages()
{
    std::vector<cJTNetMessage> messages;
    // Stops short of PAFL_CLEAR_SOURCE. Block's result is used unchecked, so each parameter in
    // this range must have a block.
    for (UWORD p = ChannelSelectorMap::FIRST_BLOCK_PARAMETER; p < ChannelSelectorMap::PAFL_CLEAR_SOURCE; ++p)
    {
        const ChannelSelectorMap::sBlockParameter *block = ChannelSelectorMap::Block(p);
        const UWORD length = ChannelSelectorMap::WireLength(ChannelSelectorMap::Surface(block->mSurface).mKind);
        cJTNetMessage message(length);
        message.SetLength(length);
        // Every byte is 1, so a two-byte value is 0x0101 (257) in either byte order and no value
        // is zero.
        std::memset(message.GetDataBuffer(), 1, length);
        message.mMethod = p;
        messages.push_back(message);
    }
    return messages;
}

// Hands every message to `object` as the dispatch thread does: through the
// net object's virtual entry point. Both sides are reached this way, so
// neither store is folded into the benchmark's own loop.
void Deliver(cNetObject *object, std::vector<cJTNetMessage> &messages)
{
    benchmark::DoNotOptimize(object);
    for (cJTNetMessage &message : messages)
        object->EntrypointMessage(message);
}

void BM_SelectorHandling(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    std::vector<cJTNetMessage> messages = BlockMessages();
    {
        cSyscallPollLocker lock;
        // Declared after the lock inside this scope, so it is destroyed with the lock held and
        // before UninitialiseSyscall.
        cChannelSelector selector(SELECTOR, "", Rack());
        for (auto _ : state)
            Deliver(&selector, messages);
    }
    state.counters["messages"] = double(messages.size());
    UninitialiseSyscall();
}

// Stores each value by its parameter, nothing more.
class cDirectStore : public cNetObject
{
public:
    // 32,768 slots, indexed by the offset from PARAMETER_BASE; a method has to lie below
    // PARAMETER_BASE + 0x8000 to have one.
    cDirectStore() : cNetObject("Direct Store", ChannelSelectorMap::NUMBER_OF_PARAMETERS), mValues(0x8000, 0) {}
    ~cDirectStore() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // A value-less parameter is dropped, as the selector drops it.
        if (message.GetLength() == 0)
            return;
        mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
    }
    std::vector<ULONG> mValues;
};

void BM_DirectStoreBaseline(benchmark::State &state)
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    std::vector<cJTNetMessage> messages = BlockMessages();
    {
        cSyscallPollLocker lock;
        cDirectStore store;
        for (auto _ : state)
        {
            Deliver(&store, messages);
            // Makes the stored values count as used, so the optimiser cannot drop the writes.
            benchmark::DoNotOptimize(store.mValues.data());
        }
    }
    UninitialiseSyscall();
}

// Links are finished on the dispatch thread, so the construction pair reports the time
// TimeUntilIdle takes; the handling pair works on the calling thread and uses the library's own
// clock.
BENCHMARK(BM_SelectorConstruction)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLinksBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectorHandling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectStoreBaseline)->Unit(benchmark::kMillisecond);

class cChannelSelectorReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The library adds "/manual_time" to the names of benchmarks with UseManualTime, so the
        // lookup needs the suffix.
        const double built = mSeconds["BM_SelectorConstruction/manual_time"];
        const double plain = mSeconds["BM_PlainLinksBaseline/manual_time"];
        printf("channel selector: %zu links to %zu rack objects\n", gCommands.size(), gPeerNames.size());
        if (plain > 0)
            printf("construction %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 1.5x, and under 1 s)\n",
                   built * 1e3, plain * 1e3, built / plain);
        const double handled = mSeconds["BM_SelectorHandling"];
        const double stored = mSeconds["BM_DirectStoreBaseline"];
        if (stored > 0)
            printf("handling %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 2x)\n", handled * 1e3,
                   stored * 1e3, handled / stored);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Has to come before the run, as the construction pair reads the commands and peer names it
    // records. It runs whatever filter was given, so either of the pair also works alone.
    LearnLinks();
    cChannelSelectorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
