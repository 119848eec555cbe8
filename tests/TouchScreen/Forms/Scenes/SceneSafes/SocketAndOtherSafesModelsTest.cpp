// The "Preamps" and "Other" safes areas: the socket rows by location and
// slot, the same whatever the rack, and the global-setting rows, whose
// strip assigns and soft-rotary pages follow the surface model, with the
// left bank's row (and what the user set on it) kept when the model changes.
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <vector>

namespace SocketAndOtherSafesModelsTest
{
// Row types that Address casts a leaf to. The cast is unchecked, so leaves of the "Preamps" area
// go with tSocketRow and leaves of the "Other" area with tOtherRow.
typedef cSceneSafeRowHeaderImpl<eSocketSafeRowType> tSocketRow;
typedef cSceneSafeRowHeaderImpl<eOtherSafeRowType> tOtherRow;

// Stands in for a running event loop. Deferred deletes are asked for by type because the plain
// call leaves them queued when no loop is running. The turns repeat because handling one event can
// post another, and the fixed count keeps the function from spinning forever.
void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
// Unchecked downcast: the node passed in must really be a header, as the roots from rows() and
// columns() are.
cSceneSafeHeader *Header(cSceneSafeNode *node)
{
    return static_cast<cSceneSafeHeader *>(node);
}
// Depth first, parent before children and siblings in ChildHeaders() order. The checks on first
// and last leaves depend on that order.
void Walk(cSceneSafeHeader *header, std::vector<cSceneSafeHeader *> &all)
{
    all.push_back(header);
    for (cSceneSafeHeader *child : header->ChildHeaders())
        Walk(child, all);
}
// The root itself is element 0, so code that counts rows has to skip it.
std::vector<cSceneSafeHeader *> All(cSceneSafeNode *root)
{
    std::vector<cSceneSafeHeader *> all;
    Walk(Header(root), all);
    return all;
}
// A header without children is its own single leaf, so calling this on a leaf gives that leaf and
// not an empty list.
std::vector<cSceneSafeHeader *> Leaves(cSceneSafeNode *root)
{
    std::vector<cSceneSafeHeader *> leaves;
    for (cSceneSafeHeader *header : All(root))
        if (!header->hasChildren())
            leaves.push_back(header);
    return leaves;
}
// Direct children only, in order; grandchildren don't appear.
QStringList Captions(const cSceneSafeHeader *header)
{
    QStringList captions;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        captions << child->displayName();
    return captions;
}
// Looks at direct children only and gives null when none matches. Captions repeat across groups
// ("Slot 1", "Left", "Page 1"), so the search has to start from the right parent.
cSceneSafeHeader *Child(cSceneSafeNode *node, const QString &caption)
{
    for (cSceneSafeHeader *child : Header(node)->ChildHeaders())
        if (child->displayName() == caption)
            return child;
    return nullptr;
}
// Joins caption, row type and number into one string, so a single comparison checks all three:
// "Input Socket 64 0,63" is the caption "Input Socket 64", type 0, number 63.
template <typename Row>
QString Address(const cSceneSafeHeader *leaf)
{
    const auto *row = static_cast<const Row *>(leaf);
    return QStringLiteral("%1 %2,%3").arg(leaf->displayName()).arg(int(row->GetType())).arg(row->GetNumber());
}
template <typename Row>
QStringList Addresses(cSceneSafeNode *group)
{
    QStringList addresses;
    for (const cSceneSafeHeader *leaf : Leaves(group))
        addresses << Address<Row>(leaf);
    return addresses;
}

// The tests share this setup but not its state: gtest builds a new fixture, and so a new manager,
// for each one.
class SocketAndOtherSafesModels : public ::testing::Test
{
protected:
    // Models local to a test body are already destroyed here, while the manager still exists.
    // Flushing now lets pending deletes finish before the manager goes.
    void TearDown() override { RunEventLoop(); }

