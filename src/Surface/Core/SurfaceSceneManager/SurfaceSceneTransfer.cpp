// The surface scene manager's stored-scene operations: whole scenes sent
// and received with their one filter message, a scene's recall filter and
// its copy to many scenes, the clipboard, the base of an update and the
// manual-scope update.
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneManagerOwner.h"

#include <cstdio>

namespace SurfaceSceneTransferDetail
{
template <typename tRecord> bool AnyOf(const tRecord &record) { return record.AreAnyFiltersSet(); }
} // namespace SurfaceSceneTransferDetail

// ---------------------------------------------------------------------------
// Whole scenes

void cQVTSurfaceSceneManager::SendRecallFilters(UWORD connection, UWORD handle, UWORD method, cSurfaceScene &scene)
{
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    int offset = 0;
    scene.mRecallFilter.AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
    cNetObject::SendReply(connection, handle, method);
}

void cQVTSurfaceSceneManager::SceneUpload(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    if (mSequenceCounter == 0)
    {
        ExtractSceneHeader(message);
        if (IsUploadInProgress())
            mSequenceCounter = SURFACE_UPLOAD_FILTER_STEP;
    }
    else if (mSequenceCounter == SURFACE_UPLOAD_FILTER_STEP)
    {
        if (GetUploadSceneNumber() != CURRENT_SETTINGS_SCENE)
        {
            int offset = 0;
            if (!mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
            {
                ERR_TRACE("Scene upload filter refused");
                AbortSceneUpload(message);
                return;
            }
        }
        mSequenceCounter = SURFACE_UPLOAD_LENGTH_STEP;
    }
    else if (mSequenceCounter == SURFACE_UPLOAD_LENGTH_STEP)
    {
        ExtractSceneDataLength(message);
        if (IsUploadInProgress())
            mSequenceCounter = SURFACE_UPLOAD_DATA_STEP;
    }
    else
    {
        ExtractSceneData(message);
    }
}

void cQVTSurfaceSceneManager::ExtractSceneRecallFilters(cJTNetMessage &message)
{
    int offset = 0;
    mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset);
}

// ---------------------------------------------------------------------------
// Recall filters of stored scenes

void cQVTSurfaceSceneManager::SceneSetRecallFilters(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    if (!Holds(message, 2 + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH, "Recall filter"))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    std::unique_ptr<cSurfaceScene> stored = LoadStored(scene);
    int offset = 2;
    stored->mRecallFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset);
    stored->mHeader.mHasRecallFilters = stored->mRecallFilter.AreAnyFiltersSet();
    if (mSceneSceneNumber == scene)
    {
        mScene.mRecallFilter = stored->mRecallFilter;
        mScene.mHeader.mHasRecallFilters = stored->mHeader.mHasRecallFilters;
    }
    InformOthersSceneHeaderChanged(scene);
    SaveStored(scene, *stored);
    if (IsLinked())
    {
        AddSceneToSyncQueue(scene, SYNC_DIRECTION_UPLOAD);
        CheckSyncQ();
    }
}

// ---------------------------------------------------------------------------
// Clipboard

