// The model of one safes area over the real header, pool and cell
// templates: a small test area of its own types builds its trees from a
// description the case gives, the event loop runs between steps, and
// objects are counted through their destroyed signals. The cases that file
// cells use the mixes' types, whose table the scene-safe manager keeps.
#include "SafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace SafesModelImplTest
{
enum eColumn
{
    COL_LEVEL = 0,
    COL_MUTE = 1,
    COL_PAN = 2,
};
enum eRow
{
    ROW_CHANNEL = 0,
    ROW_BUS = 1,
    ROW_NOWHERE = 7, // no cell on it exists
};
} // namespace SafesModelImplTest

template <>
QString cSafesModelImpl<SafesModelImplTest::eColumn, SafesModelImplTest::eRow>::ModelName()
{
    return QStringLiteral("Test Area");
}
template <>
bool cSafesModelImpl<SafesModelImplTest::eColumn, SafesModelImplTest::eRow>::StaticExists(SafesModelImplTest::eColumn,
                                                                                          SafesModelImplTest::eRow row)
{
    return row != SafesModelImplTest::ROW_NOWHERE;
}

namespace SafesModelImplTest
{
// A line of a tree: a leaf (type, number) or a group over lines.
struct sLine
{
    int mType = 0;
    int mNumber = 0;
    std::vector<sLine> mChildren;
    bool mGroup = false;
};
sLine Leaf(int type, int number)
{
    sLine line;
    line.mType = type;
    line.mNumber = number;
    return line;
}
sLine Group(std::vector<sLine> children)
{
    sLine line;
    line.mChildren = std::move(children);
    line.mGroup = true;
    return line;
}

// An area whose trees are whatever the case last gave it.
template <typename ColumnType, typename RowType>
class cArea : public cSafesModelImpl<ColumnType, RowType>
{
    typedef cSafesModelImpl<ColumnType, RowType> tBase;

public:
    cArea(cUISceneSafeManager *manager, sLine columns, sLine rows)
        : tBase(manager, nullptr), mColumnLines(std::move(columns)), mRowLines(std::move(rows))
    {
    }
    void SetTrees(sLine columns, sLine rows)
    {
        mColumnLines = std::move(columns);
        mRowLines = std::move(rows);
    }
    void RebuildNow() { tBase::Rebuild(mChannels, mSurface); }
    cNodeManager<ColumnType, RowType> &Pool() { return this->Nodes(); }
    typename tBase::tColumnHeader *ColumnRoot() const { return static_cast<typename tBase::tColumnHeader *>(this->columns()); }
    typename tBase::tRowHeader *RowRoot() const { return static_cast<typename tBase::tRowHeader *>(this->rows()); }

protected:
    typename tBase::tColumnHeader *CreateColumns(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        return Column(mColumnLines);
    }
    typename tBase::tRowHeader *CreateRows(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        return Row(mRowLines);
    }

private:
    typename tBase::tColumnHeader *Column(const sLine &line)
    {
        if (!line.mGroup)
            return this->Nodes().GetColumnHeader(QStringLiteral("C"), QStringLiteral("C"), ColumnType(line.mType),
                                                 UBYTE(line.mNumber));
        NodeList children;
        for (const sLine &child : line.mChildren)
            children << Column(child);
        return this->Nodes().GetColumnGroupHeader(QStringLiteral("G"), QStringLiteral("G"), children);
    }
    typename tBase::tRowHeader *Row(const sLine &line)
    {
        if (!line.mGroup)
            return this->Nodes().GetRowHeader(QStringLiteral("R"), QStringLiteral("R"), RowType(line.mType),
                                              UBYTE(line.mNumber));
        NodeList children;
        for (const sLine &child : line.mChildren)
            children << Row(child);
        return this->Nodes().GetRowGroupHeader(QStringLiteral("G"), QStringLiteral("G"), children);
    }

