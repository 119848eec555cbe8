// One fader move on one of 128 inputs of the input-side mixer engine (the
// main gain set at once, that input's crosspoints recomputed, only changed
// ones handed to a counting driver), beside a naive baseline that recomputes
// all 128 x 64 crosspoints and hands every one to the driver for the same
// move; and a full refresh of the mixer.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/Mixer.h"
#include "RirizOdu/Core/MixerDriver.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{
// UBYTE holds 0 to 255, so 128 fits, but the loops below count in int and cast at each call.
constexpr UBYTE INPUTS = 128;
constexpr UBYTE MOVED_INPUT = 17;

// The using lines make GetRecords public, because the naive baseline writes a fader straight into
// an input's record. The empty overrides keep notifications to other objects out of the measured
// time.
class cBenchMixer : public cMixer
{
  public:
    using cMixer::cMixer;
    using cMixer::GetRecords;
    using cMixer::SyncFollowPans;
    // An override with this name would hide the other overloads of the base class, so the using
    // line above brings them back and this call can reach the one that takes an input count. It
    // passes the full number of inputs.
    void SyncFollowPans(UWORD fadeTime) override { SyncFollowPans(fadeTime, GetNumberOfInputs()); }

  protected:
    void ConfigureInputStereoStatus() override {}
    void MuteChanged(UBYTE) override {}
    void MutedByDCAChanged(UBYTE, bool) override {}
    void InformObjectsOfNewRawGain(UBYTE, UBYTE) override {}
    void InformObjectsOfNewSettings() override {}
    UWORD GetImageControl1ParameterBase() const override { return 0; }
    UWORD GetImageControl2ParameterBase() const override { return 0; }
    UWORD GetAuxPanParameterBase() const override { return 0; }
    UWORD GetMatrixPanParameterBase() const override { return 0; }
    const sInputSceneSafeRecallFilterBase &GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter,
                                                                      UBYTE input) const override
    {
        return filter.mInputs[input];
    }
};

class cCountingDriver : public cMixerDriver
{
  public:
    void SetMatrixGain(UBYTE, UBYTE, GAIN gain) override
    {
        // Counting is the driver's whole work, so the times show the mixer's arithmetic and not a
        // device. DoNotOptimize keeps the compiler from dropping the gain calculation, whose
        // result nothing else reads.
        ++mWrites;
        benchmark::DoNotOptimize(gain);
    }
    // The mixer's constructor takes the driver's address, so the driver has to exist first and
    // learns of the mixer here, in a second step. Both pointers refer to the same object.
    void Attach(cMixer *mixer)
    {
        mMixer = mixer;
        mAudioObject = mixer;
    }
    void Detach()
    {
        // The audio object goes first and the mixer pointer is cleared after it, so mMixer is not
        // left pointing at the old mixer.
        DestroyAudioObject();
        mMixer = nullptr;
    }
    long mWrites = 0;
};

// A full rack: every one of the 64 buses in use, every input routed to every
// group, send and matrix at 0 dB, faders at 0 dB.
sMixerConfigurationSettings FullConfiguration()
{
    sMixerConfigurationSettings c;
    // Counting a stereo bus as two, groups take 8 + 2 x 4 = 16 buses, FX sends 16, auxes 16 and
    // matrices 4 + 2 x 2 = 8. That makes 56 and leaves 8 of the 64 for the main mix and the PAFL.
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfStereoGroups = 4;
    c.mNumberOfMonoFXSends = 8;
    c.mNumberOfStereoFXSends = 4;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 4;
    c.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    c.mNumberOfMonoMatrices = 4;
    c.mNumberOfStereoMatrices = 2;
    return c;
}

