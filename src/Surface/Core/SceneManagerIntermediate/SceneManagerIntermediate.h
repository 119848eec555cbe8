// "Scene Manager Intermediate": the one scene list the touch screen and the
// surface's scene keys work with. It joins the rack's and the surface's
// scene managers through one proxy each, keeps the current and go
// positions (in the plain scene list or in the cue list) in the surface's
// non-volatile store, and carries out Go, Next, Previous, Store, Insert
// New and Update with permissions, role ranges, confirmations and undo. Its
// cue lists live in "Cuelist.dat" and "name.cue" files of the scenes folder
// and follow a connected unit's intermediate (SceneManagerIntermediateCueLists.cpp).
//
// Dispatch thread for everything, except SetRemoteSceneManagerIntermediate,
// which takes the dispatch lock itself, and PowerUpSceneIndex (any thread).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cNonVolatileStorageManager;
class cSceneManagerIntermediateOwner;
class cStageBoxSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;

// Where the intermediate finds its scene managers and its files.
struct sSceneManagerIntermediateSetup
{
    std::string mRackPrefix;                                // "" local, "host/" remote
    std::string mRackSceneManager = IOObjectNames::RACK_SCENE_MANAGER;
    std::string mSurfaceSceneManager = IOObjectNames::SURFACE_SCENE_MANAGER;
    QString mScenesFolder;                                  // empty: the service paths' scenes folder
};

