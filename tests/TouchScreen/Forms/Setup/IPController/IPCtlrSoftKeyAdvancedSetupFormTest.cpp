// The advanced page's key editor offscreen at factor 1 and 1.5, opened from
// the page's picture over a controller mirror seeded with settings: what a
// stored key loads as, the settings Apply stores and where, the lists and
// titles per model and side, the unsaved-changes questions and the stored
// PAFL follow flag that the PAFL panel cannot show.
#include "IPCtlrAdvancedSetupFixture.h"

#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <memory>

class IPCtlrSoftKeyAdvancedSetupFormTest : public cIPCtlrAdvancedSetupFixture
{
protected:
    // Takes the path of a touched key without needing the picture. The page hands out its key
    // editor, and callers reopen it for one key after another.
    cIPCtlrSoftKeyAdvancedSetupForm *Open(cIPCtlrCustomiseForm *page, UWORD index)
    {
        page->SwitchWidgetPressedSlot(index);
        QCoreApplication::processEvents();
        return page->GetKeyEditor();
    }
    // A function's position in the static list is also its row in the widget, so the list on
    // display decides which static list to search. All three are asked for with true, so the
    // helper fits rack pages only.
    static void Choose(cIPCtlrSoftKeyAdvancedSetupForm *editor, eSoftFunction function)
    {
        const QList<eSoftFunction> &list = editor->CurrentList() == editor->GetGPIFunctionList()
                                               ? cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctions(true)
                                           : editor->CurrentList() == editor->GetGPOFunctionList()
                                               ? cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctions(true)
                                               : cIPCtlrSoftKeyAdvancedSetupForm::KeyFunctions(true);
        // A function missing from the list fails here instead of selecting row -1. The assertion
        // leaves just this helper, and the calling case carries on after it.
        ASSERT_GE(list.indexOf(function), 0) << int(function);
        editor->CurrentList()->SetCurrentIndex(list.indexOf(function));
        QCoreApplication::processEvents();
    }
    static QStringList Items(cListSelectionWidget *list)
    {
        QStringList items;
        for (int index = 0; index < list->Count(); ++index)
            items.append(list->GetUserControl()->GetItemDescriptionAtIndex(index));
        return items;
    }
    // The mirror hands out a copy that the caller has to delete, so it is wrapped at once. The
    // cases compare it with what the controls build without touching the stored setting.
    std::unique_ptr<cSoftSetting> StoredKey(UWORD index) const
    {
        return std::unique_ptr<cSoftSetting>(mManager->GetSoftSwitchSettingCopy(0, index));
    }
};

