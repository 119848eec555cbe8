// The compressor graph offscreen, with its net object on a running core:
// the static curve of each model at points whose level is known, what it
// takes from the network, the points it drags and their limits, and what
// it sends back (only what was dragged, on the next tick).
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "GraphLabelPixels.h"
#include "Support/CoreHarness.h"
#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace CompressorGraphTestDetail
{
namespace D = DynamicsFormsProtocol;
constexpr const char *GRAPH = "Test Comp Graph Widget";
constexpr const char *PEER = "Test Comp Graph Peer";

std::vector<UBYTE> GainWord(float dB)
{
    const UWORD word = GainToUWORD(GAIN(dB * 256.0f));
    return {UBYTE(word >> 8), UBYTE(word)};
}

UWORD SentWord(float dB) { return GainToUWORD(GAIN(SWORD(int(dB * 256.0f)))); }
} // namespace CompressorGraphTestDetail

class CompressorGraphTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mPeer = std::make_unique<cListener>(CompressorGraphTestDetail::PEER, 8);
        }
        mGraph = std::make_unique<cCompressorGraphWidget>(nullptr);
        mGraph->resize(232, 232);
        mGraph->Init(CompressorGraphTestDetail::GRAPH);
        mGraph->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mGraph.reset();
        {
            cSyscallPollLocker lock;
            mPeer.reset();
        }
        mCore.reset();
    }
    void LinkPeer()
    {
        using namespace CompressorGraphTestDetail;
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : {D::P_COMP_GRAPH_GAIN, D::P_COMP_GRAPH_THRESHOLD, D::P_COMP_GRAPH_RATIO,
                                    D::P_COMP_GRAPH_DEPTH})
                RequestParameterLink(GRAPH, parameter, PEER, parameter, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Receive(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetDriver()->GetHandle(), method, payload));
    }
    QImage Paint() { return mGraph->grab().toImage(); }
    // Presses on a point as the last paint placed it and drags it by `by`.
    void Drag(cCompressorGraphWidget::eCompDragPoint point, const QPoint &by, int expected = -1)
    {
        Paint();
        const QPoint at = mGraph->GetPointPosition(point);
        LeftButtonDrag::Press(mGraph.get(), at);
        ASSERT_EQ(mGraph->GetCurrentDragPoint(), expected < 0 ? int(point) : expected);
        LeftButtonDrag::MoveTo(mGraph.get(), at + by);
        QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, at + by);
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cCompressorGraphWidget> mGraph;
};

// On a 92 pixel plot a pixel is a dB: column i takes i - 92 dB in, and the
// curve holds the level out as pixels below the top. With a hard knee the
// level out above the threshold (T - 18 dB of full scale) rises 1/R dB a dB.
TEST_F(CompressorGraphTest, TheCurveOfEachModelAtKnownLevels)
{
    mGraph->resize(92, 92);
    QApplication::processEvents();
    ASSERT_EQ(mGraph->PlotSize(), 92);
    struct sCase
    {
        const char *mWhat;
        int mType;
        UWORD mRatio;
        float mThreshold;
        bool mSoft;
        int mColumn;
        float mOut; // dB
    };
    const sCase cases[] = {
        {"1:1 whatever the threshold", 0, 0, -30.0f, false, 10, -82.0f},
        {"1:1 at the top", 0, 0, -30.0f, false, 91, -1.0f},
        {"60:1 below the threshold", 0, 40, 0.0f, false, 50, -42.0f},
        {"60:1 above it, almost flat", 0, 40, 0.0f, false, 91, -18.0f + 17.0f / 60.0f},
        {"general 2:1", 9, 16, 0.0f, false, 82, -18.0f + 8.0f / 2.0f},
        {"general 1.025:1", 1, 1, 0.0f, false, 91, -18.0f + 17.0f / 1.025f},
        {"opto row 20 is 3:1", 2, 20, 0.0f, false, 91, -18.0f + 17.0f / 3.0f},
        {"opto row 40 is 10:1", 8, 40, 0.0f, false, 91, -18.0f + 17.0f / 10.0f},
        {"27J row 34 falls", 3, 34, 0.0f, false, 91, -18.0f + 17.0f / -5.0f},
        {"27J row 40 falls", 3, 40, 0.0f, false, 91, -18.0f - 17.0f},
        {"27J row 2 is 1.05:1", 3, 2, 0.0f, false, 91, -18.0f + 17.0f / 1.05f},
        {"27VU ignores the soft knee", 4, 16, 0.0f, true, 82, -18.0f + 8.0f / 3.5f},
        {"27VU row 38 is 30:1", 4, 38, 0.0f, false, 91, -18.0f + 17.0f / 30.0f},
        {"the 80:1 limiter", 7, 0, 0.0f, true, 91, -18.0f + 17.0f / 80.0f},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mGraph->SetCompressType(c.mType);
        mGraph->SetRatio(c.mRatio);
        mGraph->SetThreshold(c.mThreshold);
        mGraph->SetSoftKnee(c.mSoft);
        EXPECT_NEAR(mGraph->Curve()[size_t(c.mColumn)], -c.mOut, 0.01f);
    }
}

