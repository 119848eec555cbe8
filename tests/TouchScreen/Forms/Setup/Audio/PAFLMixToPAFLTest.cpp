// The PAFL page's "Mix to PAFL" panel offscreen: the target mix of the
// applied bus as the rack reports it, its columns of gains and their links,
// its title, and the way a new target is chosen.
#include "Support/TextFit.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLPageFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include <utility>

namespace PAFLMixToPAFLTestDetail
{
namespace G = MainPAFLGainsProtocol;

// One row of the table below: a target with a main mode, and the captions expected in column
// order, empty where the target gets no columns.
struct sColumnsCase
{
    sChannelStripKey mTarget;
    UBYTE mMainMode;
    QStringList mColumns;
};
} // namespace PAFLMixToPAFLTestDetail

using namespace PAFLMixToPAFLTestDetail;

TEST(PAFLMixToPAFLColumnsTest, TheColumnsFollowTheTargetsTypeAndForTheMainsTheMainMode)
{
    const QStringList lr = {"Left", "Right"};
    // Groups, auxes and matrices get one column when mono and two when stereo; only the mains are
    // run through the modes from 0 to 7. Modes 0 and 7 leave the mains without columns, and an
    // input or an FX send has none either.
    const sColumnsCase cases[] = {
        {{MONO_GROUP_CHANNEL, 0}, 1, {"Mono"}},
        {{MONO_AUX_CHANNEL, 3}, 1, {"Mono"}},
        {{MONO_MATRIX_CHANNEL, 0}, 1, {"Mono"}},
        {{STEREO_GROUP_CHANNEL, 1}, 1, lr},
        {{STEREO_AUX_CHANNEL, 2}, 1, lr},
        {{STEREO_MATRIX_CHANNEL, 0}, 1, lr},
        {{MAIN_CHANNEL, 0}, 0, {}},
        {{MAIN_CHANNEL, 0}, 1, lr},
        {{MAIN_CHANNEL, 0}, 2, {"Left", "Right", "Mono Sum"}},
        {{MAIN_CHANNEL, 0}, 3, {"Left", "Right", "Mono"}},
        {{MAIN_CHANNEL, 0}, 4, {"Left", "Right", "Centre"}},
        {{MAIN_CHANNEL, 0}, 5, {"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"}},
        {{MAIN_CHANNEL, 0}, 6, {"Left", "Right", "Centre"}},
        {{MAIN_CHANNEL, 0}, 7, {}},
        {{INPUT_CHANNEL, 0}, 1, {}},
        {{MONO_FX_SEND_CHANNEL, 0}, 1, {}},
    };
    for (const sColumnsCase &test : cases)
    {
        // The counts start with four mono and two stereo groups and include four mono and four
        // stereo auxes, so the group and aux rows name buses that exist: mono aux 3 is the last of
        // its four, stereo group 1 the last of its two.
        const sMixerConfigurationSettings configuration =
            MakeMixerConfiguration(4, 2, 0, 0, 4, 4, test.mMainMode, true, 4, 4, 8);
        EXPECT_EQ(cPAFLForm::MixToPAFLColumnNames(configuration, test.mTarget), test.mColumns)
            << "type " << int(test.mTarget.mChannelStripType) << ", main mode " << int(test.mMainMode);
    }
}

