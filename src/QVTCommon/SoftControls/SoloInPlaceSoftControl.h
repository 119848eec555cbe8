// The "SIP" key: holding it for 50 ticks (one second) arms solo in place on
// the DCA object; a press while armed or active cancels it at once. Both
// controls link the DCA object's solo-in-place state both ways with sync
// (parameter 0x1000, one byte: 0 off, 1 armed, 2 active). The LED flashes
// while armed (22 ticks lit, 22 dark) and is steady while active.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

class cSoloInPlaceSoftSetting;
class cSoftControlAssignmentHelpersBase;

class cSoloInPlaceSoftControl : public cSoftControl
{
public:
    // The DCA object's states.
    static constexpr UBYTE SIP_OFF = 0;
    static constexpr UBYTE SIP_ARMED = 1;
    static constexpr UBYTE SIP_ACTIVE = 2;
    static constexpr UWORD HOLD_TICKS = 50;
    static constexpr UWORD FLASH_TICKS = 22;

    cSoloInPlaceSoftControl(const char *name, const cSoloInPlaceSoftSetting &setting, UWORD index, bool ledRole,
                            cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    void SendSIPStateUpdateMessage();
    // The LED for the current state, as at the end of a flash phase.
    void UpdateStateForLED();

    UBYTE GetSIPState() const { return mState; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mState = SIP_OFF;
    UWORD mFlashCountdown = 0;
    bool mFlashPhase = false;
    UWORD mHoldCounter = HOLD_TICKS;
};