TEST_F(CompressorGraphTest, TheSoftKneeBendsEarlierOnlyWhereTheModelHasIt)
{
    mGraph->resize(92, 92);
    QApplication::processEvents();
    // Column 74 is the threshold itself (-18 dB in, threshold 0).
    for (int type : {0, 1, 2, 3, 8, 9, 4, 6, 7})
    {
        SCOPED_TRACE(type);
        mGraph->SetCompressType(type);
        mGraph->SetRatio(16);
        mGraph->SetSoftKnee(false);
        const float hard = mGraph->Curve()[74];
        mGraph->SetSoftKnee(true);
        const float soft = mGraph->Curve()[74];
        const bool honoured = type <= 3 || type >= 8;
        EXPECT_EQ(soft > hard + 0.2f, honoured) << hard << " " << soft;
    }
}

TEST_F(CompressorGraphTest, The76ModelUsesItsOwnRatioAndThreshold)
{
    mGraph->resize(92, 92);
    QApplication::processEvents();
    mGraph->SetCompressType(cCompressorGraphWidget::COMP_A76);
    mGraph->SetThreshold(10.0f);
    mGraph->SetCompressorABState(true);
    mGraph->SetAmplifier76Ratio(1);
    // Ratio -5 from -6 - 18 dB: -24 + 23 / -5.
    EXPECT_NEAR(mGraph->Curve()[91], 28.6f, 0.01f);
    mGraph->SetCompressorABState(false);
    // Ratio -2 from -7.5 - 18 dB.
    EXPECT_NEAR(mGraph->Curve()[91], 25.5f + 24.5f / 2.0f, 0.01f);
    // The input gain raises the level out, which stops at 0 dB: ratio -1
    // from -1 - 18 dB gives -37 dB, raised by 30 and then by 40.
    mGraph->SetCompressorABState(true);
    mGraph->SetAmplifier76Ratio(4);
    mGraph->SetAmplifier76InGain(30.0f);
    EXPECT_NEAR(mGraph->Curve()[91], 7.0f, 0.01f);
    mGraph->SetAmplifier76InGain(40.0f);
    EXPECT_NEAR(mGraph->Curve()[91], 0.0f, 0.001f);

    mGraph->SetAmplifier76InGain(0.0f);
    testing::internal::CaptureStdout();
    mGraph->SetAmplifier76Ratio(7);
    const float drawn = mGraph->Curve()[50];
    const std::string printed = testing::internal::GetCapturedStdout();
    // An unknown ratio button draws the unity line with the threshold set,
    // with a note that is no error: the compressor keeps such a button.
    EXPECT_NEAR(drawn, 42.0f, 0.01f);
    EXPECT_NE(printed.find("Unhandled A76 Ratio: 7"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
}

TEST_F(CompressorGraphTest, ReceivedValuesAreTakenAndRowsItHasNotAreDropped)
{
    using namespace CompressorGraphTestDetail;
    Receive(D::P_COMP_GRAPH_RATIO, {0, 12});
    Receive(D::P_COMP_GRAPH_RATIO, {0, 41});
    EXPECT_EQ(mGraph->GetRatio(), 12);
    Receive(D::P_COMP_GRAPH_DEPTH, GainWord(80.0f));
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 60.0f);
    Receive(D::P_COMP_GRAPH_THRESHOLD, GainWord(-20.5f));
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -20.5f);
    Receive(D::P_COMP_GRAPH_GAIN, GainWord(6.0f));
    EXPECT_FLOAT_EQ(mGraph->GetGain(), 6.0f);
    Receive(D::P_COMP_GRAPH_TYPE, {5});
    EXPECT_EQ(mGraph->GetCompressType(), cCompressorGraphWidget::COMP_DUCKER);
    Receive(D::P_COMP_GRAPH_IN, {0});
    EXPECT_TRUE(mGraph->IsBypassed());
    Receive(D::P_COMP_GRAPH_IN, {1});
    EXPECT_FALSE(mGraph->IsBypassed());

    cTraceCollector traces;
    Receive(D::P_COMP_GRAPH_THRESHOLD, {0x80});
    Receive(D::P_COMP_GRAPH_KNEE, {});
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 2);
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -20.5f);
    Receive(D::P_COMP_GRAPH_TYPE, {12});
    Paint();
    EXPECT_GE(traces.Count(QStringLiteral("Unhandled mCompressType: 12")), 1);
}

