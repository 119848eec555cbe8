// The surface preferences page and its custom rotary rows on the real
// managers: what the user sees on a new surface, what a press or a choice
// sends to the surface, and how changes from the surface show.
#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "TouchScreen/Forms/Setup/Control/SurfaceControlPagesFixture.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/CustomRotaryProtocol.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"

#include "Support/TextFit.h"

namespace SurfacePreferencesFormTest
{
using SurfaceControlPagesFixture::cSurfaceControlPagesFixture;
namespace B = BankSwitcherProtocol;
namespace R = CustomRotaryProtocol;

// Row() goes through mPage, so a test must call Make() before it asks for a row. Tests that need a
// different start, such as no surface at all, call Build() and construct the page themselves, and
// then leave mPage null.
class SurfacePreferencesFormTest : public cSurfaceControlPagesFixture
{
protected:
    // Build() must run before the page is constructed, because the page reads the surface's unit
    // type while it is being built and chooses its bank switches from it.
    cSurfacePreferencesForm *Make(eUnitType surface = UNIT_TYPE_V4200)
    {
        Build(surface);
        mPage = Show(new cSurfacePreferencesForm(FormTestControlData(), nullptr));
        return mPage;
    }
    cCustomRotarySelectWidget *Row(int id) const { return mPage->RotaryRow(id); }
    // Reads the definition from the holder's manager and not from the row, so a test can tell a
    // choice that was stored from one that merely shows in the widget.
    static sCustomRotaryDefinition Stored(int id)
    {
        return Holder()->GetCustomRotaryManager()->GetCustomRotarySetting(eCustomRotaryId(id));
    }
    // The definitions the row's manager sent the surface for rotary `id`.
    std::vector<std::vector<UBYTE>> SentRotary(int id) const
    {
        // The rotaries have consecutive parameter numbers: the base itself belongs to rotary 0,
        // and base + 3 to rotary 3.
        return Sent(Stand(), UWORD(R::BANK_SWITCHER_P_CUSTOM_ROTARY + id));
    }