void cQVTSurfaceSceneManager::PasteScene(cJTNetMessage &message)
{
    const UWORD target = message.GetDataBufferUWORD(0);
    // The clipboard goes in unchanged, its header included.
    std::unique_ptr<cSurfaceScene> pasted = LoadStored(SceneManagerProtocol::CLIPBOARD_SCENE);
    SaveStored(target, *pasted);
    if (mSceneSceneNumber == target)
    {
        mStorage->LoadScene(target, mScene);
        mSceneModified = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

// ---------------------------------------------------------------------------
// Updates

void cQVTSurfaceSceneManager::ApplyManualScopeSceneUpdate(cJTNetMessage &message, int &position)
{
    // The whole scope is in the first message, after the scene list: the
    // surface filter, then the other area of the rack's filter.
    cSurfaceSceneSafesOrRecallFilter surface;
    cStageBoxSceneSafesOrRecallFilter rack;
    int at = position;
    if (!surface.GetSceneSafesOrRecallFilterFromJTNetMessage(message, at) ||
        (at = rack.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, at)) < 0)
    {
        ERR_TRACE("Scene update scope too short: nothing updated");
        UWORD scene = 0;
        while (TakeNextUpdateScene(scene))
        {
        }
        FinishEmptySceneUpdate();
        return;
    }
    position = at;
    mUpdateFilter = surface;
    mRackOtherFilter.mOther = rack.mOther;
    ManualScopeSceneUpdate();
    if (mOwner)
        mOwner->SetUpdateFilters(mUpdateFilter);
    if (GetActionQueueLength() == 0)
        FinishEmptySceneUpdate();
}

void cQVTSurfaceSceneManager::ManualScopeSceneUpdate()
{
    sSceneObjectInfo record;
    record.mAction = MANUAL_SCENE_UPDATE_ACTION;
    UWORD scene = 0;
    while (TakeNextUpdateScene(scene))
    {
        const cSceneHeader header = CurrentSceneHeader(scene);
        if (!header.mHasData)
            continue;
        record.mSceneNumber = scene;
        UpdateScenesBankSwitchers(record);
        UpdateSoftRotaryControls(record);
        UpdateScenesSoftkeys(record);
        UpdateScenesOthers(record);
        UpdateScenesMicPres(record);
        UpdateScenesMIDIStrips(record);
        UpdateIPControllers(record, IPControllerHolderProtocol::SURFACE_MANAGERS);
        UpdateGPIOUnitManagers(record, IPControllerHolderProtocol::SURFACE_MANAGERS);
        UpdateOptionCardObjects(record);
    }
}

void cQVTSurfaceSceneManager::UpdateScenesBankSwitchers(sSceneObjectInfo &record)
{
    for (int i = 0; i < BankSwitcherProtocol::NUMBER_OF_BANKS; ++i)
        if (mUpdateFilter.mOther.mStripAssigns[i])
            UpdateNamed(record, BankSwitcherProtocol::BANK_SWITCHERS[i], 0, false, false);
}

void cQVTSurfaceSceneManager::UpdateSoftRotaryControls(sSceneObjectInfo &record)
{
    if (SurfaceSceneTransferDetail::AnyOf(mUpdateFilter.mSoftRotaries))
        UpdateNamed(record, TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME, 0, false, true);
}

void cQVTSurfaceSceneManager::UpdateScenesSoftkeys(sSceneObjectInfo &record)
{
    UpdateNamed(record, SurfaceSoftControlsProtocol::OBJECT_NAME, 0, false, true);
}

void cQVTSurfaceSceneManager::UpdateScenesOthers(sSceneObjectInfo &record)
{
    const sSurfaceOtherSceneSafeRecallFilters &other = mUpdateFilter.mOther;
    if (other.mSurfaceIllumination)
        UpdateNamed(record, SurfaceObjectNames::LED_BRIGHTNESS, 0, false, false);
    if (other.mPXOutputSampleRate)
        for (int n = 1; n <= 16; ++n)
            UpdateNamed(record, IOObjectNames::SURFACE_STROND_DIGITAL_OUTPUT, n, false, false);
    if (other.mOutputPolarity)
        UpdateNamed(record, IOObjectNames::SURFACE_OUTPUT_POLARITY, 0, false, false);
    if (mRackOtherFilter.mOther.mRTAControl)
        UpdateNamed(record, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, 0, false, false);
}

void cQVTSurfaceSceneManager::UpdateScenesMicPres(sSceneObjectInfo &record)
{
    const sIOSceneSafeRecallFilter *sockets = mUpdateFilter.mSockets;
    for (int n = 1; n <= 8; ++n)
        if (sockets[n - 1].mPreamp)
            UpdateNamed(record, IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, n, true, false);
    struct sPreampBlock
    {
        int mFirst;
        int mCount;
        const char *mAnalogue;
        const char *mDigital;
    };
    static const sPreampBlock BLOCKS[3] = {
        {8, 32, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, IOObjectNames::SURFACE_STROND_DIGITAL_INPUT},
        {40, 128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0], IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[0]},
        {168, 128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1], IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[1]},
    };
    for (const sPreampBlock &block : BLOCKS)
        for (int n = 1; n <= block.mCount; ++n)
        {
            if (!sockets[block.mFirst + n - 1].mPreamp)
                continue;
            UpdateNamed(record, block.mAnalogue, n, true, false);
            if (n % 2 == 1)
                UpdateNamed(record, block.mDigital, (n + 1) / 2, false, false);
        }
}

void cQVTSurfaceSceneManager::UpdateScenesMIDIStrips(sSceneObjectInfo &record)
{
    for (int n = 1; n <= cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS; ++n)
        if (mUpdateFilter.mMIDIStrips[n - 1].mMIDI)
            UpdateNamed(record, MIDIStripProtocol::STRIP_OBJECT_FORMAT, n, false, false);
    UpdateNamed(record, ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 0, false, true);
}

void cQVTSurfaceSceneManager::UpdateOptionCardObjects(sSceneObjectInfo &record)
{
    const cPortBPlusManager *cards = mOwner ? mOwner->GetScenePortBPlusManager() : nullptr;
    if (cards == nullptr)
        return;
    for (int slot = 1; slot <= cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS; ++slot)
    {
        if (!mUpdateFilter.mOther.mIOPortSetup[slot - 1])
            continue;
        const cPortBPlusCard *card = cards->GetCard(slot);
        const char *name = card ? card->GetSceneObjectName() : nullptr;
        if (name != nullptr)
        {
            record.SetObjectName(name);
            UpdateObjectInScene(record, false, false);
        }
    }
}
