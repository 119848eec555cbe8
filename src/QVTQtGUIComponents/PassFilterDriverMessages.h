// The one-word and one-byte sends the pass-filter curve drivers share.
#pragma once

#include "JTNet/Core/NetObject.h"

namespace PassFilterDriverMessages
{
inline void PublishWord(cNetObject &object, cJTNetMessage &message, UWORD parameter, UWORD word)
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(word >> 8), 0);
    message.SetDataBufferUBYTE(UBYTE(word), 1);
    object.Publish(parameter, message);
}
inline void PublishByte(cNetObject &object, cJTNetMessage &message, UWORD parameter, UBYTE value)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    object.Publish(parameter, message);
}
} // namespace PassFilterDriverMessages
