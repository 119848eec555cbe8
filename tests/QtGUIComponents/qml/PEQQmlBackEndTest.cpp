/*
 * Checks cPEQQmlBackEnd, the graph that holds the bands, draws the scale and connects the bands to
 * a network equalizer. The first tests work on the graph alone and either call its tick directly
 * or wait for its timer. The driver test adds a running core, a probe as the source of the
 * parameters and a cPEQNetObject between them. Values then travel from probe to band and, after a
 * drag, from band to probe, so the test has to let both the core and the Qt event loop catch up
 * before it compares.
 */
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace PEQQmlBackEndTestDetail
{
TEST(PEQQmlBackEnd, DefaultScaleHasTheZeroLineLabelsAndGrid)
{
    cPEQQmlBackEnd graph;
    graph.setQMLPEQObjectAndStart(nullptr);
    // The height of 325 pixels spans 40 dB, from -20 to +20: 325 / 40 = 8.125.
    EXPECT_EQ(graph.GetPixelsPerDB(), 8.125);
    EXPECT_EQ(graph.svgPathDataScaleZero(), "M 0,163.5 L 649,163.5 ");
    EXPECT_EQ(graph.zeroYPos(), 163.5);
    QQmlListProperty<cPEQScaleText> texts = graph.scaleTextList();
    QStringList shown;
    for (int i = 0; i < texts.count(&texts); ++i)
        shown << texts.at(&texts, i)->scaleText();
    // +-20 dB fall on the first and last rows and are left out with their labels.
    EXPECT_EQ(shown, (QStringList{"50", "100", "200", "500", "1k", "2k", "5k", "10k", "12", "6", "0", "6", "12"}));
    // Each line in the path data begins with its own move command, so counting 'M' counts lines.
    EXPECT_EQ(graph.svgPathDataScaleMajor().count('M'), 3) << "100 Hz, 1 kHz, 10 kHz";
    // Each of the three frequency groups has 8 lines, 3 * 8 = 24. The gain lines are those at 12
    // and 6 dB on both sides of zero; the zero line has its own path.
    EXPECT_EQ(graph.svgPathDataScaleMinor().count('M'), 24 + 4) << "20..90, 200..900, 2k..9k Hz and four gain lines";
    EXPECT_TRUE(graph.svgPathDataScaleMinor().startsWith("M 0.5,0 L 0.5,325 "));

    graph.setYScaleMargin(30);
    EXPECT_FALSE(graph.svgPathDataScaleMinor().startsWith("M 0.5,0 ")) << "lines left of the margin go";
    EXPECT_TRUE(graph.svgPathDataScaleMinor().contains("M 30,")) << "gain lines start at the margin";
    QQmlListProperty<cPEQScaleText> moved = graph.scaleTextList();
    EXPECT_EQ(moved.count(&moved), 13);
    EXPECT_EQ(graph.GetFreqFromGraphPos(649), 56621);
    // Positions past the right edge, x = 649, give the same frequency word as the edge itself.
    EXPECT_EQ(graph.GetFreqFromGraphPos(2000), 56621);
    // Gains are counted in 1/256 dB, so the top row, +20 dB, is 5120.
    EXPECT_EQ(graph.GetGainFromGraphPos(0), 20 * 256.0);
}

TEST(PEQQmlBackEnd, CombinedCurveLeavesOutBypassedBands)
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand bell;
    cPEQQmlBand other;
    graph.AppendBand(&bell);
    graph.AppendBand(&other);
    graph.setQMLPEQObjectAndStart(nullptr);
    bell.SetFrequency(FreqToUWORD(1000));
    bell.SetGain(UWORD(6 * 256));
    bell.SetWidth(2000);
    other.SetFrequency(FreqToUWORD(100));
    // The negative gain passes through the signed GAIN type first; SetGain takes its bit pattern
    // as an unsigned word.
    other.SetGain(UWORD(GAIN(-9 * 256)));
    other.SetBypassed(true);
    graph.InternalActionTick();
    // With the other band bypassed, the sum has to match the bell's own curve point for point.
    EXPECT_EQ(graph.GetCombinedCurve(), bell.GetCurve());
    other.SetBypassed(false);
    graph.InternalActionTick();
    EXPECT_NE(graph.GetCombinedCurve(), bell.GetCurve());
    EXPECT_FALSE(bell.NeedsRecalculation());
}

