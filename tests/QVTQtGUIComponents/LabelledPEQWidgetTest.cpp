// The labelled PEQ graph: its labels' names, links, placement and fades,
// quiet after channel changes.
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/GainFreqValueWidgetPair.h"
#include "QVTQtGUIComponents/LabelledPEQWidget.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <memory>

namespace LabelledPEQWidgetTestDetail
{
namespace P = PEQGraphWidgetProtocol;
// The labels' object names begin with this text, so the names spelled out in the first test must
// change with it.
constexpr const char *GRAPH = "Lower PEQ";
constexpr const char *SELECTOR = "Test Channel Selector";

// Holds a running core, a probe that plays the channel selector and, once Make is called, the
// graph under test. Tests either change the selector's values, post messages to the graph's driver
// or call the widget directly.
class cLabelledPEQWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fonts are set up before any widget is made.
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mSelector = std::make_unique<cProbe>(SELECTOR, 0x60);
        }
        // Discards the instance an earlier test may have left and makes a new one, so channel
        // changes emitted here do not reach connections from another test.
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::Instance();
    }
    void TearDown() override
    {
        // The widget goes while the core and the selector it may be linked to are still there; the
        // holder goes after the remaining events have run.
        mWidget.reset();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
        }
        QApplication::processEvents();
        cUIManagerHolder::DeleteInstance();
        mCore.reset();
    }
    // Ends with the labels in their quiet period, so a test that expects them to appear must call
    // WaitOutTheInhibit first.
    void Make(cParametricWidget::ePEQModes mode = cParametricWidget::PEQ_MODE_FOUR_BANDS)
    {
        mWidget = std::make_unique<cLabelledPEQWidget>();
        mWidget->resize(400, 200);
        mWidget->InitLabelled(GRAPH, 0, mode);
        mWidget->show();
        QApplication::processEvents();
    }
    // The extra 60 ms lets the timer that ends the quiet period fire even when it is a little
    // late.
    void WaitOutTheInhibit() { QTest::qWait(cLabelledPEQWidget::INHIBIT_MS + 60); }
    cGainFreqValueWidgetPair *Pair(int band) const { return mWidget->GetPairs().at(band); }
    UWORD Driver() const { return mWidget->GetDriver()->GetHandle(); }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mSelector;
    std::unique_ptr<cLabelledPEQWidget> mWidget;
};

// Looks the name up in the registry under the poll lock, and so proves that the object is
// registered, not merely that a label exists.
bool Named(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}
} // namespace LabelledPEQWidgetTestDetail

using namespace LabelledPEQWidgetTestDetail;

TEST_F(cLabelledPEQWidgetTest, EachBandHasItsNamedLabelsLinkedToTheSelectorsBandValues)
{
    Make();
    EXPECT_FALSE(mWidget->isEnabled());
    ASSERT_EQ(mWidget->GetPairs().size(), 4);
    // The four-band mode has no separate high-pass or low-pass driver, so null is the right answer
    // here.
    EXPECT_EQ(mWidget->GetHPFDriver(), nullptr);
    EXPECT_EQ(mWidget->GetLPFDriver(), nullptr);
    EXPECT_TRUE(mWidget->GetFillSeparateCurves());
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_TRUE(Named(QString::asprintf("Lower PEQ_Freq_Value %d", band).toUtf8().constData())) << band;
        EXPECT_TRUE(Named(QString::asprintf("Lower PEQ_Gain_Value %d", band).toUtf8().constData())) << band;
    }
    mWidget->Link(SELECTOR, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Band 3's frequency and gain at 0x1035 + 5 x 2 and 0x1036 + 5 x 2.
    mSelector->Change(0x103F, 36707);
    mSelector->Change(0x1040, GainToUWORD(6 * 256));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Settling the core is not enough: the text changes once this thread's event loop runs, hence
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pair(2)->GetFrequencyLabel()->GetText().contains("1.0"); },
                                WaitLimits::ConditionMs()))
        << qPrintable(Pair(2)->GetFrequencyLabel()->GetText());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Pair(2)->GetGainLabel()->GetText().contains("6.0"); }, WaitLimits::ConditionMs()))
        << qPrintable(Pair(2)->GetGainLabel()->GetText());
    // The neighbouring band must not have taken the value, which an error in the step of 5
    // parameters per band would cause.
    EXPECT_TRUE(Pair(1)->GetFrequencyLabel()->GetText().isEmpty() ||
                !Pair(1)->GetFrequencyLabel()->GetText().contains("1.0"));
}

