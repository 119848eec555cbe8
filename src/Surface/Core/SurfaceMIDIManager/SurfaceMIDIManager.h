// The surface's end of the MIDI links with the rack's "MIDI Manager": the
// rack's own MIDI and MIDI from other nodes arrive here on 0x1001, the
// surface's strips' MIDI on 0x1002. The surface has no MIDI port, so the
// manager handles no message itself; the base parses what arrives and
// passes it on to the other listeners.
#pragma once

#include "QVTCommon/MIDI/MIDIManager.h"

class cSurfaceMIDIManager : public cMIDIManager
{
public:
    // Dispatch thread, or with the dispatch lock held.
    cSurfaceMIDIManager();
};
