// The rack's scene-safe records and filter: the any/all tests against a
// configuration, or-ing, fitting to a new configuration, the area messages
// (with short payloads refused) and the stream form of every version.
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace StageBoxSceneSafesTestDetail
{
using cFilter = cStageBoxSceneSafesOrRecallFilter;

// 4 mono groups (0-3), 2 mono FX sends (4, 5), 2 mono auxes (6, 7), one
// stereo aux (8, 9), LR stereo main (10, 11), 1 PAFL (12, 13), 2 mono
// matrices (14, 15), one stereo matrix (16, 17).
sMixerConfigurationSettings Config() { return MakeMixerConfiguration(4, 0, 2, 0, 2, 1, 1, true, 2, 1, 1); }
// The same mixer with both matrix counts at zero. Mixes 0 to 13 keep their numbers and 14 to 17
// are gone.
sMixerConfigurationSettings NoMatrices() { return MakeMixerConfiguration(4, 0, 2, 0, 2, 1, 1, true, 0, 0, 1); }

// The filter's flags fill a stream of about 108 KB, so the tests hold it on the heap. Its
// configuration is set directly, with no fitting of flags.
std::unique_ptr<cFilter> NewFilter(const sMixerConfigurationSettings &configuration)
{
    auto filter = std::make_unique<cFilter>();
    filter->mMixerConfiguration = configuration;
    return filter;
}

// Every flag set at random, the configuration kept.
void Scramble(cFilter &filter, unsigned seed)
{
    // A fixed seed gives the same flags on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    const sMixerConfigurationSettings kept = filter.mMixerConfiguration;
    // Writes over the object's raw bytes, which works only while the filter is plain data: flags
    // and the configuration, with no pointers or virtual functions. The bytes are 0 or 1, as other
    // values are not valid in a bool. The configuration is overwritten as well and put back
    // afterwards.
    UBYTE *bytes = reinterpret_cast<UBYTE *>(&filter);
    for (size_t i = 0; i < sizeof filter; ++i)
        bytes[i] = UBYTE(random() & 1);
    filter.mMixerConfiguration = kept;
}

int CountSet(const sInputSceneSafeRecallFilter &record)
{
    // Adding up the bytes counts the set flags because the record is made of one-byte flags that
    // hold 0 or 1.
    const UBYTE *bytes = reinterpret_cast<const UBYTE *>(&record);
    int count = 0;
    for (size_t i = 0; i < sizeof record; ++i)
        count += bytes[i];
    return count;
}

QByteArray Stream(const cFilter &filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return buffer.data();
}

// Reads `bytes` into `filter`; returns how many bytes were consumed.
qint64 Read(const QByteArray &bytes, cFilter &filter)
{
    // The position after reading is returned so that a test can tell a reader that stopped early
    // from one that consumed the whole stream.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer >> filter;
    return buffer.pos();
}

// A stream of version v: version, configuration, a block of v's length
// filled with `fill` and the end byte.
QByteArray OldStream(int version, const sMixerConfigurationSettings &configuration, char fill)
{
    QBuffer head;
    head.open(QIODevice::WriteOnly);
    const char v = char(version);
    head.write(&v, 1);
    head << configuration;
    // The block length includes the end byte, so that byte replaces the last fill byte and is not
    // appended.
    QByteArray block(cFilter::GetStreamBlockLength(version), fill);
    block[block.size() - 1] = char(cFilter::STREAM_END_BYTE);
    return head.data() + block;
}
} // namespace StageBoxSceneSafesTestDetail

namespace StageBoxSafes = StageBoxSceneSafesTestDetail;

TEST(SceneSafeRecords, AClearedRecordAnswersFalseToEveryTest)
{
    const sMixerConfigurationSettings M = StageBoxSafes::Config();
    sInputSceneSafeRecallFilter input;
    sMixSceneSafeRecallFilter mix;
    EXPECT_FALSE(input.AreAnyFiltersSet(M, M, true));
    EXPECT_FALSE(input.AreAllFiltersSet(M, M, false));
    // The first mix of each kind in this configuration: group, FX send, mono aux, stereo aux,
    // main, mono matrix and stereo matrix. Each kind has its own rule for which flags count.
    for (UBYTE n : {0, 4, 6, 8, 10, 14, 16})
    {
        const sChannelStripKey key = M.GetChannelStripKeyFromMixNumber(n);
        EXPECT_FALSE(mix.AreAnyFiltersSet(key, M, M)) << int(n);
        EXPECT_FALSE(mix.AreAllFiltersSet(key, M, M)) << int(n);
    }
    EXPECT_FALSE(sFXSendSceneSafeRecallFilter().AreAnyFiltersSet());
    EXPECT_FALSE(sStageBoxOtherSceneSafeRecallFilter().AreAllFiltersSet());
}

