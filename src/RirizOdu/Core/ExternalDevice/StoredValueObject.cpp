/*
 * Packs a slot's current value into one reused message and hands it to the listeners, with the
 * derived class choosing the payload through PackParameter. The same class checks the length of
 * incoming payloads before they are read.
 */
#include "RirizOdu/Core/ExternalDevice/StoredValueObject.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

void cStoredValueObject::InformStored(UWORD parameter, const cJTNetMessage *from)
{
    if (!HasListeners(parameter) || !PackParameter(parameter, mInformMessage))
        return;
    // The message is reused, so without `from` the ids are made invalid; otherwise an earlier
    // sender would still be excluded.
    mInformMessage.mConnectionId = from != nullptr ? from->mConnectionId : INVALID_CONNECTION_ID;
    mInformMessage.mSource = from != nullptr ? from->mSource : INVALID_HANDLE;
    mInformMessage.mDestination = GetHandle();
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

bool cStoredValueObject::HasLength(const cJTNetMessage &message, int length) const
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s - parameter 0x%04X needs %d bytes, got %d", GetName(), int(message.mMethod), length,
              int(message.GetLength()));
    return false;
}

void cStoredValueObject::PackText(cJTNetMessage &into, const char *text)
{
    // The terminator is sent too: "AB" takes 3 bytes, an empty text 1.
    into.SetLength(UWORD(strlen(text) + 1));
    into.SetDataBufferString(text, 0);
}

void cStoredValueObject::PackByte(cJTNetMessage &into, UBYTE value)
{
    into.SetLength(1);
    into.SetDataBufferUBYTE(value, 0);
}

void cStoredValueObject::PackWord(cJTNetMessage &into, UWORD value)
{
    into.SetLength(2);
    into.SetDataBufferUWORD(value, 0);
}

void cStoredValueObject::PackLong(cJTNetMessage &into, ULONG value)
{
    into.SetLength(4);
    into.SetDataBufferULONG(value, 0);
}
