/*
 * Keeps a local copy of the manager's libraries, one list per location, in step in both
 * directions. Changes made here alter the lists at once and queue a task, which ActionTick turns
 * into a message to the linked objects; the manager's messages arrive through EntrypointMessage
 * and change the lists without queuing anything. A sync needs both the manager's offer and its
 * handle, which may come in either order. mMutex guards the lists, the queue and the look-up
 * state; nested calls lock it again, so it must be recursive. LibraryChangedSignal is emitted
 * after the emitting method has released its own lock.
 */
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QMetaType>
#include <QMutexLocker>

namespace LibraryManagerClientDetail
{
namespace LFMP = LibraryFileManagerProtocol;

// One-way notices of a store being emptied.
constexpr UWORD ONE_WAY_LINKS[] = {LFMP::P_USER_CLEARED, LFMP::P_USB_CLEARED};
// Both ways: the manager's changes reach the client, the client's the manager.
constexpr UWORD TWO_WAY_LINKS[] = {LFMP::P_USER_DELETE, LFMP::P_USER_CREATE, LFMP::P_USER_RENAME,
                                   LFMP::P_USB_DELETE,  LFMP::P_USB_CREATE,  LFMP::P_USB_RENAME};

// The pointer is into holder, which must outlive its use and serve one text at a time: a second
// call with the same holder ends the first pointer.
const char *Latin1(const QString &text, QByteArray &holder)
{
    holder = text.toLatin1();
    return holder.constData();
}
} // namespace LibraryManagerClientDetail

cLibraryManagerClient::cLibraryManagerClient(const std::string &surfacePrefix, QObject *parent)
    : QObject(parent)
    , cSeekObject(LibraryFileManagerProtocol::CLIENT_OBJECT_NAME,
                  LibraryFileManagerProtocol::CLIENT_NUMBER_OF_PARAMETERS, true, 0)
    , mManagerName(surfacePrefix + LibraryFileManagerProtocol::OBJECT_NAME)
{
    // LibraryChangedSignal carries this type, and a string-based queued connection to another
    // thread needs it registered by name.
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    CreateAssignments();
}

// The holder, and every test, deletes it through the net-object deleter,
// which takes it out of the router before this runs.
cLibraryManagerClient::~cLibraryManagerClient()
{
    qDeleteAll(mCommands);
    for (QList<cLibraryData *> &list : mLibraries)
        qDeleteAll(list);
}

void cLibraryManagerClient::CreateAssignments()
{
    namespace D = LibraryManagerClientDetail;
    for (UWORD parameter : D::ONE_WAY_LINKS)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, false, false);
    for (UWORD parameter : D::TWO_WAY_LINKS)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, false, true);
    RequestParameterLink(mManagerName, D::LFMP::P_PRESENCE, GetName(), D::LFMP::P_PRESENCE, true, false);
    // The links above go by name, but the sync requests are sent straight to a handle; this
    // look-up brings it, through FoundObject.
    SeekObject(mManagerName.c_str());
}

// ---------------------------------------------------------------- queries

QList<cLibraryData *> *cLibraryManagerClient::ListFor(int location)
{
    return const_cast<QList<cLibraryData *> *>(static_cast<const cLibraryManagerClient *>(this)->ListFor(location));
}

// Takes no lock itself: callers hold mMutex for as long as they use the list. An unknown location
// is traced and gives null, which they must test before going on.
const QList<cLibraryData *> *cLibraryManagerClient::ListFor(int location) const
{
    if (location < 0 || location >= int(mLibraries.size()))
    {
        ERR_TRACE("Unhandled Location: %d", location);
        return nullptr;
    }
    return &mLibraries[size_t(location)];
}

// Walks the one list that the key's location selects. The lock taken here is released on return,
// so the pointer is good only while the caller holds mMutex itself; otherwise another thread may
// delete the library. A location out of range gives null without a trace, unlike ListFor.
cLibraryData *cLibraryManagerClient::Find(const sLibraryKey &key) const
{
    QMutexLocker lock(&mMutex);
    if (key.mLocation < 0 || key.mLocation >= int(mLibraries.size()))
        return nullptr;
    for (cLibraryData *library : mLibraries[size_t(key.mLocation)])
        if (library->GetKey() == key)
            return library;
    return nullptr;
}

