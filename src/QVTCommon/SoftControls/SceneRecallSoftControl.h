// A "Scene Controls" key that recalls one fixed scene. Both the switch and
// the LED control link the scene manager's parameter 0x1000 + role both ways
// with sync: a press informs the scene number (u16), and the scene manager
// reports every scene it recalls for the role. The LED is lit while the
// last recalled scene is the key's.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cSceneRecallSoftSetting;
class cSoftControlAssignmentHelpers;

class cSceneRecallSoftControl : public cSoftControl
{
public:
    // `helpers` name the scene manager; without them no link is made.
    cSceneRecallSoftControl(const char *name, const cSceneRecallSoftSetting &setting, UWORD index, bool ledRole,
                            cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers, UBYTE role);

    void EntrypointMessage(cJTNetMessage &message) override;
    UWORD GetSceneNumber() const { return mSceneNumber; }
    UWORD GetCurrentScene() const { return mCurrentScene; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UWORD mSceneNumber;
    UWORD mCurrentScene = 0;
};
