// The set-up sub-forms' pickers offscreen: the channel picker's type list
// and number from the represented data, its validity against the mixer and
// input configuration, its mute-group variant, and the mute group,
// automatic mic mixer and A-D source pickers with their defaults and the
// traces of values they refuse.
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <memory>

namespace ChannelSelectFormTestDetail
{
// The order matters, because the tests address these types by their place in the list: 0 is the
// mono group, 1 the input and 2 the DCA. The mute-group variant adds its own entry behind them, at
// 3. The count passed beside the array in sChannelTypes has to stay equal to its length.
const eChannelStripType MIXES[] = {MONO_GROUP_CHANNEL, INPUT_CHANNEL, DCA_CHANNEL};
// There is no DCA type here, so in the mute-group variant a DCA key can land only on the added
// mute-group entry. The input comes first, which makes input 0 the strip a fresh or reset form
// shows.
const eChannelStripType STRIPS[] = {INPUT_CHANNEL, MAIN_CHANNEL};

// One row of the stored-key test: mAsked is handed to the form and mChosen is the key it must
// report afterwards. The two differ when the form replaces or refuses the number.
struct sKeyCase
{
    // Becomes the suffix of the generated test's name, so it must be unique among the rows and
    // hold only letters, digits and underscores, as GoogleTest requires.
    const char *mName;
    bool mWithMuteGroups;
    sChannelStripKey mAsked;
    sChannelStripKey mChosen;
    const char *mTrace; // null: none
};

// The expectations hold for the rack ASetKeyTakesItsStandInOrIsTraced sets up. A quiet replacement
// and a refusal can end on the same key: main 1 gives main 0 in both variants, but only the
// mute-group variant traces it. DCA 32 ends on 24 because the type moves to the mute-group entry,
// whose first number is 24, before the number is refused.
const sKeyCase KEY_CASES[] = {
    {"RightOfAStereoPairGivesTheLeftInput", false, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 0}, nullptr},
    {"MonoInputStays", false, {INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 3}, nullptr},
    {"SecondMainOnOneMainGivesMainZero", false, {MAIN_CHANNEL, 1}, {MAIN_CHANNEL, 0}, nullptr},
    {"InputBeyondTheRangeIsTraced", false, {INPUT_CHANNEL, 200}, {INPUT_CHANNEL, 0},
     "Channel type number 200 not available in current data selection"},
    {"MuteVariantRightOfAStereoPairGivesTheLeftInput", true, {INPUT_CHANNEL, 1}, {INPUT_CHANNEL, 0}, nullptr},
    {"MuteVariantHasNoMainRule", true, {MAIN_CHANNEL, 1}, {MAIN_CHANNEL, 0},
     "Channel type number 1 not available in current data selection"},
    {"MuteVariantMuteGroupBeyondEightIsTraced", true, {DCA_CHANNEL, 32}, {DCA_CHANNEL, 24},
     "Channel type number 32 not available in current data selection"},
};
} // namespace ChannelSelectFormTestDetail

class ChannelSelectFormTest : public SoftkeySubFormFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the form below is built on mPage.
        SoftkeySubFormFixture::SetUp();
        mForm = new cChannelSelectForm(mPage.get(), QStringLiteral("Test Channel"), mPage.get());
        mForm->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Channel Type"));
        // isVisible() on the cross can be true only when its ancestors are shown too, so the tests
        // that expect the cross to appear depend on this call.
        mForm->show();
    }

    cChannelSelectForm *mForm = nullptr; // the page's
};

