/*
 * Supplies the default row behaviour: the description is drawn centred and presses are declined,
 * so a subclass overrides only what differs.
 */
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QPainter>
#include <QRect>

cAbstractListItem::cAbstractListItem(QObject *parent) : QObject(parent) {}

void cAbstractListItem::CustomPaint(QPainter &painter, QRect &rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
}

bool cAbstractListItem::MousePressed(int)
{
    return false;
}

cTextListItem::cTextListItem(const QString &text, QObject *parent) : cAbstractListItem(parent), mText(text) {}
