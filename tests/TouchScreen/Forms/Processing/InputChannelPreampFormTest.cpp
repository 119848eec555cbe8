// The input preamp page offscreen on a real patch model (send and receive
// points, channels, sockets and their proxies), with stand-ins of the
// surface's channel selector lite and the rack's preamp option manager,
// channel mapper and scene safe manager: the layout, the links, following
// the selected input, the questions of a protected preamp, the ABCD and
// virtual sound check faces, the scene-safe links, the RF panel and the
// preamp model faces.
#include "InputChannelPreampFormFixture.h"
#include "TouchScreen/Forms/Processing/SceneSafeLinks.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QPointer>

#include <cmath>

TEST_F(InputChannelPreampFormTest, ThePageIsBuiltToItsLayoutWithItsDriversRegistered)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    EXPECT_EQ(mForm->objectName(), "InputChannelPreampForm");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    struct sPlace
    {
        QWidget *mWidget;
        const char *mName;
        QRect mRect;
    };
    const sPlace places[] = {
        {mForm->GetSourcePanel(), "SourceSelectPanel", {10, 10, 484, 130}},
        {mForm->GetPreampOptionPanel(), "PreampOptionPanel", {500, 10, 280, 130}},
        {mForm->GetABCDPanel(), "PreampOptionPanel", {10, 10, 770, 130}},
        {mForm->GetABCDSourcesPanel(), "ABCDSourcesPanel", {43, 8, 719, 65}},
        {mForm->GetPreampPanel(), "PreampPanel", {10, 146, 335, 200}},
        {mForm->GetTrimPanel(), "TrimPanel", {351, 146, 143, 404}},
        {mForm->GetStereoImagePanel(), "StereoImagePanel", {10, 352, 165, 198}},
        {mForm->GetRFInfoPanel(), "RFInfoPanel", {180, 352, 165, 198}},
        {mForm->GetEmptyModelFace(), "PreAmpModelPanel", {500, 146, 280, 404}},
        {mForm->GetApplyButton(), "ApplyButton", {350, 44, 100, 30}},
        {mForm->GetCancelButton(), "CancelButton", {350, 86, 100, 30}},
        {mForm->GetEnableABCDButton(), "ABCDEnableButton", {60, 86, 160, 30}},
        {mForm->GetPreampOnSurfaceButton(), "PreampOnSurfaceButton", {60, 44, 160, 30}},
        {mForm->GetABCDDisableButton(), "ABCDDisableButton", cForm::ABCDDisableRectNoVS},
        {mForm->GetSourceSelectButton(), "ABCDSourceAssignButton", cForm::ABCDSourceSetupRectNoVS},
        {mForm->GetSourceButton(2), "InputSourceCButton", {370, 10, 45, 30}},
        {mForm->GetSourceDescription(3), "InputSourceDDescription", {600, 5, 125, 40}},
        {mForm->GetSourcePAFLWarning(1), "ABCDMatrixPAFLWarningB", {240, 43, 120, 15}},
        {mForm->GetSourcePressArea(1), "", {185, 5, 145, 60}},
    };
    for (const sPlace &place : places)
    {
        ASSERT_NE(place.mWidget, nullptr) << place.mName;
        EXPECT_EQ(place.mWidget->objectName(), place.mName);
        EXPECT_EQ(place.mWidget->geometry(), place.mRect) << place.mName;
    }
    // The labelled controls sit at their components' places.
    for (const auto &component : {std::make_pair(static_cast<QWidget *>(mForm->GetGainValue()), QRect(201, 124, 80, 62)),
                                  std::make_pair(static_cast<QWidget *>(mForm->Get48VSwitch()), QRect(201, 50, 80, 60)),
                                  std::make_pair(static_cast<QWidget *>(mForm->GetTrimValue()), QRect(20, 124, 80, 62))})
        EXPECT_EQ(component.first->parentWidget()->geometry(), component.second)
            << component.first->objectName().toStdString();
    // Each press area lies above its button and texts.
    for (int i = 0; i < 4; ++i)
    {
        const QList<QObject *> order = mForm->GetABCDSourcesPanel()->children();
        EXPECT_GT(order.indexOf(mForm->GetSourcePressArea(i)), order.indexOf(mForm->GetSourceButton(i)));
        EXPECT_GT(order.indexOf(mForm->GetSourcePressArea(i)), order.indexOf(mForm->GetSourceDescription(i)));
        EXPECT_LT(order.indexOf(mForm->GetSourcePressArea(i)), order.indexOf(mForm->GetInputOverlay()));
    }
    EXPECT_EQ(mForm->GetSourcePanel()->GetMonoSourceSelect()->Count(), cPanel::NUMBER_OF_SELECTIONS);
    EXPECT_EQ(mForm->GetSourcePanel()->GetTitle(), "Source Select");
    EXPECT_EQ(mForm->GetPreampOptionPanel()->GetTitle(), "Preamp Option");
    EXPECT_EQ(mForm->GetPreampPanel()->GetTitle(), "Socket Preamp");
    EXPECT_EQ(mForm->GetTrimPanel()->GetTitle(), "Trim");
    EXPECT_EQ(mForm->GetStereoImagePanel()->GetTitle(), "");
    EXPECT_TRUE(Visible(mForm->GetEmptyModelFace()));
    EXPECT_TRUE(Visible(mForm->GetPreampOnSurfaceButton()));
    EXPECT_FALSE(Visible(mForm->GetABCDPanel()));
    EXPECT_TRUE(Clean());
    for (const char *name : {"CPRTrimHighlightWidget", "CPRPreampHighlightWidget", "CPRStereoImageHighlightWidget",
                             "CPRPreampModelEmptyHighlightWidget", "CPRPreampModelDSVHighlightWidget",
                             "CPRPreampModelTSVHighlightWidget"})
        EXPECT_NE(mForm->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    // The stereo image overlay's icon fits its narrow panel.
    auto *stereoImage = mForm->findChild<cCPRHighlightWidget *>(QStringLiteral("CPRStereoImageHighlightWidget"));
    ASSERT_NE(stereoImage, nullptr);
    const double s = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(stereoImage->GetIconSize(), QSize(int(std::lround(240 * s)), int(std::lround(40 * s))));

    namespace F = InputPreampFormProtocol;
    const int screen = FormTestControlData().GetTouchScreenType();
    const auto prefixed = [screen](const char *format, const char *page) {
        return std::string(cControlData::ApplyPrefix(screen, QString::asprintf(format, page).toLatin1().constData()));
    };
    std::vector<std::string> names = {
        F::VSC_SWITCH_NAME, F::ABCD_VSC_SWITCH_NAME, F::STEREO_WIDTH_NAME, F::STEREO_MODE_NAME, F::PAD_SWITCH_NAME,
        F::GAIN_COMPENSATION_NAME, F::OPTION_DRIVER_NAME, F::ON_SURFACE_NAME, F::ABCD_ON_SURFACE_NAME,
        F::SCENE_SAFE_NAME, F::MODEL_IN_NAME, F::MODEL_TSV_IN_NAME, F::MODEL_TSV_TYPE_NAME,
        std::string(F::TRIM_METER_NAME) + ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX,
        std::string(F::MODEL_METER_NAME) + ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX,
        "Input Preamp Model Mode Control", "Input Preamp Mono Source Select", "Input Preamp Stereo Source Select",
        "Input Preamp Socket Driver"};
    for (const char *format : {F::GAIN_FORMAT, F::TRIM_FORMAT, F::PHANTOM_FORMAT, F::PAD_EXPONENT_FORMAT,
                               F::POLARITY_FORMAT, F::SRC_BYPASS_FORMAT})
        names.push_back(prefixed(format, F::PAGE_NAME));
    names.push_back(prefixed(F::VSC_MODE_FORMAT, F::FORM_NAME));
    cSyscallPollLocker lock;
    for (const std::string &name : names)
        EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
}