// Walks one form through a choice of type, a turn of the number, a stored key, a repeated type
// list and a reset. The FormControlsChanged count runs on through the steps, so each expected
// count is one above the last.
TEST_F(ChannelSelectFormTest, TheTypeListOffersTheGivenTypesInOrderAndStartsOnTheFirstStrip)
{
    cListSelectionWidget *types = mForm->GetChannelTypeSelect();
    // Stops the test here if the list is short, since the following lines read and choose entries
    // by index.
    ASSERT_EQ(types->Count(), 3);
    EXPECT_EQ(types->GetUserControl()->GetItemDescriptionAtIndex(1),
              cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true));
    EXPECT_EQ(mForm->GetCaption()->GetText(), "Channel Type");
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 0}));
    EXPECT_TRUE(mForm->IsSelectionValid());
    EXPECT_FALSE(mForm->GetValidImage()->isVisible());

    QList<eChannelStripType> typeChanges;
    QObject::connect(mForm, &cChannelSelectForm::SelectedTypeChanged, mForm,
                     [&typeChanges](eChannelStripType type) { typeChanges << type; });
    QSignalSpy userChanges(mForm, &cChannelSelectForm::FormControlsChanged);
    // Index 1 of MIXES is the input type. A change of type also puts the number at that type's
    // first strip, hence input 0.
    types->SetCurrentIndex(1);
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 0}));
    EXPECT_EQ(typeChanges, QList<eChannelStripType>{INPUT_CHANNEL});
    EXPECT_EQ(userChanges.count(), 1);
    // A turn of the number is told once, and so is a stored key.
    mForm->GetChannelNumberDriver()->SetSelectedData(5);
    // Key and count are read after Settle, so a second notice arriving late would push the count
    // past 2 and be noticed.
    Settle();
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 5}));
    EXPECT_EQ(userChanges.count(), 2);
    mForm->SetSelectedChannelStripKey({INPUT_CHANNEL, 7});
    Settle();
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 7}));
    EXPECT_EQ(userChanges.count(), 3);

    // The same types keep the choice and the caption; Reset goes back to
    // the first.
    mForm->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Other"));
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 7}));
    EXPECT_EQ(mForm->GetCaption()->GetText(), "Channel Type");
    // Passing true locks the list on the one type. This call also replaces the offered types, so
    // the Reset below goes to DCA 0, the first strip of the new list, and not back to the mono
    // groups, and it unlocks the list.
    mForm->SetChannelType(DCA_CHANNEL, QStringLiteral("Channel Type"), true);
    EXPECT_FALSE(mForm->GetChannelTypeSelect()->isEnabled());
    mForm->Reset();
    EXPECT_TRUE(mForm->GetChannelTypeSelect()->isEnabled());
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 0}));
}

TEST_F(ChannelSelectFormTest, AKeyOfATypeNotOfferedIsTracedAndChangesNothing)
{
    // Starts away from the default strip: had the refused key sent the form back to its first
    // strip, number 0 would show up in place of 1.
    mForm->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 1});
    cTraceCollector traces;
    mForm->SetSelectedChannelStripKey({MAIN_CHANNEL, 0});
    // The trace gives the type as its enum value, which is 8 for MAIN_CHANNEL.
    EXPECT_EQ(traces.Count("Channel type 8 not available in current selection"), 1);
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_FALSE(mForm->HasChannelStripType(MAIN_CHANNEL));
    EXPECT_TRUE(mForm->HasChannelStripType(DCA_CHANNEL));
}

// Unlike a type that is not offered, an offered type is chosen before its number is looked up. The
// refused number therefore leaves the type list moved: to index 1 for the no-strip type, then back
// to 0 for the PAFL type.
TEST_F(ChannelSelectFormTest, AKeyOfAnOfferedTypeWithoutNumbersIsTracedAndItsTypeStaysChosen)
{
    // The PAFL type has no number list, the no-strip type an empty one.
    const eChannelStripType NUMBERLESS[] = {MONO_PAFL_CHANNEL, NO_CHANNEL_STRIP};
    mForm->SetChannelTypes(sChannelTypes{NUMBERLESS, 2}, QStringLiteral("Channel Type"));
    cTraceCollector traces;
    mForm->SetSelectedChannelStripKey({NO_CHANNEL_STRIP, 3});
    EXPECT_EQ(traces.Count("Channel type number 3 not available in current data selection"), 1);
    EXPECT_EQ(mForm->GetChannelTypeSelect()->CurrentIndex(), 1);
    mForm->SetSelectedChannelStripKey({MONO_PAFL_CHANNEL, 2});
    EXPECT_EQ(traces.Count("Channel type number 2 not available in current data selection"), 1);
    EXPECT_EQ(mForm->GetChannelTypeSelect()->CurrentIndex(), 0);
}

TEST_F(ChannelSelectFormTest, AStripTheConfigurationLacksStaysChosenAndIsInvalid)
{
    // The rack has two mono groups: a third is not there.
    QSignalSpy validity(mForm, &cChannelSelectForm::SelectionValidityChanged);
    // Numbers count from 0, so 2 is the third mono group. The picker's range holds it although the
    // rack does not, which is why it is kept and marked with the cross instead of being refused
    // with a trace.
    mForm->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 2});
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 2}));
    EXPECT_FALSE(mForm->IsSelectionValid());
    EXPECT_TRUE(mForm->GetValidImage()->isVisible());
    ASSERT_FALSE(validity.isEmpty());
    EXPECT_FALSE(validity.last().at(0).toBool());

    // The second input of a stereo pair is no strip of its own.
    mForm->SetSelectedChannelStripKey({INPUT_CHANNEL, 1});
    EXPECT_TRUE(mForm->IsSelectionValid());
    // The selection itself is left alone from here on. Input 1 was valid as a strip of its own and
    // turns invalid once the new rack pairs it with input 0, so validity must be worked out from
    // the current configuration and not remembered from the time of choosing.
    UseRack(SoftkeySubFormTestDetail::TestRack(2, 2, 0));
    cProjectUIUtility::InputConfigurationChanged();
    EXPECT_FALSE(cChannelSelectForm::IsKeyInCurrentConfig({INPUT_CHANNEL, 1}));
    EXPECT_TRUE(cChannelSelectForm::IsKeyInCurrentConfig({INPUT_CHANNEL, 0}));
    // Input 3 lies outside the pair of inputs 0 and 1 and is still a strip by itself.
    EXPECT_TRUE(cChannelSelectForm::IsKeyInCurrentConfig({INPUT_CHANNEL, 3}));
    EXPECT_FALSE(mForm->IsSelectionValid());
}

