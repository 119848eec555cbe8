// A "Virtual Sound Check" key: a press puts the rack's channel mapper into
// the key's mode (inactive, record send or virtual sound check) unless it is
// already in it; a key never switches its mode off. Both controls link the
// mapper's mode parameter both ways with sync; the LED is lit while the
// rack's mode is the key's.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cVirtualSoundCheckSoftSetting;
class cSoftControlAssignmentHelpers;

class cVirtualSoundCheckSoftControl : public cSoftControl
{
public:
    // The mapper is named with the helpers' rack prefix; without helpers no
    // link is made.
    cVirtualSoundCheckSoftControl(const char *name, const cVirtualSoundCheckSoftSetting &setting, UWORD index,
                                  bool ledRole, cSoftLEDCallback *callback,
                                  const cSoftControlAssignmentHelpers *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    UBYTE GetCurrentMode() const { return mCurrentMode; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mMode;
    UBYTE mCurrentMode = 0;
};
