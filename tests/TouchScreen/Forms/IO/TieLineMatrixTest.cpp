// The tie-line matrix in its own QML on the touch screen's socket and
// patch-point model, with the surface linked through the rack's main link
// port: its row tabs by input location and its socket tabs, the one cell
// of each output on the row of the input tied to it, taps, drags and the
// reassignment question, the tabs under a new link mode, radio mode and the
// index-based entry point.
#include "PatchingMatricesQmlFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include "Support/LinkModeSwitch.h"
#include "Support/WaitLimits.h"

#include <QSignalSpy>

namespace PatchingMatrixFixture
{
namespace TieLineMatrixTest
{
using L = cSocket::eSocketLocation;

// One call of AssignForSquish with its expected outcome. Locations and indexes are plain unsigned
// numbers, so a row can also hold values that name no socket, such as location 200.
struct sTieByIndexCase
{
    // Printed when a check of this row fails, since the rows share the same assertions.
    const char *mName;
    uint mInputLocation;
    uint mInputIndex;
    uint mOutputLocation;
    uint mOutputIndex;
    // True in each row of the table; untying by numbers is checked separately after the loop.
    bool mAssign;
    // The expected return value. It also selects the check that follows: true expects the new
    // source at the output, false expects the feed from before the call.
    bool mResult;
};
} // namespace TieLineMatrixTest

using namespace TieLineMatrixTest;

// Loads the tie-line matrix from its QML and works it by touch, by tab presses and by direct
// calls, then checks the outcome in the patch model and in the cells on screen. A tie shows in the
// model as the output's receive point having the input's send point as its source, which FeedOf
// and SourceOf let a test compare by pointer. In and Out look sockets up in the same proxy manager
// that SetUp gives to the touch screen model, so the tests and the matrix speak of the same
// proxies. SetUp prepares the link and the proxies before ShowTieLines loads the matrix, and tests
// set the warning option or custom names before that call too.
class TieLineMatrixQmlTest : public PatchingMatricesQmlTest
{
protected:
    void SetUp() override
    {
        PatchingMatricesQmlTest::SetUp();
        // The surface on the rack's main link port: its sockets are the
        // rack's link sockets.
        UseLinkModeSwitch(mLink);
        // Built after UseLinkModeSwitch and before the factory is replaced below; mLink is checked
        // only once this manager exists.
        mOtherProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), ZORVANE_VODAZUV_MAIN);
        // From here on the factory hands out no driver, so whatever asks for one later gets null
        // and mLink stays the switch that the tests control.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        ASSERT_NE(mLink, nullptr);
        // Done before a matrix is loaded, so the matrix finds these proxies from the start.
        cTouchScreenModel::Holder()->SetSocketProxyManager(mOtherProxies.get());
    }

    cQuickTieLineMatrix *ShowTieLines()
    {
        // Null when the screen could not be shown, so each test asserts on the result before using
        // it.
        cQuickTieLineMatrix *matrix = Show<cQuickTieLineMatrix>("qrc:/IO/TieLinePatchingMatrix.qml");
        if (matrix)
            EXPECT_TRUE(Settled(matrix));
        return matrix;
    }
    // Indexes count from 0 within one location: index 1 is the location's second socket.
    cSocketProxy *In(L location, int index) const { return mOtherProxies->GetInputSockets(location)->At(index); }
    cSocketProxy *Out(L location, int index) const { return mOtherProxies->GetOutputSockets(location)->At(index); }
    static cAudioSendPoint *FeedOf(const cSocketProxy *output)
    {
        // The output must have a real socket. A proxy whose location the link does not carry has
        // none, so check GetRealSocket first where the link mode may have changed.
        return output->GetRealSocket()->GetReceivePoint()->GetSendPoint();
    }
    static cAudioSendPoint *SourceOf(const cSocketProxy *input) { return input->GetRealSocket()->GetSendPoint(); }
    static cIORow *Row(const cQuickTieLineMatrix *matrix, L location, int index)
    {
        // Only for locations that have a row tab; GetInputRegion gives null for the others.
        return matrix->GetInputRegion(location)->RowFromRowNumber(index);
    }
    QQuickItem *One(const QString &name) const
    {
        // Several items of the same name give null just as none does, so a test cannot pick up the
        // wrong one by accident.
        QList<QQuickItem *> found = ItemsOf<QQuickItem>(name);
        return found.size() == 1 ? found.first() : nullptr;
    }
    // The sub-tab of the row tab bar or of the socket tab bar.
    QQuickItem *SubTab(const char *bar, int tab) const { return Within(bar, QStringLiteral("subTab%1").arg(tab)); }
    // The item of that name inside the named one.
    QQuickItem *Within(const char *owner, const QString &name) const
    {
        // Walks the visual tree through childItems, depth first and starting with the owner
        // itself, and returns the first match. Sub-tab names repeat between the row bar and the
        // socket bar, so the search has to begin at the right bar. A missing owner gives null.
        QQuickItem *root = One(QString::fromLatin1(owner));
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
            if (item->objectName() == name)
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = find(child))
                    return found;
            return nullptr;
        };
        return root ? find(root) : nullptr;
    }
    void TouchDown(cQuickMatrix *matrix, int r0, int c0, int r1, int c1)
    {
        // Presses on the first cell and moves to the second in one step, then leaves the touch
        // open so that a test can act in the middle of a drag. Each call needs a Lift with the
        // same cells to finish the gesture.
        const QPointF from = CellPoint(r0, c0);
        const QPointF to = CellPoint(r1, c1);
        QTouchEvent begin(QEvent::TouchBegin, mDevice, Qt::NoModifier, Qt::TouchPointPressed,
                          {Point(1, from, from, Qt::TouchPointPressed)});
        QCoreApplication::sendEvent(matrix, &begin);
        QTouchEvent move(QEvent::TouchUpdate, mDevice, Qt::NoModifier, Qt::TouchPointMoved,
                         {Point(1, from, to, Qt::TouchPointMoved)});
        QCoreApplication::sendEvent(matrix, &move);
    }
    void Lift(cQuickMatrix *matrix, int r0, int c0, int r1, int c1)
    {
        // The release repeats the start and end of the open touch under the same point id, 1.
        // Events are settled only here, after the gesture is complete.
        QTouchEvent end(QEvent::TouchEnd, mDevice, Qt::NoModifier, Qt::TouchPointReleased,
                        {Point(1, CellPoint(r0, c0), CellPoint(r1, c1), Qt::TouchPointReleased)});
        QCoreApplication::sendEvent(matrix, &end);
        Settle();
    }

    // Lets a test report a new link port through Inform, as if the surface's connection had moved.
    cLinkModeSwitch *mLink = nullptr;
};

