// Talkback groups and the signal generator: which mixes each of the twelve
// groups reaches, which groups are active, the talk switch and the signal
// generator's mixes. A mix held by talkback or the signal generator has its
// external input switched through the timed change sequence.
#include "RirizOdu/Core/ChannelMapper.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

using namespace ChannelMapperProtocol;

// With the talk switch off this is false whatever is assigned. With it on, one mix held by an
// active group is enough, so active groups that reach no mix still count as not talking.
bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalk)
        return false;
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        if (GetTalkbackAssignedAnyActiveGroup(UBYTE(m)))
            return true;
    return false;
}

// Answers as if `group` already had the state `active`, while the other groups count by their
// stored flags. TalkbackUpdateActiveGroup uses it to look ahead: a mix held by groups 2 and 5
// stays held with group 2 taken as off, a mix held by group 2 alone does not. `bus` indexes the
// table unchecked, so it must be below NUMBER_OF_MONO_MIXES.
bool cChannelMapper::IsTalkbackHeldWith(UBYTE bus, int group, bool active) const
{
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        const bool groupActive = g == group ? active : mTalkbackGroupActive[g] != 0;
        if (groupActive && mTalkbackGroupMixAssigns[g * NUMBER_OF_MONO_MIXES + bus])
            return true;
    }
    return false;
}

// Sends the group's whole row, one byte per mono mix. It is read from the table and not from a
// request, so listeners get what was really stored.
void cChannelMapper::InformTalkbackMixAssignsByGroup(int group)
{
    const UWORD parameter = UWORD(P_FIRST_TALKBACK_GROUP_ASSIGNS + group);
    if (GetNumberOfInformListItems(parameter) == 0)
        return;
    cJTNetMessage payload(NUMBER_OF_MONO_MIXES);
    payload.SetLength(NUMBER_OF_MONO_MIXES);
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        payload.SetDataBufferUBYTE(IsTalkbackMixAssigned(group, m) ? 1 : 0, m);
    Publish(parameter, payload);
}

void cChannelMapper::SendTalkbackActive()
{
    InformByte(P_TALKING, GetTalkbackActive() ? 1 : 0);
}

void cChannelMapper::NotifyOthersOfTalkbackActivation(bool flag)
{
    if (GetNumberOfInformListItems(P_TALKBACK_ACTIVATION) == 0)
        return;
    // One byte per group, then the flag: with twelve groups the message has 13 bytes and the flag
    // sits at index 12.
    cJTNetMessage payload(NUMBER_OF_TALKBACK_GROUPS + 1);
    payload.SetLength(NUMBER_OF_TALKBACK_GROUPS + 1);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        payload.SetDataBufferUBYTE(mTalkbackGroupActive[g] ? 1 : 0, g);
    payload.SetDataBufferUBYTE(flag ? 1 : 0, NUMBER_OF_TALKBACK_GROUPS);
    Publish(P_TALKBACK_ACTIVATION, payload);
}

// Answers true when at least one stored byte changed. Bad arguments, the right bus of a stereo mix
// and a state already set all answer false, and then nothing is sent, restarted or marked dirty.
bool cChannelMapper::SetTalkbackAssignState(int group, UBYTE bus, bool state, bool informBus)
{
    if (group < 0 || group >= NUMBER_OF_TALKBACK_GROUPS || bus >= NUMBER_OF_MONO_MIXES)
        return false;
    const bool stereo = mMixerConfiguration.IsMixChannelStereo(bus);
    if (bus % 2 == 1 && stereo)
        return false; // a stereo mix is addressed by its left bus
    const bool pair = stereo && bus + 1 < NUMBER_OF_MONO_MIXES;
    UBYTE *assigns = mTalkbackGroupMixAssigns + group * NUMBER_OF_MONO_MIXES;
    const UBYTE value = state ? 1 : 0;

    // Must be read before the table is written: the messages at the end go out only when the held
    // state differs from this one.
    const bool heldBefore = GetTalkbackAssignedAnyActiveGroup(bus);
    bool changed = false;
    if (assigns[bus] != value)
    {
        assigns[bus] = value;
        changed = true;
    }
    const UBYTE right = UBYTE(bus + 1);
    bool heldBeforeRight = false;
    if (pair)
    {
        heldBeforeRight = GetTalkbackAssignedAnyActiveGroup(right);
        if (assigns[right] != value)
        {
            assigns[right] = value;
            changed = true;
        }
    }
    if (!changed)
        return false;
    SetDirty(DIRTY_TALKBACK_GROUPS + group);

    // Switching off leaves a bus alone that talkback still holds through
    // another group while the signal generator is also assigned to it.
    auto restart = [&](UBYTE b) {
        // The table already has the new value here, so the test sees only the groups that remain.
        // Switching on restarts the input change in any case.
        if (state || !(mSignalGeneratorMixAssigns[b] && mTalk && GetTalkbackAssignedAnyActiveGroup(b)))
            StartExternalInputChange(b);
    };
    restart(bus);
    if (pair)
        restart(right);

    SendTalkbackActive();
    // A mix is told only when its held state flips: taken from group 1 while active group 4 still
    // has it, it causes no message. After a flip the new held state equals `value`. The mix-assign
    // handler passes informBus as false because it forwards the request itself. That request names
    // the left bus only, so the right bus is told regardless.
    if (informBus && GetTalkbackAssignedAnyActiveGroup(bus) != heldBefore)
        InformByte(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + bus), value);
    if (pair && GetTalkbackAssignedAnyActiveGroup(right) != heldBeforeRight)
        InformByte(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + right), value);
    return true;
}

