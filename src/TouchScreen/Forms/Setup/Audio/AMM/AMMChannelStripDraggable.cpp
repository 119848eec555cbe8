/*
 * Hides the generic tile of the floating strip and shows an AMM strip of the same key and style in
 * its place.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDraggable.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"

cAMMChannelStripDraggable::cAMMChannelStripDraggable(const sChannelStripKey &key,
                                                     const sChannelStripWidgetStyle &style, QWidget *parent)
    : cChannelStripDraggable(key, style, parent), mAMMStrip(new cAMMChannelStripWidget(key, style, this))
{
    // The generic tile stays, hidden, as the rectangle that finds targets.
    GetStripWidget()->hide();
    mAMMStrip->move(MARGIN, MARGIN);
    mAMMStrip->show();
    // Lowered so that the base's other visible children stay on top.
    mAMMStrip->lower();
}
