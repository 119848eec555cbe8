/*
 * Fetches a row's icon from the graphics factory at the rectangle's own size and paints it there.
 */
#include "QVTQtGUIComponents/IconListItem.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QPainter>

void cIconListItem::DrawIcon(QPainter &painter, const QRect &rect, const QString &name)
{
    // Kept before the fetch, so the rectangle is updated even when no icon is drawn.
    mIconRect = rect;
    const QImage icon = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(rect.size(), name);
    if (!icon.isNull())
        painter.drawImage(rect, icon);
}