TEST_F(TieLineMatrixQmlTest, TheRowsOpenByElevenInputLocationsAndTheColumnsByTwelveOutputLocations)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), QStringLiteral("QuickTieLineMatrix"));
    EXPECT_EQ(matrix->type(), int(PATCHING_MATRIX_TIE_LINE));

    // The position in this list is the row tab number used throughout the tests: 0 is the rack's
    // local inputs, 3 its first I/O port, 6 the surface's local inputs and 10 the surface's USB.
    const QList<L> inputs{L::LOC_VODAZUV_LOCAL,     L::LOC_VODAZUV_STROND_12, L::LOC_VODAZUV_STROND_34,
                          L::LOC_VODAZUV_IO_PORT_A, L::LOC_VODAZUV_IO_PORT_B, L::LOC_VODAZUV_IO_PORT_C,
                          L::LOC_SURFACE_LOCAL,     L::LOC_SURFACE_STROND,    L::LOC_SURFACE_IO_PORT_A,
                          L::LOC_SURFACE_IO_PORT_B, L::LOC_SURFACE_USB};
    EXPECT_EQ(matrix->GetInputLocationTabs().values(), inputs);
    cTabModel *rows = matrix->channelTabModel();
    ASSERT_EQ(rows->rowCount(), 11);
    for (int tab = 0; tab < inputs.size(); ++tab)
    {
        const L location = inputs[tab];
        EXPECT_EQ(rows->get(tab)->name(), cSocket::GetLocationName(location)) << tab;
        EXPECT_EQ(rows->get(tab)->tabId(), tab);
        EXPECT_TRUE(rows->get(tab)->enabled()) << tab;
        const cPatchingMatrixSocketRowHeaderRegion *region = matrix->GetInputRegion(location);
        ASSERT_NE(region, nullptr) << tab;
        // Every input of the location gets a row, whether its tab is open or not; only tab 0
        // starts open.
        EXPECT_EQ(region->GetRowCount(), mOtherProxies->GetInputSockets(location)->Count()) << tab;
        EXPECT_EQ(region->Active(), tab == 0) << tab;
    }
    // These two input locations have no row tab and so no region. Code that looks up a row by
    // location must allow for the null.
    EXPECT_EQ(matrix->GetInputRegion(L::LOC_VODAZUV_VJ), nullptr);
    EXPECT_EQ(matrix->GetInputRegion(L::LOC_VIRTUAL_SOUND_CHECK), nullptr);
    ASSERT_EQ(matrix->socketTabModel()->rowCount(), 12);
    // This location has a column block but no row block, which is why there are twelve socket tabs
    // to eleven row tabs and why numbers after it differ by one: the surface's USB is row tab 10
    // and socket tab 11.
    EXPECT_NE(matrix->GetColumnHeaderRegion(L::LOC_VODAZUV_VJ), nullptr);
    // One cell for every output socket of the columns, each in its column.
    for (const L output : OutputPatch::Locations())
    {
        // Cells exist for closed column blocks and for untied outputs too. Their x counts within
        // the output's own location, so the output at index 3 stands at 3 * CELL in whichever
        // block it belongs to.
        const cSocketProxyList *list = mOtherProxies->GetOutputSockets(output);
        for (int i = 0; i < list->Count(); ++i)
        {
            const cIOCell *cell = matrix->CellOf(list->At(i));
            ASSERT_NE(cell, nullptr) << output << " " << i;
            EXPECT_DOUBLE_EQ(cell->x(), i * CELL) << output << " " << i;
        }
    }
    // Only the open blocks count: rack local inputs by rack local outputs.
    EXPECT_DOUBLE_EQ(matrix->height(), mOtherProxies->GetInputSockets(L::LOC_VODAZUV_LOCAL)->Count() * CELL);
    EXPECT_DOUBLE_EQ(matrix->width(), mOtherProxies->GetOutputSockets(L::LOC_VODAZUV_LOCAL)->Count() * CELL);

    // On screen: the row tabs stand on their side in place of the channel
    // group tabs, and the row headers are two cells wide.
    QQuickItem *rowBar = One(QStringLiteral("rowTabBar"));
    ASSERT_NE(rowBar, nullptr);
    EXPECT_TRUE(rowBar->isVisible());
    QQuickItem *groups = One(QStringLiteral("channelTabBar"));
    ASSERT_NE(groups, nullptr);
    EXPECT_FALSE(groups->isVisible());
    ASSERT_NE(SubTab("rowTabBar", 0), nullptr);
    ASSERT_NE(SubTab("rowTabBar", 3), nullptr);
    EXPECT_TRUE(SubTab("rowTabBar", 0)->property("active").toBool());
    EXPECT_EQ(SubTab("rowTabBar", 3)->property("tabName").toString(), rows->get(3)->name());
    QQuickItem *zoom = One(QStringLiteral("zoomArea"));
    ASSERT_NE(zoom, nullptr);
    // The two items have different parents, so their edges are compared in scene coordinates: the
    // matrix area must begin at or after the right edge of the row tab bar.
    EXPECT_GE(zoom->mapToScene(QPointF(0, 0)).x(), rowBar->mapToScene(QPointF(rowBar->width(), 0)).x());
    QObject *contentObject = zoom->property("contentObject").value<QObject *>();
    ASSERT_NE(contentObject, nullptr);
    EXPECT_EQ(contentObject->property("rowHeaderWidth").toInt(), 2);
    QQuickItem *rowHeaders = One(QStringLiteral("rowHeaders"));
    ASSERT_NE(rowHeaders, nullptr);
    const double zoomFactor = zoom->property("zoom").toDouble();
    // The header's container is measured in zoomed pixels while CELL is unzoomed, hence the
    // factor.
    EXPECT_DOUBLE_EQ(rowHeaders->parentItem()->width(), 2 * CELL * zoomFactor);
    // A socket row shows the socket's number one cell in.
    const QList<QQuickItem *> &cells = matrix->GetInputRegion(L::LOC_VODAZUV_LOCAL)->GetCells();
    // The third cell is read below, so the location needs at least three inputs.
    ASSERT_GE(cells.size(), 3);
    EXPECT_DOUBLE_EQ(cells[2]->x(), CELL);
    EXPECT_DOUBLE_EQ(cells[2]->y(), 2 * CELL);
}

