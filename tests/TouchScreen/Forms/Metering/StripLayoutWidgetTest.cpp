// The custom metering editor's grid of meter strip slots offscreen on the
// real channel model, at two screen scalings: its rows and their pattern of
// gaps and strips, the row limits and their signals, strips dragged in,
// moved, swapped and dragged out through the real drag-and-drop framework,
// where each slot draws its drop highlight, the slot a tapped strip goes
// to, and the rows read back.
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
namespace StripLayoutWidgetTestDetail
{
// The strip type used by the strips of these tests, as a plain int so that it can stand in the int
// pairs of tRows. Key() casts it to the enum.
constexpr int INPUT = 1;
constexpr int HOST_WIDTH = 1400;
// The host is 900 high and the grid takes its upper 600 pixels. The rest holds the drag sources,
// and it is also where a strip can be let go over no slot. These sizes stay the same at both
// scalings.
constexpr int HOST_HEIGHT = 900;
constexpr int GRID_HEIGHT = 600;

using tRows = std::vector<std::vector<std::pair<int, int>>>;

// The number is narrowed to one byte, so anything above 255 would wrap and name another strip.
sChannelStripKey Key(int type, int number)
{
    return sChannelStripKey{eChannelStripType(type), UBYTE(number)};
}

// Inputs first, first + 1, ... as one row of keys.
QList<sChannelStripKey> Inputs(int first, int count)
{
    QList<sChannelStripKey> keys;
    for (int number = first; number < first + count; ++number)
        keys.append(Key(INPUT, number));
    return keys;
}

// Plain int pairs compare and print readily in a failed expectation. A row without keys becomes an
// empty vector rather than being dropped, so the result has as many rows as the input.
tRows Rows(const QList<QList<sChannelStripKey>> &rows)
{
    tRows result;
    for (const QList<sChannelStripKey> &row : rows)
    {
        result.emplace_back();
        for (const sChannelStripKey &key : row)
            result.back().emplace_back(int(key.mChannelStripType), int(key.mChannelStripNumber));
    }
    return result;
}

// Empty, strip, empty, ..., strip, empty, with each slot knowing its place.
bool KeepsThePattern(const cStripLayoutWidget &grid, int row)
{
    // A row of n strips has 2n + 1 slots, so 3 strips make 7. An even count is refused at once,
    // and that includes 0, so a row without even its one empty slot fails too.
    const QList<cMeterStripDropReceiver *> &rowSlots = grid.GetRowSlots(row);
    if (rowSlots.size() % 2 != 1)
        return false;
    // Gaps sit at even indices and strips at odd ones, strip k (from 0) at 2k + 1. The stored row
    // and position are checked as well, since an insertion or removal shifts the slots after it
    // and they must be renumbered.
    for (int i = 0; i < rowSlots.size(); ++i)
        if (rowSlots[i]->IsEmptySlot() != (i % 2 == 0) || rowSlots[i]->mPositionIndex != i ||
            rowSlots[i]->mRowIndex != row)
            return false;
    return true;
}

// Runs each test on a grid and its drag sources under one host widget, with the screen scaling as
// the parameter. Drags are mouse events sent to a source or a filled slot. The framework finds the
// receiver from places it has stored, so Settle() has to run between a layout change and the next
// drag.
class StripLayoutWidgetTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model comes first because it is given the scaling factor that the widgets are then
        // built under. The framework comes before the grid, which takes a pointer to it.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mHost = std::make_unique<QWidget>();
        mHost->resize(HOST_WIDTH, HOST_HEIGHT);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, HOST_WIDTH, HOST_HEIGHT), mHost.get());
        mHost->setLayout(mLayout);
        mFramework = std::make_unique<cDragAndDropFramework>();
        mFramework->SetLayeredWidgetLayout(mLayout);
        mGrid = new cStripLayoutWidget(mFramework.get(), mHost.get());
        mGrid->setGeometry(0, 0, HOST_WIDTH, GRID_HEIGHT);
        // The host has to be shown before Settle(), so that the layouts run and the slots have
        // real places to drag to.
        mHost->show();
        Settle();
    }
    void TearDown() override
    {
        // The host takes the grid and its slots with it while the framework they were built on is
        // still there. Sending the deferred deletes next destroys whatever was left to
        // deleteLater() before the model goes.
        mHost.reset();
        mFramework.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mModel.reset();
    }

    cChannelStripDragSource *Source(int type, int number)
    {
        auto *source = new cChannelStripDragSource(Key(type, number), int(27 * GetParam()), mHost.get());
        // Sources stand in a line under the grid, 60 pixels apart: the first at x 10, the second
        // at x 70, both at y 620. The counter keeps a new source from covering an earlier one.
        source->move(10 + 60 * mSources++, GRID_HEIGHT + 20);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        source->show();
        mFramework->RegisterSource(source);
        return source;
    }
    // Lays the grid out and brings the framework's receiver places up to date.
    void Settle()
    {
        // Deferred deletes are sent explicitly because processEvents() alone does not deliver them
        // here. The first processEvents() lets the layout finish, and only then are the receiver
        // places asked for, or the framework would store the old ones. The second lets that
        // request run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        mFramework->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
    }
    QPoint Centre(QWidget *widget) const { return widget->mapTo(mHost.get(), widget->rect().center()); }
    void Move(QWidget *source, QPoint hostPoint)
    {
        // The event goes to the source even when the point lies far outside it, as with a real
        // mouse grab. The left button is in the held buttons, while the changed button is none,
        // which is how Qt describes a move during a drag.
        const QPoint global = mHost->mapToGlobal(hostPoint);
        QMouseEvent event(QEvent::MouseMove, source->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(source, &event);
    }
    // Presses the source in its middle, drags it to the point of the host
    // and lets go there.
    void Drag(cDragSource *source, QPoint to)
    {
        // Settling first makes both the start point and the framework's receiver places those of
        // the current layout.
        Settle();
        const QPoint from = Centre(source);
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
        // The first move goes 2 pixels past the source's drag threshold, which starts the drag.
        // The second takes the running drag to its target.
        Move(source, from + QPoint(source->DragThreshold() + 2, 0));
        Move(source, to);
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, source->mapFrom(mHost.get(), to));
        Settle();
    }
    // An index outside the row gives a null pointer instead of an assertion, so callers that use
    // the slot need a row they know to be long enough.
    cMeterStripDropReceiver *SlotAt(int row, int index) const { return mGrid->GetRowSlots(row).value(index); }
    // Slots still shown in the grid's widget tree.
    int ShownSlots() const
    {
        // This searches the widget tree, not the rows. A slot that has left its row but is still
        // shown would be counted here and missed by GetNumberOfSlots().
        int shown = 0;
        for (cMeterStripDropReceiver *slot : mGrid->findChildren<cMeterStripDropReceiver *>())
            shown += slot->isVisibleTo(mGrid) ? 1 : 0;
        return shown;
    }
    tRows Represented() const { return Rows(mGrid->GetAllRepresentedChannels()); }
    QColor PixelOf(QWidget *slot, QPoint inSlot) const
    {
        // The whole grid is rendered with its children, so the drop highlight is in the picture.
        // The point is mapped from the slot to the grid, which matches picture pixels at a device
        // pixel ratio of 1.
        return mGrid->grab().toImage().pixelColor(slot->mapTo(mGrid, inSlot));
    }

    // TearDown() empties these owners itself, because member destruction in reverse order would
    // take the framework before the host that holds the grid.
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout *mLayout = nullptr;
    std::unique_ptr<cDragAndDropFramework> mFramework;
    cStripLayoutWidget *mGrid = nullptr;
    int mSources = 0;
};

