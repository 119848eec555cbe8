// The FX dynamic-EQ graph offscreen at 515 x 140 with a recording frequency
// driver, a test style and grid, and its meter object on a running core fed
// as the metering repeater feeds it: construction, the static gain, the band
// shapes, the meter hold-off and repaint requests, the painting passes and
// handles, what the setters repaint, picking and dragging with mouse and
// touch, and deletion while meters arrive.
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQBand.h"
#include "QVTQtGUIComponents/FXUnits/DynEQFreqDriver.h"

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
#include <utility>
#include <vector>

namespace FXDynEQWidgetTestDetail
{
constexpr char METER_NAME[] = "Un FXForm Test DynEQ 1 Meter Netobject";
constexpr int W = 515;
constexpr int H = 140;
const QColor BACKGROUND(0, 0, 0);
const QColor DARK(0, 60, 0);
const QColor LIGHT(0, 200, 120);

const unsigned short FREQ_DARK[] = {20759, 36066};
const int GAIN_DARK[] = {-12, 12};
const unsigned short FREQ_LIGHT[] = {28066};
const int GAIN_LIGHT[] = {-6, 6};
const sGainFreqGraphLineData GRID(FREQ_DARK, GAIN_DARK, FREQ_LIGHT, GAIN_LIGHT, 2, 2, 1, 2);
const sGraphLegend FREQ_LEGENDS[] = {{36707, QStringLiteral("1k")}};
const sGraphLegend GAIN_LEGENDS[] = {{12, QStringLiteral("+12")}, {-12, QStringLiteral("-12")}};
const sGainFreqGraphLineDataWithLegend LINES(&GRID, FREQ_LEGENDS, GAIN_LEGENDS, 1, 2);

class cRecordingFrequencyDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD frequency) override { mCalls.emplace_back(band, frequency); }
    std::vector<std::pair<int, UWORD>> mCalls;
};

// Counts the paints a widget gets.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};

// Which of `candidates` has the hue of `colour` (antialiased lines over
// black keep their hue, not their strength).
int HueOf(const QColor &colour, const std::vector<QColor> &candidates)
{
    int best = -1;
    double bestCos = -1.0;
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        const QColor &c = candidates[i];
        const double dot = colour.red() * c.red() + colour.green() * c.green() + colour.blue() * c.blue();
        const double norm = std::hypot(colour.red(), colour.green(), colour.blue()) *
                            std::hypot(c.red(), c.green(), c.blue());
        const double cosine = norm > 0.0 ? dot / norm : -1.0;
        if (cosine > bestCos)
        {
            bestCos = cosine;
            best = int(i);
        }
    }
    return best;
}

int Distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
} // namespace FXDynEQWidgetTestDetail

namespace fxg = FXDynEQWidgetTestDetail;

class FXDynEQWidgetGraphTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        static const sGraphStyleData style(sFont(), 2, 4, 1, 1, fxg::DARK, fxg::LIGHT, fxg::BACKGROUND,
                                           QColor(230, 230, 230));
        mGraph = std::make_unique<cDynEQWidget>(&mDriver, fxg::METER_NAME, DYN_EQ_MODE_NORMAL, &style, &fxg::LINES,
                                                nullptr);
        mGraph->resize(fxg::W, fxg::H);
        mGraph->show();
        mGraph->installEventFilter(&mPaints);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mGraph.reset();
        QApplication::processEvents();
        mCore.reset();
    }
    QImage Grab()
    {
        QApplication::processEvents();
        return mGraph->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Paints caused by `change`, once the queue is empty.
    template <typename tChange> int PaintsOf(tChange change)
    {
        QApplication::processEvents();
        const int before = mPaints.mPaints;
        change();
        QApplication::processEvents();
        return mPaints.mPaints - before;
    }
    // A band gain meter as the repeater sends it: `bytes` of the level.
    void Meter(int band, SWORD level, int bytes = 2)
    {
        const UWORD word = UWORD(level);
        std::vector<UBYTE> payload = {UBYTE(word >> 8), UBYTE(word)};
        payload.resize(size_t(bytes));
        ASSERT_TRUE(cCoreRunner::Post(mGraph->GetMeterObject()->GetHandle(),
                                      UWORD(FXControlUnitProtocol::M_DYN_EQ_GRAPH_BAND_GAIN + band), payload));
    }
    void Cycles(int count, SWORD level)
    {
        for (int c = 0; c < count; ++c)
            for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
                Meter(b, level);
    }
    // Band b in, acting above a -12 dBFS threshold with the static gain given.
    void SetStatic(int band, double gain)
    {
        mGraph->SetEQBandIn(band, true);
        mGraph->SetAboveBelow(band, true);
        mGraph->SetThreshdBFS(band, -12.0);
        mGraph->SetRatioG(band, gain / 12.0);
    }
    int ColumnOf(double hz) const { return int(mGraph->GetGraphPosFromFreq(FreqToUWORD(hz))); }
    QPoint HandleOf(int band) const { return mGraph->GetBand(band).GetDragPoint().toPoint(); }

    std::unique_ptr<cCoreRunner> mCore;
    fxg::cRecordingFrequencyDriver mDriver;
    fxg::cPaintCounter mPaints;
    std::unique_ptr<cDynEQWidget> mGraph;
};

