// A mixer configuration change of the largest valid configuration through
// the surface channels' rebuild: every per-configuration strip deleted and
// created again, until the system builder is idle. Beside it a baseline that
// unregisters and registers the same number of plain net objects under the
// same names and parameter counts. The input and FX return strips queue
// their rack links, which find no rack here and are dropped; the baseline
// queues none (StripLinksBench times those links against their peers).
#include "NetObjectShapeBench.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <QCoreApplication>

namespace
{
using namespace NetObjectShapeBench;

sSurfaceChannelsConfiguration gConfiguration;
std::vector<sObjectShape> gStrips;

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

void BM_SurfaceChannelsMixerChange(benchmark::State &state)
{
    cBenchCore core;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        cSyscallPollLocker lock;
        channels = std::make_unique<cSurfaceChannels>([] { return gConfiguration; }, 0);
        channels->InitialEnquiryComplete();
        gStrips.clear();
        for (cChannelStripControl *strip : channels->GetAllChannelStrips())
            gStrips.push_back({strip->GetName(), strip->GetNumberOfParameters()});
    }
    WaitUntilBuilderIdle();
    for (auto _ : state)
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            channels->NewMixerConfiguration(false);
        });
    cSyscallPollLocker lock;
    channels.reset();
    state.counters["strips"] = double(gStrips.size());
}

void BM_PlainObjectsBaseline(benchmark::State &state)
{
    cBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> objects;
    auto make = [&] {
        for (const sObjectShape &object : gStrips)
            objects.push_back(std::make_unique<cPlainObject>(object.mName.c_str(), object.mParameters));
    };
    {
        cSyscallPollLocker lock;
        make();
    }
    for (auto _ : state)
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            objects.clear();
            make();
        });
    cSyscallPollLocker lock;
    objects.clear();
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
        printf("surface channels: %zu strips rebuilt\n", gStrips.size());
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
    cChannelsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
