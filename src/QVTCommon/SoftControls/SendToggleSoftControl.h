// The "Assign On/Off" and "Assign Off" keys of one send: both controls link
// the send's on switch both ways with sync (parameter 0x1000, one byte); a
// press inverts what the mixer last reported. "Assign On/Off" lights while
// the send is on, "Assign Off" while it is off. A send the configuration
// does not have links nothing.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cSendToggleSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cSendToggleSoftControl : public cSoftControl
{
public:
    cSendToggleSoftControl(const char *name, const cSendToggleSoftSetting &setting, UWORD index, bool ledRole,
                           cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return true; }
    bool InputConfigurationDependent() const override { return mSource.mChannelStripType == INPUT_CHANNEL; }

    bool GetSendState() const { return mSendOn; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    sChannelStripKey mSource;
    sChannelStripKey mDestination;
    bool mSendOn = false;
};
