/*
 * Sends control messages to a compressor unit and checks up to three results: the value the unit
 * keeps, the words written for the hardware and what a listening client is told. A test brings the
 * unit up with Create() or Start(), picks a model, sends a parameter and then reads Field(),
 * Words() or Commands(), and mClient. Words() and Commands() both take out what was written so
 * far, so a test that wants the effect of one message alone empties them first and clears the
 * client as well. Gains count in 1/256 dB, so 2560 is 10 dB. Many expected words are computed with
 * CompressorMaths, so those checks show which value was chosen, not that the conversion itself is
 * right.
 */
#include "RirizOdu/Core/CompressorFixture.h"

using namespace ProcessingFixture;
using E = cCompressorDriver;

// The empty subclass gives the Google Test suite its name. The framework builds a new fixture
// object for every test, so members such as mUnit and mClient do not carry over from one test to
// the next.
class Compressor : public cCompressorTest
{
};

TEST_F(Compressor, AFreshUnitIsAManualPeakCompressorSwitchedOut)
{
    Create();
    const auto words = Words();
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mUnit->Field(cCompressor::F_RATIO), 20);
    EXPECT_EQ(mUnit->Field(cCompressor::F_ATTACK), 17471);
    // The stored dry gain is -32767, yet the DRY word below is that of 0 dB and WET is 0. While
    // the unit is switched out the signal passes dry, whatever dry gain is stored.
    EXPECT_EQ(mUnit->Field(cCompressor::F_DRY), -32767);
    EXPECT_EQ(words.at(E::DRY), W(CompressorMaths::GainWord(0)));
    EXPECT_EQ(words.at(E::WET), 0u);
    EXPECT_EQ(words.at(E::DETECTOR_A), W(0x03AB169F));
    EXPECT_EQ(words.at(E::DETECTOR_B), W(0x00088642));
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(0)));
    EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::RatioWord(3.0)));
    EXPECT_EQ(words.at(E::GR_LIMIT), W(CompressorMaths::LOG_MINUS_90_DB));
    EXPECT_EQ(words.at(E::HOLD), W(CompressorMaths::ONE_SECOND_HOLD));
    // Manual peak uses the linear release and writes 0 for the exponential one. The ducker does
    // the reverse, as DuckerWords shows.
    EXPECT_EQ(words.at(E::LIN_RELEASE), W(CompressorMaths::LinearReleaseWord(UWORDToTime(31374))));
    EXPECT_EQ(words.at(E::EXP_RELEASE), 0u);
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(UWORDToTime(17471), 1.0)));
    EXPECT_EQ(words.at(E::KNEE_1), 0u);
    EXPECT_EQ(words.at(E::KNEE_2), 0x10000000u);
    EXPECT_EQ(words.at(E::FEEDBACK_THRESHOLD), W(CompressorMaths::LOG_MINUS_90_DB));
    // The side-chain filter starts bypassed with its two bands.
    EXPECT_TRUE(mUnit->GetSideChain().IsBypassed());
}

// Bus values are used because they differ from the defaults: a unit that lost its storage would
// come up as manual peak with make-up 0 and fail the checks.
TEST_F(Compressor, KeepsItsValuesAcrossARestartAndRepairsABrokenRegion)
{
    Start();
    SetModel(COMP_TYPE_BUS);
    SendGain(cCompressor::P_MAKEUP, 2560);
    SendWord(cCompressor::P_BUS_THRESHOLD, 100);
    Delete(mDriver);
    // The old storage object has to be gone before the new one is built. Assignment alone would
    // construct the new one while the old one still existed, and the test would no longer resemble
    // a restart.
    mStorage.reset();
    mStorage = NewStorage();
    Create();
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_BUS));
    EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), 2560);
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_THRESHOLD), 100);
    // The stored values reach the hardware as they are.
    EXPECT_EQ(Words().at(E::MAKEUP_1), W(CompressorMaths::GainWord(2560)));

    // Forced defaults start again from the manual peak model.
    Delete(mDriver);
    Create(true, true);
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), 0);
}

