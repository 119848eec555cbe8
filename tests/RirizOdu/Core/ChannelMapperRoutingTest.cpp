// The patch bay's links to the objects it keeps in step, the virtual sound
// check, the output, insert-return, external-input and rack patches, the
// polarities and the surface's headphone PAFL.
#include "RirizOdu/Core/ChannelMapperFixture.h"

#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <cstdio>
#include <string>

namespace ChannelMapperFixture
{
namespace ChannelMapperRoutingTest
{
// --- Links and other objects kept in step ---------------------------------------

// A rack object's name from its protocol format and number.
std::string Numbered(const char *format, int number)
{
    // The buffer holds 63 characters and the terminator. snprintf cuts a longer name instead of
    // writing past it. The format has to take exactly one int.
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Stands in for the option cards: slot 1 alone answers as a Zorvane card, and each mic-pre notice
// is kept as text, so output 3 of slot 1 gaining a preamp reads "1/3 on". The mapper holds a
// pointer to this local object and outlives the test body, so a test clears it with
// SetOptionCards(nullptr) before returning.
class cOptionCardsRecorder : public cChannelMapperOptionCards
{
public:
    bool IsZorvaneCard(UBYTE slot) const override { return slot == 1; }
    void OutputHasMicPre(UBYTE slot, UBYTE output, bool hasMicPre) override
    {
        mCalls.push_back(std::to_string(slot) + "/" + std::to_string(output) + (hasMicPre ? " on" : " off"));
    }
    std::vector<std::string> mCalls;
};

// The mapper finds both ends of a link by object name, so two probes carrying the expected names
// are enough to see it. The last argument of LinkMicPreToZerodB selects the direction: false makes
// the links, true takes the same ones away.
TEST_F(cChannelMapperTest, ZeroDBMicPreLinksAreMadeAndRemovedByName)
{
    Start();
    cProbe *zero = nullptr;
    cProbe *preamp = nullptr;
    std::unique_ptr<cProbe> zeroOwner, preampOwner;
    {
        cSyscallPollLocker lock;
        zeroOwner = std::make_unique<cProbe>("Zero dB Mic-Pre", 4);
        // Names count from 1 while sources count from 0: stagebox input 4 is the preamp named
        // Number 05.
        preampOwner = std::make_unique<cProbe>("RirizOdu Analogue Input, Number 05", 8);
        zero = zeroOwner.get();
        preamp = preampOwner.get();
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STAGEBOX_INPUT, 4), false);
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STROND_1_INPUT, 32), false); // no such socket
        mMapper->LinkMicPreToZerodB(Source(SOURCE_ZORVANE_INPUT, 0), false);   // no preamp
    }
    // The links are made by messages between objects, so the core has to run with the lock
    // released before the inform lists can be read.
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        for (UWORD parameter : {0x1000, 0x1001, 0x1002})
            EXPECT_EQ(zero->GetNumberOfInformListItems(parameter), 1) << parameter;
        for (UWORD parameter : {0x1001, 0x1003, 0x1004})
            EXPECT_EQ(preamp->GetNumberOfInformListItems(parameter), 1) << parameter; // both ways
        // One sync for each of the three linked parameters. The two refused sources would have
        // raised the count had they linked anything.
        EXPECT_EQ(zero->mSyncs.size(), 3u);
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STAGEBOX_INPUT, 4), true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    for (UWORD parameter : {0x1000, 0x1001, 0x1002})
        EXPECT_EQ(zero->GetNumberOfInformListItems(parameter), 0) << parameter;
    // Both owners were declared before this lock and would otherwise be destroyed after it is
    // released. Resetting them here removes the probes while the lock is still held.
    zeroOwner.reset();
    preampOwner.reset();
}

