// The scene list box of the scene import screen and the cue-list editor:
// the allowed range, the go scene kept in view, surface-control
// positioning, the rows' looks, and scenes dragged out and dropped in
// (QDrag::exec needs a window system: the drag is captured, and drops are
// the events a drag delivers, sent to the list).
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropScenesListboxWidgetListener.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace ScenesDropListboxTestDetail
{
// The count tells whether a drag began at all; the bytes are those of the latest one.
struct sCapturedDrag
{
    int mCount = 0;
    QByteArray mBytes;
};
sCapturedDrag gDrag;

// Takes the place of the real drag start and returns at once, so the mouse events that follow in a
// test still reach the list.
void CaptureDrag(QDrag *drag)
{
    ++gDrag.mCount;
    gDrag.mBytes = drag->mimeData()->data("text/plain");
}

// Keeps the list and the payload of each drop at the same position in two vectors. It never
// accepts the event itself, so an accepted drop in the tests is the list's own answer.
class cRecordingListener : public cDragAndDropScenesListboxWidgetListener
{
public:
    void ItemDropped(QWidget *listbox, QDropEvent *event) override
    {
        mListboxes.push_back(listbox);
        mBytes.push_back(event->mimeData()->data("text/plain"));
    }
    std::vector<QWidget *> mListboxes;
    std::vector<QByteArray> mBytes;
};

class ScenesDropListboxTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
        // The starter is static and outlives the test, hence the reset in TearDown. Clearing gDrag
        // lets each test count its drags from zero.
        cDragAndDropListboxWidget::SetDragStarter(&CaptureDrag);
        gDrag = sCapturedDrag();
        // The length is given because the payload begins with a zero byte, where a plain C string
        // would end. The two bytes are index 7, high byte first.
        mData.setData("text/plain", QByteArray("\x00\x07", 2));
    }
    void TearDown() override
    {
        mList.reset();
        cDragAndDropListboxWidget::SetDragStarter(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // Builds a shown list whose row texts count from 1, so index 0 reads "1) Scene". Each call
    // destroys the list before it, and references returned by earlier calls must not be used
    // afterwards.
    cDragAndDropScenesListboxWidget &Make(int count, int height = 400)
    {
        mList = std::make_unique<cDragAndDropScenesListboxWidget>(0, nullptr);
        mList->resize(220, height);
        for (int index = 0; index < count; ++index)
            mList->AddItemLater(QString("%1) Scene").arg(index + 1));
        mList->UpdateingListIsComplete();
        mList->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mList.get()));
        mList->UpdateScenesList();
        return *mList;
    }
    // Delivers the event synchronously and returns whether the list accepted it. A leave event
    // carries no answer and reports true; a type other than the three tested here is sent as a
    // drop.
    bool Send(QEvent::Type type, QPoint point)
    {
        if (type == QEvent::DragEnter)
        {
            QDragEnterEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mList.get(), &event);
            return event.isAccepted();
        }
        if (type == QEvent::DragMove)
        {
            QDragMoveEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mList.get(), &event);
            return event.isAccepted();
        }
        if (type == QEvent::DragLeave)
        {
            QDragLeaveEvent event;
            QApplication::sendEvent(mList.get(), &event);
            return true;
        }
        QDropEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mList.get(), &event);
        return event.isAccepted();
    }
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt reports no button as the cause of a move and lists the held one only among the
        // pressed buttons.
        const Qt::MouseButton pressed = type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent event(type, point, mList->mapToGlobal(point), pressed, button, Qt::NoModifier);
        QApplication::sendEvent(mList.get(), &event);
    }
    // Indexes come out in ascending order, so the result can be compared directly with an expected
    // vector.
    std::vector<int> Inactive() const
    {
        std::vector<int> inactive;
        for (int i = 0; i < mList->Count(); ++i)
            if (mList->IsItemAppearingInactive(i))
                inactive.push_back(i);
        return inactive;
    }

    double mFactor = 1.0;
    std::unique_ptr<cDragAndDropScenesListboxWidget> mList;
    // The drag and drop events carry only a pointer to this, so it has to outlive each of them.
    QMimeData mData;
};

