/*
 * Builds the keypads' shared widget tree, then turns key presses into key events for the editor
 * and button releases into results. AddMainPanel comes first, because the keys are made as
 * children of the panel. The action button row, Backspace and the digit keys must exist before
 * StyleKeys and ConnectKeysAndButtons use them. From then on a press travels through the signal
 * mapper to SendKey, which asks the derived keypad for its target each time, and the action slots
 * end in the derived ReportResult.
 */
#include "TouchScreen/Forms/KeypadFormBase.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace KeypadFormBaseDetail
{
// The digit is written in base 16, so 9 gives mBtn9 and 10 gives mBtnA.
QString DigitKeyName(int digit)
{
    return QStringLiteral("mBtn") + QString::number(digit, 16).toUpper();
}
} // namespace KeypadFormBaseDetail

cKeypadFormBase::cKeypadFormBase(QWidget *parent) : QWidget(parent) {}

bool cKeypadFormBase::IsTextButton(unsigned key)
{
    return key != unsigned(Qt::Key_Backspace);
}

cSwitchWidget *cKeypadFormBase::GetButton(int index) const
{
    // An index outside the list gives null, as does any index before ConnectKeysAndButtons has
    // filled it.
    return index >= 0 && index < mActionButtons.size() ? mActionButtons.at(index) : nullptr;
}

QVBoxLayout *cKeypadFormBase::AddMainPanel()
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mMainPanel);
    auto *rows = new QVBoxLayout(mMainPanel);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    return rows;
}

void cKeypadFormBase::AddActionButtonRow(QVBoxLayout *rows, int height, int stretch)
{
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("mHeaderLayout"));
    // The spacer has no width of its own but takes all the slack, which pushes the buttons to the
    // right, and its height keeps the row open when there are no buttons.
    header->addItem(new QSpacerItem(0, height, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mActionButtonLayout = new QHBoxLayout;
    mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    mActionButtonLayout->setSpacing(10);
    header->addLayout(mActionButtonLayout);
    rows->addLayout(header, stretch);
}

QGridLayout *cKeypadFormBase::MakeKeyGrid() const
{
    // The grid has no parent yet; the caller must add it to a layout, which then owns it.
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("mButtonLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);
    return grid;
}

void cKeypadFormBase::AddBackspaceKey(QGridLayout *grid, int column, int width, int height)
{
    mBackspaceKey = new cSwitchWidget(mMainPanel);
    mBackspaceKey->setObjectName(QStringLiteral("btnBackSpace"));
    mBackspaceKey->setMinimumSize(width, height);
    grid->addWidget(mBackspaceKey, 0, column, 1, 2);
    auto *icon = new cImageWidget(mBackspaceKey);
    icon->setObjectName(QStringLiteral("mBackspaceIcon"));
    // The picture lies on top of the key and would otherwise take the presses meant for it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::STRETCHED);
}

void cKeypadFormBase::AddDigitKeys(QGridLayout *grid, eCharSet charSet, int width, int height)
{
    const sCharSet *set = cKeyCharSets::GetCharSet(charSet);
    // The digit runs on across the rows: with four buttons in each row, button 2 of row 1 is digit
    // 6, named mBtn6, and sits in grid row 2 because Backspace has row 0.
    int digit = 0;
    for (UBYTE row = 0; row < set->mNumberOfRows; ++row)
    {
        for (UBYTE button = 0; button < set->mButtonsPerRow[row]; ++button, ++digit)
        {
            auto *key = new cKeyboardKey(mMainPanel);
            key->setObjectName(KeypadFormBaseDetail::DigitKeyName(digit));
            key->setMinimumSize(width, height);
            grid->addWidget(key, 1 + row, button);
        }
    }
}

void cKeypadFormBase::StyleKeys(eCharSet charSet, const QString &keyStyle)
{
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackspaceKey->SetStyle(keyStyle);
    mBackspaceKey->SetNumberOfStates(1);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sCharSet *set = cKeyCharSets::GetCharSet(charSet);
    // The digit keys in the order AddDigitKeys made them.
    const QList<cKeyboardKey *> keys = mMainPanel->findChildren<cKeyboardKey *>(QString(), Qt::FindDirectChildrenOnly);
    // Walks the set in the same order as AddDigitKeys, so the same charSet must be given to both,
    // or keys get characters that do not match their names. The test against keys.size() stops the
    // walk if the set has more places than there are keys.
    int digit = 0;
    for (UBYTE row = 0; row < set->mNumberOfRows; ++row)
    {
        for (UBYTE button = 0; button < set->mButtonsPerRow[row] && digit < keys.size(); ++button, ++digit)
            keys.at(digit)->Init(charSet, row, button, false, 3, fonts->mKeyboardKeyStyle,
                                 fonts->mKeyboardSmallKeyStyle, keyStyle);
    }
}

void cKeypadFormBase::ConnectKeysAndButtons(const sButtonDetail *buttons, int buttonHeight)
{
    // The mapper reports positions in this list, and KeyboardKeyClicked looks them up in it again,
    // so mKeys must not be reordered or refilled without mapping anew.
    mKeys = findChildren<cKeyboardKey *>();
    mMapper = KeyboardFormSupport::MapKeys(mKeys, this);
    // The buttons go into mActionButtonLayout, so AddActionButtonRow must have run.
    mActionButtons = KeyboardFormSupport::CreateActionButtons(buttons, buttonHeight, this, mActionButtonLayout);
    connect(mMapper, &QSignalMapper::mappedInt, this, &cKeypadFormBase::KeyboardKeyClicked);
    connect(mBackspaceKey, &cSwitchWidget::Pressed, this, &cKeypadFormBase::BackspaceClicked);
}

void cKeypadFormBase::SendKey(int key, const QString &text)
{
    QWidget *target = GetKeyTarget();
    if (target == nullptr)
        return;
    // The event can live on the stack because sendEvent delivers it before returning. Only a press
    // is sent, with no release to follow, and without a target the key does nothing.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(target, &press);
}

void cKeypadFormBase::KeyboardKeyClicked(int Index)
{
    // Text keys carry key code 0 and let the editor insert the text. Caps and Shift are both off,
    // so a key types its plain character.
    if (Index >= 0 && Index < mKeys.size())
        SendKey(0, mKeys.at(Index)->GetString(false, false));
}

void cKeypadFormBase::BackspaceClicked()
{
    // Backspace is the reverse of a text key: the editor acts on the key code and the text stays
    // empty.
    SendKey(Qt::Key_Backspace, QString());
}

// Released carries no result, so each result has a slot of its own that supplies it.
void cKeypadFormBase::ReportPositiveAction()
{
    ReportResult(MESSAGE_RESULT_POSITIVE);
}

void cKeypadFormBase::ReportNegativeAction()
{
    ReportResult(MESSAGE_RESULT_NEGATIVE);
}

void cKeypadFormBase::ReportNoAction()
{
    ReportResult(MESSAGE_RESULT_NO_ACTION);
}

void cKeypadFormBase::ReportCustomAction()
{
    ReportResult(MESSAGE_RESULT_CUSTOM);
}

void cKeypadFormBase::showEvent(QShowEvent *event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}
