// The input preamp page's socket preamp panel beyond its contents: its
// title band on a scaled screen, a protected gain that the surface's
// rotary already holds, the copy/paste/reset and listen highlights over
// the panel while it has nothing to show, and the question before ABCD is
// switched off.
#include "InputChannelPreampFormFixture.h"
#include "HighlightManagersStandIn.h"

#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"

#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace InputChannelPreampPanelTestDetail
{
using H = cUIManagerHolder;
} // namespace InputChannelPreampPanelTestDetail

class InputChannelPreampPanelScaleTest : public InputChannelPreampFormTest, public testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        mScale = GetParam();
        InputChannelPreampFormTest::SetUp();
    }
};

TEST_P(InputChannelPreampPanelScaleTest, EveryTitleBandIsThirtyTwoDesignPixelsOfTheScreen)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    const int expected = int(32.0 * GetParam());
    ASSERT_EQ(mForm->GetPreampPanel()->GetTitle(), "Socket Preamp");
    EXPECT_EQ(mForm->GetPreampPanel()->GetTitleHeight(), expected);
    // The source panel, the preamp option panel and the ABCD panel, which
    // shares its name.
    struct sPanels
    {
        const char *mName;
        int mCount;
    };
    for (const sPanels &panels : {sPanels{"TrimPanel", 1}, sPanels{"RFInfoPanel", 1}, sPanels{"SourceSelectPanel", 1},
                                  sPanels{"PreampOptionPanel", 2}})
    {
        SCOPED_TRACE(panels.mName);
        const QList<cStyledPanel *> found = mForm->findChildren<cStyledPanel *>(QString::fromLatin1(panels.mName));
        ASSERT_EQ(found.size(), panels.mCount);
        for (cStyledPanel *panel : found)
            EXPECT_EQ(panel->GetTitleHeight(), expected) << panel->GetTitle().toStdString();
    }
    // An AES input titles the panel again, with the same band.
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A,
          mProxies->GetInputSockets(cSocket::LOC_VODAZUV_IO_PORT_A)->At(6)->GetRealSocket()->GetSendPoint());
    Input(0)->ActiveInputChannelStartReceivePointUpdated(Input(0));
    Settle();
    ASSERT_TRUE(Visible(mForm->GetSRCBypassSwitch()));
    EXPECT_EQ(mForm->GetPreampPanel()->GetTitle(), "Socket Preamp");
    EXPECT_EQ(mForm->GetPreampPanel()->GetTitleHeight(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, InputChannelPreampPanelScaleTest, testing::Values(1.0, 1.25, 1.37, 1.875));

// The field under "Socket" names the socket that feeds the channel, in the
// page's value font.
TEST_F(InputChannelPreampFormTest, TheSocketFieldShowsTheNumberOfTheSocketThatFeedsTheChannel)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 4));
    MakeForm(Input(0));
    auto *field = mForm->findChild<cValueWidget *>(QStringLiteral("SocketField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->size(), QSize(80, 40));
    const cTextDisplay *number = nullptr;
    for (const cTextDisplay *text : field->findChildren<cTextDisplay *>())
        if (text->objectName().endsWith(QStringLiteral("ValueTextDisplay")))
            number = text;
    ASSERT_NE(number, nullptr) << "the field has no value text";
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return number->GetText() == QStringLiteral("5"); }))
        << number->GetText().toStdString();
    EXPECT_EQ(number->GetFontStyle().mFont, cTouchScreenFontManager::Instance()->mValueStyle.mFont);
    EXPECT_TRUE(number->isVisibleTo(mForm));
}

class InputChannelPreampPanelControllerTest : public InputChannelPreampFormTest
{
protected:
    void SetUp() override
    {
        InputChannelPreampFormTest::SetUp();
        mController = std::make_unique<cExternalControllerManagerBase>();
        mControllerRecord.mExternalControllerManager = mController.get();
        mControllerRecord.mControlFlags = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;
    }
};

