// The words of the modulation programs: flanger, chorus, doubler, symphonic
// chorus, tremolo and phaser. The effect code runs at a fixed 48 kHz; LFO
// rates are phase increments, delays are counts of samples.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <cmath>
#include <cstdlib>

namespace FXModulationDetail
{
constexpr ULONG UNITY = cFXManagerDriver::DSP_UNITY;
// 0x5A8279 / 0x800000 is 0.7071, so two equal paths at this level keep the power of one at full
// scale.
constexpr ULONG MINUS_3DB = 0x5A8279;
constexpr int TABLE_STEPS = 20;

// The values are the parameter types by which the net object is asked, so they are fixed by the
// programs' definitions and not free to renumber.
enum eModParameter : ULONG
{
    LFO_SPEED = 33,
    LFO_SHAPE = 34,
    LFO_PHASE = 35,
    PAN_SPEED = 36,
    PAN_DEPTH = 37,
    VOICES = 38,
    DEPTH = 39,
    PREDELAY = 40,
    WIDTH = 41,
    REGENERATION = 42,
    MODE = 43,
    MOD_TYPE = 44,
    MANUAL_LFO = 47,
    PHASER_FILTERS = 62,
    PHASER_DEPTH = 63,
    PHASER_OFFSET = 64,
    DISTORTION_GAIN = 67,
};

// LFO rates in Hz by step 1..20, for the speed sub-types 19; 20 and 21; 29;
// 38.
constexpr float LFO_SPEEDS[4][TABLE_STEPS] = {
    {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f,
     2.6f, 3.2f, 4.0f},
    {0.05f, 0.1f, 0.13f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.6f,
     1.8f, 2.0f},
    {0.1f, 0.13f, 0.15f, 0.17f, 0.19f, 0.21f, 0.24f, 0.27f, 0.3f, 0.33f, 0.37f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f,
     0.7f, 0.75f, 0.8f},
    {0.1f, 0.13f, 0.18f, 0.24f, 0.33f, 0.41f, 0.51f, 0.64f, 0.79f, 1.0f, 1.27f, 1.62f, 2.06f, 2.62f, 3.33f, 4.15f,
     5.17f, 6.44f, 8.03f, 10.0f},
};
// Used when the speed sub-type has no row in LFO_SPEEDS; it equals step 1 of the first two rows.
constexpr float DEFAULT_LFO_SPEED = 0.05f;

constexpr float PAN_SPEEDS[TABLE_STEPS] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                           0.7f,  0.8f,  1.0f,  1.2f,  1.5f,  2.0f, 2.5f, 3.0f, 3.5f, 4.0f};

// Modulation depths in samples by step 1..20, for the depth sub-types 16,
// 17, 18 and 30.
constexpr ULONG DEPTHS[4][TABLE_STEPS] = {
    {14, 24, 33, 43, 52, 62, 72, 81, 91, 100, 110, 124, 144, 168, 192, 240, 288, 384, 480, 576},
    {72, 96, 120, 144, 168, 192, 215, 240, 288, 336, 384, 431, 528, 576, 672, 768, 863, 960, 1104, 1344},
    {4, 24, 33, 48, 96, 144, 192, 240, 288, 384, 480, 576, 672, 768, 863, 1008, 1152, 1296, 1440, 1584},
    {72, 96, 120, 144, 168, 192, 215, 240, 254, 268, 288, 302, 316, 336, 350, 364, 384, 398, 412, 431},
};
// Used when the depth sub-type has no row in DEPTHS; it equals step 1 of sub-type 16.
constexpr ULONG DEFAULT_DEPTH = 14;

// At 48 kHz the steps run from 480 samples (10 ms) to 4320 samples (90 ms).
constexpr ULONG DOUBLER_PREDELAYS[TABLE_STEPS] = {480,  720,  960,  1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                                  2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320};

// Regeneration GAINs by step 1..20: off, then -16 dB up to -0.8 dB.
constexpr SWORD REGENERATIONS[TABLE_STEPS] = {-32767, -4096, -3072, -2304, -1792, -1536, -1280,
                                              -1152,  -1024, -896,  -819,  -742,  -665,  -588,
                                              -512,   -460,  -409,  -358,  -307,  -204};

