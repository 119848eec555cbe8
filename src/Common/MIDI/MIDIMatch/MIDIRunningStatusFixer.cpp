/*
 * Writes out the status bytes that a MIDI stream leaves out under running status, so that each
 * channel message carries its own. The running status, its data byte count and the exclusive flag
 * outlive a call, so a message may be split between buffers. The buffer and single-byte forms work
 * on the same state and follow the same rules.
 */
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

namespace
{
constexpr UBYTE START_OF_EXCLUSIVE = 0xF0;
constexpr UBYTE FIRST_STATUS = 0x80;
constexpr UBYTE LAST_CHANNEL_STATUS = 0xEF;
// Program change and channel pressure take one data byte, the others two.
constexpr UBYTE ONE_DATA_BYTE_MASK = 0xE0;
// The mask drops the channel and the lowest bit of the message kind: 0xC5 and 0xD3 both give 0xC0,
// while 0x93 gives 0x80.
constexpr UBYTE ONE_DATA_BYTE_KIND = 0xC0;
} // namespace

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE> &in, std::vector<UBYTE> &out)
{
    std::vector<UBYTE> system;
    FixRunningStatus(in, out, system);
}

int cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE> &in, std::vector<UBYTE> &out,
                                              std::vector<UBYTE> &system)
{
    // The outputs are emptied before the input is read, so neither may be the same vector as `in`.
    // At most one status is added per input byte, hence twice the size.
    out.clear();
    out.reserve(2 * in.size());
    system.clear();
    system.reserve(in.size());
    int result = NOTHING_SEEN;
    bool exclusiveStartSeen = false;
    bool systemCommonSeen = false;
    for (const UBYTE byte : in)
    {
        // Tested first, because a real time byte may fall inside another message and must not
        // disturb the running status or the count.
        if (IsSystemRealTime(byte))
        {
            out.push_back(byte);
            result = REAL_TIME_SEEN;
        }
        else if (byte < FIRST_STATUS)
        {
            if (mInSystemExclusive || mRunningStatus == 0)
            {
                out.push_back(byte);
                system.push_back(byte);
                continue;
            }
            // The status is repeated only when a further data byte arrives, so none is left
            // dangling after a complete message: 90 3C 40 3E 40 becomes 90 3C 40 90 3E 40.
            if (mDataBytesSinceStatus == mDataBytesPerMessage)
            {
                out.push_back(mRunningStatus);
                mDataBytesSinceStatus = 0;
            }
            out.push_back(byte);
            ++mDataBytesSinceStatus;
        }
        else if (byte == START_OF_EXCLUSIVE)
        {
            mInSystemExclusive = true;
            system.push_back(byte);
            mRunningStatus = 0;
            exclusiveStartSeen = true;
            mDataBytesPerMessage = -1;
            mDataBytesSinceStatus = 0;
            out.push_back(byte);
        }
        else if (byte <= LAST_CHANNEL_STATUS)
        {
            // A channel status ends an exclusive message as well, even without an end byte.
            mInSystemExclusive = false;
            mRunningStatus = byte;
            mDataBytesPerMessage = (byte & ONE_DATA_BYTE_MASK) == ONE_DATA_BYTE_KIND ? 1 : 2;
            mDataBytesSinceStatus = 0;
            out.push_back(byte);
        }
        else
        {
            // System common, end of exclusive included.
            mInSystemExclusive = false;
            system.push_back(byte);
            mRunningStatus = 0;
            systemCommonSeen = true;
            mDataBytesPerMessage = -1;
            mDataBytesSinceStatus = 0;
            out.push_back(byte);
        }
    }
    // Both flags belong to this call alone. Unless it saw an exclusive start and a system common
    // byte, `system` is handed back empty.
    if (exclusiveStartSeen && systemCommonSeen)
        return SYSTEM_MESSAGE_SEEN;
    system.clear();
    return result;
}

// Appends to `out` without clearing it, unlike the buffer form, so the caller empties it.
void cMIDIRunningStatusFixer::FixRunningStatusByte(UBYTE byte, std::vector<UBYTE> &out)
{
    if (byte < FIRST_STATUS && !mInSystemExclusive && mRunningStatus != 0)
    {
        if (mDataBytesSinceStatus == mDataBytesPerMessage)
        {
            out.push_back(mRunningStatus);
            mDataBytesSinceStatus = 0;
        }
        out.push_back(byte);
        ++mDataBytesSinceStatus;
        return;
    }
    // Everything else keeps its place; only the state changes.
    if (IsSystemRealTime(byte) || byte < FIRST_STATUS)
    {
        out.push_back(byte);
        return;
    }
    mInSystemExclusive = byte == START_OF_EXCLUSIVE;
    if (byte <= LAST_CHANNEL_STATUS && byte != START_OF_EXCLUSIVE)
    {
        mRunningStatus = byte;
        mDataBytesPerMessage = (byte & ONE_DATA_BYTE_MASK) == ONE_DATA_BYTE_KIND ? 1 : 2;
    }
    else
    {
        // With no running status, data bytes pass through unchanged until the next channel status.
        mRunningStatus = 0;
        mDataBytesPerMessage = -1;
    }
    mDataBytesSinceStatus = 0;
    out.push_back(byte);
}
