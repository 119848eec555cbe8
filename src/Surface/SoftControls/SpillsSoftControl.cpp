/*
 * Holds the spill mode as one flag that a press inverts and publishes, and that a message from the
 * bank switcher overwrites. The LED is set from the flag on both paths.
 */
#include "Surface/SoftControls/SpillsSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

cSpillsSoftControl::cSpillsSoftControl(const char *name, const cSpillsSoftSetting &setting, UWORD index, bool ledRole,
                                       cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback)
{
    RequestOptionalParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SPILL_ACTIVE,
                                 GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSpillsSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // The flag is inverted from the last known value, wherever that came from: after a received 1,
    // the next press publishes 0.
    mSpillActive = !mSpillActive;
    SetLEDState(mSpillActive);
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mSpillActive ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cSpillsSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    // Any non-zero byte counts as on, though this key itself sends just 0 or 1.
    mSpillActive = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mSpillActive);
}
