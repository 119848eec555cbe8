// The AMM screen offscreen at two scalings against the real UI AMM manager
// and a stand-in for the rack's "AutoMicMixer": the page's panels, banks
// and AMM groups by number of AMMs and mode, the channel strips and bank
// overviews following what the rack reports for the input at an AMM
// channel, the bypass switch reaching the rack, bank presses with the
// setup page, and the setup page's mode pair.
#include "AMMInputAssignFixture.h"

#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QVTCommon/Protocol/AMMSetupFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/AMMValueWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMOverviewWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"

#include <QSignalSpy>

#include <cmath>

namespace AMMScreenTestDetail
{
using AMMInputAssignFixtureDetail::Input;
namespace A = AutoMicMixerProtocol;

int Truncated(int x, double s)
{
    // Cuts the fraction off: 17 at 1.5 is 25.5 and gives 25.
    return int(x * s);
}
int Nearest(int x, double s)
{
    // Rounds halves up for positive values: 17 at 1.5 gives 26, one more than Truncated. The banks
    // are placed by truncating and the groups by rounding, so using the wrong one shows as a pixel
    // of difference at 1.5 and not at 1.0.
    return int(std::lround(x * s));
}
} // namespace AMMScreenTestDetail

class AMMScreen : public AMMInputAssign
{
protected:
    // What the rack reports, as its own change of a byte parameter.
    void RackSays(UWORD parameter, UBYTE value)
    {
        // The change is made at the rack's end and reaches the screen later, through the core and
        // the manager. A caller has to poll for its effect with Until.
        cSyscallPollLocker lock;
        mRack->ChangeByte(parameter, value);
    }
    // Input `input` at AMM channel `index` of AMM 1.
    void Put(int input, int index)
    {
        Manager()->PerformInputToAMMAssignTasks({{AMM_1, UBYTE(index), AMMInputAssignFixtureDetail::Input(input)}});
        // The strip at index % 8 shows this index just while its bank is the selected one, so the
        // wait suits indices 0 to 7 with the first bank. It ends at once if the strip had a
        // channel before.
        ASSERT_TRUE(Until([&] { return mPage->GetChannelControls(index % 8)->GetChannel() != nullptr; }));
    }
    // Eight overviews to a bank: index 31 is overview 7 of bank 3.
    cAMMChannelOverview *Overview(int index) const { return mPage->GetBank(index / 8)->GetOverview(index % 8); }
    void SetAMMs(int amms)
    {
        Manager()->SetNumberOfAMMs(UBYTE(amms));
        ASSERT_TRUE(Until([&] {
            // The place of the last bank depends on the number of AMMs, so it is the sign that the
            // page has laid itself out anew. If the bank is there already, the wait ends at once.
            return mPage->GetBank(7)->x() == AMMScreenTestDetail::Truncated(cAMMForm::BankX(amms, 7), S());
        })) << amms;
    }
};

