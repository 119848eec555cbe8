// The LED-only fader keys of one strip: "Fader On-Off" is lit while the
// strip's fader is above off; "Fader Start" lights for 5 ticks (100 ms)
// when the fader leaves off and goes out at once when it returns. Both
// controls follow the strip's gain, one way with sync; the right-hand half
// of a stereo input pair follows its left half. A strip that does not
// exist links nothing and stays dark. On a GPIO unit the same state drives
// one of the unit's outputs.
//
// Parameter 0x1000: in, the strip's gain word.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cFaderIndicatorSoftControl : public cSoftControl
{
public:
    static constexpr GAIN OFF = -32767;
    static constexpr UBYTE PULSE_TICKS = 5;

    // Without helpers no link is made.
    cFaderIndicatorSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                               cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }
    void CreateAssignments(bool remove) override;

    void NewGainReceived(GAIN gain);
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

private:
    const cSoftControlAssignmentHelpersBase *mHelpers;
    sChannelStripKey mKey;
    bool mAtOff = true;
    UBYTE mPulseCount = 0;
};
