// The login form offscreen at two scaling factors, opened over a form as
// the home screen opens it and full screen as the main login: the active
// users with their marks, the selected user's texts and scene, the road
// through the password keyboard and the scene question to the login, the
// success message, the refusals, and the touches it keeps to itself.
#include "TouchScreen/Forms/Home/LoginForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LoginFormProtocol.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "TouchScreen/Forms/Home/UserProfileDisplayListItem.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/Home/HomeScreenFixture.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace LoginFormTestDetail
{
using namespace HomeScreenFixture;

// What lies beneath a form: counts the presses that reach it.
class cPressRecorder : public QWidget
{
public:
    // Stays at zero as long as the form on top keeps the presses to itself.
    int mPresses = 0;

protected:
    // Qt passes a mouse press that a widget ignores on to its parent, so a press the login form
    // let through would arrive here.
    void mousePressEvent(QMouseEvent *) override { ++mPresses; }
};

// The parameter is the screen scaling factor. Sizes and positions are compared through
// GetScaledGeometry, so the same numbers serve at each factor.
class LoginFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model comes first, because the users and scenes below are reached through its static
        // functions.
        mModel = std::make_unique<cHomeScreenModel>(GetParam());
        ASSERT_NO_FATAL_FAILURE(cHomeScreenModel::AdminLoggedIn());
        cUIUserProfileManager *users = cHomeScreenModel::Users();
        // User ids start at 0 with Admin, who is logged in. Pat has a password and a scene, Sam
        // only a scene, Gone is inactive, Kim has neither password nor scene, and Lee has a scene
        // number for which no name is set here.
        users->SetUserProfile(1, Profile("Pat", QStringLiteral("secret"), 4));
        users->SetUserProfile(2, Profile("Sam", QString(), 0));
        users->SetUserProfile(3, Profile("Gone", QString(), cUserProfile::NO_USER_SCENE, false));
        users->SetUserProfile(4, Profile("Kim", QString()));
        users->SetUserProfile(5, Profile("Lee", QString(), 600));
        // Scene numbers count from 0 but are shown from 1, so scene 4 appears as "5)  Verse".
        cHomeScreenModel::Scenes()->SetSceneName(4, QStringLiteral("Verse"));
        cHomeScreenModel::Scenes()->SetSceneName(0, QStringLiteral("Intro"));
    }
    void TearDown() override
    {
        // The forms go first and their pending events are run while the model they read from still
        // exists.
        mHolder.reset();
        QCoreApplication::processEvents();
        mModel.reset();
    }
    // The form over a host form, as the home screen's panel has it.
    cLoginForm *OverAForm(bool global = false)
    {
        // The order follows a real opening: host, holder, login form as a child of the host, then
        // the holder is shown, the host told that it is about to show, and only then the login
        // form opened. The returned form is open and settled, with the host and holder kept in the
        // fixture.
        mHost = new cPlainForm(UnifiedControlData(), nullptr, 790, 600);
        mHolder = std::make_unique<cFormHolder>(UnifiedControlData(), mHost,
                                                cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
        auto *login = new cLoginForm(global, true, QStringLiteral("SysInfoLogin"), UnifiedControlData(), mHost);
        mHost->AddChildForm(login);
        // The form sits in the middle of its host: 45 + 700 + 45 makes the width of 790, and 50 +
        // 500 + 50 the height of 600.
        login->setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 700, 500).size());
        login->move(cQVTScreenScaling::GetScaledGeometry(45, 50, 0, 0).topLeft());
        // Qt shows children along with their parent unless they were hidden explicitly. Hiding the
        // form here leaves it to Open() to bring it up.
        login->hide();
        mHolder->show();
        mHost->AboutToShowForm();
        login->Open();
        Settle();
        return login;
    }
    // A failed ASSERT ends only this function: the failure is recorded, but the calling test goes
    // on.
    static void Settle() { ASSERT_TRUE(cTouchScreenModel::Quiet()); }
    static QStringList Rows(const cLoginForm *form)
    {
        QStringList rows;
        for (int i = 0; i < form->GetUserList()->Count(); ++i)
            rows << form->GetUserList()->GetItemDescriptionAtIndex(i);
        return rows;
    }
    static cUserProfileDisplayListItem *Row(const cLoginForm *form, int index)
    {
        // Gives null for a row of another class, so callers check the result before they use it.
        return qobject_cast<cUserProfileDisplayListItem *>(form->GetUserList()->GetItemAtIndex(index));
    }
    // Rows are found by name, since a row's index differs from its user id and shifts when the
    // list is rebuilt. The events are run before returning, so the texts and the Login button
    // already follow the new selection.
    static void Select(cLoginForm *form, const QString &name)
    {
        const QStringList rows = Rows(form);
        ASSERT_TRUE(rows.contains(name)) << name.toStdString();
        form->GetUserList()->SetSelectedIndex(rows.indexOf(name), true);
        Settle();
    }
    // Gives the widgets the holder shows on one layer. Comparing the whole list proves that a
    // popup is there and that nothing else shares its layer. It needs the holder, so OverAForm has
    // to run first.
    QList<QWidget *> OnLayer(int layer) const { return mHolder->GetLayout()->WidgetsOnLayer(layer); }
    static UWORD Current() { return cHomeScreenModel::Users()->GetCurrentUserID(); }

    std::unique_ptr<cHomeScreenModel> mModel;
    // Set by OverAForm and null until then; the main login test works without host and holder.
    cPlainForm *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace LoginFormTestDetail

