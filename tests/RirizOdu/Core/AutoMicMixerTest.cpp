// The automatic mic mixer's message side: its stored settings and status,
// the parameters, input assignment and the per-input states.
#include "RirizOdu/Core/AutoMicMixerFirstStart.h"
#include "RirizOdu/Core/AutoMicMixerFixture.h"

#include <QFile>

#include <cstring>

namespace AMMP = AutoMicMixerProtocol;

// Parameter messages are posted to the mixer, and the tests check the status it then reports, the
// parameters it forwards and its stored tables. Requests come from the peer, and the screen hears
// the forwards of those parameters that Listen has linked. Take empties the screen's record just
// before the step under test, so that Heard returns what this step caused. Gain words carry an
// offset of 0x8000: 0x8000 is 0 dB and 0x8040 is 0.25 dB. Persistent members are read under the
// lock because messages run on the dispatch thread.
class cAutoMicMixerTest : public cAutoMicMixerFixture
{
protected:
    // The temporary directory is new for each test, so this finds no store file and is a first
    // start. A further Start() within a test is a restart on the file written so far.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }
};

TEST_F(cAutoMicMixerTest, FirstStartAndDamagedStoreGiveTheDefaultStatus)
{
    ASSERT_EQ(AutoMicMixerFirstStart::Status().size(), size_t(AMMP::STATUS_LENGTH));
    EXPECT_EQ(Status(), AutoMicMixerFirstStart::Status());
    // Method 11 answers the same bytes to the asker.
    Post(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<sReceived> replies = mPeer->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, AutoMicMixerFirstStart::Status());

    // A change, then a damaged end sentinel: the next start is a first start.
    Post(AMMP::RACK_MODE, {0});
    // The changed mode must survive an undamaged restart first; otherwise the default status at
    // the end would not prove that the damage was noticed.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Status()[AMMP::STATUS_MODE], 0);
    {
        cSyscallPollLocker lock;
        // The mixer was created on this storage object, so it has to go before the storage does,
        // and both go before the file is changed underneath them.
        mAMM.reset();
        mStorage.reset();
    }
    {
        QFile file(mDir.path() + "/store");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Every byte of the block: whatever the layout, a sentinel breaks.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(bytes[i] ^ 0x5A);
        // Reading has left the position at the end of the file. Without the seek the damaged bytes
        // would be appended and the intact block would stay in front of them.
        file.seek(0);
        file.write(bytes);
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Status(), AutoMicMixerFirstStart::Status());
}

TEST_F(cAutoMicMixerTest, SettingsSurviveARestart)
{
    Post(AMMP::RACK_GATE_DEPTH, AMMWord(GainToUWORD(-5120)));
    // The word is twice the number of passes, so 200 stores a hold of 100.
    Post(AMMP::RACK_HOLD_TIME, AMMWord(200));
    Assign({{3, 5}});
    Post(UWORD(AMMP::RACK_PRIORITY + 5), AMMWord(GainToUWORD(1024)));
    Post(AMMP::RACK_PAFL_SOURCE, {4});
    const std::vector<UBYTE> before = Status();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Status(), before);
    // The status has no field for the PAFL source, so comparing the two statuses does not cover
    // it.
    EXPECT_EQ(mAMM->GetPAFLSourcePoint(), 4);
    EXPECT_EQ(Status()[AMMP::STATUS_ACTIVE + 5], 1);
}

TEST_F(cAutoMicMixerTest, AssigningAnInputMakesItActiveAndForwardsTheTable)
{
    Listen(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5));
    Listen(AMMP::RACK_INPUT_ASSIGN);
    mScreen->Take();
    // The key is the channel and the value the input: input 5 goes to channel 3. The input becomes
    // active without a message of its own, and the listeners get the whole table, not just the
    // changed entry.
    Assign({{3, 5}});
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5)), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(Heard(AMMP::RACK_INPUT_ASSIGN), (std::vector<std::vector<UBYTE>>{Table({{3, 5}})}));
    cSyscallPollLocker lock;
    EXPECT_EQ(mAMM->GetPersistentMembers().mInputToChannel[5], 3);
    EXPECT_EQ(mAMM->GetPersistentMembers().mActiveCount[0], 1);
}

