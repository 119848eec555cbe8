// The multiband compressor graph's crossover view offscreen at 665 x 320
// with a recording frequency driver: grabbing and dragging the crossover
// points with mouse and touch, the three-band layout, the band areas'
// colours when bypassed, the frame and the highlighted point's marker.
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompCrossOverWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "DynamicsViewShots.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/ScalingGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace DynamicsMultiBCompCrossOverTestDetail
{
// Each callback becomes one string in arrival order, such as "grabbed 1", so a single vector
// comparison checks the kind, the crossover, the code and the number of calls.
class cRecordingFreqDriver : public iDynamicsMultiBCompFreqDriver
{
public:
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD code) override
    {
        mCalls.push_back("dragged " + std::to_string(crossover) + " " + std::to_string(code));
    }
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override
    {
        mCalls.push_back("grabbed " + std::to_string(crossover));
    }
    std::vector<std::string> mCalls;
};
} // namespace DynamicsMultiBCompCrossOverTestDetail

using namespace DynamicsMultiBCompCrossOverTestDetail;

class DynamicsMultiBCompCrossOverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The core runs before the graph is built and is reset after it, so the graph and its
        // named meter object live wholly inside the core's lifetime.
        mCore = std::make_unique<cCoreRunner>();
        // Static because the graph is handed its address: the style outlives the graph of every
        // test.
        static const sGraphStyleData style(sFont(), 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), QColor(0, 0, 0),
                                           QColor(0, 145, 160));
        mGraph = std::make_unique<cDynamicsMultiBCompWidget>(&mDriver, nullptr, "Test MBC Meter Netobject", &style,
                                                             nullptr, nullptr);
        mGraph->resize(664, 320);
        mGraph->show();
        // The three crossovers are a factor of 10 and of 8 apart, well over the minimum spacing of
        // about 2.4, so no call has cause to push a neighbour.
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_3, mF1, mF2, mF3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_2, mF1, mF2, mF3);
        mGraph->SetBandFreqs(cDynamicsMultiBCompWidget::MBC_FREQ_1, mF1, mF2, mF3);
        mView = mGraph->GetCrossOverView();
        QApplication::processEvents();
        // Grabbing paints the view at once, so whatever a first paint sets up is done before a
        // test presses anything.
        mView->grab();
        // Calls made while setting up must not count in a test's exact comparisons.
        mDriver.mCalls.clear();
    }
    void TearDown() override
    {
        mGraph.reset();
        mCore.reset();
    }
    QPoint PointOf(int crossover) const { return mView->GetFreqDragPoint(crossover).toPoint(); }
    int N() const { return mGraph->GetPixelCount(); }

    std::unique_ptr<cCoreRunner> mCore;
    cRecordingFreqDriver mDriver;
    std::unique_ptr<cDynamicsMultiBCompWidget> mGraph;
    // Belongs to the graph and dangles once mGraph is reset.
    cDynamicsMultiBCompCrossOverWidget *mView = nullptr;
    const UWORD mF1 = FreqToUWORD(100.0);
    const UWORD mF2 = FreqToUWORD(1000.0);
    const UWORD mF3 = FreqToUWORD(8000.0);
};

TEST_F(DynamicsMultiBCompCrossOverTest, TheViewTakesTheLowerQuarterWithItsPointsAtTheCrossovers)
{
    // A quarter of 320 is 80 rows, starting at row 240; the points then sit on the middle row, 40.
    EXPECT_EQ(mView->geometry(), QRect(0, 240, 664, 80));
    EXPECT_EQ(N(), 665);
    for (int k = 0; k < 3; ++k)
    {
        const int code = mGraph->GetFreq(k);
        // The column is truncated, not rounded: code 31356 gives 25265 * 665 / 50530 = 332.5,
        // hence column 332.
        EXPECT_EQ(PointOf(k).x(), int(double((code - 6091) * 665) / 50530.0)) << k;
        EXPECT_EQ(PointOf(k).y(), 40) << k;
    }
}