TEST_F(FXDynEQWidgetGraphTest, ItIsBuiltWithItsBandsScaleAndARegisteredMeterObject)
{
    EXPECT_EQ(mGraph->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_TRUE(mGraph->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(mGraph->testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_EQ(mGraph->GetFrequencyDriver(), &mDriver);
    EXPECT_DOUBLE_EQ(mGraph->GetPixelsPerDB(), fxg::H / 32.0);
    EXPECT_DOUBLE_EQ(mGraph->GetZeroRow(), fxg::H / 2.0);
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        const cDynEQBand &band = mGraph->GetBand(b);
        EXPECT_EQ(band.GetRangeLowFrequency(), 15307) << b;
        EXPECT_EQ(band.GetRangeHighFrequency(), 55921) << b;
        EXPECT_DOUBLE_EQ(band.GetRangeLowGain(), -15.0) << b;
        EXPECT_DOUBLE_EQ(band.GetRangeHighGain(), 15.0) << b;
        EXPECT_EQ(band.mFrequency, 36707) << b;
        EXPECT_EQ(band.mQ, 1) << b;
        EXPECT_TRUE(band.IsSized()) << b;
        EXPECT_EQ(band.GetPixelWidth(), fxg::W) << b;
        EXPECT_EQ(band.GetRangeLeft(), int((15307 - 10699) * double(fxg::W) / (56621 - 10699))) << b;
        EXPECT_EQ(band.GetRangeTop(), int(1.0 * fxg::H / 32.0)) << b;
        EXPECT_EQ(band.GetRangeBottom(), int(31.0 * fxg::H / 32.0)) << b;
    }
    // The columns run 20 Hz to 20 kHz in frequency words.
    mGraph->RecalculateBands();
    ASSERT_EQ(mGraph->GetColumnOmega().size(), size_t(fxg::W));
    EXPECT_NEAR(mGraph->GetColumnOmega()[0], 2.0 * 3.141592654 * UWORDToFreq(10699), 1e-6);
    ASSERT_EQ(mGraph->GetFillX().size(), size_t(fxg::W + 2));
    EXPECT_EQ(mGraph->GetFillX()[fxg::W - 1], fxg::W - 1);
    EXPECT_EQ(mGraph->GetFillX()[fxg::W], fxg::W - 1);
    EXPECT_EQ(mGraph->GetFillX()[fxg::W + 1], 0);
    // Found by name, as another unit would.
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(fxg::METER_NAME), mGraph->GetMeterObject());
    EXPECT_EQ(mGraph->GetMeterObject()->GetWidget(), mGraph.get());
}

// The gain a band reaches at full action: -threshold x ratio above it, the
// distance down to -80 dBFS below it, within +-15 dB; the handle sits there.
TEST_F(FXDynEQWidgetGraphTest, TheStaticGainFollowsThresholdRatioAndDirectionWithinItsLimits)
{
    struct sCase
    {
        bool mAbove;
        double mThreshold;
        double mRatio;
        double mGain;
    };
    const sCase cases[] = {{true, -20.0, 0.2, 4.0},   {false, -20.0, 0.2, 12.0},   {true, -20.0, 0.5, 10.0},
                           {false, -20.0, 0.5, 15.0}, {true, -68.0, -0.96, -15.0}, {true, 0.0, 0.96, 0.0}};
    for (const sCase &c : cases)
    {
        mGraph->SetAboveBelow(1, c.mAbove);
        mGraph->SetThreshdBFS(1, c.mThreshold);
        mGraph->SetRatioG(1, c.mRatio);
        mGraph->RecalculateBands();
        const cDynEQBand &band = mGraph->GetBand(1);
        EXPECT_NEAR(band.GetStaticGain(), c.mGain, 1e-9) << c.mAbove << " " << c.mThreshold << " " << c.mRatio;
        EXPECT_DOUBLE_EQ(band.GetDragPoint().y(), mGraph->GetGraphPosFromGain(c.mGain));
        EXPECT_FALSE(band.IsStaticGainDirty());
    }
}

TEST_F(FXDynEQWidgetGraphTest, BellsPeakAtTheirFrequencyShelvesHoldTheirEndAndOtherTypesAreBells)
{
    const auto gainAt = [&](int band, int column) {
        return 16.0 - mGraph->GetBand(band).GetStaticCurve().at(size_t(column)) / mGraph->GetPixelsPerDB();
    };
    SetStatic(0, 6.0);
    mGraph->SetFreq(0, FreqToUWORD(1000.0));
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 256);
    SetStatic(1, -9.0);
    mGraph->SetFreq(1, FreqToUWORD(200.0));
    mGraph->SetEQTypeAndQ(1, cDynEQBand::DYN_EQ_LOW_SHELF, 256);
    SetStatic(2, -9.0);
    mGraph->SetFreq(2, FreqToUWORD(2000.0));
    mGraph->SetEQTypeAndQ(2, cDynEQBand::DYN_EQ_HIGH_SHELF, 256);
    SetStatic(3, 6.0);
    mGraph->SetFreq(3, FreqToUWORD(1000.0));
    mGraph->SetEQTypeAndQ(3, cDynEQBand::eDynEQBandType(7), 256);
    mGraph->RecalculateBands();

    const int centre = ColumnOf(1000.0);
    EXPECT_NEAR(gainAt(0, centre), 6.0, 0.05);
    EXPECT_NEAR(gainAt(0, 0), 0.0, 0.05);
    EXPECT_NEAR(gainAt(0, fxg::W - 1), 0.0, 0.05);
    for (int k = 0; k < fxg::W; k += 37)
        EXPECT_LE(gainAt(0, k), gainAt(0, centre) + 1e-9) << k;
    EXPECT_NEAR(gainAt(1, 0), -9.0, 0.5);
    EXPECT_NEAR(gainAt(1, fxg::W - 1), 0.0, 0.1);
    EXPECT_NEAR(gainAt(2, 0), 0.0, 0.1);
    EXPECT_NEAR(gainAt(2, fxg::W - 1), -9.0, 0.5);
    // Type 7 draws exactly what the bell draws.
    EXPECT_EQ(mGraph->GetBand(3).GetStaticCurve(), mGraph->GetBand(0).GetStaticCurve());

    // A narrower bell has fallen further an octave away.
    const double wide = gainAt(0, ColumnOf(2000.0));
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 3077);
    mGraph->RecalculateBands();
    EXPECT_LT(gainAt(0, ColumnOf(2000.0)), wide - 1.0);
}

