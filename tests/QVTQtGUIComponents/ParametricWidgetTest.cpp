// The parametric EQ widget rendered offscreen, its modes, gestures and its
// drivers on a running core.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/PixelCount.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace ParametricWidgetTestDetail
{
namespace P = PEQGraphWidgetProtocol;
constexpr const char *GRAPH = "Test PEQ Graph";
constexpr const char *HPF = "Test HPF Graph";
constexpr const char *LPF = "Test LPF Graph";
constexpr const char *SINK = "Test PEQ Graph Sink";
constexpr int SINK_PARAMETERS = 40;

// The colour of `colour` at `alpha` over an opaque background.
QColor Over(const QColor &colour, int alpha, const QColor &background)
{
    const auto mix = [&](int c, int b) { return int(std::lround(b + (c - b) * alpha / 255.0)); };
    return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                  mix(colour.blue(), background.blue()));
}

::testing::AssertionResult Near(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got rgb(" << actual.red() << ", " << actual.green() << ", "
                                         << actual.blue() << "), expected rgb(" << expected.red() << ", "
                                         << expected.green() << ", " << expected.blue() << ")";
}

// Parameter changes the probe heard (not the link's own messages).
int ParameterSends(cProbe &probe)
{
    int sends = 0;
    for (const sReceived &received : probe.Received())
        sends += received.mMethod >= PARAMETER_BASE ? 1 : 0;
    return sends;
}

// The rectangle as it is with every pixel that is not a grid line's grey
// set to the graph area: what a box without text looks like.
QImage Lines(const QImage &image, const QRect &area)
{
    QImage lines = image.copy(area);
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x)
            if (lines.pixelColor(x, y) != QColor(90, 90, 90))
                lines.setPixelColor(x, y, QColor(11, 11, 11));
    return lines;
}

class cParametricWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mSink = std::make_unique<cProbe>(SINK, SINK_PARAMETERS);
        }
    }
    void TearDown() override
    {
        mWidget.reset();
        {
            cSyscallPollLocker lock;
            mSink.reset();
        }
        QApplication::processEvents();
        mCore.reset();
    }
    void Make(cParametricWidget::ePEQModes mode, const char *hpf = nullptr, const char *lpf = nullptr)
    {
        mWidget = std::make_unique<cParametricWidget>(DEFAULT_CONTROL_DATA);
        mWidget->resize(400, 200);
        mWidget->Init(GRAPH, mode, hpf, lpf);
        mWidget->show();
        QApplication::processEvents();
    }
    QImage Grab()
    {
        QApplication::processEvents();
        return mWidget->grab().toImage();
    }
    // `source`'s sends of `parameter` reach the sink at PARAMETER_BASE + slot.
    static void Listen(const char *source, UWORD parameter, int slot)
    {
        cSyscallPollLocker lock;
        QueueControlLink(source, parameter, SINK, UWORD(PARAMETER_BASE + slot), false, false, false);
    }
    void Press(QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &press);
    }
    void MoveTo(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &move);
    }
    QPoint Handle(const cCurveData *curve) const { return QPoint(curve->GetHandleX(), curve->GetHandleY()); }
    UWORD Driver() const { return mWidget->GetDriver()->GetHandle(); }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mSink;
    std::unique_ptr<cParametricWidget> mWidget;
};
} // namespace ParametricWidgetTestDetail

using namespace ParametricWidgetTestDetail;