TEST(SceneSafeRecords, TheStereoImageCountsOnlyForAStereoPair)
{
    const sMixerConfigurationSettings M = StageBoxSafes::Config();
    sInputSceneSafeRecallFilter input;
    input.SetAll(true);
    input.mStereoImage = false;
    // The last argument says whether the input is in a stereo pair. A mono input is fully safe
    // without the stereo image, and below, that flag alone does not make it partly safe.
    EXPECT_TRUE(input.AreAllFiltersSet(M, M, false));
    EXPECT_FALSE(input.AreAllFiltersSet(M, M, true));

    sInputSceneSafeRecallFilter only;
    only.mStereoImage = true;
    EXPECT_FALSE(only.AreAnyFiltersSet(M, M, false));
    EXPECT_TRUE(only.AreAnyFiltersSet(M, M, true));
}

TEST(SceneSafeRecords, MainOnIsNeededOnlyWithAMainMix)
{
    sMixerConfigurationSettings withMain = StageBoxSafes::Config();
    sMixerConfigurationSettings withoutMain = StageBoxSafes::Config();
    // The flags stay the same and just the main mix mode differs, so the two results below can
    // only come from the configuration.
    withoutMain.mMainMixMode = MAIN_MIX_MODE_NONE;
    sInputSceneSafeRecallFilter input;
    input.SetAll(true);
    input.mMainOn = false;
    // The base class's test is called by its qualified name, which leaves out the stereo image and
    // its extra argument.
    EXPECT_FALSE(input.sInputSceneSafeRecallFilterBase::AreAllFiltersSet(withMain, withMain));
    // The second configuration has no main mix, so the cleared main-on flag is not asked for, even
    // though the first one has it.
    EXPECT_TRUE(input.sInputSceneSafeRecallFilterBase::AreAllFiltersSet(withMain, withoutMain));
}

TEST(SceneSafeRecords, MixesOneConfigurationLacksAreJudgedByTheOther)
{
    // F has four groups, M only two: group 3's flag counts for nothing.
    const sMixerConfigurationSettings F = StageBoxSafes::Config();
    const sMixerConfigurationSettings M = MakeMixerConfiguration(2, 0, 2, 0, 2, 1, 1, true, 2, 1, 1);
    sInputSceneSafeRecallFilter input;
    input.mGroupAssign[3] = true;
    // The first argument is the configuration the flags were made for and the second is the mixer
    // they are judged against. Group 3 exists in the first but not in the second.
    EXPECT_FALSE(input.AreAnyFiltersSet(F, M, false));
    EXPECT_TRUE(input.AreAnyFiltersSet(F, F, false));

    // The other way round, every flag set still fails: M has groups F lacks.
    sInputSceneSafeRecallFilter full;
    full.SetAll(true);
    EXPECT_TRUE(full.AreAllFiltersSet(F, F, true));
    // The variables are swapped here: the flags belong to the two-group configuration and are
    // judged against four groups. Groups 2 and 3 have no flags to vouch for them, so not
    // everything can be safe.
    EXPECT_FALSE(full.AreAllFiltersSet(M, F, true));
}

TEST(SceneSafeRecords, AMixSendToAnAuxCountsOnlyForAGroup)
{
    const sMixerConfigurationSettings M = StageBoxSafes::Config();
    sMixSceneSafeRecallFilter mix;
    mix.mSendLevel[6] = true; // aux 0
    // The same record is tested three times and the key decides: mix 0 is a group and can send to
    // an aux, while mix 7 is an aux and mix 10 the main.
    EXPECT_TRUE(mix.AreAnyFiltersSet(M.GetChannelStripKeyFromMixNumber(0), M, M));
    EXPECT_FALSE(mix.AreAnyFiltersSet(M.GetChannelStripKeyFromMixNumber(7), M, M));
    EXPECT_FALSE(mix.AreAnyFiltersSet(M.GetChannelStripKeyFromMixNumber(10), M, M));

    // An FX send's own record is ignored whatever is set.
    sMixSceneSafeRecallFilter send;
    send.SetAll(true);
    // Mix 4 is the first FX send. Those have records of their own in the filter, which is why the
    // mix record does not count for them.
    EXPECT_FALSE(send.AreAnyFiltersSet(M.GetChannelStripKeyFromMixNumber(4), M, M));
}