TEST_P(StripLayoutWidgetTest, ANewGridIsOneEmptyRowThatCannotBeRemoved)
{
    EXPECT_EQ(mGrid->GetNumberOfRows(), 1);
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 1);
    // Asking for a row that does not exist gives 0 slots.
    EXPECT_EQ(mGrid->GetNumberOfSlots(1), 0);
    EXPECT_TRUE(mGrid->IsEmpty());
    EXPECT_TRUE(mGrid->CanAddRow());
    // The stored value starts false and is only sent on a change.
    EXPECT_FALSE(mGrid->GetCanRemoveRow());
    EXPECT_TRUE(SlotAt(0, 0)->IsEmptySlot());
    EXPECT_TRUE(SlotAt(0, 0)->isVisibleTo(mGrid));
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_TRUE(Represented().empty());
    EXPECT_EQ(mGrid->GetLastEmptyReceiver(), SlotAt(0, 0));
}

TEST_P(StripLayoutWidgetTest, AStripDroppedIntoTheEmptyRowGetsAGapEachSide)
{
    // The spies are attached before the drag, since they record only what is emitted from then on.
    QSignalSpy canRemove(mGrid, &cStripLayoutWidget::CanRemoveRowChanged);
    QSignalSpy changed(mGrid, &cStripLayoutWidget::StateChanged);
    cChannelStripDragSource *source = Source(INPUT, 4);

    Drag(source, Centre(SlotAt(0, 0)));

    ASSERT_EQ(mGrid->GetNumberOfSlots(0), 3);
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));
    EXPECT_EQ(SlotAt(0, 1)->GetChannelStripKey(), Key(INPUT, 4));
    ASSERT_EQ(canRemove.count(), 1);
    EXPECT_TRUE(canRemove.first().first().toBool());
    // Only a lower bound is checked: a drop may report its change in more than one step.
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(mGrid->IsEmpty());
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 4}}}));
    // What a user sees: three slots side by side, the strip in the middle.
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_LT(SlotAt(0, 0)->geometry().right(), SlotAt(0, 1)->geometry().left());
    EXPECT_LT(SlotAt(0, 1)->geometry().right(), SlotAt(0, 2)->geometry().left());
    EXPECT_TRUE(SlotAt(0, 1)->GetStripWidget()->isVisibleTo(mGrid));

    // Dropped into the gap between two strips it goes between them.
    Drag(Source(INPUT, 9), Centre(SlotAt(0, 2)));
    // After input 9 the slots are gap, 4, gap, 9, gap, so index 2 is now the gap between the two
    // strips, where it was the end gap one drag earlier.
    Drag(Source(INPUT, 7), Centre(SlotAt(0, 2)));
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 4}, {INPUT, 7}, {INPUT, 9}}}));
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));
    // Still one signal: the first strip already made the row removable, and later strips do not
    // change that value.
    EXPECT_EQ(canRemove.count(), 1);
}