TEST_F(cParametricWidgetTest, ModeTwoHasFourBandsWithTheirTypesRangesAndColoursAndNoFilters)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    ASSERT_EQ(mWidget->GetNumberOfBands(), 4);
    const UBYTE types[4] = {1, 0, 0, 2};
    const UWORD low[4] = {10699, 14420, 32098, 41314};
    const UWORD high[4] = {26007, 36707, 54709, 56622};
    const QColor colours[4] = {QColor(192, 70, 255), QColor(50, 190, 190), QColor(50, 100, 190), QColor(250, 60, 60)};
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(mWidget->GetEQType(UBYTE(b)), types[b]) << b;
        EXPECT_EQ(mWidget->GetFreqRangeMin(UBYTE(b)), low[b]) << b;
        EXPECT_EQ(mWidget->GetFreqRangeMax(UBYTE(b)), high[b]) << b;
        EXPECT_EQ(mWidget->GetBand(b)->GetColour(), colours[b]) << b;
        EXPECT_EQ(mWidget->GetBand(b)->GetGainRangeMaxDB(), 15.0);
    }
    EXPECT_EQ(mWidget->GetHPFBand(), nullptr);
    EXPECT_EQ(mWidget->GetLPFBand(), nullptr);
    EXPECT_EQ(mWidget->GetHPFDriver(), nullptr);
    EXPECT_EQ(mWidget->GetLPFDriver(), nullptr);
    ASSERT_NE(mWidget->GetDriver(), nullptr);
    EXPECT_EQ(mWidget->GetDriver()->GetNumberOfParameters(), 31);
    EXPECT_EQ(mWidget->objectName(), QString(GRAPH));
    EXPECT_EQ(mWidget->GetGraph()->GetGainTop(), 20);
    EXPECT_DOUBLE_EQ(mWidget->GetGraph()->GetPixelsPerDB(), 5.0);

    cTraceCollector traces;
    mWidget->Init("Again", cParametricWidget::PEQ_MODE_TWELVE_BANDS);
    EXPECT_EQ(traces.Count("Trying to setup Again on a previously set up cParametricWidget!"), 1);
    EXPECT_EQ(mWidget->GetNumberOfBands(), 4);
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Again"), nullptr);
}

namespace ParametricWidgetTestDetail
{
struct sModeCase
{
    int mMode;
    int mBands;
    bool mHighPass;
    bool mLowPass;
    bool mFilled;
    signed char mBottom;
    signed char mTop;
    const char *mObjectName;
};
} // namespace ParametricWidgetTestDetail

TEST_F(cParametricWidgetTest, EveryModeMakesItsCurvesAxisAndDrivers)
{
    const sModeCase cases[] = {
        {0, 4, true, true, true, -20, 20, LPF},     {1, 4, true, true, true, -20, 20, LPF},
        {2, 4, false, false, false, -20, 20, GRAPH}, {3, 2, false, false, false, -25, 6, GRAPH},
        {4, 0, true, false, false, -25, 6, HPF},    {5, 0, true, true, false, -25, 6, LPF},
        {6, 1, false, false, false, -25, 6, GRAPH},  {7, 0, true, false, false, -25, 6, HPF},
        {8, 0, false, true, false, -25, 6, LPF},    {9, 0, false, true, false, -25, 6, LPF},
        {10, 12, false, false, false, -20, 20, GRAPH}, {11, 4, true, true, true, -20, 20, LPF},
    };
    for (const sModeCase &c : cases)
    {
        SCOPED_TRACE(c.mMode);
        mWidget.reset();
        Make(cParametricWidget::ePEQModes(c.mMode), HPF, LPF);
        EXPECT_EQ(mWidget->GetNumberOfBands(), c.mBands);
        EXPECT_EQ(mWidget->GetDriver() != nullptr, c.mBands > 0);
        if (c.mBands > 0)
            EXPECT_EQ(mWidget->GetDriver()->GetNumberOfParameters(), 7 * c.mBands + 3);
        EXPECT_EQ(mWidget->GetHPFBand() != nullptr, c.mHighPass);
        EXPECT_EQ(mWidget->GetHPFDriver() != nullptr, c.mHighPass);
        EXPECT_EQ(mWidget->GetLPFBand() != nullptr, c.mLowPass);
        EXPECT_EQ(mWidget->GetLPFDriver() != nullptr, c.mLowPass);
        if (c.mHighPass)
        {
            EXPECT_EQ(mWidget->GetHPFBand()->IsFilled(), c.mFilled);
            EXPECT_EQ(mWidget->GetHPFDriver()->GetNumberOfParameters(), 4);
        }
        if (c.mLowPass)
            EXPECT_EQ(mWidget->GetLPFDriver()->GetNumberOfParameters(), 2);
        EXPECT_EQ(mWidget->GetGraph()->GetGainBottom(), c.mBottom);
        EXPECT_EQ(mWidget->GetGraph()->GetGainTop(), c.mTop);
        EXPECT_EQ(mWidget->IsCutType(), c.mTop == 6);
        EXPECT_EQ(mWidget->objectName(), QString(c.mObjectName));
    }
    // Mode 6: one high-pass band of -20 to +5 dB; mode 3 the side-chain pair.
    mWidget.reset();
    Make(cParametricWidget::PEQ_MODE_HPF_BAND);
    EXPECT_EQ(mWidget->GetEQType(0), 4);
    EXPECT_EQ(mWidget->GetBand(0)->GetGainRangeMinDB(), -20.0);
    EXPECT_EQ(mWidget->GetBand(0)->GetGainRangeMaxDB(), 5.0);
    EXPECT_EQ(mWidget->GetFreqRangeMax(0), 41314);
    mWidget.reset();
    Make(cParametricWidget::PEQ_MODE_SIDE_CHAIN);
    EXPECT_EQ(mWidget->GetEQType(0), 4);
    EXPECT_EQ(mWidget->GetEQType(1), 3);
    EXPECT_EQ(mWidget->GetFreqRangeMin(1), 22611);
}

