#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QRectF>

#include <algorithm>

namespace DynamicsGraphDrawingDetail
{
constexpr double CORNER_RADIUS = 6.0;
const QColor PRIMARY_COLOUR(0, 204, 255);
const QColor SECONDARY_COLOUR(230, 230, 230);

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

bool IsEast(const QString &styleName)
{
    return styleName.contains(QLatin1String("East"));
}

QPen CurvePen(const QColor &colour, const QString &styleName)
{
    const double width = IsEast(styleName) ? Factor() : 2.0 * Factor();
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath Rounded(const QRectF &rect, double radius)
{
    QPainterPath path;
    if (rect.width() <= 0.0 || rect.height() <= 0.0)
        return path;
    const double limit = std::min(rect.width(), rect.height()) / 2.0;
    const double r = std::max(0.0, std::min(radius, limit));
    path.addRoundedRect(rect, r, r);
    return path;
}
} // namespace DynamicsGraphDrawingDetail

QPainterPath GetDynamicsGraphOuterPath(int width, int height, const QString &styleName)
{
    using namespace DynamicsGraphDrawingDetail;
    const double radius = (IsEast(styleName) ? CORNER_RADIUS / 2.0 : CORNER_RADIUS) * Factor();
    return Rounded(QRectF(0.0, 0.0, width, height), radius);
}

QPainterPath GetDynamicsGraphInnerPath(int width, int height, int margin, const QString &styleName)
{
    using namespace DynamicsGraphDrawingDetail;
    const double radius = (IsEast(styleName) ? CORNER_RADIUS / 2.0 : CORNER_RADIUS) * Factor() - margin;
    return Rounded(QRectF(margin, margin, width - 2.0 * margin, height - 2.0 * margin), radius);
}

QPen GetDynamicsGraphPrimaryPen(const QString &styleName)
{
    return DynamicsGraphDrawingDetail::CurvePen(DynamicsGraphDrawingDetail::PRIMARY_COLOUR, styleName);
}

QPen GetDynamicsGraphSecondaryPen(const QString &styleName)
{
    return DynamicsGraphDrawingDetail::CurvePen(DynamicsGraphDrawingDetail::SECONDARY_COLOUR, styleName);
}
