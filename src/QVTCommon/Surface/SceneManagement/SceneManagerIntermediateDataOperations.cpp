// The scene manager proxy's operations: those that run on the dispatch
// thread with the object's own message, and those that the user interface
// calls from its thread, which queue or build a message of their own.
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneData.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

// ---------------------------------------------------------------------------
// Operations on the dispatch thread

void cSceneManagerIntermediateData::PostGetScene(UWORD scene)
{
    // CheckState traces a call made while another operation is out, whereas a missing manager is
    // dropped silently. The parent hears nothing in either case, which is why a chain of scenes
    // goes through GetSceneWhenIdle.
    if (!CheckState(STATE_IDLE))
        return;
    if (!mFound)
        return;
    // The step left by an earlier operation is cleared and the state set before the request
    // leaves, so a reply cannot meet an idle object or a stale step.
    mStep = 0;
    SetState(STATE_GETTING_SCENE);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_DOWNLOAD_SCENE);
}

// There is one slot for a wanted scene: a second call replaces a scene that still waits and
// restarts its 10 s. Invalidating the retry timer frees the new request from the pause of an
// earlier refusal.
void cSceneManagerIntermediateData::GetSceneWhenIdle(UWORD scene)
{
    mWantedScene = scene;
    mWantedTimer.start();
    mRetryTimer.invalidate();
    SendWantedScene();
}

bool cSceneManagerIntermediateData::SendWantedScene()
{
    // These are the conditions PostGetScene tests too. They are tested before the wish is cleared,
    // because PostGetScene would drop the request without a word and the chain would lose its
    // scene.
    if (mWantedScene == NO_SCENE_WANTED || mState != STATE_IDLE || !mFound)
        return false;
    // An invalid timer means no refusal yet, so there is no pause. After a refusal, a tick at 60
    // ms still waits and one at 100 ms sends.
    if (mRetryTimer.isValid() && mRetryTimer.elapsed() < BUSY_RETRY_PAUSE_MS)
        return false;
    const UWORD scene = mWantedScene;
    mWantedScene = NO_SCENE_WANTED;
    // Marks the get now going out as the chain's, so that RetryRefusedGet can tell it from a plain
    // PostGetScene. The wish is already cleared, so WantedSceneTick leaves the scene alone while
    // it is out.
    mChainGet = scene;
    PostGetScene(scene);
    return true;
}

// On every tick: a wanted scene goes out once the object is idle, or is
// given up after the reply time-out, so that a chain never waits for ever.
void cSceneManagerIntermediateData::WantedSceneTick()
{
    if (mWantedScene == NO_SCENE_WANTED)
        return;
    // The time runs from GetSceneWhenIdle and is not restarted by a retry. A current state refused
    // at 9,950 ms is wanted again, but its pause ends at 10,050 ms, when this test gives it up
    // before it could be sent.
    if (mWantedTimer.elapsed() > REPLY_TIMEOUT_MS)
    {
        ERR_TRACE("Scene %d could not be fetched in %d ms (%s) - %s", int(mWantedScene), REPLY_TIMEOUT_MS,
                  mFound ? StateToString(mState) : "no scene manager", GetSceneManagerName().c_str());
        // Cleared before the parent is told, so that a new scene the parent may ask for from
        // within GetSceneFailed is not wiped out afterwards.
        mWantedScene = NO_SCENE_WANTED;
        if (mParent)
            mParent->GetSceneFailed(mTarget);
        return;
    }
    SendWantedScene();
}

// The manager builds the current state only while it is passive: a refusal
// while it stores or recalls is asked again after a pause, within the
// chain's time.
bool cSceneManagerIntermediateData::RetryRefusedGet()
{
    // Taken and cleared whatever the outcome, so that a later refusal of a get outside the chain
    // is not mistaken for this one.
    const UWORD scene = mChainGet;
    mChainGet = NO_SCENE_WANTED;
    if (scene != SceneManagerProtocol::CURRENT_SETTINGS_SCENE || !mWantedTimer.isValid() ||
        mWantedTimer.elapsed() > REPLY_TIMEOUT_MS)
        return false;
    // The timer becomes valid at the first refusal and stays so until the next GetSceneWhenIdle,
    // so the trace appears once per request and not at every retry.
    if (!mRetryTimer.isValid())
        HISTORY_TRACE("The current state is refused while %s is busy: asked again", GetSceneManagerName().c_str());
    // Nothing is sent here. The wish is put back, and a later tick sends it once the state is idle
    // and the pause is over.
    mWantedScene = scene;
    mRetryTimer.start();
    return true;
}

