// The "Mixes" safes area over real channels and channel proxies: its rows
// by mix kind, its columns for the mix's own settings and for both ends of
// every send, which cells each mix kind has, how a rebuild keeps what is
// asked for again, and the mixes' headers following renames.
#include "ChannelSafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace MixSafesModelTest
{
using namespace ChannelSafesArea;
// The model with its channels and proxies, built from one mixer configuration and kept in step by
// Reconfigure and Rename. Most of the tests below work through it.
typedef sArea<cMixSafesModel> sMixes;
// Gives the cell rule, StaticExists, by column type and row type alone, so the rule can be tested
// without building a grid.
typedef cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType> tMixes;
typedef cSceneSafeRowHeaderImpl<eMixSafeRowType> tRow;

// The fixed true is the stereo flag of the main, so MAIN_MIX_MODE_LR gives one stereo main row
// here. A test that needs a mono main, which has two rows, calls MakeMixerConfiguration itself.
sMixerConfigurationSettings Mixes(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends, UBYTE stereoFXSends,
                                  UBYTE monoAuxes, UBYTE stereoAuxes, UBYTE mainMode, UBYTE monoMatrices = 0,
                                  UBYTE stereoMatrices = 0)
{
    return MakeMixerConfiguration(monoGroups, stereoGroups, monoFXSends, stereoFXSends, monoAuxes, stereoAuxes,
                                  mainMode, true, monoMatrices, stereoMatrices, 0);
}
// Every kind, with even mono counts so that every stereo mix starts on a
// left bus.
sMixerConfigurationSettings EveryKind()
{
    // The counts also reach the edges of the blocks of twelve: 14 mono groups spill into a second
    // block, 12 mono auxes fill one exactly, and the single stereo aux and stereo matrix stand
    // without a range.
    return Mixes(14, 2, 2, 2, 12, 1, MAIN_MIX_MODE_LR, 2, 1);
}
sMixerConfigurationSettings NoMixes()
{
    return Mixes(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE);
}
// Reads the name a user can change, which headers show as displayName(). The fixed counterpart is
// GetConsistentUniqueName(), which headers carry as name().
QString NameOf(const sMixes &area, eChannelStripType strip, int number)
{
    return area.mChannels.mProxies.GetProxies(strip).At(number)->name();
}

// What the model prints while the event loop runs out its pending rename
// report (at most `ms`).
std::string PrintedOnceReported(const cMixSafesModel &model, int ms)
{
    const QTimer *report = model.findChild<QTimer *>();
    QElapsedTimer elapsed;
    elapsed.start();
    // GoogleTest allows one capture of stdout at a time, so every path from here must reach
    // GetCapturedStdout below, which also ends the capture.
    testing::internal::CaptureStdout();
    do
    {
        // The timer can fire only while events are processed. The short sleep after it keeps the
        // wait from spinning, and the time limit ends the loop if the timer stays active.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (report != nullptr && report->isActive() && elapsed.elapsed() < ms);
    return testing::internal::GetCapturedStdout();
}

class MixSafesModel : public cAreaTest
{
};

// Each entry is a caption and a header's hash, as Keyed gives them. A leaf's hash is
// "type,number;", so "PEQ 4,0;" is column type 4, number 0. The order is that of the screen, not
// of the types: NEQ (6) stands before Comp (5). A stereo preamp replaces the first entry.
const QStringList MONO_PROCESSING = {"Ext In Preamp 0,0;", "Ext In Trim 2,0;", "Insert Attr 3,0;", "PEQ 4,0;",
                                     "NEQ 6,0;",           "Comp 5,0;",        "Delay 42,0;"};

TEST_F(MixSafesModel, TheRootColumnsAndThePreampFollowTheMixKinds)
{
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        bool mMainOn;
        // True as soon as one mix is a stereo group, aux or matrix, or there is a main at all: the
        // mono main alone splits the preamp too.
        bool mStereoPreamp;
    } cases[] = {
        {"mono mixes, no main", Mixes(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_NONE), false, false},
        {"mono mixes and a stereo aux", Mixes(2, 0, 0, 0, 2, 1, MAIN_MIX_MODE_NONE), false, true},
        {"mono mixes and a stereo group", Mixes(2, 1, 0, 0, 2, 0, MAIN_MIX_MODE_NONE), false, true},
        {"mono mixes and a stereo matrix", Mixes(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_NONE, 0, 1), false, true},
        {"a mono main alone", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, false, 0, 0, 0), true, true},
        {"the default", sMixerConfigurationSettings::Default(), true, true},
        {"no mixes", NoMixes(), false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        sMixes area(c.mMixer);
        const cSceneSafeHeader *columns = area.Columns();
        EXPECT_EQ(columns->displayName(), "All Columns");
        // A leading underscore marks the hash of a header with children. The hashes of the
        // children follow it in order, so a preamp over 0,0 and 1,0 has "_0,0;1,0;".
        EXPECT_TRUE(columns->hash().startsWith('_'));
        QStringList root = {"Processing", "Mute", "Level", "Pan", "Routing", "Source Point", "IEM / Wedge",
                            "DCAs & Mute Grps", "Name & Colour"};
        // Index 3 puts "Main On" between "Level" and "Pan". The column is there only when the
        // mixer has a main.
        if (c.mMainOn)
            root.insert(3, "Main On");
        ASSERT_EQ(Captions(columns), root);
        EXPECT_EQ(Child(columns, "Main On") != nullptr ? Child(columns, "Main On")->hash() : QString(),
                  c.mMainOn ? "38,0;" : "");
        for (const char *leaf : {"Mute 8,0;", "Level 7,0;", "Pan 9,0;", "Source Point 44,0;", "IEM / Wedge 39,0;",
                                 "Name & Colour 43,0;"})
            EXPECT_TRUE(Keyed(columns).contains(leaf)) << leaf;

        const cSceneSafeHeader *processing = Child(columns, "Processing");
        QStringList expected = MONO_PROCESSING;
        if (c.mStereoPreamp)
            expected[0] = "Ext In Preamp _0,0;1,0;";
        EXPECT_EQ(Keyed(processing), expected);
        const cSceneSafeHeader *preamp = Child(processing, "Ext In Preamp");
        // Without a stereo mix the preamp is itself the leaf of type 0; with one, that leaf is the
        // "Left" child. Both must have the same fixed name, because a rebuild between the two
        // shapes keeps the header and changes only its caption.
        const cSceneSafeHeader *left = c.mStereoPreamp ? Child(preamp, "Left") : preamp;
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->name(), "Left/Mono Ext In Preamp");
        if (c.mStereoPreamp)
            EXPECT_EQ(Keyed(preamp), (QStringList{"Left 0,0;", "Right 1,0;"}));
    }
}

