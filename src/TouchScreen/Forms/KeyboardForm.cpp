#include "TouchScreen/Forms/KeyboardForm.h"

#include "Constants/KeyCharSets.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/CharSetValidator.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <iterator>

namespace KeyboardFormDetail
{
const QString KEY_STYLE = QStringLiteral("TEXT_ENTRY_BUTTON");
constexpr int KEY_WIDTH = 48;
constexpr int KEY_HEIGHT = 44;
constexpr UBYTE LEGEND_MARGIN = 3;
constexpr int ACTION_BUTTON_HEIGHT = 40;
// The rows and their keys are those of the full-keyboard character sets.
constexpr int ROW_COUNT = int(std::size(FULL_KEYBOARD_ROW_LENGTHS));
const UBYTE *const ROW_KEY_COUNTS = FULL_KEYBOARD_ROW_LENGTHS;

// Whether a key (row and key number counted from 1) shows two legends.
bool HasTwoLegends(eCharSet set, int row, int key)
{
    switch (row)
    {
    case 1:
        if (key == 1 || key == 12 || key == 13)
            return true;
        return set != CHAR_SET_NAME && set != CHAR_SET_ALPHANUMERIC;
    case 2:
        return key >= 11;
    case 3:
        return key >= 10;
    case 4:
        return key >= 8;
    default:
        return false;
    }
}

QHBoxLayout *KeyRow(const char *name)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    return row;
}
} // namespace KeyboardFormDetail

cKeyboardForm::cKeyboardForm(const QString &text, const sButtonDetail *buttons, eCharSet charSet, int maxLength,
                             QWidget *parent)
    : cSquishableWidget(parent), mCharSet(charSet), mText(text)
{
    setObjectName(QStringLiteral("KeyboardForm"));
    SetupUi();
    mTextEdit->setText(text);
    mTextEdit->setStyleSheet(KeyboardFormSupport::EditorStyleSheet(cScreenScaling::GetScalingFactor()));
    mTitleTextDisplay->SetFontStyle(cTouchScreenFontManager::Instance()->mWhite16TextStyle);
    mTitleTextDisplay->SetAlignment(Qt::AlignCenter);
    mTitleTextDisplay->SetText(QString());
    mTitleTextDisplay->hide();
    SetupKeyboardKeys();
    SetupMultiLineEdit();
    SetTextEditFonts();

    mMapper = KeyboardFormSupport::MapKeys(mKeys, this);
    mActionButtons = KeyboardFormSupport::CreateActionButtons(buttons, KeyboardFormDetail::ACTION_BUTTON_HEIGHT, this,
                                                              mActionButtonLayout);
    ConnectSignals();

    AdjustVisibleChars();
    mValidator = new cCharSetValidator(charSet, maxLength, this);
    mTextEdit->setValidator(mValidator);
    mTextEdit->setMaxLength(maxLength);
    mTextEdit->setEchoMode(QLineEdit::Normal);
    mTextEdit->installEventFilter(this);
    mMultiLineTextEdit->installEventFilter(this);
    mTextEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mMultiLineTextEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mMultiLineTextEdit->setTextInteractionFlags(Qt::TextEditorInteraction);
}

cKeyboardForm::~cKeyboardForm()
{
    delete mMapper;
    mMapper = nullptr;
}

cSwitchWidget *cKeyboardForm::SpecialKey(QHBoxLayout *row, const char *name, int minimumWidth)
{
    auto *key = new cSwitchWidget(mMainPanel);
    key->setObjectName(QLatin1String(name));
    key->setMinimumSize(minimumWidth, KeyboardFormDetail::KEY_HEIGHT);
    row->addWidget(key);
    return key;
}

