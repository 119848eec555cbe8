// The patch bay's talkback groups, the signal generator and the
// external-input sequence.
#include "RirizOdu/Core/ChannelMapperFixture.h"
#include "Support/TraceCollector.h"

namespace ChannelMapperFixture
{
namespace ChannelMapperTalkbackTest
{
// --- Talkback groups, the signal generator and the external-input sequence -----

class cChannelMapperTalkbackTest : public cChannelMapperTest
{
protected:
    // A configuration with two stereo groups beside the default mixes; the
    // sequences every bus starts with have run out.
    void StartTalkback()
    {
        // The configuration is set while the identification is being prepared, so the patch bay
        // already knows both stereo groups when it lays out its buses.
        Start([](cZKIdentification &identification) {
            sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
            configuration.mNumberOfStereoGroups = 2;
            ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
        });
        {
            cSyscallPollLocker lock;
            // Bus b's external input is router entry mBase + b, because the external inputs begin
            // 64 entries into the mix processor's block.
            mBase = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 64);
            mAux = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
            mStereo = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0);
        }
        // The tests use mAux as an index into 64-byte payloads, and mStereo + 1 as the right bus.
        // So mStereo must stay below 63, and it must be even because a pair starts on an even bus.
        ASSERT_LT(mAux, 64);
        ASSERT_LT(mStereo, 63);
        ASSERT_EQ(mStereo % 2, 0);
        RunOut();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    void RunOut()
    {
        // A source change moves the route on the fourth tick and ends on the fifth, so five ticks
        // finish any sequence started before the call. The loop then proves that all 64 buses are
        // idle.
        Ticks(5);
        cSyscallPollLocker lock;
        for (int m = 0; m < 64; ++m)
            ASSERT_FALSE(mMapper->IsExternalInputChangeRunning(UBYTE(m))) << m;
    }
    sChannelMap ExternalInput(UBYTE bus) { return Entry(UWORD(mBase + bus)); }
    static bool Same(const sChannelMap &a, const sChannelMap &b)
    {
        // Compares the route alone. The entry's changed mark is left out, so an entry that was
        // switched away and back still counts as the same.
        return SameRoute(a, b.mCoefficientIndex, b.mMute, b.mPolarity, b.mPortNumber, b.mAddress);
    }
    UWORD mBase = 0;
    UBYTE mAux = 0;
    UBYTE mStereo = 0;
};

// Saves a status in which the bus is assigned to group 0, removes the assignment, turns talk on
// and then recalls that status. The bus has to move because of the recall alone, with no new talk
// message.
TEST_F(cChannelMapperTalkbackTest, ARecallWhileTalkingSwitchesTheBusesItGivesToTalkback)
{
    StartTalkback();
    const sChannelMap own = ExternalInput(mAux);
    // A mix assignment goes to the active groups, so the group has to be made active before the
    // bus is assigned.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
    ASSERT_FALSE(replies.empty());
    const tBytes assigned = replies.back();
    // With the assignment gone before talk starts, talk finds no bus to take. The check after
    // RunOut confirms that mAux still plays its own source.
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {0});
    Send(P_TALK_1, {1});
    RunOut();
    ASSERT_TRUE(Same(ExternalInput(mAux), own));
    Link(P_TALKBACK_ACTIVATION);
    mWatcher->Take();

    Send(M_ALL_SET_CURRENT_STORE, assigned);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(0, mAux));
        // The recall only starts the sequence. The route itself follows four ticks later, when the
        // address becomes 8, the one a talking bus reads.
        EXPECT_TRUE(mMapper->IsExternalInputChangeRunning(mAux));
    }
    // Group 1 stays the active group: only a bus moved.
    tBytes activation(13, 0);
    // A single 13-byte message is expected, with just its first and last bytes set. Comparing the
    // whole list also catches a second message for the same recall.
    activation[0] = 1;
    activation[12] = 1;
    EXPECT_EQ(Payloads(*mWatcher, P_TALKBACK_ACTIVATION), std::vector<tBytes>{activation});
    Ticks(4);
    EXPECT_EQ(ExternalInput(mAux).mAddress, 8);
}

