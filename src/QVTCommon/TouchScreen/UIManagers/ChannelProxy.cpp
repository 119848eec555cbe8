#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include <QCoreApplication>
#include <QThread>

namespace ChannelProxyDetail
{
struct sListRow
{
    eChannelStripType mType;
    // Slots allocated once per list, and the upper limit of its count even when the configuration
    // has more strips.
    int mCapacity;
    int mFixedCount; // -1: the configuration's count
};

// The proxy lists in their order; the last one stays empty and answers for
// every type without a list.
const sListRow LIST_ROWS[cChannelProxyManager::NUMBER_OF_LISTS] = {
    {INPUT_CHANNEL, 128, 128},        {FX_RETURN_CHANNEL, 32, 16},      {MONO_GROUP_CHANNEL, 64, -1},
    {STEREO_GROUP_CHANNEL, 64, -1},   {MONO_AUX_CHANNEL, 64, -1},       {STEREO_AUX_CHANNEL, 64, -1},
    {MONO_FX_SEND_CHANNEL, 16, -1},   {STEREO_FX_SEND_CHANNEL, 32, -1}, {MAIN_CHANNEL, 6, -1},
    {MONO_MATRIX_CHANNEL, 64, -1},    {STEREO_MATRIX_CHANNEL, 64, -1},  {DCA_CHANNEL, 24, 24},
    {MIDI_STRIP_CHANNEL, 32, 32},     {eChannelStripType(9), 0, 0},
};
// Index 13. This row has to stay last, because GetProxiesInternal and NewMixerConfiguration stop
// just before it.
constexpr int EMPTY_LIST = cChannelProxyManager::NUMBER_OF_LISTS - 1;

} // namespace ChannelProxyDetail

cChannelProxy::cChannelProxy(sChannelStripKey key, cChannelManager *channels, const sMixerConfigurationSettings &mixer,
                             QObject *parent)
    : QObject(parent), mKey(key), mChannels(channels)
{
    // Nothing can be connected to the new object yet, so the signals of this first binding go
    // unheard; users read the getters for the initial state.
    MixerConfigChanged(mixer);
}

cChannelProxy::~cChannelProxy()
{
    Unbind();
}

void cChannelProxy::MixerConfigChanged(sMixerConfigurationSettings MixerConfig)
{
    cChannel *channel = mChannels != nullptr
                            ? mChannels->GetChannel(mKey.mChannelStripType, mKey.mChannelStripNumber, MixerConfig)
                            : nullptr;
    // A main proxy stands for its own main only.
    if (channel != nullptr && mKey.mChannelStripType == MAIN_CHANNEL &&
        channel->GetChannelStripKey().mChannelStripNumber != mKey.mChannelStripNumber)
        channel = nullptr;
    // The connections are still right for the same channel, and returning here avoids signals for
    // a configuration that leaves the strip's channel as it was.
    if (channel == mChannel)
        return;
    // The old connections go first, or the former channel would go on reporting through this
    // proxy.
    Unbind();
    Bind(channel);
}

void cChannelProxy::Unbind()
{
    for (const QMetaObject::Connection &connection : mConnections)
        disconnect(connection);
    mConnections.clear();
    mChannel = nullptr;
}

void cChannelProxy::Bind(cChannel *channel)
{
    // Set before the signals below, so that a slot calling name() or GetPreampSocket() already
    // reads the new channel.
    mChannel = channel;
    if (channel == nullptr)
        return;
    mConnections.push_back(connect(channel, &cChannel::ChannelNameChanged, this,
                                   [this](const QString &name, cChannel *) { emit nameChanged(name); }));
    emit nameChanged(channel->GetName());
    // A stereo mix output reports its patching on both halves.
    QList<cChannel *> reporters{channel};
    if (channel->IsMixOutput() && channel->IsStereo() && channel->GetPairedChannel() != nullptr)
        reporters.append(channel->GetPairedChannel());
    // With two reporters, a change that both halves report is passed on twice.
    for (cChannel *reporter : qAsConst(reporters))
    {
        mConnections.push_back(
            connect(reporter, QOverload<cChannel *>::of(&cChannel::ReceivePointUpdated), this, [this](cChannel *) { emit ReceivePointUpdated(); }));
        mConnections.push_back(connect(reporter, &cChannel::HasPreampChanged, this, &cChannelProxy::HasPreampChanged));
    }
    // Sent without waiting for a change, since what a listener read from the former channel may no
    // longer hold.
    emit ReceivePointUpdated();
    emit HasPreampChanged();
}

QString cChannelProxy::name() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

bool cChannelProxy::IsValid() const
{
    // A bound channel can itself have no strip type, so being bound is not enough.
    return mChannel != nullptr && mChannel->GetStripType() != NO_CHANNEL_STRIP;
}

bool cChannelProxy::IsLeftHandSide() const
{
    return mChannel != nullptr && mChannel->IsLeftHandSide();
}

bool cChannelProxy::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

cSocketProxy *cChannelProxy::GetPreampSocket() const
{
    return mChannel != nullptr ? mChannel->GetPreampSocket() : nullptr;
}

cChannel *cChannelProxy::GetPairedChannel() const
{
    return mChannel != nullptr && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
}

UBYTE cChannelProxy::GetMixOutputNumber() const
{
    return mChannel != nullptr && mChannel->IsMixOutput() ? mChannel->GetMixNumber() : UBYTE(0);
}

