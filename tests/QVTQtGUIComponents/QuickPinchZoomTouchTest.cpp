// The pinch-zoom item in a real Qt Quick window, fed by touch-screen,
// mouse and wheel events: what it leaves to the child under the finger or
// the pointer, the axis lock, the pinch past the limit and the settle back,
// the tap that zooms in, the rests of narrow and wide content, the wheel's
// steps and the values a new item starts with.
#include "QVTQtGUIComponents/QuickPinchZoom.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace QuickPinchZoomTouchTestDetail
{
// Content of a fixed size at zoom 1.
class cFixedContent : public cZoomedContentObject
{
public:
    cFixedContent(double width, double height) : mWidth(width), mHeight(height) {}
    // The size grows in proportion to the zoom: a width of 5000 is 2500 at zoom 0.5.
    double contentWidth(double zoom) const override { return mWidth * zoom; }
    double contentHeight(double zoom) const override { return mHeight * zoom; }
    // Public, so a test can resize the content while the item uses it. Writing here emits no
    // signal; a test that wants the item told emits contentWidthChanged() itself.
    double mWidth;
    double mHeight;
};

// A cell under the fingers: it takes touches and records them.
class cTouchedChild : public QQuickItem
{
public:
    explicit cTouchedChild(QQuickItem *parent) : QQuickItem(parent)
    {
        // An item gets neither touches nor mouse buttons unless it asks for them, and this child
        // has to be a real rival for the fingers.
        setAcceptTouchEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    std::vector<QEvent::Type> mTypes;

protected:
    void touchEvent(QTouchEvent *event) override
    {
        mTypes.push_back(event->type());
        // Accepting the begin makes the child the receiver of the updates and the end, until the
        // item above it in the parent chain takes the touch away.
        event->accept();
    }
    bool event(QEvent *event) override
    {
        // A cancel is noted here, before the base class handles the event. The drag test looks for
        // it as the last entry and does not count cancels.
        if (event->type() == QEvent::TouchCancel)
            mTypes.push_back(QEvent::TouchCancel);
        return QQuickItem::event(event);
    }
};

// Where content point p is drawn on the item.
QPointF OnItem(const cQuickPinchZoom &zoom, const QPointF &p)
{
    // The origin is the content point that a change of zoom leaves in place: for p equal to the
    // origin the zoom drops out and origin plus offset remains. With origin and offset at 0 and
    // zoom 0.5, (300, 200) is drawn at (150, 100).
    return p * zoom.zoom() + zoom.origin() * (1 - zoom.zoom()) + zoom.offset();
}
} // namespace QuickPinchZoomTouchTestDetail

// Each test gets a new window of 800 x 600 with the item filling it and a recording child filling
// the item, so a press anywhere lands on the child first. Window, item and scene coordinates are
// therefore the same numbers. The content object is left to the test, through UseContent().
class QuickPinchZoomTouchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mDevice = QTest::createTouchDevice(QTouchDevice::TouchScreen);
        mWindow = std::make_unique<QQuickWindow>();
        mWindow->resize(800, 600);
        mZoom = new cQuickPinchZoom(mWindow->contentItem());
        mZoom->setSize(QSizeF(800, 600));
        // The child has the item as its parent and goes with it, so the raw pointer must not be
        // used once the window is gone.
        mChild = new QuickPinchZoomTouchTestDetail::cTouchedChild(mZoom);
        mChild->setSize(QSizeF(800, 600));
        mWindow->show();
        // Input sent to a window that is not yet on screen may be lost. A failure here keeps the
        // test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
    }
    // The window and its items go before mContent. Left to the members' own order, the content
    // declared last would be freed first, while the item still points at it.
    void TearDown() override { mWindow.reset(); }

    // The item gets a plain pointer and the fixture stays the owner. Call it once in a test: a
    // second call would free the old content before the item hears of the new one.
    void UseContent(double width, double height)
    {
        mContent = std::make_unique<QuickPinchZoomTouchTestDetail::cFixedContent>(width, height);
        mZoom->setContentObject(mContent.get());
    }
    // The window holds touch moves back until its next frame: it draws
    // one, so the item has them.
    void Flush()
    {
        // The spy exists before the frame is requested, so the swap cannot slip by unseen. The
        // wait ends after a second at the latest, and the events posted meanwhile are then
        // delivered.
        QSignalSpy frame(mWindow.get(), &QQuickWindow::frameSwapped);
        mWindow->update();
        frame.wait(1000);
        QCoreApplication::processEvents();
    }
    bool Settled()
    {
        // Returns at once when the item is already at rest and false when it still moves after 3
        // seconds, so callers check the result.
        return QTest::qWaitFor([&] { return !mZoom->moving(); }, 3000);
    }

    QTouchDevice *mDevice = nullptr;
    std::unique_ptr<QQuickWindow> mWindow;
    cQuickPinchZoom *mZoom = nullptr;
    QuickPinchZoomTouchTestDetail::cTouchedChild *mChild = nullptr;
    std::unique_ptr<QuickPinchZoomTouchTestDetail::cFixedContent> mContent;
};

