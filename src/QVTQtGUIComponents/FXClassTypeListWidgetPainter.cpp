/*
 * Paints one list row as plain text: the name copied at construction goes out through the painter
 * with its settings left unchanged.
 */
#include "QVTQtGUIComponents/FXClassTypeListWidgetPainter.h"

#include <QPainter>
#include <QRect>

cFXClassTypeListWidgetPainter::cFXClassTypeListWidgetPainter(const sFXClassType &classType, QObject *parent)
    : cAbstractListItem(parent), mDescription(classType.mName)
{
}

void cFXClassTypeListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, mDescription);
}