TEST_F(CompressorGraphTest, DragsStopAtTheirLimits)
{
    mGraph->SetThreshold(-10.0f);
    mGraph->SetGain(6.0f);
    struct sCase
    {
        cCompressorGraphWidget::eCompDragPoint mPoint;
        QPoint mBy;
        float mThreshold;
        float mGain;
    };
    for (const sCase &c : {sCase{cCompressorGraphWidget::COMP_POINT_GAIN, QPoint(0, -600), -10.0f, 18.0f},
                           sCase{cCompressorGraphWidget::COMP_POINT_GAIN, QPoint(0, 900), -10.0f, 0.0f},
                           sCase{cCompressorGraphWidget::COMP_POINT_THRESHOLD, QPoint(-600, 0), -46.0f, 0.0f},
                           sCase{cCompressorGraphWidget::COMP_POINT_THRESHOLD, QPoint(900, 0), 18.0f, 0.0f}})
    {
        SCOPED_TRACE(int(c.mPoint));
        ASSERT_NO_FATAL_FAILURE(Drag(c.mPoint, c.mBy));
        EXPECT_FLOAT_EQ(mGraph->GetThreshold(), c.mThreshold);
        EXPECT_FLOAT_EQ(mGraph->GetGain(), c.mGain);
        EXPECT_EQ(mGraph->GetCurrentDragPoint(), cCompressorGraphWidget::COMP_POINT_NONE);
    }
}

TEST_F(CompressorGraphTest, TheRatioDragGoesFromOneToOneToTheFlattestRow)
{
    mGraph->SetThreshold(-20.0f);
    mGraph->SetRatio(20);
    // Far up the diagonal and beyond: 45 degrees or steeper is row 0.
    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_RATIO, QPoint(0, -400)));
    EXPECT_EQ(mGraph->GetRatio(), 0);
    // Level with the threshold or below it is the flattest row.
    Paint();
    const int below = mGraph->GetPointPosition(cCompressorGraphWidget::COMP_POINT_THRESHOLD).y() + 30 -
                      mGraph->GetPointPosition(cCompressorGraphWidget::COMP_POINT_RATIO).y();
    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_RATIO, QPoint(0, below)));
    EXPECT_EQ(mGraph->GetRatio(), 40);
}

