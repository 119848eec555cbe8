// A "DCA/MCA Spill Active" key: toggles the surface's spill mode on "Bank
// Switcher Manager" (0x1018, both ways with sync) and is lit while it is on.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cSpillsSoftSetting;

class cSpillsSoftControl : public cSoftControl
{
public:
    cSpillsSoftControl(const char *name, const cSpillsSoftSetting &setting, UWORD index, bool ledRole,
                       cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetSpillActive() const { return mSpillActive; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mSpillActive = false;
};
