/*
 * Joins a keyboard and an optional quick-name grid into one name editor that knows nothing of
 * channels. The name being edited lives in the keyboard: picks from the grid are put there, and it
 * goes out through NameApplied on a positive keyboard result or when an owner calls Apply. Other
 * handled results become Close, and showing or hiding the widget takes or gives up keyboard focus.
 */
#include "TouchScreen/Core/NameEditWidget.h"

#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Core/QuickNameWidget.h"

#include <QVBoxLayout>

cNameEditWidget::cNameEditWidget(QWidget *parent) : cSquishableWidget(parent)
{
    Build();
}

cNameEditWidget::cNameEditWidget(eQuickNameType type, bool showQuickNames, bool withCancel, QWidget *parent)
    : cSquishableWidget(parent), mQuickNameType(type), mShowQuickNames(showQuickNames), mWithCancel(withCancel)
{
    // Build reads the three options, so they have to be set in the initialiser list.
    Build();
}

cNameEditWidget::~cNameEditWidget() = default;

void cNameEditWidget::Build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    mKeyboard = new cKeyboardForm(QString(), mWithCancel ? BUTTONS3_APPLY_CANCEL : BUTTONS3_APPLY,
                                  CHAR_SET_FULL_RESTRICTED, NAME_LENGTH, this);
    layout->addWidget(mKeyboard);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    connect(mKeyboard, &cKeyboardForm::TabPressed, this, &cNameEditWidget::TabPressed);
    connect(mKeyboard, &cKeyboardForm::BacktabPressed, this, &cNameEditWidget::BacktabPressed);
    // Without the grid mQuickNames stays null, which is why the other methods test it.
    if (!mShowQuickNames)
        return;
    mQuickNames = new cQuickNameWidget(mQuickNameType, this);
    mQuickNames->setFixedSize(mKeyboard->sizeHint().width(), QUICK_NAME_HEIGHT);
    layout->addWidget(mQuickNames);
    connect(mQuickNames, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
    connect(mQuickNames, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);
}

void cNameEditWidget::SetMaxLength(int maxLength)
{
    mKeyboard->SetMaxLength(maxLength);
}

void cNameEditWidget::SetText(QString Text)
{
    mKeyboard->SetText(Text);
    // Selected so that typing can replace the loaded name.
    mKeyboard->SelectText();
}

void cNameEditWidget::QuickNameSelected(QString Name)
{
    // An empty quick name is ignored, so it cannot wipe the text.
    if (!Name.isEmpty())
        mKeyboard->SetText(Name);
}

void cNameEditWidget::SetQuickName()
{
    // Offers the text now in the keyboard to the grid as its new quick name.
    if (mQuickNames != nullptr)
        mQuickNames->QuickNameEditSetText(mKeyboard->GetText());
}

void cNameEditWidget::Apply()
{
    // Emitted for empty text too; whoever receives it decides what that means.
    emit NameApplied(mKeyboard->GetText().left(mKeyboard->GetMaxLength()));
}

void cNameEditWidget::KeyboardResult(cKeyboardForm *Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_POSITIVE:
        Apply();
        break;
    case MESSAGE_RESULT_NEGATIVE:
    case MESSAGE_RESULT_NO_ACTION:
        // The text is dropped without NameApplied.
        emit Close();
        break;
    default:
        break;
    }
}

void cNameEditWidget::SetQuickNameType(eQuickNameType type)
{
    // Stored even when there is no grid to pass it to.
    mQuickNameType = type;
    if (mQuickNames != nullptr)
        mQuickNames->SetQuickNameType(type);
}

void cNameEditWidget::SetQuickNameWidth(int width)
{
    if (mQuickNames != nullptr)
        mQuickNames->setFixedSize(width, QUICK_NAME_HEIGHT);
}

void cNameEditWidget::showEvent(QShowEvent *event)
{
    cSquishableWidget::showEvent(event);
    mKeyboard->SetTextEditFocus();
}

void cNameEditWidget::hideEvent(QHideEvent *event)
{
    cSquishableWidget::hideEvent(event);
    emit FocusNotRequired();
}
