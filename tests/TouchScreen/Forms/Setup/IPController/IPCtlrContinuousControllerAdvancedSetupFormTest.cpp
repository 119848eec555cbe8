// The advanced page's fader and rotary editor offscreen at factor 1 and 1.5,
// opened from the page's picture over a controller mirror seeded with
// settings: titles and function lists per model, what a stored setting
// loads as, the settings Apply stores (with the source selector's partner),
// the coupled range and scene boxes and the unsaved-changes questions.
#include "IPCtlrAdvancedSetupFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"

#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <memory>
#include <utility>
#include <vector>

// Opens the editor by calling the page's slot, or once by a real click on the picture, works its
// lists, boxes and switches, and compares what BuildNewSettingFromUI gives or what reaches the
// mirror after Apply. The page keeps one editor and loads it anew on opening, so a test that opens
// it again must first have closed it or dropped its edit. A store comes back through the mirror
// later than the call that made it; Store and WaitStored therefore wait with a time limit. In the
// constructor of a setting, the keys are followed by minimum, maximum, minimum-off, selector
// number and audio taper.
class IPCtlrContinuousControllerAdvancedSetupFormTest : public cIPCtlrAdvancedSetupFixture
{
protected:
    using F = cIPCtlrContinuousControllerAdvancedSetupForm;
    using CC = cIPCtlrContinuousControllerSetting;

    // Takes the same path as the picture's press signal. A paired index of -1 means that the
    // controller has no partner.
    cIPCtlrContinuousControllerAdvancedSetupForm *Open(cIPCtlrCustomiseForm *page, int index, int paired = -1)
    {
        page->ContinuousControllerWidgetPressedSlot(index, paired);
        QCoreApplication::processEvents();
        return page->GetControllerEditor();
    }
    // The row is looked up at the time of the call, because the list differs by model and between
    // main and shifted rotaries. A failed assertion leaves only this helper, and the calling test
    // goes on.
    static void Choose(F *editor, eIPCtlrContinuousControllerFunction function)
    {
        const int row = editor->GetFunctions().indexOf(int(function));
        ASSERT_GE(row, 0) << int(function);
        editor->GetFunctionList()->SetCurrentIndex(row);
        QCoreApplication::processEvents();
    }
    static QStringList Items(cListSelectionWidget *list)
    {
        QStringList items;
        for (int index = 0; index < list->Count(); ++index)
            items.append(list->GetUserControl()->GetItemDescriptionAtIndex(index));
        return items;
    }
    // Unlike the fixture's StoreController this takes a whole setting, so range, taper and
    // selector number can be chosen. The setting must differ from the stored one, or no signal
    // comes and the wait runs out.
    void Store(UWORD index, const CC &setting, UBYTE layer = 0)
    {
        const int before = mCCSignals;
        mManager->SetContinuousControllerSetting(layer, index, &setting);
        EXPECT_TRUE(WaitPast(mCCSignals, before));
    }
    // The manager hands out a copy that the caller must delete, hence the unique_ptr. The layer is
    // fixed at 0.
    std::unique_ptr<CC> Stored(UWORD index) const
    {
        return std::unique_ptr<CC>(mManager->GetSoftContinuousControllerSettingCopy(0, index));
    }
    // Waits until the stored setting of the controller is `expected`.
    bool WaitStored(UWORD index, const CC &expected) const
    {
        // Polls because Apply returns before the mirror holds the new setting. A null copy counts
        // as not there yet.
        return QTest::qWaitFor(
            [&] {
                const std::unique_ptr<CC> stored = Stored(index);
                return stored != nullptr && *stored == expected;
            },
            WaitLimits::ConditionMs());
    }
    // isVisibleTo asks whether a frame would show if the editor did, so the answer does not depend
    // on the editor's parents. Names come in the order of GetFrames, which the expected lists must
    // follow.
    static QStringList Visible(const F *editor)
    {
        QStringList names;
        for (const cSquishableWidget *frame : editor->GetFrames())
            if (frame->isVisibleTo(editor))
                names.append(frame->objectName());
        return names;
    }
    // The key for a channel that a function does not use. It has to be stored exactly so, as
    // settings are compared whole.
    const sChannelStripKey NONE{NO_CHANNEL_STRIP, 0};
    const sChannelStripKey INPUT_1{INPUT_CHANNEL, 0};
    const sChannelStripKey AUX_1{MONO_AUX_CHANNEL, 0};
};

TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, ATouchedRotaryOpensWithItsSettingAndApplyStoresTheEdit)
{
    // The true is minimum-off and the last false the audio taper, which load below as switch
    // states 1 and 0.
    Store(1, CC(IPCTLR_CC_INPUT_LEVEL, INPUT_3, NONE, 0x5000, 0x8000, true, 0, false));
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    Press(picture, Item(picture, QStringLiteral("rotary1")));
    F *editor = page->GetControllerEditor();
    ASSERT_TRUE(editor->IsDisplayed());
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->objectName(), QStringLiteral("IPCtlrContinuousControllerAdvancedSetupForm"));
    EXPECT_EQ(editor->size(), ScaledSize(518, 500));
    // The centre is expected at (395, 300) in unscaled units, so at (592.5, 450) for factor 1.5.
    // The tolerance of one pixel absorbs the rounding of sizes and positions.
    EXPECT_NEAR(editor->x() + editor->width() / 2.0, 395 * S(), 1.0);
    EXPECT_NEAR(editor->y() + editor->height() / 2.0, 300 * S(), 1.0);
    EXPECT_EQ(editor->GetApplySwitch()->size(), ScaledSize(100, 30));
    EXPECT_EQ(editor->GetCloseButton()->size(), ScaledSize(60, 30));
    EXPECT_EQ(editor->GetMainPanel()->GetTitle(), QStringLiteral("Layer 1 - Rotary 2"));
    EXPECT_EQ(Items(editor->GetFunctionList()),
              (QStringList{"Unused", "Input Level", "Mix Level", "DCA Level", "Aux Send Level", "FX Send Level",
                           "Matrix Send Level", "Source Selector Level"}));
    EXPECT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_INPUT_LEVEL));
    EXPECT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey(), INPUT_3);
    EXPECT_EQ(editor->GetChannelForm()->GetChannelTypes(),
              (QVector<eChannelStripType>{INPUT_CHANNEL, FX_RETURN_CHANNEL}));
    EXPECT_EQ(Visible(editor), (QStringList{"ChannelSelectFrame", "CCRangeFrame"}));
    EXPECT_EQ(editor->GetRangeMinimumBox()->size(), ScaledSize(80, 40));
    EXPECT_EQ(editor->GetRangeMinimum(), 0x5000);
    EXPECT_EQ(editor->GetRangeMaximum(), 0x8000);
    EXPECT_EQ(editor->GetAudioTaperSwitch()->GetState(), 0);
    EXPECT_EQ(editor->GetMinimumOffSwitch()->GetState(), 1);
    // The range can be edited because the stored setting has the taper off.
    EXPECT_TRUE(editor->GetRangeMinimumBox()->isEnabled());
    EXPECT_EQ(editor->GetActiveHelpTags(), QStringList{"IPCtlrAdvancedSetupCCRangeFrame"});
    // Loading fills the same boxes and switches that a user edits, and this must not count as an
    // edit.
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_FALSE(editor->GetApplySwitch()->isEnabled());
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(editor, QStringLiteral("controller editor"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    editor->SetRangeMaximum(0x7000);
    ASSERT_TRUE(editor->IsDirty());
    QSignalSpy changed(editor, &F::SettingChanged);
    // One press of Apply does three things that are checked in turn: it closes the editor, sends
    // SettingChanged once with the controller's index as second argument, and stores the setting.
    Release(editor->GetApplySwitch());
    EXPECT_FALSE(editor->IsDisplayed());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(WaitStored(1, CC(IPCTLR_CC_INPUT_LEVEL, INPUT_3, NONE, 0x5000, 0x7000, true, 0, false)));
}

// A mixer reconfiguration whose main range lacks the stored main moves the
// picker to the first main, and the popup weighs its Apply state again: the
// page no longer matches the stored setting.
TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, AReconfigurationThatDropsTheStripTurnsApplyOn)
{
    // The rack's configuration in wire order: the main mode at byte 8 and
    // the stereo-main flag at byte 9.
    const auto reconfigure = [&](UBYTE mode, UBYTE stereo) {
        // Starts from the rack's usual configuration and replaces two bytes, so nothing else about
        // the mixer changes.
        tIdentificationBytes bytes = cRackDiscoveryFixture::MixerConfiguration();
        bytes[8] = mode;
        bytes[9] = stereo;
        mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, bytes);
        const bool reported = QTest::qWaitFor(
            [&] {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                // The lock covers just the reading of the discovery object. It is taken after Tick
                // and processEvents have run and is released again on each round.
                cSyscallPollLocker lock;
                const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
                return rack != nullptr && rack->GetMixerConfiguration().mMainMixMode == eMainMixMode(mode) &&
                       rack->GetMixerConfiguration().mMainLRStereo == (stereo != 0);
            },
            WaitLimits::ConditionMs());
        // As the program's holder runs its tables: the strip lists follow
        // the rack, then the screens hear of it.
        cProjectUIUtility::MixerConfigurationChanged();
        Holder()->NewMixerConfiguration(false);
        QCoreApplication::processEvents();
        return reported;
    };
    // Left and right as two mains; the controller on the right one.
    ASSERT_TRUE(reconfigure(MAIN_MIX_MODE_LR, 0));
    const sChannelStripKey right{MAIN_CHANNEL, 1};
    // Main 1 is a valid choice only while left and right are separate mains.
    Store(1, CC(IPCTLR_CC_MIX_LEVEL, right, NONE, F::RANGE_MINIMUM, F::RANGE_MAXIMUM, true, 0, false));
    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 1);
    ASSERT_TRUE(editor->IsDisplayed());
    // These checks fix a clean start with Apply off; without them the dirty state further down
    // would prove nothing.
    ASSERT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey(), right);
    ASSERT_FALSE(editor->IsDirty());
    ASSERT_FALSE(editor->GetApplySwitch()->isEnabled());

    // One stereo main: the right main is gone from the range.
    ASSERT_TRUE(reconfigure(MAIN_MIX_MODE_LR, 1));
    // A stereo main leaves only main 0. The picker moves from 1 to 0 while the mirror still holds
    // 1, and this difference is what makes the form dirty.
    EXPECT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 0}))
        << "the picker moves off the dropped main";
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_TRUE(editor->GetApplySwitch()->isEnabled());
}

