// The soft-key set-up page offscreen with the real UI soft control manager:
// the function selector's rows and the frames, channel types and help each
// shows, the key list with its dots, the settings Apply hands to the
// manager and the controls a stored setting fills, whether a stored
// setting fits the configuration, and Apply, Cancel and the unsaved-changes
// questions when the user leaves a key. At factor 1 and 1.5.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QTest>

#include <memory>
#include <string>

namespace SoftkeySetupFormTestDetail
{
// One row of the function selector and what choosing it must show. ROWS holds the cases and
// SoftkeySetupFormRowTest runs once for each of them.
struct sRowCase
{
    int mRow;
    // What FunctionOfRow gives for the row. The setting built from the row can carry another
    // function: the scene row, for one, builds a recall.
    eSoftFunction mFunction;
    const char *mName;
    // The frames shown, by object name, in the page's frame order.
    QStringList mFrames;
    // Never null: the test reads the first character to tell a tag from no tag at all.
    const char *mHelpTag;
};

// Every row; the frames of the table in the order the page makes them.
const sRowCase ROWS[] = {
    {0, SOFT_FUNCTION_UNUSED, "Unused", {}, ""},
    {1, SOFT_FUNCTION_ABCD_SET_ALL, "ABCD Set All", {"mABCDSetAllSelectFrame"}, "Softkeys-ABCDSetAllActive"},
    {2, SOFT_FUNCTION_ABCD_SET_CHANNEL, "ABCD Set Channel",
     {"mABCDInputChannelSelectFrame", "mABCDInputChannelSourceSelectFrame"}, "Softkeys-ABCDSetChannel"},
    {3, SOFT_FUNCTION_ABCD_SET_RANGE, "ABCD Set Range", {"", "mABCDSetRangeFrame"}, "Softkeys-ABCDSetRange"},
    {4, SOFT_FUNCTION_ABCD_SET_FOR_DCA, "ABCD Set For DCA",
     {"mABCDInputChannelSelectFrame", "mABCDInputChannelSourceSelectFrame"}, "Softkeys-ABCDSetForDCA"},
    {5, SOFT_FUNCTION_AMM, "AMM Control", {"mAMMSoftkeyFrame"}, "Softkeys-AMM"},
    {6, SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, "Assign On/Off",
     {"mInvertLEDFrame", "mAssignSendChannelSelectFrame", "mAssignReceiveChannelSelectFrame"}, "Softkeys-SendAssign"},
    {7, SOFT_FUNCTION_BOOKMARK, "Bookmark", {"mBookmarkSoftkeyForm"}, "Softkeys-Bookmark"},
    {8, SOFT_FUNCTION_CHANNEL_PROCESSING, "Channel Processing",
     {"mChannelProcessingChannelSelectFrame", "mSubFunctionSelectFrame"}, "Softkeys-ChannelProcessing"},
    {9, SOFT_FUNCTION_CUSTOM_MIDI, "Custom MIDI", {"mCustomMIDIFrame"}, "Softkeys-CustomMIDI"},
    {10, SOFT_FUNCTION_SPILLS, "DCA/MCA Spill Active", {}, "Softkeys-SpillActive"},
    {11, SOFT_FUNCTION_FADER_ON_OFF, "Fader On-Off", {"mChannelSelectFrame"}, "Softkeys-FaderOnOff"},
    {12, SOFT_FUNCTION_FADER_START, "Fader Start", {"mChannelSelectFrame"}, "Softkeys-FaderStart"},
    {13, SOFT_FUNCTION_LEVEL_DOWN, "Level Down", {"mChannelSelectFrame", "mMinMaxGainFrame"}, "Softkeys-LevelDown"},
    {14, SOFT_FUNCTION_LEVEL_UP, "Level Up", {"mChannelSelectFrame", "mMinMaxGainFrame"}, "Softkeys-LevelUp"},
    {15, SOFT_FUNCTION_MCA_FORCE_ON_MIX, "MCA On/Off All DCAs", {}, "Softkeys-MCAForceOnMix"},
    {16, SOFT_FUNCTION_MCA_GLOBAL_ALLOW, "MCA On/Off Selected DCAs", {}, "Softkeys-MCAGlobalAllow"},
    {17, SOFT_FUNCTION_MCA_CHANNEL_ON, "MCA On/Off Specific DCA", {"mChannelSelectFrame"}, "Softkeys-MCAChannelOn"},
    {18, SOFT_FUNCTION_MIX, "Mix", {"mChannelSelectFrame"}, "Softkeys-Mix"},
    {19, SOFT_FUNCTION_MUTE, "Mute", {"mChannelSelectFrame", "mInvertLEDFrame"}, "Softkeys-Mute"},
    {20, SOFT_FUNCTION_MUTE_GROUP, "Mute Group", {"mInvertLEDFrame", "mMuteGroupSelectFrame"}, "Softkeys-MuteGroup"},
    {21, SOFT_FUNCTION_PAFL, "PAFL", {"mChannelSelectWithMutesFrame", "mPAFLChannelSelectFrame"}, "Softkeys-PAFL"},
    {22, SOFT_FUNCTION_PAFL_CLEAR, "PAFL Clear", {"mPAFLChannelSelectFrame"}, "Softkeys-PAFLClear"},
    {23, SOFT_FUNCTION_PAFL_SURFACE_NUMBER, "PAFL - Surface Number", {"mPAFLChannelSelectFrame"},
     "Softkeys-SurfacePAFLNumber"},
    {24, SOFT_FUNCTION_PEAK_HOLD_RESET, "Peak Hold Reset", {}, "Softkeys-GlobalMeterPeakHold"},
    {25, SOFT_FUNCTION_SCENE_GO, "Scene Controls", {"mSceneControlFrame"}, "Softkeys-SceneGo"},
    {26, SOFT_FUNCTION_SEL, "Sel", {"mChannelSelectFrame"}, "Softkeys-Sel"},
    {27, SOFT_FUNCTION_PAFL_COMBO, "Sel Mix PAFL Scene",
     {"mChannelSelectFrame", "mPAFLChannelSelectFrame", "mSelMixPAFLComboFrame"}, "Softkeys-PAFL-Combo"},
    {28, SOFT_FUNCTION_SEND_LEVEL_DOWN, "Send Level Down",
     {"mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame"}, "Softkeys-SendLevelDown"},
    {29, SOFT_FUNCTION_SEND_LEVEL_UP, "Send Level Up",
     {"mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame"}, "Softkeys-SendLevelUp"},
    {30, SOFT_FUNCTION_SOLO_IN_PLACE, "SIP", {"mSoloInPlaceSelectForm"}, "Softkeys-SoloInPlace"},
    {31, SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS, "Talkback Additive Groups", {}, "Softkeys-TalkbackAdditive"},
    {32, SOFT_FUNCTION_TALKBACK_ASSIGN, "Talkback Assign", {"mChannelSelectFrame"}, "Softkeys-TalkbackAssign"},
    {33, SOFT_FUNCTION_TALKBACK_GROUP, "Talkback Group", {"mTalkbackSoftkeyForm"}, "Softkeys-TalkbackGroup"},
    {34, SOFT_FUNCTION_TAP_TEMPO, "Tap Tempo", {"mFXUnitSelectFrame"}, "Softkeys-TapTempo"},
    {35, SOFT_FUNCTION_USB_MEDIA_TRANSPORT, "USB Play/Record", {"mUSBMediaTransportFrame"},
     "Softkeys-USBMediaTransport"},
    {36, SOFT_FUNCTION_VIRTUAL_SOUND_CHECK, "Virtual Sound Check", {"mVirtualSoundCheckFrame"},
     "Softkeys-VirtualSoundCheck"},
};

// The twelve channel types the Mute row offers. The test compares whole vectors, so the order
// counts as well as the members.
const QVector<eChannelStripType> SET_A = {DCA_CHANNEL,         INPUT_CHANNEL,         MONO_GROUP_CHANNEL,
                                          STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,      STEREO_AUX_CHANNEL,
                                          MAIN_CHANNEL,        MONO_MATRIX_CHANNEL,   STEREO_MATRIX_CHANNEL,
                                          MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, FX_RETURN_CHANNEL};

// The names come in the order of GetFrames, not in the order a row might list them, so comparing
// the result with a row's frames checks the order too.
QStringList ShownFrames(const cSoftkeySetupForm &page)
{
    QStringList shown;
    // isVisibleTo asks whether a frame would show if the page did, so the answer does not hang on
    // the page being on screen. It takes a non-const widget, hence the cast; the page is not
    // changed.
    for (cSquishableWidget *frame : page.GetFrames())
        if (frame->isVisibleTo(const_cast<cSoftkeySetupForm *>(&page)))
            shown << frame->objectName();
    return shown;
}


// The managers the fixture's model has to hold besides its usual ones. The soft control manager is
// always among them because the page's tests store and read keys through it; the role manager
// joins only for tests that limit the scenes.
std::vector<cTouchScreenModel::tExtra> WithSoftControls(bool withRoles)
{
    std::vector<cTouchScreenModel::tExtra> extras = {{cUIManagerHolder::HELD_UI_SOFT_CONTROL_MANAGER, {}}};
    if (withRoles)
        extras.push_back({cUIManagerHolder::HELD_UI_ROLE_MANAGER, {}});
    return extras;
}
} // namespace SoftkeySetupFormTestDetail

