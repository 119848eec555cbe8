// The 291 UI channels: lookups over every strip type, stepping, stereo
// pairs shown by their left half, texts, and a configuration change that
// re-keys the same objects in place with the signals a screen follows.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// 10 mono groups, 10 mono auxes, stereo LR main, one PAFL bus.
sMixerConfigurationSettings ChannelTestMixer()
{
    // The arguments run, as far as the tests below bear out, from mono groups through mono and
    // stereo FX sends (third and fourth) to mono and stereo auxes (fifth and sixth), then the main
    // mode and whether the main is stereo.
    return MakeMixerConfiguration(10, 0, 0, 0, 10, 0, 1, true, 0, 0, 1);
}

sInputConfigurationSettings ChannelTestPairs()
{
    sInputConfigurationSettings input;
    // The index counts pairs, not channels: pair 1 covers zero-based inputs 2 and 3, the desk's
    // inputs 3/4. The tests rely on this being the single stereo pair.
    input.mStereo[1] = 1;
    return input;
}

// The channel manager holds a plain pointer to the name manager, so the name manager is made first
// and released last. Tests that need another mixer reconfigure this same manager rather than make
// a second one.
class ChannelManager : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The lock covers just the making of the name manager; the inner scope ends it before
            // the configuration calls that follow. TearDown does the same around the release.
            cSyscallPollLocker lock;
            mNames.reset(new cUINameColourManager);
        }
        // Name manager and channel manager are given the same pairs, so both agree on which inputs
        // share a strip.
        mNames->SetInputConfiguration(ChannelTestPairs());
        mManager.reset(new cChannelManager(ChannelTestMixer(), ChannelTestPairs(), mNames.get()));
    }
    void TearDown() override
    {
        // The order is the reverse of creation: the channels go while the name manager they point
        // to still exists, and the core goes after both.
        mManager.reset();
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        mCore.reset();
    }

    // Made by the member initialiser, so the core already exists when SetUp creates the name
    // manager. GoogleTest builds a new fixture for every test, so no state carries over.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cUINameColourManager> mNames;
    std::unique_ptr<cChannelManager> mManager;
};