// Answers false for a group out of range or already in the wanted state. The caller has to tell
// listeners about `group` itself; only the groups switched off as a consequence are told from
// here.
bool cChannelMapper::TalkbackUpdateActiveGroup(int group, bool active)
{
    if (group < 0 || group >= NUMBER_OF_TALKBACK_GROUPS || (mTalkbackGroupActive[group] != 0) == active)
        return false;
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
    {
        // `before` comes from the stored flags, so the group's flag is written only after this
        // loop. Written earlier, both values would agree for every mix, and no mix would be
        // switched or told.
        const bool before = GetTalkbackAssignedAnyActiveGroup(UBYTE(m));
        const bool after = IsTalkbackHeldWith(UBYTE(m), group, active);
        if (before == after)
            continue;
        if (mTalk)
            StartExternalInputChange(UBYTE(m));
        InformByte(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + m), after ? 1 : 0);
    }
    mTalkbackGroupActive[group] = active ? 1 : 0;
    SetDirty(DIRTY_TALKBACK_ACTIVE_GROUPS);
    if (mTalk)
    {
        NotifyOthersOfTalkbackActivation(false);
        SendTalkbackActive();
    }
    InformTalkbackNumberOfGroupsActive();
    // The new group is already active when the others go off, so a mix they share is held
    // throughout. If group 0 holds mix 4 and group 3, which also has it, takes over, mix 4 is
    // neither restarted nor told. The inner calls pass false and so do not enter this branch
    // again.
    if (!IsTalkbackAdditive() && active)
        for (int other = 0; other < NUMBER_OF_TALKBACK_GROUPS; ++other)
            if (other != group && TalkbackUpdateActiveGroup(other, false))
                InformByte(UWORD(P_FIRST_TALKBACK_GROUP_ACTIVE + other), 0);
    return true;
}

// Keeps the lowest-numbered active group and switches off the rest: of 2, 5 and 7 only 2 remains.
// With no group or one group active it changes nothing.
void cChannelMapper::TalkbackNormalizeSelectedGroupsForNonAdditive()
{
    bool found = false;
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
    {
        if (!mTalkbackGroupActive[g])
            continue;
        if (!found)
        {
            found = true;
            continue;
        }
        if (TalkbackUpdateActiveGroup(g, false))
            InformByte(UWORD(P_FIRST_TALKBACK_GROUP_ACTIVE + g), 0);
    }
}

// Expects mTalk to hold the new state already. Only held mixes restart their external input
// change, since the talk switch makes no difference to the others. The activation is told on
// switching on, not on switching off.
void cChannelMapper::TalkbackTalkChanged()
{
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        if (GetTalkbackAssignedAnyActiveGroup(UBYTE(m)))
            StartExternalInputChange(UBYTE(m));
    SendTalkbackActive();
    if (mTalk)
        NotifyOthersOfTalkbackActivation(false);
}

void cChannelMapper::TalkbackAssignResetMessage()
{
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
            if (mTalkbackGroupActive[g] && IsTalkbackMixAssigned(g, m))
                SetTalkbackAssignState(g, UBYTE(m), false, true);
    InformTalkbackGroupAssigns();
}

// A bus that talkback holds while talking only has its assignment stored; its input is not
// restarted. Otherwise the change starts even if the assignment was the same before.
void cChannelMapper::SetSignalGeneratorAssignState(UBYTE bus, bool state)
{
    if (bus >= NUMBER_OF_MONO_MIXES)
        return;
    mSignalGeneratorMixAssigns[bus] = state ? 1 : 0;
    if (!(mTalk && GetTalkbackAssignedAnyActiveGroup(bus)))
        StartExternalInputChange(bus);
}