class cSceneManagerIntermediate : public cSeekObject,
                                  public cSceneManagerIntermediateDataParent,
                                  public cSystemBusyTrigger,
                                  public cShowSceneManagerAccess
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 9890;
    static constexpr UWORD SENTINEL_END = 50456;
    static constexpr UBYTE CUELIST_FILE_VERSION_1 = 1;
    static constexpr UBYTE NO_ROLE = 255;
    static const char *const CuelistExtension; // ".cue"
    static const char *const CUE_FILE_FILTER;  // "*.cue"
    static constexpr int CUE_FILE_EXTENSION_LENGTH = 4;
    static constexpr UWORD NUMBER_OF_SCENES = SceneManagerIntermediateProtocol::NUMBER_OF_SCENES;

    enum eUndoBackupSceneHasData : ULONG
    {
        UNDO_BACKUP_UNSET = 0,
        UNDO_BACKUP_NO_DATA = 1,
        UNDO_BACKUP_HAS_DATA = 2
    };
    enum eSyncDirection : int
    {
        SYNC_UPLOAD = 0,
        SYNC_DOWNLOAD = 1
    };
    using tCueList = std::array<UWORD, NUMBER_OF_SCENES>;
    using eCueFileAction = SceneManagerIntermediateProtocol::eCueFileAction;

    // `owner` must outlive the object.
    cSceneManagerIntermediate(cNonVolatileStorageManager &storage, cSceneManagerIntermediateOwner &owner,
                              const sSceneManagerIntermediateSetup &setup = sSceneManagerIntermediateSetup());
    ~cSceneManagerIntermediate() override;
    cSceneManagerIntermediate(const cSceneManagerIntermediate &) = delete;
    cSceneManagerIntermediate &operator=(const cSceneManagerIntermediate &) = delete;

    // cSeekObject
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    void CreateAssignments();
    cStageBoxSceneManagerIntermediateData &GetRackData() const { return *mRackData; }
    cSurfaceSceneManagerIntermediateData &GetSurfaceData() const { return *mSurfaceData; }

    // Positions.
    UWORD SceneIndexToNumber(UWORD index) const;
    QSet<UWORD> SceneNumberToIndexes(UWORD number) const;
    UWORD GetCurrentSceneIndex() const;
    UWORD GetGoSceneIndex() const;
    void SetCurrentSceneIndex(UWORD index, bool force);
    void SetGoSceneIndex(UWORD index, bool force);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force);

    // Scene operations.
    void Recall(UWORD scene);
    void UndoRecall();
    // False, with a trace line, when the store could not be asked for.
    bool SceneStoreAll(UWORD scene);
    void SceneUndoStore();
    void StoreCurrentSettings() { SceneStoreAll(SceneManagerIntermediateProtocol::CURRENT_SETTINGS_SCENE); }
    void RecallCurrentSettings(bool surfaceOnly);
    void DeleteScene(UWORD scene, bool resetUndoBackup);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void ImportScene(UWORD scene, cStageBoxScene &rack, cSurfaceScene &surface);
    void ShowRecalled();
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;

    // Keys.
    void GoSwitchPressed(bool pressed, bool undo, bool explicitIncrement, bool increment);
    void PerformGo(bool explicitIncrement, bool increment);
    void PerformGoInternal();
    void NextSwitchPressed(bool pressed);
    void PreviousSwitchPressed(bool pressed);
    void IncrementGoSceneIndex();
    void DecrementGoSceneIndex();
    void StoreOrNewSwitchPressed(UWORD method, bool pressed, bool undo, bool explicitIncrement, bool increment);
    void SendAutoUpdateLEDMessage();
    void MoveCurrentWithEmbedded(UWORD scene);

    // Confirmations.
    void RequestSceneRecallConfirmation(bool explicitIncrement, bool increment);
    void RequestUndoSceneRecallConfirmation();
    void RequestSceneStroreAllConfirmation(UWORD scene);
    void RequestUndoSceneStoreConfirmation(bool explicitIncrement, bool increment);
    void SceneRecallConfirmationReply(const cJTNetMessage &message);
    void SceneUndoRecallConfirmationReply(const cJTNetMessage &message);
    void SceneStroreAllConfirmationReply(const cJTNetMessage &message);
    void SceneUndoStoreConfirmationReply(const cJTNetMessage &message);
    bool IsConfirmationPending() const { return mConfirmationPending; }

    // Roles and undo backup. Start: once made, the role of both data
    // objects, the allowed cue list and positions the role may use.
    void Start(UBYTE role);
    void RoleChanged(UBYTE role);
    void RoleProfileChanged();
    void ResetLocalUndoBackupInfo();
    void SetUndoBackupSceneHasData(eUndoBackupSceneHasData value) { mUndoBackupHasData = value; }
    bool IsUndoStoreAvailable() const { return mUndoStoreAvailable; }

    // Cue lists (SceneManagerIntermediateCueLists.cpp).
    void ReadCuelistFile(const QString &name, UWORD *list);
    void WriteCuelistFile(const QString &name, const UWORD *list);
    void CueListChanged();
    void LoadCuelistFile(const QString &name);
    void ReloadCuelistFile();
    void DeleteCuelistFile(const QString &name);
    void BuildCueFileList();
    void ReSyncCueFileList();
    void SyncCueFileList(UWORD connectionId, UWORD handle);
    void CueListFileStatusChanged(eCueFileAction action, const QString &name);
    void InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action, const QString &name);
    void LastCuelistFileNameChanged(bool dirty);
    void ValidateSceneIndexValues();
    void SetRemoteSceneManagerIntermediate(const char *name, bool master);
    void AddCueListToSyncQueue(const QString &name, eSyncDirection direction);
    void SyncRemoteCueFileLists(const cJTNetMessage *reply);
    bool IsCueListSelected() const { return mCueListSelected; }
    const tCueList &GetRawCueList() const { return mRawCueList; }
    const tCueList &GetAllowedCueList() const { return mAllowedCueList; }
    const QStringList &GetCueFileList() const { return mCueFiles; }
    bool IsCueListDirty() const;
    bool IsCueSyncRunning() const { return mSyncRunning; }
    bool IsRemoteFound() const { return mRemoteFound; }
    QString GetScenesFolder() const { return mScenesFolder; }

    // The bytes of a cue list file for a list, and the list a file's bytes
    // give (entries of 501 and more dropped, at most 500 kept).
    static QByteArray CueListFileBytes(const UWORD *list);
    static void ParseCueListFileBytes(const QByteArray &bytes, UWORD *list);
    // A cue list name that may become a file name: not empty, no path
    // separator, no leading dot, no control character.
    static bool IsSafeCueListName(const QString &name);

    // cSceneManagerIntermediateDataParent
    void SceneRecalled(eTarget target, UWORD scene) override;
    void SceneStored(eTarget target, UWORD scene) override;
    void SceneReceived(eTarget target) override;
    void GetSceneFailed(eTarget target) override;
    void SceneSet(eTarget target) override;
    void SetSceneFailed(eTarget target) override;
    void LastRecalledEmbeddedSceneNumberChanged(eTarget target, UWORD scene) override;
    void GotAllHeaders(eTarget target) override;
    void GotSurfaceUndoBackupInfo(cJTNetMessage &message) override;
    void UndoSceneStoreDone(cJTNetMessage &message) override;
    void AddingObjectBusyStatusChanged(eTarget target, unsigned int count) override;
    void SceneUpdateStatusChanged(eTarget target, cSceneManager::eSceneUpdateScope scope) override;
    UWORD GetCurrentSceneNumber() override;

    // cShowSceneManagerAccess
    void ResetLastSceneRecalled(cShowSceneManagerAccess::eSceneDataTarget target) override;
    void ResetUndoSceneNumber(cShowSceneManagerAccess::eSceneDataTarget target) override;
    void ResetUndoStoreSceneNumber(cShowSceneManagerAccess::eSceneDataTarget target) override;
    void Recall(cShowSceneManagerAccess::eSceneDataTarget target, UWORD scene) override;
    UWORD PowerUpSceneIndex() const override;
    void SetPowerUpScene(UWORD scene) override;
    void SetSceneArchiverRestorer(cShowSceneManagerAccess::eSceneDataTarget target,
                                  cSceneArchiverRestorer *restorer) override;
    void PostGetScene(cShowSceneManagerAccess::eSceneDataTarget target, UWORD number) override;
    void SetStageBoxScene(UWORD number, cStageBoxScene &scene) override;
    void SetSurfaceScene(UWORD number, cSurfaceScene &scene) override;
    bool GetSceneLocked(cShowSceneManagerAccess::eSceneDataTarget target, UWORD number) const override;
    std::string LastLoadedCuelistName() const override;
    bool LastLoadedCuelistModified() const override { return IsCueListDirty(); }
    void CuelistFilesRestored(const char *name, bool modified) override;

