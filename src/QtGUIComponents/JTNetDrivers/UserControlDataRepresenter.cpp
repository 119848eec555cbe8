/*
 * Lets a control select an entry of a data list, with the selection carried as a controller word.
 * A datum is looked up to an index, WordOfIndex turns that into a word, and IndexOfWord turns a
 * word back into an index for the text and datum. The setters send range and word to the net
 * object through Post, which remembers the word in mPostedWords, so that the getters answer with
 * the new selection before its report arrives. ValueChanged takes the reports and announces once
 * no post is outstanding. The limits are kept as words, so they depend on the list and the control
 * type.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/RepresentedData.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>

namespace UserControlDataRepresenterDetail
{
// With fine steps entry 3 has the word 0x8000 + 16 * 3 = 0x8030; a linear control without them
// uses 256 * 3 = 768.
constexpr int FINE_STEP_BASE = 0x8000;
constexpr int FINE_STEP = 16;
constexpr int LINEAR_STEP = 256;
} // namespace UserControlDataRepresenterDetail

cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl *control, const char *name,
                                                         const sRepresentedData *data,
                                                         cExternalControllerManagerBase *manager,
                                                         cUserControl::eContinuousControllerType type,
                                                         bool fineSteps, cTextDisplay *display)
    : cUserControlDriverWrapper(control, type), mData(data), mFineSteps(fineSteps)
{
    // Init takes the limits, so they are set first, from the list and step mode stored by the
    // initialisers. The display comes last, because connecting it emits the current text.
    SetFullRange();
    Init(&CC_FORMAT_NO_UNITS, control, name, mLowerLimit, mUpperLimit, false, nullptr, manager);
    if (display == nullptr && control != nullptr)
        display = control->GetTextDisplay();
    ConnectTextDisplay(display);
}

int cUserControlDataRepresenter::Count() const
{
    return mData != nullptr ? int(mData->mCount) : 0;
}

UWORD cUserControlDataRepresenter::GetMin() const
{
    using namespace UserControlDataRepresenterDetail;
    return GetType() == cUserControl::LINEAR && mFineSteps ? UWORD(FINE_STEP_BASE) : UWORD(0);
}

UWORD cUserControlDataRepresenter::GetMax() const
{
    using namespace UserControlDataRepresenterDetail;
    const int last = std::max(Count() - 1, 0);
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA: return UWORD(last);
    case cUserControl::LINEAR:
        if (mFineSteps)
            return UWORD(FINE_STEP_BASE + FINE_STEP * last);
        // The range ends half a step above the last entry's word: four entries give 1024 - 128 =
        // 896, and 896 / 256 is still index 3. An empty list would give -128 and is held at 0.
        return UWORD(std::max(LINEAR_STEP * Count() - 128, 0));
    default: return 0;
    }
}

UWORD cUserControlDataRepresenter::WordOfIndex(int index) const
{
    using namespace UserControlDataRepresenterDetail;
    int word = 0;
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA: word = index; break;
    case cUserControl::LINEAR: word = mFineSteps ? FINE_STEP_BASE + FINE_STEP * index : LINEAR_STEP * index; break;
    default: break;
    }
    return UWORD(std::min(std::max(word, int(GetMin())), int(GetMax())));
}

int cUserControlDataRepresenter::IndexOfWord(UWORD word) const
{
    using namespace UserControlDataRepresenterDetail;
    switch (GetType())
    {
    case cUserControl::DELTA:
    case cUserControl::DELAYED_DELTA: return word;
    case cUserControl::LINEAR:
        if (mFineSteps)
            return word < FINE_STEP_BASE ? 0 : (word - FINE_STEP_BASE) / FINE_STEP;
        // Rounds down, so the words 512 to 767 all give entry 2.
        return word / LINEAR_STEP;
    case cUserControl::NON_LINEAR: ERR_TRACE("GetIndex incorectly called for a NON_LINEAR"); return 0;
    default: return 0;
    }
}

UWORD cUserControlDataRepresenter::LimitToLimits(UWORD word) const
{
    return std::min(std::max(word, mLowerLimit), mUpperLimit);
}

int cUserControlDataRepresenter::IndexForWord(UWORD word) const
{
    // Held to the limits first and to the list second. An empty list gives 0, so a caller still
    // has to compare with Count before using the index.
    return std::min(IndexOfWord(LimitToLimits(word)), std::max(Count() - 1, 0));
}

// The first match wins when a datum is listed twice.
int cUserControlDataRepresenter::IndexOfDatum(UWORD datum) const
{
    for (int i = 0; i < Count(); ++i)
        if (mData->mValues[i] == datum)
            return i;
    return -1;
}

UWORD cUserControlDataRepresenter::CurrentWord() const
{
    const cJTCCValueInterpreterQObject *interpreter = GetValueInterpreter();
    if (interpreter == nullptr)
        return mLowerLimit;
    // The newest post counts as current, because the interpreter holds the older value until the
    // report arrives.
    return mPostedWords.isEmpty() ? interpreter->GetCurrentValue() : mPostedWords.last();
}

void cUserControlDataRepresenter::Post(UWORD lower, UWORD upper, UWORD word)
{
    PostContinuousControllerRangeAndValue(lower, upper, word);
    const cJTCCValueInterpreterQObject *interpreter = GetValueInterpreter();
    if (interpreter == nullptr || GetAudioObject() == nullptr)
        return;
    // The word as the controller keeps it. A word equal to the one before
    // brings no report of its own.
    const UWORD kept = std::max(std::min(word, upper), lower);
    // With 3 current, posting 5, 7 and 7 again queues only 5 and 7, since the repeated word would
    // leave an entry that no report removes.
    const UWORD before = mPostedWords.isEmpty() ? interpreter->GetCurrentValue() : mPostedWords.last();
    if (kept != before)
        mPostedWords.append(kept);
}

QString cUserControlDataRepresenter::TextOfIndex(int index) const
{
    if (index < 0 || index >= Count() || mData->mTexts == nullptr)
        return QString();
    return mData->mTexts[index];
}

void cUserControlDataRepresenter::SetFullRange()
{
    mLowerLimit = GetMin();
    mUpperLimit = GetMax();
}

void cUserControlDataRepresenter::SetLimitsFromData(UWORD minDatum, UWORD maxDatum)
{
    // GetValue looks in the current list, so mData must be set before. A datum not in the list
    // counts as entry 0, and the maximum keeps the upper limit from falling below the lower.
    mLowerLimit = GetValue(minDatum);
    mUpperLimit = std::max(mLowerLimit, GetValue(maxDatum));
}

void cUserControlDataRepresenter::ConnectTextDisplay(cTextDisplay *display)
{
    if (display == nullptr)
        return;
    connect(this, &cUserControlDataRepresenter::TextChanged, display, &cTextDisplay::TextChanged);
    emit TextChanged(GetText());
}

void cUserControlDataRepresenter::ValueChanged()
{
    // The net object reported a word: the echo of a post (older posts'
    // echoes are passed over while a newer one is on its way), or a value
    // from elsewhere (a touch, an external controller), which replaces the
    // posts.
    const cJTCCValueInterpreterQObject *interpreter = GetValueInterpreter();
    if (interpreter != nullptr && !mPostedWords.isEmpty())
    {
        // With 5, 7 and 9 queued, a report of 7 removes 5 and 7 and stays silent because 9 is
        // outstanding. A report of 9 empties the queue and is announced; a report of 4 matches
        // nothing, clears the queue and is announced too.
        const int echoed = mPostedWords.indexOf(interpreter->GetCurrentValue());
        if (echoed < 0)
            mPostedWords.clear();
        else
            mPostedWords.remove(0, echoed + 1);
        if (!mPostedWords.isEmpty())
            return;
    }
    Announce();
}

void cUserControlDataRepresenter::Announce()
{
    emit SelectedDataChanged(GetSelectedData());
    emit TextChanged(GetText());
}

int cUserControlDataRepresenter::GetIndex() const
{
    return IndexForWord(CurrentWord());
}

QString cUserControlDataRepresenter::GetText() const
{
    return TextOfIndex(GetIndex());
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    const int index = GetIndex();
    return index < Count() ? mData->mValues[index] : UWORD(0);
}

QString cUserControlDataRepresenter::GetTextForDataIndex(UWORD word) const
{
    return TextOfIndex(IndexForWord(word));
}

UWORD cUserControlDataRepresenter::GetValue(UWORD datum) const
{
    return WordOfIndex(std::max(IndexOfDatum(datum), 0));
}

bool cUserControlDataRepresenter::IsDataRepresentedWithinBounds(UWORD datum) const
{
    const int found = IndexOfDatum(datum);
    const int index = std::max(found, 0);
    if (index < mLowerLimit || index > mUpperLimit)
        return false;
    return found >= 0;
}

bool cUserControlDataRepresenter::DoesRangeMatch(UWORD lower, UWORD upper) const
{
    return lower == mLowerLimit && upper == mUpperLimit;
}

void cUserControlDataRepresenter::SetSelectedData(UWORD datum)
{
    Post(mLowerLimit, mUpperLimit, LimitToLimits(GetValue(datum)));
    // Where there is a net object, this reads the word just posted, so the signals carry the new
    // selection without waiting for the report.
    Announce();
}

void cUserControlDataRepresenter::SetSelectedDataNoEmit(UWORD datum)
{
    const UWORD word = LimitToLimits(GetValue(datum));
    Post(mLowerLimit, mUpperLimit, word);
    // Only the text is announced here; SelectedDataChanged follows from ValueChanged when the
    // posted word is reported.
    emit TextChanged(GetTextForDataIndex(word));
}

void cUserControlDataRepresenter::SetSelectedDataToMin()
{
    Post(mLowerLimit, mUpperLimit, mLowerLimit);
    Announce();
}

void cUserControlDataRepresenter::SetSelectedDataToMax()
{
    Post(mLowerLimit, mUpperLimit, mUpperLimit);
    Announce();
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData *data)
{
    mData = data;
    SetFullRange();
    // With fine steps 0 lies below the range, and Post records it as the lower limit 0x8000.
    Post(mLowerLimit, mUpperLimit, 0);
    Announce();
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData *data, UWORD datum)
{
    mData = data;
    SetFullRange();
    Post(mLowerLimit, mUpperLimit, GetValue(datum));
    Announce();
}

void cUserControlDataRepresenter::SetDataSetNoEmit(const sRepresentedData *data, UWORD datum)
{
    mData = data;
    SetFullRange();
    const UWORD word = GetValue(datum);
    Post(mLowerLimit, mUpperLimit, word);
    emit TextChanged(GetTextForDataIndex(word));
}

void cUserControlDataRepresenter::SetDataSetSameIndex(const sRepresentedData *data)
{
    const int count = data != nullptr ? int(data->mCount) : 0;
    // Equal counts give equal words, so the limits and the selected index stay valid and nothing
    // is posted; just the texts and data behind the index change.
    if (count != Count())
    {
        ERR_TRACE("SetDataSetSameIndex but data size is differnt: %d !=  %d", Count(), count);
        return;
    }
    mData = data;
    Announce();
}

void cUserControlDataRepresenter::SetDataSetWithMinAndMaxNoEmit(const sRepresentedData *data, UWORD minDatum,
                                                                UWORD maxDatum, UWORD datum)
{
    mData = data;
    SetLimitsFromData(minDatum, maxDatum);
    const UWORD word = LimitToLimits(GetValue(datum));
    Post(mLowerLimit, mUpperLimit, word);
    emit TextChanged(GetTextForDataIndex(word));
}

void cUserControlDataRepresenter::SetDataSetWithMinAndSizeNoEmit(const sRepresentedData *data, UWORD minDatum,
                                                                 UWORD size, UWORD datum)
{
    // The size counts datum values: minimum 10 and size 4 give the maximum 13. If 13 is not in the
    // list, the upper limit falls back to the lower one.
    SetDataSetWithMinAndMaxNoEmit(data, minDatum, UWORD(minDatum + size - 1), datum);
}

void cUserControlDataRepresenter::SetMinimumDataAndValue(UWORD datum)
{
    mLowerLimit = GetValue(datum);
    // A minimum above the old upper limit takes that limit along, so the range does not invert.
    mUpperLimit = std::max(mUpperLimit, mLowerLimit);
    Post(mLowerLimit, mUpperLimit, mLowerLimit);
    Announce();
}

void cUserControlDataRepresenter::SetMinMaxDataAndValue(UWORD minDatum, UWORD maxDatum, UWORD datum)
{
    SetLimitsFromData(minDatum, maxDatum);
    Post(mLowerLimit, mUpperLimit, LimitToLimits(GetValue(datum)));
    Announce();
}

// Takes words as they are, not data, and announces nothing itself; the displays follow when the
// report reaches ValueChanged.
void cUserControlDataRepresenter::SetRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    mLowerLimit = lower;
    mUpperLimit = upper;
    Post(lower, upper, value);
}
