// The surface's "Show File Manager": stores the whole system as one show
// archive, recalls, deletes and renames shows, keeps one list of shows per
// location and reports progress, completion and the busy state by message.
//
// Threads: everything runs on the dispatch thread except compression,
// extraction and show copies, which run on the thread that made the manager
// (it must run a Qt event loop) and come back through messages the manager
// sends itself. The show lists change on the dispatch thread only, under
// the lists lock; a copy reads them under that lock.
// Create and delete it holding the dispatch lock.
#pragma once

#include "Surface/Core/ShowManagement/Show.h"
#include "Surface/Core/ShowManagement/ShowFileOwners.h"

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/ArchiveManager/ArchiveProgressListener.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class cArchiverRestorerBase;
class cGainTrackingArchiverRestorer;
class cInputConfigurationArchiverRestorer;
class cMixConfigurationArchiverRestorer;
class cShowSceneManagerAccess;

class cShowFileManager : public QObject,
                         public cNetObject,
                         public cArchiveProgressListener,
                         public cSystemBusyTrigger
{
    Q_OBJECT
public:
    static constexpr UBYTE CURRENT_SHOW_VERSION = 12;
    static constexpr UBYTE MINIMUM_SHOW_VERSION = 2;
    static constexpr UBYTE V15_SHOW_VERSION = 8;
    static constexpr UBYTE MAX_PROGRESS = 255;
    static constexpr qint64 MINIMUM_FREE_DISK_SPACE = 104857600;
    static constexpr int DEFAULT_STALL_TIMEOUT_MS = 30000;
    static const QString &SHOW_FOLDER;

    // `sceneManager` may be null (the surface has no intermediate yet).
    explicit cShowFileManager(cShowSceneManagerAccess *sceneManager = nullptr);
    ~cShowFileManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void ProgressUpdate(qint64 done, qint64 total) override;
    void Finished() override;

    // From the surface, on the dispatch thread.
    void NewMixerConfiguration(bool showRecall);
    void NewInputConfiguration();
    void CallRemainingRestorers();
    void SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString &name,
                                 UBYTE result = 0);

    static UBYTE CurrentShowVersion() { return CURRENT_SHOW_VERSION; }
    static bool IsCurrentShowVersion(UBYTE version) { return version == CURRENT_SHOW_VERSION; }
    static bool IsValidShowVersion(UBYTE version)
    {
        return version >= MINIMUM_SHOW_VERSION && version <= CURRENT_SHOW_VERSION;
    }
    // A name that may become a file name: not empty, not "." or "..", no
    // separators or control characters.
    static bool IsAcceptableShowName(const QString &name);

    QList<cShow *> *GetShowsList(eShowLocation location);
    cShow *GetShow(const sShowKey &key);
    // As GetShow, without a trace (for callers holding the lists lock).
    cShow *FindShow(const sShowKey &key);
    bool CheckShowIsUnique(const sShowKey &key);
    void BuildFileListForLocation(const QString &folder, eShowLocation location);
    void RemoveShowsByLocation(eShowLocation location);
    bool HasEnoughFreeDiskSpaceForShowArchive() const;

    // Restorers, for tests and the order they run in.
    int GetNumberOfMainRestorers() const { return mMainRestorers.size(); }
    int GetNumberOfFinalRestorers() const { return mFinalRestorers.size(); }
    const char *GetMainRestorerName(int index) const;
    UWORD GetTotalProgressWeight() const { return mTotalProgressWeight; }
    QString GetShowFolderPath() const;
    // How long the summed progress may stand still before the stalled
    // restorers are traced and passed over; such a store ends with 4099
    // carrying 1 (incomplete).
    void SetStallTimeoutMs(int milliseconds) { mStallTimeoutMs = milliseconds; }
    // The surface's managers whose files a show carries; asked at each
    // recall (a provider left empty gives none).
    void SetFileOwnersProvider(tShowFileOwnersProvider provider) { mFileOwners = std::move(provider); }
    // Starts the oldest waiting copy unless one is running (also on ticks).
    void ProcessCopyShowActions();
    // Called when a recalled show is too old for the surface's roles.
    void SetForceNoRoleHandler(std::function<void()> handler) { mForceNoRoleHandler = std::move(handler); }

signals:
    void StartShowCompression(QString showFolder, QString archivePath, bool usb);
    void StartShowExtraction(QString archivePath, QString outputFolder);
    void StartCopyShowActionHandlerSignal();

private slots:
    void CompressNewShow(QString showFolder, QString archivePath, bool usb);
    void ExtractShow(QString archivePath, QString outputFolder);
    void CopyShowActionHandlerSlot();

