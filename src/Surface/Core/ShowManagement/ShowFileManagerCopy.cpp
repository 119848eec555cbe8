// Copying shows between the USB drive and the console. Requests queue on the
// dispatch thread; each copy runs on the manager's Qt thread, writing the
// destination through a hidden temporary that replaces it in one step, and
// reports back through a message the manager sends itself, so the lists,
// the new-show message and the result are handled on the dispatch thread.
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace ShowFileManagerCopyDetail
{
namespace SFM = ShowFileManagerProtocol;

// The self message: result, requester connection and handle, the location
// of a show the copy added, then that show's path (none when nothing was
// added).
constexpr int COPY_COMPLETE_RESULT_OFFSET = 0;
// Connection and handle take two bytes each, so the fields start at 0, 1, 3 and 5 and the path
// fills the rest from 6: a path of 20 bytes makes a message of 26. SendCopyComplete writes and
// CopyComplete reads with these offsets, so both must change together.
constexpr int COPY_COMPLETE_CONNECTION_OFFSET = 1;
constexpr int COPY_COMPLETE_HANDLE_OFFSET = 3;
constexpr int COPY_COMPLETE_LOCATION_OFFSET = 5;
constexpr int COPY_COMPLETE_PATH_OFFSET = 6;
} // namespace ShowFileManagerCopyDetail

namespace SFMCopy = ShowFileManagerCopyDetail;

// Only checks and queues the request; the copying starts later, when ProcessCopyShowActions
// signals the Qt thread.
void cShowFileManager::CopyShow(const cJTNetMessage &message)
{
    // The action byte sits at COPY_ACTION_OFFSET itself, so a message of just that length is one
    // byte short. The slot reads key and action later without another check.
    if (message.GetLength() <= sShowKey::COPY_ACTION_OFFSET)
    {
        ERR_TRACE("Copy request of %d bytes refused", int(message.GetLength()));
        Reply(message, SFMCopy::SFM::M_COPY_REPLY, SFMCopy::SFM::COPY_RESULT_FAILED);
        return;
    }
    {
        QMutexLocker lock(&mCopyQueueMutex);
        mCopyQueue.append(message);
        mCopyRequesterConnection = message.mConnectionId;
        mCopyRequesterHandle = message.mSource;
    }
    // The requester hears twice on the same method: queued now, and the copy's result from
    // CopyComplete.
    Reply(message, SFMCopy::SFM::M_COPY_REPLY, SFMCopy::SFM::COPY_RESULT_QUEUED);
}

// Drops the requests still waiting. A copy already taken from the queue runs to its end and
// reports as usual.
void cShowFileManager::CancelPendingActions(const cJTNetMessage &message)
{
    {
        QMutexLocker lock(&mCopyQueueMutex);
        mCopyQueue.clear();
    }
    Reply(message, SFMCopy::SFM::P_CANCEL_COPIES_REPLY, 0);
}

void cShowFileManager::ProcessCopyShowActions()
{
    QMutexLocker lock(&mCopyQueueMutex);
    // The pending flag covers the time from the signal to the slot, the busy flag from there until
    // CopyComplete. Without the first, a tick in between would signal again for the same request.
    if (mCopyQueue.isEmpty() || mCopyBusy || mCopyStartPending)
        return;
    mCopyStartPending = true;
    // The mutex is still held here and the slot locks it too. QMutex is not recursive, so the
    // signal must reach the slot through a queued connection; a direct call would deadlock.
    emit StartCopyShowActionHandlerSignal();
}

// One request per signal; busy stays set until the dispatch thread has
// taken the result, so the next copy sees the lists this one changed.
void cShowFileManager::CopyShowActionHandlerSlot()
{
    cJTNetMessage request;
    {
        QMutexLocker lock(&mCopyQueueMutex);
        // Cleared before the check, because the queue may have been cancelled since the signal;
        // left set, it would stop ProcessCopyShowActions from starting a later request.
        mCopyStartPending = false;
        if (mCopyBusy || mCopyQueue.isEmpty())
            return;
        mCopyBusy = true;
        request = mCopyQueue.takeFirst();
    }
    const sCopyOutcome outcome =
        CopyShow(sShowKey::GetShowKeyFromMessage(request), UBYTE(sShowKey::GetShowCopyActionFromMessage(request)));
    // Failed copies are reported too, since handling this message is what clears the busy flag.
    SendCopyComplete(request.mConnectionId, request.mSource, outcome);
}

