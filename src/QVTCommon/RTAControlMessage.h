// What both analyser controls (the rack's and the surface's) read from a
// peer's message: a payload long enough for its form, and a channel key.
// Any thread that owns the message.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

namespace RTAControlMessage
{
// False, with a trace naming the object, for a payload under `length`.
inline bool LongEnough(const cJTNetMessage &message, int length, const char *name)
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: 0x%04X of %d bytes dropped, %d needed", name, unsigned(message.mMethod), int(message.GetLength()),
              length);
    return false;
}

// The strip type and number at `offset`.
inline sChannelStripKey KeyAt(const cJTNetMessage &message, int offset)
{
    return {eChannelStripType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUBYTE(offset + 1)};
}
} // namespace RTAControlMessage
