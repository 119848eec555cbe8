// A "PAFL - Surface Number" key: a press sets the PAFL number the surface
// listens to on "Bank Switcher Manager" (0x1015, linked both ways with
// sync), and the LED is lit while that number is the key's.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cSurfacePAFLNumberSoftSetting;

class cSurfacePAFLNumberSoftControl : public cSoftControl
{
public:
    cSurfacePAFLNumberSoftControl(const char *name, const cSurfacePAFLNumberSoftSetting &setting, UWORD index,
                                  bool ledRole, cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mPAFLNumber;
};