// Mute groups have no channel type of their own: they are DCA keys 24 to 31. The form has to pick
// between the plain DCA entry and the mute-group entry by the number alone.
TEST_F(ChannelSelectFormTest, TheMuteGroupVariantOffersTheEightMuteGroupsAfterTheTypes)
{
    auto *form = new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Test Mutes"), mPage.get());
    form->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Channel Type"));
    ASSERT_EQ(form->GetChannelTypeSelect()->Count(), 4);
    EXPECT_EQ(form->GetChannelTypeSelect()->GetUserControl()->GetItemDescriptionAtIndex(3), "Mute Group");
    // 26 is two above the first mute group, 24, so the label reads 26 - 24 + 1 = 3.
    form->SetSelectedChannelStripKey({DCA_CHANNEL, 26});
    EXPECT_TRUE(form->IsMuteGroupSelected());
    EXPECT_EQ(form->GetChannelTypeSelect()->CurrentIndex(), 3);
    EXPECT_EQ(form->GetChannelName()->GetText(), "Mute Group 3");
    EXPECT_TRUE(form->IsSelectionValid());
    // The same channel type with a number below 24 belongs to the plain DCA entry at index 2.
    form->SetSelectedChannelStripKey({DCA_CHANNEL, 1});
    EXPECT_FALSE(form->IsMuteGroupSelected());
    EXPECT_EQ(form->GetChannelTypeSelect()->CurrentIndex(), 2);
    cTraceCollector traces;
    // 40 is past the last mute group, 31. The key chosen before, DCA 1, must survive the refusal.
    form->SetSelectedChannelStripKey({DCA_CHANNEL, 40});
    EXPECT_EQ(traces.Count("Channel type number 40 not available in current data selection"), 1);
    EXPECT_EQ(form->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 1}));
}

