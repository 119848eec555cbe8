// The "FX Returns" safes area over real channels and channel proxies: the
// sixteen rows whatever the rack, the root columns by the mains and the
// mixes of the mixer configuration, the sends to every kind of mix, the
// DCA and mute group columns, the cells, and the strips' headers following
// renames without a rebuild.
#include "ChannelSafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace FXReturnSafesModelTest
{
using namespace ChannelSafesArea;
// Leaf and Leaves cast to these without a check, so tColumn goes only with leaf headers under
// Columns() and tRow only with leaf headers under Rows(); a group header must be compared by
// caption or name instead.
typedef cSceneSafeColumnHeaderImpl<eFXReturnSafeColumnType> tColumn;
typedef cSceneSafeRowHeaderImpl<eFXReturnSafeRowType> tRow;

// Adds nothing of its own: the inherited SetUp swaps in a switch factory that makes no switches,
// and TearDown runs the deferred deletions before the next test starts.
class FXReturnSafesModel : public cAreaTest
{
};

// The full root row in display order. The comparisons are between ordered lists, so a column in
// the wrong place fails just like a missing one.
const QStringList ROOT_COLUMNS = {"Mute",        "Level",            "Main On",      "Pan",
                                  "Routing",     "IEM / Wedge",      "DCAs & Mute Grps", "Name & Colour"};

// Builds a fresh area for each mixer and compares the whole root caption list, then the type and
// index of those root columns that are leaves.
TEST_F(FXReturnSafesModel, TheRootColumnsFollowTheMainsAndTheMixes)
{
    // removeOne matches the exact text and keeps the order of the rest, so dropping "Main On"
    // leaves "Pan" right after "Level". A caption changed only in ROOT_COLUMNS would no longer be
    // removed here.
    QStringList noMain = ROOT_COLUMNS;
    noMain.removeOne("Main On");
    QStringList noRouting = ROOT_COLUMNS;
    noRouting.removeOne("Routing");
    QStringList neither = noMain;
    neither.removeOne("Routing");
    // Mains and mixes vary independently, giving all four combinations. The last case sets only
    // the seventh count, one mono matrix, to show that a single mix of a kind other than group or
    // aux is enough for "Routing".
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mRoot;
    } cases[] = {
        {"groups and auxes", Mixer(2, 0, 2, 0), ROOT_COLUMNS},
        {"no main: Pan follows Level", Mixer(2, 0, 2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE), noMain},
        {"no mixes: IEM / Wedge follows Pan", Mixer(0, 0, 0, 0), noRouting},
        {"neither", Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE), neither},
        {"only a matrix", Mixer(0, 0, 0, 0, 0, 0, 1, 0), ROOT_COLUMNS},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_TRUE(c.mMixer.IsValid());
        sChannels channels(c.mMixer, sInputConfigurationSettings());
        // Declared after channels so that it is destroyed first: its model is built on the manager
        // that channels owns.
        sArea<cFXReturnSafesModel> area(channels);
        EXPECT_EQ(area.mModel.name(), "FX Returns");
        EXPECT_EQ(area.Columns()->displayName(), "All Columns");
        EXPECT_EQ(area.Columns()->name(), "All Columns");
        EXPECT_EQ(Captions(area.Columns()), c.mRoot);
        // Written as Leaf prints them, "caption:type,index". "Routing" and "DCAs & Mute Grps" are
        // left out because they are groups, which Leaf must not be given.
        const QStringList leaves = {"Mute:1,0",        "Level:0,0",         "Main On:20,0",
                                    "Pan:2,0",         "IEM / Wedge:21,0", "Name & Colour:24,0"};
        for (const QString &leaf : leaves)
        {
            // The text before the first colon is the caption, so "IEM / Wedge:21,0" looks up "IEM
            // / Wedge".
            const cSceneSafeHeader *header = Child(area.Columns(), leaf.section(':', 0, 0));
            // "Main On" is absent in the two cases without a main. Skipping it hides nothing, as
            // the caption list compared above already fixes which columns must exist.
            if (header == nullptr)
                continue;
            EXPECT_EQ(Leaf<tColumn>(header), leaf);
            EXPECT_EQ(header->name(), leaf.section(':', 0, 0));
        }
    }
}

