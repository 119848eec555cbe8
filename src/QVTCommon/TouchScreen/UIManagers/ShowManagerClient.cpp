/*
 * Screen requests become sTransmitTask entries that ActionTick sends in order once FoundObject has
 * stored the manager's address; until then they stay queued and the tick repeats the look-up. A
 * synchronise request goes out when the address is known and P_NEW_LINK has arrived, whichever
 * comes second. Incoming messages pass through EntrypointMessage, which checks their length,
 * changes the mirrored lists under mListMutex and emits signals after the lock is released.
 * CancelPendingTasks and SendDiskSpaceQuery bypass the queue with messages of their own. The
 * partial-recall setting stands apart: it is settled at construction and rewritten on each update.
 */
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QFile>
#include <QMetaType>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

// ReadPartialRecall searches for the first word and WritePartialRecall writes either. The extern
// declarations in the header give these const objects external linkage; without them they would be
// local to this source file.
const QString PARTIAL_RECALL_ENABLED = QStringLiteral("enabled");
const QString PARTIAL_RECALL_DISABLED = QStringLiteral("disabled");

namespace ShowManagerClientDetail
{
namespace SFM = ShowFileManagerProtocol;

// The result can still be empty when the service paths hold no file, so each caller tests it
// before touching the disk.
QString PartialRecallPath(const QString &path)
{
    return path.isEmpty() ? GetServicePaths().mPartialRecallFilePath : path;
}

void RegisterTypes()
{
    // Registering a type again under the same name is harmless, so each client constructed may run
    // this.
    qRegisterMetaType<eShowLocation>("eShowLocation");
    qRegisterMetaType<eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<eShowDeleteResult>("eShowDeleteResult");
    qRegisterMetaType<SFM::eShowArchiveRequestResult>("eShowArchiveRequestResult");
    qRegisterMetaType<SFM::eShowRecallRequestResult>("eShowRecallRequestResult");
    qRegisterMetaType<SFM::eShowRenameResult>("eShowRenameResult");
    qRegisterMetaType<SFM::eShowCopyResult>("eShowCopyResult");
    // The signals name the protocol's results with their namespace, and a
    // queued connection looks them up by the name the signal spells.
    qRegisterMetaType<SFM::eShowArchiveRequestResult>("ShowFileManagerProtocol::eShowArchiveRequestResult");
    qRegisterMetaType<SFM::eShowRecallRequestResult>("ShowFileManagerProtocol::eShowRecallRequestResult");
    qRegisterMetaType<SFM::eShowRenameResult>("ShowFileManagerProtocol::eShowRenameResult");
    qRegisterMetaType<SFM::eShowCopyResult>("ShowFileManagerProtocol::eShowCopyResult");
}

// The parameters the client mirrors; the sync offer comes last, with sync.
constexpr UWORD PLAIN_LINKS[] = {SFM::P_CLEAR_LOCATION,   SFM::P_SHOW_ADDED,         SFM::P_SHOW_REMOVED,
                                 SFM::P_ARCHIVE_COMPLETE, SFM::P_RECALL_COMPLETE,    SFM::P_ARCHIVE_PROGRESS,
                                 SFM::P_RESTORE_PROGRESS};
} // namespace ShowManagerClientDetail

// mLinked stays false on this path, so ActionTick never starts a look-up and queued tasks simply
// remain in the list.
cShowManagerClient::cShowManagerClient(QObject *parent)
    : QObject(parent)
    , cSeekObject(ShowFileManagerProtocol::CLIENT_OBJECT_NAME, ShowFileManagerProtocol::CLIENT_NUMBER_OF_PARAMETERS,
                  true, 0)
{
    ShowManagerClientDetail::RegisterTypes();
}

cShowManagerClient::cShowManagerClient(const std::string &surfacePrefix, QObject *parent)
    : cShowManagerClient(parent)
{
    // The name must be set before CreateAssignments, which uses it for the links and the look-up.
    // An empty prefix leaves the bare OBJECT_NAME.
    mManagerName = surfacePrefix + ShowFileManagerProtocol::OBJECT_NAME;
    // Allows ActionTick to repeat a look-up that failed.
    mLinked = true;
    CreateAssignments();
    InitialisePartialRecall();
}

cShowManagerClient::~cShowManagerClient()
{
    // A plain delete (a stand-in, a test) still leaves the router first.
    if (IsRegistered())
    {
        cSyscallPollLocker lock;
        Unregister();
    }
}