TEST_F(cAutoMicMixerTest, RefusedAssignmentsAnswerWithTheActualTable)
{
    sInputConfigurationSettings pairs;
    pairs.mStereo[4] = 1; // inputs 8 and 9
    ASSERT_NO_FATAL_FAILURE(Start(pairs));
    Listen(AMMP::RACK_INPUT_ASSIGN);
    struct sCase
    {
        const char *mName;
        std::map<int, UWORD> mSent;
        std::map<int, UWORD> mHeld;
    };
    const sCase cases[] = {
        {"one input listed twice lands at its first channel", {{3, 5}, {40, 5}}, {{3, 5}}},
        {"a stereo input is refused", {{3, 5}, {4, 8}}, {{3, 5}}},
        {"input 128 empties its channel and is refused", {{3, 5}, {6, 128}}, {{3, 5}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Empties the table, so that input 5 from the case before cannot make the next one pass.
        Assign({});
        mScreen->Take();
        // Refusals print a trace; it is captured to keep the test output readable and is not
        // checked here.
        testing::internal::CaptureStdout();
        Assign(c.mSent);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(CurrentTable(), Table(c.mHeld));
        // The forward carries the table as held, not as sent, so a screen that showed the refused
        // entry is put right.
        EXPECT_EQ(Heard(AMMP::RACK_INPUT_ASSIGN), (std::vector<std::vector<UBYTE>>{Table(c.mHeld)}));
    }
}

// Going from two AMMs to four halves the channels of each from 32 to 16, and an input keeps its
// position within its AMM. Channel 40 is position 8 of AMM 2 and moves to 16 + 8 = 24. Channel 20
// is position 20 of AMM 1, which no longer exists, so input 20 is unassigned and made inactive.
// The AMMs that appear start with bypass off and best mic on.
TEST_F(cAutoMicMixerTest, ChangingTheNumberOfAMMsMovesAndUnassigns)
{
    ListenRange(AMMP::RACK_BYPASS, 4);
    ListenRange(AMMP::RACK_BMO, 4);
    Listen(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 20));
    Assign({{20, 20}, {40, 40}});
    mScreen->Take();

    Post(AMMP::RACK_NUMBER_OF_AMMS, {4});
    std::vector<UBYTE> table = CurrentTable();
    EXPECT_EQ(table, Table({{24, 40}}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 20)), (std::vector<std::vector<UBYTE>>{{0}}));
    for (int amm : {2, 3})
    {
        EXPECT_EQ(Heard(UWORD(AMMP::RACK_BYPASS + amm)), (std::vector<std::vector<UBYTE>>{{0}}));
        EXPECT_EQ(Heard(UWORD(AMMP::RACK_BMO + amm)), (std::vector<std::vector<UBYTE>>{{1}}));
    }
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mAMM->GetPersistentMembers().mInputToAMM[40], cAutoMicMixer::AMM_2);
        EXPECT_EQ(mAMM->GetPersistentMembers().mChannelsPerAMM, 16);
    }

    // And back: AMM 2's block moves up, AMMs 3 and 4 are bypassed.
    Assign({{24, 40}, {33, 7}});
    mScreen->Take();
    Post(AMMP::RACK_NUMBER_OF_AMMS, {2});
    EXPECT_EQ(CurrentTable(), Table({{40, 40}}));
    for (int amm : {2, 3})
    {
        EXPECT_EQ(Heard(UWORD(AMMP::RACK_BYPASS + amm)), (std::vector<std::vector<UBYTE>>{{1}}));
        EXPECT_EQ(Heard(UWORD(AMMP::RACK_BMO + amm)), (std::vector<std::vector<UBYTE>>{{0}}));
    }
    EXPECT_EQ(Status()[AMMP::STATUS_ACTIVE + 7], 0);
}

