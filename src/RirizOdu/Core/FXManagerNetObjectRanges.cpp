// Keeping an FX unit's stored parameter words inside their program's
// definition, with the rules that tie some parameters together.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"

#include <algorithm>
#include <cstring>

namespace FXManagerRangesDetail
{
// Compared with sums of steps from StepOf, so one step counts as one millisecond.
constexpr SLONG GATED_VERB_TOTAL_MS = 500;
using MultiBandCompConstants::MBC_HIGHER_FREQ_BARRIER;
using MultiBandCompConstants::MBC_LOWER_FREQ_BARRIER;
// 0x8070 lies 112 above 0x8000, and 112 / 16 makes it step 7.
constexpr UWORD QUARTER_NOTE_WORD = 0x8070;
constexpr UWORD BPM_MODE_OFF = 0x8000;

// The step of a step word, truncated toward zero.
SLONG StepOf(UWORD word) { return SLONG(SWORD(UWORD(word - 0x8000))) / 16; }

// The first three members hold parameter types, the last two the sub-types that go with the delay
// and note types.
struct sTapTypes
{
    ULONG mDelay, mNote, mMode, mLeft, mRight;
};
// False means the program has no tap notes, and the output is then left unwritten.
bool TapTypesOf(ULONG program, sTapTypes &types)
{
    if (program == IFX_BUCKET_BRIGADE_DELAY)
        types = {IFX_PARAM_BB_DELAY, IFX_PARAM_BB_NOTE, IFX_PARAM_BB_BPM_MODE, IFX_SUB_BB_LEFT, IFX_SUB_BB_RIGHT};
    else if (program == IFX_STEREO_BEAT_DELAY)
        types = {IFX_PARAM_SBD_DELAY, IFX_PARAM_SBD_NOTE, IFX_PARAM_SBD_BPM_MODE, IFX_SUB_SBD_LEFT,
                 IFX_SUB_SBD_RIGHT};
    else
        return false;
    return true;
}
} // namespace FXManagerRangesDetail

// Meant for parameters moved as a side effect of another one. The value is stored without a range
// check, so callers must pass one that already fits.
void cFXManagerNetObject::SetAndAnnounce(int index, UWORD value)
{
    mParameterValues[index] = value;
    mParameterUpdateRequested[index] = true;
    InformOtherObjectsOfNewFXParameterSetting(index);
}

bool cFXManagerNetObject::ForceParameterIntoRange(int index)
{
    if (index < 0 || index >= NUMBER_OF_PARAMETERS)
        return false;
    // Goes by the selected program, which can differ from the active one until a load has
    // finished.
    const ULONG program = *mProgramType;
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(index));
    const sIFXParameterType type = cFXProgramDefine::GetParameterType(parameter);
    // The plain range comes first so that the rules tying parameters together start from a value
    // inside its own limits. The result tells whether the word at this index was altered; changes
    // to other parameters are announced separately.
    const UWORD limited = cFXProgramDefine::RangeLimitValue(mParameterValues[index], type.mMin, type.mMax);
    const bool clamped = limited != mParameterValues[index];
    mParameterValues[index] = limited;
    // In this and the following returns the tie rule stands left of the ||, so it runs even when
    // the value was already clamped.
    if (program == IFX_GATED_VERB &&
        (parameter.mType == IFX_PARAM_GV_ATTACK || parameter.mType == IFX_PARAM_GV_HOLD ||
         parameter.mType == IFX_PARAM_GV_RELEASE))
        return ForceGatedVerbTimes(index, parameter.mType) || clamped;
    if ((program == IFX_MULTIBAND_COMP_FOUR || program == IFX_MULTIBAND_COMP_THREE) &&
        (parameter.mType == IFX_PARAM_MBC_FREQ_0 || parameter.mType == IFX_PARAM_MBC_FREQ_1 ||
         parameter.mType == IFX_PARAM_MBC_FREQ_2))
        return ForceCrossovers(index, parameter.mType) || clamped;
    FXManagerRangesDetail::sTapTypes tap;
    if (FXManagerRangesDetail::TapTypesOf(program, tap))
        return ForceTapNotes(index, parameter) || clamped;
    return clamped;
}

