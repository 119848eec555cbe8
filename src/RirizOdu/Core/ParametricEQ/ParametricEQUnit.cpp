/*
 * Keeps a parametric EQ's settings in non-volatile storage, designs each band's words from them,
 * and reports changes to the driver, to linked objects and to MIDI. An edit of one value is stored
 * first; RecalculateBandAndUpdate then designs, sends and informs, in that order. Band records and
 * whole-EQ data bring their own words, which are stored and sent without a new design. The bypass
 * has to be stored before a band is designed, because it decides between the real and the flat
 * design. Messages are built in the shared mMessage, so one must be sent before the next is
 * packed.
 */
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/StorageRegion.h"

using namespace ParametricEQProtocol;
using namespace ParametricEQDesign;

namespace ParametricEQUnit
{
// Default frequency codes, indexed by band. The twelve-band list is not ascending (39831 is
// followed by 29873), so the index carries meaning and the entries must not be sorted.
const UWORD FREQUENCIES_4[4] = {18327, 26007, 42798, 52014};
const UWORD FREQUENCIES_10[10] = {18327, 19915, 24099, 26007, 32098, 39831, 46664, 50530, 52014, 54709};
const UWORD FREQUENCIES_12[12] = {14420, 18327, 22611, 28243, 32665, 39831,
                                  29873, 49643, 52014, 53758, 54709, 55921};
// Normal frequency limits per band. The tables for 4 and 8 bands also serve 3 and 6 bands, which
// use their first entries.
const UWORD LOWER_2[2] = {10699, 22611};
const UWORD UPPER_2[2] = {47406, 56622};
const UWORD LOWER_4[4] = {10699, 14420, 32098, 41314};
const UWORD UPPER_4[4] = {26007, 36707, 54709, 56622};
const UWORD LOWER_8[8] = {10699, 10699, 19915, 19915, 36707, 36707, 36707, 36707};
const UWORD UPPER_8[8] = {30615, 30615, 39831, 39831, 56622, 56622, 56622, 56622};

// Parameter numbers exchanged with the MIDI manager. MIDI_GAIN must stay the highest, because the
// range checks compare against it.
enum eMIDIParameter : UBYTE
{
    MIDI_TYPE = 0,
    MIDI_FREQUENCY = 1,
    MIDI_WIDTH = 2,
    MIDI_GAIN = 3,
};
} // namespace ParametricEQUnit

using namespace ParametricEQUnit;

cParametricEQUnit::cParametricEQUnit(const char *name, const sParametricEQSettings &settings,
                                     cParametricEQDriver *driver, cNonVolatileStorageManager &storage)
    : cAudioObject(name, UnitParameterCount(settings.mBands), false), mDriver(driver), mBands(settings.mBands),
      mDesign{settings.mDivisor, settings.mSamplePeriod, settings.mSampleRate}, mScale(settings.mScale),
      mFlagMemoryBypass(settings.mFlagMemoryBypass), mRecomputeOldStatuses(settings.mRecomputeOldStatuses),
      mDriverEnabled(settings.mDriverEnabled)
{
    const int n = mBands;
    // The two sentinels bracket the settings, so the order of these allocations is part of the
    // stored layout.
    mBeginningSentinel = AllocateStorageRegion<UWORD>(storage);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mStore.Allocate(storage, n);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);

    const bool intact =
        storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName());
    if (!intact || settings.mForceDefaults)
    {
        // The sentinels are written after the defaults, so a fresh store is not marked valid
        // before it holds usable settings.
        LoadDefaults();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // Intact settings are not designed again: the stored words go to the driver as they are,
        // after the bypass flag where one is used.
        if (mFlagMemoryBypass)
            WriteBypassFlag();
        UpdateParametric();
    }
    if (settings.mAttributesName)
        RequestParameterLink(settings.mAttributesName, ATTRIBUTE_P_ALLOW_FULL_RANGE, GetName() ? GetName() : "",
                             P_ALLOW_FULL_RANGE, true, false);
    // Loading defaults marks the unit as changed, but construction should not count as an edit, so
    // this has to come last.
    SetChanged(false);
}

cParametricEQUnit::~cParametricEQUnit() = default;

UWORD cParametricEQUnit::Parameter(UWORD field, UBYTE band) const
{
    return UnitBandParameter(eBandField(field), mBands, band);
}

