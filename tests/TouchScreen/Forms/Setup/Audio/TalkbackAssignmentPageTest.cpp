// The talkback assignment page as the user sees and works it, local and
// global, against a stand-in channel mapper, at two screen factors.
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/TalkbackAssignmentFormProtocol.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/RoutingPagesFixture.h"

#include <QTest>

#include <atomic>
#include <thread>

namespace TalkbackAssignmentPageTestDetail
{

// Builds a payload of exactly `size` bytes, cut or zero-filled to fit. Text("Stage", 19) gives 5
// letters and 14 zeros. When the text fills the size, as with 22 letters in 22 bytes, no NUL is
// left at the end, and the malformed-name test relies on that.
std::vector<UBYTE> Text(const char *text, size_t size)
{
    std::vector<UBYTE> bytes(size, 0);
    std::memcpy(bytes.data(), text, std::min(size, std::strlen(text)));
    return bytes;
}

// Searches the container's whole widget tree and returns the first tile whose channel has the
// given strip type. Tiles without a channel are skipped. The result is null when nothing matches,
// so callers assert on it before use.
cChannelStripAssignWidget *TileOf(cChannelStripAssignContainerWidget *container, eChannelStripType type)
{
    for (auto *tile : container->findChildren<cChannelStripAssignWidget *>())
        if (tile->GetChannel() != nullptr && tile->GetChannel()->GetStripType() == type)
            return tile;
    return nullptr;
}

// The dialog the talkback object and the global page find for their type.
QWidget *gLookedUpDialog = nullptr;
// Ignores the type it is asked for and answers with the global above. It is a plain function
// because its address is handed to SetUserInterfaceDialogGetter, which leaves no place for a
// captured dialog.
QWidget *LookUpDialog(int)
{
    return gLookedUpDialog;
}
} // namespace TalkbackAssignmentPageTestDetail

// Holds one page per test and works it against the fixture's mapper: Set plays the mapper's
// reports towards the page, and Writes returns what the page sent. A test picks the local or
// global page through Build, or leaves mForm null and uses a page of its own.
class TalkbackAssignmentPageTest : public cRoutingPagesFixture
{
protected:
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function,
    // so the caller carries on, with mForm already set.
    void Build(bool local)
    {
        mForm = new cTalkbackAssignmentForm(*mDialog, local, mDialog.get());
        mForm->move(0, 0);
        mForm->show();
        mForm->MixerConfigurationChanged();
        // The mapper's names, colours and lists arrive with the links.
        ASSERT_TRUE(Until([&] { return mMapper->Links(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + 11) == 1; }));
        // The wait above is for group 11, the last of the twelve. Settling the core and then
        // turning the event loop lets work already queued for the GUI thread run before the test
        // looks at the page.
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The page was built on the dialog the base fixture holds, so it is deleted before the
        // base tears down. Tests that never call Build leave mForm null, and deleting null does
        // nothing.
        delete mForm;
        cRoutingPagesFixture::TearDown();
    }
    void ShowAssignTab()
    {
        // Calls the tab handler directly with index 1 instead of clicking, then runs pending
        // events so that visibility checks see the finished switch.
        mForm->SelectAssignTabChanged(1);
        QCoreApplication::processEvents();
    }
    // The local page on its Assign tab, and its first mono aux strip.
    void OpenLocalAssignTab(cChannelStripAssignWidget *&aux)
    {
        Build(true);
        ShowAssignTab();
        // The tile goes back through the reference because a function using ASSERT cannot return a
        // value. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, which stops them before they
        // use a null tile.
        aux = TalkbackAssignmentPageTestDetail::TileOf(mForm->GetAssignContainer(), MONO_AUX_CHANNEL);
        ASSERT_NE(aux, nullptr);
    }
    // Returns the newest list the page sent for this group, or an empty vector if it has sent
    // none. Waiting for a size of 64 therefore checks both that a list arrived and that it is
    // complete.
    std::vector<UBYTE> LastList(int group)
    {
        const auto writes = mMapper->Writes(UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + group));
        return writes.empty() ? std::vector<UBYTE>() : writes.back();
    }

    // Null until Build runs; owned by the fixture and deleted in TearDown.
    cTalkbackAssignmentForm *mForm = nullptr;
};

