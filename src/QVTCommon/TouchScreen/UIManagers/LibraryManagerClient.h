// The user interface's client of the surface's library file manager,
// "Library Manager Client": a copy of every factory, user and USB library,
// kept in step by the manager's sync and change notices; the screens'
// creates, copies, renames and deletes sent on the next tick as informs on
// the two-way linked parameters; and a queue of store and recall commands
// that read each processing block's status from the object running it, or
// write a stored block back, one command at a time.
//
// Threads: operations and queries on the GUI thread; messages, look-up
// answers and ticks on the dispatch thread. One recursive mutex guards the
// lists, the command queue and the transmit queue; queries hand out copies.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/TouchScreen/UIManagers/LookUpRetry.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <array>
#include <memory>
#include <string>

class cLibraryManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    // A command whose object has not answered its look-up or its status
    // request after this many ticks (2 s) counts as not found.
    static constexpr int COMMAND_TIMEOUT_TICKS = 100;
    static constexpr int MAX_OBJECT_NAME_BYTES = 127;

    enum eTransmitTask : int
    {
        TRANSMIT_DELETE = 0,
        TRANSMIT_ADD = 1,
        TRANSMIT_UPDATE = 2,
        TRANSMIT_NONE = 3
    };

    enum eLibraryCopyResult : int
    {
        LIBRARY_COPY_OK = 0,
        LIBRARY_COPY_NOT_UNIQUE = 1,
        LIBRARY_COPY_NOT_FOUND = 2
    };

    enum eEvent : int
    {
        EVENT_SUCCESS = 0,
        EVENT_FAILURE = 1
    };

    enum eState : int
    {
        STATE_STORE_LOOKUP = 0,
        STATE_WAITING_FOR_STATUS = 1,
        STATE_RECALL_LOOKUP = 2,
        STATE_UNUSED = 3,
        STATE_IDLE = 4
    };

    struct sTransmitTask
    {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sLibraryKey &key) : mTask(task), mKey(key) {}
        sTransmitTask(const sLibraryKey &key, const sLibraryKey &newKey)
            : mTask(TRANSMIT_UPDATE), mKey(key), mNewKey(newKey)
        {
        }
        sTransmitTask(const sTransmitTask &) = default;
        sTransmitTask &operator=(const sTransmitTask &) = default;

        eTransmitTask mTask = TRANSMIT_NONE;
        sLibraryKey mKey;
        sLibraryKey mNewKey;
    };

    struct sLibraryCommand
    {
        sLibraryCommand(const sLibraryKey &key, eLibraryObject object, const QString &objectName,
                        const QList<bool> &flags)
            : mKey(key), mLibraryObject(object), mObjectName(objectName), mFlags(flags)
        {
        }
        virtual ~sLibraryCommand() = default;
        int GetLibraryDataIndex() const { return mKey.GetLibraryObjectIndex(mLibraryObject); }

        sLibraryKey mKey;
        eLibraryObject mLibraryObject;
        QString mObjectName;
        QList<bool> mFlags;
    };
    struct sLibraryStoreCommand : sLibraryCommand
    {
        using sLibraryCommand::sLibraryCommand;
    };
    struct sLibraryRecallCommand : sLibraryCommand
    {
        using sLibraryCommand::sLibraryCommand;
    };

    // The client of `surfacePrefix` + "Library File Manager" ("" for this
    // process): queues its links and starts the look-up. Under the dispatch
    // lock.
    explicit cLibraryManagerClient(const std::string &surfacePrefix, QObject *parent = nullptr);
    ~cLibraryManagerClient() override;

    // Queries; copies taken under the mutex. A location above 2 has no
    // list: empty, with a trace.
    QList<sLibraryKey> GetLibrariesList(eLibraryLocation location) const;
    void GetLibraries(QList<sLibraryKey> &keys, eLibraryLocation location) const;
    void GetLibraries(QList<sLibraryKey> &keys, eLibraryLocation location, eLibraryType type) const;
    // A copy of the library; `found` says whether there was one.
    cLibraryData GetLibraryData(const sLibraryKey &key, bool *found = nullptr) const;
    QList<QList<UBYTE>> GetCopyOfLibraryDataList(const sLibraryKey &key) const;
    bool CheckLibraryIsUnique(const sLibraryKey &key) const;
    // Takes the library when its key is unique; otherwise leaves it with
    // the caller and returns false.
    bool AddLibrary(cLibraryData *library);
    void RemoveLibrariesByLocation(eLibraryLocation location);
    bool GetLocalLibraryMemoryFree() const;

    // Changes told to the library file manager on the next tick.
    void DeleteLibrary(const sLibraryKey &key);
    eLibraryCopyResult CopyLibrary(const sLibraryKey &key, eLibraryLocation location);
    eLibraryCopyResult ReNameLibrary(const sLibraryKey &key, const QString &newName);
    void SyncLibraries();
    void SendDeleteLibraryMessage(const sLibraryKey &key);
    void SendAddLibraryMessage(const sLibraryKey &key);
    void SendUpdateLibraryMessage(const sLibraryKey &key, const sLibraryKey &newKey);

    // Store and recall through the command queue. Object names are given
    // in the type's block order; an empty one leaves its block out.
    void CreateLibrary(const sLibraryKey &key, const QList<QString> &objectNames, const QList<bool> &flags);
    void UpdateLibrary(const sLibraryKey &key, const QList<QString> &objectNames, const QList<bool> &flags);
    void AddObjects(const sLibraryKey &key, const QList<QString> &objectNames, const QList<bool> &flags);
    void RecallObjectFromLibrary(const sLibraryKey &key, eLibraryObject object, const QString &objectName,
                                 const QList<bool> &flags);

    int QueuedCommandCount() const;
    int GetState() const;
    bool IsManagerFound() const;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