TEST_F(DynamicsMultiBCompCrossOverTest, GrabbingAPointAndMovingItReportsTheCodeUnderItWithinItsRange)
{
    const QPoint start = PointOf(1);
    LeftButtonDrag::Press(mView, start);
    ASSERT_EQ(mDriver.mCalls, std::vector<std::string>{"grabbed 1"});
    EXPECT_EQ(mView->GetSelection(), 1);
    const int xi = start.x() + 50;
    LeftButtonDrag::MoveTo(mView, QPoint(xi, start.y()));
    ASSERT_EQ(mDriver.mCalls.size(), 2u);
    // The code comes from the pointer's absolute column, at about 76 codes a pixel, in integer
    // arithmetic that drops the fraction.
    EXPECT_EQ(mDriver.mCalls[1], "dragged 1 " + std::to_string(6091 + 50530 * xi / N()));
    // The view moves nothing itself.
    EXPECT_EQ(PointOf(1), start);
    // Column -30 would work out as 6091 - 2279 = 3812, below what this crossover may take, so the
    // lowest permitted code is reported instead.
    LeftButtonDrag::MoveTo(mView, QPoint(-30, start.y()));
    EXPECT_EQ(mDriver.mCalls.back(), "dragged 1 10699");
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, QPoint(0, start.y()));
    EXPECT_EQ(mView->GetSelection(), -1);
    // A press that misses everything grabs nothing.
    mDriver.mCalls.clear();
    // Halfway between two points and 35 rows above their centres, so the press misses in both
    // directions.
    LeftButtonDrag::Press(mView, QPoint((PointOf(0).x() + PointOf(1).x()) / 2, 5));
    EXPECT_TRUE(mDriver.mCalls.empty());
}

TEST_F(DynamicsMultiBCompCrossOverTest, ATieGrabsTheHigherFrequencyAndThreeBandsHaveNoSecondPoint)
{
    // Stored as given, without the spacing rule.
    mGraph->SetNumberOfActiveBands(true, mF1, mF3, mF3);
    // Going to three bands and back gets f2 equal to f3 into the four-band layout; SetBandFreqs
    // would have pushed them apart.
    mGraph->SetNumberOfActiveBands(false, mF1, mF3, mF3);
    ASSERT_EQ(PointOf(1), PointOf(2));
    LeftButtonDrag::Press(mView, PointOf(2));
    EXPECT_EQ(mDriver.mCalls, std::vector<std::string>{"grabbed 2"});
    // Ends the grab, so that the press in the three-band layout starts with nothing held.
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, PointOf(2));

    mGraph->SetNumberOfActiveBands(true, mF1, mF2, mF3);
    mDriver.mCalls.clear();
    LeftButtonDrag::Press(mView, PointOf(1));
    // Another point may answer the press, but point 1 may not. The empty test has to come first,
    // as it keeps the index from reading an empty vector.
    EXPECT_TRUE(mDriver.mCalls.empty() || mDriver.mCalls[0] != "grabbed 1");
    EXPECT_TRUE(mView->GetHover(1)->isHidden());
}

TEST_F(DynamicsMultiBCompCrossOverTest, TouchesMoveNothingWhileThePointsAreHidden)
{
    QTouchDevice *device = QTest::createTouchDevice();
    const QPoint point = PointOf(0);
    // The sequence sends its event when the temporary is destroyed at the end of the statement, so
    // press, move and release arrive as three separate events.
    QTest::touchEvent(mView, device).press(0, point, mView);
    QTest::touchEvent(mView, device).move(0, point + QPoint(20, 0), mView);
    QTest::touchEvent(mView, device).release(0, point + QPoint(20, 0), mView);
    EXPECT_TRUE(mDriver.mCalls.empty());
    // The same gesture at the same place now works, which shows that the hidden points alone held
    // it back before.
    mGraph->SetDrawDragPoints(true);
    QTest::touchEvent(mView, device).press(0, point, mView);
    QTest::touchEvent(mView, device).move(0, point + QPoint(20, 0), mView);
    // One grab and one drag; the size is asserted first because the next check indexes the vector.
    ASSERT_EQ(mDriver.mCalls.size(), 2u);
    EXPECT_EQ(mDriver.mCalls[0], "grabbed 0");
    QTest::touchEvent(mView, device).release(0, point + QPoint(20, 0), mView);
    // A touch end keeps the selection.
    EXPECT_EQ(mView->GetSelection(), 0);
}

