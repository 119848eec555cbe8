// The ganging screen offscreen at s = 1 and 1.5 over the real manager and a
// real rack gang object: layout, picking members and attributes, Apply and
// Cancel with the unsaved-changes question, rival gangs, full gangs,
// configuration changes, rack answers, permissions and bookmarks.
#include "GangingFormFixture.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TitleToolbar.h"

#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QLayout>
#include <QPointer>
#include <QSignalSpy>

namespace GangingFormTestDetail
{
using A = cGangAttributeAssignmentForm;

class GangingForm : public cGangingFormRig, public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it is in, so without this wrapper a failed
        // Start would go on to Build a form over a half-made rig.
        ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
        ASSERT_NO_FATAL_FAILURE(Build());
    }
    // Runs even when SetUp has failed, which is why Stop has to cope with a rig that was only
    // partly built.
    void TearDown() override { Stop(); }
    double S() const { return GetParam(); }
};

// Behaviour at factor 1.
class GangingFormEditing : public GangingForm
{
};

QStringList Labels(const QList<cTab *> &tabs)
{
    QStringList labels;
    for (const cTab *tab : tabs)
        labels.append(tab->GetLabel());
    return labels;
}

// Reads only the tabs the bar shows at present, in bar order, so a tab hidden for the gang's kind
// is missing from the result.
QStringList BarLabels(const cTabBar *bar)
{
    QStringList labels;
    for (const cStyledTab *tab : bar->GetShownTabs())
        labels.append(tab->GetTab()->GetLabel());
    return labels;
}

// Numbers are zero-based and their order is kept. Comparisons with a gang's members are therefore
// comparisons of order too: {3, 5} is not equal to {5, 3}.
QList<sChannelStripKey> Keys(eChannelStripType type, std::initializer_list<int> numbers)
{
    QList<sChannelStripKey> keys;
    for (int number : numbers)
        keys.append({type, UBYTE(number)});
    return keys;
}

// Which of the eleven switches show.
std::vector<bool> ShownSwitches(const cGangingForm *form)
{
    // Entry s belongs to eSwitch s. isVisibleTo asks whether the panel would show if the attribute
    // form did, so the answer does not depend on the windows above it.
    std::vector<bool> shown;
    for (int s = 0; s < A::NUMBER_OF_SWITCHES; ++s)
        shown.push_back(form->GetAttributeForm()->GetPanel(A::eSwitch(s))->isVisibleTo(form->GetAttributeForm()));
    return shown;
}

// A popup's buttons are found by object name, the text followed by " Button". The result is null
// if the popup has no such button.
cSwitchWidget *PopupButton(cPopupMessage *popup, const char *text)
{
    return popup->findChild<cSwitchWidget *>(QString::fromLatin1(text) + QStringLiteral(" Button"));
}
} // namespace GangingFormTestDetail