TEST_F(InputChannelPreampFormTest, TheControlsFollowTheSelectorLitesParameters)
{
    MakeForm(Input(0));
    struct sCase
    {
        UWORD mParameter;
        std::function<int(cForm *)> mRead;
    };
    const sCase cases[] = {
        {ChannelSelectorProtocol::PARAM_PREAMP_PAD, [](cForm *f) { return int(f->GetPadSwitch()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_PREAMP_48V, [](cForm *f) { return int(f->Get48VSwitch()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_POLARITY, [](cForm *f) { return int(f->GetPolaritySwitch()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_GAIN_COMPENSATION, [](cForm *f) { return int(f->GetGainTrackingSwitch()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_SRC_BYPASS, [](cForm *f) { return int(f->GetSRCBypassSwitch()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_VIRTUAL_SOUND_CHECK, [](cForm *f) { return int(f->GetVSCButton()->GetState()); }},
        {ChannelSelectorProtocol::PARAM_MODEL_IN, [](cForm *f) { return int(f->GetDSVInSwitch()->GetState()); }},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        mSelector->SendByte(c.mParameter, 1);
        EXPECT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return c.mRead(mForm) == 1;
        }));
    }
    // A change on the page reaches the selector.
    mSelector->Clear();
    mForm->GetPadSwitch()->SetState(0);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSelector->GotByte(ChannelSelectorProtocol::PARAM_PREAMP_PAD, 0);
    }));
}

TEST_F(InputChannelPreampFormTest, ThePageStaysOnTheLastInputAndMovesThePreampOptionLinks)
{
    MakeForm(Input(4));
    EXPECT_EQ(mForm->GetChannel(), Input(4));
    EXPECT_EQ(mForm->GetOptionParameter(), PreAmpOptionProtocol::P_FIRST_INPUT + 4);
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT + 4, 1);
    // Inverted: lit while the preamp is on the surface.
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return mForm->GetPreampOnSurfaceButton()->GetState() == 1;
    }));
    for (cChannel *other : {Mix(MONO_GROUP_CHANNEL, 0), Mix(DCA_CHANNEL, 0)})
    {
        Select(other);
        EXPECT_EQ(mForm->GetChannel(), Input(4));
    }
    Select(Input(8));
    EXPECT_EQ(mForm->GetChannel(), Input(8));
    EXPECT_EQ(mForm->GetOptionParameter(), PreAmpOptionProtocol::P_FIRST_INPUT + 8);
    EXPECT_EQ(mForm->GetPreampOption(), 0);
    // The old input's flag no longer reaches the page; the new one's does.
    mOptions->SendByte(PreAmpOptionProtocol::P_FIRST_INPUT + 4, 1);
    Settle();
    EXPECT_EQ(mForm->GetPreampOption(), 0);
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT + 8, 1);
}

TEST_F(InputChannelPreampFormTest, AStereoInputShowsTheStereoListAndTheModesWithoutWidthHideIt)
{
    cChannel *mono = Input(0);
    cChannel *stereo = Input(2);
    ASSERT_TRUE(stereo->IsStereo());
    MakeForm(mono);
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetMonoSourceSelect()));
    EXPECT_FALSE(Visible(mForm->GetStereoImageMode()));
    EXPECT_EQ(mForm->GetStereoImagePanel()->GetStyle(), "DEFAULT");
    Select(stereo);
    EXPECT_TRUE(Visible(mForm->GetSourcePanel()->GetStereoSourceSelect()));
    EXPECT_FALSE(Visible(mForm->GetSourcePanel()->GetMonoSourceSelect()));
    EXPECT_EQ(mForm->GetStereoImagePanel()->GetTitle(), "Stereo Image");
    InputChannelPreampFormTestDetail::SaveGrab(mForm, "stereo");
    const bool widthShown[] = {true, true, true, true, false, false, false, true};
    for (int mode = 0; mode < 8; ++mode)
    {
        SCOPED_TRACE(mode);
        mForm->GetStereoImageMode()->SetCurrentIndex(mode);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Visible(mForm->GetStereoImageMode()));
        EXPECT_EQ(Visible(mForm->GetStereoWidth()), widthShown[mode]);
    }
}

// The stereo image keeps a mode above 7: the page shows it as the last mode
// and sends nothing back, so that looking at the page leaves the unit's mode.
TEST_F(InputChannelPreampFormTest, AStereoModeAboveTheListShowsAsTheLastAndIsNotSentBack)
{
    MakeForm(Input(2));
    ASSERT_TRUE(Visible(mForm->GetStereoImageMode()));
    const struct
    {
        UBYTE mKept;
        int mShown;
    } cases[] = {{9, 7}, {255, 7}, {3, 3}, {200, 7}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mKept));
        mSelector->Clear();
        mSelector->SendByte(ChannelSelectorProtocol::PARAM_STEREO_MODE, c.mKept);
        Settle();
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        Settle();
        EXPECT_EQ(mForm->GetStereoImageMode()->CurrentIndex(), c.mShown);
        EXPECT_TRUE(mSelector->ReceivedWithMethod(ChannelSelectorProtocol::PARAM_STEREO_MODE).empty());
    }
    // A mode the user picks still goes to the unit.
    mSelector->Clear();
    mForm->GetStereoImageMode()->SetCurrentIndex(2);
    Settle();
    ASSERT_TRUE(cCoreRunner::Tick());
    Settle();
    EXPECT_TRUE(mSelector->GotByte(ChannelSelectorProtocol::PARAM_STEREO_MODE, 2));
}

TEST_F(InputChannelPreampFormTest, AProtectedPreampAsksBeforeEachChangeAndAConfirmationIsUsedOnce)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 1);
    ASSERT_TRUE(Visible(mForm->Get48VSwitch()));

    // A press on 48 V asks and changes nothing.
    Click(mForm->Get48VSwitch());
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_TRUE(mForm->GetBlockedPopup()->IsDisplaying());
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Warning: Preamp 48V"))
        << InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).toStdString();
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Turn 48V on?"));
    EXPECT_EQ(mForm->Get48VSwitch()->GetState(), 0);
    // Yes turns it on, once.
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mForm->Get48VSwitch()->GetState(), 1);
    mSelector->Clear();
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSelector->GotByte(ChannelSelectorProtocol::PARAM_PREAMP_48V, 1);
    }));

    // The next press, on another protected control, asks again.
    Click(mForm->GetPadSwitch());
    EXPECT_EQ(mForm->GetPadSwitch()->GetState(), 0);
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Turn Pad on?"));
    // No leaves it alone.
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mForm->GetPadSwitch()->GetState(), 0);
    Click(mForm->GetPadSwitch());
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mForm->GetPadSwitch()->GetState(), 1);

    // Gain: a confirmation lets one gesture through, the next press asks.
    Click(mForm->GetGainValue());
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Modify Preamp Gain?"));
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(mForm->IsGainEditAllowed());
    cPopupMessage *before = mForm->GetBlockedPopup();
    Click(mForm->GetGainValue());
    EXPECT_FALSE(mForm->IsGainEditAllowed());
    EXPECT_EQ(mForm->GetBlockedPopup(), before);
    Click(mForm->GetGainValue());
    EXPECT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_FALSE(mForm->IsGainEditAllowed());

    // Without the option nothing asks.
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 0);
    delete mForm->GetBlockedPopup();
    Click(mForm->GetPadSwitch());
    EXPECT_EQ(mForm->GetBlockedPopup(), nullptr);
}