// Base of the page's fixtures. Each test gets a fresh page on a real manager, starting on key 0
// with nothing stored. The helpers below play the user (Choose, TouchKey, TurnTo, Press) or a
// change from elsewhere (Store).
class SoftkeySetupFormTest : public SoftkeySubFormFixture
{
protected:
    // The defaults let TEST_F make the fixture without arguments. The scaled and the role fixture
    // derive from it and pass their own values, since the factor and the managers go to the base
    // constructor and cannot be changed by a test body.
    explicit SoftkeySetupFormTest(double factor = 1.0, bool withRoles = false)
        : SoftkeySubFormFixture(factor, SoftkeySetupFormTestDetail::WithSoftControls(withRoles))
    {
    }

    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the helpers can use
        // Manager() without checking it again.
        ASSERT_NE(Manager(), nullptr);
        // The page gets no parent, which leaves mForm as its only owner.
        mForm = std::make_unique<cSoftkeySetupForm>(FormTestControlData(), nullptr);
        mForm->show();
        Settle();
    }
    void TearDown() override
    {
        // The page goes first, while the holder and its managers that it works with are still up.
        mForm.reset();
        SoftkeySubFormFixture::TearDown();
    }

    // The page hands over a raw pointer that the caller must delete; wrapping it here keeps the
    // many one-line checks below free of leaks.
    static std::unique_ptr<cSoftSetting> BuiltOf(const cSoftkeySetupForm &page)
    {
        return std::unique_ptr<cSoftSetting>(page.BuildNewSoftkeySettingFromUI());
    }
    static cUISoftControlManager *Manager() { return cUIManagerHolder::Instance()->GetUISoftControlManager(); }
    void ChooseRow(int row) { mForm->GetFunctionSelect()->SetCurrentIndex(row); }
    // Looks the row up by function, so tests need not know row numbers. A function without a row
    // of its own leaves the selector where it was, without a failure: SOFT_FUNCTION_ON, for one,
    // is reached through the Mute row and its inversion switch, not through this helper.
    void Choose(eSoftFunction function)
    {
        for (int row = 0; row < cSoftkeySetupForm::NUMBER_OF_FUNCTION_ROWS; ++row)
            if (cSoftkeySetupForm::FunctionOfRow(row) == function)
                ChooseRow(row);
    }
    // A user's touch of a key in the list.
    void TouchKey(int key)
    {
        // Keys count from 0, so key 0 is "Soft 1". The row is scrolled into view first, as a user
        // could only touch a key that shows.
        cQVTListboxWidget *list = mForm->GetKeyList();
        list->EnsureIndexIsVisible(key);
        list->SetSelectedIndex(key, true);
    }
    // The channel number as the user turns it.
    static void TurnTo(cChannelSelectForm *form, UBYTE number) { form->GetChannelNumberDriver()->SetSelectedData(number); }
    // Plays a setting stored elsewhere than on the page. Switch and LED get the same setting, as
    // they do when the page applies one, and Settle lets the page take in the change before the
    // test looks at it.
    void Store(UWORD key, const cSoftSetting &setting)
    {
        Manager()->SetSoftSwitchSetting(key, &setting);
        Manager()->SetSoftLEDSetting(key, &setting);
        Settle();
    }
    // Returns only after the page has settled. A test that has to look at the moment before the
    // echo clicks with QTest directly instead.
    void Press(cSwitchWidget *button) { QTest::mouseClick(button, Qt::LeftButton); Settle(); }
    // Mute on the third input of soft 1, not yet applied.
    void EditMuteOnInput3()
    {
        // The function comes first because it sets which channel types the channel form offers.
        // The type is then fixed to inputs, and only the last step is the user's turn: number 2 is
        // the third input, as numbers count from 0. The edit belongs to whichever key is current,
        // which is soft 1 unless a test has moved on.
        Choose(SOFT_FUNCTION_MUTE);
        mForm->GetChannelForm()->SetSelectedChannelStripKey({INPUT_CHANNEL, 0});
        TurnTo(mForm->GetChannelForm(), 2);
    }

    std::unique_ptr<cSoftkeySetupForm> mForm;
};