TEST_F(QuickPinchZoomTouchTest, PropertiesEmitOnlyOnChangeAndTheOriginMovesNothingOnScreen)
{
    using namespace QuickPinchZoomTouchTestDetail;
    EXPECT_DOUBLE_EQ(mZoom->minZoomOvershoot(), 0.15);
    EXPECT_DOUBLE_EQ(mZoom->maxZoomOvershoot(), 1.2);
    EXPECT_DOUBLE_EQ(mZoom->scaleFactor(), 100.0);
    QSignalSpy under(mZoom, &cQuickPinchZoom::minZoomOvershootChanged);
    QSignalSpy over(mZoom, &cQuickPinchZoom::maxZoomOvershootChanged);
    QSignalSpy scale(mZoom, &cQuickPinchZoom::scaleFactorChanged);
    QSignalSpy offset(mZoom, &cQuickPinchZoom::offsetChanged);
    mZoom->setMinZoomOvershoot(0.15);
    mZoom->setMaxZoomOvershoot(1.2);
    mZoom->setScaleFactor(100.0);
    mZoom->setOffset(mZoom->offset());
    mZoom->setOrigin(mZoom->origin());
    // Counts are not negative, so a sum of 0 means that none of the four signals came.
    EXPECT_EQ(under.count() + over.count() + scale.count() + offset.count(), 0);
    mZoom->setMaxZoomOvershoot(1.5);
    EXPECT_EQ(over.count(), 1);

    mZoom->setZoom(0.5);
    // With origin and offset still at 0 the point is drawn at (150, 100).
    const QPointF before = OnItem(*mZoom, QPointF(300, 200));
    QSignalSpy origin(mZoom, &cQuickPinchZoom::originChanged);
    mZoom->setOrigin(QPointF(100, 50));
    EXPECT_EQ(origin.count(), 1);
    EXPECT_EQ(offset.count(), 1);
    // The new origin adds (100, 50) * (1 - 0.5) = (50, 25) to every drawn point, and the offset
    // takes the same amount off again.
    EXPECT_EQ(mZoom->offset(), QPointF(-50, -25));
    EXPECT_EQ(OnItem(*mZoom, QPointF(300, 200)), before);

    cTraceCollector traces;
    // A zoom of 0 would shrink the content to nothing. The setter refuses it, keeps 0.5 and leaves
    // one trace; the collector has to exist before the call to catch it.
    mZoom->setZoom(0.0);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    EXPECT_EQ(traces.Count(QStringLiteral("must be above 0")), 1);
}

TEST_F(QuickPinchZoomTouchTest, ADragOfUpToTwentyPixelsStaysTheChildsAndALongerOneIsCancelledForIt)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    QSignalSpy moving(mZoom, &cQuickPinchZoom::movingChanged);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(400, 300), mWindow.get());
    // The distance is the sum of both directions, 8 left and 10 up, which stays within the 20.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(392, 290), mWindow.get()); // 18 pixels
    Flush();
    EXPECT_EQ(mChild->mTypes, (std::vector<QEvent::Type>{QEvent::TouchBegin, QEvent::TouchUpdate}));
    EXPECT_FALSE(mZoom->moving()) << "gesturing " << mZoom->gesturing() << " animating " << mZoom->animating();
    // From the press this is 30 + 50 = 80 pixels, so the item takes the gesture over.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(370, 250), mWindow.get());
    Flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(mChild->mTypes.back(), QEvent::TouchCancel) << "taken from the child";
    // The one update is the short move; the long one reached the child as a cancel instead.
    EXPECT_EQ(std::count(mChild->mTypes.begin(), mChild->mTypes.end(), QEvent::TouchUpdate), 1);
    EXPECT_TRUE(mZoom->moving());
    // One change, from rest to moving. It is read before the release, since coming to rest emits
    // again.
    EXPECT_EQ(moving.count(), 1);
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(370, 250), mWindow.get());
    EXPECT_TRUE(Settled());
    EXPECT_FALSE(mZoom->gesturing());
}

