// A mixer configuration change of the largest valid configuration through
// the surface channels' rebuild: every per-configuration strip deleted and
// created again, with its PAFL links, until the system builder is idle.
// The rack and surface objects the strips link to stand by as peers (each
// answers a synced link with a value), as in the running program. Beside it
// a baseline that unregisters and registers the same number of plain net
// objects under the same names and parameter counts and queues the same
// link commands through the same builder.
#include "NetObjectShapeBench.h"
#include "StripBenchSupport.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <QCoreApplication>

namespace
{
using namespace NetObjectShapeBench;
using namespace StripBenchSupport;

sSurfaceChannelsConfiguration gConfiguration;
std::vector<sObjectShape> gStrips;
tLinkCommands gCommands;
std::map<std::string, UWORD> gPeers; // name -> parameters

// Every mix a mono one, so the most strips: 16 FX sends, groups, auxes,
// matrices and six mains within the 64 buses.
sSurfaceChannelsConfiguration LargestConfiguration()
{
    sSurfaceChannelsConfiguration configuration;
    sMixerConfigurationSettings &mixer = configuration.mMixer;
    mixer.mNumberOfMonoFXSends = 16;
    mixer.mNumberOfStereoFXSends = 0;
    mixer.mNumberOfMonoGroups = 14;
    mixer.mNumberOfMonoAuxes = 14;
    mixer.mNumberOfMonoMatrices = 16;
    mixer.mMainMixMode = eMainMixMode(5);
    mixer.mMainLRStereo = false;
    while (!mixer.IsValid() && mixer.mNumberOfMonoMatrices > 0)
        --mixer.mNumberOfMonoMatrices;
    return configuration;
}

// The strips of the configuration, the commands a rebuild queues and the
// objects they name that are not strips.
void LearnLinks()
{
    cStripBenchCore core;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        cSyscallPollLocker lock;
        channels = std::make_unique<cSurfaceChannels>([] { return gConfiguration; }, 0);
        channels->InitialEnquiryComplete();
    }
    sLearnedChange learned = LearnMixerChange(core, channels, [] {});
    gCommands = std::move(learned.mCommands);
    gPeers = std::move(learned.mPeers);
    gStrips = std::move(learned.mStrips);
}

void BM_SurfaceChannelsMixerChange(benchmark::State &state)
{
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        cSyscallPollLocker lock;
        peers = MakePeers(gPeers);
        channels = std::make_unique<cSurfaceChannels>([] { return gConfiguration; }, 0);
        channels->InitialEnquiryComplete();
    }
    WaitUntilBuilderIdle();
    for (auto _ : state)
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            channels->NewMixerConfiguration(false);
        });
    cSyscallPollLocker lock;
    channels.reset();
    peers.clear();
    state.counters["strips"] = double(gStrips.size());
    state.counters["links"] = double(gCommands.size());
}

void BM_PlainObjectsBaseline(benchmark::State &state)
{
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::vector<std::unique_ptr<cPlainObject>> objects;
    auto make = [&] {
        for (const sObjectShape &object : gStrips)
            objects.push_back(std::make_unique<cPlainObject>(object.mName.c_str(), object.mParameters));
        for (const auto &entry : gCommands)
            gSystemBuilder->AddLinkCommandToList(entry.first, entry.second);
    };
    {
        cSyscallPollLocker lock;
        peers = MakePeers(gPeers);
        make();
    }
    WaitUntilBuilderIdle();
    for (auto _ : state)
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            objects.clear();
            make();
        });
    cSyscallPollLocker lock;
    objects.clear();
    peers.clear();
}

BENCHMARK(BM_SurfaceChannelsMixerChange)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainObjectsBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cChannelsReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double rebuild = mSeconds["BM_SurfaceChannelsMixerChange/manual_time"];
        const double baseline = mSeconds["BM_PlainObjectsBaseline/manual_time"];
        printf("surface channels: %zu strips rebuilt, %zu links\n", gStrips.size(), gCommands.size());
        if (baseline > 0)
            printf("mixer change %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 2x)\n", rebuild * 1e3,
                   baseline * 1e3, rebuild / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gConfiguration = LargestConfiguration();
    if (!gConfiguration.mMixer.IsValid())
    {
        printf("no valid configuration\n");
        return 1;
    }
    LearnLinks();
    cChannelsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