TEST_F(InputChannelPreampPanelControllerTest, AProtectedGainTheRotaryHoldsTakesATouchWithoutAsking)
{
    Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(Input(0));
    cValueWidget *gain = mForm->GetGainValue();
    // Unprotected, a touch hands the gain to the rotary.
    gain->PublicRequestConnection();
    Settle();
    ASSERT_EQ(mController->GetCurrentWidget(), gain);
    // Protecting the preamp takes it back.
    SetOption(PreAmpOptionProtocol::P_FIRST_INPUT, 1);
    EXPECT_EQ(mController->GetCurrentWidget(), nullptr);

    // The surface picks the gain for its rotary again: a touch on it asks
    // nothing and lets nothing else through.
    gain->PublicRequestConnection();
    Settle();
    ASSERT_EQ(mController->GetCurrentWidget(), gain);
    Click(gain);
    EXPECT_EQ(mForm->GetBlockedPopup(), nullptr);
    EXPECT_FALSE(mForm->IsGainEditAllowed());
    Click(mForm->GetPadSwitch());
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Turn Pad on?"));
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_NEGATIVE);
    delete mForm->GetBlockedPopup();

    // Once the rotary lets go, the same touch asks first.
    mController->DisconnectCurrentWidget();
    Click(gain);
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_TRUE(InputChannelPreampFormTestDetail::PopupTexts(mForm->GetBlockedPopup()).contains("Modify Preamp Gain?"));
    EXPECT_EQ(mController->GetCurrentWidget(), nullptr);
}

TEST_F(InputChannelPreampPanelControllerTest, ASocketWithoutPreampTakesTheGainOffTheRotary)
{
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
    MakeForm(input);
    mForm->GetGainValue()->PublicRequestConnection();
    Settle();
    ASSERT_EQ(mController->GetCurrentWidget(), mForm->GetGainValue());
    Patch(input, ACTIVE_INPUT_SOURCE_A, Source(SOURCE_MONO_MATRIX, 5));
    input->ActiveInputChannelStartReceivePointUpdated(input);
    Settle();
    ASSERT_FALSE(Visible(mForm->GetGainValue()));
    EXPECT_EQ(mController->GetCurrentWidget(), nullptr);
}

class InputChannelPreampPanelHighlightTest : public InputChannelPreampFormTest
{
protected:
    void SetUp() override
    {
        mExtras = sHighlightManagersStandIn::Extras();
        mHeldSwitches = true;
        InputChannelPreampFormTest::SetUp();
        ASSERT_NE(cTouchScreenModel::Holder()->GetCopyPasteResetManager(), nullptr);
        ASSERT_NE(cTouchScreenModel::Holder()->GetUIListenManager(), nullptr);
        // The surface's and the rack's ends of the two managers' links; the
        // links that waited for them go at the next tick.
        ASSERT_TRUE(mManagers.Make());
        Settle();
    }
    void TearDown() override
    {
        mHolder.reset();
        mManagers.Drop();
        InputChannelPreampFormTest::TearDown();
    }
    void SetTask(eCopyPasteResetTask task)
    {
        sHighlightManagersStandIn::SetTask(task);
        Settle();
    }
    void SetListen(bool on)
    {
        sHighlightManagersStandIn::SetListen(on);
        Settle();
    }
    // Input 1 on a socket with a preamp, with a virtual sound-check source
    // beside it, on the page, in virtual sound check.
    void MakeVirtualForm()
    {
        cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(&mRange);
        Patch(Input(0), ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 0));
        Input(0)->SetVirtualInputSource(RackInput(cSocket::LOC_VIRTUAL_SOUND_CHECK, 0),
                                        mPoints->GetUnassignedSendPoint());
        Settle();
        MakeForm(Input(0));
        mRange.Set(0, 0x7FFF);
        mMapper->SendByte(ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, 2);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->IsVirtualSoundCheckInForce(); }));
    }
    // The channel hears its virtual source (the preamp leaves the panel)
    // or its socket again.
    void HearVirtual(bool on)
    {
        Input(0)->setVirtualInputActive(on);
        Settle();
        ASSERT_EQ(Visible(mForm->GetGainValue()), !on);
    }
    QWidget *Highlight(const char *name) const
    {
        return mForm->findChild<QWidget *>(QString::fromLatin1(name));
    }

    InputChannelPreampFormTestDetail::cTestRange mRange;
    sHighlightManagersStandIn mManagers;
};

TEST_F(InputChannelPreampPanelHighlightTest, OverAnEmptyPanelTheHighlightsStayDownUntilThePreampReturns)
{
    MakeVirtualForm();
    struct sCase
    {
        const char *mName;
        std::function<void(bool)> mMode;
    };
    const sCase cases[] = {
        {"CPRPreampHighlightWidget", [this](bool on) { SetTask(on ? CPR_TASK_COPY : CPR_TASK_NONE); }},
        {"ListenPreampHighlightWidget", [this](bool on) { SetListen(on); }},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QWidget *highlight = Highlight(c.mName);
        ASSERT_NE(highlight, nullptr);
        // The mode shows it over the preamp.
        c.mMode(true);
        EXPECT_TRUE(Visible(highlight));
        // The preamp goes: the highlight goes with it at once.
        HearVirtual(true);
        EXPECT_FALSE(Visible(highlight));
        // The mode leaving and coming back does not bring it over nothing.
        c.mMode(false);
        c.mMode(true);
        EXPECT_FALSE(Visible(highlight));
        // The preamp again: shown at once, and following the mode again.
        HearVirtual(false);
        EXPECT_TRUE(Visible(highlight));
        c.mMode(false);
        EXPECT_FALSE(Visible(highlight));
    }
}