signals:
    void LibraryChangedSignal(eLibraryLocation LibraryLocation);

private:
    struct sTransition
    {
        eState mNext;
        int mAction;
    };
    static const sTransition FSM[5][2];

    void CreateAssignments();
    void SendSyncRequests();
    void SendTask(const sTransmitTask &task);
    void ReceiveLibrary(const cJTNetMessage &message);
    void ReceiveDelete(const cJTNetMessage &message);
    void ReceiveUpdate(const cJTNetMessage &message);
    void ReceiveSyncOffer();
    void Queue(const sTransmitTask &task);

    void ProcessEvent(eEvent event, const cJTNetMessage *message);
    void ProcessNextCommand();
    void StartCommandLookUp();
    void SendGetStatus();
    void StoreStatus(const cJTNetMessage &message);
    void GetStatusFailed();
    void SendSetStatus();
    void AddressToObject(cJTNetMessage &message, UWORD method);

    // Under the mutex. Null, with a trace, for a location without a list.
    QList<cLibraryData *> *ListFor(int location);
    const QList<cLibraryData *> *ListFor(int location) const;
    cLibraryData *Find(const sLibraryKey &key) const;
    void Remove(const sLibraryKey &key);
    static void TraceNotFound(const sLibraryKey &key);

    std::string mManagerName;
    std::array<QList<cLibraryData *>, 3> mLibraries; // owned, by location
    QList<sLibraryCommand *> mCommands;              // owned, head first
    UWORD mManagerConnection = INVALID_CONNECTION_ID;
    UWORD mManagerHandle = INVALID_HANDLE;
    bool mSeekingManager = true;
    bool mSyncRequested = false;
    UWORD mObjectHandle = INVALID_HANDLE;
    UWORD mObjectConnection = INVALID_CONNECTION_ID;
    eState mState = STATE_IDLE;
    bool mAwaitingStatus = false;
    bool mCommandLookUpDeferred = false;
    int mTicksInState = 0;
    cLookUpRetry mRetry;
    mutable QRecursiveMutex mMutex;
    bool mTransmitPending = false;
    QList<sTransmitTask> mTransmitQueue;
};

Q_DECLARE_METATYPE(eLibraryLocation)