    cChannelProxyManager mNoChannels{nullptr, sMixerConfigurationSettings()};
    cUISceneSafeManager mManager{nullptr};
};

TEST_F(SocketAndOtherSafesModels, ThePreampRowsStandByLocationAndSlot)
{
    cSurfaceHardwareDiscoveryBase surface;
    cSocketSafesModel model(&mManager, nullptr);
    model.Rebuild(mNoChannels, surface);
    EXPECT_EQ(model.name(), "Preamps");
    EXPECT_FALSE(model.shouldShow());
    EXPECT_EQ(Captions(Header(model.columns())), QStringList{"Preamp"});
    cSceneSafeHeader *rows = Header(model.rows());
    EXPECT_EQ(rows->name(), "All Rows");
    // An assertion that stops the test, because the lookups below use the groups found by these
    // captions without checking for null.
    ASSERT_EQ(Captions(rows), (QStringList{"VodAzuv Analogue", "Surface Analogue", "VodAzuv I/O Port 1",
                                           "VodAzuv I/O Port 2", "VodAzuv I/O Port 3", "Surface I/O Port 4",
                                           "Surface I/O Port 5", "VodAzuv PX1/2", "VodAzuv PX3/4", "Surface PX5/6"}));
    // Each location has its own row type and numbers its sockets from 0, so caption 64 is number
    // 63. A PX link takes four types, one per slot of eight sockets: "VodAzuv PX1/2" runs from 7,0
    // to 10,7, which is 4 x 8 = 32 leaves.
    const struct
    {
        const char *mGroup;
        int mLeaves;
        const char *mFirst;
        const char *mLast;
    } locations[] = {
        {"VodAzuv Analogue", 64, "Input Socket 1 0,0", "Input Socket 64 0,63"},
        {"Surface Analogue", 8, "Input Socket 1 1,0", "Input Socket 8 1,7"},
        {"VodAzuv I/O Port 1", 128, "Input Socket 1 2,0", "Input Socket 128 2,127"},
        {"VodAzuv I/O Port 3", 128, "Input Socket 1 4,0", "Input Socket 128 4,127"},
        {"Surface I/O Port 5", 128, "Input Socket 1 6,0", "Input Socket 128 6,127"},
        {"VodAzuv PX1/2", 32, "Socket 1 7,0", "Socket 32 10,7"},
        {"Surface PX5/6", 32, "Socket 1 15,0", "Socket 32 18,7"},
    };
    for (const auto &location : locations)
    {
        SCOPED_TRACE(location.mGroup);
        const QStringList leaves = Addresses<tSocketRow>(Child(rows, location.mGroup));
        ASSERT_EQ(leaves.size(), location.mLeaves);
        EXPECT_EQ(leaves.first(), location.mFirst);
        EXPECT_EQ(leaves.last(), location.mLast);
    }
    cSceneSafeHeader *px12 = Child(rows, "VodAzuv PX1/2");
    EXPECT_EQ(Captions(px12), (QStringList{"Slot 1", "Slot 2", "Slot 3", "Slot 4"}));
    // Captions count on through the link while numbers restart in each slot: socket 9 is the first
    // of the second slot, hence type 7 + 1 = 8 and number 0.
    EXPECT_EQ(Addresses<tSocketRow>(Child(px12, "Slot 2")).first(), "Socket 9 8,0");
    // The three "Slot 1" groups: one caption, three headers.
    QSet<QString> slotKeys;
    for (const char *link : {"VodAzuv PX1/2", "VodAzuv PX3/4", "Surface PX5/6"})
        slotKeys.insert(Child(Child(rows, link), "Slot 1")->hash());
    EXPECT_EQ(slotKeys.size(), 3);

    int groups = 0;
    int firstSockets = 0;
    QSet<QString> keys;
    // Expected totals: 10 locations plus 3 x 4 slots make 22 groups. "Input Socket 1" occurs in
    // the 2 analogue groups and the 5 ports, 7 times, as PX leaves are called "Socket". Leaves are
    // 64 + 8 + 5 x 128 + 3 x 32 = 808. Two rows with the same hash would merge in the set and make
    // it smaller.
    for (cSceneSafeHeader *header : All(rows))
    {
        if (header == rows)
            continue;
        groups += header->hasChildren() ? 1 : 0;
        firstSockets += header->displayName() == "Input Socket 1" ? 1 : 0;
        keys.insert(header->hash());
    }
    EXPECT_EQ(groups, 22);
    EXPECT_EQ(firstSockets, 7);
    EXPECT_EQ(Leaves(rows).size(), 808u);
    EXPECT_EQ(keys.size(), 808 + 22) << "every row its own key";
    // cells() can hold cells for groups too, so only childless ones are counted. With a single
    // column there is one for each leaf row.
    int leafCells = 0;
    for (cSceneSafeCell *cell : model.cells())
        leafCells += cell->children().isEmpty() ? 1 : 0;
    EXPECT_EQ(leafCells, 808);
    // Filed for the preamp twins.
    EXPECT_NE(mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_PX56_SLOT_4, 7), nullptr);
    EXPECT_NE(mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_IO_PORT_2, 127), nullptr);
    // The surface analogue sockets are numbered 0 to 7, so 8 is the first number past the end and
    // must find nothing.
    EXPECT_EQ(mManager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_ANALOGUE, 8), nullptr);
}

