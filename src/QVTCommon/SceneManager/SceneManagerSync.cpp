// The scene manager's side of synchronisation with a remote manager and of
// sending and receiving whole scenes.
#include "QVTCommon/SceneManager/SceneManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/Scene.h"

#include <cstring>

// With a name, queues every user scene in one direction and starts looking for the remote manager;
// no scene moves until StoreRemoteSceneManagerHandle gets its handle. With a null or empty name,
// drops the link and the queue instead.
void cSceneManager::SetRemoteSceneManager(const char *name, bool localIsMaster)
{
    if (name && *name)
    {
        if (strlen(name) > size_t(SceneManagerProtocol::MAX_REMOTE_NAME_LENGTH))
        {
            ERR_TRACE("%s - Remote scene manager name too long (%d characters)", GetName(), int(strlen(name)));
            return;
        }
        if (!IsStatePassive() || mSeekingRemoteManager)
        {
            ERR_TRACE("%s - Not Idle %d", GetName(), int(mState));
            return;
        }
        mRemoteName = name;
        for (UWORD scene = 0; scene < SceneManagerProtocol::NUMBER_OF_USER_SCENES; ++scene)
            mSyncQueue.push_back({scene, localIsMaster ? SYNC_DIRECTION_UPLOAD : SYNC_DIRECTION_DOWNLOAD});
        SetNumberOfScenesToSync(UWORD(mSyncQueue.size()));
        mSeekingRemoteManager = true;
        if (SeekObject(name))
        {
            ERR_TRACE("Seek Remote Scene Manager Failed");
            mSeekingRemoteManager = false;
        }
        return;
    }
    // Unlinking, unlike linking, is also accepted while syncing, since it ends the very work that
    // state stands for.
    if (!IsStatePassive() && mState != SM_STATE_SYNCING)
    {
        ERR_TRACE("%s - Not Idle %d", GetName(), int(mState));
        return;
    }
    SetState(SM_STATE_IDLE_UNLINKED);
    // Has to come before mRemoteName is cleared, because the request addresses the remote manager
    // by that name.
    if (mLinked)
        RequestParameterLink(mRemoteName, SceneManagerProtocol::P_HEADER_CHANGED, GetName(),
                             SceneManagerProtocol::P_HEADER_CHANGED, false, false, true);
    mRemoteName.clear();
    mRemoteConnection = 0xFFFF;
    mRemoteHandle = 0xFFFF;
    mSyncQueue.clear();
    SetNumberOfScenesToSync(0);
    if (mSeekingRemoteManager)
        ClearSeeking(); // its answer, should it come, starts nothing
    mSeekingRemoteManager = false;
    mLinked = false;
    mAwaitingUploadAcknowledgement = false;
    // Ends a fetch this manager asked for. A scene someone else is uploading has mDownloading
    // false and keeps its counters, so it can still complete.
    if (mDownloading)
    {
        mDownloading = false;
        mUploadInProgress = false;
        mSequenceCounter = 0;
    }
}

void cSceneManager::StoreRemoteSceneManagerHandle(UWORD connection, UWORD handle)
{
    if (connection == 0xFFFF || handle == 0xFFFF)
    {
        ERR_TRACE("Seek Remote Scene Manager Failed");
        return;
    }
    // The connection and handle are stored before the sync event, because SyncScenes sends to them
    // as soon as it runs.
    mLinked = true;
    mRemoteConnection = connection;
    mRemoteHandle = handle;
    RequestParameterLink(mRemoteName, SceneManagerProtocol::P_HEADER_CHANGED, GetName(),
                         SceneManagerProtocol::P_HEADER_CHANGED, false, false);
    ProcessEvent(SM_EVENT_SYNC, nullptr);
}

void cSceneManager::AddSceneToSyncQueue(UWORD scene, eSyncDirection direction)
{
    mSyncQueue.push_back({scene, direction});
    SetNumberOfScenesToSync(UWORD(mSyncQueue.size()));
}

void cSceneManager::CheckSyncQ()
{
    if (!IsStatePassive())
    {
        TRACE("Checking Sync Q from non idle state");
        return;
    }
    if (!mSyncQueue.empty())
        ProcessEvent(SM_EVENT_SYNC, nullptr);
}

void cSceneManager::SceneHeaderChanged(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene header change message too short: %d bytes", message.GetLength());
        return;
    }
    if (!mLinked)
    {
        // A notice still arriving from a former remote manager: there is
        // nobody to fetch the scene from.
        TRACE("Scene header change ignored: no remote scene manager linked");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (mState == SM_STATE_SYNCING)
    {
        // The head is the scene in transfer. A remote manager running this same code announces a
        // user scene it has just received, so a notice for the head can be the echo of an upload
        // and would fetch the scene straight back. Entries behind the head are not compared: with
        // 4 and 5 queued, a notice for 4 adds nothing, one for 5 gives 4, 5, 5.
        if (mSyncQueue.empty() || mSyncQueue.front().mScene != scene)
            AddSceneToSyncQueue(scene, SYNC_DIRECTION_DOWNLOAD);
        return;
    }
    AddSceneToSyncQueue(scene, SYNC_DIRECTION_DOWNLOAD);
    CheckSyncQ();
}