// Where |fxg::H| is exactly 0 (A = -1 with no gain) the level is -80 dB, not
// minus infinity; the curve maps it like any other level.
TEST(FXDynEQWidgetTest, AZeroMagnitudeIsMinusEightyDecibels)
{
    const std::vector<std::complex<double>> allPass = {{-1.0, 0.0}, {1.0, 0.0}};
    std::vector<double> curve(2, 0.0);
    cDynamicsDynEQBand::ResponseCurve(allPass, 0.0, 16.0, 2.0, curve);
    EXPECT_DOUBLE_EQ(curve[0], (16.0 + 80.0) * 2.0);
    EXPECT_DOUBLE_EQ(curve[1], 16.0 * 2.0);
}

TEST_F(FXDynEQWidgetGraphTest, MetersAreIgnoredForAHundredCyclesThenOneRepaintPerCycleWithAChange)
{
    cDynEQMeterNetObject *meters = mGraph->GetMeterObject();
    QSignalSpy repaints(meters, &cDynamicsBandMeterNetObject::RepaintWanted);
    SetStatic(0, 0.0);
    mGraph->SetFreq(0, FreqToUWORD(1000.0));
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 256);
    const int centre = ColumnOf(1000.0);

    // +10 dB on every band, changing each cycle, through the hold-off.
    for (int c = 0; c + 1 < cDynEQMeterNetObject::HOLD_OFF_CYCLES; ++c)
        Cycles(1, SWORD(10 * 256 - 4608 + (c % 2)));
    EXPECT_TRUE(meters->IsHoldingOff());
    EXPECT_EQ(repaints.count(), 0);
    mGraph->RecalculateBands();
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(mGraph->GetDynamicGain(b), 0.0) << b;
        for (double y : mGraph->GetBand(b).GetDynamicCurve())
            ASSERT_NEAR(y, mGraph->GetZeroRow(), 1e-9) << b;
    }

    // The 100th cycle ends the hold-off without a request; the 101st asks
    // once for the change that came meanwhile.
    Cycles(1, SWORD(10 * 256 - 4608 + 1));
    EXPECT_FALSE(meters->IsHoldingOff());
    EXPECT_EQ(repaints.count(), 0);
    Cycles(1, SWORD(10 * 256 - 4608));
    EXPECT_EQ(repaints.count(), 1);
    mGraph->RecalculateBands();
    EXPECT_NEAR(mGraph->GetBand(0).GetDynamicCurve().at(size_t(centre)), mGraph->GetGraphPosFromGain(10.0), 0.1);
    // The same values again: no request.
    Cycles(1, SWORD(10 * 256 - 4608));
    EXPECT_EQ(repaints.count(), 1);

    struct sCase
    {
        SWORD mLevel;
        double mGain;
    };
    const sCase cases[] = {{-4608, 0.0}, {SWORD(20 * 256 - 4608), 15.0}, {SWORD(-20 * 256 - 4608), -15.0}};
    int asked = repaints.count();
    for (const sCase &c : cases)
    {
        Meter(1, 0);
        Meter(2, 0);
        Meter(3, 0);
        Meter(0, c.mLevel);
        EXPECT_EQ(repaints.count(), ++asked) << c.mLevel;
        mGraph->RecalculateBands();
        EXPECT_EQ(mGraph->GetDynamicGain(0), c.mGain) << c.mLevel;
        // Within a tenth of a dB: the column lies near, not on, 1 kHz.
        EXPECT_NEAR(mGraph->GetBand(0).GetDynamicCurve().at(size_t(centre)), mGraph->GetGraphPosFromGain(c.mGain),
                    0.1 * mGraph->GetPixelsPerDB())
            << c.mLevel;
    }
}

