/*
 * Sets byte patterns on the strip matcher, feeds it MIDI and checks which identifier and value a
 * client hears. Patterns go in through the pattern parameters; MIDI goes either straight to
 * ProcessByte() or through the surface manager's P_MIDI parameter, and matches come back on the
 * value parameters. Reports() and Heard() empty the client's list and drop messages of other
 * kinds, so a test that compares kinds or their order calls Take() itself. Clients are linked
 * before the MIDI is sent, because a report reaches those linked at that time. The long random
 * case watches the matcher's candidates and tree instead of its reports.
 */
#include "MIDIStripMatcherFixture.h"

#include "Support/MIDIStreamBuilder.h"
#include "Support/TraceCollector.h"

#include <random>
#include <string>

namespace MIDIStripMatcherTestDetail
{
using MIDIStripMatcher = MIDIStripMatcherCore;

TEST_F(MIDIStripMatcher, IsTheSurfaceManagersOwnObject)
{
    cSyscallPollLocker lock;
    // The fixture takes the matcher from the manager and makes none itself, so the registry must
    // lead to that same object.
    cNetObject *matcher = gRegistryRouter->FindObjectByName(P::OBJECT_NAME);
    ASSERT_EQ(matcher, mMatcher);
    EXPECT_EQ(matcher->GetNumberOfParameters(), 640);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(MIDIManagerProtocol::SURFACE_OBJECT_NAME), mManager);
    EXPECT_EQ(mManager->GetNumberOfParameters(), 3);
}

// In mPattern 0xFF marks the place of a value byte. mValues are the reports expected in order; an
// empty list means that the stream must not match.
struct sMatchCase
{
    const char *mName;
    tBytes mPattern;
    tBytes mStream;
    std::vector<UBYTE> mValues;
};

TEST_F(MIDIStripMatcher, ReportsTheByteAtThePatternsFirstValuePosition)
{
    // Running status counts in the stream: after B0 07 40 the bytes 07 41 form a second message,
    // so 40 and 41 are reported. A pattern that itself runs on without a status matches neither
    // form of the stream. Without a value byte, 90 3C 7F reports 0 for each of its two matches,
    // and 3C 7E gives nothing.
    const std::vector<sMatchCase> cases = {
        {"a value", {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x40}, {0x40}},
        {"running status in the stream", {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x40, 0x07, 0x41}, {0x40, 0x41}},
        {"running status in the pattern", {0x90, 0x3C, 0xFF, 0x3D, 0xFF}, {0x90, 0x3C, 0x64, 0x90, 0x3D, 0x50}, {}},
        {"nor in the stream", {0x90, 0x3C, 0xFF, 0x3D, 0xFF}, {0x90, 0x3C, 0x64, 0x3D, 0x50}, {}},
        {"no value byte reports 0", {0x90, 0x3C, 0x7F}, {0x90, 0x3C, 0x7F, 0x3C, 0x7F, 0x3C, 0x7E}, {0, 0}},
        {"two value bytes report the first", {0xE0, 0xFF, 0xFF}, {0xE0, 0x12, 0x34}, {0x12}},
        {"a clock byte inside the message", {0xB1, 0x00, 0xFF}, {0xB1, 0x00, 0xF8, 0x40}, {0x40}},
        {"clock bytes everywhere", {0xB1, 0x00, 0xFF}, {0xB1, 0xF8, 0x00, 0xFE, 0xF8, 0x40, 0xF8, 0x00, 0xF8, 0x41},
         {0x40, 0x41}},
        {"a pattern of a real-time byte", {0xF8}, {0xB1, 0x00, 0xF8, 0x40, 0xF8}, {0, 0}},
        {"a system exclusive cut by a clock byte", {0xF0, 0x01, 0xFF, 0xF7}, {0xF0, 0x01, 0xF8, 0x05, 0xF8, 0xF7},
         {0x05}},
        {"another channel", {0xB0, 0x07, 0xFF}, {0xB1, 0x07, 0x40}, {}},
    };
    for (const sMatchCase &match : cases)
    {
        SCOPED_TRACE(match.mName);
        // A fresh core for each case, so that neither a pattern nor the running status of the last
        // stream reaches the next one. The framework's own TearDown() then ends the last case.
        TearDown();
        SetUp();
        ListenToValues(3, 1);
        SetPattern(3, match.mPattern);
        for (UBYTE byte : match.mStream)
        {
            // Bytes go directly to the matcher under the lock; the reports reach the client in the
            // Drain() after the loop.
            cSyscallPollLocker lock;
            mMatcher->ProcessByte(byte);
        }
        Drain();
        std::vector<tReport> expected;
        for (UBYTE value : match.mValues)
            expected.emplace_back(3, value);
        EXPECT_EQ(Reports(), expected);
    }
}