// Works on the head of the queue and returns the follow-up event: SM_EVENT_NONE waits for the
// remote side, SM_EVENT_SYNC goes on to the next scene, SM_EVENT_CONTINUE means the queue is
// empty. With scenes 0 and 1 to download, the first pass requests 0 and waits; the pass that takes
// in its last message removes 0 and returns SM_EVENT_SYNC, which requests 1.
cSceneManager::eEvent cSceneManager::SyncScenes(cJTNetMessage *message)
{
    if (mSyncQueue.empty())
        return SM_EVENT_CONTINUE;
    const sSyncEntry head = mSyncQueue.front();
    if (head.mDirection == SYNC_DIRECTION_UPLOAD)
    {
        // The head stays queued until its upload is acknowledged, so a further sync event must not
        // send it a second time.
        if (mAwaitingUploadAcknowledgement)
            return SM_EVENT_NONE;
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(head.mScene, 0);
        // The base class version sends what mMessage holds and takes the method last; this class's
        // own SendReply takes it first and sends an empty reply.
        cNetObject::SendReply(mRemoteConnection, mRemoteHandle, SceneManagerProtocol::M_SCENE_UPLOAD_START);
        SendSceneToRemoteSceneManager(head.mScene, mRemoteConnection, mRemoteHandle);
        mAwaitingUploadAcknowledgement = true;
        return SM_EVENT_NONE;
    }
    if (head.mDirection != SYNC_DIRECTION_DOWNLOAD)
        return SM_EVENT_NONE;
    if (mDownloading && mUploadInProgress && mUploadScene == head.mScene)
    {
        // A sync event without a message brings no data for the fetch under way, so the wait goes
        // on.
        if (!message)
            return SM_EVENT_NONE;
        SceneUpload(*message);
    }
    else
    {
        RequestSceneFromRemoteSceneManager(head.mScene);
    }
    // Still set after a request or a partial transfer. Completion and abort both clear it, so a
    // refused scene leaves the queue as well and does not block those behind it.
    if (mUploadInProgress)
        return SM_EVENT_NONE;
    if (!mSyncQueue.empty())
        mSyncQueue.pop_front();
    SetNumberOfScenesToSync(UWORD(mSyncQueue.size()));
    return SM_EVENT_SYNC;
}

void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    // The receive counters are reset before the request goes out, so the answer finds them ready.
    SceneUploadStart(scene);
    mDownloading = true;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    cNetObject::SendReply(mRemoteConnection, mRemoteHandle, SceneManagerProtocol::M_DOWNLOAD_SCENE);
}

