// Scrolling of the list box: the offset and its limits, the slider, the
// keep-the-selection-visible animation, taps, drags, swipes, the fling and
// the wheel.
#include "QVTQtGUIComponents/ListboxWidget.h"

#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace ListboxScrollingDetail
{
qint64 WallClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// One clock for every list box; gesture timing reads it through Now(), so replacing it makes drags
// and flings repeatable.
cListboxWidget::tMillisecondClock gClock = &WallClock;

// In pixels and compared strictly: a move of 10 is still a tap, 11 starts a drag or swipe.
constexpr int DRAG_THRESHOLD = 10;
constexpr int EDGE_TOLERANCE = 9;
constexpr double SAMPLE_LIMIT = 12.0;
// In milliseconds. A finger that rests longer than this before lifting leaves no samples, so no
// fling follows.
constexpr qint64 SAMPLE_AGE_LIMIT = 200;
constexpr int VELOCITY_CACHE_SIZE = 10;
// In pixels per timer tick. With 40 ms between ticks, 40 is 1000 pixels per second.
constexpr double FLING_LIMIT = 40.0;
// Taken off the speed at each tick. A fling at 40 moves 37, 34 and so on down to 1, which is 247
// pixels in 13 steps, and stops on the 14th tick.
constexpr double DECELERATION = 3.0;

// -1 far outside (ignored), 1 near outside, 0 inside.
int Outside(int value, int extent)
{
    // For an extent of 100: 0 to 100 is inside, -9 to -1 and 101 to 109 are near, and -10 or 110
    // is already far.
    if (value < -EDGE_TOLERANCE || value >= extent + EDGE_TOLERANCE + 1)
        return -1;
    if (value <= -1 || value >= extent + 1)
        return 1;
    return 0;
}
} // namespace ListboxScrollingDetail

// A null clock brings back the wall clock, so gClock can be called without a check.
void cListboxWidget::SetMillisecondClock(tMillisecondClock clock)
{
    ListboxScrollingDetail::gClock = clock != nullptr ? clock : &ListboxScrollingDetail::WallClock;
}

qint64 cListboxWidget::Now()
{
    return ListboxScrollingDetail::gClock();
}

void cListboxWidget::SetDragging(bool dragging)
{
    if (mDragging == dragging)
        return;
    mDragging = dragging;
    emit DraggingChanged(dragging);
}

// Rows are painted 4 scaled pixels shorter than their pitch, and the gap under the last one is not
// counted. At scale 1, ten rows of 40 give 396. Run it before SetScrollerStep, which reads the
// result.
void cListboxWidget::SetMaxListHeight()
{
    mListHeight = static_cast<int>(mItemHeight * mCount - 4 * cScreenScaling::GetScalingFactor());
}

// The step is the number of list pixels per pixel of slider travel. A list of 396 on a surface of
// 200 with a slider of 28 has a maximum offset of 196 and a travel of 172, so about 1.14. Rerun it
// whenever the list height or the surface height changes; the closing clamp pulls back an offset
// that a shorter list no longer allows.
void cListboxWidget::SetScrollerStep()
{
    const int hs = mSurface->height();
    mMaximumOffset = std::max(mListHeight - hs, 0);
    const int travel = hs - mSurface->GetScrollerHeight();
    // A surface no taller than the slider has no travel: one list pixel per
    // pixel keeps the slider arithmetic finite.
    mScrollerStep = travel > 0 ? static_cast<float>(mMaximumOffset) / travel : static_cast<float>(mMaximumOffset);
    ValidateOffset();
}

// The upper limit is applied first: a list shorter than the surface has a negative maximum, and
// the second test turns that into 0.
int cListboxWidget::ValidateThisOffset(int offset)
{
    const int maximum = mListHeight - mSurface->height();
    if (offset > maximum)
        offset = maximum;
    if (offset < 0)
        offset = 0;
    return offset;
}

void cListboxWidget::ValidateOffset()
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset);
}

// Does not clamp, so the value must already be in range; EnsureIndexIsVisible validates the end
// value before it starts the animation.
void cListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    RepaintSurface();
}

// Aims to centre the row: index 5 with rows of 40 on a surface of 200 gives 200 + 20 - 100 = 120.
// Near either end the clamp wins, and index -1 ends at the top.
void cListboxWidget::EnsureIndexIsVisible(int index)
{
    // A running animation would go on overwriting the offset set below.
    mOffsetAnimation->stop();
    const int target = index * mItemHeight + mItemHeight / 2 - mSurface->height() / 2;
    if (mJump)
    {
        // The jump request is good for one use. No repaint is asked for here, as paintEvent calls
        // this before it reads the offset.
        mJump = false;
        mPixelsOffset = ValidateThisOffset(target);
        return;
    }
    const int validated = ValidateThisOffset(target);
    if (validated == mPixelsOffset)
        return;
    mOffsetAnimation->setStartValue(mPixelsOffset);
    mOffsetAnimation->setEndValue(validated);
    mOffsetAnimation->start();
}

