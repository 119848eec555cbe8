/*
 * Draws the same polyline twice, once with the direct painter and once with QPainter's own
 * antialiased pen, and compares the two images. Reference and Direct apply the same shift and
 * clip, so only the drawing itself can differ, and LooksTheSame judges by amount and place of ink
 * instead of by equal pixels. Further tests check that the direct painter keeps to its clip and to
 * the system clip of the paint engine, and leaves a copy of the image alone. For setups it does
 * not take on, it has to report that it is not ready and draw nothing.
 */
#include "QVTQtGUIComponents/DirectPolylinePainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>

namespace DirectPolylinePainterTest
{
// Red rises from 20 in the background to 255 in the ink, so the red channel alone measures
// coverage, from 0 to 235 a pixel.
const QRgb BACKGROUND = qRgb(20, 30, 40);
const QRgb INK = qRgb(255, 200, 0);
const QSize SIZE(240, 160);

QImage Blank(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(SIZE, format);
    // This fill takes a raw pixel value. The opaque colour suits both 32-bit formats; a 16-bit
    // image keeps only the low 16 bits, which does no harm as that case is compared with its own
    // copy.
    image.fill(BACKGROUND);
    return image;
}

// The painter's own antialiased 1 px line, as the display drew it before.
QImage Reference(QImage image, const QVector<QPointF> &points, const QRect &clip, QPoint shift = QPoint())
{
    // The image comes in by value and the painter detaches it, so the caller's blank stays blank
    // and can be used for both drawings.
    QPainter painter(&image);
    // The shift comes before the clip, so the clip rectangle moves with it.
    painter.translate(shift);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(INK), 1));
    painter.drawPolyline(points.constData(), points.size());
    return image;
}

QImage Direct(QImage image, const QVector<QPointF> &points, const QRect &clip, QPoint shift = QPoint())
{
    QPainter painter(&image);
    painter.translate(shift);
    // Built after the shift, with the clip in the same shifted coordinates that Reference uses.
    cDirectPolylinePainter direct(painter, clip);
    EXPECT_TRUE(direct.IsReady());
    direct.DrawPolyline(points.constData(), points.size(), INK);
    return image;
}

// How much ink (red above the background) a pixel carries.
int Ink(const QImage &image, int x, int y) { return qRed(image.pixel(x, y)) - qRed(BACKGROUND); }

// The same line to the eye: as much ink in all, in the same places, with
// only a few pixels (at joints and ends) shaded differently.
::testing::AssertionResult LooksTheSame(const QImage &seen, const QImage &reference)
{
    long seenInk = 0;
    long referenceInk = 0;
    int inked = 0;
    int different = 0;
    int astray = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
        {
            const int s = Ink(seen, x, y);
            const int r = Ink(reference, x, y);
            seenInk += s;
            referenceInk += r;
            inked += r > 0 ? 1 : 0;
            // 64 is about a quarter of the full 235, so small differences in how coverage is
            // rounded do not count.
            different += std::abs(s - r) > 64 ? 1 : 0;
            if (s > 64)
            {
                // Ink where the reference has none within a pixel.
                bool near = false;
                // Searches the nine pixels around this one and stops at the first with reference
                // ink. The bounds test comes first, so that no pixel beyond the image edge is
                // read.
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = QRect(QPoint(), reference.size()).contains(x + dx, y + dy) &&
                               Ink(reference, x + dx, y + dy) > 0;
                astray += near ? 0 : 1;
            }
        }
    // Without reference ink the ratio below would divide by zero and the comparison would say
    // nothing.
    if (referenceInk == 0)
        return ::testing::AssertionFailure() << "the reference drew nothing";
    const double inkRatio = double(seenInk) / referenceInk;
    // The total may be off by 2 percent either way, and 3 percent of the inked pixels may differ:
    // with 1000 inked that is 30. The integer division allows none at all below 34 inked pixels. A
    // single stray pixel fails.
    if (inkRatio < 0.98 || inkRatio > 1.02 || different > inked * 3 / 100 || astray > 0)
        return ::testing::AssertionFailure() << "ink " << inkRatio << " of the reference, " << different << " of "
                                             << inked << " pixels shaded differently, " << astray << " astray";
    return ::testing::AssertionSuccess();
}

