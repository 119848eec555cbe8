// The routing table: records and offsets of sends between channels of every
// kind, the mono main's own sends, the rack objects that hold them, and the
// kinds that feed or are fed by a kind.
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"

#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Gives the channel kind that goes with a strip type. Groups, auxes, FX sends, matrices and mains
// fall to the default, and so do types that are no mix at all, such as MIDI_STRIP_CHANNEL and
// NO_CHANNEL_STRIP, which the tests of the default record also pass through here.
cChannel::eChannelKind KindOf(eChannelStripType type)
{
    switch (type)
    {
    case INPUT_CHANNEL:
        return cChannel::INPUT_KIND;
    case FX_RETURN_CHANNEL:
        return cChannel::FX_RETURN_KIND;
    case DCA_CHANNEL:
        return cChannel::DCA_KIND;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return cChannel::MONITOR_KIND;
    default:
        return cChannel::MIX_KIND;
    }
}

// A configuration with every kind of mix: 4 mono and 2 stereo groups,
// 4 mono and 2 stereo FX sends, 8 mono and 4 stereo auxes, mains L R M,
// 2 stereo and 4 mono matrices.
sMixerConfigurationSettings Configuration(eMainMixMode mode = MAIN_MIX_MODE_LR, bool mainStereo = false)
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 4;
    configuration.mNumberOfStereoGroups = 2;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 2;
    configuration.mNumberOfMonoAuxes = 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = mode;
    configuration.mMainLRStereo = mainStereo;
    configuration.mNumberOfStereoMatrices = 2;
    configuration.mNumberOfMonoMatrices = 4;
    return configuration;
}

class RoutingManager : public testing::Test
{
protected:
    // The fixture owns the channel and the caller borrows it. Each channel has its own heap
    // allocation, so earlier pointers stay valid when the vector grows, up to the end of the test.
    cChannel *Make(eChannelStripType type, int number)
    {
        mChannels.emplace_back(new cChannel(sChannelStripKey{type, UBYTE(number)}, KindOf(type)));
        return mChannels.back().get();
    }
    // The bus number comes from the default configuration, so it fits the manager only after a
    // refresh with the same one.
    int Mix(eChannelStripType type, int number) const
    {
        return Configuration().GetNumberOfMixChannel(type, UBYTE(number));
    }

    // The prefix given here comes back in front of every object name that the offset tests
    // compare.
    cRoutingManager mManager{"host/"};
    std::vector<std::unique_ptr<cChannel>> mChannels;
};
} // namespace

// Each input has a row of 64 places, one per bus. Input 3 therefore starts at 64 * 3 = 192, and
// the aux's bus number is added to that.
TEST_F(RoutingManager, AnInputsAuxSendIsRecordTwoAtTheAuxBusAndTheInputNumber)
{
    mManager.RefreshMixConfig(Configuration());
    cChannel *input = Make(INPUT_CHANNEL, 3);
    cChannel *aux = Make(MONO_AUX_CHANNEL, 0);
    const sRoutingParams record = mManager.GetRoutingInfo(input, aux);
    EXPECT_EQ(record.mSendSwitchBlock, InputMixerProtocol::SEND_ON);
    EXPECT_EQ(record.mSendLevelBlock, InputMixerProtocol::SEND_GAIN);
    EXPECT_EQ(record.mPrePostBlock, InputMixerProtocol::SEND_PRE);
    EXPECT_EQ(record.mPanBlock, InputMixerProtocol::SEND_PAN);
    EXPECT_FALSE(record.mAlternative);
    std::string object;
    const int bus = Mix(MONO_AUX_CHANNEL, 0);
    EXPECT_EQ(record.GetParamOffset(input, aux, &object), bus + 64 * 3);
    // The object name is returned through the optional third argument; callers that want only the
    // offset leave it out.
    EXPECT_EQ(object, std::string("host/") + InputMixerProtocol::OBJECT_NAME);
    // Either order names the same send.
    EXPECT_EQ(mManager.GetRoutingInfo(aux, input).GetParamOffset(aux, input), bus + 64 * 3);
}

