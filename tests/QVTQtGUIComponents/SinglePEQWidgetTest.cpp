#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SinglePEQWidget.h"
#include "QVTQtGUIComponents/SinglePEQWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace SinglePEQWidgetTestDetail
{
using cDriver = cSinglePEQWidgetDriver;

// A band curve on a 650-column default graph (20 Hz to 20 kHz, -20..+20 dB).
struct sCurveOnGraph
{
    cPEQGraph mGraph;
    cPEQBand mBand{nullptr};

    sCurveOnGraph()
    {
        mGraph.SetGainRange(-20, 20);
        mGraph.Resize(QSize(650, 400));
        mBand.SetRange(10699, 56622, -3840, 3840);
        mBand.SetPixelWidth(&mGraph);
    }
    double PeakDB()
    {
        mBand.UpdateSPlaneCalculation(&mGraph);
        const QVector<double> &response = mBand.GetResponse();
        return *std::max_element(response.begin(), response.end(), [](double a, double b) {
            return std::fabs(a) < std::fabs(b);
        });
    }
};

class cSinglePEQWidgetTest : public testing::Test
{
protected:
    static constexpr UWORD SOURCE_GAIN = PARAMETER_BASE + 1;

    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mSource = new cProbe("PEQ Band Source", 8);
        }
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::Instance();
        mWidget = std::make_unique<cSinglePEQWidget>(DEFAULT_CONTROL_DATA);
        mWidget->resize(200, 120);
        mWidget->show();
    }
    void TearDown() override
    {
        mWidget.reset();
        {
            cSyscallPollLocker lock;
            delete mSource;
        }
        QApplication::processEvents();
        cUIManagerHolder::DeleteInstance();
        mCore.reset();
    }
    UWORD DriverHandle() const { return mWidget->GetDriver()->GetHandle(); }
    // The driver's sends of `parameter` reach the source's parameter 0x1001.
    void ListenTo(UWORD parameter)
    {
        cSyscallPollLocker lock;
        QueueControlLink("Single PEQ", parameter, "PEQ Band Source", SOURCE_GAIN, false, false, false);
    }
    void WaitOutTheChannelChangeGuard()
    {
        QTest::qWait(cSinglePEQWidget::CHANNEL_CHANGE_GUARD_MS + 50);
    }

    std::unique_ptr<cCoreRunner> mCore;
    cProbe *mSource = nullptr;
    std::unique_ptr<cSinglePEQWidget> mWidget;
};
} // namespace SinglePEQWidgetTestDetail

using SinglePEQWidgetTestDetail::cDriver;
using SinglePEQWidgetTestDetail::cSinglePEQWidgetTest;
using SinglePEQWidgetTestDetail::sCurveOnGraph;

