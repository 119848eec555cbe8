// The two views of the FX multiband compressor graph and its meter object,
// offscreen at 573 x 128 on a running core: the grid in the style's
// colours, bands out and bypass in grey, a cancelling column at the floor,
// and the meter object's hold-off, refresh cycles and band gains, fed as
// the metering repeater feeds it.
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompCrossOverWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace FXMultiBCompViewsTestDetail
{
const QColor MBCV_DARK(0, 120, 0);
const QColor MBCV_LIGHT(0, 0, 200);
const QColor MBCV_BACKGROUND(0, 0, 0);
// 447 Hz lies on column 287 exactly: (31356 - 6091) x 574 / 50530.
const unsigned short MBCV_DARK_FREQS[] = {31356};
const int MBCV_DARK_GAINS[] = {-4};  // row 48 of the gain view
const int MBCV_LIGHT_GAINS[] = {7}; // row 24
const sGainFreqGraphLineData MBCV_LINES(MBCV_DARK_FREQS, MBCV_DARK_GAINS, nullptr, MBCV_LIGHT_GAINS, 1, 1, 0, 1);
const sGraphStyleData MBCV_STYLE(sFont(), 0, 0, 0, 0, MBCV_DARK, MBCV_LIGHT, MBCV_BACKGROUND, Qt::white);

class cMbcViewPaints : public QObject
{
public:
    explicit cMbcViewPaints(QWidget *widget) : mWidget(widget) { widget->installEventFilter(this); }
    int mCount = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mWidget && event->type() == QEvent::Paint)
            ++mCount;
        return false;
    }

private:
    QWidget *mWidget;
};

void MbcvEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool MbcvSend(cMultiBCompWidget &graph, int band, SWORD value)
{
    const UWORD word = UWORD(value);
    return cCoreRunner::Post(graph.GetMeterObject()->GetHandle(),
                             UWORD(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION + band),
                             {UBYTE(word >> 8), UBYTE(word & 0xFF)});
}

// Colour distance, the largest of the three channels.
int MbcvDistance(QRgb a, const QColor &b)
{
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// `fill` laid over black.
QColor MbcvOverBlack(const QColor &fill)
{
    const double a = fill.alphaF();
    return QColor(int(fill.red() * a), int(fill.green() * a), int(fill.blue() * a));
}

// Pixels with more red than blue by far: the static line or the area, lit.
int MbcvColouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) - qBlue(p) > 60 ? 1 : 0;
        }
    return count;
}
} // namespace FXMultiBCompViewsTestDetail

class FXMultiBCompViewsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        mGraph = Make(cMultiBCompWidget::FOUR_BANDS, "Test FX MBC Views 1 Meter Netobject");
    }
    void TearDown() override
    {
        mGraph.reset();
        mCore.reset();
    }
    static std::unique_ptr<cMultiBCompWidget> Make(cMultiBCompWidget::eMBCBandNumber bands, const char *name)
    {
        using namespace FXMultiBCompViewsTestDetail;
        auto graph = std::make_unique<cMultiBCompWidget>(name, bands, &MBCV_STYLE, &MBCV_LINES, nullptr);
        graph->resize(573, 128);
        graph->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
        const UWORD f[3] = {FreqToUWORD(100.0), FreqToUWORD(1000.0), FreqToUWORD(8000.0)};
        if (bands == cMultiBCompWidget::FOUR_BANDS)
            for (int k = 2; k >= 0; --k)
                graph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(k), f[0], f[1], f[2]);
        else
        {
            graph->SetThreeBandFreqs(cMultiBCompWidget::FREQ_1, f[0], f[2]);
            graph->SetThreeBandFreqs(cMultiBCompWidget::FREQ_0, f[0], f[2]);
        }
        for (int b = 0; b < graph->GetBandCount(); ++b)
            graph->SetMBCBandIn(UBYTE(b), true);
        MbcvEvents();
        return graph;
    }
    // Messages for every band, `cycles` times, each band at `value` less
    // 256 on every other cycle.
    static bool Cycles(cMultiBCompWidget &graph, int cycles, SWORD value)
    {
        for (int cycle = 0; cycle < cycles; ++cycle)
            for (int b = 0; b < graph.GetBandCount(); ++b)
                if (!FXMultiBCompViewsTestDetail::MbcvSend(graph, b, SWORD(value - (cycle % 2) * 256)))
                    return false;
        return true;
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cMultiBCompWidget> mGraph;
};

