// The analysers' smoothing record: defaults, the held coefficient floats,
// the wire form and the refusal of short or foreign records; and the reset
// form of a processed record.
#include "QVTCommon/RTAControlData.h"
#include "QVTCommon/RTAMeterDataRaw.h"
#include "QVTCommon/RTAProcessedMeterData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <vector>

namespace RTAControlDataTestDetail
{
// Copies as many bytes as the message's length says, so tests compare its contents and not the
// size of its buffer.
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// The length is set to the full record before packing, and the cursor must then have moved over
// exactly that many bytes.
cJTNetMessage Packed(const sRTAControlData &data)
{
    cJTNetMessage message(sRTAControlData::SIZE_OF_DATA);
    message.SetLength(sRTAControlData::SIZE_OF_DATA);
    int cursor = 0;
    data.PackMessage(message, cursor);
    EXPECT_EQ(cursor, sRTAControlData::SIZE_OF_DATA);
    return message;
}

TEST(RTAControlData, DefaultsPackAsEightBytes)
{
    const sRTAControlData data;
    // One leading byte, three words with the high byte first and one closing byte make 8. The
    // attack word 0x2080 appears as 20 80, then 0x0480 and 0x08AF.
    EXPECT_EQ(Bytes(Packed(data)), (std::vector<UBYTE>{0x00, 0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0x00}));
    EXPECT_EQ(data.mRMSAttackCoefficient, float(0x2080) / 65535.0f);
    EXPECT_EQ(data.mPeakCoefficient, float(0x08AF) / 65535.0f);
}

// The word stays as set, even outside the range, and only the float is limited. A decay of 4000 is
// kept as 4000 but counts as 2048 / 65535, while 1000 is within range and is used unchanged.
TEST(RTAControlData, CoefficientsAreHeldInTheirRangesButTheWordsKept)
{
    // Pointers to the setter, word and float let one loop cover all three coefficients.
    struct sCase
    {
        const char *mName;
        void (sRTAControlData::*mSet)(UWORD);
        UWORD sRTAControlData::*mWord;
        float sRTAControlData::*mFloat;
        UWORD mAlpha;
        float mExpected;
    };
    const sCase cases[] = {
        {"attack above", &sRTAControlData::SetRMSAttackAlpha, &sRTAControlData::mRMSAttackAlpha,
         &sRTAControlData::mRMSAttackCoefficient, 0xFFFF, 16384.0f / 65535.0f},
        {"attack below", &sRTAControlData::SetRMSAttackAlpha, &sRTAControlData::mRMSAttackAlpha,
         &sRTAControlData::mRMSAttackCoefficient, 1, 256.0f / 65535.0f},
        {"decay above", &sRTAControlData::SetRMSDecayAlpha, &sRTAControlData::mRMSDecayAlpha,
         &sRTAControlData::mRMSDecayCoefficient, 4000, 2048.0f / 65535.0f},
        {"decay inside", &sRTAControlData::SetRMSDecayAlpha, &sRTAControlData::mRMSDecayAlpha,
         &sRTAControlData::mRMSDecayCoefficient, 1000, 1000.0f / 65535.0f},
        {"peak zero", &sRTAControlData::SetPeakAlpha, &sRTAControlData::mPeakAlpha,
         &sRTAControlData::mPeakCoefficient, 0, 320.0f / 65535.0f},
        {"peak above", &sRTAControlData::SetPeakAlpha, &sRTAControlData::mPeakAlpha,
         &sRTAControlData::mPeakCoefficient, 5000, 4126.0f / 65535.0f},
    };
    for (const sCase &c : cases)
    {
        sRTAControlData data;
        (data.*c.mSet)(c.mAlpha);
        EXPECT_EQ(data.*c.mWord, c.mAlpha) << c.mName;
        EXPECT_EQ(data.*c.mFloat, c.mExpected) << c.mName;
    }
    sRTAControlData a;
    sRTAControlData b;
    b.mPeakCoefficient = 0.5f;
    EXPECT_EQ(a, b) << "the floats are not compared";
}

// The result tells whether the record changed, not whether it was readable: the second, identical
// unpack returns false. Only the words travel, so the receiver limits the floats itself, 0xFFFF
// again giving 16384 / 65535.
TEST(RTAControlData, UnpacksOnceAndRecomputesTheFloats)
{
    sRTAControlData sent;
    sent.SetRMSAttackAlpha(0xFFFF);
    sent.SetPeakAlpha(1000);
    sent.mLFDamping = true;
    const cJTNetMessage message = Packed(sent);
    sRTAControlData read;
    int cursor = 0;
    EXPECT_TRUE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(cursor, 8);
    EXPECT_EQ(read, sent);
    EXPECT_EQ(read.mRMSAttackCoefficient, 16384.0f / 65535.0f);
    cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor));
}

TEST(RTAControlData, RefusesShortRecordsAndOtherVersions)
{
    cTraceCollector traces;
    sRTAControlData sent;
    sent.SetRMSDecayAlpha(2000);
    cJTNetMessage message = Packed(sent);
    // Writes 1 into byte 0, the version. Refusal leaves the cursor at 1, past that byte, and the
    // record at its defaults.
    message.SetDataBufferUBYTE(1, 0);
    sRTAControlData read;
    int cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(traces.Count("Unhandled RTAControlData Version: 1"), 1);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(read, sRTAControlData());

    message.SetDataBufferUBYTE(0, 0);
    // One byte less than the 8 required. The length is checked before anything is read, so this
    // time the cursor stays at 0.
    message.SetLength(7);
    cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(read, sRTAControlData());
}

// Of the 371 bytes, only 367 and 368 are not zero after a reset, so an all-zero buffer is not the
// same as a reset record.
TEST(RTAProcessedMeterData, AResetRecordPacksAsNoLevelAndNoBands)
{
    sRTAProcessedMeterData data;
    data.ResetData();
    cJTNetMessage message(sRTAProcessedMeterData::SIZE_OF_DATA);
    message.SetLength(sRTAProcessedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    EXPECT_EQ(cursor, 371);
    std::vector<UBYTE> expected(371, 0);
    expected[367] = 0xFF;
    expected[368] = 0xFF;
    EXPECT_EQ(Bytes(message), expected);
}

// The array has 65 values and the bands start at index 4, which leaves 61. SourceLevel() gives
// write access to the array itself, and neither write may disturb the other.
TEST(RTAMeterDataRaw, HoldsTheSourceLevelThenSixtyOneBands)
{
    sRTAMeterDataRaw raw{};
    raw.SourceLevel() = -100;
    raw.mValues[4] = -200;
    EXPECT_EQ(sizeof(raw.mValues) / sizeof(raw.mValues[0]), 65u);
    EXPECT_EQ(raw.BandGains()[0], -200);
    EXPECT_EQ(raw.SourceLevel(), -100);
}
} // namespace RTAControlDataTestDetail
