/*
 * Converts the surface's flag records to and from two byte forms, a fixed message of 576 flags and
 * a versioned stream block, and resets, merges and compares them. Visitor templates walk the
 * records while a writer or a cursor moves through the bytes, so the order of the visits is the
 * format. The message has neither version nor end byte, so both ends must share one layout. The
 * stream starts with a version byte, which decides what the reader takes from the block.
 */
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/SceneSafeRecordLayouts.h"

#include <QByteArray>
#include <QIODevice>

namespace SurfaceSceneSafesOrRecallFilterDetail
{
// Indexed by stream version; each length counts the end byte but not the version byte. Version 9
// has 576 flags + 1 = 577, and version 8 lacks the 128 GPIO flags: 577 - 128 = 449. The steps of
// ReadBlock must add up to these lengths.
constexpr int BLOCK_LENGTHS[10] = {0, 96, 104, 106, 140, 172, 177, 433, 449, 577};

// Soft rotaries in messages: right before left, page by page.
template <typename tRotaries, typename tVisit> void VisitRotariesMessage(tRotaries &r, tVisit &&v)
{
    for (int page = 0; page < 3; ++page)
    {
        v(r.mRight[page]);
        v(r.mLeft[page]);
    }
}
// In the stream: left before right.
template <typename tRotaries, typename tVisit> void VisitRotariesStream(tRotaries &r, tVisit &&v)
{
    for (int page = 0; page < 3; ++page)
    {
        v(r.mLeft[page]);
        v(r.mRight[page]);
    }
}

// Writes one byte per flag and moves mOut along; the caller must have made sure of the room
// beforehand.
struct sWriter
{
    UBYTE *mOut;
    void operator()(const bool &flag) { *mOut++ = BoolToUBYTE(flag); }
    template <typename T> void Run(const T &records)
    {
        // sizeof(T) is passed as the number of flags, so a record given to Run may hold nothing
        // but one-byte bools.
        SceneSafeFlagRuns::Write(&records, int(sizeof(T)), mOut);
        mOut += sizeof(T);
    }
};

using sReader = SceneSafeRecordLayouts::sBlockCursor;

// The message form; one layout for the writer and the reader.
template <typename tFilter, typename tVisit> void VisitMessage(tFilter &f, tVisit &v)
{
    v.Run(f.mOther);
    v.Run(f.mSoftKeys);
    v.Run(f.mMIDIStrips);
    v.Run(f.mSockets);
    v.Run(f.mIPControllers);
    VisitRotariesMessage(f.mSoftRotaries, v);
    v.Run(f.mGPIO);
}

// The block of stream version `v`.
void ReadBlock(sReader &in, cSurfaceSceneSafesOrRecallFilter &f, int v)
{
    // The steps follow the byte order of operator<<. A version test skips fields that an older
    // block lacks, and those keep the value they had in f.
    if (v >= 3)
        in.Run(f.mOther.mIOPortSetup);
    in.Run(f.mOther.mStripAssigns);
    in(f.mOther.mSurfaceIllumination);
    // Blocks up to version 5 hold one flag for all soft rotaries. It must be taken here to keep
    // the cursor in step, and is copied to the six flags below. Version 6 has six flags in its
    // place: 172 - 1 + 6 = 177.
    const bool S = v <= 5 ? in.Next() : false;
    if (v >= 4)
    {
        in(f.mOther.mOutputPolarity);
        in(f.mOther.mPXOutputSampleRate);
    }
    in.Run(f.mSoftKeys);
    in.Run(f.mMIDIStrips);
    for (int s = 0; s < 8 && v >= 2; ++s)
        in(f.mSockets[s].mPreamp);
    for (int s = 8; s < 40 && v >= 4; ++s)
        in(f.mSockets[s].mPreamp);
    if (v >= 5)
    {
        in.Run(f.mIPControllers.mNR5);
        in.Run(f.mIPControllers.mNR9);
    }
    if (v >= 8)
        in.Run(f.mIPControllers.mNR2);
    if (v >= 6)
        VisitRotariesStream(f.mSoftRotaries, in);
    else
        for (int page = 0; page < 3; ++page)
            f.mSoftRotaries.mLeft[page] = f.mSoftRotaries.mRight[page] = S;
    // The 256 sockets of I/O ports 4 and 5 come after the rotaries: 177 + 256 = 433 for version 7.
    for (int s = 40; s < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_SOCKETS && v >= 7; ++s)
        in(f.mSockets[s].mPreamp);
    if (v >= 9)
        in.Run(f.mGPIO);
}
} // namespace SurfaceSceneSafesOrRecallFilterDetail

int cSurfaceSceneSafesOrRecallFilter::GetStreamBlockLength(int version)
{
    return version >= 1 && version <= STREAM_VERSION ? SurfaceSceneSafesOrRecallFilterDetail::BLOCK_LENGTHS[version]
                                                     : 0;
}

void cSurfaceSceneSafesOrRecallFilter::Reset() { SceneSafeFlagBytes::Reset(*this); }