TEST_P(StripLayoutWidgetTest, AFullRowHoldsTwentyFourStripsAndRefusesStripsFromOutside)
{
    // Thirty strips are asked for and the first 24 are kept, which makes 2 * 24 + 1 = 49 slots.
    mGrid->SetStrips({Inputs(0, 30)});

    ASSERT_EQ(mGrid->GetNumberOfSlots(0), cStripLayoutWidget::MAX_SLOTS_PER_ROW);
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));
    EXPECT_EQ(mGrid->GetAllRepresentedChannels(), (QList<QList<sChannelStripKey>>{Inputs(0, 24)}));
    cChannelStripDragSource *outside = Source(INPUT, 40);
    for (cMeterStripDropReceiver *slot : mGrid->GetRowSlots(0))
    {
        EXPECT_FALSE(slot->mRowHasRoom);
        if (slot->IsEmptySlot())
            EXPECT_FALSE(slot->CanAcceptDrop(outside));
    }

    // Let go over the wide end gap: nothing is added.
    Drag(outside, Centre(SlotAt(0, cStripLayoutWidget::MAX_SLOTS_PER_ROW - 1)));
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), cStripLayoutWidget::MAX_SLOTS_PER_ROW);
    EXPECT_EQ(mGrid->GetAllRepresentedChannels(), (QList<QList<sChannelStripKey>>{Inputs(0, 24)}));
    EXPECT_EQ(ShownSlots(), cStripLayoutWidget::MAX_SLOTS_PER_ROW);

    // Nor from the other row, while a strip may still move within its row.
    mGrid->AddRow(Inputs(50, 1));
    EXPECT_FALSE(SlotAt(0, 2)->CanAcceptDrop(SlotAt(1, 1)));
    // A move within the row needs no extra room. Slot 4 is chosen because slots 0 and 2 lie beside
    // the strip in slot 1 and would refuse it for that reason.
    EXPECT_TRUE(SlotAt(0, 4)->CanAcceptDrop(SlotAt(0, 1)));
    EXPECT_TRUE(SlotAt(1, 0)->mRowHasRoom);

    // An empty list does not mean no rows: the grid falls back to one empty row, and its slot has
    // room again.
    mGrid->SetStrips({});
    EXPECT_EQ(mGrid->GetNumberOfRows(), 1);
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 1);
    EXPECT_TRUE(mGrid->IsEmpty());
    EXPECT_TRUE(SlotAt(0, 0)->mRowHasRoom);
    EXPECT_EQ(ShownSlots(), 1);
}