TEST_F(InputChannelPreampFormTest, APageGoneWhileItsQuestionIsTakenBackGoesWithoutHearingTheQuestionGo)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 1);
    Click(mForm->GetPadSwitch());
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    ASSERT_TRUE(mForm->GetBlockedPopup()->IsDisplaying());
    // Leaving the page takes the open question back among its children.
    mHolder->AboutToHideForm();
    QPointer<QWidget> question = mForm->GetBlockedPopup();
    ASSERT_FALSE(question.isNull());
    ASSERT_EQ(question->parentWidget(), mForm);

    // The question goes with the page's children, after the page itself:
    // its going must not call back into the half-destroyed page.
    mHolder.reset();
    mForm = nullptr;
    EXPECT_TRUE(question.isNull());
}

TEST_F(InputChannelPreampFormTest, ABCDShowsItsPanelLightsTheActiveSourceAndSetsTheHelpTags)
{
    cChannel *input = Input(1);
    MakeForm(input);
    // The rack hears the page's requests and answers with every input's
    // active source.
    ListenToActiveSourceRequests();
    const auto answer = [&](eActiveInputSource source) { AnswerActiveSource(1, source); };
    EXPECT_EQ(mForm->GetHelpName(), "Preamp");
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"PreampABCDDisabled"});
    Click(mForm->GetEnableABCDButton());
    answer(ACTIVE_INPUT_SOURCE_A);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return Visible(mForm->GetABCDPanel());
    }));
    EXPECT_FALSE(Visible(mForm->GetSourcePanel()));
    EXPECT_FALSE(Visible(mForm->GetPreampOptionPanel()));
    EXPECT_EQ(mForm->GetSourceButton(0)->GetState(), 1);
    InputChannelPreampFormTestDetail::SaveGrab(mForm, "abcd");
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"PreampABCDEnabled"});
    // A press on C's text picks C.
    Click(mForm->GetSourcePressArea(2));
    answer(ACTIVE_INPUT_SOURCE_C);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return input->GetActiveInputSource() == ACTIVE_INPUT_SOURCE_C;
    }));
    EXPECT_EQ(mForm->GetSourceButton(2)->GetState(), 1);
    EXPECT_EQ(mForm->GetSourceButton(0)->GetState(), 0);
    // Source setup shows the window and its help.
    Click(mForm->GetSourceSelectButton());
    EXPECT_EQ(mForm->GetHelpName(), "PreampABCDSourceSetup");
    // Disabling from C asks first.
    Click(mForm->GetABCDDisableButton());
    ASSERT_NE(mForm->GetDisableABCDPopup(), nullptr);
    mForm->ActionPopupResult(mForm->GetDisableABCDPopup(), MESSAGE_RESULT_POSITIVE);
    answer(ACTIVE_INPUT_SOURCE_NONE);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return !Visible(mForm->GetABCDPanel());
    }));
    EXPECT_EQ(input->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);
}

TEST_F(InputChannelPreampFormTest, TheABCDSourcesShowTheirNamesWarningsAndAvailability)
{
    cChannel *input = Input(5);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 3));
    Patch(input, ACTIVE_INPUT_SOURCE_B, Source(SOURCE_PAFL, 0));
    // Mono matrix 6 does not exist in this configuration.
    Patch(input, ACTIVE_INPUT_SOURCE_C, Source(SOURCE_MONO_MATRIX, 5));
    MakeForm(input);
    // The panel is hidden while ABCD is off; its contents are set all the same.
    const auto shown = [this](QWidget *widget) { return widget->isVisibleTo(mForm->GetABCDSourcesPanel()); };
    EXPECT_EQ(mForm->GetSourceDescription(0)->GetText(), RackInput(cSocket::LOC_VODAZUV_LOCAL, 3)->GetDescription());
    EXPECT_FALSE(shown(mForm->GetSourcePAFLWarning(0)));
    EXPECT_FALSE(shown(mForm->GetSourceCross(0)));
    EXPECT_TRUE(shown(mForm->GetSourcePAFLWarning(1)));
    EXPECT_EQ(mForm->GetSourcePAFLWarning(1)->GetText(), "Do NOT PAFL this!");
    EXPECT_TRUE(shown(mForm->GetSourceCross(2)));
    EXPECT_FALSE(shown(mForm->GetSourceCross(3)));
}

TEST_F(InputChannelPreampFormTest, VirtualSoundCheckOnWithTheSocketInRangeShowsBothButtonsAndMovesTheControls)
{
    InputChannelPreampFormTestDetail::cTestRange range;
    cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(&range);
    cChannel *input = Input(0);
    cAudioSendPoint *socket = RackInput(cSocket::LOC_VODAZUV_LOCAL, 2);
    input->SetVirtualInputSource(socket, mPoints->GetUnassignedSendPoint());
    Settle();
    MakeForm(input);
    const int number = int(mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(2)->GetRealSocket()->GetAudioNumber());
    range.Set(number, number + 1);
    struct sCase
    {
        UBYTE mMode;
        bool mInForce;
    };
    for (const sCase &c : {sCase{2, true}, sCase{1, false}, sCase{2, true}, sCase{0, false}})
    {
        SCOPED_TRACE(int(c.mMode));
        mMapper->SendByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, c.mMode);
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return mForm->IsVirtualSoundCheckInForce() == c.mInForce;
        }));
        EXPECT_EQ(Visible(mForm->GetVSCButton()), c.mInForce);
        if (c.mInForce)
            InputChannelPreampFormTestDetail::SaveGrab(mForm, "vsc");
        EXPECT_EQ(mForm->GetABCDVSCButton()->isVisibleTo(mForm->GetABCDPanel()), c.mInForce);
        EXPECT_EQ(mForm->GetSourcePanel()->GetMonoSourceSelect()->geometry(),
                  c.mInForce ? cForm::SourceSelectRectVS : cForm::SourceSelectRectNoVS);
        EXPECT_EQ(mForm->GetABCDDisableButton()->geometry(),
                  c.mInForce ? cForm::ABCDDisableRectVS : cForm::ABCDDisableRectNoVS);
        EXPECT_EQ(mForm->GetABCDPreampOnSurfaceButton()->geometry(),
                  c.mInForce ? cForm::ABCDPreampOnSurfaceRectVS : cForm::ABCDPreampOnSurfaceRectNoVS);
    }
    // Out of the range it is not in force.
    mMapper->SendByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 2);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return mForm->IsVirtualSoundCheckInForce();
    }));
    range.Set(number + 1, number + 4);
    EXPECT_FALSE(mForm->IsVirtualSoundCheckInForce());
    mHolder.reset();
    mForm = nullptr;
    cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(nullptr);
}