bool cSurfaceSceneSafesOrRecallFilter::AreAnyFiltersSet() const { return SceneSafeFlagBytes::Any(*this); }

void cSurfaceSceneSafesOrRecallFilter::Or(const cSurfaceSceneSafesOrRecallFilter &other)
{
    SceneSafeFlagBytes::Or(*this, other);
}

bool cSurfaceSceneSafesOrRecallFilter::operator==(const cSurfaceSceneSafesOrRecallFilter &other) const
{
    return SceneSafeFlagBytes::Equal(*this, other);
}

void cSurfaceSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message,
                                                                                 int &offset) const
{
    // The buffer's size counts here, since bytes are about to be written: offset 100 needs at
    // least 676. On failure offset stays where it was.
    if (offset < 0 || int(message.GetBufferSize()) < offset + MESSAGE_LENGTH)
    {
        ERR_TRACE("No room for the surface scene safes at offset %d", offset);
        return;
    }
    SurfaceSceneSafesOrRecallFilterDetail::sWriter writer{message.GetDataBuffer() + offset};
    SurfaceSceneSafesOrRecallFilterDetail::VisitMessage(*this, writer);
    offset += MESSAGE_LENGTH;
}

bool cSurfaceSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                   int &offset)
{
    // Here the message's length counts, not its buffer size, so that bytes behind the payload are
    // not read as flags.
    if (offset < 0 || int(message.GetLength()) < offset + MESSAGE_LENGTH)
    {
        ERR_TRACE("Short surface scene safes: %d bytes from offset %d, %d needed", int(message.GetLength()), offset,
                  MESSAGE_LENGTH);
        return false;
    }
    SurfaceSceneSafesOrRecallFilterDetail::sReader reader{message.GetDataBuffer() + offset, MESSAGE_LENGTH};
    SurfaceSceneSafesOrRecallFilterDetail::VisitMessage(*this, reader);
    offset += MESSAGE_LENGTH;
    return true;
}

QIODevice &operator<<(QIODevice &device, const cSurfaceSceneSafesOrRecallFilter &f)
{
    using cFilter = cSurfaceSceneSafesOrRecallFilter;
    const char version = char(cFilter::STREAM_VERSION);
    device.write(&version, 1);
    QByteArray block(cFilter::GetStreamBlockLength(cFilter::STREAM_VERSION), '\0');
    SurfaceSceneSafesOrRecallFilterDetail::sWriter out{reinterpret_cast<UBYTE *>(block.data())};
    out.Run(f.mOther);
    out.Run(f.mSoftKeys);
    out.Run(f.mMIDIStrips);
    // Sockets 0 to 39 and 40 to 295 are written apart, to match the places where ReadBlock expects
    // them.
    SceneSafeFlagRuns::Write(&f.mSockets[0], 40, out.mOut);
    out.mOut += 40;
    out.Run(f.mIPControllers);
    SurfaceSceneSafesOrRecallFilterDetail::VisitRotariesStream(f.mSoftRotaries, out);
    SceneSafeFlagRuns::Write(&f.mSockets[40], cFilter::NUMBER_OF_SOCKETS - 40, out.mOut);
    out.mOut += cFilter::NUMBER_OF_SOCKETS - 40;
    out.Run(f.mGPIO);
    *out.mOut = cFilter::STREAM_END_BYTE;
    device.write(block);
    return device;
}

QIODevice &operator>>(QIODevice &device, cSurfaceSceneSafesOrRecallFilter &filter)
{
    ReadSurfaceSceneSafesOrRecallFilter(device, filter);
    return device;
}

bool ReadSurfaceSceneSafesOrRecallFilter(QIODevice &device, cSurfaceSceneSafesOrRecallFilter &filter)
{
    using cFilter = cSurfaceSceneSafesOrRecallFilter;
    char versionByte = 0;
    if (device.read(&versionByte, 1) != 1)
    {
        ERR_TRACE("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    // Without the unsigned cast a byte of 200 could become -56 and pass the version test.
    const int v = UBYTE(versionByte);
    if (v == 0 || v > cFilter::STREAM_VERSION)
    {
        ERR_TRACE("Invalid Surface Scene Safes Or Recall Filter Version: %d", v);
        return false;
    }
    const int L = cFilter::GetStreamBlockLength(v);
    const QByteArray block = device.read(L);
    if (block.size() < L)
    {
        ERR_TRACE("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    // Decoding into a cleared filter gives false to the flags an older version lacks, instead of
    // leaving the target's former values.
    cFilter fresh;
    SurfaceSceneSafesOrRecallFilterDetail::sReader in{reinterpret_cast<const UBYTE *>(block.constData()), L};
    SurfaceSceneSafesOrRecallFilterDetail::ReadBlock(in, fresh, v);
    filter = fresh;
    // A wrong end is traced but not refused: the decoded flags are already in filter and the
    // result stays true.
    if (!in.EndsWith(cFilter::STREAM_END_BYTE))
        ERR_TRACE("Unexpected Surface Scene Safes Data length: %d", in.mPosition - L + 1);
    return true;
}