TEST_F(InputChannelPreampPanelHighlightTest, WithNoModeOnAReturningPreampBringsNoHighlight)
{
    MakeVirtualForm();
    HearVirtual(true);
    HearVirtual(false);
    EXPECT_FALSE(Visible(Highlight("CPRPreampHighlightWidget")));
    EXPECT_FALSE(Visible(Highlight("ListenPreampHighlightWidget")));
    // And the highlights follow their modes again.
    SetTask(CPR_TASK_RESET);
    EXPECT_TRUE(Visible(Highlight("CPRPreampHighlightWidget")));
    SetListen(true);
    EXPECT_TRUE(Visible(Highlight("ListenPreampHighlightWidget")));
}

TEST_F(InputChannelPreampFormTest, SwitchingABCDOffAwayFromANamesSourceAAndOnlyYesActs)
{
    cChannel *input = Input(1);
    cAudioSendPoint *a = RackInput(cSocket::LOC_VODAZUV_LOCAL, 3);
    Patch(input, ACTIVE_INPUT_SOURCE_A, a);
    MakeForm(input);
    ListenToActiveSourceRequests();
    SetActiveSources(1, ACTIVE_INPUT_SOURCE_C);
    ASSERT_EQ(input->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_C);
    ASSERT_TRUE(Visible(mForm->GetABCDDisableButton()));

    Click(mForm->GetABCDDisableButton());
    ASSERT_NE(mForm->GetDisableABCDPopup(), nullptr);
    const QString texts = InputChannelPreampFormTestDetail::PopupTexts(mForm->GetDisableABCDPopup());
    EXPECT_TRUE(texts.contains("Disable ABCD")) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("This channel will change to|A: %1|Continue?").arg(a->GetDescription())))
        << texts.toStdString();
    // No leaves the source as it is.
    mForm->ActionPopupResult(mForm->GetDisableABCDPopup(), MESSAGE_RESULT_NEGATIVE);
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(mRack->GotByte(PARAMETER_BASE, UBYTE(ACTIVE_INPUT_SOURCE_NONE)));
    // Yes switches ABCD off.
    Click(mForm->GetABCDDisableButton());
    ASSERT_NE(mForm->GetDisableABCDPopup(), nullptr);
    mForm->ActionPopupResult(mForm->GetDisableABCDPopup(), MESSAGE_RESULT_POSITIVE);
    AnswerActiveSource(1, ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_EQ(input->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);

    // From A nothing is asked: ABCD goes off at once.
    SetActiveSources(1, ACTIVE_INPUT_SOURCE_A);
    delete mForm->GetDisableABCDPopup();
    Click(mForm->GetABCDDisableButton());
    EXPECT_EQ(mForm->GetDisableABCDPopup(), nullptr);
    AnswerActiveSource(1, ACTIVE_INPUT_SOURCE_NONE);
}

// A change of the rack-surface link reads the channel's source again and
// leaves the socket number with the rotary that steers it.
TEST_F(InputChannelPreampPanelControllerTest, ATopologyChangeLeavesTheSocketNumberWithTheRotaryThatHoldsIt)
{
    cChannel *input = Input(0);
    Patch(input, ACTIVE_INPUT_SOURCE_A, RackInput(cSocket::LOC_VODAZUV_LOCAL, 1));
    MakeForm(input);
    cValueWidget *number = mForm->GetSourcePanel()->GetNumberControl();
    ASSERT_TRUE(Visible(number));
    number->PublicRequestConnection();
    Settle();
    ASSERT_EQ(mController->GetCurrentWidget(), number);
    for (eZorvaneConnection mode : {ZORVANE_VODAZUV_IO_PORT_B, ZORVANE_VODAZUV_MAIN})
    {
        SCOPED_TRACE(int(mode));
        emit mProxies->TopologyChanged(mode);
        Settle();
        EXPECT_EQ(mController->GetCurrentWidget(), number);
        EXPECT_EQ(mForm->GetSourcePanel()->GetSourceSelectWidgetCurrentIndex(),
                  cPanel::VODAZUV_INPUT_SOCKET_SELECTION);
        EXPECT_TRUE(Clean());
    }
}