TEST_F(InputChannelPreampFormTest, TheSafeSwitchLinksToTheSocketsFlagAndAnAESPartner)
{
    cChannel *input = Input(0);
    // An AES input of rack I/O port 1.
    cSocketProxy *aes = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(6);
    Patch(input, ACTIVE_INPUT_SOURCE_A, aes->GetRealSocket()->GetSendPoint());
    MakeForm(input);
    const UWORD own = aes->GetRealSocket()->GetSceneSafeParam();
    EXPECT_EQ(mForm->GetSceneSafeObject(), IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    EXPECT_EQ(mForm->GetSceneSafeParameter(), own);
    const int odd = aes->GetRealSocket()->GetAudioNumber() % 2;
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), odd != 0 ? own - 1 : own + 1);
    mSafes->Clear();
    mForm->GetSceneSafeSwitch()->SetState(1);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSafes->GotByte(own, 1) && mSafes->GotByte(mForm->GetSceneSafePartnerParameter(), 1);
    }));
    // A rack local input has no partner.
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 5));
    input->ActiveInputChannelStartReceivePointUpdated(input);
    Settle();
    EXPECT_EQ(mForm->GetSceneSafeParameter(),
              mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(5)->GetRealSocket()->GetSceneSafeParam());
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), 0);
}

// A mono AES channel's partner is the other socket of the pair that its
// position reaches through the link as it is now: one below an odd one, one
// above an even one or where the position reaches no socket, whatever the
// number of the position's own socket.
TEST_F(InputChannelPreampFormTest, AnAESPartnerIsTheOtherSocketOfThePairThePositionReachesNow)
{
    // Both first I/O ports, the rack's and the surface's, hold AES cards.
    mSockets->SetIOPortSizeAndAES(3, 8, 8, 0, true);
    struct sCase
    {
        const char *mName;
        cSocket::eSocketLocation mLocation;
        int mIndex;
        int mPartner; // from the own flag
    };
    const sCase cases[] = {
        {"rack port 1, socket 8", cSocket::LOC_VODAZUV_IO_PORT_A, 7, -1},
        {"rack port 1, socket 7", cSocket::LOC_VODAZUV_IO_PORT_A, 6, +1},
        {"surface port 4, socket 2, over the main link", cSocket::LOC_SURFACE_IO_PORT_A, 1, -1},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSocketProxy *aes = mProxies->GetInputSockets(c.mLocation)->At(c.mIndex);
        const cSocket *own = aes->GetOwnSocket();
        ASSERT_NE(own, nullptr);
        ASSERT_EQ(own->GetSocketType(), cSocket::SOCKET_AES);
        ASSERT_NE(aes->GetRealSocket(), nullptr);
        cChannel *input = Input(0);
        Patch(input, ACTIVE_INPUT_SOURCE_A, aes->GetRealSocket()->GetSendPoint());
        MakeForm(input);
        EXPECT_EQ(mForm->GetSceneSafeParameter(), own->GetSceneSafeParam());
        EXPECT_EQ(int(mForm->GetSceneSafePartnerParameter()), int(own->GetSceneSafeParam()) + c.mPartner);
    }

    // While the link runs through the rack's first port, a position of the
    // surface's port reaches no socket: its odd own socket pairs upward.
    const cSocketProxy::ProxySocketKey key{cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 1};
    cSocketProxy unreached(key, mSockets.get(), ZORVANE_VODAZUV_IO_PORT_A);
    ASSERT_EQ(unreached.GetRealSocket(), nullptr);
    const cSocket *own = unreached.GetOwnSocket();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->GetAudioNumber() % 2, 0);
    const SceneSafeLinks::sLinks links =
        SceneSafeLinks::For(&unreached, nullptr, false, SceneSafeLinks::SAFE_OF_OWN_SOCKET);
    EXPECT_EQ(links.mObject, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER);
    EXPECT_EQ(links.mParameter, own->GetSceneSafeParam());
    EXPECT_EQ(int(links.mPartner), int(own->GetSceneSafeParam()) + 1);
    // A stereo channel has no AES partner of its own.
    EXPECT_EQ(SceneSafeLinks::For(&unreached, nullptr, true, SceneSafeLinks::SAFE_OF_OWN_SOCKET).mPartner, 0);
}

TEST_F(InputChannelPreampFormTest, ASurfaceMicHeardOverTheLinkLinksTheSafeSwitchToThatMicsOwnFlag)
{
    // The surface's first mic input, which the link carries to the rack.
    cSocketProxy *mic = mProxies->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)->At(0);
    ASSERT_NE(mic->GetOwnSocket(), nullptr);
    ASSERT_NE(mic->GetRealSocket(), nullptr);
    ASSERT_NE(mic->GetRealSocket(), mic->GetOwnSocket());
    const UWORD flag = mic->GetOwnSocket()->GetSceneSafeParam();
    ASSERT_NE(flag, 0);
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, mic->GetRealSocket()->GetSendPoint());
    MakeForm(input);
    EXPECT_EQ(mForm->GetSceneSafeObject(), IOObjectNames::SURFACE_SCENE_SAFE_MANAGER);
    EXPECT_EQ(mForm->GetSceneSafeParameter(), flag);
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), 0);
}

TEST_F(InputChannelPreampFormTest, TheRFPanelInvitesOnlyForAnAssociableSocketAndHidingClosesThePopup)
{
    tNetObjectPtr<cUISennheiserMediaControlManager> owned = MakeSennheiserMirrors();
    cUISennheiserMediaControlManager &receivers = *owned;
    receivers.SetSystemEnabled(true);
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(&receivers);
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 7));
    MakeForm(input);
    EXPECT_FALSE(Visible(mForm->GetAssociateText()));
    EXPECT_EQ(mForm->GetRFInfoPanel()->GetTitle(), "");
    EXPECT_EQ(mForm->GetRFInfoPanel()->GetStyle(), "DEFAULT");
    receivers.SetDevicesRegistered(true);
    EXPECT_TRUE(Visible(mForm->GetAssociateText()));
    EXPECT_EQ(mForm->GetAssociateText()->GetText(), "Press here\nto associate\nan External\nRF Device");
    Click(mForm->GetPressArea());
    ASSERT_NE(mForm->GetAssociatePopup(), nullptr);
    EXPECT_EQ(mForm->GetAssociatePopup()->objectName(), "ExternalDeviceAssociatePreampPopupForm");
    EXPECT_TRUE(mForm->GetAssociatePopup()->IsDisplaying());
    mForm->AboutToHideForm();
    EXPECT_FALSE(mForm->GetAssociatePopup()->IsDisplaying());
    EXPECT_FALSE(mForm->IsAssociateHelpPushed());
    // A surface USB input never invites.
    EXPECT_FALSE(cForm::IsExternalDeviceAssociableLocation(cSocket::LOC_SURFACE_USB));
    EXPECT_TRUE(cForm::IsExternalDeviceAssociableLocation(cSocket::LOC_VODAZUV_ZORVANE_MAIN));
    mHolder.reset();
    mForm = nullptr;
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(nullptr);
}

