/*
 * Draws the selector's background as three filled paths in one image: the body, the button area
 * and the triangle on top. Body and button share the edge at `split`, so they meet without a gap.
 * The finished pixmap goes to the base class twice, as both of its backgrounds.
 */
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace RTAListSelectionWidgetDetail
{
const QColor BODY(0, 0, 0);
const QColor BUTTON(70, 70, 70);
const QColor TRIANGLE(150, 150, 150);
} // namespace RTAListSelectionWidgetDetail

cRTAListSelectionWidget::cRTAListSelectionWidget(const cControlData &controlData, QWidget *parent)
    : cListSelectionWidget(controlData, parent, true)
{
}

void cRTAListSelectionWidget::CreatePixmaps()
{
    using namespace RTAListSelectionWidgetDetail;
    if (size().isEmpty())
    {
        // There is nothing to paint on at an empty size, so null pixmaps replace pictures made for
        // an earlier one.
        SetBackgroundPixmaps(QPixmap(), QPixmap());
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    const double w = width();
    const double h = height();
    const double r = CORNER_RADIUS * s;
    // Edges fall on pixel centres: half a pixel in from every outer edge.
    const double left = 0.5;
    const double top = 0.5;
    const double right = w - 0.5;
    const double bottom = h - 0.5;
    // At factor 1 and a width of 200 the body ends at 169.5 and the button runs from there to
    // 199.5, its full 30 units.
    const double split = w - 0.5 - BUTTON_WIDTH * s;

    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // The area outside the rounded corners is never filled and stays see-through.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(Qt::NoPen);

        QPainterPath body;
        body.moveTo(split, top);
        body.lineTo(r, top);
        // Qt measures arc angles counter-clockwise from three o'clock, so 90 plus 90 goes from the
        // top of the circle to its left. arcTo also draws a line from the current point to the
        // arc's start, which closes the half pixel between r and left + r.
        body.arcTo(QRectF(left, top, 2 * r, 2 * r), 90, 90);
        body.lineTo(left, bottom - r);
        body.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 180, 90);
        body.lineTo(split, bottom);
        body.closeSubpath();
        painter.fillPath(body, BODY);

        QPainterPath button;
        button.moveTo(split, top);
        button.lineTo(split, bottom);
        button.lineTo(right - r, bottom);
        button.arcTo(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 270, 90);
        button.lineTo(right, r + 0.5);
        button.arcTo(QRectF(right - 2 * r, top, 2 * r, 2 * r), 0, 90);
        button.closeSubpath();
        painter.fillPath(button, BUTTON);

        QPainterPath triangle;
        // At factor 1 the triangle is 19 wide and 10 high. Its tip at w - 15 is the middle of the
        // 30 unit button, and the corner heights, twice -10/3 and once 20/3, cancel out, so its
        // centre of gravity lies at h / 2.
        triangle.moveTo(w - 24.5 * s, h / 2 - 10 * s / 3);
        triangle.lineTo(w - 5.5 * s, h / 2 - 10 * s / 3);
        triangle.lineTo(w - 15 * s, h / 2 + 20 * s / 3);
        triangle.closeSubpath();
        painter.fillPath(triangle, TRIANGLE);
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    SetBackgroundPixmaps(pixmap, pixmap);
}
