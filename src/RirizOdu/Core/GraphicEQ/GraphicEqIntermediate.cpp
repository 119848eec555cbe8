/*
 * Keeps a cache of the EQ's values and compares much of what arrives with it, so that repeated
 * values mostly stop here. The constructor fills the cache and queues the parameter links between
 * this object, the unit and an optional partner. From then on EntrypointMessage takes what the
 * links deliver, updates the cache and informs the linked objects, leaving the comparison of full
 * settings and coefficients to GraphicSet and NewBandCoeffData. UpdateNewObject answers from the
 * same cache.
 */
#include "RirizOdu/Core/GraphicEQ/GraphicEqIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/RelayValue.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"

using namespace GraphicEQProtocol;

cGraphicEqIntermediate::cGraphicEqIntermediate(const char *name, const char *unitName, const char *partnerName)
    : cNetObject(name, INTERMEDIATE_PARAMETERS)
{
    // Neither array has an initialiser in the class, and later messages are compared with both, so
    // they must hold the flat defaults before a link can deliver anything.
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        mFaders[band] = cGraphicEQUnit::FLAT_FADER;
        cGraphicEQUnit::FlatBandWords(band, mWords[band]);
    }
    CreateAssignments(unitName, partnerName);
}

cGraphicEqIntermediate::~cGraphicEqIntermediate() = default;

// Parametric values go to the unit one parameter at a time, but the unit's own band changes come
// back as whole band records, which EntrypointMessage splits up again.
void cGraphicEqIntermediate::CreateAssignments(const char *unitName, const char *partnerName)
{
    // A std::string must not be built from a null pointer, so null names become empty ones here.
    const std::string self = GetName() ? GetName() : "";
    const std::string unit = unitName ? unitName : "";
    const std::string partner = partnerName ? partnerName : "";
    auto link = [](const std::string &from, UWORD source, const std::string &to, UWORD destination, bool sync,
                   bool both) { RequestParameterLink(from, source, to, destination, sync, both); };
    // The pointer is tested and not the string, since a null partner has already become an empty
    // name above.
    if (partnerName)
        for (UWORD p = 0; p < PEQ_BANDS; ++p)
            link(self, UWORD(I_PEQ_BAND_DATA + p), partner, UWORD(P_PEQ_BAND_DATA + p), false, false);
    link(self, I_LPF_TYPE, unit, P_LPF_TYPE, false, true);
    link(self, I_HPF_TYPE, unit, P_HPF_TYPE, false, true);
    for (UWORD p = 0; p < PEQ_BANDS; ++p)
    {
        link(self, UWORD(I_PEQ_GAIN + p), unit, UWORD(P_PEQ_GAIN + p), false, false);
        link(self, UWORD(I_PEQ_FREQUENCY + p), unit, UWORD(P_PEQ_FREQUENCY + p), false, false);
        link(self, UWORD(I_PEQ_WIDTH + p), unit, UWORD(P_PEQ_WIDTH + p), false, false);
        link(self, UWORD(I_PEQ_TYPE + p), unit, UWORD(P_PEQ_TYPE + p), false, false);
        link(self, UWORD(I_PEQ_Q_TYPE + p), unit, UWORD(P_PEQ_Q_TYPE + p), false, false);
        link(self, UWORD(I_PEQ_BYPASS + p), unit, UWORD(P_PEQ_BYPASS + p), false, false);
    }
    for (UWORD b = 0; b < BANDS; ++b)
        link(unit, UWORD(P_BAND_FADER + b), self, UWORD(I_BAND_FADER + b), false, true);
    link(unit, P_BYPASS, self, P_BYPASS, false, true);
    link(unit, P_TYPE, self, P_TYPE, false, true);
    link(unit, P_BAND_COEFFICIENTS, self, P_BAND_COEFFICIENTS, false, false);
    // The partner is fed from this object, not from the unit: a band's fader and words arrive on
    // I_BAND_FADER_AND_WORDS and leave again under the same method.
    if (partnerName)
    {
        for (UWORD b = 0; b < BANDS; ++b)
            link(unit, UWORD(P_BAND_FADER_AND_WORDS + b), self, UWORD(I_BAND_FADER_AND_WORDS + b), false, false);
        link(self, I_LPF_TYPE, partner, P_LPF_TYPE, false, false);
        link(self, I_HPF_TYPE, partner, P_HPF_TYPE, false, false);
        for (UWORD b = 0; b < BANDS; ++b)
            link(self, UWORD(I_BAND_FADER_AND_WORDS + b), partner, UWORD(P_BAND_FADER_AND_WORDS + b), false, false);
        link(self, P_BYPASS, partner, P_BYPASS, false, false);
        link(self, P_TYPE, partner, P_TYPE, false, false);
        link(self, P_FULL_SETTINGS, partner, P_FULL_SETTINGS, false, false);
    }
    for (UWORD p = 0; p < PEQ_BANDS; ++p)
        link(unit, UWORD(P_PEQ_BAND_DATA + p), self, UWORD(I_PEQ_BAND_DATA + p), false, false);
    for (UWORD p = 0; p < PEQ_BANDS; ++p)
        link(unit, UWORD(P_PEQ_RANGE + p), self, UWORD(I_PEQ_RANGE + p), true, false);
    link(unit, P_FULL_SETTINGS, self, P_FULL_SETTINGS, true, false);
}