TEST_F(InputChannelPreampFormTest, TheModelFaceFollowsTheModeAndTheTSVTypePicksTheDriveLabel)
{
    MakeForm(Input(0));
    struct sFace
    {
        UBYTE mMode;
        cForm::eModelFace mFace;
    };
    for (const sFace &c : {sFace{1, cForm::MODEL_FACE_DSV}, sFace{2, cForm::MODEL_FACE_TSV},
                           sFace{3, cForm::MODEL_FACE_EMPTY}, sFace{2, cForm::MODEL_FACE_TSV},
                           sFace{0, cForm::MODEL_FACE_EMPTY}})
    {
        SCOPED_TRACE(int(c.mMode));
        mSelector->SendByte(ChannelSelectorProtocol::PARAM_MODEL_MODE, c.mMode);
        EXPECT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return mForm->GetModelFace() == c.mFace;
        }));
        InputChannelPreampFormTestDetail::SaveGrab(mForm, QByteArray::number(int(c.mMode)).prepend("model-").constData());
    }
    struct sLabel
    {
        UWORD mType;
        cForm::eTSVLabel mLabel;
    };
    for (const sLabel &c : {sLabel{0x8050, cForm::TSV_LABEL_DRIVE}, sLabel{0x8005, cForm::TSV_LABEL_COMPRESSION},
                            sLabel{0x8020, cForm::TSV_LABEL_BIAS}, sLabel{0x8012, cForm::TSV_LABEL_THICK},
                            sLabel{0x804F, cForm::TSV_LABEL_BIAS}, sLabel{0x8000, cForm::TSV_LABEL_COMPRESSION}})
    {
        SCOPED_TRACE(c.mType);
        mSelector->SendWord(ChannelSelectorProtocol::PARAM_MODEL_TUBE_STAGE_TYPE, c.mType);
        EXPECT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return mForm->GetTSVLabelState() == c.mLabel;
        }));
    }
    // The DSV in switch lights both LEDs.
    mForm->GetDSVInSwitch()->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mForm->GetDSVInLED()->GetState());
    EXPECT_TRUE(mForm->GetTSVInLED()->GetState());
    // The empty face opens the preamp model library.
    mSelector->SendByte(ChannelSelectorProtocol::PARAM_MODEL_MODE, 0);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return mForm->GetModelFace() == cForm::MODEL_FACE_EMPTY;
    }));
    Click(mForm->GetEmptyModelPressArea());
    ASSERT_NE(mForm->GetLibraryForm(), nullptr);
    EXPECT_TRUE(mForm->GetLibraryForm()->IsOpen());
}

TEST_F(InputChannelPreampFormTest, CancelWithNothingPendingLeavesApplyAndCancelDisabled)
{
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 1));
    MakeForm(input);
    EXPECT_EQ(mForm->GetSourcePanel()->GetSourceSelectWidgetCurrentIndex(), cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_TRUE(Clean());
    mForm->CancelPressed();
    Settle();
    EXPECT_TRUE(Clean());
    // A pending choice is applied to source A.
    mForm->GetSourcePanel()->GetSourceSelect()->SetCurrentIndex(cPanel::MC_MONO_AUX_OUT_SELECTION);
    Settle();
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    Click(mForm->GetApplyButton());
    Settle();
    ASSERT_NE(input->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), nullptr);
    EXPECT_EQ(input->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A)->GetSourceType(), SOURCE_MONO_AUX);
    EXPECT_TRUE(Clean());
}

TEST_F(InputChannelPreampFormTest, AScreenshotOfTheMonoPage)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    const QImage shot = mForm->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(790, 560));
    InputChannelPreampFormTestDetail::SaveGrab(mForm, "mono");
}

// A PAFL source's warning is drawn in the warning font: the page looks the
// same with the same text in that font in its place.
TEST_F(InputChannelPreampFormTest, ThePAFLWarningIsDrawnInTheWarningFont)
{
    Patch(Input(4), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 4));
    MakeForm(Input(4));
    mForm->GetSourcePanel()->GetSourceSelect()->SetCurrentIndex(cPanel::MC_PAFL_OUT_SELECTION);
    Settle();
    cTextDisplay *warning = mForm->GetSourcePanel()->GetPAFLWarning();
    ASSERT_TRUE(Visible(warning));
    const QRect place(warning->mapTo(mForm, QPoint(0, 0)), warning->size());
    const QImage drawn = mForm->grab(place).toImage();

    warning->hide();
    cTextDisplay reference(warning->GetText(), cTouchScreenFontManager::Instance()->mYellowTextStyle,
                           warning->parentWidget());
    reference.setGeometry(warning->geometry());
    reference.SetAlignment(Qt::AlignCenter);
    reference.show();
    const QImage expected = mForm->grab(place).toImage();
    reference.hide();
    warning->show();
    EXPECT_EQ(drawn, expected);
    // The font's line is taller than the 15 pixels of its place, but what
    // it draws is whole: no yellow on the place's top and bottom rows.
    const auto yellowRow = [&drawn](int y) {
        for (int x = 0; x < drawn.width(); ++x)
        {
            const QColor c = drawn.pixelColor(x, y);
            if (c.red() > 150 && c.green() > 150 && c.blue() < 100)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(yellowRow(0));
    EXPECT_FALSE(yellowRow(drawn.height() - 1));
    EXPECT_TRUE(yellowRow(drawn.height() / 2));
}

TEST_F(InputChannelPreampFormTest, TheAssociatePopupsHelpIsPoppedOnceWhicheverWayThePopupGoes)
{
    tNetObjectPtr<cUISennheiserMediaControlManager> owned = MakeSennheiserMirrors();
    cUISennheiserMediaControlManager &receivers = *owned;
    receivers.SetSystemEnabled(true);
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(&receivers);
    receivers.SetDevicesRegistered(true);
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 7));
    cTouchScreenModel::Holder()->SetSelectedChannel(input);
    cUserInterfaceDialog dialog(TOUCHSCREEN_PROCESSING, cControlData::ExternalControlFlags(), nullptr);
    InputChannelPreampFormTestDetail::gDialog = &dialog;
    SetUserInterfaceDialogGetter(&InputChannelPreampFormTestDetail::DialogForType);
    mForm = new cForm(dialog, nullptr);
    mHolder = std::make_unique<cFormHolder>(dialog, mForm, QSize(790, 560));
    mHolder->AboutToShowForm();
    mHolder->show();
    Settle();
    const int before = dialog.GetOverrideHelpTags().size();
    struct sWay
    {
        const char *mWhat;
        std::function<void(cForm *)> mClose;
    };
    const sWay ways[] = {
        {"closed by the popup", [](cForm *f) { f->GetAssociatePopup()->Close(); }},
        {"the panel redrawn", [](cForm *f) { f->ShowRFInfo(); }},
        {"the page hidden", [](cForm *f) { f->AboutToHideForm(); }},
    };
    for (const sWay &way : ways)
    {
        SCOPED_TRACE(way.mWhat);
        ASSERT_TRUE(mForm->GetPressArea()->isVisibleTo(mForm));
        Click(mForm->GetPressArea());
        ASSERT_NE(mForm->GetAssociatePopup(), nullptr);
        EXPECT_TRUE(mForm->GetAssociatePopup()->IsDisplaying());
        EXPECT_EQ(dialog.GetOverrideHelpTags().size(), before + 1);
        EXPECT_TRUE(dialog.GetOverrideHelpTags().contains("ExternalDeviceAssociatePreampPopup"));
        way.mClose(mForm);
        EXPECT_FALSE(mForm->GetAssociatePopup()->IsDisplaying());
        EXPECT_EQ(dialog.GetOverrideHelpTags().size(), before);
        mForm->ShowRFInfo();
    }
    mHolder.reset();
    mForm = nullptr;
    SetUserInterfaceDialogGetter(nullptr);
    InputChannelPreampFormTestDetail::gDialog = nullptr;
    cTouchScreenModel::Holder()->SetUISennheiserMediaControlManager(nullptr);
}

