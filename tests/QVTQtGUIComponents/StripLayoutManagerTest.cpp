// The strip layout's rows, overflow, editing and drags, on real strip
// widgets offscreen at factor 1: rows of a fixed number of slots that pass
// their last strip on, the row limit, the placeholder that shows where a
// drop lands and whether it wraps or is cut off, and fixed-slot rows that
// keep their slot count whatever a drag does.
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutRowLabels.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace StripLayoutManagerTestDetail
{
// Default type for the keys in these tests. It has to differ from NO_CHANNEL_STRIP, or Numbers()
// would turn all of these strips into -1.
constexpr int INPUT = 1;

// The number is narrowed to UBYTE, so the tests keep to small numbers and no two of them collapse
// into the same key.
sChannelStripKey Key(int number, int type = INPUT)
{
    return sChannelStripKey{eChannelStripType(type), UBYTE(number)};
}

// The numbers of a row's strips, -1 for a blank.
std::vector<int> Numbers(const QList<sChannelStripKey> &row)
{
    std::vector<int> numbers;
    // A blank is recognised by its type, since its number is 0 in these tests and would otherwise
    // read as strip 0.
    for (const sChannelStripKey &key : row)
        numbers.push_back(key.mChannelStripType == NO_CHANNEL_STRIP ? -1 : int(key.mChannelStripNumber));
    return numbers;
}

// One entry per row, with blanks counted too: a fixed-slot row of four blanks gives 4, while a
// flowing row with no strips gives 0.
std::vector<int> Sizes(const QList<QList<sChannelStripKey>> &rows)
{
    std::vector<int> sizes;
    for (const QList<sChannelStripKey> &row : rows)
        sizes.push_back(row.size());
    return sizes;
}

// Constructor arguments by name, in the order Make() passes them. The defaults describe an
// editable flowing layout of 24 slots a row; a row limit of 0 does not stop new rows, so 30 strips
// still open a second one.
struct sManagerOptions
{
    bool mFixedSlots = false;
    UBYTE mStripsPerRow = 24;
    UBYTE mMaxRows = 0;
    bool mShowMeterLabels = false;
    bool mAcceptBlankStrips = false;
    bool mEditable = true;
    bool mKeepDropTarget = false;
};
} // namespace StripLayoutManagerTestDetail

using namespace StripLayoutManagerTestDetail;

// Holds one layout at a time. A test calls Make() first, because Fill() works through mManager,
// and calls Settle() before it reads any geometry.
class StripLayoutManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fonts and scaling are process-wide, so they are set before any widget exists. The pixel
        // values expected below hold at factor 1 only.
        cProjectFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
    }
    void TearDown() override
    {
        // The layout goes first, then the deferred deletes are flushed, so that widgets handed to
        // deleteLater() are freed here and do not linger into the next test.
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The new layout is built before the assignment destroys the old one. References, rows and
    // slots taken from an earlier Make() dangle afterwards.
    cStripLayoutManager &Make(const sManagerOptions &options = {})
    {
        mManager = std::make_unique<cStripLayoutManager>(
            options.mFixedSlots, options.mStripsPerRow, options.mMaxRows, options.mShowMeterLabels,
            options.mAcceptBlankStrips, options.mEditable, options.mKeepDropTarget, nullptr);
        // A known size gives the rows real geometry for the drag tests. Showing the layout matters
        // as well: isVisible() on a child is false while its parent is hidden.
        mManager->resize(1000, 600);
        mManager->show();
        return *mManager;
    }
    // The strip has no parent, so whoever calls this must hand it to the layout or own it.
    cChannelStripWidget *Strip(int number) const
    {
        return new cChannelStripWidget(Key(number), sChannelStripWidgetStyle(), nullptr, false, false);
    }
    // Adds keys first to first + count - 1 in order: Fill(3, 3) adds 3, 4 and 5.
    void Fill(int count, int first = 0)
    {
        for (int i = 0; i < count; ++i)
            mManager->AddStrip(Strip(first + i));
    }
    // Handling one event can post another, for instance when a resize leads to a new layout pass
    // further down, so the queue is run three times.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    std::unique_ptr<cStripLayoutManager> mManager;
};

