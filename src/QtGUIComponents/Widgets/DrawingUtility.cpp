/*
 * Decides whether a widget repaints and supplies the shape, rectangle, colour and image helpers
 * that widgets paint with. Repaint requests pass through Update, which has the updates switch,
 * visibility and size tested on the widget's own thread before a paint is asked for. The path
 * builders append to the caller's path, so shapes can be chained. The four artwork getters are
 * empty defaults for a subclass to override.
 */
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QThread>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

cDrawingUtility *gDrawingUtility = nullptr;

std::atomic<bool> cDrawingUtility::mAllowUpdates{true};

namespace DrawingUtilityDetail
{
// Reads widget state, so it must run on the widget's thread. A widget laid out at zero width or
// height is skipped, as there is nothing to paint.
bool ShouldRepaint(const QWidget *widget)
{
    if (!cDrawingUtility::mAllowUpdates.load(std::memory_order_relaxed))
        return false;
    if (!widget->isVisible() || widget->isHidden())
        return false;
    const QRect geometry = widget->geometry();
    return geometry.width() > 0 && geometry.height() > 0;
}

// One quarter circle: the left and top of its bounding square, in radii from the path's current
// point, and its start angle in Qt degrees (0 at three o'clock, growing anticlockwise).
struct sQuarterArc
{
    double mLeft;
    double mTop;
    double mStart;
};

// The offsets place the square so that the arc starts exactly at the current point and no joining
// line appears. Clockwise sector 0 with radius 10 from (100, 100) gives the square (100, 90, 20,
// 20) and ends at (110, 90). An unknown sector is traced and adds nothing.
void AddQuarterArc(QPainterPath &path, int sector, int radius, const sQuarterArc (&arcs)[4], double sweep)
{
    if (sector < 0 || sector > 3)
    {
        ERR_TRACE("Unhandled enum value");
        return;
    }
    const QPointF c = path.currentPosition();
    const sQuarterArc &arc = arcs[sector];
    const double d = 2.0 * radius;
    path.arcTo(QRectF(c.x() + arc.mLeft * radius, c.y() + arc.mTop * radius, d, d), arc.mStart, sweep);
}

int ClampByte(int value)
{
    return std::min(255, std::max(0, value));
}
} // namespace DrawingUtilityDetail

cDrawingUtility *cDrawingUtility::Instance()
{
    if (gDrawingUtility == nullptr)
        ERR_TRACE("gDrawingUtility is NULL");
    return gDrawingUtility;
}

void cDrawingUtility::Update(QWidget *widget)
{
    // Testing the switch here saves queuing calls while updates are off; the queued call tests it
    // again, as it may change meanwhile.
    if (widget == nullptr || !mAllowUpdates.load(std::memory_order_relaxed))
        return;
    if (QThread::currentThread() == widget->thread())
    {
        if (DrawingUtilityDetail::ShouldRepaint(widget))
            QMetaObject::invokeMethod(widget, "update", Qt::AutoConnection);
        return;
    }
    // Visibility and geometry belong to the widget's thread: read them there.
    // The guard drops the call when the widget is gone by then.
    QPointer<QWidget> guard(widget);
    QMetaObject::invokeMethod(
        widget,
        [guard]() {
            if (guard && DrawingUtilityDetail::ShouldRepaint(guard))
                guard->update();
        },
        Qt::QueuedConnection);
}

void cDrawingUtility::SetHighQuality(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Kept for painters that still honour it; newer Qt folds it into
    // Antialiasing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHint(QPainter::HighQualityAntialiasing, true);
    QT_WARNING_POP
}

void cDrawingUtility::ShrinkRect(QRect &rect, int margin)
{
    rect.adjust(margin, margin, -margin, -margin);
}

void cDrawingUtility::ShrinkRectF(QRectF &rect, double margin)
{
    rect.adjust(margin, margin, -margin, -margin);
}

QRect cDrawingUtility::ShrunkRect(const QRect &rect, int margin)
{
    QRect copy = rect;
    ShrinkRect(copy, margin);
    return copy;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF &rect, double margin)
{
    QRectF copy = rect;
    ShrinkRectF(copy, margin);
    return copy;
}

void cDrawingUtility::CentreRectInRect(QRect &inner, const QRect &outer)
{
    inner.moveTo(outer.left() + (outer.width() - inner.width()) / 2,
                 outer.top() + (outer.height() - inner.height()) / 2);
}

void cDrawingUtility::CentreRectInRect(QRectF &inner, const QRectF &outer)
{
    inner.moveTo(outer.left() + (outer.width() - inner.width()) * 0.5,
                 outer.top() + (outer.height() - inner.height()) * 0.5);
}