// The flanger's shelving presets for predelay steps 1..3: low-shelf gain and
// frequency, high-shelf gain (the high shelf sits at 5 kHz).
struct sFlangerShelves
{
    UWORD mLowGain, mLowFreq, mHighGain;
};
constexpr sFlangerShelves FLANGER_SHELVES[3] = {
    {0x7600, 0xA72E, 0x8000},
    {0x7600, 0x6597, 0x7600},
    {0x8000, 0x7D62, 0x8000},
};
// Samples for predelay steps 1 to 3, in step with FLANGER_SHELVES: both are indexed by the step
// minus one.
constexpr ULONG FLANGER_PREDELAYS[3] = {12, 8, 7};
constexpr UWORD FLANGER_HIGH_SHELF_FREQ = 0xB92E;

// The mix words of each mode, in the order written (R+k); mode 0 leaves
// the regeneration word R+20 as it is.
struct sModeWrite
{
    // The offset counts from mRampedCoeffBase.
    ULONG mOffset, mValue;
};
struct sModeWrites
{
    // Rows differ in length and the rest of mWrites is zero-filled. A loop over all five entries
    // would therefore write 0 to offset 0, so mCount must match the entries given.
    int mCount;
    sModeWrite mWrites[5];
};
constexpr int MODES = 3;
constexpr sModeWrites MODE_WRITES[MODES] = {
    {3, {{18, UNITY}, {19, 0}, {21, MINUS_3DB}}},
    {4, {{18, 0}, {19, UNITY}, {20, 0}, {21, UNITY}}},
    {5, {{18, 0}, {19, UNITY}, {20, 0}, {21, MINUS_3DB}, {22, MINUS_3DB}}},
};

// The common head and ramped blocks of the three initialisations.
constexpr ULONG STD_MOD_C[] = {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512, 256,
                               0, 48,    0, 336,   0,   48,       0,   0, 0};
constexpr ULONG STD_TREM_C[] = {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512};
constexpr ULONG PHASER_C[] = {0, UNITY, 0, UNITY, 512, 0x400000, 512, 0, 512, 0x100000,
                              UNITY, 16, 16, 0, 0, 0, 0, 0, 0};
// Entry k lands at R+4+k, so this table covers R+4 to R+23. It starts the unit with LFO shape 0
// (R+5), phase split 1 (R+12), a single voice (R+14 and R+16) and the pattern of mode 2 in R+18 to
// R+22. Inserting an entry shifts all later ones onto other handlers' words.
constexpr ULONG STD_MOD_R[] = {0x10000, UNITY, 0, 0,     0, 0, 0, 0, UNITY,    0,
                               UNITY,   0,     UNITY, 0, 0, UNITY, 0, 0x5A8240, 0x5A8240, 0};
// Covers only R+4 to R+11; the voice, mode and regeneration words from R+14 up are not written.
constexpr ULONG STD_TREM_R[] = {0x10000, UNITY, 0, 0, 0, 0, UNITY, 0};
// Starts with LFO shape 3 (R+8) and phase split 1 (R+12). R+13 and R+14 stay 0 until
// PhaserDepthOffset fills them, and the 0x400000 at R+17 is the phaser's feedback word, which
// StdModRegen rewrites.
constexpr ULONG PHASER_R[] = {0x10000, 0, 0, 0, UNITY, 0, 0, 0, UNITY, 0,
                              0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0};

using FXWordConversions::LFOIncrement;

// Gives the row of LFO_SPEEDS for a sub-type, or -1 when there is none; the caller must test for
// -1 before indexing.
int SpeedTable(ULONG subType)
{
    switch (subType)
    {
    case 19:
        return 0;
    case 20:
    case 21:
        return 1;
    case 29:
        return 2;
    case 38:
        return 3;
    default:
        return -1;
    }
}

// Gives the row of DEPTHS, with -1 for an unknown sub-type as in SpeedTable.
int DepthTable(ULONG subType)
{
    switch (subType)
    {
    case 16:
        return 0;
    case 17:
        return 1;
    case 18:
        return 2;
    case 30:
        return 3;
    default:
        return -1;
    }
}

