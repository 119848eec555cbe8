// The "DCAs" and "Mute Groups" safes areas over real channels and channel
// proxies: the one "Members" shape both build from the mixer and input
// configurations, each area's own columns and fixed rows, what a rebuild
// keeps, renames, and the membership cells tied to the DCA and mute group
// cells of the members' own areas.
#include "ChannelSafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafesModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace MembershipSafesModelsTest
{
using namespace ChannelSafesArea;
// The shape helpers take the header type as a template argument and print leaves as
// "name:type,index". Each area numbers its column types by its own enum, so the same number can
// mean different columns: type 11 is "Level" among the DCA columns but "Mute" among the mute group
// columns.
typedef cSceneSafeColumnHeaderImpl<eDCASafeColumnType> tDCAColumn;
typedef cSceneSafeRowHeaderImpl<eDCASafeRowType> tDCARow;
typedef cSceneSafeColumnHeaderImpl<eMuteGroupSafeColumnType> tMuteGroupColumn;
typedef cSceneSafeRowHeaderImpl<eMuteGroupSafeRowType> tMuteGroupRow;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class MembershipSafesModels : public cAreaTest
{
};

// A group over leaves as "caption[count]", any other node as Shape gives it.
template <typename Header>
QStringList MembersShape(const cSceneSafeHeader *members)
{
    // One entry per child, in child order, so index i below addresses the same node in both lists.
    QStringList shape = Shape<Header>(members);
    const QVector<cSceneSafeHeader *> children = members->ChildHeaders();
    for (int i = 0; i < children.size(); ++i)
    {
        // A leaf has nothing below it and keeps its text, and the check for empty comes first
        // because first() needs an element. Only the first grandchild is looked at, so a node
        // counts as a group over leaves by that one. Eight mono groups become "Grp 1-8[8]", while
        // "Group{Grp 1-2,St Grp 1-2}" stays as it is, its children being groups themselves.
        const QVector<cSceneSafeHeader *> below = children[i]->ChildHeaders();
        if (!below.isEmpty() && !below.first()->hasChildren())
            shape[i] = QStringLiteral("%1[%2]").arg(children[i]->displayName()).arg(below.size());
    }
    return shape;
}

// The expected "Input" node for all 128 inputs, with captions counted from 1.
QString InputShape()
{
    QStringList blocks;
    // Ten full blocks cover inputs 1 to 120: block 0 gives "Input 1-12" and block 9 gives "Input
    // 109-120". The remaining eight inputs form the short block added after the loop.
    for (int block = 0; block < 10; ++block)
        blocks << QStringLiteral("Input %1-%2").arg(block * 12 + 1).arg(block * 12 + 12);
    blocks << "Input 121-128";
    return QStringLiteral("Input{%1}").arg(blocks.join(','));
}

// The "Members" of both areas by configuration: categories in a fixed
// order, a category of one node replaced by that node, empty ones left out.
// A stereo mix is a left half only from an even bus: after an odd number
// of mono buses a stereo group, or the stereo main, has no column.
TEST_F(MembershipSafesModels, MembersFollowTheMixesAndTheMainsInBothAreas)
{
    // The input configuration is the default one in each case, so these two nodes open every
    // expected list and only the mixes and mains vary.
    const QString input = InputShape();
    const QString fxReturns = "FX Return{FX Ret 1-12,FX Ret 13-16}";
    // A single stereo main is a category of one node, so it appears as a bare leaf, here column
    // type 8 with index 0.
    const QString main = "Main 0:8,0";
    // The Mixer counts come in mono and stereo pairs: groups, auxes, FX sends, matrices, then the
    // main. Buses add up in that order, apart from the matrices, which come after the main. One
    // mono group puts the main on bus 1, so it has no column; adding a mono aux moves it to bus 2
    // and it appears. Three mono groups put the stereo group on bus 3 and the main on bus 5, so
    // both are missing. Thirteen groups split into 12 and 1, and the block of one keeps its
    // caption "Grp 13-13".
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mMembers;
    } cases[] = {
        {"no mixes, no main", Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE), {input, fxReturns}},
        {"one mono group", Mixer(1, 0, 0, 0), {input, fxReturns, "Mono Group 0:2,0"}},
        {"one mono group and a mono aux", Mixer(1, 0, 1, 0), {input, fxReturns, "Mono Group 0:2,0", "Mono Aux 0:4,0", main}},
        {"eight mono groups", Mixer(8, 0, 0, 0), {input, fxReturns, "Grp 1-8[8]", main}},
        {"thirteen mono groups", Mixer(13, 0, 1, 0), {input, fxReturns, "Group{Grp 1-12,Grp 13-13}", "Mono Aux 0:4,0", main}},
        {"two mono and two stereo groups", Mixer(2, 2, 0, 0), {input, fxReturns, "Group{Grp 1-2,St Grp 1-2}", main}},
        {"a stereo group after three mono ones is no left half", Mixer(3, 1, 0, 0), {input, fxReturns, "Grp 1-3[3]"}},
        {"twelve mono auxes", Mixer(0, 0, 12, 0), {input, fxReturns, "Aux 1-12[12]", main}},
        {"thirteen mono auxes", Mixer(1, 0, 13, 0), {input, fxReturns, "Mono Group 0:2,0", "Aux{Aux 1-12,Aux 13-13}", main}},
        {"FX sends", Mixer(0, 0, 0, 0, 2, 2), {input, fxReturns, "FX{FX 1-2,St FX 1-2}", main}},
        {"matrices after the main", Mixer(0, 0, 0, 0, 0, 0, 2, 2), {input, fxReturns, main, "Matrix{Mtx 1-2,St Mtx 1-2}"}},
        {"two mono mains",
         Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, false),
         {input, fxReturns, "Main 1-2[2]"}},
        {"every kind",
         Mixer(2, 2, 2, 2, 2, 2, 2, 2),
         {input, fxReturns, "Group{Grp 1-2,St Grp 1-2}", "Aux{Aux 1-2,St Aux 1-2}", "FX{FX 1-2,St FX 1-2}", main,
          "Matrix{Mtx 1-2,St Mtx 1-2}"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        // A fatal assertion leaves the whole test, so an invalid mixer in the table also stops the
        // cases after it.
        ASSERT_TRUE(c.mMixer.IsValid());
        // Declared before the areas that use it, so it is destroyed after them. Both areas are
        // built over the same channels and must give the same "Members".
        sChannels channels(c.mMixer, sInputConfigurationSettings());
        sArea<cDCASafesModel> dcas(channels);
        sArea<cMuteGroupSafesModel> muteGroups(channels);
        const cSceneSafeHeader *dcaMembers = Child(dcas.Columns(), "Members");
        const cSceneSafeHeader *muteGroupMembers = Child(muteGroups.Columns(), "Members");
        ASSERT_NE(dcaMembers, nullptr);
        ASSERT_NE(muteGroupMembers, nullptr);
        // Joined into one std::string so that a failure prints both shapes as readable text.
        EXPECT_EQ(MembersShape<tDCAColumn>(dcaMembers).join(" | ").toStdString(), c.mMembers.join(" | ").toStdString());
        EXPECT_EQ(MembersShape<tMuteGroupColumn>(muteGroupMembers).join(" | ").toStdString(),
                  c.mMembers.join(" | ").toStdString());
        EXPECT_EQ(dcaMembers->name(), "Members");
    }
}