    cSurfacePreferencesForm *mPage = nullptr;
};

TEST_P(SurfacePreferencesFormTest, ANewSurfaceShowsUnusedRotariesTheSwitchesAndNoRole)
{
    Make();
    EXPECT_EQ(mPage->objectName(), "SurfacePreferencesForm");
    EXPECT_EQ(mPage->GetHelpName(), "SurfacePreferences");
    EXPECT_EQ(mPageSize, Scaled(788, 510));
    for (int id = 0; id < 4; ++id)
    {
        cCustomRotarySelectWidget *row = Row(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->objectName(), QStringLiteral("CustomRotarySelectWidget%1").arg(id));
        EXPECT_EQ(row->size(), Scaled(540, 105));
        EXPECT_EQ(row->GetModeList()->CurrentIndex(), 0);
        EXPECT_EQ(row->GetModeList()->GetSelectedItemText(), "Unused");
        // isVisibleTo(row) asks whether the widget would show if the row did, so the answer does
        // not depend on the state of the widgets above the row.
        EXPECT_FALSE(row->GetSetupButton()->isVisibleTo(row));
        EXPECT_FALSE(row->GetAssignDisplay()->isVisibleTo(row));
        EXPECT_FALSE(row->GetValidImage()->isVisibleTo(row));
        EXPECT_EQ(row->GetPopup()->objectName(), QStringLiteral("CustomRotaryForm Custom %1").arg(id));
    }
    auto *label = Row(2)->findChild<cTextDisplay *>();
    ASSERT_NE(label, nullptr);
    // Labels count from one while ids count from zero, so the row with id 2 reads "Custom 3". The
    // popup names checked above keep the zero-based id.
    EXPECT_EQ(label->GetText(), "Custom 3");
    EXPECT_EQ(mPage->ParameterOnLCDSwitch()->GetLabelText(), "OFF");
    // V4200: two banks, the middle switch hidden.
    EXPECT_EQ(mPage->BankSwitch(0)->GetLabelText(), "Bank 1");
    EXPECT_FALSE(mPage->BankSwitch(1)->isVisibleTo(mPage));
    // The index is the switch's place on the page and not its bank number. The right-hand switch
    // is index 2 and reads "Bank 2" here, but "Bank 3" on a surface with three banks.
    EXPECT_EQ(mPage->BankSwitch(2)->GetLabelText(), "Bank 2");
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(mPage->BankSwitch(bank)->GetState(), 0) << bank;
    EXPECT_EQ(mPage->CurrentRoleLabel()->GetText(), "No Role");
    EXPECT_TRUE(mPage->RolesButton()->isVisibleTo(mPage));
    EXPECT_EQ(mPage->RolesButton()->GetLabelText(), "Edit");
    for (cTextDisplay *text : mPage->RoleDetailTexts())
        EXPECT_FALSE(text->isVisibleTo(mPage)) << text->objectName().toStdString();
    // The page and its Edit button have covers of their own, each tied to a different permission,
    // so the right to set up control does not bring the right to edit roles.
    EXPECT_EQ(mPage->PageCover()->GetPermission(), PERMISSION_1_CONTROL_SETUP);
    EXPECT_EQ(mPage->EditButtonCover()->GetPermission(), PERMISSION_48_ROLES);
    // Each misfit is added as a failure of its own without ending the test, so a single run names
    // all the texts that do not fit.
    for (const TextFit::sMisfit &misfit : TextFit::Check(mPage, QStringLiteral("SurfacePreferences")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SurfacePreferencesFormTest, ThePreferenceSwitchesSetAndFollowTheBankSwitcherManager)
{
    Make();
    namespace P = SurfaceControlPagesProtocol;
    {
        // The braces end the lock's life before the taps below, so it covers the registry search
        // and nothing else.
        cSyscallPollLocker lock;
        // Objects are registered under a name prefixed for the touch screen type, so the bare
        // protocol name has to go through ApplyPrefix() before the search.
        for (const char *name : {P::PARAMETER_ON_LCD_SWITCH_NAME, P::NO_SENDS_ON_FADERS_SWITCH_NAME})
            EXPECT_NE(gRegistryRouter->FindObjectByName(cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(), name)),
                      nullptr)
                << name;
    }
    Tap(mPage->NoSendsOnFadersSwitch());
    // The whole list of messages is compared, not just the last one, so this also fails if one tap
    // sends its value twice.
    EXPECT_EQ(Sent(Stand(), B::PARAM_NO_SENDS_ON_FADERS), (std::vector<std::vector<UBYTE>>{{1}}));
    Tap(mPage->ParameterOnLCDSwitch());
    EXPECT_EQ(Sent(Stand(), B::PARAM_GEQ_VALUES_ON_DISPLAYS), (std::vector<std::vector<UBYTE>>{{1}}));

    // Forgets the messages the taps caused. Without this the {1} sent above would still be listed
    // when the check for an empty list comes.
    Stand()->Clear();
    Announce(Stand(), B::PARAM_NO_SENDS_ON_FADERS, {0});
    Announce(Stand(), B::PARAM_GEQ_VALUES_ON_DISPLAYS, {0});
    EXPECT_TRUE(Until([&] { return mPage->NoSendsOnFadersSwitch()->GetState() == 0; }));
    EXPECT_TRUE(Until([&] { return mPage->ParameterOnLCDSwitch()->GetState() == 0; }));
    // This is asked after both switches have followed the surface. Asked any earlier, the list
    // could be empty simply because the page had not yet handled the change.
    EXPECT_TRUE(Sent(Stand(), B::PARAM_NO_SENDS_ON_FADERS).empty()) << "the surface's change came back";
}

TEST_P(SurfacePreferencesFormTest, TheBankSwitchesFollowTheSurfaceModel)
{
    Build(UNIT_TYPE_V4200);
    struct sCase
    {
        eUnitType mType;
        const char *mLabels[3]; // null: hidden
        bool mPanel;
    };
    const sCase cases[] = {{UNIT_TYPE_V4200, {"Bank 1", nullptr, "Bank 2"}, true},
                           {UNIT_TYPE_L2800, {"Bank 1", nullptr, "Bank 2"}, true},
                           {UNIT_TYPE_L3800, {"Bank 1", nullptr, "Bank 2"}, true},
                           {UNIT_TYPE_V6200, {"Bank 1", "Bank 2", "Bank 3"}, true},
                           {UNIT_TYPE_V8200, {"Bank 1", "Bank 2", "Bank 3"}, true},
                           {UNIT_TYPE_L1800, {nullptr, nullptr, nullptr}, false}};
    for (const sCase &c : cases)
    {
        {
            cSyscallPollLocker lock;
            // Overwrites the type found at Build() in the discovery object itself. The lock ends
            // with the block, before the page is constructed.
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
                c.mType);
        }
        // A fresh page is needed for each type, since the switches are laid out during
        // construction. It lives on the stack and is gone before the next round changes the type.
        cSurfacePreferencesForm page(FormTestControlData(), nullptr);
        EXPECT_EQ(page.LayerLinkPanel()->isVisibleTo(&page), c.mPanel) << int(c.mType);
        // With the whole panel hidden its switches have nothing to show, so the null labels of the
        // last case are not compared.
        if (!c.mPanel)
            continue;
        for (int bank = 0; bank < 3; ++bank)
        {
            EXPECT_EQ(page.BankSwitch(bank)->isVisibleTo(&page), c.mLabels[bank] != nullptr) << int(c.mType) << bank;
            if (c.mLabels[bank] != nullptr)
                EXPECT_EQ(page.BankSwitch(bank)->GetLabelText(), c.mLabels[bank]) << int(c.mType) << bank;
        }
    }
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
            UNIT_TYPE_UNKNOWN);
    }
    // The collector starts after the loop and before the page, so the count of 1 belongs to this
    // one construction.
    cTraceCollector traces;
    cSurfacePreferencesForm unknown(FormTestControlData(), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled unit type")), 1);
    EXPECT_TRUE(unknown.BankSwitch(0)->GetLabelText().isEmpty());
}

