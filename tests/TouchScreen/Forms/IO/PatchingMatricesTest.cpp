// The input and output patching matrices in their own QML on the touch
// screen's channel, socket and patch-point model: their tabs, the cells
// that show each patch, taps and drags patching through the channel model
// and the send/receive point manager, the reassignment question, the
// index-based entry points, and the zoom area's content size.
#include "PatchingMatricesQmlFixture.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"
#include "../FormTestControlData.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QQmlProperty>
#include <QSignalSpy>

namespace PatchingMatrixFixture
{
namespace PatchingMatricesTest
{
// One drag angle with the direction each matrix must read from it. The two answers differ where a
// straight drag means nothing to one of the matrices, so each row of the table gives both.
struct sDirectionCase
{
    double mAngle;
    cQuickMatrix::eDragDirection mInput;
    cQuickMatrix::eDragDirection mOutput;
};

// One crosspoint of the output matrix by numbers, and what it must give.
struct sSquishCase
{
    // Printed with a failing row, so the name has to tell the cases apart without the table at
    // hand.
    const char *mName;
    // The entry points take different numbers, so each row wraps its own call and leaves the
    // location and socket index to the loop, which passes rack local and mIndex.
    std::function<bool(cQuickOutputMatrix *, uint location, uint index)> mCall;
    uint mIndex; // the socket index at rack local
    // It also picks the expected feed. On true the socket must be fed by the send point of mSource
    // and mNumber; on false it must still be on the unassigned send point, and those two fields
    // are not read.
    bool mResult;
    eAudioSourceType mSource; // what then feeds the socket
    UWORD mNumber;
};
} // namespace PatchingMatricesTest

using namespace PatchingMatricesTest;

// The channel tab model keeps its five rows throughout; turning the source selection on or off
// changes which rows are visible and what they are called. Code that finds a tab by index can
// therefore rely on the index in both states.
TEST_F(PatchingMatricesQmlTest, TheInputMatrixTabsFollowTheSourceSelection)
{
    // Show gives null when the QML does not load, the window is not exposed or the screen holds
    // any number of matrices other than one, so a test has to stop here before it uses the
    // pointer.
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), QStringLiteral("QuickInputMatrix"));
    EXPECT_EQ(matrix->type(), 0);
    cTabModel *channels = matrix->channelTabModel();
    // Fatal on a mismatch, because the loops below read rows 0 to 4 without asking the model
    // again.
    ASSERT_EQ(channels->rowCount(), 5);
    // Selection off: "Input" and "Mix Ext In" only.
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        if (channels->get(i)->visible())
            shown.append(channels->get(i)->name());
    EXPECT_EQ(shown, (QStringList{"Input", "Mix Ext In"}));
    // Eleven socket tabs, the rack's six first; no personal-monitor outputs.
    ASSERT_EQ(matrix->socketTabModel()->rowCount(), 11);
    // A location this matrix has no tab for gives null rather than an empty region, so a caller
    // must check the result. The output matrix does have a region for the same location.
    EXPECT_EQ(matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_VJ), nullptr);
    EXPECT_NE(matrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_USB), nullptr);
    QList<QQuickItem *> bar = ItemsOf<QQuickItem>(QStringLiteral("socketTabBar"));
    ASSERT_EQ(bar.size(), 1);
    // The bar splits the tabs into its two groups, 6 and 5, which together make the 11 rows of the
    // socket tab model.
    EXPECT_EQ(bar.first()->property("tabCount1").toInt(), 6);
    EXPECT_EQ(bar.first()->property("tabCount2").toInt(), 5);

    // Selection on shows the four sources by name.
    QMetaObject::invokeMethod(matrix, "AnyInputABCDUpdate", Q_ARG(bool, true));
    // Called by name through the meta-object, the way QML or a queued signal reaches it, so the
    // check depends on the method staying invokable under this exact name and argument type.
    shown.clear();
    for (int i = 0; i < 5; ++i)
        if (channels->get(i)->visible())
            shown.append(channels->get(i)->name());
    // All five rows are visible now, so no row is left for a plain "Input": the one that carried
    // that name before is among the four source tabs.
    EXPECT_EQ(shown, (QStringList{"Input A", "Input B", "Input C", "Input D", "Mix Ext In"}));
    // With source C the only open tab, switching off opens the first.
    matrix->channelTypeTabActivated(0, false);
    // Closing tab 0 and opening tab 2 leaves source C as the one active tab. That is the state in
    // which hiding the source tabs would otherwise leave the grid with no rows.
    matrix->channelTypeTabActivated(2, true);
    ASSERT_EQ(matrix->GetActiveChannelTabCount(), 1);
    QMetaObject::invokeMethod(matrix, "AnyInputABCDUpdate", Q_ARG(bool, false));
    EXPECT_FALSE(channels->get(2)->visible());
    // The count stays at 1 although the open tab has gone: source A's rows are active in place of
    // source C's, as the next two checks show.
    EXPECT_EQ(matrix->GetActiveChannelTabCount(), 1);
    EXPECT_TRUE(matrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_A)->Active());
    EXPECT_FALSE(matrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_C)->Active());
}

// Rows and columns count from 0. The two pairs at the top take one row each, so from row 2 on a
// row shows the input with index row + 2: row 2 is Input(4), and column 3 is RackInput(3).
TEST_F(PatchingMatricesQmlTest, ATapPatchesSourceAAndTheCellShowsWhereTheSocketIs)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Row 2 is input 5 (inputs 1/2 and 3/4 are pairs); column 3 is rack local 4.
    Tap(matrix, 2, 3);
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(3));
    // The input matrix finds a cell by group and row, because a row has one socket per source. The
    // output matrix finds its cells by socket instead.
    cIOCell *cell = matrix->CellOf(PATCH_GROUP_INPUT_A, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    // The cell is a child of the region where its location and its group cross, so the x and y
    // below count from that region's corner and not from the whole grid.
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_INPUT_A));
    EXPECT_DOUBLE_EQ(cell->x(), 3 * CELL);
    EXPECT_DOUBLE_EQ(cell->y(), 2 * CELL);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);
    // The same crosspoint again unpatches it.
    Tap(matrix, 2, 3);
    // A tap works as a toggle, so the second tap must leave the input without a source. The cell
    // is hidden and not deleted, which is why the pointer from before the tap can still be read.
    EXPECT_FALSE(Input(4)->HasInputAssigned());
    EXPECT_FALSE(cell->isVisible());
}

// A stereo row needs two neighbouring sockets that start on an even index. A tap on either column
// is brought down to that start: column 5 gives sockets 4 and 5, with the left leg on 4.
TEST_F(PatchingMatricesQmlTest, AStereoPairIsPatchedFromTheEvenSocketAndItsCellSpansBoth)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Row 0 is inputs 1/2; column 5 is rack local 6, the odd socket of 5/6.
    Tap(matrix, 0, 5);
    EXPECT_EQ(Input(0)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(4));
    EXPECT_EQ(Input(1)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(5));
    cIOCell *cell = matrix->CellOf(PATCH_GROUP_INPUT_A, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    // The cell starts at the left leg's column, 4, and not at the tapped column 5. Its width of
    // two cells then covers both sockets.
    EXPECT_DOUBLE_EQ(cell->x(), 4 * CELL);
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    // For a pair the text has two lines, the left leg first. It is compared with the sockets' own
    // descriptions, so renaming a socket does not break the check.
    const QString assignment = matrix->lookupAssignmentString(matrix->RowToChannel(0));
    EXPECT_TRUE(assignment.startsWith(QStringLiteral("Left: ") + RackInput(4)->GetDescription() + "\nRight: "))
        << assignment.toStdString();
    EXPECT_TRUE(assignment.endsWith(RackInput(5)->GetDescription())) << assignment.toStdString();
    // Unpatching takes both legs.
    Tap(matrix, 0, 4);
    // This tap was on column 4 while the patching tap was on column 5, so the whole width of the
    // double cell counts as the same crosspoint.
    EXPECT_FALSE(Input(0)->HasInputAssigned());
    EXPECT_FALSE(Input(1)->HasInputAssigned());
}