// Gain sharing needs a Zorvane card in the slot and a source that has a preamp. Of the three calls
// one meets both conditions, and the single recorded notice at the end shows that the other two
// stopped early.
TEST_F(cChannelMapperTest, GainSharingLinksAPreampToAZorvaneCardOutput)
{
    Start();
    cOptionCardsRecorder cards;
    std::unique_ptr<cProbe> preamp, card;
    {
        cSyscallPollLocker lock;
        // Strond analogue inputs are numbered through both ports: the first port has 32 sockets,
        // so input 2 of the second is 32 + 2 + 1 = 35. The card name also counts from 1, which
        // makes slot 1 card number 2.
        preamp = std::make_unique<cProbe>(Numbered(IOObjectNames::RACK_STROND_ANALOGUE_INPUT, 35).c_str(), 8);
        card = std::make_unique<cProbe>(Numbered(OptionCardProtocol::ZORVANE_CARD_NAME, 2).c_str(), 0x210);
        mMapper->SetOptionCards(&cards);
        mMapper->DoGainSharingLinking(1, 3, Source(SOURCE_STROND_2_INPUT, 2), false);
        mMapper->DoGainSharingLinking(0, 3, Source(SOURCE_STROND_2_INPUT, 2), false); // not a Zorvane card
        mMapper->DoGainSharingLinking(1, 4, Source(SOURCE_ZORVANE_INPUT, 2), false);  // no preamp
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    for (UWORD parameter : {0x1001, 0x1004, 0x1003})
        EXPECT_EQ(preamp->GetNumberOfInformListItems(parameter), 1) << parameter;
    // The low byte of the card's parameter is the output counted from 1, so output 3 gives 4 in
    // each of the three parameter groups.
    for (UWORD parameter : {0x1004, 0x1104, 0x1204})
        EXPECT_EQ(card->GetNumberOfInformListItems(parameter), 1) << parameter;
    EXPECT_EQ(cards.mCalls, std::vector<std::string>{"1/3 on"});
    mMapper->SetOptionCards(nullptr);
    preamp.reset();
    card.reset();
}

// An output patched to a Zorvane card before the cards could be asked (the
// stored patch at start) gets its gain-sharing links once the cards arrive.
TEST_F(cChannelMapperTest, OutputsPatchedBeforeTheCardsArriveAreLinkedForGainSharingThen)
{
    Start();
    cOptionCardsRecorder cards;
    std::unique_ptr<cProbe> preamp, card;
    {
        cSyscallPollLocker lock;
        preamp = std::make_unique<cProbe>(Numbered(IOObjectNames::RACK_STROND_ANALOGUE_INPUT, 35).c_str(), 8);
        card = std::make_unique<cProbe>(Numbered(OptionCardProtocol::ZORVANE_CARD_NAME, 2).c_str(), 0x210);
    }
    std::vector<sAudioSource> outputs = Muted(128);
    // Output 3 of the module in slot 1 takes the same source as in the direct gain-sharing test,
    // so the same preamp, card and "1/3 on" notice are expected by way of the patch message.
    outputs[3] = Source(SOURCE_STROND_2_INPUT, 2);
    Send(UWORD(P_FIRST_IO_MODULE_OUTPUT_PATCH + 1), SourceTable(outputs));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(preamp->GetNumberOfInformListItems(0x1001), 0) << "linked with no cards to ask";
        // Handing over the cards is what triggers the linking: no further patch message is sent,
        // so the mapper has to go back over the outputs it already holds.
        mMapper->SetOptionCards(&cards);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    for (UWORD parameter : {0x1001, 0x1004, 0x1003})
        EXPECT_EQ(preamp->GetNumberOfInformListItems(parameter), 1) << parameter;
    EXPECT_EQ(cards.mCalls, std::vector<std::string>{"1/3 on"});
    mMapper->SetOptionCards(nullptr);
    preamp.reset();
    card.reset();
}

// An FX unit's short return and a channel fed from that unit exclude each other. Patching either
// side of the unit to an input switches its short return off and informs listeners, while the
// other units keep theirs.
TEST_F(cChannelMapperTest, AnFXReturnFeedingAChannelEndsTheUnitsShortReturn)
{
    Start();
    EXPECT_EQ(Link(P_FIRST_FX_SHORT_RETURN + 1), std::vector<tBytes>{{1}});
    tBytes table = DefaultTableA();
    // A source record takes three bytes, the type first and the number last, so channel 9 begins
    // at byte 27. Returns come in pairs per unit: number 3 is 3 / 2 = unit 1, with remainder 1 for
    // the right side.
    table[3 * 9] = SOURCE_FX_RETURN;
    table[3 * 9 + 2] = 3; // FX unit 1, right
    Send(P_INPUT_SOURCE_A, table);
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_FX_SHORT_RETURN + 1), std::vector<tBytes>{{0}});
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsFXShortReturn(1));
    EXPECT_TRUE(mMapper->IsFXShortReturn(0));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 9), 0, 0, 0, 13, 11));
}
// Every parameter and the base methods with payloads of every awkward length
// and random bytes: nothing is read past a payload (the sanitizers watch),
// the core keeps running and the router image keeps its size.
TEST_F(cChannelMapperTest, ArbitraryPayloadsOnEveryParameterDoNoHarm)
{
    Start();
    // The fixed seed gives the same payloads on each run, so a failure can be repeated.
    std::mt19937 random(18);
    // The lengths sit on and beside the sizes where a length check can be off by one. A table of
    // 128 three-byte sources takes 384 bytes, hence 383, 384 and 385.
    const int lengths[] = {0, 1, 2, 3, 19, 128, 129, 383, 384, 385};
    // Refused payloads print a trace. Capturing the output keeps these many lines out of the test
    // log; the text itself is dropped after the loop.
    testing::internal::CaptureStdout();
    // Walks the base methods 0 to 21, then jumps to the parameters from 0x1000 up to 0x118F. The
    // numbers between are not tried.
    for (UWORD method = 0; method < 0x1190; method = UWORD(method < 21 ? method + 1 : method < 0x1000 ? 0x1000 : method + 1))
    {
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
            method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE || (method > 1 && method < 10))
            continue; // list keeping and the status methods of the base
        for (int length : lengths)
        {
            tBytes payload(static_cast<size_t>(length), 0);
            for (UBYTE &byte : payload)
                byte = UBYTE(random());
            SyscallSendMessage(
                MakeCoreMessage(LOCAL_CONNECTION_ID, mMapper->GetHandle(), mPeer->GetHandle(), method, payload));
        }
        // Lets the core work through the messages in batches while more are still to be sent.
        if (method % 64 == 0)
            cCoreRunner::Settle();
    }
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    // The monitor processor's start index depends on the size of the blocks laid out before it, so
    // an unchanged 3624 shows that no payload altered the layout.
    EXPECT_EQ(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR), 3624);
    // The random records that name a send point were taken; the others,
    // most of them, were refused.
    EXPECT_GT(mMapper->CountDirty(), 0);
    for (int i = 0; i < 128; ++i)
        EXPECT_LE(mMapper->GetActiveInputSourceValue(UBYTE(i)), 4) << i;
    // strlen also relies on the terminator, so this checks that a random name payload still leaves
    // a terminated string of at most 18 characters.
    for (int group = 0; group < 12; ++group)
        EXPECT_LE(strlen(mMapper->GetTalkbackGroupName(group)), 18u);
}