TEST_F(StripLayoutManagerTest, StripsFlowIntoRowsOfTheirSlotCountAndTheHintShowsOnlyBeforeTheFirst)
{
    cStripLayoutManager &manager = Make();
    EXPECT_TRUE(manager.ShowsHint());
    EXPECT_TRUE(manager.IsEmpty());
    Fill(30);
    // With 24 slots a row, keys 0 to 23 fill the first row and the other six start the second at
    // key 24.
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{24, 6}));
    EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[1]), (std::vector<int>{24, 25, 26, 27, 28, 29}));
    EXPECT_FALSE(manager.ShowsHint());
    EXPECT_FALSE(manager.IsEmpty());

    sManagerOptions readOnly;
    readOnly.mEditable = false;
    // This Make() destroys the layout that manager refers to, so the checks from here on use the
    // returned reference or mManager.
    EXPECT_FALSE(Make(readOnly).ShowsHint()) << "the hint is for an editor";
    sManagerOptions fixed;
    fixed.mFixedSlots = true;
    EXPECT_FALSE(Make(fixed).ShowsHint());
    // A fixed-slot layout does not count as empty, even though no strip has been added to it.
    EXPECT_FALSE(mManager->IsEmpty());
}

TEST_F(StripLayoutManagerTest, InsertingIntoAFullRowCascadesItsLastStripDownToANewRow)
{
    sManagerOptions options;
    options.mStripsPerRow = 4;
    cStripLayoutManager &manager = Make(options);
    Fill(8);
    ASSERT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4, 4}));
    // Key 50 goes in at index 1 of the full row 0, 1, 2, 3. That pushes 3 to the front of the
    // second row, which in turn pushes 7 out into a third row made for it.
    manager.InsertStrip(Strip(50), 0, 1);
    const QList<QList<sChannelStripKey>> rows = manager.GetAllRepresentedChannels();
    EXPECT_EQ(Numbers(rows[0]), (std::vector<int>{0, 50, 1, 2}));
    EXPECT_EQ(Numbers(rows[1]), (std::vector<int>{3, 4, 5, 6}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(Numbers(rows[2]), (std::vector<int>{7}));
}

TEST_F(StripLayoutManagerTest, AnInsertIntoARowThatDoesNotExistIsRefusedAndTheStripGoes)
{
    cStripLayoutManager &manager = Make();
    cTraceCollector traces;
    // A QPointer turns null when its widget is destroyed. No events run before the check, so the
    // refused strip has to be deleted inside InsertStrip() itself, not by deleteLater().
    QPointer<cChannelStripWidget> strip = Strip(3);
    manager.InsertStrip(strip.data(), 5, 0);
    EXPECT_TRUE(strip.isNull()) << "the layout took the strip over";
    EXPECT_EQ(traces.Count(QStringLiteral("no row 5")), 1);
    // The refused insert creates no row: the single empty row from construction is still all there
    // is.
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{0}));
}

TEST_F(StripLayoutManagerTest, BlankStripsAreKeptOnlyWhereTheLayoutAcceptsThem)
{
    for (const bool accept : {false, true})
    {
        sManagerOptions options;
        options.mAcceptBlankStrips = accept;
        cStripLayoutManager &manager = Make(options);
        QPointer<cChannelStripWidget> blank =
            new cChannelStripWidget(sChannelStripKey{NO_CHANNEL_STRIP, 0}, sChannelStripWidgetStyle());
        // The blank is added first, so where it is accepted it sits at index 0 until strip 1 goes
        // in ahead of it and moves it to index 1. Where blanks are refused, the layout deletes the
        // widget.
        manager.AddStrip(blank.data());
        manager.AddStrip(Strip(1));
        EXPECT_EQ(blank.isNull(), !accept) << accept;
        // A strip goes in just after the last one that stands for something.
        EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[0]),
                  accept ? (std::vector<int>{1, -1}) : (std::vector<int>{1}))
            << accept;
    }
}

