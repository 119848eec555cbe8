// The quick set-up options offscreen at factor 1 and 1.5 against a
// controller mirror that links to no controller: the functions each side
// offers, what each controller model shows, the PAFL number, the mix
// channel's Apply and Cancel with the main mix stored as the zero key, and
// the questions asked when the menu closes over an unapplied mix.
#include "IPCtlrQuickSetupFixture.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"

#include "Support/TextFit.h"

#include <QSignalSpy>

namespace IPCtlrQuickSetupOptionsFormTestDetail
{
QStringList Items(cListSelectionWidget *list)
{
    QStringList items;
    for (int index = 0; index < list->Count(); ++index)
        items.append(list->GetUserControl()->GetItemDescriptionAtIndex(index));
    return items;
}

QString LabelOf(const QWidget *component)
{
    const cTextDisplay *label = component->findChild<cTextDisplay *>();
    return label != nullptr ? label->GetText() : QString();
}

const sChannelStripKey MAIN_ZERO{NO_CHANNEL_STRIP, 0};
} // namespace IPCtlrQuickSetupOptionsFormTestDetail

class IPCtlrQuickSetupOptionsFormTest : public cIPCtlrQuickSetupFixture
{
protected:
    cIPCtlrQuickSetupOptionsForm *Make(bool rack)
    {
        auto *form = new cIPCtlrQuickSetupOptionsForm(rack, FormTestControlData(), nullptr, mManager.get());
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), form, form->size());
        mHolder->AboutToShowForm();
        mHolder->show();
        QCoreApplication::processEvents();
        return form;
    }
    void TearDown() override
    {
        mHolder.reset();
        cIPCtlrQuickSetupFixture::TearDown();
    }
    // The picker's type list as the user picks it.
    static void PickType(cIPCtlrQuickSetupOptionsForm *form, int index)
    {
        form->GetMixSelect()->GetChannelTypeSelect()->SetCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_P(IPCtlrQuickSetupOptionsFormTest, EachSideOffersItsOwnFunctionsAndShowsTheStoredOnes)
{
    using namespace IPCtlrQuickSetupOptionsFormTestDetail;
    const struct
    {
        bool mRack;
        QStringList mFunctions;
        int mUpper; // Mute
        int mLower; // PAFL
    } cases[] = {
        {true,
         {"Unused", "Assign On/Off", "Level Down", "Level Up", "Mute", "PAFL", "Send Level Down", "Send Level Up",
          "Talkback Assign"},
         4,
         5},
        {false,
         {"Unused", "Assign On/Off", "Level Down", "Level Up", "Mix", "Mute", "PAFL", "Sel", "Send Level Down",
          "Send Level Up", "Talkback Assign"},
         5,
         6},
    };
    for (const auto &c : cases)
    {
        cIPCtlrQuickSetupOptionsForm *form = Make(c.mRack);
        EXPECT_EQ(form->objectName(), QStringLiteral("IPCtlrQuickSetupOptionsForm"));
        EXPECT_EQ(form->size(), ScaledSize(563, 474));
        EXPECT_EQ(Items(form->GetUpperSelect()), c.mFunctions) << c.mRack;
        EXPECT_EQ(Items(form->GetLowerSelect()), c.mFunctions) << c.mRack;
        EXPECT_EQ(Items(form->GetCCShiftSelect()), (QStringList{"Unused", "Pan"}));
        EXPECT_EQ(form->GetUpperSelect()->CurrentIndex(), c.mUpper);
        EXPECT_EQ(form->GetLowerSelect()->CurrentIndex(), c.mLower);
        EXPECT_EQ(form->GetCCShiftSelect()->CurrentIndex(), 1);
        EXPECT_EQ(form->GetUpperSelect()->size(), ScaledSize(180, 35));
        EXPECT_EQ(form->GetCloseSwitch()->size(), ScaledSize(55, 30));
        EXPECT_EQ(form->GetCloseSwitch()->GetLabelText(), QStringLiteral("Close"));
        EXPECT_EQ(form->GetMixPanel()->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        EXPECT_EQ(LabelOf(form->GetUpperComponent()), QStringLiteral("Upper Strip Key Function"));
        EXPECT_EQ(LabelOf(form->GetLowerComponent()), QStringLiteral("Lower Strip Key Function"));
        EXPECT_EQ(LabelOf(form->GetCCComponent()), QStringLiteral("Rotary Shift Function"));
        // The rack side shows its PAFL number while a key function is PAFL;
        // the surface has none.
        EXPECT_EQ(form->GetPAFLComponent() != nullptr && form->GetPAFLComponent()->isVisible(), c.mRack);
        for (const TextFit::sMisfit &misfit : TextFit::Check(form, QStringLiteral("QuickSetupOptions")))
            ADD_FAILURE() << misfit.ToString().toStdString();

        // A change reaches the manager at once.
        form->GetUpperSelect()->SetCurrentIndex(1);
        form->GetCCShiftSelect()->SetCurrentIndex(0);
        EXPECT_EQ(mManager->GetState().mDefaultUpperKeyFunction, SOFT_FUNCTION_SEND_ASSIGN_ON_OFF);
        EXPECT_EQ(mManager->GetState().mDefaultCCShiftFunction, 0);
        mManager->SetDefaultUpperSoftKeyFunction(SOFT_FUNCTION_MUTE, c.mRack);
        mManager->SetDefaultCCShiftFunction(1);
        mHolder.reset();
    }
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, ADefaultTheListLacksShowsUnusedAndStaysStored)
{
    mManager->SetDefaultUpperSoftKeyFunction(SOFT_FUNCTION_MIX, true);
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    EXPECT_EQ(form->GetUpperSelect()->CurrentIndex(), 0);
    EXPECT_EQ(mManager->GetState().mDefaultUpperKeyFunction, SOFT_FUNCTION_MIX);
    form->GetUpperSelect()->SetCurrentIndex(3);
    EXPECT_EQ(mManager->GetState().mDefaultUpperKeyFunction, SOFT_FUNCTION_LEVEL_UP);
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, ThePAFLNumberShowsTheStoredOnePlusOneAndStoresTheShownOneMinusOne)
{
    using namespace IPCtlrQuickSetupOptionsFormTestDetail;
    mManager->SetPAFLNumber(3);
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    ASSERT_NE(form->GetPAFLDriver(), nullptr);
    EXPECT_TRUE(form->GetPAFLComponent()->isVisible());
    EXPECT_EQ(form->GetPAFLEdit()->size(), ScaledSize(80, 40));
    EXPECT_EQ(LabelOf(form->GetPAFLComponent()), QStringLiteral("PAFL Number"));
    // The driver takes the stored number through the dispatch thread, which
    // on a loaded machine comes a moment after the form is made.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return form->GetPAFLDriver()->GetValueInterpreter()->GetCurrentValue() == 4; }))
        << "shown " << form->GetPAFLDriver()->GetValueInterpreter()->GetCurrentValue();

    form->GetPAFLDriver()->PostContinuousControllerValue(1);
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return mManager->GetState().mPAFLNumber == 0; }));

    // Neither key PAFL: hidden; either PAFL again: shown.
    form->GetLowerSelect()->SetCurrentIndex(4);
    EXPECT_FALSE(form->GetPAFLComponent()->isVisible());
    form->GetUpperSelect()->SetCurrentIndex(5);
    EXPECT_TRUE(form->GetPAFLComponent()->isVisible());
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, EachControllerModelShowsItsOwnControls)
{
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    const struct
    {
        eIPControllerManagerType mType;
        bool mMix, mUpper, mLower, mCC, mCCEnabled, mPAFL;
    } cases[] = {
        {IPCTLR_MANAGER_TYPE_1, true, true, true, false, false, true},
        {IPCTLR_MANAGER_TYPE_2, true, false, false, true, true, false},
        {IPCTLR_MANAGER_TYPE_GPIO, false, true, false, false, false, true},
        {IPCTLR_MANAGER_TYPE_0, true, true, true, true, true, true},
    };
    for (const auto &c : cases)
    {
        mManager->SelectUnit(0, c.mType);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->GetMixPanel()->isVisibleTo(form), c.mMix) << c.mType;
        EXPECT_EQ(form->GetUpperComponent()->isVisibleTo(form), c.mUpper) << c.mType;
        EXPECT_EQ(form->GetLowerComponent()->isVisibleTo(form), c.mLower) << c.mType;
        EXPECT_EQ(form->GetCCComponent()->isVisibleTo(form), c.mCC) << c.mType;
        EXPECT_EQ(form->GetCCShiftSelect()->isEnabled(), c.mCCEnabled) << c.mType;
        EXPECT_EQ(form->GetPAFLComponent()->isVisibleTo(form), c.mPAFL) << c.mType;
    }
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, TheMainMixIsShownAndStoredAsTheZeroKey)
{
    using namespace IPCtlrQuickSetupOptionsFormTestDetail;
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    cChannelSelectForm *mix = form->GetMixSelect();
    EXPECT_EQ(mix->GetCaption()->GetText(), QStringLiteral("Mix Channel Type"));
    EXPECT_EQ(mix->GetChannelTypes(),
              (QVector<eChannelStripType>{MAIN_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL, MONO_FX_SEND_CHANNEL,
                                          STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL}));
    EXPECT_EQ(mix->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_FALSE(mix->GetChannelNumberEdit()->isEnabled());
    EXPECT_FALSE(form->GetMixApplySwitch()->isEnabled());
    EXPECT_FALSE(form->GetMixCancelSwitch()->isEnabled());

    // A mono aux: applied as it is.
    PickType(form, 1);
    EXPECT_TRUE(mix->GetChannelNumberEdit()->isEnabled());
    EXPECT_TRUE(form->GetMixCancelSwitch()->isEnabled());
    Release(form->GetMixApplySwitch());
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_FALSE(form->GetMixApplySwitch()->isEnabled());
    EXPECT_FALSE(form->GetMixCancelSwitch()->isEnabled());

    // Cancel puts the stored mix back.
    PickType(form, 0);
    Release(form->GetMixCancelSwitch());
    EXPECT_EQ(mix->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));

    // Main: stored as the zero key, never as type 8.
    PickType(form, 0);
    EXPECT_FALSE(mix->GetChannelNumberEdit()->isEnabled());
    Release(form->GetMixApplySwitch());
    EXPECT_EQ(mManager->GetMixChannelKey(), MAIN_ZERO);
    EXPECT_FALSE(form->GetMixCancelSwitch()->isEnabled());

    // The manager's own change shows at once.
    // (The mirror also hears its own keys back from the dispatch thread.)
    mManager->SetMixChannelKey(sChannelStripKey{MONO_AUX_CHANNEL, 3});
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(mix->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 3}));
    EXPECT_FALSE(form->GetMixCancelSwitch()->isEnabled());
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, ClosingOverAnUnappliedMixAsksAndActsOnTheAnswer)
{
    using namespace IPCtlrQuickSetupOptionsFormTestDetail;
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    QSignalSpy closes(form, &cIPCtlrQuickSetupOptionsForm::RequestClose);
    EXPECT_TRUE(form->CheckClose()) << "nothing edited";

    PickType(form, 1);
    EXPECT_FALSE(form->CheckClose());
    EXPECT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    // Cancel: the edit stays, the menu open.
    form->ActionPopupResult(form->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(closes.count(), 0);
    EXPECT_FALSE(form->IsClosingApproved());
    EXPECT_EQ(form->GetMixSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));

    // Apply: stored, and the menu may close once.
    form->ActionPopupResult(form->GetUnsavedPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(form->IsClosingApproved());
    form->HasBeenClosed();
    EXPECT_FALSE(form->IsClosingApproved());

    // Discard: the stored mix comes back.
    PickType(form, 2);
    EXPECT_FALSE(form->CheckClose());
    form->ActionPopupResult(form->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(closes.count(), 2);
    EXPECT_EQ(form->GetMixSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_TRUE(form->CheckClose()) << "approved once";
    EXPECT_FALSE(form->IsClosingApproved());

    // A mix the configuration lacks (it has no matrices): Apply stays off
    // and closing offers only Discard.
    PickType(form, 5);
    ASSERT_FALSE(form->GetMixSelect()->IsSelectionValid());
    EXPECT_FALSE(form->GetMixApplySwitch()->isEnabled());
    EXPECT_TRUE(form->GetMixCancelSwitch()->isEnabled());
    EXPECT_FALSE(form->CheckClose());
    EXPECT_TRUE(form->GetInvalidUnsavedPopup()->IsDisplaying());
    form->ActionPopupResult(form->GetInvalidUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(closes.count(), 3);
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
}

// A peer may set the controller's default mix to a strip that is no mix, and
// the manager keeps it: the picker, which lists mixes only, keeps what it
// shows with a note and no error line, and the stored pair stays as it is.
TEST_P(IPCtlrQuickSetupOptionsFormTest, ADefaultMixThatIsNoMixLeavesThePickersChoiceWithANote)
{
    const auto settle = [] {
        EXPECT_TRUE(cCoreRunner::WaitWithEvents([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
        QCoreApplication::processEvents();
    };
    mManager->SetMixChannelKey(sChannelStripKey{INPUT_CHANNEL, 3});
    settle();
    testing::internal::CaptureStdout();
    cIPCtlrQuickSetupOptionsForm *form = Make(true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_NE(out.find("the default mix 1 3 is no mix the picker offers"), std::string::npos) << out;
    cChannelSelectForm *mix = form->GetMixSelect();
    EXPECT_EQ(mix->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{INPUT_CHANNEL, 3}));

    // A mono aux chosen, then a peer's input: the aux stays shown.
    PickType(form, 1);
    Release(form->GetMixApplySwitch());
    settle();
    testing::internal::CaptureStdout();
    mManager->SetMixChannelKey(sChannelStripKey{INPUT_CHANNEL, 5});
    settle();
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_EQ(mix->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_EQ(mManager->GetMixChannelKey(), (sChannelStripKey{INPUT_CHANNEL, 5}));
}

INSTANTIATE_TEST_SUITE_P(Scalings, IPCtlrQuickSetupOptionsFormTest, testing::Values(1.0, 1.5));
