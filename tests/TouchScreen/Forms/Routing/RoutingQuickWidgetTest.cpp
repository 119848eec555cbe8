// The routing screen's back end on a running core, with the rack's own
// follow-pan list (its store in a temporary file) and a stand-in for the
// rack's global direct outputs: the view and title follow the selected
// channel while the screen shows, the follow-main-pan list arrives as
// items, its edit is judged, applied to the rack and discarded, and the
// direct outputs' follow flags arrive.
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/MixGrouping.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"
#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "../FormTestControlData.h"
#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace RoutingQuickWidgetTestDetail
{
using tList = cFollowPanSettingsBase::tFollowPanSettings;

// Deliveries queued for this thread need its event loop, so the loop runs before each look at the
// condition. Waiting on the core alone would never see a value that arrives through a queued call.
bool Until(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

class RoutingQuickWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mMixer = sMixerConfigurationSettings::Default();
        // Three stereo auxes and two stereo matrices make the five stereo mixes that the
        // follow-pan tests wait for. The two mono auxes have no entry in that list.
        mMixer.mNumberOfMonoAuxes = 2;
        mMixer.mNumberOfStereoAuxes = 3;
        mMixer.mNumberOfStereoMatrices = 2;
        mChannels = std::make_unique<cChannelManager>(mMixer, sInputConfigurationSettings(), nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        // The routing manager is brought to the same configuration as the channels before the
        // holder offers it, so a widget sees both in agreement.
        mRouting.RefreshMixConfig(mMixer);
        cUIManagerHolder::Instance()->SetRoutingManager(&mRouting);
        {
            cSyscallPollLocker lock;
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Audio Core SRAM", 4096, false, true);
            // Built from the same configuration as the channels, so its list names mixes that the
            // channel manager knows.
            mRack = MakeNetObject<cFollowPanSettings>(*mStorage, mMixer);
            // The probe takes the name under which the widget links to the global direct outputs.
            // It has to stand before Make, and Flag sends through it.
            mGlobal = std::make_unique<cProbe>(RackObjectNames::GLOBAL_DIRECT_OUTPUTS, 5);
        }
        mScreen.resize(790, 600);
    }
    void TearDown() override
    {
        // The widget uses the managers, the channels and the rack objects, so it goes before them.
        mWidget.reset();
        QCoreApplication::sendPostedEvents();
        // The selected channel belongs to mChannels, so the selection is cleared while the
        // channels still exist.
        cUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
        {
            cSyscallPollLocker lock;
            mGlobal.reset();
            mInputMixer.reset();
            mOthers.clear();
            // The list was built on the storage, so it goes first; both are core side objects and
            // are released under the lock.
            mRack.reset();
            mStorage.reset();
        }
        cUIManagerHolder::Instance()->SetRoutingManager(nullptr);
        // The holder keeps plain pointers and is a single instance shared by the tests. Clearing
        // it before the channels are freed keeps it from pointing at a deleted manager.
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
    }
    // The fixture owns the widget and the caller gets a borrowed pointer, valid until mWidget is
    // reset or made again. Settling lets the links to the rack objects form before the test goes
    // on.
    cRoutingQuickWidget *Make()
    {
        mWidget = MakeNetObject<cRoutingQuickWidget>(FormTestControlData(), &mScreen);
        // EXPECT and not ASSERT, because gtest's fatal assertions can't be used in a function that
        // returns a value.
        EXPECT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
        return mWidget.get();
    }
    // Gives the items of this moment. A list that arrives from the rack rebuilds them, so fetch
    // them again after one and don't keep old pointers.
    QList<cFollowPanSetting *> Items() const { return mWidget->GetFollowPanSettingsModel()->toList(); }
    // Returns a copy taken under the lock, so the caller can look at it without holding the lock.
    tList RackList()
    {
        cSyscallPollLocker lock;
        return mRack->GetFollowPanSettings();
    }
    // The widget reacts to a selection from the event loop, not at once, so the loop is run before
    // the caller checks anything.
    void Select(cChannel *channel)
    {
        cUIManagerHolder::Instance()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    void Flag(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change = MakeCoreMessage(0, 0, 0, parameter, payload);
        mGlobal->InformOtherObjects(change);
    }

    // Mixes: groups 10, auxes 2 mono and 3 stereo, the stereo main.
    QStringList OutGroups() const
    {
        QStringList names;
        // Gives one text per destination group, its name and its count, in display order; two
        // stereo matrices give St Mtx:2.
        for (const cRoutingGroup *group : mWidget->GetRoutingDataOut()->toList())
            names << group->name() + QLatin1Char(':') + QString::number(group->number());
        return names;
    }

    // Declared first, so the core runs before the other members are built and is still there when
    // they are destroyed.
    cCoreRunner mCore;
    cRoutingManager mRouting;
    QTemporaryDir mDir;
    sMixerConfigurationSettings mMixer;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFollowPanSettings> mRack;
    std::unique_ptr<cProbe> mGlobal;
    // Null except in the aux send test, which creates it before the widget; mOthers is filled in
    // the same place.
    std::unique_ptr<cProbe> mInputMixer;
    std::vector<std::unique_ptr<cProbe>> mOthers;
    QWidget mScreen;
    // Declared after the screen it is built on, the managers and the core, so it is also the first
    // member to be destroyed.
    tNetObjectPtr<cRoutingQuickWidget> mWidget;
};

TEST_F(RoutingQuickWidgetTest, TheRacksFollowPanListArrivesAsOneItemPerStereoMix)
{
    cRoutingQuickWidget *widget = Make();
    EXPECT_EQ(widget->GetName(), std::string("Pr Routing Quick Widget"));
    EXPECT_EQ(widget->GetUIFollowPanSettings()->GetName(), std::string("Pr UI Follow Pan Settings"));
    // The list comes from the rack by message, so it isn't there yet when Make returns. The size
    // is asserted before the items are read by index.
    ASSERT_TRUE(Until([&] { return Items().size() == 5; })) << Items().size();
    const QList<cFollowPanSetting *> items = Items();
    EXPECT_EQ(items[0]->GetChannelStripKey(), (sChannelStripKey{STEREO_AUX_CHANNEL, 0}));
    cChannel *aux = mChannels->GetChannel(STEREO_AUX_CHANNEL, 0);
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(items[0]->channelTypeName(), QStringLiteral("St Aux ") + aux->GetChannelNumberString());
    EXPECT_EQ(items[0]->channelName(), aux->GetName());
    // Auxes come before matrices: items 0 to 2 are the stereo auxes, 3 and 4 the stereo matrices.
    EXPECT_EQ(items[4]->GetChannelStripKey().mChannelStripType, STEREO_MATRIX_CHANNEL);
    EXPECT_FALSE(widget->followPanSettingsDirty());
    EXPECT_TRUE(widget->followPanSettingsAllFollowOnState()) << "nothing follows: Set All would turn follow on";
}

TEST_F(RoutingQuickWidgetTest, AnEditIsJudgedAppliedToTheRackAndDiscarded)
{
    cRoutingQuickWidget *widget = Make();
    ASSERT_TRUE(Until([&] { return Items().size() == 5; }));
    QList<cFollowPanSetting *> items = Items();
    QSignalSpy dirty(widget, &cRoutingQuickWidget::followPanSettingsDirtyChanged);

    // Following a new mix changes existing pans.
    items[1]->setFollow(true);
    EXPECT_TRUE(widget->followPanSettingsDirty());
    EXPECT_TRUE(widget->followPanSettingsDestructiveChange());
    items[1]->setFollow(false);
    EXPECT_FALSE(widget->followPanSettingsDirty());
    EXPECT_FALSE(widget->followPanSettingsDestructiveChange());
    // One signal for becoming dirty and one for becoming clean. Setting the follow back by hand is
    // enough to be clean, so the state comes from a comparison with the rack's list and not from
    // having been touched.
    EXPECT_EQ(dirty.count(), 2);
    // Inverting a mix that does not follow is only an edit.
    items[2]->setInvert(true);
    EXPECT_TRUE(widget->followPanSettingsDirty());
    EXPECT_FALSE(widget->followPanSettingsDestructiveChange());
    items[2]->setInvert(false);

    // Set All follows every mix, then the states flip.
    widget->followPanSettingsToggleAllFollow();
    // The expectations run over the items themselves, which the toggle has changed; the rack still
    // holds its old list until the edit is applied.
    for (cFollowPanSetting *item : Items())
        EXPECT_TRUE(item->follow());
    EXPECT_FALSE(widget->followPanSettingsAllFollowOnState());
    EXPECT_TRUE(widget->followPanSettingsDestructiveChange());

    // Apply: the rack holds the list, and the edit is clean.
    widget->followPanSettingsApply();
    // Applying sends a message, so the rack's copy is polled. The size is tested first, so that
    // the indices are read only on a full list.
    ASSERT_TRUE(Until([&] {
        const tList list = RackList();
        return list.size() == 5 && list[0].mFollow && list[4].mFollow;
    }));
    EXPECT_FALSE(widget->followPanSettingsDirty());

    // Turning follow off again is not destructive; Discard restores.
    items = Items();
    // Apply made following the rack's state, so this edit is measured against a list in which the
    // mix follows. That is why it is dirty without being destructive.
    items[3]->setFollow(false);
    EXPECT_TRUE(widget->followPanSettingsDirty());
    EXPECT_FALSE(widget->followPanSettingsDestructiveChange());
    widget->followPanSettingsDiscard();
    // The pointer taken before the discard is read again: Discard sets the values back in the same
    // items.
    EXPECT_TRUE(items[3]->follow());
    EXPECT_FALSE(widget->followPanSettingsDirty());
    // The edit was never applied, so the rack still has this mix, the first stereo matrix,
    // following.
    EXPECT_TRUE(RackList()[3].mFollow);
}

TEST_F(RoutingQuickWidgetTest, AListFromElsewhereRebuildsTheItemsAndABrokenOneChangesNothing)
{
    cRoutingQuickWidget *widget = Make();
    ASSERT_TRUE(Until([&] { return Items().size() == 5; }));
    // A pending edit is left open on purpose, to see what an incoming list does to it.
    Items()[0]->setFollow(true);
    ASSERT_TRUE(widget->followPanSettingsDirty());
    QSignalSpy updated(widget, &cRoutingQuickWidget::followPanSettingsUpdated);

    cTraceCollector traces;
    const UWORD ui = widget->GetUIFollowPanSettings()->GetHandle();
    // An entry takes four bytes: type, number and the two flags for follow and invert. Six bytes
    // are one and a half entries, and the message is refused whole, so even its complete first
    // entry isn't applied. It is posted straight to the interface's object, leaving the rack's own
    // list alone.
    ASSERT_TRUE(cCoreRunner::Post(ui, 0x1000, {UBYTE(STEREO_AUX_CHANNEL), 0, 1, 0, 5, 1}, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(Items().size(), 5);
    EXPECT_TRUE((traces.Count(QStringLiteral("Unexpected message length")) > 0));

    // A mix this model has no channel for keeps its key.
    ASSERT_TRUE(cCoreRunner::Post(ui, 0x1000, {UBYTE(STEREO_AUX_CHANNEL), 1, 1, 1, UBYTE(STEREO_AUX_CHANNEL), 40, 0, 0}, 0));
    // Eight bytes are two entries, so this list is accepted and replaces the five items with two.
    ASSERT_TRUE(Until([&] { return updated.count() == 1; }));
    ASSERT_EQ(Items().size(), 2);
    EXPECT_TRUE(Items()[0]->follow());
    EXPECT_TRUE(Items()[0]->invert());
    EXPECT_EQ(Items()[1]->GetChannelStripKey(), (sChannelStripKey{STEREO_AUX_CHANNEL, 40}));
    // There is no channel 40 to ask for a name, so the name is empty while the key stays usable.
    EXPECT_TRUE(Items()[1]->channelName().isEmpty());
    EXPECT_FALSE(widget->followPanSettingsDirty()) << "the edit is dropped";
}

TEST_F(RoutingQuickWidgetTest, TheViewAndTitleFollowTheSelectedChannelOnlyWhileShown)
{
    cRoutingQuickWidget *widget = Make();
    cChannel *input = mChannels->GetChannel(INPUT_CHANNEL, 2);
    cChannel *aux = mChannels->GetChannel(STEREO_AUX_CHANNEL, 0);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(aux, nullptr);
    // The screen hasn't been shown yet, so the selection must leave the view alone until it is.
    Select(input);
    EXPECT_EQ(widget->type(), cRoutingType::None) << "hidden: nothing shown";
    EXPECT_EQ(widget->title(), QStringLiteral("None"));

    mScreen.show();
    QCoreApplication::processEvents();
    // Showing is enough: the selection made while hidden is taken up without another one.
    EXPECT_EQ(widget->type(), cRoutingType::Input);
    EXPECT_EQ(widget->currentChannel(), input);
    EXPECT_EQ(widget->title(), input->GetName());
    // Channel numbers count from 0 in the code and from 1 on the screen, so input 2 reads Ip 3.
    EXPECT_EQ(widget->subtitle(), QStringLiteral("Ip 3"));
    EXPECT_FALSE(widget->currentChannelHasFollowPanAbility());

    // Several selections before the event loop runs: one change.
    QSignalSpy changed(widget, &cRoutingQuickWidget::currentChannelChanged);
    // Set on the holder directly, because Select would run the event loop after each choice and
    // produce two changes. The input chosen in between must never become the view.
    cUIManagerHolder::Instance()->SetSelectedChannel(mChannels->GetChannel(INPUT_CHANNEL, 5));
    cUIManagerHolder::Instance()->SetSelectedChannel(aux);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(widget->type(), cRoutingType::Mix);
    EXPECT_TRUE(widget->currentChannelHasFollowPanAbility());

    // The stereo aux follows once the list says so.
    ASSERT_TRUE(Until([&] { return Items().size() == 5; }));
    // Item 0 belongs to stereo aux 0, which is the channel selected above, so applying it changes
    // what the view reports.
    Items()[0]->setFollow(true);
    widget->followPanSettingsApply();
    EXPECT_TRUE(widget->currentChannelFollowPan());
    EXPECT_FALSE(widget->currentChannelInvertPan());

    // QList's value gives null when there are no MIDI strips, and this part is then left out.
    cChannel *midi = mChannels->GetMIDIStripChannels().value(0);
    if (midi != nullptr)
    {
        Select(midi);
        EXPECT_EQ(widget->type(), cRoutingType::None);
        EXPECT_EQ(widget->title(), QStringLiteral("None"));
        EXPECT_TRUE(widget->subtitle().isEmpty());
    }
    // A real channel is selected again first, so that the None after hiding comes from the hiding
    // and not from the MIDI strip.
    Select(input);
    mScreen.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget->type(), cRoutingType::None);
    EXPECT_EQ(widget->currentChannel(), nullptr);
}

TEST_F(RoutingQuickWidgetTest, TheDirectOutputsFollowFlagsArriveAndAnEmptyOneIsDropped)
{
    cRoutingQuickWidget *widget = Make();
    Flag(DirectOutputProtocol::GLOBAL_P_FOLLOW_FADER, {1});
    Flag(DirectOutputProtocol::GLOBAL_P_FOLLOW_TOTAL_GAIN, {1});
    ASSERT_TRUE(Until([&] { return widget->directOutputFollowChannelFader() && widget->directOutputFollowTotalMainGain(); }));
    // The mute flag wasn't sent, so it must still be off: the flags arrive one by one and don't
    // carry each other along.
    EXPECT_FALSE(widget->directOutputFollowChannelMute());
    Flag(DirectOutputProtocol::GLOBAL_P_FOLLOW_MUTE, {1});
    ASSERT_TRUE(Until([&] { return widget->directOutputFollowChannelMute(); }));

    cTraceCollector traces;
    // Posted straight to the widget, with no byte in it. The fader flag is on by now, so reading
    // the missing byte as 0 would turn it off and show below.
    ASSERT_TRUE(cCoreRunner::Post(widget->GetHandle(), RoutingScreenProtocol::P_DIRECT_OUT_FOLLOW_FADER, {}, 0));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->directOutputFollowChannelFader());
    EXPECT_TRUE((traces.Count(QStringLiteral("empty direct output flag")) > 0));
}

TEST_F(RoutingQuickWidgetTest, ThePlaceholderScreenShowsTheTitle)
{
    cRoutingQuickWidget *widget = Make();
    // A scene that fails to load leaves no root object, so this is asserted before its children
    // are searched.
    ASSERT_NE(widget->rootObject(), nullptr) << "qrc:/Routing/RoutingScreen.qml did not build";
    auto *title = widget->rootObject()->findChild<QObject *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    // The screen was never shown and nothing is selected, so the title in the scene is the back
    // end's None.
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("None"));
    EXPECT_EQ(widget->geometry(), mScreen.rect());
}
TEST_F(RoutingQuickWidgetTest, EachViewHoldsItsSourcesAndAnInputItsDestinationsInOrder)
{
    cRoutingQuickWidget *widget = Make();
    using T = cRoutingType;
    EXPECT_EQ(widget->GetInputsIn(T::Group)->count(), 128);
    EXPECT_EQ(widget->GetFXReturnsIn(T::Group)->count(), 16);
    EXPECT_EQ(widget->GetGroupsIn(T::Mix)->count(), 10);
    // The matrix's mixes: groups, auxes, the main, one grouping per type.
    QStringList groupings;
    for (const cMixGrouping *grouping : widget->GetGroupings(T::Matrix)->toList())
        groupings << grouping->name() + QLatin1Char(':') + QString::number(grouping->number());
    EXPECT_EQ(groupings, (QStringList{"Grp:10", "Aux:2", "St Aux:3", "Main:1"}));
    // 10 groups, 2 mono auxes, 3 stereo auxes and the main make 16, the sum of the groupings
    // above.
    EXPECT_EQ(widget->GetMixesIn()->count(), 16);
    // Routes out: main first, then matrices (none mono here), auxes, groups.
    EXPECT_EQ(OutGroups(), (QStringList{"Main:1", "St Mtx:2", "Aux:2", "St Aux:3", "Grp:10"}));
    // The 16 mixes above and the 2 stereo matrices make 18. An input can feed the matrices, while
    // a matrix isn't a source of its own view.
    EXPECT_EQ(widget->outCount(), 18);
    EXPECT_EQ(widget->GetDCAs()->count(), 24);
    EXPECT_EQ(widget->GetMuteGroups()->count(), 8);
    // Index 2 is the third mute group, since names count from 1.
    const cRoutingSendData *third = widget->GetMuteGroups()->at(2);
    EXPECT_EQ(third->name(), QStringLiteral("3"));
    EXPECT_EQ(third->reallyShortName(), QStringLiteral("MuteG"));
    EXPECT_FALSE(widget->GetFXReturnsIn(T::Group)->at(0)->stereo());
    // The hidden DCA view chooses its tab whenever it has loaded in the
    // background: with none chosen there is no data.
    widget->setDcaTabId(-1);
    EXPECT_EQ(widget->routingDataForDCA(), nullptr) << "no DCA tab chosen";
    widget->setDcaTabId(0);
    // The same model object is expected, not an equal one: choosing a tab switches between models
    // that exist already.
    EXPECT_EQ(widget->routingDataForDCA(), widget->GetDCATabModel(0));
    EXPECT_EQ(widget->GetDCATabModel(0)->count(), 128);
}

// Each source chooser shows row n's name and sends row n's pick-off point:
// the direct output offers all eight points, the aux sends four of them.
TEST_F(RoutingQuickWidgetTest, TheSourceChoosersOfferTheirPickOffPointsInOrder)
{
    struct sRow
    {
        int mPoint;
        const char *mName;
    };
    const std::vector<sRow> directOut = {{0, "Post Preamp"}, {1, "Post LPF"},       {2, "Post Gate"},
                                         {3, "Post Ins A Ret"}, {4, "Post PEQ"},    {5, "Post Comp"},
                                         {6, "Post Ins B Ret"}, {7, "Post Delay"}};
    // Row and point differ here: row 1 sends point 3 and row 2 sends point 4. A chooser that sent
    // its row number would pass for the direct output, whose rows and points are the same, and
    // fail for the aux.
    const std::vector<sRow> auxSend = {{0, "Post Preamp"}, {3, "Post Ins A Ret"}, {4, "Post PEQ"}, {7, "Post Delay"}};
    cRoutingQuickWidget *widget = Make();
    // The pairs hold pointers to the two tables above, so both choosers go through the same checks
    // without copying them.
    for (const auto &chooser : {std::make_pair(widget->ipDirectOutSourceBackend(), &directOut),
                                std::make_pair(widget->auxSendSourceBackend(), &auxSend)})
    {
        auto *backend = qobject_cast<cQMLListBoxBackend *>(chooser.first);
        ASSERT_NE(backend, nullptr);
        const std::vector<sRow> &rows = *chooser.second;
        EXPECT_EQ(backend->GetDescriptionsModel()->count(), int(rows.size())) << backend->GetNetObjectName().toStdString();
        for (int n = 0; n < int(rows.size()); ++n)
        {
            // The row is set as a number, and the name and the value are then read separately, so
            // a shift between the two columns would be noticed.
            backend->setCurrentIndex(n);
            QCoreApplication::processEvents();
            EXPECT_EQ(backend->GetCurrentDescription(), QString::fromLatin1(rows[n].mName)) << n;
            EXPECT_EQ(backend->GetValue(), rows[n].mPoint) << rows[n].mName;
        }
    }
}

TEST_F(RoutingQuickWidgetTest, TheMainDestinationsFollowTheMainMixMode)
{
    struct sCase
    {
        eMainMixMode mMode;
        int mMains;
        bool m5P1;
        bool mLCRPlus;
    };
    for (const sCase &c : {sCase{MAIN_MIX_MODE_LR, 1, false, false}, sCase{MAIN_MIX_MODE_LR_M, 2, false, false},
                           sCase{MAIN_MIX_MODE_LCR, 1, false, false}, sCase{MAIN_MIX_MODE_5P1_SURROUND, 1, true, false},
                           sCase{MAIN_MIX_MODE_LCR_PLUS, 1, false, true}})
    {
        // The old widget goes before the managers change, so it never sees a half changed
        // configuration. In the first round there is none, and the reset does nothing.
        mWidget.reset();
        mMixer.mMainMixMode = c.mMode;
        mChannels->NewMixerConfiguration(mMixer, sInputConfigurationSettings(), false);
        mRouting.RefreshMixConfig(mMixer);
        cRoutingQuickWidget *widget = Make();
        const QList<cRoutingGroup *> groups = widget->GetRoutingDataOut()->toList();
        ASSERT_FALSE(groups.isEmpty());
        // The main comes first in the routes out. The group hands out its inner model, from which
        // the number of mains is read.
        auto *mains = static_cast<cRoutingModelProxy *>(groups.first()->unwrap());
        // LR plus mono is the one mode here with two mains; the others have a single entry, also
        // when it stands for several speakers.
        EXPECT_EQ(mains->count(), c.mMains) << int(c.mMode);
        auto *first = qobject_cast<cRoutingSendData *>(
            mains->data(mains->index(0, 0), Qt::UserRole).value<QObject *>());
        // The surround and LCR plus properties are read from the input's entry in the main view,
        // because they decide which controls a send offers there.
        const cRoutingSendData *entry = widget->GetInputsIn(cRoutingType::Main)->at(0);
        EXPECT_EQ(entry->is5P1(), c.m5P1) << int(c.mMode);
        EXPECT_EQ(entry->isLCRPlus(), c.mLCRPlus) << int(c.mMode);
        Q_UNUSED(first);
    }
}

TEST_F(RoutingQuickWidgetTest, AnInputsAuxSendReachesTheRackAndARebuildRelinksFreshEntries)
{
    cProbe *mixer;
    {
        cSyscallPollLocker lock;
        // The probe stands under the input mixer's name before the widget is made, so that the
        // send entries link to it. The local pointer only borrows it.
        mInputMixer = std::make_unique<cProbe>(InputMixerProtocol::OBJECT_NAME, 0xB000);
        mixer = mInputMixer.get();
        // The other rack objects an input's routes out link to.
        char direct[64];
        // Direct outputs are named from 1, so input 2, the third, needs the object numbered 3.
        std::snprintf(direct, sizeof direct, DirectOutputProtocol::UNIT_NAME, 3);
        for (const char *name : {InputToMatrixProxyProtocol::OBJECT_NAME, static_cast<const char *>(direct)})
            mOthers.emplace_back(new cProbe(name, 0xB000));
    }
    cRoutingQuickWidget *widget = Make();
    cChannel *input = mChannels->GetChannel(INPUT_CHANNEL, 2);
    mScreen.show();
    Select(input);
    ASSERT_EQ(widget->type(), cRoutingType::Input);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The "Out" entry of mono aux 2.
    cRoutingSendData *aux = nullptr;
    // The same mix has entries in several views, so the view's type and the mix's key must both
    // match. Key 1 is the second mono aux.
    for (cRoutingSendData *entry : widget->findChildren<cRoutingSendData *>())
        if (entry->GetRoutingType() == cRoutingType::Input &&
            entry->GetChannelStripKey() == (sChannelStripKey{MONO_AUX_CHANNEL, 1}))
            aux = entry;
    ASSERT_NE(aux, nullptr);
    EXPECT_TRUE(aux->hasLevel());
    EXPECT_TRUE(aux->hasPrePost());
    EXPECT_FALSE(aux->hasPan()) << "a mono aux has no pan";
    EXPECT_EQ(aux->GetLinkedObjectName(), InputMixerProtocol::OBJECT_NAME);
    // The parameter is worked out as the entry does it: the start of the block for this pair of
    // channel kinds, plus the entry's own offset.
    const UWORD on = UWORD(mRouting.GetRoutingInfo(input, aux->GetChannel()).mSendSwitchBlock + aux->GetParameterOffset());
    // A touch reaches the rack; the first tick only records.
    ASSERT_TRUE(cCoreRunner::Tick());
    // Drops what the linking itself may have sent, so that the first message found afterwards is
    // the touch.
    mixer->Clear();
    aux->setSendOn(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(WaitFor([&] { return !mixer->ReceivedWithMethod(on).empty(); }))
        << "the send on never reached the input mixer";
    EXPECT_EQ(mixer->ReceivedWithMethod(on)[0].mPayload, std::vector<UBYTE>{1});
    // And a change on the rack moves the entry.
    QSignalSpy sendOn(aux, &cRoutingSendData::sendOnChanged);
    {
        cSyscallPollLocker lock;
        cJTNetMessage change = MakeCoreMessage(0, 0, 0, on, {0});
        mixer->InformOtherObjects(change);
    }
    // Exactly one signal is waited for, and the entry must then be off, which is the opposite of
    // what the touch had set.
    ASSERT_TRUE(Until([&] { return sendOn.count() == 1; })) << "the rack's send on never reached the entry";
    EXPECT_FALSE(aux->GetSendOn());

    // A new configuration: the same view, linked to the same input, through
    // fresh entries; the old ones are gone.
    const int before = widget->findChildren<cRoutingSendData *>().size();
    // The back end's own objects: the scene's items come and go with the
    // views' loaders.
    const auto ownObjects = [&] {
        int count = 0;
        for (QObject *object : widget->findChildren<QObject *>())
        {
            // The walk starts at the object itself and goes up through its parents. Anything at or
            // below the scene's window or a scene item is left out of the count.
            bool inScene = false;
            for (QObject *up = object; up != nullptr && !inScene; up = up->parent())
                inScene = up == widget->quickWindow() || qobject_cast<QQuickItem *>(up) != nullptr;
            count += inScene ? 0 : 1;
        }
        return count;
    };
    const int objects = ownObjects();
    // A QPointer turns null when its object is deleted, so the old entry can be watched without
    // being touched after its end.
    QPointer<cRoutingSendData> old = aux;
    widget->MixerConfigurationChanged(true);
    QCoreApplication::processEvents();
    // deleteLater waits for a return to an event loop, and none is running in a test. The
    // deletions are therefore sent by hand, or the old entries would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Until([&] { return old.isNull() && widget->currentChannel() == input; }));
    EXPECT_EQ(widget->type(), cRoutingType::Input);
    // The same number as before means that each replaced entry has one successor; entries left
    // behind would raise it.
    EXPECT_EQ(widget->findChildren<cRoutingSendData *>().size(), before);
    // The wait above may have scheduled further deletions, so they are carried out before the
    // objects are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ownObjects(), objects) << "what the rebuild replaced is still there";
}
TEST_F(RoutingQuickWidgetTest, HelpTagsFollowTheTabsTheFollowPanDialogAndASurroundPopup)
{
    // The mode is set before Make, so the widget is built with 5.1 main sends from the start.
    mMixer.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    mChannels->NewMixerConfiguration(mMixer, sInputConfigurationSettings(), false);
    mRouting.RefreshMixConfig(mMixer);
    cRoutingQuickWidget *widget = Make();
    mScreen.show();
    Select(mChannels->GetChannel(INPUT_CHANNEL, 0));
    widget->setRoutingHelp(QStringLiteral("RoutesOut"));
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutesOut")});
    widget->setFollowPanDialogShowing(true);
    // The dialog's tag replaces the tab's while it shows. The tab's tag is remembered and comes
    // back when the dialog closes.
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("FollowMainPanDialog")});
    widget->setFollowPanDialogShowing(false);
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutesOut")});

    // A 5.1 send's popup in L C R mode.
    cRoutingSendData *surround = widget->GetInputsIn(cRoutingType::Main)->at(0);
    // Checked first, because a send that isn't 5.1 would make the rest of the test meaningless.
    ASSERT_TRUE(surround->is5P1());
    auto *modes = qobject_cast<cQMLListBoxBackend *>(surround->property("surroundModeListBackend").value<QObject *>());
    ASSERT_NE(modes, nullptr);
    modes->setValue(1);
    widget->surroundPopupShowing(true, surround);
    // An open popup gives two tags, a general one and one for the mode chosen in its list, and
    // both take the place of the tab's.
    EXPECT_EQ(widget->GetActiveHelpTags(),
              (QStringList{QStringLiteral("SurroundControls"), QStringLiteral("SurroundControls_LCR")}));
    widget->surroundPopupShowing(false, surround);
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutesOut")});
    // The argument is a plain object, so anything can be passed. One that isn't a send entry
    // leaves the tags as they were.
    widget->surroundPopupShowing(true, widget); // not a send entry
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutesOut")});
}
} // namespace RoutingQuickWidgetTestDetail
