// The analysers' source and combined meter records: their wire forms, the
// pause-aware unpacking and the refusal of short or foreign records.
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/RTASourceData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

cJTNetMessage Packed(const sRTACombinedMeterData &data)
{
    cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
    message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    EXPECT_EQ(cursor, sRTACombinedMeterData::SIZE_OF_DATA);
    return message;
}

TEST(RTASourceData, PacksAndUnpacksItsSixBytes)
{
    cJTNetMessage message(6);
    message.SetLength(6);
    int cursor = 0;
    sRTASourceData().PackMessage(message, cursor);
    EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0, 0, 8, 0, 1, 0}));

    const sRTASourceData locked(true, {STEREO_AUX_CHANNEL, 3}, false, 1);
    cursor = 0;
    locked.PackMessage(message, cursor);
    sRTASourceData read;
    cursor = 0;
    EXPECT_TRUE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(cursor, 6);
    EXPECT_EQ(read, locked);
    cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor)) << "the same bytes again change nothing";
}

TEST(RTASourceData, RefusesShortRecordsAndOtherVersions)
{
    cTraceCollector traces;
    cJTNetMessage message(6);
    message.SetLength(6);
    const std::vector<UBYTE> foreign = {1, 1, 4, 4, 0, 1};
    for (int i = 0; i < 6; ++i)
        message.SetDataBufferUBYTE(foreign[size_t(i)], i);
    sRTASourceData read;
    int cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(traces.Count("Unhandled RTASourceData Version: 1"), 1);
    EXPECT_EQ(read, sRTASourceData());

    message.SetDataBufferUBYTE(0, 0);
    cursor = 1;
    EXPECT_FALSE(read.UnpackMessage(message, cursor)) << "the record would run past the message";
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(read, sRTASourceData());
}

TEST(RTACombinedMeterData, SkipsThePausedAnalyserAndReadsOnlyWithinTheMessage)
{
    sRTACombinedMeterData sent;
    sent.mChannelStripKey[0] = {INPUT_CHANNEL, 4};
    sent.mChannelStripKey[1] = {MAIN_CHANNEL, 0};
    sent.mRTAData[0].mSourceLevel = -256;
    sent.mRTAData[1].mSourceLevel = -512;
    sent.mRTAData[1].mMax[60] = 1024;
    const cJTNetMessage message = Packed(sent);

    sRTACombinedMeterData read;
    const bool skipFirst[2] = {true, false};
    UWORD cursor = 0;
    EXPECT_TRUE(read.SelectivelyUnpackMessage(skipFirst, message, cursor));
    EXPECT_EQ(cursor, sRTACombinedMeterData::SIZE_OF_DATA);
    EXPECT_EQ(read.mChannelStripKey[0], UNUSED_CHANNEL_KEY);
    EXPECT_EQ(read.mRTAData[0].mSourceLevel, -32767);
    EXPECT_EQ(read.mChannelStripKey[1], (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(read.mRTAData[1].mSourceLevel, -512);
    EXPECT_EQ(read.mRTAData[1].mMax[60], 1024);

    cTraceCollector traces;
    cJTNetMessage shortMessage = message;
    shortMessage.SetLength(sRTACombinedMeterData::SIZE_OF_DATA - 1);
    sRTACombinedMeterData untouched;
    cursor = 0;
    EXPECT_FALSE(untouched.UnpackMessage(shortMessage, cursor));
    EXPECT_EQ(untouched.mChannelStripKey[0], UNUSED_CHANNEL_KEY);
    EXPECT_EQ(traces.Count("too short"), 1);
}
} // namespace
