// The "On", "Mute", "Mute Group" and "Mute Group On" keys of one strip:
// both controls link the strip's mute parameter both ways with sync; a
// press of the switch inverts the mute the rack last reported. "Mute" and
// "Mute Group" light while muted, "On" and "Mute Group On" while not.
//
// Parameter 0x1000: the strip's mute, one byte.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cMuteSoftControl : public cSoftControl
{
public:
    // Without helpers no link is made.
    cMuteSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                     cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }
    void CreateAssignments(bool remove) override;

    bool GetMuteState() const { return mMuted; }
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    const cSoftControlAssignmentHelpersBase *mHelpers;
    sChannelStripKey mKey;
    bool mMuted = false;
};
