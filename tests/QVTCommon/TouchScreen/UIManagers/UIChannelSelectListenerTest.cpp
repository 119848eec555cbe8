// The selection listeners and the side-chain select object on a running
// core: the select listener links to a stand-in bank switcher manager,
// turns its states into the holder's selection on the GUI thread, sends
// selections made on screen, and drops short messages with a trace; the
// mapper listener gives the talkback state; the side-chain object links to
// a stand-in channel selector both ways.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Waits for a condition while the GUI thread's queued calls run.
bool SelectWaitWithEvents(const std::function<bool()> &condition)
{
    return WaitFor(
        [&] {
            QCoreApplication::processEvents();
            return condition();
        },
        10000);
}

// Holder with its own channel manager (inputs 3/4 a stereo pair), a
// stand-in bank switcher manager, and the two listeners, all linked.
class UIChannelSelectListenerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy and queued calls can only carry a type that Qt's meta-type system knows, so
        // the channel pointer is registered before any spy is made.
        qRegisterMetaType<cChannel *>("cChannel*");
        // The holder is one shared instance. Deleting it first gives each test a new one, with no
        // selection left over from the test before.
        cUIManagerHolder::DeleteInstance();
        mHolder = cUIManagerHolder::Instance();
        sInputConfigurationSettings pairs;
        // Index 1 is the second pair counted from zero, so it covers channel numbers 2 and 3,
        // which are inputs 3/4. Number 2 is the left half, to which a selection of 3 must resolve.
        pairs.mStereo[1] = true;
        mChannels = std::make_unique<cChannelManager>(sMixerConfigurationSettings::Default(), pairs, nullptr);
        // The holder gets a plain pointer while mChannels keeps ownership, so the channel manager
        // has to live until TearDown has taken the pointer back.
        mHolder->SetChannelManager(mChannels.get());
        {
            cSyscallPollLocker lock;
            mBanks = std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x30);
            mSelect = MakeNetObject<cUIChannelSelectListener>(mHolder);
            mMapper = MakeNetObject<cUIChannelMapperListener>(mHolder);
        }
        // The links are made by messages, so a test may start only when these have been handled.
        // The first test reads the recorded syncs without any further wait.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        // The order follows who points to whom: the holder lets go of the channel manager, the
        // listeners go before the holder they were built with, and the channels are freed last
        // because the holder's selections point into them.
        mHolder->SetChannelManager(nullptr);
        {
            cSyscallPollLocker lock;
            mSelect.reset();
            mMapper.reset();
            mBanks.reset();
        }
        cUIManagerHolder::DeleteInstance();
        mChannels.reset();
    }

    // The surface changes one of its parameters.
    void SurfaceSends(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(UWORD(payload.size()));
        change.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], int(i));
        mBanks->Publish(parameter, change);
    }
    // Gives the manager's own object, so the tests compare pointers: the holder must show this
    // very channel.
    cChannel *Channel(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }

    // Declared first, so the core is built before the objects that run on it and destroyed after
    // them.
    cCoreRunner mCore;
    cUIManagerHolder *mHolder = nullptr;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cProbe> mBanks;
    tNetObjectPtr<cUIChannelSelectListener> mSelect;
    tNetObjectPtr<cUIChannelMapperListener> mMapper;
};

TEST_F(UIChannelSelectListenerTest, LinksToTheBankSwitcherWithSyncOnTheFourParameters)
{
    // Sync asks the surface for each current state once the link exists.
    std::vector<std::pair<UWORD, UWORD>> synced;
    for (const cProbe::sSync &sync : mBanks->mSyncs)
        synced.emplace_back(sync.mSourceMethod, sync.mDestinationMethod);
    // Each pair is the surface's parameter and the listener's method fed by it: the selected
    // channel, the mix channel, the strip and the spill. Comparing whole vectors also fixes the
    // order in which the links are made.
    EXPECT_EQ(synced, (std::vector<std::pair<UWORD, UWORD>>{
                          {0x1005, 0x1000}, {0x1006, 0x1001}, {0x1014, 0x1002}, {0x101E, 0x1003}}));
    cSyscallPollLocker lock;
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1005), 1);
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x101E), 1);
    // Three links go both ways, the spill one only from the surface.
    EXPECT_EQ(mSelect->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mSelect->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mSelect->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(mSelect->GetNumberOfInformListItems(0x1003), 0);
}