void cKeyboardForm::SetupUi()
{
    using namespace KeyboardFormDetail;
    resize(728, 350);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    verticalLayout->addWidget(mMainPanel);
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    panelLayout->setSpacing(10);
    panelLayout->setContentsMargins(10, 10, 10, 10);

    auto *titleLayout = new QHBoxLayout;
    titleLayout->setObjectName(QStringLiteral("mTitleLayout"));
    titleLayout->setContentsMargins(-1, -1, -1, 0);
    mTitleTextDisplay = new cTextDisplay(mMainPanel);
    mTitleTextDisplay->setObjectName(QStringLiteral("mTitleTextDisplay"));
    mTitleTextDisplay->setMinimumHeight(20);
    titleLayout->addWidget(mTitleTextDisplay);
    panelLayout->addLayout(titleLayout);

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setObjectName(QStringLiteral("mHeaderLayout"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    mTextEditLayout = new QHBoxLayout;
    mTextEditLayout->setObjectName(QStringLiteral("mTextEditLayout"));
    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(400, 40);
    mTextEditLayout->addWidget(mTextEdit);
    headerLayout->addLayout(mTextEditLayout);
    headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    buttonColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mActionButtonLayout = new QHBoxLayout;
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    mActionButtonLayout->setContentsMargins(-1, -1, -1, 0);
    buttonColumn->addLayout(mActionButtonLayout);
    headerLayout->addLayout(buttonColumn);
    panelLayout->addLayout(headerLayout, 1);

    auto *keyboardLayout = new QGridLayout;
    keyboardLayout->setObjectName(QStringLiteral("mKeyboardLayout"));
    keyboardLayout->setSpacing(3);
    keyboardLayout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *rows[ROW_COUNT + 1] = {KeyRow("mRow1Layout"), KeyRow("mRow2Layout"), KeyRow("mRow3Layout"),
                                        KeyRow("mRow4Layout"), KeyRow("mRow5Layout")};
    auto addKeys = [this](QHBoxLayout *row, int rowNumber) {
        for (int key = 1; key <= ROW_KEY_COUNTS[rowNumber - 1]; ++key)
        {
            auto *keyWidget = new cKeyboardKey(mMainPanel);
            keyWidget->setObjectName(QStringLiteral("mRow%1Button%2").arg(rowNumber).arg(key));
            keyWidget->setMinimumSize(KEY_WIDTH, KEY_HEIGHT);
            row->addWidget(keyWidget);
        }
    };
    addKeys(rows[0], 1);
    mBackspaceKey = SpecialKey(rows[0], "btnBackSpace", 86);
    mTabKey = SpecialKey(rows[1], "btnTab", 88);
    addKeys(rows[1], 2);
    mCapsKey = SpecialKey(rows[2], "btnCaps", 98);
    addKeys(rows[2], 3);
    mReturnKey = SpecialKey(rows[2], "btnReturn", 88);
    mShiftLeftKey = SpecialKey(rows[3], "btnShiftLeft", 108);
    addKeys(rows[3], 4);
    mShiftRightKey = SpecialKey(rows[3], "btnShiftRight", 108);
    mModifierKeys.append(SpecialKey(rows[4], "btnCtrlLeft", 80));
    mModifierKeys.append(SpecialKey(rows[4], "btnAltLeft", 70));
    rows[4]->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mSpaceKey = SpecialKey(rows[4], "btnSpace", 300);
    rows[4]->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mModifierKeys.append(SpecialKey(rows[4], "btnAltRight", 70));
    mModifierKeys.append(SpecialKey(rows[4], "btnCtrlRight", 80));
    for (int row = 0; row <= ROW_COUNT; ++row)
        keyboardLayout->addLayout(rows[row], row, 0);
    panelLayout->addLayout(keyboardLayout, 1);

    mBackspaceIcon = new cImageWidget(mBackspaceKey);
    mBackspaceIcon->setObjectName(QStringLiteral("mBackspaceIcon"));
    mReturnIcon = new cImageWidget(mReturnKey);
    mReturnIcon->setObjectName(QStringLiteral("mReturnIcon"));
    SetupSpecialKeys();
}

void cKeyboardForm::SetupSpecialKeys()
{
    using namespace KeyboardFormDetail;
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (cSwitchWidget *key : {mReturnKey, mSpaceKey, mBackspaceKey, mTabKey, mCapsKey, mShiftLeftKey, mShiftRightKey})
    {
        key->SetStyle(KEY_STYLE);
        key->SetNumberOfStates(1);
    }
    for (cSwitchWidget *key : qAsConst(mModifierKeys))
    {
        key->SetStyle(KEY_STYLE);
        key->SetNumberOfStates(1);
    }
    // Caps and Shift latch.
    const QString caps = cUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock);
    const QString shift = cUIUtility::GetKeyboardButtonLabel(Qt::Key_Shift);
    for (cSwitchWidget *key : {mCapsKey, mShiftLeftKey, mShiftRightKey})
    {
        key->SetNumberOfStates(2);
        key->SetFonts(fonts->mKeyboardKeyStyle, fonts->mKeyboardKeyStyle, fonts->mKeyboardKeyStyle);
        const QString &label = key == mCapsKey ? caps : shift;
        key->SetLabelText(label, label);
    }
    for (cImageWidget *icon : {mBackspaceIcon, mReturnIcon})
    {
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->SetIcon(icon == mBackspaceIcon ? QStringLiteral("BACKSPACE") : QStringLiteral("RETURN"),
                      cImageWidget::STRETCHED);
    }
    mReturnIcon->hide();
}

void cKeyboardForm::SetupKeyboardKeys()
{
    using namespace KeyboardFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int row = 1; row <= ROW_COUNT; ++row)
    {
        for (int key = 1; key <= ROW_KEY_COUNTS[row - 1]; ++key)
        {
            auto *keyWidget = mMainPanel->findChild<cKeyboardKey *>(QStringLiteral("Row%1Button%2").arg(row).arg(key));
            if (keyWidget == nullptr)
                continue;
            keyWidget->Init(mCharSet, UBYTE(row - 1), UBYTE(key - 1), HasTwoLegends(mCharSet, row, key), LEGEND_MARGIN,
                            fonts->mKeyboardKeyStyle, fonts->mKeyboardSmallKeyStyle, KEY_STYLE);
        }
    }
    mKeys = findChildren<cKeyboardKey *>();
}

