// The strip assignment page's layer buttons and bank tabs, and the option
// to follow and drive the surface's selected layer, against the real UI
// bank switcher manager and preferences client linked to stand-ins of the
// surface's bank switchers, home switch and preferences manager.
#include "TouchScreen/Forms/Setup/StripAssignmentsFormFixture.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"

#include <QSignalSpy>

namespace StripAssignmentsFormFixture
{
namespace StripAssignmentsLayersTest
{
class StripAssignmentsLayers : public cStripAssignmentsFormFixture
{
protected:
    // The layer messages the page sent each bank since the last call.
    std::map<eBank, std::vector<std::vector<UBYTE>>> TakeLayersSent()
    {
        Settle();
        std::map<eBank, std::vector<std::vector<UBYTE>>> sent;
        for (auto &switcher : mSwitchers)
            for (const sReceived &received : switcher.second->Take())
                if (received.mMethod == B::BANK_PARAM_LAYER)
                    sent[switcher.first].push_back(received.mPayload);
        return sent;
    }
    UBYTE ShownLayer(eBank bank) const { return mForm->GetBankWidget(bank)->GetSelectedLayer(); }
    UBYTE RadioLayer() const
    {
        return UBYTE(mForm->GetLayerRadio()->GetButtons().indexOf(mForm->GetLayerRadio()->GetSelectedButton()));
    }
    UBYTE ShownBankTab() const { return mForm->GetDestinationTabWidget()->GetActiveGroup()->GetActiveTabIndex(); }
    void SyncOn()
    {
        Tap(mForm->GetSyncLayersSwitch());
        ASSERT_TRUE(mForm->GetSyncLayersWithSurface());
        Settle();
        mSurfacePreferences->Clear();
        TakeLayersSent();
    }
    void PressOnSurface(eBank bank, UBYTE layer) { Publish(mSwitchers[bank].get(), B::BANK_PARAM_LAYER_BUTTON, {layer}); }
};

TEST_P(StripAssignmentsLayers, TheLayerButtonsAreOneGroupAndEachBankKeepsItsLayer)
{
    Build();
    EXPECT_EQ(mForm->GetLayerRadio()->GetButtons().size(), 6);
    Tap(mForm->GetLayerButton(2));
    EXPECT_EQ(RadioLayer(), 2);
    for (int layer = 0; layer < 6; ++layer)
    {
        EXPECT_EQ(mForm->GetLayerButton(layer)->GetState(), layer == 2 ? 1 : 0) << layer;
        EXPECT_EQ(Layer(BANK_LEFT, layer)->isVisibleTo(mForm->GetBankWidget(BANK_LEFT)), layer == 2) << layer;
    }
    EXPECT_EQ(ShownLayer(BANK_MIDDLE), 0);
    // Sync off: nothing goes to the surface.
    EXPECT_TRUE(TakeLayersSent().empty());

    mForm->GetDestinationTabWidget()->RequestTabChange(UBYTE(1));
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_MIDDLE);
    EXPECT_EQ(RadioLayer(), 0);
    Tap(mForm->GetLayerButton(4));
    EXPECT_EQ(ShownLayer(BANK_MIDDLE), 4);
    mForm->GetDestinationTabWidget()->RequestTabChange(UBYTE(0));
    EXPECT_EQ(RadioLayer(), 2);
    EXPECT_EQ(ShownLayer(BANK_LEFT), 2);
    mForm->GetDestinationTabWidget()->RequestTabChange(UBYTE(1));
    EXPECT_EQ(RadioLayer(), 4);
    // A tab without a bank turns to the left bank.
    mForm->TabChanged(7);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_LEFT);
    EXPECT_TRUE(TakeLayersSent().empty());
}

TEST_P(StripAssignmentsLayers, WithSyncOffTheSurfacesLayerKeysLeaveThePageAlone)
{
    Build();
    PressOnSurface(BANK_RIGHT, 1);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(ShownBankTab(), 0);
    EXPECT_EQ(ShownLayer(BANK_RIGHT), 0);
    EXPECT_EQ(RadioLayer(), 0);
}

