// The input channel's gate: its FPGA words, the threshold ramp, the
// expander limits, parameters, status versions and stereo pairing.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "RirizOdu/Core/Gate.h"
#include "RirizOdu/Core/GateDriver.h"
#include "RirizOdu/Core/GateIntermediate.h"

#include <map>

using ProcessingFixture::cBytes;

namespace
{
// Gains count 256 steps per dB, so DB(-36) is -9216 and DB(-72) is -18432.
constexpr GAIN DB(double db) { return GAIN(db * 256.0); }

// Builds a version 3 status of 19 bytes, with release ahead of attack. Gains go in as plain two's
// complement, unlike single parameters, which pass through GainToUWORD: -20 dB is 0xEC00 here. The
// default depth of 5120 is 20 dB.
std::vector<UBYTE> StatusV3(UBYTE type, GAIN threshold, GAIN upper, GAIN lower, GAIN depth = 5120,
                            UWORD hold = 31374, UBYTE releaseType = 0, UWORD release = 29790, UWORD attack = 20717,
                            UBYTE timing = 2, UBYTE enable = 1)
{
    return cBytes()
        .U8(3)
        .U8(type)
        .U16(UWORD(threshold))
        .U16(UWORD(upper))
        .U16(UWORD(lower))
        .U16(UWORD(depth))
        .U16(hold)
        .U8(releaseType)
        .U16(release)
        .U16(attack)
        .U8(timing)
        .U8(enable);
}
} // namespace

class cGateTest : public cProcessingTest
{
protected:
    // Channels count from 0 and names from 1, so channel 4 is "Input Channel 05".
    static constexpr int CHANNEL = 4;
    static constexpr const char *NAME = "Gate, Input Channel 05";
    static constexpr const char *RIGHT_NAME = "Gate, Input Channel 06";

    cGateDriver *Create(int channel, const char *name)
    {
        cSyscallPollLocker lock;
        return Own(new cGateDriver(UBYTE(channel), name, *mStorage, &mInput, mInput.GetGateParameterList(channel)));
    }
    // Brings up one gate with a client linked to its parameters, then drops the words and messages
    // this caused. With push the levels are already at the driver, so a later threshold change
    // ramps instead of being written directly. The loop relies on the parameter numbers from
    // P_RELEASE_TYPE to P_TYPE being contiguous.
    void Start(bool push = true)
    {
        mDriver = Create(CHANNEL, NAME);
        mUnit = mDriver->GetUnit();
        mList = mInput.GetGateParameterList(CHANNEL);
        mClient = Listener("gate client");
        for (UWORD p = cGate::P_RELEASE_TYPE; p <= cGate::P_TYPE; ++p)
            Link(NAME, p, "gate client", p);
        if (push)
        {
            cSyscallPollLocker lock;
            mUnit->PushAllUnitSettings();
        }
        Commands();
        mClient->Clear();
    }
    // Maps the recorded commands to entry numbers of one gate's address list. Fetching uses the
    // commands up, so each call covers the time since the last one. If an entry was written more
    // than once the last word wins, and an entry that is missing was not written; at() then throws
    // and fails the test.
    std::map<int, ULONG> Words(const sGateParamAddressList *list)
    {
        std::map<int, ULONG> words;
        for (const sFDSPCommand &c : Commands())
            for (int e = 0; e < cGateDriver::NUMBER_OF_ENTRIES; ++e)
                if (c.mAddress == list->mEntries[e] && c.mWords.size() == 1)
                    words[e] = c.mWords[0];
        return words;
    }
    std::map<int, ULONG> Words() { return Words(mList); }
    // Uses the driver's own conversion, so tests built on it check which gain was reached, not the
    // conversion itself. The literal words of the default gate below pin that.
    static ULONG LevelWord(GAIN g) { return ULONG(cGateDriver::Word(cGateDriver::LevelOf(g))); }

    void SendWord(UWORD parameter, UWORD value) { Send(mUnit, parameter, cBytes().U16(value), mClient->GetHandle()); }
    // A single parameter carries the gain in the form of GainToUWORD, so the raw GAIN must not be
    // sent through SendWord.
    void SendGain(UWORD parameter, GAIN gain) { SendWord(parameter, GainToUWORD(gain)); }
    void SendByte(UWORD parameter, UBYTE value) { Send(mUnit, parameter, cBytes().U8(value), mClient->GetHandle()); }
    void SetStatus(const std::vector<UBYTE> &status) { Send(mUnit, M_ALL_SET_CURRENT_STORE, status); }

