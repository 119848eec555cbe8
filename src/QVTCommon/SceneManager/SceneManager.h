// The engine behind every scene operation of the rack and the surface: it
// stores a scene by asking every object for its status, recalls it by
// sending each status back, queues work that arrives while it is busy, keeps
// its scenes in step with a remote manager and applies update scopes, all
// through one table-driven state machine. Abstract: the rack and surface
// scene managers derive from it and hold the scenes themselves.
//
// Everything runs on the dispatch thread; the manager has no lock of its own.
// Every payload from outside is length-checked before it is read.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/SceneManager/LastSceneInfo.h"
#include "QVTCommon/SceneManager/SceneData.h"
#include "QVTCommon/SceneManager/SceneNameIndex.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

class cScene;
class cSceneHeader;
class cSceneStorageManagerBase;

class cSceneManager : public cSeekObject, public cSystemBusyTrigger
{
public:
    enum eState : int32_t
    {
        SM_STATE_IDLE = 0,
        SM_STATE_SEEKING_OBJECT = 1,
        SM_STATE_WAITING_FOR_OBJECT = 2,
        SM_STATE_PRE_RECALL = 3,
        SM_STATE_RECALLING = 4,
        SM_STATE_SYNCING = 5,
        SM_STATE_IDLE_UNLINKED = 6,
        SM_STATE_WAITING_FOR_RTA_SAFE = 7,
        NUMBER_OF_STATES = 8
    };
    enum eEvent : int32_t
    {
        SM_EVENT_NONE = -1, // no follow-up
        SM_EVENT_FAIL = 0,
        SM_EVENT_OK = 1,
        SM_EVENT_ADD_OBJECT = 2,
        SM_EVENT_REMOVE_OBJECT = 3,
        SM_EVENT_RECALL = 4,
        SM_EVENT_CONTINUE = 5,
        SM_EVENT_SYNC = 6,
        SM_EVENT_WAIT_FOR_RTA_SAFE = 7,
        SM_EVENT_RTA_SAFE_REPLY = 8,
        NUMBER_OF_EVENTS = 9
    };
    enum eAction : int32_t
    {
        SM_ACTION_NONE = 0,
        SM_ACTION_ERROR = 1,
        SM_ACTION_SEND_ACTION_TO_OBJECT = 2,
        SM_ACTION_ADD_OBJECT_TO_SCENE = 3,
        SM_ACTION_INVALID = 4,
        SM_ACTION_REMOVE_OBJECT_FROM_SCENE = 5,
        SM_ACTION_RECALL_DONE = 6,
        SM_ACTION_PRE_RECALL_WORK = 7,
        SM_ACTION_SEEK_RECALL_OBJECT = 8,
        SM_ACTION_SET_OBJECT_STATUS = 9,
        SM_ACTION_OBJECT_NOT_FOUND = 10,
        SM_ACTION_SKIP_RECALL_OBJECT = 11,
        SM_ACTION_CHECK_OBJECT_ACTIONS = 12,
        SM_ACTION_SYNC_SCENES = 13,
        SM_ACTION_ACTION_REFUSED = 14,
        SM_ACTION_ACTION_ACKNOWLEDGED = 15,
        SM_ACTION_PENDING_RECALL = 16
    };
    enum eSceneObjectAction : int32_t
    {
        ADD_OBJECT_TO_SCENE_ACTION = 0,
        MANUAL_SCENE_UPDATE_ACTION = 1,
        AUTO_SCOPE_START_ACTION = 2,
        AUTO_SCOPE_APPLY_ACTION = 3,
        AUTO_SCOPE_STOP_ACTION = 4
    };
    enum eSyncDirection : int32_t
    {
        SYNC_DIRECTION_UPLOAD = 0,
        SYNC_DIRECTION_DOWNLOAD = 1
    };
    enum eSceneUpdateScope : int32_t
    {
        SCENE_UPDATE_SCOPE_MANUAL = 0,
        SCENE_UPDATE_SCOPE_AUTO = 1,
        SCENE_UPDATE_SCOPE_NONE = 2
    };
    enum eSceneUpdateMode : int32_t
    {
        SCENE_UPDATE_MODE_RELATIVE = 0,
        SCENE_UPDATE_MODE_ABSOLUTE = 1,
        SCENE_UPDATE_MODE_NONE = 2
    };

