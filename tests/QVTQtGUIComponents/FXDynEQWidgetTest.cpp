// The FX dynamic-EQ graph on its own: its meter object, the band setters
// and what they refuse, the static gain of a band, the band shapes its
// response takes, and that it draws every band.
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/DynEQFreqDriver.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace FXDynEQWidgetTestDetail
{
constexpr char METER_NAME[] = "FX DynEQ Graph Test Meter Netobject";

class cRecordingFrequencyDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD frequency) override
    {
        mBand = band;
        mFrequency = frequency;
    }
    int mBand = -1;
    UWORD mFrequency = 0;
};
} // namespace FXDynEQWidgetTestDetail

// (Its name and links are the panel's to show, where the router runs.)
TEST(FXDynEQWidgetTest, ItHasAMeterObjectAndReadsNoGainBeforeAnyMeter)
{
    using namespace FXDynEQWidgetTestDetail;
    cRecordingFrequencyDriver driver;
    cDynEQWidget graph(&driver, METER_NAME, DYN_EQ_MODE_NORMAL, nullptr, nullptr, nullptr);
    ASSERT_NE(graph.GetMeterObject(), nullptr);
    EXPECT_EQ(graph.GetFrequencyDriver(), &driver);
    EXPECT_EQ(graph.GetMode(), DYN_EQ_MODE_NORMAL);
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
        EXPECT_EQ(graph.GetDynamicGain(b), 0.0) << b;
    EXPECT_EQ(graph.GetDynamicGain(4), 0.0);
}

TEST(FXDynEQWidgetTest, ASetterForABandBeyondTheFourIsTracedAndChangesNothing)
{
    using namespace FXDynEQWidgetTestDetail;
    cDynEQWidget graph(nullptr, METER_NAME, DYN_EQ_MODE_NORMAL, nullptr, nullptr, nullptr);
    cTraceCollector traces;
    graph.SetAboveBelow(4, true);
    graph.SetRatioG(4, 0.5);
    graph.SetThreshdBFS(5, -20.0);
    graph.SetFreq(4, 20000);
    graph.SetEQTypeAndQ(-1, cDynEQBand::DYN_EQ_LOW_SHELF, 512);
    graph.SetEQBandIn(4, true);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! AboveBelow Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! RatioG Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! ThreshdBFS Band: 5")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! Band: 4")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! Band: -1")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Band out of range! BandIn Band: 4")), 1);
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        const cDynEQBand band = graph.GetBand(b);
        EXPECT_FALSE(band.mAbove);
        EXPECT_EQ(band.mRatio, 0.0);
        EXPECT_EQ(band.mFrequency, cDynEQBand::DEFAULT_FREQUENCY);
        EXPECT_FALSE(band.mIn);
    }
}

TEST(FXDynEQWidgetTest, EachSetterKeepsItsBandsValueAndTheOthersAlone)
{
    cDynEQWidget graph(nullptr, FXDynEQWidgetTestDetail::METER_NAME, DYN_EQ_MODE_NORMAL, nullptr, nullptr, nullptr);
    graph.SetFreq(1, 30615);
    graph.SetAboveBelow(2, true);
    graph.SetRatioG(3, -0.5);
    graph.SetThreshdBFS(0, -30.0);
    graph.SetEQTypeAndQ(3, cDynEQBand::DYN_EQ_HIGH_SHELF, 148);
    graph.SetEQBandIn(1, true);
    graph.SetBypass(true);
    EXPECT_EQ(graph.GetBand(1).mFrequency, 30615);
    EXPECT_TRUE(graph.GetBand(2).mAbove);
    EXPECT_EQ(graph.GetBand(3).mRatio, -0.5);
    EXPECT_EQ(graph.GetBand(0).mThreshold, -30.0);
    EXPECT_EQ(graph.GetBand(3).mType, cDynEQBand::DYN_EQ_HIGH_SHELF);
    EXPECT_EQ(graph.GetBand(3).mQ, 148);
    EXPECT_TRUE(graph.GetBand(1).mIn);
    EXPECT_TRUE(graph.GetBypass());
    EXPECT_EQ(graph.GetBand(0).mFrequency, cDynEQBand::DEFAULT_FREQUENCY);
    EXPECT_FALSE(graph.GetBand(0).mIn);
}

