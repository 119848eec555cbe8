// The twelve PEQ bands of an FX engine: their settings, the presets of each
// DSP configuration, and the five coefficients of a band, handed to the DSP
// through the mailbox so that a band always changes as a whole.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/FXManagerDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace FXManagerPEQDetail
{
constexpr double SAMPLE_RATE = 48000.0;
// Must stay the reciprocal of SAMPLE_RATE: 1 / 48000 s. Some filter functions take the period
// alone and others take both, so changing one without the other would make the filter types
// disagree.
constexpr double SAMPLE_PERIOD = 2.0833333333333333e-05;
constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
constexpr double BUTTERWORTH_Q = 0.707106781187;
// A coefficient of 1.0 becomes the word 0x00800000.
constexpr double COEFFICIENT_SCALE = 8388608.0; // 2^23

// One preset band: band, type, frequency word, Q word, gain word.
struct sPEQPreset
{
    // The field order differs from that of sPEQValues, which starts with the gain, so a preset has
    // to be rearranged before it can be used as a band's settings.
    UBYTE mBand;
    eFXBiquadType mType;
    UWORD mFreq;
    UWORD mQ;
    UWORD mGain;
};
constexpr UWORD F_1K = 0x8F63, F_20 = 0x29CB, F_22K = 0xDFA7, F_12K = 0xCFEA, F_11K = 0xCDA7, F_13K = 0xD1FE,
                F_80 = 0x4DCB, F_42 = 0x3D10, F_120 = 0x5853, F_40 = 0x3BCB, F_38 = 0x3A76, F_63 = 0x4797,
                F_8K = 0xC562, F_2K = 0xA162, F_600 = 0x821E, F_200 = 0x6597, F_5K = 0xB92E, F_7K = 0xC1EB,
                F_800 = 0x8997, F_500 = 0x7D62, F_300 = 0x701E, F_100 = 0x5396, F_70 = 0x4A54, F_14K = 0xD3EB;
// Q words count in 1/256, the divisor RefreshFXPEQBand uses: 181 / 256 is about 0.707 and 2329 /
// 256 is about 9.10.
constexpr UWORD Q_1 = 256, Q_2 = 512, Q_083 = 212, Q_0707 = 181, Q_05 = 128, Q_3 = 768, Q_133 = 340, Q_910 = 2329,
                Q_038 = 97, Q_016 = 40, Q_075 = 192;
// Gain words lie around 0x8000 with 0x100 to the decibel: 0x8300 is 768 steps above it, and 768 /
// 256 = 3 dB; 0x7100 is 3840 steps below, which is -15 dB.
constexpr UWORD G_0 = 0x8000, G_P3 = 0x8300, G_P6 = 0x8600, G_M15 = 0x7100, G_P4 = 0x8400, G_M3 = 0x7D00;
constexpr eFXBiquadType BELL = FX_BIQUAD_BELL, LOW_SHELF = FX_BIQUAD_LOW_SHELF, HIGH_SHELF = FX_BIQUAD_HIGH_SHELF,
                        LPF = FX_BIQUAD_LPF_BUTTERWORTH, HPF = FX_BIQUAD_HPF_BUTTERWORTH,
                        LPF1 = FX_BIQUAD_LPF_FIRST_ORDER, LPF_Q = FX_BIQUAD_LPF, LPF_Q2 = FX_BIQUAD_LPF_SCALE_2,
                        HPF_Q2 = FX_BIQUAD_HPF_SCALE_2, HPF1 = FX_BIQUAD_HPF_FIRST_ORDER;

// A bell at 0 dB, for bands a configuration has no use for; listing such a band overwrites what an
// earlier configuration left in it.
#define FX_FLAT(band) {band, BELL, F_1K, Q_1, G_0}
constexpr sPEQPreset REVERB[] = {{0, LOW_SHELF, F_1K, Q_1, G_0}, {1, BELL, F_1K, Q_2, G_0},
                                 {2, HIGH_SHELF, F_1K, Q_1, G_0}, {3, LPF1, F_1K, Q_1, G_0},
                                 {4, HPF, F_1K, Q_1, G_0},        FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset TWO_TAP_DELAY[] = {{0, LPF, F_22K, Q_1, G_0},        {1, HPF, F_20, Q_1, G_0},
                                        {2, LPF, F_22K, Q_1, G_0},        {3, HIGH_SHELF, F_12K, Q_1, G_0},
                                        FX_FLAT(4), FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset MODULATION[] = {FX_FLAT(0), FX_FLAT(1), FX_FLAT(2), FX_FLAT(3),
                                     FX_FLAT(4), FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset SUB_TAP_DELAY[] = {{0, HPF, F_20, Q_1, G_0},      {1, LPF, F_22K, Q_1, G_0},
                                        {2, LPF_Q, F_11K, Q_083, G_0}, {3, HIGH_SHELF, F_12K, Q_1, G_0},
                                        {4, LPF_Q, F_13K, Q_083, G_0}, FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset SUB_HARMONIC[] = {{0, BELL, F_80, Q_3, G_P3}, {1, HPF, F_42, Q_1, G_0}, {2, LPF, F_120, Q_1, G_0},
                                       {3, HPF, F_20, Q_1, G_0},   {4, LPF, F_40, Q_1, G_0}, {5, HPF, F_38, Q_1, G_0},
                                       {6, LPF, F_63, Q_1, G_0},   FX_FLAT(7)};
// Lists two bands only, so switching to this preset leaves bands 2 to 7 with their previous
// settings.
constexpr sPEQPreset GATED[] = {{0, HPF, F_20, Q_1, G_0}, {1, LPF, F_22K, Q_1, G_0}};
constexpr sPEQPreset PHASER[] = {{0, LPF_Q2, F_8K, Q_0707, G_0}, {1, HPF_Q2, F_20, Q_0707, G_0},
                                 {2, LPF_Q2, F_2K, Q_05, G_0},   FX_FLAT(3), FX_FLAT(4), FX_FLAT(5), FX_FLAT(6),
                                 FX_FLAT(7)};
constexpr sPEQPreset PITCH_SHIFT[] = {{0, LPF_Q2, F_600, Q_0707, G_0}, {1, LPF_Q2, F_600, Q_0707, G_0},
                                      {2, LPF_Q2, F_600, Q_0707, G_0}, {3, LPF_Q2, F_600, Q_0707, G_0},
                                      FX_FLAT(4), FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset STEREO_DELAY[] = {{0, HPF, F_20, Q_1, G_0}, {1, LPF, F_22K, Q_1, G_0},
                                       {2, HIGH_SHELF, F_12K, Q_1, G_0}, FX_FLAT(3), FX_FLAT(4), FX_FLAT(5),
                                       FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset DEESSER[] = {{0, BELL, F_1K, Q_0707, G_0},    {1, BELL, F_12K, Q_0707, G_0},
                                  {2, BELL, F_1K, Q_0707, G_0},    {3, BELL, F_12K, Q_0707, G_0},
                                  {4, HPF_Q2, F_200, Q_0707, G_0}, {5, HPF_Q2, F_200, Q_0707, G_0},
                                  FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset ROTARY[] = {{0, HIGH_SHELF, F_5K, Q_1, G_M15}, {1, BELL, F_5K, Q_133, G_P3},
                                 {2, BELL, F_8K, Q_133, G_P6},      {3, BELL, F_7K, Q_910, G_M15},
                                 {4, BELL, F_120, Q_910, G_P6},     {5, LPF_Q2, F_5K, Q_1, G_0},
                                 {6, HPF_Q2, F_800, Q_05, G_0},     {7, LPF_Q2, F_800, Q_05, G_0}};
constexpr sPEQPreset TAPE_DELAY[] = {{0, HPF, F_20, Q_1, G_0},         {1, LPF, F_22K, Q_1, G_0},
                                     {2, HIGH_SHELF, F_12K, Q_1, G_0}, {3, LOW_SHELF, F_20, Q_1, G_0},
                                     FX_FLAT(4), FX_FLAT(5), FX_FLAT(6), FX_FLAT(7)};
constexpr sPEQPreset ECHO[] = {{0, HIGH_SHELF, F_5K, Q_1, G_0}, {1, LOW_SHELF, F_500, Q_1, G_0},
                               {2, HPF1, F_300, Q_1, G_0},      {3, LPF1, F_20, Q_1, G_0},
                               {4, BELL, F_80, Q_038, G_P4},    {5, BELL, F_2K, Q_1, G_M3},
                               {6, BELL, F_200, Q_016, G_P4},   FX_FLAT(7)};
constexpr sPEQPreset DIMENSION[] = {{0, BELL, F_100, Q_075, G_0}, {1, BELL, F_100, Q_075, G_0},
                                    {2, HPF_Q2, F_70, Q_1, G_0},  {3, HPF_Q2, F_70, Q_1, G_0},
                                    {4, LPF, F_14K, Q_1, G_0},    {5, LPF, F_14K, Q_1, G_0},
                                    FX_FLAT(6), FX_FLAT(7)};
#undef FX_FLAT

// A view of one of the tables above. It owns nothing, and the pointer stays valid because the
// tables have static storage.
struct sPEQPresetList
{
    const sPEQPreset *mBands;
    int mCount;
};
// N is deduced from the array, so the count follows the table when a band is added or removed.
template <int N> constexpr sPEQPresetList List(const sPEQPreset (&bands)[N]) { return {bands, N}; }

// Several configurations share a table, for example 18 and 30. An unknown configuration gets a
// null pointer with a count of zero, which is harmless as long as callers loop by the count and do
// not touch mBands first.
sPEQPresetList PresetsOf(ULONG configuration)
{
    switch (configuration)
    {
    case 2:
        return List(REVERB);
    case 3:
        return List(TWO_TAP_DELAY);
    case 4:
        return List(MODULATION);
    case 5:
        return List(SUB_TAP_DELAY);
    case 7:
        return List(SUB_HARMONIC);
    case 8:
    case 9:
        return List(GATED);
    case 10:
        return List(PHASER);
    case 12:
    case 13:
        return List(PITCH_SHIFT);
    case 18:
        return List(STEREO_DELAY);
    case 19:
        return List(DEESSER);
    case 20:
        return List(ROTARY);
    case 28:
    case 29:
        return List(TAPE_DELAY);
    case 30:
        return List(STEREO_DELAY);
    case 31:
        return List(ECHO);
    case 32:
        return List(DIMENSION);
    default:
        return {nullptr, 0};
    }
}

// A coefficient x 2^23, truncated toward zero; through 64 bits, keeping the
// low 32.
ULONG MailboxWord(double coefficient)
{
    // The signed step matters: converting a negative double straight to an unsigned type is
    // undefined in C++. For -0.5 the product is -4194304, and the low 32 bits of that are
    // 0xFFC00000, its two's complement form.
    return ULONG(uint64_t(int64_t(coefficient * COEFFICIENT_SCALE)));
}

// The field name only serves the trace, to show which setter was given the bad band.
bool BandInRange(UBYTE band, const char *field)
{
    if (band < cFXManagerNetObject::NUMBER_OF_PEQ_BANDS)
        return true;
    ERR_TRACE("PEQ (%s) Band %d out of range", field, int(band));
    return false;
}

// Must pass before MailboxWord runs. The bound lies just under 2^63, about 9.22e18, so the cast to
// 64 bits stays defined; infinities and NaN, which have no integer value, are refused first.
bool Representable(double coefficient)
{
    return std::isfinite(coefficient) && std::fabs(coefficient * COEFFICIENT_SCALE) < 9.0e18;
}
} // namespace FXManagerPEQDetail

// Picks the filter function for the type and fills the five outputs. The 8.0 or 2.0 handed over
// depends on the type, so two cases may differ in that number alone. Some types ignore part of the
// band's settings, as noted at their cases. For an unknown type it returns false and leaves the
// outputs untouched.
bool cFXManagerNetObject::CalculateFXPEQCoeffs(ULONG type, double gainDb, double frequency, double q, double &b0,
                                               double &b1, double &b2, double &c1, double &c2)
{
    using namespace FXManagerPEQDetail;
    // A 20 Hz setting becomes 40 Hz here, while 1 kHz passes unchanged. Each case chooses between
    // this value and the raw frequency.
    const double floored = std::max(frequency, LPF_LOWER_FREQ_LIMIT);
    const double T = SAMPLE_PERIOD;
    switch (type)
    {
    case FX_BIQUAD_BELL:
        cBiquadFunctions::Bell(gainDb, frequency, q, 8.0, T, b0, b1, b2, c1, c2);
        return true;
    // Neither shelf takes a Q, so the Q stored for such a band has no effect.
    case FX_BIQUAD_LOW_SHELF:
        cBiquadFunctions::LFShelf(gainDb, frequency, 8.0, T, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HIGH_SHELF:
        cBiquadFunctions::HFShelf(gainDb, frequency, 8.0, T, b0, b1, b2, c1, c2);
        return true;
    // The Q is fixed here and for the high-pass below; the Q_1 in presets of these two types is
    // therefore never used in the calculation.
    case FX_BIQUAD_LPF_BUTTERWORTH:
        cBiquadFunctions::LPF(BUTTERWORTH_Q, floored, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HPF_BUTTERWORTH:
        cBiquadFunctions::HPF(BUTTERWORTH_Q, frequency, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_LPF_FIRST_ORDER:
        cBiquadFunctions::LPRC(floored, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_LPF:
        cBiquadFunctions::LPF(q, floored, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_LPF_SCALE_2:
        cBiquadFunctions::LPF(q, floored, 2.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HPF_SCALE_2:
        cBiquadFunctions::HPF(q, frequency, 2.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    // Ignores the stored gain and computes the bell at 0 dB. FX_BIQUAD_BELL_0DB does the same with
    // 8.0.
    case FX_BIQUAD_BELL_0DB_SCALE_2:
        cBiquadFunctions::Bell(0.0, frequency, q, 2.0, T, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HPF_FIRST_ORDER_SCALE_2:
        cBiquadFunctions::HPRC(frequency, 2.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_LPF_FIRST_ORDER_SCALE_2:
        cBiquadFunctions::LPRC(frequency, 2.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    // Differs from FX_BIQUAD_LPF_SCALE_2 only in taking the raw frequency, so it can go below 40
    // Hz.
    case FX_BIQUAD_LPF_NO_FLOOR_SCALE_2:
        cBiquadFunctions::LPF(q, frequency, 2.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_ALLPASS_BPF:
        cBiquadFunctions::AllpassBPF(q, frequency, 2.0, T, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_ALLPASS_LPF:
        cBiquadFunctions::AllpassLPF(frequency, 2.0, T, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_ALLPASS_HPF:
        cBiquadFunctions::AllpassHPF(frequency, 2.0, T, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HPF_FIRST_ORDER:
        cBiquadFunctions::HPRC(floored, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    // Makes the same call as FX_BIQUAD_LPF.
    case FX_BIQUAD_LPF_Q:
        cBiquadFunctions::LPF(q, floored, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_HPF_Q:
        cBiquadFunctions::HPF(q, frequency, 8.0, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case FX_BIQUAD_BELL_0DB:
        cBiquadFunctions::Bell(0.0, frequency, q, 8.0, T, b0, b1, b2, c1, c2);
        return true;
    default:
        ERR_TRACE("Unknown filter type!!");
        return false;
    }
}

// Recomputes a band from its stored words and sends it. Every setter ends here. All checks come
// before the first write, so a band that fails one leaves the mailbox untouched and the settings
// stay stored.
void cFXManagerNetObject::RefreshFXPEQBand(UBYTE band)
{
    using namespace FXManagerPEQDetail;
    if (band >= NUMBER_OF_PEQ_BANDS)
        return;
    const sPEQValues &values = mPEQBands[band];
    // The gain is still in 1/256 dB here, and so must PEQ_GAIN_LIMIT be; the division to decibels
    // comes in the call below. Clamping affects only the calculation: mPEQBands keeps the word as
    // it was set.
    const SLONG gain = std::min<SLONG>(std::max<SLONG>(UWORDToGain(values.mGain), -PEQ_GAIN_LIMIT), PEQ_GAIN_LIMIT);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, c1 = 0.0, c2 = 0.0;
    // A band of no known type has no coefficients: nothing goes to the DSP.
    if (!CalculateFXPEQCoeffs(values.mType, gain / 256.0, UWORDToFreq(values.mFreq), values.mQ / 256.0, b0, b1, b2,
                              c1, c2))
        return;
    // This is the order of the mailbox slots: c2 goes to offset 1 and b0 to offset 5. It is the
    // reverse of the order in which the filter functions return them.
    const double words[5] = {c2, c1, b2, b1, b0};
    // All five are tested before any is written, so one bad coefficient cannot leave a half-filled
    // mailbox.
    for (double word : words)
        if (!Representable(word))
        {
            ERR_TRACE("FX %d PEQ band %d has no usable coefficients", int(mFXNum), int(band));
            return;
        }
    // The new settings remain in mPEQBands, so a later refresh with a driver present can still
    // send them.
    if (!mDriver)
        return;
    for (int i = 0; i < 5; ++i)
        mDriver->WriteX(mPEQMailboxAddr + 1 + ULONG(i), MailboxWord(words[i]));
    // The band's address goes into slot 0 last, once the five coefficients are in place. Written
    // earlier, it would name a band while the slots still held coefficients of the previous one.
    mDriver->WriteX(mPEQMailboxAddr, mPEQBandAddress[band]);
}

// Stores the word first, because the refresh reads the band back from mPEQBands. A band out of
// range is traced and nothing is stored. The other three setters follow the same pattern.
void cFXManagerNetObject::SetPEQGain(UBYTE band, UWORD gain)
{
    if (!FXManagerPEQDetail::BandInRange(band, "Gain"))
        return;
    mPEQBands[band].mGain = gain;
    RefreshFXPEQBand(band);
}

void cFXManagerNetObject::SetPEQFreq(UBYTE band, UWORD freq)
{
    if (!FXManagerPEQDetail::BandInRange(band, "Freq"))
        return;
    mPEQBands[band].mFreq = freq;
    RefreshFXPEQBand(band);
}

void cFXManagerNetObject::SetPEQQ(UBYTE band, UWORD q)
{
    if (!FXManagerPEQDetail::BandInRange(band, "Q"))
        return;
    mPEQBands[band].mQ = q;
    RefreshFXPEQBand(band);
}

void cFXManagerNetObject::SetPEQType(UBYTE band, eFXBiquadType type)
{
    if (!FXManagerPEQDetail::BandInRange(band, "Type"))
        return;
    mPEQBands[band].mType = type;
    RefreshFXPEQBand(band);
}

// The array is indexed by the band number, so for band 5 it must have at least six entries. A null
// array gives the band default settings. Each of the four setters refreshes the band, so the first
// three may send a mix of old and new settings; the band is complete only after SetPEQType.
void cFXManagerNetObject::ConfigureOnePEQ(const sPEQValues *values, UBYTE band)
{
    // Out of range, each setter traces its own message.
    const sPEQValues one = band < NUMBER_OF_PEQ_BANDS && values ? values[band] : sPEQValues();
    SetPEQGain(band, one.mGain);
    SetPEQFreq(band, one.mFreq);
    SetPEQQ(band, one.mQ);
    SetPEQType(band, one.mType);
}

// Bands 8 and up keep their settings; ConfigurePEQs is the one that covers them all.
void cFXManagerNetObject::ConfigureEightPEQs(const sPEQValues *values)
{
    for (UBYTE band = 0; band < 8; ++band)
        ConfigureOnePEQ(values, band);
}

void cFXManagerNetObject::ConfigurePEQs(const sPEQValues *values)
{
    for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        ConfigureOnePEQ(values, band);
}

// Applies the preset band by band through the ordinary setters, so each band is both stored and
// sent. Bands the table does not list stay as they are, and for an unknown configuration nothing
// happens.
void cFXManagerNetObject::PresetPEQsForConfiguration(ULONG configuration)
{
    const FXManagerPEQDetail::sPEQPresetList list = FXManagerPEQDetail::PresetsOf(configuration);
    for (int i = 0; i < list.mCount; ++i)
    {
        const FXManagerPEQDetail::sPEQPreset &preset = list.mBands[i];
        // ConfigureOnePEQ looks up its entry by band number, so the preset is put in the matching
        // slot of a temporary array; the other slots are never read.
        sPEQValues values[NUMBER_OF_PEQ_BANDS];
        values[preset.mBand] = {preset.mGain, preset.mFreq, preset.mQ, preset.mType};
        ConfigureOnePEQ(values, preset.mBand);
    }
}

// Returns a copy, so changing it does not alter the band. Out of range it gives default settings
// without a trace.
sPEQValues cFXManagerNetObject::GetPEQBand(UBYTE band) const
{
    return band < NUMBER_OF_PEQ_BANDS ? mPEQBands[band] : sPEQValues();
}

// The array is indexed by the absolute band, not from first: with first 4 and count 3, entries 4,
// 5 and 6 are read. A count of zero does nothing.
void FXConfigurePEQs(cFXManagerNetObject &unit, const sPEQValues *values, UBYTE first, UBYTE count)
{
    for (int band = first; band < int(first) + int(count); ++band)
        unit.ConfigureOnePEQ(values, UBYTE(band));
}