TEST_F(Compressor, AValueForAModelThatDoesNotUseItIsPassedOnButNotTaken)
{
    struct sCase
    {
        ULONG mModel;
        UWORD mParameter;
        cCompressor::eField mField;
        UWORD mWire;
    };
    // Each row pairs a model with a parameter it has no use for. The sent value should differ from
    // the stored one, or an unchanged field would prove nothing: ratio 3, for example, is sent
    // against the default 20.
    const sCase cases[] = {
        {COMP_TYPE_LEVEL_AMP, cCompressor::P_THRESHOLD, cCompressor::F_THRESHOLD, GainToUWORD(-2560)},
        {COMP_TYPE_AMP76, cCompressor::P_RATIO, cCompressor::F_RATIO, 3},
        {COMP_TYPE_OPTO, cCompressor::P_ATTACK, cCompressor::F_ATTACK, 1000},
        {COMP_TYPE_MANUAL_PEAK, cCompressor::P_DEPTH, cCompressor::F_DUCK_DEPTH, GainToUWORD(512)},
        {COMP_TYPE_BUS, cCompressor::P_AMP76_ATTACK, cCompressor::F_AMP76_ATTACK, 100},
        {COMP_TYPE_DUCKER, cCompressor::P_BUS_RATIO, cCompressor::F_BUS_RATIO, 1},
    };
    Start();
    for (const sCase &c : cases)
    {
        SetModel(c.mModel);
        // The model change writes words of its own; they are taken out here so that the empty
        // check further down speaks only about the parameter message.
        Commands();
        mClient->Clear();
        // Read after the model change and just before the send, so the comparison isolates the
        // effect of this one message.
        const SLONG before = mUnit->Field(c.mField);
        SendWord(c.mParameter, c.mWire);
        EXPECT_EQ(mUnit->Field(c.mField), before) << c.mParameter;
        EXPECT_TRUE(Commands().empty()) << c.mParameter;
        const auto passed = mClient->ReceivedWithMethod(c.mParameter);
        // ASSERT rather than EXPECT, because the next line indexes the first element, which an
        // empty result does not have. A failure here ends the whole test, the remaining cases
        // included.
        ASSERT_EQ(passed.size(), 1u) << c.mParameter;
        EXPECT_EQ(passed[0].Word(0), c.mWire) << c.mParameter;
    }
}

TEST_F(Compressor, SoftKneeToAModelWithoutOneClearsTheFlag)
{
    Start();
    SendByte(cCompressor::P_KNEE, 1);
    EXPECT_EQ(mUnit->Field(cCompressor::F_SOFT_KNEE), 1);
    EXPECT_EQ(Words().at(E::KNEE_1), W(0x00D783A0));
    SetModel(COMP_TYPE_OPTO);
    EXPECT_EQ(mUnit->Field(cCompressor::F_SOFT_KNEE), 1); // a model change keeps it
    Commands();
    // The byte sent is 1, the value already stored, and still the field must fall to 0. The unit
    // decides by the model in force when the message arrives, and since this model has no soft
    // knee nothing is written.
    SendByte(cCompressor::P_KNEE, 1);
    EXPECT_EQ(mUnit->Field(cCompressor::F_SOFT_KNEE), 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(Compressor, MakeupIsClampedToTheModelsRangeAndTheClampedValueIsPassedOn)
{
    struct sCase
    {
        ULONG mModel;
        GAIN mSent;
        GAIN mStored;
    };
    // The rows show three ranges: bus -1280 to 3840 (-5 to +15 dB), manual peak from 0 upwards,
    // and others up to 4608 or down to -4608 (18 dB either way). The opto row lies inside its
    // range, so -4000 must come through untouched. The Bruvik row has to stay last, because the
    // late listener below expects its clamped -4608.
    const sCase cases[] = {{COMP_TYPE_BUS, 5120, 3840},      {COMP_TYPE_BUS, -2560, -1280},
                           {COMP_TYPE_MANUAL_PEAK, -512, 0}, {COMP_TYPE_MANUAL_RMS, 6000, 4608},
                           {COMP_TYPE_OPTO, -4000, -4000},   {COMP_TYPE_BRUVIK, -6000, -4608}};
    Start();
    cProbe *late = Listener("late makeup listener");
    for (const sCase &c : cases)
    {
        SetModel(c.mModel);
        // Cleared after the model change, which is itself told to the client, and before the send,
        // so that exactly one make-up message can be counted.
        mClient->Clear();
        Commands();
        SendGain(cCompressor::P_MAKEUP, c.mSent);
        EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), c.mStored) << c.mModel << " " << c.mSent;
        const auto passed = mClient->ReceivedWithMethod(cCompressor::P_MAKEUP);
        ASSERT_EQ(passed.size(), 1u);
        EXPECT_EQ(passed[0].Word(0), GainToUWORD(c.mStored)) << c.mModel << " " << c.mSent;
        EXPECT_EQ(Words().at(E::MAKEUP_1), W(CompressorMaths::GainWord(c.mStored)));
    }
    // A new listener hears the stored value and the model's range.
    Link(NAME, cCompressor::P_MAKEUP, "late makeup listener", 1, true);
    // Nothing is sent after the two links, so what the listener holds came from the linking
    // itself. The range follows the Bruvik model left in force by the loop: on the wire a gain is
    // offset by 0x8000, so -4608 becomes 0x6E00 and +4608 becomes 0x9200.
    Link(NAME, cCompressor::P_MAKEUP_RANGE, "late makeup listener", 2, true);
    ASSERT_FALSE(late->ReceivedWithMethod(1).empty());
    EXPECT_EQ(late->ReceivedWithMethod(1).back().Word(0), GainToUWORD(-4608));
    EXPECT_EQ(late->ReceivedWithMethod(2).back().mPayload,
              (std::vector<UBYTE>{0x6E, 0x00, 0x92, 0x00, 0x00})); // -18 dB .. +18 dB
}

