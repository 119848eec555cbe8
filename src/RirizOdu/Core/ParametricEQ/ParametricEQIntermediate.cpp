/*
 * Keeps a mirror of the EQ's values and sits between its clients and one or two units. A client's
 * edit updates the mirror and is passed on through the links, and the first unit answers with
 * records or whole-EQ data that are compared with the mirror and split into single values. Since
 * unchanged values are not passed on, such a round trip ends here. One set of methods serves the
 * plain and the side-chain EQ, with sLayout supplying the numbering and the header size.
 */
#include "RirizOdu/Core/ParametricEQ/ParametricEQIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/RelayValue.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"

using namespace ParametricEQProtocol;


// The plain EQ has 8 fields per band and a header of one byte, the bypass. Its band parameters
// have separate bases for the relay and for the unit.
cParametricEQIntermediate::cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit)
    : cParametricEQIntermediate(name, bands, firstUnit, secondUnit,
                                {false, IntermediateParameterCount(bands), P_PARAMETRIC_DATA, INTERMEDIATE_BAND_BASE,
                                 UNIT_BAND_BASE, 8, 1})
{
}

// The layout and band count must be set before CreateAssignments, which numbers its links with
// them. The mirror array has at least one entry, even for zero bands.
cParametricEQIntermediate::cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit, const sLayout &layout)
    : cNetObject(name, layout.mParameterCount), mLayout(layout), mBands(bands), mBand(new sEQBandMirror[bands ? bands : 1])
{
    CreateAssignments(firstUnit, secondUnit);
}

// The side-chain form shares one band base with its unit, has no range field, and has a 4-byte
// header: bypass, band-pass switch and the two bytes of the band-pass frequency.
cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char *name, UBYTE bands, const char *firstUnit,
                                                     const char *secondUnit)
    : cParametricEQIntermediate(name, bands, firstUnit, secondUnit,
                                {true, SideChainParameterCount(bands), SC_P_PARAMETRIC_DATA, SC_BAND_BASE,
                                 SC_BAND_BASE, 7, 4})
{
}

cParametricEQIntermediate::~cParametricEQIntermediate() = default;

void cParametricEQIntermediate::CreateAssignments(const char *firstUnit, const char *secondUnit)
{
    const std::string self = GetName() ? GetName() : "";
    const UWORD unitData = mLayout.mUnitBandBase;
    // The second unit gets whole records and whole-EQ data but no single fields, so it takes over
    // the first unit's words instead of designing its own. No link leads from it back to the
    // relay.
    if (secondUnit)
    {
        for (UBYTE b = 0; b < mBands; ++b)
            RequestParameterLink(self, BandParameter(FIELD_DATA, b), secondUnit, UWORD(unitData + b), false, false);
        RequestParameterLink(self, mLayout.mParametricData, secondUnit, mLayout.mParametricData, false, false);
    }
    // The first unit gets single values only. Records are not linked towards it, because it is the
    // one that computes their words.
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
    // What the first unit reports back: band records, the frequency ranges where the layout has
    // them, and whole-EQ data.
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
        // The header plus 29 bytes per band: 117 bytes for four bands, or 120 for the side chain.
        // SetParametric reads without any further check.
        if (length < mLayout.mDataHeader + BAND_RECORD_LENGTH * mBands)
        {
            ERR_TRACE("%s - parametric data too short (%d bytes)", GetName(), length);
            return;
        }
        // Passed on in one piece, words included, for the second unit. SetParametric then informs
        // the single values.
        InformOtherObjects(message);
        SetParametric(message);
        return;
    }
    if (method == P_BYPASS)
    {
        // A repeated value stops here. That matters because the unit answers a bypass change with
        // whole-EQ data that comes back to this relay.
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
        // Parameters run field by field with one number per band: with 4 bands, offset 6 is field
        // 1 of band 2.
        const UWORD offset = method - mLayout.mBandBase;
        if (HandleBandField(offset / mBands, UBYTE(offset % mBands), message))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// The result tells the caller whether it still has to pass the message on.
bool cParametricEQIntermediate::HandleBandField(UWORD field, UBYTE band, const cJTNetMessage &message)
{
    if (field != FIELD_DATA)
        return mBand[band].Take(field - FIELD_GAIN, message);
    if (message.GetLength() < BAND_RECORD_LENGTH)
        return false;
    // A record is passed on right here, and the false below keeps the caller from sending it a
    // second time.
    InformOtherObjects(message);
    SetBandData(band, message, 0);
    return false;
}

// The caller has checked the length. Each value is compared with the kept one, so only differences
// are informed.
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
        // Bytes 1 to 3 are header only in side-chain data; in the plain layout the first band
        // record already starts at byte 1.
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
    // Band 2 starts at 1 + 58 = 59, or at 62 for the side chain.
    for (UBYTE band = 0; band < mBands; ++band)
        SetBandData(band, message, mLayout.mDataHeader + BAND_RECORD_LENGTH * band);
}

void cParametricEQIntermediate::SetBandData(UBYTE band, const cJTNetMessage &message, int offset)
{
    // Passes the number of the band's gain parameter and mBands as the step, since the fields of
    // one band lie mBands numbers apart.
    mBand[band].TakeRecord(*this, message, offset, BandParameter(FIELD_GAIN, band), mBands);
}

// Answers a request for one current value: the mirror's value is packed into mMessage and sent to
// the given connection and handle.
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
        // The mirror counts its fields from the gain, hence the subtraction. Band records and
        // whole-EQ data lie outside this branch and go to the base class.
        const UWORD offset = sourceMethod - mLayout.mBandBase;
        mBand[offset % mBands].Pack(offset / mBands - FIELD_GAIN, mMessage);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
