/*
 * Remembers where the sought object was found and sends it messages byte by byte. FoundObject
 * fills the connection and handle that SendToFound uses; until then both are 0 and mFound is
 * false.
 */
#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char *name)
    : cSeekObject(name, 0, false, 0)
{
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase() = default;

void cArchiverRestorerSeekObjectBase::FoundObject(const char * /*name*/, UWORD connectionId, UWORD handle)
{
    // This id counts as no target: mFound and any earlier address stay as they were.
    if (connectionId == 0xFFFF)
        return;
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    mFound = true;
}

void cArchiverRestorerSeekObjectBase::SendPayload(UWORD connectionId, UWORD handle, UWORD method,
                                                  const QByteArray &payload)
{
    // mMessage is reused between sends, so the whole address is set again each time, with this
    // object's handle as the source.
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(UWORD(payload.size()));
    for (int i = 0; i < payload.size(); ++i)
        mMessage.SetDataBufferUBYTE(UBYTE(payload.at(i)), i);
    SyscallSendMessage(mMessage);
}