namespace
{
using namespace GangingFormTestDetail;

TEST_P(GangingForm, ShowsTitleGangTabsMembersAndAttributesScaled)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("GangingForm"));
    // Scaled sizes are cut down to whole pixels, not rounded: at 1.5 the form is 1185 by 897, and
    // the toolbar's 172.5 becomes 172.
    EXPECT_EQ(mForm->size(), QSize(int(790 * S()), int(598 * S()))); // the main area's width
    EXPECT_EQ(mForm->findChild<cTitleToolbar *>(QStringLiteral("mTitleToolbar"))->width(), int(115 * S()));
    cTabBar *bar = mForm->GetTabBar();
    QStringList numbers;
    for (int n = 1; n <= 16; ++n)
        numbers.append(QString::number(n));
    EXPECT_EQ(BarLabels(bar), numbers);
    EXPECT_EQ(bar->GetActiveTabIndex(), 0);
    EXPECT_EQ(bar->GetStyle(), cTabWidgetStyles::GetGangingTitleTabWidgetStyle());
    ASSERT_NE(mForm->findChild<QWidget *>(QStringLiteral("16Tab Styled")), nullptr);
    // Panels drop their "m"; titled ones take their titles as names.
    for (const char *name : {"BasePlatePanel", "Members", "Attributes", "ApplyCancelPanel"})
        ASSERT_NE(mForm->findChild<cStyledPanel *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(mForm->findChild<cStyledPanel *>(QStringLiteral("Members"))->GetStyle(),
              QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_GE(mForm->findChild<cStyledPanel *>(QStringLiteral("Members"))->height(), int(330 * S()));
    EXPECT_GE(mForm->findChild<cStyledPanel *>(QStringLiteral("Attributes"))->width(), int(619 * S()));
    EXPECT_GE(mForm->findChild<cStyledPanel *>(QStringLiteral("ApplyCancelPanel"))->width(), int(145 * S()));
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mForm->GetResetButton()->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("GangFullFrame"))->isVisible());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("GangHasHiddenMembersFrame"))->isVisible());

    cGangMemberAssignmentForm *members = mForm->GetMemberForm();
    EXPECT_EQ(members->objectName(), QStringLiteral("GangMemberAssignmentForm"));
    EXPECT_EQ(members->layout()->contentsMargins(),
              QMargins(int(7 * S()), int(37 * S()), 0, int(5 * S())));
    EXPECT_EQ(BarLabels(members->GetChannelTypes()->GetTabBar()), (QStringList{"Ip", "Mix"}));
    // 128 mono inputs; 40 mix channels with processing, by position.
    EXPECT_EQ(Labels(members->GetRangeTabList(true)), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    // The forty are 4 + 2 groups, 17 + 8 auxes, one main and 4 + 4 matrices. The first tab takes
    // 32 of them, which leaves eight for the second.
    EXPECT_EQ(Labels(members->GetRangeTabList(false)), (QStringList{"1-32", "33-40"}));
    EXPECT_EQ(members->GetRangeTabs(true)->GetTabBar()->height(), int(40 * S()));
    EXPECT_EQ(members->GetRangeTabs(true)->GetTabBar()->GetStyle(), cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    // Frames are numbered from zero, one for each range tab: four for inputs end at Frame 3, two
    // for the mix end at Frame 1.
    ASSERT_NE(members->findChild<QWidget *>(QStringLiteral("Inputs Frame 3")), nullptr);
    ASSERT_NE(members->findChild<QWidget *>(QStringLiteral("Mix Monitor Frame 1")), nullptr);
    EXPECT_EQ(members->findChild<QWidget *>(QStringLiteral("Mix Monitor Frame 2")), nullptr);
    // FX sends have no strips.
    EXPECT_EQ(members->GetStrip({MONO_FX_SEND_CHANNEL, 0}), nullptr);
    cChannelStripWidget *first = Strip(INPUT_CHANNEL, 0);
    cChannelStripWidget *second = Strip(INPUT_CHANNEL, 1);
    cChannelStripWidget *below = Strip(INPUT_CHANNEL, 16);
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->width(), int(34 * S()));
    // QRect's right() is the last pixel inside the rectangle, so one more is taken off to get the
    // true gap: 8 pixels at factor 1 and 12 at 1.5. The same holds for bottom() below.
    EXPECT_EQ(second->x() - first->geometry().right() - 1, int(8 * S()));
    // Strip 16 starts the second row directly under strip 0, so a row holds sixteen strips and a
    // full tab of 32 has two rows.
    EXPECT_EQ(below->x(), first->x());
    EXPECT_EQ(below->y() - first->geometry().bottom() - 1, int(8 * S()));
    EXPECT_EQ(first->GetStyle().mNameOrientation, 2);
    EXPECT_TRUE(first->GetStyle().mTwoLineLabel);
    EXPECT_NE(Strip(STEREO_MATRIX_CHANNEL, 3), nullptr);
    EXPECT_NE(Strip(MAIN_CHANNEL, 0), nullptr);

    cGangAttributeAssignmentForm *attributes = mForm->GetAttributeForm();
    EXPECT_EQ(attributes->size(), QSize(int(619 * S()), int(157 * S())));
    // An empty gang has no kind yet, so no switch shows, although the switches already hold the
    // states checked below.
    EXPECT_EQ(ShownSwitches(mForm), std::vector<bool>(11, false));
    EXPECT_EQ(attributes->findChild<cTextDisplay *>(QStringLiteral("CompLabel"))->GetText(), QStringLiteral("Compressor"));
    EXPECT_EQ(attributes->findChild<cTextDisplay *>(QStringLiteral("GEQLabel"))->GetText(), QStringLiteral("NEQ"));
    // Fresh gangs link fader and mute.
    EXPECT_EQ(Switch(A::SWITCH_FADER)->GetState(), 1);
    EXPECT_EQ(Switch(A::SWITCH_MUTE)->GetState(), 1);
    EXPECT_EQ(Switch(A::SWITCH_TRIM)->GetState(), 0);

    // An input gang's switches, to fit their texts too.
    Tap(INPUT_CHANNEL, 0);
    for (const TextFit::sMisfit &misfit : TextFit::Check(mForm, QStringLiteral("Ganging")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

// Follows one gang from the first pick through Apply to the rack, then empties it on the form and
// takes that back with Cancel.
TEST_P(GangingFormEditing, TheFirstMemberFixesTheKindAndApplyReachesTheRackOnTheNextTick)
{
    cGangMemberAssignmentForm *members = mForm->GetMemberForm();
    Tap(INPUT_CHANNEL, 0);
    EXPECT_TRUE(Strip(INPUT_CHANNEL, 0)->IsSelected());
    // isHidden looks at the strip's own flag and not at its parents. Input index 100 therefore
    // counts as shown although its range tab, 97-128, is not the open one, while the aux and the
    // main have really been hidden.
    EXPECT_FALSE(!Strip(MONO_AUX_CHANNEL, 0)->isHidden());
    EXPECT_FALSE(!Strip(MAIN_CHANNEL, 0)->isHidden());
    EXPECT_TRUE(!Strip(INPUT_CHANNEL, 100)->isHidden());
    EXPECT_EQ(BarLabels(members->GetChannelTypes()->GetTabBar()), QStringList{"Ip"});
    // Input: Filter and Gate, no NEQ.
    EXPECT_EQ(ShownSwitches(mForm),
              (std::vector<bool>{true, true, true, true, false, true, true, true, true, true, true}));
    // A range tab is lit when it holds a member of the gang: input index 0 lies in 1-32, and
    // nothing has been picked in 33-64.
    EXPECT_TRUE(members->GetRangeTabs(true)->GetTabBar()->GetShownTabs()[0]->IsHighlighted());
    EXPECT_FALSE(members->GetRangeTabs(true)->GetTabBar()->GetShownTabs()[1]->IsHighlighted());
    Tap(INPUT_CHANNEL, 1);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());

    Click(mForm->GetApplyButton());
    EXPECT_TRUE(mForm->GetTabBar()->GetShownTabs()[0]->IsHighlighted());
    EXPECT_EQ(Manager()->GetCurrentGangMembers(0), Keys(INPUT_CHANNEL, {0, 1}));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
    // Click has already posted ticks while settling. This one makes sure that at least one full
    // tick follows the Apply before the rack is read.
    Tick();
    EXPECT_EQ(mRack->GetGang(0)->mChannelStripType, INPUT_CHANNEL);
    EXPECT_EQ(mRack->GetGang(0)->mMembers[0], 0);
    EXPECT_EQ(mRack->GetGang(0)->mMembers[1], 1);
    EXPECT_TRUE(mRack->GetGang(0)->mAttributes.mFader);
    EXPECT_TRUE(mRack->GetGang(0)->mAttributes.mMute);
    // The rack's answer confirms the same state.
    EXPECT_EQ(members->GetGangMembers(), Keys(INPUT_CHANNEL, {0, 1}));
    EXPECT_FALSE(mForm->StateIsDirty());

    // Taking both out shows every kind again.
    Tap(INPUT_CHANNEL, 1);
    Tap(INPUT_CHANNEL, 0);
    // The kind belongs to the members and not to the gang's tab, so it goes with the last member
    // and strips of other kinds can be picked again.
    EXPECT_EQ(members->GetGangChannelStripType(), NO_CHANNEL_STRIP);
    EXPECT_TRUE(!Strip(MONO_AUX_CHANNEL, 0)->isHidden());
    EXPECT_EQ(BarLabels(members->GetChannelTypes()->GetTabBar()), (QStringList{"Ip", "Mix"}));
    EXPECT_EQ(ShownSwitches(mForm), std::vector<bool>(11, false));
    // The removals were never applied, so Cancel brings back both members as the manager still
    // holds them, in their old order.
    Click(mForm->GetResetButton());
    EXPECT_EQ(members->GetGangMembers(), Keys(INPUT_CHANNEL, {0, 1}));
}

TEST_P(GangingFormEditing, SwitchesFollowTheKindOfTheGang)
{
    struct sCase
    {
        eChannelStripType mType;
        std::vector<bool> mShown; // Trim Filter Gate PEQ NEQ Comp Delay Fader Mute Pans Routing
    };
    // None of the three mix kinds has Filter or Gate, and all have NEQ, the reverse of an input
    // gang. The stereo matrix also lacks Pans.
    const sCase cases[] = {
        {MONO_AUX_CHANNEL, {true, false, false, true, true, true, true, true, true, true, true}},
        {STEREO_MATRIX_CHANNEL, {true, false, false, true, true, true, true, true, true, false, true}},
        {MAIN_CHANNEL, {true, false, false, true, true, true, true, true, true, true, true}},
    };
    for (const sCase &c : cases)
    {
        Tap(c.mType, 0);
        EXPECT_EQ(ShownSwitches(mForm), c.mShown) << int(c.mType);
        EXPECT_EQ(BarLabels(mForm->GetMemberForm()->GetChannelTypes()->GetTabBar()), QStringList{"Mix"});
        // The second tap takes the only member out again. Without it the gang would keep this
        // kind, and the strip needed by the next case would stay hidden.
        Tap(c.mType, 0);
    }
}

// The order of members is part of the gang's state, and a change of attributes alone must pass
// that order on untouched.
TEST_P(GangingFormEditing, ReaddingAMemberElsewhereIsDirtyAndOnlyAttributesLeaveTheMembers)
{
    cGangDriverQObject *driver = Manager()->GetGangDriver(0);
    driver->SetGangMembersAndInform(Keys(MONO_AUX_CHANNEL, {3, 5}));
    Settle();
    EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers(), Keys(MONO_AUX_CHANNEL, {3, 5}));
    // The first tap removes aux index 3 and leaves {5}; the second appends it and gives {5, 3}.
    // The gang has the same channels as before but counts as edited.
    Tap(MONO_AUX_CHANNEL, 3);
    Tap(MONO_AUX_CHANNEL, 3);
    EXPECT_TRUE(mForm->StateIsDirty());
    EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers(), Keys(MONO_AUX_CHANNEL, {5, 3}));
    Click(mForm->GetResetButton());
    EXPECT_FALSE(mForm->StateIsDirty());

    // The spy is made after the Cancel, so it counts only what the two applies below send.
    QSignalSpy updates(driver, &cGangDriverQObject::ReceivedNewGangSettings);
    // Nothing changed: nothing is sent.
    mForm->ApplyButtonPressed();
    // The slot is called directly because Apply is disabled on an unedited form, so a click would
    // not get through to it.
    EXPECT_EQ(updates.count(), 0);
    Click(Switch(A::SWITCH_TRIM));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    Click(mForm->GetApplyButton());
    // One apply reports once, however many ticks Click runs before the count is read.
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(driver->GetAttributes().mTrim);
    EXPECT_EQ(driver->GetGangMembers(), Keys(MONO_AUX_CHANNEL, {3, 5}));
    Tick();
    EXPECT_TRUE(mRack->GetGang(0)->mAttributes.mTrim);
    EXPECT_EQ(mRack->GetGang(0)->mMembers[1], 5);
}

