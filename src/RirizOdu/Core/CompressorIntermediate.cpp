/*
 * Relays compressor parameters between the unit, an optional partner and other listeners, keeping
 * a copy so that a new listener can be answered without asking the unit. Links are requested once,
 * in the constructor. After that EntrypointMessage checks the length, stores the value and passes
 * it on, and UpdateNewObject builds replies from the stored copy. Side-chain records are also
 * split into single parameters, and only those whose value changed are sent on, which keeps a
 * value from circulating between linked objects.
 */
#include "RirizOdu/Core/CompressorIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

namespace CompressorIntermediateDetail
{
// FIRST to LAST_CACHED live in mCache, indexed by parameter minus FIRST. Band parameters start at
// BAND_FIRST and have arrays of their own.
constexpr UWORD FIRST = cCompressor::P_THRESHOLD;
constexpr UWORD LAST_CACHED = cCompressor::P_SC_BAND_PASS_FREQ;
constexpr UWORD BAND_FIRST = cCompressor::P_SC_BAND_GAIN;
constexpr UWORD INITIAL_RATIO = 256;
constexpr UWORD INITIAL_BAND_FREQUENCY = 41314;
constexpr UWORD INITIAL_BAND_WIDTH = 3328;
constexpr int BAND_RECORD = cCompressor::BAND_RECORD_LENGTH;

// The band parameter's kind (0 gain .. 5 bypass) and band.
int BandKind(UWORD parameter) { return (parameter - BAND_FIRST) / 2; }
// Band parameters are interleaved, both bands of one kind side by side. Offset 7 is kind 7 / 2 =
// 3, the type, of band 7 % 2 = 1.
UBYTE BandOf(UWORD parameter) { return UBYTE((parameter - BAND_FIRST) % 2); }
} // namespace CompressorIntermediateDetail

using namespace CompressorIntermediateDetail;

cCompressorIntermediate::cCompressorIntermediate(const char *name, const char *unitName, const char *partnerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Starting values for a listener that connects before the first message arrives.
    mCache[cCompressor::P_RATIO - FIRST] = INITIAL_RATIO;
    mCache[cCompressor::P_SC_BAND_PASS_FREQ - FIRST] = cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
    for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        mBandFrequency[band] = INITIAL_BAND_FREQUENCY;
        mBandWidth[band] = INITIAL_BAND_WIDTH;
    }
    // A null unit name becomes an empty string, since a std::string cannot be built from null. The
    // partner stays a pointer because null there means that there is no partner.
    CreateAssignments(unitName ? unitName : "", partnerName);
}

cCompressorIntermediate::~cCompressorIntermediate() = default;

// The first object of a request is the source and the second the destination. Controls are linked
// to the partner first and then to the unit.
void cCompressorIntermediate::CreateAssignments(const std::string &unit, const char *partner)
{
    const std::string self = GetName() ? GetName() : "";
    // Every control parameter but the make-up range.
    std::vector<UWORD> controls = {cCompressor::P_TYPE};
    for (UWORD p = cCompressor::P_THRESHOLD; p <= cCompressor::P_RELEASE; ++p)
        controls.push_back(p);
    controls.push_back(cCompressor::P_MAKEUP);
    controls.push_back(cCompressor::P_ENABLE);
    for (UWORD p = cCompressor::P_ATTACK_STATE; p <= cCompressor::P_PARALLEL; ++p)
        controls.push_back(p);

    if (partner)
        for (UWORD p : controls)
            RequestParameterLink(self, p, partner, p, false, false);
    for (UWORD p : controls)
    {
        RequestParameterLink(unit, p, self, p, true, true);
        // The range follows the model, unit to intermediate only.
        if (p == cCompressor::P_RELEASE)
            RequestParameterLink(unit, cCompressor::P_MAKEUP_RANGE, self, cCompressor::P_MAKEUP_RANGE, true, false);
    }
    // The partner gets the side chain as whole records, with no links for the single parameters.
    if (partner)
        for (UWORD p : {UWORD(cCompressor::P_SC_BAND_FULL), UWORD(cCompressor::P_SC_BAND_FULL + 1),
                        UWORD(cCompressor::P_SC_PARAMETRIC)})
            RequestParameterLink(self, p, partner, p, false, false);
    // Single side-chain parameters go from here to the unit, while the unit reports back in whole
    // records through the links further down. SplitBand turns those back into single parameters.
    for (UWORD p = cCompressor::P_SC_BYPASSED; p <= cCompressor::P_SC_BAND_PASS_FREQ; ++p)
        RequestParameterLink(self, p, unit, p, false, false);
    for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
        for (int kind = 0; kind < 6; ++kind)
        {
            // The inverse of BandKind and BandOf: kind 5 of band 1 is BAND_FIRST + 11.
            const UWORD p = UWORD(BAND_FIRST + 2 * kind + band);
            RequestParameterLink(self, p, unit, p, false, false);
        }
    for (UWORD p : {UWORD(cCompressor::P_SC_BAND_FULL), UWORD(cCompressor::P_SC_BAND_FULL + 1)})
        RequestParameterLink(unit, p, self, p, false, false);
    RequestParameterLink(unit, cCompressor::P_SC_PARAMETRIC, self, cCompressor::P_SC_PARAMETRIC, true, false);
}