TEST_F(QuickPinchZoomTouchTest, AMostlyVerticalDragPansVerticallyUntilItHasGoneFarEnoughSideways)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    mZoom->setCellSize(0); // no grid: the rest is where the fingers left it
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(400, 400), mWindow.get());
    const QPointF start = mZoom->offset();
    // 5 sideways against 60 up locks the pan to the vertical. The offset gets the full 60: the
    // first 20 pixels, which decide whose touch it is, are not lost.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(395, 340), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(0, -60)) << "vertical only";
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(380, 300), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(0, -100)) << "20 sideways is less than half of 100";
    // Now 60 sideways from the press is more than half of 100 and the lock opens. The pan goes on
    // from the last position, 380 to 340, which gives -40: the 20 pixels made under the lock are
    // not caught up, so the content does not jump.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(340, 300), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(-40, -100)) << "60 sideways: free from now on";
    // 10 left and 10 down are both followed in full, as the lock does not come back within the
    // gesture.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(330, 310), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(-50, -90));
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(330, 310), mWindow.get());
    EXPECT_TRUE(Settled());
    EXPECT_EQ(mZoom->offset() - start, QPointF(-50, -90)) << "no snap without a cell size";
}

TEST_F(QuickPinchZoomTouchTest, APinchPastTheLimitSlowsAndSettlesBackOntoTheGrid)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.9);
    // Two fingers 100 apart, with zoom 0.9 leaving little room below the maximum of 1.0.
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(350, 300), mWindow.get()).press(1, QPoint(450, 300),
                                                                                              mWindow.get());
    double last = mZoom->zoom();
    // Not compared before it is replaced: the first step starts from 0.9, which is not past the
    // limit.
    double lastStep = 1.0;
    for (int step = 1; step <= 6; ++step)
    {
        // Each step widens the distance by 20, from 100 to 220 after six. In plain proportion that
        // would be a zoom of 0.9 * 2.2 = 1.98, far above what the checks below allow.
        QTest::touchEvent(mWindow.get(), mDevice)
            .move(0, QPoint(350 - 10 * step, 300), mWindow.get())
            .move(1, QPoint(450 + 10 * step, 300), mWindow.get());
        Flush();
        EXPECT_GT(mZoom->zoom(), last);
        if (last > 1.0)
            EXPECT_LT(mZoom->zoom() / last, lastStep) << "slower past the limit";
        // Steps are compared as ratios of one zoom to the one before, so a later step counts as
        // slower when it multiplies the zoom by less, whatever zoom it starts from.
        lastStep = mZoom->zoom() / last;
        last = mZoom->zoom();
    }
    EXPECT_GT(mZoom->zoom(), 1.0);
    // 1.2 is the item's default maxZoomOvershoot, which the pinch approaches but does not reach.
    EXPECT_LT(mZoom->zoom(), 1.2);
    EXPECT_TRUE(mZoom->moving());
    QTest::touchEvent(mWindow.get(), mDevice)
        .release(0, QPoint(290, 300), mWindow.get())
        .release(1, QPoint(510, 300), mWindow.get());
    EXPECT_TRUE(mZoom->animating());
    ASSERT_TRUE(Settled());
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 1.0);
    // On the grid: the content's near edge is a whole number of cells off
    // the item's.
    const double cell = mZoom->cellSize() * mZoom->zoom();
    // This is where content point (0, 0) is drawn, the formula of OnItem() with p at 0.
    const QPointF edge = mZoom->offset() + mZoom->origin() * (1 - mZoom->zoom());
    // std::remainder measures to the nearest grid line on either side: with a cell of 50 an edge
    // at -49.6 gives 0.4, where fmod would give -49.6 and fail. One pixel of slack is allowed.
    EXPECT_NEAR(std::remainder(edge.x(), cell), 0.0, 1.0) << edge.x();
    EXPECT_NEAR(std::remainder(edge.y(), cell), 0.0, 1.0) << edge.y();
    EXPECT_LE(edge.x(), 0.0);
}

