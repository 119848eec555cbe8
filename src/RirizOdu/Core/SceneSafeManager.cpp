#include "RirizOdu/Core/SceneSafeManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeMixWalk.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StorageRegion.h"


namespace SceneSafeManagerDetail
{
using namespace SceneSafeManagerProtocol;
using cFilter = cStageBoxSceneSafesOrRecallFilter;

constexpr int FIRST_MIX_FLAG = 128;
constexpr int FIRST_FX_SEND_FLAG = 192;
constexpr int FIRST_FX_RETURN_FLAG = 208;
constexpr int FIRST_DCA_FLAG = 240;
constexpr int NUMBER_OF_ASSIGNABLE_DCAS = 24;

void SetBaseAll(sInputSceneSafeRecallFilterBase &record, bool safe)
{
    memset(static_cast<void *>(&record), safe ? 1 : 0, sizeof(sInputSceneSafeRecallFilterBase));
}

void SetTriple(bool *level, bool *on, bool *pan, int n, bool safe)
{
    level[n] = on[n] = pan[n] = safe;
}

void SetAllTriples(bool *level, bool *on, bool *pan, bool safe)
{
    for (int n = 0; n < 64; ++n)
        SetTriple(level, on, pan, n, safe);
}
} // namespace SceneSafeManagerDetail

cSceneSafeManager::cSceneSafeManager(const char *name, cNonVolatileStorageManager &storage)
    : cNetObject(name, SceneSafeManagerProtocol::NUMBER_OF_PARAMETERS)
{
    using namespace SceneSafeManagerDetail;
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mFilter = AllocateStorageRegion<cStageBoxSceneSafesOrRecallFilter>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // A fresh rack keeps virtual sound check and RTA control safe.
        mFilter->Reset();
        mFilter->mOther.mChannelMapper.mVirtualSoundCheck = true;
        mFilter->mOther.mRTAControl = true;
        mFilter->mMixerConfiguration = RackMixerConfiguration();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    UpdateAllChannelSafes();
    mRestoreStep = 0;
}

cSceneSafeManager::~cSceneSafeManager() = default;

void cSceneSafeManager::NewMixerConfiguration()
{
    mFilter->FitFilterToMixerConfig(RackMixerConfiguration());
}

// ---------------------------------------------------------------------------
// Fully-safe flags

bool cSceneSafeManager::ComputeAllSafe(int index, const sMixerConfigurationSettings &M,
                                       const sInputConfigurationSettings &I) const
{
    using namespace SceneSafeManagerDetail;
    if (index < FIRST_MIX_FLAG)
        return mFilter->GetInputSceneSafeAreAllFiltersSet(UBYTE(index), M, I);
    if (index < FIRST_FX_SEND_FLAG)
        return mFilter->GetMixSceneSafeAreAllFiltersSet(UBYTE(index - FIRST_MIX_FLAG), M, I);
    if (index < FIRST_FX_RETURN_FLAG)
        return mFilter->GetFXSendSceneSafeAreAllFiltersSet(UBYTE(index - FIRST_FX_SEND_FLAG), M, I);
    if (index < FIRST_DCA_FLAG)
        return mFilter->GetFXReturnSceneSafeAreAllFiltersSet(UBYTE(index - FIRST_FX_RETURN_FLAG), M);
    return mFilter->GetDCASceneSafeAreAllFiltersSet(UBYTE(index - FIRST_DCA_FLAG), M, I);
}

void cSceneSafeManager::UpdateAllChannelSafes()
{
    using namespace SceneSafeManagerDetail;
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    const sInputConfigurationSettings &I = RackInputConfiguration();
    for (int index = 0; index < NUMBER_OF_ALL_SAFE_FLAGS; ++index)
    {
        // Odd FX return entries are never announced.
        if (index >= FIRST_FX_RETURN_FLAG && index < FIRST_DCA_FLAG && (index - FIRST_FX_RETURN_FLAG) % 2 == 1)
            continue;
        const bool safe = ComputeAllSafe(index, M, I);
        if (safe == mAllSafe[index])
            continue;
        mAllSafe[index] = safe;
        SendFlag(UWORD(P_FIRST_INPUT_ALL_SAFE + index), safe);
    }
}

void cSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(flag), 0);
    Publish(method, mMessage);
}

void cSceneSafeManager::SendFlag(UWORD parameter, bool flag)
{
    InformOtherObjectsOfSceneSafeChange(UWORD(PARAMETER_BASE + parameter), flag);
}

// ---------------------------------------------------------------------------
// Area blocks

void cSceneSafeManager::PackArea(UWORD parameter)
{
    StageBoxFilterParts::Write(*mFilter, parameter, mMessage);
}

void cSceneSafeManager::SendArea(UWORD parameter)
{
    PackArea(parameter);
    Publish(UWORD(PARAMETER_BASE + parameter), mMessage);
}

bool cSceneSafeManager::SetArea(UWORD parameter, const cJTNetMessage &message)
{
    return StageBoxFilterParts::Read(*mFilter, parameter, message);
}

void cSceneSafeManager::SetOtherSceneSafes(const cJTNetMessage &message)
{
    using namespace SceneSafeManagerDetail;
    bool before[cFilter::NUMBER_OF_SOCKETS];
    for (int k = 0; k < cFilter::NUMBER_OF_SOCKETS; ++k)
        before[k] = mFilter->mSockets[k].mPreamp;
    if (mFilter->GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) < 0)
        return;
    for (int k = 0; k < cFilter::NUMBER_OF_SOCKETS; ++k)
        if (mFilter->mSockets[k].mPreamp != before[k])
            SendFlag(UWORD(P_FIRST_LOCAL_PREAMP + k), mFilter->mSockets[k].mPreamp);
}

// ---------------------------------------------------------------------------
// Whole channels

template <typename tApply> void cSceneSafeManager::ForInputPair(UBYTE input, tApply apply)
{
    if (input >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_INPUTS)
        return;
    apply(mFilter->mInputs[input]);
    const sInputConfigurationSettings &I = RackInputConfiguration();
    if (input % 2 == 0 && I.mStereo[input / 2] != 0)
        apply(mFilter->mInputs[input + 1]);
}

template <typename tApply> void cSceneSafeManager::ForMixPair(UBYTE mix, tApply apply)
{
    if (mix >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_MIXES)
        return;
    apply(mix);
    if (RackMixerConfiguration().IsMixChannelStereoLHS(mix) &&
        mix + 1 < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_MIXES)
        apply(UBYTE(mix + 1));
}

template <typename tApply> void cSceneSafeManager::ForFXReturnPair(UBYTE entry, tApply apply)
{
    if (entry >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_INPUTS)
        return;
    apply(mFilter->mFXReturns[entry]);
    if (entry % 2 == 0)
        apply(mFilter->mFXReturns[entry + 1]);
}

void cSceneSafeManager::SetInputRouting(sInputSceneSafeRecallFilterBase &record, bool safe)
{
    using namespace SceneSafeManagerDetail;
    for (bool &flag : record.mGroupAssign)
        flag = safe;
    SetAllTriples(record.mSendLevel, record.mSendOn, record.mSendPan, safe);
    SetAllTriples(record.mMatrixSendLevel, record.mMatrixSendOn, record.mMatrixSendPan, safe);
    record.mMainOn = record.mIEMWedge = safe;
    for (int n = 0; n < 32; ++n)
        record.DCAOrMuteGroup(n) = safe;
}

void cSceneSafeManager::SetInputAllRoutingSceneSafe(UBYTE input, bool safe)
{
    ForInputPair(input, [&](sInputSceneSafeRecallFilterBase &record) { SetInputRouting(record, safe); });
}