// Home with value 1 shows the left bank on layer A, whatever the option;
// value 0 does nothing.
TEST_P(StripAssignmentsLayers, HomeShowsTheLeftBanksLayerA)
{
    Build();
    for (bool sync : {false, true})
    {
        SCOPED_TRACE(sync ? "sync on" : "sync off");
        if (sync)
            SyncOn();
        mForm->GetDestinationTabWidget()->RequestTabChange(UBYTE(2));
        Tap(mForm->GetLayerButton(5));
        TakeLayersSent();
        Publish(mHome.get(), PARAMETER_BASE, {0});
        EXPECT_EQ(ShownBankTab(), 2);
        EXPECT_EQ(RadioLayer(), 5);
        Publish(mHome.get(), PARAMETER_BASE, {1});
        EXPECT_EQ(ShownBankTab(), 0);
        EXPECT_EQ(mForm->GetCurrentBank(), BANK_LEFT);
        EXPECT_EQ(RadioLayer(), 0);
        EXPECT_EQ(ShownLayer(BANK_LEFT), 0);
        EXPECT_TRUE(TakeLayersSent().empty());
        Publish(mHome.get(), PARAMETER_BASE, {0});
    }
}

// Sync on, left and right layer-linked: D on the left shows D on both and
// sends one layer message to each; with the right unlinked, the left only.
TEST_P(StripAssignmentsLayers, WithSyncOnALayerChoiceGoesToEveryLinkedBankOnce)
{
    Build();
    SyncOn();
    struct sCase
    {
        bool mRightLinked;
        std::map<eBank, std::vector<std::vector<UBYTE>>> mSent;
        UBYTE mRightShown;
    } cases[] = {
        {true, {{BANK_LEFT, {{3}}}, {BANK_RIGHT, {{3}}}}, 3},
        {false, {{BANK_LEFT, {{1}}}}, 3},
    };
    UBYTE layer = 3;
    for (const sCase &c : cases)
    {
        Banks()->SetBankLayerLinked(BANK_LEFT, true);
        Banks()->SetBankLayerLinked(BANK_RIGHT, c.mRightLinked);
        Settle();
        TakeLayersSent();
        Tap(mForm->GetLayerButton(layer));
        EXPECT_EQ(ShownLayer(BANK_LEFT), layer);
        EXPECT_EQ(ShownLayer(BANK_RIGHT), c.mRightShown);
        EXPECT_EQ(ShownLayer(BANK_MIDDLE), 0);
        EXPECT_EQ(TakeLayersSent(), c.mSent) << (c.mRightLinked ? "linked" : "unlinked");
        layer = 1;
    }
}

// Sync on: the surface's layer key B for the right bank turns the page to
// the right bank with B and sends nothing back; a spilt bank's key is
// ignored, and when its spill ends the page sends its remembered layer.
TEST_P(StripAssignmentsLayers, WithSyncOnThePageFollowsTheSurfacesLayerKeysButNotASpilledBanks)
{
    Build();
    SyncOn();
    PressOnSurface(BANK_RIGHT, 1);
    EXPECT_EQ(ShownBankTab(), 2);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(RadioLayer(), 1);
    EXPECT_EQ(ShownLayer(BANK_RIGHT), 1);
    EXPECT_TRUE(TakeLayersSent().empty());

    Publish(mSwitchers[BANK_MIDDLE].get(), B::BANK_PARAM_SPILT, {1});
    ASSERT_TRUE(Banks()->GetBankSpilt(BANK_MIDDLE));
    TakeLayersSent();
    PressOnSurface(BANK_MIDDLE, 4);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(ShownLayer(BANK_MIDDLE), 0);
    Publish(mSwitchers[BANK_MIDDLE].get(), B::BANK_PARAM_SPILT, {0});
    EXPECT_EQ((TakeLayersSent()), (std::map<eBank, std::vector<std::vector<UBYTE>>>{{BANK_MIDDLE, {{0}}}}));

    // A layer the page does not have is ignored, with a trace.
    cTraceCollector traces;
    PressOnSurface(BANK_LEFT, 6);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(RadioLayer(), 1);
    EXPECT_EQ(traces.Count("Layer 6 of bank 0 is no layer of the page"), 1);
}