TEST_F(ScenesDropListboxTest, StartsWithTheWholeRangeAndNoGoOrDrop)
{
    cDragAndDropScenesListboxWidget &list = Make(30);
    EXPECT_EQ(list.GetAllowedFirstScene(), 0);
    // The default range covers the 500 possible scenes and not just the 30 rows that exist.
    EXPECT_EQ(list.GetAllowedLastScene(), 499);
    EXPECT_EQ(list.GetGoIndex(), -1);
    EXPECT_EQ(list.GetDropIndex(), -1);
    EXPECT_EQ(list.mDropMode, 0);
    EXPECT_FALSE(list.mDragEnabled);
    EXPECT_EQ(list.mDropListener, nullptr);
    EXPECT_FALSE(list.IsCueListSelected());
    EXPECT_TRUE(list.acceptDrops());
    EXPECT_FALSE(list.testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_TRUE(list.GetScenesBox()->GetHighlightSelection());
    EXPECT_FALSE(list.GetScenesBox()->GetCuelistEditor());
    EXPECT_EQ(list.GetListboxBoxWidget(), list.GetScenesBox());
    EXPECT_TRUE(Inactive().empty());
    // 0xFFFF is the unsigned form of "none" and becomes -1; other indexes pass unchanged.
    EXPECT_EQ(cDragAndDropScenesListboxWidget::ConvertSet({1, 0xFFFF, 499}), (QSet<int>{1, -1, 499}));
}

TEST_F(ScenesDropListboxTest, ItemsOutsideTheAllowedRangeLookInactiveUnlessTheCueListIsInUse)
{
    cDragAndDropScenesListboxWidget &list = Make(30);
    list.SetAllowedScenesStartNumber(10);
    list.SetAllowedScenesEndNumber(20);
    // Both bounds are inclusive: with 10 and 20, rows 0 to 9 and 21 to 29 look inactive, 19 in
    // all.
    std::vector<int> outside;
    for (int i = 0; i < 30; ++i)
        if (i < 10 || i > 20)
            outside.push_back(i);
    EXPECT_EQ(Inactive(), outside);

    // 500 is one past the last scene, 499. It lifts the whole range, so the rows below 10 look
    // active too.
    list.SetAllowedScenesEndNumber(500);
    EXPECT_TRUE(Inactive().empty()) << "a bound above the last scene lifts the range";
    // The start of 10 was kept while the range was lifted, so the same rows turn inactive again.
    list.SetAllowedScenesEndNumber(20);
    EXPECT_EQ(Inactive(), outside);
    list.SetAllowedScenesStartNumber(500);
    EXPECT_TRUE(Inactive().empty());
    list.SetAllowedScenesStartNumber(10);
    // The cue list only suspends the range; both bounds take effect again once it is deselected.
    list.SetCueListSelected(true);
    EXPECT_TRUE(Inactive().empty());
    list.SetCueListSelected(false);
    EXPECT_EQ(Inactive(), outside);
}

// A position from 0 to 1 is scaled to the last index and rounded: with 500 rows 0.5 gives 249.5,
// so row 250. The row is then held to the allowed range unless the cue list is selected.
TEST_F(ScenesDropListboxTest, TheSurfaceControlSelectsWithinTheAllowedRange)
{
    struct sCase
    {
        const char *mName;
        int mCount;
        UWORD mFirst, mLast;
        bool mCueList;
        float mPosition;
        int mSelected;
        // When the row was held, the position is that of the row really selected: 1.0 held at row
        // 20 is stored as 20 / 499, about 0.04. Otherwise the requested position is kept, even
        // with one item, where each position means row 0.
        float mStored;
    };
    const sCase cases[] = {
        {"the end of 500", 500, 0, 499, false, 1.0f, 499, 1.0f},
        {"held at the last allowed", 500, 0, 20, false, 1.0f, 20, 20.0f / 499},
        {"held at the first allowed", 500, 10, 20, false, 0.0f, 10, 10.0f / 499},
        {"within the range", 500, 10, 300, false, 0.5f, 250, 0.5f},
        {"the cue list is not held", 500, 0, 20, true, 1.0f, 499, 1.0f},
        {"one item in the cue list", 1, 0, 499, true, 0.7f, 0, 0.7f},
        {"one item in the cue list, at 0", 1, 0, 499, true, 0.0f, 0, 0.0f},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cDragAndDropScenesListboxWidget &list = Make(c.mCount);
        list.SetAllowedScenesStartNumber(c.mFirst);
        list.SetAllowedScenesEndNumber(c.mLast);
        list.SetCueListSelected(c.mCueList);
        // The list is new and has no selection, so even a move to row 0 counts as a change.
        QSignalSpy moved(&list, &cListboxWidget::NetworkItemChanged);
        list.UpdateToPos(c.mPosition);
        EXPECT_EQ(list.GetSelectedIndex(), c.mSelected);
        EXPECT_EQ(list.GetTouchedIndex(), c.mSelected);
        EXPECT_NEAR(list.GetPosition(), c.mStored, 1e-6);
        EXPECT_EQ(moved.count(), 1);
        EXPECT_TRUE(list.GetJumpFlag());
        EXPECT_TRUE(list.GetLocationFlag());
        // The same index again is no change.
        list.UpdateToPos(c.mPosition);
        EXPECT_EQ(moved.count(), 1);
    }
}

TEST_F(ScenesDropListboxTest, TheSurfaceControlPositionFromAnotherThreadSelectsOnTheGUIThread)
{
    cDragAndDropScenesListboxWidget &list = Make(500);
    // The join guarantees that the call has returned before the checks run.
    std::thread dispatch([&] { list.UpdateToPos(1.0f); });
    dispatch.join();
    EXPECT_FLOAT_EQ(list.GetPosition(), 1.0f);
    // The position is stored at once on the calling thread, while the selection waits for the GUI
    // thread's event loop.
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    QApplication::processEvents();
    EXPECT_EQ(list.GetSelectedIndex(), 499);
}

// The order of the table follows the precedence: outside the range, drop target in overwrite mode,
// current scene in the cue-list editor, then touched, then plain.
TEST_F(ScenesDropListboxTest, EachRowTakesTheFirstLookThatApplies)
{
    cDragAndDropScenesListboxWidget &list = Make(30);
    cDragAndDropScenesListboxBoxWidget *box = list.GetScenesBox();
    list.SetAllowedScenesStartNumber(2);
    // The current scene changes here and so becomes the touched row. The next call keeps 5 and
    // moves the touch to 9, which leaves row 5 with no touched look.
    list.SetCurrentAndGoIndex(5, 8);
    list.SetCurrentAndGoIndex(5, 9); // only the go scene changes: it is touched
    list.SetDropIndex(7);
    struct sLook
    {
        int mIndex;
        bool mEditor;
        int mDropMode;
        // Compared by address: the box returns a pointer to one of its own pixmaps.
        const QPixmap *mImage;
        // These flags are separate from the image. Row 1 is reported as selected and inactive
        // although it uses the default pixmap.
        bool mSelected, mTouched, mInactive;
    };
    const sLook looks[] = {
        {1, false, 0, &box->GetDefaultPixmap(), true, false, true},
        {7, false, 1, &box->GetOverwritePixmap(), true, false, false},
        {7, false, 0, &box->GetDefaultPixmap(), false, false, false},
        {5, true, 0, &box->GetSelectedPixmap(), true, false, false},
        {5, false, 0, &box->GetDefaultPixmap(), false, false, false},
        {9, false, 0, &box->GetTouchedPixmap(), false, true, false},
        {12, false, 0, &box->GetDefaultPixmap(), false, false, false},
    };
    // Comparing addresses would succeed even if the images had failed to load, so that is ruled
    // out first.
    ASSERT_FALSE(box->GetOverwritePixmap().isNull());
    ASSERT_FALSE(box->GetSelectedPixmap().isNull());
    for (const sLook &look : looks)
    {
        SCOPED_TRACE(testing::Message() << "row " << look.mIndex << " editor " << look.mEditor << " mode "
                                        << look.mDropMode);
        list.SetCuelistEditor(look.mEditor);
        list.mDropMode = look.mDropMode;
        bool selected = false, touched = false, inactive = false;
        const QPixmap *image =
            box->GetPixmapForItem(UWORD(look.mIndex), list.GetItemAtIndex(look.mIndex), selected, touched, inactive);
        EXPECT_EQ(image, look.mImage);
        EXPECT_EQ(selected, look.mSelected);
        EXPECT_EQ(touched, look.mTouched);
        EXPECT_EQ(inactive, look.mInactive);
    }
}

TEST_F(ScenesDropListboxTest, SettingTheSameCurrentAndGoScenesTwiceScrollsOnce)
{
    cDragAndDropScenesListboxWidget &list = Make(500);
    QPropertyAnimation *scroll = list.GetOffsetAnimation();
    list.SetCurrentAndGoIndex(5, 6);
    EXPECT_EQ(scroll->state(), QAbstractAnimation::Running);
    EXPECT_EQ(list.GetSelectedIndex(), 5);
    EXPECT_EQ(list.GetTouchedIndex(), 5) << "the current scene changed";
    EXPECT_EQ(list.GetGoIndex(), 6);
    // Stopped by hand so that a second start by the repeated call would show.
    scroll->stop();
    list.SetCurrentAndGoIndex(5, 6);
    EXPECT_EQ(scroll->state(), QAbstractAnimation::Stopped);
    list.SetCurrentAndGoIndex(5, 7);
    EXPECT_EQ(list.GetTouchedIndex(), 7) << "only the go scene changed";
    // Indexes past the end become the last item.
    list.SetCurrentAndGoIndex(800, 900);
    EXPECT_EQ(list.GetSelectedIndex(), 499);
    EXPECT_EQ(list.GetGoIndex(), 499);
}

TEST_F(ScenesDropListboxTest, TheGoSceneIsKeptInViewBesideTheCurrentOne)
{
    cDragAndDropScenesListboxWidget &list = Make(500);
    const int h = list.GetItemHeight();
    const int v = list.GetListboxBoxWidget()->height();
    ASSERT_GT(h, 0);
    // A distance between half the view and the view less a row.
    const int k = (v / 2 + h - 1) / h;
    ASSERT_LT(k * h, v - h);
    // The scroll offset that puts the middle of row g at the middle of the view. With h 40 and v
    // 400, row 100 gives 4000 + 20 - 200 = 3820.
    auto centred = [&](int g) { return g * h + h / 2 - v / 2; };
    struct sCase
    {
        const char *mName;
        int mCurrent, mGo;
        int mTarget;
    };
    // Centring the go scene would push the current one out of view at distance k, yet both still
    // fit. The current scene is therefore set against the edge away from the go scene: its top at
    // the view's top, or its bottom at the view's bottom.
    const sCase cases[] = {
        {"no go scene: the current one centred", 100, -1, centred(100)},
        {"no current scene: the go scene centred", -1, 100, centred(100)},
        {"close: the go scene centred", 100, 101, centred(101)},
        {"further down: the current scene at the top", 100, 100 + k, 100 * h},
        {"further up: the current scene at the bottom", 100 + k, 100, (100 + k) * h + h - v},
        {"far apart: the go scene centred", 100, 200, centred(200)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Each target is reached in two ways: by an animation, whose end value is read, and by a
        // jump that sets the offset directly.
        for (bool jump : {false, true})
        {
            SCOPED_TRACE(jump);
            // A new list each time, since setting the same two scenes again would not scroll.
            Make(500);
            QPropertyAnimation *scroll = mList->GetOffsetAnimation();
            mList->SetJumpFlag(false);
            mList->SetCurrentAndGoIndex(c.mCurrent, c.mGo);
            if (!jump)
            {
                ASSERT_EQ(scroll->state(), QAbstractAnimation::Running);
                EXPECT_EQ(scroll->endValue().toInt(), c.mTarget);
                scroll->stop();
                continue;
            }
            scroll->stop();
            mList->SetPixelsOffset(0);
            mList->SetJumpFlag(true);
            // -1 names no row, so the target comes from the current and go scenes set above. The
            // jump flag is used up by this one call.
            mList->EnsureIndexIsVisible(-1);
            EXPECT_EQ(mList->GetPixelsOffset(), c.mTarget);
            EXPECT_FALSE(mList->GetJumpFlag());
            EXPECT_NE(scroll->state(), QAbstractAnimation::Running);
        }
    }
    // A target beyond the ends is held to the list.
    Make(500);
    mList->SetJumpFlag(false);
    // Centring row 0 would need a negative offset. It is held to 0, where the list already stands,
    // so no animation starts.
    mList->SetCurrentAndGoIndex(-1, 0);
    EXPECT_NE(mList->GetOffsetAnimation()->state(), QAbstractAnimation::Running) << "already at the top";
    mList->SetCurrentAndGoIndex(499, 499);
    ASSERT_EQ(mList->GetOffsetAnimation()->state(), QAbstractAnimation::Running);
    // The greatest offset is the one at which the last row ends at the bottom of the view.
    EXPECT_EQ(mList->GetOffsetAnimation()->endValue().toInt(),
              mList->GetListHeight() - mList->GetListboxBoxWidget()->height());
}

// The sideways distance is measured from the press and not from the last move: the step from 75 to
// 76 is one pixel but makes 26 in all.
TEST_F(ScenesDropListboxTest, OnlyASidewaysMoveOfTwentySixPixelsDragsTheScene)
{
    cDragAndDropScenesListboxWidget &list = Make(500);
    list.mDragEnabled = true;
    const int h = list.GetItemHeight();
    QSignalSpy pressed(&list, &cDragAndDropScenesListboxWidget::MousePressed);
    // A right-button press is ignored and starts neither a scroll nor a drag.
    Mouse(QEvent::MouseButtonPress, QPoint(50, 3 * h + h / 2), Qt::RightButton);
    EXPECT_EQ(pressed.count(), 0);

    // Vertical only: the list scrolls, nothing is dragged.
    Mouse(QEvent::MouseButtonPress, QPoint(50, 300));
    EXPECT_EQ(pressed.count(), 1);
    Mouse(QEvent::MouseMove, QPoint(50, 150));
    Mouse(QEvent::MouseMove, QPoint(50, 10));
    EXPECT_GT(list.GetPixelsOffset(), 0);
    EXPECT_EQ(gDrag.mCount, 0);
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 10));
    // The release may leave the list scrolling. It is stopped and put back to the top so that 3 *
    // h is again the top of row 3.
    list.GetOffsetAnimation()->stop();
    list.SetPixelsOffset(0);

    Mouse(QEvent::MouseButtonPress, QPoint(50, 3 * h + h / 2));
    Mouse(QEvent::MouseMove, QPoint(75, 3 * h + h / 2));
    EXPECT_EQ(gDrag.mCount, 0) << "25 pixels";
    Mouse(QEvent::MouseMove, QPoint(76, 3 * h + h / 2));
    ASSERT_EQ(gDrag.mCount, 1);
    EXPECT_EQ(gDrag.mBytes, QByteArray("\x00\x03", 2));
    Mouse(QEvent::MouseButtonRelease, QPoint(76, 3 * h + h / 2));

    // The index travels high byte first.
    list.SetPixelsOffset(258 * h);
    Mouse(QEvent::MouseButtonPress, QPoint(50, h / 2));
    // Forty pixels to the left: a drag starts in either direction.
    Mouse(QEvent::MouseMove, QPoint(10, h / 2));
    ASSERT_EQ(gDrag.mCount, 2);
    EXPECT_EQ(gDrag.mBytes, QByteArray("\x01\x02", 2));
    Mouse(QEvent::MouseButtonRelease, QPoint(10, h / 2));
}