void cSceneSafeManager::SetInputChannelAllSceneSafe(UBYTE input, bool safe)
{
    ForInputPair(input, [&](sInputSceneSafeRecallFilter &record) { record.SetAll(safe); });
    SendArea(SceneSafeManagerProtocol::P_INPUT_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetMixAllRoutingSafe(UBYTE mix, bool safe)
{
    using namespace SceneSafeManagerDetail;
    if (mix >= cFilter::NUMBER_OF_MIXES)
        return;
    ForMixPair(mix, [&](UBYTE m) {
        sMixSceneSafeRecallFilter &record = mFilter->mMixes[m];
        SetAllTriples(record.mSendLevel, record.mSendOn, record.mSendPan, safe);
        SetAllTriples(record.mMatrixSendLevel, record.mMatrixSendOn, record.mMatrixSendPan, safe);
        record.mMainOn = record.mIEMWedge = safe;
        for (int n = 0; n < 32; ++n)
            record.DCAOrMuteGroup(n) = safe;
    });
    const eChannelStripType type = RackMixerConfiguration().GetChannelStripTypeFromMixNumber(mix);
    if (type == MAIN_CHANNEL)
        return;
    if (!SceneSafeMixWalk::IsGroup(type) && !SceneSafeMixWalk::IsAuxOrFXSend(type) &&
        !SceneSafeMixWalk::IsMatrix(type))
    {
        ERR_TRACE("Unhandled Channel Type for Mix Channel %d", int(mix));
        return;
    }
    // The routes of the other channels into this mix.
    ForMixPair(mix, [&](UBYTE m) {
        auto routeOf = [&](sInputSceneSafeRecallFilterBase &record) {
            if (SceneSafeMixWalk::IsGroup(type))
                record.mGroupAssign[m] = safe;
            else if (SceneSafeMixWalk::IsAuxOrFXSend(type))
                SetTriple(record.mSendLevel, record.mSendOn, record.mSendPan, m, safe);
            else
                SetTriple(record.mMatrixSendLevel, record.mMatrixSendOn, record.mMatrixSendPan, m, safe);
        };
        for (auto &record : mFilter->mInputs)
            routeOf(record);
        for (auto &record : mFilter->mFXReturns)
            routeOf(record);
        if (SceneSafeMixWalk::IsGroup(type))
            return;
        for (auto &record : mFilter->mMixes)
            if (SceneSafeMixWalk::IsAuxOrFXSend(type))
                SetTriple(record.mSendLevel, record.mSendOn, record.mSendPan, m, safe);
            else
                SetTriple(record.mMatrixSendLevel, record.mMatrixSendOn, record.mMatrixSendPan, m, safe);
    });
}

void cSceneSafeManager::SetMixChannelAllSafe(UBYTE mix, bool safe)
{
    using namespace SceneSafeManagerProtocol;
    ForMixPair(mix, [&](UBYTE m) { mFilter->mMixes[m].SetAll(safe); });
    SetMixAllRoutingSafe(mix, safe);
    SendArea(P_INPUT_AREA);
    SendArea(P_FX_RETURN_AREA);
    SendArea(P_MIX_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXSendAllRoutingSafe(UBYTE fx, bool safe)
{
    using namespace SceneSafeManagerDetail;
    if (fx >= cFilter::NUMBER_OF_FX_SENDS)
        return;
    sFXSendSceneSafeRecallFilter &own = mFilter->mFXSends[fx];
    own.mIEMWedge = safe;
    for (int n = 0; n < 32; ++n)
        own.DCAOrMuteGroup(n) = safe;
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    const sChannelStripKey key = M.GetChannelStripKeyFromFXNumber(fx);
    if (!SceneSafeMixWalk::IsFXSend(key.mChannelStripType) || !M.DoesMixChannelExist(key))
        return;
    const int bus = M.GetBusNumberForMix(key);
    const int last = M.IsMixChannelStereoLHS(UBYTE(bus)) ? bus + 1 : bus;
    for (int b = bus; b <= last && b < cFilter::NUMBER_OF_MIXES; ++b)
    {
        for (auto &record : mFilter->mInputs)
            SetTriple(record.mSendLevel, record.mSendOn, record.mSendPan, b, safe);
        for (auto &record : mFilter->mFXReturns)
            SetTriple(record.mSendLevel, record.mSendOn, record.mSendPan, b, safe);
        for (int m = 0; m < cFilter::NUMBER_OF_MIXES; ++m)
            if (SceneSafeMixWalk::IsGroup(M.GetChannelStripTypeFromMixNumber(UBYTE(m))))
                SetTriple(mFilter->mMixes[m].mSendLevel, mFilter->mMixes[m].mSendOn, mFilter->mMixes[m].mSendPan, b,
                          safe);
    }
}

void cSceneSafeManager::SetFXSendChannelAllSafe(UBYTE fx, bool safe)
{
    using namespace SceneSafeManagerProtocol;
    if (fx >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_SENDS)
        return;
    mFilter->mFXSends[fx].SetAll(safe);
    SetFXSendAllRoutingSafe(fx, safe);
    SendArea(P_INPUT_AREA);
    SendArea(P_FX_SEND_AREA);
    SendArea(P_FX_RETURN_AREA);
    SendArea(P_MIX_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXReturnAllRoutingSafe(UBYTE entry, bool safe)
{
    ForFXReturnPair(entry, [&](sInputSceneSafeRecallFilterBase &record) { SetInputRouting(record, safe); });
}

void cSceneSafeManager::SetFXReturnChannelAllSafe(UBYTE entry, bool safe)
{
    if (entry >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_INPUTS)
        return;
    ForFXReturnPair(entry,
                    [&](sInputSceneSafeRecallFilterBase &record) { SceneSafeManagerDetail::SetBaseAll(record, safe); });
    SendArea(SceneSafeManagerProtocol::P_FX_RETURN_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetDCAAllRoutingSafe(UBYTE dca, bool safe)
{
    // Channels are assigned to DCAs 0 to 23 only.
    if (dca >= SceneSafeManagerDetail::NUMBER_OF_ASSIGNABLE_DCAS)
        return;
    for (auto &record : mFilter->mInputs)
        record.mDCA[dca] = safe;
    for (auto &record : mFilter->mFXReturns)
        record.mDCA[dca] = safe;
    for (auto &record : mFilter->mMixes)
        record.mDCA[dca] = safe;
    for (auto &record : mFilter->mFXSends)
        record.mDCA[dca] = safe;
}

void cSceneSafeManager::SetDCAChannelAllSafe(UBYTE dca, bool safe)
{
    using namespace SceneSafeManagerProtocol;
    if (dca >= cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_DCAS)
        return;
    mFilter->mDCAs[dca].SetAll(safe);
    SetDCAAllRoutingSafe(dca, safe);
    SendArea(P_INPUT_AREA);
    SendArea(P_MIX_AREA);
    SendArea(P_FX_SEND_AREA);
    SendArea(P_FX_RETURN_AREA);
    SendArea(P_DCA_AREA);
    UpdateAllChannelSafes();
}

// ---------------------------------------------------------------------------
// Single flags

void cSceneSafeManager::SetInputFlag(UBYTE input, bool sInputSceneSafeRecallFilter::*flag, bool safe)
{
    ForInputPair(input, [&](sInputSceneSafeRecallFilter &record) { record.*flag = safe; });
}

void cSceneSafeManager::SetMixFlag(UBYTE mix, bool sMixSceneSafeRecallFilter::*flag, bool safe)
{
    ForMixPair(mix, [&](UBYTE m) { mFilter->mMixes[m].*flag = safe; });
}

void cSceneSafeManager::SetFXSendFlag(UBYTE fx, bool sFXSendSceneSafeRecallFilter::*flag, bool safe)
{
    if (fx < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_SENDS)
        mFilter->mFXSends[fx].*flag = safe;
}

void cSceneSafeManager::SetFXReturnFlag(UBYTE entry, bool sInputSceneSafeRecallFilterBase::*flag, bool safe)
{
    ForFXReturnPair(entry, [&](sInputSceneSafeRecallFilterBase &record) { record.*flag = safe; });
}

void cSceneSafeManager::SetDCAFlag(UBYTE dca, bool sDCASceneSafeRecallFilter::*flag, bool safe)
{
    if (dca < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_DCAS)
        mFilter->mDCAs[dca].*flag = safe;
}

void cSceneSafeManager::SetInputTrimSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mTrim, safe);
}
void cSceneSafeManager::SetInputStereoImageSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mStereoImage, safe);
}
void cSceneSafeManager::SetInputPreampModelSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mPreampModel, safe);
}
void cSceneSafeManager::SetInputHPFSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mFilters, safe);
}
void cSceneSafeManager::SetInputInsertSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mInsertAttributes, safe);
}
void cSceneSafeManager::SetInputPEQSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mPEQ, safe);
}
void cSceneSafeManager::SetInputGateSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mGate, safe);
}
void cSceneSafeManager::SetInputCompSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mCompressor, safe);
}
void cSceneSafeManager::SetInputGainSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mLevel, safe);
}
void cSceneSafeManager::SetInputMuteSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mMute, safe);
}
void cSceneSafeManager::SetInputImageControlsSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mPan, safe);
}
void cSceneSafeManager::SetInputDelaySceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mDelay, safe);
}
void cSceneSafeManager::SetInputDirectOutSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mDirectOut, safe);
}
void cSceneSafeManager::SetInputNameColourSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mNameColour, safe);
}
void cSceneSafeManager::SetInputABCDAssignmentSceneSafe(UBYTE input, bool safe)
{
    SetInputFlag(input, &sInputSceneSafeRecallFilter::mSourceSelect, safe);
}