// Mix rows share the grid with the input rows but form a group of their own, so the same tap
// position means another channel once the tabs have changed.
TEST_F(PatchingMatricesQmlTest, AMixExternalInputIsPatchedThroughItsOwnTab)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Tab 0 is closed first so that the mix rows can move up to grid row 0; with both tabs open,
    // the input rows would stand above them.
    matrix->channelTypeTabActivated(0, false);
    matrix->channelTypeTabActivated(4, true);
    // The input rows keep the grid's first rows until they have faded out.
    ASSERT_TRUE(Settled(matrix));
    cIORow *row = matrix->RowToChannel(0);
    ASSERT_NE(row, nullptr);
    // A row hands out its channel as a plain object. The cast gives null for an object of another
    // class, so the check after it also proves that this row stands for a channel.
    cChannel *mix = qobject_cast<cChannel *>(row->raw());
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(mix->IsMixOutput());
    Tap(matrix, 0, 6);
    ASSERT_TRUE(mix->HasInputAssigned());
    // A mix has a single external source, read without a source letter, unlike the A to D sources
    // of an input channel.
    EXPECT_EQ(mix->GetInputSource(), RackInput(6));
    cIOCell *cell = matrix->CellOf(PATCH_GROUP_MIX_EXT_IN, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    // The cell sits in the region of the mix group, at the same location as an input's cell would
    // but under another parent.
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_MIX_EXT_IN));
}

// In the input matrix one socket may feed many channels, while a channel takes one socket per
// source. A drag down the rows therefore makes sense, and one across the columns would only
// replace its own patch again and again.
TEST_F(PatchingMatricesQmlTest, ADragDownPatchesOneSocketToTheRowsPassedAndASidewaysDragNothing)
{
    // With the warning on, a row that is already patched would raise the question, so it is
    // switched off to test the drag by itself.
    mConfig.mWarnReassign = false;
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    // A drag ends before the cell it is lifted on.
    Drag(matrix, 2, 7, 5, 7);
    // The drag runs from row 2 to row 5 and patches rows 2, 3 and 4. With two inputs for each of
    // the first two rows, those are the inputs with index 4, 5 and 6, and all of them get socket
    // 7.
    for (int input : {4, 5, 6})
        EXPECT_EQ(Input(input)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(7)) << input;
    Drag(matrix, 8, 2, 8, 6);
    // Row 8 is the input with index 10, by the same shift of two, and it stays empty after the
    // sideways drag.
    EXPECT_FALSE(Input(10)->HasInputAssigned());
}

// With the warning on, a tap on a patched row only opens the question. The patch is made when the
// positive key answers it, so the old source has to stay in place until then.
TEST_F(PatchingMatricesQmlTest, ATapOnAPatchedRowAsksBeforeReassigning)
{
    mConfig.mWarnReassign = true;
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // A failed ASSERT inside a helper only leaves the helper. This wrapper stops the test as well,
    // so that the tap is not made on a row that was never patched.
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    Tap(matrix, 2, 1);
    // Nothing patched yet: the question is up.
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(9));
    QQuickItem *popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->property("title").toString(), QStringLiteral("Reassignment"));
    const cIORow *row = matrix->RowToChannel(2);
    // Column 1 of the grid is socket index 1 while rack local is the first open location, so this
    // is the socket the tap offered.
    const QString socket = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(1)->GetName();
    // The channel, the source it has, then the socket offered.
    EXPECT_EQ(PopupText(), row->ShortName() + " is already assigned to " + row->AssignmentString() +
                               "!\nDo you want to reassign it to " + socket + "?");
    QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QStringLiteral("popupPositiveKey"));
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.first()->property("text").toString(), QStringLiteral("Reassign"));
    // The key is triggered by name instead of by touch, so the check covers the answer's effect
    // and does not depend on where the popup puts its keys.
    QMetaObject::invokeMethod(keys.first(), "activated");
    Settle();
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(1));
}

// The question refers to one row and one socket. When the input configuration changes, the rows
// are built again, so the question must close without patching anything.
TEST_F(PatchingMatricesQmlTest, RowsBuiltAgainCloseAnOpenQuestion)
{
    mConfig.mWarnReassign = true;
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    Tap(matrix, 2, 1);
    QQuickItem *popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // The signal alone is enough to make the matrix build its rows again; no channel is changed
    // here, so the patch on socket 9 has to come through unchanged.
    emit mConfig.inputConfigurationChanged();
    Settle();
    // The popup found before the rebuild is read again after it: it is hidden by the rebuild but
    // goes on living, unlike the cells.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(9));
    // The cells were built again and still show the patch.
    cIOCell *cell = matrix->CellOf(PATCH_GROUP_INPUT_A, 2);
    // The cell is looked up again because a pointer taken before the rebuild would belong to the
    // old set of cells.
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_DOUBLE_EQ(cell->x(), 9 * CELL);
}

// These calls get bare numbers instead of rows and sockets, so every number has to be checked
// before it is used as an index. A refused call returns false and leaves the channel as it was.
TEST_F(PatchingMatricesQmlTest, IndexBasedInputPatchingChecksItsNumbers)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // The refused calls put one number at a time out of range: first the second argument, then the
    // third, then the first, and last the socket index. A false result can then be traced to that
    // number.
    EXPECT_FALSE(matrix->AssignForSquish(1, 128, 5, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, 8, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(19, 0, 5, 0, true));
    // Taken from the model, since valid socket indexes run from 0 to count - 1. The count itself
    // is the first one that must be refused, whatever the size of the rack.
    const int count = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
    EXPECT_FALSE(matrix->AssignForSquish(1, 10, 5, uint(count), true));
    EXPECT_FALSE(Input(10)->HasInputAssigned());
    // A patch already there is kept.
    ASSERT_NO_FATAL_FAILURE(PatchInput(10, 3));
    // Here a repeated patch is a success that changes nothing. A tap on the same crosspoint would
    // have removed it, so this entry point must not share the tap's toggling.
    EXPECT_TRUE(matrix->AssignForSquish(1, 10, 5, 3, true));
    EXPECT_EQ(Input(10)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(3));
    // Selections 0 and 7 mean A; 3 means C.
    EXPECT_TRUE(matrix->AssignForSquish(1, 11, 5, 2, true, 0));
    // Each selection value goes to an input of its own, 11, 12 and 13, so that one call cannot
    // hide the result of another. All of them use socket 2, which may feed several channels.
    EXPECT_TRUE(matrix->AssignForSquish(1, 12, 5, 2, true, 7));
    EXPECT_TRUE(matrix->AssignForSquish(1, 13, 5, 2, true, 3));
    Settle();
    EXPECT_EQ(Input(11)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(2));
    EXPECT_EQ(Input(12)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(2));
    EXPECT_EQ(Input(13)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_C), RackInput(2));
    // Choosing source C must leave source A alone; a patch written to both would pass the check
    // above and fail this one.
    EXPECT_NE(Input(13)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(2));
}

TEST_F(PatchingMatricesQmlTest, WithThePatchButtonModeTapsPatchOnlyWhileTheButtonIsHeld)
{
    // Set before the matrix is shown, so that it starts in this mode. A later change to the field
    // has to be announced with the signal, as happens further down.
    mConfig.mAssignMode = true;
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    EXPECT_FALSE(matrix->mayAssign());
    EXPECT_FALSE(matrix->dragAssignActive());
    Tap(matrix, 2, 3);
    EXPECT_FALSE(Input(4)->HasInputAssigned());
    // Held: taps patch, and drags patch runs.
    mRoot->setProperty("assignMode", true);
    EXPECT_TRUE(matrix->mayAssign());
    EXPECT_TRUE(matrix->dragAssignActive());
    Tap(matrix, 2, 3);
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(3));
    // The mode off again: every tap patches, and drags do not run.
    mConfig.mAssignMode = false;
    // The field is changed first and the signal sent after it, so that whoever reads the
    // configuration in answer to the signal finds the new value.
    emit mConfig.AssignModeChanged(false);
    mRoot->setProperty("assignMode", false);
    // With the mode off, taps patch although the button is not held. Dragging is not switched on
    // by that, because it has a flag of its own.
    EXPECT_TRUE(matrix->mayAssign());
    EXPECT_FALSE(matrix->dragAssignActive());
}