// A null second channel stands for the main mix. The offset is then just the input number, 5, with
// no bus part, and the pan block is IMAGE_CONTROL_1 instead of SEND_PAN.
TEST_F(RoutingManager, AnInputWithoutASecondChannelSendsToTheMainEvenInMonoMainMode)
{
    mManager.RefreshMixConfig(Configuration(MAIN_MIX_MODE_LR_M));
    cChannel *input = Make(INPUT_CHANNEL, 5);
    const sRoutingParams record = mManager.GetRoutingInfo(input, nullptr);
    EXPECT_EQ(record.mSendSwitchBlock, InputMixerProtocol::MAIN_ON);
    EXPECT_EQ(record.mSendLevelBlock, InputMixerProtocol::MAIN_GAIN);
    EXPECT_EQ(record.mPanBlock, InputMixerProtocol::IMAGE_CONTROL_1);
    EXPECT_EQ(record.GetParamOffset(input, nullptr), 5);
}

TEST_F(RoutingManager, TheMonoMainHasItsOwnSendsOnlyInMonoMainMode)
{
    cChannel *input = Make(INPUT_CHANNEL, 0);
    cChannel *fxReturn = Make(FX_RETURN_CHANNEL, 1);
    cChannel *group = Make(MONO_GROUP_CHANNEL, 0);
    // Within MAIN_CHANNEL, number 2 is the mono main and number 0 is the left side.
    cChannel *mono = Make(MAIN_CHANNEL, 2);
    cChannel *left = Make(MAIN_CHANNEL, 0);
    // The mode belongs to the manager's configuration and not to the channels, so the same channel
    // objects serve both modes.
    mManager.RefreshMixConfig(Configuration(MAIN_MIX_MODE_LR_M));
    EXPECT_EQ(mManager.GetRoutingInfo(input, mono).mSendSwitchBlock, InputMixerProtocol::MAIN_MONO_ON);
    EXPECT_EQ(mManager.GetRoutingInfo(mono, input).mSendSwitchBlock, InputMixerProtocol::MAIN_MONO_ON);
    EXPECT_EQ(mManager.GetRoutingInfo(fxReturn, mono).mSendSwitchBlock, FXReturnMixerProtocol::MAIN_MONO_ON);
    EXPECT_EQ(mManager.GetRoutingInfo(group, mono).mSendSwitchBlock, MixMixerProtocol::MAIN_MONO_ON);
    // A group has a switch to the mono main but no level, and the missing block reads as 0.
    EXPECT_EQ(mManager.GetRoutingInfo(group, mono).mSendLevelBlock, 0);
    EXPECT_EQ(mManager.GetRoutingInfo(input, left).mSendSwitchBlock, InputMixerProtocol::MAIN_ON);
    // A second refresh replaces the first. The same pair of input and mono main now falls back to
    // the ordinary main switch.
    mManager.RefreshMixConfig(Configuration(MAIN_MIX_MODE_LR));
    EXPECT_EQ(mManager.GetRoutingInfo(input, mono).mSendSwitchBlock, InputMixerProtocol::MAIN_ON);
}