TEST(SceneSafeRecords, ResettingMixDependentSafesKeeps49FlagsAndOrNeverClears)
{
    sInputSceneSafeRecallFilter input;
    input.SetAll(true);
    input.ResetMixDependentSafes();
    // The flags that depend on the mixes are cleared and 49 others remain. A new flag in the input
    // record changes this number if the reset keeps it.
    EXPECT_EQ(StageBoxSafes::CountSet(input), 49);

    sInputSceneSafeRecallFilter other;
    other.mTrim = true;
    sInputSceneSafeRecallFilter copy = input;
    copy.Or(other);
    // The trim flag is among the 49 kept, so or-ing it in changes nothing. The opposite direction
    // below fills a record holding just trim up to the same 49.
    EXPECT_EQ(copy, input);
    other.Or(input);
    EXPECT_EQ(StageBoxSafes::CountSet(other), 49);
}

TEST(StageBoxSceneSafesOrRecallFilter, ResetKeepsTheConfigurationAndOrKeepsItsOwn)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*filter, 1);
    filter->Reset();
    // Random flags were set throughout the filter, so a single one missed by the reset is likely
    // to be found here.
    EXPECT_FALSE(filter->AreAnyFiltersSet(StageBoxSafes::Config(), sInputConfigurationSettings()));
    EXPECT_EQ(filter->mMixerConfiguration, StageBoxSafes::Config());
    // The configuration takes part in equality. A reset filter therefore differs from a default
    // one and equals a new filter with the same configuration.
    EXPECT_NE(*filter, StageBoxSafes::cFilter());
    EXPECT_EQ(*filter, *StageBoxSafes::NewFilter(StageBoxSafes::Config()));

    auto other = StageBoxSafes::NewFilter(StageBoxSafes::NoMatrices());
    // The other filter has a different configuration on purpose: its flag must come over while its
    // configuration must not.
    other->mDCAs[3].mMute = true;
    filter->Or(*other);
    EXPECT_TRUE(filter->mDCAs[3].mMute);
    EXPECT_EQ(filter->mMixerConfiguration, StageBoxSafes::Config());
}

TEST(StageBoxSceneSafesOrRecallFilter, FittingRelaysThePerMixFlags)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*filter, 2);
    auto same = std::make_unique<StageBoxSafes::cFilter>(*filter);
    same->FitFilterToMixerConfig(StageBoxSafes::Config());
    // Fitting to the configuration already held must leave each byte alone, including the flags of
    // mixes that are not in use.
    EXPECT_EQ(memcmp(same.get(), filter.get(), sizeof(StageBoxSafes::cFilter)), 0);

    // Without matrices every matrix flag goes, and does not come back.
    filter->mInputs[0].mMatrixSendOn[14] = true;
    // The random fill may or may not have set these two, so they are set outright: 14 is the first
    // matrix, and group 2 exists in both configurations.
    filter->mInputs[0].mGroupAssign[2] = true;
    filter->FitFilterToMixerConfig(StageBoxSafes::NoMatrices());
    // Going there and back shows that the matrix flags were really dropped and not just ignored
    // while the matrices were missing.
    filter->FitFilterToMixerConfig(StageBoxSafes::Config());
    for (const auto &input : filter->mInputs)
        for (int n = 0; n < 64; ++n)
            ASSERT_FALSE(input.mMatrixSendOn[n] || input.mMatrixSendLevel[n] || input.mMatrixSendPan[n]);
    EXPECT_TRUE(filter->mInputs[0].mGroupAssign[2]);
    EXPECT_EQ(filter->mMixerConfiguration, StageBoxSafes::Config());

    // Four mono FX sends to two: the stereo records move down.
    auto sends = StageBoxSafes::NewFilter(MakeMixerConfiguration(0, 0, 4, 2, 0, 0, 1, true, 0, 0, 1));
    // Each record marks the DCA of its own index, so after the move the mark tells where a record
    // came from.
    for (int x = 0; x < 6; ++x)
        sends->mFXSends[x].mDCA[x] = true;
    sends->FitFilterToMixerConfig(MakeMixerConfiguration(0, 0, 2, 2, 0, 0, 1, true, 0, 0, 1));
    // Records 0 and 1 stay. Records 2 and 3 now carry marks 4 and 5: the stereo sends moved down
    // over the two mono sends that were removed.
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(sends->mFXSends[x].mDCA[x < 2 ? x : x + 2]) << x;
    // A record that has been moved away must leave nothing behind, or its flags would come back
    // when sends are added again.
    EXPECT_FALSE(sends->mFXSends[4].AreAnyFiltersSet());
}

