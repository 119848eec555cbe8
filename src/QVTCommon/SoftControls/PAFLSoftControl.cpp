#include "QVTCommon/SoftControls/PAFLSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"

cPAFLSoftControl::cPAFLSoftControl(const char *name, const cPAFLSoftSetting &setting, UWORD index, bool ledRole,
                                   cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mHelpers(helpers),
      mKey(setting.GetChannelStripKey()), mPAFLNumber(setting.GetPAFLNumber()),
      mFollowSurface(setting.GetFollowSurface())
{
    if (setting.GetFunction() != SOFT_FUNCTION_PAFL)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (mFollowSurface)
        NOTIF_TRACE("mFollowSurface NYI!");
    cPAFLSoftControl::CreateAssignments(false);
}

void cPAFLSoftControl::CreateAssignments(bool remove)
{
    mKey = static_cast<const cPAFLSoftSetting &>(GetSetting()).GetChannelStripKey();
    if (mHelpers != nullptr)
    {
        mKey = mHelpers->AdjustChannelStripKey(mKey);
        const std::string object = mHelpers->GetPAFLNetObjectName(mKey);
        // 0, with the helpers' trace, for a bus beyond the strip's switches.
        const UWORD parameter = mHelpers->GetPAFLParameter(mKey, mPAFLNumber);
        if (!object.empty() && parameter != 0)
            RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, true, remove);
    }
    mLinksMade = !remove;
}

void cPAFLSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mPAFLState = !mPAFLState;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mPAFLState ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
    SetLEDState(mPAFLState);
}

void cPAFLSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mPAFLState = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mPAFLState);
}

cPAFLClearSoftControl::cPAFLClearSoftControl(const char *name, const cPAFLClearSoftSetting &setting, UWORD index,
                                             bool ledRole, cSoftLEDCallback *callback,
                                             const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 2, setting, index, ledRole, callback), mPAFLNumber(setting.GetPAFLNumber()),
      mFollowSurface(setting.GetFollowSurface())
{
    if (mFollowSurface)
        NOTIF_TRACE("mFollowSurface NYI!");
    if (mPAFLNumber >= NUMBER_OF_PAFL_BUSES)
    {
        ERR_TRACE("PAFL %d out of range", int(mPAFLNumber));
        return;
    }
    if (helpers == nullptr)
        return;
    namespace D = DCALevelsAndMutesProtocol;
    const std::string dca = helpers->GetPrefix() + D::OBJECT_NAME;
    RequestOptionalParameterLink(dca, D::PAFLActive(mPAFLNumber), GetName(), PARAMETER_BASE + 1, 0xFF, false);
    RequestOptionalParameterLink(GetName(), PARAMETER_BASE, dca, D::Clear(mPAFLNumber), 0, false);
    mLinksMade = true;
}

void cPAFLClearSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mInformMessage.SetLength(0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cPAFLClearSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE + 1)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    SetLEDState(message.GetDataBufferUBYTE(0) != 0);
}