namespace
{
using namespace LoginFormTestDetail;

TEST_P(LoginFormTest, ListsTheActiveUsersWithTheirMarksAndShowsTheSelectedOne)
{
    cLoginForm *form = OverAForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("SysInfoLogin"));
    EXPECT_EQ(form->GetActiveHelpTags(), QStringList{"Login"});
    EXPECT_TRUE(form->testAttribute(Qt::WA_AcceptTouchEvents));
    // Gone is inactive and left out, so from there on row and id part: Kim has id 4 in row 3, Lee
    // id 5 in row 4.
    EXPECT_EQ(Rows(form), (QStringList{"Admin", "Pat", "Sam", "Kim", "Lee"}));
    struct sMarks
    {
        int mRow;
        bool mUser;
        bool mLock;
        bool mScene;
    };
    // The user mark belongs to the current user alone. Lee in row 4 bears the scene mark because a
    // scene number is set, although the text further down finds no scene to recall for it.
    for (const sMarks &m : {sMarks{0, true, false, false}, sMarks{1, false, true, true}, sMarks{2, false, false, true},
                            sMarks{3, false, false, false}, sMarks{4, false, false, true}})
    {
        SCOPED_TRACE(m.mRow);
        cUserProfileDisplayListItem *row = Row(form, m.mRow);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsMarkedUser(), m.mUser);
        EXPECT_EQ(row->HasPassword(), m.mLock);
        EXPECT_EQ(row->HasUserScene(), m.mScene);
    }
    // The logged-in user is selected and cannot log in again here.
    EXPECT_EQ(form->GetUserList()->GetSelectedIndex(), 0);
    EXPECT_EQ(form->GetUserNameText()->GetText(), QStringLiteral("Admin"));
    EXPECT_EQ(form->GetSceneText()->GetText(), QStringLiteral("No Scene Recall"));
    EXPECT_FALSE(form->GetLoginButton()->isEnabled());
    EXPECT_TRUE(form->GetCancelButton()->isVisible());
    EXPECT_EQ(form->GetLoginButton()->GetLabelText(), QStringLiteral("Login"));
    EXPECT_EQ(form->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel"));

    struct sScene
    {
        const char *mUser;
        const char *mText;
    };
    // Sam's scene 0 is a real scene and reads "1)  Intro"; it must not be taken for "none". Kim
    // has no scene and Lee's 600 leads to none, and both give the same text.
    for (const sScene &c : {sScene{"Pat", "5)  Verse"}, sScene{"Sam", "1)  Intro"}, sScene{"Kim", "No Scene Recall"},
                            sScene{"Lee", "No Scene Recall"}})
    {
        SCOPED_TRACE(c.mUser);
        Select(form, QString::fromLatin1(c.mUser));
        EXPECT_EQ(form->GetUserNameText()->GetText(), QString::fromLatin1(c.mUser));
        EXPECT_EQ(form->GetSceneText()->GetText(), QString::fromLatin1(c.mText));
        EXPECT_TRUE(form->GetLoginButton()->isEnabled());
    }
    // A new name of the selected user's scene is shown.
    Select(form, QStringLiteral("Pat"));
    // The selection is not touched again, so the text can only change if the form follows the
    // scene list itself.
    cHomeScreenModel::Scenes()->SetSceneName(4, QStringLiteral("Chorus"));
    Settle();
    EXPECT_EQ(form->GetSceneText()->GetText(), QStringLiteral("5)  Chorus"));

    // The list's encoder driver is there.
    cSyscallPollLocker lock;
    // Looked up under the lock, as the object is registered on the core. A form in global mode
    // registers none, as a later test checks.
    EXPECT_NE(gRegistryRouter->FindObjectByName(LoginFormProtocol::USER_SELECT_NAME), nullptr);
}