TEST_F(TieLineMatrixQmlTest, RowAndSocketTabsOfALocationTakeItsCustomName)
{
    {
        cSyscallPollLocker lock;
        mNames = MakeNetObject<cUIIOCustomNameManager>("Test UI IO Custom Name Manager");
    }
    // Set before the matrix is loaded, so the tabs can take their names from this manager from the
    // beginning.
    cTouchScreenModel::Holder()->SetIOCustomNameManager(mNames.get());
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    cTabModel *rows = matrix->channelTabModel();
    cTabModel *columns = matrix->socketTabModel();
    // Row tab 3 and socket tab 4 are the rack's first I/O port.
    EXPECT_EQ(rows->get(3)->name(), mNames->GetCustomLocationName(L::LOC_VODAZUV_IO_PORT_A));
    // Kept to show later that renaming a port leaves the tab of another location alone.
    const QString local = rows->get(0)->name();
    // The spy is attached before the rename, so it proves that the tab announces its new name and
    // does not merely return it when asked.
    QSignalSpy renamed(rows->get(3), &cTabInfo::nameChanged);
    // Custom names are switched on before the name is given.
    mNames->SetCustomNamesEnabled(true);
    mNames->SetIOPort1CustomName(QStringLiteral("Stage Left"));
    // The new name does not have to be there when the setter returns, so the test waits for it; on
    // a timeout the name found is printed.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return rows->get(3)->name() == QStringLiteral("Stage Left"); }))
        << rows->get(3)->name().toStdString();
    EXPECT_GE(renamed.count(), 1);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return columns->get(4)->name() == QStringLiteral("Stage Left"); }));
    EXPECT_EQ(rows->get(0)->name(), local);
    // Row tab 4 is the rack's second port, which must not pick up the first port's name.
    EXPECT_NE(rows->get(4)->name(), QStringLiteral("Stage Left"));
    EXPECT_EQ(SubTab("rowTabBar", 3)->property("tabName").toString(), QStringLiteral("Stage Left"));
}

