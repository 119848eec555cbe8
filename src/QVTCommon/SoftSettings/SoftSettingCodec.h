// One walk over a soft setting's record. A family describes its record once,
// field by field, and the same description packs and unpacks the message
// form and writes and reads the storage form: what differs between the
// forms (version bytes, the byte order of words) is the codec's to know.
//
// Records come from peers, scenes, shows and the non-volatile file, so the
// codec never reads or writes outside the bytes it was given: a record that
// ends early leaves the remaining fields as they were, is traced once and
// leaves the position at the end; a write that does not fit writes nothing
// past the limit.
//
// A plain value on the caller's stack; one thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cSoftSettingCodec
{
public:
    enum eForm
    {
        MESSAGE,
        STORAGE
    };

    static cSoftSettingCodec Reader(eForm form, const UBYTE *data, UWORD end, UWORD &position)
    {
        return cSoftSettingCodec(form, true, const_cast<UBYTE *>(data), end, position);
    }
    static cSoftSettingCodec Writer(eForm form, UBYTE *data, UWORD end, UWORD &position)
    {
        return cSoftSettingCodec(form, false, data, end, position);
    }

    bool IsReading() const { return mReading; }
    bool IsMessage() const { return mForm == MESSAGE; }
    // True once a field did not fit.
    bool EndedEarly() const { return mEndedEarly; }

    void Byte(UBYTE &value);
    // Written as 0 or 1. Read: any byte other than 0 is set, or, with
    // strict, through UBYTEToBool (which traces a byte above 1).
    void Bool(bool &value, bool strict = false);
    // An enumeration or wider number carried as its low byte.
    template <typename T> void LowByte(T &value)
    {
        UBYTE byte = UBYTE(value);
        Byte(byte);
        if (mReading)
            value = T(byte);
    }
    // Big-endian in messages, little-endian in storage.
    void Word(UWORD &value);
    void Bytes(UBYTE *bytes, UWORD count);

private:
    cSoftSettingCodec(eForm form, bool reading, UBYTE *data, UWORD end, UWORD &position)
        : mForm(form), mReading(reading), mData(data), mEnd(end), mPosition(position)
    {
    }
    bool Fits(UWORD count);

    eForm mForm;
    bool mReading;
    UBYTE *mData;
    UWORD mEnd;
    UWORD &mPosition;
    bool mEndedEarly = false;
};