// The range boxes signal their changes late, queued from their objects:
// opening sets the function's defaults and then the setting's own values,
// an edit sets one more, and no signal of an earlier value may put it back
// in the form, nor make it dirty for a moment.
TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, LateSignalsOfTheRangeBoxesNeverBringBackAnEarlierValue)
{
    Store(1, CC(IPCTLR_CC_INPUT_LEVEL, INPUT_3, NONE, 0x5000, 0x8000, true, 0, false));
    cIPCtlrCustomiseForm *page = MakePage();
    // The editor is fetched before it is opened, so that the watchers are connected in time for
    // the signals that opening causes.
    F *editor = page->GetControllerEditor();
    std::vector<std::pair<int, int>> seen;
    bool dirty = false;
    QObject watcher; // after what it writes to: goes first
    std::vector<const cJTCCValueInterpreterQObject *> interpreters;
    for (cValueWidget *box : {editor->GetRangeMinimumBox(), editor->GetRangeMaximumBox()})
    {
        auto *wrapper = box->findChild<cUserControlDriverWrapper *>();
        ASSERT_NE(wrapper, nullptr);
        interpreters.push_back(wrapper->GetValueInterpreter());
        // After the form's own slot, which was connected first.
        QObject::connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, &watcher, [&] {
            // Both ends are recorded on a signal from either box, so an old value written back to
            // one end shows up as a wrong pair.
            seen.emplace_back(editor->GetRangeMinimum(), editor->GetRangeMaximum());
            // Latches: a dirty state that lasts for one signal is still seen at the end.
            dirty = dirty || editor->IsDirty();
        });
    }
    // Waiting runs the event loop, which delivers the queued signals. It ends when both
    // interpreters hold the wanted values, not when a fixed time has passed.
    const auto shown = [&](int minimum, int maximum) {
        return QTest::qWaitFor(
            [&] {
                return interpreters[0]->GetCurrentValue() == minimum && interpreters[1]->GetCurrentValue() == maximum;
            },
            WaitLimits::ConditionMs());
    };
    ASSERT_EQ(Open(page, 1), editor);
    ASSERT_TRUE(shown(0x5000, 0x8000));
    // Without a recorded signal the loop below would pass without having checked anything.
    ASSERT_FALSE(seen.empty());
    for (const auto &range : seen)
    {
        EXPECT_EQ(range.first, 0x5000);
        EXPECT_EQ(range.second, 0x8000);
    }
    EXPECT_FALSE(dirty);

    seen.clear();
    // Both edits are made before any event runs, so even the signal of the first one must find the
    // final pair. The maximum stays above the new minimum, so neither edit pushes the other end.
    editor->SetRangeMaximum(0x7000);
    editor->SetRangeMinimum(0x6000);
    ASSERT_TRUE(shown(0x6000, 0x7000));
    ASSERT_FALSE(seen.empty());
    for (const auto &range : seen)
    {
        EXPECT_EQ(range.first, 0x6000);
        EXPECT_EQ(range.second, 0x7000);
    }
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_TRUE(editor->BuildNewSettingFromUI() ==
                CC(IPCTLR_CC_INPUT_LEVEL, INPUT_3, NONE, 0x6000, 0x7000, true, 0, false));
}

