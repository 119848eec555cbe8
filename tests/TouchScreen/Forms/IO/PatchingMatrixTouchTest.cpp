// The patching matrix base on the touch screen's model: tabs opening and
// closing their blocks side by side, radio mode, grid coordinates, tab
// names and topology, configuration changes rebuilding only their groups,
// permissions, and taps and drags (as touches and as the mouse) becoming
// patch requests, with the reassignment question.
#include "PatchingMatrixFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

namespace PatchingMatrixFixture
{
namespace PatchingMatrixTouchTest
{
using tCells = QList<QPair<int, int>>;

// One drag and the crosspoints it must patch. The drag starts at row mR0, column mC0 and ends at
// row mR1, column mC1; mExpected lists row and column pairs in the order they are requested. The
// cell the finger ends on is not part of the walk: from row 2 to row 5 in column 3 the result is
// rows 2, 3 and 4.
struct sDiagonalCase
{
    // Printed when the case fails, since all cases of a table share one EXPECT line.
    const char *mName;
    int mR0, mC0, mR1, mC1;
    tCells mExpected;
};
} // namespace PatchingMatrixTouchTest

using namespace PatchingMatrixTouchTest;

TEST_F(PatchingMatrixTest, BuiltWithTheFirstSocketTabAndTheFirstChannelTabOpen)
{
    // A failed ASSERT inside a helper returns only from that helper, so the wrapper is what ends
    // the test when the matrix could not be built and mMatrix must not be used.
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_EQ(mMatrix->GetActiveChannelTabCount(), 1);
    EXPECT_TRUE(mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->isVisible());
    EXPECT_FALSE(mMatrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL)->isVisible());
    EXPECT_TRUE(mMatrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_INPUT_CHANNELS)->isVisible());
    EXPECT_FALSE(mMatrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_MIX_EXT_IN)->isVisible());
    EXPECT_EQ(mMatrix->mCreates, 1);
    const int local = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
    // The size counts open blocks only: three socket tabs exist, but the width is that of the one
    // open location, and the height that of the 126 input channel rows.
    EXPECT_DOUBLE_EQ(mMatrix->width(), local * CELL);
    EXPECT_DOUBLE_EQ(mMatrix->height(), 126 * CELL);
    // The tab models name the locations and groups.
    EXPECT_EQ(mMatrix->socketTabModel()->rowCount(), 3);
    EXPECT_EQ(mMatrix->channelTabModel()->get(1)->name(), QStringLiteral("Mix Ext In"));
    EXPECT_EQ(mMatrix->channelTabModel()->get(1)->tabId(), 1);
    // The crosspoint grid is tiled at the cell size.
    const cPatchingMatrixRegion *cells = mMatrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_INPUT_CHANNELS);
    ASSERT_FALSE(cells->childItems().isEmpty());
    EXPECT_EQ(cells->childItems()[0]->property("source").toUrl(), QUrl(QStringLiteral("qrc:/IOScreen/IO/EmptyCell.svg")));
}

TEST_F(PatchingMatrixTest, OpenBlocksSitSideBySideAndGridColumnsFollowThem)
{
    // Grid columns and rows are numbered across the open blocks, so the same number means another
    // socket or channel once a tab opens or closes. The counts are read from the proxies so that
    // the expected positions do not depend on a fixed number of sockets.
    ASSERT_NO_FATAL_FAILURE(Build());
    const int local = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
    const int surface = mProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)->Count();
    // With no surface sockets the second block would have no width, and the column checks below
    // would prove nothing.
    ASSERT_GT(surface, 0);
    mMatrix->socketLocationTabActivated(1, true);
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 2);
    cPatchingMatrixColumnHeaderRegion *second = mMatrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL);
    EXPECT_DOUBLE_EQ(second->x(), local * CELL);
    EXPECT_DOUBLE_EQ(mMatrix->GetCellRegion(cSocket::LOC_SURFACE_LOCAL, PATCH_GROUP_INPUT_CHANNELS)->x(),
                     local * CELL);
    EXPECT_DOUBLE_EQ(mMatrix->width(), (local + surface) * CELL);
    // The second block's columns come after the first block's sockets.
    EXPECT_EQ(mMatrix->ColumnToSocket(local + 2), second->GetSockets()[2]);
    // The two sides of the border: column local - 1 is still the last socket of the first block,
    // and column local the first of the second. Past either end of the grid the answer is null,
    // not the nearest socket.
    EXPECT_EQ(mMatrix->ColumnToSocket(local - 1),
              mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->GetSockets().last());
    EXPECT_EQ(mMatrix->ColumnToSocket(local + surface), nullptr);
    EXPECT_EQ(mMatrix->ColumnToSocket(-1), nullptr);
    // Rows likewise, across the open groups.
    mMatrix->channelTypeTabActivated(1, true);
    const cPatchingMatrixRowHeaderRegion *mixes = mMatrix->GetRowHeaderRegion(PATCH_GROUP_MIX_EXT_IN);
    EXPECT_DOUBLE_EQ(mixes->y(), 126 * CELL);
    // With 126 input rows open above, grid row 127 is 127 - 126 = 1, the second row of the mix
    // block.
    EXPECT_EQ(mMatrix->RowToChannel(127), mixes->RowFromRowNumber(1));
    EXPECT_EQ(mMatrix->RowToChannel(126 + mixes->GetRowCount()), nullptr);

    // Closing the first block slides the second to the start; the first
    // keeps its columns until its fade-out has hidden it.
    mMatrix->socketLocationTabActivated(0, false);
    // The layout moves over time, so visibility and position are read only after the matrix has
    // come to rest.
    ASSERT_TRUE(Settled(mMatrix));
    EXPECT_FALSE(mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->isVisible());
    EXPECT_DOUBLE_EQ(second->x(), 0.0);
    EXPECT_EQ(mMatrix->ColumnToSocket(2), second->GetSockets()[2]);
    mMatrix->socketLocationTabActivated(1, false);
    ASSERT_TRUE(Settled(mMatrix));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 0);
    EXPECT_DOUBLE_EQ(mMatrix->width(), 0.0);
    // With nothing open the real width falls to zero while the implicit width stays at one cell.
    EXPECT_DOUBLE_EQ(mMatrix->implicitWidth(), CELL);
    EXPECT_EQ(mMatrix->ColumnToSocket(0), nullptr);
}

