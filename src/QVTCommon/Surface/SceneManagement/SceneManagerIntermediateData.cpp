/*
 * Keeps a local copy of the scene headers of a scene manager found by name on the network and
 * passes the manager's reports on to a parent object. Requests run one at a time: mState records
 * which one is waiting, and a reply is interpreted by that state alone. Once the manager is found,
 * flagged headers are fetched one after another, each reply starting the next request. ActionTick
 * must be called repeatedly, because it ends requests that get no reply, renews the search and
 * runs queued actions.
 */
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/LastSceneInfo.h"
#include "QVTCommon/SceneManager/MessageTime.h"
#include "QVTCommon/SceneManager/Scene.h"
#include "QVTCommon/SceneManager/SceneData.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QMutexLocker>


namespace SceneManagerIntermediateDataDetail
{
namespace P = SceneManagerIntermediateDataProtocol;
namespace M = SceneManagerProtocol;

// Indexed by the state value, so the order must follow eState. A state added after the last one
// also needs the upper bound in StateToString moved.
const char *const STATE_NAMES[] = {"STATE_IDLE",
                                   "STATE_GETTING_SCENE",
                                   "STATE_GETTING_SCENE_HEADER",
                                   "STATE_GETTING_SCENE_RECALL_FILTER",
                                   "STATE_STORING_SCENE",
                                   "STATE_SETTING_SCENE_AND_DATA",
                                   "STATE_UPDATING_SCENES",
                                   "STATE_GETTING_SURFACE_UNDO_BACKUP_INFO",
                                   "STATE_UNDOING_SCENE_STORE"};

// The scene manager's parameters this object follows, in the order the
// links are queued: {manager parameter, own parameter, sync, both ways}.
struct sLink
{
    UWORD mManager;
    UWORD mOwn;
    bool mSync;
    bool mBothWays;
};
// The last-recalled parameters are missing here because they depend on the role; SetRoleID
// requests those links.
const sLink LINKS[] = {
    {M::P_HEADER_CHANGED, P::P_HEADER_CHANGED, false, false},
    {M::P_RECALL_COMPLETE, P::P_RECALL_COMPLETE, false, false},
    {M::P_ACTION_QUEUE_LENGTH, P::P_ACTION_QUEUE_LENGTH, false, false},
    {M::P_PREVIEW_MODE, P::P_PREVIEW_MODE, true, true},
    {M::P_UPDATE_SCOPE, P::P_UPDATE_SCOPE, true, false},
    {M::P_LAST_EMBEDDED_RECALL, P::P_LAST_EMBEDDED_RECALL, false, false},
    {M::P_COPY_FILTER_STARTED, P::P_COPY_FILTER_STARTED, false, false},
    {M::P_COPY_FILTER_PROGRESS, P::P_COPY_FILTER_PROGRESS, false, false},
    {M::P_COPY_FILTER_COMPLETE, P::P_COPY_FILTER_COMPLETE, false, false},
    {M::P_UNDO_BACKUP_DROPPED, P::P_UNDO_BACKUP_DROPPED, false, false},
};
} // namespace SceneManagerIntermediateDataDetail

const char *cSceneManagerIntermediateData::StateToString(int state)
{
    if (state < STATE_IDLE || state > STATE_UNDOING_SCENE_STORE)
    {
        ERR_TRACE("Unknown enum value");
        return "Unknown";
    }
    return SceneManagerIntermediateDataDetail::STATE_NAMES[state];
}

cSceneManagerIntermediateData::cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent *parent,
                                                             eSceneDataTarget target, const char *name,
                                                             const char *prefix, const char *sceneManagerName)
    : cSeekObject(name, SceneManagerIntermediateDataProtocol::NUMBER_OF_PARAMETERS, true, 0), mParent(parent),
      mTarget(target), mPrefix(prefix ? prefix : ""), mSceneManagerName(sceneManagerName ? sceneManagerName : "")
{
    // Flags every header, so the first manager found is read completely.
    for (auto &fetch : mFetch)
        fetch = true;
    FindSceneManager();
    CreateAssignments();
}