    cGateDriver *mDriver = nullptr;
    cGate *mUnit = nullptr;
    cProbe *mClient = nullptr;
    const sGateParamAddressList *mList = nullptr;
};

TEST_F(cGateTest, DefaultGateWritesItsFifteenWords)
{
    mDriver = Create(CHANNEL, NAME);
    mUnit = mDriver->GetUnit();
    mList = mInput.GetGateParameterList(CHANNEL);
    Commands();
    {
        cSyscallPollLocker lock;
        mUnit->PushAllUnitSettings();
    }
    const auto w = Words();
    ASSERT_EQ(w.size(), size_t(cGateDriver::NUMBER_OF_ENTRIES));
    // -36 dB: the levels of -36 and -39 dB, no slope.
    EXPECT_EQ(w.at(0), 0xF8659FF0u);
    // Words have 28 fraction bits and levels are natural logarithms divided by 16. The two levels
    // differ by 0x586B50 / 2^28 = 0.021587, which is 3 * ln(10) / 20 / 16, so 3 dB.
    EXPECT_EQ(w.at(1), 0xF80D34A0u);
    EXPECT_EQ(w.at(2), 0u);
    // Curve 1 - 3x^2 + 2x^3.
    EXPECT_EQ(w.at(4), 0x10000000u);
    EXPECT_EQ(w.at(5), 0u);
    EXPECT_EQ(w.at(6), 0xD0000000u);
    EXPECT_EQ(w.at(7), 0x20000000u);
    // 20 dB of gate depth, none for the ducker; out.
    EXPECT_EQ(w.at(13), ULONG(cGateDriver::Word(-20.0 / 20.0 * std::log(10.0) / 16.0)));
    EXPECT_EQ(w.at(12), 0u);
    EXPECT_EQ(w.at(14), 0u);
    EXPECT_EQ(w.at(3), cGate::ConvertHoldTimeToCoeff(31374) << 4);
    // Attack and release are one-pole filters. The word for k and the word for 1 - k add up to 1,
    // so the gain settles at its target and neither may change without the other.
    const double k = std::exp(-cGate::DSP_SIDECHAIN_SAMPLE_INTERVAL / UWORDToTime(12072));
    EXPECT_EQ(w.at(8), ULONG(cGateDriver::Word(k)));
    EXPECT_EQ(w.at(10), ULONG(cGateDriver::Word(1.0 - k)));
    EXPECT_EQ(mUnit->GetSettings().mDepth, 5120);
}

TEST_F(cGateTest, ThresholdRampsOverElevenTicksAfterTheFirstPush)
{
    Start();
    SendGain(cGate::P_THRESHOLD, DB(-72));
    // Lets the ramp down to -72 dB finish, so that the next one starts from exactly -18432.
    for (int i = 0; i < 12; ++i)
        Tick();
    Commands();
    SendGain(cGate::P_THRESHOLD, 0);
    // Only the target moved; the words follow the ticks.
    EXPECT_TRUE(Words().empty());
    // A tick closes about 35 percent of the gap: from -18432 to -11980 is 6452 of 18432. The last
    // tick takes the remaining 246, less than 1 dB, in one go, so the ramp ends instead of
    // creeping towards the target.
    const GAIN expected[] = {-11980, -7786, -5060, -3289, -2137, -1389, -902, -586, -380, -246, 0};
    for (GAIN g : expected)
    {
        Tick();
        const auto w = Words();
        ASSERT_EQ(w.size(), 3u);
        EXPECT_EQ(w.at(0), LevelWord(g));
        EXPECT_EQ(w.at(2), 0u);
    }
    EXPECT_FALSE(mUnit->IsRampPending());
    Tick();
    EXPECT_TRUE(Words().empty());
}

TEST_F(cGateTest, FirstLevelIsRaisedToTheLowestThreshold)
{
    Start();
    SendGain(cGate::P_THRESHOLD, DB(-72));
    for (int i = 0; i < 12; ++i)
        Tick();
    {
        cSyscallPollLocker lock;
        mUnit->PushAllUnitSettings();
    }
    const auto w = Words();
    EXPECT_EQ(w.at(0), LevelWord(DB(-72)));
    // The first level normally sits 3 dB below the threshold. Here that would be -75 dB, so it is
    // raised to -72 dB and both words are equal.
    EXPECT_EQ(w.at(1), LevelWord(DB(-72)));
}

