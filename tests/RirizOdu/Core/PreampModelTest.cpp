// The input channels' valve preamp model: the sixteen words of each mode in
// the processor's order, the single-stage types and drive, the clip tables
// held at their last entry, the status and recalls, and the relay that
// keeps a stereo pair's right unit equal to the left.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/PreampModel.h"
#include "RirizOdu/Core/PreampModelIntermediate.h"

#include <array>
#include <cmath>

using ProcessingFixture::cBytes;
namespace PreampTestProtocol = PreampModelProtocol;

namespace PreampModelTestDetail
{
using tWords = std::array<ULONG, 16>;

// Scales by 2^28, cuts towards zero and clears the low four bits: 0.9 gives 0x0E666666 and so
// 0x0E666660. Going through SLONG keeps negative values in two's complement, so -0.9 becomes
// 0xF1999990. The value must lie from -8 to just under 8 to fit 32 bits.
ULONG Real(double v) { return ULONG(SLONG(std::trunc(v * 268435456.0))) & ~0xFu; }
ULONG Gain(int g) { return ULONG(COEFF_LOOKUP.GetCoeffS3d24(short(g), false)) & ~0xFu; }

// Stage words of a T1 + b T2 + c T3 + d T4 with the linear term scaled by e.
void Stage(tWords &w, int first, double a, double b, double c, double d, double e)
{
    // With T2 = 2x^2 - 1, T3 = 4x^3 - 3x and T4 = 8x^4 - 8x^2 + 1, the four words are the factors
    // of x to x^4, and the constant part is dropped. SET_A gives -2.3 before e, then 0, 3.6 and
    // 0.4.
    w[size_t(first)] = Real((a - 3 * c) * e);
    w[size_t(first + 1)] = Real(2 * b - 8 * d);
    w[size_t(first + 2)] = Real(4 * c);
    w[size_t(first + 3)] = Real(8 * d);
}

// Both stages are purely linear at about one half, with the clip limits at 0.9 and -0.9. Word 14
// holds Gain(0) and word 15 is zero, whereas Engaged() has zero in word 14 and the out trim in
// word 15.
tWords Neutral()
{
    tWords w{};
    Stage(w, 1, 0.999999, 0, 0, 0, 0.5);
    Stage(w, 8, 0.999999, 0, 0, 0, 0.5);
    w[0] = w[5] = w[12] = w[13] = w[14] = Gain(0);
    w[6] = Real(0.9);
    w[7] = Real(-0.9);
    w[15] = 0;
    return w;
}

// An engaged model: harmonic UWORD, stage 1 valve, stage 2 set and scale,
// clip pair, HF gain and out trim UWORD.
tWords Engaged(UWORD harmonic, bool valve, const double stage2[4], double e2, double lower, double upper, int hf,
               UWORD outTrim)
{
    tWords w{};
    const int g = UWORDToGain(harmonic);
    // Gains count 256 steps to the dB, so 5120 steps are 20 dB, a factor of ten. The harmonic gain
    // put into word 0 is taken off the linear term again. With g = 0 the factor is 10^-0.05, about
    // 0.891, with the valve and 10^-0.1, about 0.794, without.
    const double e1 = std::pow(10.0, ((valve ? 256 : 0) - g - 512) / 5120.0);
    w[0] = Gain(g);
    if (valve)
        Stage(w, 1, 0.4, 0.2, 0.9, 0.05, e1);
    else
        Stage(w, 1, 0.2, -0.5, 0.8, -0.8, e1);
    w[5] = Gain(valve ? 2304 : 0);
    // The arguments come lower limit first, but the upper limit goes into word 6 and the lower
    // into word 7.
    w[6] = Real(upper);
    w[7] = Real(lower);
    Stage(w, 8, stage2[0], stage2[1], stage2[2], stage2[3], e2);
    w[12] = Gain(0);
    w[13] = Gain(hf);
    w[14] = 0;
    w[15] = Gain(UWORDToGain(outTrim));
    return w;
}
// Each set lists a, b, c and d for Stage(). SET_A and SET_B repeat the numbers Engaged() uses for
// stage 1 with and without the valve. SET_OFF has only a negative linear term, so it inverts the
// signal.
const double SET_A[4] = {0.4, 0.2, 0.9, 0.05};
const double SET_B[4] = {0.2, -0.5, 0.8, -0.8};
const double SET_OFF[4] = {-0.999999, 0, 0, 0};
const double SET_NEUTRAL[4] = {0.999999, 0, 0, 0};
} // namespace PreampModelTestDetail

