// A "Peak Hold Reset" key: while held it clears the held peaks of the
// surface's meters. Its parameter is linked both ways, without sync, to the
// reset parameter of the surface's "Metering Repeater" (no host prefix),
// which resets on any message there and passes it on; the key's LED control
// hears the same message and lights while the key is held.
//
// The first switch event a new control gets is dropped: it is the state
// the key was in when the control was built, not a press.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cMeterPeakHoldResetSoftSetting;

class cMeterPeakHoldResetSoftControl : public cSoftControl
{
public:
    cMeterPeakHoldResetSoftControl(const char *name, const cMeterPeakHoldResetSoftSetting &setting, UWORD index,
                                   bool ledRole, cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mStarted = false;
};