void cKeyboardForm::SetupMultiLineEdit()
{
    mMultiLineTextEdit = new cSelectableTextEdit(mMainPanel);
    mMultiLineTextEdit->setObjectName(QStringLiteral("MultiLineTextEdit"));
    mMultiLineTextEdit->setFixedSize(520, 127);
    mMultiLineTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMultiLineTextEdit->setStyleSheet(KeyboardFormSupport::EditorStyleSheet(cScreenScaling::GetScalingFactor(), true));
    mTextEditLayout->addWidget(mMultiLineTextEdit);
    mMultiLineTextEdit->hide();
    mLastAcceptedText = mText;
}

void cKeyboardForm::ConnectSignals()
{
    connect(mMapper, &QSignalMapper::mappedInt, this, &cKeyboardForm::KeyboardKeyClicked);
    connect(mCapsKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::CapsToggled);
    connect(mShiftLeftKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mShiftRightKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mReturnKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::ReturnClicked);
    connect(mBackspaceKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::BackspaceClicked);
    connect(mSpaceKey, &cSwitchWidget::Pressed, this, &cKeyboardForm::SpaceClicked);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cKeyboardForm::TextChanged);
    connect(mMultiLineTextEdit, &QPlainTextEdit::textChanged, this, &cKeyboardForm::MultiLineTextChanged);
    connect(mMultiLineTextEdit, &QPlainTextEdit::cursorPositionChanged, this, &cKeyboardForm::MultiLineCursorChanged);
}

