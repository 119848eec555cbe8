/*
 * Drives a shown list box with mouse, wheel and touch events and with direct calls, and checks its
 * selection, scrolling, flings and drawing. The fixture makes the list 200 by 300 at a scale of
 * 1.0 and replaces its clock with one that moves only when a test steps it, so drag speeds are
 * exact. Mouse points are in list box coordinates, while pixels are read from the inner surface,
 * which starts 4 pixels further in. A press that moves little is a tap and selects on release, and
 * a longer move becomes a drag that may end in a fling. The last test checks list items that name
 * clock sources and sample rates without a list.
 */
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <thread>

namespace
{
// The clock hook takes a plain function, so the time it reports has to live outside the fixture.
// SetUp puts it back to 1000 so that no test inherits the time of another.
qint64 gFakeNow = 0;
qint64 FakeClock()
{
    return gFakeNow;
}

// Takes every press it is offered.
class cGreedyItem : public cTextListItem
{
public:
    using cTextListItem::cTextListItem;
    // Returning true tells the list that the item has used the press itself. The x kept here is
    // relative to the surface and not to the list box.
    bool MousePressed(int x) override
    {
        mPressedAt = x;
        return true;
    }
    // Stays at -1 until a press arrives, a value that no press inside the list can give.
    int mPressedAt = -1;
};

// Counts the pixels that differ from pure black, with the last row and column of the area
// included. The area must lie within the image, because a point outside it yields an invalid
// colour, which would be counted too.
int NonBlackPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) != QColor(0, 0, 0) ? 1 : 0;
    return count;
}

class ListboxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
        // Installed before the list is made, so the list never reads the real time.
        cListboxWidget::SetMillisecondClock(&FakeClock);
        gFakeNow = 1000;
        mList = std::make_unique<cListboxWidget>(0x1, nullptr);
        mList->setObjectName("Sources");
        mList->resize(200, 300);
        mList->show();
        // Waits until the window is really on screen. Without a shown window the mouse events and
        // grabs that follow could not be relied on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mList.get()));
    }
    void TearDown() override
    {
        // The list goes before its clock is taken away and the scaling is put back, so neither
        // changes under a live list.
        mList.reset();
        cListboxWidget::SetMillisecondClock(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // Adds "Item 0", "Item 1" and so on without a refresh each, then completes the update once.
    void Fill(int count)
    {
        for (int index = 0; index < count; ++index)
            mList->AddItemLater(QString("Item %1").arg(index));
        mList->UpdateingListIsComplete();
    }
    void Mouse(QEvent::Type type, QPoint point)
    {
        // Follows Qt's convention: a move names no button as its cause but lists the left one as
        // held, and a release names the left button with none held any more.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, mList->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(mList.get(), &event);
    }
    void Press(QPoint point) { QTest::mousePress(mList.get(), Qt::LeftButton, Qt::NoModifier, point); }
    void Move(QPoint point) { Mouse(QEvent::MouseMove, point); }
    void Release(QPoint point) { QTest::mouseRelease(mList.get(), Qt::LeftButton, Qt::NoModifier, point); }
    // The list box point of the middle of a row, with the list unscrolled.
    QPoint RowPoint(int row) const { return QPoint(60, 4 + row * H() + H() / 2); }
    // Taken from the list and not written as a number, because the row height depends on the font
    // that is installed.
    int H() const { return mList->GetItemHeight(); }

    double mFactor = 1.0;
    std::unique_ptr<cListboxWidget> mList;
};

TEST_F(ListboxTest, SurfaceIsInsetAndNamedAndRowsTakeTheFontHeight)
{
    cListboxBoxWidget *surface = mList->GetListboxBoxWidget();
    EXPECT_EQ(surface->objectName(), QStringLiteral("SourcesListboxBoxWidget"));
    // The surface is the list less 4 pixels on each side: 200 - 8 = 192 wide and 300 - 8 = 292
    // high.
    EXPECT_EQ(surface->geometry(), QRect(4, 4, 192, 292));
    const sFont *font = cFontManager::Instance()->mStyle12White.mFont;
    EXPECT_EQ(font->mHeight, font->mAscent + font->mDescent + 1);
    EXPECT_EQ(H(), font->mHeight + 20);
    EXPECT_EQ(mList->minimumSizeHint(), QSize(20, 100));
    EXPECT_EQ(mList->sizeHint(), QSize(20, 100));
    // The groove takes the last 8 columns of the surface, 184 to 191.
    EXPECT_EQ(surface->GetGrooveRect(), QRect(184, 0, 8, 292));
}

TEST_F(ListboxTest, EmptyListPaintsBackgroundAndGrooveOnly)
{
    cListboxBoxWidget *surface = mList->GetListboxBoxWidget();
    const QImage empty = surface->grab().toImage();
    // Stops short of the groove at x = 184, which is painted even when the list is empty.
    const QRect rows(0, 0, 183, 291);
    EXPECT_EQ(NonBlackPixels(empty, rows), 0);
    EXPECT_GT(NonBlackPixels(empty, QRect(184, 0, 8, 292)), 0) << "the groove";
    Fill(3);
    const QImage filled = surface->grab().toImage();
    // Leaves out the last 4 pixels of the row height, which are the gap between one row and the
    // next.
    EXPECT_GT(NonBlackPixels(filled, QRect(0, 0, 183, H() - 4)), 0) << "the first row";
    EXPECT_EQ(NonBlackPixels(filled, QRect(0, 3 * H(), 183, 291 - 3 * H())), 0) << "nothing below the rows";
    filled.save("/tmp/listbox-three-rows.png");
}

TEST_F(ListboxTest, ScrollBarOffGivesFullWidthRowsWithoutGroove)
{
    mList->SetScrollBarOff(true);
    Fill(30);
    // One pixel wider makes the surface 193 wide, so columns 190 to 192 are its right edge. The
    // resize comes after the filling, so the rows have to follow it.
    mList->resize(201, 300);
    QApplication::processEvents();
    const QImage image = mList->GetListboxBoxWidget()->grab().toImage();
    EXPECT_GT(NonBlackPixels(image, QRect(190, 0, 3, H() - 4)), 0) << "the row reaches the right edge";
    // These two lines lie in the gap under the first row. A groove drawn behind the rows would
    // show through here, though the rows themselves would hide it.
    EXPECT_EQ(NonBlackPixels(image, QRect(184, H() - 3, 9, 2)), 0) << "no groove in the gap between rows";
}

TEST_F(ListboxTest, SliderSitsAtTheRightAndFollowsTheOffset)
{
    Fill(100);
    cListboxBoxWidget *surface = mList->GetListboxBoxWidget();
    const QRect top = surface->GetScrollerRect();
    EXPECT_EQ(top, QRect(184, 0, 8, 28));
    // The gap after the last row does not count, hence the 4 pixels less. The greatest offset is
    // this height less the 292 pixels that are visible.
    EXPECT_EQ(mList->GetListHeight(), H() * 100 - 4);
    EXPECT_EQ(mList->GetMaximumOffset(), H() * 100 - 4 - 292);
    // The number of list pixels for each pixel of slider travel. The slider is 28 high, so it can
    // move only 292 - 28 = 264 pixels.
    EXPECT_FLOAT_EQ(mList->GetScrollerStep(), static_cast<float>(mList->GetMaximumOffset()) / (292 - 28));
    mList->SetPixelsOffset(mList->GetMaximumOffset());
    EXPECT_EQ(surface->GetScrollerRect().bottom(), 291);

    // A slider drag far beyond the groove's end holds the maximum and
    // forgets the overshoot: the way back starts at once.
    mList->SetPixelsOffset(0);
    // On the surface this is (186, 6), inside the slider at the top of the groove, so the press
    // takes hold of the slider and not of a row.
    Press(QPoint(190, 10));
    ASSERT_TRUE(mList->IsSliderDragging());
    Move(QPoint(190, 900));
    EXPECT_EQ(mList->GetPixelsOffset(), mList->GetMaximumOffset());
    Move(QPoint(190, 890));
    EXPECT_LT(mList->GetPixelsOffset(), mList->GetMaximumOffset());
    Release(QPoint(190, 890));
    EXPECT_FALSE(mList->IsSliderDragging());
}

TEST_F(ListboxTest, SelectionClampsAndSignalsChanges)
{
    Fill(2);
    QSignalSpy changed(mList.get(), &cListboxWidget::SelectedItemChanged);
    // Index 2 does not exist in a list of two and is held to 1.
    mList->SetSelectedIndex(2);
    EXPECT_EQ(mList->GetSelectedIndex(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    // The signal is raised even when the index stays the same. Its argument tells the cases apart:
    // true for a change, false for a repeat.
    mList->SetSelectedIndex(2);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    EXPECT_FLOAT_EQ(mList->GetPosition(), 1.0f);

    // Clearing with -1 is the exception to the signalling above: the selection goes and the count
    // stays at 2.
    mList->SetSelectedIndex(-1);
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(mList->GetSelectedItem(), nullptr);
    EXPECT_EQ(mList->GetSelectedItemDescription(), QString(""));

    // SetIndex treats negative numbers differently from SetSelectedIndex: -5 is held to the first
    // item and does not clear the selection.
    mList->SetIndex(-5, false);
    EXPECT_EQ(mList->GetSelectedIndex(), 0);
    EXPECT_EQ(mList->GetSelectedItemDescription(), QStringLiteral("Item 0"));
}

TEST_F(ListboxTest, ExternalPositionSelectsOnTheGuiThreadRoundingUp)
{
    struct sCase
    {
        int mCount;
        float mPosition;
        int mExpected;
    };
    // The position runs over the steps between items: for five items 0.5 * 4 = 2 exactly, and for
    // four 0.5 * 3 = 1.5, which goes up to 2.
    for (const sCase &c : {sCase{5, 0.5f, 2}, sCase{4, 0.5f, 2}, sCase{4, 0.0f, 0}, sCase{3, 1.0f, 2}})
    {
        SCOPED_TRACE(c.mCount);
        mList->RemoveAndDeleteAllItems();
        Fill(c.mCount);
        // Starts from a different item than the expected one, so the update counts as a real
        // change and its signal carries true. The spies come after this line so as not to count
        // it.
        mList->SetSelectedIndex(c.mExpected == 0 ? 1 : 0);
        QSignalSpy network(mList.get(), &cListboxWidget::NetworkItemChanged);
        QSignalSpy selected(mList.get(), &cListboxWidget::SelectedItemChanged);
        // The position is set from another thread, as a driver would. After the join the position
        // is stored, but the selection waits for this thread's event loop, which the wait below
        // runs.
        std::thread driver([this, &c]() { mList->UpdateToPos(c.mPosition); });
        driver.join();
        EXPECT_FLOAT_EQ(mList->GetPosition(), c.mPosition) << "stored at once";
        ASSERT_TRUE(selected.wait(2000));
        EXPECT_EQ(mList->GetSelectedIndex(), c.mExpected);
        ASSERT_EQ(network.count(), 1);
        EXPECT_TRUE(network.at(0).at(0).toBool());
        EXPECT_TRUE(selected.at(0).at(0).toBool());
        EXPECT_EQ(mList->GetTouchedIndex(), c.mExpected);
    }
}

TEST_F(ListboxTest, InactiveItemsRefuseTapsAndLookalikesDoNot)
{
    Fill(5);
    QSignalSpy clicked(mList.get(), &cListboxWidget::ThisItemClicked);
    // An inactive item swallows the tap altogether: there is no selection and no click signal.
    mList->SetItemIsActive(3, false);
    Press(RowPoint(3));
    Release(RowPoint(3));
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
    EXPECT_EQ(clicked.count(), 0);

    mList->SetItemIsActive(3, true);
    // Looks and behaviour are set apart here: the item is drawn as inactive but still takes taps.
    mList->SetItemAppearsActive(3, false);
    // The three flags are filled in by the call below and report how the row is to be drawn.
    bool selected = false, touched = false, inactive = false;
    mList->GetListboxBoxWidget()->GetPixmapForItem(3, mList->GetItemAtIndex(3), selected, touched, inactive);
    EXPECT_TRUE(inactive);
    Press(RowPoint(3));
    Release(RowPoint(3));
    EXPECT_EQ(mList->GetSelectedIndex(), 3);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
}

TEST_F(ListboxTest, DisabledOverlayDrawsTheSelectionPlainInTheSelectedStyle)
{
    Fill(3);
    mList->SetSelectedIndex(1);
    // With the overlay off, the selected row gets the very same pixmap as an unselected one, so
    // comparing the pointers is enough.
    mList->SetDisableOverlay(true);
    bool selected = false, touched = false, inactive = false;
    cListboxBoxWidget *surface = mList->GetListboxBoxWidget();
    const QPixmap *plain = surface->GetPixmapForItem(0, mList->GetItemAtIndex(0), selected, touched, inactive);
    const QPixmap *chosen = surface->GetPixmapForItem(1, mList->GetItemAtIndex(1), selected, touched, inactive);
    EXPECT_EQ(chosen, plain);
    mList->SetDisableOverlay(false);
    // Asked for again after the setting changed: the choice of pixmap must follow at once, and the
    // row is now reported as selected.
    chosen = surface->GetPixmapForItem(1, mList->GetItemAtIndex(1), selected, touched, inactive);
    EXPECT_NE(chosen, plain);
    EXPECT_TRUE(selected);
}

TEST_F(ListboxTest, DottedRowsCarryTheDot)
{
    Fill(3);
    QPixmap dot(8, 8);
    dot.fill(QColor(0, 255, 0));
    mList->mDotPixmap = dot;
    mList->SetItemIsDotted(1, true);
    const QImage image = mList->GetListboxBoxWidget()->grab().toImage();
    // The surface is 192 wide. Taking off the 8 pixel groove and one more leaves 183 as the right
    // edge of the rows.
    const int right = static_cast<int>(200 - 8) - 8 - 1;
    // The dot is 8 pixels wide and sits 3 in from the right and 3 down, so it starts at x = 183 -
    // 8 - 3 = 172. The sample lies 2 pixels inside it, at x = 174.
    EXPECT_EQ(image.pixelColor(right - 8 - 3 + 2, H() + 3 + 2), QColor(0, 255, 0));
    // The same place in the first row, which has no dot, shows that the colour belongs to the
    // dotted row only.
    EXPECT_NE(image.pixelColor(right - 8 - 3 + 2, 3 + 2), QColor(0, 255, 0));
}

TEST_F(ListboxTest, InvertedListsAddAtTheFront)
{
    // Set while the list is empty, so each text added goes in front of the ones before it and the
    // last one ends up at index 0.
    mList->SetInverted(true);
    for (const char *text : {"A", "B", "C"})
        mList->AddItemLater(QString(text));
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(0), QStringLiteral("C"));
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(1), QStringLiteral("B"));
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(2), QStringLiteral("A"));
    // An index past the end gives an empty text and not an error.
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(3), QString(""));
}