    sLine mColumnLines;
    sLine mRowLines;
    cChannelProxyManager mChannels{nullptr, sMixerConfigurationSettings()};
    cSurfaceHardwareDiscoveryBase mSurface;
};
typedef cArea<eColumn, eRow> tTestArea;
typedef cArea<eMixSafeColumnType, eMixSafeRowType> tMixArea;

// Objects that have gone, by the destroyed signals of those watched.
class cGone : public QObject
{
public:
    void Watch(QObject *object)
    {
        if (object == nullptr || mWatched.contains(object))
            return;
        mWatched.insert(object);
        connect(object, &QObject::destroyed, this, [this, object] { mGone.insert(object); });
    }
    template <typename Model>
    void WatchAll(Model &model)
    {
        for (cSceneSafeCell *cell : model.cells())
        {
            Watch(cell);
            Watch(cell->columnHeader());
            Watch(cell->rowHeader());
        }
    }
    bool Gone(QObject *object) const { return mGone.contains(object); }
    int Count() const { return mGone.size(); }

private:
    QSet<QObject *> mWatched;
    QSet<QObject *> mGone;
};

void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

sLine TwoColumns()
{
    return Group({Leaf(COL_LEVEL, 0), Leaf(COL_MUTE, 0)});
}
sLine ThreeRows()
{
    return Group({Leaf(ROW_CHANNEL, 0), Leaf(ROW_CHANNEL, 1), Leaf(ROW_CHANNEL, 2)});
}

template <typename Model>
int LeafCells(const Model &model)
{
    int leaves = 0;
    for (cSceneSafeCell *cell : model.cells())
        leaves += cell->children().isEmpty() ? 1 : 0;
    return leaves;
}
} // namespace SafesModelImplTest

using namespace SafesModelImplTest;

TEST(SafesModelImpl, OneLeafColumnAndOneLeafRowMakeOneCellThatIsTheAllCell)
{
    tTestArea area(nullptr, Leaf(COL_LEVEL, 3), Leaf(ROW_CHANNEL, 4));
    QSignalSpy all(&area, &cSafesModel::allNodeChanged);
    area.RebuildNow();
    ASSERT_EQ(area.cells().size(), 1);
    cSceneSafeCell *cell = area.cells().begin().value();
    EXPECT_EQ(area.cells().begin().key(), "0,3;|0,4;");
    EXPECT_EQ(area.allNode(), cell);
    EXPECT_TRUE(cell->isAllCell());
    EXPECT_EQ(cell->parent(), &area);
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(area.objectName(), "cSafesModel Test Area");
    EXPECT_EQ(area.name(), "Test Area");
    EXPECT_TRUE(area.shouldShow());
}

// The lattice over a column root of two leaves and a row root of three.
TEST(SafesModelImpl, TwoColumnsByThreeRowsMakeTwelveCellsUpToTheAllCell)
{
    tTestArea area(nullptr, TwoColumns(), ThreeRows());
    area.RebuildNow();
    RunEventLoop();
    const CellModel cells = area.cells();
    ASSERT_EQ(cells.size(), 12);
    auto *columnRoot = area.ColumnRoot();
    auto *rowRoot = area.RowRoot();
    ASSERT_TRUE(columnRoot && rowRoot);
    EXPECT_EQ(columnRoot->hash(), "_0,0;1,0;");
    EXPECT_EQ(rowRoot->hash(), "_0,0;0,1;0,2;");

    int leaves = 0, acrossColumns = 0, acrossRows = 0, marked = 0;
    for (auto entry = cells.begin(); entry != cells.end(); ++entry)
    {
        cSceneSafeCell *cell = entry.value();
        EXPECT_EQ(entry.key(), HashHeaderPair(cell->columnHeader(), cell->rowHeader()));
        EXPECT_TRUE(cell->exists());
        marked += cell->isAllCell() ? 1 : 0;
        const bool columnGroup = cell->columnHeader() == columnRoot;
        const bool rowGroup = cell->rowHeader() == rowRoot;
        if (!columnGroup && !rowGroup)
        {
            ++leaves;
            EXPECT_TRUE(cell->children().isEmpty());
        }
        else if (columnGroup && !rowGroup)
        {
            ++acrossColumns;
            ASSERT_EQ(cell->children().size(), 2);
            for (cSceneSafeNode *child : cell->children())
                EXPECT_EQ(child->columnParent(), cell);
        }
        else if (!columnGroup && rowGroup)
        {
            ++acrossRows;
            ASSERT_EQ(cell->children().size(), 3);
            for (cSceneSafeNode *child : cell->children())
                EXPECT_EQ(child->rowParent(), cell);
        }
        else
        {
            EXPECT_EQ(cell, area.allNode());
            int columnKind = 0, rowKind = 0;
            for (cSceneSafeNode *child : cell->children())
            {
                columnKind += child->columnParent() == cell ? 1 : 0;
                rowKind += child->rowParent() == cell ? 1 : 0;
            }
            EXPECT_EQ(columnKind, 2);
            EXPECT_EQ(rowKind, 3);
        }
    }
    EXPECT_EQ(leaves, 6);
    EXPECT_EQ(acrossColumns, 3);
    EXPECT_EQ(acrossRows, 2);
    EXPECT_EQ(marked, 1) << "only the all cell carries the mark";
    // Each header holds its child headers and every cell of its line.
    EXPECT_EQ(columnRoot->children().size(), 2 + 3 + 1);
    EXPECT_EQ(rowRoot->children().size(), 3 + 2 + 1);
}