void cShowManagerClient::CreateAssignments()
{
    namespace D = ShowManagerClientDetail;
    // Both ends of a link use the same parameter number, so EntrypointMessage can switch on the
    // protocol's own constants.
    for (UWORD parameter : D::PLAIN_LINKS)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, false, false);
    RequestParameterLink(mManagerName, D::SFM::P_NEW_LINK, GetName(), D::SFM::P_NEW_LINK, true, false);
    SeekObject(mManagerName.c_str());
}

// ---------------------------------------------------------------- requests

void cShowManagerClient::Queue(const sTransmitTask &task)
{
    // The task and the flag change under one lock, so a tick sees both or neither. Setting the
    // flag without the task, or the reverse, would leave a request waiting for the next Queue
    // call.
    QMutexLocker lock(&mTransmitMutex);
    mTasks.append(task);
    mTransmitPending = true;
}

void cShowManagerClient::CreateShow(const sShowKey &key)
{
    // The outcome comes back in two stages: M_STORE_REPLY answers the request itself, and
    // P_ARCHIVE_COMPLETE is raised separately as ShowArchived.
    Queue(sTransmitTask(TRANSMIT_STORE, key, false, false));
}

void cShowManagerClient::RecallShow(const sShowKey &key, bool legacy, bool partial)
{
    Queue(sTransmitTask(TRANSMIT_RECALL, key, legacy, partial));
}

void cShowManagerClient::DeleteShow(const sShowKey &key)
{
    Queue(sTransmitTask(TRANSMIT_DELETE, key, false, false));
}

void cShowManagerClient::RenameShow(const sShowKey &key, const QString &newName)
{
    // This constructor sets TRANSMIT_RENAME itself, which is why no task is passed.
    Queue(sTransmitTask(key, newName));
}

void cShowManagerClient::CopyShow(const sShowKey &key, eShowCopyAction action)
{
    Queue(sTransmitTask(TRANSMIT_COPY, key, action));
}

void cShowManagerClient::SendCopyAllShowsMessage(eShowLocation location, bool d)
{
    // The pattern travels in the name field of an ordinary copy task, so CancelPendingTasks
    // removes it along with single-show copies while it is still queued.
    sShowKey key;
    key.mLocation = location;
    key.mName = QStringLiteral("*%1").arg(d ? QStringLiteral("d") : QStringLiteral("o"));
    Queue(sTransmitTask(TRANSMIT_COPY, key, SHOW_COPY_ACTION_NONE));
}

