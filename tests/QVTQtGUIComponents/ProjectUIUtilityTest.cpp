/*
 * Checks the names, colours, strip lookups and value tables that describe a mixer configuration to
 * the user. The fixture hands its own rack record to the configuration reader, so a test edits
 * that record and then calls the changed functions to have stored labels and tables rebuilt, while
 * strip lookups read the record at the moment of the call. Tables exist between Init and CleanUp
 * and are updated in place, so a pointer fetched once keeps showing the current contents. Trace
 * output is captured where an unknown value is expected to be reported.
 */
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/RepresentedData.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace
{
// Runs the action and returns what it printed to standard output. Captures can't be nested, so the
// action must not start one itself. A failed expectation inside the action still counts, but its
// message goes into the captured text.
std::string CapturedTrace(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// Tables and labels over a configuration the test sets.
class ProjectUIUtilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The reader returns a copy of the fixture's record as it is at that moment, so later
        // edits are seen without setting the reader again.
        sRackConfiguration::SetReader([this] { return mRack; });
        cProjectUIUtility::Init();
    }
    void TearDown() override
    {
        cProjectUIUtility::CleanUp();
        // The reader holds a pointer to this fixture and has to go before the fixture does. The
        // rack test at the end also counts on no reader being set.
        sRackConfiguration::SetReader({});
    }

    // Changes the record and nothing else: stored labels and tables stay as they are until
    // MixerConfigurationChanged. The remaining strip counts are fixed at 4, so for those types 3
    // is the last strip number and 4 the first that doesn't exist.
    void SetMixer(UBYTE mode, bool stereoMain, UBYTE monoFXSends = 0, UBYTE stereoFXSends = 0, UBYTE pafls = 0)
    {
        mRack.mMixerConfiguration =
            MakeMixerConfiguration(4, 4, monoFXSends, stereoFXSends, 4, 4, mode, stereoMain, 4, 4, pafls);
    }

    std::string Text(const sRepresentedData *data, int i) { return data->mTexts[i].toStdString(); }

    sRackConfiguration mRack;
};

// Notes every lookup (context, source text, comment) and translates none.
class cRecordingTranslator : public QTranslator
{
public:
    using tLookup = std::tuple<std::string, std::string, std::string>;

    QString translate(const char *context, const char *source, const char *comment, int) const override
    {
        // Qt may pass null for a missing comment, and a std::string can't be built from null. The
        // set keeps one copy of repeated lookups, so the count checked later is 0 or 1.
        mLookups.insert({context ? context : "", source ? source : "", comment ? comment : ""});
        // A null string tells Qt that there is no translation here, so the caller still gets the
        // source text.
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, which would make installTranslator report
    // failure.
    bool isEmpty() const override { return false; }

    mutable std::set<tLookup> mLookups;
};
} // namespace

TEST(ProjectUIUtilityNames, TextsAreLookedUpInTheirContextsWithTheirComments)
{
    cRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    cProjectUIUtility::GetChannelTypeFullName(STEREO_GROUP_CHANNEL, true);
    cProjectUIUtility::GetChannelTypeShortName(STEREO_MATRIX_CHANNEL, true);
    cProjectUIUtility::GetStereoSideSuffix(true, true, true);
    cProjectUIUtility::GetStereoSideShortSuffix(true, false);
    // Building the tables looks up texts too, such as the units and the FX unit labels, so Init
    // has to run before the translator is removed.
    cProjectUIUtility::Init();
    cProjectUIUtility::CleanUp();
    QCoreApplication::removeTranslator(&translator);

    // Qt finds a translation by context, source text and comment together, so a change to one of
    // the three would lose the translated text. Other lookups may be recorded as well; the test
    // asks for these.
    const cRecordingTranslator::tLookup expected[] = {
        {"Channel Types", "%1 %2", "%1:Stereo prefix, %2:Channel type"},
        {"Channel Types", "Stereo", ""},
        {"Channel Types", "Group", ""},
        {"Channel Types", "%1%2", "%1:Short stereo prefix, %2:Short channel type"},
        {"Channel Types", "St", ""},
        {"Channel Types", "Mtx", ""},
        {"QObject", "Left", "Channel name suffix"},
        {"QObject", "R", "Channel name suffix"},
        {"QObject", "L", "Channel name suffix"},
        {"QObject", "%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right channel number"},
        {"QObject", "m", "Units: minutes"},
        {"QObject", "s", "Units: seconds"},
        {"QObject", "FX Unit %1\nIP %2", ""},
    };
    for (const auto &lookup : expected)
    {
        SCOPED_TRACE(std::get<1>(lookup));
        EXPECT_EQ(translator.mLookups.count(lookup), 1u);
    }
}

