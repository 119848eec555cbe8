// The gate graph offscreen, with its net object on a running core: the
// levels it takes from the network and holds to their ranges, the line of
// a gate, a ducker and the expander types, the points it drags and what it
// sends back (only what was dragged), and its frame.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "GraphLabelPixels.h"
#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace GateGraphTestDetail
{
namespace D = DynamicsFormsProtocol;
constexpr const char *GRAPH = "Test Gate Graph Widget";
constexpr const char *PEER = "Test Gate Graph Peer";

// Builds the two-byte payload of a level: the dB value times 256, high byte first. For -20 dB,
// GAIN is given -5120.
std::vector<UBYTE> GainWord(float dB)
{
    const UWORD word = GainToUWORD(GAIN(dB * 256.0f));
    return {UBYTE(word >> 8), UBYTE(word)};
}
} // namespace GateGraphTestDetail

// Drives a real graph from both sides: Receive posts network messages to its driver, and mouse
// events act on the widget. mPeer stands at the far end of the links and records what the graph
// sends out.
class GateGraphTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mPeer = std::make_unique<cListener>(GateGraphTestDetail::PEER, 4);
        }
        mFrame = std::make_unique<cGateGraphWidget>(nullptr);
        mGraph = mFrame->GetGraph();
        // With a border of one pixel on each side this leaves a 230 pixel plot. The pixel
        // positions in the tests rest on that: 92 dB over 230 pixels is 0.4 dB a pixel.
        mFrame->resize(232, 232);
        mGraph->Init(GateGraphTestDetail::GRAPH);
        mFrame->show();
        // Delivers the pending show and resize events, so the graph has its final geometry before
        // a test reads it.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The frame owns the graph, so the raw pointer is cleared before the frame is deleted. The
        // frame goes while the core still runs, because the graph's driver is on that core.
        mGraph = nullptr;
        mFrame.reset();
        {
            cSyscallPollLocker lock;
            mPeer.reset();
        }
        mCore.reset();
    }
    // Connects the graph's depth and threshold to the same parameter numbers on the peer, so a
    // heard method can be compared directly with the graph's constants. A failed ASSERT here only
    // leaves this helper, which is why the caller wraps it in ASSERT_NO_FATAL_FAILURE.
    void LinkPeer()
    {
        using namespace GateGraphTestDetail;
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : {D::P_GATE_GRAPH_DEPTH, D::P_GATE_GRAPH_THRESHOLD})
                RequestParameterLink(GRAPH, parameter, PEER, parameter, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Posts to the driver's handle rather than calling a setter, so the value takes the network
    // path through the driver into the graph.
    void Receive(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetDriver()->GetHandle(), method, payload));
    }
    // Renders the frame into an image. Tests also call it for its effect alone: after a level
    // changes they paint before reading the positions of the drag points.
    QImage Paint() { return mFrame->grab().toImage(); }
    // A pixel of the plot, in plot coordinates.
    QColor PlotPixel(const QImage &image, int x, int y) const
    {
        // The image covers the whole frame, so the border is added: with a border of 1, plot pixel
        // (5, 5) is image pixel (6, 6).
        const int b = int(mFrame->BorderWidth());
        return image.pixelColor(x + b, y + b);
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cGateGraphWidget> mFrame;
    cGateGraph *mGraph = nullptr;
};