cSceneManagerIntermediateData::~cSceneManagerIntermediateData() = default;

bool cSceneManagerIntermediateData::CheckState(eState expected) const
{
    // Read once, so that the state in the trace is the one that was compared.
    const eState state = mState;
    if (state == expected)
        return true;
    ERR_TRACE("Expected state %s, actual state %s, - %s", StateToString(expected), StateToString(state),
              GetSceneManagerName().c_str());
    return false;
}

void cSceneManagerIntermediateData::SetState(eState state)
{
    mState = state;
    // Each wait gets a fresh timeout. A waiting state written straight to mState would be measured
    // from an earlier request. The timer keeps running in idle, where ActionTick ignores it.
    if (state != STATE_IDLE)
        mWaitTimer.start();
}

// ---------------------------------------------------------------------------
// Finding the scene manager and following it

void cSceneManagerIntermediateData::FindSceneManager()
{
    if (!CheckState(STATE_IDLE))
        return;
    // The flag stays set until FoundObject arrives and keeps ActionTick from starting a second
    // search meanwhile.
    mSeekingManager = !SeekObject(GetSceneManagerName().c_str());
}

void cSceneManagerIntermediateData::CreateAssignments()
{
    if (!CheckState(STATE_IDLE))
        return;
    // The requests name the manager instead of using its handle, so they can be made before the
    // search has found it.
    for (const auto &link : SceneManagerIntermediateDataDetail::LINKS)
        RequestParameterLink(GetSceneManagerName(), link.mManager, GetName(), link.mOwn, link.mSync, link.mBothWays);
}

void cSceneManagerIntermediateData::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // Cleared before the checks below, so that after a result that is turned down ActionTick can
    // search again.
    mSeekingManager = false;
    if (!CheckState(STATE_IDLE))
        return;
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        return;
    mConnection.exchange(connectionId);
    mHandle.exchange(handle);
    // Set after the connection and handle are stored, because the sending code tests this flag
    // before it uses them.
    mFound = true;
    FetchNextHeader();
}

void cSceneManagerIntermediateData::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (mFound && connectionId == mConnection)
    {
        // Cleared before the waiting operation is abandoned: the parent is called from there, and
        // an upload it tries to begin must be refused now that there is no manager.
        mFound = false;
        mConnection.exchange(0xFFFF);
        mHandle.exchange(0xFFFF);
        AbandonWaitingState("Connection to the scene manager ended");
        // Everything is fetched again from the manager found next.
        for (auto &fetch : mFetch)
            fetch = true;
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
}

// Ends the current request without a reply, after a timeout or a lost connection. The parent hears
// of a failed get or set and of the end of an update; the other states end with the trace alone.
void cSceneManagerIntermediateData::AbandonWaitingState(const char *why)
{
    const eState state = mState;
    if (state == STATE_IDLE)
        return;
    ERR_TRACE("%s while %s - %s", why, StateToString(state), GetSceneManagerName().c_str());
    // GetSceneHeader cleared this flag when it sent the request. Setting it again keeps the header
    // on the list for the next round of fetching; otherwise the old copy would stay until the
    // manager reported a change.
    if (state == STATE_GETTING_SCENE_HEADER && mHeaderScene < NUMBER_OF_SCENES)
        mFetch[mHeaderScene] = true;
    // Idle again before the parent is told, so that the parent can begin a new operation from
    // within its callback. The switch below therefore uses the saved state.
    mState = STATE_IDLE;
    mStep = 0;
    mChainGet = NO_SCENE_WANTED;
    if (mParent == nullptr)
        return;
    switch (state)
    {
    case STATE_GETTING_SCENE: mParent->GetSceneFailed(mTarget); break;
    case STATE_SETTING_SCENE_AND_DATA: mParent->SetSceneFailed(mTarget); break;
    case STATE_UPDATING_SCENES: mParent->ScenesUpdated(mTarget); break;
    default: break;
    }
}