private:
    struct sSyncEntry
    {
        QString mName;
        eSyncDirection mDirection;
    };
    // A scene key pressed while the keys were getting ready.
    struct sHeldPress
    {
        const char *mKey;
        std::function<void()> mPress;
        QElapsedTimer mSince;
    };
    static constexpr size_t MAX_HELD_PRESSES = 8;

    // Non-volatile region.
    UWORD ReadWord(UBYTE *at) const;
    void WriteWord(UBYTE *at, UWORD value);
    void SetLastLoadedName(const QString &name);
    void SetDirty(bool dirty);
    void InformPositions();
    void InformWord(UWORD parameter, UWORD value);
    void InformName(UWORD parameter, const QString &name);
    void InformEmpty(UWORD parameter);
    void InformByte(UWORD parameter, UBYTE value);
    void InformLastLoadedName();
    void InformAllowedCueList();
    // Refusals.
    void ControlBlocked();
    void PermissionBlocked();
    bool HasPermission(int permission) const;
    bool Preference(UWORD id) const;
    bool IsSceneAllowed(UWORD scene) const;
    bool DataIdle() const;
    bool AnyRecallPending() const { return mRecallPending[0] || mRecallPending[1]; }
    // Payload checks: a byte, a word, a NUL-terminated name within the
    // payload (and safe for a file when `file`). False with a trace.
    bool PayloadAtLeast(const cJTNetMessage &message, UWORD length, const char *what) const;
    bool ReadName(const cJTNetMessage &message, int offset, QString &name, bool file) const;
    // A name cut to 20 characters into its 21 bytes, NUL-padded.
    static void PutName(UBYTE *at, const QString &name);
    bool ValidTarget(eTarget target) const;
    void StepKeyPressed(bool pressed, int step);
    // True, with a trace line, while a scene key must not act now. While a
    // screen awaits a confirmation, or while the scene managers are busy
    // adding objects (a store or an update under way), the press is
    // ignored; while the keys are getting ready (the data objects are
    // reading the scene headers and nothing else is under way: the scene
    // list is not known yet) the press is held, at most MAX_HELD_PRESSES of
    // them, and `press` makes it once the keys are ready.
    bool KeyHeldOff(const char *key, std::function<void()> press);
    bool GettingReady() const;
    // The data objects idle, no recall pending, nothing being added.
    bool KeysReady() const;
    // After a key or a store was turned away for being early: once the
    // keys are ready, traces that they act again and makes the held
    // presses in the order they came.
    void KeysMayBeReady();
    void StepGoSceneIndex(int step);
    cSceneArchiverRestorer *Restorer(eTarget target) const;

    // Cue list messages (SceneManagerIntermediateCueLists.cpp).
    void HandleCueListMessage(cJTNetMessage &message);
    void SetCueListData(const cJTNetMessage &message, const QString &file, UWORD *list, UWORD offset);
    void PutCueListInMessage(cJTNetMessage &message, const UWORD *list, UWORD offset) const;
    void SaveCuelistFile(const cJTNetMessage &message, const QString &name);
    void SetCueListSelected(const cJTNetMessage &message);
    void RemoteCueListFileStatusChanged(const cJTNetMessage &message);
    void RemoteAddCueFileToList(const QString &name);
    void DownloadCueListFile(const cJTNetMessage &message);
    void UploadCueListFile(const cJTNetMessage &message);
    void SendToRemote(UWORD method);
    QString CuePath(const QString &name) const;
    bool CopyCueFile(const QString &from, const QString &to);
    void StartSyncUnlessRunning();

    cSceneManagerIntermediateOwner &mOwner;
    tNetObjectPtr<cStageBoxSceneManagerIntermediateData> mRackData;
    tNetObjectPtr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    cSceneArchiverRestorer *mRestorers[2] = {nullptr, nullptr};
    QString mScenesFolder;

    // Non-volatile region, in place.
    UBYTE *mSentinelBeginning = nullptr;
    char *mLastLoadedName = nullptr;
    UBYTE *mDirty = nullptr;
    UBYTE *mCurrentIndex = nullptr;
    UBYTE *mGoIndex = nullptr;
    UBYTE *mSentinelEnd = nullptr;

    UWORD mSavedCurrentIndex = 0xFFFF;
    UWORD mSavedGoIndex = 0xFFFF;
    bool mGoPending = false;
    bool mExplicitIncrement = false;
    bool mIncrement = false;
    bool mSavedExplicitIncrement = false;
    bool mSavedIncrement = false;
    bool mConfirmationPending = false;
    bool mSuppressNextRecalled = false;
    bool mRecallPending[2] = {false, false};
    bool mStorePending[2] = {false, false};
    unsigned int mAddingObjects[2] = {0, 0};
    bool mAddingObjectBusy = false;
    bool mKeyTurnedAway = false;
    std::deque<sHeldPress> mHeldPresses;
    bool mResetHeld = false;
    bool mAutoUpdate = false;
    bool mAutoIncrement = false;
    bool mMoveWithEmbedded = false;
    bool mRackAutoScope = false;
    UBYTE mUndoRole = NO_ROLE;
    UBYTE mBackupRole = NO_ROLE;
    UWORD mBackupScene = 0xFFFF;
    ULONG mBackupState = 0;
    ULONG mUndoBackupHasData = UNDO_BACKUP_UNSET;
    bool mUndoStoreAvailable = false;

    // Cue lists.
    tCueList mRawCueList;
    tCueList mAllowedCueList;
    bool mCueListSelected = false;
    QStringList mCueFiles;
    std::string mRemoteName;
    UWORD mRemoteConnection = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    bool mRemoteSeeking = false;
    bool mRemoteFound = false;
    bool mRemoteMaster = false;
    bool mSyncRunning = false;
    bool mLoadAfterDownload = false;
    std::deque<sSyncEntry> mSyncQueue;
};
