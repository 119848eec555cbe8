// The touch screen's listen manager on a running core, linked to stand-ins
// for the surface's bank switcher manager, switch manager and channel
// selector and for the rack's monitor manager, with the real channel model:
// a press on a listen point goes to the monitor manager, the listen point
// shows in the cached popup, the PAFL clear key cancels, and records too
// short for their point are dropped.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UIListenManagerTestDetail
{
// Strip numbers count from 0, so 2 is input 3, the first of the pair 3/4.
constexpr sChannelStripKey STEREO_INPUT_3_4{INPUT_CHANNEL, 2};
constexpr sChannelStripKey INPUT_1{INPUT_CHANNEL, 0};

// Puts the real listen manager between four probes. A test plays the surface or the rack by
// publishing from a probe, and checks what the listen manager sends by reading what a probe
// received. Popups are watched through the signals of mPopups.
class UIListenManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can record arguments of these types only once they are registered, under the
        // names the signals use.
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        // The environment is installed globally, so it must be in place before the channel model
        // is built, and TearDown takes it out again for the next test.
        cProjectAudioPointEnvironment::Install();
        sInputConfigurationSettings pairs;
        // The index counts pairs from 0: pair 0 is inputs 1 and 2, pair 1 is inputs 3 and 4.
        pairs.mStereo[1] = 1; // inputs 3 and 4
        mChannels = std::make_unique<cChannelManager>(sMixerConfigurationSettings::Default(), pairs, nullptr);
        {
            cSyscallPollLocker lock;
            // The probes carry the names the listen manager links to. Each size is larger than the
            // highest parameter offset used on that probe, for example 0xE0 against 0xDA on the
            // selector.
            mBanks = std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x20);
            mSwitches = std::make_unique<cProbe>(SurfaceObjectNames::SWITCH_MANAGER, 0x10);
            mSelector = std::make_unique<cProbe>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0xE0);
            mMonitor = std::make_unique<cProbe>(MonitorManagerProtocol::OBJECT_NAME, 2);
            mListen = MakeNetObject<cUIListenManager>(cUIListenManager::OBJECT_NAME, "", "", UBYTE(0), &mPopups);
            // The lookup keeps a bare pointer to the channel model, so mListen has to be destroyed
            // before mChannels.
            cChannelManager *channels = mChannels.get();
            mListen->SetChannelLookup([channels](const sChannelStripKey &key) { return channels->GetChannel(key); });
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Linking causes traffic of its own. Clearing the two probes whose messages are checked
        // lets the tests count from zero.
        mMonitor->Clear();
        mSwitches->Clear();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The listen manager goes first, while the probes it is linked to, the popups and the
            // channel model still exist.
            mListen.reset();
            mBanks.reset();
            mSwitches.reset();
            mSelector.reset();
            mMonitor.reset();
        }
        mChannels.reset();
        cAudioPointEnvironment::Install(nullptr);
    }

    // Publishes a parameter change as if the real object behind the probe had made it, and returns
    // once the core has settled.
    void Send(cProbe *from, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(UWORD(payload.size()));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            from->Publish(parameter, change);
        }
        // Settling comes after the lock is released; the dispatch thread cannot deliver anything
        // while it is held.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Plays the surface's listen key: parameter 0x1001 of the switch manager, one byte, 1 for on.
    void ListenKey(bool on) { Send(mSwitches.get(), 0x1001, {UBYTE(on ? 1 : 0)}); }

    template <class T> static T Arg(const QSignalSpy &spy, int index, int argument)
    {
        // Reads the stored value through its raw pointer with no type check, so T must be exactly
        // the signal's argument type. A wrong T would misread memory without a failure.
        return *static_cast<const T *>(spy.at(index).at(argument).constData());
    }
    // The listen texts end with this second line, since touching the popup cancels listening.
    static QString Cancel(const QString &text) { return text + QStringLiteral("\n(Touch here to cancel)"); }

    // Declared first so that it outlives the other members, even when SetUp stops halfway.
    cCoreRunner mCore;
    cNotificationPopupProxy mPopups;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cProbe> mBanks;
    std::unique_ptr<cProbe> mSwitches;
    std::unique_ptr<cProbe> mSelector;
    std::unique_ptr<cProbe> mMonitor;
    tNetObjectPtr<cUIListenManager> mListen;
};

