// The selector's parameter map and the links it asks the system builder
// for: by where a channel's audio comes from, per input, FX return and mix,
// and when the configuration, a patch or the PAFL number changes.
#include "ChannelSelectorFixture.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"

#include <set>

namespace
{
using ChannelSelectorMap::BLOCK_FX_RETURN;
using ChannelSelectorMap::BLOCK_INPUT;
using ChannelSelectorMap::BLOCK_MIX;

// Compares both ends, the sync and the direction but not mRemove, so a link being added and the
// same link being removed both match. Tests that care which it is check mRemove themselves.
bool SameLink(const sRecordedLink &link, const std::string &source, UWORD sourceParameter,
              const std::string &destination, UWORD destinationParameter, UBYTE sync, bool bidirectional)
{
    return link.mSource == source && link.mSourceParameter == sourceParameter && link.mDestination == destination &&
           link.mDestinationParameter == destinationParameter && link.mSync == sync &&
           link.mBidirectional == bidirectional;
}

::testing::AssertionResult LinkIs(const sRecordedLink &link, const std::string &source, UWORD sourceParameter,
                                  const std::string &destination, UWORD destinationParameter, UBYTE sync,
                                  bool bidirectional)
{
    if (SameLink(link, source, sourceParameter, destination, destinationParameter, sync, bidirectional))
        return ::testing::AssertionSuccess();
    // std::hex stays in force on the stream until std::dec, so both parameters print in hex and
    // the sync in decimal. The sync is cast to int because a UBYTE would print as a character.
    return ::testing::AssertionFailure() << "link " << link.mSource << " 0x" << std::hex << link.mSourceParameter
                                         << " -> " << link.mDestination << " 0x" << link.mDestinationParameter
                                         << std::dec << " sync " << int(link.mSync) << " both "
                                         << link.mBidirectional;
}

// SELECTOR_NAME is a namespace-scope constant defined earlier in this same translation unit, so it
// is already constructed when this copy is made.
const std::string SELF = ChannelSelectorFixtureDetail::SELECTOR_NAME;
} // namespace

// Checks the map in both directions: BlockParameter gives a block for a triple, and Block must
// give the same triple back. The set of blocks seen then shows that the range has no gaps.
TEST(ChannelSelectorMapTest, EveryBlockParameterStandsForOneChannelValue)
{
    using namespace ChannelSelectorMap;
    // Walk every (surface parameter, type, channel): each lands inside the
    // blocks, and only the mix insert rows share a block.
    std::set<UWORD> seen;
    int shared = 0;
    for (UWORD s = 0x1000; s <= 0x10DA; ++s)
        for (UBYTE type = 0; type < NUMBER_OF_BLOCK_TYPES; ++type)
            for (int c = 0; c < CHANNELS[type]; ++c)
            {
                // A result of 0 means that this type or channel has no block for the surface
                // parameter, so the combination is skipped, not counted as an error.
                const UWORD block = BlockParameter(s, type, UBYTE(c));
                if (block == 0)
                    continue;
                ASSERT_GE(block, FIRST_BLOCK_PARAMETER);
                ASSERT_LT(block, PAFL_CLEAR_SOURCE);
                // The insert fails when an earlier triple already landed on this block. Block can
                // name only one triple for a block, so the inverse is checked for the first one
                // walked and the later sharers skip it.
                if (!seen.insert(block).second)
                {
                    ++shared;
                    EXPECT_TRUE(type == BLOCK_MIX && s >= 0x1031 && s <= 0x1033) << std::hex << s;
                    continue;
                }
                const sBlockParameter *inverse = Block(block);
                ASSERT_NE(inverse, nullptr);
                EXPECT_EQ(inverse->mSurface, s);
                EXPECT_EQ(inverse->mType, type);
                EXPECT_EQ(inverse->mChannel, c);
            }
    // Three mix insert rows, 0x1031 to 0x1033, repeat blocks already seen, once for each of 64
    // mixes: 192 in all.
    EXPECT_EQ(shared, 3 * 64);
    // Every parameter between the surface parameters and the PAFL-clear
    // source is some channel's.
    EXPECT_EQ(seen.size(), size_t(NUMBER_OF_BLOCK_PARAMETERS));
    // Parameters run from 0x1000 up to and including 0x77CB, the source of the PAFL-clear link:
    // 0x77CB - 0x1000 + 1 = 0x67CC = 26572. Adding or removing a row moves the blocks behind it
    // and changes this number.
    EXPECT_EQ(NUMBER_OF_PARAMETERS, 26572);
}

