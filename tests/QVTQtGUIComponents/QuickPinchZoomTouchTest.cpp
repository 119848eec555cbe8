// The pinch-zoom item in a real Qt Quick window, fed by touch-screen
// events: what it leaves to the child under the finger, the axis lock, the
// pinch past the limit and the settle back, the tap that zooms in and the
// rests of narrow and wide content.
#include "QVTQtGUIComponents/QuickPinchZoom.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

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
    double contentWidth(double zoom) const override { return mWidth * zoom; }
    double contentHeight(double zoom) const override { return mHeight * zoom; }
    double mWidth;
    double mHeight;
};

// A cell under the fingers: it takes touches and records them.
class cTouchedChild : public QQuickItem
{
public:
    explicit cTouchedChild(QQuickItem *parent) : QQuickItem(parent)
    {
        setAcceptTouchEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    std::vector<QEvent::Type> mTypes;

protected:
    void touchEvent(QTouchEvent *event) override
    {
        mTypes.push_back(event->type());
        event->accept();
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::TouchCancel)
            mTypes.push_back(QEvent::TouchCancel);
        return QQuickItem::event(event);
    }
};

// Where content point p is drawn on the item.
QPointF OnItem(const cQuickPinchZoom &zoom, const QPointF &p)
{
    return p * zoom.zoom() + zoom.origin() * (1 - zoom.zoom()) + zoom.offset();
}
} // namespace QuickPinchZoomTouchTestDetail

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
        mChild = new QuickPinchZoomTouchTestDetail::cTouchedChild(mZoom);
        mChild->setSize(QSizeF(800, 600));
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
    }
    void TearDown() override { mWindow.reset(); }

    void UseContent(double width, double height)
    {
        mContent = std::make_unique<QuickPinchZoomTouchTestDetail::cFixedContent>(width, height);
        mZoom->setContentObject(mContent.get());
    }
    // The window holds touch moves back until its next frame: it draws
    // one, so the item has them.
    void Flush()
    {
        QSignalSpy frame(mWindow.get(), &QQuickWindow::frameSwapped);
        mWindow->update();
        frame.wait(1000);
        QCoreApplication::processEvents();
    }
    bool Settled()
    {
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
    EXPECT_EQ(under.count() + over.count() + scale.count() + offset.count(), 0);
    mZoom->setMaxZoomOvershoot(1.5);
    EXPECT_EQ(over.count(), 1);

    mZoom->setZoom(0.5);
    const QPointF before = OnItem(*mZoom, QPointF(300, 200));
    QSignalSpy origin(mZoom, &cQuickPinchZoom::originChanged);
    mZoom->setOrigin(QPointF(100, 50));
    EXPECT_EQ(origin.count(), 1);
    EXPECT_EQ(offset.count(), 1);
    EXPECT_EQ(mZoom->offset(), QPointF(-50, -25));
    EXPECT_EQ(OnItem(*mZoom, QPointF(300, 200)), before);

    cTraceCollector traces;
    mZoom->setProperty("animatedZoom", 0.0);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    EXPECT_EQ(traces.Count(QStringLiteral("must be above 0")), 1);
}

TEST_F(QuickPinchZoomTouchTest, ADragOfUpToTwentyPixelsStaysTheChildsAndALongerOneIsCancelledForIt)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.5);
    QSignalSpy moving(mZoom, &cQuickPinchZoom::movingChanged);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(400, 300), mWindow.get());
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(392, 290), mWindow.get()); // 18 pixels
    Flush();
    EXPECT_EQ(mChild->mTypes, (std::vector<QEvent::Type>{QEvent::TouchBegin, QEvent::TouchUpdate}));
    EXPECT_FALSE(mZoom->moving()) << "gesturing " << mZoom->gesturing() << " animating " << mZoom->animating();
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(370, 250), mWindow.get());
    Flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(mChild->mTypes.back(), QEvent::TouchCancel) << "taken from the child";
    EXPECT_EQ(std::count(mChild->mTypes.begin(), mChild->mTypes.end(), QEvent::TouchUpdate), 1);
    EXPECT_TRUE(mZoom->moving());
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
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(395, 340), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(0, -60)) << "vertical only";
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(380, 300), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(0, -100)) << "20 sideways is less than half of 100";
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(340, 300), mWindow.get());
    Flush();
    EXPECT_EQ(mZoom->offset() - start, QPointF(-40, -100)) << "60 sideways: free from now on";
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
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(350, 300), mWindow.get()).press(1, QPoint(450, 300),
                                                                                              mWindow.get());
    double last = mZoom->zoom();
    double lastStep = 1.0;
    for (int step = 1; step <= 6; ++step)
    {
        QTest::touchEvent(mWindow.get(), mDevice)
            .move(0, QPoint(350 - 10 * step, 300), mWindow.get())
            .move(1, QPoint(450 + 10 * step, 300), mWindow.get());
        Flush();
        EXPECT_GT(mZoom->zoom(), last);
        if (last > 1.0)
            EXPECT_LT(mZoom->zoom() / last, lastStep) << "slower past the limit";
        lastStep = mZoom->zoom() / last;
        last = mZoom->zoom();
    }
    EXPECT_GT(mZoom->zoom(), 1.0);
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
    const QPointF edge = mZoom->offset() + mZoom->origin() * (1 - mZoom->zoom());
    EXPECT_NEAR(std::remainder(edge.x(), cell), 0.0, 1.0) << edge.x();
    EXPECT_NEAR(std::remainder(edge.y(), cell), 0.0, 1.0) << edge.y();
    EXPECT_LE(edge.x(), 0.0);
}

