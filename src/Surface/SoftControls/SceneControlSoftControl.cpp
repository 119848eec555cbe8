/*
 * Publishes a scene key's press and release as a one-byte message on the key's own parameter,
 * which is linked to one button parameter of the scene select object. Each constructor settles
 * mTarget before it calls Link, because the link request is built from it. A target of 0 leaves
 * the key inert: no link is requested and no press is published.
 */
#include "Surface/SoftControls/SceneControlSoftControl.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"

namespace SIP = SceneManagerIntermediateProtocol;

cSceneControlSoftControl::cSceneControlSoftControl(const char *name, const cSceneControlSoftSetting &setting,
                                                   UWORD index, bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mTarget(GetSceneControlParameter(setting))
{
    Link();
}

cSceneControlSoftControl::cSceneControlSoftControl(const char *name, const cSceneGoSoftSetting &setting, UWORD index,
                                                   bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback),
      mTarget(setting.GetGoAndAdvance() ? SIP::SELECT_SOFT_GO_ADVANCE : SIP::SELECT_SOFT_GO_STAY)
{
    Link();
}

UWORD cSceneControlSoftControl::GetSceneControlParameter(const cSceneControlSoftSetting &setting)
{
    // The constructor stores this result as mTarget, so an unknown mode still gives a constructed
    // key, but one without a link.
    switch (setting.GetMode())
    {
    case 0: return SIP::SELECT_STORE;
    case 1: return SIP::SELECT_INSERT_NEW;
    case 2: return SIP::SELECT_UPDATE;
    case cSceneControlSoftSetting::MODE_NEXT: return SIP::SELECT_NEXT;
    case cSceneControlSoftSetting::MODE_PREVIOUS: return SIP::SELECT_PREVIOUS;
    default: ERR_TRACE("Invalid scene control mode"); return 0;
    }
}

void cSceneControlSoftControl::Link()
{
    // A mode without a button would aim at the scene select's own methods.
    if (mTarget == 0)
        return;
    RequestOptionalParameterLink(GetName(), PARAMETER_BASE, SIP::SCENE_SELECT_NAME, mTarget, 0, true);
    mLinksMade = true;
}

void cSceneControlSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (mTarget == 0)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(pressed ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cSceneControlSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    // The link runs both ways, so values can arrive here too. The key keeps no state from them,
    // and they are dropped before the base class sees them.
    if (message.mMethod == PARAMETER_BASE)
        return;
    cSoftControl::EntrypointMessage(message);
}
