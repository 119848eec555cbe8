// The expander graph offscreen, with its net object on a running core: the
// transfer curve it draws, what it takes from the network and what it sends
// back (only dragged values), dragging its two points with the mouse, and
// the look of a disabled graph.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace ExpanderGraphWidgetTestDetail
{
namespace P = GateExpanderPanelsProtocol;
// The parameter links find both ends by name, so the names given to the graph's Init and to the
// listener must be the same ones LinkPeer passes.
constexpr const char *GRAPH = "Test Gate Expand Graph Widget";
constexpr const char *PEER = "Test Expander Graph Peer";

// Builds the two-byte payload of a level: dB in steps of 1/256, turned into a word and sent high
// byte first. For -50.5 dB the step count is -12928, a whole number, so the value survives the
// trip exactly.
std::vector<UBYTE> GainWord(float dB)
{
    const UWORD word = GainToUWORD(GAIN(dB * 256.0f));
    return {UBYTE(word >> 8), UBYTE(word)};
}

// The output level the curve shows at a column, back from its pixel row.
float OutputAt(const cExpanderGraphWidget &graph, int column)
{
    // Rows count downwards from the top, so the distance from the last row is what grows with the
    // level. The last row, height - 1, gives MIN_DB and row 0 gives MIN_DB + DB_RANGE.
    const float h = float(graph.height() - 1);
    const float row = graph.GetCurve().at(column);
    return (h - row) * cExpanderGraphWidget::DB_RANGE / h + cExpanderGraphWidget::MIN_DB;
}

// The reverse mapping for the input axis: MIN_DB falls on column 0 and MIN_DB + DB_RANGE on the
// last column, width - 1. It rounds to the nearest column, so a level between two columns is read
// a little to one side.
int ColumnOf(const cExpanderGraphWidget &graph, float dB)
{
    return int(std::lround((dB - cExpanderGraphWidget::MIN_DB) * float(graph.width() - 1) /
                           cExpanderGraphWidget::DB_RANGE));
}
} // namespace ExpanderGraphWidgetTestDetail

// Gives each test a running core, a listener that can stand at the far end of the graph's links,
// and a shown graph in the processing style. Tests that work with the mouse or with pixels resize
// the graph first or make another.
class ExpanderGraphWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            // The listener is made under the poll lock, and the inner block lets go of it before
            // the graph is built.
            cSyscallPollLocker lock;
            mPeer = std::make_unique<cListener>(ExpanderGraphWidgetTestDetail::PEER, 4);
        }
        Make(cExpanderGraphWidget::GRAPH_STYLE_PROCESSING, QSize(93, 93));
    }
    void TearDown() override
    {
        // Takes down in the reverse order of SetUp: the graph, then the listener under the lock,
        // and last the core that both were made on.
        mGraph.reset();
        {
            cSyscallPollLocker lock;
            mPeer.reset();
        }
        mCore.reset();
    }
    void Make(cExpanderGraphWidget::eDrawStyle style, QSize size)
    {
        // The old graph is destroyed before the new one is built. Assigning the new one alone
        // would build it first, and for a moment two graphs would exist, the older still holding
        // the name GRAPH.
        mGraph.reset();
        mGraph = std::make_unique<cExpanderGraphWidget>(style, nullptr);
        mGraph->resize(size);
        mGraph->Init(ExpanderGraphWidgetTestDetail::GRAPH);
        mGraph->show();
        QApplication::processEvents();
    }
    // The peer hears every parameter the graph sends.
    void LinkPeer()
    {
        using namespace ExpanderGraphWidgetTestDetail;
        {
            cSyscallPollLocker lock;
            // Each parameter is linked to the same number on the listener, so a heard method
            // compares directly with the graph's own constants. The gate-in switch is not linked,
            // so the listener hears nothing of it.
            for (UWORD parameter : {P::P_GRAPH_UPPER_THRESHOLD, P::P_GRAPH_DEPTH, P::P_GRAPH_LOWER_THRESHOLD})
                RequestParameterLink(GRAPH, parameter, PEER, parameter, false, false);
        }
        // The links are requests the core still has to carry out; without settling, a value sent
        // early could miss the listener.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Receive(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The message goes to the driver, which is the net object with a handle; the widget is
        // reached through it.
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetDriver()->GetHandle(), method, payload));
    }
    void Paint()
    {
        // Grabbing paints at once, where an update would wait for the event loop. The image is
        // dropped: the tests want the curve and the point positions that belong to the current
        // values and size.
        mGraph->grab();
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cExpanderGraphWidget> mGraph;
};