TEST_P(TalkbackAssignmentPageTest, TheSelectTabShowsTheMappersGroupsTheAdditiveSwitchAndTheMixGridAndEverythingFits)
{
    using namespace TalkbackAssignmentPageTestDetail;
    // These values are set before the page exists, so it has to pick them up when it links, not
    // from a later change.
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + 2, Text("Stage", 19));
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 2, {4});
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 3, {9});
    Build(true);
    // Only this check waits, since the name arrives asynchronously. The two after it do not, so
    // the assign button and the stored name must be up to date by the time the select button is.
    EXPECT_TRUE(Until([&] { return mForm->GetSelectGroupButton(2)->GetLabelText() == "Stage"; }));
    EXPECT_EQ(mForm->GetAssignGroupButton(2)->GetLabelText(), "Stage");
    EXPECT_EQ(mForm->GetGroupName(2), "Stage");
    EXPECT_TRUE(Until([&] { return mForm->GetGroupColour(2) == 4; }));
    EXPECT_EQ(mForm->GetSelectGroupButton(2)->GetStyle(), "LATCHING_GREY_BLUE_BBORDER");
    EXPECT_EQ(mForm->GetAssignGroupButton(2)->GetStyle(), "LATCHING_GREY_BLUE_BBORDER");
    // A colour the buttons have no style for.
    EXPECT_TRUE(Until([&] { return mForm->GetGroupColour(3) == 9; }));
    // Colour 9 is kept as reported, but the button falls back to the green style.
    EXPECT_EQ(mForm->GetSelectGroupButton(3)->GetStyle(), "LATCHING_GREY_GREEN");
    // Groups run from 0 to 11, so 12 is the first index out of range and must give a null string.
    EXPECT_EQ(mForm->GetGroupName(12), QString());

    EXPECT_EQ(mForm->GetAdditiveText()->GetText(), "Additive Mode");
    EXPECT_TRUE(mForm->GetAdditiveSwitch()->isVisible());
    EXPECT_TRUE(mForm->GetSelectContainer()->isVisible());
    // Auxes, matrices, groups and the main, in that order of types.
    const QList<cChannel *> &channels = mForm->GetSelectContainer()->GetChannels();
    // first() and last() must not be called on an empty list, so this check has to be fatal.
    ASSERT_FALSE(channels.isEmpty());
    EXPECT_EQ(channels.first()->GetStripType(), MONO_AUX_CHANNEL);
    EXPECT_EQ(channels.last()->GetStripType(), MAIN_CHANNEL);
    // Compares channel pointers in order, so both tabs must offer the very same strips.
    EXPECT_EQ(mForm->GetAssignContainer()->GetChannels(), channels);
    // The soft-key button belongs to the Assign tab.
    EXPECT_FALSE(mForm->GetJumpToSoftKeyButton()->isVisible());

    // ADD_FAILURE does not stop the test, so one run reports every text that does not fit.
    for (const TextFit::sMisfit &misfit : PageMisfits(mForm, QStringLiteral("Talkback")))
        ADD_FAILURE() << misfit.ToString().toStdString();

    ShowAssignTab();
    EXPECT_FALSE(mForm->GetSelectContainer()->isVisible());
    EXPECT_FALSE(mForm->GetAdditiveSwitch()->isVisible());
    EXPECT_TRUE(mForm->GetAssignContainer()->isVisible());
    EXPECT_TRUE(mForm->GetNameEditButton()->isVisible());
    EXPECT_TRUE(mForm->GetJumpToSoftKeyButton()->isVisible()); // a unified screen
    for (const TextFit::sMisfit &misfit : PageMisfits(mForm, QStringLiteral("Talkback Assign")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(TalkbackAssignmentPageTest, UntilTheMapperNamesThemTheGroupsAreBlankAndTheButtonsAreNamedByTheGroupsCode)
{
    // Nothing of the mapper has reached the GUI thread yet.
    cTalkbackAssignmentForm page(*mDialog, true, mDialog.get());
    for (int group = 0; group < 12; ++group)
    {
        EXPECT_EQ(page.GetGroupName(UBYTE(group)), QString()) << group;
        EXPECT_EQ(page.GetSelectGroupButton(group)->GetLabelText(), QString()) << group;
        EXPECT_EQ(page.GetAssignGroupButton(group)->GetLabelText(), QString()) << group;
        // The name ends in the character whose code is the group number, not in its digits: group
        // 3 ends in U+0003 and group 0 in U+0000. Changing this to a printed number would change
        // the name that lookups need.
        EXPECT_EQ(page.GetSelectGroupButton(group)->objectName(),
                  QStringLiteral("TalkbackSelectGroupButton ") + QChar(ushort(group)))
            << group;
        // Unlike the select button's name, this one has no space before the final character.
        EXPECT_EQ(page.GetAssignGroupButton(group)->objectName(),
                  QStringLiteral("TalkbackAssignGroupButton") + QChar(ushort(group)))
            << group;
    }
}

TEST_P(TalkbackAssignmentPageTest, AnAssignStripSendsTheGroupsWholeListAndAnotherGroupShowsItsOwn)
{
    using namespace TalkbackAssignmentPageTestDetail;
    cChannelStripAssignWidget *aux = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLocalAssignTab(aux));
    // The mix number is the strip's index in the group's 64-byte list, where 1 means assigned.
    const UBYTE mix = cChannelStripAssignWidgetBase::MixNumberOf(aux->GetChannel());
    ASSERT_TRUE(Until([&] { return mForm->GetAssignContainer()->findChildren<cChannelStripAssignWidget *>().size() > 0; }));
    ASSERT_TRUE(cCoreRunner::Tick());

    aux->Pressed();
    ASSERT_TRUE(Until([&] { return LastList(0).size() == 64; }));
    // The whole list is compared, so a stray assignment anywhere else fails as surely as a missing
    // one.
    std::vector<UBYTE> expected(64, 0);
    expected[mix] = 1;
    EXPECT_EQ(LastList(0), expected);
    EXPECT_TRUE(mForm->GetGroupMixAssigns(0, mix));

    // Group 5's list changes while group 0 is edited: nothing moves.
    std::vector<UBYTE> five(64, 0);
    const UBYTE main = cChannelStripAssignWidgetBase::MixNumberOf(cTouchScreenModel::Channel(MAIN_CHANNEL, 0));
    five[main] = 1;
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + 5, five);
    // Waits until the page has stored group 5's list. Without this, the next check could pass
    // merely because the report had not arrived yet.
    ASSERT_TRUE(Until([&] { return mForm->GetGroupMixAssigns(5, main); }));
    EXPECT_TRUE(aux->GetIsOn());

    // The user chooses group 5: the aux goes off, the main comes on.
    mForm->GetAssignGroupRadio()->SetSelectedButtonIndex(5);
    // The chosen group changes at once, while the tiles are given time to follow, hence the waits
    // below.
    EXPECT_EQ(mForm->GetCurrentAssignTabGroup(), 5);
    EXPECT_TRUE(Until([&] { return !aux->GetIsOn(); }));
    cChannelStripAssignWidget *mainTile = TileOf(mForm->GetAssignContainer(), MAIN_CHANNEL);
    ASSERT_NE(mainTile, nullptr);
    EXPECT_TRUE(Until([&] { return mainTile->GetIsOn(); }));
    // Group 0's list went out once only.
    EXPECT_EQ(mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + 0).size(), 1u);
}

