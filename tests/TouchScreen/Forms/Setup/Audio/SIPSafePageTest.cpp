// The solo-in-place page as the user sees and works it, against stand-ins
// under the exact names of the rack's and the surface's objects, at two
// screen factors.
#include "TouchScreen/Forms/Setup/Audio/SIPSafeForm.h"

#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "TouchScreen/Forms/Setup/Audio/RoutingPagesFixture.h"

#include <QTest>

#include <cmath>
#include <cstring>

namespace SIPSafePageTestDetail
{
namespace P = SoloInPlaceProtocol;

// A dialog that records the screen states it is asked for and shows
// popups on the real dialog's global layers.
class cRecordingScreenHost : public QWidget, public cScreenStateHost, public cGlobalLayerHost
{
public:
    // Passes straight to mLayers with no null check, so SetUp must point it at the dialog before a
    // page shows a popup.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override { mLayers->PublicAddToGlobalLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget *widget) override { mLayers->PublicRemoveFromGlobalLayer(widget); }
    int GetTFTState() const override { return mTFTState; }
    // Counts calls, not differences: asking for the state already held still adds one. That is how
    // a count of 1 after two presses proves that the second press never called this.
    void SetTFTState(int state) override
    {
        mTFTState = state;
        ++mTFTChanges;
    }
    // Keeps each request in order, repeats included, so a test can tell one request from two for
    // the same page.
    void SetScreenState(int state) override { mScreenStates.push_back(state); }
    void SetSettingsScreenState(int, int) override {}
    void ShutDown() override {}

    int mTFTState = 0;
    int mTFTChanges = 0;
    std::vector<int> mScreenStates;
    cGlobalLayerHost *mLayers = nullptr;
};

// The dialog getter is a plain function pointer and carries no object, so the host reaches
// LookUpHost through this global. It is set in SetUp and cleared in TearDown.
QWidget *gHost = nullptr;
QWidget *LookUpHost(int)
{
    return gHost;
}

// Matches the whole label text exactly and returns the first hit, or null when there is none.
// Press dereferences its argument, so the label must be one the popup really has.
cSwitchWidget *ButtonLabelled(QWidget *parent, const QString &label)
{
    for (cSwitchWidget *button : parent->findChildren<cSwitchWidget *>())
        if (button->GetLabelText() == label)
            return button;
    return nullptr;
}

// A missing driver wrapper, audio object or name gives an empty string. Building a std::string
// from a null pointer would be undefined, and an empty name simply fails the comparison.
std::string DriverName(const cChannelStripAssignWidget *widget)
{
    const cNetObject *object = widget->mDriverWrapper != nullptr ? widget->mDriverWrapper->GetAudioObject() : nullptr;
    return object != nullptr && object->GetName() != nullptr ? object->GetName() : std::string();
}
} // namespace SIPSafePageTestDetail