TEST_F(PatchingMatricesQmlTest, WithoutTheInputPatchbayPermissionNothingPatches)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // The matrix hears of every permission by number and must react only to its own. Losing 31
    // changes nothing, while losing 30 in the next call takes the right to patch away.
    matrix->PermissionChanged(false, eUserPermissions(31));
    EXPECT_TRUE(matrix->havePermission());
    matrix->PermissionChanged(false, eUserPermissions(30));
    EXPECT_FALSE(matrix->havePermission());
    Tap(matrix, 2, 3);
    // The tap is the same one that patches this input in the other tests, so an empty input here
    // comes from the missing permission.
    EXPECT_FALSE(Input(4)->HasInputAssigned());
}

TEST_F(PatchingMatricesQmlTest, TheZoomButtonsAndTheHostsUSBRequests)
{
    cQuickInputMatrix *input = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(input, nullptr);
    QList<QQuickItem *> zoom = ItemsOf<QQuickItem>(QStringLiteral("zoomArea"));
    ASSERT_EQ(zoom.size(), 1);
    // The zoom-out button goes first and leaves the zoom at 0.2, so the zoom-in button has to
    // travel the whole way to 0.8 and cannot pass by already being there.
    for (const auto &button : {std::make_pair("zoomOutButton", 0.2), std::make_pair("zoomInButton", 0.8)})
    {
        QList<QQuickItem *> found = ItemsOf<QQuickItem>(QString::fromLatin1(button.first));
        ASSERT_EQ(found.size(), 1) << button.first;
        EXPECT_DOUBLE_EQ(found.first()->width(), 38.0);
        QMetaObject::invokeMethod(found.first(), "clicked");
        QQuickItem *area = zoom.first();
        // The zoom is animated, so reading it straight after the click would give a value on the
        // way. The wait ends when the area says that it no longer moves, or at the time limit.
        EXPECT_TRUE(QTest::qWaitFor([area] { return !area->property("moving").toBool(); }, WaitLimits::ConditionMs()))
            << "the zoom animates there";
        EXPECT_DOUBLE_EQ(zoom.first()->property("zoom").toDouble(), button.second) << button.first;
    }
    // The USB record request opens the surface's USB inputs.
    emit mConfig.usbInputStateRequested();
    Settle();
    EXPECT_TRUE(input->GetColumnHeaderRegion(cSocket::LOC_SURFACE_USB)->Active());
}

// Header cells out of view keep only their own box in the scene (the
// renderer walks every shown item on every frame); a pan brings their
// content back, and the cells themselves stay shown throughout.
TEST_F(PatchingMatricesQmlTest, HeaderCellsOutOfViewShowOnlyTheirBoxUntilPannedIn)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    QList<QQuickItem *> zoom = ItemsOf<QQuickItem>(QStringLiteral("zoomArea"));
    ASSERT_EQ(zoom.size(), 1);
    QQuickItem *area = zoom.first();
    // At zoom 1 a grid cell is CELL units wide on the screen too, so sizes in cells can be
    // compared directly with the view rectangle below.
    area->setProperty("zoom", 1.0);
    area->setProperty("offset", QPointF(0, 0));
    Settle();
    const QRectF view = matrix->viewRect();
    ASSERT_FALSE(view.isEmpty());

    cPatchingMatrixColumnHeaderRegion *local = matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    const int columns = local->GetSocketCount();
    // The margin of two cells puts the last header well outside the view. Without it, a header
    // that is partly visible or kept ready just past the edge could make the later checks
    // meaningless.
    ASSERT_GT(columns * CELL, view.width() + 2 * CELL) << "the local sockets reach past the view";
    QQuickItem *first = local->headerItem(local->GetSockets().first());
    QQuickItem *last = local->headerItem(local->GetSockets().last());
    cPatchingMatrixRowHeaderRegion *inputs = matrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_A);
    const QList<QQuickItem *> &rows = inputs->GetCells();
    ASSERT_GT(rows.size() * CELL, view.height() + 2 * CELL) << "the input rows reach past the view";
    QQuickItem *top = rows.first();
    QQuickItem *bottom = rows.last();
    // Answers false both for a part that does not exist and for one that is hidden, so the checks
    // hold whether the cell unloads its content or merely hides it.
    const auto shows = [](QQuickItem *cell, const char *part) {
        QQuickItem *item = cell->findChild<QQuickItem *>(QString::fromLatin1(part));
        return item && item->isVisible();
    };

    EXPECT_TRUE(shows(first, "numberText"));
    EXPECT_TRUE(shows(first, "cellArea"));
    EXPECT_FALSE(shows(last, "numberText"));
    EXPECT_FALSE(shows(last, "cellArea"));
    // The box itself must stay visible. Were the whole header hidden, its content would be missing
    // for a different reason and the check on the text would still pass.
    EXPECT_TRUE(last->isVisible());
    EXPECT_TRUE(shows(top, "nameText"));
    EXPECT_FALSE(shows(bottom, "nameText"));
    EXPECT_TRUE(bottom->isVisible());

    // Panned to the far corner: the other ends come into view.
    area->setProperty("offset", QPointF(-(columns * CELL - view.width()), -(rows.size() * CELL - view.height())));
    Settle();
    // The content must also go away again when a header leaves the view, not only appear when it
    // enters.
    EXPECT_FALSE(shows(first, "numberText"));
    EXPECT_TRUE(shows(last, "numberText"));
    EXPECT_TRUE(shows(last, "cellArea"));
    EXPECT_FALSE(shows(top, "nameText"));
    EXPECT_TRUE(shows(bottom, "nameText"));

    // Back at the start, a second location opens past the first, out of
    // view; closing the first moves it into view, and its cells follow.
    area->setProperty("offset", QPointF(0, 0));
    Settle();
    // Tab 6 is the surface's local inputs.
    matrix->socketLocationTabActivated(6, true);
    Settle();
    cPatchingMatrixColumnHeaderRegion *second = matrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->Active());
    ASSERT_GT(second->GetSocketCount(), 0);
    QQuickItem *secondFirst = second->headerItem(second->GetSockets().first());
    // The second location begins where the first one ends, and the first alone is wider than the
    // view, so the first header of the second location is still empty here.
    EXPECT_FALSE(shows(secondFirst, "numberText"));
    matrix->socketLocationTabActivated(0, false);
    // The first location fades out, then the second slides to the start.
    ASSERT_TRUE(Settled(matrix));
    Settle();
    // The location moved without any change to the pan offset, so the headers have to follow the
    // movement of their own region as well as that of the view.
    EXPECT_DOUBLE_EQ(second->x(), 0.0);
    EXPECT_TRUE(shows(secondFirst, "numberText"));
}

