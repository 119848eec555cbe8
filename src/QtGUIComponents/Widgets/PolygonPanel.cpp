/*
 * Renders the polygon into a cached pixmap and copies that to the screen when painting. The
 * setters and a resize mark the cache dirty and request an update, and the next paintEvent
 * rebuilds it.
 */
#include "QtGUIComponents/Widgets/PolygonPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

cPolygonPanel::cPolygonPanel(QWidget *parent) : QWidget(parent)
{
}

void cPolygonPanel::SetPolygon(const QPolygon &polygon)
{
    mPolygon = polygon;
    // QPainterPath fills by the odd-even rule by default too, so the mask and the gradient agree
    // where an outline crosses itself.
    setMask(QRegion(polygon, Qt::OddEvenFill));
    const QRect bounds = polygon.boundingRect();
    setFixedSize(bounds.width(), bounds.height());
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::SetBorderRadius(unsigned int radius)
{
    mBorderRadius = radius;
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::paintEvent(QPaintEvent *)
{
    if (mPixmapDirty)
        CreatePixmap();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), mPixmap);
}

void cPolygonPanel::resizeEvent(QResizeEvent *)
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::CreatePixmap()
{
    // Cleared before the early return, so that an empty polygon is not rendered again at each
    // paint.
    mPixmapDirty = false;
    mPixmap = QPixmap(size());
    mPixmap.fill(Qt::transparent);
    if (mPolygon.isEmpty() || mPixmap.isNull())
        return;
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.moveTo(mPolygon.first());
    for (const QPoint &point : qAsConst(mPolygon))
        path.lineTo(point);
    const double middle = width() / 2.0;
    QLinearGradient gradient(middle, 0, middle, height());
    gradient.setColorAt(0, QColor(90, 90, 90));
    gradient.setColorAt(1, QColor(37, 37, 37));
    painter.fillPath(path, gradient);
    // The pen is centred on the outline, so about half of its two pixels falls outside the mask
    // and is cut off.
    painter.strokePath(path, QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
}