// Each answer decides two things separately: whether the edit reaches the manager, and whether the
// change of tab goes ahead.
TEST_P(GangingFormEditing, LeavingAGangWithEditsAsksFirst)
{
    enum eAnswer
    {
        APPLY,
        DISCARD,
        CANCEL
    };
    struct sCase
    {
        eAnswer mAnswer;
        const char *mButton;
        int mShownAfter;
        QList<sChannelStripKey> mGang0;
    };
    // The tab pressed has index 2. Apply and Discard both go there, but only Apply leaves input
    // index 4 in gang 0; Cancel stays on index 0 with nothing written.
    const sCase cases[] = {
        {APPLY, "Apply", 2, Keys(INPUT_CHANNEL, {4})},
        {DISCARD, "Discard", 2, {}},
        {CANCEL, "Cancel", 0, {}},
    };
    for (const sCase &c : cases)
    {
        // Puts the form, the manager and the tab bar back to an empty gang 0. Otherwise the Apply
        // case would leave input index 4 in gang 0 with gang index 2 shown, and the next case
        // would start from there.
        mForm->LoadGang(0);
        Manager()->GetGangDriver(0)->SetGangMembersAndInform({});
        mForm->GetTabBar()->SetActiveTabIndex(0);
        Settle();
        Tap(INPUT_CHANNEL, 4);
        // Third tab, as a user's press reports it.
        emit mForm->GetTabBar()->TabSelected(2);
        cPopupMessage *popup = mForm->GetUnsavedChangesPopup();
        ASSERT_TRUE(popup->IsDisplaying()) << c.mButton;
        ASSERT_NE(PopupButton(popup, "Apply"), nullptr);
        ASSERT_NE(PopupButton(popup, "Discard"), nullptr);
        ASSERT_NE(PopupButton(popup, "Cancel"), nullptr);
        // The form holds on to the old gang for as long as the question is open; only the answer
        // may move it.
        EXPECT_EQ(mForm->GetShownGang(), 0);
        Click(PopupButton(popup, c.mButton));
        EXPECT_EQ(mForm->GetShownGang(), c.mShownAfter) << c.mButton;
        EXPECT_EQ(mForm->GetTabBar()->GetActiveTabIndex(), c.mShownAfter) << c.mButton;
        EXPECT_EQ(Manager()->GetCurrentGangMembers(0), c.mGang0) << c.mButton;
        // Each answer, Cancel included, must clear the remembered tab, or a later resume would
        // jump to a gang that nobody has asked for.
        EXPECT_EQ(mForm->GetBlockedTab(), cGangingForm::NO_BLOCKED_TAB);
        // Cancel gives up only the change of tab: the edit is still on the form although the
        // manager's gang 0 is empty.
        if (c.mAnswer == CANCEL)
            EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers(), Keys(INPUT_CHANNEL, {4}));
    }
    // All answers have been dealt with, so there is no tab left to resume, and the call only
    // writes a trace.
    cTraceCollector traces;
    mForm->PerformBlockedTabChange();
    EXPECT_EQ(traces.Count(QStringLiteral("No blocked tab change to resume!")), 1);
}