TEST(SafesModelImpl, ARebuildOverTheSameKeysKeepsEveryObjectAndSaysSo)
{
    tTestArea area(nullptr, TwoColumns(), ThreeRows());
    area.RebuildNow();
    RunEventLoop();
    const CellModel before = area.cells();
    cSceneSafeCell *all = area.allNode();
    cSceneSafeNode *columns = area.columns();
    cSceneSafeNode *rows = area.rows();
    cGone gone;
    gone.WatchAll(area);
    QSignalSpy columnsChanged(&area, &cSafesModel::columnsChanged);
    QSignalSpy rowsChanged(&area, &cSafesModel::rowsChanged);
    QSignalSpy cellsChanged(&area, &cSafesModel::cellsChanged);
    QSignalSpy allChanged(&area, &cSafesModel::allNodeChanged);

    area.RebuildNow();
    RunEventLoop();
    EXPECT_EQ(gone.Count(), 0);
    EXPECT_EQ(area.cells(), before);
    EXPECT_EQ(area.allNode(), all);
    EXPECT_EQ(area.columns(), columns);
    EXPECT_EQ(area.rows(), rows);
    for (cSceneSafeCell *cell : area.cells())
        EXPECT_FALSE(cell->isOrphaned());
    EXPECT_EQ(columnsChanged.count(), 1);
    EXPECT_EQ(rowsChanged.count(), 1);
    EXPECT_EQ(cellsChanged.count(), 1);
    EXPECT_EQ(allChanged.count(), 1);
    EXPECT_EQ(area.Pool().ColumnHeaders().size(), 3);
    EXPECT_EQ(area.Pool().RowHeaders().size(), 4);
}

// Dropping a column drops it, the root whose key it was part of, and every
// cell on either, once the event loop runs; the filed cells go at once and
// the kept cells keep what the user set on them.
TEST(SafesModelImpl, ARebuildWithoutAColumnDropsItsHeaderAndItsCells)
{
    cUISceneSafeManager manager(nullptr);
    const sLine rows = Group({Leaf(MIX_ROW_AUX, 0), Leaf(MIX_ROW_AUX, 1), Leaf(MIX_ROW_MAIN, 0)});
    tMixArea area(&manager, Group({Leaf(MIX_COL_LEVEL, 0), Leaf(MIX_COL_MUTE, 0)}), rows);
    area.RebuildNow();
    RunEventLoop();
    ASSERT_EQ(area.cells().size(), 12);
    cSceneSafeCell *kept = manager.GetCell(MIX_COL_LEVEL, 0, MIX_ROW_AUX, 1);
    cSceneSafeCell *dropped = manager.GetCell(MIX_COL_MUTE, 0, MIX_ROW_MAIN, 0);
    ASSERT_TRUE(kept && dropped);
    cSceneSafeHeader *mute = static_cast<cSceneSafeHeader *>(dropped->columnHeader());
    cSceneSafeNode *oldRoot = area.columns();
    cSceneSafeCell *oldAll = area.allNode();
    kept->setOnGS(cSceneSafeNode::On);
    kept->setOnRoF(cSceneSafeNode::Partial);
    RunEventLoop();
    cGone gone;
    gone.WatchAll(area);

    area.SetTrees(Group({Leaf(MIX_COL_LEVEL, 0)}), rows);
    area.RebuildNow();
    // Filed no more, though not deleted yet.
    EXPECT_EQ(gone.Count(), 0);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(manager.GetCell(MIX_COL_MUTE, 0, MIX_ROW_AUX, UBYTE(row)), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_MUTE, 0, MIX_ROW_MAIN, 0), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_LEVEL, 0, MIX_ROW_AUX, 1), kept);

    RunEventLoop();
    EXPECT_TRUE(gone.Gone(mute));
    EXPECT_TRUE(gone.Gone(dropped));
    EXPECT_TRUE(gone.Gone(oldRoot));
    EXPECT_TRUE(gone.Gone(oldAll));
    // The column and old root (2), the column's 3 + 1 cells and the old
    // root's 3 + 1.
    EXPECT_EQ(gone.Count(), 2 + 4 + 4);
    EXPECT_FALSE(gone.Gone(kept));
    EXPECT_EQ(area.cells().size(), 8);
    EXPECT_EQ(kept->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(kept->onRoF(), cSceneSafeNode::Partial);
    ASSERT_NE(area.allNode(), nullptr);
    EXPECT_TRUE(area.allNode()->isAllCell());
    EXPECT_EQ(area.allNode()->columnHeader(), area.columns());
    EXPECT_EQ(area.Pool().ColumnHeaders().size(), 2);
}

