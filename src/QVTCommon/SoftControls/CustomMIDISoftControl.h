// The "Custom MIDI" key: sends the setting's press string when the key goes
// down and its release string when it comes up, as raw MIDI into the MIDI
// manager the helpers name ("Surface MIDI Manager" on the surface, "MIDI
// Manager" on the rack), which plays what arrives on its MIDI parameter.
// The first event a control gets only starts it: a first release (the key
// was down when the control was built) sends nothing. LED controls never
// send and the LED is never lit.
//
// Parameter 0x1000: out, the MIDI bytes, one way, no sync.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControls/SoftControl.h"

#include <vector>

class cCustomMIDISoftSetting;
class cSoftControlAssignmentHelpers;

class cCustomMIDISoftControl : public cSoftControl
{
public:
    // Without helpers no link is made.
    cCustomMIDISoftControl(const char *name, const cCustomMIDISoftSetting &setting, UWORD index, bool ledRole,
                           cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers);

    // Nothing for an empty string.
    void SendMIDIStringMessage(const std::vector<UBYTE> &bytes);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
    bool mStarted = false;
};