TEST(ChannelSelectorMapTest, BlocksOfTheStatedRows)
{
    using namespace ChannelSelectorMap;
    struct sCase
    {
        UWORD mSurface;
        UBYTE mType;
        UBYTE mChannel;
        UWORD mBlock;
    };
    // Pins absolute numbers, which the round trip above can't do, as it would still pass if two
    // rows swapped places. For example, 0x1075 for mix 63 is 0x528B + 0x40 * 42 + 63 = 0x5D4A, the
    // last slot before 0x5D4B, where the blocks of 0x1077 start.
    const sCase cases[] = {
        {0x1000, BLOCK_INPUT, 0, 0x10DB},         {0x1028, BLOCK_INPUT, 3, 0x21DB + 3},
        {0x1036, BLOCK_INPUT, 2, 0x2A5B + 40 + 2}, {0x1048, BLOCK_FX_RETURN, 15, 0x361B + 15},
        {0x1057, BLOCK_INPUT, 1, 0x3D0B + 0x80 * 12 + 1}, {0x1075, BLOCK_MIX, 63, 0x528B + 0x40 * 42 + 63},
        {0x1077, BLOCK_MIX, 2, 0x5D4B + 56 + 1},  {0x10A3, BLOCK_MIX, 1, 0x654B + 60 + 5 + 1},
        {0x10D5, BLOCK_MIX, 0, 0x750B},           {0x1008, BLOCK_MIX, 4, 0x754B + 4},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(BlockParameter(c.mSurface, c.mType, c.mChannel), c.mBlock) << std::hex << c.mSurface;
    // Mixes have no block for 0x1000, and inputs have none for 0x100D.
    EXPECT_EQ(BlockParameter(0x1000, BLOCK_MIX, 0), 0);
    EXPECT_EQ(BlockParameter(0x100D, BLOCK_INPUT, 0), 0);
    // Input rows hold channels 0 to 127. Without the range check, channel 128 would give 0x10DB +
    // 128 = 0x115B, a block that stands for another value.
    EXPECT_EQ(BlockParameter(0x1000, BLOCK_INPUT, 128), 0);
}

// The checks index into mLinks, so they fix the order in which the constructor queues its links as
// well as their content.
TEST_F(cChannelSelectorTest, InputZeroLinksItsPreampAttenuatorAndProcessingInOrder)
{
    MakeSelector();
    ASSERT_FALSE(mLinks.empty());
    // First the PAFL clear for PAFL number 0.
    EXPECT_TRUE(LinkIs(mLinks[0], SELF, 0x77CB, DCALevelsAndMutesProtocol::OBJECT_NAME,
                       DCALevelsAndMutesProtocol::Clear(0), 0, false));
    const std::string preamp = "RirizOdu Analogue Input, Number 01";
    const std::string attenuator = "Digital Attenuator Input Channel 01";
    // Stops the test before the fixed indices below could read past the end of a short list.
    ASSERT_GE(mLinks.size(), 12u);
    // The preamp's own values are linked both ways with sync 255, the rack object being the
    // source. Input 0 has the first slot of each row, so the bare row numbers appear here.
    EXPECT_TRUE(LinkIs(mLinks[1], preamp, 0x1001, SELF, 0x14DB, 255, true));
    EXPECT_TRUE(LinkIs(mLinks[2], preamp, 0x1003, SELF, 0x155B, 255, true));
    EXPECT_TRUE(LinkIs(mLinks[3], preamp, 0x1004, SELF, 0x16DB, 255, true));
    // This link bypasses the selector: the preamp feeds the attenuator directly, one way and with
    // sync 0.
    EXPECT_TRUE(LinkIs(mLinks[4], preamp, 0x1005, attenuator, 0x0100, 0, false));
    EXPECT_TRUE(LinkIs(mLinks[5], attenuator, 0x1000, SELF, 0x15DB, 255, true));
    EXPECT_TRUE(LinkIs(mLinks[6], attenuator, 0x1001, SELF, 0x165B, 255, true));
    EXPECT_TRUE(LinkIs(mLinks[7], attenuator, 0x1003, SELF, 0x1D5B, 255, true));
    EXPECT_TRUE(LinkIs(mLinks[8], "Virtual Sound Check Input Channel 01 - Intermediate", 0x1000, SELF, 0x10DB, 255,
                       true));
    EXPECT_TRUE(LinkIs(mLinks[9], "Preamp Model Input Channel 01 - Intermediate", 0x1000, SELF, 0x17DB, 255, true));

    // The gate type comes from the rack only; the EQ ranges too.
    const auto gate = From(mLinks, "Gate, Input Channel 01 - Intermediate");
    ASSERT_EQ(gate.size(), 11u);
    EXPECT_TRUE(LinkIs(gate[0], "Gate, Input Channel 01 - Intermediate", 0x100B, SELF, 0x1FDB, 255, false));
    const auto eq = From(mLinks, "Parametric EQ, Input Channel 01 - Intermediate");
    ASSERT_EQ(eq.size(), 23u);
    EXPECT_TRUE(LinkIs(eq[0], "Parametric EQ, Input Channel 01 - Intermediate", 0x100E, SELF, 0x2A5B, 255, true));
    EXPECT_TRUE(LinkIs(eq[1], "Parametric EQ, Input Channel 01 - Intermediate", 0x101E, SELF, 0x2A5B + 3, 255,
                       false));
    EXPECT_TRUE(LinkIs(eq[22], "Parametric EQ, Input Channel 01 - Intermediate", 0x1000, SELF, 0x345B, 255, true));
    const auto compressor = From(mLinks, "Compressor, Input Channel 01 - Intermediate");
    ASSERT_EQ(compressor.size(), 42u);
    // 0x3D0B + 0x80 * 12 is 0x430B, the row of surface parameter 0x1057; the map test above has
    // input 1 of the same row at 0x430C.
    EXPECT_TRUE(LinkIs(compressor[8], "Compressor, Input Channel 01 - Intermediate", 0x1005, SELF,
                       0x3D0B + 0x80 * 12, 255, false));
    EXPECT_TRUE(Mentions(mLinks, "SC Select Compressor, Input Channel 01 - Intermediate"));
    // A mono input has no stereo image.
    EXPECT_FALSE(Mentions(mLinks, "Stereo Image Input Channel 01 - Intermediate"));
    // The FX returns' EQs and the mixes' processing.
    EXPECT_TRUE(Mentions(mLinks, "Parametric EQ, FX Return 16 - Intermediate"));
    EXPECT_TRUE(Mentions(mLinks, "Graphic EQ, Mix Channel 01 - Intermediate"));
    EXPECT_TRUE(Mentions(mLinks, "Insert, Mix Channel 01 - Intermediate"));
    // The trailing space belongs to the object name. Mentions compares whole strings, so the name
    // without it would not be found.
    EXPECT_TRUE(Mentions(mLinks, "Digital Attenuator, Mono Group Channel 01 "));
    // Every link the rack may lack is dropped when missing, never waited on.
    EXPECT_GT(mLinks.size(), 14000u);
}

TEST_F(cChannelSelectorTest, AStereoPairLinksItsRightPreampOneWayFromTheLeftSlot)
{
    // mStereo is indexed by pair, so entry 5 joins inputs 10 and 11.
    mInputs.mStereo[5] = 1;
    // The patch bay is made here because MakeSelector creates one only when there is none, and the
    // patches must be in place before the selector's constructor queues its links.
    mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
    mPatchBay->SetInput(10, SOURCE_STAGEBOX_INPUT, 20);
    mPatchBay->SetInput(11, SOURCE_STAGEBOX_INPUT, 21);
    // Inputs 20 and 21 are moved to sockets without a preamp, so that the links counted for
    // preamps 21 and 22 come from the pair alone.
    mPatchBay->SetInput(20, SOURCE_STAGEBOX_INPUT, 70);
    mPatchBay->SetInput(21, SOURCE_STAGEBOX_INPUT, 71);
    MakeSelector();
    const auto left = From(mLinks, "RirizOdu Analogue Input, Number 21");
    // Three two-way value links and the one-way link to the attenuator.
    ASSERT_EQ(left.size(), 4u);
    EXPECT_TRUE(LinkIs(left[0], "RirizOdu Analogue Input, Number 21", 0x1001, SELF, 0x14DB + 10, 255, true));
    EXPECT_TRUE(LinkIs(left[3], "RirizOdu Analogue Input, Number 21", 0x1005, "Digital Attenuator Input Channel 11",
                       0x0100, 0, false));
    const auto right = From(mLinks, "RirizOdu Analogue Input, Number 22");
    // The right preamp is only a destination: it takes its three values from the left input's
    // slots (0x14DB + 10, not + 11) and has no attenuator link. Changing the left value on the
    // surface therefore drives both preamps.
    ASSERT_EQ(right.size(), 3u);
    EXPECT_TRUE(LinkIs(right[0], SELF, 0x14DB + 10, "RirizOdu Analogue Input, Number 22", 0x1001, 0, false));
    EXPECT_TRUE(LinkIs(right[1], SELF, 0x155B + 10, "RirizOdu Analogue Input, Number 22", 0x1003, 0, false));
    EXPECT_TRUE(LinkIs(right[2], SELF, 0x16DB + 10, "RirizOdu Analogue Input, Number 22", 0x1004, 0, false));
    // The pair's processing goes through its left input only.
    EXPECT_TRUE(Mentions(mLinks, "Stereo Image Input Channel 11 - Intermediate"));
    EXPECT_FALSE(Mentions(mLinks, "Gate, Input Channel 12 - Intermediate"));
    EXPECT_FALSE(Mentions(mLinks, "Digital Attenuator Input Channel 12"));
}

// Each input gets a different kind of source, and the object names and link counts show which rack
// objects the selector chose for it.
TEST_F(cChannelSelectorTest, PreampObjectsFollowTheSourceKind)
{
    mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
    // Socket 70 has no preamp; kind 6 socket 0; slot 2 (kind 3) with an AES
    // card of two pairs; slot 1 (kind 2) with an analogue card.
    mPatchBay->SetInput(0, SOURCE_STAGEBOX_INPUT, 70);
    mPatchBay->SetInput(1, SOURCE_STROND_2_INPUT, 0);
    mPatchBay->SetInput(2, SOURCE_IO_MODULE_2_INPUT, 3);
    mPatchBay->SetInput(3, SOURCE_IO_MODULE_2_INPUT, 4);
    mPatchBay->SetInput(4, SOURCE_IO_MODULE_1_INPUT, 5);
    // The slot index counts from 0, so index 1 is the card whose object name ends in 02. It is set
    // before MakeSelector, which records only what the constructor queues.
    mPorts.SetCardID(1, 30);
    MakeSelector();
    EXPECT_FALSE(Mentions(mLinks, "RirizOdu Analogue Input, Number 71"));
    // Input 0 of the first test had a fourth link here, from its preamp. With no preamp behind
    // socket 70 that one is missing, while the attenuator's links to the selector remain.
    EXPECT_EQ(From(mLinks, "Digital Attenuator Input Channel 01").size(), 3u) << "its own links only";
    // Socket 0 of this kind appears as analogue number 33 and, below, as digital number 17. One
    // socket can thus have links to two objects.
    EXPECT_EQ(From(mLinks, "RirizOdu Strond Analogue Input, Number 33").size(), 4u);
    const auto strondDigital = From(mLinks, "RirizOdu Strond Digital Input, Number 17");
    ASSERT_EQ(strondDigital.size(), 1u);
    EXPECT_TRUE(LinkIs(strondDigital[0], "RirizOdu Strond Digital Input, Number 17", 0x1000, SELF, 0x175B + 1, 255,
                       true));
    const auto card = From(mLinks, "Port B Plus AES Option Card, 02");
    ASSERT_EQ(card.size(), 1u) << "preamp 3 links pair 1, preamp 4 nothing";
    EXPECT_TRUE(LinkIs(card[0], "Port B Plus AES Option Card, 02", 0x1002, SELF, 0x175B + 2, 255, true));
    // Socket 5 appears as analogue number 06 (5 + 1) and as digital number 03 (5 / 2 + 1), since a
    // digital object serves two sockets.
    EXPECT_EQ(From(mLinks, "RirizOdu Port B Strond Analogue Input, Slot 1, Number 06").size(), 4u);
    EXPECT_EQ(From(mLinks, "RirizOdu Port B Strond Digital Input, Slot 1, Number 03").size(), 1u);
}

TEST_F(cChannelSelectorTest, AStereoMixExternalInputUsesTheNextSocketForItsRightMember)
{
    mMixer.mNumberOfStereoGroups = 1; // mixes 10 and 11
    mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
    // Only socket 4 is patched; the right member, mix 11, must get socket 5 from it.
    mPatchBay->SetStereoGroupExternal(0, SOURCE_STAGEBOX_INPUT, 4);
    // Inputs 4 and 5 are moved off sockets 4 and 5, so the counts below hold the mix's links only.
    mPatchBay->SetInput(4, SOURCE_STAGEBOX_INPUT, 70);
    mPatchBay->SetInput(5, SOURCE_STAGEBOX_INPUT, 71);
    MakeSelector();
    const auto left = From(mLinks, "RirizOdu Analogue Input, Number 05");
    const auto right = From(mLinks, "RirizOdu Analogue Input, Number 06");
    ASSERT_EQ(left.size(), 4u);
    ASSERT_EQ(right.size(), 3u);
    // The attenuator link is queued last of the left member's four.
    EXPECT_TRUE(LinkIs(left.back(), "RirizOdu Analogue Input, Number 05", 0x1005,
                       "Digital Attenuator, Stereo Group Channel 01 Left", 0x0100, 0, false));
    // As with stereo inputs, the right preamp follows the left member's slot: 0x754B + 10 is mix
    // 10, although the socket belongs to mix 11.
    EXPECT_TRUE(LinkIs(right[0], SELF, 0x754B + 10, "RirizOdu Analogue Input, Number 06", 0x1001, 0, false));
}

TEST_F(cChannelSelectorTest, AMonoMixExternalInputDrivesItsOwnSocketWhateverItsNumber)
{
    // Mono groups 1 and 2 are mixes 0 and 1, on sockets 4 and 6: the odd mix
    // must not reach over to socket 7.
    mPatchBay = std::make_unique<ChannelSelectorFixtureDetail::cTestPatchBay>(mMixer);
    // Inputs 4 and 6 stay on these same sockets, so each preamp has links for an input as well as
    // for a mix. The filter below separates them.
    mPatchBay->SetMonoGroupExternal(0, SOURCE_STAGEBOX_INPUT, 4);
    mPatchBay->SetMonoGroupExternal(1, SOURCE_STAGEBOX_INPUT, 6);
    MakeSelector();
    const struct
    {
        int mMix;
        std::string mPreamp;
        std::string mAttenuator;
    } cases[] = {{0, "RirizOdu Analogue Input, Number 05", "Digital Attenuator, Mono Group Channel 01 "},
                 {1, "RirizOdu Analogue Input, Number 07", "Digital Attenuator, Mono Group Channel 02 "}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mMix);
        std::vector<sRecordedLink> mix;
        // Mix preamp values have their slots from 0x754B up and input slots lie below that. The
        // attenuator is tested by name because that link does not end at the selector.
        for (const sRecordedLink &link : From(mLinks, c.mPreamp))
            if ((link.mDestination == SELF && link.mDestinationParameter >= 0x754B) ||
                link.mDestination == c.mAttenuator)
                mix.push_back(link); // not the input on the same socket
        ASSERT_EQ(mix.size(), 4u);
        // Each mix uses its own slot, so mix 1 gets 0x754C, 0x758C and 0x764C. Both mixes must
        // have the full set of four two-way and attenuator links, as neither is the right member
        // of a pair.
        EXPECT_TRUE(LinkIs(mix[0], c.mPreamp, 0x1001, SELF, UWORD(0x754B + c.mMix), 255, true));
        EXPECT_TRUE(LinkIs(mix[1], c.mPreamp, 0x1003, SELF, UWORD(0x758B + c.mMix), 255, true));
        EXPECT_TRUE(LinkIs(mix[2], c.mPreamp, 0x1004, SELF, UWORD(0x764B + c.mMix), 255, true));
        EXPECT_TRUE(LinkIs(mix[3], c.mPreamp, 0x1005, c.mAttenuator, 0x0100, 0, false));
    }
    for (const sRecordedLink &link : From(mLinks, "RirizOdu Analogue Input, Number 08"))
        EXPECT_LT(link.mDestinationParameter, 0x754B) << "socket 7 is input 7's only";
}

