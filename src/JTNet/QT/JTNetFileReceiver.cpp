/*
 * Hands each file message to the current transfer and answers it with OK or FAIL, which makes the
 * sender go on or stop.
 */
#include "JTNet/QT/JTNetFileReceiver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetFileTransfer.h"

cJTNetFileReceiver::cJTNetFileReceiver(const char *name, const QString &folder)
    : cNetObject(name, 0, false, false), mFolder(folder)
{
}

cJTNetFileReceiver::~cJTNetFileReceiver() = default;

void cJTNetFileReceiver::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_FILE_TRANSFER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The transfer is created by the first message of a file, because a fresh object expects the
    // header first.
    if (!mTransfer)
        mTransfer = cJTNetFileTransfer::Construct();
    const bool taken = mTransfer->UnpackMessage(message, mFolder, QString());
    mLastResult = taken ? 1 : 0;
    // Completed, cancelled or refused: the next message starts a new file.
    if (mTransfer->IsFinished())
        mTransfer.reset();
    SendReply(message, taken);
}

void cJTNetFileReceiver::SendReply(const cJTNetMessage &message, bool ok)
{
    // The reply carries no data: its method alone gives the result.
    mMessage.SetLength(0);
    cNetObject::SendReply(message.mConnectionId, message.mSource, ok ? M_REPLY_OK : M_REPLY_FAIL);
}
