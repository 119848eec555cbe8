// One area's header pool and header templates: headers found again by key
// with their display names following the request, group keys over nested
// groups, column and row pools apart, orphans adopted on request, parent
// headers that read null once their group has gone, and the recomputes a
// node asks of another coalesced into one posted event per flag.
#include "SafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/NodeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

namespace NodeManagerTest
{
enum eColumn
{
    COLUMN_A = 0,
    COLUMN_B = 2,
    COLUMN_C = 3,
    COLUMN_HIGH = 255,
};
enum eRow
{
    ROW_A = 0,
    ROW_B = 2,
    ROW_C = 3,
};
typedef cNodeManager<eColumn, eRow> tPool;

class NodeManager : public testing::Test
{
protected:
    QObject mOwner;
    tPool mPool{&mOwner};
};

TEST_F(NodeManager, ALeafAskedForTwiceIsOneHeaderWhoseDisplayNameFollowsTheLastRequest)
{
    auto *first = mPool.GetColumnHeader(QStringLiteral("Aux 6"), QStringLiteral("aux6"), COLUMN_B, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->hash(), "2,5;");
    EXPECT_EQ(first->parent(), &mOwner);
    EXPECT_EQ(first->GetType(), COLUMN_B);
    EXPECT_EQ(first->GetNumber(), 5);
    EXPECT_FALSE(first->hasChildren());
    EXPECT_TRUE(first->exists());
    QSignalSpy renamed(first, &cSceneSafeHeader::displayNameChanged);

    auto *second = mPool.GetColumnHeader(QStringLiteral("Monitor"), QStringLiteral("other"), COLUMN_B, 5);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->displayName(), "Monitor");
    EXPECT_EQ(first->name(), "aux6") << "the name stays the first request's";
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "Monitor");
    mPool.GetColumnHeader(QStringLiteral("Monitor"), QStringLiteral("other"), COLUMN_B, 5);
    EXPECT_EQ(renamed.count(), 1) << "an unchanged display name says nothing";
    EXPECT_EQ(mPool.ColumnHeaders().size(), 1);
    // The type takes 8 bits of the key.
    EXPECT_EQ(mPool.GetColumnHeader(QString(), QString(), COLUMN_HIGH, 255)->hash(), "255,255;");
}

TEST_F(NodeManager, GroupKeysNameTheirHeadersInOrderNestedGroupsIncluded)
{
    auto *a0 = mPool.GetColumnHeader(QStringLiteral("a0"), QString(), COLUMN_B, 0);
    auto *a1 = mPool.GetColumnHeader(QStringLiteral("a1"), QString(), COLUMN_B, 1);
    auto *b0 = mPool.GetColumnHeader(QStringLiteral("b0"), QString(), COLUMN_C, 0);
    auto *pair = mPool.GetColumnGroupHeader(QStringLiteral("pair"), QString(), NodeList{a0, a1});
    auto *nested = mPool.GetColumnGroupHeader(QStringLiteral("nested"), QString(), NodeList{pair, b0});
    auto *empty = mPool.GetColumnGroupHeader(QStringLiteral("empty"), QString(), NodeList{});
    struct
    {
        cSceneSafeHeader *header;
        const char *hash;
        QString grouped;
    } const cases[] = {
        {pair, "_2,0;2,1;", HashColumnHeaders<eColumn>(NodeList{a0, a1})},
        {nested, "__2,0;2,1;3,0;", HashColumnHeaders<eColumn>(NodeList{pair, b0})},
        {empty, "_", HashColumnHeaders<eColumn>(NodeList{})},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(c.header->hash(), c.hash);
        EXPECT_EQ(c.grouped, c.hash);
        EXPECT_TRUE(c.header->hasChildren());
        EXPECT_EQ(mPool.ColumnHeaders().value(c.hash), c.header);
    }
    cSceneSafeHeader *stored[] = {a0, a1};
    EXPECT_EQ(HashColumnHeaders<eColumn>(stored, 2), "_2,0;2,1;");
    EXPECT_TRUE(empty->children().isEmpty());
    EXPECT_EQ(pair->ChildHeaders(), (QVector<cSceneSafeHeader *>{a0, a1}));
    // The same headers again find the group; in another order they are
    // another group.
    EXPECT_EQ(mPool.GetColumnGroupHeader(QString(), QString(), NodeList{a0, a1}), pair);
    auto *swapped = mPool.GetColumnGroupHeader(QString(), QString(), NodeList{a1, a0});
    EXPECT_NE(swapped, pair);
    EXPECT_EQ(swapped->hash(), "_2,1;2,0;");
}