TEST_P(AMMScreen, ShowsItsPanelsBanksAndGroupsWhereTheyBelong)
{
    using namespace AMMScreenTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(mPage->size(), Scaled(0, 0, 770, 502).size());
    EXPECT_EQ(mPage->GetInputAssignSwitch()->geometry(), Scaled(548, 10, 100, 30));
    EXPECT_EQ(mPage->GetSetupSwitch()->geometry(), Scaled(658, 10, 100, 30));
    EXPECT_EQ(mPage->GetSetupSwitch()->objectName(), QStringLiteral("SetupSwitch"));
    for (int i = 0; i < 8; ++i)
    {
        // The strips are 96 apart, so strip 7 starts at 673 before scaling. Just the corner is
        // compared, so the width and height given do not matter.
        EXPECT_EQ(mPage->GetChannelControls(i)->pos(), Scaled(1 + 96 * i, 3, 1, 1).topLeft()) << i;
        EXPECT_EQ(mPage->GetChannelControls(i)->objectName(), QStringLiteral("AMMChannelControl%1").arg(i));
        EXPECT_EQ(mPage->GetChannelControls(i)->GetAMMChannelIndex(), i);
        // The first bank is selected from the start, which is why the strips begin with indices 0
        // to 7.
        EXPECT_EQ(mPage->GetBank(i)->AppearsSelected(), i == 0) << i;
        EXPECT_EQ(mPage->GetBank(i)->GetPressArea()->objectName(), QStringLiteral("AMMOvervewWidget%1").arg(i));
    }
    EXPECT_FALSE(mPage->GetNOMModeSwitch()->isVisible());
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"AMMSetupForm"});
    EXPECT_EQ(mPage->GetSetupForm(), nullptr) << "made on the first Setup press";

    // The rack's mode and the number of AMMs set the overview panel.
    struct sCase
    {
        int mAMMs;
        bool mNOM;
        int mBackground;
    };
    // Backgrounds 0 to 2 belong to NOM and 3 to 5 to D-Classic, in the order one, two and four
    // AMMs. Four AMMs in D-Classic are therefore 3 + 2 = 5.
    for (const sCase &c : {sCase{4, true, 2}, sCase{2, true, 1}, sCase{1, true, 0}, sCase{4, false, 5},
                           sCase{2, false, 4}, sCase{1, false, 3}})
    {
        RackSays(A::RACK_MODE, c.mNOM ? 1 : 0);
        // The switch is not visible on the page, but its state follows the rack's mode, so it
        // shows when the change has arrived.
        ASSERT_TRUE(Until([&] { return mPage->GetNOMModeSwitch()->GetState() == (c.mNOM ? 1 : 0); }));
        ASSERT_NO_FATAL_FAILURE(SetAMMs(c.mAMMs));
        const std::string at = std::to_string(c.mAMMs) + (c.mNOM ? " NOM" : " D-Classic");
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(mPage->GetBank(b)->pos(), QPoint(Truncated(cAMMForm::BankX(c.mAMMs, b), S()), Truncated(17, S())))
                << at << " bank " << b;
        for (int a = 0; a < 4; ++a)
        {
            const bool used = a < c.mAMMs;
            EXPECT_EQ(mPage->GetGroup(a)->isVisibleTo(mPage), used) << at << " group " << a;
            // A hidden group has no place that matters, so just the groups in use are compared.
            if (!used)
                continue;
            EXPECT_EQ(mPage->GetGroup(a)->pos(),
                      QPoint(Nearest(cAMMForm::GroupX(c.mAMMs, a), S()), Nearest(118, S())))
                << at << " group " << a;
            EXPECT_EQ(mPage->GetBestMicSwitch(a)->isVisibleTo(mPage), c.mNOM) << at;
            // In NOM the bypass switch stands at the left edge of its group. In D-Classic, where
            // the best mic switch is hidden, it moves in by 34, which is 51 pixels at 1.5.
            EXPECT_EQ(mPage->GetBypassSwitch(a)->x(), c.mNOM ? 0 : Nearest(34, S())) << at;
        }
        // Checks every background and not just the expected one, so one left over from the case
        // before would be noticed.
        for (int i = 0; i < cAMMForm::BACKGROUNDS; ++i)
            EXPECT_EQ(mPage->GetOverviewBackground(i)->isVisibleTo(mPage), i == c.mBackground) << at << " " << i;
        EXPECT_EQ(mPage->GetNOMLogo()->isVisibleTo(mPage), c.mNOM);
        EXPECT_EQ(mPage->GetDClassicLogo()->isVisibleTo(mPage), !c.mNOM);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(mPage->GetChannelControls(i)->IsNOMMode(), c.mNOM) << at;
    }
    // GroupX gives places before scaling, so these hold at both scalings. Three AMMs are not a
    // layout the page has, and the answer is -1.
    EXPECT_EQ(cAMMForm::GroupX(1, 0), 320);
    EXPECT_EQ(cAMMForm::GroupX(2, 1), 511);
    EXPECT_EQ(cAMMForm::GroupX(3, 0), -1);

    // The overview panel's colour around the banks, and the texts fit.
    const QImage shot = mPage->grab().toImage();
    // Two pixels to the left of the first bank, so the sample is taken from the panel around it
    // and not from the bank itself.
    const QPoint panel = mPage->GetBank(0)->mapTo(mPage, QPoint(-2, 2));
    EXPECT_EQ(QColor(shot.pixel(panel)), QColor(163, 185, 195));
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mPage, QStringLiteral("AMM"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(AMMScreen, ChannelStripAndOverviewFollowTheInputAtTheirIndex)
{
    using namespace AMMScreenTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    cAMMChannelControls *strip = mPage->GetChannelControls(0);
    cAMMChannelOverview *overview = Overview(0);
    // Empty: the disabled look, no square colours, no links.
    EXPECT_FALSE(strip->ShowsActiveBackground());
    EXPECT_EQ(strip->GetDescription(), QStringLiteral("Empty"));
    EXPECT_TRUE(overview->ShowsEmpty());
    EXPECT_FALSE(overview->DrawsRole());
    EXPECT_EQ(overview->GetStateColour(), cAMMChannelOverview::EmptyColour());
    EXPECT_EQ(overview->GetStateColour().alpha(), 150);

    cChannel *channel = cUIManagerHolder::Instance()->GetChannelManager()->GetChannel(Input(2));
    ASSERT_NE(channel, nullptr);
    // Named before it is assigned, so the strip picks the name up when it links to the channel.
    // The rename further down tests the other order.
    channel->SetName(QStringLiteral("Vocals Left"));
    ASSERT_NO_FATAL_FAILURE(Put(2, 0));
    // Input 2 counts from 0 and is shown as 3, and the name is cut to its first five letters:
    // "Vocals Left" becomes "Vocal". The shorter "Bass" later shows in full.
    ASSERT_TRUE(Until([&] { return strip->GetDescription() == QStringLiteral("3: Vocal"); }))
        << strip->GetDescription().toStdString();
    EXPECT_TRUE(strip->ShowsActiveBackground());
    // The strip and the overview link to the channel separately, so one being ready does not mean
    // that the other is.
    ASSERT_TRUE(Until([&] { return overview->GetChannel() == channel; }));
    EXPECT_FALSE(overview->ShowsEmpty());
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(strip->GetMeterBackground(a)->isVisibleTo(strip), a == 0) << "AMM 1's meter colour only";

    // Off: chair and solo cannot be pressed, the meter is dimmed.
    RackSays(UWORD(A::RACK_CHANNEL_ACTIVE + 2), 0);
    ASSERT_TRUE(Until([&] { return overview->GetStateColour() == QColor(0, 0, 0); }));
    EXPECT_FALSE(strip->GetChairSwitch()->isEnabled());
    EXPECT_FALSE(strip->GetSoloSwitch()->isEnabled());
    EXPECT_TRUE(strip->MeterDimmed());
    // On and open.
    RackSays(UWORD(A::RACK_CHANNEL_ACTIVE + 2), 1);
    ASSERT_TRUE(Until([&] { return overview->GetStateColour() == QColor(0x20, 0xFF, 0x20); }));
    EXPECT_TRUE(strip->GetChairSwitch()->isEnabled());
    EXPECT_FALSE(strip->MeterDimmed());
    EXPECT_FALSE(overview->MeterDimmed());
    // Muted.
    RackSays(UWORD(A::RACK_AMM_MUTE + 2), 1);
    ASSERT_TRUE(Until([&] { return overview->GetStateColour() == QColor(0xFF, 0, 0); }));
    EXPECT_TRUE(overview->MeterDimmed());
    EXPECT_TRUE(Until([&] { return strip->GetSpeakerOff()->isVisibleTo(strip) && strip->MeterDimmed(); }));
    // Taken back so that the mute does not hide the colours of the later steps. The last check of
    // this block relies on the channel being on and unmuted.
    RackSays(UWORD(A::RACK_AMM_MUTE + 2), 0);
    // NOM roles: solo before chair; none in D-Classic.
    RackSays(A::RACK_MODE, 1);
    RackSays(UWORD(A::RACK_CHAIR + 2), 1);
    // Chair alone gives green. With solo set as well the colour turns yellow, although the chair
    // is still set.
    ASSERT_TRUE(Until([&] { return overview->GetRoleColour() == QColor(0x32, 0xC8, 0x32); }));
    RackSays(UWORD(A::RACK_SOLO + 2), 1);
    ASSERT_TRUE(Until([&] { return overview->GetRoleColour() == QColor(0xF1, 0xC4, 0x0F); }));
    EXPECT_TRUE(strip->GetChairSwitch()->isVisibleTo(strip));
    EXPECT_FALSE(strip->GetPriorityFader()->isVisibleTo(strip));
    RackSays(A::RACK_MODE, 0);
    // Chair and solo are both still set at the rack here, so black shows that D-Classic ignores
    // them.
    ASSERT_TRUE(Until([&] { return overview->GetRoleColour() == QColor(0, 0, 0); }));
    EXPECT_TRUE(Until([&] { return !strip->GetChairSwitch()->isVisibleTo(strip); }));
    // The priority fader is for D-Classic and the chair switch for NOM, so the strip shows one or
    // the other.
    EXPECT_TRUE(strip->GetPriorityFader()->isVisibleTo(strip));
    EXPECT_TRUE(strip->GetPriorityLabel()->isVisibleTo(strip));
    // The priority's copy/paste/reset highlight has all four corners curved.
    const auto *highlight = strip->findChild<cCPRHighlightWidget *>(QStringLiteral("PriorityHighlight"));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->GetRoundedCornerFlags(), cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                                      cColouredWidget::CORNER_BOTTOM_LEFT |
                                                      cColouredWidget::CORNER_BOTTOM_RIGHT);
    // Bypass of its AMM covers everything.
    RackSays(UWORD(A::RACK_BYPASS + 0), 1);
    ASSERT_TRUE(Until([&] { return overview->GetStateColour() == QColor(0xFF, 0xFF, 0x00); }));
    EXPECT_TRUE(Until([&] { return strip->GetBypassedOverlay()->isVisibleTo(strip); }));
    RackSays(UWORD(A::RACK_BYPASS + 0), 0);
    // Green again without another change of the channel: the bypass had covered its state and not
    // altered it.
    ASSERT_TRUE(Until([&] { return overview->GetStateColour() == QColor(0x20, 0xFF, 0x20); }));

    // A rename reaches the description.
    channel->SetName(QStringLiteral("Bass"));
    EXPECT_TRUE(Until([&] { return strip->GetDescription() == QStringLiteral("3: Bass"); }))
        << strip->GetDescription().toStdString();

    // Taken off its index: the old links go, so the rack's changes of that
    // input no longer reach the strip.
    Manager()->PerformInputToAMMAssignTasks({{AMM_1, 0, UNUSED_CHANNEL_KEY}});
    ASSERT_TRUE(Until([&] { return strip->GetDescription() == QStringLiteral("Empty"); }));
    EXPECT_TRUE(Until([&] { return overview->ShowsEmpty(); }));
    // The rack then reports the opposite of what the switch shows, so a link left behind would be
    // seen as a change.
    const UBYTE before = strip->GetOnSwitch()->GetState();
    RackSays(UWORD(A::RACK_CHANNEL_ACTIVE + 2), before != 0 ? 0 : 1);
    // Nothing is expected to happen, so there is no condition to poll for. The change just gets
    // time to arrive before the switch is looked at again.
    Settle();
    EXPECT_EQ(strip->GetOnSwitch()->GetState(), before) << "still linked to the input it no longer shows";
}

