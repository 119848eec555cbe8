// The local proxy of one scene manager ("RirizOdu Scene Manager" or
// "Surface Scene Manager", here or on a connected unit): it finds the
// manager by name, caches the headers of its 500 scenes (fetched one at a
// time) and the last scene recalled for the current role, and carries out
// scene operations on it one at a time through a small state machine,
// reporting every result to its parent. Abstract: the rack and surface
// forms add what depends on the shape of the recall filter.
//
// A reply that never comes does not block it for good: after 10 s, or when
// the manager's connection ends, the operation leaves through its failure
// path with a trace, and a lost manager is looked up again.
//
// Messages, ticks and search results arrive on the dispatch thread. The
// header getters may be called from any thread (one mutex per scene); the
// queued operations and those that build their own message may be called
// from the user-interface thread.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/SceneManager/SceneHeader.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

class cScene;
class cSceneData;
class cSceneManagerIntermediateDataParent;

class cSceneManagerIntermediateData : public cSeekObject
{
public:
    enum eSceneDataTarget : int
    {
        SCENE_DATA_TARGET_STAGEBOX = 0,
        SCENE_DATA_TARGET_SURFACE = 1
    };
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE = 1,
        STATE_GETTING_SCENE_HEADER = 2,
        STATE_GETTING_SCENE_RECALL_FILTER = 3,
        STATE_STORING_SCENE = 4,
        STATE_SETTING_SCENE_AND_DATA = 5,
        STATE_UPDATING_SCENES = 6,
        STATE_GETTING_SURFACE_UNDO_BACKUP_INFO = 7,
        STATE_UNDOING_SCENE_STORE = 8
    };
    // Kinds of queued actions; 1 and 5 belong to the forms.
    enum eActionKind : int
    {
        ACTION_GET_RECALL_FILTER = 0,
        ACTION_UPDATE_SCENES = 1,
        ACTION_SET_NAME = 2,
        ACTION_SET_DESCRIPTION = 3,
        ACTION_TOGGLE_LOCK = 4,
        ACTION_SET_RECALL_FILTER = 5
    };
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    static constexpr UBYTE NO_ROLE = 255;
    static constexpr int REPLY_TIMEOUT_MS = 10000;
    // How long a refused current state waits before it is asked again.
    static constexpr int BUSY_RETRY_PAUSE_MS = 100;
    static constexpr ULONG MAX_SCENE_DATA_LENGTH = 450000;

    static const char *StateToString(int state);

    ~cSceneManagerIntermediateData() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    eSceneDataTarget GetTarget() const { return mTarget; }
    eState GetState() const { return mState; }
    bool IsSceneManagerFound() const { return mFound; }
    std::string GetSceneManagerName() const { return mPrefix + mSceneManagerName; }

    // Dispatch thread.
    void FindSceneManager();
    void CreateAssignments();
    void GetSceneHeaders();
    void PostGetScene(UWORD scene);
    // As PostGetScene, for a chain of scenes that must not be lost (a
    // show's): asked at once when idle, else as soon as the operation that
    // is out has ended; a current state the manager refuses while it is
    // busy is asked for again. The parent hears GetSceneFailed, on a tick,
    // when the scene could not be had within the reply time-out.
    void GetSceneWhenIdle(UWORD scene);
    bool IsSceneWanted() const { return mWantedScene != NO_SCENE_WANTED; }
    void PostGetRecallFilterInternal(UWORD scene);
    void SceneStoreAll(UWORD scene, UBYTE role);
    void SceneUndoStore(UWORD scene, UBYTE role);
    void GetSurfaceUndoBackupInfo(UBYTE role);
    void Recall(UWORD scene);
    void UndoRecall();
    void DeleteScene(UWORD scene, bool resetUndoBackup);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void SetSceneNameInternal(UWORD scene, const QString &name);
    void SetSceneDescriptionInternal(UWORD scene, const QString &description);
    void ToggleLockInternal(UWORD scene);
    void SendSceneHeader(const cSceneHeader &header);
    void SendSceneData(const cSceneData &data);
    void ResetLastSceneRecalled();
    void SetLastSceneRecalled(UWORD scene, qint64 time, bool flag, bool embedded);

    // Any thread: queued for the next idle tick, or sent on a new message.
    void PostGetRecallFilter(UWORD scene);
    void SetSceneName(UWORD scene, const QString &name);
    void SetSceneDescription(UWORD scene, const QString &description);
    void ToggleLock(UWORD scene);
    void ResetUndoSceneNumber();
    void ResetUndoStoreSceneNumber();
    void SetSceneUpdateRelativeMode(UBYTE on);
    void SetSceneUpdateAbsoluteMode(UBYTE on);
    void SetSceneUpdateManualScope(UBYTE on);
    void SetSceneUpdateAutoScope(UBYTE on);
    void CopySceneRecallFilters(UWORD scene, const std::vector<UWORD> &targets);
    void SetPreviewMode(bool on, bool keep);
    void SetRoleID(UBYTE role);
    UBYTE GetRoleID() const;
    size_t GetQueuedActionCount() const;

    // Any thread: the cached header of a scene; empty for 500 and above.
    std::string GetSceneName(UWORD scene) const;
    std::string GetSceneDescription(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneHasFilters(UWORD scene) const;
    bool GetSceneHasEmbeddedRecalls(UWORD scene) const;
    UWORD GetCrossFadeTime(UWORD scene) const;
    bool IsHeaderFetchPending(UWORD scene) const;

    UWORD GetLastSceneRecalledNumber() const { return mLastScene; }
    bool GetLastSceneRecalledEmbedded() const { return mLastEmbedded; }

protected:
    cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent *parent, eSceneDataTarget target,
                                  const char *name, const char *prefix, const char *sceneManagerName);

    // What the forms supply.
    virtual void GotSceneRecallFilter(cJTNetMessage &message) = 0;
    virtual void SceneGotInfo(cJTNetMessage &message) = 0;
    virtual void ExtractSceneHeader(cJTNetMessage &message) = 0;
    virtual void ExtractSceneFilter(cJTNetMessage &message) = 0;
    virtual void ExtractSceneDataLength(cJTNetMessage &message) = 0;
    virtual void ExtractSceneData(cJTNetMessage &message) = 0;
    virtual void CopyFilterStarted() = 0;
    virtual void CopyFilterProgressUpdated(UBYTE progress) = 0;
    virtual void CopyFilterComplete() = 0;
    virtual void RemoveUndoIndicator() = 0;
    virtual void UpdateCrossfadeTime(UWORD) {}
    virtual void QueueCurrentSceneCrossfadeTime(cJTNetMessage &) {}

    // Trace and false unless the state is `expected`.
    bool CheckState(eState expected) const;
    void SetState(eState state);
    // The scene manager's connection and handle; the message goes there.
    void SendToManager(cJTNetMessage &message, UWORD method);
    // The upload's header goes into the cache (scenes below 500).
    void EnterHeaderForUpload(UWORD scene, const cSceneHeader &header);
    // Queue access for the forms: the first kind, under the queue mutex.
    QMutex &QueueMutex() const { return mQueueMutex; }
    std::deque<int> &QueuedKinds() { return mKinds; }
    void AppendKind(int kind) { mKinds.push_back(kind); }
    // A received scene's data failed its checks: back to idle, the parent
    // told that the scene could not be had.
    void RefuseReceivedScene(const char *why);
    // An update that cannot be sent: traced, and reported done all the same,
    // so that nothing waits for it for ever.
    void RefuseSceneUpdate(const char *why, size_t scenes);
    // The pieces of a received scene that both forms share: the header
    // (the scene reset first), the announced length and the data, checked
    // against the announced length and the largest scene.
    void ReceiveSceneHeader(cScene &scene, const cJTNetMessage &message);
    void ReceiveSceneDataLength(cScene &scene, const cJTNetMessage &message);
    void ReceiveSceneData(cScene &scene, const cJTNetMessage &message);
    // The first two steps of an upload: the header into the cache and state
    // 5, then method 263. False when the scene may not be uploaded.
    bool BeginSceneUpload(UWORD scene, const cSceneHeader &header);

    cSceneManagerIntermediateDataParent *mParent; // not owned
    UBYTE mStep = 0;
    ULONG mReceivePosition = 0;
    UWORD mFilterScene = 0xFFFF;