TEST_F(GateGraphTest, ReceivedLevelsAreHeldToTheirRanges)
{
    using namespace GateGraphTestDetail;
    struct sCase
    {
        UWORD mMethod;
        float mSent;
        float mShown;
    };
    // Values on both sides of the threshold's range of -72 to 12 dB and above the depth's limit of
    // 60 dB are held to the nearest limit. The -30 and 25 dB rows show that a value within range
    // passes unchanged.
    for (const sCase &c : {sCase{D::P_GATE_GRAPH_THRESHOLD, 18.0f, 12.0f}, sCase{D::P_GATE_GRAPH_THRESHOLD, -80.0f, -72.0f},
                           sCase{D::P_GATE_GRAPH_THRESHOLD, -30.0f, -30.0f}, sCase{D::P_GATE_GRAPH_DEPTH, 70.0f, 60.0f},
                           sCase{D::P_GATE_GRAPH_DEPTH, 25.0f, 25.0f}})
    {
        Receive(c.mMethod, GainWord(c.mSent));
        const float shown = c.mMethod == D::P_GATE_GRAPH_DEPTH ? mGraph->GetDepth() : mGraph->GetThreshold();
        EXPECT_FLOAT_EQ(shown, c.mShown) << c.mSent;
    }
    // The parameter says whether the gate is in, so its sense is the reverse of IsBypassed: 0
    // bypasses and 1 does not.
    Receive(D::P_GATE_GRAPH_IN, {0});
    EXPECT_TRUE(mGraph->IsBypassed());
    Receive(D::P_GATE_GRAPH_IN, {1});
    EXPECT_FALSE(mGraph->IsBypassed());
    Receive(D::P_GATE_GRAPH_TYPE, {1});
    EXPECT_EQ(mGraph->GetType(), cGateGraph::GATE_TYPE_DUCKER);
    // A type past the four is noted once, as it arrives, not per paint; the
    // gate unit keeps such a type, so it is no error.
    testing::internal::CaptureStdout();
    Receive(D::P_GATE_GRAPH_TYPE, {4});
    Paint();
    Paint();
    const std::string printed = testing::internal::GetCapturedStdout();
    size_t count = 0;
    // Counts each occurrence by restarting the search one character past the last hit. The two
    // paints above would push the count past one if painting printed the message too.
    for (size_t at = printed.find("Unhandled Type: 4"); at != std::string::npos;
         at = printed.find("Unhandled Type: 4", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << printed;
    EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
}

// The frame's border is taken whole first: at a scale of 1.5 the graph lies
// one pixel in and is the frame less three pixels each way.
TEST_F(GateGraphTest, TheGraphFillsTheFrameInsideItsBorder)
{
    // The scaling factor is shared beyond this test, so it is put back to 1.0 below. At 1.5 the
    // border of 1.5 is cut to an offset of 1, while both sides together take 3 pixels: 100 by 80
    // becomes 97 by 77.
    cScreenScaling::SetScalingFactor(1.5);
    mFrame->resize(100, 80);
    QApplication::processEvents();
    EXPECT_EQ(mGraph->geometry(), QRect(1, 1, 97, 77));
    cScreenScaling::SetScalingFactor(1.0);
    mFrame->resize(232, 232);
    QApplication::processEvents();
    EXPECT_EQ(mGraph->geometry(), QRect(1, 1, 230, 230));
}

TEST_F(GateGraphTest, ShortPayloadsAreTracedAndChangeNothing)
{
    using namespace GateGraphTestDetail;
    Receive(D::P_GATE_GRAPH_THRESHOLD, GainWord(-20.0f));
    cTraceCollector traces;
    // One byte is half a level. Taken as a high byte, 0x80 would mean -128 dB and be held to -72,
    // so the unchanged -20 dB below shows that the payload was dropped whole.
    Receive(D::P_GATE_GRAPH_THRESHOLD, {0x80});
    Receive(D::P_GATE_GRAPH_DEPTH, {});
    Receive(D::P_GATE_GRAPH_TYPE, {});
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 3);
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -20.0f);
}