TEST_P(GangingFormEditing, AChannelOfAnotherGangIsRefusedWithItsNumber)
{
    // Gang indices count from zero while tabs, bookmarks and messages count from one. Index 4 is
    // "gang 5" in the popup, and bookmark "2" below opens index 1.
    Manager()->GetGangDriver(4)->SetGangMembersAndInform(Keys(INPUT_CHANNEL, {6}));
    Settle();
    EXPECT_TRUE(mForm->GetTabBar()->GetShownTabs()[4]->IsHighlighted());
    mForm->GoToBookmark(QStringLiteral("2"));
    Settle();
    ASSERT_EQ(mForm->GetShownGang(), 1);
    // A QPointer turns null when its object is destroyed. A plain pointer could not show that the
    // first popup had gone, as a new one might be built at the same address.
    QPointer<cPopupMessage> earlier;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Tap(INPUT_CHANNEL, 6);
        cPopupMessage *popup = mForm->GetRivalGangPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsDisplaying());
        // A refusal changes nothing: the strip is not selected, the gang stays empty and the form
        // has no edits to apply.
        EXPECT_FALSE(Strip(INPUT_CHANNEL, 6)->IsSelected());
        EXPECT_TRUE(mForm->GetMemberForm()->GetGangMembers().isEmpty());
        EXPECT_FALSE(mForm->StateIsDirty());
        // Built anew: the earlier one went, and left no record on the layers.
        if (attempt == 1)
            EXPECT_TRUE(earlier.isNull());
        earlier = popup;
    }
    // Two refusals have built two popups by now, and only the living one may have a record. A
    // second record would belong to a popup that has been destroyed.
    int records = 0;
    for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
        records += qobject_cast<cPopupMessage *>(detail.mWidget) != nullptr ? 1 : 0;
    EXPECT_EQ(records, 1);
    // The popup spreads its words over several text displays, so they are joined for the search,
    // and the joined text is printed if the message is not found.
    const QStringList texts = [&] {
        QStringList all;
        for (const cTextDisplay *text : mForm->GetRivalGangPopup()->findChildren<cTextDisplay *>())
            all.append(text->GetText());
        return all;
    }();
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("This channel is already part of gang 5"))) << texts.join('|').toStdString();
    Click(PopupButton(mForm->GetRivalGangPopup(), "OK"));
    // The refusal must not lock the gang: after OK, an input that no other gang holds is accepted
    // as usual.
    Tap(INPUT_CHANNEL, 7);
    EXPECT_TRUE(Strip(INPUT_CHANNEL, 7)->IsSelected());
}

