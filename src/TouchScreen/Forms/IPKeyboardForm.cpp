#include "TouchScreen/Forms/IPKeyboardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/HostAddressValidator.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace IPKeyboardFormDetail
{
const QString IP_KEY_STYLE = QStringLiteral("TEXT_ENTRY_BUTTON");
constexpr int IP_ACTION_BUTTON_HEIGHT = 30;
constexpr int IP_KEY_WIDTH = 48;
constexpr int IP_KEY_HEIGHT = 44;
} // namespace IPKeyboardFormDetail

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail *buttons, QWidget *parent) : QWidget(parent)
{
    using namespace IPKeyboardFormDetail;
    SetupUi();
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackspaceKey->SetStyle(IP_KEY_STYLE);
    mBackspaceKey->SetNumberOfStates(1);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int digit = 0; digit < 10; ++digit)
    {
        if (auto *key = mMainPanel->findChild<cKeyboardKey *>(QStringLiteral("Btn%1").arg(digit)))
            key->Init(CHAR_SET_DECIMAL, UBYTE(digit / 5), UBYTE(digit % 5), false, 3, fonts->mKeyboardKeyStyle,
                      fonts->mKeyboardSmallKeyStyle, IP_KEY_STYLE);
    }
    mKeys = findChildren<cKeyboardKey *>();
    mValidator = new cHostAddressValidator(this);
    const QString sheet = KeyboardFormSupport::EditorStyleSheet(cScreenScaling::GetScalingFactor());
    for (QLineEdit *edit : qAsConst(mLineEdits))
    {
        edit->setStyleSheet(sheet);
        edit->setAttribute(Qt::WA_AcceptTouchEvents);
        edit->setValidator(mValidator);
        edit->installEventFilter(this);
    }
    SetTextEditFonts();

    mMapper = KeyboardFormSupport::MapKeys(mKeys, this);
    mActionButtons =
        KeyboardFormSupport::CreateActionButtons(buttons, IP_ACTION_BUTTON_HEIGHT, this, mActionButtonLayout);
    connect(mMapper, &QSignalMapper::mappedInt, this, &cIPKeyboardForm::KeyboardKeyClicked);
    connect(mBackspaceKey, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);
    for (QLineEdit *edit : qAsConst(mLineEdits))
        connect(edit, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::SetupUi()
{
    using namespace IPKeyboardFormDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cIPKeyboardForm"));
    setWindowTitle(QString());
    resize(300, 260);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mMainPanel);
    auto *verticalLayout = new QVBoxLayout(mMainPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(10, 10, 10, 10);

    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("mHeaderLayout"));
    header->addItem(new QSpacerItem(0, 36, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mActionButtonLayout = new QHBoxLayout;
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    header->addLayout(mActionButtonLayout);
    verticalLayout->addLayout(header, 1);

    auto *edits = new QHBoxLayout;
    edits->setObjectName(QStringLiteral("mLineEditLayout"));
    edits->setContentsMargins(-1, 6, -1, 6);
    for (int part = 1; part <= NUMBER_OF_OCTETS; ++part)
    {
        auto *edit = new QLineEdit(mMainPanel);
        edit->setObjectName(QStringLiteral("mPart%1Edit").arg(part));
        edit->setMinimumSize(40, 40);
        edit->setAlignment(Qt::AlignCenter);
        edits->addWidget(edit);
        if (!mLineEdits.isEmpty())
            setTabOrder(mLineEdits.last(), edit);
        mLineEdits.append(edit);
    }
    verticalLayout->addLayout(edits, 1);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("mButtonLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);
    mBackspaceKey = new cSwitchWidget(mMainPanel);
    mBackspaceKey->setObjectName(QStringLiteral("btnBackSpace"));
    mBackspaceKey->setMinimumSize(98, IP_KEY_HEIGHT);
    grid->addWidget(mBackspaceKey, 0, 3, 1, 2);
    auto *icon = new cImageWidget(mBackspaceKey);
    icon->setObjectName(QStringLiteral("mBackspaceIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::STRETCHED);
    for (int digit = 0; digit < 10; ++digit)
    {
        auto *key = new cKeyboardKey(mMainPanel);
        key->setObjectName(QStringLiteral("mBtn%1").arg(digit));
        key->setMinimumSize(IP_KEY_WIDTH, IP_KEY_HEIGHT);
        grid->addWidget(key, 1 + digit / 5, digit % 5);
    }
    verticalLayout->addLayout(grid, 3);
}

bool cIPKeyboardForm::IsTextButton(unsigned key)
{
    return key != unsigned(Qt::Key_Backspace);
}

cSwitchWidget *cIPKeyboardForm::GetButton(int index) const
{
    return index >= 0 && index < mActionButtons.size() ? mActionButtons.at(index) : nullptr;
}

void cIPKeyboardForm::SendKey(int key, const QString &text)
{
    QLineEdit *edit = GetFocussedLineEdit();
    if (edit == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(edit, &press);
}

void cIPKeyboardForm::KeyboardKeyClicked(int Index)
{
    if (Index >= 0 && Index < mKeys.size())
        SendKey(0, mKeys.at(Index)->GetString(false, false));
}

void cIPKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cIPKeyboardForm::LineEditTextChanged()
{
    QLineEdit *edit = GetFocussedLineEdit();
    if (edit == nullptr)
        return;
    QString longer = edit->text() + QLatin1Char('0');
    int position = 0;
    if (mValidator->validate(longer, position) != QValidator::Acceptable)
        PrepareNextLineEditForEntry();
}

QLineEdit *cIPKeyboardForm::GetFocussedLineEdit() const
{
    for (QLineEdit *edit : mLineEdits)
    {
        if (edit->hasFocus())
            return edit;
    }
    return nullptr;
}

QLineEdit *cIPKeyboardForm::GetNextLineEditFromFocussed() const
{
    QLineEdit *focussed = GetFocussedLineEdit();
    if (focussed == nullptr)
        return mLineEdits.first();
    const int index = mLineEdits.indexOf(focussed);
    return index + 1 < mLineEdits.size() ? mLineEdits.at(index + 1) : nullptr;
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    if (QLineEdit *next = GetNextLineEditFromFocussed())
        PrepareLineEditForEntry(next);
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mLineEdits.first());
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit *edit)
{
    if (edit == nullptr)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void cIPKeyboardForm::ClearAll()
{
    for (QLineEdit *edit : qAsConst(mLineEdits))
        edit->clear();
}

void cIPKeyboardForm::SetAddress(const QHostAddress &address)
{
    const QStringList parts = address.toString().split(QLatin1Char('.'));
    if (parts.size() == NUMBER_OF_OCTETS)
    {
        for (int index = 0; index < NUMBER_OF_OCTETS; ++index)
            mLineEdits.at(index)->setText(parts.at(index));
        return;
    }
    if (parts.size() != 1 || !parts.first().isEmpty())
        ERR_TRACE("IP Address has %d parts instead of 4", int(parts.size()));
    ClearAll();
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    // Each octet is read in decimal: "010" is 10, as typed, not octal 8.
    quint32 address = 0;
    for (QLineEdit *edit : mLineEdits)
    {
        const QString text = edit->text();
        uint octet = 0;
        if (!text.isEmpty())
        {
            bool ok = false;
            octet = text.toUInt(&ok, 10);
            if (!ok || octet > 255)
            {
                ERR_TRACE("Invalid octet %s", text.toLocal8Bit().constData());
                return QHostAddress();
            }
        }
        address = (address << 8) | octet;
    }
    return QHostAddress(address);
}

void cIPKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cIPKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cIPKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cIPKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cIPKeyboardForm::SetTextEditFonts()
{
    for (QLineEdit *edit : qAsConst(mLineEdits))
        edit->setFont(cFontManager::Instance()->mScaledFont12.mFont);
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint Point)
{
    emit CloseRequest(Point);
}

void cIPKeyboardForm::showEvent(QShowEvent *event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}

bool cIPKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit == nullptr || !mLineEdits.contains(edit))
        return QWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
        cXcbHelper::ActivateWindow(this);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        {
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
            return true;
        }
        return false;
    default:
        return KeyboardFormSupport::ForwardTouchAsMouse(watched, event) || QWidget::eventFilter(watched, event);
    }
}