TEST_F(SoftkeySetupFormTest, ThePageShowsTheFunctionSelectorTheKeyListAndNoFrameForUnused)
{
    using namespace SoftkeySetupFormTestDetail;
    EXPECT_EQ(mForm->objectName(), "SoftkeySetupForm");
    EXPECT_EQ(mForm->GetHelpName(), "Softkeys");
    EXPECT_EQ(mForm->size(), QSize(788, 468));
    ASSERT_EQ(mForm->GetFunctionSelect()->Count(), cSoftkeySetupForm::NUMBER_OF_FUNCTION_ROWS);
    // Row 0 is "Unused", which matches the empty key 0. That is why no frame shows and both
    // buttons are off.
    EXPECT_EQ(mForm->GetFunctionSelect()->CurrentIndex(), 0);
    cQVTListboxWidget *keys = mForm->GetKeyList();
    ASSERT_EQ(keys->Count(), 26);
    EXPECT_EQ(keys->GetItemDescriptionAtIndex(0), "Soft 1");
    EXPECT_EQ(keys->GetItemDescriptionAtIndex(25), "Soft 26");
    EXPECT_EQ(keys->GetSelectedIndex(), 0);
    for (int key = 0; key < 26; ++key)
    {
        EXPECT_FALSE(keys->IsItemDotted(key)) << key;
        EXPECT_FALSE(keys->IsItemAppearingInactive(key)) << "no surface counts as a full one: " << key;
    }
    EXPECT_TRUE(ShownFrames(*mForm).isEmpty());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    EXPECT_FALSE(mForm->GetInactiveLabel()->isVisible());
    EXPECT_TRUE(mForm->GetApplyButton()->isVisible());
    EXPECT_TRUE(mForm->GetCancelButton()->isVisible());
    EXPECT_TRUE(mForm->GetKeyList()->isVisible());
    EXPECT_TRUE(mForm->GetFunctionSelect()->isVisible());
    // ROWS holds 27 different frame names, so each frame belongs to at least one row. A frame
    // added to the page needs this number and a row's list changed together.
    EXPECT_EQ(mForm->GetFrames().size(), 27);
    // Every sub-form stands inside its frame inside the set-up panel.
    for (cSquishableWidget *frame : mForm->GetFrames())
    {
        EXPECT_EQ(frame->parentWidget(), reinterpret_cast<QWidget *>(mForm->GetSetupPanel()));
        // A frame's geometry is in its parent's coordinates, so the panel's rectangle is taken
        // from its own origin. The check only means something because the parent was compared just
        // before.
        EXPECT_TRUE(QRect(QPoint(), mForm->GetSetupPanel()->size()).contains(frame->geometry()))
            << frame->objectName().toStdString();
    }
    // Each text that does not fit is reported as a failure of its own and the loop goes on, so one
    // run names them all.
    for (const TextFit::sMisfit &misfit : TextFit::Check(mForm.get(), QStringLiteral("Softkeys")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

// SetUp runs anew for each case, so every row is chosen on a fresh page that stands on row 0, and
// no frame or control state carries over from the row before.
class SoftkeySetupFormRowTest : public SoftkeySetupFormTest,
                                public testing::WithParamInterface<SoftkeySetupFormTestDetail::sRowCase>
{
};

TEST_P(SoftkeySetupFormRowTest, ARowShowsItsNameFramesAndHelpTag)
{
    using namespace SoftkeySetupFormTestDetail;
    const sRowCase &c = GetParam();
    // Checked apart from the page, as the function is static; Choose relies on this same mapping.
    EXPECT_EQ(cSoftkeySetupForm::FunctionOfRow(c.mRow), c.mFunction);
    ChooseRow(c.mRow);
    EXPECT_EQ(mForm->GetFunctionSelect()->GetUserControl()->GetItemDescriptionAtIndex(c.mRow), c.mName);
    // The widget library keeps the names without their leading "m".
    QStringList frames;
    // "mInvertLEDFrame" in the table becomes "InvertLEDFrame" here; a name that does not start
    // with "m" is left as it is.
    for (const QString &frame : c.mFrames)
        frames << (frame.startsWith(QLatin1Char('m')) ? frame.mid(1) : frame);
    EXPECT_EQ(ShownFrames(*mForm), frames);
    EXPECT_EQ(mForm->GetActiveHelpTags(), c.mHelpTag[0] ? QStringList{c.mHelpTag} : QStringList());
    // Every function but a bookmark not yet captured builds what it names.
    const std::unique_ptr<cSoftSetting> built = BuiltOf(*mForm);
    // The combination row builds the variant with a scene, the scene row
    // a recall (its form starts in recall mode).
    const eSoftFunction expected = c.mFunction == SOFT_FUNCTION_PAFL_COMBO ? SOFT_FUNCTION_PAFL_COMBO_SCENE
                                   : c.mFunction == SOFT_FUNCTION_SCENE_GO ? SOFT_FUNCTION_SCENE_RECALL
                                                                           : c.mFunction;
    // On a fresh page the inversion is off, so the Mute and Assign On/Off rows build the plain
    // function. The inverted variants, such as SOFT_FUNCTION_ON for Mute, are checked in a test of
    // their own.
    EXPECT_EQ(built->GetFunction(), expected);
    // Building twice from unchanged controls gives equal settings.
    EXPECT_FALSE(*built != *BuiltOf(*mForm));
}

// The generator names the cases "Row0", "Row1" and so on, so a failure tells the row at once. Test
// names must be unique, so two cases in ROWS may not share a row number.
INSTANTIATE_TEST_SUITE_P(Rows, SoftkeySetupFormRowTest, testing::ValuesIn(SoftkeySetupFormTestDetail::ROWS),
                         [](const testing::TestParamInfo<SoftkeySetupFormTestDetail::sRowCase> &info)
                         { return "Row" + std::to_string(info.param.mRow); });

TEST_F(SoftkeySetupFormTest, MuteAndAssignPlaceTheInversionFrameAndSetTheirChannelTypes)
{
    using namespace SoftkeySetupFormTestDetail;
    // Mute and Assign share this one frame, and the page moves it when the function changes. The
    // pointer is therefore fetched once and its place read again after each choice: y is 210 for
    // Mute and 300 for Assign.
    cSquishableWidget *led = SoftkeySubFormTestDetail::Named<cSquishableWidget>(mForm.get(), "mInvertLEDFrame");
    ASSERT_NE(led, nullptr);
    Choose(SOFT_FUNCTION_MUTE);
    EXPECT_EQ(led->geometry(), QRect(267, 210, 107, 40));
    EXPECT_EQ(mForm->GetChannelForm()->GetChannelTypes(), SET_A);
    EXPECT_EQ(mForm->GetChannelForm()->GetCaption()->GetText(), "Channel Type");
    Choose(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF);
    EXPECT_EQ(led->geometry(), QRect(267, 300, 107, 40));
    Choose(SOFT_FUNCTION_MCA_CHANNEL_ON);
    // The channel form is shared as well: the same object that offered twelve types for Mute now
    // offers one. Each choice of function has to set the types anew, or the list of the previous
    // function would stay.
    EXPECT_EQ(mForm->GetChannelForm()->GetChannelTypes(), QVector<eChannelStripType>{DCA_CHANNEL});
    Choose(SOFT_FUNCTION_TALKBACK_ASSIGN);
    EXPECT_FALSE(mForm->GetChannelForm()->HasChannelStripType(INPUT_CHANNEL));
    EXPECT_TRUE(mForm->GetChannelForm()->HasChannelStripType(MAIN_CHANNEL));
    // The A-D range is of inputs alone, its type list locked.
    cChannelSelectRangeForm *range = mForm->GetChannelRangeForm();
    // The length of the list and its locked state are checked apart, since a single entry alone
    // would not keep the list from being opened.
    EXPECT_EQ(range->GetChannelTypeSelect()->Count(), 1);
    EXPECT_FALSE(range->GetChannelTypeSelect()->isEnabled());
    EXPECT_TRUE(range->HasChannelStripType(INPUT_CHANNEL));
}

TEST_F(SoftkeySetupFormTest, TheSendSourcesFollowTheReceiveMixAndKeepAChosenSourceWhileOffered)
{
    // The function is chosen first because the send and receive forms belong to the send level
    // rows.
    Choose(SOFT_FUNCTION_SEND_LEVEL_UP);
    cChannelSelectForm *send = mForm->GetSendForm();
    cChannelSelectForm *receive = mForm->GetReceiveForm();
    struct sCase
    {
        eChannelStripType mMix;
        QVector<eChannelStripType> mSources;
    };
    // The order of the sources is part of what is compared: a matrix offers inputs near the end of
    // its list, an aux at the start.
    const sCase cases[] = {
        {MONO_AUX_CHANNEL, {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL}},
        {MONO_MATRIX_CHANNEL,
         {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL, MAIN_CHANNEL, INPUT_CHANNEL,
          FX_RETURN_CHANNEL}},
    };
    for (const sCase &c : cases)
    {
        // Choosing the receive mix alone has to refill the source list; the send form itself is
        // not touched in this loop.
        receive->SetSelectedChannelStripKey({c.mMix, 0});
        EXPECT_EQ(send->GetChannelTypes(), c.mSources) << int(c.mMix);
        EXPECT_EQ(send->GetCaption()->GetText(), "Send Channel Type");
    }
    // The matrix case ran last, so the receive form stands on a matrix here. Mono groups are in
    // the lists of both mixes, so going over to an aux must keep the second mono group instead of
    // falling back to the first source.
    send->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 1});
    receive->SetSelectedChannelStripKey({MONO_AUX_CHANNEL, 0});
    EXPECT_EQ(send->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));

    // A DCA destination offers set S5; the source stays while offered.
    Choose(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF);
    mForm->GetAssignSendForm()->SetSelectedChannelStripKey({FX_RETURN_CHANNEL, 0});
    mForm->GetAssignReceiveForm()->SetSelectedChannelStripKey({DCA_CHANNEL, 0});
    // FX returns are among these eleven types, which is why the source chosen before the change of
    // destination survives it.
    EXPECT_EQ(mForm->GetAssignSendForm()->GetChannelTypes().size(), 11);
    EXPECT_EQ(mForm->GetAssignSendForm()->GetSelectedChannelStripKey(), (sChannelStripKey{FX_RETURN_CHANNEL, 0}));
    EXPECT_EQ(mForm->GetAssignSendForm()->GetCaption()->GetText(), "Source Channel Type");
}

