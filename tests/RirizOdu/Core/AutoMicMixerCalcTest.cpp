// The automatic mic mixer's hardware side: the meters come from a simulated
// board, the gains are read where the FPGA driver queued them. One pass is a
// kick of the board link (set-up, then return) on the test thread.
#include "RirizOdu/Core/AutoMicMixerFixture.h"

#include "RirizOdu/Core/BiquadFunctions.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace AMMC = AutoMicMixerProtocol;

// Settings go in as parameter messages, passes run on chosen meter levels, and the gains that come
// out are compared with worked values. Gains count 256 to the decibel, so -770 is about -3 dB and
// -10240 is -40 dB. Words queued during set-up stay in the driver until TakeWords removes them, so
// a test that must see the words of one pass drains the driver first. Tests that open several mics
// by level first switch off best mic, which a first start leaves on.
class cAutoMicMixerCalcTest : public cAutoMicMixerFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFresh()); }

    // Inputs 0 .. count-1 at AMM 1's first channels.
    void AssignFirst(int count)
    {
        std::map<int, UWORD> entries;
        for (int i = 0; i < count; ++i)
            entries[i] = UWORD(i);
        Assign(entries);
    }
    void Passes(int count, const std::map<int, GAIN> &levels)
    {
        for (int p = 0; p < count; ++p)
        {
            Pass(levels);
            TakeWords();
        }
    }
    void ExpectWritten(const std::map<UWORD, ULONG> &words, int input, ULONG word)
    {
        SCOPED_TRACE(input);
        ASSERT_TRUE(words.count(AutomixAddress(input)));
        EXPECT_EQ(words.at(AutomixAddress(input)), word);
    }
};

// Open mics share an attenuation that grows with the logarithm of their number: at 3 dB per
// doubling three mics give 10*log10(3) = 4.77 dB, which is 1221 steps. Assigned mics that stay
// closed get the default off attenuation of -40 dB, without the open mics' share on top.
TEST_F(cAutoMicMixerCalcTest, NOMAttenuatesByTheNumberOfOpenMics)
{
    struct sCase
    {
        const char *mName;
        int mOpen;
        UBYTE mAttenuation;
        GAIN mGain;
    };
    const sCase cases[] = {
        {"one open mic", 1, 0, 0},        {"two, 3 dB", 2, 0, -770},  {"three, 3 dB", 3, 0, -1221},
        {"four, 3 dB", 4, 0, -1541},      {"two, 6 dB", 2, 2, -1541}, {"two, 4.5 dB", 2, 1, -1155},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // With a hold of 150 passes, mics opened by one case would still count as open in the
        // next, so each case starts afresh.
        ASSERT_NO_FATAL_FAILURE(StartFresh());
        Post(AMMC::RACK_BMO, {0});
        Post(AMMC::RACK_ATTENUATION, {c.mAttenuation});
        AssignFirst(4);
        TakeWords();
        std::map<int, GAIN> loud;
        for (int i = 0; i < c.mOpen; ++i)
            loud[i] = 0;
        Pass(loud);
        const std::map<UWORD, ULONG> words = TakeWords();
        for (int i = 0; i < 4; ++i)
            ExpectWritten(words, i, WordFor(i < c.mOpen ? c.mGain : GAIN(-10240)));
    }
}

// Both mics are open and get the 3 dB for two. The one that is not the chair also gets the default
// duck of 10 dB, 2560 steps, and ends at -3330.
TEST_F(cAutoMicMixerCalcTest, AChairMicDucksTheOthers)
{
    Post(AMMC::RACK_BMO, {0});
    AssignFirst(2);
    Post(AMMC::RACK_CHAIR, {1});
    TakeWords();
    Pass({{0, 0}, {1, 0}});
    const std::map<UWORD, ULONG> words = TakeWords();
    ExpectWritten(words, 0, WordFor(-770));
    ExpectWritten(words, 1, WordFor(-770 - 2560));
}