TEST_F(cParametricWidgetTest, TheScaleHasItsGraphAreaZeroLineAndLabelsOnlyWhileEnabled)
{
    // The scale alone: a widget not yet set up draws nothing over it.
    mWidget = std::make_unique<cParametricWidget>(DEFAULT_CONTROL_DATA);
    mWidget->GetGraph()->SetGainRange(-20, 20);
    mWidget->resize(400, 200);
    mWidget->show();
    QImage image = Grab();
    image.save("/tmp/ParametricWidgetScale.png");
    EXPECT_TRUE(Near(image.pixelColor(150, 150), QColor(11, 11, 11), 0));
    EXPECT_TRUE(Near(image.pixelColor(150, 100), QColor(90, 90, 90), 0)); // 0 dB row
    EXPECT_TRUE(Near(image.pixelColor(150, 70), QColor(90, 90, 90), 0));  // +6 dB
    const int kiloHertz = int(mWidget->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(1000)));
    EXPECT_TRUE(Near(image.pixelColor(kiloHertz, 150), QColor(90, 90, 90), 0));
    const QRect gainLabel(3, 35, 15, 10); // "12" beside row 40
    const QRect freqLabel(kiloHertz - 11, 187, 23, 10);
    const QImage enabled = image;

    mWidget->setEnabled(false);
    image = Grab();
    EXPECT_NE(image.copy(gainLabel), enabled.copy(gainLabel));
    EXPECT_NE(image.copy(freqLabel), enabled.copy(freqLabel));
    // Without labels both boxes hold only the graph area and its lines.
    EXPECT_EQ(image.copy(gainLabel), Lines(image, gainLabel));
    EXPECT_EQ(image.copy(freqLabel), Lines(image, freqLabel));
    mWidget->SetAlwaysLabelAxes(true);
    image = Grab();
    EXPECT_EQ(image.copy(gainLabel), Lines(image, gainLabel));
    EXPECT_EQ(image.copy(freqLabel), enabled.copy(freqLabel));
}

// Outside a rounded border the corner shows the colour it is given, made
// opaque; the labels take the font style's colour.
TEST_F(cParametricWidgetTest, TheCornerColourIsOpaqueAndTheLabelsTakeTheFontStyle)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetBorderRadius(20);
    mWidget->SetOpaqueCornerColour(QColor(200, 10, 10, 40));
    QImage image = Grab();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(200, 10, 10));
    EXPECT_EQ(image.pixelColor(399, 199), QColor(200, 10, 10));

    const auto greenPixels = [](const QImage &picture) {
        return CountPixels(picture, [](const QColor &c) { return c.green() > 150 && c.red() < 80 && c.blue() < 80; });
    };
    EXPECT_EQ(greenPixels(image), 0);
    static const sFont font{QFont()};
    static const QColor green(0, 230, 0);
    mWidget->SetFontStyle(sFontStyle{&font, &green});
    image = Grab();
    EXPECT_GT(greenPixels(image), 20);
}