// Takes the four pickers through their starting values, refused values, accepted values and Reset.
// The refusals run in one batch, and afterwards the selections are checked to be what they were.
TEST_F(ChannelSelectFormTest, ThePickersStartOnTheirDefaultsAndRefuseValuesBeyondTheirLists)
{
    auto *muteGroup = new cMuteGroupSelectForm(QStringLiteral("Test MuteGroup"), FormTestControlData(), mPage.get());
    EXPECT_EQ(muteGroup->GetChannelNumberDriver()->GetSelectedData(), 24);
    auto *amm = new cAMMSoftkeyForm(mPage.get(), QStringLiteral("Test AMM"), FormTestControlData(), mPage.get());
    auto *channelSource =
        new cABCDChannelSoftkeyForm(mPage.get(), QStringLiteral("Test "), FormTestControlData(), mPage.get());
    auto *allSource = new cABCDSetAllSoftkeyForm(mPage.get(), QStringLiteral("Test "), FormTestControlData(), mPage.get());
    // These three share the cChoiceListsForm base and can be looped over. The mute-group picker is
    // checked apart, through its key.
    for (cChoiceListsForm *form : std::initializer_list<cChoiceListsForm *>{amm, channelSource, allSource})
        for (int list = 0; list < form->ListCount(); ++list)
            EXPECT_EQ(form->GetList(list)->CurrentIndex(), 0) << form->objectName().toStdString();
    EXPECT_EQ(muteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    EXPECT_EQ(amm->GetMode(), cAMMSoftControl::AMM_MODE_IN_OUT);
    EXPECT_EQ(amm->GetAMMNumber(), AMM_1);
    EXPECT_EQ(amm->GetInputNumber(), 0);
    // The bounds are inclusive, so 128 entries from 0 end at 127. That makes the 128 passed to
    // SetInputNumber below the first number past the end.
    EXPECT_EQ(amm->GetInputNumberDriver()->GetMax() - amm->GetInputNumberDriver()->GetMin() + 1, 128);
    EXPECT_EQ(channelSource->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);
    // The source list of one channel has an entry for no source ahead of A to D, while the set-all
    // list has just the four. So ACTIVE_INPUT_SOURCE_NONE is the default of the first and a
    // refused value for the second.
    EXPECT_EQ(channelSource->GetList(0)->Count(), 5);
    EXPECT_EQ(allSource->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(allSource->GetList(0)->Count(), 4);

    cTraceCollector traces;
    // 24 is a good mute-group number, so only the type can cause this refusal. The next call turns
    // it round, with a good type and a number one past 31.
    muteGroup->SetSetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 24});
    muteGroup->SetSetSelectedChannelStripKey({DCA_CHANNEL, 32});
    amm->SetAMMNumber(AMM_NONE);
    amm->SetInputNumber(128);
    amm->SetMode(eAMMSoftSettingMode(2));
    allSource->SetActiveInputSource(ACTIVE_INPUT_SOURCE_NONE);
    channelSource->SetActiveInputSource(eActiveInputSource(5));
    EXPECT_EQ(traces.Count("Channel type 2 not available in current selection"), 1);
    EXPECT_EQ(traces.Count("Channel type number 32 not available in current data selection"), 1);
    EXPECT_EQ(traces.Count("Invalid AMMM number: 4"), 1);
    EXPECT_EQ(traces.Count("Invalid Input Number: 128"), 1);
    EXPECT_EQ(traces.Count("Unhandled mode: 2"), 1);
    // Two, because the set-all picker refusing no source and the channel picker refusing 5 both
    // write this text.
    EXPECT_EQ(traces.Count("Invalid eActiveInputSource"), 2);
    EXPECT_EQ(muteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    EXPECT_EQ(amm->GetAMMNumber(), AMM_1);
    EXPECT_EQ(allSource->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);

    // A setter shows the value without telling it as the user's; a choice
    // in a list is the user's.
    QSignalSpy ammChanges(amm, &cChoiceListsForm::FormControlsChanged);
    amm->SetInputNumber(9);
    Settle();
    EXPECT_EQ(amm->GetInputNumberDriver()->GetSelectedData(), 9);
    EXPECT_EQ(ammChanges.count(), 0);
    // The driver's data count from 0 while the AMM names count from 1, so 3 stands for AMM_4.
    amm->GetAMMNumberDriver()->SetSelectedData(3);
    Settle();
    EXPECT_EQ(amm->GetAMMNumber(), AMM_4);
    EXPECT_EQ(ammChanges.count(), 1);
    // With no entry for no source in this list, index 3 is D; in the channel picker's list the
    // same index would be C.
    allSource->GetList(0)->SetCurrentIndex(3);
    EXPECT_EQ(allSource->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_D);
    muteGroup->GetChannelNumberDriver()->SetSelectedData(31);
    Settle();
    EXPECT_EQ(muteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 31}));
    muteGroup->Reset();
    allSource->Reset();
    amm->Reset();
    EXPECT_EQ(muteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    EXPECT_EQ(allSource->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(amm->GetInputNumber(), 0);
}

TEST_F(ChannelSelectFormTest, TheLayoutHoldsTheTypeTheNumberTheNamePanelAndTheCross)
{
    EXPECT_EQ(mForm->size(), QSize(478, 85));
    // Looks a child up by its object name. A missing child gives an empty rectangle, so a renamed
    // widget fails the comparison instead of crashing the test on a null pointer.
    const auto geometryOf = [&](const char *name) {
        auto *widget = mForm->findChild<QWidget *>(QLatin1String(name));
        return widget != nullptr ? widget->geometry() : QRect();
    };
    // The type part ends at 190 and the number part starts at 200, which leaves a gap of 10.
    EXPECT_EQ(geometryOf("mChannelTypeComponent").width(), 190);
    EXPECT_EQ(geometryOf("mChannelNumberCompenent").x(), 200);
    // Panels and images keep their names without the member prefix.
    EXPECT_EQ(geometryOf("LCDColourPanel"), QRect(330, 25, 120, 30));
    // 460 + 18 = 478, so the cross ends flush with the form's right edge.
    EXPECT_EQ(geometryOf("ValidImage"), QRect(460, 31, 18, 18));
    EXPECT_TRUE(mForm->GetColourPanel()->GetStyle().startsWith("GREY_INNER_SUB_PANEL"));
    EXPECT_EQ(mForm->GetChannelTypeSelect()->size(), QSize(190, 35));
    auto *number = mForm->findChild<cLabeledComponent *>(QStringLiteral("mChannelNumberCompenent"));
    ASSERT_NE(number, nullptr);
    bool labelled = false;
    // The label's text display sits somewhere below the component without a name known here, so
    // the whole subtree is searched for its text.
    for (const cTextDisplay *text : number->findChildren<cTextDisplay *>())
        labelled = labelled || text->GetText() == "Channel Number";
    EXPECT_TRUE(labelled);
    // The name has to be a child of the colour panel so that it lies on the strip's colour and
    // moves with the panel.
    EXPECT_EQ(mForm->GetChannelName()->parentWidget(), mForm->GetColourPanel());
}

// The form listens at the name and colour manager for the strip it shows. Changing the selection
// must move that registration, and destroying the form must end it, or the manager would keep
// calling a form that shows another strip or no longer exists.
TEST_F(ChannelSelectFormTest, TheChosenStripsNameAndColourFollowRenamesAndLateNewsOfAnotherStripIsDropped)
{
    cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager();
    ASSERT_NE(names, nullptr);
    mForm->SetSelectedChannelStripKey({INPUT_CHANNEL, 5});
    EXPECT_TRUE(mForm->IsListening());
    EXPECT_EQ(mForm->GetChannelName()->GetText(), names->GetName({INPUT_CHANNEL, 5}));
    // Told at once, and shown once the GUI thread takes the queued call.
    names->SetName({INPUT_CHANNEL, 5}, QStringLiteral("Vocal"));
    names->SetColour({INPUT_CHANNEL, 5}, eLCDBacklightColours(3));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetChannelName()->GetText(), "Vocal");
    EXPECT_EQ(mForm->GetColourPanel()->GetForeground(), cProjectUIUtility::GetQColour(eLCDBacklightColours(3)));

    // News of the strip chosen before, arriving late, leaves the label.
    mForm->SetSelectedChannelStripKey({INPUT_CHANNEL, 4});
    const QString shown = mForm->GetChannelName()->GetText();
    cTraceCollector traces;
    // Calls the listener method directly, standing in for a notice sent before the registration
    // moved. The form compares the key with its current strip, so it traces the mismatch and keeps
    // the label.
    mForm->NameChanged({INPUT_CHANNEL, 5}, QStringLiteral("Late"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetChannelName()->GetText(), shown);
    EXPECT_EQ(traces.Count("Linked to unknown Channel Strip Key"), 1);
    // The manager's list holds listener base pointers. The cast gives the form's address as that
    // base, which the search needs because the form has more than one base class.
    EXPECT_FALSE(names->GetNameListeners({INPUT_CHANNEL, 5}).contains(static_cast<cNameChangeListener *>(mForm)));

    // A mute group is not followed.
    auto *mutes = new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Test Mutes"), mPage.get());
    mutes->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Channel Type"));
    mutes->SetSelectedChannelStripKey({DCA_CHANNEL, 24});
    EXPECT_FALSE(mutes->IsListening());
    EXPECT_EQ(mutes->GetColourPanel()->GetForeground(), cProjectUIUtility::GetQColour(eLCDBacklightColours(0)));

    // A picker gone while listening is off the manager's lists, and a call
    // queued for it is dropped.
    auto *gone = new cChannelSelectForm(mPage.get(), QStringLiteral("Test Gone"), mPage.get());
    gone->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Channel Type"));
    gone->SetSelectedChannelStripKey({INPUT_CHANNEL, 6});
    // Shows that the form really was registered; without this, its absence after the delete would
    // prove nothing.
    ASSERT_TRUE(names->GetNameListeners({INPUT_CHANNEL, 6}).contains(gone));
    gone->NameChanged({INPUT_CHANNEL, 6}, QStringLiteral("Queued"));
    delete gone;
    EXPECT_FALSE(names->GetNameListeners({INPUT_CHANNEL, 6}).contains(static_cast<cNameChangeListener *>(gone)));
    EXPECT_FALSE(names->GetColourListeners({INPUT_CHANNEL, 6}).contains(static_cast<cColourChangeListener *>(gone)));
    // Runs the event loop once the receiver is gone. Qt discards calls still queued for a
    // destroyed object, so the notice for input 6 must not be run.
    QCoreApplication::processEvents();
}

// Derives from the shared fixture and not from ChannelSelectFormTest, because here the form must
// be built after the rack is changed and its class depends on the row.
class ChannelSelectFormKeyTest : public SoftkeySubFormFixture,
                                 public testing::WithParamInterface<ChannelSelectFormTestDetail::sKeyCase>
{
};

TEST_P(ChannelSelectFormKeyTest, ASetKeyTakesItsStandInOrIsTraced)
{
    using namespace ChannelSelectFormTestDetail;
    const sKeyCase &c = GetParam();
    // Inputs 1 and 2 are a stereo pair; the rack has one main. The range
    // shows the pair by its left input, so a stored key of the right input
    // picks the pair there, as the number box shows it.
    UseRack(SoftkeySubFormTestDetail::TestRack(2, 2, 0));
    cProjectUIUtility::InputConfigurationChanged();
    cProjectUIUtility::MixerConfigurationChanged();
    // The form has a parent as well as this owner. The pointer is local, so the form is destroyed
    // first and takes itself off mPage's children, and it is not deleted twice.
    std::unique_ptr<cChannelSelectForm> form(
        c.mWithMuteGroups ? new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Test Keys"), mPage.get())
                          : new cChannelSelectForm(mPage.get(), QStringLiteral("Test Keys"), mPage.get()));
    form->SetChannelTypes(sChannelTypes{STRIPS, 2}, QStringLiteral("Channel Type"));
    // The rows with main keys need a number range for the mains; without one they would fail for a
    // reason that has nothing to do with the key rules.
    ASSERT_FALSE(cProjectUIUtility::GetRepresentedData(MAIN_CHANNEL) == nullptr);
    cTraceCollector traces;
    form->SetSelectedChannelStripKey(c.mAsked);
    EXPECT_EQ(form->GetSelectedChannelStripKey(), c.mChosen);
    EXPECT_EQ(form->IsSelectionValid(), cChannelSelectForm::IsKeyInCurrentConfig(c.mChosen));
    // This form is never shown, so isVisible() would be false whatever its state.
    // isVisibleTo(form) tells whether the cross would appear if the form were shown.
    EXPECT_EQ(form->GetValidImage()->isVisibleTo(form.get()), !form->IsSelectionValid());
    // A row without a trace checks for the words common to the type refusal and the number
    // refusal, so neither may occur.
    if (c.mTrace != nullptr)
        EXPECT_EQ(traces.Count(c.mTrace), 1);
    else
        EXPECT_EQ(traces.Count("not available"), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChannelSelectFormKeyTest, testing::ValuesIn(ChannelSelectFormTestDetail::KEY_CASES),
                         [](const testing::TestParamInfo<ChannelSelectFormTestDetail::sKeyCase> &info) {
                             // Without this the generated tests would carry row numbers, and a
                             // failure would not tell which rule it concerns.
                             return std::string(info.param.mName);
                         });

TEST_F(ChannelSelectFormTest, ANumberChangeTellsTheKeyItsNameAndItsValidity)
{
    QList<sChannelStripKey> keys;
    QObject::connect(mForm, &cChannelSelectForm::SelectedChannelStripKeyChanged, mForm,
                     [&keys](sChannelStripKey key) { keys << key; });
    QList<bool> validity;
    QObject::connect(mForm, &cChannelSelectForm::SelectionValidityChanged, mForm,
                     [&validity](bool valid) { validity << valid; });
    // Brings the form to a known strip; the lists are then cleared so that what they hold
    // afterwards comes from the turn of the number.
    mForm->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 0});
    keys.clear();
    validity.clear();
    mForm->GetChannelNumberDriver()->SetSelectedData(1);
    Settle();
    // Calling last() on an empty list is not allowed, hence the ASSERT ahead of it.
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.last(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_EQ(mForm->GetChannelName()->GetText(), Names()->GetName({MONO_GROUP_CHANNEL, 1}));
    ASSERT_FALSE(validity.isEmpty());
    EXPECT_TRUE(validity.last());
    // The rack has two mono groups.
    mForm->GetChannelNumberDriver()->SetSelectedData(2);
    Settle();
    EXPECT_EQ(keys.last(), (sChannelStripKey{MONO_GROUP_CHANNEL, 2}));
    EXPECT_FALSE(validity.last());
    EXPECT_TRUE(mForm->GetValidImage()->isVisible());


    mForm->DisableChannelNumberBox(true);
    EXPECT_FALSE(mForm->GetChannelNumberComponent()->isEnabled());
    mForm->DisableChannelNumberBox(false);
    EXPECT_TRUE(mForm->GetChannelNumberComponent()->isEnabled());
}

TEST_F(ChannelSelectFormTest, AMixerConfigurationChangeKeepsANumberTheNewRangeHolds)
{
    mForm->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 1});
    // This rack has four mono groups, so number 1 stays in range and number 3, the fourth, is
    // valid at the end of the test.
    UseRack(SoftkeySubFormTestDetail::TestRack(4, 2));
    // The represented data are renewed before the signal goes out, so a form that reads its range
    // again on the signal finds the new one.
    cProjectUIUtility::MixerConfigurationChanged();
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    Settle();
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 1}));
    EXPECT_EQ(mForm->GetChannelNumberDriver()->GetSelectedData(), 1);
    EXPECT_EQ(mForm->GetChannelTypeSelect()->CurrentIndex(), 0);
    mForm->SetSelectedChannelStripKey({MONO_GROUP_CHANNEL, 3});
    EXPECT_TRUE(mForm->IsSelectionValid());
}