// A message too short for its level is dropped: not counted, no error,
// nothing changed; a complete cycle then needs four whole messages.
TEST_F(FXDynEQWidgetGraphTest, AShortMeterMessageIsDroppedUncounted)
{
    cDynEQMeterNetObject *meters = mGraph->GetMeterObject();
    Cycles(cDynEQMeterNetObject::HOLD_OFF_CYCLES + 1, -4608);
    QSignalSpy repaints(meters, &cDynamicsBandMeterNetObject::RepaintWanted);
    cTraceCollector traces;
    Meter(0, 1000);
    Meter(1, 1000);
    Meter(2, 1000);
    // Handled once Post returns; traced on the program's output, not as an
    // error.
    Meter(3, 1000, 1);
    Meter(3, 1000, 0);
    EXPECT_EQ(traces.Count(QStringLiteral("dropped")), 0);
    EXPECT_EQ(repaints.count(), 0);
    EXPECT_EQ(meters->GetMeterValue(3), 0);
    Meter(3, 1000);
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_EQ(meters->GetMeterValue(3), SWORD(1000 + 4608));
    // A band beyond the graph's through the band operation.
    EXPECT_EQ(meters->GetMeterValue(4), 0);
}

TEST_F(FXDynEQWidgetGraphTest, OutBandsAndBypassDrawGreyUnderTheInBandsAndHandlesAreRings)
{
    const auto hz = [](int b) { return 100.0 * std::pow(5.0, b); };
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        SetStatic(b, 9.0);
        mGraph->SetFreq(b, FreqToUWORD(hz(b)));
        mGraph->SetEQTypeAndQ(b, cDynEQBand::DYN_EQ_BELL, 512);
    }
    mGraph->SetEQBandIn(2, false);
    const QImage shot = Grab();
    // A one-pixel line over black spreads over at most two rows: their sum
    // is the line's colour.
    const auto lineColourAt = [&](const QImage &image, int band, int x) {
        const int y = int(std::floor(mGraph->GetBand(band).GetStaticCurve().at(size_t(x))));
        int r = 0, g = 0, bl = 0;
        for (int yy = y - 1; yy <= y + 1; ++yy)
        {
            const QColor c = image.pixelColor(x, yy);
            r += c.red();
            g += c.green();
            bl += c.blue();
        }
        return QColor(std::min(r, 255), std::min(g, 255), std::min(bl, 255));
    };
    // The nearest colour to `colour` round a point.
    const auto nearest = [&](const QImage &image, QPoint p, const QColor &colour) {
        int best = 1000;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                best = std::min(best, fxg::Distance(image.pixelColor(p + QPoint(dx, dy)), colour));
        return best;
    };
    // Candidates: the four line colours, then the out colour.
    const std::vector<QColor> hues = {cDynEQWidget::BAND_0_LINE_COLOR, cDynEQWidget::BAND_1_LINE_COLOR,
                                      cDynEQWidget::BAND_2_LINE_COLOR, cDynEQWidget::BAND_3_LINE_COLOR,
                                      cDynEQWidget::OUT_COLOUR};
    const QColor handles[] = {cDynEQWidget::BAND_0_DRAGPOINT_COLOR, cDynEQWidget::BAND_1_DRAGPOINT_COLOR,
                              cDynEQWidget::BAND_2_DRAGPOINT_COLOR, cDynEQWidget::BAND_3_DRAGPOINT_COLOR};
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        const int x = ColumnOf(hz(b)) + 14;
        const QColor line = lineColourAt(shot, b, x);
        EXPECT_GT(line.red() + line.green() + line.blue(), 100) << "band " << b << " at " << x;
        EXPECT_EQ(fxg::HueOf(line, hues), b == 2 ? 4 : b) << "band " << b << " at " << x;
        // The handle: a ring of radius 8 in the band's colour, hollow.
        const QPoint centre = HandleOf(b);
        EXPECT_LT(nearest(shot, centre - QPoint(0, 8), handles[b]), 60) << b;
        EXPECT_LT(nearest(shot, centre + QPoint(8, 0), handles[b]), 60) << b;
        EXPECT_GT(fxg::Distance(shot.pixelColor(centre - QPoint(0, 4)), handles[b]), 200) << b;
    }

    // Bypassed, every curve is grey, the in-bands' too.
    mGraph->SetBypass(true);
    const QImage bypassed = Grab();
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        const int x = ColumnOf(hz(b)) + 14;
        EXPECT_EQ(fxg::HueOf(lineColourAt(bypassed, b, x), hues), 4) << b;
    }
}