TEST_F(SoftkeySetupFormTest, SettingsAreBuiltWithTheFunctionsAndColoursOfTheControls)
{
    Choose(SOFT_FUNCTION_MUTE);
    // The inversion changes the function as well as the colour: inverted, the Mute row builds "on"
    // in green, otherwise "mute" in red.
    mForm->GetInvertLEDForm()->SetLEDInvertState(true);
    std::unique_ptr<cSoftSetting> built = BuiltOf(*mForm);
    EXPECT_EQ(built->GetFunction(), SOFT_FUNCTION_ON);
    EXPECT_EQ(built->GetLEDColour(), RGB_LED_GREEN);
    mForm->GetInvertLEDForm()->SetLEDInvertState(false);
    EXPECT_EQ(BuiltOf(*mForm)->GetLEDColour(), RGB_LED_RED);

    // Assign reads the same inversion form, which the Mute part left switched off. Hence the plain
    // function in blue first, and the "off" function in red once the inversion is set.
    Choose(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF);
    EXPECT_EQ(BuiltOf(*mForm)->GetFunction(), SOFT_FUNCTION_SEND_ASSIGN_ON_OFF);
    EXPECT_EQ(BuiltOf(*mForm)->GetLEDColour(), RGB_LED_BLUE);
    mForm->GetInvertLEDForm()->SetLEDInvertState(true);
    EXPECT_EQ(BuiltOf(*mForm)->GetFunction(), SOFT_FUNCTION_SEND_ASSIGN_OFF);
    EXPECT_EQ(BuiltOf(*mForm)->GetLEDColour(), RGB_LED_RED);

    Choose(SOFT_FUNCTION_AMM);
    // The function stays the same for both modes and only the LED colour follows the mode: cyan
    // for channel active, green for in/out.
    mForm->GetAMMForm()->SetMode(cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE);
    EXPECT_EQ(BuiltOf(*mForm)->GetLEDColour(), RGB_LED_CYAN);
    mForm->GetAMMForm()->SetMode(cAMMSoftControl::AMM_MODE_IN_OUT);
    EXPECT_EQ(BuiltOf(*mForm)->GetLEDColour(), RGB_LED_GREEN);

    Choose(SOFT_FUNCTION_PAFL_COMBO);
    // The form counts scenes from 1 and keeps 0 for "No Scene", while a setting counts from 0 and
    // keeps 0xFFFF for none. So 0 becomes 0xFFFF and 1 becomes 0.
    mForm->GetSelMixPAFLForm()->SetSelectedScene(0);
    built = BuiltOf(*mForm);
    // The function is asserted before the cast: a dynamic_cast to a reference throws when the type
    // is another one, which would hide the plain message about the function.
    ASSERT_EQ(built->GetFunction(), SOFT_FUNCTION_PAFL_COMBO_SCENE);
    EXPECT_EQ(dynamic_cast<cPAFLComboSoftSetting &>(*built).GetSceneNumber(), 0xFFFF);
    mForm->GetSelMixPAFLForm()->SetSelectedScene(1);
    EXPECT_EQ(dynamic_cast<cPAFLComboSoftSetting &>(*BuiltOf(*mForm)).GetSceneNumber(), 0);

    Choose(SOFT_FUNCTION_SCENE_GO);
    cSceneControlForm *scene = mForm->GetSceneControlForm();
    // One row builds three kinds of setting, chosen by the mode: next gives a scene control with
    // mode 3, go gives a scene go that carries the advance flag, and a specific recall gives a
    // scene recall.
    scene->SetMode(SCENE_CONTROL_NEXT);
    built = BuiltOf(*mForm);
    ASSERT_EQ(built->GetFunction(), SOFT_FUNCTION_SCENE_CONTROL);
    EXPECT_EQ(dynamic_cast<cSceneControlSoftSetting &>(*built).GetMode(), 3);
    scene->SetMode(SCENE_CONTROL_GO);
    scene->SetAndNext(true);
    built = BuiltOf(*mForm);
    ASSERT_EQ(built->GetFunction(), SOFT_FUNCTION_SCENE_GO);
    EXPECT_TRUE(dynamic_cast<cSceneGoSoftSetting &>(*built).GetGoAndAdvance());
    scene->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    // The form's patches count from 1 and the stored scenes from 0, so patch 12 is stored as scene
    // 11.
    scene->SetSelectedPatch(12, false);
    built = BuiltOf(*mForm);
    ASSERT_EQ(built->GetFunction(), SOFT_FUNCTION_SCENE_RECALL);
    EXPECT_EQ(dynamic_cast<cSceneRecallSoftSetting &>(*built).GetSceneNumber(), 11);
}