TEST(ProjectUIUtilityNames, FullAndShortTypeNames)
{
    struct sRow
    {
        int type;
        bool prefix;
        const char *full;
        const char *shortName;
    };
    // The prefix flag matters to types that come in a mono and a stereo form: type 3 is "Stereo
    // Group" with it and "Group" without. Short names mark stereo alone, so type 2 is "Grp" and
    // type 3 "StGrp". Types 14 and 15 have different full names but share "PAFL". Numbers outside
    // the known types, such as -3 and 40, fall back to "Unused" and an empty short name.
    const sRow rows[] = {
        {1, true, "Input", "Ip"},          {2, true, "Mono Group", "Grp"},    {3, true, "Stereo Group", "StGrp"},
        {3, false, "Group", "Grp"},        {5, true, "Stereo Aux", "StAux"},  {6, true, "Mono FX Send", "FX"},
        {7, true, "Stereo FX Send", "StFX"}, {8, true, "Main", "Main"},       {9, true, "Unused", ""},
        {10, true, "Mono Matrix", "Mtx"},  {11, true, "Stereo Matrix", "StMtx"}, {12, true, "FX Return", "FXRet"},
        {13, true, "DCA", "DCA"},          {14, true, "Mono Wedge", "PAFL"},  {15, true, "Stereo IEM", "PAFL"},
        {16, true, "MIDI", "MIDI"},        {17, false, "Unused", ""},         {18, true, "Unused", ""},
        {0, true, "Unused", ""},           {-3, true, "Unused", ""},          {40, false, "Unused", ""},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.type << " " << row.prefix);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(eChannelStripType(row.type), row.prefix).toStdString(),
                  row.full);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(eChannelStripType(row.type), row.prefix).toStdString(),
                  row.shortName);
    }
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullMonoPrefix(), "Mono");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullStereoPrefix(), "Stereo");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortStereoPrefix(), "St");
}

TEST(ProjectUIUtilityNames, StereoSideSuffixes)
{
    // The flags are, in order, stereo, left side and leading space. Without stereo the text is
    // empty even with the other two set.
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, false, true), " Right");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, true, false), "Left");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(false, true, true), "");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, true), "L");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, false), "R");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(false, false), "");
}

TEST(ProjectUIUtilityNames, ColoursAndCounts)
{
    struct sRow
    {
        int type;
        int colour;
        int count;
    };
    // Type, colour index and highest strip count. Group, aux and matrix strips halve in stereo, 64
    // against 32, while both FX send types allow 16.
    const sRow rows[] = {{0, 0, 0},   {1, 2, 128}, {2, 4, 64},  {3, 4, 32},  {4, 6, 64},  {5, 6, 32},
                         {6, 6, 16},  {7, 6, 16},  {8, 3, 6},   {10, 5, 64}, {11, 5, 32}, {12, 2, 16},
                         {13, 1, 24}, {14, 1, 1},  {15, 1, 1},  {16, 7, 32}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(int(cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType(row.type))), row.colour);
        EXPECT_EQ(CapturedTrace([&] {
                      EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType(row.type)),
                                row.count);
                  }),
                  "");
    }
    // Type 9 lies between known types but has no strips, so it is reported in the same way as 19
    // and -1. The colour lookup falls back to 0 for these types.
    for (int type : {9, 17, 18, 19, -1})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(int(cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType(type))), 0);
        const std::string trace = CapturedTrace([&] {
            EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType(type)), 0);
        });
        EXPECT_NE(trace.find("Unhandled ChannelStripType:" + std::to_string(type)), std::string::npos);
    }

    const QColor expected[] = {QColor(45, 45, 45),  QColor(186, 49, 59), QColor(26, 153, 77),
                               QColor(242, 231, 95), QColor(4, 65, 153),  QColor(160, 45, 152),
                               QColor(73, 200, 206), QColor(230, 231, 232)};
    for (int colour = 0; colour < 8; ++colour)
        EXPECT_EQ(cProjectUIUtility::GetQColour(eLCDBacklightColours(colour)), expected[colour]) << colour;
    EXPECT_EQ(cProjectUIUtility::GetQColour(eLCDBacklightColours(8)), expected[0]);
    EXPECT_EQ(cProjectUIUtility::GetQColour(eLCDBacklightColours(255)), expected[0]);
}