TEST_F(QuickPinchZoomTouchTest, ATapWhileZoomedFarOutZoomsInAndTheChildMissesTheRelease)
{
    UseContent(5000, 5000);
    mZoom->setZoom(0.3);
    QSignalSpy zoomed(mZoom, &cQuickPinchZoom::zoomChanged);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(200, 150), mWindow.get());
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(200, 150), mWindow.get());
    EXPECT_TRUE(mZoom->animating());
    EXPECT_EQ(std::count(mChild->mTypes.begin(), mChild->mTypes.end(), QEvent::TouchEnd), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mZoom->zoom() >= 0.4 - 1e-9; }, 3000));
    EXPECT_TRUE(Settled());
    EXPECT_NEAR(mZoom->zoom(), 0.4, 1e-9);
    EXPECT_GE(zoomed.count(), 2) << "animated, not set at once";
}

TEST_F(QuickPinchZoomTouchTest, NarrowContentRestsAtTheTopLeftAndWideContentNeverShowsAGap)
{
    using namespace QuickPinchZoomTouchTestDetail;
    UseContent(600, 400); // 300 x 200 at zoom 0.5, inside the 800 x 600 item
    mZoom->setZoom(0.5);
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(200, 200), mWindow.get());
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(300, 300), mWindow.get());
    Flush();
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(300, 300), mWindow.get());
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).x(), 0.0, 1e-6);
    EXPECT_NEAR(OnItem(*mZoom, QPointF(0, 0)).y(), 0.0, 1e-6);

    mContent->mWidth = 2000; // 1000 wide at zoom 0.5
    mContent->mHeight = 2000;
    QTest::touchEvent(mWindow.get(), mDevice).press(0, QPoint(700, 500), mWindow.get());
    for (int x = 600; x >= 0; x -= 100)
    {
        QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(x, 500), mWindow.get());
        Flush();
    }
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(0, 500), mWindow.get());
    ASSERT_TRUE(Settled());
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
    QTest::touchEvent(mWindow.get(), mDevice).move(0, QPoint(200, 100), mWindow.get());
    Flush();
    QTest::touchEvent(mWindow.get(), mDevice).release(0, QPoint(200, 100), mWindow.get());
    EXPECT_EQ(mChild->mTypes, (std::vector<QEvent::Type>{QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd}));
    EXPECT_EQ(mZoom->offset(), offset);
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
    QCoreApplication::sendEvent(mZoom, &madeUp);
    EXPECT_EQ(zoomed.count(), 0);
    QWheelEvent turned(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mZoom, &turned);
    EXPECT_EQ(zoomed.count(), 1);
}

namespace QuickPinchZoomTouchTestDetail
{
// A touch-pad event of two fingers, the phases taken from their states.
void SendPad(QQuickItem *item, QTouchDevice *pad, QEvent::Type type, const QPointF &a, const QPointF &b,
             Qt::TouchPointState state, ulong time)
{
    QList<QTouchEvent::TouchPoint> points;
    int id = 0;
    for (const QPointF &at : {a, b})
    {
        QTouchEvent::TouchPoint point(id++);
        point.setState(state);
        point.setScenePos(at);
        point.setPos(at);
        points.append(point);
    }
    QTouchEvent event(type, pad, Qt::NoModifier, state, points);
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
    mZoom->setCellSize(0);
    SendPad(mZoom, pad, QEvent::TouchBegin, {300, 300}, {400, 300}, Qt::TouchPointPressed, 1000);
    const QPointF start = mZoom->offset();
    // Both fingers 10 to the left: pan only, twice as far.
    SendPad(mZoom, pad, QEvent::TouchUpdate, {290, 300}, {390, 300}, Qt::TouchPointMoved, 1016);
    EXPECT_EQ(mZoom->offset() - start, QPointF(-20, 0));
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    // Spreading now changes nothing of the zoom: the gesture chose to pan.
    SendPad(mZoom, pad, QEvent::TouchUpdate, {250, 300}, {430, 300}, Qt::TouchPointMoved, 1032);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);
    SendPad(mZoom, pad, QEvent::TouchEnd, {250, 300}, {430, 300}, Qt::TouchPointReleased, 1048);
    ASSERT_TRUE(Settled());

    // A gesture that spreads at once only zooms.
    SendPad(mZoom, pad, QEvent::TouchBegin, {300, 300}, {400, 300}, Qt::TouchPointPressed, 2000);
    const QPointF before = mZoom->offset();
    SendPad(mZoom, pad, QEvent::TouchUpdate, {280, 300}, {440, 300}, Qt::TouchPointMoved, 2016);
    EXPECT_GT(mZoom->zoom(), 0.5);
    EXPECT_EQ(mZoom->offset(), before) << "no pan in a zoom-only gesture";
    SendPad(mZoom, pad, QEvent::TouchEnd, {280, 300}, {440, 300}, Qt::TouchPointReleased, 2032);
    EXPECT_TRUE(Settled());
}