cShowFileManager::sCopyOutcome cShowFileManager::CopyShow(const sShowKey &key, UBYTE action)
{
    sCopyOutcome outcome;
    QString source;
    QString destinationFolder;
    bool unique = true;
    // Nothing is traced while the lists are locked: a trace may wait for
    // the dispatch thread, which may be waiting for the lists.
    {
        // The show pointer is used only under this lock. Path and folder leave the block as
        // strings, so the dispatch thread may change the lists during the long copy.
        QMutexLocker lists(&mShowListsMutex);
        if (const cShow *show = FindShow(key))
        {
            source = show->GetFile().absoluteFilePath();
            // A USB show goes to the user shows; one from another location goes to the USB drive.
            outcome.mLocation = key.mLocation == SHOW_LOCATION_USB ? SHOW_LOCATION_USER : SHOW_LOCATION_USB;
            destinationFolder = LocationFolder(outcome.mLocation);
            unique = CheckShowIsUnique(sShowKey(key.mName, outcome.mLocation, key.mSizeKB, key.mTime));
        }
    }
    if (source.isEmpty())
    {
        ERR_TRACE("Cannot copy show, no show with this name exists.");
        ERR_TRACE("Show details: %s", qPrintable(key.Description()));
        outcome.mResult = SFMCopy::SFM::COPY_RESULT_NO_SUCH_SHOW;
        return outcome;
    }
    // From here on, a return that sets nothing else reports failure; success is set only at the
    // end.
    outcome.mResult = SFMCopy::SFM::COPY_RESULT_FAILED;
    if (destinationFolder.isEmpty() || !QDir().mkpath(destinationFolder))
    {
        ERR_TRACE("No folder to copy show %s to", qPrintable(key.mName));
        return outcome;
    }
    if (!destinationFolder.endsWith(QLatin1Char('/')))
        destinationFolder += QLatin1Char('/');
    QString destination = destinationFolder + QFileInfo(source).fileName();
    bool replace = false;
    // A unique show keeps its file name. Otherwise the duplicate action picks a numbered name, and
    // any other action replaces the existing file.
    if (!unique && action == SHOW_COPY_ACTION_DUPLICATE)
    {
        destination.clear();
        // For a show named Gala this tries Gala1, then Gala2 if the first file exists, and stops
        // at the first free name.
        for (int n = 1; n <= SFMCopy::SFM::MAX_NUMBERED_COPIES && destination.isEmpty(); ++n)
        {
            const QString candidate = key.mName + QString::number(n);
            // Checked for each candidate because the number lengthens the name: by one character
            // up to 9, by two from 10.
            if (candidate.size() > SFMCopy::SFM::MAX_SHOW_NAME_LENGTH)
            {
                ERR_TRACE("%s : Couldn't create show file - name too long: '%s'", "CopyShow", qPrintable(candidate));
                outcome.mResult = SFMCopy::SFM::COPY_RESULT_NAME_TOO_LONG;
                return outcome;
            }
            // One arg call with three strings fills the places in a single pass, so a show name
            // that itself contains %3 is not expanded.
            const QString path = QStringLiteral("%1%2%3").arg(destinationFolder, candidate, cShow::ArchiveSuffix());
            if (!QFileInfo::exists(path))
                destination = path;
        }
        if (destination.isEmpty())
        {
            ERR_TRACE("%s : Couldn't create new unique show file", "CopyShow");
            return outcome;
        }
    }
    else if (!unique)
        replace = true;
    if (!cArchiveManager::CopyFileAtomically(source, destination, replace))
    {
        ERR_TRACE("%s : Couldn't copy show file", "CopyShow");
        return outcome;
    }
    if (outcome.mLocation == SHOW_LOCATION_USB)
        SyncFS();
    outcome.mResult = SFMCopy::SFM::COPY_RESULT_OK;
    // A replaced show keeps its list entry.
    if (!replace)
        outcome.mAddedPath = destination;
    return outcome;
}