TEST_F(MixSafesModel, RoutingHoldsEveryChannelAndMixInBlocksOfItsKind)
{
    sMixes area(EveryKind());
    ASSERT_TRUE(EveryKind().IsValid());
    const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
    ASSERT_NE(routing, nullptr);
    // A kind with several channels is cut into ranges of twelve, while a kind with one channel
    // puts that channel's column straight under "Routing", captioned with its own name. That is
    // why the stereo aux and the stereo matrix are looked up by name here.
    EXPECT_EQ(Captions(routing),
              (QStringList{"Inputs", "FXRet 1-12", "FXRet 13-16", "Grp 1-12", "Grp 13-14", "St Grp 1-2", "Aux 1-12",
                           NameOf(area, STEREO_AUX_CHANNEL, 0), "FX 1-2", "St FX 1-2", "Mtx 1-2",
                           NameOf(area, STEREO_MATRIX_CHANNEL, 0)}));
    QStringList inputBlocks;
    // 128 inputs make ten full blocks, up to input 120, and a last one of eight. Block 9 runs from
    // 9 * 12 + 1 = 109 to 120.
    for (int block = 0; block < 10; ++block)
        inputBlocks << QStringLiteral("Input %1-%2").arg(block * 12 + 1).arg(block * 12 + 12);
    inputBlocks << "Input 121-128";
    const cSceneSafeHeader *inputs = Child(routing, "Inputs");
    ASSERT_EQ(Captions(inputs), inputBlocks);
    EXPECT_EQ(inputs->ChildHeaders().first()->ChildHeaders().size(), 12);
    EXPECT_EQ(inputs->ChildHeaders().last()->ChildHeaders().size(), 8);
    EXPECT_EQ(Child(routing, "FXRet 13-16")->ChildHeaders().size(), 4);

    // The first channel column of each kind: named after the channel, over
    // "Sends", "On" and, but for the mono FX sends and matrices, "Pan".
    const struct
    {
        // Found by position, so that the key is checked against the place in the tree. Block 10 of
        // the inputs starts at number 120, and its child 3 is therefore number 123, which a range
        // caption would count as input 124.
        const cSceneSafeHeader *mColumn;
        eChannelStripType mStrip;
        int mNumber;
        // "Sends" stands first although its type is one higher than that of "On": for the inputs
        // 11 comes before 10. The number in each key is the channel's own, counted from zero
        // across all blocks.
        QStringList mLeaves;
    } kinds[] = {
        {inputs->ChildHeaders()[10]->ChildHeaders()[3], INPUT_CHANNEL, 123, {"Sends 11,123;", "On 10,123;", "Pan 12,123;"}},
        {Child(routing, "FXRet 13-16")->ChildHeaders()[0], FX_RETURN_CHANNEL, 12, {"Sends 14,12;", "On 13,12;", "Pan 15,12;"}},
        {Child(routing, "Grp 13-14")->ChildHeaders()[1], MONO_GROUP_CHANNEL, 13, {"Sends 17,13;", "On 16,13;", "Pan 18,13;"}},
        {Child(routing, "St Grp 1-2")->ChildHeaders()[1], STEREO_GROUP_CHANNEL, 1, {"Sends 20,1;", "On 19,1;", "Pan 21,1;"}},
        {Child(routing, "Aux 1-12")->ChildHeaders()[11], MONO_AUX_CHANNEL, 11, {"Sends 23,11;", "On 22,11;", "Pan 24,11;"}},
        {routing->ChildHeaders()[7], STEREO_AUX_CHANNEL, 0, {"Sends 26,0;", "On 25,0;", "Pan 27,0;"}},
        {Child(routing, "FX 1-2")->ChildHeaders()[1], MONO_FX_SEND_CHANNEL, 1, {"Sends 29,1;", "On 28,1;"}},
        {Child(routing, "St FX 1-2")->ChildHeaders()[0], STEREO_FX_SEND_CHANNEL, 0, {"Sends 31,0;", "On 30,0;", "Pan 32,0;"}},
        {Child(routing, "Mtx 1-2")->ChildHeaders()[0], MONO_MATRIX_CHANNEL, 0, {"Sends 34,0;", "On 33,0;"}},
        {routing->ChildHeaders()[11], STEREO_MATRIX_CHANNEL, 0, {"Sends 36,0;", "On 35,0;", "Pan 37,0;"}},
    };
    for (const auto &kind : kinds)
    {
        SCOPED_TRACE(kind.mLeaves.join(' ').toStdString());
        ASSERT_NE(kind.mColumn, nullptr);
        const cChannelProxy *proxy = area.mChannels.mProxies.GetProxies(kind.mStrip).At(kind.mNumber);
        EXPECT_EQ(kind.mColumn->displayName(), proxy->name());
        // The caption follows the proxy's current name, while name() holds the fixed one, by which
        // a header can be told after any rename.
        EXPECT_EQ(kind.mColumn->name(), proxy->GetConsistentUniqueName());
        EXPECT_EQ(Keyed(kind.mColumn), kind.mLeaves);
        for (const cSceneSafeHeader *leaf : kind.mColumn->ChildHeaders())
            EXPECT_EQ(leaf->name(), leaf->displayName());
    }
}