TEST_F(UIListenManagerTest, LinksToTheSurfaceAndTheMonitorManager)
{
    cSyscallPollLocker lock;
    EXPECT_EQ(mListen->GetNumberOfParameters(), 5);
    // One entry in a probe's inform list means the listen manager hears that parameter. An entry
    // in the listen manager's own list is the way back.
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1015), 1);
    EXPECT_EQ(mSwitches->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mListen->GetNumberOfInformListItems(0x1002), 1) << "the listen key goes both ways";
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(0x10DA), 1);
    // The monitor manager has one source parameter for each PAFL system, and both are linked in
    // both directions.
    for (UWORD source : {0x1000, 0x1001})
    {
        EXPECT_EQ(mMonitor->GetNumberOfInformListItems(source), 1) << source;
        EXPECT_EQ(mListen->GetNumberOfInformListItems(source), 1) << source;
    }
    std::vector<std::pair<UWORD, UWORD>> synced;
    for (cProbe *probe : {mBanks.get(), mSwitches.get(), mSelector.get(), mMonitor.get()})
        for (const cProbe::sSync &sync : probe->mSyncs)
            synced.emplace_back(sync.mSourceMethod, sync.mDestinationMethod);
    // The PAFL number and both sources are fetched at the start. The listen key and the clear key
    // are linked without a sync, so their state at that moment is not asked for. The order follows
    // the loop over the probes.
    EXPECT_EQ(synced, (std::vector<std::pair<UWORD, UWORD>>{{0x1015, 0x1004}, {0x1000, 0x1000}, {0x1001, 0x1001}}));
}

TEST_F(UIListenManagerTest, APressOnTheGateOfAStereoInputListensThereAndShowsIt)
{
    QSignalSpy key(mListen.get(), &cUIListenManager::ListenSwitchStatusChanged);
    QSignalSpy current(mListen.get(), &cUIListenManager::CurrentPAFLSourceAndChannel);
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);

    // Listen off: a press is ignored.
    mListen->ChannelMonitorSourcePointClicked(MONITOR_GATE, STEREO_INPUT_3_4);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMonitor->Received().empty());

    ListenKey(true);
    ASSERT_EQ(key.count(), 1);
    EXPECT_TRUE(key.at(0).at(0).toBool());
    mListen->ChannelMonitorSourcePointClicked(MONITOR_GATE, STEREO_INPUT_3_4);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sources = mMonitor->ReceivedWithMethod(0x1000);
    ASSERT_EQ(sources.size(), 1u);
    // The record is source point, channel type, first and second channel, the channels counted
    // from 0. So 6, 0, 2, 3 is the gate of inputs 3 and 4.
    EXPECT_EQ(sources[0].mPayload, (std::vector<UBYTE>{6, 0, 2, 3}));

    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(Arg<eMonitorSourcePoint>(current, 0, 0), MONITOR_GATE);
    EXPECT_EQ(Arg<sChannelStripKey>(current, 0, 1), STEREO_INPUT_3_4);
    // The third argument is the number of the first channel, 2, not the number on show, 3.
    EXPECT_EQ(Arg<UBYTE>(current, 0, 2), 2);
    ASSERT_EQ(shown.count(), 1);
    // The popup counts from 1, so channels 2 and 3 read as 3/4.
    const QString expected =
        Cancel(cProjectUIUtility::GetChannelTypeShortName(INPUT_CHANNEL, true) + QStringLiteral(" 3/4 - Gate"));
    EXPECT_EQ(shown.at(0).at(0).toString(), expected);
    EXPECT_EQ(mListen->GetPopupText(), expected);
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(shown, 0, 1), cNotificationPopupProxy::CACHED_PRIORITY);
    const auto look = Arg<sNotificationLookAndFeel>(shown, 0, 2);
    EXPECT_EQ(look.mTask, NOTIFICATION_TASK_LISTEN_RESET);
    EXPECT_EQ(look.mColour, QColor(255, 180, 50, 255));
    EXPECT_EQ(look.mIcon, QStringLiteral("LISTEN_INDICATOR_ICON"));
    EXPECT_TRUE(look.mAnimateIcon);
    EXPECT_TRUE(look.mTouchable);

    // A mono input names one channel; a press on a key without a channel
    // sends nothing.
    mListen->ChannelMonitorSourcePointClicked(MONITOR_HPF, INPUT_1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // For a mono channel the second channel repeats the first, so the record keeps its four bytes.
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000).back().mPayload, (std::vector<UBYTE>{1, 0, 0, 0}));
    EXPECT_EQ(mListen->GetPopupText(),
              Cancel(cProjectUIUtility::GetChannelTypeShortName(INPUT_CHANNEL, true) + QStringLiteral(" 1 - HPF")));
    mListen->ChannelMonitorSourcePointClicked(MONITOR_HPF, sChannelStripKey{NO_CHANNEL_STRIP, 0});
    ASSERT_TRUE(cCoreRunner::Settle());
    // Still the gate and the HPF records; the press without a channel added none.
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 2u);
}