// The embedding form weighs its Apply state again after a configuration
// change, above all when the range lost the strip and the picker moved.
TEST_F(ChannelSelectFormTest, AMixerConfigurationChangeTellsTheEmbeddingFormToWeighItsControlsAgain)
{
    using namespace ChannelSelectFormTestDetail;
    // Starts from the default rack and changes just the main mix, then announces it. The sequence
    // must be complete on each call: rack, represented data, signal, and Settle before the caller
    // checks the result.
    const auto configure = [](UBYTE mainMixMode, bool stereoMain) {
        sRackConfiguration rack = SoftkeySubFormTestDetail::TestRack();
        rack.mMixerConfiguration.mMainMixMode = eMainMixMode(mainMixMode);
        rack.mMixerConfiguration.mMainLRStereo = stereoMain;
        UseRack(rack);
        cProjectUIUtility::MixerConfigurationChanged();
        emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
        Settle();
    };
    // Left and right as two mains.
    configure(MAIN_MIX_MODE_LR, false);
    mForm->SetChannelTypes(sChannelTypes{STRIPS, 2}, QStringLiteral("Channel Type"));
    mForm->SetSelectedChannelStripKey({MAIN_CHANNEL, 1});
    ASSERT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 1}));
    // Made after the key is stored, so the counts below begin with the first configuration change.
    QSignalSpy weigh(mForm, &cChannelSelectForm::FormControlsChanged);

    // One stereo main: the right main is gone from the range.
    configure(MAIN_MIX_MODE_LR, true);
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 0})) << "the strip is gone";
    EXPECT_EQ(weigh.count(), 1) << "a dropped strip";

    // The rack is the same as before, yet the form must tell its embedder again: a configuration
    // change can alter validity even when the key stays.
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    Settle();
    EXPECT_EQ(mForm->GetSelectedChannelStripKey(), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(weigh.count(), 2) << "a kept strip";

    // With no types offered there is nothing to weigh.
    auto *empty = new cChannelSelectForm(mPage.get(), QStringLiteral("Test Empty"), mPage.get());
    QSignalSpy none(empty, &cChannelSelectForm::FormControlsChanged);
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    Settle();
    EXPECT_EQ(none.count(), 0);
}