TEST_F(PatchingMatrixTest, RadioModeKeepsOneSocketTabOpen)
{
    // Set before Build, so that the matrix starts in radio mode without a change signal.
    mConfig.mRadioMode = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    QList<QPair<int, bool>> responses;
    QObject::connect(mMatrix, &cQuickMatrix::socketTabChangeResponse,
                     [&](int tab, bool active) { responses.append({tab, active}); });
    mMatrix->socketLocationTabActivated(1, true);
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_EQ(mMatrix->GetCurrentSocketTab(), 1);
    // Active is checked rather than isVisible because a closed block can stay visible while it
    // fades out. Nothing here waits for the matrix to settle, so the new block must stand at the
    // start at once.
    EXPECT_FALSE(mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->Active());
    EXPECT_DOUBLE_EQ(mMatrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL)->x(), 0.0);
    // The order matters to listeners: the tab that was opened is reported first, then the one that
    // was closed because of it.
    EXPECT_EQ(responses, (QList<QPair<int, bool>>{{1, true}, {0, false}}));

    // Switched on with three open: the first in tab order stays.
    mConfig.mRadioMode = false;
    // Leaving radio mode closes nothing; tab 1 stays open, so opening 0 and 2 makes three.
    emit mConfig.radioModeChanged(false);
    mMatrix->socketLocationTabActivated(0, true);
    mMatrix->socketLocationTabActivated(2, true);
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 3);
    // mRadioMode is still false here, so the matrix has to act on the value the signal carries. Of
    // tabs 0, 1 and 2 it keeps 0, although 2 was opened last.
    emit mConfig.radioModeChanged(true);
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_TRUE(mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->Active());
    EXPECT_EQ(mMatrix->GetCurrentSocketTab(), 0);
}