TEST(PAFLMixToPAFLTitleTest, TheTitleNamesTheTargetOrSaysItIsUnavailable)
{
    // The short type names come from cProjectUIUtility, so it is set up before the first title is
    // built. The checks below are EXPECTs, which carry on after a failure, so the CleanUp at the
    // end is still reached.
    cProjectUIUtility::Init();
    const sMixerConfigurationSettings configuration = MakeMixerConfiguration(4, 2, 0, 0, 4, 4, 1, true, 4, 4, 8);
    // The key's number counts from 0 and the title's from 1, so stereo aux 2 reads as 3. The short
    // type name is asked for, not spelled out, so the check holds whatever wording the utility
    // gives.
    EXPECT_EQ(cPAFLForm::MixToPAFLTitle(configuration, {STEREO_AUX_CHANNEL, 2}, "Drums"),
              QStringLiteral("Drums - %1 3  To PAFL")
                  .arg(cProjectUIUtility::GetChannelTypeShortName(STEREO_AUX_CHANNEL, true)));
    EXPECT_EQ(cPAFLForm::MixToPAFLTitle(configuration, {MAIN_CHANNEL, 0}, "LR"), "Mains To PAFL");
    // With four stereo auxes the numbers run from 0 to 3, so 4 is the first that does not exist,
    // and the name passed with it is left out of the title. Main mode 0 makes the mains
    // unavailable in the same way.
    EXPECT_EQ(cPAFLForm::MixToPAFLTitle(configuration, {STEREO_AUX_CHANNEL, 4}, "Gone"), "Unavailable Mix To PAFL");
    EXPECT_EQ(cPAFLForm::MixToPAFLTitle(MakeMixerConfiguration(4, 2, 0, 0, 4, 4, 0, true, 4, 4, 8),
                                        {MAIN_CHANNEL, 0}, "LR"),
              "Unavailable Mix To PAFL");
    cProjectUIUtility::CleanUp();
}

class PAFLMixToPAFLTest : public cPAFLPageFixture
{
protected:
    // The rack reports PAFL `pafl`'s target.
    void RackTargets(int pafl, sChannelStripKey key)
    {
        cSyscallPollLocker lock;
        // The type goes in the high byte and the number in the low one, the same two bytes in the
        // same order as the message the page sends in the Set Mix test.
        mGains->Change(G::Target(pafl), UWORD((key.mChannelStripType << 8) | key.mChannelStripNumber));
    }
    cStyledPanel *Panel() const { return Find<cStyledPanel>("MainsToPAFLPanel"); }
    QList<cValueWidget *> Gains() const
    {
        return mForm->GetColumnHolder()->findChildren<cValueWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    QStringList ColumnNames() const
    {
        // A value widget has a text display of its own, so a search through all descendants could
        // take gain readings for column names. The result follows the holder's child list, which
        // the tests compare with the expected left to right order.
        QStringList names;
        for (const cTextDisplay *label :
             mForm->GetColumnHolder()->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly))
            names << label->GetText();
        return names;
    }
    bool Captions() const
    {
        // isVisibleTo asks whether a label would show if the form did, so the answer does not
        // depend on the form being on screen. One hidden label is enough to make this false.
        return Find<QWidget>("MainsToPAFLLeftLabel")->isVisibleTo(mForm) &&
               Find<QWidget>("MainsToPAFLRightLabel")->isVisibleTo(mForm);
    }
};

