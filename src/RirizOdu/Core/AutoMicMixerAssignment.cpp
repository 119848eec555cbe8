// The automatic mic mixer's message side: which inputs belong to which AMM,
// and the per-input and per-AMM states. Every change is made on a private
// copy of the persistent set and committed, and every consequence is told to
// the listeners.
#include "RirizOdu/Core/AutoMicMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"

namespace AutoMicMixerAssignmentDetail
{
namespace P = AutoMicMixerProtocol;
// Gains below this floor are written as coefficient 0 instead of going through COEFF_LOOKUP.
constexpr GAIN INPUT_GAIN_FLOOR = -26603;
// An entry equal to NUMBER_OF_INPUTS passes this test. Unless it counts as EMPTY_CHANNEL and is
// skipped, AssignInputToAMMOnSyscall refuses it later by its own range check.
bool IsInvalidEntry(UWORD entry) { return entry > P::NUMBER_OF_INPUTS && entry != P::UNASSIGNED_INPUT; }
} // namespace AutoMicMixerAssignmentDetail

using tSet = cAutoMicMixer::sCrossThreadMembers;

// ---------------------------------------------------------------------------
// Coefficient rules

ULONG cAutoMicMixer::AutomixCoefficient(const sCrossThreadMembers &set, int input, GAIN gain)
{
    // The order of the tests decides the result: an input that has no AMM, sits in a bypassed AMM
    // or is not active gets unity even while it is muted. For such an input the mute acts through
    // CalculateAMMInputGainFromLocal instead.
    if (set.mInputToAMM[input] == AMM_NONE || set.TreatInputChannelAsBypassedAMM(input) || !set.mActive[input])
        return UNITY_COEFFICIENT;
    if (set.mAMMMute[input])
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false));
}

// Mute wins over the fader. The fader gain counts only while *mFollowFader is set; otherwise an
// unmuted input gets gain 0 wherever its fader stands.
GAIN cAutoMicMixer::CalculateAMMInputGainFromLocal(const sCrossThreadMembers &set, int input)
{
    if (set.mAMMMute[input])
        return CLOSED_GAIN;
    return *set.mFollowFader ? set.mFaderGain[input] : GAIN(0);
}

void cAutoMicMixer::WriteAMMInputGainFromLocal(const sCrossThreadMembers &set, int input)
{
    // Without an input processor the write is dropped, while the state in the set stays as it is.
    if (!mInputProc)
        return;
    const GAIN gain = CalculateAMMInputGainFromLocal(set, input);
    const ULONG word =
        gain < AutoMicMixerAssignmentDetail::INPUT_GAIN_FLOOR ? 0u : ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false));
    mInputProc->WriteCoefficientMemory(UWORD(mChannelBase[input] + INPUT_GAIN_ADDRESS_OFFSET), word);
}

// ---------------------------------------------------------------------------
// Assignment

bool cAutoMicMixer::AssignInputToAMMOnSyscall(int input, int amm, int column, sCrossThreadMembers &set)
{
    // Both numbers index tables further down, so they are checked first. AMM_NONE is the exclusive
    // upper bound, which also keeps "no AMM" from being used as a target.
    if (input < 0 || input >= NUMBER_OF_INPUTS || amm < 0 || amm >= AMM_NONE)
    {
        ERR_TRACE("Invalid Input or AMM - Input: %d AMM: %d", input, amm);
        return false;
    }
    // An input that already has an AMM is refused, so a move needs an unassignment first.
    // mAssignedCount holds the result of the last UpdateInputsToProcessOnSyscall and is not raised
    // here, so callers must run that after changing assignments.
    if (set.mInputToAMM[input] != AMM_NONE || amm >= *set.mNumberOfAMMs || column < 0 ||
        column >= set.mChannelsPerAMM || set.mAssignedCount[amm] >= set.mChannelsPerAMM)
        return false;
    // The table holds one block of channels per AMM. With 16 channels per AMM, column 3 of AMM 2
    // is channel 3 + 2 * 16 = 35.
    const int channel = column + amm * set.mChannelsPerAMM;
    if (set.mAMMChannels[channel] != EMPTY_CHANNEL || IsStereo(input))
        return false;
    MarkChanged();
    // The channel must be set before the input is made active: UpdateActiveInputStateOnSyscall
    // rejects an input whose mInputToAMM is still AMM_NONE.
    set.SetAMMChannel(channel, input);
    UpdateActiveInputStateOnSyscall(true, input, set);
    InformBool(UWORD(AutoMicMixerProtocol::RACK_CHANNEL_ACTIVE + input), true);
    return true;
}