// --- Virtual sound check ------------------------------------------------------------

// The patch bay with a hand on the virtual sound-check settings, which their
// own messages change in the running rack.
class cMapperWithSoundCheck : public cChannelMapper
{
public:
    using cChannelMapper::cChannelMapper;
    // Writes the two settings straight into the mapper and repatches nothing. The caller holds the
    // lock and then calls the Configure method for the side it wants rebuilt: the Zorvane outputs
    // for recording, the inputs for playback.
    void SetSoundCheck(UBYTE port, SLONG mode)
    {
        *mVirtualSoundCheckPort = port;
        *mVirtualSoundCheckMode = mode;
    }
};

// Swaps the fixture's mapper for one whose sound-check settings can be set directly. The inherited
// helpers go on working because mMapper is pointed at the replacement.
class cChannelMapperSoundCheckTest : public cChannelMapperTest
{
protected:
    // Runs the normal start first and then rebuilds storage, identification and mapper in that
    // order, since the latter two are constructed on the storage. The old driver goes first, and
    // the lock is held throughout so the core does not run halfway through the exchange.
    void StartWithSoundCheck()
    {
        Start();
        cSyscallPollLocker lock;
        mDriver.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE,
                                                                false, false);
        mIdentification = MakeNetObject<cZKIdentification>(*mStorage);
        mSoundCheck = MakeNetObject<cMapperWithSoundCheck>(*mStorage, nullptr, nullptr, nullptr, mFilter);
        mMapper = mSoundCheck.get();
        // The new mapper knows nothing of the recorder given to the old one, so it has to be set
        // again before channel link calls can be observed.
        mMapper->SetChannelSelectorManager(&mLinks);
    }
    // Runs before the base fixture's destructor, so the mapper is released while the storage it
    // was built on still exists. Left to the member's own destruction, it would go after the lock
    // was released.
    ~cChannelMapperSoundCheckTest() override
    {
        cSyscallPollLocker lock;
        mSoundCheck.reset();
    }
    tNetObjectPtr<cMapperWithSoundCheck> mSoundCheck;
};

// While recording, an output of the block takes the route of the input with the same number in
// place of its own patch. The stored patch is not overwritten, which is why switching off and
// configuring again brings the muted output back.
TEST_F(cChannelMapperSoundCheckTest, RecordingOnZorvaneBlockAFollowsTheInputsAndTheStoredPatchReturns)
{
    StartWithSoundCheck();
    {
        cSyscallPollLocker lock;
        mSoundCheck->SetSoundCheck(3, cChannelMapperBase::VIRTUAL_SOUND_CHECK_RECORD);
        mMapper->ConfigureZorvaneOutputPatchBay();
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 5), 12, 0, 0, 5, 5)); // input 5's source
        // The coefficient index of a stagebox source is 2 + 2 * socket. Input 5 gives 12 above;
        // input 127 is on socket 63 and gives 2 + 126 = 128.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 127), 2 + 126, 0, 0, 5, 63));
        // Block A covers 128 outputs from offset 48, so offset 176 is the first one past it.
        EXPECT_EQ(mMapper->GetChannelMap(2902 + 176).mMute, 1); // block B keeps its patch
    }
    // Repatching an input moves its recording with it.
    tBytes table = DefaultTableA();
    // Input 5's record starts at byte 15, with its number in byte 17. No Configure call follows
    // the message: the input patch has to carry the recording output along by itself.
    table[3 * 5] = SOURCE_DELAY_UNIT;
    table[3 * 5 + 2] = 1;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 5), 0, 0, 0, 3, 1));
        mSoundCheck->SetSoundCheck(3, cChannelMapperBase::VIRTUAL_SOUND_CHECK_OFF);
        // The mode alone changes no route. The outputs return to their stored patch when the patch
        // bay is configured again.
        mMapper->ConfigureZorvaneOutputPatchBay();
        EXPECT_EQ(mMapper->GetChannelMap(2902 + 48 + 5).mMute, 1);
    }
}