TEST_F(StripLayoutManagerTest, TheRowLimitStopsNewRowsAndIsReportedOnceReached)
{
    sManagerOptions options;
    options.mMaxRows = 2;
    cStripLayoutManager &manager = Make(options);
    QSignalSpy atMaximum(&manager, &cStripLayoutManager::AtMaxNumberOfRows);
    cTraceCollector traces;
    // The layout starts with one row, so this second row reaches the limit of 2 and the signal
    // carries true. The next call is refused with a trace and leaves the count at 2.
    manager.AddNextRow();
    ASSERT_EQ(atMaximum.count(), 1);
    EXPECT_TRUE(atMaximum.last().at(0).toBool());
    manager.AddNextRow();
    EXPECT_EQ(manager.RowCount(), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("Can't add rows past maximum")), 1);
    // The report after a deletion comes once the row is gone.
    bool rowGoneWhenReported = false;
    // The lambda runs inside DeleteLastRow(), at the moment of the signal. Reading RowCount()
    // there shows whether listeners already see the smaller count.
    QObject::connect(&manager, &cStripLayoutManager::AtMaxNumberOfRows,
                     [&](bool) { rowGoneWhenReported = manager.RowCount() == 1; });
    manager.DeleteLastRow();
    EXPECT_EQ(manager.RowCount(), 1);
    EXPECT_TRUE(rowGoneWhenReported);
    EXPECT_FALSE(atMaximum.last().at(0).toBool());
}

TEST_F(StripLayoutManagerTest, DeletingTheLastRowAndClearingAlwaysLeaveOneEmptyRow)
{
    sManagerOptions options;
    options.mStripsPerRow = 4;
    cStripLayoutManager &manager = Make(options);
    Fill(2);
    // With a single row, deleting it removes its two strips but still leaves one row to add to.
    manager.DeleteLastRow();
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{0}));
    // Ten strips at four a row make rows of 4, 4 and 2. Deleting the last row takes its two strips
    // along and does not move them up.
    Fill(10);
    ASSERT_EQ(manager.RowCount(), 3);
    manager.DeleteLastRow();
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4, 4}));
    manager.Clear();
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{0}));
    // The fifth strip has to overflow into a new row, which shows that the row left by Clear()
    // still passes strips on.
    Fill(5);
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4, 1})) << "the chain is whole again";
}

TEST_F(StripLayoutManagerTest, AnExchangePastTheChainsEndDeletesTheOfferedStrip)
{
    sManagerOptions options;
    options.mStripsPerRow = 3;
    cStripLayoutManager &manager = Make(options);
    Fill(7);
    cStripLayoutRow *first = manager.GetRow(0);
    QPointer<cChannelStripWidget> offered = Strip(90);
    // Indices run on through the rows: with rows 0-2, 3-5 and 6, index 4 from the first row is the
    // middle slot of the second. The strip taken out now belongs to the caller, the offered one to
    // the layout.
    std::unique_ptr<cChannelStripWidget> old(first->ExchangeStrip(4, offered.data()));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetChannelStripKey(), Key(4));
    EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[1]), (std::vector<int>{3, 90, 5}));
    QPointer<cChannelStripWidget> tooFar = Strip(91);
    // Seven strips have indices 0 to 6, so 7 is just past the end. There is nothing to hand back,
    // and the offered strip is deleted, so the caller must not touch it after the call.
    EXPECT_EQ(first->ExchangeStrip(7, tooFar.data()), nullptr);
    EXPECT_TRUE(tooFar.isNull());
}

TEST_F(StripLayoutManagerTest, ReplacingPutsANewKeyInPlaceAndLeavesAnEqualOne)
{
    cStripLayoutManager &manager = Make();
    Fill(3);
    // The widget's address is kept because the keys alone could not tell an untouched strip from a
    // new one with an equal key.
    const cChannelStripWidget *before = manager.GetRow(0)->GetStripAtIndex(1);
    manager.ReplaceStrip(Key(1), 0, 1);
    EXPECT_EQ(manager.GetRow(0)->GetStripAtIndex(1), before) << "the same key changes nothing";
    manager.ReplaceStrip(Key(40), 0, 1);
    EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[0]), (std::vector<int>{0, 40, 2}));
}

