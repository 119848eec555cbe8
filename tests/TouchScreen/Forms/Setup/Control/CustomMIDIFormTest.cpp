// The custom MIDI message editor on a page, at factors 1 and 1.5: its text
// button fills it and shows the bytes in comma form; a touch opens the real
// hexadecimal keyboard on the page's keyboard layer, centred in the console
// screen; Apply takes the typed bytes and tells the owner once, Cancel and
// Escape put the last accepted bytes back and tell nothing; strings are cut
// to the editor's length and a worker thread's string arrives through the
// GUI thread. The soft key's panel holds a press and a release editor.
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormFixture.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"

#include "Support/TextFit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace CustomMIDIFormTestDetail
{
// Delivers the press and the release before it returns, so the caller can check the result on the
// next line. The point is in the widget's own coordinates.
void Press(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Searches the whole tree under the keyboard by object name and gives null when nothing matches,
// which Edit checks before it clicks.
cSwitchWidget *KeyboardButton(cHexKeyboardForm *keyboard, const char *name)
{
    return keyboard->findChild<cSwitchWidget *>(QLatin1String(name));
}

// The limit is the most bytes the caller wants. The default of 255 is far above the 15 the editors
// here hold, so it reads everything.
std::vector<UBYTE> Read(const cCustomMIDIForm &editor, UBYTE limit = 255)
{
    std::vector<UBYTE> bytes;
    editor.GetMIDIString(bytes, limit);
    return bytes;
}
} // namespace CustomMIDIFormTestDetail

// Gives each test a fresh 15-byte editor on a shown page. The tests work through the editor's own
// button and keyboard, then check its label, its bytes and its signal.
class CustomMIDIFormTest : public SoftkeySubFormFixture
{
protected:
    // TEST_F builds the fixture without arguments, so the factor needs a default. The scaled
    // fixture passes 1.5 through the same constructor.
    explicit CustomMIDIFormTest(double factor = 1.0) : SoftkeySubFormFixture(factor) {}

    void SetUp() override
    {
        // The base is set up before the first widget is built and torn down after the last one is
        // gone.
        SoftkeySubFormFixture::SetUp();
        // The keyboard's keys draw in the theme's colours.
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        // A page in a holder, whose layers show the keyboard.
        mForm = new cPlainForm(FormTestControlData(), nullptr, 790, 640);
        // The name must be there before the editor is built, because the editor's own name is
        // expected to contain it.
        mForm->setObjectName(QStringLiteral("Page"));
        // The holder's 790 x 640 is the console screen that the centring checks below count from.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 640));
        mHolder->AboutToShowForm();
        mHolder->show();
        // The first argument is the form whose layer shows the keyboard, the last is the parent
        // widget. Here both are the page; the orphan editor further down has only the parent.
        mEditor = new cCustomMIDIForm(mForm, 15, mForm);
        mEditor->move(10, 10);
        mEditor->show();
    }
    void TearDown() override
    {
        // Ends the page and, with it, the editor. Both raw pointers dangle from here on, so
        // nothing may use them after this line.
        mHolder.reset();
        SoftkeySubFormFixture::TearDown();
    }

    // Opens the keyboard, types `text` and presses the named button.
    void Edit(const QString &text, const char *button)
    {
        using namespace CustomMIDIFormTestDetail;
        Press(mEditor->GetTextButton());
        // A failed ASSERT returns from Edit only; the calling test goes on to its own checks.
        ASSERT_TRUE(mEditor->GetKeyboard()->isVisible());
        mEditor->GetKeyboard()->SetText(text);
        cSwitchWidget *pressed = KeyboardButton(mEditor->GetKeyboard(), button);
        ASSERT_NE(pressed, nullptr) << button;
        Press(pressed);
    }

    // Lets test bodies write plain Read. A class member is found before namespace names, so a
    // using directive in a test doesn't make the call ambiguous.
    static std::vector<UBYTE> Read(const cCustomMIDIForm &editor, UBYTE limit = 255)
    {
        return CustomMIDIFormTestDetail::Read(editor, limit);
    }

    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr;        // the holder's
    cCustomMIDIForm *mEditor = nullptr; // the page's
};

TEST_F(CustomMIDIFormTest, TheEditorIsOneTextButtonNamedAfterItsOwnersAndTheKeyboardIsCentredOnTheScreen)
{
    // The widget library keeps a widget's name without its leading "c".
    EXPECT_EQ(mEditor->objectName(), "CustomMIDIForm - Page - Page");
    // With neither a form nor a parent to name, the editor falls back to NULL.
    EXPECT_EQ(cCustomMIDIForm(15, nullptr).objectName(), "CustomMIDIForm - NULL");
    cSwitchWidget *button = mEditor->findChild<cSwitchWidget *>(QStringLiteral("TextDisplay"));
    ASSERT_EQ(button, mEditor->GetTextButton());
    EXPECT_EQ(mEditor->size(), QSize(350, 35));
    EXPECT_EQ(button->geometry(), mEditor->rect());
    mEditor->resize(450, 30);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 450, 30)) << "the button follows the editor";

    const QSize keyboard = mEditor->GetKeyboard()->size();
    // Half of the space left over goes on each side: a keyboard 400 wide, for instance, would
    // start at (790 - 400) / 2 = 195.
    EXPECT_EQ(mEditor->GetPopupRect(),
              QRect((790 - keyboard.width()) / 2, (640 - keyboard.height()) / 2, keyboard.width(), keyboard.height()));
    EXPECT_FALSE(mEditor->GetKeyboard()->isVisible());
    // The keyboard takes its limit from the editor's constructor, so no more can be typed than the
    // editor keeps.
    EXPECT_EQ(mEditor->GetKeyboard()->GetMaximumByteListLength(), 15);
    EXPECT_EQ(button->GetLabelText(), "");
    EXPECT_TRUE(Read(*mEditor).empty()) << "an empty editor gives no bytes";
}

