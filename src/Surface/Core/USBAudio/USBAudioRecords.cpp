/*
 * Turns the raw bytes of a board record into the reply structs that the driver's state machine
 * reads. Each decoder checks the size once, before it touches a byte, and leaves the reply
 * unchanged when it refuses a record. The playback name decoder runs the recording name decoder
 * first and then adds the long name.
 */
#include "Surface/Core/USBAudio/USBAudioRecords.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

namespace USBAudioRecordsDetail
{
ULONG Long(const std::vector<UBYTE> &bytes, int offset)
{
    // Each byte is widened before its shift, so the top byte cannot overflow a signed int. Bytes
    // 44 AC 00 00 (hex) give 44100.
    return ULONG(bytes[size_t(offset)]) | ULONG(bytes[size_t(offset) + 1]) << 8 |
           ULONG(bytes[size_t(offset) + 2]) << 16 | ULONG(bytes[size_t(offset) + 3]) << 24;
}
UWORD Word(const std::vector<UBYTE> &bytes, int offset)
{
    return UWORD(bytes[size_t(offset)] | bytes[size_t(offset) + 1] << 8);
}
} // namespace USBAudioRecordsDetail

bool DecodeUSBAudioStatusReply(const std::vector<UBYTE> &bytes, sUSBAudioStatusReply &reply)
{
    using namespace USBAudioRecordsDetail;
    if (bytes.size() < size_t(sUSBAudioStatusReply::LENGTH))
    {
        ERR_TRACE("USB audio status record of %d bytes dropped", int(bytes.size()));
        return false;
    }
    reply.mFormatDone = Long(bytes, 0);
    reply.mFormatTotal = Long(bytes, 4);
    reply.mPlaybackPosition = Long(bytes, 8);
    reply.mFileLength = Long(bytes, 12);
    reply.mFileSampleRate = Long(bytes, 16);
    reply.mRecordingPosition = Long(bytes, 20);
    reply.mRecordingCapacity = Long(bytes, 24);
    reply.mBitDepth = Word(bytes, 28);
    reply.mFileExtra = Word(bytes, 30);
    reply.mPlaybackFolder = bytes[32];
    reply.mFormatting = bytes[33];
    reply.mTrackActive = bytes[34];
    reply.mRecording = bytes[35];
    reply.mFull = bytes[36];
    reply.mDrive = bytes[37];
    reply.mFileSystem = bytes[38];
    // Bytes 39 and 40 are skipped. Byte 42 is the last one read, which is why 43 bytes are enough.
    reply.mCommand = bytes[41];
    reply.mCommandStatus = bytes[42];
    return true;
}

bool DecodeUSBAudioRecNameReply(const std::vector<UBYTE> &bytes, sUSBAudioRecNameReply &reply)
{
    if (bytes.size() < size_t(sUSBAudioRecNameReply::LENGTH))
    {
        ERR_TRACE("USB audio name record of %d bytes dropped", int(bytes.size()));
        return false;
    }
    reply.mNoName = USBAudioRecordsDetail::Long(bytes, 0);
    reply.mAttribute = bytes[4];
    // Copies bytes 5 to 17, exactly up to LENGTH, and adds no NUL.
    memcpy(reply.mShortName, bytes.data() + 5, USB_AUDIO_SHORT_NAME_BYTES);
    return true;
}

bool DecodeUSBAudioPlaybackNameReply(const std::vector<UBYTE> &bytes, sUSBAudioPlaybackNameReply &reply)
{
    if (!DecodeUSBAudioRecNameReply(bytes, reply))
        return false;
    size_t length = 0;
    const size_t first = size_t(sUSBAudioRecNameReply::LENGTH);
    // The bound is tested before the byte is read. Stopping at 254 characters leaves room for the
    // NUL in mLongName.
    while (first + length < bytes.size() && bytes[first + length] != 0 && length < size_t(USB_AUDIO_MAX_NAME_LENGTH))
        ++length;
    memcpy(reply.mLongName, bytes.data() + first, length);
    reply.mLongName[length] = '\0';
    return true;
}