// The mapper's lists keep arriving on the dispatch thread while the user
// switches groups: the page ends holding each group's last list, shows the
// chosen group's, and sends none of them back.
TEST_P(TalkbackAssignmentPageTest, ListsArrivingWhileTheUserSwitchesGroupsEndAsTheMapperLastSentThem)
{
    using namespace TalkbackAssignmentPageTestDetail;
    cChannelStripAssignWidget *aux = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLocalAssignTab(aux));
    const UBYTE mix = cChannelStripAssignWidgetBase::MixNumberOf(aux->GetChannel());
    constexpr int GROUPS = 12;
    // Builds a list in which only the aux's own byte varies, so one tile is enough to tell which
    // list is showing.
    const auto list = [mix](bool on) {
        std::vector<UBYTE> bytes(64, 0);
        bytes[mix] = on ? 1 : 0;
        return bytes;
    };

    std::atomic<bool> stop{false};
    // Nothing between here and the join may leave the test early: destroying a thread that is
    // still joinable ends the whole process. That is why the loop below has no ASSERT.
    std::thread mapper([&]() {
        // The parity flips each round, so every group's list keeps changing: group 1 is on in
        // round 0 and off in round 1.
        for (int round = 0; !stop.load(); ++round)
            for (int group = 0; group < GROUPS; ++group)
                mMapper->Set(UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + group), list(((round + group) % 2) != 0));
    });
    // 120 switches make ten full passes over the twelve groups.
    for (int i = 0; i < 120; ++i)
    {
        mForm->GetAssignGroupRadio()->SetSelectedButtonIndex(i % GROUPS);
        QCoreApplication::processEvents();
    }
    stop.store(true);
    // The thread must have finished before the final lists are set, or one of its own could arrive
    // after them.
    mapper.join();

    // The last word: odd groups hold the aux, even ones do not.
    for (int group = 0; group < GROUPS; ++group)
        mMapper->Set(UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + group), list((group % 2) != 0));
    for (int group = 0; group < GROUPS; ++group)
        EXPECT_TRUE(Until([&] { return mForm->GetGroupMixAssigns(group, mix) == ((group % 2) != 0); })) << group;
    // Odd, even, odd: the aux tile must be on, then off, then on again, so a tile left stale from
    // the previous group is caught.
    for (int group : {3, 4, 7})
    {
        mForm->GetAssignGroupRadio()->SetSelectedButtonIndex(group);
        EXPECT_EQ(mForm->GetCurrentAssignTabGroup(), group);
        EXPECT_TRUE(Until([&] { return aux->GetIsOn() == ((group % 2) != 0); })) << group;
    }
    // An empty result means the page never wrote this group's list, neither while lists streamed
    // in nor on a group switch.
    for (int group = 0; group < GROUPS; ++group)
        EXPECT_TRUE(LastList(group).empty()) << group;
}