// Takes an input out of its channel and resets what depended on the assignment: solo, chair,
// active state and priority. Returns false, with the set unchanged, for an input that is out of
// range or has no channel. The caller still has to run UpdateInputsToProcessOnSyscall, since the
// compact list and the counts are not touched here.
bool cAutoMicMixer::UnassignInputFromAMMOnSyscall(int input, sCrossThreadMembers &set)
{
    namespace P = AutoMicMixerProtocol;
    if (input < 0 || input >= NUMBER_OF_INPUTS || set.mInputToChannel[input] == NO_CHANNEL)
        return false;
    MarkChanged();
    set.mSendGainChanged[input] = true;
    set.mSendGainsChanged = true;
    const SLONG amm = set.mInputToAMM[input];
    if (amm != AMM_NONE)
    {
        // There is one solo slot per AMM and it may belong to another input, so it is cleared only
        // when it names this one.
        if (set.mSolo[amm] == input)
        {
            set.mSolo[amm] = -1;
            set.mTableDirty[tSet::TABLE_SOLO] = true;
            InformBool(UWORD(P::RACK_SOLO + input), false);
        }
        // Cleared before the input is deactivated, so UpdateActiveInputStateOnSyscall finds no
        // chair left and does not inform the listeners a second time.
        if (set.mChair[input])
        {
            set.mChair[input] = 0;
            set.mTableDirty[tSet::TABLE_CHAIR] = true;
            InformBool(UWORD(P::RACK_CHAIR + input), false);
        }
        if (set.mActive[input])
        {
            UpdateActiveInputStateOnSyscall(false, input, set);
            InformBool(UWORD(P::RACK_CHANNEL_ACTIVE + input), false);
        }
    }
    set.mPriority[input] = 0;
    set.mTableDirty[tSet::TABLE_PRIORITY] = true;
    InformWord(UWORD(P::RACK_PRIORITY + input), GainToUWORD(0));
    // This has to follow the steps above, because they find the solo slot and the active count
    // through mInputToAMM, which is reset here. The check for active AMMs comes after it, as it
    // scans the channel table.
    set.UnSetAMMChannel(set.mInputToChannel[input], input);
    set.CheckAreAnyAMMActive();
    return true;
}