// A ratio past the table's last step is kept as the last step, and the
// listeners hear what is kept; a step inside the table is kept as sent.
TEST_F(Compressor, ARatioPastTheTableIsKeptAsItsLastStepAndPassedOnSo)
{
    Start();
    SetModel(COMP_TYPE_MANUAL_PEAK);
    // The rows stand on both sides of the limit: a step inside, the last step itself, one past it
    // and the largest word. 0xFFFF also shows that the word is taken as unsigned; read as -1 it
    // would slip under a check of the upper bound alone.
    const struct
    {
        UWORD mSent;
        SLONG mStored;
    } cases[] = {{12, 12}, {CompressorMaths::LAST_RATIO_INDEX, CompressorMaths::LAST_RATIO_INDEX},
                 {CompressorMaths::LAST_RATIO_INDEX + 1, CompressorMaths::LAST_RATIO_INDEX},
                 {0xFFFF, CompressorMaths::LAST_RATIO_INDEX}};
    for (const auto &c : cases)
    {
        mClient->Clear();
        SendWord(cCompressor::P_RATIO, c.mSent);
        EXPECT_EQ(mUnit->Field(cCompressor::F_RATIO), c.mStored) << c.mSent;
        const auto passed = mClient->ReceivedWithMethod(cCompressor::P_RATIO);
        ASSERT_EQ(passed.size(), 1u) << c.mSent;
        EXPECT_EQ(passed[0].Word(0), UWORD(c.mStored)) << c.mSent;
    }
}

// A switch sent as another byte than 0 or 1 is on: it is kept as 1, and
// every listener, the sender among them, hears the 1 the unit keeps, so
// that no screen shows a byte it cannot show as a boolean.
TEST_F(Compressor, ASwitchSentAsAnotherByteIsKeptAsOnAndToldBackSo)
{
    struct sCase
    {
        ULONG mModel;
        UWORD mParameter;
        cCompressor::eField mField;
        UBYTE mSent;
    };
    const sCase cases[] = {
        {COMP_TYPE_AMP76, cCompressor::P_AB, cCompressor::F_AB, 0x7F},
        {COMP_TYPE_LEVEL_AMP, cCompressor::P_AB, cCompressor::F_AB, 0xFF},
        {COMP_TYPE_OPTO, cCompressor::P_BURN_STATE, cCompressor::F_BURN_STATE, 2},
        {COMP_TYPE_OPTO, cCompressor::P_TRANSIENT_STATE, cCompressor::F_TRANSIENT_STATE, 0x7F},
    };
    Start();
    for (const sCase &c : cases)
    {
        SetModel(c.mModel);
        // The switch is first set to 0 and checked, so that the 1 found later must come from the
        // odd byte and not from a default or an earlier case. The two A/B rows share one field,
        // which makes this necessary for the second of them.
        SendByte(c.mParameter, 0);
        ASSERT_EQ(mUnit->Field(c.mField), 0) << c.mParameter;
        Commands();
        mClient->Clear();
        SendByte(c.mParameter, c.mSent);
        EXPECT_EQ(mUnit->Field(c.mField), 1) << c.mParameter;
        EXPECT_FALSE(Commands().empty()) << c.mParameter;
        const auto told = mClient->ReceivedWithMethod(c.mParameter);
        ASSERT_EQ(told.size(), 1u) << c.mParameter;
        // The braces make a vector holding the single byte 1. Parentheses would make a vector of
        // one zero byte.
        EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{1}) << c.mParameter;
    }
}

// An Amp76 ratio button past the five is kept as sent: the feedback, ratio
// and threshold words stay as they were, the attack and release are
// written, and the listeners hear the message as it came.
TEST_F(Compressor, AnAmp76RatioStatePastTheButtonsIsKeptAndWritesNoFeedbackWords)
{
    Start();
    SetModel(COMP_TYPE_AMP76);
    Commands();
    mClient->Clear();
    // The buttons are 0 to 4, so 5 is the first state past them. Unlike the on/off switches above,
    // this value is neither corrected in the field nor in what the listeners hear.
    SendByte(cCompressor::P_AMP76_RATIO, 5);
    EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_RATIO), 5);
    const auto words = Words();
    // count() is used because at() throws for an entry that was not written. It also keeps two
    // cases apart: an entry not written at all, as here, and an entry written with the value 0.
    EXPECT_EQ(words.count(E::FEEDBACK_FACTOR), 0u);
    EXPECT_EQ(words.count(E::RATIO), 0u);
    EXPECT_EQ(words.count(E::THRESHOLD), 0u);
    EXPECT_EQ(words.count(E::ATTACK), 1u);
    EXPECT_EQ(words.count(E::EXP_RELEASE), 1u);
    const auto told = mClient->ReceivedWithMethod(cCompressor::P_AMP76_RATIO);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{5});
}

