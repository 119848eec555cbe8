/*
 * Runs the storing, recalling, editing and syncing of scenes as a table-driven state machine fed
 * by messages. EntrypointMessage calls a handler or raises an event; ProcessEvent looks the event
 * up in FSM, enters the next state and runs the action, which may yield a further event. A store
 * asks the queued objects one at a time for their status and adds it to the held scene (GetmScene,
 * numbered by mSceneSceneNumber). A recall walks the held scene's entries and sends the statuses
 * to the objects found by name. Work arriving meanwhile waits in the action, recall and sync
 * queues.
 */
#include "QVTCommon/SceneManager/SceneManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "QVTCommon/SceneManager/MessageTime.h"
#include "QVTCommon/SceneManager/Scene.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"

#include <cstdio>
#include <cstring>

namespace SceneManagerDetail
{
// Posted by the manager to itself behind the last status of a recall, so
// that it arrives once the mixers have applied every recalled status: the
// core's tock, which comes after everything queued before it. A core method
// is never one of a server's own, so no manager's methods can meet it (the
// rack's 276, say, is its pre-recall wait).
constexpr UWORD M_RECALL_STATUSES_DELIVERED = M_REG_TOCK;

// CheckSceneActionQueue relies on this to tell which finished stores are saved to a file before
// the requester is answered; the scenes named here are copied or sent elsewhere instead.
bool IsInMemoryScene(UWORD scene)
{
    return scene == SceneManagerProtocol::PREVIEW_SCENE || scene == SceneManagerProtocol::UPDATE_SCENE ||
           scene == SceneManagerProtocol::UNDO_SCENE || scene == SceneManagerProtocol::CURRENT_SETTINGS_SCENE;
}

bool IsUserScene(UWORD scene)
{
    return scene < SceneManagerProtocol::NUMBER_OF_USER_SCENES;
}

// A scene the store keeps in a file.
bool IsFiledScene(UWORD scene)
{
    return IsUserScene(scene) || scene == SceneManagerProtocol::LOOPBACK_TEST_SCENE ||
           scene == SceneManagerProtocol::CLIPBOARD_SCENE;
}

// The NUL-terminated text at offset, or nullptr when the payload holds no NUL
// after it.
const char *TerminatedText(const cJTNetMessage &message, int offset)
{
    // The search for the NUL is bounded by the payload length, so callers may use strlen and
    // strcmp on the result. An offset on the NUL itself gives an empty text, not nullptr.
    if (message.GetLength() <= offset)
        return nullptr;
    const char *start = message.GetDataBufferString(offset);
    return memchr(start, 0, size_t(message.GetLength() - offset)) ? start : nullptr;
}

using S = cSceneManager;
// Lets the table be written in digits: T(3, 7) means enter state 3 and run action 7. The numbers
// are tied to the enumerators' values, so reordering either enum changes the meaning of the table.
constexpr S::sTransition T(int state, int action)
{
    return {S::eState(state), S::eAction(action)};
}
} // namespace SceneManagerDetail

// Rows: states 0-7; columns: events FAIL, OK, ADD, REMOVE, RECALL, CONTINUE,
// SYNC, WAIT RTA, RTA REPLY. Each cell: next state, action.
const cSceneManager::sTransition cSceneManager::FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS] = {
    // clang-format off
    {SceneManagerDetail::T(0, 1),  SceneManagerDetail::T(0, 1),  SceneManagerDetail::T(0, 3), SceneManagerDetail::T(0, 5), SceneManagerDetail::T(3, 7), SceneManagerDetail::T(0, 12), SceneManagerDetail::T(5, 13), SceneManagerDetail::T(7, 0), SceneManagerDetail::T(0, 0)},
    {SceneManagerDetail::T(0, 10), SceneManagerDetail::T(2, 2),  SceneManagerDetail::T(1, 3), SceneManagerDetail::T(1, 1), SceneManagerDetail::T(1, 1), SceneManagerDetail::T(1, 0),  SceneManagerDetail::T(1, 1),  SceneManagerDetail::T(1, 1), SceneManagerDetail::T(1, 1)},
    {SceneManagerDetail::T(0, 14), SceneManagerDetail::T(0, 15), SceneManagerDetail::T(2, 3), SceneManagerDetail::T(2, 1), SceneManagerDetail::T(2, 1), SceneManagerDetail::T(2, 0),  SceneManagerDetail::T(1, 1),  SceneManagerDetail::T(2, 1), SceneManagerDetail::T(2, 1)},
    {SceneManagerDetail::T(3, 1),  SceneManagerDetail::T(3, 9),  SceneManagerDetail::T(3, 1), SceneManagerDetail::T(3, 1), SceneManagerDetail::T(3, 1), SceneManagerDetail::T(4, 8),  SceneManagerDetail::T(1, 1),  SceneManagerDetail::T(3, 1), SceneManagerDetail::T(3, 1)},
    {SceneManagerDetail::T(4, 11), SceneManagerDetail::T(4, 9),  SceneManagerDetail::T(4, 1), SceneManagerDetail::T(4, 1), SceneManagerDetail::T(4, 1), SceneManagerDetail::T(0, 6),  SceneManagerDetail::T(1, 1),  SceneManagerDetail::T(4, 0), SceneManagerDetail::T(4, 1)},
    {SceneManagerDetail::T(0, 1),  SceneManagerDetail::T(5, 13), SceneManagerDetail::T(5, 3), SceneManagerDetail::T(5, 5), SceneManagerDetail::T(5, 1), SceneManagerDetail::T(0, 12), SceneManagerDetail::T(5, 13), SceneManagerDetail::T(5, 0), SceneManagerDetail::T(5, 1)},
    {SceneManagerDetail::T(0, 1),  SceneManagerDetail::T(6, 0),  SceneManagerDetail::T(0, 3), SceneManagerDetail::T(0, 5), SceneManagerDetail::T(3, 7), SceneManagerDetail::T(0, 12), SceneManagerDetail::T(5, 13), SceneManagerDetail::T(7, 0), SceneManagerDetail::T(0, 0)},
    {SceneManagerDetail::T(7, 1),  SceneManagerDetail::T(7, 1),  SceneManagerDetail::T(7, 1), SceneManagerDetail::T(7, 1), SceneManagerDetail::T(7, 1), SceneManagerDetail::T(7, 1),  SceneManagerDetail::T(7, 1),  SceneManagerDetail::T(7, 1), SceneManagerDetail::T(0, 16)},
    // clang-format on
};

void cSceneManager::sSceneObjectInfo::SetObjectName(const char *name)
{
    // A longer name is cut to the field and a null name becomes an empty one. The look-up and the
    // stored entry both use the cut form.
    strncpy(mObjectName, name ? name : "", sizeof mObjectName - 1);
    mObjectName[sizeof mObjectName - 1] = 0;
}

cSceneManager::cSceneManager(const char *name, cSceneStorageManagerBase *storage, UWORD cacheSize)
    : cSeekObject(name, SceneManagerProtocol::NUMBER_OF_PARAMETERS, true, cacheSize), cSystemBusyTrigger(name),
      mStorage(storage)
{
    mMessage.SetLength(0xFFFF);
    mMessage.SetLength(0);
    for (eSceneUpdateScope &state : mRemoteUpdateStates)
        state = SCENE_UPDATE_SCOPE_NONE;
    gCrossFadeTimeInFrames = 0;
}

cSceneManager::~cSceneManager() = default;

// ---------------------------------------------------------------- state machine

cSceneManager::eAction cSceneManager::AdvanceState(eEvent event)
{
    // The new state is in force before the action runs, so handlers and the look-ups they start
    // see the state being entered, not the one left. An OK in row 1, for example, has already
    // moved to row 2 when action 2 sends its request.
    const sTransition &transition = FSM[mState][event];
    SetState(transition.mNextState);
    return transition.mAction;
}