TEST_F(QuickPinchZoomTouchTest, ATapWhileZoomedFarOutZoomsInAndTheChildMissesTheRelease)
{
    UseContent(5000, 5000);
    // Below 0.4 a tap is taken as a wish to come closer. The tap tests at 0.5 show the other side,
    // where the zoom stays.
    mZoom->setZoom(0.3);
    QSignalSpy zoomed(mZoom, &cQuickPinchZoom::zoomChanged);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(200, 150), mWindow.get());
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(200, 150), mWindow.get());
    EXPECT_TRUE(mZoom->animating());
    // Without the end of the touch the child cannot take the tap for a click on a cell that is too
    // small to aim at.
    EXPECT_EQ(std::count(mChild->mTypes.begin(), mChild->mTypes.end(), QEvent::TouchEnd), 0);
    // The small tolerance is for an animation whose last value falls a rounding error short of
    // 0.4. The check after Settled() then shows that it went no further.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mZoom->zoom() >= 0.4 - 1e-9; }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(Settled());
    EXPECT_NEAR(mZoom->zoom(), 0.4, 1e-9);
    EXPECT_GE(zoomed.count(), 2) << "animated, not set at once";
}

TEST_F(QuickPinchZoomTouchTest, ATapThatCutsASettleShortLeavesTheItemAtRest)
{
    UseContent(5000, 5000);
    mZoom->setCellSize(1); // the tap lands on the grid: nothing is left to settle
    mZoom->setZoom(0.5);
    // The press below comes while this animation is under way, and 0.5 is high enough that the tap
    // does not start a zoom of its own.
    mZoom->zoomTo(0.6);
    ASSERT_TRUE(mZoom->moving());
    // Made after the item began to move, so the single change counted below is the one back to
    // rest. A second start and stop would show as more.
    QSignalSpy movingChanged(mZoom, &cQuickPinchZoom::movingChanged);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(400, 300), mWindow.get());
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(400, 300), mWindow.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mZoom->animating());
    EXPECT_FALSE(mZoom->moving()) << "a screen holding its cells while the item moves gets them back";
    EXPECT_EQ(movingChanged.count(), 1);
    EXPECT_NEAR(mZoom->zoom(), 0.5, 1e-9) << "the cut settle went no further";
}

TEST_F(QuickPinchZoomTouchTest, NarrowContentRestsAtTheTopLeftAndWideContentNeverShowsAGap)
{
    using namespace QuickPinchZoomTouchTestDetail;
    UseContent(600, 400); // 300 x 200 at zoom 0.5, inside the 800 x 600 item
    mZoom->setZoom(0.5);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(200, 200), mWindow.get());
    // The drag pulls content smaller than the item 100 pixels away from the corner in both
    // directions, and the settle has to bring it back.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(300, 300), mWindow.get());
    Flush();
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(300, 300), mWindow.get());
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).x(), 0.0, 1e-6);
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).y(), 0.0, 1e-6);

    // No signal goes with this change, so the item has to ask the content for its size again
    // during the next gesture.
    mContent->mWidth = 2000; // 1000 wide at zoom 0.5
    mContent->mHeight = 2000;
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(700, 500), mWindow.get());
    // The drag goes 700 to the left in all, while content 1000 wide in an item of 800 has only 200
    // to give.
    for (int x = 600; x >= 0; x -= 100)
    {
        QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(x, 500), mWindow.get());
        Flush();
    }
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(0, 500), mWindow.get());
    ASSERT_TRUE(Settled());
    // The far edge is drawn at 1000 plus the left edge's position, so both checks together hold
    // the left edge between -200 and 0.
    EXPECT_GE(OnItem(*mZoom, QPointF(2000, 2000)).x(), 800 - 1e-6) << "no gap on the right";
    EXPECT_LE(OnItem(*mZoom, QPointF(0, 0)).x(), 1e-6) << "nor on the left";
}

TEST_F(QuickPinchZoomTouchTest, WithNavigationOffTouchesPassButZoomToStillAnimates)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    mZoom->setNavigationEnabled(false);
    const QPointF offset = mZoom->offset();
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(400, 300), mWindow.get());
    // 200 pixels each way is far past the distance at which the item would otherwise take the
    // touch; the child still gets the whole sequence, with its end and no cancel.
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(200, 100), mWindow.get());
    Flush();
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(200, 100), mWindow.get());
    EXPECT_EQ(mChild->mTypes, (std::vector<QEvent::Type>{QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd}));
    EXPECT_EQ(mZoom->offset(), offset);
    // Switching navigation off stops gestures, while a zoom asked for by the program still runs.
    mZoom->zoomTo(0.8);
    EXPECT_TRUE(mZoom->moving());
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(mZoom->zoom(), 0.8, 1e-9);
}