struct sLineCase
{
    const char *mName;
    QImage::Format mFormat;
    std::function<QVector<QPointF>()> mPoints;
};

TEST(DirectPolylinePainter, DrawsWhatThePaintersOwnAntialiasedLineDraws)
{
    const auto gentle = [] {
        // As the display's curves run: whole-pixel columns, rows anywhere.
        QVector<QPointF> points;
        // x runs from 8 to 242 and so past the clip, whose last column is 231; the cut at the
        // right edge is compared as well.
        for (int i = 0; i < 40; ++i)
            points << QPointF(8 + i * 6, 80 + std::sin(i / 5.0) * 40);
        return points;
    };
    const auto jagged = [] {
        QVector<QPointF> points;
        // The remainder scatters the rows but gives the same line in each run: i = 1 gives 37 % 23
        // = 14 and y = 30.2 + 65.8 = 96. The rows stay between 30.2 and 133.6.
        for (int i = 0; i < 34; ++i)
            points << QPointF(10.37 + i * 6.61, 30.2 + ((i * 37) % 23) * 4.7);
        return points;
    };
    const auto steep = [] {
        QVector<QPointF> points;
        // Each segment goes 3.5 pixels across and 135.75 up or down, so these lines run mainly
        // along y, unlike the gentle curve.
        for (int i = 0; i < 20; ++i)
            points << QPointF(20 + i * 3.5, i % 2 ? 12.5 : 148.25);
        return points;
    };
    const sLineCase cases[] = {
        {"gentle curve", QImage::Format_RGB32, gentle},
        {"gentle curve, premultiplied", QImage::Format_ARGB32_Premultiplied, gentle},
        {"jagged line", QImage::Format_RGB32, jagged},
        {"steep zigzag", QImage::Format_RGB32, steep},
        {"steep zigzag, premultiplied", QImage::Format_ARGB32_Premultiplied, steep},
        {"nearly vertical", QImage::Format_RGB32, [] { return QVector<QPointF>{{50, 10}, {52.5, 150}, {51, 20}}; }},
    };
    const QRect clip(4, 4, 228, 150);
    for (const sLineCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QImage blank = Blank(c.mFormat);
        const QVector<QPointF> points = c.mPoints();
        EXPECT_TRUE(LooksTheSame(Direct(blank, points, clip), Reference(blank, points, clip)));
    }
}