bool cFXManagerNetObject::ForceGatedVerbTimes(int index, ULONG type)
{
    using FXManagerRangesDetail::StepOf;
    const ULONG program = *mProgramType;
    const SLONG attack =
        StepOf(mParameterValues[cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_GV_ATTACK, IFX_SUB_NULL)]);
    const SLONG hold =
        StepOf(mParameterValues[cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_GV_HOLD, IFX_SUB_NULL)]);
    const SLONG release =
        StepOf(mParameterValues[cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_GV_RELEASE, IFX_SUB_NULL)]);
    // Only the parameter being set gives way. With attack 100, hold 300 and release 250 the sum is
    // 650 and the excess 150, so setting the release brings it down to 100.
    const SLONG excess = attack + hold + release - FXManagerRangesDetail::GATED_VERB_TOTAL_MS;
    const SLONG own = StepOf(mParameterValues[index]);
    // The parameter is too short to absorb the excess: at 100 with an excess of 300 it drops to
    // step 0, and the other two stay as they are.
    if (own < excess)
    {
        mParameterValues[index] = 0x8000;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(type);
        // The extra zeroed byte ends the text even when the name fills its whole field.
        char name[sIFXParameterType::NAME_LENGTH + 1] = {};
        std::memcpy(name, record.mName, sizeof(record.mName));
        ERR_TRACE("%s exceeding Gated Verb Total", name);
        ERR_TRACE("(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated", int(attack),
                  int(hold), int(release));
        return true;
    }
    if (excess > 0)
    {
        // The exclusive or puts the 0x8000 offset back: step 100 becomes 1600, or 0x640, and is
        // stored as 0x8640.
        mParameterValues[index] = UWORD(((own - excess) * 16) ^ 0x8000);
        return true;
    }
    return false;
}

bool cFXManagerNetObject::ForceCrossovers(int index, ULONG type)
{
    using FXManagerRangesDetail::MBC_HIGHER_FREQ_BARRIER;
    using FXManagerRangesDetail::MBC_LOWER_FREQ_BARRIER;
    const ULONG program = *mProgramType;
    const ULONG types[3] = {IFX_PARAM_MBC_FREQ_0, IFX_PARAM_MBC_FREQ_1, IFX_PARAM_MBC_FREQ_2};
    bool present[3];
    int indexes[3];
    double hz[3], low[3], high[3];
    // The spacing rules are ratios, so they are worked out in hertz and turned back into words
    // only at the end.
    for (int k = 0; k < 3; ++k)
    {
        // A program may lack one of the crossovers; its frequency is then 0.0 and the write-back
        // below skips it.
        present[k] = cFXProgramDefine::HasParameterIndex(program, types[k], IFX_SUB_NULL);
        indexes[k] = present[k] ? cFXProgramDefine::GetParameterIndex(program, types[k], IFX_SUB_NULL) : -1;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(types[k]);
        low[k] = UWORDToFreq(record.mMin);
        high[k] = UWORDToFreq(record.mMax);
        hz[k] = present[k] ? UWORDToFreq(mParameterValues[indexes[k]]) : 0.0;
    }
    // Kept so that only crossovers that really moved are converted back. An untouched one keeps
    // its exact word.
    const double before[3] = {hz[0], hz[1], hz[2]};
    if (type == IFX_PARAM_MBC_FREQ_2 && present[1])
    {
        // The top crossover pushes the middle one down, and that one pushes the bottom one. A
        // neighbour stopped by its own minimum pushes back, so the second pair of maximum calls
        // lifts the middle and then the top again to keep the spacing.
        if (hz[1] > MBC_LOWER_FREQ_BARRIER * hz[2])
        {
            hz[1] = std::max(MBC_LOWER_FREQ_BARRIER * hz[2], low[1]);
            if (hz[0] > MBC_LOWER_FREQ_BARRIER * hz[1])
            {
                hz[0] = std::max(MBC_LOWER_FREQ_BARRIER * hz[1], low[0]);
                hz[1] = std::max(MBC_HIGHER_FREQ_BARRIER * hz[0], hz[1]);
            }
            hz[2] = std::max(MBC_HIGHER_FREQ_BARRIER * hz[1], hz[2]);
        }
    }
    else if (type == IFX_PARAM_MBC_FREQ_1)
    {
        // The middle crossover pushes the lower neighbour first; the upper one is looked at only
        // when the lower did not have to move. In either case a neighbour that stops at its limit
        // moves the middle one back.
        if (hz[0] > MBC_LOWER_FREQ_BARRIER * hz[1])
        {
            hz[0] = std::max(MBC_LOWER_FREQ_BARRIER * hz[1], low[0]);
            hz[1] = std::max(MBC_HIGHER_FREQ_BARRIER * hz[0], hz[1]);
        }
        else if (present[2] && hz[2] < MBC_HIGHER_FREQ_BARRIER * hz[1])
        {
            hz[2] = std::min(MBC_HIGHER_FREQ_BARRIER * hz[1], high[2]);
            hz[1] = std::min(MBC_LOWER_FREQ_BARRIER * hz[2], hz[1]);
        }
    }
    else if (type == IFX_PARAM_MBC_FREQ_0 && present[1])
    {
        // The mirror image of the top case: the push goes upward, is capped by the maxima, and
        // comes back down to the crossover being set.
        if (hz[1] < MBC_HIGHER_FREQ_BARRIER * hz[0])
        {
            hz[1] = std::min(MBC_HIGHER_FREQ_BARRIER * hz[0], high[1]);
            if (present[2] && hz[2] < MBC_HIGHER_FREQ_BARRIER * hz[1])
            {
                hz[2] = std::min(MBC_HIGHER_FREQ_BARRIER * hz[1], high[2]);
                hz[1] = std::min(MBC_LOWER_FREQ_BARRIER * hz[2], hz[1]);
            }
            hz[0] = std::min(MBC_LOWER_FREQ_BARRIER * hz[1], hz[0]);
        }
    }
    bool changed = false;
    for (int k = 0; k < 3; ++k)
    {
        if (!present[k] || hz[k] == before[k])
            continue;
        const UWORD word = FreqToUWORD(hz[k]);
        // The parameter being set is stored without an announcement, as its change is reported
        // through the return value. Words are compared rather than hertz, so a move too small to
        // alter the word does not count.
        if (indexes[k] == index)
        {
            changed = word != mParameterValues[index];
            mParameterValues[index] = word;
        }
        else if (word != mParameterValues[indexes[k]])
            SetAndAnnounce(indexes[k], word);
    }
    return changed;
}