TEST_F(QuickPinchZoomTouchTest, AWheelEventTheSystemMadeUpDoesNothing)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    QSignalSpy zoomed(mZoom, &cQuickPinchZoom::zoomChanged);
    QWheelEvent madeUp(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false, Qt::MouseEventSynthesizedBySystem);
    // Sent straight to the item and handled before the call returns, so the count can be read at
    // once.
    QCoreApplication::sendEvent(mZoom, &madeUp);
    EXPECT_EQ(zoomed.count(), 0);
    QWheelEvent turned(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mZoom, &turned);
    ASSERT_TRUE(Settled());
    EXPECT_GT(zoomed.count(), 1) << "animated";
    // An angle of 120 is one wheel notch and is worth an eighth: 0.5 + 0.125.
    EXPECT_NEAR(mZoom->zoom(), 0.625, 1e-9);
}

namespace QuickPinchZoomTouchTestDetail
{
// A touch-pad event of two fingers, the phases taken from their states.
void SendPad(QQuickItem *item, QTouchDevice *pad, QEvent::Type type, const QPointF &a, const QPointF &b,
             Qt::TouchPointState state, ulong time)
{
    QList<QTouchEvent::TouchPoint> points;
    // The first finger has id 0 and the second id 1 in every call, which is how the item can
    // follow each finger from one event to the next.
    int id = 0;
    for (const QPointF &at : {a, b})
    {
        QTouchEvent::TouchPoint point(id++);
        point.setState(state);
        // The event goes to the item without the window, which would otherwise work out the item's
        // own position. Both can be the same here because the item fills the window from (0, 0).
        point.setScenePos(at);
        point.setPos(at);
        points.append(point);
    }
    QTouchEvent event(type, pad, Qt::NoModifier, state, points);
    // An event built by hand carries no time of its own. The caller passes milliseconds that grow
    // by 16 from event to event, independent of how fast the test runs.
    event.setTimestamp(time);
    QCoreApplication::sendEvent(item, &event);
}
} // namespace QuickPinchZoomTouchTestDetail

TEST_F(QuickPinchZoomTouchTest, ATouchPadGestureEitherPansAtTwiceTheFingersOrOnlyZooms)
{
    using namespace QuickPinchZoomTouchTestDetail;
    QTouchDevice *pad = QTest::createTouchDevice(QTouchDevice::TouchPad);
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    // Without a grid the settle between the two gestures has nothing to snap to.
    mZoom->setCellSize(0);
    SendPad(mZoom, pad, QEvent::TouchBegin, {300, 300}, {400, 300}, Qt::TouchPointPressed, 1000);
    const QPointF start = mZoom->offset();
    // Both fingers 10 to the left: pan only, twice as far.
    SendPad(mZoom, pad, QEvent::TouchUpdate, {290, 300}, {390, 300}, Qt::TouchPointMoved, 1016);
    // The distance stays 100 while the middle goes from 350 to 340, so this is a pan, and the 10
    // count double.
    EXPECT_EQ(mZoom->offset() - start, QPointF(-20, 0));
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    // Spreading now changes nothing of the zoom: the gesture chose to pan.
    SendPad(mZoom, pad, QEvent::TouchUpdate, {250, 300}, {430, 300}, Qt::TouchPointMoved, 1032);
    // The fingers are 180 apart now instead of 100, which would have been a zoom had the gesture
    // begun with it.
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    // The end clears the choice between pan and zoom, so the next gesture chooses anew.
    SendPad(mZoom, pad, QEvent::TouchEnd, {250, 300}, {430, 300}, Qt::TouchPointReleased, 1048);
    ASSERT_TRUE(Settled());

    // A gesture that spreads at once only zooms.
    SendPad(mZoom, pad, QEvent::TouchBegin, {300, 300}, {400, 300}, Qt::TouchPointPressed, 2000);
    const QPointF before = mZoom->offset();
    SendPad(mZoom, pad, QEvent::TouchUpdate, {280, 300}, {440, 300}, Qt::TouchPointMoved, 2016);
    EXPECT_GT(mZoom->zoom(), 0.5);
    // The middle of the fingers did move, from 350 to 360, and the distance grew from 100 to 160.
    // The spread decided the kind of gesture, so the shift is ignored.
    EXPECT_EQ(mZoom->offset(), before) << "no pan in a zoom-only gesture";
    SendPad(mZoom, pad, QEvent::TouchEnd, {280, 300}, {440, 300}, Qt::TouchPointReleased, 2032);
    EXPECT_TRUE(Settled());
}

