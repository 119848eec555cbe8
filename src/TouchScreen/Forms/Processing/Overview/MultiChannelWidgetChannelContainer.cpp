/*
 * Keeps at most one signal-to-signal relay, from the input source that the slot's channel had when
 * it was set, and moves it when another channel comes.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidgetChannelContainer.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

cMultiChannelWidgetChannelContainer::cMultiChannelWidgetChannelContainer(QObject *parent) : QObject(parent) {}

cMultiChannelWidgetChannelContainer::~cMultiChannelWidgetChannelContainer() = default;

void cMultiChannelWidgetChannelContainer::SetChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    // Without this, going from channel A to B and back to A would connect A's source twice and
    // report each description change twice.
    if (mRelayedSource != nullptr)
        disconnect(mRelayedSource, &cAudioPoint::DescriptionChanged, this,
                   &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged);
    mRelayedSource = nullptr;
    mChannel = channel;
    // A channel whose type has a preamp may not have been given a source
    // yet: nothing to relay then.
    if (mChannel != nullptr && mChannel->HasChannelTypeGotPreamp())
        mRelayedSource = mChannel->GetInputSource();
    if (mRelayedSource != nullptr)
        connect(mRelayedSource, &cAudioPoint::DescriptionChanged, this,
                &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged);
    // Emitted last, so directly connected receivers already find the new channel and its relay in
    // place.
    emit channelChanged();
}