TEST_F(CompressorGraphTest, OverlappingDuckerPointsMoveTogether)
{
    mGraph->SetCompressType(cCompressorGraphWidget::COMP_DUCKER);
    mGraph->SetThreshold(-26.0f);
    mGraph->SetDepth(0.0f);
    QSignalSpy selected(mGraph.get(), &cCompressorGraphWidget::DragPointSelected);
    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_THRESHOLD, QPoint(25, 60),
                                 cCompressorGraphWidget::COMP_POINT_DEPTH_AND_THRESHOLD));
    EXPECT_GT(mGraph->GetThreshold(), -26.0f);
    EXPECT_GT(mGraph->GetDepth(), 0.0f);
    EXPECT_GE(selected.count(), 1);
}

TEST_F(CompressorGraphTest, OnlyDraggedValuesGoOutOnTheNextTick)
{
    using namespace CompressorGraphTestDetail;
    ASSERT_NO_FATAL_FAILURE(LinkPeer());
    Receive(D::P_COMP_GRAPH_THRESHOLD, GainWord(-30.0f));
    Receive(D::P_COMP_GRAPH_RATIO, {0, 10});
    mGraph->SetGain(4.0f);
    mGraph->SetThreshold(-12.0f);
    mPeer->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty()) << "a received or set value was sent back";

    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_THRESHOLD, QPoint(20, 0)));
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> heard = mPeer->Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mMethod, D::P_COMP_GRAPH_THRESHOLD);
    EXPECT_EQ(heard[0].Word(0), SentWord(mGraph->GetThreshold()));
    EXPECT_GT(mGraph->GetThreshold(), -12.0f);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty());

    // Once dragged, a later change by a setter goes out too.
    mGraph->SetThreshold(-3.0f);
    ASSERT_TRUE(cCoreRunner::Tick());
    heard = mPeer->Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Word(0), SentWord(-3.0f));

    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_RATIO, QPoint(0, -400)));
    ASSERT_TRUE(cCoreRunner::Tick());
    heard = mPeer->Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mMethod, D::P_COMP_GRAPH_RATIO);
    EXPECT_EQ(heard[0].Word(0), 0);
}

TEST_F(CompressorGraphTest, ASecondSetUpIsTracedAndATinyGraphIgnoresPresses)
{
    const cDynamicsGraphDriver *first = mGraph->GetDriver();
    cTraceCollector traces;
    mGraph->Init("Another Comp Graph Name");
    EXPECT_EQ(traces.Count(QStringLiteral(
                  "Trying to setup Another Comp Graph Name on a previously set up cCompressorGraphWidget!")),
              1);
    EXPECT_EQ(mGraph->GetDriver(), first);

    mGraph->resize(1, 1);
    QApplication::processEvents();
    Paint();
    QSignalSpy selected(mGraph.get(), &cCompressorGraphWidget::DragPointSelected);
    LeftButtonDrag::Press(mGraph.get(), QPoint(0, 0));
    EXPECT_EQ(selected.count(), 0);
}

// A ratio row the tables lack is dropped by the driver too: once the user
// has dragged the ratio, a refused row must not look like a change of the
// graph's and bring the graph's row back out on the next tick.
TEST_F(CompressorGraphTest, ADroppedRatioRowLeavesTheDriverAsItWasAndSendsNothing)
{
    using namespace CompressorGraphTestDetail;
    ASSERT_NO_FATAL_FAILURE(LinkPeer());
    Receive(D::P_COMP_GRAPH_THRESHOLD, GainWord(-20.0f));
    Receive(D::P_COMP_GRAPH_RATIO, {0, 12});
    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_RATIO, QPoint(0, -400)));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(mGraph->GetDriver()->GetValue(D::P_COMP_GRAPH_RATIO - PARAMETER_BASE), 0);
    mPeer->Clear();
    for (UBYTE row : {41, 200})
    {
        Receive(D::P_COMP_GRAPH_RATIO, {0, row});
        EXPECT_EQ(mGraph->GetDriver()->GetValue(D::P_COMP_GRAPH_RATIO - PARAMETER_BASE), 0) << int(row);
        EXPECT_EQ(mGraph->GetRatio(), 0) << int(row);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(mPeer->Received().empty()) << "row " << int(row) << " brought the graph's row back out";
    }
    // A row it has is taken as before.
    Receive(D::P_COMP_GRAPH_RATIO, {0, 40});
    EXPECT_EQ(mGraph->GetRatio(), 40);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty());
}

