// The user interface's channels by strip key. The channel model adds the
// channels it builds (it keeps owning them). GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class cChannel;

class cChannelManager : public QObject
{
    Q_OBJECT
public:
    explicit cChannelManager(QObject *parent = nullptr);
    ~cChannelManager() override;

    // Null for a key without a channel.
    cChannel *GetChannel(const sChannelStripKey &key) const;
    void AddChannel(cChannel *channel);

private:
    static int KeyIndex(const sChannelStripKey &key);
    QHash<int, QPointer<cChannel>> mChannels;
};