TEST_F(InputChannelPreampFormTest, AStereoInputsSourceShowsBothNamesOrTheFallbacksOne)
{
    cChannel *left = Input(2);
    ASSERT_TRUE(left->IsStereo());
    cAudioSendPoint *a = RackInput(cSocket::LOC_VODAZUV_LOCAL, 4);
    cAudioSendPoint *b = RackInput(cSocket::LOC_VODAZUV_LOCAL, 5);
    Patch(left, ACTIVE_INPUT_SOURCE_A, a, b);
    MakeForm(left);
    EXPECT_EQ(mForm->GetSourceDescription(0)->GetText(), a->GetDescription() + "\n" + b->GetDescription());
    // Both sides unpatched: the fallback's one name.
    EXPECT_EQ(mForm->GetSourceDescription(1)->GetText(), mPoints->GetUnassignedSendPoint()->GetDescription());
}

TEST_F(InputChannelPreampFormTest, AStereoPairsSafePartnerIsTheRightChannelsSocket)
{
    cChannel *left = Input(2);
    ASSERT_TRUE(left->IsStereo());
    cSocketProxy *four = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(4);
    cSocketProxy *five = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(5);
    Patch(left, ACTIVE_INPUT_SOURCE_A, four->GetRealSocket()->GetSendPoint(), five->GetRealSocket()->GetSendPoint());
    MakeForm(left);
    EXPECT_EQ(mForm->GetSceneSafeObject(), IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    EXPECT_EQ(mForm->GetSceneSafeParameter(), four->GetRealSocket()->GetSceneSafeParam());
    EXPECT_EQ(mForm->GetSceneSafePartnerParameter(), five->GetRealSocket()->GetSceneSafeParam());
    // Safe sets both sockets' flags.
    mSafes->Clear();
    mForm->GetSceneSafeSwitch()->SetState(1);
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        cCoreRunner::Tick();
        return mSafes->GotByte(four->GetRealSocket()->GetSceneSafeParam(), 1) &&
               mSafes->GotByte(five->GetRealSocket()->GetSceneSafeParam(), 1);
    }));
}

TEST_F(InputChannelPreampFormTest, AMissingMixSourceShowsTheCrossUntilTheConfigurationHasIt)
{
    cChannel *input = Input(6);
    Patch(input, ACTIVE_INPUT_SOURCE_B, Source(SOURCE_MONO_MATRIX, 5));
    MakeForm(input);
    const auto shown = [this](QWidget *widget) { return widget->isVisibleTo(mForm->GetABCDSourcesPanel()); };
    EXPECT_TRUE(shown(mForm->GetSourceCross(1)));
    // The rack now has eight mono matrices.
    sRackConfiguration rack = InputChannelPreampFormTestDetail::PreampTestRack();
    rack.mMixerConfiguration = MakeMixerConfiguration(2, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 8, 1, 2);
    sRackConfiguration::SetReader([rack] { return rack; });
    EXPECT_TRUE(shown(mForm->GetSourceCross(1))) << "redrawn before the configuration said so";
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(mForm->GetSourceCross(1)));
}

TEST_F(InputChannelPreampFormTest, WithTheLinkOnRackPortOneTheEntriesItTakesCannotBeApplied)
{
    UseLinkMode(ZORVANE_VODAZUV_IO_PORT_A);
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 1));
    MakeForm(input);
    EXPECT_EQ(cForm::GetDisabledSelections(ZORVANE_VODAZUV_IO_PORT_A), (QList<UBYTE>{9, 4, 5, 6, 14}));
    for (int entry : {9, 4, 5, 6, 14})
    {
        SCOPED_TRACE(entry);
        mForm->GetSourcePanel()->GetSourceSelect()->SetCurrentIndex(entry);
        Settle();
        EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
        EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    }
    mForm->CancelPressed();
    Settle();
    EXPECT_EQ(mForm->GetSourcePanel()->GetSourceSelectWidgetCurrentIndex(), cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_TRUE(Clean());
}

TEST_F(InputChannelPreampFormTest, EachProtectedControlNamesItselfAndTheStateItWouldTurnTo)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 1);
    mForm->GetPadSwitch()->SetState(1);
    struct sCase
    {
        QWidget *mControl;
        const char *mTitle;
        const char *mQuestion;
    };
    const sCase cases[] = {
        {mForm->Get48VSwitch(), "Warning: Preamp 48V", "Preamp on Surface is disabled.\nTurn 48V on?"},
        {mForm->GetPadSwitch(), "Warning: Preamp Pad", "Preamp on Surface is disabled.\nTurn Pad off?"},
        {mForm->GetGainValue(), "Warning: Preamp Gain", "Preamp on Surface is disabled.\nModify Preamp Gain?"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTitle);
        Click(c.mControl);
        ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
        const QString texts = InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup());
        EXPECT_TRUE(texts.contains(c.mTitle)) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QString(c.mQuestion).replace('\n', '|'))) << texts.toStdString();
        mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_NEGATIVE);
    }
    EXPECT_EQ(mForm->Get48VSwitch()->GetState(), 0);
    EXPECT_EQ(mForm->GetPadSwitch()->GetState(), 1);
}

TEST_F(InputChannelPreampFormTest, ASecondQuestionReplacesAnOpenOneAndItsAnswerActsOnTheLastControlPressed)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 1);
    Click(mForm->Get48VSwitch());
    QPointer<cPopupMessage> first = mForm->GetBlockedPopup();
    ASSERT_NE(first, nullptr);
    Click(mForm->GetPadSwitch());
    QPointer<cPopupMessage> second = mForm->GetBlockedPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The first one goes; its going does not take the second with it.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return first.isNull();
    }));
    EXPECT_EQ(mForm->GetBlockedPopup(), second.data());
    EXPECT_TRUE(second->IsDisplaying());
    mForm->ActionPopupResult(second, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mForm->GetPadSwitch()->GetState(), 1);
    EXPECT_EQ(mForm->Get48VSwitch()->GetState(), 0);
}

TEST_F(InputChannelPreampFormSwitchTest, AChannelHearingItsVirtualSourceLosesItsPreampAndShadesTheABCDSources)
{
    InputChannelPreampFormTestDetail::cTestRange range;
    cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(&range);
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    ASSERT_GT(mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->Count(), 0);
    input->SetVirtualInputSource(RackInput(cSocket::LOC_VIRTUAL_SOUND_CHECK, 0), mPoints->GetUnassignedSendPoint());
    Settle();
    MakeForm(input);
    range.Set(0, 0x7FFF);
    mMapper->SendByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 2);
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return mForm->IsVirtualSoundCheckInForce();
    }));
    struct sCase
    {
        bool mVirtual;
        bool mPreamp;
        const char *mSourcesStyle;
    };
    for (const sCase &c : {sCase{false, true, "DEFAULT_BLUE_BORDER"}, sCase{true, false, "DEFAULT"},
                           sCase{false, true, "DEFAULT_BLUE_BORDER"}})
    {
        SCOPED_TRACE(c.mVirtual);
        input->setVirtualInputActive(c.mVirtual);
        QCoreApplication::processEvents();
        ASSERT_EQ(input->virtualInputActive(), c.mVirtual);
        EXPECT_EQ(Visible(mForm->Get48VSwitch()), c.mPreamp);
        EXPECT_EQ(Visible(mForm->GetGainValue()), c.mPreamp);
        EXPECT_EQ(mForm->GetPreampPanel()->GetTitle(), c.mPreamp ? "Socket Preamp" : "");
        EXPECT_EQ(mForm->GetPreampOnSurfaceButton()->isEnabled(), c.mPreamp);
        EXPECT_EQ(mForm->GetABCDPreampOnSurfaceButton()->isEnabled(), c.mPreamp);
        EXPECT_EQ(!mForm->GetInputOverlay()->isHidden(), c.mVirtual);
        EXPECT_EQ(mForm->GetABCDSourcesPanel()->GetStyle(), QString(c.mSourcesStyle));
    }
    mHolder.reset();
    mForm = nullptr;
    cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(nullptr);
}