TEST_F(PatchingMatrixTest, TabsFollowCustomNamesAndTheLinkTopologyOfTheirOwnLocation)
{
    {
        // The inner block ends the lock's life as soon as the manager exists, so it is not held
        // through the build and the waiting below.
        cSyscallPollLocker lock;
        mNames = MakeNetObject<cUIIOCustomNameManager>("Test UI IO Custom Name Manager");
    }
    // The name manager and the layout must be in place before Build, which creates the tabs from
    // them.
    cTouchScreenModel::Holder()->SetIOCustomNameManager(mNames.get());
    NextLayout().mSocketTabs = {cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_LOCAL,
                                cSocket::LOC_VODAZUV_IO_PORT_B};
    ASSERT_NO_FATAL_FAILURE(Build());
    cTabModel *tabs = mMatrix->socketTabModel();
    // The names of the other two tabs are kept from before the renaming, to show that a custom
    // name for one port does not reach its neighbours.
    const QString local = tabs->get(1)->name();
    const QString portB = tabs->get(2)->name();
    mNames->SetCustomNamesEnabled(true);
    mNames->SetIOPort1CustomName(QStringLiteral("Stage Left"));
    // The new name need not be there when the setter returns, so the test polls for it. The tab
    // text is printed if it never arrives.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return tabs->get(0)->name() == QStringLiteral("Stage Left"); }))
        << tabs->get(0)->name().toStdString();
    EXPECT_EQ(tabs->get(1)->name(), local);
    EXPECT_EQ(tabs->get(2)->name(), portB);

    // The surface's link card moving into I/O port B disables that tab only.
    EXPECT_TRUE(tabs->get(2)->enabled());
    mOtherProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_VODAZUV_IO_PORT_B));
    ASSERT_TRUE(mOtherProxies->IsInvalidIOPort(cSocket::LOC_VODAZUV_IO_PORT_B));
    // The replacement manager is handed to the model before the signal goes out, so that whatever
    // a handler reads from the model agrees with the topology the signal names. The signal itself
    // still comes from mProxies, the manager in use when the matrix was built.
    cTouchScreenModel::Holder()->SetSocketProxyManager(mOtherProxies.get());
    emit mProxies->TopologyChanged(ZORVANE_VODAZUV_IO_PORT_B);
    EXPECT_FALSE(tabs->get(2)->enabled());
    EXPECT_TRUE(tabs->get(0)->enabled());
    EXPECT_TRUE(tabs->get(1)->enabled());
    for (int i = 0; i < mMatrix->channelTabModel()->rowCount(); ++i)
        EXPECT_TRUE(mMatrix->channelTabModel()->get(i)->enabled()) << i;
    // The original manager goes back in before the second signal for the same reason, and the tab
    // must become usable again without a new matrix.
    cTouchScreenModel::Holder()->SetSocketProxyManager(mProxies.get());
    emit mProxies->TopologyChanged(ZORVANE_NOT_CONNECTED);
    EXPECT_TRUE(tabs->get(2)->enabled());
}

TEST_F(PatchingMatrixTest, ConfigurationChangesRebuildOnlyTheirOwnGroups)
{
    NextLayout().mChannelTabs = {PATCH_GROUP_INPUT_CHANNELS, PATCH_GROUP_MIX_EXT_IN, PATCH_GROUP_INPUT_A};
    ASSERT_NO_FATAL_FAILURE(Build());
    // QPointer turns null when its row is destroyed, which is how the test tells a rebuilt group
    // from one left alone. A raw pointer would keep its old value and say nothing.
    const auto firstRow = [this](ePatchScreenGroupings group) {
        return QPointer<cIORow>(mMatrix->GetRowHeaderRegion(group)->RowFromRowNumber(0));
    };
    QPointer<cIORow> inputs = firstRow(PATCH_GROUP_INPUT_CHANNELS);
    QPointer<cIORow> sourceA = firstRow(PATCH_GROUP_INPUT_A);
    QPointer<cIORow> mixes = firstRow(PATCH_GROUP_MIX_EXT_IN);
    ASSERT_TRUE(inputs && sourceA && mixes);

    emit mConfig.mixerConfigurationChanged();
    // Deferred deletions wait for an event loop, and none runs here. Without this call the old
    // rows would still be alive and the check that mixes is gone would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(inputs);
    EXPECT_TRUE(sourceA);
    EXPECT_FALSE(mixes);
    EXPECT_NE(firstRow(PATCH_GROUP_MIX_EXT_IN), nullptr);
    EXPECT_EQ(mMatrix->mCleanups, 1);

    // The first pointer is null by now, so it is taken again from the rebuilt group; otherwise the
    // later check that the mix rows survive could not hold.
    mixes = firstRow(PATCH_GROUP_MIX_EXT_IN);
    emit mConfig.inputConfigurationChanged();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(inputs);
    EXPECT_FALSE(sourceA);
    EXPECT_TRUE(mixes);
    // The new rows must be bound to channels again, not merely exist.
    EXPECT_EQ(firstRow(PATCH_GROUP_INPUT_CHANNELS)->raw(), mChannels->GetAllInputChannels()[0]);
    // One rebuild of the cells per group rebuilt.
    EXPECT_EQ(mMatrix->mCleanups, 3);
}

TEST_F(PatchingMatrixTest, OnlyTheGuardingPermissionGatesTouches)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_TRUE(mMatrix->havePermission());
    // Losing one permission must not disturb the matrix when another one guards it: 31 leaves
    // havePermission true, 30 clears it.
    mMatrix->PermissionChanged(false, eUserPermissions(31));
    EXPECT_TRUE(mMatrix->havePermission());
    mMatrix->PermissionChanged(false, eUserPermissions(30));
    EXPECT_FALSE(mMatrix->havePermission());
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(2, 0), Win());
    // mCalls holds the requests themselves, so this shows the touch was dropped before a request
    // was made, not that a request failed.
    EXPECT_TRUE(mMatrix->mCalls.empty());
    mMatrix->PermissionChanged(true, eUserPermissions(30));
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(2, 0), Win());
    EXPECT_EQ(Patched(), (tCells{{2, 0}}));
}