TEST_F(cParametricWidgetTest, ABandFillsInItsColourTheOverviewSumsAndABypassedBandIsGreyAndLeftOut)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFillSeparateCurves(true);
    // Band 2 at about 365 Hz, narrow, +12 dB.
    mWidget->SetFreq(1, 30000);
    mWidget->SetWidthIndex(1, 20 * 256);
    mWidget->SetGain(1, 12 * 256);
    QImage image = Grab();
    image.save("/tmp/ParametricWidgetBands.png");
    const int column = int(mWidget->GetGraph()->GetGraphPosFromFreq(30000));
    const QColor graphArea(11, 11, 11);
    EXPECT_TRUE(Near(image.pixelColor(column, 80), Over(QColor(50, 190, 190), 100, graphArea)));
    // The overview line over the 0 dB line far from the band: 2 px of
    // (255, 255, 120) at alpha 180.
    EXPECT_TRUE(Near(image.pixelColor(295, 100), Over(QColor(255, 255, 120), 180, QColor(90, 90, 90)), 4));
    // At the band the overview follows its top, just above the 0 dB row.
    const int top = int(mWidget->GetBand(1)->GetPositions()[column]);
    EXPECT_LT(mWidget->GetOverviewRows()[column], 45.0f);
    EXPECT_GT(qGray(image.pixel(column, top + 1)), 150);

    mWidget->SetBandBypass(1, 1);
    image = Grab();
    EXPECT_TRUE(Near(image.pixelColor(column, 80), Over(QColor(82, 87, 92), 150, graphArea)));
    EXPECT_NEAR(mWidget->GetOverviewRows()[column], 100.5f, 0.01f);
}

TEST_F(cParametricWidgetTest, ANewHeightRedrawsTheCurvesOnItsOwnRows)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(1, 30000);
    mWidget->SetGain(1, 12 * 256);
    Grab();
    const int column = int(mWidget->GetGraph()->GetGraphPosFromFreq(30000));
    EXPECT_NEAR(mWidget->GetBand(1)->GetPositions()[column], (20 - 12) * 5.0 + 0.5, 0.01);
    mWidget->resize(400, 400);
    Grab();
    EXPECT_NEAR(mWidget->GetBand(1)->GetPositions()[column], (20 - 12) * 10.0 + 0.5, 0.01);
    EXPECT_NEAR(mWidget->GetOverviewRows()[column], (20 - 12) * 10.0 + 0.5, 0.1);
}

TEST_F(cParametricWidgetTest, ADragPastTheRangeStopsAtItsLimitsAndGoesOutOnTheNextTick)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    Listen(GRAPH, P::Gain(4, 1), 0);
    Listen(GRAPH, P::Frequency(4, 1), 1);
    Listen(GRAPH, P::Gain(4, 0), 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Frequency(4, 1), {0x75, 0x30})); // 30000
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(ParameterSends(*mSink), 0); // received values are never echoed
    Grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetBand(1)->GetHandleX() > 150; }));

    Press(Handle(mWidget->GetBand(1)));
    EXPECT_EQ(mWidget->GetSelectedBand(), 1);
    MoveTo(QPoint(390, -40));
    EXPECT_EQ(mWidget->GetGraphFreq(1), 36707);
    EXPECT_EQ(mWidget->GetGraphGain(1), 15 * 256);
    MoveTo(QPoint(-50, 199));
    EXPECT_EQ(mWidget->GetGraphFreq(1), 14420);
    EXPECT_EQ(mWidget->GetGraphGain(1), -15 * 256);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> gains = mSink->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].Word(0), GainToUWORD(-15 * 256));
    const std::vector<sReceived> freqs = mSink->ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(freqs.size(), 1u);
    EXPECT_EQ(freqs[0].Word(0), 14420);

    // The low shelf switched to a high-pass keeps its gain while dragged.
    mWidget->SetEQType(0, 4);
    mWidget->SetGain(0, 3 * 256);
    Grab();
    Press(Handle(mWidget->GetBand(0)));
    EXPECT_EQ(mWidget->GetSelectedBand(), 0);
    MoveTo(Handle(mWidget->GetBand(0)) + QPoint(10, 60));
    EXPECT_EQ(mWidget->GetGraphGain(0), 3 * 256);
}