// The width in samples: nW ms, but for the first two steps of the flanger,
// chorus and doubler widths.
ULONG Width(ULONG subType, int step)
{
    // Steps 0 and 1 are special for three sub-types only. Flanger step 1 gives 33 samples instead
    // of 48, while doubler step 0 gives 144 instead of 0. Other sub-types fall through to the
    // plain rule.
    if (step == 0 || step == 1)
    {
        switch (subType)
        {
        case 25:
            return step == 0 ? 0 : 33;
        case 26:
            return step == 0 ? 0 : 480;
        case 27:
            return step == 0 ? 144 : 480;
        default:
            break;
        }
    }
    // 48 samples are 1 ms, so step 5 gives 240 samples; a negative step counts as 0.
    return ULONG(48 * (step < 0 ? 0 : step));
}
} // namespace FXModulationDetail

// Constant initialisations

namespace FXModulationDetail
{
// The array lengths are deduced from the tables, so a longer table writes further into the Y or
// ramped block without a count to adjust here. The three ConstIni methods differ only in the
// tables they pass.
template <size_t C, size_t R>
void WriteModConstants(cFXManagerDriver &driver, const ULONG (&c)[C], const ULONG (&r)[R])
{
    driver.WriteX(driver.GetEngineControlAddr(), 0);
    const ULONG table = driver.GetXParamTableBase();
    // The low bit of the FX number: units 6 and 7 give 0 and 1.
    driver.WriteX(table, driver.GetFXNum() & 1u);
    driver.WriteX(table + 1, driver.GetPEQCoeffBase());
    // Slot n takes region n, so the region numbering is tied to the slot order; slots 9 to 12 are
    // cleared to complete the 13 entries.
    for (ULONG slot = 2; slot <= 8; ++slot)
        driver.WriteX(table + slot, driver.GetRegions()[slot]);
    for (ULONG slot = 9; slot <= 12; ++slot)
        driver.WriteX(table + slot, 0);
    for (size_t k = 0; k < C; ++k)
        driver.WriteY(driver.GetYCoeffBase() + ULONG(k), c[k]);
    const ULONG ramped = driver.GetRampedCoeffBase();
    driver.WriteOscillator(0, 0x200000, 2048);
    driver.WriteOscillator(2, 0x200000, 512);
    // The tables begin four words in. The LFO and pan increments at words 1 and 3 lie below them
    // and are written by StdModLFOSpeed and StdModPan.
    for (size_t k = 0; k < R; ++k)
        driver.WriteY(ramped + 4 + ULONG(k), r[k]);
}
} // namespace FXModulationDetail

void cFXManagerDriver::StdModConstIni()
{
    FXModulationDetail::WriteModConstants(*this, FXModulationDetail::STD_MOD_C, FXModulationDetail::STD_MOD_R);
}

// The tremolo tables are shorter, 9 and 8 words, so whatever lies beyond them in either block
// keeps its former value.
void cFXManagerDriver::StdTremConstIni()
{
    FXModulationDetail::WriteModConstants(*this, FXModulationDetail::STD_TREM_C, FXModulationDetail::STD_TREM_R);
}

void cFXManagerDriver::PhaserModConstIni()
{
    FXModulationDetail::WriteModConstants(*this, FXModulationDetail::PHASER_C, FXModulationDetail::PHASER_R);
}

// Parameter handlers

void cFXManagerDriver::StdModLFOSpeed()
{
    using namespace FXModulationDetail;
    // The sub-type picks the row and the step the column. An unknown sub-type is traced, but both
    // words are still written, for 0.05 Hz.
    const ULONG subType = mNetObject->GetParameterSubType(LFO_SPEED);
    const int step = FXStepNumber(FXTakeParameter(*mNetObject, LFO_SPEED, subType));
    const int table = SpeedTable(subType);
    float hertz = DEFAULT_LFO_SPEED;
    if (table < 0)
        ERR_TRACE("no Speed type selected 0x%X", unsigned(subType));
    else
        hertz = LFO_SPEEDS[table][FXBoundedStep(step, 1, TABLE_STEPS, "LFO speed") - 1];
    WriteY(mRampedCoeffBase + 1, LFOIncrement(hertz));
    // A second form of the same rate: twice the cycles per sample as a fraction of full scale. For
    // 1 Hz that is 2 * 8388608 / 48000, about 349.5 before truncation. Both words must come from
    // the same hertz value or they drift apart.
    const float product = 2.0f * hertz * 8388608.0f;
    WriteY(mYCoeffBase + 4, FXTruncatedWord(double(product / 48000.0f)));
}