// Applies a whole channel table in two passes, first releasing inputs and then assigning them. An
// input that moves, say from channel 0 to channel 3, must be free before its new channel can take
// it. Since it is unassigned on the way, it loses its solo, chair and priority.
void cAutoMicMixer::SetAMMChannelsOnSyscall(cJTNetMessage &message)
{
    using AutoMicMixerAssignmentDetail::IsInvalidEntry;
    tSet set(*mPersistent);
    bool unassigned = false;
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        // Entries are two bytes wide, so channel 5 is read at offset 10.
        UWORD entry = message.GetDataBufferUWORD(2 * channel);
        if (IsInvalidEntry(entry))
        {
            ERR_TRACE("Invalid input number: %d", int(entry));
            entry = EMPTY_CHANNEL;
        }
        const UWORD current = set.mAMMChannels[channel];
        if (entry != current && current != EMPTY_CHANNEL)
            unassigned |= UnassignInputFromAMMOnSyscall(current, set);
    }
    // The counts must be fresh before the second pass. If one input of a full AMM is replaced, the
    // old mAssignedCount would still say "full" and AssignInputToAMMOnSyscall would refuse the
    // newcomer.
    if (unassigned)
        UpdateInputsToProcessOnSyscall(set);
    bool assigned = false;
    bool allAccepted = true;
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        UWORD entry = message.GetDataBufferUWORD(2 * channel);
        if (IsInvalidEntry(entry))
            entry = EMPTY_CHANNEL;
        // Channels that already match are left alone, so their inputs keep their states. Empty
        // entries were dealt with in the first pass.
        if (entry == set.mAMMChannels[channel] || entry == EMPTY_CHANNEL)
            continue;
        // Splits the channel number into AMM and column: with 16 channels per AMM, channel 35
        // gives AMM 2, column 3.
        const bool ok = AssignInputToAMMOnSyscall(entry, channel / set.mChannelsPerAMM,
                                                  channel % set.mChannelsPerAMM, set);
        assigned |= ok;
        allAccepted &= ok;
    }
    if (assigned)
        UpdateInputsToProcessOnSyscall(set);
    // A damaged entry is not what the table now holds either.
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        allAccepted &= message.GetDataBufferUWORD(2 * channel) == set.mAMMChannels[channel];
    Commit(set);
    // The message is passed on only if the table now equals it entry for entry. After a refusal or
    // a replaced entry it would tell the listeners something untrue, so the table message is sent
    // instead.
    if (allAccepted)
        InformOtherObjects(message);
    else
        SendAMMChannelsMessageOnSyscall(mInformMessage);
}

