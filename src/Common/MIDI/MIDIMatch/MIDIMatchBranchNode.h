// One node of the MIDI match tree: a prefix tree of nibbles whose nodes are
// shared by every pattern with the same beginning. A node owns its children
// (wildcards in front of exact ones) and the patterns that end at it, and
// knows, without owning them, every pattern that ends further down.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchTypes.h"

#include <memory>
#include <vector>

class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth);
    virtual ~cMIDIMatchBranchNode();
    cMIDIMatchBranchNode(const cMIDIMatchBranchNode &) = delete;
    cMIDIMatchBranchNode &operator=(const cMIDIMatchBranchNode &) = delete;

    const sMIDIMatchNibble &GetMIDIMatchByte() const { return mNibble; }
    unsigned GetDepth() const { return mDepth; }
    cMIDIMatchBranchNode *GetParentBranchNode() const { return mParent; }
    bool HasChildBranchNodes() const { return !mChildren.empty(); }
    bool HasBranchNodeEndpoints() const { return !mEndpoints.empty(); }
    const std::vector<cMIDIMatchBranchNodeEndpoint *> &GetAllChildrensBranchNodeEndpoints() const
    {
        return mDescendantEndpoints;
    }
    // Whether the endpoint is in the descendants' list, found from the
    // endpoint's own node up rather than by a search of the list.
    bool IsDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint *endpoint) const;
    std::size_t GetNumberOfChildBranchNodes() const { return mChildren.size(); }
    const cMIDIMatchBranchNode *GetChildBranchNode(std::size_t index) const { return mChildren[index].get(); }
    std::size_t GetNumberOfBranchNodeEndpoints() const { return mEndpoints.size(); }

    // Takes ownership; a wildcard goes in front, an exact child at the end.
    void AddChildBranchNode(cMIDIMatchBranchNode *child);
    // Deletes the child; nothing happens when it is not one.
    void RemoveChildBranchNode(cMIDIMatchBranchNode *child);
    void RemoveAllChildBranchNodes();
    void RemoveAllBranchNodeEndpoints();

    // Takes ownership, and tells every ancestor.
    void AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint);
    // Tells every ancestor, then deletes it.
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint);
    void AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint);
    void RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint *endpoint);

    // The node furthest along the pattern's path that exists already,
    // starting here.
    cMIDIMatchBranchNode *GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble> &nibbles);

    // Whether this node takes `nibble`; if so its own endpoints join `fired`.
    bool TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint *> &fired) const;
    // The children that take `nibble` and have children of their own, into
    // `next` (cleared first): every wildcard one, then at most one exact
    // one. The endpoints of every child that takes it join `fired`.
    void GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint *> &fired,
                            std::vector<cMIDIMatchBranchNode *> &next) const;

    void PrintBranch() const {}

private:
    sMIDIMatchNibble mNibble;
    unsigned mDepth;
    cMIDIMatchBranchNode *mParent = nullptr;
    std::vector<std::unique_ptr<cMIDIMatchBranchNode>> mChildren;
    // The exact children by nibble, so that a step looks at the wildcards
    // (in front in mChildren) and at most one more.
    cMIDIMatchBranchNode *mExactChildren[16] = {};
    std::size_t mWildcardChildren = 0;
    std::vector<std::unique_ptr<cMIDIMatchBranchNodeEndpoint>> mEndpoints;
    std::vector<cMIDIMatchBranchNodeEndpoint *> mDescendantEndpoints;
};
