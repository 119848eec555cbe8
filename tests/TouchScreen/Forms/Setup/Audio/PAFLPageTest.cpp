// The PAFL page's upper half offscreen: what it shows, the links it makes
// for the applied PAFL bus, the number applied once it has rested, the
// surface's own choice of number, configuration changes and the delay's
// units.
#include "Support/TextFit.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLPageFixture.h"

#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"

#include <cmath>

namespace PAFLPageTestDetail
{
namespace D = DCALevelsAndMutesProtocol;
namespace B = BankSwitcherProtocol;

// One row of the table below. The PAFL counts from 0, and the expected mix is a byte, like the
// number the page computes.
struct sMixNumberCase
{
    sMixerConfigurationSettings mConfiguration;
    UBYTE mPAFL;
    UBYTE mMix;
};

// The state links of bus n, in a fixed order: additive, output AFL, input AFL.
std::vector<int> StateLinks(cListener &dca, int n)
{
    // The three counts are read under one lock, so they belong to the same moment and a bus caught
    // halfway through relinking is not pieced together from different states.
    cSyscallPollLocker lock;
    return {dca.GetNumberOfInformListItems(D::AddMode(n)), dca.GetNumberOfInformListItems(D::OutputAFLMode(n)),
            dca.GetNumberOfInformListItems(D::InputAFLMode(n))};
}
// The whole vector is compared, so a second control on any of the three parameters fails the check
// just as a missing one does.
const std::vector<int> LINKED = {1, 1, 1};
const std::vector<int> UNLINKED = {0, 0, 0};
} // namespace PAFLPageTestDetail

using namespace PAFLPageTestDetail;

TEST(PAFLMixNumberTest, ThePAFLBusesFollowTheMonoMixesTheMainsAndTheStereoMixesAsPairs)
{
    // The fixture's default configuration with eight PAFL buses, varied only in its main mode.
    const auto c = [](UBYTE mainMode) { return MakeMixerConfiguration(0, 2, 0, 4, 8, 2, mainMode, true, 0, 0, 8); };
    // The number is the mono mixes, plus the mains, plus two for each stereo mix, plus two for
    // each PAFL before this one. The mains take 0 in mode 0, 2 in mode 1, 6 in mode 5 and 4 in
    // modes 2, 3, 4 and 6. PAFL index 7 in mode 1 gives 26 + 14 = 40. In the row with ten PAFLs
    // and no stereo mixes, 3 + 2 + 1 mono mixes, 2 mains and 18 give 26, so its two 4s add
    // nothing. The last row comes to 284, which a byte holds as 28.
    const sMixNumberCase cases[] = {
        {c(1), 0, 26}, // 8 + 2 + 2 x 8
        {c(1), 7, 40},
        {c(0), 0, 24},
        {c(2), 0, 28},
        {c(3), 0, 28},
        {c(4), 0, 28},
        {c(5), 0, 30},
        {c(6), 0, 28},
        // n at the configured count still has its number.
        {c(1), 8, 42},
        {MakeMixerConfiguration(3, 0, 2, 0, 1, 0, 1, true, 4, 4, 10), 9, 26},
        // Counts past the mix limit wrap the byte.
        {MakeMixerConfiguration(200, 30, 0, 0, 0, 0, 5, true, 0, 0, 10), 9, UBYTE((200 + 6 + 2 * 39) % 256)},
    };
    for (const sMixNumberCase &test : cases)
        EXPECT_EQ(cPAFLForm::PAFLMixChannelNumber(test.mConfiguration, test.mPAFL), test.mMix)
            << "main mode " << int(test.mConfiguration.mMainMixMode) << ", PAFL " << int(test.mPAFL);
}


class PAFLPageTest : public cPAFLPageFixture
{
};