TEST_F(RoutingManager, PairsWithoutASendAndStripsWithoutAKindGiveTheDefaultRecord)
{
    // The pairs cover a DCA with itself, an input with itself, an aux to the main, and strips that
    // have no routing kind, on either side. No configuration is set first, so the default record
    // does not depend on one.
    const std::pair<eChannelStripType, eChannelStripType> pairs[] = {
        {DCA_CHANNEL, DCA_CHANNEL}, {INPUT_CHANNEL, INPUT_CHANNEL}, {MONO_AUX_CHANNEL, MAIN_CHANNEL},
        {INPUT_CHANNEL, MIDI_STRIP_CHANNEL}, {NO_CHANNEL_STRIP, INPUT_CHANNEL}, {STEREO_PAFL_CHANNEL, MAIN_CHANNEL}};
    for (const auto &pair : pairs)
    {
        const sRoutingParams record = mManager.GetRoutingInfo(Make(pair.first, 0), Make(pair.second, 0));
        EXPECT_EQ(record.mSendSwitchBlock, 0) << pair.first << " " << pair.second;
        EXPECT_EQ(record.mSendLevelBlock, 0);
        EXPECT_EQ(record.mMixType, sRoutingParams::NONE);
        EXPECT_EQ(record.mSourceType, sRoutingParams::NONE);
    }
    // Two null channels must also be answered with the default record.
    EXPECT_EQ(mManager.GetRoutingInfo(nullptr, nullptr).mSendSwitchBlock, 0);
}

// One expected send: the two channels in the order they are passed, the switch block, the offset
// and the mixer object. The object name is kept without the host prefix, which the loop adds.
struct sOffsetCase
{
    eChannelStripType mFirst;
    int mFirstNumber;
    eChannelStripType mSecond;
    int mSecondNumber;
    UWORD mOn;
    int mOffset;
    const char *mObject;
};