TEST_F(UIListenManagerTest, WithoutAPAFLSystemTheKeyStaysOffAndNothingIsSent)
{
    // PAFL number 2 names neither of the two systems, 0 and 1, and stands for having none.
    Send(mBanks.get(), 0x1015, {2});
    EXPECT_EQ(mListen->GetPAFLNumber(), 2);
    QSignalSpy key(mListen.get(), &cUIListenManager::ListenSwitchStatusChanged);
    ListenKey(true);
    // The key is refused when it arrives: no signal is raised and the status stays off.
    EXPECT_EQ(key.count(), 0);
    EXPECT_FALSE(mListen->GetListenSwitchStatus());
    // Both ways of choosing a point, by channel and by dynamics band, must hold back when there is
    // no system to send to.
    mListen->SendActiveMonitorSource(MONITOR_GATE, AUDIO_CHANNEL_INPUT, 0, false);
    mListen->DynamicsMonitorSourcePressed(MONITOR_MBC_BAND_1, 0, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMonitor->Received().empty());
}

TEST_F(UIListenManagerTest, TheOtherSystemsRecordShowsOnlyOnceThatSystemIsUsed)
{
    QSignalSpy current(mListen.get(), &cUIListenManager::CurrentPAFLSourceAndChannel);
    // The number in use is still 0, so a record for system 1 is kept but neither signalled nor
    // shown as the current source.
    Send(mMonitor.get(), 0x1001, {6, 0, 2, 3});
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(mListen->GetCurrentSourcePoint(), MONITOR_OFF);

    Send(mBanks.get(), 0x1015, {1});
    // Changing the number brings up the record kept from before, with its signal, though the rack
    // sends nothing new.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(Arg<eMonitorSourcePoint>(current, 0, 0), MONITOR_GATE);
    EXPECT_EQ(mListen->GetCurrentChannelStripKey(), STEREO_INPUT_3_4);
    // The same number again changes nothing.
    Send(mBanks.get(), 0x1015, {1});
    EXPECT_EQ(current.count(), 1);
}