// With every curve lifted off 0 dB at the left, the 0 dB line shows alone:
// from the label column on, in the style's second colour.
TEST_F(FXDynEQWidgetGraphTest, TheZeroDecibelLineStartsAtTheLabelColumn)
{
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        SetStatic(b, 9.0);
        mGraph->SetFreq(b, cDynEQWidget::BAND_HIGH_FREQUENCY);
        mGraph->SetEQTypeAndQ(b, cDynEQBand::DYN_EQ_LOW_SHELF, 256);
    }
    const QImage shot = Grab();
    const int label = mGraph->GetLabelWidth();
    ASSERT_GT(label, 4);
    // 0 dB lies on the boundary of rows 69 and 70.
    const auto sum = [&](int x) {
        const QColor a = shot.pixelColor(x, fxg::H / 2 - 1);
        const QColor b = shot.pixelColor(x, fxg::H / 2);
        return QColor(std::min(255, a.red() + b.red()), std::min(255, a.green() + b.green()),
                      std::min(255, a.blue() + b.blue()));
    };
    EXPECT_LT(fxg::Distance(sum(label + 2), fxg::LIGHT), 40);
    EXPECT_LT(fxg::Distance(sum(fxg::W / 2), fxg::LIGHT), 40);
    EXPECT_EQ(sum(label - 3), fxg::BACKGROUND);
}

// Direction, ratio and threshold repaint only on a change; type and width
// always; a frequency is kept within range but drawn where it was given.
TEST_F(FXDynEQWidgetGraphTest, SettersRepaintOnChangeAndTheFrequencyIsKeptWithinRange)
{
    mGraph->SetAboveBelow(0, true);
    mGraph->SetRatioG(0, 0.5);
    mGraph->SetThreshdBFS(0, -20.0);
    EXPECT_EQ(PaintsOf([&] { mGraph->SetAboveBelow(0, true); }), 0);
    EXPECT_EQ(PaintsOf([&] { mGraph->SetRatioG(0, 0.5); }), 0);
    EXPECT_EQ(PaintsOf([&] { mGraph->SetThreshdBFS(0, -20.0); }), 0);
    EXPECT_EQ(PaintsOf([&] { mGraph->SetEQBandIn(0, false); }), 0);
    EXPECT_GE(PaintsOf([&] { mGraph->SetAboveBelow(0, false); }), 1);
    EXPECT_GE(PaintsOf([&] { mGraph->SetRatioG(0, 0.25); }), 1);
    EXPECT_GE(PaintsOf([&] { mGraph->SetThreshdBFS(0, -30.0); }), 1);
    EXPECT_GE(PaintsOf([&] { mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 1); }), 1);
    EXPECT_GE(PaintsOf([&] { mGraph->SetFreq(0, 36707); }), 1);
    EXPECT_TRUE(mGraph->GetBand(0).IsResponseDirty() == false);

    const double y = mGraph->GetBand(1).GetDragPoint().y();
    mGraph->SetFreq(1, 60000);
    EXPECT_EQ(mGraph->GetBand(1).mFrequency, 55921);
    EXPECT_DOUBLE_EQ(mGraph->GetBand(1).GetDragPoint().x(), mGraph->GetGraphPosFromFreq(60000));
    EXPECT_DOUBLE_EQ(mGraph->GetBand(1).GetDragPoint().y(), y);
    mGraph->SetFreq(1, 100);
    EXPECT_EQ(mGraph->GetBand(1).mFrequency, 15307);
}

TEST_F(FXDynEQWidgetGraphTest, ASetterForABandBeyondTheFourIsTracedAndChangesNothing)
{
    cTraceCollector traces;
    mGraph->SetAboveBelow(4, true);
    mGraph->SetRatioG(4, 0.5);
    mGraph->SetThreshdBFS(5, -20.0);
    mGraph->SetFreq(4, 20000);
    mGraph->SetEQTypeAndQ(-1, cDynEQBand::DYN_EQ_LOW_SHELF, 512);
    mGraph->SetEQBandIn(4, true);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! AboveBelow Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! RatioG Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! ThreshdBFS Band: 5")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! Band: -1")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! BandIn Band: 4")), 1);
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        const cDynEQBand &band = mGraph->GetBand(b);
        EXPECT_FALSE(band.mAbove);
        EXPECT_EQ(band.mRatio, 0.0);
        EXPECT_EQ(band.mFrequency, cDynEQBand::DEFAULT_FREQUENCY);
        EXPECT_EQ(band.mType, cDynEQBand::DYN_EQ_BELL);
        EXPECT_FALSE(band.mIn);
    }
}

