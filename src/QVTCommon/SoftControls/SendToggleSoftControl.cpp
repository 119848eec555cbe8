#include "QVTCommon/SoftControls/SendToggleSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"

cSendToggleSoftControl::cSendToggleSoftControl(const char *name, const cSendToggleSoftSetting &setting, UWORD index,
                                               bool ledRole, cSoftLEDCallback *callback,
                                               const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mSource(setting.GetChannelStripKey()),
      mDestination(setting.GetDestination())
{
    if (helpers == nullptr)
        return;
    mSource = helpers->AdjustChannelStripKey(mSource);
    const std::string object = helpers->GetSendOnNetObjectName(mSource, mDestination);
    const UWORD parameter = object.empty() ? UWORD(0) : helpers->GetSendOnParameter(mSource, mDestination);
    if (parameter == 0)
        return;
    RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSendToggleSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mSendOn = !mSendOn;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mSendOn ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cSendToggleSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mSendOn = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(GetSetting().GetFunction() == SOFT_FUNCTION_SEND_ASSIGN_OFF ? !mSendOn : mSendOn);
}