// Runs an event and its follow-ups in a loop. An action that completes at once returns the next
// event, while one that waits for an answer leaves SM_EVENT_NONE, and the loop ends until a
// message raises an event again. Handlers may also call this method themselves, so calls can nest.
void cSceneManager::ProcessEvent(eEvent event, cJTNetMessage *message)
{
    // A count rather than a flag because of that nesting. GetObjectHandle reads it to decide
    // whether a cached result can be handed to a running loop or must start one.
    ++mEventDepth;
    while (event != SM_EVENT_NONE)
    {
        // The event indexes a table row directly, so it is checked before AdvanceState is called.
        if (event < 0 || event >= NUMBER_OF_EVENTS)
        {
            ERR_TRACE("Unknown Scene Manager Event");
            break;
        }
        const eState oldState = mState;
        const eAction action = AdvanceState(event);
        eEvent next = SM_EVENT_NONE;
        switch (action)
        {
        case SM_ACTION_NONE:
            break;
        case SM_ACTION_ERROR:
            ERR_TRACE("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", mState,
                      event, oldState);
            SendReply(M_REPLY_FAIL, mRequesterConnection, mRequesterHandle);
            break;
        case SM_ACTION_SEND_ACTION_TO_OBJECT:
            SendActionToObject();
            break;
        case SM_ACTION_ADD_OBJECT_TO_SCENE:
            if (message)
                HandleAddObject(*message);
            break;
        case SM_ACTION_REMOVE_OBJECT_FROM_SCENE:
            if (message)
                RemoveObjectFromScene(*message);
            break;
        case SM_ACTION_RECALL_DONE:
            next = CheckRecallAndSyncQ();
            break;
        case SM_ACTION_PRE_RECALL_WORK:
            // If preparation is still under way, no event follows and the recall stays in this
            // state. It resumes through ContinuePreRecallWork after a status is sent, or through
            // FoundObject when the wanted object is missing.
            mPreRecallPending = DoPreRecallWork();
            if (!mPreRecallPending)
                next = SM_EVENT_CONTINUE;
            break;
        case SM_ACTION_SEEK_RECALL_OBJECT:
            next = RecallScene();
            break;
        case SM_ACTION_SET_OBJECT_STATUS:
            next = SetObjectStatus();
            break;
        case SM_ACTION_OBJECT_NOT_FOUND:
            ObjectNotFound();
            break;
        case SM_ACTION_SKIP_RECALL_OBJECT:
            next = SkipRecallObject();
            break;
        case SM_ACTION_CHECK_OBJECT_ACTIONS:
            CheckSceneActionQueue();
            break;
        case SM_ACTION_SYNC_SCENES:
            next = SyncScenes(message);
            break;
        case SM_ACTION_ACTION_REFUSED:
            SceneActionRefused();
            break;
        case SM_ACTION_ACTION_ACKNOWLEDGED:
            SceneActionAcknowledged(message);
            break;
        case SM_ACTION_PENDING_RECALL:
            SurfacePendingSceneRecall();
            break;
        default:
            ERR_TRACE("Unknown Scene Manager Action");
            break;
        }
        // A look-up answered from the handle cache during the action is its
        // follow-up, taken here so that a long run of cached look-ups loops
        // rather than nests.
        if (mDeferredEvent != SM_EVENT_NONE)
        {
            // There is room for one follow-up. The found object wins, because the state entered
            // for the look-up expects its result; without it the machine would wait for an answer
            // that has already come.
            if (next != SM_EVENT_NONE)
                ERR_TRACE("Scene Manager follow-up event %d dropped for a found object", int(next));
            next = mDeferredEvent;
            mDeferredEvent = SM_EVENT_NONE;
        }
        event = next;
        // The message belongs to the first event. A follow-up that saw it again would take the
        // same request or reply a second time.
        message = nullptr;
    }
    --mEventDepth;
}

void cSceneManager::SetState(eState state)
{
    if (state == mState)
        return;
    mState = state;
    UpdateBusy();
}

void cSceneManager::SetNumberOfScenesToSync(UWORD count)
{
    mScenesToSync = count;
    UpdateBusy();
}

// The trigger is set on a change only, so repeated state changes within one job raise no repeated
// reports. Scenes left to sync keep the manager busy even between transfers, when its state is
// passive.
void cSceneManager::UpdateBusy()
{
    const bool busy = !IsStatePassive() || mScenesToSync != 0;
    if (busy != IsThisBusy())
        SetTriggerIsBusy(busy);
}

// ---------------------------------------------------------------- messages out

void cSceneManager::SendReply(UWORD method, UWORD connection, UWORD handle)
{
    // 0xFFFF marks work nobody asked for over the network, such as the undo capture before a
    // recall: it runs the same path as a requested store and its answer is dropped here.
    if (connection == 0xFFFF || handle == 0xFFFF)
        return;
    // The reply goes out empty. A handler that returns data in mMessage must therefore call
    // cNetObject::SendReply directly, as HandleObjectRequest does.
    mMessage.SetLength(0);
    cNetObject::SendReply(connection, handle, method);
}

// Sends whatever mMessage holds at that moment, so the caller must set its length and contents
// first; a get request, for instance, sets the length to 0.
void cSceneManager::SendToObject(UWORD handle, UWORD method)
{
    cNetObject::SendReply(LOCAL_CONNECTION_ID, handle, method);
}

void cSceneManager::PublishWord(UWORD parameter, UWORD value)
{
    ParameterInform::PublishWord(*this, mPublishMessage, parameter, value);
}

void cSceneManager::PublishByte(UWORD parameter, UBYTE value)
{
    ParameterInform::PublishByte(*this, mPublishMessage, parameter, value);
}

void cSceneManager::InformOthersSceneNumber(UWORD method, UWORD scene) { PublishWord(method, scene); }

void cSceneManager::InformOthersSceneHeaderChanged(UWORD scene)
{
    if (!SceneManagerDetail::IsUserScene(scene))
        return;
    PublishWord(SceneManagerProtocol::P_HEADER_CHANGED, scene);
    // While a scene is being downloaded its change is not queued for upload, as that would send
    // the scene straight back to where it comes from.
    if (mLinked && !mDownloading)
        AddSceneToSyncQueue(scene, SYNC_DIRECTION_UPLOAD);
}

void cSceneManager::InformOthersLastSceneNumberTime(UBYTE role, const cLastSceneInfo &info)
{
    // The role is added to a base parameter number below, so one out of range would publish under
    // a parameter with another meaning.
    if (role >= SceneManagerProtocol::NUMBER_OF_ROLES)
        return;
    mPublishMessage.SetLength(UWORD(cLastSceneInfo::GetMessageSize()));
    info.AddToMessage(mPublishMessage, 0);
    Publish(UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + role), mPublishMessage);
}

void cSceneManager::InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count)
{
    mPublishMessage.SetLength(4);
    mPublishMessage.SetDataBufferULONG(count, 0);
    Publish(SceneManagerProtocol::P_ACTION_QUEUE_LENGTH, mPublishMessage);
}

void cSceneManager::SendSceneRecallComplete()
{
    PublishWord(SceneManagerProtocol::P_RECALL_COMPLETE, mSceneSceneNumber);
}

void cSceneManager::LogRecallScene(UWORD scene)
{
    char text[30];
    // Scene numbers count from 0 inside and from 1 in the log: scene 11 is logged as 12. The
    // longest text, with a five-digit number, is 19 characters and fits the buffer.
    snprintf(text, sizeof text, "Scene Recall: %d", scene + 1);
    HISTORY_TRACE("%s", text);
}

void cSceneManager::LogSceneDelete(UWORD scene)
{
    char text[30];
    snprintf(text, sizeof text, "Scene Deleted: %d", scene + 1);
    HISTORY_TRACE("%s", text);
}