void cSceneManagerIntermediateData::PostGetRecallFilterInternal(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !mFound)
        return;
    mFilterScene = scene;
    mStep = 0;
    SetState(STATE_GETTING_SCENE_RECALL_FILTER);
    cJTNetMessage request(2);
    request.SetLength(2);
    request.SetDataBufferUWORD(scene, 0);
    SendToManager(request, SceneManagerProtocol::M_GET_RECALL_FILTERS);
}

void cSceneManagerIntermediateData::SceneStoreAll(UWORD scene, UBYTE role)
{
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    // A stored scene counts from now on as the last one recalled, with time 0 and both flags
    // false. Storing the current settings leaves that entry as it was.
    if (scene != SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
        SetLastSceneRecalled(scene, 0, false, false);
    // SceneUndoStore uses the same field; the idle check keeps the two operations from being out
    // together.
    mStoreScene = scene;
    SetState(STATE_STORING_SCENE);
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(role, 2);
    SendToManager(mMessage, SceneManagerProtocol::M_STORE_SCENE);
}

void cSceneManagerIntermediateData::SceneUndoStore(UWORD scene, UBYTE role)
{
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    mStoreScene = scene;
    SetState(STATE_UNDOING_SCENE_STORE);
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(role, 2);
    SendToManager(mMessage, SceneManagerProtocol::M_UNDO_SCENE_STORE);
}

void cSceneManagerIntermediateData::GetSurfaceUndoBackupInfo(UBYTE role)
{
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    SetState(STATE_GETTING_SURFACE_UNDO_BACKUP_INFO);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(role, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_GET_UNDO_BACKUP_INFO);
}

void cSceneManagerIntermediateData::Recall(UWORD scene)
{
    // Unlike the operations around it, a recall neither requires the idle state nor enters one, so
    // it can go out while another operation waits for its reply.
    if (!mFound)
        return;
    // The role travels in the method; without a role (255) that is a method
    // no manager takes, which it traces and ignores.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager(mMessage, UWORD(SceneManagerProtocol::P_RECALL_ROLE_0 + GetRoleID()));
}

void cSceneManagerIntermediateData::UndoRecall()
{
    // Idle is required but no waiting state is entered, so the next operation may follow at once.
    // Deleting, copying, pasting, locking and setting texts work the same way.
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetRoleID(), 0);
    SendToManager(mMessage, SceneManagerProtocol::M_UNDO_SCENE_RECALL);
}

void cSceneManagerIntermediateData::DeleteScene(UWORD scene, bool resetUndoBackup)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !mFound)
        return;
    // The last scene recalled must not go on pointing at a scene that is about to be deleted.
    if (scene == mLastScene)
        ResetLastSceneRecalled();
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(resetUndoBackup), 2);
    SendToManager(mMessage, SceneManagerProtocol::M_DELETE_SCENE);
}

void cSceneManagerIntermediateData::SendSceneAndLocked(UWORD scene, UWORD method)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !mFound)
        return;
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(!GetSceneLocked(scene)), 2);
    SendToManager(mMessage, method);
}

void cSceneManagerIntermediateData::Copy(UWORD scene) { SendSceneAndLocked(scene, SceneManagerProtocol::M_COPY_SCENE); }

void cSceneManagerIntermediateData::Paste(UWORD scene)
{
    SendSceneAndLocked(scene, SceneManagerProtocol::M_PASTE_SCENE);
}