TEST_F(cGateTest, SlopeWordNeverOverflows)
{
    // The smallest allowed gap stays just below 2^31; anything closer,
    // equal or reversed levels are held at the largest word.
    const SLONG atGap = cGateDriver::SlopeWord(-18432, GAIN(-18432 + 556));
    EXPECT_GT(atGap, 0x7F000000);
    EXPECT_LE(atGap, cGateDriver::MAX_SLOPE_WORD);
    EXPECT_EQ(cGateDriver::SlopeWord(-18432, GAIN(-18432 + 555)), cGateDriver::MAX_SLOPE_WORD);
    EXPECT_EQ(cGateDriver::SlopeWord(-100, -100), cGateDriver::MAX_SLOPE_WORD);
    EXPECT_EQ(cGateDriver::SlopeWord(0, -300), cGateDriver::MAX_SLOPE_WORD);
    // The lowest four bits stay clear, as in the gate's other words.
    EXPECT_EQ(cGateDriver::SlopeWord(DB(-52), DB(-36)) & 0xF, 0);
}

TEST_F(cGateTest, DualExpanderUpperThresholdIsClampedAndToldToTheSender)
{
    Start();
    SetStatus(StatusV3(GATE_TYPE_DUAL_EXPANDER, DB(-36), DB(-36), DB(-52)));
    mClient->Clear();
    Commands();
    SendGain(cGate::P_UPPER_THRESHOLD, DB(-80));
    // The upper threshold cannot go below the lowest threshold plus the minimum distance, -18432 +
    // 556 = -17876. The lower one, at -52 dB until now, has to give way and ends at -18432.
    const GAIN upper = GAIN(-18432 + 556);
    EXPECT_EQ(mUnit->GetSettings().mUpper, upper);
    EXPECT_EQ(mUnit->GetSettings().mLower, -18432);
    // The lower threshold moved without being sent, so even the sender is told of it.
    const auto lower = mClient->ReceivedWithMethod(cGate::P_LOWER_THRESHOLD);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(UWORDToGain(lower[0].Word(0)), -18432);
    // A sender normally gets no echo. It does here because the value taken is not the one it sent,
    // and its display would otherwise keep showing -80 dB.
    const auto back = mClient->ReceivedWithMethod(cGate::P_UPPER_THRESHOLD);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(UWORDToGain(back[0].Word(0)), upper);

    // Again: nothing moves, but the sender still learns the value taken.
    mClient->Clear();
    SendGain(cGate::P_UPPER_THRESHOLD, DB(-90));
    ASSERT_EQ(mClient->ReceivedWithMethod(cGate::P_UPPER_THRESHOLD).size(), 1u);
    EXPECT_TRUE(mClient->ReceivedWithMethod(cGate::P_LOWER_THRESHOLD).empty());

    // The lower threshold pushes the upper one up.
    mClient->Clear();
    SendGain(cGate::P_LOWER_THRESHOLD, DB(0));
    // The threshold just written is the one that stays. ValidateThresholdValues would lower the
    // lower one instead, so the unit has to move the upper one first.
    EXPECT_EQ(mUnit->GetSettings().mUpper, DB(0) + 556);
    ASSERT_EQ(mClient->ReceivedWithMethod(cGate::P_UPPER_THRESHOLD).size(), 1u);
    // A value within range goes to the others, not back to the sender.
    EXPECT_TRUE(mClient->ReceivedWithMethod(cGate::P_LOWER_THRESHOLD).empty());
}

TEST_F(cGateTest, SourceExpanderUpperThresholdIsHeldAboveMinus56dB)
{
    Start();
    SetStatus(StatusV3(GATE_TYPE_SOURCE_EXPANDER, DB(-36), DB(-36), DB(-52)));
    mClient->Clear();
    SendGain(cGate::P_UPPER_THRESHOLD, DB(-70));
    // The source expander has a floor of its own, -56 dB or -14336, well above the -17876 of the
    // dual expander.
    EXPECT_EQ(mUnit->GetSettings().mUpper, DB(-56));
    const auto back = mClient->ReceivedWithMethod(cGate::P_UPPER_THRESHOLD);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(UWORDToGain(back[0].Word(0)), DB(-56));
}