void cSceneSafeManager::SetMixExternalInputTrimSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mExtInTrim, safe);
}
void cSceneSafeManager::SetMixInsertSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mInsertAttributes, safe);
}
void cSceneSafeManager::SetMixPEQSafe(UBYTE mix, bool safe) { SetMixFlag(mix, &sMixSceneSafeRecallFilter::mPEQ, safe); }
void cSceneSafeManager::SetMixCompSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mCompressor, safe);
}
void cSceneSafeManager::SetMixGEQSafe(UBYTE mix, bool safe) { SetMixFlag(mix, &sMixSceneSafeRecallFilter::mNEQ, safe); }
void cSceneSafeManager::SetMixGainSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mLevel, safe);
}
void cSceneSafeManager::SetMixMuteSafe(UBYTE mix, bool safe) { SetMixFlag(mix, &sMixSceneSafeRecallFilter::mMute, safe); }
void cSceneSafeManager::SetMixImageControlsSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mPan, safe);
}
void cSceneSafeManager::SetMixDelaySafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mDelay, safe);
}
void cSceneSafeManager::SetMixNameColourSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mNameColour, safe);
}
void cSceneSafeManager::SetSendSourceSelectSafe(UBYTE mix, bool safe)
{
    SetMixFlag(mix, &sMixSceneSafeRecallFilter::mSourcePoint, safe);
}