TEST_F(UIListenManagerTest, PAFLClearTurnsTheKeyAndTheSourceOff)
{
    ListenKey(true);
    mSwitches->Clear();
    // A value of 0 leaves listening as it is; 1 is what clears.
    Send(mSelector.get(), 0x10DA, {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMonitor->Received().empty());
    EXPECT_TRUE(mListen->GetListenSwitchStatus());

    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    Send(mSelector.get(), 0x10DA, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mListen->GetListenSwitchStatus());
    // The key link runs both ways, so turning the key off here also tells the switch manager.
    const std::vector<sReceived> key = mSwitches->ReceivedWithMethod(0x1001);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0].mPayload, (std::vector<UBYTE>{0}));
    const std::vector<sReceived> sources = mMonitor->ReceivedWithMethod(0x1000);
    // The off record is sent although no source had been chosen in this test. It is a single byte,
    // since point 0 names no channel.
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].mPayload, (std::vector<UBYTE>{0}));
    // The momentary popup goes, then the cached one with its cache.
    ASSERT_EQ(hidden.count(), 2);
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(hidden, 0, 0), cNotificationPopupProxy::MOMENTARY_PRIORITY);
    // The second argument says whether the cache goes too: not for the momentary popup, but for
    // the cached one.
    EXPECT_FALSE(hidden.at(0).at(1).toBool());
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(hidden, 1, 0), cNotificationPopupProxy::CACHED_PRIORITY);
    EXPECT_TRUE(hidden.at(1).at(1).toBool());
    EXPECT_TRUE(mListen->GetPopupText().isEmpty());
}

TEST_F(UIListenManagerTest, TouchingThePopupResetsListening)
{
    ListenKey(true);
    mListen->ChannelMonitorSourcePointClicked(MONITOR_COMP, INPUT_1);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Drops the messages from turning the key on and choosing the point, so the counts below
    // belong to Reset alone.
    mSwitches->Clear();
    mMonitor->Clear();
    // Reset has the same effect as the clear key: key off, then a source record of one 0.
    mListen->Reset();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mSwitches->ReceivedWithMethod(0x1001).size(), 1u);
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(mListen->GetCurrentSourcePoint(), MONITOR_OFF);
}

TEST_F(UIListenManagerTest, DynamicsBandsAndFXPointsAreNamed)
{
    ListenKey(true);
    mListen->DynamicsMonitorSourcePressed(MONITOR_MBC_BAND_2, 4, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mMonitor->ReceivedWithMethod(0x1000).size(), 1u);
    // A band record has no channel type: it is the point, the first number and the second. The
    // stereo flag makes the second 4 + 1 = 5, shown as 5/6.
    EXPECT_EQ(mMonitor->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{17, 4, 5}));
    EXPECT_EQ(mListen->GetPopupText(), QStringLiteral("Kiv6 5/6: MBC Band 2\n(Touch here to cancel)"));
    EXPECT_EQ(mListen->GetCurrentNumber(), 4);
    mListen->DynamicsMonitorSourcePressed(MONITOR_DYNEQ_BAND_4, 0, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mListen->GetPopupText(), QStringLiteral("Kiv6 1: DynEQ Band 4\n(Touch here to cancel)"));

    // An FX point cannot be chosen here, but one the rack reports is shown
    // with its effect, named again when the effect changes.
    cTraceCollector traces;
    mMonitor->Clear();
    // The refusal happens before anything is sent, and the one trace is its only sign.
    mListen->SendActiveMonitorSource(MONITOR_FX_POINT_1, AUDIO_CHANNEL_OTHER, 3, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMonitor->Received().empty());
    EXPECT_EQ(traces.Count("Currently unable to handle MONITOR_FX_POINT"), 1);
    QString effect = QStringLiteral("Plate");
    // The effect is captured by reference, so changing the variable alters what the next query
    // returns but not a text already built.
    mListen->SetFXTypeNameSource([&effect](UBYTE unit) { return unit == 3 ? effect : QString(); });
    // An FX record is two bytes, point and unit. Point 13 is the second FX point and unit 3 counts
    // from 0, giving "FX 4" and "Pt 2".
    Send(mMonitor.get(), 0x1000, {13, 3});
    EXPECT_EQ(mListen->GetPopupText(), QStringLiteral("FX 4: Plate - Pt 2\n(Touch here to cancel)"));
    effect = QStringLiteral("Hall");
    // Unit 2 is not the one listened to, so the text is not built again and still says Plate,
    // although a query would now give Hall.
    mListen->FXUnitTypeChanged(2);
    EXPECT_EQ(mListen->GetPopupText(), QStringLiteral("FX 4: Plate - Pt 2\n(Touch here to cancel)"));
    mListen->FXUnitTypeChanged(3);
    EXPECT_EQ(mListen->GetPopupText(), QStringLiteral("FX 4: Hall - Pt 2\n(Touch here to cancel)"));

    // Point 0 from the rack clears the popup and its cache.
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    Send(mMonitor.get(), 0x1000, {0});
    // A record from the rack hides the cached popup alone, where the clear key hides the momentary
    // one as well.
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_TRUE(hidden.at(0).at(1).toBool());
    EXPECT_EQ(mListen->GetCurrentSourcePoint(), MONITOR_OFF);
}