// The system takes a touch away with a cancel that carries no points: the
// next finger is followed from its first point and drags what it grabbed.
TEST_F(DynamicsMultiBCompCrossOverTest, AfterACancelledTouchTheNextTouchGrabsAndDragsItsOwnPoint)
{
    QTouchDevice *device = QTest::createTouchDevice();
    mGraph->SetDrawDragPoints(true);
    const QPoint first = PointOf(0);
    QTest::touchEvent(mView, device).press(0, first, mView);
    QTest::touchEvent(mView, device).move(0, first + QPoint(10, 0), mView);
    ASSERT_FALSE(mDriver.mCalls.empty());
    ASSERT_EQ(mDriver.mCalls[0], "grabbed 0");
    // Built by hand with an empty point list. Finger 0 is never released, so the cancel alone has
    // to end its gesture.
    QTouchEvent cancel(QEvent::TouchCancel, device, Qt::NoModifier, Qt::TouchPointStates(), {});
    // Delivered synchronously, so the event can live on the stack and its accepted flag can be
    // read straight afterwards.
    QCoreApplication::sendEvent(mView, &cancel);
    EXPECT_TRUE(cancel.isAccepted());

    mDriver.mCalls.clear();
    const QPoint second = PointOf(1);
    // A different finger id from the cancelled one: a view still following finger 0 would not take
    // up this press.
    QTest::touchEvent(mView, device).press(1, second, mView);
    QTest::touchEvent(mView, device).move(1, second + QPoint(10, 0), mView);
    ASSERT_EQ(mDriver.mCalls.size(), 2u);
    EXPECT_EQ(mDriver.mCalls[0], "grabbed 1");
    // Searching backwards from position 0 makes this a "starts with" test; the code itself is left
    // open.
    EXPECT_EQ(mDriver.mCalls[1].rfind("dragged 1 ", 0), 0u) << mDriver.mCalls[1];
    QTest::touchEvent(mView, device).release(1, second + QPoint(10, 0), mView);
}

TEST_F(DynamicsMultiBCompCrossOverTest, BypassedEveryBandAreaIsGrey)
{
    // The band is in, so its area has a colour to lose when the graph is bypassed.
    mGraph->SetMBCBandIn(1, true);
    // 316 Hz is the geometric middle of 100 and 1000 Hz, so the column lies well inside band 1 and
    // away from both crossover points.
    const int column = int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(316.0), N()));
    QImage shot = mView->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor in = shot.pixelColor(column, 70);
    mGraph->SetBypass(true);
    shot = mView->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor grey = shot.pixelColor(column, 70);
    // Without this the test would also pass if the area were grey before the bypass.
    EXPECT_NE(in, grey);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    // 140 * 120 / 255 is 65 in integers, so 62 to 68 is accepted.
    EXPECT_NEAR(grey.red(), 140 * 120 / 255, 3);
}

// The frame is drawn smoothed like the curves.
TEST_F(DynamicsMultiBCompCrossOverTest, TheFrameIsDrawnSmoothed)
{
    EXPECT_TRUE(DynamicsViewShots::RightFrameIsSmoothed(mView, mView->height() / 4));
}

// 16 x 1.3 is 20.8: the marker is drawn 21 pixels square from 10 left of
// and above the point's centre, its clear outer column and row showing
// nothing of it.
TEST_F(DynamicsMultiBCompCrossOverTest, AtOnePointThreeTheHighlightedMarkerIsScaledToTheNearestPixel)
{
    // Set after SetUp has built the graph, so the marker has to follow a factor that changed
    // during the view's life.
    ScalingGuard scale(1.3);
    mGraph->SetDrawDragPoints(true);
    // One flag for each crossover; the second highlights point 1, the one measured below.
    mView->SetFreqsTFTActive(false, true, false);
    const QPoint centre = PointOf(1);
    const QRect drawn = DynamicsViewShots::ArtworkDrawnAround(mView, centre, 14);
    // The 21 pixels run from -10 to +10 about the centre; without the clear outermost ones, -9 to
    // +9 remain, which is 19.
    EXPECT_EQ(drawn, QRect(centre.x() - 9, centre.y() - 9, 19, 19))
        << drawn.width() << " x " << drawn.height() << " at " << drawn.x() - centre.x() << ", " << drawn.y() - centre.y();
}