void cFXManagerDriver::StdModLFOSelector(ULONG type)
{
    const int shape = FXStepNumber(FXTakeParameter(*mNetObject, type, IFX_SUB_NULL));
    // All five shape words are cleared first, so at most one is ever left at unity. Shape 2 then
    // sets R+7; an unknown shape leaves all five at 0.
    for (ULONG k = 5; k <= 9; ++k)
        WriteY(mRampedCoeffBase + k, 0);
    if (shape < 0 || shape > 4)
    {
        ERR_TRACE("not a LFO selectable type 0x%X", unsigned(shape));
        return;
    }
    WriteY(mRampedCoeffBase + 5 + ULONG(shape), FXModulationDetail::UNITY);
}

void cFXManagerDriver::StdModLFOPhaseSplit()
{
    const int split = FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::LFO_PHASE, IFX_SUB_NULL));
    // R+11 and R+12 exclude each other: both are cleared before one is set, and an unknown step
    // leaves both at 0.
    WriteY(mRampedCoeffBase + 11, 0);
    WriteY(mRampedCoeffBase + 12, 0);
    if (split == 1)
        WriteY(mRampedCoeffBase + 12, FXModulationDetail::UNITY);
    else if (split == 0)
        WriteY(mRampedCoeffBase + 11, FXModulationDetail::UNITY);
    else
        ERR_TRACE("LFO phase split mode not selectable type 0x%X", unsigned(split));
}

void cFXManagerDriver::StdModPan()
{
    using namespace FXModulationDetail;
    const int step = FXStepNumber(FXTakeParameter(*mNetObject, PAN_SPEED, IFX_SUB_NULL));
    const GAIN depth = UWORDToGain(FXTakeParameter(*mNetObject, PAN_DEPTH, IFX_SUB_NULL));
    WriteY(mRampedCoeffBase + 3, LFOIncrement(PAN_SPEEDS[FXBoundedStep(step, 1, TABLE_STEPS, "Pan speed") - 1]));
    // Negating the depth turns it into an attenuation: the larger the depth, the smaller its gain
    // word and the closer the result comes to UNITY. The negation is done in SLONG because the
    // opposite of -32768 does not fit 16 bits.
    WriteY(mRampedCoeffBase + 4, UNITY - GainWord(SWORD(-SLONG(depth))));
}

void cFXManagerDriver::StdModMultiVoice()
{
    const int voices = FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::VOICES, IFX_SUB_NULL));
    ULONG direct = 0;
    ULONG added = 0;
    // With the second voice in, both voices run at 0x600000, three quarters of full scale, instead
    // of one at unity.
    if (voices == 1)
        direct = added = 0x600000;
    else if (voices == 0)
        direct = FXModulationDetail::UNITY;
    else
    {
        ERR_TRACE("not a voice mode type 0x%X", unsigned(voices));
        // Returns before any write, so an unknown mode keeps the previous voices, unlike the shape
        // and split handlers, which clear first.
        return;
    }
    WriteY(mRampedCoeffBase + 14, direct);
    WriteY(mRampedCoeffBase + 15, added);
    WriteY(mRampedCoeffBase + 16, direct);
    WriteY(mRampedCoeffBase + 17, added);
}