QWidget *cKeyboardForm::ActiveEditor() const
{
    return mMultiLine ? static_cast<QWidget *>(mMultiLineTextEdit) : static_cast<QWidget *>(mTextEdit);
}

void cKeyboardForm::SendKey(int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, mShift ? Qt::ShiftModifier : Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(ActiveEditor(), &press);
}

void cKeyboardForm::ReleaseShift()
{
    mShiftLeftKey->SetState(0);
    mShiftRightKey->SetState(0);
    mShift = mShiftLeftKey->GetIsOn() || mShiftRightKey->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::AdjustVisibleChars()
{
    for (cKeyboardKey *key : qAsConst(mKeys))
        key->AssignVisibleChar(mCaps, mShift);
}

void cKeyboardForm::KeyboardKeyClicked(int Index)
{
    if (Index < 0 || Index >= mKeys.size())
        return;
    SendKey(0, mKeys.at(Index)->GetString(mCaps, mShift));
    ReleaseShift();
}

void cKeyboardForm::SpaceClicked()
{
    SendKey(Qt::Key_Space, QStringLiteral(" "));
    ReleaseShift();
}

void cKeyboardForm::ReturnClicked()
{
    if (!mMultiLine)
        return;
    SendKey(Qt::Key_Return, QStringLiteral("\n"));
    ReleaseShift();
}

void cKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
    ReleaseShift();
}