TEST_F(Compressor, AModelChangeKeepsTheStoredValuesAndWritesTheNewModelsSet)
{
    Start();
    // This writes a threshold word under manual peak, and the queue is not emptied before the
    // model change. The check further down therefore also shows that the bus word is the one that
    // ends up in force.
    SendGain(cCompressor::P_THRESHOLD, -2048);
    mClient->Clear();
    SetModel(COMP_TYPE_BUS);
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -2048);
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_THRESHOLD), 0);
    // Only the model change itself is passed on.
    const auto received = mClient->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, cCompressor::P_TYPE);
    // The bus threshold step, not the stored threshold, decides the word.
    const auto words = Words();
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(CompressorMaths::BusCalibration(0, 0).mLevel)));
    EXPECT_EQ(words.at(E::DETECTOR_A), W(0x067EDF4E));

    // The same model again changes nothing; an unknown one is refused but
    // still passed on, and then the model in force is told.
    mClient->Clear();
    SetModel(COMP_TYPE_BUS);
    SetModel(10);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_BUS));
    // Three messages come from two sends: the repeated bus model, the unknown 10 as it was sent,
    // and a correcting bus message after it. Without that last one, a listener would go on showing
    // model 10.
    const auto told = mClient->ReceivedWithMethod(cCompressor::P_TYPE);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{COMP_TYPE_BUS});
    EXPECT_EQ(told[1].mPayload, std::vector<UBYTE>{10});
    EXPECT_EQ(told[2].mPayload, std::vector<UBYTE>{COMP_TYPE_BUS});
}

TEST_F(Compressor, RatioWordsOfTheManualOptoAndVintageTables)
{
    struct sCase
    {
        ULONG mModel;
        UWORD mIndex;
        ULONG mRatio;
        ULONG mLimit;
    };
    // The same index can mean different things by model: 40 gives 60:1 for manual RMS but a fixed
    // word for 27J. The two opto rows differ in the limit word as well as in the ratio, while the
    // other rows share the -90 dB limit.
    const sCase cases[] = {
        {COMP_TYPE_MANUAL_PEAK, 16, 0xF8000000, ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        {COMP_TYPE_MANUAL_RMS, 40, ULONG(CompressorMaths::RatioWord(60.0)), ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        {COMP_TYPE_OPTO, 27, ULONG(CompressorMaths::RatioWord(4.0)), 0xFE9E52AC},
        {COMP_TYPE_27J, 40, 0xE0000000, ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        {COMP_TYPE_27VU, 38, ULONG(CompressorMaths::RatioWord(30.0)), ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        // An index beyond the tables reads their last entry.
        {COMP_TYPE_MANUAL_PEAK, 41, ULONG(CompressorMaths::RatioWord(60.0)), ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        {COMP_TYPE_27J, 0xFFFF, 0xE0000000, ULONG(CompressorMaths::LOG_MINUS_90_DB)},
        {COMP_TYPE_OPTO, 500, ULONG(CompressorMaths::RatioWord(10.0)), 0xFDB289C9},
    };
    Start();
    for (const sCase &c : cases)
    {
        SetModel(c.mModel);
        // A model change writes the ratio already stored, left there by the case before. Emptying
        // here makes sure the words read below answer the index just sent.
        Commands();
        SendWord(cCompressor::P_RATIO, c.mIndex);
        const auto words = Words();
        EXPECT_EQ(words.at(E::RATIO), W(SLONG(c.mRatio))) << c.mModel << "/" << c.mIndex;
        EXPECT_EQ(words.at(E::GR_LIMIT), W(SLONG(c.mLimit))) << c.mModel << "/" << c.mIndex;
    }
}

TEST_F(Compressor, OptoAttackStatesAndAnUnknownState)
{
    Start();
    SetModel(COMP_TYPE_OPTO);
    Commands();
    // The opto attack is picked by state and not by a time value; state 1 stands for 5 ms.
    SendByte(cCompressor::P_ATTACK_STATE, 1);
    auto words = Words();
    EXPECT_EQ(words.at(E::DETECTOR_A), W(0x00140000));
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(0.005, 1.0)));
    // A state past the three is kept; the detector words stay as they were
    // and the attack is 0.1 ms.
    SendByte(cCompressor::P_ATTACK_STATE, 3);
    words = Words();
    EXPECT_EQ(mUnit->Field(cCompressor::F_ATTACK_STATE), 3);
    EXPECT_EQ(words.count(E::DETECTOR_A), 0u);
    EXPECT_EQ(words.count(E::DETECTOR_B), 0u);
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(0.0001, 1.0)));

    // The queue is read only after all three sends, so the expected words belong to the final
    // combination of recovery 2, transient 1 and burn 0, not to any step on the way.
    SendByte(cCompressor::P_RECOVERY_STATE, 2);
    SendByte(cCompressor::P_TRANSIENT_STATE, 1);
    SendByte(cCompressor::P_BURN_STATE, 0);
    words = Words();
    EXPECT_EQ(words.at(E::TRANSIENT_RELEASE), W(0x00003402));
    EXPECT_EQ(words.at(E::EXP_RELEASE), W(0x00000136));
    EXPECT_EQ(words.at(E::RELEASE_2), W(SLONG(0xFFFFC964)));
    // A recovery state past the three is kept and writes nothing.
    SendByte(cCompressor::P_RECOVERY_STATE, 3);
    EXPECT_TRUE(Words().empty());
    EXPECT_EQ(mUnit->Field(cCompressor::F_RECOVERY_STATE), 3);
}

TEST_F(Compressor, WetAndDryFollowTheSwitchAndTheParallelMix)
{
    Start();
    // Both mix gains are given values that can be told apart, and the stored dry gain is raised
    // from its default of -32767. Otherwise the parallel case could not show each gain reaching
    // its own entry.
    SendGain(cCompressor::P_WET, -1536);
    SendGain(cCompressor::P_DRY, 0);
    Commands();
    SendByte(cCompressor::P_ENABLE, 1);
    auto commands = Commands();
    auto words = Words(commands);
    EXPECT_EQ(words.at(E::DRY), 0u);
    // With parallel off the wet path runs at 0 dB and ignores the stored -1536; that gain takes
    // effect only once the parallel mix is on.
    EXPECT_EQ(words.at(E::WET), W(CompressorMaths::GainWord(0)));
    SendByte(cCompressor::P_PARALLEL, 1);
    // The commands are taken once and the words derived from that copy, because reading empties
    // the queue and both the values and the order of writing are checked.
    commands = Commands();
    words = Words(commands);
    EXPECT_EQ(words.at(E::DRY), W(CompressorMaths::GainWord(0)));
    EXPECT_EQ(words.at(E::WET), W(CompressorMaths::GainWord(-1536)));
    // Entry 16 goes before entry 17.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].mAddress, mList->mEntries[E::DRY]);
}

TEST_F(Compressor, Amp76FeedbackAttackAndRelease)
{
    Start();
    SetModel(COMP_TYPE_AMP76);
    SendByte(cCompressor::P_AB, 1);
    Commands();
    SendByte(cCompressor::P_AMP76_RATIO, 2);
    auto words = Words();
    EXPECT_EQ(words.at(E::FEEDBACK_FACTOR), W(CompressorMaths::LinearWord(0.71)));
    EXPECT_EQ(words.at(E::FEEDBACK_THRESHOLD), W(CompressorMaths::LogWord(-4352)));
    EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::LinearWord(-1.5)));
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(-1152)));
    // The attack is stored inverted: a stored 47661 becomes 65535 - 47661 = 17874, and that word
    // is turned into seconds. The one time then gives two words, which differ in the second
    // argument of AttackWord().
    const double attack = UWORDToTime(UWORD(mUnit->Field(cCompressor::F_AMP76_ATTACK) ^ 0xFFFF));
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(attack, 0.0005)));
    EXPECT_EQ(words.at(E::ATTACK_2), W(CompressorMaths::AttackWord(attack, 4.0)));

    // Ratio state 0 with A/B off: ten times the attack, a tenth of the release.
    SendByte(cCompressor::P_AB, 0);
    SendByte(cCompressor::P_AMP76_RATIO, 0);
    words = Words();
    // The release is stored inverted like the attack, and is read from the unit so that the test
    // does not depend on the default.
    const double release = UWORDToTime(UWORD(mUnit->Field(cCompressor::F_AMP76_RELEASE) ^ 0xFFFF));
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(attack * 10.0, 1.0)));
    EXPECT_EQ(words.at(E::ATTACK_2), 0u);
    EXPECT_EQ(words.at(E::EXP_RELEASE), W(CompressorMaths::AttackWord(release * 0.1, 1.0)));

    // A ratio state beyond the buttons is refused: no feedback words.
    SendByte(cCompressor::P_AMP76_RATIO, 5);
    words = Words();
    EXPECT_EQ(words.count(E::FEEDBACK_FACTOR), 0u);
    EXPECT_EQ(words.count(E::RATIO), 0u);

    // Input gain is halved, toward zero.
    SendGain(cCompressor::P_IN_GAIN, -1537);
    // -1537 / 2 is -768.5, which integer division cuts to -768. An arithmetic right shift would
    // give -769 and fail here, so the two cannot be exchanged.
    EXPECT_EQ(Words().at(E::IN_GAIN), W(CompressorMaths::GainWord(-768)));
}

