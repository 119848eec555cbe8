/*
 * Toggles one mix's talkback assignment on a press and follows the same value when the mapper
 * changes it. The constructor resolves the strip key into a mapper name and parameter, and both
 * presses and incoming values are ignored unless that gave a link. mAssigned is the shared state:
 * each path that changes it sets the LED straight afterwards.
 */
#include "QVTCommon/SoftControls/TalkbackAssignSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

cTalkbackAssignSoftControl::cTalkbackAssignSoftControl(const char *name, const cChannelBasedSoftSetting &setting,
                                                       UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                       const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mKey(setting.GetChannelStripKey())
{
    if (setting.GetFunction() != SOFT_FUNCTION_TALKBACK_ASSIGN)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (helpers == nullptr)
        return;
    // The adjusted key replaces the setting's own, so both lookups below and the configuration
    // queries in the class see the same strip.
    mKey = helpers->AdjustChannelStripKey(mKey);
    const std::string mapper = helpers->GetTalkbackAssignNetObjectName(mKey);
    const UWORD parameter = helpers->GetTalkbackAssignParameter(mKey);
    if (mapper.empty() || parameter == 0)
        return;
    RequestOptionalParameterLink(mapper, parameter, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cTalkbackAssignSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mLinksMade)
        return;
    // The LED follows the local flip without waiting for the mapper to answer.
    mAssigned = !mAssigned;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mAssigned ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
    SetLEDState(mAssigned);
}

void cTalkbackAssignSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1) || !mLinksMade)
        return;
    mAssigned = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mAssigned);
}
