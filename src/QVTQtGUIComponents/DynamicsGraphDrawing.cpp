#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QRectF>

namespace DynamicsGraphDrawingDetail
{
const QColor PRIMARY_COLOUR(0, 174, 239);
const QColor EAST_PRIMARY_COLOUR(107, 198, 255);
const QColor SECONDARY_COLOUR(82, 87, 92);

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Case matters: the east screen's style names are spelled this way.
bool IsEast(const QString &styleName)
{
    return styleName.contains(QLatin1String("East"), Qt::CaseSensitive);
}

QPen CurvePen(const QColor &colour, const QString &styleName)
{
    const double width = IsEast(styleName) ? Factor() : 2.0 * Factor();
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The graphs are square-cornered in both looks; the path stays a rounded
// rectangle of radius 0 so a look with corners needs only a radius.
QPainterPath Plain(const QRectF &rect)
{
    QPainterPath path;
    if (rect.width() <= 0.0 || rect.height() <= 0.0)
        return path;
    path.addRoundedRect(rect, 0.0, 0.0);
    return path;
}
} // namespace DynamicsGraphDrawingDetail

QColor GetDynamicsGraphActiveFillColour() { return QColor(0, 174, 239, 102); }
QColor GetDynamicsGraphBypassedFillColour() { return QColor(82, 87, 92, 150); }

QPainterPath GetDynamicsGraphOuterPath(int width, int height, const QString &)
{
    return DynamicsGraphDrawingDetail::Plain(QRectF(0.0, 0.0, width, height));
}

QPainterPath GetDynamicsGraphInnerPath(int width, int height, int margin, const QString &)
{
    // The arguments are 16-bit unsigned on the wire of the styles.
    const UWORD w = UWORD(width);
    const UWORD h = UWORD(height);
    const UWORD m = UWORD(margin);
    return DynamicsGraphDrawingDetail::Plain(QRectF(m, m, int(w) - 2 * int(m), int(h) - 2 * int(m)));
}

QPen GetDynamicsGraphPrimaryPen(const QString &styleName)
{
    using namespace DynamicsGraphDrawingDetail;
    return CurvePen(IsEast(styleName) ? EAST_PRIMARY_COLOUR : PRIMARY_COLOUR, styleName);
}

QPen GetDynamicsGraphSecondaryPen(const QString &styleName)
{
    return DynamicsGraphDrawingDetail::CurvePen(DynamicsGraphDrawingDetail::SECONDARY_COLOUR, styleName);
}
