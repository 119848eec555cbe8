// The tape delay, the bucket-brigade delay and the tape-loop echo. Their
// lines live in the unit's two SDRAM halves; every change of one of their
// parameters recomputes and rewrites all their words at once, the DSP
// gliding to new delay times itself (no ramp here, no muted wait).
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "RirizOdu/Core/FXDelayTables.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXPEQValues.h"

#include <cmath>

namespace FXTapeDelaysDetail
{
constexpr ULONG UNITY = cFXManagerDriver::DSP_UNITY;
// The longest delay an SDRAM half holds for these programs (2.7 s).
constexpr SLONG LONGEST_DELAY = 129600;
// The echo's heads sound at 0.8.
constexpr ULONG HEAD = 6710885;

// Tape delay tap mode 0..7: which of the three taps sound.
constexpr bool TAP_MODES[8][3] = {{false, false, false}, {true, false, false}, {false, true, false},
                                  {false, false, true},  {false, true, true},  {true, true, false},
                                  {true, false, true},   {true, true, true}};

// The bucket-brigade regeneration beyond the delays' 20 steps: -0.5 dB,
// then 0 dB to +2.5 dB (all unity on the DSP).
constexpr SWORD BB_REGENERATION_ABOVE[7] = {-128, 0, 128, 256, 384, 512, 640};

// Echo mode select 1..7: the gains of heads 1, 2 and 3.
constexpr ULONG ECHO_HEADS[7][3] = {{UNITY, 0, 0},       {0, UNITY, 0},    {0, 0, UNITY},      {HEAD, HEAD, 0},
                                    {0, HEAD, HEAD}, {HEAD, 0, HEAD}, {HEAD, HEAD, HEAD}};
// Echo intensity 1..32 in dB.
constexpr float ECHO_INTENSITY_DB[32] = {-90.0f, -30.0f, -25.0f, -20.0f, -15.0f, -12.0f, -10.0f, -8.0f,
                                         -7.0f,  -6.0f,  -5.0f,  -4.5f,  -4.0f,  -3.5f,  -3.0f,  -2.5f,
                                         -2.0f,  -1.75f, -1.5f,  -1.0f,  -0.5f,  0.0f,   0.5f,   1.0f,
                                         1.5f,   2.0f,   2.5f,   3.0f,   3.5f,   4.0f,   4.5f,   5.0f};
// Echo bass and treble 0..10 in dB.
constexpr SWORD ECHO_TONE_DB[11] = {-10, -8, -5, -3, -1, 0, 1, 3, 5, 8, 10};
// Echo boost by repeat rate / 10 in dB.
constexpr SWORD ECHO_BOOST_DB[11] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3};

// A GAIN counts 256 to the dB, so -6 dB goes in as -1536.
UWORD DbWord(SLONG db) { return GainToUWORD(GAIN(256 * db)); }

// Both ends fit. The delay parameter methods leave the old delay word in place when this fails.
bool Fits(SLONG samples) { return samples >= 0 && samples <= LONGEST_DELAY; }
} // namespace FXTapeDelaysDetail

// Shared

void cFXManagerDriver::WriteYWords(ULONG first, std::initializer_list<ULONG> words)
{
    // The position in the list is the offset from the first address, so the zeros in the lists
    // below hold places and can't be dropped.
    for (ULONG word : words)
        WriteY(first++, word);
}

void cFXManagerDriver::WriteXWords(ULONG first, std::initializer_list<ULONG> words)
{
    for (ULONG word : words)
        WriteX(first++, word);
}

void cFXManagerDriver::ClearChanged(std::initializer_list<std::pair<ULONG, ULONG>> parameters)
{
    for (const std::pair<ULONG, ULONG> &parameter : parameters)
        ClearChanged(parameter.first, parameter.second);
}

// Puts the same two words at the same addresses in Y and X memory; the other ramped coefficients
// of these programs are written to Y alone.
void cFXManagerDriver::WriteOscillator(ULONG offset, ULONG first, ULONG second)
{
    const ULONG r = mRampedCoeffBase + offset;
    WriteY(r, first);
    WriteY(r + 1, second);
    WriteX(r, first);
    WriteX(r + 1, second);
}

// In milliseconds mode tempoMs and note are ignored. In note mode ms is ignored instead: tempoMs
// counts as the length of a quarter note, and the note number, which the callers here bound to
// 0..14, sets the delay.
SLONG cFXManagerDriver::DelaySamples(bool notes, UWORD ms, UWORD tempoMs, SLONG note)
{
    if (!notes)
        return cFXTapUtility::MsToSamples(ms);
    return cFXTapUtility::BPMToSamples(cFXTapUtility::MsToBPMQuaterNote(tempoMs), UBYTE(note));
}

