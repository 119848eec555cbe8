// Turns a MIDI byte stream into one where every channel message carries its
// own status byte: what arrives in running status gets its status byte
// back. Nothing is removed or reordered. The state persists between calls,
// so a stream may be fed a byte at a time.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

class cMIDIRunningStatusFixer
{
public:
    // What the three-list form answers.
    static constexpr int NOTHING_SEEN = 0;
    static constexpr int REAL_TIME_SEEN = 2;
    static constexpr int SYSTEM_MESSAGE_SEEN = 3; // a system exclusive and a system common byte

    // `out` is cleared first.
    void FixRunningStatus(const std::vector<UBYTE> &in, std::vector<UBYTE> &out);
    // As above; `system` gets the system exclusive and system common bytes
    // and the data bytes outside channel messages, kept only when the input
    // held both a start of exclusive and a system common byte.
    int FixRunningStatus(const std::vector<UBYTE> &in, std::vector<UBYTE> &out, std::vector<UBYTE> &system);
    // One byte; `out` gets what it becomes (nothing is cleared).
    void FixRunningStatusByte(UBYTE byte, std::vector<UBYTE> &out);

    static bool IsSystemRealTime(UBYTE byte) { return byte >= 0xF8; }
    // Whether the bytes so far stop inside a message: a channel message
    // short of its data bytes, or a system exclusive not yet ended.
    bool IsInsideMessage() const
    {
        return mInSystemExclusive || (mRunningStatus != 0 && mDataBytesSinceStatus < mDataBytesPerMessage);
    }

private:
    UBYTE mRunningStatus = 0;
    int mDataBytesPerMessage = -1;
    int mDataBytesSinceStatus = 0;
    bool mInSystemExclusive = false;
};