TEST_F(MIDIStripMatcher, ANewPatternReplacesTheOldAtOnceAlsoMidMessage)
{
    ListenToValues(0, 1);
    SetPattern(0, {0xB0, 0x07, 0xFF});
    SendMIDI({0xB0, 0x07});
    SetPattern(0, {0xB0, 0x08, 0xFF});
    // 40 would complete the message begun under the old pattern and must report nothing, as must
    // the whole B0 07 41. The new pattern matches B0 08 42, so 42 is the single report.
    SendMIDI({0x40, 0xB0, 0x07, 0x41, 0xB0, 0x08, 0x42});
    EXPECT_EQ(Reports(), (std::vector<tReport>{{0, 0x42}}));
    // A count of 0 disables the identifier.
    SetPattern(0, {});
    SendMIDI({0xB0, 0x08, 0x43});
    EXPECT_TRUE(Reports().empty());
    // The identifier stays known to the match manager while it is disabled.
    EXPECT_TRUE(mMatcher->GetMatchManager().EndpointIdentifierExists(0));
}

TEST_F(MIDIStripMatcher, APatternThatOverrunsItsPayloadIsTracedAndIgnored)
{
    ListenToValues(9, 1);
    Listen(mMatcher, P::PatternParameter(9));
    SetPattern(9, {0x91, 0x09, 0xFF});
    EXPECT_EQ(Heard(P::PatternParameter(9)), (std::vector<tBytes>{{3, 0x91, 0x09, 0xFF}}));
    // No count at all, a count of 4 with three bytes behind it, and a count of 255 with none. Each
    // gives one trace and is not passed on to the client.
    const std::vector<tBytes> refused = {{}, {4, 0x91, 0x09, 0xFF}, {0xFF}};
    for (const tBytes &payload : refused)
    {
        cTraceCollector traces;
        SendPattern(9, payload);
        EXPECT_EQ(traces.Count("identifier 9"), 1) << payload.size();
    }
    EXPECT_TRUE(Heard(P::PatternParameter(9)).empty());
    // Bytes after the pattern are no part of it.
    SendPattern(9, {2, 0x91, 0x0A, 0xFF});
    EXPECT_EQ(Heard(P::PatternParameter(9)), (std::vector<tBytes>{{2, 0x91, 0x0A, 0xFF}}));
    SendMIDI({0x91, 0x0A, 0x91, 0x09, 0x7F});
    EXPECT_EQ(Reports(), (std::vector<tReport>{{9, 0}}));
}

TEST_F(MIDIStripMatcher, ASyncGetsTheLastPatternAndAnUnsetOneAnEmptyPattern)
{
    SetPattern(5, {0xB1, 0x05, 0xFF});
    SetPattern(5, {0xB2, 0x05, 0xFF});
    Listen(mMatcher, P::PatternParameter(5), 1);
    // Nothing was set for identifier 6, and the reply is a count of 0, the form that SetPattern()
    // sends for an empty pattern, not an empty payload.
    Listen(mMatcher, P::PatternParameter(6), 1);
    const auto heard = mClient->Take();
    std::vector<std::pair<UWORD, tBytes>> replies;
    for (const sReceived &r : heard)
        replies.emplace_back(r.mMethod, r.mPayload);
    EXPECT_EQ(replies, (std::vector<std::pair<UWORD, tBytes>>{{P::PatternParameter(5), {3, 0xB2, 0x05, 0xFF}},
                                                              {P::PatternParameter(6), {0}}}));
}

TEST_F(MIDIStripMatcher, AValueSentToItIsOnlyRelayed)
{
    ListenToValues(2, 1);
    SetPattern(2, {0xB2, 0x20, 0xFF});
    // The refusal must leave the earlier pattern working, which the last report of this test,
    // 0x10, proves.
    SendPattern(2, {}); // refused: no count
    Post(0, mMatcher->GetHandle(), 0xFFFF, P::ValueParameter(2), {0x33});
    Drain();
    EXPECT_EQ(Reports(), (std::vector<tReport>{{2, 0x33}}));
    {
        cTraceCollector traces;
        Post(0, mMatcher->GetHandle(), 0xFFFF, P::ValueParameter(2), {});
        Drain();
        EXPECT_EQ(traces.Count("identifier 2 has no byte"), 1);
    }
    EXPECT_TRUE(mClient->Take().empty());
    SendMIDI({0xB2, 0x20, 0x10});
    EXPECT_EQ(Reports(), (std::vector<tReport>{{2, 0x10}}));
}

TEST_F(MIDIStripMatcher, AMatchForAnUnknownIdentifierIsTraced)
{
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // Called directly, since no MIDI could lead here: this test sets no pattern for identifier
        // 12.
        mMatcher->MIDIMatchTriggered(12, {0x90, 0x01, 0x02});
    }
    EXPECT_EQ(traces.Count("Unknown Identifier 12"), 1);
}

