// The "AMM Control" key: switches one automatic mic mixer in or out (mode
// 0, on its bypass) or one input's membership of the automatic mic mixers
// (mode 1). Both controls link the rack's "AutoMicMixer" parameter both
// ways with sync; a press of the switch inverts what the rack last
// reported. Mode 0 lights while the mixer is in (not bypassed), mode 1
// while the input is a member.
//
// An AMM number above 3 or an input of 128 and up would reach parameters
// that are not the key's: such a key, and one of an unknown mode, links
// nothing (traced) and stays dark.
//
// Parameter 0x1000: the linked flag, one byte.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cAMMSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cAMMSoftControl : public cSoftControl
{
public:
    enum eAMMSoftSettingMode : UBYTE
    {
        AMM_MODE_IN_OUT = 0,
        AMM_MODE_CHANNEL_ACTIVE = 1,
    };

    // Without helpers no link is made.
    cAMMSoftControl(const char *name, const cAMMSoftSetting &setting, UWORD index, bool ledRole,
                    cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;

    // Whether a key with this setting follows anything: a known mode, with
    // an input or an AMM the rack has.
    static bool SettingIsValid(const cAMMSoftSetting &setting);

    // The "AutoMicMixer" parameter the key follows; 0 for a key that
    // follows none.
    UWORD GetParameter() const { return mParameter; }
    bool GetState() const { return mState; }
    void SetAMMLEDState(bool state);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UWORD FindParameter() const;

    UBYTE mMode;
    UWORD mParameter;
    bool mState = false;
};
