/*
 * Checks the overlay strip that measures how well painting keeps up with the core's ticks. Each
 * tick adds to a pending count, and a paint settles that count: one tick is taken as painted and
 * the others as missed. The strip can stand alone or place itself on a dialog's global layer,
 * which it finds through a getter function that the tests replace with one returning a recording
 * dialog. That dialog and the getter are shared by the whole process, so the fixture clears them
 * after each test.
 */
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/FPSNetObject.h"
#include "QVTQtGUIComponents/FPSWidget.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>

namespace FPSWidgetTestDetail
{
// A dialog that records what is put on and taken off its global layers.
class cRecordingDialog : public QWidget, public cGlobalLayerHost
{
public:
    // The details are only noted down; the widget is neither shown nor given a parent, so the test
    // still owns it and has to delete it.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override { mAdded.append(detail); }
    void PublicRemoveFromGlobalLayer(QWidget *widget) override { mRemoved.append(widget); }
    QList<sLayeredWidgetDetail> mAdded;
    QList<QWidget *> mRemoved;
};

// The getter is a plain function and cannot carry a test's local dialog with it, so the pointer is
// kept here. Returning a reference lets a test set and clear it by assignment.
cRecordingDialog *&Dialog()
{
    static cRecordingDialog *dialog = nullptr;
    return dialog;
}

QWidget *RecordingDialogForType(int type)
{
    // Only type 0 finds the dialog, so an overlay that asked for another type would get null and
    // record nothing.
    return type == 0 ? Dialog() : nullptr;
}

class FPSWidget : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
    void TearDown() override
    {
        // The getter goes first: the dialog was a local of the test body and is already destroyed
        // by now, so nothing may look it up any more.
        SetUserInterfaceDialogGetter(nullptr);
        Dialog() = nullptr;
        cCoreTest::TearDown();
    }

    // Ticks then one paint, as the GUI thread sees them.
    static void TicksThenPaint(cFPSWidget &widget, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            widget.Tick();
        // A repaint paints at once, so the ticks before it meet exactly one paint; an update could
        // be merged with others or come later.
        widget.repaint();
    }
};