TEST_F(UIListenManagerTest, AMixPointIsFoundThroughTheMixerConfiguration)
{
    const sMixerConfigurationSettings mixer = cAudioPointEnvironment::Get().GetMixerConfiguration();
    // Every mix number the configuration knows gives its strip back.
    for (UBYTE mix = 0; mix < 64; ++mix)
    {
        // Not all 64 numbers have a mix behind them; those without a strip are skipped here and
        // such a case is checked further down.
        const sChannelStripKey strip = mixer.GetChannelStripKeyFromMixNumber(mix);
        if (strip.mChannelStripType == NO_CHANNEL_STRIP)
            continue;
        // Point 8 is PEQ and channel type 2 is a mix. The mix number stands in both channel
        // places, as for a mono input.
        Send(mMonitor.get(), 0x1000, {8, 2, mix, mix});
        EXPECT_EQ(mListen->GetCurrentChannelStripKey(), strip) << int(mix);
        // The start of the text differs from strip to strip, so just the common ending is
        // compared.
        EXPECT_TRUE(mListen->GetPopupText().endsWith(QStringLiteral(" - PEQ\n(Touch here to cancel)")))
            << mListen->GetPopupText().toStdString();
    }
    // A monitor point, a mix the configuration lacks and an unknown channel
    // type have no strip.
    for (const std::vector<UBYTE> &record :
         {std::vector<UBYTE>{8, 3, 0, 0}, std::vector<UBYTE>{8, 2, 255, 255}, std::vector<UBYTE>{8, 200, 7, 7}})
    {
        Send(mMonitor.get(), 0x1000, record);
        EXPECT_EQ(mListen->GetCurrentChannelStripKey().mChannelStripType, NO_CHANNEL_STRIP) << int(record[1]);
        // The record is still accepted: the point is PEQ, and the strip alone stays unknown.
        EXPECT_EQ(mListen->GetCurrentSourcePoint(), MONITOR_PEQ);
    }
}

TEST_F(UIListenManagerTest, ShortRecordsAreDroppedWithATrace)
{
    QSignalSpy current(mListen.get(), &cUIListenManager::CurrentPAFLSourceAndChannel);
    // Each payload is one byte short of what its point needs: 4 for a channel point, 3 for a band,
    // 2 for an FX point, 1 for the rest. A fatal failure inside the helper would end only the
    // helper, so the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mListen->GetHandle(), {
                                                                                    {"empty source", 0x1000, {}},
                                                                                    {"channel point of 3", 0x1000, {6, 0, 2}},
                                                                                    {"band point of 2", 0x1000, {17, 4}},
                                                                                    {"FX point of 1", 0x1001, {12}},
                                                                                    {"empty key", 0x1002, {}},
                                                                                    {"empty PAFL number", 0x1004, {}},
                                                                                }));
    // The short FX record went to system 1, which is not in use, so its refusal shows in the trace
    // and not in this count.
    EXPECT_EQ(current.count(), 0);
    EXPECT_TRUE(mMonitor->Received().empty()) << "a dropped record is not passed on";
}