TEST_F(Compressor, Amp76KeepsItsSideChainBypassed)
{
    Start();
    SetModel(COMP_TYPE_AMP76);
    SendByte(cCompressor::P_SC_BYPASSED, 0);
    EXPECT_TRUE(mUnit->GetSideChain().IsBypassed());
    // A whole record is a second way to reach the bypass flag, so it must be held off for this
    // model just as the single switch is.
    std::vector<UBYTE> record(cCompressor::SIDE_CHAIN_RECORD_LENGTH, 0);
    Send(mUnit, cCompressor::P_SC_PARAMETRIC, record);
    EXPECT_TRUE(mUnit->GetSideChain().IsBypassed());

    // Other models take the switch and tell the listeners the whole record.
    SetModel(COMP_TYPE_MANUAL_PEAK);
    mClient->Clear();
    SendByte(cCompressor::P_SC_BYPASSED, 0);
    EXPECT_FALSE(mUnit->GetSideChain().IsBypassed());
    ASSERT_EQ(mClient->ReceivedWithMethod(cCompressor::P_SC_PARAMETRIC).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(cCompressor::P_SC_PARAMETRIC)[0].mPayload.size(), 62u);
    EXPECT_TRUE(mClient->ReceivedWithMethod(cCompressor::P_SC_BYPASSED).empty());
}