TEST_F(CustomMIDIFormTest, ApplyShowsTheTypedBytesAndTellsTheOwnerOnceEvenWhenNothingChanged)
{
    using namespace CustomMIDIFormTestDetail;
    QSignalSpy changed(mEditor, &cCustomMIDIForm::FormControlsChanged);
    Edit(QStringLiteral("F0,7F,00"), "Apply Button 0");
    EXPECT_EQ(mEditor->GetTextButton()->GetLabelText(), "F0,7F,00");
    // The last byte is zero and must still come back: the string is counted, not ended by a zero.
    EXPECT_EQ(Read(*mEditor), (std::vector<UBYTE>{0xF0, 0x7F, 0x00}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(mEditor->GetKeyboard()->isVisible()) << "Apply closes the keyboard";

    // Types the same text again, so the count can rise from 1 to 2 only if Apply signals without
    // comparing old and new bytes.
    Edit(QStringLiteral("F0,7F,00"), "Apply Button 0");
    EXPECT_EQ(changed.count(), 2) << "an unchanged Apply still counts";
}

TEST_F(CustomMIDIFormTest, CancelAndEscapePutTheAcceptedBytesBackAndTellNothing)
{
    // Sets the accepted bytes that both ways out must restore. The typed strings below differ from
    // them, so a leak would show.
    mEditor->SetMIDIString({0x90, 0x3C});
    QSignalSpy changed(mEditor, &cCustomMIDIForm::FormControlsChanged);
    Edit(QStringLiteral("B0,07"), "Cancel Button 1");
    EXPECT_FALSE(mEditor->GetKeyboard()->isVisible());
    EXPECT_EQ(mEditor->GetTextButton()->GetLabelText(), "90,3C");
    EXPECT_EQ(Read(*mEditor), (std::vector<UBYTE>{0x90, 0x3C}));

    // Escape in the keyboard's field gives the negative result.
    CustomMIDIFormTestDetail::Press(mEditor->GetTextButton());
    mEditor->GetKeyboard()->SetText(QStringLiteral("C0"));
    // Stands in for the key press by sending the keyboard's result itself. The editor handles it
    // within the emit, so the checks need no wait.
    emit mEditor->GetKeyboard()->KeyboardResult(mEditor->GetKeyboard(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(mEditor->GetKeyboard()->isVisible());
    // The keyboard's own field is put back too, not only the button's label; otherwise the refused
    // C0 would still be in it.
    EXPECT_EQ(mEditor->GetKeyboard()->GetText(), "90,3C");
    EXPECT_EQ(Read(*mEditor), (std::vector<UBYTE>{0x90, 0x3C}));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CustomMIDIFormTest, StringsAreCutToTheEditorsLengthAndReadUpToTheAskedCount)
{
    // Twenty bytes, 0x10 to 0x23, against a length of 15: the editor should keep 0x10 to 0x1E and
    // drop the last five.
    std::vector<UBYTE> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(UBYTE(0x10 + i));
    QSignalSpy changed(mEditor, &cCustomMIDIForm::FormControlsChanged);
    mEditor->SetMIDIString(twenty);
    EXPECT_EQ(Read(*mEditor), std::vector<UBYTE>(twenty.begin(), twenty.begin() + 15));
    // Fifteen bytes in comma form have fourteen commas between them, so the label is cut at the
    // same place as the bytes.
    EXPECT_EQ(mEditor->GetTextButton()->GetLabelText().count(QLatin1Char(',')), 14);
    // The caller's limit cuts further than the editor's length does: 4 gives 0x10 to 0x13.
    EXPECT_EQ(Read(*mEditor, 4), std::vector<UBYTE>(twenty.begin(), twenty.begin() + 4));
    mEditor->Reset();
    EXPECT_TRUE(Read(*mEditor).empty());
    EXPECT_EQ(mEditor->GetTextButton()->GetLabelText(), "");
    EXPECT_EQ(changed.count(), 0) << "setting and resetting are not the user's changes";
}

TEST_F(CustomMIDIFormTest, TheVariableByteShowsAsVarOnlyWhereTheKeyIsAllowed)
{
    // The same three bytes go in twice and only the text of 0xFF may differ. The bytes read back
    // are equal in both cases, so the setting affects display alone.
    struct sCase
    {
        bool mAllowed;
        const char *mShown;
    };
    for (const sCase &c : {sCase{true, "F0,<VAR>,F7"}, sCase{false, "F0,FF,F7"}})
    {
        SCOPED_TRACE(c.mShown);
        cCustomMIDIForm editor(mForm, 15, mForm);
        // Called before the string is set, so the text is formed with the key already allowed.
        if (c.mAllowed)
            editor.AllowVarKey();
        editor.SetMIDIString({0xF0, 0xFF, 0xF7});
        EXPECT_EQ(editor.GetTextButton()->GetLabelText(), c.mShown);
        EXPECT_EQ(Read(editor), (std::vector<UBYTE>{0xF0, 0xFF, 0xF7}));
    }
}

TEST_F(CustomMIDIFormTest, AStringFromAWorkerThreadShowsOnlyOnceTheGUIThreadRuns)
{
    // The join ensures that the worker's call has returned before the label is checked. The label
    // is still empty then because the GUI thread has handled no events since.
    std::thread worker([this] { mEditor->SetMIDIString({0xB0, 0x07, 0x7F}); });
    worker.join();
    EXPECT_EQ(mEditor->GetTextButton()->GetLabelText(), "");
    // Waiting here lets the GUI thread's events run, and that is when the string reaches the
    // label.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mEditor->GetTextButton()->GetLabelText() == "B0,07,7F"; }));
    EXPECT_EQ(Read(*mEditor), (std::vector<UBYTE>{0xB0, 0x07, 0x7F}));
}

TEST_F(CustomMIDIFormTest, WithoutAFormTheKeyboardNeverOpensAndACloseRequestOutsideClosesIt)
{
    // Has a parent but no form, so there is no layer to open the keyboard on. The touch is
    // ignored, while setting and reading bytes go on as usual.
    cCustomMIDIForm orphan(15, mForm);
    orphan.show();
    CustomMIDIFormTestDetail::Press(orphan.GetTextButton());
    EXPECT_FALSE(orphan.GetKeyboard()->isVisible());
    orphan.SetMIDIString({0x01});
    EXPECT_EQ(Read(orphan), std::vector<UBYTE>{0x01}) << "the string still works";

    CustomMIDIFormTestDetail::Press(mEditor->GetTextButton());
    ASSERT_TRUE(mEditor->GetKeyboard()->isVisible());
    mEditor->ExternalCloseRequest(mEditor->GetPopupRect().center());
    EXPECT_TRUE(mEditor->GetKeyboard()->isVisible()) << "a point inside keeps it";
    // The corner of the screen is outside the centred keyboard, so this request closes it where
    // the one before did not.
    mEditor->ExternalCloseRequest(QPoint(0, 0));
    EXPECT_FALSE(mEditor->GetKeyboard()->isVisible());
}

TEST_F(CustomMIDIFormTest, TheSoftKeyPanelHoldsAPressAndAReleaseEditorAndEitherApplyTellsIt)
{
    cCustomMIDISoftkeyForm panel(mForm, mForm);
    panel.show();
    // The heights add up from the top: label 0 to 20, editor to 50, a gap of 37, label 87 to 107,
    // editor to 137, and 10 left below.
    EXPECT_EQ(panel.size(), QSize(350, 147));
    EXPECT_EQ(panel.findChild<cTextDisplay *>(QStringLiteral("PressLabel"))->GetText(), "Press");
    EXPECT_EQ(panel.findChild<cTextDisplay *>(QStringLiteral("ReleaseLabel"))->GetText(), "Release");
    EXPECT_EQ(panel.findChild<cTextDisplay *>(QStringLiteral("PressLabel"))->geometry(), QRect(0, 0, 350, 20));
    EXPECT_EQ(panel.GetPressEditor()->geometry(), QRect(0, 20, 350, 30));
    EXPECT_EQ(panel.findChild<cTextDisplay *>(QStringLiteral("ReleaseLabel"))->geometry(), QRect(0, 87, 350, 20));
    EXPECT_EQ(panel.GetReleaseEditor()->geometry(), QRect(0, 107, 350, 30));
    EXPECT_EQ(panel.GetPressEditor()->GetForm(), mForm);
    EXPECT_EQ(panel.findChild<cCustomMIDIForm *>(QStringLiteral("PressMIDIBox")), panel.GetPressEditor());
    EXPECT_EQ(panel.findChild<cCustomMIDIForm *>(QStringLiteral("ReleaseMIDIBox")), panel.GetReleaseEditor());

    // Different bytes in the two editors, so a panel that mixed them up would fail the checks
    // below.
    panel.SetPressMIDIString({0x90});
    panel.SetReleaseMIDIString({0x80});
    std::vector<UBYTE> press;
    std::vector<UBYTE> release;
    panel.GetPressMIDIString(press, 15);
    panel.GetReleaseMIDIString(release, 15);
    EXPECT_EQ(press, std::vector<UBYTE>{0x90});
    EXPECT_EQ(release, std::vector<UBYTE>{0x80});

    QSignalSpy changed(&panel, &cCustomMIDISoftkeyForm::FormControlsChanged);
    // Nothing is typed: each keyboard is opened and applied as it stands, and the panel must pass
    // on one signal for each editor.
    for (cCustomMIDIForm *editor : {panel.GetPressEditor(), panel.GetReleaseEditor()})
    {
        CustomMIDIFormTestDetail::Press(editor->GetTextButton());
        CustomMIDIFormTestDetail::Press(CustomMIDIFormTestDetail::KeyboardButton(editor->GetKeyboard(), "Apply Button 0"));
    }
    EXPECT_EQ(changed.count(), 2);
    panel.Reset();
    // Both vectors still hold a byte from the earlier read. They end up empty only if the getters
    // replace the contents instead of adding to them.
    panel.GetPressMIDIString(press, 15);
    panel.GetReleaseMIDIString(release, 15);
    EXPECT_TRUE(press.empty());
    EXPECT_TRUE(release.empty());
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(&panel, QStringLiteral("Custom MIDI x1"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

// Runs the inherited setup at factor 1.5, so the page, holder and editor are built the same way as
// in the tests above.
class CustomMIDIFormScaledTest : public CustomMIDIFormTest
{
protected:
    CustomMIDIFormScaledTest() : CustomMIDIFormTest(1.5) {}
};

TEST_F(CustomMIDIFormScaledTest, AtOneAndAHalfTheEditorTheKeyboardRectangleAndThePanelScale)
{
    // Halves round up: 350 x 35 becomes 525 x 52.5, thus 525 x 53. In the same way the panel's 147
    // becomes 221 and the release editor's top of 107 becomes 161.
    EXPECT_EQ(mEditor->size(), QSize(525, 53));
    EXPECT_EQ(mEditor->GetTextButton()->geometry(), mEditor->rect());
    const QSize keyboard = mEditor->GetKeyboard()->size();
    EXPECT_EQ(mEditor->GetPopupRect(),
              cQVTScreenScaling::GetScaledGeometry((790 - keyboard.width()) / 2, (640 - keyboard.height()) / 2,
                                                   keyboard.width(), keyboard.height()));
    cCustomMIDISoftkeyForm panel(mForm, mForm);
    EXPECT_EQ(panel.size(), QSize(525, 221));
    EXPECT_EQ(panel.GetReleaseEditor()->geometry(), QRect(0, 161, 525, 45));
    panel.show();
    // Gives the press editor a text, so the fit check has more than the two labels to measure.
    panel.SetPressMIDIString({0xF0, 0x7F, 0x00});
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(&panel, QStringLiteral("Custom MIDI x1.5"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}