TEST_F(cParametricWidgetTest, TheDriverSetsTheBandsReSendsInOrderAndRefusesShortMessages)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 2), {0x86, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Width(4, 2), {0x05, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Type(4, 3), {0}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::BandBypass(4, 1), {1}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Range(4, 0), {0x2E, 0xE0, 0x4E, 0x20}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::P_BAND_PASS_FREQ, {0x75, 0x30}));
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::P_BYPASS, {1}));
    EXPECT_EQ(mWidget->GetGraphGain(2), 6 * 256);
    EXPECT_EQ(mWidget->GetWidthIndex(2), 0x500);
    EXPECT_EQ(mWidget->GetEQType(3), 0);
    EXPECT_EQ(mWidget->GetBandBypass(1), 1);
    EXPECT_EQ(mWidget->GetFreqRangeMin(0), 12000);
    EXPECT_EQ(mWidget->GetFreqRangeMax(0), 20000);
    EXPECT_EQ(mWidget->GetBandPassFreq(), 30000);
    EXPECT_TRUE(mWidget->GetBypass());

    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Driver(), {{"gain", P::Gain(4, 2), {0x80}},
                                                                     {"range", P::Range(4, 1), {0, 1, 2}},
                                                                     {"bypass", P::P_BYPASS, {}},
                                                                     {"type", P::Type(4, 0), {}},
                                                                     {"q type", P::QType(4, 3), {1}}}));
    EXPECT_EQ(mWidget->GetGraphGain(2), 6 * 256);
    {
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(Driver(), P::QType(4, 0), {0}));
        EXPECT_EQ(traces.Count("PEQ Graph Driver QType. Handling NYI"), 1);
        mWidget->SetGain(4, 256);
        EXPECT_EQ(traces.Count("Band out of range!"), 1);
    }

    // ReSend: per band gain, frequency, width, range; then the band-pass
    // frequency. Types, bypasses and the switches are not sent.
    int slot = 0;
    for (UBYTE band = 0; band < 4; ++band)
        for (UWORD parameter : {P::Gain(4, band), P::Frequency(4, band), P::Width(4, band), P::Range(4, band)})
            Listen(GRAPH, parameter, slot++);
    Listen(GRAPH, P::P_BAND_PASS_FREQ, slot++);
    Listen(GRAPH, P::Type(4, 0), slot++);
    Listen(GRAPH, P::BandBypass(4, 1), slot++);
    ASSERT_TRUE(cCoreRunner::Settle());
    mSink->Clear();
    {
        cSyscallPollLocker lock;
        mWidget->GetDriver()->ReSend();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSink->Received();
    ASSERT_EQ(sent.size(), 17u);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(sent[size_t(i)].mMethod, PARAMETER_BASE + i) << i;
    EXPECT_EQ(sent[8].Word(0), GainToUWORD(6 * 256));
    EXPECT_EQ(sent[3].mPayload, (std::vector<UBYTE>{0x2E, 0xE0, 0x4E, 0x20}));
    EXPECT_EQ(sent[16].Word(0), 30000);
}

