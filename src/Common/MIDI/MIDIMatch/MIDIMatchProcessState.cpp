/*
 * Advances one candidate through the tree, nibble by nibble. It reports the endpoints it reaches
 * unless they are in its illegal list, then goes on along the first branch and hands a copy of
 * itself to the caller for each other branch. The illegal list is pruned as the candidate moves
 * down, since endpoints outside its subtree no longer matter.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"

#include <algorithm>

namespace
{
// Most patterns are whole messages of a few bytes: room for them at once.
constexpr std::size_t EXPECTED_NIBBLES = 16;
} // namespace

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode *node, UBYTE firstNibble) : mNode(node)
{
    mNibbles.reserve(EXPECTED_NIBBLES);
    mNibbles.push_back(firstNibble);
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode *node, const std::vector<UBYTE> &nibbles,
                                               const std::vector<cMIDIMatchBranchNodeEndpoint *> &illegal)
    : mNode(node), mIllegal(illegal)
{
    // Reserved before the assignment, with one place more than the copied nibbles, so that the
    // fork can take its next nibble without growing.
    mNibbles.reserve(std::max(EXPECTED_NIBBLES, nibbles.size() + 1));
    mNibbles = nibbles;
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState> &newStates,
                                           std::vector<cMIDIMatchBranchNodeEndpoint *> &fired,
                                           std::vector<cMIDIMatchBranchNode *> &next,
                                           std::vector<cMIDIMatchBranchNodeEndpoint *> &reached)
{
    if (mNode == nullptr)
        return;
    mNibbles.push_back(nibble);
    // GetNextBranchNodes clears `next` itself but only appends to the endpoint list, so endpoints
    // of an earlier candidate would be reported again without this.
    reached.clear();
    mNode->GetNextBranchNodes(nibble, reached, next);
    for (cMIDIMatchBranchNodeEndpoint *endpoint : reached)
    {
        // A barred endpoint is left out of `fired` too, so a match that is not reported does not
        // bar later candidates.
        if (IsIllegalEndpoint(endpoint))
            continue;
        endpoint->TriggerAction(mNibbles);
        fired.push_back(endpoint);
    }
    if (next.empty())
    {
        mNode = nullptr;
        return;
    }
    mNode = next.front();
    // The forks copy the nibbles with the current one included and must not be given it again. A
    // wildcard and an exact child that both go on, for instance, make one fork, for the exact one.
    for (std::size_t i = 1; i < next.size(); ++i)
        newStates.emplace_back(next[i], mNibbles, mIllegal);
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint *> &fired)
{
    if (mNode == nullptr)
        return;
    for (cMIDIMatchBranchNodeEndpoint *endpoint : fired)
        if (mNode->IsDescendantEndpoint(endpoint))
            mIllegal.push_back(endpoint);
}

void cMIDIMatchProcessState::RemoveImpossibleEndpoints()
{
    if (mIllegal.empty())
        return;
    if (mNode == nullptr)
    {
        mIllegal.clear();
        return;
    }
    // Descendant means strictly deeper, so an endpoint at the node just reached is dropped as
    // well: the candidate has already passed it.
    mIllegal.erase(std::remove_if(mIllegal.begin(), mIllegal.end(),
                                  [this](const cMIDIMatchBranchNodeEndpoint *endpoint) {
                                      return !mNode->IsDescendantEndpoint(endpoint);
                                  }),
                   mIllegal.end());
}

void cMIDIMatchProcessState::ForgetEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint)
{
    mIllegal.erase(std::remove(mIllegal.begin(), mIllegal.end(), endpoint), mIllegal.end());
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint) const
{
    return std::find(mIllegal.begin(), mIllegal.end(), endpoint) != mIllegal.end();
}

bool ProcessStateCurrentBranchNodeIsNull(const cMIDIMatchProcessState &state)
{
    return state.GetCurrentMatchBranchNode() == nullptr;
}

bool EndpointIsNull(const cMIDIMatchBranchNodeEndpoint *endpoint) { return endpoint == nullptr; }