void cShowFileManager::SendCopyComplete(UWORD connectionId, UWORD handle, const sCopyOutcome &outcome)
{
    // Converted first because the message length counts bytes, not characters: an accented letter
    // takes two bytes in UTF-8.
    const QByteArray path = outcome.mAddedPath.toUtf8();
    cSyscallPollLocker lock;
    // CopyComplete accepts the message only with connection 0 and the manager's own handle as
    // source.
    mSelfMessage.mConnectionId = 0;
    mSelfMessage.mDestination = GetHandle();
    mSelfMessage.mSource = GetHandle();
    mSelfMessage.mMethod = SFMCopy::SFM::M_COPY_COMPLETE;
    mSelfMessage.SetLength(UWORD(SFMCopy::COPY_COMPLETE_PATH_OFFSET + path.size()));
    mSelfMessage.SetDataBufferUBYTE(outcome.mResult, SFMCopy::COPY_COMPLETE_RESULT_OFFSET);
    mSelfMessage.SetDataBufferUWORD(connectionId, SFMCopy::COPY_COMPLETE_CONNECTION_OFFSET);
    mSelfMessage.SetDataBufferUWORD(handle, SFMCopy::COPY_COMPLETE_HANDLE_OFFSET);
    mSelfMessage.SetDataBufferUBYTE(UBYTE(outcome.mLocation), SFMCopy::COPY_COMPLETE_LOCATION_OFFSET);
    for (int i = 0; i < path.size(); ++i)
        mSelfMessage.SetDataBufferUBYTE(UBYTE(path.at(i)), SFMCopy::COPY_COMPLETE_PATH_OFFSET + i);
    SyscallSendMessage(mSelfMessage);
}

void cShowFileManager::CopyComplete(const cJTNetMessage &message)
{
    // A length of exactly 6 is valid and means that no show was added. A refused message changes
    // nothing, the busy flag included.
    if (message.mConnectionId != 0 || message.mSource != GetHandle() ||
        message.GetLength() < SFMCopy::COPY_COMPLETE_PATH_OFFSET)
        return;
    const UBYTE result = message.GetDataBufferUBYTE(SFMCopy::COPY_COMPLETE_RESULT_OFFSET);
    // The path is sent without a closing null, so its length comes from the message.
    const QString path = QString::fromUtf8(
        reinterpret_cast<const char *>(message.GetDataBuffer()) + SFMCopy::COPY_COMPLETE_PATH_OFFSET,
        message.GetLength() - SFMCopy::COPY_COMPLETE_PATH_OFFSET);
    if (result == SFMCopy::SFM::COPY_RESULT_OK && !path.isEmpty())
    {
        const eShowLocation location =
            eShowLocation(message.GetDataBufferUBYTE(SFMCopy::COPY_COMPLETE_LOCATION_OFFSET));
        QMutexLocker lists(&mShowListsMutex);
        if (QList<cShow *> *list = GetShowsList(location))
        {
            cShow *show = new cShow(QFileInfo(path), location);
            list->append(show);
            show->GetKey().PutShowKeyInMessage(mMessage, SFMCopy::SFM::P_SHOW_ADDED);
            SendReply(mCopyRequesterConnection, mCopyRequesterHandle, SFMCopy::SFM::P_SHOW_ADDED);
        }
    }
    // The queued request is gone by now, so its sender is rebuilt from the two fields it travelled
    // in, just enough for Reply to address the result.
    cJTNetMessage requester;
    requester.mConnectionId = message.GetDataBufferUWORD(SFMCopy::COPY_COMPLETE_CONNECTION_OFFSET);
    requester.mSource = message.GetDataBufferUWORD(SFMCopy::COPY_COMPLETE_HANDLE_OFFSET);
    Reply(requester, SFMCopy::SFM::M_COPY_REPLY, result);
    // Cleared last, after the lists lock is released, so the two locks are not held together here.
    // The next call of ProcessCopyShowActions can then start a waiting copy.
    QMutexLocker lock(&mCopyQueueMutex);
    mCopyBusy = false;
}
