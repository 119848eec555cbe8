// The graphic EQ's parametric mode (type 4): twelve bands on 18 of the 28
// FPGA sections. The edge bands own four sections each, so that they can
// become steep high- and low-pass filters; bands 1 to 10 own one.
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"

using namespace GraphicEQProtocol;
using namespace ParametricEQDesign;

namespace GraphicEQParametric
{
constexpr double SAMPLE_PERIOD = 1.0 / 96000.0;
constexpr double SAMPLE_RATE = 96000.0;
// Shared by the single-section designs; the steep filters and flat bells pass the period and rate
// themselves.
const sDesign DESIGN = {1.0, SAMPLE_PERIOD, SAMPLE_RATE};
const UWORD DEFAULT_FREQUENCIES[12] = {14420, 18327, 22611, 26007, 28243, 33310,
                                       39831, 42798, 47406, 49643, 52014, 53758};
constexpr UWORD BAND0_FLAT_FREQUENCY = 32098;     // 500 Hz
constexpr UWORD LAST_BAND_FLAT_FREQUENCY = 47406; // 5 kHz
// Edge bands at or below this code are switched section by section over several ticks; above it
// they are written whole.
constexpr UWORD SAFE_SWITCH_ABOVE = 26006;        // about 200 Hz
// The section Qs of a fourth-order Butterworth filter. Four sections run the pair twice, which
// puts the corner at -6 dB instead of -3 dB.
constexpr double Q_A = 0.541196100146;
constexpr double Q_B = 1.306562964876;
constexpr int LAST_BAND = 11;
constexpr int LAST_BAND_FIRST_SECTION = 14;

// Band 0 has sections 0 to 3, band 1 section 4, band 10 section 13 and band 11 sections 14 to 17.
// SetStatus works out the same mapping for itself, so the two have to change together.
int FirstSection(int band)
{
    return band == 0 ? 0 : band == LAST_BAND ? LAST_BAND_FIRST_SECTION : band + 3;
}
// The Qs of an edge band's steep filter: filter type 0 is one Butterworth
// section, `twoSections` two and `fourSections` four; 0 for any other type.
int SteepQs(ULONG filterType, ULONG twoSections, ULONG fourSections, double qs[4])
{
    if (filterType == 0)
    {
        qs[0] = BUTTERWORTH_Q;
        return 1;
    }
    // The two edge filters number their types differently: type 2 means two sections for the
    // high-pass but four for the low-pass.
    if (filterType != twoSections && filterType != fourSections)
        return 0;
    // All four entries are filled even for two sections; the returned count tells the caller how
    // many to use.
    qs[0] = qs[2] = Q_A;
    qs[1] = qs[3] = Q_B;
    return filterType == twoSections ? 2 : 4;
}

int SectionCount(int band)
{
    return band == 0 || band == LAST_BAND ? 4 : 1;
}
} // namespace GraphicEQParametric

using namespace GraphicEQParametric;

// Sets the bands in storage and designs their words, but writes nothing to the FPGA; LoadDefaults
// does that afterwards through UpdateParametric.
void cGraphicEQUnit::LoadPEQDefaults()
{
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
    {
        mPEQGains[p] = 0;
        mPEQWidths[p] = DEFAULT_WIDTH_WORD;
        mPEQQTypes[p] = 0;
        mPEQBypasses[p] = 0;
        mPEQTypes[p] = PEQ_BELL;
        mPEQFrequencies[p] = DEFAULT_FREQUENCIES[p];
        mSwitching[p] = false;
        mSwitchFrames[p] = 0;
        // The design reads the fields just set, so this comes last in the loop. It takes the
        // default width as a number instead of decoding the stored width word.
        RefreshPEQBand(p, true);
    }
    // All switching marks are down by now, so no half-done edge switch goes on with the new words.
    mSwitchInProgress = false;
}