TEST_P(StripLayoutWidgetTest, TheSecondRowComesAndGoesWithItsSignals)
{
    QSignalSpy atMax(mGrid, &cStripLayoutWidget::AtMaxNumberOfRows);
    QSignalSpy canRemove(mGrid, &cStripLayoutWidget::CanRemoveRowChanged);

    mGrid->AddRow();
    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
    EXPECT_EQ(mGrid->GetNumberOfSlots(1), 1);
    ASSERT_EQ(atMax.count(), 1);
    EXPECT_TRUE(atMax.last().first().toBool());
    EXPECT_FALSE(mGrid->CanAddRow());
    // Two empty rows are enough to make removal possible. It does not take a strip.
    ASSERT_EQ(canRemove.count(), 1);
    EXPECT_TRUE(canRemove.last().first().toBool());
    // The second row sits under the first.
    Settle();
    EXPECT_GT(SlotAt(1, 0)->geometry().top(), SlotAt(0, 0)->geometry().bottom());

    mGrid->DeleteLastRow();
    EXPECT_EQ(mGrid->GetNumberOfRows(), 1);
    ASSERT_EQ(atMax.count(), 2);
    EXPECT_FALSE(atMax.last().first().toBool());
    ASSERT_EQ(canRemove.count(), 2);
    EXPECT_FALSE(canRemove.last().first().toBool());
    Settle();
    EXPECT_EQ(ShownSlots(), 1);

    // The first call brings the second row back, and the second call is refused because two rows
    // are the limit.
    mGrid->AddEmptyRow();
    mGrid->AddEmptyRow();
    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
}

TEST_P(StripLayoutWidgetTest, DeletingTheOnlyRowLeavesAnEmptyRowOrNone)
{
    mGrid->SetStrips({Inputs(0, 2)});
    EXPECT_TRUE(mGrid->GetCanRemoveRow());
    QSignalSpy canRemove(mGrid, &cStripLayoutWidget::CanRemoveRowChanged);

    // With its default argument the call replaces the only row by an empty one, so the strips go
    // and the row count stays 1.
    mGrid->DeleteLastRow();
    EXPECT_EQ(mGrid->GetNumberOfRows(), 1);
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 1);
    EXPECT_TRUE(mGrid->IsEmpty());
    ASSERT_EQ(canRemove.count(), 1);
    EXPECT_FALSE(canRemove.last().first().toBool());
    Settle();
    EXPECT_EQ(ShownSlots(), 1);

    // With false no replacement row is made. The grid then has no slot at all, so there is no gap
    // to offer and the framework must hold no receiver places.
    mGrid->DeleteLastRow(false);
    EXPECT_EQ(mGrid->GetNumberOfRows(), 0);
    EXPECT_EQ(mGrid->GetLastEmptyReceiver(), nullptr);
    EXPECT_TRUE(mGrid->CanAddRow());
    Settle();
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_EQ(mFramework->ReceiverRects().size(), 0);
}

TEST_P(StripLayoutWidgetTest, DraggingTheOnlyStripAwayLeavesOneEmptySlot)
{
    mGrid->SetStrips({Inputs(3, 1)});
    QSignalSpy canRemove(mGrid, &cStripLayoutWidget::CanRemoveRowChanged);
    QSignalSpy changed(mGrid, &cStripLayoutWidget::StateChanged);

    // The target is (1360, 880), below the grid's 600 pixels and so over no slot. The strip and
    // one gap go, and 3 slots become 1.
    Drag(SlotAt(0, 1), QPoint(HOST_WIDTH - 40, HOST_HEIGHT - 20));

    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 1);
    EXPECT_TRUE(mGrid->IsEmpty());
    ASSERT_EQ(canRemove.count(), 1);
    EXPECT_FALSE(canRemove.last().first().toBool());
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(Represented().empty());
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_EQ(mFramework->ReceiverRects().size(), 1);
}