// Runs clockwise from the end of the top-left corner; a negative sweep is clockwise in Qt. Each
// arc's square has sides of twice the radius, so a zero radius gives an empty square and the lines
// meet at the corner. Radii are not limited here: the two along a side must fit its length.
void cDrawingUtility::DrawRoundedRect(QPainterPath &path, const QRectF &rect, double tl, double tr, double br,
                                      double bl)
{
    const double x = rect.x();
    const double y = rect.y();
    const double r = x + rect.width();
    const double b = y + rect.height();
    path.moveTo(x + tl, y);
    path.lineTo(r - tr, y);
    path.arcTo(QRectF(r - 2 * tr, y, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r, b - br);
    path.arcTo(QRectF(r - 2 * br, b - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(x + bl, b);
    path.arcTo(QRectF(x, b - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(x, y + tl);
    path.arcTo(QRectF(x, y, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath &path, QRectF rect, double major, double minor,
                                                bool tl, bool tr, bool br, bool bl)
{
    DrawRoundedRect(path, rect, tl ? minor : major, tr ? minor : major, br ? minor : major, bl ? minor : major);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath &path, QRectF rect, double major, double minor,
                                                bool roundTl, bool roundTr, bool roundBr, bool roundBl,
                                                bool minorTl, bool minorTr, bool minorBr, bool minorBl)
{
    // The minor flag counts only for a rounded corner: with major 12 and minor 4, rounded and
    // minor gives 4, rounded alone 12, and not rounded 0 either way.
    auto radius = [major, minor](bool rounded, bool useMinor) { return rounded ? (useMinor ? minor : major) : 0.0; };
    DrawRoundedRect(path, rect, radius(roundTl, minorTl), radius(roundTr, minorTr), radius(roundBr, minorBr),
                    radius(roundBl, minorBl));
}

// Sectors 0 to 3 are the top-left, top-right, bottom-right and bottom-left quarters; drawn in that
// order they close a circle, as each starts where the last ended.
void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath &path, eEllipseSector sector, int radius)
{
    // The arc's square (offset from the current point, in radii), start angle.
    static const DrawingUtilityDetail::sQuarterArc arcs[4] = {
        {0, -1, 180}, {-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}};
    DrawingUtilityDetail::AddQuarterArc(path, sector, radius, arcs, -90.0);
}

// Same quarters as the clockwise version, each entered from its other end, so the order that
// closes a circle is 0, 3, 2, 1.
void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath &path, eEllipseSector sector, int radius)
{
    static const DrawingUtilityDetail::sQuarterArc arcs[4] = {
        {-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}, {0, -1, 180}};
    DrawingUtilityDetail::AddQuarterArc(path, sector, radius, arcs, 90.0);
}

// Adds an open arc that bulges upwards, its ends one margin in from each side. The angle is in
// radians and must be above 0, as the radius divides by the sine of its half. At scale 1, width
// 216 and an angle of pi / 3, the half chord is 100 and the radius 200, and the arc runs from 120
// to 60 degrees, x 8 to 208.
void cDrawingUtility::DrawEyeBrowOutline(QPainterPath &path, QSize size, double angle, double top)
{
    const double s = cScreenScaling::GetScalingFactor();
    const double m = 8.0 * s;
    const int half = size.width() / 2;
    const double c = half - m;
    const double degrees = angle * 360.0 / 6.283185307179586;
    const double radius = c / std::sin(angle / 2.0);
    const QRectF square(half - radius, m / 2.0 + top, 2.0 * radius, 2.0 * radius);
    path.arcMoveTo(square, 90.0 + degrees / 2.0);
    path.arcTo(square, 90.0 + degrees / 2.0, -degrees);
}

// Replaces the alpha of pixels that are not fully transparent instead of scaling it, so soft edges
// end up as opaque as the middle. Images that are not 32 bits deep stay unchanged.
void cDrawingUtility::ApplyAlpha(QImage &image, unsigned char alpha)
{
    if (image.depth() != 32)
        return;
    for (int y = 0; y < image.height(); ++y)
    {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(line[x]) != 0)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor &colour, int dHue, int dSat, int dValue, int dAlpha)
{
    // An achromatic colour's hue is -1 and counts as such.
    int hue = (colour.hsvHue() + dHue) % 360;
    // The remainder keeps its sign in C++: hue 10 less 30 is -20 and becomes 340. A grey's -1
    // becomes 359 when nothing is added, so extra saturation tints it red.
    if (hue < 0)
        hue += 360;
    return QColor::fromHsv(hue, DrawingUtilityDetail::ClampByte(colour.hsvSaturation() + dSat),
                           DrawingUtilityDetail::ClampByte(colour.value() + dValue),
                           DrawingUtilityDetail::ClampByte(colour.alpha() + dAlpha));
}

void cDrawingUtility::RotateByDegrees(QPixmap &pixmap, double degrees)
{
    QTransform rotation;
    rotation.rotate(degrees, Qt::ZAxis);
    pixmap = pixmap.transformed(rotation, Qt::FastTransformation);
}

// An empty size gives a null image, but a file that fails to load gives a transparent one, so
// isNull does not reveal that failure. The drawing is stretched to the size without keeping its
// proportions.
QImage cDrawingUtility::LoadSvgAtSize(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    SetHighQuality(painter);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

QImage cDrawingUtility::GetValueWidgetImage(const QSize &, const QString &)
{
    return QImage();
}

QImage cDrawingUtility::GetValueWidgetSliderImage(const QSize &, const QString &)
{
    return QImage();
}

QImage cDrawingUtility::GetPageControlImage(const QSize &, const QString &)
{
    return QImage();
}

QImage cDrawingUtility::GetPageControlPipImage(const QSize &, const QString &)
{
    return QImage();
}