TEST_F(ProjectUIUtilityTest, MainLabelsFollowTheMainMixMode)
{
    struct sRow
    {
        UBYTE mode;
        bool stereo;
        int main;
        const char *audio;
        const char *type;
    };
    // The first text names a single audio channel, the second the strip it belongs to: with a
    // stereo main, position 1 is "Main (R)" but its strip is "Main (LR)". Position 2 changes its
    // meaning with the mode, Msum in 2, M in 3 and C in 4 and 6. A position the mode doesn't use
    // keeps its number counted from 1, as "Main 3" in mode 1.
    const sRow rows[] = {
        {0, false, 0, "Main 1", "Main 1"},
        {1, true, 0, "Main (L)", "Main (LR)"},
        {1, true, 1, "Main (R)", "Main (LR)"},
        {1, false, 1, "Main (R)", "Main (R)"},
        {1, false, 2, "Main 3", "Main 3"},
        {2, false, 2, "Main (Msum)", "Main (Msum)"},
        {3, false, 2, "Main (M)", "Main (M)"},
        {4, true, 2, "Main (C)", "Main (C)"},
        {6, false, 2, "Main (C)", "Main (C)"},
        {5, true, 3, "Main (LFE)", "Main (LFE)"},
        {5, true, 4, "Main (sL)", "Main (sLR)"},
        {5, true, 5, "Main (sR)", "Main (sLR)"},
        {5, false, 5, "Main (sR)", "Main (sR)"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << int(row.mode) << " " << row.stereo << " " << row.main);
        SetMixer(row.mode, row.stereo);
        cProjectUIUtility::MixerConfigurationChanged();
        EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(row.main)).toStdString(), row.audio);
        EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(row.main)).toStdString(), row.type);
    }

    // There are six main positions, 0 to 5, so 6 is the first number out of range.
    std::string trace = CapturedTrace(
        [] { EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(6), QString("Unknown Main")); });
    EXPECT_NE(trace.find("GetMainChannelAudioDescription out of range: 6"), std::string::npos);
    trace = CapturedTrace(
        [] { EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(200), QString("Unknown Main")); });
    EXPECT_NE(trace.find("GetMainChannelTypeDescription out of range: 200"), std::string::npos);

    // A mode past the known ones keeps the reset labels.
    mRack.mMixerConfiguration.mMainMixMode = eMainMixMode(7);
    // The last row above left the labels of mode 5 behind. Reading "Main 1" afterwards shows that
    // the labels are reset even when the mode is unknown.
    trace = CapturedTrace([] { cProjectUIUtility::MixerConfigurationChanged(); });
    EXPECT_NE(trace.find("Unknown Main Mix Mode 7"), std::string::npos);
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(0), "Main 1");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(5), "Main 6");
    EXPECT_EQ(Text(cProjectUIUtility::GetForcedStereoMainRepresentedData(), 4), "Main 5");
}

