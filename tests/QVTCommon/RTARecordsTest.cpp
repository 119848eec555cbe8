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
// Copies just the message's current length, so comparing the result with a literal vector checks
// the length as well as the contents.
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Gives the whole record as one message. The cursor check is an EXPECT because a fatal ASSERT
// cannot be used in a function that returns a value.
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
    // The bytes are version, lock, strip type, strip number, a flag and PAFL bus. A default record
    // is thus unlocked, on type 8 number 0, with the flag set and bus 0.
    EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0, 0, 8, 0, 1, 0}));

    // All five values differ from the default record's, so a byte that was not read would show up
    // in the comparison below.
    const sRTASourceData locked(true, {STEREO_AUX_CHANNEL, 3}, false, 1);
    cursor = 0;
    locked.PackMessage(message, cursor);
    sRTASourceData read;
    cursor = 0;
    // The result says whether the record changed, not whether the bytes were well formed. A caller
    // cannot take false as an error.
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
    // Version 1 in the first byte, and five more bytes that all differ from the default's, so
    // taking over any one of them would break the comparison with a fresh record.
    const std::vector<UBYTE> foreign = {1, 1, 4, 4, 0, 1};
    for (int i = 0; i < 6; ++i)
        message.SetDataBufferUBYTE(foreign[size_t(i)], i);
    sRTASourceData read;
    int cursor = 0;
    EXPECT_FALSE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(traces.Count("Unhandled RTASourceData Version: 1"), 1);
    EXPECT_EQ(read, sRTASourceData());

    // With the version back to 0 the length is the sole reason left for refusal. Starting at 1
    // leaves five bytes where six are needed, and the cursor must stay where it was.
    message.SetDataBufferUBYTE(0, 0);
    cursor = 1;
    EXPECT_FALSE(read.UnpackMessage(message, cursor)) << "the record would run past the message";
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(read, sRTASourceData());
}

TEST(RTASourceData, RefusesAPAFLBusThereIsNotAndKeepsTheRestOfTheRecord)
{
    cTraceCollector traces;
    cJTNetMessage message(6);
    message.SetLength(6);
    const std::vector<UBYTE> bus10 = {0, 1, 4, 4, 0, 10};
    for (int i = 0; i < 6; ++i)
        message.SetDataBufferUBYTE(bus10[size_t(i)], i);
    sRTASourceData read;
    // Bus 3 is neither the default 0 nor the 10 that is sent, which tells a kept bus apart from a
    // reset one.
    read.mPAFLNumber = 3;
    int cursor = 0;
    EXPECT_TRUE(read.UnpackMessage(message, cursor)) << "the lock, the channel and the override changed";
    EXPECT_EQ(cursor, 6);
    EXPECT_EQ(traces.Count("RTASourceData with PAFL bus 10 refused"), 1);
    EXPECT_EQ(read, sRTASourceData(true, sChannelStripKey{eChannelStripType(4), 4}, false, 3))
        << "only the bus is refused; the one held stays";
    // Bus 9 is taken where 10 was refused, which fixes the upper limit. The other five bytes are
    // the same as before, so the true result comes from the bus alone.
    message.SetDataBufferUBYTE(9, 5);
    cursor = 0;
    EXPECT_TRUE(read.UnpackMessage(message, cursor));
    EXPECT_EQ(read.mPAFLNumber, 9);
}