TEST_P(PAFLPageTest, ThePageShowsTheSettingsOfTheAppliedBusAndFitsItsTexts)
{
    const double f = Factor();
    EXPECT_EQ(mForm->objectName(), "PAFLForm");
    EXPECT_EQ(mForm->windowTitle(), "PAFL");
    // At factor 1.5 this is 1170 by 765.
    EXPECT_EQ(mForm->size(), QSize(qRound(780 * f), qRound(510 * f)));
    auto *settings = Find<cStyledPanel>("SettingsPanel");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetTitle(), "PAFL Settings");
    EXPECT_EQ(Find<cTextDisplay>("PaflNumberLabel")->GetText(), "PAFL Number:");
    EXPECT_TRUE(Until([&] { return mForm->GetNumberWidget()->GetText().trimmed() == "1"; }));
    EXPECT_FALSE(mForm->GetNumberCross()->isVisibleTo(mForm));
    // Each row pairs the stem of the object names, to which "Label" and "Switch" are added below,
    // with the text the label shows. The order is the expected one on the page, which the loop
    // relies on.
    const std::pair<const char *, const char *> rows[] = {
        {"MixFollowsMixPAFL", "Mix Follows Mix PAFL"}, {"MixFollowsInputPAFL", "Mix Follows Input PAFL"},
        {"SelFollowsPAFL", "Sel Follows PAFL"},        {"AdditiveMode", "Additive Mode"},
        {"OutputAFL", "Output AFL"},                   {"InputAFL", "Input AFL"}};
    // Starts below any valid position, so a first row at 0 would still count as lower than its
    // predecessor.
    int previousTop = -1;
    for (const auto &row : rows)
    {
        auto *label = Find<cTextDisplay>((std::string(row.first) + "Label").c_str());
        auto *button = Find<cSwitchWidget>((std::string(row.first) + "Switch").c_str());
        ASSERT_NE(label, nullptr) << row.first;
        ASSERT_NE(button, nullptr) << row.first;
        EXPECT_EQ(label->GetText(), row.second);
        EXPECT_TRUE(button->isVisibleTo(mForm)) << row.first;
        EXPECT_TRUE(button->isEnabled()) << row.first;
        EXPECT_EQ(button->GetLabelText(), "OFF");
        // Top to bottom in the panel, the AFL rows in their own sub-panel.
        const int top = button->mapTo(mForm, QPoint()).y();
        EXPECT_GT(top, previousTop) << row.first;
        previousTop = top;
    }
    EXPECT_EQ(Find<cSwitchWidget>("OutputAFLSwitch")->parentWidget()->objectName(), "AFLPanel");
    EXPECT_TRUE(Find<cLabeledComponent>("mTrim")->isVisibleTo(mForm));
    EXPECT_TRUE(Find<cLabeledComponent>("mDelay")->isVisibleTo(mForm));
    auto *trim = Find<cLabeledComponent>("mTrim")->findChild<cValueWidget *>();
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->size(), QSize(qRound(80 * f), qRound(40 * f)));
    EXPECT_EQ(mForm->GetPermissionOverlay()->GetPermission(), eUserPermissions(0));

    // Each text that does not fit is reported as a failure of its own, so one run lists them all.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("PAFL"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(PAFLPageTest, AtStartTheFollowSwitchesTheBusStateTheTrimAndTheDelayOfItsMixAreLinked)
{
    cListener &bank = *mModel->mBankSwitcher;
    // These three belong to the bank switcher and not to a bus, so they stay linked whichever PAFL
    // number is applied.
    EXPECT_TRUE(Until([&] {
        return Links(bank, B::PARAM_LINK_PAFL_TO_SELECT) == 1 && Links(bank, B::PARAM_LINK_INPUT_PAFL_TO_MIX) == 1 &&
               Links(bank, B::PARAM_LINK_MIX_PAFL_TO_MIX) == 1;
    }));
    EXPECT_TRUE(Until([&] { return StateLinks(*mDCA, 0) == LINKED; }));
    EXPECT_TRUE(Until([&] { return Links(*mMonitor, MonitorMixerProtocol::PFLTrim(0)) == 1; }));
    // PAFL 1 is mix 26, whose delay carries the number 27.
    EXPECT_EQ(mForm->GetPAFLMixChannelNumber(), 26);
    // Mixes count from 0 and the delay objects from 1. The list covers all 64 delays, so a stray
    // link to another mix's delay fails here too.
    EXPECT_TRUE(Until([&] { return LinkedDelays() == std::vector<int>{27}; }));

    // Values the units write reach the switches.
    mModel->mBankSwitcher->ChangeByte(B::PARAM_LINK_PAFL_TO_SELECT, 1);
    mDCA->ChangeByte(D::AddMode(0), 1);
    EXPECT_TRUE(Until([&] { return Find<cSwitchWidget>("SelFollowsPAFLSwitch")->GetState() == 1; }));
    EXPECT_TRUE(Until([&] { return Find<cSwitchWidget>("AdditiveModeSwitch")->GetState() == 1; }));
    // The switch nobody wrote to is still off, so the two values reached their own switches only.
    EXPECT_EQ(Find<cSwitchWidget>("MixFollowsMixPAFLSwitch")->GetState(), 0);
}