TEST_F(ListboxTest, RemovingAMissingTextStillRepaintsAndSignals)
{
    Fill(2);
    QSignalSpy modified(mList.get(), &cListboxWidget::ListModified);
    // Nothing matches, so the count stays, yet the signal is raised. Listeners cannot take it as
    // proof that an item went away.
    mList->RemoveItem(QStringLiteral("Nowhere"));
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(mList->Count(), 2);
    mList->RemoveItem(QStringLiteral("Item 0"));
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(mList->Count(), 1);
    EXPECT_FALSE(mList->ContainsItem(QStringLiteral("Item 0")));
}

TEST_F(ListboxTest, RemovalDeletesOnlyItemsTheListOwns)
{
    QObject owner;
    // These pointers turn null when their item is deleted, which is how the test sees who deleted
    // what. This item has a parent of its own, while the next one has none and falls to the list.
    QPointer<cTextListItem> foreign = new cTextListItem("Foreign", &owner);
    QPointer<cTextListItem> orphan = new cTextListItem("Orphan");
    mList->AddItem(foreign);
    mList->AddItem(orphan);
    mList->AddItem(QStringLiteral("Own"));
    QPointer<cAbstractListItem> own = mList->GetItemAtIndex(2);
    mList->RemoveItem(QStringLiteral("Foreign"));
    EXPECT_FALSE(foreign.isNull()) << "its owner deletes it";
    // Added a second time to try the other way of removal, which clears the list and deletes
    // items. The item with a parent must survive that too.
    mList->AddItem(foreign);
    mList->RemoveAndDeleteAllItems();
    EXPECT_EQ(mList->Count(), 0);
    EXPECT_FALSE(foreign.isNull());
    EXPECT_TRUE(orphan.isNull());
    EXPECT_TRUE(own.isNull());
}

