/*
 * Toggles one bool held by a manager and shows it on the key. The derived keys differ mainly in
 * the parameter their constructors pass to LinkTo; the base class does the rest. A press goes out
 * through SwitchStateChangedAction, and the answer comes back through EntrypointMessage, which
 * sets both the LED and the state that the next press inverts.
 */
#include "Surface/SoftControls/MCASoftControls.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

namespace MCA = MCAActivationProtocol;

cMCAStateSoftControl::cMCAStateSoftControl(const char *name, const cSoftSetting &setting, UWORD index, bool ledRole,
                                           cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback)
{
}

void cMCAStateSoftControl::LinkTo(UWORD managerParameter)
{
    RequestOptionalParameterLink(MCA::OBJECT_NAME, managerParameter, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cMCAStateSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // The state flips before the manager answers, so two quick presses from off send 1 and then 0
    // rather than 1 twice. The LED is left alone here and waits for the manager's message.
    mState = !mState;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mState ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cMCAStateSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    // Any non-zero byte counts as on. This replaces the local toggle, so after a change to on made
    // elsewhere the next press sends 0.
    mState = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mState);
}

cMCAChannelOnSoftControl::cMCAChannelOnSoftControl(const char *name, const cChannelBasedSoftSetting &setting,
                                                   UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cMCAStateSoftControl(name, setting, index, ledRole, callback)
{
    // 0x1000 + 24 would be the activation switch of every DCA.
    const int dca = setting.GetChannelStripKey().mChannelStripNumber;
    // DCAs count from 0, so 23 is the last one with a mode and 24 the first refused. The early
    // return leaves mHasMode false.
    if (dca >= MCA::NUMBER_OF_DCAS)
    {
        ERR_TRACE("%s: DCA %d has no MCA mode", GetName(), dca);
        return;
    }
    mHasMode = true;
    LinkTo(MCA::McaMode(dca));
}

void cMCAChannelOnSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Without this test a key that has no link would still flip its state and publish it.
    if (mHasMode)
        cMCAStateSoftControl::SwitchStateChangedAction(pressed);
}

cMCAGlobalAllowSoftControl::cMCAGlobalAllowSoftControl(const char *name, const cMCAGlobalAllowSoftSetting &setting,
                                                       UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cMCAStateSoftControl(name, setting, index, ledRole, callback)
{
    LinkTo(MCA::P_GLOBAL_ALLOW);
}

cMCAForceOnMixSoftControl::cMCAForceOnMixSoftControl(const char *name, const cMCAForceOnMixSoftSetting &setting,
                                                     UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cMCAStateSoftControl(name, setting, index, ledRole, callback)
{
    LinkTo(MCA::P_FORCE_ON_MIX);
}