// On the Outputs screen the socket tabs stand 4 × scale clear of the
// channel tabs beside them.
TEST_F(PatchingMatricesQmlTest, TheOutputsSocketTabsStandClearOfTheChannelTabs)
{
    ASSERT_NE(Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml"), nullptr);
    const QList<QQuickItem *> bars = ItemsOf<QQuickItem>(QStringLiteral("socketTabBar"));
    const QList<QQuickItem *> channels = ItemsOf<QQuickItem>(QStringLiteral("channelTabBar"));
    ASSERT_EQ(bars.size(), 1);
    ASSERT_EQ(channels.size(), 1);
    QObject *frame = bars.first()->parentItem();
    ASSERT_NE(frame, nullptr);
    // The scale is a property of the QML item that holds the bar. Reading it there keeps the
    // expected gap right for any screen scale.
    const double s = QQmlProperty::read(frame, "s").toDouble();
    // Measured from the right edge of the channel tabs to the left edge of the socket tabs. Both
    // points are mapped to the scene, because the x values of two items can only be compared in
    // one coordinate system.
    const double gap = bars.first()->mapToScene(QPointF(0, 0)).x() -
                       channels.first()->mapToScene(QPointF(channels.first()->width(), 0)).x();
    EXPECT_DOUBLE_EQ(gap, 4 * s);
}

// The socket tab bar is as large as its tabs, so the zoom area lies below
// it, and a tap anywhere on a tab reaches the tab, also on its lower part
// and after the bar slides to its other group.
TEST_F(PatchingMatricesQmlTest, TheZoomAreaLiesBelowTheSocketTabsAndTheirWholeTabsTakeTaps)
{
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Null stands for none found and also for more than one, so a name used twice fails the check
    // below instead of quietly testing the wrong item.
    const auto one = [this](const QString &name) {
        QList<QQuickItem *> found = ItemsOf<QQuickItem>(name);
        return found.size() == 1 ? found.first() : nullptr;
    };
    QQuickItem *bar = one(QStringLiteral("socketTabBar"));
    QQuickItem *zoom = one(QStringLiteral("zoomArea"));
    QQuickItem *surface = one(QStringLiteral("surfaceGroupTab"));
    QQuickItem *rack = one(QStringLiteral("rackGroupTab"));
    QQuickItem *px = one(QStringLiteral("subTab1"));
    ASSERT_TRUE(bar && zoom && surface && rack && px);
    const auto bottom = [](QQuickItem *item) { return item->mapToScene(QPointF(0, item->height())).y(); };
    EXPECT_GE(bar->height(), rack->height());
    // The bar's own height has to cover its tabs, and the zoom area must start at least 12 below
    // them. If it overlapped the tabs, it could take the touches meant for their lower part.
    EXPECT_GE(zoom->mapToScene(QPointF(0, 0)).y(), bottom(bar) + 12);
    EXPECT_GE(zoom->mapToScene(QPointF(0, 0)).y(), bottom(px) + 12);
    // A finger 3 pixels above a tab's lower edge.
    const auto tapLow = [this](QQuickItem *item) {
        // The point is worked out at the time of the tap, since the tabs move when a group slides
        // open or shut.
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() - 3)).toPoint();
        QTest::touchEvent(mWindow.get(), mDevice).press(1, at, Win());
        QTest::touchEvent(mWindow.get(), mDevice).release(1, at, Win());
        Settle();
    };

    // A rack sub-tab opens its location; the matrix's answer lights the tab.
    ASSERT_TRUE(px->property("enabled").toBool());
    // Checked before the tap, so that the lit tab afterwards is known to be the tap's effect.
    EXPECT_FALSE(px->property("active").toBool());
    tapLow(px);
    EXPECT_TRUE(px->property("active").toBool());
    EXPECT_TRUE(matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_STROND_12)->Active());

    // The surface's group slides open under a tap, and its first location
    // opens in place of the rack's.
    tapLow(surface);
    // Opening the other group swaps the locations. If the rack's columns stayed open, they would
    // stand in front of the surface's and the tab bar would no longer show what the grid holds.
    EXPECT_TRUE(matrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL)->Active());
    EXPECT_FALSE(matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->Active());
    // The expected width is both group tabs plus the surface's own sub-tabs, 6 to 10. The rack's
    // sub-tabs are left out because that group has slid shut.
    qreal open = rack->width() + surface->width();
    for (int tab = 6; tab < 11; ++tab)
    {
        QQuickItem *sub = one(QStringLiteral("subTab%1").arg(tab));
        ASSERT_NE(sub, nullptr) << tab;
        open += sub->width();
    }
    // The bar reaches its width through an animation, and the sum is made of floating-point parts,
    // so the test waits for a close match rather than comparing once for equality.
    EXPECT_TRUE(QTest::qWaitFor([bar, open] { return qFuzzyCompare(bar->width(), open); }, WaitLimits::ConditionMs()))
        << "the bar grows with the group sliding open";
    EXPECT_GE(zoom->mapToScene(QPointF(0, 0)).y(), bottom(surface) + 12);
    // And the rack's group comes back the same way.
    tapLow(rack);
    EXPECT_TRUE(matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->Active());
    EXPECT_FALSE(matrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL)->Active());
}

// The direction is worked out from the angle alone, so plain matrices without a QML screen or a
// window are enough here.
TEST_F(PatchingMatricesQmlTest, DragDirectionsKeepEachMatrixToItsOwnRule)
{
    cQuickInputMatrix input;
    cQuickOutputMatrix output;
    // Straight down is 0, right 4, up ±8, left −4.
    const sDirectionCase cases[] = {
        {-8, cQuickMatrix::DRAG_UP, cQuickMatrix::DRAG_UP_LEFT},
        {-6, cQuickMatrix::DRAG_UP_LEFT, cQuickMatrix::DRAG_UP_LEFT},
        {-4, cQuickMatrix::DRAG_UP_LEFT, cQuickMatrix::DRAG_LEFT},
        {-2, cQuickMatrix::DRAG_DOWN_LEFT, cQuickMatrix::DRAG_DOWN_LEFT},
        {0, cQuickMatrix::DRAG_DOWN, cQuickMatrix::DRAG_DOWN_LEFT},
        {2, cQuickMatrix::DRAG_DOWN_RIGHT, cQuickMatrix::DRAG_DOWN_RIGHT},
        {4, cQuickMatrix::DRAG_DOWN_RIGHT, cQuickMatrix::DRAG_RIGHT},
        {6, cQuickMatrix::DRAG_UP_RIGHT, cQuickMatrix::DRAG_UP_RIGHT},
        {8, cQuickMatrix::DRAG_UP, cQuickMatrix::DRAG_UP_RIGHT},
    };
    // Sixteen units make a full turn, so 2 is 45 degrees. At 4, exactly right, the input matrix
    // says down-right and the output matrix right; at 0, exactly down, the input matrix says down
    // and the output matrix down-left.
    for (const sDirectionCase &c : cases)
    {
        EXPECT_EQ(input.GetDirectionFromAngle(c.mAngle), c.mInput) << c.mAngle;
        EXPECT_EQ(output.GetDirectionFromAngle(c.mAngle), c.mOutput) << c.mAngle;
        // Neither gives a direction its matrix must never give.
        EXPECT_NE(input.GetDirectionFromAngle(c.mAngle), cQuickMatrix::DRAG_RIGHT);
        // Input rows are patched by vertical drags and output columns by horizontal ones, so each
        // matrix turns the straight direction it cannot use into a diagonal.
        EXPECT_NE(input.GetDirectionFromAngle(c.mAngle), cQuickMatrix::DRAG_LEFT);
        EXPECT_NE(output.GetDirectionFromAngle(c.mAngle), cQuickMatrix::DRAG_UP);
        EXPECT_NE(output.GetDirectionFromAngle(c.mAngle), cQuickMatrix::DRAG_DOWN);
    }
}

