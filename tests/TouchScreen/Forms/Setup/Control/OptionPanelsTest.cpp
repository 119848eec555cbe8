// The soft-key option panels offscreen at factors 1 and 1.5, with the
// dispatch thread running: values put into an edit come back queued from
// its driver, so each check waits for the driver's report. The single
// switches; the FX unit's mode, unit and side; the gain range, whose user
// moves carry the other edit along; the PAFL number's validity against the
// rack's configured PAFL buses.
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace OptionPanelsTestDetail
{
namespace P = SoftkeySetupScreenProtocol;

// Waits until the driver's edit shows `value`.
bool Shows(cUserControlDriverWrapper *driver, UWORD value)
{
    // The lambda reads the interpreter afresh on each try, so a value still queued when the call
    // begins is seen once it arrives. The value is the driver's own: FX unit index 6 is awaited
    // here as 7.
    return cTouchScreenModel::Until([&] { return driver->GetValueInterpreter()->GetCurrentValue() == value; });
}

// The fixture's usual rack with its PAFL count replaced, so a test can put a number just inside or
// just outside the configured buses.
sRackConfiguration RackWithPAFLs(UBYTE buses)
{
    sRackConfiguration rack = SoftkeySubFormTestDetail::TestRack();
    rack.mMixerConfiguration.mNumberOfPAFLs = buses;
    return rack;
}
} // namespace OptionPanelsTestDetail

class OptionPanelsTest : public SoftkeySubFormFixture
{
protected:
    // The default argument lets TEST_F build the fixture without arguments, while the scaled
    // fixture below passes 1.5 through the same constructor.
    explicit OptionPanelsTest(double factor = 1.0) : SoftkeySubFormFixture(factor) {}