// Payload bytes of a single parameter. EntrypointMessage uses it as the least length to accept and
// UpdateNewObject as the length to send, so an entry here changes both.
int cCompressorIntermediate::WireLength(UWORD parameter)
{
    switch (parameter)
    {
    case cCompressor::P_KNEE:
    case cCompressor::P_ENABLE:
    case cCompressor::P_TYPE:
    case cCompressor::P_ATTACK_STATE:
    case cCompressor::P_RECOVERY_STATE:
    case cCompressor::P_BURN_STATE:
    case cCompressor::P_TRANSIENT_STATE:
    case cCompressor::P_AMP76_RATIO:
    case cCompressor::P_AB:
    case cCompressor::P_BRUVIK_DETECTOR:
    case cCompressor::P_LEVEL_AMP_LIMIT:
    case cCompressor::P_PARALLEL:
    case cCompressor::P_SC_BYPASSED:
    case cCompressor::P_SC_BAND_PASS:
        return 1;
    case cCompressor::P_MAKEUP_RANGE:
        // The range is a list and not a single value; 0 lets a message of any length through, and
        // it is passed on without being cached.
        return 0;
    default:
        // Gain, frequency and width are words; type, Q type and bypass are bytes.
        if (parameter >= BAND_FIRST)
            return BandKind(parameter) < 3 ? 2 : 1;
        return 2;
    }
}

UWORD cCompressorIntermediate::GetCached(UWORD parameter) const
{
    // Anything outside the cached run gives 0, the band parameters included, so 0 does not prove
    // that a value was stored.
    return parameter >= FIRST && parameter <= LAST_CACHED ? mCache[parameter - FIRST] : 0;
}

// Returns whether the stored value changed, which the callers use to decide whether to tell
// others. There is no check against FIRST, so the caller must have rejected lower parameters.
bool cCompressorIntermediate::StoreSideChainParameter(UWORD parameter, UWORD value)
{
    if (parameter <= LAST_CACHED)
    {
        UWORD &cached = mCache[parameter - FIRST];
        if (cached == value)
            return false;
        cached = value;
        return true;
    }
    const UBYTE band = BandOf(parameter);
    bool changed = false;
    // The comparison is made after conversion to the slot's own type, so two words that convert to
    // the same stored value count as no change.
    auto store = [&changed](auto &slot, auto v) {
        if (slot != v)
        {
            slot = v;
            changed = true;
        }
    };
    switch (BandKind(parameter))
    {
    case 0:
        store(mBandGain[band], UWORDToGain(value));
        break;
    case 1:
        store(mBandFrequency[band], value);
        break;
    case 2:
        store(mBandWidth[band], value);
        break;
    case 3:
        store(mBandType[band], UBYTE(value));
        break;
    case 4:
        store(mBandQType[band], UBYTE(value));
        break;
    default:
        // Any non-zero value is stored as 1, so a change from one non-zero byte to another is not
        // reported.
        store(mBandBypass[band], UBYTE(value ? 1 : 0));
        break;
    }
    return changed;
}

void cCompressorIntermediate::InformSplit(const cJTNetMessage &received, UWORD parameter, UWORD value)
{
    // Works on a copy, so the received message keeps its method and payload; a full record is
    // still being read for the second band after the first band's parts have gone out.
    cJTNetMessage message(received);
    message.mMethod = parameter;
    if (WireLength(parameter) == 2)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
    }
    else
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    InformOtherObjects(message);
}

// Reads nine bytes from the offset, so the caller must have checked the length beforehand.
void cCompressorIntermediate::SplitBand(const cJTNetMessage &received, UBYTE band, int offset)
{
    // Band record: gain word, frequency, width, type, Q type, bypass.
    const UWORD fields[6] = {
        received.GetDataBufferUWORD(offset),     received.GetDataBufferUWORD(offset + 2),
        received.GetDataBufferUWORD(offset + 4), received.GetDataBufferUBYTE(offset + 6),
        received.GetDataBufferUBYTE(offset + 7), BoolToUBYTE(received.GetDataBufferUBYTE(offset + 8) != 0)};
    // The kinds match the order of the fields array, so the index serves both to pick the value
    // and to form the parameter number.
    for (int kind = 0; kind < 6; ++kind)
    {
        const UWORD parameter = UWORD(BAND_FIRST + 2 * kind + band);
        if (StoreSideChainParameter(parameter, fields[kind]))
            InformSplit(received, parameter, fields[kind]);
    }
}

