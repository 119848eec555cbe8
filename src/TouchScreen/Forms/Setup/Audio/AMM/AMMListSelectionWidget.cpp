/*
 * Paints the selector's white field and arrow into one transparent pixmap, which the base class
 * receives as both of its background pixmaps.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"

#include "QVTQtGUIComponents/AMMImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

cAMMListSelectionWidget::cAMMListSelectionWidget(const cControlData &controlData, QWidget *parent)
    : cListSelectionWidget(controlData, parent, true)
{
}

void cAMMListSelectionWidget::CreatePixmaps()
{
    if (size().isEmpty())
    {
        SetBackgroundPixmaps(QPixmap(), QPixmap());
        return;
    }
    cAMMImages *images = cAMMImages::Held();
    const QImage arrow = images != nullptr ? images->GetListSelectionArrow() : QImage();
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed on.
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        // The field stops short of the handle: width 100, handle 20 and scale 1.5 give 100 - 20 -
        // 3 = 77.
        const int field = width() - GetHandleRect().width() - int(2 * cScreenScaling::GetScalingFactor());
        painter.fillRect(QRect(0, 0, qMax(0, field), height()), Qt::white);
        if (!arrow.isNull())
            painter.drawImage(GetHandleRect(), arrow);
    }
    SetBackgroundPixmaps(pixmap, pixmap);
}
