/*
 * Moves a queue of files through one transfer at a time, driven by three events: a tick after
 * SendFiles, a destination being set, and an OK reply. Each of them ends in SendNextMessage, which
 * sends a single message and then leaves the next step to the receiver's answer or to the time-out
 * counted by SenderTick. Methods that change state under mMutex collect the signals they owe in a
 * bit mask and pass it to EmitSignals after unlocking.
 */
#include "JTNet/QT/JTNetFileSenderBase.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/JTNetFileTransfer.h"

#include <QMutexLocker>

cJTNetFileSenderBase::cJTNetFileSenderBase(UWORD fileTransferParameter)
    : QObject(nullptr), mFileTransferParameter(fileTransferParameter)
{
}

cJTNetFileSenderBase::~cJTNetFileSenderBase() = default;

// SenderObject is pure virtual in this class, so this cannot wait for the base destructor: by then
// the derived net object is already gone.
void cJTNetFileSenderBase::UnregisterSender()
{
    LeaveRouter(&SenderObject());
}

// The router is left at once, but the deletion waits for the event loop of the QObject's thread.
// The derived destructor then calls UnregisterSender again, so LeaveRouter runs twice for such a
// sender.
void cJTNetFileSenderBase::UnregisterAndDeleteLater()
{
    UnregisterSender();
    deleteLater();
}

// Directly connected slots run inside this call and may ask for fileProgress or uploadingFiles,
// which lock mMutex. That mutex is not recursive, so emitting with it held would deadlock. A mask
// of 5, for example, emits errorEncountered and then fileProgressChanged.
void cJTNetFileSenderBase::EmitSignals(unsigned signalMask)
{
    if (signalMask & SIGNAL_FILES_REMAINING)
        emit filesRemainingChanged();
    if (signalMask & SIGNAL_ERROR)
        emit errorEncountered();
    if (signalMask & SIGNAL_FINISHED)
        emit Finished();
    if (signalMask & SIGNAL_PROGRESS)
        emit fileProgressChanged();
}

void cJTNetFileSenderBase::SetFileTransferParameter(UWORD parameter)
{
    QMutexLocker lock(&mMutex);
    mFileTransferParameter = parameter;
}

void cJTNetFileSenderBase::SendFiles(const QStringList &paths)
{
    {
        QMutexLocker lock(&mMutex);
        // New paths go behind those still waiting, and no file is opened until SendNextMessage
        // takes its path.
        mFilePaths.append(paths);
        mSendRequested = true;
        mCancelled = false;
        mError = false; // a new request starts with a clean slate
    }
    EmitSignals(SIGNAL_FILES_REMAINING);
}

void cJTNetFileSenderBase::CancelSend()
{
    unsigned pending = SIGNAL_FILES_REMAINING | SIGNAL_PROGRESS;
    {
        QMutexLocker lock(&mMutex);
        mFilePaths.clear();
        mCancelled = true;
        // No reply is awaited any more; a running clock would report a
        // time-out for a file nobody is sending.
        mReplyTimeout = 0;
        // The receiver is told only if a file is under way. After a file's last message mTransfer
        // is already empty, so that file is left alone.
        if (mTransfer)
        {
            mTransfer.reset();
            pending |= SendCancel();
        }
    }
    EmitSignals(pending);
}

// An empty message on the transfer method is the cancel: UnpackMessage discards the partial file
// on seeing it. The count lets HandleReply allow for the answer.
unsigned cJTNetFileSenderBase::SendCancel()
{
    if (!mDestinationFound)
        return 0;
    mSendMessage.mMethod = mFileTransferParameter;
    mSendMessage.SetLength(0);
    SendMessage(mSendMessage);
    ++mCancelRepliesPending;
    return 0;
}

QStringList cJTNetFileSenderBase::FilePathsRemaining()
{
    QMutexLocker lock(&mMutex);
    return mFilePaths;
}

// After an error this stays false, even with paths still queued, until SendFiles clears mError.
bool cJTNetFileSenderBase::uploadingFiles()
{
    QMutexLocker lock(&mMutex);
    if (mCancelled || mError)
        return false;
    return mTransfer || !mFilePaths.isEmpty();
}

float cJTNetFileSenderBase::fileProgress()
{
    QMutexLocker lock(&mMutex);
    return mTransfer ? mTransfer->Progress() : 0.0f;
}

bool cJTNetFileSenderBase::filesRemaining()
{
    QMutexLocker lock(&mMutex);
    return !mFilePaths.isEmpty();
}

bool cJTNetFileSenderBase::IsDestinationFound()
{
    QMutexLocker lock(&mMutex);
    return mDestinationFound;
}

bool cJTNetFileSenderBase::HasError()
{
    QMutexLocker lock(&mMutex);
    return mError;
}

void cJTNetFileSenderBase::SendMessage(cJTNetMessage &message)
{
    message.mConnectionId = mDestinationConnectionId;
    message.mDestination = mDestinationHandle;
    message.mSource = SenderObject().GetHandle();
    SyscallSendMessage(message);
}

