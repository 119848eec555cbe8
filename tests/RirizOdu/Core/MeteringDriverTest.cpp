// The rack's meter reader over a scripted board: the bank cycle one kick
// runs, the frames it sends, where the replies land; the "Metering Sources"
// conversion and publishing; and the meter level table.
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "RirizOdu/Core/MeteringDriver.h"
#include "RirizOdu/Core/MeteringSources.h"
#include "RirizOdu/Core/RTAMeterDataProcessor.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MeteringDriverTestDetail
{
// Runs a cMeteringDriver on a cUSBManager whose far end is a simulated board. The bus tests queue
// replies on the board, kick the link once, then compare the recorded frames and the words in the
// driver's store. The conversion tests leave the board alone: they write store words directly,
// switch publishing on and read the blocks one core tick sends to a listener. Replies must be
// queued before the kick and in the order the driver reads them. The driver is made, kicked and
// destroyed under cSyscallPollLocker.
constexpr const char *DEVICE = "/dev/jt_mix_rack";
constexpr const char *LISTENER = "Metering Driver Test Listener";

// A 386-byte block reply whose value k is `first` + k.
std::vector<UBYTE> BlockReply(ULONG first, int values = 64, int length = 386)
{
    // Bytes that carry no value stay 0xEE, so a word picked up from a wrong offset shows in the
    // store.
    std::vector<UBYTE> reply(size_t(length), 0xEE);
    for (int k = 0; k < values; ++k)
    {
        const ULONG value = first + ULONG(k);
        // Value k is three bytes, high byte first, from offset 5 + 6k: value 63 ends at byte 385,
        // the last of 386, and in the 50-byte form value 7 ends at byte 49.
        reply[size_t(5 + 6 * k)] = UBYTE(value >> 16);
        reply[size_t(6 + 6 * k)] = UBYTE(value >> 8);
        reply[size_t(7 + 6 * k)] = UBYTE(value);
    }
    return reply;
}

std::vector<UBYTE> DSPReply()
{
    std::vector<UBYTE> reply(2816, 0);
    for (int pair = 0; pair < 8; ++pair)
        for (int v = 0; v < 36; ++v)
        {
            // The section number plus one sits above bit 16 and the value index below it, so a
            // stored word names its origin: section 2, value 5 is 0x030005. Words go out low byte
            // first, unlike the block replies.
            const ULONG value = ULONG(0x010000 * (pair + 1) + v);
            for (int b = 0; b < 4; ++b)
                reply[size_t(352 * pair + 4 * v + b)] = UBYTE(value >> (8 * b));
        }
    return reply;
}

class cRecordingProcessor : public cRTAMeterDataProcessor
{
public:
    void ProcessRTAMeterData(const sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS]) override
    {
        mFrames.push_back({raw[0], raw[1]});
    }
    std::vector<std::vector<sRTAMeterDataRaw>> mFrames;
};

class MeteringDriverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mBoard = mBoards.Add(DEVICE, "Version 3.4");
        mLink = std::make_unique<cUSBManager>(DEVICE, "Version 3.4");
        // The level table is reached through a global pointer. It is set before the driver exists
        // and cleared once the driver is gone, so it never outlives the fixture's table.
        gMeterTodBLookup = &mLookup;
        cSyscallPollLocker lock;
        mDriver = std::make_unique<cMeteringDriver>(MeteringProtocol::METERING_SOURCES_NAME, mLink.get());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // Resetting an empty pointer does nothing, so this also holds for a test that has
            // already destroyed the driver or never called Listen().
            mDriver.reset();
            mListener.reset();
        }
        gMeterTodBLookup = nullptr;
    }
    // Every reply of one cycle, each block read's values starting at its
    // read number x 0x1000.
    void ScriptCycle()
    {
        // Queue order must match the bank order: 18 input reads, 9 mix, 18 dynamics, one DSP
        // reply, 25 monitor. The first three banks use separate number ranges, from 0, 0x20000 and
        // 0x40000, so a block stored in the wrong one of these regions is noticed.
        for (int r = 0; r < 18; ++r)
            mBoard->Answer(BlockReply(ULONG(0x1000 * r)));
        for (int r = 0; r < 9; ++r)
            mBoard->Answer(BlockReply(ULONG(0x20000 + 0x1000 * r)));
        for (int r = 0; r < 18; ++r)
            mBoard->Answer(BlockReply(ULONG(0x40000 + 0x1000 * r)));
        mBoard->Answer(DSPReply());
        for (int r = 0; r < 25; ++r)
            mBoard->Answer(BlockReply(ULONG(0x100 * r), 8, 50));
    }
    void Kick()
    {
        cSyscallPollLocker lock;
        mLink->KickerTick();
    }
    // Links without sync, so the listener holds only what is published later. The inner scope
    // drops the lock before Settle(). The block's parameter number doubles as the method it
    // arrives under.
    void Listen()
    {
        {
            cSyscallPollLocker lock;
            mListener = std::make_unique<cListener>(LISTENER, 16);
            for (int b = 0; b < MeteringProtocol::NUMBER_OF_BLOCKS; ++b)
                RequestParameterLink(MeteringProtocol::METERING_SOURCES_NAME,
                                     UWORD(MeteringProtocol::SOURCES_P_FIRST_BLOCK + b), LISTENER,
                                     UWORD(MeteringProtocol::SOURCES_P_FIRST_BLOCK + b), false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool SetPublishing(UBYTE on)
    {
        return cCoreRunner::Post(mDriver->GetMeteringSources()->GetHandle(), MeteringProtocol::SOURCES_P_PUBLISH, {on});
    }

    // Declared first and therefore destroyed last, after the boards, the link, the driver and the
    // listener.
    cCoreRunner mCore;
    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    std::unique_ptr<cUSBManager> mLink;
    cMeterLevelTodBConvertLookup mLookup;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cListener> mListener;
};

TEST_F(MeteringDriverTest, IsServedSeventeenthAndKickedOnEveryTick)
{
    ASSERT_EQ(mLink->GetNumberOfDrivers(), 1);
    EXPECT_EQ(mLink->GetDriver(0), mDriver.get());
    EXPECT_EQ(mLink->GetDriverOrder(0), 17);
    for (int tick = 0; tick < 3; ++tick)
    {
        // A kick uses up a whole script, so it is queued again for each tick. One cycle is 75
        // frames: 70 block reads, 4 bank toggles and the DSP request.
        ScriptCycle();
        Kick();
    }
    EXPECT_EQ(mBoard->Records().size(), 3u * 75u);
    {
        cSyscallPollLocker lock;
        // Destroying the driver must also take it off the link's list, which the count below
        // checks.
        mDriver.reset();
    }
    EXPECT_EQ(mLink->GetNumberOfDrivers(), 0);
}

TEST_F(MeteringDriverTest, OneKickRunsTheWholeBankCycleAndClearsTheKick)
{
    ScriptCycle();
    Kick();
    const std::vector<std::vector<UBYTE>> frames = mBoard->Records();
    // Positions in the cycle: toggle 0 and input reads 1 to 18, toggle 19 and mix reads 20 to 28,
    // toggle 29 and dynamics reads 30 to 47, DSP request 48, toggle 49 and monitor reads 50 to 74.
    ASSERT_EQ(frames.size(), 1u + 18 + 1 + 9 + 1 + 18 + 1 + 1 + 25);
    EXPECT_EQ(frames[0], (std::vector<UBYTE>{0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, 0x5F, 0x01, 0x00, 0x6D, 0x00,
                                             0xE3, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The first two bytes of a frame hold its length, high byte first: 0x0190 is 400. Behind the
    // 14 header bytes a read is filled up with zeros.
    std::vector<UBYTE> read(400, 0);
    const UBYTE head[14] = {0x01, 0x90, 0x02, 0x00, 0x00, 0x01, 0x86, 0x5F, 0x00, 0x00, 0x68, 0x00, 0xE2, 0x00};
    std::copy(head, head + 14, read.begin());
    EXPECT_EQ(frames[1], read);
    // The second read of a block type covers channels 64-127.
    EXPECT_EQ(frames[2][12], 0xE2);
    EXPECT_EQ(frames[2][13], 0x40);
    // The toggles in bank order input, mix, dynamics, then monitor.
    EXPECT_EQ(frames[19][10], 0x8D);
    EXPECT_EQ(frames[20][10], 0x88);
    EXPECT_EQ(frames[21][12], 0xE0);
    EXPECT_EQ(frames[21][13], 0x80) << "mix type 11 reads block 0xE0 at 0x80";
    EXPECT_EQ(frames[29][10], 0xAD);
    EXPECT_EQ(frames[48], (std::vector<UBYTE>{0x00, 0x03, 0x08}));
    EXPECT_EQ(frames[49][10], 0xCD);
    ASSERT_EQ(frames[50].size(), 64u);
    EXPECT_EQ(frames[50][0], 0x00);
    EXPECT_EQ(frames[50][1], 0x40);
    EXPECT_EQ(frames[50][6], 0x36);
    EXPECT_EQ(frames[50][10], 0xC8);
    EXPECT_EQ(frames[51][12], 0xE0);
    EXPECT_EQ(frames[51][13], 0x20);
    EXPECT_EQ(frames[74][12], 0xE3);
    EXPECT_EQ(frames[74][13], 0x00);
    EXPECT_FALSE(mDriver->IsKicked());
    EXPECT_EQ(mDriver->GetBank(), ULONG(cMeteringDriver::BANK_INPUT));

    // The replies landed in their regions.
    const ULONG *store = mDriver->GetStore();
    EXPECT_EQ(store[cMeteringDriver::INPUT_REGION + 0], 0x0000u);
    EXPECT_EQ(store[cMeteringDriver::INPUT_REGION + 64], 0x1000u);
    // Input read r fills 64 words from 64r, so word 128 + 3 is value 3 of read 2: 0x2000 + 3.
    EXPECT_EQ(store[cMeteringDriver::INPUT_REGION + 128 + 3], 0x2003u);
    EXPECT_EQ(store[cMeteringDriver::MIX_REGION + 64 * 8 + 63], 0x2803Fu);
    EXPECT_EQ(store[cMeteringDriver::MONITOR_DSP_REGION], 0u);
    EXPECT_EQ(store[cMeteringDriver::FX_INPUT_REGION + 16 * 2 + 5], 0x030005u);
    // The 36 values of a DSP section split into 16 FX inputs and 20 FX outputs, hence the 16 added
    // before output 19.
    EXPECT_EQ(store[cMeteringDriver::FX_OUTPUT_REGION + 20 * 7 + 19], 0x080000u + 16 + 19);
    EXPECT_EQ(store[cMeteringDriver::DYNAMICS_REGION + 64 * 17 + 1], 0x51001u);
    EXPECT_EQ(store[cMeteringDriver::MONITOR_BANK_REGION + 8 * 24 + 7], 0x1807u);

    // No kick, no traffic.
    {
        cSyscallPollLocker lock;
        mLink->USBStart();
    }
    EXPECT_EQ(mBoard->Records().size(), frames.size());
}

TEST_F(MeteringDriverTest, AShortReplyLeavesTheLastFullReplysBytesInPlace)
{
    // Only the first read answers; the other 17 find nothing to read and
    // keep the first reply's bytes.
    mBoard->Answer(BlockReply(0x1234));
    Kick();
    const ULONG *store = mDriver->GetStore();
    // Word 8 x 128 + 64 is where read 17, the last of the bank, begins. Value 1 of the only reply,
    // 0x1234 + 1, has been stored there too.
    EXPECT_EQ(store[cMeteringDriver::INPUT_REGION + 8 * 128 + 64 + 1], 0x1235u);
    EXPECT_EQ(mDriver->GetBank(), ULONG(cMeteringDriver::BANK_INPUT));
}

TEST_F(MeteringDriverTest, PublishesNothingUntilSwitchedOnThenSevenBlocksATick)
{
    Listen();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty());

    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mDriver->GetMeteringSources()->GetHandle(), MeteringProtocol::SOURCES_P_PUBLISH, {}));
    EXPECT_EQ(traces.Count(QStringLiteral("publishing switch without a value")), 1);
    ASSERT_TRUE(SetPublishing(1));
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> blocks = mListener->Take();
    ASSERT_EQ(blocks.size(), 7u);
    // Lengths in bytes at two per value: 1280 is 640 values, five for each of 128 input channels.
    const size_t lengths[7] = {1280, 1024, 1152, 640, 1280, 1024, 128};
    for (size_t b = 0; b < 7; ++b)
    {
        EXPECT_EQ(blocks[b].mMethod, 0x1001 + b);
        ASSERT_EQ(blocks[b].mPayload.size(), lengths[b]);
        // No board: every meter is no signal.
        for (size_t i = 0; i < lengths[b]; i += 2)
            ASSERT_EQ(blocks[b].Word(int(i)), 0x8001) << b << " " << i;
    }
    ASSERT_TRUE(SetPublishing(0));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty());
}

struct sConversionCase
{
    const char *mName;
    int mStoreWord;
    ULONG mValue;
    int mBlock;
    int mOffset; // value index in the block
    SWORD mExpected;
};

class Conversions : public MeteringDriverTest, public testing::WithParamInterface<sConversionCase>
{
};

// A standard meter divides its word by 128 to index the table, a gain reduction meter by 512. So
// 0x1FFFFF reads entry 16383 (14), and 0x400000 on gain reduction reads entry 8192 (-1531). A word
// past the scale, from 0x200000 or 0x800000 on, gives 0 instead of an index beyond the table.
TEST_P(Conversions, FollowTheStandardOrTheGainReductionRule)
{
    const sConversionCase &c = GetParam();
    Listen();
    mDriver->SetStoreWord(c.mStoreWord, c.mValue);
    ASSERT_TRUE(SetPublishing(1));
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> blocks = mListener->ReceivedWithMethod(UWORD(0x1001 + c.mBlock));
    ASSERT_EQ(blocks.size(), 1u);
    // Word() takes a byte offset, so the value index is doubled.
    EXPECT_EQ(SWORD(blocks[0].Word(2 * c.mOffset)), c.mExpected);
}

// Input type 2 is store type 0 and the first value of each channel; type 8
// (gate gain reduction) store type 7, value 2 of input block 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, Conversions,
    testing::Values(
        sConversionCase{"ZeroIsNoSignal", 5, 0, 0, 25, -32767},
        sConversionCase{"FullScaleIsTableTop", 5, 0x1FFFFF, 0, 25, 14},
        sConversionCase{"OverRangeIsFullScale", 5, 0x200000, 0, 25, 0},
        sConversionCase{"GainReductionReadsTwentyThreeBits", cMeteringDriver::INPUT_REGION + 7 * 128 + 3, 0x400000,
                        1, 4 * 3 + 2, -1531},
        sConversionCase{"GainReductionOverRange", cMeteringDriver::INPUT_REGION + 7 * 128 + 3, 0x800000, 1, 14, 0},
        sConversionCase{"MixGainReduction", cMeteringDriver::MIX_REGION + 8 * 64 + 1, 0x400000, 2, 9 + 8, -1531},
        sConversionCase{"MixPostFaderStandard", cMeteringDriver::MIX_REGION + 5 * 64 + 1, 0x400000, 2, 9 + 5, 0},
        sConversionCase{"DynamicsGainReduction", cMeteringDriver::DYNAMICS_REGION + 4 * 64, 0x400000, 4, 4, -1531},
        sConversionCase{"DynamicsTwoGainReduction", cMeteringDriver::DYNAMICS_REGION + 12 * 64, 0x400000, 5, 2,
                        -1531},
        sConversionCase{"SignalGeneratorReadsTwentyThreeBits",
                        cMeteringDriver::MONITOR_BANK_REGION + cMeteringDriver::RTA_WORDS + 2, 0x400000, 6, 8 * 2,
                        -1531},
        sConversionCase{"TalkbackStandard", cMeteringDriver::MONITOR_BANK_REGION + cMeteringDriver::RTA_WORDS + 8 + 2,
                        0x400000, 6, 8 * 2 + 1, 0},
        sConversionCase{"FXOutputStandard", cMeteringDriver::FX_OUTPUT_REGION + 3, 0x1FFFFF, 3, 32 + 128 + 3, 14}),
    [](const testing::TestParamInfo<sConversionCase> &info) { return std::string(info.param.mName); });