TEST_F(PatchingMatrixTest, ATapTogglesOneCrosspoint)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The sequence object returned by QTest::touchEvent sends its event when it is destroyed at
    // the end of the statement. Press and release are therefore separate statements; chained into
    // one they would become a single event.
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(3, 5), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(3, 5), Win());
    EXPECT_EQ(Patched(true), (tCells{{3, 5}}));
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(3, 5), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(3, 5), Win());
    // The second tap finds the crosspoint patched and asks for the opposite. Patched(true) and
    // Patched(false) sort the recorded requests by direction, and both keep growing over the test.
    EXPECT_EQ(Patched(false), (tCells{{3, 5}}));
    EXPECT_EQ(mMatrix->mCalls.size(), 2u);
    // A stereo row is patched from the left socket of its pair.
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(0, 5), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(0, 5), Win());
    EXPECT_EQ(Patched(true), (tCells{{3, 5}, {0, 4}}));
}

TEST_F(PatchingMatrixTest, ADragSelectsTheRowsItCrossesWithHighlights)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    // The last argument keeps the finger down, so the highlights can be examined before the
    // release turns them into requests.
    Drag(2, 3, 5, 3, false);
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 3);
    QQuickItem *first = mMatrix->GetHighlighters()[0];
    // The name is written as alpha, red, green, blue: 60 is the see-through alpha and 00ff00 plain
    // green, meaning that the release will patch.
    EXPECT_EQ(first->property("color").value<QColor>().name(QColor::HexArgb), QStringLiteral("#6000ff00"));
    EXPECT_DOUBLE_EQ(first->y(), 2 * CELL);
    EXPECT_DOUBLE_EQ(first->x(), 3 * CELL);
    EXPECT_DOUBLE_EQ(first->width(), CELL);
    EXPECT_DOUBLE_EQ(first->property("radius").toDouble(), 4.0);
    // The release repeats the point where the finger went down and the one it reached. Only now
    // are the requests made, one for each highlighted cell, and the highlights removed.
    SendTouch(QEvent::TouchEnd, {Point(1, CellPoint(2, 3), CellPoint(5, 3), Qt::TouchPointReleased)});
    EXPECT_EQ(Patched(true), (tCells{{2, 3}, {3, 3}, {4, 3}}));
    EXPECT_TRUE(mMatrix->GetHighlighters().isEmpty());

    // Over crosspoints all patched, the drag shows red and unpatches them.
    Drag(2, 3, 5, 3, false);
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 3);
    EXPECT_EQ(mMatrix->GetHighlighters()[1]->property("color").value<QColor>().name(QColor::HexArgb),
              QStringLiteral("#60ff0000"));
    SendTouch(QEvent::TouchEnd, {Point(1, CellPoint(2, 3), CellPoint(5, 3), Qt::TouchPointReleased)});
    EXPECT_EQ(Patched(false), (tCells{{2, 3}, {3, 3}, {4, 3}}));

    // A stereo row's highlight is two cells wide.
    SendTouch(QEvent::TouchBegin, {Point(1, CellPoint(0, 2), CellPoint(0, 2), Qt::TouchPointPressed)});
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 1);
    EXPECT_DOUBLE_EQ(mMatrix->GetHighlighters()[0]->width(), 2 * CELL);
}

// A stereo row takes up two sockets, so a diagonal drag cannot simply add one column for each row.
// The table fixes which column every row of the walk gets for each direction and for even and odd
// starts.
TEST_F(PatchingMatrixTest, DiagonalWalksStepOverStereoPairs)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->socketLocationTabActivated(1, true);
    mMatrix->setDragAssignActive(true);
    const int local = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
    // One case below relies on these sockets having no real socket behind them, so that is checked
    // before it can pass or fail for another reason.
    ASSERT_EQ(mMatrix->ColumnToSocket(local)->GetRealSocket(), nullptr) << "surface sockets unreached offline";
    // Rows 0 and 1 are stereo pairs, rows 2 on are mono.
    const std::vector<sDiagonalCase> cases = {
        {"down-right from an even socket", 0, 0, 3, 3, {{0, 0}, {1, 2}, {2, 4}}},
        {"down-right from an odd socket", 0, 1, 3, 4, {{0, 1}, {1, 4}, {2, 6}}},
        {"down-left from an even socket", 0, 6, 3, 3, {{0, 4}, {1, 2}, {2, 0}}},
        {"down-right over sockets without a real socket", 0, local, 2, local + 2, {{0, local}, {1, local + 3}}},
        {"straight down", 2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}}},
        {"straight up", 4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
        {"sideways in an input matrix", 2, 0, 2, 3, {}},
        {"down-right over mono rows", 2, 0, 5, 3, {{2, 0}, {3, 1}, {4, 2}}},
        {"up-right onto a pair", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        {"up-left onto a pair below a mono row", 3, 6, 0, 3, {{3, 6}, {2, 5}, {1, 2}}},
    };
    for (const sDiagonalCase &c : cases)
    {
        // Requests and patches are both cleared. Some cases share crosspoints, 1,2 for one, and a
        // patch left from an earlier case would turn the next drag into unpatching.
        mMatrix->mCalls.clear();
        mMatrix->mPatches.clear();
        Drag(c.mR0, c.mC0, c.mR1, c.mC1);
        EXPECT_EQ(Patched(true), c.mExpected) << c.mName;
    }
}