TEST_P(AMMScreen, StereoChannelAtAnIndexShowsTheDisabledLookAndIsTraced)
{
    using AMMInputAssignFixtureDetail::Input;
    ASSERT_NO_FATAL_FAILURE(Build({4}));
    int stereo = -1;
    for (int input = 0; input < 64 && stereo < 0; ++input)
        if (cChannel *channel = Holder()->GetChannelManager()->GetChannel(Input(input)))
            if (channel->IsStereo() && channel->IsVisible())
                stereo = input;
    ASSERT_GE(stereo, 0) << "no stereo input";
    // Made before the assignment, because the trace is written while the strip takes the channel.
    cTraceCollector traces;
    // Put waits until the strip has a channel, so the strip does take the stereo one and merely
    // shows it as disabled.
    ASSERT_NO_FATAL_FAILURE(Put(stereo, 1));
    EXPECT_TRUE(Until([&] { return traces.Count(QStringLiteral("Channel controls should only have mono channels")) > 0; }));
    EXPECT_FALSE(mPage->GetChannelControls(1)->ShowsActiveBackground());
}

TEST_P(AMMScreen, BypassSwitchReachesTheRackAndTheOverviewsFollow)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Put(2, 0));
    // Drops the messages of the assignment, so that what follows comes from the bypass switch.
    mRack->Take();
    cSwitchWidget *bypass = mPage->GetBypassSwitch(0);
    ASSERT_TRUE(bypass->isVisible());
    const UBYTE before = bypass->GetState();
    QTest::mouseClick(bypass, Qt::LeftButton);
    ASSERT_TRUE(Until([&] { return !SentToRack(AutoMicMixerProtocol::RACK_BYPASS).empty() || bypass->GetState() != before; }));
    EXPECT_NE(bypass->GetState(), before);
    // The press toggles, so the manager's value must be the opposite of the state before it.
    EXPECT_TRUE(Until([&] { return Manager()->GetMirroredValue(cUIAutoMicMixerManager::P_BYPASS) == (before ? 0 : 1); }));
    EXPECT_TRUE(Until([&] {
        // Two answers are compared: bypass yellow is expected just when the switch was off before
        // the press. So the check holds whichever state the rack began with.
        return (Overview(0)->GetStateColour() == QColor(0xFF, 0xFF, 0x00)) == (before == 0);
    }));
}