TEST_P(TalkbackAssignmentPageTest, AMainAsksActivateMainsAndOnlyYesAssignsIt)
{
    using namespace TalkbackAssignmentPageTestDetail;
    Build(true);
    ShowAssignTab();
    cChannelStripAssignWidget *mainTile = TileOf(mForm->GetAssignContainer(), MAIN_CHANNEL);
    ASSERT_NE(mainTile, nullptr);
    const UBYTE main = cChannelStripAssignWidgetBase::MixNumberOf(mainTile->GetChannel());
    ASSERT_TRUE(cCoreRunner::Tick());

    mainTile->Pressed();
    EXPECT_TRUE(Until([&] { return mForm->GetMainsPopup()->IsDisplaying(); }));
    EXPECT_TRUE(ShowsText(mForm->GetMainsPopup(), "Activate Mains?"));
    // The answer is handed straight to the page's handler in place of a click on the popup.
    mForm->ActionPopupResult(mForm->GetMainsPopup(), MESSAGE_RESULT_NEGATIVE);
    // That nothing was sent cannot be waited for. Settling and running events gives a wrongly sent
    // list time to arrive before the checks below.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mainTile->GetIsOn());
    EXPECT_TRUE(mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + 0).empty());

    mainTile->Pressed();
    mForm->ActionPopupResult(mForm->GetMainsPopup(), MESSAGE_RESULT_POSITIVE);
    ASSERT_TRUE(Until([&] { return LastList(0).size() == 64; }));
    EXPECT_EQ(LastList(0)[main], 1);
    EXPECT_TRUE(mainTile->GetIsOn());
}

