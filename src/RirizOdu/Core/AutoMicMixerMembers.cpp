// The member sets of the automatic mic mixer and their hand-over.
#include "RirizOdu/Core/AutoMicMixer.h"

#include <algorithm>
#include <cstring>

using tMembers = cAutoMicMixer::sCrossThreadMembers;

// Heap memory for a set that does not live in outside storage. It holds the values a set reaches
// through pointers; the others are members of the set itself. Everything starts at zero, which in
// mAMMChannels and mSolo is a real input number and not "none", so a new set must be filled before
// use.
struct cAutoMicMixer::sCrossThreadMembers::sOwned
{
    UWORD mAMMChannels[NUMBER_OF_CHANNELS] = {};
    UBYTE mActive[NUMBER_OF_INPUTS] = {};
    SWORD mSolo[MAX_AMMS] = {};
    GAIN mPriority[NUMBER_OF_INPUTS] = {};
    UBYTE mBMO[MAX_AMMS] = {};
    UBYTE mBypass[MAX_AMMS] = {};
    UBYTE mChair[NUMBER_OF_INPUTS] = {};
    UBYTE mMode = 0;
    SWORD mHoldTime = 0;
    UBYTE mAttenPerOpenMic = 0;
    SWORD mChairDuck = 0;
    UBYTE mFollowFader = 0;
    UBYTE mNumberOfAMMs = 0;
    SWORD mOffAttenuation = 0;
    SWORD mChairSensitivity = 0;
};

tMembers::sCrossThreadMembers() { AllocateHeapMemory(); }

// With storage set, no memory is allocated and no table pointer is set here, so the pointers must
// be aimed before a table is used.
tMembers::sCrossThreadMembers(bool storage) : mStorage(storage)
{
    if (!storage)
        AllocateHeapMemory();
}

// The copy gets heap memory of its own even if the other set uses storage. Writing to it therefore
// leaves the other set untouched. Pending dirty flags come along, so changes not yet handed over
// stay marked.
tMembers::sCrossThreadMembers(const sCrossThreadMembers &other)
{
    AllocateHeapMemory();
    CopyMembers(other);
    CopyDirty(other);
}

// Defined here because destroying the owned memory needs the complete sOwned type.
tMembers::~sCrossThreadMembers() = default;

// After this, the rest of the class works through the same pointers whether the values lie on the
// heap or in storage. The memory must outlive their use.
void tMembers::PointAt(sOwned &owned)
{
    mAMMChannels = owned.mAMMChannels;
    mActive = owned.mActive;
    mSolo = owned.mSolo;
    mPriority = owned.mPriority;
    mBMO = owned.mBMO;
    mBypass = owned.mBypass;
    mChair = owned.mChair;
    mMode = &owned.mMode;
    mHoldTime = &owned.mHoldTime;
    mAttenPerOpenMic = &owned.mAttenPerOpenMic;
    mChairDuck = &owned.mChairDuck;
    mFollowFader = &owned.mFollowFader;
    mNumberOfAMMs = &owned.mNumberOfAMMs;
    mOffAttenuation = &owned.mOffAttenuation;
    mChairSensitivity = &owned.mChairSensitivity;
}

void tMembers::AllocateHeapMemory()
{
    mStorage = false;
    mOwned = std::make_unique<sOwned>();
    PointAt(*mOwned);
}

namespace AutoMicMixerMembersDetail
{
// The count is in elements, not bytes. As with memcpy, the two tables must not overlap.
template <typename T> void CopyTable(T *to, const T *from, int count) { memcpy(to, from, sizeof(T) * size_t(count)); }
} // namespace AutoMicMixerMembersDetail