TEST_F(cParametricWidgetTest, TwelveBandsUseTheirWholeParameterRange)
{
    Make(cParametricWidget::PEQ_MODE_TWELVE_BANDS);
    EXPECT_EQ(P::Range(12, 11), 0x1056);
    EXPECT_EQ(P::Range(4, 3), 0x101E);
    EXPECT_EQ(mWidget->GetDriver()->GetNumberOfParameters(), 0x57);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), 0x1056, {0x30, 0x00, 0x40, 0x00}));
    EXPECT_EQ(mWidget->GetFreqRangeMin(11), 0x3000);
    EXPECT_EQ(mWidget->GetFreqRangeMax(11), 0x4000);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(12, 11), {0x83, 0x00}));
    EXPECT_EQ(mWidget->GetGraphGain(11), 3 * 256);
    EXPECT_EQ(mWidget->GetEQType(11), 2);
    EXPECT_EQ(mWidget->GetBand(0)->GetColour(), QColor(109, 0, 123));
    EXPECT_EQ(mWidget->GetBand(11)->GetColour(), QColor(255, 44, 0));
}

TEST_F(cParametricWidgetTest, TheHighPassDriverSendsFrequencyBeforeTypeAndIgnoresItsSpareParameter)
{
    Make(cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS, HPF, LPF);
    Listen(HPF, P::P_FILTER_FREQUENCY, 0);
    Listen(HPF, P::P_HPF_TYPE, 0);
    Listen(LPF, P::P_FILTER_FREQUENCY, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    const UWORD hpf = mWidget->GetHPFDriver()->GetHandle();
    const UWORD lpf = mWidget->GetLPFDriver()->GetHandle();
    ASSERT_TRUE(cCoreRunner::Post(hpf, P::P_FILTER_FREQUENCY, {0x50, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(hpf, P::P_HPF_TYPE, {2}));
    ASSERT_TRUE(cCoreRunner::Post(hpf, P::P_FILTER_BYPASS, {1}));
    ASSERT_TRUE(cCoreRunner::Post(lpf, P::P_FILTER_FREQUENCY, {0xC0, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(lpf, P::P_FILTER_BYPASS, {1}));
    EXPECT_EQ(mWidget->GetHPFGraphFreq(), 0x5000);
    EXPECT_EQ(mWidget->GetHPFType(), HPF_24DB_BUTTERWORTH);
    EXPECT_TRUE(mWidget->GetHPFBand()->IsBypassed());
    EXPECT_EQ(mWidget->GetLPFGraphFreq(), 0xC000);
    EXPECT_TRUE(mWidget->GetLPFBand()->IsBypassed());
    {
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(hpf, P::P_HPF_SPARE, {7, 7}));
        EXPECT_EQ(traces.Count(""), 0);
    }
    EXPECT_EQ(mWidget->GetHPFGraphFreq(), 0x5000);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(ParameterSends(*mSink), 0);

    // Moved on the graph within one tick: the frequency, then the type.
    mWidget->GetHPFBand()->SetHPFType(HPF_18DB_BESSEL);
    mWidget->GetHPFBand()->SetFreq(0x4000);
    mWidget->GetLPFBand()->SetFreq(0xB000);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mSink->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{0x40, 0x00}));
    EXPECT_EQ(sent[1].mPayload, (std::vector<UBYTE>{3}));
    const std::vector<sReceived> low = mSink->ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].Word(0), 0xB000);

    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(hpf, {{"frequency", P::P_FILTER_FREQUENCY, {0x40}},
                                                                {"type", P::P_HPF_TYPE, {}},
                                                                {"bypass", P::P_FILTER_BYPASS, {}}}));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(lpf, {{"frequency", P::P_FILTER_FREQUENCY, {0x40}}}));
}

TEST_F(cParametricWidgetTest, BandPassGrabsEveryTouchAndStaysBetweenFiftyHertzAndTwelveKilohertz)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::P_BAND_PASS, {1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetBand(0)->GetBandPass(); }));
    Grab();
    Press(QPoint(380, 20));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::BAND_PASS_SELECTED);
    MoveTo(QPoint(-400, 20));
    EXPECT_EQ(mWidget->GetBandPassFreq(), 16791);
    MoveTo(QPoint(900, 20));
    EXPECT_EQ(mWidget->GetBandPassFreq(), 53226);
    EXPECT_EQ(mWidget->GetBand(2)->GetBandPassFreq(), 53226);
}