TEST_P(AMMScreen, FromFourAMMsToOneKeepsTheBankAndRelinksTheSameIndices)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(SetAMMs(4));
    QTest::mouseClick(mPage->GetBank(3)->GetPressArea(), Qt::LeftButton);
    ASSERT_EQ(mPage->GetSelectedBank(), 3);
    // With four AMMs index 24 would lie in the second block of 16, yet no AMM is reported, since
    // the number comes from the assigned input and not from the index.
    EXPECT_EQ(mPage->GetChannelControls(0)->GetAMMNumber(), AMM_NONE) << "empty";
    ASSERT_NO_FATAL_FAILURE(SetAMMs(1));
    EXPECT_EQ(mPage->GetSelectedBank(), 3);
    EXPECT_TRUE(mPage->GetBank(3)->AppearsSelected());
    // Bank 3 begins at 3 * 8 = 24, with one AMM as with four, so the strips keep their indices 24
    // to 31.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(mPage->GetChannelControls(i)->GetAMMChannelIndex(), 24 + i);
    EXPECT_EQ(mPage->GetGroup(0)->pos().x(), AMMScreenTestDetail::Nearest(320, S()));
    for (int a = 1; a < 4; ++a)
        EXPECT_FALSE(mPage->GetGroup(a)->isVisibleTo(mPage));
}