// An output socket has one source at a time, so its cell belongs to the column and moves between
// rows. Patching another source must move that cell rather than add a second one.
TEST_F(PatchingMatricesQmlTest, TheOutputMatrixKeepsOneCellPerSocketOnTheRowOfItsSource)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), QStringLiteral("QuickOutputMatrix"));
    cTabModel *channels = matrix->channelTabModel();
    ASSERT_EQ(channels->rowCount(), 4);
    EXPECT_EQ(channels->get(0)->name(), QStringLiteral("Mix Out"));
    EXPECT_EQ(channels->get(1)->name(), QStringLiteral("Ip Direct Out"));
    EXPECT_EQ(channels->get(2)->name(), QStringLiteral("Rack FX"));
    EXPECT_EQ(channels->get(3)->name(), QStringLiteral("PAFL"));
    // One tab more than the input matrix has; this matrix also has columns for the location
    // checked on the next line.
    EXPECT_EQ(matrix->socketTabModel()->rowCount(), 12);
    EXPECT_NE(matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_VJ), nullptr);
    // Sixteen FX units with two outputs each give 32 rows. The direct outputs have one row per
    // input channel, 128, with no pairs sharing a row.
    EXPECT_EQ(matrix->GetRowHeaderRegion(PATCH_GROUP_RACK_FX)->GetRowCount(), 32);
    EXPECT_EQ(matrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_DIRECT_OUT)->GetRowCount(), 128);

    // Input 3's direct output to rack local output 2, through a tap.
    matrix->channelTypeTabActivated(0, false);
    matrix->channelTypeTabActivated(1, true);
    ASSERT_TRUE(Settled(matrix));
    Tap(matrix, 2, 1);
    // Row 2 is the direct output with index 2, which is input 3. There is no shift for stereo
    // pairs here, unlike in the input matrix.
    EXPECT_EQ(FeedOf(1), mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 2));
    cIOCell *cell = matrix->CellOf(RackOutput(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_VODAZUV_LOCAL, PATCH_GROUP_INPUT_DIRECT_OUT));
    EXPECT_DOUBLE_EQ(cell->x(), CELL);
    EXPECT_DOUBLE_EQ(cell->y(), 2 * CELL);
    // A new source moves the column's one cell; its x stays.
    Tap(matrix, 6, 1);
    EXPECT_EQ(FeedOf(1), mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 6));
    // The same cell object is expected again: the cell is tied to the socket and only changes its
    // row.
    EXPECT_EQ(matrix->CellOf(RackOutput(1)), cell);
    EXPECT_DOUBLE_EQ(cell->y(), 6 * CELL);
    EXPECT_DOUBLE_EQ(cell->x(), CELL);
    // Unpatching clears the socket whichever row is named.
    matrix->assign(matrix->RowToChannel(40), RackOutput(1), false);
    Settle();
    // An unpatched socket is fed by a send point that stands for no source, so code that tests the
    // feed for null would not notice an empty socket.
    EXPECT_EQ(FeedOf(1), mPoints->GetUnassignedSendPoint());
    EXPECT_FALSE(cell->isVisible());
}

TEST_F(PatchingMatricesQmlTest, AHorizontalDragFeedsOneSourceToManySockets)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Without this, the finger's movement would not patch a run of cells, since dragging is off
    // unless it is asked for or the patch button is held.
    matrix->setDragAssignActive(true);
    matrix->channelTypeTabActivated(0, false);
    matrix->channelTypeTabActivated(1, true);
    ASSERT_TRUE(Settled(matrix));
    Drag(matrix, 4, 2, 4, 6);
    // From column 2 to column 6 the drag fills columns 2, 3, 4 and 5. As in the input matrix, the
    // cell under the lifted finger is left out.
    for (int socket = 2; socket <= 5; ++socket)
        EXPECT_EQ(FeedOf(socket), mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 4)) << socket;
}

TEST_F(PatchingMatricesQmlTest, ASocketFedByAnFXSendShowsNoCellAndSaysWhy)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    cChannel *send = mChannels->GetChannel(MONO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(send, nullptr);
    // Created before the patch is made, so that the message written while the matrix handles the
    // change is caught.
    cTraceCollector traces;
    // Patched through the point manager and not through the matrix, because the matrix has no row
    // for an FX send and so could not make this patch itself.
    mPoints->PerformTaskSetTargetToHaveSource(RackOutput(3)->GetRealSocket()->GetReceivePoint(),
                                              mPoints->GetSendPoint(SOURCE_FX_SEND, 0));
    Settle();
    const cAudioSendPoint *feed = FeedOf(3);
    // Proves that the socket really carries the FX send. Otherwise the hidden cell below could
    // just as well mean that the patch had failed. The streamed values help to tell which side is
    // wrong.
    ASSERT_TRUE(RackOutput(3)->GetRealSocket()->GetChannel() == send)
        << feed->GetSourceType() << " " << feed->GetSourceNumber() << " " << feed->GetParentType() << " "
        << send->GetMixSourceNumber();
    EXPECT_FALSE(matrix->CellOf(RackOutput(3))->isVisible());
    // At least one message is asked for and not exactly one, since the matrix may look the same
    // socket up more than once during an update.
    EXPECT_GE(traces.Count(QStringLiteral("lookupSocketAssignment failed for ") + RackOutput(3)->GetName() +
                           QStringLiteral(", assignment was: ")),
              1);
}

TEST_F(PatchingMatricesQmlTest, IndexBasedOutputPatchingChecksItsNumbers)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    const uint local = uint(cSocket::LOC_VODAZUV_LOCAL);
    const uint count = uint(mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count());
    // Each row of the table uses a socket of its own, 0 to 5, so a refused call is checked on a
    // socket that no earlier row has fed. FX unit 16 output 2 is index 31: 15 units of two
    // outputs, plus 1.
    const sSquishCase cases[] = {
        {"input 128's direct output", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignForSquish(1, 127, l, i, true); },
         0, true, SOURCE_INPUT_DIRECT_OUT, 127},
        {"no input 129", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignForSquish(1, 128, l, i, true); }, 1,
         false, SOURCE_MUTED_CHANNEL, 0},
        {"an FX send", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignForSquish(6, 0, l, i, true); }, 1,
         false, SOURCE_MUTED_CHANNEL, 0},
        {"FX unit 16 output 2", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignRackFXForSquish(31, l, i, true); },
         2, true, SOURCE_FX_RETURN, 31},
        {"no FX output 33", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignRackFXForSquish(32, l, i, true); }, 3,
         false, SOURCE_MUTED_CHANNEL, 0},
        {"PAFL 1 right", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignPAFLOutForSquish(1, l, i, true); }, 4,
         true, SOURCE_PAFL, 1},
        {"no PAFL output 3", [](cQuickOutputMatrix *m, uint l, uint i) { return m->AssignPAFLOutForSquish(2, l, i, true); }, 5,
         false, SOURCE_MUTED_CHANNEL, 0},
    };
    for (const sSquishCase &c : cases)
    {
        EXPECT_EQ(c.mCall(matrix, local, c.mIndex), c.mResult) << c.mName;
        Settle();
        // The return value alone would not show a call that says false and patches all the same,
        // so the socket's feed is read back in both cases.
        const cAudioSendPoint *expected = c.mResult ? mPoints->GetSendPoint(c.mSource, c.mNumber)
                                                    : mPoints->GetUnassignedSendPoint();
        EXPECT_EQ(FeedOf(int(c.mIndex)), expected) << c.mName;
    }
    // One past the last socket is no socket.
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, local, count, true));
    // PAFL 1 left lands in the PAFL rows, FX unit 3 output 2 in Rack FX row 5.
    EXPECT_TRUE(matrix->AssignPAFLOutForSquish(0, local, 6, true));
    // The outputs of the FX units are numbered in one run from 0: unit 3, output 2 is 2 × 2 + 1 =
    // 5.
    EXPECT_TRUE(matrix->AssignRackFXForSquish(5, local, 7, true));
    Settle();
    const cIORow *pafl = matrix->lookupSocketAssignment(RackOutput(6));
    ASSERT_NE(pafl, nullptr);
    // A row tells its group, so the lookup from the socket is shown to cross from one channel
    // tab's rows to another's without that tab being open.
    EXPECT_EQ(pafl->Grouping(), PATCH_GROUP_PAFL);
    const cIORow *fx = matrix->lookupSocketAssignment(RackOutput(7));
    ASSERT_NE(fx, nullptr);
    // The lookup gives a read-only row, while the region's search takes a plain pointer; the cast
    // only bridges the two for this comparison.
    EXPECT_EQ(matrix->GetRowHeaderRegion(PATCH_GROUP_RACK_FX)->RowNumberFromRow(const_cast<cIORow *>(fx)), 5);
}

