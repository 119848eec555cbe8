// The PAFL key of one strip and the PAFL Clear key of one PAFL bus.
//
// PAFL: both controls link the strip's PAFL switch of the key's bus both
// ways with sync (parameter 0x1000, one byte); a press inverts it and
// lights at once, what the rack reports sets state and LED.
//
// PAFL Clear: both controls hear whether anything listens on the bus
// (0x1001, lit while it does) and a press sends an empty message on 0x1000,
// linked to the bus's clear. The DCA object has ten buses: a key of bus 10
// or more would reach the next block's parameters, so it links nothing.
//
// The follow-surface flag of either setting has no behaviour yet.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cPAFLSoftSetting;
class cPAFLClearSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cPAFLSoftControl : public cSoftControl
{
public:
    cPAFLSoftControl(const char *name, const cPAFLSoftSetting &setting, UWORD index, bool ledRole,
                     cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == INPUT_CHANNEL; }
    void CreateAssignments(bool remove) override;

    bool GetPAFLState() const { return mPAFLState; }
    const sChannelStripKey &GetAdjustedKey() const { return mKey; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    const cSoftControlAssignmentHelpersBase *mHelpers;
    sChannelStripKey mKey;
    bool mPAFLState = false;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cPAFLClearSoftControl : public cSoftControl
{
public:
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 10;

    cPAFLClearSoftControl(const char *name, const cPAFLClearSoftSetting &setting, UWORD index, bool ledRole,
                          cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};