void cSceneSafeManager::SetFXSendGainSafe(UBYTE fx, bool safe)
{
    SetFXSendFlag(fx, &sFXSendSceneSafeRecallFilter::mLevel, safe);
}
void cSceneSafeManager::SetFXSendMuteSafe(UBYTE fx, bool safe)
{
    SetFXSendFlag(fx, &sFXSendSceneSafeRecallFilter::mMute, safe);
}
void cSceneSafeManager::SetFXSendNameAndColourSafe(UBYTE fx, bool safe)
{
    SetFXSendFlag(fx, &sFXSendSceneSafeRecallFilter::mNameColour, safe);
}
void cSceneSafeManager::SetFXSendSendSourceSelectSafe(UBYTE fx, bool safe)
{
    SetFXSendFlag(fx, &sFXSendSceneSafeRecallFilter::mSourcePoint, safe);
}

void cSceneSafeManager::SetFXReturnGainSafe(UBYTE entry, bool safe)
{
    SetFXReturnFlag(entry, &sInputSceneSafeRecallFilterBase::mLevel, safe);
}
void cSceneSafeManager::SetFXReturnMuteSafe(UBYTE entry, bool safe)
{
    SetFXReturnFlag(entry, &sInputSceneSafeRecallFilterBase::mMute, safe);
}
void cSceneSafeManager::SetFXReturnImageControlsSafe(UBYTE entry, bool safe)
{
    SetFXReturnFlag(entry, &sInputSceneSafeRecallFilterBase::mPan, safe);
}
void cSceneSafeManager::SetFXReturnNameAndColourSafe(UBYTE entry, bool safe)
{
    SetFXReturnFlag(entry, &sInputSceneSafeRecallFilterBase::mNameColour, safe);
}