void cGraphicEqIntermediate::InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes)
{
    InformValueFrom(*this, origin, method, value, bytes);
}

// Builds the layout that NewBandCoeffData reads: the band in byte 0, then the five words at bytes
// 1, 5, 9, 13 and 17. Connection and source are copied from the origin, so the message still
// carries the sender of the change.
void cGraphicEqIntermediate::InformBandWords(const cJTNetMessage &origin, UBYTE band)
{
    cJTNetMessage message{BAND_COEFFICIENTS_LENGTH};
    message.mConnectionId = origin.mConnectionId;
    message.mSource = origin.mSource;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = P_BAND_COEFFICIENTS;
    message.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferSLONG(mWords[band][i], 1 + 4 * i);
    InformOtherObjects(message);
}

void cGraphicEqIntermediate::InformGraphInvalidate(const cJTNetMessage &origin)
{
    // The value is a constant 0, because the arrival of the message is the whole signal.
    InformValue(origin, I_GRAPH_INVALIDATE, 0, 1);
}

void cGraphicEqIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == P_BYPASS || method == P_TYPE)
    {
        if (length < 1)
            return;
        (method == P_BYPASS ? mBypass : mType) = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }
    else if (method == P_FULL_SETTINGS)
    {
        if (length < FULL_SETTINGS_LENGTH)
        {
            ERR_TRACE("%s - full settings too short (%d bytes)", GetName(), length);
            return;
        }
        // Changed single parameters go out first, then the whole message is passed on, even if
        // nothing in it differed from the cache.
        GraphicSet(message);
        InformOtherObjects(message);
    }
    else if (method == P_BAND_COEFFICIENTS)
    {
        if (length >= BAND_COEFFICIENTS_LENGTH)
            NewBandCoeffData(message);
    }
    else if (method >= I_BAND_FADER_AND_WORDS && method < I_BAND_FADER_AND_WORDS + BANDS)
    {
        // Passed on without touching the cache. The faders and words held here are updated through
        // I_BAND_FADER, P_BAND_COEFFICIENTS and the full settings instead.
        InformOtherObjects(message);
    }
    else if (method >= I_BAND_FADER && method < I_BAND_FADER + BANDS)
    {
        if (length < 2)
            return;
        mFaders[method - I_BAND_FADER] = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
    }
    else if (method == I_LPF_TYPE || method == I_HPF_TYPE)
    {
        if (length < 1)
            return;
        UBYTE &cached = method == I_LPF_TYPE ? mLPFType : mHPFType;
        // A value equal to the cached one is not relayed again.
        if (message.GetDataBufferUBYTE(0) != cached)
        {
            cached = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
        }
    }
    else if (method >= I_PEQ_BAND_DATA && method < I_PEQ_BAND_DATA + PEQ_BANDS)
    {
        if (length < PEQ_BAND_DATA_LENGTH)
            return;
        // The whole record is forwarded before it is split, and whether or not it changes anything
        // in the mirror.
        InformOtherObjects(message);
        const UBYTE p = UBYTE(method - I_PEQ_BAND_DATA);
        mPEQ[p].TakeRecord(*this, message, 0, UWORD(I_PEQ_GAIN + p), PEQ_BANDS);
    }
    else if (method >= I_PEQ_GAIN && method < I_PEQ_RANGE + PEQ_BANDS)
    {
        // The parametric methods from gain to range form one run of blocks, each PEQ_BANDS long,
        // so the remainder is the band and the quotient the parameter. With twelve bands, offset
        // 27 is band 3, parameter 2. Reordering or resizing a block in the protocol changes this
        // mapping.
        const UWORD offset = method - I_PEQ_GAIN;
        if (mPEQ[offset % PEQ_BANDS].Take(offset / PEQ_BANDS, message))
            InformOtherObjects(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

// Reads at fixed offsets without any length check, so the caller must have checked for
// FULL_SETTINGS_LENGTH first. Each value that differs from the cache is stored and announced under
// its own method.
void cGraphicEqIntermediate::GraphicSet(const cJTNetMessage &message)
{
    bool graphChanged = false;
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        const UWORD fader = message.GetDataBufferUWORD(FS_BANDS + BAND_FADER_AND_WORDS_LENGTH * band);
        if (fader != mFaders[band])
        {
            mFaders[band] = fader;
            InformValue(message, UWORD(I_BAND_FADER + band), fader, 2);
        }
    }
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        bool differs = false;
        for (int i = 0; i < 5; ++i)
        {
            // Within a band's record the fader takes the first 2 bytes and the words follow, 4
            // bytes each: word 3 starts at byte 2 + 12 = 14.
            const SLONG word = message.GetDataBufferSLONG(FS_BANDS + BAND_FADER_AND_WORDS_LENGTH * band + 2 + 4 * i);
            differs = differs || word != mWords[band][i];
            // Stored on every pass, since the short-circuit above skips only the comparison.
            // Leaving the loop at the first difference would keep stale words in the cache.
            mWords[band][i] = word;
        }
        if (differs)
        {
            graphChanged = true;
            InformBandWords(message, band);
        }
    }
    // The records are 9 bytes apart, so band 2 starts 18 bytes after FS_PEQ_BANDS. The last two
    // arguments give the band's first method and the step to its next parameter.
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
        mPEQ[p].TakeRecord(*this, message, FS_PEQ_BANDS + 9 * p, UWORD(I_PEQ_GAIN + p), PEQ_BANDS);
    const UBYTE bypass = message.GetDataBufferUBYTE(FS_BYPASS);
    if (bypass != mBypass)
    {
        mBypass = bypass;
        graphChanged = true;
        InformValue(message, P_BYPASS, bypass, 1);
    }
    const UBYTE type = message.GetDataBufferUBYTE(FS_TYPE);
    if (type != mType)
    {
        mType = type;
        InformValue(message, P_TYPE, type, 1);
    }
    const UBYTE hpf = message.GetDataBufferUBYTE(FS_HPF_TYPE);
    if (hpf != mHPFType)
    {
        mHPFType = hpf;
        InformValue(message, I_HPF_TYPE, hpf, 1);
    }
    const UBYTE lpf = message.GetDataBufferUBYTE(FS_LPF_TYPE);
    if (lpf != mLPFType)
    {
        mLPFType = lpf;
        InformValue(message, I_LPF_TYPE, lpf, 1);
    }
    // Sent once at the end, however many bands changed. Only new words or a new bypass state lead
    // to it; a fader, type or filter type change alone does not.
    if (graphChanged)
        InformGraphInvalidate(message);
}