TEST(cPEQBandCurve, BellsShelvesAndTheAxisFollowTheBandValues)
{
    sCurveOnGraph curve;
    // A 0 dB bell is flat; +12 dB peaks at +12 dB (the column nearest 1 kHz).
    curve.mBand.SetFreq(36707);
    curve.mBand.SetWidth(5 * 256);
    EXPECT_EQ(curve.PeakDB(), 0.0);
    curve.mBand.SetGain(12 * 256);
    EXPECT_NEAR(curve.PeakDB(), 12.0, 0.05);
    const int column = int(curve.mGraph.GetGraphPosFromFreq(36707));
    EXPECT_NEAR(curve.mBand.GetPositions()[column], (20.0 - 12.0) * 10.0 + 0.5, 0.6);

    // A low shelf of -6 dB is -6 dB at 20 Hz and about 0 dB at 20 kHz; the
    // fixed-depth low shelf draws the same.
    curve.mBand.SetFreq(26007);
    curve.mBand.SetGain(-6 * 256);
    curve.mBand.SetEQType(1);
    curve.PeakDB();
    EXPECT_NEAR(curve.mBand.GetResponse().first(), -6.0, 0.2);
    EXPECT_NEAR(curve.mBand.GetResponse().last(), 0.0, 0.1);
    const QVector<double> shelf = curve.mBand.GetResponse();
    curve.mBand.SetEQType(6);
    EXPECT_FALSE(curve.mBand.DoesEQTypeUseGain());
    curve.PeakDB();
    EXPECT_EQ(curve.mBand.GetResponse(), shelf);

    // A type past the table keeps the previous uses-gain flag and draws a bell.
    curve.mBand.SetEQType(0);
    curve.mBand.SetEQType(9);
    EXPECT_TRUE(curve.mBand.DoesEQTypeUseGain());

    // The offered list picks its first type, and the index of the last match.
    static const UBYTE TYPES[4] = {2, 0, 3, 0};
    curve.mBand.SetAvailableEQTypes(4, TYPES);
    EXPECT_EQ(curve.mBand.GetEQType(), 2);
    curve.mBand.SetEQType(0);
    EXPECT_EQ(curve.mBand.GetEQTypeIndex(), 3);

    // The same width with a new height takes the height and its scale: the
    // curves must be drawn on the rows the widget has now.
    curve.mGraph.Resize(QSize(650, 100));
    EXPECT_EQ(curve.mGraph.GetHeight(), 100);
    EXPECT_DOUBLE_EQ(curve.mGraph.GetPixelsPerDB(), 2.5);
    // Both axis ends the same word: every frequency is column 0, not a
    // division by zero.
    curve.mGraph.SetFreqRange(20000, 20000);
    EXPECT_EQ(curve.mGraph.GetGraphPosFromFreq(30000), 0.0f);
}