TEST_F(SoftkeySetupFormTest, AStoredSettingFillsTheControlsOfItsRow)
{
    // The way back from the test above: a stored "on" has no row of its own, so it selects Mute
    // and sets the inversion. The temporary setting lives until the end of the whole statement, so
    // the pointer is good for the length of the call.
    mForm->SetUIFromSoftkeySetting(
        std::make_unique<cChannelBasedSoftSetting>(SOFT_FUNCTION_ON, sChannelStripKey{INPUT_CHANNEL, 4}, RGB_LED_GREEN)
            .get());
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_TRUE(mForm->GetInvertLEDForm()->GetLEDInvertState());
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 4}));

    // Scene 11 shows as patch 12, the same shift by one as when a setting is built, so loading and
    // applying a key does not move its scene.
    mForm->SetUIFromSoftkeySetting(std::make_unique<cSceneRecallSoftSetting>(UWORD(11), RGB_LED_GREEN).get());
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_SCENE_GO);
    EXPECT_EQ(mForm->GetSceneControlForm()->GetMode(), SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    EXPECT_EQ(mForm->GetSceneControlForm()->GetSelectedPatch(), 12);
    // A recall and a scene control share the row, so only the mode tells them apart. Mode 0 is
    // "store", and the patch chosen by the recall before stays in the form, which the next block
    // counts on.
    mForm->SetUIFromSoftkeySetting(std::make_unique<cSceneControlSoftSetting>(UBYTE(0), RGB_LED_GREEN).get());
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_SCENE_GO);
    EXPECT_EQ(mForm->GetSceneControlForm()->GetMode(), SCENE_CONTROL_STORE);

    {
        // The collector lives only in this block, so it counts the traces of this one call.
        cTraceCollector traces;
        // Scene 500 would be patch 501, one past the last. The form refuses it with a trace and
        // keeps patch 12 from the recall loaded further up.
        mForm->SetUIFromSoftkeySetting(std::make_unique<cSceneRecallSoftSetting>(UWORD(500), RGB_LED_GREEN).get());
        EXPECT_EQ(traces.Count("Patch Number 501 not in range 1 to 500"), 1);
        EXPECT_EQ(mForm->GetSceneControlForm()->GetSelectedPatch(), 12);
    }
    {
        // Function 19 is never set up here: the selector stays.
        cTraceCollector traces;
        // No row shows this function, so the page traces its number and leaves the scene row
        // selected by the settings before.
        mForm->SetUIFromSoftkeySetting(std::make_unique<cLEDOnlySoftSetting>(SOFT_FUNCTION_IP_CTLR_LAYER, RGB_LED_OFF).get());
        EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_SCENE_GO);
        EXPECT_EQ(traces.Count("Unknown Softkey function: 19"), 1);
    }
    // A stored "No Scene" and an index beyond the scenes show "No Scene".
    for (UWORD scene : {UWORD(0xFFFF), UWORD(500)})
    {
        // Both values end as 0xFFFF in the form, but for different reasons: the first is the mark
        // for no scene, the second is an index one past the last scene, 499. The combo type 1 must
        // still arrive as mix and PAFL.
        mForm->SetUIFromSoftkeySetting(
            std::make_unique<cPAFLComboSoftSetting>(sChannelStripKey{INPUT_CHANNEL, 0}, UBYTE(1), scene, RGB_LED_YELLOW,
                                                    UBYTE(0), false)
                .get());
        EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_PAFL_COMBO) << scene;
        EXPECT_EQ(mForm->GetSelMixPAFLForm()->GetSelectedScene(), 0xFFFF) << scene;
        EXPECT_EQ(mForm->GetSelMixPAFLForm()->GetSelectedComboType(), PAFL_COMBO_MIX_PAFL);
    }
}