void cGraphicEqIntermediate::NewBandCoeffData(const cJTNetMessage &message)
{
    const UBYTE band = message.GetDataBufferUBYTE(0);
    // The index comes from the message and can be up to 255, so without this check the loop below
    // could write past the end of mWords.
    if (band >= BANDS)
    {
        ERR_TRACE("Band out of range: %d", band);
        return;
    }
    bool differs = false;
    for (int i = 0; i < 5; ++i)
    {
        const SLONG word = message.GetDataBufferSLONG(1 + 4 * i);
        differs = differs || word != mWords[band][i];
        mWords[band][i] = word;
    }
    // Identical words neither travel on nor cause the graph to be redrawn.
    if (!differs)
        return;
    // The message can go on as it came, because the method is P_BAND_COEFFICIENTS on both sides;
    // GraphicSet has to build one for each changed band.
    InformOtherObjects(message);
    InformGraphInvalidate(message);
}

// The source method selects the cached value, and the destination method is the one the reply is
// addressed to.
void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod == P_BAND_COEFFICIENTS)
    {
        // One method serves all the bands, so a new object needs a separate reply for each, told
        // apart by byte 0.
        for (UBYTE band = 0; band < BANDS; ++band)
        {
            mMessage.SetLength(BAND_COEFFICIENTS_LENGTH);
            mMessage.SetDataBufferUBYTE(band, 0);
            for (int i = 0; i < 5; ++i)
                mMessage.SetDataBufferSLONG(mWords[band][i], 1 + 4 * i);
            SendReply(connectionId, handle, destinationMethod);
        }
        return;
    }
    if (sourceMethod == P_BYPASS || sourceMethod == P_TYPE || sourceMethod == I_LPF_TYPE ||
        sourceMethod == I_HPF_TYPE || sourceMethod == I_GRAPH_INVALIDATE)
    {
        const UBYTE value = sourceMethod == P_BYPASS     ? mBypass
                            : sourceMethod == P_TYPE     ? mType
                            : sourceMethod == I_LPF_TYPE ? mLPFType
                            : sourceMethod == I_HPF_TYPE ? mHPFType
                                                         : 0;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
    }
    else if (sourceMethod >= I_BAND_FADER && sourceMethod < I_BAND_FADER + BANDS)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mFaders[sourceMethod - I_BAND_FADER], 0);
    }
    else if (sourceMethod >= I_PEQ_GAIN && sourceMethod < I_PEQ_RANGE + PEQ_BANDS)
    {
        // Same split into band and parameter as in EntrypointMessage; the two must stay in step.
        const UWORD offset = sourceMethod - I_PEQ_GAIN;
        mPEQ[offset % PEQ_BANDS].Pack(offset / PEQ_BANDS, mMessage);
    }
    else
    {
        // Full settings and whole band records also end up here, as they are not rebuilt from the
        // cache.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
