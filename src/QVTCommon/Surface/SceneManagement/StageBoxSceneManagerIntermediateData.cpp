/*
 * Queues recall-filter and scene-update requests for the stage box scene manager, sends them from
 * the tick and assembles its multi-message answers. UpdateScenes and SetStageBoxRecallFilter only
 * store copies; ActionTick takes the front request while the state is idle and runs the matching
 * Internal method. Filters and scenes travel as a fixed sequence of messages in which mStep counts
 * the position, so their order matters. Edited cross-fade times wait in mPendingTimes until they
 * have rested, and the power-up scene is kept in step with the manager under its own mutex.
 */
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QMutexLocker>

cStageBoxSceneManagerIntermediateData::cStageBoxSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent *parent, const char *name, const char *prefix, const char *sceneManagerName)
    : cSceneManagerIntermediateData(parent, SCENE_DATA_TARGET_STAGEBOX, name, prefix, sceneManagerName),
      mReceived(std::make_unique<cStageBoxScene>()),
      mCurrentFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
{
    // Links the manager's power-up scene to this object's parameter; EntrypointMessage picks out
    // the messages that arrive for it.
    RequestParameterLink(GetSceneManagerName(), SceneManagerProtocol::P_POWER_UP_SCENE, GetName(),
                         SceneManagerIntermediateDataProtocol::P_POWER_UP_SCENE, true, true);
}

cStageBoxSceneManagerIntermediateData::~cStageBoxSceneManagerIntermediateData() = default;

void cStageBoxSceneManagerIntermediateData::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == SceneManagerIntermediateDataProtocol::P_POWER_UP_SCENE)
    {
        PowerUpSceneChanged(message);
        return;
    }
    cSceneManagerIntermediateData::EntrypointMessage(message);
}

void cStageBoxSceneManagerIntermediateData::ActionTick()
{
    // Pending cross-fade times are looked at on every tenth tick only, so one may wait up to nine
    // ticks longer than its rest time.
    if (mTickCounter % 10 == 0)
        SendPendingCrossfadeTimesToSceneManager();
    ++mTickCounter;
    if (GetState() == STATE_IDLE)
    {
        QMutexLocker lock(&QueueMutex());
        std::deque<int> &kinds = QueuedKinds();
        // Only the front kind is examined, which keeps requests in the order they were queued. Any
        // other kind is left in place and holds back the ones behind it.
        if (!kinds.empty() && kinds.front() == ACTION_UPDATE_SCENES)
        {
            // Each ACTION_UPDATE_SCENES in the kinds queue stands for one entry of mUpdates, so
            // both must be popped together under the lock. The lock is released before the request
            // is carried out, so callers can go on queueing while messages are sent.
            sUpdate update = std::move(mUpdates.front());
            mUpdates.pop_front();
            kinds.pop_front();
            lock.unlock();
            UpdateScenesInternal(update.mScenes, update.mFilter.get());
        }
        else if (!kinds.empty() && kinds.front() == ACTION_SET_RECALL_FILTER)
        {
            sFilter filter = std::move(mFilters.front());
            mFilters.pop_front();
            kinds.pop_front();
            lock.unlock();
            SetStageBoxRecallFilterInternal(filter.mScene, *filter.mFilter);
        }
    }
    cSceneManagerIntermediateData::ActionTick();
}

// ---------------------------------------------------------------------------
// Recall filters

void cStageBoxSceneManagerIntermediateData::SendFilterParts(const cStageBoxSceneSafesOrRecallFilter &filter,
                                                            UWORD method)
{
    // Sends one message per part in ascending order, the last part included. The payload is
    // rebuilt in mMessage each time, so anything the caller had in it is lost.
    for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART; ++part)
    {
        StageBoxFilterParts::Write(filter, part, mMessage);
        SendToManager(mMessage, method);
    }
}

void cStageBoxSceneManagerIntermediateData::SetStageBoxRecallFilter(UWORD scene,
                                                                    const cStageBoxSceneSafesOrRecallFilter &filter)
{
    // Copied before the lock is taken, because the request runs on a later tick when the caller's
    // filter may be gone.
    auto copy = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(filter);
    QMutexLocker lock(&QueueMutex());
    // Kind and filter are added under one lock; otherwise ActionTick could see the kind while
    // mFilters is still empty.
    AppendKind(ACTION_SET_RECALL_FILTER);
    mFilters.push_back({scene, std::move(copy)});
}

void cStageBoxSceneManagerIntermediateData::SetStageBoxRecallFilterInternal(
    UWORD scene, const cStageBoxSceneSafesOrRecallFilter &filter)
{
    // The request has already left the queue, so one that fails here is dropped, not retried.
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !IsSceneManagerFound())
        return;
    // The scene number goes first in a message of its own, and the filter parts follow under the
    // same method.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_SET_RECALL_FILTERS);
    SendFilterParts(filter, SceneManagerProtocol::M_SET_RECALL_FILTERS);
}

cStageBoxSceneSafesOrRecallFilter cStageBoxSceneManagerIntermediateData::GetStageBoxRecallFilter() const
{
    // Returns a copy made under the lock, so the caller's filter does not change when further
    // parts arrive.
    QMutexLocker lock(&mFilterMutex);
    return *mCurrentFilter;
}