void cShowManagerClient::SendNow(cJTNetMessage &message, UWORD method)
{
    // Taken before the test, so the check, the address and the send all happen under one hold of
    // the dispatch lock.
    cSyscallPollLocker lock;
    if (!IsManagerFound())
    {
        ERR_TRACE("Show request %u dropped: \"%s\" is not known yet", unsigned(method), mManagerName.c_str());
        return;
    }
    message.mConnectionId = mManagerConnection;
    message.mDestination = mManagerHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cShowManagerClient::CancelPendingTasks()
{
    // The manager can only drop the copies it holds; copies still waiting
    // here for the next tick would go out after the user cancelled them.
    {
        // The scope ends before SendNow takes the dispatch lock, so this function never holds both
        // locks at once.
        QMutexLocker lock(&mTransmitMutex);
        mTasks.erase(std::remove_if(mTasks.begin(), mTasks.end(),
                                    [](const sTransmitTask &task) { return task.mTask == TRANSMIT_COPY; }),
                     mTasks.end());
        // Other tasks must still go out: with store, copy, recall queued, store and recall remain
        // and the flag stays true; with copies alone it becomes false and the next tick has
        // nothing to do.
        mTransmitPending = !mTasks.isEmpty();
    }
    // A message of its own: the tick may be filling the object's buffer.
    cJTNetMessage message;
    // A cancel names no show, so it carries a default-constructed key.
    sShowKey().PutShowKeyInMessage(message, ShowFileManagerProtocol::P_CANCEL_COPIES);
    SendNow(message, ShowFileManagerProtocol::P_CANCEL_COPIES);
}

void cShowManagerClient::SendDiskSpaceQuery()
{
    cJTNetMessage message;
    // The request has no payload; the method number says it all. The answer is the single byte of
    // M_DISK_SPACE_REPLY.
    message.SetLength(0);
    SendNow(message, ShowFileManagerProtocol::M_DISK_SPACE);
}

void cShowManagerClient::SendSyncRequest()
{
    // Uses the shared mMessage, so it must stay on the dispatch thread. It does not test the
    // address itself: both callers do so first.
    mMessage.SetLength(0);
    mMessage.mConnectionId = mManagerConnection;
    mMessage.mDestination = mManagerHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = ShowFileManagerProtocol::M_SYNCHRONISE;
    SyscallSendMessage(mMessage);
}

// ---------------------------------------------------------------- queries

QList<sShowKey> *cShowManagerClient::ListFor(int location)
{
    // The bounds test lives in the const overload alone; the cast only removes the const added for
    // that call.
    return const_cast<QList<sShowKey> *>(static_cast<const cShowManagerClient *>(this)->ListFor(location));
}

const QList<sShowKey> *cShowManagerClient::ListFor(int location) const
{
    // With five lists, 0 to 4 pass the range test, while -1 and 5 give null. No lock is taken
    // here: the caller must hold mListMutex for as long as it uses the pointer.
    if (location < 0 || location >= int(mShows.size()) || location == SHOW_LOCATION_INVALID)
    {
        ERR_TRACE("No show list for location %d", location);
        return nullptr;
    }
    return &mShows[size_t(location)];
}

void cShowManagerClient::GetShows(QList<sShowKey> &shows, eShowLocation location) const
{
    // Held over the append, so the caller gets one consistent state of the list even while the
    // dispatch thread is changing it.
    QMutexLocker lock(&mListMutex);
    if (const QList<sShowKey> *list = ListFor(location))
        shows.append(*list);
}

QList<sShowKey> cShowManagerClient::GetShowsList(eShowLocation location) const
{
    QList<sShowKey> copy;
    GetShows(copy, location);
    return copy;
}

QString cShowManagerClient::GetLastRecalledShow() const
{
    QMutexLocker lock(&mListMutex);
    return mLastRecalledShow;
}

int cShowManagerClient::QueuedTaskCount() const
{
    // ActionTick holds this mutex for its whole drain, so another thread sees the count before or
    // after a batch, never in the middle.
    QMutexLocker lock(&mTransmitMutex);
    return mTasks.size();
}

// ---------------------------------------------------------------- dispatch thread

void cShowManagerClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // Stored before the handle because IsManagerFound tests only the handle: a thread that sees a
    // newly found handle then also sees its connection.
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    if (handle == INVALID_HANDLE)
    {
        // Asked again from the tick; the queued requests wait for it.
        mRetry.Failed();
        return;
    }
    // Covers the case where P_NEW_LINK came before the address. The flag is not cleared, so a
    // later successful look-up synchronises again.
    if (mSyncRequested)
        SendSyncRequest();
}

void cShowManagerClient::ActionTick()
{
    if (!IsManagerFound())
    {
        // A new look-up needs all three: a linked client, no look-up already running, and the
        // retry delay passed. Queued tasks and mTransmitPending are left untouched meanwhile.
        if (mLinked && !IsSeeking() && mRetry.Due())
        {
            SeekObject(mManagerName.c_str());
        }
        return;
    }
    QMutexLocker lock(&mTransmitMutex);
    if (!mTransmitPending)
        return;
    // The mutex is held until the list is empty, so no other thread can add a task between
    // clearing the flag and the last send. Tasks leave in the order they were queued.
    mTransmitPending = false;
    while (!mTasks.isEmpty())
        SendTask(mTasks.takeFirst());
}