void cSceneManagerIntermediateData::ToggleLockInternal(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !mFound)
        return;
    cJTNetMessage toggle(3);
    toggle.SetLength(3);
    toggle.SetDataBufferUWORD(scene, 0);
    // The message carries the wanted lock state, not a request to flip it. It is the opposite of
    // the cached header's flag, so an unlocked scene sends true, and the result depends on the
    // cache being up to date.
    toggle.SetDataBufferUBYTE(BoolToUBYTE(!GetSceneLocked(scene)), 2);
    SendToManager(toggle, SceneManagerProtocol::M_SET_SCENE_LOCKED);
}

void cSceneManagerIntermediateData::SendText(UWORD scene, const QString &text, UWORD method)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !mFound)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    // Scene number, text and closing zero. The size comes from the converted bytes, since one
    // character may take several. "Verse" gives 2 + 5 + 1 = 8: scene at 0, text at 2 to 6, zero at
    // 7. An empty text still sends 3 bytes.
    const int length = 2 + bytes.size() + 1;
    // The message length is a UWORD, so the longest text is 65,532 bytes. Anything longer would
    // wrap in the casts below and leave a buffer too small for the copy.
    if (length > 0xFFFF)
    {
        ERR_TRACE("Scene text of %d bytes not sent", int(bytes.size()));
        return;
    }
    cJTNetMessage message{UWORD(length)};
    message.SetLength(UWORD(length));
    message.SetDataBufferUWORD(scene, 0);
    memcpy(message.GetDataBuffer() + 2, bytes.constData(), size_t(bytes.size()));
    message.SetDataBufferUBYTE(0, 2 + bytes.size());
    SendToManager(message, method);
}

void cSceneManagerIntermediateData::SetSceneNameInternal(UWORD scene, const QString &name)
{
    SendText(scene, name, SceneManagerProtocol::M_SET_SCENE_NAME);
}

void cSceneManagerIntermediateData::SetSceneDescriptionInternal(UWORD scene, const QString &description)
{
    SendText(scene, description, SceneManagerProtocol::M_SET_SCENE_DESCRIPTION);
}

void cSceneManagerIntermediateData::SendSceneHeader(const cSceneHeader &header)
{
    // An upload must already have been started with BeginSceneUpload, which enters this state;
    // from idle the call is traced and sends nothing.
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    header.CreateJTNetMessage(mMessage);
    SendToManager(mMessage, SceneManagerProtocol::M_SCENE_UPLOAD);
}

void cSceneManagerIntermediateData::SendSceneData(const cSceneData &data)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    // The length goes first, in a message of its own. Header, length and data all use the same
    // method, so their order is what tells them apart and must be kept.
    mMessage.SetLength(4);
    mMessage.SetDataBufferULONG(data.mUsedLength, 0);
    SendToManager(mMessage, SceneManagerProtocol::M_SCENE_UPLOAD);
    ULONG position = 0;
    while (position < data.mUsedLength)
    {
        // The loop relies on this call moving position past the bytes it packed. With a used
        // length of 0, no data message follows the length.
        data.CreateJTNetMessage(mMessage, position);
        SendToManager(mMessage, SceneManagerProtocol::M_SCENE_UPLOAD);
    }
}

// ---------------------------------------------------------------------------
// Operations from any thread

void cSceneManagerIntermediateData::PostGetRecallFilter(UWORD scene)
{
    // Kind and argument are pushed under one lock, because they are matched by order alone. Naming
    // scene 3, toggling scene 7 and naming scene 4 gives kinds 2, 4, 2, names for 3 and 4, and one
    // toggle for 7. A kind without its argument would shift those behind it.
    QMutexLocker lock(&mQueueMutex);
    mKinds.push_back(ACTION_GET_RECALL_FILTER);
    mFilterRequests.push_back(scene);
}

void cSceneManagerIntermediateData::SetSceneName(UWORD scene, const QString &name)
{
    QMutexLocker lock(&mQueueMutex);
    mKinds.push_back(ACTION_SET_NAME);
    mNames.push_back({scene, name});
}

void cSceneManagerIntermediateData::SetSceneDescription(UWORD scene, const QString &description)
{
    QMutexLocker lock(&mQueueMutex);
    mKinds.push_back(ACTION_SET_DESCRIPTION);
    mDescriptions.push_back({scene, description});
}