TEST_P(LoginFormTest, AUserWithoutPasswordLogsInAtOnceOrAfterTheSceneQuestion)
{
    cLoginForm *form = OverAForm();
    // Set up before the login so that the trace the login writes is caught.
    cTraceCollector traces;
    // Kim has no scene to recall: logged in at once, with the message.
    Select(form, QStringLiteral("Kim"));
    Press(form->GetLoginButton());
    Settle();
    EXPECT_EQ(Current(), 4);
    // No password means the keyboard is not even created, not merely hidden.
    EXPECT_EQ(form->GetKeyboard(), nullptr);
    EXPECT_FALSE(form->IsOpen());
    cPopupMessage *success = form->GetLoginSuccessPopup();
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->IsDisplaying());
    EXPECT_EQ(PopupTexts(success), (QStringList{"Login Successful", "The user Kim has logged in"}));
    EXPECT_EQ(PopupButtons(success), QStringList{"OK"});
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{success});
    EXPECT_EQ(traces.Count(QStringLiteral("Login from user 4")), 1);
    Press(PopupButton(success, QStringLiteral("OK")));

    // Sam's login recalls a scene: asked first; No leaves Kim logged in.
    form->Open();
    // The form closed itself after Kim's login, so it was opened again before this selection.
    Select(form, QStringLiteral("Sam"));
    Press(form->GetLoginButton());
    Settle();
    cPopupMessage *question = form->GetLoginQuestionPopup();
    EXPECT_TRUE(question->IsDisplaying());
    EXPECT_EQ(PopupTexts(question), (QStringList{"Login?", "This will cause a scene recall.", "Continue?"}));
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{question});
    // No leaves the login form open with Sam still selected. That is why Login can be pressed
    // again below without another Open() or Select().
    Press(PopupButton(question, QStringLiteral("No")));
    EXPECT_EQ(Current(), 4);
    Press(form->GetLoginButton());
    Settle();
    // The popup fetched for the first question is used again here: the form asks the second time
    // with the same object.
    Press(PopupButton(question, QStringLiteral("Yes")));
    Settle();
    EXPECT_EQ(Current(), 2);
    // The earlier message went for good; the new one is the only one shown.
    EXPECT_EQ(PopupTexts(form->GetLoginSuccessPopup()), (QStringList{"Login Successful", "The user Sam has logged in"}));
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{form->GetLoginSuccessPopup()});
    EXPECT_FALSE(form->IsOpen());
}

