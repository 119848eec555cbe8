// The surface's one MIDI strip matcher, "MIDI Strip Matcher", made by the
// surface MIDI manager. It also keeps the last pattern message of each
// identifier, so that a new listener of a pattern parameter gets it.
#pragma once

#include "Surface/Core/MIDIStripMatcher/MIDIStripMatcher.h"

#include <map>
#include <vector>

class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    cMasterMIDIStripMatcher();

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void MIDISettingMessageReceived(int identifier, cJTNetMessage &message) override;
    // {n, the n bytes last received}; n = 0 for an identifier never set.
    void PackMIDISettingMessage(int identifier, cJTNetMessage &message);

private:
    std::map<int, std::vector<UBYTE>> mSettings;
};
