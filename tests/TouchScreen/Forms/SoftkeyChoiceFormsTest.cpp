// The soft-key pickers of a mute group, the automatic mic mixer function
// and the A-D input sources offscreen: what each shows, the values they
// refuse with their traces, setters that stay quiet against user choices
// that tell once, and their driver names.
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

namespace SoftkeyChoiceFormsTestDetail
{
// Compares the whole text exactly, case included. findChildren looks through all descendants, not
// just direct children, and takes hidden ones too, so a match says that the label exists, not that
// it can be seen.
bool HasLabel(QWidget *widget, const QString &text)
{
    for (const cTextDisplay *shown : widget->findChildren<cTextDisplay *>())
        if (shown->GetText() == text)
            return true;
    return false;
}
} // namespace SoftkeyChoiceFormsTestDetail

// Puts the four forms on one page, each built and shown afresh for every test. A test may
// therefore leave a form in any state, and the start values can be checked before anything has
// touched them.
class SoftkeyChoiceFormsTest : public SoftkeySubFormFixture
{
protected:
    // The base is set up first, since the forms below are built on its mPage.
    void SetUp() override
    {
        SoftkeySubFormFixture::SetUp();
        mAMM = new cAMMSoftkeyForm(mPage.get(), QStringLiteral("SoftkeySetupForm AMM"), FormTestControlData(),
                                   mPage.get());
        // The name ends in a space, and so does the next form's. The forms keep it, which is why
        // the driver names expected further down have two spaces before "ABCD".
        mChannel = new cABCDChannelSoftkeyForm(mPage.get(), QStringLiteral("SoftkeySetupForm "),
                                               FormTestControlData(), mPage.get());
        mAll = new cABCDSetAllSoftkeyForm(mPage.get(), QStringLiteral("SoftkeySetupForm "), FormTestControlData(),
                                          mPage.get());
        mMuteGroup = new cMuteGroupSelectForm(QStringLiteral("SoftkeySetupForm MuteGroup"), FormTestControlData(),
                                              mPage.get());
        // A widget counts as visible only once it and its parents are shown. Without this loop
        // each isVisible() check in the tests would be false whatever the form had chosen to show.
        // The casts give the braced list one common type.
        for (QWidget *form : {static_cast<QWidget *>(mAMM), static_cast<QWidget *>(mChannel),
                              static_cast<QWidget *>(mAll), static_cast<QWidget *>(mMuteGroup)})
            form->show();
    }

    cAMMSoftkeyForm *mAMM = nullptr; // the page's
    cABCDChannelSoftkeyForm *mChannel = nullptr;
    cABCDSetAllSoftkeyForm *mAll = nullptr;
    cMuteGroupSelectForm *mMuteGroup = nullptr;
};