TEST_F(StripLayoutManagerTest, ADropReportsWhetherItWrapsIntoTheNextRowOrIsCutOff)
{
    // One drop at slot 22: how many rows the layout has, how many strips are dragged, and which of
    // the two reports should be true.
    struct sCase
    {
        const char *mName;
        int mRows;
        int mCount;
        bool mWrap;
        bool mCrop;
    };
    // Rows have 24 slots, so five strips from slot 22 fill 22 and 23 and leave three over. Those
    // wrap if a row follows and are cut off if none does; no row is added for them. A single strip
    // fits in slot 22 and gives neither.
    const sCase cases[] = {
        {"five strips at 22 of a row with another below", 2, 5, true, false},
        {"five strips at 22 of the only row", 1, 5, false, true},
        {"one strip at 22", 2, 1, false, false},
    };
    for (const sCase &c : cases)
    {
        cStripLayoutManager &manager = Make();
        // Starts at 1 because a new layout already has its first row.
        for (int i = 1; i < c.mRows; ++i)
            manager.AddNextRow();
        QSignalSpy wrap(&manager, &cStripLayoutManager::ReportDropWillWrap);
        QSignalSpy crop(&manager, &cStripLayoutManager::ReportDropWillCrop);
        // Both signals are sent for a target, with false as well as true, so a listener can also
        // clear an earlier warning.
        manager.ValidateTargetPosition(manager.GetRow(0), 22, UBYTE(c.mCount));
        ASSERT_EQ(wrap.count(), 1) << c.mName;
        EXPECT_EQ(wrap.last().at(0).toBool(), c.mWrap) << c.mName;
        EXPECT_EQ(crop.last().at(0).toBool(), c.mCrop) << c.mName;
    }
}

TEST_F(StripLayoutManagerTest, APointerPastTheLastStripTargetsTheSlotAfterItWithinTheRow)
{
    sManagerOptions options;
    options.mStripsPerRow = 6;
    cStripLayoutManager &manager = Make(options);
    Fill(3);
    Settle();
    cStripLayoutRow *row = manager.GetRow(0);
    const cChannelStripWidget *last = row->GetStripAtIndex(2);
    // Five pixels past the right edge of strip 2 there is no strip, so the index is the next free
    // slot, 3, where a drop would append.
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(last->geometry().right() + 5, 10)), 3);
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(0, 10)), 0);
    EXPECT_EQ(row->GetIndexAtCoordinates(row->GetStripAtIndex(1)->geometry().center()), 1);
    // Keys 3 to 5 fill the six slots. The rightmost pixel now maps to 5, since an index of 6 would
    // lie outside the row.
    Fill(3, 3);
    Settle();
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(row->width() - 1, 10)), 5) << "never past the last slot";
}

TEST_F(StripLayoutManagerTest, ADragFromOutsideInsertsAtThePlaceholderOnlyWhileThePointerIsOver)
{
    for (const bool keep : {false, true})
    {
        sManagerOptions options;
        options.mKeepDropTarget = keep;
        cStripLayoutManager &manager = Make(options);
        Fill(2);
        Settle();
        cStripLayoutRow *row = manager.GetRow(0);
        cStripLayoutTargetSlot *slot = manager.GetTargetSlot();
        // The pointer is over strip 1, so the target is index 1. Two strips in 24 slots leave
        // room, which is why the placeholder inserts and is green.
        manager.DragEnter(row, row->GetStripAtIndex(1)->geometry().center(), DRAG_OBJECT_EXTERNAL, 1);
        ASSERT_TRUE(slot->IsTargeting());
        EXPECT_EQ(slot->GetMode(), cStripLayoutTargetSlot::MODE_INSERT);
        EXPECT_EQ(slot->FillColour(), QColor(50, 255, 50, 150));
        EXPECT_TRUE(slot->isVisible());
        // Leaving before the drop separates the two settings. With mKeepDropTarget the target at
        // index 1 outlives the leave and 70 lands between 0 and 1; without it the drop adds
        // nothing.
        manager.DragLeave(row);
        manager.DropEventReceived({Key(70)});
        EXPECT_FALSE(slot->IsTargeting());
        EXPECT_FALSE(slot->isVisible());
        EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[0]),
                  keep ? (std::vector<int>{0, 70, 1}) : (std::vector<int>{0, 1}))
            << (keep ? "kept target" : "left");
        // The last drop ended the targeting, so a fresh drag has to enter before the next one.
        // Over strip 0 the new strip goes in at the front.
        manager.DragEnter(row, row->GetStripAtIndex(0)->geometry().center(), DRAG_OBJECT_EXTERNAL, 1);
        // Created after DragEnter(), so that it counts the drop's own signal and nothing the drag
        // sent before it.
        QSignalSpy changed(&manager, &cStripLayoutManager::DropOperationChangedInternalState);
        manager.DropEventReceived({Key(71)});
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(manager.GetAllRepresentedChannels()[0].first(), Key(71));
    }
}

