/*
 * Runs the mixer for the FX returns on top of cMixer, supplying the parameter numbers, the stereo
 * setup and the recall filters that are particular to these inputs. Inputs work in pairs, the even
 * one left and the odd one right. Construction registers the mixer with the DCA and MCA links and
 * then brings the records into stereo form before the first refresh; destruction withdraws both
 * registrations. Messages are tried here first, and whatever is not handled goes on to cMixer.
 */
#include "RirizOdu/Core/FXMixer.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/MCADeltaManagerLink.h"

namespace FXMixer
{
// Filled by position, so the entries must keep the order of the fields in sMixerParameterMap; a
// swapped pair would compile and route parameters wrongly. A zero marks a parameter this mixer
// does not have.
const sMixerParameterMap MAP = {
    FXReturnMixerProtocol::RAW_GAIN,        FXReturnMixerProtocol::MAIN_GAIN,
    FXReturnMixerProtocol::MAIN_ON,         FXReturnMixerProtocol::MAIN_MONO_ON,
    FXReturnMixerProtocol::MAIN_MUTE,       FXReturnMixerProtocol::IMAGE_CONTROL_1,
    FXReturnMixerProtocol::IMAGE_CONTROL_2, FXReturnMixerProtocol::LCR_MODE,
    FXReturnMixerProtocol::DIVERGENCE,      FXReturnMixerProtocol::LFE_SEND,
    FXReturnMixerProtocol::NON_LFE_LEVEL,   FXReturnMixerProtocol::PAFL_STATE,
    FXReturnMixerProtocol::PAFL_STATE_TWIN, FXReturnMixerProtocol::GROUP_ON,
    FXReturnMixerProtocol::SEND_ON,         FXReturnMixerProtocol::SEND_PRE,
    FXReturnMixerProtocol::SEND_GAIN,       FXReturnMixerProtocol::SEND_PAN,
    FXReturnMixerProtocol::IN_DCA_GROUP,    FXReturnMixerProtocol::MUTED_BY_DCA_OR_SIP,
    FXReturnMixerProtocol::WEDGE,           FXReturnMixerProtocol::IEM,
    FXReturnMixerProtocol::ALL_GROUP_ON,    FXReturnMixerProtocol::ALL_SEND_ON,
    FXReturnMixerProtocol::ALL_SEND_PRE,    FXReturnMixerProtocol::MATRIX_ON,
    FXReturnMixerProtocol::MATRIX_PRE,      FXReturnMixerProtocol::MATRIX_GAIN,
    FXReturnMixerProtocol::MATRIX_PAN,
    0, 0, // no total gain, no automatic mic mixer inputs
    FXReturnMixerProtocol::SIP_SAFE};
} // namespace FXMixer

// Both links may be null and are then skipped, here and in the destructor.
cFXMixer::cFXMixer(cFXMixerDriver *driver, cNonVolatileStorageManager &storage,
                   const sMixerConfigurationSettings &mixerConfiguration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                   cMCADeltaManagerLink *mcaDeltaManager, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings)
    : cMixer(FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::NUMBER_OF_PARAMETERS, storage,
             NUMBER_OF_INPUTS, driver, mixerConfiguration, dcaLevelsAndMutes, recallFilter, updateFilter,
             followPanSettings),
      mDCALink(dcaLevelsAndMutes), mMCADeltaManager(mcaDeltaManager)
{
    if (mDCALink)
        mDCALink->RegisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetFXReturnMixer(this);
    // Has to come before RefreshMixer, so that the refresh works from records already in stereo
    // form.
    ConfigureInputStereoStatus();
    RefreshMixer();
}

cFXMixer::~cFXMixer()
{
    // Held through both withdrawals and released at the end of this body, before the cMixer part
    // is destroyed.
    cSyscallPollLocker lock;
    if (mDCALink)
        mDCALink->UnregisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetFXReturnMixer(nullptr);
}

const sMixerParameterMap &cFXMixer::GetParameterMap() const { return FXMixer::MAP; }

// The two SIP status methods are matched by number before the parameter range is considered.
void cFXMixer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == MixerSIPProtocol::M_GET_SIP_STATUS)
    {
        GetSIPStatus(message);
        return;
    }
    if (message.mMethod == MixerSIPProtocol::M_SET_SIP_STATUS)
    {
        SetSIPStatus(message, FXReturnMixerProtocol::SIP_SAFE);
        return;
    }
    // A parameter message that HandleParameterMessage declines is not lost: it falls through to
    // the base class, as do methods below PARAMETER_BASE.
    if (message.mMethod >= PARAMETER_BASE && HandleParameterMessage(message))
        return;
    cMixer::EntrypointMessage(message);
}

void cFXMixer::SyncFollowPans(UWORD fadeTime) { cMixer::SyncFollowPans(fadeTime, NUMBER_OF_INPUTS); }

// Turns each input that is not yet stereo into one half of a stereo pair with default settings.
void cFXMixer::ConfigureInputStereoStatus()
{
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    sInputAttributes *records = GetRecords();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        sInputAttributes &record = records[input];
        // A record already stereo keeps its settings, so calling this again changes nothing.
        if (record.mStereo)
            continue;
        // Carried across the Reset, so that this setup does not alter the input's SIP safe state.
        const bool safe = record.mSIPSafe;
        record.Reset(mode);
        record.mSIPSafe = safe;
        record.mMainLGain = record.mMainRGain = 0;
        // With the centre off and left and right at 0, the input feeds the left and right mains
        // only, matching the LCR mode set below.
        record.mMainCGain = GAIN_OFF;
        record.mGroupPanGainL = record.mGroupPanGainR = 0;
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
            record.mAuxPanGainL[bus] = record.mAuxPanGainR[bus] = record.mMatrixPanGainL[bus] =
                record.mMatrixPanGainR[bus] = 0;
        record.mLCRMode = LCR_MODE_LR_ONLY;
        record.mStereo = true;
        // Inputs 0 and 1 form the first pair, 0 being left and 1 right.
        record.mStereoLeft = input % 2 == 0;
    }
}

// Steps by two, so each stereo pair is reported once, through its left input.
void cFXMixer::InformObjectsOfNewSettings()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; input += 2)
        InformInputSettings(UBYTE(input), false);
}

const sInputSceneSafeRecallFilterBase &
cFXMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE input) const
{
    // The function returns a reference and needs a real entry to refer to, so an input out of
    // range gets the filter of input 0.
    return filter.mFXReturns[input < NUMBER_OF_INPUTS ? input : 0];
}

// Both halves of a pair share one strip: inputs 6 and 7 both give strip 3.
sChannelStripKey cFXMixer::GetMIDIStripKey(UBYTE input) const { return {FX_RETURN_CHANNEL, UBYTE(input / 2)}; }