// Hundreds of cells dropped at once leave the model's children in one walk:
// every other child stays, once, and every kept cell is still the model's.
TEST(SafesModelImpl, ARebuildDroppingHundredsOfCellsKeepsEveryOtherChildOfTheModel)
{
    // Three groups of a hundred rows, as the areas group their long lists.
    constexpr int GROUPS = 3, PER_GROUP = 100, ROWS = GROUPS * PER_GROUP;
    std::vector<sLine> groups;
    for (int group = 0; group < GROUPS; ++group)
    {
        std::vector<sLine> lines;
        for (int row = 0; row < PER_GROUP; ++row)
            lines.push_back(group < 2 ? Leaf(ROW_CHANNEL, group * PER_GROUP + row) : Leaf(ROW_BUS, row));
        groups.push_back(Group(lines));
    }
    const sLine rows = Group(groups);
    tTestArea area(nullptr, Group({Leaf(COL_LEVEL, 0), Leaf(COL_MUTE, 0), Leaf(COL_PAN, 0)}), rows);
    area.RebuildNow();
    RunEventLoop();
    ASSERT_EQ(LeafCells(area), 3 * ROWS);
    // The pan column's cells were made last: the end of the model's list.
    const QObjectList before = area.children();
    cSceneSafeColumnHeader *pan = area.Pool().ColumnHeaders().value(HashHeaderData(COL_PAN, 0));
    ASSERT_NE(pan, nullptr);
    QSet<QObject *> dropped;
    for (cSceneSafeCell *cell : area.cells())
        if (cell->columnHeader() == pan)
            dropped.insert(cell);
    ASSERT_EQ(dropped.size(), ROWS + GROUPS + 1);
    cSceneSafeCell *kept = area.cells().value(HashHeaderData(COL_LEVEL, 0) + "|" + HashHeaderData(ROW_CHANNEL, 7));
    ASSERT_NE(kept, nullptr);
    kept->setOnRF(cSceneSafeNode::On);
    RunEventLoop();
    cGone gone;
    gone.WatchAll(area);

    area.SetTrees(Group({Leaf(COL_LEVEL, 0), Leaf(COL_MUTE, 0)}), rows);
    area.RebuildNow();

    // The pan column's cells and those of the old root column go.
    QSet<QObject *> left;
    for (cSceneSafeCell *cell : area.cells())
        left.insert(cell);
    for (QObject *cell : before)
        if (qobject_cast<cSceneSafeCell *>(cell) != nullptr && !left.contains(cell))
            dropped.insert(cell);
    ASSERT_EQ(dropped.size(), 2 * (ROWS + GROUPS + 1));
    QSet<QObject *> now;
    for (QObject *child : area.children())
    {
        EXPECT_FALSE(now.contains(child)) << "a child twice";
        now.insert(child);
    }
    for (QObject *child : before)
    {
        if (dropped.contains(child))
            EXPECT_FALSE(now.contains(child)) << "a dropped cell is no child any more";
        else if (!gone.Gone(child) && qobject_cast<cSceneSafeHeader *>(child) == nullptr)
            EXPECT_TRUE(now.contains(child)) << child->metaObject()->className();
    }
    for (cSceneSafeCell *cell : area.cells())
        EXPECT_EQ(cell->parent(), &area);
    EXPECT_EQ(gone.Count(), 0) << "nothing is deleted before the loop runs";

    RunEventLoop();
    for (QObject *cell : dropped)
        EXPECT_TRUE(gone.Gone(cell));
    EXPECT_EQ(LeafCells(area), 2 * ROWS);
    EXPECT_EQ(kept->onRF(), cSceneSafeNode::On);
    ASSERT_NE(area.allNode(), nullptr);
    EXPECT_FALSE(gone.Gone(area.allNode()));
}

