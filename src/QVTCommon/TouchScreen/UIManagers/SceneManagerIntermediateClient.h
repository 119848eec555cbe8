// The user interface's gateway to scenes, "Scene Manager Intermediate
// Client": commands to the surface's "Scene Manager Intermediate" (Go,
// store, copy, paste, undo, cue lists, the answers to the surface's scene
// confirmations), the two scene data objects that cache the mix rack's and
// the surface's scene headers, mirrors of the rack's embedded recalls and
// scene-update scope, the 20 ms cross-fade display of a recall, and the
// timed notices of stores, copies and undos.
//
// Threads: messages, ticks and the data objects' reports on the dispatch
// thread; commands, queries and the notice slots on the GUI thread. The
// values the screens read while messages arrive are atomic.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/TouchScreen/UIManagers/LookUpRetry.h"
#include "QVTCommon/SceneManager/SceneHeaderStates.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <string>

class cStageBoxSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;
class cStageBoxSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;
class cUIManagerHolder;

class cSceneManagerIntermediateClient : public QObject,
                                        public cSeekObject,
                                        public cSceneManagerIntermediateDataParent
{
    Q_OBJECT
public:
    static constexpr UWORD NO_SCENE = 0xFFFF;
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    static constexpr int POPUP_MS = 2000;
    // The scenes page the surface's update key opens.
    static constexpr int SCENE_STORE_TFT_STATE = 4;
    static constexpr int SCENE_STORE_SCREEN_STATE = 11;
    // A look-up of the intermediate that found nothing is made again after
    // this long; commands are not sent meanwhile.
    static constexpr int LOOKUP_RETRY_MS = cLookUpRetry::RETRY_MS;

    // Scene-update scopes: a manual or an automatic update, or none.
    enum eSceneUpdateState : int
    {
        SCENE_UPDATE_MANUAL = 0,
        SCENE_UPDATE_AUTOMATIC = 1,
        SCENE_UPDATE_NONE = 2
    };

    // A client linked to nothing, without scene data objects, that the
    // setters fill: for stand-ins.
    explicit cSceneManagerIntermediateClient(QObject *parent = nullptr);
    // The client of the surface's intermediate and of both units' scene
    // managers, named with the units' prefixes ("" for this process).
    // Under the dispatch lock; `holder` gives the show client, the role,
    // user, preferences and popup managers, each as it exists.
    cSceneManagerIntermediateClient(const std::string &rackPrefix, const std::string &surfacePrefix,
                                    cUIManagerHolder *holder);
    ~cSceneManagerIntermediateClient() override;

    // ------------------------------------------------------------ commands
    // GUI thread; not sent while the intermediate is not known.
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void DeleteScene(UWORD scene);
    void PerformGo();
    void SceneStoreAll(UWORD scene);
    void StoreCurrentSettings();
    void SceneUndoStore();
    void RecallCurrentSettings();
    void SetCurrentSceneIndex(UWORD index);
    void SetGoSceneIndex(UWORD index);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go);
    // 500 scene numbers.
    void SetCuelist(const UWORD *list);
    void OpenCuelist(const QString &name);
    void SaveCuelist(const QString &name);
    void DeleteCuelist(const QString &name);
    void SurfaceSceneRecallConfirmationReply(bool yes);
    void SurfaceUndoSceneRecallConfirmationReply(bool yes);
    void SurfaceSceneStoreConfirmationReply(bool yes, UWORD scene);
    void SurfaceUndoSceneStoreConfirmationReply(bool yes);
    // Published to the intermediate.
    void SetCueListSelected(bool useCueList);
    void InformWaitingForSceneEditConfirmation(bool waiting);

    // To both scene data objects, the rack's first.
    void SetSceneUpdateRelativeMode(UBYTE on);
    void SetSceneUpdateAbsoluteMode(UBYTE on);
    void SetSceneUpdateManualScope(UBYTE on);
    void SetSceneUpdateAutoScope(UBYTE on);
    void PostGetSceneRecallFilters(UWORD scene);
    void CopySceneRecallFilters(UWORD scene, const QList<UWORD> &targets);
    void SetPreviewMode(bool on, bool keep);
    void SetPowerUpScene(UWORD scene);
    // Either filter may be null: the update applies without one.
    void ApplySceneUpdate(const cStageBoxSceneSafesOrRecallFilter *rack,
                          const cSurfaceSceneSafesOrRecallFilter *surface);

    // ------------------------------------------------------------ queries
    UWORD GetCurrentSceneNumber() const { return SceneIndexToNumber(mCurrentSceneIndex); }
    UWORD GetCurrentSceneNumber() override { return SceneIndexToNumber(mCurrentSceneIndex); }
    UWORD GetCurrentSceneIndex() const { return mCurrentSceneIndex; }
    UWORD GetGoSceneIndex() const { return mGoSceneIndex; }
    UWORD GetGoSceneNumber() const { return SceneIndexToNumber(mGoSceneIndex); }
    UWORD SceneIndexToNumber(UWORD index) const;
    // The surface's last recalled scene, or the rack's while the surface
    // has none.
    UWORD GetLastSceneRecalled() const;
    UWORD GetRackLastSceneRecalled() const { return mRackLastRecalled; }
    // The rack's last recall: milliseconds since the epoch, and whether MIDI
    // or an embedded recall made it.
    long long GetLastRecallTime() const { return mRackLastRecallTime; }
    bool GetLastRecallFromMIDI() const { return mRackRecallFlag; }
    bool GetLastRecallEmbedded() const { return mRackRecallEmbedded; }
    // Entry `position` of the current cue list: a scene number, or 0xFFFF
    // for an empty entry (and any position past the list).
    UWORD GetCueListEntry(UWORD position) const
    {
        return position < NUMBER_OF_SCENES ? mIndexToNumber[position].load() : NO_SCENE;
    }
    // The rack data's name; empty for a scene without a name.
    QString GetSceneName(UWORD index) const;
    bool GetSceneIsAllowed(UWORD index) const;
    UWORD PowerUpSceneIndex() const;
    bool GetCueListInUse() const { return mCueListInUse; }
    bool CuelistExists(const QString &name) const { return mCueFileNames.contains(name); }
    const QList<QString> &GetCueFileNames() const { return mCueFileNames; }
    QString GetLoadedCuelistName() const { return mLoadedCuelist; }
    bool GetLoadedCuelistDirty() const { return mLoadedCuelistDirty; }
    bool IsIntermediateFound() const { return mIntermediateHandle.load() != INVALID_HANDLE; }
    bool IsSceneRecallActive() const { return mRecallActive; }
    bool IsCrossFadeRunning() const { return mCrossFadeRunning; }

    // What the painters read of each unit's scenes; the data objects' header
    // reports fill them.
    cSceneHeaderStates &GetMixRackSceneData() { return mMixRackData; }
    const cSceneHeaderStates &GetMixRackSceneData() const { return mMixRackData; }
    cSceneHeaderStates &GetSurfaceSceneData() { return mSurfaceData; }
    const cSceneHeaderStates &GetSurfaceSceneData() const { return mSurfaceData; }
    // Null in a stand-in.
    cStageBoxSceneManagerIntermediateData *GetRackData() const { return mRackData.get(); }
    cSurfaceSceneManagerIntermediateData *GetSurfaceDataObject() const { return mSurfaceDataObject.get(); }

    // A running cross-fade display of a scene, in ticks. A negative
    // remaining count means it has finished; 0 means none runs.
    int GetCrossFadeTotalTime(UWORD index) const;
    int GetCrossFadeRemainingTime(UWORD index) const;
    UWORD SetSceneCrossFadeMax(UWORD scene);
    void StartSceneCrossFade(UWORD scene);
    // Ticks of a cross-fade time in 1/256 s.
    static UWORD CrossFadeTicks(UWORD time);

    // The scenes the next scene update applies to.
    // The scenes the next update applies to, in the order given.
    const QList<int> &GetScenesToUpdate() const { return mScenesToUpdate; }
    void SetScenesToUpdate(const QList<int> &scenes) { mScenesToUpdate = scenes; }

    int GetRemoteSceneUpdateState() const { return mRemoteScope; }
    int GetLocalSceneUpdateState() const { return mLocalScope; }
    bool GetPreviewMode() const { return mPreviewMode; }

    // ------------------------------------------------------------ setters
    // What the network side reports; stand-ins call them directly.
    void SetSceneIndexes(UWORD currentScene, UWORD goScene);
    void SetSceneName(UWORD index, const QString &name);
    void SetLastSceneRecalled(UWORD index);
    void SetAllowedScenes(const QSet<UWORD> &allowed);
    void ClearSceneRestrictions() { mRestricted = false; }
    void SetPowerUpSceneIndex(UWORD index) { mPowerUpScene = index; }
    void SetCrossFadeTimes(UWORD index, int total, int remaining);
    void SetRemoteSceneUpdateState(int state);
    void SetLocalSceneUpdateState(int state);
    void SetPreviewMode(bool preview);
    // The data objects' store acknowledgement (target and scene) does
    // nothing here; this one is the intermediate's store-complete report.
    using cSceneManagerIntermediateDataParent::SceneStored;
    void SceneStored(UWORD scene) { emit SceneStoring(scene); }
    void SceneUndoStoreStarted(UWORD scene) { emit SceneUndoStoreSignal(scene); }
    void SceneDeleted(UWORD scene) { emit SceneDeleteSignal(scene); }
    // Handles a message laid out as the intermediate's positions.
    void CurrentAndGoSceneSet(const cJTNetMessage &message);
    // What the surface's update key does on the scenes page: set the TFT
    // and screen state. The dialog fills it.
    void SetSceneStoreScreenHook(std::function<void()> hook) { mSceneStoreScreen = std::move(hook); }

    // ------------------------------------------------------------ dispatch thread
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    // The data objects' reports. The header report shares its name with
    // the signal: connect the signal as qOverload<UWORD>.
    void SceneHeaderChanged(eTarget target, UWORD scene) override;
    void SceneRecalled(eTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eTarget target, UWORD scene) override;
    void ScenesUpdated(eTarget target) override;
    void LastRecalledSceneNumberChanged(eTarget target, UWORD scene, long long time, bool flag,
                                        bool embedded) override;
    void GotAllHeaders(eTarget target) override;
    void AddingObjectBusyStatusChanged(eTarget target, unsigned int count) override;
    void PreviewModeStatusChanged(eTarget target, bool on) override;
    void SceneUpdateStatusChanged(eTarget target, cSceneManager::eSceneUpdateScope scope) override;
    void StageBoxCopyFilterStarted() override;
    void StageBoxCopyFilterProgressUpdated(UBYTE progress) override;
    void StageBoxCopyFilterComplete() override;
    void SurfaceCopyFilterStarted() override;
    void SurfaceCopyFilterProgressUpdated(UBYTE progress) override;
    void SurfaceCopyFilterComplete() override;
    void SurfaceRemoveUndoIndicator() override { emit RemoveUndoIndicator(); }
    void PowerUpSceneChanged() override;