void cListboxWidget::UpdateLocation()
{
    if (TakeLocationFlag())
        EnsureIndexIsVisible(mSelectedIndex);
}

// With an offset of 120 and rows of 40, y = 50 gives 168 / 40 = row 4. Below the last row the
// answer is -1 when strict, otherwise the last row or the item count, depending on clampToLast.
// The count can serve as an insert position but not as an index into mItems.
int cListboxWidget::GetIndexOfItemAtLoaction(int y, bool strict, bool clampToLast) const
{
    if (mItems.isEmpty() || mItemHeight <= 0)
        return -1;
    const int index = (mPixelsOffset + y - 2) / mItemHeight;
    if (index < 0)
        return strict ? -1 : 0;
    if (index < mCount)
        return index;
    if (strict)
        return -1;
    return clampToLast ? mCount - 1 : mCount.load();
}

bool cListboxWidget::IsDecelerating() const
{
    return mDecelerationTimer->isActive();
}

void cListboxWidget::StopDeceleration()
{
    if (mDecelerationTimer->isActive())
    {
        mDecelerationTimer->stop();
        mVelocity = 0.0;
    }
}

void cListboxWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cListboxWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cListboxWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

// Mainly horizontal movement is ignored. The angle delta is used directly as pixels, so a common
// wheel notch of 120 moves the list by 120, towards the top when positive.
void cListboxWidget::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y()))
        return;
    mPixelsOffset = ValidateThisOffset(mPixelsOffset - delta.y());
    RepaintSurface();
}

void cListboxWidget::BeginGesture(QPoint point)
{
    if (mItems.isEmpty())
        return;
    SetDragging(false);
    mSwiped = false;
    // Set before the non-selectable exit, so such a list can still be dragged and swiped; it just
    // gets no slider grab and no touched row.
    mLastPoint = point;
    if (mNonSelectable)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    // The slider's rectangle is in surface coordinates and the point in list box coordinates,
    // hence the shift. When nothing can scroll the rectangle is empty and the test fails.
    if (mSurface->GetScrollerRect().translated(mSurface->pos()).contains(point))
    {
        mSliderRemainder = 0.0f;
        mSliderDragging = true;
        return;
    }
    // At scale 1 with an offset of 120 and rows of 40, y = 52 gives (50 + 120 - 2) / 40 = row 4. A
    // press beyond the rows becomes -1, which PrivateItemClicked later ignores.
    int index = (static_cast<int>(point.y() - 2 * s) + mPixelsOffset - 2) / std::max(1, mItemHeight);
    if (index < 0 || index >= mCount)
        index = -1;
    if (index >= 0)
    {
        cAbstractListItem *item = mItems.at(index);
        // An item may use up the press itself; then the touched row stays as it was and no
        // connection is requested. The x value is made relative to the surface, which PlaceSurface
        // puts 4 scaled pixels in.
        if (item != nullptr && item->MousePressed(static_cast<int>(point.x() - 4 * s)))
        {
            RepaintSurface();
            return;
        }
    }
    mTouchedIndex = index;
    emit ConnectionRequested();
    RepaintSurface();
}

void cListboxWidget::UpdateGesture(QPoint point)
{
    if (mSwiped || mItems.isEmpty())
        return;
    // Until the gesture is recognised mLastPoint stays at the press, so these are total distances;
    // in a drag they are the distances since the last move.
    const int dy = point.y() - mLastPoint.y();
    const int dx = point.x() - mLastPoint.x();
    if (mSliderDragging)
    {
        const int hs = mSurface->height();
        // The remainder keeps slider movement too small to change the offset. With a step of 0.5
        // and an offset of 10, one pixel gives position 21 and offset 10.5, cut to 10, so the 1 is
        // kept; the next pixel gives 22 and offset 11, and the remainder returns to 0.
        mSliderRemainder += dy;
        const int old = mPixelsOffset;
        const float step = mScrollerStep;
        const float position = step > 0.0f ? mSliderRemainder + old / step : 0.0f;
        mPixelsOffset = ValidateThisOffset(static_cast<int>(step * position));
        // Movement past the ends of the track is dropped, so the slider answers at once when the
        // pointer turns back.
        if (position < 0 || position > hs - mSurface->GetScrollerHeight())
            mSliderRemainder = 0.0f;
        else if (mPixelsOffset != old && step > 0.0f)
            mSliderRemainder -= mPixelsOffset / step - old / step;
        mLastPoint = point;
        RepaintSurface();
        return;
    }
    if (mDragging)
    {
        mTouchedIndex = -1;
        // The offset runs against the finger, so the content moves with it.
        mPixelsOffset -= dy;
        AdjustVelocityCache(point);
        mPixelsOffset = ValidateThisOffset(mPixelsOffset);
        mLastPoint = point;
        RepaintSurface();
        return;
    }
    const int outsideX = ListboxScrollingDetail::Outside(point.x(), width());
    const int outsideY = ListboxScrollingDetail::Outside(point.y(), height());
    if (outsideX < 0 || outsideY < 0)
        return;
    // Leaving the list box by a few pixels counts as a move even below the threshold; points far
    // outside were dropped above.
    const bool counts = outsideX > 0 || outsideY > 0 || std::abs(dy) > ListboxScrollingDetail::DRAG_THRESHOLD ||
                        (mDetectSwipes && std::abs(dx) > ListboxScrollingDetail::DRAG_THRESHOLD);
    if (!counts)
        return;
    if (mDetectSwipes && std::abs(dx) > std::abs(dy))
    {
        // Blocks further moves until the release, so one gesture sends one swipe signal.
        mSwiped = true;
        if (dx <= 0)
            emit SwipeLeft();
        else
            emit SwipeRight();
        return;
    }
    SetDragging(true);
    mTouchedIndex = -1;
    // The drag is measured from here rather than from the press, otherwise the list would jump by
    // the threshold distance.
    mLastPoint = point;
    mVelocityCache.clear();
    mDragStartPoint = point;
    mDragStartTime = Now();
    mSamplePoint = point;
    mSampleTime = mDragStartTime;
    RepaintSurface();
}

