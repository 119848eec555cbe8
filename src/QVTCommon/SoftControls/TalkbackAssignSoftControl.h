// The "Talkback Assign" key of one mix: switches whether the mix receives
// talkback. Both controls link the channel mapper's talkback assignment of
// the mix both ways with sync and light while it is assigned. Only groups,
// auxes, mains, matrices, wedge and IEM strips that exist can receive
// talkback: any other key links nothing and stays dark.
//
// Parameter 0x1000: the assignment, one byte.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cTalkbackAssignSoftControl : public cSoftControl
{
public:
    // Without helpers no link is made.
    cTalkbackAssignSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                               cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }

    bool GetAssigned() const { return mAssigned; }
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    sChannelStripKey mKey;
    bool mAssigned = false;
};