class SIPSafePageTest : public cRoutingPagesFixture
{
protected:
    void SetUp() override
    {
        cRoutingPagesFixture::SetUp();
        // 2 mono and 2 stereo groups, and two PAFL buses.
        NewMixerConfiguration(MakeMixerConfiguration(2, 2, 0, 0, 4, 2, 1, true, 2, 1, 2));
        {
            cSyscallPollLocker lock;
            mDCA = std::make_unique<cRackStandIn>(DCALevelsAndMutesProtocol::OBJECT_NAME,
                                                  DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS);
            mInputs = std::make_unique<cRackStandIn>(InputMixerProtocol::OBJECT_NAME,
                                                     InputMixerProtocol::NUMBER_OF_PARAMETERS);
            mFXReturns = std::make_unique<cRackStandIn>(FXReturnMixerProtocol::OBJECT_NAME,
                                                        FXReturnMixerProtocol::NUMBER_OF_PARAMETERS);
            mMixes = std::make_unique<cRackStandIn>(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::NUMBER_OF_PARAMETERS);
        }
        // State and bus are given their values before any form exists, so a newly built page
        // starts from SIP disabled and bus 0, which its field shows as 1.
        mDCA->Set(SIPSafePageTestDetail::P::STATE, {0});
        mDCA->Set(SIPSafePageTestDetail::P::PAFL_BUS, {0});
        mHost.mLayers = mDialog.get();
        SIPSafePageTestDetail::gHost = &mHost;
        SetUserInterfaceDialogGetter(&SIPSafePageTestDetail::LookUpHost);
    }
    void TearDown() override
    {
        delete mForm;
        mForm = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        SIPSafePageTestDetail::gHost = nullptr;
        {
            cSyscallPollLocker lock;
            mDCA.reset();
            mInputs.reset();
            mFXReturns.reset();
            mMixes.reset();
        }
        cRoutingPagesFixture::TearDown();
    }
    // Overwrites mForm, so an earlier form must be deleted first. It returns once the state and
    // the bus each have exactly one link and pending events are handled, so tests can read the
    // page at once. A failed ASSERT in here ends only this function, not the calling test.
    void Build(const cControlData &data)
    {
        namespace P = SIPSafePageTestDetail::P;
        mForm = new cSIPSafeForm(data, nullptr);
        // QWidget::setParent hides the widget, so show has to come after it.
        mForm->setParent(mDialog.get());
        mForm->move(0, 0);
        mForm->show();
        ASSERT_TRUE(Until([&] { return mDCA->Links(P::STATE) == 1 && mDCA->Links(P::PAFL_BUS) == 1; }));
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    void Build() { Build(*mDialog); }
    // Sends a real click to the middle of the button, then handles the events it queued.
    // Visibility and popups can still lag behind, which is why callers often wait with Until.
    void Press(cSwitchWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
    }
    // Truncates instead of rounding: at factor 1.5, 43 becomes 64 and 3 becomes 4.
    int Scaled(int value) const { return int(value * Factor()); }
    // One entry per write, each holding that write's bytes, with the newest at the back. The
    // result is a snapshot, so waiting code has to call this again each time.
    std::vector<std::vector<UBYTE>> StateWrites() { return mDCA->Writes(SIPSafePageTestDetail::P::STATE); }

    SIPSafePageTestDetail::cRecordingScreenHost mHost;
    std::unique_ptr<cRackStandIn> mDCA;
    std::unique_ptr<cRackStandIn> mInputs;
    std::unique_ptr<cRackStandIn> mFXReturns;
    std::unique_ptr<cRackStandIn> mMixes;
    cSIPSafeForm *mForm = nullptr;
};

TEST_P(SIPSafePageTest, ThePageShowsTheDisabledStateTheFirstPAFLTheShortcutAndTheSafeTabsAndEverythingFits)
{
    using namespace SIPSafePageTestDetail;
    Build();
    EXPECT_EQ(mForm->objectName(), "SIPSafeForm");
    EXPECT_EQ(mForm->size(), QSize(Scaled(770), Scaled(502)));
    cSwitchWidget *enable = mForm->GetEnableButton();
    EXPECT_EQ(enable->GetStyle(), "LATCHING_GREY_GREEN");
    EXPECT_EQ(enable->GetState(), 0);
    EXPECT_EQ(enable->GetLabelText(), "SIP Disabled");
    EXPECT_EQ(mForm->GetPAFLNumberLabel()->GetText(), "PAFL Used For SIP:");
    // The field counts from 1 and the rack from 0, so the rack's bus 0 reads 1.
    EXPECT_EQ(mForm->GetPAFLNumberDriver()->GetValueInterpreter()->GetCurrentValue(), 1);
    EXPECT_EQ(mForm->GetPAFLNumberField()->size(), QSize(Scaled(40), Scaled(30)));
    EXPECT_FALSE(mForm->GetPAFLNumberCross()->isVisible());
    EXPECT_FALSE(mForm->GetWarningLabel()->isVisible());
    EXPECT_TRUE(mForm->GetSoftkeyShortcutButton()->isVisible());
    EXPECT_EQ(mForm->GetSoftkeyShortcutButton()->GetLabelText(), "SoftKey Setup");
    EXPECT_EQ(mForm->GetSafesPanel()->GetColour(), QColor(82, 87, 92));
    EXPECT_TRUE(ShowsText(mForm->GetSafesPanel(), "SIP Safes"));
    EXPECT_EQ(mForm->GetSourceTabs()->objectName(), "SourceTabs");
    EXPECT_EQ(mForm->GetTab(cSIPSafeForm::INPUT_PAGE)->GetLabel(), "Input");
    EXPECT_EQ(mForm->GetTab(cSIPSafeForm::FX_RETURN_PAGE)->GetLabel(), "FX Return");
    EXPECT_EQ(mForm->GetTab(cSIPSafeForm::GROUP_PAGE)->GetLabel(), "Group");
    // No safe has been switched on yet, so no tab may carry a dot.
    for (int page = 0; page < cSIPSafeForm::NUMBER_OF_SAFE_PAGES; ++page)
        EXPECT_EQ(mForm->GetTab(cSIPSafeForm::eSafePage(page))->GetActiveTabDot(), nullptr) << page;

    // One switch per visible input, 16 to a row, 3 apart, each on its own
    // registered driver.
    const QList<cChannelStripAssignWidget *> &inputs = mForm->GetSafeSwitches(cSIPSafeForm::INPUT_PAGE);
    // The switches follow the order of this list, so the same index in both lists means the same
    // channel. The name and link checks below rely on that.
    const QList<cChannel *> visible = cUIManagerHolder::Instance()->GetChannelManager()->GetVisibleInputChannels();
    ASSERT_EQ(inputs.size(), visible.size());
    // Index 16, the first switch of the second row, is read below, so there must be more than 16
    // inputs.
    ASSERT_GT(inputs.size(), 16);
    const int size = Scaled(43);
    EXPECT_EQ(inputs[0]->size(), QSize(size, size));
    // Size and gap are scaled separately. At factor 1.5 the step is 64 + 4 = 68 pixels, whereas
    // scaling 46 in one go would give 69.
    EXPECT_EQ(inputs[1]->pos() - inputs[0]->pos(), QPoint(size + Scaled(3), 0));
    EXPECT_EQ(inputs[16]->pos() - inputs[0]->pos(), QPoint(0, size + Scaled(3)));
    EXPECT_EQ(inputs[0]->mOnColour, QColor(0, 206, 209));
    // The expected name ends in the strip number just as the channel's key holds it, with nothing
    // added.
    const std::string first = std::string("Un ") + P::SAFE_SWITCH_WORD + " " +
                              visible[0]->GetChannelTypeShortName() + " " +
                              std::to_string(visible[0]->GetChannelStripKey().mChannelStripNumber);
    EXPECT_EQ(DriverName(inputs[0]), first);
    // Mono groups, then stereo groups.
    const QList<cChannelStripAssignWidget *> &groups = mForm->GetSafeSwitches(cSIPSafeForm::GROUP_PAGE);
    // Two mono and two stereo groups from SetUp make four, so index 0 must be mono and index 3
    // stereo.
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0]->GetChannel()->GetStripType(), MONO_GROUP_CHANNEL);
    EXPECT_EQ(groups[3]->GetChannel()->GetStripType(), STEREO_GROUP_CHANNEL);
    // Inputs find their safe parameter by channel number, but groups by mix number and on the mix
    // mixer's object. Exactly one link each shows that a switch is connected and not connected
    // twice.
    EXPECT_TRUE(Until([&] {
        return mInputs->Links(UWORD(P::INPUT_SAFE_BASE + visible[0]->GetChannelNumber())) == 1 &&
               mMixes->Links(UWORD(P::GROUP_SAFE_BASE + groups[3]->GetChannel()->GetMixNumber())) == 1;
    }));

    // ADD_FAILURE does not stop the test, so one run reports each text that does not fit.
    for (const TextFit::sMisfit &misfit : PageMisfits(mForm, QStringLiteral("SIP")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SIPSafePageTest, EnablingAsksFirstAndNoSendsNothingWhileAnEnabledOrActiveSIPIsSwitchedOffAtOnce)
{
    using namespace SIPSafePageTestDetail;
    Build();
    cSwitchWidget *enable = mForm->GetEnableButton();
    Press(enable);
    // The button waits for the rack.
    EXPECT_EQ(enable->GetState(), 0);
    cPopupMessage *popup = mForm->GetEnablePopup();
    ASSERT_TRUE(Until([&] { return popup->IsDisplaying(); }));
    EXPECT_TRUE(ShowsText(popup, "Enable SIP?"));
    Press(ButtonLabelled(popup, "No"));
    // Without settling first, the check for no writes could pass merely because a write had not
    // arrived yet.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(StateWrites().empty());
    EXPECT_EQ(enable->GetState(), 0);

    Press(enable);
    ASSERT_TRUE(Until([&] { return popup->IsDisplaying(); }));
    Press(ButtonLabelled(popup, "Yes"));
    ASSERT_TRUE(Until([&] { return !StateWrites().empty(); }));
    EXPECT_EQ(StateWrites().back(), std::vector<UBYTE>{1});
    // The button turns on only after the write has gone out, so its state is waited for, not read
    // straight after the press.
    EXPECT_TRUE(Until([&] { return enable->GetState() == 1; }));
    EXPECT_EQ(enable->GetLabelText(), "SIP Enabled");

    // Soloing on the rack: a press switches SIP off without asking.
    mDCA->Set(P::STATE, {2});
    // The state switch holds the rack's full value, here 2, while the enable button shows both 1
    // and 2 as on.
    ASSERT_TRUE(Until([&] { return mForm->GetStateSwitch()->GetState() == 2; }));
    EXPECT_EQ(enable->GetState(), 1);
    // The earlier "Yes" has already left a write, so waiting for a non-empty list would succeed at
    // once. Only growth beyond this count proves that the new press sent something.
    const size_t before = StateWrites().size();
    Press(enable);
    EXPECT_FALSE(popup->IsDisplaying());
    ASSERT_TRUE(Until([&] { return StateWrites().size() > before; }));
    EXPECT_EQ(StateWrites().back(), std::vector<UBYTE>{0});
    EXPECT_TRUE(Until([&] { return enable->GetState() == 0; }));

    // A state the page does not know leaves the button as it is.
    mForm->MixerSIPStateChanged(1);
    // The call before this raised the button from 0 to 1, so an unknown state that wrongly cleared
    // it would be noticed.
    mForm->MixerSIPStateChanged(7);
    EXPECT_EQ(enable->GetState(), 1);
}

TEST_P(SIPSafePageTest, TheFieldSendsTheBusBelowItAndShowsTheRacksBusAboveItWithTheCrossAndTheWarning)
{
    using namespace SIPSafePageTestDetail;
    Build();
    cUserControlDriverWrapper *field = mForm->GetPAFLNumberDriver();
    // Field value 3 stands for bus 2, which is what must reach the rack and the page's own number.
    field->PostContinuousControllerValue(3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Until([&] { return !mDCA->Writes(P::PAFL_BUS).empty(); }));
    EXPECT_EQ(mDCA->Writes(P::PAFL_BUS).back(), std::vector<UBYTE>{2});
    EXPECT_EQ(mForm->GetSIPPAFLNumber(), 2);
    EXPECT_TRUE(mForm->GetWarningLabel()->isVisible());
    EXPECT_EQ(mForm->GetWarningLabel()->GetText(), "Does not match current surface PAFL number");

    mDCA->Set(P::PAFL_BUS, {4});
    // The rack's bus 4 shows as 5 although only two buses exist: the field follows the rack's
    // number and does not clamp it.
    ASSERT_TRUE(Until([&] { return field->GetValueInterpreter()->GetCurrentValue() == 5; }));
    EXPECT_EQ(mForm->GetSIPPAFLNumber(), 4);

    // The rack has two PAFL buses: field values 3 and up name none.
    for (UWORD shown = 1; shown <= 10; ++shown)
    {
        // The first pass moves the page from bus 4 to bus 0, so the wait below cannot be met by
        // the old value.
        field->PostContinuousControllerValue(shown);
        ASSERT_TRUE(Until([&] { return mForm->GetSIPPAFLNumber() == shown - 1; })) << shown;
        // Buses 0 and 1 exist, so values 1 and 2 show no cross and 3 to 10 do. There is no wait
        // here: the cross has to be right as soon as the page's number has changed.
        EXPECT_EQ(mForm->GetPAFLNumberCross()->isVisible(), shown >= 3) << shown;
    }

    // The surface's number decides the warning.
    field->PostContinuousControllerValue(2);
    // Field value 2 is bus 1, which exists, so the warning that follows is about the surface's
    // number alone and not about a missing bus.
    ASSERT_TRUE(Until([&] { return mForm->GetSIPPAFLNumber() == 1; }));
    EXPECT_TRUE(mForm->GetWarningLabel()->isVisible());
    // The surface's number reaches the page through its switch's driver and
    // through the holder.
    mForm->GetSurfacePAFLNumberSwitch()->SetState(1);
    EXPECT_TRUE(Until([&] { return !mForm->GetWarningLabel()->isVisible(); }));
    // Both numbers count from 0 when compared: surface 1 matches bus 1, although the field reads
    // 2.
    EXPECT_EQ(mForm->GetSurfacePAFLNumber(), 1);
    emit cUIManagerHolder::Instance()->SurfacePAFLNumberChanged(3);
    EXPECT_TRUE(Until([&] { return mForm->GetWarningLabel()->isVisible(); }));
}

TEST_P(SIPSafePageTest, ASafeSwitchTogglesTheRacksSafeAndLightsItsTabAndRebuiltSwitchesKeepTheirNamesAndLinks)
{
    using namespace SIPSafePageTestDetail;
    Build();
    // Taken as a copy, so the old number of switches is still there to compare with after the
    // rebuild.
    const QList<cChannelStripAssignWidget *> inputs = mForm->GetSafeSwitches(cSIPSafeForm::INPUT_PAGE);
    ASSERT_GT(inputs.size(), 2);
    cChannelStripAssignWidget *second = inputs[1];
    const UWORD parameter = UWORD(P::INPUT_SAFE_BASE + second->GetChannel()->GetChannelNumber());
    ASSERT_TRUE(Until([&] { return mInputs->Links(parameter) == 1; }));
    cTab *tab = mForm->GetTab(cSIPSafeForm::INPUT_PAGE);

    // A control's first tick only primes it, so one has to pass before the press.
    ASSERT_TRUE(cCoreRunner::Tick());
    second->Pressed();
    ASSERT_TRUE(Until([&] { return !mInputs->Writes(parameter).empty(); }));
    EXPECT_EQ(mInputs->Writes(parameter).back(), std::vector<UBYTE>{1});
    EXPECT_TRUE(Until([&] { return tab->GetActiveTabDot() != nullptr; }));

    // The rack clears it.
    mInputs->Set(parameter, {0});
    EXPECT_TRUE(Until([&] { return tab->GetActiveTabDot() == nullptr; }));
    // Another FX return safe lights only its own tab.
    const QList<cChannelStripAssignWidget *> returns = mForm->GetSafeSwitches(cSIPSafeForm::FX_RETURN_PAGE);
    // A rack without visible FX returns skips this part instead of failing.
    if (!returns.isEmpty())
    {
        const UWORD fx = UWORD(P::FX_RETURN_SAFE_BASE + returns[0]->GetChannel()->GetChannelNumber());
        ASSERT_TRUE(Until([&] { return mFXReturns->Links(fx) == 1; }));
        mFXReturns->Set(fx, {1});
        EXPECT_TRUE(Until([&] { return mForm->GetTab(cSIPSafeForm::FX_RETURN_PAGE)->GetActiveTabDot() != nullptr; }));
        // Read after the FX tab has lit, so a change that lit both tabs would show here.
        EXPECT_EQ(tab->GetActiveTabDot(), nullptr);
    }

    // Rebuilt inputs: the new switches take the old names and links.
    mInputs->Set(parameter, {1});
    // Read before the rebuild, because afterwards the old switch is no longer the one on the page.
    const std::string name = DriverName(second);
    // The signal is sent without changing the configuration, so the rebuilt list must have the
    // same length and order, and index 1 is still the same channel.
    emit cUIManagerHolder::Instance()->InputConfigurationChanged();
    QCoreApplication::processEvents();
    const QList<cChannelStripAssignWidget *> rebuilt = mForm->GetSafeSwitches(cSIPSafeForm::INPUT_PAGE);
    ASSERT_EQ(rebuilt.size(), inputs.size());
    EXPECT_EQ(DriverName(rebuilt[1]), name);
    EXPECT_TRUE(rebuilt[1]->isEnabled());
    // The safe was set on the rack before the rebuild, so the new switch can only be on by taking
    // the value from there.
    EXPECT_TRUE(Until([&] { return rebuilt[1]->GetIsOn() && tab->GetActiveTabDot() != nullptr; }));
    // A link left behind by the old switch would make this two.
    EXPECT_TRUE(Until([&] { return mInputs->Links(parameter) == 1; }));

    // Groups follow a mixer configuration with fewer of them.
    NewMixerConfiguration(MakeMixerConfiguration(1, 1, 0, 0, 4, 2, 1, true, 2, 1, 2));
    // One mono and one stereo group remain of the four.
    EXPECT_EQ(mForm->GetSafeSwitches(cSIPSafeForm::GROUP_PAGE).size(), 2);
}

TEST_P(SIPSafePageTest, TheShortcutOpensTheSoftKeyPageAndIsAbsentOnTheProcessingScreen)
{
    Build();
    Press(mForm->GetSoftkeyShortcutButton());
    EXPECT_EQ(mHost.mTFTState, cSIPSafeForm::SOFT_KEY_TFT_STATE);
    EXPECT_EQ(mHost.mScreenStates, std::vector<int>{cSIPSafeForm::SOFT_KEY_SCREEN_STATE});
    // Already there: only the page is asked for.
    Press(mForm->GetSoftkeyShortcutButton());
    EXPECT_EQ(mHost.mTFTChanges, 1);
    EXPECT_EQ(mHost.mScreenStates.size(), 2u);
    // The old form has to go before the next Build: its links would still count, and Build waits
    // for exactly one on each parameter.
    delete mForm;
    mForm = nullptr;

    Build(FormTestControlData());
    // The button object still exists on this screen and is only hidden, so the getter can be used
    // in both cases.
    EXPECT_FALSE(mForm->GetSoftkeyShortcutButton()->isVisible());
    EXPECT_TRUE(mForm->GetEnableButton()->isVisible());
}

// Runs each test at both factors. At 1.5 odd sizes no longer scale to whole pixels, which brings
// the truncation in Scaled into play.
INSTANTIATE_TEST_SUITE_P(Factors, SIPSafePageTest, testing::Values(1.0, 1.5));