TEST_F(cSinglePEQWidgetTest, ModesSetTheBandColourTypesAndRangeAndASecondInitIsRefused)
{
    struct sCase
    {
        cSinglePEQWidget::ePEQModes mMode;
        bool mFullRange;
        UBYTE mBand;
        QColor mColour;
        UBYTE mType;
        UWORD mMin, mMax;
    };
    const sCase cases[] = {
        {cSinglePEQWidget::PEQ_BAND_1, false, 0, QColor(192, 70, 255), 1, 10699, 26007},
        {cSinglePEQWidget::PEQ_BAND_1, true, 0, QColor(192, 70, 255), 1, 10699, 56622},
        {cSinglePEQWidget::PEQ_BAND_2, false, 1, QColor(50, 190, 190), 0, 14420, 36707},
        {cSinglePEQWidget::PEQ_BAND_3, false, 2, QColor(50, 100, 190), 0, 32098, 54709},
        {cSinglePEQWidget::PEQ_BAND_4, false, 3, QColor(250, 60, 60), 2, 41314, 56622},
        {cSinglePEQWidget::ePEQModes(3), false, 0, QColor(192, 70, 255), 1, 10699, 26007},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        mWidget = std::make_unique<cSinglePEQWidget>(DEFAULT_CONTROL_DATA);
        mWidget->resize(200, 120);
        mWidget->Init("Single PEQ", c.mMode, c.mFullRange);
        EXPECT_EQ(mWidget->GetBandIndex(), c.mBand);
        EXPECT_EQ(mWidget->GetCurve()->GetColour(), c.mColour);
        EXPECT_EQ(mWidget->GetEQType(), c.mType);
        EXPECT_EQ(mWidget->GetFreqRangeMin(), c.mMin);
        EXPECT_EQ(mWidget->GetFreqRangeMax(), c.mMax);
        EXPECT_FALSE(mWidget->isEnabled());
        EXPECT_EQ(mWidget->objectName(), "Single PEQ");
        EXPECT_EQ(mWidget->GetDriver()->GetNumberOfParameters(), 10);
    }
    // With the full range, band 1 takes 20 kHz.
    mWidget = std::make_unique<cSinglePEQWidget>(DEFAULT_CONTROL_DATA);
    mWidget->resize(200, 120);
    mWidget->Init("Single PEQ", cSinglePEQWidget::PEQ_BAND_1, true);
    mWidget->SetFreq(56622);
    EXPECT_EQ(mWidget->GetCurve()->GetHandleX(), 200);

    testing::internal::CaptureStdout();
    mWidget->Init("Again", cSinglePEQWidget::PEQ_BAND_4, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Trying to setup Again on a previously set up cSinglePEQWidget!"), std::string::npos) << out;
    EXPECT_EQ(mWidget->GetBandIndex(), 0);
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Again"), nullptr);
}

TEST_F(cSinglePEQWidgetTest, ReceivedValuesMoveTheCurveAndChangesAreSentOnTheNextTick)
{
    mWidget->Init("Single PEQ", cSinglePEQWidget::PEQ_BAND_2, false);
    ListenTo(cDriver::M_GAIN);
    ListenTo(cDriver::M_FREQ);
    ListenTo(cDriver::M_TYPE);
    ASSERT_TRUE(cCoreRunner::Settle());

    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_GAIN, {0x86, 0x00})); // +6 dB
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_FREQ, {0x8F, 0x63}));
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_WIDTH, {0x05, 0x00}));
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_BAND_BYPASS, {1}));
    EXPECT_EQ(mWidget->GetGraphGain(), 6 * 256);
    EXPECT_EQ(mWidget->GetGraphFreq(), 36707);
    EXPECT_EQ(mWidget->GetGraphWidthIndex(), 0x500);
    EXPECT_EQ(mWidget->GetBandBypass(), 1);
    // Received values are not sent back.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mSource->ReceivedWithMethod(SOURCE_GAIN).empty());

    // Short payloads are refused with a trace; the Q type is only traced.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        DriverHandle(), {{"gain", cDriver::M_GAIN, {0x80}},
                         {"range", cDriver::M_FREQ_RANGE, {0, 1, 2}},
                         {"bypass", cDriver::M_BYPASS, {}},
                         {"q type", cDriver::M_Q_TYPE, {1}}}));
    EXPECT_EQ(mWidget->GetGraphGain(), 6 * 256);

    // A change made on the screen goes out on the next tick, once.
    mWidget->SetGain(-3 * 256);
    mWidget->SetFreq(20000);
    mWidget->SetEQType(2);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mSource->ReceivedWithMethod(SOURCE_GAIN);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Word(0), GainToUWORD(-3 * 256));
    EXPECT_EQ(sent[1].Word(0), 20000);
    EXPECT_EQ(sent[2].mPayload, std::vector<UBYTE>{2});

    // A received range reaches the axis on the GUI thread.
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_FREQ_RANGE, {0x29, 0xCB, 0xDD, 0x2E}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetFreqRangeMax() == 56622; }));
    EXPECT_EQ(mWidget->GetFreqRangeMin(), 10699);
    EXPECT_EQ(mWidget->GetGraph()->GetFreqMax(), 56622);
    // An axis whose ends are the same word puts the handle at column 0.
    mWidget->SetFreqRange(30000, 30000);
    mWidget->SetFreq(40000);
    EXPECT_EQ(mWidget->GetCurve()->GetHandleX(), 0);
}

TEST_F(cSinglePEQWidgetTest, PaintsTheCurveInTheBandColourOrGreyWhenBypassed)
{
    mWidget->Init("Single PEQ", cSinglePEQWidget::PEQ_BAND_2, false);
    mWidget->SetFreq(25000);
    mWidget->SetQ(0);
    mWidget->SetGain(12 * 256);
    const int column = int(mWidget->GetGraph()->GetGraphPosFromFreq(25000));
    const int zeroRow = int(mWidget->GetGraph()->YOrigin());
    ASSERT_EQ(zeroRow, 60);
    const QColor fill = cDrawingUtility::TransformColour(QColor(50, 190, 190), 0, 0, -60, 0);
    auto colourAt = [&](int x, int y) { return QColor(mWidget->grab().toImage().pixel(x, y)); };
    auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
               std::abs(a.blue() - b.blue()) < 8;
    };
    // Between the 0 dB line and the +12 dB peak, at the band's frequency.
    EXPECT_TRUE(near(colourAt(column, zeroRow - 10), fill)) << colourAt(column, zeroRow - 10).name().toStdString();
    // Far from the band, above the curve: the nearly black background.
    const QColor background = colourAt(190, 8);
    EXPECT_LT(background.value(), 40) << background.name().toStdString();
    // The 0 dB line is white (a 1-pixel line between two rows).
    EXPECT_GT(std::max(colourAt(180, zeroRow - 1).value(), colourAt(180, zeroRow).value()), 120);

    // A bypassed band is grey at alpha 150 over the background.
    mWidget->SetBandBypass(1);
    const auto blend = [&](int grey, int under) { return int(grey * 150 / 255.0 + under * (105 / 255.0)); };
    const QColor expected(blend(82, background.red()), blend(87, background.green()), blend(92, background.blue()));
    const QColor over = colourAt(column, zeroRow - 10);
    EXPECT_TRUE(near(over, expected)) << over.name().toStdString() << " " << expected.name().toStdString();
}

