// A selector between a surface probe on its surface parameters and rack
// probes on its channel blocks: mirrors, channel select and its pushes, the
// preamp group shared by channels on one source, the special surface rules,
// PAFL and the answers to a new listener.
#include "ChannelSelectorFixture.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

namespace
{
using ChannelSelectorMap::BLOCK_FX_RETURN;
using ChannelSelectorMap::BLOCK_INPUT;
using ChannelSelectorMap::BLOCK_MIX;
namespace P = ChannelSelectorProtocol;

// Traces are read back from standard output. Googletest allows one stdout capture at a time, so an
// action passed here must not call Captured itself.
std::string Captured(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST_F(cChannelSelectorTest, WithNothingSelectedANewListenerGetsOnlyTheStatedZeros)
{
    MakeSelector();
    cProbe *listener = Make<cProbe>("Late Listener", 0x200);
    // Eight parameters are listened to but five answer: 0x1003, 0x1094 and 0x10D9 stay silent
    // because no channel is there to give them a value. The answers come in the order of the
    // listens, which the indexes below rely on.
    for (UWORD p : {UWORD(0x1001), UWORD(0x1003), UWORD(0x1010), UWORD(0x1012), UWORD(0x101A), UWORD(0x1094),
                    UWORD(0x10D6), UWORD(0x10D9)})
        Listen(p, listener, 1);
    Drain();
    const auto received = Values(listener->Received());
    ASSERT_EQ(Methods(received), (std::vector<UWORD>{0x1001, 0x1010, 0x1012, 0x101A, 0x10D6}));
    // The zeros keep each parameter's own width: two bytes for 0x1001 and 0x1012, one for 0x1010
    // and 0x101A, three for 0x10D6.
    EXPECT_EQ(received[0].mPayload, (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(received[1].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(received[2].mPayload, (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(received[3].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(received[4].mPayload, (std::vector<UBYTE>{0, 0, 0}));
}

TEST_F(cChannelSelectorTest, StartValuesReachTheSurfaceOnSelect)
{
    MakeSelector();
    Surface();
    Select(MONO_GROUP_CHANNEL, 0, 0);
    // A parameter that was never pushed gives an empty payload, so it shows up as a failed
    // comparison and not as a read past the end.
    auto value = [this](UWORD method) {
        const auto r = mSurface->ReceivedWithMethod(method);
        return r.empty() ? std::vector<UBYTE>{} : r.front().mPayload;
    };
    // A pair is two words, high byte first, and a closing zero byte: 0x29, 0xCB is 0x29CB, or
    // 10699, and 0x65, 0x97 is 0x6597, or 26007.
    EXPECT_EQ(value(0x1037), (std::vector<UBYTE>{0x29, 0xCB, 0x65, 0x97, 0})); // 10699, 26007
    EXPECT_EQ(value(0x1046), (std::vector<UBYTE>{0xA1, 0x62, 0xDD, 0x2E, 0})); // 41314, 56622
    EXPECT_EQ(value(0x1057), (std::vector<UBYTE>{0x6E, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(value(0x104D), (std::vector<UBYTE>{3}));
    EXPECT_EQ(value(0x104E), (std::vector<UBYTE>{4}));
    // This pair has the first word of 0x1037 and the second word of 0x1046.
    EXPECT_EQ(value(0x10BA), (std::vector<UBYTE>{0x29, 0xCB, 0xDD, 0x2E, 0}));
    const auto graph = mSurface->ReceivedWithMethod(P::PARAM_GEQ_GRAPH);
    // The graph comes as one message per band, numbered 0 to 27 in the first byte, so index 27 is
    // the last band.
    ASSERT_EQ(graph.size(), 28u);
    EXPECT_EQ(graph[27].mPayload, (std::vector<UBYTE>{27, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0}));
    // Input 9 was never selected, yet its mirrors already hold start values. They don't depend on
    // a select.
    EXPECT_EQ(mSelector->GetMirror(Block(0x101D, BLOCK_INPUT, 9)), 3u);
    EXPECT_EQ(mSelector->GetMirror(Block(0x101E, BLOCK_INPUT, 9)), 4u);
}

TEST_F(cChannelSelectorTest, EachTypePushesItsValuesInOrderThenTheSelectRelease)
{
    MakeSelector();
    Surface();
    struct sCase
    {
        const char *mName;
        UBYTE mStrip, mNumber, mEngine;
        // mCount leaves out the closing select release, and mFirst holds just the start of the
        // expected order, not the whole list.
        size_t mCount;
        std::vector<UWORD> mFirst;
    };
    // The number that picks the channel depends on the strip type. An input goes by mEngine, while
    // the FX return is found through mNumber with mEngine at 255. For a wedge, 255 there means no
    // mix, so nothing is pushed.
    const sCase cases[] = {
        {"input", INPUT_CHANNEL, 0, 3, 117, {0x1000, 0x1001, 0x1002, 0x1008, 0x100A, 0x100B, 0x1009, 0x100C, 0x1003}},
        {"FX return", FX_RETURN_CHANNEL, 2, 255, 23, {0x1034, 0x1039, 0x103E, 0x1043, 0x1037}},
        {"mix", MONO_AUX_CHANNEL, 1, 12, 199, {0x1008, 0x100A, 0x100B, 0x1009, 0x100C, 0x100E, 0x101A, 0x1034}},
        {"DCA", DCA_CHANNEL, 0, 0, 0, {}},
        {"wedge without a mix", MONO_WEDGE_CHANNEL, 0, 255, 0, {}},
        {"input out of range", INPUT_CHANNEL, 0, 200, 0, {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mSurface->Clear();
        Select(c.mStrip, c.mNumber, c.mEngine);
        const std::vector<UWORD> methods = Methods(mSurface->Take());
        // The extra one is the select release. It comes even when the select yields no channel, so
        // a DCA gives exactly one message.
        ASSERT_EQ(methods.size(), c.mCount + 1);
        EXPECT_EQ(methods.back(), P::PARAM_SELECT_RELEASE);
        // This form of std::equal doesn't check the length of its second range. The asserted count
        // above guarantees that methods is at least as long as mFirst.
        EXPECT_TRUE(std::equal(c.mFirst.begin(), c.mFirst.end(), methods.begin()));
    }
    // After a select that gives nothing, surface values are dropped.
    cProbe *rack = Rack();
    // The last case, input 200, left nothing selected. Listening on input 0's block would reveal a
    // surface value that fell through to channel 0.
    Listen(Block(0x1003, BLOCK_INPUT, 0), rack);
    Drain();
    Send(0x1003, {0x40, 0x00}, mSurface);
    EXPECT_TRUE(Values(rack->Received()).empty());
    EXPECT_EQ(mSelector->GetSelectedType(), cChannelSelector::SELECTED_NONE);
}

// Each press of a channel select is kept in the event log for diagnosis,
// not printed.
TEST_F(cChannelSelectorTest, AChannelSelectIsFiledOnceInTheEventLogAndNotPrinted)
{
    MakeSelector();
    Surface();
    // The collector has to exist before the select, or the line would be filed before anyone
    // gathers it.
    cTraceCollector traces;
    const std::string printed = Captured([&] { Select(INPUT_CHANNEL, 0, 3); });
    // The line ends in the select's own number and engine, here 0 and 3. Matching shows there is
    // one CSP line in all, and Count shows that it was filed at event level.
    EXPECT_EQ(traces.Matching(QStringLiteral("CSP")), QStringList{QStringLiteral("CSP: 1-0-3")});
    EXPECT_EQ(traces.Count(QStringLiteral("CSP: 1-0-3"), eTraceSinkLevel::EVENT), 1);
    EXPECT_EQ(printed.find("CSP"), std::string::npos) << printed;
    EXPECT_EQ(mSelector->GetSelectedChannel(), 3);
}

TEST_F(cChannelSelectorTest, ARackValueOfAnotherChannelWaitsInItsMirror)
{
    MakeSelector();
    Surface();
    // Input 7 is on show, so a value for input 5 has nowhere to go but its mirror: 0x12, 0x34 is
    // kept as 0x1234 and comes out when input 5 is selected.
    Select(INPUT_CHANNEL, 7, 7);
    mSurface->Clear();
    Send(Block(0x1003, BLOCK_INPUT, 5), {0x12, 0x34}, Rack());
    EXPECT_TRUE(mSurface->Received().empty());
    EXPECT_EQ(mSelector->GetMirror(Block(0x1003, BLOCK_INPUT, 5)), 0x1234u);
    Send(Block(0x1003, BLOCK_INPUT, 7), {0x00, 0x07}, Rack());
    ASSERT_EQ(Methods(mSurface->Take()), std::vector<UWORD>{0x1003});
    Select(INPUT_CHANNEL, 5, 5);
    const auto shown = mSurface->ReceivedWithMethod(0x1003);
    // Exactly one message is expected, so the waiting value must not be sent a second time beside
    // the normal pushes.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].mPayload, (std::vector<UBYTE>{0x12, 0x34}));

    // FX return 2's EQ reaches the surface only while it is selected.
    mSurface->Clear();
    Send(Block(0x1036, BLOCK_FX_RETURN, 2), {0x01, 0x02}, Rack());
    EXPECT_TRUE(mSurface->Received().empty());
    Select(FX_RETURN_CHANNEL, 2, 255);
    // The select has just pushed FX return 2's stored values, 0x1036 possibly among them. Clearing
    // here leaves only the live value to be counted.
    mSurface->Clear();
    Send(Block(0x1036, BLOCK_FX_RETURN, 2), {0x03, 0x04}, Rack());
    ASSERT_EQ(mSurface->Received().size(), 1u);
    EXPECT_EQ(mSurface->Received()[0].mPayload, (std::vector<UBYTE>{0x03, 0x04}));
}

// Values of a channel not shown, of every kind, wait in their mirrors as
// they came; a mix's whole-word value keeps all four bytes that come; a
// short one is traced and leaves its mirror as it was.
TEST_F(cChannelSelectorTest, RackValuesOfEveryKindWaitInTheirMirrorsAsTheyCame)
{
    MakeSelector();
    Surface();
    Select(INPUT_CHANNEL, 0, 0);
    mSurface->Clear();
    const struct
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        // The mirror read as a number, first byte highest. The pair 1, 2, 3, 4, 0 is stored as
        // 0x01020304 without its closing byte, and the filter type keeps only the first of its two
        // bytes, so 0x02, 0xEE gives 0x02.
        ULONG mStored;
    } cases[] = {
        {"byte", Block(0x1000, BLOCK_INPUT, 9), {0x81}, 0x81},
        {"word", Block(0x1003, BLOCK_INPUT, 9), {0x12, 0x34}, 0x1234},
        {"filter type", Block(0x1005, BLOCK_INPUT, 9), {0x02, 0xEE}, 0x02},
        {"EQ type", Block(0x101D, BLOCK_INPUT, 9), {0x01}, 0x01},
        {"key", Block(0x102D, BLOCK_INPUT, 9), {0x03, 0x04}, 0x0304},
        {"pair", Block(0x1037, BLOCK_INPUT, 9), {0x01, 0x02, 0x03, 0x04, 0x00}, 0x01020304},
        {"whole word", Block(0x10D4, BLOCK_MIX, 3), {0xAA, 0xBB, 0xCC, 0xDD}, 0xAABBCCDD},
        {"whole word as a byte", Block(0x10D5, BLOCK_MIX, 3), {0x7F}, 0x7F},
        {"word of another type's channel 0", Block(0x1036, BLOCK_FX_RETURN, 0), {0x05, 0x06}, 0x0506},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string trace = Captured([&] { Send(c.mMethod, c.mPayload, Rack()); });
        EXPECT_TRUE(trace.empty()) << trace;
        EXPECT_EQ(mSelector->GetMirror(c.mMethod), c.mStored);
    }
    // Input 0 is selected all this time. The last case is FX return 0, the same channel number
    // under another type, so the selector must compare type as well as number before it passes a
    // value on.
    EXPECT_TRUE(mSurface->Take().empty());
    // One byte is too short for a word. The mirror still holds 0x1234 from the "word" case in the
    // loop, which shows that a refused value doesn't overwrite even part of it.
    const std::string trace = Captured([&] { Send(Block(0x1003, BLOCK_INPUT, 9), {0x56}, Rack()); });
    EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
    EXPECT_EQ(mSelector->GetMirror(Block(0x1003, BLOCK_INPUT, 9)), 0x1234u);
    EXPECT_TRUE(mSurface->Take().empty());
}

TEST_F(cChannelSelectorTest, GraphBandsAndTheRedrawNoticeReachASelectedMix)
{
    MakeSelector();
    Surface();
    Select(MONO_GROUP_CHANNEL, 3, 3);
    mSurface->Clear();
    // A band message is 21 bytes long: the band number, here 5, and 20 bytes of data.
    std::vector<UBYTE> band = {5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF};
    Send(Block(P::PARAM_GEQ_GRAPH, BLOCK_MIX, 3), band, Rack());
    std::vector<UBYTE> outside = band;
    // Bands run from 0 to 27, so 28 is the first number out of range. Of the two graph messages
    // sent, only the first may arrive.
    outside[0] = 28;
    Send(Block(P::PARAM_GEQ_GRAPH, BLOCK_MIX, 3), outside, Rack());
    Send(Block(P::PARAM_GEQ_REDRAW, BLOCK_MIX, 3), {}, Rack());
    const auto received = mSurface->Take();
    ASSERT_EQ(Methods(received), (std::vector<UWORD>{P::PARAM_GEQ_GRAPH, P::PARAM_GEQ_REDRAW}));
    EXPECT_EQ(received[0].mPayload, band);
    // The notice comes from the rack with no payload and goes on to the surface with a single zero
    // byte.
    EXPECT_EQ(received[1].mPayload, std::vector<UBYTE>{0});
    // The stored band comes back with the whole graph for a new listener.
    cProbe *late = Make<cProbe>("Late Graph Listener", 0x200);
    Listen(P::PARAM_GEQ_GRAPH, late, 1);
    Drain();
    const auto graph = late->ReceivedWithMethod(P::PARAM_GEQ_GRAPH);
    ASSERT_EQ(graph.size(), 28u);
    // Bands are sent in number order, so index 5 is band 5, the same 21 bytes that the rack sent.
    EXPECT_EQ(graph[5].mPayload, band);
}

TEST_F(cChannelSelectorTest, AGraphBandPastTheLastIsRefusedWithATrace)
{
    MakeSelector();
    Surface();
    Select(MONO_GROUP_CHANNEL, 3, 3);
    // Every call makes a new listener, so what it has received is just the answer to its own
    // listen: the graph as stored at that moment. The listen on its own brings out all 28 bands.
    const auto graphNow = [&](const char *name) {
        cProbe *listener = Make<cProbe>(name, 0x200);
        Listen(P::PARAM_GEQ_GRAPH, listener, 1);
        Drain();
        return listener->ReceivedWithMethod(P::PARAM_GEQ_GRAPH);
    };
    const auto before = graphNow("Graph Listener Before");
    ASSERT_EQ(before.size(), 28u);
    mSurface->Clear();
    // 28 is the first number past the end and 255 the largest a byte can hold.
    for (UBYTE number : {UBYTE(28), UBYTE(255)})
    {
        SCOPED_TRACE(int(number));
        // The payload has its full length, so the band number alone can be the reason for the
        // refusal.
        std::vector<UBYTE> band(P::GRAPH_BAND_LENGTH, 0x11);
        band[0] = number;
        const std::string trace = Captured([&] { Send(Block(P::PARAM_GEQ_GRAPH, BLOCK_MIX, 3), band, Rack()); });
        EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
        EXPECT_TRUE(mSurface->Take().empty());
    }
    const auto after = graphNow("Graph Listener After");
    ASSERT_EQ(after.size(), before.size());
    // All bands are compared, not only the last, so a refused message that had landed in some
    // other band would be noticed.
    for (size_t b = 0; b < after.size(); ++b)
        EXPECT_EQ(after[b].mPayload, before[b].mPayload) << "band " << b;
}

TEST_F(cChannelSelectorTest, AShortPayloadIsDroppedWithATrace)
{
    MakeSelector();
    Surface();
    Select(INPUT_CHANNEL, 0, 0);
    mSurface->Clear();
    const struct
    {
        const char *mName;
        UWORD mMethod;
        // Each payload is too short for its parameter: one byte for a word, four for a five-byte
        // pair, 20 for a 21-byte band, two for a select that takes three, and none for the PAFL
        // number.
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"word from the rack", Block(0x1003, BLOCK_INPUT, 0), {1}},
        {"pair from the rack", Block(0x1037, BLOCK_INPUT, 0), {1, 2, 3, 4}},
        {"graph band", Block(P::PARAM_GEQ_GRAPH, BLOCK_MIX, 0), std::vector<UBYTE>(20, 0)},
        {"word from the surface", 0x1003, {1}},
        {"channel select", P::PARAM_CHANNEL_SELECT, {1, 2}},
        {"PAFL number", P::PARAM_PAFL_NUMBER, {}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string trace = Captured([&] { Send(c.mMethod, c.mPayload, Rack()); });
        EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
        EXPECT_TRUE(mSurface->Take().empty());
    }
    // Neither short word changed input 0's mirror, and the short select left channel 0 selected.
    EXPECT_EQ(mSelector->GetMirror(Block(0x1003, BLOCK_INPUT, 0)), 0u);
    EXPECT_EQ(mSelector->GetSelectedChannel(), 0);
}

TEST_F(cChannelSelectorTest, APreampValueReachesEveryChannelOnTheSameSocket)
{
    mInputs.mStereo[4] = 1; // inputs 8 and 9
    mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
    // The checks below rest on inputs 4 to 9 sitting on the sockets of the same number. Inputs 20,
    // 30 and 40 are then patched on top, so that 20 shares a socket with 6, 30 with 9 and 40 with
    // 4.
    mPatchBay->SetInput(20, SOURCE_STAGEBOX_INPUT, 6);
    mPatchBay->SetInput(30, SOURCE_STAGEBOX_INPUT, 9);
    mPatchBay->SetInput(40, SOURCE_STAGEBOX_INPUT, 4);
    MakeSelector();
    Surface();
    cProbe *rack = Rack();
    Listen(Block(0x1008, BLOCK_INPUT, 6), rack);
    // Input 20's block is listened to so that its silence means something. Without this link the
    // single message counted below would prove nothing about it.
    Listen(Block(0x1008, BLOCK_INPUT, 20), rack);
    Drain();

    // Gain on input 6, which shares socket 6 with input 20: both mirrors,
    // only 6's block told.
    Select(INPUT_CHANNEL, 6, 6);
    Send(0x1008, {0x55, 0x66}, mSurface);
    const auto told = Values(rack->Take());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mMethod, Block(0x1008, BLOCK_INPUT, 6));
    EXPECT_EQ(mSelector->GetMirror(Block(0x1008, BLOCK_INPUT, 20)), 0x5566u);
    // Input 7 is the neighbour on the next socket. For a mono input the gain stays on its own
    // socket, so this mirror remains 0.
    EXPECT_EQ(mSelector->GetMirror(Block(0x1008, BLOCK_INPUT, 7)), 0u);

    // 48V on the stereo pair from socket 8 also reaches socket 9's channels.
    Select(INPUT_CHANNEL, 8, 8);
    Send(0x100A, {1}, mSurface);
    EXPECT_EQ(mSelector->GetMirror(Block(0x100A, BLOCK_INPUT, 30)), 1u);

    // SRC bypass on a mono input from socket 5 reaches socket 4 (one SRC per
    // pair), 48V does not.
    Select(INPUT_CHANNEL, 5, 5);
    Send(0x100E, {1}, mSurface);
    Send(0x100A, {1}, mSurface);
    EXPECT_EQ(mSelector->GetMirror(Block(0x100E, BLOCK_INPUT, 40)), 1u);
    EXPECT_EQ(mSelector->GetMirror(Block(0x100A, BLOCK_INPUT, 40)), 0u);
}

TEST_F(cChannelSelectorTest, SurfaceRulesForWidthsGateTypeAndPAFLClear)
{
    MakeSelector();
    Surface();
    cProbe *other = Make<cProbe>("Other Surface Control", 0x200);
    // This second listener on the surface side sees what the selector passes on between surface
    // controls, apart from what goes to the rack.
    Listen(0x1034, other);
    Listen(0x101F, other);
    cProbe *rack = Rack();
    Listen(Block(0x1034, BLOCK_INPUT, 0), rack);
    Listen(ChannelSelectorMap::PAFL_CLEAR_SOURCE, rack);
    Drain();
    // The band type is sent before the select and waits in input 0's mirror. It decides below what
    // happens to a width from the surface.
    Send(Block(0x1049, BLOCK_INPUT, 0), {2}, rack);
    Select(INPUT_CHANNEL, 0, 0);
    // The listens and the select have already caused messages of their own, so both probes start
    // again from empty.
    rack->Clear();
    other->Clear();

    // Band 1 is a shelf: its width is passed on, not sent to the rack.
    Send(0x1034, {0x10, 0x00}, mSurface);
    EXPECT_TRUE(Values(rack->Received()).empty());
    EXPECT_EQ(other->ReceivedWithMethod(0x1034).size(), 1u);
    // With the type changed to 0, the same width does reach the rack. The rack probe had no values
    // before this, so the one message counted is from this send.
    Send(Block(0x1049, BLOCK_INPUT, 0), {0}, rack);
    Send(0x1034, {0x10, 0x00}, mSurface);
    EXPECT_EQ(rack->ReceivedWithMethod(Block(0x1034, BLOCK_INPUT, 0)).size(), 1u);

    // Unlike the width, a gate type from the surface isn't passed on to other listeners either. It
    // ends in a trace.
    const std::string trace = Captured([&] { Send(0x101F, {1}, mSurface); });
    EXPECT_NE(trace.find("Invalid to call M_KX6200_GATE_TYPE_LISTEN"), std::string::npos);
    EXPECT_TRUE(other->ReceivedWithMethod(0x101F).empty());

    rack->Clear();
    // Only a value of 1 triggers the clear, which goes out as a message without a payload. A 0
    // sends nothing.
    Send(P::PARAM_PAFL_CLEAR, {0}, mSurface);
    EXPECT_TRUE(Values(rack->Received()).empty());
    Send(P::PARAM_PAFL_CLEAR, {1}, mSurface);
    const auto cleared = rack->ReceivedWithMethod(ChannelSelectorMap::PAFL_CLEAR_SOURCE);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_TRUE(cleared[0].mPayload.empty());
}

TEST_F(cChannelSelectorTest, AfterItsPreampIsLinkedAgainTheNextGainPushesTheWholeGroupOnce)
{
    MakeSelector();
    Surface();
    Select(INPUT_CHANNEL, 3, 3);
    // The recorded links are not used. What matters is the state the two calls leave behind for
    // the next gain.
    LinksOf([this] {
        mSelector->LinkInputMicPre(3, 1);
        mSelector->LinkInputMicPre(3, 0);
    });
    mSurface->Clear();
    Send(Block(0x1008, BLOCK_INPUT, 3), {0x01, 0x02}, Rack());
    const std::vector<UWORD> first = Methods(mSurface->Take());
    // The 24 messages are 23 values of the group, from 0x1008 at index 0 to 0x101A at index 22,
    // and then the gain once more as the ordinary pass-on of the value that came in.
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first.front(), 0x1008);
    EXPECT_EQ(first[22], 0x101A);
    EXPECT_EQ(first.back(), 0x1008);
    // The group push is used up by the first gain. A second one, with a different value, brings
    // only itself.
    Send(Block(0x1008, BLOCK_INPUT, 3), {0x01, 0x03}, Rack());
    EXPECT_EQ(Methods(mSurface->Take()), std::vector<UWORD>{0x1008});
}
