/*
 * Moves the fields of a record one after another, reading or writing through the same calls. Each
 * field asks Fits for room, moves its bytes and advances the position, which is the caller's own
 * variable. Once a field does not fit, no later field moves either.
 */
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

bool cSoftSettingCodec::Fits(UWORD count)
{
    // Added as ULONG so the sum cannot wrap at 16 bits: position 65535 plus 2 gives 65537, beyond
    // any end.
    if (!mEndedEarly && ULONG(mPosition) + count <= mEnd)
        return true;
    if (!mEndedEarly)
        ERR_TRACE("Soft setting %s ends at byte %d: the rest %s", mForm == MESSAGE ? "message" : "record", int(mEnd),
                  mReading ? "keeps its values" : "is not written");
    mEndedEarly = true;
    // Skips leftover bytes so that the caller goes on from the record's end; a position already
    // past it is not moved back.
    if (mPosition < mEnd)
        mPosition = mEnd;
    return false;
}

void cSoftSettingCodec::Byte(UBYTE &value)
{
    if (!Fits(1))
        return;
    if (mReading)
        value = mData[mPosition];
    else
        mData[mPosition] = value;
    ++mPosition;
}

void cSoftSettingCodec::Bool(bool &value, bool strict)
{
    // A field that does not fit keeps its value: the byte stays its own.
    UBYTE byte = value ? 1 : 0;
    Byte(byte);
    if (mReading)
        value = strict ? UBYTEToBool(byte) : byte != 0;
}

void cSoftSettingCodec::Word(UWORD &value)
{
    if (!Fits(2))
        return;
    UBYTE *at = mData + mPosition;
    // The value 0x1234 is the bytes 12 34 in a message and 34 12 in storage.
    const bool bigEndian = mForm == MESSAGE;
    if (mReading)
        value = bigEndian ? UWORD((at[0] << 8) | at[1]) : UWORD((at[1] << 8) | at[0]);
    else
    {
        at[bigEndian ? 0 : 1] = UBYTE(value >> 8);
        at[bigEndian ? 1 : 0] = UBYTE(value);
    }
    mPosition = UWORD(mPosition + 2);
}

void cSoftSettingCodec::Bytes(UBYTE *bytes, UWORD count)
{
    if (count == 0 || !Fits(count))
        return;
    if (mReading)
        std::memcpy(bytes, mData + mPosition, count);
    else
        std::memcpy(mData + mPosition, bytes, count);
    mPosition = UWORD(mPosition + count);
}