// The place of the mute-group entry follows from the number of types given: behind one type it
// would be 1, behind the two here it is 2. Compare index 3 with the three types of MIXES.
TEST_F(ChannelSelectFormTest, WithTwoTypesTheMuteGroupEntryIsThirdAndKeepsTheListsEnabledState)
{
    using namespace ChannelSelectFormTestDetail;
    auto *form = new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Test Two"), mPage.get());
    form->SetChannelType(INPUT_CHANNEL, QStringLiteral("Channel Type"), true);
    EXPECT_FALSE(form->GetChannelTypeSelect()->isEnabled());
    // Here the caption does change, since the offered types differ from the single one before; the
    // repeated list in the first test keeps its old caption.
    form->SetChannelTypes(sChannelTypes{STRIPS, 2}, QStringLiteral("Two Types"));
    EXPECT_FALSE(form->GetChannelTypeSelect()->isEnabled()) << "the mute-group variant leaves the list as it was";
    EXPECT_EQ(form->GetCaption()->GetText(), "Two Types");
    ASSERT_EQ(form->GetChannelTypeSelect()->Count(), 3);
    EXPECT_EQ(form->GetChannelTypeSelect()->GetUserControl()->GetItemDescriptionAtIndex(2), "Mute Group");
    // Choosing the entry in the list, not by a key, must also give a full key, which starts at the
    // first mute group.
    form->GetChannelTypeSelect()->SetCurrentIndex(2);
    EXPECT_EQ(form->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
    cUserControlDataRepresenter *number = form->GetChannelNumberDriver();
    EXPECT_EQ(number->GetSelectedData(), 24);
    // 31 is the last number inside the range; 23 and 32 are its neighbours outside, so both ends
    // are pinned.
    EXPECT_TRUE(number->IsDataRepresentedWithinBounds(31));
    EXPECT_FALSE(number->IsDataRepresentedWithinBounds(23));
    EXPECT_FALSE(number->IsDataRepresentedWithinBounds(32));
    form->Reset();
    EXPECT_TRUE(form->GetChannelTypeSelect()->isEnabled());
    EXPECT_EQ(form->GetSelectedChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 0}));
}