TEST_F(TieLineMatrixQmlTest, ATieFromARackInputToASurfaceUSBOutputSitsInTheirRegionAtTheInputsIndex)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    ASSERT_GE(mOtherProxies->GetOutputSockets(L::LOC_SURFACE_USB)->Count(), 2);
    cSocketProxy *usb1 = Out(L::LOC_SURFACE_USB, 0);
    cSocketProxy *usb2 = Out(L::LOC_SURFACE_USB, 1);
    ASSERT_NE(usb1->GetRealSocket(), nullptr) << "the main link carries the surface's USB";
    // The USB outputs' columns open beside the rack's.
    matrix->socketLocationTabActivated(11, true);
    ASSERT_TRUE(Settled(matrix));
    // Both cells exist before there is a tie. They are hidden and are only moved and shown later,
    // so the same pointers serve for the whole test.
    cIOCell *cell1 = matrix->CellOf(usb1);
    cIOCell *cell2 = matrix->CellOf(usb2);
    ASSERT_TRUE(cell1 && cell2);
    EXPECT_FALSE(cell1->isVisible());

    // The second pair uses input 3 and output 1, so a mix-up of rows and columns would show: its
    // cell must stand at x = CELL and y = 3 * CELL.
    const struct
    {
        int mInput;
        cSocketProxy *mOutput;
        cIOCell *mCell;
        double mX;
    } ties[] = {{0, usb1, cell1, 0.0}, {3, usb2, cell2, CELL}};
    for (const auto &tie : ties)
    {
        cIORow *row = Row(matrix, L::LOC_VODAZUV_LOCAL, tie.mInput);
        ASSERT_NE(row, nullptr);
        matrix->assign(row, tie.mOutput, true);
        Settle();
        // The tie is checked from both sides of the model: the output is fed by the input's send
        // point, and its tie-line socket is the input's real socket.
        EXPECT_EQ(FeedOf(tie.mOutput), SourceOf(In(L::LOC_VODAZUV_LOCAL, tie.mInput))) << tie.mInput;
        EXPECT_EQ(tie.mOutput->GetRealSocket()->GetTieLineSocket(),
                  In(L::LOC_VODAZUV_LOCAL, tie.mInput)->GetRealSocket());
        EXPECT_TRUE(tie.mCell->isVisible());
        // A tied cell becomes a child of the region where its input and output locations meet, so
        // its x and y count from that region's corner and not from the matrix.
        EXPECT_EQ(tie.mCell->parentItem(), matrix->GetTieLineRegion(L::LOC_VODAZUV_LOCAL, L::LOC_SURFACE_USB));
        EXPECT_DOUBLE_EQ(tie.mCell->x(), tie.mX);
        EXPECT_DOUBLE_EQ(tie.mCell->y(), tie.mInput * CELL);
        EXPECT_EQ(tie.mCell->socket(), tie.mOutput);
        // The cell holds both ends of the tie: socket is the output and socket2 the input.
        EXPECT_EQ(tie.mCell->socket2(), In(L::LOC_VODAZUV_LOCAL, tie.mInput));
        EXPECT_EQ(matrix->lookupSocketAssignment(tie.mOutput), row);
        EXPECT_TRUE(matrix->CrosspointAssigned(row, tie.mOutput));
        // The next row in the same column must not claim the tie.
        EXPECT_FALSE(matrix->CrosspointAssigned(Row(matrix, L::LOC_VODAZUV_LOCAL, tie.mInput + 1), tie.mOutput));
        EXPECT_EQ(matrix->lookupRowAssignment(row), nullptr) << "an input feeds many outputs";
        EXPECT_TRUE(row->Assigned()) << "the row shows its tie";
    }
    // Untying clears the output whichever row is given.
    matrix->assign(Row(matrix, L::LOC_SURFACE_LOCAL, 5), usb2, false);
    Settle();
    // An output without a source points to the shared unassigned send point, not to null, so
    // compare with that one when checking for a free output.
    EXPECT_EQ(FeedOf(usb2), mPoints->GetUnassignedSendPoint());
    EXPECT_FALSE(cell2->isVisible());
    // Without a tie the cell goes back to the matrix itself, out of the region it was shown in.
    EXPECT_EQ(cell2->parentItem(), matrix);
    EXPECT_EQ(matrix->lookupSocketAssignment(usb2), nullptr);
    EXPECT_TRUE(cell1->isVisible()) << "the other tie stays";

    // An output fed by a channel, or tied to an input without a row tab,
    // shows no cell.
    mPoints->PerformTaskSetTargetToHaveSource(usb1->GetRealSocket()->GetReceivePoint(),
                                              mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 2));
    // The output has a source now, but a channel's direct out belongs to no row of this matrix, so
    // the lookup gives null just as for a free output.
    Settle();
    EXPECT_FALSE(cell1->isVisible());
    EXPECT_EQ(matrix->lookupSocketAssignment(usb1), nullptr);
    // This location has no row to hand to assign, so the tie is made by location and index
    // instead.
    cSocketProxy *virtualInput = In(L::LOC_VIRTUAL_SOUND_CHECK, 0);
    ASSERT_NE(virtualInput->GetRealSocket(), nullptr);
    EXPECT_TRUE(matrix->AssignForSquish(L::LOC_VIRTUAL_SOUND_CHECK, 0, L::LOC_SURFACE_USB, 0, true));
    Settle();
    EXPECT_EQ(FeedOf(usb1), SourceOf(virtualInput));
    // The tie is real in the model although no cell shows it: a hidden cell here does not mean a
    // free output.
    EXPECT_TRUE(usb1->GetRealSocket()->TieLineAssigned());
    EXPECT_FALSE(cell1->isVisible());
    EXPECT_EQ(cell1->parentItem(), matrix);
    EXPECT_EQ(matrix->lookupSocketAssignment(usb1), nullptr);
}

