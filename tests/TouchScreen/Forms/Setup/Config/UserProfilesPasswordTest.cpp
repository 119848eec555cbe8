// The user profiles page's password flow with the real keyboard and popups:
// each flow as a user walks it (keyboard titles, popups, what is stored and
// when), the current password asked only for the administrator's own, and
// the value 0 never taken for "anything goes".
#include "UserProfilesFixture.h"

#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include "Support/QtPrinters.h"

#include <QLineEdit>
#include <QTextDocument>

#include <string>
#include <vector>

namespace UserProfilesPasswordTestDetail
{
// A case selects a profile, calls Press to begin, and then calls Apply once for each keyboard
// step. Answer deals with a popup in between, and ExpectIdle checks that the flow has ended.
class UserProfilesPassword : public cUserProfilesRig, public testing::TestWithParam<double>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAsAdministrator(GetParam())); }
    void TearDown() override { Stop(); }

    cKeyboardForm *Keyboard() const { return mPage->GetPasswordKeyboard(); }
    // The keyboard's title as it shows it.
    QString Title() const
    {
        auto *title = Keyboard()->findChild<cTextDisplay *>(QStringLiteral("TitleTextDisplay"));
        // A title that cannot be found gives this text, so the comparison fails with a readable
        // message instead of using a null pointer.
        return title != nullptr ? title->GetText() : QStringLiteral("<no title>");
    }
    void Press() { Click(mPage->GetPasswordButton()); }
    // One keyboard serves all steps, so it has to be emptied between them; text left over would
    // carry a password into the next question.
    void Apply(const char *text)
    {
        ASSERT_TRUE(Keyboard()->IsOpen());
        EXPECT_EQ(Keyboard()->GetText(), QString()) << "each step starts empty";
        Keyboard()->SetText(QString::fromLatin1(text));
        Click(Keyboard()->GetButton(0));
    }
    void CancelKeyboard() { Click(Keyboard()->GetButton(1)); }
    // The result is passed to the page's slot directly, after checking that the popup is really
    // up. A positive result retries and no action gives up.
    void Answer(cPopupMessage *popup, eMessageResult result)
    {
        ASSERT_TRUE(popup->IsDisplaying());
        mPage->ActionPopupResult(popup, result);
        Settle();
    }
    void ExpectAsking(const char *title)
    {
        ASSERT_NE(Keyboard(), nullptr);
        EXPECT_TRUE(Keyboard()->IsOpen());
        // The page's own flag and the keyboard must agree, both here and when idle.
        EXPECT_TRUE(mPage->IsPasswordKeyboardOpen());
        EXPECT_EQ(Title(), QString::fromLatin1(title));
    }
    void ExpectIdle()
    {
        EXPECT_EQ(mPage->GetPasswordState(), cUserProfilesForm::STATE_IDLE);
        EXPECT_FALSE(Keyboard()->IsOpen());
        EXPECT_FALSE(mPage->IsPasswordKeyboardOpen());
    }
    // Takes the value and not the text, so a test can store values directly, such as 0 or the one
    // for an empty password.
    void GivePassword(UWORD id, ULONG value)
    {
        cUserProfile profile = Profile(id);
        profile.SetPasswordValue(value);
        Store(id, profile);
    }
};

} // namespace UserProfilesPasswordTestDetail

