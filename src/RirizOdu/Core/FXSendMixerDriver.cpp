/*
 * Turns FX send gains into 24-bit coefficient words and stores them in the Y memory of the FX
 * DSPs, two sends to a DSP. WriteSendLevel and SetFXSendPAFL pick a coefficient or zero, then put
 * the same word at two neighbouring addresses through Write. Both depend on the short-send flags,
 * so TurnOnShortSend changes the flag before it has the mixer refresh that send.
 */
#include "RirizOdu/Core/FXSendMixerDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FXSendMixer.h"

cFXSendMixerDriver::cFXSendMixerDriver(cDSPManager *dspManager, cNonVolatileStorageManager &storage,
                                       const sMixerConfigurationSettings &configuration,
                                       cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                                       const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                                       const cStageBoxSceneSafesOrRecallFilter &updateFilter)
    : mDSPManager(dspManager)
{
    // The mixer receives this driver while it is still being built, so the flags, which have no
    // initialiser, must hold values first.
    for (bool &on : mShortSend)
        on = true;
    mFXSendMixer = new cFXSendMixer(this, storage, configuration, dcaLevelsAndMutes, safesFilter, updateFilter);
    mAudioObject = mFXSendMixer;
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
    mFXSendMixer = nullptr;
}

ULONG cFXSendMixerDriver::GetCoefficient(int gain)
{
    // Clamping before the cast to short keeps a gain plus offset from wrapping round.
    if (gain < -32767)
        gain = -32767;
    if (gain > 32767)
        gain = 32767;
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(short(gain))) & 0xFFFFFF;
}

void cFXSendMixerDriver::Write(UBYTE send, ULONG address, ULONG value)
{
    cDSPM5637x *dsp = mDSPManager ? mDSPManager->GetFxDSP(UBYTE(send / 2)) : nullptr;
    if (dsp)
        dsp->WriteULONGYMem(address, value);
}

void cFXSendMixerDriver::WriteSendLevel(UBYTE send, GAIN totalGain, bool muted)
{
    if (send >= NUMBER_OF_SENDS)
        return;
    // The short path is tested first, so its fixed word goes out even for a muted send. The lowest
    // gain let through gives -23521 - 9246 = -32767, the bottom of GetCoefficient's range.
    ULONG word;
    if (!mShortSend[send])
        word = GetCoefficient(SEND_OFFSET);
    else if (muted || totalGain < SEND_FLOOR)
        word = 0;
    else
        word = GetCoefficient(int(totalGain) + SEND_OFFSET);
    // Send 5 is the odd send of DSP 2 and lands on 0x602 and 0x603.
    const ULONG address = SEND_ADDRESS + 2 * (send % 2);
    Write(send, address, word);
    Write(send, address + 1, word);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE send, UBYTE pafl, GAIN gain)
{
    if (pafl > 1)
    {
        ERR_TRACE("Invalid PAFLNumber(%d) for FX sends", int(pafl));
        return;
    }
    if (send >= NUMBER_OF_SENDS)
        return;
    const ULONG word = gain >= PAFL_FLOOR && mShortSend[send] ? GetCoefficient(int(gain) + PAFL_OFFSET) : 0;
    // The address is always even, so address | 1 is the next word: send 1 on bus 0 takes 0x608 and
    // 0x609.
    const ULONG address = (pafl == 0 ? PAFL_ADDRESS_BUS_0 : PAFL_ADDRESS_BUS_1) + 2 * (send % 2);
    Write(send, address, word);
    Write(send, address | 1, word);
}

void cFXSendMixerDriver::TurnOnShortSend(UBYTE send, bool on)
{
    if (send >= NUMBER_OF_SENDS)
    {
        ERR_TRACE("FX send %d out of range", int(send));
        return;
    }
    if (mShortSend[send] == on)
        return;
    mShortSend[send] = on;
    if (mFXSendMixer)
        mFXSendMixer->RefreshSend(send);
}

void cFXSendMixerDriver::NewMixerConfiguration()
{
    if (mFXSendMixer)
        mFXSendMixer->NewMixerConfiguration();
}

void cFXSendMixerDriver::SetSuppressEditorLocalDependencies(bool on)
{
    if (mFXSendMixer)
        mFXSendMixer->SetSuppressEditorLocalDependencies(on);
}