// Whatever surface connects, the socket rows and their cells stay.
TEST_F(SocketAndOtherSafesModels, APreampsRebuildKeepsEveryRow)
{
    cSurfaceHardwareDiscoveryBase surface;
    cSocketSafesModel model(&mManager, nullptr);
    model.Rebuild(mNoChannels, surface);
    // A QPointer turns null when its object is destroyed, so a row that was deleted and built
    // again is caught even if the new one looks identical.
    std::vector<QPointer<QObject>> before;
    for (cSceneSafeHeader *header : All(model.rows()))
        before.emplace_back(header);
    for (cSceneSafeCell *cell : model.cells())
        before.emplace_back(cell);
    surface.SetUnitType(UNIT_TYPE_L1800);
    model.Rebuild(mNoChannels, surface);
    // Deletes queued by the rebuild must be carried out before the check, or a discarded row would
    // still look alive.
    RunEventLoop();
    // The count catches rows or cells that were added; the pointers below catch any that were
    // replaced.
    EXPECT_EQ(int(before.size()), int(All(model.rows()).size()) + model.cells().size());
    for (const QPointer<QObject> &object : before)
        ASSERT_FALSE(object.isNull());
}

// Expected top-level captions in display order. The strip assigns entry sits between "RTA Control"
// and "Surface Illumination", and an empty caption leaves it out.
QStringList OtherRoot(const cSceneSafeHeader *rows, const QString &stripAssigns)
{
    QStringList root{"Input Patchbay",   "Insert Patchbay",  "Output Patchbay",     "Virtual SoundCheck",
                     "VodAzuv I/O Ports Setup", "Surface I/O Ports Setup", "Output Polarity", "PX Output Sample Rate",
                     "Source Selectors", "Ganging",          "VJ Stereo", "Global Direct Output Source/Follow Options",
                     "AMM",              "FX Global Tap",    "RTA Control"};
    if (!stripAssigns.isEmpty())
        root << stripAssigns;
    root << "Surface Illumination" << "Soft Rotaries" << "Talkback HPF" << "Talkback Current Grps" << "Talkback Groups";
    (void)rows;
    return root;
}