// Changes how the channel table is divided. Channels that do not fit the new division are
// unassigned, and the remaining blocks are moved so that their inputs keep their AMM number.
// Tables indexed by AMM, such as mSolo and mActiveCount, therefore need no moving.
void cAutoMicMixer::SetNumberOfAMMsOnSyscall(cJTNetMessage &message)
{
    namespace P = AutoMicMixerProtocol;
    const int n = message.GetDataBufferUBYTE(0);
    if (n != 1 && n != 2 && n != 4)
    {
        ERR_TRACE("Invalid number of AMMs: %d", n);
        return;
    }
    const int o = *mPersistent->mNumberOfAMMs;
    if (n == o)
        return;
    MarkChanged();
    tSet set(*mPersistent);
    // Block sizes before and after. The fixed channel numbers in the moves below fit a table of 64
    // channels: going from 2 to 4 AMMs gives co = 32 and cn = 16.
    const int co = NUMBER_OF_CHANNELS / o;
    const int cn = NUMBER_OF_CHANNELS / n;
    // Relies on mInputToChannel, which the moves do not update, so unassigning must be finished
    // before anything is moved.
    const auto unassignChannels = [&](int from, int to) {
        for (int channel = from; channel < to; ++channel)
            if (set.mAMMChannels[channel] != EMPTY_CHANNEL)
                UnassignInputFromAMMOnSyscall(set.mAMMChannels[channel], set);
    };
    // The source channel is emptied before the target is written. Only mAMMChannels changes here;
    // the tables indexed by input are rebuilt further down.
    const auto move = [&](int from, int to, int by) {
        for (int channel = from; channel < to; ++channel)
        {
            const UWORD input = set.mAMMChannels[channel];
            set.mAMMChannels[channel] = EMPTY_CHANNEL;
            set.mAMMChannels[channel + by] = input;
        }
        set.mTableDirty[tSet::TABLE_CHANNELS] = true;
    };
    bool touched[MAX_AMMS] = {};
    if (o < n)
    {
        // Each old block keeps its first cn channels. From 2 to 4 AMMs this frees channels 16 to
        // 31 and 48 to 63; from 1 to 4 it frees 16 to 63.
        for (int i = 0; i < o; ++i)
            unassignChannels(i * co + cn, i * co + co);
        // The second AMM started at channel 32 and now starts at 16. Its target range was freed
        // just above, so no input is overwritten.
        if (o == 2 && n == 4)
            move(32, 48, -16);
        // AMMs that come into use start with bypass off and mBMO on; those that drop out get the
        // reverse in the other branch.
        for (int j = o; j < n; ++j)
        {
            set.mBypass[j] = 0;
            set.mBMO[j] = 1;
            touched[j] = true;
        }
    }
    else
    {
        // Frees the blocks of the AMMs that disappear: from 4 to 2, channels 32 to 63; from 4 to
        // 1, channels 16 to 63.
        unassignChannels(n * co, NUMBER_OF_CHANNELS);
        if (o == 4 && n == 2)
        {
            // Upwards: from the top so nothing is overwritten.
            for (int channel = 31; channel >= 16; --channel)
            {
                set.mAMMChannels[channel + 16] = set.mAMMChannels[channel];
                set.mAMMChannels[channel] = EMPTY_CHANNEL;
            }
            set.mTableDirty[tSet::TABLE_CHANNELS] = true;
        }
        for (int j = n; j < o; ++j)
        {
            set.mBypass[j] = 1;
            set.mBMO[j] = 0;
            touched[j] = true;
        }
    }
    set.mTableDirty[tSet::TABLE_BYPASS] = true;
    set.mTableDirty[tSet::TABLE_BMO] = true;
    for (int j = 0; j < MAX_AMMS; ++j)
        if (touched[j])
        {
            InformBool(UWORD(P::RACK_BYPASS + j), set.mBypass[j] != 0);
            InformBool(UWORD(P::RACK_BMO + j), set.mBMO[j] != 0);
            set.mRewriteAllGains = true;
        }
    set.CheckAreAnyAMMActive();
    *set.mNumberOfAMMs = UBYTE(n);
    set.mChannelsPerAMM = UBYTE(cn);
    // Brings mInputToChannel and mInputToAMM back in line with the moved channel table.
    set.ReCalculateAMMChannelIndex();
    set.mTableDirty[tSet::TABLE_CHANNELS] = true;
    // Must follow the new AMM count and block size, because it uses both to walk the blocks.
    UpdateInputsToProcessOnSyscall(set);
    Commit(set);
    InformOtherObjects(message);
    // The new number alone does not tell the listeners which inputs were dropped or moved, so the
    // table is sent as well.
    SendAMMChannelsMessageOnSyscall(mInformMessage);
}

// ---------------------------------------------------------------------------
// Per-input and per-AMM states

void cAutoMicMixer::SetActiveIPsOnSyscall(cJTNetMessage &message, int input)
{
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    // Switching on needs a mono input that has an AMM; a refusal is answered with false under the
    // same method. Switching off is not restricted here.
    if (on && (IsStereo(input) || mPersistent->mInputToAMM[input] == AMM_NONE))
    {
        InformBool(message.mMethod, false);
        return;
    }
    tSet set(*mPersistent);
    UpdateActiveInputStateOnSyscall(on, input, set);
    Commit(set);
    InformOtherObjects(message);
}