signals:
    void SceneRecalledSignal(QString SceneName, UWORD SceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void LastRecalledSceneNumberChangedSignal(UWORD SceneNumber);
    void StageBoxSceneRecallCrossFadeUpdated();
    void SceneRecallActiveUpdated();
    void SelectedSceneListChanged(bool UseCueList);
    void GoPerformedSignal();
    void ScenesUpdateCompleteSignal();
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void SceneCopying(UWORD Scene);
    void ScenePasteing(UWORD Scene);
    // The intermediate finished a store, started an undo of the last store,
    // deleted a scene.
    void SceneStoring(UWORD Scene);
    void SceneListFull();
    void SceneUndo();
    void SceneUndoStoreSignal(UWORD Scene);
    void SceneDeleteSignal(UWORD Scene);
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    // The surface's scene update key was pressed: the touch screens close
    // their help.
    void SurfaceUpdateSwitchIsPressed();
    void SurfaceSceneRecallConfirmationRequest(UWORD SceneIndex);
    void SurfaceUndoSceneRecallConfirmationRequest();
    void SurfaceUndoSceneStoreConfirmationRequest(UWORD SceneIndex);
    void SurfaceSceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void CuelistChanged();
    void CueFileListChanged();
    void LoadedCuelistDirtyChanged(bool NowDirty);
    void DisplaySceneAddingObjectsBusyStatus();
    void RemoveSceneAddingObjectsBusyStatus();
    void SceneAddingObjectsBusyStatusChanged(int NumberOfAddObjects);
    void PreviewModeStatusChangedSignal(bool PreviewModeStatus);
    // True while either scope is automatic.
    void AutoUpdateStatusChangedSignal(bool AutoUpdateActive);
    void ManualUpdateStatusChangedSignal(bool ManualUpdateActive);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();
    void PowerUpSceneChangedSignal(UWORD Scene);
    void ClearCueFileList();
    void AddCueFileName(QString FileName);
    void DeleteCueFileName(QString FileName);
    void CueFileNameLoading(QString FileName);
    void CueFileNowDirty(bool NowDirty);
    void CopyFilterStarted();
    void CopyFilterProgressUpdated(UBYTE Progress);
    void CopyFilterComplete();
    void RemoveUndoIndicator();

public slots:
    // GUI thread: the timed notices.
    void SceneCopied(UWORD scene);
    void ScenePasted(UWORD scene);
    void SceneWasStored(UWORD scene);
    void SceneListWasFull();
    void SceneUndoActioned();
    void SceneUndoStoreActioned(UWORD scene);
    void SurfaceUpdateSwitch();
    void ClearingCueFileList();
    void AddingCueFileName(QString name);
    void DeleteingCueFileName(QString name);
    void CueFileNameLoaded(QString name);
    void CueFileNowDirtyChanged(bool dirty);
    void ShowRecalled(QString ShowName);
    void RoleProfileChanged();
    void CurrentUserChanged(UWORD NewProfileId);

private:
    void ConnectOwnSlots();
    void ConnectManagers();
    void CreateAssignments(const std::string &rackPrefix);
    // GUI thread: a message of its own to the intermediate.
    void SendCommand(UWORD method, const QByteArray &payload = QByteArray());
    void SendCueFileSync();
    void SendNameCommand(UWORD method, const QString &name);
    void Inform(UWORD parameter, UBYTE value);
    void Popup(const QString &text);
    static QString NumberedText(const char *text, UWORD scene);
    // False, with a trace, for a target that is neither unit.
    static bool KnownTarget(int target);
    void CopyHeaderState(eTarget target, UWORD scene);
    void UpdateStatus(int local, int remote);
    void CrossFadeTick();
    void CopyFilterProgress();
    void ForBothData(const std::function<void(cSceneManagerIntermediateData &)> &action);

    cUIManagerHolder *mHolder = nullptr;
    std::string mIntermediateName;
    tNetObjectPtr<cStageBoxSceneManagerIntermediateData> mRackData;
    tNetObjectPtr<cSurfaceSceneManagerIntermediateData> mSurfaceDataObject;
    std::atomic<UWORD> mIntermediateHandle{INVALID_HANDLE};
    std::atomic<UWORD> mIntermediateConnection{INVALID_CONNECTION_ID};
    cLookUpRetry mLookUpRetry;
    std::atomic<bool> mCueFileSyncRequested{false};
    std::atomic<UWORD> mSurfaceLastRecalled{NO_SCENE};
    std::atomic<UWORD> mRackLastRecalled{NO_SCENE};
    std::atomic<long long> mRackLastRecallTime{0};
    std::atomic<bool> mRackRecallFlag{false};
    std::atomic<bool> mRackRecallEmbedded{false};
    std::atomic<UWORD> mCurrentSceneIndex{0};
    std::atomic<UWORD> mGoSceneIndex{0};
    std::atomic<bool> mCueListInUse{false};
    std::atomic<bool> mPreviewMode{false};
    std::atomic<int> mLocalScope{SCENE_UPDATE_NONE};
    std::atomic<int> mRemoteScope{SCENE_UPDATE_NONE};
    std::array<std::atomic<UWORD>, NUMBER_OF_SCENES> mIndexToNumber;
    QString mLoadedCuelist;
    bool mLoadedCuelistDirty = false;
    QList<QString> mCueFileNames;
    std::array<bool, 2> mCurrentSettingsRecalled{};
    std::array<unsigned int, 2> mObjectsBeingAdded{};
    std::array<std::atomic<bool>, 2> mUpdateRunning{};
    QList<int> mScenesToUpdate;
    std::atomic<bool> mCrossFadeRunning{false};
    std::atomic<bool> mRecallActive{false};
    std::atomic<bool> mEmbeddedRecallActive{false};
    std::array<std::atomic<UWORD>, NUMBER_OF_SCENES> mCrossFadeLength{};
    std::array<UWORD, NUMBER_OF_SCENES> mCrossFadeMax{};
    std::array<std::atomic<int>, NUMBER_OF_SCENES> mCrossFadeRemaining{};
    std::array<UWORD, 2> mCopyFilterProgress{};
    std::array<bool, 2> mCopyFilterRunning{};

    // The stand-in's own state, which the setters fill.
    QHash<UWORD, QString> mNames;
    cSceneHeaderStates mMixRackData;
    cSceneHeaderStates mSurfaceData;
    bool mRestricted = false;
    QSet<UWORD> mAllowed;
    std::atomic<UWORD> mPowerUpScene{NO_SCENE};
    std::function<void()> mSceneStoreScreen;
    bool mSceneStoreScreenNoted = false;
    bool mPopupNoted = false;
    std::array<bool, 2> mHeadersComplete{};
};
