// One strip slot of the multi-channel overview: the channel it shows (null
// for a blank slot) and a relay of the description changes of that
// channel's input source, so that the overview can refresh one slot's
// source text without rebuilding the others. GUI thread only.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class cMultiChannelWidgetChannelContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel *channel READ GetChannel NOTIFY channelChanged)
public:
    explicit cMultiChannelWidgetChannelContainer(QObject *parent = nullptr);
    ~cMultiChannelWidgetChannelContainer() override;

    cChannel *GetChannel() const { return mChannel; }
    // Moves the source relay from the old channel to the new one; the same
    // channel again changes nothing.
    void SetChannel(cChannel *channel);

signals:
    void channelChanged();
    void sourceDescriptionChanged(QString Description);

private:
    // A channel model rebuilt under the overview must not leave it a
    // dangling slot.
    QPointer<cChannel> mChannel;
    // The source the relay was made from: the channel may be patched to
    // another since, and the old relay must still go.
    QPointer<cAudioSendPoint> mRelayedSource;
};
