// The text keyboard rendered offscreen on a real form: its widget tree and
// editor look, the keys of each character set with Caps and Shift, the
// single- and multi-line editors and their limits, opening on a layer, the
// action buttons and the physical keys.
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <QRegularExpression>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Borrowed from the fixture's mDialog. SetUp sets it right after building the dialog and TearDown
// clears it before the dialog is destroyed, so the lookup cannot return a dead dialog.
cUserInterfaceDialog *gKeyboardFormsDialog = nullptr;
// A free function holds no fixture state, so the dialog reaches it through the global. The type
// argument is ignored: whatever type is asked for, the answer is the same dialog.
QWidget *KeyboardFormsDialogForType(int)
{
    return gKeyboardFormsDialog;
}

// The array is full and carries no end marker, so a keyboard built from it has to stop after three
// entries by itself. The button test also reads its expected widths, styles and texts from here,
// so a changed entry changes the expectation with it.
const sButtonDetail THREE_BUTTONS[3] = {{QStringLiteral("Enter"), MESSAGE_RESULT_POSITIVE, 80, "MOMENTARY_GREEN"},
                                        {QStringLiteral("Skip"), MESSAGE_RESULT_CUSTOM, 70, "MOMENTARY_DEFAULT"},
                                        {QStringLiteral("Close"), MESSAGE_RESULT_NEGATIVE, 90, "MOMENTARY_RED"}};

// A form of its own in a holder on a touch-screen dialog, for the layers.
class KeyboardForms : public testing::Test
{
protected:
    // Model and fonts both start at factor 1.0, so the pixel sizes in the tests are unscaled. The
    // getter is registered before the form and holder are built, so a lookup made while they are
    // built or shown already finds this dialog.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cTouchScreenFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        gKeyboardFormsDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&KeyboardFormsDialogForType);
        mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 637));
        // The dialog becomes the Qt parent of a widget that a unique_ptr also owns.
        // QWidget::setParent hides the widget, so show() has to come after it.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    // The holder has to go before the dialog: as a child it would otherwise be deleted by the
    // dialog's destructor and then again by mHolder. The model goes last, as it was there before
    // the widgets.
    void TearDown() override
    {
        SetUserInterfaceDialogGetter(nullptr);
        gKeyboardFormsDialog = nullptr;
        mHolder.reset();
        mDialog.reset();
        mModel.reset();
    }

    // Rows and buttons count from 1, so row 1, button 2 is looked up as "Row1Button2". A name that
    // does not exist gives null, which the widget tree test uses to prove where a row ends.
    static cKeyboardKey *Key(const QWidget &form, int row, int button)
    {
        return form.findChild<cKeyboardKey *>(QStringLiteral("Row%1Button%2").arg(row).arg(button));
    }
    // Looks the key up by object name and type together, so a child with that name but another
    // class gives null as well.
    static cSwitchWidget *Special(const QWidget &form, const char *name)
    {
        return form.findChild<cSwitchWidget *>(QLatin1String(name));
    }
    // The point is in the widget's own coordinates. At (10, 10) it lies well inside even the
    // smallest character key, whose minimum is 48 by 44. Several tests press keys on a keyboard
    // they never show, so this must work on hidden widgets too.
    static void Press(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

    // Members are destroyed in reverse order of declaration, so this order gives holder, dialog,
    // model, the same as TearDown. Keep it when adding members.
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr; // the holder's
};

