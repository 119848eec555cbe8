/*
 * Shows a strip's tile, makes the floating picture when a drag starts, and replaces the tile when
 * the strip's key changes. The key and the tile's style are what a picture is built from, so it
 * looks like the tile at that moment. RecreateStripWidget keeps key and tile in step.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <cmath>

namespace ChannelStripDragSourceDetail
{
// The highest strip type a key may hold.
constexpr int LAST_STRIP_TYPE = 18;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace ChannelStripDragSourceDetail

cChannelStripDragSource::cChannelStripDragSource(const sChannelStripKey &key, int stripWidth, QWidget *parent)
    : cDragSource(parent), mChannelStripKey(key)
{
    using namespace ChannelStripDragSourceDetail;
    setAttribute(Qt::WA_AcceptTouchEvents);
    sChannelStripWidgetStyle style;
    style.mDrawFrame = true;
    style.mTwoLineLabel = true;
    style.mNameOrientation = 2;
    style.mMinimumWidth = stripWidth;
    mStripWidget = new cChannelStripWidget(key, style, this, false, false);
    const int margin = int(3 * Factor());
    // The tile must exist by now, because its size hint fixes the size of the source. At scale 2
    // the margins are 6 each and the width is the hint plus 12.
    setFixedSize(mStripWidget->sizeHint().width() + int(std::lround(6 * Factor())), mStripWidget->sizeHint().height());
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(margin, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    layout->addWidget(mStripWidget);
    layout->addSpacerItem(new QSpacerItem(margin, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
}

int cChannelStripDragSource::DragThreshold() const
{
    // The threshold grows with the screen scale and is cut to whole pixels: 5 at scale 1, 7 at
    // 1.5.
    return int(5 * ChannelStripDragSourceDetail::Factor());
}

QRect cChannelStripDragSource::DraggableGeometry() const
{
    QRect rect = mStripWidget->geometry();
    // Moves only the top-left corner, so the rectangle grows. A 60 by 100 tile at 3,0 gives 78 by
    // 118 at -15,-18, and the picture's own tile, set in by the same margin, covers the original.
    rect.setTopLeft(rect.topLeft() - QPoint(cChannelStripDraggable::MARGIN, cChannelStripDraggable::MARGIN));
    return rect;
}

cDraggableWidget *cChannelStripDragSource::CreateDraggableWidget(QPoint) const
{
    // The picture is a child of this widget's parent, as a child of the source would be clipped to
    // the source's small area.
    auto *draggable = new cChannelStripDraggable(mChannelStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

cDraggableWidget *cChannelStripDragSource::CreateSwappingDraggable(const cDropReceiver *ownPlace) const
{
    auto *draggable = new cChannelStripDraggable(mChannelStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(ownPlace);
    return draggable;
}

void cChannelStripDragSource::RecreateStripWidget(const sChannelStripKey &key)
{
    using namespace ChannelStripDragSourceDetail;
    if (int(key.mChannelStripType) > LAST_STRIP_TYPE)
        ERR_TRACE("Recreating invalid strip (%d)", int(key.mChannelStripType));
    mChannelStripKey = key;
    // Copied before the old tile goes, so the new one keeps its look.
    const sChannelStripWidgetStyle style = mStripWidget->GetStyle();
    if (layout() != nullptr)
        layout()->removeWidget(mStripWidget);
    mStripWidget->hide();
    // Deletion waits for the event loop, so a call made from within one of the tile's own events
    // does not destroy it under the running handler.
    mStripWidget->deleteLater();
    mStripWidget = new cChannelStripWidget(key, style, this, false, false);
    // The new tile is not added to the layout, so it is placed by hand after the left margin. It
    // also needs show(), since Qt leaves a child added to a visible parent hidden.
    mStripWidget->move(int(3 * Factor()), 0);
    mStripWidget->lower();
    mStripWidget->show();
}