TEST_F(MixSafesModel, TheDCAsAndTheMuteGroupsStandInTheirRanges)
{
    sMixes area(sMixerConfigurationSettings::Default());
    const cSceneSafeHeader *memberships = Child(area.Columns(), "DCAs & Mute Grps");
    ASSERT_NE(memberships, nullptr);
    ASSERT_EQ(Captions(memberships), (QStringList{"DCA 1-12", "DCA 13-24", "Mute Grp 1-8"}));
    // The second block starts at DCA number 12, so its child 11 is number 23, the last of the 24.
    const cSceneSafeHeader *dca = memberships->ChildHeaders()[1]->ChildHeaders()[11];
    EXPECT_EQ(dca->hash(), "40,23;");
    EXPECT_EQ(dca->displayName(), NameOf(area, DCA_CHANNEL, 23));
    EXPECT_EQ(dca->name(), area.mChannels.mProxies.GetProxies(DCA_CHANNEL).At(23)->GetConsistentUniqueName());
    QStringList muteGroups;
    // Captions count from one and keys from zero: group 0 is "Mute Grp 1 41,0;".
    for (int group = 0; group < 8; ++group)
        muteGroups << QStringLiteral("Mute Grp %1 41,%2;").arg(group + 1).arg(group);
    EXPECT_EQ(Keyed(memberships->ChildHeaders()[2]), muteGroups);
}

TEST_F(MixSafesModel, TheRowsAreTheMixesByKindWithTheMainsBeforeTheMatrices)
{
    const std::function<QStringList(const sMixes &)> alone = [](const sMixes &area) {
        return QStringList{NameOf(area, MONO_GROUP_CHANNEL, 0)};
    };
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        // A function rather than a list, because a mix that stands alone is captioned with its
        // channel's name, which can be read only once the area of that case has been built.
        std::function<QStringList(const sMixes &)> mRows;
    } cases[] = {
        {"every kind", EveryKind(),
         [](const sMixes &area) {
             return QStringList{"Grp 1-12", "Grp 13-14", "St Grp 1-2", "Aux 1-12", NameOf(area, STEREO_AUX_CHANNEL, 0),
                                NameOf(area, MAIN_CHANNEL, 0), "Mtx 1-2", NameOf(area, STEREO_MATRIX_CHANNEL, 0)};
         }},
        {"the default", sMixerConfigurationSettings::Default(),
         [](const sMixes &area) { return QStringList{"Grp 1-10", "Aux 1-10", NameOf(area, MAIN_CHANNEL, 0)}; }},
        {"twelve mono auxes", Mixes(0, 0, 0, 0, 12, 0, MAIN_MIX_MODE_NONE),
         [](const sMixes &) { return QStringList{"Aux 1-12"}; }},
        {"thirteen mono auxes", Mixes(0, 0, 0, 0, 13, 0, MAIN_MIX_MODE_NONE),
         [](const sMixes &) { return QStringList{"Aux 1-12", "Aux 13-13"}; }},
        {"one mono group alone", Mixes(1, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE), alone},
        {"FX sends only", Mixes(0, 0, 2, 2, 0, 0, MAIN_MIX_MODE_NONE),
         [](const sMixes &) { return QStringList{"No Mixes"}; }},
        {"no mixes", NoMixes(), [](const sMixes &) { return QStringList{"No Mixes"}; }},
    };
    // FX sends add columns under "Routing" but no rows, so a mixer with nothing else still gets
    // "No Mixes". A kind with one mix has no range, but a rest of one does: thirteen auxes end in
    // "Aux 13-13".
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        sMixes area(c.mMixer);
        EXPECT_EQ(area.Rows()->displayName(), "All Rows");
        EXPECT_TRUE(area.Rows()->hash().startsWith('_'));
        EXPECT_EQ(Captions(area.Rows()), c.mRows(area));
    }
}