TEST(StageBoxSceneSafesOrRecallFilter, ADCAIsAllSafeOnlyWhenEveryChannelIsAssignedSafe)
{
    const sMixerConfigurationSettings M = StageBoxSafes::Config();
    sInputConfigurationSettings I;
    // The index is that of the pair, so pair 1 is inputs 2 * 1 and 2 * 1 + 1. The other inputs
    // stay mono.
    I.mStereo[1] = 1; // inputs 2 and 3
    auto filter = StageBoxSafes::NewFilter(M);
    // The DCA's own flags are all set, so the results below depend just on the assignments.
    filter->mDCAs[5].SetAll(true);
    // Makes DCA 5's assignment safe everywhere except at one input and one mix, with -1 for none.
    // It writes all the records on each call, so no case inherits the gap of the one before.
    auto assign = [&](int skipInput, int skipMix) {
        for (int k = 0; k < 128; ++k)
            filter->mInputs[k].mDCA[5] = k != skipInput;
        for (auto &half : filter->mFXReturns)
            half.mDCA[5] = true;
        for (auto &send : filter->mFXSends)
            send.mDCA[5] = true;
        for (int m = 0; m < 64; ++m)
            filter->mMixes[m].mDCA[5] = m != skipMix;
    };
    assign(3, -1);
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(5, M, I)); // input 3 is the pair's second
    assign(4, -1);
    // Input 4 is not in a pair, so it speaks for itself, and one unsafe input is enough to fail.
    EXPECT_FALSE(filter->GetDCASceneSafeAreAllFiltersSet(5, M, I));
    assign(-1, 16);
    // Mix 16 is the left half of the stereo matrix, the one that stands for both.
    EXPECT_FALSE(filter->GetDCASceneSafeAreAllFiltersSet(5, M, I)); // the stereo matrix
    assign(-1, 17);
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(5, M, I)); // its right half is not a record
}