TEST_F(ExpanderGraphWidgetTest, TheCurveFadesBetweenTheThresholdsAlongTheCubic)
{
    using namespace ExpanderGraphWidgetTestDetail;
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-40.0f);
    mGraph->SetDepth(30.0f);
    Paint();
    struct sPoint
    {
        float mInput;
        float mOutput;
    };
    // From the upper threshold up, output equals input. From the lower one down, the full depth is
    // taken off: -40 - 30 = -70 and -60 - 30 = -90. Halfway, at -25, the cubic has reached half
    // the depth, so -25 - 15 = -40.
    for (const sPoint &point : {sPoint{-60, -90}, sPoint{-40, -70}, sPoint{-25, -40}, sPoint{-10, -10}, sPoint{0, 0}})
        EXPECT_NEAR(OutputAt(*mGraph, ColumnOf(*mGraph, point.mInput)), point.mOutput, 0.01f) << point.mInput;
}

TEST_F(ExpanderGraphWidgetTest, ThresholdsTooCloseGiveTheUnityLineFromTheLowerOneUp)
{
    using namespace ExpanderGraphWidgetTestDetail;
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-11.0f);
    mGraph->SetDepth(30.0f);
    Paint();
    // With thresholds 1 dB apart there is no fade. The lower threshold itself already lies on the
    // unity line, and 1 dB below it the whole depth applies at once: -12 - 30 = -42.
    EXPECT_NEAR(OutputAt(*mGraph, ColumnOf(*mGraph, -11.0f)), -11.0f, 0.01f);
    EXPECT_NEAR(OutputAt(*mGraph, ColumnOf(*mGraph, -10.0f)), -10.0f, 0.01f);
    EXPECT_NEAR(OutputAt(*mGraph, ColumnOf(*mGraph, -12.0f)), -42.0f, 0.01f);
}

TEST_F(ExpanderGraphWidgetTest, ReceivedLevelsAreShownAndTheDepthIsHeldToItsRange)
{
    using namespace ExpanderGraphWidgetTestDetail;
    struct sCase
    {
        float mSent;
        float mShown;
    };
    // A depth above 60 is held to 60 and one below 0 to 0, while 30 passes unchanged. It is the
    // received value that is limited, so the getter already shows the limited one.
    for (const sCase &c : {sCase{70.0f, 60.0f}, sCase{-5.0f, 0.0f}, sCase{30.0f, 30.0f}})
    {
        Receive(P::P_GRAPH_DEPTH, GainWord(c.mSent));
        EXPECT_FLOAT_EQ(mGraph->GetDepth(), c.mShown) << c.mSent;
    }
    Receive(P::P_GRAPH_UPPER_THRESHOLD, GainWord(-20.0f));
    Receive(P::P_GRAPH_LOWER_THRESHOLD, GainWord(-50.5f));
    // The switch says whether the gate is in, and bypass is its opposite: 0 bypasses the graph and
    // 1 brings it back.
    Receive(P::P_GRAPH_GATE_IN, {0});
    EXPECT_FLOAT_EQ(mGraph->GetUpperThreshold(), -20.0f);
    EXPECT_FLOAT_EQ(mGraph->GetLowerThreshold(), -50.5f);
    EXPECT_TRUE(mGraph->IsBypassed());
    Receive(P::P_GRAPH_GATE_IN, {1});
    EXPECT_FALSE(mGraph->IsBypassed());
    // The upper point sits on the unity line at the threshold.
    Paint();
    const int w = mGraph->width() - 1;
    const float xScale = -float(w) / cExpanderGraphWidget::DB_RANGE;
    // The expected column is measured from the right edge, which stands for 20 dB: a threshold of
    // -20 dB lies 40 dB to its left. The cast cuts off the fraction of that distance, whereas
    // ColumnOf rounds, so ColumnOf could be a column out here.
    EXPECT_EQ(mGraph->GetUpperPointPosition().x(), w - int(xScale * -40.0f));
}