TEST_F(ListboxTest, AConsumedPressKeepsTheTouchedIndexAndAsksForNoConnection)
{
    Fill(2);
    // Becomes the third row, index 2, after the two plain ones.
    auto *greedy = new cGreedyItem("Greedy", mList.get());
    mList->AddItem(greedy);
    QSignalSpy connection(mList.get(), &cUserControl::ConnectionRequested);
    Press(RowPoint(0));
    EXPECT_EQ(mList->GetTouchedIndex(), 0);
    EXPECT_EQ(connection.count(), 1);
    Release(RowPoint(0));
    Press(RowPoint(2));
    // The press at x = 60 reaches the item as 56, less the 4 pixel inset of the surface.
    EXPECT_EQ(greedy->mPressedAt, 56);
    // The touched row and the count of connection requests are still those of the first press,
    // since the item used up the second one.
    EXPECT_EQ(mList->GetTouchedIndex(), 0);
    EXPECT_EQ(connection.count(), 1);
}

TEST_F(ListboxTest, TenPixelsIsATapAndElevenStartADragThatDoesNotMoveYet)
{
    Fill(100);
    QSignalSpy dragging(mList.get(), &cUserControl::DraggingChanged);
    Press(QPoint(60, 100));
    // Exactly 10 pixels from the press, which is still a tap.
    Move(QPoint(60, 90));
    EXPECT_TRUE(dragging.isEmpty());
    Release(QPoint(60, 90));
    // The row is worked out from the press at y = 100 and not from the release at 90. The two 2s
    // make up the 4 pixel inset.
    EXPECT_EQ(mList->GetSelectedIndex(), (100 - 2 - 2) / H()) << "clicked the pressed row";

    Press(QPoint(60, 100));
    // The 11th pixel turns the press into a drag. This move itself scrolls nothing and only marks
    // the start, so no jump of 11 pixels is seen. The touched row is dropped.
    Move(QPoint(60, 89));
    ASSERT_EQ(dragging.count(), 1);
    EXPECT_TRUE(dragging.at(0).at(0).toBool());
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    EXPECT_EQ(mList->GetTouchedIndex(), -1);
    Move(QPoint(60, 79));
    // Counted from where the drag began: 89 - 79 = 10.
    EXPECT_EQ(mList->GetPixelsOffset(), 10);
}