TEST_F(RoutingManager, EveryOffsetRuleGivesTheSendsPlaceOnItsMixerObject)
{
    mManager.RefreshMixConfig(Configuration());
    // Bus numbers are asked from the configuration instead of written out, so the cases state only
    // how a bus and a channel number are combined.
    const int group2 = Mix(MONO_GROUP_CHANNEL, 2);
    const int aux1 = Mix(MONO_AUX_CHANNEL, 1);
    const int stereoFX1 = Mix(STEREO_FX_SEND_CHANNEL, 1);
    const int matrix1 = Mix(MONO_MATRIX_CHANNEL, 1);
    const int main0 = Mix(MAIN_CHANNEL, 0);
    // Where the source is an input or FX return, its number picks a row of 64 and the bus the
    // place in it. A mix as source uses its bus for the row: group bus * 64 + aux bus. Input DCA
    // membership has rows of 32, so input 9 with DCA 4 is 4 + 32 * 9 = 292. FX sends count among
    // themselves in rows of 16 per DCA: (4 + 1) + 16 * 4 = 69. For monitors the wedge takes row 0
    // and the IEM row 1, which gives 9 + 128 = 137 for input 9.
    const sOffsetCase cases[] = {
        {INPUT_CHANNEL, 7, MONO_GROUP_CHANNEL, 2, InputMixerProtocol::GROUP_ON, group2 + 64 * 7,
         InputMixerProtocol::OBJECT_NAME},
        {INPUT_CHANNEL, 7, STEREO_FX_SEND_CHANNEL, 1, InputMixerProtocol::SEND_ON, stereoFX1 + 64 * 7,
         InputMixerProtocol::OBJECT_NAME},
        {FX_RETURN_CHANNEL, 3, MONO_AUX_CHANNEL, 1, FXReturnMixerProtocol::SEND_ON, aux1 + 64 * 3,
         FXReturnMixerProtocol::OBJECT_NAME},
        {MONO_GROUP_CHANNEL, 2, MONO_AUX_CHANNEL, 1, MixMixerProtocol::SEND_ON, group2 * 64 + aux1,
         MixMixerProtocol::OBJECT_NAME},
        {MONO_AUX_CHANNEL, 1, MONO_MATRIX_CHANNEL, 1, MixMixerProtocol::MATRIX_ON, aux1 * 64 + matrix1,
         MixMixerProtocol::OBJECT_NAME},
        {MAIN_CHANNEL, 0, MONO_MATRIX_CHANNEL, 1, MixMixerProtocol::MATRIX_ON, main0 * 64 + matrix1,
         MixMixerProtocol::OBJECT_NAME},
        {INPUT_CHANNEL, 9, MONO_MATRIX_CHANNEL, 1, InputToMatrixProxyProtocol::MATRIX_ON, 9 * 64 + matrix1,
         InputToMatrixProxyProtocol::OBJECT_NAME},
        {INPUT_CHANNEL, 9, DCA_CHANNEL, 4, InputMixerProtocol::IN_DCA_GROUP, 4 + 32 * 9,
         InputMixerProtocol::OBJECT_NAME},
        {DCA_CHANNEL, 4, MONO_GROUP_CHANNEL, 2, MixMixerProtocol::IN_DCA_GROUP, group2 + 64 * 4,
         MixMixerProtocol::OBJECT_NAME},
        // The second stereo FX send comes after the four mono ones.
        {STEREO_FX_SEND_CHANNEL, 1, DCA_CHANNEL, 4, FXSendMixerProtocol::IN_DCA_GROUP, (4 + 1) + 16 * 4,
         FXSendMixerProtocol::OBJECT_NAME},
        {MONO_FX_SEND_CHANNEL, 3, DCA_CHANNEL, 4, FXSendMixerProtocol::IN_DCA_GROUP, 3 + 16 * 4,
         FXSendMixerProtocol::OBJECT_NAME},
        {INPUT_CHANNEL, 9, STEREO_IEM_CHANNEL, 0, InputMixerProtocol::WEDGE, 9 + 128, InputMixerProtocol::OBJECT_NAME},
        {FX_RETURN_CHANNEL, 2, MONO_WEDGE_CHANNEL, 0, FXReturnMixerProtocol::WEDGE, 2,
         FXReturnMixerProtocol::OBJECT_NAME},
        {MONO_AUX_CHANNEL, 1, STEREO_IEM_CHANNEL, 0, MixMixerProtocol::WEDGE, aux1 + 64, MixMixerProtocol::OBJECT_NAME},
        {STEREO_IEM_CHANNEL, 0, MONO_FX_SEND_CHANNEL, 3, FXSendMixerProtocol::WEDGE, 16 + 3,
         FXSendMixerProtocol::OBJECT_NAME},
        {MONO_GROUP_CHANNEL, 2, MAIN_CHANNEL, 0, MixMixerProtocol::MAIN_ON, group2, MixMixerProtocol::OBJECT_NAME},
    };
    for (const sOffsetCase &c : cases)
    {
        // Names the pair in any failure, since all the cases share the same expectations below.
        SCOPED_TRACE(testing::Message() << c.mFirst << ":" << c.mFirstNumber << " to " << c.mSecond << ":"
                                        << c.mSecondNumber);
        cChannel *first = Make(c.mFirst, c.mFirstNumber);
        cChannel *second = Make(c.mSecond, c.mSecondNumber);
        // Some cases put the DCA or the monitor first. The offset is asked with the channels in
        // the same order as the record.
        const sRoutingParams record = mManager.GetRoutingInfo(first, second);
        EXPECT_EQ(record.mSendSwitchBlock, c.mOn);
        std::string object;
        EXPECT_EQ(record.GetParamOffset(first, second, &object), c.mOffset);
        EXPECT_EQ(object, std::string("host/") + c.mObject);
    }
}