// The static title and list functions are checked first without a page, then the same results are
// looked for in the open editor.
TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, TitlesAndFunctionListsFollowTheModel)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        UBYTE mLayer;
        UWORD mIndex;
        const char *mTitle;
        int mListSize;
    };
    // Numbers are shown one-based. Index 7 of type 0 is 7 - 6 = 1 in the shifted row and reads
    // "Rotary (Shift) 2". Type 2 shows no layer, so layer 3 leaves the title at "Rotary 1", and
    // its index 1 is the shifted side of the same rotary. The list has 8 functions for a main
    // rotary, 7 for a shifted one and 11 for a fader.
    const sCase cases[] = {
        {IPCTLR_MANAGER_TYPE_0, 0, 7, "Layer 1 - Rotary (Shift) 2", 7},
        {IPCTLR_MANAGER_TYPE_0, 2, 5, "Layer 3 - Rotary 6", 8},
        {IPCTLR_MANAGER_TYPE_1, 1, 4, "Layer 2 - Fader 5", 11},
        {IPCTLR_MANAGER_TYPE_2, 3, 0, "Rotary 1", 8},
        {IPCTLR_MANAGER_TYPE_2, 0, 1, "Rotary (Shift) 1", 7},
    };
    for (const sCase &c : cases)
    {
        EXPECT_EQ(F::ControllerTitle(c.mType, c.mLayer, c.mIndex), QString::fromLatin1(c.mTitle));
        EXPECT_EQ(F::FunctionsOf(c.mType, c.mIndex).size(), c.mListSize) << c.mTitle;
    }
    cTraceCollector traces;
    // A GPIO unit has no name for a controller: the layer part is still built, the rest stays
    // empty and a trace is left.
    EXPECT_EQ(F::ControllerTitle(IPCTLR_MANAGER_TYPE_GPIO, 0, 0), QStringLiteral("Layer 1 - "));
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid manager type")), 1);

    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 7, 1);
    EXPECT_EQ(Items(editor->GetFunctionList()),
              (QStringList{"Unused", "Pan", "Aux Send Pan", "FX Send Pan", "Matrix Send Pan",
                           "Source Selector Source", "Scene Select"}));
    Release(editor->GetCloseButton());

    // The editor follows the unit selected since it was last opened.
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_1);
    QCoreApplication::processEvents();
    editor = Open(page, 2);
    EXPECT_EQ(editor->GetMainPanel()->GetTitle(), QStringLiteral("Layer 1 - Fader 3"));
    EXPECT_EQ(editor->GetFunctions().size(), 11);
    Release(editor->GetCloseButton());
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_GPIO);
    QCoreApplication::processEvents();
    // Calls the editor's slot directly, with layer, index and pair.
    editor->ContinuousControllerWidgetPressed(0, 0, -1);
    // This text has a capital M and the title's has not, so the two messages are counted apart.
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Manager type")), 1);
    EXPECT_EQ(editor->GetFunctions().size(), 11) << "an unknown model leaves the list as it was";
}

