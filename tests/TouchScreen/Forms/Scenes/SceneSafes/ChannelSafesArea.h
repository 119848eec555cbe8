// One safes area over real channels and channel proxies, as the running
// program holds it, for the tests of the areas built from the channel
// model; and the walks over its header trees that those tests read.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

namespace ChannelSafesArea
{
// What the event loop would do between two user actions: queued calls and
// the deletions a rebuild left behind.
inline void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename Model>
struct sArea
{
    explicit sArea(const sMixerConfigurationSettings &mixer,
                   const sInputConfigurationSettings &input = sInputConfigurationSettings())
        : mChannels(mixer, input, nullptr), mProxies(&mChannels, mixer), mModel(&mManager, nullptr)
    {
        mManager.MixerConfigChanged(mixer);
        mModel.Rebuild(mProxies, mSurface);
    }
    void Reconfigure(const sMixerConfigurationSettings &mixer,
                     const sInputConfigurationSettings &input = sInputConfigurationSettings())
    {
        mChannels.NewMixerConfiguration(mixer, input, false);
        mProxies.NewMixerConfiguration(mixer);
        mManager.MixerConfigChanged(mixer);
        mModel.Rebuild(mProxies, mSurface);
    }
    cSceneSafeHeader *Columns() const { return static_cast<cSceneSafeHeader *>(mModel.columns()); }
    cSceneSafeHeader *Rows() const { return static_cast<cSceneSafeHeader *>(mModel.rows()); }

    cChannelManager mChannels;
    cChannelProxyManager mProxies;
    cSurfaceHardwareDiscoveryBase mSurface;
    cUISceneSafeManager mManager{nullptr};
    Model mModel;
};

// The preamp switches of the channels are not under test.
class cAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    void TearDown() override
    {
        RunEventLoop();
        cSocketSwitchDriver::SetFactory({});
    }
};

inline QStringList Captions(const cSceneSafeHeader *header)
{
    QStringList captions;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        captions << child->displayName();
    return captions;
}
inline cSceneSafeHeader *Child(const cSceneSafeHeader *header, const QString &caption)
{
    if (header == nullptr)
        return nullptr;
    for (cSceneSafeHeader *child : header->ChildHeaders())
        if (child->displayName() == caption)
            return child;
    return nullptr;
}
// "caption key" of each child: a leaf's key is its type and index.
inline QStringList Keyed(const cSceneSafeHeader *header)
{
    QStringList children;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        children << child->displayName() + QLatin1Char(' ') + child->hash();
    return children;
}
inline void Leaves(cSceneSafeHeader *header, std::vector<cSceneSafeHeader *> &leaves)
{
    const QVector<cSceneSafeHeader *> children = header->ChildHeaders();
    if (children.isEmpty())
        leaves.push_back(header);
    for (cSceneSafeHeader *child : children)
        Leaves(child, leaves);
}
inline std::vector<cSceneSafeHeader *> Leaves(cSceneSafeHeader *header)
{
    std::vector<cSceneSafeHeader *> leaves;
    Leaves(header, leaves);
    return leaves;
}
// A rename as the name store reports it to the channel.
inline void Rename(cChannel *channel, const QString &name)
{
    channel->SetName(name);
    channel->NameChanged(channel->GetChannelStripKey(), name);
}
// The cell of two headers, or null.
template <typename Model>
cSceneSafeCell *CellOf(const Model &model, cSceneSafeHeader *column, cSceneSafeHeader *row)
{
    return model.cells().value(HashHeaderPair(qobject_cast<cSceneSafeColumnHeader *>(column),
                                              qobject_cast<cSceneSafeRowHeader *>(row)));
}
} // namespace ChannelSafesArea