// An EQ at rest has no tick due: a screen of them would otherwise wake the
// GUI thread fifty times a second for nothing. A change is recomputed
// without a call from outside, once.
TEST(PEQQmlBackEnd, AGraphAtRestHasNoTickDueAndAChangeIsRecomputedOnItsOwn)
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand bell;
    graph.AppendBand(&bell);
    graph.setQMLPEQObjectAndStart(nullptr);
    // The lookup relies on the timer being a QObject child of the graph.
    auto *tick = graph.findChild<QTimer *>();
    ASSERT_NE(tick, nullptr);
    // A tick that repeats stays active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tick->isActive(); }, WaitLimits::ConditionMs()))
        << "nothing changed, yet a tick is due";
    const QVector<QPointF> flat = graph.GetCombinedCurve();

    bell.SetFrequency(FreqToUWORD(1000));
    bell.SetGain(UWORD(6 * 256));
    // The band's setters alone start the graph's timer; the test has not called the graph since it
    // came to rest.
    EXPECT_TRUE(tick->isActive());
    // qWaitFor runs the event loop, without which the timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bell.NeedsRecalculation(); }, WaitLimits::ConditionMs()))
        << "the change was not computed";
    EXPECT_NE(graph.GetCombinedCurve(), flat);
    // The timer has fired and was not started again, so computing a change does not itself count
    // as a change.
    EXPECT_FALSE(tick->isActive());

    graph.SetFullyBypassed(true);
    EXPECT_TRUE(tick->isActive()) << "a redraw is a change too";
}

class cPEQGraphDriverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The driver's signals cross threads with these arguments.
        qRegisterMetaType<GAIN>("GAIN");
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<UBYTE>("UBYTE");
        // The core has to run before the probe and the equalizer are created, and both are created
        // under the poll lock.
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mProbe = new cProbe("PEQ Graph Probe", 16);
        mEQ = new cPEQNetObject(nullptr, "PEQ Graph EQ", 2);
    }
    void TearDown() override
    {
        {
            // The inner block releases the lock before the pending Qt events are processed. The
            // core goes last, since the network objects are deleted while it still exists.
            cSyscallPollLocker lock;
            sNetObjectDeleter()(mEQ);
            delete mProbe;
        }
        QCoreApplication::processEvents();
        mCore.reset();
    }
    std::unique_ptr<cCoreRunner> mCore;
    cProbe *mProbe = nullptr;
    cPEQNetObject *mEQ = nullptr;
};

TEST_F(cPEQGraphDriverTest, DriverValuesReachTheBandsAndDragsGoBackToTheSource)
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand low;
    cPEQQmlBand high;
    graph.AppendBand(&low);
    graph.AppendBand(&high);
    graph.setQMLPEQObjectAndStart(nullptr);
    // Band index 1 is the second one appended, high. Its gain is linked to PARAMETER_BASE + 1 and
    // its frequency to PARAMETER_BASE + 2 on the probe; the checks below use the same two numbers.
    mEQ->LinkBand(1, "PEQ Graph Probe", 0, 0, PARAMETER_BASE + 2, 0, PARAMETER_BASE + 1, 0, 0, false, 10699, 56622,
                  FreqToUWORD(2000), 1024, -768, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy changed(&graph, &cPEQQmlBackEnd::driverChanged);
    graph.setDriver(mEQ);
    // Setting the same driver again is no change, so the signal count stays at 1.
    graph.setDriver(mEQ);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(high.GetWidth(), 1024) << "values are pulled when the driver is set";
    EXPECT_EQ(high.GetFreqRangeMax(), 56622);

    mProbe->Change(PARAMETER_BASE + 1, GainToUWORD(512));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Settling the core is not enough here: the value still has to reach the band through the Qt
    // event loop, which qWaitFor runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return high.GetGain() == 512; }));

    // Dropping what the probe received so far makes the counts below belong to the drag alone: one
    // gain and one frequency message.
    mProbe->Clear();
    high.setDragPos(100, 100);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> gains = mProbe->ReceivedWithMethod(PARAMETER_BASE + 1);
    const std::vector<sReceived> freqs = mProbe->ReceivedWithMethod(PARAMETER_BASE + 2);
    ASSERT_EQ(gains.size(), 1u);
    ASSERT_EQ(freqs.size(), 1u);
    EXPECT_EQ(UWORDToGain(gains[0].Word(0)), high.GetGain());
    EXPECT_EQ(freqs[0].Word(0), graph.GetFreqFromGraphPos(100));

    cTraceCollector traces;
    graph.SetBandGain(5, 0);
    graph.SetBandWidth(7, 0);
    // The graph has two bands, so indices 5 and 7 are both refused with a trace. The shorter text
    // matches both messages, hence the count of 2.
    EXPECT_EQ(traces.Count("Band index out of range 5"), 1);
    EXPECT_EQ(traces.Count("Band index out of range"), 2);
    // Removing the driver counts as a change as well.
    graph.setDriver(nullptr);
    EXPECT_EQ(changed.count(), 2);
}
} // namespace PEQQmlBackEndTestDetail