// The background is clipped to the widget inset by the scaling factor as it
// is, a fraction: drawn at twice the pixels, an inset of 1.5 leaves three
// device columns clear, not two.
TEST_F(cSinglePEQWidgetTest, TheBackgroundIsInsetByTheFractionalScalingFactor)
{
    const double before = cScreenScaling::GetScalingFactor();
    const auto alphaAt = [&](int x, int y) {
        QImage image(mWidget->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        mWidget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return qAlpha(image.pixel(x, y));
    };
    cScreenScaling::SetScalingFactor(1.5);
    const int inside = alphaAt(3, 120);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(alphaAt(2, 120), 0) << "inside the inset of 1.5";
    const int right = 2 * mWidget->width() - 1;
    EXPECT_EQ(alphaAt(right - 2, 120), 0) << "inside the inset of 1.5";
    EXPECT_EQ(alphaAt(right - 3, 120), inside);
    cScreenScaling::SetScalingFactor(before);
}

TEST_F(cSinglePEQWidgetTest, LabelsFadeInOnChangesStayHiddenAfterAChannelChangeAndFollowTheType)
{
    mWidget->Init("Single PEQ", cSinglePEQWidget::PEQ_BAND_4, false);
    EXPECT_EQ(mWidget->GetEQType(), 2);
    EXPECT_EQ(mWidget->GetFrequencyLabelOpacity(), 0.0);

    // Within the guard after a channel change, new values keep the labels hidden.
    emit cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_FREQ, {0xB9, 0x2E}));
    QTest::qWait(100);
    EXPECT_EQ(mWidget->GetFrequencyLabelOpacity(), 0.0);
    WaitOutTheChannelChangeGuard();

    // Afterwards a new frequency fades its label in; the same one again does not.
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_FREQ, {0xC0, 0x00}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetFrequencyLabelOpacity() == 1.0; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mWidget->GetGainLabelOpacity(), 0.0);

    // A received bell shows the gain label; with the gain below 0 dB the
    // frequency label sits above the 0 dB row and the gain label below it.
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_GAIN, {0x7A, 0x00})); // -6 dB
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_TYPE, {0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetGainLabelOpacity() == 1.0; }, WaitLimits::ConditionMs()));
    const int zeroRow = int(mWidget->GetGraph()->YOrigin());
    EXPECT_LE(mWidget->GetFrequencyLabel()->geometry().bottom(), zeroRow);
    EXPECT_GE(mWidget->GetGainLabel()->geometry().top(), zeroRow);
    // A gain above 0 dB swaps the sides.
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_GAIN, {0x86, 0x00}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetFrequencyLabel()->geometry().top() == zeroRow; },
                                WaitLimits::ConditionMs()));
    EXPECT_LE(mWidget->GetGainLabel()->geometry().bottom(), zeroRow);

    // Both labels fade out two seconds after the last change.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mWidget->GetFrequencyLabelOpacity() == 0.0 && mWidget->GetGainLabelOpacity() == 0.0; }, WaitLimits::ConditionMs()));

    // A channel change hides shown labels at once.
    ASSERT_TRUE(cCoreRunner::Post(DriverHandle(), cDriver::M_FREQ, {0xC8, 0x00}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetFrequencyLabelOpacity() > 0.0; }, WaitLimits::ConditionMs()));
    emit cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mWidget->GetFrequencyLabelOpacity() == 0.0; }, WaitLimits::ConditionMs()));
}