TEST_F(ExpanderGraphWidgetTest, ShortPayloadsAreTracedAndChangeNothing)
{
    using namespace ExpanderGraphWidgetTestDetail;
    // A known threshold is set first, so that an unchanged value can be told from a default one.
    Receive(P::P_GRAPH_UPPER_THRESHOLD, GainWord(-20.0f));
    cTraceCollector traces;
    for (UWORD method : {P::P_GRAPH_UPPER_THRESHOLD, P::P_GRAPH_DEPTH, P::P_GRAPH_LOWER_THRESHOLD})
        Receive(method, {0x80});
    Receive(P::P_GRAPH_GATE_IN, {});
    // Three levels with one byte instead of two, and one switch with no byte at all, make four
    // traces.
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 4);
    EXPECT_FLOAT_EQ(mGraph->GetUpperThreshold(), -20.0f);
    EXPECT_FALSE(mGraph->IsBypassed());
}

TEST_F(ExpanderGraphWidgetTest, OnlyDraggedValuesGoOutDepthFirstAndReceivedOnesNeverComeBack)
{
    using namespace ExpanderGraphWidgetTestDetail;
    // The ASSERT inside LinkPeer returns only from LinkPeer, so this wrapper is needed to stop the
    // test when the links fail.
    ASSERT_NO_FATAL_FAILURE(LinkPeer());
    Receive(P::P_GRAPH_UPPER_THRESHOLD, GainWord(-10.0f));
    Receive(P::P_GRAPH_LOWER_THRESHOLD, GainWord(-40.0f));
    Receive(P::P_GRAPH_DEPTH, GainWord(30.0f));
    // Anything heard while the links and values were set up is dropped, so that what follows is
    // caused by the ticks alone.
    mPeer->Clear();
    // Changed values leave on a tick, so silence means something only after ticks have run. A
    // received value sent back could travel round and round between linked objects.
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty()) << "a received value was sent back";

    // A drag of the lower point moves the lower threshold and the depth.
    mGraph->resize(229, 229);
    QApplication::processEvents();
    Paint();
    // The position is read only after the resize and a paint, because the points move with the
    // graph's size.
    const QPoint lower = mGraph->GetLowerPointPosition();
    LeftButtonDrag::Press(mGraph.get(), lower);
    ASSERT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_LOWER);
    // One diagonal move changes two values: ten pixels to the right raise the lower threshold, and
    // ten down increase the depth.
    LeftButtonDrag::MoveTo(mGraph.get(), lower + QPoint(10, 10));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, lower + QPoint(10, 10));
    EXPECT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_NONE);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> heard = mPeer->Received();
    // Two messages only: the upper threshold was not dragged, so it is not sent although it is
    // linked as well.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].mMethod, P::P_GRAPH_DEPTH);
    EXPECT_EQ(heard[1].mMethod, P::P_GRAPH_LOWER_THRESHOLD);
    // The dragged value can lie between two steps of 1/256 dB, and the sent word drops the rest:
    // 30.3 dB would be 7756.8 steps and goes out as 7756.
    EXPECT_EQ(heard[0].Word(0), GainToUWORD(GAIN(int(mGraph->GetDepth() * 256.0))));
    EXPECT_EQ(heard[1].Word(0), GainToUWORD(GAIN(int(mGraph->GetLowerThreshold() * 256.0))));
    EXPECT_GT(mGraph->GetLowerThreshold(), -40.0f);
    EXPECT_GT(mGraph->GetDepth(), 30.0f);
    // Nothing changed since: the next tick is silent.
    ASSERT_TRUE(cCoreRunner::Tick());
    // The listener keeps adding to its list, so a size still at 2 means the second tick sent
    // nothing.
    EXPECT_EQ(mPeer->Received().size(), 2u);
}

