// The "Level Up" and "Level Down" keys of one strip's fader and the "Send
// Level Up" and "Send Level Down" keys of one send: a press steps the gain
// once, and while held it steps again after 12 ticks (240 ms) and then on
// every tick. Up never goes past the key's maximum and jumps from below to
// the minimum (at least 0x5800); down never goes below the minimum and
// turns a result of 0x57FF or less off. Only the switch control links the
// gain both ways with sync (parameter 0x1000, u16 big-endian); the LED
// stays dark.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cLevelSoftSetting;
class cSendLevelSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cLevelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD STEP = 0xC0;
    static constexpr UWORD LOWEST_UP = 0x5800;
    static constexpr UWORD HIGHEST_OFF = 0x57FF;
    static constexpr UWORD REPEAT_TICKS = 12;

    cLevelSoftControl(const char *name, const cLevelSoftSetting &setting, UWORD index, bool ledRole,
                      cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);
    cLevelSoftControl(const char *name, const cSendLevelSoftSetting &setting, UWORD index, bool ledRole,
                      cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }

    // Re-reads direction, limits and strip from the setting.
    void Init(const cLevelSoftSetting &setting);
    // One step of the current gain, not sent.
    void IncreaseGain();
    void DecreaseGain();
    void SendGainLevelMessage(UWORD value);

    UWORD GetCurrentGain() const { return mCurrentGain; }
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void Step();

    const cSoftControlAssignmentHelpersBase *mHelpers;
    sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
    sChannelStripKey mDestination = UNUSED_CHANNEL_KEY;
    bool mUp = true;
    UWORD mMinimumGain = 0;
    UWORD mMaximumGain = 0;
    UWORD mCurrentGain = 0;
    UWORD mRepeatCounter = REPEAT_TICKS;
};
