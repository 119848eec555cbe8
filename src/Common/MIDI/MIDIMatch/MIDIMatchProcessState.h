// One candidate occurrence of a pattern in the stream: where in the match
// tree it stands, the nibbles it has taken so far, and the patterns it must
// not report because another candidate reported them while this one could
// still reach them. A value: a candidate forks by being copied.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"

#include <vector>

class cMIDIMatchProcessState
{
public:
    cMIDIMatchProcessState(cMIDIMatchBranchNode *node, UBYTE firstNibble);
    cMIDIMatchProcessState(cMIDIMatchBranchNode *node, const std::vector<UBYTE> &nibbles,
                           const std::vector<cMIDIMatchBranchNodeEndpoint *> &illegal);

    // Null once the candidate can match nothing more.
    cMIDIMatchBranchNode *GetCurrentMatchBranchNode() const { return mNode; }
    const std::vector<UBYTE> &GetNibbles() const { return mNibbles; }

    // Takes one nibble: reports what completes here (but what is illegal)
    // and adds it to `fired`, moves on, and leaves a fork in `newStates` for
    // each further way on. `next` is scratch room.
    void ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState> &newStates,
                       std::vector<cMIDIMatchBranchNodeEndpoint *> &fired, std::vector<cMIDIMatchBranchNode *> &next,
                       std::vector<cMIDIMatchBranchNodeEndpoint *> &reached);
    // What was fired in this step and this candidate could still reach
    // becomes illegal for it.
    void UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint *> &fired);
    // Drops an endpoint about to be deleted, by address only.
    void ForgetEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint);
    // Forgets the illegal endpoints it can no longer reach.
    void RemoveImpossibleEndpoints();
    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint) const;
    bool HasIllegalEndpoints() const { return !mIllegal.empty(); }

private:
    cMIDIMatchBranchNode *mNode;
    std::vector<UBYTE> mNibbles;
    std::vector<cMIDIMatchBranchNodeEndpoint *> mIllegal;
};

bool ProcessStateCurrentBranchNodeIsNull(const cMIDIMatchProcessState &state);
bool EndpointIsNull(const cMIDIMatchBranchNodeEndpoint *endpoint);
