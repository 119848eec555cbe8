// A safes area built over real channels and channel proxies, as the
// running program holds them, with its own scene-safe manager (or sharing
// channels and manager with other areas); and the readings the area tests
// compare: captions, "caption:type,index" of a leaf, the shape of a group
// one level down, the leaf headers and the cell of two headers.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/MixerConfigurations.h"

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

// Counts in the order groups, auxes, FX sends, matrices, each mono then
// stereo; a stereo L/R main unless told.
inline sMixerConfigurationSettings Mixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoAuxes, UBYTE stereoAuxes,
                                         UBYTE monoFXSends = 0, UBYTE stereoFXSends = 0, UBYTE monoMatrices = 0,
                                         UBYTE stereoMatrices = 0, UBYTE mainMode = MAIN_MIX_MODE_LR,
                                         bool stereoMain = true)
{
    return MakeMixerConfiguration(monoGroups, stereoGroups, monoFXSends, stereoFXSends, monoAuxes, stereoAuxes,
                                  mainMode, stereoMain, monoMatrices, stereoMatrices, 0);
}
inline sInputConfigurationSettings Pairs(std::initializer_list<int> pairs)
{
    sInputConfigurationSettings input;
    for (int pair : pairs)
        input.mStereo[pair] = 1;
    return input;
}
inline sInputConfigurationSettings EveryPair()
{
    sInputConfigurationSettings input;
    for (UBYTE &pair : input.mStereo)
        pair = 1;
    return input;
}

// The channels, their proxies and the scene-safe manager the models are
// filed in; models are added with Add and rebuilt together.
struct sChannels
{
    sChannels(const sMixerConfigurationSettings &mixer,
              const sInputConfigurationSettings &input = sInputConfigurationSettings())
        : mChannels(mixer, input, nullptr), mProxies(&mChannels, mixer)
    {
        mManager.MixerConfigChanged(mixer);
    }
    void Reconfigure(const sMixerConfigurationSettings &mixer,
                     const sInputConfigurationSettings &input = sInputConfigurationSettings())
    {
        mChannels.NewMixerConfiguration(mixer, input, false);
        mProxies.NewMixerConfiguration(mixer);
        mManager.MixerConfigChanged(mixer);
        Rebuild();
    }
    void Pair(const sInputConfigurationSettings &input)
    {
        mChannels.NewInputConfiguration(input);
        Rebuild();
    }
    void Rebuild()
    {
        for (cSafesModel *model : mModels)
            model->Rebuild(mProxies, mSurface);
    }
    // A rename as the name store reports it to the channel.
    void Rename(eChannelStripType type, int number, const QString &name)
    {
        cChannel *channel = mChannels.GetChannel(type, UBYTE(number));
        channel->SetName(name);
        channel->NameChanged(channel->GetChannelStripKey(), name);
    }
    cChannelProxy *Proxy(eChannelStripType type, int number) const { return mProxies.GetProxies(type).At(number); }

    cChannelManager mChannels;
    cChannelProxyManager mProxies;
    cSurfaceHardwareDiscoveryBase mSurface;
    cUISceneSafeManager mManager{nullptr};
    std::vector<cSafesModel *> mModels;
};

// How many connections the proxy's rename signal has: a header kept over
// rebuilds must not gain one each time.
inline int RenameConnections(const cChannelProxy *proxy)
{
    struct sReceivers : QObject
    {
        using QObject::receivers;
    };
    int (QObject::*receivers)(const char *) const = &sReceivers::receivers;
    return (proxy->*receivers)(SIGNAL(nameChanged(QString)));
}

