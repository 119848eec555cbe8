/*
 * Paints the value widget's slider as a bar clipped to a curved track, and fetches the widget
 * artwork from the graphics factory. PaintValueWidgetSlider clears the pixmap and leaves the rest
 * to PaintValueWidgetSliderBar, which clips to the path of GetValueWidgetClipPath and fills one
 * rectangle. Both the path and the bar take 0.225 of the height as the band, and the two numbers
 * have to agree for the bar to cover the track.
 */
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

QPainterPath cProjectDrawingUtility::GetValueWidgetClipPath(const QSize &size)
{
    const double w = size.width();
    const double h = size.height();
    const double s = cScreenScaling::GetScalingFactor();
    const double r = 0.225 * h;
    const double m = 2.5 * s;
    const double d = r - m;
    // At height 100 and scale 1, r is 22.5, m 2.5 and d 20, so the inset e is 2.5 and the track
    // runs from y 79 to 96.5.
    const double e = d < m ? 0.0 : m;
    const double top = h - r + e - 1.0;
    const double bottom = h - e - 1.0;
    QPainterPath path;
    path.moveTo(r - std::sqrt(std::max(0.0, d * d - e * e)), top);
    path.lineTo(w - e, top);
    path.lineTo(w - e, bottom);
    path.lineTo(r, bottom);
    // The arc runs clockwise from the circle's lowest point up to the top edge. With d 20 and e
    // 2.5, acos(0.125) is about 82.8 degrees, which ends it where the path began. A d of 0 would
    // divide by zero.
    const double sweep = d > 0.0 ? (180.0 / cDrawingUtility::PI) * std::acos(e / d) : 0.0;
    path.arcTo(QRectF(e, bottom - 2.0 * d, 2.0 * d, 2.0 * d), 270.0, -sweep);
    path.closeSubpath();
    return path;
}

void cProjectDrawingUtility::PaintValueWidgetSlider(QPixmap &pixmap, QSize size, float value, bool highlighted,
                                                    bool centred)
{
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    PaintValueWidgetSliderBar(painter, size, value, highlighted, centred);
}

void cProjectDrawingUtility::PaintValueWidgetSliderBar(QPainter &painter, const QSize &size, float value,
                                                       bool highlighted, bool centred)
{
    SetHighQuality(painter);
    const QPainterPath track = GetValueWidgetClipPath(size);
    const QRectF bounds = track.boundingRect();
    const double w = size.width();
    const double h = size.height();
    const double r = 0.225 * h;
    QRectF bar;
    if (centred)
    {
        bar = QRectF(0, 0, value * bounds.width(), r);
        QRectF band(0, h - r, w, r);
        CentreRectInRect(bar, band);
    }
    else
    {
        // The track starts to the right of x 0, so its offset is added: value 0 then shows nothing
        // and value 1 reaches the track's right end.
        bar = QRectF(0, h - r, bounds.x() + value * bounds.width(), r);
    }
    // Replaces any clip the painter already had and leaves the new one set, so later drawing with
    // the same painter is clipped to the track too.
    painter.setClipPath(track, Qt::ReplaceClip);
    painter.fillRect(bar, highlighted ? QColor(247, 173, 52) : QColor(189, 189, 189));
}

QImage cProjectDrawingUtility::GetValueWidgetImage(const QSize &size, const QString &key)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ValueWidgetBase>(size, key);
}

QImage cProjectDrawingUtility::GetValueWidgetSliderImage(const QSize &size, const QString &key)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ValueWidgetSlider>(size, key);
}

QImage cProjectDrawingUtility::GetPageControlImage(const QSize &size, const QString &key)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::PageControlBackground>(size, key);
}

QImage cProjectDrawingUtility::GetPageControlPipImage(const QSize &size, const QString &key)
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::PageControlPip>(size, key);
}