// During playback the stored source and the routed source differ. A new patch is stored and
// reported as usual, but the channel goes on hearing the virtual source until playback ends, and
// then moves to the patch received meanwhile.
TEST_F(cChannelMapperSoundCheckTest, PlaybackKeepsTheChannelOnItsVirtualSourceWhileItsPatchChanges)
{
    StartWithSoundCheck();
    {
        cSyscallPollLocker lock;
        mSoundCheck->SetSoundCheck(4, cChannelMapperBase::VIRTUAL_SOUND_CHECK_PLAYBACK);
        mMapper->ConfigureInputPatchBay();
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 0, 0, 0, 9, 172 + 6));
    }
    mLinks.mCalls.clear();
    tBytes table = DefaultTableA();
    // Changes just the number byte, so channel 6 stays on the stagebox and moves to socket 50.
    table[3 * 6 + 2] = 50;
    Send(P_INPUT_SOURCE_A, table);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 6).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 50)));
    // The channel's links still follow the stored patch: two calls for channel 6, true before
    // false, although the route it hears does not move.
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{6, true}, {6, false}}));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 0, 0, 0, 9, 172 + 6));
    mSoundCheck->SetSoundCheck(4, cChannelMapperBase::VIRTUAL_SOUND_CHECK_OFF);
    mMapper->ConfigureInputPatchBay();
    // Socket 50 gives the coefficient index 2 + 2 * 50 = 102, so the patch sent during playback
    // has now taken effect.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 102, 0, 0, 5, 50));
}

// --- Output, insert-return, external-input and rack patching -------------------

class cInsertRecorder : public cChannelMapperInsertTargets
{
public:
    void AssignInputInsert1(UBYTE channel, bool assigned, bool internal) override
    {
        mInputs.push_back({1, channel, assigned, internal});
    }
    void AssignInputInsert2(UBYTE channel, bool assigned, bool internal) override
    {
        // The first field tells the insert points apart, 1 or 2 for the inputs and 0 for the
        // mixes, so both input callbacks can share one list and keep their order.
        mInputs.push_back({2, channel, assigned, internal});
    }
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override
    {
        mMixes.push_back({0, mix, assigned, internal});
    }
    struct sCall
    {
        int mWhich;
        // Wider than the UBYTE it is filled from, so an expected value such as mix + 1, which is
        // an int, fits a braced initialiser without narrowing.
        int mChannel;
        bool mAssigned;
        bool mInternal;
        // EXPECT_EQ needs this to compare single calls and whole vectors of them.
        bool operator==(const sCall &o) const
        {
            return mWhich == o.mWhich && mChannel == o.mChannel && mAssigned == o.mAssigned && mInternal == o.mInternal;
        }
    };
    std::vector<sCall> mInputs;
    std::vector<sCall> mMixes;
};

// A stereo destination has one source record for its two sides. A mono mix goes to both sides,
// while a physical input supplies the left and the socket after it the right.
TEST_F(cChannelMapperTest, StereoGroupExternalInputTakesAMonoMixOnBothSidesAndAnInputPair)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfStereoGroups = 2;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    EXPECT_EQ(Link(P_STEREO_GROUP_EXTERNAL_INPUTS).size(), 1u);
    UWORD base = 0;
    UBYTE mix = 0;
    UBYTE aux = 0;
    {
        cSyscallPollLocker lock;
        // The external inputs lie 64 entries into the mix processor's block and are indexed by mix
        // channel.
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 64);
        mix = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0);
        aux = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1);
    }
    // The right side is mix + 1, which has to stay within the 64 entries that start at base.
    ASSERT_LT(mix, 63);
    std::vector<sAudioSource> table = Muted(32);
    table[0] = Source(SOURCE_MONO_AUX, 1);
    table[5] = Source(SOURCE_STAGEBOX_INPUT, 9); // a group this configuration lacks
    Send(P_STEREO_GROUP_EXTERNAL_INPUTS, SourceTable(table));
    EXPECT_EQ(Payloads(*mWatcher, P_STEREO_GROUP_EXTERNAL_INPUTS), std::vector<tBytes>{SourceTable(table)});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 0, 0, 0, 2, UWORD(768 + aux)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 0, 0, 0, 2, UWORD(768 + aux)));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_STEREO_GROUP_EXTERNAL_INPUTS + 0));
        // The record for the group that is not configured is still stored and flagged, so the
        // dirty count is 2 although one group was routed.
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_STEREO_GROUP_EXTERNAL_INPUTS + 5));
        EXPECT_EQ(mMapper->CountDirty(), 2);
    }
    table[0] = Source(SOURCE_STAGEBOX_INPUT, 4);
    Send(P_STEREO_GROUP_EXTERNAL_INPUTS, SourceTable(table));
    cSyscallPollLocker lock;
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 10, 0, 0, 5, 4));
    // Sockets 4 and 5 form the pair, with coefficient indices 2 + 8 = 10 and 2 + 10 = 12.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 12, 0, 0, 5, 5));
}

