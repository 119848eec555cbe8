/*
 * Answers which parameters of an FX unit hold the tap delay times and their switches, and converts
 * between milliseconds, 48 kHz samples, tempo and note lengths. The parameter questions go through
 * one constant table of tap programs; a program without a row gets false, 0 or a default. Indexes
 * found in cFXProgramDefine become parameter numbers by adding FX_FIRST_VALUE_PARAMETER. The
 * conversions are plain arithmetic and keep no state, so calls may come in any order.
 */
#include "QVTCommon/FX/FXTapUtility.h"

#include "Constants/FXControlUnitConstants.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"

#include <cmath>
#include <cstdint>

namespace FXTapUtilityDetail
{
struct sNoteLength
{
    // Length in quarter notes; the modifier then scales it for triplets (two thirds) and dotted
    // notes (1.5).
    double mBase;
    double mModifier;
};
// Slightly below two thirds, which shows once samples are cut to whole numbers: a quarter triplet
// at 120 BPM gives 15999, not 16000.
constexpr double TRIPLET = 0.6666666666;
// Indexed by note number and sorted by rising length, from 1/6 to 6 quarter notes.
// GetMaximumNoteForBPM steps through notes in this order.
constexpr sNoteLength NOTE_LENGTHS[cFXTapUtility::NUMBER_OF_NOTES] = {
    {0.25, TRIPLET}, {0.25, 1.0}, {0.5, TRIPLET}, {0.25, 1.5}, {0.5, 1.0}, {1.0, TRIPLET}, {0.5, 1.5}, {1.0, 1.0},
    {2.0, TRIPLET},  {1.0, 1.5},  {2.0, 1.0},     {4.0, TRIPLET}, {2.0, 1.5}, {4.0, 1.0}, {4.0, 1.5}};

constexpr double SAMPLES_PER_MS = 48.0;

// A tap program's row. A left tap given by index (the global-lock programs)
// has type 0; the right tap of those is a type and sub-type.
struct sTapProgram
{
    ULONG mProgram;
    ULONG mLeftType;
    ULONG mRightType;
    ULONG mRightSubType;
    // In this and the next two fields, type 0 means that the program has no such switch.
    ULONG mLinkType;
    ULONG mLockType;
    ULONG mModeType;
    // Limits of the raw parameter word, to be read in the row's mFormat; rows with different
    // formats can't be compared.
    UWORD mMin;
    UWORD mMax;
    ULONG mFormat;
};
constexpr sTapProgram TAP_PROGRAMS[] = {
    {IFX_TWO_TAP_DELAY, 23, 24, 0, 32, 0, 0, 0x8050, 0xAA80, 6},
    {IFX_TWO_TAP_DELAY_SUB_TS, 45, 46, 0, 32, 0, 0, 0x5616, 0x8EBF, 13},
    {IFX_STEREO_DELAY, 91, 92, 0, 32, 0, 0, 0x5616, 0x95AD, 13},
    {IFX_BUCKET_BRIGADE_DELAY, 0, IFX_PARAM_BB_DELAY, IFX_SUB_BB_RIGHT, 206, IFX_PARAM_LOCK_GLOBAL,
     IFX_PARAM_BB_BPM_MODE, 5, 2700, 3},
    {IFX_STEREO_BEAT_DELAY, 0, IFX_PARAM_SBD_DELAY, IFX_SUB_SBD_RIGHT, 224, IFX_PARAM_LOCK_GLOBAL,
     IFX_PARAM_SBD_BPM_MODE, 5, 2700, 2},
};

const sTapProgram *FindTapProgram(ULONG program)
{
    for (const sTapProgram &row : TAP_PROGRAMS)
        if (row.mProgram == program)
            return &row;
    return nullptr;
}

// The unit is only checked, and never enters a parameter number: the same numbers apply to each
// unit.
bool FXUnitValid(UBYTE fxUnit)
{
    if (fxUnit < cFXTapUtility::NUMBER_OF_FX_UNITS)
        return true;
    ERR_TRACE("FXUnit %d is not valid", int(fxUnit));
    return false;
}

UWORD ParameterOf(ULONG program, ULONG type, ULONG subType)
{
    return UWORD(cFXTapUtility::FX_FIRST_VALUE_PARAMETER + cFXProgramDefine::GetParameterIndex(program, type, subType));
}

// The first index of a type whatever its sub-type; 0 when none.
UWORD ParameterOfType(ULONG program, ULONG type)
{
    // Type 0 stands for a missing switch here; searching for it would match an empty definition.
    if (type == 0)
        return 0;
    for (ULONG i = 0; i < ULONG(cFXProgramDefine::NUMBER_OF_PARAMETERS); ++i)
        if (cFXProgramDefine::GetIFXParameter(program, i).mType == type)
            return UWORD(cFXTapUtility::FX_FIRST_VALUE_PARAMETER + i);
    // Reached when no index holds the type, so this lookup finds none either: it traces and yields
    // index 0, that is FX_FIRST_VALUE_PARAMETER.
    return ParameterOf(program, type, 0);
}

sNoteLength NoteLength(UBYTE note)
{
    if (note < cFXTapUtility::NUMBER_OF_NOTES)
        return NOTE_LENGTHS[note];
    ERR_TRACE("Unhandled Note: %d", int(note));
    return {1.0, 1.0};
}

// The parameter number of one of a tap program's switches; 0 without one.
UWORD SwitchParameter(ULONG program, UBYTE fxUnit, ULONG sTapProgram::*type)
{
    if (!FXUnitValid(fxUnit))
        return 0;
    const sTapProgram *row = FindTapProgram(program);
    // The member pointer picks the switch's column. IFX_STEREO_DELAY has lock type 0, for example,
    // so its lock parameter is 0.
    return row ? ParameterOfType(program, row->*type) : 0;
}

// A value that can exceed the integer range goes through 64 bits and keeps
// the low 32; one beyond 64 bits, or none at all, gives 0.
SLONG LowBits(double value)
{
    // The bound lies just under 2^63, about 9.22e18, since converting a double outside the 64-bit
    // range is undefined.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18)
        return 0;
    // The fraction is cut toward zero, then the upper bits drop: 4,800,000,000 becomes
    // 505,032,704.
    return SLONG(ULONG(uint64_t(int64_t(value))));
}

// Has to agree with the TAP_PROGRAMS rows that have a lock type; a new global-lock program needs
// an entry in both, and in GetGlobalMsRightParameterIndex.
bool IsGlobalLockProgram(ULONG program)
{
    return program == IFX_BUCKET_BRIGADE_DELAY || program == IFX_STEREO_BEAT_DELAY;
}
} // namespace FXTapUtilityDetail

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE fxUnit)
{
    return FXTapUtilityDetail::FXUnitValid(fxUnit) ? FX_PROGRAM_TYPE_PARAMETER : 0;
}