// Keeps the active flag, the AMM's active count, the send gains, chair and solo consistent when an
// input starts or stops taking part. A call that changes nothing returns at once, so the count is
// not raised twice for one input.
void cAutoMicMixer::UpdateActiveInputStateOnSyscall(bool active, int input, sCrossThreadMembers &set)
{
    namespace P = AutoMicMixerProtocol;
    if ((set.mActive[input] != 0) == active)
        return;
    MarkChanged();
    const SLONG amm = set.mInputToAMM[input];
    if (active && amm == AMM_NONE)
    {
        ERR_TRACE("Cannot set unassigned input to active.");
        return;
    }
    set.mActive[input] = active ? 1 : 0;
    set.mTableDirty[tSet::TABLE_ACTIVE] = true;
    set.CheckAreAnyAMMActive();
    set.mActiveCountDirty = true;
    if (active)
    {
        ++set.mActiveCount[amm];
        const bool bypassed = set.mBypass[amm] != 0;
        // Current and previous send gain are set to opposite ends. An input starting in a working
        // AMM gets OFF_GAIN with 0 as its previous gain; in a bypassed AMM it gets 0 with OFF_GAIN
        // as previous.
        set.SetSendGain(input, bypassed ? GAIN(0) : OFF_GAIN);
        set.SetPrevSendGain(input, bypassed ? OFF_GAIN : GAIN(0));
        WriteAMMInputGainFromLocal(set, input);
        return;
    }
    // The check for a count above zero keeps the unsigned byte from wrapping from 0 to 255.
    if (amm != AMM_NONE && set.mActiveCount[amm] > 0)
        --set.mActiveCount[amm];
    set.SetSendGain(input, 0);
    set.SetPrevSendGain(input, OFF_GAIN);
    // Chair and solo can be switched on only for active inputs, so both are given up on
    // deactivation.
    if (set.mChair[input])
    {
        set.mChair[input] = 0;
        set.mTableDirty[tSet::TABLE_CHAIR] = true;
        InformBool(UWORD(P::RACK_CHAIR + input), false);
    }
    if (ChannelIsSoloedOnSyscall(input, set))
    {
        if (amm < 0 || amm > AMM_4)
        {
            ERR_TRACE("Invalid AMMNumber: %d", int(amm));
            return;
        }
        set.mSolo[amm] = -1;
        set.mTableDirty[tSet::TABLE_SOLO] = true;
        InformBool(UWORD(P::RACK_SOLO + input), false);
    }
}

void cAutoMicMixer::SetChannelSoloFromMessage(cJTNetMessage &message, int input)
{
    tSet set(*mPersistent);
    // The message is forwarded only if the solo state really changed; the commit takes place
    // either way.
    if (SetChannelSoloOnSyscall(message.GetDataBufferUBYTE(0) != 0, input, set))
        InformOtherObjects(message);
    Commit(set);
}

// mSolo holds one input number per AMM, or -1 for none, so a new solo replaces the old one.
// Returns true only if the set was changed.
bool cAutoMicMixer::SetChannelSoloOnSyscall(bool on, int input, sCrossThreadMembers &set)
{
    namespace P = AutoMicMixerProtocol;
    if (on == ChannelIsSoloedOnSyscall(input, set))
        return false;
    const SLONG amm = set.mInputToAMM[input];
    if (amm < 0 || amm > AMM_4)
    {
        ERR_TRACE("Invalid AMMNumber: %d", int(amm));
        return false;
    }
    if (on)
    {
        if (!set.mActive[input])
        {
            InformBool(UWORD(P::RACK_SOLO + input), false);
            return false;
        }
        // The replaced input is told that it lost its solo. If input 7 holds it and input 3 asks
        // for it, 7 is reported as off and the slot becomes 3.
        const SWORD previous = set.mSolo[amm];
        if (previous >= 0 && previous != input)
            InformBool(UWORD(P::RACK_SOLO + previous), false);
        set.mSolo[amm] = SWORD(input);
    }
    else if (set.mSolo[amm] == input)
        set.mSolo[amm] = -1;
    MarkChanged();
    set.mTableDirty[tSet::TABLE_SOLO] = true;
    return true;
}

void cAutoMicMixer::SetChairChannelFromMessage(cJTNetMessage &message, int input)
{
    tSet set(*mPersistent);
    if (SetChairChannelOnSyscall(message.GetDataBufferUBYTE(0) != 0, input, set))
        InformOtherObjects(message);
    Commit(set);
}