TEST_F(QuickPinchZoomTouchTest, ANewItemStartsZoomedOutOnTheScreensCellGridAndTakesAnyZoomItIsGiven)
{
    cQuickPinchZoom plain;
    EXPECT_DOUBLE_EQ(plain.zoom(), 0.4);
    EXPECT_DOUBLE_EQ(plain.minZoom(), 0.2);
    EXPECT_DOUBLE_EQ(plain.maxZoom(), 1.0);
    EXPECT_EQ(plain.origin(), QPointF());
    EXPECT_EQ(plain.offset(), QPointF());
    EXPECT_TRUE(plain.navigationEnabled());
    EXPECT_FALSE(plain.moving());

    cQuickPinchZoom::SetScreenCellSizeSource([] { return 75; });
    cQuickPinchZoom scaled;
    // The source is static and shared by every item, so it is taken away again before other items,
    // also those of later tests, are made with it. The item made in between keeps its 75.
    cQuickPinchZoom::SetScreenCellSizeSource(nullptr);
    EXPECT_EQ(scaled.cellSize(), 75) << "the screens' cell size when it was made";
    {
        cTraceCollector traces;
        cQuickPinchZoom unscaled;
        // With no source to ask, a new item falls back to a cell of 50.
        EXPECT_EQ(unscaled.cellSize(), 50);
    }

    // Outside the limits is where a gesture or an animation may take it;
    // nothing pulls it back until it is let go.
    QSignalSpy zoomed(&plain, &cQuickPinchZoom::zoomChanged);
    // Above the maximum of 1.0, then below the minimum of 0.2: both are taken as given, and each
    // emits once.
    plain.setZoom(1.1);
    plain.setZoom(0.05);
    EXPECT_DOUBLE_EQ(plain.zoom(), 0.05);
    EXPECT_EQ(zoomed.count(), 2);
    QSignalSpy limits(&plain, &cQuickPinchZoom::minZoomChanged);
    plain.setMinZoom(0.3);
    EXPECT_EQ(limits.count(), 1);
    EXPECT_DOUBLE_EQ(plain.zoom(), 0.05) << "a new limit moves nothing by itself";
}

TEST_F(QuickPinchZoomTouchTest, ASizeChangeOfTheContentAtRestSettlesItBackWithoutAGap)
{
    using namespace QuickPinchZoomTouchTestDetail;
    UseContent(2000, 2000);
    mZoom->setZoom(0.5);
    mZoom->setCellSize(0);
    // With the origin at 0 the offset is where the content's corner is drawn. Content 1000 wide
    // then ends at x 100 and leaves a gap of 700, which the setter permits.
    mZoom->setOffset(QPointF(-900, -50));
    EXPECT_EQ(mZoom->offset(), QPointF(-900, -50)) << "an offset set directly is taken as it is";
    mContent->mWidth = 1200; // 600 wide now: narrower than the item
    // The signal is what makes the item at rest look at its position again; the changed field
    // alone does not reach it.
    emit mContent->contentWidthChanged();
    EXPECT_TRUE(mZoom->animating()) << "a long way back is animated";
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).x(), 0.0, 1e-6) << "against the left edge";
    // The height is still 1000 in an item of 600, so any top edge from -400 to 0 leaves no gap,
    // and -50 may stay.
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).y(), -50.0, 1e-6) << "the wide side keeps its place";
}

namespace QuickPinchZoomTouchTestDetail
{
// One turn of the wheel and the zooms it leads to. reached and rest differ where the turn goes
// past a limit: the animation first goes there and then returns to the limit.
struct sWheelCase
{
    const char *name;
    double start;
    QPoint angle;
    bool navigation;
    double reached; // the furthest the animation goes
    double rest;
};

// Angles are in units of 120 a notch and 0.125 of zoom each, so -240 from 0.75 ends at 0.5. For
// the sideways wheel the larger part, 120, counts as one notch and the 10 adds nothing. One notch
// out from 0.25 runs to 0.125 and comes back to the minimum of 0.2.
const sWheelCase WHEEL_CASES[] = {
    {"one notch in", 0.5, QPoint(0, 120), true, 0.625, 0.625},
    {"two notches out", 0.75, QPoint(0, -240), true, 0.5, 0.5},
    {"a sideways wheel", 0.5, QPoint(120, 10), true, 0.625, 0.625},
    {"past the maximum and back", 1.0, QPoint(0, 120), true, 1.125, 1.0},
    {"past the minimum and back", 0.25, QPoint(0, -120), true, 0.125, 0.2},
    {"navigation off", 0.5, QPoint(0, 120), false, 0.625, 0.625},
};
} // namespace QuickPinchZoomTouchTestDetail