TEST_F(ScenesDropListboxTest, DropsReachTheListenerAndNothingIsTakenWithoutOne)
{
    cDragAndDropScenesListboxWidget &list = Make(30);
    // Entering is accepted even without a listener; only the drop is refused, and no boundary is
    // left behind.
    EXPECT_TRUE(Send(QEvent::DragEnter, QPoint(50, 50)));
    EXPECT_FALSE(Send(QEvent::Drop, QPoint(50, 50))) << "no listener";
    EXPECT_EQ(list.GetDropIndex(), -1);

    cRecordingListener listener;
    list.mDropListener = &listener;
    EXPECT_TRUE(Send(QEvent::DragEnter, QPoint(50, 50)));
    EXPECT_NE(list.GetDropIndex(), -1);
    EXPECT_TRUE(Send(QEvent::Drop, QPoint(50, 50)));
    // Must hold before the first elements are read below.
    ASSERT_EQ(listener.mListboxes.size(), 1u);
    EXPECT_EQ(listener.mListboxes[0], &list);
    EXPECT_EQ(listener.mBytes[0], QByteArray("\x00\x07", 2));
    // A completed drop clears the boundary, just as leaving does.
    EXPECT_EQ(list.GetDropIndex(), -1);

    // Leaving clears the boundary.
    Send(QEvent::DragEnter, QPoint(50, 50));
    Send(QEvent::DragLeave, QPoint());
    EXPECT_EQ(list.GetDropIndex(), -1);
}