// Each kind's rows carry its type and the mix's own number.
TEST_F(MixSafesModel, ARowIsKeyedByItsKindAndItsMixNumber)
{
    sMixes area(EveryKind());
    const struct
    {
        eChannelStripType mStrip;
        int mNumber;
        const char *mKey;
    } rows[] = {
        {MONO_GROUP_CHANNEL, 13, "1,13;"},  {STEREO_GROUP_CHANNEL, 1, "2,1;"},  {MONO_AUX_CHANNEL, 0, "3,0;"},
        {STEREO_AUX_CHANNEL, 0, "4,0;"},    {MONO_MATRIX_CHANNEL, 1, "5,1;"}, {STEREO_MATRIX_CHANNEL, 0, "6,0;"},
        {MAIN_CHANNEL, 0, "7,0;"},
    };
    // Leaves are taken from the whole tree and found by hash, so this test does not depend on how
    // the rows are split into ranges.
    const std::vector<cSceneSafeHeader *> leaves = LeafHeaders(area.Rows());
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mKey);
        const auto found = std::find_if(leaves.begin(), leaves.end(),
                                        [&row](const cSceneSafeHeader *leaf) { return leaf->hash() == row.mKey; });
        ASSERT_NE(found, leaves.end());
        const cChannelProxy *proxy = area.mChannels.mProxies.GetProxies(row.mStrip).At(row.mNumber);
        EXPECT_EQ((*found)->displayName(), proxy->name());
        EXPECT_EQ((*found)->name(), proxy->GetConsistentUniqueName());
    }
    // In tree order: mono groups, stereo groups, mono auxes, the stereo aux, the stereo main as
    // one row, mono matrices, the stereo matrix. The total of 33 shows that no mix has a second
    // row and that the FX sends have none.
    EXPECT_EQ(leaves.size(), size_t(14 + 2 + 12 + 1 + 1 + 2 + 1));
}

TEST_F(MixSafesModel, OneMonoGroupAloneStandsWithoutARangeInBothTrees)
{
    sMixes area(Mixes(1, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE));
    const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
    ASSERT_NE(routing, nullptr);
    const QString group = NameOf(area, MONO_GROUP_CHANNEL, 0);
    // The FX returns keep their two ranges whatever the mixes are. Kinds without a channel leave
    // no empty header behind.
    EXPECT_EQ(Captions(routing), (QStringList{"Inputs", "FXRet 1-12", "FXRet 13-16", group}));
    EXPECT_EQ(Keyed(Child(routing, group)), (QStringList{"Sends 17,0;", "On 16,0;", "Pan 18,0;"}));
    ASSERT_EQ(area.Rows()->ChildHeaders().size(), 1);
    EXPECT_EQ(area.Rows()->ChildHeaders()[0]->hash(), "1,0;");
}

TEST_F(MixSafesModel, TwelveMonoAuxesAreOneRangeOfColumnsAndThirteenTwo)
{
    const struct
    {
        UBYTE mAuxes;
        QStringList mRanges;
    } cases[] = {{12, {"Aux 1-12"}}, {13, {"Aux 1-12", "Aux 13-13"}}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mAuxes));
        sMixes area(Mixes(0, 0, 0, 0, c.mAuxes, 0, MAIN_MIX_MODE_NONE));
        QStringList routing = Captions(Child(area.Columns(), "Routing"));
        // The first three captions are "Inputs" and the two ranges of FX returns, which stand
        // before any mix.
        EXPECT_EQ(routing.mid(3), c.mRanges);
    }
}

// The cells of every column type and mix kind: x where the mix kind has
// that setting. Columns: Grp, St Grp, Aux, St Aux, Mtx, St Mtx, Main.
TEST_F(MixSafesModel, EachMixKindHasTheCellsOfItsOwnSettings)
{
    const struct
    {
        std::vector<int> mColumns;
        // One letter for each entry of rows below, in the same order. Types 12 and 15, the pans of
        // the inputs and FX returns, read "...x.x.": positions 3 and 5 are the stereo aux and the
        // stereo matrix, so a send has a pan there and not into a mono mix.
        const char *mRows;
    } table[] = {
        {{0, 2, 3, 4, 5, 6, 7, 8, 39, 40, 41, 42, 43}, "xxxxxxx"},
        {{1}, ".x.x.xx"},
        {{9}, "xx.x.xx"},
        {{10, 13}, "xxxxxx."},
        {{11, 14}, "..xxxx."},
        {{12, 15}, "...x.x."},
        {{16, 17, 19, 20}, "..xxxx."},
        {{18, 21}, "...x.x."},
        {{22, 23, 25, 26}, "xx..xx."},
        {{24}, ".....x."},
        {{27}, "xx...x."},
        {{28, 29, 30, 31, 32}, "xx....."},
        {{33, 34, 35, 36, 37}, "xxxx..x"},
        {{38}, "xx....."},
        {{44}, "..xx..."},
    };
    // The order must match the letters of mRows, since both are read with the same index.
    // MIX_ROW_NO_MIXES is left out and checked apart, as it has no cell in any column.
    const eMixSafeRowType rows[] = {MIX_ROW_GROUP,  MIX_ROW_STEREO_GROUP, MIX_ROW_AUX, MIX_ROW_STEREO_AUX,
                                    MIX_ROW_MATRIX, MIX_ROW_STEREO_MATRIX, MIX_ROW_MAIN};
    std::vector<int> seen;
    for (const auto &line : table)
        for (int column : line.mColumns)
        {
            seen.push_back(column);
            EXPECT_FALSE(tMixes::StaticExists(eMixSafeColumnType(column), MIX_ROW_NO_MIXES)) << column;
            for (int row = 0; row < 7; ++row)
                EXPECT_EQ(tMixes::StaticExists(eMixSafeColumnType(column), rows[row]), line.mRows[row] == 'x')
                    << "column " << column << ", row type " << int(rows[row]);
        }
    std::sort(seen.begin(), seen.end());
    // Together with the loop below this proves that the table names each type from 0 to 44 exactly
    // once. A type listed twice or forgotten fails here instead of going untested, so a new column
    // type needs both a line in the table and a new count.
    ASSERT_EQ(seen.size(), size_t(45));
    for (int column = 0; column < 45; ++column)
        EXPECT_EQ(seen[size_t(column)], column);
}