TEST_P(SurfacePreferencesFormTest, ABankSwitchLinksItsLayersOnceAndTheEchoStays)
{
    // A surface with three banks is used so that all three switches are present and index 2 stands
    // for the third bank.
    Make(UNIT_TYPE_V6200);
    cUIBankSwitcherManager *banks = Holder()->GetBankSwitcherManager();
    Tap(mPage->BankSwitch(2));
    EXPECT_TRUE(banks->GetBankLayerLinked(2));
    EXPECT_FALSE(banks->GetBankLayerLinked(0));
    // The manager's echo of its own link leaves the switch as it is.
    EXPECT_EQ(mPage->BankSwitch(2)->GetState(), 1);
    Tap(mPage->BankSwitch(2));
    EXPECT_FALSE(banks->GetBankLayerLinked(2));

    EXPECT_EQ(mPage->BankSwitch(2)->GetState(), 0);
    EXPECT_EQ(mPage->BankSwitch(2)->objectName(), "RightBankLinkSwitch");
    cTraceCollector traces;
    // Bank indexes run from 0 to 2, so 3 is the first one out of range. The slot is called
    // directly because none of the page's switches has that index, and it must answer with a
    // trace.
    mPage->LayerLinkChanged(3, true);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown bank 3")), 1);
}

// Row n of a custom rotary's mode list names mode n.
TEST_P(SurfacePreferencesFormTest, EveryRotaryOffersTheThirteenModesInModeOrder)
{
    Make();
    // The order matters as much as the wording, because the list index is stored as the mode
    // number. "Front/Rear Pan" is at index 11, so a name inserted above it would make the same
    // choice store a different mode.
    const QStringList modes = {"Unused",         "Ip Direct Out",  "Send Level",         "HPF Frequency",
                               "LPF Frequency",  "Compressor Threshold", "Gate Threshold", "Gate Depth",
                               "Channel Level",  "AMM Priority Level",   "L C R + Divergence", "Front/Rear Pan",
                               "Stereo Width"};
    for (int id = 0; id < 4; ++id)
    {
        const cListboxWidget *list = Row(id)->GetModeList()->GetUserControl();
        QStringList shown;
        for (int n = 0; n < list->Count(); ++n)
            shown << list->GetItemDescriptionAtIndex(n);
        EXPECT_EQ(shown, modes) << id;
    }
    Row(3)->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_FRONT_REAR_PAN);
    Settle();
    EXPECT_EQ(Stored(3).mMode, CUSTOM_ROTARY_FRONT_REAR_PAN);
}

