/*
 * Draws a value control as a state image with an arc slider over it. UpdateSliderPixmap turns the
 * position into a path that reaches down to the circle's centre, CreateSliderClipPath prepares the
 * region that trims it and the colour for the unconnected state, and paintEvent combines them.
 * Path, region and text margins all scale with the screen factor, so they must change together.
 */
#include "QVTQtGUIComponents/CustomValueWidget.h"

#include "QVTQtGUIComponents/EyebrowSliderClipRegion.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QPainter>
#include <QPainterPath>

namespace CustomValueWidgetDetail
{
// sin 30 degrees with pi as the drawings take it.
constexpr double SIN_30 = 0.5000000000592083;
// 60 degrees in radians, the same span that UpdateSliderPixmap uses in degrees.
constexpr double ARC_ANGLE = 1.0471975513333334;
constexpr double TWO_PI = 6.283185308;

int Truncated(double value)
{
    return int(value);
}
} // namespace CustomValueWidgetDetail

cCustomValueWidget::cCustomValueWidget(int controlFlags, QWidget *parent) : cValueWidgetBase(controlFlags, parent)
{
    // Run from this body, virtual calls reach this class's overrides; during the base constructor
    // they could not.
    UpdateSizes();
}

cCustomValueWidget::cCustomValueWidget(const sFontStyle &style, const QSize &fixedSize, int controlFlags,
                                       eDisplayStyle displayStyle, bool fill, QWidget *parent)
    : cValueWidgetBase(style, fixedSize, controlFlags, displayStyle, parent), mFill(fill)
{
    UpdateSizes();
}

// Defined here because the header only forward-declares QPainterPath, and unique_ptr needs the
// complete type to delete it.
cCustomValueWidget::~cCustomValueWidget() = default;

void cCustomValueWidget::GetPixmapsFromGraphicsFactory()
{
    auto *factory = cGraphicsFactory::Instance();
    using tArtwork = cProjectGraphicsFactory::PanWidgetBase;
    const QString &style = GetCustomStyle();
    SetBaseImages(factory->GetImage<tArtwork>(size(), QStringLiteral("CUSTOM_VALUE_INACTIVE") + style),
                  factory->GetImage<tArtwork>(size(), QStringLiteral("CUSTOM_VALUE_ACTIVE") + style),
                  factory->GetImage<tArtwork>(size(), QStringLiteral("CUSTOM_VALUE_DISABLED") + style));
}

void cCustomValueWidget::LayoutTextDisplays()
{
    using CustomValueWidgetDetail::Truncated;
    cTextDisplay *value = GetTextDisplay();
    if (value == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    // QRect's two corners are inclusive, hence the - 1. At scale 1 a 100 x 100 widget gives (8,
    // 30) to (91, 79), leaving the top free for the slider.
    const QRect rect(QPoint(Truncated(8 * s), Truncated(30 * s)),
                     QPoint(width() - 1 - Truncated(8 * s), height() - 1 - Truncated(20 * s)));
    cUIUtility::LayoutTwinTextDisplays(rect, value, GetUnitsTextDisplay(), GetTwinTextAlignment());
}

void cCustomValueWidget::CreateSliderClipPath()
{
    const double s = cScreenScaling::GetScalingFactor();
    mClipRegion = CreateEyebrowSliderClipRegion(size(), CustomValueWidgetDetail::ARC_ANGLE, 8 * s, 3 * s, 0);
    const QString &style = GetCustomStyle();
    // Tested in order, so a style containing both words is yellow.
    if (style.contains(QLatin1String("YELLOW")))
        mSliderColour = QColor(255, 255, 0);
    else if (style.contains(QLatin1String("GREEN")))
        mSliderColour = QColor(0, 255, 0);
    else
        mSliderColour = QColor(255, 0, 0);
}

void cCustomValueWidget::UpdateSliderPixmap()
{
    using namespace CustomValueWidgetDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int half = width() / 2;
    // Chooses the radius at which a 60-degree arc spans the width less 8 scaled pixels a side. At
    // scale 1 and width 116: half is 58, r is 50 / 0.5 = 100, outer is 104, and the circle's
    // centre lies at (58, 104) with its top on row 0.
    const double r = (half - 8 * s) / SIN_30;
    const double outer = r + 4 * s;
    const QRectF square(half - outer, 0, 2 * outer, 2 * outer);
    const double v = GetPosition();
    auto path = std::make_unique<QPainterPath>();
    if (mFill)
    {
        // Qt measures angles anticlockwise from three o'clock, so 90 is the top. The second term
        // is the angle that 8 scaled pixels cover on the outer circle, about 4.4 degrees for a
        // radius of 104; it keeps the wedge visible at 1, with half angles running from about 32.2
        // down to 2.2.
        const double halfAngle = ((1 - v) * 60 + 8 * s * 360 / (TWO_PI * outer)) / 2;
        path->moveTo(square.center());
        path->arcTo(square, 90 - halfAngle, 2 * halfAngle);
        path->closeSubpath();
    }
    else
    {
        // Position 0 is at 120 degrees, 0.5 at the top and 1 at 60 degrees.
        path->arcMoveTo(square, 120 - 60 * v);
        path->lineTo(square.center());
    }
    mSliderPath = std::move(path);
    update();
}

void cCustomValueWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const bool connected = IsDisplayedAsConnected();
    const QImage &base = !isEnabled() ? GetDisabledImage() : connected ? GetActiveImage() : GetInactiveImage();
    if (!base.isNull())
        painter.drawImage(0, 0, base);
    // A disabled control shows its image alone, as does one whose path has not been built yet.
    if (!isEnabled() || mSliderPath == nullptr)
        return;
    // Set after the base image so that only the slider is trimmed; otherwise the path would show
    // all the way to the circle's centre.
    painter.setClipRegion(mClipRegion);
    const QColor colour = connected ? QColor(247, 173, 52) : mSliderColour;
    if (mFill)
    {
        painter.fillPath(*mSliderPath, colour);
        return;
    }
    QPen pen(colour);
    // The same 8 scaled pixels that the wedge keeps as its minimum width.
    pen.setWidthF(8 * cScreenScaling::GetScalingFactor());
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.strokePath(*mSliderPath, pen);
}