void cLibraryManagerClient::TraceNotFound(const sLibraryKey &key)
{
    QByteArray name;
    ERR_TRACE("Library not found. Name: \"%s\"  Loc: %d  Type: \"%d\"",
              LibraryManagerClientDetail::Latin1(key.mName, name), int(key.mLocation), int(key.mType));
}

QList<sLibraryKey> cLibraryManagerClient::GetLibrariesList(eLibraryLocation location) const
{
    QList<sLibraryKey> keys;
    GetLibraries(keys, location);
    return keys;
}

// Appends to keys without clearing it, so calls for several locations can gather in one list; an
// unknown location adds nothing.
void cLibraryManagerClient::GetLibraries(QList<sLibraryKey> &keys, eLibraryLocation location) const
{
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData *> *list = ListFor(location))
        for (const cLibraryData *library : *list)
            keys.append(library->GetKey());
}

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey> &keys, eLibraryLocation location,
                                         eLibraryType type) const
{
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData *> *list = ListFor(location))
        for (const cLibraryData *library : *list)
            if (library->GetKey().mType == type)
                keys.append(library->GetKey());
}

cLibraryData cLibraryManagerClient::GetLibraryData(const sLibraryKey &key, bool *found) const
{
    QMutexLocker lock(&mMutex);
    const cLibraryData *library = Find(key);
    if (found != nullptr)
        *found = library != nullptr;
    // The copy is made while the lock is still held. A key that is not held gives a default
    // library, which only found tells apart from a real one.
    return library != nullptr ? *library : cLibraryData();
}

QList<QList<UBYTE>> cLibraryManagerClient::GetCopyOfLibraryDataList(const sLibraryKey &key) const
{
    QMutexLocker lock(&mMutex);
    if (const cLibraryData *library = Find(key))
        return library->GetAllLibraryData();
    TraceNotFound(key);
    return {};
}

// A key with an invalid location also counts as unique, because Find gives null for it; the
// methods that add or move a library therefore test ListFor as well.
bool cLibraryManagerClient::CheckLibraryIsUnique(const sLibraryKey &key) const
{
    return Find(key) == nullptr;
}

// Ownership passes to the client only on true. On false, for null, an unknown location or a key
// already held, the library stays the caller's to delete.
bool cLibraryManagerClient::AddLibrary(cLibraryData *library)
{
    QMutexLocker lock(&mMutex);
    QList<cLibraryData *> *list = library != nullptr ? ListFor(library->GetKey().mLocation) : nullptr;
    if (list == nullptr || !CheckLibraryIsUnique(library->GetKey()))
        return false;
    list->append(library);
    return true;
}

// Changes the list only; the signal and any message to the manager are left to the caller.
void cLibraryManagerClient::Remove(const sLibraryKey &key)
{
    QMutexLocker lock(&mMutex);
    cLibraryData *library = Find(key);
    if (library == nullptr)
        return;
    mLibraries[size_t(key.mLocation)].removeOne(library);
    delete library;
}

// Serves the manager's notice of an emptied store, so nothing is queued back to it. The signal
// goes out even when the list was empty already.
void cLibraryManagerClient::RemoveLibrariesByLocation(eLibraryLocation location)
{
    {
        QMutexLocker lock(&mMutex);
        QList<cLibraryData *> *list = ListFor(location);
        if (list == nullptr)
            return;
        qDeleteAll(*list);
        list->clear();
    }
    emit LibraryChangedSignal(location);
}

bool cLibraryManagerClient::GetLocalLibraryMemoryFree() const
{
    QMutexLocker lock(&mMutex);
    return mLibraries[LIBRARY_LOCATION_USER].size() < LibraryFileManagerProtocol::MAX_USER_LIBRARIES;
}

bool cLibraryManagerClient::IsManagerFound() const
{
    QMutexLocker lock(&mMutex);
    return mManagerHandle != INVALID_HANDLE;
}

// ---------------------------------------------------------------- changes

