// The rack's "Mix Mixer" on its driver and the FPGA engine. A master-fader
// change of one mix with 24 configured mixes (only that mix's changed
// crosspoints and its output word are written), beside a naive baseline in
// the same binary that recomputes and writes all 64 x 64 crosspoints and 64
// output words for the same change.
#include "Common/Misc/NonVolatileStorageManager.h"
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

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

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

class cRig
{
  public:
    cRig() : mConfiguration(BenchConfiguration())
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        cSyscallPollLocker lock;
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                      cNonVolatileStorageManager::RACK_STORE_SIZE, true, false));
        mFollowPan.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mFPGA.reset(new cFPGAMixer(&mFDSP, mConfiguration));
        mMixProc.reset(new cFPGAMixProc(&mFDSP));
        mFDSP.SetOpen(true);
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
        gRegistryRouter->SyscallPoll();
        mFDSP.TakeCommands();
    }
    ~cRig()
    {
        {
            cSyscallPollLocker lock;
            mDriver.reset();
            mMixProc.reset();
            mFPGA.reset();
            mFollowPan.reset();
            mStorage.reset();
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

    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cUSBDriverFDSP mFDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFollowPanSettings> mFollowPan;
    std::unique_ptr<cFPGAMixer> mFPGA;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cMixMixerDriver> mDriver;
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

BENCHMARK(BM_MasterGainChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MasterGainChangeNaive)->Unit(benchmark::kMicrosecond);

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
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