TEST_F(Compressor, SideChainBandsWriteTheirBiquadsThroughTheDriver)
{
    Start();
    // The side chain starts bypassed, so it is switched in first, and what that writes and tells
    // is discarded before the band is changed.
    SendByte(cCompressor::P_SC_BYPASSED, 0);
    Commands();
    mClient->Clear();
    // The band number is added to the parameter's base number, so + 1 addresses the second band.
    // The answer uses the same scheme: listeners get the full 29-byte band message, not the single
    // frequency.
    SendWord(cCompressor::P_SC_BAND_FREQ + 1, 0x8000); // band 1
    const auto commands = Commands();
    // Channel index 2's band 1: 128 x 2 + 63 + 5.
    ASSERT_FALSE(At(commands, 324).empty());
    EXPECT_EQ(At(commands, 324).back().size(), 5u);
    const auto full = mClient->ReceivedWithMethod(cCompressor::P_SC_BAND_FULL + 1);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].mPayload.size(), 29u);
    EXPECT_EQ(full[0].Word(2), 0x8000);
    // The same value again tells nobody.
    mClient->Clear();
    SendWord(cCompressor::P_SC_BAND_FREQ + 1, 0x8000);
    EXPECT_TRUE(mClient->Received().empty());

    // UpdateCoefficients writes b2, b1, b0, a2, a1.
    {
        // The driver is called directly here, not through a message, so the test takes the lock
        // itself. The inner braces release it before Commands() runs.
        cSyscallPollLocker lock;
        // Five distinct values make a swapped pair visible. They are passed as b0, b1, b2, a1, a2
        // and come out with each group reversed, and b2 goes out as 0x31, with its lowest bit set.
        mDriver->UpdateCoefficients(1, 0x10, 0x20, 0x30, 0x40, 0x50);
    }
    const auto direct = At(Commands(), 324);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0], (std::vector<ULONG>{0x31, 0x20, 0x10, 0x50, 0x40}));
}

TEST_F(Compressor, LevelAmpIgnoresSideChainMessagesAndDrivesItsFilterItself)
{
    Start();
    SetModel(COMP_TYPE_LEVEL_AMP);
    // For this model the R37 step is what sets the filter: step 0 gives band 0 a gain of -3840
    // (-15 dB) at 330 Hz and takes the side chain out of bypass.
    SendWord(cCompressor::P_LEVEL_AMP_R37, 0);
    const auto band0 = mUnit->GetSideChain().GetBand(0);
    EXPECT_EQ(band0.mGain, -3840);
    EXPECT_EQ(band0.mFrequency, FreqToUWORD(330.0));
    EXPECT_FALSE(mUnit->GetSideChain().IsBypassed());
    mClient->Clear();
    SendByte(cCompressor::P_SC_BYPASSED, 1);
    SendGain(cCompressor::P_SC_BAND_GAIN, 512);
    EXPECT_FALSE(mUnit->GetSideChain().IsBypassed());
    EXPECT_EQ(mUnit->GetSideChain().GetBand(0).mGain, -3840);
    // The single switch and the band gain are dropped without telling anyone. A whole record
    // behaves differently: it is told to the listeners, although the bands keep their values.
    EXPECT_TRUE(mClient->Received().empty());
    // A record is still passed on.
    Send(mUnit, cCompressor::P_SC_PARAMETRIC, std::vector<UBYTE>(62, 0));
    EXPECT_EQ(mClient->ReceivedWithMethod(cCompressor::P_SC_PARAMETRIC).size(), 1u);
    EXPECT_EQ(mUnit->GetSideChain().GetBand(0).mGain, -3840);
}

TEST_F(Compressor, LevelAmpWords)
{
    Start();
    SetModel(COMP_TYPE_LEVEL_AMP);
    // One gain step feeds two make-up stages. Step 50 puts 2304 (9 dB) in both, while step 23
    // leaves the second at 0 dB.
    SendWord(cCompressor::P_LEVEL_AMP_GAIN, 50);
    auto words = Words();
    EXPECT_EQ(words.at(E::MAKEUP_1), W(CompressorMaths::GainWord(2304)));
    EXPECT_EQ(words.at(E::MAKEUP_2), W(CompressorMaths::GainWord(2304)));
    SendWord(cCompressor::P_LEVEL_AMP_GAIN, 23);
    EXPECT_EQ(Words().at(E::MAKEUP_2), W(CompressorMaths::GainWord(0)));

    // With the limit on the ratio is 40 whatever the peak step.
    SendByte(cCompressor::P_LEVEL_AMP_LIMIT, 1);
    for (UWORD peak : {0, 50, 100})
    {
        SendWord(cCompressor::P_LEVEL_AMP_PEAK, peak);
        words = Words();
        EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::RatioWord(40.0))) << peak;
        EXPECT_EQ(words.at(E::GR_LIMIT), W(CompressorMaths::LOG_MINUS_32_DB));
        // The limit fixes only the ratio and the gain reduction limit; the threshold still follows
        // the peak step.
        EXPECT_EQ(words.at(E::THRESHOLD),
                  W(CompressorMaths::ThresholdWord(CompressorMaths::LevelAmpPeak(peak).mThreshold)));
    }
    // Steps beyond the tables read their last entries.
    SendByte(cCompressor::P_LEVEL_AMP_LIMIT, 0);
    SendWord(cCompressor::P_LEVEL_AMP_PEAK, 5000);
    words = Words();
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(-11673)));
    EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::RatioWord(4.8)));
    SendWord(cCompressor::P_LEVEL_AMP_GAIN, 5000);
    EXPECT_EQ(Words().at(E::MAKEUP_1), W(CompressorMaths::GainWord(4608)));
    SendWord(cCompressor::P_LEVEL_AMP_R37, 99);
    EXPECT_EQ(mUnit->GetSideChain().GetBand(1).mFrequency, FreqToUWORD(5000.0));
}