TEST_F(MeteringDriverTest, TheSameWordReadsOnAQuarterOfTheScaleOnAGainReductionMeter)
{
    Listen();
    // Compressor gain reduction (type 9) and post delay (type 5) of input 0.
    mDriver->SetStoreWord(cMeteringDriver::INPUT_REGION + 8 * 128, 0x200000);
    // For the standard meter 0x200000 is the first word over range and reads 0; for gain reduction
    // it is 0x200000 / 512, entry 4096.
    mDriver->SetStoreWord(cMeteringDriver::INPUT_REGION + 4 * 128, 0x200000);
    ASSERT_TRUE(SetPublishing(1));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(SWORD(mListener->ReceivedWithMethod(0x1002).at(0).Word(2 * 3)), mLookup.Table()[4096]);
    EXPECT_EQ(SWORD(mListener->ReceivedWithMethod(0x1001).at(0).Word(2 * 4)), 0);
}

TEST_F(MeteringDriverTest, TheAnalysersFramesGoToTheProcessorInTheirOrder)
{
    cRecordingProcessor processor;
    mDriver->SetRTAMeterDataProcessor(&processor);
    // Read r, position p holds level step 8r + p + 1 (x 128, one table
    // entry each).
    for (int r = 0; r < 17; ++r)
        for (int p = 0; p < 8; ++p)
            mDriver->SetStoreWord(cMeteringDriver::MONITOR_BANK_REGION + 8 * r + p, ULONG(128 * (8 * r + p + 100)));
    ASSERT_TRUE(SetPublishing(1));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(processor.mFrames.size(), 1u);
    const SWORD *table = mLookup.Table();
    auto entry = [table](int read, int position) { return table[8 * read + position + 100]; };
    for (int rta = 0; rta < 2; ++rta)
    {
        const sRTAMeterDataRaw &raw = processor.mFrames[0][size_t(rta)];
        // Positions 0 to 3 of a read belong to the first analyser and 4 to 7 to the second.
        const int p = 4 * rta;
        EXPECT_EQ(raw.mValues[0], entry(0, p + 0));
        EXPECT_EQ(raw.mValues[3], entry(0, p + 3));
        EXPECT_EQ(raw.mValues[4], entry(1, p + 0));
        EXPECT_EQ(raw.mValues[5], entry(2, p + 0));
        EXPECT_EQ(raw.mValues[11], entry(2, p + 3));
        EXPECT_EQ(raw.mValues[12], entry(3, p + 0));
        EXPECT_EQ(raw.mValues[25], entry(16, p + 0));
        // From index 12 the order turns: 14 reads (3 to 16) at one position, then the next
        // position. Index 64 is 12 + 14 x 3 + 10, so position 3 of read 13.
        EXPECT_EQ(raw.mValues[26], entry(3, p + 1));
        EXPECT_EQ(raw.mValues[54], entry(3, p + 3));
        EXPECT_EQ(raw.mValues[64], entry(13, p + 3));
    }
    // The processor is a local that dies before TearDown destroys the driver, so it is detached
    // here.
    mDriver->SetRTAMeterDataProcessor(nullptr);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(processor.mFrames.size(), 1u);
}

