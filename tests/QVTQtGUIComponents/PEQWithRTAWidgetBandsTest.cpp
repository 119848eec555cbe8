// The PEQ page's graph over the analyser keeps the plain graph's band
// rules: a fixed shelf forces its gain with a signal, a channel change
// repaints even for the same channel, and the PEQ control points are drawn
// alone with the selected one filled. Its objects carry the prefix of the
// screen it is built for.
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/PaintCounter.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PEQWithRTAWidgetBandsTestDetail
{
int CountColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

class cPEQWithRTAWidgetBandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        mWidget = std::make_unique<cPEQWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA, false);
        mWidget->resize(400, 200);
        mWidget->Init("Bands Test", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
        mWidget->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mWidget.reset();
        QApplication::processEvents();
        mCore.reset();
    }
    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cPEQWithRTAWidget> mWidget;
};
} // namespace PEQWithRTAWidgetBandsTestDetail

using namespace PEQWithRTAWidgetBandsTestDetail;

TEST_F(cPEQWithRTAWidgetBandsTest, AFixedShelfForcesItsGainWithASignal)
{
    std::vector<std::pair<int, int>> gains;
    QObject::connect(mWidget.get(), &cPEQWithRTAWidget::GainChanged,
                     [&](UBYTE b, GAIN g) { gains.emplace_back(b, g); });
    mWidget->SetGain(1, 1000);
    mWidget->SetEQType(1, 7);
    EXPECT_EQ(mWidget->GetGraphGain(1), -2304);
    mWidget->SetEQType(2, 4);
    mWidget->SetEQType(3, 9); // past the types: nothing forced
    const std::vector<std::pair<int, int>> expected{{1, 1000}, {1, -2304}, {2, 0}};
    EXPECT_EQ(gains, expected);
}

TEST_F(cPEQWithRTAWidgetBandsTest, TheSameChannelAgainStillRepaints)
{
    const sChannelStripKey key{INPUT_CHANNEL, 0};
    mWidget->ChangeChannel(key);
    QApplication::processEvents();
    cPaintCounter paints;
    mWidget->installEventFilter(&paints);
    mWidget->ChangeChannel(key);
    QApplication::processEvents();
    EXPECT_GE(paints.mPaints, 1);
    mWidget->removeEventFilter(&paints);
}