TEST_F(cGateTest, WritesForAnotherTypeOrEqualValuesAreSilent)
{
    Start();
    // Gate type: the expander thresholds, release type and timing are not
    // its parameters.
    SendGain(cGate::P_UPPER_THRESHOLD, DB(-20));
    SendGain(cGate::P_LOWER_THRESHOLD, DB(-40));
    SendByte(cGate::P_TIMING_SELECTION, 1);
    SendByte(cGate::P_RELEASE_TYPE, 1);
    // The type cannot be changed through its parameter; the tests change it with a whole status.
    SendByte(cGate::P_TYPE, 2);
    EXPECT_EQ(mUnit->GetSettings().mUpper, DB(-36));
    EXPECT_EQ(mUnit->GetSettings().mType, ULONG(GATE_TYPE_GATE));
    EXPECT_TRUE(Words().empty());

    // -36 dB is the threshold already in force, so there is nothing to ramp.
    SendGain(cGate::P_THRESHOLD, DB(-36));
    EXPECT_TRUE(Words().empty());

    // A hold write of the same value still counts as a change.
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    SendWord(cGate::P_HOLD, 31374);
    EXPECT_TRUE(Words().empty());
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    EXPECT_EQ(mClient->Received().back().mMethod, M_REPLY_OK);
    EXPECT_EQ(mClient->Received().back().mPayload.size(), size_t(cGate::STATUS_LENGTH_V3));

    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    // Unlike the hold, this release write does not count as a change, so the request below fails.
    SendWord(cGate::P_RELEASE, 28852);
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    EXPECT_EQ(mClient->Received().back().mMethod, M_REPLY_FAIL);
}

TEST_F(cGateTest, ChangedParameterIsWrittenAndPassedOn)
{
    Start();
    cProbe *other = Listener("other client");
    Link(NAME, cGate::P_DEPTH, "other client", cGate::P_DEPTH);
    SendGain(cGate::P_DEPTH, 0);
    const auto w = Words();
    EXPECT_EQ(w.at(12), 0u);
    // Entry 13 held the word for 20 dB of depth, so its zero shows that the change arrived. Entry
    // 12 belongs to the ducker and was zero before.
    EXPECT_EQ(w.at(13), 0u);
    EXPECT_TRUE(mClient->ReceivedWithMethod(cGate::P_DEPTH).empty());
    ASSERT_EQ(other->ReceivedWithMethod(cGate::P_DEPTH).size(), 1u);

    SendByte(cGate::P_ENABLE, 1);
    EXPECT_EQ(Words().at(14), 0x10000000u);
    SendWord(cGate::P_HOLD, 0);
    EXPECT_EQ(Words().at(3), 0u);
}

TEST_F(cGateTest, SourceExpanderTimingSelectionPicksItsPair)
{
    Start();
    // The status asks for selection 0, so that selecting 2 is a change and writes the words again.
    SetStatus(StatusV3(GATE_TYPE_SOURCE_EXPANDER, DB(-36), DB(-30), DB(-52), 5120, 31374, 0, 29790, 20717, 0));
    Commands();
    SendByte(cGate::P_TIMING_SELECTION, 2);
    const auto w = Words();
    const double attack = cGate::ConvertTimeToK(20717);
    const double release = cGate::ConvertTimeToK(29790);
    EXPECT_NEAR(UWORDToTime(20717), 0.003, 0.0002);
    EXPECT_EQ(w.at(8), ULONG(cGateDriver::Word(attack)));
    EXPECT_EQ(w.at(10), ULONG(cGateDriver::Word(1.0 - attack)));
    EXPECT_EQ(w.at(9), ULONG(cGateDriver::Word(release)));
    // The source expander leaves this word at zero instead of 1 - release, so the sum rule of the
    // default gate does not hold for its release pair.
    EXPECT_EQ(w.at(11), 0u);

    // Beyond the table: refused, nothing written.
    SendByte(cGate::P_TIMING_SELECTION, 3);
    EXPECT_TRUE(Words().empty());
    EXPECT_EQ(mUnit->GetSettings().mTimingSelection, 2u);
}

// A choice the unit refuses is told back, so that the relay, and every
// screen behind it, shows the one in force rather than the one sent.
TEST_F(cGateTest, ARefusedChoiceSentThroughTheRelayIsPutBackThere)
{
    Start();
    cGateIntermediate *relay = nullptr;
    {
        cSyscallPollLocker lock;
        relay = Make<cGateIntermediate>("Gate, Input Channel 05 - Intermediate", NAME);
    }
    // The relay learns the unit's values over its link; draining lets them arrive before its cache
    // is read.
    Drain();
    struct sCase
    {
        ULONG mType;
        UWORD mParameter;
        UBYTE mRefused;
    };
    const sCase cases[] = {
        {GATE_TYPE_SOURCE_EXPANDER, cGate::P_TIMING_SELECTION, 7},
        {GATE_TYPE_DUAL_EXPANDER, cGate::P_RELEASE_TYPE, 2},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        // Sets both choices to 1. Either case can then expect the same value, and the refused one
        // differs from it.
        SetStatus(StatusV3(UBYTE(c.mType), DB(-36), DB(-30), DB(-52), 5120, 31374, 1, 29790, 20717, 1));
        ASSERT_EQ(relay->GetCached(c.mParameter), 1);
        // The relay has passed on the refused value, so without an answer its cache could keep it.
        // The unit therefore has to speak even though nothing of its own changed.
        Send(relay, c.mParameter, {c.mRefused});
        const cGate::sSettings s = mUnit->GetSettings();
        EXPECT_EQ(c.mParameter == cGate::P_TIMING_SELECTION ? s.mTimingSelection : s.mReleaseType, 1u);
        EXPECT_EQ(relay->GetCached(c.mParameter), 1);
    }
}