TEST_F(PatchingMatricesQmlTest, AnOutputHeaderTellsWhatFeedsItsSocketAndOffersItsControls)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    // Feeds the second socket of the pair from input 5's direct output, so that the popup has a
    // real assignment to describe in the second round.
    ASSERT_TRUE(matrix->AssignForSquish(1, 4, uint(cSocket::LOC_VODAZUV_VJ), 1, true));
    Settle();
    matrix->socketLocationTabActivated(0, false);
    matrix->socketLocationTabActivated(3, true);
    Settle();
    // Partners are found within a pair, in both directions: index 0 is Output 1 and names Output
    // 2, while index 1 is Output 2 and names Output 1.
    const struct
    {
        int mIndex;
        const char *mPartner;
    } cases[] = {{0, "Stereo Link also affects Output 2"}, {1, "Stereo Link also affects Output 1"}};
    for (const auto &c : cases)
    {
        cSocketProxy *socket = mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_VJ)->At(c.mIndex);
        // The controls are shown for a socket that exists; this is switched off further down while
        // the same popup is still open.
        socket->setExists(true);
        QQuickItem *header = matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_VJ)->headerItem(socket);
        ASSERT_NE(header, nullptr) << c.mIndex;
        QQuickItem *area = header->findChild<QQuickItem *>(QStringLiteral("cellArea"));
        ASSERT_NE(area, nullptr);
        const QPoint at = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        QList<QQuickItem *> popups = ItemsOf<QQuickItem>(QStringLiteral("socketInfoPopup"));
        ASSERT_EQ(popups.size(), 1) << c.mIndex;
        QQuickItem *popup = popups.first();
        EXPECT_TRUE(popup->isVisible());
        const auto text = [&](const char *name) {
            QQuickItem *item = popup->findChild<QQuickItem *>(QString::fromLatin1(name));
            return item ? item->property("text").toString() : QStringLiteral("<none>");
        };
        const auto shown = [&](const char *name) {
            QQuickItem *item = popup->findChild<QQuickItem *>(QString::fromLatin1(name));
            return item && item->isVisible();
        };
        EXPECT_EQ(text("socketInfoTitle"), socket->GetName() + " Information");
        EXPECT_EQ(text("socketInfoText"), "Assignments:\n" + socket->GetAssignmentsDescription());
        EXPECT_TRUE(shown("stereoLinkColumn"));
        EXPECT_EQ(text("stereoLinkText"), QString::fromLatin1(c.mPartner));
        // The host offers no rate back end: no Sample Rate row.
        EXPECT_FALSE(shown("sampleRateColumn"));
        // Compared with the socket's own answer, because whether an output can be inverted depends
        // on the socket and not on the popup.
        EXPECT_EQ(shown("polarityColumn"), socket->HasPolarity());
        EXPECT_FALSE(shown("notAvailableText"));
        // A socket that is gone says why.
        socket->setExists(false);
        EXPECT_TRUE(shown("notAvailableText"));
        EXPECT_TRUE(text("notAvailableText").startsWith(QStringLiteral("This output socket is not available because ")));
        // Closed before the next round, as the popup would otherwise still be up when the next
        // header is clicked.
        QMetaObject::invokeMethod(popup, "hideMessage");
        Settle();
    }
    EXPECT_TRUE(mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_VJ)->At(1)->GetAssignmentsDescription().size() > 0);
}

TEST_F(PatchingMatricesQmlTest, TheIOScreenHostHoldsBothMatricesAndChoosesTheirTabs)
{
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    // This test builds the host itself and does not go through Show, so it has to connect the
    // collecting of QML warnings on its own.
    mWarningsConnection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
        for (const QQmlError &warning : list)
            mQmlWarnings.append(warning.toString());
    });
    cTraceCollector traces;
    // The host's sound-check controls link to the rack's patch bay.
    tNetObjectPtr<cListener> patchBay;
    auto widget = ShowHost(patchBay);
    ASSERT_NE(widget->rootObject(), nullptr);
    // The matrices not shown load in the background.
    ASSERT_TRUE(QTest::qWaitFor(
        [&widget] {
            for (const char *name : {"outputsLoader", "inputsLoader"})
            {
                const auto *loader = widget->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
                // Loader.Ready
                if (!loader || loader->property("status").toInt() != 1)
                    return false;
            }
            return true;
        },
        WaitLimits::ConditionMs()));
    const QList<cQuickInputMatrix *> inputs = widget->rootObject()->findChildren<cQuickInputMatrix *>();
    const QList<cQuickOutputMatrix *> outputs = widget->rootObject()->findChildren<cQuickOutputMatrix *>();
    ASSERT_EQ(inputs.size(), 1);
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_TRUE(inputs.first()->IsInitialised());
    EXPECT_TRUE(outputs.first()->IsInitialised());
    // The host is every matrix's "_config".
    EXPECT_EQ(traces.Count(QStringLiteral("not wired: _config")), 0);
    widget->setWarnReassign(true);
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    // Uses the entry point that honours the warning setting. Row 2 is input 5, already on socket
    // 9, so the request for socket 1 has to wait for an answer.
    inputs.first()->requestAssign(inputs.first()->RowToChannel(2), inputs.first()->ColumnToSocket(1), true);
    EXPECT_EQ(Input(4)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(9)) << "asked first";

    // The spy counts from this line on, so the tab changes during start-up do not enter the counts
    // below.
    QSignalSpy tabs(widget.get(), &cPatchingMatrixWidget::InputOutputTabChanged);
    QQuickItem *inputsLoader = widget->rootObject()->findChild<QQuickItem *>(QStringLiteral("inputsLoader"));
    ASSERT_NE(inputsLoader, nullptr);
    EXPECT_FALSE(inputsLoader->isVisible());
    // The USB playback request shows the inputs on the surface's USB tab.
    emit widget->usbInputStateRequested();
    Settle();
    // Index 1 is the inputs and 0 the outputs. A request from outside changes the tab in the same
    // way as a user does, with one signal for the change.
    EXPECT_EQ(widget->TabIndex(), 1);
    EXPECT_TRUE(inputsLoader->isVisible());
    EXPECT_TRUE(inputs.first()->GetColumnHeaderRegion(cSocket::LOC_SURFACE_USB)->Active());
    ASSERT_EQ(tabs.count(), 1);
    // The USB record request shows the outputs on their USB tab.
    emit widget->usbOutputStateRequested();
    Settle();
    EXPECT_EQ(widget->TabIndex(), 0);
    EXPECT_TRUE(outputs.first()->GetColumnHeaderRegion(cSocket::LOC_SURFACE_USB)->Active());
    ASSERT_EQ(tabs.count(), 2);
    // Tab 0 is already the current one, so setting it again must not send the signal.
    widget->setTabIndex(0);
    EXPECT_EQ(tabs.count(), 2);
    // An unknown index is refused with a trace, and the signal count shows that the tab did not
    // change.
    widget->setTabIndex(7);
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown tab id 7")), 1);
    // One sample-rate list for every output popup, under the screen's prefix.
    ASSERT_NE(widget->digitalOutputSRCListBoxBackend(), nullptr);
    EXPECT_EQ(widget->digitalOutputSRCListBoxBackend()->GetNetObjectName(),
              QString::fromLatin1(cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(),
                                                            "Digital Out SRC Rate Select")));
    // The host goes first, while the patch bay it is linked to is still there. The Settle after it
    // lets the events left behind by its destruction run before the test ends.
    widget.reset();
    Settle();
}

