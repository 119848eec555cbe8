// The MCA keys of the surface: one DCA's MCA mode ("MCA On/Off Specific
// DCA"), and the console-wide activation switched between off and allowed
// ("MCA On/Off Selected DCAs") or off and forced on mix ("MCA On/Off All
// DCAs"). Each links its own parameter both ways, with sync, to one
// parameter of the surface's "MCA Activation Manager" (no host prefix: the
// manager is this unit's own). A press toggles the key's state and sends it;
// a release sends nothing; what the manager tells back lights the LED. The
// manager tells both activation switches after either is written, so the
// keys of the two activation functions light as a pair.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cChannelBasedSoftSetting;
class cMCAForceOnMixSoftSetting;
class cMCAGlobalAllowSoftSetting;

// What the three MCA keys share: one manager parameter, one bool.
class cMCAStateSoftControl : public cSoftControl
{
public:
    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetState() const { return mState; }

protected:
    cMCAStateSoftControl(const char *name, const cSoftSetting &setting, UWORD index, bool ledRole,
                         cSoftLEDCallback *callback);
    // Links to the manager's parameter; call once from the constructor.
    void LinkTo(UWORD managerParameter);
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mState = false;
};

class cMCAChannelOnSoftControl : public cMCAStateSoftControl
{
public:
    // A DCA number the manager has no mode for (the mute groups above the
    // 24 DCAs share the strip type) makes no link, traced; the key then
    // stays dark and its presses change nothing.
    cMCAChannelOnSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                             cSoftLEDCallback *callback);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mHasMode = false;
};

class cMCAGlobalAllowSoftControl : public cMCAStateSoftControl
{
public:
    cMCAGlobalAllowSoftControl(const char *name, const cMCAGlobalAllowSoftSetting &setting, UWORD index,
                               bool ledRole, cSoftLEDCallback *callback);
};

class cMCAForceOnMixSoftControl : public cMCAStateSoftControl
{
public:
    cMCAForceOnMixSoftControl(const char *name, const cMCAForceOnMixSoftSetting &setting, UWORD index, bool ledRole,
                              cSoftLEDCallback *callback);
};
