// A "Channel Processing" key: switches one processing block (preamp model,
// LPF, HPF, gate, insert A or B, compressor, PEQ or NEQ) of one channel
// strip through the block's intermediate on the rack, and is lit while the
// block is in. Some block parameters are bypass switches: the LED then
// shows the inverse of the value. The preamp model and the inserts also
// report whether the block can be switched at all (0x1000 of the same
// intermediate); an invalid block keeps its LED dark and a press only
// inverts the value.
//
// Parameters: 0x1000 the block's switch, 0x1001 its validity.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <string>

class cChannelProcessingSoftSetting;
class cSoftControlAssignmentHelpers;
class cSoftControlAssignmentHelpersBase;

class cChannelProcessingSoftControl : public cSoftControl
{
public:
    static constexpr UBYTE MODE_NONE = 0;
    static constexpr UBYTE MODE_PREAMP_MODEL = 1;
    static constexpr UBYTE MODE_LPF = 2;
    static constexpr UBYTE MODE_HPF = 3;
    static constexpr UBYTE MODE_GATE = 4;
    static constexpr UBYTE MODE_INSERT_A = 5;
    static constexpr UBYTE MODE_INSERT_B = 6;
    static constexpr UBYTE MODE_COMPRESSOR = 7;
    static constexpr UBYTE MODE_PEQ = 8;
    static constexpr UBYTE MODE_NEQ = 9;

    cChannelProcessingSoftControl(const char *name, const cChannelProcessingSoftSetting &setting, UWORD index,
                                  bool ledRole, cSoftLEDCallback *callback,
                                  const cSoftControlAssignmentHelpers *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return true; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }

    // The block's switch parameter on its intermediate for a mode, 0 for none.
    static UWORD GetBlockParameter(UBYTE mode);
    // The intermediate's name (with the helpers' prefix) for the key and mode,
    // empty when the strip type has no such block.
    static std::string GetIntermediateName(const cSoftControlAssignmentHelpersBase &helpers,
                                           const sChannelStripKey &key, UBYTE mode);
    static bool HasValidity(UBYTE mode);

    bool GetValue() const { return mValue; }
    bool GetValid() const { return mValid; }
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void ShowLED();

    UBYTE mMode;
    bool mValue = false;
    bool mValid = true;
    sChannelStripKey mKey;
};