TEST_P(GangingFormEditing, SixteenMembersFillAGang)
{
    QWidget *full = mForm->findChild<QWidget *>(QStringLiteral("GangFullFrame"));
    // Fifteen members leave one place free, so the note must stay hidden until the sixteenth tap.
    for (int number = 0; number < 15; ++number)
        Tap(INPUT_CHANNEL, number);
    EXPECT_FALSE(full->isVisible());
    Tap(INPUT_CHANNEL, 15);
    EXPECT_TRUE(full->isVisible());
    // A seventeenth pick is ignored: the count stays at 16, the strip is not selected, and the
    // 33-64 tab, where input index 40 lies, is not lit.
    Tap(INPUT_CHANNEL, 40);
    EXPECT_TRUE(full->isVisible());
    EXPECT_FALSE(Strip(INPUT_CHANNEL, 40)->IsSelected());
    EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers().size(), 16);
    EXPECT_FALSE(mForm->GetMemberForm()->GetRangeTabs(true)->GetTabBar()->GetShownTabs()[1]->IsHighlighted());
    // Tapping a member removes it even when the gang is full, which frees a place and hides the
    // note.
    Tap(INPUT_CHANNEL, 3);
    EXPECT_FALSE(full->isVisible());
}

// The rack has the last word: when its state for the shown gang changes, the form takes it over
// and gives up edits not yet applied, without asking.
TEST_P(GangingFormEditing, ARackAnswerForTheShownGangDropsTheEdits)
{
    Tap(INPUT_CHANNEL, 9);
    ASSERT_TRUE(mForm->StateIsDirty());
    std::unique_ptr<cProbe> peer;
    UWORD rack;
    {
        cSyscallPollLocker lock;
        // The probe is an object on the core, so it is made and later destroyed under the poll
        // lock, as is each direct use of the core here.
        peer = std::make_unique<cProbe>("Ganging Peer", 1);
        rack = mRack->GetHandle();
    }
    // Starts from a fresh gang, which links fader and mute, then adds one mono aux and the pans,
    // so that both the kind and a switch differ from what the form shows.
    sChannelGang gang = sChannelGang::Fresh();
    gang.mChannelStripType = MONO_AUX_CHANNEL;
    gang.mMembers[0] = 2;
    gang.mAttributes.mPans = true;
    cJTNetMessage record(30);
    record.SetLength(30);
    gang.Pack(record, 0);
    {
        // The new gang is sent in the peer's name and bypasses the form's own driver, so the form
        // can learn of it only through the rack.
        cSyscallPollLocker lock;
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, rack, peer->GetHandle(), 0x1000,
                                           std::vector<UBYTE>(record.GetDataBuffer(), record.GetDataBuffer() + 30)));
    }
    // Waiting for a gang with members would not be enough, since the edit has already put input
    // index 9 on the form. The kind has to change too, and the test for empty guards first(),
    // which needs an element.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetMemberForm()->GetGangMembers().isEmpty() &&
                                                      mForm->GetMemberForm()->GetGangMembers().first().mChannelStripType ==
                                                          MONO_AUX_CHANNEL; }));
    EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers(), Keys(MONO_AUX_CHANNEL, {2}));
    EXPECT_FALSE(Strip(INPUT_CHANNEL, 9)->IsSelected());
    EXPECT_EQ(Switch(A::SWITCH_PAN)->GetState(), 1);
    EXPECT_FALSE(mForm->StateIsDirty());
    EXPECT_TRUE(mForm->GetTabBar()->GetShownTabs()[0]->IsHighlighted());
    {
        cSyscallPollLocker lock;
        peer.reset();
    }
}