TEST_F(cLabelledPEQWidgetTest, ChangesFadeTheLabelsInAndOutButNeverWhileInhibited)
{
    Make();
    // Within 200 ms of set-up the labels stay hidden.
    mWidget->SetFreq(1, 30000);
    mWidget->SetGain(1, 3 * 256);
    // 100 ms is well inside the quiet period, yet long enough for a fade to have become visible.
    QTest::qWait(100);
    EXPECT_EQ(Pair(1)->GetFrequencyOpacity(), 0.0);
    EXPECT_EQ(Pair(1)->GetGainOpacity(), 0.0);
    WaitOutTheInhibit();
    // Values that arrived during the quiet period are not shown afterwards either.
    EXPECT_EQ(Pair(1)->GetFrequencyOpacity(), 0.0);

    // A new value fades in over 500 ms, stays 2 s and fades out over 1 s.
    QElapsedTimer shown;
    // Started before the new value is set. The elapsed times are checked only from below, because
    // a busy machine can make a fade late but not early.
    shown.start();
    mWidget->SetFreq(1, 31000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(1)->GetFrequencyOpacity() == 1.0; }, WaitLimits::ConditionMs()));
    EXPECT_GE(shown.elapsed(), 400);
    // The label is centred on its frequency with 3 pixels added to its width. A width of 40 puts
    // the left edge (40 + 3) / 2 = 21 pixels before the curve's position.
    const int w = Pair(1)->GetFrequencyLabel()->minimumSize().width();
    EXPECT_EQ(Pair(1)->GetFrequencyLabel()->geometry().left(),
              int(mWidget->GetGraph()->GetGraphPosFromFreq(31000)) - (w + 3) / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(1)->GetFrequencyOpacity() < 1.0; }, WaitLimits::ConditionMs()));
    // Fade-in and hold together take 2500 ms; the lower limit leaves room for timer tolerance.
    EXPECT_GE(shown.elapsed(), 1900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(1)->GetFrequencyOpacity() == 0.0; }, WaitLimits::ConditionMs()));

    // The same value again moves the label without showing it.
    mWidget->SetFreq(1, 31000);
    // Long enough for a 500 ms fade to have raised the opacity above zero, had one been started.
    QTest::qWait(150);
    EXPECT_EQ(Pair(1)->GetFrequencyOpacity(), 0.0);

    // Channel changes 150 ms apart stay quiet until 200 ms after the last.
    emit cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    QTest::qWait(150);
    emit cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    QTest::qWait(150);
    // About 300 ms have passed since the first change but only 150 ms since the second. The period
    // is still running only because the second change started it again.
    EXPECT_TRUE(mWidget->IsInhibiting());
    mWidget->SetFreq(1, 32000);
    QTest::qWait(50);
    EXPECT_EQ(Pair(1)->GetFrequencyOpacity(), 0.0);
    WaitOutTheInhibit();
    EXPECT_FALSE(mWidget->IsInhibiting());
    EXPECT_EQ(Pair(1)->GetFrequencyOpacity(), 0.0);
    // Shows that the labels can still appear, so the zeros above are not those of a widget that
    // stays silent for good.
    mWidget->SetGain(1, 5 * 256);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pair(1)->GetGainOpacity() > 0.0; }, WaitLimits::ConditionMs()));
}