TEST_F(ProjectUIUtilityTest, SourcesAndTargetsMapToStrips)
{
    SetMixer(5, true, 4, 2);
    struct sSourceRow
    {
        eAudioSourceType kind;
        int number;
        int type;
        int strip;
    };
    // Numbers count single audio channels, so a stereo source is halved: stereo group channel 7 is
    // the right side of strip 3. Mains fold onto the left one of their pair, 1 to 0 and 5 to 4,
    // while 3 stays and 7 passes through unchanged. FX sends run through the mono strips first:
    // with 4 mono and 2 stereo sends, number 5 is stereo strip 5 - 4 = 1, and 6 is past both and
    // gives type 0.
    const sSourceRow sources[] = {
        {SOURCE_INPUT_DIRECT_OUT, 127, 1, 127},
        {SOURCE_INPUT_INSERT_SEND_2, 3, 1, 3},
        {SOURCE_MONO_GROUP_INSERT_SEND, 5, 2, 5},
        {SOURCE_STEREO_GROUP, 7, 3, 3},
        {SOURCE_STEREO_AUX_INSERT_SEND, 4, 5, 2},
        {SOURCE_MONO_AUX, 9, 4, 9},
        {SOURCE_MAIN, 1, 8, 0},
        {SOURCE_MAIN, 5, 8, 4},
        {SOURCE_MAIN_INSERT_SEND, 3, 8, 3},
        {SOURCE_MAIN, 7, 8, 7},
        {SOURCE_MONO_MATRIX_INSERT_SEND, 2, 10, 2},
        {SOURCE_STEREO_MATRIX, 3, 11, 1},
        {SOURCE_FX_SEND, 3, 6, 3},
        {SOURCE_FX_SEND, 5, 7, 1},
        {SOURCE_FX_SEND, 6, 0, 0},
        {SOURCE_WEDGE, 1, 14, 0},
        {SOURCE_IEM, 1, 15, 0},
        {SOURCE_FX_RETURN, 1, 0, 0},
        {SOURCE_STAGEBOX_INPUT, 1, 0, 0},
        {SOURCE_INPUT_DIRECT_OUT, 300, 1, 300 & 0xFF},
    };
    for (const sSourceRow &row : sources)
    {
        SCOPED_TRACE(testing::Message() << row.kind << " " << row.number);
        // The strip number is a byte, so source number 300 comes back as 300 - 256 = 44.
        const sChannelStripKey key =
            cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource{row.kind, UWORD(row.number), 0});
        EXPECT_EQ(int(key.mChannelStripType), row.type);
        EXPECT_EQ(int(key.mChannelStripNumber), row.strip);
    }
    // Without the stereo flag the right halves are strips of their own.
    SetMixer(5, false);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource{SOURCE_MAIN, 5, 0}).mChannelStripNumber,
              5);
    // Past the mode's main count nothing is folded, even with the flag.
    SetMixer(1, true);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource{SOURCE_MAIN, 5, 0}).mChannelStripNumber,
              5);
    // Mode 1 has two mains, 0 and 1. Number 1 folds onto 0, but 5, which mode 5 folds onto 4,
    // stays 5.
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource{SOURCE_MAIN, 1, 0}).mChannelStripNumber,
              0);

    SetMixer(5, false);
    struct sTargetRow
    {
        eAudioTargetType kind;
        int number;
        int type;
        int strip;
    };
    // Stereo targets have separate kinds for the left and right side, so their number is already
    // the strip and isn't halved: number 3 gives strip 3 on either side. FX return inputs do count
    // single channels, and 7 gives strip 7 / 2 = 3. Kinds without a strip give type 0 and strip 0,
    // although they came with number 1.
    const sTargetRow targets[] = {
        {TARGET_INPUT_SOURCE_A, 5, 1, 5},
        {TARGET_INPUT_SOURCE_D, 6, 1, 6},
        {TARGET_INPUT_INSERT_RETURN_2, 7, 1, 7},
        {TARGET_FX_RETURN_INPUT, 7, 12, 3},
        {TARGET_MONO_GROUP_EXTERNAL_INPUT, 2, 2, 2},
        {TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 3, 3, 3},
        {TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT, 3, 3, 3},
        {TARGET_MONO_AUX_INSERT_RETURN, 1, 4, 1},
        {TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 2, 5, 2},
        {TARGET_MAIN_INSERT_RETURN, 4, 8, 4},
        {TARGET_MAIN_EXTERNAL_INPUT, 0, 8, 0},
        {TARGET_MONO_MATRIX_INSERT_RETURN, 3, 10, 3},
        {TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT, 1, 11, 1},
        {eAudioTargetType(33), 1, 0, 0},
        {eAudioTargetType(0), 1, 0, 0},
    };
    for (const sTargetRow &row : targets)
    {
        SCOPED_TRACE(testing::Message() << row.kind << " " << row.number);
        const sChannelStripKey key =
            cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget{row.kind, UWORD(row.number)});
        EXPECT_EQ(int(key.mChannelStripType), row.type);
        EXPECT_EQ(int(key.mChannelStripNumber), row.strip);
    }
}