// Nothing is reset or set before the checks, so the values read here are those the constructors
// leave.
TEST_F(SoftkeyChoiceFormsTest, TheFormsHaveTheirSizesListsStartValuesAndDriverNames)
{
    EXPECT_EQ(mAMM->size(), QSize(220, 150));
    EXPECT_EQ(mChannel->size(), QSize(478, 100));
    EXPECT_EQ(mAll->size(), QSize(478, 100));
    EXPECT_EQ(mMuteGroup->size(), QSize(121, 85));
    EXPECT_TRUE(SoftkeyChoiceFormsTestDetail::HasLabel(mAMM, "AMM Function"));
    EXPECT_TRUE(SoftkeyChoiceFormsTestDetail::HasLabel(mMuteGroup, "Mute Group:"));
    // The counts are asserted, not just expected, so that a list that came out short ends the test
    // before an entry beyond it is read.
    ASSERT_EQ(mAMM->GetList(0)->Count(), 2);
    EXPECT_EQ(mAMM->GetList(0)->GetUserControl()->GetItemDescriptionAtIndex(1), "Channel Active");
    // The two source lists are offset by one. This one has "Disable ABCD" in front, so its index
    // is the source's value: index 2 is source B. The set-all list starts with "Source A", so
    // there the value is the index plus one: index 2 is source C.
    ASSERT_EQ(mChannel->GetList(0)->Count(), 5);
    EXPECT_EQ(mChannel->GetList(0)->GetUserControl()->GetItemDescriptionAtIndex(0), "Disable ABCD");
    ASSERT_EQ(mAll->GetList(0)->Count(), 4);
    EXPECT_EQ(mAll->GetList(0)->GetUserControl()->GetItemDescriptionAtIndex(0), "Source A");
    EXPECT_EQ(mAMM->GetMode(), cAMMSoftControl::AMM_MODE_IN_OUT);
    EXPECT_EQ(mAMM->GetAMMNumber(), AMM_1);
    EXPECT_EQ(mAMM->GetInputNumber(), 0);
    EXPECT_EQ(mChannel->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_EQ(mAll->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);
    // The box starts on the lowest number it takes; the mute groups are the DCA channels 24 to 31.
    EXPECT_EQ(mMuteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));

    // A driver's name is "Pr ", the name given to the form, a space and the driver's own part. The
    // form's name ends in "AMM" and the driver's part starts with it, hence the word twice.
    EXPECT_STREQ(mAMM->GetListDriver(0)->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm AMM AMM Softkey Mode Select Driver");
    EXPECT_STREQ(mAMM->GetAMMNumberDriver()->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm AMM AMM Softkey AMM Number Driver");
    EXPECT_STREQ(mAMM->GetInputNumberDriver()->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm AMM AMM Softkey Input Number Driver");
    EXPECT_STREQ(mChannel->GetListDriver(0)->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm  ABCD Source Select Driver");
    EXPECT_STREQ(mAll->GetListDriver(0)->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm  ABCD Softkey Set All Driver");
    EXPECT_STREQ(mMuteGroup->GetChannelNumberDriver()->GetAudioObject()->GetName(),
                 "Pr SoftkeySetupForm MuteGroup Channel Number Driver");
}

// The form holds a mode, an AMM number and an input number, but shows just one of the numbers at a
// time: the AMM number for in/out, the input number for channel active. Both stay settable
// whichever is shown.
TEST_F(SoftkeyChoiceFormsTest, TheAMMFormShowsTheNumberItsModeNeedsAndRefusesValuesBeyondItsRanges)
{
    mAMM->Reset();
    EXPECT_TRUE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_FALSE(mAMM->GetInputNumberComponent()->isVisible());
    // Made after the reset, so whatever that does is not in the counts below.
    QSignalSpy changes(mAMM, &cChoiceListsForm::FormControlsChanged);
    mAMM->SetMode(cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE);
    EXPECT_EQ(mAMM->GetList(0)->CurrentIndex(), 1);
    EXPECT_FALSE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_TRUE(mAMM->GetInputNumberComponent()->isVisible());

    cTraceCollector traces;
    // Both values are refused with one trace each, and the old value stays. For the input number
    // 128 is the first one too many, as 127 is accepted below.
    mAMM->SetAMMNumber(eAMMNumber(4));
    mAMM->SetInputNumber(128);
    EXPECT_EQ(traces.Count("Invalid AMMM number: 4"), 1);
    EXPECT_EQ(traces.Count("Invalid Input Number: 128"), 1);
    EXPECT_EQ(mAMM->GetAMMNumber(), AMM_1);
    EXPECT_EQ(mAMM->GetInputNumber(), 0);
    mAMM->SetInputNumber(127);
    mAMM->SetAMMNumber(AMM_3);
    // The drivers are read only after settling, so that they have had time to follow the setters.
    Settle();
    EXPECT_EQ(mAMM->GetInputNumber(), 127);
    EXPECT_EQ(mAMM->GetInputNumberDriver()->GetSelectedData(), 127);
    EXPECT_EQ(mAMM->GetAMMNumberDriver()->GetSelectedData(), UWORD(AMM_3));
    // Covers the mode, the two refused values and the two accepted ones, since all were set after
    // the spy was made.
    EXPECT_EQ(changes.count(), 0) << "setters never tell";

    // The user's choices tell once each; choosing the same mode is none.
    mAMM->GetList(0)->SetCurrentIndex(0);
    // Choosing in the list stands for the user's touch. It has to switch the mode, swap the
    // visible number and tell once.
    EXPECT_EQ(mAMM->GetMode(), cAMMSoftControl::AMM_MODE_IN_OUT);
    EXPECT_TRUE(mAMM->GetAMMNumberComponent()->isVisible());
    EXPECT_EQ(changes.count(), 1);
    // Index 0 is the mode already set, so the count must stay at 1.
    mAMM->ModeChanged(0);
    EXPECT_EQ(changes.count(), 1);
    // Data set on the driver stands for a turn of the knob. The form takes the 9 over from its
    // driver, the opposite way to SetInputNumber, and this way is told.
    mAMM->GetInputNumberDriver()->SetSelectedData(9);
    Settle();
    EXPECT_EQ(mAMM->GetInputNumber(), 9);
    EXPECT_EQ(changes.count(), 2);

    // There is no settling before the driver is read, so Reset has to bring the driver to 0 at
    // once and not only the form's own value.
    mAMM->Reset();
    EXPECT_EQ(mAMM->GetInputNumber(), 0);
    EXPECT_EQ(mAMM->GetAMMNumber(), AMM_1);
    EXPECT_EQ(mAMM->GetInputNumberDriver()->GetSelectedData(), 0);
    EXPECT_EQ(cAMMSoftkeyForm::GetModeName(cAMMSoftControl::AMM_MODE_IN_OUT), "AMM In/Out");
    // A mode without a name gives an empty string and a trace of its own, rather than some default
    // name.
    EXPECT_TRUE(cAMMSoftkeyForm::GetModeName(eAMMSoftSettingMode(2)).isEmpty());
    EXPECT_EQ(traces.Count("Unhandled mode: 2"), 1);
}

// The two forms differ in whether "no source" is a value. For a single channel it means ABCD off
// and is accepted; for the set-all form it is refused like any number out of range.
TEST_F(SoftkeyChoiceFormsTest, TheABCDFormsKeepTheirSourceRulesAndNotes)
{
    mChannel->Reset();
    // With ABCD disabled there is nothing to enable, so the note stays hidden until a real source
    // is chosen.
    EXPECT_FALSE(mChannel->GetNote()->isVisible());
    QSignalSpy channelChanges(mChannel, &cChoiceListsForm::FormControlsChanged);
    mChannel->GetList(0)->SetCurrentIndex(2);
    EXPECT_EQ(mChannel->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_B);
    EXPECT_TRUE(mChannel->GetNote()->isVisible());
    EXPECT_EQ(mChannel->GetNote()->GetText(), "This will enable ABCD for a channel if it is not already enabled");
    EXPECT_EQ(channelChanges.count(), 1);
    // The setter hides the note again, yet the count stays at the 1 that came from the choice in
    // the list.
    mChannel->SetActiveInputSource(ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_FALSE(mChannel->GetNote()->isVisible());
    EXPECT_EQ(channelChanges.count(), 1);

    QSignalSpy allChanges(mAll, &cChoiceListsForm::FormControlsChanged);
    cTraceCollector traces;
    // The channel form refuses 5 and the set-all form refuses 0, each with the value in its trace,
    // so the two can be counted apart.
    mChannel->SetActiveInputSource(eActiveInputSource(5));
    mAll->SetActiveInputSource(ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_EQ(traces.Count("Invalid eActiveInputSource: 5"), 1);
    EXPECT_EQ(traces.Count("Invalid eActiveInputSource: 0"), 1);
    EXPECT_EQ(mAll->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);
    // Source C has the value 3 and is at index 2 here, one less than its value.
    mAll->SetActiveInputSource(ACTIVE_INPUT_SOURCE_C);
    EXPECT_EQ(mAll->GetList(0)->CurrentIndex(), 2);
    EXPECT_EQ(allChanges.count(), 0);
    // No selection in the list (-1) is source 0: traced, the value kept.
    mAll->ActiveInputSourceChanged(-1);
    // One trace is from the setter's refusal above, the second from the index -1, as -1 plus one
    // is 0.
    EXPECT_EQ(traces.Count("Invalid eActiveInputSource: 0"), 2);
    EXPECT_EQ(mAll->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_C);
    // Index 3 plus one is 4, source D: the last entry of the list.
    mAll->GetList(0)->SetCurrentIndex(3);
    EXPECT_EQ(mAll->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_D);
    mAll->Reset();
    EXPECT_EQ(mAll->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(mAll->GetList(0)->CurrentIndex(), 0);
    // Unlike the channel form's note, this one is there with the start value too.
    EXPECT_TRUE(mAll->GetNote()->isVisible());
    EXPECT_EQ(mAll->GetNote()->GetText(), "This function affects channels that already have ABCD enabled");

    EXPECT_EQ(cABCDChannelSoftkeyForm::GetActiveInputSourceName(ACTIVE_INPUT_SOURCE_NONE), "Disable ABCD");
    EXPECT_EQ(cABCDSetAllSoftkeyForm::GetActiveInputSourceName(ACTIVE_INPUT_SOURCE_D), "Source D");
    // The name lookup traces a text of its own, "Unhandled" and not "Invalid", so the refusals
    // counted above do not add to this 1.
    EXPECT_TRUE(cABCDSetAllSoftkeyForm::GetActiveInputSourceName(ACTIVE_INPUT_SOURCE_NONE).isEmpty());
    EXPECT_EQ(traces.Count("Unhandled ActiveInputSource: 0"), 1);
}

// The driver works with bare channel numbers, while the form hands out a key of channel type and
// number. The test goes through both ends of the range, 24 and 31, and through refusals on either
// side.
TEST_F(SoftkeyChoiceFormsTest, TheMuteGroupBoxPicksOneOfTheEightGroupsAndRefusesOtherKeys)
{
    QList<sChannelStripKey> keys;
    // Keeps the keys themselves, so that the test can check which key was told and not just how
    // often.
    QObject::connect(mMuteGroup, &cMuteGroupSelectForm::SelectedChannelStripKeyChanged, mMuteGroup,
                     [&keys](sChannelStripKey key) { keys << key; });
    QSignalSpy changes(mMuteGroup, &cMuteGroupSelectForm::FormControlsChanged);
    mMuteGroup->GetChannelNumberDriver()->SetSelectedData(31);
    Settle();
    EXPECT_EQ(mMuteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 31}));
    // Asserted, as the next line reads the first element.
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0], (sChannelStripKey{DCA_CHANNEL, 31}));
    EXPECT_EQ(changes.count(), 1);

    cTraceCollector traces;
    // One key for each way to be wrong: the right number with another type, a number above the
    // range, a number below it. The wrong type is traced with "current selection", the wrong
    // numbers with "current data selection", so the counts do not overlap.
    mMuteGroup->SetSetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 24});
    mMuteGroup->SetSetSelectedChannelStripKey({DCA_CHANNEL, 32});
    mMuteGroup->SetSetSelectedChannelStripKey({DCA_CHANNEL, 3});
    EXPECT_EQ(traces.Count("not available in current selection"), 1);
    EXPECT_EQ(traces.Count("Channel type number 32 not available in current data selection"), 1);
    EXPECT_EQ(traces.Count("Channel type number 3 not available in current data selection"), 1);
    EXPECT_EQ(mMuteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 31}));
    EXPECT_EQ(changes.count(), 1) << "a refused key tells nothing";
    // A valid key set by code reaches the driver as well, and here it is also told, unlike the
    // setters of the other three forms.
    mMuteGroup->SetSetSelectedChannelStripKey({DCA_CHANNEL, 26});
    Settle();
    EXPECT_EQ(mMuteGroup->GetChannelNumberDriver()->GetSelectedData(), 26);
    mMuteGroup->Reset();
    Settle();
    EXPECT_EQ(mMuteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    // The user sees groups counted from one: channel 24 is shown as "1".
    EXPECT_EQ(mMuteGroup->GetChannelNumberDriver()->GetText(), "1");
    // The three are the turn to 31, the stored key 26 and the reset to 24. The refused keys are
    // not among them.
    EXPECT_EQ(changes.count(), 3) << "a stored key and a reset are told as a turn is";
    EXPECT_EQ(keys.size(), 3);
}

TEST_F(SoftkeyChoiceFormsTest, EveryTextFitsItsPlace)
{
    mAMM->Reset();
    // A real source brings up the note, so that its long text is measured too.
    mChannel->SetActiveInputSource(ACTIVE_INPUT_SOURCE_B);
    const auto misfits = TextFit::Check(mPage.get(), QStringLiteral("Soft-key pickers"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

// Derives from the plain sub-form fixture, so the tests build just the forms they need. The factor
// goes to the base constructor and is thus known before SetUp runs.
class SoftkeyChoiceFormsScaledTest : public SoftkeySubFormFixture
{
protected:
    SoftkeyChoiceFormsScaledTest() : SoftkeySubFormFixture(1.5) {}
};

TEST_F(SoftkeyChoiceFormsScaledTest, AtOneAndAHalfTheFormsScaleAndTheirTextsFit)
{
    auto *amm = new cAMMSoftkeyForm(mPage.get(), QStringLiteral("Scaled AMM"), FormTestControlData(), mPage.get());
    auto *all = new cABCDSetAllSoftkeyForm(mPage.get(), QStringLiteral("Scaled "), FormTestControlData(), mPage.get());
    // The AMM form is 225 high at this scale, so 240 puts the second form below it with 15 to
    // spare and neither covers the other.
    all->move(0, 240);
    amm->Reset();
    amm->show();
    all->show();
    // The sizes at factor one times 1.5: 220 x 150 becomes 330 x 225, and 478 x 100 becomes 717 x
    // 150.
    EXPECT_EQ(amm->size(), QSize(330, 225));
    EXPECT_EQ(all->size(), QSize(717, 150));
    // After Reset the AMM number is the one shown; its box must not run over the form's edge.
    EXPECT_TRUE(QRect(QPoint(0, 0), amm->size()).contains(amm->GetAMMNumberComponent()->geometry()));
    const auto misfits = TextFit::Check(mPage.get(), QStringLiteral("Scaled soft-key pickers"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}