TEST_F(FXDynEQWidgetGraphTest, DraggingAHandleReportsItsFrequencyAndStopsAtItsRange)
{
    mGraph->SetFreq(0, FreqToUWORD(100.0));
    mGraph->SetFreq(1, FreqToUWORD(500.0));
    mGraph->SetFreq(2, FreqToUWORD(2000.0));
    mGraph->SetFreq(3, FreqToUWORD(8000.0));
    SetStatic(2, 6.0);
    mGraph->RecalculateBands();
    const QPoint start = HandleOf(2);
    const double y = mGraph->GetBand(2).GetDragPoint().y();
    LeftButtonDrag::Press(mGraph.get(), start + QPoint(3, 2));
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(2));
    LeftButtonDrag::MoveTo(mGraph.get(), start + QPoint(23, 40));
    ASSERT_EQ(mDriver.mCalls.size(), 1u);
    EXPECT_EQ(mDriver.mCalls.back().first, 2);
    EXPECT_EQ(mDriver.mCalls.back().second, mGraph->GetFreqFromGraphPos(mGraph->GetBand(2).GetDragPoint().x()));
    EXPECT_EQ(mDriver.mCalls.back().second, mGraph->GetBand(2).mFrequency);
    EXPECT_NEAR(mGraph->GetBand(2).GetDragPoint().x(), start.x() + 20, 1.0);
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2).GetDragPoint().y(), y);
    // Far past the right: range right and the range's high word.
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(fxg::W - 2, 5));
    EXPECT_EQ(mDriver.mCalls.back(), std::make_pair(2, UWORD(55921)));
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2).GetDragPoint().x(), mGraph->GetBand(2).GetRangeRight());
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(1, fxg::H - 2));
    EXPECT_EQ(mDriver.mCalls.back(), std::make_pair(2, UWORD(15307)));
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2).GetDragPoint().x(), mGraph->GetBand(2).GetRangeLeft());
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2).GetDragPoint().y(), y);
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, fxg::H - 2));
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    // Released, a move drags nothing.
    const size_t calls = mDriver.mCalls.size();
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(200, 50));
    EXPECT_EQ(mDriver.mCalls.size(), calls);
}

TEST_F(FXDynEQWidgetGraphTest, TheNearestHandleWinsTiesGoUpAndNothingNearClearsTheSelection)
{
    // Bands 1 and 2 share a place; 3 lies 20 pixels right of it.
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
        mGraph->SetFreq(b, FreqToUWORD(1000.0));
    mGraph->SetFreq(0, FreqToUWORD(50.0));
    const UWORD right = mGraph->GetFreqFromGraphPos(mGraph->GetGraphPosFromFreq(FreqToUWORD(1000.0)) + 20.0);
    mGraph->SetFreq(3, right);
    const QPoint shared = HandleOf(1);
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, shared);
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(2));
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, shared);
    // Closer to 3 than to the pair.
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, shared + QPoint(14, 0));
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(3));
    // A touch far from every handle: the selection goes.
    QTouchDevice *device = QTest::createTouchDevice();
    QTest::touchEvent(mGraph.get(), device).press(0, QPoint(fxg::W - 5, fxg::H - 5), mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    QTest::touchEvent(mGraph.get(), device).release(0, QPoint(fxg::W - 5, fxg::H - 5), mGraph.get());
    QTest::mouseRelease(mGraph.get(), Qt::LeftButton, Qt::NoModifier, shared);
}