TEST_F(QuickPinchZoomTouchTest, EachWheelNotchAnimatesAnEighthOfZoomAroundThePointer)
{
    using namespace QuickPinchZoomTouchTestDetail;
    // Even at 0.125, the smallest zoom in the table, there are 625 drawn pixels on each side of
    // the content's middle, more than half the item, so no edge comes into play.
    UseContent(10000, 10000);
    mZoom->setCellSize(0);
    for (const sWheelCase &wheel : WHEEL_CASES)
    {
        mZoom->setNavigationEnabled(wheel.navigation);
        mZoom->setZoom(wheel.start);
        // The origin left by the case before is cleared ahead of the offset. In the other order
        // setOrigin() would shift the new offset to keep the picture in place.
        mZoom->setOrigin(QPointF());
        // The content under the pointer, far enough inside that no clamp
        // moves it, is drawn at the middle of the item once it has settled.
        const QPointF under(5000, 5000);
        const QPointF pointer(300, 200);
        // Solves OnItem(under) = pointer for the offset with the origin at 0. At zoom 0.5 that is
        // 300 - 2500 = -2200 across and 200 - 2500 = -2300 down.
        mZoom->setOffset(pointer - under * wheel.start);
        double furthest = wheel.start;
        QMetaObject::Connection watch = QObject::connect(mZoom, &cQuickPinchZoom::zoomChanged, [&](double zoom) {
            // The distance from the start is compared, so one test serves both directions, and the
            // return from 1.125 to 1.0 does not replace the furthest value.
            if (std::abs(zoom - wheel.start) > std::abs(furthest - wheel.start))
                furthest = zoom;
        });
        QWheelEvent event(pointer, mWindow->mapToGlobal(pointer.toPoint()), QPoint(), wheel.angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mZoom, &event);
        EXPECT_TRUE(mZoom->moving()) << wheel.name;
        EXPECT_DOUBLE_EQ(mZoom->zoom(), wheel.start) << wheel.name << ": animated, not at once";
        ASSERT_TRUE(Settled()) << wheel.name;
        // The handler refers to variables of this pass of the loop, so it must be gone before they
        // are.
        QObject::disconnect(watch);
        EXPECT_NEAR(furthest, wheel.reached, 1e-9) << wheel.name;
        EXPECT_NEAR(mZoom->zoom(), wheel.rest, 1e-9) << wheel.name;
        const QPointF drawn = OnItem(*mZoom, under + mZoom->originOffset() / 2);
        // The item is 800 x 600, so its middle is (400, 300): the settle carries the point there
        // from the pointer at (300, 200).
        EXPECT_NEAR(drawn.x(), 400.0, 1e-6) << wheel.name;
        EXPECT_NEAR(drawn.y(), 300.0, 1e-6) << wheel.name;
    }
}

namespace QuickPinchZoomTouchTestDetail
{
// A cell that takes the mouse for its clicks and records what reaches it.
class cClickedChild : public QQuickItem
{
public:
    explicit cClickedChild(QQuickItem *parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }
    int mPresses = 0;
    int mReleases = 0;
    // Counts how often the child loses the mouse. The pan test reads it while the button is still
    // down, when no release can be the cause.
    int mUngrabs = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++mPresses;
        // Accepting the press gives the child the mouse, so the release comes to it unless the
        // item takes the drag over.
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++mReleases;
        event->accept();
    }
    void mouseUngrabEvent() override { ++mUngrabs; }
};
} // namespace QuickPinchZoomTouchTestDetail

// The window's content, a cell that takes the mouse in place of the one
// that takes touches.
class QuickPinchZoomMouseTest : public QuickPinchZoomTouchTest
{
protected:
    // Replaces the fixture's touch child, so mChild is null from here on and tests use the
    // returned pointer. The new child belongs to the item through its parent; the caller must not
    // delete it.
    QuickPinchZoomTouchTestDetail::cClickedChild *UseClickedChild()
    {
        delete mChild;
        mChild = nullptr;
        auto *child = new QuickPinchZoomTouchTestDetail::cClickedChild(mZoom);
        child->setSize(QSizeF(800, 600));
        return child;
    }
};