TEST(RTACombinedMeterData, SkipsThePausedAnalyserAndReadsOnlyWithinTheMessage)
{
    sRTACombinedMeterData sent;
    sent.mChannelStripKey[0] = {INPUT_CHANNEL, 4};
    sent.mChannelStripKey[1] = {MAIN_CHANNEL, 0};
    // Levels are in steps of 1/256 dB, so -256 is -1 dB and -512 is -2 dB. Different values show
    // which analyser's record was read.
    sent.mRTAData[0].mSourceLevel = -256;
    sent.mRTAData[1].mSourceLevel = -512;
    sent.mRTAData[1].mMax[60] = 1024;
    const cJTNetMessage message = Packed(sent);

    sRTACombinedMeterData read;
    // Indexed by analyser: true leaves that analyser's part of the message unread.
    const bool skipFirst[2] = {true, false};
    UWORD cursor = 0;
    EXPECT_TRUE(read.SelectivelyUnpackMessage(skipFirst, message, cursor));
    // The cursor passes over the skipped record too. Otherwise the second analyser would be read
    // from the first one's bytes, and whatever follows the record would be misplaced.
    EXPECT_EQ(cursor, sRTACombinedMeterData::SIZE_OF_DATA);
    // The paused analyser must not show the key or level that was sent: it ends with the unused
    // key and the no-level value -32767.
    EXPECT_EQ(read.mChannelStripKey[0], UNUSED_CHANNEL_KEY);
    EXPECT_EQ(read.mRTAData[0].mSourceLevel, -32767);
    EXPECT_EQ(read.mChannelStripKey[1], (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(read.mRTAData[1].mSourceLevel, -512);
    EXPECT_EQ(read.mRTAData[1].mMax[60], 1024);

    cTraceCollector traces;
    cJTNetMessage shortMessage = message;
    // One byte less than the record needs. The whole message is refused before a key is taken,
    // although the keys themselves would still fit.
    shortMessage.SetLength(sRTACombinedMeterData::SIZE_OF_DATA - 1);
    sRTACombinedMeterData untouched;
    cursor = 0;
    EXPECT_FALSE(untouched.UnpackMessage(shortMessage, cursor));
    EXPECT_EQ(untouched.mChannelStripKey[0], UNUSED_CHANNEL_KEY);
    EXPECT_EQ(traces.Count("too short"), 1);
}

// GEQ band g reads analyser band 4 + 2 * g: band 0 reads 4 and band 27 reads 4 + 54 = 58. The peak
// and the maximum use the same mapping.
TEST(RTAProcessedMeterData, GEQBandsReadEveryOtherAnalyserBandFromFour)
{
    sRTAProcessedMeterData data;
    data.ResetData();
    data.mCurrentPeak[4] = -100;
    data.mCurrentPeak[58] = -200;
    data.mMax[4] = 300;
    EXPECT_EQ(data.GetRTADataForGEQBand(0), -100);
    EXPECT_EQ(data.GetRTADataForGEQBand(27), -200);
    EXPECT_EQ(data.GetRTAMaxDataForGEQBand(0), 300);
    cTraceCollector traces;
    // NO_BAND is a legal way to ask for nothing, so it gives the no-level value without a trace,
    // unlike a band that is really out of range.
    EXPECT_EQ(data.GetRTADataForGEQBand(sRTAProcessedMeterData::NO_BAND), -32767);
    EXPECT_EQ(traces.Count("Geq band out of range!"), 0);
    // Band 28 would map to analyser band 60, which exists, so the limit must be on the GEQ band
    // and not on the array. The two bad calls, one through each getter, give the two traces.
    EXPECT_EQ(data.GetRTADataForGEQBand(28), -32767);
    EXPECT_EQ(data.GetRTAMaxDataForGEQBand(254), -32767);
    EXPECT_EQ(traces.Count("Geq band out of range!"), 2);
}

TEST(RTAProcessedMeterData, TheFirstLoudestBandAboveMinus80dBIsDominant)
{
    sRTAProcessedMeterData data;
    data.ResetData();
    // Every band sits exactly on the floor. The comparison is strict, so a level equal to the
    // floor does not make a band dominant.
    for (GAIN &peak : data.mCurrentPeak)
        peak = sRTAProcessedMeterData::DOMINANT_FLOOR;
    data.CalculateDominantBands();
    EXPECT_EQ(data.mDominantRTABand, sRTAProcessedMeterData::NO_BAND);
    EXPECT_EQ(data.mDominantGEQBand, sRTAProcessedMeterData::NO_BAND);

    // Bands 10 and 20 tie at -10 dB. The lower one wins for the GEQ: (10 - 4) / 2 = 3, where band
    // 20 would have given 8.
    data.mCurrentPeak[10] = -10 * 256;
    data.mCurrentPeak[20] = -10 * 256;
    // Louder, but no GEQ band reads the odd analyser bands.
    data.mCurrentPeak[11] = -5 * 256;
    data.CalculateDominantBands();
    EXPECT_EQ(data.mDominantRTABand, 11);
    EXPECT_EQ(data.mDominantGEQBand, 3);
}

TEST(RTACombinedMeterData, AFollowingAnalyserAndAnExactMatchComeFirst)
{
    using K = sChannelStripKey;
    // The follow flags and keys are indexed by analyser. The expected result is the index of the
    // analyser to use, or 255 when neither fits.
    struct sCase
    {
        const char *mName;
        bool mFollow[2];
        K mKeys[2];
        K mChannel;
        UBYTE mPAFL;
        UBYTE mResult;
    };
    // The order of choice is a following analyser, then one whose key equals the channel, then one
    // on the PAFL bus asked for. Within the first rule the lower index wins. In the last row the
    // key is on bus 3 while bus 2 is asked for, so nothing fits.
    const sCase cases[] = {
        {"following beats an exact match", {false, true}, {{INPUT_CHANNEL, 5}, {INPUT_CHANNEL, 5}}, {INPUT_CHANNEL, 5}, 0, 1},
        {"both follow: the first", {true, true}, {{INPUT_CHANNEL, 5}, {INPUT_CHANNEL, 5}}, {INPUT_CHANNEL, 5}, 0, 0},
        {"PAFL bus when nothing matches", {false, false}, {{STEREO_PAFL_CHANNEL, 2}, {INPUT_CHANNEL, 1}}, {INPUT_CHANNEL, 5}, 2, 0},
        {"exact before PAFL", {false, false}, {{STEREO_PAFL_CHANNEL, 2}, {INPUT_CHANNEL, 5}}, {INPUT_CHANNEL, 5}, 2, 1},
        {"following PAFL before a still exact match", {true, false}, {{STEREO_PAFL_CHANNEL, 2}, {INPUT_CHANNEL, 5}}, {INPUT_CHANNEL, 5}, 2, 0},
        {"another PAFL bus", {false, false}, {{STEREO_PAFL_CHANNEL, 3}, {INPUT_CHANNEL, 1}}, {INPUT_CHANNEL, 5}, 2, 255},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(sRTACombinedMeterData::GetRTADataToUse(c.mFollow, c.mKeys, c.mChannel, c.mPAFL), c.mResult) << c.mName;
}

TEST(RTACombinedMeterData, ACombinedMessageGivesTheRecordOfTheAnalyserOnTheChannel)
{
    sRTACombinedMeterData sent;
    sent.mChannelStripKey[0] = {INPUT_CHANNEL, 4};
    sent.mChannelStripKey[1] = {MONO_AUX_CHANNEL, 2};
    // The same band carries 111 in one record and 222 in the other, so the value read back tells
    // which analyser was chosen.
    sent.mRTAData[0].mCurrentPeak[4] = 111;
    sent.mRTAData[1].mCurrentPeak[4] = 222;
    sent.mRTAData[1].mDominantGEQBand = 0;
    const cJTNetMessage message = Packed(sent);
    // With neither analyser following, the choice falls to the matching key: mono aux 2 is on
    // analyser 1.
    const bool follow[2] = {false, false};

    sRTAProcessedMeterData target;
    target.ResetData();
    UWORD cursor = 0;
    EXPECT_TRUE(sRTACombinedMeterData::SetFromCombinedMessage(target, message, cursor, follow,
                                                              {MONO_AUX_CHANNEL, 2}, 0));
    EXPECT_EQ(cursor, sRTACombinedMeterData::SIZE_OF_DATA);
    EXPECT_EQ(target.GetRTADataForGEQBand(0), 222);
    EXPECT_EQ(target.mDominantGEQBand, 0);

    // No analyser on the channel: the target is reset.
    cursor = 0;
    EXPECT_FALSE(sRTACombinedMeterData::SetFromCombinedMessage(target, message, cursor, follow, {MAIN_CHANNEL, 0}, 0));
    // The version and the keys are enough to see that no analyser fits, so the cursor stops before
    // the meter records. The target held 222, hence -32767 proves a reset.
    EXPECT_EQ(cursor, 1 + sRTACombinedMeterData::KEYS_SIZE);
    EXPECT_EQ(target.GetRTADataForGEQBand(0), -32767);

    // A message cut short within the chosen record, or of another version,
    // leaves a reset target.
    cTraceCollector traces;
    // The target was reset just above. It is given a value again so that the next failure has
    // something to clear; the same is done before the foreign version.
    target.mCurrentPeak[4] = 5;
    cJTNetMessage shortMessage = message;
    shortMessage.SetLength(sRTACombinedMeterData::SIZE_OF_DATA - 1);
    cursor = 0;
    EXPECT_FALSE(sRTACombinedMeterData::SetFromCombinedMessage(target, shortMessage, cursor, follow,
                                                               {MONO_AUX_CHANNEL, 2}, 0));
    EXPECT_EQ(target.GetRTADataForGEQBand(0), -32767);
    cJTNetMessage foreign = message;
    foreign.SetDataBufferUBYTE(1, 0);
    target.mCurrentPeak[4] = 5;
    cursor = 0;
    EXPECT_FALSE(sRTACombinedMeterData::SetFromCombinedMessage(target, foreign, cursor, follow,
                                                               {MONO_AUX_CHANNEL, 2}, 0));
    EXPECT_EQ(target.GetRTADataForGEQBand(0), -32767);
    EXPECT_EQ(traces.Count("Unhandled RTACombinedMeterData Version: 1"), 1);
    cJTNetMessage tiny = message;
    // A three-byte message has to be refused as well, without reading on past its end.
    tiny.SetLength(3);
    cursor = 0;
    EXPECT_FALSE(sRTACombinedMeterData::SetFromCombinedMessage(target, tiny, cursor, follow, {MONO_AUX_CHANNEL, 2}, 0));
}
} // namespace