// Puts a design into mSectionWords in the order the driver expects. Section 14, for example, fills
// words 70 to 74. Nothing reaches the FPGA until WriteSection.
void cGraphicEQUnit::StoreSection(int section, const double out[5])
{
    for (int i = 0; i < 5; ++i)
        mSectionWords[5 * section + i] = CoefficientToWord(out[i], COEFF_SCALE_2_28);
}

// Flat here means a bell at 0 dB at the given frequency, so the stored words still depend on the
// frequency and width though the response does not.
void cGraphicEQUnit::StoreFlatSection(int section, UWORD code, double width)
{
    double out[5];
    cBiquadFunctions::Bell(0.0, DesignFrequency(code), width, 1.0, SAMPLE_PERIOD, out[0], out[1], out[2], out[3],
                           out[4]);
    StoreSection(section, out);
}

// False means there is no design for the band's settings; callers then leave the section's earlier
// words alone.
bool cGraphicEQUnit::CalculatePEQBandDesign(UBYTE band, double width, double out[5]) const
{
    const double hertz = DesignFrequency(mPEQFrequencies[band]);
    // A bypassed band keeps its type, frequency and width in the design and only its response
    // becomes flat, so lifting the bypass needs nothing but a recalculation.
    if (mPEQBypasses[band])
        return CalculateFlatResponseCoeffs(DESIGN, mPEQTypes[band], hertz, width, out);
    // Gains are stored in steps of 1/256: 1536 gives 6.0 and -384 gives -1.5.
    return CalculateCoeffs(DESIGN, mPEQTypes[band], mPEQQTypes[band], mPEQGains[band] / 256.0, hertz, width, out);
}

// Designs the band from its stored settings into mSectionWords only. WritePEQBand or
// SafelySwitchBiquads has to follow for the change to be heard.
void cGraphicEQUnit::RefreshPEQBand(UBYTE band, bool useDefaultWidth)
{
    const double width = useDefaultWidth ? DEFAULT_WIDTH : WidthValue(mPEQWidths[band]);
    if (band == 0)
    {
        CalculateBand0Coefs(width);
        return;
    }
    if (band == LAST_BAND)
    {
        CalculateLastBandCoefs(width);
        return;
    }
    double out[5];
    if (CalculatePEQBandDesign(band, width, out))
        StoreSection(FirstSection(band), out);
}

// Fills all four sections in each case that has a design, so that no section of an earlier steep
// filter stays behind. The width matters only when the band is neither bypassed nor a high-pass.
void cGraphicEQUnit::CalculateBand0Coefs(double width)
{
    const double hertz = DesignFrequency(mPEQFrequencies[0]);
    double out[5];
    if (mPEQBypasses[0])
    {
        for (int s = 0; s < 4; ++s)
            StoreFlatSection(s, BAND0_FLAT_FREQUENCY, 0.2);
        return;
    }
    if (mPEQTypes[0] != PEQ_HIGH_PASS)
    {
        if (CalculatePEQBandDesign(0, width, out))
            StoreSection(0, out);
        // These three are flattened even when the design above failed and section 0 kept its
        // words.
        for (int s = 1; s < 4; ++s)
            StoreFlatSection(s, BAND0_FLAT_FREQUENCY, DEFAULT_WIDTH);
        return;
    }
    double qs[4] = {};
    // High-pass types: 0 gives one section, 2 gives two and 4 gives four. Others, 1 and 3
    // included, give none.
    const int count = SteepQs(*mHPFType, 2, 4, qs);
    if (!count)
    {
        // Without a design the band keeps its sections.
        ERR_TRACE("Invalid HPF type");
        return;
    }
    StoreSteepSections(0, true, hertz, count, qs, BAND0_FLAT_FREQUENCY);
}

