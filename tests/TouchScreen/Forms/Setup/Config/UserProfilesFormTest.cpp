// The user profiles page offscreen with the real UI user profile manager:
// what it shows at s = 1 and 1.5, the enabling rules for the
// administrator, another user and nobody, every edit as the one profile it
// stores, the permissions page it opens, outside changes, and online and
// offline under the remote connection manager.
#include "UserProfilesFixture.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/KeyboardKey.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfileEditListItem.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdlib>

namespace UserProfilesFormTestDetail
{
// The parameter is the scale factor. SetUp ends before any login, so a case that depends on the
// user logs one in itself.
class UserProfilesForm : public cUserProfilesRig, public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
        ASSERT_NO_FATAL_FAILURE(Build());
    }
    // GoogleTest runs this even when SetUp failed fatally, so Stop has to cope with a rig that is
    // only partly started.
    void TearDown() override { Stop(); }
    double S() const { return GetParam(); }
};

// One page per case at s = 1, for the cases that need no second scale.
class UserProfilesPage : public cUserProfilesRig, public testing::Test
{
protected:
    // The administrator is already logged in here, so cases can begin by selecting a profile.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAsAdministrator(1.0)); }
    void TearDown() override { Stop(); }
};

} // namespace UserProfilesFormTestDetail

namespace
{
using namespace UserProfilesFormTestDetail;

// Sizes are written for s = 1 and multiplied, so one list of expectations serves both scales. No
// user is logged in by the case.
TEST_P(UserProfilesForm, ShowsTheTwoPanelsWithTheTenProfilesAndProfileZeroSelected)
{
    EXPECT_EQ(mPage->objectName(), QStringLiteral("UserProfilesForm"));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("UserProfiles"));
    EXPECT_EQ(mPage->size(), QSize(780, 510) * S());
    EXPECT_EQ(mPage->GetUserProfilePanel()->GetTitle(), QStringLiteral("Users"));
    EXPECT_EQ(mPage->GetSettingsPanel()->GetTitle(), QStringLiteral("Settings"));
    // The title height is cut to a whole number, 48 at s = 1.5, whereas multiplying a QSize
    // rounds: the comment box's 121 becomes 181.5 and then 182.
    EXPECT_EQ(mPage->GetUserProfilePanel()->GetTitleHeight(), int(32 * S()));
    EXPECT_EQ(mPage->GetUserProfilePanel()->size(), QSize(350, 488) * S());
    EXPECT_EQ(mPage->GetSettingsPanel()->size(), QSize(406, 488) * S());
    EXPECT_EQ(mPage->GetOfflinePanel()->size(), QSize(756, 488) * S());
    EXPECT_EQ(mPage->GetActiveButton()->size(), QSize(140, 30) * S());
    EXPECT_EQ(mPage->GetUserNameButton()->size(), QSize(250, 30) * S());
    EXPECT_EQ(mPage->GetCommentBox()->size(), QSize(250, 121) * S());
    EXPECT_EQ(mPage->GetCommentEditIcon()->size(), QSize(25, 25) * S());
    // 35 becomes 52.5 at s = 1.5, so the expectation goes through the page's own scaling helper
    // instead of assuming which way the half is rounded.
    EXPECT_EQ(mPage->GetSceneSelector()->height(), Scaled(QRect(0, 0, 250, 35)).height());
    // The edit mark sits in the box's top right corner (to the rounding of
    // the scaled geometries).
    const QRect box = mPage->GetCommentBox()->geometry();
    const QRect mark = mPage->GetCommentEditIcon()->geometry();
    EXPECT_EQ(mark.top(), box.top());
    EXPECT_LE(std::abs(mark.right() - box.right()), 1) << mark.right() << " " << box.right();
    // Stacking, bottom to top: notice, users, settings.
    const QObjectList &children = mPage->children();
    // Qt keeps sibling widgets in stacking order in the children list, so a lower index means
    // further down. The notice must be lowest.
    EXPECT_LT(children.indexOf(mPage->GetOfflinePanel()), children.indexOf(mPage->GetUserProfilePanel()));
    EXPECT_LT(children.indexOf(mPage->GetUserProfilePanel()), children.indexOf(mPage->GetSettingsPanel()));