TEST_F(MixSafesModel, AColumnTypeOutsideTheAreaHasNoCellAndIsTraced)
{
    // The values an enumeration of this range can hold.
    for (int column : {45, 63})
    {
        // 45 is the first value after the last column type, 44, and 63 is the largest that six
        // bits can hold.
        SCOPED_TRACE(column);
        cTraceCollector traces;
        EXPECT_FALSE(tMixes::StaticExists(eMixSafeColumnType(column), MIX_ROW_GROUP));
        EXPECT_FALSE(tMixes::StaticExists(eMixSafeColumnType(column), MIX_ROW_NO_MIXES));
        // One trace for each of the two calls: the row without mixes, which has no cell anyway,
        // does not keep an unknown column from being reported.
        EXPECT_EQ(traces.Count("Invalid eMixSafeColumnType"), 2);
    }
}

// The built grid takes its cells' existence from the mix kinds.
TEST_F(MixSafesModel, TheGridsCellsExistWhereTheirMixHasTheSetting)
{
    sMixes area(sMixerConfigurationSettings::Default());
    cSceneSafeHeader *columns = area.Columns();
    cSceneSafeHeader *groupRow = Child(area.Rows(), "Grp 1-10")->ChildHeaders()[0];
    cSceneSafeHeader *auxRow = Child(area.Rows(), "Aux 1-10")->ChildHeaders()[3];
    // The rows were picked by position. Checking their keys first makes sure that the expectations
    // below are tested on a group and on an aux.
    ASSERT_EQ(groupRow->hash(), "1,0;");
    ASSERT_EQ(auxRow->hash(), "3,3;");
    cSceneSafeHeader *sourcePoint = Child(columns, "Source Point");
    cSceneSafeHeader *mainOn = Child(columns, "Main On");
    cSceneSafeHeader *inputOn = Child(Child(Child(Child(columns, "Routing"), "Inputs"), "Input 1-12")->ChildHeaders()[0], "On");
    ASSERT_TRUE(sourcePoint && mainOn && inputOn);
    const struct
    {
        const char *mCase;
        cSceneSafeHeader *mColumn;
        cSceneSafeHeader *mRow;
        bool mExists;
    } cells[] = {
        {"group, Source Point", sourcePoint, groupRow, false}, {"aux, Source Point", sourcePoint, auxRow, true},
        {"group, Main On", mainOn, groupRow, true},            {"aux, Main On", mainOn, auxRow, false},
        {"group, input On", inputOn, groupRow, true},          {"aux, input On", inputOn, auxRow, true},
    };
    for (const auto &c : cells)
    {
        SCOPED_TRACE(c.mCase);
        // A crossing without the setting still has a cell object. Its absence shows in exists(),
        // not in a null pointer, so callers have to ask the cell.
        const cSceneSafeCell *cell = CellOf(area.mModel, c.mColumn, c.mRow);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->exists(), c.mExists);
    }
}

TEST_F(MixSafesModel, NoMixesIsOneRowWithoutAnyCell)
{
    sMixes area(NoMixes());
    ASSERT_EQ(Keyed(area.Rows()), QStringList{"No Mixes 0,0;"});
    cSceneSafeHeader *none = area.Rows()->ChildHeaders()[0];
    int leafCells = 0;
    for (cSceneSafeHeader *column : LeafHeaders(area.Columns()))
    {
        const cSceneSafeCell *cell = CellOf(area.mModel, column, none);
        ASSERT_NE(cell, nullptr) << column->name().toStdString();
        EXPECT_FALSE(cell->exists()) << column->name().toStdString();
        ++leafCells;
    }
    // The loop above would pass on an empty tree as well. This mixer has 477 leaf columns, so the
    // bound proves that the cells were really visited.
    EXPECT_GT(leafCells, 400);
}