// Maps a step of -15..15 to a linear level along two straight lines that don't meet. Steps 0 to 15
// run from 0.125 to 0.7; steps -1 to -15 run from 0.112 (-19 dB) down to 0.0224 (-33 dB). The step
// + 1 makes -1 the start of the lower line, so -15 lies fourteen parts along it, at its end.
float cFXManagerDriver::TapeStageLevel(SLONG step)
{
    if (step >= 0)
        return 0.125f + float(step) * (0.7f - 0.125f) / 15.0f;
    return 0.112201184f + float(step + 1) * ((0.022387212f - 0.112201184f) / -14.0f);
}

// Tape delay

void cFXManagerDriver::TapeDelayConstIni()
{
    WriteX(mEngineControlAddr, 0);
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, mRegions[3], mRegions[4], 0, mRegions[5], mRegions[6],
                                   0, 0, 0, 0, 0, 0});
    const ULONG base = mSDRAMBase, mid = mSDRAMMid;
    // Starts with six taps of three words each: delay, glide and SDRAM start, the left three in
    // the lower half and the right three from the middle. TapeDelayParamChanged replaces only the
    // first two words of a tap, so the starts written here must already be in place.
    WriteYWords(mYCoeffBase, {16385, 17458, base,   16385,  17458, base, 16385, 17458, base,
                              16385, 17458, mid,    16385,  17458, mid,  16385, 17458, mid,
                              base,  mid,   112440, 896,    112440, 0,   DSP_UNITY});
    const ULONG r = mRampedCoeffBase;
    // Opens the first tap of each side (words 0 and 3) and keeps the input level in word 11 at
    // zero until the parameters are processed.
    WriteYWords(r, {DSP_UNITY, 0, 0, DSP_UNITY, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x99999, 52428, 0xFFF8CCCD, 0});
    WriteOscillator(17, 0x200000, 112440);
    WriteY(r + 19, 0);
}