// Silent passes are counted from the first pass on. Mics 0 and 2 stand at 20 after the first loop,
// at 49 after the next 29 and at 50 when the chair mic closes; mic 0 closes at 150. Mic 1 is then
// at 130, reaches 149 after 19 more and closes on the single pass that follows. As the last one
// open it keeps 0 dB.
TEST_F(cAutoMicMixerCalcTest, TheLastMicToCloseStaysOnAndHoldTimesCount)
{
    Post(AMMC::RACK_BMO, {0});
    AssignFirst(3);
    Post(UWORD(AMMC::RACK_CHAIR + 2), {1});
    Pass({{0, 0}, {1, 0}, {2, 0}});
    // Mic 1 falls silent 20 passes after mic 0 and the chair mic.
    Passes(20, {{1, 0}});
    EXPECT_TRUE(mAMM->IsOpen(0));
    Passes(29, {});
    EXPECT_TRUE(mAMM->IsOpen(2)) << "a chair mic holds 50 passes";
    Passes(1, {});
    EXPECT_FALSE(mAMM->IsOpen(2));
    Passes(99, {});
    EXPECT_TRUE(mAMM->IsOpen(0)) << "a mic holds 150 passes";
    Passes(1, {});
    EXPECT_FALSE(mAMM->IsOpen(0));
    EXPECT_TRUE(mAMM->IsOpen(1));
    Passes(19, {});
    TakeWords();
    Pass({});
    EXPECT_FALSE(mAMM->IsOpen(1));
    EXPECT_EQ(mAMM->GetLastOpenChannel(0), 1);
    EXPECT_EQ(SendGain(1), 0);
    EXPECT_EQ(SendGain(0), -10240);
    EXPECT_EQ(SendGain(2), -10240);
}

TEST_F(cAutoMicMixerCalcTest, AQuietInputCannotOpenByTheThreshold)
{
    Post(AMMC::RACK_BMO, {0});
    AssignFirst(2);
    // The gating levels come first, the input levels second. Input 0 gates at 0 dB but has only
    // -65 dB at its input, and that alone keeps it closed.
    Pass({{0, 0}, {1, 0}}, {{0, -16640}, {1, 0}});
    EXPECT_FALSE(mAMM->IsOpen(0));
    EXPECT_TRUE(mAMM->IsOpen(1));
}

TEST_F(cAutoMicMixerCalcTest, ABestMicNeedsMoreThanTwoDecibelsToLoseThePick)
{
    AssignFirst(2);
    Pass({{0, -5120}});
    EXPECT_EQ(mAMM->GetBestMic(0), 0);
    EXPECT_TRUE(mAMM->IsOpen(0));
    // A lead of 1 dB (256 steps) leaves the pick with its holder, while 2.5 dB (640 steps) moves
    // it, so two similar levels do not keep swapping it.
    Pass({{0, -5120}, {1, -4864}});
    EXPECT_EQ(mAMM->GetBestMic(0), 0) << "-19 dB beside -20 dB";
    Pass({{0, -5120}, {1, -4480}});
    EXPECT_EQ(mAMM->GetBestMic(0), 1) << "-17.5 dB beside -20 dB";
    EXPECT_TRUE(mAMM->IsOpen(1));
}

TEST_F(cAutoMicMixerCalcTest, DClassicSharesTheLevel)
{
    Post(AMMC::RACK_MODE, {0});
    struct sCase
    {
        const char *mName;
        std::map<int, GAIN> mLevels;
        GAIN mGain;
    };
    const sCase cases[] = {
        {"two at 0 dB", {{0, 0}, {1, 0}}, -770},
        {"two at -40 dB", {{0, -10240}, {1, -10240}}, -771},
        {"one alone", {{0, -5120}}, 0},
    };
    AssignFirst(2);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Without input 1 in the calculation input 0 has the whole share, 0 dB. Input 1 is not
        // made active again, so this case has to stay last.
        if (c.mLevels.size() == 1)
            Post(UWORD(AMMC::RACK_CHANNEL_ACTIVE + 1), {0});
        Pass(c.mLevels);
        const GAIN measured = mAMM->GetDisplayGain(0);
        // The meter table's resolution: the level read may sit a step above.
        EXPECT_NEAR(measured, c.mGain, 1);
    }
}