TEST_F(UIChannelSelectListenerTest, SurfaceSelectionsBecomeTheHoldersLeftHalves)
{
    QSignalSpy channel(mHolder, &cUIManagerHolder::ChannelChanged);
    SurfaceSends(0x1005, {INPUT_CHANNEL, 3}); // the right half of inputs 3/4
    ASSERT_TRUE(SelectWaitWithEvents([&] { return channel.count() == 1; }));
    EXPECT_EQ(mHolder->GetSelectedChannel(), Channel(INPUT_CHANNEL, 2));
    // Number 3 has already resolved to channel 2, so this message leaves the selection as it is.
    // The mix message sent after it serves as a marker: once the mix channel is there, this one
    // has been handled too and the count below is meaningful.
    SurfaceSends(0x1005, {INPUT_CHANNEL, 2});
    SurfaceSends(0x1006, {MONO_AUX_CHANNEL, 4});
    ASSERT_TRUE(SelectWaitWithEvents([&] { return mHolder->GetCurrentMixChannel() != nullptr; }));
    EXPECT_EQ(mHolder->GetCurrentMixChannel(), Channel(MONO_AUX_CHANNEL, 4));
    EXPECT_EQ(channel.count(), 1) << "the left half again is no change";

    QSignalSpy strip(mHolder, &cUIManagerHolder::StripSelected);
    // The three bytes are strip, bank and layer. The same message goes out twice because strips,
    // unlike channels, are announced without a check for change.
    SurfaceSends(0x1014, {7, BANK_RIGHT, 2});
    SurfaceSends(0x1014, {7, BANK_RIGHT, 2});
    ASSERT_TRUE(SelectWaitWithEvents([&] { return strip.count() == 2; })) << "every strip message is announced";
    EXPECT_EQ(mHolder->GetCurrentlySelectedStrip(), 7);
    EXPECT_EQ(mHolder->GetCurrentlySelectedBank(), BANK_RIGHT);
    EXPECT_EQ(mHolder->GetCurrentlySelectedLayer(), 2);
}

TEST_F(UIChannelSelectListenerTest, SpillOfTypeNineClearsTheSpillOnlyWhenOneIsSet)
{
    QSignalSpy spill(mHolder, &cUIManagerHolder::SpillChannelChanged);
    // Type 9 means no spill. This one comes while none is set and must stay silent. The DCA spill
    // sent after it shows when it has been handled, so the single signal counted below belongs to
    // the DCA alone.
    SurfaceSends(0x101E, {9, 0});
    SurfaceSends(0x101E, {DCA_CHANNEL, 5});
    ASSERT_TRUE(SelectWaitWithEvents([&] { return mHolder->GetSpillChannel() != nullptr; }));
    EXPECT_EQ(mHolder->GetSpillChannel(), Channel(DCA_CHANNEL, 5));
    EXPECT_EQ(spill.count(), 1) << "clearing nothing announces nothing";
    // The number after type 9 has no effect: 17 clears the spill as well. A spill is set by now,
    // so this time the change is announced.
    SurfaceSends(0x101E, {9, 17});
    ASSERT_TRUE(SelectWaitWithEvents([&] { return spill.count() == 2; }));
    EXPECT_EQ(mHolder->GetSpillChannel(), nullptr);
}

