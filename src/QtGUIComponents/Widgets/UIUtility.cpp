#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPalette>
#include <QRect>
#include <QWidget>

void cUIUtility::SetTransparent(QWidget *widget)
{
    if (widget == nullptr)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::transparent));
    widget->setPalette(palette);
}

bool cUIUtility::IsNearBounds(const QRect &rect, const QPoint &point, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

bool cUIUtility::IsNearBounds(const QWidget *widget, const QMouseEvent *event)
{
    if (widget == nullptr || event == nullptr)
        return false;
    return IsNearBounds(widget->rect(), event->localPos().toPoint(), 20);
}