// The counterpart of CalculateBand0Coefs on sections 14 to 17, with a low-pass as its steep filter
// and its own way of going flat when bypassed.
void cGraphicEQUnit::CalculateLastBandCoefs(double width)
{
    const int first = LAST_BAND_FIRST_SECTION;
    const UWORD code = mPEQFrequencies[LAST_BAND];
    const double hertz = DesignFrequency(code);
    double out[5];
    if (mPEQBypasses[LAST_BAND])
    {
        for (int s = first; s < first + 4; ++s)
        {
            // Above the threshold, the range where the band is written whole, the flat bell stays
            // at the band's own frequency. At or below it the sections get plain pass-through
            // words, which do not depend on the frequency.
            if (code > SAFE_SWITCH_ABOVE)
            {
                StoreFlatSection(s, code, DEFAULT_WIDTH);
            }
            else
            {
                const double identity[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
                StoreSection(s, identity);
            }
        }
        return;
    }
    if (mPEQTypes[LAST_BAND] != PEQ_LOW_PASS)
    {
        if (CalculatePEQBandDesign(LAST_BAND, width, out))
            StoreSection(first, out);
        for (int s = first + 1; s < first + 4; ++s)
            StoreFlatSection(s, LAST_BAND_FLAT_FREQUENCY, DEFAULT_WIDTH);
        return;
    }
    double qs[4] = {};
    // Low-pass types: 0 gives one section, 1 gives two and 2 gives four.
    const int count = SteepQs(*mLPFType, 1, 2, qs);
    if (!count)
    {
        ERR_TRACE("Invalid LPF type");
        return;
    }
    StoreSteepSections(first, false, hertz, count, qs, LAST_BAND_FLAT_FREQUENCY);
}

// Designs the first `count` sections with their own Q at a common corner frequency and flattens
// the rest. High-pass type 2, for example, puts Qs 0.54 and 1.31 in sections 0 and 1 and leaves 2
// and 3 flat.
void cGraphicEQUnit::StoreSteepSections(int first, bool highPass, double hertz, int count, const double qs[4],
                                        UWORD flatCode)
{
    for (int s = 0; s < 4; ++s)
    {
        // Going from four sections to one has to overwrite the other three, or their old filters
        // would go on running in the chain.
        if (s >= count)
        {
            StoreFlatSection(first + s, flatCode, DEFAULT_WIDTH);
            continue;
        }
        double out[5];
        if (highPass)
            cBiquadFunctions::HPF(qs[s], hertz, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, out[0], out[1], out[2], out[3],
                                  out[4]);
        else
            cBiquadFunctions::LPF(qs[s], hertz, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, out[0], out[1], out[2], out[3],
                                  out[4]);
        StoreSection(first + s, out);
    }
}

// Sections 0 to 17 carry graphic bands in the other types, so writing there would overwrite them.
// The words stay in mSectionWords, and UpdateParametric sends them once the type is parametric.
void cGraphicEQUnit::WriteSection(int section)
{
    if (!mDriver || *mType != TYPE_PARAMETRIC)
        return;
    const SLONG *w = mSectionWords + 5 * section;
    mDriver->UpdateCoeff(UBYTE(section), ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
}

void cGraphicEQUnit::WritePEQBand(UBYTE band)
{
    const int first = FirstSection(band);
    for (int s = first; s < first + SectionCount(band); ++s)
        WriteSection(s);
}

// The bands together cover sections 0 to 17. Sections 18 to 27 are not written here and keep the
// flat words FlattenGEQBands gave them.
void cGraphicEQUnit::UpdateParametric()
{
    if (*mType != TYPE_PARAMETRIC)
        return;
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
        WritePEQBand(p);
}

// Redesigns a band and gets it to the FPGA, either at once or, for an edge band at a low
// frequency, spread over ticks. The frequency tested is the new one, so callers store it first.
void cGraphicEQUnit::RecomputeEdgeAware(UBYTE band)
{
    if ((band != 0 && band != LAST_BAND) || mPEQFrequencies[band] > SAFE_SWITCH_ABOVE)
    {
        // Written whole at once: a switch of this band still running ends.
        mSwitching[band] = false;
        mSwitchInProgress = mSwitching[0] || mSwitching[LAST_BAND];
        RefreshPEQBand(band, false);
        WritePEQBand(band);
        return;
    }
    mSwitchInProgress = true;
    // Dropping the mark makes the call below start from its first step, so a change during a
    // running switch begins again with the new words.
    mSwitching[band] = false;
    WakeTicks();
    SafelySwitchBiquads(band);
}

void cGraphicEQUnit::RecalculatePEQBandAndUpdate(UBYTE band)
{
    RecomputeEdgeAware(band);
    // Clients get all the new words now, even if an edge band's later sections reach the FPGA only
    // some ticks on.
    SendBandUpdateMessage(band);
}

// The first call designs the band and writes its first section; later calls come from ActionTick,
// which counts the frames. The other three sections go out at frames 4, 10 and 17, so old and new
// sections run side by side in between.
void cGraphicEQUnit::SafelySwitchBiquads(UBYTE band)
{
    const int first = FirstSection(band);
    if (!mSwitching[band])
    {
        mSwitching[band] = true;
        mSwitchFrames[band] = 0;
        // All four sections are designed here at once; the later steps only send stored words.
        RefreshPEQBand(band, false);
        WriteSection(first);
        return;
    }
    switch (mSwitchFrames[band])
    {
    case 4:
        WriteSection(first + 1);
        break;
    case 10:
        WriteSection(first + 2);
        break;
    case 17:
        WriteSection(first + 3);
        break;
    // This has to be more than 17, or the switch would end before the fourth section is written.
    // The other edge band may still be waiting, so the common flag is worked out from both marks.
    case BIQUAD_SAFETY_SWITCH_TIME:
        mSwitching[band] = false;
        mSwitchInProgress = mSwitching[0] || mSwitching[LAST_BAND];
        break;
    default:
        break;
    }
}

// Sends a band's settings and section words to all clients in the layout SetBandFullData reads: 11
// bytes of settings, then 20 bytes per section.
void cGraphicEQUnit::SendBandUpdateMessage(UBYTE band)
{
    mMessage.SetLength(PEQ_BAND_DATA_LENGTH);
    mMessage.SetDataBufferUWORD(GainToUWORD(mPEQGains[band]), 0);
    mMessage.SetDataBufferUWORD(mPEQFrequencies[band], 2);
    mMessage.SetDataBufferUWORD(mPEQWidths[band], 4);
    mMessage.SetDataBufferUBYTE(UBYTE(mPEQTypes[band]), 6);
    mMessage.SetDataBufferUBYTE(mPEQQTypes[band], 7);
    mMessage.SetDataBufferUBYTE(mPEQBypasses[band], 8);
    mMessage.SetDataBufferUBYTE(UBYTE(*mHPFType), 9);
    mMessage.SetDataBufferUBYTE(UBYTE(*mLPFType), 10);
    // Bands 1 to 10 fill only bytes 11 to 30, while the edge bands go on to byte 90. The rest is
    // zeroed because mMessage is reused and may hold earlier data.
    for (int i = 11; i < PEQ_BAND_DATA_LENGTH; ++i)
        mMessage.SetDataBufferUBYTE(0, i);
    const int first = FirstSection(band);
    for (int s = 0; s < SectionCount(band); ++s)
        for (int i = 0; i < 5; ++i)
            mMessage.SetDataBufferSLONG(mSectionWords[5 * (first + s) + i], 11 + 20 * s + 4 * i);
    InformAll(UWORD(P_PEQ_BAND_DATA + band));
}

// Handles the range and filter-type methods by name and the band methods by position. The setters
// for single values announce the whole band themselves, so those messages are not passed on here.
void cGraphicEQUnit::HandlePEQParameter(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == P_ALLOW_FULL_RANGE)
    {
        if (length >= 1)
            SetAllowFullFreqRange(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (method == P_LPF_TYPE)
    {
        if (length < 1)
            return;
        SetLPFType(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    }
    if (method == P_HPF_TYPE)
    {
        if (length < 1)
            return;
        InformOtherObjects(message);
        SetHPFType(message.GetDataBufferUBYTE(0));
        return;
    }
    // Band methods come in blocks of twelve, one block per setting. Offset 30 from P_PEQ_BAND_DATA
    // is block 2, band 6: the frequency of band 6.
    const UBYTE p = UBYTE((method - P_PEQ_BAND_DATA) % PEQ_BANDS);
    const UWORD block = UWORD((method - P_PEQ_BAND_DATA) / PEQ_BANDS);
    // Checked before any read: the full block, two bytes for gain, frequency and width, one byte
    // for the rest.
    const UWORD needed = block == 0 ? PEQ_BAND_DATA_LENGTH : block <= 3 ? 2 : 1;
    if (length < needed)
    {
        ERR_TRACE("%s - parameter 0x%X too short (%d bytes)", GetName(), method, length);
        return;
    }
    switch (block)
    {
    case 0:
        InformOtherObjects(message);
        SetBandFullData(p, message);
        break;
    case 1:
        SetBandGain(p, UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case 2:
        SetBandFrequency(p, message.GetDataBufferUWORD(0));
        break;
    case 3:
        SetBandWidthIndex(p, message.GetDataBufferUWORD(0));
        break;
    case 4:
        SetBandType(p, message.GetDataBufferUBYTE(0));
        break;
    case 5:
        SetBandQType(p, message.GetDataBufferUBYTE(0));
        break;
    case 6:
        SetBandBypass(p, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        break;
    }
}

// Marks the settings as changed even when the gain is the same, but recalculates and announces
// only a new value.
void cGraphicEQUnit::SetBandGain(int band, short gain)
{
    if (band < 0 || band >= PEQ_BANDS)
        return;
    MarkChanged();
    if (gain == mPEQGains[band])
        return;
    mPEQGains[band] = gain;
    RecalculatePEQBandAndUpdate(UBYTE(band));
}

void cGraphicEQUnit::SetBandFrequency(int band, unsigned short code)
{
    if (band < 0 || band >= PEQ_BANDS)
        return;
    MarkChanged();
    if (code == mPEQFrequencies[band])
        return;
    mPEQFrequencies[band] = code;
    RecalculatePEQBandAndUpdate(UBYTE(band));
}

void cGraphicEQUnit::SetBandWidthIndex(int band, unsigned short word)
{
    if (band < 0 || band >= PEQ_BANDS)
        return;
    MarkChanged();
    if (word == mPEQWidths[band])
        return;
    mPEQWidths[band] = word;
    RecalculatePEQBandAndUpdate(UBYTE(band));
}

void cGraphicEQUnit::SetBandType(unsigned char band, ULONG type)
{
    // A repeated type does not even mark the settings as changed, unlike a repeated gain,
    // frequency or width.
    if (band >= PEQ_BANDS || type == mPEQTypes[band])
        return;
    MarkChanged();
    mPEQTypes[band] = type;
    RecalculatePEQBandAndUpdate(band);
}

// Takes the band unchecked; HandlePEQParameter gets it from a remainder by PEQ_BANDS, which keeps
// it in range.
void cGraphicEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    if (qType == mPEQQTypes[band])
        return;
    MarkChanged();
    mPEQQTypes[band] = qType;
    RecalculatePEQBandAndUpdate(band);
}

void cGraphicEQUnit::SetBandBypass(UBYTE band, bool bypass)
{
    MarkChanged();
    if (BoolToUBYTE(bypass) == mPEQBypasses[band])
        return;
    mPEQBypasses[band] = BoolToUBYTE(bypass);
    RecalculatePEQBandAndUpdate(band);
}

// Takes a whole band from a message whose length the caller has checked. It announces nothing,
// since the caller has already passed the message on.
void cGraphicEQUnit::SetBandFullData(UBYTE band, const cJTNetMessage &message)
{
    MarkChanged();
    mPEQGains[band] = UWORDToGain(message.GetDataBufferUWORD(0));
    mPEQFrequencies[band] = message.GetDataBufferUWORD(2);
    mPEQWidths[band] = message.GetDataBufferUWORD(4);
    mPEQTypes[band] = message.GetDataBufferUBYTE(6);
    mPEQQTypes[band] = message.GetDataBufferUBYTE(7);
    mPEQBypasses[band] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(8)));
    *mHPFType = message.GetDataBufferUBYTE(9);
    *mLPFType = message.GetDataBufferUBYTE(10);
    const int first = FirstSection(band);
    for (int s = 0; s < SectionCount(band); ++s)
        for (int i = 0; i < 5; ++i)
            mSectionWords[5 * (first + s) + i] = message.GetDataBufferSLONG(11 + 20 * s + 4 * i);
    // Designs the band again from the settings, so the words copied above last only where the
    // settings give no design.
    RecomputeEdgeAware(band);
}

// The type is kept in any case but is heard only while band 0 is a high-pass. Otherwise it waits
// until SetBandType makes the band one and recalculates it.
void cGraphicEQUnit::SetHPFType(UBYTE type)
{
    if (type == *mHPFType)
        return;
    MarkChanged();
    *mHPFType = type;
    if (mPEQTypes[0] == PEQ_HIGH_PASS)
        RecalculatePEQBandAndUpdate(0);
}

void cGraphicEQUnit::SetLPFType(UBYTE type)
{
    if (type == *mLPFType)
        return;
    MarkChanged();
    *mLPFType = type;
    if (mPEQTypes[LAST_BAND] == PEQ_LOW_PASS)
        RecalculatePEQBandAndUpdate(LAST_BAND);
}

// The limits are the same for each band; a band number out of range gives 0.
UWORD cGraphicEQUnit::GetFrequencyRangesLower(UBYTE band) const
{
    return band < PEQ_BANDS ? ParametricEQProtocol::FULL_RANGE_LOWER : 0;
}

UWORD cGraphicEQUnit::GetFrequencyRangesUpper(UBYTE band) const
{
    return band < PEQ_BANDS ? ParametricEQProtocol::FULL_RANGE_UPPER : 0;
}

// Same five bytes as UpdateNewObject sends when a client asks for the range: lower, upper and a
// zero.
void cGraphicEQUnit::InformFrequencyRange(UBYTE band, UWORD lower, UWORD upper)
{
    mMessage.SetLength(5);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    InformAll(UWORD(P_PEQ_RANGE + band));
}

void cGraphicEQUnit::SetFrequencyToFullRange(UBYTE band)
{
    InformFrequencyRange(band, ParametricEQProtocol::FULL_RANGE_LOWER, ParametricEQProtocol::FULL_RANGE_UPPER);
}

void cGraphicEQUnit::SetNormalFrequencyRange(UBYTE band)
{
    const UWORD lower = GetFrequencyRangesLower(band);
    const UWORD upper = GetFrequencyRangesUpper(band);
    InformFrequencyRange(band, lower, upper);
    // A frequency set past the range while it was open, or written
    // directly, must not stay where the clients can no longer reach it.
    const UWORD code = mPEQFrequencies[band];
    if (code >= lower && code <= upper)
        return;
    // Moves the code to the nearer limit. The new frequency goes out by itself first, then with
    // the whole band from the recalculation.
    mPEQFrequencies[band] = code < lower ? lower : upper;
    MarkChanged();
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mPEQFrequencies[band], 0);
    InformAll(UWORD(P_PEQ_FREQUENCY + band));
    RecalculatePEQBandAndUpdate(band);
}

// Announces a range for all bands, but only on a real change. Closing the range may also move
// frequencies and so rewrite bands.
void cGraphicEQUnit::SetAllowFullFreqRange(bool allow)
{
    if (allow == mAllowFullRange)
        return;
    mAllowFullRange = allow;
    for (UBYTE p = 0; p < PEQ_BANDS; ++p)
    {
        if (allow)
            SetFrequencyToFullRange(p);
        else
            SetNormalFrequencyRange(p);
    }
}