TEST_F(FXMultiBCompViewsTest, TheGridUsesTheStylesColoursAndBandsOutOrBypassedAreGrey)
{
    using namespace FXMultiBCompViewsTestDetail;
    const QImage gain = mGraph->GetGainCurveView()->grab().toImage();
    EXPECT_LE(MbcvDistance(gain.pixel(287, 3), MBCV_DARK), 2) << "the dark frequency line";
    EXPECT_LE(MbcvDistance(gain.pixel(10, 48), MBCV_DARK), 2) << "the dark gain line";
    EXPECT_LE(MbcvDistance(gain.pixel(10, 24), MBCV_LIGHT), 2) << "the light gain line";
    EXPECT_LE(MbcvDistance(gain.pixel(100, 3), MBCV_BACKGROUND), 2) << "the background";
    EXPECT_GT(MbcvColouredPixels(gain), 300) << "the static line in yellow";

    // Inside band 0, low in the crossover view: its fill over black; a band
    // out is grey while the others keep their colours.
    const QPoint inBand0(10, 20);
    const QPoint inBand3(560, 20);
    QImage cross = mGraph->GetCrossOverView()->grab().toImage();
    EXPECT_LE(MbcvDistance(cross.pixel(inBand0), MbcvOverBlack(mGraph->GetBand(0)->mFillColour)), 3);
    EXPECT_LE(MbcvDistance(cross.pixel(inBand3), MbcvOverBlack(QColor(255, 0, 0, 120))), 3) << "band 3 is red";
    mGraph->SetMBCBandIn(0, false);
    cross = mGraph->GetCrossOverView()->grab().toImage();
    EXPECT_LE(MbcvDistance(cross.pixel(inBand0), MbcvOverBlack(QColor(140, 140, 140, 120))), 3);
    EXPECT_LE(MbcvDistance(cross.pixel(inBand3), MbcvOverBlack(QColor(255, 0, 0, 120))), 3);
    const QImage gainWithBandOut = mGraph->GetGainCurveView()->grab().toImage();
    EXPECT_GT(MbcvColouredPixels(gainWithBandOut), 300) << "the gain view keeps its colours";

    // Bypassed: every band grey, and nothing in the gain view coloured.
    mGraph->SetMBCBandIn(0, true);
    mGraph->SetBypass(true);
    cross = mGraph->GetCrossOverView()->grab().toImage();
    EXPECT_LE(MbcvDistance(cross.pixel(inBand3), MbcvOverBlack(QColor(140, 140, 140, 120))), 3);
    EXPECT_EQ(MbcvColouredPixels(mGraph->GetGainCurveView()->grab().toImage()), 0);
}

// The three-band graph's top band takes the four-band graph's red.
TEST_F(FXMultiBCompViewsTest, TheTopBandOfThreeIsRed)
{
    std::unique_ptr<cMultiBCompWidget> three = Make(cMultiBCompWidget::THREE_BANDS, "Test FX MBC Views 3 Meter Netobject");
    EXPECT_EQ(three->GetBand(2)->mLineColour, QColor(255, 0, 0));
    EXPECT_EQ(three->GetBand(2)->mFillColour, QColor(255, 0, 0, 120));
    EXPECT_EQ(three->GetBand(1)->mLineColour, QColor(16, 176, 177));
    EXPECT_EQ(mGraph->GetBand(2)->mLineColour, QColor(0, 0, 255));
}

TEST_F(FXMultiBCompViewsTest, AColumnWhoseStaticSumCancelsLiesAtTheFloor)
{
    mGraph->GetGainCurveView()->repaint();
    cMultiBCompOverallGainCurveWidget *view = mGraph->GetGainCurveView();
    const size_t column = 200;
    for (int b = 0; b < 4; ++b)
        mGraph->GetBand(b)->mStaticFunction[column] = {0.0, 0.0};
    mGraph->GetBand(1)->mStaticFunction[column] = {0.25, -0.75};
    mGraph->GetBand(2)->mStaticFunction[column] = {-0.25, 0.75};
    view->SetStaticAndDynamicDirty();
    view->UpdateMBCOverallStaticGainCurvePixelY();
    EXPECT_DOUBLE_EQ(view->GetStaticRows()[column], (18.0 + 140.0) * 96.0 / 44.0);
    EXPECT_LT(view->GetStaticRows()[column + 1], 96.0) << "its neighbour is in view";
}