TEST_F(ListboxTest, ListsThatFitNeverScrollButReportTheDrag)
{
    Fill(2);
    QSignalSpy dragging(mList.get(), &cUserControl::DraggingChanged);
    // Two rows are shorter than the surface, so there is nothing to scroll. The start and end of
    // the drag are still reported, once each, and no fling follows.
    Press(QPoint(60, 100));
    Move(QPoint(60, 40));
    Move(QPoint(60, 10));
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    Release(QPoint(60, 10));
    ASSERT_EQ(dragging.count(), 2);
    EXPECT_TRUE(dragging.at(0).at(0).toBool());
    EXPECT_FALSE(dragging.at(1).at(0).toBool());
    EXPECT_FALSE(mList->IsDecelerating());
}

TEST_F(ListboxTest, SwipesAreReportedOnceInsteadOfScrolling)
{
    Fill(100);
    mList->SetDetectHorizontalSwipes(true);
    QSignalSpy right(mList.get(), &cListboxWidget::SwipeRight);
    QSignalSpy left(mList.get(), &cListboxWidget::SwipeLeft);
    Press(QPoint(60, 100));
    // 12 pixels to the right and 5 down: mostly sideways, so it is taken as a swipe and reported.
    Move(QPoint(72, 105));
    // A further move in the same gesture, now mostly downwards, neither reports again nor starts
    // to scroll, and the release then selects nothing.
    Move(QPoint(90, 140));
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(left.count(), 0);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    Release(QPoint(90, 140));
    EXPECT_EQ(mList->GetSelectedIndex(), -1);
}