TEST_F(UIChannelSelectListenerTest, SelectChannelSendsThreeBytesAndSelectsAtOnce)
{
    QSignalSpy channel(mHolder, &cUIManagerHolder::ChannelChanged);
    // The checks that follow neither settle the core nor run events, so the holder must have
    // changed, and its signal must have been given, before this call returns.
    mSelect->SelectChannel({INPUT_CHANNEL, 3});
    EXPECT_EQ(mHolder->GetSelectedChannel(), Channel(INPUT_CHANNEL, 2)) << "without waiting for the echo";
    EXPECT_EQ(channel.count(), 1);
    mSelect->SelectChannel({INPUT_CHANNEL, 2});
    EXPECT_EQ(channel.count(), 1) << "the same channel emits nothing";
    // The unused key resolves to no channel. Going from channel 2 to null is a change, which gives
    // the second signal.
    mSelect->SelectChannel(UNUSED_CHANNEL_KEY);
    EXPECT_EQ(mHolder->GetSelectedChannel(), nullptr);
    EXPECT_EQ(channel.count(), 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mBanks->ReceivedWithMethod(0x1005);
    ASSERT_EQ(sent.size(), 3u) << "every selection goes to the surface, a repeat too";
    // The surface gets the key as it was picked, so 3 is sent although the holder selected the
    // left half, 2. Only the holder maps to left halves and filters repeats, which is why three
    // messages stand against two signals.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{INPUT_CHANNEL, 3, 0}));
    EXPECT_EQ(sent[1].mPayload, (std::vector<UBYTE>{INPUT_CHANNEL, 2, 0}));
    EXPECT_EQ(sent[2].mPayload, (std::vector<UBYTE>{0, 0, 0}));
    EXPECT_EQ(mSelect->GetSelectedChannel(), UNUSED_CHANNEL_KEY);
}

TEST_F(UIChannelSelectListenerTest, ShortMessagesAreDroppedWithOneTraceEach)
{
    QSignalSpy channel(mHolder, &cUIManagerHolder::ChannelChanged);
    QSignalSpy strip(mHolder, &cUIManagerHolder::StripSelected);
    QSignalSpy talkback(mHolder, &cUIManagerHolder::TalkbackStateChanged);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mSelect->GetHandle(), {
                                                                                    {"empty channel", 0x1000, {}},
                                                                                    {"one-byte channel", 0x1000, {1}},
                                                                                    {"one-byte mix", 0x1001, {4}},
                                                                                    {"two-byte strip", 0x1002, {1, 2}},
                                                                                    {"one-byte spill", 0x1003, {9}},
                                                                                }));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mMapper->GetHandle(), {{"empty talkback", 0x1000, {}}}));
    // Queued calls have to run before the counts are read. A change announced by mistake would
    // otherwise still be waiting, and the zeros would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(channel.count(), 0);
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(talkback.count(), 0);
    EXPECT_EQ(mHolder->GetCurrentMixChannel(), nullptr);
}