    // No remote connection manager: the panels, not the notice.
    EXPECT_TRUE(mPage->GetUserProfilePanel()->isVisible());
    // isVisible() also needs the ancestors to be shown, which Build has seen to.
    EXPECT_TRUE(mPage->GetSettingsPanel()->isVisible());
    EXPECT_FALSE(mPage->GetOfflinePanel()->isVisible());

    cQVTListboxWidget *users = mPage->GetUserList();
    ASSERT_EQ(users->Count(), 10);
    for (int id = 0; id < 10; ++id)
    {
        // The cast gives null for a row of another type, and the assertion stops the case before
        // the row is used. Row number and profile id are the same throughout, and the tests rely
        // on that when they select by id.
        auto *row = qobject_cast<cUserProfileEditListItem *>(users->GetItemAtIndex(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->GetUserId(), id);
        EXPECT_EQ(row->GetDescription(), Profile(UWORD(id)).GetName()) << id;
    }
    EXPECT_EQ(users->GetItemAtIndex(0)->GetDescription(), QStringLiteral("Admin"));
    EXPECT_EQ(users->GetSelectedIndex(), 0);
    EXPECT_EQ(mPage->GetSelectedProfile(), 0);

    cListSelectionWidget *scenes = mPage->GetSceneSelector();
    // One row for "No Scene" and 500 for the scenes, numbered 0 to 499. Scene 0 is therefore row 1
    // and scene 499 is row 500.
    ASSERT_EQ(scenes->Count(), 501);
    EXPECT_EQ(scenes->GetUserControl()->GetItemAtIndex(0)->GetDescription(), QStringLiteral("No Scene"));
    EXPECT_EQ(scenes->CurrentIndex(), 0);

    // Profile 0: its name, Active and permissions cannot be touched.
    EXPECT_EQ(Label(mPage->GetUserNameButton()), QStringLiteral("Admin"));
    EXPECT_EQ(Label(mPage->GetPasswordButton()), QStringLiteral("Set Password"));
    EXPECT_EQ(mPage->GetActiveButton()->GetState(), 1);
    EXPECT_EQ(Label(mPage->GetActiveButton()), QStringLiteral("Active"));
    EXPECT_FALSE(mPage->GetUserNameButton()->isEnabled());
    EXPECT_FALSE(mPage->GetActiveButton()->isEnabled());
    // Profile 0 keeps this button disabled whoever is logged in, unlike the password button, which
    // the administrator may use on it.
    EXPECT_FALSE(mPage->GetPermissionsButton()->isEnabled());
    EXPECT_EQ(mPage->GetUnavailableLabel()->GetText(), QStringLiteral("User profiles unavailable when offline"));

    // The encoder's drivers, under the screen's prefix, drive both lists.
    for (cListboxControlDriverWrapper *driver : {mPage->GetUserListDriver(), mPage->GetSceneListDriver()})
    {
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->GetType(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
        EXPECT_NE(driver->GetAudioObject(), nullptr);
    }

    // Misfits are reported with a non-fatal failure, so one run lists them all.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mPage, QStringLiteral("UserProfiles"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

// Three users on two rows give six combinations. Name and Active need the administrator and a
// profile other than 0; password and comment need just the administrator; permissions need just
// another profile, since anyone may view them. So user 3 on row 4 finds the permissions button
// enabled as "View Permissions", while the name, password and Active buttons are disabled.
TEST_P(UserProfilesForm, TheEnablingRulesHoldForTheAdministratorAnotherUserAndNobody)
{
    struct sCase
    {
        const char *mWho;
        UWORD mUser;
        bool mAdmin;
    };
    // The administrator comes first, so the later cases also show that rights already given are
    // taken away again. User 3 looks at rows 0 and 4, never at its own profile.
    const sCase cases[] = {{"admin", 0, true}, {"another user", 3, false}, {"nobody", 0xFFFF, false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWho);
        ASSERT_NO_FATAL_FAILURE(LogIn(c.mUser));
        for (int row : {0, 4})
        {
            SCOPED_TRACE(row);
            // Row 0 is chosen again after row 4 of the case before, so the rules are also checked
            // on the way back to the protected profile.
            ASSERT_NO_FATAL_FAILURE(Select(row));
            const bool other = row != 0;
            EXPECT_EQ(mPage->GetUserNameButton()->isEnabled(), c.mAdmin && other);
            EXPECT_EQ(mPage->GetPasswordButton()->isEnabled(), c.mAdmin);
            EXPECT_EQ(mPage->GetActiveButton()->isEnabled(), c.mAdmin && other);
            EXPECT_EQ(mPage->GetPermissionsButton()->isEnabled(), other);
            EXPECT_EQ(mPage->GetCommentBox()->isEnabled(), c.mAdmin);
            EXPECT_EQ(mPage->GetCommentEditIcon()->isVisible(), c.mAdmin);
            // The selector is closed to the mouse by this attribute, which leaves the encoder able
            // to move it. The page has to undo such a move itself.
            EXPECT_EQ(mPage->GetSceneSelector()->testAttribute(Qt::WA_TransparentForMouseEvents), !c.mAdmin);
            EXPECT_EQ(mPage->GetCommentBox()->styleSheet(), c.mAdmin ? mPage->GetNormalCommentStyleSheet()
                                                                     : mPage->GetDimmedCommentStyleSheet());
            EXPECT_EQ(Label(mPage->GetPermissionsButton()),
                      c.mAdmin ? QStringLiteral("Set Permissions") : QStringLiteral("View Permissions"));
        }
    }
    // The sheets as drawn: the border and its dimmed blend.
    const QString s = QString::number(S());
    // The factor goes into the sheet unrounded: at s = 1.5 the border is 1.5px and the radius 9px,
    // at s = 1 they are 1px and 6px. The comparison is on the whole string, so a change of spacing
    // or order in the sheet fails here too.
    EXPECT_EQ(mPage->GetNormalCommentStyleSheet(),
              QStringLiteral("QPlainTextEdit {border: ") + s +
                  QStringLiteral("px solid;border-color: rgb(185,223,249);border-radius: ") + QString::number(6 * S()) +
                  QStringLiteral("px;padding-top: 0px;padding-left: 0px;padding-right: 0px;background-color: "
                                 "rgb(62,74,83);selection-background-color: rgb(62,74,83);color: "
                                 "white;selection-color: white;}"));
    EXPECT_TRUE(mPage->GetDimmedCommentStyleSheet().contains(QStringLiteral("border-color: rgb(89,100,108);")))
        << mPage->GetDimmedCommentStyleSheet().toStdString();
}

// The function is static and needs no page, so this case runs without the rig and at no particular
// scale.
TEST(UserProfilesFormColours, BlendingLaysTheTopColourOverTheBase)
{
    // The top colour's alpha of 180 weighs 180/255, about 0.706, and leaves 0.294 for the base.
    // Red is 185 * 0.294 + 50 * 0.706 = 89.7, green 100.9 and blue 108.5. The expected 89, 100 and
    // 108 have the fractions dropped, so rounding instead would fail.
    EXPECT_EQ(cUserProfilesForm::BlendColors(QColor(185, 223, 249), QColor(50, 50, 50, 180)), QColor(89, 100, 108));
    // An opaque top hides the base; a clear one shows it.
    EXPECT_EQ(cUserProfilesForm::BlendColors(QColor(10, 20, 30), QColor(200, 100, 0)), QColor(200, 100, 0));
    EXPECT_EQ(cUserProfilesForm::BlendColors(QColor(10, 20, 30), QColor(200, 100, 0, 0)), QColor(10, 20, 30));
    // Nothing at all to show.
    EXPECT_FALSE(cUserProfilesForm::BlendColors(QColor(10, 20, 30, 0), QColor(200, 100, 0, 0)).isValid());
}

TEST_P(UserProfilesForm, TheNameKeyboardStoresItsTextOnApplyAndCancelOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(LogIn(0));
    ASSERT_NO_FATAL_FAILURE(Select(2));
    Click(mPage->GetUserNameButton());
    // The pointer is fetched once and used for the later openings as well, so closing the keyboard
    // must not destroy it.
    cKeyboardForm *keyboard = mPage->GetUserNameKeyboard();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->geometry(), Scaled(QRect(28, 155, 734, 327)));
    EXPECT_EQ(keyboard->GetMaxLength(), 16);
    EXPECT_EQ(keyboard->GetText(), QString());
    // Seventeen presses of a key type sixteen characters.
    cKeyboardKey *key = keyboard->findChild<cKeyboardKey *>(QStringLiteral("Row2Button1"));
    ASSERT_NE(key, nullptr);
    // One press more than the limit of 16. The keys are clicked without settling in between, as
    // the text is changed while the click is being handled.
    for (int press = 0; press < 17; ++press)
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QString typed = keyboard->GetText();
    EXPECT_EQ(typed.size(), 16);

    // Cancel stores nothing.
    const cUserProfile before = Profile(2);
    // Button 1 is Cancel and button 0 is Apply, here and on the other keyboards of the page.
    Click(keyboard->GetButton(1));
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(Profile(2), before);

    Click(mPage->GetUserNameButton());
    keyboard->SetText(QStringLiteral("Monitor Eng"));
    Click(keyboard->GetButton(0));
    EXPECT_FALSE(keyboard->IsOpen());
    // The expected profile is the old one with just the name replaced, so the comparison also
    // proves that the edit wrote nothing else.
    cUserProfile expected = before;
    expected.SetName(QStringLiteral("Monitor Eng"));
    EXPECT_EQ(Profile(2), expected);
    // One store has to reach both places that show the name: the button in the settings and the
    // row in the list.
    EXPECT_EQ(Label(mPage->GetUserNameButton()), QStringLiteral("Monitor Eng"));
    EXPECT_EQ(mPage->GetUserList()->GetItemAtIndex(2)->GetDescription(), QStringLiteral("Monitor Eng"));
    // Reopened, it starts from the shown name; an empty name is stored too.
    Click(mPage->GetUserNameButton());
    EXPECT_EQ(keyboard->GetText(), QStringLiteral("Monitor Eng"));
    // Empty text is a valid name. Treating it as a cancel would leave "Monitor Eng" in the
    // profile.
    keyboard->SetText(QString());
    Click(keyboard->GetButton(0));
    EXPECT_EQ(Profile(2).GetName(), QString());
}

TEST_F(UserProfilesPage, TheCommentKeyboardOpensOnATapOfTheBoxAndStoresOnApply)
{
    ASSERT_NO_FATAL_FAILURE(Select(5));
    // A text edit receives its mouse events on the viewport, so the click goes there and not to
    // the box. The point is well to the left of the edit mark in the top right corner.
    QTest::mouseClick(mPage->GetCommentBox()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    Settle();
    cKeyboardForm *keyboard = mPage->GetCommentKeyboard();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(keyboard->IsMultiLine());
    EXPECT_EQ(keyboard->GetMaxLength(), 154);
    EXPECT_EQ(keyboard->mMaxLines, 6);
    // The multi-line keyboard keeps its own height.
    EXPECT_EQ(keyboard->geometry().topLeft(), Scaled(QRect(28, 155, 734, 327)).topLeft());
    EXPECT_EQ(keyboard->width(), Scaled(QRect(28, 155, 734, 327)).width());
    // The line break has to survive the keyboard, the stored profile and the box, so all three are
    // part of the comparison below.
    keyboard->SetText(QStringLiteral("Stage left\nwedges"));
    Click(keyboard->GetButton(0));
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(Profile(5).GetComment(), QStringLiteral("Stage left\nwedges"));
    EXPECT_EQ(mPage->GetCommentBox()->toPlainText(), QStringLiteral("Stage left\nwedges"));

    // Read-only: a tap on the box opens nothing.
    ASSERT_NO_FATAL_FAILURE(LogIn(3));
    // Profile 5 stays selected and the keyboard was closed by Apply, so an open one here could
    // only come from this tap.
    QTest::mouseClick(mPage->GetCommentBox()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
}

TEST_F(UserProfilesPage, TheSceneSelectorStoresNoSceneOrTheSceneAndOnlyForTheAdministrator)
{
    ASSERT_NO_FATAL_FAILURE(Select(1));
    cListSelectionWidget *scenes = mPage->GetSceneSelector();
    // Row 1 stores scene 0, the lowest, and row 500 stores 499, the highest. Together they catch a
    // selector that forgets the row for "No Scene".
    scenes->SetCurrentIndex(1);
    Settle();
    EXPECT_EQ(Profile(1).GetUserScene(), 0);
    scenes->SetCurrentIndex(500);
    Settle();
    EXPECT_EQ(Profile(1).GetUserScene(), 499);
    // Chosen last, while scene 499 is stored, so the 0xFFFF that means no scene must have been
    // written by this step.
    scenes->SetCurrentIndex(0);
    Settle();
    EXPECT_EQ(Profile(1).GetUserScene(), 0xFFFF);

    // Shown again: scene n is row n + 1.
    cUserProfile profile = Profile(1);
    // Stored straight through the manager and not by the selector, which tests the other
    // direction: 41 must come out as row 42.
    profile.SetUserScene(41);
    Store(1, profile);
    EXPECT_EQ(scenes->CurrentIndex(), 42);

    // Anyone else may move it with the encoder, but it goes back.
    ASSERT_NO_FATAL_FAILURE(LogIn(3));
    // Row 7 would be scene 6. Both sides are checked, because a refused store that left the
    // selector on row 7 would show a scene the profile does not have.
    scenes->SetCurrentIndex(7);
    Settle();
    EXPECT_EQ(Profile(1).GetUserScene(), 41);
    EXPECT_EQ(scenes->CurrentIndex(), 42);
}

TEST_F(UserProfilesPage, ActiveStoresOnEveryChangeAndTheRowsFollowTheManager)
{
    ASSERT_NO_FATAL_FAILURE(Select(6));
    // The row is kept across the edits below, so the page has to refresh rows in place. Rebuilding
    // the list would leave this pointer behind.
    auto *row = qobject_cast<cUserProfileEditListItem *>(mPage->GetUserList()->GetItemAtIndex(6));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Profile(6).IsActive());
    // A click flips the flag, so the two clicks take it from inactive to active and back. The
    // second one leaves profile 6 inactive for the step that follows.
    Click(mPage->GetActiveButton());
    EXPECT_TRUE(Profile(6).IsActive());
    EXPECT_TRUE(row->IsActive());
    Click(mPage->GetActiveButton());
    EXPECT_FALSE(Profile(6).IsActive());

    // The row's signal stores the flag and the Active button echoes it.
    mPage->UserActiveChanged(6, true);
    Settle();
    EXPECT_TRUE(Profile(6).IsActive());
    EXPECT_EQ(mPage->GetActiveButton()->GetState(), 1);

    // A row draws its name only: a press selects it, never flips it.
    EXPECT_FALSE(row->MousePressed(0));
    EXPECT_TRUE(row->GetTapRect().isEmpty());
    EXPECT_TRUE(row->AreModificationsEnabled());

    // An outside change refreshes the row, and the page only for the
    // selected profile.
    cUserProfile other = Profile(8);
    other.SetName(QStringLiteral("Guest"));
    other.SetPasswordValue(Value("pw"));
    other.SetUserScene(3);
    Store(8, other);
    auto *eight = qobject_cast<cUserProfileEditListItem *>(mPage->GetUserList()->GetItemAtIndex(8));
    EXPECT_EQ(eight->GetDescription(), QStringLiteral("Guest"));
    EXPECT_TRUE(eight->HasPassword());
    EXPECT_TRUE(eight->HasUserScene());
    EXPECT_NE(Label(mPage->GetUserNameButton()), QStringLiteral("Guest"));
    ASSERT_NO_FATAL_FAILURE(Select(8));
    EXPECT_EQ(Label(mPage->GetUserNameButton()), QStringLiteral("Guest"));
    EXPECT_EQ(Label(mPage->GetPasswordButton()), QStringLiteral("Change Password"));
    // The local copy still has the name, password and scene from above, so this store adds just
    // the comment. Profile 8 is now selected, and the box has to follow without another selection.
    other.SetComment(QStringLiteral("FOH"));
    Store(8, other);
    EXPECT_EQ(mPage->GetCommentBox()->toPlainText(), QStringLiteral("FOH"));
}

TEST_P(UserProfilesForm, PermissionsOpenCentredOnTheSetupLayerAndApplyCopiesTheFlagsOnlyForTheAdministrator)
{
    ASSERT_NO_FATAL_FAILURE(LogIn(0));
    ASSERT_NO_FATAL_FAILURE(Select(4));
    cUserProfile four = Profile(4);
    // The name makes the profile differ from its initial state, so an Apply that stored a fresh
    // profile with new flags would fail the comparison.
    four.SetName(QStringLiteral("Four"));
    Store(4, four);
    Click(mPage->GetPermissionsButton());
    cSetPermissionsForm *permissions = mPage->GetPermissionsForm();
    ASSERT_NE(permissions, nullptr);
    ASSERT_TRUE(mHost->Holds(permissions));
    // A reference to the host's own record, which the next widget shown would overwrite, so it is
    // read before anything else opens.
    const sLayeredWidgetDetail &shown = mHost->LastShown();
    EXPECT_EQ(shown.mLayer, UI_LAYER_SETUP);
    EXPECT_TRUE(shown.mBlocking);
    const QSize size = QSize(840, 463) * S();
    // The centre is that of the 1024 by 768 screen. At s = 1 the corner is 512 - 420 = 92 and 384
    // - 231 = 153. At s = 1.5 the size is 1260 by 695, as 694.5 is rounded up, and the corner is
    // 768 - 630 = 138 and 576 - 347 = 229.
    const QRect centred(int(512 * S()) - size.width() / 2, int(384 * S()) - size.height() / 2, size.width(),
                        size.height());
    EXPECT_EQ(shown.mRect, centred);
    EXPECT_EQ(permissions->GetLocation(), centred);
    // While the permissions page is up this page gives no help name. Each way of closing has to
    // bring it back, so the later steps keep checking it.
    EXPECT_EQ(mPage->GetHelpName(), QString());
    EXPECT_TRUE(permissions->AreModificationsEnabled());

    // The tab is chosen first because the result depends on it: Disable All on tab 8 is expected
    // to clear flag 39, and Apply then copies that into the profile.
    permissions->TabChanged(8);
    Click(permissions->GetDisableAllButton());
    Click(permissions->GetApplyButton());
    EXPECT_FALSE(mHost->Holds(permissions));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("UserProfiles"));
    cUserProfile expected = four;
    expected.SetPermission(false, eUserPermissions(39));
    EXPECT_EQ(Profile(4), expected);

    // Reopened for the same profile it shows the stored flags; another user
    // may view but not apply, even by the slot itself.
    ASSERT_NO_FATAL_FAILURE(LogIn(3));
    // The form is closed at this point and has not been reopened, so the change of user alone must
    // have locked it.
    EXPECT_FALSE(permissions->AreModificationsEnabled());
    Click(mPage->GetPermissionsButton());
    EXPECT_TRUE(mHost->Holds(permissions));
    // Both slots are called directly, which gets past the buttons. The flags on the form change,
    // yet the stored profile must stay as it was, so the page has to check the user when it stores
    // and not rely on a disabled button.
    permissions->EnableAllPressed();
    mPage->PermissionsSet();
    Settle();
    EXPECT_EQ(Profile(4), expected);
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("UserProfiles"));
    // Calling the slot left the form on the layer, so it is Cancel that takes it away here.
    Click(permissions->GetCancelButton());
    EXPECT_FALSE(mHost->Holds(permissions));
}

TEST_F(UserProfilesPage, HidingThePageTakesThePermissionsPageAwayAndGivesTheHelpBack)
{
    ASSERT_NO_FATAL_FAILURE(Select(2));
    Click(mPage->GetPermissionsButton());
    cSetPermissionsForm *permissions = mPage->GetPermissionsForm();
    ASSERT_NE(permissions, nullptr);
    ASSERT_TRUE(mHost->Holds(permissions));
    // The permissions page lives on the screen's layer and not inside this page, so hiding this
    // page does not hide it by itself; it has to be removed explicitly.
    mPage->AboutToHideForm();
    EXPECT_FALSE(mHost->Holds(permissions));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("UserProfiles"));
    // Cancel after that restores the help tag as well and stores nothing.
    const cUserProfile before = Profile(2);
    // Shows the page again through its holder, so the second opening starts from the same state as
    // a normal visit. The form pointer from the first opening is used again.
    mHolder->AboutToShowForm();
    Click(mPage->GetPermissionsButton());
    Click(permissions->GetCancelButton());
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("UserProfiles"));
    EXPECT_EQ(Profile(2), before);
}