TEST_F(TieLineMatrixQmlTest, ATapTiesAndASecondTapUnties)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // Rack local inputs by rack local outputs are open.
    Tap(matrix, 2, 4);
    // Tap takes the row first and the column second, so row 2 and column 4 mean input index 2
    // feeding output index 4.
    cSocketProxy *output = Out(L::LOC_VODAZUV_LOCAL, 4);
    EXPECT_EQ(FeedOf(output), SourceOf(In(L::LOC_VODAZUV_LOCAL, 2)));
    cIOCell *cell = matrix->CellOf(output);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->GetTieLineRegion(L::LOC_VODAZUV_LOCAL, L::LOC_VODAZUV_LOCAL));
    // Both blocks are the first ones open, so their region starts at the matrix's corner and the
    // cell's place in it is also its place in the matrix.
    EXPECT_EQ(cell->mapToItem(matrix, QPointF(0, 0)), QPointF(4 * CELL, 2 * CELL));
    Tap(matrix, 2, 4);
    EXPECT_EQ(FeedOf(output), mPoints->GetUnassignedSendPoint());
    EXPECT_FALSE(cell->isVisible());

    // A second row block opens below the first: the surface's local
    // inputs, which the main link brings to the rack.
    matrix->channelTypeTabActivated(6, true);
    ASSERT_TRUE(Settled(matrix));
    // Row numbers run on through the open blocks, so the second block starts at this offset. If
    // the first block had 8 rows, row 9 would be index 1 of the surface's local inputs.
    const int localRows = matrix->GetInputRegion(L::LOC_VODAZUV_LOCAL)->GetRowCount();
    EXPECT_EQ(matrix->RowToChannel(localRows + 1), Row(matrix, L::LOC_SURFACE_LOCAL, 1));
    EXPECT_DOUBLE_EQ(matrix->GetInputRegion(L::LOC_SURFACE_LOCAL)->y(), localRows * CELL);
    EXPECT_DOUBLE_EQ(matrix->GetTieLineRegion(L::LOC_SURFACE_LOCAL, L::LOC_VODAZUV_LOCAL)->y(), localRows * CELL);
    // The surface's socket has a send point to tie only because the link carries it.
    ASSERT_NE(SourceOf(In(L::LOC_SURFACE_LOCAL, 1)), nullptr);
    // A tap in the matrix's own coordinates: the row lies below the window.
    Drag(matrix, localRows + 1, 0, localRows + 1, 0);
    // The drag began and ended on the same cell, which acts as a tap: one output is tied, to the
    // second input of the lower block.
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 0)), SourceOf(In(L::LOC_SURFACE_LOCAL, 1)));
    cIOCell *surfaceCell = matrix->CellOf(Out(L::LOC_VODAZUV_LOCAL, 0));
    EXPECT_EQ(surfaceCell->parentItem(), matrix->GetTieLineRegion(L::LOC_SURFACE_LOCAL, L::LOC_VODAZUV_LOCAL));
    EXPECT_TRUE(surfaceCell->isVisible());
    // The cell lies one row down within its region and the region lies localRows down in the
    // matrix, which adds up to localRows + 1.
    EXPECT_EQ(surfaceCell->mapToItem(matrix, QPointF(0, 0)), QPointF(0, (localRows + 1) * CELL));
    EXPECT_EQ(surfaceCell->socket2(), In(L::LOC_SURFACE_LOCAL, 1));
}

TEST_F(TieLineMatrixQmlTest, TheRowTabBarOpensInputLocationsAndShowsTheMatrixAnswer)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    QQuickItem *tab = SubTab("rowTabBar", 1);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->property("active").toBool());
    // The matrix answers each tab request with the tab number and whether it is open now.
    QSignalSpy answers(matrix, &cQuickMatrix::channelTabChangeResponse);
    // Invokes the tab's own signal, so the request takes the whole way from the bar to the matrix
    // and the answer comes back to the bar.
    QMetaObject::invokeMethod(tab, "pressed");
    Settle();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(answers.at(0).at(1).toBool());
    EXPECT_TRUE(matrix->GetInputRegion(L::LOC_VODAZUV_STROND_12)->Active());
    EXPECT_TRUE(tab->property("active").toBool());
    // Rows and columns open separately, even when both have a block for the same location.
    EXPECT_FALSE(matrix->GetColumnHeaderRegion(L::LOC_VODAZUV_STROND_12)->Active()) << "the columns stay";
    // The surface's group opens its first location in place of the rack's.
    QQuickItem *surface = Within("rowTabBar", QStringLiteral("surfaceGroupTab"));
    ASSERT_NE(surface, nullptr);
    QMetaObject::invokeMethod(surface, "pressed");
    Settle();
    // The group press closes both rack blocks that were open, the one from the start and the one
    // opened above, and leaves a single block.
    EXPECT_TRUE(matrix->GetInputRegion(L::LOC_SURFACE_LOCAL)->Active());
    EXPECT_FALSE(matrix->GetInputRegion(L::LOC_VODAZUV_LOCAL)->Active());
    EXPECT_FALSE(matrix->GetInputRegion(L::LOC_VODAZUV_STROND_12)->Active());
    ASSERT_TRUE(Settled(matrix));
    // With one row block left, the height is that block's rows alone.
    EXPECT_DOUBLE_EQ(matrix->height(), mOtherProxies->GetInputSockets(L::LOC_SURFACE_LOCAL)->Count() * CELL);
}

TEST_F(TieLineMatrixQmlTest, ARowTabLeavesADragRunningAndASocketTabEndsIt)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // Without this mode the touches below would not tie a run of cells.
    matrix->setDragAssignActive(true);
    // Input 2 across outputs 0 to 2.
    TouchDown(matrix, 1, 0, 1, 3);
    // Moving from column 0 to column 3 marks three cells, columns 0 to 2. Column 3, where the
    // touch stands, is not among them and stays untied after the lift.
    ASSERT_EQ(matrix->GetHighlighters().size(), 3);
    matrix->channelTypeTabActivated(1, true);
    EXPECT_EQ(matrix->GetHighlighters().size(), 3) << "the drag runs on";
    Lift(matrix, 1, 0, 1, 3);
    // The ties go to the row where the touch began, although another row block was opened during
    // the drag.
    for (int output = 0; output < 3; ++output)
        EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, output)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 1))) << output;
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 3)), mPoints->GetUnassignedSendPoint());

    // The second drag starts on another row, input index 4, so that its ties could be told from
    // those of the first.
    TouchDown(matrix, 4, 0, 4, 3);
    ASSERT_EQ(matrix->GetHighlighters().size(), 3);
    matrix->socketLocationTabActivated(1, true);
    EXPECT_TRUE(matrix->GetHighlighters().isEmpty()) << "a socket tab ends the drag";
    // The release arrives after the drag was ended and must tie nothing: the outputs keep input
    // index 1 and do not move to index 4.
    Lift(matrix, 4, 0, 4, 3);
    for (int output = 0; output < 3; ++output)
        EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, output)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 1))) << output;
}

