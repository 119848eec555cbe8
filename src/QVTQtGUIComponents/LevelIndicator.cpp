/*
 * Draws the triangle once into a pixmap and afterwards only moves it as the value changes. A
 * resize marks the pixmap as stale, and the next paint rebuilds it.
 */
#include "QVTQtGUIComponents/LevelIndicator.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

cLevelIndicator::cLevelIndicator(eDirection direction, const QColor &colour, QWidget *parent)
    : QWidget(parent), mDirection(direction), mColour(colour)
{
}

void cLevelIndicator::SetCurrentValue(float value)
{
    // With the arguments in this order a NaN also ends up as 0.
    const float held = std::min(1.0f, std::max(0.0f, value));
    if (held == mValue)
        return;
    mValue = held;
    update();
}

void cLevelIndicator::AlignGeometryPreScaling(int x, int y, int width, int height)
{
    // Half a marker is added at each end. A strip at y 100 with height 200 gives a widget from 93
    // to 307, before scaling; the tip, 7 below the marker's top, then runs from 100 at value 1 to
    // 300 at value 0.
    setGeometry(cQVTScreenScaling::GetScaledGeometry(x, y - MARKER_HEIGHT / 2, width, height + MARKER_HEIGHT));
}

int cLevelIndicator::MarkerPixels() const
{
    return int(MARKER_HEIGHT * cScreenScaling::GetScalingFactor());
}

int cLevelIndicator::MarkerTop() const
{
    return int((height() - MarkerPixels()) * (1.0f - mValue));
}

void cLevelIndicator::RebuildMarker()
{
    const int m = MarkerPixels();
    const int w = std::max(1, width());
    // At least one pixel each way, as a QPainter cannot draw on a null pixmap.
    mMarker = QPixmap(w, std::max(1, m));
    mMarker.fill(Qt::transparent);
    QPainter painter(&mMarker);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mColour);
    QPolygon triangle;
    if (mDirection == POINTS_RIGHT)
        triangle << QPoint(0, 0) << QPoint(w, m / 2) << QPoint(0, m);
    else
        triangle << QPoint(w, 0) << QPoint(0, m / 2) << QPoint(w, m);
    painter.drawPolygon(triangle);
}

void cLevelIndicator::paintEvent(QPaintEvent *)
{
    if (mRebuild)
    {
        RebuildMarker();
        mRebuild = false;
    }
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, MarkerTop(), mMarker);
}

void cLevelIndicator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mRebuild = true;
}