TEST(MeterLevelTodBConvertLookup, MatchesTheRacksTable)
{
    const cMeterLevelTodBConvertLookup lookup;
    const SWORD *table = lookup.Table();
    const int checks[][2] = {{0, -32767},  {1, -21551},  {62, -12397},  {63, -12333},  {64, -12303},
                             {100, -11362}, {200, -9772},  {510, -7736},  {511, -7683},  {1000, -6222},
                             {2000, -4675}, {4094, -3109}, {4095, -3068}, {8192, -1531}, {12000, -693},
                             {16382, 14},   {16383, 14}};
    for (const auto &check : checks)
        EXPECT_EQ(table[check[0]], check[1]) << "entry " << check[0];
    EXPECT_EQ(lookup.GetdBFromMeter(0), -32767);
    EXPECT_EQ(lookup.GetdBFromMeter(0x7FFF), 14);
    // 0x8000 is the first argument past the scale and gives 0, the same answer an over-range meter
    // word gets.
    EXPECT_EQ(lookup.GetdBFromMeter(0x8000), 0);
    // Neighbouring entries may drop by one step at most, so the table need not rise strictly.
    for (int i = 1; i < cMeterLevelTodBConvertLookup::NUMBER_OF_ENTRIES; ++i)
        ASSERT_GE(table[i], table[i - 1] - 1) << "the table falls at " << i;
}
} // namespace MeteringDriverTestDetail
