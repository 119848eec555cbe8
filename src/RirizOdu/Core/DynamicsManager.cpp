#include "RirizOdu/Core/DynamicsManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/ZKIdentification.h"

const char *const cDynamicsManager::OBJECT_NAME = "Dynamics Manager";
const char *const cDynamicsManager::CHANNEL_MAPPER_NAME = ChannelMapperProtocol::OBJECT_NAME;

cDynamicsManager::cDynamicsManager(cFPGADynProc *processor, cChannelMapper *mapper,
                                   cNonVolatileStorageManager &storage)
    : cNetObject(OBJECT_NAME, 1, false), mMapper(mapper)
{
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
        mUnits[u] = MakeNetObject<cDynamicsUnit>(
            u, sAudioObjectName(DynamicsUnitProtocol::UNIT_NAME_FORMAT, u + 1).c_str(), processor, mapper, storage);
    for (int u = 0; u < NUMBER_OF_UNITS; u += 2)
    {
        mUnits[u]->SetPairedUnit(mUnits[u + 1].get());
        mUnits[u + 1]->SetPairedUnit(mUnits[u].get());
    }
    ValidateStereoStatus();
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
        if (u % 2 == 0 || !mUnits[u - 1]->IsLeftOfPair())
            mUnits[u]->PushAllUnitSettings();
    RequestParameterLink(CHANNEL_MAPPER_NAME, CHANNEL_MAPPER_DYNAMICS_PATCH, OBJECT_NAME, P_PATCH_CHANGED,
                         true, false);
}

cDynamicsManager::~cDynamicsManager()
{
    for (auto &unit : mUnits)
        unit.reset();
}

cDynamicsUnit *cDynamicsManager::GetUnit(int unit) const
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? mUnits[unit].get() : nullptr;
}

void cDynamicsManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == P_PATCH_CHANGED)
    {
        ValidateStereoStatus();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsManager::SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter &filter)
{
    static_assert(sDynamicsProcessorsSceneSafeRecallFilter::NUMBER_OF_UNITS == NUMBER_OF_UNITS,
                  "one recall flag per unit");
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
        mUnits[u]->SetRecallFilterByte(BoolToUBYTE(filter.mProcessor[u]));
}

bool cDynamicsManager::IsStereoPair(const sAudioSource &left, const sAudioSource &right)
{
    if (left.mSourceType == SOURCE_MUTED_CHANNEL && left.mSourceNumber == 0)
        return false;
    if (left.mSourceType != right.mSourceType || right.mSourceNumber != left.mSourceNumber + 1)
        return false;
    switch (left.mSourceType)
    {
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
    {
        const int pair = left.mSourceNumber / 2;
        return left.mSourceNumber % 2 == 0 && gZKIdentification &&
               pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS &&
               gZKIdentification->GetInputConfiguration().mStereo[pair] != 0;
    }
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return left.mSourceNumber % 2 == 0;
    case SOURCE_MAIN_INSERT_SEND:
    {
        const sMixerConfigurationSettings configuration = gZKIdentification
                                                              ? gZKIdentification->GetMixerConfiguration()
                                                              : sMixerConfigurationSettings::Default();
        if (left.mSourceNumber > 0xFF)
            return false;
        const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(left.mSourceNumber));
        return mix != sMixerConfigurationSettings::NO_MIX && configuration.IsMixChannelStereo(mix);
    }
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return false;
    default:
        ERR_TRACE("Unhandled mSourceType %d", int(left.mSourceType));
        return false;
    }
}

void cDynamicsManager::ValidateStereoStatus()
{
    for (int u = 0; u < NUMBER_OF_UNITS; u += 2)
    {
        const bool stereo =
            mMapper && IsStereoPair(mMapper->GetDynamicsInputSource(u), mMapper->GetDynamicsInputSource(u + 1));
        mUnits[u]->SetStereoMode(stereo);
        mUnits[u + 1]->SetStereoMode(stereo);
        mUnits[u]->RefreshSideChainSource();
        if (!stereo)
            mUnits[u + 1]->RefreshSideChainSource();
    }
}