// The band-pass point sits on the 0 dB row rounded to the nearest pixel,
// the row a gain of 0 dB is drawn on, not on the row above it.
TEST_F(cParametricWidgetTest, TheBandPassPointSitsOnTheRoundedZeroDecibelRow)
{
    Make(cParametricWidget::PEQ_MODE_SIDE_CHAIN); // -25 to +6 dB over 200 rows: 0 dB at 38.7
    const float y0 = mWidget->GetGraph()->YOrigin();
    ASSERT_GT(y0 - std::floor(y0), 0.6f);
    EXPECT_EQ(mWidget->GetBandPassPoint().y(), int(y0 + 0.5f));
    EXPECT_EQ(mWidget->GetBandPassPoint().y(), int(mWidget->GetGraph()->GetGraphPosFromGain(0.0)));
    mWidget->resize(400, 300);
    Grab();
    const float taller = mWidget->GetGraph()->YOrigin();
    EXPECT_EQ(mWidget->GetBandPassPoint().y(), int(taller + 0.5f));
}

TEST_F(cParametricWidgetTest, ANewRangeKeepsTheOldRangePixelsUntilTheyAreRecomputed)
{
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    cPEQBand *band = mWidget->GetBand(1);
    const SWORD left = band->GetRangeLeft();
    const SWORD right = band->GetRangeRight();
    EXPECT_EQ(left, SWORD(int(mWidget->GetGraph()->GetGraphPosFromFreq(14420))));
    band->SetRange(10699, 56622, -6 * 256, 6 * 256);
    EXPECT_EQ(band->GetRangeLeft(), left);
    EXPECT_EQ(band->GetRangeRight(), right);
    // The gain rows follow at once: +6 dB is row 70 of the -20..+20 axis.
    EXPECT_EQ(band->GetRangeTop(), 70);
    band->SetFreqRangeCoords();
    EXPECT_EQ(band->GetRangeLeft(), 0);
    EXPECT_EQ(band->GetRangeRight(), 400);
}

TEST_F(cParametricWidgetTest, ALoneFilterTakesEveryTouchAndTiedHandlesGoToTheEarlierBand)
{
    Make(cParametricWidget::PEQ_MODE_HPF, HPF);
    mWidget->SetHPFFreq(20000);
    Grab();
    QSignalSpy selected(mWidget.get(), &cParametricWidget::HPFBandSelected);
    Press(QPoint(380, 180));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::HPF_BAND_SELECTED);
    EXPECT_EQ(selected.count(), 1);
    const int row = mWidget->GetHPFBand()->GetHandleY();
    MoveTo(QPoint(380 + 400, 10)); // the handle follows the finger's movement
    EXPECT_EQ(mWidget->GetHPFGraphFreq(), 41314); // the end of its 20 Hz to 2 kHz range
    EXPECT_EQ(mWidget->GetHPFBand()->GetHandleY(), row);

    mWidget.reset();
    Make(cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(1, 34000);
    mWidget->SetFreq(2, 34000);
    Grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Handle(mWidget->GetBand(1)) == Handle(mWidget->GetBand(2)); }));
    std::vector<int> band;
    QObject::connect(mWidget.get(), &cParametricWidget::PEQBandSelected, [&](SBYTE b) { band.push_back(b); });
    Press(Handle(mWidget->GetBand(2)) + QPoint(3, 3));
    EXPECT_EQ(mWidget->GetSelectedBand(), 1);
    EXPECT_EQ(band, std::vector<int>{1});
    // Far from every handle: nothing is selected.
    Press(QPoint(100, 190));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::NO_BAND_SELECTED);

    cTraceCollector traces;
    mWidget->ExternalSelectPEQBand(4);
    EXPECT_EQ(traces.Count("Unhandled band:4"), 1);
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::NO_BAND_SELECTED);
    mWidget->ExternalSelectPEQBand(3);
    EXPECT_EQ(mWidget->GetSelectedBand(), 3);
    EXPECT_EQ(band, std::vector<int>{1}); // an external selection sends no signal
}