TEST_P(PAFLPageTest, ANumberTurnedAndTurnedBackBeforeItRestsChangesNothing)
{
    ASSERT_TRUE(Until([&] { return StateLinks(*mDCA, 0) == LINKED; }));
    TurnTo(4);
    EXPECT_TRUE(mForm->GetApplyTimer()->isActive());
    EXPECT_EQ(mForm->GetApplyTimer()->interval(), cPAFLForm::PAFL_NUMBER_APPLY_TIMEOUT);
    TurnTo(1);
    // The timer runs out on the number the page already has applied. Settling afterwards gives any
    // wrongly started relinking time to show up in the counts below.
    ASSERT_TRUE(Applied());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mForm->GetAppliedPAFLNumber(), 0);
    EXPECT_EQ(SurfacePAFLNumber(), 0);
    EXPECT_EQ(StateLinks(*mDCA, 0), LINKED);
    // Index 3 is PAFL 4, the number passed through on the way.
    EXPECT_EQ(StateLinks(*mDCA, 3), UNLINKED);
    EXPECT_EQ(LinkedDelays(), std::vector<int>{27});
}

TEST_P(PAFLPageTest, ARestedNumberMovesEveryLinkToItsBusAndTellsTheSurface)
{
    // The old links have to exist first; otherwise their absence after the move would prove
    // nothing.
    ASSERT_TRUE(Until([&] { return StateLinks(*mDCA, 0) == LINKED && LinkedDelays() == std::vector<int>{27}; }));
    TurnTo(3);
    // Not before it has rested.
    EXPECT_EQ(mForm->GetAppliedPAFLNumber(), 0);
    ASSERT_TRUE(Applied());
    EXPECT_EQ(mForm->GetAppliedPAFLNumber(), 2);
    EXPECT_EQ(SurfacePAFLNumber(), 2);
    // The new bus's links and the loss of the old ones are awaited together, since the two need
    // not happen at the same moment.
    EXPECT_TRUE(Until([&] { return StateLinks(*mDCA, 2) == LINKED && StateLinks(*mDCA, 0) == UNLINKED; }));
    EXPECT_TRUE(Until([&] {
        return Links(*mMonitor, MonitorMixerProtocol::PFLTrim(2)) == 1 &&
               Links(*mMonitor, MonitorMixerProtocol::PFLTrim(0)) == 0;
    }));
    // PAFL 3 is mix 30, its delay 31.
    EXPECT_EQ(mForm->GetPAFLMixChannelNumber(), 30);
    EXPECT_TRUE(Until([&] { return LinkedDelays() == std::vector<int>{31}; }));
    // The gains into the new bus.
    EXPECT_TRUE(Until([&] {
        return Links(*mGains, MainPAFLGainsProtocol::LeftGain(0, 2)) == 1 &&
               Links(*mGains, MainPAFLGainsProtocol::LeftGain(0, 0)) == 0;
    }));
}