TEST_F(GateGraphTest, AGateLowersTheLineLeftOfTheThresholdAndADuckerRightOfIt)
{
    // Threshold -26 dB sits half-way across; depth 20 dB is 50 pixels on a
    // 230 pixel plot.
    const int w = mGraph->PlotSize().width();
    ASSERT_EQ(w, 230);
    // ChangeValue takes the depth first and the threshold second.
    mGraph->ChangeValue(20.0f, -26.0f);
    struct sCase
    {
        int mType;
        bool mLeftLowered;
        bool mRightLowered;
    };
    for (const sCase &c : {sCase{cGateGraph::GATE_TYPE_GATE, true, false}, sCase{cGateGraph::GATE_TYPE_DUCKER, false, true},
                           sCase{cGateGraph::GATE_TYPE_DUAL_EXPANDER, false, false},
                           sCase{cGateGraph::GATE_TYPE_SOURCE_EXPANDER, false, false}})
    {
        SCOPED_TRACE(c.mType);
        mGraph->SetType(c.mType);
        const QImage image = Paint();
        // One column on each side of the threshold at x = 115. At x = 60 the diagonal is at y =
        // 170 and the probe at 195: a line lowered by 50 pixels runs at 220, so the probe lies
        // above it in the dark.
        for (int x : {60, 190})
        {
            const bool lowered = x < 115 ? c.mLeftLowered : c.mRightLowered;
            const int diagonal = w - x;
            const QColor below = PlotPixel(image, x, diagonal + 25);
            // Under the line the plot is filled; a line lowered by 50
            // pixels leaves the dark plot 25 pixels below the diagonal.
            EXPECT_EQ(below.blue() > 60, !lowered) << x << " " << below.name().toStdString();
        }
    }
}

// With a depth of 0 dB the depth point lies on the threshold point, so a press there cannot tell
// them apart and takes both. One drag then changes both levels.
TEST_F(GateGraphTest, OverlappingPointsDragTogetherAndReleaseReselectsTheNearer)
{
    mGraph->ChangeValue(0.0f, -26.0f);
    Paint();
    const QPoint threshold = mGraph->GetThresholdPointPosition();
    ASSERT_EQ(threshold, mGraph->GetDepthPointPosition());
    QSignalSpy selected(mGraph, &cGateGraph::DragPointSelected);
    LeftButtonDrag::Press(mGraph, threshold);
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_BOTH);
    // Across moves the threshold and down moves the depth: at 0.4 dB a pixel this is about 10 dB
    // and 24 dB. That parts the points, so the release has a nearer one to choose.
    LeftButtonDrag::MoveTo(mGraph, threshold + QPoint(25, 60));
    EXPECT_GT(mGraph->GetThreshold(), -26.0f);
    EXPECT_GT(mGraph->GetDepth(), 0.0f);
    Paint();
    const QPoint depthAt = mGraph->GetDepthPointPosition();
    // Released exactly on the depth point, which makes that the nearer of the two.
    QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, depthAt);
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_DEPTH);
    // The release only parts the points: the press alone told the form.
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(GateGraphTest, DragsStopAtTheLimits)
{
    mGraph->ChangeValue(20.0f, -26.0f);
    Paint();
    const QPoint threshold = mGraph->GetThresholdPointPosition();
    LeftButtonDrag::Press(mGraph, threshold);
    ASSERT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_THRESHOLD);
    // 600 pixels would be 240 dB, far past the top of the range, so the threshold must stop at 12
    // dB.
    LeftButtonDrag::MoveTo(mGraph, threshold + QPoint(600, 0));
    QTest::mouseRelease(mGraph, Qt::LeftButton);
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), 12.0f);
    // The threshold drag moved the points, so the graph is painted again before the depth point's
    // position is read.
    Paint();
    const QPoint depth = mGraph->GetDepthPointPosition();
    LeftButtonDrag::Press(mGraph, depth);
    ASSERT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_DEPTH);
    LeftButtonDrag::MoveTo(mGraph, depth + QPoint(0, 900));
    QTest::mouseRelease(mGraph, Qt::LeftButton);
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 60.0f);
}