TEST_P(StripLayoutWidgetTest, StripsMoveAndSwapWithinAndAcrossRows)
{
    mGrid->SetStrips({Inputs(0, 3), Inputs(10, 1)});

    // To the end of its own row: its old place and one gap go.
    Drag(SlotAt(0, 1), Centre(SlotAt(0, 6)));
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 1}, {INPUT, 2}, {INPUT, 0}}, {{INPUT, 10}}}));
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));

    // Onto another strip: the two change places.
    Drag(SlotAt(0, 1), Centre(SlotAt(0, 5)));
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}, {INPUT, 2}, {INPUT, 1}}, {{INPUT, 10}}}));
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 7);

    // Into the other row.
    Drag(SlotAt(0, 3), Centre(SlotAt(1, 2)));
    // Input 2 stood in slot 3 and went to the gap after input 10. Each row now has two strips and
    // so five slots.
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}, {INPUT, 1}}, {{INPUT, 10}, {INPUT, 2}}}));
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));
    EXPECT_TRUE(KeepsThePattern(*mGrid, 1));
    EXPECT_EQ(ShownSlots(), 5 + 5);
    EXPECT_EQ(mFramework->ReceiverRects().size(), 5 + 5);
}

TEST_P(StripLayoutWidgetTest, AGapRefusesTheStripsBesideItInItsOwnRow)
{
    mGrid->SetStrips({Inputs(0, 2), Inputs(10, 1)});
    cMeterStripDropReceiver *first = SlotAt(0, 1);
    cChannelStripDragSource *outside = Source(INPUT, 20);

    // Dropping a strip into a gap next to it would leave the order as it was, so those gaps refuse
    // it. Slot 4 is the first gap where the order changes.
    EXPECT_FALSE(SlotAt(0, 0)->CanAcceptDrop(first));
    EXPECT_FALSE(SlotAt(0, 2)->CanAcceptDrop(first));
    EXPECT_TRUE(SlotAt(0, 4)->CanAcceptDrop(first));
    EXPECT_TRUE(SlotAt(0, 2)->CanAcceptDrop(outside));
    // A strip of the other row may go into either gap.
    EXPECT_TRUE(SlotAt(0, 2)->CanAcceptDrop(SlotAt(1, 1)));
    EXPECT_TRUE(SlotAt(1, 0)->CanAcceptDrop(first));
    SlotAt(0, 2)->HoverEnter(first);
    EXPECT_FALSE(SlotAt(0, 2)->GetOverlay()->isVisibleTo(SlotAt(0, 2)));
    // The drop is called directly, without the framework asking CanAcceptDrop() first, so the slot
    // itself has to turn it down.
    SlotAt(0, 2)->DropAction(first);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}, {INPUT, 1}}, {{INPUT, 10}}}));
    EXPECT_EQ(mGrid->GetNumberOfSlots(0), 5);
}