using PreampModelTestDetail::Engaged;
using PreampModelTestDetail::Neutral;
using PreampModelTestDetail::SET_A;
using PreampModelTestDetail::SET_B;
using PreampModelTestDetail::SET_NEUTRAL;
using PreampModelTestDetail::SET_OFF;
using PreampModelTestDetail::tWords;

class PreampModel : public cProcessingTest
{
protected:
    // Channels count from 0 but names from 1, so channel 3 is "Input Channel 4". The fixture owns
    // the driver, and the returned unit must not be used once mOwned is cleared.
    cPreampModel *Create(int channel)
    {
        const std::string name = "Preamp Model Input Channel " + std::to_string(channel + 1);
        cPreampModelDriver *driver = nullptr;
        {
            cSyscallPollLocker lock;
            driver = Own(new cPreampModelDriver(name.c_str(), &mInput, mInput.GetPreAmpModelParameterList(channel),
                                                *mStorage));
        }
        return driver->GetUnit();
    }
    // The last sixteen words written for a channel, by word index; every
    // one must be there, written in the processor's order.
    tWords Words(int channel)
    {
        const std::vector<sFDSPCommand> commands = Commands();
        const sPreAmpModelAddressList *list = mInput.GetPreAmpModelParameterList(channel);
        EXPECT_GE(commands.size(), 16u);
        tWords words{};
        // EXPECT_GE does not stop the run, and ASSERT cannot be used in a function that returns a
        // value. Without this exit a short queue would make commands.size() - 16 wrap round to a
        // huge index.
        if (commands.size() < 16)
            return words;
        // The position is the order of sending and the value is the word index: the fifth command
        // carries word 8. The two stages go out before the gains and the clip limits.
        const int order[16] = {1, 2, 3, 4, 8, 9, 10, 11, 5, 12, 0, 6, 7, 13, 14, 15};
        // Several Set() calls can leave several groups of sixteen, and only the last holds the
        // outcome. Commands() has emptied the queue, so another call of Words() needs new writes.
        const size_t first = commands.size() - 16;
        for (size_t i = 0; i < 16; ++i)
        {
            EXPECT_EQ(commands[first + i].mAddress, list->mEntries[order[i]]) << "command " << i;
            words[size_t(order[i])] = commands[first + i].mWords.front();
        }
        return words;
    }
    void Set(cPreampModel *unit, UWORD parameter, unsigned value)
    {
        // The payload length has to fit the parameter, one byte or a two-byte word. A harmonic
        // gain of one byte changes nothing, as StatusRecallsAndDefaultsByType shows.
        if (PreampTestProtocol::IsByteParameter(parameter))
            Send(unit, parameter, {UBYTE(value)});
        else
            Send(unit, parameter, cBytes().U16(value));
    }
};

TEST_F(PreampModel, OffAndDisengagedModelsWriteTheNeutralWords)
{
    cPreampModel *unit = Create(3);
    EXPECT_EQ(Words(3), Neutral());
    EXPECT_EQ(Neutral()[1], 0x07FFFF70u);
    EXPECT_EQ(Neutral()[6], 0x0E666660u);

    Set(unit, PreampTestProtocol::P_MODE, 1);
    Set(unit, PreampTestProtocol::P_STAGE1_VALVE_TYPE, 1);
    EXPECT_EQ(Words(3), Neutral());

    // A mode past the three is kept and, engaged or not, writes the neutral
    // words with a note that is not an error.
    Set(unit, PreampTestProtocol::P_IN, 1);
    EXPECT_NE(Words(3), Neutral());
    testing::internal::CaptureStdout();
    Set(unit, PreampTestProtocol::P_MODE, 7);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled Mode: 7"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
    EXPECT_EQ(unit->GetSettings().mMode, 7);
    EXPECT_EQ(Words(3), Neutral());
}

