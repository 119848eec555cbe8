// What both ends of the patch bay answer from the patch tables and the
// mixer configuration: bus numbers of mix sources, their validity, the
// source that feeds an input channel, virtual sound check and insert returns.
#include "QVTCommon/ChannelMapperBase.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace ChannelMapperBaseTestDetail
{
// Tables in memory of its own, as the surface's mirror keeps them.
class cMapperWithTables : public cChannelMapperBase
{
public:
    // The base class answers from tables it reaches through pointers, so the constructor points
    // them at the arrays of this object and then fills these. Tables A, B and C hold different
    // source types, so the type of an answer tells which table it came from. The number is the
    // channel index, except where the source wraps at 32: channel 33 in table C reads 1.
    explicit cMapperWithTables(const sMixerConfigurationSettings &configuration)
        : cChannelMapperBase("Patch Tables Under Test", 4, false)
    {
        mMixerConfiguration = configuration;
        mActiveInputChannelSources = mActive;
        mInputChannelSourceA = mA;
        mInputChannelSourceB = mB;
        mInputChannelSourceC = mC;
        mInputChannelSourceD = mD;
        mVirtualInputSources = mVirtualInputs;
        mVirtualOutputSources = mVirtualOutputs;
        mVirtualInputEnabled = mInputEnabled;
        mVirtualOutputEnabled = mOutputEnabled;
        mVirtualSoundCheckRangeStart = &mRangeStart;
        mVirtualSoundCheckRangeEnd = &mRangeEnd;
        mVirtualSoundCheckMode = &mMode;
        mMonoGroupExternalInputs = mMonoGroupExternal;
        mInsertReturn1Sources = mInsert1;
        mInsertReturn2Sources = mInsert2;
        mMainInsertReturns = mMainInserts;
        for (int i = 0; i < 128; ++i)
        {
            mA[i] = {SOURCE_STAGEBOX_INPUT, UWORD(i), 0};
            mB[i] = {SOURCE_ZORVANE_INPUT, UWORD(i), 0};
            mC[i] = {SOURCE_STROND_1_INPUT, UWORD(i % 32), 0};
            // Table D stays without a source, so choosing it must give the muted type.
            mD[i] = NO_AUDIO_SOURCE;
            mVirtualInputs[i] = {SOURCE_VIRTUAL_SOUND_CHECK_PORT, UWORD(i), 0};
            mVirtualOutputs[i] = {SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL, UWORD(i), 0};
            mInputEnabled[i] = 1;
            mOutputEnabled[i] = 1;
            mInsert1[i] = NO_AUDIO_SOURCE;
            mInsert2[i] = {SOURCE_FX_RETURN, UWORD(i % 32), 0};
        }
        // Group k reads input 40 + k % 20, so group 1 gets 41 and group 20 starts again at 40.
        for (int k = 0; k < 64; ++k)
            mMonoGroupExternal[k] = {SOURCE_STAGEBOX_INPUT, UWORD(40 + k % 20), 0};
        for (sAudioSource &source : mMainInserts)
            source = {SOURCE_DYNAMICS_UNIT, 7, 0};
    }
    // Unregisters with the lock held and while the arrays still exist, since the base class points
    // into them until this object is gone.
    ~cMapperWithTables() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    SLONG mActive[128] = {};
    // These have no initial values of their own; the constructor fills them before the mapper is
    // used.
    sAudioSource mA[128], mB[128], mC[128], mD[128], mVirtualInputs[128], mVirtualOutputs[128];
    sAudioSource mInsert1[128], mInsert2[128], mMonoGroupExternal[64], mMainInserts[6];
    UBYTE mInputEnabled[128] = {}, mOutputEnabled[128] = {};
    UBYTE mRangeStart = 0;
    // One past the last channel: 0 to 128 covers channels 0 to 127.
    UBYTE mRangeEnd = 128;
    SLONG mMode = 0;
};

// 3 mono groups, 2 stereo groups, 2 mono and 1 stereo FX sends, 4 mono and
// 1 stereo auxes, LR mains, 1 PAFL mix, 2 mono and 1 stereo matrices.
sMixerConfigurationSettings Configuration()
{
    // The buses follow one another in the order of the groups. The 3 mono groups take 0 to 2, the
    // 2 stereo groups take two buses each, 3 to 6, and the FX sends start at 7.
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 3;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoFXSends = 2;
    c.mNumberOfStereoFXSends = 1;
    c.mNumberOfMonoAuxes = 4;
    c.mNumberOfStereoAuxes = 1;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    c.mNumberOfMonoMatrices = 2;
    c.mNumberOfStereoMatrices = 1;
    return c;
}

class cChannelMapperBaseTest : public cCoreTest
{
protected:
    // Builds the mapper on first use, when the set-up of cCoreTest has already run, and returns
    // the same one for the rest of the case.
    cMapperWithTables &Mapper()
    {
        if (!mMapper)
            mMapper = std::make_unique<cMapperWithTables>(Configuration());
        return *mMapper;
    }
    void TearDown() override
    {
        // The mapper goes first, because its destructor takes the poll lock and unregisters, which
        // must happen before cCoreTest is taken down.
        mMapper.reset();
        cCoreTest::TearDown();
    }
    std::unique_ptr<cMapperWithTables> mMapper;
};

TEST_F(cChannelMapperBaseTest, MixSourcesFindTheirBusInTheConfiguredOrder)
{
    const sMixerConfigurationSettings c = Configuration();
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        UBYTE mBus;
    };
    // Stereo groups, auxes and mains count single sides: number 3 is pair 3 / 2 = 1, side 3 % 2 =
    // 1, the right one. FX sends are numbered through, mono first, so with 2 mono sends number 2
    // is the stereo send. The PAFL mix follows the two mains, which puts its right side at main +
    // 3.
    const sCase cases[] = {
        {SOURCE_MONO_GROUP, 2, c.GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 2)},
        {SOURCE_STEREO_GROUP, 3, UBYTE(c.GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 1) + 1)}, // pair 1, right
        {SOURCE_FX_SEND, 0, c.GetNumberOfMixChannel(MONO_FX_SEND_CHANNEL, 0)},
        {SOURCE_FX_SEND, 2, c.GetNumberOfMixChannel(STEREO_FX_SEND_CHANNEL, 0)}, // first stereo FX send
        {SOURCE_MONO_AUX, 1, c.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1)},
        {SOURCE_STEREO_AUX, 1, UBYTE(c.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0) + 1)},
        {SOURCE_MAIN, 1, UBYTE(c.GetNumberOfMixChannel(MAIN_CHANNEL, 0) + 1)},
        {SOURCE_MONO_MATRIX, 1, c.GetNumberOfMixChannel(MONO_MATRIX_CHANNEL, 1)},
        {SOURCE_STEREO_MATRIX, 0, c.GetNumberOfMixChannel(STEREO_MATRIX_CHANNEL, 0)},
        {SOURCE_MONO_AUX_INSERT_SEND, 1, c.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1)},
        {SOURCE_STEREO_PAFL_MIX, 1, UBYTE(c.GetNumberOfMixChannel(MAIN_CHANNEL, 0) + 3)}, // after both mains
    };
    // The figures the configuration's own answers must agree with.
    EXPECT_EQ(cases[1].mBus, 6);
    // Fixed numbers as a second check. The other rows take their buses from the configuration, so
    // an error shared by both sides would pass unseen.
    EXPECT_EQ(cases[2].mBus, 7);
    for (const sCase &row : cases)
    {
        SCOPED_TRACE(std::to_string(row.mType) + " " + std::to_string(row.mNumber));
        const sAudioSource source = {row.mType, row.mNumber, 0};
        EXPECT_TRUE(Mapper().ValidateMixTypeAndNumber(source));
        EXPECT_EQ(Mapper().GetNumberOfMixChannel(source), row.mBus);
    }
}