TEST_F(FXDynEQWidgetGraphTest, TouchFollowsTheFirstFingerAndAnEndedTouchKeepsTheSelection)
{
    mGraph->SetFreq(0, FreqToUWORD(100.0));
    mGraph->SetFreq(1, FreqToUWORD(500.0));
    mGraph->SetFreq(2, FreqToUWORD(2000.0));
    mGraph->SetFreq(3, FreqToUWORD(8000.0));
    QTouchDevice *device = QTest::createTouchDevice();
    const QPoint one = HandleOf(1);
    QTest::touchEvent(mGraph.get(), device).press(0, one, mGraph.get());
    ASSERT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(1));
    // A second finger on band 3 while the first is held: ignored.
    QTest::touchEvent(mGraph.get(), device).stationary(0).press(1, HandleOf(3), mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(1));
    QTest::touchEvent(mGraph.get(), device)
        .move(0, one + QPoint(10, 0), mGraph.get())
        .move(1, HandleOf(3) + QPoint(30, 0), mGraph.get());
    ASSERT_FALSE(mDriver.mCalls.empty());
    for (const auto &call : mDriver.mCalls)
        EXPECT_EQ(call.first, 1);
    QTest::touchEvent(mGraph.get(), device)
        .release(0, one + QPoint(10, 0), mGraph.get())
        .release(1, HandleOf(3), mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(1));
    // After the end, any finger may start.
    QTest::touchEvent(mGraph.get(), device).press(5, HandleOf(3), mGraph.get());
    EXPECT_EQ(mGraph->GetSelectedBand(), &mGraph->GetBand(3));
    QTest::touchEvent(mGraph.get(), device).release(5, HandleOf(3), mGraph.get());
}

TEST_F(FXDynEQWidgetGraphTest, WithoutASizeNothingIsPaintedOrDraggedAndAResizeRedoesTheColumns)
{
    mGraph->resize(0, 0);
    QApplication::processEvents();
    mGraph->RecalculateBands();
    EXPECT_TRUE(mGraph->GetColumnOmega().empty());
    QTest::mousePress(mGraph.get(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    LeftButtonDrag::MoveTo(mGraph.get(), QPoint(3, 3));
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    EXPECT_TRUE(mDriver.mCalls.empty());
    mGraph->repaint();
    mGraph->resize(300, 64);
    EXPECT_TRUE(mGraph->IsScaleDirty());
    EXPECT_DOUBLE_EQ(mGraph->GetZeroRow(), 32.0);
    mGraph->RecalculateBands();
    EXPECT_EQ(mGraph->GetColumnOmega().size(), 300u);
    EXPECT_EQ(mGraph->GetBand(0).GetStaticCurve().size(), 300u);
}

// Deleted, the graph takes its meter object out of the router first: a
// meter that arrives afterwards finds nobody.
TEST_F(FXDynEQWidgetGraphTest, AMeterAfterTheGraphIsGoneFindsNoObject)
{
    const UWORD handle = mGraph->GetMeterObject()->GetHandle();
    mGraph.reset();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(fxg::METER_NAME), nullptr);
    }
    EXPECT_TRUE(cCoreRunner::Post(handle, FXControlUnitProtocol::M_DYN_EQ_GRAPH_BAND_GAIN, {0x10, 0x00}));
}

// A band not sized yet only stores a type change.
TEST(FXDynEQWidgetTest, ABandNotYetSizedOnlyStoresItsType)
{
    cCoreRunner core;
    cDynEQWidget graph(nullptr, "FX DynEQ Unsized Meter Netobject", DYN_EQ_MODE_NORMAL, nullptr, nullptr, nullptr);
    cDynEQBand band(&graph, 0);
    band.SetEQType(cDynEQBand::DYN_EQ_HIGH_SHELF);
    EXPECT_EQ(band.mType, cDynEQBand::DYN_EQ_HIGH_SHELF);
    EXPECT_FALSE(band.IsSized());
    band.SetPixelWidth(40);
    EXPECT_TRUE(band.IsSized());
    EXPECT_TRUE(band.IsResponseDirty());
}