void cFXManagerDriver::TapeDelayParamChanged()
{
    using namespace FXTapeDelaysDetail;
    // Later lines lean on these limits: tapMode indexes TAP_MODES without a check, and a ramp step
    // of at least 1 keeps the glide's divisor above zero.
    const SLONG inputStep = BoundedStep(182, 0, -15, 15);
    const UWORD leftMs[3] = {Parameter(183, 85), Parameter(184, 85), Parameter(185, 85)};
    const UWORD rightMs[3] = {Parameter(183, 86), Parameter(184, 86), Parameter(185, 86)};
    const SLONG rampStep = BoundedStep(186, 0, 1, 2000);
    const SLONG tapMode = BoundedStep(187, 0, 0, 7);
    const bool linked = FXStepNumber(Parameter(191, 0)) != 0;
    const UWORD highPass = Parameter(192, 0);
    const UWORD lowPass = Parameter(193, 0);
    const UWORD highDamping = Parameter(194, 0);
    const SLONG highSlope = BoundedStep(195, 0, 1, 10);
    const UWORD lowDamping = Parameter(196, 0);
    const SLONG lowSlope = BoundedStep(197, 0, 1, 10);
    const SLONG wow = BoundedStep(198, 0, 0, 10);
    const SLONG leftNotes[3] = {BoundedStep(199, 85, 0, 14), BoundedStep(200, 85, 0, 14), BoundedStep(201, 85, 0, 14)};
    const SLONG rightNotes[3] = {BoundedStep(199, 86, 0, 14), BoundedStep(200, 86, 0, 14),
                                 BoundedStep(201, 86, 0, 14)};
    const bool beats = FXStepNumber(Parameter(202, 0)) != 0;
    // The delay mode's mark is cleared with the others; the mode words
    // follow only which first tap is longer.
    ClearChanged({{182, 0},  {183, 85}, {183, 86}, {184, 85}, {184, 86}, {185, 85}, {185, 86}, {186, 0},
                  {187, 0},  {188, 0},  {189, 0},  {190, 0},  {191, 0},  {192, 0},  {193, 0},  {194, 0},
                  {195, 0},  {196, 0},  {197, 0},  {198, 0},  {199, 85}, {199, 86}, {200, 85}, {200, 86},
                  {201, 85}, {201, 86}, {202, 0}});

    // Only the filter bands need the net object; without it the DSP words below are still written.
    if (mNetObject)
    {
        mNetObject->SetPEQFreq(0, highPass);
        mNetObject->SetPEQFreq(1, lowPass);
        mNetObject->SetPEQFreq(2, highDamping);
        // The slope steps 1..10 are cuts, hence the minus sign: step 6 sets -6 dB.
        mNetObject->SetPEQGain(2, DbWord(-highSlope));
        mNetObject->SetPEQFreq(3, lowDamping);
        mNetObject->SetPEQGain(3, DbWord(-lowSlope));
    }

    // Smoothing coefficient for a time constant of rampStep milliseconds at 48 kHz. Step 1000
    // gives 1 - exp(-1 / 48000), about 0.0000208, which makes the word 174.
    const float period = float(0.001 * double(rampStep));
    const float glide = float(1.0 - std::exp(-1.0 / (double(period) * 48000.0)));
    const ULONG ramp = FXTruncatedWord(double(glide * 8388608.0f));

    SLONG left[3] = {}, right[3] = {};
    // In note mode all six taps take their tempo from the left side's first time, leftMs[0]. When
    // linked, the right side copies the left's sample counts and its own times and notes have no
    // effect.
    for (int tap = 0; tap < 3; ++tap)
    {
        left[tap] = DelaySamples(beats, leftMs[tap], leftMs[0], leftNotes[tap]);
        right[tap] = linked ? left[tap] : DelaySamples(beats, rightMs[tap], leftMs[0], rightNotes[tap]);
    }
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    // A tap longer than its SDRAM half keeps its word.
    for (ULONG tap = 0; tap < 3; ++tap)
        if (Fits(left[tap]))
            WriteY(c + 3 * tap, ULONG(left[tap]));
    for (ULONG tap = 0; tap < 3; ++tap)
        if (Fits(right[tap]))
            WriteY(c + 9 + 3 * tap, ULONG(right[tap]));
    // One glide serves all six taps, in the word after each delay: c + 1, c + 4 and on to c + 16.
    // It is written even for a tap whose delay word was kept.
    for (ULONG tap = 0; tap < 6; ++tap)
        WriteY(c + 1 + 3 * tap, ramp);

    // Both sides get the same pattern. Mode 5 puts unity in words 0, 1, 3 and 4 and zero in 2 and
    // 5; mode 0 closes all six.
    for (ULONG side = 0; side < 2; ++side)
        for (ULONG tap = 0; tap < 3; ++tap)
            WriteY(r + 3 * side + tap, TAP_MODES[tapMode][tap] ? UNITY : 0);
    WriteModeWords(r + 6, 0, left[0], right[0]);
    WriteRegeneration(188, r + 8);
    WriteOutputWidth(190, r + 9);
    WriteY(r + 11, FXTruncatedWord(double(TapeStageLevel(inputStep) * 8388608.0f)));
    // Wow 5 gives half scale, 4194303, and wow 10 gives 8388607, the largest positive 24-bit
    // value.
    WriteY(r + 19, FXTruncatedWord(double(float(double(wow) * 0.1) * 8388607.0f)));
}

// Bucket-brigade delay

void cFXManagerDriver::BBDelayConstIni()
{
    WriteX(mEngineControlAddr, 0);
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, 0, mRegions[4], 0, mRegions[5], mRegions[6],
                                   mRegions[7], mRegions[8], 0, 0, 0, 0});
    const ULONG base = mSDRAMBase, mid = mSDRAMMid;
    // Here each SDRAM half has a single delay, in words 0 and 3, with its start two words further
    // on. BBDelayParamChanged rewrites those delays and words 18 to 21; the rest stay as set here.
    WriteYWords(mYCoeffBase, {16385,      173,        base,     16385,    173,      mid,  0x259DB2, 0xFFFFFFF8,
                              8,          0xFFD730E8, 0x100000, 0x71C71,  0x2CE147, 0xFFFFFFF8, 8, 0x3D1062,
                              base,       mid,        16385,    0,        16385,    0});
    WriteYWords(mRampedCoeffBase, {0, 0, 0, 0, 0, 0x100000, 0x100000});
}

