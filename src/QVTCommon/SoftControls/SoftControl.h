// The running object behind one soft key switch, one soft key LED or one
// IP-controller key: a net object built from a soft setting (its own copy)
// that links itself by name to what its function drives, turns presses into
// parameter messages and drives its LED from what comes back. Owners never
// change a running control: they delete it and build a new one.
//
// A control is named "<prefix> Soft <Switch|LED> Control <index> : Function
// ID <function>". Switch controls take presses and have no LED call-back;
// LED controls drive their LED through the owner's cSoftLEDCallback.
//
// Dispatch thread only (made and deleted from net-object handlers or under
// the dispatch lock); owners hold controls in a tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/RGBLEDColours.h"

#include <memory>

class cSoftSetting;

// The owner of LED controls turns each call into its LED message.
class cSoftLEDCallback
{
public:
    virtual ~cSoftLEDCallback() = default;
    virtual void SetLEDState(UWORD index, eRGBLEDColours colour) = 0;
};

class cSoftControl : public cNetObject
{
public:
    static constexpr int NAME_SIZE = 64;

    cSoftControl(const char *name, const cSoftSetting &setting, UWORD index, bool ledRole,
                 cSoftLEDCallback *callback)
        : cSoftControl(name, 0, false, setting, index, ledRole, callback)
    {
    }
    cSoftControl(const char *name, UWORD numberOfParameters, const cSoftSetting &setting, UWORD index, bool ledRole,
                 cSoftLEDCallback *callback)
        : cSoftControl(name, numberOfParameters, false, setting, index, ledRole, callback)
    {
    }
    cSoftControl(const char *name, UWORD numberOfParameters, bool receivesTicks, const cSoftSetting &setting,
                 UWORD index, bool ledRole, cSoftLEDCallback *callback);
    // Turns a lit LED off first.
    ~cSoftControl() override;

    // The name of the control with this prefix, role, index and function,
    // cut to a net object's 63 characters.
    static void MakeName(char (&name)[NAME_SIZE], const char *prefix, bool ledRole, UWORD index, int function);

    void SwitchStateChanged(bool pressed);
    void SetLEDState(bool lit);
    // Shows the colour at once when lit (0 when dark), changed or not.
    void SetLEDColour(eRGBLEDColours colour);

    bool GetSwitchState() const { return mSwitchState; }
    bool GetLEDState() const { return mLEDState; }
    bool IsLEDRole() const { return mLEDRole; }
    UWORD GetControlIndex() const { return mControlIndex; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }
    bool GetLinksMade() const { return mLinksMade; }
    const cSoftSetting &GetSetting() const { return *mSetting; }

    virtual bool MixerConfigurationDependent() const { return false; }
    virtual bool InputConfigurationDependent() const { return false; }
    virtual void MixerConfigurationChanged() {}
    virtual void InputConfigurationChanged() {}
    // Makes (false) or removes (true) the control's links.
    virtual void CreateAssignments(bool remove) { mLinksMade = !remove; }

protected:
    virtual void SwitchStateChangedAction(bool) {}

    bool mSwitchState = false;
    bool mLEDState = false;
    bool mLEDRole;
    UWORD mControlIndex;
    cSoftLEDCallback *mLEDCallback;
    eRGBLEDColours mLEDColour;
    bool mLinksMade = false;
    std::unique_ptr<cSoftSetting> mSetting;
};

// Function 0 and every function a factory does not build yet: no
// parameters, no links, presses ignored, the LED dark.
class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char *name, const cSoftSetting &setting, UWORD index, bool ledRole,
                       cSoftLEDCallback *callback)
        : cSoftControl(name, setting, index, ledRole, callback)
    {
    }
};