    // The user drags the edit to `value`: the edit is held while the
    // driver takes the value and reports it.
    void Drag(cValueWidget *edit, cUserControlDriverWrapper *driver, UWORD value)
    {
        // The press has to come before the value is posted, because the edit must be held for the
        // report to count as the user's move. ASSERT_TRUE leaves this helper alone, so a calling
        // test runs on after a failed press.
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ASSERT_TRUE(edit->IsDragging());
        // The value goes in through the driver and not by moving the mouse, so a test can name an
        // exact value such as 0x6000 instead of a distance in pixels.
        driver->PostContinuousControllerValue(value);
        EXPECT_TRUE(OptionPanelsTestDetail::Shows(driver, value));
        // The release waits until the report has been seen. Released earlier, the edit could be
        // free again when the report comes, and the move would look like a setter's.
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    // A shown panel on the page, named as the soft-key page names it.
    std::unique_ptr<cFXUnitSelectForm> ShownFXUnitPanel()
    {
        // The prefix ends up inside the driver's name, which the tests compare in full. The page
        // is the parent, but the caller owns the panel and must drop it before the page goes.
        auto panel = std::make_unique<cFXUnitSelectForm>(QLatin1String(SoftkeySetupScreenProtocol::FX_UNIT_PREFIX),
                                                         FormTestControlData(), mPage.get());
        // Shown at once because the tests ask isVisible(), which is false for a panel that was not
        // shown, whatever its mode.
        panel->show();
        return panel;
    }
    std::unique_ptr<cMinMaxGainForm> ShownGainPanel()
    {
        auto panel = std::make_unique<cMinMaxGainForm>(QLatin1String(SoftkeySetupScreenProtocol::GAIN_PREFIX),
                                                       FormTestControlData(), mPage.get());
        panel->show();
        return panel;
    }
    // An empty list of misfits is a pass. On failure the description of the misfits goes into the
    // message, and the screen name tells which panel and factor were checked.
    static void ExpectFits(QWidget *panel, const char *screen)
    {
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(panel, QLatin1String(screen));
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
};

// Both panels go through the same steps by way of their common base class, then through a part of
// their own for the state accessors, whose names differ between the two.
TEST_F(OptionPanelsTest, TheSingleSwitchPanelsShowTheirCaptionsResetToTheirDefaultsAndSignalOnlyChanges)
{
    struct sCase
    {
        // A maker and not a finished panel, so that a panel is built inside the loop and is gone
        // before the next case begins.
        std::function<cSingleSwitchForm *()> mMake;
        const char *mOff;
        const char *mOn;
        // The state expected after Reset(): off for the inverted LED, on for the GPO output.
        bool mResetOn;
    };
    const sCase cases[] = {
        {[this] { return new cInvertLEDForm(mPage.get()); }, "Invert", "Invert", false},
        {[this] { return new cLEDOnOffForm(mPage.get()); }, "GPO Inactive", "GPO Active", true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mOn);
        // The maker returns a bare pointer, which is taken into ownership here. The panel leaves
        // its parent page when the iteration ends.
        std::unique_ptr<cSingleSwitchForm> panel(c.mMake());
        panel->show();
        cSwitchWidget *button = panel->GetSwitch();
        EXPECT_EQ(panel->size(), QSize(107, 31));
        EXPECT_EQ(button->geometry(), QRect(0, 0, 106, 30));
        EXPECT_EQ(button->GetStyle(), "LATCHING_GREY_GREEN");
        QSignalSpy changed(panel.get(), &cSingleSwitchForm::FormControlsChanged);
        // Off is set first so that the test does not depend on the state the panel starts in.
        // Whether this signals depends on that state, so the count is taken afterwards.
        button->SetState(0);
        EXPECT_EQ(button->GetLabelText(), c.mOff);
        const int before = changed.count();
        button->SetState(1);
        EXPECT_EQ(button->GetLabelText(), c.mOn);
        EXPECT_EQ(changed.count(), before + 1);
        button->SetState(1);
        EXPECT_EQ(changed.count(), before + 1) << "the same state signals nothing";
        // qobject_cast gives null for the other class, so exactly one branch runs for the two
        // cases listed above.
        if (auto *invert = qobject_cast<cInvertLEDForm *>(panel.get()))
        {
            // The switch was left on by the steps above, so reading false afterwards shows that
            // Reset() really turned it off.
            invert->Reset();
            EXPECT_EQ(invert->GetLEDInvertState(), c.mResetOn);
            invert->SetLEDInvertState(true);
            EXPECT_TRUE(invert->GetLEDInvertState());
        }
        else if (auto *output = qobject_cast<cLEDOnOffForm *>(panel.get()))
        {
            // Off first, because the default here is on: without this step Reset() would have
            // nothing to change and the check would prove nothing.
            output->SetLEDState(false);
            output->Reset();
            EXPECT_EQ(output->GetLEDState(), c.mResetOn);
            EXPECT_EQ(button->GetLabelText(), "GPO Active");
        }
        ExpectFits(panel.get(), "Single switch x1");
    }
}

// The form counts units from 0 and the driver from 1, so unit 0 after Reset() is awaited as 1 in
// the driver and read as "1" in the edit.
TEST_F(OptionPanelsTest, TheFXUnitPanelStartsGlobalWithItsControlsShownAndResetsToLocalUnitOneLeft)
{
    using namespace OptionPanelsTestDetail;
    const std::unique_ptr<cFXUnitSelectForm> shown = ShownFXUnitPanel();
    cFXUnitSelectForm &panel = *shown;
    EXPECT_EQ(panel.size(), QSize(350, 160));
    EXPECT_STREQ(panel.GetFXUnitDriver()->GetAudioObject()->GetName(), "Pr SoftkeySetupForm FX Unit FX Unit Number Driver");
    EXPECT_EQ(panel.GetFXUnitDriver()->GetControllerRangeLower(), 1);
    EXPECT_EQ(panel.GetFXUnitDriver()->GetControllerRangeUpper(), 16);
    // The order is the index GetButton() takes: 0 and 1 are the mode buttons, 2 and 3 the sides.
    // The visibility checks rely on it.
    const char *captions[] = {"Global", "Local", "Left", "Right"};
    for (int which = 0; which < 4; ++which)
        EXPECT_EQ(panel.GetButton(which)->GetLabelText(), captions[which]);
    EXPECT_EQ(panel.GetButton(0)->geometry(), QRect(70, 0, 100, 30));
    EXPECT_EQ(panel.GetButton(3)->geometry(), QRect(225, 93, 100, 30));
    EXPECT_EQ(panel.GetFXUnitEdit()->size(), QSize(80, 40));

    // Fresh: global, yet the unit and side show; asking for global again
    // changes and signals nothing.
    QSignalSpy changed(&panel, &cFXUnitSelectForm::FormControlsChanged);
    EXPECT_TRUE(panel.GetGlobalMode());
    EXPECT_TRUE(panel.GetFXUnitComponent()->isVisible());
    // The mode is already global, so nothing is applied and the side buttons stay visible. It
    // takes a real change from local to global to hide them, as the next test shows.
    panel.SetGlobalMode(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(panel.GetButton(2)->isVisible());

    // Leaves global mode as well as setting the values, so the unit and side belong to a local
    // choice from here on.
    panel.Reset();
    EXPECT_FALSE(panel.GetGlobalMode());
    EXPECT_EQ(panel.GetSelectedFXUnit(), 0);
    EXPECT_TRUE(panel.GetLeftSide());
    // The edit's text is read after the driver has reported, since the report is queued and the
    // text could still be the earlier one.
    ASSERT_TRUE(Shows(panel.GetFXUnitDriver(), 1));
    EXPECT_EQ(panel.GetFXUnitEdit()->GetText().trimmed(), "1");
    ExpectFits(&panel, "FX unit x1");
}

// Starts from Reset() and thus from local mode, so that the later switch to global is a true
// change that hides the controls and signals.
TEST_F(OptionPanelsTest, GlobalHidesTheUnitAndSideButKeepsTheirValuesAndAUnitBeyondSixteenIsRefused)
{
    using namespace OptionPanelsTestDetail;
    const std::unique_ptr<cFXUnitSelectForm> shown = ShownFXUnitPanel();
    cFXUnitSelectForm &panel = *shown;
    panel.Reset();
    panel.SetSelectedFXUnit(6);
    panel.SetLeftSide(false);
    EXPECT_EQ(panel.GetSelectedFXUnit(), 6) << "stored at once";
    // The form has index 6 at once, but the driver follows later with 7. Waiting here keeps that
    // report out of the steps that follow.
    ASSERT_TRUE(Shows(panel.GetFXUnitDriver(), 7));

    // Connected after the setters, so the count of 1 belongs to the change of mode alone.
    QSignalSpy changed(&panel, &cFXUnitSelectForm::FormControlsChanged);
    panel.SetGlobalMode(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(panel.GetFXUnitComponent()->isVisible());
    EXPECT_FALSE(panel.GetButton(2)->isVisible());
    EXPECT_FALSE(panel.GetButton(3)->isVisible());
    EXPECT_EQ(panel.GetSelectedFXUnit(), 6);
    EXPECT_FALSE(panel.GetLeftSide());

    // The collector has to exist before the refused call to catch its trace. Index 16 is the first
    // beyond the range: 0 to 15 stand for units 1 to 16.
    cTraceCollector traces;
    panel.SetSelectedFXUnit(16);
    EXPECT_EQ(traces.Count(QStringLiteral("FX Unit 16 out of range")), 1);
    EXPECT_EQ(panel.GetSelectedFXUnit(), 6);

    // The user's unit on the edit is taken as one less.
    panel.SetGlobalMode(false);
    // Local mode is restored before this, since global hides the edit that the mouse has to press.
    Drag(panel.GetFXUnitEdit(), panel.GetFXUnitDriver(), 12);
    EXPECT_EQ(panel.GetSelectedFXUnit(), 11);
}

// The range 0x5800 to 0x8A00 reads as -40 dB to 10 dB. The lower end has two faces: the driver and
// the edit keep 0x5800 and -40.0 dB, while GetMinGain() hands on 0.
TEST_F(OptionPanelsTest, TheGainEditsStartAtTheirEndsAndTheBottomIsHandedOnAsOff)
{
    using namespace OptionPanelsTestDetail;
    const std::unique_ptr<cMinMaxGainForm> shown = ShownGainPanel();
    cMinMaxGainForm &panel = *shown;
    EXPECT_EQ(panel.size(), QSize(80, 171));
    EXPECT_STREQ(panel.GetMaxGainDriver()->GetAudioObject()->GetName(), "Pr SoftkeySetupForm Gain Max Gain Driver");
    EXPECT_STREQ(panel.GetMinGainDriver()->GetAudioObject()->GetName(), "Pr SoftkeySetupForm Gain Min Gain Driver");
    EXPECT_EQ(panel.GetMaxGainDriver()->GetControllerRangeLower(), 0x5800);
    EXPECT_EQ(panel.GetMaxGainDriver()->GetControllerRangeUpper(), 0x8A00);
    EXPECT_EQ(panel.GetMaxGain(), 0x8A00);
    EXPECT_EQ(panel.GetMinGain(), 0) << "the bottom of the range is off";
    ASSERT_TRUE(Shows(panel.GetMaxGainDriver(), 0x8A00));
    ASSERT_TRUE(Shows(panel.GetMinGainDriver(), 0x5800));
    // simplified() folds runs of spaces into one, so the check does not depend on how the edit
    // pads its number and unit.
    EXPECT_EQ(panel.GetMaxGainEdit()->GetText().simplified(), "10.0 dB");
    EXPECT_EQ(panel.GetMinGainEdit()->GetText().simplified(), "-40.0 dB");

    QSignalSpy changed(&panel, &cMinMaxGainForm::FormControlsChanged);
    // The two are crossed on purpose: a minimum of 0x7000 lies above a maximum of 0x6000. The
    // setters accept this, so code that sets them has to keep the order itself.
    panel.SetMinGain(0x7000);
    panel.SetMaxGain(0x6000);
    EXPECT_EQ(panel.GetMinGain(), 0x7000);
    EXPECT_EQ(panel.GetMaxGain(), 0x6000);
    // Both reports are awaited before the silence is judged, because an edit carried along would
    // be moved in answer to a queued report and not inside the setter.
    ASSERT_TRUE(Shows(panel.GetMaxGainDriver(), 0x6000));
    ASSERT_TRUE(Shows(panel.GetMinGainDriver(), 0x7000)) << "a setter never moves the other edit";
    EXPECT_EQ(changed.count(), 0);
    // Off also works on the way in: 0 is stored as the bottom of the range, so the driver shows
    // 0x5800 and the getter gives 0 again.
    panel.SetMinGain(0);
    EXPECT_EQ(panel.GetMinGain(), 0);
    ASSERT_TRUE(Shows(panel.GetMinGainDriver(), 0x5800));
    EXPECT_EQ(panel.GetMinGainEdit()->GetText().simplified(), "-40.0 dB");
    ExpectFits(&panel, "Gain x1");
}

// Contrast to the setters above: here the edit is held, so its report counts as the user's and the
// minimum may not stay above the maximum.
TEST_F(OptionPanelsTest, AUserMoveOfOneGainPastTheOtherCarriesTheOtherAlong)
{
    using namespace OptionPanelsTestDetail;
    const std::unique_ptr<cMinMaxGainForm> shown = ShownGainPanel();
    cMinMaxGainForm &panel = *shown;
    panel.SetMinGain(0x7000);
    // The setter's own report is let through before the spies are connected, so that the counts
    // hold the user's moves alone.
    ASSERT_TRUE(Shows(panel.GetMinGainDriver(), 0x7000));
    QSignalSpy minMoved(&panel, qOverload<UWORD>(&cMinMaxGainForm::MinGainChanged));
    QSignalSpy maxMoved(&panel, qOverload<UWORD>(&cMinMaxGainForm::MaxGainChanged));
    QSignalSpy changed(&panel, &cMinMaxGainForm::FormControlsChanged);

    // The maximum falls from 0x8A00 to 0x6000 and passes the minimum at 0x7000, so the minimum is
    // taken down to 0x6000 as well.
    Drag(panel.GetMaxGainEdit(), panel.GetMaxGainDriver(), 0x6000);
    ASSERT_EQ(minMoved.count(), 1);
    EXPECT_EQ(minMoved.at(0).at(0).value<UWORD>(), 0x6000);
    // One signal for the whole move, although two gains have changed.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(Shows(panel.GetMinGainDriver(), 0x6000)) << "the minimum was pulled down";
    EXPECT_EQ(panel.GetMinGain(), 0x6000);
    EXPECT_EQ(panel.GetMaxGain(), 0x6000);

    // Both gains stand at 0x6000 now, so raising the minimum to 0x7800 pushes the maximum up to
    // the same value.
    Drag(panel.GetMinGainEdit(), panel.GetMinGainDriver(), 0x7800);
    // The spy has been counting since before the first drag. A count of 1 thus also shows that
    // moving the maximum itself did not emit MaxGainChanged: it tells of the edit that was carried
    // along.
    ASSERT_EQ(maxMoved.count(), 1);
    EXPECT_EQ(maxMoved.at(0).at(0).value<UWORD>(), 0x7800);
    EXPECT_TRUE(Shows(panel.GetMaxGainDriver(), 0x7800)) << "the maximum was pushed up";
    EXPECT_EQ(panel.GetMaxGain(), 0x7800);
}

class PAFLPanelTest : public OptionPanelsTest
{
protected:
    void SetUp() override
    {
        OptionPanelsTest::SetUp();
        // The rack is put in place before the panel is built, so the panel starts out against two
        // PAFL buses.
        UseRack(OptionPanelsTestDetail::RackWithPAFLs(2));
        mPanel = std::make_unique<cPAFLChannelSelectForm>(
            QLatin1String(SoftkeySetupScreenProtocol::PAFL_CHANNEL_PREFIX), FormTestControlData(), mPage.get());
        mPanel->show();
    }
    void TearDown() override
    {
        // The panel goes before the base takes its parent down. A page destroyed first would
        // delete its child, and mPanel would then delete it a second time.
        mPanel.reset();
        OptionPanelsTest::TearDown();
    }
    // Takes the number as the form counts it, from 0, which is one less than the edit shows.
    bool ReportsNumber(UBYTE number)
    {
        return cTouchScreenModel::Until([&] { return mPanel->GetSelectedPAFLNumber() == number; });
    }

    std::unique_ptr<cPAFLChannelSelectForm> mPanel;
};

// The image marks an invalid selection, so visible means not valid. The follow option exists as a
// component, but setting it has no effect: it reads back false and the number stays on offer.
TEST_F(PAFLPanelTest, TheNumberEditRunsOneToTenAndTheFollowOptionIsBuiltButNeverOffered)
{
    EXPECT_EQ(mPanel->size(), QSize(250, 90));
    EXPECT_STREQ(mPanel->GetChannelNumberDriver()->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm PAFL Channel Channel Number Driver");
    EXPECT_EQ(mPanel->GetChannelNumberDriver()->GetControllerRangeLower(), 1);
    EXPECT_EQ(mPanel->GetChannelNumberDriver()->GetControllerRangeUpper(), 10);
    EXPECT_EQ(mPanel->GetValidImage()->geometry(), QRect(232, 30, 18, 18));
    EXPECT_TRUE(mPanel->GetValidImage()->isVisible()) << "a fresh panel is not yet valid";
    ASSERT_NE(mPanel->GetFollowSurfaceComponent(), nullptr);
    EXPECT_FALSE(mPanel->GetFollowSurfaceComponent()->isVisible());
    mPanel->SetFollowSurfacePAFL(true);
    EXPECT_FALSE(mPanel->GetFollowSurfacePAFL());
    EXPECT_TRUE(mPanel->GetChannelNumberComponent()->isVisible());
    ExpectFits(mPanel.get(), "PAFL x1");
}

TEST_F(PAFLPanelTest, ANumberAboveTheConfiguredBusesShowsTheCrossUntilTheConfigurationHasIt)
{
    // Connected before Reset(), so the counts further down cover the whole test.
    QSignalSpy validity(mPanel.get(), &cPAFLChannelSelectForm::SelectionValidityChanged);
    mPanel->Reset();
    // Unlike the FX unit, the number is not stored by the setter. It changes when the edit
    // reports, so code that reads it straight after setting it gets the old one.
    mPanel->SetSelectedPAFLNumber(2);
    EXPECT_EQ(mPanel->GetSelectedPAFLNumber(), 0) << "the number follows the edit's report";
    ASSERT_TRUE(ReportsNumber(2));
    EXPECT_FALSE(mPanel->IsSelectionValid()) << "PAFL 3 with two buses";
    EXPECT_TRUE(mPanel->GetValidImage()->isVisible());
    EXPECT_EQ(validity.count(), 0) << "still invalid: no change to tell";

    UseRack(OptionPanelsTestDetail::RackWithPAFLs(3));
    // The signal makes the panel judge the same number again. Index 2 is PAFL 3, which is beyond
    // two buses but within three.
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mPanel->IsSelectionValid(); }));
    EXPECT_FALSE(mPanel->GetValidImage()->isVisible());
    ASSERT_EQ(validity.count(), 1);
    EXPECT_TRUE(validity.at(0).at(0).toBool());

    // Back to two buses, then a number they have.
    UseRack(OptionPanelsTestDetail::RackWithPAFLs(2));
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mPanel->IsSelectionValid(); }));
    mPanel->SetSelectedPAFLNumber(1);
    ASSERT_TRUE(ReportsNumber(1));
    EXPECT_TRUE(mPanel->IsSelectionValid());
    // Three changes in all: valid with three buses, invalid on the return to two, and valid again
    // with index 1, which is PAFL 2.
    EXPECT_EQ(validity.count(), 3);
}