// Under "Routing", by node name: each kind in its blocks of twelve, a lone
// destination on its own.
TEST_F(FXReturnSafesModel, RoutingHoldsEveryKindOfMixInItsOrder)
{
    // A destination that is the only one of its kind stands without a range and shows its
    // zero-based node name, "Mono Aux 0". A remainder after a full block still gets a range:
    // thirteen auxes give "Aux 1-12" and then "Aux 13-13".
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mRouting;
    } cases[] = {
        {"one mono aux", Mixer(0, 0, 1, 0), {"Mono Aux 0"}},
        {"four mono groups", Mixer(4, 0, 0, 0), {"Grp 1-4"}},
        {"twelve mono auxes", Mixer(0, 0, 12, 0), {"Aux 1-12"}},
        {"thirteen mono auxes", Mixer(0, 0, 13, 0), {"Aux 1-12", "Aux 13-13"}},
        {"two stereo matrices", Mixer(0, 0, 0, 0, 0, 0, 0, 2), {"St Mtx 1-2"}},
        {"every kind",
         Mixer(2, 2, 2, 2, 2, 2, 2, 2),
         {"Grp 1-2", "St Grp 1-2", "Aux 1-2", "St Aux 1-2", "FX 1-2", "St FX 1-2", "Mtx 1-2", "St Mtx 1-2"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_TRUE(c.mMixer.IsValid());
        sChannels channels(c.mMixer, sInputConfigurationSettings());
        sArea<cFXReturnSafesModel> area(channels);
        const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
        ASSERT_NE(routing, nullptr);
        EXPECT_EQ(Names(routing), c.mRouting);
    }
}

// A group is one leaf named after the group; an aux, FX send or matrix a
// group named after the mix over "Sends", "On" and, stereo, "Pan", each
// at the mix's number.
TEST_F(FXReturnSafesModel, EachDestinationHasTheColumnsOfItsKind)
{
    // Two of every kind, so that each kind gets a range group and the strip looked at has index 1;
    // a column that ignored its number and stayed at 0 would be noticed.
    const sMixerConfigurationSettings mixer = Mixer(2, 2, 2, 2, 2, 2, 2, 2);
    ASSERT_TRUE(mixer.IsValid());
    sChannels channels(mixer, sInputConfigurationSettings());
    sArea<cFXReturnSafesModel> area(channels);
    const cSceneSafeHeader *routing = Child(area.Columns(), "Routing");
    ASSERT_NE(routing, nullptr);
    // "Sends" comes before "On" although its type number is the higher one, for example 6 and 5
    // for a mono aux. The order of columns therefore can't be derived from the type numbers.
    const struct
    {
        eChannelStripType mStrip;
        const char *mRange;
        QStringList mSecond; // empty: the destination is one leaf
        // Read only when mSecond is empty; the 0 in the other rows is a filler and is not
        // compared.
        int mLeafType;
    } cases[] = {
        {MONO_GROUP_CHANNEL, "Grp 1-2", {}, 3},
        {STEREO_GROUP_CHANNEL, "St Grp 1-2", {}, 4},
        {MONO_AUX_CHANNEL, "Aux 1-2", {"Sends:6,1", "On:5,1"}, 0},
        {STEREO_AUX_CHANNEL, "St Aux 1-2", {"Sends:8,1", "On:7,1", "Pan:9,1"}, 0},
        {MONO_FX_SEND_CHANNEL, "FX 1-2", {"Sends:11,1", "On:10,1"}, 0},
        {STEREO_FX_SEND_CHANNEL, "St FX 1-2", {"Sends:13,1", "On:12,1", "Pan:14,1"}, 0},
        {MONO_MATRIX_CHANNEL, "Mtx 1-2", {"Sends:16,1", "On:15,1"}, 0},
        {STEREO_MATRIX_CHANNEL, "St Mtx 1-2", {"Sends:18,1", "On:17,1", "Pan:19,1"}, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mRange);
        const cSceneSafeHeader *range = Child(routing, c.mRange);
        ASSERT_NE(range, nullptr);
        // Must stop the test on failure, because the next line indexes the second child.
        ASSERT_EQ(range->ChildHeaders().size(), 2);
        const cSceneSafeHeader *second = range->ChildHeaders()[1];
        const cChannelProxy *proxy = channels.Proxy(c.mStrip, 1);
        EXPECT_EQ(second->displayName(), proxy->name());
        EXPECT_EQ(second->name(), proxy->GetConsistentUniqueName());
        if (c.mSecond.isEmpty())
            EXPECT_EQ(Leaf<tColumn>(second), QStringLiteral("%1:%2,1").arg(proxy->name()).arg(c.mLeafType));
        else
            EXPECT_EQ(Leaves<tColumn>(second), c.mSecond);
    }
}

// Runs once with mixes and a main and once with neither, expecting the same membership columns
// both times.
TEST_F(FXReturnSafesModel, DCAsAndMuteGroupsAreAlwaysTwentyFourAndEight)
{
    for (const sMixerConfigurationSettings &mixer :
         {Mixer(2, 0, 2, 0), Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE)})
    {
        sChannels channels(mixer, sInputConfigurationSettings());
        sArea<cFXReturnSafesModel> area(channels);
        const cSceneSafeHeader *memberships = Child(area.Columns(), "DCAs & Mute Grps");
        ASSERT_NE(memberships, nullptr);
        ASSERT_EQ(Captions(memberships), QStringList({"DCAs 1-12", "DCAs 13-24", "Mute Grp 1-8"}));
        QStringList dcas;
        // Indexes run on across the blocks: the first leaf of "DCAs 13-24" is 12, not 0. The
        // captions come from the proxies, since a DCA can be renamed.
        for (int dca = 12; dca < 24; ++dca)
            dcas << QStringLiteral("%1:22,%2").arg(channels.Proxy(DCA_CHANNEL, dca)->name()).arg(dca);
        EXPECT_EQ(Leaves<tColumn>(memberships->ChildHeaders()[1]), dcas);
        EXPECT_EQ(memberships->ChildHeaders()[0]->ChildHeaders().size(), 12);
        // Captions count from 1 and indexes from 0, so the list runs from "Mute Grp 1:23,0" to
        // "Mute Grp 8:23,7".
        QStringList muteGroups;
        for (int i = 0; i < 8; ++i)
            muteGroups << QStringLiteral("Mute Grp %1:23,%2").arg(i + 1).arg(i);
        EXPECT_EQ(Leaves<tColumn>(memberships->ChildHeaders()[2]), muteGroups);
    }
}

