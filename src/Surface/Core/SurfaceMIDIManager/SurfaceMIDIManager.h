// The surface's end of the MIDI links with the rack's "MIDI Manager": the
// rack's own MIDI and MIDI from other nodes arrive here on 0x1001, the
// surface's strips' MIDI on 0x1002. The surface has no MIDI port, so the
// manager handles no message itself; the base parses what arrives and
// passes it on to the other listeners. Everything that arrives on 0x1001
// also goes, byte by byte, to the "MIDI Strip Matcher" the manager owns,
// which turns it into values for the MIDI strips; what the strips send
// themselves (0x1002) never reaches it.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MIDI/MIDIManager.h"

class cMasterMIDIStripMatcher;

class cSurfaceMIDIManager : public cMIDIManager
{
public:
    // Dispatch thread, or with the dispatch lock held.
    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;

    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(const cJTNetMessage &message) override;

    cMasterMIDIStripMatcher &GetStripMatcher() { return *mStripMatcher; }

private:
    tNetObjectPtr<cMasterMIDIStripMatcher> mStripMatcher;
};
