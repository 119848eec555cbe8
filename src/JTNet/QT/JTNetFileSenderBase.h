// Sends a queue of files to one receiving net object, one message per
// acknowledgement, file after file. The forms differ in how they find the
// receiver (by name, or given its connection and handle).
//
// SendFiles, CancelSend, FilePathsRemaining, uploadingFiles and fileProgress
// may be called from any thread; replies and ticks arrive on the dispatch
// thread. Signals are emitted on whichever thread made the change, never
// while the sender's mutex is held.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <memory>

class cJTNetFileTransfer;
class cNetObject;

class cJTNetFileSenderBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float fileProgress READ fileProgress NOTIFY fileProgressChanged)
    Q_PROPERTY(bool filesRemaining READ filesRemaining NOTIFY filesRemainingChanged)

public:
    static constexpr int REPLY_TIMEOUT_TICKS = 500; // 10 s at 20 ms a tick

    explicit cJTNetFileSenderBase(UWORD fileTransferParameter);
    ~cJTNetFileSenderBase() override;

    void SetFileTransferParameter(UWORD parameter);
    // Queues the paths; sending starts on the next tick.
    void SendFiles(const QStringList &paths);
    // Empties the queue and tells the receiver to drop the file in progress.
    void CancelSend();
    QStringList FilePathsRemaining();

    Q_INVOKABLE bool uploadingFiles();
    float fileProgress();
    bool filesRemaining();

    bool IsDestinationFound();
    bool HasError();

    // Unregisters the net object, then deletes the sender on its own thread.
    virtual void UnregisterAndDeleteLater();

signals:
    void fileProgressChanged();
    void filesRemainingChanged();
    void errorEncountered();
    void Finished();

protected:
    enum eSignal : unsigned
    {
        SIGNAL_PROGRESS = 1,
        SIGNAL_FILES_REMAINING = 2,
        SIGNAL_ERROR = 4,
        SIGNAL_FINISHED = 8
    };

    // The net object the sender is, whose handle replies come back to.
    virtual cNetObject &SenderObject() = 0;
    // Every form's destructor calls this first, while it is still whole.
    void UnregisterSender();

    // Dispatch thread. The tick's share of the work; true when a send was
    // requested but the destination is not known.
    bool SenderTick();
    // Dispatch thread. True when the message was a reply of this transfer.
    bool HandleReply(const cJTNetMessage &message);
    void SetDestination(UWORD connectionId, UWORD handle);
    void DestinationNotFound();

    void EmitSignals(unsigned signalMask);

private:
    // With mMutex held; return the signals to emit afterwards.
    unsigned SendNextMessage();
    unsigned SendCancel();
    void SendMessage(cJTNetMessage &message);

    bool mDestinationFound = false;
    bool mError = false;
    UWORD mFileTransferParameter;
    UWORD mDestinationConnectionId = INVALID_CONNECTION_ID;
    UWORD mDestinationHandle = INVALID_HANDLE;
    QMutex mMutex;
    QStringList mFilePaths;
    bool mSendRequested = false;
    bool mCancelled = false;
    int mReplyTimeout = 0;
    int mCancelRepliesPending = 0; // replies to our cancels, still to come
    std::unique_ptr<cJTNetFileTransfer> mTransfer;
    cJTNetMessage mSendMessage;
};