TEST_P(AMMScreen, BankPressesAndTheSetupPage)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cAMMOverviewWidget *bank = mPage->GetBank(3);
    QSignalSpy pressed(bank, &cAMMOverviewWidget::Pressed);
    // On one of its overviews too: they let presses through.
    const QPoint onOverview = bank->GetOverview(4)->geometry().center();
    // childAt leaves out children that are transparent for mouse events, so it finds what a real
    // press would hit: the press area and not the overview drawn there.
    QWidget *hit = bank->childAt(onOverview);
    EXPECT_EQ(hit, bank->GetPressArea());
    ASSERT_NE(hit, nullptr);
    // The point is mapped to the press area's own coordinates, so the click lands on the same spot
    // of the screen.
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(bank, onOverview));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<UBYTE>(), 3);
    EXPECT_EQ(mPage->GetSelectedBank(), 3);
    // The last strip of bank 3 has index 3 * 8 + 7 = 31.
    EXPECT_EQ(mPage->GetChannelControls(7)->GetAMMChannelIndex(), 31);
    EXPECT_EQ(bank->GetOverview(7)->GetName(),
              std::string(cControlData::ApplyPrefix(mPage->GetTouchScreenType(), "AMM Channel Overview Widget 31")));

    // Setup on: the setup page once, at (0, 3), in place of the strips.
    QTest::mouseClick(mPage->GetSetupSwitch(), Qt::LeftButton);
    ASSERT_EQ(mPage->GetSetupSwitch()->GetState(), 1);
    cAMMSetupForm *setup = mPage->GetSetupForm();
    ASSERT_NE(setup, nullptr);
    // Not scaled: the page sits three pixels down at 1.5 as well.
    EXPECT_EQ(setup->pos(), QPoint(0, 3));
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(mPage->GetChannelPanel()->isVisible());
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"AMMSetupSubForm"});
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(setup, QStringLiteral("AMM setup"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();

    // The selected bank only turns Setup off.
    QTest::mouseClick(bank->GetPressArea(), Qt::LeftButton);
    EXPECT_EQ(mPage->GetSetupSwitch()->GetState(), 0);
    EXPECT_FALSE(setup->isVisible());
    EXPECT_TRUE(mPage->GetChannelPanel()->isVisible());
    EXPECT_EQ(mPage->GetSelectedBank(), 3);
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"AMMSetupForm"});
    // With Setup on, another bank brings back the strips and selects it.
    QTest::mouseClick(mPage->GetSetupSwitch(), Qt::LeftButton);
    // Setup off hid the page without deleting it, so the pointer is still good and the same object
    // is shown.
    EXPECT_EQ(mPage->GetSetupForm(), setup) << "built once";
    QTest::mouseClick(mPage->GetBank(5)->GetPressArea(), Qt::LeftButton);
    EXPECT_EQ(mPage->GetSetupSwitch()->GetState(), 0);
    EXPECT_EQ(mPage->GetSelectedBank(), 5);
    EXPECT_TRUE(mPage->GetBank(5)->AppearsSelected());
    EXPECT_FALSE(mPage->GetBank(3)->AppearsSelected());
}