// One changed table makes the mapper tell the insert targets about all 128 channels, not just the
// changed ones, while the dirty flags go to the two records that differ. An identical table is
// recognised and causes no calls.
TEST_F(cChannelMapperTest, AnInsertReturnChangeAssignsEveryInsertAndOnlyChangedRecordsAreFlagged)
{
    Start();
    cInsertRecorder inserts;
    UWORD base = 0;
    std::unique_ptr<cProbe> zero, preamp;
    {
        cSyscallPollLocker lock;
        zero = std::make_unique<cProbe>("Zero dB Mic-Pre", 4);
        preamp = std::make_unique<cProbe>("RirizOdu Analogue Input, Number 11", 8);
        mMapper->SetInsertTargets(&inserts);
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_INPUT_PROCESSOR) + 512);
    }
    std::vector<sAudioSource> table = Muted(128);
    table[3] = Source(SOURCE_STAGEBOX_INPUT, 10);
    table[5] = Source(SOURCE_FX_RETURN, 2);
    Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(table));
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(inserts.mInputs.size(), 128u);
        EXPECT_EQ(inserts.mInputs[3], (cInsertRecorder::sCall{1, 3, true, false}));
        // An FX return is a source inside the desk, so the insert is reported as internal. The
        // stagebox socket above is assigned but external, and the muted record below is neither.
        EXPECT_EQ(inserts.mInputs[5], (cInsertRecorder::sCall{1, 5, true, true}));
        EXPECT_EQ(inserts.mInputs[6], (cInsertRecorder::sCall{1, 6, false, false}));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + 3)), 22, 0, 0, 5, 10));
        EXPECT_EQ(mMapper->CountDirty(), 2);
        inserts.mInputs.clear();
    }
    // The same table again changes nothing and assigns nothing.
    Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(table));
    // Gives the link messages time to arrive, so the inform list read below is in its final state.
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_TRUE(inserts.mInputs.empty());
    // The returning socket was tied to the 0 dB preamp and let go again.
    EXPECT_GE(zero->mSyncs.size(), 1u);
    EXPECT_EQ(zero->GetNumberOfInformListItems(0x1000), 0);
    mMapper->SetInsertTargets(nullptr);
    zero.reset();
    preamp.reset();
}

// One stereo record has to reach both mix channels when it is assigned and again when it is muted;
// releasing just the left would leave the right insert switched in.
TEST_F(cChannelMapperTest, AMutedStereoMixInsertReturnReleasesBothSides)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfStereoAuxes = 1;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    cInsertRecorder inserts;
    UBYTE mix = 0;
    UWORD base = 0;
    {
        cSyscallPollLocker lock;
        mMapper->SetInsertTargets(&inserts);
        mix = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 192);
    }
    std::vector<sAudioSource> table = Muted(32);
    table[0] = Source(SOURCE_DYNAMICS_UNIT, 6);
    Send(P_STEREO_AUX_INSERT_RETURNS, SourceTable(table));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(inserts.mMixes, (std::vector<cInsertRecorder::sCall>{{0, mix, true, true}, {0, mix + 1, true, true}}));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 0, 0, 0, 12, 6));
        // The dynamics unit number is the left side and the next number the right: 6 and 7.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 0, 0, 0, 12, 7));
        inserts.mMixes.clear();
    }
    table[0] = Source(SOURCE_MUTED_CHANNEL, 0);
    Send(P_STEREO_AUX_INSERT_RETURNS, SourceTable(table));
    cSyscallPollLocker lock;
    // Muting reports not assigned and not internal for both sides.
    EXPECT_EQ(inserts.mMixes, (std::vector<cInsertRecorder::sCall>{{0, mix, false, false}, {0, mix + 1, false, false}}));
    EXPECT_EQ(mMapper->GetChannelMap(UWORD(base + mix)).mMute, 1);
    mMapper->SetInsertTargets(nullptr);
}

// A whole-table patch must not disturb records that have another purpose: outputs 14 and 15 belong
// to the surface's headphones, and record 400 has no output behind it. Changes to these three are
// dropped without a dirty flag, while the changed records around them are applied.
TEST_F(cChannelMapperTest, ZorvaneOutputsSkipTheHeadphonePairAndTheUnusedRecords)
{
    Start();
    std::vector<sAudioSource> table;
    {
        cSyscallPollLocker lock;
        // Starts from the table the mapper holds now, so the records edited below are the only
        // differences and the dirty count can be exact.
        for (int k = 0; k < 512; ++k)
            table.push_back(mMapper->GetZorvaneOutputSource(k));
    }
    const UWORD base = 2902;
    const sChannelMap headphone = Entry(base + 14);
    table[14] = Source(SOURCE_STAGEBOX_INPUT, 1);
    table[15] = Source(SOURCE_STAGEBOX_INPUT, 2);
    table[20] = Source(SOURCE_STAGEBOX_INPUT, 3);
    table[100] = Source(SOURCE_STAGEBOX_INPUT, 4);
    table[305] = Source(SOURCE_STAGEBOX_INPUT, 5);
    table[400] = Source(SOURCE_STAGEBOX_INPUT, 6);
    Send(P_ZORVANE_OUTPUT_PATCH, SourceTable(table));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 0)));
    EXPECT_TRUE(mMapper->GetChannelMap(base + 14).SameRoute(headphone));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 20), 8, 0, 0, 5, 3));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 100), 10, 0, 0, 5, 4));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 305), 12, 0, 0, 5, 5));
    EXPECT_FALSE(mMapper->GetZorvaneOutputSource(400).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 6)));
    EXPECT_EQ(mMapper->CountDirty(), 3);
    for (int k : {20, 100, 305})
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ZORVANE_OUTPUTS + k)) << k;
}

