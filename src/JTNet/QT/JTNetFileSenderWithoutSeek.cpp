#include "JTNet/QT/JTNetFileSenderWithoutSeek.h"


cJTNetFileSenderWithoutSeek::cJTNetFileSenderWithoutSeek(const char *name, UWORD connectionId, UWORD handle,
                                                         UWORD fileTransferParameter)
    : cJTNetFileSenderBase(fileTransferParameter), cNetObject(name, 0, true, false),
      mReceiverConnectionId(connectionId), mReceiverHandle(handle)
{
    SetDestination(connectionId, handle);
}

cJTNetFileSenderWithoutSeek::~cJTNetFileSenderWithoutSeek()
{
    UnregisterSender();
}

void cJTNetFileSenderWithoutSeek::EntrypointMessage(cJTNetMessage &message)
{
    if (!HandleReply(message))
        cNetObject::EntrypointMessage(message);
}

void cJTNetFileSenderWithoutSeek::ActionTick()
{
    // After a time-out the receiver is still the one we were given: a new
    // request tries it again.
    if (SenderTick())
        SetDestination(mReceiverConnectionId, mReceiverHandle);
}
