/*
 * Draws a value box in two layers for its base class: a base image with rounded box, title tab and
 * title, and a slider image with the bar. The base image is made for three states, while the bar
 * is redrawn from the current position. Sizes are multiplied by the screen scaling factor, so both
 * layers keep their proportions.
 */
#include "QVTQtGUIComponents/GateExpanderValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace GateExpanderValueWidgetDetail
{
const QColor TAB_TOP(55, 62, 62);
const QColor TAB_BOTTOM(48, 53, 53);
const QColor GREYED(64, 64, 64, 128);
const QColor BAR(167, 255, 159);

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace GateExpanderValueWidgetDetail

cGateExpanderValueWidget::cGateExpanderValueWidget(const QString &title, QFlags<cControlData::ControlFlags> flags,
                                                   sFontStyle &style, QWidget *parent)
    : cValueWidgetBase(int(flags), parent), mTitle(title), mTitleStyle(style)
{
    InitBase(style, SLIDER);
}

QImage cGateExpanderValueWidget::DrawBasePixmap(eDrawState state) const
{
    using namespace GateExpanderValueWidgetDetail;
    // Active and normal produce the same picture; the greyed state differs in the box colour
    // alone.
    const double s = Factor();
    const int w = width();
    // Never smaller than 1 by 1, since a painter cannot draw on a null image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, w, height()), 7 * s, 7 * s);
    painter.fillPath(box, state == DRAW_STATE_GREYED ? GREYED : QColor(Qt::black));

    // Runs up the left side, round both top corners and down the right; filling closes the flat
    // bottom edge. The tab is inset by 1 pixel, and at scale 1 its 6-pixel corners share their
    // centre (7, 7) with the box's 7-pixel ones, leaving an even rim.
    QPainterPath tab(QPointF(1, 1 + 13 * s));
    tab.lineTo(1, 1 + 6 * s);
    tab.arcTo(QRectF(1, 1, 12 * s, 12 * s), 180, -90);
    tab.lineTo(w - 1 - 6 * s, 1);
    tab.arcTo(QRectF(w - 1 - 12 * s, 1, 12 * s, 12 * s), 90, -90);
    tab.lineTo(w - 1, 1 + 13 * s);
    QLinearGradient gradient(0, 0, 0, 13 * s);
    gradient.setColorAt(0, TAB_TOP);
    gradient.setColorAt(1, TAB_BOTTOM);
    painter.fillPath(tab, gradient);

    painter.setFont(cFontManager::Instance()->mScaledFont7Bold.mFont);
    if (mTitleStyle.mColour != nullptr)
        painter.setPen(*mTitleStyle.mColour);
    painter.drawText(QRectF(QPointF(1, 1), QPointF(w - 2, 13 * s)), Qt::AlignCenter, mTitle);
    return image;
}

void cGateExpanderValueWidget::GetPixmapsFromGraphicsFactory()
{
    // The order is active, normal, greyed, which is not the order of the enum's values.
    SetBaseImages(DrawBasePixmap(DRAW_STATE_ACTIVE), DrawBasePixmap(DRAW_STATE_NORMAL),
                  DrawBasePixmap(DRAW_STATE_GREYED));
}

void cGateExpanderValueWidget::LayoutTextDisplays()
{
    if (GetTextDisplay() == nullptr)
        return;
    const int s4 = int(4 * GateExpanderValueWidgetDetail::Factor());
    const int m = GetTwinTextInset();
    // The area reaches 4 scaled pixels below the widget, which lowers its middle by 2, away from
    // the title tab.
    cUIUtility::LayoutTwinTextDisplays(QRect(QPoint(m, 0), QPoint(width() - 1 - m, height() - 1 + s4)),
                                       GetTextDisplay(), GetUnitsTextDisplay(), GetTwinTextAlignment());
}

QRect cGateExpanderValueWidget::BarRect() const
{
    const double s = GateExpanderValueWidgetDetail::Factor();
    // At scale 1 an 80 by 50 widget gets x 5, y 40, width 70 and height 6, so 4 pixels stay free
    // below the bar.
    return QRect(int(5 * s), int(height() - 10 * s), int(width() - 10 * s), int(6 * s));
}

void cGateExpanderValueWidget::UpdateSliderPixmap()
{
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        const QRect bar = BarRect();
        // The whole rounded bar is filled and the clip cuts it off: position 0.5 on a 70-pixel bar
        // shows 35 pixels. The left corners so keep their shape and the right end is straight
        // until the bar is full.
        painter.setClipRect(QRectF(bar.x(), bar.y(), double(GetPosition()) * bar.width(), bar.height()));
        const double r = 2 * GateExpanderValueWidgetDetail::Factor();
        QPainterPath path;
        path.addRoundedRect(bar, r, r);
        painter.fillPath(path, GateExpanderValueWidgetDetail::BAR);
    }
    // The scope above ends the painter before the image is handed over.
    SetDrawnSliderImage(image);
}