TEST_P(UserProfilesForm, TheNoticeCoversThePanelsWhileTheRemoteConnectionIsNotConnected)
{
    // SetUp has already built a page without a remote manager. It is taken down and rebuilt
    // because the manager has to be in place before the page is made. TearDown then stops this
    // second rig.
    Stop();
    ASSERT_NO_FATAL_FAILURE(Start(GetParam(), REMOTE_UNCONNECTED));
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_TRUE(mPage->GetOfflinePanel()->isVisible());
    EXPECT_FALSE(mPage->GetUserProfilePanel()->isVisible());
    EXPECT_FALSE(mPage->GetSettingsPanel()->isVisible());
    EXPECT_TRUE(mPage->GetUnavailableLabel()->isVisible());
    // Checked again under another name, since the notice shows text that the online page keeps
    // hidden.
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mPage, QStringLiteral("UserProfilesOffline"));
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();

    mRemote.Set(1); // connecting is not yet online
    Settle();
    EXPECT_TRUE(mPage->GetOfflinePanel()->isVisible());
    // The same page goes offline, online and offline again without being rebuilt, so it has to
    // follow the manager's signal and not just the state it found when it was made.
    mRemote.Set(CONNECTED);
    Settle();
    EXPECT_FALSE(mPage->GetOfflinePanel()->isVisible());
    EXPECT_TRUE(mPage->GetUserProfilePanel()->isVisible());
    EXPECT_TRUE(mPage->GetSettingsPanel()->isVisible());
    mRemote.Set(0);
    Settle();
    EXPECT_TRUE(mPage->GetOfflinePanel()->isVisible());
    EXPECT_FALSE(mPage->GetSettingsPanel()->isVisible());
}

// Runs the parameterised cases once at each scale; those on UserProfilesPage are not part of it.
INSTANTIATE_TEST_SUITE_P(Scales, UserProfilesForm, testing::Values(1.0, 1.5));
} // namespace