// A key no channel has resolves to no channel: the holder drops the strip it
// showed and says so, as for any other change, without an error line.
TEST_F(UIChannelSelectListenerTest, AKeyOfNoChannelLeavesNothingSelected)
{
    const struct
    {
        const char *mName;
        UWORD mSurfaceParameter;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"type 9", 0x1005, {9, 0}},
        {"type 0x63", 0x1005, {0x63, 1}},
        {"FX return 16", 0x1005, {FX_RETURN_CHANNEL, 16}},
        {"DCA 32", 0x1006, {DCA_CHANNEL, 32}},
        {"MIDI strip 32", 0x1006, {MIDI_STRIP_CHANNEL, 32}},
        {"a PAFL spill", 0x101E, {STEREO_PAFL_CHANNEL, 0}},
    };
    // Picks the holder's getter that belongs to a surface parameter. The spill is the fallback,
    // which fits because 0x101E is the only other parameter in the table.
    const auto shown = [this](UWORD parameter) {
        return parameter == 0x1005   ? mHolder->GetSelectedChannel()
               : parameter == 0x1006 ? mHolder->GetCurrentMixChannel()
                                     : mHolder->GetSpillChannel();
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Each case starts from a real channel, so that going to nothing is a visible change.
        // Without this the second case would begin at null, where the first one ended, and no
        // signal would come. Input number 6 is outside the stereo pair, so it resolves to itself.
        SurfaceSends(c.mSurfaceParameter, {INPUT_CHANNEL, 6});
        ASSERT_TRUE(SelectWaitWithEvents([&] { return shown(c.mSurfaceParameter) == Channel(INPUT_CHANNEL, 6); }));
        // The spies and the trace collector are made only after the starting channel has arrived,
        // which keeps its signal out of the counts.
        QSignalSpy selected(mHolder, &cUIManagerHolder::ChannelChanged);
        QSignalSpy mix(mHolder, &cUIManagerHolder::MixChannelChanged);
        QSignalSpy spill(mHolder, &cUIManagerHolder::SpillChannelChanged);
        cTraceCollector traces;
        SurfaceSends(c.mSurfaceParameter, c.mPayload);
        ASSERT_TRUE(SelectWaitWithEvents([&] { return shown(c.mSurfaceParameter) == nullptr; }));
        // The sum allows one signal over all three selections, so a change that also touched one
        // of the other two would be noticed here.
        EXPECT_EQ(selected.count() + mix.count() + spill.count(), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR")), 0);
    }
    // The listener keeps the key even when no channel has it, while the holder shows null. FX
    // return 16 was the last case on 0x1005; the cases after it used 0x1006 and 0x101E, which
    // leave this key alone.
    EXPECT_EQ(mSelect->GetSelectedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, 16})) << "the surface's last key";

    // The edges are taken.
    QSignalSpy channel(mHolder, &cUIManagerHolder::ChannelChanged);
    // Number 15 is the last FX return, one below the 16 refused above. The holder goes from null
    // to a channel, hence one signal.
    SurfaceSends(0x1005, {FX_RETURN_CHANNEL, 15});
    ASSERT_TRUE(SelectWaitWithEvents([&] { return channel.count() == 1; }));
    EXPECT_EQ(mSelect->GetSelectedChannel(), (sChannelStripKey{FX_RETURN_CHANNEL, 15}));
    EXPECT_EQ(mHolder->GetSelectedChannel(), Channel(FX_RETURN_CHANNEL, 15));
}

TEST_F(UIChannelSelectListenerTest, TalkbackBytesBecomeTheHoldersSignal)
{
    QSignalSpy talkback(mHolder, &cUIManagerHolder::TalkbackStateChanged);
    // The bytes alternate between on, off and on, so each is a change of state and three signals
    // are due whether or not a repeat would be announced.
    for (UBYTE value : {UBYTE(1), UBYTE(0), UBYTE(2)})
        ASSERT_TRUE(cCoreRunner::Post(mMapper->GetHandle(), 0x1000, {value}));
    ASSERT_TRUE(SelectWaitWithEvents([&] { return talkback.count() == 3; }));
    EXPECT_TRUE(talkback[0][0].toBool());
    EXPECT_FALSE(talkback[1][0].toBool());
    EXPECT_TRUE(talkback[2][0].toBool()) << "a bad byte reads as on";
}

// Two side-chain objects on one channel-selector stand-in.
class SideChainSelectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mSelector = std::make_unique<cProbe>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 219);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // Both side-chain objects go before the selector they are linked to, all under one lock.
        mPopup.reset();
        mPanel.reset();
        mSelector.reset();
    }
    tNetObjectPtr<cSideChainSelectQObject> Make(const char *name, bool compressor)
    {
        // The pointer is declared outside the block so that the object outlives the lock, which is
        // released before the link is made.
        tNetObjectPtr<cSideChainSelectQObject> object;
        {
            cSyscallPollLocker lock;
            object = MakeNetObject<cSideChainSelectQObject>(nullptr, name);
        }
        // The flag alone picks the selector's parameter here: false links to 0x102D for the gate,
        // true to 0x1075 for the compressor.
        object->LinkToChannelSelector(compressor);
        return object;
    }

    // First member again, so the core outlives the selector and both objects.
    cCoreRunner mCore;
    std::unique_ptr<cProbe> mSelector;
    tNetObjectPtr<cSideChainSelectQObject> mPopup;
    tNetObjectPtr<cSideChainSelectQObject> mPanel;
};