// Copies values through the pointers, so the destination keeps its own memory. The dirty flags are
// left to CopyDirty.
void tMembers::CopyMembers(const sCrossThreadMembers &other)
{
    using AutoMicMixerMembersDetail::CopyTable;
    CopyTable(mAMMChannels, other.mAMMChannels, NUMBER_OF_CHANNELS);
    CopyTable(mActive, other.mActive, NUMBER_OF_INPUTS);
    CopyTable(mSolo, other.mSolo, MAX_AMMS);
    CopyTable(mPriority, other.mPriority, NUMBER_OF_INPUTS);
    CopyTable(mBMO, other.mBMO, MAX_AMMS);
    CopyTable(mBypass, other.mBypass, MAX_AMMS);
    CopyTable(mChair, other.mChair, NUMBER_OF_INPUTS);
    *mMode = *other.mMode;
    *mHoldTime = *other.mHoldTime;
    *mAttenPerOpenMic = *other.mAttenPerOpenMic;
    *mChairDuck = *other.mChairDuck;
    *mFollowFader = *other.mFollowFader;
    *mNumberOfAMMs = *other.mNumberOfAMMs;
    *mOffAttenuation = *other.mOffAttenuation;
    *mChairSensitivity = *other.mChairSensitivity;
    mChairThresholdGain = other.mChairThresholdGain;
    CopyTable(mInputToChannel, other.mInputToChannel, NUMBER_OF_INPUTS);
    CopyTable(mInputToAMM, other.mInputToAMM, NUMBER_OF_INPUTS);
    CopyTable(mCompactInputs, other.mCompactInputs, NUMBER_OF_CHANNELS);
    CopyTable(mAssignedCount, other.mAssignedCount, MAX_AMMS);
    CopyTable(mAMMMute, other.mAMMMute, NUMBER_OF_INPUTS);
    CopyTable(mFaderGain, other.mFaderGain, NUMBER_OF_INPUTS);
    CopyTable(mActiveCount, other.mActiveCount, MAX_AMMS);
    CopyTable(mPrevSendGain, other.mPrevSendGain, NUMBER_OF_INPUTS);
    CopyTable(mSendGain, other.mSendGain, NUMBER_OF_INPUTS);
    mAnyActive = other.mAnyActive;
    mResetGating = other.mResetGating;
    mSendGainsChanged = other.mSendGainsChanged;
    mChannelsPerAMM = other.mChannelsPerAMM;
}

// Copies the flags without clearing them in the source, unlike GetDirtyMembers, which hands them
// over.
void tMembers::CopyDirty(const sCrossThreadMembers &other)
{
    using AutoMicMixerMembersDetail::CopyTable;
    CopyTable(mTableDirty, other.mTableDirty, NUMBER_OF_TABLES);
    mCompactDirty = other.mCompactDirty;
    mAssignedCountDirty = other.mAssignedCountDirty;
    mFaderGainDirty = other.mFaderGainDirty;
    mAMMMuteDirty = other.mAMMMuteDirty;
    mActiveCountDirty = other.mActiveCountDirty;
    CopyTable(mPrevSendGainDirty, other.mPrevSendGainDirty, NUMBER_OF_INPUTS);
    mPrevSendGainSummary = other.mPrevSendGainSummary;
    CopyTable(mSendGainDirty, other.mSendGainDirty, NUMBER_OF_INPUTS);
    CopyTable(mSendGainChanged, other.mSendGainChanged, NUMBER_OF_INPUTS);
    mRewriteAllGains = other.mRewriteAllGains;
}

namespace AutoMicMixerMembersDetail
{
// Moves one dirty part: copied when the source's flag is set, which then
// passes to the destination.
template <typename T> void Move(bool &fromDirty, bool &toDirty, T *to, const T *from, int count)
{
    // An unmarked part leaves the destination as it is. Its flag is not cleared either, so an
    // earlier change still waiting there stays marked.
    if (!fromDirty)
        return;
    CopyTable(to, from, count);
    fromDirty = false;
    toDirty = true;
}
void MoveFlag(bool &from, bool &to)
{
    // A flag already set in the destination survives a source that has none.
    if (from)
    {
        to = true;
        from = false;
    }
}
} // namespace AutoMicMixerMembersDetail

