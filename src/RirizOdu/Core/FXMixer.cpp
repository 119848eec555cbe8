#include "RirizOdu/Core/FXMixer.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/MCADeltaManagerLink.h"

const char *const cFXMixer::OBJECT_NAME = RackObjectNames::FX_RETURN_MIXER;

namespace FXMixer
{
const sMixerParameterMap MAP = {
    cFXMixer::PARAM_RAW_GAIN,        cFXMixer::PARAM_MAIN_GAIN,         cFXMixer::PARAM_MAIN_ON,
    cFXMixer::PARAM_MAIN_MONO_ON,    cFXMixer::PARAM_MAIN_MUTE,         cFXMixer::PARAM_IMAGE_CONTROL_1,
    cFXMixer::PARAM_IMAGE_CONTROL_2, cFXMixer::PARAM_LCR_MODE,          cFXMixer::PARAM_DIVERGENCE,
    cFXMixer::PARAM_LFE_SEND,        cFXMixer::PARAM_NON_LFE_LEVEL,     cFXMixer::PARAM_PAFL_STATE,
    cFXMixer::PARAM_PAFL_STATE_TWIN, cFXMixer::PARAM_GROUP_ON,          cFXMixer::PARAM_AUX_ON,
    cFXMixer::PARAM_AUX_PRE,         cFXMixer::PARAM_AUX_GAIN,          cFXMixer::PARAM_AUX_PAN,
    cFXMixer::PARAM_IN_DCA_GROUP,    cFXMixer::PARAM_MUTED_BY_DCA_OR_SIP, cFXMixer::PARAM_WEDGE,
    cFXMixer::PARAM_IEM,             cFXMixer::PARAM_ALL_GROUP_ON,      cFXMixer::PARAM_ALL_AUX_ON,
    cFXMixer::PARAM_ALL_AUX_PRE,     cFXMixer::PARAM_MATRIX_ON,         cFXMixer::PARAM_MATRIX_PRE,
    cFXMixer::PARAM_MATRIX_GAIN,     cFXMixer::PARAM_MATRIX_PAN,
    0, 0, // no total gain, no automatic mic mixer inputs
    cFXMixer::PARAM_SIP_SAFE};
} // namespace FXMixer

cFXMixer::cFXMixer(cFXMixerDriver *driver, cNonVolatileStorageManager &storage,
                   const sMixerConfigurationSettings &mixerConfiguration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                   cMCADeltaManagerLink *mcaDeltaManager, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings)
    : cMixer(OBJECT_NAME, NUMBER_OF_PARAMETERS, storage, NUMBER_OF_INPUTS, driver, mixerConfiguration,
             dcaLevelsAndMutes, recallFilter, updateFilter, followPanSettings),
      mDCALink(dcaLevelsAndMutes), mMCADeltaManager(mcaDeltaManager)
{
    if (mDCALink)
        mDCALink->RegisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetFXReturnMixer(this);
    ConfigureInputStereoStatus();
    RefreshMixer();
}

cFXMixer::~cFXMixer()
{
    cSyscallPollLocker lock;
    if (mDCALink)
        mDCALink->UnregisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetFXReturnMixer(nullptr);
}

const sMixerParameterMap &cFXMixer::GetParameterMap() const { return FXMixer::MAP; }

void cFXMixer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_GET_SIP_STATUS)
    {
        GetSIPStatus(message);
        return;
    }
    if (message.mMethod == M_SET_SIP_STATUS)
    {
        SetSIPStatus(message, PARAM_SIP_SAFE);
        return;
    }
    if (message.mMethod >= PARAMETER_BASE && HandleParameterMessage(message))
        return;
    cMixer::EntrypointMessage(message);
}

void cFXMixer::SyncFollowPans(UWORD fadeTime) { cMixer::SyncFollowPans(fadeTime, NUMBER_OF_INPUTS); }

void cFXMixer::ConfigureInputStereoStatus()
{
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    sInputAttributes *records = GetRecords();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        sInputAttributes &record = records[input];
        if (record.mStereo)
            continue;
        const bool safe = record.mSIPSafe;
        record.Reset(mode);
        record.mSIPSafe = safe;
        record.mMainLGain = record.mMainRGain = 0;
        record.mMainCGain = GAIN_OFF;
        record.mGroupPanGainL = record.mGroupPanGainR = 0;
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
            record.mAuxPanGainL[bus] = record.mAuxPanGainR[bus] = record.mMatrixPanGainL[bus] =
                record.mMatrixPanGainR[bus] = 0;
        record.mLCRMode = LCR_MODE_LR_ONLY;
        record.mStereo = true;
        record.mStereoLeft = input % 2 == 0;
    }
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; input += 2)
        InformInputSettings(UBYTE(input), false);
}

const sInputSceneSafeRecallFilterBase &
cFXMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE input) const
{
    return filter.mFXReturns[input < NUMBER_OF_INPUTS ? input : 0];
}

sChannelStripKey cFXMixer::GetMIDIStripKey(UBYTE input) const { return {FX_RETURN_CHANNEL, UBYTE(input / 2)}; }
