// The rack root's construction on a running core, until the system builder
// has worked through every link it queued: on fresh storage and on storage
// a first boot left. Beside it a baseline that registers the same number of
// plain net objects under the same names, with the same parameter counts,
// and queues the same number of links. The shape (names, parameter counts,
// links made) is read from one boot of the rack, so the baseline follows
// whatever the rack creates.
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "RirizOdu/Core/ZKBox.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr const char *BASELINE_SINK_NAME = "Rack Bench Link Sink";
constexpr UWORD BASELINE_SINK_PARAMETERS = 256;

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

std::vector<sObjectShape> gObjects;
std::vector<sLinkShape> gLinks;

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

void WaitUntilBuilderIdle()
{
    while (SyscallGetNumberOfMessagesInBuffer() != 0 || (gSystemBuilder != nullptr && gSystemBuilder->IsBusy()))
        std::this_thread::yield();
}

sZKBoxSetup SetupIn(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath("UserProfiles");
    return sZKBoxSetup{dir.path() + "/Audio Core SRAM", dir.path() + "/UserProfiles/"};
}

std::unique_ptr<cZKBox> Boot(const sZKBoxSetup &setup)
{
    cSyscallPollLocker lock;
    return std::make_unique<cZKBox>(setup, nullptr);
}

void TakeDown(std::unique_ptr<cZKBox> &box)
{
    box->DestroyTCPMIDIServerThread();
    cSyscallPollLocker lock;
    box.reset();
}

// One boot, read back from the router: every object the rack registered
// and, per parameter, how many links it now informs.
void ReadRackShape()
{
    cBenchCore core;
    QTemporaryDir dir;
    std::vector<bool> before(0x10000, false);
    {
        cSyscallPollLocker lock;
        for (UWORD handle = 0; handle < 0xFFFF; ++handle)
            before[handle] = gRegistryRouter->GetObject(handle) != nullptr;
    }
    std::unique_ptr<cZKBox> box = Boot(SetupIn(dir));
    WaitUntilBuilderIdle();
    {
        cSyscallPollLocker lock;
        for (UWORD handle = 0; handle < 0xFFFF; ++handle)
        {
            cNetObject *object = gRegistryRouter->GetObject(handle);
            if (object == nullptr || before[handle])
                continue;
            gObjects.push_back({object->GetName(), object->GetNumberOfParameters()});
            for (UWORD p = 0; p < object->GetNumberOfParameters(); ++p)
                for (int k = object->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + p)); k > 0; --k)
                    gLinks.push_back({object->GetName(), UWORD(PARAMETER_BASE + p)});
        }
    }
    TakeDown(box);
}

template <class tWork> void TimeUntilIdle(benchmark::State &state, tWork work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    WaitUntilBuilderIdle();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_ZKBoxFreshStorage(benchmark::State &state)
{
    cBenchCore core;
    for (auto _ : state)
    {
        QTemporaryDir dir;
        const sZKBoxSetup setup = SetupIn(dir);
        std::unique_ptr<cZKBox> box;
        TimeUntilIdle(state, [&] { box = Boot(setup); });
        TakeDown(box);
    }
    state.counters["objects"] = double(gObjects.size());
    state.counters["links"] = double(gLinks.size());
}

void BM_ZKBoxExistingStorage(benchmark::State &state)
{
    cBenchCore core;
    QTemporaryDir dir;
    const sZKBoxSetup setup = SetupIn(dir);
    {
        std::unique_ptr<cZKBox> first = Boot(setup);
        WaitUntilBuilderIdle();
        TakeDown(first);
    }
    for (auto _ : state)
    {
        std::unique_ptr<cZKBox> box;
        TimeUntilIdle(state, [&] { box = Boot(setup); });
        TakeDown(box);
    }
}

void BM_PlainObjectsBaseline(benchmark::State &state)
{
    cBenchCore core;
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<cPlainObject>> objects;
        objects.reserve(gObjects.size() + 1);
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            for (const sObjectShape &shape : gObjects)
                objects.push_back(std::make_unique<cPlainObject>(shape.mName.c_str(), shape.mParameters));
            objects.push_back(std::make_unique<cPlainObject>(BASELINE_SINK_NAME, BASELINE_SINK_PARAMETERS));
            UWORD destination = 0;
            for (const sLinkShape &link : gLinks)
            {
                RequestParameterLink(link.mSource, link.mParameter, BASELINE_SINK_NAME,
                                     UWORD(PARAMETER_BASE + destination), true, false);
                destination = UWORD((destination + 1) % BASELINE_SINK_PARAMETERS);
            }
        });
        cSyscallPollLocker lock;
        objects.clear();
    }
}

BENCHMARK(BM_ZKBoxFreshStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZKBoxExistingStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainObjectsBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double fresh = mSeconds["BM_ZKBoxFreshStorage/manual_time"];
        const double existing = mSeconds["BM_ZKBoxExistingStorage/manual_time"];
        const double baseline = mSeconds["BM_PlainObjectsBaseline/manual_time"];
        printf("rack objects %zu, links made %zu\n", gObjects.size(), gLinks.size());
        if (baseline > 0)
            printf("fresh storage %.3f ms, existing storage %.3f ms, baseline %.3f ms; ratios %.2fx and %.2fx "
                   "(target at most 3x)\n",
                   fresh * 1e3, existing * 1e3, baseline * 1e3, fresh / baseline, existing / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    ReadRackShape();
    cRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