namespace
{
using namespace UserProfilesPasswordTestDetail;

TEST_P(UserProfilesPassword, AnotherProfileAsksForTheNewPasswordTwiceAndStoresItsValue)
{
    ASSERT_NO_FATAL_FAILURE(Select(3));
    // Stored after the selection, so the button's label has to follow an outside change to the
    // selected profile.
    GivePassword(3, Value("old"));
    EXPECT_EQ(Label(mPage->GetPasswordButton()), QStringLiteral("Change Password"));
    Press();
    // Profile 3 never asks for its current password.
    ExpectAsking("Enter New Password");
    // Starts 20 higher than the name keyboard and is 20 taller, so both end at 482 before scaling.
    EXPECT_EQ(Keyboard()->geometry(), Scaled(QRect(28, 135, 734, 347)));
    EXPECT_EQ(Keyboard()->GetMaxLength(), 16);
    EXPECT_EQ(Keyboard()->GetTextEdit()->echoMode(), QLineEdit::Password);
    Apply("desk");
    ExpectAsking("Confirm New Password");
    EXPECT_EQ(Profile(3).GetPasswordValue(), Value("old")) << "nothing stored before the confirmation";
    Apply("desk");
    ExpectIdle();
    // The profile holds the value computed from the text, so values are compared with values
    // throughout.
    EXPECT_EQ(Profile(3).GetPasswordValue(), Value("desk"));
    EXPECT_EQ(Label(mPage->GetPasswordButton()), QStringLiteral("Change Password"));

    // An empty password is no password.
    Press();
    // Empty text is accepted at both steps and matches itself, so this is the way to remove a
    // password; the label then goes back to "Set Password".
    Apply("");
    Apply("");
    ExpectIdle();
    EXPECT_EQ(Profile(3).GetPasswordValue(), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(Label(mPage->GetPasswordButton()), QStringLiteral("Set Password"));
    EXPECT_EQ(EMPTY_PASSWORD_HASH, cPasswordText::PasswordValue(QString()));
    // Blanks only equal the empty password, trailing blanks do not count.
    EXPECT_EQ(Value("   "), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(Value("desk  "), Value("desk"));
}

TEST_P(UserProfilesPassword, AMismatchedConfirmationShowsItsPopupAndOKStartsAgainAtTheNewPassword)
{
    ASSERT_NO_FATAL_FAILURE(Select(4));
    Press();
    Apply("alpha");
    Apply("beta");
    EXPECT_FALSE(Keyboard()->IsOpen());
    cPopupMessage *mismatch = mPage->GetMismatchPopup();
    ASSERT_TRUE(mismatch->IsDisplaying());
    EXPECT_EQ(mPage->GetPasswordState(), cUserProfilesForm::STATE_MISMATCH_POPUP);
    // The retry returns to the new password and not to the confirmation, so both texts are entered
    // afresh.
    Answer(mismatch, MESSAGE_RESULT_POSITIVE);
    ExpectAsking("Enter New Password");
    Apply("alpha");
    Apply("beta");
    Answer(mismatch, MESSAGE_RESULT_NO_ACTION);
    ExpectIdle();
    // Profile 4 had no password at the start, so the empty value shows that neither "alpha" nor
    // "beta" was stored in the two rounds.
    EXPECT_EQ(Profile(4).GetPasswordValue(), EMPTY_PASSWORD_HASH);
}

TEST_P(UserProfilesPassword, TheAdministratorsOwnPasswordIsCheckedFirstAndAWrongOneMayBeRetried)
{
    GivePassword(0, Value("boss"));
    ASSERT_NO_FATAL_FAILURE(Select(0));
    Press();
    ExpectAsking("Enter Current Password");
    Apply("guess");
    EXPECT_FALSE(Keyboard()->IsOpen());
    cPopupMessage *incorrect = mPage->GetIncorrectPasswordPopup();
    ASSERT_TRUE(incorrect->IsDisplaying());
    // After a wrong password the retry asks for the current one again; going on to the new
    // password from here would skip the check.
    Answer(incorrect, MESSAGE_RESULT_POSITIVE);
    ExpectAsking("Enter Current Password");
    Apply("boss");
    ExpectAsking("Enter New Password");
    Apply("chief");
    Apply("chief");
    ExpectIdle();
    EXPECT_EQ(Profile(0).GetPasswordValue(), Value("chief"));

    // "Cancel" on the popup ends the flow.
    Press();
    // "boss" was right before the change to "chief" and is wrong now, so this also shows that the
    // check uses the newly stored value.
    Apply("boss");
    Answer(incorrect, MESSAGE_RESULT_NO_ACTION);
    ExpectIdle();
    EXPECT_EQ(Profile(0).GetPasswordValue(), Value("chief"));

    // Without a password the administrator goes straight to the new one.
    GivePassword(0, EMPTY_PASSWORD_HASH);
    Press();
    ExpectAsking("Enter New Password");
    CancelKeyboard();
    ExpectIdle();
}

TEST_P(UserProfilesPassword, CancelAnywhereEndsIdleWithNothingStored)
{
    GivePassword(0, Value("boss"));
    struct sCase
    {
        const char *mWhere;
        UWORD mProfile;
        std::vector<const char *> mTexts; // applied before Cancel
    };
    // Profile 0 has a password and so has three places to cancel, while profile 6 skips the first
    // and has two. In the third case "boss" passes the check, "next" is the new password, and the
    // cancel comes at the confirmation.
    const sCase cases[] = {{"current password", 0, {}},
                           {"new password", 0, {"boss"}},
                           {"confirmation", 0, {"boss", "next"}},
                           {"another's new password", 6, {}},
                           {"another's confirmation", 6, {"next"}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhere);
        ASSERT_NO_FATAL_FAILURE(Select(c.mProfile));
        const cUserProfile before = Profile(c.mProfile);
        Press();
        for (const char *text : c.mTexts)
            Apply(text);
        // Makes sure the texts led to another keyboard step and not to a popup, as otherwise there
        // would be nothing to cancel. Since no case stores anything, "boss" stays right for the
        // next.
        ASSERT_TRUE(Keyboard()->IsOpen());
        CancelKeyboard();
        ExpectIdle();
        EXPECT_EQ(Profile(c.mProfile), before);
    }
}

TEST_P(UserProfilesPassword, AStoredValueOfZeroStillNeedsItsOwnPassword)
{
    // 0 is what a too-long text gives; it must not stand for "no check".
    GivePassword(0, 0);
    ASSERT_NO_FATAL_FAILURE(Select(0));
    Press();
    ExpectAsking("Enter Current Password");
    Apply("anything");
    EXPECT_TRUE(mPage->GetIncorrectPasswordPopup()->IsDisplaying());
    Answer(mPage->GetIncorrectPasswordPopup(), MESSAGE_RESULT_NO_ACTION);
    ExpectIdle();
    EXPECT_EQ(Profile(0).GetPasswordValue(), 0u);
}

TEST_P(UserProfilesPassword, PopupResultsOfOtherPopupsAndNegativeKeyboardResultsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Select(2));
    Press();
    Apply("one");
    ASSERT_EQ(mPage->GetPasswordState(), cUserProfilesForm::STATE_CONFIRMING_NEW);
    // A popup the page did not create. The page has to look at which popup reports and not just at
    // the result, or this positive answer would move the flow on.
    cPopupMessage stranger(mPage, QStringLiteral("Other"), QString(), BUTTONS_OK, MESSAGE_ICON_NONE, true, false,
                           nullptr, false);
    mPage->ActionPopupResult(&stranger, MESSAGE_RESULT_POSITIVE);
    // A negative result passed to the slot leaves the confirmation open, while the keyboard's own
    // Cancel button below does end the flow.
    mPage->KeyboardResult(Keyboard(), MESSAGE_RESULT_NEGATIVE);
    Settle();
    EXPECT_EQ(mPage->GetPasswordState(), cUserProfilesForm::STATE_CONFIRMING_NEW);
    ExpectAsking("Confirm New Password");
    CancelKeyboard();
    ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Scales, UserProfilesPassword, testing::Values(1.0, 1.5));
} // namespace