TEST_F(cLabelledPEQWidgetTest, AGainCrossingZeroMovesTheFrequencyLabelAcrossTheZeroLine)
{
    Make();
    WaitOutTheInhibit();
    // The row of 0 dB, from which the label positions below are measured.
    const int zeroRow = int(mWidget->GetGraph()->YOrigin());
    // A received gain through the driver, as the selector sends it.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Frequency(4, 2), {0xA1, 0x62}));
    // Gains are sent with 0 dB at 0x8000 and 256 steps to the dB: +6 dB is 0x8000 + 0x600 =
    // 0x8600, and -6 dB is 0x7A00.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 2), {0x86, 0x00})); // +6 dB
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(2)->GetGainSide() == 1; }, WaitLimits::ConditionMs()));
    QApplication::processEvents();
    // With a boost the gain label sits above the curve's peak, so the frequency label takes the
    // free side just under the zero line. A cut mirrors both.
    EXPECT_EQ(Pair(2)->GetFrequencyLabel()->geometry().top(), zeroRow + 1);
    EXPECT_LE(Pair(2)->GetGainLabel()->geometry().bottom(), int(mWidget->GetGraph()->GetGraphPosFromGain(6.0)) - 1);
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Gain(4, 2), {0x7A, 0x00})); // -6 dB
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(2)->GetGainSide() == -1; }, WaitLimits::ConditionMs()));
    QApplication::processEvents();
    EXPECT_LE(Pair(2)->GetFrequencyLabel()->geometry().bottom(), zeroRow - 1);
    // Also bounds the distance, so the label must sit close to the line and not just somewhere
    // above it.
    EXPECT_GT(Pair(2)->GetFrequencyLabel()->geometry().bottom(), zeroRow - 10);
    EXPECT_EQ(Pair(2)->GetGainLabel()->geometry().top(), int(mWidget->GetGraph()->GetGraphPosFromGain(-6.0)) + 1);

    // A type without gain hides the gain label; the frequency sits above 0 dB.
    ASSERT_TRUE(cCoreRunner::Post(Driver(), P::Type(4, 0), {4}));
    // Tests isHidden because it reports that the label itself was hidden, whatever the state of
    // its parents.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pair(0)->GetGainLabel()->isHidden(); }, WaitLimits::ConditionMs()));
    EXPECT_LE(Pair(0)->GetFrequencyLabel()->geometry().bottom(), zeroRow - 1);
    // At the left edge the labels stay 2 and 4 pixels inside.
    EXPECT_EQ(Pair(0)->GetFrequencyLabel()->geometry().left(), 2);
    mWidget->SetGain(1, 0);
    mWidget->SetFreq(1, 14420);
    QApplication::processEvents();
    QApplication::processEvents();
    // A band near the left edge, on the zero line, would push its gain label past the border if it
    // were simply centred.
    EXPECT_GE(Pair(1)->GetGainLabel()->geometry().left(), 4);
}

TEST_F(cLabelledPEQWidgetTest, AOneBandGraphDrawsNoOverviewLine)
{
    // With a single band an overview would only repeat that band's own curve.
    Make(cParametricWidget::PEQ_MODE_HPF_BAND);
    mWidget->SetFreq(0, 30000);
    QApplication::processEvents();
    const QImage image = mWidget->grab().toImage();
    int overview = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            // The overview line is recognised by its colour: strong red and green with little
            // blue. Every pixel of the grab is tested, and not one may match.
            overview += c.red() > 150 && c.green() > 150 && c.blue() < 140 ? 1 : 0;
        }
    EXPECT_EQ(overview, 0);

    // The old graph is released first, so the two never exist together.
    mWidget.reset();
    Make();
    mWidget->SetFreq(1, 30000);
    QApplication::processEvents();
    const QImage four = mWidget->grab().toImage();
    four.save("/tmp/LabelledPEQWidget.png");
    // The counterpart of the empty count above: on a four-band graph the line is found on the zero
    // row with the same red and blue limits, which shows that those limits do fit it.
    const QColor line = four.pixelColor(295, int(mWidget->GetGraph()->YOrigin()));
    EXPECT_GT(line.red(), 150) << line.red();
    EXPECT_LT(line.blue(), 140) << line.blue();
}
