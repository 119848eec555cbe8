// One registered pattern, at the node of the match tree where it ends.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchTypes.h"

#include <string>
#include <vector>

class cMIDIMatchBranchNode;

class cMIDIMatchBranchNodeEndpoint
{
public:
    // `listener` may be null and is not owned.
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener *listener, int identifier,
                                 const std::vector<sMIDIMatchNibble> &nibbles);

    // Packs the matched nibbles into bytes and tells the listener.
    void TriggerAction(const std::vector<UBYTE> &nibbles) const;
    int GetIdentifier() const { return mIdentifier; }
    // The pattern as text, one character per nibble, "*" for a wildcard.
    std::string GetStringToMatch() const;
    // The node that owns it; set when it is added to one.
    cMIDIMatchBranchNode *GetBranchNode() const { return mNode; }
    void SetBranchNode(cMIDIMatchBranchNode *node) { mNode = node; }

private:
    cMIDIMatchBranchNode *mNode = nullptr;
    cMIDIMatchTriggerListener *mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mNibbles;
};
