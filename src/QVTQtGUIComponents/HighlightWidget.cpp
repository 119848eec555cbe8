#include "QVTQtGUIComponents/HighlightWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace HighlightWidgetDetail
{
constexpr int BORDER_WIDTH = 2;
constexpr int MAJOR_RADIUS = 10;
constexpr int MINOR_RADIUS = 3;
// A press brightens the fill by this much, or to opaque when it is nearly so.
constexpr int PRESS_ALPHA_STEP = 65;
constexpr int PRESS_ALPHA_LIMIT = 190;

int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

QColor Opaque(const QColor &colour)
{
    return QColor(colour.red(), colour.green(), colour.blue());
}
} // namespace HighlightWidgetDetail

cHighlightWidget::cHighlightWidget(QWidget *parent, const QString &text, const QString &iconName,
                                   const QColor &colour, bool borderVisible, bool stateChangesOnRelease)
    : cColouredWidget(parent, colour), mText(text), mIconName(iconName),
      mBorderColour(HighlightWidgetDetail::Opaque(colour)),
      mBorderLineWidth(HighlightWidgetDetail::Scaled(HighlightWidgetDetail::BORDER_WIDTH)),
      mBorderVisible(borderVisible), mStateChangesOnRelease(stateChangesOnRelease)
{
    using namespace HighlightWidgetDetail;
    const QString parentName = parent != nullptr ? parent->objectName() : QStringLiteral("NULL");
    setObjectName(QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"").arg(text, parentName));
    SetCornerRadius(Scaled(MAJOR_RADIUS), Scaled(MINOR_RADIUS));
    SetMouseReportingEnabled(true);
}

void cHighlightWidget::SetBorderLineWidth(int width)
{
    mBorderLineWidth = width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool visible)
{
    mBorderVisible = visible;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::BrightenOnPress()
{
    using namespace HighlightWidgetDetail;
    if (!mStateChangesOnRelease)
        return;
    const int alpha = GetAlpha();
    SetAlpha(alpha > PRESS_ALPHA_LIMIT ? 255 : alpha + PRESS_ALPHA_STEP);
}

void cHighlightWidget::BeginGesture(QPoint point)
{
    BrightenOnPress();
    cColouredWidget::BeginGesture(point);
}

void cHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BrightenOnPress();
    cColouredWidget::mousePressEvent(event);
}

void cHighlightWidget::paintEvent(QPaintEvent *event)
{
    using namespace HighlightWidgetDetail;
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible || mBorderLineWidth <= 0)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // A band along the inside of the rounded outline.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height()), Scaled(MINOR_RADIUS), Scaled(MINOR_RADIUS));
    QPainterPathStroker stroker;
    stroker.setWidth(2 * mBorderLineWidth);
    painter.fillPath(outline.intersected(stroker.createStroke(outline)), mBorderColour);
}
