// The "FX Sends" safes area over real channels and channel proxies: a row
// per FX send (or "No FX Sends"), the FX send's own settings and the sends
// into it from every input, FX return and group, the cells a mono FX send
// lacks, how a rebuild keeps what is asked for again, and renames.
#include "ChannelSafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafesModel.h"

#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace FXSendSafesModelTest
{
using namespace ChannelSafesArea;
typedef sArea<cFXSendSafesModel> sFXSends;
typedef cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType> tFXSends;
// Captions and keys are read through the common header type, but types and numbers need these
// typed headers. The casts to them are unchecked, so they may be applied only to leaf headers
// taken from an FX sends area.
typedef cSceneSafeColumnHeaderImpl<eFXSendSafeColumnType> tColumn;
typedef cSceneSafeRowHeaderImpl<eFXSendSafeRowType> tRow;

// The FX send counts come first here because the tests vary them most, while
// MakeMixerConfiguration wants the groups first. FXSends(2, 1, 2, 2) therefore passes on 2 mono
// groups, 2 stereo groups, 2 mono FX sends and 1 stereo one. Swapping the two orders would still
// compile, as the counts are all plain numbers.
sMixerConfigurationSettings FXSends(UBYTE mono, UBYTE stereo, UBYTE monoGroups = 10, UBYTE stereoGroups = 0)
{
    return MakeMixerConfiguration(monoGroups, stereoGroups, mono, stereo, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 0);
}
sInputConfigurationSettings FirstPair()
{
    sInputConfigurationSettings input;
    // Entry 0 stands for the pair made of inputs 0 and 1, so the remaining inputs stay mono.
    input.mStereo[0] = 1;
    return input;
}
// Expected captions are read from the proxy, so the tests do not depend on what a channel is
// called by default.
QString NameOf(const sFXSends &area, eChannelStripType strip, int number)
{
    return area.mChannels.mProxies.GetProxies(strip).At(number)->name();
}

class FXSendSafesModel : public cAreaTest
{
};

TEST_F(FXSendSafesModel, TheColumnsAreTheFXSendsSettingsAndTheSendsIntoIt)
{
    sFXSends area(FXSends(2, 0, 10, 2));
    const cSceneSafeHeader *columns = area.Columns();
    EXPECT_EQ(columns->displayName(), "All Columns");
    ASSERT_EQ(Captions(columns), (QStringList{"Level", "Mute", "Routing", "Source Point", "IEM / Wedge",
                                              "DCAs & Mute Grps", "Name & Colour"}));
    // A leaf reads as its caption followed by its key, "type,number;". The types do not rise with
    // the order on screen: Source Point is type 18 but stands before IEM / Wedge, type 14.
    for (const char *leaf : {"Level 0,0;", "Mute 1,0;", "Source Point 18,0;", "IEM / Wedge 14,0;", "Name & Colour 17,0;"})
        EXPECT_TRUE(Keyed(columns).contains(leaf)) << leaf;

    QStringList routing;
    // Ten full blocks of twelve cover inputs 1 to 120, the last one being "Inputs 109-120". The 8
    // inputs left of 128 make the shorter block added after the loop.
    for (int block = 0; block < 10; ++block)
        routing << QStringLiteral("Inputs %1-%2").arg(block * 12 + 1).arg(block * 12 + 12);
    routing << "Inputs 121-128"
            << "FXRet 1-12"
            << "FXRet 13-16"
            << "Groups 1-10"
            << "St Groups 1-2";
    const cSceneSafeHeader *sends = Child(columns, "Routing");
    ASSERT_EQ(Captions(sends), routing);

    // Every source has all three leaves, mono or stereo.
    const struct
    {
        // Channel numbers count from zero while captions count from one. Child 4 of "Inputs 13-24"
        // is the seventeenth input, so its number is 16, and child 3 of "FXRet 13-16" is number
        // 15. Each kind of source has three types of its own: 2 to 4, 5 to 7, 8 to 10 and 11 to
        // 13. On has the lowest of the three, although Sends is shown first.
        const cSceneSafeHeader *mColumn;
        eChannelStripType mStrip;
        int mNumber;
        QStringList mLeaves;
    } sources[] = {
        {Child(sends, "Inputs 13-24")->ChildHeaders()[4], INPUT_CHANNEL, 16, {"Sends 3,16;", "On 2,16;", "Pan 4,16;"}},
        {Child(sends, "FXRet 13-16")->ChildHeaders()[3], FX_RETURN_CHANNEL, 15, {"Sends 6,15;", "On 5,15;", "Pan 7,15;"}},
        {Child(sends, "Groups 1-10")->ChildHeaders()[9], MONO_GROUP_CHANNEL, 9, {"Sends 9,9;", "On 8,9;", "Pan 10,9;"}},
        {Child(sends, "St Groups 1-2")->ChildHeaders()[0], STEREO_GROUP_CHANNEL, 0, {"Sends 12,0;", "On 11,0;", "Pan 13,0;"}},
    };
    for (const auto &source : sources)
    {
        SCOPED_TRACE(source.mLeaves.join(' ').toStdString());
        const cChannelProxy *proxy = area.mChannels.mProxies.GetProxies(source.mStrip).At(source.mNumber);
        // The caption follows the channel's current name, while the node name comes from the
        // consistent unique name. Comparing both keeps the two from being mixed up, which matters
        // once a channel is renamed.
        EXPECT_EQ(source.mColumn->displayName(), proxy->name());
        EXPECT_EQ(source.mColumn->name(), proxy->GetConsistentUniqueName());
        EXPECT_EQ(Keyed(source.mColumn), source.mLeaves);
    }

    const cSceneSafeHeader *memberships = Child(columns, "DCAs & Mute Grps");
    ASSERT_EQ(Captions(memberships), (QStringList{"DCAs 1-12", "DCAs 13-24", "Mute Grp 1-8"}));
    // DCAs have type 15 and mute groups type 16, and the number again counts from zero: child 5 is
    // the sixth DCA, with key "15,5;".
    EXPECT_EQ(memberships->ChildHeaders()[0]->ChildHeaders()[5]->hash(), "15,5;");
    EXPECT_EQ(memberships->ChildHeaders()[0]->ChildHeaders()[5]->displayName(), NameOf(area, DCA_CHANNEL, 5));
    QStringList muteGroups;
    for (int group = 0; group < 8; ++group)
        muteGroups << QStringLiteral("Mute Grp %1 16,%2;").arg(group + 1).arg(group);
    EXPECT_EQ(Keyed(memberships->ChildHeaders()[2]), muteGroups);
}

TEST_F(FXSendSafesModel, WithoutGroupsTheRoutingEndsWithTheFXReturns)
{
    sFXSends area(FXSends(1, 0, 0, 0));
    const QStringList routing = Captions(Child(area.Columns(), "Routing"));
    // Eleven input blocks and two FX return blocks make 13. An empty group block left behind would
    // raise the count, even if its caption were blank.
    ASSERT_EQ(routing.size(), 13);
    EXPECT_EQ(routing.last(), "FXRet 13-16");
}

TEST_F(FXSendSafesModel, TheRowsAreTheMonoThenTheStereoFXSends)
{
    // The key of a range header is an underscore followed by the keys of its rows, so two mono FX
    // sends give "_1,0;1,1;". Type 1 is a mono row, type 2 a stereo row and type 0 the
    // placeholder. Twelve and thirteen stand on either side of the block size: the thirteenth row
    // still gets a range of its own, "FXSends 13-13", because there is another range beside it.
    const struct
    {
        const char *mCase;
        UBYTE mMono;
        UBYTE mStereo;
        QStringList mRows;
    } cases[] = {
        {"none", 0, 0, {"No FX Sends 0,0;"}},
        {"two mono and three stereo", 2, 3, {"FXSends 1-2 _1,0;1,1;", "StFXSends 1-3 _2,0;2,1;2,2;"}},
        {"twelve mono", 12, 0, {"FXSends 1-12 _1,0;1,1;1,2;1,3;1,4;1,5;1,6;1,7;1,8;1,9;1,10;1,11;"}},
        {"thirteen mono", 13, 0,
         {"FXSends 1-12 _1,0;1,1;1,2;1,3;1,4;1,5;1,6;1,7;1,8;1,9;1,10;1,11;", "FXSends 13-13 _1,12;"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        sFXSends area(FXSends(c.mMono, c.mStereo));
        EXPECT_EQ(area.Rows()->displayName(), "All Rows");
        EXPECT_EQ(Keyed(area.Rows()), c.mRows);
    }
}

TEST_F(FXSendSafesModel, OneFXSendHasItsRowDirectlyNamedAfterIt)
{
    sFXSends area(FXSends(0, 1));
    const cChannelProxy *proxy = area.mChannels.mProxies.GetProxies(STEREO_FX_SEND_CHANNEL).At(0);
    // A lone FX send has no range header above it, which shows in the key: "2,0;" without the
    // leading underscore.
    ASSERT_EQ(Keyed(area.Rows()), QStringList{proxy->name() + " 2,0;"});
    EXPECT_EQ(area.Rows()->ChildHeaders()[0]->name(), proxy->GetConsistentUniqueName());
}

TEST_F(FXSendSafesModel, AMonoFXSendHasNoPanCellsAndAStereoOneEveryCell)
{
    sFXSends area(FXSends(2, 1, 2, 2));
    const std::vector<cSceneSafeHeader *> rows = LeafHeaders(area.Rows());
    ASSERT_EQ(rows.size(), size_t(3));
    int pans = 0;
    for (cSceneSafeHeader *column : LeafHeaders(area.Columns()))
    {
        const eFXSendSafeColumnType type = static_cast<tColumn *>(column)->GetType();
        const bool pan = column->displayName() == "Pan";
        pans += pan ? 1 : 0;
        // Checked in both directions: a column captioned "Pan" must have one of the four pan
        // types, and a column with another caption must have none of them.
        EXPECT_EQ(pan, type == FXSEND_COL_INPUT_PAN || type == FXSEND_COL_FX_RETURN_PAN ||
                           type == FXSEND_COL_GROUP_PAN || type == FXSEND_COL_STEREO_GROUP_PAN);
        for (cSceneSafeHeader *row : rows)
        {
            const bool mono = static_cast<tRow *>(row)->GetType() == FXSEND_ROW_FX_SEND;
            const cSceneSafeCell *cell = CellOf(area.mModel, column, row);
            // The model files a cell for a pair of headers even where the setting is lacking. A
            // missing setting is told by exists(), not by a null cell.
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->exists(), !(mono && pan)) << column->hash().toStdString() << row->hash().toStdString();
        }
    }
    // The count proves that the loop really met the pan columns: 128 inputs, 16 FX returns, 2 mono
    // groups and 2 stereo groups, 148 in all.
    EXPECT_EQ(pans, 128 + 16 + 2 + 2);
}

// StaticExists answers from the two types alone, so the rule is checked here without building an
// area. Column types run from 0 to 18, and 4, 7, 10 and 13 are the pans that a mono FX send lacks.
// A new column type needs the loop's bound and the first list extended.
TEST_F(FXSendSafesModel, TheCellsOfEachRowKind)
{
    const struct
    {
        eFXSendSafeRowType mRow;
        std::vector<int> mWithout;
    } kinds[] = {
        {FXSEND_ROW_NO_FX_SENDS, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {FXSEND_ROW_FX_SEND, {4, 7, 10, 13}},
        {FXSEND_ROW_STEREO_FX_SEND, {}},
    };
    for (const auto &kind : kinds)
        for (int column = 0; column < 19; ++column)
            EXPECT_EQ(tFXSends::StaticExists(eFXSendSafeColumnType(column), kind.mRow),
                      std::find(kind.mWithout.begin(), kind.mWithout.end(), column) == kind.mWithout.end())
                << "column " << column << ", row type " << int(kind.mRow);
}

TEST_F(FXSendSafesModel, NoFXSendsHasNoCell)
{
    sFXSends area(FXSends(0, 0));
    // With no FX sends the placeholder sits directly under the root, so child 0 is already the
    // leaf row.
    cSceneSafeHeader *none = area.Rows()->ChildHeaders()[0];
    for (cSceneSafeHeader *column : LeafHeaders(area.Columns()))
    {
        const cSceneSafeCell *cell = CellOf(area.mModel, column, none);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->exists()) << column->hash().toStdString();
    }
}

TEST_F(FXSendSafesModel, APairOfInputsHasOneSourceColumnOnItsLeftInput)
{
    sFXSends area(FXSends(1, 0), FirstPair());
    const cSceneSafeHeader *first = Child(Child(area.Columns(), "Routing"), "Inputs 1-12");
    ASSERT_NE(first, nullptr);
    // Twelve inputs with one pair among them leave eleven columns, yet the range keeps its caption
    // "Inputs 1-12". The pair is filed under number 0, its left input, and number 1 must not turn
    // up in the block.
    ASSERT_EQ(first->ChildHeaders().size(), 11);
    EXPECT_EQ(first->ChildHeaders()[0]->name(), area.mChannels.mProxies.GetProxies(INPUT_CHANNEL).At(0)->GetConsistentUniqueName());
    EXPECT_EQ(Keyed(first->ChildHeaders()[0]), (QStringList{"Sends 3,0;", "On 2,0;", "Pan 4,0;"}));
    for (const cSceneSafeHeader *input : first->ChildHeaders())
        for (const cSceneSafeHeader *leaf : input->ChildHeaders())
            EXPECT_NE(static_cast<const tColumn *>(leaf)->GetNumber(), 1);
}

TEST_F(FXSendSafesModel, TheLastFXSendBringsBackNoFXSendsAndAKeptOneKeepsItsCells)
{
    sFXSends area(FXSends(0, 0));
    ASSERT_EQ(Captions(area.Rows()), QStringList{"No FX Sends"});
    area.mChannels.Reconfigure(FXSends(1, 0));
    // Posted events and deferred deletes have to run before the tree is read, so that what is
    // compared is the settled state.
    RunEventLoop();
    ASSERT_EQ(area.Rows()->ChildHeaders().size(), 1);
    cSceneSafeHeader *row = area.Rows()->ChildHeaders()[0];
    EXPECT_EQ(row->hash(), "1,0;");
    cSceneSafeHeader *level = Child(area.Columns(), "Level");
    cSceneSafeCell *cell = CellOf(area.mModel, level, row);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->exists());
    // The state serves as a mark: a cell made anew in place of the kept one would not carry it.
    cell->setOnGS(cSceneSafeNode::On);

    // A second FX send: the first keeps its row and cells in the new range.
    area.mChannels.Reconfigure(FXSends(2, 0));
    RunEventLoop();
    ASSERT_EQ(Captions(area.Rows()), QStringList{"FXSends 1-2"});
    // The row was a direct child of the root and now sits one level lower, under the new range.
    // Both the row and its cell are compared by pointer, since equal keys alone would not show
    // that the objects were kept.
    EXPECT_EQ(area.Rows()->ChildHeaders()[0]->ChildHeaders()[0], row);
    EXPECT_EQ(CellOf(area.mModel, level, row), cell);
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);

    area.mChannels.Reconfigure(FXSends(0, 0));
    RunEventLoop();
    // From here the tree is judged by its keys alone. The pointers to the old row and cell are no
    // longer used, because the FX send they belonged to is gone.
    EXPECT_EQ(Keyed(area.Rows()), QStringList{"No FX Sends 0,0;"});
}

TEST_F(FXSendSafesModel, RenamesShowAtOnceOnTheRowAndTheSourceColumn)
{
    sFXSends area(FXSends(2, 0));
    cSceneSafeHeader *row = area.Rows()->ChildHeaders()[0]->ChildHeaders()[1];
    cSceneSafeHeader *input = Child(Child(area.Columns(), "Routing"), "Inputs 1-12")->ChildHeaders()[0];
    const QString rowName = row->name();
    // No event loop runs between the renames and the checks, so the new captions must arrive
    // within the call. The node name must stay as it was, and so must the captions of the leaves
    // under the input.
    area.mChannels.Rename(MONO_FX_SEND_CHANNEL, 1, "Plate");
    area.mChannels.Rename(INPUT_CHANNEL, 0, "Kick");
    EXPECT_EQ(row->displayName(), "Plate");
    EXPECT_EQ(row->name(), rowName);
    EXPECT_EQ(input->displayName(), "Kick");
    EXPECT_EQ(Captions(input), (QStringList{"Sends", "On", "Pan"}));
}
} // namespace FXSendSafesModelTest