void cSceneSafeManager::SetDCAGainSafe(UBYTE dca, bool safe) { SetDCAFlag(dca, &sDCASceneSafeRecallFilter::mLevel, safe); }
void cSceneSafeManager::SetDCAMuteSafe(UBYTE dca, bool safe) { SetDCAFlag(dca, &sDCASceneSafeRecallFilter::mMute, safe); }
void cSceneSafeManager::SetDCANameAndColourSafe(UBYTE dca, bool safe)
{
    SetDCAFlag(dca, &sDCASceneSafeRecallFilter::mNameColour, safe);
}

void cSceneSafeManager::SetPreampSafe(UBYTE input, bool safe)
{
    if (input >= 64)
        return;
    mFilter->mSockets[input].mPreamp = safe;
    SendArea(SceneSafeManagerProtocol::P_OTHER_AREA);
}

void cSceneSafeManager::SetStrondPreampSafe(UBYTE input, bool safe)
{
    if (input >= 64)
        return;
    mFilter->mSockets[64 + input].mPreamp = safe;
    SendArea(SceneSafeManagerProtocol::P_OTHER_AREA);
}

void cSceneSafeManager::SetPortBPlusStrondPreampSafe(UWORD input, bool safe)
{
    if (input >= 384)
        return;
    mFilter->mSockets[128 + input].mPreamp = safe;
    SendArea(SceneSafeManagerProtocol::P_OTHER_AREA);
}

// ---------------------------------------------------------------------------
// Status

void cSceneSafeManager::GetStatus(const cJTNetMessage &request)
{
    using namespace SceneSafeManagerProtocol;
    const UWORD connection = request.mConnectionId;
    const UWORD requester = request.mSource;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(SCENE_SAFE_MANAGER_VERSION1, 0);
    SendReply(connection, requester, M_REPLY_OK);
    for (UWORD area = P_INPUT_AREA; area <= P_OTHER_AREA; ++area)
    {
        PackArea(area);
        SendReply(connection, requester, M_REPLY_OK);
    }
    mFilter->AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(mMessage);
    SendReply(connection, requester, M_REPLY_OK);
}

