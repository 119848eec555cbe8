/*
 * Turns a band's stored codes (gain, frequency, width word, type) into five biquad coefficients
 * and then into the integer words a processor runs, and packs bands into messages and MIDI values.
 * A caller converts the codes with WidthValue and DesignFrequency, picks the real or the flat
 * design, and hands the result with its success flag to StoreWords. The band record and the status
 * band have the same length but different layouts, so each reader pairs with its own writer. The
 * only state is in the storage regions that sBandArrays points to.
 */
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>
#include <cmath>

namespace ParametricEQDesign
{
namespace
{
const double WIDTH_TABLE[NUMBER_OF_WIDTHS] = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673,
                                              1.781, 1.903, 2.041, 2.145, 2.388, 2.608, 2.872, 3.194, 3.596,
                                              4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};
} // namespace

double WidthValue(UWORD widthWord)
{
    // The low byte is dropped: 0x0DFF reads the same entry as 0x0D00, and 0x2000 (index 32) reads
    // entry 24.
    return WIDTH_TABLE[std::min(widthWord >> 8, NUMBER_OF_WIDTHS - 1)];
}

// Limits the design only. The stored code stays as it is, so a band can report a higher code than
// the one it is designed at.
double DesignFrequency(UWORD code)
{
    return UWORDToFreq(std::min(code, HIGHEST_DESIGN_FREQUENCY));
}

