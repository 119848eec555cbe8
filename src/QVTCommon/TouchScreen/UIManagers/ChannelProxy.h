// Channel proxies stand for a strip by its key rather than by a channel
// object and follow whichever UI channel represents that strip as the
// mixer configuration changes. The scene-safes views build their rows from
// the proxy lists, one per strip type, each holding as many proxies as the
// configuration has strips of that type. GUI thread only.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <vector>

class cChannel;
class cChannelManager;
class cSocketProxy;

class cChannelProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
public:
    cChannelProxy(sChannelStripKey key, cChannelManager *channels, const sMixerConfigurationSettings &mixer,
                  QObject *parent = nullptr);
    ~cChannelProxy() override;

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    cChannel *GetChannel() const { return mChannel; }
    // Empty, false, null or 0 while the strip has no channel.
    QString name() const;
    bool IsValid() const;
    bool IsLeftHandSide() const;
    bool IsStereo() const;
    cSocketProxy *GetPreampSocket() const;
    cChannel *GetPairedChannel() const;
    UBYTE GetMixOutputNumber() const;
    // The strip's type name and 0-based number, whatever the user named it:
    // "Mono Group 0".
    QString GetConsistentUniqueName() const;
    // No channel, or one whose key is the proxy's own.
    bool IsConsistent() const;

signals:
    void nameChanged(QString Name);
    void ReceivePointUpdated();
    void HasPreampChanged();

public slots:
    // Binds the proxy to the channel of its key in the configuration.
    void MixerConfigChanged(sMixerConfigurationSettings MixerConfig);

private:
    void Unbind();
    void Bind(cChannel *channel);

    sChannelStripKey mKey;
    cChannelManager *mChannels;
    cChannel *mChannel = nullptr;
    std::vector<QMetaObject::Connection> mConnections;
};

class cChannelProxyList
{
public:
    using const_iterator = std::vector<cChannelProxy *>::const_iterator;

    cChannelProxyList(eChannelStripType type, int capacity, cChannelManager *channels,
                      const sMixerConfigurationSettings &mixer);
    ~cChannelProxyList();
    cChannelProxyList(const cChannelProxyList &) = delete;
    cChannelProxyList &operator=(const cChannelProxyList &) = delete;

    // Grows or shrinks the list to the configuration's strips of its type
    // and binds the proxies that stay again.
    void MixerConfigChanged(const sMixerConfigurationSettings &mixer);

    eChannelStripType GetType() const { return mType; }
    int GetCount() const { return mCount; }
    cChannelProxy *At(int index) const { return index >= 0 && index < mCount ? mProxies[size_t(index)] : nullptr; }
    const_iterator constBegin() const { return mProxies.cbegin(); }
    const_iterator constEnd() const { return mProxies.cbegin() + mCount; }

private:
    int CountFor(const sMixerConfigurationSettings &mixer) const;

    eChannelStripType mType;
    int mCapacity;
    cChannelManager *mChannels;
    int mCount = 0;
    std::vector<cChannelProxy *> mProxies;
};

class cChannelProxyManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_LISTS = 14;

    cChannelProxyManager(cChannelManager *channels, const sMixerConfigurationSettings &mixer);
    ~cChannelProxyManager() override;

    void NewMixerConfiguration(const sMixerConfigurationSettings &mixer);
    // The empty list for a type without proxies.
    const cChannelProxyList &GetProxies(eChannelStripType type) const;

private:
    cChannelProxyList &GetProxiesInternal(eChannelStripType type) const;

    std::vector<cChannelProxyList *> mLists; // in table order, the empty one last
};