// Does not test whether a manager is found; the caller must have done so. SendNew adds that test
// and the poll lock.
void cSceneManagerIntermediateData::SendToManager(cJTNetMessage &message, UWORD method)
{
    message.mConnectionId = mConnection;
    message.mDestination = mHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSceneManagerIntermediateData::SendNew(cJTNetMessage &message, UWORD method)
{
    cSyscallPollLocker lock;
    // With no manager the message is dropped and the caller is not told.
    if (!mFound)
        return;
    SendToManager(message, method);
}

// ---------------------------------------------------------------------------
// Messages

void cSceneManagerIntermediateData::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = SceneManagerIntermediateDataProtocol;
    const UWORD method = message.mMethod;
    if (method == M_REPLY_OK)
    {
        HandleReplyOk(message);
        return;
    }
    if (method == M_REPLY_FAIL)
    {
        HandleReplyFail(message);
        return;
    }
    // Lengths are checked here once for the whole parameter range, because the handlers below read
    // their fields without checking. A new parameter with data needs its minimum length in this
    // list, or it is let through with 0 bytes.
    if (method >= P::P_HEADER_CHANGED && method <= P::P_POWER_UP_SCENE)
    {
        // An embedded recall, for example, needs 11 bytes: the scene number in bytes 0 and 1, the
        // role in byte 2 and the time from byte 3 on.
        const int needed = method == P::P_HEADER_CHANGED || method == P::P_RECALL_COMPLETE ||
                                   method == P::P_CROSS_FADE_TIME
                               ? 2
                           : method >= P::P_LAST_RECALLED_ROLE_0 && method < P::P_LAST_RECALLED_ROLE_0 + 5
                               ? cLastSceneInfo::GetMessageSize()
                           : method == P::P_LAST_EMBEDDED_RECALL ? 11
                           : method == P::P_ACTION_QUEUE_LENGTH  ? 4
                           : method == P::P_PREVIEW_MODE || method == P::P_UPDATE_SCOPE ||
                                   method == P::P_COPY_FILTER_PROGRESS
                               ? 1
                               : 0;
        if (message.GetLength() < needed)
        {
            ERR_TRACE("Scene data message 0x%04X too short: %d bytes", int(method), int(message.GetLength()));
            return;
        }
    }
    switch (method)
    {
    case P::P_HEADER_CHANGED: SceneHeaderChanged(message); return;
    case P::P_RECALL_COMPLETE:
        if (mParent)
            mParent->SceneRecalled(mTarget, message.GetDataBufferUWORD(0));
        return;
    case P::P_CROSS_FADE_TIME: QueueCurrentSceneCrossfadeTime(message); return;
    case P::P_LAST_EMBEDDED_RECALL: UpdateLastEmbeddedSceneRecalled(message); return;
    case P::P_ACTION_QUEUE_LENGTH:
        if (mParent)
            mParent->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
        return;
    case P::P_PREVIEW_MODE:
        if (mParent)
            mParent->PreviewModeStatusChanged(mTarget, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case P::P_UPDATE_SCOPE:
        if (mParent)
            mParent->SceneUpdateStatusChanged(mTarget,
                                              cSceneManager::eSceneUpdateScope(message.GetDataBufferUBYTE(0)));
        return;
    case P::P_COPY_FILTER_STARTED: CopyFilterStarted(); return;
    case P::P_COPY_FILTER_PROGRESS: CopyFilterProgressUpdated(message.GetDataBufferUBYTE(0)); return;
    case P::P_COPY_FILTER_COMPLETE: CopyFilterComplete(); return;
    case P::P_UNDO_BACKUP_DROPPED: RemoveUndoIndicator(); return;
    default: break;
    }
    // The five roles use consecutive parameter numbers, and the handler works out the role from
    // the number.
    if (method >= P::P_LAST_RECALLED_ROLE_0 && method < P::P_LAST_RECALLED_ROLE_0 + 5)
    {
        UpdateLastSceneRecalled(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// The finished operations go idle first, then tell the parent, then resume header fetching. The
// callback may thus start a new operation, and GetSceneHeaders then does nothing because the state
// is no longer idle. Header changes reported during a store or an update are only flagged, and are
// fetched from here.
void cSceneManagerIntermediateData::HandleReplyOk(cJTNetMessage &message)
{
    switch (mState)
    {
    case STATE_GETTING_SCENE: SceneGotInfo(message); return;
    case STATE_GETTING_SCENE_HEADER: GotSceneHeader(message); return;
    case STATE_GETTING_SCENE_RECALL_FILTER: GotSceneRecallFilter(message); return;
    case STATE_STORING_SCENE:
        mState = STATE_IDLE;
        if (mParent)
            mParent->SceneStored(mTarget, mStoreScene);
        GetSceneHeaders();
        return;
    case STATE_SETTING_SCENE_AND_DATA:
        mState = STATE_IDLE;
        if (mParent)
            mParent->SceneSet(mTarget);
        GetSceneHeaders();
        return;
    case STATE_UPDATING_SCENES:
        mState = STATE_IDLE;
        if (mParent)
            mParent->ScenesUpdated(mTarget);
        GetSceneHeaders();
        return;
    case STATE_GETTING_SURFACE_UNDO_BACKUP_INFO:
        mState = STATE_IDLE;
        if (mParent)
            mParent->GotSurfaceUndoBackupInfo(message);
        GetSceneHeaders();
        return;
    case STATE_UNDOING_SCENE_STORE:
        mState = STATE_IDLE;
        if (mParent)
            mParent->UndoSceneStoreDone(message);
        GetSceneHeaders();
        return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

void cSceneManagerIntermediateData::HandleReplyFail(cJTNetMessage &message)
{
    switch (mState)
    {
    case STATE_GETTING_SCENE:
        mState = STATE_IDLE;
        // The parent is not told of the refusal when RetryRefusedGet returns true.
        if (RetryRefusedGet())
            return;
        if (mParent)
            mParent->GetSceneFailed(mTarget);
        return;
    // A refusal here is an ordinary answer: the scene has no header, and fetching goes on with the
    // next one.
    case STATE_GETTING_SCENE_HEADER: SceneHeaderDoesNotExist(); return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        ERR_TRACE("Failed to get scene recall filter");
        mState = STATE_IDLE;
        return;
    case STATE_STORING_SCENE:
        HISTORY_TRACE("Failed to store scene: %d", int(mStoreScene));
        mState = STATE_IDLE;
        return;
    case STATE_SETTING_SCENE_AND_DATA:
        ERR_TRACE("Failed to set scene data");
        mState = STATE_IDLE;
        if (mParent)
            mParent->SetSceneFailed(mTarget);
        return;
    case STATE_UPDATING_SCENES:
        mState = STATE_IDLE;
        ERR_TRACE("Failed to Update Scenes");
        // The parent gets the same call as after a success; it learns that the update is over, not
        // that it worked.
        if (mParent)
            mParent->ScenesUpdated(mTarget);
        return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

// Reports the update as finished although nothing was sent, so that a parent waiting for the end
// of it is released. The state is left as it is.
void cSceneManagerIntermediateData::RefuseSceneUpdate(const char *why, size_t scenes)
{
    ERR_TRACE("Scene update of %d scenes not sent: %s - %s", int(scenes), why, GetSceneManagerName().c_str());
    if (mParent)
        mParent->ScenesUpdated(mTarget);
}

// Gives up a scene in the middle of its transfer. The step and the chained get are cleared
// together with the state, before the parent is told, so nothing of this transfer carries over
// into the next one.
void cSceneManagerIntermediateData::RefuseReceivedScene(const char *why)
{
    ERR_TRACE("%s - %s", why, GetSceneManagerName().c_str());
    mState = STATE_IDLE;
    mStep = 0;
    mChainGet = NO_SCENE_WANTED;
    if (mParent)
        mParent->GetSceneFailed(mTarget);
}

void cSceneManagerIntermediateData::ReceiveSceneHeader(cScene &scene, const cJTNetMessage &message)
{
    scene.Reset();
    mReceivePosition = 0;
    // Zero until the length message arrives, so data bytes that come before it exceed the expected
    // length and are refused.
    mExpectedLength = 0;
    scene.mHeader.UnpackJTNetMessage(message);
}

void cSceneManagerIntermediateData::ReceiveSceneDataLength(cScene &scene, const cJTNetMessage &message)
{
    if (message.GetLength() < 4)
    {
        RefuseReceivedScene("Scene length message too short");
        return;
    }
    const ULONG length = message.GetDataBufferULONG(0);
    // Checked before it is stored, because the stored length is the limit that ReceiveSceneData
    // holds incoming data to.
    if (length > MAX_SCENE_DATA_LENGTH)
    {
        ERR_TRACE("Scene of %lu bytes is larger than a scene can be", (unsigned long)length);
        RefuseReceivedScene("Scene refused");
        return;
    }
    mExpectedLength = length;
    mReceivePosition = 0;
    // Stays 0 until the last byte has arrived, so a partly received scene does not pass for one
    // with data.
    scene.mData.mUsedLength = 0;
    // No data bytes follow an empty scene, so it has to be completed here.
    if (length == 0)
        CompleteReceivedScene();
}

void cSceneManagerIntermediateData::ReceiveSceneData(cScene &scene, const cJTNetMessage &message)
{
    // Compares with the bytes still to come. With 1000 announced and 960 received, a message of 40
    // bytes fits and one of 50 ends the transfer.
    if (ULONG(message.GetLength()) > mExpectedLength - mReceivePosition)
    {
        RefuseReceivedScene("Scene data beyond its announced length refused");
        return;
    }
    if (!scene.mData.UnpackJTNetMessage(message, mReceivePosition))
    {
        RefuseReceivedScene("Scene data refused");
        return;
    }
    // The scene is complete on the exact byte count; there is no separate end message. This relies
    // on the unpacking above to move mReceivePosition on.
    if (mReceivePosition == mExpectedLength)
    {
        scene.mData.mUsedLength = mExpectedLength;
        CompleteReceivedScene();
    }
}

void cSceneManagerIntermediateData::CompleteReceivedScene()
{
    // A scene completed while another operation is waiting leaves that operation's state alone.
    if (mState == STATE_GETTING_SCENE)
        mState = STATE_IDLE;
    mStep = 0;
    mChainGet = NO_SCENE_WANTED;
    if (mParent)
        mParent->SceneReceived(mTarget);
}

// Starts an upload by sending the scene number, and returns false with nothing sent when another
// request is waiting, no manager is found or the number is not accepted. Besides the numbered
// scenes it takes CURRENT_SETTINGS_SCENE, which has no entry in the local headers. For a numbered
// scene the local header is replaced at once, before the manager has answered.
bool cSceneManagerIntermediateData::BeginSceneUpload(UWORD scene, const cSceneHeader &header)
{
    if (!CheckState(STATE_IDLE) || !mFound)
        return false;
    if (scene < NUMBER_OF_SCENES)
        EnterHeaderForUpload(scene, header);
    else if (scene != SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
        return false;
    SetState(STATE_SETTING_SCENE_AND_DATA);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_SCENE_UPLOAD_START);
    return true;
}

void cSceneManagerIntermediateData::ActionTick()
{
    // A reply that never came: the operation fails as its reply would.
    if (mState != STATE_IDLE && mWaitTimer.isValid() && mWaitTimer.elapsed() > REPLY_TIMEOUT_MS)
        AbandonWaitingState("No reply from the scene manager");
    // Runs in every state, also while a reply is awaited. It may start a request of its own, so
    // the state is tested after it.
    WantedSceneTick();
    if (mState != STATE_IDLE)
        return;
    // Also brings back a manager that was lost: ConnectionTerminated only clears mFound, and the
    // new search begins here.
    if (!mFound && !mSeekingManager && !IsSeeking())
        FindSceneManager();
    RunBaseQueuedAction();
}

// Runs at most one queued action per call. mKinds holds the order across all kinds, while the
// arguments wait in a separate list for each kind. With name, lock, name queued, mNames holds two
// entries and mLockToggles one. Both fronts must be removed under the same lock, or later actions
// would get the wrong arguments.
void cSceneManagerIntermediateData::RunBaseQueuedAction()
{
    QMutexLocker lock(&mQueueMutex);
    if (mKinds.empty())
        return;
    switch (mKinds.front())
    {
    case ACTION_GET_RECALL_FILTER:
    {
        const UWORD scene = mFilterRequests.front();
        mFilterRequests.pop_front();
        mKinds.pop_front();
        // Released before the action runs, so that other threads can queue meanwhile and the
        // action itself can queue more without blocking on this mutex.
        lock.unlock();
        PostGetRecallFilterInternal(scene);
        return;
    }
    case ACTION_SET_NAME:
    case ACTION_SET_DESCRIPTION:
    {
        const bool name = mKinds.front() == ACTION_SET_NAME;
        std::deque<sTextAction> &list = name ? mNames : mDescriptions;
        // Copied, because pop_front destroys the entry.
        const sTextAction action = list.front();
        list.pop_front();
        mKinds.pop_front();
        lock.unlock();
        if (name)
            SetSceneNameInternal(action.mScene, action.mText);
        else
            SetSceneDescriptionInternal(action.mScene, action.mText);
        return;
    }
    case ACTION_TOGGLE_LOCK:
    {
        const UWORD scene = mLockToggles.front();
        mLockToggles.pop_front();
        mKinds.pop_front();
        lock.unlock();
        ToggleLockInternal(scene);
        return;
    }
    default: return;
    }
}

void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != SceneManagerIntermediateDataProtocol::P_CROSS_FADE_TIME)
    {
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Without a parent the number fails the range test below, and the new object gets no reply.
    const UWORD scene = mParent ? mParent->GetCurrentSceneNumber() : 0xFFFF;
    if (scene >= NUMBER_OF_SCENES)
        return;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(GetCrossFadeTime(scene), 0);
    SendReply(connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------
// Headers

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    // Callers come here after a parent callback, which may have started another operation; its
    // reply will bring the fetching back.
    if (mState != STATE_IDLE)
        return;
    FetchNextHeader();
}

// Requests the lowest-numbered flagged header and returns; its reply calls this again. With scenes
// 3 and 7 flagged it asks for 3, then 7, and the third call finds nothing and reports
// GotAllHeaders. That report therefore follows each round, also one for a single changed header.
void cSceneManagerIntermediateData::FetchNextHeader()
{
    if (!mFound)
        return;
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        if (mFetch[scene])
        {
            GetSceneHeader(scene);
            return;
        }
    }
    mState = STATE_IDLE;
    if (mParent)
        mParent->GotAllHeaders(mTarget);
}

void cSceneManagerIntermediateData::GetSceneHeader(UWORD scene)
{
    if (!CheckState(STATE_IDLE))
        return;
    SetState(STATE_GETTING_SCENE_HEADER);
    mHeaderScene = scene;
    // Cleared on sending, not on the reply, so that a change reported while the answer is under
    // way sets it again and the header is read a second time.
    mFetch[scene] = false;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_GET_SCENE_HEADER);
}

void cSceneManagerIntermediateData::GotSceneHeader(cJTNetMessage &message)
{
    if (!CheckState(STATE_GETTING_SCENE_HEADER))
        return;
    // A short answer counts as a scene without a header.
    if (message.GetLength() < SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH)
    {
        SceneHeaderDoesNotExist();
        return;
    }
    // The scene number is taken from the request, not from the answer. The local copy keeps it
    // fixed while the parent is called below.
    const UWORD scene = mHeaderScene;
    {
        // Each scene has its own mutex, so reading one header does not wait for the update of
        // another. It is released before the parent is called, since the parent may read this
        // header through the getters.
        QMutexLocker lock(&mHeaderMutexes[scene]);
        mHeaders[scene].UnpackJTNetMessage(message);
        mState = STATE_IDLE;
    }
    if (mParent)
        mParent->SceneHeaderChanged(mTarget, scene);
    UpdateCrossfadeTime(scene);
    // The parent may have begun an operation in its callback; sending the next header request then
    // would break the rule of one request at a time.
    if (mState == STATE_IDLE)
        FetchNextHeader();
}

void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    const UWORD scene = mHeaderScene;
    if (scene < NUMBER_OF_SCENES)
    {
        QMutexLocker lock(&mHeaderMutexes[scene]);
        // Clears what an earlier header left, so a scene that no longer exists does not keep its
        // old name and marks.
        mHeaders[scene].Reset();
        mFetch[scene] = false;
    }
    mState = STATE_IDLE;
    FetchNextHeader();
}

void cSceneManagerIntermediateData::SceneHeaderChanged(cJTNetMessage &message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Received invalid scene number %d", int(scene));
        return;
    }
    // The uploaded scene's header was entered locally when the upload began, so the notice is
    // passed on without flagging a fetch.
    if (mState == STATE_SETTING_SCENE_AND_DATA)
    {
        if (mParent)
            mParent->SceneHeaderChanged(mTarget, scene);
        return;
    }
    // While another request waits, the change is only noted; repeated notices for one scene merge
    // into a single fetch.
    mFetch[scene] = true;
    if (mState == STATE_IDLE)
        FetchNextHeader();
}

void cSceneManagerIntermediateData::EnterHeaderForUpload(UWORD scene, const cSceneHeader &header)
{
    if (scene >= NUMBER_OF_SCENES)
        return;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    mHeaders[scene] = header;
    // Drops a fetch still pending from before the upload, since the copy has just been replaced.
    mFetch[scene] = false;
}

bool cSceneManagerIntermediateData::IsHeaderFetchPending(UWORD scene) const
{
    // Turns false as soon as the request is sent, so false does not mean that the header has
    // arrived.
    return scene < NUMBER_OF_SCENES && mFetch[scene];
}

// Like the getters that follow, locks the one scene and returns a copy, which stays valid when a
// new header is unpacked. A scene number out of range gives an empty or false result without a
// trace.
std::string cSceneManagerIntermediateData::GetSceneName(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return {};
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mName;
}

std::string cSceneManagerIntermediateData::GetSceneDescription(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return {};
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mDescription;
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return false;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mHasData;
}

bool cSceneManagerIntermediateData::GetSceneLocked(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return false;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mLocked;
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return false;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mHasRecallFilters;
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES)
        return false;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mHasEmbeddedRecall;
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(UWORD scene) const
{
    // The 0 for a scene out of range cannot be told apart from a stored time of 0.
    if (scene >= NUMBER_OF_SCENES)
        return 0;
    QMutexLocker lock(&mHeaderMutexes[scene]);
    return mHeaders[scene].mCrossFadeTime;
}

// ---------------------------------------------------------------------------
// The last scene recalled and the role

void cSceneManagerIntermediateData::UpdateLastSceneRecalled(cJTNetMessage &message)
{
    const UBYTE role = UBYTE(message.mMethod - SceneManagerIntermediateDataProtocol::P_LAST_RECALLED_ROLE_0);
    // Reports for a role other than the current one are ignored.
    if (role != GetRoleID())
        return;
    const cLastSceneInfo info(message, 0);
    // A repeated report is dropped, except after an embedded recall: then even the same scene and
    // time must go through, to turn the record back into a normal recall.
    if (info.mSceneNumber == mLastScene && info.mTime == mLastTime && info.mRecallFlag == mLastFlag &&
        !mLastEmbedded)
        return;
    SetLastSceneRecalled(info.mSceneNumber, info.mTime, info.mRecallFlag, false);
}

void cSceneManagerIntermediateData::UpdateLastEmbeddedSceneRecalled(cJTNetMessage &message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    const qint64 time = cMessageTime::GetTimeFromMessage(message, 3);
    // Role 0 in an embedded recall is accepted whatever the current role is.
    if (role != 0 && role != GetRoleID())
        return;
    // The embedded mark is not compared, so an embedded report with the scene and time of a normal
    // recall already recorded changes nothing.
    if (scene == mLastScene && time == mLastTime)
        return;
    SetLastSceneRecalled(scene, time, false, true);
    // Follows the general notice sent by SetLastSceneRecalled, so for an embedded recall the
    // parent gets two calls, in this order.
    if (mParent)
        mParent->LastRecalledEmbeddedSceneNumberChanged(mTarget, scene);
}

// Stores all four values before calling the parent, so that the parent finds a consistent record
// when it reads back.
void cSceneManagerIntermediateData::SetLastSceneRecalled(UWORD scene, qint64 time, bool flag, bool embedded)
{
    mLastScene = scene;
    mLastTime = time;
    mLastFlag = flag;
    mLastEmbedded = embedded;
    if (mParent)
        mParent->LastRecalledSceneNumberChanged(mTarget, scene, time, flag, embedded);
}

// Clears the record here and tells the parent, then sends an empty record out under the parameter
// of the current role. A role of 5 or more has no such parameter, so only the local part is done.
void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    SetLastSceneRecalled(0xFFFF, 0, false, false);
    const UBYTE role = GetRoleID();
    if (role >= 5)
        return;
    cJTNetMessage reset(static_cast<UWORD>(cLastSceneInfo::GetMessageSize()));
    reset.SetLength(UWORD(cLastSceneInfo::GetMessageSize()));
    cLastSceneInfo().AddToMessage(reset, 0);
    reset.mConnectionId = 0xFFFF;
    reset.mDestination = 0xFFFF;
    reset.mSource = GetHandle();
    reset.mMethod = UWORD(SceneManagerIntermediateDataProtocol::P_LAST_RECALLED_ROLE_0 + role);
    InformOtherObjects(reset);
}

// Moves the last-recalled link from the old role's parameter to the new one's. Both sides number
// them alike: role 2 links base + 2 to base + 2. An unchanged role requests nothing.
void cSceneManagerIntermediateData::SetRoleID(UBYTE role)
{
    namespace P = SceneManagerIntermediateDataProtocol;
    QMutexLocker lock(&mRoleMutex);
    if (role == mRole)
        return;
    const std::string manager = GetSceneManagerName();
    if (mRole != NO_ROLE)
        RequestParameterLink(manager, UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + mRole), GetName(),
                             UWORD(P::P_LAST_RECALLED_ROLE_0 + mRole), true, true, true);
    if (role != NO_ROLE)
        RequestParameterLink(manager, UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + role), GetName(),
                             UWORD(P::P_LAST_RECALLED_ROLE_0 + role), true, true);
    // Changed last, because the request for the old link still needs the old number.
    mRole = role;
}

UBYTE cSceneManagerIntermediateData::GetRoleID() const
{
    QMutexLocker lock(&mRoleMutex);
    return mRole;
}
