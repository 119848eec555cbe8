// The running keys of an IP controller's own functions, linked to the
// controller's manager by its name:
// - a layer key asks the manager for its layer on a press (its 0x1000 both
//   ways with the manager's current layer, with sync) and is lit in its
//   colour exactly while that layer is current;
// - an LCD view key tells the manager's LCD view key input 1 on a press and
//   0 on a release (one way, no sync) and is always lit in its colour.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cIPCtlrLayerSoftSetting;
class cIPCtlrLCDViewSoftSetting;

class cIPCtlrLayerSoftControl : public cSoftControl
{
public:
    cIPCtlrLayerSoftControl(const char *name, const char *managerName, const cIPCtlrLayerSoftSetting &setting,
                            UWORD index, bool ledRole, cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    UBYTE GetLayer() const { return mLayer; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mLayer;
};

class cIPCtlrLCDViewSoftControl : public cSoftControl
{
public:
    cIPCtlrLCDViewSoftControl(const char *name, const char *managerName, const cIPCtlrLCDViewSoftSetting &setting,
                              UWORD index, bool ledRole, cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;
};