TEST_F(ListboxTest, MovesJustOutsideStartADragAndFarOutsideAreIgnored)
{
    Fill(100);
    QSignalSpy dragging(mList.get(), &cUserControl::DraggingChanged);
    Press(QPoint(195, 100));
    // 15 pixels outside the 200 pixel wide list, so the move is ignored.
    Move(QPoint(215, 100));
    EXPECT_TRUE(dragging.isEmpty());
    // 5 pixels outside starts the drag. It is only 10 pixels from the press, a distance that the
    // test of vertical moves above still counts as a tap.
    Move(QPoint(205, 100));
    EXPECT_EQ(dragging.count(), 1);
}

TEST_F(ListboxTest, AFlingOfFullSpeedGlidesTwoHundredFortySevenPixels)
{
    Fill(100);
    // Far enough from both ends for the whole glide to run without being stopped by a limit.
    mList->SetPixelsOffset(1000);
    Press(QPoint(60, 250));
    // These 12 pixels only turn the press into a drag. The steps of 5 pixels a millisecond that
    // follow are what the speed is measured from.
    Move(QPoint(60, 238));
    int y = 238;
    for (int step = 0; step < 6; ++step)
    {
        ++gFakeNow;
        y -= 5;
        Move(QPoint(60, y));
    }
    ++gFakeNow;
    y -= 5;
    Release(QPoint(60, y));
    ASSERT_TRUE(mList->IsDecelerating());
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 40.0);
    const int start = mList->GetPixelsOffset();
    QList<int> steps;
    int last = start;
    for (int tick = 0; tick < 13; ++tick)
    {
        // Called by hand in place of the timer. No event loop runs in this loop, so the glide
        // moves only through these calls.
        mList->DecelerationTimeout();
        steps.append(mList->GetPixelsOffset() - last);
        last = mList->GetPixelsOffset();
    }
    // Each tick takes 3 off the speed and then moves by what is left: 40 - 3 = 37 first, then 34,
    // down to 1. The 13 steps average 19 pixels and add up to 247.
    EXPECT_EQ(steps, (QList<int>{37, 34, 31, 28, 25, 22, 19, 16, 13, 10, 7, 4, 1}));
    EXPECT_EQ(last - start, 247);
    EXPECT_TRUE(mList->IsDecelerating());
    // The speed left is 1, so another 3 off would take it below zero. The glide ends on this tick
    // without moving.
    mList->DecelerationTimeout();
    EXPECT_FALSE(mList->IsDecelerating());
    EXPECT_EQ(mList->GetPixelsOffset(), last);
}