TEST_F(cAutoMicMixerCalcTest, DClassicLeavesSmallDropsAndWritesLargeOnes)
{
    Post(AMMC::RACK_MODE, {0});
    AssignFirst(2);
    Pass({{0, -5120}, {1, -5120}});
    TakeWords();
    const GAIN written = SendGain(0);
    // Input 1's priority takes input 0's share down by about 5 dB, then 6.5.
    Post(UWORD(AMMC::RACK_PRIORITY + 1), AMMWord(GainToUWORD(857)));
    Pass({{0, -5120}, {1, -5120}});
    // A drop is measured from the gain last sent. This one, over 1200 steps (4.7 dB), shows in the
    // display gain but queues no word; the next, at least 1536 steps (6 dB), is sent.
    EXPECT_LT(mAMM->GetDisplayGain(0), written - 1200);
    EXPECT_EQ(SendGain(0), written);
    EXPECT_FALSE(TakeWords().count(AutomixAddress(0)));
    Post(UWORD(AMMC::RACK_PRIORITY + 1), AMMWord(GainToUWORD(1382)));
    Pass({{0, -5120}, {1, -5120}});
    const GAIN now = mAMM->GetDisplayGain(0);
    EXPECT_LE(now, written - 1536);
    EXPECT_EQ(SendGain(0), now);
    ExpectWritten(TakeWords(), 0, WordFor(now));
}

// Input 0 gets 40 dB of priority, so input 1 at -90 dB has a share near -130 dB, or -33280 steps.
// In a signed 16-bit value that would wrap to +32256, a boost of 126 dB, which the bound of -24000
// catches.
TEST_F(cAutoMicMixerCalcTest, ALargePriorityCannotWrapAQuietMicToABoost)
{
    Post(AMMC::RACK_MODE, {0});
    AssignFirst(2);
    Post(UWORD(AMMC::RACK_PRIORITY + 0), AMMWord(GainToUWORD(10240)));
    Pass({{0, 0}, {1, -23040}});
    EXPECT_LT(mAMM->GetDisplayGain(1), -24000);
}