TEST(DirectPolylinePainter, WritesOnlyInsideItsClipAndTheRepaintedArea)
{
    QVector<QPointF> points;
    // The curve leaves the image on all sides, with x from -10 to 251 and y from about -10 to 170,
    // so segments are cut at each edge of the clip.
    for (int i = 0; i < 30; ++i)
        points << QPointF(-10 + i * 9, 80 + std::cos(i / 2.0) * 90);
    const QRect clip(30, 20, 120, 90);
    const QPoint shift(7, 5);
    const QImage drawn = Direct(Blank(), points, clip, shift);
    // The clip is in the painter's coordinates and the pixels are in the image's, so the rectangle
    // is moved by the shift: it starts at (37, 25).
    const QRect where = clip.translated(shift);
    int outside = 0;
    for (int y = 0; y < SIZE.height(); ++y)
        for (int x = 0; x < SIZE.width(); ++x)
            outside += !where.contains(x, y) && drawn.pixel(x, y) != BACKGROUND ? 1 : 0;
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(LooksTheSame(drawn, Reference(Blank(), points, clip, shift)));

    // A repaint of part of the picture.
    QImage image = Blank();
    const QRect repainted(60, 40, 50, 50);
    image.paintEngine()->setSystemClip(QRegion(repainted));
    {
        QPainter painter(&image);
        // The clip passed here is the whole image, so the limit to the 50 by 50 area can only come
        // from the system clip.
        cDirectPolylinePainter direct(painter, QRect(QPoint(), SIZE));
        ASSERT_TRUE(direct.IsReady());
        direct.DrawPolyline(points.constData(), points.size(), INK);
    }
    int inside = 0;
    outside = 0;
    for (int y = 0; y < SIZE.height(); ++y)
        for (int x = 0; x < SIZE.width(); ++x)
            (repainted.contains(x, y) ? inside : outside) += image.pixel(x, y) != BACKGROUND ? 1 : 0;
    // Without this check a painter that drew nothing would pass the one below.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    // A copy taken while the picture is painted keeps what it held.
    QImage painted = Blank();
    {
        QPainter painter(&painted);
        // The order matters: the painter opens the image, the copy is taken, and only then is the
        // direct painter built. Its writes must reach painted alone.
        const QImage copy = painted;
        cDirectPolylinePainter direct(painter, QRect(QPoint(), SIZE));
        ASSERT_TRUE(direct.IsReady());
        direct.DrawPolyline(points.constData(), points.size(), INK);
        EXPECT_EQ(copy, Blank());
    }
    EXPECT_NE(painted, Blank());
}

struct sDeclineCase
{
    const char *mName;
    QImage::Format mFormat;
    std::function<void(QPainter &)> mSetUp;
};

// Whatever it cannot write as the painter would, it leaves alone, so the
// caller's painter draws it.
TEST(DirectPolylinePainter, LeavesToThePainterWhatItCannotWriteAsThePainterWould)
{
    const QVector<QPointF> points{{0, 0}, {200, 150}, {230, 10}};
    const sDeclineCase cases[] = {
        {"a 16-bit image", QImage::Format_RGB16, [](QPainter &) {}},
        {"a scaled painter", QImage::Format_RGB32, [](QPainter &p) { p.scale(2, 2); }},
        {"a shift by part of a pixel", QImage::Format_RGB32, [](QPainter &p) { p.translate(0.5, 0); }},
        {"half opacity", QImage::Format_RGB32, [](QPainter &p) { p.setOpacity(0.5); }},
        {"another composition", QImage::Format_RGB32,
         [](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }},
    };
    for (const sDeclineCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QImage image = Blank(c.mFormat);
        // A deep copy, because a plain assignment would share the pixels, and a write past the
        // painter could then change both sides of the comparison.
        const QImage before = image.copy();
        {
            QPainter painter(&image);
            // The state is changed before the direct painter is built, so that it meets the
            // changed painter from the start.
            c.mSetUp(painter);
            cDirectPolylinePainter direct(painter, QRect(QPoint(), SIZE));
            EXPECT_FALSE(direct.IsReady());
            // Called although the painter is not ready: the call must then change no pixel.
            direct.DrawPolyline(points.constData(), points.size(), INK);
        }
        EXPECT_EQ(image, before);
    }

    QImage image = Blank();
    // Two separate repainted areas.
    image.paintEngine()->setSystemClip(QRegion(10, 10, 20, 20) + QRegion(100, 100, 20, 20));
    {
        QPainter painter(&image);
        // One rectangle around both areas, (10, 10) to (119, 119), would also take in the pixels
        // between them, which are not being repainted.
        EXPECT_FALSE(cDirectPolylinePainter(painter, QRect(QPoint(), SIZE)).IsReady());
    }

    // A recorded picture has no pixels to write.
    QPicture picture;
    QPainter painter(&picture);
    EXPECT_FALSE(cDirectPolylinePainter(painter, QRect(QPoint(), SIZE)).IsReady());
}
} // namespace DirectPolylinePainterTest