TEST_F(KeyboardForms, TheTextKeyboardHasItsWidgetTreeAndEditorLook)
{
    // The keyboard lives on the stack without a parent, so it is destroyed at the end of the test
    // body, before TearDown takes down the dialog and the model.
    cKeyboardForm keyboard(QStringLiteral("Vox"), BUTTONS3_APPLY_CANCEL, CHAR_SET_FULL, 20, nullptr);
    EXPECT_EQ(keyboard.objectName(), QStringLiteral("KeyboardForm"));
    EXPECT_EQ(keyboard.size(), QSize(728, 350));
    auto *panel = keyboard.findChild<cStyledPanel *>(QStringLiteral("MainPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    for (const char *layout : {"verticalLayout", "verticalLayout_2", "mTitleLayout", "mHeaderLayout", "mTextEditLayout",
                               "verticalLayout_4", "mActionButtonLayout", "mKeyboardLayout", "mRow1Layout",
                               "mRow2Layout", "mRow3Layout", "mRow4Layout", "mRow5Layout"})
        EXPECT_NE(keyboard.findChild<QLayout *>(QLatin1String(layout)), nullptr) << layout;
    // The rows add up to 13 + 13 + 11 + 10 = 47, the size expected of GetKeys below. The lookup
    // one past each row's end must fail, so an extra key is noticed as well as a missing one.
    const int rowKeys[4] = {13, 13, 11, 10};
    for (int row = 1; row <= 4; ++row)
    {
        for (int button = 1; button <= rowKeys[row - 1]; ++button)
        {
            cKeyboardKey *key = Key(keyboard, row, button);
            ASSERT_NE(key, nullptr) << row << " " << button;
            EXPECT_GE(key->minimumWidth(), 48);
            EXPECT_EQ(key->minimumHeight(), 44);
        }
        EXPECT_EQ(Key(keyboard, row, rowKeys[row - 1] + 1), nullptr);
    }
    EXPECT_EQ(keyboard.GetKeys().size(), 47);
    // Object names with minimum widths at factor 1.0. These keys are plain switches and are not
    // among the 47 of GetKeys, which the four character rows already account for.
    const std::pair<const char *, int> specials[] = {{"btnBackSpace", 86}, {"btnTab", 88},        {"btnCaps", 98},
                                                     {"btnReturn", 88},    {"btnShiftLeft", 108}, {"btnShiftRight", 108},
                                                     {"btnCtrlLeft", 80},  {"btnAltLeft", 70},    {"btnSpace", 300},
                                                     {"btnAltRight", 70},  {"btnCtrlRight", 80}};
    for (const auto &special : specials)
    {
        cSwitchWidget *key = Special(keyboard, special.first);
        ASSERT_NE(key, nullptr) << special.first;
        EXPECT_EQ(key->minimumWidth(), special.second) << special.first;
        EXPECT_EQ(key->GetStyle(), QStringLiteral("TEXT_ENTRY_BUTTON")) << special.first;
    }
    EXPECT_EQ(Special(keyboard, "btnCaps")->GetLabelText(), QStringLiteral("Caps"));
    EXPECT_EQ(Special(keyboard, "btnShiftLeft")->GetLabelText(), QStringLiteral("Shift"));
    ASSERT_NE(keyboard.findChild<cImageWidget *>(QStringLiteral("BackspaceIcon")), nullptr);
    ASSERT_NE(keyboard.findChild<cImageWidget *>(QStringLiteral("ReturnIcon")), nullptr);
    auto *title = keyboard.findChild<cTextDisplay *>(QStringLiteral("TitleTextDisplay"));
    ASSERT_NE(title, nullptr);

    // isVisible is false for every child of a hidden window, so the checks for hidden widgets
    // below mean something only once the keyboard itself is shown.
    keyboard.show();
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(keyboard.findChild<cImageWidget *>(QStringLiteral("ReturnIcon"))->isVisible());
    EXPECT_FALSE(keyboard.GetMultiLineTextEdit()->isVisible());
    EXPECT_EQ(keyboard.GetMultiLineTextEdit()->objectName(), QStringLiteral("MultiLineTextEdit"));
    QLineEdit *edit = keyboard.GetTextEdit();
    EXPECT_EQ(edit->objectName(), QStringLiteral("mTextEdit"));
    EXPECT_EQ(edit->text(), QStringLiteral("Vox"));
    EXPECT_EQ(edit->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("border: 2px solid black")));
    EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("border-radius: 10px")));
    EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("padding: 0 8px")));

    // The editor's middle row shades from #f6f7fa down to #dadbde.
    const QImage image = edit->grab().toImage();
    // Sampled 20 pixels in from the right edge, clear of the 2 pixel border and of the short text
    // at the left. Halfway down, the gradient must lie between its two ends: red from 0xda to 0xf6
    // and blue from 0xde to 0xfa.
    const QColor middle = image.pixelColor(image.width() - 20, image.height() / 2);
    EXPECT_GE(middle.red(), 0xda);
    EXPECT_LE(middle.red(), 0xf6);
    EXPECT_GE(middle.blue(), 0xde);
    EXPECT_LE(middle.blue(), 0xfa);

    keyboard.SetTitleText(QStringLiteral("Scene Name"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->GetText(), QStringLiteral("Scene Name"));
    // The title's visibility follows its text: setting a text showed it on the open keyboard, and
    // an empty one must hide it again.
    keyboard.SetTitleText(QString());
    EXPECT_FALSE(title->isVisible());
}