TEST_P(StripLayoutWidgetTest, EndSlotsHighlightAtTheirInnerEdgeAndASingleSlotInTheCentre)
{
    cChannelStripDragSource *outside = Source(INPUT, 20);
    auto overlayX = [](cMeterStripDropReceiver *slot) { return slot->GetOverlay()->geometry().x(); };

    cMeterStripDropReceiver *single = SlotAt(0, 0);
    // The only slot of a row is its left and its right end at once. It counts as neither, so its
    // highlight is centred.
    EXPECT_FALSE(single->IsEndStrip());
    single->SetDisplayAsDropTarget(outside, true);
    EXPECT_EQ(overlayX(single), (single->width() - single->GetOverlay()->width()) / 2);
    single->SetDisplayAsDropTarget(outside, false);

    mGrid->SetStrips({Inputs(0, 2)});
    Settle();
    cMeterStripDropReceiver *left = SlotAt(0, 0);
    cMeterStripDropReceiver *middle = SlotAt(0, 2);
    cMeterStripDropReceiver *right = SlotAt(0, 4);
    EXPECT_TRUE(left->IsEndStrip());
    EXPECT_FALSE(middle->IsEndStrip());
    EXPECT_TRUE(right->IsEndStrip());
    // The end gaps take up the rest of the row.
    EXPECT_GT(left->width(), 2 * left->GetOverlay()->width());
    EXPECT_GT(right->width(), 2 * right->GetOverlay()->width());

    for (cMeterStripDropReceiver *slot : {left, middle, right})
        slot->SetDisplayAsDropTarget(outside, true);
    // The inner edge of the left slot is its right side, so the highlight starts one overlay width
    // before it. For the right slot the inner edge is x 0.
    EXPECT_EQ(overlayX(left), left->width() - left->GetOverlay()->width());
    EXPECT_EQ(overlayX(middle), (middle->width() - middle->GetOverlay()->width()) / 2);
    EXPECT_EQ(overlayX(right), 0);

    // Seen: blue beside the strips, not at the outer ends of the row.
    const QColor blue(0, 0, 255);
    const int y = left->height() / 2;
    EXPECT_EQ(PixelOf(left, QPoint(left->width() - 3, y)), blue);
    EXPECT_NE(PixelOf(left, QPoint(2, y)), blue);
    EXPECT_EQ(PixelOf(right, QPoint(2, y)), blue);
    EXPECT_NE(PixelOf(right, QPoint(right->width() - 3, y)), blue);
}

TEST_P(StripLayoutWidgetTest, ATappedStripGoesToTheLastGapThatHasRoom)
{
    struct sCase
    {
        const char *mName;
        std::vector<int> mStripsPerRow;
        bool mAddEmptyRow;
        int mRow; // -1: no gap
        int mIndex;
    };
    // The last gap of a row of n strips has index 2n, so 3 strips give 6. The last row that holds
    // strips is used. If it is full, an empty row after it is taken, but never an earlier row,
    // even one with room.
    const std::vector<sCase> cases = {
        {"NewGrid", {}, false, 0, 0},
        {"FirstRowWithStrips", {3}, false, 0, 6},
        {"FirstRowFull", {24}, false, -1, 0},
        {"FirstRowFullSecondEmpty", {24}, true, 1, 0},
        {"FirstRowRoomSecondEmpty", {2}, true, 0, 4},
        {"SecondRowWithAStrip", {24, 1}, false, 1, 2},
        {"SecondRowBeforeFirst", {2, 2}, false, 1, 4},
        {"SecondRowFull", {1, 24}, false, -1, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QList<QList<sChannelStripKey>> rows;
        for (int count : c.mStripsPerRow)
            rows.append(Inputs(0, count));
        mGrid->SetStrips(rows);
        if (c.mAddEmptyRow)
            mGrid->AddEmptyRow();
        cMeterStripDropReceiver *expected = c.mRow < 0 ? nullptr : SlotAt(c.mRow, c.mIndex);
        // SlotAt() gives null for a wrong index, which would then agree with a null answer from
        // the grid. This keeps a mistake in the table from passing.
        EXPECT_TRUE(c.mRow < 0 || expected != nullptr);
        EXPECT_EQ(mGrid->GetLastEmptyReceiver(), expected);
        if (expected != nullptr)
            EXPECT_TRUE(expected->IsEmptySlot());
    }
}

TEST_P(StripLayoutWidgetTest, TappedStripsLineUpAtTheEndOfTheLastRowThatHoldsStrips)
{
    // As the editor does: a tapped source strip is dropped into that slot.
    mFramework->mEmitSourceSignals = true;
    // The grid is the context object, so the connection ends with it and the slot cannot run on a
    // grid that is gone.
    QObject::connect(mFramework.get(), &cDragAndDropFramework::DragSourceMouseReleased, mGrid,
                     [this](cDragSource *source) {
                         if (cMeterStripDropReceiver *slot = mGrid->GetLastEmptyReceiver())
                             slot->DropAction(source);
                     });
    // A click without a move stays under the drag threshold, so the source only reports its
    // release. Settling afterwards brings the receiver places up to date for the next tap.
    auto tap = [this](cChannelStripDragSource *source) {
        Settle();
        QTest::mouseClick(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
        Settle();
    };
    cChannelStripDragSource *four = Source(INPUT, 4);
    cChannelStripDragSource *two = Source(INPUT, 2);

    tap(four);
    tap(two);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 4}, {INPUT, 2}}}));

    mGrid->AddEmptyRow();
    // The same source is tapped again: a source is not used up, and a strip may stand in the grid
    // twice. The empty second row is passed over because the first still has room.
    tap(four);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 4}, {INPUT, 2}, {INPUT, 4}}}));
    mGrid->SetStrips({Inputs(0, 1), Inputs(10, 1)});
    tap(two);
    tap(four);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}}, {{INPUT, 10}, {INPUT, 2}, {INPUT, 4}}}));
    EXPECT_TRUE(KeepsThePattern(*mGrid, 1));
}