TEST_F(ProjectUIUtilityTest, StripExistenceFollowsTheConfiguration)
{
    SetMixer(1, true, 2, 1, 2);
    struct sRow
    {
        int type;
        int number;
        bool exists;
    };
    // Numbers start at 0, so a count of 4 ends at 3. With a stereo main in mode 1, main 1 is part
    // of strip 0 and not a strip of its own, and main 2 is beyond the mode. Types 9, 12, 13, 17
    // and 40 aren't limited by the configuration, so even number 200 passes for type 13, whereas
    // type 0 is refused.
    const sRow rows[] = {
        {0, 0, false},  {1, 127, true}, {1, 128, false}, {2, 3, true},   {2, 4, false},  {3, 3, true},
        {3, 4, false},  {6, 1, true},   {6, 2, false},   {7, 0, true},   {7, 1, false},  {8, 0, true},
        {8, 1, false},  {8, 2, false},  {10, 3, true},   {11, 4, false}, {13, 200, true}, {12, 99, true},
        {17, 5, true},  {18, 1, true},  {18, 2, false},  {9, 0, true},   {40, 0, true},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.type << " " << row.number);
        EXPECT_EQ(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(
                      sChannelStripKey{eChannelStripType(row.type), UBYTE(row.number)}),
                  row.exists);
    }
}

TEST_F(ProjectUIUtilityTest, InputTablesFollowTheStereoPairs)
{
    const sRepresentedData *inputs = cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL);
    const sRepresentedData *monoInputs = cProjectUIUtility::GetMonoInputRepresentedData();
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(monoInputs, nullptr);

    // Pair 2 covers the channels 2 * 2 = 4 and 5, counted from 0. Both entries then show "5/6" and
    // carry the left channel's value 4. In the table of mono inputs they can't stand for
    // themselves, so they take the nearest mono channel below, value 3 with text "4".
    mRack.mStereoInputPairs[2] = 1;
    cProjectUIUtility::InputConfigurationChanged();
    ASSERT_EQ(inputs->mCount, 128);
    for (int i : {4, 5})
    {
        EXPECT_EQ(Text(inputs, i), "5/6");
        EXPECT_EQ(inputs->mValues[i], 4);
        EXPECT_EQ(monoInputs->mValues[i], 3);
        EXPECT_EQ(Text(monoInputs, i), "4");
    }
    EXPECT_EQ(Text(inputs, 6), "7");
    EXPECT_EQ(monoInputs->mValues[6], 6);

    mRack.mStereoInputPairs = {};
    // Pairs 0 and 1 take the channels 0 to 3, so there is no mono channel below them. The nearest
    // one above is used instead, channel 4 with text "5".
    mRack.mStereoInputPairs[0] = 1;
    mRack.mStereoInputPairs[1] = 1;
    cProjectUIUtility::InputConfigurationChanged();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(monoInputs->mValues[i], 4) << i;
        EXPECT_EQ(Text(monoInputs, i), "5") << i;
    }
    // The texts of pairs that are mono again are numbers again.
    EXPECT_EQ(Text(inputs, 4), "5");
    EXPECT_EQ(inputs->mValues[5], 5);

    // With no mono input left, the mono table keeps its 128 entries, each with value 0 and a text
    // in place of a number. A value of 0 alone therefore doesn't prove that channel 0 is mono.
    mRack.mStereoInputPairs.fill(1);
    cProjectUIUtility::InputConfigurationChanged();
    EXPECT_EQ(monoInputs->mCount, 128);
    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ(monoInputs->mValues[i], 0) << i;
        EXPECT_EQ(Text(monoInputs, i), "No Monos") << i;
    }
    EXPECT_EQ(Text(inputs, 127), "127/128");
    EXPECT_EQ(inputs->mValues[127], 126);
}