TEST_F(GateGraphTest, OnlyDraggedValuesGoOutAndReceivedOnesNeverComeBack)
{
    using namespace GateGraphTestDetail;
    ASSERT_NO_FATAL_FAILURE(LinkPeer());
    Receive(D::P_GATE_GRAPH_THRESHOLD, GainWord(-30.0f));
    Receive(D::P_GATE_GRAPH_DEPTH, GainWord(20.0f));
    mGraph->SetDepth(35.0f);
    // Drops whatever reached the peer during linking and the first changes, so the two ticks below
    // show only what the graph sends by itself afterwards. Neither the received levels nor the
    // SetDepth call may appear.
    mPeer->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty()) << "a received or set value was sent back";

    Paint();
    const QPoint threshold = mGraph->GetThresholdPointPosition();
    LeftButtonDrag::Press(mGraph, threshold);
    ASSERT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_THRESHOLD);
    LeftButtonDrag::MoveTo(mGraph, threshold + QPoint(20, 0));
    QTest::mouseRelease(mGraph, Qt::LeftButton);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> heard = mPeer->Received();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mMethod, D::P_GATE_GRAPH_THRESHOLD);
    // The expected word is worked out from the level the graph now holds. A drag can end between
    // two steps of 1/256 dB, and int() cuts the fraction off before the conversion.
    EXPECT_EQ(heard[0].Word(0), GainToUWORD(GAIN(SWORD(int(mGraph->GetThreshold() * 256.0f)))));
    EXPECT_GT(mGraph->GetThreshold(), -30.0f);
    // A further tick must add nothing: a dragged value goes out once and is not repeated.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mPeer->Received().size(), 1u);
}

TEST_F(GateGraphTest, TheFrameIsAGradientAndTheCornersStayOpaque)
{
    // The alpha of 40 is replaced by 255 for the corners, while red, green and blue are kept.
    mFrame->SetBorderColour(QColor(10, 20, 30, 40));
    EXPECT_EQ(mGraph->GetCornerColour(), QColor(10, 20, 30, 255));
    const QImage image = Paint();
    EXPECT_EQ(mFrame->BorderWidth(), std::max(1, int(cScreenScaling::GetScalingFactor())));
    EXPECT_EQ(image.pixelColor(0, 100), QColor(167, 169, 172));
    // Halfway along the top edge the border is much lighter than at the left edge, with red above
    // 220 against 167, so a border in one flat colour would fail.
    const QColor middle = image.pixelColor(116, 0);
    EXPECT_GT(middle.red(), 220);
    // The plot background inside.
    EXPECT_EQ(PlotPixel(image, 5, 5), QColor(11, 11, 11));
}

// A 3 pixel frame leaves the graph a single pixel inside its border. A press, move and release
// there must neither select a point nor change the depth from its initial 0 dB.
TEST_F(GateGraphTest, AGraphTooSmallToDrawIgnoresPresses)
{
    mFrame->resize(3, 3);
    QApplication::processEvents();
    Paint();
    QSignalSpy selected(mGraph, &cGateGraph::DragPointSelected);
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseMove(mGraph, QPoint(2, 2));
    QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 0.0f);
}

TEST_F(GateGraphTest, ASecondSetUpIsTracedAndKeepsTheFirstDriver)
{
    // The driver's address is kept to show that a second Init neither replaces the driver nor
    // renames the graph. Links and messages meant for the first name thus still reach it.
    const cDynamicsGraphDriver *first = mGraph->GetDriver();
    cTraceCollector traces;
    mGraph->Init("Another Gate Graph Name");
    EXPECT_EQ(traces.Count(QStringLiteral("Trying to setup Another Gate Graph Name on a previously set up cGateGraph!")),
              1);
    EXPECT_EQ(mGraph->GetDriver(), first);
    EXPECT_EQ(mGraph->objectName(), GateGraphTestDetail::GRAPH);
}

// The frame holds the graph inset by its border and passes the graph's
// point selection on, both ways.
TEST_F(GateGraphTest, TheFrameInsetsTheGraphAndPassesItsPointSelectionOn)
{
    const int b = mFrame->BorderWidth();
    EXPECT_EQ(mGraph->parentWidget(), mFrame.get());
    EXPECT_EQ(mGraph->geometry(), QRect(b, b, 232 - 2 * b, 232 - 2 * b));
    mGraph->ChangeValue(30.0f, -26.0f);
    Paint();
    std::vector<cGateGraph::eGateDragPoint> selected;
    QObject::connect(mFrame.get(), &cGateGraphWidget::DragPointSelected,
                     [&](cGateGraph::eGateDragPoint point) { selected.push_back(point); });
    LeftButtonDrag::Press(mGraph, mGraph->GetThresholdPointPosition());
    QTest::mouseRelease(mGraph, Qt::LeftButton);
    EXPECT_EQ(selected, std::vector<cGateGraph::eGateDragPoint>{cGateGraph::GATE_POINT_THRESHOLD});
    // Selecting through the frame reaches the graph but emits no signal, so a form that sets the
    // point in answer to a selection does not trigger itself.
    mFrame->ExternalSetCurrentDragpoint(cGateGraph::GATE_POINT_DEPTH);
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::GATE_POINT_DEPTH);
    EXPECT_EQ(selected.size(), 1u) << "a selection from outside was reported back";
}