TEST_F(SoftkeySetupFormTest, TheHelpTagOfAnUnknownFunctionIsEmptyAndFunction46IsTraced)
{
    cTraceCollector traces;
    EXPECT_TRUE(cSoftkeySetupForm::HelpTagsFor(eSoftFunction(46)).isEmpty());
    // Counted after 46 and before 47, so the call with 47 is checked for its empty list alone.
    EXPECT_EQ(traces.Count("Invalid function"), 1);
    EXPECT_TRUE(cSoftkeySetupForm::HelpTagsFor(eSoftFunction(47)).isEmpty());
    // These two functions have tags of their own, unlike the rows that show them: the Mute row
    // gives "Softkeys-Mute" and the combination row "Softkeys-PAFL-Combo".
    EXPECT_EQ(cSoftkeySetupForm::HelpTagsFor(SOFT_FUNCTION_ON), QStringList{"Softkeys-On"});
    EXPECT_EQ(cSoftkeySetupForm::HelpTagsFor(SOFT_FUNCTION_PAFL_COMBO_SCENE), QStringList{"Softkeys-SceneCombo"});
}

TEST_F(SoftkeySetupFormTest, AStoredMuteOnTheSecondInputOfAStereoPairDoesNotFit)
{
    // The rack is swapped and the utility told before a setting is judged. DoesSettingFitConfig is
    // static and goes by the configuration, so the page and its controls have no say in this test.
    UseRack(SoftkeySubFormTestDetail::TestRack(2, 2, 0));
    cProjectUIUtility::InputConfigurationChanged();
    // Inputs count from 0. Inputs 0 and 1 form the stereo pair, which is reached through its first
    // input, so index 0 fits and index 1 does not. Index 3 lies outside the pair and fits.
    const cChannelBasedSoftSetting first(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 0}, RGB_LED_RED);
    const cChannelBasedSoftSetting second(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 1}, RGB_LED_RED);
    const cChannelBasedSoftSetting third(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 3}, RGB_LED_RED);
    EXPECT_TRUE(cSoftkeySetupForm::DoesSettingFitConfig(first));
    EXPECT_FALSE(cSoftkeySetupForm::DoesSettingFitConfig(second));
    EXPECT_TRUE(cSoftkeySetupForm::DoesSettingFitConfig(third));
    // The source of a send is held to the same rule, although its destination, the first mono aux,
    // is the kind the page offers.
    EXPECT_FALSE(cSoftkeySetupForm::DoesSettingFitConfig(
        cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {INPUT_CHANNEL, 1}, {MONO_AUX_CHANNEL, 0}, RGB_LED_BLUE)));
    // An unused key names no channel, so there is nothing that could fail to fit.
    EXPECT_TRUE(cSoftkeySetupForm::DoesSettingFitConfig(cUnusedSoftSetting(RGB_LED_OFF)));
    cTraceCollector traces;
    // A function the page does not know counts as not fitting, and its number is traced once.
    EXPECT_FALSE(cSoftkeySetupForm::DoesSettingFitConfig(cLEDOnlySoftSetting(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_OFF)));
    EXPECT_EQ(traces.Count("Unknown Softkey function: 27"), 1);
}

TEST_F(SoftkeySetupFormTest, AnEditEnablesApplyAndCancelAndChangingItBackDisablesBoth)
{
    EditMuteOnInput3();
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    // Unsaved means that the controls differ from the stored setting, not that they were touched.
    // Going back to "Unused" matches the empty key again, whatever the hidden channel form still
    // holds.
    Choose(SOFT_FUNCTION_UNUSED);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    // A function changed and changed back ends clean.
    Choose(SOFT_FUNCTION_SEL);
    Choose(SOFT_FUNCTION_UNUSED);
    EXPECT_FALSE(mForm->IsUnsaved());

    EditMuteOnInput3();
    // Cancel loads the stored setting again, and an empty key shows as "Unused".
    Press(mForm->GetCancelButton());
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
}

TEST_F(SoftkeySetupFormTest, ApplyStoresTheSwitchAndLEDSettingsAndTheEchoLeavesThePageClean)
{
    EditMuteOnInput3();
    // A bare click instead of Press, because Press would settle and the checks below are about the
    // time before the echo.
    QTest::mouseClick(mForm->GetApplyButton(), Qt::LeftButton);
    // Both buttons at once, before the echo.
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    const cChannelBasedSoftSetting expected(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 2}, RGB_LED_RED);
    // Settings are compared with "!=", so equal is written as not unequal. The manager already
    // gives the new setting here, before Settle; the dot in the list is read only after it.
    EXPECT_FALSE(*Manager()->GetSoftSwitchSetting(0) != expected);
    EXPECT_FALSE(*Manager()->GetSoftLEDSetting(0) != expected);
    EXPECT_EQ(Manager()->GetSoftLEDSetting(0)->GetLEDColour(), RGB_LED_RED);
    Settle();
    EXPECT_TRUE(mForm->GetKeyList()->IsItemDotted(0));
    EXPECT_FALSE(mForm->GetKeyList()->IsItemDotted(1));
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    // No question on leaving; an "Unused" stored elsewhere takes the dot.
    TouchKey(1);
    // The key changes at once because the applied setting now equals the controls, so there is
    // nothing to ask about.
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 1);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    // Key 0 is no longer the key shown, so this also checks that the dots follow the manager for
    // keys other than the current one.
    Store(0, cUnusedSoftSetting(RGB_LED_OFF));
    EXPECT_FALSE(mForm->GetKeyList()->IsItemDotted(0));
}

TEST_F(SoftkeySetupFormTest, AnEditMadeBeforeTheEchoOfApplyStays)
{
    EditMuteOnInput3();
    mForm->ApplyButtonPressed();
    // Turned after Apply but before its echo. The echo brings input 2, and loading it now would
    // throw away the newer 4. The page has to keep 4, and Apply comes on again because 4 differs
    // from what was stored.
    TurnTo(mForm->GetChannelForm(), 4);
    Settle();
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 4}));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
}

