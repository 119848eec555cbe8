/*
 * Packs values into a message payload and passes the message to cNetObject::Publish. The overloads
 * without a message build a local one and call those that take one, so each width is packed in one
 * place.
 */
#include "QVTCommon/ParameterInform.h"

#include <cstring>

namespace ParameterInform
{
void Put(cJTNetMessage &message, const UBYTE *bytes, int length)
{
    // A negative length gives an empty payload; cast to UWORD unchecked, -1 would become 65535.
    if (length < 0)
        length = 0;
    message.SetLength(UWORD(length));
    // memcpy must not be given a null pointer, even for zero bytes.
    if (length > 0)
        std::memcpy(message.GetDataBuffer(), bytes, size_t(length));
}

void PutByte(cJTNetMessage &message, UBYTE value)
{
    Put(message, &value, 1);
}

void PutWord(cJTNetMessage &message, UWORD value)
{
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
}

void PublishByte(cNetObject &object, UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    PublishByte(object, message, parameter, value);
}

void PublishWord(cNetObject &object, UWORD parameter, UWORD value)
{
    cJTNetMessage message(2);
    PublishWord(object, message, parameter, value);
}

void PublishByte(cNetObject &object, cJTNetMessage &message, UWORD parameter, UBYTE value)
{
    PutByte(message, value);
    object.Publish(parameter, message);
}

void PublishWord(cNetObject &object, cJTNetMessage &message, UWORD parameter, UWORD value)
{
    PutWord(message, value);
    object.Publish(parameter, message);
}
} // namespace ParameterInform
