#include "JTNet/QT/JTNetFileSender.h"


#include <cstring>

cJTNetFileSender::cJTNetFileSender(const char *name, const char *receiverName, UWORD fileTransferParameter)
    : cJTNetFileSenderBase(fileTransferParameter), cSeekObject(name, 0, true, 0)
{
    if (receiverName)
        strncpy(mReceiverName, receiverName, sizeof mReceiverName - 1);
    SeekObject(mReceiverName);
}

cJTNetFileSender::~cJTNetFileSender()
{
    UnregisterSender();
}

void cJTNetFileSender::EntrypointMessage(cJTNetMessage &message)
{
    if (!HandleReply(message))
        cSeekObject::EntrypointMessage(message);
}

void cJTNetFileSender::ActionTick()
{
    // Files asked for while the receiver is unknown: look for it again.
    if (SenderTick() && !IsSeeking())
        SeekObject(mReceiverName);
}

void cJTNetFileSender::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // "Not found" comes as 0xFFFF; taking it as an address would only end
    // in a time-out ten seconds later.
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        DestinationNotFound();
    else
        SetDestination(connectionId, handle);
}