TEST_F(ChannelSelectFormTest, NewTypesAStoredKeyAndAResetTellTheEmbeddingFormToWeighItsControlsAgain)
{
    using namespace ChannelSelectFormTestDetail;
    // The count runs on through the test. SetUp offered MIXES, so the first call with STRIPS is a
    // real change and the second is not.
    QSignalSpy weigh(mForm, &cChannelSelectForm::FormControlsChanged);
    mForm->SetChannelTypes(sChannelTypes{STRIPS, 2}, QStringLiteral("Channel Type"));
    EXPECT_EQ(weigh.count(), 1) << "new types";
    mForm->SetChannelTypes(sChannelTypes{STRIPS, 2}, QStringLiteral("Channel Type"));
    EXPECT_EQ(weigh.count(), 1) << "the same types change nothing";
    mForm->SetSelectedChannelStripKey({INPUT_CHANNEL, 4});
    EXPECT_EQ(weigh.count(), 2) << "a stored key";
    {
        cTraceCollector traces;
        mForm->SetSelectedChannelStripKey({DCA_CHANNEL, 0});
        EXPECT_EQ(weigh.count(), 2) << "a type not offered changes nothing";
    }
    mForm->Reset();
    EXPECT_EQ(weigh.count(), 3) << "a reset";
    mForm->SetChannelType(DCA_CHANNEL, QStringLiteral("Channel Type"), true);
    EXPECT_EQ(weigh.count(), 4) << "one type";

    // The mute-group picker tells the key before the controls, as a turn
    // of its box does.
    auto *muteGroup = new cMuteGroupSelectForm(QStringLiteral("Test Weigh"), FormTestControlData(), mPage.get());
    // Both signals write into one list, since two separate spies would give the counts but not
    // which came first.
    QStringList heard;
    QObject::connect(muteGroup, &cMuteGroupSelectForm::SelectedChannelStripKeyChanged, muteGroup,
                     [&heard](sChannelStripKey key) { heard << QStringLiteral("key %1").arg(key.mChannelStripNumber); });
    QObject::connect(muteGroup, &cMuteGroupSelectForm::FormControlsChanged, muteGroup,
                     [&heard] { heard << QStringLiteral("controls"); });
    muteGroup->SetSetSelectedChannelStripKey({DCA_CHANNEL, 27});
    muteGroup->Reset();
    // Waits for four entries or more, not exactly four, so that a surplus notice ends the wait and
    // then fails the comparison below with the list in view.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return heard.size() >= 4; })) << heard.join(QStringLiteral(", ")).toStdString();
    // One pair comes from storing 27 and one from Reset, which returns to the first mute group,
    // 24.
    EXPECT_EQ(heard, (QStringList{"key 27", "controls", "key 24", "controls"}));
    EXPECT_EQ(muteGroup->GetSelectedChannelStripKey(), (sChannelStripKey{DCA_CHANNEL, 24}));
}

