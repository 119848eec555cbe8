/*
 * Lays out strip receivers between two stretching spacers and hands them channel keys and bank
 * events by strip position.
 */
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace LayerWidgetDetail
{
// Room for the layer buttons beside the row.
constexpr int RIGHT_MARGIN = 200;
} // namespace LayerWidgetDetail

cLayerWidget::cLayerWidget(cLayerWidget *nextLayer, QWidget *parent)
    : cLayerWidgetBase(nextLayer, parent), mLayout(new QHBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, int(LayerWidgetDetail::RIGHT_MARGIN * cScreenScaling::GetScalingFactor()), 0);
    mLayout->setSpacing(0);
    mLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

void cLayerWidget::AddStrip(unsigned char position, cChannelStripDropReceiverBase *receiver)
{
    // The base call comes first because the receiver count then serves as the insert index: a
    // count of 1 puts the first receiver after the leading spacer and before the trailing one.
    cLayerWidgetBase::AddStrip(position, receiver);
    if (receiver != nullptr)
        mLayout->insertWidget(mReceivers.size(), receiver);
}

// Positions past the end of the list are left as they are: with 8 keys, a receiver at position 8
// is skipped.
void cLayerWidget::UpdateStrips(const QList<sChannelStripKey> &keys)
{
    for (auto it = mReceivers.cbegin(); it != mReceivers.cend(); ++it)
        if (it.key() < keys.size())
            it.value()->InputOrMixConfigChanged(keys.at(it.key()));
}

void cLayerWidget::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent &event)
{
    // A position without a receiver gives null, which the cast passes on, so the event is dropped.
    if (auto *receiver = qobject_cast<cChannelStripDropReceiver *>(mReceivers.value(event.mStrip, nullptr)))
        receiver->BankConfigChanged(event);
}