TEST_F(ProjectUIUtilityTest, MainTablesFollowTheMainMixMode)
{
    const sRepresentedData *strips = cProjectUIUtility::GetRepresentedData(MAIN_CHANNEL);
    const sRepresentedData *monoMains = cProjectUIUtility::GetMonoMainRepresentedData();
    const sRepresentedData *expanded = cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData();
    const sRepresentedData *forced = cProjectUIUtility::GetForcedStereoMainRepresentedData();
    ASSERT_NE(strips, nullptr);
    ASSERT_NE(monoMains, nullptr);
    // Init starts with plain numbers, before a mode is applied. The forced table already joins the
    // positions 4 and 5, so 5 has value 4 and text "5".
    EXPECT_EQ(Text(strips, 0), "1");
    EXPECT_EQ(Text(forced, 5), "5");
    EXPECT_EQ(forced->mValues[5], 4);

    // The two mains of mode 1 form one stereo strip, so position 1 carries value 0. No mono main
    // remains, and all six entries say so. The expanded table still names the right side on its
    // own.
    SetMixer(1, true);
    cProjectUIUtility::MixerConfigurationChanged();
    const int stripValues[] = {0, 0, 2, 3, 4, 5};
    const char *stripTexts[] = {"1 (LR)", "1 (LR)", "3", "4", "5", "6"};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(strips->mValues[i], stripValues[i]);
        EXPECT_EQ(Text(strips, i), stripTexts[i]);
        EXPECT_EQ(monoMains->mValues[i], 0);
        EXPECT_EQ(Text(monoMains, i), "No Monos");
    }
    EXPECT_EQ(Text(expanded, 1), "2 (R)");
    EXPECT_EQ(Text(forced, 1), "1 (LR)");
    EXPECT_EQ(Text(forced, 2), "Main 3");

    // Without the stereo flag 0 and 1 are mono mains. Positions 2 to 5 aren't used in mode 1 and
    // take the nearest mono main below, which is 1.
    SetMixer(1, false);
    cProjectUIUtility::MixerConfigurationChanged();
    EXPECT_EQ(strips->mValues[1], 1);
    EXPECT_EQ(monoMains->mValues[0], 0);
    EXPECT_EQ(Text(monoMains, 0), "1 (L)");
    for (int i = 1; i < 6; ++i)
    {
        EXPECT_EQ(monoMains->mValues[i], 1) << i;
        EXPECT_EQ(Text(monoMains, i), "2 (R)") << i;
    }

    // Main 2 is the one mono main here. Positions 0 and 1 find it above themselves, and 3 to 5
    // below.
    SetMixer(3, true);
    cProjectUIUtility::MixerConfigurationChanged();
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(monoMains->mValues[i], 2) << i;
        EXPECT_EQ(Text(monoMains, i), "3 (M)") << i;
    }
    EXPECT_EQ(Text(forced, 2), "Main (M)");

    // Mode 5 uses all six positions, with two stereo pairs. The strip and forced tables show
    // position 5 as part of strip 4, while the expanded table gives each side its own text.
    SetMixer(5, true);
    cProjectUIUtility::MixerConfigurationChanged();
    const char *surroundStrips[] = {"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"};
    const char *surroundExpanded[] = {"1 (L)", "2 (R)", "3 (C)", "4 (LFE)", "5 (sL)", "6 (sR)"};
    const char *surroundForced[] = {"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(strips, i), surroundStrips[i]);
        EXPECT_EQ(Text(expanded, i), surroundExpanded[i]);
        EXPECT_EQ(Text(forced, i), surroundForced[i]);
    }
    EXPECT_EQ(strips->mValues[5], 4);
    EXPECT_EQ(strips->mCount, 6);
}

