/*
 * Turns requests about surface scenes into messages for the scene manager and takes the manager's
 * replies apart. Calls from other threads copy their data into queues under the base class's
 * mutex; ActionTick takes at most one such entry per tick, while the state is idle, and hands it
 * to the matching Internal method. A received scene comes in a fixed order of header, recall
 * filter, data length and data, which SceneGotInfo tracks by step. The recall filter last received
 * has a mutex of its own, apart from the queues.
 */
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QMutexLocker>

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent *parent, const char *name, const char *prefix, const char *sceneManagerName)
    : cSceneManagerIntermediateData(parent, SCENE_DATA_TARGET_SURFACE, name, prefix, sceneManagerName)
{
}

cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData() = default;

// ---------------------------------------------------------------------------
// Queued actions

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilter(UWORD scene,
                                                                  const cSurfaceSceneSafesOrRecallFilter &filter)
{
    // Kind and payload go in under one lock: ActionTick takes the front of mFilters when the front
    // kind is this one, so both queues must grow together. Queuing an update, a filter and another
    // update gives three kinds, two entries in mUpdates and one in mFilters.
    QMutexLocker lock(&QueueMutex());
    AppendKind(ACTION_SET_RECALL_FILTER);
    mFilters.push_back({scene, filter});
}

void cSurfaceSceneManagerIntermediateData::UpdateScenes(const std::vector<int> &scenes,
                                                        const cSurfaceSceneSafesOrRecallFilter *surface,
                                                        const cStageBoxSceneSafesOrRecallFilter *rack)
{
    sUpdate update;
    update.mScenes = scenes;
    // The copies let the caller's filters go away before the tick that sends them. Filters are
    // taken as a pair or not at all: with one missing, the update still goes out with its scene
    // numbers only.
    if (surface && rack)
    {
        update.mSurface = std::make_unique<cSurfaceSceneSafesOrRecallFilter>(*surface);
        update.mRack = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*rack);
    }
    else if (surface)
        ERR_TRACE("Surface scene update without the rack's filter: sent without filters");
    QMutexLocker lock(&QueueMutex());
    AppendKind(ACTION_UPDATE_SCENES);
    mUpdates.push_back(std::move(update));
}

void cSurfaceSceneManagerIntermediateData::ActionTick()
{
    // In any other state the entries stay queued, so a request waits until the exchange in
    // progress is over.
    if (GetState() == STATE_IDLE)
    {
        QMutexLocker lock(&QueueMutex());
        std::deque<int> &kinds = QueuedKinds();
        if (!kinds.empty() && kinds.front() == ACTION_UPDATE_SCENES)
        {
            sUpdate update = std::move(mUpdates.front());
            mUpdates.pop_front();
            kinds.pop_front();
            // Released before sending, so that other threads can go on queuing meanwhile. The
            // entry has left both queues by now and is not put back if the Internal method turns
            // it down.
            lock.unlock();
            UpdateScenesInternal(update.mScenes, update.mSurface.get(), update.mRack.get());
        }
        else if (!kinds.empty() && kinds.front() == ACTION_SET_RECALL_FILTER)
        {
            const sFilter filter = mFilters.front();
            mFilters.pop_front();
            kinds.pop_front();
            lock.unlock();
            SetSurfaceRecallFilterInternal(filter.mScene, filter.mFilter);
        }
    }
    // Runs on every tick, idle or not, and after the locker's scope has ended. A front entry of
    // another kind is still in the queue at this point.
    cSceneManagerIntermediateData::ActionTick();
}

// ---------------------------------------------------------------------------
// Recall filters

cSurfaceSceneSafesOrRecallFilter cSurfaceSceneManagerIntermediateData::GetSurfaceRecallFilter() const
{
    QMutexLocker lock(&mFilterMutex);
    return mCurrentFilter;
}

void cSurfaceSceneManagerIntermediateData::GotSceneRecallFilter(cJTNetMessage &message)
{
    // Set before the filter is read, so that a reply which cannot be read still ends the request.
    SetState(STATE_IDLE);
    {
        // The lock's scope ends before the parent is told: a parent that answers by calling
        // GetSurfaceRecallFilter would otherwise block on a mutex this same thread holds. A failed
        // read returns early, without the notice.
        QMutexLocker lock(&mFilterMutex);
        int offset = 0;
        if (!mCurrentFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
            return;
    }
    if (mParent)
        mParent->SceneRecallFilterReceived(GetTarget(), mFilterScene);
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilterInternal(
    UWORD scene, const cSurfaceSceneSafesOrRecallFilter &filter)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !IsSceneManagerFound())
        return;
    // The scene number takes bytes 0 and 1 and the filter follows from byte 2, so a 576-byte
    // filter makes a message of 578 bytes.
    const UWORD length = UWORD(2 + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
    cJTNetMessage message(length);
    message.SetLength(length);
    message.SetDataBufferUWORD(scene, 0);
    int offset = 2;
    filter.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    SendToManager(message, SceneManagerProtocol::M_SET_RECALL_FILTERS);
}

void cSurfaceSceneManagerIntermediateData::SendRecallFilters(cSurfaceScene &held)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    // Here the filter starts at byte 0 with no scene number before it, unlike in
    // SetSurfaceRecallFilterInternal; the scene was given to BeginSceneUpload.
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    int offset = 0;
    held.mRecallFilter.AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
    SendToManager(mMessage, SceneManagerProtocol::M_SCENE_UPLOAD);
}

