/*
 * Lays a translucent red highlight over the strip widget of one layer and strip position while
 * something hovers there. The highlight is a child made once in the constructor and afterwards
 * only shown, raised and hidden; dragging hands over to the swapping draggable.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripAssignChannelStripDropReceiverBase.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

namespace StripAssignChannelStripDropReceiverBaseDetail
{
constexpr int ALL_CORNERS = 15;
} // namespace StripAssignChannelStripDropReceiverBaseDetail

cStripAssignChannelStripDropReceiverBase::cStripAssignChannelStripDropReceiverBase(UBYTE layer, UBYTE strip,
                                                                                   const sChannelStripKey &key,
                                                                                   int stripWidth, QWidget *parent)
    : cChannelStripDropReceiverBase(key, stripWidth, parent), mLayer(layer), mStrip(strip),
      mHoverHighlight(new cColouredWidget(this, QColor(0, 0, 0, 0)))
{
    using namespace StripAssignChannelStripDropReceiverBaseDetail;
    const double s = cScreenScaling::GetScalingFactor();
    mHoverHighlight->SetRoundedCornerFlags(ALL_CORNERS);
    mHoverHighlight->SetCornerRadius(int(4 * s), 0);
    // The base constructor has already made mStripWidget, so its size can be read here. The offset
    // scales too: 6 pixels at a factor of 1.5.
    mHoverHighlight->setGeometry(int(4 * s), 0, mStripWidget->width(), mStripWidget->height());
    mHoverHighlight->hide();
    mHoverHighlight->raise();
}

cDraggableWidget *cStripAssignChannelStripDropReceiverBase::CreateDraggableWidget(QPoint) const
{
    return CreateSwappingDraggable(this);
}

void cStripAssignChannelStripDropReceiverBase::HoverEnter(cDragSource *)
{
    mHoverHighlight->SetColour(QColor(255, 0, 0, 130));
    mHoverHighlight->show();
    // Raised on each hover, because a sibling created after the highlight would otherwise lie on
    // top of it.
    mHoverHighlight->raise();
}

void cStripAssignChannelStripDropReceiverBase::HoverLeave()
{
    mHoverHighlight->hide();
}