void cStageBoxSceneManagerIntermediateData::GotSceneRecallFilter(cJTNetMessage &message)
{
    bool complete = false;
    {
        QMutexLocker lock(&mFilterMutex);
        if (mStep >= StageBoxFilterParts::MIXER_CONFIGURATION_PART)
            return;
        // The part is known only by its order of arrival: with mStep at 0 the message is read as
        // part 1. Parts are written straight into mCurrentFilter.
        StageBoxFilterParts::Read(*mCurrentFilter, mStep + 1, message);
        if (++mStep == StageBoxFilterParts::MIXER_CONFIGURATION_PART)
        {
            mStep = 0;
            SetState(STATE_IDLE);
            complete = true;
        }
    }
    // Called after the lock is released, so the parent can fetch the filter with
    // GetStageBoxRecallFilter, which takes the same mutex.
    if (complete && mParent)
        mParent->SceneRecallFilterReceived(GetTarget(), mFilterScene);
}

void cStageBoxSceneManagerIntermediateData::SendRecallFilters(cStageBoxScene &held)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    SendFilterParts(held.mRecallFilter, SceneManagerProtocol::M_SCENE_UPLOAD);
}

// ---------------------------------------------------------------------------
// Whole scenes

void cStageBoxSceneManagerIntermediateData::SceneGotInfo(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    if (!CheckState(STATE_GETTING_SCENE))
        return;
    // A scene arrives as one header, the filter parts, one length message and then data messages.
    // The step alone decides how a message is read.
    if (mStep == 0)
    {
        ExtractSceneHeader(message);
        mStep = RACK_UPLOAD_FIRST_FILTER_STEP;
    }
    else if (mStep < RACK_UPLOAD_LENGTH_STEP)
    {
        ExtractSceneFilter(message);
        ++mStep;
    }
    else if (mStep == RACK_UPLOAD_LENGTH_STEP)
    {
        // The step moves on before the length is handled, so a step set inside that call would not
        // be overwritten.
        mStep = RACK_UPLOAD_DATA_STEP;
        ExtractSceneDataLength(message);
    }
    else
        ExtractSceneData(message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneHeader(cJTNetMessage &message)
{
    ReceiveSceneHeader(*mReceived, message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneFilter(cJTNetMessage &message)
{
    // During a scene transfer mStep is the part number itself, whereas GotSceneRecallFilter uses
    // mStep + 1. A step outside the part range stores nothing, but the caller still counts it.
    if (mStep >= StageBoxFilterParts::FIRST_PART && mStep <= StageBoxFilterParts::MIXER_CONFIGURATION_PART)
        StageBoxFilterParts::Read(mReceived->mRecallFilter, mStep, message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneDataLength(cJTNetMessage &message)
{
    ReceiveSceneDataLength(*mReceived, message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneData(cJTNetMessage &message)
{
    ReceiveSceneData(*mReceived, message);
}

void cStageBoxSceneManagerIntermediateData::SetStageBoxScene(UWORD scene, cStageBoxScene &held)
{
    if (!BeginSceneUpload(scene, held.mHeader))
        return;
    // Header, filters, data is also the order in which SceneGotInfo takes a scene apart.
    // SendRecallFilters sends nothing unless the state is STATE_SETTING_SCENE_AND_DATA, so it has
    // to come after BeginSceneUpload.
    SendSceneHeader(held.mHeader);
    SendRecallFilters(held);
    SendSceneData(held.mData);
}

// ---------------------------------------------------------------------------
// Updates

void cStageBoxSceneManagerIntermediateData::UpdateScenes(const std::vector<int> &scenes,
                                                         const cStageBoxSceneSafesOrRecallFilter *filter)
{
    sUpdate update;
    update.mScenes = scenes;
    // A null filter stays null in the queue, and UpdateScenesInternal then sends the scene list
    // without filter parts.
    if (filter)
        update.mFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*filter);
    QMutexLocker lock(&QueueMutex());
    AppendKind(ACTION_UPDATE_SCENES);
    mUpdates.push_back(std::move(update));
}

void cStageBoxSceneManagerIntermediateData::UpdateScenesInternal(const std::vector<int> &scenes,
                                                                 const cStageBoxSceneSafesOrRecallFilter *filter)
{
    if (!CheckState(STATE_IDLE))
        return;
    if (!IsSceneManagerFound())
    {
        RefuseSceneUpdate("no scene manager", scenes.size());
        return;
    }
    // A count and one word per scene: three scenes take 8 bytes, with the numbers at offsets 2, 4
    // and 6. The length must fit a UWORD, so 32766 scenes (65534 bytes) pass and 32767 (65536
    // bytes) are refused.
    const size_t length = 2 + 2 * scenes.size();
    if (length > 0xFFFF)
    {
        RefuseSceneUpdate("too long", scenes.size());
        return;
    }
    // Set before anything is sent, so the proxy already counts as busy when an answer comes.
    SetState(STATE_UPDATING_SCENES);
    cJTNetMessage message{UWORD(length)};
    message.SetLength(UWORD(length));
    message.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    for (size_t i = 0; i < scenes.size(); ++i)
        message.SetDataBufferUWORD(UWORD(scenes[i]), int(2 + 2 * i));
    SendToManager(message, SceneManagerProtocol::M_APPLY_SCENE_UPDATE);
    if (filter)
        SendFilterParts(*filter, SceneManagerProtocol::M_APPLY_SCENE_UPDATE);
}

// ---------------------------------------------------------------------------
// Cross-fade time of the current scene

void cStageBoxSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cJTNetMessage &message)
{
    const UWORD time = message.GetDataBufferUWORD(0);
    const UWORD scene = mParent ? mParent->GetCurrentSceneNumber() : 0xFFFF;
    // Also catches 0xFFFF, which stands for no parent or no current scene.
    if (scene >= NUMBER_OF_SCENES)
        return;
    // A further edit of the same scene replaces the time and restarts its rest, so a run of quick
    // changes ends in one message with the last value.
    mPendingTimes[scene] = {time, mTickCounter};
}

void cStageBoxSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    // Outside the idle state the entries are kept and tried again at a later check.
    if (GetState() != STATE_IDLE || mPendingTimes.empty())
        return;
    bool restart = true;
    while (restart)
    {
        restart = false;
        for (auto entry = mPendingTimes.begin(); entry != mPendingTimes.end(); ++entry)
        {
            if (mTickCounter - entry->second.mQueuedAt <= CROSS_FADE_REST_TICKS)
                continue;
            if (entry->first < NUMBER_OF_SCENES && IsSceneManagerFound())
            {
                mMessage.SetLength(4);
                mMessage.SetDataBufferUWORD(entry->first, 0);
                mMessage.SetDataBufferUWORD(entry->second.mTime, 2);
                SendToManager(mMessage, SceneManagerProtocol::M_SET_SCENE_CROSS_FADE);
            }
            // Erased even when no scene manager was found, so that edit is dropped. Erasing
            // invalidates the iterator, hence the fresh scan from the beginning until a pass finds
            // nothing due.
            mPendingTimes.erase(entry);
            restart = true;
            break;
        }
    }
}

void cStageBoxSceneManagerIntermediateData::UpdateCrossfadeTime(UWORD scene)
{
    // An edit in progress wins over the stored value.
    if (mPendingTimes.count(scene) != 0)
        return;
    // The range check matters even beside the comparison: with no current scene the parent returns
    // 0xFFFF, which would match a scene of 0xFFFF.
    if (scene >= NUMBER_OF_SCENES || !mParent || scene != mParent->GetCurrentSceneNumber())
        return;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(GetCrossFadeTime(scene), 0);
    Publish(SceneManagerIntermediateDataProtocol::P_CROSS_FADE_TIME, mMessage);
}

// ---------------------------------------------------------------------------
// Power-up scene

int cStageBoxSceneManagerIntermediateData::GetPowerUpScene() const
{
    QMutexLocker lock(&mPowerUpMutex);
    return mPowerUpScene;
}

void cStageBoxSceneManagerIntermediateData::PowerUpSceneChanged(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Power-up scene message too short: %d bytes", int(message.GetLength()));
        return;
    }
    // Read as signed, so 0xFFFF is held as -1.
    const SWORD scene = SWORD(message.GetDataBufferUWORD(0));
    {
        QMutexLocker lock(&mPowerUpMutex);
        // An unchanged value ends here. That includes the manager reporting back a scene
        // SetPowerUpScene has already stored, so the parent is not told of it.
        if (scene == mPowerUpScene)
            return;
        mPowerUpScene = scene;
    }
    // The mutex is free again by now, so the parent may call GetPowerUpScene from this notice.
    if (mParent)
        mParent->PowerUpSceneChanged();
}

void cStageBoxSceneManagerIntermediateData::SetPowerUpScene(UWORD scene)
{
    {
        QMutexLocker lock(&mPowerUpMutex);
        if (SWORD(scene) == mPowerUpScene)
            return;
        mPowerUpScene = SWORD(scene);
    }
    // A local message, because it is filled before the poll lock is taken and mMessage is shared
    // with the other senders.
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUWORD(scene, 0);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mMethod = SceneManagerIntermediateDataProtocol::P_POWER_UP_SCENE;
    // Held for the handle and the send. The power-up mutex was released above, so the two locks
    // are never held together here.
    cSyscallPollLocker lock;
    message.mSource = GetHandle();
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// The parent's rack notices

void cStageBoxSceneManagerIntermediateData::CopyFilterStarted()
{
    // The copy notices carry no target, since the parent has separate methods for stage box and
    // surface.
    if (mParent)
        mParent->StageBoxCopyFilterStarted();
}

void cStageBoxSceneManagerIntermediateData::CopyFilterProgressUpdated(UBYTE progress)
{
    if (mParent)
        mParent->StageBoxCopyFilterProgressUpdated(progress);
}

void cStageBoxSceneManagerIntermediateData::CopyFilterComplete()
{
    if (mParent)
        mParent->StageBoxCopyFilterComplete();
}
