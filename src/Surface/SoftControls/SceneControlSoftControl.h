// The "Scene Controls" keys that press a button of "Surface Scene Select":
// Go (with or without advancing the go selection) and store, new, update,
// next or previous. Press and release alike are informed on 0x1000 as 1 and
// 0, linked both ways to the button's parameter, so the scene select object
// sees the key as its own button. These keys never light.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cSceneControlSoftSetting;
class cSceneGoSoftSetting;

class cSceneControlSoftControl : public cSoftControl
{
public:
    cSceneControlSoftControl(const char *name, const cSceneControlSoftSetting &setting, UWORD index, bool ledRole,
                             cSoftLEDCallback *callback);
    cSceneControlSoftControl(const char *name, const cSceneGoSoftSetting &setting, UWORD index, bool ledRole,
                             cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    // The scene select parameter of a control setting's mode; 0, traced, for
    // a mode that has none.
    static UWORD GetSceneControlParameter(const cSceneControlSoftSetting &setting);
    UWORD GetTargetParameter() const { return mTarget; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void Link();

    UWORD mTarget;
};