// Control parameters are passed on each time they arrive, changed or not. Side-chain records are
// passed on whole and then in changed parts, and single side-chain parameters only when they
// change.
void cCompressorIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Everything outside the compressor's own range belongs to the base class.
    if (method < FIRST || method > cCompressor::P_LAST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Records have fixed lengths of their own that WireLength does not cover, so they are picked
    // out first.
    const int needed = method == cCompressor::P_SC_PARAMETRIC ? cCompressor::SIDE_CHAIN_RECORD_LENGTH
                       : method == cCompressor::P_SC_BAND_FULL || method == cCompressor::P_SC_BAND_FULL + 1
                           ? BAND_RECORD
                           : WireLength(method);
    // A short message is neither stored nor passed on, since the reads below would run past its
    // data. A longer one is accepted and the extra bytes are ignored.
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    if (method < cCompressor::P_SC_BYPASSED)
    {
        // The four switches are kept as 0 or 1, so that a new listener never
        // gets a byte it would name a bad boolean; the message itself goes
        // on as it came.
        const bool isSwitch = method == cCompressor::P_KNEE || method == cCompressor::P_ENABLE ||
                              method == cCompressor::P_BRUVIK_DETECTOR || method == cCompressor::P_PARALLEL;
        if (isSwitch)
            mCache[method - FIRST] = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        else if (method != cCompressor::P_MAKEUP_RANGE)
            mCache[method - FIRST] =
                WireLength(method) == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    }
    if (method == cCompressor::P_SC_PARAMETRIC)
    {
        // The whole record goes first, for listeners linked to the record; those linked to single
        // parameters get the changed parts after it.
        InformOtherObjects(message);
        const UWORD heads[3] = {BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0),
                                BoolToUBYTE(message.GetDataBufferUBYTE(1) != 0), message.GetDataBufferUWORD(2)};
        // Relies on bypass, band pass and band-pass frequency having consecutive numbers from
        // P_SC_BYPASSED.
        for (int i = 0; i < 3; ++i)
            if (StoreSideChainParameter(UWORD(cCompressor::P_SC_BYPASSED + i), heads[i]))
                InformSplit(message, UWORD(cCompressor::P_SC_BYPASSED + i), heads[i]);
        // The two bands follow the four bytes of the heads: two switches and one word.
        for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
            SplitBand(message, band, 4 + BAND_RECORD * band);
        return;
    }
    if (method == cCompressor::P_SC_BAND_FULL || method == cCompressor::P_SC_BAND_FULL + 1)
    {
        InformOtherObjects(message);
        SplitBand(message, UBYTE(method - cCompressor::P_SC_BAND_FULL), 0);
        return;
    }
    UWORD value = WireLength(method) == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // Switches are brought to 0 or 1 before the comparison: after a 5 has been stored as 1, a 7
    // counts as unchanged and is not passed on. The message itself keeps its original byte.
    if (method == cCompressor::P_SC_BYPASSED || method == cCompressor::P_SC_BAND_PASS ||
        (method >= BAND_FIRST && BandKind(method) == 5))
        value = BoolToUBYTE(value != 0);
    if (StoreSideChainParameter(method, value))
        InformOtherObjects(message);
}

// Answers a new listener from the stored copy. Each branch fills mMessage with the length and
// layout that a live message for that parameter has, and the one SendReply at the end sends it.
void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // Has its own branch because EntrypointMessage does not cache the range and WireLength gives 0
    // for it, so the list is worked out from the cached model.
    if (sourceMethod == cCompressor::P_MAKEUP_RANGE)
    {
        // The relay's own list for the cached model: the unit's minimum, and
        // +15 dB for the bus model and +18 dB for every other, the ducker too (it
        // runs no make-up, so its screen's range changes nothing).
        const ULONG model = mCache[cCompressor::P_TYPE - FIRST];
        const GAIN maximum = model == COMP_TYPE_BUS ? GAIN(3840) : GAIN(4608);
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(GainToUWORD(CompressorMaths::MinMakeupGain(model)), 0);
        mMessage.SetDataBufferUWORD(GainToUWORD(maximum), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
    }
    else if (sourceMethod >= FIRST && sourceMethod <= LAST_CACHED)
    {
        const UWORD value = mCache[sourceMethod - FIRST];
        mMessage.SetLength(UWORD(WireLength(sourceMethod)));
        if (WireLength(sourceMethod) == 2)
            mMessage.SetDataBufferUWORD(value, 0);
        else
            mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    else if (sourceMethod >= BAND_FIRST && sourceMethod <= cCompressor::P_LAST)
    {
        const UBYTE band = BandOf(sourceMethod);
        // Ordered as BandKind counts them, the same order as the cases in StoreSideChainParameter;
        // a new kind must take the same place in both.
        const UWORD values[6] = {GainToUWORD(mBandGain[band]),
                                 mBandFrequency[band],
                                 mBandWidth[band],
                                 mBandType[band],
                                 mBandQType[band],
                                 mBandBypass[band]};
        const UWORD value = values[BandKind(sourceMethod)];
        mMessage.SetLength(UWORD(WireLength(sourceMethod)));
        if (WireLength(sourceMethod) == 2)
            mMessage.SetDataBufferUWORD(value, 0);
        else
            mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    else
    {
        // The base class deals with the rest, and the return keeps SendReply from sending whatever
        // an earlier reply left in mMessage.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