// Sends one object the value now in force for a parameter, so that it need not wait for the next
// change. The role parameters are ranges whose distance from the first gives the role. Parameters
// not handled here go to cSeekObject and return early, since the addressing at the end applies to
// the message built in this method.
void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace SceneManagerProtocol;
    cJTNetMessage &out = mPublishMessage;
    if (sourceMethod >= P_RECALL_ROLE_0 && sourceMethod < P_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        out.SetLength(2);
        out.SetDataBufferUWORD(GetLastSceneRecalledInfo(UBYTE(sourceMethod - P_RECALL_ROLE_0)).mSceneNumber, 0);
    }
    else if (sourceMethod >= P_LAST_RECALLED_ROLE_0 && sourceMethod < P_LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        out.SetLength(UWORD(cLastSceneInfo::GetMessageSize()));
        GetLastSceneRecalledInfo(UBYTE(sourceMethod - P_LAST_RECALLED_ROLE_0)).AddToMessage(out, 0);
    }
    else if (sourceMethod == P_LAST_EMBEDDED_RECALL)
    {
        // Two bytes of scene, one of role and the time from offset 3, for which eight bytes are
        // left.
        out.SetLength(11);
        out.SetDataBufferUWORD(GetLastEmbeddedSceneNumberRecalled(), 0);
        out.SetDataBufferUBYTE(GetLastEmbeddedSceneRecalledRoleID(), 2);
        cMessageTime::AddTimeToMessage(out, GetLastEmbeddedSceneRecalledTime(), 3);
    }
    else if (sourceMethod == P_UPDATE_SCOPE || sourceMethod == P_DEVICE_UPDATE_SCOPE)
    {
        out.SetLength(1);
        out.SetDataBufferUBYTE(UBYTE(mSceneUpdateScope), 0);
    }
    else if (sourceMethod == P_REMOTE_UPDATE_SCOPE)
    {
        eSceneUpdateScope first = SCENE_UPDATE_SCOPE_NONE;
        // Several remote states are reduced to one value: the first that is not NONE, or NONE if
        // none is active.
        for (eSceneUpdateScope state : mRemoteUpdateStates)
            if (state != SCENE_UPDATE_SCOPE_NONE)
            {
                first = state;
                break;
            }
        out.SetLength(1);
        out.SetDataBufferUBYTE(UBYTE(first), 0);
    }
    else if (sourceMethod == P_PREVIEW_MODE)
    {
        out.SetLength(1);
        out.SetDataBufferUBYTE(BoolToUBYTE(mPreviewOn), 0);
    }
    else if (sourceMethod >= P_COPY_FILTER_STARTED && sourceMethod <= P_COPY_FILTER_COMPLETE)
    {
        // A filter copy's reports have no value in force to send.
        return;
    }
    else
    {
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    out.mConnectionId = connectionId;
    out.mDestination = handle;
    out.mSource = GetHandle();
    out.mMethod = destinationMethod;
    SyscallSendMessage(out);
}

// ---------------------------------------------------------------- messages in

void cSceneManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_REPLY_OK:
        // In the loopback test an OK carries a piece of the scene, so it is relabelled as an
        // upload and dispatched again. Replies to look-ups are excluded, because the look-ups
        // still need them.
        if (mLoopback && !mSeekingObject && !mSeekingRemoteManager)
        {
            message.mMethod = M_SCENE_UPLOAD;
            EntrypointMessage(message);
            return;
        }
        // An OK has several possible meanings, told apart by the order of these tests: first a
        // look-up's answer, then one from an object already given up, then the acknowledgement of
        // an upload, and last an object's status. Tested later, a look-up's answer would be added
        // to a scene as a status.
        if (mSeekingObject || mSeekingRemoteManager)
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (IsLateAnswer(message))
            return;
        if (mAwaitingUploadAcknowledgement)
        {
            // The acknowledged scene leaves the queue before the event is raised. In the syncing
            // state an OK runs the sync action again, which would otherwise find the same scene at
            // the front.
            if (!mSyncQueue.empty())
                mSyncQueue.pop_front();
            SetNumberOfScenesToSync(UWORD(mSyncQueue.size()));
            mAwaitingUploadAcknowledgement = false;
            ProcessEvent(SM_EVENT_OK, nullptr);
            return;
        }
        ProcessEvent(SM_EVENT_OK, &message);
        return;
    case M_REPLY_FAIL:
        if (mSeekingObject || mSeekingRemoteManager)
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (IsLateAnswer(message))
            return;
        if (mState == SM_STATE_SYNCING && !mSyncQueue.empty())
        {
            // The remote manager refused a scene: drop that entry, so that a
            // sync never stalls on it, and go on with the next.
            ERR_TRACE("Sync of scene %d refused by the remote scene manager", mSyncQueue.front().mScene);
            mSyncQueue.pop_front();
            SetNumberOfScenesToSync(UWORD(mSyncQueue.size()));
            // The flags and the counter describe the refused transfer. They are cleared before
            // SYNC starts work on the next entry, so that it does not inherit them.
            mAwaitingUploadAcknowledgement = false;
            mUploadInProgress = false;
            mDownloading = false;
            mSequenceCounter = 0;
            ProcessEvent(SM_EVENT_SYNC, nullptr);
            return;
        }
        ProcessEvent(SM_EVENT_FAIL, &message);
        return;
    case M_ADD_OBJECT_TO_SCENE:
        ProcessEvent(SM_EVENT_ADD_OBJECT, &message);
        return;
    case M_REMOVE_OBJECT_FROM_SCENE:
        ProcessEvent(SM_EVENT_REMOVE_OBJECT, &message);
        return;
    case M_STORE_SCENE:
        HandleStoreRequest(message);
        return;
    case M_DELETE_SCENE:
        HandleDelete(message);
        return;
    case M_GET_SCENE_HEADER:
        HandleHeaderRequest(message);
        return;
    case M_DOWNLOAD_SCENE:
        if (message.GetLength() < 2)
        {
            ERR_TRACE("Scene download request too short: %d bytes", message.GetLength());
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        SceneDownload(message);
        return;
    case M_GET_OBJECT_STATUS:
        HandleObjectRequest(message);
        return;
    case M_SCENE_UPLOAD_START:
        SceneUploadStart(message);
        return;
    case M_SCENE_UPLOAD:
        if (!mUploadInProgress)
        {
            // The rest of a scene already refused, or a stray piece: not
            // answered, as a syncing sender drops a scene for every refusal,
            // and not read, as it is no header.
            TRACE("%s - scene piece of %d bytes without a scene being received dropped", GetName(),
                  int(message.GetLength()));
            return;
        }
        SceneUpload(message);
        return;
    case M_COPY_SCENE:
        CopyScene(message);
        return;
    case M_PASTE_SCENE:
        PasteScene(message);
        return;
    case M_REMOVE_EMBEDDED_SCENE_RECALL:
        RemoveEmbeddedSceneRecall(message);
        return;
    case M_SET_SCENE_NAME:
    case M_SET_SCENE_DESCRIPTION:
        HandleSetText(message, method == M_SET_SCENE_NAME);
        return;
    case M_SET_SCENE_LOCKED:
        HandleSetLocked(message);
        return;
    case M_SET_SCENE_CROSS_FADE:
        HandleSetCrossFade(message);
        return;
    case M_GET_RECALL_FILTERS:
        SceneGetRecallFilters(message);
        return;
    case M_SET_RECALL_FILTERS:
        SceneSetRecallFilters(message);
        return;
    case M_UNDO_SCENE_RECALL:
        UndoSceneRecall(message);
        return;
    case M_LOOPBACK_TEST:
        SceneUploadDownloadLoopbackTest();
        return;
    case SceneManagerDetail::M_RECALL_STATUSES_DELIVERED:
        // Only its own; from anyone else it is a stray core message.
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle())
        {
            // Only the end of the latest recall clears it: a recall that
            // started since keeps its own cross-fade.
            if (message.GetLength() >= 2 && message.GetDataBufferUWORD(0) == mRecallSequence)
                gCrossFadeTimeInFrames = 0;
        }
        else
            cSeekObject::EntrypointMessage(message);
        return;
    case M_RELATIVE_UPDATE_MODE:
    case M_ABSOLUTE_UPDATE_MODE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Scene update mode message too short");
            return;
        }
        if (method == M_RELATIVE_UPDATE_MODE)
            SetRelativeSceneUpdateMode(message.GetDataBufferUBYTE(0) != 0);
        else
            SetAbsoluteSceneUpdateMode(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_MANUAL_UPDATE_SCOPE:
        SetManualSceneUpdateScope(message);
        return;
    case M_AUTO_UPDATE_SCOPE:
        SetAutoSceneUpdateScope(message);
        return;
    case M_APPLY_SCENE_UPDATE:
        ApplySceneUpdate(message);
        return;
    case M_CANCEL_SCENE_UPDATE:
        CancelSceneUpdate(&message);
        return;
    case M_RESET_UNDO_SCENE_NUMBER:
        ResetUndoSceneNumber(message);
        return;
    case M_COPY_RECALL_FILTERS:
        CopyRecallFilters(message);
        return;
    case M_GET_UNDO_BACKUP_INFO:
        GetUndoBackupInfo(message);
        return;
    case M_UNDO_SCENE_STORE:
        HandleUndoStore(message);
        return;
    case M_RESET_UNDO_STORE_SCENE_NUMBER:
        ResetUndoStoreSceneNumber(message);
        return;
    default:
        break;
    }

    // The role is carried by the method number itself: P_RECALL_ROLE_0 + 1 is a recall by role 1.
    // The range test bounds the role before it is narrowed to a byte.
    if (method >= P_RECALL_ROLE_0 && method < P_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("Scene recall message too short: %d bytes", message.GetLength());
            return;
        }
        SceneRecall(message, UBYTE(method - P_RECALL_ROLE_0), true);
    }
    else if (method >= P_EMBEDDED_RECALL_ROLE_0 && method < P_EMBEDDED_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        EmbeddedSceneRecall(message, UBYTE(method - P_EMBEDDED_RECALL_ROLE_0));
    }
    else if (method == P_RECALL_COMPLETE || (method >= P_PASS_ON_FIRST && method <= P_PASS_ON_LAST))
    {
        InformOtherObjects(message);
    }
    else if (method == P_HEADER_CHANGED)
    {
        SceneHeaderChanged(message);
    }
    else if (method >= P_LAST_RECALLED_ROLE_0 && method < P_LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        if (message.GetLength() < cLastSceneInfo::GetMessageSize())
        {
            ERR_TRACE("Last recalled scene message too short: %d bytes", message.GetLength());
            return;
        }
        StoreLastSceneNumberRecalled(message);
    }
    else if (method == P_DEVICE_UPDATE_SCOPE)
    {
        HandleDeviceUpdateScope(message);
    }
    else if (method == P_PREVIEW_MODE)
    {
        SetPreviewModeStatus(&message);
    }
    else
    {
        cSeekObject::EntrypointMessage(message);
    }
}