// Gain counts only for the bell and the two adjustable shelves, width only for the bell; the pass
// filters use the fixed Butterworth Q. The result must be handed to StoreWords, because after
// false `out` holds no design.
bool CalculateCoeffs(const sDesign &d, ULONG type, UBYTE qType, double gainDb, double hertz, double width,
                     double out[5])
{
    double &b0 = out[0], &b1 = out[1], &b2 = out[2], &c1 = out[3], &c2 = out[4];
    switch (type)
    {
    case PEQ_BELL:
        // Any nonzero Q type selects the constant-Q bell.
        if (qType)
            cBiquadFunctions::ConstantQBell(gainDb, hertz, width, d.mDivisor, d.mSamplePeriod, b0, b1, b2, c1, c2);
        else
            cBiquadFunctions::Bell(gainDb, hertz, width, d.mDivisor, d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    case PEQ_LF_SHELF:
    case PEQ_LF_SHELF_FIXED:
        // A fixed shelf ignores the band's gain and is designed at -9 dB.
        cBiquadFunctions::LFShelf(type == PEQ_LF_SHELF ? gainDb : FIXED_SHELF_GAIN, hertz, d.mDivisor,
                                  d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    case PEQ_HF_SHELF:
    case PEQ_HF_SHELF_FIXED:
        cBiquadFunctions::HFShelf(type == PEQ_HF_SHELF ? gainDb : FIXED_SHELF_GAIN, hertz, d.mDivisor,
                                  d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    case PEQ_LOW_PASS:
        // Frequencies under 40 Hz are raised to 40 Hz for the low-pass only; the high-pass takes
        // them as they come.
        cBiquadFunctions::LPF(BUTTERWORTH_Q, std::max(hertz, LPF_LOWER_FREQ_LIMIT), d.mDivisor, d.mSamplePeriod,
                              d.mSampleRate, b0, b1, b2, c1, c2);
        return true;
    case PEQ_HIGH_PASS:
        cBiquadFunctions::HPF(BUTTERWORTH_Q, hertz, d.mDivisor, d.mSamplePeriod, d.mSampleRate, b0, b1, b2, c1, c2);
        return true;
    case PEQ_NOTCH:
        ERR_TRACE("NYI - Notch... Freq = %f, Q = %f", hertz, width);
        return false;
    default:
        ERR_TRACE("Unknown filter type: %d", int(type));
        return false;
    }
}

void FlatBell(const sDesign &d, double hertz, double out[5])
{
    cBiquadFunctions::Bell(0.0, hertz, DEFAULT_WIDTH, d.mDivisor, d.mSamplePeriod, out[0], out[1], out[2], out[3],
                           out[4]);
}

// Takes the place of CalculateCoeffs while a band is bypassed: the processor keeps running the
// section, with 0 dB coefficients.
bool CalculateFlatResponseCoeffs(const sDesign &d, ULONG type, double hertz, double width, double out[5])
{
    double &b0 = out[0], &b1 = out[1], &b2 = out[2], &c1 = out[3], &c2 = out[4];
    switch (type)
    {
    case PEQ_BELL:
        cBiquadFunctions::Bell(0.0, hertz, width, d.mDivisor, d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    case PEQ_LF_SHELF:
        cBiquadFunctions::LFShelf(0.0, hertz, d.mDivisor, d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    case PEQ_HF_SHELF:
        cBiquadFunctions::HFShelf(0.0, hertz, d.mDivisor, d.mSamplePeriod, b0, b1, b2, c1, c2);
        return true;
    // These types have no adjustable gain to set to 0 dB, so a flat bell of the default width
    // stands in and the band's own width plays no part.
    case PEQ_LOW_PASS:
    case PEQ_HIGH_PASS:
    case PEQ_NOTCH:
    case PEQ_LF_SHELF_FIXED:
    case PEQ_HF_SHELF_FIXED:
        FlatBell(d, hertz, out);
        return true;
    default:
        ERR_TRACE("Unknown filter type: %d", int(type));
        return false;
    }
}

// `out` is overwritten when the flat bell steps in.
void StoreWords(bool designed, const sDesign &design, double hertz, double out[5], SLONG words[5], ULONG scale)
{
    if (!designed)
    {
        // Five zero words mean that the band never had a design. One nonzero word is enough to
        // keep all five.
        for (int i = 0; i < 5; ++i)
            if (words[i] != 0)
                return;
        FlatBell(design, hertz, out);
    }
    for (int i = 0; i < 5; ++i)
        words[i] = CoefficientToWord(out[i], scale);
}

UWORD MIDIByteToFreq(UBYTE value)
{
    // Spreads 0..127 evenly over the codes 10699..56622, whose top is HIGHEST_DESIGN_FREQUENCY. 64
    // gives int(23142.3) + 10699 = 33841, and bytes above 127 count as 127.
    return UWORD(int(std::min<int>(value, 127) * 45923 / 127.0) + 10699);
}

UBYTE FreqToMIDIByte(UWORD code)
{
    // The reverse mapping: 1358773 is 127 * 10699, so code 56622 gives 5832221 / 45923 = 127. The
    // division truncates, and codes outside the span end at 0 or 127.
    return UBYTE(std::clamp<SLONG>((127 * SLONG(code) - 1358773) / 45923, 0, 127));
}

GAIN MIDIByteToGain(UBYTE value)
{
    // The centre has to be exactly 0 dB. The formula would give 0.118 dB for 64, which is 30 in
    // steps of 1/256 dB.
    if (value == 64)
        return 0;
    // 0 gives -15 dB (-3840) and 127 gives +15 dB (3840).
    return GAIN(int((std::min<int>(value, 127) * 30 / 127.0 - 15) * 256));
}

UBYTE GainToMIDIByte(GAIN gain)
{
    // 3840 is 15 dB in steps of 1/256 dB, and the 0.5 rounds to the nearest value. Gain 0 gives
    // 63.5 + 0.5 = 64, the centre that MIDIByteToGain turns back into 0.
    const float value = float(gain + 3840) * 127.0f / 7680.0f + 0.5f;
    return UBYTE(std::clamp(int(value), 0, 127));
}

bool MIDITypeAllowed(UBYTE band, UBYTE type)
{
    if (band == 0)
        return type != 2 && type != 3;
    if (band == 3)
        return type != 1 && type != 4;
    return type < 1 || type > 4;
}

// Only the sequence and size of these calls tell the regions apart, so the order and the element
// types must not change while stored contents are to be read back.
void sBandArrays::Allocate(cNonVolatileStorageManager &storage, int bands)
{
    mGains = AllocateStorageRegion<SWORD>(storage, bands);
    mFrequencies = AllocateStorageRegion<UWORD>(storage, bands);
    mWidths = AllocateStorageRegion<UWORD>(storage, bands);
    mTypes = AllocateStorageRegion<ULONG>(storage, bands);
    mQTypes = AllocateStorageRegion<UBYTE>(storage, bands);
    mBandBypasses = AllocateStorageRegion<UBYTE>(storage, bands);
    mCoefficients = AllocateStorageRegion<SLONG>(storage, 5 * bands);
}

// `band` is not checked here; cParametricEQUnit::GetBand does that. The type is stored as a ULONG
// and cut to a byte for the record.
sBandRecord sBandArrays::Get(UBYTE band) const
{
    sBandRecord record{};
    record.mGain = mGains[band];
    record.mFrequency = mFrequencies[band];
    record.mWidth = mWidths[band];
    record.mType = UBYTE(mTypes[band]);
    record.mQType = mQTypes[band];
    record.mBypass = mBandBypasses[band] != 0;
    for (int i = 0; i < 5; ++i)
        record.mWords[i] = mCoefficients[5 * band + i];
    return record;
}

// Gain, frequency and width sit at 0, 2 and 4, the type, Q type and bypass bytes at 6, 7 and 8,
// and the five words fill 9 to 28. ReadBandRecord has to use the same offsets.
void WriteBandRecord(cJTNetMessage &message, int offset, const sBandRecord &band)
{
    message.SetDataBufferUWORD(GainToUWORD(band.mGain), offset);
    message.SetDataBufferUWORD(band.mFrequency, offset + 2);
    message.SetDataBufferUWORD(band.mWidth, offset + 4);
    message.SetDataBufferUBYTE(band.mType, offset + 6);
    message.SetDataBufferUBYTE(band.mQType, offset + 7);
    message.SetDataBufferUBYTE(BoolToUBYTE(band.mBypass), offset + 8);
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferSLONG(band.mWords[i], offset + 9 + 4 * i);
}

// Does no length check: the caller must have made sure that 29 bytes follow `offset`. The width is
// returned as received, and StoredWidthWord limits it later.
sBandRecord ReadBandRecord(const cJTNetMessage &message, int offset)
{
    sBandRecord band{};
    band.mGain = UWORDToGain(message.GetDataBufferUWORD(offset));
    band.mFrequency = message.GetDataBufferUWORD(offset + 2);
    band.mWidth = message.GetDataBufferUWORD(offset + 4);
    band.mType = message.GetDataBufferUBYTE(offset + 6);
    band.mQType = message.GetDataBufferUBYTE(offset + 7);
    band.mBypass = UBYTEToBool(message.GetDataBufferUBYTE(offset + 8));
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = message.GetDataBufferSLONG(offset + 9 + 4 * i);
    return band;
}

void WriteStatusBand(cJTNetMessage &message, int offset, const sBandRecord &band)
{
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferSLONG(band.mWords[i], offset + 4 * i);
    // The gain is the plain signed value here, not the converted word of the band record.
    message.SetDataBufferSWORD(band.mGain, offset + 20);
    message.SetDataBufferUWORD(band.mFrequency, offset + 22);
    message.SetDataBufferUWORD(band.mWidth, offset + 24);
    message.SetDataBufferUBYTE(band.mType, offset + 26);
    message.SetDataBufferUBYTE(band.mQType, offset + 27);
    message.SetDataBufferUBYTE(BoolToUBYTE(band.mBypass), offset + 28);
}

// Relies on the caller's length check, as ReadBandRecord does.
sBandRecord ReadStatusBand(const cJTNetMessage &message, int offset)
{
    sBandRecord band{};
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = message.GetDataBufferSLONG(offset + 4 * i);
    band.mGain = message.GetDataBufferSWORD(offset + 20);
    band.mFrequency = message.GetDataBufferUWORD(offset + 22);
    band.mWidth = message.GetDataBufferUWORD(offset + 24);
    band.mType = message.GetDataBufferUBYTE(offset + 26);
    band.mQType = message.GetDataBufferUBYTE(offset + 27);
    band.mBypass = UBYTEToBool(message.GetDataBufferUBYTE(offset + 28));
    return band;
}
} // namespace ParametricEQDesign
