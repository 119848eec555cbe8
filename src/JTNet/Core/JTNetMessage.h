// One protocol message: four 16-bit header words and a length-counted,
// big-endian payload. A plain value type; net objects keep one as a member
// and reuse it for every send.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class QString;

class cJTNetMessage
{
public:
    cJTNetMessage();
    explicit cJTNetMessage(UWORD length);
    cJTNetMessage(const cJTNetMessage &other);
    cJTNetMessage &operator=(const cJTNetMessage &other);
    ~cJTNetMessage();

    UWORD GetLength() const { return mLength; }
    UWORD GetBufferSize() const { return mBufferSize; }
    UBYTE *GetDataBuffer() { return mDataBuffer; }
    const UBYTE *GetDataBuffer() const { return mDataBuffer; }

    // Growing replaces the buffer and drops the old bytes: set the length
    // first, then write the payload. Shrinking keeps buffer and bytes.
    void SetLength(UWORD length);

    // The writers write only within the length: the sender sets the length
    // it writes first. A write past it writes nothing and is traced, with
    // the owner's name (or the header's handles) and the method, once per
    // owner (or source and destination) and method. A reader checks GetLength() before reading the fields of a
    // message that came from outside; a read past the length that slips
    // through yields 0 (a string there is empty) and is traced once per
    // destination and method, so a short payload never shows stale bytes.
    void SetDataBufferUBYTE(UBYTE value, int offset)
    {
        if (Holds(offset, 1))
            mDataBuffer[offset] = value;
        else
            WritePastLength(offset, 1);
    }
    void SetDataBufferSBYTE(SBYTE value, int offset) { SetDataBufferUBYTE(UBYTE(value), offset); }
    void SetDataBufferUWORD(UWORD value, int offset)
    {
        if (!Holds(offset, 2))
            return WritePastLength(offset, 2);
        mDataBuffer[offset] = UBYTE(value >> 8);
        mDataBuffer[offset + 1] = UBYTE(value);
    }
    void SetDataBufferSWORD(SWORD value, int offset) { SetDataBufferUWORD(UWORD(value), offset); }
    void SetDataBufferULONG(ULONG value, int offset)
    {
        if (!Holds(offset, 4))
            return WritePastLength(offset, 4);
        mDataBuffer[offset] = UBYTE(value >> 24);
        mDataBuffer[offset + 1] = UBYTE(value >> 16);
        mDataBuffer[offset + 2] = UBYTE(value >> 8);
        mDataBuffer[offset + 3] = UBYTE(value);
    }
    void SetDataBufferSLONG(SLONG value, int offset) { SetDataBufferULONG(ULONG(value), offset); }
    // The text and its NUL, or nothing when they do not fit in the length.
    void SetDataBufferString(const char *text, int offset);
    void SetDataBufferQString(const QString &text, int offset);

    UBYTE GetDataBufferUBYTE(int offset) const
    {
        return Holds(offset, 1) ? mDataBuffer[offset] : UBYTE(ReadPastLength(offset, 1));
    }
    SBYTE GetDataBufferSBYTE(int offset) const { return SBYTE(GetDataBufferUBYTE(offset)); }
    UWORD GetDataBufferUWORD(int offset) const
    {
        if (!Holds(offset, 2))
            return UWORD(ReadPastLength(offset, 2));
        return UWORD((mDataBuffer[offset] << 8) | mDataBuffer[offset + 1]);
    }
    SWORD GetDataBufferSWORD(int offset) const { return SWORD(GetDataBufferUWORD(offset)); }
    ULONG GetDataBufferULONG(int offset) const
    {
        if (!Holds(offset, 4))
            return ReadPastLength(offset, 4);
        return (ULONG(mDataBuffer[offset]) << 24) | (ULONG(mDataBuffer[offset + 1]) << 16) |
               (ULONG(mDataBuffer[offset + 2]) << 8) | ULONG(mDataBuffer[offset + 3]);
    }
    SLONG GetDataBufferSLONG(int offset) const { return SLONG(GetDataBufferULONG(offset)); }
    // Not bounded by a NUL: read it with GetDataBufferStringLength, or check
    // the length, unless the message was built here.
    const char *GetDataBufferString(int offset) const
    {
        return Holds(offset, 1) ? reinterpret_cast<const char *>(mDataBuffer + offset) : EmptyPastLength(offset);
    }
    // Bytes of the text at the offset up to its NUL or the payload's end;
    // 0 past the end.
    int GetDataBufferStringLength(int offset) const;

    // For the router's pools: while guarded, in a build with
    // AddressSanitizer, the bytes between the length and the buffer's end are
    // poisoned, so that a raw read past a short payload is reported. No
    // effect in other builds.
    void GuardTail(bool guard);

    // The net object whose own message this is, named in the writers'
    // traces; the text outlives the message. Neither copied nor assigned.
    void SetOwnerName(const char *name) { mOwnerName = name; }

    // Bytes SetDataBufferQString writes: UTF-8 up to the first NUL, plus 1.
    static int GetQStringLength(const QString &text);

    // Header words, read and written directly by callers.
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;

private:
    void Reallocate(UWORD capacity);
    void PoisonTail();
    void UnpoisonBuffer();

    // offset + width within the length, without overflow for any int offset.
    bool Holds(int offset, int width) const { return uint64_t(uint32_t(offset)) + uint64_t(width) <= mLength; }
    // The slow path of the writers: trace, write nothing.
    void WritePastLength(int offset, int width) const;
    // The slow paths of the readers: trace, then yield 0 or "".
    ULONG ReadPastLength(int offset, int width) const;
    const char *EmptyPastLength(int offset) const;

    UWORD mLength;
    UWORD mBufferSize;
    bool mTailGuarded;
    UBYTE *mDataBuffer;
    const char *mOwnerName = nullptr;
};