TEST_F(PatchingMatrixTest, DragsOutsideTheGridOrCutShortPatchNothing)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    // Up to a cell above or left of the grid is outside it, not row or column 0.
    for (const QPointF &outside : {QPointF(CELL / 2, -CELL / 2), QPointF(-CELL / 2, CELL / 2)})
    {
        SendTouch(QEvent::TouchBegin, {Point(1, outside, outside, Qt::TouchPointPressed)});
        SendTouch(QEvent::TouchEnd, {Point(1, outside, outside, Qt::TouchPointReleased)});
    }
    // Below the last row of the open groups.
    Drag(130, 1, 132, 1);
    EXPECT_TRUE(mMatrix->mCalls.empty());

    // A socket tab pressed during a drag cancels it.
    Drag(2, 3, 5, 3, false);
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 3);
    mMatrix->socketLocationTabActivated(1, true);
    EXPECT_TRUE(mMatrix->GetHighlighters().isEmpty());
    // The finger is still down after the cancel. Its release must neither finish the old drag nor
    // count as a tap on the cell where it began.
    SendTouch(QEvent::TouchEnd, {Point(1, CellPoint(2, 3), CellPoint(2, 3), Qt::TouchPointReleased)});
    EXPECT_TRUE(mMatrix->mCalls.empty());

    // Taking the right to assign away cancels the drag and stops filtering.
    Drag(2, 3, 5, 3, false);
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 3);
    // The drag before this one was cancelled, so a new one is started to show that this way of
    // cancelling works by itself.
    mMatrix->setMayAssign(false);
    EXPECT_TRUE(mMatrix->GetHighlighters().isEmpty());
    SendTouch(QEvent::TouchEnd, {Point(1, CellPoint(2, 3), CellPoint(5, 3), Qt::TouchPointReleased)});
    EXPECT_TRUE(mMatrix->mCalls.empty());
}

// A second finger is handed on to the child it lands on; the matrix follows
// the finger with the lowest id.
TEST_F(PatchingMatrixTest, TwoFingersOnAChildPassThroughAndTheLowestIdDrives)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The child counts each touch point it is given as pressed, which shows whether a touch
    // reached it or was kept by the matrix.
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData("import QtQuick 2.12\nMultiPointTouchArea { property int pressed: 0; width: 200; height: 200;"
                      " onPressed: pressed += touchPoints.length }",
                      QUrl());
    QQuickItem *child = qobject_cast<QQuickItem *>(component.create());
    ASSERT_NE(child, nullptr);
    child->setParent(mMatrix);
    mMatrix->addChild(child);
    child->setPosition(QPointF(0, 10 * CELL));
    // Both presses are chained into one statement, so they arrive as one event with two points.
    // Finger 1 is at row 10, column 0 and finger 2 at row 11, column 1, both on the child.
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(10, 0), Win()).press(2, WindowPoint(11, 1), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(10, 0), Win()).release(2, WindowPoint(11, 1), Win());
    EXPECT_EQ(child->property("pressed").toInt(), 2);
    // The matrix saw the touch too, and the first finger made a tap.
    EXPECT_EQ(Patched(true), (tCells{{10, 0}}));
    // One finger on the child is the matrix's, at the cell under it.
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(11, 2), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(11, 2), Win());
    EXPECT_EQ(child->property("pressed").toInt(), 2);
    EXPECT_EQ(Patched(true), (tCells{{10, 0}, {11, 2}}));
    // create() leaves the object to its caller. It is deleted here so that the touches below meet
    // the matrix alone.
    delete child;

    mMatrix->mCalls.clear();
    // Finger 7 starts alone at row 2. Finger 3 then lands at row 4 with a lower id and takes over,
    // so the release patches 4,1 and nothing at 2,0. Finger 7 is listed as stationary in the
    // update because it is still down.
    SendTouch(QEvent::TouchBegin, {Point(7, CellPoint(2, 0), CellPoint(2, 0), Qt::TouchPointPressed)});
    SendTouch(QEvent::TouchUpdate, {Point(3, CellPoint(4, 1), CellPoint(4, 1), Qt::TouchPointPressed),
                                    Point(7, CellPoint(2, 0), CellPoint(2, 0), Qt::TouchPointStationary)});
    SendTouch(QEvent::TouchEnd, {Point(3, CellPoint(4, 1), CellPoint(4, 1), Qt::TouchPointReleased),
                                 Point(7, CellPoint(2, 0), CellPoint(2, 0), Qt::TouchPointReleased)});
    EXPECT_EQ(Patched(true), (tCells{{4, 1}}));
}