void cShowManagerClient::SendTask(const sTransmitTask &task)
{
    namespace SFM = ShowFileManagerProtocol;
    UWORD method = 0;
    // Each case picks the PutShowKeyInMessage overload that adds its extras: the new name, the
    // copy action, or the legacy and partial flags. TRANSMIT_NONE returns unsent, and as the task
    // has already left the queue it is dropped.
    switch (task.mTask)
    {
    case TRANSMIT_DELETE:
        method = SFM::M_DELETE;
        task.mKey.PutShowKeyInMessage(mMessage, method);
        break;
    case TRANSMIT_STORE:
        method = SFM::M_STORE;
        task.mKey.PutShowKeyInMessage(mMessage, method);
        break;
    case TRANSMIT_RENAME:
        method = SFM::M_RENAME;
        task.mKey.PutShowKeyInMessage(mMessage, method, task.mNewName);
        break;
    case TRANSMIT_COPY:
        method = SFM::M_COPY;
        task.mKey.PutShowKeyInMessage(mMessage, method, task.mCopyAction);
        break;
    case TRANSMIT_RECALL:
        method = SFM::M_RECALL;
        task.mKey.PutShowKeyInMessage(mMessage, method, task.mLegacy, task.mPartial);
        break;
    default: return;
    }
    mMessage.mConnectionId = mManagerConnection;
    mMessage.mDestination = mManagerHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

void cShowManagerClient::AddShow(const cJTNetMessage &message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    {
        QMutexLocker lock(&mListMutex);
        QList<sShowKey> *list = ListFor(key.mLocation);
        // A key already listed ends here without a signal, so a repeated notice neither duplicates
        // the entry nor refreshes the screens.
        if (list == nullptr || list->contains(key))
            return;
        list->append(key);
        // The stable sort keeps shows that the comparison treats as equal in their order of
        // arrival.
        std::stable_sort(list->begin(), list->end(), &sShowKey::CaseInsensitiveShowCompare);
        TRACE("Show \"%s\" listed in %s (%d shows)", qPrintable(key.mName),
              qPrintable(sShowKey::LocationDescription(key.mLocation)), int(list->size()));
    }
    // Emitted outside the lock, so readers on other threads do not wait while connected slots run.
    emit ShowsChanged(key.mLocation);
}

void cShowManagerClient::RemoveShow(const cJTNetMessage &message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    {
        QMutexLocker lock(&mListMutex);
        QList<sShowKey> *list = ListFor(key.mLocation);
        if (list == nullptr)
            return;
        // The signal below follows even when the key was not in the list; only a location without
        // a list suppresses it.
        list->removeAll(key);
    }
    emit ShowsChanged(key.mLocation);
}

void cShowManagerClient::RemoveShowsByLocation(eShowLocation location)
{
    {
        QMutexLocker lock(&mListMutex);
        // The location comes straight from a message byte, so this test matters: a byte of 5 finds
        // no list and ends without a signal.
        QList<sShowKey> *list = ListFor(location);
        if (list == nullptr)
            return;
        list->clear();
    }
    emit ShowsChanged(location);
}

void cShowManagerClient::ShowRecallFinished(const cJTNetMessage &message)
{
    // Byte 0 is the result and the name starts at byte 1.
    const auto result = eShowRecallCompleteResult(message.GetDataBufferUBYTE(0));
    const QString name =
        sShowKey::GetTextField(message, 1, ShowFileManagerProtocol::MAX_SHOW_NAME_LENGTH);
    {
        // The name is stored before either signal, so a slot that calls GetLastRecalledShow gets
        // this show and not the previous one.
        QMutexLocker lock(&mListMutex);
        mLastRecalledShow = name;
    }
    TRACE("Show recall finished: \"%s\", result %d", qPrintable(name), int(result));
    emit ShowRecalled(name);
    emit ShowRecallComplete(result);
}

void cShowManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace SFM = ShowFileManagerProtocol;
    const UWORD method = message.mMethod;
    const bool keyMessage = method == SFM::P_SHOW_ADDED || method == SFM::P_SHOW_REMOVED;
    // The range covers every method numbered from M_RECALL_REPLY to M_DISK_SPACE_REPLY, so a reply
    // added between them must carry at least one byte or it is ignored.
    const bool byteMessage = method == SFM::M_STORE_REPLY || (method >= SFM::M_RECALL_REPLY &&
                                                              method <= SFM::M_DISK_SPACE_REPLY) ||
                             method == SFM::P_CLEAR_LOCATION || method == SFM::P_ARCHIVE_COMPLETE ||
                             method == SFM::P_RECALL_COMPLETE || method == SFM::P_ARCHIVE_PROGRESS ||
                             method == SFM::P_RESTORE_PROGRESS;
    if (keyMessage && message.GetLength() < sShowKey::MESSAGE_LENGTH)
    {
        ERR_TRACE("Show key message %u of %u bytes ignored", unsigned(method), unsigned(message.GetLength()));
        return;
    }
    if (byteMessage && message.GetLength() < 1)
    {
        ERR_TRACE("Show message %u without its byte ignored", unsigned(method));
        return;
    }
    // Read only after the length tests; other messages get 0, and their cases do not use it.
    const UBYTE byte = byteMessage ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    switch (method)
    {
    case SFM::M_STORE_REPLY: emit ShowArchiveResultRecieved(SFM::eShowArchiveRequestResult(byte)); break;
    case SFM::M_RECALL_REPLY: emit ShowRecallResultRecieved(SFM::eShowRecallRequestResult(byte)); break;
    case SFM::M_DELETE_REPLY: emit ShowDeleteResultRecieved(eShowDeleteResult(byte)); break;
    case SFM::M_RENAME_REPLY: emit ShowRenameResultRecieved(SFM::eShowRenameResult(byte)); break;
    case SFM::M_COPY_REPLY: emit ShowCopyResultRecieved(SFM::eShowCopyResult(byte)); break;
    case SFM::M_DISK_SPACE_REPLY: emit QueryShowSpaceResponseReceived(byte != 0); break;
    case SFM::P_CLEAR_LOCATION: RemoveShowsByLocation(eShowLocation(byte)); break;
    case SFM::P_SHOW_ADDED: AddShow(message); break;
    case SFM::P_SHOW_REMOVED: RemoveShow(message); break;
    case SFM::P_ARCHIVE_COMPLETE: emit ShowArchived(eShowArchiveCompleteResult(byte)); break;
    case SFM::P_RECALL_COMPLETE: ShowRecallFinished(message); break;
    case SFM::P_ARCHIVE_PROGRESS: emit ArchiveProgressUpdated(byte); break;
    case SFM::P_RESTORE_PROGRESS: emit RestoreProgressUpdated(byte); break;
    case SFM::P_NEW_LINK:
        // Remembered even when the address is still unknown, so that FoundObject can send the
        // request later.
        mSyncRequested = true;
        if (IsManagerFound())
            SendSyncRequest();
        break;
    case SFM::P_CANCEL_COPIES_REPLY: emit CancelPendingResponseReceived(); break;
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

// ---------------------------------------------------------------- partial recall

void cShowManagerClient::InitialisePartialRecall()
{
    // Off is the value that remains when no path is configured.
    mPartialRecallEnabled = false;
    const QString path = ShowManagerClientDetail::PartialRecallPath(QString());
    if (path.isEmpty())
    {
        ERR_TRACE("not wired: the partial recall file's path");
        return;
    }
    // On a first start the file is created holding "disabled", so later starts take the reading
    // branch.
    if (QFile::exists(path))
        mPartialRecallEnabled = ReadPartialRecall(path);
    else
        WritePartialRecall(false, path);
}

void cShowManagerClient::UpdatePartialRecallEnabled(bool enabled)
{
    // The value in memory changes first and does not depend on the outcome of the write.
    mPartialRecallEnabled = enabled;
    WritePartialRecall(enabled);
}

bool cShowManagerClient::ReadPartialRecall(const QString &path)
{
    QFile file(ShowManagerClientDetail::PartialRecallPath(path));
    if (file.fileName().isEmpty())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // A missing file is the usual first start, not a fault.
        if (file.exists())
            ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
    {
        // Matches anywhere in a line and is case-sensitive: " enabled " counts as on, "Enabled"
        // does not. "disabled" does not match, since its "abled" follows "dis" and not "en".
        if (line.contains(PARTIAL_RECALL_ENABLED))
            return true;
    }
    return false;
}

bool cShowManagerClient::WritePartialRecall(bool enabled, const QString &path)
{
    const QString target = ShowManagerClientDetail::PartialRecallPath(path);
    if (target.isEmpty())
    {
        ERR_TRACE("No partial recall file to write");
        return false;
    }
    // Through a temporary that replaces the file, so a crash leaves either
    // the old setting or the new one.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(target));
        return false;
    }
    const QByteArray word = (enabled ? PARTIAL_RECALL_ENABLED : PARTIAL_RECALL_DISABLED).toUtf8() + '\n';
    // A short write skips commit, and QSaveFile then discards the temporary, leaving the target as
    // it was. For "enabled" the expected count is 8 bytes, line feed included.
    if (file.write(word) != word.size() || !file.commit())
    {
        ERR_TRACE("Could not open file %s", qPrintable(target));
        return false;
    }
    return true;
}