TEST(StageBoxSceneSafesOrRecallFilter, AreasTravelAtTheirOffsetsAndComeBackEqual)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    filter->mInputs[0].mSendPan[5] = true;
    cJTNetMessage message;
    filter->AddInputSceneSafesOrRecallFilterToJTNetMessage(message);
    ASSERT_EQ(message.GetLength(), 63616);
    // A single flag is set, so exactly one byte may be 1. Pan 5 lands at 95, which puts the first
    // input's pan flags at 90 onwards.
    for (int i = 0; i < message.GetLength(); ++i)
        ASSERT_EQ(message.GetDataBufferUBYTE(i), i == 95 ? 1 : 0) << i;

    // Random flags in all areas reveal fields that are swapped or shifted, which a uniform fill
    // would hide.
    auto sent = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*sent, 3);
    // Both halves of each FX return share their DCAs and mute groups.
    for (int e = 1; e < 32; e += 2)
        for (int n = 0; n < 32; ++n)
            sent->mFXReturns[e].DCAOrMuteGroup(n) = sent->mFXReturns[e - 1].DCAOrMuteGroup(n);
    auto received = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    // In the order of the switches below. The 63616 bytes are 128 inputs of 497, and the 27456 are
    // 64 mixes of 429. The first seven lengths add up to 108145, which with the end byte is the
    // 108146 of the current stream block.
    const int lengths[] = {63616, 27456, 32, 592, 15552, 96, 801, 11};
    for (int area = 0; area < 8; ++area)
    {
        cJTNetMessage m;
        switch (area)
        {
        case 0: sent->AddInputSceneSafesOrRecallFilterToJTNetMessage(m); break;
        case 1: sent->AddMixSceneSafesOrRecallFilterToJTNetMessage(m); break;
        case 2: sent->AddFXSceneSafesOrRecallFilterToJTNetMessage(m); break;
        case 3: sent->AddFXSendSceneSafesOrRecallFilterToJTNetMessage(m); break;
        case 4: sent->AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(m); break;
        case 5: sent->AddDCASceneSafesOrRecallFilterToJTNetMessage(m); break;
        // Unlike the other areas this one reports a number, here equal to the length of its 801
        // bytes. Its reader returns the same number, or -1 when the message is too short.
        case 6: EXPECT_EQ(sent->AddOtherSceneSafesOrRecallFilterToJTNetMessage(m, 0, true), 801); break;
        default: sent->AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(m); break;
        }
        EXPECT_EQ(m.GetLength(), lengths[area]) << area;
        switch (area)
        {
        case 0: EXPECT_TRUE(received->GetInputSceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 1: EXPECT_TRUE(received->GetMixSceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 2: EXPECT_TRUE(received->GetFXSceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 3: EXPECT_TRUE(received->GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 4: EXPECT_TRUE(received->GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 5: EXPECT_TRUE(received->GetDCASceneSafesOrRecallFilterFromJTNetMessage(m, 0)); break;
        case 6: EXPECT_EQ(received->GetOtherSceneSafesOrRecallFilterFromJTNetMessage(m, 0), 801); break;
        default:
            EXPECT_TRUE(received->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(m, 0));
            break;
        }
    }
    // The receiver started clear and took the eight areas one by one, so equality means that
    // together they carry the whole filter.
    EXPECT_EQ(*received, *sent);
}

TEST(StageBoxSceneSafesOrRecallFilter, AShortAreaChangesNothing)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*filter, 4);
    const auto before = std::make_unique<StageBoxSafes::cFilter>(*filter);
    cJTNetMessage shortArea;
    // 800 bytes is one short of the smaller area tried below, so an off-by-one in its length check
    // would be caught.
    shortArea.SetLength(800);
    memset(shortArea.GetDataBuffer(), 1, 800);
    cTraceCollector traces;
    EXPECT_FALSE(filter->GetInputSceneSafesOrRecallFilterFromJTNetMessage(shortArea, 0));
    // The message is longer than the 592 bytes of this area, but from offset 300 just 500 remain.
    // The check has to count from the offset.
    EXPECT_FALSE(filter->GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(shortArea, 300));
    EXPECT_EQ(filter->GetOtherSceneSafesOrRecallFilterFromJTNetMessage(shortArea, 0), -1);
    // 96 bytes would fit in the message, so the negative offset itself must cause the refusal.
    EXPECT_FALSE(filter->GetDCASceneSafesOrRecallFilterFromJTNetMessage(shortArea, -5));
    EXPECT_EQ(*filter, *before);
}

TEST(StageBoxSceneSafesOrRecallFilter, ARightFXReturnHalfOffItsLeftIsTracedAndKept)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    // Entries 2 and 3 are the two halves of one FX return. Just the right half gets the flags, so
    // it no longer agrees with its left.
    filter->mFXReturns[3].mDCA[7] = true;
    filter->mFXReturns[3].mMuteGroup[1] = true;
    cJTNetMessage message;
    filter->AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(message);
    auto received = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    cTraceCollector traces;
    EXPECT_TRUE(received->GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0));
    // One trace comes from the DCA and one from the mute group. The disagreement is only reported:
    // the right half keeps its own flags, as the comparison below requires.
    EXPECT_EQ(traces.Count("L/R Off"), 2);
    EXPECT_EQ(*received, *filter);
}

TEST(StageBoxSceneSafesOrRecallFilterStream, AWrittenFilterReadsBackEqual)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*filter, 5);
    const QByteArray bytes = StageBoxSafes::Stream(*filter);
    // One version byte, 13 bytes of configuration and a block of 108146 add up to 108160.
    ASSERT_EQ(bytes.size(), 108160);
    // Written filters carry version 17. Bytes 1 and 13 are the first and last of the
    // configuration, and the final byte of the stream is the end byte that the reader checks.
    EXPECT_EQ(UBYTE(bytes[0]), 17);
    EXPECT_EQ(UBYTE(bytes[1]), 1);
    EXPECT_EQ(UBYTE(bytes[13]), 23);
    EXPECT_EQ(UBYTE(bytes[bytes.size() - 1]), 134);

    // Starts from another configuration, so the equality below also proves that the configuration
    // was read from the stream.
    auto read = StageBoxSafes::NewFilter(StageBoxSafes::NoMatrices());
    cTraceCollector traces;
    EXPECT_EQ(StageBoxSafes::Read(bytes, *read), 108160);
    EXPECT_EQ(*read, *filter);
    EXPECT_EQ(traces.Count("Scene Safes"), 0);

    // The scene carries it between its header and data.
    cStageBoxScene scene;
    scene.mRecallFilter = *filter;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(scene.StoreRecallFilters(buffer));
    // Writing leaves the position at the end, so it must go back to the start before the scene can
    // read its own filter.
    buffer.seek(0);
    cStageBoxScene back;
    EXPECT_TRUE(back.RestoreRecallFilters(buffer));
    EXPECT_EQ(back.mRecallFilter, *filter);
}