// Sixteen rows, one per return, whatever the mixes and the input pairs;
// every leaf column has a filed, existing cell in each.
TEST_F(FXReturnSafesModel, TheRowsAreTheSixteenReturnsWhateverTheConfiguration)
{
    const struct
    {
        const char *mCase;
        sMixerConfigurationSettings mMixer;
        sInputConfigurationSettings mInput;
    } cases[] = {
        {"groups and auxes", Mixer(2, 0, 2, 0), sInputConfigurationSettings()},
        {"every kind, every input paired", Mixer(2, 2, 2, 2, 2, 2, 2, 2), EveryPair()},
        {"nothing", Mixer(0, 0, 0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE), sInputConfigurationSettings()},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        ASSERT_TRUE(c.mMixer.IsValid());
        sChannels channels(c.mMixer, c.mInput);
        sArea<cFXReturnSafesModel> area(channels);
        const cSceneSafeHeader *rows = area.Rows();
        EXPECT_EQ(rows->name(), "All Rows");
        ASSERT_EQ(Captions(rows), QStringList({"FXRet 1-12", "FXRet 13-16"}));
        QStringList expected;
        QStringList actual;
        // One flat list over both blocks, which also checks that the second block starts at index
        // 12. All rows have type 0.
        for (int fxReturn = 0; fxReturn < 16; ++fxReturn)
            expected << QStringLiteral("%1:0,%2").arg(channels.Proxy(FX_RETURN_CHANNEL, fxReturn)->name()).arg(fxReturn);
        for (const cSceneSafeHeader *block : rows->ChildHeaders())
            actual += Leaves<tRow>(block);
        EXPECT_EQ(actual, expected);
        // Block 1 starts at 12, so its child 3 is return 15.
        EXPECT_EQ(rows->ChildHeaders()[1]->ChildHeaders()[3]->name(), "FX Return 15");

        std::vector<cSceneSafeHeader *> columns;
        LeafHeaders(area.Columns(), columns);
        int filed = 0;
        for (const cSceneSafeHeader *column : columns)
            for (int fxReturn = 0; fxReturn < 16; ++fxReturn)
            {
                const auto *leaf = static_cast<const tColumn *>(column);
                // Looks the cell up in the manager by type and number, not by header pointers, so
                // it checks how the model filed its cells.
                const cSceneSafeCell *cell = channels.mManager.GetCell(leaf->GetType(), leaf->GetNumber(),
                                                                       FXRETURN_ROW_FX_RETURN, UBYTE(fxReturn));
                ASSERT_NE(cell, nullptr) << Leaf<tColumn>(column).toStdString();
                EXPECT_TRUE(cell->exists());
                ++filed;
            }
        // Compares two separate walks of the column tree. With no main and no mixes there are 5
        // root leaves, 24 DCAs and 8 mute groups: 37 columns, so 592 cells.
        EXPECT_EQ(filed, 16 * CountLeaves(area.Columns()));
        // Cells with children are left out. Equal counts mean the model holds no childless cell
        // beyond those found through the manager.
        int leafCells = 0;
        for (const cSceneSafeCell *cell : area.mModel.cells())
            leafCells += cell->children().isEmpty() ? 1 : 0;
        EXPECT_EQ(leafCells, filed);
    }
}