TEST_F(PatchingMatricesQmlTest, AMissingOutputSaysWhyBySlotAndLocation)
{
    cQuickOutputMatrix *matrix = Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(), QUrl(QStringLiteral("qrc:/IO/OutputSocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Created in the context that Show has set up, so the popup sees the same configuration as the
    // matrix. It has no parent object, hence the smart pointer that deletes it.
    std::unique_ptr<QObject> popup(component.create(mContext));
    ASSERT_NE(popup, nullptr);
    cSocketProxy *port = mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(0);
    cSocketProxy *local = RackOutput(0);
    ASSERT_NE(port, nullptr);
    // The reason is chosen in steps: with another type fitted, the slot type decides the wording;
    // without it, a port reports its device as not connected, and a local socket reports too many
    // channels.
    const struct
    {
        cSocketProxy *mSocket;
        bool mOtherFitted;
        int mSlot;
        bool mOutOfRange;
        const char *mReason;
    } cases[] = {
        {port, true, cSocket::StrondInputSlot, false, "an input card is fitted instead."},
        {port, true, cSocket::StrondOutputSlot, false, "an output card is fitted instead."},
        {port, true, cSocket::Strond2440Slot, false, "the device only has eight outputs."},
        {port, true, cSocket::Strond2660Slot, false, "the device only has four outputs."},
        {port, true, cSocket::StrondEmptySlot, false, "there is no card fitted."},
        {port, true, cSocket::Strond036Slot, false, "of an unknown error."},
        // A port without a card counts as a remote I/O link, whose device is away.
        {port, false, cSocket::StrondEmptySlot, false, "the device is not connected."},
        {local, false, cSocket::StrondEmptySlot, false, "the VodAzuv does not support this many channels."},
    };
    for (const auto &c : cases)
    {
        // All four properties are set in every round, so that nothing left over from the previous
        // case can influence the reason.
        c.mSocket->setExists(false);
        c.mSocket->setOtherTypeFitted(c.mOtherFitted);
        c.mSocket->setSlotType(cSocket::eStrondSlotType(c.mSlot));
        c.mSocket->setSocketOutOfRange(c.mOutOfRange);
        // Passed as a plain QObject pointer, the form in which a QML property takes an object from
        // C++.
        popup->setProperty("backend", QVariant::fromValue(static_cast<QObject *>(c.mSocket)));
        QVariant reason;
        // The function is written in QML, so its result comes back as a QVariant. Asking for a
        // QString here would make the call fail.
        ASSERT_TRUE(QMetaObject::invokeMethod(popup.get(), "unavailableReason", Q_RETURN_ARG(QVariant, reason)));
        EXPECT_EQ(reason.toString(), QString::fromLatin1(c.mReason)) << c.mReason;
    }
    // While virtual sound check records through a socket, the popup says so.
    popup->setProperty("visible", true);
    local->setVirtualRecordSendActive(true);
    QQuickItem *warning = popup->findChild<QQuickItem *>(QStringLiteral("recordSendText"));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->property("visible").toBool());
    EXPECT_EQ(warning->property("text").toString(),
              QStringLiteral("This socket is currently in use for Virtual SoundCheck record sends."));
}

TEST_F(PatchingMatricesQmlTest, TheContentSizeIsTheMatrixPlusItsHeaderBands)
{
    cQuickInputMatrix matrix;
    cIOPatchingContentObject content;
    QSignalSpy changed(&content, &cIOPatchingContentObject::contentMatrixChanged);
    QSignalSpy widths(&content, &cZoomedContentObject::contentWidthChanged);
    // Setting the same matrix a second time must not signal a change, so a repeated binding does
    // not make the zoom area lay itself out again.
    content.setContentMatrix(&matrix);
    content.setContentMatrix(&matrix);
    EXPECT_EQ(changed.count(), 1);
    // Header sizes are given in cells, not in pixels, and are added to the matrix before the zoom
    // is applied.
    content.setRowHeaderWidth(5);
    content.setColumnHeaderHeight(2);
    matrix.setImplicitWidth(40 * CELL);
    matrix.setImplicitHeight(10 * CELL);
    EXPECT_EQ(widths.count(), 1);
    // The width is (40 + 5) × 0.5 = 22.5 cells and the height (10 + 2) × 1.0 = 12 cells, so the
    // header bands shrink with the grid.
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 22.5 * CELL);
    EXPECT_DOUBLE_EQ(content.contentHeight(1.0), 12 * CELL);
    // Another matrix: the first no longer counts.
    cQuickOutputMatrix other;
    content.setContentMatrix(&other);
    matrix.setImplicitWidth(2 * CELL);
    // The old matrix has just changed its width, but its signal is no longer followed, and the
    // count stays where it was.
    EXPECT_EQ(widths.count(), 1);
}
TEST_F(PatchingMatricesQmlTest, AnInputHeaderOpensTheInputPopupWithThePreampLinkedToItsSocket)
{
    cFakeSocketController micPre;
    // Set before the matrix is shown, so that the popup finds the controller in the configuration
    // when it is opened.
    mConfig.mMicPreController = &micPre;
    cQuickInputMatrix *matrix = Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml");
    ASSERT_NE(matrix, nullptr);
    Settle();
    cSocketProxy *socket = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(2);
    socket->setExists(true);
    // The popup shows the preamp block for a socket that has a preamp, so this has to hold before
    // the missing or present buttons say anything about the popup.
    ASSERT_TRUE(socket->HasPreamp());
    QQuickItem *header = matrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->headerItem(socket);
    ASSERT_NE(header, nullptr);
    QQuickItem *area = header->findChild<QQuickItem *>(QStringLiteral("cellArea"));
    ASSERT_NE(area, nullptr);
    QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier,
                      area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint());
    Settle();
    QList<QQuickItem *> popups = ItemsOf<QQuickItem>(QStringLiteral("socketInfoPopup"));
    ASSERT_EQ(popups.size(), 1);
    QQuickItem *popup = popups.first();
    ASSERT_TRUE(popup->isVisible());
    const auto find = [&](const char *name) { return popup->findChild<QQuickItem *>(QString::fromLatin1(name)); };
    ASSERT_NE(find("socketInfoTitle"), nullptr);
    EXPECT_EQ(find("socketInfoTitle")->property("text").toString(), socket->GetName() + " Information");
    EXPECT_EQ(find("socketInfoText")->property("text").toString(),
              "Assignments:\n" + socket->GetAssignmentsDescription());
    // The preamp block links the host's one controller to this socket.
    ASSERT_EQ(micPre.mLinks.size(), 1);
    EXPECT_EQ(micPre.mLinks.first(), socket);
    QQuickItem *pad = find("padButton");
    QQuickItem *phantom = find("phantomPowerButton");
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(find("micPreSafeButton")->isVisible(), socket->HasSafe());
    // Worked out again for each click, as the popup's content may have moved since the last one.
    const auto centre = [&](QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(pad));
    Settle();
    EXPECT_TRUE(micPre.mPad);
    EXPECT_TRUE(pad->property("on").toBool());
    // 48 V needs the button held for a second; a short press does nothing.
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(phantom));
    // 300 ms is well below the one second the button asks for, and the 1300 ms further down is
    // well above it, so small delays in the event loop do not turn the result around.
    QTest::qWait(300);
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(phantom));
    Settle();
    EXPECT_FALSE(micPre.mPhantomPower);
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(phantom));
    QTest::qWait(1300);
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(phantom));
    Settle();
    EXPECT_TRUE(micPre.mPhantomPower);
    EXPECT_TRUE(phantom->property("on").toBool());
    // A rack preamp socket can be kept safe from scene recalls.
    ASSERT_TRUE(socket->HasSafe());
    QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(find("micPreSafeButton")));
    Settle();
    EXPECT_TRUE(micPre.mSafe);
    // Closing the popup unloads it and lets go of the socket.
    EXPECT_EQ(micPre.mUnlinks, 0);
    QMetaObject::invokeMethod(popup, "hideMessage");
    Settle();
    EXPECT_EQ(micPre.mUnlinks, 1);
    EXPECT_TRUE(ItemsOf<QQuickItem>(QStringLiteral("socketInfoPopup")).isEmpty());
    // Closing must not link the controller again, which could happen if the popup changed its
    // socket on the way out.
    EXPECT_EQ(micPre.mLinks.size(), 1);
}

