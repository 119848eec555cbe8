// The talkback keys of the channel mapper's 12 talkback groups.
//
// "Talkback Group": talks to one group, latching or momentary. Both
// controls hear every group's active flag (0x1000 + i, both ways), the
// key's group colour (0x100C), talk on (0x100D, both ways) and the additive
// mode (0x100E); only the switch control acts on presses. The LED is lit,
// in the group's colour, while the group is active and talk is on. A group
// of 12 or more would reach the control's own colour and talk parameters:
// such a key links nothing and stays dark.
//
// "Talkback Additive Groups": switches between talking to several groups at
// once and to one; linked both ways to the mapper's mode (0x1000), lit
// while additive.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cTalkbackSoftSetting;
class cTalkbackAdditiveSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cTalkbackAdditiveGroupsSoftControl : public cSoftControl
{
public:
    cTalkbackAdditiveGroupsSoftControl(const char *name, const cTalkbackAdditiveSoftSetting &setting, UWORD index,
                                       bool ledRole, cSoftLEDCallback *callback,
                                       const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetAdditive() const { return mAdditive; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mAdditive = false;
};

class cTalkbackGroupSoftControl : public cSoftControl
{
public:
    static constexpr UBYTE NUMBER_OF_GROUPS = 12;
    static constexpr UWORD P_GROUP_COLOUR = PARAMETER_BASE + 12;
    static constexpr UWORD P_TALK = PARAMETER_BASE + 13;
    static constexpr UWORD P_ADDITIVE = PARAMETER_BASE + 14;

    cTalkbackGroupSoftControl(const char *name, const cTalkbackSoftSetting &setting, UWORD index, bool ledRole,
                              cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    // Lit while the key's group is active and talk is on.
    void SetLEDStateFromMode();

    bool GetGroupActive(UBYTE group) const { return group < NUMBER_OF_GROUPS && mGroupActive[group]; }
    bool GetTalk() const { return mTalk; }
    bool GetAdditive() const { return mAdditive; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool OwnGroupActive() const { return GetGroupActive(mGroup); }
    void SetOwnGroup(bool active);
    void SetTalk(bool on);

    UBYTE mGroup;
    bool mGroupActive[NUMBER_OF_GROUPS] = {};
    bool mTalk = false;
    eRGBLEDColours mGroupColour = RGB_LED_OFF;
    bool mLatching;
    bool mAdditive = false;
};
