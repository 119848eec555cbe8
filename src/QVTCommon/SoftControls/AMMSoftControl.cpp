/*
 * Resolves the key's setting into one rack parameter at construction and keeps that parameter's
 * flag in mState. A parameter of 0 marks a key that follows nothing; the constructor, the press
 * handler and the message handler test for it before they act. A press inverts mState and
 * publishes it, while a byte from the rack overwrites mState and redraws the LED, so the rack has
 * the last word.
 */
#include "QVTCommon/SoftControls/AMMSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

namespace AMM = AutoMicMixerProtocol;

// FindParameter reads mMode, so mMode must stay declared before mParameter: members are
// initialised in declaration order.
cAMMSoftControl::cAMMSoftControl(const char *name, const cAMMSoftSetting &setting, UWORD index, bool ledRole,
                                 cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mMode(setting.GetMode()), mParameter(FindParameter())
{
    if (setting.GetFunction() != SOFT_FUNCTION_AMM)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (helpers != nullptr && mParameter != 0)
    {
        RequestOptionalParameterLink(helpers->GetPrefix() + AMM::RACK_OBJECT_NAME, mParameter, GetName(),
                                     PARAMETER_BASE, 1, true);
        mLinksMade = true;
    }
}

// Applies the same limits as FindParameter without tracing, so a change to one needs the same
// change in the other.
bool cAMMSoftControl::SettingIsValid(const cAMMSoftSetting &setting)
{
    switch (setting.GetMode())
    {
    case AMM_MODE_CHANNEL_ACTIVE: return setting.GetInputNumber() < AMM::NUMBER_OF_INPUTS;
    case AMM_MODE_IN_OUT: return setting.GetAMMNumber() < AMM::MAX_AMMS;
    default: return false;
    }
}

UWORD cAMMSoftControl::FindParameter() const
{
    const auto &setting = static_cast<const cAMMSoftSetting &>(GetSetting());
    switch (mMode)
    {
    case AMM_MODE_CHANNEL_ACTIVE:
        if (setting.GetInputNumber() >= AMM::NUMBER_OF_INPUTS)
        {
            ERR_TRACE("AMM input %d exceeds maximum", int(setting.GetInputNumber()));
            return 0;
        }
        // The channel flags lie in a row, one parameter per input: input 5 follows
        // RACK_CHANNEL_ACTIVE + 5.
        return UWORD(AMM::RACK_CHANNEL_ACTIVE + setting.GetInputNumber());
    case AMM_MODE_IN_OUT:
        if (setting.GetAMMNumber() >= AMM::MAX_AMMS)
        {
            ERR_TRACE("AMM number exceeds maximum");
            return 0;
        }
        return UWORD(AMM::RACK_BYPASS + setting.GetAMMNumber());
    default: ERR_TRACE("Invalid scene control mode: %d", int(mMode)); return 0;
    }
}

void cAMMSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mParameter == 0)
        return;
    // The flag flips before the rack answers, so two quick presses send opposite values. The LED
    // waits for EntrypointMessage.
    mState = !mState;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mState ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cAMMSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1) || mParameter == 0)
        return;
    mState = message.GetDataBufferUBYTE(0) != 0;
    SetAMMLEDState(mState);
}

void cAMMSoftControl::SetAMMLEDState(bool state)
{
    switch (mMode)
    {
    case AMM_MODE_CHANNEL_ACTIVE: SetLEDState(state); break;
    // This parameter is a bypass flag, so a byte of 1 means the mixer is out and the LED goes
    // dark.
    case AMM_MODE_IN_OUT: SetLEDState(!state); break;
    default: ERR_TRACE("Invalid scene control mode: %d", int(mMode)); break;
    }
}
