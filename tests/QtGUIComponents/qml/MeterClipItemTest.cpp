/*
 * Checks the triangle strip that cMeterClipItem computes, and its change signals, without opening
 * a window. Item() builds a configured item and sVertices has it fill a geometry, so the tests can
 * read plain coordinates. An sVertices object is a snapshot: after a setter call a new one has to
 * be taken. The index arithmetic with n, the segments per quarter circle, ties the tests to the
 * order in which the vertices are written.
 */
#include "QtGUIComponents/qml/MeterClipItem.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace MeterClipItemTestDetail
{
// The geometry starts with 3 vertices, a count no test expects, so a matching count shows that
// RecalculateGeometry resized it.
struct sVertices
{
    explicit sVertices(const cMeterClipItem &item) : mGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3)
    {
        item.RecalculateGeometry(&mGeometry);
    }
    int Count() const { return mGeometry.vertexCount(); }
    const QSGGeometry::ColoredPoint2D &At(int i) const { return mGeometry.vertexDataAsColoredPoint2D()[i]; }
    QSGGeometry mGeometry;
};

// The item has no parent, so the caller owns it; the tests put it in a unique_ptr at once.
cMeterClipItem *Item(float w, float h, float radius, float clip, bool invert)
{
    auto *item = new cMeterClipItem;
    item->setWidth(w);
    item->setHeight(h);
    item->setRadius(radius);
    item->setClipHeight(clip);
    item->setInvertY(invert);
    item->setColor(QColor(0, 0, 0, 178));
    return item;
}

TEST(MeterClipItem, SquareMaskCoversFromTheTopOrTheBottom)
{
    std::unique_ptr<cMeterClipItem> item(Item(20, 100, 0, 30, false));
    sVertices top(*item);
    ASSERT_EQ(top.Count(), 4);
    EXPECT_EQ(top.At(0).y, 0.0f);
    EXPECT_EQ(top.At(3).x, 20.0f);
    EXPECT_EQ(top.At(3).y, 30.0f);
    EXPECT_EQ(top.At(2).a, 178) << "the colour goes in as it is";
    // Inverted, the mask starts at height minus clip height: 100 - 100 = 0, so it covers the whole
    // item.
    item->setInvertY(true);
    item->setClipHeight(100);
    sVertices whole(*item);
    EXPECT_EQ(whole.At(0).y, 0.0f);
    EXPECT_EQ(whole.At(3).y, 100.0f);
    item->setWidth(0);
    EXPECT_EQ(sVertices(*item).Count(), 0);
}

TEST(MeterClipItem, RoundedMaskHasArcsJoinsAndAClosedFringe)
{
    EXPECT_EQ(cMeterClipItem::SegmentsPerQuarter(10.0f), 4);
    std::unique_ptr<cMeterClipItem> item(Item(40, 100, 10, 100, false));
    sVertices mask(*item);
    const int n = 4;
    // 12n + 18 with n = 4: the outline takes 4n + 4 = 20 vertices, the join 4, and the fringe 2 *
    // (20 + 1) = 42, one pair per outline vertex plus a closing pair.
    ASSERT_EQ(mask.Count(), 66);
    // Top arcs start on the top edge, inset by the radius.
    EXPECT_NEAR(mask.At(0).x, 10.0f, 1e-4);
    EXPECT_NEAR(mask.At(0).y, 0.0f, 1e-4);
    // Left and right vertices alternate, so the n steps of the left arc end at index 2n = 8.
    EXPECT_NEAR(mask.At(2 * n).x, 0.0f, 1e-4);
    EXPECT_NEAR(mask.At(2 * n).y, 10.0f, 1e-4);
    // The last outline pair is on the bottom edge; the join repeats it and vertex 1.
    EXPECT_NEAR(mask.At(4 * n + 3).y, 100.0f, 1e-4);
    EXPECT_EQ(mask.At(4 * n + 4).y, mask.At(4 * n + 3).y);
    EXPECT_EQ(mask.At(4 * n + 7).x, mask.At(1).x);
    // The fringe strip starts at vertex 1 with its fringe vertex outside and transparent.
    EXPECT_EQ(mask.At(4 * n + 8).x, mask.At(1).x);
    EXPECT_EQ(mask.At(4 * n + 9).a, 0);
    EXPECT_LT(mask.At(4 * n + 9).y, mask.At(1).y);
    EXPECT_EQ(mask.At(65).x, mask.At(4 * n + 9).x) << "the ring is closed";
    EXPECT_EQ(mask.At(64).y, mask.At(4 * n + 8).y);
}

TEST(MeterClipItem, RadiusIsLimitedAndTheClipFlattensTheOutline)
{
    std::unique_ptr<cMeterClipItem> wide(Item(10, 100, 30, 0, false));
    sVertices limited(*wide);
    // Drawn with radius 5: the first top vertex sits at the middle.
    EXPECT_EQ(limited.Count(), 12 * cMeterClipItem::SegmentsPerQuarter(5.0f) + 18);
    EXPECT_NEAR(limited.At(0).x, 5.0f, 1e-4);
    // With a clip height of 0 the 4n + 4 outline vertices all collapse onto the top edge.
    const int n = cMeterClipItem::SegmentsPerQuarter(5.0f);
    for (int i = 0; i < 4 * n + 4; ++i)
        EXPECT_EQ(limited.At(i).y, 0.0f) << i;

    wide->setRadius(-3);
    EXPECT_EQ(wide->radius(), 0.0f);
}

TEST(MeterClipItem, PropertyChangesNotifyOnlyWhenTheyChange)
{
    cMeterClipItem item;
    QSignalSpy radius(&item, &cMeterClipItem::radiusChanged);
    QSignalSpy clip(&item, &cMeterClipItem::clipHeightChanged);
    item.setRadius(4);
    item.setRadius(4);
    item.setClipHeight(2);
    item.setClipHeight(2);
    EXPECT_EQ(radius.count(), 1);
    EXPECT_EQ(clip.count(), 1);
    EXPECT_EQ(item.color(), QColor(Qt::white));
}
} // namespace MeterClipItemTestDetail