TEST_F(PreampModel, AStatusWithAModePastTheThreeIsRecalledWholeAndSurvivesARestart)
{
    cPreampModel *unit = Create(6);
    cProbe *client = Listener("preamp client");
    Link(unit->GetName(), PreampTestProtocol::P_MODE, "preamp client", PreampTestProtocol::P_MODE);
    client->Clear();
    Commands();
    // Byte 0 is the version and byte 1 the mode. Words are stored high byte first: the harmonic
    // gain 0x7AE8 at byte 4, the bias 7 at 8, the out trim 0x8100 at 12, the type 0x8030 at 14 and
    // the drive 0x0040 at 16.
    const std::vector<UBYTE> status = {2, 3, 1, 1, 0x7A, 0xE8, 2, 1, 0, 7, 0x83, 0, 0x81, 0, 0x80, 0x30, 0, 0x40};
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(unit->GetSettings().mMode, 3);
    EXPECT_EQ(unit->GetSettings().mStage2Bias, 7);
    ASSERT_FALSE(client->ReceivedWithMethod(PreampTestProtocol::P_MODE).empty());
    EXPECT_EQ(client->ReceivedWithMethod(PreampTestProtocol::P_MODE).back().mPayload, (std::vector<UBYTE>{3}));
    EXPECT_EQ(Words(6), Neutral());
    cProbe *asker = Listener("preamp asker");
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, status);

    {
        cSyscallPollLocker lock;
        // This destroys the driver, so unit must not be used from here on. With a new storage
        // object as well, the next Create() has to read its settings from the store.
        mOwned.clear();
    }
    mStorage = NewStorage();
    testing::internal::CaptureStdout();
    cPreampModel *again = Create(6);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
    EXPECT_EQ(again->GetSettings().mMode, 3);
    EXPECT_EQ(again->GetSettings().mTubeStageType, 0x8030);
    EXPECT_EQ(Words(6), Neutral());
}

TEST_F(PreampModel, DualStageFollowsTheValveTypesAndHoldsTheBiasInTheTables)
{
    cPreampModel *unit = Create(0);
    Set(unit, PreampTestProtocol::P_MODE, 1);
    Set(unit, PreampTestProtocol::P_IN, 1);
    Set(unit, PreampTestProtocol::P_HARMONIC_GAIN, 0x7AE8);
    Set(unit, PreampTestProtocol::P_HF, 0x8300);
    Set(unit, PreampTestProtocol::P_OUT_TRIM, 0x8100);
    Set(unit, PreampTestProtocol::P_STAGE2_BIAS, 5);
    const int hf = UWORDToGain(0x8300);
    struct sCase
    {
        UBYTE mStage1, mStage2, mHiDrive;
        UWORD mBias;
        tWords mWords;
    };
    // The stage 1 type picks the valve, the stage 2 type the set and its scale: 0 is off, 1 is
    // SET_B at 0.37, 2 is SET_A at 0.45 and 3 the neutral set at 0.5. For types 1 and 2 the bias
    // and the high drive choose the clip pair: at bias 5 SET_B has a lower limit of -0.1 with high
    // drive and -0.13 without.
    const sCase cases[] = {
        {1, 0, 0, 5, Engaged(0x7AE8, true, SET_OFF, 0.999999, -0.9, 0.9, hf, 0x8100)},
        {0, 1, 1, 5, Engaged(0x7AE8, false, SET_B, 0.37, -0.1, 0.25, hf, 0x8100)},
        {0, 1, 0, 5, Engaged(0x7AE8, false, SET_B, 0.37, -0.13, 0.25, hf, 0x8100)},
        {1, 2, 1, 5, Engaged(0x7AE8, true, SET_A, 0.45, -0.12, 0.12, hf, 0x8100)},
        {1, 2, 0, 22, Engaged(0x7AE8, true, SET_A, 0.45, -0.04, 0.04, hf, 0x8100)},
        // A bias beyond the tables reads their last pair.
        {1, 2, 1, 40, Engaged(0x7AE8, true, SET_A, 0.45, -0.005, 0.005, hf, 0x8100)},
        {1, 3, 0, 5, Engaged(0x7AE8, true, SET_NEUTRAL, 0.5, -0.9, 0.9, hf, 0x8100)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mStage1) << "/" << int(c.mStage2) << "/" << int(c.mHiDrive) << "/"
                                        << c.mBias);
        // Until the fourth call the unit holds a mix of this case and the previous one, so the
        // words are read only after it.
        Set(unit, PreampTestProtocol::P_STAGE1_VALVE_TYPE, c.mStage1);
        Set(unit, PreampTestProtocol::P_STAGE2_VALVE_TYPE, c.mStage2);
        Set(unit, PreampTestProtocol::P_HI_DRIVE, c.mHiDrive);
        Set(unit, PreampTestProtocol::P_STAGE2_BIAS, c.mBias);
        EXPECT_EQ(Words(0), c.mWords);
    }
}