// One area's model over the channels, built at once: channels shared with
// other areas, or channels of its own made from the configuration.
template <typename Model>
struct sArea
{
    explicit sArea(sChannels &channels) : mChannels(channels), mModel(&channels.mManager, nullptr) { Build(); }
    explicit sArea(const sMixerConfigurationSettings &mixer,
                   const sInputConfigurationSettings &input = sInputConfigurationSettings())
        : mOwnChannels(std::make_unique<sChannels>(mixer, input)), mChannels(*mOwnChannels),
          mModel(&mChannels.mManager, nullptr)
    {
        Build();
    }
    cSceneSafeHeader *Columns() const { return static_cast<cSceneSafeHeader *>(mModel.columns()); }
    cSceneSafeHeader *Rows() const { return static_cast<cSceneSafeHeader *>(mModel.rows()); }

    // Before the model, which leaves the manager when it goes.
    std::unique_ptr<sChannels> mOwnChannels;
    sChannels &mChannels;
    Model mModel;

private:
    void Build()
    {
        mChannels.mModels.push_back(&mModel);
        mModel.Rebuild(mChannels.mProxies, mChannels.mSurface);
    }
};

inline QStringList Captions(const cSceneSafeHeader *header)
{
    QStringList captions;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        captions << child->displayName();
    return captions;
}
// The node names of the children: a range group's caption, a strip's
// type and number.
inline QStringList Names(const cSceneSafeHeader *header)
{
    QStringList names;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        names << child->name();
    return names;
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
// "caption:type,index" of a leaf header of the area's kind (a column or
// row header over the area's type).
template <typename Header>
QString Leaf(const cSceneSafeHeader *header)
{
    const auto *leaf = static_cast<const Header *>(header);
    return QStringLiteral("%1:%2,%3").arg(header->displayName()).arg(int(leaf->GetType())).arg(leaf->GetNumber());
}
template <typename Header>
QStringList Leaves(const cSceneSafeHeader *header)
{
    QStringList leaves;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        leaves << Leaf<Header>(child);
    return leaves;
}
// A leaf as "node name:type,index", a group as "caption{its children's
// captions}".
template <typename Header>
QStringList Shape(const cSceneSafeHeader *header)
{
    QStringList shape;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
    {
        if (!child->hasChildren())
        {
            const auto *leaf = static_cast<const Header *>(child);
            shape << QStringLiteral("%1:%2,%3").arg(child->name()).arg(int(leaf->GetType())).arg(leaf->GetNumber());
            continue;
        }
        shape << QStringLiteral("%1{%2}").arg(child->displayName(), Captions(child).join(','));
    }
    return shape;
}
inline int CountLeaves(const cSceneSafeHeader *header)
{
    const QVector<cSceneSafeHeader *> children = header->ChildHeaders();
    if (children.isEmpty())
        return header->hasChildren() ? 0 : 1;
    int leaves = 0;
    for (const cSceneSafeHeader *child : children)
        leaves += CountLeaves(child);
    return leaves;
}
// The leaf headers under header, in order; an empty group is no leaf.
inline void LeafHeaders(cSceneSafeHeader *header, std::vector<cSceneSafeHeader *> &leaves)
{
    if (!header->hasChildren())
    {
        leaves.push_back(header);
        return;
    }
    for (cSceneSafeHeader *child : header->ChildHeaders())
        LeafHeaders(child, leaves);
}
inline std::vector<cSceneSafeHeader *> LeafHeaders(cSceneSafeHeader *header)
{
    std::vector<cSceneSafeHeader *> leaves;
    LeafHeaders(header, leaves);
    return leaves;
}
// "caption key" of each child: a leaf's key is its type and index.
inline QStringList Keyed(const cSceneSafeHeader *header)
{
    QStringList children;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        children << child->displayName() + QLatin1Char(' ') + child->hash();
    return children;
}
// The cell of two headers, or null.
template <typename Model>
cSceneSafeCell *CellOf(const Model &model, cSceneSafeHeader *column, cSceneSafeHeader *row)
{
    return model.cells().value(HashHeaderPair(qobject_cast<cSceneSafeColumnHeader *>(column),
                                              qobject_cast<cSceneSafeRowHeader *>(row)));
}
} // namespace ChannelSafesArea