bool cFXTapUtility::HasTapDelayParameter(ULONG program) { return FXTapUtilityDetail::FindTapProgram(program); }

bool cFXTapUtility::HasTapDelayMeterParameter(ULONG program) { return FXTapUtilityDetail::FindTapProgram(program); }

UWORD cFXTapUtility::GetTapDelayParameter(ULONG program, UBYTE fxUnit, bool left)
{
    using namespace FXTapUtilityDetail;
    if (!FXUnitValid(fxUnit))
        return 0;
    const sTapProgram *row = FindTapProgram(program);
    if (!row)
        return 0;
    // A left type of 0 means that the left tap is at index 0, matching
    // GetGlobalMsLeftParameterIndex.
    if (left)
        return row->mLeftType == 0 ? FX_FIRST_VALUE_PARAMETER : ParameterOf(program, row->mLeftType, 0);
    return ParameterOf(program, row->mRightType, row->mRightSubType);
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(ULONG program, UBYTE fxUnit)
{
    return FXTapUtilityDetail::SwitchParameter(program, fxUnit, &FXTapUtilityDetail::sTapProgram::mLinkType);
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE fxUnit)
{
    return FXTapUtilityDetail::SwitchParameter(program, fxUnit, &FXTapUtilityDetail::sTapProgram::mLockType);
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(ULONG program, UBYTE fxUnit)
{
    return FXTapUtilityDetail::SwitchParameter(program, fxUnit, &FXTapUtilityDetail::sTapProgram::mModeType);
}

SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(ULONG) { return FX_TAP_METER_STEP; }

SWORD cFXTapUtility::GetGlobalTapMeterOnThreshold() { return FX_TAP_METER_STEP; }

bool cFXTapUtility::IsTapDelayLinked(ULONG program, UWORD word)
{
    // Only 0x8000 is off. Any other word counts as on, even 0, not just the 0x8010 that is the
    // switch's maximum.
    return FXTapUtilityDetail::FindTapProgram(program) && word != 0x8000;
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(ULONG program, UWORD word)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program) && word != 0x8000;
}

bool cFXTapUtility::IsTapDelayInBPMMode(ULONG program, UWORD word)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program) && word != 0x8000;
}