void cFXManagerDriver::BBDelayParamChanged()
{
    using namespace FXTapeDelaysDetail;
    const UWORD leftMs = Parameter(203, 87);
    const UWORD rightMs = Parameter(203, 88);
    const SLONG regeneration = BoundedStep(204, 0, 1, 27);
    const bool linked = FXStepNumber(Parameter(206, 0)) != 0;
    const UWORD highPass = Parameter(207, 0);
    const UWORD lowPass = Parameter(208, 0);
    const UWORD highDamping = Parameter(209, 0);
    const UWORD lowDamping = Parameter(210, 0);
    const SLONG leftNote = BoundedStep(211, 87, 0, 14);
    const SLONG rightNote = BoundedStep(211, 88, 0, 14);
    const bool beats = FXStepNumber(Parameter(212, 0)) != 0;
    const SLONG distortion = FXStepNumber(Parameter(213, 0));
    const SLONG lowEQ = FXStepNumber(Parameter(214, 87));
    const SLONG highEQ = FXStepNumber(Parameter(214, 88));
    ClearChanged({{208, 0}, {207, 0}, {205, 0}, {209, 0}, {210, 0}, {204, 0}, {206, 0}, {212, 0},
                  {213, 0}, {214, 87}, {214, 88}, {203, 87}, {203, 88}, {211, 87}, {211, 88}});

    if (mNetObject)
    {
        mNetObject->SetPEQFreq(0, highPass);
        mNetObject->SetPEQFreq(1, lowPass);
        // Each damping band is a gentle shelf or a plain filter; other
        // modes leave the band as it is.
        const struct
        {
            UBYTE mBand;
            SLONG mMode;
            eFXBiquadType mShelf, mPass;
        } bands[2] = {{3, lowEQ, FX_BIQUAD_LOW_SHELF, FX_BIQUAD_HPF_BUTTERWORTH},
                      {2, highEQ, FX_BIQUAD_HIGH_SHELF, FX_BIQUAD_LPF_BUTTERWORTH}};
        // Mode 0 is a shelf of -48 / 256, about -0.19 dB, mode 1 a shelf of -0.75 dB, and mode 2
        // the Butterworth filter with its gain set to 0 dB. A mode outside 0..2 skips type and
        // gain, but the band's frequency is still set after the loop.
        for (const auto &band : bands)
        {
            if (band.mMode < 0 || band.mMode > 2)
                continue;
            mNetObject->SetPEQType(band.mBand, band.mMode == 2 ? band.mPass : band.mShelf);
            mNetObject->SetPEQGain(band.mBand, GainToUWORD(GAIN(band.mMode == 0 ? -48 : band.mMode == 1 ? -192 : 0)));
        }
        mNetObject->SetPEQFreq(2, highDamping);
        mNetObject->SetPEQFreq(3, lowDamping);
    }

    // The left time is also the tempo for both sides in note mode, so the right time counts only
    // when the sides are unlinked and in milliseconds.
    const SLONG xl = DelaySamples(beats, leftMs, leftMs, leftNote);
    const SLONG z = linked ? xl : DelaySamples(beats, rightMs, leftMs, rightNote);
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    if (Fits(xl))
        WriteY(c + 0, ULONG(xl));
    if (Fits(z))
        WriteY(c + 3, ULONG(z));
    WriteYWords(c + 18, {ULONG(xl), ULONG(xl), ULONG(z), ULONG(z)});
    WriteModeWords(r + 0, 0, xl, z);
    // Steps 1..20 read the shared table and 21..27 the one above, so step 21 is -0.5 dB, 22 is 0
    // dB and 27 is +2.5 dB.
    WriteY(r + 2, GainWord(regeneration <= 20 ? FXDelayTables::REGENERATION[regeneration - 1]
                                              : BB_REGENERATION_ABOVE[regeneration - 21]));
    WriteOutputWidth(205, r + 3);
    // These two words belong together: as one halves the other doubles, so their product is the
    // same in both settings. Any value but 1 takes the second pair.
    WriteY(r + 5, distortion == 1 ? 6710886 : 3355443);
    WriteY(r + 6, distortion == 1 ? 0x140000 : 0x280000);
}

// Echo

void cFXManagerDriver::EchoConstIni()
{
    WriteX(mEngineControlAddr, 0);
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, 0, mRegions[4], 0, mRegions[5], mRegions[6],
                                   mRegions[7], mRegions[8], 0, 0, 0, 0});
    const ULONG base = mSDRAMBase;
    // All three heads get the same SDRAM start, so they differ only in their delays, and the
    // second half is not used here.
    WriteYWords(mYCoeffBase, {16385, 116, base, 16385, 116, base, 16385, 116, base, base, 480000, 17458, 17458,
                              DSP_UNITY, 11243, 896, 11243, 0, DSP_UNITY, 0, DSP_UNITY});
    const ULONG r = mRampedCoeffBase;
    // Starts with head 1 alone open and the noise switch off (word 6 at unity, word 7 at zero).
    // Feedback and the two stage levels, words 3 to 5, wait at zero for the parameters.
    WriteYWords(r, {DSP_UNITY, 0, 0, 0, 0, 0, DSP_UNITY, 0, 0, 0x99999, 52428, 0xFFF8CCCD, 0});
    WriteOscillator(13, 0x200000, 11243);
    WriteY(r + 15, DSP_UNITY);
    WriteOscillator(16, 0x200000, 2048);
}

