// The sonogram frame records: their wire forms, what counts as a change,
// the refusal of short and foreign records, the test patterns and the
// difference of two analysers' frames.
#include "QVTCommon/RTASonogramMeterData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <vector>

namespace RTASonogramRecordsTestDetail
{
using tBytes = std::vector<UBYTE>;
using S = sRTASonogramMeterData;

// The length is the message's own, not its buffer's capacity, so the size check on a packed frame
// is meaningful.
tBytes Bytes(const cJTNetMessage &message)
{
    return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Packs from cursor 0 and checks that the cursor ends at the declared size, so a field added to
// the record without its size being raised fails in each test that packs.
cJTNetMessage Packed(const sRTASonogramCombinedMeterData &data)
{
    cJTNetMessage message(sRTASonogramCombinedMeterData::SIZE_OF_DATA);
    message.SetLength(sRTASonogramCombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    EXPECT_EQ(cursor, sRTASonogramCombinedMeterData::SIZE_OF_DATA);
    return message;
}

TEST(SonogramRecords, AResetFramePacksAsNoLevelsAndTheClearFlag)
{
    sRTASonogramCombinedMeterData data;
    data.ResetData();
    const tBytes bytes = Bytes(Packed(data));
    ASSERT_EQ(bytes.size(), 249u);
    // One analyser's record is 124 bytes: a version byte, 61 levels of two bytes and the clear
    // flag at index 123. With the leading version byte the message is 1 + 2 * 124 = 249 bytes.
    tBytes one(124, 0);
    one[123] = 1;
    tBytes expected = {0};
    expected.insert(expected.end(), one.begin(), one.end());
    expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(bytes, expected);
}

TEST(SonogramRecords, LevelsTravelAsGainWords)
{
    struct sCase
    {
        GAIN mLevel;
        UWORD mWord;
    };
    // A level is sent as level + 0x8000, so -4608 gives 28160, or 0x6E00. No level is the
    // exception: -32767 goes out as 0x0000 and not as 0x0001.
    const sCase cases[] = {{-32767, 0x0000}, {0, 0x8000}, {-4608, 0x6E00}, {256, 0x8100}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mLevel);
        sRTASonogramCombinedMeterData data;
        data.ResetData();
        data.mRTAData[1].mBandGains[60] = c.mLevel;
        const tBytes bytes = Bytes(Packed(data));
        // The second record starts at 1 + 124 = 125. Its band 60 lies after the version byte and
        // 60 words, at 121 and 122, high byte first.
        EXPECT_EQ(UWORD((bytes[125 + 121] << 8) | bytes[125 + 122]), c.mWord);
    }
}

TEST(SonogramRecords, UnpackingReportsAChangeOnceAndReadsBothAnalysers)
{
    sRTASonogramCombinedMeterData sent;
    sent.ResetData();
    sent.mRTAData[1].mBandGains[7] = -2560;
    // A reset frame has the flag set, so clearing it here checks that false travels too and is not
    // just left at its reset value.
    sent.mRTAData[1].mResetSonogram = false;
    const cJTNetMessage message = Packed(sent);
    sRTASonogramCombinedMeterData received;
    received.ResetData();
    UWORD cursor = 0;
    EXPECT_TRUE(received.UnpackMessage(message, cursor));
    EXPECT_EQ(cursor, 249);
    EXPECT_EQ(received.mRTAData[1].mBandGains[7], -2560);
    EXPECT_FALSE(received.mRTAData[1].mResetSonogram);
    // The cursor must be rewound for the second read. The bytes now match what is held, so false
    // means no change, not a refusal.
    cursor = 0;
    EXPECT_FALSE(received.UnpackMessage(message, cursor));
}

TEST(SonogramRecords, ForeignAndShortRecordsChangeNothing)
{
    sRTASonogramCombinedMeterData sent;
    sent.ResetData();
    // Level 0 differs from the no-level value of the reset receiver, so a record wrongly taken
    // would show in band 0.
    sent.mRTAData[0].mBandGains[0] = 0;
    cJTNetMessage message = Packed(sent);
    sRTASonogramCombinedMeterData received;
    received.ResetData();
    {
        cTraceCollector traces;
        message.SetDataBufferUBYTE(1, 0);
        UWORD cursor = 0;
        EXPECT_FALSE(received.UnpackMessage(message, cursor));
        // The version byte is consumed before the refusal, so the cursor stands at 1. A message
        // that is too short leaves it at 0.
        EXPECT_EQ(cursor, 1);
        EXPECT_EQ(traces.Count("Unhandled RTACombinedMeterData Version: 1"), 1);
    }
    {
        cTraceCollector traces;
        message.SetDataBufferUBYTE(0, 0);
        message.SetDataBufferUBYTE(3, 1); // the first analyser's record
        UWORD cursor = 0;
        // The outer version is good again and the inner one is not: the fault is found per
        // analyser, with its own trace, and that analyser's levels stay as they were.
        received.UnpackMessage(message, cursor);
        EXPECT_EQ(traces.Count("Unhandled RTAProcessedMeterData Version: 3"), 1);
        EXPECT_EQ(received.mRTAData[0].mBandGains[0], S::NO_LEVEL);
    }
    {
        cTraceCollector traces;
        message.SetDataBufferUBYTE(0, 1);
        // One byte below the 249 needed. Both versions are valid again, so the length alone causes
        // the refusal.
        message.SetLength(248);
        UWORD cursor = 0;
        EXPECT_FALSE(received.UnpackMessage(message, cursor));
        EXPECT_EQ(cursor, 0);
        EXPECT_EQ(traces.Count("too short"), 1);
    }
}

TEST(SonogramRecords, BadBandsAndTypesAreTracedBandFirst)
{
    struct sCase
    {
        int mType;
        UBYTE mBand;
        int mBandTraces;
        int mTypeTraces;
    };
    // Band 60 is the last valid one. In the second row both arguments are bad, yet the band is
    // checked first, so the type is not traced.
    const sCase cases[] = {{0, 61, 1, 0}, {1, 61, 1, 0}, {1, 3, 0, 1}, {0, 60, 0, 0}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mType << "/" << int(c.mBand));
        cTraceCollector traces;
        S data;
        data.SetBandGain(S::eRTASonogramDataType(c.mType), c.mBand, 5);
        const GAIN read = data.GetBandGain(S::eRTASonogramDataType(c.mType), c.mBand);
        EXPECT_EQ(read, c.mBandTraces + c.mTypeTraces == 0 ? 5 : S::NO_LEVEL);
        // The counts are doubled because the setter and the getter each trace the same bad
        // argument.
        EXPECT_EQ(traces.Count("RTABand out of range!: 61"), 2 * c.mBandTraces);
        EXPECT_EQ(traces.Count("Unhandled eRTASonogramDataType: 1"), 2 * c.mTypeTraces);
    }
}

TEST(SonogramRecords, TestPatternsRunAcrossTheBandsAndKeepTheFlag)
{
    S data;
    data.mResetSonogram = false;
    data.CalibrateDataDecreasing();
    // The falling pattern goes from -12 dB at band 0 to -72 dB at band 60, which is 60 dB over 60
    // steps. The rising one has the same ends swapped.
    EXPECT_EQ(data.mBandGains[0], -12 * 256);
    EXPECT_EQ(data.mBandGains[60], -72 * 256);
    data.CalibrateDataIncreasing();
    EXPECT_EQ(data.mBandGains[0], -72 * 256);
    EXPECT_EQ(data.mBandGains[60], -12 * 256);
    data.CalibrateDataKeyBands();
    int keyed = 0;
    for (int band = 0; band < S::NUMBER_OF_BANDS; ++band)
        keyed += data.mBandGains[band] == -18 * 256 ? 1 : 0;
    // Exactly eight bands carry -18 dB. Band 34 is one of them, while its neighbour 35 has no
    // level.
    EXPECT_EQ(keyed, 8);
    EXPECT_EQ(data.mBandGains[34], -18 * 256);
    EXPECT_EQ(data.mBandGains[35], S::NO_LEVEL);
    EXPECT_FALSE(data.mResetSonogram);
}

TEST(SonogramRecords, TheDifferenceFloorsEachSideAndHoldsWithinSixteenBits)
{
    struct sCase
    {
        const char *mName;
        GAIN mFirst, mSecond, mDifference;
    };
    // Each side is raised to a floor of -20480 (-80 dB) before subtracting: no level against -5120
    // gives -20480 + 5120 = -15360. In the last row 32000 + 20480 = 52480 exceeds 16 bits and is
    // held at 32767 instead of wrapping to a negative value.
    const sCase cases[] = {
        {"no level against -20 dB", S::NO_LEVEL, -5120, -15360},
        {"no level on both", S::NO_LEVEL, S::NO_LEVEL, 0},
        {"above the floor on both", -2560, -5120, 2560},
        {"a loud band against none saturates", 32000, S::NO_LEVEL, 32767},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        sRTASonogramCombinedMeterData frame;
        frame.ResetData();
        frame.mRTAData[0].mBandGains[9] = c.mFirst;
        frame.mRTAData[1].mBandGains[9] = c.mSecond;
        sSonogramData difference;
        // Both analysers' flags in the frame are set by the reset, so a flag that stays false
        // shows that the difference does not take it from them.
        difference.mResetSonogram = false;
        difference.SetGainLimitedDifferenceData(frame);
        EXPECT_EQ(difference.mBandGains[9], c.mDifference);
        EXPECT_FALSE(difference.mResetSonogram);
    }
}
} // namespace RTASonogramRecordsTestDetail