// A hundred cycles only count down: nothing repaints for them and every
// band's gain is unity; after them a cycle with a change repaints once,
// and one without none.
TEST_F(FXMultiBCompViewsTest, TheMeterObjectHoldsOffAHundredCyclesThenRepaintsOncePerChangedCycle)
{
    using namespace FXMultiBCompViewsTestDetail;
    cMultiBCompOverallGainCurveWidget *view = mGraph->GetGainCurveView();
    cMultiBCompMeterNetObject *meter = mGraph->GetMeterObject();
    mGraph->SetMBCSlopeMode(MBC_SLOPE_TWENTY_FOUR);
    view->repaint();
    MbcvEvents();
    cMbcViewPaints paints(view);
    ASSERT_TRUE(Cycles(*mGraph, 99, -1536));
    MbcvEvents();
    EXPECT_EQ(paints.mCount, 0);
    EXPECT_EQ(mGraph->GetGainReduction(2), -1536) << "the values are kept all the same";
    for (UBYTE b = 0; b < 4; ++b)
        EXPECT_EQ(meter->GetMeterGain(b), 1.0) << int(b);
    // Another band's make-up gain redraws the dynamic curve: on the static one.
    mGraph->SetGain(0, 3.0);
    view->repaint();
    EXPECT_EQ(view->GetDynamicRows(), view->GetStaticRows());
    // The hundredth cycle only ends the count.
    MbcvEvents();
    paints.mCount = 0;
    ASSERT_TRUE(Cycles(*mGraph, 1, -2048));
    MbcvEvents();
    EXPECT_EQ(paints.mCount, 0);

    // The 101st: only band 2 deeper, to -6 dB.
    paints.mCount = 0;
    for (int b = 0; b < 4; ++b)
        ASSERT_TRUE(MbcvSend(*mGraph, b, b == 2 ? -1536 : 0));
    EXPECT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return paints.mCount > 0;
    }));
    MbcvEvents();
    EXPECT_EQ(paints.mCount, 1);
    EXPECT_NEAR(meter->GetMeterGain(2), 0.501, 0.001);
    EXPECT_EQ(meter->GetMeterGain(0), 1.0);
    // In the middle of band 2 (1 to 8 kHz, its neighbours 36 dB down) the
    // dynamic curve lies 6 dB under the static one.
    const size_t column = size_t(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(2830.0), 574));
    const double drop = (view->GetDynamicRows()[column] - view->GetStaticRows()[column]) / mGraph->GetGainCurveScale();
    EXPECT_NEAR(drop, 6.02, 0.3);
    // The gain-reduction area shows red between the two.
    const QImage image = view->grab().toImage();
    const int y = int((view->GetDynamicRows()[column] + view->GetStaticRows()[column]) / 2);
    EXPECT_GT(qRed(image.pixel(int(column), y)), 120);

    // A cycle with nothing new repaints nothing.
    paints.mCount = 0;
    for (int b = 0; b < 4; ++b)
        ASSERT_TRUE(MbcvSend(*mGraph, b, b == 2 ? -1536 : 0));
    MbcvEvents();
    EXPECT_EQ(paints.mCount, 0);
}

// Three messages make a three-band cycle: 300 end the hold-off, where four
// a cycle would leave 25 cycles to go; a short message is not counted.
TEST_F(FXMultiBCompViewsTest, AThreeBandGraphCompletesACycleAfterThreeMessages)
{
    using namespace FXMultiBCompViewsTestDetail;
    std::unique_ptr<cMultiBCompWidget> three = Make(cMultiBCompWidget::THREE_BANDS, "Test FX MBC Views 3 Meter Netobject");
    cMultiBCompMeterNetObject *meter = three->GetMeterObject();
    EXPECT_EQ(meter->GetBandCount(), 3);
    ASSERT_TRUE(Cycles(*three, 99, -512));
    ASSERT_TRUE(MbcvSend(*three, 0, -1536));
    ASSERT_TRUE(MbcvSend(*three, 1, -1536));
    EXPECT_TRUE(meter->IsHoldingOff());
    ASSERT_TRUE(cCoreRunner::Post(meter->GetHandle(), FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION, {0x80}));
    EXPECT_TRUE(meter->IsHoldingOff()) << "the short message was counted";
    EXPECT_EQ(three->GetGainReduction(0), -1536) << "the short message was taken";
    ASSERT_TRUE(MbcvSend(*three, 2, -1536));
    EXPECT_FALSE(meter->IsHoldingOff());
    EXPECT_NEAR(meter->GetMeterGain(2), std::pow(10.0, -1536.0 / 5120.0), 1e-12);
}

// Deleting the graph while messages for its meter object are on their way
// is harmless: the object is unregistered under the poll lock first.
TEST_F(FXMultiBCompViewsTest, DeletingTheGraphWhileMetersArriveIsHarmless)
{
    const UWORD handle = mGraph->GetMeterObject()->GetHandle();
    for (int i = 0; i < 400; ++i)
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0,
                                           UWORD(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION + i % 4),
                                           {UBYTE(0xFA), UBYTE(i & 0xFF)}));
    mGraph.reset();
    EXPECT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Test FX MBC Views 1 Meter Netobject"), nullptr);
}