void cSceneManager::SceneUploadStart(UWORD scene)
{
    mUploadScene = scene;
    mSequenceCounter = 0;
    mUploadInProgress = true;
    mUploadByteCount = 0;
    mUploadLength = 0;
    // The current settings are received directly into the scene in memory, so that scene is loaded
    // under this number first.
    if (scene == SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
        UpdatemScene(scene, 0);
}

void cSceneManager::SceneUploadStart(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene upload start too short: %d bytes", message.GetLength());
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    SceneUploadStart(message.GetDataBufferUWORD(0));
}

// The length, data and abort steps all pick their buffer here, so they agree as long as
// mUploadScene stays unchanged during a transfer.
cSceneData &cSceneManager::UploadTargetData()
{
    return mUploadScene == SceneManagerProtocol::CURRENT_SETTINGS_SCENE ? GetmScene().mData : GetmUploadScene().mData;
}

void cSceneManager::AbortSceneUpload(cJTNetMessage &message)
{
    ERR_TRACE("Received scene %d refused; nothing saved", mUploadScene);
    UploadTargetData().Reset();
    // For a download the sender is the remote manager answering our own request, so it gets no
    // failure reply. This must be tested before mDownloading is cleared below.
    if (!mDownloading)
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
    mLoopback = false;
    mUploadInProgress = false;
    mDownloading = false;
    mSequenceCounter = 0;
}

void cSceneManager::ExtractSceneHeader(cJTNetMessage &message)
{
    if (message.GetLength() < SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH)
    {
        ERR_TRACE("Received scene header too short: %d bytes", message.GetLength());
        AbortSceneUpload(message);
        return;
    }
    if (mUploadScene == SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
    {
        GetmScene().mHeader.UnpackJTNetMessage(message);
    }
    else
    {
        cScene &upload = GetmUploadScene();
        upload.mHeader.UnpackJTNetMessage(message);
        // The scene in memory has the same number and would otherwise go on showing the old
        // header.
        if (mSceneSceneNumber == mUploadScene)
            GetmScene().mHeader = upload.mHeader;
    }
    mUploadByteCount = 0;
}

void cSceneManager::ExtractSceneDataLength(cJTNetMessage &message)
{
    if (message.GetLength() < 4)
    {
        ERR_TRACE("Received scene data length too short: %d bytes", message.GetLength());
        AbortSceneUpload(message);
        return;
    }
    const ULONG length = message.GetDataBufferULONG(0);
    // Checked before the length is stored, because ExtractSceneData limits what it writes by this
    // value.
    if (length > SceneManagerProtocol::SCENE_DATA_BUFFER_SIZE)
    {
        ERR_TRACE("Received scene data length %lu exceeds the scene buffer", (unsigned long)length);
        AbortSceneUpload(message);
        return;
    }
    UploadTargetData().mUsedLength = length;
    mUploadLength = length;
    mUploadByteCount = 0;
    // SendSceneData sends no data message for an empty scene, so waiting for one would leave the
    // transfer open.
    if (length == 0)
        CompleteSceneUpload(message);
    else
        ++mSequenceCounter;
}

void cSceneManager::ExtractSceneData(cJTNetMessage &message)
{
    // The bytes received never exceed the announced length, so the unsigned subtraction cannot
    // wrap. With 1000 announced and 600 received, 400 more complete the scene and 401 abort it.
    if (ULONG(message.GetLength()) > mUploadLength - mUploadByteCount)
    {
        ERR_TRACE("Received scene data exceeds the announced %lu bytes", (unsigned long)mUploadLength);
        AbortSceneUpload(message);
        return;
    }
    UploadTargetData().UnpackJTNetMessage(message, mUploadByteCount);
    if (mUploadByteCount == mUploadLength)
        CompleteSceneUpload(message);
    else
        ++mSequenceCounter;
}

void cSceneManager::CompleteSceneUpload(cJTNetMessage &message)
{
    const UWORD scene = mUploadScene;
    if (scene != SceneManagerProtocol::CURRENT_SETTINGS_SCENE)
    {
        // Saved before it is announced, so a listener that fetches the scene on the notice gets
        // the new one.
        if (mDownloading)
            SavemDownloadedScene(scene);
        else
            SavemUploadScene(scene);
        InformOthersSceneHeaderChanged(scene);
    }
    // A scene this manager sent itself (the loop-back test) needs no answer.
    const bool fromSelf = message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle();
    if (!mDownloading && !fromSelf)
        SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    mLoopback = false;
    mUploadInProgress = false;
    mDownloading = false;
    mSequenceCounter = 0;
    // While syncing, SyncScenes itself removes the head and moves on, so the event is raised here
    // just for an upload that ended in the idle state.
    if (mLinked && mState == SM_STATE_IDLE && !mSyncQueue.empty())
        ProcessEvent(SM_EVENT_SYNC, nullptr);
}

void cSceneManager::SendSceneHeader(UWORD connection, UWORD handle, UWORD method, cSceneHeader &header)
{
    header.CreateJTNetMessage(mMessage);
    cNetObject::SendReply(connection, handle, method);
}

// Sends the length, then the data in pieces, all under one method; the receiver tells them apart
// by their order. CreateJTNetMessage moves position on, which is what ends the loop.
void cSceneManager::SendSceneData(UWORD connection, UWORD handle, UWORD method, cSceneData &data)
{
    mMessage.SetLength(4);
    mMessage.SetDataBufferULONG(data.mUsedLength, 0);
    cNetObject::SendReply(connection, handle, method);
    ULONG position = 0;
    while (position < data.mUsedLength)
    {
        data.CreateJTNetMessage(mMessage, position);
        cNetObject::SendReply(connection, handle, method);
    }
}

// Opens an upload into the test scene, then asks this same manager for scene 0, so that scene's
// messages come back as the upload. The start has to be sent first, or the data would arrive with
// no upload open.
void cSceneManager::SceneUploadDownloadLoopbackTest()
{
    mLoopback = true;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(SceneManagerProtocol::LOOPBACK_TEST_SCENE, 0);
    cNetObject::SendReply(LOCAL_CONNECTION_ID, GetHandle(), SceneManagerProtocol::M_SCENE_UPLOAD_START);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(0, 0);
    cNetObject::SendReply(LOCAL_CONNECTION_ID, GetHandle(), SceneManagerProtocol::M_DOWNLOAD_SCENE);
}