TEST_F(SoftkeySetupFormTest, LeavingAKeyWithUnsavedChangesAsksAndEachAnswerDoesItsPart)
{
    // "Cancel": back on the old key with the edit intact.
    EditMuteOnInput3();
    // The touch only asks: the current key stays 0 until the question is answered, so the edit
    // still belongs to soft 1.
    TouchKey(2);
    ASSERT_TRUE(mForm->GetApplyPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->GetInvalidPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 0);
    // The test gives the answer by hand: it closes the popup, then reports the result to the page.
    // No action stands for "Cancel", negative for "Discard" and positive for "Apply".
    mForm->GetApplyPopup()->Close();
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(mForm->GetKeyList()->GetSelectedIndex(), 0);
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_TRUE(mForm->IsUnsaved());

    // A popup not the page's changes nothing.
    mForm->ActionPopupResult(nullptr, MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 0);

    // "Discard": on to the touched key, nothing stored.
    TouchKey(2);
    mForm->GetApplyPopup()->Close();
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_NEGATIVE);
    Settle();
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 2);
    // The edited key was never written, so it still holds "Unused".
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(0)->GetFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_UNUSED);

    // "Apply": stored on the edited key, then on to the touched one.
    EditMuteOnInput3();
    // The page stands on key 2 after the discard, so this edit is made on key 2 and the touch asks
    // to move to key 5. Apply has to store on the key being left, not on the one touched: key 2
    // gets the mute and key 5 stays unused.
    TouchKey(5);
    mForm->GetApplyPopup()->Close();
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 5);
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(2)->GetFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(5)->GetFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_TRUE(mForm->GetKeyList()->IsItemDotted(2));
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_UNUSED);
}

// Touching the key being edited again is a choice of key like any other: with
// unsaved edits the page asks, and "Discard" loads the key's stored setting.
TEST_F(SoftkeySetupFormTest, TouchingTheEditedKeyAgainAsksAboutItsUnsavedChanges)
{
    // The touched key and the edited key are both key 0 here, so a page that looked only for a
    // change of index would miss the touch.
    EditMuteOnInput3();
    TouchKey(0);
    ASSERT_TRUE(mForm->GetApplyPopup()->IsDisplaying());
    mForm->GetApplyPopup()->Close();
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_TRUE(mForm->IsUnsaved());

    TouchKey(0);
    ASSERT_TRUE(mForm->GetApplyPopup()->IsDisplaying());
    mForm->GetApplyPopup()->Close();
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_NEGATIVE);
    // The reload may come after the answer, so the test waits until the edit is gone before it
    // reads the controls.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->IsUnsaved(); }));
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 0);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_FALSE(mForm->IsUnsaved());

    // Without edits the key loads again and asks nothing.
    TouchKey(0);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->IsUnsaved());
}

TEST_F(SoftkeySetupFormTest, AnInvalidEditAsksToDiscardOrReturnAndApplyStaysOff)
{
    // Soft 1 mutes a third mono group, which the rack's two groups lack.
    Store(0, cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {MONO_GROUP_CHANNEL, 2}, RGB_LED_RED));
    // The signal makes the page judge the shown setting against the rack. The lost channel stays
    // on show, marked by the image, instead of being replaced by one that exists.
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    Settle();
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 2}));
    EXPECT_FALSE(mForm->IsSelectionValid());
    EXPECT_FALSE(mForm->IsStoredValid());
    EXPECT_TRUE(mForm->GetChannelForm()->GetValidImage()->isVisible());
    // The setter alone is not taken as a user's change, so the page's slot is called by hand to
    // have it compare the controls with the stored setting.
    mForm->GetInvertLEDForm()->SetLEDInvertState(true);
    mForm->FormControlsChanged();
    EXPECT_TRUE(mForm->IsUnsaved());
    // Apply is off because the edited selection still names the lost group. Cancel is off because
    // the stored setting it would bring back does not fit either.
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    TouchKey(3);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    // The selection could not be applied, so the page asks through its other popup, whose answers
    // are to go back to the edit or to drop it.
    ASSERT_TRUE(mForm->GetInvalidPopup()->IsDisplaying());
    mForm->GetInvalidPopup()->Close();
    mForm->ActionPopupResult(mForm->GetInvalidPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(mForm->GetKeyList()->GetSelectedIndex(), 0);
    EXPECT_TRUE(mForm->GetInvertLEDForm()->GetLEDInvertState());
    // "Discard" leaves the stored setting as it was.
    TouchKey(3);
    mForm->GetInvalidPopup()->Close();
    mForm->ActionPopupResult(mForm->GetInvalidPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 3);
    // The discard drops only the edit: the stored mute stays on the key, even though it does not
    // fit the rack.
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(0)->GetFunction(), SOFT_FUNCTION_MUTE);
}

TEST_F(SoftkeySetupFormTest, AStoredRedOnAndAStoredComboWithoutSceneLoadCleanForLeaving)
{
    // The page builds "on" with a green LED, so a red one differs from what the controls would
    // store. That is enough to switch Apply on, but it is not an edit of the user's: Cancel stays
    // off and leaving the key asks nothing.
    Store(4, cChannelBasedSoftSetting(SOFT_FUNCTION_ON, {INPUT_CHANNEL, 0}, RGB_LED_RED));
    TouchKey(4);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled()) << "Apply offers to store the green LED";
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    TouchKey(6);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 6);

    // A combination stored without a scene is the same key as the one with
    // "No Scene" the page builds from it: the two compare equal, so there is
    // nothing to apply and nothing to ask.
    Store(7, cPAFLComboSoftSetting({INPUT_CHANNEL, 0}, UBYTE(0), RGB_LED_YELLOW, UBYTE(0), false));
    TouchKey(7);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_PAFL_COMBO);
    EXPECT_FALSE(mForm->IsUnsaved());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    TouchKey(8);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 8);
}

// A transport key set to rewind (a control the page does not list) loads
// as it is: nothing to apply, nothing to ask on leaving.
TEST_F(SoftkeySetupFormTest, AStoredRewindKeyLoadsCleanAndKeepsItsControl)
{
    // The value 3 is the rewind control. It has to survive loading, comparing and leaving, or
    // passing by the key would change what it does.
    Store(4, cUSBMediaTransportSoftSetting(3, RGB_LED_GREEN));
    TouchKey(4);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_USB_MEDIA_TRANSPORT);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->IsUnsaved());
    TouchKey(5);
    EXPECT_FALSE(mForm->GetApplyPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 5);
    // The manager hands out an owning pointer, so it is kept in a variable: "stored" points into
    // it and would dangle if the cast were made on a temporary.
    const std::unique_ptr<cSoftSetting> kept = Manager()->GetSoftSwitchSetting(4);
    // A cast of the pointer gives null for a setting of another type, which the assertion reports
    // before the value is read.
    const auto *stored = dynamic_cast<const cUSBMediaTransportSoftSetting *>(kept.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetTransportControl(), 3);
}

