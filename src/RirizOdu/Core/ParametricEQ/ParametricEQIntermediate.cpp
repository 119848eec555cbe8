#include "RirizOdu/Core/ParametricEQ/ParametricEQIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/RelayValue.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQProtocol.h"

using namespace ParametricEQProtocol;


cParametricEQIntermediate::cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit)
    : cParametricEQIntermediate(name, bands, firstUnit, secondUnit,
                                {false, IntermediateParameterCount(bands), P_PARAMETRIC_DATA, INTERMEDIATE_BAND_BASE,
                                 UNIT_BAND_BASE, 8, 1})
{
}

cParametricEQIntermediate::cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit, const sLayout &layout)
    : cNetObject(name, layout.mParameterCount), mLayout(layout), mBands(bands), mBand(new sBand[bands ? bands : 1])
{
    CreateAssignments(firstUnit, secondUnit);
}

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit)
    : cParametricEQIntermediate(name, bands, firstUnit, secondUnit,
                                {true, SideChainParameterCount(bands), SC_P_PARAMETRIC_DATA, SC_BAND_BASE,
                                 SC_BAND_BASE, 7, 4})
{
}

cParametricEQIntermediate::~cParametricEQIntermediate()
{
    Unregister();
}

void cParametricEQIntermediate::CreateAssignments(const char *firstUnit, const char *secondUnit)
{
    const std::string self = GetName() ? GetName() : "";
    const UWORD unitData = mLayout.mUnitBandBase;
    if (secondUnit)
    {
        for (UBYTE b = 0; b < mBands; ++b)
            RequestParameterLink(self, BandParameter(FIELD_DATA, b), secondUnit, UWORD(unitData + b), false, false);
        RequestParameterLink(self, mLayout.mParametricData, secondUnit, mLayout.mParametricData, false, false);
    }
    RequestParameterLink(self, P_BYPASS, firstUnit, P_BYPASS, false, false);
    if (mLayout.mSideChain)
    {
        RequestParameterLink(self, SC_P_BAND_PASS, firstUnit, SC_P_BAND_PASS, false, false);
        RequestParameterLink(self, SC_P_BAND_PASS_FREQUENCY, firstUnit, SC_P_BAND_PASS_FREQUENCY, false, false);
    }
    for (UBYTE b = 0; b < mBands; ++b)
        for (UWORD field = FIELD_GAIN; field <= FIELD_BYPASS; ++field)
            RequestParameterLink(self, BandParameter(field, b), firstUnit, UWORD(unitData + field * mBands + b),
                                 false, false);
    for (UBYTE b = 0; b < mBands; ++b)
        RequestParameterLink(firstUnit, UWORD(unitData + b), self, BandParameter(FIELD_DATA, b), false, false);
    if (!mLayout.mSideChain)
        for (UBYTE b = 0; b < mBands; ++b)
            RequestParameterLink(firstUnit, UWORD(unitData + FIELD_RANGE * mBands + b), self,
                                 BandParameter(FIELD_RANGE, b), true, false);
    RequestParameterLink(firstUnit, mLayout.mParametricData, self, mLayout.mParametricData, true, false);
}

void cParametricEQIntermediate::InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes)
{
    InformValueFrom(*this, origin, method, value, bytes);
}

void cParametricEQIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == mLayout.mParametricData)
    {
        if (length < mLayout.mDataHeader + BAND_RECORD_LENGTH * mBands)
        {
            ERR_TRACE("%s - parametric data too short (%d bytes)", GetName(), length);
            return;
        }
        InformOtherObjects(message);
        SetParametric(message);
        return;
    }
    if (method == P_BYPASS)
    {
        if (length >= 1 && UBYTEToBool(message.GetDataBufferUBYTE(0)) != mBypass)
        {
            mBypass = !mBypass;
            InformOtherObjects(message);
        }
        return;
    }
    if (mLayout.mSideChain && method == SC_P_BAND_PASS)
    {
        if (length >= 1 && UBYTEToBool(message.GetDataBufferUBYTE(0)) != mBandPass)
        {
            mBandPass = !mBandPass;
            InformOtherObjects(message);
        }
        return;
    }
    if (mLayout.mSideChain && method == SC_P_BAND_PASS_FREQUENCY)
    {
        if (length >= 2 && message.GetDataBufferUWORD(0) != mBandPassFrequency)
        {
            mBandPassFrequency = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    }
    if (mBands && method >= mLayout.mBandBase && method < mLayout.mBandBase + mLayout.mFields * mBands)
    {
        const UWORD offset = method - mLayout.mBandBase;
        if (HandleBandField(offset / mBands, UBYTE(offset % mBands), message))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cParametricEQIntermediate::HandleBandField(UWORD field, UBYTE band, const cJTNetMessage &message)
{
    sBand &mirror = mBand[band];
    const UWORD length = message.GetLength();
    switch (field)
    {
    case FIELD_DATA:
        if (length < BAND_RECORD_LENGTH)
            return false;
        InformOtherObjects(message);
        SetBandData(band, message, 0);
        return false;
    case FIELD_GAIN:
        if (length < 2 || UWORDToGain(message.GetDataBufferUWORD(0)) == mirror.mGain)
            return false;
        mirror.mGain = UWORDToGain(message.GetDataBufferUWORD(0));
        return true;
    case FIELD_FREQUENCY:
        if (length < 2 || message.GetDataBufferUWORD(0) == mirror.mFrequency)
            return false;
        mirror.mFrequency = message.GetDataBufferUWORD(0);
        return true;
    case FIELD_WIDTH:
        if (length < 2 || message.GetDataBufferUWORD(0) == mirror.mWidth)
            return false;
        mirror.mWidth = message.GetDataBufferUWORD(0);
        return true;
    case FIELD_TYPE:
        if (length < 1 || message.GetDataBufferUBYTE(0) == mirror.mType)
            return false;
        mirror.mType = message.GetDataBufferUBYTE(0);
        return true;
    case FIELD_Q_TYPE:
        if (length < 1 || message.GetDataBufferUBYTE(0) == mirror.mQType)
            return false;
        mirror.mQType = message.GetDataBufferUBYTE(0);
        return true;
    case FIELD_BYPASS:
        if (length < 1 || UBYTEToBool(message.GetDataBufferUBYTE(0)) == mirror.mBypass)
            return false;
        mirror.mBypass = !mirror.mBypass;
        return true;
    case FIELD_RANGE:
        if (length < 4)
            return false;
        if (message.GetDataBufferUWORD(0) == mirror.mLower && message.GetDataBufferUWORD(2) == mirror.mUpper)
            return false;
        mirror.mLower = message.GetDataBufferUWORD(0);
        mirror.mUpper = message.GetDataBufferUWORD(2);
        return true;
    default:
        return false;
    }
}

void cParametricEQIntermediate::SetParametric(const cJTNetMessage &message)
{
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bypass != mBypass)
    {
        mBypass = bypass;
        InformValue(message, P_BYPASS, BoolToUBYTE(bypass), 1);
    }
    if (mLayout.mSideChain)
    {
        const bool bandPass = UBYTEToBool(message.GetDataBufferUBYTE(1));
        if (bandPass != mBandPass)
        {
            mBandPass = bandPass;
            InformValue(message, SC_P_BAND_PASS, BoolToUBYTE(bandPass), 1);
        }
        const UWORD frequency = message.GetDataBufferUWORD(2);
        if (frequency != mBandPassFrequency)
        {
            mBandPassFrequency = frequency;
            InformValue(message, SC_P_BAND_PASS_FREQUENCY, frequency, 2);
        }
    }
    for (UBYTE band = 0; band < mBands; ++band)
        SetBandData(band, message, mLayout.mDataHeader + BAND_RECORD_LENGTH * band);
}

void cParametricEQIntermediate::SetBandData(UBYTE band, const cJTNetMessage &message, int offset)
{
    const ParametricEQDesign::sBandRecord record = ParametricEQDesign::ReadBandRecord(message, offset);
    sBand &mirror = mBand[band];
    if (record.mGain != mirror.mGain)
    {
        mirror.mGain = record.mGain;
        InformValue(message, BandParameter(FIELD_GAIN, band), GainToUWORD(record.mGain), 2);
    }
    if (record.mFrequency != mirror.mFrequency)
    {
        mirror.mFrequency = record.mFrequency;
        InformValue(message, BandParameter(FIELD_FREQUENCY, band), record.mFrequency, 2);
    }
    if (record.mWidth != mirror.mWidth)
    {
        mirror.mWidth = record.mWidth;
        InformValue(message, BandParameter(FIELD_WIDTH, band), record.mWidth, 2);
    }
    if (record.mType != mirror.mType)
    {
        mirror.mType = record.mType;
        InformValue(message, BandParameter(FIELD_TYPE, band), record.mType, 1);
    }
    if (record.mQType != mirror.mQType)
    {
        mirror.mQType = record.mQType;
        InformValue(message, BandParameter(FIELD_Q_TYPE, band), record.mQType, 1);
    }
    if (record.mBypass != mirror.mBypass)
    {
        mirror.mBypass = record.mBypass;
        InformValue(message, BandParameter(FIELD_BYPASS, band), BoolToUBYTE(record.mBypass), 1);
    }
}

void cParametricEQIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod == P_BYPASS)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 0);
    }
    else if (mLayout.mSideChain && sourceMethod == SC_P_BAND_PASS)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mBandPass), 0);
    }
    else if (mLayout.mSideChain && sourceMethod == SC_P_BAND_PASS_FREQUENCY)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mBandPassFrequency, 0);
    }
    else if (mBands && sourceMethod >= BandParameter(FIELD_GAIN, 0) &&
             sourceMethod < mLayout.mBandBase + mLayout.mFields * mBands)
    {
        const UWORD offset = sourceMethod - mLayout.mBandBase;
        const sBand &mirror = mBand[offset % mBands];
        switch (offset / mBands)
        {
        case FIELD_GAIN:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(GainToUWORD(mirror.mGain), 0);
            break;
        case FIELD_FREQUENCY:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(mirror.mFrequency, 0);
            break;
        case FIELD_WIDTH:
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(mirror.mWidth, 0);
            break;
        case FIELD_TYPE:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(UBYTE(mirror.mType), 0);
            break;
        case FIELD_Q_TYPE:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(mirror.mQType, 0);
            break;
        case FIELD_BYPASS:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(BoolToUBYTE(mirror.mBypass), 0);
            break;
        default: // the frequency range
            mMessage.SetLength(5);
            mMessage.SetDataBufferUWORD(mirror.mLower, 0);
            mMessage.SetDataBufferUWORD(mirror.mUpper, 2);
            mMessage.SetDataBufferUBYTE(0, 4);
            break;
        }
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