TEST_F(SocketAndOtherSafesModels, TheOtherRowsFollowTheSurfaceModel)
{
    // The leaf totals follow from the banks. L1800 has one strip assign leaf and three pages, 58
    // in all. A second bank adds one leaf (59), splitting the soft rotaries adds three more pages
    // (62), and a middle bank adds one more (63).
    const struct
    {
        const char *mCase;
        eUnitType mType;
        int mLeaves;
        QStringList mStripAssigns; // the leaves under "Strip Assigns", or none for its one leaf
        // True when the soft rotary pages stand in separate "Left" and "Right" groups, false when
        // the three pages hang directly under "Soft Rotaries".
        bool mSplit;
    } cases[] = {
        {"L1800", UNIT_TYPE_L1800, 58, {}, false},
        {"V4200", UNIT_TYPE_V4200, 59, {"Left 9,0", "Right 11,0"}, false},
        {"L2800", UNIT_TYPE_L2800, 59, {"Left 9,0", "Right 11,0"}, false},
        {"unknown", UNIT_TYPE_UNKNOWN_SURFACE, 59, {"Left 9,0", "Right 11,0"}, false},
        {"no surface", UNIT_TYPE_UNKNOWN, 59, {"Left 9,0", "Right 11,0"}, false},
        {"L3800", UNIT_TYPE_L3800, 62, {"Left 9,0", "Right 11,0"}, true},
        {"V6200", UNIT_TYPE_V6200, 63, {"Left 9,0", "Middle 10,0", "Right 11,0"}, true},
        {"V8200", UNIT_TYPE_V8200, 63, {"Left 9,0", "Middle 10,0", "Right 11,0"}, true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mCase);
        cSurfaceHardwareDiscoveryBase surface;
        // The "no surface" case leaves the discovery object as constructed instead of setting a
        // type on it.
        if (c.mType != UNIT_TYPE_UNKNOWN)
            surface.SetUnitType(c.mType);
        // A new manager for each case, so no row or cell kept from the previous surface can affect
        // the result. It is declared before the model and therefore outlives it.
        cUISceneSafeManager manager(nullptr);
        cOtherSafesModel model(&manager, nullptr);
        model.Rebuild(mNoChannels, surface);
        EXPECT_EQ(model.name(), "Other");
        EXPECT_TRUE(model.shouldShow());
        EXPECT_EQ(Captions(Header(model.columns())), QStringList{"Column 1"});
        cSceneSafeHeader *rows = Header(model.rows());
        EXPECT_EQ(Captions(rows), OtherRoot(rows, "Strip Assigns"));
        EXPECT_EQ(int(Leaves(rows).size()), c.mLeaves);
        cSceneSafeHeader *stripAssigns = Child(rows, "Strip Assigns");
        ASSERT_NE(stripAssigns, nullptr);
        // With one bank the top-level row is itself the leaf, yet it has the address 9,0 that
        // "Left" has with more banks. That shared address is what lets the row be kept when the
        // banks change.
        if (c.mStripAssigns.isEmpty())
            EXPECT_EQ(Address<tOtherRow>(stripAssigns), "Strip Assigns 9,0");
        else
            EXPECT_EQ(Addresses<tOtherRow>(stripAssigns), c.mStripAssigns);
        cSceneSafeHeader *softRotaries = Child(rows, "Soft Rotaries");
        // The unsplit pages use type 27, the same as the "Left" pages of a split surface; only the
        // "Right" pages bring in a new type, 28.
        if (c.mSplit)
        {
            EXPECT_EQ(Captions(softRotaries), (QStringList{"Left", "Right"}));
            EXPECT_EQ(Addresses<tOtherRow>(Child(softRotaries, "Left")),
                      (QStringList{"Page 1 27,0", "Page 2 27,1", "Page 3 27,2"}));
            EXPECT_EQ(Addresses<tOtherRow>(Child(softRotaries, "Right")),
                      (QStringList{"Page 1 28,0", "Page 2 28,1", "Page 3 28,2"}));
        }
        else
        {
            EXPECT_EQ(Addresses<tOtherRow>(softRotaries), (QStringList{"Page 1 27,0", "Page 2 27,1", "Page 3 27,2"}));
        }
        const QStringList selectors = Addresses<tOtherRow>(Child(rows, "Source Selectors"));
        ASSERT_EQ(selectors.size(), 20);
        EXPECT_EQ(selectors.first(), "1 15,0");
        EXPECT_EQ(selectors.last(), "20 15,19");
        const QStringList talkback = Addresses<tOtherRow>(Child(rows, "Talkback Groups"));
        ASSERT_EQ(talkback.size(), 12);
        EXPECT_EQ(talkback.last(), "Group 12 31,11");
        EXPECT_EQ(Addresses<tOtherRow>(Child(rows, "Output Polarity")), (QStringList{"VodAzuv 13,0", "Surface 14,0"}));
        EXPECT_EQ(Addresses<tOtherRow>(Child(rows, "PX Output Sample Rate")),
                  (QStringList{"VodAzuv 21,0", "Surface 22,0"}));
        // No leaf may carry a type from 23 to 26, whichever surface is connected.
        for (const cSceneSafeHeader *leaf : Leaves(rows))
        {
            const int type = int(static_cast<const tOtherRow *>(leaf)->GetType());
            EXPECT_FALSE(type >= 23 && type <= 26) << leaf->displayName().toStdString();
        }
        int leafCells = 0;
        for (cSceneSafeCell *cell : model.cells())
            leafCells += cell->children().isEmpty() ? 1 : 0;
        EXPECT_EQ(leafCells, c.mLeaves);
        // Flushes this case's events while its model and manager are still in scope.
        RunEventLoop();
    }
}