TEST_P(TalkbackAssignmentPageTest, TheLocalNameEditorRenamesAndRecoloursTheChosenGroupOnTheMapper)
{
    using namespace TalkbackAssignmentPageTestDetail;
    Build(true);
    ShowAssignTab();
    mForm->GetAssignGroupRadio()->SetSelectedButtonIndex(7);
    mForm->ApplyResult(QStringLiteral("Stage"), 4);
    // Waits for the colour and then counts the names without another wait, so the name has to
    // reach the mapper no later than the colour.
    ASSERT_TRUE(Until([&] { return !mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 7).empty(); }));
    const auto names = mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + 7);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.front(), Text("Stage", 19));
    EXPECT_EQ(mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 7).front(), std::vector<UBYTE>{4});
    EXPECT_TRUE(Until([&] { return mForm->GetAssignGroupButton(7)->GetLabelText() == "Stage"; }));
    EXPECT_EQ(mForm->GetAssignGroupButton(7)->GetStyle(), "LATCHING_GREY_BLUE_BBORDER");

    // A name longer than the mapper keeps goes as 18 bytes and a NUL.
    mForm->ApplyResult(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 1);
    // The count of two includes the earlier "Stage". Of the 26 letters, A to R are the 18 that are
    // kept.
    ASSERT_TRUE(Until([&] { return mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + 7).size() == 2; }));
    EXPECT_EQ(mMapper->Writes(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + 7).back(), Text("ABCDEFGHIJKLMNOPQR", 19));
}

TEST_P(TalkbackAssignmentPageTest, MalformedMapperMessagesAreRefusedAndAnUnterminatedNameIsCut)
{
    using namespace TalkbackAssignmentPageTestDetail;
    Build(true);
    // No NUL: the payload's bytes, at most 18.
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_NAME + 1, Text("ABCDEFGHIJKLMNOPQRSTUV", 22));
    // All 22 bytes sent are letters, so the page must stop at its own limit of 18 and not look for
    // a terminator.
    EXPECT_TRUE(Until([&] { return mForm->GetGroupName(1) == "ABCDEFGHIJKLMNOPQR"; }));
    // A list under 64 bytes and an empty colour change nothing.
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_ASSIGNS + 0, std::vector<UBYTE>(10, 1));
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 1, {});
    // A valid colour sent last serves as a marker: once 5 shows, the malformed messages sent
    // before it are taken to have been handled.
    mMapper->Set(ChannelMapperProtocol::P_FIRST_TALKBACK_GROUP_COLOUR + 1, {5});
    EXPECT_TRUE(Until([&] { return mForm->GetGroupColour(1) == 5; }));
    // Each of the ten bytes sent was 1, so even a partly copied list would show up here as an
    // assigned mix.
    for (int mix = 0; mix < 10; ++mix)
        EXPECT_FALSE(mForm->GetGroupMixAssigns(0, mix)) << mix;
}

TEST_P(TalkbackAssignmentPageTest, TheGlobalPageHasNoLocalButtonsAndTakesItsPopupsOffTheGlobalLayer)
{
    Build(false);
    // On the global page these buttons are null, not hidden, so code shared by both kinds of page
    // must check before using them.
    EXPECT_EQ(mForm->GetJumpToSoftKeyButton(), nullptr);
    EXPECT_EQ(mForm->GetNameEditButton(), nullptr);
    EXPECT_NE(mForm->GetPermissionPopup(), nullptr);
    EXPECT_NE(mForm->GetPreviewPopup(), nullptr);
    ShowAssignTab();
    EXPECT_FALSE(mForm->GetSelectContainer()->isVisible());
    for (const TextFit::sMisfit &misfit : PageMisfits(mForm, QStringLiteral("Talkback Global")))
        ADD_FAILURE() << misfit.ToString().toStdString();

    mForm->AboutToBeRemovedFromGlobalLayer();
    EXPECT_EQ(mForm->GetRemovalNoticeCount(), 1);
    EXPECT_FALSE(mForm->GetMainsPopup()->isVisible());
}