TEST_F(cAutoMicMixerTest, SoloMovesWithinAnAMM)
{
    Assign({{1, 7}, {2, 9}});
    Post(UWORD(AMMP::RACK_SOLO + 9), {1});
    ListenRange(UWORD(AMMP::RACK_SOLO + 7), 3);
    mScreen->Take();
    // Both inputs are in AMM 1, which holds one solo at a time, so the new solo clears the one on
    // input 9 and listeners of both inputs are told.
    Post(UWORD(AMMP::RACK_SOLO + 7), {1});
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_SOLO + 9)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_SOLO + 7)), (std::vector<std::vector<UBYTE>>{{1}}));
    // The status holds a two-byte input number per AMM, high byte first, so this is the low byte
    // for AMM 1. With no solo the word is 0xFFFF, which gives the 0xFF expected further down.
    EXPECT_EQ(Status()[AMMP::STATUS_SOLO + 1], 7);

    // Deactivating the soloed chair input clears both.
    Post(UWORD(AMMP::RACK_CHAIR + 7), {1});
    Listen(UWORD(AMMP::RACK_CHAIR + 7));
    mScreen->Take();
    Post(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 7), {0});
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_SOLO + 7)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHAIR + 7)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Status()[AMMP::STATUS_SOLO + 1], 0xFF);
}

// The AMM mute is on while the channel mute is. A DCA mute of 0 beside a channel mute of 1 changes
// nothing in the result and so causes no second forward; releasing the channel mute then gives the
// single 0.
TEST_F(cAutoMicMixerTest, MutesCombineIntoTheAMMMuteAndAreNotForwarded)
{
    Listen(UWORD(AMMP::RACK_AMM_MUTE + 4));
    Listen(UWORD(AMMP::RACK_CHANNEL_MUTE + 4));
    Listen(UWORD(AMMP::RACK_DCA_MUTE + 4));
    mScreen->Take();
    Post(UWORD(AMMP::RACK_CHANNEL_MUTE + 4), {1});
    Post(UWORD(AMMP::RACK_DCA_MUTE + 4), {0});
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_AMM_MUTE + 4)), (std::vector<std::vector<UBYTE>>{{1}}));
    Post(UWORD(AMMP::RACK_CHANNEL_MUTE + 4), {0});
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_AMM_MUTE + 4)), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
    EXPECT_TRUE(Heard(UWORD(AMMP::RACK_CHANNEL_MUTE + 4)).empty());
    EXPECT_TRUE(Heard(UWORD(AMMP::RACK_DCA_MUTE + 4)).empty());
    // The AMM input gain follows: -96 dB while muted, the fader gain after.
    const std::map<UWORD, ULONG> words = TakeWords();
    // Each input has its own block of 128 addresses. TakeWords keeps the last word per address, so
    // the muted gain has been overwritten by now and the check sees the one after the release.
    ASSERT_TRUE(words.count(UWORD(4 * 128 + tAMM::INPUT_GAIN_ADDRESS_OFFSET)));
    EXPECT_EQ(words.at(UWORD(4 * 128 + tAMM::INPUT_GAIN_ADDRESS_OFFSET)), WordFor(0));
}

TEST_F(cAutoMicMixerTest, RefusedRequestsAreAnsweredWithTheValueInUse)
{
    Listen(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 0));
    Listen(UWORD(AMMP::RACK_BMO + 2));
    Listen(UWORD(AMMP::RACK_BYPASS + 2));
    Listen(UWORD(AMMP::RACK_CHAIR + 0));
    Listen(AMMP::RACK_CHAIR_THRESHOLD);
    Listen(AMMP::RACK_ATTENUATION);
    mScreen->Take();
    struct sCase
    {
        const char *mName;
        UWORD mParameter;
        std::vector<UBYTE> mSent;
        std::vector<UBYTE> mHeard;
    };
    // No input is assigned after a first start and there are two AMMs, so input 0 is inactive and
    // index 2 is an AMM that does not exist. Sensitivities run from 1 to 10 and are sent as
    // sixteen times the number with the top bit flipped: 11 is 0xB0 and becomes 0x80B0, and the
    // answer 0x8050 is the default 5.
    const sCase cases[] = {
        {"active for an unassigned input", UWORD(AMMP::RACK_CHANNEL_ACTIVE + 0), {1}, {0}},
        {"best mic for a missing AMM", UWORD(AMMP::RACK_BMO + 2), {0}, {1}},
        {"bypass for a missing AMM", UWORD(AMMP::RACK_BYPASS + 2), {1}, {0}},
        {"chair for an inactive input", UWORD(AMMP::RACK_CHAIR + 0), {1}, {0}},
        {"chair sensitivity 11", AMMP::RACK_CHAIR_THRESHOLD, AMMWord(UWORD((11 * 16) ^ 0x8000)), AMMWord(0x8050)},
        {"chair sensitivity 0", AMMP::RACK_CHAIR_THRESHOLD, AMMWord(0x8000), AMMWord(0x8050)},
        {"attenuation 3", AMMP::RACK_ATTENUATION, {3}, {0}},
    };
    const std::vector<UBYTE> before = Status();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        testing::internal::CaptureStdout();
        Post(c.mParameter, c.mSent);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Heard(c.mParameter), (std::vector<std::vector<UBYTE>>{c.mHeard}));
        mScreen->Take();
    }
    EXPECT_EQ(Status(), before);
}