// A band out of range yields an all-zero record instead of reading past the arrays.
sBandRecord cParametricEQUnit::GetBand(UBYTE band) const
{
    return band < mBands ? mStore.Get(band) : sBandRecord{};
}

void cParametricEQUnit::EntrypointMessage(cJTNetMessage &message)
{
    // The base class sees the message first; what it handles goes no further.
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == P_BYPASS)
    {
        if (length >= 1)
            SetBypassed(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        else
            ERR_TRACE("%s - bypass message empty", GetName());
        return;
    }
    if (method == P_PARAMETRIC_DATA)
    {
        if (length < ParametricDataLength(mBands))
        {
            ERR_TRACE("%s - parametric data too short (%d bytes)", GetName(), length);
            return;
        }
        // The length check above covers the reads in SetParametric, which informs nobody itself.
        // The received message is therefore passed on here.
        SetParametric(message);
        InformOtherObjects(message);
        return;
    }
    if (method == P_ALLOW_FULL_RANGE)
    {
        if (length >= 1)
            SetAllowFullFreqRange(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    // The window ends before FIELD_RANGE, so the frequency ranges can be read through links but
    // not written. The quotient is the field and the remainder the band, which is thereby below
    // mBands.
    if (mBands && method >= UNIT_BAND_BASE && method < UNIT_BAND_BASE + FIELD_RANGE * mBands)
    {
        const UWORD offset = method - UNIT_BAND_BASE;
        HandleBandParameter(offset / mBands, UBYTE(offset % mBands), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cParametricEQUnit::HandleBandParameter(UWORD field, UBYTE band, const cJTNetMessage &message)
{
    if (message.GetLength() < BandFieldLength(field))
    {
        ERR_TRACE("%s - parameter 0x%X too short (%d bytes)", GetName(), message.mMethod, message.GetLength());
        return;
    }
    switch (field)
    {
    case FIELD_DATA:
        // The record is passed on as received. The other cases go through setters that inform on
        // their own.
        InformOtherObjects(message);
        SetBandFullData(band, message);
        break;
    case FIELD_GAIN:
        SetBandGain(band, UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case FIELD_FREQUENCY:
        SetBandFrequency(band, message.GetDataBufferUWORD(0));
        break;
    case FIELD_WIDTH:
        SetBandWidthIndex(band, message.GetDataBufferUWORD(0));
        break;
    case FIELD_TYPE:
        SetBandType(band, message.GetDataBufferUBYTE(0));
        break;
    case FIELD_Q_TYPE:
        SetBandQType(band, message.GetDataBufferUBYTE(0));
        break;
    case FIELD_BYPASS:
        SetBandBypass(band, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        break;
    }
}

// Whole-EQ data and the frequency ranges are packed on request; other parameters are left to the
// base class.
void cParametricEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod == P_PARAMETRIC_DATA)
    {
        PackageParametricData();
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    const UWORD rangeBase = Parameter(FIELD_RANGE, 0);
    if (mBands && sourceMethod >= rangeBase && sourceMethod < rangeBase + mBands)
    {
        const UBYTE band = UBYTE(sourceMethod - rangeBase);
        mMessage.SetLength(5);
        // While the full range is allowed, the reply hides the band's normal limits. Lower, upper
        // and a zero byte are laid out as in InformFrequencyRange.
        mMessage.SetDataBufferUWORD(mAllowFullRange ? FULL_RANGE_LOWER : GetFrequencyRangesLower(band), 0);
        mMessage.SetDataBufferUWORD(mAllowFullRange ? FULL_RANGE_UPPER : GetFrequencyRangesUpper(band), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Returns false for band counts without a default set, such as 3, 6 or 8, and leaves both outputs
// untouched. `band` must be below mBands, since it indexes the tables directly.
bool cParametricEQUnit::DefaultsFor(UBYTE band, ULONG &type, UWORD &frequency) const
{
    switch (mBands)
    {
    case 1:
        // A single band is a low-pass when its bypass lives in flag memory, otherwise a high-pass.
        type = mFlagMemoryBypass ? PEQ_LOW_PASS : PEQ_HIGH_PASS;
        frequency = mFlagMemoryBypass ? 52014 : 21398;
        return true;
    case 2:
        type = band == 0 ? PEQ_HIGH_PASS : PEQ_LOW_PASS;
        frequency = band == 0 ? 16791 : 56622;
        return true;
    case 4:
        type = PEQ_BELL;
        frequency = FREQUENCIES_4[band];
        return true;
    case 10:
        type = PEQ_BELL;
        frequency = FREQUENCIES_10[band];
        return true;
    case 12:
        type = PEQ_BELL;
        frequency = FREQUENCIES_12[band];
        return true;
    default:
        return false;
    }
}

void cParametricEQUnit::LoadDefaults()
{
    // EQs of one or two bands start bypassed, larger ones active. This is stored ahead of the loop
    // because RefreshBand reads it.
    MarkChanged();
    *mBypass = BoolToUBYTE(mBands <= 2);
    for (UBYTE band = 0; band < mBands; ++band)
    {
        mStore.mGains[band] = 0;
        mStore.mWidths[band] = DEFAULT_WIDTH_WORD;
        mStore.mQTypes[band] = 0;
        mStore.mBandBypasses[band] = 0;
        ULONG type = 0;
        UWORD frequency = 0;
        // Without a default set, the band keeps the type and frequency it has in the store.
        if (DefaultsFor(band, type, frequency))
        {
            mStore.mTypes[band] = type;
            mStore.mFrequencies[band] = frequency;
        }
        else
        {
            ERR_TRACE("Unknown number of bands");
        }
        // Designs with width 2.41, while the stored word 0x0D00 stands for 2.388 in the table. The
        // next recalculation of the band therefore uses the slightly smaller width.
        RefreshBand(band, true);
    }
    if (mFlagMemoryBypass)
        WriteBypassFlag();
    UpdateParametric();
    InformObjectsOfNewSettings();
}

// Switching either way resets the settings to their defaults. The flag is set first, because
// LoadDefaults sends words to the driver only while it is true.
void cParametricEQUnit::SetEnabled(bool enabled)
{
    mDriverEnabled = enabled;
    LoadDefaults();
}

// Designs one band from its stored fields and stores the words; sending and informing are left to
// the caller.
void cParametricEQUnit::RefreshBand(UBYTE band, bool useDefaultWidth)
{
    // Gains are kept in steps of 1/256 dB: 768 is 3 dB.
    const double gainDb = mStore.mGains[band] / 256.0;
    const double hertz = DesignFrequency(mStore.mFrequencies[band]);
    const double width = useDefaultWidth ? DEFAULT_WIDTH : WidthValue(mStore.mWidths[band]);
    double out[5] = {};
    bool designed;
    // With the flag-memory bypass the words always hold the real response, since the flag does the
    // bypassing. Otherwise either the EQ's or the band's bypass calls for the flat design.
    if ((IsBypassed() || mStore.mBandBypasses[band]) && !mFlagMemoryBypass)
        designed = CalculateFlatResponseCoeffs(mDesign, mStore.mTypes[band], hertz, width, out);
    else
        designed = CalculateCoeffs(mDesign, mStore.mTypes[band], mStore.mQTypes[band], gainDb, hertz, width, out);
    StoreWords(designed, mDesign, hertz, out, mStore.mCoefficients + 5 * band, mScale);
}

void cParametricEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    // Words held back here stay in the store and still appear in records and statuses.
    if (!mDriverEnabled || !mDriver || band >= mBands)
        return;
    const SLONG *w = mStore.mCoefficients + 5 * band;
    mDriver->UpdateCoefficients(band, ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
}

void cParametricEQUnit::UpdateParametric()
{
    for (UBYTE band = 0; band < mBands; ++band)
        SendBandCoeffsToDriver(band);
}

// The order matters: the record that InformBand sends carries the new words, so the design has to
// come first.
void cParametricEQUnit::RecalculateBandAndUpdate(UBYTE band)
{
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    InformBand(band);
}

void cParametricEQUnit::InformBand(UBYTE band)
{
    mMessage.SetLength(BAND_RECORD_LENGTH);
    WriteBandRecord(mMessage, 0, GetBand(band));
    InformAll(Parameter(FIELD_DATA, band));
}

void cParametricEQUnit::PackageParametricData()
{
    // One bypass byte, then one record per band, the layout that SetParametric reads.
    mMessage.SetLength(ParametricDataLength(mBands));
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsBypassed()), 0);
    for (UBYTE band = 0; band < mBands; ++band)
        WriteBandRecord(mMessage, 1 + BAND_RECORD_LENGTH * band, GetBand(band));
}

void cParametricEQUnit::InformObjectsOfNewSettings()
{
    PackageParametricData();
    InformAll(P_PARAMETRIC_DATA);
}

void cParametricEQUnit::WriteBypassFlag()
{
    // The flag is the filter's only bypass: it follows the stored state even
    // while the coefficients are held back from the driver.
    if (mDriver)
        mDriver->SetLPFBypassState(IsBypassed());
}

// The flat design depends on the bypass, so every band is designed again once the new state is
// stored. One whole-EQ message at the end replaces a record per band.
void cParametricEQUnit::SetBypassed(bool bypassed)
{
    if (bypassed == IsBypassed())
        return;
    MarkChanged();
    *mBypass = BoolToUBYTE(bypassed);
    if (mFlagMemoryBypass)
        WriteBypassFlag();
    for (UBYTE band = 0; band < mBands; ++band)
    {
        RefreshBand(band, false);
        SendBandCoeffsToDriver(band);
    }
    InformObjectsOfNewSettings();
}

// Takes the sender's words as they are, without a new design, and informs nobody;
// EntrypointMessage passes the message on afterwards.
void cParametricEQUnit::SetParametric(const cJTNetMessage &message)
{
    MarkChanged();
    for (UBYTE band = 0; band < mBands; ++band)
    {
        const sBandRecord record = ReadBandRecord(message, 1 + BAND_RECORD_LENGTH * band);
        StoreBandAsReceived(band, record);
    }
    // Storing the state and setting the flag is enough here, because the received words are used
    // whatever the bypass says.
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bypassed != IsBypassed())
    {
        *mBypass = BoolToUBYTE(bypassed);
        if (mFlagMemoryBypass)
            WriteBypassFlag();
    }
    UpdateParametric();
}

// Like SetParametric for one band: the caller has already passed the record on and checked its
// length.
void cParametricEQUnit::SetBandFullData(UBYTE band, const cJTNetMessage &message)
{
    if (band >= mBands)
    {
        ERR_TRACE("Band out of range: %d", band);
        return;
    }
    MarkChanged();
    const sBandRecord record = ReadBandRecord(message, 0);
    StoreBandAsReceived(band, record);
    SendBandCoeffsToDriver(band);
}

// Stores the four fields that MIDI also knows, and reports whether one of them differed. Q type,
// band bypass and words are left to the callers.
bool cParametricEQUnit::StoreEchoedFields(UBYTE band, const sBandRecord &record)
{
    bool changed = false;
    if (record.mGain != mStore.mGains[band])
    {
        // Stored before SendMIDI, which reads its value from the store and not from the record.
        mStore.mGains[band] = record.mGain;
        changed = true;
        SendMIDI(band, MIDI_GAIN);
    }
    if (record.mFrequency != mStore.mFrequencies[band])
    {
        mStore.mFrequencies[band] = record.mFrequency;
        changed = true;
        SendMIDI(band, MIDI_FREQUENCY);
    }
    // Compares the form that would be kept: a received 0x2000 counts as 0x1800, so it is no change
    // for a band already at the last width.
    if (StoredWidthWord(record.mWidth) != mStore.mWidths[band])
    {
        mStore.mWidths[band] = StoredWidthWord(record.mWidth);
        changed = true;
        SendMIDI(band, MIDI_WIDTH);
    }
    if (record.mType != mStore.mTypes[band])
    {
        mStore.mTypes[band] = record.mType;
        changed = true;
        SendMIDI(band, MIDI_TYPE);
    }
    return changed;
}

// Copies the words last and unconditionally; comparing fields only serves to limit the MIDI
// messages.
void cParametricEQUnit::StoreBandAsReceived(UBYTE band, const sBandRecord &record)
{
    StoreEchoedFields(band, record);
    mStore.mQTypes[band] = record.mQType;
    mStore.mBandBypasses[band] = BoolToUBYTE(record.mBypass);
    for (int i = 0; i < 5; ++i)
        mStore.mCoefficients[5 * band + i] = record.mWords[i];
}

void cParametricEQUnit::SetBandGain(UBYTE band, GAIN gain)
{
    if (band >= mBands)
        return;
    // A repeated value still marks the unit as changed and still goes out to MIDI, but it causes
    // no new design.
    MarkChanged();
    if (gain != mStore.mGains[band])
    {
        mStore.mGains[band] = gain;
        RecalculateBandAndUpdate(band);
    }
    SendMIDI(band, MIDI_GAIN);
}

void cParametricEQUnit::SetBandFrequency(UBYTE band, UWORD code)
{
    if (band >= mBands)
        return;
    MarkChanged();
    if (code != mStore.mFrequencies[band])
    {
        // The code is kept without limits: the design stops at 56622, and the band's normal range
        // is not applied here.
        mStore.mFrequencies[band] = code;
        RecalculateBandAndUpdate(band);
    }
    SendMIDI(band, MIDI_FREQUENCY);
}

void cParametricEQUnit::SetBandWidthIndex(UBYTE band, UWORD word)
{
    if (band >= mBands)
        return;
    MarkChanged();
    // Example: 0x2000 has index 32 and is kept as 0x1800, the last of the 25 widths.
    const UWORD kept = StoredWidthWord(word);
    if (kept != mStore.mWidths[band])
    {
        mStore.mWidths[band] = kept;
        RecalculateBandAndUpdate(band);
    }
    else if (kept != word)
    {
        // The band already holds the last width: the writer and the relays
        // would otherwise keep showing the one it did not take.
        InformBand(band);
    }
    SendMIDI(band, MIDI_WIDTH);
}

// Unlike the gain and frequency setters, this one marks the unit as changed only when the type
// differs.
void cParametricEQUnit::SetBandType(UBYTE band, ULONG type)
{
    if (band >= mBands)
        return;
    if (type != mStore.mTypes[band])
    {
        MarkChanged();
        mStore.mTypes[band] = type;
        RecalculateBandAndUpdate(band);
    }
    SendMIDI(band, MIDI_TYPE);
}

// `band` must be below mBands; the message path guarantees that by taking it as a remainder. There
// is no MIDI parameter for the Q type, so nothing is sent there.
void cParametricEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    if (qType == mStore.mQTypes[band])
        return;
    MarkChanged();
    mStore.mQTypes[band] = qType;
    RecalculateBandAndUpdate(band);
}

// Has the same precondition on `band` as SetBandQType. The record informed afterwards carries
// either the flat or the restored words.
void cParametricEQUnit::SetBandBypass(UBYTE band, bool bypass)
{
    MarkChanged();
    if (BoolToUBYTE(bypass) == mStore.mBandBypasses[band])
        return;
    mStore.mBandBypasses[band] = BoolToUBYTE(bypass);
    RecalculateBandAndUpdate(band);
}

// A count without limits, 10 among them, gives 0 with a trace.
UWORD cParametricEQUnit::GetFrequencyRangesLower(UBYTE band) const
{
    if (band >= mBands)
        return 0;
    switch (mBands)
    {
    case 1:
        return FULL_RANGE_LOWER;
    case 2:
        return LOWER_2[band];
    case 3:
    case 4:
        return LOWER_4[band];
    case 6:
    case 8:
        return LOWER_8[band];
    case 12:
        return FULL_RANGE_LOWER;
    default:
        ERR_TRACE("Unknown number of bands");
        return 0;
    }
}

UWORD cParametricEQUnit::GetFrequencyRangesUpper(UBYTE band) const
{
    if (band >= mBands)
        return 0;
    switch (mBands)
    {
    case 1:
        // A single band stops at 41314, while twelve bands reach up to FULL_RANGE_UPPER.
        return 41314;
    case 2:
        return UPPER_2[band];
    case 3:
    case 4:
        return UPPER_4[band];
    case 6:
    case 8:
        return UPPER_8[band];
    case 12:
        return FULL_RANGE_UPPER;
    default:
        ERR_TRACE("Unknown number of bands");
        return 0;
    }
}

void cParametricEQUnit::InformFrequencyRange(UBYTE band, UWORD lower, UWORD upper)
{
    mMessage.SetLength(5);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    InformAll(Parameter(FIELD_RANGE, band));
}

// Only EQs with 4 or 12 bands take part. Allowing the full range just announces wider limits,
// while taking it back can also move stored frequencies.
void cParametricEQUnit::SetAllowFullFreqRange(bool allow)
{
    if (mBands != 4 && mBands != 12)
    {
        ERR_TRACE("Setting Full Freq Range for != 4 band PEQ");
        return;
    }
    if (allow == mAllowFullRange)
        return;
    // Set before the loop, so that a range requested from now on matches the ones announced below.
    mAllowFullRange = allow;
    for (UBYTE band = 0; band < mBands; ++band)
    {
        if (allow)
            InformFrequencyRange(band, FULL_RANGE_LOWER, FULL_RANGE_UPPER);
        else
            SetNormalFrequencyRange(band);
    }
}

// Announces the normal limits, then pulls the stored frequency inside them. In a four-band EQ,
// band 0 at code 30000 moves to its upper limit, 26007.
void cParametricEQUnit::SetNormalFrequencyRange(UBYTE band)
{
    const UWORD lower = GetFrequencyRangesLower(band);
    const UWORD upper = GetFrequencyRangesUpper(band);
    InformFrequencyRange(band, lower, upper);
    UWORD frequency = mStore.mFrequencies[band];
    if (frequency < lower)
        frequency = lower;
    else if (frequency > upper)
        frequency = upper;
    if (frequency == mStore.mFrequencies[band])
        return;
    MarkChanged();
    mStore.mFrequencies[band] = frequency;
    // The frequency goes out as a single value first; the recalculation then sends the whole
    // record with the new words.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(frequency, 0);
    InformAll(Parameter(FIELD_FREQUENCY, band));
    RecalculateBandAndUpdate(band);
}

// Restores a saved status: fields and words are compared with the store, so unchanged bands cost
// no driver writes unless the words are recomputed.
void cParametricEQUnit::SetStatus(const cJTNetMessage &message)
{
    // An empty message reads as version 0 and is refused with the unknown versions.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version < PEQ_VERSION1 || version > PEQ_VERSION3)
    {
        ERR_TRACE("PEQ - Mismatch version numbers: %d", version);
        return;
    }
    // Version byte, 29 bytes per band and a bypass byte: the bypass of a four-band EQ is at offset
    // 117.
    if (message.GetLength() < StatusLength(mBands))
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    // For versions 1 and 2, the settings can ask for words designed here in place of the saved
    // ones.
    const bool recompute = version <= PEQ_VERSION2 && mRecomputeOldStatuses;
    bool changed = false;
    // One entry for each value a UBYTE band number can take.
    bool wordsChanged[256] = {};
    for (UBYTE band = 0; band < mBands; ++band)
    {
        const sBandRecord record = ReadStatusBand(message, 1 + BAND_RECORD_LENGTH * band);
        if (!recompute)
            for (int i = 0; i < 5; ++i)
                if (mStore.mCoefficients[5 * band + i] != record.mWords[i])
                {
                    mStore.mCoefficients[5 * band + i] = record.mWords[i];
                    wordsChanged[band] = true;
                }
        // The call stands on the left of || on purpose: the other way round, an earlier change
        // would skip it and the band's fields would not be stored.
        changed = StoreEchoedFields(band, record) || changed;
        if (record.mQType != mStore.mQTypes[band])
        {
            mStore.mQTypes[band] = record.mQType;
            changed = true;
        }
        if (BoolToUBYTE(record.mBypass) != mStore.mBandBypasses[band])
        {
            mStore.mBandBypasses[band] = BoolToUBYTE(record.mBypass);
            changed = true;
        }
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(1 + BAND_RECORD_LENGTH * mBands));
    if (bypassed != IsBypassed())
    {
        *mBypass = BoolToUBYTE(bypassed);
        changed = true;
        if (mFlagMemoryBypass)
            WriteBypassFlag();
    }
    // A second loop, because a recomputed design reads the EQ bypass, which was stored only just
    // above.
    for (UBYTE band = 0; band < mBands; ++band)
    {
        if (recompute)
        {
            RecalculateBandAndUpdate(band);
        }
        else if (wordsChanged[band])
        {
            // The saved words are already in the store and only need sending.
            changed = true;
            SendBandCoeffsToDriver(band);
        }
    }
    if (changed)
        InformObjectsOfNewSettings();
    // Applies even when the status matched the store completely.
    MarkChanged();
}

// Leaves the status in mMessage without sending it. Offsets must match the reads in SetStatus.
void cParametricEQUnit::PackageStatus()
{
    mMessage.SetLength(StatusLength(mBands));
    mMessage.SetDataBufferUBYTE(CURRENT_PEQ_VERSION, 0);
    for (UBYTE band = 0; band < mBands; ++band)
        WriteStatusBand(mMessage, 1 + BAND_RECORD_LENGTH * band, GetBand(band));
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsBypassed()), 1 + BAND_RECORD_LENGTH * mBands);
}

// Only remembers where to send; no values go out on attaching. A null manager makes SendMIDI do
// nothing.
void cParametricEQUnit::SetStageBoxMIDIManager(cStageBoxMIDIManager *manager, eChannelStripType stripType,
                                               UBYTE channel)
{
    mMIDIManager = manager;
    mStripType = stripType;
    mMIDIChannel = channel;
}

// Reads the value from the store, so callers have to store a new value before calling.
void cParametricEQUnit::SendMIDI(UBYTE band, UBYTE parameter)
{
    if (!mMIDIManager || band >= mBands)
        return;
    UBYTE value = 0;
    switch (parameter)
    {
    case MIDI_TYPE:
        value = UBYTE(mStore.mTypes[band]);
        break;
    case MIDI_FREQUENCY:
        value = FreqToMIDIByte(mStore.mFrequencies[band]);
        break;
    case MIDI_WIDTH:
        // MIDI carries the table index only: 0x0D00 goes out as 13.
        value = UBYTE(mStore.mWidths[band] >> 8);
        break;
    case MIDI_GAIN:
        value = GainToMIDIByte(mStore.mGains[band]);
        break;
    default:
        return;
    }
    mMIDIManager->SendPEQParameters(mStripType, mMIDIChannel, band, parameter, value);
}

// This and the three methods below send the stored value again without changing anything.
void cParametricEQUnit::NotifyMIDIBandType(UBYTE band)
{
    SendMIDI(band, MIDI_TYPE);
}

void cParametricEQUnit::NotifyMIDIBandFrequency(UBYTE band)
{
    SendMIDI(band, MIDI_FREQUENCY);
}

void cParametricEQUnit::NotifyMIDIBandWidth(UBYTE band)
{
    SendMIDI(band, MIDI_WIDTH);
}

void cParametricEQUnit::NotifyMIDIBandGain(UBYTE band)
{
    SendMIDI(band, MIDI_GAIN);
}

// Applies a value coming from MIDI. An unchanged or refused value returns early without marking
// the unit, and an accepted one is informed to linked objects but not echoed to MIDI.
void cParametricEQUnit::MIDISetPEQParameter(UBYTE band, UBYTE parameter, UBYTE value)
{
    if (parameter > MIDI_GAIN || band >= mBands)
        return;
    switch (parameter)
    {
    case MIDI_TYPE:
        if (!MIDITypeAllowed(band, value) || value == mStore.mTypes[band])
            return;
        MarkChanged();
        mStore.mTypes[band] = value;
        break;
    case MIDI_FREQUENCY:
    {
        // MIDI has coarser steps than the stored codes: 26007 is reported as 42, and 42 coming in
        // stores 25886.
        const UWORD code = MIDIByteToFreq(value);
        if (code == mStore.mFrequencies[band])
            return;
        MarkChanged();
        mStore.mFrequencies[band] = code;
        break;
    }
    case MIDI_WIDTH:
        // Indexes above 24 are refused here rather than limited. Index 13 becomes 13 * 256 =
        // 0x0D00.
        if (value > NUMBER_OF_WIDTHS - 1 || UWORD(value * 256) == mStore.mWidths[band])
            return;
        MarkChanged();
        mStore.mWidths[band] = UWORD(value * 256);
        break;
    case MIDI_GAIN:
    {
        const GAIN gain = MIDIByteToGain(value);
        if (gain == mStore.mGains[band])
            return;
        MarkChanged();
        mStore.mGains[band] = gain;
        break;
    }
    default:
        return;
    }
    // Reached only when a field has really changed, since each refusal and each repeat has
    // returned above.
    RecalculateBandAndUpdate(band);
}

void cParametricEQUnit::MIDIRequestPEQParameter(UBYTE band, UBYTE parameter)
{
    if (parameter > MIDI_GAIN || band >= mBands || !mMIDIManager)
        return;
    SendMIDI(band, parameter);
}