TEST_F(SoftkeySetupFormTest, AStoredChangeOrAConfigurationChangeReloadsTheShownKey)
{
    EditMuteOnInput3();
    // A setting that arrives for the shown key wins over an edit not yet applied: the mute on
    // input 3 is gone and the page is clean on the new setting.
    Store(0, cChannelBasedSoftSetting(SOFT_FUNCTION_SEL, {MONO_GROUP_CHANNEL, 1}, RGB_LED_GREEN));
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_SEL);
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetKeyList()->IsItemDotted(0));

    // Group 0 instead of the stored 1 makes the page unsaved again, so that the signal below has
    // an edit to drop.
    TurnTo(mForm->GetChannelForm(), 0);
    EXPECT_TRUE(mForm->IsUnsaved());
    emit cUIManagerHolder::Instance()->InputConfigurationChanged();
    Settle();
    EXPECT_FALSE(mForm->IsUnsaved());
    EXPECT_EQ(mForm->GetChannelForm()->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));

    // A stored channel the configuration lost: Cancel stays off, Apply works.
    UseRack(SoftkeySubFormTestDetail::TestRack(1, 2));
    // The utility is told before the signal goes out, so that the page, when it reacts, judges the
    // stored key by the new rack.
    cProjectUIUtility::MixerConfigurationChanged();
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    Settle();
    EXPECT_FALSE(mForm->IsStoredValid());
    // Group 0 still exists, so the selection is valid and may be applied. Cancel would lead back
    // to group 1, which the new rack lacks, and therefore stays off.
    TurnTo(mForm->GetChannelForm(), 0);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
}

TEST_F(SoftkeySetupFormTest, AChangeArrivingWhileAQuestionIsUpWaitsForTheAnswer)
{
    EditMuteOnInput3();
    // The question is about leaving key 0 for key 2, and the change below arrives for key 2, the
    // one the user is on the way to.
    TouchKey(2);
    ASSERT_TRUE(mForm->GetApplyPopup()->IsDisplaying());
    Store(2, cChannelBasedSoftSetting(SOFT_FUNCTION_MIX, {MONO_AUX_CHANNEL, 0}, RGB_LED_BLUE));
    // The edit of soft 1 is still shown.
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_MUTE);
    mForm->GetApplyPopup()->Close();
    // Apply stores the edit on key 0, then the page loads key 2. It must find the mix stored while
    // the question was up and not the "Unused" that was there when the key was touched.
    mForm->ActionPopupResult(mForm->GetApplyPopup(), MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(0)->GetFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(Manager()->GetSoftSwitchSetting(2)->GetFunction(), SOFT_FUNCTION_MIX);
    EXPECT_EQ(mForm->GetCurrentKeyIndex(), 2);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_MIX);
    EXPECT_TRUE(mForm->GetKeyList()->IsItemDotted(2));
}

// The page with a role manager beside the soft control manager, at factor 1, for tests in which a
// role limits the scenes.
class SoftkeySetupFormRoleTest : public SoftkeySetupFormTest
{
protected:
    SoftkeySetupFormRoleTest() : SoftkeySetupFormTest(1.0, true) {}
};

// A role that allows only some scenes limits what the user picks, not what a
// stored recall key shows: the key loads with its own scene and is clean.
TEST_F(SoftkeySetupFormRoleTest, AStoredRecallOfASceneOutsideTheRolesRangeShowsThatScene)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    ASSERT_NE(roles, nullptr);
    sRoleProfile profile;
    profile.mAllowedScenesStart = 10;
    profile.mAllowedScenesEnd = 20;
    // The profile is posted before the role is made current, so role 1 already has its range when
    // it takes effect.
    roles->PostRoleProfile(1, profile);
    roles->PostCurrentRoleID(1);
    cSceneControlForm *scene = mForm->GetSceneControlForm();
    // The role reaches the scene form some time after it is posted. The test waits for the limits
    // 10 to 20, since without them the scene stored below would not lie outside the range at all.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return scene->GetAllowedFirst() == 10 && scene->GetAllowedLast() == 20; }));

    // Scene 99 counted from 0 is patch 100 and stands at index 99 of the list, far beyond the
    // role's last scene, 20.
    Store(3, cSceneRecallSoftSetting(UWORD(99), RGB_LED_GREEN));
    TouchKey(3);
    EXPECT_EQ(mForm->GetSelectedFunction(), SOFT_FUNCTION_SCENE_GO);
    EXPECT_EQ(scene->GetSelectedPatch(), 100);
    EXPECT_EQ(scene->GetPatchSelect()->CurrentIndex(), 99);
    EXPECT_FALSE(mForm->IsUnsaved());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    const std::unique_ptr<cSoftSetting> built = BuiltOf(*mForm);
    ASSERT_EQ(built->GetFunction(), SOFT_FUNCTION_SCENE_RECALL);
    // The setting built from the controls carries the same scene 99. Had the form moved it into
    // the range, the key would load as changed and Apply would store another scene.
    EXPECT_EQ(dynamic_cast<cSceneRecallSoftSetting &>(*built).GetSceneNumber(), 99);
}

class SoftkeySetupFormScaledTest : public SoftkeySetupFormTest
{
protected:
    // Only the factor differs; the page and the helpers are those of the base fixture, without a
    // role manager.
    SoftkeySetupFormScaledTest() : SoftkeySetupFormTest(1.5) {}
};

TEST_F(SoftkeySetupFormScaledTest, AtOneAndAHalfThePageAndTheInversionFrameScale)
{
    // The page's 788 by 468 times 1.5.
    EXPECT_EQ(mForm->size(), QSize(1182, 702));
    Choose(SOFT_FUNCTION_MUTE);
    cSquishableWidget *led = SoftkeySubFormTestDetail::Named<cSquishableWidget>(mForm.get(), "mInvertLEDFrame");
    ASSERT_NE(led, nullptr);
    // The frame's x of 267 gives 400.5 and its width of 107 gives 160.5; both come out without the
    // half. The y of 210 and the height of 40 scale evenly to 315 and 60.
    EXPECT_EQ(led->geometry(), QRect(400, 315, 160, 60));
    EXPECT_EQ(mForm->GetInvertLEDForm()->size(), QSize(160, 47));
    for (cSquishableWidget *frame : mForm->GetFrames())
        EXPECT_TRUE(QRect(QPoint(), mForm->GetSetupPanel()->size()).contains(frame->geometry()))
            << frame->objectName().toStdString();
    // The rows for Mute, the combination and Send Level Up. The last two show three frames each,
    // and the check for texts that do not fit is repeated for each row because the frames change
    // with it.
    for (int row : {19, 27, 29})
    {
        mForm->GetFunctionSelect()->SetCurrentIndex(row);
        for (const TextFit::sMisfit &misfit : TextFit::Check(mForm.get(), QStringLiteral("Softkeys")))
            ADD_FAILURE() << row << ": " << misfit.ToString().toStdString();
    }
}