TEST_F(cGateTest, ExpanderHoldIsSixteenSamplesAndTheSlopeIsWritten)
{
    Start();
    SetStatus(StatusV3(GATE_TYPE_DUAL_EXPANDER, DB(-36), DB(-30), DB(-50)));
    auto w = Words();
    // Hold words are sample counts shifted left by four, so 16 samples give 256. The 31374 in the
    // status plays no part for an expander.
    EXPECT_EQ(w.at(3), 256u);
    // The thresholds reach their new levels over the ticks.
    for (int i = 0; i < 12; ++i)
        Tick();
    w = Words();
    EXPECT_EQ(ULONG(w.at(2)), ULONG(cGateDriver::SlopeWord(DB(-50), DB(-30))));
    EXPECT_NE(w.at(2), 0u);
}

TEST_F(cGateTest, StatusVersionsAndLengths)
{
    Start();
    // Starts from an expander with its own thresholds, so that the check after version 1 can tell
    // kept values from defaults.
    SetStatus(StatusV3(GATE_TYPE_DUAL_EXPANDER, DB(-36), DB(-20), DB(-40)));
    ASSERT_EQ(mUnit->GetSettings().mType, ULONG(GATE_TYPE_DUAL_EXPANDER));

    // Version 1: gate, thresholds of the expander kept.
    std::vector<UBYTE> v1(cGate::STATUS_LENGTH_V1, 0);
    v1[0] = 1;
    // The high byte of the threshold: 0xEC00 is -5120, and -5120 / 256 = -20 dB.
    v1[1] = 0xEC; // -20 dB
    v1[23] = 1;
    SetStatus(v1);
    cGate::sSettings s = mUnit->GetSettings();
    EXPECT_EQ(s.mType, ULONG(GATE_TYPE_GATE));
    EXPECT_EQ(s.mThreshold, DB(-20));
    EXPECT_EQ(s.mUpper, DB(-20));
    EXPECT_EQ(s.mLower, DB(-40));
    EXPECT_EQ(s.mEnable, 1);

    // Too short for their versions and unknown versions: refused.
    const cGate::sSettings before = mUnit->GetSettings();
    // One byte short is enough to refuse the whole status. Nothing is applied as far as the bytes
    // reach.
    std::vector<UBYTE> shortV2(cGate::STATUS_LENGTH_V2 - 1, 0);
    shortV2[0] = 2;
    shortV2[1] = 1;
    SetStatus(shortV2);
    SetStatus(cBytes().U8(3).U8(1));
    // The length is right and only the version is wrong. Its threshold of 0 dB differs from the
    // -20 dB in force, so an accepted status would show.
    auto v4 = StatusV3(1, 0, 0, 0);
    v4[0] = 4;
    SetStatus(v4);
    SetStatus({});
    s = mUnit->GetSettings();
    EXPECT_EQ(s.mType, before.mType);
    EXPECT_EQ(s.mThreshold, before.mThreshold);

    // Out-of-range choices are refused, the rest applied.
    SetStatus(StatusV3(GATE_TYPE_SOURCE_EXPANDER, DB(-36), DB(-30), DB(-46), 5120, 31374, 7, 29790, 20717, 9));
    s = mUnit->GetSettings();
    EXPECT_EQ(s.mType, ULONG(GATE_TYPE_SOURCE_EXPANDER));
    EXPECT_LE(s.mTimingSelection, 2u);
    EXPECT_LE(s.mReleaseType, 1);

    // The status read back is the 19-byte version 3.
    Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
    const auto reply = mClient->Received().back();
    ASSERT_EQ(reply.mPayload.size(), size_t(cGate::STATUS_LENGTH_V3));
    EXPECT_EQ(reply.mPayload[0], 3);
    EXPECT_EQ(reply.mPayload[1], GATE_TYPE_SOURCE_EXPANDER);
}