TEST_F(KeyboardForms, TheEditorStyleScalesWithTheScreen)
{
    // Released first on purpose. Assigning directly would build the new model while the old one
    // still exists, because unique_ptr drops its old object only after the new one has been made.
    mModel.reset();
    mModel = std::make_unique<cTouchScreenModel>(1.25);
    cKeyboardForm keyboard(QString(), nullptr, CHAR_SET_FULL, 20, nullptr);
    const QString sheet = keyboard.GetTextEdit()->styleSheet();
    // The factor of 1.25 turns 2 into 2.5, 10 into 12.5 and 8 into 10. The fractions must reach
    // the style sheet, so rounding to whole pixels would fail here.
    EXPECT_TRUE(sheet.contains(QStringLiteral("border: 2.5px"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("border-radius: 12.5px")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("padding: 0 10px")));
}

// One key and the legends expected on it. With mTwoLegends false, mLower holds the single
// character and mUpper is not looked at. With it true, an empty string means that this legend must
// not exist.
struct sLegendCase
{
    eCharSet mSet;
    int mRow;
    int mButton;
    bool mTwoLegends;
    const char *mUpper;
    const char *mLower;
};

TEST_F(KeyboardForms, KeysShowOneCharacterOrTwoLegendsBySetAndPlace)
{
    // The layout depends on both set and place. Row 1 key 2 has two legends in the full set but a
    // single "1" in the name set, while key 12 keeps "_" over "-" in both. In the restricted set a
    // key can keep the two-legend layout with one legend left out, as on row 1 key 3 with only
    // "2".
    const sLegendCase cases[] = {
        {CHAR_SET_FULL, 1, 1, true, "~", "`"},          {CHAR_SET_FULL, 1, 2, true, "!", "1"},
        {CHAR_SET_FULL, 1, 12, true, "_", "-"},         {CHAR_SET_FULL, 1, 13, true, "+", "="},
        {CHAR_SET_FULL, 2, 11, true, "{", "["},         {CHAR_SET_FULL, 4, 10, true, "|", "\\"},
        {CHAR_SET_FULL, 3, 1, false, "", "a"},          {CHAR_SET_NAME, 1, 2, false, "", "1"},
        {CHAR_SET_NAME, 1, 11, false, "", "0"},         {CHAR_SET_ALPHANUMERIC, 1, 5, false, "", "4"},
        {CHAR_SET_NAME, 1, 12, true, "_", "-"},         {CHAR_SET_FULL_RESTRICTED, 1, 3, true, "", "2"},
        {CHAR_SET_FULL_RESTRICTED, 4, 10, true, "|", ""},
    };
    for (const sLegendCase &c : cases)
    {
        // The character set is given to the constructor, so each case builds a keyboard of its
        // own.
        cKeyboardForm keyboard(QString(), nullptr, c.mSet, 20, nullptr);
        cKeyboardKey *key = Key(keyboard, c.mRow, c.mButton);
        ASSERT_NE(key, nullptr);
        const QString where = QStringLiteral("set %1 row %2 key %3").arg(c.mSet).arg(c.mRow).arg(c.mButton);
        if (!c.mTwoLegends)
        {
            ASSERT_NE(key->GetSingleDisplay(), nullptr) << where.toStdString();
            EXPECT_EQ(key->GetSingleDisplay()->GetText(), QLatin1String(c.mLower)) << where.toStdString();
            EXPECT_EQ(key->GetUpperLegend(), nullptr);
            continue;
        }
        EXPECT_EQ(key->GetSingleDisplay(), nullptr) << where.toStdString();
        // The first character of an empty string is the terminating zero, so these two checks
        // expect a null legend exactly where the table has "".
        EXPECT_EQ(key->GetUpperLegend() != nullptr, *c.mUpper != 0) << where.toStdString();
        EXPECT_EQ(key->GetLowerLegend() != nullptr, *c.mLower != 0) << where.toStdString();
        if (key->GetUpperLegend() != nullptr)
        {
            EXPECT_EQ(key->GetUpperLegend()->GetText(), QLatin1String(c.mUpper));
        }
        if (key->GetLowerLegend() != nullptr)
        {
            EXPECT_EQ(key->GetLowerLegend()->GetText(), QLatin1String(c.mLower));
        }
    }
    // The legends share the key's height inside the margin of 3.
    cKeyboardForm keyboard(QString(), nullptr, CHAR_SET_FULL, 20, nullptr);
    cKeyboardKey *key = Key(keyboard, 1, 2);
    key->resize(48, 44);
    // The margin leaves 44 - 2 * 3 = 38 pixels, or 19 for each legend: the upper covers 3 to 21
    // and the lower starts at 22. Both take the full width of 48.
    EXPECT_EQ(key->GetUpperLegend()->geometry(), QRect(0, 3, 48, 19));
    EXPECT_EQ(key->GetLowerLegend()->geometry(), QRect(0, 22, 48, 19));
}

// One key press under a given Caps and Shift state. mTyped is the whole text afterwards, and an
// empty string means that the key types nothing.
struct sTypingCase
{
    eCharSet mSet;
    int mRow;
    int mButton;
    bool mCaps;
    bool mShift;
    const char *mTyped;
};

TEST_F(KeyboardForms, KeysTypeByCapsAndShiftAndShiftLastsOneKey)
{
    // Letters are upper case when exactly one of Caps and Shift is on, so both together give "a".
    // Keys with two legends ignore Caps: Caps alone types "1", and Shift types "!" with or without
    // it. Where the set leaves a key one character, all states type that one, as with "2" and "|"
    // in the restricted set.
    const sTypingCase cases[] = {
        {CHAR_SET_FULL, 3, 1, false, false, "a"},  {CHAR_SET_FULL, 3, 1, false, true, "A"},
        {CHAR_SET_FULL, 3, 1, true, false, "A"},   {CHAR_SET_FULL, 3, 1, true, true, "a"},
        {CHAR_SET_FULL, 1, 2, true, true, "!"},    {CHAR_SET_FULL, 1, 2, true, false, "1"},
        {CHAR_SET_FULL, 1, 2, false, true, "!"},   {CHAR_SET_NAME, 1, 2, true, true, "1"},
        {CHAR_SET_FULL_RESTRICTED, 1, 3, false, true, "2"},  {CHAR_SET_FULL_RESTRICTED, 1, 3, true, true, "2"},
        {CHAR_SET_FULL_RESTRICTED, 4, 10, false, false, "|"}, {CHAR_SET_FULL_RESTRICTED, 4, 10, false, true, "|"},
        {CHAR_SET_FULL_RESTRICTED, 4, 10, true, false, "|"},  {CHAR_SET_FULL_RESTRICTED, 4, 10, true, true, "|"},
        {CHAR_SET_FULL_RESTRICTED, 1, 1, false, true, "`"},   {CHAR_SET_NAME, 1, 1, false, false, ""},
    };
    for (const sTypingCase &c : cases)
    {
        cKeyboardForm keyboard(QString(), nullptr, c.mSet, 20, nullptr);
        const std::string where = QStringLiteral("set %1 row %2 key %3 caps %4 shift %5")
                                      .arg(c.mSet)
                                      .arg(c.mRow)
                                      .arg(c.mButton)
                                      .arg(c.mCaps)
                                      .arg(c.mShift)
                                      .toStdString();
        if (c.mCaps)
            Press(Special(keyboard, "btnCaps"));
        if (c.mShift)
            Press(Special(keyboard, "btnShiftRight"));
        // Both states are checked before the key is pressed, so a failure in switching them is not
        // mistaken for wrong typing.
        EXPECT_EQ(keyboard.IsCapsOn(), c.mCaps);
        EXPECT_EQ(keyboard.IsShiftOn(), c.mShift);
        Press(Key(keyboard, c.mRow, c.mButton));
        EXPECT_EQ(keyboard.GetText(), QLatin1String(c.mTyped)) << where;
        // Shift is released by the key, on both Shift keys; Caps stays.
        EXPECT_FALSE(keyboard.IsShiftOn()) << where;
        // Just the right Shift was pressed, so checking both switches shows that the two keys
        // mirror one state.
        EXPECT_FALSE(Special(keyboard, "btnShiftLeft")->GetIsOn());
        EXPECT_FALSE(Special(keyboard, "btnShiftRight")->GetIsOn());
        EXPECT_EQ(keyboard.IsCapsOn(), c.mCaps) << where;
    }
}

TEST_F(KeyboardForms, TheKeysShowWhatTheyTypeAndSpaceBackspaceAndReturnAct)
{
    cKeyboardForm keyboard(QString(), nullptr, CHAR_SET_FULL, 20, nullptr);
    // Row 2 key 1 is looked up once and its display read again after each Shift press: the legend
    // has to follow Shift at once, before anything is typed.
    cKeyboardKey *q = Key(keyboard, 2, 1);
    EXPECT_EQ(q->GetSingleDisplay()->GetText(), QStringLiteral("q"));
    Press(Special(keyboard, "btnShiftLeft"));
    EXPECT_EQ(q->GetSingleDisplay()->GetText(), QStringLiteral("Q"));
    Press(Special(keyboard, "btnShiftLeft")); // off again
    EXPECT_FALSE(keyboard.IsShiftOn());
    EXPECT_EQ(q->GetSingleDisplay()->GetText(), QStringLiteral("q"));

    Press(q);
    Press(Special(keyboard, "btnSpace"));
    Press(Key(keyboard, 2, 2));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("q w"));
    // Backspace takes one character off the end, so "q w" becomes "q " and the typed space
    // remains.
    Press(Special(keyboard, "btnBackSpace"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("q "));

    // Single-line: the on-screen Return does nothing and keeps Shift.
    std::vector<eMessageResult> results;
    // The lambda runs inside the emitting call, so the results can be counted straight after a
    // click without processing events. The list keeps growing through the whole test, which is why
    // the later checks expect sizes 2 and 3.
    QObject::connect(&keyboard, &cKeyboardForm::KeyboardResult,
                     [&results](cKeyboardForm *, eMessageResult result) { results.push_back(result); });
    Press(Special(keyboard, "btnShiftLeft"));
    Press(Special(keyboard, "btnReturn"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("q "));
    EXPECT_TRUE(keyboard.IsShiftOn());
    EXPECT_TRUE(results.empty());
    // A physical Return reports positive, Escape negative.
    QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Return);
    ASSERT_EQ(results.size(), size_t(1));
    EXPECT_EQ(results.at(0), MESSAGE_RESULT_POSITIVE);
    QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Escape);
    ASSERT_EQ(results.size(), size_t(2));
    EXPECT_EQ(results.at(1), MESSAGE_RESULT_NEGATIVE);
    // Neither physical key changed the text; they only reported.
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("q "));

    // Multi-line: Return breaks the line and releases Shift.
    keyboard.SetMultiLine(true);
    keyboard.SetText(QStringLiteral("ab"));
    // Moves the cursor behind "ab", so that the break goes to the end of the text wherever SetText
    // left the cursor.
    QTest::keyClick(keyboard.GetMultiLineTextEdit(), Qt::Key_End, Qt::ControlModifier);
    Press(Special(keyboard, "btnReturn"));
    // Shift was still on from the single-line part, so typing a lower case "d" here shows that
    // Return released it before this key.
    Press(Key(keyboard, 3, 3));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("ab\nd"));
    EXPECT_FALSE(keyboard.IsShiftOn());
    // Escape in the multi-line editor reports negative too and types nothing.
    QTest::keyClick(keyboard.GetMultiLineTextEdit(), Qt::Key_Escape);
    ASSERT_EQ(results.size(), size_t(3));
    EXPECT_EQ(results.at(2), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("ab\nd"));
}

