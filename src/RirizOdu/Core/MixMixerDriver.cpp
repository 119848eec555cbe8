/*
 * Turns mix gains into 32-bit coefficient words and hands them to the audio engine. A matrix gain
 * goes to the FPGA mixer with its source mix's point code in the low four bits, while a mix gain
 * goes as a DSP command through the mix processor's USB driver. Changing a source point alters
 * just the table here, so a coefficient already written carries the old code until its gain is
 * written again. The constructor fills that table before it creates the mixer, and the destructor
 * releases the mixer under the poll lock.
 */
#include "RirizOdu/Core/MixMixerDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace MixMixerDriver
{
const sMixerConfigurationSettings &MixerConfiguration()
{
    // Static, because the mixer is given a reference that has to outlive the driver; a local
    // object would be gone on return.
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    if (gZKIdentification)
        return gZKIdentification->GetMixerConfiguration();
    ERR_TRACE("Mix mixer created without a rack identification");
    return blank;
}
} // namespace MixMixerDriver

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                                 cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                                 const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                                 cFPGAMixProc *fpgaMixProc, cFollowPanSettings *followPanSettings)
    : cMixMixerDriver(storage, MixMixerDriver::MixerConfiguration(), dcaLevelsAndMutes, mcaDeltaManager,
                      channelGanging, recallFilter, updateFilter, fpgaMixer, fpgaMixProc, followPanSettings)
{
}

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager &storage,
                                 const sMixerConfigurationSettings &mixerConfiguration,
                                 cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                                 cChannelGangingLink *channelGanging,
                                 const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                                 cFPGAMixProc *fpgaMixProc, cFollowPanSettings *followPanSettings)
    : mFPGAMixer(fpgaMixer), mFPGAMixProc(fpgaMixProc)
{
    // The codes are set before the mixer receives `this`, so a SetMatrixGain made during its
    // construction would already find a valid code.
    for (int &point : mMixSourcePoints)
        point = DEFAULT_SOURCE_POINT;
    mMixMixer = new cMixMixer(storage, this, mixerConfiguration, dcaLevelsAndMutes, mcaDeltaManager, channelGanging,
                              recallFilter, updateFilter, followPanSettings);
    mAudioObject = mMixMixer;
}

cMixMixerDriver::~cMixMixerDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
    // This pointer is an alias of mAudioObject, which DestroyAudioObject has just dealt with, so
    // it is cleared and not deleted.
    mMixMixer = nullptr;
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings &configuration)
{
    // A stereo group takes two mixes: 4 mono and 2 stereo groups give 4 + 2 x 2 = 8, so mixes 0 to
    // 7 get code 3 and mixes 8 to 63 get code 2.
    const int groups = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        mMixSourcePoints[mix] = mix < groups ? GROUP_SOURCE_POINT : DEFAULT_SOURCE_POINT;
}

void cMixMixerDriver::SetMixSourcePoint(UBYTE mix, int, bool flag)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        ERR_TRACE("Mix source point for mix %d refused", int(mix));
        return;
    }
    mMixSourcePoints[mix] = DEFAULT_SOURCE_POINT + (flag ? 1 : 0);
}

ULONG cMixMixerDriver::GetOutputWord(GAIN gain)
{
    if (gain < LOWEST_CODED_GAIN)
        return 0;
    // The shift drops two fraction bits and the mask leaves the low four bits zero: a looked-up
    // 0x123456 becomes 0x48D15, then 0x48D10.
    return (ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false)) >> 2) & ~ULONG(0xF);
}

ULONG cMixMixerDriver::GetCrosspointWord(GAIN gain, int sourcePoint)
{
    return cInputMixerDriver::GetCoefficientWord(gain, sourcePoint);
}

void cMixMixerDriver::SetMixGain(UBYTE mix, GAIN gain)
{
    if (!mFPGAMixProc || !mFPGAMixProc->GetUSBDriver() || mix >= NUMBER_OF_MIXES)
        return;
    const ULONG word = GetOutputWord(gain);
    // The mix number selects a block of 256 words and the low byte the word in it, so mix 5 is
    // written at 0x05C7.
    mFPGAMixProc->GetUSBDriver()->SetDSPCommand(mFPGAMixProc->GetProcessorId(),
                                                UWORD((mix << 8) | OUTPUT_GAIN_ADDRESS), &word, 1);
}

void cMixMixerDriver::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (!mFPGAMixer || source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    const ULONG word = GetCrosspointWord(gain, mMixSourcePoints[source]);
    // The engine's own address arithmetic (row, column, base and shift of
    // its layout); it takes the coefficient above the four source bits and
    // drops mixes its layout does not hold.
    mFPGAMixer->SetMixMixCoefficient(source, destination, word >> 4, int(word & 0xF));
}

void cMixMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings &previous)
{
    if (mMixMixer)
        mMixMixer->NewMixerConfiguration(previous);
}
