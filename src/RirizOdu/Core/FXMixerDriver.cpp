/*
 * Turns return gains into crosspoint words for the FPGA mix engine, gated by one switch per stereo
 * return. The driver builds a cFXMixer, hands it a pointer to itself and keeps that one object
 * under three pointers. Gains come in through SetMatrixGain, which writes 0 while the return's
 * switch is off. Switching a return off clears its crosspoints here directly, but switching it on
 * goes through the mixer's RefreshMixer, because the driver stores switches and no gains.
 */
#include "RirizOdu/Core/FXMixerDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace FXMixerDriver
{
const sMixerConfigurationSettings &MixerConfiguration()
{
    // Static, so the reference handed back stays valid after the call when there is no
    // identification.
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    if (gZKIdentification)
        return gZKIdentification->GetMixerConfiguration();
    ERR_TRACE("FX return mixer created without a rack identification");
    return blank;
}
} // namespace FXMixerDriver

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                               cMCADeltaManagerLink *mcaDeltaManager,
                               const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                               const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                               cFollowPanSettings *followPanSettings)
    : cFXMixerDriver(storage, FXMixerDriver::MixerConfiguration(), dcaLevelsAndMutes, mcaDeltaManager, recallFilter,
                     updateFilter, fpgaMixer, followPanSettings)
{
}

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager &storage,
                               const sMixerConfigurationSettings &mixerConfiguration,
                               cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                               const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                               const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                               cFollowPanSettings *followPanSettings)
    : mFPGAMixer(fpgaMixer)
{
    // The switches have no initialiser and must be set before the mixer is built: its constructor
    // already writes crosspoints, and SetMatrixGain reads them.
    for (bool &on : mShortReturn)
        on = true;
    mFXMixer = new cFXMixer(this, storage, mixerConfiguration, dcaLevelsAndMutes, mcaDeltaManager, recallFilter,
                            updateFilter, followPanSettings);
    mMixer = mFXMixer;
    mAudioObject = mFXMixer;
}

cFXMixerDriver::~cFXMixerDriver()
{
    cSyscallPollLocker lock;
    // Goes first, while the mixer pointers are still set; the lock is held until the destructor
    // body ends.
    DestroyAudioObject();
    mMixer = mFXMixer = nullptr;
}

void cFXMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain)
{
    if (!mFPGAMixer || input >= NUMBER_OF_INPUTS || mix >= mFPGAMixer->GetNumberOfMixes())
        return;
    // Both inputs of a pair share a switch: inputs 6 and 7 read mShortReturn[3]. A gain that
    // arrives while the return is off still writes 0, so it cannot reopen the path.
    const ULONG word = mShortReturn[input / 2] ? cInputMixerDriver::GetCoefficientWord(gain, 0) : 0;
    // The engine takes the word without its low four bits: 0x123450 goes out as 0x12345.
    mFPGAMixer->SetFXMixCoefficient(input, mix, word >> 4);
}

void cFXMixerDriver::TurnOnShortReturn(UBYTE fxReturn, bool on)
{
    if (fxReturn >= NUMBER_OF_RETURNS)
    {
        ERR_TRACE("FX return %d out of range", int(fxReturn));
        return;
    }
    if (mShortReturn[fxReturn] == on)
        return;
    // Stored before the refresh, since SetMatrixGain would otherwise still see the old state and
    // write 0.
    mShortReturn[fxReturn] = on;
    if (on)
    {
        if (mFXMixer)
            mFXMixer->RefreshMixer();
        return;
    }
    if (!mFPGAMixer)
        return;
    // Return 3 clears inputs 6 and 7 in each mix.
    for (int side = 0; side < 2; ++side)
        for (int mix = 0; mix < mFPGAMixer->GetNumberOfMixes(); ++mix)
            mFPGAMixer->SetFXMixCoefficient(2 * fxReturn + side, mix, 0);
}