TEST_F(cPEQWithRTAWidgetBandsTest, OnlyThePEQPointsAreDrawnAndTheSelectedOneIsFilled)
{
    mWidget->SetBypass(true); // the page's in switch: the bands in colour
    for (UBYTE b = 0; b < 4; ++b)
        mWidget->SetFreq(b, UWORD(15000 + 9000 * b));
    QImage image(mWidget->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    mWidget->DrawControlPointsForBands(1, painter);
    painter.end();
    EXPECT_GT(CountColour(image, QColor(50, 190, 190).lighter(150)), 20);
    EXPECT_EQ(CountColour(image, QColor(192, 70, 255).lighter(150)), 0);
    EXPECT_GT(CountColour(image, QColor(192, 70, 255)), 0);
    // Not the filters: the high-pass's yellow appears nowhere.
    EXPECT_EQ(CountColour(image, QColor(230, 230, 25)), 0);
}

// What each mode sets up: its bands, whether the preamp's filters show and
// are driven, the first and last band's look and shelf type, and the four
// bands' reach.
TEST(cPEQWithRTAWidgetModes, EachModeHasItsBandsAndOnlyAChannelsHasFilters)
{
    cProjectFontManager::Init(1.0f);
    cCoreRunner core;
    const struct
    {
        cPEQWithRTAWidget::eRTAPEQModes mode;
        const char *name;
        int bands;
        bool filters;
        QColor first;
        QColor last;
        UBYTE firstType;
        UBYTE lastType;
    } cases[] = {
        {cPEQWithRTAWidget::RTA_PEQ_MODE_FX_UNIT, "Modes FX", 4, false, {192, 70, 255}, {250, 60, 60}, 1, 2},
        {cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL, "Modes Channel", 4, true, {192, 70, 255}, {250, 60, 60}, 1, 2},
        {cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, "Modes Twelve", 12, false, {109, 0, 123}, {255, 44, 0}, 1, 2},
    };
    for (const auto &c : cases)
    {
        cPEQWithRTAWidget widget(nullptr, DEFAULT_CONTROL_DATA, false);
        widget.resize(400, 200);
        widget.Init(c.name, c.mode);
        ASSERT_EQ(widget.GetNumberOfBands(), c.bands) << c.name;
        ASSERT_NE(widget.GetPEQObject(), nullptr);
        EXPECT_EQ(widget.GetPEQObject()->GetNumberOfBands(), c.bands) << c.name;
        {
            // Without filter curves there is nothing to hand out, nor to drive.
            cTraceCollector traces;
            EXPECT_EQ(widget.GetPreampHPFBand() != nullptr, c.filters) << c.name;
            EXPECT_EQ(widget.GetPreampLPFBand() != nullptr, c.filters) << c.name;
            EXPECT_EQ(traces.Count(QStringLiteral("HPF not available - will return null!")), c.filters ? 0 : 1);
            EXPECT_EQ(traces.Count(QStringLiteral("LPF not available - will return null!")), c.filters ? 0 : 1);
            EXPECT_EQ(widget.GetHPFObject() != nullptr, c.filters) << c.name;
            EXPECT_EQ(widget.GetLPFObject() != nullptr, c.filters) << c.name;
        }
        if (c.filters)
        {
            EXPECT_TRUE(widget.GetPreampHPFBand()->IsVisible());
            EXPECT_TRUE(widget.GetPreampLPFBand()->IsVisible());
        }
        // The widget takes its drivers' names in turn, the last one standing.
        EXPECT_EQ(widget.objectName().toStdString(),
                  std::string(c.name) + (c.filters ? " LPF Graph Widget" : " PEQ Graph Widget"));
        EXPECT_EQ(widget.GetBand(0)->GetColour(), c.first) << c.name;
        EXPECT_EQ(widget.GetBand(c.bands - 1)->GetColour(), c.last) << c.name;
        EXPECT_EQ(widget.GetBand(0)->GetEQType(), c.firstType) << c.name;
        EXPECT_EQ(widget.GetBand(c.bands - 1)->GetEQType(), c.lastType) << c.name;
        if (c.bands == 4)
        {
            // The low shelf reaches 200 Hz, the high shelf down to 2 kHz.
            EXPECT_EQ(widget.GetFreqRangeMax(0), 26007) << c.name;
            EXPECT_EQ(widget.GetFreqRangeMin(3), 41314) << c.name;
        }
    }
}

// A screen's graph names all four of its objects behind the screen's prefix,
// so that the PEQ page of two screens registers two sets; a graph made with
// the default control data (no screen) keeps the plain names and traces no
// error about its type.
TEST(cPEQWithRTAWidgetNames, EveryObjectCarriesTheScreensPrefixAndNoScreenNone)
{
    cProjectFontManager::Init(1.0f);
    cCoreRunner core;
    const struct
    {
        int type;
        const char *prefix;
    } cases[] = {
        {TOUCHSCREEN_PROCESSING, "Pr "},
        {TOUCHSCREEN_SETTINGS, "Se "},
        {TOUCHSCREEN_UNIFIED, "Un "},
        {cPEQWithRTAWidget::UNPREFIXED_TOUCHSCREEN_TYPE, ""},
    };
    for (const auto &c : cases)
    {
        cControlData::cControlDataInternal record{nullptr, 0, c.type, nullptr};
        const cControlData data(&record);
        cTraceCollector traces;
        cPEQWithRTAWidget widget(nullptr, data, false);
        widget.resize(400, 200);
        widget.Init("Names", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL, false);
        const std::string prefix = c.prefix;
        EXPECT_EQ(std::string(widget.GetPEQObject()->GetName()), prefix + "Names PEQ Graph Widget") << c.type;
        EXPECT_EQ(std::string(widget.GetHPFObject()->GetName()), prefix + "Names HPF Graph Widget") << c.type;
        EXPECT_EQ(std::string(widget.GetLPFObject()->GetName()), prefix + "Names LPF Graph Widget") << c.type;
        EXPECT_NE(gRegistryRouter->FindObjectByName((prefix + "Names PEQ RTA Pafl Number").c_str()), nullptr)
            << c.type;
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown touchscreen type")), 0) << c.type;
    }
}

// A peer that links from the graph's driver with sync hears nothing at once:
// the driver keeps no values of its own to send.
TEST(cPEQWithRTAWidgetDriver, ASyncedLinkFromTheDriverGetsNoValue)
{
    cProjectFontManager::Init(1.0f);
    cCoreRunner core;
    cPEQWithRTAWidget widget(nullptr, DEFAULT_CONTROL_DATA, false);
    widget.resize(400, 200);
    widget.Init("Sync", cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL, false);
    cProbe peer("Sync Peer", 0x40);
    const UWORD h = peer.GetHandle();
    const UWORD p = PEQGraphWidgetProtocol::P_BAND_PASS_FREQ;
    ASSERT_TRUE(cCoreRunner::Post(widget.GetPEQObject()->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                  {0, 0, UBYTE(h >> 8), UBYTE(h), UBYTE(p >> 8), UBYTE(p), UBYTE(p >> 8), UBYTE(p), 0,
                                   1}));
    ASSERT_TRUE(cCoreRunner::Settle());
    for (const sReceived &received : peer.Received())
        EXPECT_NE(received.mMethod, p);
}