// Some words are changed on the way in, and the status shows what was kept. A priority of 0x8020
// is 32 steps, or 0.125 dB, and becomes 0 dB, while 0x8040, 0.25 dB, stays. A hold word is halved
// to a whole count and doubled again for the status, so 101 is stored as 50 and comes back as 100.
// The offset of 6 is input 3 at two bytes each.
TEST_F(cAutoMicMixerTest, WordConversions)
{
    struct sCase
    {
        const char *mName;
        UWORD mParameter;
        UWORD mWord;
        int mOffset;
        UWORD mStatusWord;
    };
    const sCase cases[] = {
        {"priority under 0.2 dB is 0", UWORD(AMMP::RACK_PRIORITY + 3), 0x8020, AMMP::STATUS_PRIORITY + 6, 0x8000},
        {"priority of 0.25 dB is kept", UWORD(AMMP::RACK_PRIORITY + 3), 0x8040, AMMP::STATUS_PRIORITY + 6, 0x8040},
        {"chair sensitivity 5", AMMP::RACK_CHAIR_THRESHOLD, 0x8050, AMMP::STATUS_CHAIR_THRESHOLD, 0x8050},
        {"chair sensitivity 10", AMMP::RACK_CHAIR_THRESHOLD, 0x80A0, AMMP::STATUS_CHAIR_THRESHOLD, 0x80A0},
        {"hold word is twice the count", AMMP::RACK_HOLD_TIME, 101, AMMP::STATUS_HOLD_TIME, 100},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Post(c.mParameter, AMMWord(c.mWord));
        const std::vector<UBYTE> status = Status();
        EXPECT_EQ(UWORD((status[size_t(c.mOffset)] << 8) | status[size_t(c.mOffset) + 1]), c.mStatusWord);
    }
    // The loop left sensitivity 10 behind, so 5 is set again before its gain of -40 dB is checked.
    Post(AMMP::RACK_CHAIR_THRESHOLD, AMMWord(0x8050));
    cSyscallPollLocker lock;
    EXPECT_EQ(mAMM->GetPersistentMembers().mChairThresholdGain, -10240);
}

TEST_F(cAutoMicMixerTest, ChangeTrackingAndStatusOnItsParameter)
{
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // Tracking has just been switched on and nothing has changed since, so the request fails with
    // an empty reply. After the mode change the same request returns the full status.
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    std::vector<sReceived> fails = mPeer->ReceivedWithMethod(M_REPLY_FAIL);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_TRUE(fails[0].mPayload.empty());
    Post(AMMP::RACK_MODE, {0});
    mPeer->Take();
    Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mPeer->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mPeer->ReceivedWithMethod(M_REPLY_OK)[0].mPayload, Status());

    // A status on 1172: applied, no 1172 echo, every parameter informed in
    // the documented order.
    Listen(AMMP::RACK_STATUS);
    for (UWORD p : {UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5), UWORD(AMMP::RACK_SOLO + 5), AMMP::RACK_NUMBER_OF_AMMS,
                    AMMP::RACK_INPUT_ASSIGN, AMMP::RACK_MODE, AMMP::RACK_FOLLOW_FADER})
        Listen(p);
    mScreen->Take();
    std::vector<UBYTE> status = AutoMicMixerFirstStart::Status();
    status[AMMP::STATUS_ACTIVE + 5] = 1;
    // Channel 3 has its two bytes at offset 6, so this assigns input 5 to it. The active byte of
    // input 5 is set as well, to keep the two fields in agreement.
    status[AMMP::STATUS_CHANNELS + 6] = 0;
    status[AMMP::STATUS_CHANNELS + 7] = 5;
    Post(AMMP::RACK_STATUS, status);
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(Heard(AMMP::RACK_STATUS).empty());
    std::vector<UWORD> order;
    for (const sReceived &r : mScreen->Received())
        order.push_back(r.mMethod);
    // The solo of input 5 is in the list although this status does not change it: after a status,
    // parameters are sent whether or not their value is new.
    EXPECT_EQ(order, (std::vector<UWORD>{UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5), UWORD(AMMP::RACK_SOLO + 5),
                                         AMMP::RACK_NUMBER_OF_AMMS, AMMP::RACK_INPUT_ASSIGN, AMMP::RACK_MODE,
                                         AMMP::RACK_FOLLOW_FADER}));
    // The same as a store: its listeners hear it.
    mScreen->Take();
    Post(M_ALL_SET_CURRENT_STORE, AutoMicMixerFirstStart::Status());
    EXPECT_EQ(Heard(AMMP::RACK_STATUS), (std::vector<std::vector<UBYTE>>{AutoMicMixerFirstStart::Status()}));
}