    struct sSceneObjectInfo
    {
        UWORD mRequesterHandle = 0xFFFF;
        UWORD mRequesterConnection = 0xFFFF;
        UWORD mSceneNumber = 0xFFFF;
        char mObjectName[64] = {};
        bool mIncludeStoredStatus = false;
        bool mRelativeAllowed = false;
        eSceneObjectAction mAction = ADD_OBJECT_TO_SCENE_ACTION;

        // Copies at most 63 characters.
        void SetObjectName(const char *name);
    };

    struct sTransition
    {
        eState mNextState;
        eAction mAction;
    };
    static const sTransition FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS];

    // How long an object of the scene has to answer a status or update
    // request. Every object of the unit answers within milliseconds; one
    // that stays silent this long would otherwise hold the manager busy for
    // good, so the operation it belongs to is given up instead.
    static constexpr int OBJECT_ANSWER_TIMEOUT_MS = 3000;

    ~cSceneManager() override;

    // Net object.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    // Recall now, or queue the recall while busy.
    void SceneRecall(UWORD scene, UBYTE role);
    void SceneRecall(cJTNetMessage &message, UBYTE role, bool passOn);
    void AddAllObjectsToScene(UWORD scene, UBYTE role, UWORD handle, UWORD connection);
    void AddObjectToScene(sSceneObjectInfo &info);
    void UpdateObjectInScene(sSceneObjectInfo &info, bool relativeAllowed, bool includeStoredStatus);
    void SceneDelete(UWORD scene, bool resetUndoBackup);
    void InformOthersSceneHeaderChanged(UWORD scene);
    // An empty reply, unless connection or handle is 0xFFFF.
    void SendReply(UWORD method, UWORD connection, UWORD handle);
    void SendSceneHeader(UWORD connection, UWORD handle, UWORD method, cSceneHeader &header);
    void SendSceneData(UWORD connection, UWORD handle, UWORD method, cSceneData &data);
    void InformOthersLastSceneNumberTime(UBYTE role, const cLastSceneInfo &info);
    void InformOthersSceneNumber(UWORD method, UWORD scene);
    void InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count);
    bool IsStatePassive() const { return mState == SM_STATE_IDLE || mState == SM_STATE_IDLE_UNLINKED; }
    bool IsBusy() const { return IsThisBusy(); }
    void SetState(eState state);
    void SetNumberOfScenesToSync(UWORD count);
    void GetObjectHandle(const char *name);
    // Keeps only the preserved entries, moved to the front in their order.
    static void RemoveAllButPreserved(cSceneData &data);
    static void RemoveEmbeddedSceneRecalls(cScene &scene);
    // Removes the embedded recall at that position among the embedded
    // recalls; whether any remains.
    static bool RemoveEmbeddedSceneRecall(UWORD number, cSceneData &data);

    // Synchronisation with a remote manager.
    void SetRemoteSceneManager(const char *name, bool localIsMaster);
    void StoreRemoteSceneManagerHandle(UWORD connection, UWORD handle);
    void AddSceneToSyncQueue(UWORD scene, eSyncDirection direction);
    void CheckSyncQ();
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    void SceneHeaderChanged(cJTNetMessage &message);
    void SceneUploadStart(UWORD scene);
    void SceneUploadStart(cJTNetMessage &message);
    // The receiving side of a scene, for the derived managers' SceneUpload.
    void ExtractSceneHeader(cJTNetMessage &message);
    void ExtractSceneDataLength(cJTNetMessage &message);
    void ExtractSceneData(cJTNetMessage &message);
    // Ends a received scene that cannot be taken: nothing is saved.
    void AbortSceneUpload(cJTNetMessage &message);
    void SceneUploadDownloadLoopbackTest();

    // Update scopes.
    void SetManualSceneUpdateScope(cJTNetMessage &message);
    void SetAutoSceneUpdateScope(cJTNetMessage &message);
    void SetAutoSceneUpdateScope(bool on, sSceneObjectInfo &info);
    void SetSceneUpdateScope(eSceneUpdateScope scope) { mSceneUpdateScope = scope; }
    void SetRelativeSceneUpdateMode(bool on);
    void SetAbsoluteSceneUpdateMode(bool on);
    void ApplySceneUpdate(cJTNetMessage &message);
    void ApplyAutoScopeSceneUpdate(cJTNetMessage &message);
    void CancelSceneUpdate(cJTNetMessage *message);
    bool GetSceneUpdateIsAnyBusy() const;
    void SetRemoteUpdateDevicesStates(UBYTE index, eSceneUpdateScope scope);
    void InformOtherObjectsOfSceneUpdateStatusChanged();
    void InformOtherObjectsOfScenePreviewModeStatusChanged();
    bool PackObjectStatusIntoMessage(const cSceneData &data, const tSceneNameIndex &index, const char *name,
                                     UWORD &position);
    bool PackObjectStatusIntoMessage(UWORD scene, const char *name, UWORD &position);

    void EmbeddedSceneRecall(cJTNetMessage &message, UBYTE role);
    void InformOthersLastEmbeddedSceneNumberTime(UBYTE role, UWORD scene, qint64 time);
    void CopyRecallFilters(cJTNetMessage &message);

    // State, for the derived managers and tests.
    eState GetState() const { return mState; }
    size_t GetActionQueueLength() const { return mActionQueue.size(); }
    size_t GetRecallQueueLength() const { return mRecallQueue.size(); }
    size_t GetSyncQueueLength() const { return mSyncQueue.size(); }
    UWORD GetNumberOfScenesToSync() const { return mScenesToSync; }
    bool IsLinked() const { return mLinked; }
    eSceneUpdateScope GetSceneUpdateScope() const { return mSceneUpdateScope; }
    eSceneUpdateMode GetSceneUpdateMode() const { return mUpdateMode; }
    UWORD GetSceneSceneNumber() const { return mSceneSceneNumber; }
    bool IsUploadInProgress() const { return mUploadInProgress; }
    UWORD GetUploadSceneNumber() const { return mUploadScene; }