class cRig
{
  public:
    cRig() : mConfiguration(FullConfiguration())
    {
        // The syscall layer must be up before the poll lock is taken. The lock is then held to the
        // end of the constructor, over the building of the mixer and all its settings.
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        cSyscallPollLocker lock;
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                      cNonVolatileStorageManager::RACK_STORE_SIZE, true, false));
        mFollowPan.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mFilter.reset(new cStageBoxSceneSafesOrRecallFilter);
        mMixer = new cBenchMixer("Bench Mixer", 1, *mStorage, INPUTS, &mDriver, mConfiguration, nullptr, *mFilter,
                                 *mFilter, mFollowPan.get());
        mDriver.Attach(mMixer);
        for (int input = 0; input < INPUTS; ++input)
        {
            mMixer->SetMainGain(UBYTE(input), 0, 0);
            // Each bus number goes to all three setters, whatever kind of bus it is, so this loop
            // need not know how the configuration divides the 64 buses.
            for (int bus = 0; bus < cMixer::NUMBER_OF_BUSES; ++bus)
            {
                mMixer->SetGroupSwitch(UBYTE(input), UBYTE(bus), true);
                mMixer->SetAuxGain(UBYTE(input), UBYTE(bus), 0, 0);
                mMixer->SetMatrixGain(UBYTE(input), UBYTE(bus), 0, 0);
            }
        }
    }
    ~cRig()
    {
        {
            // The inner block releases the lock before UninitialiseSyscall runs. Inside it the
            // mixer is detached first, since it was built on the follow-pan settings and the
            // storage that are reset after it.
            cSyscallPollLocker lock;
            mDriver.Detach();
            mFollowPan.reset();
            mStorage.reset();
        }
        UninitialiseSyscall();
    }

    // Declared first and so destroyed last: the temporary directory is removed only after the
    // storage kept in it is gone.
    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFollowPanSettings> mFollowPan;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mFilter;
    cCountingDriver mDriver;
    cBenchMixer *mMixer = nullptr;
};

void BM_FaderMove(benchmark::State &state)
{
    cRig rig;
    GAIN gain = 0;
    // Discards whatever the rig's set-up wrote, so the counter covers the timed moves only.
    rig.mDriver.mWrites = 0;
    for (auto _ : state)
    {
        // Alternates between -256 and 0, starting with -256, so each move is a real change.
        // Repeating one value would leave no changed crosspoints to write.
        gain = gain == 0 ? -256 : 0;
        rig.mMixer->SetMainGain(MOVED_INPUT, gain, 0);
    }
    state.counters["writes/move"] = double(rig.mDriver.mWrites) / double(state.iterations());
}

void BM_FaderMoveNaiveBaseline(benchmark::State &state)
{
    cRig rig;
    GAIN gain = 0;
    rig.mDriver.mWrites = 0;
    for (auto _ : state)
    {
        gain = gain == 0 ? -256 : 0;
        // Writes the record directly, without SetMainGain, so the engine's own selective update is
        // not part of the baseline's time.
        rig.mMixer->GetRecords()[MOVED_INPUT].mMainGain.SetGain(gain, 0);
        for (int input = 0; input < INPUTS; ++input)
        {
            // The total depends on the input alone, so it is worked out once per input and reused
            // for its 64 buses: 128 totals for 8192 crosspoints.
            const GAIN total = rig.mMixer->CalculateTotalMainGain(UBYTE(input));
            for (int bus = 0; bus < cMixer::NUMBER_OF_BUSES; ++bus)
                rig.mDriver.SetMatrixGain(UBYTE(input), UBYTE(bus),
                                          rig.mMixer->CalculateGain(UBYTE(input), UBYTE(bus), total));
        }
    }
    // Comes to 128 x 64 = 8192 for each move, the figure to hold against the same counter of
    // BM_FaderMove.
    state.counters["writes/move"] = double(rig.mDriver.mWrites) / double(state.iterations());
}

void BM_RefreshMixer(benchmark::State &state)
{
    cRig rig;
    for (auto _ : state)
        rig.mMixer->RefreshMixer();
}

BENCHMARK(BM_FaderMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaderMoveNaiveBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshMixer)->Unit(benchmark::kMillisecond);

// After the usual table: the fader move against the baseline, and the
// refresh against its 2 ms budget.
class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The keys must match the function names given to BENCHMARK. The checks for times above
        // zero skip a comparison that has no measurement and prevent a division by zero.
        const double move = mSeconds["BM_FaderMove"];
        const double naive = mSeconds["BM_FaderMoveNaiveBaseline"];
        const double refresh = mSeconds["BM_RefreshMixer"];
        if (move > 0 && naive > 0)
            printf("fader move %.2f us, naive baseline %.2f us, ratio %.1fx (target at least 50x)\n", move * 1e6,
                   naive * 1e6, naive / move);
        if (refresh > 0)
            printf("full RefreshMixer %.3f ms (target under 2 ms)\n", refresh * 1e3);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