TEST_P(LoginFormTest, APasswordIsTypedOnTheKeyboardAndAWrongOneCanBeTriedAgain)
{
    cLoginForm *form = OverAForm();
    Select(form, QStringLiteral("Pat"));
    Press(form->GetLoginButton());
    Settle();
    // This one pointer serves for the whole test; the form keeps its keyboard and shows it again
    // for each try.
    cKeyboardForm *keyboard = form->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(form->IsKeyboardShown());
    EXPECT_EQ(OnLayer(UI_LAYER_KEYBOARD), QList<QWidget *>{keyboard});
    EXPECT_EQ(keyboard->GetTextEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(keyboard->GetMaxLength(), 16);
    const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, 734, 327).size();
    // The keyboard is scaled like the form, so its expected size goes through the same function.
    EXPECT_EQ(keyboard->size(), size);
    EXPECT_EQ(keyboard->geometry(), form->KeyboardPosition());
    // A height of 327 is odd and the form's 500 is even, so their middles cannot fall on the same
    // pixel. One pixel of difference is allowed for the rounding.
    EXPECT_LE((keyboard->geometry().center() - form->geometry().center()).manhattanLength(), 1);

    // Cancel: nothing entered, no popup.
    keyboard->SetText(QStringLiteral("sec"));
    // Button 1 closes the keyboard without a login; button 0, used further down, hands over the
    // typed text.
    Press(keyboard->GetButton(1));
    EXPECT_FALSE(form->IsKeyboardShown());
    EXPECT_TRUE(OnLayer(UI_LAYER_KEYBOARD).isEmpty());
    EXPECT_TRUE(OnLayer(UI_LAYER_POPUP).isEmpty());
    // The half-typed "sec" must not stay behind in the form as an entered password.
    EXPECT_EQ(form->GetEnteredPasswordValue(), cLoginForm::EmptyPasswordValue());
    EXPECT_EQ(Current(), 0);

    // Wrong: "Incorrect Password"; Yes opens the keyboard again, empty.
    Press(form->GetLoginButton());
    Settle();
    keyboard->SetText(QStringLiteral("guess"));
    Press(keyboard->GetButton(0));
    cPopupMessage *wrong = form->GetIncorrectPasswordPopup();
    EXPECT_TRUE(wrong->IsDisplaying());
    EXPECT_EQ(PopupTexts(wrong), (QStringList{"Incorrect Password", "Try Again?"}));
    EXPECT_EQ(PopupButtons(wrong), (QStringList{"Yes", "No"}));
    // The entered value is already emptied while the popup is still asking, before the user has
    // chosen Yes or No.
    EXPECT_EQ(form->GetEnteredPasswordValue(), cLoginForm::EmptyPasswordValue());
    Press(PopupButton(wrong, QStringLiteral("Yes")));
    EXPECT_TRUE(form->IsKeyboardShown());
    EXPECT_TRUE(keyboard->GetText().isEmpty());

    // Right: Pat's scene is recalled, so the question comes first.
    keyboard->SetText(QStringLiteral("secret"));
    Press(keyboard->GetButton(0));
    // The keyboard closes before the question appears, and nobody is logged in until the question
    // is answered with Yes.
    EXPECT_FALSE(form->IsKeyboardShown());
    EXPECT_TRUE(form->GetLoginQuestionPopup()->IsDisplaying());
    Press(PopupButton(form->GetLoginQuestionPopup(), QStringLiteral("Yes")));
    Settle();
    EXPECT_EQ(Current(), 1);
}

TEST_P(LoginFormTest, AProfileThatChangedMeanwhileIsRefused)
{
    cLoginForm *form = OverAForm();
    Select(form, QStringLiteral("Kim"));
    // Made inactive after it was selected (the list follows on the queue).
    cHomeScreenModel::Users()->SetUserProfile(4, Profile("Kim", QString(), cUserProfile::NO_USER_SCENE, false));
    // Pressed without a Settle() first, so the form may still list and select Kim while the
    // profile is already inactive. The login has to look at the profile, not at the row.
    Press(form->GetLoginButton());
    EXPECT_EQ(Current(), 0);
    // Two outcomes count as a refusal: the popup, or a list that was rebuilt without Kim in the
    // meantime. In both cases Admin, user 0, must still be the current user.
    EXPECT_TRUE(form->GetIncorrectPasswordPopup()->IsDisplaying() || !Rows(form).contains("Kim"));
}

TEST_P(LoginFormTest, InGlobalModeNoMessageIsShownAndTheLoggedInUserMayLogInAgain)
{
    cLoginForm *form = OverAForm(true);
    // Admin is selected and logged in already. Over the home screen that disables Login, as the
    // first test shows; in global mode it does not.
    EXPECT_TRUE(form->GetLoginButton()->isEnabled());
    {
        // The inner block gives the lock back before Select runs the events.
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(LoginFormProtocol::USER_SELECT_NAME), nullptr);
    }
    Select(form, QStringLiteral("Kim"));
    Press(form->GetLoginButton());
    Settle();
    EXPECT_EQ(Current(), 4);
    // Null rather than hidden: in global mode the success popup is not created at all.
    EXPECT_EQ(form->GetLoginSuccessPopup(), nullptr);
}