// A type past the table, from a peer, a scene or a ganged gate, is
// refused; the status's other fields are taken, and nothing is left in the
// store for the next boot to find.
TEST_F(cGateTest, StatusWithAnUnknownTypeKeepsTheTypeInForceAndTakesTheRest)
{
    Start(false);
    SetStatus(StatusV3(GATE_TYPE_DUCKER, DB(-20), DB(-36), DB(-52)));
    Words();
    mClient->Clear();

    // 4 is the first value past the table and 255 the largest a byte can carry.
    for (UBYTE type : {UBYTE(4), UBYTE(174), UBYTE(255)})
    {
        SCOPED_TRACE(int(type));
        // Adding the type gives each round a new threshold, -7676 for type 4, so the check that
        // the rest was taken cannot pass on a value left by the round before.
        const GAIN threshold = GAIN(DB(-30) + type);
        testing::internal::CaptureStdout();
        Send(mUnit, cGate::P_STATUS, StatusV3(type, threshold, DB(-36), DB(-52)), mClient->GetHandle());
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("gate type " + std::to_string(type) + " refused, 1 kept"), std::string::npos) << trace;
        EXPECT_EQ(mUnit->GetSettings().mType, ULONG(GATE_TYPE_DUCKER));
        EXPECT_EQ(mUnit->GetSettings().mThreshold, threshold);
        EXPECT_TRUE(mClient->ReceivedWithMethod(cGate::P_TYPE).empty());
        Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        // The status read back must carry the kept type and the new threshold together, since this
        // is what goes on to peers and scenes.
        EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).back().mPayload,
                  StatusV3(GATE_TYPE_DUCKER, threshold, DB(-36), DB(-52)));
    }
    // A scene's recall is refused alike.
    SetStatus(StatusV3(9, DB(-12), DB(-36), DB(-52)));
    EXPECT_EQ(mUnit->GetSettings().mType, ULONG(GATE_TYPE_DUCKER));
    EXPECT_EQ(mUnit->GetSettings().mThreshold, DB(-12));

    // Plays a reboot: the driver was built on the store, so it goes first, then a new store and a
    // new driver follow. A stored unknown type would show as a "Gate Type" trace.
    Delete(mDriver);
    mStorage = NewStorage();
    testing::internal::CaptureStdout();
    mDriver = Create(CHANNEL, NAME);
    const std::string boot = testing::internal::GetCapturedStdout();
    EXPECT_EQ(boot.find("Gate Type"), std::string::npos) << boot;
    EXPECT_EQ(mDriver->GetUnit()->GetSettings().mType, ULONG(GATE_TYPE_DUCKER));
    EXPECT_EQ(mDriver->GetUnit()->GetSettings().mThreshold, DB(-12));
}

