// A "Sel Mix PAFL Scene" key (functions 6 and 18): one toggle that switches
// its strip's PAFL and, as its combination says, selects the strip, selects
// its mix and recalls a scene. The key is on only while every part still
// holds (PAFL on, the strip and mix selected, the scene last recalled), so
// changing any part elsewhere turns it off, and the next press turns all
// parts on again. The bank switcher links exist only when the PAFL link
// does; the scene link does not depend on it.
//
// Parameters: 0x1000 PAFL, 0x1001 selected channel, 0x1002 selected mix,
// 0x1003 recalled scene, 0x1004 spill mode, 0x1005 spilt channel.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cPAFLComboSoftSetting;
class cSoftControlAssignmentHelpers;

class cPAFLComboSoftControl : public cSoftControl
{
public:
    static const sChannelStripKey UNUSED_CHANNEL_KEY;
    static constexpr UBYTE SEL_MIX_PAFL = 0;
    static constexpr UBYTE MIX_PAFL = 1;
    static constexpr UBYTE SEL_PAFL = 2;

    cPAFLComboSoftControl(const char *name, const cPAFLComboSoftSetting &setting, UWORD index, bool ledRole,
                          cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers, UBYTE role);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }
    void CreateAssignments(bool remove) override;

    bool DoesSel() const { return mComboType == SEL_MIX_PAFL || mComboType == SEL_PAFL; }
    bool DoesMix() const { return mComboType == SEL_MIX_PAFL || mComboType == MIX_PAFL; }
    bool DoesSceneRecall() const;
    // Only the 24 DCAs with a strip spill.
    bool InSpillMode() const { return IsSpillDCA() && mSpillActive; }
    bool GetToggleState() const { return mToggleState; }
    bool GetPAFLState() const { return mPAFLState; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool IsSpillDCA() const;
    void UpdateToggleState();
    void SetSpillActive(bool active);
    void SendChannelSelectMessage(const sChannelStripKey &key);
    void SendMixSelectMessage(const sChannelStripKey &key);
    void SendPAFLSelectMessage(bool on);
    void SendSceneRecallMessage(UWORD scene);
    static sChannelStripKey KeyOf(const cJTNetMessage &message);

    const cSoftControlAssignmentHelpers *mHelpers;
    sChannelStripKey mKey;
    UBYTE mComboType;
    UWORD mSceneNumber;
    bool mToggleState = false;
    bool mPAFLState = false;
    sChannelStripKey mSelectedChannel = UNUSED_CHANNEL_KEY;
    sChannelStripKey mSelectedMix = UNUSED_CHANNEL_KEY;
    sChannelStripKey mSpillChannel = UNUSED_CHANNEL_KEY;
    UWORD mLastRecalledScene = 0;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
    bool mSpillActive = false;
    UBYTE mRole;
};