// The surface's talk assign switch, through the dialog's own talkback
// object: on, the dialog's global page goes on the global layer; off, its
// popups leave the layer first (mains, permission, preview), then the page.
TEST_P(TalkbackAssignmentPageTest, TheTalkAssignSwitchPutsTheGlobalPageOnTheGlobalLayerAndTakesItsPopupsOffFirst)
{
    using namespace TalkbackAssignmentPageTestDetail;
    // The whole interface is built for this; once is enough.
    if (Factor() != 1.0)
        GTEST_SKIP() << "built at factor 1 only";
    // The dialog and its getter must be in place before the enquiry completes, because the
    // interface built from then on looks its dialog up through them.
    gLookedUpDialog = mDialog.get();
    SetUserInterfaceDialogGetter(&LookUpDialog);
    mDialog->InitialEnquiryComplete();
    // The condition runs the event loop itself, so GUI work can go on while the wait lasts. All
    // three objects are needed below.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        QCoreApplication::processEvents();
        return mDialog->GetTalkbackAssignmentForm() != nullptr && mDialog->GetTalkbackNetObject() != nullptr &&
               mDialog->GetGlobalLayout() != nullptr;
    }));
    // The interface links to a whole rack this rig does not have: the first
    // missing object would hold the builder's queue for good, and every tick
    // would wait out the settle limit behind it. Nothing here needs them.
    {
        // The inner scope releases the lock before Settle is called.
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cTalkbackAssignmentForm *page = mDialog->GetTalkbackAssignmentForm();
    cLayeredWidgetLayout *layout = mDialog->GetGlobalLayout();
    std::vector<sLayeredWidgetDetail> added;
    std::vector<QWidget *> removed;
    // Connected only after the interface is built, so the two vectors record just what the switch
    // and the mains question cause.
    QObject::connect(mDialog.get(), &cUserInterfaceDialog::AddToGlobalLayer,
                     [&](const sLayeredWidgetDetail &detail) { added.push_back(detail); });
    QObject::connect(mDialog.get(), &cUserInterfaceDialog::RemoveFromGlobalLayer,
                     [&](QWidget *widget) { removed.push_back(widget); });
    // The switch's state as the talkback object hands it from its message on.
    cUITalkbackNetObject *talkback = mDialog->GetTalkbackNetObject();

    emit talkback->AssignSwitchStateChangedSignal(1);
    // Looks in the layout itself, so the page must really have been placed there and not merely
    // announced by the signal.
    ASSERT_TRUE(Until([&] { return layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(page); }));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].mWidget, page);
    EXPECT_EQ(added[0].mRect, page->geometry());
    EXPECT_EQ(int(added[0].mLayer), 13);
    EXPECT_TRUE(talkback->IsFormShown());

    // The page's mains question goes on the global layer above it.
    page->MainsChannelSelectedSlot();
    ASSERT_TRUE(Until([&] { return layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(page->GetMainsPopup()); }));
    // Two entries in all: the popup was added once, and the page was not added again.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1].mWidget, page->GetMainsPopup());
    EXPECT_EQ(int(added[1].mLayer), 13);
    EXPECT_TRUE(added[1].mBlocking);

    emit talkback->AssignSwitchStateChangedSignal(0);
    ASSERT_TRUE(Until([&] { return !layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(page); }));
    EXPECT_FALSE(layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(page->GetMainsPopup()));
    // The exact sequence matters. The permission and preview popups are listed although this test
    // never showed them, so removal is requested for all three popups whether or not they are up.
    EXPECT_EQ(removed, (std::vector<QWidget *>{page->GetMainsPopup(), page->GetPermissionPopup(),
                                               page->GetPreviewPopup(), page}));
    EXPECT_FALSE(talkback->IsFormShown());
    // Both settings outlive the test, so they are cleared to keep later code from reaching this
    // test's dialog.
    SetUserInterfaceDialogGetter(nullptr);
    gLookedUpDialog = nullptr;
}

// Every test is instantiated for both factors; the talk assign switch test skips itself at 1.5.
INSTANTIATE_TEST_SUITE_P(Factors, TalkbackAssignmentPageTest, testing::Values(1.0, 1.5));