// A mix counts as visited when its graphic EQ has a link. The second member of a stereo pair is
// passed over because the first one stands for both.
TEST_F(cChannelSelectorTest, TheMixWalkVisitsOnlyMixesWithTheirOwnProcessing)
{
    struct sCase
    {
        const char *mName;
        eMainMixMode mMode;
        bool mStereoMain;
        std::vector<int> mMains; // mix numbers of the main buses visited
        std::vector<int> mSkipped;
    };
    // 10 mono groups, 1 mono FX send (10), 10 mono auxes (11-20), mains from 21.
    const sCase cases[] = {
        {"LR stereo", MAIN_MIX_MODE_LR, true, {21}, {22}},
        {"LR mono", MAIN_MIX_MODE_LR, false, {21, 22}, {}},
        {"mode 2 stereo", MAIN_MIX_MODE_LR_MSUM, true, {21, 23}, {22, 24}},
        {"mode 5 stereo", MAIN_MIX_MODE_5P1_SURROUND, true, {21, 23, 24, 25}, {22, 26}},
        {"mode 5 mono", MAIN_MIX_MODE_5P1_SURROUND, false, {21, 22, 23, 24, 25, 26}, {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Starts again from the defaults, so that no setting of the previous case carries over.
        mMixer = sMixerConfigurationSettings::Default();
        mMixer.mNumberOfMonoFXSends = 1;
        mMixer.mMainMixMode = c.mMode;
        mMixer.mMainLRStereo = c.mStereoMain;
        mMixer.mNumberOfMonoMatrices = 1;
        {
            // The selector goes first because it was given a raw pointer to the patch bay. The
            // patch bay must go too, or MakeSelector would keep the one built from the previous
            // case's configuration.
            cSyscallPollLocker lock;
            mSelector.reset();
            mPatchBay.reset();
        }
        MakeSelector();
        // Mixes count from 0 here but from 1 in object names, so mix 20 looks for number 21.
        auto geq = [this](int mix) {
            char name[64];
            std::snprintf(name, sizeof name, GraphicEQProtocol::INTERMEDIATE_NAME, mix + 1);
            return Mentions(mLinks, name);
        };
        EXPECT_TRUE(geq(0));
        EXPECT_FALSE(geq(10)) << "the FX send";
        EXPECT_TRUE(geq(11));
        // In "mode 5 stereo", for instance, 21 and 25 stand for the pairs 21/22 and 25/26, while
        // 23 and 24 are visited singly.
        for (int m : c.mMains)
            EXPECT_TRUE(geq(m)) << m;
        for (int m : c.mSkipped)
            EXPECT_FALSE(geq(m)) << m;
        // The PAFL bus (two mixes) is skipped, then the matrix.
        const int matrix = 21 + mMixer.GetNumberOfMainMixChannels() + 2;
        EXPECT_FALSE(geq(matrix - 1));
        EXPECT_TRUE(geq(matrix));
    }
}

TEST_F(cChannelSelectorTest, PatchAndConfigurationChangesMoveOnlyThePreampLinks)
{
    MakeSelector();
    mPatchBay->SetInput(7, SOURCE_STAGEBOX_INPUT, 30);
    // The second argument, 1, asks for removal. The links name preamp 31, the socket patched a
    // line earlier and not the one linked at construction: the patch is read at the time of the
    // call. Links of an old patch must therefore be removed while that patch is still in place.
    const auto removed = LinksOf([this] { mSelector->LinkInputMicPre(7, 1); });
    ASSERT_EQ(removed.size(), 4u);
    for (const sRecordedLink &link : removed)
        EXPECT_EQ(link.mRemove, 1);
    EXPECT_EQ(removed[0].mSource, "RirizOdu Analogue Input, Number 31");

    // A new stereo pair: the old pair's preamps and attenuators go first,
    // then everything of the new layout is linked.
    mInputs.mStereo[0] = 1;
    // The selector reads mInputs through the callback it was given, so the changed pair is seen on
    // this call without being passed in.
    const auto relinked = LinksOf([this] { mSelector->NewInputStereoConfiguration(); });
    ASSERT_FALSE(relinked.empty());
    EXPECT_EQ(relinked.front().mRemove, 1);
    EXPECT_TRUE(Mentions(relinked, "Stereo Image Input Channel 01 - Intermediate"));

    // A new mixer configuration: part 1 removes mix preamp links only (none
    // here: no mix has an external input), part 2 adds the new mixes.
    mMixer.mNumberOfMonoGroups = 12;
    // Like the input settings, the mixer configuration is read through a callback. The two parts
    // are recorded separately to show that the first queues no additions and the second no
    // removals.
    const auto part1 = LinksOf([this] { mSelector->NewMixerConfigurationPart1(); });
    EXPECT_TRUE(part1.empty());
    const auto part2 = LinksOf([this] { mSelector->NewMixerConfigurationPart2(); });
    // With twelve mono groups the last one is mix 11, named with number 12.
    EXPECT_TRUE(Mentions(part2, "Graphic EQ, Mix Channel 12 - Intermediate"));
    for (const sRecordedLink &link : part2)
        EXPECT_EQ(link.mRemove, 0);
}

TEST_F(cChannelSelectorTest, ThePAFLNumberMovesTheClearLink)
{
    MakeSelector();
    // The selector starts at PAFL number 0, so this first move also gives two links: one removed
    // and one added. Send drains the core before it returns, so the links are there when LinksOf
    // copies them.
    const auto toTwo =
        LinksOf([this] { Send(ChannelSelectorProtocol::PARAM_PAFL_NUMBER, {2}); });
    ASSERT_EQ(toTwo.size(), 2u);
    const auto moved = LinksOf([this] { Send(ChannelSelectorProtocol::PARAM_PAFL_NUMBER, {5}); });
    ASSERT_EQ(moved.size(), 2u);
    // The removal has to name the old number, 2, and come before the new link. This also shows
    // that the first move was remembered.
    EXPECT_TRUE(LinkIs(moved[0], SELF, 0x77CB, DCALevelsAndMutesProtocol::OBJECT_NAME,
                       DCALevelsAndMutesProtocol::Clear(2), 0, false));
    // LinkIs does not look at mRemove, so the direction of each change is checked apart.
    EXPECT_EQ(moved[0].mRemove, 1);
    EXPECT_TRUE(LinkIs(moved[1], SELF, 0x77CB, DCALevelsAndMutesProtocol::OBJECT_NAME,
                       DCALevelsAndMutesProtocol::Clear(5), 0, false));
    EXPECT_EQ(moved[1].mRemove, 0);
    // A number past the PAFL numbers would reach another method: refused.
    testing::internal::CaptureStdout();
    const auto refused = LinksOf([this] { Send(ChannelSelectorProtocol::PARAM_PAFL_NUMBER, {10}); });
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(refused.empty());
    // The refused number must not be stored either. The existing link is still the one for 5, and
    // the next move builds its removal from the stored number.
    EXPECT_EQ(mSelector->GetPAFLNumber(), 5);
    EXPECT_NE(trace.find("PAFL number 10 refused"), std::string::npos) << trace;
}