// Each block of inputs over the left halves in it, still named by the
// numbers it spans; a pair keeps the left input's column and cells.
TEST_F(MembershipSafesModels, InputColumnsAreTheLeftHalvesInBlocksOfTwelve)
{
    sChannels channels(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    sArea<cDCASafesModel> area(channels);
    cSceneSafeHeader *inputs = Child(Child(area.Columns(), "Members"), "Input");
    ASSERT_NE(inputs, nullptr);
    cSceneSafeHeader *first = inputs->ChildHeaders()[0];
    // Fatal, because the children of this block are indexed further down.
    ASSERT_EQ(first->ChildHeaders().size(), 12);
    QStringList last;
    // The last block holds indices 120 to 127, captioned 121 to 128. Leaf names come from the
    // channel proxies, and the index after the comma is the zero-based channel.
    for (int input = 120; input < 128; ++input)
        last << QStringLiteral("%1:0,%2").arg(channels.Proxy(INPUT_CHANNEL, input)->name()).arg(input);
    EXPECT_EQ(Leaves<tDCAColumn>(inputs->ChildHeaders()[10]), last);
    EXPECT_EQ(first->ChildHeaders()[0]->name(), "Input 0");
    const cSceneSafeHeader *fxReturns = Child(Child(area.Columns(), "Members"), "FX Return");
    ASSERT_NE(fxReturns, nullptr);
    EXPECT_EQ(fxReturns->ChildHeaders()[0]->ChildHeaders().size(), 12);
    // The second block starts at FX return index 12, so its fourth leaf is index 15, under column
    // type 1.
    EXPECT_EQ(Leaf<tDCAColumn>(fxReturns->ChildHeaders()[1]->ChildHeaders()[3]),
              QStringLiteral("%1:1,15").arg(channels.Proxy(FX_RETURN_CHANNEL, 15)->name()));

    // The cells of inputs 0 and 1 in the same DCA row: the first must survive the pairing, the
    // second must go with its column.
    cSceneSafeCell *kept = channels.mManager.GetCell(DCA_COL_INPUT, 0, DCA_ROW_DCA, 4);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(channels.mManager.GetCell(DCA_COL_INPUT, 1, DCA_ROW_DCA, 4), nullptr);
    kept->setOnRF(cSceneSafeNode::On);
    // Copied before the pairing, since the old block header is not used again afterwards. The
    // caption stays "Input 1-12", so the key is what tells the block of 11 columns from the block
    // of 12.
    const QString oldKey = first->hash();

    // Pair 0 joins inputs 0 and 1. The event loop has to run before the tree is read, and the
    // headers are looked up afresh from the root rather than through the earlier pointers.
    channels.Pair(Pairs({0}));
    RunEventLoop();
    inputs = Child(Child(area.Columns(), "Members"), "Input");
    cSceneSafeHeader *paired = inputs->ChildHeaders()[0];
    EXPECT_EQ(paired->displayName(), "Input 1-12");
    EXPECT_EQ(paired->ChildHeaders().size(), 11);
    EXPECT_NE(paired->hash(), oldKey);
    EXPECT_EQ(channels.mManager.GetCell(DCA_COL_INPUT, 1, DCA_ROW_DCA, 4), nullptr);
    // Compares the pointer as well as the setting: the left input keeps the very same cell object,
    // not a new one with a copied value.
    EXPECT_EQ(channels.mManager.GetCell(DCA_COL_INPUT, 0, DCA_ROW_DCA, 4), kept);
    EXPECT_EQ(kept->onRF(), cSceneSafeNode::On);

    // Every input paired: a block ends on a right half and still names it.
    channels.Pair(EveryPair());
    RunEventLoop();
    inputs = Child(Child(area.Columns(), "Members"), "Input");
    ASSERT_EQ(inputs->ChildHeaders().size(), 11);
    EXPECT_EQ(inputs->ChildHeaders()[0]->displayName(), "Input 1-12");
    // Twelve inputs make six pairs, with left halves at indices 0, 2, 4, 6, 8 and 10. The caption
    // still ends at 12, the right half of the last pair. The final block of eight inputs has four
    // columns.
    EXPECT_EQ(inputs->ChildHeaders()[0]->ChildHeaders().size(), 6);
    EXPECT_EQ(inputs->ChildHeaders()[10]->displayName(), "Input 121-128");
    EXPECT_EQ(inputs->ChildHeaders()[10]->ChildHeaders().size(), 4);
}

// The areas' own columns after "Members", and their rows: the DCAs by
// their proxies, the mute groups fixed; a cell in every row for every
// leaf column.
TEST_F(MembershipSafesModels, EachAreaHasItsOwnColumnsAndRows)
{
    // One mixer with every kind of mix and one with none at all, to show that the areas' own
    // columns and rows do not depend on the mixes.
    for (const sMixerConfigurationSettings &mixer :
         {Mixer(2, 2, 2, 2, 2, 2, 2, 2), Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE)})
    {
        sChannels channels(mixer, EveryPair());
        sArea<cDCASafesModel> dcas(channels);
        sArea<cMuteGroupSafesModel> muteGroups(channels);
        EXPECT_EQ(dcas.mModel.name(), "DCAs");
        EXPECT_EQ(muteGroups.mModel.name(), "Mute Groups");

        EXPECT_EQ(dcas.Columns()->name(), "All Columns");
        EXPECT_EQ(Captions(dcas.Columns()), QStringList({"Members", "Level", "Mute", "Name & Colour"}));
        // mid(1) drops the entry for "Members", which is a group and not a leaf.
        EXPECT_EQ(Leaves<tDCAColumn>(dcas.Columns()).mid(1),
                  QStringList({"Level:11,0", "Mute:12,0", "Name & Colour:13,0"}));
        // Fatal, because the second block is indexed below.
        ASSERT_EQ(Captions(dcas.Rows()), QStringList({"DCAs 1-12", "DCAs 13-24"}));
        QStringList dcaRows;
        QStringList expectedDCARows;
        // The rows sit in two blocks of twelve, so their leaves are strung together to compare all
        // 24 in one list.
        for (const cSceneSafeHeader *block : dcas.Rows()->ChildHeaders())
            dcaRows += Leaves<tDCARow>(block);
        for (int dca = 0; dca < 24; ++dca)
            expectedDCARows << QStringLiteral("%1:0,%2").arg(channels.Proxy(DCA_CHANNEL, dca)->name()).arg(dca);
        EXPECT_EQ(dcaRows, expectedDCARows);
        // Block 1, position 11 is index 1 * 12 + 11 = 23. The default proxy name counts from 0,
        // while the block caption "DCAs 13-24" counts from 1.
        EXPECT_EQ(dcas.Rows()->ChildHeaders()[1]->ChildHeaders()[11]->name(), "DCA 23");

        EXPECT_EQ(Captions(muteGroups.Columns()), QStringList({"Members", "Mute"}));
        EXPECT_EQ(Leaf<tMuteGroupColumn>(muteGroups.Columns()->ChildHeaders()[1]), "Mute:11,0");
        QStringList muteGroupRows;
        // Mute group names count from 1 and their indices from 0, so the first row reads "Mute
        // Group 1:0,0". The eight rows hang directly under the root, without blocks.
        for (int i = 0; i < 8; ++i)
            muteGroupRows << QStringLiteral("Mute Group %1:0,%2").arg(i + 1).arg(i);
        EXPECT_EQ(Leaves<tMuteGroupRow>(muteGroups.Rows()), muteGroupRows);
        EXPECT_EQ(muteGroups.Rows()->ChildHeaders()[7]->name(), "Mute Group 8");

        // The model's cells include parent cells for the groups, so only existing cells without
        // children are counted. The total must be rows times leaf columns: the 64 columns of the
        // paired inputs alone account for 64 * 24 = 1536 DCA cells.
        int leafCells = 0;
        for (const cSceneSafeCell *cell : dcas.mModel.cells())
            leafCells += cell->children().isEmpty() && cell->exists() ? 1 : 0;
        EXPECT_EQ(leafCells, 24 * CountLeaves(dcas.Columns()));
        leafCells = 0;
        for (const cSceneSafeCell *cell : muteGroups.mModel.cells())
            leafCells += cell->children().isEmpty() && cell->exists() ? 1 : 0;
        EXPECT_EQ(leafCells, 8 * CountLeaves(muteGroups.Columns()));
        // The last row of each area, looked up through the manager by type and index rather than
        // through the model.
        EXPECT_NE(channels.mManager.GetCell(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, 7), nullptr);
        EXPECT_NE(channels.mManager.GetCell(DCA_COL_NAME_AND_COLOUR, 0, DCA_ROW_DCA, 23), nullptr);
    }
}