TEST_F(cAutoMicMixerCalcTest, BypassAndSolo)
{
    Post(AMMC::RACK_BMO, {0});
    // AMM 1 with three mics, AMM 2 with one.
    Assign({{0, 0}, {1, 1}, {2, 2}, {32, 3}});
    // Channel 32 is the first of AMM 2 while two AMMs have 32 channels each. The solo lifts input
    // 1 to 0 dB, although three loud mics would otherwise get -4.77 dB, and puts its neighbours at
    // -96 dB.
    Post(UWORD(AMMC::RACK_SOLO + 1), {1});
    TakeWords();
    Pass({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    std::map<UWORD, ULONG> words = TakeWords();
    ExpectWritten(words, 1, WordFor(0));
    ExpectWritten(words, 0, WordFor(-24576));
    ExpectWritten(words, 2, WordFor(-24576));
    // The other AMM is unaffected.
    ExpectWritten(words, 3, WordFor(0));

    // The solo is still set, so unity gain on all three inputs shows that bypass outranks it.
    Post(AMMC::RACK_BYPASS, {1});
    Pass({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    words = TakeWords();
    for (int i = 0; i < 3; ++i)
        ExpectWritten(words, i, cAutoMicMixer::UNITY_COEFFICIENT);
    Pass({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    words = TakeWords();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(words.count(AutomixAddress(i))) << "a bypassed AMM's gains stay";
}

TEST_F(cAutoMicMixerCalcTest, AnAMMWithNoActiveMicClosesItsMutedInputs)
{
    Post(AMMC::RACK_BMO, {0});
    AssignFirst(2);
    Post(AMMC::RACK_CHANNEL_MUTE, {1});
    Pass({{1, 0}});
    // Both mics leave the AMM's calculation while the first is still muted.
    Post(AMMC::RACK_CHANNEL_ACTIVE, {0});
    Post(UWORD(AMMC::RACK_CHANNEL_ACTIVE + 1), {0});
    Pass({});
    Pass({});
    EXPECT_EQ(mAMM->GetLastOpenChannel(0), -1);
    EXPECT_EQ(SendGain(0), -24576);
    EXPECT_EQ(SendGain(1), 0) << "an unmuted inactive mic keeps its gain";
}

TEST_F(cAutoMicMixerCalcTest, DisplayGainsGoOutOnceOnTheNextTick)
{
    AssignFirst(1);
    Listen(AMMC::RACK_METERS);
    ASSERT_TRUE(cCoreRunner::Tick());
    mScreen->Take();
    Pass({{0, 0}});
    EXPECT_TRUE(Heard(AMMC::RACK_METERS).empty());
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<std::vector<UBYTE>> heard = Heard(AMMC::RACK_METERS);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), 256u);
    // Each input has two bytes, high byte first, as a plain signed value without the 0x8000 offset
    // of the gain settings.
    EXPECT_EQ(SWORD((heard[0][0] << 8) | heard[0][1]), SendGain(0));
}

TEST_F(cAutoMicMixerCalcTest, SideChainFiltersAtTheirConstants)
{
    const auto expected = [](bool high, double frequency) {
        double b0, b1, b2, c1, c2;
        if (high)
            cBiquadFunctions::HPF(0.707106781187, frequency, 1.0, 1.0 / 96000, 96000, b0, b1, b2, c1, c2);
        else
            cBiquadFunctions::LPF(0.707106781187, frequency, 1.0, 1.0 / 96000, 96000, b0, b1, b2, c1, c2);
        std::vector<ULONG> words;
        // Coefficients are scaled by 2^28, cut toward zero and raised by 8, so 1.0 gives
        // 0x10000008. The step through SLONG is needed for negative ones, whose direct conversion
        // from double to an unsigned type is undefined.
        for (double c : {b2, b1, b0, c2, c1})
            words.push_back(ULONG(SLONG(std::trunc(c * 268435456.0)) + 8));
        return words;
    };
    const auto at = [](const std::map<UWORD, ULONG> &words, UWORD base) {
        std::vector<ULONG> found;
        for (int k = 0; k < 5; ++k)
        {
            const auto it = words.find(UWORD(cFPGAAudioProc::CONSTANTS_BASE + base + k));
            found.push_back(it == words.end() ? 0xDEADu : it->second);
        }
        return found;
    };
    EXPECT_EQ(at(mStartWords, 25), expected(true, UWORDToFreq(10699)));
    EXPECT_EQ(at(mStartWords, 30), expected(false, UWORDToFreq(56622)));
    // This is the word that the high-pass holds for 20 Hz; the low-pass raises it to 40 Hz.
    Post(AMMC::RACK_SC_LPF, AMMWord(10699));
    EXPECT_EQ(at(TakeWords(), 30), expected(false, 40.0));
}

// One thread runs passes and checks the set they use while the test thread reassigns inputs. In a
// whole set the input of each occupied channel points back to the AMM that owns the channel, and
// the occupied channels of an AMM add up to its assigned count. A mix of old and new tables breaks
// one or the other.
TEST_F(cAutoMicMixerCalcTest, TheHardwareSideNeverSeesAHalfMadeChange)
{
    Post(AMMC::RACK_BMO, {0});
    Post(AMMC::RACK_NUMBER_OF_AMMS, {4});
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<int> passes{0};
    std::thread hardware([&] {
        while (!stop.load())
        {
            Pass({{0, 0}, {17, 0}});
            const cAutoMicMixer::sCrossThreadMembers &set = mAMM->GetHardwareMembers();
            for (int a = 0; a < 4; ++a)
            {
                int held = 0;
                for (int c = a * 16; c < a * 16 + 16; ++c)
                    if (set.mAMMChannels[c] != cAutoMicMixer::EMPTY_CHANNEL)
                    {
                        ++held;
                        if (set.mInputToAMM[set.mAMMChannels[c]] != a)
                            ++torn;
                    }
                if (held != set.mAssignedCount[a])
                    ++torn;
            }
            ++passes;
        }
    });
    for (int round = 0; round < 60; ++round)
    {
        Assign({{round % 16, 0}, {16 + (round * 7) % 16, 17}, {40, UWORD(round % 3 + 30)}});
        Post(UWORD(AMMC::RACK_CHANNEL_ACTIVE + 17), {UBYTE(round & 1)});
    }
    // Without this wait the 60 rounds could be over before the other thread has made enough passes
    // to prove anything.
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return passes.load() > 20; }));
    stop = true;
    hardware.join();
    EXPECT_EQ(torn.load(), 0);
}