// The gain a band reaches at full action: threshold times ratio above it,
// the distance down to -80 dBFS below it, within +-15 dB.
TEST(FXDynEQWidgetTest, TheStaticGainFollowsThresholdRatioAndDirection)
{
    struct sCase
    {
        bool mAbove;
        double mThreshold;
        double mRatio;
        double mGain;
    };
    const sCase cases[] = {{true, -20.0, 0.2, 4.0},  {false, -20.0, 0.2, 12.0}, {true, -20.0, 0.5, 10.0},
                           {false, -20.0, 0.5, 15.0}, {true, -68.0, -0.96, -15.0}, {true, 0.0, 0.96, 0.0}};
    for (const sCase &c : cases)
    {
        cDynEQBand band;
        band.mAbove = c.mAbove;
        band.mThreshold = c.mThreshold;
        band.mRatio = c.mRatio;
        EXPECT_NEAR(band.StaticGain(), c.mGain, 1e-9) << c.mAbove << " " << c.mThreshold << " " << c.mRatio;
    }
}

TEST(FXDynEQWidgetTest, ABellPeaksAtItsFrequencyAndAShelfHoldsItsGainBeyondIt)
{
    cDynEQBand bell;
    bell.mFrequency = FreqToUWORD(1000.0);
    bell.mQ = 256;
    EXPECT_NEAR(bell.ResponseDB(1000.0, 6.0), 6.0, 0.01);
    EXPECT_NEAR(bell.ResponseDB(20.0, 6.0), 0.0, 0.05);
    EXPECT_NEAR(bell.ResponseDB(20000.0, 6.0), 0.0, 0.05);
    // A narrower bell has fallen further an octave away.
    cDynEQBand narrow = bell;
    narrow.mQ = 3077;
    EXPECT_LT(narrow.ResponseDB(2000.0, 6.0), bell.ResponseDB(2000.0, 6.0));

    cDynEQBand low;
    low.mType = cDynEQBand::DYN_EQ_LOW_SHELF;
    low.mFrequency = FreqToUWORD(200.0);
    // A decade beyond a first-order corner the shelf lies within 0.3 dB.
    EXPECT_NEAR(low.ResponseDB(20.0, -9.0), -9.0, 0.3);
    EXPECT_NEAR(low.ResponseDB(15000.0, -9.0), 0.0, 0.1);
    cDynEQBand high = low;
    high.mType = cDynEQBand::DYN_EQ_HIGH_SHELF;
    high.mFrequency = FreqToUWORD(2000.0);
    EXPECT_NEAR(high.ResponseDB(20.0, -9.0), 0.0, 0.1);
    EXPECT_NEAR(high.ResponseDB(20000.0, -9.0), -9.0, 0.3);
    // No gain, no change anywhere.
    EXPECT_NEAR(bell.ResponseDB(1000.0, 0.0), 0.0, 1e-9);
}

// Every band in draws in its own colour; out, or bypassed, all of them grey.
TEST(FXDynEQWidgetTest, BandsThatAreInDrawInColourAndBypassDrawsThemGrey)
{
    cDynEQWidget graph(nullptr, FXDynEQWidgetTestDetail::METER_NAME, DYN_EQ_MODE_NORMAL, nullptr, nullptr, nullptr);
    graph.resize(400, 120);
    for (int b = 0; b < cDynEQWidget::NUMBER_OF_BANDS; ++b)
    {
        graph.SetFreq(b, FreqToUWORD(100.0 * std::pow(8.0, b)));
        graph.SetAboveBelow(b, false);
        graph.SetThreshdBFS(b, -40.0);
        graph.SetRatioG(b, 0.5);
        graph.SetEQBandIn(b, true);
    }
    const auto coloured = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - c.green()) > 60 || std::abs(c.blue() - c.green()) > 60 ? 1 : 0;
            }
        return count;
    };
    const QImage in = graph.grab().toImage();
    EXPECT_GT(coloured(in), 200);
    graph.SetBypass(true);
    const QImage bypassed = graph.grab().toImage();
    EXPECT_LT(coloured(bypassed), coloured(in) / 10);
}