TEST_F(PatchingMatrixTest, AMouseDragIsAOneFingerDrag)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    // These events go through the window like real mouse input. The result must match the same
    // drag made by touch: rows 2, 3 and 4, without the row under the pointer at the end.
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, WindowPoint(2, 3));
    QTest::mouseMove(mWindow.get(), WindowPoint(3, 3));
    QTest::mouseMove(mWindow.get(), WindowPoint(5, 3));
    EXPECT_EQ(mMatrix->GetHighlighters().size(), 3);
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, WindowPoint(5, 3));
    EXPECT_EQ(Patched(true), (tCells{{2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(PatchingMatrixTest, ATapOnARowPatchedElsewhereAsksFirst)
{
    mConfig.mWarnReassign = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    // Input channel 4 is shown in row 2, because rows 0 and 1 are stereo pairs that hold channels
    // 0 to 3. The assertion on the row below confirms it.
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    cIORow *row = mMatrix->RowToChannel(2);
    ASSERT_TRUE(row->Assigned());
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(2, 0), Win());
    // While the question is open no request has been made; the row and the socket are only
    // remembered until confirmAssign.
    EXPECT_TRUE(mMatrix->mCalls.empty());
    ASSERT_EQ(mPopup.mSingle.size(), 1);
    EXPECT_EQ(mPopup.mSingle[0].first, row);
    EXPECT_EQ(mPopup.mSingle[0].second, mMatrix->ColumnToSocket(0));
    mMatrix->confirmAssign();
    EXPECT_EQ(Patched(true), (tCells{{2, 0}}));
    // Unpatching never asks; a row that is not patched never asks.
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(3, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(3, 0), Win());
    EXPECT_EQ(mPopup.mSingle.size(), 1);
    EXPECT_EQ(Patched(false), (tCells{{2, 0}}));
    EXPECT_EQ(Patched(true), (tCells{{2, 0}, {3, 0}}));
}

// The rows a question was about are built again while it is open: the
// question closes and its answer patches nothing.
TEST_F(PatchingMatrixTest, AQuestionAboutRowsThatWereRebuiltPatchesNothing)
{
    mConfig.mWarnReassign = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    QTest::touchEvent(mWindow.get(), mDevice).press(1, WindowPoint(2, 0), Win());
    QTest::touchEvent(mWindow.get(), mDevice).release(1, WindowPoint(2, 0), Win());
    ASSERT_EQ(mPopup.mSingle.size(), 1);
    // The single question is left unanswered on purpose, so that both kinds, one tap and a drag of
    // three cells, are waiting when the rows go away.
    Drag(2, 3, 5, 3);
    ASSERT_EQ(mPopup.mMultiple.size(), 1);
    ASSERT_EQ(mMatrix->GetPendingAssignmentCount(), 3);

    emit mConfig.inputConfigurationChanged();
    // The old rows are really destroyed here, so an answer that still held on to them would be
    // using deleted objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mPopup.mCloses, 1);
    EXPECT_EQ(mMatrix->GetPendingAssignmentCount(), 0);
    // Both answers are given late, as a user might press a button just as the question closes.
    // With nothing pending they must do nothing.
    mMatrix->confirmAssign();
    mMatrix->assignMultiple();
    EXPECT_TRUE(mMatrix->mCalls.empty());
}

TEST_F(PatchingMatrixTest, ADragOverPatchedRowsAsksOnceAndAppliesAllOrNone)
{
    mConfig.mWarnReassign = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    // Channels 4 and 6 appear in rows 2 and 4, the two stereo pairs above saving two rows. Row 3
    // between them stays unassigned.
    ASSERT_NO_FATAL_FAILURE(PatchInput(6, 10));
    const cIORow *two = mMatrix->RowToChannel(2);
    const cIORow *four = mMatrix->RowToChannel(4);
    Drag(2, 3, 5, 3);
    EXPECT_TRUE(mMatrix->mCalls.empty());
    ASSERT_EQ(mPopup.mMultiple.size(), 1);
    // The text names only the rows that already have an assignment, in row order, so row 3 is
    // missing from it although the drag covers it.
    EXPECT_EQ(mPopup.mMultiple[0],
              QStringLiteral("Some of these channels are already assigned to something.\nDo you want to reassign "
                             "them?\nExisting Assignments:\n") +
                  two->ShortName() + QStringLiteral(" is assigned to ") + two->AssignmentString() +
                  QStringLiteral("\n") + four->ShortName() + QStringLiteral(" is assigned to ") +
                  four->AssignmentString());
    mMatrix->assignMultiple();
    // One answer decides for the whole drag: row 3, which needed no question, waited for it
    // together with the others.
    EXPECT_EQ(Patched(true), (tCells{{2, 3}, {3, 3}, {4, 3}}));

    // Cancelled, nothing is applied.
    mMatrix->mCalls.clear();
    mMatrix->mPatches.clear();
    Drag(2, 4, 5, 4);
    ASSERT_EQ(mPopup.mMultiple.size(), 2);
    // Cancelling empties the pending list, so the assignMultiple that follows finds nothing to
    // apply.
    mMatrix->cancelPending();
    mMatrix->assignMultiple();
    EXPECT_TRUE(mMatrix->mCalls.empty());

    // With the warning off the drag applies at once.
    mConfig.mWarnReassign = false;
    Drag(2, 4, 5, 4);
    EXPECT_EQ(mPopup.mMultiple.size(), 2);
    EXPECT_EQ(Patched(true), (tCells{{2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(mMatrix->GetPendingAssignmentCount(), 0);
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
namespace PatchingMatrixTouchTest
{
// A socket tab bar of two rack tabs and one surface tab over the matrix,
// told the matrix's state.
QQuickItem *MakeBar(QQmlContext *context, cQuickMatrix *matrix, QQuickItem *parent)
{
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData("import QtQuick 2.12\nimport \"qrc:/IO\"\nSubTabBar { tabCount1: 2; tabCount2: 1 }",
                      QUrl(QStringLiteral("qrc:/IOTest/Bar.qml")));
    // Creation is split in two so that the matrix property is set before completeCreate finishes
    // the bindings and runs the completion handlers. With a plain create() those would first run
    // without a matrix.
    QObject *created = component.isReady() ? component.beginCreate(context) : nullptr;
    auto *bar = qobject_cast<QQuickItem *>(created);
    if (!bar)
    {
        // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
        // value. The caller gets null and has to stop the test itself.
        ADD_FAILURE() << component.errorString().toStdString();
        delete created;
        return nullptr;
    }
    bar->setProperty("matrix", QVariant::fromValue(static_cast<QObject *>(matrix)));
    component.completeCreate();
    // The first parent owns the bar as an object, the second places it in the visual tree; neither
    // call does the work of the other.
    bar->setParent(parent);
    bar->setParentItem(parent);
    // The bar is created after the matrix opened its first tab and so missed that change. Closing
    // and opening tab 0 reports it again and leaves the matrix as it was.
    matrix->socketLocationTabActivated(0, false);
    matrix->socketLocationTabActivated(0, true);
    QCoreApplication::processEvents();
    return bar;
}

// Searches the item itself and then its visual children, depth first, and returns the first match
// or null. It follows childItems rather than object children, because items made by a repeater are
// found through the visual tree.
QQuickItem *Named(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = Named(child, name))
            return found;
    return nullptr;
}

// Raises the tab's pressed signal directly, so no window position is needed. It is void so that
// ASSERT_NE can be used, and callers wrap it to stop when the tab is missing.
void Press(QQuickItem *bar, const char *name)
{
    QQuickItem *tab = Named(bar, QString::fromLatin1(name));
    ASSERT_NE(tab, nullptr) << name;
    QMetaObject::invokeMethod(tab, "pressed");
}
} // namespace PatchingMatrixTouchTest

// The socket tab bar over the matrix: its sub-tabs open and close their
// locations, and only one group of sub-tabs is open at a time, each group
// getting back what it had open.
TEST_F(PatchingMatrixTest, TheSocketTabBarOpensOneGroupAtATimeAndRemembersItsTabs)
{
    namespace D = PatchingMatrixTouchTest;
    ASSERT_NO_FATAL_FAILURE(Build());
    QQuickItem *bar = D::MakeBar(mContext, mMatrix, mRoot);
    ASSERT_NE(bar, nullptr);
    const auto tab = [bar](const char *name) { return D::Named(bar, QString::fromLatin1(name)); };
    const auto active = [this](cSocket::eSocketLocation location) {
        return mMatrix->GetColumnHeaderRegion(location)->Active();
    };
    ASSERT_NE(tab("subTab1"), nullptr);
    ASSERT_NE(tab("surfaceGroupTab"), nullptr);
    EXPECT_DOUBLE_EQ(tab("subTab1")->width(), 66.0);
    EXPECT_DOUBLE_EQ(tab("subTab1")->height(), 40.0);
    EXPECT_DOUBLE_EQ(tab("subTab2")->width(), 94.0);
    EXPECT_EQ(tab("rackGroupTab")->property("subtitle").toString(), QStringLiteral("Input Sockets"));

    // Outside radio mode a sub-tab adds to what is open, so the first group now has tabs 0 and 1
    // open and two tabs to remember.
    ASSERT_NO_FATAL_FAILURE(D::Press(bar, "subTab1"));
    EXPECT_TRUE(active(cSocket::LOC_SURFACE_LOCAL));
    EXPECT_TRUE(tab("subTab1")->property("active").toBool());
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 2);

    // The other group opens with only its first tab; the first group's
    // two tabs close and come back when it is opened again.
    ASSERT_NO_FATAL_FAILURE(D::Press(bar, "surfaceGroupTab"));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_TRUE(active(cSocket::LOC_VODAZUV_IO_PORT_A));
    EXPECT_FALSE(active(cSocket::LOC_VODAZUV_LOCAL));
    ASSERT_NO_FATAL_FAILURE(D::Press(bar, "rackGroupTab"));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 2);
    EXPECT_TRUE(active(cSocket::LOC_VODAZUV_LOCAL));
    EXPECT_TRUE(active(cSocket::LOC_SURFACE_LOCAL));
    EXPECT_FALSE(active(cSocket::LOC_VODAZUV_IO_PORT_A));

    // Switching to a tab opens its group.
    QMetaObject::invokeMethod(bar, "switchToTab", Q_ARG(QVariant, 2));
    EXPECT_TRUE(active(cSocket::LOC_VODAZUV_IO_PORT_A));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_EQ(bar->property("openGroup").toInt(), 1);
    // The bar refers to the matrix, so it is removed while the matrix still exists.
    delete bar;
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
// In radio mode a group opens with the one tab it had open, or its first.
TEST_F(PatchingMatrixTest, InRadioModeTheSocketTabBarKeepsOneTabOfEachGroup)
{
    mConfig.mRadioMode = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    QQuickItem *bar = PatchingMatrixTouchTest::MakeBar(mContext, mMatrix, mRoot);
    ASSERT_NE(bar, nullptr);
    const auto active = [this](cSocket::eSocketLocation location) {
        return mMatrix->GetColumnHeaderRegion(location)->Active();
    };
    ASSERT_NO_FATAL_FAILURE(PatchingMatrixTouchTest::Press(bar, "subTab1"));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_TRUE(active(cSocket::LOC_SURFACE_LOCAL));
    ASSERT_NO_FATAL_FAILURE(PatchingMatrixTouchTest::Press(bar, "surfaceGroupTab"));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    EXPECT_TRUE(active(cSocket::LOC_VODAZUV_IO_PORT_A));
    ASSERT_NO_FATAL_FAILURE(PatchingMatrixTouchTest::Press(bar, "rackGroupTab"));
    EXPECT_EQ(mMatrix->GetActiveSocketTabCount(), 1);
    // The first group comes back with tab 1, the one last open in it, and not with tab 0, which is
    // what it would open without a memory.
    EXPECT_TRUE(active(cSocket::LOC_SURFACE_LOCAL));
    EXPECT_FALSE(active(cSocket::LOC_VODAZUV_LOCAL));
    delete bar;
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
// The output matrix shows every half of a pair as a mono row, walks no
// straight column, and walks rows sideways.
TEST_F(PatchingMatrixTest, OutputDragsWalkEveryRowAsMono)
{
    // The layout is changed before Build because the matrix type and its tabs are fixed when it is
    // built.
    NextLayout().mType = PATCHING_MATRIX_OUTPUT;
    NextLayout().mChannelTabs = {PATCH_GROUP_INPUT_DIRECT_OUT};
    NextLayout().mSocketTabs = {cSocket::LOC_VODAZUV_LOCAL};
    ASSERT_NO_FATAL_FAILURE(Build());
    mMatrix->setDragAssignActive(true);
    // The row must really be half of a pair; with a mono channel the first case would pass without
    // showing anything about pairs.
    ASSERT_TRUE(mMatrix->RowToChannel(0)->Stereo());
    const std::vector<PatchingMatrixTouchTest::sDiagonalCase> cases = {
        {"down-right over a pair", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"straight down", 2, 3, 5, 3, {}},
        {"sideways", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
    };
    for (const PatchingMatrixTouchTest::sDiagonalCase &c : cases)
    {
        mMatrix->mCalls.clear();
        mMatrix->mPatches.clear();
        Drag(c.mR0, c.mC0, c.mR1, c.mC1);
        EXPECT_EQ(Patched(true), c.mExpected) << c.mName;
    }
    // A pair's half is highlighted one cell wide.
    SendTouch(QEvent::TouchBegin, {Point(1, CellPoint(0, 2), CellPoint(0, 2), Qt::TouchPointPressed)});
    ASSERT_EQ(mMatrix->GetHighlighters().size(), 1);
    EXPECT_DOUBLE_EQ(mMatrix->GetHighlighters()[0]->width(), CELL);
}
} // namespace PatchingMatrixFixture