TEST_F(Compressor, BruvikThresholdInputGainAndRelease)
{
    Start();
    SetModel(COMP_TYPE_BRUVIK);
    SendByte(cCompressor::P_BRUVIK_DETECTOR, 1);
    Commands();
    // One input gain sets two words, the threshold and the input gain. With 5120 stored, the
    // detector switch alone then moves the threshold from 3456 to 2432, which is 1024 or 4 dB
    // lower, so the threshold must be worked out again on a detector change too.
    SendGain(cCompressor::P_BRUVIK_IN_GAIN, 5120);
    auto words = Words();
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(3456)));
    EXPECT_EQ(words.at(E::IN_GAIN), W(CompressorMaths::GainWord(-2560)));
    SendByte(cCompressor::P_BRUVIK_DETECTOR, 0);
    words = Words();
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(2432)));
    EXPECT_EQ(words.at(E::DETECTOR_A), W(0x00038000));

    // The first release word at or above 45 ms takes the second lookup
    // entry, the word below it the first.
    SendByte(cCompressor::P_BRUVIK_DETECTOR, 1);
    // The conversion to a word may land just below 45 ms. The step up then makes this the first
    // word at or above it, so that release - 1 and release fall on the two sides of the boundary.
    UWORD release = TimeToUWORD(0.045);
    if (UWORDToTime(release) * 1000.0 < 45.0)
        ++release;
    SendWord(cCompressor::P_BRUVIK_RELEASE, UWORD(release - 1));
    EXPECT_EQ(Words().at(E::DETECTOR_B), 73728u);
    SendWord(cCompressor::P_BRUVIK_RELEASE, release);
    words = Words();
    EXPECT_EQ(words.at(E::DETECTOR_B), 65536u);
    EXPECT_EQ(words.at(E::LIN_RELEASE), W(CompressorMaths::LinearReleaseWord(UWORDToTime(release))));
}

TEST_F(Compressor, BusStepsAndTheirGuards)
{
    Start();
    SetModel(COMP_TYPE_BUS);
    SendWord(cCompressor::P_BUS_RATIO, 1);
    // With ratio step 1 the table level for threshold step 86 is lowered by 3328: 1792 - 3328 =
    // -1536, or -6 dB. The threshold word thus depends on both steps.
    SendWord(cCompressor::P_BUS_THRESHOLD, 86);
    auto words = Words();
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(1792 - 3328)));
    EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::RatioWord(5.0)));
    EXPECT_EQ(words.at(E::KNEE_2), W(0x083D70A3));

    // A threshold step beyond the table is traced, kept as step 0 and used
    // as step 0; the listeners hear the step kept.
    mClient->Clear();
    // Only the one send is captured, and the capture is closed before any check, so failure
    // messages still reach the console. The trace names the refused step 121, not the 0 that
    // replaces it.
    testing::internal::CaptureStdout();
    SendWord(cCompressor::P_BUS_THRESHOLD, 121);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Resetting mBusThreshold: 121 to zero"), std::string::npos) << trace;
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_THRESHOLD), 0);
    EXPECT_EQ(Words().at(E::THRESHOLD),
              W(CompressorMaths::ThresholdWord(CompressorMaths::BusCalibration(1, 0).mLevel - 3328)));
    const auto told = mClient->ReceivedWithMethod(cCompressor::P_BUS_THRESHOLD);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Word(0), 0u);

    // Automatic release: fixed words and a transient word.
    SendWord(cCompressor::P_BUS_RELEASE, 4);
    words = Words();
    EXPECT_EQ(words.at(E::EXP_RELEASE), W(0x0000020C));
    EXPECT_EQ(words.at(E::RELEASE_2), W(SLONG(0xFFFFF514)));
    EXPECT_EQ(words.at(E::TRANSIENT_RELEASE), W(0x0000E85F));
    // Leaving the automatic release must write 0 to the transient entry; if it were merely left
    // out, the automatic word would stay in force. Step 5 is different: it is past the table and
    // writes no release words at all.
    SendWord(cCompressor::P_BUS_RELEASE, 2);
    words = Words();
    EXPECT_EQ(words.at(E::TRANSIENT_RELEASE), 0u);
    EXPECT_EQ(words.at(E::EXP_RELEASE), W(CompressorMaths::AttackWord(0.250, 1.0)));
    SendWord(cCompressor::P_BUS_RELEASE, 5);
    words = Words();
    EXPECT_EQ(words.count(E::EXP_RELEASE), 0u);
    EXPECT_EQ(words.count(E::TRANSIENT_RELEASE), 0u);

    // An attack step beyond the table reads its last entry.
    SendWord(cCompressor::P_BUS_ATTACK, 9);
    words = Words();
    EXPECT_EQ(words.at(E::ATTACK), W(CompressorMaths::AttackWord(0.018, 0.1)));
    EXPECT_EQ(words.at(E::ATTACK_2), W(CompressorMaths::AttackWord(0.018, 2.0)));

    // An unknown ratio is kept: the first ratio's knee, a 1.6:1 ratio, the
    // threshold at 0 and no attack words.
    SendWord(cCompressor::P_BUS_RELEASE, 0);
    Commands();
    SendWord(cCompressor::P_BUS_RATIO, 7);
    words = Words();
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_RATIO), 7);
    EXPECT_EQ(words.at(E::KNEE_1), W(0x00D783DF));
    // For 1.6:1 the word is 1 / 1.6 - 1 = -0.375.
    EXPECT_EQ(words.at(E::RATIO), W(CompressorMaths::LinearWord(-0.375)));
    EXPECT_EQ(words.at(E::THRESHOLD), W(CompressorMaths::ThresholdWord(0)));
    // The attack words are missing because of the ratio, not because of attack step 9, which wrote
    // both of them under ratio 1 just before.
    EXPECT_EQ(words.count(E::ATTACK), 0u);
    EXPECT_EQ(words.count(E::ATTACK_2), 0u);

    // Make-up +20 dB is stored as +15 dB, -10 dB as -5 dB.
    SendGain(cCompressor::P_MAKEUP, 5120);
    EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), 3840);
    SendGain(cCompressor::P_MAKEUP, -2560);
    EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), -1280);
}

