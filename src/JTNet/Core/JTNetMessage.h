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

    // The accessors do not check the offset: a receiver checks GetLength()
    // before reading fields of a message that came from outside.
    void SetDataBufferUBYTE(UBYTE value, int offset) { mDataBuffer[offset] = value; }
    void SetDataBufferSBYTE(SBYTE value, int offset) { mDataBuffer[offset] = UBYTE(value); }
    void SetDataBufferUWORD(UWORD value, int offset);
    void SetDataBufferSWORD(SWORD value, int offset) { SetDataBufferUWORD(UWORD(value), offset); }
    void SetDataBufferULONG(ULONG value, int offset);
    void SetDataBufferSLONG(SLONG value, int offset) { SetDataBufferULONG(ULONG(value), offset); }
    void SetDataBufferString(const char *text, int offset);
    void SetDataBufferQString(const QString &text, int offset);

    UBYTE GetDataBufferUBYTE(int offset) const { return mDataBuffer[offset]; }
    SBYTE GetDataBufferSBYTE(int offset) const { return SBYTE(mDataBuffer[offset]); }
    UWORD GetDataBufferUWORD(int offset) const;
    SWORD GetDataBufferSWORD(int offset) const { return SWORD(GetDataBufferUWORD(offset)); }
    ULONG GetDataBufferULONG(int offset) const;
    SLONG GetDataBufferSLONG(int offset) const { return SLONG(GetDataBufferULONG(offset)); }
    const char *GetDataBufferString(int offset) const { return reinterpret_cast<const char *>(mDataBuffer + offset); }

    // Bytes SetDataBufferQString writes: UTF-8 up to the first NUL, plus 1.
    static int GetQStringLength(const QString &text);

    // Header words, read and written directly by callers.
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;

private:
    void Reallocate(UWORD capacity);

    UWORD mLength;
    UWORD mBufferSize;
    UBYTE *mDataBuffer;
};
