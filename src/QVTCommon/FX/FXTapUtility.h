// The tap-delay parameters of the delay programs (which parameter is the
// tapped delay, its link, lock-to-global and BPM-mode switches, their limits
// and display formats), the conversions between milliseconds, samples at
// 48 kHz and beats per minute, and the limits of the global tap tempo.
//
// Constant tables: any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cFXTapUtility
{
public:
    cFXTapUtility() = delete;

    // A note as a fraction of a quarter note (0..14); stored as 0x8000 + 16 x note.
    enum eFXTapNote : UBYTE
    {
        NOTE_SIXTEENTH_TRIPLET = 0,
        NOTE_SIXTEENTH = 1,
        NOTE_EIGHTH_TRIPLET = 2,
        NOTE_DOTTED_SIXTEENTH = 3,
        NOTE_EIGHTH = 4,
        NOTE_QUARTER_TRIPLET = 5,
        NOTE_DOTTED_EIGHTH = 6,
        NOTE_QUARTER = 7,
        NOTE_HALF_TRIPLET = 8,
        NOTE_DOTTED_QUARTER = 9,
        NOTE_HALF = 10,
        NOTE_WHOLE_TRIPLET = 11,
        NOTE_DOTTED_HALF = 12,
        NOTE_WHOLE = 13,
        NOTE_DOTTED_WHOLE = 14,
    };
    static constexpr UBYTE NUMBER_OF_NOTES = 15;
    static constexpr UWORD NoteWord(UBYTE note) { return UWORD(0x8000 + 16 * note); }

    static constexpr int NUMBER_OF_FX_UNITS = 16;
    static constexpr UWORD FX_PROGRAM_TYPE_PARAMETER = 0x1000;
    static constexpr UWORD FX_FIRST_VALUE_PARAMETER = 0x1002;

    // 0x1000 for FX units 0..15; any other is traced and answers 0.
    static UWORD GetFXProgramTypeParameter(UBYTE fxUnit);
    static bool HasTapDelayParameter(ULONG program);
    static bool HasTapDelayMeterParameter(ULONG program);
    // The FX manager parameter numbers (0x1002 + index) of a program's tap
    // parameters, 0 for a program without one; an FX unit above 15 is traced
    // and answers 0.
    static UWORD GetTapDelayParameter(ULONG program, UBYTE fxUnit, bool left);
    static UWORD GetTapDelayLinkedParameter(ULONG program, UBYTE fxUnit);
    static UWORD GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE fxUnit);
    static UWORD GetTapDelayBPMModeParameter(ULONG program, UBYTE fxUnit);
    static SWORD GetTapDelayMeterOnThreshold(ULONG program);
    static SWORD GetGlobalTapMeterOnThreshold();
    static bool IsTapDelayLinked(ULONG program, UWORD word);
    static bool IsTapDelayLockedToGlobal(ULONG program, UWORD word);
    static bool IsTapDelayInBPMMode(ULONG program, UWORD word);
    static UWORD GetTapDelayParameterMin(ULONG program, bool left);
    static UWORD GetTapDelayParameterMax(ULONG program, bool left);
    static ULONG GetTapDelayParameterFormat(ULONG program, bool left);
    static UWORD GetTapDelayLinkedParameterMin(ULONG program);
    static UWORD GetTapDelayLinkedParameterMax(ULONG program);

    static UWORD GetGlobalBPMMin() { return 23; }
    static UWORD GetGlobalBPMMax() { return 12000; }
    static UWORD GetGlobalMsMin() { return 5; }
    static UWORD GetGlobalMsMax() { return 2700; }
    static bool HasGlobalLockParameter(ULONG program);
    static bool HasGlobalMsLeftParameter(ULONG program);
    static bool HasGlobalMsRightParameter(ULONG program);
    static UBYTE GetGlobalMsLeftParameterIndex(ULONG program);
    static UBYTE GetGlobalMsRightParameterIndex(ULONG program);
    static UWORD GetGlobalMsParameterMin(ULONG program);
    static UWORD GetGlobalMsParameterMax(ULONG program);

    // 48 samples per millisecond. A note above 14 is traced and counts as
    // one quarter note.
    static SLONG MsToSamples(double ms);
    static double SamplesToMs(SLONG samples);
    static double BPMToMs(double bpm, UBYTE note);
    static SLONG BPMToSamples(double bpm, UBYTE note);
    // 60000 / ms as a 16-bit word, limited to 23..12000.
    static UWORD MsToBPMQuaterNote(double ms);
    static UWORD SamplesToBPMQuaterNote(SLONG samples);
    // The longest note that fits in 2700 ms at that tempo.
    static UBYTE GetMaximumNoteForBPM(UWORD bpm);
};
