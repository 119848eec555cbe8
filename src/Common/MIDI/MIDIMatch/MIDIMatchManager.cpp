/*
 * Keeps the pattern tree, the map from identifier to endpoint and the list of live candidates in
 * step. Each stream byte is split into two nibbles; the first may start new candidates from the
 * root, and both advance those already there. Endpoints that fire in a step are then barred for
 * the candidates that could still reach them. Removing a pattern clears its endpoint and nodes out
 * of the candidates as well, because these hold plain pointers into the tree.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>

// The root stands for no nibble: matching and path searches test only children, so its default
// value plays no part. Its depth of 0 makes a node's depth equal to the number of nibbles on its
// path.
cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener *listener)
    : mListener(listener), mRoot(std::make_unique<cMIDIMatchBranchNode>(sMIDIMatchNibble{}, 0))
{
}

cMIDIMatchManager::~cMIDIMatchManager()
{
    // The candidates point into the tree: forget them before it goes.
    mStates.clear();
    mNewStates.clear();
}

cMIDIMatchBranchNode *cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(
    const sMIDIMatchByteListIdentifier &pattern)
{
    if (mIdentifiers.count(pattern.mIdentifier) != 0)
        ERR_TRACE("Identifier %d is alread in use", pattern.mIdentifier);
    // Four bits a nibble, and a wildcard holds 0: two nibbles that match
    // alike then always share a node.
    std::vector<sMIDIMatchNibble> nibbles = pattern.mNibbles;
    for (sMIDIMatchNibble &nibble : nibbles)
        nibble.mNibble = nibble.mWildcard ? 0 : UBYTE(nibble.mNibble & 0x0F);
    cMIDIMatchBranchNode *node = mRoot->GetFurthestBranchNodeForNibbleList(nibbles);
    // The depth of the node found is the number of nibbles already in the tree. With 90 40
    // registered, adding 90 3C finds the shared node at depth 2 and creates only those at depths 3
    // and 4.
    for (std::size_t i = node->GetDepth(); i < nibbles.size(); ++i)
    {
        auto *child = new cMIDIMatchBranchNode(nibbles[i], unsigned(i + 1));
        node->AddChildBranchNode(child);
        node = child;
    }
    auto *endpoint = new cMIDIMatchBranchNodeEndpoint(mListener, pattern.mIdentifier, nibbles);
    node->AddBranchNodeEndpoint(endpoint);
    mIdentifiers[pattern.mIdentifier] = {node, endpoint};
    return node;
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    const auto found = mIdentifiers.find(identifier);
    if (found == mIdentifiers.end())
        return;
    cMIDIMatchBranchNode *node = found->second.first;
    cMIDIMatchBranchNodeEndpoint *endpoint = found->second.second;
    mIdentifiers.erase(found);
    // Done while the endpoint still exists; afterwards RemoveImpossibleEndpoints would follow a
    // dangling pointer in a candidate's illegal list.
    for (cMIDIMatchProcessState &state : mStates)
        state.ForgetEndpoint(endpoint);
    node->RemoveBranchNodeEndpoint(endpoint);
    std::vector<cMIDIMatchBranchNode *> removed;
    RemoveUnusedNodesFromTree(node, removed);
    // Candidates standing on a deleted node have to go before the loop below, which reads the node
    // of each one left.
    if (!removed.empty())
        mStates.erase(std::remove_if(mStates.begin(), mStates.end(),
                                     [&removed](const cMIDIMatchProcessState &state) {
                                         // Compared as addresses only: the nodes are gone.
                                         return std::find(removed.begin(), removed.end(),
                                                          state.GetCurrentMatchBranchNode()) != removed.end();
                                     }),
                      mStates.end());
    for (cMIDIMatchProcessState &state : mStates)
        state.RemoveImpossibleEndpoints();
}

bool cMIDIMatchManager::EndpointIdentifierExists(int identifier) const { return mIdentifiers.count(identifier) != 0; }

void cMIDIMatchManager::RemoveUnusedNodesFromTree(cMIDIMatchBranchNode *node,
                                                  std::vector<cMIDIMatchBranchNode *> &removed)
{
    // Climbs from the pattern's last node and stops at the first one still used by another
    // pattern, or at the root, which stays. Each node is noted before it is deleted so that the
    // caller can find the candidates that stood on it.
    while (node != nullptr && node != mRoot.get() && !node->HasBranchNodeEndpoints() && !node->HasChildBranchNodes())
    {
        cMIDIMatchBranchNode *parent = node->GetParentBranchNode();
        removed.push_back(node);
        if (parent == nullptr)
            break;
        parent->RemoveChildBranchNode(node);
        node = parent;
    }
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    // Only the high nibble gets a start node, so an occurrence begins on a byte boundary: 0x90
    // starts a candidate with 9, and the 0 merely advances it.
    ProcessNibble(UBYTE(byte >> 4), mRoot.get());
    ProcessNibble(UBYTE(byte & 0x0F), nullptr);
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode *startNode)
{
    // Most of a stream matches nothing: no candidate and no start.
    if (startNode == nullptr && mStates.empty())
        return;
    mNewStates.clear();
    mFired.clear();
    if (startNode != nullptr)
    {
        startNode->GetNextBranchNodes(nibble, mFired, mNext);
        for (cMIDIMatchBranchNode *node : mNext)
            mNewStates.emplace_back(node, nibble);
    }
    // The new candidates have already taken this nibble, so they wait in mNewStates and join
    // mStates only after the existing ones have advanced. Otherwise they would take it twice.
    ProcessNibbleForCurrentProcessStates(nibble, mNewStates, mFired);
    for (cMIDIMatchProcessState &state : mNewStates)
        mStates.push_back(std::move(state));
    mNewStates.clear();
    if (mFired.empty())
    {
        for (cMIDIMatchProcessState &state : mStates)
            state.RemoveImpossibleEndpoints();
        return;
    }
    // For a pattern 90 90 90 and a run of 90 bytes, the third byte fires the candidate begun at
    // the first. Those begun at the second and third can still reach the endpoint and are barred
    // from it, so the next report comes from the one begun at the fourth, at the sixth byte.
    for (cMIDIMatchProcessState &state : mStates)
    {
        state.RemoveImpossibleEndpoints();
        state.UpdateIllegalEndpoints(mFired);
    }
}

void cMIDIMatchManager::ProcessNibbleForCurrentProcessStates(UBYTE nibble,
                                                             std::vector<cMIDIMatchProcessState> &newStates,
                                                             std::vector<cMIDIMatchBranchNodeEndpoint *> &fired)
{
    // Forks are appended to `newStates` while the list is walked: only the
    // candidates there before this nibble take it.
    const std::size_t count = mStates.size();
    if (count == 0)
        return;
    for (std::size_t i = 0; i < count; ++i)
        mStates[i].ProcessNibble(nibble, newStates, fired, mNext, mReached);
    // A candidate with no way on has set its node to null; it is erased here, after the walk, so
    // that the indexes above stay valid.
    mStates.erase(std::remove_if(mStates.begin(), mStates.end(), ProcessStateCurrentBranchNodeIsNull), mStates.end());
}

std::size_t cMIDIMatchManager::GetNumberOfBranchNodes() const
{
    std::size_t count = 0;
    // An explicit stack replaces recursion. The root is counted, so a tree without patterns gives
    // 1.
    std::vector<const cMIDIMatchBranchNode *> open{mRoot.get()};
    while (!open.empty())
    {
        const cMIDIMatchBranchNode *node = open.back();
        open.pop_back();
        ++count;
        for (std::size_t i = 0; i < node->GetNumberOfChildBranchNodes(); ++i)
            open.push_back(node->GetChildBranchNode(i));
    }
    return count;
}