// Goes the full way from a touch on the picture to the stored setting and back to the picture's
// colour. The key starts as a red Mute and ends as a green Level Up on the same channel.
TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, ATouchedKeyOpensWithItsFunctionAndApplyStoresTheNewOne)
{
    // The key is stored before the page is made, so the page starts with it. Index 1 is "switch1"
    // in the picture and "Upper Strip Key 2" in the title.
    StoreKey(1, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    Press(picture, Item(picture, QStringLiteral("switch1")));
    cIPCtlrSoftKeyAdvancedSetupForm *editor = page->GetKeyEditor();
    ASSERT_TRUE(editor->IsShown());
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->size(), ScaledSize(610, 500));
    // One pixel of tolerance is needed for halves: at factor 1.5 the width is 915, half of it
    // 457.5, and the centre lies at 592.5, while x is a whole number.
    EXPECT_NEAR(editor->x() + editor->width() / 2.0, 395 * S(), 1.0);
    EXPECT_NEAR(editor->y() + editor->height() / 2.0, 300 * S(), 1.0);
    EXPECT_EQ(editor->GetMainPanel()->GetTitle(), QStringLiteral("Layer 1 - Upper Strip Key 2"));
    EXPECT_EQ(editor->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey(), INPUT_3);
    EXPECT_TRUE(editor->GetInvertLEDFrame()->isVisible());
    EXPECT_EQ(editor->GetInvertLEDFrame()->geometry(), cQVTScreenScaling::GetScaledGeometry(251, 232, 108, 40));
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_FALSE(editor->GetApplySwitch()->isEnabled());
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(editor, QStringLiteral("key editor"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    Choose(editor, SOFT_FUNCTION_LEVEL_UP);
    EXPECT_TRUE(editor->IsDirty());
    // Level Up has no inverted form, so the frame that Mute showed has to go.
    EXPECT_FALSE(editor->GetInvertLEDFrame()->isVisible());
    // The counters are read before Apply. Read afterwards, they could already include the signals
    // the waits below are looking for.
    const int keys = mKeySignals;
    const int leds = mLEDSignals;
    Release(editor->GetApplySwitch());
    // Apply writes a key setting and an LED setting, and both stores report back later, so both
    // have to be awaited before the stored values are read.
    EXPECT_TRUE(WaitPast(mKeySignals, keys));
    EXPECT_TRUE(WaitPast(mLEDSignals, leds));
    EXPECT_FALSE(editor->IsShown());
    EXPECT_FALSE(editor->isVisible());
    std::unique_ptr<cSoftSetting> stored = StoredKey(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetFunction(), SOFT_FUNCTION_LEVEL_UP);
    // The colour belongs to the new function. The red of the stored Mute is not carried over.
    EXPECT_EQ(stored->GetLEDColour(), RGB_LED_GREEN);
    const auto *level = dynamic_cast<const cLevelSoftSetting *>(stored.get());
    ASSERT_NE(level, nullptr);
    // The channel was not chosen again: it stays in the channel form when the function changes and
    // goes into the new setting.
    EXPECT_EQ(level->GetChannelStripKey(), INPUT_3);
    EXPECT_EQ(level->GetMaximumGain(), 0x8A00);
    std::unique_ptr<cSoftSetting> led(mManager->GetSoftLEDSettingCopy(0, 1));
    // The LED at the same index receives the same setting as the key, so the light follows the
    // key's function.
    EXPECT_EQ(*led, *stored);
    EXPECT_EQ(picture->SwitchObject(1)->GetColour(), cIPCtlrUIUtility::GetQColour(RGB_LED_GREEN));
}

// An inverted key is stored as the opposite function, not as a flag: On in green is Mute with the
// LED inverted. Loading has to turn that back into function and switch, and building must give the
// stored form again.
TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, InvertedFormsLoadAsTheirFunctionWithInvertLED)
{
    StoreKey(0, cChannelBasedSoftSetting(SOFT_FUNCTION_ON, INPUT_3, RGB_LED_GREEN));
    StoreKey(2, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE_GROUP_ON, {DCA_CHANNEL, 24}, RGB_LED_GREEN));
    StoreKey(3, cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_OFF, INPUT_3, {MONO_GROUP_CHANNEL, 0}, RGB_LED_RED));
    cIPCtlrCustomiseForm *page = MakePage();
    struct sCase
    {
        UWORD mKey;
        eSoftFunction mShown;
        // The unscaled top of the invert frame. It is 232 for the two mute functions and 322 for
        // the send assignment.
        int mInvertTop;
    };
    for (const sCase &c : {sCase{0, SOFT_FUNCTION_MUTE, 232}, sCase{2, SOFT_FUNCTION_MUTE_GROUP, 232},
                           sCase{3, SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, 322}})
    {
        cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, c.mKey);
        EXPECT_EQ(editor->GetSelectedFunction(), c.mShown) << c.mKey;
        EXPECT_TRUE(editor->GetInvertLEDForm()->GetLEDInvertState()) << c.mKey;
        EXPECT_EQ(editor->GetInvertLEDFrame()->y(), cQVTScreenScaling::GetScaledGeometry(251, c.mInvertTop, 0, 0).y())
            << c.mKey;
        // What the controls build is what is stored: nothing to apply.
        EXPECT_FALSE(editor->IsDirty()) << c.mKey;
        const std::unique_ptr<cSoftSetting> built(editor->BuildSettingFromControls());
        EXPECT_EQ(*built, *StoredKey(c.mKey)) << c.mKey;
        // Nothing is dirty, so Close asks no question and the next round can open another key.
        Release(editor->GetCloseButton());
        EXPECT_FALSE(editor->IsShown());
    }
}

TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, BuiltSettingsCarryTheirOwnColours)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 0);
    Choose(editor, SOFT_FUNCTION_AMM);
    editor->GetAMMForm()->SetMode(eAMMSoftSettingMode(1));
    std::unique_ptr<cSoftSetting> built(editor->BuildSettingFromControls());
    EXPECT_EQ(built->GetFunction(), SOFT_FUNCTION_AMM);
    EXPECT_EQ(built->GetLEDColour(), RGB_LED_CYAN);
    // The reverse of loading an inverted key: Mute with the switch set is built as On, and green
    // comes with that function.
    Choose(editor, SOFT_FUNCTION_MUTE);
    editor->GetInvertLEDForm()->SetLEDInvertState(true);
    built.reset(editor->BuildSettingFromControls());
    EXPECT_EQ(built->GetFunction(), SOFT_FUNCTION_ON);
    EXPECT_EQ(built->GetLEDColour(), RGB_LED_GREEN);
}

TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, AGPIOUnitsInputsAndOutputsUseTheirOwnListsAndStores)
{
    cIPCtlrCustomiseForm *page = MakePage();
    // The model changes after the page is made, so the editor has to choose its list when it opens
    // and not when it is created.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_GPIO);
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 3);
    EXPECT_EQ(editor->GetMainPanel()->GetTitle(), QStringLiteral("GPI In 4"));
    EXPECT_EQ(editor->CurrentList(), editor->GetGPIFunctionList());
    EXPECT_TRUE(editor->GetGPIFunctionList()->isVisible());
    EXPECT_FALSE(editor->GetFunctionList()->isVisible());
    EXPECT_FALSE(editor->GetGPOFunctionList()->isVisible());
    Choose(editor, SOFT_FUNCTION_MUTE);
    // Mute shows the invert frame on a key, but not on a GPI input.
    EXPECT_FALSE(editor->GetInvertLEDFrame()->isVisible());
    Release(editor->GetCloseButton());

    // Outputs begin at index 8, so index 11 is output 11 - 8 + 1 = 4. Index 3 above was an input
    // and became number 4 by adding one.
    editor = Open(page, 11);
    EXPECT_EQ(editor->GetMainPanel()->GetTitle(), QStringLiteral("GPO Out 4"));
    EXPECT_EQ(editor->CurrentList(), editor->GetGPOFunctionList());
    EXPECT_TRUE(editor->GetGPOFunctionList()->isVisible());
    Choose(editor, SOFT_FUNCTION_STATIC_OUTPUT);
    EXPECT_TRUE(editor->GetLEDOnOffForm()->GetLEDState());
    const std::unique_ptr<cSoftSetting> built(editor->BuildSettingFromControls());
    // An output builds a setting of the LED-only kind, which is why Apply has no key setting to
    // store for it.
    EXPECT_NE(dynamic_cast<const cLEDOnlySoftSetting *>(built.get()), nullptr);
    EXPECT_EQ(built->GetLEDColour(), RGB_LED_RED);
    const int keys = mKeySignals;
    const int leds = mLEDSignals;
    editor->ApplySwitchPressed();
    EXPECT_TRUE(WaitPast(mLEDSignals, leds));
    std::unique_ptr<cSoftSetting> led(mManager->GetSoftLEDSettingCopy(0, 3));
    // The setting is read back with the unit switched to type 0, and it is still found there.
    // Index 11 of the page has become LED 11 - 8 = 3.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_0);
    led.reset(mManager->GetSoftLEDSettingCopy(0, 3));
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->GetFunction(), SOFT_FUNCTION_STATIC_OUTPUT);
    // The LED signal was awaited first, so Apply has done its work by now and an unchanged counter
    // means something.
    EXPECT_EQ(mKeySignals, keys) << "an output has no key setting";
}

TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, TitlesAndListsFollowTheModelAndSide)
{
    using F = cIPCtlrSoftKeyAdvancedSetupForm;
    struct sCase
    {
        eIPControllerManagerType mType;
        UBYTE mLayer;
        UWORD mIndex;
        const char *mTitle;
    };
    // The indexes run through the key groups in turn. Type 0 has six keys a strip, so index 17 is
    // layer key 17 - 12 + 1 = 6 and 18 is the view key. Type 1 has eight a strip, so its layer
    // keys start at 16 and its view key is 22. Index 16 of a GPIO unit is an input again, numbered
    // 17.
    const sCase cases[] = {
        {IPCTLR_MANAGER_TYPE_0, 0, 1, "Layer 1 - Upper Strip Key 2"},
        {IPCTLR_MANAGER_TYPE_0, 2, 6, "Layer 3 - Lower Strip Key 1"},
        {IPCTLR_MANAGER_TYPE_0, 0, 17, "Layer 1 - Layer Key 6"},
        {IPCTLR_MANAGER_TYPE_0, 0, 18, "Layer 1 - View Key"},
        {IPCTLR_MANAGER_TYPE_1, 0, 15, "Layer 1 - Lower Strip Key 8"},
        {IPCTLR_MANAGER_TYPE_1, 0, 16, "Layer 1 - Layer Key 1"},
        {IPCTLR_MANAGER_TYPE_1, 0, 22, "Layer 1 - View Key"},
        {IPCTLR_MANAGER_TYPE_GPIO, 0, 11, "GPO Out 4"},
        {IPCTLR_MANAGER_TYPE_GPIO, 0, 16, "GPI In 17"},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(F::KeyTitle(c.mType, c.mLayer, c.mIndex), QString::fromLatin1(c.mTitle));
    cTraceCollector traces;
    // A type 2 unit has no keys, so any index is invalid. The title still gets its layer part, and
    // the trace tells of the wrong call.
    EXPECT_EQ(F::KeyTitle(IPCTLR_MANAGER_TYPE_2, 0, 0), QStringLiteral("Layer 1 - Invalid"));
    EXPECT_EQ(traces.Count(QStringLiteral("NR2 Doesnt have switches")), 1);

    // These functions are offered on the surface side, where the argument is false, and are left
    // out on the rack side.
    const eSoftFunction surfaceOnly[] = {SOFT_FUNCTION_MIX, SOFT_FUNCTION_PEAK_HOLD_RESET, SOFT_FUNCTION_SEL};
    for (eSoftFunction function : surfaceOnly)
    {
        EXPECT_TRUE(F::KeyFunctions(false).contains(function)) << int(function);
        EXPECT_FALSE(F::KeyFunctions(true).contains(function)) << int(function);
    }
    EXPECT_FALSE(F::GPIFunctions(true).contains(SOFT_FUNCTION_IP_CTLR_LAYER));
    cIPCtlrCustomiseForm *surfacePage = MakePage(false);
    cIPCtlrSoftKeyAdvancedSetupForm *editor = surfacePage->GetKeyEditor();
    // The widget is filled from the same list the static function returns. Equal sizes and the
    // caption at the function's index show that row and function have not drifted apart, which
    // Choose relies on.
    const QStringList items = Items(editor->GetFunctionList());
    ASSERT_EQ(items.size(), F::KeyFunctions(false).size());
    EXPECT_EQ(items.at(F::KeyFunctions(false).indexOf(SOFT_FUNCTION_SEL)), QStringLiteral("Sel"));
}

// Both functions use one channel form. Setting for a DCA narrows it to DCA channels, so the other
// function has to set the types again and cannot rely on what it finds.
TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, ABCDSetChannelAfterSetForDCAOffersInputsAgain)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 0);
    Choose(editor, SOFT_FUNCTION_ABCD_SET_FOR_DCA);
    EXPECT_EQ(editor->GetABCDChannelForm()->GetChannelTypes(), QVector<eChannelStripType>{DCA_CHANNEL});
    Choose(editor, SOFT_FUNCTION_ABCD_SET_CHANNEL);
    EXPECT_EQ(editor->GetABCDChannelForm()->GetChannelTypes(), QVector<eChannelStripType>{INPUT_CHANNEL});
}

TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, AStoredFollowSurfaceFlagSurvivesTheEditor)
{
    StoreKey(0, cPAFLSoftSetting(INPUT_3, 2, true, RGB_LED_YELLOW));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 0);
    EXPECT_EQ(editor->GetSelectedFunction(), SOFT_FUNCTION_PAFL);
    // The stored PAFL number reaches the panel's number box through its
    // driver, from the dispatch thread: until it is back the panel holds 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->IsDirty(); }, WaitLimits::ConditionMs()))
        << "the panel's follow switch cannot show the stored flag";
    // The setting is built after the wait, because before it the number box would still give 1
    // instead of the stored 2. The follow flag has to come from the loaded setting, as no control
    // holds it.
    const std::unique_ptr<cSoftSetting> built(editor->BuildSettingFromControls());
    const auto *pafl = dynamic_cast<const cPAFLSoftSetting *>(built.get());
    ASSERT_NE(pafl, nullptr);
    EXPECT_TRUE(pafl->GetFollowSurface());
    EXPECT_EQ(pafl->GetPAFLNumber(), 2);
}

TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, ASceneOutsideTheListIsTracedAndLeavesTheList)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 0);
    // The editor is opened and closed once before the scene is stored, so the second opening must
    // load the key anew instead of showing what it had.
    Release(editor->GetCloseButton());
    StoreKey(0, cSceneRecallSoftSetting(600, RGB_LED_GREEN));
    cTraceCollector traces;
    editor = Open(page, 0);
    EXPECT_EQ(editor->GetSelectedFunction(), SOFT_FUNCTION_SCENE_CONTROL);
    // Scenes are stored from zero and listed from one, so the stored 600 is traced as 601, beyond
    // the last entry of 500. The function is still loaded.
    EXPECT_EQ(traces.Count(QStringLiteral("Patch Number 601 not in range 1 to 500")), 1);
}

// Walks one editor through its ways of closing. The stored Mute is compared after the edits were
// discarded, since none of these paths may write.
TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, ClosingAnUnappliedEditAsksOrReloads)
{
    StoreKey(1, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    cIPCtlrCustomiseForm *page = MakePage();
    // Clean: a touch outside closes.
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 1);
    editor->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(editor->IsShown());

    // Dirty and valid: the question with Apply; Cancel stays, Discard
    // reloads and closes.
    editor = Open(page, 1);
    Choose(editor, SOFT_FUNCTION_LEVEL_DOWN);
    ASSERT_TRUE(editor->IsDirty());
    // The question with Apply needs a selection that could be stored, so this is made sure of
    // before Close is pressed.
    ASSERT_TRUE(editor->IsSelectionValid());
    EXPECT_TRUE(editor->GetCancelSwitch()->isEnabled());
    Release(editor->GetCloseButton());
    EXPECT_TRUE(editor->GetUnsavedPopup()->IsDisplaying());
    EXPECT_EQ(editor->GetUnsavedPopup()->objectName(), QStringLiteral("Close"));
    EXPECT_TRUE(editor->IsShown());
    // The answers are given to the page along with the popup they belong to, not to the editor. No
    // action leaves the edit as it was, and the negative result discards it.
    page->ActionPopupResult(editor->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_TRUE(editor->IsDirty());
    page->ActionPopupResult(editor->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(StoredKey(1)->GetFunction(), SOFT_FUNCTION_MUTE);

    // Cancel puts the stored setting back.
    editor = Open(page, 1);
    Choose(editor, SOFT_FUNCTION_LEVEL_DOWN);
    Release(editor->GetCancelSwitch());
    // Cancel reloads the key but does not close, so the same open editor is used for the
    // permission part below.
    EXPECT_EQ(editor->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_FALSE(editor->IsDirty());

    // Without the set-up permission a dirty edit is dropped.
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        // The profiles are created under the lock, and again destroyed under it at the end. The
        // inner block lets go of the lock before events are processed.
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    profiles->Refuse({PERMISSION_42_IP_CONTROLLER_SETUP});
    // The refusal has to reach the editor before the next edit. Choosing a function still works
    // without the permission, and the difference shows on Close, which asks nothing.
    QCoreApplication::processEvents();
    Choose(editor, SOFT_FUNCTION_LEVEL_DOWN);
    ASSERT_TRUE(editor->IsDirty());
    Release(editor->GetCloseButton());
    EXPECT_FALSE(editor->IsShown());
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(StoredKey(1)->GetFunction(), SOFT_FUNCTION_MUTE);
    {
        // The profiles go before the case ends, so that the refused permission does not last into
        // the fixture's teardown.
        cSyscallPollLocker lock;
        profiles.reset();
    }
}


// A changed input configuration reloads the key even while an edit is open. The unapplied Level
// Down is lost, and the stored function and channel come back.
TEST_P(IPCtlrSoftKeyAdvancedSetupFormTest, AConfigurationChangeReloadsTheStoredKey)
{
    StoreKey(1, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrSoftKeyAdvancedSetupForm *editor = Open(page, 1);
    Choose(editor, SOFT_FUNCTION_LEVEL_DOWN);
    ASSERT_TRUE(editor->IsDirty());
    emit Holder()->InputConfigurationChanged();
    // The reload does not happen within the emit, so the case waits for the function to return.
    // The dirty flag and the channel are read once that has happened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->GetSelectedFunction() == SOFT_FUNCTION_MUTE; },
                                WaitLimits::ConditionMs()));
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey(), INPUT_3);
}

// Each case runs at both factors, and positions are compared after scaling, so the unscaled
// numbers above hold for either.
INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrSoftKeyAdvancedSetupFormTest, testing::Values(1.0, 1.5));