// A column kept as the new root was the QObject child of the group that is
// dropped: it stays, and no cell is made for the group on its way out.
TEST(SafesModelImpl, AColumnKeptAsTheRootOutlivesTheGroupItLeft)
{
    tTestArea area(nullptr, TwoColumns(), ThreeRows());
    area.RebuildNow();
    RunEventLoop();
    cSceneSafeNode *level = area.cells().value("0,0;|0,0;")->columnHeader();
    cGone gone;
    gone.WatchAll(area);
    area.SetTrees(Leaf(COL_LEVEL, 0), ThreeRows());
    area.RebuildNow();
    RunEventLoop();
    EXPECT_FALSE(gone.Gone(level));
    EXPECT_EQ(area.columns(), level);
    EXPECT_EQ(area.cells().size(), 4);
    for (cSceneSafeCell *cell : area.cells())
        EXPECT_EQ(cell->columnHeader(), level);
    ASSERT_NE(area.allNode(), nullptr);
    EXPECT_EQ(area.allNode()->rowHeader(), area.rows());
}

TEST(SafesModelImpl, LeafCellsAreFiledUnderTheirHeadersAddressesAndGoWithTheModel)
{
    cUISceneSafeManager manager(nullptr);
    {
        tMixArea area(&manager, Group({Leaf(MIX_COL_PAN, 3), Leaf(MIX_COL_DELAY, 250)}),
                      Group({Leaf(MIX_ROW_GROUP, 9)}));
        area.RebuildNow();
        EXPECT_EQ(LeafCells(area), 2);
        cSceneSafeCell *pan = manager.GetCell(MIX_COL_PAN, 3, MIX_ROW_GROUP, 9);
        cSceneSafeCell *delay = manager.GetCell(MIX_COL_DELAY, 250, MIX_ROW_GROUP, 9);
        ASSERT_TRUE(pan && delay);
        EXPECT_EQ(pan, area.cells().value("9,3;|1,9;"));
        // A second pass files the same cells again in the same places.
        area.RebuildNow();
        EXPECT_EQ(manager.GetCell(MIX_COL_PAN, 3, MIX_ROW_GROUP, 9), pan);
        // Group cells are reached through the tree only.
        int filed = 0;
        for (const auto &numbers : manager.GetCells<eMixSafeColumnType, eMixSafeRowType>())
            for (const auto &rows : numbers)
                for (const auto &row : rows)
                    filed += row.size();
        EXPECT_EQ(filed, 2);
    }
    EXPECT_EQ(manager.GetCell(MIX_COL_PAN, 3, MIX_ROW_GROUP, 9), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_DELAY, 250, MIX_ROW_GROUP, 9), nullptr);
}

// A cell the area says does not exist is made and kept all the same, and
// stays out of the grid; a group cell over such cells only follows them once
// the event loop runs.
TEST(SafesModelImpl, ACellThatDoesNotExistIsMadeButNeverShown)
{
    tTestArea area(nullptr, Group({Leaf(COL_LEVEL, 0), Leaf(COL_PAN, 0)}),
                   Group({Leaf(ROW_NOWHERE, 0), Leaf(ROW_BUS, 0)}));
    area.RebuildNow();
    cSceneSafeCell *hidden = area.cells().value("0,0;|7,0;");
    cSceneSafeCell *shown = area.cells().value("0,0;|1,0;");
    cSceneSafeCell *overHidden = area.cells().value("_0,0;2,0;|7,0;");
    ASSERT_TRUE(hidden && shown && overHidden);
    EXPECT_TRUE(overHidden->exists()) << "a group cell starts out existing";
    RunEventLoop();
    EXPECT_FALSE(hidden->exists());
    EXPECT_FALSE(hidden->rowCellsVisible());
    EXPECT_FALSE(hidden->columnCellsVisible());
    EXPECT_TRUE(shown->exists());
    EXPECT_FALSE(overHidden->exists());
    EXPECT_EQ(area.cells().size(), 9);
}