TEST_P(SurfacePreferencesFormTest, SendLevelTakesTheFirstAuxAndComesBackToTheLastAppliedChannel)
{
    Make();
    cCustomRotarySelectWidget *row = Row(0);
    row->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_SEND_LEVEL);
    Settle();
    EXPECT_EQ(Stored(0).mMode, CUSTOM_ROTARY_SEND_LEVEL);
    // Nothing has been applied in this row yet, so Send Level starts from the first mono aux,
    // whose index is 0.
    EXPECT_EQ(Stored(0).mChannel, (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_TRUE(Until([&] { return !SentRotary(0).empty(); }));
    // The payload is mode, channel type, channel index and LED colour: 2 is Send Level, then the
    // first mono aux as type and index 0, then colour 0.
    EXPECT_EQ(SentRotary(0).back(), (std::vector<UBYTE>{2, UBYTE(MONO_AUX_CHANNEL), 0, 0}));
    EXPECT_TRUE(row->GetSetupButton()->isVisibleTo(row));
    EXPECT_EQ(row->GetSetupButton()->GetLabelText(), "Set Channel");
    EXPECT_TRUE(row->GetAssignDisplay()->isVisibleTo(row));
    EXPECT_EQ(row->GetAssignDisplay()->GetKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));

    // The popup's Apply of aux 3.
    row->GetPopup()->SetSelectedChannelStripKey(sChannelStripKey{MONO_AUX_CHANNEL, 2});
    // The signal stands in for a press on the popup's Apply button. Selecting the key only
    // prepares the choice; the row acts on this signal.
    emit row->GetPopup()->ApplyPressed();
    Settle();
    EXPECT_EQ(Stored(0).mChannel, (sChannelStripKey{MONO_AUX_CHANNEL, 2}));

    row->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_GATE_DEPTH);
    Settle();
    EXPECT_EQ(Stored(0).mMode, CUSTOM_ROTARY_GATE_DEPTH);
    // A mode without a channel stores NO_CHANNEL_STRIP, so the manager no longer knows the aux.
    // The row itself has to remember index 2, or the return to Send Level below would give index 0
    // again.
    EXPECT_EQ(Stored(0).mChannel, (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_FALSE(row->GetSetupButton()->isVisibleTo(row));
    row->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_SEND_LEVEL);
    Settle();
    EXPECT_EQ(Stored(0).mChannel, (sChannelStripKey{MONO_AUX_CHANNEL, 2}));
    EXPECT_EQ(Stored(1).mMode, CUSTOM_ROTARY_UNUSED) << "another row changed";
}