TEST_F(StripLayoutManagerTest, OverAFullRowThePlaceholderCoversTheStripsADropReplaces)
{
    sManagerOptions options;
    options.mStripsPerRow = 4;
    cStripLayoutManager &manager = Make(options);
    Fill(4);
    Settle();
    cStripLayoutRow *row = manager.GetRow(0);
    cStripLayoutTargetSlot *slot = manager.GetTargetSlot();
    // No DragEnter() comes first: a move alone is enough to set the target. All four slots hold
    // strips, so the drop would replace them and the placeholder is red.
    manager.DragMove(row, row->GetStripAtIndex(2)->geometry().center(), DRAG_OBJECT_EXTERNAL, 3);
    ASSERT_EQ(slot->GetMode(), cStripLayoutTargetSlot::MODE_REPLACE);
    EXPECT_EQ(slot->FillColour(), QColor(255, 50, 50, 150));
    EXPECT_EQ(slot->geometry().left(), row->GetStripAtIndex(2)->geometry().left());
    // Three strips from slot 2 would need slots 2, 3 and 4, but the row ends at 3, so the
    // placeholder spans two strips.
    EXPECT_EQ(slot->geometry().right(), row->GetStripAtIndex(3)->geometry().right()) << "cut at the last slot";
    // 80 and 81 replace the strips in slots 2 and 3. There is no slot for 82, and a replacing drop
    // does not open a new row for it.
    manager.DropEventReceived({Key(80), Key(81), Key(82)});
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4}));
    EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[0]), (std::vector<int>{0, 1, 80, 81}))
        << "the strip past the chain's end goes";
}

TEST_F(StripLayoutManagerTest, FixedSlotRowsKeepTheirSlotCountAfterAnyDrag)
{
    sManagerOptions options;
    options.mFixedSlots = true;
    options.mStripsPerRow = 4;
    options.mAcceptBlankStrips = true;
    cStripLayoutManager &manager = Make(options);
    manager.AddNextRow();
    ASSERT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4, 4}));
    // Puts key 5 over the blank in slot 1, which leaves the first row as blank, 5, blank, blank.
    // The drag below aims at slot 3, away from it.
    manager.ReplaceStrip(Key(5), 0, 1);
    Settle();
    cStripLayoutRow *first = manager.GetRow(0);
    cStripLayoutRow *second = manager.GetRow(1);

    // Over a row of blanks the placeholder inserts and pushes a blank out;
    // moved on to the next row and dropped there, the first row is short.
    manager.DragEnter(first, first->GetStripAtIndex(3)->geometry().center(), DRAG_OBJECT_INTERNAL, 1);
    // The target moves to another row without a DragLeave() for the first, so the layout has to
    // repair the row it left by itself.
    manager.DragMove(second, second->GetStripAtIndex(0)->geometry().center(), DRAG_OBJECT_INTERNAL, 1);
    manager.DropEventReceived({Key(6)});
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{4, 4}));

    // A strip of the layout picked up and dropped outside leaves a blank.
    cChannelStripWidget *picked = first->GetStripAtIndex(1);
    ASSERT_EQ(picked->GetChannelStripKey(), Key(5));
    // The calls follow a real drag: pick up, leave the row, release outside. The pickup is what
    // tells the layout that the dragged strip is its own.
    manager.InternalObjectPickedUp(picked);
    manager.DragLeave(first);
    EXPECT_EQ(manager.GetTargetSlot()->FillColour(), QColor(255, 50, 50, 150)) << "leaving with a strip of ours";
    manager.InternalObjectDroppedOutside();
    const QList<QList<sChannelStripKey>> rows = manager.GetAllRepresentedChannels();
    EXPECT_EQ(Sizes(rows), (std::vector<int>{4, 4}));
    // Key 5 was the only real strip in this row, so with its gap refilled all four slots are
    // blank. Key 6 was dropped into the second row.
    for (const sChannelStripKey &key : rows[0])
        EXPECT_EQ(key.mChannelStripType, NO_CHANNEL_STRIP);
}