// Samples are in pixels per millisecond, newest first, and positive when the finger moves up, the
// direction in which the offset grows. Two events in the same millisecond give no sample, which
// avoids a division by zero, and implausibly fast ones are dropped.
void cListboxWidget::AdjustVelocityCache(QPoint point)
{
    const qint64 now = Now();
    const qint64 dt = now - mSampleTime;
    if (dt > ListboxScrollingDetail::SAMPLE_AGE_LIMIT)
        mVelocityCache.clear();
    else if (dt != 0)
    {
        const float velocity = static_cast<float>(mSamplePoint.y() - point.y()) / static_cast<float>(dt);
        if (velocity >= -ListboxScrollingDetail::SAMPLE_LIMIT && velocity <= ListboxScrollingDetail::SAMPLE_LIMIT)
        {
            mVelocityCache.prepend(velocity);
            if (mVelocityCache.size() > ListboxScrollingDetail::VELOCITY_CACHE_SIZE)
                mVelocityCache.removeLast();
        }
    }
    mSampleTime = Now();
    mSamplePoint = point;
}

// The newest five samples count fully, older ones half. Five of 1.0 and five of 0.5 give 6.25 /
// 7.5 = 0.83 pixels per millisecond; times 40, the timer interval, that is about 33 pixels per
// tick. An empty cache gives NaN, so EndGesture tests for that first.
double cListboxWidget::WeightedAverageMouseVelocity() const
{
    if (mVelocityCache.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    double weights = 0.0;
    for (int index = 0; index < mVelocityCache.size() && index < ListboxScrollingDetail::VELOCITY_CACHE_SIZE; ++index)
    {
        const double weight = index < 5 ? 1.0 : 0.5;
        sum += weight * mVelocityCache.at(index);
        weights += weight;
    }
    const double speed = 40.0 * sum / weights;
    return std::max(-ListboxScrollingDetail::FLING_LIMIT, std::min(ListboxScrollingDetail::FLING_LIMIT, speed));
}

void cListboxWidget::EndGesture(QPoint point)
{
    if (mItems.isEmpty())
        return;
    if (mSliderDragging)
    {
        mSliderDragging = false;
        return;
    }
    if (mSwiped)
    {
        mTouchedIndex = mSelectedIndex;
        RepaintSurface();
    }
    else if (mDragging)
    {
        AdjustVelocityCache(point);
        // A short drag, or one whose samples have expired, ends where the finger lifts: the last
        // bit of movement is applied and there is no fling.
        if (std::abs(point.y() - mDragStartPoint.y()) < ListboxScrollingDetail::DRAG_THRESHOLD ||
            mVelocityCache.isEmpty())
        {
            StopDeceleration();
            mPixelsOffset += mLastPoint.y() - point.y();
            mLastPoint = point;
            mPixelsOffset = ValidateThisOffset(mPixelsOffset);
        }
        else
        {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            mVelocity = WeightedAverageMouseVelocity();
        }
    }
    else
    {
        // A tap also halts a list that is still gliding.
        StopDeceleration();
        if (rect().contains(point))
            PrivateItemClicked(mTouchedIndex);
        // Must follow the click, which may have changed the selection. If the click was refused,
        // the highlight goes back to the selected row.
        mTouchedIndex = mSelectedIndex;
        RepaintSurface();
    }
    SetDragging(false);
    mSwiped = false;
}

// Slows down first and then moves. The max and min stop at exactly 0.0, so the comparison below is
// reliable and the speed cannot change sign.
void cListboxWidget::DecelerationTimeout()
{
    if (mVelocity > 0)
        mVelocity = std::max(0.0, mVelocity - ListboxScrollingDetail::DECELERATION);
    else if (mVelocity < 0)
        mVelocity = std::min(0.0, mVelocity + ListboxScrollingDetail::DECELERATION);
    if (mVelocity == 0.0)
    {
        mDecelerationTimer->stop();
        return;
    }
    mPixelsOffset = ValidateThisOffset(static_cast<int>(mPixelsOffset + mVelocity));
    RepaintSurface();
}
