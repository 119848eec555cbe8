// How both mixers read a position message: the target word alone in a
// message shorter than 3 bytes, or the long form (start, which is ignored;
// target; fade frames). Header-only.
#pragma once

#include "JTNet/Core/JTNetMessage.h"

namespace MixerPositionMessage
{
// The target and fade frames of `message`. The long form's target is read
// from 4 bytes on and its frames only when all 6 are there. False, with
// nothing read, for a message under 2 bytes and for one of 3, whose target
// word would run past its end; the caller traces it.
inline bool Read(const cJTNetMessage &message, UWORD &position, UWORD &frames)
{
    const int length = message.GetLength();
    if (length < 2 || length == 3)
        return false;
    position = message.GetDataBufferUWORD(length >= 4 ? 2 : 0);
    frames = length >= 6 ? message.GetDataBufferUWORD(4) : UWORD(0);
    return true;
}
} // namespace MixerPositionMessage