TEST_F(PreampModel, SingleStageTypesAndDrive)
{
    cPreampModel *unit = Create(1);
    Set(unit, PreampTestProtocol::P_MODE, 2);
    Set(unit, PreampTestProtocol::P_IN, 1);
    Set(unit, PreampTestProtocol::P_OUT_TRIM, 0x7A00);
    // The dual-stage settings play no part.
    Set(unit, PreampTestProtocol::P_HARMONIC_GAIN, 0x9000);
    Set(unit, PreampTestProtocol::P_HF, 0x9000);
    Set(unit, PreampTestProtocol::P_STAGE2_BIAS, 9);
    const int hf5 = UWORDToGain(0x8200);
    // Drive 0x0040 is d = 0.25: h = 0x7700 + trunc(0x0E01 / 4), j = trunc(23 / 4).
    const UWORD quarter = UWORD(0x7700 + 0x0E01 / 4);
    // Type 0x8010 spans 0x0B01 instead. A quarter of that is cut to 0x02C0, which gives 0x79C0,
    // where the quarter of 0x0E01 gives 0x7A80.
    const UWORD quarterOne = UWORD(0x7700 + 0x0B01 / 4);
    struct sCase
    {
        UWORD mType, mDrive;
        tWords mWords;
    };
    // Types step by 0x10 from 0x8000, so 0x802F is still in the step before 0x8030. A value below
    // the range, such as 0x7000, reads as the first type and one above, such as 0xFFFF, as the
    // last. Only that last type uses the HF gain, and 0x8010 alone runs stage 1 without the valve.
    const sCase cases[] = {
        {0x8005, 0x40, Engaged(quarter, true, SET_A, 0.45, -0.25, 0.25, 0, 0x7A00)},
        {0x7000, 0, Engaged(0x7700, true, SET_A, 0.45, -0.25, 0.25, 0, 0x7A00)},
        {0x8010, 0x40, Engaged(quarterOne, false, SET_OFF, 0.999999, -0.9, 0.9, 0, 0x7A00)},
        {0x8010, 0x100, Engaged(0x8200, false, SET_OFF, 0.999999, -0.9, 0.9, 0, 0x7A00)},
        {0x802F, 0x40, Engaged(quarter, true, SET_OFF, 0.999999, -0.35, 0.35, 0, 0x7A00)},
        {0x8030, 0x200, Engaged(0x8500, true, SET_A, 0.45, -0.115, 0.075, 0, 0x7A00)},
        {0x8040, 0x40, Engaged(quarter, true, SET_B, 0.37, -0.35, 0.35, 0, 0x7A00)},
        {0x8050, 0, Engaged(0x8500, true, SET_A, 0.45, -0.042, 0.07, hf5, 0x7A00)},
        {0xFFFF, 0x100, Engaged(0x8500, true, SET_A, 0.45, -0.005, 0.008, hf5, 0x7A00)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.mType << "/" << c.mDrive);
        Set(unit, PreampTestProtocol::P_TUBE_STAGE_TYPE, c.mType);
        Set(unit, PreampTestProtocol::P_TUBE_STAGE_DRIVE, c.mDrive);
        EXPECT_EQ(Words(1), c.mWords);
    }
}