// Sync on: a spill that starts and ends before the page hears of either
// returns the bank to the page's layer once. Its start, heard late, is no
// second end: that send would come after any layer the surface took since.
TEST_P(StripAssignmentsLayers, ASpillHeardOnlyAfterItEndedReturnsTheBankOnce)
{
    Build();
    SyncOn();
    {
        cSyscallPollLocker lock;
        for (UBYTE spilt : {1, 0})
        {
            cJTNetMessage change(1);
            change.SetLength(1);
            change.SetDataBufferUBYTE(spilt, 0);
            mSwitchers[BANK_MIDDLE]->Publish(B::BANK_PARAM_SPILT, change);
        }
    }
    EXPECT_EQ((TakeLayersSent()), (std::map<eBank, std::vector<std::vector<UBYTE>>>{{BANK_MIDDLE, {{0}}}}));
}

// Turning the switch on sets the preference once; a change of the
// preference on the surface moves the switch and is not sent back.
TEST_P(StripAssignmentsLayers, TheSyncSwitchAndTheSurfacesPreferenceFollowEachOther)
{
    Build();
    cSwitchWidget *sync = mForm->GetSyncLayersSwitch();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->GetState(), 0);
    EXPECT_EQ(sync->size(), QSize(int(55 * S() + 0.5), int(30 * S() + 0.5)));
    // In the page's set-up menu, under its two-line label.
    auto *menu = mForm->findChild<cFormContextMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHelpTag(), QStringLiteral("StripAssignmentOptions"));
    EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(sync));
    QWidget *component = sync->parentWidget();
    EXPECT_EQ(component->geometry(), cQVTScreenScaling::GetScaledGeometry(50, 50, 140, 100));
    QStringList texts;
    for (const cTextDisplay *text : component->findChildren<cTextDisplay *>())
        texts << text->GetText();
    EXPECT_TRUE(texts.contains(QStringLiteral("Sync Selected\nLayer With Surface"))) << texts.join('|').toStdString();
    Tap(sync);
    Settle();
    const std::vector<sReceived> sent = mSurfacePreferences->ReceivedWithMethod(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(mForm->GetSyncLayersWithSurface());
    // However the option came on, one layer message per bank.
    Tap(mForm->GetLayerButton(2));
    EXPECT_EQ(TakeLayersSent(), (std::map<eBank, std::vector<std::vector<UBYTE>>>{{BANK_LEFT, {{2}}}}));

    mSurfacePreferences->Clear();
    Publish(mSurfacePreferences.get(), PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, {0});
    EXPECT_EQ(sync->GetState(), 0);
    EXPECT_FALSE(mForm->GetSyncLayersWithSurface());
    Tap(mForm->GetLayerButton(3));
    EXPECT_TRUE(TakeLayersSent().empty());
    Publish(mSurfacePreferences.get(), PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, {1});
    EXPECT_EQ(sync->GetState(), 1);
    EXPECT_TRUE(mSurfacePreferences->ReceivedWithMethod(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE).empty());
    Tap(mForm->GetLayerButton(4));
    EXPECT_EQ(TakeLayersSent(), (std::map<eBank, std::vector<std::vector<UBYTE>>>{{BANK_LEFT, {{4}}}}));
}

} // namespace StripAssignmentsLayersTest
} // namespace StripAssignmentsFormFixture

namespace StripAssignmentsFormFixture
{
namespace StripAssignmentsLayersTest
{
// The surface's own default is on: a page made then follows at once.
TEST_P(StripAssignmentsLayers, APageMadeWhileTheSurfacePrefersSyncFollowsAtOnce)
{
    sBuild build;
    build.mSync = true;
    Build(build);
    EXPECT_TRUE(mForm->GetSyncLayersWithSurface());
    EXPECT_EQ(mForm->GetSyncLayersSwitch()->GetState(), 1);
    PressOnSurface(BANK_MIDDLE, 5);
    EXPECT_EQ(mForm->GetCurrentBank(), BANK_MIDDLE);
    EXPECT_EQ(RadioLayer(), 5);
    EXPECT_TRUE(mSurfacePreferences->ReceivedWithMethod(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE).empty());
}
INSTANTIATE_TEST_SUITE_P(Scalings, StripAssignmentsLayers, testing::Values(1.0, 1.25));
} // namespace StripAssignmentsLayersTest
} // namespace StripAssignmentsFormFixture