private:
    struct sTextAction
    {
        UWORD mScene;
        QString mText;
    };

    void HandleReplyOk(cJTNetMessage &message);
    void HandleReplyFail(cJTNetMessage &message);
    void FetchNextHeader();
    void GetSceneHeader(UWORD scene);
    void GotSceneHeader(cJTNetMessage &message);
    void SceneHeaderDoesNotExist();
    void SceneHeaderChanged(cJTNetMessage &message);
    void UpdateLastSceneRecalled(cJTNetMessage &message);
    void UpdateLastEmbeddedSceneRecalled(cJTNetMessage &message);
    // Leaves a waiting state as its failure reply would.
    void AbandonWaitingState(const char *why);
    void SendSceneAndLocked(UWORD scene, UWORD method);
    void SendText(UWORD scene, const QString &text, UWORD method);
    void SendRoleByte(UWORD method);
    // A new message to the manager from any thread, under the dispatch lock.
    void SendNew(cJTNetMessage &message, UWORD method);
    void RunBaseQueuedAction();
    void CompleteReceivedScene();
    // The wanted scene on its way once idle; false while it must wait.
    bool SendWantedScene();
    void WantedSceneTick();
    // A refused get of the chain: true when it is asked for again.
    bool RetryRefusedGet();

    eSceneDataTarget mTarget;
    std::atomic<eState> mState{STATE_IDLE};
    std::atomic<UWORD> mConnection{0xFFFF};
    std::atomic<UWORD> mHandle{0xFFFF};
    std::atomic<bool> mFound{false};
    bool mSeekingManager = false;
    std::array<cSceneHeader, NUMBER_OF_SCENES> mHeaders;
    mutable std::array<QMutex, NUMBER_OF_SCENES> mHeaderMutexes;
    std::array<std::atomic<bool>, NUMBER_OF_SCENES> mFetch;
    UWORD mHeaderScene = 0xFFFF;
    UWORD mStoreScene = 0xFFFF;
    std::string mPrefix;
    std::string mSceneManagerName;
    UWORD mLastScene = 0xFFFF;
    qint64 mLastTime = 0;
    bool mLastFlag = false;
    bool mLastEmbedded = false;
    mutable QMutex mRoleMutex;
    UBYTE mRole = NO_ROLE;
    mutable QMutex mQueueMutex;
    std::deque<int> mKinds;
    std::deque<UWORD> mFilterRequests;
    std::deque<sTextAction> mNames;
    std::deque<sTextAction> mDescriptions;
    std::deque<UWORD> mLockToggles;
    QElapsedTimer mWaitTimer;
    ULONG mExpectedLength = 0;

    // The chain's scene (GetSceneWhenIdle): waiting, or out (mChainGet).
    static constexpr UWORD NO_SCENE_WANTED = 0xFFFF;
    UWORD mWantedScene = NO_SCENE_WANTED;
    UWORD mChainGet = NO_SCENE_WANTED;
    QElapsedTimer mWantedTimer; // since the chain asked for the scene
    QElapsedTimer mRetryTimer;  // since the manager refused it
};