// A rename shows at once on the mix's group (not on its sends), the DCA's
// column and the return's row; rebuilds keep the headers, and a rename
// reaches each once however many rebuilds it survived.
TEST_F(FXReturnSafesModel, StripHeadersFollowRenamesWithoutARebuild)
{
    sChannels channels(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    sArea<cFXReturnSafesModel> area(channels);
    // Rows split after twelve, so block 1, child 2 is return 12 + 2 = 14. The three pointers are
    // taken before the renames and used throughout, which is what shows that the headers are
    // updated in place.
    cSceneSafeHeader *row = area.Rows()->ChildHeaders()[1]->ChildHeaders()[2];
    cSceneSafeHeader *aux = Child(Child(area.Columns(), "Routing"), "Aux 1-2")->ChildHeaders()[1];
    cSceneSafeHeader *dca = Child(area.Columns(), "DCAs & Mute Grps")->ChildHeaders()[0]->ChildHeaders()[4];
    EXPECT_EQ(row->name(), "FX Return 14");
    EXPECT_EQ(aux->name(), "Mono Aux 1");

    channels.Rename(FX_RETURN_CHANNEL, 14, "Plate");
    channels.Rename(MONO_AUX_CHANNEL, 1, "Drummer");
    channels.Rename(DCA_CHANNEL, 4, "Vocals");
    EXPECT_EQ(row->displayName(), "Plate");
    EXPECT_EQ(aux->displayName(), "Drummer");
    EXPECT_EQ(dca->displayName(), "Vocals");
    EXPECT_EQ(Captions(aux), QStringList({"Sends", "On"}));

    // Taken as a baseline rather than expected to be 1, because other objects may listen to the
    // same proxy. Only growth over the rebuilds counts as a failure.
    const int connections = RenameConnections(channels.Proxy(MONO_AUX_CHANNEL, 1));
    EXPECT_GE(connections, 1);
    for (int rebuild = 0; rebuild < 3; ++rebuild)
        area.mModel.Rebuild(channels.mProxies, channels.mSurface);
    // Must come before the count: a header waiting for deferred deletion would still be connected
    // and be counted.
    RunEventLoop();
    EXPECT_EQ(RenameConnections(channels.Proxy(MONO_AUX_CHANNEL, 1)), connections) << "one connection per header";
    EXPECT_EQ(area.Rows()->ChildHeaders()[1]->ChildHeaders()[2], row);
    EXPECT_EQ(row->displayName(), "Plate");
    EXPECT_EQ(row->name(), "FX Return 14");
    // Created after the rebuilds, so it counts only the signals caused by the next rename.
    QSignalSpy renamed(aux, &cSceneSafeHeader::displayNameChanged);
    channels.Rename(MONO_AUX_CHANNEL, 1, "Bass");
    EXPECT_EQ(aux->displayName(), "Bass");
    EXPECT_EQ(renamed.count(), 1);
}

// A new aux: its columns and cells are new, and every cell of a pair that
// stays keeps its states; the rows are the same headers throughout.
TEST_F(FXReturnSafesModel, ANewMixAddsItsColumnsAndKeepsTheOtherCells)
{
    sChannels channels(Mixer(2, 0, 2, 0), sInputConfigurationSettings());
    sArea<cFXReturnSafesModel> area(channels);
    std::vector<cSceneSafeHeader *> rows;
    LeafHeaders(area.Rows(), rows);
    // One cell under a fixed column and one under an existing mix. Each gets a different state
    // below, so that both kinds are seen to survive the rebuild.
    cSceneSafeCell *pan = channels.mManager.GetCell(FXRETURN_COL_PAN, 0, FXRETURN_ROW_FX_RETURN, 3);
    cSceneSafeCell *send = channels.mManager.GetCell(FXRETURN_COL_AUX_SENDS, 1, FXRETURN_ROW_FX_RETURN, 15);
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(send, nullptr);
    pan->setOnUF(cSceneSafeNode::On);
    send->setOnGS(cSceneSafeNode::On);
    // Index 2 is the third aux, which a mixer of two does not have; this makes the same look-up
    // after reconfiguring proof of a new cell.
    EXPECT_EQ(channels.mManager.GetCell(FXRETURN_COL_AUX_ON, 2, FXRETURN_ROW_FX_RETURN, 0), nullptr);

    channels.Reconfigure(Mixer(2, 0, 3, 0), sInputConfigurationSettings());
    RunEventLoop();
    EXPECT_EQ(Captions(Child(area.Columns(), "Routing")), QStringList({"Grp 1-2", "Aux 1-3"}));
    EXPECT_NE(channels.mManager.GetCell(FXRETURN_COL_AUX_ON, 2, FXRETURN_ROW_FX_RETURN, 0), nullptr);
    // Compares addresses: a new cell with copied states would not pass.
    EXPECT_EQ(channels.mManager.GetCell(FXRETURN_COL_PAN, 0, FXRETURN_ROW_FX_RETURN, 3), pan);
    EXPECT_EQ(channels.mManager.GetCell(FXRETURN_COL_AUX_SENDS, 1, FXRETURN_ROW_FX_RETURN, 15), send);
    EXPECT_EQ(pan->onUF(), cSceneSafeNode::On);
    EXPECT_EQ(send->onGS(), cSceneSafeNode::On);
    std::vector<cSceneSafeHeader *> after;
    LeafHeaders(area.Rows(), after);
    // Compares header pointers in order, so recreated or reordered rows fail even if their
    // captions match.
    EXPECT_EQ(after, rows);

    // No mixes left: "Routing" and its cells go.
    channels.Reconfigure(Mixer(0, 0, 0, 0), sInputConfigurationSettings());
    RunEventLoop();
    EXPECT_EQ(Child(area.Columns(), "Routing"), nullptr);
    EXPECT_EQ(channels.mManager.GetCell(FXRETURN_COL_AUX_SENDS, 1, FXRETURN_ROW_FX_RETURN, 15), nullptr);
    // The pan column does not depend on the mixes, so its cell outlives both changes. The send
    // pointer is not used any more, as its cell went with "Routing".
    EXPECT_EQ(channels.mManager.GetCell(FXRETURN_COL_PAN, 0, FXRETURN_ROW_FX_RETURN, 3), pan);
}
} // namespace FXReturnSafesModelTest