TEST_F(RoutingManager, TheKindsThatFeedAreFedByOrAreAssignedToAKind)
{
    using V = std::vector<eChannelStripType>;
    // Vectors compare in order, so the sequence of types is part of what is checked, not just the
    // set.
    EXPECT_EQ(mManager.GetRelevantChannelTypesOut(INPUT_CHANNEL),
              (V{MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, MAIN_CHANNEL, MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                 MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL}));
    EXPECT_EQ(mManager.GetRelevantChannelTypesIn(STEREO_MATRIX_CHANNEL),
              (V{INPUT_CHANNEL, FX_RETURN_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                 STEREO_AUX_CHANNEL, MAIN_CHANNEL}));
    EXPECT_EQ(mManager.GetRelevantChannelTypesDCA(DCA_CHANNEL),
              (V{INPUT_CHANNEL, FX_RETURN_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                 STEREO_AUX_CHANNEL, MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL, MONO_MATRIX_CHANNEL,
                 STEREO_MATRIX_CHANNEL}));
    // The monitor strip is checked by size alone: 11 types, as many as the DCA's list above.
    EXPECT_EQ(mManager.GetRelevantChannelTypesDCA(STEREO_IEM_CHANNEL).size(), 11u);
    EXPECT_TRUE(mManager.GetRelevantChannelTypesIn(MIDI_STRIP_CHANNEL).empty());
    // The result has nine entries whatever the type. A type without relevant channels gives nine
    // zeros and not an empty vector, so a caller cannot use emptiness as the test.
    EXPECT_EQ(mManager.GetRelevantChannels(MONO_AUX_CHANNEL), (std::vector<int>{2, 5, 9, 0, 0, 0, 14, 20, 27}));
    EXPECT_EQ(mManager.GetRelevantChannels(NO_CHANNEL_STRIP), std::vector<int>(9, 0));
}

TEST_F(RoutingManager, StripTypesTranslateToKindsAndBack)
{
    // Entry type - 1 is the kind expected for that strip type: type 1 gives 0, type 9 gives 9 and
    // type 12 gives 1. The array has 15 entries, which is also the limit of the loop.
    const int kinds[] = {0, 2, 2, 3, 3, 4, 4, 5, 9, 6, 6, 1, 7, 8, 8};
    for (int type = 1; type <= 15; ++type)
        EXPECT_EQ(sRoutingParams::Translate(eChannelStripType(type)), kinds[type - 1]) << type;
    EXPECT_EQ(sRoutingParams::Translate(MIDI_STRIP_CHANNEL), sRoutingParams::NONE);
    EXPECT_EQ(sRoutingParams::Translate(NO_CHANNEL_STRIP), sRoutingParams::NONE);
    // Several strip types can share one kind, so the way back gives a list: WEDGE_IEM yields both
    // the stereo IEM and the mono wedge, in that order.
    EXPECT_EQ(sRoutingParams::ChannelTypeToStripType(sRoutingParams::WEDGE_IEM),
              (std::vector<eChannelStripType>{STEREO_IEM_CHANNEL, MONO_WEDGE_CHANNEL}));
    EXPECT_TRUE(sRoutingParams::ChannelTypeToStripType(sRoutingParams::NONE).empty());
}

TEST_F(RoutingManager, CopiesLeaveTheAlternativeBehindAndBadKindsAreTraced)
{
    sRoutingParams record(1, 2, 3, 4, sRoutingParams::MAIN, sRoutingParams::INPUT);
    // The alternative is set on the original only. The copy keeps the block numbers, 1 for the
    // switch and 4 for the pan, but its alternative is empty, so code that needs the alternative
    // has to read it from the original record.
    record.mAlternative.reset(new sRoutingParams);
    const sRoutingParams copy(record);
    EXPECT_FALSE(copy.mAlternative);
    EXPECT_EQ(copy.mSendSwitchBlock, 1);
    EXPECT_EQ(copy.mPanBlock, 4);

    // The collector must exist before the offset is asked, or the two traces would not be counted.
    cTraceCollector traces;
    // The casts force in kinds the offset code does not know. The two numbers differ, 12 and 11,
    // so each trace shows which argument it came from; the offset itself falls back to 0.
    sRoutingParams bad(1, 0, 0, 0, static_cast<sRoutingParams::eChannelType>(12),
                       static_cast<sRoutingParams::eChannelType>(11), 0);
    EXPECT_EQ(bad.GetParamOffset(Make(INPUT_CHANNEL, 1), Make(MONO_AUX_CHANNEL, 0)), 0);
    EXPECT_EQ(traces.Count("Invalid ChannelType: 12"), 1);
    EXPECT_EQ(traces.Count("Invalid MixChannelType: 11"), 1);
}