TEST_F(FPSWidget, StripAtTopLeftWithItsNetObjectUnderItsName)
{
    cTraceCollector traces;
    {
        // The inner scope destroys the widget before the checks below, which need its name gone
        // from the registry and its destructor's traces collected.
        cFPSWidget widget("Global FPS Widget", false);
        EXPECT_EQ(widget.objectName(), QStringLiteral("Global FPS Widget"));
        EXPECT_EQ(widget.geometry(), QRect(0, 0, 200, 10));
        EXPECT_EQ(widget.parentWidget(), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Global FPS Widget"), widget.GetNetObject());
        ASSERT_NE(widget.GetNetObject(), nullptr);
        EXPECT_EQ(widget.GetNetObject()->GetNumberOfParameters(), 0);
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Global FPS Widget"), nullptr);
    // A strip that is not global must leave the layers alone, both when it is made and when it
    // goes; either request would leave a trace here, as no dialog is set.
    EXPECT_EQ(traces.Count(QStringLiteral("GlobalLayer")), 0);
}

TEST_F(FPSWidget, GlobalOverlayGoesOnTheDialogsTopLayerAndLeavesIt)
{
    cRecordingDialog dialog;
    Dialog() = &dialog;
    SetUserInterfaceDialogGetter(&RecordingDialogForType);
    // Made on the heap so that it can be deleted while the dialog is still there to record the
    // removal.
    auto *widget = new cFPSWidget("Global FPS Widget", true);
    ASSERT_EQ(dialog.mAdded.size(), 1);
    EXPECT_EQ(dialog.mAdded[0].mWidget, widget);
    EXPECT_EQ(int(dialog.mAdded[0].mLayer), 17);
    EXPECT_FALSE(dialog.mAdded[0].mBlocking);
    EXPECT_EQ(dialog.mAdded[0].mRect, QRect(0, 0, 200, 10));
    delete widget;
    ASSERT_EQ(dialog.mRemoved.size(), 1);
    EXPECT_EQ(dialog.mRemoved[0], widget);
}

TEST_F(FPSWidget, GlobalOverlayWithoutDialogMeasuresOffScreenWithTraces)
{
    cTraceCollector traces;
    {
        cFPSWidget widget("Global FPS Widget", true);
        EXPECT_EQ(traces.Count(QStringLiteral("Request to AddToGlobalLayer when user interface dialog is NULL")), 1);
        // Without a dialog the strip must still take ticks and repaints; the failed request is
        // only traced.
        widget.Tick();
        widget.repaint();
    }
    EXPECT_EQ(traces.Count(QStringLiteral("Request to RemoveFromGlobalLayer when user interface dialog is NULL")), 1);
}

TEST_F(FPSWidget, EveryTickPaintedReadsFiftyAndStatisticsWaitForFiftyTicks)
{
    cFPSWidget widget("FPS", false);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Every tick has its own paint, so the rate reads the full 50.0 and nothing is missed. The
    // timing figures stay at 0.0 until the fiftieth tick.
    for (int i = 0; i < 49; ++i)
        TicksThenPaint(widget, 1);
    EXPECT_EQ(widget.GetMissed(), 0);
    EXPECT_TRUE(widget.GetText().startsWith(QStringLiteral("FPS: 50.0, AT: 0.0,  0.0, 0.0, M: 0, C: ")))
        << widget.GetText().toStdString();
    TicksThenPaint(widget, 1);
    // The fiftieth tick brings the first measurement: 49 intervals measured.
    EXPECT_FALSE(std::isnan(widget.GetSpread()));
    EXPECT_GE(widget.GetLongestInterval(), 0.0);
    EXPECT_TRUE(widget.GetText().startsWith(QStringLiteral("FPS: 50.0,"))) << widget.GetText().toStdString();
}

TEST_F(FPSWidget, TicksWithoutAPaintAreMissedOnlyWhileShown)
{
    cFPSWidget widget("FPS", false);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const int paintsBefore = widget.GetPaints();
    TicksThenPaint(widget, 4);
    // Four ticks met by one paint leave 4 - 1 = 3 missed.
    EXPECT_EQ(widget.GetMissed(), 3);
    // A repaint for another reason adds nothing.
    widget.repaint();
    EXPECT_EQ(widget.GetMissed(), 3);
    // Both repaints count as paints, the one after the ticks and the one without any.
    EXPECT_EQ(widget.GetPaints(), paintsBefore + 2);
    EXPECT_TRUE(widget.GetText().endsWith(QStringLiteral("M: 3, C: %1").arg(paintsBefore + 2))) << widget.GetText().toStdString();

    widget.hide();
    // Sixty ticks are more than the fifty a measurement waits for, yet none may become pending,
    // since a hidden strip cannot paint.
    for (int i = 0; i < 60; ++i)
        widget.Tick();
    EXPECT_EQ(widget.GetPending(), 0);
    // Hidden ticks still count for the period: the next paint measures.
    widget.grab();
    EXPECT_EQ(widget.GetMissed(), 3);
    EXPECT_FALSE(std::isnan(widget.GetSpread()));
}

TEST_F(FPSWidget, RoutersTicksReachTheOverlay)
{
    cFPSWidget widget("FPS", false);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const int before = widget.GetPending();
    for (int i = 0; i < 3; ++i)
    {
        Post(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        // Drained after each post, so every tick is handled on its own before the next one is
        // sent.
        Drain();
    }
    EXPECT_EQ(widget.GetPending(), before + 3);
    widget.repaint();
    EXPECT_EQ(widget.GetMissed(), 2);
}

TEST(FPSWidgetStdDev, PopulationSpreadAndEmpty)
{
    // The mean is 5 and the squared distances add up to 32; divided by all 8 values that is 4,
    // whose root is 2. Dividing by 7, as for a sample, would give about 2.14.
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({20, 20, 20}), 0.0);
    // No intervals give not-a-number rather than 0, so an empty measurement cannot pass for a
    // perfectly even one.
    EXPECT_TRUE(std::isnan(cFPSWidget::CalcStdDev({})));
}
} // namespace FPSWidgetTestDetail
