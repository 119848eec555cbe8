// The rack's "Mix Mixer" on its driver and the FPGA engine. A master-fader
// change of one mix with 24 configured mixes (only that mix's changed
// crosspoints and its output word are written), beside a naive baseline in
// the same binary that recomputes and writes all 64 x 64 crosspoints and 64
// output words for the same change. And a recall (method 10) of the
// 2,261-byte status of the example configuration against a fully different
// state.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"
#include "Support/MixerRig.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr UBYTE MOVED_MIX = 1; // a mono group routed to the mains and every aux

// 4 mono and 2 stereo groups, 8 mono and 2 stereo auxes, LR, one PAFL bus:
// 24 mixes.
sMixerConfigurationSettings BenchConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 4;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 2;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    return c;
}

// The status example's configuration: 2,261-byte statuses.
sMixerConfigurationSettings StatusConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 4;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoFXSends = 2;
    c.mNumberOfStereoFXSends = 2;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 4;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfMonoMatrices = 4;
    c.mNumberOfStereoMatrices = 2;
    c.mNumberOfPAFLs = 2;
    return c;
}

class cRig : cMixerRigBase
{
  public:
    explicit cRig(const sMixerConfigurationSettings &configuration = BenchConfiguration())
        : cMixerRigBase(configuration)
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        // No dispatch thread: the benchmark delivers by hand.
        gRegistryRouter->SetSyscallPollCanRun(true);
        cSyscallPollLocker lock;
        BuildRack(true);
        mDriver.reset(new cMixMixerDriver(*mStorage, mConfiguration, nullptr, nullptr, nullptr, mFilter, mFilter,
                                          mFPGA.get(), mMixProc.get(), mFollowPan.get()));
        cMixMixer *mixer = mDriver->GetMixMixer();
        // Every group on the mains and into every aux at 0 dB.
        for (int m = 0; m < 8; ++m)
        {
            mixer->SetMixGain(UBYTE(m), 0, 0);
            mixer->SetMainOnSwitch(UBYTE(m), true);
            for (int d = mixer->GetFirstMonoAux(); d < mixer->GetFirstMain(); ++d)
                mixer->SetAuxGain(UBYTE(m), UBYTE(d), 0, 0);
        }
        mKeeper.reset(new cStatusKeeper);
        gRegistryRouter->SyscallPoll();
        mFDSP.TakeCommands();
    }
    ~cRig()
    {
        {
            cSyscallPollLocker lock;
            mKeeper.reset();
            mDriver.reset();
            TearDownRack();
        }
        UninitialiseSyscall();
    }

    // The mixer's own path.
    size_t MoveMaster(GAIN gain)
    {
        cSyscallPollLocker lock;
        mDriver->GetMixMixer()->SetMixGain(MOVED_MIX, gain, 0);
        return mFDSP.TakeCommands().size();
    }

    // The naive path: the same change, then every crosspoint and output
    // worked out and written again.
    size_t MoveMasterNaively(GAIN gain)
    {
        cSyscallPollLocker lock;
        cMixMixer *mixer = mDriver->GetMixMixer();
        mixer->SetMixGain(MOVED_MIX, gain, 0);
        mFDSP.TakeCommands();
        for (int s = 0; s < cMixMixer::NUMBER_OF_MIXES; ++s)
        {
            const GAIN master = mixer->CalculateTotalMainGain(UBYTE(s));
            for (int d = 0; d < cMixMixer::NUMBER_OF_MIXES; ++d)
                mDriver->SetMatrixGain(UBYTE(s), UBYTE(d), mixer->CalculateGain(UBYTE(s), UBYTE(d), master));
        }
        for (int m = 0; m < cMixMixer::NUMBER_OF_MIXES; ++m)
            mixer->SetMixGain(UBYTE(m));
        return mFDSP.TakeCommands().size();
    }

    // A status of this mixer with every level, switch, pan and DCA of every
    // stored mix and send set from `seed`.
    std::vector<UBYTE> MakeStatus(int seed)
    {
        cSyscallPollLocker lock;
        cMixMixer *mixer = mDriver->GetMixMixer();
        for (int m = 0; m < cMixMixer::NUMBER_OF_MIXES; ++m)
        {
            mixer->SetMixGain(UBYTE(m), GAIN(-256 * ((m + seed) % 20)), 0);
            mixer->SetMixMute(UBYTE(m), (m + seed) % 2 != 0);
            mixer->SetMainOnSwitch(UBYTE(m), (m + seed) % 2 == 0);
            mixer->SetImageControl1(UBYTE(m), UWORD((m * 3 + seed * 11) % 75), 0);
            mixer->SetDCAGroupAssign(UBYTE((m + seed) % 32), UBYTE(m), seed % 2 == 0);
            for (int d = 0; d < cMixMixer::NUMBER_OF_MIXES; ++d)
            {
                mixer->SetAuxGain(UBYTE(m), UBYTE(d), GAIN(-128 * ((m + d + seed) % 30)), 0);
                mixer->SetMatrixGain(UBYTE(m), UBYTE(d), GAIN(-128 * ((m + d + seed) % 25)), 0);
                mixer->SetAuxPreSwitch(UBYTE(m), UBYTE(d), (m + d + seed) % 2 == 0);
            }
        }
        cJTNetMessage request;
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mSource = mKeeper->GetHandle();
        request.mMethod = M_ALL_GET_CURRENT_STORE;
        request.SetLength(0);
        mixer->EntrypointMessage(request);
        gRegistryRouter->SyscallPoll();
        mFDSP.TakeCommands();
        return mKeeper->mPayload;
    }

    // Method 10 with `status`, handled at once with the engine words it
    // writes.
    void Recall(const std::vector<UBYTE> &status)
    {
        mRecall.mConnectionId = LOCAL_CONNECTION_ID;
        mRecall.mSource = mKeeper->GetHandle();
        mRecall.mMethod = M_ALL_SET_CURRENT_STORE;
        mRecall.SetLength(UWORD(status.size()));
        std::copy(status.begin(), status.end(), mRecall.GetDataBuffer());
        cSyscallPollLocker lock;
        mDriver->GetMixMixer()->EntrypointMessage(mRecall);
        gRegistryRouter->SyscallPoll();
        mFDSP.TakeCommands();
    }

    std::unique_ptr<cMixMixerDriver> mDriver;
    std::unique_ptr<cStatusKeeper> mKeeper;
    cJTNetMessage mRecall;
};