void cKeyboardForm::CapsToggled()
{
    mCaps = mCapsKey->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ShiftToggled()
{
    mShift = mShiftLeftKey->GetIsOn() || mShiftRightKey->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cKeyboardForm::MultiLineTextChanged()
{
    const QString text = mMultiLineTextEdit->toPlainText();
    if (mReverting)
    {
        QTextCursor cursor = mMultiLineTextEdit->textCursor();
        cursor.setPosition(qBound(0, mSavedCursorPosition, text.size()));
        mMultiLineTextEdit->setTextCursor(cursor);
        mReverting = false;
    }
    else if (text.size() + text.count(QLatin1Char('\n')) > mMultiLineMaxLength ||
             mMultiLineTextEdit->document()->lineCount() > mMaxLines)
    {
        // Put the last accepted text back; this slot runs again for it.
        mReverting = true;
        mMultiLineTextEdit->setPlainText(mLastAcceptedText);
        return;
    }
    mLastAcceptedText = mMultiLineTextEdit->toPlainText();
    mSavedCursorPosition = mMultiLineTextEdit->textCursor().position();
    emit TextChanged(mLastAcceptedText);
}

void cKeyboardForm::MultiLineCursorChanged()
{
    if (mMultiLineTextEdit->toPlainText() == mLastAcceptedText)
        mSavedCursorPosition = mMultiLineTextEdit->textCursor().position();
}

void cKeyboardForm::SaveMultiLineCursor()
{
    MultiLineCursorChanged();
}

void cKeyboardForm::SetTextEditFonts()
{
    const QFont &font = cFontManager::Instance()->mScaledFont12.mFont;
    mTextEdit->setFont(font);
    mMultiLineTextEdit->setFont(font);
}

void cKeyboardForm::ExternalCloseRequest(QPoint) {}

void cKeyboardForm::Open(QRect rect, cFormBase *form, bool global)
{
    if (mOpen)
    {
        ERR_TRACE("Open Error - Keyboard already open");
        return;
    }
    mOpen = true;
    mOpenedBy = form;
    mOpenedGlobal = global;
    if (form != nullptr)
    {
        if (global)
            form->AddToGlobalLayer(this, rect, UI_LAYER_KEYBOARD, true);
        else
            form->AddToLocalLayer(this, rect, UI_LAYER_KEYBOARD, true);
    }
    SelectText();
    activateWindow();
    cXcbHelper::ActivateWindow(this);
    ActiveEditor()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::Close()
{
    if (mOpenedBy == nullptr)
    {
        ERR_TRACE("Close Error - Keyboard not displayed");
        return;
    }
    if (mOpenedGlobal)
        mOpenedBy->RemoveFromGlobalLayer(this);
    else
        mOpenedBy->RemoveFromLocalLayer(this);
    mOpenedBy = nullptr;
    mOpen = false;
}

void cKeyboardForm::SetText(const QString &text)
{
    mText = text;
    if (!mMultiLine)
    {
        mTextEdit->setText(text);
        return;
    }
    mReverting = false;
    mLastAcceptedText = text.left(mMultiLineMaxLength);
    mMultiLineTextEdit->setPlainText(mLastAcceptedText);
    mSavedCursorPosition = mMultiLineTextEdit->textCursor().position();
}

QString cKeyboardForm::GetText() const
{
    return mMultiLine ? mMultiLineTextEdit->document()->toPlainText() : mTextEdit->text();
}

void cKeyboardForm::SelectText()
{
    if (!mMultiLine)
    {
        mTextEdit->selectAll();
        return;
    }
    mMultiLineTextEdit->selectAll();
    SaveMultiLineCursor();
}

void cKeyboardForm::SetTextEditFocus()
{
    SelectText();
    ActiveEditor()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::SetTitleText(const QString &text)
{
    mTitleTextDisplay->SetText(text);
    mTitleTextDisplay->setVisible(!text.isEmpty());
}

void cKeyboardForm::SetMultiLine(bool multiLine)
{
    if (multiLine == mMultiLine)
        return;
    const int currentHeight = height();
    mMultiLine = multiLine;
    QWidget *shown = ActiveEditor();
    QWidget *hidden = multiLine ? static_cast<QWidget *>(mTextEdit) : static_cast<QWidget *>(mMultiLineTextEdit);
    hidden->hide();
    shown->show();
    mReturnIcon->setVisible(multiLine);
    setMinimumHeight(currentHeight + shown->minimumHeight() - hidden->minimumHeight());
}

void cKeyboardForm::SetMaxLength(int maxLength)
{
    if (mMultiLine)
    {
        mMultiLineMaxLength = maxLength;
        return;
    }
    mValidator->SetMaxLength(maxLength);
    mTextEdit->setMaxLength(maxLength);
}

int cKeyboardForm::GetMaxLength() const
{
    return mMultiLine ? mMultiLineMaxLength : mTextEdit->maxLength();
}

void cKeyboardForm::SetPasswordEchoMode(bool on)
{
    if (mMultiLine)
        ERR_TRACE("Cannot set echo mode for multi-line edit");
    mTextEdit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

cSwitchWidget *cKeyboardForm::GetButton(int index) const
{
    return index >= 0 && index < mActionButtons.size() ? mActionButtons.at(index) : nullptr;
}

bool cKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mTextEdit && watched != mMultiLineTextEdit)
        return cSquishableWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        cXcbHelper::ActivateWindow(this);
        static_cast<QWidget *>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key())
        {
        case Qt::Key_Escape:
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
            return true;
        case Qt::Key_Tab:
            emit TabPressed();
            return true;
        case Qt::Key_Backtab:
            emit BacktabPressed();
            return true;
        default:
            return false;
        }
    default:
        if (KeyboardFormSupport::ForwardTouchAsMouse(watched, event))
            return true;
        return cSquishableWidget::eventFilter(watched, event);
    }
}

void cKeyboardForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
        return;
    case Qt::Key_Escape:
        emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
        return;
    default:
        cSquishableWidget::keyPressEvent(event);
    }
}

void cKeyboardForm::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!mMultiLine)
        return;
    const QPoint at = mMultiLineTextEdit->viewport()->mapFrom(this, event->pos());
    mMultiLineTextEdit->setTextCursor(mMultiLineTextEdit->cursorForPosition(at));
}

void cKeyboardForm::paintEvent(QPaintEvent *) {}