TEST(StageBoxSceneSafesOrRecallFilterStream, OlderVersionsLeaveWhatTheyLackClear)
{
    // Every byte of a version-14 block set: only what came later is clear.
    auto v14 = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    // The version-14 block is 142 bytes shorter than the current one. The reader must consume
    // exactly that length, or data following the filter would be read from the wrong place.
    EXPECT_EQ(StageBoxSafes::Read(StageBoxSafes::OldStream(14, StageBoxSafes::Config(), 1), *v14), 1 + 13 + 108004);
    EXPECT_TRUE(v14->mInputs[9].mMatrixSendPan[40]);
    EXPECT_TRUE(v14->mSockets[511].mPreamp);
    for (const auto &input : v14->mInputs)
        ASSERT_FALSE(input.mSourceSelect);
    EXPECT_FALSE(v14->mOther.mChannelMapper.mTalkbackGroup[11] || v14->mOther.mChannelMapper.mTalkbackCurrentGroups);
    EXPECT_FALSE(v14->mOther.mRTAControl);
    EXPECT_TRUE(v14->mOther.mSourceSelector[19]);

    auto v8 = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Read(StageBoxSafes::OldStream(8, StageBoxSafes::Config(), 1), *v8);
    EXPECT_TRUE(v8->mInputs[0].mSendOn[63]);
    // Version 8 has matrix sends for the mixes but not yet for the inputs and FX returns, so the
    // same kind of flag is clear in one place and set in the other.
    EXPECT_FALSE(v8->mInputs[0].mMatrixSendOn[14] || v8->mFXReturns[31].mMatrixSendLevel[0]);
    EXPECT_TRUE(v8->mMixes[63].mMatrixSendPan[63]);
    EXPECT_FALSE(v8->mOther.mAMM || v8->mOther.mSourceSelector[0] || v8->mSockets[128].mPreamp);
    // Sockets 0 to 127 are in a version-8 block and 128 is the first that is not. The pair of
    // checks pins the edge of the shorter array.
    EXPECT_TRUE(v8->mSockets[127].mPreamp);
    EXPECT_FALSE(v8->mGPIO[7].AreAnyFiltersSet() || v8->mIPControllers.mNR2[0]);
    EXPECT_TRUE(v8->mIPControllers.mNR9[15]);

    // An all-zero block must set nothing in any version. A reader that took the end byte or a byte
    // of the configuration for a flag would fail here.
    for (int version = 1; version <= 17; ++version)
    {
        auto any = StageBoxSafes::NewFilter(StageBoxSafes::Config());
        cTraceCollector traces;
        EXPECT_EQ(StageBoxSafes::Read(StageBoxSafes::OldStream(version, StageBoxSafes::Config(), 0), *any), 1 + 13 + StageBoxSafes::cFilter::GetStreamBlockLength(version));
        EXPECT_EQ(traces.Count("Scene Safes"), 0) << version;
        EXPECT_FALSE(any->AreAnyFiltersSet(StageBoxSafes::Config(), sInputConfigurationSettings())) << version;
    }
}

