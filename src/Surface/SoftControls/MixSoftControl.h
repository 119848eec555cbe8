// A "Mix" key: selects its strip's mix on the surface ("Bank Switcher
// Manager" 0x1006, both ways with sync), or returns to the default mix when
// its mix is selected, and is lit while its mix is selected. A DCA key in
// spill mode instead asks for its DCA's spill at every press, and its LED
// follows the DCA strip's mix LED. Only the 24 DCAs spill: the mute groups
// share the DCA strip type but have no strip.
//
// Parameters: 0x1000 the selected mix, 0x1001 the DCA strip's mix LED,
// 0x1002 spill mode.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSoftControlAssignmentHelpers;

class cMixSoftControl : public cSoftControl
{
public:
    // DCAs 0 to 23 have surface strips; 24 to 31 are the mute groups.
    static constexpr UBYTE NUMBER_OF_DCA_STRIPS = 24;

    cMixSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                    cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return true; }
    bool InputConfigurationDependent() const override { return true; }

    void SetSpillActive(bool active);
    bool InSpillMode() const { return IsSpillDCA() && mSpillActive; }
    bool Selected() const;
    const sChannelStripKey &GetOwnKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool IsSpillDCA() const;
    void CreateSpillAssignments();
    void SendMixMessage(const sChannelStripKey &key);

    const cSoftControlAssignmentHelpers *mHelpers;
    sChannelStripKey mKey;
    sChannelStripKey mSelectedMix = UNUSED_CHANNEL_KEY;
    bool mSpillActive = false;
};