TEST_P(GangingFormEditing, AConfigurationWithoutAGangedAuxHidesItUntilApply)
{
    // The member that is about to vanish comes first, so what remains must move up and not leave a
    // gap at the front.
    Manager()->GetGangDriver(0)->SetGangMembersAndInform(Keys(MONO_AUX_CHANNEL, {12, 2}));
    Settle();
    // Eight mono auxes: aux 13 goes.
    Configure(MakeMixerConfiguration(4, 2, 2, 2, 8, 8, 1, true, 4, 4, 1));
    Settle();
    QWidget *note = mForm->findChild<QWidget *>(QStringLiteral("GangHasHiddenMembersFrame"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(mForm->GetMemberForm()->GetGangMembers(), Keys(MONO_AUX_CHANNEL, {2}));
    // The form now differs from the manager's gang without an edit by the user. Apply is offered
    // to make the loss final, while Cancel has nothing to take back.
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
    Click(mForm->GetApplyButton());
    // Until this Apply the manager kept aux index 12; now it holds only the member that is still
    // there.
    EXPECT_EQ(Manager()->GetCurrentGangMembers(0), Keys(MONO_AUX_CHANNEL, {2}));
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

// A tab names the channel numbers of its first and last strips: a stereo
// pair's strip is its left channel, so a tab that ends on a pair names the
// pair's left channel.
TEST_P(GangingFormEditing, StereoPairsGiveInputTabsRealChannelNumbers)
{
    // Each case lists the pairs made stereo by zero-based pair number. An empty list stands for
    // all of them, not for none.
    const struct
    {
        const char *mWhat;
        std::vector<int> mStereoPairs;
        // A tab holds 32 strips. With channels 1 and 2 paired, the first tab has strip 1 and
        // strips 3 to 33, hence "1-33", and the last has only 31. With every pair stereo there are
        // 64 odd-numbered strips, and the 32nd is channel 63.
        QStringList mLabels;
    } cases[] = {
        {"inputs 1 and 2", {0}, {"1-33", "34-65", "66-97", "98-128"}},
        {"inputs 127 and 128", {63}, {"1-32", "33-64", "65-96", "97-127"}},
        {"every pair", {}, {"1-63", "65-127"}},
    };
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    for (const auto &c : cases)
    {
        sInputConfigurationSettings input;
        for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++pair)
            input.mStereo[size_t(pair)] = c.mStereoPairs.empty() ? 1 : 0;
        for (int pair : c.mStereoPairs)
            input.mStereo[size_t(pair)] = 1;
        // The channel model takes the new pairs before the signal announces them, so a listener
        // that reads the model finds the new state.
        channels->NewInputConfiguration(input);
        emit cUIManagerHolder::Instance()->InputConfigurationChanged();
        Settle();
        EXPECT_EQ(Labels(mForm->GetMemberForm()->GetRangeTabList(true)), c.mLabels) << c.mWhat;
        // The pair's right channel has no strip of its own.
        const int right = 2 * (c.mStereoPairs.empty() ? 0 : c.mStereoPairs.front()) + 1;
        EXPECT_EQ(Strip(INPUT_CHANNEL, right), nullptr) << c.mWhat;
    }
}

// Input gangs and mix gangs answer to different permissions, and the overlay goes by the kind of
// the gang on show.
TEST_P(GangingFormEditing, TheAttributeOverlayFollowsTheGangsKindAndTheUsersPermissions)
{
    Manager()->GetGangDriver(1)->SetGangMembersAndInform(Keys(STEREO_AUX_CHANNEL, {0}));
    Manager()->GetGangDriver(2)->SetGangMembersAndInform(Keys(INPUT_CHANNEL, {0}));
    Settle();
    mProfiles->Refuse({PERMISSION_22_MIX_GANGING});
    Settle();
    struct sCase
    {
        const char *mBookmark;
        bool mBlocked;
    };
    // With mix ganging refused, only gang 2, a stereo aux gang, is blocked. Gang 1 is empty and so
    // has no kind, and gang 3 holds an input.
    const sCase cases[] = {{"1", false}, {"2", true}, {"3", false}};
    for (const sCase &c : cases)
    {
        mForm->GoToBookmark(QLatin1String(c.mBookmark));
        EXPECT_EQ(mForm->GetAttributeBlocking()->GetBlockingEnabled(), c.mBlocked) << c.mBookmark;
    }
    mForm->GoToBookmark(QStringLiteral("2"));
    // The form is told directly, without going through the profiles. Granting the mix permission
    // lifts the overlay at once, because a mix gang is on show.
    mForm->PermissionChanged(true, PERMISSION_22_MIX_GANGING);
    EXPECT_FALSE(mForm->GetAttributeBlocking()->GetBlockingEnabled());
    // Refusing input ganging has no effect while the aux gang is shown, but it is remembered:
    // opening gang 3 then finds the overlay on.
    mForm->PermissionChanged(false, PERMISSION_15_INPUT_GANGING);
    EXPECT_FALSE(mForm->GetAttributeBlocking()->GetBlockingEnabled());
    mForm->GoToBookmark(QStringLiteral("3"));
    EXPECT_TRUE(mForm->GetAttributeBlocking()->GetBlockingEnabled());
}

TEST_P(GangingFormEditing, BookmarksAreTheGangNumbers)
{
    const BookmarkCandidateList candidates = mForm->GetBookmarkCandidates();
    ASSERT_EQ(candidates.size(), 16);
    for (int n = 0; n < 16; ++n)
    {
        EXPECT_EQ(candidates[n].mPath, QString::number(n + 1));
        EXPECT_EQ(candidates[n].mObjectName, QStringLiteral("%1Tab Styled").arg(n + 1));
        EXPECT_FALSE(candidates[n].mRect.isEmpty());
    }
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("1"));
    mForm->GoToBookmark(QStringLiteral("16"));
    EXPECT_EQ(mForm->GetShownGang(), 15);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("16"));
    // 0 and 17 lie just outside the sixteen gangs, and the other two are not numbers. The form
    // ignores all four and stays on index 15.
    for (const char *name : {"0", "17", "x", ""})
    {
        mForm->GoToBookmark(QLatin1String(name));
        EXPECT_EQ(mForm->GetShownGang(), 15) << name;
    }
    cTraceCollector traces;
    // Called directly and not through a switch's signal, so there is no switch to read a state
    // from, and the form only writes a trace.
    mForm->GetAttributeForm()->AttributeChanged(1);
    EXPECT_EQ(traces.Count(QStringLiteral("AttributeChanged() hit by non-cSwitchWidget. This should not happen.")), 1);
}