// Two new mono groups (two, so that the stereo main stays on an even bus):
// their columns and cells join; the rows and every cell that stays are the
// ones the user set, in both areas.
TEST_F(MembershipSafesModels, NewGroupsAddTheirColumnsAndKeepTheRest)
{
    sChannels channels(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    sArea<cDCASafesModel> dcas(channels);
    sArea<cMuteGroupSafesModel> muteGroups(channels);
    // The row headers are kept as pointers, so the comparison at the end tests that they are the
    // same objects in the same order, not just rows with equal names.
    std::vector<cSceneSafeHeader *> dcaRows;
    std::vector<cSceneSafeHeader *> muteGroupRows;
    LeafHeaders(dcas.Rows(), dcaRows);
    LeafHeaders(muteGroups.Rows(), muteGroupRows);
    // One cell from a column of the area's own and one from a member column, each in a different
    // area and with a different flag set, so that both kinds are shown to survive.
    cSceneSafeCell *level = channels.mManager.GetCell(DCA_COL_LEVEL, 0, DCA_ROW_DCA, 17);
    cSceneSafeCell *member = channels.mManager.GetCell(MUTEGROUP_COL_GROUP, 1, MUTEGROUP_ROW_MUTE_GROUP, 2);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(member, nullptr);
    level->setOnGS(cSceneSafeNode::On);
    member->setOnUF(cSceneSafeNode::On);
    // Group index 2 has no cell yet, which makes the same lookup after the change proof of a new
    // column.
    EXPECT_EQ(channels.mManager.GetCell(DCA_COL_GROUP, 2, DCA_ROW_DCA, 0), nullptr);
    const int dcaCells = dcas.mModel.cells().size();

    // Two more mono groups raise the buses before the main from 4 to 6, still even, so the main
    // column stays.
    channels.Reconfigure(Mixer(4, 0, 2, 0), sInputConfigurationSettings());
    RunEventLoop();
    // Index 2 is the third node of "Members", after "Input" and "FX Return".
    EXPECT_EQ(MembersShape<tDCAColumn>(Child(dcas.Columns(), "Members"))[2], "Grp 1-4[4]");
    EXPECT_NE(channels.mManager.GetCell(DCA_COL_GROUP, 2, DCA_ROW_DCA, 0), nullptr);
    EXPECT_NE(channels.mManager.GetCell(DCA_COL_GROUP, 3, DCA_ROW_DCA, 23), nullptr);
    EXPECT_NE(channels.mManager.GetCell(MUTEGROUP_COL_GROUP, 2, MUTEGROUP_ROW_MUTE_GROUP, 7), nullptr);
    EXPECT_GT(dcas.mModel.cells().size(), dcaCells);
    EXPECT_EQ(channels.mManager.GetCell(DCA_COL_LEVEL, 0, DCA_ROW_DCA, 17), level);
    EXPECT_EQ(channels.mManager.GetCell(MUTEGROUP_COL_GROUP, 1, MUTEGROUP_ROW_MUTE_GROUP, 2), member);
    EXPECT_EQ(level->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(member->onUF(), cSceneSafeNode::On);
    std::vector<cSceneSafeHeader *> after;
    LeafHeaders(dcas.Rows(), after);
    EXPECT_EQ(after, dcaRows);
    after.clear();
    LeafHeaders(muteGroups.Rows(), after);
    EXPECT_EQ(after, muteGroupRows);
}

// A renamed member or DCA shows its new name at once; a rebuild keeps the
// header, which a later rename reaches once.
TEST_F(MembershipSafesModels, MembersAndDCAsFollowRenamesWithoutARebuild)
{
    sChannels channels(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    sArea<cDCASafesModel> dcas(channels);
    sArea<cMuteGroupSafesModel> muteGroups(channels);
    // Block 1, position 0 is input index 12. "Aux 1-2" is found directly under "Members" because
    // it is the only aux node and so replaces its category.
    cSceneSafeHeader *dcaInput = Child(Child(dcas.Columns(), "Members"), "Input")->ChildHeaders()[1]->ChildHeaders()[0];
    cSceneSafeHeader *muteGroupAux = Child(Child(muteGroups.Columns(), "Members"), "Aux 1-2")->ChildHeaders()[1];
    cSceneSafeHeader *dcaRow = dcas.Rows()->ChildHeaders()[0]->ChildHeaders()[6];
    EXPECT_EQ(dcaInput->name(), "Input 12");
    EXPECT_EQ(muteGroupAux->name(), "Mono Aux 1");
    EXPECT_EQ(dcaRow->name(), "DCA 6");

    // The new names are checked without running the event loop, so a rename has to reach the
    // headers within the call itself.
    channels.Rename(INPUT_CHANNEL, 12, "Kick");
    channels.Rename(MONO_AUX_CHANNEL, 1, "Drummer");
    channels.Rename(DCA_CHANNEL, 6, "Band");
    EXPECT_EQ(dcaInput->displayName(), "Kick");
    EXPECT_EQ(muteGroupAux->displayName(), "Drummer");
    EXPECT_EQ(dcaRow->displayName(), "Band");

    // Taken as a baseline instead of a fixed number; only the change across the rebuilds matters.
    const int connections = RenameConnections(channels.Proxy(DCA_CHANNEL, 6));
    EXPECT_GE(connections, 1);
    // Several rebuilds, so that a connection added by each one would show up as a growing count.
    for (int rebuild = 0; rebuild < 3; ++rebuild)
        channels.Rebuild();
    RunEventLoop();
    EXPECT_EQ(RenameConnections(channels.Proxy(DCA_CHANNEL, 6)), connections) << "one connection per header";
    EXPECT_EQ(dcas.Rows()->ChildHeaders()[0]->ChildHeaders()[6], dcaRow);
    EXPECT_EQ(dcaRow->displayName(), "Band");
    // The spy starts after the rebuilds and sees just the next rename. A count of 1 means that the
    // header announces the change a single time, however often the area was rebuilt.
    QSignalSpy renamed(dcaRow, &cSceneSafeHeader::displayNameChanged);
    channels.Rename(DCA_CHANNEL, 6, "Strings");
    EXPECT_EQ(dcaRow->displayName(), "Strings");
    EXPECT_EQ(renamed.count(), 1);
}

// With the members' own areas built too, the scene-safe manager ties each
// membership cell to the DCA or mute group cell of the member's row; the
// groups' own settings stay apart.
TEST_F(MembershipSafesModels, MembershipCellsAreTwinsOfTheMembersOwnCells)
{
    // Pair 1 joins input indices 2 and 3, which are inputs 3 and 4 in the case names.
    sChannels channels(Mixer(2, 0, 2, 0), Pairs({1}));
    sArea<cInputSafesModel> inputs(channels);
    sArea<cFXReturnSafesModel> fxReturns(channels);
    sArea<cDCASafesModel> dcas(channels);
    sArea<cMuteGroupSafesModel> muteGroups(channels);
    // Called once all four areas are built, so both cells of each expected couple exist by then.
    channels.mManager.SetStaticTwins();
    const cUISceneSafeManager &m = channels.mManager;
    // The two cells of a case are mirror images: the membership cell has the member as column and
    // the DCA or mute group as row, the member's own cell has them swapped. Case names count from
    // 1 and the arguments from 0, so input 14 in DCA 6 is column 13, row 5 on one side and column
    // 5, row 13 on the other. Input rows are split into groupings, hence the lookup of the row
    // type from the input index.
    const struct
    {
        const char *mCase;
        cSceneSafeCell *mMember;
        cSceneSafeCell *mOwn;
    } cases[] = {
        {"input 14 in DCA 6", m.GetCell(DCA_COL_INPUT, 13, DCA_ROW_DCA, 5),
         m.GetCell(INPUT_COL_DCA, 5, GetInputRowGrouping(13), 13)},
        {"the pair of inputs 3 and 4 in DCA 1", m.GetCell(DCA_COL_INPUT, 2, DCA_ROW_DCA, 0),
         m.GetCell(INPUT_COL_DCA, 0, GetInputRowGrouping(2), 2)},
        {"FX return 16 in DCA 24", m.GetCell(DCA_COL_FX_RETURN, 15, DCA_ROW_DCA, 23),
         m.GetCell(FXRETURN_COL_DCA, 23, FXRETURN_ROW_FX_RETURN, 15)},
        {"input 128 in mute group 8", m.GetCell(MUTEGROUP_COL_INPUT, 127, MUTEGROUP_ROW_MUTE_GROUP, 7),
         m.GetCell(INPUT_COL_MUTE_GROUP, 7, GetInputRowGrouping(127), 127)},
        {"FX return 1 in mute group 1", m.GetCell(MUTEGROUP_COL_FX_RETURN, 0, MUTEGROUP_ROW_MUTE_GROUP, 0),
         m.GetCell(FXRETURN_COL_MUTE_GROUP, 0, FXRETURN_ROW_FX_RETURN, 0)},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_NE(c.mMember, nullptr);
        ASSERT_NE(c.mOwn, nullptr);
        // The link has to hold from both ends. The settings are then written once from each side
        // with different flags, GS from the membership cell and RF from the member's cell, so each
        // direction is tested by itself.
        EXPECT_EQ(c.mMember->uniqueTwin(), c.mOwn);
        EXPECT_EQ(c.mOwn->uniqueTwin(), c.mMember);
        c.mMember->setOnGS(cSceneSafeNode::On);
        EXPECT_EQ(c.mOwn->onGS(), cSceneSafeNode::On);
        c.mOwn->setOnRF(cSceneSafeNode::On);
        EXPECT_EQ(c.mMember->onRF(), cSceneSafeNode::On);
    }
    // Input 4 is the right half of its pair: no column of its own.
    EXPECT_EQ(m.GetCell(DCA_COL_INPUT, 3, DCA_ROW_DCA, 0), nullptr);
    // These cells have no counterpart in the input or FX return areas. The DCA ones are in row 5,
    // the row whose input 14 cell does have a twin, so the link belongs to the single cell and not
    // to its row.
    for (cSceneSafeCell *own : {m.GetCell(DCA_COL_LEVEL, 0, DCA_ROW_DCA, 5), m.GetCell(DCA_COL_MUTE, 0, DCA_ROW_DCA, 5),
                                m.GetCell(DCA_COL_NAME_AND_COLOUR, 0, DCA_ROW_DCA, 5),
                                m.GetCell(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, 3)})
    {
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->uniqueTwin(), nullptr);
    }
}
} // namespace MembershipSafesModelsTest
