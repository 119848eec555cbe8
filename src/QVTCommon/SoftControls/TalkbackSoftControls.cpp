/*
 * Turns key presses into published talk, group and additive flags, and updates the same flags from
 * the mapper's messages. SetOwnGroup and SetTalk store and publish a change, but stay silent when
 * the value is already held. The group key decides from its cached flags, so incoming values have
 * to be stored even for groups other than its own. Both keys work out the LED from those flags
 * after a press or a change they show.
 */
#include "QVTCommon/SoftControls/TalkbackSoftControls.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"

namespace TalkbackMapper = ChannelMapperProtocol;

cTalkbackAdditiveGroupsSoftControl::cTalkbackAdditiveGroupsSoftControl(
    const char *name, const cTalkbackAdditiveSoftSetting &setting, UWORD index, bool ledRole,
    cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback)
{
    if (setting.GetFunction() != SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (helpers != nullptr)
    {
        RequestOptionalParameterLink(helpers->GetTalkbackGroupNetObjectName(),
                                     TalkbackMapper::P_TALKBACK_ADDITIVE_MODE, GetName(), PARAMETER_BASE, 0xFF, true);
        mLinksMade = true;
    }
    SetLEDState(mAdditive);
}

void cTalkbackAdditiveGroupsSoftControl::SwitchStateChangedAction(bool pressed)
{
    // A control in the LED role publishes nothing here; it only refreshes its LED from the held
    // flag.
    if (pressed && !mLEDRole)
    {
        mAdditive = !mAdditive;
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(mAdditive ? 1 : 0, 0);
        Publish(PARAMETER_BASE, mInformMessage);
    }
    SetLEDState(mAdditive);
}

void cTalkbackAdditiveGroupsSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mAdditive = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mAdditive);
}

cTalkbackGroupSoftControl::cTalkbackGroupSoftControl(const char *name, const cTalkbackSoftSetting &setting,
                                                     UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                     const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 15, setting, index, ledRole, callback), mGroup(setting.GetGroup()),
      mLatching(setting.GetLatching())
{
    if (setting.GetFunction() != SOFT_FUNCTION_TALKBACK_GROUP)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    // OwnGroupActive reports false for such a group and the press handler skips it, so returning
    // early leaves nothing half set up.
    if (mGroup >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Talkback group %d out of range", int(mGroup));
        return;
    }
    if (helpers != nullptr)
    {
        const std::string mapper = helpers->GetTalkbackGroupNetObjectName();
        // Group i arrives on PARAMETER_BASE + i, so group 3 uses 0x1003; EntrypointMessage relies
        // on this to turn a method back into an index.
        for (UWORD i = 0; i < NUMBER_OF_GROUPS; ++i)
            RequestOptionalParameterLink(mapper, UWORD(TalkbackMapper::P_FIRST_TALKBACK_GROUP_ACTIVE + i), GetName(),
                                         UWORD(PARAMETER_BASE + i), 0xFF, true);
        RequestOptionalParameterLink(mapper, UWORD(TalkbackMapper::P_FIRST_TALKBACK_GROUP_COLOUR + mGroup), GetName(),
                                     P_GROUP_COLOUR, 0xFF, false);
        RequestOptionalParameterLink(mapper, TalkbackMapper::P_TALK_1, GetName(), P_TALK, 0, true);
        RequestOptionalParameterLink(mapper, TalkbackMapper::P_TALKBACK_ADDITIVE_MODE, GetName(), P_ADDITIVE, 0xFF,
                                     false);
        mLinksMade = true;
    }
    SetLEDStateFromMode();
}

void cTalkbackGroupSoftControl::SetLEDStateFromMode() { SetLEDState(OwnGroupActive() && mTalk); }

void cTalkbackGroupSoftControl::SetOwnGroup(bool active)
{
    // The range check comes first because it guards the array index in the comparison.
    if (mGroup >= NUMBER_OF_GROUPS || mGroupActive[mGroup] == active)
        return;
    mGroupActive[mGroup] = active;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(active ? 1 : 0, 0);
    Publish(UWORD(PARAMETER_BASE + mGroup), mInformMessage);
}

void cTalkbackGroupSoftControl::SetTalk(bool on)
{
    if (mTalk == on)
        return;
    mTalk = on;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    Publish(P_TALK, mInformMessage);
}

void cTalkbackGroupSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!mLEDRole && mGroup < NUMBER_OF_GROUPS)
    {
        const bool active = OwnGroupActive();
        if (mLatching)
        {
            // Talk is off or this group is not in it, so the press brings both on. If talk is
            // already on for another group, SetTalk sends nothing and only the group flag goes
            // out.
            if (pressed && (!mTalk || !active))
            {
                SetOwnGroup(true);
                SetTalk(true);
            }
            else if (pressed && mAdditive)
            {
                // In additive mode a second press drops just this group. With groups 2 and 5
                // active, the key of 2 leaves talk on for 5; the key of 5 then finds no active
                // group and switches talk off. Without additive mode the last case stops talk but
                // leaves the group flag set, so the next press only has to switch talk on.
                SetOwnGroup(false);
                bool anyActive = false;
                for (bool group : mGroupActive)
                    anyActive = anyActive || group;
                if (!anyActive)
                    SetTalk(false);
            }
            else if (pressed)
                SetTalk(false);
        }
        else if (pressed)
        {
            SetOwnGroup(true);
            SetTalk(true);
        }
        else if (active && mTalk)
        {
            // A momentary release acts only while this group is still being talked to. If the
            // group's flag has been cleared by a message in the meantime, the release leaves talk
            // alone.
            SetOwnGroup(false);
            SetTalk(false);
        }
    }
    SetLEDStateFromMode();
}

void cTalkbackGroupSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method > P_ADDITIVE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method < P_GROUP_COLOUR)
    {
        // The method is below P_GROUP_COLOUR here, so the index is 0 to 11 and fits mGroupActive.
        const UBYTE group = UBYTE(method - PARAMETER_BASE);
        mGroupActive[group] = value != 0;
        if (group == mGroup)
            SetLEDStateFromMode();
    }
    else if (method == P_GROUP_COLOUR)
    {
        // Checked before the cast to eRGBLEDColours; a refused value leaves the previous colour in
        // place.
        if (value > RGB_LED_WHITE)
        {
            TRACE("Talkback group colour %d not a colour", int(value));
            return;
        }
        mGroupColour = eRGBLEDColours(value);
        SetLEDColour(mGroupColour);
    }
    else if (method == P_TALK)
    {
        mTalk = value != 0;
        SetLEDStateFromMode();
    }
    else
        mAdditive = value != 0;
}