TEST_P(StripLayoutWidgetTest, RowsReadBackWithGapsKeptAndStriplessRowsLeftOut)
{
    // The grid has two rows but only one is read back, so an index into the rows read back need
    // not be the row's number in the grid.
    mGrid->SetStrips({{}, Inputs(5, 2)});
    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 5}, {INPUT, 6}}}));

    mGrid->SetStrips({{}, {}});
    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
    EXPECT_TRUE(Represented().empty());
    EXPECT_TRUE(mGrid->IsEmpty());

    cTraceCollector traces;
    // A key of type 0 takes a strip slot of its own and is read back like any other. Type 19 is
    // traced when the rows are read, yet stays in the result, so nothing stored is lost.
    mGrid->SetStrips({{Key(0, 0), Key(INPUT, 3), Key(19, 1)}, {Key(0, 0)}});
    EXPECT_EQ(Represented(), (tRows{{{0, 0}, {INPUT, 3}, {19, 1}}, {{0, 0}}}));
    EXPECT_EQ(traces.Count("Invalid channel strip type (19) in cStripLayoutWidget::GetAllRepresentedChannels"), 1);
    EXPECT_TRUE(KeepsThePattern(*mGrid, 0));
}

TEST_P(StripLayoutWidgetTest, AStoredLayoutOfMoreThanTwoRowsKeepsTheFirstTwo)
{
    cTraceCollector traces;
    QSignalSpy atMax(mGrid, &cStripLayoutWidget::AtMaxNumberOfRows);

    mGrid->SetStrips({Inputs(0, 1), Inputs(10, 2), Inputs(20, 3)});

    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}}, {{INPUT, 10}, {INPUT, 11}}}));
    EXPECT_EQ(traces.Count("Strip layout of 3 rows: only the first 2 are shown"), 1);
    EXPECT_TRUE(KeepsThePattern(*mGrid, 1));
    Settle();
    // One strip makes 3 slots and two strips make 5. A third row still being shown would add 7.
    EXPECT_EQ(ShownSlots(), 3 + 5);
    ASSERT_GE(atMax.count(), 1);
    EXPECT_TRUE(atMax.last().first().toBool());

    // Nor may a third row be added by hand.
    const int signalled = atMax.count();
    mGrid->AddRow(Inputs(30, 1));
    EXPECT_EQ(mGrid->GetNumberOfRows(), 2);
    EXPECT_EQ(traces.Count("Strip layout already has 2 rows: no row added"), 1);
    // The refused row sends no signal, since the grid was at its limit before the call and still
    // is.
    EXPECT_EQ(atMax.count(), signalled);
    EXPECT_EQ(Represented(), (tRows{{{INPUT, 0}}, {{INPUT, 10}, {INPUT, 11}}}));
}

// The names are spelled out because a test name may hold only letters, digits and underscores, and
// 1.25 printed as it is has a dot. Comparing with 1.0 is exact, as the same literal is passed in.
INSTANTIATE_TEST_SUITE_P(Scalings, StripLayoutWidgetTest, testing::Values(1.0, 1.25),
                         [](const testing::TestParamInfo<double> &info) {
                             return info.param == 1.0 ? std::string("Scale100") : std::string("Scale125");
                         });
} // namespace StripLayoutWidgetTestDetail
} // namespace
