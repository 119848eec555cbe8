#include "QVTCommon/SoftControls/SceneRecallSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"

cSceneRecallSoftControl::cSceneRecallSoftControl(const char *name, const cSceneRecallSoftSetting &setting, UWORD index,
                                                 bool ledRole, cSoftLEDCallback *callback,
                                                 const cSoftControlAssignmentHelpers *helpers, UBYTE role)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mSceneNumber(setting.GetSceneNumber())
{
    if (helpers == nullptr || helpers->GetSceneManagerName().empty())
        return;
    RequestOptionalParameterLink(helpers->GetSceneManagerName(), UWORD(PARAMETER_BASE + role), GetName(),
                                 PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cSceneRecallSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(mSceneNumber, 0);
    Publish(PARAMETER_BASE, mInformMessage);
    mCurrentScene = mSceneNumber;
    SetLEDState(true);
}

void cSceneRecallSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    mCurrentScene = message.GetDataBufferUWORD(0);
    SetLEDState(mCurrentScene == mSceneNumber);
}