TEST_F(MixSafesModel, AStereoMixSplitsThePreampAndItsLeftKeepsTheCells)
{
    const sMixerConfigurationSettings mono = Mixes(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_NONE);
    sMixes area(mono);
    cSceneSafeHeader *preamp = Child(Child(area.Columns(), "Processing"), "Ext In Preamp");
    cSceneSafeHeader *row = Child(area.Rows(), "Grp 1-2")->ChildHeaders()[1];
    ASSERT_NE(preamp, nullptr);
    ASSERT_EQ(row->hash(), "1,1;");
    // The pointers to the header, the row and the cell are held across both rebuilds below. The
    // test compares them with what the trees then contain, so equality means the same object and
    // not an equal copy.
    cSceneSafeCell *cell = CellOf(area.mModel, preamp, row);
    ASSERT_NE(cell, nullptr);
    cell->setOnGS(cSceneSafeNode::On);
    cell->setOnRF(cSceneSafeNode::On);

    // One stereo aux is enough to turn the preamp from a leaf into a group. The mono groups and
    // auxes stay as they were, so their rows are asked for again with the same keys.
    area.mChannels.Reconfigure(Mixes(2, 0, 0, 0, 2, 1, MAIN_MIX_MODE_NONE));
    RunEventLoop();
    cSceneSafeHeader *group = Child(Child(area.Columns(), "Processing"), "Ext In Preamp");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(Captions(group), (QStringList{"Left", "Right"}));
    // The former leaf has moved one level down under a new group header. Its key 0,0 has not
    // changed, and with the header its cells survive, including the two states set above.
    EXPECT_EQ(group->ChildHeaders()[0], preamp) << "the same header";
    EXPECT_EQ(preamp->hash(), "0,0;");
    EXPECT_EQ(preamp->name(), "Left/Mono Ext In Preamp");
    EXPECT_EQ(Child(area.Rows(), "Grp 1-2")->ChildHeaders()[1], row);
    EXPECT_EQ(CellOf(area.mModel, preamp, row), cell);
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(cell->onRF(), cSceneSafeNode::On);

    // And back: the leaf again, with its cells.
    area.mChannels.Reconfigure(mono);
    RunEventLoop();
    // The group is gone and the leaf stands directly under "Processing" again, with its old
    // caption and the state set before the first rebuild.
    EXPECT_EQ(Child(Child(area.Columns(), "Processing"), "Ext In Preamp"), preamp);
    EXPECT_EQ(preamp->displayName(), "Ext In Preamp");
    EXPECT_EQ(CellOf(area.mModel, preamp, row), cell);
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
}

TEST_F(MixSafesModel, RenamingAMonoAuxRenamesItsRowAndItsColumnAtOnce)
{
    sMixes area(sMixerConfigurationSettings::Default());
    const QString unique = area.mChannels.mProxies.GetProxies(MONO_AUX_CHANNEL).At(2)->GetConsistentUniqueName();
    cSceneSafeHeader *row = Child(area.Rows(), "Aux 1-10")->ChildHeaders()[2];
    cSceneSafeHeader *column = Child(Child(area.Columns(), "Routing"), "Aux 1-10")->ChildHeaders()[2];
    ASSERT_EQ(row->hash(), "3,2;");
    // The column of a mix is a group, so its hash joins those of "Sends", "On" and "Pan" in screen
    // order. The row of the same mix is a leaf with a single key.
    ASSERT_EQ(column->hash(), "_23,2;22,2;24,2;");
    area.mChannels.Rename(MONO_AUX_CHANNEL, 2, "Drummer");
    // No event loop runs between the rename and these checks, so the captions must change within
    // the Rename call. Only the printed report may come later.
    EXPECT_EQ(row->displayName(), "Drummer");
    EXPECT_EQ(column->displayName(), "Drummer");
    EXPECT_EQ(Captions(column), (QStringList{"Sends", "On", "Pan"}));
    EXPECT_EQ(row->name(), unique);
    EXPECT_EQ(column->name(), unique);

    // A rebuild keeps both headers; a rename after it is shown once more.
    area.mChannels.Reconfigure(sMixerConfigurationSettings::Default());
    RunEventLoop();
    // The header is the same object and still shows the name given before the rebuild. The rename
    // that follows checks that a kept header goes on following its channel.
    EXPECT_EQ(Child(area.Rows(), "Aux 1-10")->ChildHeaders()[2], row);
    EXPECT_EQ(row->displayName(), "Drummer");
    area.mChannels.Rename(MONO_AUX_CHANNEL, 2, "Bass");
    EXPECT_EQ(row->displayName(), "Bass");
    EXPECT_EQ(column->displayName(), "Bass");
}

// What a support log shows of renames: a line for each burst, naming the
// headers by their fixed names; a rebuild that recaptions a header is not
// a rename.
TEST_F(MixSafesModel, RenamesArePrintedOncePerBurstAndRebuildsNotAtAll)
{
    sMixes area(Mixes(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_NONE));
    // Without the timer PrintedOnceReported would give up after one round, and the check for no
    // output at the end would prove nothing.
    ASSERT_NE(area.mModel.findChild<QTimer *>(), nullptr);
    const QString unique = area.mChannels.mProxies.GetProxies(MONO_AUX_CHANNEL).At(1)->GetConsistentUniqueName();
    area.mChannels.Rename(MONO_AUX_CHANNEL, 1, "Drummer");
    area.mChannels.Rename(INPUT_CHANNEL, 4, "Snare");
    // The aux gives two entries, its column and then its row; the input has a column only. Fixed
    // names of inputs count from zero, so number 4 is "Input 4". Both %1 are filled by the one
    // arg() call, and the closing tab shows that nothing follows the third entry.
    const QString line = QStringLiteral("Safes headers renamed in Mixes: column %1 \"Drummer\", row %1 \"Drummer\", "
                                        "column Input 4 \"Snare\"\t")
                             .arg(unique);
    const QString printed = QString::fromStdString(PrintedOnceReported(area.mModel, 5000));
    EXPECT_EQ(printed.count(line), 1) << printed.toStdString();
    // The first count checks the text, this one that the burst did not also print a second,
    // different line.
    EXPECT_EQ(printed.count("Safes headers renamed"), 1);

    // "Ext In Preamp" becomes "Left" in the rebuild that a stereo aux brings.
    area.mChannels.Reconfigure(Mixes(2, 0, 0, 0, 2, 1, MAIN_MIX_MODE_NONE));
    // Confirms that the recaption has really happened, so that the silence checked next is about a
    // rebuild that did change a caption.
    ASSERT_NE(Child(Child(Child(area.Columns(), "Processing"), "Ext In Preamp"), "Left"), nullptr);
    EXPECT_EQ(QString::fromStdString(PrintedOnceReported(area.mModel, 500)).count("Safes headers renamed"), 0);
}