TEST_F(TieLineMatrixQmlTest, DragsNeverGiveAnOutputTwoSources)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // Needs no screen: it serves only to compare the two classes' choice of drag direction for the
    // same angle.
    cQuickOutputMatrix output;
    // Steps of 0.5 are exact in binary, so the loop reaches 8 itself and covers 33 angles on both
    // sides of 0.
    for (double angle = -8; angle <= 8; angle += 0.5)
        EXPECT_EQ(matrix->GetDirectionFromAngle(angle), output.GetDirectionFromAngle(angle)) << angle;
    matrix->setDragAssignActive(true);
    // Straight down one column becomes a diagonal: one input per output.
    Drag(matrix, 0, 3, 3, 3);
    // The touch ran down column 3 from row 0, and each row further down takes the output one to
    // the left: input 0 to output 3, input 1 to output 2, input 2 to output 1. Output 0 would be
    // the fourth and stays free.
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 3)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 0)));
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 2)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 1)));
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 1)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 2)));
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 0)), mPoints->GetUnassignedSendPoint());
}

TEST_F(TieLineMatrixQmlTest, ATapOnATiedOutputAsksBeforeTyingItAgain)
{
    // Turns on the question before an output is moved to another source. The other tests that
    // expect it set the same option.
    mConfig.mWarnReassign = true;
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    cSocketProxy *output = Out(L::LOC_VODAZUV_LOCAL, 4);
    // A direct assign ties without asking even with the warning on, which makes it usable for
    // preparing a tie.
    matrix->assign(Row(matrix, L::LOC_VODAZUV_LOCAL, 2), output, true);
    Settle();
    Tap(matrix, 5, 4);
    // The old tie has to stay until the question is answered.
    EXPECT_EQ(FeedOf(output), SourceOf(In(L::LOC_VODAZUV_LOCAL, 2))) << "asked first";
    QQuickItem *popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->property("title").toString(), QStringLiteral("Reassignment"));
    // Only the first row block is open, so row 5 of the matrix is input index 5 and its name is
    // the one the question must give.
    const cIORow *row = matrix->RowToChannel(5);
    ASSERT_NE(row, nullptr);
    // The expected text is built from the names the output and the row report themselves, so it
    // holds whatever those names are.
    EXPECT_EQ(PopupText(), output->GetName() + " is already assigned to " + output->GetAssignmentsDescription() +
                               "!\nDo you want to reassign it to " + row->Name() + "?");
    // Exactly one confirming key must exist, or the press below could go to another popup.
    QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QStringLiteral("popupPositiveKey"));
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.first()->property("text").toString(), QStringLiteral("Reassign"));
    QMetaObject::invokeMethod(keys.first(), "activated");
    Settle();
    // The answer completes the tie that the tap asked for, with no second tap.
    EXPECT_EQ(FeedOf(output), SourceOf(In(L::LOC_VODAZUV_LOCAL, 5)));
    // Untying never asks.
    Tap(matrix, 5, 4);
    EXPECT_EQ(FeedOf(output), mPoints->GetUnassignedSendPoint());
}

// A drag over outputs of which one is tied to this row already and one to
// another row: only the other one is listed.
TEST_F(TieLineMatrixQmlTest, ADragListsOnlyTheOutputsTiedToOtherRows)
{
    mConfig.mWarnReassign = true;
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    cSocketProxy *same = Out(L::LOC_VODAZUV_LOCAL, 4);
    cSocketProxy *other = Out(L::LOC_VODAZUV_LOCAL, 5);
    // The first output is tied to the row that the drag will run along, the second to a different
    // row. Only the second would lose a source.
    matrix->assign(Row(matrix, L::LOC_VODAZUV_LOCAL, 5), same, true);
    matrix->assign(Row(matrix, L::LOC_VODAZUV_LOCAL, 2), other, true);
    Settle();
    // Columns 3 to 5 are covered: output 3 is free, 4 already has this row's input and 5 has
    // another one.
    Drag(matrix, 5, 3, 5, 6);
    EXPECT_EQ(FeedOf(other), SourceOf(In(L::LOC_VODAZUV_LOCAL, 2))) << "asked first";
    // A drag uses the wording for several channels, followed by the list. Output 4 must be missing
    // from it, as nothing changes there.
    EXPECT_EQ(PopupText(), QStringLiteral("Some of these channels are already assigned to something.\nDo you want to "
                                          "reassign them?\nExisting Assignments:\n") +
                               other->GetAssignmentsDescription() + " is assigned to " + other->GetName());
    QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QStringLiteral("popupPositiveKey"));
    ASSERT_EQ(keys.size(), 1);
    QMetaObject::invokeMethod(keys.first(), "activated");
    Settle();
    // One answer settles the whole drag: the free output, the one already tied here and the one
    // taken from row 2 all end on input index 5.
    for (int output = 3; output <= 5; ++output)
        EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, output)), SourceOf(In(L::LOC_VODAZUV_LOCAL, 5))) << output;
}