// A group's key is made over the headers it still holds.
TEST_F(NodeManager, AGroupsKeyDropsAHeaderThatHasGone)
{
    auto *a0 = mPool.GetRowHeader(QString(), QString(), ROW_B, 0);
    auto *a1 = mPool.GetRowHeader(QString(), QString(), ROW_B, 1);
    auto *pair = mPool.GetRowGroupHeader(QString(), QString(), NodeList{a0, a1});
    auto *outer = mPool.GetRowGroupHeader(QString(), QString(), NodeList{pair});
    ASSERT_EQ(outer->hash(), "__2,0;2,1;");
    delete a1;
    EXPECT_EQ(pair->hash(), "_2,0;");
    EXPECT_EQ(outer->hash(), "__2,0;");
    EXPECT_EQ(HashRowHeaders<eRow>(NodeList{a0}), "_2,0;");
    delete a0;
    EXPECT_EQ(pair->hash(), "_");
}

TEST_F(NodeManager, ColumnAndRowHeadersOfTheSameKeyAreApart)
{
    auto *column = mPool.GetColumnHeader(QStringLiteral("x"), QString(), COLUMN_B, 1);
    auto *row = mPool.GetRowHeader(QStringLiteral("x"), QString(), ROW_B, 1);
    EXPECT_EQ(column->hash(), row->hash());
    EXPECT_NE(static_cast<QObject *>(column), static_cast<QObject *>(row));
    auto *columns = mPool.GetColumnGroupHeader(QString(), QString(), NodeList{column});
    auto *rows = mPool.GetRowGroupHeader(QString(), QString(), NodeList{row});
    EXPECT_NE(static_cast<QObject *>(columns), static_cast<QObject *>(rows));
    EXPECT_EQ(mPool.ColumnHeaders().size(), 2);
    EXPECT_EQ(mPool.RowHeaders().size(), 2);
    // A column group holds its columns; a row group leaves its rows where
    // they were.
    EXPECT_EQ(column->parent(), columns);
    EXPECT_EQ(row->parent(), &mOwner);
    EXPECT_EQ(column->parentHeader(), columns);
    EXPECT_EQ(row->parentHeader(), rows);
    EXPECT_EQ(columns->parentHeader(), nullptr);
    EXPECT_EQ(rows->parentHeader(), nullptr);
}

// Adoption takes a header out of the twin sets that hold it; a header that
// is not orphaned is handed back as it is.
TEST_F(NodeManager, AnOrphanIsAdoptedWhenAskedForAgainAndOthersAreLeftAlone)
{
    auto *header = mPool.GetRowHeader(QStringLiteral("r"), QString(), ROW_C, 4);
    auto *twin = mPool.GetRowHeader(QStringLiteral("t"), QString(), ROW_C, 5);
    twin->addTwin(header);
    EXPECT_EQ(mPool.GetRowHeader(QStringLiteral("r"), QString(), ROW_C, 4), header);
    EXPECT_TRUE(twin->twins().contains(header)) << "handed back without adoption";

    header->markOrphaned();
    EXPECT_EQ(mPool.GetRowHeader(QStringLiteral("r"), QString(), ROW_C, 4), header);
    EXPECT_FALSE(header->isOrphaned());
    EXPECT_FALSE(twin->twins().contains(header));
}