TEST_F(cChannelMapperTalkbackTest, TalkSwitchesAHeldBusOnTheFourthTickAndBackAgain)
{
    StartTalkback();
    EXPECT_EQ(Link(P_TALKING).size(), 1u);
    const sChannelMap own = ExternalInput(mAux);
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(0, mAux));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS + 0));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_ACTIVE_GROUPS));
    }
    RunOut(); // talk is off: the bus keeps its own source
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
    mWatcher->Take();

    Send(P_TALK_1, {1});
    EXPECT_EQ(Payloads(*mWatcher, P_TALKING), std::vector<tBytes>{{1}});
    // Three ticks leave the old route in place and the fourth replaces it. The sequence still
    // counts as running then, and ends with the fifth tick.
    Ticks(3);
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
    Ticks(1);
    const sChannelMap talking = ExternalInput(mAux);
    EXPECT_FALSE(Same(talking, own));
    EXPECT_EQ(talking.mAddress, 8);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsExternalInputChangeRunning(mAux));
        // The neighbouring bus is in no group, so talk must not start a sequence on it.
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(UBYTE(mAux + 1)));
    }
    Ticks(1);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(mAux));
    }

    Send(P_TALK_1, {0});
    EXPECT_EQ(Payloads(*mWatcher, P_TALKING), std::vector<tBytes>{{0}});
    Ticks(4);
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
}

// The talk byte is a bool: one above 1 still switches talk on and is passed
// on as it came, and the bad byte is filed as an error.
TEST_F(cChannelMapperTalkbackTest, ATalkByteAboveOneTalksAndIsFiledAsABadBool)
{
    StartTalkback();
    for (const UWORD parameter : {P_TALK_1, P_TALK_2})
    {
        Link(parameter);
        // The valid byte 1 is the control case: it must switch talk on just as 2 does, but without
        // any trace.
        for (const UBYTE byte : {UBYTE(2), UBYTE(1)})
        {
            SCOPED_TRACE(testing::Message() << "0x" << std::hex << parameter << " with " << int(byte));
            // Talk is switched off first, so that IsTalkOn afterwards can only be the work of the
            // byte under test.
            Send(parameter, {0});
            mWatcher->Take();
            // The collector starts after the reset message, so it counts the traces of the tested
            // byte alone.
            cTraceCollector traces;
            Send(parameter, {byte});
            {
                cSyscallPollLocker lock;
                EXPECT_TRUE(mMapper->IsTalkOn());
            }
            EXPECT_EQ(Payloads(*mWatcher, parameter), std::vector<tBytes>{{byte}});
            EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean")), byte > 1 ? 1 : 0);
            // The second count pins the type and value in the text as well: byte 2 must be
            // reported as 0x2.
            EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")),
                      byte > 1 ? 1 : 0);
        }
    }
}

// Talking, the active group count and the activation are told, never taken:
// received, each is the base's unhandled method, traced and passed on to no
// listener.
TEST_F(cChannelMapperTalkbackTest, TheToldOnlyParametersReceivedAreTracedAsUnhandled)
{
    StartTalkback();
    for (const UWORD parameter : {P_TALKING, P_ACTIVE_TALKBACK_GROUPS, P_TALKBACK_ACTIVATION})
    {
        SCOPED_TRACE(parameter);
        Link(parameter);
        // Linking may itself bring a message. Emptying the watcher first means that an empty list
        // afterwards proves the received message was not passed on.
        mWatcher->Take();
        cTraceCollector traces;
        Send(parameter, {1});
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown Method: %1 ").arg(parameter)), 1);
        EXPECT_TRUE(Payloads(*mWatcher, parameter).empty());
    }
}

TEST_F(cChannelMapperTalkbackTest, OnlyOneGroupStaysActiveWithoutAdditiveMode)
{
    StartTalkback();
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ACTIVE + 0).size(), 1u);
    EXPECT_EQ(Link(P_ACTIVE_TALKBACK_GROUPS).size(), 1u);
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 2, {1});
    // The watcher sees group 0 go on and then off again: activating group 2 is what released it.
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ACTIVE + 0), (std::vector<tBytes>{{1}, {0}}));
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsTalkbackGroupActive(0));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
    }

    Send(P_TALKBACK_ADDITIVE_MODE, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 4, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 6, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackAdditive());
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_ADDITIVE_MODE));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(4));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(6));
    }
    mWatcher->Take();
    Send(P_TALKBACK_ADDITIVE_MODE, {0});
    // Leaving additive mode keeps the lowest active group, 2, and drops 4 and 6 one after the
    // other. The count is told after each, so it goes from 3 to 2 and then to 1.
    EXPECT_EQ(Payloads(*mWatcher, P_ACTIVE_TALKBACK_GROUPS), (std::vector<tBytes>{{2}, {1}}));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
    EXPECT_FALSE(mMapper->IsTalkbackGroupActive(4));
    EXPECT_FALSE(mMapper->IsTalkbackGroupActive(6));
}

