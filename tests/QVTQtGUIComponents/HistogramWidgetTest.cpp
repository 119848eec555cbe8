/*
 * Follows gain-reduction values from the ring buffer to painted pixels. The ring is tested alone
 * first; then a widget of fixed size and range is fed through its single-value, history and cache
 * entry points, and the results are read from its inner widget as history, curve points or a
 * grabbed image. Gains are turned into pixel depths on the way in, so histories are compared in
 * pixels. The expected depths depend on the size and range chosen in SetUp.
 */
#include "QVTQtGUIComponents/HistogramWidget.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <thread>

namespace HistogramWidgetTestDetail
{
TEST(CircularBuffer, PushesWrapAndOverwriteTheOldest)
{
    // An empty ring reports slot 0 as the newest, so the first push lands in slot 1.
    circular_buffer<short> ring(3);
    EXPECT_EQ(ring.OldestIndex(), 1u);
    EXPECT_EQ(ring.NewestIndex(), 0u);
    ring.push_back(1);
    EXPECT_EQ(ring.NewestIndex(), 1u);
    ring.push_back(2);
    ring.push_back(3);
    ring.push_back(4);
    // Four pushes into three places drop the 1. Access by at counts from the oldest value, here 2,
    // and FromNewest counts from the other end.
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring.at(0), 2);
    EXPECT_EQ(ring.at(2), 4);
    EXPECT_EQ(ring.FromNewest(0), 4);
    // With a single place the newest index has nowhere to advance and must stay 0.
    circular_buffer<short> single(1);
    single.push_back(9);
    EXPECT_EQ(single.NewestIndex(), 0u);
    EXPECT_EQ(single.at(0), 9);
}

class HistogramWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mHistogram.resize(254, 47);
        mHistogram.Init(-6400, 0, 500);
    }
    cHistogramWidget mHistogram;
};

TEST_F(HistogramWidget, GeometryScaleAndKeys)
{
    cInnerHistogramWidget *inner = mHistogram.GetInnerHistogram();
    // A margin of 2 pixels on each side leaves 254 - 4 = 250 by 47 - 4 = 43. Spread over 500
    // samples, the width gives 0.5 pixels each.
    EXPECT_EQ(inner->geometry(), QRect(2, 2, 250, 43));
    EXPECT_DOUBLE_EQ(inner->GetXAdjuster(), 0.5);
    EXPECT_EQ(inner->Capacity(), 500u);
    EXPECT_DOUBLE_EQ(mHistogram.GetMaxPixels(), 43.0);
    EXPECT_EQ(mHistogram.GetActiveImageKey(), "HISTOGRAM: Min:**-6400** Max:**0** ACTIVE_NUMERICAL_SCALE");
    EXPECT_EQ(inner->styleSheet(), "background-color: rgb(77, 77, 79);");
    EXPECT_FALSE(mHistogram.UseDisplayValueNoBallistics());
    // 500 samples at 0.5 pixels from the right edge to the left one.
    EXPECT_EQ(inner->CurvePoints().size(), 2 + 501 + 1);
}

TEST_F(HistogramWidget, GainsBecomeDepthsBelowTheTopEdge)
{
    mHistogram.NewMeterValueLog(0, 0);
    mHistogram.NewMeterValueLog(-6400, 0);
    // Below the range, so the depth stops at the full 43 pixels; -3200 is half the range and gives
    // 21.5.
    mHistogram.NewMeterValueLog(-9000, 0);
    mHistogram.NewMeterValueLog(-3200, 0);
    const QVector<double> history = mHistogram.GetInnerHistogram()->History();
    ASSERT_EQ(history.size(), 4);
    EXPECT_DOUBLE_EQ(history[0], 0.0);
    EXPECT_DOUBLE_EQ(history[1], 43.0);
    EXPECT_DOUBLE_EQ(history[2], 43.0);
    EXPECT_DOUBLE_EQ(history[3], 21.5);
    // The newest sample sits at the right edge.
    const QPolygonF curve = mHistogram.GetInnerHistogram()->CurvePoints();
    // Two points come before the samples, so index 2 is the newest one. Index 3 is the value
    // before it, half a pixel to the left at full depth.
    EXPECT_EQ(curve[2], QPointF(250, 21.5));
    EXPECT_EQ(curve[3], QPointF(249.5, 43));
}

TEST_F(HistogramWidget, HistoryKeepsTheNewestValues)
{
    // The widget holds three values and the ring five, so only the last three, 0, -3200 and -6400,
    // may survive, oldest first.
    mHistogram.Init(-6400, 0, 3);
    circular_buffer<short> gains(5);
    for (short gain : {short(0), short(-6400), short(0), short(-3200), short(-6400)})
        gains.push_back(gain);
    mHistogram.SetHistory(&gains);
    EXPECT_EQ(mHistogram.GetInnerHistogram()->History(), (QVector<double>{0.0, 21.5, 43.0}));
}

TEST_F(HistogramWidget, TheDisplayToggleAlwaysRebuildsTheImages)
{
    const int before = mHistogram.GetPixmapUpdateCount();
    mHistogram.SetDisplayStateToggle(true);
    EXPECT_EQ(mHistogram.GetPixmapUpdateCount(), before + 1);
    mHistogram.EnabledChanged(false);
    EXPECT_EQ(mHistogram.GetActiveImageKey(), "GREY_HISTOGRAM: Min:**-6400** Max:**0** ACTIVE_NUMERICAL_SCALE");
}

TEST_F(HistogramWidget, ValuesFromAPlainThreadAreDrawnAsTheLitArea)
{
    mHistogram.SetConnected(true);
    // Alternates between full depth and none, and sends twice as many values as the history can
    // hold, so the size must end at exactly 500.
    std::thread dispatch([this]() {
        for (int i = 0; i < 1000; ++i)
            mHistogram.NewMeterValueLog(short(-6400 + (i % 2) * 6400), -32767);
    });
    // Paints while the values arrive read whole samples only.
    for (int i = 0; i < 20; ++i)
        mHistogram.GetInnerHistogram()->grab();
    dispatch.join();
    EXPECT_EQ(mHistogram.GetInnerHistogram()->History().size(), 500);
    // A full history at -6400 lights the whole height.
    for (int i = 0; i < 500; ++i)
        mHistogram.CacheUpdated(-6400);
    // Both images are taken from the same history, so a difference at the middle pixel can come
    // only from the connected state.
    const QImage lit = mHistogram.GetInnerHistogram()->grab().toImage();
    mHistogram.SetConnected(false);
    const QImage unlit = mHistogram.GetInnerHistogram()->grab().toImage();
    EXPECT_NE(lit.pixel(125, 21), unlit.pixel(125, 21));
}
} // namespace HistogramWidgetTestDetail