TEST_F(TieLineMatrixQmlTest, ANewLinkModeDisablesTheTabsOfUnusableLocationsAndPlacesEveryCellAgain)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // One output that the new link mode takes away and one that it leaves alone, so the test sees
    // both outcomes at once.
    cSocketProxy *usb = Out(L::LOC_SURFACE_USB, 0);
    cSocketProxy *local = Out(L::LOC_VODAZUV_LOCAL, 1);
    matrix->socketLocationTabActivated(11, true);
    ASSERT_TRUE(Settled(matrix));
    // Input indexes 2 and 3 are used so that the rows checked later differ: this cell belongs at y
    // = 2 * CELL and the next one at y = 3 * CELL.
    ASSERT_TRUE(matrix->AssignForSquish(L::LOC_VODAZUV_LOCAL, 2, L::LOC_SURFACE_USB, 0, true));
    ASSERT_TRUE(matrix->AssignForSquish(L::LOC_VODAZUV_LOCAL, 3, L::LOC_VODAZUV_LOCAL, 1, true));
    Settle();
    ASSERT_TRUE(matrix->CellOf(usb)->isVisible());
    ASSERT_TRUE(matrix->CellOf(local)->isVisible());
    const QList<int> rowTabsGone{4, 8, 9, 10};     // rack port 2, surface ports 1 and 2, USB
    const QList<int> socketTabsGone{5, 9, 10, 11}; // the same four locations
    // Goes through every tab of both bars, so a tab disabled without need fails just like one left
    // enabled.
    const auto expectTabs = [&](bool linkedThroughPort2) {
        for (int tab = 0; tab < 11; ++tab)
            EXPECT_EQ(matrix->channelTabModel()->get(tab)->enabled(),
                      !(linkedThroughPort2 && rowTabsGone.contains(tab)))
                << "row tab " << tab;
        for (int tab = 0; tab < 12; ++tab)
            EXPECT_EQ(matrix->socketTabModel()->get(tab)->enabled(),
                      !(linkedThroughPort2 && socketTabsGone.contains(tab)))
                << "socket tab " << tab;
    };

    // The surface's link now runs through the card in rack port 2: its
    // USB is not carried.
    mLink->Inform(ZORVANE_VODAZUV_IO_PORT_B);
    Settle();
    expectTabs(true);
    // The tab items on screen must follow the model, for a disabled tab as well as for its enabled
    // neighbour.
    EXPECT_FALSE(SubTab("rowTabBar", 4)->property("enabled").toBool());
    EXPECT_TRUE(SubTab("rowTabBar", 3)->property("enabled").toBool());
    // The proxy itself remains but has no real socket now, so FeedOf must not be called on it in
    // this state.
    EXPECT_EQ(usb->GetRealSocket(), nullptr);
    EXPECT_FALSE(matrix->CellOf(usb)->isVisible());
    // The tie between two rack locations does not depend on the surface's link, so its cell stays
    // visible on its row.
    EXPECT_TRUE(matrix->CellOf(local)->isVisible());
    EXPECT_DOUBLE_EQ(matrix->CellOf(local)->y(), 3 * CELL);

    // Back on the main link port: the tie is still there and shows again.
    mLink->Inform(ZORVANE_VODAZUV_MAIN);
    Settle();
    expectTabs(false);
    // Nothing was tied again in between: the cell returns to the same region and row because the
    // tie is found again with the socket.
    EXPECT_TRUE(matrix->CellOf(usb)->isVisible());
    EXPECT_EQ(matrix->CellOf(usb)->parentItem(), matrix->GetTieLineRegion(L::LOC_VODAZUV_LOCAL, L::LOC_SURFACE_USB));
    EXPECT_DOUBLE_EQ(matrix->CellOf(usb)->y(), 2 * CELL);
}

TEST_F(TieLineMatrixQmlTest, RadioModeKeepsOneRowTab)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    QSignalSpy answers(matrix, &cQuickMatrix::channelTabChangeResponse);
    // Unpacks answer i into the tab number and its open state, so that the order of the answers
    // can be checked too.
    const auto answer = [&answers](int i) {
        return qMakePair(answers.at(i).at(0).toInt(), answers.at(i).at(1).toBool());
    };
    // Three open: radio mode keeps the first.
    matrix->channelTypeTabActivated(3, true);
    matrix->channelTypeTabActivated(6, true);
    // Drops the answers to the two openings above, so that only those caused by radio mode are
    // counted.
    answers.clear();
    // Setting the member announces nothing, so the signal is emitted by hand, and only after the
    // flag has its new value.
    mConfig.mRadioMode = true;
    emit mConfig.radioModeChanged(true);
    // Each tab that radio mode closes is answered, in tab order. Tab 0 stays open and gets no
    // answer.
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answer(0), qMakePair(3, false));
    EXPECT_EQ(answer(1), qMakePair(6, false));
    EXPECT_EQ(matrix->GetCurrentChannelTab(), 0);
    EXPECT_TRUE(matrix->GetInputRegion(L::LOC_VODAZUV_LOCAL)->Active());
    EXPECT_FALSE(matrix->GetInputRegion(L::LOC_VODAZUV_IO_PORT_A)->Active());
    EXPECT_FALSE(matrix->GetInputRegion(L::LOC_SURFACE_LOCAL)->Active());
    ASSERT_TRUE(Settled(matrix));
    EXPECT_DOUBLE_EQ(matrix->height(), mOtherProxies->GetInputSockets(L::LOC_VODAZUV_LOCAL)->Count() * CELL);

    // None open when switched on: the first tab is remembered, and the next
    // opened one first closes it.
    mConfig.mRadioMode = false;
    emit mConfig.radioModeChanged(false);
    // Closes the last open tab. Tab 2 is then opened and closed again, so the tab used last is 2
    // and the remembered tab 0 cannot come from that.
    matrix->channelTypeTabActivated(0, false);
    matrix->channelTypeTabActivated(2, true);
    matrix->channelTypeTabActivated(2, false);
    mConfig.mRadioMode = true;
    emit mConfig.radioModeChanged(true);
    EXPECT_EQ(matrix->GetCurrentChannelTab(), 0);
    answers.clear();
    matrix->channelTypeTabActivated(7, true);
    // Opening tab 7 brings two answers, first that 7 is open and then that 0 is closed, although
    // the block of tab 0 was closed already.
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answer(0), qMakePair(7, true));
    EXPECT_EQ(answer(1), qMakePair(0, false));
    EXPECT_EQ(matrix->GetCurrentChannelTab(), 7);
    EXPECT_TRUE(matrix->GetInputRegion(L::LOC_SURFACE_STROND)->Active());
}