TEST_F(KeyboardForms, TheSingleLineEditorTakesOnlyTheSetUpToItsLength)
{
    cKeyboardForm keyboard(QString(), nullptr, CHAR_SET_ALPHANUMERIC, 5, nullptr);
    // In this set "-" and "@" are refused while the space is accepted. The keys a, b, space, c and
    // 1 fill the five places, and 2, 3 and 4 are dropped.
    QTest::keyClicks(keyboard.GetTextEdit(), QStringLiteral("a-b c@1234"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("ab c1"));
    EXPECT_EQ(keyboard.GetMaxLength(), 5);
    // Text set by code is cut to the same limit as typed text and keeps its first five characters.
    keyboard.SetText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("abcde"));

    // Attached after the earlier edits, so the count of 1 belongs to this one SetText alone.
    QSignalSpy changed(&keyboard, &cKeyboardForm::TextChanged);
    keyboard.SetText(QStringLiteral("xy"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("xy"));

    cTraceCollector traces;
    keyboard.SetPasswordEchoMode(true);
    EXPECT_EQ(keyboard.GetTextEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(traces.Count(QStringLiteral("Cannot set echo mode")), 0);
    keyboard.SetMultiLine(true);
    // In multi-line mode the call leaves a trace, yet the mode still reaches the single-line
    // editor, which is back at Normal. The trace is a notice and not a refusal.
    keyboard.SetPasswordEchoMode(false);
    EXPECT_EQ(traces.Count(QStringLiteral("Cannot set echo mode for multi-line edit")), 1);
    EXPECT_EQ(keyboard.GetTextEdit()->echoMode(), QLineEdit::Normal);
}

TEST_F(KeyboardForms, TheMultiLineEditorKeepsItsOwnLimits)
{
    cKeyboardForm keyboard(QString(), nullptr, CHAR_SET_FULL, 20, nullptr);
    keyboard.show();
    // Lets pending layout work finish, so that the height read next is the settled one that the
    // growth is measured against.
    QCoreApplication::processEvents();
    const int height = keyboard.height();
    keyboard.SetMultiLine(true);
    EXPECT_TRUE(keyboard.IsMultiLine());
    EXPECT_TRUE(keyboard.GetMultiLineTextEdit()->isVisible());
    EXPECT_FALSE(keyboard.GetTextEdit()->isVisible());
    EXPECT_TRUE(keyboard.findChild<cImageWidget *>(QStringLiteral("ReturnIcon"))->isVisible());
    // The minimum height must grow by 127 - 40 = 87 over the single-line height. From 350, for
    // example, it would become 437.
    EXPECT_EQ(keyboard.minimumHeight(), height + 127 - 40);
    EXPECT_EQ(keyboard.GetMaxLength(), 10000);
    // SetMaxLength acts on the editor in use. The multi-line limit drops from 10000 to 10, while
    // the single-line one is still the constructor's 20. Going back to multi-line finds the 10
    // again, and the typing below depends on it.
    keyboard.SetMaxLength(10);
    EXPECT_EQ(keyboard.GetMaxLength(), 10);
    keyboard.SetMultiLine(false);
    EXPECT_EQ(keyboard.GetMaxLength(), 20);
    keyboard.SetMultiLine(true);

    cSelectableTextEdit *edit = keyboard.GetMultiLineTextEdit();
    QTest::keyClicks(edit, QStringLiteral("abcdefghij"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("abcdefghij"));
    // The ten characters before it fill the limit exactly, so this key is the first to be refused.
    QTest::keyClick(edit, Qt::Key_K);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("abcdefghij"));
    // A line break counts twice: nine characters and a break make 11.
    keyboard.SetText(QStringLiteral("abcdefghi"));
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("abcdefghi"));
    // Position 9 is behind the last character, where Ctrl+End had put the cursor. Undoing the
    // refused break must not move it.
    EXPECT_EQ(edit->textCursor().position(), 9);

    // At most mMaxLines lines; the cursor goes back where it was.
    keyboard.SetMaxLength(100);
    keyboard.mMaxLines = 6;
    keyboard.SetText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    // textCursor returns a copy, so the new position takes effect only through setTextCursor.
    QTextCursor cursor = edit->textCursor();
    // Positions count breaks as one character: "1", break, "2" takes up 0 to 2, so 3 is right
    // behind the "2" on the second line.
    cursor.setPosition(3);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("1\n2\n3\n4\n5\n6"));
    EXPECT_EQ(edit->textCursor().position(), 3);
    // Six lines are the maximum but not an error state: text within a line is still accepted, and
    // "2x" shows that it lands at the restored cursor.
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("1\n2x\n3\n4\n5\n6"));

    // SetText cuts to the multi-line maximum.
    keyboard.SetMaxLength(8);
    QSignalSpy changed(&keyboard, &cKeyboardForm::TextChanged);
    keyboard.SetText(QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("abcdefgh"));
    // The number of signals is left open, as setting and cutting may each report. What counts is
    // that the last one carries the cut text, since a listener would keep that.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("abcdefgh"));
}