QString cChannelProxy::GetConsistentUniqueName() const
{
    // Every input is an "Input", whatever its pairing.
    const bool input = mChannel != nullptr && mChannel->IsInput();
    // The type comes from the bound channel, the number below from the key. While unbound,
    // IsStereo() is false, so the mono form of the name is requested.
    const eChannelStripType strip = mChannel != nullptr ? mChannel->GetStripType() : mKey.mChannelStripType;
    const char *type = input ? "Input" : cChannel::GetChannelTypeName(strip, IsStereo());
    if (type == nullptr)
    {
        ERR_TRACE("Unhandled Channel Type in GetChannelTypeName %d", int(strip));
        // A type without a name leaves the word empty: number 5 gives " 5".
        type = "";
    }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(type)).arg(mKey.mChannelStripNumber);
}

bool cChannelProxy::IsConsistent() const
{
    // MixerConfigChanged compares strip numbers for mains only, so a proxy of another type can be
    // bound to a channel with a different key; this is where a caller finds out.
    return mChannel == nullptr || mChannel->GetChannelStripKey() == mKey;
}

// The slots get their full capacity at once and are never resized; those from mCount upwards stay
// null.
cChannelProxyList::cChannelProxyList(eChannelStripType type, int capacity, cChannelManager *channels,
                                     const sMixerConfigurationSettings &mixer)
    : mType(type), mCapacity(capacity), mChannels(channels), mProxies(size_t(capacity), nullptr)
{
    MixerConfigChanged(mixer);
}

cChannelProxyList::~cChannelProxyList()
{
    for (cChannelProxy *&proxy : mProxies)
    {
        delete proxy;
        proxy = nullptr;
    }
}

int cChannelProxyList::CountFor(const sMixerConfigurationSettings &mixer) const
{
    for (const ChannelProxyDetail::sListRow &row : ChannelProxyDetail::LIST_ROWS)
    {
        // With 24 mono groups configured the count is min(64, 24) = 24, with 80 it is 64. FX
        // returns give min(32, 16) = 16 whatever the configuration says.
        if (row.mType == mType)
            return qMin(mCapacity, row.mFixedCount >= 0 ? row.mFixedCount : int(mixer.GetNumberOfChannels(mType)));
    }
    return 0;
}

void cChannelProxyList::MixerConfigChanged(const sMixerConfigurationSettings &mixer)
{
    if (mType == eChannelStripType(9))
        return;
    const int count = CountFor(mixer);
    // Going from 8 to 12 proxies rebinds 0 to 7 and creates 8 to 11; going from 12 to 8 rebinds 0
    // to 7 and removes 8 to 11.
    for (int index = 0; index < qMin(count, mCount); ++index)
        mProxies[size_t(index)]->MixerConfigChanged(mixer);
    for (int index = mCount; index < count; ++index)
    {
        // Created without a parent, because moveToThread refuses an object that has one. The list
        // owns it.
        auto *proxy = new cChannelProxy(sChannelStripKey{mType, UBYTE(index)}, mChannels, mixer);
        // Queued signals to proxies are handled on the main thread.
        if (QCoreApplication::instance() != nullptr)
            proxy->moveToThread(QCoreApplication::instance()->thread());
        mProxies[size_t(index)] = proxy;
    }
    for (int index = count; index < mCount; ++index)
    {
        cChannelProxy *proxy = mProxies[size_t(index)];
        // Cleared before the deletion, so At() answers null for this slot and not a proxy on its
        // way out.
        mProxies[size_t(index)] = nullptr;
        // A proxy handles its queued signals on the thread it lives on: a
        // configuration taken on another thread leaves its deletion to that
        // thread, so that no signal of its channel is being handled by a
        // proxy already gone.
        if (proxy->thread() == QThread::currentThread())
            delete proxy;
        else
            proxy->deleteLater();
    }
    // Set last, because the loops above compare with the former count.
    mCount = count;
}

cChannelProxyManager::cChannelProxyManager(cChannelManager *channels, const sMixerConfigurationSettings &mixer)
{
    // List i belongs to row i, which lets GetProxiesInternal use a row's index to pick the list.
    for (const ChannelProxyDetail::sListRow &row : ChannelProxyDetail::LIST_ROWS)
        mLists.push_back(new cChannelProxyList(row.mType, row.mCapacity, channels, mixer));
}

cChannelProxyManager::~cChannelProxyManager()
{
    for (auto list = mLists.rbegin(); list != mLists.rend(); ++list)
        delete *list;
}

void cChannelProxyManager::NewMixerConfiguration(const sMixerConfigurationSettings &mixer)
{
    // The empty list never changes.
    for (int list = 0; list < ChannelProxyDetail::EMPTY_LIST; ++list)
        mLists[size_t(list)]->MixerConfigChanged(mixer);
}

const cChannelProxyList &cChannelProxyManager::GetProxies(eChannelStripType type) const
{
    return GetProxiesInternal(type);
}

cChannelProxyList &cChannelProxyManager::GetProxiesInternal(eChannelStripType type) const
{
    using namespace ChannelProxyDetail;
    for (int list = 0; list < EMPTY_LIST; ++list)
    {
        if (LIST_ROWS[list].mType == type)
            return *mLists[size_t(list)];
    }
    return *mLists[size_t(EMPTY_LIST)];
}