TEST_P(SurfacePreferencesFormTest, ADefinitionFromTheSurfaceShowsAndTravelsNoFurther)
{
    Make();
    cCustomRotarySelectWidget *row = Row(1);
    const UWORD parameter = UWORD(R::BANK_SWITCHER_P_CUSTOM_ROTARY + 1);
    Announce(Stand(), parameter, {2, UBYTE(MONO_MATRIX_CHANNEL), 1, 5});
    ASSERT_TRUE(Until([&] { return row->GetModeList()->CurrentIndex() == CUSTOM_ROTARY_SEND_LEVEL; }));
    // The announced bytes {2, matrix, 1, 5} are read as Send Level, mono matrix with index 1, and
    // LED colour 5.
    EXPECT_EQ(row->GetAssignDisplay()->GetKey(), (sChannelStripKey{MONO_MATRIX_CHANNEL, 1}));
    EXPECT_TRUE(row->GetSetupButton()->isVisibleTo(row));
    EXPECT_EQ(row->GetDefinition().mLEDColour, 5);
    // A channel that comes from the surface is shown but not remembered. The remembered one is
    // still the first aux, as it was before the message.
    EXPECT_EQ(row->GetRememberedChannel(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    // Gives an unwanted reply time to go out, so that the empty list below means something.
    Settle();
    EXPECT_TRUE(SentRotary(1).empty()) << "the surface's definition came back";

    // A mode the list does not hold leaves the row as it was.
    cTraceCollector traces;
    Announce(Stand(), parameter, {20, 0, 0, 5});
    // The list has rows 0 to 12, so mode 20 has none. Waiting for the trace proves that the
    // message arrived; without it, an unchanged row would prove nothing.
    EXPECT_TRUE(Until([&] { return traces.Count(QStringLiteral("Unknown Custom Rotary Mode 20")) >= 1; }));
    EXPECT_EQ(row->GetModeList()->CurrentIndex(), CUSTOM_ROTARY_SEND_LEVEL);
    EXPECT_TRUE(row->GetAssignDisplay()->isVisibleTo(row));

    // The colour travels unchanged through the user's mode change.
    Announce(Stand(), parameter, {7, 0, 0, 6});
    ASSERT_TRUE(Until([&] { return row->GetModeList()->CurrentIndex() == CUSTOM_ROTARY_GATE_DEPTH; }));
    // Drops earlier messages so that the wait below can end only on one caused by the mode change.
    Stand()->Clear();
    row->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_HPF_FREQUENCY);
    EXPECT_TRUE(Until([&] { return !SentRotary(1).empty(); }));
    // Mode 3 is the user's choice, and colour 6 comes from the surface's latest definition, not
    // the 5 announced before it.
    EXPECT_EQ(SentRotary(1).back(), (std::vector<UBYTE>{3, 0, 0, 6}));
}

TEST_P(SurfacePreferencesFormTest, ASendChannelOutsideTheConfigurationShowsTheCross)
{
    Make();
    cCustomRotarySelectWidget *row = Row(3);
    // The test model's configuration has no stereo matrix 40.
    Announce(Stand(), UWORD(R::BANK_SWITCHER_P_CUSTOM_ROTARY + 3), {2, UBYTE(STEREO_MATRIX_CHANNEL), 39, 0});
    ASSERT_TRUE(Until([&] { return row->GetModeList()->CurrentIndex() == CUSTOM_ROTARY_SEND_LEVEL; }));
    // The image returned by GetValidImage() is the cross, so it shows when the channel is missing.
    // Index 39 is the fortieth stereo matrix.
    EXPECT_TRUE(row->GetValidImage()->isVisibleTo(row));
    row->GetModeList()->SetCurrentIndex(CUSTOM_ROTARY_UNUSED);
    Settle();
    // Unused has no send channel to judge, so the cross must go even though the configuration is
    // the same.
    EXPECT_FALSE(row->GetValidImage()->isVisibleTo(row));
}

TEST_P(SurfacePreferencesFormTest, WithoutASurfaceThePageLinksNothingAndSaysSo)
{
    // Make() cannot be used here, since it always builds with the surface present.
    Build(UNIT_TYPE_V4200, false);
    cTraceCollector traces;
    auto *page = Show(new cSurfacePreferencesForm(FormTestControlData(), nullptr));
    EXPECT_EQ(traces.Count(QStringLiteral("No surface to link the surface preferences page's controls to")), 1);
    // The type passed to Build() does not reach the page without a surface, so the page also
    // reports an unhandled unit type.
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled unit type")), 1);
    Tap(page->NoSendsOnFadersSwitch());
    EXPECT_TRUE(Sent(Stand(), B::PARAM_NO_SENDS_ON_FADERS).empty());
}

// Runs each test once with 1.0 and once with 1.5, so a new test in this suite has to hold for
// both.
INSTANTIATE_TEST_SUITE_P(Factors, SurfacePreferencesFormTest, testing::Values(1.0, 1.5));
} // namespace SurfacePreferencesFormTest
