/*
 * Puts a length-limited line edit above a right-aligned row of buttons and turns button releases
 * and Tab keys into signals. The length limit is held in three places, the form, the validator and
 * the edit, which SetMaxLength keeps in step. The button list has one entry for each slot, so a
 * slot number is also its index.
 */
#include "TouchScreen/Core/KeyboardForm.h"

#include "QVTQtGUIComponents/CharSetValidator.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace KeyboardFormDetail
{
constexpr int BUTTON_HEIGHT = 35;
} // namespace KeyboardFormDetail

cKeyboardForm::cKeyboardForm(const QString &text, const sButtonDetail *buttons, eCharSet charSet, int maxLength,
                             QWidget *parent)
    : QWidget(parent), mMaxLength(maxLength)
{
    setObjectName(QStringLiteral("KeyboardForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    mEdit = new QLineEdit(this);
    mEdit->setObjectName(QStringLiteral("KeyboardTextEdit"));
    mValidator = new cCharSetValidator(charSet, maxLength, mEdit);
    mEdit->setValidator(mValidator);
    mEdit->setMaxLength(maxLength);
    // With a limit of 8, "Lead Vocal" starts out as "Lead Voc".
    mEdit->setText(text.left(maxLength));
    mEdit->installEventFilter(this);
    layout->addWidget(mEdit);

    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    row->addStretch(1);
    for (int slot = 0; slot < THREE_BUTTON_SLOTS; ++slot)
    {
        // The slot is copied, so the caller's array is not needed after construction; a null array
        // makes each slot BUTTON_NONE.
        const sButtonDetail detail = buttons != nullptr ? buttons[slot] : BUTTON_NONE;
        if (detail.mText.isEmpty())
        {
            // The null entry keeps later buttons at their own index: with slot 1 empty,
            // GetButton(2) still finds the third slot's button.
            mButtons.append(nullptr);
            continue;
        }
        auto *button = new cSwitchWidget(this);
        button->QObject::setObjectName(detail.mText + QStringLiteral(" Button"));
        SetSwitchStyleAndFonts(button, detail.mStyle);
        button->SetMomentary(true);
        button->SetLabelText(detail.mText, detail.mText);
        // A width of 0 or less means the default of 80.
        button->setFixedSize(detail.mWidth > 0 ? detail.mWidth : 80, KeyboardFormDetail::BUTTON_HEIGHT);
        const eMessageResult result = eMessageResult(detail.mResult);
        connect(button, &cSwitchWidget::Released, this, [this, result] { emit KeyboardResult(this, result); });
        row->addWidget(button);
        mButtons.append(button);
    }
    layout->addLayout(row);
}

cKeyboardForm::~cKeyboardForm() = default;

QString cKeyboardForm::GetText() const
{
    return mEdit->text();
}

void cKeyboardForm::SetText(const QString &text)
{
    mEdit->setText(text.left(mMaxLength));
}

void cKeyboardForm::SelectText()
{
    mEdit->selectAll();
}

void cKeyboardForm::SetMaxLength(int maxLength)
{
    mMaxLength = maxLength;
    // The validator learns the new limit first, because the edit cuts text that is now too long as
    // soon as its own limit changes.
    mValidator->SetMaxLength(maxLength);
    mEdit->setMaxLength(maxLength);
}

void cKeyboardForm::SetTextEditFocus()
{
    mEdit->setFocus(Qt::OtherFocusReason);
}

cSwitchWidget *cKeyboardForm::GetButton(int slot) const
{
    return slot >= 0 && slot < mButtons.size() ? mButtons.at(slot) : nullptr;
}

bool cKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEdit && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab)
        {
            emit TabPressed();
            // Returning true swallows the key, so Qt does not move the focus itself and the
            // receiver of the signal decides where it goes.
            return true;
        }
        if (key == Qt::Key_Backtab)
        {
            emit BacktabPressed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