TEST_P(PAFLPageTest, ANumberBeyondTheConfiguredBusesIsAppliedWithTheCrossAndOnlyTheFollowSwitches)
{
    TurnTo(10);
    // The cross appears with the turned number itself, before the apply timer has fired; it is
    // checked again afterwards.
    EXPECT_TRUE(mForm->GetNumberCross()->isVisibleTo(mForm));
    ASSERT_TRUE(Applied());
    // Eight buses are configured, so index 9 has no bus, yet the surface is still told the number.
    EXPECT_EQ(SurfacePAFLNumber(), 9);
    EXPECT_TRUE(mForm->GetNumberCross()->isVisibleTo(mForm));
    for (const char *hidden : {"AdditiveModeLabel", "AdditiveModeSwitch", "AFLPanel", "mDelay", "mTrim"})
        EXPECT_FALSE(Find<QWidget>(hidden)->isVisibleTo(mForm)) << hidden;
    for (const char *shown : {"MixFollowsMixPAFLSwitch", "MixFollowsInputPAFLSwitch", "SelFollowsPAFLSwitch"})
        EXPECT_TRUE(Find<QWidget>(shown)->isVisibleTo(mForm)) << shown;
    EXPECT_FALSE(mForm->ArePAFLStateLinksMade());
    EXPECT_FALSE(mForm->AreMonitorProcLinksMade());
    // Losing the old bus's links is awaited first. Only then is the count for bus 9 read, so that
    // a 0 there is not merely a link yet to come.
    EXPECT_TRUE(Until([&] { return StateLinks(*mDCA, 0) == UNLINKED && LinkedDelays().empty(); }));
    EXPECT_EQ(StateLinks(*mDCA, 9), UNLINKED);
    EXPECT_TRUE(Until([&] { return Links(*mMonitor, MonitorMixerProtocol::PFLTrim(0)) == 0; }));
    EXPECT_EQ(Links(*mModel->mBankSwitcher, B::PARAM_LINK_PAFL_TO_SELECT), 1);
}

TEST_P(PAFLPageTest, PAFLNineHasItsStateButNoTrim)
{
    // With ten buses PAFL 9 is a real one, so its state links and delay remain and only the trim
    // is missing, unlike a number beyond the configured buses.
    Reconfigure(Configuration(1, 10));
    TurnTo(9);
    ASSERT_TRUE(Applied());
    EXPECT_TRUE(Until([&] { return StateLinks(*mDCA, 8) == LINKED; }));
    EXPECT_FALSE(Find<QWidget>("mTrim")->isVisibleTo(mForm));
    EXPECT_TRUE(Find<QWidget>("mDelay")->isVisibleTo(mForm));
    EXPECT_FALSE(mForm->AreMonitorProcLinksMade());
    EXPECT_TRUE(Until([&] { return Links(*mMonitor, MonitorMixerProtocol::PFLTrim(0)) == 0; }));
}

TEST_P(PAFLPageTest, TheSurfacesNumberIsShownAndAppliedLikeAnEditAndANumberItCannotHoldIsDropped)
{
    // The signal counts from 0, so 2 is shown as 3. The checks that follow expect the same rest on
    // the timer as after a turn by the user.
    emit cUIManagerHolder::Instance()->SurfacePAFLNumberChanged(2);
    ASSERT_TRUE(Until([&] { return Shown() == 3; }));
    EXPECT_TRUE(Until([&] { return mForm->GetNumberWidget()->GetText().trimmed() == "3"; }));
    EXPECT_TRUE(mForm->GetApplyTimer()->isActive());
    ASSERT_TRUE(Applied());
    EXPECT_EQ(mForm->GetAppliedPAFLNumber(), 2);
    EXPECT_TRUE(Until([&] { return StateLinks(*mDCA, 2) == LINKED; }));

    emit cUIManagerHolder::Instance()->SurfacePAFLNumberChanged(10);
    // The number shown runs from 1 to 10, and 10 from the surface would need 11. As nothing should
    // change, the core and the Qt events are run through in turn, so that a late effect on either
    // side would be seen.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(mForm->GetApplyTimer()->isActive());
}