private:
    struct sCopyOutcome
    {
        UBYTE mResult = 0;
        QString mAddedPath; // a copy that adds a show to a list
        eShowLocation mLocation = SHOW_LOCATION_INVALID;
    };

    // ShowFileManagerRestorers.cpp
    void CreateArchiverRestorers();
    void CreateSceneSafesArchiverRestorers();
    void InitalizeShowFileLists();
    void CreateAssignments();
    QString LocationFolder(eShowLocation location) const;

    void StoreRequest(const cJTNetMessage &message);
    UBYTE ArchiveShow(const sShowKey &key);
    void ArchiveCompletionCheck();
    void ActionArchiveComplete(const cJTNetMessage &message);
    void RecallRequest(const cJTNetMessage &message);
    void ExtractionComplete(const cJTNetMessage &message);
    UBYTE CheckExtractedShow(bool *legacyNeeded);
    void RequestPendingShowRecall();
    void CallRestorers(UBYTE version);
    void RestoreCompletionCheck();
    void FinishRecall(UBYTE result);
    void DeleteRequest(const cJTNetMessage &message);
    void RenameRequest(const cJTNetMessage &message);
    bool RenameShowLocked(cShow *show, const QString &newName);
    void Synchronise(const cJTNetMessage &message);
    void USBChanged(const cJTNetMessage &message);
    // ShowFileManagerCopy.cpp
    void CopyShow(const cJTNetMessage &message);
    sCopyOutcome CopyShow(const sShowKey &key, UBYTE action);
    void CancelPendingActions(const cJTNetMessage &message);
    void CopyComplete(const cJTNetMessage &message);
    void SendCopyComplete(UWORD connectionId, UWORD handle, const sCopyOutcome &outcome);
    void ActivationAnswer(const cJTNetMessage &message);
    void ActivationGo();
    void CheckForStall(UWORD progressSum, bool running);

    void Reply(const cJTNetMessage &request, UWORD method, UBYTE result);
    void InformByte(UWORD parameter, UBYTE value);
    void InformKey(UWORD parameter, const sShowKey &key);
    void SendSelf(UWORD method, UBYTE value);
    void SetArchiveInProgress(bool value);
    void SetRestorersRecalling(bool value);
    void UpdateBusy();
    void RemoveShowFolder() const;
    // Where a compressed show folder waits to be emptied.
    QString SpentShowFolderPath() const;
    bool IsOperationRunning() const;
    template <typename tVisit> void ForEachRestorer(tVisit visit);

    cShowSceneManagerAccess *mSceneManager;
    std::string mRackPrefix;
    std::unique_ptr<cMixConfigurationArchiverRestorer> mMixConfigurationRestorer;
    std::unique_ptr<cInputConfigurationArchiverRestorer> mInputConfigurationRestorer;
    cGainTrackingArchiverRestorer *mGainTrackingRestorer = nullptr; // owned by the main list
    QList<cArchiverRestorerBase *> mMainRestorers;
    QList<cArchiverRestorerBase *> mFinalRestorers;
    QList<cShow *> mFactoryShows;
    QList<cShow *> mUserShows;
    QList<cShow *> mUSBShows;
    QList<cShow *> mInternalShows;
    QString mCurrentShowName;

    bool mRestorersRunning = false;
    bool mFinalListStarted = false;
    bool mMixerConfigurationSeen = false;
    bool mInputConfigurationSeen = false;
    UBYTE mRecallShowVersion = 0;
    sShowKey mArchiveKey;
    QString mArchivePath; // folder and name, without the suffix
    bool mArchiveCollecting = false;
    bool mArchiveIncomplete = false; // pieces passed over after the stall time or cut short
    UWORD mTotalProgressWeight = 0;
    bool mArchiveInProgress = false;
    UBYTE mArchiveProgress = 0;
    std::atomic<UBYTE> mCompressionProgress{0};
    bool mRestoreInProgress = false;
    UBYTE mRestoreProgress = 0;
    bool mPartialRecall = false;
    bool mForceNoRole = false;
    bool mRestorersRecalling = false;
    UBYTE mPendingShowVersion = 0;
    bool mRecallPending = false;
    bool mReRequestActivation = false;
    bool mRecallConfirmed = false;

    // Recall in extraction: the requester waits for 265 until it is done.
    bool mExtracting = false;
    bool mLegacyAllowed = false;
    sShowKey mRecallKey;
    UWORD mRecallRequesterConnection = 0;
    UWORD mRecallRequesterHandle = 0;

    int mStallTimeoutMs = DEFAULT_STALL_TIMEOUT_MS;
    int mLastProgressSum = -1;
    QElapsedTimer mStallTimer;
    std::function<void()> mForceNoRoleHandler;
    cJTNetMessage mSelfMessage; // used from the manager's Qt thread only
    tShowFileOwnersProvider mFileOwners;

    // The four show lists and the USB state: changed on the dispatch thread
    // under this lock, read under it by copies.
    mutable QRecursiveMutex mShowListsMutex;
    // Guards the copy queue and the busy and start flags; never held
    // during a copy.
    QMutex mCopyQueueMutex;
    QList<cJTNetMessage> mCopyQueue;
    bool mCopyBusy = false;
    bool mCopyStartPending = false;
    UWORD mCopyRequesterConnection = 0;
    UWORD mCopyRequesterHandle = 0;
};
