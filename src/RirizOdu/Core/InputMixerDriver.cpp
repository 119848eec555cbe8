/*
 * Turns the mixer's crosspoint gains into engine words and builds the mixer that supplies them.
 * Gains arrive through SetMatrixGain, which merges each with a pick-off point into one word.
 * Because the two share that word, a change of pick-off point or automatic-mic flag is stored
 * first and then followed by a rewrite from the mixer's raw gains. The setters store their value
 * even while there is no mixer; writes to the engine need both the mixer and the FPGA mixer.
 */
#include "RirizOdu/Core/InputMixerDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace InputMixerDriver
{
// Without a rack identification the blank-store configurations stand in.
const sMixerConfigurationSettings &MixerConfiguration()
{
    // A function-local static, so the reference handed to the mixer stays valid after this call
    // returns.
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    if (gZKIdentification)
        return gZKIdentification->GetMixerConfiguration();
    ERR_TRACE("Input mixer created without a rack identification");
    return blank;
}

const sInputConfigurationSettings &InputConfiguration()
{
    static const sInputConfigurationSettings blank;
    return gZKIdentification ? gZKIdentification->GetInputConfiguration() : blank;
}
} // namespace InputMixerDriver

// The configurations are picked once, here; the mixer keeps these references even if
// gZKIdentification is set later.
cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager &storage, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                                     cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                                     const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                                     const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                                     cFollowPanSettings *followPanSettings)
    : cInputMixerDriver(storage, InputMixerDriver::MixerConfiguration(), InputMixerDriver::InputConfiguration(),
                        dcaLevelsAndMutes, mcaDeltaManager, channelGanging, recallFilter, updateFilter, fpgaMixer,
                        followPanSettings)
{
}

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager &storage,
                                     const sMixerConfigurationSettings &mixerConfiguration,
                                     const sInputConfigurationSettings &inputConfiguration,
                                     cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                                     cChannelGangingLink *channelGanging,
                                     const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                                     const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFPGAMixer *fpgaMixer,
                                     cFollowPanSettings *followPanSettings)
    : mFPGAMixer(fpgaMixer)
{
    // These arrays have no initialiser of their own and every write merges an entry into its word,
    // so they are filled before the mixer exists.
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        mSendSourcePoint[mix] = mAMMSendSourcePoint[mix] = DEFAULT_SOURCE_POINT;
    // mInputMixer is still null while this constructor runs, so a SetMatrixGain call made from
    // inside it returns without writing. The start-up pass below therefore has to come after the
    // assignment.
    mInputMixer = new cInputMixer(this, storage, mixerConfiguration, inputConfiguration, dcaLevelsAndMutes,
                                  mcaDeltaManager, channelGanging, recallFilter, updateFilter, followPanSettings);
    mMixer = mInputMixer;
    mAudioObject = mInputMixer;
    mInputMixer->ConfigureGainsOnStartUp();
}

cInputMixerDriver::~cInputMixerDriver()
{
    // Held until the pointers are cleared. The mixer refers back to this driver, so it is
    // destroyed here, while the driver's members still exist.
    cSyscallPollLocker lock;
    DestroyAudioObject();
    mMixer = mInputMixer = nullptr;
}

// The low four bits of the S4.27 coefficient give way to the source point. A coefficient of 1.0 is
// 0x08000000, so source point 3 makes it 0x08000003; a gain of -26604 with the same point gives
// 0x00000003.
ULONG cInputMixerDriver::GetCoefficientWord(GAIN gain, int sourcePoint)
{
    const ULONG coefficient = gain < LOWEST_CODED_GAIN ? 0 : ULONG(COEFF_LOOKUP.GetCoeffS4d27(gain)) & ~ULONG(0xF);
    return coefficient | ULONG(sourcePoint & 0xF);
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain)
{
    // The engine may have fewer mixes than NUMBER_OF_MIXES; crosspoints beyond its count are
    // dropped.
    if (!mFPGAMixer || !mInputMixer || input >= NUMBER_OF_INPUTS || mix >= NUMBER_OF_MIXES ||
        mix >= mFPGAMixer->GetNumberOfMixes())
        return;
    const eMixType type = mInputMixer->GetMixType(mix);
    // The flag matters on PAFL buses alone; a flagged input still feeds its other mixes from the
    // ordinary source point.
    const bool amm = mAMMInput[input] && (type == MIX_TYPE_PAFL_LEFT || type == MIX_TYPE_PAFL_RIGHT);
    const ULONG word = GetCoefficientWord(gain, amm ? mAMMSendSourcePoint[mix] : mSendSourcePoint[mix]);
    // The engine's own address arithmetic; it takes the coefficient above
    // the four source bits.
    mFPGAMixer->SetInputMixCoefficient(input, mix, word >> 4, int(word & 0xF));
}

void cInputMixerDriver::SetAMMInputStatus(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("Automatic mic mixer input %d out of range", int(input));
        return;
    }
    mAMMInput[input] = on;
    if (!mInputMixer)
        return;
    const int count = mInputMixer->GetNumberOfPAFLs();
    const int first = mInputMixer->GetStartOfPAFLBusNumber();
    // Each PAFL is a left and right pair, hence twice the count: a start of 60 with two PAFLs
    // rewrites mixes 60 to 63. The flag is already stored, so SetMatrixGain picks the new source
    // point.
    for (int mix = first; mix < first + 2 * count && mix < NUMBER_OF_MIXES; ++mix)
        SetMatrixGain(input, UBYTE(mix), mInputMixer->GetRawGain(input, UBYTE(mix)));
}

// Every input has its own word for this mix, so all of them are written again with unchanged
// gains. The callers have checked the mix number.
void cInputMixerDriver::RewriteMix(UBYTE mix)
{
    if (!mInputMixer)
        return;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        SetMatrixGain(UBYTE(input), mix, mInputMixer->GetRawGain(UBYTE(input), mix));
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE mix, int sourcePoint)
{
    if (mix >= NUMBER_OF_MIXES || sourcePoint < 0 || sourcePoint > HIGHEST_SOURCE_POINT)
    {
        ERR_TRACE("Send source point %d for mix %d refused", sourcePoint, int(mix));
        return;
    }
    // Stored before the rewrite, which reads it back through SetMatrixGain.
    mSendSourcePoint[mix] = sourcePoint;
    RewriteMix(mix);
}

void cInputMixerDriver::SetAMMSendSourcePoint(UBYTE mix, int sourcePoint)
{
    if (mix >= NUMBER_OF_MIXES || sourcePoint < 0 || sourcePoint > HIGHEST_SOURCE_POINT)
    {
        ERR_TRACE("AMM send source point %d for mix %d refused", sourcePoint, int(mix));
        return;
    }
    mAMMSendSourcePoint[mix] = sourcePoint;
    // Rewrites the whole mix, though only flagged inputs on a PAFL bus get a different word.
    RewriteMix(mix);
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    if (mInputMixer)
        mInputMixer->NewInputStereoConfiguration();
}
