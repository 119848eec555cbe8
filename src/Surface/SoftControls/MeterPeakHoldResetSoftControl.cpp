/*
 * Sends the held or released state of one key to the meter reset parameter and lights the LED from
 * what arrives on the same link. SwitchStateChangedAction only publishes; the LED is set in
 * EntrypointMessage alone.
 */
#include "Surface/SoftControls/MeterPeakHoldResetSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

cMeterPeakHoldResetSoftControl::cMeterPeakHoldResetSoftControl(const char *name,
                                                               const cMeterPeakHoldResetSoftSetting &setting,
                                                               UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback)
{
    RequestOptionalParameterLink(MeteringRepeaterProtocol::OBJECT_NAME, MeteringRepeaterProtocol::P_PEAK_RELEASE,
                                 GetName(), PARAMETER_BASE, 0, true);
    mLinksMade = true;
}

void cMeterPeakHoldResetSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Nothing clears mStarted again, so exactly one event is dropped per control, whether it
    // reports pressed or released.
    if (!mStarted)
    {
        mStarted = true;
        return;
    }
    mInformMessage.SetLength(1);
    // Both edges are sent: a full press gives 1 and then 0, and the 0 is what lets the LED go
    // dark.
    mInformMessage.SetDataBufferUBYTE(pressed ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cMeterPeakHoldResetSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    SetLEDState(message.GetDataBufferUBYTE(0) != 0);
}