// Takes over what changed in the source and clears the source's flags, so a second call finds no
// marked parts until something changes again. The single settings have no flags and are copied on
// every call.
void tMembers::GetDirtyMembers(sCrossThreadMembers &source)
{
    using namespace AutoMicMixerMembersDetail;
    // The two tables indexed by input share the flag of the channel table. They must be copied
    // first, because the Move below clears that flag.
    if (source.mTableDirty[TABLE_CHANNELS])
    {
        CopyTable(mInputToChannel, source.mInputToChannel, NUMBER_OF_INPUTS);
        CopyTable(mInputToAMM, source.mInputToAMM, NUMBER_OF_INPUTS);
    }
    Move(source.mTableDirty[TABLE_CHANNELS], mTableDirty[TABLE_CHANNELS], mAMMChannels, source.mAMMChannels,
         NUMBER_OF_CHANNELS);
    Move(source.mTableDirty[TABLE_ACTIVE], mTableDirty[TABLE_ACTIVE], mActive, source.mActive, NUMBER_OF_INPUTS);
    Move(source.mTableDirty[TABLE_SOLO], mTableDirty[TABLE_SOLO], mSolo, source.mSolo, MAX_AMMS);
    Move(source.mTableDirty[TABLE_PRIORITY], mTableDirty[TABLE_PRIORITY], mPriority, source.mPriority,
         NUMBER_OF_INPUTS);
    Move(source.mTableDirty[TABLE_BMO], mTableDirty[TABLE_BMO], mBMO, source.mBMO, MAX_AMMS);
    Move(source.mTableDirty[TABLE_BYPASS], mTableDirty[TABLE_BYPASS], mBypass, source.mBypass, MAX_AMMS);
    Move(source.mTableDirty[TABLE_CHAIR], mTableDirty[TABLE_CHAIR], mChair, source.mChair, NUMBER_OF_INPUTS);

    *mMode = *source.mMode;
    *mHoldTime = *source.mHoldTime;
    *mAttenPerOpenMic = *source.mAttenPerOpenMic;
    *mChairDuck = *source.mChairDuck;
    *mFollowFader = *source.mFollowFader;
    *mNumberOfAMMs = *source.mNumberOfAMMs;
    *mOffAttenuation = *source.mOffAttenuation;
    *mChairSensitivity = *source.mChairSensitivity;
    mChairThresholdGain = source.mChairThresholdGain;
    mChannelsPerAMM = source.mChannelsPerAMM;
    mAnyActive = source.mAnyActive;
    MoveFlag(source.mResetGating, mResetGating);
    MoveFlag(source.mSendGainsChanged, mSendGainsChanged);
    MoveFlag(source.mRewriteAllGains, mRewriteAllGains);

    Move(source.mCompactDirty, mCompactDirty, mCompactInputs, source.mCompactInputs, NUMBER_OF_CHANNELS);
    Move(source.mAssignedCountDirty, mAssignedCountDirty, mAssignedCount, source.mAssignedCount, MAX_AMMS);
    Move(source.mFaderGainDirty, mFaderGainDirty, mFaderGain, source.mFaderGain, NUMBER_OF_INPUTS);
    Move(source.mAMMMuteDirty, mAMMMuteDirty, mAMMMute, source.mAMMMute, NUMBER_OF_INPUTS);
    Move(source.mActiveCountDirty, mActiveCountDirty, mActiveCount, source.mActiveCount, MAX_AMMS);
    // The summary flag saves scanning the inputs when no previous send gain has changed.
    if (source.mPrevSendGainSummary)
    {
        for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
            Move(source.mPrevSendGainDirty[i], mPrevSendGainDirty[i], &mPrevSendGain[i], &source.mPrevSendGain[i], 1);
        source.mPrevSendGainSummary = false;
        mPrevSendGainSummary = true;
    }
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        Move(source.mSendGainDirty[i], mSendGainDirty[i], &mSendGain[i], &source.mSendGain[i], 1);
        // The changed mark travels apart from the dirty flag, since unassigning an input can set
        // it without a new gain value.
        MoveFlag(source.mSendGainChanged[i], mSendGainChanged[i]);
    }
}