TEST_F(ProjectUIUtilityTest, FixedTables)
{
    struct sRow
    {
        const sRepresentedData *table;
        int count;
        int index;
        int value;
        const char *text;
    };
    // Count, then one sampled index with its value and text. The delay table steps by 0.1 s up to
    // 4 minutes, 2400 steps plus the zero. Its values are in 1/256 s with the fraction dropped:
    // 0.1 * 256 = 25.6 gives 25, 59.9 * 256 = 15334.4 gives 15334, and 240 * 256 = 61440. The MIDI
    // entries are runs of five channels, and 16 - 5 + 1 = 12 of them fit into 16.
    const sRow rows[] = {
        {cProjectUIUtility::GetDefaultRepresentedData(), 128, 127, 127, "128"},
        {cProjectUIUtility::GetStereoRepresentedData(), 64, 1, 2, "3/4"},
        {cProjectUIUtility::GetStereoRepresentedData(), 64, 63, 126, "127/128"},
        {cProjectUIUtility::GetExpStereoRepresentedData(), 128, 1, 1, "1 R"},
        {cProjectUIUtility::GetExpStereoRepresentedData(), 128, 126, 126, "64 L"},
        {cProjectUIUtility::GetFXUnitRepresentedData(), 16, 15, 15, "16"},
        {cProjectUIUtility::GetFXUnitInputRepresentedData(), 32, 0, 0, "FX Unit 1\nIP 1"},
        {cProjectUIUtility::GetFXUnitInputRepresentedData(), 32, 31, 31, "FX Unit 16\nIP 2"},
        {cProjectUIUtility::GetFXUnitOutputRepresentedData(), 32, 3, 3, "FX Unit 2\nOP 2"},
        {cProjectUIUtility::GetFXUnitOutputStereoRepresentedData(), 16, 2, 4, "FX Unit 3\nOP 1/2"},
        {cProjectUIUtility::GetDynamicsUnitMonoRepresentedData(), 64, 63, 63, "64"},
        {cProjectUIUtility::GetDynamicsUnitStereoRepresentedData(), 32, 1, 2, "3/4"},
        {cProjectUIUtility::GetMuteGroupChannelRepresentedData(), 8, 0, 24, "1"},
        {cProjectUIUtility::GetMuteGroupChannelRepresentedData(), 8, 7, 31, "8"},
        {cProjectUIUtility::GetStereoableMainRepresentedData(), 2, 1, 4, "sLR"},
        {cProjectUIUtility::GetPEQWidthRepresentedData(), 25, 10, 10, "3/4"},
        {cProjectUIUtility::GetPEQWidthRepresentedData(), 25, 24, 24, "1/9"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 0, 0, "0.0 s"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 1, 25, "0.1 s"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 5, 128, "0.5 s"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 599, 15334, "59.9 s"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 600, 15360, "1 m 0.0 s"},
        {cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), 2401, 2400, 61440, "4 m 0.0 s"},
        {cProjectUIUtility::GetCompressorStandardRatioRepresentedData(), 41, 0, 0, "1  : 1"},
        {cProjectUIUtility::GetCompressorStandardRatioRepresentedData(), 41, 40, 40, "Infinity"},
        {cProjectUIUtility::GetCompressor27JRatioRepresentedData(), 41, 34, 34, "-5 : 1"},
        {cProjectUIUtility::GetCompressor27JVURatioRepresentedData(), 41, 38, 38, "30 : 1"},
        {cProjectUIUtility::GetCompressorOptoRatioRepresentedData(), 41, 40, 40, "10 : 1"},
        {cProjectUIUtility::GetCompressorBusRatioRepresentedData(), 4, 0, 0, "1.5 : 1"},
        {cProjectUIUtility::GetCompressorBusAttackRepresentedData(), 6, 5, 5, "30"},
        {cProjectUIUtility::GetCompressorBusReleaseRepresentedData(), 5, 4, 4, "Auto"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 101, 0, 0, "Mono"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 101, 50, 50, "50%"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 101, 100, 100, "Stereo"},
        {cProjectUIUtility::GetSceneNumberRepresentedData(), 500, 499, 499, "500"},
        {cProjectUIUtility::GetMIDIChannelRepresentedData(), 12, 0, 0, "1 to 5"},
        {cProjectUIUtility::GetMIDIChannelRepresentedData(), 12, 11, 11, "12 to 16"},
        {cProjectUIUtility::GetZoneNumberRepresentedData(), 20, 19, 19, "20"},
        {cProjectUIUtility::GetAMMNumberRepersentedData(), 4, 3, 3, "4"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.text);
        ASSERT_NE(row.table, nullptr);
        EXPECT_EQ(row.table->mCount, row.count);
        // The value can differ from the index: stereo entry 1 carries 2, the left channel of
        // "3/4", and the mute groups start at 24.
        EXPECT_EQ(row.table->mValues[row.index], row.value);
        EXPECT_EQ(Text(row.table, row.index), row.text);
    }

    // The getter by compressor type hands out the same tables, not copies, so the pointers are
    // compared. Types 2 and 8 share the opto table.
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(8),
              cProjectUIUtility::GetCompressorOptoRatioRepresentedData());
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(2),
              cProjectUIUtility::GetCompressorOptoRatioRepresentedData());
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(3),
              cProjectUIUtility::GetCompressor27JRatioRepresentedData());
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(4),
              cProjectUIUtility::GetCompressor27JVURatioRepresentedData());
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(0),
              cProjectUIUtility::GetCompressorStandardRatioRepresentedData());
}

