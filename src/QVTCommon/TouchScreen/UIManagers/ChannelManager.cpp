#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

cChannelManager::cChannelManager(QObject *parent) : QObject(parent) {}

cChannelManager::~cChannelManager() = default;

int cChannelManager::KeyIndex(const sChannelStripKey &key)
{
    return int(key.mChannelStripType) * 256 + key.mChannelStripNumber;
}

cChannel *cChannelManager::GetChannel(const sChannelStripKey &key) const
{
    return mChannels.value(KeyIndex(key)).data();
}

void cChannelManager::AddChannel(cChannel *channel)
{
    if (channel)
        mChannels.insert(KeyIndex(channel->GetChannelStripKey()), channel);
}
