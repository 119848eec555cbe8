/*
 * Builds, prunes and walks the nibble tree. Children and endpoints are held by unique_ptr, while
 * parent links, the exact-child table and the descendant lists are plain pointers that have to be
 * kept in step when something is added or deleted. Adding or removing an endpoint therefore climbs
 * from the node's parent up to the root. For a stream nibble, GetNextBranchNodes reads the
 * wildcards at the front of the child list and then a single table entry.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"

#include <algorithm>

cMIDIMatchBranchNode::cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth) : mNibble(nibble), mDepth(depth)
{
    // The value of a wildcard carries no meaning, so it is held at 0 whatever the caller passed.
    if (mNibble.mWildcard)
        mNibble.mNibble = 0;
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode() = default;

// Climbs from the endpoint's node to the depth of this one and compares: with this node at depth 2
// and the endpoint's at 6, four steps up must land here. An endpoint of this node itself does not
// count, as its depth is not greater. The endpoint is dereferenced, so it must still exist.
bool cMIDIMatchBranchNode::IsDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint) const
{
    const cMIDIMatchBranchNode *node = endpoint == nullptr ? nullptr : endpoint->GetBranchNode();
    if (node == nullptr || node->mDepth <= mDepth)
        return false;
    while (node != nullptr && node->mDepth > mDepth)
        node = node->mParent;
    return node == this;
}

void cMIDIMatchBranchNode::AddChildBranchNode(cMIDIMatchBranchNode *child)
{
    if (child == nullptr)
        return;
    child->mParent = this;
    if (child->mNibble.mWildcard)
    {
        // Wildcards form one block at the front, because GetNextBranchNodes takes the first
        // mWildcardChildren entries without testing their kind.
        mChildren.emplace(mChildren.begin(), child);
        ++mWildcardChildren;
        return;
    }
    mChildren.emplace_back(child);
    // Only the first exact child of a value is ever reached.
    cMIDIMatchBranchNode *&exact = mExactChildren[child->mNibble.mNibble & 0x0F];
    if (exact == nullptr)
        exact = child;
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode *child)
{
    const auto found = std::find_if(mChildren.begin(), mChildren.end(),
                                    [child](const std::unique_ptr<cMIDIMatchBranchNode> &own) { return own.get() == child; });
    if (found == mChildren.end())
        return;
    // Copied first, since the erase deletes the child while the count and the table still need its
    // kind and value.
    const sMIDIMatchNibble nibble = child->mNibble;
    mChildren.erase(found); // deletes the child
    if (nibble.mWildcard)
        --mWildcardChildren;
    else
    {
        const UBYTE value = UBYTE(nibble.mNibble & 0x0F);
        mExactChildren[value] = nullptr;
        // Starts behind the wildcards, whose stored 0 would otherwise pass for an exact 0. The
        // next exact child of the same value, if there is one, takes over the entry.
        for (std::size_t i = mWildcardChildren; i < mChildren.size(); ++i)
            if (mChildren[i]->mNibble.mNibble == value)
            {
                mExactChildren[value] = mChildren[i].get();
                break;
            }
    }
}

void cMIDIMatchBranchNode::RemoveAllChildBranchNodes()
{
    mChildren.clear();
    std::fill(std::begin(mExactChildren), std::end(mExactChildren), nullptr);
    mWildcardChildren = 0;
}

void cMIDIMatchBranchNode::RemoveAllBranchNodeEndpoints()
{
    for (const std::unique_ptr<cMIDIMatchBranchNodeEndpoint> &endpoint : mEndpoints)
        if (mParent != nullptr)
            mParent->RemoveChildBranchNodeEndpoint(endpoint.get());
    mEndpoints.clear();
}

void cMIDIMatchBranchNode::AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint)
{
    if (endpoint == nullptr)
        return;
    mEndpoints.emplace_back(endpoint);
    endpoint->SetBranchNode(this);
    // The climb begins at the parent, so a node's own endpoints are in mEndpoints but not in its
    // descendant list.
    if (mParent != nullptr)
        mParent->AddChildBranchNodeEndpoint(endpoint);
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint)
{
    const auto found =
        std::find_if(mEndpoints.begin(), mEndpoints.end(),
                     [endpoint](const std::unique_ptr<cMIDIMatchBranchNodeEndpoint> &own) { return own.get() == endpoint; });
    if (found == mEndpoints.end())
        return;
    // Must come before the erase, which destroys the endpoint, so that no ancestor keeps a pointer
    // to it.
    if (mParent != nullptr)
        mParent->RemoveChildBranchNodeEndpoint(endpoint);
    mEndpoints.erase(found);
}

void cMIDIMatchBranchNode::AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint)
{
    for (cMIDIMatchBranchNode *node = this; node != nullptr; node = node->mParent)
        node->mDescendantEndpoints.push_back(endpoint);
}

void cMIDIMatchBranchNode::RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint)
{
    for (cMIDIMatchBranchNode *node = this; node != nullptr; node = node->mParent)
    {
        auto &list = node->mDescendantEndpoints;
        const auto found = std::find(list.begin(), list.end(), endpoint);
        if (found != list.end())
            list.erase(found);
    }
}

cMIDIMatchBranchNode *cMIDIMatchBranchNode::GetFurthestBranchNodeForNibbleList(
    const std::vector<sMIDIMatchNibble> &nibbles)
{
    cMIDIMatchBranchNode *node = this;
    while (node->mDepth >= mDepth && node->mDepth - mDepth < nibbles.size() && !node->mChildren.empty())
    {
        // The depth difference is the number of nibbles already matched from here, and so the
        // index of the next one: searching from the root at depth 0, a node at depth 2 is asked
        // for nibbles[2].
        const sMIDIMatchNibble &wanted = nibbles[node->mDepth - mDepth];
        cMIDIMatchBranchNode *reusable = nullptr;
        for (const std::unique_ptr<cMIDIMatchBranchNode> &child : node->mChildren)
            if (child->mNibble.SameKindAndValue(wanted))
            {
                reusable = child.get();
                break;
            }
        if (reusable == nullptr)
            break;
        node = reusable;
    }
    return node;
}

bool cMIDIMatchBranchNode::TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint *> &fired) const
{
    // The comparison is unmasked, so the caller passes a value from 0 to 15.
    if (!mNibble.mWildcard && mNibble.mNibble != nibble)
        return false;
    for (const std::unique_ptr<cMIDIMatchBranchNodeEndpoint> &endpoint : mEndpoints)
        fired.push_back(endpoint.get());
    return true;
}

void cMIDIMatchBranchNode::GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint *> &fired,
                                              std::vector<cMIDIMatchBranchNode *> &next) const
{
    next.clear();
    // The walk of the child list in order: every wildcard, then the first
    // exact child that takes the nibble, where the walk would stop.
    for (std::size_t i = 0; i < mWildcardChildren; ++i)
    {
        cMIDIMatchBranchNode *child = mChildren[i].get();
        // The endpoints of a leaf are collected too; the test below only decides whether there is
        // anything further to follow.
        child->TestNibbleMatches(nibble, fired);
        if (!child->mChildren.empty())
            next.push_back(child);
    }
    cMIDIMatchBranchNode *exact = mExactChildren[nibble & 0x0F];
    if (exact != nullptr && exact->TestNibbleMatches(nibble, fired) && !exact->mChildren.empty())
        next.push_back(exact);
}