// The opto compressor has seven ratios; each step of the column shows, and
// curves with, the one ratio its run of indices stands for.
TEST_F(ProjectUIUtilityTest, OptoRatiosChangeAtTheirOwnSteps)
{
    const sRepresentedData *opto = cProjectUIUtility::GetCompressorOptoRatioRepresentedData();
    ASSERT_NE(opto, nullptr);
    ASSERT_EQ(opto->mCount, 41);
    struct sRun
    {
        int first;
        int last;
        const char *text;
        double ratio;
    };
    // The 41 indices are spread over seven ratios in line with index * 6 / 40 in whole numbers: 13
    // gives run 1, 14 gives run 2, and 40 is the single index that reaches run 6.
    const sRun runs[] = {
        {0, 6, "1.2 : 1", 1.2}, {7, 13, "1.5 : 1", 1.5}, {14, 19, "2 : 1", 2.0},   {20, 26, "3 : 1", 3.0},
        {27, 33, "4 : 1", 4.0}, {34, 39, "6 : 1", 6.0},  {40, 40, "10 : 1", 10.0},
    };
    for (const sRun &run : runs)
    {
        for (int index = run.first; index <= run.last; ++index)
        {
            SCOPED_TRACE(index);
            EXPECT_EQ(opto->mValues[index], index);
            EXPECT_EQ(Text(opto, index), run.text);
            // The ratio used for calculation has to agree with the text shown, for both types that
            // use the table.
            EXPECT_DOUBLE_EQ(cProjectUIUtility::GetCompressorRatio(2, index), run.ratio);
            EXPECT_DOUBLE_EQ(cProjectUIUtility::GetCompressorRatio(8, index), run.ratio);
        }
    }
}

TEST_F(ProjectUIUtilityTest, PerTypeTables)
{
    // Indexed by type. -1 marks a type without a table, for which null is expected, while type 0
    // has a table with no entries.
    const int counts[] = {0, 128, 64, 32, 64, 32, 16, 16, 6, -1, 64, 32, 16, 24, 1, 1, 32, -1, -1};
    for (int type = 0; type < 19; ++type)
    {
        SCOPED_TRACE(type);
        const sRepresentedData *table = cProjectUIUtility::GetRepresentedData(eChannelStripType(type));
        if (counts[type] < 0)
        {
            EXPECT_EQ(table, nullptr);
            continue;
        }
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->mCount, counts[type]);
    }
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eChannelStripType(19)), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eChannelStripType(-1)), nullptr);
    // Mix strips share the one mix number list.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(MONO_GROUP_CHANNEL)->mTexts,
              cProjectUIUtility::GetRepresentedData(DCA_CHANNEL)->mTexts);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(DCA_CHANNEL)->mTexts[23], "24");
}

TEST_F(ProjectUIUtilityTest, CleanUpLeavesEveryGetterNullUntilInit)
{
    cProjectUIUtility::CleanUp();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetMonoMainRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetAMMNumberRepersentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(8), nullptr);
    for (int type = 0; type < 19; ++type)
        EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eChannelStripType(type)), nullptr) << type;
    // Rebuilds without records change only the arrays kept for the next Init.
    SetMixer(1, true);
    // Both rebuilds have to cope with the missing tables and must not bring them back: the getter
    // below still returns null.
    cProjectUIUtility::MixerConfigurationChanged();
    cProjectUIUtility::InputConfigurationChanged();
    EXPECT_EQ(cProjectUIUtility::GetMonoInputRepresentedData(), nullptr);

    cProjectUIUtility::Init();
    ASSERT_NE(cProjectUIUtility::GetRepresentedData(MAIN_CHANNEL), nullptr);
    // The record still asks for mode 1 with a stereo main, yet the text is "1" and not "1 (LR)".
    // Init goes back to plain numbers, so MixerConfigurationChanged has to be called after it to
    // get the labels of the mode.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(MAIN_CHANNEL)->mTexts[0], "1");
}

TEST(ProjectUIUtilityRack, WithoutARackTheConfigurationIsEmpty)
{
    // No discovery object has been connected in this program.
    const sRackConfiguration configuration = sRackConfiguration::Current();
    EXPECT_EQ(configuration.mMixerConfiguration, sMixerConfigurationSettings());
    for (int pair = 0; pair < sRackConfiguration::NUMBER_OF_INPUT_PAIRS; ++pair)
        EXPECT_FALSE(configuration.IsInputPairStereo(pair));
    // 128 inputs make the pairs 0 to 63, so 64 is past the end and counts as not stereo.
    EXPECT_FALSE(configuration.IsInputPairStereo(64));
    // A default configuration has no mains, so not even main 0 exists.
    EXPECT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey{MAIN_CHANNEL, 0}));
}