TEST_F(InputChannelPreampFormTest, EachModelFaceReleasesTheRotariesOfTheFacesItHides)
{
    // Controls the console's encoders can take.
    static cControlData::cControlDataInternal record{nullptr, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                                      TOUCHSCREEN_PROCESSING, nullptr};
    cTouchScreenModel::Holder()->SetSelectedChannel(Input(0));
    mForm = new cForm(cControlData(&record), nullptr);
    mHolder = std::make_unique<cFormHolder>(cControlData(&record), mForm, QSize(790, 560));
    mHolder->AboutToShowForm();
    mHolder->show();
    Settle();
    std::vector<std::unique_ptr<QSignalSpy>> dsv;
    std::vector<std::unique_ptr<QSignalSpy>> tsv;
    for (cRotaryWidget *rotary : mForm->GetDSVRotaries())
    {
        ASSERT_TRUE(rotary->IsConnectable());
        dsv.push_back(std::make_unique<QSignalSpy>(rotary, &cUserControl::DisconnectionRequested));
    }
    for (cRotaryWidget *rotary : mForm->GetTSVRotaries())
    {
        ASSERT_TRUE(rotary->IsConnectable());
        tsv.push_back(std::make_unique<QSignalSpy>(rotary, &cUserControl::DisconnectionRequested));
    }
    const auto released = [](const std::vector<std::unique_ptr<QSignalSpy>> &spies) {
        int count = 0;
        for (const auto &spy : spies)
            count += spy->isEmpty() ? 0 : 1;
        return count;
    };
    struct sCase
    {
        UBYTE mMode;
        cForm::eModelFace mFace;
        int mDSVReleased;
        int mTSVReleased;
    };
    const sCase cases[] = {
        {1, cForm::MODEL_FACE_DSV, 0, 3},
        {2, cForm::MODEL_FACE_TSV, 4, 0},
        {0, cForm::MODEL_FACE_EMPTY, 4, 3},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        for (auto *spies : {&dsv, &tsv})
            for (const auto &spy : *spies)
                spy->clear();
        mSelector->SendByte(ChannelSelectorProtocol::PARAM_MODEL_MODE, c.mMode);
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            QCoreApplication::processEvents();
            return mForm->GetModelFace() == c.mFace;
        }));
        EXPECT_EQ(released(dsv), c.mDSVReleased);
        EXPECT_EQ(released(tsv), c.mTSVReleased);
    }
}

TEST_F(InputChannelPreampFormTest, EveryLinkModeMarksTheEntriesItForbidsInBothListsAndFreesThemAgain)
{
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 1));
    MakeForm(input);
    cPanel *panel = mForm->GetSourcePanel();
    const auto inactive = [](cListSelectionWidget *list) {
        QList<int> items;
        for (int index = 0; index < cPanel::NUMBER_OF_SELECTIONS; ++index)
            if (list->GetUserControl()->IsItemInactive(index))
                items << index;
        return items;
    };
    struct sMode
    {
        eZorvaneConnection mMode;
        QList<int> mGreyed; // in index order
    };
    const sMode modes[] = {
        {ZORVANE_NOT_CONNECTED, {14}},
        {ZORVANE_VODAZUV_MAIN, {14}},
        {ZORVANE_VODAZUV_IO_PORT_A, {4, 5, 6, 9, 14}},
        {ZORVANE_VODAZUV_IO_PORT_B, {4, 5, 6, 10, 14}},
        {ZORVANE_VODAZUV_IO_PORT_C, {4, 5, 6, 11, 14}},
        {ZORVANE_SURFACE_1, {}},
        {ZORVANE_VODAZUV_MAIN, {14}},
    };
    for (const sMode &m : modes)
    {
        SCOPED_TRACE(int(m.mMode));
        emit mProxies->TopologyChanged(m.mMode);
        Settle();
        EXPECT_EQ(inactive(panel->GetMonoSourceSelect()), m.mGreyed);
        EXPECT_EQ(inactive(panel->GetStereoSourceSelect()), m.mGreyed);
    }
    // The socket is read again and stays the channel's.
    EXPECT_EQ(panel->GetSourceSelectWidgetCurrentIndex(), cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
    EXPECT_TRUE(Clean());
}

// The wireless-device faces and popups, with the real receiver managers
// standing in for the wireless subsystem, on a real dialog.
class InputChannelPreampFormDeviceTest : public InputChannelPreampFormTest
{
protected:
    void SetUp() override
    {
        InputChannelPreampFormTest::SetUp();
        {
            cSyscallPollLocker lock;
            // The rack's device manager, which the mirror links to.
            mRackDevices = std::make_unique<cStandIn>(ExternalDeviceProtocol::MANAGER_NAME,
                                                      ExternalDeviceProtocol::MANAGER_PARAMETERS);
            mExternal = MakeNetObject<cUIExternalDeviceManager>();
        }
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetUIExternalDeviceManager(mExternal.get());
        mReceivers = MakeSennheiserMirrors();
        mReceivers->SetSystemEnabled(true);
        holder->SetUISennheiserMediaControlManager(mReceivers.get());
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, cControlData::ExternalControlFlags(),
                                                         nullptr);
        InputChannelPreampFormTestDetail::gDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&InputChannelPreampFormTestDetail::DialogForType);
        mInput = Input(0);
        Patch(mInput, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 7));
        cTouchScreenModel::Holder()->SetSelectedChannel(mInput);
        mForm = new cForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        mBefore = mDialog->GetOverrideHelpTags();
    }
    void TearDown() override
    {
        mHolder.reset();
        mForm = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        InputChannelPreampFormTestDetail::gDialog = nullptr;
        mDialog.reset();
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetUISennheiserMediaControlManager(nullptr);
        holder->SetUIExternalDeviceManager(nullptr);
        {
            cSyscallPollLocker lock;
            mReceivers.reset();
            mExternal.reset();
            mRackDevices.reset();
        }
        InputChannelPreampFormTest::TearDown();
    }
    sAudioSource Socket(int index) const { return RackInput(cSocket::LOC_VODAZUV_LOCAL, index)->GetSource(); }
    sAudioSource ChannelSocket() const { return Socket(7); }
    // The receiver in slot 2 reports the source it feeds, and the manager
    // passes the news on.
    void ReceiverFeeds(const sAudioSource &source, UBYTE typeValid)
    {
        cUISennheiserMediaControlDevice *receiver = mReceivers->GetExternalDevice(2);
        receiver->SetDeviceTypeValid(typeValid);
        // The mirror's own change reaches the manager, which passes it on.
        receiver->SetAudioSource(source);
        QCoreApplication::processEvents();
    }
    // Channel 1 of external device 4, valid, feeds the source.
    void ExternalFeeds(const sAudioSource &source)
    {
        cUIExternalDevice *device = mExternal->GetExternalDevice(4);
        device->SetChannelValidity(1, true);
        device->SetAudioSource(1, source);
        QCoreApplication::processEvents();
    }
    // The rack's answer with every input's active source, the page's input
    // on `source`.
    void RackSaysABCD(eActiveInputSource source)
    {
        cJTNetMessage message(ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS);
        message.mMethod = ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES;
        message.SetLength(ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS);
        for (int i = 0; i < ActiveInputChannelProtocol::NUMBER_OF_INPUT_CHANNELS; ++i)
            message.SetDataBufferUBYTE(UBYTE(i == 0 ? source : ACTIVE_INPUT_SOURCE_NONE), i);
        {
            cSyscallPollLocker lock;
            mActive->ActiveInputChannelSources(message);
        }
        Settle();
    }
    bool ExternalOpen() const { return mForm->GetExternalDevicePanel()->IsDetailedPopupDisplayed(); }
    bool ReceiverOpen() const { return mForm->GetSennheiserPanel()->IsDetailedPopupDisplayed(); }
    // The dialog's override tags: the page's own, plus the open popup's.
    QStringList TagsWith(const char *tag) const
    {
        QStringList tags = mBefore;
        if (tag != nullptr)
            tags << tag;
        return tags;
    }

    std::unique_ptr<cStandIn> mRackDevices;
    tNetObjectPtr<cUIExternalDeviceManager> mExternal;
    tNetObjectPtr<cUISennheiserMediaControlManager> mReceivers;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cChannel *mInput = nullptr;
    QStringList mBefore;
};

