#include "TouchScreen/Forms/HexKeyboardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/HexValidator.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace HexKeyboardFormDetail
{
const QString HEX_KEY_STYLE = QStringLiteral("TEXT_ENTRY_BUTTON");
const QString VAR_TEXT = QStringLiteral("<VAR>");
constexpr int HEX_ACTION_BUTTON_HEIGHT = 40;
constexpr int HEX_KEY_WIDTH = 48;
constexpr int HEX_KEY_HEIGHT = 44;
} // namespace HexKeyboardFormDetail

cHexKeyboardForm::cHexKeyboardForm(const QList<UBYTE> &bytes, const sButtonDetail *buttons, QWidget *parent)
    : QWidget(parent)
{
    using namespace HexKeyboardFormDetail;
    SetupUi();
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackspaceKey->SetStyle(HEX_KEY_STYLE);
    mBackspaceKey->SetNumberOfStates(1);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int digit = 0; digit < 16; ++digit)
    {
        auto *key =
            mMainPanel->findChild<cKeyboardKey *>(QStringLiteral("Btn") + QString::number(digit, 16).toUpper());
        if (key != nullptr)
            key->Init(CHAR_SET_HEX, UBYTE(digit / 4), UBYTE(digit % 4), false, 3, fonts->mKeyboardKeyStyle,
                      fonts->mKeyboardSmallKeyStyle, HEX_KEY_STYLE);
    }
    mVarKey->SetStyle(HEX_KEY_STYLE);
    mVarKey->SetNumberOfStates(1);
    mVarKey->SetFonts(fonts->mKeyboardSmallKeyStyle, fonts->mKeyboardSmallKeyStyle, fonts->mKeyboardSmallKeyStyle);
    mVarKey->SetLabelText(VAR_TEXT, VAR_TEXT);
    mVarKey->hide();

    mKeys = findChildren<cKeyboardKey *>();
    mValidator = new cHexValidator(this);
    mTextEdit->setValidator(mValidator);
    SetTextEditFont();

    mMapper = KeyboardFormSupport::MapKeys(mKeys, this);
    mActionButtons =
        KeyboardFormSupport::CreateActionButtons(buttons, HEX_ACTION_BUTTON_HEIGHT, this, mActionButtonLayout);
    if (buttons != nullptr)
    {
        for (int index = 0; index < mActionButtons.size(); ++index)
        {
            if (buttons[index].mResult == MESSAGE_RESULT_POSITIVE)
                mPositiveButton = mActionButtons.at(index);
        }
    }

    connect(mMapper, &QSignalMapper::mappedInt, this, &cHexKeyboardForm::KeyboardKeyClicked);
    connect(mBackspaceKey, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::BackspaceClicked);
    connect(mVarKey, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);
    SetByteList(bytes);
}

cHexKeyboardForm::~cHexKeyboardForm() = default;

