/*
 * Connects two kinds of key to an IP controller's manager, each through its own parameter 0x1000.
 * The layer key sends its layer number as a request and lights by comparing the manager's report
 * with that number. The LCD view key passes its presses and releases on and keeps its LED lit
 * whatever arrives. Both check the manager's name before linking, and a key without one is still
 * built, just not linked.
 */
#include "QVTCommon/SoftControls/IPCtlrSoftControls.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"

namespace IPCtlrSoftControlsDetail
{
// A key without a manager to talk to stays unlinked.
bool HasManager(const char *control, const char *managerName)
{
    // Null is tested before the first character is read, so both a null and an empty name end in
    // the trace.
    if (managerName != nullptr && managerName[0] != '\0')
        return true;
    ERR_TRACE("%s: no manager name, not linked", control);
    return false;
}

// Overwrites the caller's message with one byte and sends it on the parameter that both key types
// link.
void PublishByte(cNetObject &object, cJTNetMessage &message, UBYTE value)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    object.Publish(PARAMETER_BASE, message);
}
} // namespace IPCtlrSoftControlsDetail

cIPCtlrLayerSoftControl::cIPCtlrLayerSoftControl(const char *name, const char *managerName,
                                                 const cIPCtlrLayerSoftSetting &setting, UWORD index, bool ledRole,
                                                 cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mLayer(setting.GetLayer())
{
    if (!IPCtlrSoftControlsDetail::HasManager(GetName(), managerName))
        return;
    // The manager tells its current layer at once and on every change; what
    // this key tells is a layer request.
    RequestOptionalParameterLink(managerName, IPControllerHolderProtocol::MANAGER_P_CURRENT_LAYER, GetName(),
                                 PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cIPCtlrLayerSoftControl::SwitchStateChangedAction(bool pressed)
{
    // The press is only a request: the LED stays as it is until the manager reports the layer as
    // current.
    if (pressed)
        IPCtlrSoftControlsDetail::PublishByte(*this, mInformMessage, mLayer);
}

void cIPCtlrLayerSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (mLEDCallback == nullptr || !ControlMessageHasLength(*this, message, 1))
        return;
    // A key for layer 2 lights on a byte of 2 and goes dark on any other. Keys of different layers
    // on the same manager thus light one at a time, with no knowledge of each other.
    SetLEDState(message.GetDataBufferUBYTE(0) == mLayer);
}

cIPCtlrLCDViewSoftControl::cIPCtlrLCDViewSoftControl(const char *name, const char *managerName,
                                                     const cIPCtlrLCDViewSoftSetting &setting, UWORD index,
                                                     bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback)
{
    if (IPCtlrSoftControlsDetail::HasManager(GetName(), managerName))
    {
        RequestOptionalParameterLink(GetName(), PARAMETER_BASE, managerName,
                                     IPControllerHolderProtocol::MANAGER_P_LCD_VIEW_KEY, 0, false);
        mLinksMade = true;
    }
    // Stands outside the condition so that a key without a manager is lit too.
    SetLEDState(true);
}

void cIPCtlrLCDViewSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Both edges are sent, unlike on the layer key, so the manager can tell when the key is let
    // go.
    IPCtlrSoftControlsDetail::PublishByte(*this, mInformMessage, pressed ? 1 : 0);
}

void cIPCtlrLCDViewSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // The content is not read, so no length check is needed.
    SetLEDState(true);
}
