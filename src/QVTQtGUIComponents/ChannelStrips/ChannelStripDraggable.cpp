/*
 * Draws the dragged tile and switches its icon as the drag enters and leaves receivers, according
 * to the flags set by the drag source.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

cChannelStripDraggable::cChannelStripDraggable(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                                               QWidget *parent)
    : cDraggableWidget(parent), mStripWidget(new cChannelStripWidget(key, style, this, false, false)),
      mIcon(new cImageWidget(this))
{
    mStripWidget->move(MARGIN, MARGIN);
    mIcon->hide();
}

void cChannelStripDraggable::ShowIcon(const QString &name)
{
    // The icon is a square as wide as the tile, placed at the picture's corner and raised so that
    // the tile does not hide it.
    const int side = mStripWidget->width();
    mIcon->setGeometry(0, 0, side, side);
    mIcon->SetIcon(name, cImageWidget::FIXED_TO_IMAGE);
    mIcon->show();
    mIcon->raise();
}

void cChannelStripDraggable::HoverEnter(cDropReceiver *receiver)
{
    // Without swapping, any receiver shows the tick.
    if (!mSwapping)
        ShowIcon(QStringLiteral("TICK_LIST"));
    else if (mDragSource == nullptr || receiver == mDragSource)
        mIcon->hide();
    else
        ShowIcon(QStringLiteral("SWAP"));
}

void cChannelStripDraggable::HoverLeave()
{
    if (mTrashIfNoTarget)
        ShowIcon(QStringLiteral("DELETE_LIST"));
    else
        mIcon->hide();
}

QRect cChannelStripDraggable::ActiveGeometry() const
{
    // In the parent's coordinates: a picture at 100,50 reports its tile at 118,68.
    return QRect(mapToParent(mStripWidget->pos()), mStripWidget->size());
}
