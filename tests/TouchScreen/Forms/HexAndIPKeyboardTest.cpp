// The hexadecimal and IP address keypads rendered offscreen: their layout,
// the validators' comma and octet rules as keys and a physical keyboard type
// into them, the byte list and address read and written, the variable
// marker, the automatic advance between the octet editors and Escape.
#include "TouchScreen/Forms/HexKeyboardForm.h"
#include "TouchScreen/Forms/HexValidator.h"
#include "TouchScreen/Forms/HostAddressValidator.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace
{
// A button's place here is its index in GetButton: 0 is OK, 1 is the red cancel, and the last
// place stays unused.
const sButtonDetail HEX_BUTTONS[3] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE};

class KeypadForms : public testing::Test
{
protected:
    // Both font managers are set up at scale 1 before a test builds its form, and the pixel sizes
    // the tests expect go with that scale.
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
    }

    // Clicks a key found by its object name, so the whole path from mouse event to editor is run.
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    template <class tForm> static void Press(const tForm &form, const QString &name)
    {
        auto *key = form.template findChild<cSwitchWidget *>(name);
        ASSERT_NE(key, nullptr) << name.toStdString();
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    // The character becomes part of the key's name, so hexadecimal letters would have to be given
    // in upper case to find BtnA to BtnF.
    template <class tForm> static void PressDigits(const tForm &form, const QString &digits)
    {
        for (QChar digit : digits)
            Press(form, QStringLiteral("Btn") + digit);
    }
    // Qt reports keyboard focus only in the active window. Tests that follow the focus from one
    // octet editor to the next must call this first.
    static void Activate(QWidget &form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// ------------------------------------------------------------ hexadecimal

TEST_F(KeypadForms, TheHexKeypadHasSixteenDigitKeysAndTypesInCommaForm)
{
    cHexKeyboardForm hex({}, HEX_BUTTONS, nullptr);
    EXPECT_EQ(hex.sizeHint(), QSize(211, 330));
    EXPECT_EQ(hex.minimumSizeHint(), QSize(211, 330));
    EXPECT_EQ(hex.objectName(), QStringLiteral("cHexKeyboardForm"));
    EXPECT_EQ(hex.GetKeys().size(), 16);
    for (int digit = 0; digit < 16; ++digit)
    {
        const QString name = QStringLiteral("Btn") + QString::number(digit, 16).toUpper();
        auto *key = hex.findChild<cKeyboardKey *>(name);
        ASSERT_NE(key, nullptr) << name.toStdString();
        EXPECT_EQ(key->GetString(false, false), QString::number(digit, 16).toUpper());
    }
    auto *var = hex.findChild<cSwitchWidget *>(QStringLiteral("BtnVar"));
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(var->GetLabelText(), QStringLiteral("<VAR>"));
    // Children of a hidden form are never visible, so the form has to be shown before the check
    // that the variable key is hidden can mean anything.
    hex.show();
    EXPECT_FALSE(var->isVisible());
    EXPECT_TRUE(hex.findChild<cSwitchWidget *>(QStringLiteral("btnBackSpace"))->isVisible());
    EXPECT_TRUE(cHexKeyboardForm::IsTextButton(Qt::Key_A));
    EXPECT_FALSE(cHexKeyboardForm::IsTextButton(Qt::Key_Backspace));

    PressDigits(hex, QStringLiteral("123"));
    // The comma is not typed: the third digit turns "12" into "123", which the validator regroups
    // as "12,3". The cursor moves past the inserted comma to the end, position 4.
    EXPECT_EQ(hex.GetText(), QStringLiteral("12,3"));
    EXPECT_EQ(hex.GetTextEdit()->cursorPosition(), 4);
    EXPECT_TRUE(hex.GetPositiveButton()->isEnabled());
    Press(hex, QStringLiteral("btnBackSpace"));
    // Removing the 3 leaves "12,", and the validator drops a trailing comma, so one press takes
    // away both characters.
    EXPECT_EQ(hex.GetText(), QStringLiteral("12"));
    // A physical keyboard's letters come out upper case; others are refused.
    QTest::keyClicks(hex.GetTextEdit(), QStringLiteral("a;g"));
    EXPECT_EQ(hex.GetText(), QStringLiteral("12,A"));
    // A last group of one digit counts as a whole byte: "A" is read as 0x0A.
    EXPECT_EQ(hex.GetByteList(), (QList<UBYTE>{0x12, 0x0A}));

    // With at most two bytes a fifth digit is refused.
    hex.SetMaximumByteListLength(2);
    hex.SetText(QString());
    PressDigits(hex, QStringLiteral("12345"));
    EXPECT_EQ(hex.GetText(), QStringLiteral("12,34"));
}

TEST_F(KeypadForms, TheVarKeyTypesTheMarkerAndAPartialByteDisablesThePositiveButton)
{
    cHexKeyboardForm hex({}, HEX_BUTTONS, nullptr);
    hex.ShowVarKey();
    hex.show();
    EXPECT_TRUE(hex.findChild<cSwitchWidget *>(QStringLiteral("BtnVar"))->isVisible());
    PressDigits(hex, QStringLiteral("12"));
    Press(hex, QStringLiteral("BtnVar"));
    EXPECT_EQ(hex.GetText(), QStringLiteral("12,<VAR>"));
    // The marker is read as 0xFF, the same value as a typed FF, so the byte list alone cannot tell
    // the two apart.
    EXPECT_EQ(hex.GetByteList(), (QList<UBYTE>{0x12, 0xFF}));
    EXPECT_TRUE(hex.GetPositiveButton()->isEnabled());

    hex.SetText(QString());
    PressDigits(hex, QStringLiteral("1"));
    Press(hex, QStringLiteral("BtnVar"));
    // No comma is put between a single digit and the marker, because that byte may still get its
    // second digit. The text is therefore Intermediate: the editor keeps it, but the positive
    // button is disabled.
    EXPECT_EQ(hex.GetText(), QStringLiteral("1<VAR>"));
    // validate takes text and position by reference and may rewrite both, so it is given copies.
    QString text = hex.GetText();
    int position = text.size();
    cHexValidator validator;
    validator.SetAllowVar();
    EXPECT_EQ(validator.validate(text, position), QValidator::Intermediate);
    EXPECT_FALSE(hex.GetPositiveButton()->isEnabled());
}

TEST_F(KeypadForms, ByteListsAreWrittenAndReadWithAndWithoutTheMarker)
{
    const QList<UBYTE> bytes{0x0A, 0xFF, 0x10};
    cHexKeyboardForm plain(bytes, HEX_BUTTONS, nullptr);
    EXPECT_EQ(plain.GetText(), QStringLiteral("0A,FF,10"));
    EXPECT_EQ(plain.GetByteList(), bytes);
    cHexKeyboardForm marked({}, nullptr, nullptr);
    marked.ShowVarKey();
    marked.SetByteList(bytes);
    // With the variable key shown, 0xFF is written as the marker; the plain form above writes FF.
    // Both read back to the same bytes.
    EXPECT_EQ(marked.GetText(), QStringLiteral("0A,<VAR>,10"));
    EXPECT_EQ(marked.GetByteList(), bytes);
    // A form built without button details has no positive button, so the getter gives null.
    EXPECT_EQ(marked.GetPositiveButton(), nullptr);

    plain.SetMaximumByteListLength(2);
    // Lowering the limit also cuts the text already in the editor: three bytes become two.
    EXPECT_EQ(plain.GetText(), QStringLiteral("0A,FF"));
    EXPECT_EQ(plain.GetMaximumByteListLength(), 2);

    // An empty editor gives no bytes; a part that is no byte ends the list.
    plain.SetText(QString());
    EXPECT_TRUE(plain.GetByteList().isEmpty());
    cTraceCollector traces;
    plain.SetText(QStringLiteral("12,ZZ,34"));
    // Text set by the program is not held to the validator, so ZZ gets into the editor. Reading
    // stops there with one trace, and the valid 34 behind it is not returned.
    EXPECT_EQ(plain.GetByteList(), QList<UBYTE>{0x12});
    EXPECT_EQ(traces.Count(QStringLiteral("Conversion error")), 1);
}

// One call of the validator: its settings, the text given, the text as rewritten and the verdict.
// The text is regrouped even when the verdict is Invalid.
struct sHexCase
{
    bool mVar;
    UWORD mMaxBytes;
    const char *mIn;
    const char *mOut;
    QValidator::State mState;
};

TEST_F(KeypadForms, TheHexValidatorRegroupsAndJudges)
{
    // Commas in the input are ignored and the characters are paired anew, so "1,23" becomes
    // "12,3". Without the marker allowed, "<VAR>" is split into pairs like any other text and
    // refused. With it allowed, "<V" is the start of a marker and so Intermediate. A whole marker
    // counts as one byte: "12,<VAR>,3" makes three and breaks a limit of 2.
    const sHexCase cases[] = {
        {false, 0xFFFF, "", "", QValidator::Acceptable},
        {false, 0xFFFF, "abc", "AB,C", QValidator::Acceptable},
        {false, 0xFFFF, "12,3", "12,3", QValidator::Acceptable},
        {false, 0xFFFF, "1,23", "12,3", QValidator::Acceptable},
        {false, 0xFFFF, "12,", "12", QValidator::Acceptable},
        {false, 0xFFFF, "12G", "12,G", QValidator::Invalid},
        {false, 2, "1234", "12,34", QValidator::Acceptable},
        {false, 2, "12345", "12,34,5", QValidator::Invalid},
        {false, 0xFFFF, "<VAR>", "<V,AR,>", QValidator::Invalid},
        {true, 0xFFFF, "12<var>", "12,<VAR>", QValidator::Acceptable},
        {true, 0xFFFF, "<VAR>1", "<VAR>,1", QValidator::Acceptable},
        {true, 0xFFFF, "1<VAR>", "1<VAR>", QValidator::Intermediate},
        {true, 0xFFFF, "12<V", "12,<V", QValidator::Intermediate},
        {true, 0xFFFF, "12X", "12,X", QValidator::Invalid},
        {true, 2, "12<VAR>3", "12,<VAR>,3", QValidator::Invalid},
    };
    for (const sHexCase &c : cases)
    {
        // A new validator for each row, since SetAllowVar takes no argument to switch the marker
        // off again.
        cHexValidator validator;
        validator.SetMaxNumberOfBytes(c.mMaxBytes);
        if (c.mVar)
            validator.SetAllowVar();
        QString text = QLatin1String(c.mIn);
        int position = text.size();
        EXPECT_EQ(validator.validate(text, position), c.mState) << c.mIn;
        EXPECT_EQ(text, QLatin1String(c.mOut)) << c.mIn;
        // The rewritten text can be shorter than the input: "12," shrinks from 3 to 2 characters,
        // and the cursor must not stay behind its end.
        EXPECT_LE(position, text.size()) << c.mIn;
    }
}

// The keypad filters no events of its own editor (an owner may): Escape
// there reports nothing; the action buttons report their results.
TEST_F(KeypadForms, OnlyTheHexKeypadsButtonsReportAResult)
{
    cHexKeyboardForm hex({0x12}, HEX_BUTTONS, nullptr);
    std::vector<eMessageResult> results;
    QObject::connect(&hex, &cHexKeyboardForm::KeyboardResult,
                     [&results](cHexKeyboardForm *, eMessageResult result) { results.push_back(result); });
    QTest::keyClick(hex.GetTextEdit(), Qt::Key_Escape);
    EXPECT_TRUE(results.empty());
    QTest::mouseClick(hex.GetButton(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(hex.GetButton(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(results.size(), size_t(2));
    EXPECT_EQ(results.at(0), MESSAGE_RESULT_POSITIVE);
    // The red cancel button reports no action, not the negative result that Escape gives on the IP
    // keypad.
    EXPECT_EQ(results.at(1), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(hex.GetButton(0)->size(), QSize(80, 40));
}

// ------------------------------------------------------------ IP address

struct sOctetCase
{
    const char *mText;
    QValidator::State mState;
};

TEST_F(KeypadForms, TheOctetValidatorTakesZeroTo255)
{
    // Empty is Intermediate, so an octet can be cleared while editing. The limit is on length as
    // well as value: "010" passes as ten, but "0000" is refused for its fourth digit.
    const sOctetCase cases[] = {{"", QValidator::Intermediate}, {"0", QValidator::Acceptable},
                                {"010", QValidator::Acceptable}, {"199", QValidator::Acceptable},
                                {"255", QValidator::Acceptable}, {"256", QValidator::Invalid},
                                {"300", QValidator::Invalid},    {"0000", QValidator::Invalid},
                                {"1a", QValidator::Invalid},     {"-1", QValidator::Invalid}};
    cHostAddressValidator validator;
    for (const sOctetCase &c : cases)
    {
        QString text = QLatin1String(c.mText);
        int position = 0;
        EXPECT_EQ(validator.validate(text, position), c.mState) << c.mText;
    }
}

TEST_F(KeypadForms, TheIPKeypadMovesOnOnceAnOctetIsComplete)
{
    cIPKeyboardForm ip(BUTTONS3_OK_CANCEL, nullptr);
    EXPECT_EQ(ip.objectName(), QStringLiteral("cIPKeyboardForm"));
    EXPECT_EQ(ip.size(), QSize(300, 260));
    EXPECT_EQ(ip.GetKeys().size(), 10);
    for (int digit = 0; digit < 10; ++digit)
    {
        const QString name = QStringLiteral("Btn") + QString::number(digit);
        auto *key = ip.findChild<cKeyboardKey *>(name);
        ASSERT_NE(key, nullptr) << name.toStdString();
        EXPECT_EQ(key->GetString(false, false), QString::number(digit));
    }
    ASSERT_EQ(ip.GetLineEdits().size(), 4);
    EXPECT_EQ(ip.GetLineEdits().at(3)->objectName(), QStringLiteral("mPart4Edit"));
    EXPECT_EQ(ip.GetButton(0)->size(), QSize(80, 30));
    Activate(ip);
    const QList<QLineEdit *> &edits = ip.GetLineEdits();

    // No editor focused: the keys do nothing.
    for (QLineEdit *edit : edits)
        edit->clearFocus();
    // Showing the form may have put the focus in an editor, so it is cleared from all four. The
    // first editor then counts as the next one.
    ASSERT_EQ(ip.GetFocussedLineEdit(), nullptr);
    EXPECT_EQ(ip.GetNextLineEditFromFocussed(), edits.at(0));
    PressDigits(ip, QStringLiteral("1"));
    for (QLineEdit *edit : edits)
        EXPECT_TRUE(edit->text().isEmpty());

    ip.PrepareForEditing();
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(0));
    PressDigits(ip, QStringLiteral("192"));
    EXPECT_EQ(edits.at(0)->text(), QStringLiteral("192"));
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(1));
    edits.at(1)->setText(QStringLiteral("7"));
    // Selects the old text, so the first digit typed replaces the 7 instead of being added to it.
    ip.PrepareLineEditForEntry(edits.at(1));
    EXPECT_EQ(edits.at(1)->selectedText(), QStringLiteral("7"));
    PressDigits(ip, QStringLiteral("26"));
    EXPECT_EQ(edits.at(1)->text(), QStringLiteral("26"));
    // Two digits complete this octet, because any third digit would make at least 260. "19" or
    // "25" would wait, since 190 to 199 and 250 to 255 are still possible.
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(2));
    PressDigits(ip, QStringLiteral("00"));
    // "00" can still take a third digit, so the focus waits for it.
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(2));
    PressDigits(ip, QStringLiteral("0"));
    EXPECT_EQ(edits.at(2)->text(), QStringLiteral("000"));
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(3));

    // 256 refuses its 6; the last editor never moves on.
    PressDigits(ip, QStringLiteral("256"));
    EXPECT_EQ(edits.at(3)->text(), QStringLiteral("25"));
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(3));
    PressDigits(ip, QStringLiteral("5"));
    EXPECT_EQ(edits.at(3)->text(), QStringLiteral("255"));
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(3));
    // The last editor has no next one, so callers get null here.
    EXPECT_EQ(ip.GetNextLineEditFromFocussed(), nullptr);
    EXPECT_EQ(ip.GetAddress(), QHostAddress(QStringLiteral("192.26.0.255")));

    // Backspace stays in its editor, even when it empties.
    for (int press = 0; press < 4; ++press)
        Press(ip, QStringLiteral("btnBackSpace"));
    // Three digits and four presses: the last press finds an empty editor and must not step back
    // to the one before.
    EXPECT_TRUE(edits.at(3)->text().isEmpty());
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(3));

    // 255 typed in the first editor is accepted and moves on.
    ip.PrepareForEditing();
    // The first editor still holds 192. PrepareForEditing leaves it ready to be overwritten, so
    // the result is 255 alone.
    QTest::keyClicks(edits.at(0), QStringLiteral("255"));
    EXPECT_EQ(edits.at(0)->text(), QStringLiteral("255"));
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(1));
}