TEST_F(cParametricWidgetTest, TheFilledHighPassCoversWhatItCutsAndAHiddenOneNothing)
{
    Make(cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS, HPF, LPF);
    mWidget->SetHPFFreq(26007); // 200 Hz
    mWidget->SetLPFFreq(56622); // 20 kHz
    QImage image = Grab();
    image.save("/tmp/ParametricWidgetFilters.png");
    // Near 22 Hz the 12 dB high-pass is far below the graph: filled down to
    // the bottom in the overview colour at alpha 100.
    const QColor graphArea(11, 11, 11);
    EXPECT_TRUE(Near(image.pixelColor(12, 150), Over(QColor(255, 255, 120), 100, graphArea)));
    EXPECT_TRUE(Near(image.pixelColor(12, 50), graphArea, 0));
    mWidget->GetHPFBand()->SetVisible(false);
    image = Grab();
    EXPECT_TRUE(Near(image.pixelColor(12, 150), graphArea, 0));
}

// With the border hidden the graph still stops a border width short of every
// edge: the outer ring shows the corner colour, under the graph area and the
// filled high-pass alike, and the graph area starts just inside it.
TEST_F(cParametricWidgetTest, AHiddenBorderKeepsTheGraphABorderWidthInside)
{
    Make(cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS, HPF, LPF);
    mWidget->SetHPFFreq(26007); // 200 Hz: the filled curve covers the low end
    mWidget->SetLPFFreq(56622); // 20 kHz
    mWidget->SetBorderWidth(4);
    mWidget->SetOpaqueCornerColour(QColor(200, 10, 10));
    mWidget->HideBorder(true);
    const QImage image = Grab();
    image.save("/tmp/ParametricWidgetHiddenBorder.png");
    const QColor corner(200, 10, 10);
    for (int ring = 0; ring < 4; ++ring)
    {
        EXPECT_EQ(image.pixelColor(ring, 150), corner) << ring;       // left, under the filled high-pass
        EXPECT_EQ(image.pixelColor(399 - ring, 150), corner) << ring; // right
        EXPECT_EQ(image.pixelColor(200, ring), corner) << ring;       // top
        EXPECT_EQ(image.pixelColor(200, 199 - ring), corner) << ring; // bottom
    }
    EXPECT_TRUE(Near(image.pixelColor(4, 50), QColor(11, 11, 11), 0));
    EXPECT_TRUE(Near(image.pixelColor(12, 150), Over(QColor(255, 255, 120), 100, QColor(11, 11, 11))));
}

// An outlined filter's stroke follows its curve and its two ends only: the
// row just above 0 dB, over the stop band, looks as it does with the filter
// hidden, with no line drawn back along 0 dB.
TEST_F(cParametricWidgetTest, AnOutlinedHighPassIsNotStrokedAlongTheZeroDecibelRow)
{
    Make(cParametricWidget::PEQ_MODE_HPF, HPF);
    mWidget->SetHPFFreq(36706); // 1 kHz, near the middle
    const QImage shown = Grab();
    const int cutOff = int(mWidget->GetGraph()->GetGraphPosFromFreq(36706));
    ASSERT_GT(cutOff, 150);
    const int zeroRow = int(mWidget->GetGraph()->YOrigin() + 0.5);
    // The stop band is filled below 0 dB.
    EXPECT_NE(shown.pixelColor(cutOff / 2, zeroRow + 3), QColor(11, 11, 11));
    mWidget->GetHPFBand()->SetVisible(false);
    const QImage hidden = Grab();
    // Clear of the left end's square cap and of the control point's circle.
    int differing = 0;
    for (int x = 3; x < cutOff - 10; ++x)
        differing += shown.pixel(x, zeroRow - 1) != hidden.pixel(x, zeroRow - 1) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "row " << zeroRow - 1 << ", columns 3 to " << cutOff - 11;
}