TEST(SafesModelImpl, ANameOfAnyKeyIsEmpty)
{
    tTestArea area(nullptr, TwoColumns(), ThreeRows());
    area.RebuildNow();
    for (const QString &key : {QStringLiteral("0,0;|0,0;"), QStringLiteral("_0,0;1,0;|_0,0;0,1;0,2;"),
                               QStringLiteral("no such cell"), QString()})
        EXPECT_EQ(area.CellName(key), QString()) << key.toStdString();
}

// An area whose root spans nothing has no cells: the all cell it had goes
// with the rest and the model says it has none, never naming a dropped one.
TEST(SafesModelImpl, APassWithoutCellsClearsTheAllCell)
{
    tTestArea area(nullptr, TwoColumns(), ThreeRows());
    area.RebuildNow();
    ASSERT_NE(area.allNode(), nullptr);
    QSignalSpy allChanged(&area, &cSafesModel::allNodeChanged);
    area.SetTrees(Group({}), ThreeRows());
    area.RebuildNow();
    EXPECT_TRUE(area.cells().isEmpty());
    EXPECT_EQ(area.allNode(), nullptr);
    EXPECT_EQ(allChanged.count(), 1);
    RunEventLoop();
    // And back: the lattice is built again with an all cell.
    area.SetTrees(TwoColumns(), ThreeRows());
    area.RebuildNow();
    EXPECT_EQ(area.cells().size(), 12);
    ASSERT_NE(area.allNode(), nullptr);
    EXPECT_TRUE(area.allNode()->isAllCell());
}

TEST(SafesModelImpl, CreateCellMakesNothingOnAGroupHeader)
{
    QObject owner;
    cNodeManager<eColumn, eRow> pool(&owner);
    auto *level = pool.GetColumnHeader(QStringLiteral("Level"), QStringLiteral("Level"), COL_LEVEL, 0);
    auto *group = pool.GetColumnGroupHeader(QStringLiteral("All"), QStringLiteral("All"), NodeList{level});
    auto *row = pool.GetRowHeader(QStringLiteral("Ch 1"), QStringLiteral("Ch 1"), ROW_CHANNEL, 0);
    auto *rows = pool.GetRowGroupHeader(QStringLiteral("All"), QStringLiteral("All"), NodeList{row});
    CellModel cells;
    cCellsByHeaders met;
    CreateCell<eColumn, eRow>(group, row, cells, met);
    CreateCell<eColumn, eRow>(level, rows, cells, met);
    EXPECT_TRUE(cells.isEmpty());
    EXPECT_TRUE(row->children().isEmpty());
    CreateCell<eColumn, eRow>(level, row, cells, met);
    ASSERT_EQ(cells.size(), 4) << "the leaf cell and the lattice above it";
    for (cSceneSafeCell *cell : cells)
        cell->setParent(&owner);
    EXPECT_FALSE(cells.value("0,0;|0,0;")->isAllCell()) << "a new cell carries no mark";
}

// A model that goes with cells filed takes them out of the manager, and a
// manager that goes first is not touched by the model.
TEST(SafesModelImpl, AModelOutlivingItsManagerLeavesItAlone)
{
    auto manager = std::make_unique<cUISceneSafeManager>(nullptr);
    tMixArea area(manager.get(), TwoColumns(), ThreeRows());
    area.RebuildNow();
    EXPECT_NE(manager->GetCell(MIX_COL_EXT_IN_PREAMP_LEFT, 0, MIX_ROW_NO_MIXES, 2), nullptr);
    manager.reset();
    area.SetTrees(TwoColumns(), Group({Leaf(ROW_CHANNEL, 0)}));
    area.RebuildNow();
    RunEventLoop();
    EXPECT_EQ(area.cells().size(), 6);
}