// Opens the next readable file if none is under way, then packs and sends exactly one message of
// it.
unsigned cJTNetFileSenderBase::SendNextMessage()
{
    if (mCancelled || !mDestinationFound)
        return 0;
    unsigned pending = 0;
    // Ends with an open file or an empty queue. With a missing file queued before a good one, the
    // first pass adds SIGNAL_ERROR, the second opens the good file, and both signals are returned
    // with its first message sent.
    while (!mTransfer)
    {
        if (mFilePaths.isEmpty())
            return pending;
        const QString path = mFilePaths.takeFirst();
        pending |= SIGNAL_FILES_REMAINING;
        mTransfer = cJTNetFileTransfer::Construct(path);
        if (!mTransfer)
        {
            // Waiting on a file that cannot be read would stall the whole
            // queue without a word: report it and go on with the next.
            pending |= SIGNAL_ERROR;
        }
    }

    mSendMessage.mMethod = mFileTransferParameter;
    if (!mTransfer->PackMessage(mSendMessage))
    {
        // The receiver must not keep a file with a hole in it.
        mTransfer.reset();
        mReplyTimeout = 0;
        mError = true;
        SendCancel();
        return pending | SIGNAL_ERROR | SIGNAL_PROGRESS;
    }
    mReplyTimeout = REPLY_TIMEOUT_TICKS;
    SendMessage(mSendMessage);
    // The transfer is finished as soon as its last message is packed. The reply to that message is
    // still to come, but without a time-out; it finds mTransfer empty and so starts the next file.
    if (mTransfer->IsFinished())
    {
        mTransfer.reset();
        mReplyTimeout = 0;
        pending |= SIGNAL_FINISHED;
    }
    return pending | SIGNAL_PROGRESS;
}

bool cJTNetFileSenderBase::SenderTick()
{
    unsigned pending = 0;
    bool needsDestination = false;
    {
        QMutexLocker lock(&mMutex);
        // Zero means the clock is stopped. Set to 500, it runs out on the 500th tick without a
        // reply. Clearing mDestinationFound then makes HandleReply turn away late replies, and
        // makes the next request ask for the destination again.
        if (mReplyTimeout > 0 && --mReplyTimeout == 0)
        {
            ERR_TRACE("No reply during file transfer");
            mDestinationFound = false;
            mError = true;
            // Any later reply to it would be out of step with a new start.
            mTransfer.reset();
            pending |= SIGNAL_ERROR | SIGNAL_PROGRESS;
        }
        if (mSendRequested)
        {
            // Cleared whether or not the destination is known, so one SendFiles asks for a search
            // only once; the paths stay queued for SetDestination.
            mSendRequested = false;
            if (mDestinationFound)
                pending |= SendNextMessage();
            else
                needsDestination = !mFilePaths.isEmpty();
        }
    }
    EmitSignals(pending);
    return needsDestination;
}

bool cJTNetFileSenderBase::HandleReply(const cJTNetMessage &message)
{
    if (message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL)
        return false;
    unsigned pending = 0;
    {
        QMutexLocker lock(&mMutex);
        // Replies from any other object or link are not ours: returning false lets the derived
        // class pass them to its net object.
        if (!mDestinationFound || message.mSource != mDestinationHandle ||
            message.mConnectionId != mDestinationConnectionId)
            return false;
        // The receiver answers a cancel with a failure, and the user hears
        // that the transfer failed; nothing more is sent for it.
        const bool cancelReply = mCancelRepliesPending > 0;
        if (cancelReply)
            --mCancelRepliesPending;
        else if (mCancelled)
            return true;
        if (message.mMethod == M_REPLY_FAIL)
        {
            ERR_TRACE("Failure during file transfer");
            mError = true;
            pending |= SIGNAL_ERROR;
            if (!cancelReply)
            {
                mReplyTimeout = 0;
                // The receiver has dropped the file; a later send starts afresh.
                mTransfer.reset();
                pending |= SIGNAL_PROGRESS;
            }
        }
        else if (!cancelReply)
        {
            pending |= SendNextMessage();
        }
    }
    EmitSignals(pending);
    return true;
}

// Paths queued while the receiver was unknown start from here at once, without another tick.
void cJTNetFileSenderBase::SetDestination(UWORD connectionId, UWORD handle)
{
    unsigned pending = 0;
    {
        QMutexLocker lock(&mMutex);
        mDestinationConnectionId = connectionId;
        mDestinationHandle = handle;
        mDestinationFound = true;
        if (!mFilePaths.isEmpty() && !mCancelled)
            pending |= SendNextMessage();
    }
    EmitSignals(pending);
}

// The queue is kept, so its paths go out once a later search succeeds. With nothing queued the
// failure is silent, because a seeking sender looks for its receiver on construction, before any
// file is requested.
void cJTNetFileSenderBase::DestinationNotFound()
{
    bool report = false;
    {
        QMutexLocker lock(&mMutex);
        mDestinationFound = false;
        mDestinationConnectionId = INVALID_CONNECTION_ID;
        mDestinationHandle = INVALID_HANDLE;
        report = !mFilePaths.isEmpty();
        if (report)
            mError = true;
    }
    if (report)
    {
        ERR_TRACE("File receiver not found");
        EmitSignals(SIGNAL_ERROR);
    }
}