// Unlike solo, several inputs of an AMM may hold the chair. False is returned only for a refused
// request; a repeated one returns true, so its message is still forwarded.
bool cAutoMicMixer::SetChairChannelOnSyscall(bool on, int input, sCrossThreadMembers &set)
{
    if (on && !set.mActive[input])
    {
        InformBool(UWORD(AutoMicMixerProtocol::RACK_CHAIR + input), false);
        return false;
    }
    if ((set.mChair[input] != 0) != on)
    {
        MarkChanged();
        set.mChair[input] = on ? 1 : 0;
        set.mTableDirty[tSet::TABLE_CHAIR] = true;
    }
    return true;
}

void cAutoMicMixer::SetBypass(cJTNetMessage &message, int amm)
{
    const UBYTE value = message.GetDataBufferUBYTE(0) ? 1 : 0;
    if (mPersistent->mBypass[amm] == value)
        return;
    // An AMM outside the current division cannot be changed; the sender gets the held value back.
    if (amm >= *mPersistent->mNumberOfAMMs)
    {
        InformBool(message.mMethod, mPersistent->mBypass[amm] != 0);
        return;
    }
    MarkChanged();
    tSet set(*mPersistent);
    set.mBypass[amm] = value;
    set.mTableDirty[tSet::TABLE_BYPASS] = true;
    set.mRewriteAllGains = true;
    // Bypass lets the active inputs through at gain 0. Switching it off sets no send gains here.
    if (value)
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
            if (set.mInputToAMM[input] == amm && set.mActive[input])
                set.SetSendGain(input, 0);
    Commit(set);
    InformOtherObjects(message);
}

void cAutoMicMixer::SetChannelMute(const cJTNetMessage &message, int input, bool byDCA)
{
    (byDCA ? mDCAMuted : mChannelMuted)[input] = message.GetDataBufferUBYTE(0) ? 1 : 0;
    // Two mute sources are kept apart and joined. If both are set and the DCA mute is released,
    // the input stays muted and nothing further is done.
    const UBYTE mute = (mDCAMuted[input] || mChannelMuted[input]) ? 1 : 0;
    sCrossThreadMembers &set = *mPersistent;
    if (set.mAMMMute[input] == mute)
        return;
    {
        // This works on the persistent set itself rather than a copy, so the value and its flags
        // are changed together under the lock.
        std::lock_guard<std::mutex> lock(mMembersMutex);
        set.mAMMMute[input] = mute;
        set.mAMMMuteDirty = true;
        set.mRewriteAllGains = true;
    }
    RaiseFlush();
    WriteAMMInputGainFromLocal(set, input);
    // Reports the joined mute state; the message itself carries just one of the two sources.
    InformBool(UWORD(AutoMicMixerProtocol::RACK_AMM_MUTE + input), mute != 0);
}

void cAutoMicMixer::SetAMMFaderGain(cJTNetMessage &message, int input)
{
    GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    // Replaced before the comparison, so a repeated OFF_GAIN matches the stored CLOSED_GAIN and
    // ends there.
    if (gain == OFF_GAIN)
        gain = CLOSED_GAIN;
    sCrossThreadMembers &set = *mPersistent;
    if (set.mFaderGain[input] == gain)
        return;
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        set.mFaderGain[input] = gain;
        set.mFaderGainDirty = true;
    }
    RaiseFlush();
    // While *mFollowFader is off, the fader value is stored but an unmuted input is still written
    // with gain 0.
    WriteAMMInputGainFromLocal(set, input);
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Stereo configuration and recomputations

void cAutoMicMixer::ValidateInputStereoStatusOnSyscall(sCrossThreadMembers &set)
{
    // Removes stereo inputs from the set directly, without informing listeners as
    // UnassignInputFromAMMOnSyscall does.
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (set.mInputToChannel[input] == NO_CHANNEL || !IsStereo(input))
            continue;
        const SLONG amm = set.mInputToAMM[input];
        if (amm != AMM_NONE && set.mSolo[amm] == input)
            set.mSolo[amm] = -1;
        set.mActive[input] = 0;
        set.mChair[input] = 0;
        set.mPriority[input] = 0;
        // The channel must be emptied while mInputToChannel still names it.
        set.mAMMChannels[set.mInputToChannel[input]] = EMPTY_CHANNEL;
        set.mInputToChannel[input] = NO_CHANNEL;
        set.mInputToAMM[input] = AMM_NONE;
        set.mTableDirty[tSet::TABLE_CHANNELS] = true;
    }
    set.CheckAreAnyAMMActive();
}