// The model hears of a rename from the header itself: none of the area's
// headers carries a connection to the model for it.
TEST_F(MixSafesModel, RenamesReachTheModelWithoutAConnectionOnAnyHeader)
{
    sMixes area(sMixerConfigurationSettings::Default());
    const QString unique = area.mChannels.mProxies.GetProxies(MONO_AUX_CHANNEL).At(2)->GetConsistentUniqueName();
    cSceneSafeHeader *row = Child(area.Rows(), "Aux 1-10")->ChildHeaders()[2];
    const QList<cSceneSafeHeader *> headers = area.mModel.findChildren<cSceneSafeHeader *>();
    // Keeps the loop below from passing because too few headers were found.
    ASSERT_GT(headers.size(), 100);
    for (cSceneSafeHeader *header : headers)
    {
        // disconnect() returns true only if it has broken a connection, so false proves that there
        // was none. The null slot matches any slot of the receiver.
        EXPECT_FALSE(QObject::disconnect(header, &cSceneSafeHeader::displayNameChanged, &area.mModel, nullptr))
            << qPrintable(header->name());
        EXPECT_FALSE(QObject::disconnect(header, &cSceneSafeNode::existsChanged, header, nullptr));
        // Here the receiver is null as well, which matches every receiver: nothing at all may
        // listen to this signal of a header.
        EXPECT_FALSE(QObject::disconnect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, nullptr, nullptr));
    }
    // The other half of the proof: with no such connection in place, the caption still changes and
    // the report is still printed.
    area.mChannels.Rename(MONO_AUX_CHANNEL, 2, "Drummer");
    EXPECT_EQ(row->displayName(), "Drummer");
    const QString printed = QString::fromStdString(PrintedOnceReported(area.mModel, 5000));
    EXPECT_EQ(printed.count(QStringLiteral("row %1 \"Drummer\"").arg(unique)), 1) << printed.toStdString();
}

// A burst larger than a line names the first few and counts the rest.
TEST_F(MixSafesModel, ALargeBurstOfRenamesIsOneLineThatCountsTheRest)
{
    // With no mixes an input has a column and no row, so twenty renames give exactly twenty
    // entries.
    sMixes area(Mixes(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE));
    for (int input = 0; input < 20; ++input)
        area.mChannels.Rename(INPUT_CHANNEL, input, QStringLiteral("In %1").arg(input));
    const QString printed = QString::fromStdString(PrintedOnceReported(area.mModel, 5000));
    EXPECT_EQ(printed.count("Safes headers renamed in Mixes: "), 1) << printed.toStdString();
    // The line names eight entries, inputs 0 to 7, and counts the others: 20 - 8 = 12.
    EXPECT_EQ(printed.count("column Input 7 \"In 7\" and 12 more\t"), 1) << printed.toStdString();
}

// The scene-safe manager shows a main's pan only on a stereo main's left
// side.
TEST_F(MixSafesModel, AMonoMainHasNoPanCellAndAStereoMainHasOne)
{
    const struct
    {
        const char *mCase;
        bool mStereo;
        // A mono main takes two rows, a stereo main one.
        int mRows;
    } cases[] = {{"mono", false, 2}, {"stereo", true, 1}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        const sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, c.mStereo,
                                                                         0, 0, 0);
        sMixes area(mixer);
        // By its kind alone a main row has a pan cell: column type 9 is marked for it in the table
        // of kinds above. Whether the main is mono or stereo is not part of the row type, so that
        // choice has to come from the mixer passed here.
        area.mChannels.mManager.UpdateMainPans(area.mChannels.mProxies, mixer);
        cSceneSafeHeader *pan = Child(area.Columns(), "Pan");
        ASSERT_NE(pan, nullptr);
        int mains = 0;
        for (cSceneSafeHeader *row : LeafHeaders(area.Rows()))
        {
            // The cast is not checked at run time, so it must be used on this area's own leaf rows
            // and not on just any header.
            const eMixSafeRowType type = static_cast<tRow *>(row)->GetType();
            if (type != MIX_ROW_MAIN)
            {
                // A group's stays; a mono aux never has one.
                EXPECT_EQ(CellOf(area.mModel, pan, row)->exists(), type == MIX_ROW_GROUP) << row->hash().toStdString();
                continue;
            }
            ++mains;
            EXPECT_EQ(CellOf(area.mModel, pan, row)->exists(), c.mStereo) << row->hash().toStdString();
        }
        // Makes sure that the loop has met the main rows, as it would otherwise pass without
        // testing one.
        EXPECT_EQ(mains, c.mRows);
    }
}

