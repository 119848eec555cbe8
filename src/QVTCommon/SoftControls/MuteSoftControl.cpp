#include "QVTCommon/SoftControls/MuteSoftControl.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

cMuteSoftControl::cMuteSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index,
                                   bool ledRole, cSoftLEDCallback *callback,
                                   const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mHelpers(helpers), mKey(setting.GetChannelStripKey())
{
    const int function = setting.GetFunction();
    if (function != SOFT_FUNCTION_ON && function != SOFT_FUNCTION_MUTE && function != SOFT_FUNCTION_MUTE_GROUP &&
        function != SOFT_FUNCTION_MUTE_GROUP_ON)
        ERR_TRACE("mFunction = %d", function);
    cMuteSoftControl::CreateAssignments(false);
}

void cMuteSoftControl::CreateAssignments(bool remove)
{
    mKey = static_cast<const cChannelBasedSoftSetting &>(GetSetting()).GetChannelStripKey();
    if (mHelpers != nullptr)
    {
        mKey = mHelpers->AdjustChannelStripKey(mKey);
        // A stored setting may name a strip this mixer does not have, or no
        // strip type at all: such a key links nothing.
        if (!mHelpers->ChannelExists(mKey))
        {
            mLinksMade = !remove;
            return;
        }
        const std::string object = mHelpers->GetMuteNetObjectName(mKey);
        const UWORD parameter = mHelpers->GetMuteParameter(mKey);
        if (!object.empty() && parameter != 0)
            RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, true, remove);
    }
    mLinksMade = !remove;
}

void cMuteSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mMuted = !mMuted;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mMuted ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cMuteSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mMuted = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const int function = GetSetting().GetFunction();
    const bool lightsWhenMuted = function == SOFT_FUNCTION_MUTE || function == SOFT_FUNCTION_MUTE_GROUP;
    SetLEDState(lightsWhenMuted ? mMuted : !mMuted);
}