TEST_F(PreampModel, StatusRecallsAndDefaultsByType)
{
    cPreampModel *unit = Create(2);
    cProbe *client = Listener("preamp client");
    Link(unit->GetName(), PreampTestProtocol::P_OUT_TRIM, "preamp client", PreampTestProtocol::P_OUT_TRIM);
    const std::vector<UBYTE> status = {2, 1, 1, 1, 0x7A, 0xE8, 2, 1, 0, 7, 0x83, 0, 0x81, 0, 0x80, 0x30, 0, 0x40};
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(unit->GetSettings().mStage2Bias, 7);
    EXPECT_EQ(unit->GetSettings().mTubeStageType, 0x8030);
    EXPECT_EQ(client->ReceivedWithMethod(PreampTestProtocol::P_OUT_TRIM).back().mPayload, (std::vector<UBYTE>{0x81, 0}));
    cProbe *asker = Listener("preamp asker");
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, status);

    // Version 1 with the same dual-stage values: nothing written or told,
    // the single-stage fields back to their defaults.
    Commands();
    client->Clear();
    // The first 14 bytes end after the out trim, so the single-stage type and drive are absent and
    // return to 0x8000 and 0. In mode 1 neither enters the words, which is why nothing is written.
    std::vector<UBYTE> older(status.begin(), status.begin() + 14);
    older[0] = 1;
    Send(unit, M_ALL_SET_CURRENT_STORE, older);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(client->Received().empty());
    EXPECT_EQ(unit->GetSettings().mTubeStageType, 0x8000);
    EXPECT_EQ(unit->GetSettings().mTubeStageDrive, 0);

    // Wrong versions, short statuses and recalls while safe change nothing.
    testing::internal::CaptureStdout();
    Send(unit, M_ALL_SET_CURRENT_STORE, {3, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0});
    // The version is valid here, but 14 bytes are too few for version 2, which has 18. Both this
    // status and the one before carry mode 0, so finding mode 1 afterwards shows that neither was
    // applied.
    Send(unit, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0});
    Send(unit, M_ALL_SET_CURRENT_STORE, {});
    Send(unit, PreampTestProtocol::P_HARMONIC_GAIN, {0x80});
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Mismatched version numbers: 3"), std::string::npos) << trace;
    EXPECT_EQ(unit->GetSettings().mMode, 1);
    EXPECT_EQ(unit->GetSettings().mHarmonicGain, 0x7AE8);
    unit->SetRecallFilter(true);
    Send(unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0});
    EXPECT_EQ(unit->GetSettings().mMode, 1);
    unit->SetRecallFilter(false);
    // The same bytes were ignored under the recall filter, so the filter alone had held them back.
    Send(unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0});
    EXPECT_EQ(unit->GetSettings().mMode, 0);

    // Defaults by type keep the mode.
    Set(unit, PreampTestProtocol::P_MODE, 2);
    Send(unit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    const sPreampModelSettings s = unit->GetSettings();
    EXPECT_EQ(s.mMode, 2);
    EXPECT_EQ(s.mHarmonicGain, 0x7AE8);
    EXPECT_EQ(s.mTubeStageDrive, 0x80);
    EXPECT_EQ(s.mOutTrim, 0x7A00);
}

TEST_F(PreampModel, SettingsSurviveARestart)
{
    cPreampModel *unit = Create(5);
    Set(unit, PreampTestProtocol::P_MODE, 2);
    Set(unit, PreampTestProtocol::P_IN, 1);
    Set(unit, PreampTestProtocol::P_TUBE_STAGE_DRIVE, 0x100);
    // Words() also empties the queue, so the words read after the restart can only be those the
    // new unit wrote when it was created.
    const tWords before = Words(5);
    {
        cSyscallPollLocker lock;
        mOwned.clear();
    }
    mStorage = NewStorage();
    cPreampModel *again = Create(5);
    EXPECT_EQ(again->GetSettings().mTubeStageDrive, 0x100);
    EXPECT_EQ(Words(5), before);
}

TEST_F(PreampModel, ThePairRelayDrivesBothUnits)
{
    cPreampModel *left = Create(8);
    cPreampModel *right = Create(9);
    cPreampModelIntermediate *relay = nullptr;
    {
        cSyscallPollLocker lock;
        relay = Make<cPreampModelIntermediate>("Preamp Model Input Channel 09 - Intermediate", left->GetName(),
                                               right->GetName());
    }
    // The relay's links to both units must be in place before the left unit changes, since the
    // right unit follows only through the relay.
    Drain();
    Set(left, PreampTestProtocol::P_OUT_TRIM, 0x8123);
    EXPECT_EQ(relay->GetValue(PreampTestProtocol::P_OUT_TRIM), 0x8123);
    EXPECT_EQ(right->GetSettings().mOutTrim, 0x8123);

    Send(relay, PreampTestProtocol::P_MODE, {2});
    EXPECT_EQ(left->GetSettings().mMode, 2);
    EXPECT_EQ(right->GetSettings().mMode, 2);

    cProbe *client = Listener("preamp relay client");
    Link(relay->GetName(), PreampTestProtocol::P_OUT_TRIM, "preamp relay client", PreampTestProtocol::P_OUT_TRIM, true);
    EXPECT_EQ(client->ReceivedWithMethod(PreampTestProtocol::P_OUT_TRIM).back().mPayload, (std::vector<UBYTE>{0x81, 0x23}));

    // A mode this build does not know: the relay and both units agree on it.
    Send(relay, PreampTestProtocol::P_MODE, {3});
    EXPECT_EQ(relay->GetValue(PreampTestProtocol::P_MODE), 3);
    EXPECT_EQ(left->GetSettings().mMode, 3);
    EXPECT_EQ(right->GetSettings().mMode, 3);
}
