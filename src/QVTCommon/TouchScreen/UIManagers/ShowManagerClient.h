// The user interface's client of the surface's show file manager, "Show
// Manager Client": a mirror of the stored shows of every location, the
// screens' requests (store, recall, delete, rename, copy) queued and sent on
// the next tick, the manager's replies and notices turned into signals, and
// the user's partial-recall setting kept in its one-line file.
//
// Threads: requests and queries on the GUI thread; messages and ticks on the
// dispatch thread, where every signal is emitted (the screens connect
// queued). The lists and the queue each have their own mutex, so any
// thread may read a copy of a list.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTCommon/TouchScreen/UIManagers/LookUpRetry.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <array>
#include <atomic>
#include <string>

// The whole content of the partial-recall setting file: one of these words
// and a line feed.
extern const QString PARTIAL_RECALL_ENABLED;
extern const QString PARTIAL_RECALL_DISABLED;

enum eShowArchiveCompleteResult : int
{
    SHOW_ARCHIVE_COMPLETE_OK = 0,
    SHOW_ARCHIVE_COMPLETE_FAILED = 1
};

enum eShowRecallCompleteResult : int
{
    SHOW_RECALL_COMPLETE_OK = 0,
    SHOW_RECALL_COMPLETE_FAILED = 1
};

enum eShowDeleteResult : int
{
    SHOW_DELETE_OK = 0,
    SHOW_DELETE_FAILED = 1
};

class cShowManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    // A look-up that found nothing is made again after this long; queued
    // requests wait for the address meanwhile.
    static constexpr int LOOKUP_RETRY_MS = cLookUpRetry::RETRY_MS;

    enum eTransmitTask : int
    {
        TRANSMIT_DELETE = 0,
        TRANSMIT_STORE = 1,
        TRANSMIT_RENAME = 2,
        TRANSMIT_COPY = 3,
        TRANSMIT_RECALL = 4,
        TRANSMIT_NONE = 5
    };

    struct sTransmitTask
    {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sShowKey &key, bool legacy, bool partial)
            : mTask(task), mKey(key), mLegacy(legacy), mPartial(partial)
        {
        }
        sTransmitTask(const sShowKey &key, const QString &newName) : mTask(TRANSMIT_RENAME), mKey(key), mNewName(newName)
        {
        }
        sTransmitTask(eTransmitTask task, const sShowKey &key, eShowCopyAction action)
            : mTask(task), mKey(key), mCopyAction(action)
        {
        }
        sTransmitTask(const sTransmitTask &) = default;
        sTransmitTask &operator=(const sTransmitTask &) = default;

        eTransmitTask mTask = TRANSMIT_NONE;
        sShowKey mKey;
        QString mNewName;
        bool mLegacy = false;
        bool mPartial = false;
        eShowCopyAction mCopyAction = SHOW_COPY_ACTION_NONE;
    };

    // A client that is linked to nothing and looks nothing up, for stand-ins
    // that answer the requests themselves.
    explicit cShowManagerClient(QObject *parent = nullptr);
    // The client of `surfacePrefix` + "Show File Manager" ("" for this
    // process): queues its links, starts the look-up and reads the
    // partial-recall setting. Under the dispatch lock.
    cShowManagerClient(const std::string &surfacePrefix, QObject *parent);
    ~cShowManagerClient() override;

    // Requests, queued for the next tick; each is answered by its signals.
    virtual void CreateShow(const sShowKey &key);
    virtual void RecallShow(const sShowKey &key, bool legacy, bool partial);
    virtual void DeleteShow(const sShowKey &key);
    void RenameShow(const sShowKey &key, const QString &newName);
    void CopyShow(const sShowKey &key, eShowCopyAction action);
    // A copy of every show of a location: "*d" when `d`, else "*o".
    void SendCopyAllShowsMessage(eShowLocation location, bool d);
    // Sent at once, not queued; dropped with a trace while the manager is
    // not known. The cancel also drops the copies still queued here.
    void CancelPendingTasks();
    void SendDiskSpaceQuery();

    // Any thread. Appends the location's keys to `shows` (not cleared
    // first); a location without a list adds nothing.
    void GetShows(QList<sShowKey> &shows, eShowLocation location) const;
    // A copy of the location's list, in its order; empty for a location
    // without a list.
    QList<sShowKey> GetShowsList(eShowLocation location) const;
    QString GetLastRecalledShow() const;
    int QueuedTaskCount() const;
    bool IsManagerFound() const { return mManagerHandle.load() != INVALID_HANDLE; }

    bool IsPartialRecallEnabled() const { return mPartialRecallEnabled; }
    void UpdatePartialRecallEnabled(bool enabled);

    // The partial-recall setting in its file (the service paths' file when
    // no path is given). Off unless a line of the file holds "enabled";
    // a missing or unreadable file reads as off. The write replaces the
    // file in one step and reports whether it did.
    static bool ReadPartialRecall(const QString &path = QString());
    static bool WritePartialRecall(bool enabled, const QString &path = QString());

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

signals:
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowArchived(eShowArchiveCompleteResult Result);
    // Always directly before ShowRecallComplete, from the same notice.
    void ShowRecalled(QString ShowName);
    void ShowRecallComplete(eShowRecallCompleteResult Result);
    void ShowArchiveResultRecieved(ShowFileManagerProtocol::eShowArchiveRequestResult Result);
    void ShowRecallResultRecieved(ShowFileManagerProtocol::eShowRecallRequestResult Result);
    void ShowDeleteResultRecieved(eShowDeleteResult Result);
    void ShowRenameResultRecieved(ShowFileManagerProtocol::eShowRenameResult Result);
    void ShowCopyResultRecieved(ShowFileManagerProtocol::eShowCopyResult Result);
    void QueryShowSpaceResponseReceived(bool EnoughSpace);
    void CancelPendingResponseReceived();
    void ArchiveProgressUpdated(unsigned char Progress);
    void RestoreProgressUpdated(unsigned char Progress);

private:
    void CreateAssignments();
    void InitialisePartialRecall();
    void Queue(const sTransmitTask &task);
    void SendTask(const sTransmitTask &task);
    // A message of its own to the manager, from any thread.
    void SendNow(cJTNetMessage &message, UWORD method);
    void SendSyncRequest();
    void AddShow(const cJTNetMessage &message);
    void RemoveShow(const cJTNetMessage &message);
    void RemoveShowsByLocation(eShowLocation location);
    void ShowRecallFinished(const cJTNetMessage &message);
    // Null, with a trace, for a location without a list.
    QList<sShowKey> *ListFor(int location);
    const QList<sShowKey> *ListFor(int location) const;

    std::string mManagerName;
    std::array<QList<sShowKey>, 5> mShows; // by location; 3 is never used
    mutable QRecursiveMutex mListMutex;
    std::atomic<UWORD> mManagerHandle{INVALID_HANDLE};
    std::atomic<UWORD> mManagerConnection{INVALID_CONNECTION_ID};
    std::atomic<bool> mSyncRequested{false};
    bool mLinked = false;
    cLookUpRetry mRetry;
    QString mLastRecalledShow;
    mutable QRecursiveMutex mTransmitMutex;
    bool mTransmitPending = false;
    QList<sTransmitTask> mTasks;
    bool mPartialRecallEnabled = false;
};