TEST_F(InputChannelPreampFormDeviceTest, AnInEarTransmitterOnTheSocketShowsTheNoticeAndAPressOffersTheAssociation)
{
    ReceiverFeeds(ChannelSocket(), 0);
    ASSERT_TRUE(mForm->GetSennheiserPanel()->IsAssociated());
    EXPECT_TRUE(Visible(mForm->GetTransmitterText()));
    EXPECT_EQ(mForm->GetTransmitterText()->GetText(),
              "Sennheiser IEM Transmitter associated\n\nPress here to associate an RF Receiver");
    EXPECT_FALSE(Visible(mForm->GetSennheiserPanel()));
    EXPECT_FALSE(Visible(mForm->GetExternalDevicePanel()));
    EXPECT_FALSE(Visible(mForm->GetAssociateText()));
    EXPECT_EQ(mForm->GetRFInfoPanel()->GetTitle(), "") << "the notice keeps the title as it was";
    ASSERT_TRUE(Visible(mForm->GetPressArea()));
    Click(mForm->GetPressArea());
    ASSERT_NE(mForm->GetAssociatePopup(), nullptr);
    EXPECT_TRUE(mForm->GetAssociatePopup()->IsDisplaying());

    // The same slot turns out to be a receiver: its status replaces the
    // notice, and the association popup goes.
    mReceivers->GetExternalDevice(2)->SetDeviceTypeValid(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Visible(mForm->GetSennheiserPanel()));
    EXPECT_FALSE(Visible(mForm->GetTransmitterText()));
    EXPECT_FALSE(Visible(mForm->GetPressArea()));
    EXPECT_EQ(mForm->GetRFInfoPanel()->GetTitle(), "RF Info");
    EXPECT_FALSE(mForm->GetAssociatePopup()->IsDisplaying());
    EXPECT_EQ(mDialog->GetOverrideHelpTags(), mBefore);
}

TEST_F(InputChannelPreampFormDeviceTest, TheDetailedPopupMovesToWhicheverDeviceNowHasTheSocket)
{
    ExternalFeeds(ChannelSocket());
    ASSERT_TRUE(Visible(mForm->GetExternalDevicePanel()));
    mForm->GetExternalDevicePanel()->DisplayDetailedPopup();
    ASSERT_TRUE(ExternalOpen());
    EXPECT_EQ(mDialog->GetOverrideHelpTags(), TagsWith("ExternalDevicePreampPopupForm"));

    struct sStep
    {
        const char *mWhat;
        std::function<void()> mChange;
        bool mExternalOpen;
        bool mReceiverOpen;
        const char *mTopTag;
    };
    const sStep steps[] = {
        {"a receiver takes the socket", [this] { ReceiverFeeds(ChannelSocket(), 1); }, false, true,
         "SennheiserMediaControlDevicePreampPopupForm"},
        {"the external device moves away", [this] { ExternalFeeds(Socket(2)); }, false, true,
         "SennheiserMediaControlDevicePreampPopupForm"},
        {"the external device comes back", [this] { ExternalFeeds(ChannelSocket()); }, true, false,
         "ExternalDevicePreampPopupForm"},
        {"the receiver moves away", [this] { ReceiverFeeds(Socket(3), 1); }, true, false,
         "ExternalDevicePreampPopupForm"},
        {"the external device moves away too", [this] { ExternalFeeds(Socket(2)); }, false, false, nullptr},
    };
    for (const sStep &step : steps)
    {
        SCOPED_TRACE(step.mWhat);
        step.mChange();
        EXPECT_EQ(ExternalOpen(), step.mExternalOpen);
        EXPECT_EQ(ReceiverOpen(), step.mReceiverOpen);
        // One help entry for the one open popup, never a stale one.
        EXPECT_EQ(mDialog->GetOverrideHelpTags(), TagsWith(step.mTopTag));
    }
}

TEST_F(InputChannelPreampFormDeviceTest, AnOpenDevicePopupKeepsItsHelpOnTopWhileThePageChangesItsOwn)
{
    struct sOpen
    {
        const char *mTag;
        std::function<void()> mOpen;
        std::function<void()> mClose;
    };
    const sOpen popups[] = {
        {"ExternalDevicePreampPopupForm",
         [this] {
             ExternalFeeds(ChannelSocket());
             mForm->GetExternalDevicePanel()->DisplayDetailedPopup();
         },
         [this] { mForm->GetExternalDevicePanel()->CloseDetailedPopup(); }},
        {"SennheiserMediaControlDevicePreampPopupForm",
         [this] {
             ReceiverFeeds(ChannelSocket(), 1);
             mForm->GetSennheiserPanel()->DisplayDetailedPopup();
         },
         [this] { mForm->GetSennheiserPanel()->CloseDetailedPopup(); }},
    };
    for (const sOpen &popup : popups)
    {
        SCOPED_TRACE(popup.mTag);
        popup.mOpen();
        ASSERT_EQ(mDialog->GetOverrideHelpTags(), TagsWith(popup.mTag));
        // The rack turns ABCD on and off: the page's tags follow, the
        // popup's help stays on top.
        for (eActiveInputSource abcd : {ACTIVE_INPUT_SOURCE_A, ACTIVE_INPUT_SOURCE_NONE})
        {
            RackSaysABCD(abcd);
            EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{abcd != ACTIVE_INPUT_SOURCE_NONE
                                                                  ? "PreampABCDEnabled"
                                                                  : "PreampABCDDisabled"});
            EXPECT_EQ(mDialog->GetOverrideHelpTags(), TagsWith(popup.mTag));
        }
        popup.mClose();
        EXPECT_EQ(mDialog->GetOverrideHelpTags(), mBefore);
        ExternalFeeds(Socket(2));
        ReceiverFeeds(Socket(3), 1);
    }
}