// Through the areas' manager, as the program holds them: a send set on
// the mixes' grid (or the FX sends') is set on the inputs' too.
TEST_F(MixSafesModel, ASendSetOnTheMixesIsSetOnTheInputsSendingIt)
{
    const sMixerConfigurationSettings mixer = Mixes(2, 0, 2, 0, 4, 0, MAIN_MIX_MODE_LR);
    cChannelManager channels(mixer, sInputConfigurationSettings(), nullptr);
    cChannelProxyManager proxies(&channels, mixer);
    const cSurfaceHardwareDiscoveryBase surface;
    // Declared after the channels, proxies and surface that Init receives, so it is destroyed
    // before them.
    cSafesModelManager manager(nullptr);
    manager.Init(mixer, proxies, surface, nullptr);
    const cUISceneSafeManager &safes = *manager.GetSceneSafeManager();
    const struct
    {
        const char *mCase;
        // The two cells of a pair are one send seen from both ends, with column and row exchanged.
        // Here the column carries the input's number and the row the mix's; in the inputs' area it
        // is the reverse. Numbers count from zero: input 20 on to aux 4 is column number 19 and
        // row number 3.
        cSceneSafeCell *mArea;
        cSceneSafeCell *mInput;
    } sends[] = {
        {"input 6 to group 2", safes.GetCell(MIX_COL_INPUT_ON, 5, MIX_ROW_GROUP, 1),
         safes.GetCell(INPUT_COL_GROUP, 1, GetInputRowGrouping(5), 5)},
        {"input 20 on to aux 4", safes.GetCell(MIX_COL_INPUT_ON, 19, MIX_ROW_AUX, 3),
         safes.GetCell(INPUT_COL_AUX_ON, 3, GetInputRowGrouping(19), 19)},
        {"input 128 sends to aux 1", safes.GetCell(MIX_COL_INPUT_SENDS, 127, MIX_ROW_AUX, 0),
         safes.GetCell(INPUT_COL_AUX_SENDS, 0, GetInputRowGrouping(127), 127)},
        {"input 1 sends to FX send 2", safes.GetCell(FXSEND_COL_INPUT_SENDS, 0, FXSEND_ROW_FX_SEND, 1),
         safes.GetCell(INPUT_COL_FX_SEND_SENDS, 1, GetInputRowGrouping(0), 0)},
    };
    for (const auto &send : sends)
    {
        SCOPED_TRACE(send.mCase);
        ASSERT_TRUE(send.mArea && send.mInput);
        EXPECT_EQ(send.mInput->onGS(), cSceneSafeNode::Off);
        send.mArea->setOnGS(cSceneSafeNode::On);
        // The partner cell is read only after the event loop has run, so this does not promise
        // that both cells agree immediately after the setter returns.
        RunEventLoop();
        EXPECT_EQ(send.mInput->onGS(), cSceneSafeNode::On);
        // The way back is tested with Off, set on the inputs' side.
        send.mInput->setOnGS(cSceneSafeNode::Off);
        RunEventLoop();
        EXPECT_EQ(send.mArea->onGS(), cSceneSafeNode::Off);
    }
}

// Leaf columns x leaf rows = leaf cells, from none to the largest set of mixes.
TEST_F(MixSafesModel, EveryLeafColumnMeetsEveryLeafRowInOneCell)
{
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        // The 432 are three columns for each of 128 inputs and 16 FX returns, and the 32
        // memberships are 24 DCAs and 8 mute groups. The totals are 477 columns without mixes, 539
        // for the default and 665 for the largest.
        size_t mColumns;
        size_t mRows;
    } cases[] = {
        // Processing 7, mix 3, inputs and FX returns 432, 2 leaves, 32
        // memberships, name.
        {"no mixes", NoMixes(), 7 + 3 + 432 + 2 + 32 + 1, 1},
        // Processing 8, mix 4, sends 432 + 10 groups and 10 auxes.
        {"the default", sMixerConfigurationSettings::Default(), 8 + 4 + 432 + 60 + 2 + 32 + 1, 10 + 10 + 1},
        // Every bus a mix with three send columns: 32 groups, 30 auxes and
        // the stereo main.
        {"the largest", Mixes(32, 0, 0, 0, 30, 0, MAIN_MIX_MODE_LR), 8 + 4 + 432 + 62 * 3 + 2 + 32 + 1, 62 + 1},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_TRUE(c.mMixer.IsValid());
        sMixes area(c.mMixer);
        const std::vector<cSceneSafeHeader *> columns = LeafHeaders(area.Columns());
        const std::vector<cSceneSafeHeader *> rows = LeafHeaders(area.Rows());
        EXPECT_EQ(columns.size(), c.mColumns);
        EXPECT_EQ(rows.size(), c.mRows);
        size_t leafCells = 0;
        for (const cSceneSafeCell *cell : area.mModel.cells())
            leafCells += cell->children().isEmpty() ? 1 : 0;
        EXPECT_EQ(leafCells, c.mColumns * rows.size());
    }
}
} // namespace MixSafesModelTest