TEST_F(PAFLPanelTest, WithoutARackNoPAFLNumberIsValid)
{
    sRackConfiguration::SetReader({}); // no discovery object: nothing configured
    mPanel->Reset();
    // Reset() brings the edit to 1, the lowest PAFL there is. If even that is not valid, no higher
    // number can be.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        return mPanel->GetChannelNumberDriver()->GetValueInterpreter()->GetCurrentValue() == 1;
    }));
    // Called directly so that the number is judged again without the edit having to change.
    mPanel->PAFLNumberChanged();
    EXPECT_FALSE(mPanel->IsSelectionValid());
    EXPECT_TRUE(mPanel->GetValidImage()->isVisible());
}

class OptionPanelsScaledTest : public OptionPanelsTest
{
protected:
    OptionPanelsScaledTest() : OptionPanelsTest(1.5) {}
};

// Sizes are scaled and halves go up: 107 x 31 becomes 160.5 x 46.5 and is expected as 161 x 47,
// and the gain panel's height of 171 becomes 256.5 and then 257.
TEST_F(OptionPanelsScaledTest, AtOneAndAHalfThePanelsAndTheirControlsScale)
{
    using namespace OptionPanelsTestDetail;
    cInvertLEDForm invert(mPage.get());
    cFXUnitSelectForm fx(QLatin1String(P::FX_UNIT_PREFIX), FormTestControlData(), mPage.get());
    cMinMaxGainForm gain(QLatin1String(P::GAIN_PREFIX), FormTestControlData(), mPage.get());
    cPAFLChannelSelectForm pafl(QLatin1String(P::PAFL_CHANNEL_PREFIX), FormTestControlData(), mPage.get());
    EXPECT_EQ(invert.size(), QSize(161, 47));
    EXPECT_EQ(invert.GetSwitch()->geometry(), QRect(0, 0, 159, 45));
    EXPECT_EQ(fx.size(), QSize(525, 240));
    EXPECT_EQ(fx.GetButton(1)->geometry(), QRect(270, 0, 150, 45));
    EXPECT_EQ(fx.GetFXUnitEdit()->size(), QSize(120, 60));
    EXPECT_EQ(gain.size(), QSize(120, 257));
    EXPECT_EQ(pafl.GetValidImage()->geometry(), QRect(348, 45, 27, 27));
    // The list type is spelled out because the four pointers have different types, from which no
    // common one would be deduced.
    for (QWidget *panel : std::initializer_list<QWidget *>{&invert, &fx, &gain, &pafl})
    {
        // Shown after the geometry checks, so the sizes above are those the constructors gave.
        panel->show();
        ExpectFits(panel, "Option panels x1.5");
    }
}