TEST_F(cChannelMapperBaseTest, MixSourcesOutsideTheConfigurationAreNotValid)
{
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        // Whether the refusal is also written to the log. That is expected only for types that are
        // not mix sources at all; a mix number that is merely too high is refused silently.
        bool mTraced;
    };
    // Most numbers are the first one past the end: 3 with 3 mono groups, 4 with 2 stereo groups of
    // two sides, 2 with one pair of mains. Wedges and IEMs start at 0 because none are configured.
    const sCase cases[] = {
        {SOURCE_MONO_GROUP, 3, false},    {SOURCE_STEREO_GROUP, 4, false}, {SOURCE_FX_SEND, 3, false},
        {SOURCE_MAIN, 2, false},          {SOURCE_PAFL, 2, false},         {SOURCE_WEDGE, 0, false},
        {SOURCE_IEM, 0, false},           {SOURCE_MIXER_BUS, 0, true},     {SOURCE_STAGEBOX_INPUT, 0, true},
    };
    for (const sCase &row : cases)
    {
        SCOPED_TRACE(std::to_string(row.mType) + " " + std::to_string(row.mNumber));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Mapper().ValidateMixTypeAndNumber({row.mType, row.mNumber, 0}));
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(trace.find("Not Valid Function for this type of channel") != std::string::npos, row.mTraced);
    }
}

