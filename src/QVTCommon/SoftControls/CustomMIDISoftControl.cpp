/*
 * Copies the press and release strings out of the setting and publishes one of them for each
 * switch event, on a parameter linked to the MIDI manager. The mStarted flag singles out the first
 * event, which may be a release whose press this control never saw.
 */
#include "QVTCommon/SoftControls/CustomMIDISoftControl.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"

cCustomMIDISoftControl::cCustomMIDISoftControl(const char *name, const cCustomMIDISoftSetting &setting, UWORD index,
                                               bool ledRole, cSoftLEDCallback *callback,
                                               const cSoftControlAssignmentHelpers *helpers)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mPress(setting.GetPressString()),
      mRelease(setting.GetReleaseString())
{
    if (setting.GetFunction() != SOFT_FUNCTION_CUSTOM_MIDI)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    if (helpers != nullptr && !helpers->GetMIDIManagerName().empty())
    {
        // The control is the source and the manager the destination, so nothing comes back to this
        // key.
        RequestOptionalParameterLink(GetName(), PARAMETER_BASE, helpers->GetMIDIManagerName(),
                                     MIDIManagerProtocol::P_MIDI, 0, false);
        mLinksMade = true;
    }
}

void cCustomMIDISoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!mStarted)
    {
        // A first press is sent as usual; only a first release is swallowed. LED controls are
        // marked as started too, but send nothing.
        mStarted = true;
        if (pressed && !mLEDRole)
            SendMIDIStringMessage(mPress);
        return;
    }
    if (mLEDRole)
        return;
    SendMIDIStringMessage(pressed ? mPress : mRelease);
}

// Callers from outside skip the start and LED role checks, which are made in
// SwitchStateChangedAction.
void cCustomMIDISoftControl::SendMIDIStringMessage(const std::vector<UBYTE> &bytes)
{
    if (bytes.empty())
        return;
    mInformMessage.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        mInformMessage.SetDataBufferUBYTE(bytes[i], int(i));
    Publish(PARAMETER_BASE, mInformMessage);
}
