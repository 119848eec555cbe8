// Channel proxies over a real channel manager: the lists follow the mixer
// configuration's counts, proxies that stay keep their identity and bind
// again, a proxy bound to a new channel says so in order, and the names
// that do not change with user naming.
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// Starts from the default configuration and overrides three counts, so two mixers made here differ
// in nothing but mono groups, mono auxes and stereo auxes. A zero removes that kind of strip
// altogether.
sMixerConfigurationSettings ProxyMixer(UBYTE monoGroups, UBYTE monoAuxes, UBYTE stereoAuxes)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoGroups = monoGroups;
    mixer.mNumberOfMonoAuxes = monoAuxes;
    mixer.mNumberOfStereoAuxes = stereoAuxes;
    return mixer;
}

class ChannelProxyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mMixer = ProxyMixer(4, 4, 0);
        // The proxy manager takes a raw pointer to the channel manager, so the channels are made
        // first. The member order below gives the matching teardown: mProxies is declared last and
        // is destroyed first.
        mChannels = std::make_unique<cChannelManager>(mMixer, sInputConfigurationSettings(), nullptr);
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mMixer);
    }
    // Moves the fixture to another mixer. The channels change before the proxies, because the
    // proxies look their channels up again and must find the new layout, not the old one.
    void Reconfigure(const sMixerConfigurationSettings &mixer)
    {
        mMixer = mixer;
        mChannels->NewMixerConfiguration(mixer, mChannels->GetInputConfiguration(), false);
        mProxies->NewMixerConfiguration(mixer);
    }

    sMixerConfigurationSettings mMixer;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cChannelProxyManager> mProxies;
};

TEST_F(ChannelProxyTest, ListsHoldAsManyProxiesAsTheConfigurationHasStrips)
{
    struct sCount
    {
        eChannelStripType mType;
        int mCount;
    };
    // The group and aux counts come from the 4, 4, 0 mixer of SetUp. The last two rows ask for
    // types that have no list and must still get a usable, empty answer.
    for (const sCount &c : {sCount{INPUT_CHANNEL, 128}, sCount{FX_RETURN_CHANNEL, 16}, sCount{MONO_GROUP_CHANNEL, 4},
                            sCount{MONO_AUX_CHANNEL, 4}, sCount{STEREO_AUX_CHANNEL, 0}, sCount{DCA_CHANNEL, 24},
                            sCount{MIDI_STRIP_CHANNEL, 32}, sCount{STEREO_IEM_CHANNEL, 0},
                            sCount{eChannelStripType(9), 0}})
        EXPECT_EQ(mProxies->GetProxies(c.mType).GetCount(), c.mCount) << c.mType;
    // Types without a list share the empty one.
    EXPECT_EQ(&mProxies->GetProxies(STEREO_IEM_CHANNEL), &mProxies->GetProxies(eChannelStripType(9)));

    const cChannelProxyList &returns = mProxies->GetProxies(FX_RETURN_CHANNEL);
    int index = 0;
    for (auto proxy = returns.constBegin(); proxy != returns.constEnd(); ++proxy, ++index)
    {
        EXPECT_EQ((*proxy)->GetChannelStripKey(), (sChannelStripKey{FX_RETURN_CHANNEL, UBYTE(index)}));
        ASSERT_TRUE((*proxy)->IsValid());
        EXPECT_TRUE((*proxy)->IsConsistent());
    }
    // The loop would also pass over a list that ended early, so the number of proxies visited is
    // checked as well.
    EXPECT_EQ(index, 16);
}

TEST_F(ChannelProxyTest, FewerStripsDeleteTheLastProxiesAndKeepTheOthers)
{
    cChannelProxy *first = mProxies->GetProxies(MONO_GROUP_CHANNEL).At(0);
    cChannelProxy *second = mProxies->GetProxies(MONO_GROUP_CHANNEL).At(1);
    // Attached before the reconfiguration, so that a needless name report during the new binding
    // would be counted.
    QSignalSpy renamed(first, &cChannelProxy::nameChanged);
    Reconfigure(ProxyMixer(2, 0, 2)); // mono auxes become stereo ones
    const cChannelProxyList &groups = mProxies->GetProxies(MONO_GROUP_CHANNEL);
    EXPECT_EQ(groups.GetCount(), 2);
    EXPECT_EQ(groups.At(0), first);
    EXPECT_EQ(groups.At(1), second);
    // An index past the end gives null, so the pointer to a deleted proxy cannot be read from the
    // list.
    EXPECT_EQ(groups.At(2), nullptr);
    EXPECT_EQ(renamed.count(), 0) << "bound again to the same channel";
    EXPECT_EQ(mProxies->GetProxies(MONO_AUX_CHANNEL).GetCount(), 0);
    EXPECT_EQ(mProxies->GetProxies(STEREO_AUX_CHANNEL).GetCount(), 2);
    EXPECT_TRUE(mProxies->GetProxies(STEREO_AUX_CHANNEL).At(1)->IsStereo());
}