TEST_F(cChannelMapperTalkbackTest, AStereoMixIsAssignedByItsLeftBusAndShortGroupsAreRefused)
{
    StartTalkback();
    EXPECT_EQ(Link(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux)).size(), 1u);
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1).size(), 1u);
    // No group active: nothing is stored and the request bounces back.
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    EXPECT_EQ(Payloads(*mWatcher, UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux)), std::vector<tBytes>{{0}});
    {
        cSyscallPollLocker lock;
        for (int g = 0; g < 12; ++g)
            EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(g, mAux)) << g;
    }

    tBytes assigns(64, 0);
    assigns[mStereo] = 1;
    // Only the left bus is set in the request. The patch bay fills in the right one, and the
    // listeners get the completed table, not the request as sent.
    Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1, assigns);
    tBytes both = assigns;
    both[size_t(mStereo) + 1] = 1;
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ASSIGNS + 1), std::vector<tBytes>{both});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo));
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    }
    // The right bus alone changes nothing, even in an active group.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 1, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mStereo + 1), {0});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    }
    // A table one byte short of 64 is refused whole. Its zeros would otherwise have cleared the
    // pair assigned above.
    const std::string trace = Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1, tBytes(63, 0));
    EXPECT_NE(trace.find("needs 64"), std::string::npos) << trace;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo));
    }
    // Clearing the active groups' assignments keeps inactive groups'.
    tBytes other(64, 0);
    other[mAux] = 1;
    // Group 5 is not active, so the reset below must pass it by, while group 1, which is active,
    // loses both halves of its pair.
    Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 5, other);
    Send(P_TALKBACK_ASSIGN_RESET, {});
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(1, mStereo));
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(5, mAux));
}

// Puts one bus through three sources in turn: its own, the generator and talkback. It also shows
// that a change requested while talkback holds the bus takes effect only after talk ends.
TEST_F(cChannelMapperTalkbackTest, TheSignalGeneratorGivesWayToTalkbackAndAReconfigurationRestartsTheRest)
{
    StartTalkback();
    EXPECT_EQ(Link(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux)).size(), 1u);
    const sChannelMap own = ExternalInput(mAux);
    Send(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux), {1});
    EXPECT_EQ(Payloads(*mWatcher, UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux)), std::vector<tBytes>{{1}});
    Ticks(4);
    const sChannelMap generator = ExternalInput(mAux);
    EXPECT_FALSE(Same(generator, own));
    Ticks(1);

    // Talk takes the bus over the signal generator, and gives it back.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    Send(P_TALK_2, {1});
    Ticks(5);
    const sChannelMap talking = ExternalInput(mAux);
    EXPECT_FALSE(Same(talking, generator));
    EXPECT_EQ(talking.mAddress, 8);
    // While talkback holds the bus the generator's switch waits.
    Send(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux), {0});
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(mAux));
    }

    // A new configuration (here the same one again) starts every bus but
    // the held one.
    {
        cSyscallPollLocker lock;
        mMapper->NewMixerConfiguration();
        for (int m = 0; m < 64; ++m)
            EXPECT_EQ(mMapper->IsExternalInputChangeRunning(UBYTE(m)), m != mAux) << m;
    }
    RunOut();
    Send(P_TALK_2, {0});
    // The generator was unassigned while talk held the bus, so the bus returns to its own source
    // and not to the generator it played before talk.
    Ticks(5);
    const sChannelMap back = ExternalInput(mAux);
    EXPECT_TRUE(Same(back, own)) << back.mPortNumber << " " << back.mAddress << " " << own.mPortNumber << " "
                                 << own.mAddress << " " << generator.mPortNumber << " " << generator.mAddress;
}

} // namespace ChannelMapperTalkbackTest
} // namespace ChannelMapperFixture
