// What both analyser controls (the rack's and the surface's) read from a
// peer's message: a payload long enough for its form, a channel key, and
// the head of a status. Any thread that owns the message.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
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

// What a control's status looks like: its whole form (both analysers) and
// the form of one analyser, the versions it reads, and the object's name in
// the version trace.
struct sStatusForm
{
    int mWholeLength;
    int mOneLength;
    UBYTE mLowestVersion;
    UBYTE mHighestVersion;
    const char *mVersionName;
};

// The head of a status at `offset`, read alike by both controls. The
// analyser chosen for it (`chosen`, by base method 20) is taken first and
// set back to none, so that a status refused for any reason leaves no
// choice behind for the next status read or written. Then a version byte
// the control reads, then as many bytes as the chosen form needs. Gives
// the cursor past the version byte, or -1 after one trace; `specific` is
// the analyser taken, or `none`.
inline int ReadStatusHead(const cJTNetMessage &message, int offset, const sStatusForm &form, UBYTE &chosen,
                          UBYTE none, UBYTE &specific, const char *name)
{
    specific = chosen;
    chosen = none;
    if (offset < 0 || message.GetLength() < offset + 1)
    {
        ERR_TRACE("%s: status without a version refused", name);
        return -1;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version < form.mLowestVersion || version > form.mHighestVersion)
    {
        ERR_TRACE("%s version mismatch: %d", form.mVersionName, int(version));
        return -1;
    }
    const int needed = specific < RTAControlProtocol::NUMBER_OF_RTAS ? form.mOneLength : form.mWholeLength;
    if (message.GetLength() < offset + needed)
    {
        ERR_TRACE("%s: status of %d bytes at %d refused, %d needed", name, int(message.GetLength()), offset, needed);
        return -1;
    }
    return offset + 1;
}
} // namespace RTAControlMessage