void cHexKeyboardForm::SetupUi()
{
    using namespace HexKeyboardFormDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cHexKeyboardForm"));
    resize(211, 341);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mMainPanel);
    auto *verticalLayout = new QVBoxLayout(mMainPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("mHeaderLayout"));
    header->addItem(new QSpacerItem(0, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mActionButtonLayout = new QHBoxLayout;
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    header->addLayout(mActionButtonLayout);
    verticalLayout->addLayout(header);

    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(100, 40);
    mTextEdit->setStyleSheet(KeyboardFormSupport::EditorStyleSheet(1.0));
    verticalLayout->addWidget(mTextEdit);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("mButtonLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);
    mVarKey = new cSwitchWidget(mMainPanel);
    mVarKey->setObjectName(QStringLiteral("mBtnVar"));
    mVarKey->setMinimumSize(HEX_KEY_WIDTH, HEX_KEY_HEIGHT);
    grid->addWidget(mVarKey, 0, 0);
    mBackspaceKey = new cSwitchWidget(mMainPanel);
    mBackspaceKey->setObjectName(QStringLiteral("btnBackSpace"));
    mBackspaceKey->setMinimumSize(96, HEX_KEY_HEIGHT);
    grid->addWidget(mBackspaceKey, 0, 2, 1, 2);
    auto *icon = new cImageWidget(mBackspaceKey);
    icon->setObjectName(QStringLiteral("mBackspaceIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::STRETCHED);
    for (int digit = 0; digit < 16; ++digit)
    {
        auto *key = new cKeyboardKey(mMainPanel);
        key->setObjectName(QStringLiteral("mBtn") + QString::number(digit, 16).toUpper());
        key->setMinimumSize(HEX_KEY_WIDTH, HEX_KEY_HEIGHT);
        grid->addWidget(key, 1 + digit / 4, digit % 4);
    }
    verticalLayout->addLayout(grid);
}

QSize cHexKeyboardForm::sizeHint() const
{
    return QSize(211, 330);
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return QSize(211, 330);
}

bool cHexKeyboardForm::IsTextButton(unsigned key)
{
    return key != unsigned(Qt::Key_Backspace);
}

cSwitchWidget *cHexKeyboardForm::GetButton(int index) const
{
    return index >= 0 && index < mActionButtons.size() ? mActionButtons.at(index) : nullptr;
}

void cHexKeyboardForm::SendKey(int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(mTextEdit, &press);
}

void cHexKeyboardForm::KeyboardKeyClicked(int Index)
{
    if (Index >= 0 && Index < mKeys.size())
        SendKey(0, mKeys.at(Index)->GetString(false, false));
}

void cHexKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cHexKeyboardForm::VarClicked()
{
    for (const char *part : {"<", "V", "A", "R", ">"})
        SendKey(0, QLatin1String(part));
}

void cHexKeyboardForm::SetByteList(const QList<UBYTE> &bytes)
{
    QString text;
    const int count = qMin(bytes.size(), int(mMaxByteListLength));
    for (int index = 0; index < count; ++index)
    {
        const UBYTE byte = bytes.at(index);
        if (byte == VAR_BYTE && mValidator->IsVarAllowed())
            text += HexKeyboardFormDetail::VAR_TEXT;
        else
            text += QStringLiteral("%1").arg(uint(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // The validator puts the commas in.
    int position = text.size();
    mValidator->validate(text, position);
    mTextEdit->setText(text);
}

QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QString text = mTextEdit->text();
    if (text.isEmpty())
        return bytes;
    for (const QString &part : text.split(QLatin1Char(',')))
    {
        if (mValidator->IsVarAllowed() && part == HexKeyboardFormDetail::VAR_TEXT)
        {
            bytes.append(VAR_BYTE);
            continue;
        }
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (!ok)
        {
            ERR_TRACE("Conversion error");
            break;
        }
        bytes.append(UBYTE(value & 0xFF));
    }
    return bytes;
}

void cHexKeyboardForm::SetText(const QString &text)
{
    mTextEdit->setText(text);
}

QString cHexKeyboardForm::GetText() const
{
    return mTextEdit->text();
}

void cHexKeyboardForm::SetMaximumByteListLength(UWORD length)
{
    const QList<UBYTE> bytes = GetByteList();
    mMaxByteListLength = length;
    mValidator->SetMaxNumberOfBytes(length);
    SetByteList(bytes);
}

void cHexKeyboardForm::ShowVarKey()
{
    mVarKey->show();
    mValidator->SetAllowVar();
}

void cHexKeyboardForm::ValidationChanged()
{
    if (mPositiveButton != nullptr)
        mPositiveButton->setEnabled(mTextEdit->hasAcceptableInput());
}

void cHexKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cHexKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cHexKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cHexKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cHexKeyboardForm::SetTextEditFont()
{
    mTextEdit->setFont(cFontManager::Instance()->mScaledFont12.mFont);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint) {}

void cHexKeyboardForm::showEvent(QShowEvent *event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}

bool cHexKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        cXcbHelper::ActivateWindow(this);
        if (watched->isWidgetType())
            static_cast<QWidget *>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        if (watched == mTextEdit && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        {
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
            return true;
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
