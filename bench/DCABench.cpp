// "DCA Levels and Mutes" driving the four mixers that hold DCA members: one
// step of a DCA fade (every fourth action tick) with 8 of 128 inputs, 2 FX
// returns, 4 of 24 mixes and 2 FX sends in the DCA, written through the
// input, FX return, mix and FX send mixers, beside a naive baseline in the
// same binary that takes the same step and then works out and writes every
// crosspoint of every mixer and every FX send word again.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/ComparingReporter.h"
#include "Support/MixerRig.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace
{
// The automatic mic mixer the input mixer links to, with nothing to say.
class cSilentAutoMicMixer : public cNetObject
{
  public:
    cSilentAutoMicMixer() : cNetObject("AutoMicMixer", 0x100) {}
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

constexpr UBYTE FADED_DCA = 0;
constexpr UWORD FADE_FRAMES = 4096;

// 4 mono and 2 stereo groups, 4 mono FX sends, 8 mono and 2 stereo auxes,
// LR, one PAFL bus: 24 mixes besides the PAFL pair.
sMixerConfigurationSettings BenchConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 4;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoFXSends = 4;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 2;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    return c;
}

class cRig : cMixerRigBase
{
  public:
    cRig() : cMixerRigBase(BenchConfiguration())
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        // No dispatch thread: the benchmark delivers by hand.
        gRegistryRouter->SetSyscallPollCanRun(true);
        cSyscallPollLocker lock;
        BuildRack(true);
        mMainPAFLGains.reset(new cMainPAFLGains(*mStorage));
        mDSPManager.reset(new cDSPManager(nullptr));
        // The input mixer links the automatic mic mixer's inputs.
        mAutoMicMixer = MakeNetObject<cSilentAutoMicMixer>();
        mDCA.reset(new cDCALevelsAndMutes(*mStorage, mFilter, mFilter, mConfiguration));
        mInputDriver.reset(new cInputMixerDriver(*mStorage, mConfiguration, mPairs, mDCA.get(), nullptr, nullptr,
                                                 mFilter, mFilter, mFPGA.get(), mFollowPan.get()));
        mFXDriver.reset(new cFXMixerDriver(*mStorage, mConfiguration, mDCA.get(), nullptr, mFilter, mFilter,
                                           mFPGA.get(), mFollowPan.get()));
        mSendDriver.reset(new cFXSendMixerDriver(mDSPManager.get(), *mStorage, mConfiguration, mDCA.get(), mFilter,
                                                 mFilter));
        mMixDriver.reset(new cMixMixerDriver(*mStorage, mConfiguration, mDCA.get(), nullptr, nullptr, mFilter,
                                             mFilter, mFPGA.get(), mMixProc.get(), mFollowPan.get()));
        mDCA->TellMixersOfSettings();

        cInputMixer *input = mInputDriver->GetInputMixer();
        cMixMixer *mix = mMixDriver->GetMixMixer();
        // Every input and group on the mains and into every aux at 0 dB;
        // every eighth input and every third group, two returns and two
        // sends in the DCA.
        for (int i = 0; i < cInputMixer::NUMBER_OF_INPUTS; ++i)
        {
            input->SetMainGain(UBYTE(i), 0, 0);
            input->SetMainOnSwitch(UBYTE(i), true);
            // The gain law reads each bus's own switch: group switches feed
            // groups, aux switches and levels auxes and FX sends.
            for (int b = 0; b < input->GetStartOfMainBusNumber(); ++b)
            {
                input->SetGroupSwitch(UBYTE(i), UBYTE(b), true);
                input->SetAuxOnSwitch(UBYTE(i), UBYTE(b), true);
                input->SetAuxGain(UBYTE(i), UBYTE(b), 0, 0);
            }
            if (i % 16 == 0)
                input->SetDCAGroupAssign(FADED_DCA, UBYTE(i), true);
        }
        cFXMixer *fx = mFXDriver->GetFXMixer();
        for (int r = 0; r < cFXMixer::NUMBER_OF_INPUTS; ++r)
        {
            fx->SetMainGain(UBYTE(r), 0, 0);
            fx->SetMainOnSwitch(UBYTE(r), true);
        }
        fx->SetDCAGroupAssign(FADED_DCA, 0, true);
        fx->SetDCAGroupAssign(FADED_DCA, 2, true);
        for (int m = 0; m < mix->GetFirstMonoAux(); ++m)
        {
            mix->SetMixGain(UBYTE(m), 0, 0);
            mix->SetMainOnSwitch(UBYTE(m), true);
        }
        for (int m : {0, 3, 4, 9})
            mix->SetDCAGroupAssign(FADED_DCA, UBYTE(m), true);
        cFXSendMixer *sends = mSendDriver->GetFXSendMixer();
        for (int s = 0; s < cFXSendMixer::NUMBER_OF_SENDS; ++s)
            sends->MIDISetMainGain(UBYTE(s), 0x8000);
        sends->SetDCAGroupAssign(FADED_DCA, 0, true);
        sends->SetDCAGroupAssign(FADED_DCA, 1, true);
        gRegistryRouter->SyscallPoll();
        Drain();
        mFadeMessage.mConnectionId = LOCAL_CONNECTION_ID;
        mFadeMessage.mSource = INVALID_HANDLE;
        mFadeMessage.mMethod = DCALevelsAndMutesProtocol::Gain(FADED_DCA);
        mFadeMessage.SetLength(4);
    }
    ~cRig()
    {
        {
            cSyscallPollLocker lock;
            mMixDriver.reset();
            mSendDriver.reset();
            mFXDriver.reset();
            mInputDriver.reset();
            mDCA.reset();
            mDSPManager.reset();
            mAutoMicMixer.reset();
            mMainPAFLGains.reset();
            TearDownRack();
        }
        UninitialiseSyscall();
    }

    // Engine and DSP words written since the last call.
    size_t Drain()
    {
        size_t words = mFDSP.TakeCommands().size();
        for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
            words += mDSPManager->GetFxDSP(d)->TakeWrites().size();
        return words;
    }

    // One fade step: four ticks of the DCA object (the fourth moves the
    // DCA and tells the mixers). A finished fade turns round first.
    size_t FadeStep()
    {
        cSyscallPollLocker lock;
        if (!mDCA->IsFadeActive())
        {
            mToOff = !mToOff;
            mFadeMessage.SetDataBufferUWORD(mToOff ? 0x8000 - 5120 : 0x8000, 0);
            mFadeMessage.SetDataBufferUWORD(FADE_FRAMES, 2);
            mDCA->EntrypointMessage(mFadeMessage);
            gRegistryRouter->SyscallPoll();
            Drain();
        }
        for (int t = 0; t < 4; ++t)
            mDCA->ActionTick();
        return Drain();
    }

    // The same step, then every crosspoint of every mixer and every FX send
    // worked out and written again.
    size_t FadeStepNaively()
    {
        size_t words = FadeStep();
        cSyscallPollLocker lock;
        cInputMixer *input = mInputDriver->GetInputMixer();
        for (int i = 0; i < cInputMixer::NUMBER_OF_INPUTS; ++i)
        {
            const GAIN total = input->CalculateTotalMainGain(UBYTE(i));
            for (int b = 0; b < cMixer::NUMBER_OF_BUSES; ++b)
                mInputDriver->SetMatrixGain(UBYTE(i), UBYTE(b), input->CalculateGain(UBYTE(i), UBYTE(b), total));
        }
        cFXMixer *fx = mFXDriver->GetFXMixer();
        for (int r = 0; r < cFXMixer::NUMBER_OF_INPUTS; ++r)
        {
            const GAIN total = fx->CalculateTotalMainGain(UBYTE(r));
            for (int b = 0; b < cMixer::NUMBER_OF_BUSES; ++b)
                mFXDriver->SetMatrixGain(UBYTE(r), UBYTE(b), fx->CalculateGain(UBYTE(r), UBYTE(b), total));
        }
        cMixMixer *mix = mMixDriver->GetMixMixer();
        for (int s = 0; s < cMixMixer::NUMBER_OF_MIXES; ++s)
        {
            const GAIN master = mix->CalculateTotalMainGain(UBYTE(s));
            for (int d = 0; d < cMixMixer::NUMBER_OF_MIXES; ++d)
                mMixDriver->SetMatrixGain(UBYTE(s), UBYTE(d), mix->CalculateGain(UBYTE(s), UBYTE(d), master));
        }
        for (int m = 0; m < cMixMixer::NUMBER_OF_MIXES; ++m)
            mix->SetMixGain(UBYTE(m));
        for (int s = 0; s < cFXSendMixer::NUMBER_OF_SENDS; ++s)
            mSendDriver->GetFXSendMixer()->RefreshSend(UBYTE(s));
        return words + Drain();
    }

    sInputConfigurationSettings mPairs;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cDSPManager> mDSPManager;
    tNetObjectPtr<cSilentAutoMicMixer> mAutoMicMixer;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cFXMixerDriver> mFXDriver;
    std::unique_ptr<cFXSendMixerDriver> mSendDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    cJTNetMessage mFadeMessage;
    bool mToOff = false;
};

void BM_DCAFadeStep(benchmark::State &state)
{
    cRig rig;
    size_t words = 0;
    for (auto _ : state)
        words = rig.FadeStep();
    if (words == 0)
        state.SkipWithError("a fade step wrote nothing");
    state.counters["words"] = double(words);
}

void BM_DCAFadeStepNaive(benchmark::State &state)
{
    cRig rig;
    size_t words = 0;
    for (auto _ : state)
        words = rig.FadeStepNaively();
    state.counters["words"] = double(words);
}

BENCHMARK(BM_DCAFadeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DCAFadeStepNaive)->Unit(benchmark::kMicrosecond);

class cRatioReporter : public cComparingReporter
{
  protected:
    void PrintComparisons() override
    {
        const double step = mSeconds["BM_DCAFadeStep"];
        const double naive = mSeconds["BM_DCAFadeStepNaive"];
        if (step > 0 && naive > 0)
            printf("DCA fade step %.2f us (target under 2 ms), naive full refresh %.2f us, ratio %.1fx "
                   "(target at least 10x)\n",
                   step * 1e6, naive * 1e6, naive / step);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