// The old format has one source per destination. The left conversion moves an odd number of a
// paired source down to the even one, and the right conversion works from that result: main 5
// becomes 4, then 5. Main 2 and the stagebox sockets are not paired and feed both sides.
TEST_F(cChannelMapperTest, LegacyTalkToPAFLRecordsBecomeLeftRightPairs)
{
    struct sCase
    {
        sAudioSource mOld;
        sAudioSource mLeft;
        sAudioSource mRight;
    };
    const sCase cases[] = {
        {Source(SOURCE_MAIN, 5), Source(SOURCE_MAIN, 4), Source(SOURCE_MAIN, 5)},
        {Source(SOURCE_MAIN, 1), Source(SOURCE_MAIN, 0), Source(SOURCE_MAIN, 1)},
        {Source(SOURCE_MAIN, 2), Source(SOURCE_MAIN, 2), Source(SOURCE_MAIN, 2)},
        {Source(SOURCE_STEREO_AUX, 7), Source(SOURCE_STEREO_AUX, 6), Source(SOURCE_STEREO_AUX, 7)},
        {Source(SOURCE_FX_RETURN, 2), Source(SOURCE_FX_RETURN, 2), Source(SOURCE_FX_RETURN, 3)},
        {Source(SOURCE_ZORVANE_INPUT, 301), Source(SOURCE_ZORVANE_INPUT, 300), Source(SOURCE_ZORVANE_INPUT, 301)},
        {Source(SOURCE_STAGEBOX_INPUT, 9), Source(SOURCE_STAGEBOX_INPUT, 9), Source(SOURCE_STAGEBOX_INPUT, 9)},
    };
    for (const sCase &c : cases)
    {
        const sAudioSource left = cChannelMapper::LegacyExternalTalkToPAFLValidationLHS(c.mOld);
        EXPECT_TRUE(left.IsSameSource(c.mLeft)) << c.mOld.mSourceType << "/" << c.mOld.mSourceNumber;
        // Takes the converted left source, not the old record. The two steps have to run in this
        // order.
        EXPECT_TRUE(cChannelMapper::LegacyExternalTalkToPAFLValidationRHS(left).IsSameSource(c.mRight))
            << c.mOld.mSourceType << "/" << c.mOld.mSourceNumber;
    }

    Start();
    std::vector<sAudioSource> old = Muted(8);
    old[0] = Source(SOURCE_ZORVANE_INPUT, 301);
    tBytes payload = SourceTable(old);
    // Eight records of three bytes make 24; the legacy block is 30 bytes long. The filler differs
    // from zero and has to be skipped, which the final position of 30 confirms.
    payload.resize(payload.size() + 6, 0xEE);
    cSyscallPollLocker lock;
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, payload);
    int pos = 0;
    EXPECT_TRUE(mMapper->ExternalTalkToPAFLPatch(message, pos, 1));
    EXPECT_EQ(pos, 30);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 0));
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 1));
    const UWORD monitor = mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR);
    const sChannelMap left = mMapper->GetChannelMap(UWORD(monitor + 40));
    // Right sides lie eight entries after the left ones, so the old record's single source 301
    // ends up as 300 at offset 40 and 301 at offset 48.
    const sChannelMap right = mMapper->GetChannelMap(UWORD(monitor + 48));
    EXPECT_TRUE(SameRoute(left, 0, 0, 0, 9, 300));
    EXPECT_TRUE(SameRoute(right, 0, 0, 0, 9, 301));
    // A short legacy block is not read.
    cJTNetMessage shortMessage = MakeCoreMessage(0, 0, 0, 0, tBytes(29, 0));
    pos = 0;
    // With one byte too few the method returns false and leaves the read position where it was.
    EXPECT_FALSE(mMapper->ExternalTalkToPAFLPatch(shortMessage, pos, 3));
    EXPECT_EQ(pos, 0);
}

// Covers two destinations with their own place in the router image: the talkback source inside the
// monitor processor's block and the FX rack inputs from 3400. The two mono FX sends are configured
// so that the rack has a live default route to compare with.
TEST_F(cChannelMapperTest, TalkbackAndRackPatchesReachTheirDestinations)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoFXSends = 2;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    UWORD monitor = 0;
    {
        cSyscallPollLocker lock;
        monitor = mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR);
    }
    Send(P_TALKBACK_PATCH, SourceTable({Source(SOURCE_STAGEBOX_INPUT, 7)}));
    std::vector<sAudioSource> rack;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(monitor + 16)), 16, 0, 0, 5, 7));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_SOURCE));
        for (int k = 0; k < 32; ++k)
            rack.push_back(mMapper->GetFXRackInputSource(k));
    }
    rack[4] = Source(SOURCE_STAGEBOX_INPUT, 1);
    Send(P_RACK_PATCH, SourceTable(rack));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetFXRackInputSource(4).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 1)));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 4), 4, 0, 0, 5, 1));
    EXPECT_EQ(mMapper->GetChannelMap(3400 + 0).mMute, 0); // FX send 1 is configured
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_RACK_PATCH + 4));
    // One flag for the talkback source and one for rack input 4. The rack records sent back
    // unchanged add none.
    EXPECT_EQ(mMapper->CountDirty(), 2);
}