// One bank to two: the left bank's row is the same header, cell and state,
// under "Strip Assigns" now and called "Left".
TEST_F(SocketAndOtherSafesModels, TheLeftBanksRowIsKeptWhenTheBanksChange)
{
    cSurfaceHardwareDiscoveryBase surface;
    surface.SetUnitType(UNIT_TYPE_L1800);
    cOtherSafesModel model(&mManager, nullptr);
    model.Rebuild(mNoChannels, surface);
    cSceneSafeHeader *left = Child(model.rows(), "Strip Assigns");
    ASSERT_NE(left, nullptr);
    // Fetched by address, not through the header, so the same lookup can be repeated after the
    // rebuild and compared.
    cSceneSafeCell *cell = mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_LEFT, 0);
    ASSERT_NE(cell, nullptr);
    // Stands for a user's setting; it has to survive both rebuilds below.
    cell->setOnGS(cSceneSafeNode::On);
    cSceneSafeCell *page1 = mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, 0);
    RunEventLoop();

    // Guards the raw pointer: left may only be used again once this is known not to be null.
    const QPointer<cSceneSafeHeader> kept(left);
    surface.SetUnitType(UNIT_TYPE_L3800);
    model.Rebuild(mNoChannels, surface);
    RunEventLoop();
    ASSERT_FALSE(kept.isNull());
    cSceneSafeHeader *group = Child(model.rows(), "Strip Assigns");
    ASSERT_NE(group, nullptr);
    // The group is a new header that takes over the caption, while the old row moves down to be
    // its first child.
    EXPECT_NE(group, left);
    EXPECT_EQ(group->ChildHeaders().first(), left);
    EXPECT_EQ(left->displayName(), "Left");
    EXPECT_EQ(mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_LEFT, 0), cell);
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, 0), page1)
        << "a page is kept when the soft rotaries split";
    // Number 2 is the third page, so the right side has its full set.
    EXPECT_NE(mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, 2), nullptr);

    // And back: the right bank's row goes, the left one stays.
    surface.SetUnitType(UNIT_TYPE_L1800);
    model.Rebuild(mNoChannels, surface);
    RunEventLoop();
    EXPECT_EQ(mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_RIGHT, 0), nullptr);
    EXPECT_EQ(mManager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, 0), nullptr);
    // The kept row is back at the top level under its first caption, in place of the group.
    EXPECT_EQ(Child(model.rows(), "Strip Assigns"), left);
    EXPECT_EQ(left->displayName(), "Strip Assigns");
    EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
}

// A root over one leaf is a header of its own, not the leaf found again.
TEST_F(SocketAndOtherSafesModels, TheOneColumnRootIsADistinctHeader)
{
    cSurfaceHardwareDiscoveryBase surface;
    cSocketSafesModel preamps(&mManager, nullptr);
    cOtherSafesModel other(&mManager, nullptr);
    // Both areas fill the same manager. The casts give the list one element type, which the loop
    // needs to deduce it.
    for (cSafesModel *area : {static_cast<cSafesModel *>(&preamps), static_cast<cSafesModel *>(&other)})
    {
        SCOPED_TRACE(area->name().toStdString());
        area->Rebuild(mNoChannels, surface);
        cSceneSafeHeader *root = Header(area->columns());
        // Stops here on any other count, since first() must not be called on an empty list.
        ASSERT_EQ(root->ChildHeaders().size(), 1);
        EXPECT_NE(root->ChildHeaders().first(), root);
        EXPECT_EQ(root->hash(), "_0,0;");
        EXPECT_EQ(root->displayName(), "All Columns");
    }
}
} // namespace SocketAndOtherSafesModelsTest