TEST_F(ChannelProxyTest, ABindingToANewChannelIsToldNameFirst)
{
    cChannel *group = mChannels->GetChannel(MONO_GROUP_CHANNEL, 3, mMixer);
    ASSERT_NE(group, nullptr);
    // This mixer has no mono groups, so group 3, the last of the four in mMixer, cannot be found
    // and the proxy starts unbound with an empty name.
    cChannelProxy proxy(sChannelStripKey{MONO_GROUP_CHANNEL, 3}, mChannels.get(), ProxyMixer(0, 0, 0));
    EXPECT_FALSE(proxy.IsValid());
    EXPECT_EQ(proxy.name(), QString());
    QStringList order;
    // All three slots append to one list, which records the order across different signals.
    // Separate spies would give counts alone.
    QObject::connect(&proxy, &cChannelProxy::nameChanged, [&](QString) { order << "name"; });
    QObject::connect(&proxy, &cChannelProxy::ReceivePointUpdated, [&] { order << "receive"; });
    QObject::connect(&proxy, &cChannelProxy::HasPreampChanged, [&] { order << "preamp"; });
    proxy.MixerConfigChanged(mMixer);
    EXPECT_EQ(order, (QStringList{"name", "receive", "preamp"}));
    EXPECT_EQ(proxy.GetChannel(), group);
    EXPECT_EQ(proxy.name(), group->GetName());

    // The channel's own reports reach the proxy's followers.
    order.clear();
    // Emitted on the channel, not on the proxy, to show that binding also connected the channel's
    // signals to the proxy's own.
    emit group->ReceivePointUpdated(group);
    emit group->HasPreampChanged();
    EXPECT_EQ(order, (QStringList{"receive", "preamp"}));
    // Losing the channel says nothing.
    order.clear();
    proxy.MixerConfigChanged(ProxyMixer(0, 0, 0));
    EXPECT_TRUE(order.isEmpty());
    // The channel itself still lives in mChannels and can emit. Silence here shows that the proxy
    // dropped its connections when it lost the channel.
    emit group->HasPreampChanged();
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(ChannelProxyTest, ConsistentNamesGoByTypeAndZeroBasedNumber)
{
    EXPECT_EQ(mProxies->GetProxies(MONO_GROUP_CHANNEL).At(0)->GetConsistentUniqueName(),
              QStringLiteral("Mono Group 0"));
    // The number is the strip's zero-based one, so the eighteenth input reads "Input 17".
    EXPECT_EQ(mProxies->GetProxies(INPUT_CHANNEL).At(17)->GetConsistentUniqueName(), QStringLiteral("Input 17"));
    EXPECT_EQ(mProxies->GetProxies(DCA_CHANNEL).At(23)->GetConsistentUniqueName(), QStringLiteral("DCA 23"));
    EXPECT_EQ(mProxies->GetProxies(MIDI_STRIP_CHANNEL).At(2)->GetConsistentUniqueName(), QStringLiteral("MIDI 2"));

    cTraceCollector traces;
    // A strip type without a name yields an empty type part, and the separating space stays, hence
    // " 1". The collector is made before the name is asked for, and the single call below accounts
    // for the single trace.
    cChannelProxy odd(sChannelStripKey{STEREO_PAFL_CHANNEL, 1}, mChannels.get(), mMixer);
    EXPECT_EQ(odd.GetConsistentUniqueName(), QStringLiteral(" 1"));
    EXPECT_EQ(traces.Count("Unhandled Channel Type in GetChannelTypeName 18"), 1);
}
} // namespace