TEST_F(NodeManager, AParentHeaderReadsNullOnceItsGroupHasGone)
{
    auto *row = mPool.GetRowHeader(QString(), QString(), ROW_A, 0);
    auto *column = mPool.GetColumnHeader(QString(), QString(), COLUMN_A, 0);
    EXPECT_EQ(row->parentHeader(), nullptr);
    EXPECT_EQ(row->rowParentNode(), nullptr);
    auto *rows = mPool.GetRowGroupHeader(QString(), QString(), NodeList{row});
    auto *columns = mPool.GetColumnGroupHeader(QString(), QString(), NodeList{column});
    ASSERT_EQ(row->rowParentNode(), rows);
    ASSERT_EQ(column->columnParentNode(), columns);
    column->setParent(&mOwner);
    delete rows;
    delete columns;
    EXPECT_EQ(row->parentHeader(), nullptr);
    EXPECT_EQ(row->rowParentNode(), nullptr);
    EXPECT_EQ(column->parentHeader(), nullptr);
    EXPECT_EQ(column->columnParentNode(), nullptr);
    EXPECT_TRUE(row->isOrphaned()) << "a group that goes orphans its headers";
}

// However often a node is asked before the loop runs, it recomputes each
// flag once; the flags are asked apart.
TEST_F(NodeManager, RequestsToRecomputeAFlagPostOneEventPerFlag)
{
    auto *header = mPool.GetColumnHeader(QString(), QString(), COLUMN_A, 0);
    auto *asker = mPool.GetColumnHeader(QString(), QString(), COLUMN_A, 1);
    SafesArea::cRecomputeCounter counter;
    counter.Watch(header);
    asker->queuedInvoke<cSceneSafeNode::GSOn>(header);
    asker->queuedInvoke<cSceneSafeNode::GSOn>(header);
    header->queuedInvoke<cSceneSafeNode::GSOn>(header);
    asker->queuedInvoke<cSceneSafeNode::RoFOn>(header);
    asker->queuedInvoke<cSceneSafeNode::RoFOn>(header);
    EXPECT_EQ(counter.Total(header), 0) << "posted, not sent";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.Count(header, 1002), 1);
    EXPECT_EQ(counter.Count(header, 1008), 1);
    EXPECT_EQ(counter.Total(header), 2);
    EXPECT_EQ(counter.Total(asker), 0) << "the asker is not the one asked";
    // Handled: the next request posts again.
    asker->queuedInvoke<cSceneSafeNode::GSOn>(header);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.Count(header, 1002), 2);
}

// Cells of one area link to the area's own headers.
TEST_F(NodeManager, ACellOfTheAreasHeadersReadsThemBack)
{
    auto *column = mPool.GetColumnHeader(QString(), QString(), COLUMN_C, 2);
    auto *row = mPool.GetRowHeader(QString(), QString(), ROW_B, 7);
    cSceneSafeCellImpl<eColumn, eRow> cell(column, row, true, nullptr);
    EXPECT_EQ(cell.columnHeader(), column);
    EXPECT_EQ(cell.rowHeader(), row);
    EXPECT_EQ(HashHeaderPair(cell.columnHeader(), cell.rowHeader()), "3,2;|2,7;");
}

// An area of one column: its root is a group over that column, keyed apart
// from it, so the pool never hands the column back as the root. Both are
// the same objects after a rebuild.
TEST(NodeManagerAreas, AOneColumnAreasRootIsAGroupKeyedApartFromItsColumn)
{
    cUISceneSafeManager manager(nullptr);
    cDynamicsSafesModel area(&manager, nullptr);
    cChannelProxyManager channels(nullptr, sMixerConfigurationSettings());
    cSurfaceHardwareDiscoveryBase surface;
    area.Rebuild(channels, surface);
    auto *root = qobject_cast<cSceneSafeHeader *>(area.columns());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildHeaders().size(), 1);
    cSceneSafeHeader *column = root->ChildHeaders().first();
    EXPECT_EQ(root->hash(), "_0,0;");
    EXPECT_EQ(column->hash(), "0,0;");
    EXPECT_NE(root, column);
    EXPECT_TRUE(root->hasChildren());
    EXPECT_FALSE(column->hasChildren());

    area.Rebuild(channels, surface);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area.columns(), root);
    ASSERT_EQ(root->ChildHeaders().size(), 1);
    EXPECT_EQ(root->ChildHeaders().first(), column);
    EXPECT_FALSE(root->isOrphaned());
    EXPECT_FALSE(column->isOrphaned());
}
} // namespace NodeManagerTest
