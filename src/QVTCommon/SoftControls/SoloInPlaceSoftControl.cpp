#include "QVTCommon/SoftControls/SoloInPlaceSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

cSoloInPlaceSoftControl::cSoloInPlaceSoftControl(const char *name, const cSoloInPlaceSoftSetting &setting,
                                                 UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                 const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, true, setting, index, ledRole, callback)
{
    RestFromTicks();
    if (helpers == nullptr)
        return;
    RequestOptionalParameterLink(helpers->GetPrefix() + DCALevelsAndMutesProtocol::OBJECT_NAME,
                                 DCALevelsAndMutesProtocol::SIP_STATE, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSoloInPlaceSoftControl::SendSIPStateUpdateMessage()
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mState), 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cSoloInPlaceSoftControl::UpdateStateForLED()
{
    switch (mState)
    {
    case SIP_ACTIVE:
        SetLEDState(true);
        break;
    case SIP_ARMED:
        SetLEDState(mFlashPhase);
        mFlashCountdown = FLASH_TICKS;
        break;
    case SIP_OFF:
        SetLEDState(false);
        break;
    default:
        break;
    }
}

void cSoloInPlaceSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
    {
        mHoldCounter = HOLD_TICKS;
        return;
    }
    WakeTicks();
    if (mState == SIP_OFF)
        return;
    mState = SIP_OFF;
    SendSIPStateUpdateMessage();
}

void cSoloInPlaceSoftControl::ActionTick()
{
    if (mFlashCountdown == 0 && !mSwitchState)
    {
        // Until a press or an armed state wakes the control.
        RestFromTicks();
        return;
    }
    if (mFlashCountdown != 0 && --mFlashCountdown == 0)
    {
        mFlashPhase = !mFlashPhase;
        UpdateStateForLED();
    }
    if (mSwitchState && mHoldCounter != 0 && --mHoldCounter == 0)
    {
        mState = SIP_ARMED;
        SendSIPStateUpdateMessage();
    }
}

void cSoloInPlaceSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    mState = state;
    mFlashPhase = true;
    if (state > SIP_ACTIVE)
        return;
    SetLEDState(state != SIP_OFF);
    mFlashCountdown = state == SIP_ARMED ? FLASH_TICKS : 0;
    if (mFlashCountdown != 0)
        WakeTicks();
}
