/*
 * Publishes a fixed PAFL number on a press and lights the LED when the number in use equals it.
 * The current number is not stored: each incoming message is compared with mPAFLNumber and then
 * forgotten.
 */
#include "Surface/SoftControls/SurfacePAFLNumberSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

cSurfacePAFLNumberSoftControl::cSurfacePAFLNumberSoftControl(const char *name,
                                                             const cSurfacePAFLNumberSoftSetting &setting, UWORD index,
                                                             bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mPAFLNumber(setting.GetPAFLNumber())
{
    // The sync sets the LED right from the start.
    RequestOptionalParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                                 GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSurfacePAFLNumberSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // There is no toggle: pressing a lit key sends the same number again.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mPAFLNumber, 0);
    Publish(PARAMETER_BASE, mInformMessage);
    // Lit at once, without waiting for an answer. It goes dark when another number arrives: for a
    // key with number 2, a received 1 clears the LED and a received 2 sets it.
    SetLEDState(true);
}

void cSurfacePAFLNumberSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    SetLEDState(message.GetDataBufferUBYTE(0) == mPAFLNumber);
}