void cAutoMicMixer::NewInputStereoConfiguration(const sInputConfigurationSettings &configuration)
{
    mInputConfiguration = configuration;
    tSet set(*mPersistent);
    bool removed = false;
    // Inputs that the new configuration makes stereo cannot stay in an AMM. Unassigning them
    // through the regular path also informs the listeners.
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (set.mInputToChannel[input] != NO_CHANNEL && IsStereo(input))
            removed |= UnassignInputFromAMMOnSyscall(input, set);
    if (removed)
        UpdateInputsToProcessOnSyscall(set);
    Commit(set);
    if (removed)
        SendAMMChannelsMessageOnSyscall(mInformMessage);
}

// Packs the assigned inputs of each block to its front and counts them. With 16 channels per AMM,
// inputs 4 and 9 on channels 18 and 25 give mCompactInputs[16] = 4, mCompactInputs[17] = 9 and
// mAssignedCount[1] = 2.
void cAutoMicMixer::UpdateInputsToProcessOnSyscall(sCrossThreadMembers &set)
{
    const int per = set.mChannelsPerAMM;
    for (int a = 0; a < MAX_AMMS; ++a)
    {
        int count = 0;
        if (a < *set.mNumberOfAMMs)
            for (int channel = a * per; channel < (a + 1) * per; ++channel)
                if (set.mAMMChannels[channel] != EMPTY_CHANNEL)
                    set.mCompactInputs[a * per + count++] = SWORD(set.mAMMChannels[channel]);
        // The rest of the block is filled with EMPTY_CHANNEL, so no input from an earlier, longer
        // list remains. Blocks past the current number of AMMs are not rewritten; they just get
        // count 0.
        if (a < *set.mNumberOfAMMs)
            for (int k = count; k < per; ++k)
                set.mCompactInputs[a * per + k] = SWORD(EMPTY_CHANNEL);
        set.mAssignedCount[a] = UBYTE(count);
    }
    set.mCompactDirty = true;
    set.mAssignedCountDirty = true;
}

void cAutoMicMixer::ResetIntermediatesOnSyscall(sCrossThreadMembers &set)
{
    const int sensitivity = *set.mChairSensitivity;
    // Sensitivities 1 to 10 select entries 0 to 9; anything else falls back to entry 4, the one
    // for sensitivity 5.
    set.mChairThresholdGain = ChairThresholdLookUp[sensitivity >= 1 && sensitivity <= 10 ? sensitivity - 1 : 4];
    // ResetActiveInputStateOnSyscall adds to these counts without clearing them, so they have to
    // be zero before it runs.
    for (UBYTE &count : set.mActiveCount)
        count = 0;
    set.mActiveCountDirty = true;
    set.mResetGating = true;
    UpdateInputsToProcessOnSyscall(set);
    UpdateAndCalculateSCCoeffsOnSyscall();
}

void cAutoMicMixer::ResetActiveInputStateOnSyscall(sCrossThreadMembers &set)
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const SLONG amm = set.mInputToAMM[input];
        // An input marked active but without an AMM is treated as inactive, which also keeps
        // AMM_NONE from being used as an index.
        if (set.mActive[input] && amm != AMM_NONE)
        {
            ++set.mActiveCount[amm];
            set.SetSendGain(input, OFF_GAIN);
            set.SetPrevSendGain(input, 0);
        }
        else
        {
            set.SetSendGain(input, 0);
            set.SetPrevSendGain(input, OFF_GAIN);
        }
    }
    set.mActiveCountDirty = true;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        WriteAMMInputGainFromLocal(set, input);
}