TEST(StageBoxSceneSafesOrRecallFilterStream, Version7RoutingAndDCABytesReachEveryRecord)
{
    // Version 7: inputs of 15 bytes, mixes of 12, FX units, FX sends of 5,
    // FX returns of 6, DCAs of 4 (the membership byte first).
    QByteArray bytes = StageBoxSafes::OldStream(7, StageBoxSafes::Config(), 0);
    // The offsets below count from here, past the version byte and the 13 bytes of configuration.
    const int block = 1 + 13;
    // 128 * 15 + 3 * 12 + 3 = 1959 bytes into the block: past the inputs and three mixes, at the
    // fourth byte of mix 3.
    bytes[block + 128 * 15 + 3 * 12 + 3] = 1;                   // mix 3: R
    // 1920 + 768 + 32 + 2 = 2722 into the block: past the inputs, mixes and FX units, at the third
    // byte of the first FX send.
    bytes[block + 128 * 15 + 64 * 12 + 32 + 2] = 1;             // FX send 0: F
    // The 80 bytes are 16 FX sends of 5 and the 192 are 32 FX returns of 6. DCA 2 then starts 2 *
    // 4 = 8 bytes on, at 3000 into the block.
    bytes[block + 128 * 15 + 64 * 12 + 32 + 80 + 192 + 8] = 1;  // DCA 2: membership
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Read(bytes, *filter);
    // Version 7 held the routing once, with the mix. The current records hold it with each source,
    // so one old byte must spread to all 128 inputs.
    for (const auto &input : filter->mInputs)
    {
        ASSERT_TRUE(input.mGroupAssign[3] && input.mSendLevel[3] && input.mSendOn[3] && input.mSendPan[3] &&
                    input.mMatrixSendLevel[3] && input.mMatrixSendOn[3] && input.mMatrixSendPan[3]);
        ASSERT_TRUE(input.mDCA[2]);
        ASSERT_TRUE(input.mSendOn[4]); // FX send 0 is mix 4
    }
    EXPECT_TRUE(filter->mMixes[3].mSourcePoint);
    // Mix 0 is a group and gets the send flag for mix 3 as well. Mix 5 is an FX send and does not.
    EXPECT_TRUE(filter->mMixes[0].mSendLevel[3]);
    EXPECT_FALSE(filter->mMixes[5].mSendLevel[3]);
    EXPECT_TRUE(filter->mFXSends[0].mSourcePoint);
    // The old membership byte belonged to the DCA. It now appears as that DCA's flag in each strip
    // that can be assigned: inputs, FX sends, FX returns and mixes.
    EXPECT_TRUE(filter->mFXSends[9].mDCA[2] && filter->mFXReturns[31].mDCA[2] && filter->mMixes[63].mDCA[2]);
}

TEST(StageBoxSceneSafesOrRecallFilterStream, BadVersionsShortBlocksAndWrongEndBytes)
{
    auto filter = StageBoxSafes::NewFilter(StageBoxSafes::Config());
    StageBoxSafes::Scramble(*filter, 6);
    const auto before = std::make_unique<StageBoxSafes::cFilter>(*filter);
    // The values just outside the valid range of 1 to 17.
    for (char version : {char(0), char(18)})
    {
        cTraceCollector traces;
        // Reading stops right after the version byte, since the length of an unknown version's
        // block cannot be known.
        EXPECT_EQ(StageBoxSafes::Read(QByteArray(1, version) + StageBoxSafes::Stream(*filter).mid(1), *filter), 1);
        EXPECT_EQ(traces.Count("Invalid RirizOdu Scene Safes Or Recall Filter Version"), 1);
        EXPECT_EQ(*filter, *before);
    }
    {
        cTraceCollector traces;
        // The stream comes from a cleared filter while the target is full of random flags, so
        // taking even part of the block would show. Cutting at 5000 leaves 5000 - 14 = 4986 bytes
        // for the block.
        StageBoxSafes::Read(StageBoxSafes::Stream(*StageBoxSafes::NewFilter(StageBoxSafes::Config())).left(5000), *filter);
        EXPECT_EQ(traces.Count("Truncated SceneSafesOrRecallFilter (Expected 108146, got 4986)"), 1);
        EXPECT_EQ(*filter, *before);
    }
    {
        QByteArray bytes = StageBoxSafes::Stream(*before);
        // A wrong end byte is traced, but the block was complete, so its flags are still taken. A
        // truncated block, by contrast, is dropped.
        bytes[bytes.size() - 1] = 0;
        auto read = StageBoxSafes::NewFilter(StageBoxSafes::Config());
        cTraceCollector traces;
        StageBoxSafes::Read(bytes, *read);
        EXPECT_EQ(traces.Count("Unexpected RirizOdu Scene Safes Data length"), 1);
        EXPECT_EQ(*read, *before);
    }
}