TEST_F(ChannelManager, MakesEveryChannelOnce)
{
    // The sizes add up to the full set: 128 + 64 + 32 + 24 + 8 + 3 + 32 = 291. The 64 mix outputs
    // exist even though this mixer uses far fewer.
    EXPECT_EQ(mManager->GetAllInputChannels().size(), 128);
    EXPECT_EQ(mManager->GetAllMixOutputChannels().size(), 64);
    EXPECT_EQ(mManager->GetAllFXReturnChannels().size(), 32);
    EXPECT_EQ(mManager->GetDCAChannels().size(), 24);
    EXPECT_EQ(mManager->GetMuteGroupChannels().size(), 8);
    EXPECT_EQ(mManager->GetMonitorChannels().size(), 3);
    EXPECT_EQ(mManager->GetMIDIStripChannels().size(), 32);
    // Mute groups have no strip type of their own: they continue the DCA numbering after the 24
    // DCAs, so group 1 is number 24 and group 8 is number 31.
    EXPECT_EQ(mManager->GetMuteGroupChannels()[0]->GetChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    EXPECT_EQ(mManager->GetMuteGroupChannels()[0]->GetName(), QStringLiteral("Mute Group 1"));
    EXPECT_EQ(mManager->GetMuteGroupChannels()[7]->GetColour(), QColor(45, 45, 45));
    const QList<cChannel *> monitors = mManager->GetMonitorChannels();
    // Both halves of the stereo monitor carry one key, so a key alone can't tell them apart; the
    // left-hand flag does. The visible list therefore drops entry 2.
    EXPECT_EQ(monitors[1]->GetChannelStripKey(), monitors[2]->GetChannelStripKey());
    EXPECT_TRUE(monitors[1]->IsLeftHandSide());
    EXPECT_FALSE(monitors[2]->IsLeftHandSide());
    EXPECT_EQ(mManager->GetVisibleMonitorChannels(), (QList<cChannel *>{monitors[0], monitors[1]}));
}

TEST_F(ChannelManager, LooksUpEveryKindOfKey)
{
    struct sCase
    {
        const char *mWhat;
        sChannelStripKey mKey;
        const QList<cChannel *> *mList; // null: no channel
        // A value of -1 leaves the list position open and compares the key of the found channel
        // instead. It is ignored when no channel is expected.
        int mIndex;
        // How many "unknown channel type" traces the lookup must leave. Some failed lookups are
        // silent and others are traced, and both outcomes are pinned.
        int mTraces;
    };
    // FX returns take two entries each, left half first, so return 6 (number 5) is found at 5 * 2
    // = 10. Number 16 would need entry 32, one past the end of the list. For wedge and IEM the
    // number doesn't select the entry: 3 still gives monitor 0 and 7 gives monitor 1. Input 129,
    // unconfigured groups and the unused key give null without a trace, while numbers past the FX
    // returns, DCAs and MIDI strips, and unknown types, give null with one.
    const sCase cases[] = {
        {"input 1", {INPUT_CHANNEL, 0}, &mManager->GetAllInputChannels(), 0, 0},
        {"right half of input pair 3/4", {INPUT_CHANNEL, 3}, &mManager->GetAllInputChannels(), 3, 0},
        {"input 129", {INPUT_CHANNEL, 128}, nullptr, 0, 0},
        {"mono group 1", {MONO_GROUP_CHANNEL, 0}, &mManager->GetAllMixOutputChannels(), -1, 0},
        {"mono group 11, not configured", {MONO_GROUP_CHANNEL, 10}, nullptr, 0, 0},
        {"stereo group 1, not configured", {STEREO_GROUP_CHANNEL, 0}, nullptr, 0, 0},
        {"FX return 6", {FX_RETURN_CHANNEL, 5}, &mManager->GetAllFXReturnChannels(), 10, 0},
        {"FX return 17", {FX_RETURN_CHANNEL, 16}, nullptr, 0, 1},
        {"DCA 24", {DCA_CHANNEL, 23}, &mManager->GetDCAChannels(), 23, 0},
        {"mute group 1", {DCA_CHANNEL, 24}, &mManager->GetMuteGroupChannels(), 0, 0},
        {"mute group 8", {DCA_CHANNEL, 31}, &mManager->GetMuteGroupChannels(), 7, 0},
        {"DCA 33", {DCA_CHANNEL, 32}, nullptr, 0, 1},
        {"wedge", {MONO_WEDGE_CHANNEL, 3}, &mManager->GetMonitorChannels(), 0, 0},
        {"IEM 8", {STEREO_IEM_CHANNEL, 7}, &mManager->GetMonitorChannels(), 1, 0},
        {"MIDI strip 32", {MIDI_STRIP_CHANNEL, 31}, &mManager->GetMIDIStripChannels(), 31, 0},
        {"MIDI strip 33", {MIDI_STRIP_CHANNEL, 32}, nullptr, 0, 1},
        {"type 9", {eChannelStripType(9), 0}, nullptr, 0, 1},
        {"type 17", {eChannelStripType(17), 0}, nullptr, 0, 1},
        {"no strip", UNUSED_CHANNEL_KEY, nullptr, 0, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Made inside the loop and ahead of the lookup, so the count belongs to this one case.
        cTraceCollector traces;
        cChannel *channel = mManager->GetChannel(c.mKey);
        EXPECT_EQ(traces.Count(QStringLiteral("Asking for unknown channel type - ")), c.mTraces);
        if (c.mList == nullptr)
        {
            EXPECT_EQ(channel, nullptr);
            continue;
        }
        // A failed ASSERT leaves the whole test, which keeps the comparisons below from using a
        // null channel.
        ASSERT_NE(channel, nullptr);
        if (c.mIndex >= 0)
            EXPECT_EQ(channel, c.mList->at(c.mIndex));
        else
            EXPECT_EQ(channel->GetChannelStripKey(), c.mKey);
    }
}

TEST_F(ChannelManager, StereoPairsAreShownByTheirLeftHalfAndSteppingStops)
{
    const QList<cChannel *> inputs = mManager->GetAllInputChannels();
    const QList<cChannel *> visible = mManager->GetVisibleInputChannels();
    // 128 inputs less the one hidden right half.
    EXPECT_EQ(visible.size(), 127);
    EXPECT_TRUE(visible.contains(inputs[2]));
    EXPECT_FALSE(visible.contains(inputs[3]));
    EXPECT_EQ(inputs[3]->GetPairedChannel(), inputs[2]);
    EXPECT_EQ(inputs[0]->GetPairedChannel(), nullptr) << "a mono channel has no partner";

    const QList<cChannel *> monitors = mManager->GetMonitorChannels();
    EXPECT_EQ(mManager->GetNextChannel(monitors[0]), monitors[1]);
    EXPECT_EQ(mManager->GetPreviousChannel(monitors[1]), monitors[0]);
    // The right monitor half steps to itself, unlike the hidden input half below, which goes back
    // to the first input.
    EXPECT_EQ(mManager->GetNextChannel(monitors[2]), monitors[2]);
    EXPECT_EQ(mManager->GetNextChannel(inputs[3]), inputs[0]) << "a hidden half steps to the first";
    // Stepping doesn't wrap round: the last input is its own successor and the first its own
    // predecessor.
    EXPECT_EQ(mManager->GetNextChannel(inputs[127]), inputs[127]);
    EXPECT_EQ(mManager->GetPreviousChannel(inputs[0]), inputs[0]);
    EXPECT_EQ(mManager->GetNextChannel(inputs[1]), inputs[2]);
}

TEST_F(ChannelManager, TextsOfTheStrips)
{
    const QList<cChannel *> inputs = mManager->GetAllInputChannels();
    struct sCase
    {
        const char *mWhat;
        cChannel *mChannel;
        const char *mShort;
        const char *mReallyShort;
        const char *mNumber;
        const char *mPart;
    };
    // Numbers shown are one higher than the key: DCA number 9 reads "DCA10". A stereo input shows
    // both numbers of its pair on either half, but the really short form keeps just the first, so
    // 3/4 becomes "SIp3". Looking up FX return 2 by key yields its left half, hence the part "L".
    // The main has the number "1/2" yet leaves it out of its names.
    const sCase cases[] = {
        {"mono input 12", inputs[11], "Ip12", "Ip12", "12", ""},
        {"left of pair 3/4", inputs[2], "StIp3/4", "SIp3", "3/4", "L"},
        {"right of pair 3/4", inputs[3], "StIp3/4", "SIp3", "3/4", "R"},
        {"FX return 2", mManager->GetChannel(FX_RETURN_CHANNEL, 1), "FXRet2", "FXR2", "2", "L"},
        {"DCA 10", mManager->GetChannel(DCA_CHANNEL, 9), "DCA10", "DCA10", "10", ""},
        {"wedge", mManager->GetMonitorChannels()[0], "PAFL", "PAFL", "", ""},
        {"IEM right", mManager->GetMonitorChannels()[2], "PAFL", "PAFL", "", "R"},
        {"main left", mManager->GetChannel(MAIN_CHANNEL, 0), "Main", "Main", "1/2", "L"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ASSERT_NE(c.mChannel, nullptr);
        EXPECT_EQ(c.mChannel->ShortName(), QString::fromLatin1(c.mShort));
        EXPECT_EQ(c.mChannel->reallyShortName(), QString::fromLatin1(c.mReallyShort));
        EXPECT_EQ(c.mChannel->GetChannelNumberString(), QString::fromLatin1(c.mNumber));
        EXPECT_EQ(c.mChannel->GetPart(), QString::fromLatin1(c.mPart));
    }
    // An alpha above 255 gives an invalid default colour instead of being clamped.
    EXPECT_EQ(inputs[11]->getQColorWithAlpha(300), QColor());
    EXPECT_EQ(inputs[11]->getQColorWithAlpha(100).alpha(), 100);
}

// QML asks a channel which text colour stands out on it, through the
// meta-object as a binding would.
TEST_F(ChannelManager, QmlGetsTheContrastRatioOfTwoColoursFromAChannel)
{
    cChannel *channel = mManager->GetAllInputChannels()[0];
    struct sCase
    {
        const char *mWhat;
        QColor mFirst;
        QColor mSecond;
        double mRatio;
    };
    // The expected values follow (first + 0.05) / (second + 0.05) on the luminances: white over
    // black is 1.05 / 0.05 = 21. Swapping the colours gives the reciprocal, so callers must pass
    // them in the order they mean.
    const sCase cases[] = {
        {"white over black", Qt::white, Qt::black, 21.0},
        {"first over second, not ordered", Qt::black, Qt::white, 1.0 / 21.0},
        // Red 0xFF: luminance 0.2126; the ratio to white is 1.05 / 0.2626.
        {"white over red", Qt::white, QColor(255, 0, 0), 1.05 / 0.2626},
        // 10 of 255 lies at or below the 0.03928 threshold: linear part.
        {"a dark grey", QColor(10, 10, 10), Qt::black, (10.0 / 255.0 / 12.92 + 0.05) / 0.05},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // No contrast ratio can be negative, so a return value that was never written can't pass
        // for a result.
        double ratio = -1.0;
        // The call succeeds only if the method is known to the meta-object under this name and
        // signature. A direct connection is needed because a queued call can't deliver a return
        // value.
        ASSERT_TRUE(QMetaObject::invokeMethod(channel, "getContrastRatio", Qt::DirectConnection,
                                              Q_RETURN_ARG(double, ratio), Q_ARG(QColor, c.mFirst),
                                              Q_ARG(QColor, c.mSecond)));
        EXPECT_NEAR(ratio, c.mRatio, 1e-9);
    }
}

TEST_F(ChannelManager, NamesComeFromTheNameManagerAndTheRightHalfReadsTheLeft)
{
    const QList<cChannel *> inputs = mManager->GetAllInputChannels();
    // The spy sits on the right half while the name is set on the left, so the one signal counted
    // shows that the change reaches the partner.
    QSignalSpy named(inputs[3], &cChannel::ChannelNameChanged);
    inputs[2]->SetName(QStringLiteral("Keys"));
    EXPECT_EQ(inputs[3]->GetName(), QStringLiteral("Keys"));
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named[0][0].toString(), QStringLiteral("Keys"));
    inputs[2]->SetLCDColour(LCD_BACKLIGHT_MAGENTA);
    EXPECT_EQ(inputs[3]->GetColour(), QColor(0xA0, 0x2D, 0x98));
    // Mute groups keep their fixed names.
    cChannel *group = mManager->GetMuteGroupChannels()[0];
    group->SetName(QStringLiteral("Drums"));
    EXPECT_EQ(group->GetName(), QStringLiteral("Mute Group 1"));
}

TEST_F(ChannelManager, AMixerChangeRekeysTheSameObjectsInPlace)
{
    // Four mono auxes, then four stereo auxes: mix 5 becomes the right half
    // of a stereo aux.
    const sMixerConfigurationSettings before = MakeMixerConfiguration(0, 0, 0, 0, 20, 0, 1, true, 0, 0, 1);
    // The four mono auxes take mixes 0 to 3 and the first stereo aux takes 4 and 5, so mix 5
    // changes from a mono strip to a right half.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(0, 0, 0, 0, 4, 4, 1, true, 0, 0, 1);
    ASSERT_EQ(before.GetChannelStripTypeFromMixNumber(5), MONO_AUX_CHANNEL) << "the test's premise";
    ASSERT_EQ(after.GetChannelStripTypeFromMixNumber(5), STEREO_AUX_CHANNEL);
    ASSERT_FALSE(after.IsMixChannelStereoLHS(5));
    // Applied before the recorders are connected, so the signals of this first change don't end up
    // in the list.
    mManager->NewMixerConfiguration(before, ChannelTestPairs(), false);

    cChannel *mix = mManager->GetAllMixOutputChannels()[5];
    cChannel *input = mManager->GetAllInputChannels()[0];
    std::vector<std::string> order;
    // Makes a slot that appends a fixed word, so the signals of several kinds land in one list in
    // the order they arrive.
    const auto record = [&order](const char *what) { return [&order, what] { order.push_back(what); }; };
    QObject::connect(mix, &cChannel::ChannelStripKeyChanged, record("key"));
    QObject::connect(mix, &cChannel::StereoChanged, [&order](bool on) { order.push_back(on ? "stereo" : "mono"); });
    QObject::connect(mix, &cChannel::LeftHandSideChanged,
                     [&order](bool left) { order.push_back(left ? "left" : "right"); });
    QObject::connect(mix, &cChannel::partChanged, record("part"));
    QObject::connect(mix, &cChannel::IsMutedChanged, record("muted"));
    // The part signal is the telling one to watch: as the repeat below shows, a mix sends it even
    // when nothing about it changed. A count of zero therefore means the inputs weren't re-keyed
    // at all.
    QSignalSpy inputChanged(input, &cChannel::partChanged);

    mManager->NewMixerConfiguration(after, ChannelTestPairs(), false);
    EXPECT_EQ(mManager->GetAllMixOutputChannels()[5], mix) << "channels are never made again";
    // The key must be announced exactly once; for stereo and side it is enough that they are
    // announced, in whatever order.
    EXPECT_EQ(std::count(order.begin(), order.end(), "key"), 1);
    EXPECT_NE(std::find(order.begin(), order.end(), "stereo"), order.end());
    EXPECT_NE(std::find(order.begin(), order.end(), "right"), order.end());
    EXPECT_FALSE(mix->IsVisible());
    EXPECT_EQ(mix->GetStripType(), STEREO_AUX_CHANNEL);
    EXPECT_EQ(inputChanged.count(), 0) << "a mixer change leaves the inputs alone";

    // The same configuration again: only the part and the mute are told.
    order.clear();
    // The recorders are still connected, so the exact comparison also rules out a repeated key,
    // stereo or side signal.
    mManager->NewMixerConfiguration(after, ChannelTestPairs(), false);
    EXPECT_EQ(order, (std::vector<std::string>{"part", "muted"}));

    // A mix beyond the configuration becomes invalid and stops following
    // its old name.
    const sChannelStripKey oldKey = before.GetChannelStripKeyFromMixNumber(17);
    ASSERT_NE(oldKey.mChannelStripType, NO_CHANNEL_STRIP) << "the test's premise";
    ASSERT_EQ(after.GetChannelStripTypeFromMixNumber(17), NO_CHANNEL_STRIP);
    cChannel *beyond = mManager->GetAllMixOutputChannels()[17];
    EXPECT_FALSE(beyond->IsValid());
    EXPECT_FALSE(beyond->IsVisible());
    // An entry left under the old key would keep passing that strip's name changes to a channel
    // that no longer shows it.
    EXPECT_TRUE(mNames->GetNameListeners(oldKey).isEmpty());
}
TEST_F(ChannelManager, TheUnusedFourthMainBusShowsNoStrip)
{
    // The modes with four main buses and three mains leave the fourth bus
    // without a strip; 5.1 uses all of its buses.
    const struct
    {
        const char *mName;
        UBYTE mMode;
        bool mStereoMain;
        // Whether main number 3 is expected to be a real strip; every check on the fourth bus
        // below follows from it.
        bool mFourthIsAMain;
    } cases[] = {{"LR+Msum", 2, true, false}, {"LR+M", 3, true, false}, {"LCR", 4, true, false},
                 {"LCR mono", 4, false, false}, {"LCR+", 6, true, false}, {"5.1", 5, true, true}};
    const sChannelStripKey fourth{MAIN_CHANNEL, 3};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sMixerConfigurationSettings mixer =
            MakeMixerConfiguration(2, 0, 0, 0, 2, 0, c.mMode, c.mStereoMain, 0, 0, 1);
        // All modes run through the same manager, so 5.1, coming last, also shows that a strip
        // which was invalid becomes valid and listens again.
        mManager->NewMixerConfiguration(mixer, ChannelTestPairs(), false);
        const QList<cChannel *> &mixes = mManager->GetAllMixOutputChannels();
        int first = 0;
        // The size check ends the search if the configuration has no main; the assertion on the
        // index then fails before the list is read.
        while (first < mixes.size() && mixer.GetChannelStripTypeFromMixNumber(UBYTE(first)) != MAIN_CHANNEL)
            ++first;
        ASSERT_EQ(first, 4) << "the test's premise: the mains follow two groups and two auxes";
        // The mixer configuration reports a key for the fourth bus in every one of these modes.
        // Its key alone therefore doesn't tell whether the strip is in use, and the channel has to
        // decide that by the mode.
        ASSERT_EQ(mixer.GetChannelStripKeyFromMixNumber(UBYTE(first + 3)), fourth) << "the test's premise";

        cChannel *channel = mixes[first + 3];
        const QList<cChannel *> visible = mManager->GetVisibleMixOutputChannels();
        EXPECT_EQ(channel->IsValid(), c.mFourthIsAMain);
        EXPECT_EQ(channel->IsVisible(), c.mFourthIsAMain);
        EXPECT_EQ(visible.contains(channel), c.mFourthIsAMain);
        // Names and colours have separate listener lists, and the channel must join or leave both
        // together.
        EXPECT_EQ(mNames->GetNameListeners(fourth).contains(channel), c.mFourthIsAMain);
        EXPECT_EQ(mNames->GetColourListeners(fourth).contains(channel), c.mFourthIsAMain);
        if (c.mFourthIsAMain)
            EXPECT_EQ(channel->GetChannelStripKey(), fourth);
        else
            EXPECT_EQ(channel->GetChannelStripKey(), UNUSED_CHANNEL_KEY);
        EXPECT_TRUE(visible.contains(mixes[first])) << "main 0";
        EXPECT_TRUE(visible.contains(mixes[first + 2])) << "main 2";
    }
}

TEST_F(ChannelManager, ListsTheFXSendsAndAListsVisibleChannelsOfOneTypeAndPairsAnyList)
{
    // Two mono groups, two mono FX sends, two stereo FX sends.
    mManager->NewMixerConfiguration(MakeMixerConfiguration(2, 0, 2, 2, 0, 0, 1, true, 0, 0, 1), ChannelTestPairs(),
                                    false);
    QList<sChannelStripKey> sends;
    // The four sends occupy six mixes, but a stereo send is listed once, not once for each half.
    for (const cChannel *channel : mManager->GetAllFXSendChannels())
        sends.append(channel->GetChannelStripKey());
    EXPECT_EQ(sends, (QList<sChannelStripKey>{{MONO_FX_SEND_CHANNEL, 0},
                                              {MONO_FX_SEND_CHANNEL, 1},
                                              {STEREO_FX_SEND_CHANNEL, 0},
                                              {STEREO_FX_SEND_CHANNEL, 1}}));

    // Inputs 3/4 are a pair: only its left half shows; the count cuts the list.
    const QList<cChannel *> &inputs = mManager->GetAllInputChannels();
    // The count limits how many channels are looked at, not how many are returned: of inputs 0 to
    // 4 the hidden number 3 drops out, leaving four, and input 5 isn't fetched to make up for it.
    EXPECT_EQ(cChannelManager::GetVisibleChannels(inputs, 5, INPUT_CHANNEL),
              (QList<cChannel *>{inputs[0], inputs[1], inputs[2], inputs[4]}));
    EXPECT_TRUE(cChannelManager::GetVisibleChannels(inputs, 5, MONO_GROUP_CHANNEL).isEmpty());
    const QList<cChannel *> &mixes = mManager->GetAllMixOutputChannels();
    // The two mono groups come first, so the mono FX sends are mixes 2 and 3.
    EXPECT_EQ(cChannelManager::GetVisibleChannels(mixes, 64, MONO_FX_SEND_CHANNEL),
              (QList<cChannel *>{mixes[2], mixes[3]}));
    // Nothing is filtered here: hidden right halves and unconfigured mixes stay in the list.
    EXPECT_EQ(cChannelManager::GetAllChannels(mixes), mixes);

    // Three channels of no manager: the first two become partners, the third
    // stays alone; each is synchronised once.
    QObject owner;
    const QList<cChannel *> loose{new cChannel(cChannel::INPUT_KIND, 2, mNames.get(), &owner),
                                  new cChannel(cChannel::INPUT_KIND, 3, mNames.get(), &owner),
                                  new cChannel(cChannel::INPUT_KIND, 4, mNames.get(), &owner)};
    // Pairing goes by the channel's own number, not its place in the list: numbers 2 and 3 form
    // stereo pair 1, while number 4 begins pair 2, which is mono.
    cChannelManager::PairChannels(loose, ChannelTestMixer(), ChannelTestPairs());
    EXPECT_EQ(loose[0]->GetPairedChannel(), loose[1]);
    EXPECT_EQ(loose[1]->GetPairedChannel(), loose[0]);
    EXPECT_EQ(loose[2]->GetPairedChannel(), nullptr);
    EXPECT_TRUE(loose[0]->IsStereo());
    EXPECT_FALSE(loose[1]->IsLeftHandSide());
    // A channel without a partner still gets its key from the call.
    EXPECT_EQ(loose[2]->GetChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 4}));
}
} // namespace