// Covers the flags that mark parts for copying. mSendGainChanged, mSendGainsChanged,
// mRewriteAllGains and mResetGating keep their state.
void tMembers::SetAllDirty(bool dirty)
{
    std::fill(std::begin(mTableDirty), std::end(mTableDirty), dirty);
    mCompactDirty = mAssignedCountDirty = mFaderGainDirty = mAMMMuteDirty = mActiveCountDirty = dirty;
    std::fill(std::begin(mPrevSendGainDirty), std::end(mPrevSendGainDirty), dirty);
    mPrevSendGainSummary = dirty;
    std::fill(std::begin(mSendGainDirty), std::end(mSendGainDirty), dirty);
}

// Keeps the channel table and both tables indexed by input in step. Ranges and an already occupied
// channel are not checked here, so the caller has to do that.
void tMembers::SetAMMChannel(int channel, int input)
{
    mAMMChannels[channel] = UWORD(input);
    mInputToChannel[input] = UBYTE(channel);
    mInputToAMM[input] = AMMOfChannel(channel);
    mTableDirty[TABLE_CHANNELS] = true;
}

void tMembers::UnSetAMMChannel(int channel, int input)
{
    mAMMChannels[channel] = EMPTY_CHANNEL;
    // With an input out of range just the channel is emptied, as the number must not index the
    // tables.
    if (input >= 0 && input < NUMBER_OF_INPUTS)
    {
        mInputToChannel[input] = NO_CHANNEL;
        mInputToAMM[input] = AMM_NONE;
    }
    mTableDirty[TABLE_CHANNELS] = true;
}

void tMembers::ReInitialiseAMMChannelIndex()
{
    std::fill(std::begin(mInputToChannel), std::end(mInputToChannel), NO_CHANNEL);
    std::fill(std::begin(mInputToAMM), std::end(mInputToAMM), SLONG(AMM_NONE));
}

// Rebuilds the tables indexed by input from mAMMChannels and repairs that table on the way. If
// input 5 stands on channels 2 and 9, it keeps channel 2, and channel 9 becomes empty. The dirty
// flag is left to the caller.
void tMembers::ReCalculateAMMChannelIndex()
{
    // The search for duplicates relies on NO_CHANNEL meaning "not seen yet", so old entries must
    // be gone first.
    ReInitialiseAMMChannelIndex();
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        const UWORD input = mAMMChannels[channel];
        // A damaged store may hold anything: only real inputs count, and an
        // input held twice keeps its first channel.
        if (input >= NUMBER_OF_INPUTS || mInputToChannel[input] != NO_CHANNEL)
        {
            mAMMChannels[channel] = EMPTY_CHANNEL;
            continue;
        }
        mInputToChannel[input] = UBYTE(channel);
        mInputToAMM[input] = AMMOfChannel(channel);
    }
}

// Looks for an active input that has a channel and stops at the first. The range is tested before
// the entry is used as an index, which also skips empty channels.
void tMembers::CheckAreAnyAMMActive()
{
    mAnyActive = false;
    for (int channel = 0; channel < NUMBER_OF_CHANNELS && !mAnyActive; ++channel)
        mAnyActive = mAMMChannels[channel] < NUMBER_OF_INPUTS && mActive[mAMMChannels[channel]] != 0;
}

// Marks the gain for copying and as changed, even when the value is the same as before.
void tMembers::SetSendGain(int input, GAIN gain)
{
    mSendGain[input] = gain;
    mSendGainDirty[input] = true;
    mSendGainChanged[input] = true;
    mSendGainsChanged = true;
}

void tMembers::SetPrevSendGain(int input, GAIN gain)
{
    mPrevSendGain[input] = gain;
    mPrevSendGainDirty[input] = true;
    // Without the summary flag, GetDirtyMembers would pass over the flag of this input.
    mPrevSendGainSummary = true;
}

// An input without a valid AMM counts as bypassed. The range test comes first, so mBypass is not
// read outside its bounds.
bool tMembers::TreatInputChannelAsBypassedAMM(int input) const
{
    const SLONG amm = mInputToAMM[input];
    return amm < 0 || amm >= MAX_AMMS || mBypass[amm] != 0;
}