UWORD cFXTapUtility::GetTapDelayParameterMin(ULONG program, bool)
{
    // Both taps share one range, so the left/right argument is ignored.
    const FXTapUtilityDetail::sTapProgram *row = FXTapUtilityDetail::FindTapProgram(program);
    return row ? row->mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(ULONG program, bool)
{
    const FXTapUtilityDetail::sTapProgram *row = FXTapUtilityDetail::FindTapProgram(program);
    return row ? row->mMax : 0;
}

ULONG cFXTapUtility::GetTapDelayParameterFormat(ULONG program, bool)
{
    const FXTapUtilityDetail::sTapProgram *row = FXTapUtilityDetail::FindTapProgram(program);
    return row ? row->mFormat : 1;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(ULONG program)
{
    return FXTapUtilityDetail::FindTapProgram(program) ? 0x8000 : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(ULONG program)
{
    return FXTapUtilityDetail::FindTapProgram(program) ? 0x8010 : 0;
}

bool cFXTapUtility::HasGlobalLockParameter(ULONG program) { return FXTapUtilityDetail::IsGlobalLockProgram(program); }

bool cFXTapUtility::HasGlobalMsLeftParameter(ULONG program)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program);
}

bool cFXTapUtility::HasGlobalMsRightParameter(ULONG program)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program);
}

// The answer is 0 for other programs too, so HasGlobalMsLeftParameter has to tell whether it means
// anything.
UBYTE cFXTapUtility::GetGlobalMsLeftParameterIndex(ULONG) { return 0; }

UBYTE cFXTapUtility::GetGlobalMsRightParameterIndex(ULONG program)
{
    if (program == IFX_BUCKET_BRIGADE_DELAY)
        return cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_BB_DELAY, IFX_SUB_BB_RIGHT);
    if (program == IFX_STEREO_BEAT_DELAY)
        return cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_SBD_DELAY, IFX_SUB_SBD_RIGHT);
    // 0 is also the left tap's index; HasGlobalMsRightParameter tells the cases apart.
    return 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMin(ULONG program)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program) ? GetGlobalMsMin() : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(ULONG program)
{
    return FXTapUtilityDetail::IsGlobalLockProgram(program) ? GetGlobalMsMax() : 0;
}

SLONG cFXTapUtility::MsToSamples(double ms)
{
    return FXTapUtilityDetail::LowBits(ms * FXTapUtilityDetail::SAMPLES_PER_MS);
}

double cFXTapUtility::SamplesToMs(SLONG samples) { return samples / FXTapUtilityDetail::SAMPLES_PER_MS; }

double cFXTapUtility::BPMToMs(double bpm, UBYTE note)
{
    const FXTapUtilityDetail::sNoteLength length = FXTapUtilityDetail::NoteLength(note);
    // 60000 / bpm is one quarter note in ms: at 120 BPM a dotted quarter (note 9) lasts 500 * 1.0
    // * 1.5 = 750 ms.
    return 60000.0 / bpm * length.mBase * length.mModifier;
}

SLONG cFXTapUtility::BPMToSamples(double bpm, UBYTE note)
{
    const FXTapUtilityDetail::sNoteLength length = FXTapUtilityDetail::NoteLength(note);
    const double samples = 60000.0 / bpm * length.mBase * length.mModifier * FXTapUtilityDetail::SAMPLES_PER_MS;
    // A tempo of 0 makes the product infinite, which becomes 0 samples here, while BPMToMs passes
    // the infinity on.
    return FXTapUtilityDetail::LowBits(samples);
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    // A time of 0 gives infinity and a negative time a negative tempo; both end as the maximum
    // below. A fraction is cut, so 510 ms (117.6) gives 117.
    const double bpm = 60000.0 / ms;
    // Taken as a 16-bit word; a tempo beyond it (or none at all) is the
    // fastest one.
    const UWORD word = std::isfinite(bpm) && bpm >= 0.0 && bpm < 65536.0 ? UWORD(bpm) : GetGlobalBPMMax();
    return cFXProgramDefine::RangeLimitValue(word, GetGlobalBPMMin(), GetGlobalBPMMax());
}

UWORD cFXTapUtility::SamplesToBPMQuaterNote(SLONG samples) { return MsToBPMQuaterNote(SamplesToMs(samples)); }

UBYTE cFXTapUtility::GetMaximumNoteForBPM(UWORD bpm)
{
    // Each threshold is the lowest whole tempo at which the next longer note fits into 2700 ms:
    // 1.5 quarters last 2647 ms at 34 BPM but 2727 ms at 33. They must stay ascending, as the loop
    // stops at the first one above the tempo.
    constexpr UWORD THRESHOLDS[] = {30, 34, 45, 60, 67, 89, 134};
    UBYTE note = NOTE_QUARTER;
    for (UWORD threshold : THRESHOLDS)
    {
        if (bpm < threshold)
            return note;
        ++note;
    }
    // From 134 BPM up, all seven steps are taken and the note is NOTE_QUARTER + 7.
    return note;
}
