#include "RirizOdu/Core/EQBandMirror.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "RirizOdu/Core/RelayValue.h"

bool sEQBandMirror::Take(int field, const cJTNetMessage &message)
{
    const UWORD length = message.GetLength();
    switch (field)
    {
    case GAIN_FIELD:
        if (length < 2 || UWORDToGain(message.GetDataBufferUWORD(0)) == mGain)
            return false;
        mGain = UWORDToGain(message.GetDataBufferUWORD(0));
        return true;
    case FREQUENCY_FIELD:
    case WIDTH_FIELD:
    {
        UWORD &value = field == FREQUENCY_FIELD ? mFrequency : mWidth;
        if (length < 2 || message.GetDataBufferUWORD(0) == value)
            return false;
        value = message.GetDataBufferUWORD(0);
        return true;
    }
    case TYPE_FIELD:
        if (length < 1 || message.GetDataBufferUBYTE(0) == mType)
            return false;
        mType = message.GetDataBufferUBYTE(0);
        return true;
    case Q_TYPE_FIELD:
        if (length < 1 || message.GetDataBufferUBYTE(0) == mQType)
            return false;
        mQType = message.GetDataBufferUBYTE(0);
        return true;
    case BYPASS_FIELD:
        if (length < 1 || UBYTEToBool(message.GetDataBufferUBYTE(0)) == mBypass)
            return false;
        mBypass = !mBypass;
        return true;
    case RANGE_FIELD:
        if (length < 4 || (message.GetDataBufferUWORD(0) == mLower && message.GetDataBufferUWORD(2) == mUpper))
            return false;
        mLower = message.GetDataBufferUWORD(0);
        mUpper = message.GetDataBufferUWORD(2);
        return true;
    default:
        return false;
    }
}

void sEQBandMirror::Pack(int field, cJTNetMessage &message) const
{
    switch (field)
    {
    case GAIN_FIELD:
    case FREQUENCY_FIELD:
    case WIDTH_FIELD:
        message.SetLength(2);
        message.SetDataBufferUWORD(field == GAIN_FIELD        ? GainToUWORD(mGain)
                                   : field == FREQUENCY_FIELD ? mFrequency
                                                              : mWidth,
                                   0);
        break;
    case TYPE_FIELD:
    case Q_TYPE_FIELD:
    case BYPASS_FIELD:
        message.SetLength(1);
        message.SetDataBufferUBYTE(field == TYPE_FIELD     ? UBYTE(mType)
                                   : field == Q_TYPE_FIELD ? mQType
                                                           : BoolToUBYTE(mBypass),
                                   0);
        break;
    default:
        message.SetLength(5);
        message.SetDataBufferUWORD(mLower, 0);
        message.SetDataBufferUWORD(mUpper, 2);
        message.SetDataBufferUBYTE(0, 4);
        break;
    }
}

void sEQBandMirror::TakeRecord(cNetObject &relay, const cJTNetMessage &record, int offset, UWORD first,
                               UWORD stride)
{
    auto parameter = [first, stride](int field) { return UWORD(first + field * stride); };
    const GAIN gain = UWORDToGain(record.GetDataBufferUWORD(offset));
    if (gain != mGain)
    {
        mGain = gain;
        InformValueFrom(relay, record, parameter(GAIN_FIELD), GainToUWORD(gain), 2);
    }
    if (record.GetDataBufferUWORD(offset + 2) != mFrequency)
    {
        mFrequency = record.GetDataBufferUWORD(offset + 2);
        InformValueFrom(relay, record, parameter(FREQUENCY_FIELD), mFrequency, 2);
    }
    if (record.GetDataBufferUWORD(offset + 4) != mWidth)
    {
        mWidth = record.GetDataBufferUWORD(offset + 4);
        InformValueFrom(relay, record, parameter(WIDTH_FIELD), mWidth, 2);
    }
    if (record.GetDataBufferUBYTE(offset + 6) != mType)
    {
        mType = record.GetDataBufferUBYTE(offset + 6);
        InformValueFrom(relay, record, parameter(TYPE_FIELD), UWORD(mType), 1);
    }
    if (record.GetDataBufferUBYTE(offset + 7) != mQType)
    {
        mQType = record.GetDataBufferUBYTE(offset + 7);
        InformValueFrom(relay, record, parameter(Q_TYPE_FIELD), mQType, 1);
    }
    const bool bypass = UBYTEToBool(record.GetDataBufferUBYTE(offset + 8));
    if (bypass != mBypass)
    {
        mBypass = bypass;
        InformValueFrom(relay, record, parameter(BYPASS_FIELD), BoolToUBYTE(bypass), 1);
    }
}