TEST_P(PAFLMixToPAFLTest, TheMainsFeedTheBusAtStartWithALeftAndARightColumn)
{
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetTitle(), "Mains To PAFL");
    EXPECT_EQ(mForm->GetTargetMix(), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(ColumnNames(), (QStringList{"Left", "Right"}));
    EXPECT_TRUE(Captions());
    EXPECT_EQ(Find<cTextDisplay>("MainsToPAFLLeftLabel")->GetText(), "PAFL Left");
    EXPECT_FALSE(Find<QWidget>("TargetPAFLMixLabelCross")->isVisibleTo(mForm));
    auto *setMix = Find<cSwitchWidget>("TargetPAFLMixSwitch");
    ASSERT_NE(setMix, nullptr);
    EXPECT_EQ(setMix->GetLabelText(), "Set Mix");
    // At factor 1.5 this is 105 by 41, since 27 x 1.5 = 40.5 rounds up.
    EXPECT_EQ(setMix->size(), QSize(qRound(70 * Factor()), qRound(27 * Factor())));
    for (cValueWidget *gain : Gains())
        EXPECT_EQ(gain->width(), qRound(80 * Factor()));
    // The gain parameters take the column first and the bus second, both from 0. Two columns into
    // the two sides of PAFL 1 make four links, and a count of exactly 1 also rules out a gain
    // linked twice.
    EXPECT_TRUE(Until([&] {
        return Links(*mGains, G::LeftGain(0, 0)) == 1 && Links(*mGains, G::RightGain(0, 0)) == 1 &&
               Links(*mGains, G::LeftGain(1, 0)) == 1 && Links(*mGains, G::RightGain(1, 0)) == 1;
    }));
    EXPECT_EQ(Links(*mGains, G::LeftGain(2, 0)), 0);
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("PAFL"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(PAFLMixToPAFLTest, AStereoAuxTargetIsTitledByItsNameAndLinksItsTwoColumns)
{
    // The fixture's own configuration has two stereo auxes, so number 2 would be unavailable
    // there; this one has four.
    Reconfigure(MakeMixerConfiguration(0, 2, 0, 4, 8, 4, 1, true, 0, 0, 8));
    cUIManagerHolder::Instance()->GetUINameColourManager()->SetName({STEREO_AUX_CHANNEL, 2}, "Drums");
    RackTargets(0, {STEREO_AUX_CHANNEL, 2});
    ASSERT_TRUE(Until([&] { return mForm->GetTargetMix() == sChannelStripKey{STEREO_AUX_CHANNEL, 2}; }));
    EXPECT_EQ(Panel()->GetTitle(), QStringLiteral("Drums - %1 3  To PAFL")
                                       .arg(cProjectUIUtility::GetChannelTypeShortName(STEREO_AUX_CHANNEL, true)));
    EXPECT_EQ(ColumnNames(), (QStringList{"Left", "Right"}));
    EXPECT_TRUE(Until([&] {
        return Links(*mGains, 0x1014) == 1 && Links(*mGains, 0x1050) == 1 && Links(*mGains, 0x100A) == 1;
    }));

    // A rename retitles the panel.
    cUIManagerHolder::Instance()->GetUINameColourManager()->SetName({STEREO_AUX_CHANNEL, 2}, "Keys");
    EXPECT_TRUE(Until([&] { return Panel()->GetTitle().startsWith("Keys - "); }));

    // A repeat of the same target rebuilds nothing.
    QWidget *holder = mForm->GetColumnHolder();
    RackTargets(0, {STEREO_AUX_CHANNEL, 2});
    // No change is expected, so there is nothing to wait for: the core settles and Qt's queued
    // events are delivered before the look. An unchanged holder pointer is the sign that the
    // columns were not rebuilt.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetColumnHolder(), holder);
    // Nor does a target for another bus.
    RackTargets(3, {MONO_AUX_CHANNEL, 0});
    // The control keeps a target for each bus. Its entry for bus 3 shows that the report has
    // arrived; only after that does an unchanged holder prove anything.
    ASSERT_TRUE(Until([&] { return mForm->GetTargetControl()->GetTargetPAFLMixChannel(3).mChannelStripType == MONO_AUX_CHANNEL; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetColumnHolder(), holder);
}

TEST_P(PAFLMixToPAFLTest, SurroundMainsGetSixNarrowColumnsAndNoMainsNoColumns)
{
    Reconfigure(Configuration(5));
    EXPECT_EQ(ColumnNames(), (QStringList{"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"}));
    // Six columns with a left and a right gain each. The count is asserted first because the width
    // loop would pass on an empty list.
    ASSERT_EQ(Gains().size(), 12);
    for (cValueWidget *gain : Gains())
        EXPECT_EQ(gain->width(), qRound(60 * Factor()));
    EXPECT_TRUE(Until([&] { return Links(*mGains, 0x103C) == 1 && Links(*mGains, 0x1078) == 1; }));
    // Every column name fits its narrow column.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, QStringLiteral("PAFL"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();

    Reconfigure(Configuration(0));
    // The target is still the mains, but main mode 0 has none. These checks do not wait, so the
    // page has to be up to date by the time the configuration signal returns.
    EXPECT_EQ(Panel()->GetTitle(), "Unavailable Mix To PAFL");
    EXPECT_TRUE(Find<QWidget>("TargetPAFLMixLabelCross")->isVisibleTo(mForm));
    EXPECT_TRUE(ColumnNames().isEmpty());
    EXPECT_TRUE(Gains().isEmpty());
    EXPECT_FALSE(Captions());
    // The old columns' drivers are gone with their links.
    EXPECT_TRUE(Until([&] { return Links(*mGains, 0x103C) == 0 && Links(*mGains, G::LeftGain(0, 0)) == 0; }));
}

TEST_P(PAFLMixToPAFLTest, SetMixOpensOnTheTargetAndItsApplyGoesThroughTheControlForTheAppliedBus)
{
    RackTargets(0, {MONO_GROUP_CHANNEL, 1});
    ASSERT_TRUE(Until([&] { return mForm->GetTargetMix() == sChannelStripKey{MONO_GROUP_CHANNEL, 1}; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    mGains->Clear();
    emit Find<cSwitchWidget>("TargetPAFLMixSwitch")->Released();
    cChannelSelectPopup *popup = mForm->GetTargetMixSelectPopup();
    EXPECT_TRUE(popup->IsDisplayed());
    EXPECT_TRUE(Until([&] { return popup->mSelectedKey == sChannelStripKey{MONO_GROUP_CHANNEL, 1}; }));
    popup->mSelectedKey = sChannelStripKey{STEREO_GROUP_CHANNEL, 0};
    emit popup->ApplyPressed();
    EXPECT_TRUE(Until([&] {
        // One message and no more, under bus 0 because PAFL 1 is the applied bus. Its payload is
        // the type byte followed by the number byte.
        const std::vector<sReceived> sent = mGains->ReceivedWithMethod(G::Target(0));
        return sent.size() == 1 && sent[0].mPayload == std::vector<UBYTE>{STEREO_GROUP_CHANNEL, 0};
    }));
    // The panel follows once the control reports its own change.
    EXPECT_TRUE(Until([&] { return mForm->GetTargetMix() == sChannelStripKey{STEREO_GROUP_CHANNEL, 0}; }));
    // No RackTargets call came after the apply, so the page took the new target from its own
    // control.
    EXPECT_EQ(ColumnNames(), (QStringList{"Left", "Right"}));
}

TEST_P(PAFLMixToPAFLTest, ANewBusShowsItsOwnTargetAndLinksItsGains)
{
    RackTargets(1, {MONO_AUX_CHANNEL, 0});
    // The target of bus 1 arrives while PAFL 1 is still applied. Waiting for it here lets the
    // checks after the turn read the target and columns at once.
    ASSERT_TRUE(Until([&] { return mForm->GetTargetControl()->GetTargetPAFLMixChannel(1).mChannelStripType == MONO_AUX_CHANNEL; }));
    TurnTo(2);
    ASSERT_TRUE(Applied());
    EXPECT_EQ(mForm->GetTargetMix(), (sChannelStripKey{MONO_AUX_CHANNEL, 0}));
    EXPECT_EQ(ColumnNames(), (QStringList{"Mono"}));
    // A mono target has one column, so bus 1 gets a left and a right gain for column 0, and the
    // link to the old bus has to go.
    EXPECT_TRUE(Until([&] {
        return Links(*mGains, G::LeftGain(0, 1)) == 1 && Links(*mGains, G::RightGain(0, 1)) == 1 &&
               Links(*mGains, G::LeftGain(0, 0)) == 0;
    }));
}

// The gains are levels: their bottom, -40 dB, is off, which travels as the
// word 0 both ways and reads "-Inf".
TEST_P(PAFLMixToPAFLTest, AGainTurnedFullyDownSendsOffAndAReceivedOffShowsItAtTheBottom)
{
    // Each driver is paired with the parameter it should be linked to on bus 0: a left gain from
    // the second column and a right gain from the first.
    const std::pair<cUserControlDriverWrapper *, UWORD> gains[] = {
        {mForm->GetLeftGainDriver(1), G::LeftGain(1, 0)},
        {mForm->GetRightGainDriver(0), G::RightGain(0, 0)},
    };
    for (const auto &gain : gains)
    {
        const UWORD parameter = gain.second;
        ASSERT_NE(gain.first, nullptr) << parameter;
        // The driver's parent is the value widget it serves, which is how the test gets from one
        // to the other.
        auto *value = qobject_cast<cValueWidget *>(gain.first->parent());
        ASSERT_NE(value, nullptr) << parameter;
        const auto shown = [value] { return value->GetTextDisplay()->GetText(); };
        const auto rackSends = [&](UWORD word) {
            cSyscallPollLocker lock;
            mGains->Change(parameter, word);
        };
        ASSERT_TRUE(Until([&] { return Links(*mGains, parameter) == 1; })) << parameter;
        // A control's first tick only primes it; the program ticks from the start.
        ASSERT_TRUE(cCoreRunner::Tick());

        // From -16.0 dB the user turns it fully down.
        rackSends(0x7000);
        // Both words used here fit 256 steps per dB with 0x8000 at 0 dB: 0x7000 is 28672, and
        // 28672 / 256 - 128 = -16. The position runs evenly from -40 dB to 0 dB, so (-16 + 40) /
        // 40 = 0.6. On that scale -40 dB would be 0x5800, yet the bottom sends 0.
        ASSERT_TRUE(Until([&] { return shown() == "-16.0"; })) << shown().toStdString();
        EXPECT_NEAR(value->GetPosition(), 0.6f, 1e-4f);
        mGains->Clear();
        value->SetCurrentPos(0.0f);
        // The control's ticks read the touch.
        EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return !mGains->ReceivedWithMethod(parameter).empty(); }))
            << parameter;
        const std::vector<sReceived> sent = mGains->ReceivedWithMethod(parameter);
        ASSERT_EQ(sent.size(), 1u) << parameter;
        ASSERT_EQ(sent[0].mPayload.size(), 2u);
        EXPECT_EQ(sent[0].Word(0), 0) << parameter;
        EXPECT_TRUE(Until([&] { return shown() == "-Inf"; })) << shown().toStdString();
        EXPECT_EQ(value->GetText(), "-Inf  dB");

        // The rack's off puts it back at its bottom from -8.0 dB, and no
        // word goes back.
        rackSends(0x7800);
        // Without this step up, the gain would already read "-Inf" and the check after the off
        // would pass with nothing received. The position is (-8 + 40) / 40 = 0.8.
        ASSERT_TRUE(Until([&] { return shown() == "-8.0"; })) << shown().toStdString();
        EXPECT_NEAR(value->GetPosition(), 0.8f, 1e-4f);
        mGains->Clear();
        rackSends(0);
        EXPECT_TRUE(Until([&] { return shown() == "-Inf"; })) << shown().toStdString();
        EXPECT_EQ(value->GetPosition(), 0.0f);
        // A word sent back would need ticks to leave, so the control gets four of them before the
        // empty list is taken as proof.
        for (int tick = 0; tick < 4; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
        EXPECT_TRUE(mGains->ReceivedWithMethod(parameter).empty()) << parameter;
        EXPECT_EQ(shown(), "-Inf");
    }
}

// Every case runs at both screen factors, which is why the expected sizes are multiplied by
// Factor().
INSTANTIATE_TEST_SUITE_P(Factors, PAFLMixToPAFLTest, testing::Values(1.0, 1.5));
