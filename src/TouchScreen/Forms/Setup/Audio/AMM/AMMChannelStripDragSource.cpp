/*
 * Keeps one input tile in step with the channel model and the AMM assignment. The constructor and
 * both change slots end in CheckDraggable, which works out afresh whether a drag may start and how
 * the strip looks. The slots are connected queued, so the check runs from the event loop and not
 * inside the sender's signal.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDraggable.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"

cAMMChannelStripDragSource::cAMMChannelStripDragSource(cUIAutoMicMixerManager *manager, const sChannelStripKey &key,
                                                       QWidget *parent)
    : cChannelStripDragSource(key, int(STRIP_WIDTH * cScreenScaling::GetScalingFactor()), parent), mManager(manager)
{
    // The strip has to exist before its height is read here and before CheckDraggable casts and
    // styles it.
    RecreateStripWidget(key);
    setFixedHeight(mStripWidget->height());
    if (mManager != nullptr)
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this,
                &cAMMChannelStripDragSource::AMMInputsChanged, Qt::QueuedConnection);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cAMMChannelStripDragSource::InputConfigurationChanged, Qt::QueuedConnection);
    CheckDraggable();
}

void cAMMChannelStripDragSource::InputConfigurationChanged()
{
    CheckDraggable();
}

void cAMMChannelStripDragSource::AMMInputsChanged()
{
    CheckDraggable();
}

// Two separate answers come out of this. A stereo input is disabled and greyed; a mono input held
// by AMM_2 stays enabled but cannot be dragged and wears that mixer's overlay.
void cAMMChannelStripDragSource::CheckDraggable()
{
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    cChannel *channel = channels != nullptr ? channels->GetChannel(mChannelStripKey) : nullptr;
    const eAMMNumber amm =
        mManager != nullptr ? mManager->GetAMMNumberFromChannelStrip(mChannelStripKey) : AMM_NONE;
    // A key without a channel in this configuration is no input to assign.
    const bool usable = channel != nullptr && !channel->IsStereo();
    mDraggable = usable && amm == AMM_NONE;
    // The cast relies on RecreateStripWidget, which fills mStripWidget through
    // cAMMChannelStripWidget::Replace.
    auto *strip = static_cast<cAMMChannelStripWidget *>(mStripWidget);
    strip->setEnabled(usable);
    strip->SetAMMNumber(amm);
}

void cAMMChannelStripDragSource::RecreateStripWidget(const sChannelStripKey &key)
{
    cAMMChannelStripWidget::Replace(this, mStripWidget, key);
    mChannelStripKey = key;
}

cDraggableWidget *cAMMChannelStripDragSource::CreateDraggableWidget(QPoint) const
{
    auto *draggable = new cAMMChannelStripDraggable(mChannelStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}
