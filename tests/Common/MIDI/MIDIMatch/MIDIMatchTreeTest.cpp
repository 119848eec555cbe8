/*
 * Feeds byte streams to a cMIDIMatchManager and checks which pattern identifiers it reports, with
 * which bytes and at which point of the stream. Pattern turns bytes and wildcards into the nibbles
 * the tree is built from, and Feed passes the stream in byte by byte while the listener notes each
 * report with the index of the current byte. Take hands over the reports so far and empties the
 * record, but the index runs on through the whole test. The tests also count nodes and live
 * candidates, the partial matches in progress, to see what adding and removing patterns leaves
 * behind.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

namespace MIDIMatchTreeTestDetail
{
using tBytes = std::vector<UBYTE>;
// Below the range of a byte, so it cannot clash with a real value from 0 to 255.
constexpr int ANY = -1; // a wildcard byte in the patterns below

// One report from the tree. The tests compare whole lists of these, so order, bytes and timing are
// all checked at once.
struct sFired
{
    int mIdentifier;
    // The bytes as they came in the stream, so a wildcard's place holds the value that matched it.
    tBytes mBytes;
    std::size_t mAtByte; // index of the stream byte being fed
    bool operator==(const sFired &other) const
    {
        return mIdentifier == other.mIdentifier && mBytes == other.mBytes && mAtByte == other.mAtByte;
    }
};

// GoogleTest finds this by the type's namespace and uses it in failure messages, for example "{7
// at 2: 90 3c 64}".
void PrintTo(const sFired &fired, std::ostream *out)
{
    *out << "{" << fired.mIdentifier << " at " << fired.mAtByte << ":";
    // Cast to int because a UBYTE would be printed as a character. The stream is set back to
    // decimal after each byte so later numbers are not shown in hex.
    for (UBYTE byte : fired.mBytes)
        *out << " " << std::hex << int(byte) << std::dec;
    *out << "}";
}

// High nibble first: 0x3C becomes {3, false} and {12, false}. A wildcard byte becomes two wildcard
// nibbles whose value 0 is just a filler, and the flag alone tells them from an exact 0.
sMIDIMatchByteListIdentifier Pattern(int identifier, std::initializer_list<int> bytes)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    for (int byte : bytes)
    {
        if (byte == ANY)
        {
            pattern.mNibbles.push_back({0, true});
            pattern.mNibbles.push_back({0, true});
            continue;
        }
        pattern.mNibbles.push_back({UBYTE(byte >> 4), false});
        pattern.mNibbles.push_back({UBYTE(byte & 0x0F), false});
    }
    return pattern;
}

class cRecordingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE> &bytes) override
    {
        // Stores its own copy of the bytes, so the record does not depend on the tree's buffer
        // after the call.
        mFired.push_back({identifier, bytes, mAtByte});
    }
    // Moved on by Feed, not by the listener. Bytes sent straight to ProcessByte leave it as it is.
    std::size_t mAtByte = 0;
    std::vector<sFired> mFired;
};

class MIDIMatchTree : public testing::Test
{
protected:
    void Feed(const tBytes &bytes)
    {
        for (UBYTE byte : bytes)
        {
            mTree.ProcessByte(byte);
            // Raised after the call, so a report made during ProcessByte carries the index of the
            // byte that completed the match.
            ++mListener.mAtByte;
        }
    }
    std::vector<sFired> Take()
    {
        std::vector<sFired> fired;
        // Swapping with an empty vector returns the reports and clears the record in one step, so
        // each check sees just what fired since the last one.
        fired.swap(mListener.mFired);
        return fired;
    }
    cRecordingListener mListener;
    // Declared after the listener whose address it is given, so the listener is built first and
    // destroyed last.
    cMIDIMatchManager mTree{&mListener};
};

TEST_F(MIDIMatchTree, AWildcardPatternFiresOnceWithTheStreamBytesWhenItsLastByteIsComplete)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(7, {0x90, 0x3C, ANY}));
    Feed({0x90, 0x3C});
    EXPECT_TRUE(Take().empty());
    Feed({0x64});
    // The report gives 0x64, the byte that filled the wildcard, at index 2.
    EXPECT_EQ(Take(), (std::vector<sFired>{{7, {0x90, 0x3C, 0x64}, 2}}));
    // The candidate is gone: nothing more fires on what follows.
    Feed({0x65, 0x66});
    EXPECT_TRUE(Take().empty());
}

// The nibbles C and 3 stand next to each other twice here, across 0x0C 0x35 and across 0x1C 0x3C,
// but each time they begin in the middle of a byte. Matching nibble by nibble must not take these
// for 0xC3.
TEST_F(MIDIMatchTree, OccurrencesBeginOnlyAtByteBoundaries)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {0xC3}));
    Feed({0x0C, 0x35, 0x1C, 0x3C});
    EXPECT_TRUE(Take().empty());
    Feed({0xC3});
    EXPECT_EQ(Take(), (std::vector<sFired>{{1, {0xC3}, 4}}));
}

// The exact pattern is added first and still fires second, so the order comes from the kind of
// node and not from the order of adding.
TEST_F(MIDIMatchTree, AWildcardAndAnExactPatternBothFireWildcardFirst)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, {0xB0, 0x07, 0x40}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {0xB0, 0x07, ANY}));
    Feed({0xB0, 0x07, 0x40});
    EXPECT_EQ(Take(), (std::vector<sFired>{{1, {0xB0, 0x07, 0x40}, 2}, {2, {0xB0, 0x07, 0x40}, 2}}));
    Feed({0xB0, 0x07, 0x41});
    EXPECT_EQ(Take(), (std::vector<sFired>{{1, {0xB0, 0x07, 0x41}, 5}}));
}

// The end of the short pattern lies on the path of the long one. Firing there must not use up the
// candidate that goes on to 0x40.
TEST_F(MIDIMatchTree, APrefixFiresAtItsOwnEndAndTheLongerPatternStillFollows)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {0xB0, 0x07}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, {0xB0, 0x07, 0x40}));
    Feed({0xB0, 0x07, 0x40});
    EXPECT_EQ(Take(), (std::vector<sFired>{{1, {0xB0, 0x07}, 1}, {2, {0xB0, 0x07, 0x40}, 2}}));
}

TEST_F(MIDIMatchTree, OverlappingOccurrencesFireOnceForTheEarliestBeginning)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(5, {ANY, 0x40}));
    Feed({0x40, 0x40, 0x40, 0x40});
    // Pairs 0-1, 1-2 and 2-3 all match. The report at byte 1 also drops the candidate that began
    // there, so the pair 1-2 is lost and the next match begins at byte 2.
    EXPECT_EQ(Take(), (std::vector<sFired>{{5, {0x40, 0x40}, 1}, {5, {0x40, 0x40}, 3}}));
}

// A wildcard nibble holds the value 0, so nodes compared by value alone would merge it with an
// exact 0, and which pattern survived would hang on which was added first.
TEST_F(MIDIMatchTree, AWildcardAndAnExactZeroAreDifferentNodesInEitherOrder)
{
    for (const bool wildcardFirst : {true, false})
    {
        SCOPED_TRACE(wildcardFirst ? "wildcard added first" : "exact 0 added first");
        // A listener and tree of its own for each order, so the nodes of the first round cannot
        // help the second.
        cRecordingListener listener;
        cMIDIMatchManager tree(&listener);
        const auto wildcard = Pattern(1, {0xB0, ANY, 0x40});
        const auto exact = Pattern(2, {0xB0, 0x00, 0x40});
        tree.AddMIDIMatchNibbleListIdentifierToTree(wildcardFirst ? wildcard : exact);
        tree.AddMIDIMatchNibbleListIdentifierToTree(wildcardFirst ? exact : wildcard);
        for (UBYTE byte : tBytes{0xB0, 0x05, 0x40})
            tree.ProcessByte(byte);
        // 0x05 fits the wildcard alone; with 0x00 below both patterns match, wildcard first in
        // either order of adding.
        ASSERT_EQ(listener.mFired.size(), 1u);
        EXPECT_EQ(listener.mFired[0].mIdentifier, 1);
        listener.mFired.clear();
        for (UBYTE byte : tBytes{0xB0, 0x00, 0x40})
            tree.ProcessByte(byte);
        ASSERT_EQ(listener.mFired.size(), 2u);
        EXPECT_EQ(listener.mFired[0].mIdentifier, 1);
        EXPECT_EQ(listener.mFired[1].mIdentifier, 2);
    }
}

TEST_F(MIDIMatchTree, RemovingAPatternMidMatchDropsOnlyCandidatesOnItsOwnNodes)
{
    // 0x07 and 0x08 part after B0 0: the candidate at 7 stands on a node
    // only the first pattern has.
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {0xB0, 0x07, 0x40}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, {0xB0, 0x08, 0x40}));
    Feed({0xB0, 0x07});
    // One candidate, from 0xB0. The byte 0x07 starts none, as both patterns begin with nibble B.
    ASSERT_EQ(mTree.GetNumberOfProcessStates(), 1u);
    mTree.RemoveMIDIMatchIdentifierFromTree(1);
    // The candidate's node goes with the pattern, so the candidate must go too or it would point
    // at a removed node.
    EXPECT_EQ(mTree.GetNumberOfProcessStates(), 0u);
    EXPECT_FALSE(mTree.EndpointIdentifierExists(1));
    Feed({0x40, 0xB0, 0x08, 0x40});
    // The index counts from the start of the test: bytes 0 and 1 came before the removal, so the
    // last 0x40 is byte 5.
    EXPECT_EQ(Take(), (std::vector<sFired>{{2, {0xB0, 0x08, 0x40}, 5}}));

    // Two patterns that part only at the last nibble: the candidate stands
    // on a shared node, survives, and can still fire the other.
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, {0x90, 0x3C, 0x40}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(4, {0x90, 0x3C, 0x41}));
    Feed({0x90, 0x3C});
    const std::size_t before = mTree.GetNumberOfProcessStates();
    mTree.RemoveMIDIMatchIdentifierFromTree(3);
    // The patterns share five nibbles, 9 0 3 C 4, so nothing the candidate stands on is removed.
    EXPECT_EQ(mTree.GetNumberOfProcessStates(), before);
    Feed({0x40, 0x90, 0x3C, 0x41});
    // The 0x40 at byte 8 would have completed pattern 3 and fires nothing; pattern 4 then fires at
    // byte 11.
    EXPECT_EQ(Take(), (std::vector<sFired>{{4, {0x90, 0x3C, 0x41}, 11}}));
}

TEST_F(MIDIMatchTree, RemovingThePatternsLeavesOnlyTheRootAndUnknownIdentifiersAreIgnored)
{
    const std::size_t empty = mTree.GetNumberOfBranchNodes();
    EXPECT_EQ(empty, 1u);
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {0xB0, 0x07, ANY}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, {0xB0, 0x07, 0x40, 0x10}));
    // The root, six nodes for the first pattern's nibbles, and four for the second: it shares B 0
    // 0 7 and adds 4 0 1 0.
    EXPECT_EQ(mTree.GetNumberOfBranchNodes(), 1u + 6 + 4);
    EXPECT_EQ(mTree.GetRootBranchNode().GetAllChildrensBranchNodeEndpoints().size(), 2u);
    Feed({0xB0, 0x07});
    mTree.RemoveMIDIMatchIdentifierFromTree(99);
    EXPECT_EQ(mTree.GetNumberOfBranchNodes(), 1u + 6 + 4);
    mTree.RemoveMIDIMatchIdentifierFromTree(2);
    // The four nodes of its own go; the shared ones stay because the first pattern still needs
    // them.
    EXPECT_EQ(mTree.GetNumberOfBranchNodes(), 1u + 6);
    mTree.RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_EQ(mTree.GetNumberOfBranchNodes(), 1u);
    EXPECT_FALSE(mTree.GetRootBranchNode().HasChildBranchNodes());
    EXPECT_TRUE(mTree.GetRootBranchNode().GetAllChildrensBranchNodeEndpoints().empty());
    // The candidate left by 0xB0 0x07 is gone with its nodes, so the 0x40 that follows completes
    // nothing.
    EXPECT_EQ(mTree.GetNumberOfProcessStates(), 0u);
    Feed({0x40});
    EXPECT_TRUE(Take().empty());
}

// An empty pattern has no last nibble to complete, so no byte can fire it. Equal patterns end on
// the same node, which then holds both identifiers and reports them in the order they were added.
TEST_F(MIDIMatchTree, AnEmptyPatternNeverFiresAndOnePatternUnderTwoIdentifiersFiresForBoth)
{
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, {}));
    cMIDIMatchBranchNode *first = mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, {0xF8}));
    cMIDIMatchBranchNode *second = mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, {0xF8}));
    EXPECT_EQ(first, second);
    Feed({0x00, 0xF8, 0xFF});
    EXPECT_EQ(Take(), (std::vector<sFired>{{2, {0xF8}, 1}, {3, {0xF8}, 1}}));
}

// Adding under a used identifier is traced but not refused. The identifier then stands for the new
// pattern, so the removal takes that one away.
TEST_F(MIDIMatchTree, AnIdentifierInUseIsTracedAndThenNamesTheNewPatternOnly)
{
    cTraceCollector traces;
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(4, {0x90, ANY}));
    mTree.AddMIDIMatchNibbleListIdentifierToTree(Pattern(4, {0x80, ANY}));
    EXPECT_EQ(traces.Count("Identifier 4 is alread in use"), 1);
    mTree.RemoveMIDIMatchIdentifierFromTree(4);
    EXPECT_FALSE(mTree.EndpointIdentifierExists(4));
    // The first pattern is left in the tree, unnamed.
    Feed({0x90, 0x01, 0x80, 0x02});
    // The first pattern still fires, and still with 4, although EndpointIdentifierExists(4) is
    // false; 0x80 0x02 fires nothing.
    EXPECT_EQ(Take(), (std::vector<sFired>{{4, {0x90, 0x01}, 1}}));
}

// Guards against candidates piling up on a long stream: however many bytes come, there may be no
// more of them than nodes in the tree.
TEST_F(MIDIMatchTree, CandidatesStayWithinTheTreeOverARandomStream)
{
    // Patterns full of wildcards keep the most candidates alive.
    std::mt19937 random(228);
    std::uniform_int_distribution<int> byte(0, 255);
    // Four-byte patterns whose second and fourth bytes are wildcards. Every third id has a
    // wildcard first byte too, and odd ids a wildcard third, so id 3 matches anything.
    for (int id = 0; id < 40; ++id)
        mTree.AddMIDIMatchNibbleListIdentifierToTree(
            Pattern(id, {id % 3 == 0 ? ANY : byte(random), ANY, id % 2 ? ANY : byte(random), ANY}));
    const std::size_t nodes = mTree.GetNumberOfBranchNodes();
    std::size_t most = 0;
    for (int i = 0; i < 50000; ++i)
    {
        mTree.ProcessByte(UBYTE(byte(random)));
        most = std::max(most, mTree.GetNumberOfProcessStates());
    }
    mListener.mFired.clear();
    // Shows the stream did keep several candidates alive at once; without that the upper bound
    // would be met trivially.
    EXPECT_GT(most, 1u);
    EXPECT_LE(most, nodes);
}
} // namespace MIDIMatchTreeTestDetail
