// A mixer configuration change on the surface's strips: from the default
// configuration, with the input and FX return strips built, to a large one
// (64 buses: 8 groups, mono and stereo auxes, 2 mains, a PAFL bus and 4
// matrices), timed until every strip is rebuilt and every link made
// against stand-ins for the rack and surface objects the strips link to
// (each answers a synced link with a value). Beside it a baseline that
// registers plain net objects of the same names and sizes and queues the
// same link commands through the same builder.
#include "NetObjectShapeBench.h"
#include "StripBenchSupport.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <map>

namespace
{
using namespace NetObjectShapeBench;
using namespace StripBenchSupport;

sSurfaceChannelsConfiguration gActive;
sSurfaceChannelsConfiguration gLarge;
tLinkCommands gCommands;
std::map<std::string, UWORD> gPeers; // name -> parameters
std::vector<sObjectShape> gStrips;

sSurfaceChannelsConfiguration LargeConfiguration()
{
    sSurfaceChannelsConfiguration configuration;
    sMixerConfigurationSettings &mixer = configuration.mMixer;
    mixer.mNumberOfMonoGroups = 8;
    mixer.mNumberOfStereoGroups = 0;
    mixer.mNumberOfMonoFXSends = 0;
    mixer.mNumberOfStereoFXSends = 0;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfPAFLs = 1;
    mixer.mNumberOfMonoMatrices = 4;
    mixer.mNumberOfStereoMatrices = 0;
    mixer.mNumberOfMonoAuxes = 16;
    mixer.mNumberOfStereoAuxes = 16;
    while (!mixer.IsValid() && mixer.mNumberOfStereoAuxes > 0)
        --mixer.mNumberOfStereoAuxes;
    return configuration;
}

std::unique_ptr<cSurfaceChannels> MakeChannels()
{
    gActive = sSurfaceChannelsConfiguration();
    auto channels = std::make_unique<cSurfaceChannels>([] { return gActive; }, 0);
    channels->InitialEnquiryComplete();
    return channels;
}

// The commands the rebuild queues and the objects they name that are not strips.
void LearnLinks()
{
    cStripBenchCore core;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        cSyscallPollLocker lock;
        channels = MakeChannels();
    }
    sLearnedChange learned = LearnMixerChange(core, channels, [] { gActive = gLarge; });
    gCommands = std::move(learned.mCommands);
    gPeers = std::move(learned.mPeers);
    gStrips = std::move(learned.mStrips);
}

void BM_MixStripRebuild(benchmark::State &state)
{
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        cSyscallPollLocker lock;
        peers = MakePeers(gPeers);
        channels = MakeChannels();
    }
    WaitUntilBuilderIdle();
    for (auto _ : state)
    {
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            gActive = gLarge;
            channels->NewMixerConfiguration(false);
        });
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            gActive = sSurfaceChannelsConfiguration();
            channels->NewMixerConfiguration(false);
        }
        WaitUntilBuilderIdle();
        state.ResumeTiming();
    }
    cSyscallPollLocker lock;
    channels.reset();
    peers.clear();
    state.counters["links"] = double(gCommands.size());
}

void BM_MixStripBaseline(benchmark::State &state) { TimePlainLinks(state, gPeers, gStrips, gCommands); }

BENCHMARK(BM_MixStripRebuild)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixStripBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cMixStripReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double rebuild = mSeconds["BM_MixStripRebuild/manual_time"];
        const double baseline = mSeconds["BM_MixStripBaseline/manual_time"];
        printf("mix strips: %zu strips, %zu links\n", gStrips.size(), gCommands.size());
        if (baseline > 0)
            printf("rebuild %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 1.5x and under 2 s)\n",
                   rebuild * 1e3, baseline * 1e3, rebuild / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gLarge = LargeConfiguration();
    if (!gLarge.mMixer.IsValid())
    {
        printf("no valid configuration\n");
        return 1;
    }
    LearnLinks();
    cMixStripReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