TEST_P(PAFLPageTest, ConfigurationChangesRelinkTheDelayOfTheNewMixAndLeaveOneLinkOfEachKind)
{
    ASSERT_TRUE(Until([&] { return LinkedDelays() == std::vector<int>{27}; }));
    // Two more mono auxes move PAFL 1 to mix 28, twice in a row.
    sMixerConfigurationSettings moved = MakeMixerConfiguration(0, 2, 0, 4, 10, 2, 1, true, 0, 0, 8);
    // The second announcement comes without a wait, while the links of the first may still be on
    // their way. The counts of exactly 1 below show that the repeat adds no second state or trim
    // link.
    Reconfigure(moved);
    Reconfigure(moved);
    // 10 mono auxes + 2 mains + 2 x 8 stereo mixes = 28, and the delay's number is one higher.
    EXPECT_EQ(mForm->GetPAFLMixChannelNumber(), 28);
    EXPECT_TRUE(Until([&] { return LinkedDelays() == std::vector<int>{29}; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LinkedDelays(), std::vector<int>{29});
    EXPECT_EQ(StateLinks(*mDCA, 0), LINKED);
    EXPECT_EQ(Links(*mMonitor, MonitorMixerProtocol::PFLTrim(0)), 1);

    // Fewer buses than the applied number: its delay goes too, and comes
    // back with the buses.
    Reconfigure(MakeMixerConfiguration(0, 2, 0, 4, 10, 2, 1, true, 0, 0, 0));
    // With no PAFL buses configured, even the applied index 0 is out of range, so the page treats
    // it like any number beyond the count.
    EXPECT_TRUE(mForm->GetNumberCross()->isVisibleTo(mForm));
    EXPECT_TRUE(Until([&] { return LinkedDelays().empty() && StateLinks(*mDCA, 0) == UNLINKED; }));
    Reconfigure(moved);
    EXPECT_FALSE(mForm->GetNumberCross()->isVisibleTo(mForm));
    EXPECT_TRUE(Until([&] { return LinkedDelays() == std::vector<int>{29} && StateLinks(*mDCA, 0) == LINKED; }));
}

TEST_P(PAFLPageTest, TheOptionsMenuSetsTheDelayUnitsAndTheTemperatureTheSpeedOfSound)
{
    auto *menu = dynamic_cast<cFormContextMenu *>(mForm->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuPanel()->GetTitle(), "Delay Units");
    cDelayUnitsForm *units = mForm->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetChannelType(), cDelayUnitsForm::DELAY_UNITS_PAFL);
    // The same interpreter is read throughout the test, so the units and the temperature have to
    // act on this object.
    cJTCCValueInterpreterQObject *delay = mForm->GetDelayDriver()->GetValueInterpreter();
    EXPECT_EQ(delay->GetFormat(), DELAY_UNITS[0].mFormat);
    // The page starts on row 0, so each step of this order is a real change. It ends on row 0
    // again, which the check after the unknown unit relies on.
    for (int row : {1, 2, 3, 0})
    {
        units->DelayUnitsComboChanged(row);
        EXPECT_TRUE(Until([&] { return delay->GetFormat() == DELAY_UNITS[row].mFormat; })) << row;
    }
    // Units the table does not have change nothing.
    mForm->DelayUnitsChanged(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(delay->GetFormat(), DELAY_UNITS[0].mFormat);
    // The interpreter's exponent carries the speed of sound. Single precision numbers near 343 lie
    // about 0.00003 apart, so a tolerance of 0.0001 leaves room for rounding but not for a
    // different temperature.
    emit units->TemperatureChanged(20.0f);
    // 331.3 + 0.606 x 20 metres per second, in single precision.
    EXPECT_TRUE(Until([&] { return std::abs(delay->GetExponent() - 343.42) < 1e-4; })) << delay->GetExponent();
}

INSTANTIATE_TEST_SUITE_P(Factors, PAFLPageTest, testing::Values(1.0, 1.5));

// The page over the rack's own delay settings, left at 20 degrees.
class PAFLPageOverTheRacksDelaySettingsTest : public cPAFLPageFixture
{
protected:
    // SetUp runs after the constructor and before the test body, and it reads the flag to decide
    // whether to make the delay settings. Setting it in the body would be too late.
    PAFLPageOverTheRacksDelaySettingsTest() { mWithDelaySettings = true; }
};

// The speed of sound comes from the rack's temperature as the link first
// brings it, though it never changes from the default.
TEST_P(PAFLPageOverTheRacksDelaySettingsTest, ARackLeftAtTwentyDegreesGivesTheDelayItsSpeedOfSound)
{
    cJTCCValueInterpreterQObject *delay = mForm->GetDelayDriver()->GetValueInterpreter();
    // 331.3 + 0.606 x 20 metres per second, in single precision.
    EXPECT_TRUE(Until([&] {
        // Each try also runs the core for one tick, so the link can bring the temperature while
        // the test waits. Nothing here emits TemperatureChanged; the value has to come from the
        // settings object.
        cCoreRunner::Tick();
        return std::abs(delay->GetExponent() - 343.42) < 1e-4;
    })) << delay->GetExponent();
}

// One factor is enough, as this case checks a value and no sizes.
INSTANTIATE_TEST_SUITE_P(Factors, PAFLPageOverTheRacksDelaySettingsTest, testing::Values(1.0));
