/*
 * Paints the eyebrow outline as a thick stroke into a one-bit mask and returns the painted pixels
 * as a region.
 */
#include "QVTQtGUIComponents/EyebrowSliderClipRegion.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

QRegion CreateEyebrowSliderClipRegion(const QSize &size, double angle, double outerWidth, double innerWidth,
                                      double topOffset)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QRegion();
    QPainterPath outline;
    cDrawingUtility::DrawEyeBrowOutline(outline, size, angle, topOffset);
    QBitmap mask(size);
    mask.fill(Qt::color0);
    {
        // The painter lives in its own block so that it has finished with the mask before the
        // region is read from it.
        QPainter painter(&mask);
        QPen pen(Qt::color1);
        pen.setWidthF(outerWidth - innerWidth + cScreenScaling::GetScalingFactor());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.strokePath(outline, pen);
    }
    return QRegion(mask);
}