TEST_F(cAutoMicMixerTest, BadMessagesAreRefusedWithOneTrace)
{
    std::vector<UBYTE> badAMMs = AutoMicMixerFirstStart::Status();
    badAMMs[AMMP::STATUS_NUMBER_OF_AMMS] = 3;
    std::vector<UBYTE> badVersion = AutoMicMixerFirstStart::Status();
    badVersion[0] = 2;
    // Apart from the bad field these statuses equal the defaults in use, so an unchanged status
    // afterwards does not tell whether the whole message or just that field was refused. The test
    // that follows separates the two for the sensitivity and the attenuation.
    std::vector<UBYTE> badSensitivity = AutoMicMixerFirstStart::Status();
    badSensitivity[AMMP::STATUS_CHAIR_THRESHOLD + 1] = 0xB0;
    std::vector<UBYTE> badAttenuation = AutoMicMixerFirstStart::Status();
    badAttenuation[AMMP::STATUS_ATTENUATION] = 7;
    const std::vector<sRejectedMessage> messages = {
        {"short status", AMMP::RACK_STATUS, std::vector<UBYTE>(100, 1)},
        {"three AMMs in a status", AMMP::RACK_STATUS, badAMMs},
        {"unknown version", M_ALL_SET_CURRENT_STORE, badVersion},
        {"sensitivity 11 in a status", AMMP::RACK_STATUS, badSensitivity},
        {"attenuation 7 in a status", AMMP::RACK_STATUS, badAttenuation},
        {"short table", AMMP::RACK_INPUT_ASSIGN, std::vector<UBYTE>(127, 0)},
        {"short gain word", AMMP::RACK_GATE_DEPTH, {0x80}},
        {"empty flag", UWORD(AMMP::RACK_CHANNEL_ACTIVE + 1), {}},
        {"three AMMs", AMMP::RACK_NUMBER_OF_AMMS, {3}},
        {"PAFL point 5", AMMP::RACK_PAFL_SOURCE, {5}},
    };
    const std::vector<UBYTE> before = Status();
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mAMM->GetHandle(), messages,
                                                          [&] { EXPECT_EQ(Status(), before); }));
}

TEST_F(cAutoMicMixerTest, AStatusWithASettingPastItsTableKeepsThatSettingAndTakesTheRest)
{
    struct sCase
    {
        const char *mWhat;
        int mOffset;
        std::vector<UBYTE> mBad;
        UWORD mParameter;
        std::vector<UBYTE> mKept;
    } cases[] = {
        {"chair sensitivity 11", AMMP::STATUS_CHAIR_THRESHOLD, AMMWord(UWORD((11 * 16) ^ 0x8000)),
         AMMP::RACK_CHAIR_THRESHOLD, AMMWord(0x8050)},
        {"NOM attenuation 7", AMMP::STATUS_ATTENUATION, {7}, AMMP::RACK_ATTENUATION, {0}},
    };
    for (const sCase &c : cases)
    {
        std::vector<UBYTE> status = AutoMicMixerFirstStart::Status();
        std::copy(c.mBad.begin(), c.mBad.end(), status.begin() + c.mOffset);
        // The mode differs from the value in use, so it shows whether the fields beside the bad
        // one are taken.
        status[AMMP::STATUS_MODE] = 0;
        Listen(c.mParameter);
        Listen(AMMP::RACK_MODE);
        mScreen->Take();
        Post(AMMP::RACK_STATUS, status);
        const std::vector<UBYTE> now = Status();
        EXPECT_EQ(now[AMMP::STATUS_MODE], 0) << c.mWhat << ": the rest of the status is taken";
        EXPECT_EQ(std::vector<UBYTE>(now.begin() + c.mOffset, now.begin() + c.mOffset + c.mKept.size()), c.mKept)
            << c.mWhat;
        EXPECT_EQ(Heard(c.mParameter), (std::vector<std::vector<UBYTE>>{c.mKept})) << c.mWhat;
        EXPECT_EQ(Heard(AMMP::RACK_MODE), (std::vector<std::vector<UBYTE>>{{0}})) << c.mWhat;
        // Back to the default, so that the mode in the next case's status is a change again.
        Post(AMMP::RACK_MODE, {1});
    }
}