void cSceneManagerIntermediateData::ToggleLock(UWORD scene)
{
    QMutexLocker lock(&mQueueMutex);
    mKinds.push_back(ACTION_TOGGLE_LOCK);
    mLockToggles.push_back(scene);
}

size_t cSceneManagerIntermediateData::GetQueuedActionCount() const
{
    QMutexLocker lock(&mQueueMutex);
    // mKinds has one entry per action of whatever kind, those of the forms included, so its size
    // is the whole queue.
    return mKinds.size();
}

void cSceneManagerIntermediateData::SendRoleByte(UWORD method)
{
    // A local message is used because mMessage belongs to the dispatch thread. The state is not
    // checked, so this may go out during an operation.
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(GetRoleID(), 0);
    SendNew(message, method);
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber()
{
    SendRoleByte(SceneManagerProtocol::M_RESET_UNDO_SCENE_NUMBER);
}

void cSceneManagerIntermediateData::ResetUndoStoreSceneNumber()
{
    SendRoleByte(SceneManagerProtocol::M_RESET_UNDO_STORE_SCENE_NUMBER);
}

void cSceneManagerIntermediateData::SetSceneUpdateRelativeMode(UBYTE on)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(on, 0);
    SendNew(message, SceneManagerProtocol::M_RELATIVE_UPDATE_MODE);
}

void cSceneManagerIntermediateData::SetSceneUpdateAbsoluteMode(UBYTE on)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(on, 0);
    SendNew(message, SceneManagerProtocol::M_ABSOLUTE_UPDATE_MODE);
}

void cSceneManagerIntermediateData::SetSceneUpdateManualScope(UBYTE on)
{
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUBYTE(on, 0);
    // The update scope is sent with the role, unlike the relative and absolute modes, which send
    // the switch alone.
    message.SetDataBufferUBYTE(GetRoleID(), 1);
    SendNew(message, SceneManagerProtocol::M_MANUAL_UPDATE_SCOPE);
}

void cSceneManagerIntermediateData::SetSceneUpdateAutoScope(UBYTE on)
{
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUBYTE(on, 0);
    message.SetDataBufferUBYTE(GetRoleID(), 1);
    SendNew(message, SceneManagerProtocol::M_AUTO_UPDATE_SCOPE);
}

void cSceneManagerIntermediateData::CopySceneRecallFilters(UWORD scene, const std::vector<UWORD> &targets)
{
    // Keeps the length within a UWORD: at most 32,765 targets, which gives 4 + 65,530 = 65,534
    // bytes.
    if (targets.size() > (0xFFFF - 4) / 2)
    {
        ERR_TRACE("Recall filter copy to %d scenes not sent", int(targets.size()));
        return;
    }
    const UWORD length = UWORD(4 + 2 * targets.size());
    cJTNetMessage message(length);
    message.SetLength(length);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUWORD(UWORD(targets.size()), 2);
    // The targets follow the source scene and the count: three of them lie at 4, 6 and 8 in a
    // message of 10 bytes. An empty list sends a count of 0.
    for (size_t i = 0; i < targets.size(); ++i)
        message.SetDataBufferUWORD(targets[i], int(4 + 2 * i));
    SendNew(message, SceneManagerProtocol::M_COPY_RECALL_FILTERS);
}

void cSceneManagerIntermediateData::SetPreviewMode(bool on, bool keep)
{
    cJTNetMessage message(2);
    // The keep flag is sent only when preview is switched off; when it is switched on, the
    // argument is ignored and the message is one byte long.
    message.SetLength(on ? 1 : 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    if (!on)
        message.SetDataBufferUBYTE(BoolToUBYTE(keep), 1);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mMethod = SceneManagerIntermediateDataProtocol::P_PREVIEW_MODE;
    // This message goes to the objects that listen to this one, not to the manager. The lock is
    // needed because the caller may be on any thread, and it must be held until InformOtherObjects
    // returns.
    cSyscallPollLocker lock;
    message.mSource = GetHandle();
    InformOtherObjects(message);
}
