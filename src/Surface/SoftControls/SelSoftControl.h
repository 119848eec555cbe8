// A "Sel" key: selects its strip on the surface ("Bank Switcher Manager"
// 0x1005, both ways with sync), or deselects it when it is the selected
// channel, and is lit while its strip is selected. A strip that does not
// exist in the configuration is never selected.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSoftControlAssignmentHelpers;

class cSelSoftControl : public cSoftControl
{
public:
    static const sChannelStripKey UNUSED_CHANNEL_KEY;

    cSelSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                    cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    // Stereo pairing may have changed: the own key is adjusted again.
    void InputConfigurationChanged() override;
    const sChannelStripKey &GetOwnKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    const cSoftControlAssignmentHelpers *mHelpers;
    sChannelStripKey mKey;
    sChannelStripKey mSelected = UNUSED_CHANNEL_KEY;
};