TEST_F(ListboxTest, ShortDragsJerksAndPausesDoNotFling)
{
    Fill(100);
    mList->SetPixelsOffset(1000);
    // Released 9 pixels from where the drag began.
    Press(QPoint(60, 250));
    Move(QPoint(60, 238));
    ++gFakeNow;
    Move(QPoint(60, 233));
    ++gFakeNow;
    // 229 is 9 pixels from 238, where the drag began, too short for a fling. The drag itself still
    // counts and leaves the offset at 1009.
    Release(QPoint(60, 229));
    EXPECT_FALSE(mList->IsDecelerating());
    EXPECT_EQ(mList->GetPixelsOffset(), 1000 + 238 - 229);

    // Twenty pixels a millisecond is a jerk: no sample is kept.
    Press(QPoint(60, 250));
    Move(QPoint(60, 238));
    ++gFakeNow;
    // 20 pixels in one millisecond is left out of the samples, so the release has no speed to work
    // from.
    Move(QPoint(60, 218));
    EXPECT_TRUE(mList->GetVelocityCache().isEmpty());
    ++gFakeNow;
    Release(QPoint(60, 198));
    EXPECT_FALSE(mList->IsDecelerating());

    // A pause of more than 200 ms forgets the earlier samples.
    Press(QPoint(60, 250));
    Move(QPoint(60, 238));
    ++gFakeNow;
    Move(QPoint(60, 233));
    // 5 pixels in one millisecond is an ordinary speed and is kept. This shows that there is a
    // sample for the pause below to discard.
    EXPECT_EQ(mList->GetVelocityCache().size(), 1);
    gFakeNow += 201;
    Move(QPoint(60, 228));
    EXPECT_TRUE(mList->GetVelocityCache().isEmpty());
    Release(QPoint(60, 228));
}

TEST_F(ListboxTest, ATapDuringAFlingStopsItAndClicks)
{
    Fill(100);
    Press(QPoint(60, 250));
    Move(QPoint(60, 238));
    // Seven moves of 5 pixels, from 233 down to 203, each a millisecond apart, build up the speed
    // for the fling.
    for (int y = 233; y > 200; y -= 5)
    {
        ++gFakeNow;
        Move(QPoint(60, y));
    }
    ++gFakeNow;
    Release(QPoint(60, 198));
    ASSERT_TRUE(mList->IsDecelerating());
    QSignalSpy clicked(mList.get(), &cListboxWidget::ItemClicked);
    // Read before the press, while no event loop is running, so it is the offset at which the list
    // stands still when tapped.
    const int offset = mList->GetPixelsOffset();
    Press(QPoint(60, 50));
    Release(QPoint(60, 50));
    EXPECT_FALSE(mList->IsDecelerating());
    EXPECT_EQ(clicked.count(), 1);
    // The tapped row is found in the scrolled list: the offset is added to the point and the 4
    // pixel inset taken off.
    EXPECT_EQ(mList->GetSelectedIndex(), (50 - 2 + offset - 2) / H());
}

TEST_F(ListboxTest, OneWheelNotchScrollsOneHundredTwentyPixels)
{
    Fill(100);
    const QPoint at(60, 60);
    // A negative vertical angle turns the wheel down, and the 120 units of one notch scroll 120
    // pixels. No pixel delta is given, so the angle alone decides.
    QWheelEvent down(at, mList->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(mList.get(), &down);
    EXPECT_EQ(mList->GetPixelsOffset(), 120);
    // Two notches up would lead from 120 to -120. The offset is held at 0 instead.
    QWheelEvent up(at, mList->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(mList.get(), &up);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    // A sideways turn has no vertical part and must leave the list where it is.
    QWheelEvent sideways(at, mList->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(mList.get(), &sideways);
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
}

TEST_F(ListboxTest, KeepingTheSelectionVisibleAnimatesOrJumps)
{
    Fill(100);
    mList->SetPixelsOffset(900);
    // The jump flag decides how a hidden row is brought into view: off, the offset glides there in
    // 350 ms, and on, it is set at once.
    mList->SetJumpFlag(false);
    mList->EnsureIndexIsVisible(0);
    QPropertyAnimation *animation = mList->GetOffsetAnimation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), 350);
    EXPECT_EQ(animation->endValue().toInt(), 0);
    EXPECT_EQ(animation->propertyName(), QByteArray("mPixelsOffset"));
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::Linear);
    // The animation needs a running event loop, which this provides for up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(mList->GetPixelsOffset(), 0, 3000);

    mList->SetPixelsOffset(900);
    mList->SetJumpFlag(true);
    mList->EnsureIndexIsVisible(50);
    EXPECT_NE(animation->state(), QAbstractAnimation::Running);
    // The row's middle is placed in the middle of the view: 50 rows and half of one, less half of
    // the 292 visible pixels.
    EXPECT_EQ(mList->GetPixelsOffset(), 50 * H() + H() / 2 - 292 / 2);
}