TEST_F(StripLayoutManagerTest, AStripNotInTheLayoutIsTracedWhenDeletedOrPickedUp)
{
    cStripLayoutManager &manager = Make();
    Fill(2);
    cTraceCollector traces;
    // The test owns this strip throughout. Both calls must leave it alive, or the unique_ptr would
    // delete it a second time.
    std::unique_ptr<cChannelStripWidget> stranger(Strip(9));
    manager.GetRow(0)->DeleteStrip(stranger.get());
    manager.InternalObjectPickedUp(stranger.get());
    // One trace from DeleteStrip() and one from InternalObjectPickedUp(). The failed pickup starts
    // no drag, so the slot has no target afterwards.
    EXPECT_EQ(traces.Count(QStringLiteral("Trying to RemoveStrip() where Strip does not exist")), 2);
    EXPECT_FALSE(manager.GetTargetSlot()->IsTargeting());
    EXPECT_EQ(Sizes(manager.GetAllRepresentedChannels()), (std::vector<int>{2}));
}

TEST_F(StripLayoutManagerTest, MeteredRowsShowTheirScalesWhileTheyHoldStrips)
{
    sManagerOptions options;
    options.mShowMeterLabels = true;
    options.mEditable = false;
    options.mStripsPerRow = 4;
    cStripLayoutManager &manager = Make(options);
    manager.resize(400, 300);
    cStripLayoutRow *row = manager.GetRow(0);
    // isVisibleTo(row) asks whether the labels would show if the row did, so the answer does not
    // depend on the windows above it.
    EXPECT_FALSE(row->GetLeftMeterLabels()->isVisibleTo(row));
    manager.AddStrip(Strip(0));
    Settle();
    ASSERT_TRUE(row->GetLeftMeterLabels()->isVisibleTo(row));
    EXPECT_TRUE(row->GetRightMeterLabels()->isVisibleTo(row));
    EXPECT_EQ(row->GetLeftMeterLabels()->width(), 15);
    QStringList texts;
    // Far above any label, so the first comparison passes and each later label must lie strictly
    // below the one before it.
    int lastTop = -1000;
    for (cTextDisplay *label : row->GetLeftMeterLabels()->GetLabels())
    {
        texts.append(label->GetText());
        EXPECT_GT(label->y(), lastTop) << label->GetText().toStdString() << ": the scale runs top to bottom";
        lastTop = label->y();
    }
    EXPECT_EQ(texts, (QStringList{"+10", "0", "-10", "-20"}));
    // TakeStripAt() hands the strip to the caller, hence the delete. It was the last one, so the
    // scales hide again at once, without waiting for events.
    delete row->TakeStripAt(0, false);
    EXPECT_FALSE(row->GetLeftMeterLabels()->isVisibleTo(row));
}

TEST_F(StripLayoutManagerTest, RowSpacingFollowsTheHeightWithinItsBounds)
{
    cStripLayoutManager &manager = Make();
    // The spacing is adjusted as the layout is resized, so events are run before it is read.
    const auto spacingAt = [&](int height) {
        manager.resize(800, height);
        Settle();
        return manager.layout()->spacing();
    };
    // The outer heights show the bounds: 50 gives the minimum of 2 and 2000 the maximum of 10. A
    // height of 300 falls between them with 6.
    EXPECT_EQ(spacingAt(50), 2);
    EXPECT_EQ(spacingAt(300), 6);
    EXPECT_EQ(spacingAt(2000), 10);
}