TEST_F(PatchingMatricesQmlTest, AnAESInputPopupNamesItsPairAndBypassesItsConverter)
{
    cFakeSocketController aes;
    mConfig.mAESInController = &aes;
    // The matrix itself is not used. Showing it sets up the context and the window that the popup
    // is created with.
    ASSERT_NE(Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml"), nullptr);
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(), QUrl(QStringLiteral("qrc:/IO/InputSocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Both sockets of a pair give the same caption, made from the pair's start: index 4 and index
    // 5 both belong to 5/6, and index 0 to 1/2.
    const struct
    {
        int mIndex;
        const char *mCaption;
    } cases[] = {{4, "AES In 5/6 SRC"}, {5, "AES In 5/6 SRC"}, {0, "AES In 1/2 SRC"}};
    for (const auto &c : cases)
    {
        // The fake controller is shared by all rounds, so its record is cleared for the counts
        // below to belong to this round.
        aes.mLinks.clear();
        aes.mUnlinks = 0;
        aes.mSrcBypass = false;
        cSocketProxy *socket = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(c.mIndex);
        socket->setExists(true);
        socket->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_TRUE(socket->HasSRCBypass()) << c.mIndex;
        // Created in two steps so that the socket is already set when the popup completes. With a
        // plain create, its start-up code would run without a socket.
        QObject *created = component.beginCreate(mContext);
        ASSERT_NE(created, nullptr);
        created->setProperty("socket", QVariant::fromValue(static_cast<QObject *>(socket)));
        component.completeCreate();
        std::unique_ptr<QObject> popup(created);
        popup->setProperty("visible", true);
        Settle();
        const auto find = [&](const char *name) { return popup->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        // No preamp on an AES input, and no preamp controller offered either.
        EXPECT_FALSE(find("micPreControls")->property("active").toBool());
        ASSERT_NE(find("aesCaption"), nullptr) << c.mIndex;
        EXPECT_EQ(find("aesCaption")->property("text").toString(), QString::fromLatin1(c.mCaption));
        ASSERT_EQ(aes.mLinks.size(), 1);
        EXPECT_EQ(aes.mLinks.first(), socket);
        QQuickItem *button = find("srcBypassButton");
        // "In" means that the converter is in the signal path, so the button shows the opposite of
        // the bypass flag: false gives "In" and true gives "Out".
        EXPECT_EQ(button->property("text").toString(), QStringLiteral("In"));
        EXPECT_FALSE(find("srcBypassedText")->property("visible").toBool());
        // Pressing "In" bypasses the converter; "Out" brings it back.
        QMetaObject::invokeMethod(button, "activate");
        EXPECT_TRUE(aes.mSrcBypass);
        EXPECT_EQ(button->property("text").toString(), QStringLiteral("Out"));
        EXPECT_TRUE(find("srcBypassedText")->property("visible").toBool());
        QMetaObject::invokeMethod(button, "activate");
        EXPECT_FALSE(aes.mSrcBypass);
        // Deleting the popup has to release the controller, even without the closing call that the
        // other test uses.
        popup.reset();
        Settle();
        EXPECT_EQ(aes.mUnlinks, 1) << c.mIndex;
        // The socket belongs to the shared model and not to this round, so its type is put back
        // for whatever uses it next.
        socket->SetSocketType(cSocket::SOCKET_XLR);
    }
}

TEST_F(PatchingMatricesQmlTest, APreampPopupWithoutTheHostsControllerShowsOnlyTheAssignments)
{
    ASSERT_NE(Show<cQuickInputMatrix>("qrc:/IO/InputPatchingMatrix.qml"), nullptr);
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(), QUrl(QStringLiteral("qrc:/IO/InputSocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    cSocketProxy *socket = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(0);
    socket->setExists(true);
    // The socket does have a preamp, so the missing controls below come from the missing
    // controller and not from the kind of socket.
    ASSERT_TRUE(socket->HasPreamp());
    QObject *created = component.beginCreate(mContext);
    ASSERT_NE(created, nullptr);
    created->setProperty("socket", QVariant::fromValue(static_cast<QObject *>(socket)));
    component.completeCreate();
    std::unique_ptr<QObject> popup(created);
    Settle();
    // The loader stays inactive, so the buttons are not created at all; a search for the pad
    // button then gives null.
    EXPECT_FALSE(popup->findChild<QQuickItem *>(QStringLiteral("micPreControls"))->property("active").toBool());
    EXPECT_EQ(popup->findChild<QQuickItem *>(QStringLiteral("padButton")), nullptr);
    // Bindings that read a property of a missing controller would give QML warnings, so an empty
    // list shows that the popup tests for it first.
    EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join(QLatin1Char('\n')).toStdString();
}
TEST_F(PatchingMatricesQmlTest, AnOutputPopupChoosesTheSampleRateOfItsSocketWhileShown)
{
    cDigitalOutputSRCListBoxBackend rates(FormTestControlData(), "Test Digital Out SRC Rate Select", nullptr);
    mConfig.mSRCBackend = &rates;
    ASSERT_NE(Show<cQuickOutputMatrix>("qrc:/IO/OutputPatchingMatrix.qml"), nullptr);
    // The converter's rates, fastest first, by the value the output takes.
    const struct
    {
        int mValue;
        int mIndex;
        const char *mDescription;
    } items[] = {{3, 0, "96kHz"}, {2, 1, "88.2kHz"}, {1, 2, "48kHz"}, {0, 3, "44.1kHz"}};
    for (const auto &item : items)
    {
        rates.setValue(item.mValue);
        EXPECT_EQ(rates.GetCurrentIndex(), item.mIndex) << item.mDescription;
        EXPECT_EQ(rates.GetCurrentDescription(), QString::fromLatin1(item.mDescription));
        // Moves to the next entry first, wrapping from 3 to 0, so that the following line is a
        // real change. Without this step the value would already be right from setValue, and the
        // check would prove nothing about the index.
        rates.setCurrentIndex((item.mIndex + 1) % 4);
        rates.setCurrentIndex(item.mIndex);
        EXPECT_EQ(rates.GetValue(), item.mValue) << item.mDescription;
    }
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(), QUrl(QStringLiteral("qrc:/IO/OutputSocketInfoPopup.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    cSocketProxy *remote = mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_STROND_12)->At(2);
    cSocketProxy *local = RackOutput(0);
    for (cSocketProxy *socket : {remote, local})
    {
        socket->setExists(true);
        socket->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_TRUE(socket->HasSRC());
        const std::string name = socket->GetOwnSocket()->GetDigitalOutputName();
        std::unique_ptr<QObject> popup(component.create(mContext));
        ASSERT_NE(popup, nullptr);
        popup->setProperty("backend", QVariant::fromValue(static_cast<QObject *>(socket)));
        // Giving the popup its socket is not enough to link the list; the link is made when the
        // popup becomes visible.
        EXPECT_FALSE(rates.IsLinked());
        popup->setProperty("visible", true);
        Settle();
        QQuickItem *list = popup->findChild<QQuickItem *>(QStringLiteral("sampleRateList"));
        ASSERT_NE(list, nullptr);
        // Changed on the back end while the popup is open, so the text in the list is shown to
        // follow the value and not only to read it once.
        rates.setValue(1);
        QQuickItem *shown = list->findChild<QQuickItem *>(QStringLiteral("listSelectionText"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->property("text").toString(), QStringLiteral("48kHz"));
        EXPECT_TRUE(list->property("havePermission").toBool());
        // Linked to this socket's own digital output; a socket that names
        // none is left unlinked.
        EXPECT_EQ(rates.IsLinked(), !name.empty());
        if (!name.empty())
            EXPECT_EQ(rates.GetLinkedObjectName(), name);
        // Hiding the popup must unload the list and drop the link. The list is shared, so a link
        // left behind would still act on this socket when another popup opens.
        popup->setProperty("visible", false);
        Settle();
        EXPECT_FALSE(popup->findChild<QQuickItem *>(QStringLiteral("sampleRateLoader"))->property("active").toBool());
        EXPECT_FALSE(rates.IsLinked());
        socket->SetSocketType(cSocket::SOCKET_XLR);
    }
    // Makes sure that the check of the linked name was really reached for the remote socket; with
    // an empty name the loop would have passed without it.
    EXPECT_FALSE(remote->GetOwnSocket()->GetDigitalOutputName().empty());
}
} // namespace PatchingMatrixFixture