TEST_F(KeyboardForms, OpenAndCloseUseTheFormsKeyboardLayerOnce)
{
    cKeyboardForm keyboard(QStringLiteral("Gtr"), BUTTONS3_APPLY, CHAR_SET_FULL, 20, nullptr);
    cTraceCollector traces;
    // Closing a keyboard that is not open must do no more than leave a trace.
    keyboard.Close();
    EXPECT_EQ(traces.Count(QStringLiteral("Close Error - Keyboard not displayed")), 1);

    keyboard.Open(QRect(30, 200, 728, 350), mForm, false);
    EXPECT_TRUE(keyboard.IsOpen());
    EXPECT_TRUE(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).contains(&keyboard));
    // Opening selects the existing text, so the first character typed would replace "Gtr".
    EXPECT_EQ(keyboard.GetTextEdit()->selectedText(), QStringLiteral("Gtr"));
    keyboard.Open(QRect(0, 0, 728, 350), mForm, false);
    EXPECT_EQ(traces.Count(QStringLiteral("Open Error - Keyboard already open")), 1);
    // Counting the entries, rather than asking whether there is one, shows that the refused second
    // Open did not put the keyboard on the layer twice.
    EXPECT_EQ(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).count(&keyboard), 1);

    keyboard.Close();
    EXPECT_FALSE(keyboard.IsOpen());
    EXPECT_FALSE(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).contains(&keyboard));
    keyboard.Close();
    // The collector adds up from its creation, so 2 means one more trace since the first Close.
    EXPECT_EQ(traces.Count(QStringLiteral("Close Error - Keyboard not displayed")), 2);

    // The global layer is the dialog's.
    keyboard.Open(QRect(30, 200, 728, 350), mForm, true);
    EXPECT_TRUE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).contains(&keyboard));
    // Close takes no layer argument, so the keyboard itself has to know that it was opened on the
    // global layer and leave that one.
    keyboard.Close();
    EXPECT_FALSE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).contains(&keyboard));
}