// True means the message is dealt with, which includes one that is too short. False hands it back
// to the caller.
bool cChannelMapper::HandleTalkbackParameter(cJTNetMessage &message)
{
    const UWORD parameter = message.mMethod;
    auto in = [parameter](UWORD first, int count) { return parameter >= first && parameter < first + count; };
    auto flag = [&message]() { return message.GetDataBufferUBYTE(0) != 0; };

    if (in(P_FIRST_TALKBACK_MIX_ASSIGN, NUMBER_OF_MONO_MIXES))
    {
        if (IsShortParameter(message, 1))
            return true;
        const UBYTE bus = UBYTE(parameter - P_FIRST_TALKBACK_MIX_ASSIGN);
        const bool state = flag();
        bool anyActive = false;
        for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        {
            if (!mTalkbackGroupActive[g])
                continue;
            anyActive = true;
            if (SetTalkbackAssignState(g, bus, state, false))
            {
                InformOtherObjects(message);
                InformTalkbackMixAssignsByGroup(g);
            }
        }
        // With no group to take it the request bounces back to off.
        if (!anyActive && state)
            InformByte(parameter, 0);
        return true;
    }
    if (in(P_FIRST_TALKBACK_GROUP_ASSIGNS, NUMBER_OF_TALKBACK_GROUPS))
    {
        if (IsShortParameter(message, NUMBER_OF_MONO_MIXES))
            return true;
        const int group = parameter - P_FIRST_TALKBACK_GROUP_ASSIGNS;
        const UBYTE *assigns = mTalkbackGroupMixAssigns + group * NUMBER_OF_MONO_MIXES;
        UBYTE before[NUMBER_OF_MONO_MIXES];
        // `assigns` points into the live table, so a copy is needed to detect a change. The row is
        // then published instead of the request, as the two can differ: bytes 1, 0 for a stereo
        // pair are stored as 1, 1, because the right byte is ignored.
        memcpy(before, assigns, sizeof before);
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
            SetTalkbackAssignState(group, UBYTE(m), message.GetDataBufferUBYTE(m) != 0, true);
        if (memcmp(before, assigns, sizeof before) != 0)
            InformTalkbackMixAssignsByGroup(group);
        return true;
    }
    if (in(P_FIRST_SIGNAL_GENERATOR_ASSIGN, NUMBER_OF_MONO_MIXES))
    {
        if (IsShortParameter(message, 1))
            return true;
        SetSignalGeneratorAssignState(UBYTE(parameter - P_FIRST_SIGNAL_GENERATOR_ASSIGN), flag());
        InformOtherObjects(message);
        return true;
    }
    if (in(P_FIRST_TALKBACK_GROUP_ACTIVE, NUMBER_OF_TALKBACK_GROUPS))
    {
        if (IsShortParameter(message, 1))
            return true;
        // A repeated state is not passed on, unlike the signal generator assignment above, which
        // is forwarded each time.
        if (TalkbackUpdateActiveGroup(parameter - P_FIRST_TALKBACK_GROUP_ACTIVE, flag()))
            InformOtherObjects(message);
        return true;
    }
    switch (parameter)
    {
    case P_TALK_1:
    case P_TALK_2:
        if (IsShortParameter(message, 1))
            return true;
        // Both talk parameters write the same switch, so the last message decides. It is stored
        // first because TalkbackTalkChanged works from it.
        mTalk = UBYTEToBool(message.GetDataBufferUBYTE(0));
        TalkbackTalkChanged();
        InformOtherObjects(message);
        return true;
    case P_TALKBACK_ASSIGN_RESET:
        TalkbackAssignResetMessage();
        return true;
    case P_TALKBACK_ADDITIVE_MODE:
    {
        if (IsShortParameter(message, 1))
            return true;
        const UBYTE additive = flag() ? 1 : 0;
        if (additive == *mTalkbackAdditiveGroupMode)
            return true;
        *mTalkbackAdditiveGroupMode = additive;
        SetDirty(DIRTY_TALKBACK_ADDITIVE_MODE);
        // Going additive leaves the groups as they are. Leaving that mode may find several active,
        // which has to be cut down to one.
        if (!additive)
            TalkbackNormalizeSelectedGroupsForNonAdditive();
        InformOtherObjects(message);
        return true;
    }
    default:
        // Talking, the active groups and the activation are told to
        // listeners, never taken: the base traces them as unhandled.
        return false;
    }
}