// The page has no help name of its own: its help path is its tag alone, so
// the AMM tab's bubbles are looked up under the tag.
TEST_P(AMMScreen, TheHelpPathHoldsThePagesTagAndNoNameOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_TRUE(mPage->GetHelpName().isEmpty());
    // Built anew on each call, so the second check sees the tag that the Setup switch has changed.
    const auto path = [&] {
        QStringList entries = cUserInterfaceDialog::BuildHelpPath(mPage);
        // Empty entries are taken out, so the comparison is about the tag and not about how a
        // missing name is listed.
        entries.removeAll(QString());
        return entries;
    };
    EXPECT_EQ(path(), QStringList{"AMMSetupForm"});
    QTest::mouseClick(mPage->GetSetupSwitch(), Qt::LeftButton);
    ASSERT_EQ(mPage->GetSetupSwitch()->GetState(), 1);
    EXPECT_EQ(path(), QStringList{"AMMSetupSubForm"});
}

TEST_P(AMMScreen, SetupPageModePairAndTheRackFrequencies)
{
    namespace A = AutoMicMixerProtocol;
    ASSERT_NO_FATAL_FAILURE(Build());
    QTest::mouseClick(mPage->GetSetupSwitch(), Qt::LeftButton);
    // Asked for after the press, because the page makes its setup form on the first one and
    // returns null before that.
    cAMMSetupForm *setup = mPage->GetSetupForm();
    ASSERT_NE(setup, nullptr);
    Settle();
    RackSays(A::RACK_MODE, 1);
    ASSERT_TRUE(Until([&] { return setup->GetNOMModeSwitch()->GetState() == 1; }));
    // The two switches work as a pair, so NOM going on has to turn D-Classic off without a message
    // of its own.
    EXPECT_EQ(setup->GetDClassicSwitch()->GetState(), 0);
    EXPECT_TRUE(setup->GetNOMSettingsPanel()->isVisible());
    EXPECT_TRUE(setup->GetChairPanel()->isVisible());
    EXPECT_EQ(setup->GetNOMSettingsPanel()->objectName(), QStringLiteral("NOMSettingsPanel"));

    // D-Classic pressed: NOM off, the NOM panels hidden, and the rack told.
    mRack->Take();
    QTest::mouseClick(setup->GetDClassicSwitch(), Qt::LeftButton);
    // Checked straight after the click without a wait: the switches and panels of the setup page
    // change at once. The manager and the mode switch of the AMM page follow later, so they are
    // polled for.
    EXPECT_EQ(setup->GetDClassicSwitch()->GetState(), 1);
    EXPECT_EQ(setup->GetNOMModeSwitch()->GetState(), 0);
    EXPECT_FALSE(setup->GetNOMSettingsPanel()->isVisible());
    EXPECT_FALSE(setup->GetChairPanel()->isVisible());
    EXPECT_TRUE(Until([&] { return Manager()->GetMirroredValue(cUIAutoMicMixerManager::P_MODE) == 0; }));
    EXPECT_TRUE(Until([&] { return mPage->GetNOMModeSwitch()->GetState() == 0; })) << "the page's mode follows";
    // NOM again.
    QTest::mouseClick(setup->GetNOMModeSwitch(), Qt::LeftButton);
    EXPECT_EQ(setup->GetNOMModeSwitch()->GetState(), 1);
    EXPECT_EQ(setup->GetDClassicSwitch()->GetState(), 0);
    EXPECT_TRUE(setup->GetChairPanel()->isVisible());

    // The HPF word from the rack shows in its value widget.
    {
        // This parameter is a word, while RackSays reports bytes, so the change is made here with
        // the lock taken by hand.
        cSyscallPollLocker lock;
        mRack->Change(A::RACK_SC_HPF, AMMSetupFormProtocol::HPF_MAXIMUM);
    }
    // The protocol's maximum has to land on the widget's top level, which shows that both scales
    // end at the same point.
    EXPECT_TRUE(Until([&] { return setup->GetHPF()->GetLevel() == setup->GetHPF()->GetMaximumLevel(); }));
}

// Needed although the base fixture has its own: googletest treats the derived fixture as a
// separate suite, and its tests would not run without values of their own.
INSTANTIATE_TEST_SUITE_P(Scalings, AMMScreen, testing::Values(1.0, 1.5));