TEST_F(QuickPinchZoomMouseTest, AMouseDragOnTheContentIsAOneFingerGestureAndTheChildMissesTheClick)
{
    using namespace QuickPinchZoomTouchTestDetail;
    cClickedChild *child = UseClickedChild();
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    mZoom->setCellSize(0);
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    EXPECT_EQ(child->mPresses, 1) << "a press is the child's";
    const QPointF start = mZoom->offset();
    QTest::mouseMove(mWindow.get(), QPoint(395, 340));
    EXPECT_EQ(mZoom->offset() - start, QPointF(0, -60)) << "vertical only, as a finger";
    EXPECT_TRUE(mZoom->moving());
    EXPECT_EQ(child->mUngrabs, 1) << "the child lets go of the press";
    QTest::mouseMove(mWindow.get(), QPoint(340, 300));
    // From the press it is 60 sideways against 100 up, more than half, so the lock opens. The
    // offset gets 55 across, from 395 to 340; the 5 made under the lock stay lost, as with a
    // finger.
    EXPECT_EQ(mZoom->offset() - start, QPointF(-55, -100)) << "far enough sideways: free";
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(340, 300));
    EXPECT_EQ(child->mReleases, 0) << "no click at the end of a pan";
    ASSERT_TRUE(Settled());

    // A short drag stays the child's: a click.
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    // 5 + 5 = 10 pixels is within the 20 that remain the child's.
    QTest::mouseMove(mWindow.get(), QPoint(405, 405));
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(405, 405));
    EXPECT_EQ(child->mPresses, 2);
    EXPECT_EQ(child->mReleases, 1);

    // With navigation off the drag is the child's alone.
    mZoom->setNavigationEnabled(false);
    const QPointF before = mZoom->offset();
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    QTest::mouseMove(mWindow.get(), QPoint(300, 300));
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(mZoom->offset(), before);
    // The second release after that of the short drag: with navigation off even 200 pixels of
    // movement end as the child's own.
    EXPECT_EQ(child->mReleases, 2);
}

// A mouse drag begun on the item outside every child neither pans nor zooms;
// one begun on the child still pans.
TEST_F(QuickPinchZoomMouseTest, AMouseDragBegunOutsideEveryChildMovesNothing)
{
    using namespace QuickPinchZoomTouchTestDetail;
    cClickedChild *child = UseClickedChild();
    // The child now covers the top left corner alone, which leaves bare item around it to press
    // on.
    child->setSize(QSizeF(200, 200));
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    mZoom->setCellSize(0);
    // Where a content point is drawn tells a pan or a zoom.
    const QPointF mark(300, 300);
    // A drawn point takes in zoom, origin and offset together, so a new origin with its balancing
    // offset does not pass for a movement.
    const QPointF start = OnItem(*mZoom, mark);
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    // 40 + 80 pixels would be more than enough to start a pan on the child.
    QTest::mouseMove(mWindow.get(), QPoint(560, 420));
    QTest::mouseMove(mWindow.get(), QPoint(500, 380));
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 380));
    EXPECT_EQ(OnItem(*mZoom, mark), start);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    EXPECT_FALSE(mZoom->moving());
    EXPECT_EQ(child->mPresses, 0);

    // Begun on the child, the same drag pans.
    QTest::mousePress(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    // Straight up by 60, still over the child, so the pan shows in full on one axis.
    QTest::mouseMove(mWindow.get(), QPoint(100, 90));
    EXPECT_EQ(OnItem(*mZoom, mark) - start, QPointF(0, -60));
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 90));
    EXPECT_EQ(child->mReleases, 0) << "no click at the end of a pan";
    ASSERT_TRUE(Settled());
}

TEST_F(QuickPinchZoomMouseTest, AMouseClickWhileZoomedFarOutZoomsInInsteadOfClicking)
{
    using namespace QuickPinchZoomTouchTestDetail;
    cClickedChild *child = UseClickedChild();
    UseContent(5000, 5000);
    mZoom->setZoom(0.3);
    QSignalSpy zoomed(mZoom, &cQuickPinchZoom::zoomChanged);
    QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    // The press reaches the child before anyone can know it will be a click; the item keeps back
    // the release, and without it the child has no click to act on.
    EXPECT_EQ(child->mPresses, 1);
    EXPECT_EQ(child->mReleases, 0);
    EXPECT_TRUE(mZoom->animating());
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(mZoom->zoom(), 0.4, 1e-9);
    EXPECT_GE(zoomed.count(), 2) << "animated, not set at once";
}