// A type this build does not know, imposed as a partner's, uses none of the
// settings of one type: only the depth and the switch, which every type has,
// are taken.
TEST_F(cGateTest, AnUnknownTypeTakesOnlyTheSettingsOfEveryType)
{
    Start();
    SetStatus(StatusV3(GATE_TYPE_GATE, DB(-20), DB(-36), DB(-52)));
    {
        cSyscallPollLocker lock;
        // The direct setter does not check the type against the table, unlike a status, so it can
        // put 6 in force.
        mUnit->GateTypeLHSSetRHSAndPushToDriver(6);
    }
    ASSERT_EQ(mUnit->GetSettings().mType, 6u);
    Words();
    mClient->Clear();
    struct sCase
    {
        UWORD mParameter;
        std::vector<UBYTE> mPayload;
        bool mTaken;
    };
    // The values differ from the ones in force, such as depth 40 dB against 20 and enable 0
    // against 1. A case marked false is therefore refused for its type and not passed over as
    // equal.
    const sCase cases[] = {
        {cGate::P_THRESHOLD, cBytes().U16(GainToUWORD(DB(-10))), false},
        {cGate::P_UPPER_THRESHOLD, cBytes().U16(GainToUWORD(DB(-10))), false},
        {cGate::P_LOWER_THRESHOLD, cBytes().U16(GainToUWORD(DB(-60))), false},
        {cGate::P_ATTACK, cBytes().U16(25625), false},
        {cGate::P_HOLD, cBytes().U16(30428), false},
        {cGate::P_RELEASE, cBytes().U16(28714), false},
        {cGate::P_RELEASE_TYPE, cBytes().U8(1), false},
        {cGate::P_TIMING_SELECTION, cBytes().U8(1), false},
        {cGate::P_DEPTH, cBytes().U16(GainToUWORD(DB(40))), true},
        {cGate::P_ENABLE, cBytes().U8(0), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        const cGate::sSettings before = mUnit->GetSettings();
        Send(mUnit, c.mParameter, c.mPayload, mClient->GetHandle());
        Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
        ASSERT_FALSE(replies.empty());
        // Rebuilds the status as it was before the write. It must differ from the one read back
        // exactly when the parameter was taken, which also catches a write that lands in the wrong
        // field.
        EXPECT_EQ(replies.back().mPayload != StatusV3(6, before.mThreshold, before.mUpper, before.mLower,
                                                       before.mDepth, before.mHold, before.mReleaseType,
                                                       before.mRelease, before.mAttack, UBYTE(before.mTimingSelection),
                                                       before.mEnable),
                  c.mTaken);
        EXPECT_EQ(!Words().empty(), c.mTaken);
    }
}

TEST_F(cGateTest, EqualStatusInformsNobody)
{
    Start();
    Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
    const auto status = mClient->Received().back().mPayload;
    mClient->Clear();
    // Without this silence, gates that pass their status on to each other could go on answering
    // one another.
    SetStatus(status);
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_TRUE(Words().empty());
}

TEST_F(cGateTest, LeftHandUnitDrivesTheRightHandOne)
{
    Start();
    cGateDriver *right = Create(CHANNEL + 1, RIGHT_NAME);
    cGate *rightUnit = right->GetUnit();
    const sGateParamAddressList *rightList = mInput.GetGateParameterList(CHANNEL + 1);
    {
        cSyscallPollLocker lock;
        // Both units have to know each other and both have to be in stereo mode before the push,
        // so that the left one writes the words of the pair.
        mUnit->SetPairedUnit(rightUnit);
        rightUnit->SetPairedUnit(mUnit);
        rightUnit->SetPairedUnit(nullptr); // refused, kept
        mUnit->SetStereoMode(true, true);
        rightUnit->SetStereoMode(true, true);
        mUnit->PushAllUnitSettings();
    }
    EXPECT_EQ(rightUnit->GetPairedUnit(), mUnit);
    EXPECT_TRUE(rightUnit->IsRightHand());
    Commands();

    SendByte(cGate::P_ENABLE, 1);
    const auto commands = Commands();
    EXPECT_EQ(At(commands, mList->mEntries[14]).size(), 1u);
    // One write to the left unit reaches both address lists, and the right unit's settings follow
    // as well, not only its words.
    ASSERT_EQ(At(commands, rightList->mEntries[14]).size(), 1u);
    EXPECT_EQ(rightUnit->GetSettings().mEnable, 1);

    // The right-hand unit ignores writes and statuses of its own.
    Send(rightUnit, cGate::P_DEPTH, cBytes().U16(GainToUWORD(0)));
    Send(rightUnit, M_ALL_SET_CURRENT_STORE, StatusV3(1, 0, 0, 0));
    // If the right unit took settings of its own, the two sides would drift apart until the next
    // change on the left.
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(rightUnit->GetSettings().mDepth, 5120);
}

TEST_F(cGateTest, StoredSettingsSurviveAndDamagedOnesAreRepaired)
{
    Start();
    SetStatus(StatusV3(GATE_TYPE_DUCKER, DB(-10), DB(-36), DB(-52)));
    Delete(mDriver);
    mStorage = NewStorage();
    mDriver = Create(CHANNEL, NAME);
    mUnit = mDriver->GetUnit();
    EXPECT_EQ(mUnit->GetSettings().mType, ULONG(GATE_TYPE_DUCKER));
    EXPECT_EQ(mUnit->GetSettings().mThreshold, DB(-10));

    // A stored type and timing selection the tables do not hold.
    {
        cSyscallPollLocker lock;
        mUnit->ThresholdLHSSetRHSAndPushToDriver(DB(-10), DB(-36), DB(-52));
        // Selection 9 goes straight into the store through the direct setter. The next start
        // replaces it with 2 and keeps the ducker, so one bad field does not reset the others.
        mUnit->AttackReleaseLHSSetRHSAndPushToDriver(9, 20717, 0, 29790);
    }
    Delete(mDriver);
    mStorage = NewStorage();
    mDriver = Create(CHANNEL, NAME);
    EXPECT_EQ(mDriver->GetUnit()->GetSettings().mTimingSelection, 2u);
    EXPECT_EQ(mDriver->GetUnit()->GetSettings().mType, ULONG(GATE_TYPE_DUCKER));
    // A stored type this build does not know: the gate with its defaults,
    // noted without an error, and the repair itself stored.
    for (ULONG type : {ULONG(4), ULONG(174), ULONG(180)})
    {
        SCOPED_TRACE(type);
        {
            cSyscallPollLocker lock;
            mDriver->GetUnit()->GateTypeLHSSetRHSAndPushToDriver(type);
        }
        Delete(mDriver);
        mStorage = NewStorage();
        testing::internal::CaptureStdout();
        mDriver = Create(CHANNEL, NAME);
        const std::string boot = testing::internal::GetCapturedStdout();
        EXPECT_NE(boot.find("Unhandled Gate Type: " + std::to_string(type)), std::string::npos) << boot;
        EXPECT_EQ(boot.find("ERROR"), std::string::npos) << boot;
        const cGate::sSettings s = mDriver->GetUnit()->GetSettings();
        EXPECT_EQ(s.mType, ULONG(GATE_TYPE_GATE));
        // The threshold was -10 dB before the restart, so -36 shows that the whole gate went back
        // to defaults and not only its type.
        EXPECT_EQ(s.mThreshold, DB(-36));
        EXPECT_EQ(s.mAttack, 12072);
        EXPECT_EQ(s.mDepth, 5120);

        // The second restart has to be silent. A trace here would mean that the repair was made in
        // memory only and would be repeated at each start.
        Delete(mDriver);
        mStorage = NewStorage();
        testing::internal::CaptureStdout();
        mDriver = Create(CHANNEL, NAME);
        const std::string again = testing::internal::GetCapturedStdout();
        EXPECT_EQ(again.find("Gate Type"), std::string::npos) << again;
        // Back to a ducker with its own threshold for the next type.
        {
            cSyscallPollLocker lock;
            mDriver->GetUnit()->GateTypeLHSSetRHSAndPushToDriver(GATE_TYPE_DUCKER);
            mDriver->GetUnit()->ThresholdLHSSetRHSAndPushToDriver(DB(-10), DB(-36), DB(-52));
        }
    }
}

TEST(cGateExpanderLimitsTest, ValidationTable)
{
    struct sCase
    {
        ULONG mType;
        GAIN mUpper, mLower;
        bool mChanged;
        GAIN mUpperOut, mLowerOut;
    };
    // The limits as gains: -72 dB, 12 dB and the least distance of 2.17 dB.
    const GAIN lo = -18432, hi = 3072, d = 556;
    // For the dual expander the upper value is brought between lo + d and hi first, then the lower
    // one between lo and upper - d. With -9216 and -9000 the upper one stays and the lower one
    // becomes -9216 - 556 = -9772. The source expander checks only the upper value, between -14336
    // and hi. Other types, the unknown 7 among them, pass through even with values out of range.
    const sCase cases[] = {
        {GATE_TYPE_GATE, 9999, -30000, false, 9999, -30000},
        {GATE_TYPE_DUAL_EXPANDER, -9216, -13312, false, -9216, -13312},
        {GATE_TYPE_DUAL_EXPANDER, -20000, -30000, true, GAIN(lo + d), lo},
        {GATE_TYPE_DUAL_EXPANDER, -9216, -9000, true, -9216, GAIN(-9216 - d)},
        {GATE_TYPE_DUAL_EXPANDER, -9216, -20000, true, -9216, lo},
        {GATE_TYPE_DUAL_EXPANDER, 5000, 4000, true, hi, GAIN(hi - d)},
        {GATE_TYPE_SOURCE_EXPANDER, -15000, 0, true, -14336, 0},
        {GATE_TYPE_SOURCE_EXPANDER, 4000, 0, true, hi, 0},
        {GATE_TYPE_SOURCE_EXPANDER, -14336, 0, false, -14336, 0},
        {7, 1, 2, false, 1, 2},
    };
    EXPECT_EQ(cGateExpanderLimits::EXPANDER_THRESHOLD_MIN_DISTANCE, 556);
    // These two are offset by 0x8000: 0x3A2C is 14892, and 14892 - 32768 = -17876, which is lo +
    // d. 0x89D4 gives 2516 in the same way, which is hi - d.
    EXPECT_EQ(cGateExpanderLimits::EXPANDER_UPPER_THRESHOLD_MIN, 0x3A2C);
    EXPECT_EQ(cGateExpanderLimits::EXPANDER_LOWER_THRESHOLD_MAX, 0x89D4);
    for (const sCase &c : cases)
    {
        // The values are corrected in place, so the table's own are copied first.
        GAIN upper = c.mUpper, lower = c.mLower;
        EXPECT_EQ(cGateExpanderLimits::ValidateThresholdValues(c.mType, upper, lower), c.mChanged) << c.mUpper;
        EXPECT_EQ(upper, c.mUpperOut) << c.mUpper;
        EXPECT_EQ(lower, c.mLowerOut) << c.mUpper;
    }
}