TEST_F(ExpanderGraphWidgetTest, DragsStopAtTheLimits)
{
    using namespace ExpanderGraphWidgetTestDetail;
    mGraph->resize(229, 229);
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-40.0f);
    mGraph->SetDepth(30.0f);
    QApplication::processEvents();
    Paint();
    const QPoint upper = mGraph->GetUpperPointPosition();
    LeftButtonDrag::Press(mGraph.get(), upper);
    ASSERT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_UPPER);
    // 600 pixels go far beyond a graph 229 wide, so the value is set by the limit and not by the
    // mouse. The upper threshold stops at 12 dB, short of the scale's end at 20 dB.
    LeftButtonDrag::MoveTo(mGraph.get(), upper + QPoint(600, 0));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(mGraph->GetUpperThreshold(), 12.0f);

    // Painted again, because the upper threshold has moved and the lower point must be pressed
    // where it is now drawn.
    Paint();
    const QPoint lower = mGraph->GetLowerPointPosition();
    LeftButtonDrag::Press(mGraph.get(), lower);
    ASSERT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_LOWER);
    LeftButtonDrag::MoveTo(mGraph.get(), lower + QPoint(600, 0));
    // The lower threshold may not reach the upper one: it stops 2.171875 dB, or 556 steps of
    // 1/256, below the upper's 12 dB.
    EXPECT_FLOAT_EQ(mGraph->GetLowerThreshold(), 9.828125f);
    // The button is still down, so this carries on the same drag; the extra 900 pixels downwards
    // push the depth to its limit of 60 dB.
    LeftButtonDrag::MoveTo(mGraph.get(), lower + QPoint(600, 900));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 60.0f);
}

TEST_F(ExpanderGraphWidgetTest, PointsCloserThanTheirBoxGiveTheLowerPoint)
{
    mGraph->resize(229, 229);
    mGraph->SetUpperThreshold(-10.0f);
    // Half a dB puts the two points so close that a press on the upper one also falls within the
    // lower one's box, and the lower one must win.
    mGraph->SetLowerThreshold(-10.5f);
    mGraph->SetDepth(1.0f);
    QApplication::processEvents();
    Paint();
    QSignalSpy selected(mGraph.get(), &cExpanderGraphWidget::DragPointSelected);
    LeftButtonDrag::Press(mGraph.get(), mGraph->GetUpperPointPosition());
    EXPECT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_LOWER);
    ASSERT_EQ(selected.count(), 1);
    // A press far from both points selects nothing, and says so.
    LeftButtonDrag::Press(mGraph.get(), QPoint(5, 220));
    EXPECT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_NONE);
    ASSERT_EQ(selected.count(), 2);
    // Row 1 of the spy is the second press; its argument must be the empty selection and not the
    // point chosen before.
    EXPECT_EQ(selected.at(1).at(0).value<cExpanderGraphWidget::eExpanderDragPoint>(),
              cExpanderGraphWidget::EXPANDER_POINT_NONE);
}

TEST_F(ExpanderGraphWidgetTest, OnlyALeftButtonPressPicksAPoint)
{
    mGraph->resize(229, 229);
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-40.0f);
    mGraph->SetDepth(1.0f);
    QApplication::processEvents();
    Paint();
    QSignalSpy selected(mGraph.get(), &cExpanderGraphWidget::DragPointSelected);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
    {
        QTest::mousePress(mGraph.get(), button, Qt::NoModifier, mGraph->GetUpperPointPosition());
        QTest::mouseRelease(mGraph.get(), button, Qt::NoModifier, mGraph->GetUpperPointPosition());
        EXPECT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_NONE) << button;
    }
    // Other buttons are ignored altogether. A left press on empty ground reports an empty
    // selection, but these must not report even that.
    EXPECT_EQ(selected.count(), 0);
    LeftButtonDrag::Press(mGraph.get(), mGraph->GetUpperPointPosition());
    EXPECT_EQ(mGraph->GetSelectedDragPoint(), cExpanderGraphWidget::EXPANDER_POINT_UPPER);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(ExpanderGraphWidgetTest, ASecondInitIsTracedAndKeepsTheFirstDriver)
{
    cExpanderGraphDriver *driver = mGraph->GetDriver();
    cTraceCollector traces;
    mGraph->Init("Another Graph Name");
    // The trace carries the refused name, while the checks below show that the driver and the
    // object name are still those of the first Init.
    EXPECT_EQ(traces.Count(QStringLiteral("Trying to setup Another Graph Name on a previously set up "
                                          "cExpanderGraphWidget!")),
              1);
    EXPECT_EQ(mGraph->GetDriver(), driver);
    EXPECT_EQ(mGraph->objectName(), QString::fromLatin1(ExpanderGraphWidgetTestDetail::GRAPH));
}

