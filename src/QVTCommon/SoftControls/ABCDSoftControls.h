// The keys that switch inputs between their alternative sources A to D
// (source 0 switches a channel's alternatives off): all inputs, one input, a
// range of inputs, or the inputs of one DCA. A press of the switch control
// sends the request on parameter 0x1000, linked to the channel mapper (or,
// for a DCA, to the input mixer); a release sends nothing.
//
// The one-input key's LED is lit while the mapper's table of active sources
// (0x1001, linked with sync) gives its channel its source. The others have
// no steady state: their LED flashes once, for 22 ticks, each time the rack
// carries out their request (from this key or elsewhere), as heard on
// 0x1000 (all) or 0x1001 (range, DCA). Only their LED controls tick.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cABCDSetAllActiveSoftSetting;
class cABCDSetChannelSoftSetting;
class cABCDSetRangeSoftSetting;
class cABCDSetForDCASoftSetting;
class cSoftControlAssignmentHelpersBase;

// What the flashing keys share: the countdown and its ticks.
class cABCDFlashingSoftControl : public cSoftControl
{
public:
    static constexpr UWORD FLASH_TICKS = 22;

    void ActionTick() override;

protected:
    cABCDFlashingSoftControl(const char *name, UWORD numberOfParameters, const cSoftSetting &setting, UWORD index,
                             bool ledRole, cSoftLEDCallback *callback);
    void Flash();
    // Sends the request on 0x1000.
    void SendRequest(const UBYTE *bytes, UWORD length);

private:
    UWORD mFlashCountdown = 0;
};

class cABCDSetAllActiveSoftControl : public cABCDFlashingSoftControl
{
public:
    cABCDSetAllActiveSoftControl(const char *name, const cABCDSetAllActiveSoftSetting &setting, UWORD index,
                                 bool ledRole, cSoftLEDCallback *callback,
                                 const cSoftControlAssignmentHelpersBase *helpers);
    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mSource;
};

class cABCDSetChannelSoftControl : public cSoftControl
{
public:
    cABCDSetChannelSoftControl(const char *name, const cABCDSetChannelSoftSetting &setting, UWORD index,
                               bool ledRole, cSoftLEDCallback *callback,
                               const cSoftControlAssignmentHelpersBase *helpers);
    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mChannel;
    UBYTE mSource;
};

class cABCDSetRangeSoftControl : public cABCDFlashingSoftControl
{
public:
    cABCDSetRangeSoftControl(const char *name, const cABCDSetRangeSoftSetting &setting, UWORD index, bool ledRole,
                             cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);
    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mFirst;
    UBYTE mLast;
    UBYTE mSource;
};

class cABCDSetForDCASoftControl : public cABCDFlashingSoftControl
{
public:
    cABCDSetForDCASoftControl(const char *name, const cABCDSetForDCASoftSetting &setting, UWORD index, bool ledRole,
                              cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);
    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mDCA;
    UBYTE mSource;
};