TEST_F(KeyboardForms, ActionButtonsComeFromTheDetailsUpToTheEndMarker)
{
    cKeyboardForm three(QString(), THREE_BUTTONS, CHAR_SET_FULL, 20, nullptr);
    // The object name is the button's text, the word Button and its index from 0, so buttons with
    // equal texts could still be told apart.
    const char *names[] = {"Enter Button 0", "Skip Button 1", "Close Button 2"};
    const eMessageResult results[] = {MESSAGE_RESULT_POSITIVE, MESSAGE_RESULT_CUSTOM, MESSAGE_RESULT_NEGATIVE};
    std::vector<std::pair<cKeyboardForm *, eMessageResult>> reported;
    QObject::connect(&three, &cKeyboardForm::KeyboardResult,
                     [&reported](cKeyboardForm *source, eMessageResult result) { reported.emplace_back(source, result); });
    for (int index = 0; index < 3; ++index)
    {
        cSwitchWidget *button = three.GetButton(index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QLatin1String(names[index]));
        EXPECT_EQ(button->size(), QSize(THREE_BUTTONS[index].mWidth, 40));
        EXPECT_EQ(button->GetStyle(), THREE_BUTTONS[index].mStyle);
        EXPECT_EQ(button->GetLabelText(), THREE_BUTTONS[index].mText);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The size rises by one with each click, so a button that reported twice or not at all
        // fails at its own index.
        ASSERT_EQ(reported.size(), size_t(index) + 1);
        EXPECT_EQ(reported.at(size_t(index)).first, &three);
        EXPECT_EQ(reported.at(size_t(index)).second, results[index]);
    }
    EXPECT_EQ(three.GetButton(3), nullptr);

    // The marker comes first, so the two real entries behind it must not be read and no button is
    // made.
    const sButtonDetail leadingEnd[3] = {BUTTON_NONE, BUTTON_OK, BUTTON_CANCEL};
    cKeyboardForm none(QString(), leadingEnd, CHAR_SET_FULL, 20, nullptr);
    EXPECT_EQ(none.GetButton(0), nullptr);
    cKeyboardForm null(QString(), nullptr, CHAR_SET_FULL, 20, nullptr);
    EXPECT_EQ(null.GetButton(0), nullptr);
    // The spaces in the pattern matter: "Enter Button 0" would match, whereas character keys such
    // as "Row1Button2" would not.
    EXPECT_TRUE(null.findChildren<cSwitchWidget *>(QRegularExpression(QStringLiteral(" Button "))).isEmpty());
}

TEST_F(KeyboardForms, TabAndBacktabInTheEditorArePassedOn)
{
    cKeyboardForm keyboard(QStringLiteral("ab"), nullptr, CHAR_SET_FULL, 20, nullptr);
    QSignalSpy tab(&keyboard, &cKeyboardForm::TabPressed);
    QSignalSpy backtab(&keyboard, &cKeyboardForm::BacktabPressed);
    // A line edit normally leaves Tab to focus handling. Here both keys must come out as signals
    // instead, once each and without changing the text.
    QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Tab);
    QTest::keyClick(keyboard.GetTextEdit(), Qt::Key_Backtab);
    EXPECT_EQ(tab.size(), 1);
    EXPECT_EQ(backtab.size(), 1);
    EXPECT_EQ(keyboard.GetText(), QStringLiteral("ab"));
}
} // namespace