// Every output-patch parameter refuses a payload one byte short of its
// table, with a trace, and changes nothing.
TEST_F(cChannelMapperTest, ShortOutputPatchesAreRefusedWithATrace)
{
    Start();
    const UWORD parameters[] = {P_LOCAL_OUTPUT_PATCH, P_INPUT_INSERT_RETURN_2_PATCH, P_FIRST_IO_MODULE_OUTPUT_PATCH + 2,
                                P_ZORVANE_OUTPUT_PATCH, P_STROND_2_OUTPUT_PATCH, P_VJ_OUTPUT_PATCH,
                                P_MAIN_EXTERNAL_INPUTS, P_STEREO_MATRIX_INSERT_RETURNS, P_RACK_PATCH, P_TALKBACK_PATCH,
                                P_EXTERNAL_TALK_TO_PAFL_PATCH, P_DYNAMICS_UNIT_PATCH, P_IMX6_PATCH};
    for (UWORD parameter : parameters)
    {
        SCOPED_TRACE(parameter);
        const int length = cChannelMapper::OutputPatchLength(parameter);
        // Also guards the size below: a length of 0 would turn length - 1 into a huge payload.
        ASSERT_GT(length, 0);
        const std::string trace = Send(parameter, tBytes(size_t(length - 1), 0));
        EXPECT_NE(trace.find("needs " + std::to_string(length)), std::string::npos) << trace;
    }
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->CountDirty(), 0);
}

// --- Polarity and the surface's headphone PAFL ----------------------------------

TEST_F(cChannelMapperTest, TheSurfaceHeadphonesHearTheirPAFLBusOnTheConnectionsOutputs)
{
    Start();
    // The first byte selects the connection and the second the PAFL bus. Bus 3 is the source pair
    // 2 * 3 = 6 and 7, routed to addresses 16 + 3 = 19 on the left and 24 + 3 = 27 on the right.
    Send(P_SURFACE_HEADPHONE_PAFL, {1, 3});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 6)));
        EXPECT_TRUE(mMapper->GetZorvaneOutputSource(15).IsSameSource(Source(SOURCE_PAFL, 7)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 14), 0, 0, 0, 10, 19));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 15), 0, 0, 0, 10, 27));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ZORVANE_OUTPUTS + 14));
    }
    Send(P_SURFACE_HEADPHONE_PAFL, {3, 0}); // I/O-module slot 2
    {
        cSyscallPollLocker lock;
        const UWORD slot2 = mMapper->GetChannelMapIndex(cChannelMapper::PORT_IO_MODULE_2);
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(slot2 + 14)), 0, 0, 0, 10, 16));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(slot2 + 15)), 0, 0, 0, 10, 24));
        // Clears the flags of the two accepted changes, so the count of 0 at the end speaks for
        // the refused messages alone.
        mMapper->ResetSceneUpdateDirty();
    }
    EXPECT_NE(Send(P_SURFACE_HEADPHONE_PAFL, {5, 0}).find("Invalid ZorvaneConnection = 5"), std::string::npos);
    EXPECT_NE(Send(P_SURFACE_HEADPHONE_PAFL, {1}).find("needs 2"), std::string::npos);
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->CountDirty(), 0);
}

// A polarity change rebuilds the output's route. During recording the rebuild has to start from
// the recorded input and not from the output's own patch, or the recording would lose its source.
// Slots and outputs out of range are reported by a trace.
TEST_F(cChannelMapperTest, APolarityChangeKeepsARecordingOutputOnItsVirtualSource)
{
    Start();
    Send(P_VIRTUAL_SOUND_CHECK_PORT, {0});
    Send(P_VIRTUAL_SOUND_CHECK_MODE, {1});
    const UWORD slot1 = 2518;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(slot1 + 5), 12, 0, 0, 5, 5));
        mMapper->NewStrondPortBPolarity(0, 5);
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(slot1 + 5), 12, 0, 0, 5, 5));
    }
    EXPECT_NE(Send(P_VIRTUAL_SOUND_CHECK_PORT, {5}).find("port 5 refused"), std::string::npos);
    EXPECT_NE(Send(P_VIRTUAL_SOUND_CHECK_MODE, {3}).find("mode 3 refused"), std::string::npos);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // The refused port 5 left the earlier setting in place.
        EXPECT_EQ(mMapper->GetVirtualSoundCheckPort(), 0);
        mMapper->NewStrondPortBPolarity(3, 0);
        mMapper->NewLocalOutputPolarity(32);
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled Port B Slot Index 3"), std::string::npos) << trace;
    EXPECT_NE(trace.find("output 32 of 32"), std::string::npos) << trace;
}

// A range change patches nothing at once: the next virtual patch message,
// even one that repeats the stored tables, puts every output of the
// recording port on the source the range now gives it.
TEST_F(cChannelMapperTest, AVirtualPatchRepatchesEveryRecordingOutputUnderTheRangeInForce)
{
    Start();
    Send(P_VIRTUAL_SOUND_CHECK_MODE, {1});
    const UWORD blockA = 2902 + 48;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(blockA + 10), 2 + 20, 0, 0, 5, 10)); // input 10's source
    }
    // The range is sent as a 16-bit word, high byte first. The end is exclusive when counted from
    // 0, so 4 keeps inputs 0 to 3 and leaves output 10 outside.
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 4});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetChannelMap(blockA + 10).mMute, 0) << "the range alone patches nothing";
    }
    // Two tables of 128 three-byte records, the ports first and then the channels, each record
    // naming its own number. This repeats the stored tables, so nothing counts as changed and any
    // new route comes from the range.
    tBytes patch;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 128; ++k)
            patch.insert(patch.end(), {UBYTE(side == 0 ? SOURCE_VIRTUAL_SOUND_CHECK_PORT
                                                       : SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL),
                                       0, UBYTE(k)});
    Send(P_VIRTUAL_SOUND_CHECK_PATCH, patch);
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetChannelMap(blockA + 10).mMute, 1) << "outside the range: the output's own patch";
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(blockA + 3), 2 + 6, 0, 0, 5, 3));
    EXPECT_FALSE(mMapper->IsDirty(cChannelMapper::DIRTY_VIRTUAL_OUTPUT_SOURCE + 10));
}

