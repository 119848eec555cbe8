/*
 * Requests a fixed mode from the channel mapper and shows whether that mode is in force. A press
 * only publishes; mCurrentMode and the LED change when a mode value arrives in EntrypointMessage,
 * so the key lights on the received value and not on the press itself. Several keys with different
 * modes can therefore follow one parameter, each comparing the value with its own mMode.
 */
#include "QVTCommon/SoftControls/VirtualSoundCheckSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

cVirtualSoundCheckSoftControl::cVirtualSoundCheckSoftControl(const char *name,
                                                             const cVirtualSoundCheckSoftSetting &setting, UWORD index,
                                                             bool ledRole, cSoftLEDCallback *callback,
                                                             const cSoftControlAssignmentHelpers *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mMode(setting.GetMode())
{
    if (helpers == nullptr)
        return;
    RequestOptionalParameterLink(helpers->GetPrefix() + ChannelMapperProtocol::OBJECT_NAME,
                                 ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, GetName(), PARAMETER_BASE, 1,
                                 true);
    mLinksMade = true;
}

void cVirtualSoundCheckSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Releases are ignored, and so is a press that would repeat the mode last received.
    if (!pressed || mMode == mCurrentMode)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mMode, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cVirtualSoundCheckSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mCurrentMode = message.GetDataBufferUBYTE(0);
    SetLEDState(mCurrentMode == mMode);
}
