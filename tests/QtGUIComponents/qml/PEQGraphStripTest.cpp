/*
 * Checks the vertex strips behind the equalizer graph, from single drawing calls up to a complete
 * graph. The drawing calls append to one strip, so vertex counts build up within a test and
 * include the joins between pieces. The clipping functions are static and are tested on hand-made
 * strips. The last test builds a strip from a graph with one band and checks that it stays within
 * the item's bounds.
 */
#include "QtGUIComponents/qml/PEQGraphStrip.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace PEQGraphStripTestDetail
{
using tVertex = cPEQGraphStrip::tVertex;

// The colour is arbitrary but opaque; the clipping tests look at positions alone.
tVertex At(float x, float y)
{
    tVertex v;
    v.set(x, y, 200, 100, 50, 255);
    return v;
}

TEST(PEQGraphStrip, FlatCurveGivesHalfLinesAndAFillWithTheirJoins)
{
    const QVector<QPointF> flat = {{0, 10}, {100, 10}};
    cPEQGraphStrip strip;
    strip.DrawLineHalf(flat, QColor(255, 255, 0, 128), true, 2.0f);
    // Two curve points give two pairs, each a vertex on the line followed by one on its
    // transparent edge, 2.0 / 2 = 1 pixel away.
    ASSERT_EQ(strip.Vertices().size(), 4u);
    EXPECT_EQ(strip.Vertices()[0].r, 128) << "premultiplied";
    EXPECT_EQ(strip.Vertices()[1].a, 0) << "the edge is transparent";
    EXPECT_FLOAT_EQ(strip.Vertices()[1].y, 11.0f);
    strip.DrawLineHalf(flat, QColor(255, 255, 0), false, 2.0f);
    // 4 vertices, 2 for the join and 4 new ones make 10. The new pairs start at index 6, so index
    // 7 is the first edge vertex, now above the line at 10 - 1 = 9.
    EXPECT_EQ(strip.Vertices().size(), 10u);
    EXPECT_FLOAT_EQ(strip.Vertices()[7].y, 9.0f);
    strip.DrawFill(50.0f, flat, QColor(0, 0, 255, 255));
    EXPECT_EQ(strip.Vertices().size(), 16u);
}

TEST(PEQGraphStrip, FillCrossingTheBaseGetsTheCrossingTwice)
{
    cPEQGraphStrip strip;
    strip.DrawFill(50.0f, {{0, 40}, {10, 60}}, Qt::blue);
    const auto &v = strip.Vertices();
    // The curve goes from 40 to 60 and meets the base 50 halfway, at x = 5. Base and curve
    // vertices coincide there, which gives three pairs instead of two.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[2].x, 5.0f);
    EXPECT_FLOAT_EQ(v[2].y, 50.0f);
    EXPECT_FLOAT_EQ(v[3].x, 5.0f);
}

TEST(PEQGraphStrip, ClippingKeepsTheInsideOfEveryTriangle)
{
    const QPointF bottom(0, 100);
    // This is a direction, not a second point: the edge runs through bottom, parallel to the x
    // axis.
    const QPointF left(-1, 0); // cuts away y > 100
    // On the edge counts as inside.
    EXPECT_EQ(cPEQGraphStrip::GetClipCode(bottom, left, At(0, 100), At(10, 50), At(20, 60)), 0);
    // One bit is set per vertex outside: the first and third lie below 100, so the code is 1 + 4 =
    // 5.
    EXPECT_EQ(cPEQGraphStrip::GetClipCode(bottom, left, At(0, 120), At(10, 50), At(20, 160)), 5);

    const cPEQGraphStrip::tStrip below = {At(0, 120), At(10, 130), At(20, 140), At(30, 150)};
    EXPECT_TRUE(cPEQGraphStrip::ClipTriangleStrip(below, bottom, left).empty());

    const cPEQGraphStrip::tStrip inside = {At(0, 10), At(10, 20), At(20, 30)};
    EXPECT_EQ(cPEQGraphStrip::ClipTriangleStrip(inside, bottom, left).size(), 3u);

    // A quad half below the edge becomes the part above it.
    const cPEQGraphStrip::tStrip quad = {At(0, 50), At(0, 150), At(10, 50), At(10, 150)};
    const cPEQGraphStrip::tStrip clipped = cPEQGraphStrip::ClipTriangleStrip(quad, bottom, left);
    ASSERT_FALSE(clipped.empty());
    for (const tVertex &v : clipped)
        EXPECT_LE(v.y, 100.0f);

    tVertex out{};
    // This segment is parallel to the edge, so there is no intersection to report.
    EXPECT_FALSE(cPEQGraphStrip::GetLineLineSegmentIntersection(bottom, left, At(0, 10), At(10, 10), out));
    ASSERT_TRUE(cPEQGraphStrip::GetLineLineSegmentIntersection(bottom, left, At(0, 50), At(0, 150), out));
    EXPECT_FLOAT_EQ(out.y, 100.0f);
}

TEST(PEQGraphStrip, GraphWithOneBandStaysInsideTheItem)
{
    cPEQQmlBackEnd graph;
    graph.setWidth(649);
    graph.setHeight(325);
    cPEQQmlBand bell;
    graph.AppendBand(&bell);
    graph.setQMLPEQObjectAndStart(nullptr);
    bell.SetFrequency(20000);
    bell.SetGain(UWORD(15 * 256));
    // Calling the tick directly computes the curves now, without waiting for the timer.
    graph.InternalActionTick();
    const cPEQGraphStrip strip = graph.BuildStrip();
    ASSERT_GT(strip.Vertices().size(), 100u);
    for (const tVertex &v : strip.Vertices())
    {
        // The small tolerance allows for float rounding at the clipped borders.
        ASSERT_GE(v.x, -1e-3f);
        ASSERT_LE(v.x, 649.001f);
        ASSERT_GE(v.y, -1e-3f);
        ASSERT_LE(v.y, 325.001f);
    }
    // Without handles no rings are drawn.
    bell.SetFrequency(10699);
    graph.InternalActionTick();
    graph.setShowDragHandles(false);
    EXPECT_LT(graph.BuildStrip().Vertices().size(), strip.Vertices().size());
}
} // namespace PEQGraphStripTestDetail