TEST_F(ChannelSelectFormTest, TheDriversAndTheFormAreNamedByTheEmbeddingForm)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("Test Channel"));
    auto *mutes = new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Test Mutes"), mPage.get());
    EXPECT_EQ(mutes->objectName(), QStringLiteral("Test Mutes"));
    // The doubled word comes from the form's own name: \"Pr \", then \"Test Channel\", then \"
    // Channel Number Driver\". STREQ compares the characters, where EXPECT_EQ on C strings would
    // compare addresses.
    EXPECT_STREQ(mForm->GetChannelNumberDriver()->GetAudioObject()->GetName(), "Pr Test Channel Channel Number Driver");
    EXPECT_STREQ(mForm->GetChannelTypeDriver()->GetAudioObject()->GetName(), "Pr Test Channel Channel Select Driver");
}

// Passes a scale of 1.5 to the shared fixture, so that the page and what is built on it come out
// enlarged.
class ChannelSelectFormScaledTest : public SoftkeySubFormFixture
{
protected:
    ChannelSelectFormScaledTest() : SoftkeySubFormFixture(1.5) {}
};

TEST_F(ChannelSelectFormScaledTest, AtOneAndAHalfThePickerScalesAndItsTextsFit)
{
    auto *form = new cChannelSelectWithMuteGroupsForm(mPage.get(), QStringLiteral("Scaled"), mPage.get());
    form->SetChannelTypes(sChannelTypes{ChannelSelectFormTestDetail::MIXES, 3}, QStringLiteral("Channel Type"));
    // Mute group 31 - 24 + 1 = 8, the last one.
    form->SetSelectedChannelStripKey({DCA_CHANNEL, 31});
    form->show();
    // The unscaled form is 478 by 85; times 1.5 that is 717 by 127.5, and the half is rounded up
    // to 128.
    EXPECT_EQ(form->size(), QSize(717, 128));
    // From 330, 25, 120, 30 at scale one: 495, 37.5 rounded up to 38, 180 and 45.
    EXPECT_EQ(form->GetColourPanel()->geometry(), QRect(495, 38, 180, 45));
    EXPECT_EQ(form->GetChannelName()->GetText(), "Mute Group 8");
    // Checks the page as a whole, so the texts of the fixture's other widgets on it are measured
    // along with the picker's.
    const auto misfits = TextFit::Check(mPage.get(), QStringLiteral("Scaled channel picker"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}