TEST_F(TieLineMatrixQmlTest, IndexBasedTiesCheckBothIndexes)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // The limits are read from the proxies, so the table always tests the last valid index, count
    // - 1, and the first invalid one, count.
    const uint inputs = uint(mOtherProxies->GetInputSockets(L::LOC_VODAZUV_LOCAL)->Count());
    const uint usbOutputs = uint(mOtherProxies->GetOutputSockets(L::LOC_SURFACE_USB)->Count());
    // Two valid ties come first, then one wrong value at a time with everything else valid, so a
    // refusal can only come from that value.
    const sTieByIndexCase cases[] = {
        {"rack input 1 to USB output 1", L::LOC_VODAZUV_LOCAL, 0, L::LOC_SURFACE_USB, 0, true, true},
        {"the last of both", L::LOC_VODAZUV_LOCAL, inputs - 1, L::LOC_SURFACE_USB, usbOutputs - 1, true, true},
        {"an input past the last", L::LOC_VODAZUV_LOCAL, inputs, L::LOC_SURFACE_USB, 0, true, false},
        {"an output past the last", L::LOC_VODAZUV_LOCAL, 0, L::LOC_SURFACE_USB, usbOutputs, true, false},
        {"no such input location", L::NUMBER_OF_SOCKET_LOCATIONS, 0, L::LOC_SURFACE_USB, 0, true, false},
        {"no such output location", L::LOC_VODAZUV_LOCAL, 0, 200, 0, true, false},
    };
    for (const sTieByIndexCase &c : cases)
    {
        // The output is looked up only if it exists. For an output past the end or location 200 it
        // stays null, and just the return value is checked.
        cSocketProxy *output = c.mOutputLocation < uint(L::NUMBER_OF_SOCKET_LOCATIONS) && c.mOutputIndex < usbOutputs
                                   ? Out(L(c.mOutputLocation), int(c.mOutputIndex))
                                   : nullptr;
        // Taken before the call to show that a refusal changes nothing. The input past the last,
        // for instance, aims at the USB output that the first row tied to input 0, and that tie
        // must survive.
        cAudioSendPoint *before = output ? FeedOf(output) : nullptr;
        EXPECT_EQ(matrix->AssignForSquish(c.mInputLocation, c.mInputIndex, c.mOutputLocation, c.mOutputIndex,
                                          c.mAssign),
                  c.mResult)
            << c.mName;
        Settle();
        if (!output)
            continue;
        if (c.mResult)
            EXPECT_EQ(FeedOf(output), SourceOf(In(L(c.mInputLocation), int(c.mInputIndex)))) << c.mName;
        else
            EXPECT_EQ(FeedOf(output), before) << c.mName;
    }
    // Untied by numbers, and the cell goes.
    EXPECT_TRUE(matrix->AssignForSquish(L::LOC_VODAZUV_LOCAL, 7, L::LOC_SURFACE_USB, 0, false));
    Settle();
    // The call above named input 7 although the output was tied to input 0: untying goes by the
    // output alone.
    EXPECT_EQ(FeedOf(Out(L::LOC_SURFACE_USB, 0)), mPoints->GetUnassignedSendPoint());
    EXPECT_FALSE(matrix->CellOf(Out(L::LOC_SURFACE_USB, 0))->isVisible());
}

// What the I/O screen reads from and gives the screen it loads.
TEST_F(TieLineMatrixQmlTest, TheScreenTakesThePopupParentAndTellsTheMatrixPermission)
{
    cQuickTieLineMatrix *matrix = ShowTieLines();
    ASSERT_NE(matrix, nullptr);
    // The I/O screen is reached through the loader that holds it, since its properties belong to
    // the loaded item.
    QQuickItem *loader = One(QStringLiteral("loader"));
    ASSERT_NE(loader, nullptr);
    QObject *screen = loader->property("item").value<QObject *>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->property("patchMatrixType").toInt(), int(PATCHING_MATRIX_TIE_LINE));
    EXPECT_TRUE(screen->property("havePermission").toBool());
    // The permission is reported to the matrix only, and the screen's property has to follow from
    // there.
    matrix->PermissionChanged(false, eUserPermissions(31));
    EXPECT_FALSE(screen->property("havePermission").toBool());
    // Without the permission a tap ties nothing.
    Tap(matrix, 1, 1);
    EXPECT_EQ(FeedOf(Out(L::LOC_VODAZUV_LOCAL, 1)), mPoints->GetUnassignedSendPoint());

    // The question opens over the parent given.
    ASSERT_TRUE(screen->setProperty("popupParent", QVariant::fromValue<QQuickItem *>(mRoot)));
    // The warning is turned on only now: the tap without permission must be refused for want of
    // permission and not held back by a question.
    mConfig.mWarnReassign = true;
    matrix->PermissionChanged(true, eUserPermissions(31));
    // Ties output 1 to row 2 beforehand, so the tap on row 1 finds the output taken and raises the
    // question.
    matrix->assign(Row(matrix, L::LOC_VODAZUV_LOCAL, 2), Out(L::LOC_VODAZUV_LOCAL, 1), true);
    Settle();
    Tap(matrix, 1, 1);
    QQuickItem *popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The popup must hang on the item that was set from outside, which decides where on the screen
    // it is drawn.
    EXPECT_EQ(popup->parentItem(), mRoot.data());
}

} // namespace PatchingMatrixFixture
