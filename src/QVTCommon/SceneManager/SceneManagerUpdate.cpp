// The scene manager's update scopes, device update states, embedded recalls,
// recall-filter copies and the reaction to a lost connection.
#include "QVTCommon/SceneManager/SceneManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/MessageTime.h"
#include "QVTCommon/SceneManager/Scene.h"

#include <cstring>

// Byte 0 switches the scope on or off and byte 1 is the role. No object is contacted, unlike with
// the automatic scope, and refusals are the only outcome answered here.
void cSceneManager::SetManualSceneUpdateScope(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Manual update scope message too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (!IsStatePassive())
    {
        HISTORY_TRACE("SetManualSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    mSceneUpdateScope = message.GetDataBufferUBYTE(0) ? SCENE_UPDATE_SCOPE_MANUAL : SCENE_UPDATE_SCOPE_NONE;
    mUpdateRequesterConnection = message.mConnectionId;
    StoreUpdateSceneBase(message.GetDataBufferUBYTE(1));
    // The base scene has just been replaced, so its index is rebuilt on first use. Forgetting the
    // private copy's number likewise forces a new copy of whichever scene is updated next.
    mBaseIndexBuilt = false;
    mPrivateCopyScene = 0xFFFF;
    InformOtherObjectsOfSceneUpdateStatusChanged();
    // Zero makes ApplySceneUpdate read its next message as the first one, which carries the scene
    // list.
    mSequenceCounter = 0;
}

void cSceneManager::SetAutoSceneUpdateScope(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Auto update scope message too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (!IsStatePassive())
    {
        ERR_TRACE("SetAutoSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    sSceneObjectInfo info;
    info.mRequesterHandle = message.mSource;
    info.mRequesterConnection = message.mConnectionId;
    SetAutoSceneUpdateScope(message.GetDataBufferUBYTE(0) != 0, info);
    // Remembered so that ConnectionTerminated can cancel the update if the requester's connection
    // goes away.
    mUpdateRequesterConnection = message.mConnectionId;
    mSequenceCounter = 0;
    StoreUpdateSceneBase(message.GetDataBufferUBYTE(1));
    mBaseIndexBuilt = false;
    mPrivateCopyScene = 0xFFFF;
}

// Queues a start or stop action for the objects and sets the queue going. It overwrites the action
// and scene number in info, so a caller must have finished using them. The update mode is left
// alone, because apply actions still queued read it when their turn comes.
void cSceneManager::SetAutoSceneUpdateScope(bool on, sSceneObjectInfo &info)
{
    mSceneUpdateScope = on ? SCENE_UPDATE_SCOPE_AUTO : SCENE_UPDATE_SCOPE_NONE;
    info.mAction = on ? AUTO_SCOPE_START_ACTION : AUTO_SCOPE_STOP_ACTION;
    info.mSceneNumber = SceneManagerProtocol::NO_SCENE;
    AddAllObjectsToSceneQueue(info);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    ProcessEvent(SM_EVENT_CONTINUE, nullptr);
}

// Switching off gives no mode at all, whichever was set: absolute on followed by relative off
// leaves none. When changing modes, switch the old one off before the new one on.
void cSceneManager::SetRelativeSceneUpdateMode(bool on)
{
    mUpdateMode = on ? SCENE_UPDATE_MODE_RELATIVE : SCENE_UPDATE_MODE_NONE;
}

void cSceneManager::SetAbsoluteSceneUpdateMode(bool on)
{
    mUpdateMode = on ? SCENE_UPDATE_MODE_ABSOLUTE : SCENE_UPDATE_MODE_NONE;
}

// An update can span several messages. The first, recognised by mSequenceCounter being 0, holds a
// count and that many scene numbers; later ones skip that part and are handed on with position 0.
void cSceneManager::ApplySceneUpdate(cJTNetMessage &message)
{
    if (!IsStatePassive())
    {
        ERR_TRACE("ApplySceneUpdate when not Idle");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    int position = 0;
    if (mSequenceCounter == 0)
    {
        const int length = message.GetLength();
        const int count = length >= 2 ? message.GetDataBufferUWORD(0) : 0;
        // Worked out in int, so even a count of 65535 does not overflow. A count of 3 needs 2 + 6
        // = 8 bytes, and the manual scope's payload then starts at position 8.
        if (length < 2 || 2 + 2 * count > length)
        {
            ERR_TRACE("Scene update list malformed: %d bytes", length);
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        mUpdateSceneList.clear();
        for (int i = 0; i < count; ++i)
        {
            const UWORD scene = message.GetDataBufferUWORD(2 + 2 * i);
            cSceneHeader header;
            ReadHeaderOf(scene, header);
            // Locked and empty scenes are left out without a word to the requester, so the list
            // may end up empty although scenes were named.
            if (!header.mLocked && header.mHasData)
                mUpdateSceneList.push_back(scene);
        }
        position = 2 + 2 * count;
        mApplyingUpdate = true;
        // The answer is sent when the update ends, by which time this message is gone, so the
        // requester is kept.
        mRequesterHandle = message.mSource;
        mRequesterConnection = message.mConnectionId;
    }
    switch (mSceneUpdateScope)
    {
    case SCENE_UPDATE_SCOPE_MANUAL:
        ApplyManualScopeSceneUpdate(message, position);
        break;
    case SCENE_UPDATE_SCOPE_AUTO:
        ApplyAutoScopeSceneUpdate(message);
        break;
    default:
        ERR_TRACE("ApplySceneUpdate with no Scope");
        // Nothing is under way: no apply may stay half-started.
        mApplyingUpdate = false;
        mUpdateSceneList.clear();
        break;
    }
}

// Queues the apply actions scene by scene and the stop actions behind them. For scenes 3 and 7 the
// order is apply 3, apply 7, stop, so objects leave the automatic scope after their last apply.
void cSceneManager::ApplyAutoScopeSceneUpdate(cJTNetMessage &message)
{
    sSceneObjectInfo info;
    info.mRequesterHandle = message.mSource;
    info.mRequesterConnection = message.mConnectionId;
    info.mAction = AUTO_SCOPE_APPLY_ACTION;
    if (!mUpdateSceneList.empty())
    {
        while (!mUpdateSceneList.empty())
        {
            info.mSceneNumber = mUpdateSceneList.front();
            mUpdateSceneList.pop_front();
            AddAllObjectsToSceneQueue(info);
        }
    }
    else
    {
        // With no scene to update the requester is answered at once, but the stop actions below
        // are still needed to take the objects out of the automatic scope.
        FinishEmptySceneUpdate();
    }
    SetAutoSceneUpdateScope(false, info);
}

void cSceneManager::FinishEmptySceneUpdate()
{
    // Leaves the stored requester untouched, so the reply can still be addressed afterwards.
    EndSceneUpdate();
    SendReply(M_REPLY_OK, mRequesterConnection, mRequesterHandle);
}

void cSceneManager::EndSceneUpdate()
{
    mApplyingUpdate = false;
    mUpdateSceneList.clear();
    mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    mUpdateMode = SCENE_UPDATE_MODE_NONE;
    // Published last, because the notice reads the scope just set.
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

bool cSceneManager::TakeNextUpdateScene(UWORD &scene)
{
    if (mUpdateSceneList.empty())
        return false;
    scene = mUpdateSceneList.front();
    mUpdateSceneList.pop_front();
    return true;
}

// The message is null when the cancel comes from a lost connection. The requester in info then
// stays 0xFFFF, for which SendReply sends nothing.
void cSceneManager::CancelSceneUpdate(cJTNetMessage *message)
{
    if (mSceneUpdateScope == SCENE_UPDATE_SCOPE_AUTO)
    {
        if (IsStatePassive())
        {
            sSceneObjectInfo info;
            if (message)
            {
                info.mRequesterHandle = message->mSource;
                info.mRequesterConnection = message->mConnectionId;
            }
            // The automatic scope sent start actions to the objects, so they have to be told to
            // stop. The manual scope contacted none of them and needs just the fields below reset.
            SetAutoSceneUpdateScope(false, info);
        }
        else if (message)
        {
            SendReply(M_REPLY_FAIL, message->mConnectionId, message->mSource);
        }
    }
    mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    mUpdateMode = SCENE_UPDATE_MODE_NONE;
    mUpdateRequesterConnection = 0xFFFF;
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

// Makes mPrivateCopy and mCurrentIndex stand for the given scene. The copy is taken once per scene
// and then reused: applying scene 3 and then 7 to many objects copies twice, not once per object.
void cSceneManager::BringPrivateCopyTo(UWORD scene)
{
    if (mSceneSceneNumber != scene)
        UpdatemScene(scene, 0);
    if (mPrivateCopyScene != mSceneSceneNumber)
    {
        mPrivateCopy.Copy(GetmScene().mData);
        mPrivateCopyScene = mSceneSceneNumber;
        // The index holds positions inside the private copy, so it has to be rebuilt whenever the
        // copy is replaced.
        BuildSceneDataHash(mCurrentIndex, mPrivateCopy);
    }
}

// Appends the named object's status to mMessage at position and moves position past it. When it
// returns false, both are unchanged.
bool cSceneManager::PackObjectStatusIntoMessage(const cSceneData &data, const tSceneNameIndex &index,
                                                const char *name, UWORD &position)
{
    const auto found = index.find(name);
    if (found == index.end())
        return false;
    sSceneEntry entry;
    // The index stores each offset plus one, so an entry at offset 0 is held as 1. Comparing the
    // name keeps an index that no longer matches the data from yielding another object's status.
    if (!data.GetEntry(found->second - 1, entry) || strcmp(entry.mName, name) != 0)
        return false;
    // Added as ULONG because a UWORD sum would wrap: 60000 + 6000 is 66000 and is refused, whereas
    // wrapped it would look like 464.
    if (ULONG(position) + entry.mStatusLength > 0xFFFF)
    {
        ERR_TRACE("Status of %s does not fit one message", name);
        return false;
    }
    // Lengthening the message keeps the bytes before position, since the buffer already has its
    // full capacity; a status packed earlier survives.
    mMessage.SetLength(UWORD(position + entry.mStatusLength));
    if (entry.mStatusLength)
        memcpy(mMessage.GetDataBuffer() + position, entry.mStatus, entry.mStatusLength);
    position = UWORD(position + entry.mStatusLength);
    return true;
}

bool cSceneManager::PackObjectStatusIntoMessage(UWORD scene, const char *name, UWORD &position)
{
    BringPrivateCopyTo(scene);
    return PackObjectStatusIntoMessage(mPrivateCopy, mCurrentIndex, name, position);
}

// Sends the head of the queue its update request, or drops the head when a status it needs cannot
// be packed. Each path either starts the answer wait or drops the entry, so the queue does not
// stall.
void cSceneManager::SendUpdateActionToObject(const sSceneObjectInfo &head)
{
    UWORD position = 0;
    mMessage.SetLength(0);
    if (mUpdateMode == SCENE_UPDATE_MODE_RELATIVE && head.mRelativeAllowed)
    {
        if (!mBaseIndexBuilt)
        {
            BuildSceneDataHash(mBaseIndex, GetmUpdateScene().mData);
            mBaseIndexBuilt = true;
        }
        // The base status goes first and the scene's stored status directly behind it, with no
        // length between them: two of 40 bytes give an 80-byte message. An object missing from
        // either scene is skipped.
        if (!PackObjectStatusIntoMessage(GetmUpdateScene().mData, mBaseIndex, head.mObjectName, position) ||
            !PackObjectStatusIntoMessage(head.mSceneNumber, head.mObjectName, position))
        {
            DropHeadAndContinue();
            return;
        }
        // Started just when a request really goes out; a dropped entry has no answer to wait for.
        StartAnswerWait();
        SendToObject(mFoundHandle, M_ALL_RELATIVE_UPDATE_CURRENT_STORE);
        return;
    }
    // An object that does not allow relative updates is updated absolutely even in relative mode.
    if (mUpdateMode == SCENE_UPDATE_MODE_RELATIVE || mUpdateMode == SCENE_UPDATE_MODE_ABSOLUTE)
    {
        if (head.mIncludeStoredStatus && !PackObjectStatusIntoMessage(head.mSceneNumber, head.mObjectName, position))
        {
            DropHeadAndContinue();
            return;
        }
        StartAnswerWait();
        SendToObject(mFoundHandle, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
        return;
    }
    // No mode: nothing would ever answer, so the entry goes and the queue
    // continues.
    ERR_TRACE("Incorrect eSceneUpdateMode in Auto Scope Update Stop");
    DropHeadAndContinue();
}

// Counts the automatic scope alone, here or on a connected device; a manual scope does not make
// the update busy.
bool cSceneManager::GetSceneUpdateIsAnyBusy() const
{
    if (mSceneUpdateScope == SCENE_UPDATE_SCOPE_AUTO)
        return true;
    for (eSceneUpdateScope state : mRemoteUpdateStates)
        if (state == SCENE_UPDATE_SCOPE_AUTO)
            return true;
    return false;
}

void cSceneManager::SetRemoteUpdateDevicesStates(UBYTE index, eSceneUpdateScope scope)
{
    if (index < MAX_NUMBER_OF_CONNECTIONS)
        mRemoteUpdateStates[index] = scope;
}

void cSceneManager::HandleDeviceUpdateScope(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Device update scope message too short");
        return;
    }
    const UBYTE scope = message.GetDataBufferUBYTE(0);
    // SCENE_UPDATE_SCOPE_NONE is the highest value of the enum, so this one comparison makes the
    // cast below valid.
    if (scope > SCENE_UPDATE_SCOPE_NONE)
    {
        ERR_TRACE("Device update scope %d unknown", scope);
        return;
    }
    // Connection ids 1 to 70 have a slot; any other id touches none.
    if (message.mConnectionId >= 1 && message.mConnectionId <= MAX_NUMBER_OF_CONNECTIONS)
        mRemoteUpdateStates[message.mConnectionId - 1] = eSceneUpdateScope(scope);
    InformOtherObjects(message);
    // The notice goes out as received and again under a second parameter. The copy leaves the
    // caller's message with its own method.
    cJTNetMessage passed(message);
    passed.mMethod = SceneManagerProtocol::P_REMOTE_UPDATE_SCOPE;
    InformOtherObjects(passed);
}

void cSceneManager::InformOtherObjectsOfSceneUpdateStatusChanged()
{
    PublishByte(SceneManagerProtocol::P_UPDATE_SCOPE, UBYTE(mSceneUpdateScope));
    PublishByte(SceneManagerProtocol::P_DEVICE_UPDATE_SCOPE, UBYTE(mSceneUpdateScope));
}

void cSceneManager::InformOtherObjectsOfScenePreviewModeStatusChanged()
{
    PublishByte(SceneManagerProtocol::P_PREVIEW_MODE, mPreviewOn ? 1 : 0);
}

void cSceneManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (mPreviewOn && connectionId == mPreviewRequesterConnection)
    {
        // Null because the requester is gone and nobody is left to answer.
        SetPreviewModeStatus(nullptr);
        mPreviewRequesterConnection = 0xFFFF;
    }
    // EndSceneUpdate leaves the requester's connection id in place, so the id alone does not prove
    // that an update is open; the scope or mode must say so too.
    if ((mSceneUpdateScope != SCENE_UPDATE_SCOPE_NONE || mUpdateMode != SCENE_UPDATE_MODE_NONE) &&
        connectionId == mUpdateRequesterConnection)
    {
        CancelSceneUpdate(nullptr);
        mUpdateRequesterConnection = 0xFFFF;
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
    if (mLinked && connectionId == mRemoteConnection)
    {
        // The remote manager's link closed with its connection: nothing is
        // left on that unit to unlink, and nothing more is sent to an id
        // the next link may be given.
        mLinked = false;
        mRemoteConnection = 0xFFFF;
        mRemoteHandle = 0xFFFF;
    }
    // Connection 1 uses slot 0. The device can no longer report the end of its update, so its slot
    // is cleared and the end announced for it; otherwise an automatic scope there would count as
    // busy for good.
    if (connectionId >= 1 && connectionId <= MAX_NUMBER_OF_CONNECTIONS &&
        mRemoteUpdateStates[connectionId - 1] != SCENE_UPDATE_SCOPE_NONE)
    {
        mRemoteUpdateStates[connectionId - 1] = SCENE_UPDATE_SCOPE_NONE;
        PublishByte(SceneManagerProtocol::P_DEVICE_UPDATE_SCOPE, SCENE_UPDATE_SCOPE_NONE);
        PublishByte(SceneManagerProtocol::P_REMOTE_UPDATE_SCOPE, SCENE_UPDATE_SCOPE_NONE);
    }
}

void cSceneManager::EmbeddedSceneRecall(cJTNetMessage &message, UBYTE role)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Embedded scene recall message too short: %d bytes", message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    // Recorded first, because the notice on the next line takes its time from what was recorded.
    // SceneRecall may merely queue the recall, so the notice can precede the recall itself.
    SetLastEmbeddedSceneNumberRecalled(role, scene);
    InformOthersLastEmbeddedSceneNumberTime(role, scene, GetLastEmbeddedSceneRecalledTime());
    SceneRecall(scene, role);
    InformOtherObjects(message);
}

void cSceneManager::InformOthersLastEmbeddedSceneNumberTime(UBYTE role, UWORD scene, qint64 time)
{
    // Two bytes of scene number, one of role and eight of time from offset 3 make 11. Built in
    // mPublishMessage, so the contents of mMessage are not disturbed.
    mPublishMessage.SetLength(11);
    mPublishMessage.SetDataBufferUWORD(scene, 0);
    mPublishMessage.SetDataBufferUBYTE(role, 2);
    cMessageTime::AddTimeToMessage(mPublishMessage, time, 3);
    Publish(SceneManagerProtocol::P_LAST_EMBEDDED_RECALL, mPublishMessage);
}

void cSceneManager::RemoveEmbeddedSceneRecalls(cScene &scene)
{
    scene.mData.RemoveEntriesNamed(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME);
    // The header flag has to follow the data, or the scene would still claim a recall it no longer
    // holds.
    scene.mHeader.mHasEmbeddedRecall = false;
}

// Counts from 0 and looks at embedded recalls alone. With three of them and number 1, the first is
// passed over, the second is removed and the result is true. A number beyond the last removes
// nothing.
bool cSceneManager::RemoveEmbeddedSceneRecall(UWORD number, cSceneData &data)
{
    const char *name = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME;
    int passed = 0;
    sSceneEntry entry;
    for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.NextOffset())
    {
        if (strcmp(entry.mName, name) != 0)
            continue;
        if (passed == number)
        {
            data.RemoveEntry(entry);
            // Searched afresh from the data, because entry describes what has just been removed.
            return data.FindEntry(name) >= 0;
        }
        ++passed;
    }
    ERR_TRACE("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = %d", number - passed);
    return false;
}

// The request holds the source scene, a count and then the target scenes from byte 4. Three
// targets therefore need 4 + 6 = 10 bytes; a longer message is accepted and the rest ignored.
void cSceneManager::CopyRecallFilters(cJTNetMessage &message)
{
    const int length = message.GetLength();
    const int count = length >= 4 ? message.GetDataBufferUWORD(2) : 0;
    if (length < 4 || 4 + 2 * count > length)
    {
        ERR_TRACE("Recall filter copy request malformed: %d bytes", length);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    std::vector<UWORD> targets;
    // The count has been checked against the message length, so it cannot ask for more memory than
    // the message justifies.
    targets.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        targets.push_back(message.GetDataBufferUWORD(4 + 2 * i));
    CopyRecallFilters(message.GetDataBufferUWORD(0), targets);
    // Starts any scenes waiting to be synchronised, provided the manager is passive after the
    // copy.
    CheckSyncQ();
}