// One editor is taken through the functions in turn, so each step also shows that nothing of the
// previous function stays in the frames or in the setting built.
TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, EachFunctionShowsItsFramesAndBuildsItsSetting)
{
    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 0);
    // A level's defaults; with the taper on the range is fixed whatever the
    // boxes show.
    Choose(editor, IPCTLR_CC_MIX_LEVEL);
    EXPECT_EQ(editor->GetChannelForm()->GetChannelTypes().size(), 11);
    EXPECT_EQ(editor->GetAudioTaperSwitch()->GetState(), 1);
    EXPECT_EQ(editor->GetMinimumOffSwitch()->GetState(), 0);
    EXPECT_FALSE(editor->GetRangeMinimumBox()->isEnabled());
    EXPECT_FALSE(editor->GetRangeMaximumBox()->isEnabled());
    EXPECT_FALSE(editor->GetMinimumOffSwitch()->isEnabled());
    // The box takes the value although it is disabled, but the setting built below keeps the full
    // range because the taper is on.
    editor->SetRangeMinimum(0x5000);
    CC built = editor->BuildNewSettingFromUI();
    EXPECT_EQ(built.GetMinimum(), F::RANGE_MINIMUM);
    EXPECT_EQ(built.GetMaximum(), F::RANGE_MAXIMUM);
    EXPECT_TRUE(built.GetAudioTaper());

    Choose(editor, IPCTLR_CC_DCA_LEVEL);
    EXPECT_EQ(editor->GetChannelForm()->GetChannelTypes(), QVector<eChannelStripType>{DCA_CHANNEL});
    // The picker held a channel of another type before, so it has to move to a DCA as the list of
    // types narrows.
    EXPECT_EQ(editor->GetChannelForm()->GetSelectedChannelStripKey().mChannelStripType, DCA_CHANNEL);

    Choose(editor, IPCTLR_CC_AUX_SEND_LEVEL);
    EXPECT_EQ(Visible(editor),
              (QStringList{"SendChannelSelectFrame", "ReceiveChannelSelectFrame", "CCRangeFrame"}));
    EXPECT_EQ(editor->GetReceiveForm()->GetChannelTypes(),
              (QVector<eChannelStripType>{MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL}));
    built = editor->BuildNewSettingFromUI();
    // For a send the first key is the sending channel and the second the receiving one; swapping
    // them would address another send.
    EXPECT_EQ(built.GetFirstKey(), editor->GetSendForm()->GetSelectedChannelStripKey());
    EXPECT_EQ(built.GetSecondKey(), editor->GetReceiveForm()->GetSelectedChannelStripKey());

    Choose(editor, IPCTLR_CC_SOURCE_SELECTOR_LEVEL);
    EXPECT_EQ(Visible(editor), (QStringList{"ZoneSelectFrame", "CCRangeFrame"}));
    editor->GetZoneDriver()->SetSelectedData(3);
    built = editor->BuildNewSettingFromUI();
    // A source selector is identified by its number alone, so the channel keys have to stay NONE.
    EXPECT_EQ(built.GetSourceSelectorNumber(), 3);
    EXPECT_EQ(built.GetFirstKey(), NONE);

    Choose(editor, IPCTLR_CC_UNUSED);
    EXPECT_TRUE(Visible(editor).isEmpty());
    EXPECT_TRUE(editor->GetActiveHelpTags().isEmpty());
    // Unused is one fixed setting, so nothing left in the hidden boxes may find its way into it.
    EXPECT_TRUE(editor->BuildNewSettingFromUI() == F::UnusedSetting());
    const CC unused = F::UnusedSetting();
    EXPECT_EQ(unused.GetMaximum(), 0xFFFF);
    EXPECT_FALSE(unused.GetAudioTaper());

    // The shifted rotary's fixed ranges.
    Release(editor->GetCloseButton());
    // Index 6 is the first shifted rotary of the NR 5, and 0 is its main rotary.
    editor = Open(page, 6, 0);
    Choose(editor, IPCTLR_CC_PAN);
    EXPECT_EQ(Visible(editor), QStringList{"ChannelSelectFrame"});
    // Pan shows no range boxes; its limits, 0 and 74, come from the function.
    built = editor->BuildNewSettingFromUI();
    EXPECT_EQ(built.GetMinimum(), 0);
    EXPECT_EQ(built.GetMaximum(), 74);
    Choose(editor, IPCTLR_CC_FX_SEND_PAN);
    // The FX send level has no such limit here, but a pan needs a stereo target, so the receiving
    // picker offers stereo FX sends alone.
    EXPECT_EQ(editor->GetReceiveForm()->GetChannelTypes(), QVector<eChannelStripType>{STEREO_FX_SEND_CHANNEL});
    EXPECT_EQ(editor->BuildNewSettingFromUI().GetMaximum(), 74);
    Choose(editor, IPCTLR_CC_SCENE_SELECT);
    EXPECT_EQ(Visible(editor), QStringList{"SceneRangeFrame"});
    // The end is set first because the box moved last keeps its value and the other one gives way.
    // Start 4 and end 12 are close enough to stand as they are.
    editor->GetSceneEndDriver()->SetSelectedData(12);
    editor->GetSceneStartDriver()->SetSelectedData(4);
    built = editor->BuildNewSettingFromUI();
    // Scene limits are stored times 100: 4 becomes 400 and 12 becomes 1200.
    EXPECT_EQ(built.GetMinimum(), 400);
    EXPECT_EQ(built.GetMaximum(), 1200);
}

TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, ASourceSelectorSetsItsPartnerAndALaterPanClearsIt)
{
    // The partner starts with a function of its own, so the test can see it being replaced.
    Store(0, CC(IPCTLR_CC_INPUT_LEVEL, INPUT_3, NONE, 0x4500, 0x8a00, false, 0, true));
    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 6, 0);
    Choose(editor, IPCTLR_CC_SOURCE_SELECTOR_SOURCE);
    editor->GetZoneDriver()->SetSelectedData(2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->IsDirty());
    Release(editor->GetApplySwitch());
    // One Apply stores two settings: the source on the shifted rotary that was edited, and the
    // level on its main rotary, both with selector number 2.
    EXPECT_TRUE(WaitStored(6, CC(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, NONE, NONE, 0, 0, false, 2, false)));
    EXPECT_TRUE(WaitStored(0, CC(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, NONE, NONE, 0x4500, 0x8a00, true, 2, true)));

    // The main rotary as the level of the pair stores the source on the
    // shifted one.
    editor = Open(page, 0, 6);
    EXPECT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_SOURCE_SELECTOR_LEVEL));
    editor->GetZoneDriver()->SetSelectedData(4);
    QCoreApplication::processEvents();
    Release(editor->GetApplySwitch());
    EXPECT_TRUE(WaitStored(6, CC(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, NONE, NONE, 0, 0, false, 4, false)));

    editor = Open(page, 6, 0);
    Choose(editor, IPCTLR_CC_PAN);
    ASSERT_TRUE(editor->IsSelectionValid());
    Release(editor->GetApplySwitch());
    // With a pan on the shifted rotary the pair is broken up, and the level left on the main one
    // is set back to unused.
    EXPECT_TRUE(WaitStored(0, F::UnusedSetting()));
    const std::unique_ptr<CC> pan = Stored(6);
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->GetFunction(), IPCTLR_CC_PAN);

    // Without a partner only the controller itself is stored.
    cTraceCollector traces;
    // With -1 there is no second controller to store to. This leaves a trace, and the edited
    // controller is still stored.
    editor = Open(page, 7, -1);
    Choose(editor, IPCTLR_CC_SOURCE_SELECTOR_SOURCE);
    editor->GetZoneDriver()->SetSelectedData(1);
    QCoreApplication::processEvents();
    Release(editor->GetApplySwitch());
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid paired index")), 1);
    EXPECT_TRUE(WaitStored(7, CC(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, NONE, NONE, 0, 0, false, 1, false)));
}

TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, RangeAndSceneBoxesKeepTheirOrder)
{
    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 0);
    Choose(editor, IPCTLR_CC_INPUT_LEVEL);
    // Turning the taper off unlocks the boxes; the coupling below is tested with an editable
    // range.
    editor->GetAudioTaperSwitch()->SetState(0);
    EXPECT_TRUE(editor->GetRangeMinimumBox()->isEnabled());
    EXPECT_TRUE(editor->GetMinimumOffSwitch()->isEnabled());
    editor->SetRangeMaximum(0x6000);
    // The end set last wins and takes the other with it: a minimum of 0x7000 lifts the maximum
    // from 0x6000, then a maximum of 0x5000 pulls the minimum down. Equal ends are allowed.
    editor->SetRangeMinimum(0x7000);
    EXPECT_EQ(editor->GetRangeMaximum(), 0x7000);
    editor->SetRangeMaximum(0x5000);
    EXPECT_EQ(editor->GetRangeMinimum(), 0x5000);
    const CC built = editor->BuildNewSettingFromUI();
    EXPECT_EQ(built.GetMinimum(), 0x5000);
    EXPECT_EQ(built.GetMaximum(), 0x5000);
    // Read once more to show that building a setting does not change the form.
    EXPECT_EQ(editor->GetRangeMinimum(), 0x5000);

    Release(editor->GetCloseButton());
    // Close on an unapplied edit leaves the editor open behind its question, and the negative
    // answer drops the edit. An editor that has already closed has nothing to answer.
    if (editor->IsDisplayed())
        page->ActionPopupResult(editor->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    editor = Open(page, 7, 1);
    Choose(editor, IPCTLR_CC_SCENE_SELECT);
    struct sCase
    {
        int mStart;
        int mEnd;
        bool mMoveStart;
        int mWantStart;
        int mWantEnd;
    };
    // A range spans at most 20 scenes with both ends counted. From 10 to 40, moving the start
    // gives the end 10 + 19 = 29, and moving the end gives the start 40 - 19 = 21. Ends that cross
    // meet at the one that moved: a start of 10 over an end of 5 gives 10 and 10. Ranges that
    // already fit, such as 495 to 499, stay as they are.
    const sCase cases[] = {
        {10, 40, true, 10, 29},  {10, 5, true, 10, 10},    {50, 40, false, 40, 40},
        {10, 40, false, 21, 40}, {495, 499, true, 495, 499}, {3, 3, true, 3, 3},
    };
    for (const sCase &c : cases)
    {
        // The other box first, so the one moved last is the one touched.
        cUserControlDataRepresenter *moved = c.mMoveStart ? editor->GetSceneStartDriver() : editor->GetSceneEndDriver();
        cUserControlDataRepresenter *other = c.mMoveStart ? editor->GetSceneEndDriver() : editor->GetSceneStartDriver();
        // Set without a signal, so the coupling does not run yet and the pair under test is still
        // complete when the other box moves.
        other->SetSelectedDataNoEmit(UWORD(c.mMoveStart ? c.mEnd : c.mStart));
        moved->SetSelectedData(UWORD(c.mMoveStart ? c.mStart : c.mEnd));
        EXPECT_EQ(editor->GetSceneStartDriver()->GetSelectedData(), c.mWantStart) << c.mStart << " " << c.mEnd;
        EXPECT_EQ(editor->GetSceneEndDriver()->GetSelectedData(), c.mWantEnd) << c.mStart << " " << c.mEnd;
    }
    // The names come from the scene client (none here: no names).
    const cSceneManagerIntermediateClient *scenes = Holder()->GetSceneManagerClient();
    // The last case leaves the start at 3, so the name of scene 3 is expected, or an empty text
    // without a client.
    EXPECT_EQ(editor->GetStartSceneName()->GetText(), scenes != nullptr ? scenes->GetSceneName(3) : QString());
}

