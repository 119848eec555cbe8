// The user interface's patch-bay mirror applying whole lists from the
// rack's "Channel Mapper": a full 512-entry main Zorvane output list that
// patches every output and then unpatches them again, and a 128-entry
// source-A list over 64 stereo input pairs after which the UI input
// channels' stereo validation patches every right half from its left. Each run is one list,
// applied and flushed. The baseline in the same binary decodes the same
// 512 entries into a plain array of (kind, number) pairs. Target: each list
// under 5 ms, a quarter of a 20 ms tick.
#include "NetObjectShapeBench.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "QVTQtGUIComponents/RackConfiguration.h"

#include "Support/ComparingReporter.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using namespace NetObjectShapeBench;

constexpr double BUDGET_SECONDS = 0.005;

cJTNetMessage MirrorList(int entries, const std::function<std::pair<UBYTE, UWORD>(int)> &entry, UWORD method)
{
    cJTNetMessage message(UWORD(entries * 3));
    message.mMethod = method;
    message.SetLength(UWORD(entries * 3));
    for (int i = 0; i < entries; ++i)
    {
        const std::pair<UBYTE, UWORD> source = entry(i);
        message.SetDataBufferUBYTE(source.first, i * 3);
        message.SetDataBufferUWORD(source.second, i * 3 + 1);
    }
    return message;
}

struct sMirrorRig
{
    sMirrorRig()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cAudioSendReceivePointManager>("Bench Audio Send Receive Point Manager");
        // Every channel of the user interface, the inputs in 64 stereo pairs;
        // their switches need no drivers here.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        sInputConfigurationSettings pairs;
        for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++pair)
            pairs.mStereo[pair] = 1;
        mChannels = std::make_unique<cChannelManager>(sMixerConfigurationSettings::Default(), pairs, nullptr,
                                                      mManager.get(), nullptr);
    }
    ~sMirrorRig()
    {
        mChannels.reset();
        cSyscallPollLocker lock;
        mManager.reset();
    }
    std::unique_ptr<cAudioSendReceivePointManager> mManager;
    std::unique_ptr<cChannelManager> mChannels;
};

void BM_ZorvaneListPatchedAndUnpatched(benchmark::State &state)
{
    cBenchCore core;
    sMirrorRig rig;
    cJTNetMessage patched = MirrorList(
        512, [](int i) { return std::make_pair(UBYTE(SOURCE_ZORVANE_INPUT), UWORD(i)); }, 0x100C);
    cJTNetMessage unpatched = MirrorList(
        512, [](int) { return std::make_pair(UBYTE(SOURCE_MUTED_CHANNEL), UWORD(0)); }, 0x100C);
    bool patch = true;
    for (auto _ : state)
    {
        rig.mManager->NewAudioPatch(patch ? patched : unpatched, TARGET_ZORVANE_OUTPUT);
        patch = !patch;
    }
}
BENCHMARK(BM_ZorvaneListPatchedAndUnpatched)->Unit(benchmark::kMillisecond);

void BM_SourceAListWithStereoValidation(benchmark::State &state)
{
    cBenchCore core;
    sMirrorRig rig;
    // Left halves only; the right halves are left for validation to patch.
    cJTNetMessage lists[2] = {
        MirrorList(
            128,
            [](int i) {
                return (i % 2) == 0 ? std::make_pair(UBYTE(SOURCE_STAGEBOX_INPUT), UWORD(i % 64))
                                    : std::make_pair(UBYTE(SOURCE_MUTED_CHANNEL), UWORD(0));
            },
            0x1000),
        MirrorList(
            128,
            [](int i) {
                return (i % 2) == 0 ? std::make_pair(UBYTE(SOURCE_ZORVANE_INPUT), UWORD(i))
                                    : std::make_pair(UBYTE(SOURCE_MUTED_CHANNEL), UWORD(0));
            },
            0x1000)};
    int which = 0;
    for (auto _ : state)
    {
        rig.mManager->NewAudioPatch(lists[which], TARGET_INPUT_SOURCE_A);
        which = 1 - which;
    }
}
BENCHMARK(BM_SourceAListWithStereoValidation)->Unit(benchmark::kMillisecond);

void BM_BaselineDecodeIntoPairs(benchmark::State &state)
{
    cJTNetMessage patched = MirrorList(
        512, [](int i) { return std::make_pair(UBYTE(SOURCE_ZORVANE_INPUT), UWORD(i)); }, 0x100C);
    std::vector<std::pair<UBYTE, UWORD>> pairs(512);
    for (auto _ : state)
    {
        for (int i = 0; i < 512; ++i)
            pairs[size_t(i)] = {patched.GetDataBufferUBYTE(i * 3), patched.GetDataBufferUWORD(i * 3 + 1)};
        benchmark::DoNotOptimize(pairs.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineDecodeIntoPairs)->Unit(benchmark::kMillisecond);

class cMirrorReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BM_BaselineDecodeIntoPairs"];
        for (const char *name : {"BM_ZorvaneListPatchedAndUnpatched", "BM_SourceAListWithStereoValidation"})
        {
            const double seconds = mSeconds[name];
            std::printf("%s: %.3f ms per list (budget %.1f ms: %s), %.0fx the plain decode\n", name,
                        seconds * 1000.0, BUDGET_SECONDS * 1000.0, seconds <= BUDGET_SECONDS ? "met" : "MISSED",
                        baseline > 0 ? seconds / baseline : 0.0);
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    cProjectAudioPointEnvironment::Install();
    sRackConfiguration::SetReader([] {
        sRackConfiguration configuration;
        configuration.mMixerConfiguration = sMixerConfigurationSettings::Default();
        configuration.mStereoInputPairs.fill(1);
        return configuration;
    });
    return RunComparingBenchmarks<cMirrorReporter>(&argc, argv);
}