// A typed dot is refused by the octet validator and nothing happens: the
// focus stays and the octet keeps its digits.
TEST_F(KeypadForms, ATypedDotIsRefusedAndNothingHappens)
{
    cIPKeyboardForm ip(BUTTONS3_OK_CANCEL, nullptr);
    Activate(ip);
    ip.PrepareForEditing();
    const QList<QLineEdit *> &edits = ip.GetLineEdits();
    QTest::keyClicks(edits.at(0), QStringLiteral("19"));
    QTest::keyClick(edits.at(0), '.');
    // "19" is not complete, so the focus would be here without the dot too; what is checked is
    // that the dot does not move it on.
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(0));
    EXPECT_EQ(edits.at(0)->text(), QStringLiteral("19"));
    // Complete, the octet moves on by itself; a dot then changes nothing.
    QTest::keyClick(edits.at(0), '2');
    ASSERT_EQ(ip.GetFocussedLineEdit(), edits.at(1));
    QTest::keyClick(edits.at(1), '.');
    EXPECT_EQ(ip.GetFocussedLineEdit(), edits.at(1));
    EXPECT_TRUE(edits.at(1)->text().isEmpty());
    EXPECT_EQ(edits.at(0)->text(), QStringLiteral("192"));
}

TEST_F(KeypadForms, AddressesAreSetAndReadInDecimal)
{
    cIPKeyboardForm ip(nullptr, nullptr);
    const QList<QLineEdit *> &edits = ip.GetLineEdits();
    cTraceCollector traces;
    ip.SetAddress(QHostAddress(QStringLiteral("192.168.1.20")));
    const char *parts[] = {"192", "168", "1", "20"};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(edits.at(index)->text(), QLatin1String(parts[index]));
    ip.SetAddress(QHostAddress());
    for (QLineEdit *edit : edits)
        EXPECT_TRUE(edit->text().isEmpty());
    // Clearing with a null address is not an error and leaves no trace. This is checked before the
    // IPv6 address below, as the collector keeps counting.
    EXPECT_EQ(traces.Count(QStringLiteral("parts instead of 4")), 0);

    // Fills the editors first, so that finding them empty afterwards shows that the refused
    // address cleared them.
    ip.SetAddress(QHostAddress(QStringLiteral("10.1.1.1")));
    ip.SetAddress(QHostAddress(QStringLiteral("fe80::1")));
    // The address is split at its dots. "fe80::1" has none, which gives one part; it is traced and
    // not shown.
    EXPECT_EQ(traces.Count(QStringLiteral("IP Address has 1 parts instead of 4")), 1);
    for (QLineEdit *edit : edits)
        EXPECT_TRUE(edit->text().isEmpty());

    // Empty octets read as 0; leading zeros are decimal, not octal.
    edits.at(0)->setText(QStringLiteral("10"));
    edits.at(2)->setText(QStringLiteral("0"));
    edits.at(3)->setText(QStringLiteral("1"));
    // The second editor was left empty by the clearing above and is read as 0.
    EXPECT_EQ(ip.GetAddress(), QHostAddress(QStringLiteral("10.0.0.1")));
    edits.at(1)->setText(QStringLiteral("010"));
    edits.at(2)->setText(QStringLiteral("08"));
    edits.at(3)->setText(QStringLiteral("09"));
    // Read as octal, "010" would be 8, and "08" and "09" would be no numbers at all.
    EXPECT_EQ(ip.GetAddress(), QHostAddress(QStringLiteral("10.10.8.9")));
}

TEST_F(KeypadForms, EscapeInAnyOctetEditorReportsNegative)
{
    cIPKeyboardForm ip(BUTTONS3_OK_CANCEL, nullptr);
    std::vector<eMessageResult> results;
    QObject::connect(&ip, &cIPKeyboardForm::KeyboardResult,
                     [&results](cIPKeyboardForm *, eMessageResult result) { results.push_back(result); });
    for (QLineEdit *edit : ip.GetLineEdits())
        QTest::keyClick(edit, Qt::Key_Escape);
    // Each of the four editors passes its Escape to the form, which reports once per key press.
    // The hexadecimal keypad does not do this for its own editor.
    ASSERT_EQ(results.size(), size_t(4));
    for (eMessageResult result : results)
        EXPECT_EQ(result, MESSAGE_RESULT_NEGATIVE);
    int closes = 0;
    QObject::connect(&ip, &cIPKeyboardForm::CloseRequest, [&closes](QPoint) { ++closes; });
    // A request from outside is passed on as the form's own signal, exactly once, for the owner to
    // act on.
    ip.ExternalCloseRequest(QPoint(3, 4));
    EXPECT_EQ(closes, 1);
}
} // namespace