TEST_P(IPCtlrContinuousControllerAdvancedSetupFormTest, ClosingAnUnappliedEditAsksByTheSelection)
{
    Store(7, CC(IPCTLR_CC_PAN, INPUT_3, NONE, 0, 74, false, 0, false));
    cIPCtlrCustomiseForm *page = MakePage();
    F *editor = Open(page, 7, 1);
    editor->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(editor->IsDisplayed()) << "a clean form closes on a touch outside";

    // Only the function changed to Unused is still an edit.
    editor = Open(page, 7, 1);
    ASSERT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_PAN));
    // Unused needs no channel, so this edit consists of the function alone.
    Choose(editor, IPCTLR_CC_UNUSED);
    ASSERT_TRUE(editor->IsDirty());
    EXPECT_TRUE(editor->GetCancelSwitch()->isEnabled());
    Release(editor->GetCloseButton());
    EXPECT_TRUE(editor->GetUnsavedPopup()->IsDisplaying());
    // No action leaves the editor open with its edit, which is why the same question can be
    // answered again below.
    page->ActionPopupResult(editor->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(editor->IsDisplayed());
    page->ActionPopupResult(editor->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(editor->IsDisplayed());
    // Dropping the edit loads the stored function back into the form, and the mirror still holds
    // the pan.
    EXPECT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_PAN));
    EXPECT_EQ(Stored(7)->GetFunction(), IPCTLR_CC_PAN);

    // Cancel reloads and stays open.
    editor = Open(page, 7, 1);
    Choose(editor, IPCTLR_CC_UNUSED);
    // Cancel asks nothing: the edit is discarded and the editor is ready for another one.
    Release(editor->GetCancelSwitch());
    EXPECT_TRUE(editor->IsDisplayed());
    EXPECT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_PAN));
    EXPECT_FALSE(editor->IsDirty());

    // Without the set-up permission a dirty edit is dropped on Close.
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        // The lock is needed while the profiles are set up. The inner block releases it before
        // events are run, and the pointer is declared outside so that the profiles outlive the
        // block.
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    profiles->Refuse({PERMISSION_42_IP_CONTROLLER_SETUP});
    QCoreApplication::processEvents();
    editor = Open(page, 7, 1);
    Choose(editor, IPCTLR_CC_UNUSED);
    ASSERT_TRUE(editor->IsDirty());
    // The edit could not be applied without the permission, so the editor closes at once and goes
    // back to the stored pan.
    Release(editor->GetCloseButton());
    EXPECT_FALSE(editor->IsDisplayed());
    EXPECT_EQ(editor->GetSelectedFunction(), int(IPCTLR_CC_PAN));
    {
        // Reset by hand under the lock; left to the end of the test, the profiles would be
        // destroyed without it.
        cSyscallPollLocker lock;
        profiles.reset();
    }
}

// Sizes and positions are checked through the fixture's scaling helpers, so the same expectations
// serve both factors.
INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrContinuousControllerAdvancedSetupFormTest, testing::Values(1.0, 1.5));