protected:
    cSceneManager(const char *name, cSceneStorageManagerBase *storage, UWORD cacheSize);

    // Runs the event and every follow-up event it names.
    void ProcessEvent(eEvent event, cJTNetMessage *message);
    // Only the table lookup and the state change; the action to run.
    eAction AdvanceState(eEvent event);
    void CheckSceneActionQueue();
    // Appends to the action queue without starting it: for
    // AddAllObjectsToSceneQueue.
    void QueueSceneAction(const sSceneObjectInfo &info) { mActionQueue.push_back(info); }
    // The next scene of an update's list, taken off it; false when empty.
    bool TakeNextUpdateScene(UWORD &scene);
    // Ends an update that queued nothing: scope and mode none, the status
    // announced, the requester answered.
    void FinishEmptySceneUpdate();
    // Ends an update without an answer: nothing applying, no scenes left,
    // scope and mode none and the status announced.
    void EndSceneUpdate();
    // Who asked for the store, capture or update in progress.
    UWORD GetRequesterConnection() const { return mRequesterConnection; }
    UWORD GetRequesterHandle() const { return mRequesterHandle; }

    // What the derived managers supply or may change.
    virtual void SceneUpload(cJTNetMessage &message) = 0;
    virtual void SetPreviewModeStatus(cJTNetMessage *message) = 0;
    virtual void ResetUndoBackup() {}
    virtual void LogRecallScene(UWORD scene);
    virtual void LogSceneDelete(UWORD scene);
    virtual void StoreLastSceneNumberRecalled(cJTNetMessage &message) = 0;
    virtual void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) = 0;
    virtual cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const = 0;
    virtual UBYTE GetLastSceneRecalledRoleID() const = 0;
    virtual void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) = 0;
    virtual UWORD GetLastEmbeddedSceneNumberRecalled() const = 0;
    virtual qint64 GetLastEmbeddedSceneRecalledTime() const = 0;
    virtual UBYTE GetLastEmbeddedSceneRecalledRoleID() const = 0;
    virtual void ResetUndoSceneNumber(cJTNetMessage &message) = 0;
    virtual void ResetUndoStoreSceneNumber(cJTNetMessage &message) = 0;
    virtual void UndoSceneRecall(cJTNetMessage &message) = 0;
    virtual void SetUndoScene(UBYTE) {}
    virtual UWORD UndoSceneStore(cJTNetMessage &message) = 0;
    virtual void CreateUndoStoreScene(UBYTE role, UWORD scene) = 0;
    virtual void SendRemoveSurfaceUndoBackup(UWORD, UWORD, UBYTE) {}
    virtual void SendSceneRecallComplete();
    virtual bool SurfaceWaitForRTASafe(UWORD, UBYTE) { return false; }
    virtual void SurfacePendingSceneRecall() {}
    virtual void AddAllObjectsToSceneQueue(sSceneObjectInfo &info) = 0;
    virtual void SetRecallFilters(UBYTE role) = 0;
    virtual void UpdatemScene(UWORD scene, UBYTE role) = 0;
    // Whether the scene reached its file; false when it was not written.
    virtual bool SavemScene() = 0;
    virtual void ResetmScene() = 0;
    virtual void CopymSceneToUndoScene() = 0;
    virtual void CopymSceneToUpdateScene() = 0;
    virtual void CopymSceneToPreviewScene() = 0;
    virtual void SavemUploadScene(UWORD scene) = 0;
    // A scene this manager's synchronisation fetched: the store may skip
    // one it already holds as it is.
    virtual void SavemDownloadedScene(UWORD scene) { SavemUploadScene(scene); }
    virtual void DownloadSceneData(UWORD scene, cSceneData &data) = 0;
    virtual bool DoPreRecallWork() { return false; }
    virtual void ContinuePreRecallWork() {}
    virtual void SendSceneToRemoteSceneManager(UWORD scene, UWORD connection, UWORD handle) = 0;
    virtual void RemoveEmbeddedSceneRecall(cJTNetMessage &) {}
    virtual void SceneDownload(cJTNetMessage &message) = 0;
    virtual void GetUndoBackupInfo(cJTNetMessage &) {}
    virtual void SendCurrentSettings() = 0;
    virtual void SceneSetName(UWORD scene, std::string &name) = 0;
    virtual void SceneSetDescription(UWORD scene, std::string &description) = 0;
    virtual void SceneSetLocked(UWORD scene, bool locked) = 0;
    virtual void SceneSetCrossFadeTime(UWORD scene, UWORD time) = 0;
    virtual void CopyScene(cJTNetMessage &message) = 0;
    virtual void PasteScene(cJTNetMessage &message) = 0;
    virtual void ExtractSceneRecallFilters(cJTNetMessage &message) = 0;
    virtual void ApplyManualScopeSceneUpdate(cJTNetMessage &message, int &position) = 0;
    virtual void StoreUpdateSceneBase(UBYTE role) = 0;
    virtual void SceneGetRecallFilters(cJTNetMessage &message) = 0;
    virtual void SceneSetRecallFilters(cJTNetMessage &message) = 0;
    virtual void CopyRecallFilters(UWORD source, std::vector<UWORD> targets) = 0;
    virtual bool RoleCanRecallScene(UBYTE) { return true; }
    virtual void CopyFilterStarted() = 0;
    virtual void CopyFilterProgressUpdated(UBYTE progress) = 0;
    virtual void CopyFilterComplete() = 0;
    virtual void EditorSceneRecallInformOthers(UWORD, UBYTE) {}
    virtual cScene &GetmScene() = 0;
    virtual cScene &GetmSceneAlias() = 0;
    virtual cScene &GetmUploadScene() = 0;
    virtual cScene &GetmUpdateScene() = 0;

    // Held by the derived manager: the scene in memory and its number.
    UWORD mSceneSceneNumber = 0xFFFF;
    bool mSceneModified = false;
    bool mPreRecallPending = false;
    ULONG mRecallPosition = 0;
    UBYTE mFilterPartCounter = 0;
    UWORD mSceneBeforePreview = 0xFFFF;
    bool mPreviewOn = false;
    UWORD mPreviewRequesterConnection = 0xFFFF;
    UBYTE mSequenceCounter = 0;
    cSceneStorageManagerBase *mStorage; // not owned
    // mMessage, the outgoing message, has a capacity of 65535 bytes, so
    // statuses can be appended to it without the buffer being replaced.