// Two copies of the attribute form are built, each under a different translator, and a caption in
// angle brackets is one that the translator supplied.
TEST_P(GangingFormEditing, OnlyTrimIsTranslatedAsTheProcessingControlsCaption)
{
    std::unique_ptr<A> plain;
    std::unique_ptr<A> processing;
    {
        const cSharedCaptionsTranslator common;
        // The captions are set during construction, so they can be compared further down, after
        // the translator has gone out of scope.
        plain = std::make_unique<A>();
    }
    {
        const cSharedCaptionsTranslator control("Processing control");
        processing = std::make_unique<A>();
    }
    // A missing label gives "(none)", so the comparison fails with a readable text and no null
    // pointer is followed.
    auto caption = [](const A &form, const char *area) {
        const auto *label = form.findChild<cTextDisplay *>(QStringLiteral("%1Label").arg(QLatin1String(area)));
        return label != nullptr ? label->GetText() : QStringLiteral("(none)");
    };
    EXPECT_EQ(caption(*processing, "Trim"), QStringLiteral("<Trim>"));
    // The first entry is the area used in the label's object name, the second the caption on show.
    // They differ for GEQ, Comp and Pan.
    const char *const others[][2] = {{"Filter", "Filter"}, {"Gate", "Gate"},   {"PEQ", "PEQ"},   {"GEQ", "NEQ"},
                                     {"Comp", "Compressor"}, {"Delay", "Delay"}, {"Fader", "Fader"}, {"Mute", "Mute"},
                                     {"Pan", "Pans"},       {"Routing", "Routing"}};
    for (const auto &other : others)
    {
        // The processing translator must leave these captions plain, and the common one must mark
        // each of them.
        EXPECT_EQ(caption(*processing, other[0]), QLatin1String(other[1])) << other[0];
        EXPECT_EQ(caption(*plain, other[0]), QStringLiteral("<%1>").arg(QLatin1String(other[1]))) << other[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GangingForm, testing::Values(1.0, 1.5));
// A derived suite does not inherit the base's instantiation and needs its own. The editing tests
// run only at factor 1, while the layout test runs at both.
INSTANTIATE_TEST_SUITE_P(Scale1, GangingFormEditing, testing::Values(1.0));
} // namespace