TEST_F(Compressor, DuckerWords)
{
    Start();
    SetModel(COMP_TYPE_DUCKER);
    Commands();
    // Depth is sent as a positive amount and written negated: 5120, or 20 dB of ducking, becomes
    // the log word of -5120.
    SendGain(cCompressor::P_DEPTH, 5120);
    EXPECT_EQ(Words().at(E::DEPTH), W(CompressorMaths::LogWord(-5120)));
    SendWord(cCompressor::P_HOLD, 31374);
    EXPECT_EQ(Words().at(E::HOLD), W(CompressorMaths::HoldWord(UWORDToTime(31374))));
    SendWord(cCompressor::P_RELEASE, 29399);
    const auto words = Words();
    EXPECT_EQ(words.at(E::EXP_RELEASE), W(CompressorMaths::AttackWord(UWORDToTime(29399), 1.0)));
    EXPECT_EQ(words.at(E::LIN_RELEASE), 0u);
}

TEST_F(Compressor, WithoutAProcessorItStoresAndInformsButWritesNothing)
{
    // Started with false, the unit still has to store values and tell its client. The check for
    // commands stands last so that it covers all the messages sent before it, the model change and
    // the side-chain switch included.
    Start(false);
    SendGain(cCompressor::P_THRESHOLD, -1000);
    SetModel(COMP_TYPE_AMP76);
    SendByte(cCompressor::P_SC_BYPASSED, 0);
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -1000);
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_AMP76));
    EXPECT_EQ(mClient->ReceivedWithMethod(cCompressor::P_THRESHOLD).size(), 1u);
    EXPECT_TRUE(Commands().empty());
}

// Most payloads are exactly one byte short: 1 byte for a word, 61 of 62 for the record, 28 of 29
// for a full band; the model message is empty. Dropping means no store, no write and no message to
// listeners, so a cut-off message cannot leave half a value behind.
TEST_F(Compressor, ShortMessagesAreDropped)
{
    Start();
    Send(mUnit, cCompressor::P_THRESHOLD, cBytes().U8(1));
    Send(mUnit, cCompressor::P_TYPE, {});
    Send(mUnit, cCompressor::P_SC_PARAMETRIC, std::vector<UBYTE>(61, 0));
    Send(mUnit, cCompressor::P_SC_BAND_FULL, std::vector<UBYTE>(28, 0));
    Send(mUnit, cCompressor::P_SC_BAND_GAIN, cBytes().U8(1));
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), 0);
}

TEST_F(Compressor, DefaultsByModelAndTheFrontEnd)
{
    Start();
    SetModel(COMP_TYPE_AMP76);
    mClient->Clear();
    // Copying the defaults keeps the model and loads that model's own set: the Amp76 attack
    // becomes 46477, where the manual peak set has 47661.
    Send(mUnit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_AMP76));
    EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), 46477);
    EXPECT_EQ(mUnit->Field(cCompressor::F_OUT_GAIN), 1536);
    // Every parameter is informed, the side-chain record last.
    const auto received = mClient->Received();
    // The count and the positions are fixed here, so a parameter added, removed or moved in the
    // unit's list changes these numbers. The model comes first, which lets a listener know it
    // before the values that depend on it.
    ASSERT_EQ(received.size(), 36u);
    EXPECT_EQ(received.front().mMethod, cCompressor::P_TYPE);
    EXPECT_EQ(received[12].mMethod, cCompressor::P_MAKEUP_RANGE);
    EXPECT_EQ(received.back().mMethod, cCompressor::P_SC_PARAMETRIC);

    // The driver's reset goes back to manual peak.
    {
        cSyscallPollLocker lock;
        // Unlike copying the defaults by message, this also changes the model. It is a direct
        // driver call, so it needs the lock.
        mDriver->Reset();
    }
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), 47661);
}