TEST_F(SideChainSelectTest, GateAndCompressorLinkToTheirOwnSelectorParameters)
{
    mPopup = Make(cSideChainSelectQObject::GATE_NAME, false);
    mPanel = Make(cSideChainSelectQObject::COMP_NAME, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UWORD> synced;
    for (const cProbe::sSync &sync : mSelector->mSyncs)
        synced.push_back(sync.mSourceMethod);
    EXPECT_EQ(synced, (std::vector<UWORD>{0x102D, 0x1075}));

    // A pick on the compressor's object reaches only the compressor's parameter.
    QSignalSpy gate(mPopup.get(), &cSideChainSelectQObject::NetworkSelectedSource);
    // The direct connection below runs its lambda in whichever thread gives the signal, and that
    // need not be this one. The mutex guards the vector for both sides.
    QMutex mutex;
    std::vector<sChannelStripKey> comp;
    QObject::connect(mPanel.get(), &cSideChainSelectQObject::NetworkSelectedSource, mPanel.get(),
                     [&](sChannelStripKey key) {
                         QMutexLocker lock(&mutex);
                         comp.push_back(key);
                     }, Qt::DirectConnection);
    mPanel->SetChannel({INPUT_CHANNEL, 9});
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        QMutexLocker lock(&mutex);
        EXPECT_EQ(comp, (std::vector<sChannelStripKey>{{INPUT_CHANNEL, 9}}));
    }
    EXPECT_EQ(gate.count(), 0);
    ASSERT_EQ(mSelector->ReceivedWithMethod(0x1075).size(), 1u);
    // The message is just type and number, two bytes, without the third zero byte that the select
    // listener sends.
    EXPECT_EQ(mSelector->ReceivedWithMethod(0x1075)[0].mPayload, (std::vector<UBYTE>{INPUT_CHANNEL, 9}));
    EXPECT_TRUE(mSelector->ReceivedWithMethod(0x102D).empty());
}

TEST_F(SideChainSelectTest, EveryObjectOnOneParameterHearsEachChangeAndARepeatIsSentAgain)
{
    mPopup = Make(cSideChainSelectQObject::GATE_NAME, false);
    // Both objects are linked with false and so share 0x102D, although their names differ.
    mPanel = Make("PrGate Side Chain Select", false);
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy popup(mPopup.get(), &cSideChainSelectQObject::NetworkSelectedSource);
    QSignalSpy panel(mPanel.get(), &cSideChainSelectQObject::NetworkSelectedSource);
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(2);
        change.SetLength(2);
        // Byte 0 is the channel type and byte 1 its number. This makes mono group 3, the same key
        // that the popup picks below.
        change.SetDataBufferUBYTE(MONO_GROUP_CHANNEL, 0);
        change.SetDataBufferUBYTE(3, 1);
        mSelector->Publish(0x102D, change);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(popup.count(), 1);
    EXPECT_EQ(panel.count(), 1);

    // The object has already heard this key from the selector, yet the pick is neither dropped nor
    // announced twice: the count goes from 1 to 2. The selector's record holds only what was sent
    // to it, so its own change above is not in it.
    mPopup->SetChannel({MONO_GROUP_CHANNEL, 3});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(popup.count(), 2) << "the same key is still sent and announced once";
    EXPECT_EQ(mSelector->ReceivedWithMethod(0x102D).size(), 1u);

    // A key takes two bytes, so a single byte is refused and the count stays at 2.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mPopup->GetHandle(), {{"one byte", 0x1000, {1}}}));
    EXPECT_EQ(popup.count(), 2);
}
} // namespace