TEST_F(ExpanderGraphWidgetTest, ADisabledGraphDrawsNoPointsAndItsGridReachesTheBottom)
{
    mGraph->resize(229, 229);
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-40.0f);
    mGraph->SetDepth(30.0f);
    QApplication::processEvents();
    const QImage enabled = mGraph->grab().toImage();
    // Taken while the graph is enabled and used for both images, so that the same pixel is
    // compared with and without the ring.
    const QPoint upper = mGraph->GetUpperPointPosition();
    // The ring's radius is 8 pixels at scale 1 and grows with the screen scaling, so the sample
    // point has to follow it.
    const int r = int(8 * cScreenScaling::GetScalingFactor());
    const QColor ring = enabled.pixelColor(upper + QPoint(r, 0));
    EXPECT_TRUE(ring.green() > 200 && ring.red() < 100) << "the upper point's ring";

    mGraph->setEnabled(false);
    QApplication::processEvents();
    const QImage disabled = mGraph->grab().toImage();
    EXPECT_LT(disabled.pixelColor(upper + QPoint(r, 0)).green(), 200);
    // The 0 dB grid line runs down to the last row above the frame's margin.
    const int w = mGraph->width() - 1;
    // The 0 dB line lies 20 dB left of the right edge. The fraction is cut off rather than
    // rounded, to land on the very column the line is drawn in.
    const int column = w - int(-float(w) / cExpanderGraphWidget::DB_RANGE * -20.0f);
    const QPixmap &scale = mGraph->GetScalePixmap();
    EXPECT_EQ(scale.toImage().pixelColor(column, scale.height() - 3), QColor(29, 29, 29));
    // The scale is redrawn when the graph is enabled again, so its image is fetched anew after the
    // events have run and not taken from the earlier reference's state.
    const QImage enabledScale = [&] {
        mGraph->setEnabled(true);
        QApplication::processEvents();
        return mGraph->GetScalePixmap().toImage();
    }();
    EXPECT_NE(enabledScale.pixelColor(column, enabledScale.height() - 3), QColor(29, 29, 29))
        << "the labels row keeps the grid off the bottom";
}

TEST_F(ExpanderGraphWidgetTest, TheOverviewGraphDrawsItsBackgroundAndItsScaleCanBeSwitchedOff)
{
    // Replaces the graph SetUp made, as the style is given at construction.
    Make(cExpanderGraphWidget::GRAPH_STYLE_OVERVIEW, QSize(130, 130));
    mGraph->setEnabled(false);
    mGraph->SetUpperThreshold(-10.0f);
    mGraph->SetLowerThreshold(-40.0f);
    mGraph->SetDepth(30.0f);
    QApplication::processEvents();
    const QImage shown = mGraph->grab().toImage();
    EXPECT_EQ(mGraph->GetUpperPointPosition(), QPoint()) << "no drag points on an overview";
    // The background artwork's own grey, away from the grid and the curve.
    EXPECT_EQ(shown.pixelColor(6, 6), QColor(11, 11, 11));
    const int w = mGraph->width() - 1;
    const int column = w - int(-float(w) / cExpanderGraphWidget::DB_RANGE * -20.0f);
    // Row 10 of the 0 dB column is on a grid line, so one pixel tells whether the scale is drawn.
    const QPoint onGrid(column, 10);
    EXPECT_EQ(mGraph->GetScalePixmap().toImage().pixelColor(onGrid), QColor(29, 29, 29));
    mGraph->SetDrawScale(false);
    // No paint comes between the switch and this read, so the pixmap must already be without the
    // grid here.
    EXPECT_NE(mGraph->GetScalePixmap().toImage().pixelColor(onGrid), QColor(29, 29, 29));
}