private:
    struct sRecallRequest
    {
        UWORD mScene;
        UBYTE mRole;
    };
    struct sSyncEntry
    {
        UWORD mScene;
        eSyncDirection mDirection;
    };

    void UpdateBusy();
    void PublishWord(UWORD parameter, UWORD value);
    void PublishByte(UWORD parameter, UBYTE value);
    void SendToObject(UWORD handle, UWORD method);
    bool ReadHeaderOf(UWORD scene, cSceneHeader &header);
    // Answers M_REPLY_FAIL to the sender when the scene is locked.
    bool RefusedAsLocked(UWORD scene, const cJTNetMessage &message);
    void AfterHeaderEdit(UWORD scene);

    // Message handlers.
    void HandleStoreRequest(cJTNetMessage &message);
    void HandleAddObject(cJTNetMessage &message);
    void RemoveObjectFromScene(cJTNetMessage &message);
    void HandleDelete(cJTNetMessage &message);
    void HandleHeaderRequest(cJTNetMessage &message);
    void HandleObjectRequest(cJTNetMessage &message);
    void HandleSetText(cJTNetMessage &message, bool name);
    void HandleSetLocked(cJTNetMessage &message);
    void HandleSetCrossFade(cJTNetMessage &message);
    void HandleUndoStore(cJTNetMessage &message);
    void HandleDeviceUpdateScope(cJTNetMessage &message);

    // State machine actions.
    void SendActionToObject();
    void SendUpdateActionToObject(const sSceneObjectInfo &head);
    void SceneActionAcknowledged(cJTNetMessage *reply);
    void SceneActionRefused();
    void ObjectNotFound();
    void AddStatusToScene(const cJTNetMessage &reply);
    bool ReplaceObjectStatusInScene(const char *name, const cJTNetMessage &reply);
    void NotifySceneChanged(UWORD scene);
    void DropHeadAndContinue();
    void StartAnswerWait();
    // The object of the head did not answer in time.
    void GiveUpOnSilentObject();
    // An answer from an object that was given up on, arriving after all.
    bool IsLateAnswer(const cJTNetMessage &message);
    // The scene in memory no longer stands for its file: the next use
    // loads the stored scene again.
    void ForgetHeldScene();
    eEvent CheckRecallAndSyncQ();
    eEvent RecallScene();
    eEvent SetObjectStatus();
    eEvent SkipRecallObject();
    eEvent SyncScenes(cJTNetMessage *message);
    void CompleteSceneUpload(cJTNetMessage &message);
    void BringPrivateCopyTo(UWORD scene);
    cSceneData &UploadTargetData();

    eState mState = SM_STATE_IDLE;
    std::deque<sSceneObjectInfo> mActionQueue;
    std::deque<sRecallRequest> mRecallQueue;
    UWORD mRequesterHandle = 0xFFFF;
    UWORD mRequesterConnection = 0xFFFF;
    bool mStoringAll = false;
    bool mApplyingUpdate = false;
    char mSoughtName[64] = {};
    bool mSeekingObject = false;
    bool mSeekingRemoteManager = false;
    UWORD mFoundHandle = 0xFFFF;
    UWORD mFoundConnection = 0xFFFF;
    int mEventDepth = 0;                         // ProcessEvent calls running
    eEvent mDeferredEvent = SM_EVENT_NONE;       // a cached look-up's answer, for the running loop
    bool mRecallCompletePending = false;
    UWORD mRecallSequence = 0; // counts recalls, so that only the latest clears the cross-fade
    ULONG mLastReportedQueueLength = 0;
    UBYTE mTickCounter = 0;
    bool mAnswerWaitArmed = false;
    std::chrono::steady_clock::time_point mAnswerWaitStart;
    UWORD mSilentHandle = 0xFFFF; // the object last given up on

    // Synchronisation and transfer of whole scenes.
    bool mLinked = false;
    std::string mRemoteName;
    UWORD mRemoteConnection = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    std::deque<sSyncEntry> mSyncQueue;
    UWORD mScenesToSync = 0;
    bool mAwaitingUploadAcknowledgement = false;
    bool mDownloading = false;
    UWORD mUploadScene = 0xFFFF;
    bool mUploadInProgress = false;
    ULONG mUploadByteCount = 0;
    ULONG mUploadLength = 0;
    bool mLoopback = false;

    // Update scopes.
    eSceneUpdateScope mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    eSceneUpdateMode mUpdateMode = SCENE_UPDATE_MODE_NONE;
    UWORD mUpdateRequesterConnection = 0xFFFF;
    std::deque<UWORD> mUpdateSceneList;
    tSceneNameIndex mBaseIndex;
    bool mBaseIndexBuilt = false;
    cSceneData mPrivateCopy;
    UWORD mPrivateCopyScene = 0xFFFF;
    tSceneNameIndex mCurrentIndex;
    eSceneUpdateScope mRemoteUpdateStates[MAX_NUMBER_OF_CONNECTIONS];

    cJTNetMessage mPublishMessage;
};
