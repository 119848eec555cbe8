/*
 * Keeps two strip keys, the control's own (mKey) and the one last known to be selected
 * (mSelected), and lights the LED when they are equal. A press changes mSelected and publishes it;
 * a message from the bank switcher overwrites it. Both paths end in the same comparison.
 */
#include "Surface/SoftControls/SelSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

// The leading :: is needed: a plain UNUSED_CHANNEL_KEY here would name the member being
// initialised.
const sChannelStripKey cSelSoftControl::UNUSED_CHANNEL_KEY = ::UNUSED_CHANNEL_KEY;

cSelSoftControl::cSelSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                                 cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mHelpers(helpers), mKey(setting.GetChannelStripKey())
{
    if (setting.GetFunction() != SOFT_FUNCTION_SEL)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (mHelpers != nullptr)
        mKey = mHelpers->AdjustChannelStripKey(mKey);
    RequestOptionalParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                                 GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSelSoftControl::InputConfigurationChanged()
{
    if (mHelpers == nullptr)
        return;
    mKey = mHelpers->AdjustChannelStripKey(static_cast<const cChannelBasedSoftSetting &>(GetSetting()).GetChannelStripKey());
    // mSelected stays as it was; the LED can still change, because the own key may now differ.
    SetLEDState(mSelected == mKey);
}

void cSelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    const sChannelStripKey key = mSelected == mKey ? UNUSED_CHANNEL_KEY : mKey;
    // Only a selection is checked for existence, so a strip that has since gone can still be
    // deselected.
    if (key != UNUSED_CHANNEL_KEY && !mHelpers->ChannelExists(key))
        return;
    mSelected = key;
    mInformMessage.SetLength(3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    // The receiving side reads only the first two bytes, type and number; this third one is for
    // the other end.
    mInformMessage.SetDataBufferUBYTE(UBYTE(mHelpers->GetChannelNumber2(key)), 2);
    Publish(PARAMETER_BASE, mInformMessage);
    SetLEDState(mSelected == mKey);
}

void cSelSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    mSelected = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    SetLEDState(mSelected == mKey);
}