// A stored selector chooses the table: 0 and 1 both mean A, then 2 for B, 3 for C and 4 for D.
// This is why source A counts as active for both 0 and 1.
TEST_F(cChannelMapperBaseTest, ActiveSourcePicksTheTableAndOutOfRangeReadsTheMutedRecord)
{
    cMapperWithTables &mapper = Mapper();
    const std::pair<SLONG, eAudioSourceType> rows[] = {{0, SOURCE_STAGEBOX_INPUT},
                                                       {1, SOURCE_STAGEBOX_INPUT},
                                                       {2, SOURCE_ZORVANE_INPUT},
                                                       {3, SOURCE_STROND_1_INPUT},
                                                       {4, SOURCE_MUTED_CHANNEL}};
    for (const auto &row : rows)
    {
        mapper.mActive[9] = row.first;
        EXPECT_EQ(mapper.GetActiveInputChannelSource(9).mSourceType, row.second) << row.first;
        EXPECT_EQ(mapper.IsInputChannelSourceActive(9, ACTIVE_INPUT_SOURCE_A), row.first <= 1) << row.first;
    }
    // A selector beyond 4 is the first of two bad inputs; the other is channel 128, one past the
    // end of the tables. Both are logged and answered with the muted record, so a caller always
    // gets a valid reference.
    mapper.mActive[9] = 9;
    testing::internal::CaptureStdout();
    const sAudioSource &bad = mapper.GetActiveInputChannelSource(9);
    const sAudioSource &outside = mapper.GetActiveInputChannelSource(128);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("ActiveInputChannelSources out-of-range 9"), std::string::npos);
    EXPECT_NE(trace.find("InputNumber out-of-range 128"), std::string::npos);
    EXPECT_TRUE(bad.IsSameSource(NO_AUDIO_SOURCE));
    EXPECT_EQ(&bad, &outside); // one shared record, handed out read-only
    testing::internal::CaptureStdout();
    // An unknown source to ask about is logged and answered with false.
    EXPECT_FALSE(mapper.IsInputChannelSourceActive(0, eActiveInputSource(7)));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled ActiveInputSource: 7"), std::string::npos);
}

// Turns one condition at a time. Inputs are active only in playback and outputs only in record,
// and both need the channel to lie in the range and its enable flag to be set.
TEST_F(cChannelMapperBaseTest, VirtualSoundCheckNeedsModeRangeAndEnable)
{
    cMapperWithTables &mapper = Mapper();
    // The end is not part of the range, so 4 leaves channels 0 to 3.
    mapper.mRangeEnd = 4;
    EXPECT_FALSE(mapper.VirtualInputActive(3)); // mode off
    mapper.mMode = cChannelMapperBase::VIRTUAL_SOUND_CHECK_PLAYBACK;
    EXPECT_TRUE(mapper.VirtualInputActive(3));
    EXPECT_FALSE(mapper.VirtualInputActive(5)); // outside 0..3
    mapper.mInputEnabled[3] = 0;
    EXPECT_FALSE(mapper.VirtualInputActive(3));
    EXPECT_FALSE(mapper.VirtualOutputActive(2)); // playback, not record
    mapper.mMode = cChannelMapperBase::VIRTUAL_SOUND_CHECK_RECORD;
    EXPECT_TRUE(mapper.VirtualOutputActive(2));
    EXPECT_FALSE(mapper.VirtualOutputActive(4));
    // The output record for channel 2 names the channel, not a physical source. The answer is
    // followed through to the source that feeds the channel, here table B with number 2.
    mapper.mActive[2] = ACTIVE_INPUT_SOURCE_B;
    EXPECT_TRUE(mapper.VirtualOutputSource(2).IsSameSource({SOURCE_ZORVANE_INPUT, 2, 0}));
    // With mode, range and enable flag still right, an output without a source is not active
    // either.
    mapper.mVirtualOutputs[2] = NO_AUDIO_SOURCE;
    EXPECT_FALSE(mapper.VirtualOutputActive(2));
}