// The same word 0x8020 sent to the priority parameter itself would become 0 dB. Within a status it
// is kept as 0.125 dB, so a status that was read out can be sent back and gives identical bytes.
TEST_F(cAutoMicMixerTest, AStatusTakesItsPrioritiesAsTheyStand)
{
    Listen(UWORD(AMMP::RACK_PRIORITY + 3));
    mScreen->Take();
    std::vector<UBYTE> status = AutoMicMixerFirstStart::Status();
    status[AMMP::STATUS_PRIORITY + 6] = 0x80;
    status[AMMP::STATUS_PRIORITY + 7] = 0x20;
    Post(AMMP::RACK_STATUS, status);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_PRIORITY + 3)), (std::vector<std::vector<UBYTE>>{AMMWord(0x8020)}));
}

TEST_F(cAutoMicMixerTest, AStereoPairMadeAfterAssignmentUnassignsIt)
{
    Assign({{2, 10}, {3, 11}, {4, 12}});
    Listen(AMMP::RACK_INPUT_ASSIGN);
    Listen(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 10));
    Listen(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 11));
    mScreen->Take();
    sInputConfigurationSettings pairs;
    // Pair 5 is inputs 10 and 11. Both lose their channels and their active state, while input 12
    // beside them stays, and the listeners get one table for the pair rather than one per input.
    pairs.mStereo[5] = 1;
    {
        // This is a direct call, not a message, so the test takes the lock itself; Settle then
        // lets the forwards arrive before they are read.
        cSyscallPollLocker lock;
        mAMM->NewInputStereoConfiguration(pairs);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(CurrentTable(), Table({{4, 12}}));
    EXPECT_EQ(Heard(AMMP::RACK_INPUT_ASSIGN), (std::vector<std::vector<UBYTE>>{Table({{4, 12}})}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 10)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 11)), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(cAutoMicMixerTest, NewListenersGetTheCurrentValue)
{
    Assign({{3, 5}});
    Post(AMMP::RACK_GATE_DEPTH, AMMWord(GainToUWORD(-5120)));
    // Linking with sync set sends the present value at once, without a change to trigger it. The
    // hold arrives as 300, twice the default of 150, and the relay gain that no one has set as
    // 0x8000, which is 0 dB.
    for (UWORD p : {UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5), AMMP::RACK_GATE_DEPTH, AMMP::RACK_HOLD_TIME,
                    UWORD(AMMP::RACK_RELAY + 9), AMMP::RACK_CHAIR_THRESHOLD, AMMP::RACK_STATUS})
        Listen(p, true);
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_CHANNEL_ACTIVE + 5)), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(Heard(AMMP::RACK_GATE_DEPTH), (std::vector<std::vector<UBYTE>>{AMMWord(GainToUWORD(-5120))}));
    EXPECT_EQ(Heard(AMMP::RACK_HOLD_TIME), (std::vector<std::vector<UBYTE>>{AMMWord(300)}));
    EXPECT_EQ(Heard(UWORD(AMMP::RACK_RELAY + 9)), (std::vector<std::vector<UBYTE>>{AMMWord(0x8000)}));
    EXPECT_EQ(Heard(AMMP::RACK_CHAIR_THRESHOLD), (std::vector<std::vector<UBYTE>>{AMMWord(0x8050)}));
    EXPECT_EQ(Heard(AMMP::RACK_STATUS), (std::vector<std::vector<UBYTE>>{Status()}));
}