// The drop index is the boundary above the row of that number, so 3 lies above row 3 and 4 below
// it.
TEST_F(ScenesDropListboxTest, TheDropBoundaryMovesBelowARowTwoPixelsPastItsMiddle)
{
    cDragAndDropScenesListboxWidget &list = Make(30);
    cRecordingListener listener;
    list.mDropListener = &listener;
    const int h = list.GetItemHeight();
    ASSERT_EQ(list.GetPixelsOffset(), 0);
    const int middle = 3 * h + h / 2;
    Send(QEvent::DragEnter, QPoint(50, middle));
    // With an odd row height the middle lies half a pixel lower.
    Send(QEvent::DragMove, QPoint(50, middle + 1 + h % 2));
    EXPECT_EQ(list.GetDropIndex(), 3);
    Send(QEvent::DragMove, QPoint(50, middle + 2 + h % 2));
    EXPECT_EQ(list.GetDropIndex(), 4);

    // Insert mode: a red bar across the boundary below row 3.
    QImage image = list.GetListboxBoxWidget()->grab().toImage();
    image.save("/tmp/shots/scene-list-mid-drop.png");
    // The bar runs from 6 pixels above the boundary to 2 below it, so 2 above falls inside and 8
    // below is well clear.
    const QColor bar = image.pixelColor(20, 4 * h - 2);
    EXPECT_GT(bar.red(), 180) << bar.name().toStdString();
    EXPECT_LT(bar.green(), 80) << bar.name().toStdString();
    EXPECT_LT(image.pixelColor(20, 4 * h + 8).red(), 180) << "the bar is 8 pixels high";

    // Overwrite mode: row 4 takes the overwrite look and no bar is drawn.
    list.mDropMode = 1;
    // The mode was assigned straight to the field, so the list is refreshed before it is drawn
    // again.
    list.UpdateList();
    image = list.GetListboxBoxWidget()->grab().toImage();
    EXPECT_NE(image.pixelColor(20, 4 * h - 2), bar);
    bool selected = false, touched = false, inactive = false;
    EXPECT_EQ(list.GetScenesBox()->GetPixmapForItem(4, list.GetItemAtIndex(4), selected, touched, inactive),
              &list.GetScenesBox()->GetOverwritePixmap());
    Send(QEvent::DragLeave, QPoint());
}
// Over an empty scene list the drop boundary is 0, and in insert mode the
// lower two pixels of the red bar show at the top of the list.
TEST_F(ScenesDropListboxTest, AnEmptySceneListShowsTheInsertBarAtItsTop)
{
    cDragAndDropScenesListboxWidget &list = Make(0);
    cRecordingListener listener;
    list.mDropListener = &listener;
    // There is no row under the pointer, at this height or at 300 below, so the boundary can only
    // be 0.
    EXPECT_TRUE(Send(QEvent::DragEnter, QPoint(50, 120)));
    EXPECT_EQ(list.GetDropIndex(), 0);
    Send(QEvent::DragMove, QPoint(50, 300));
    EXPECT_EQ(list.GetDropIndex(), 0);
    const QImage image = list.GetListboxBoxWidget()->grab().toImage();
    for (int y : {0, 1})
    {
        const QColor bar = image.pixelColor(20, y);
        EXPECT_GT(bar.red(), 180) << y << " " << bar.name().toStdString();
        EXPECT_LT(bar.green(), 80) << y << " " << bar.name().toStdString();
    }
    EXPECT_LT(image.pixelColor(20, 3).red(), 180) << "only two pixels of the bar show";
    Send(QEvent::DragLeave, QPoint());
    EXPECT_EQ(list.GetDropIndex(), -1);
}
} // namespace ScenesDropListboxTestDetail
