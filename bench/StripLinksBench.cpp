// The links of the input and FX return strips: 128 input strips and 16 FX
// return strips of the default mixer configuration are built against
// stand-ins for every rack and surface object they link to (each answers a
// synced link with a value), and timed until every link is made and every
// synced value has arrived. Beside it a baseline that queues the same link
// commands between plain net objects of the same names through the same
// builder.
#include "NetObjectShapeBench.h"
#include "StripBenchSupport.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/StripFXReturnChannel.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace
{
using namespace NetObjectShapeBench;
using namespace StripBenchSupport;

sMixerConfigurationSettings gMixer;
sStripServices gServices;
tLinkCommands gCommands;
std::map<std::string, UWORD> gPeers; // name -> parameters
size_t gLinks = 0;

constexpr int INPUTS = 128;
constexpr int FX_RETURNS = 16;

// Strip k: the inputs, then the FX returns.
std::string StripName(int k)
{
    char name[OBJECT_PATH_SIZE];
    if (k < INPUTS)
        std::snprintf(name, sizeof name, "Surface Strip, Input Channel %02d", k + 1);
    else
        std::snprintf(name, sizeof name, "Surface Strip, FX Return Channel %02d", k - INPUTS + 1);
    return name;
}

std::vector<std::unique_ptr<cNetObject>> MakeStrips()
{
    std::vector<std::unique_ptr<cNetObject>> strips;
    for (int k = 0; k < INPUTS + FX_RETURNS; ++k)
        if (k < INPUTS)
            strips.push_back(std::make_unique<cStripInputChannel>(
                StripName(k).c_str(), sStripConfig{INPUT_CHANNEL, UBYTE(k)}, false, &gMixer, &gServices));
        else
            strips.push_back(std::make_unique<cStripFXReturnChannel>(
                StripName(k).c_str(), sStripConfig{FX_RETURN_CHANNEL, UBYTE(k - INPUTS)}, &gMixer, &gServices));
    return strips;
}

// The commands the strips queue and the objects they name that are not strips.
void LearnLinks()
{
    cStripBenchCore core;
    core.mBuilder->mKeep = true;
    std::vector<std::unique_ptr<cNetObject>> strips;
    {
        cSyscallPollLocker lock;
        strips = MakeStrips();
    }
    WaitUntilBuilderIdle();
    {
        cSyscallPollLocker lock;
        gCommands = core.mBuilder->mCommands;
        gPeers = PeersOf(gCommands);
        gLinks = gCommands.size();
        strips.clear();
    }
}

void BM_StripLinks(benchmark::State &state)
{
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    std::vector<std::unique_ptr<cNetObject>> strips;
    {
        cSyscallPollLocker lock;
        peers = MakePeers(gPeers);
    }
    for (auto _ : state)
    {
        TimeUntilIdle(state, [&] {
            cSyscallPollLocker lock;
            strips = MakeStrips();
        });
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            strips.clear();
        }
        WaitUntilBuilderIdle();
        state.ResumeTiming();
    }
    cSyscallPollLocker lock;
    strips.clear();
    peers.clear();
    state.counters["links"] = double(gLinks);
}

void BM_PlainLinksBaseline(benchmark::State &state)
{
    std::vector<sObjectShape> strips;
    for (int k = 0; k < INPUTS + FX_RETURNS; ++k)
        strips.push_back(
            {StripName(k), k < INPUTS ? cStripInputChannel::PARAMETERS : cStripFXReturnChannel::PARAMETERS});
    TimePlainLinks(state, gPeers, strips, gCommands);
}

BENCHMARK(BM_StripLinks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLinksBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cStripLinksReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double strips = mSeconds["BM_StripLinks/manual_time"];
        const double baseline = mSeconds["BM_PlainLinksBaseline/manual_time"];
        printf("strip links: %zu links of 128 input and 16 FX return strips\n", gLinks);
        if (baseline > 0)
            printf("strips %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 1.5x, and under 1 s)\n",
                   strips * 1e3, baseline * 1e3, strips / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gMixer = sMixerConfigurationSettings::Default();
    LearnLinks();
    cStripLinksReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