TEST_F(MIDIStripMatcher, OnlyWhatArrivesOnTheNodesMIDIParameterIsMatched)
{
    SetDefaultPatterns();
    ListenToValues(0, 1);
    Listen(mManager, MIDIManagerProtocol::P_MIDI);
    Listen(mManager, MIDIManagerProtocol::P_SURFACE_MIDI);
    SendMIDI({0xB1, 0x00, 0x40}, MIDIManagerProtocol::P_SURFACE_MIDI);
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_SURFACE_MIDI), (std::vector<tBytes>{{0xB1, 0x00, 0x40}}));
    SendMIDI({0xB1, 0x00, 0x41});
    // The order is part of the check: the report comes before the relayed MIDI that caused it.
    const auto heard = mClient->Take();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].mMethod, P::ValueParameter(0));
    EXPECT_EQ(heard[0].mPayload, tBytes{0x41});
    EXPECT_EQ(heard[1].mMethod, MIDIManagerProtocol::P_MIDI);
    // Running status carries over from one message to the next.
    SendMIDI({0x00});
    // The status is still B1 from the message before, so 00 and 42 in two separate posts complete
    // B1 00 42.
    SendMIDI({0x42});
    EXPECT_EQ(Reports(), (std::vector<tReport>{{0, 0x42}}));
}

TEST_F(MIDIStripMatcher, AStreamOfEveryStripsMessagesReportsEachValueOnceInOrder)
{
    SetDefaultPatterns();
    ListenToValues();
    // A fixed seed gives the same stream on each run, so a failure can be repeated.
    std::mt19937 random(228);
    cMIDIStreamBuilder stream;
    std::vector<tReport> expected;
    for (int i = 0; i < 2000; ++i)
    {
        const int kind = int(random() % P::NUMBER_OF_KINDS);
        const UBYTE strip = UBYTE(random() % P::NUMBER_OF_STRIPS);
        const UBYTE value = UBYTE(random() % 128);
        const auto message = MIDIStripProtocol::DefaultMessage(kind, strip);
        stream.Channel(message.mStatus, {message.mNumber, value}, random() % 2 ? cMIDIStreamBuilder::RUNNING : false);
        // Custom rotaries 3 and 4 start as copies of 1 and 2: one message
        // reports to both, in identifier order.
        for (int other = 0; other < P::NUMBER_OF_KINDS; ++other)
        {
            const auto same = MIDIStripProtocol::DefaultMessage(other, strip);
            if (same.mStatus == message.mStatus && same.mNumber == message.mNumber)
                expected.emplace_back(P::Identifier(other, strip), value);
        }
        // Two draws in six add nothing; the others mix in clock bytes, system exclusive or a C4
        // message. None of these adds to `expected`, so a report caused by them would fail the
        // comparison.
        switch (random() % 6)
        {
        case 0: stream.RealtimeInside(0xF8); break;
        case 1: stream.Realtime(0xF8); break;
        case 2: stream.SysEx({0x00, 0x01, UBYTE(random() % 128)}).RealtimeInside(0xFE); break;
        case 3: stream.Channel(0xC4, {UBYTE(random() % 128)}, cMIDIStreamBuilder::RUNNING); break;
        default: break;
        }
    }
    // In pieces of any size, as the links bring it.
    const auto &bytes = stream.Bytes();
    for (std::size_t at = 0; at < bytes.size();)
    {
        // Pieces of 1 to 40 bytes, the last cut to what is left. A cut can fall inside a message,
        // so the matcher must keep its place from one post to the next.
        const std::size_t length = std::min<std::size_t>(1 + random() % 40, bytes.size() - at);
        SendMIDI(tBytes(bytes.begin() + long(at), bytes.begin() + long(at + length)));
        at += length;
    }
    EXPECT_EQ(Reports(), expected);
}

TEST_F(MIDIStripMatcher, GoesWithTheSurfaceManager)
{
    // Destroying the manager must take its matcher out of the registry as well. mManager and
    // mMatcher must not be used from here on.
    mObjects.clear();
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(P::OBJECT_NAME), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(MIDIManagerProtocol::SURFACE_OBJECT_NAME), nullptr);
}

// Its own suite: the longest case runs beside the others.
using MIDIStripMatcherLongStream = MIDIStripMatcherCore;

TEST_F(MIDIStripMatcherLongStream, CandidatesStayBoundedOverTenMegabytesOfRandomMIDI)
{
    SetDefaultPatterns();
    const cMIDIMatchManager &tree = mMatcher->GetMatchManager();
    const std::size_t nodes = tree.GetNumberOfBranchNodes();
    std::mt19937 random(35);
    std::size_t most = 0;
    cSyscallPollLocker lock;
    for (int i = 0; i < 10 * 1024 * 1024; ++i)
    {
        // The low byte of each random number is used, so status, data and real-time bytes come in
        // orders that no proper stream has.
        mMatcher->ProcessByte(UBYTE(random()));
        most = std::max(most, tree.GetNumberOfProcessStates());
    }
    // A candidate lives at most as many nibbles as the longest pattern has.
    EXPECT_LE(most, 6u);
    EXPECT_LE(most, nodes);
    // Matching must not add nodes to the tree; patterns alone shape it.
    EXPECT_EQ(tree.GetNumberOfBranchNodes(), nodes);
}
} // namespace MIDIStripMatcherTestDetail