// The "76" model's output line follows its output gain, which the graph
// cannot send: a drag of its gain point changes and sends nothing.
TEST_F(CompressorGraphTest, TheSeventySixModelsGainPointStaysWhereTheRackPutsIt)
{
    using namespace CompressorGraphTestDetail;
    ASSERT_NO_FATAL_FAILURE(LinkPeer());
    mGraph->SetCompressType(cCompressorGraphWidget::COMP_A76);
    mGraph->SetGain(6.0f);
    mPeer->Clear();
    ASSERT_NO_FATAL_FAILURE(Drag(cCompressorGraphWidget::COMP_POINT_GAIN, QPoint(0, -40)));
    EXPECT_FLOAT_EQ(mGraph->GetGain(), 6.0f);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mPeer->Received().empty());
}

// The scale labels take the font style's colour (a green no point of the
// graph has), with the scale or without it, while the graph is enabled.
TEST_F(CompressorGraphTest, TheScaleLabelsTakeTheFontStylesColour)
{
    static const QColor green(0, 255, 0);
    auto greenPixels = [&] { return CountPixelsNear(Paint(), 30, green); };
    EXPECT_EQ(greenPixels(), 0);
    mGraph->SetFontStyle(sFontStyle{nullptr, &green});
    EXPECT_GT(greenPixels(), 0);
    // Without the scale only the grid goes: the labels follow the widget's
    // enabled state alone (the east graphs draw no scale but show labels).
    mGraph->SetDrawScale(false);
    EXPECT_GT(greenPixels(), 0);
    mGraph->setEnabled(false);
    EXPECT_EQ(greenPixels(), 0);
}

// The threshold marker's upright edge stands 6 pixels in from the plot's
// edge, and in the compressor look a further frame width (1 here) to the
// right, clear of the frame; the ducker's marker is not moved.
TEST_F(CompressorGraphTest, TheThresholdMarkerStandsClearOfTheCompressorLooksFrame)
{
    // -10 dB on a 232 pixel plot: 75 pixels from the top, between two
    // grid lines and clear of their labels.
    constexpr int ROW = 75;
    const auto near = [](const QColor &c, const QColor &colour) {
        return std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
               std::abs(c.blue() - colour.blue()) < 40;
    };
    struct sCase
    {
        const char *mWhat;
        int mType;
        QColor mColour;
        int mEdge;
        int mClear;
    };
    const sCase cases[] = {
        {"compressor look", cCompressorGraphWidget::COMP_MANUAL_PEAK, QColor(140, 197, 64), 7, 5},
        {"ducker", cCompressorGraphWidget::COMP_DUCKER, QColor(255, 242, 0), 5, 7},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mGraph->SetCompressType(c.mType);
        mGraph->SetThreshold(-10.0f);
        const QImage image = Paint();
        ASSERT_EQ(mGraph->GetPointPosition(cCompressorGraphWidget::COMP_POINT_THRESHOLD).y(), ROW);
        EXPECT_TRUE(near(image.pixelColor(c.mEdge, ROW), c.mColour)) << qPrintable(image.pixelColor(c.mEdge, ROW).name());
        EXPECT_FALSE(near(image.pixelColor(c.mClear, ROW), c.mColour)) << qPrintable(image.pixelColor(c.mClear, ROW).name());
    }
}
