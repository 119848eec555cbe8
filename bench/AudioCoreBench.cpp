// Building the rack's audio core (every input, mix, unit, intermediate and
// global object, then every link they queue, until the link builder is
// idle), on a fresh and on an existing rack store, beside a baseline that
// registers the same number of plain net objects under the same names and
// parameter counts and queues the same number of links between them.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
class cPlainObject : public cNetObject
{
  public:
    cPlainObject(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cPlainObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

struct sRack
{
    std::unique_ptr<QTemporaryDir> mDir;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cZKIdentification> mIdentification;
    std::unique_ptr<cAudioCoreDM> mCore;
};

// What one build registered and queued, for the baseline.
std::vector<std::pair<std::string, UWORD>> gNames;
ULONG gLinks = 0;

void DrainUntilIdle()
{
    // Every link names objects that exist, so the builder never waits for a
    // tick; the bound only keeps a fault from hanging the run.
    for (int round = 0; round < 1000; ++round)
    {
        gRegistryRouter->SyscallPoll();
        if (!gSystemBuilder->IsBusy() && SyscallGetNumberOfMessagesInBuffer() == 0)
            return;
    }
    fprintf(stderr, "link builder still busy\n");
}

void BuildRack(sRack &rack, bool clear)
{
    rack.mStorage = std::make_unique<cNonVolatileStorageManager>(
        rack.mDir->path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, clear, true);
    rack.mIdentification = std::make_unique<cZKIdentification>(*rack.mStorage);
    rack.mCore = std::make_unique<cAudioCoreDM>(rack.mUSB.get(), rack.mDSP.get(), *rack.mStorage, rack.mFilter,
                                                nullptr, nullptr, nullptr, false, nullptr);
    DrainUntilIdle();
}

void TearDownRack(sRack &rack)
{
    rack.mCore.reset();
    rack.mIdentification.reset();
    rack.mStorage.reset();
    DrainUntilIdle();
}

void StartCore()
{
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
}

void BM_AudioCore(benchmark::State &state, bool freshStore)
{
    StartCore();
    sRack rack;
    rack.mDir = std::make_unique<QTemporaryDir>();
    rack.mUSB = std::make_unique<cUSBManager>(nullptr, "Version 3.4");
    rack.mDSP = std::make_unique<cDSPManager>(rack.mUSB.get());
    // One build to lay the store down and learn the names and links.
    const size_t before = [] {
        size_t count = 0;
        for (UWORD h = 1; h < MAX_HANDLE; ++h)
            count += gRegistryRouter->GetObject(h) != nullptr;
        return count;
    }();
    const ULONG linksBefore = gSystemBuilder->GetLinksRequested();
    BuildRack(rack, true);
    if (gNames.empty())
    {
        for (UWORD h = 1; h < MAX_HANDLE; ++h)
            if (cNetObject *object = gRegistryRouter->GetObject(h))
                gNames.emplace_back(object->GetName(), object->GetNumberOfParameters());
        gNames.erase(gNames.begin(), gNames.begin() + long(before));
        gLinks = gSystemBuilder->GetLinksRequested() - linksBefore;
    }
    TearDownRack(rack);

    for (auto _ : state)
    {
        BuildRack(rack, freshStore);
        state.PauseTiming();
        TearDownRack(rack);
        state.ResumeTiming();
    }
    state.counters["objects"] = double(gNames.size());
    state.counters["links"] = double(gLinks);
    rack = sRack();
    UninitialiseSyscall();
}

void BM_AudioCoreFreshStore(benchmark::State &state) { BM_AudioCore(state, true); }
void BM_AudioCoreExistingStore(benchmark::State &state) { BM_AudioCore(state, false); }

// The same names and parameter counts as plain objects, and as many links,
// each from one object's first parameter to the next object's, with sync.
void BM_PlainObjectsBaseline(benchmark::State &state)
{
    StartCore();
    std::vector<std::unique_ptr<cPlainObject>> objects;
    objects.reserve(gNames.size());
    for (auto _ : state)
    {
        for (const auto &name : gNames)
            objects.emplace_back(new cPlainObject(name.first.c_str(), name.second));
        std::vector<size_t> linkable;
        for (size_t i = 0; i < objects.size(); ++i)
            if (gNames[i].second > 0)
                linkable.push_back(i);
        for (ULONG l = 0; l < gLinks && linkable.size() > 1; ++l)
        {
            sParameterLinkingCommand command;
            command.SetSourcePath(gNames[linkable[l % linkable.size()]].first.c_str());
            command.SetDestinationPath(gNames[linkable[(l + 1) % linkable.size()]].first.c_str());
            command.mSourceParam = PARAMETER_BASE;
            command.mDestParam = PARAMETER_BASE;
            command.mSync = 1;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
        DrainUntilIdle();
        state.PauseTiming();
        objects.clear();
        DrainUntilIdle();
        state.ResumeTiming();
    }
    UninitialiseSyscall();
}

// A new mixer configuration (message 264 to "ZK Box Identification"), from
// its receipt until the link builder is idle again: the mix side rebuilt in
// its store regions with its links. Each run switches between the default
// layout and one with two mono FX sends and two mono matrices, so every run
// moves the mixes from the auxes on.
void BM_MixerReconfiguration(benchmark::State &state)
{
    StartCore();
    sRack rack;
    rack.mDir = std::make_unique<QTemporaryDir>();
    rack.mUSB = std::make_unique<cUSBManager>(nullptr, "Version 3.4");
    rack.mDSP = std::make_unique<cDSPManager>(rack.mUSB.get());
    BuildRack(rack, true);
    rack.mIdentification->SetACDM(rack.mCore.get());

    sMixerConfigurationSettings layouts[2] = {sMixerConfigurationSettings::Default(),
                                              sMixerConfigurationSettings::Default()};
    layouts[1].mNumberOfMonoFXSends = 2;
    layouts[1].mNumberOfMonoMatrices = 2;
    const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
    int next = 1;
    for (auto _ : state)
    {
        cJTNetMessage message(length);
        message.SetLength(UWORD(length));
        // The flag after the layout marks it as meant to be applied.
        message.SetDataBufferUBYTE(1, layouts[next].PackJTNetMessage(message, 0));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = rack.mIdentification->GetHandle();
        message.mSource = rack.mIdentification->GetHandle();
        message.mMethod = IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION;
        rack.mIdentification->EntrypointMessage(message);
        DrainUntilIdle();
        next = 1 - next;
    }
    TearDownRack(rack);
    rack = sRack();
    UninitialiseSyscall();
}

BENCHMARK(BM_AudioCoreFreshStore)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AudioCoreExistingStore)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainObjectsBaseline)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MixerReconfiguration)->Unit(benchmark::kMillisecond)->MinTime(1.0);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double fresh = mSeconds["BM_AudioCoreFreshStore"];
        const double existing = mSeconds["BM_AudioCoreExistingStore"];
        const double baseline = mSeconds["BM_PlainObjectsBaseline"];
        if (baseline > 0)
            printf("audio core %.1f ms fresh, %.1f ms existing; baseline %.1f ms; ratios %.2fx, %.2fx "
                   "(target at most 3x)\n",
                   fresh * 1e3, existing * 1e3, baseline * 1e3, fresh / baseline, existing / baseline);
        const double reconfiguration = mSeconds["BM_MixerReconfiguration"];
        if (reconfiguration > 0)
            printf("mixer reconfiguration %.1f ms until the link builder is idle (%.0f%% of a fresh build)\n",
                   reconfiguration * 1e3, fresh > 0 ? 100 * reconfiguration / fresh : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Keep the unit-type setting away from the user's own settings.
    QTemporaryDir settings;
    QCoreApplication::setOrganizationName(QStringLiteral("KalixVantorBench"));
    QCoreApplication::setApplicationName(QStringLiteral("AudioCoreBench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
