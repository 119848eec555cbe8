// Recognises registered MIDI byte patterns in a MIDI byte stream. Patterns
// are nibble lists (two per byte, high nibble first, a nibble may be a
// wildcard) kept in one prefix tree; an occurrence may begin at any byte of
// the stream, and each beginning is followed as a candidate until it
// completes a pattern or can match nothing more. Overlapping occurrences of
// one pattern are reported once, for the earliest beginning.
//
// The candidates never outnumber the tree's nodes: from one beginning the
// path to a node is unique, and a candidate at depth d began d nibbles ago.
//
// No locks: every call for one manager comes from one thread.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchTypes.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class cMIDIMatchManager
{
public:
    // `listener` may be null and is not owned; every pattern reports to it.
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener *listener);
    virtual ~cMIDIMatchManager();
    cMIDIMatchManager(const cMIDIMatchManager &) = delete;
    cMIDIMatchManager &operator=(const cMIDIMatchManager &) = delete;

    // Returns the node where the pattern ends. An identifier in use is
    // traced, and then refers to the new pattern only.
    cMIDIMatchBranchNode *AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier &pattern);
    // An identifier not in use is ignored.
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    bool EndpointIdentifierExists(int identifier) const;

    // One stream byte; the listener may be called any number of times.
    void ProcessByte(UBYTE byte);

    std::size_t GetNumberOfProcessStates() const { return mStates.size(); }
    const std::vector<cMIDIMatchProcessState> &GetProcessStates() const { return mStates; }
    const cMIDIMatchBranchNode &GetRootBranchNode() const { return *mRoot; }
    std::size_t GetNumberOfBranchNodes() const;

protected:
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode *startNode);
    void ProcessNibbleForCurrentProcessStates(UBYTE nibble, std::vector<cMIDIMatchProcessState> &newStates,
                                              std::vector<cMIDIMatchBranchNodeEndpoint *> &fired);
    void RemoveUnusedNodesFromTree(cMIDIMatchBranchNode *node, std::vector<cMIDIMatchBranchNode *> &removed);

private:
    cMIDIMatchTriggerListener *mListener;
    std::unique_ptr<cMIDIMatchBranchNode> mRoot;
    std::vector<cMIDIMatchProcessState> mStates;
    std::map<int, std::pair<cMIDIMatchBranchNode *, cMIDIMatchBranchNodeEndpoint *>> mIdentifiers;
    // Scratch lists of one nibble step, kept for their room.
    std::vector<cMIDIMatchProcessState> mNewStates;
    std::vector<cMIDIMatchBranchNodeEndpoint *> mFired;
    std::vector<cMIDIMatchBranchNodeEndpoint *> mReached;
    std::vector<cMIDIMatchBranchNode *> mNext;
};