TEST_F(StripLayoutManagerTest, TheRowFormIsNamedAndSpacedAsDesigned)
{
    // The row belongs to the layout in mManager, so the pointer outlives this statement.
    cStripLayoutRow *row = Make().GetRow(0);
    EXPECT_EQ(row->objectName(), QStringLiteral("cStripLayoutRow"));
    // These are object names. findChild() searches by them at any depth, so renaming a layout in
    // the form breaks the lookup.
    const std::pair<const char *, int> layouts[] = {{"horizontalLayout", 3}, {"mParentLayout", 20}, {"mStripLayout", 2}};
    for (const auto &layout : layouts)
    {
        const auto *found = row->findChild<QLayout *>(QLatin1String(layout.first));
        ASSERT_NE(found, nullptr) << layout.first;
        EXPECT_EQ(found->spacing(), layout.second) << layout.first;
    }
    EXPECT_EQ(row->GetLeftMeterLabels()->objectName(), QStringLiteral("mLeftMeterLabels"));
    EXPECT_EQ(row->GetRightMeterLabels()->objectName(), QStringLiteral("mRightMeterLabels"));
}

TEST_F(StripLayoutManagerTest, TheMeterScaleSitsOnTheMetersGainScale)
{
    // A meter of 300 - 98 = 202 pixels from -30 dB to +18 dB.
    cStripLayoutRowLabels scale(nullptr);
    scale.resize(15, 300);
    scale.show();
    const QList<cTextDisplay *> labels = scale.GetLabels();
    ASSERT_EQ(labels.size(), 4);
    const int meter = 202;
    // Each label is centred 5 pixels below its gain's height.
    const double gains[] = {2560, 0, -2560, -5120};
    for (int i = 0; i < 4; ++i)
    {
        // For 0 dB this gives 202 * 7680 / 12288 = 126.25 pixels above the meter's foot. The
        // label's top is then expected at 202 - 126.25 + 5 - 10 = 70.75, and the tolerance of 1
        // absorbs rounding to whole pixels.
        const double height = meter * (gains[i] + 7680) / (4608 + 7680);
        EXPECT_NEAR(labels[i]->y(), meter - height + 5 - 10, 1.0) << labels[i]->GetText().toStdString();
        EXPECT_EQ(labels[i]->x(), 0);
        EXPECT_EQ(labels[i]->width(), 15);
    }
}

TEST_F(StripLayoutManagerTest, ThePlaceholderIsAFramedTwoLineStripWithAVerticalNameAndNoTypePrefix)
{
    cStripLayoutTargetSlot *slot = Make().GetTargetSlot();
    const sChannelStripWidgetStyle &style = slot->GetStyle();
    EXPECT_TRUE(style.mDrawFrame);
    EXPECT_FALSE(style.mShowTypePrefix);
    EXPECT_TRUE(style.mTwoLineLabel);
    EXPECT_EQ(style.mNameOrientation, 2);
    EXPECT_FALSE(slot->isVisible());
}

TEST_F(StripLayoutManagerTest, StripsForATargetThatIsGoneAreTracedAndNotAdded)
{
    cStripLayoutManager &manager = Make();
    Fill(2);
    cTraceCollector traces;
    cStripLayoutTargetSlot *slot = manager.GetTargetSlot();
    // No drag is under way, so the slot has no target. Both overloads, for keys and for widgets,
    // trace this and add nothing.
    slot->AddStripsAtTarget(QList<sChannelStripKey>{Key(7)});
    QPointer<cChannelStripWidget> strip = Strip(8);
    // Passing widgets hands over ownership even when the add fails, so the slot deletes them and
    // the caller must not.
    slot->AddStripsAtTarget(QList<cChannelStripWidget *>{strip.data()});
    EXPECT_EQ(traces.Count(QStringLiteral("Drop target has become invalid")), 2);
    EXPECT_TRUE(strip.isNull()) << "the strips handed over go";
    EXPECT_EQ(Numbers(manager.GetAllRepresentedChannels()[0]), (std::vector<int>{0, 1}));
}