TEST_F(ListboxTest, TouchDrivesTheSameGestures)
{
    Fill(5);
    QTouchDevice *device = QTest::createTouchDevice();
    // The event is sent when the temporary sequence ends with the statement, so press and release
    // have to be two statements to arrive as two events.
    QTest::touchEvent(mList.get(), device).press(0, RowPoint(2), mList.get());
    QTest::touchEvent(mList.get(), device).release(0, RowPoint(2), mList.get());
    EXPECT_EQ(mList->GetSelectedIndex(), 2);
}
} // namespace

namespace
{
TEST_F(ListboxTest, AMissingInactiveFontIsTracedAndReplaced)
{
    Fill(3);
    const cFontManager *fonts = cFontManager::Instance();
    // The last argument, the style for inactive rows, is deliberately empty. It is used only when
    // an inactive row is drawn, which is why the next line makes one.
    mList->SetFontStyles(fonts->mStyle12White, fonts->mStyle12Grey, fonts->mStyle12Black, sFontStyle{});
    mList->SetItemIsActive(1, false);
    // Made just before the grab, so it collects only what the painting itself reports. One
    // inactive row painted once must give exactly one trace.
    cTraceCollector traces;
    const QImage image = mList->GetListboxBoxWidget()->grab().toImage();
    EXPECT_EQ(traces.Count("Inactive font style has not been set"), 1);
    EXPECT_GT(NonBlackPixels(image, QRect(0, H(), 183, H() - 4)), 0) << "the row is still drawn";
}
} // namespace

#include "QVTQtGUIComponents/AudioSyncListItems.h"

namespace
{
TEST(AudioSyncListItems, NameTheirValuesAndKeepThem)
{
    cClockSourcesListItem bnc(CLOCK_SOURCE_SURFACE_EXT_BNC);
    EXPECT_EQ(bnc.GetDescription(), QStringLiteral("Main Zorvane Surface Ext BNC (96kHz only)"));
    // Ties the named source to the number 11 that the list item must hand back unchanged.
    EXPECT_EQ(bnc.GetClockSource(), 11);
    // The item does not use the press itself, so a tap on it is left for the list to handle as a
    // selection.
    EXPECT_FALSE(bnc.MousePressed(5));
    // The values are plain numbers so that ones outside the enumerations can be tried as well.
    struct sCase
    {
        int mSource;
        const char *mText;
    };
    // 13 is the last source with a name. Both 14 and -1, just beyond the ends, must give an empty
    // text.
    for (const sCase &c : {sCase{0, "Internal (96kHz)"}, sCase{3, "VodAzuv I/O Port 3"}, sCase{4, "PX 1"},
                           sCase{8, "VodAzuv Ext BNC (96kHz only)"}, sCase{10, "Main Zorvane Surface I/O Port 5"},
                           sCase{13, "PX 6"}, sCase{14, ""}, sCase{-1, ""}})
        EXPECT_EQ(cClockSourcesListItem::CreateDescription(static_cast<eClockSource>(c.mSource)),
                  QString(c.mText))
            << c.mSource;
    // Three rates have names, 0 to 2, and 3 is the first value past them, again with an empty
    // text.
    for (const sCase &c : {sCase{0, "44.1kHz (SRC Enabled)"}, sCase{1, "48kHz (SRC Enabled)"},
                           sCase{2, "96kHz (SRC Bypass)"}, sCase{3, ""}})
        EXPECT_EQ(cAESSampleRateListItem::CreateDescription(static_cast<eAESSampleRate>(c.mSource)),
                  QString(c.mText))
            << c.mSource;
    // An item made from a value must keep that value and take its description from the same texts
    // as the static function.
    cAESSampleRateListItem rate(AES_SAMPLE_RATE_48K_SRC);
    EXPECT_EQ(rate.GetSampleRate(), AES_SAMPLE_RATE_48K_SRC);
    EXPECT_EQ(rate.GetDescription(), QStringLiteral("48kHz (SRC Enabled)"));
}
} // namespace