TEST_F(cChannelMapperBaseTest, ExternalInputsAndInsertReturnsOfChannels)
{
    cMapperWithTables &mapper = Mapper();
    const sMixerConfigurationSettings c = Configuration();
    // Starts from a bus number and works back to the group: the bus of mono group 1 leads to entry
    // 1 of the external inputs, which holds 40 + 1 = 41.
    EXPECT_TRUE(mapper.GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 1))
                    .IsSameSource({SOURCE_STAGEBOX_INPUT, 41, 0}));
    EXPECT_TRUE(mapper.GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(MONO_FX_SEND_CHANNEL, 0))
                    .IsSameSource(NO_AUDIO_SOURCE));
    EXPECT_TRUE(mapper.GetExternalAudioSourceFromMixNumber(UBYTE(c.GetNumberOfMixChannel(MAIN_CHANNEL, 0) + 2))
                    .IsSameSource(NO_AUDIO_SOURCE)); // the PAFL mix
    // A bus beyond the configured ones gives the muted record.
    EXPECT_TRUE(mapper.GetExternalAudioSourceFromMixNumber(63).IsSameSource(NO_AUDIO_SOURCE));
    EXPECT_TRUE(mapper.GetExternalAudioSourceFromMixNumber(c.GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0))
                    .IsSameSource(NO_AUDIO_SOURCE)); // no table given

    // Channel types without a matching source type translate to the muted type.
    EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(MONO_FX_SEND_CHANNEL),
              SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(STEREO_IEM_CHANNEL), SOURCE_IEM);
    EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(MONO_MATRIX_CHANNEL),
              SOURCE_MONO_MATRIX);

    // Insert B of channel 33 reads the FX return 33 % 32 = 1. For the mains, number 5 is the last
    // of the six entries.
    EXPECT_TRUE(mapper.GetChannelInsertBSource({INPUT_CHANNEL, 33}).IsSameSource({SOURCE_FX_RETURN, 1, 0}));
    EXPECT_TRUE(mapper.GetChannelInsertASource({MAIN_CHANNEL, 5}).IsSameSource({SOURCE_DYNAMICS_UNIT, 7, 0}));
    struct sRefused
    {
        sChannelStripKey mKey;
        bool mInsertB;
        const char *mTrace;
    };
    // The first three rows ask for a number one past the end of their table. The last two name
    // channel types that have no such insert: a DCA has none for A, and a mono group has none for
    // B.
    const sRefused refused[] = {
        {{MAIN_CHANNEL, 6}, false, "Main ChannelNumber out-of-range: 6"},
        {{STEREO_MATRIX_CHANNEL, 32}, false, "Stereo Matrix ChannelNumber out-of-range: 32"},
        {{INPUT_CHANNEL, 128}, true, "Input ChannelNumber out-of-range: 128"},
        {{DCA_CHANNEL, 1}, false, "Channel type 13: 1 cannot have an audio source"},
        {{MONO_GROUP_CHANNEL, 1}, true, "Channel type 2: 1 cannot have an audio source"},
    };
    for (const sRefused &row : refused)
    {
        SCOPED_TRACE(row.mTrace);
        testing::internal::CaptureStdout();
        const sAudioSource source =
            row.mInsertB ? mapper.GetChannelInsertBSource(row.mKey) : mapper.GetChannelInsertASource(row.mKey);
        // The log text names the type and the number, and the caller still gets the muted record
        // instead of a read outside the table.
        EXPECT_NE(testing::internal::GetCapturedStdout().find(row.mTrace), std::string::npos);
        EXPECT_TRUE(source.IsSameSource(NO_AUDIO_SOURCE));
    }
}

// On the wire a record is the type, then the number with its high byte first: 500 is 0x01F4 and
// travels as 01 F4. The third field is not sent, so the 0x7777 given here does not arrive.
TEST_F(cChannelMapperBaseTest, SourceRecordsTravelAsThreeBytes)
{
    cJTNetMessage message(6);
    // Three bytes from offset 3 fill the message exactly to its length of 6.
    message.SetLength(6);
    cChannelMapperBase::WriteAudioSource(message, 3, {SOURCE_DELAY_UNIT, 0x01F4, 0x7777});
    EXPECT_EQ(message.GetDataBufferUBYTE(3), SOURCE_DELAY_UNIT);
    EXPECT_EQ(message.GetDataBufferUBYTE(4), 0x01);
    EXPECT_EQ(message.GetDataBufferUBYTE(5), 0xF4);
    const sAudioSource back = cChannelMapperBase::ReadAudioSource(message, 3);
    EXPECT_TRUE(back.IsSameSource({SOURCE_DELAY_UNIT, 500, 0}));
    // In memory the record takes 8 bytes, so it cannot simply be copied into a message.
    EXPECT_EQ(sizeof(sAudioSource), 8u);
}
} // namespace ChannelMapperBaseTestDetail