TEST_P(LoginFormTest, TheMainLoginHasNoCancelAndTouchesOnTheFormStayOnIt)
{
    cPressRecorder beneath;
    auto *main = new cLoginForm(true, false, QStringLiteral("Main Login Form"), UnifiedControlData(), nullptr);
    // The recorder becomes the parent and so deletes the form at the end of the test. It also
    // becomes the widget to which Qt would pass a press the form ignored.
    main->setParent(&beneath);
    EXPECT_EQ(main->objectName(), QStringLiteral("Main Login Form"));
    EXPECT_TRUE(main->IsGlobalMode());
    EXPECT_FALSE(main->IsCancellable());
    // Both have the same size, so the form covers the recorder completely.
    beneath.resize(main->size());
    beneath.show();
    // A widget counts as visible only when its parents are shown, so this is checked after
    // beneath.show(). Before that it would be false for the Login button too.
    EXPECT_FALSE(main->GetCancelButton()->isVisible());
    EXPECT_TRUE(main->GetLoginButton()->isVisible());
    EXPECT_EQ(main->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size());
    // A press anywhere on the form, its background included, stays there.
    QWidget *background = main->childAt(2, 2);
    // The click needs a target; with no child at that corner the pointer would be null.
    ASSERT_NE(background, nullptr);
    QTest::mouseClick(background, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // The first click went to the child that covers the corner, this one goes to the form itself.
    // Neither may reach the recorder.
    QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(beneath.mPresses, 0);
    // Without a form holder the keyboard does not show.
    main->GetUserList()->SetSelectedIndex(1, true);
    // Row 1 is Pat, whose password asks for the keyboard. With no holder to lay it out the press
    // must end without a keyboard and without a crash.
    Press(main->GetLoginButton());
    Settle();
    EXPECT_FALSE(main->IsKeyboardShown());
}

// Opening shows the list as it was left: only a profile change rebuilds it.
TEST_P(LoginFormTest, AReopenedFormKeepsTheRowLeftSelected)
{
    cLoginForm *form = OverAForm();
    ASSERT_EQ(form->GetUserList()->GetSelectedIndex(), 0);
    // The selection moves away from Admin's row 0, so a list rebuilt on opening would give itself
    // away by jumping back there.
    Select(form, QStringLiteral("Pat"));
    Press(form->GetCancelButton());
    Settle();
    ASSERT_FALSE(form->IsOpen());
    form->Open();
    Settle();
    EXPECT_TRUE(form->IsOpen());
    // Row 1 is still Pat's, and the texts and the Login button match it without a new selection.
    EXPECT_EQ(form->GetUserList()->GetSelectedIndex(), 1);
    EXPECT_EQ(form->GetUserNameText()->GetText(), QStringLiteral("Pat"));
    EXPECT_TRUE(form->GetLoginButton()->isEnabled()) << "Pat is not the logged-in user";
}

// A rebuild where no listed user is the current one keeps the position of
// the rebuild before, not the row the user last touched.
TEST_P(LoginFormTest, ARebuildWithoutTheCurrentUserListedKeepsThePreviousRebuildsRow)
{
    cLoginForm *form = OverAForm();
    ASSERT_EQ(form->GetUserList()->GetSelectedIndex(), 0) << "Admin's row, the current user's";
    Select(form, QStringLiteral("Sam"));
    ASSERT_EQ(form->GetUserList()->GetSelectedIndex(), 2);
    // Admin stays the current user but is no longer active, so the rebuild finds no row for the
    // current user.
    cHomeScreenModel::Users()->SetUserProfile(0, Profile("Admin", QString(), cUserProfile::NO_USER_SCENE, false));
    Settle();
    ASSERT_EQ(Rows(form), (QStringList{"Pat", "Sam", "Kim", "Lee"}));
    // The first rebuild chose row 0 for Admin, and the touch on Sam's row 2 did not change that
    // remembered position. Row 0 is now Pat's; following the touch would have given row 2, which
    // is Kim's.
    EXPECT_EQ(form->GetUserList()->GetSelectedIndex(), 0);
    EXPECT_EQ(form->GetUserNameText()->GetText(), QStringLiteral("Pat"));
}

// Each test of the fixture runs twice, once for each factor.
INSTANTIATE_TEST_SUITE_P(Scaling, LoginFormTest, testing::Values(1.0, 1.25));
} // namespace