// The start is sent counting from 1 and kept counting from 0, while the end is kept as sent. An
// end of 200 is cut to 128, and an end of 3 below the start of 10 is raised to 10, which leaves an
// empty range.
TEST_F(cChannelMapperTest, SoundCheckRangeIsClampedAndItsLimitsInformed)
{
    Start();
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_END_LIMITS).size(), 1u);
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 0}); // 0 wraps to the last channel
    // The limits go out as two words and a closing zero byte. With the start on the last channel,
    // both the lowest and the highest end are 128.
    EXPECT_EQ(Payloads(*mWatcher, P_VIRTUAL_SOUND_CHECK_END_LIMITS), (std::vector<tBytes>{{0, 128, 0, 128, 0}}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 127);
        EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 128);
    }
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 11});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 200});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 3});
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 10);
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 10);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_VIRTUAL_SOUND_CHECK_RANGE));
}

// From the first socket, an end of 0 is kept: the range is empty, and the
// start's limits say so (1 to 0).
TEST_F(cChannelMapperTest, ASoundCheckRangeEndOfZeroFromTheFirstSocketIsKeptEmpty)
{
    Start();
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_START_LIMITS).size(), 1u);
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 1});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 2});
    // Drops what the two messages above caused, so the limits read below come from the end of 0
    // alone.
    mWatcher->Clear();
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 0});
    EXPECT_EQ(Payloads(*mWatcher, P_VIRTUAL_SOUND_CHECK_START_LIMITS), (std::vector<tBytes>{{0, 1, 0, 0, 0}}));
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 0);
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 0);
}

// An empty range recalled from a status comes back empty, and a recording
// port takes the first input off its output again.
TEST_F(cChannelMapperTest, AnEmptySoundCheckRangeRecalledFromAStatusStaysEmpty)
{
    Start();
    Send(P_VIRTUAL_SOUND_CHECK_PORT, {0});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 0});
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<tBytes> statuses = Payloads(*mPeer, M_REPLY_OK);
    ASSERT_EQ(statuses.size(), 1u);
    ASSERT_EQ(statuses[0].size(), 10332u);
    // Bytes 2562 and 2563 of the status hold the range end as a word. Both are zero for the empty
    // range.
    EXPECT_EQ(statuses[0][2562], 0);
    EXPECT_EQ(statuses[0][2563], 0);
    const UWORD slot1 = 2518;
    // Taken while the range is empty, so this is the output's own patch and the reference for the
    // recall below.
    const sChannelMap ownPatch = Entry(slot1);
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 4});
    Send(P_VIRTUAL_SOUND_CHECK_MODE, {1});
    EXPECT_TRUE(SameRoute(Entry(slot1), 2, 0, 0, 5, 0)) << "input 1's local input recorded on the port";
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_RANGE_END), (std::vector<tBytes>{{0, 4}}));
    // The recall arrives while the port is recording with an end of 4. It has to restore the empty
    // range, inform listeners and repatch the output in one go.
    Send(M_ALL_SET_CURRENT_STORE, statuses[0]);
    EXPECT_EQ(Payloads(*mWatcher, P_VIRTUAL_SOUND_CHECK_RANGE_END), (std::vector<tBytes>{{0, 0}}));
    const sChannelMap recalled = Entry(slot1);
    EXPECT_TRUE(SameRoute(recalled, ownPatch.mCoefficientIndex, ownPatch.mMute, ownPatch.mPolarity,
                          ownPatch.mPortNumber, ownPatch.mAddress))
        << "the output's own patch again";
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 0);
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 0);
}

// Listeners hear the value that was kept, in the form it is sent: 200 is heard as 128 and 3 as 10.
// A start that passes the end moves the end too, and that change is announced before the start.
TEST_F(cChannelMapperTest, AListenerOfTheSoundCheckRangeHearsTheRangeAsKept)
{
    Start();
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_RANGE_START).size(), 1u);
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_RANGE_END).size(), 1u);
    mWatcher->Clear();
    // In range: the word as sent; out of range: the one kept instead.
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 11});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 200});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 3});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 0});
    std::vector<std::pair<UWORD, tBytes>> heard;
    // Both parameters are gathered into one list, since the order between them matters here and
    // separate payload lists would lose it.
    for (const sReceived &received : mWatcher->Take())
        if (received.mMethod == P_VIRTUAL_SOUND_CHECK_RANGE_START || received.mMethod == P_VIRTUAL_SOUND_CHECK_RANGE_END)
            heard.emplace_back(received.mMethod, received.mPayload);
    // The last one: a first socket past the last takes the last along.
    const std::vector<std::pair<UWORD, tBytes>> expected{{P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 11}},
                                                         {P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 128}},
                                                         {P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 10}},
                                                         {P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 127}},
                                                         {P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 128}}};
    EXPECT_EQ(heard, expected);
}

} // namespace ChannelMapperRoutingTest
} // namespace ChannelMapperFixture
