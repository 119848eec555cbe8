/*
 * Turns drops on a strip place into assignments for its bank, layer and strip. AssignStrip changes
 * the tile and tells the bank manager, while BankConfigChanged changes the tile alone.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

cChannelStripDropReceiver::cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, const sChannelStripKey &key,
                                                     int stripWidth, QWidget *parent)
    : cStripAssignChannelStripDropReceiverBase(layer, strip, key, stripWidth, parent), mBank(bank)
{
    setProperty("Squishable", true);
}

void cChannelStripDropReceiver::DropAction(cDragSource *source)
{
    auto *strip = qobject_cast<cChannelStripDragSource *>(source);
    // Not a single strip: a block of channels is handed to the layer widget, which spreads it from
    // this place on.
    if (strip == nullptr)
    {
        auto *block = qobject_cast<cChannelBlockDragSource *>(source);
        if (auto *layer = dynamic_cast<cLayerWidgetBase *>(parentWidget()); block != nullptr && layer != nullptr)
            layer->AssignFromBlockSource(this, block);
        return;
    }
    // A copy, because the getter returns a reference to the source's own key, which the reciprocal
    // drop may change before it is used here.
    const sChannelStripKey key = strip->GetChannelStripKey();
    if (auto *other = qobject_cast<cChannelStripDropReceiver *>(source))
        other->ReciprocalDropAction(this);
    if (key == mChannelStripKey)
        return;
    AssignStrip(key);
}

void cChannelStripDropReceiver::DropEvent(cDropReceiver *receiver)
{
    // A null receiver means the strip was dropped on nothing, which empties this place. One with
    // type 0 and number 0 is already empty and sends no event.
    if (receiver != nullptr)
        return;
    if (mChannelStripKey.mChannelStripType != eChannelStripType(0) || mChannelStripKey.mChannelStripNumber != 0)
        AssignStrip(UNUSED_CHANNEL_KEY);
}

void cChannelStripDropReceiver::AssignStrip(const sChannelStripKey &key)
{
    RecreateStripWidget(key);
    // Set on each new tile, as the property went with the old one.
    mStripWidget->setProperty("Squishable", false);
    cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    if (banks == nullptr)
        return;
    banks->PerformStripAssignTasks({cUIBankSwitcherManager::sUIStripAssignmentEvent{mBank, mLayer, mStrip, key}},
                                   nullptr);
}

void cChannelStripDropReceiver::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event)
{
    // The event's bank, layer and strip are not compared here, so the caller must pick the
    // matching receiver. Nothing is sent back to the manager, which avoids a loop.
    RecreateStripWidget(event.mChannelStripKey);
    mStripWidget->setProperty("Squishable", false);
}