TEST_F(UIListenManagerTest, TheFirstVisibleOverlayPromptsOncePerKeyPress)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    mListen->HighlightWidgetIsVisible();
    EXPECT_EQ(shown.count(), 0) << "listen is off";
    ListenKey(true);
    mListen->HighlightWidgetIsVisible();
    // Several overlays may become visible during one key press, and the second must not prompt
    // again.
    mListen->HighlightWidgetIsVisible();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Touch highlighted area to listen..."));
    EXPECT_EQ(Arg<cNotificationPopupProxy::ePopupPriority>(shown, 0, 1), cNotificationPopupProxy::MOMENTARY_PRIORITY);
    // Turning the key off and on allows one new prompt.
    ListenKey(false);
    ListenKey(true);
    mListen->HighlightWidgetIsVisible();
    EXPECT_EQ(shown.count(), 2);

    // The popup manager coming back shows the kept listen text.
    mListen->NotificationPopupManagerReady();
    EXPECT_EQ(shown.count(), 2) << "nothing is listened to";
    mListen->ChannelMonitorSourcePointClicked(MONITOR_TRIM, INPUT_1);
    ASSERT_TRUE(cCoreRunner::Settle());
    mListen->NotificationPopupManagerReady();
    // Two prompts, the popup for the trim point and its repeat make four.
    ASSERT_EQ(shown.count(), 4);
    EXPECT_EQ(shown.at(3).at(0).toString(), mListen->GetPopupText());
}

TEST_F(UIListenManagerTest, TablesOfNamesAndChannelTypes)
{
    EXPECT_EQ(cUIListenManager::GetMonitorSourcePointName(MONITOR_INSERT_RETURN), QStringLiteral("Insert Ret"));
    EXPECT_EQ(cUIListenManager::GetMonitorSourcePointName(MONITOR_COMP_SC_FILTER), QStringLiteral("Comp SCF"));
    EXPECT_EQ(cUIListenManager::GetMonitorSourcePointName(MONITOR_FX_POINT_4), QStringLiteral("Pt 4"));
    EXPECT_EQ(cUIListenManager::GetMonitorSourcePointName(MONITOR_DYNEQ_BAND_1), QStringLiteral("DynEQ Band 1"));
    EXPECT_TRUE(cUIListenManager::GetMonitorSourcePointName(MONITOR_OFF).isEmpty());
    // A number without a name gives an empty text, just as MONITOR_OFF does.
    EXPECT_TRUE(cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint(24)).isEmpty());
    // Plain numbers are used for the strip types, so the test also holds their values in place.
    // The last row checks that type 0 falls to AUDIO_CHANNEL_OTHER.
    const std::pair<int, eAudioChannelType> types[] = {
        {1, AUDIO_CHANNEL_INPUT},  {2, AUDIO_CHANNEL_MIX},       {5, AUDIO_CHANNEL_MIX},     {6, AUDIO_CHANNEL_OTHER},
        {8, AUDIO_CHANNEL_MIX},    {9, AUDIO_CHANNEL_OTHER},     {11, AUDIO_CHANNEL_MIX},    {12, AUDIO_CHANNEL_FX_RETURN},
        {13, AUDIO_CHANNEL_OTHER}, {14, AUDIO_CHANNEL_MONITOR},  {15, AUDIO_CHANNEL_MONITOR}, {16, AUDIO_CHANNEL_OTHER},
        {0, AUDIO_CHANNEL_OTHER}};
    for (const auto &type : types)
        EXPECT_EQ(cUIListenManager::GetAudioChannelType(sChannelStripKey{eChannelStripType(type.first), 0}),
                  type.second)
            << type.first;
}
} // namespace UIListenManagerTestDetail