// Depth, predelay and width are combined in the delay words, so a change to any one of them needs
// this whole method. With sub-types 16, 23 and 26, depth step 10 and width step 3 the values are
// depth 100, predelay 384 and width 144; words 9, 17, 13 and 18 of the Y block become 384, 434,
// 528 and 578.
void cFXManagerDriver::StdModDelayPtrs()
{
    using namespace FXModulationDetail;
    const ULONG depthSub = mNetObject->GetParameterSubType(DEPTH);
    const ULONG predelaySub = mNetObject->GetParameterSubType(PREDELAY);
    const ULONG widthSub = mNetObject->GetParameterSubType(WIDTH);
    const int depthStep = FXStepNumber(FXTakeParameter(*mNetObject, DEPTH, depthSub));
    const int predelayStep = FXStepNumber(FXTakeParameter(*mNetObject, PREDELAY, predelaySub));
    const int widthStep = FXStepNumber(FXTakeParameter(*mNetObject, WIDTH, widthSub));

    ULONG depth = DEFAULT_DEPTH;
    const int table = DepthTable(depthSub);
    if (table < 0)
        ERR_TRACE("no depth type selected 0x%X", unsigned(depthSub));
    else
        depth = DEPTHS[table][FXBoundedStep(depthStep, 1, TABLE_STEPS, "Mod depth") - 1];
    WriteY(mRampedCoeffBase + 13, depth);

    const ULONG width = Width(widthSub, FXBoundedStep(widthStep, 0, TABLE_STEPS, "Mod width"));

    // These starting values serve an unknown predelay sub-type as they stand; sub-types 22, 23 and
    // 24 replace the predelay only and keep a and b.
    ULONG predelay = 480;
    ULONG a = 480;
    ULONG b = 520;
    switch (predelaySub)
    {
    case 22:
        if (predelayStep >= 1 && predelayStep <= 3)
        {
            // Each flanger predelay brings its own tone: shelves on bands 0
            // and 1, set before the delay words.
            const sFlangerShelves &shelves = FLANGER_SHELVES[predelayStep - 1];
            mNetObject->SetPEQType(0, FX_BIQUAD_LOW_SHELF);
            mNetObject->SetPEQGain(0, shelves.mLowGain);
            mNetObject->SetPEQFreq(0, shelves.mLowFreq);
            mNetObject->SetPEQType(1, FX_BIQUAD_HIGH_SHELF);
            mNetObject->SetPEQGain(1, shelves.mHighGain);
            mNetObject->SetPEQFreq(1, FLANGER_HIGH_SHELF_FREQ);
            predelay = FLANGER_PREDELAYS[predelayStep - 1];
        }
        else
        {
            ERR_TRACE("no flanger predelay defined for Param = %d", predelayStep);
            // An unknown step gets a delay of its own and leaves the PEQ bands as they were.
            predelay = 19;
        }
        break;
    case 23:
        // Fixed at 8 ms; the step was read above but has no influence here.
        predelay = 384;
        break;
    case 24:
        predelay = DOUBLER_PREDELAYS[FXBoundedStep(predelayStep, 1, TABLE_STEPS, "Doubler predelay") - 1];
        break;
    // The one sub-type that moves a and b as well, down to 1 ms and 1.5 ms.
    case 28:
        predelay = 72;
        a = 48;
        b = 72;
        break;
    default:
        ERR_TRACE("no pre delay type selected 0x%X", unsigned(predelaySub));
        break;
    }
    WriteY(mYCoeffBase + 9, predelay);
    WriteY(mYCoeffBase + 11, a);
    // Half the modulation depth is added to the delay, in whole samples: a depth of 33 adds 16.
    // Words 13 and 18 repeat the pair of words 9 and 17 with the width added.
    WriteY(mYCoeffBase + 17, predelay + depth / 2);
    WriteY(mYCoeffBase + 13, predelay + width);
    WriteY(mYCoeffBase + 15, b);
    WriteY(mYCoeffBase + 18, predelay + width + depth / 2);
}

void cFXManagerDriver::StdModRegen()
{
    using namespace FXModulationDetail;
    const ULONG subType = mNetObject->GetParameterSubType(REGENERATION);
    const int step = FXStepNumber(FXTakeParameter(*mNetObject, REGENERATION, subType));
    // Steps count from 1 and the table from 0: step 1 is off, step 2 is -16 dB and step 20 is -0.8
    // dB.
    const ULONG word = GainWord(REGENERATIONS[FXBoundedStep(step, 1, TABLE_STEPS, "Mod regeneration") - 1]);
    // The phaser keeps its feedback in another word.
    WriteY(mRampedCoeffBase + (subType == 33 ? 17 : 20), word);
}