bool cFXManagerNetObject::ForceTapNotes(int index, const sIFXCCParameter &parameter)
{
    using FXManagerRangesDetail::StepOf;
    const ULONG program = *mProgramType;
    FXManagerRangesDetail::sTapTypes tap;
    // The result can be ignored because ForceParameterIntoRange calls this method only after the
    // same test has succeeded.
    FXManagerRangesDetail::TapTypesOf(program, tap);
    const UBYTE leftDelay = cFXProgramDefine::GetParameterIndex(program, tap.mDelay, tap.mLeft);
    // The left delay sets the limit for both notes, even when the right note is the one being
    // changed.
    const UBYTE maximum =
        cFXTapUtility::GetMaximumNoteForBPM(cFXTapUtility::MsToBPMQuaterNote(mParameterValues[leftDelay]));
    const UBYTE notes[2] = {cFXProgramDefine::GetParameterIndex(program, tap.mNote, tap.mLeft),
                            cFXProgramDefine::GetParameterIndex(program, tap.mNote, tap.mRight)};
    if (parameter.mType == tap.mDelay && parameter.mSubType == tap.mLeft)
    {
        // Notes are only lowered here, never raised again when the limit grows. The delay itself
        // stays as it is, hence the false result.
        for (UBYTE note : notes)
            if (StepOf(mParameterValues[note]) > maximum)
                SetAndAnnounce(note, cFXTapUtility::NoteWord(maximum));
        return false;
    }
    if (parameter.mType == tap.mNote)
    {
        // With a maximum of 5, a note at step 5 is kept and one at step 7 becomes the word for 5.
        if (StepOf(mParameterValues[index]) <= maximum)
            return false;
        mParameterValues[index] = cFXTapUtility::NoteWord(maximum);
        return true;
    }
    if (parameter.mType == tap.mMode && mParameterValues[index] == FXManagerRangesDetail::BPM_MODE_OFF)
    {
        // Turning the BPM mode off puts both notes back to the quarter note; one that is already
        // there is not announced again.
        for (UBYTE note : notes)
            if (mParameterValues[note] != FXManagerRangesDetail::QUARTER_NOTE_WORD)
                SetAndAnnounce(note, FXManagerRangesDetail::QUARTER_NOTE_WORD);
    }
    return false;
}