// A pointer's move in pixels as levels: 92 dB over the 230 pixel plot, a
// move right or down lowering nothing but raising the threshold or depth.
TEST_F(GateGraphTest, APointerMoveConvertsToLevelsWithoutTakingThem)
{
    mGraph->ChangeValue(10.0f, -30.0f);
    const struct
    {
        SWORD mDelta;
        float mThreshold;
        float mDepth;
    } cases[] = {{23, -20.8f, 19.2f}, {-23, -39.2f, 0.8f}, {0, -30.0f, 10.0f}};
    // Each conversion starts from the level currently held: 23 pixels are 9.2 dB, giving -30 + 9.2
    // = -20.8 and 10 + 9.2 = 19.2. The checks after the loop show that asking does not store the
    // result.
    for (const auto &c : cases)
    {
        EXPECT_NEAR(mGraph->MouseDeltaToThreshold(c.mDelta), c.mThreshold, 1e-4) << c.mDelta;
        EXPECT_NEAR(mGraph->MouseDeltaToDepth(c.mDelta), c.mDepth, 1e-4) << c.mDelta;
    }
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -30.0f);
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 10.0f);
    EXPECT_EQ(cGateGraph::GetDistanceBetweenPointsAsScalar(QPoint(0, 0), QPoint(3, 4)), 5);
    // The distance is a whole number: the true length of about 1.41 comes back as 1.
    EXPECT_EQ(cGateGraph::GetDistanceBetweenPointsAsScalar(QPoint(10, 10), QPoint(11, 11)), 1);
}

// The style name chooses the line's pen; the font style the scale labels'
// colour.
TEST_F(GateGraphTest, TheStyleChoosesThePenAndTheFontStyleTheLabels)
{
    // A threshold of -72 dB puts the drag points at the plot's left edge, away from the column at
    // x = 60 where the line's colour is read.
    mGraph->ChangeValue(0.0f, -72.0f);
    mGraph->SetType(cGateGraph::GATE_TYPE_DUAL_EXPANDER);
    // The reddest pixel across the diagonal at x = 60: the thin east pen
    // is light blue with red in it, the processing pen has none.
    auto lineRed = [&] {
        const QImage image = Paint();
        int red = 0;
        for (int y = 230 - 60 - 3; y <= 230 - 60 + 3; ++y)
            red = std::max(red, PlotPixel(image, 60, y).red());
        return red;
    };
    EXPECT_LT(lineRed(), 40);
    mGraph->SetStyle(QStringLiteral("East Small"));
    EXPECT_GT(lineRed(), 60);
    mGraph->SetStyle(QStringLiteral("Processing"));
    EXPECT_LT(lineRed(), 40);

    // The font style holds a pointer to the colour, not a copy. Being static, the colour outlives
    // the graph, which is deleted only in TearDown after this function has returned.
    static const QColor red(255, 0, 0);
    auto redPixels = [&] { return CountPixelsNear(Paint(), 22, red); };
    EXPECT_EQ(redPixels(), 0);
    mGraph->SetFontStyle(sFontStyle{nullptr, &red});
    EXPECT_GT(redPixels(), 0) << "the labels kept their colour";
    EXPECT_EQ(mGraph->GetScaleTextColour(), red);
    // Without the scale only the grid goes: the labels follow the widget's
    // enabled state alone.
    mGraph->SetDrawScale(false);
    EXPECT_GT(redPixels(), 0);
    // Disabling the widget takes the labels' own colour away, even though the font style is still
    // set.
    mGraph->setEnabled(false);
    EXPECT_EQ(redPixels(), 0);
}