void BM_MasterGainChange(benchmark::State &state)
{
    cRig rig;
    GAIN gain = 0;
    size_t words = 0;
    for (auto _ : state)
    {
        gain = gain == 0 ? -256 : 0;
        words = rig.MoveMaster(gain);
    }
    if (words == 0)
        state.SkipWithError("a master change wrote nothing");
    state.counters["words"] = double(words);
}

void BM_MasterGainChangeNaive(benchmark::State &state)
{
    cRig rig;
    GAIN gain = 0;
    size_t words = 0;
    for (auto _ : state)
    {
        gain = gain == 0 ? -256 : 0;
        words = rig.MoveMasterNaively(gain);
    }
    state.counters["words"] = double(words);
}

void BM_RecallDifferingStatus(benchmark::State &state)
{
    cRig rig(StatusConfiguration());
    const std::vector<UBYTE> first = rig.MakeStatus(0);
    const std::vector<UBYTE> second = rig.MakeStatus(1);
    if (first.size() != 2261 || second.size() != 2261 || first == second)
    {
        fprintf(stderr, "statuses of %zu and %zu bytes\n", first.size(), second.size());
        state.SkipWithError("unexpected statuses");
    }
    bool toFirst = true;
    for (auto _ : state)
    {
        rig.Recall(toFirst ? first : second);
        toFirst = !toFirst;
    }
}

BENCHMARK(BM_MasterGainChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MasterGainChangeNaive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecallDifferingStatus)->Unit(benchmark::kMicrosecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double change = mSeconds["BM_MasterGainChange"];
        const double naive = mSeconds["BM_MasterGainChangeNaive"];
        if (change > 0 && naive > 0)
            printf("master change %.2f us, naive full rewrite %.2f us, ratio %.1fx (target at least 20x)\n",
                   change * 1e6, naive * 1e6, naive / change);
        const double recall = mSeconds["BM_RecallDifferingStatus"];
        if (recall > 0)
            printf("recall of a differing 2,261-byte status %.3f ms (target under 20 ms)\n", recall * 1e3);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