void cLibraryManagerClient::Queue(const sTransmitTask &task)
{
    // Often called with the lock already held by the change itself, so tasks stand in the order in
    // which the lists changed. Nothing is sent until ActionTick runs.
    QMutexLocker lock(&mMutex);
    mTransmitQueue.append(task);
    mTransmitPending = true;
}

void cLibraryManagerClient::SendDeleteLibraryMessage(const sLibraryKey &key)
{
    Queue(sTransmitTask(TRANSMIT_DELETE, key));
}

void cLibraryManagerClient::SendAddLibraryMessage(const sLibraryKey &key)
{
    Queue(sTransmitTask(TRANSMIT_ADD, key));
}

void cLibraryManagerClient::SendUpdateLibraryMessage(const sLibraryKey &key, const sLibraryKey &newKey)
{
    Queue(sTransmitTask(key, newKey));
}

void cLibraryManagerClient::DeleteLibrary(const sLibraryKey &key)
{
    {
        QMutexLocker lock(&mMutex);
        if (Find(key) == nullptr)
        {
            TraceNotFound(key);
            return;
        }
        // The key is still read after the library is deleted, for the task and for the signal, so
        // it must not be a reference into that library.
        Remove(key);
        SendDeleteLibraryMessage(key);
    }
    emit LibraryChangedSignal(key.mLocation);
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::CopyLibrary(const sLibraryKey &key,
                                                                             eLibraryLocation location)
{
    const sLibraryKey target(key.mName, location, key.mType);
    {
        QMutexLocker lock(&mMutex);
        const cLibraryData *source = Find(key);
        if (source == nullptr)
        {
            TraceNotFound(key);
            return LIBRARY_COPY_NOT_FOUND;
        }
        // Copying to the library's own location ends here, as the target key equals the source's.
        // An unknown location gives the same result.
        if (ListFor(location) == nullptr || !CheckLibraryIsUnique(target))
            return LIBRARY_COPY_NOT_UNIQUE;
        auto *copy = new cLibraryData(target);
        copy->AddAllLibraryData(source->GetAllLibraryData());
        // The checks above ran under this same lock, so the result needs no test: nobody can have
        // added the target key in between.
        AddLibrary(copy);
        SendAddLibraryMessage(target);
    }
    emit LibraryChangedSignal(location);
    return LIBRARY_COPY_OK;
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::ReNameLibrary(const sLibraryKey &key,
                                                                               const QString &newName)
{
    const sLibraryKey renamed(newName, key.mLocation, key.mType);
    {
        QMutexLocker lock(&mMutex);
        cLibraryData *library = Find(key);
        if (library == nullptr)
            return LIBRARY_COPY_NOT_FOUND;
        if (!CheckLibraryIsUnique(renamed))
            return LIBRARY_COPY_NOT_UNIQUE;
        // Only the key changes, so the library keeps its place in the list. The task carries both
        // keys, since the message has to name the old one as well as the new.
        library->UpdateKey(newName, key.mLocation);
        SendUpdateLibraryMessage(key, renamed);
    }
    emit LibraryChangedSignal(key.mLocation);
    return LIBRARY_COPY_OK;
}

void cLibraryManagerClient::SyncLibraries()
{
    // The syscall lock comes before mMutex; taking the two in the opposite order elsewhere could
    // deadlock.
    cSyscallPollLocker lock;
    QMutexLocker locker(&mMutex);
    // Without an offer or a handle nothing is sent here; ReceiveSyncOffer or FoundObject sends the
    // requests when the second of the two arrives.
    if (mSyncRequested && mManagerHandle != INVALID_HANDLE)
        SendSyncRequests();
}

void cLibraryManagerClient::SendSyncRequests()
{
    namespace LFMP = LibraryFileManagerProtocol;
    for (UWORD method : {LFMP::M_REQUEST_FACTORY, LFMP::M_REQUEST_USER, LFMP::M_REQUEST_USB})
    {
        // mMessage is reused, so its fields are set again for each request; the requests carry no
        // data. The caller holds mMutex and has checked the handle.
        mMessage.SetLength(0);
        mMessage.mConnectionId = mManagerConnection;
        mMessage.mDestination = mManagerHandle;
        mMessage.mSource = GetHandle();
        mMessage.mMethod = method;
        SyscallSendMessage(mMessage);
    }
}

void cLibraryManagerClient::SendTask(const sTransmitTask &task)
{
    namespace LFMP = LibraryFileManagerProtocol;
    const sLibraryKey &key = task.mKey;
    switch (task.mTask)
    {
    case TRANSMIT_DELETE:
    {
        if (key.mLocation != LIBRARY_LOCATION_USER && key.mLocation != LIBRARY_LOCATION_USB)
        {
            ERR_TRACE("Invalid lovation for delete: %d", int(key.mLocation));
            return;
        }
        mInformMessage.mMethod = key.mLocation == LIBRARY_LOCATION_USER ? LFMP::P_USER_DELETE : LFMP::P_USB_DELETE;
        mInformMessage.SetLength(LFMP::DELETE_LENGTH);
        sShowKey::PutTextField(mInformMessage, 0, cLibraryData::NAME_FIELD_LENGTH, key.mName);
        mInformMessage.SetDataBufferUBYTE(UBYTE(key.mLocation), cLibraryData::LOCATION_OFFSET);
        mInformMessage.SetDataBufferUBYTE(UBYTE(key.mType), cLibraryData::TYPE_OFFSET);
        break;
    }
    case TRANSMIT_ADD:
    {
        // The library is read now, not when it was queued. One that is copied and then deleted
        // before the tick sends no create, only the delete that follows in the queue.
        const cLibraryData *library = Find(key);
        if (library == nullptr)
            return;
        UWORD method = LFMP::M_FACTORY_LIBRARY;
        switch (key.mLocation)
        {
        case LIBRARY_LOCATION_FACTORY: break;
        case LIBRARY_LOCATION_USER: method = LFMP::P_USER_CREATE; break;
        case LIBRARY_LOCATION_USB: method = LFMP::P_USB_CREATE; break;
        default: ERR_TRACE("Unhandled Location: %d", int(key.mLocation)); return;
        }
        if (!library->PutLibraryInMessage(mInformMessage, method))
        {
            ERR_TRACE("Library too large to send: \"%s\"", qPrintable(key.mName));
            return;
        }
        break;
    }
    case TRANSMIT_UPDATE:
    {
        switch (key.mLocation)
        {
        case LIBRARY_LOCATION_USER: mInformMessage.mMethod = LFMP::P_USER_RENAME; break;
        case LIBRARY_LOCATION_USB: mInformMessage.mMethod = LFMP::P_USB_RENAME; break;
        case LIBRARY_LOCATION_FACTORY: ERR_TRACE("Cannot rename factory libraries"); return;
        default: ERR_TRACE("Unhandled Location: %d", int(key.mLocation)); return;
        }
        mInformMessage.SetLength(LFMP::RENAME_LENGTH);
        sShowKey::PutTextField(mInformMessage, 0, cLibraryData::NAME_FIELD_LENGTH, key.mName);
        mInformMessage.SetDataBufferUBYTE(UBYTE(key.mLocation), cLibraryData::LOCATION_OFFSET);
        mInformMessage.SetDataBufferUBYTE(UBYTE(key.mType), cLibraryData::TYPE_OFFSET);
        // The old name, location and type come first, then the new name and location; the type is
        // sent once, since a rename keeps it.
        sShowKey::PutTextField(mInformMessage, LFMP::RENAME_NEW_NAME_OFFSET, cLibraryData::NAME_FIELD_LENGTH,
                               task.mNewKey.mName);
        mInformMessage.SetDataBufferUBYTE(UBYTE(task.mNewKey.mLocation), LFMP::RENAME_NEW_LOCATION_OFFSET);
        break;
    }
    case TRANSMIT_NONE: return;
    }
    mInformMessage.mSource = GetHandle();
    InformOtherObjects(mInformMessage);
}

// ---------------------------------------------------------------- the manager's messages

void cLibraryManagerClient::ReceiveLibrary(const cJTNetMessage &message)
{
    sLibraryKey key;
    QList<QList<UBYTE>> blocks;
    if (!cLibraryData::GetLibraryFromMessage(message, key, blocks))
        return;
    {
        QMutexLocker lock(&mMutex);
        QList<cLibraryData *> *list = ListFor(key.mLocation);
        if (list == nullptr)
            return;
        // A library already held takes the blocks into its existing object, so a repeated sync
        // makes no second entry with the same key.
        if (cLibraryData *held = Find(key))
            held->AddAllLibraryData(blocks);
        else
        {
            auto *library = new cLibraryData(key);
            library->AddAllLibraryData(blocks);
            list->append(library);
        }
        QByteArray name;
        TRACE("Library \"%s\" held in %s (%d libraries)", LibraryManagerClientDetail::Latin1(key.mName, name),
              qPrintable(sLibraryKey::LocationDescription(key.mLocation)), int(list->size()));
    }
    emit LibraryChangedSignal(key.mLocation);
}

void cLibraryManagerClient::ReceiveDelete(const cJTNetMessage &message)
{
    sLibraryKey key;
    if (message.GetLength() < LibraryFileManagerProtocol::DELETE_LENGTH ||
        !cLibraryData::GetKeyFromMessage(message, 0, key))
    {
        ERR_TRACE("Library delete refused: %d bytes", int(message.GetLength()));
        return;
    }
    {
        QMutexLocker lock(&mMutex);
        if (ListFor(key.mLocation) == nullptr || Find(key) == nullptr)
            return;
        Remove(key);
    }
    emit LibraryChangedSignal(key.mLocation);
}

void cLibraryManagerClient::ReceiveUpdate(const cJTNetMessage &message)
{
    namespace LFMP = LibraryFileManagerProtocol;
    sLibraryKey old;
    bool terminated = false;
    // The new name must have a zero inside its field before it is read as text; a name that fills
    // the field to its end is refused.
    for (int i = LFMP::RENAME_NEW_NAME_OFFSET; i < LFMP::RENAME_NEW_LOCATION_OFFSET && !terminated; ++i)
        terminated = message.GetDataBufferUBYTE(i) == 0;
    if (message.GetLength() < LFMP::RENAME_LENGTH || !terminated || !cLibraryData::GetKeyFromMessage(message, 0, old))
    {
        ERR_TRACE("Library update refused: %d bytes", int(message.GetLength()));
        return;
    }
    const sLibraryKey renamed(
        sShowKey::GetTextField(message, LFMP::RENAME_NEW_NAME_OFFSET, cLibraryData::NAME_FIELD_LENGTH),
        eLibraryLocation(message.GetDataBufferUBYTE(LFMP::RENAME_NEW_LOCATION_OFFSET)), old.mType);
    QByteArray name;
    {
        QMutexLocker lock(&mMutex);
        if (ListFor(old.mLocation) == nullptr || ListFor(renamed.mLocation) == nullptr)
            return;
        cLibraryData *library = Find(old);
        if (library == nullptr)
        {
            ERR_TRACE("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"",
                      LibraryManagerClientDetail::Latin1(old.mName, name), int(old.mLocation),
                      qPrintable(old.GetTypeAlias(false)));
            return;
        }
        // A rename to the same key is refused too, since the library then finds itself.
        if (!CheckLibraryIsUnique(renamed))
        {
            ERR_TRACE("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"",
                      LibraryManagerClientDetail::Latin1(renamed.mName, name), int(renamed.mLocation),
                      qPrintable(renamed.GetTypeAlias(false)));
            return;
        }
        // The library leaves its old list, gets its new key and joins the list of its new
        // location, because Find and Remove pick the list by the key's location. When the location
        // stays the same it moves to the end of that list.
        mLibraries[size_t(old.mLocation)].removeOne(library);
        library->UpdateKey(renamed.mName, renamed.mLocation);
        mLibraries[size_t(renamed.mLocation)].append(library);
    }
    emit LibraryChangedSignal(old.mLocation);
    if (renamed.mLocation != old.mLocation)
        emit LibraryChangedSignal(renamed.mLocation);
}

void cLibraryManagerClient::ReceiveSyncOffer()
{
    QMutexLocker lock(&mMutex);
    // The flag is set even when the manager's handle is not known yet, so that FoundObject can
    // send the requests later, and SyncLibraries can repeat them.
    mSyncRequested = true;
    if (mManagerHandle != INVALID_HANDLE)
        SendSyncRequests();
}

void cLibraryManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace LFMP = LibraryFileManagerProtocol;
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
    {
        QMutexLocker lock(&mMutex);
        // While a status is awaited each reply ends here, and one from another source is dropped
        // rather than passed on to the look-up code.
        if (mAwaitingStatus)
        {
            // Only the object asked may answer the status request.
            if (message.mSource == mObjectHandle && message.mConnectionId == mObjectConnection)
                ProcessEvent(message.mMethod == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE, &message);
            return;
        }
        // A look-up answer comes from the router; anything else is a late
        // reply of an object to a status it was sent.
        if (message.mSource == ROUTER_HANDLE)
            cSeekObject::EntrypointMessage(message);
        return;
    }
    case LFMP::M_FACTORY_LIBRARY:
    case LFMP::P_USER_CREATE:
    case LFMP::P_USB_CREATE: ReceiveLibrary(message); break;
    case LFMP::P_USER_CLEARED: RemoveLibrariesByLocation(LIBRARY_LOCATION_USER); break;
    case LFMP::P_USB_CLEARED: RemoveLibrariesByLocation(LIBRARY_LOCATION_USB); break;
    case LFMP::P_USER_DELETE:
    case LFMP::P_USB_DELETE: ReceiveDelete(message); break;
    case LFMP::P_USER_RENAME:
    case LFMP::P_USB_RENAME: ReceiveUpdate(message); break;
    case LFMP::P_PRESENCE: ReceiveSyncOffer(); break;
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

void cLibraryManagerClient::ActionTick()
{
    QMutexLocker lock(&mMutex);
    // One look-up runs at a time, since FoundObject tells the manager's answer from a command's by
    // mSeekingManager alone and ignores the name. Due stands last, so it is asked only when a new
    // look-up could start.
    if (mManagerHandle == INVALID_HANDLE && !mSeekingManager && !IsSeeking() && mRetry.Due())
    {
        mSeekingManager = true;
        SeekObject(mManagerName.c_str());
    }
    if (mCommandLookUpDeferred && !mSeekingManager && !IsSeeking())
        StartCommandLookUp();
    // Ticks count only while a command is active and not deferred, so waiting for another look-up
    // does not use up its time. With a limit of 3, the third counted tick fails the command.
    if (mState != STATE_IDLE && !mCommandLookUpDeferred && ++mTicksInState >= COMMAND_TIMEOUT_TICKS)
    {
        QByteArray name;
        ERR_TRACE("No answer from \"%s\" for the library command",
                  mCommands.isEmpty() ? "" : LibraryManagerClientDetail::Latin1(mCommands.first()->mObjectName, name));
        // The wait for a status ends before the failure is processed, so a late reply is no longer
        // taken as this command's answer.
        mAwaitingStatus = false;
        ClearSeeking();
        ProcessEvent(EVENT_FAILURE, nullptr);
    }
    if (!mTransmitPending)
        return;
    mTransmitPending = false;
    // The queue is copied and emptied first, so a task queued during the sends waits for a later
    // tick instead of changing the list being walked.
    const QList<sTransmitTask> tasks = mTransmitQueue;
    mTransmitQueue.clear();
    for (const sTransmitTask &task : tasks)
        SendTask(task);
}

void cLibraryManagerClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    QMutexLocker lock(&mMutex);
    if (mSeekingManager)
    {
        mSeekingManager = false;
        mManagerConnection = connectionId;
        mManagerHandle = handle;
        // The invalid handle has been stored, which lets ActionTick look again once mRetry is due.
        if (handle == INVALID_HANDLE)
        {
            mRetry.Failed();
            return;
        }
        if (mSyncRequested)
            SendSyncRequests();
        return;
    }
    mObjectConnection = connectionId;
    mObjectHandle = handle;
    // A command's object is judged by its connection, whereas the manager above is judged by its
    // handle.
    ProcessEvent(connectionId == INVALID_CONNECTION_ID ? EVENT_FAILURE : EVENT_SUCCESS, nullptr);
}