void cSceneSafeManager::SetStatus(const cJTNetMessage &message)
{
    using namespace SceneSafeManagerProtocol;
    if (mRestoreStep == 0)
    {
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) == SCENE_SAFE_MANAGER_VERSION1)
            mRestoreStep = 1;
        else
            ERR_TRACE("Version mismatch");
    }
    else if (mRestoreStep <= P_OTHER_AREA)
    {
        // A short block ends the sequence and leaves the filter as it was.
        if (SetArea(mRestoreStep, message))
            ++mRestoreStep;
        else
        {
            ERR_TRACE("%s - status block %d short, restore abandoned", GetName(), int(mRestoreStep));
            mRestoreStep = 0;
        }
    }
    else
    {
        // The blocks were laid out for the stored configuration: fit them to
        // the rack's current one.
        if (mFilter->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(message, 0))
            mFilter->FitFilterToMixerConfig(RackMixerConfiguration());
        mFilter->mMixerConfiguration = RackMixerConfiguration();
        mRestoreStep = 0;
    }
    UpdateAllChannelSafes();
    for (UWORD area = P_INPUT_AREA; area <= P_OTHER_AREA; ++area)
        SendArea(area);
}

// ---------------------------------------------------------------------------
// Messages

void cSceneSafeManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SceneSafeManagerProtocol;
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(method - PARAMETER_BASE);
    if (parameter == 0)
        return;
    if (parameter < P_OTHER_AREA)
    {
        // A refused (short) block is told back with the one in force.
        if (!SetArea(parameter, message))
            SendArea(parameter);
        else
            InformOtherObjects(message);
        return;
    }
    if (parameter == P_OTHER_AREA)
    {
        if (message.GetLength() < cStageBoxSceneSafesOrRecallFilter::OTHER_MESSAGE_LENGTH)
        {
            ERR_TRACE("%s - short other-settings block (%d bytes)", GetName(), int(message.GetLength()));
            return;
        }
        SetOtherSceneSafes(message);
        InformOtherObjects(message);
        UpdateAllChannelSafes();
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty message on parameter %d", GetName(), int(parameter));
        return;
    }
    const bool safe = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (parameter < P_FIRST_MIX_ALL_SAFE)
        SetInputChannelAllSceneSafe(UBYTE(parameter - P_FIRST_INPUT_ALL_SAFE), safe);
    else if (parameter < P_FIRST_FX_SEND_ALL_SAFE)
        SetMixChannelAllSafe(UBYTE(parameter - P_FIRST_MIX_ALL_SAFE), safe);
    else if (parameter < P_FIRST_FX_RETURN_ALL_SAFE)
        SetFXSendChannelAllSafe(UBYTE(parameter - P_FIRST_FX_SEND_ALL_SAFE), safe);
    else if (parameter < P_FIRST_DCA_ALL_SAFE)
        SetFXReturnChannelAllSafe(UBYTE(parameter - P_FIRST_FX_RETURN_ALL_SAFE), safe);
    else if (parameter < P_FIRST_LOCAL_PREAMP)
        SetDCAChannelAllSafe(UBYTE(parameter - P_FIRST_DCA_ALL_SAFE), safe);
    else if (parameter < P_FIRST_EXPANDER_PREAMP)
        SetPreampSafe(UBYTE(parameter - P_FIRST_LOCAL_PREAMP), safe);
    else if (parameter < P_FIRST_PORT_PREAMP)
        SetStrondPreampSafe(UBYTE(parameter - P_FIRST_EXPANDER_PREAMP), safe);
    else
        SetPortBPlusStrondPreampSafe(UWORD(parameter - P_FIRST_PORT_PREAMP), safe);
    InformOtherObjects(message);
}

void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace SceneSafeManagerProtocol;
    const int parameter = int(sourceMethod) - PARAMETER_BASE;
    if (parameter < P_INPUT_AREA || parameter >= NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (parameter <= P_OTHER_AREA)
        PackArea(UWORD(parameter));
    else
    {
        const bool flag = parameter < P_FIRST_LOCAL_PREAMP ? mAllSafe[parameter - P_FIRST_INPUT_ALL_SAFE]
                                                           : mFilter->mSockets[parameter - P_FIRST_LOCAL_PREAMP].mPreamp;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(flag), 0);
    }
    SendReply(connectionId, handle, destinationMethod);
}