// ---------------------------------------------------------------------------
// Whole scenes

void cSurfaceSceneManagerIntermediateData::SceneGotInfo(cJTNetMessage &message)
{
    if (!CheckState(STATE_GETTING_SCENE))
        return;
    switch (mStep)
    {
    case 0:
        ExtractSceneHeader(message);
        mStep = 1;
        break;
    case 1:
        ExtractSceneFilter(message);
        mStep = 2;
        break;
    case 2:
        // The step moves on before the call here, not after it as in the two cases above, so a
        // change the call makes to mStep is not overwritten. Further messages then all count as
        // scene data.
        mStep = 3;
        ExtractSceneDataLength(message);
        break;
    default: ExtractSceneData(message); break;
    }
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneHeader(cJTNetMessage &message)
{
    ReceiveSceneHeader(mReceived, message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneFilter(cJTNetMessage &message)
{
    int offset = 0;
    mReceived.mRecallFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneDataLength(cJTNetMessage &message)
{
    ReceiveSceneDataLength(mReceived, message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneData(cJTNetMessage &message)
{
    ReceiveSceneData(mReceived, message);
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceScene(UWORD scene, cSurfaceScene &held)
{
    if (!BeginSceneUpload(scene, held.mHeader))
        return;
    // Header, filter, data: the same order in which SceneGotInfo takes a scene apart.
    // SendRecallFilters sends nothing unless the state is STATE_SETTING_SCENE_AND_DATA by then.
    SendSceneHeader(held.mHeader);
    SendRecallFilters(held);
    SendSceneData(held.mData);
}

// ---------------------------------------------------------------------------
// Updates

void cSurfaceSceneManagerIntermediateData::UpdateScenesInternal(const std::vector<int> &scenes,
                                                                const cSurfaceSceneSafesOrRecallFilter *surface,
                                                                const cStageBoxSceneSafesOrRecallFilter *rack)
{
    if (!CheckState(STATE_IDLE))
        return;
    if (!IsSceneManagerFound())
    {
        RefuseSceneUpdate("no scene manager", scenes.size());
        return;
    }
    const bool filters = surface != nullptr && rack != nullptr;
    const size_t filterLength =
        filters ? size_t(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH +
                         cStageBoxSceneSafesOrRecallFilter::OTHER_MESSAGE_LENGTH)
                : 0;
    // Scene count, one word per scene, then the filters. Three scenes without filters make 2 + 6 =
    // 8 bytes. The sum is kept in size_t so that it can be compared with the 16-bit limit before
    // it is narrowed: without filters 32766 scenes still fit (65534 bytes), one more does not.
    const size_t length = 2 + 2 * scenes.size() + filterLength;
    if (length > 0xFFFF)
    {
        RefuseSceneUpdate("too long", scenes.size());
        return;
    }
    // Entered only after both refusals above, so a refused update never reaches this state here.
    SetState(STATE_UPDATING_SCENES);
    cJTNetMessage message{UWORD(length)};
    message.SetLength(UWORD(length));
    message.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    int offset = 2;
    for (int scene : scenes)
    {
        message.SetDataBufferUWORD(UWORD(scene), offset);
        offset += 2;
    }
    if (filters)
    {
        // The offset now stands just past the last scene number, at 8 for three scenes. The
        // surface filter must move it on before the rack's part is written behind it.
        surface->AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
        rack->AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, offset, false);
    }
    SendToManager(message, SceneManagerProtocol::M_APPLY_SCENE_UPDATE);
}

// ---------------------------------------------------------------------------
// The parent's surface notices

void cSurfaceSceneManagerIntermediateData::CopyFilterStarted()
{
    // Without a parent the notice is dropped; the same goes for the three methods below.
    if (mParent)
        mParent->SurfaceCopyFilterStarted();
}

void cSurfaceSceneManagerIntermediateData::CopyFilterProgressUpdated(UBYTE progress)
{
    if (mParent)
        mParent->SurfaceCopyFilterProgressUpdated(progress);
}

void cSurfaceSceneManagerIntermediateData::CopyFilterComplete()
{
    if (mParent)
        mParent->SurfaceCopyFilterComplete();
}

void cSurfaceSceneManagerIntermediateData::RemoveUndoIndicator()
{
    if (mParent)
        mParent->SurfaceRemoveUndoIndicator();
}