void cFXManagerDriver::StdModModeType()
{
    using namespace FXModulationDetail;
    const int mode = FXStepNumber(FXTakeParameter(*mNetObject, MODE, IFX_SUB_NULL));
    // The type selects nothing in the words; only its mark is cleared.
    if (cFXProgramDefine::HasParameterIndex(mNetObject->GetProgType(), MOD_TYPE, IFX_SUB_NULL))
        mNetObject->ClearParameterChanged(MOD_TYPE, IFX_SUB_NULL);
    if (mode < 0 || mode >= MODES)
    {
        ERR_TRACE("not a mod mode type 0x%X", unsigned(mode));
        return;
    }
    // Modes 1 and 2 write 0 to R+20, the word in which StdModRegen keeps the feedback. Going back
    // to mode 0 does not restore it; StdModRegen has to run again for that.
    for (int i = 0; i < MODE_WRITES[mode].mCount; ++i)
        WriteY(mRampedCoeffBase + MODE_WRITES[mode].mWrites[i].mOffset, MODE_WRITES[mode].mWrites[i].mValue);
}

void cFXManagerDriver::StdModManualLFO()
{
    const UWORD position = FXTakeParameter(*mNetObject, FXModulationDetail::MANUAL_LFO, IFX_SUB_NULL);
    // The raw position is used, not a step number. The curve is a square that falls as the
    // position rises: position 0 gives 8388607, the largest positive 24-bit word, position 128
    // gives 0.5 * 0.5 * 8388607, about 2097151, and position 256 gives 0.
    const float rest = 1.0f - float(position) / 256.0f;
    WriteY(mRampedCoeffBase + 10, FXTruncatedWord(double(rest * rest * 8388607.0f)));
}

void cFXManagerDriver::PhaserModFiltersAB()
{
    const int a = FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::PHASER_FILTERS, 34));
    const int b = FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::PHASER_FILTERS, 35));
    // Steps 1, 2 and 3 become 1, 3 and 5. The two words start at 16 in PHASER_C, so this handler
    // has to run before the filter settings take effect.
    WriteY(mYCoeffBase + 11, ULONG(2 * a - 1));
    WriteY(mYCoeffBase + 12, ULONG(2 * b - 1));
}

void cFXManagerDriver::PhaserDepthOffset()
{
    float depth = float(FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::PHASER_DEPTH, IFX_SUB_NULL)));
    // The offset is centred: step 0 gives 256, step 256 gives 0 and step 512 gives -256.
    float offset =
        256.0f - float(FXStepNumber(FXTakeParameter(*mNetObject, FXModulationDetail::PHASER_OFFSET, IFX_SUB_NULL)));
    // Depth and twice the offset's size share a range of 512: the excess
    // comes half from the depth and a quarter from the offset.
    const float sum = 2.0f * std::fabs(offset) + depth;
    if (sum > 512.0f)
    {
        // Depth 400 with offset 100 sums to 600, which is 88 over. Depth drops to 356 and the
        // offset to 78, and 2 * 78 + 356 is 512 again. The offset moves towards zero from either
        // side, hence the two signs.
        const float over = sum - 512.0f;
        depth -= std::trunc(over / 2.0f);
        offset += offset >= 0.0f ? -over / 4.0f : over / 4.0f;
    }
    // The scales differ because the ranges do: depth 512 and offset 256 both reach 8388608, the
    // full scale. A negative offset is passed on with its sign.
    WriteY(mRampedCoeffBase + 13, FXTruncatedWord(double(depth * 16384.0f)));
    WriteY(mRampedCoeffBase + 14, FXTruncatedWord(double(offset * 32768.0f)));
}

void cFXManagerDriver::PhaserDistortionGain()
{
    // Sub-types 36 and 37 are the two halves of one parameter, and both are written on each call.
    // PHASER_C starts these words at 0x100000 and UNITY.
    const GAIN a = UWORDToGain(FXTakeParameter(*mNetObject, FXModulationDetail::DISTORTION_GAIN, 36));
    const GAIN b = UWORDToGain(FXTakeParameter(*mNetObject, FXModulationDetail::DISTORTION_GAIN, 37));
    WriteY(mYCoeffBase + 9, GainWord(a));
    WriteY(mYCoeffBase + 10, GainWord(b));
}