void cFXManagerDriver::EchoParamChanged()
{
    using namespace FXTapeDelaysDetail;
    const SLONG inputStep = BoundedStep(228, 0, -15, 15);
    // The range 0..100 is what makes rate / 10 a valid index into the eleven boost entries.
    const SLONG rate = BoundedStep(229, 0, 0, 100);
    // Not bounded like its neighbours, because a mode outside 1..7 is dealt with where the head
    // gains are written.
    const SLONG mode = FXStepNumber(Parameter(230, 0));
    const SLONG intensity = BoundedStep(231, 0, 1, 32);
    const SLONG bass = BoundedStep(232, 0, 0, 10);
    const SLONG treble = BoundedStep(233, 0, 0, 10);
    const SLONG volumeStep = BoundedStep(234, 0, -15, 15);
    const bool noise = !FXIsStepZero(Parameter(235, 0));
    ClearChanged({{228, 0}, {229, 0}, {230, 0}, {231, 0}, {232, 0}, {233, 0}, {234, 0}, {235, 0}});

    if (mNetObject)
    {
        // Band 3 rises from 1500 Hz at rate 0 to 7000 Hz at rate 100. The boost moves in tens of
        // the rate: 75 reads entry 7, which is 2 dB.
        mNetObject->SetPEQFreq(3, FreqToUWORD(1500.0 + 55.0 * rate));
        mNetObject->SetPEQFreq(2, FreqToUWORD(200.0));
        const UWORD boost = DbWord(ECHO_BOOST_DB[rate / 10]);
        mNetObject->SetPEQGain(4, boost);
        mNetObject->SetPEQGain(6, boost);
        mNetObject->SetPEQGain(0, DbWord(ECHO_TONE_DB[treble]));
        mNetObject->SetPEQGain(1, DbWord(ECHO_TONE_DB[bass]));
    }

    // The heads move closer as the rate rises; each spacing is a whole
    // number of milliseconds.
    const float d = float(rate - 100);
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    // At rate 100, d is 0 and the heads stand at 60, 117 and 176 ms, or 2880, 5616 and 8448
    // samples. At rate 50 the first comes to 112.5 ms, is cut to 112 before the multiplication by
    // 48, and gives 5376.
    const float heads[3] = {60.0f - 1.05f * d, 117.0f - 2.07f * d, 176.0f - 3.11f * d};
    for (ULONG head = 0; head < 3; ++head)
        WriteY(c + 3 * head, ULONG(SLONG(std::trunc(heads[head])) * 48));
    // The tape speed word may pass 2^32; the DSP takes its low 32 bits.
    WriteY(c + 10, FXTruncatedWord(double(float(rate) * 42800870.0f + 15360000.0f)));
    WriteY(c + 11, 17458);
    // Works out to 17458, the same word as the line above: a time constant of 480 samples, 10 ms
    // at 48 kHz.
    WriteY(c + 12, FXTruncatedWord((1.0 - std::exp(-1.0 / 480.0)) * 8388607.0));
    WriteY(c + 13, 0);

    // A mode outside 1..7 closes all three heads instead of reading past the table.
    for (ULONG head = 0; head < 3; ++head)
        WriteY(r + head, mode >= 1 && mode <= 7 ? ECHO_HEADS[mode - 1][head] : 0);
    // The division by 3.98 takes 12 dB off, so that intensities above 0 dB still fit a 24-bit
    // word: the top step, +5 dB, ends at about 0.447 of full scale. Step 1 is -90 dB and leaves a
    // word of 66, not quite zero.
    const float feedback = float(std::pow(10.0, double(ECHO_INTENSITY_DB[intensity - 1]) / 20.0));
    WriteY(r + 3, FXTruncatedWord(double(feedback / 3.9810717f * 8388607.0f)));
    WriteY(r + 4, FXTruncatedWord(double(TapeStageLevel(inputStep) * 8388607.0f)));
    WriteY(r + 5, FXTruncatedWord(double(TapeStageLevel(volumeStep) * 8388607.0f)));
    // Words 6 and 7 are a switch: one is at unity while the other is zero, so they must change
    // together.
    WriteY(r + 6, noise ? 0 : UNITY);
    WriteY(r + 7, noise ? UNITY : 0);
    // Falls from 0.8 of full scale at rate 0 to 0.5 at rate 100.
    WriteY(r + 15, FXTruncatedWord(double((0.5f - 0.003f * d) * 8388607.0f)));
    WriteY(r + 17, 54901);
}
