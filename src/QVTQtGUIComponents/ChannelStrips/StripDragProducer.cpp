/*
 * Keeps the queue of chosen strip widgets and reports its size when the block select switch
 * changes. Switching off empties the queue; the selection logic itself is left to subclasses,
 * which fill mDragQueue.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cStripDragProducer::cStripDragProducer(bool editable, QWidget *parent) : QWidget(parent), mEditable(editable)
{
    setFocusPolicy(Qt::ClickFocus);
}

void cStripDragProducer::InstallBlockSelectSwitch(cSwitchWidget *blockSelect)
{
    mBlockSelectSwitch = blockSelect;
    if (blockSelect != nullptr)
        connect(blockSelect, &cSwitchWidget::StateChangedSignal, this, &cStripDragProducer::BlockSelectModeChanged);
}

void cStripDragProducer::BlockSelectModeChanged(UBYTE Mode)
{
    if (Mode == 0)
    {
        // Deselecting walks the queue, so it must come before the clearing; in the other order the
        // strips would stay marked as selected.
        DeselectDragQueue();
        ClearDragQueue();
    }
    // Sent for both switch positions; after switching off the count is 0.
    emit DragSelectionChanged(UBYTE(mDragQueue.size()));
}

void cStripDragProducer::DeselectDragQueue()
{
    for (cChannelStripWidget *strip : qAsConst(mDragQueue))
    {
        strip->SetSelected(false);
        strip->repaint();
    }
}

void cStripDragProducer::ClearDragQueue()
{
    mDragQueue.clear();
    mBlockSelecting = false;
}

QList<sChannelStripKey> cStripDragProducer::GetDraggedStrips() const
{
    QList<sChannelStripKey> keys;
    for (const cChannelStripWidget *strip : mDragQueue)
        keys.append(strip->GetChannelStripKey());
    return keys;
}

QList<cChannelStripWidget *> cStripDragProducer::GetBlock(cChannelStripWidget *first, cChannelStripWidget *last)
{
    // The base traces an error and returns just the two ends, without the strips between them.
    ERR_TRACE("Must subclass cStripDragProducer to define block select functionality. Check with "
              "mBlockSelectAvailable.");
    return {first, last};
}