void cSceneManager::HandleStoreRequest(cJTNetMessage &message)
{
    if (message.GetLength() < 3)
    {
        ERR_TRACE("Scene store request too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // A store is refused while other work runs, not queued: mRequesterHandle, mRequesterConnection
    // and mStoringAll describe a single store, and a second would overwrite them, leaving the
    // first requester unanswered.
    if (!IsStatePassive())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddAllObjectsToScene(message.GetDataBufferUWORD(0), message.GetDataBufferUBYTE(2), message.mSource,
                         message.mConnectionId);
}

// The held scene is answered from memory because it may contain changes not yet saved to its file.
// For other scenes the stored header is read, without loading the scene into memory and so without
// displacing the held one.
bool cSceneManager::ReadHeaderOf(UWORD scene, cSceneHeader &header)
{
    if (scene == mSceneSceneNumber)
    {
        header = GetmScene().mHeader;
        return true;
    }
    if (!mStorage)
    {
        header.Reset();
        return false;
    }
    return mStorage->LoadSceneHeader(scene, header);
}

// Sends the refusal itself, so a caller that gets true just returns; answering again would give
// the requester two replies to one request. Without a storage the header is a reset one, which is
// not locked.
bool cSceneManager::RefusedAsLocked(UWORD scene, const cJTNetMessage &message)
{
    cSceneHeader header;
    ReadHeaderOf(scene, header);
    if (!header.mLocked)
        return false;
    SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
    return true;
}

void cSceneManager::HandleAddObject(cJTNetMessage &message)
{
    // The request is the scene number in two bytes and then the object name with its NUL, so a
    // name of 5 characters makes 8 bytes.
    const char *name = SceneManagerDetail::TerminatedText(message, 2);
    if (message.GetLength() < 3 || !name)
    {
        ERR_TRACE("Add object request malformed: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (RefusedAsLocked(scene, message))
        return;
    sSceneObjectInfo info;
    info.mRequesterHandle = message.mSource;
    info.mRequesterConnection = message.mConnectionId;
    info.mSceneNumber = scene;
    info.SetObjectName(name);
    AddObjectToScene(info);
}

// Queues a copy of the request. When idle, the CONTINUE event starts on it at once; otherwise it
// is reached when the work in front of it is done, because DropHeadAndContinue goes through the
// queue to its end.
void cSceneManager::AddObjectToScene(sSceneObjectInfo &info)
{
    mActionQueue.push_back(info);
    if (IsStatePassive())
        ProcessEvent(SM_EVENT_CONTINUE, nullptr);
}

void cSceneManager::UpdateObjectInScene(sSceneObjectInfo &info, bool relativeAllowed, bool includeStoredStatus)
{
    info.mRelativeAllowed = relativeAllowed;
    info.mIncludeStoredStatus = includeStoredStatus;
    AddObjectToScene(info);
}

void cSceneManager::RemoveObjectFromScene(cJTNetMessage &message)
{
    // Every record is checked before anything is removed.
    struct sRecord
    {
        UWORD mScene;
        const char *mName;
    };
    // The names point into the message, which must stay unchanged until the second loop is done.
    // Records lie back to back: a name of 3 characters takes 2 + 3 + 1 bytes, so the next record
    // starts 6 bytes on. A bad record refuses the whole request with no scene touched.
    std::vector<sRecord> records;
    int offset = 0;
    while (offset < message.GetLength())
    {
        const char *name = SceneManagerDetail::TerminatedText(message, offset + 2);
        if (message.GetLength() - offset < 3 || !name)
        {
            ERR_TRACE("Remove object request malformed at byte %d of %d", offset, message.GetLength());
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        records.push_back({message.GetDataBufferUWORD(offset), name});
        offset += 2 + int(strlen(name)) + 1;
    }
    if (records.empty())
    {
        ERR_TRACE("Remove object request without records");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    for (const sRecord &record : records)
    {
        // Records may name different scenes, so the held scene can change on each pass, and data
        // is fetched again after this call.
        UpdatemScene(record.mScene, 0);
        cSceneData &data = GetmScene().mData;
        if (data.RemoveEntriesNamed(record.mName) == 0)
            continue;
        // Marked so that the removal is saved before another scene is held.
        mSceneModified = true;
        // A scene that loses its last entry is deleted rather than kept as an empty one. The undo
        // backup is left in place, unlike in a delete that asks for its reset.
        if (data.mUsedLength == 0)
            SceneDelete(mSceneSceneNumber, false);
    }
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
}

void cSceneManager::HandleDelete(cJTNetMessage &message)
{
    if (message.GetLength() < 3)
    {
        ERR_TRACE("Scene delete request too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (RefusedAsLocked(scene, message))
        return;
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    SceneDelete(scene, UBYTEToBool(message.GetDataBufferUBYTE(2)));
    // The deletion was announced as a header change, which may have put the scene in the sync
    // queue; this gets the queue moving.
    CheckSyncQ();
}

void cSceneManager::SceneDelete(UWORD scene, bool resetUndoBackup)
{
    LogSceneDelete(scene);
    if (scene == mSceneSceneNumber)
    {
        // Nothing of the deleted scene is left to save: marked, the emptied
        // scene would be written back once another scene is held.
        ResetmScene();
        mSceneModified = false;
    }
    if (mStorage)
        mStorage->DeleteScene(scene);
    if (resetUndoBackup)
        ResetUndoBackup();
    // A deletion has no message of its own: listeners get the header-changed report and read the
    // header again.
    InformOthersSceneHeaderChanged(scene);
}

void cSceneManager::HandleHeaderRequest(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene header request too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    cSceneHeader header;
    ReadHeaderOf(message.GetDataBufferUWORD(0), header);
    SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, header);
}

void cSceneManager::HandleObjectRequest(cJTNetMessage &message)
{
    const int length = message.GetLength();
    const int nameLength = length >= 3 ? message.GetDataBufferUBYTE(2) : 0;
    // The name comes with a length byte and no NUL: a name of 4 characters makes a request of 7
    // bytes. At most 63 characters are taken, as the local buffer needs one byte for the NUL added
    // below.
    if (length < 3 || 3 + nameLength > length || nameLength >= 64)
    {
        ERR_TRACE("Object status request malformed: %d bytes", length);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    char name[64];
    memcpy(name, message.GetDataBuffer() + 3, size_t(nameLength));
    name[nameLength] = 0;
    cSceneData data;
    DownloadSceneData(message.GetDataBufferUWORD(0), data);
    const long offset = data.FindEntry(name);
    sSceneEntry entry;
    if (offset < 0 || !data.GetEntry(ULONG(offset), entry))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // entry points into the local data, so the status is copied to the message before this method
    // returns and the buffer is freed.
    mMessage.SetLength(UWORD(entry.mStatusLength));
    if (entry.mStatusLength)
        memcpy(mMessage.GetDataBuffer(), entry.mStatus, entry.mStatusLength);
    // The base class's SendReply is called because this class's own would empty mMessage and lose
    // the status.
    cNetObject::SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cSceneManager::AfterHeaderEdit(UWORD scene)
{
    // The order matters: the announcement may queue the scene for sync, and the check that follows
    // can then start on it.
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cSceneManager::HandleSetText(cJTNetMessage &message, bool name)
{
    const char *text = SceneManagerDetail::TerminatedText(message, 2);
    if (message.GetLength() < 3 || !text)
    {
        ERR_TRACE("Scene %s message malformed: %d bytes", name ? "name" : "description", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (RefusedAsLocked(scene, message))
        return;
    const size_t limit = name ? SceneManagerProtocol::SCENE_NAME_LENGTH : SceneManagerProtocol::SCENE_DESCRIPTION_LENGTH;
    // A text longer than its field is cut, not refused: a name of 30 bytes keeps its first 20. The
    // requester still gets an OK.
    std::string value(text, strnlen(text, limit));
    if (name)
        SceneSetName(scene, value);
    else
        SceneSetDescription(scene, value);
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    AfterHeaderEdit(scene);
}

void cSceneManager::HandleSetLocked(cJTNetMessage &message)
{
    if (message.GetLength() < 3)
    {
        ERR_TRACE("Scene lock message too short: %d bytes", message.GetLength());
        return;
    }
    // The lock is not consulted here as it is for the texts; a locked scene could otherwise never
    // be unlocked.
    const UWORD scene = message.GetDataBufferUWORD(0);
    SceneSetLocked(scene, UBYTEToBool(message.GetDataBufferUBYTE(2)));
    AfterHeaderEdit(scene);
}

void cSceneManager::HandleSetCrossFade(cJTNetMessage &message)
{
    if (message.GetLength() < 4)
    {
        ERR_TRACE("Scene cross-fade message too short: %d bytes", message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    // The time is in units of 1/256 s, so 384 stands for 1.5 s.
    SceneSetCrossFadeTime(scene, message.GetDataBufferUWORD(2));
    AfterHeaderEdit(scene);
}

void cSceneManager::HandleUndoStore(cJTNetMessage &message)
{
    if (!IsStatePassive())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = UndoSceneStore(message);
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    // 0xFFFF means that no scene was restored, so there is no header change to announce.
    if (scene != 0xFFFF)
        AfterHeaderEdit(scene);
}

// ---------------------------------------------------------------- store

void cSceneManager::AddAllObjectsToScene(UWORD scene, UBYTE role, UWORD handle, UWORD connection)
{
    // Starts a store of all objects: the target becomes the held scene, its old statuses are
    // dropped, and one request per object is queued. The statuses arrive later by message, so this
    // method returns with the store under way. mStoringAll stays set until CheckSceneActionQueue
    // finds the queue empty or the store is given up.
    mStoringAll = true;
    mRequesterHandle = handle;
    mRequesterConnection = connection;
    UpdatemScene(scene, role);
    cScene &held = GetmScene();
    // Read from the scene just brought into memory, before anything in it is changed, so a refusal
    // leaves a locked scene as it was.
    if (held.mHeader.mLocked)
    {
        SendReply(M_REPLY_FAIL, mRequesterConnection, mRequesterHandle);
        mStoringAll = false;
        return;
    }
    // The undo copy has to be made here, while the held scene still has its old entries; the next
    // step removes most of them.
    if (SceneManagerDetail::IsUserScene(scene))
        CreateUndoStoreScene(role, scene);
    RemoveAllButPreserved(held.mData);
    // Set even before a status has arrived, so that a store in which no object answers with one
    // still replaces the old contents.
    mSceneModified = true;
    sSceneObjectInfo info;
    info.mRequesterHandle = mRequesterHandle;
    info.mRequesterConnection = mRequesterConnection;
    info.mSceneNumber = scene;
    info.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    AddAllObjectsToSceneQueue(info);
    ProcessEvent(SM_EVENT_CONTINUE, nullptr);
    if (SceneManagerDetail::IsUserScene(scene))
        SendRemoveSurfaceUndoBackup(handle, connection, role);
}

// Compacts the list in one pass, moving the kept entries down over the dropped ones. With entries
// of 10 bytes kept, 20 dropped and 15 kept, the third moves from offset 30 to 10 and 25 bytes
// remain in use. A move never reaches beyond the entry just read, so the next one is still intact
// when it is decoded.
void cSceneManager::RemoveAllButPreserved(cSceneData &data)
{
    using namespace SceneManagerProtocol;
    ULONG kept = 0;
    sSceneEntry entry;
    for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.NextOffset())
    {
        if (strcmp(entry.mName, EMBEDDED_SCENE_RECALL_OBJECT_NAME) != 0 &&
            strcmp(entry.mName, SCENE_CUSTOM_MIDI_OBJECT_NAME) != 0)
            continue;
        const ULONG size = 2 + entry.mLength;
        if (offset != kept)
            memmove(data.mBuffer.get() + kept, data.mBuffer.get() + offset, size);
        kept += size;
    }
    data.mUsedLength = kept;
}

// Decides what comes next whenever a piece of work ends. Queued objects go first; with none left,
// a running store or update is closed and answered, unsaved changes are written or copied out, and
// the state becomes idle. Then a waiting recall is started, or the end of the last one is
// reported, and a sync follows if the manager is still free.
void cSceneManager::CheckSceneActionQueue()
{
    using namespace SceneManagerProtocol;
    if (!mActionQueue.empty())
    {
        const sSceneObjectInfo &head = mActionQueue.front();
        // The target is made the held scene before the object is asked, because its answer is
        // added to whatever scene is held then. Requests for different scenes can follow each
        // other in the queue. NO_SCENE leaves the held scene as it is.
        if (head.mSceneNumber != NO_SCENE)
            UpdatemScene(head.mSceneNumber, 0);
        // Set before the look-up, which can succeed at once from the handle cache: its OK must
        // meet the seeking state, since in the idle state it would run the error action.
        SetState(SM_STATE_SEEKING_OBJECT);
        GetObjectHandle(mActionQueue.front().mObjectName);
        return;
    }
    if (mStoringAll || mApplyingUpdate)
    {
        if (mApplyingUpdate)
        {
            mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
            mUpdateMode = SCENE_UPDATE_MODE_NONE;
            InformOtherObjectsOfSceneUpdateStatusChanged();
        }
        mStoringAll = false;
        mApplyingUpdate = false;
        if (!SceneManagerDetail::IsInMemoryScene(mSceneSceneNumber))
        {
            // The requester hears of the scene only once it is in its file:
            // a unit that goes down after the OK comes back with it, and a
            // scene that could not be written is refused, not acknowledged.
            bool saved = true;
            if (mSceneModified)
            {
                saved = SavemScene();
                // Cleared after a failed save too, so that the block further down does not try to
                // write the same scene a second time.
                mSceneModified = false;
            }
            if (saved)
            {
                SendReply(M_REPLY_OK, mRequesterConnection, mRequesterHandle);
                InformOthersSceneHeaderChanged(mSceneSceneNumber);
            }
            else
            {
                ERR_TRACE("%s - scene %d could not be saved: its store is refused", GetName(), int(mSceneSceneNumber));
                ForgetHeldScene();
                SendReply(M_REPLY_FAIL, mRequesterConnection, mRequesterHandle);
            }
        }
    }
    if (mSceneModified)
    {
        // The scenes named here have no file: the changed contents go to their own place in memory
        // or, for the current settings, are sent out. Any other scene is saved.
        switch (mSceneSceneNumber)
        {
        case PREVIEW_SCENE:
            CopymSceneToPreviewScene();
            break;
        case UPDATE_SCENE:
            CopymSceneToUpdateScene();
            break;
        case UNDO_SCENE:
            CopymSceneToUndoScene();
            break;
        case CURRENT_SETTINGS_SCENE:
            SendCurrentSettings();
            mSceneModified = false;
            break;
        default:
            SavemScene();
            mSceneModified = false;
            break;
        }
    }
    // Idle has to come before the recall queue is served: SceneRecall puts its request back in the
    // queue when the state is not passive, and nothing would then be started.
    SetState(SM_STATE_IDLE);
    if (!mRecallQueue.empty())
    {
        // Copied before the pop, which destroys the element at the front.
        const sRecallRequest request = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(request.mScene, request.mRole);
    }
    else if (mRecallCompletePending)
    {
        mRecallCompletePending = false;
        SendSceneRecallComplete();
    }
    // The state is tested again because the recall started above may already be using the held
    // scene; the sync then waits until that recall is done.
    if (IsStatePassive() && !mSyncQueue.empty())
        ProcessEvent(SM_EVENT_SYNC, nullptr);
}

// Looks up an object by name. The result reaches the state machine as an OK or a FAIL, at once for
// a cached handle or through FoundObject later. On OK, mFoundHandle is the object to address.
void cSceneManager::GetObjectHandle(const char *name)
{
    // This compares the pointers, not the texts. RecallScene passes mSoughtName itself, and
    // strncpy must not be given the same memory as source and target.
    if (name != mSoughtName)
    {
        strncpy(mSoughtName, name ? name : "", sizeof mSoughtName - 1);
        mSoughtName[sizeof mSoughtName - 1] = 0;
    }
    // A name the handle cache knows is found at once, without a message to
    // itself: the same handle the look-up would answer with, one dispatch
    // sooner.
    UWORD connection = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!IsSeeking() && !mSeekingRemoteManager && TryCacheFind(name, connection, handle))
    {
        mFoundConnection = connection;
        mFoundHandle = handle;
        // Inside a running ProcessEvent the OK is left for its loop to pick up. Outside one no
        // loop would take it, so the event is raised directly.
        if (mEventDepth != 0)
            mDeferredEvent = SM_EVENT_OK;
        else
            ProcessEvent(SM_EVENT_OK, nullptr);
        return;
    }
    // Set before the look-up starts, because EntrypointMessage uses it to pass the replies to
    // cSeekObject instead of treating them as an object's status.
    mSeekingObject = true;
    if (SeekObject(name))
    {
        // Another look-up is still out; this one cannot start, so it counts
        // as not found rather than leaving the manager waiting.
        ERR_TRACE("Look-up of \"%s\" while another is outstanding", name);
        mSeekingObject = false;
        ProcessEvent(SM_EVENT_FAIL, nullptr);
    }
}

void cSceneManager::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    mSeekingObject = false;
    // Look-ups of objects and of the remote manager end in this same method. The remote one is
    // settled first, without an event, since the state machine is not waiting for it.
    if (mSeekingRemoteManager)
    {
        mSeekingRemoteManager = false;
        StoreRemoteSceneManagerHandle(connectionId, handle);
        return;
    }
    if (name && connectionId != 0xFFFF && handle != 0xFFFF)
    {
        mFoundConnection = connectionId;
        mFoundHandle = handle;
        ProcessEvent(SM_EVENT_OK, nullptr);
    }
    else if (mState == SM_STATE_PRE_RECALL && mPreRecallPending)
    {
        // The object a recall prepares first (the rack's channel gangs) is
        // missing: the scene is recalled without it rather than left
        // waiting in its pre-recall step.
        ERR_TRACE("%s not found: the scene is recalled without it", mSoughtName);
        // The recall restarts at the first entry, as after a preparation that found its object.
        // CONTINUE then moves from the pre-recall state to the walk through the scene.
        mRecallPosition = 0;
        mPreRecallPending = false;
        ProcessEvent(SM_EVENT_CONTINUE, nullptr);
    }
    else
    {
        // The state gives the failure its meaning: while an object is sought for the action queue
        // its request is dropped, and in a recall its entry is skipped.
        ProcessEvent(SM_EVENT_FAIL, nullptr);
    }
}

void cSceneManager::SendActionToObject()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo &head = mActionQueue.front();
    switch (head.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        // An empty message asks the object for its current store; the status comes back as the
        // payload of its OK. The wait is armed before the request is sent, and ActionTick watches
        // it.
        mMessage.SetLength(0);
        StartAnswerWait();
        SendToObject(mFoundHandle, M_ALL_GET_CURRENT_STORE);
        break;
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_APPLY_ACTION:
        SendUpdateActionToObject(head);
        break;
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(head.mAction == AUTO_SCOPE_START_ACTION ? 1 : 0, 0);
        SendToObject(mFoundHandle, M_CURRENT_STORE_TRACKING_CHANGES);
        // Switching the tracking on or off is not waited for: the head goes at once and the queue
        // moves on. The object's reply, if it sends one, arrives outside the request it belongs
        // to.
        DropHeadAndContinue();
        break;
    default:
        ERR_TRACE("Unhandled SceneObjectAction %d", int(head.mAction));
        break;
    }
}

void cSceneManager::StartAnswerWait()
{
    mAnswerWaitArmed = true;
    // The steady clock does not jump when the unit's time of day is set, so such a change neither
    // ends a wait early nor prolongs it.
    mAnswerWaitStart = std::chrono::steady_clock::now();
}

// An object that was given up may still answer, and its status would then be taken for that of the
// object asked next. One handle is remembered, and it is forgotten at the first matching answer,
// so a later reply from that object counts as a normal one.
bool cSceneManager::IsLateAnswer(const cJTNetMessage &message)
{
    if (mSilentHandle == 0xFFFF || message.mSource != mSilentHandle || message.mConnectionId != LOCAL_CONNECTION_ID)
        return false;
    mSilentHandle = 0xFFFF;
    // Asked again since: this is its answer to the new request.
    if (mState == SM_STATE_WAITING_FOR_OBJECT && mFoundHandle == message.mSource)
        return false;
    ERR_TRACE("%s - late answer %d from handle %d dropped", GetName(), int(message.mMethod), int(message.mSource));
    return true;
}

// Drops the held scene without saving it. The flag is cleared first, so that the incomplete
// contents are not written, and with NO_SCENE as its number the next request for the same scene no
// longer matches what is in memory.
void cSceneManager::ForgetHeldScene()
{
    mSceneModified = false;
    ResetmScene();
    mSceneSceneNumber = SceneManagerProtocol::NO_SCENE;
}

void cSceneManager::GiveUpOnSilentObject()
{
    mAnswerWaitArmed = false;
    mSilentHandle = mFoundHandle;
    if (mActionQueue.empty())
    {
        CheckSceneActionQueue();
        return;
    }
    // A copy, because the queue loses this element below while its name and scene are still in
    // use.
    const sSceneObjectInfo head = mActionQueue.front();
    if (!mStoringAll)
    {
        // One object added or updated: it is refused, the queue goes on.
        ERR_TRACE("%s - \"%s\" did not answer within %d ms: it is left out", GetName(), head.mObjectName,
                  OBJECT_ANSWER_TIMEOUT_MS);
        SendReply(M_REPLY_FAIL, head.mRequesterConnection, head.mRequesterHandle);
        DropHeadAndContinue();
        return;
    }
    // A store of all objects without one of them would be acknowledged
    // with a part missing: it is given up whole, its file left as it was.
    ERR_TRACE("%s - \"%s\" did not answer within %d ms: the store of scene %d is given up", GetName(),
              head.mObjectName, OBJECT_ANSWER_TIMEOUT_MS, int(head.mSceneNumber));
    // Kept in locals because the members are reset before the refusal goes out; from then on no
    // later error reply can reach this requester.
    const UWORD handle = mRequesterHandle;
    const UWORD connection = mRequesterConnection;
    // Only the requests of this store are removed, recognised by scene, action and requester.
    // Requests of others stay queued and are taken up by the call at the end.
    for (auto entry = mActionQueue.begin(); entry != mActionQueue.end();)
    {
        if (entry->mAction == ADD_OBJECT_TO_SCENE_ACTION && entry->mSceneNumber == head.mSceneNumber &&
            entry->mRequesterHandle == handle && entry->mRequesterConnection == connection)
            entry = mActionQueue.erase(entry);
        else
            ++entry;
    }
    mStoringAll = false;
    ForgetHeldScene();
    mRequesterHandle = 0xFFFF;
    mRequesterConnection = 0xFFFF;
    SendReply(M_REPLY_FAIL, connection, handle);
    CheckSceneActionQueue();
}

// The head is removed before the queue is looked at again; left there, the same object would be
// asked once more. The caller must hold no reference to the head after this call.
void cSceneManager::DropHeadAndContinue()
{
    if (!mActionQueue.empty())
        mActionQueue.pop_front();
    CheckSceneActionQueue();
}

void cSceneManager::SceneActionAcknowledged(cJTNetMessage *reply)
{
    if (mActionQueue.empty())
        return;
    const eSceneObjectAction action = mActionQueue.front().mAction;
    switch (action)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCOPE_APPLY_ACTION:
        // The status is added while the request is still at the head, as AddStatusToScene takes
        // the object name and the requester from there. There is no reply to add when the event
        // was raised without a message.
        if (reply)
            AddStatusToScene(*reply);
        DropHeadAndContinue();
        break;
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        TRACE("Auto Start / Stop reply received");
        break;
    default:
        ERR_TRACE("Unhandled Scene Object Action %d", int(action));
        break;
    }
}

void cSceneManager::SceneActionRefused()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo &head = mActionQueue.front();
    switch (head.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        ERR_TRACE("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for %s", head.mObjectName);
        // Dropped, so that the store goes on and its requester is answered.
        DropHeadAndContinue();
        break;
    case MANUAL_SCENE_UPDATE_ACTION:
        ERR_TRACE("Manual Scene Update M_REPLY_FAIL for %s", head.mObjectName);
        DropHeadAndContinue();
        break;
    case AUTO_SCOPE_START_ACTION:
    case AUTO_SCOPE_STOP_ACTION:
        TRACE("Auto Start / Stop reply received");
        break;
    case AUTO_SCOPE_APPLY_ACTION:
        DropHeadAndContinue();
        break;
    default:
        ERR_TRACE("Unhandled Scene Object Action %d", int(head.mAction));
        break;
    }
}

void cSceneManager::ObjectNotFound()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo &head = mActionQueue.front();
    // In a store of all objects a missing one is traced and left out, and the store goes on; its
    // requester gets one answer at the end. A request for a single object is refused right away.
    if (mStoringAll)
        ERR_TRACE("Object could not be found - %s", head.mObjectName);
    else
        SendReply(M_REPLY_FAIL, head.mRequesterConnection, head.mRequesterHandle);
    DropHeadAndContinue();
}

void cSceneManager::AddStatusToScene(const cJTNetMessage &reply)
{
    using namespace SceneManagerProtocol;
    const sSceneObjectInfo head = mActionQueue.front();
    const char *name = head.mObjectName;
    const bool embedded = strcmp(name, EMBEDDED_SCENE_RECALL_OBJECT_NAME) == 0;
    cScene &held = GetmScene();
    bool quiet = true;
    // The replacement happens inside this condition: it returns false only when no entry of that
    // name exists, and the status is then appended. An embedded recall is appended even when there
    // is one already, so a scene can hold several.
    if (mStoringAll || embedded || !ReplaceObjectStatusInScene(name, reply))
    {
        const ULONG nameLength = ULONG(strlen(name));
        const ULONG length = nameLength + 1 + reply.GetLength();
        // The entry takes two bytes more than its length field says. With 1000 bytes in use, a
        // name of 10 and a status of 200, L is 211 and the new total 1213. L must itself fit in 16
        // bits, as AppendEntry writes just two bytes of it.
        const ULONG total = held.mData.mUsedLength + length + 2;
        if (length > 0xFFFF || total > MAX_SCENE_DATA_LENGTH)
        {
            ERR_TRACE("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", mSceneSceneNumber, int(total));
        }
        else
        {
            held.mData.AppendEntry(name, nameLength, reply.GetDataBuffer(), reply.GetLength());
            mSceneModified = true;
            held.mHeader.mHasData = true;
            // A nameless scene is named after its number counted from 1: scene 4 becomes Scene 5.
            if (held.mHeader.mName.empty())
                held.mHeader.mName = "Scene " + std::to_string(mSceneSceneNumber + 1);
            if (embedded)
                held.mHeader.mHasEmbeddedRecall = true;
            // Statuses belonging to the running store or update are not answered one by one, as
            // CheckSceneActionQueue answers for all of them. An object that another requester
            // added meanwhile does get its own reply.
            quiet = (mStoringAll || mApplyingUpdate) && head.mRequesterHandle == mRequesterHandle &&
                    head.mRequesterConnection == mRequesterConnection;
        }
    }
    if (quiet && (mStoringAll || mApplyingUpdate || strcmp(name, SCENE_CUSTOM_MIDI_OBJECT_NAME) != 0))
        return;
    if (mSceneUpdateScope != SCENE_UPDATE_SCOPE_NONE)
        return;
    // One object added on its own is answered, as a store is, only once its
    // scene is in its file; a scene that could not be written is refused
    // and read from its file again, so that memory and file agree.
    if (SceneManagerDetail::IsFiledScene(mSceneSceneNumber) && mSceneModified)
    {
        const bool saved = SavemScene();
        mSceneModified = false;
        if (!saved)
        {
            ERR_TRACE("%s - scene %d could not be saved: \"%s\" is not added", GetName(), int(mSceneSceneNumber),
                      name);
            ForgetHeldScene();
            SendReply(M_REPLY_FAIL, head.mRequesterConnection, head.mRequesterHandle);
            return;
        }
    }
    InformOthersSceneHeaderChanged(mSceneSceneNumber);
    SendReply(M_REPLY_OK, head.mRequesterConnection, head.mRequesterHandle);
}

bool cSceneManager::ReplaceObjectStatusInScene(const char *name, const cJTNetMessage &reply)
{
    cSceneData &data = GetmScene().mData;
    const long offset = data.FindEntry(name);
    sSceneEntry entry;
    if (offset < 0 || !data.GetEntry(ULONG(offset), entry))
        return false;
    mSceneModified = true;
    const ULONG newLength = reply.GetLength() + entry.mNameLength + 1;
    // At equal length the new status is written over the old one and no other entry moves. The
    // name and its NUL stay where they are in both cases.
    if (newLength == entry.mLength)
    {
        memcpy(data.mBuffer.get() + offset + 2 + entry.mNameLength + 1, reply.GetDataBuffer(), reply.GetLength());
        return true;
    }
    const ULONG total = data.mUsedLength + newLength - entry.mLength;
    if (newLength > 0xFFFF || total > SceneManagerProtocol::MAX_SCENE_DATA_LENGTH)
    {
        ERR_TRACE("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", mSceneSceneNumber, int(total));
        return true;
    }
    UBYTE *at = data.mBuffer.get() + offset;
    const ULONG oldNext = entry.NextOffset();
    const ULONG newNext = ULONG(offset) + 2 + newLength;
    // The entries behind this one are moved before the status is written, or a longer status would
    // overwrite the next entry. At offset 0 with a name of 3 bytes, a status growing from 4 to 6
    // moves the next entry from 10 to 12, and 50 bytes in use become 52.
    memmove(data.mBuffer.get() + newNext, data.mBuffer.get() + oldNext, data.mUsedLength - oldNext);
    at[0] = UBYTE(newLength >> 8);
    at[1] = UBYTE(newLength);
    memcpy(at + 2 + entry.mNameLength + 1, reply.GetDataBuffer(), reply.GetLength());
    data.mUsedLength = total;
    return true;
}

// ---------------------------------------------------------------- recall

void cSceneManager::SceneRecall(cJTNetMessage &message, UBYTE role, bool passOn)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene recall message too short: %d bytes", message.GetLength());
        return;
    }
    // Kept until the recall queue is empty, so that several recalls in a row end in one completion
    // report.
    mRecallCompletePending = true;
    const UWORD scene = message.GetDataBufferUWORD(0);
    // The third byte is optional; a message of just two bytes counts as false.
    const bool flag = message.GetLength() >= 3 && UBYTEToBool(message.GetDataBufferUBYTE(2));
    // Sending the current settings is no recall by a user: it captures no undo scene and does not
    // become the last scene recalled.
    if (scene == SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
    {
        SceneRecall(scene, role);
        return;
    }
    // The present state is captured as the undo scene before the recall overwrites it. There is no
    // requester, so the capture goes unanswered. With other work running no capture is made, as it
    // would take over the held scene in the middle of that work.
    if (IsStatePassive())
    {
        SetUndoScene(role);
        AddAllObjectsToScene(SceneManagerProtocol::UNDO_SCENE, 0, 0xFFFF, 0xFFFF);
    }
    SetLastSceneNumberRecalled(role, scene, flag);
    // If the capture has just begun, the state is not passive and this call queues the recall;
    // CheckSceneActionQueue starts it after the last object has answered. The undo scene is thus
    // complete before the first status goes out.
    SceneRecall(scene, role);
    if (passOn)
    {
        InformOtherObjects(message);
        EditorSceneRecallInformOthers(scene, role);
    }
}

// Starts a recall or queues it. The role is tested before queueing, so a recall that is not
// permitted never takes a place in the queue.
void cSceneManager::SceneRecall(UWORD scene, UBYTE role)
{
    if (!RoleCanRecallScene(role))
        return;
    if (!IsStatePassive())
    {
        mRecallQueue.push_back({scene, role});
        return;
    }
    // The recall is held back in the waiting state, where events other than the RTA reply run the
    // error action. That reply returns the machine to idle and runs SurfacePendingSceneRecall.
    if (SurfaceWaitForRTASafe(scene, role))
    {
        ProcessEvent(SM_EVENT_WAIT_FOR_RTA_SAFE, nullptr);
        return;
    }
    if (SceneManagerDetail::IsUserScene(scene))
    {
        PublishWord(SceneManagerProtocol::P_RECALL_STARTING, scene);
        LogRecallScene(scene);
    }
    else if (scene != SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
    {
        LogRecallScene(scene);
    }
    UpdatemScene(scene, 0);
    cScene &held = GetmScene();
    // An empty scene has no status to send, so the state machine is not started and completion is
    // reported directly.
    if (held.mData.mUsedLength == 0)
    {
        // Reported here; a pending report would repeat it after the queue.
        if (mRecallQueue.empty())
            mRecallCompletePending = false;
        SendSceneRecallComplete();
        return;
    }
    SetRecallFilters(role);
    mRecallPosition = 0;
    // Converts units of 1/256 s into frames at 50 per second, rounding down: 512 is 2 s and gives
    // 100 frames, while 5 gives 0.98 and so none. The largest time, 65535, gives 12799 and fits
    // the word.
    gCrossFadeTimeInFrames = UWORD(held.mHeader.mCrossFadeTime * 0.00390625 * 50);
    // Counted up before the first status goes out, so that the end mark of an earlier recall,
    // still in the message queue, no longer matches and cannot end this cross-fade.
    ++mRecallSequence;
    ProcessEvent(SM_EVENT_RECALL, nullptr);
}

// Starts the look-up for the entry at mRecallPosition. No event is returned while the look-up is
// out, because its result drives the next step; at the end of the data CONTINUE closes the recall.
// A malformed entry also counts as the end, as GetEntry returns false for both.
cSceneManager::eEvent cSceneManager::RecallScene()
{
    sSceneEntry entry;
    if (!GetmScene().mData.GetEntry(mRecallPosition, entry))
    {
        // The last status is on its way: the cross-fade ends once the mixers
        // have applied it, so that nothing after this recall fades.
        mPublishMessage.SetLength(2);
        mPublishMessage.SetDataBufferUWORD(mRecallSequence, 0);
        mPublishMessage.mConnectionId = LOCAL_CONNECTION_ID;
        mPublishMessage.mDestination = GetHandle();
        mPublishMessage.mSource = GetHandle();
        mPublishMessage.mMethod = SceneManagerDetail::M_RECALL_STATUSES_DELIVERED;
        SyscallSendMessage(mPublishMessage);
        return SM_EVENT_CONTINUE;
    }
    // The name is cut to the size of mSoughtName, leaving room for the NUL, so a long name in a
    // stored scene cannot overrun it.
    const size_t length = entry.mNameLength < sizeof mSoughtName - 1 ? entry.mNameLength : sizeof mSoughtName - 1;
    memcpy(mSoughtName, entry.mName, length);
    mSoughtName[length] = 0;
    GetObjectHandle(mSoughtName);
    return SM_EVENT_NONE;
}

cSceneManager::eEvent cSceneManager::SetObjectStatus()
{
    using namespace SceneManagerProtocol;
    sSceneEntry entry;
    if (!GetmScene().mData.GetEntry(mRecallPosition, entry))
        return RecallScene();
    mMessage.SetLength(UWORD(entry.mStatusLength));
    if (entry.mStatusLength)
        memcpy(mMessage.GetDataBuffer(), entry.mStatus, entry.mStatusLength);
    // The preview scene and the current settings are set regardless of an object's safe; for the
    // other scenes the method sent leaves a safed object out.
    const UWORD method = mSceneSceneNumber == PREVIEW_SCENE || mSceneSceneNumber == CURRENT_SETTINGS_SCENE
                             ? UWORD(M_ALL_SET_CURRENT_STORE)
                             : UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    SendToObject(mFoundHandle, method);
    // Moved on before the next look-up starts: a result from the handle cache brings the loop
    // straight back here, and it must find the following entry.
    mRecallPosition = entry.NextOffset();
    // During the preparation the next step is chosen by ContinuePreRecallWork, so the normal walk
    // through the entries is not continued from here.
    if (mPreRecallPending)
    {
        ContinuePreRecallWork();
        return SM_EVENT_NONE;
    }
    return RecallScene();
}

cSceneManager::eEvent cSceneManager::SkipRecallObject()
{
    sSceneEntry entry;
    // The position moves past the entry whose object was not found. If the entry cannot be read,
    // the position goes to the end of the data, so RecallScene finishes instead of trying the same
    // place for ever.
    if (GetmScene().mData.GetEntry(mRecallPosition, entry))
        mRecallPosition = entry.NextOffset();
    else
        mRecallPosition = GetmScene().mData.mUsedLength;
    return RecallScene();
}

// A waiting recall goes before the completion report, and both before a sync. Here SYNC is
// returned rather than raised, since the ProcessEvent loop that called this takes it as its next
// event.
cSceneManager::eEvent cSceneManager::CheckRecallAndSyncQ()
{
    if (!mRecallQueue.empty())
    {
        const sRecallRequest request = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(request.mScene, request.mRole);
    }
    else if (mRecallCompletePending)
    {
        mRecallCompletePending = false;
        SendSceneRecallComplete();
    }
    return IsStatePassive() && !mSyncQueue.empty() ? SM_EVENT_SYNC : SM_EVENT_NONE;
}

// ---------------------------------------------------------------- progress

void cSceneManager::ActionTick()
{
    // An object that never answers would block the queue for good, as nothing else moves the
    // machine on from this state. The time is checked on each tick, so giving up can come up to
    // one tick after the limit.
    if (mState == SM_STATE_WAITING_FOR_OBJECT && mAnswerWaitArmed &&
        std::chrono::steady_clock::now() - mAnswerWaitStart > std::chrono::milliseconds(OBJECT_ANSWER_TIMEOUT_MS))
        GiveUpOnSilentObject();
    const ULONG length = ULONG(mActionQueue.size());
    // The first tick with a filled queue reports its length at once; after that it is reported
    // every tenth tick at most, and only if it has changed. With 40 requests queued, 40 is sent,
    // then perhaps 25 ten ticks later, and at last 0, after which the next filling is again
    // reported without delay.
    if (mLastReportedQueueLength != 0)
    {
        if (++mTickCounter >= 10)
        {
            mTickCounter = 0;
            if (length != mLastReportedQueueLength)
            {
                InformObjectsOfNumberOfObjectsInAddObjectQueue(length);
                mLastReportedQueueLength = length;
            }
        }
    }
    else if (length != 0)
    {
        InformObjectsOfNumberOfObjectsInAddObjectQueue(length);
        mLastReportedQueueLength = length;
    }
}
