/*
 * Shows or hides a child text display as its lamp. The first SetFontStyle creates that display, so
 * it must come before text, background or state. A raw state is reduced to on or off through the
 * bit mask, then passed on as the display's own visibility signal.
 */
#include "QtGUIComponents/Widgets/TextLEDWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cTextLEDWidget::cTextLEDWidget(QWidget *parent) : cLEDWidgetBase(parent)
{
}

cTextLEDWidget::~cTextLEDWidget() = default;

void cTextLEDWidget::SetFontStyle(const sFontStyle &style)
{
    if (mTextDisplay == nullptr)
    {
        mTextDisplay = new cTextDisplay(QString(), style, this);
        mTextDisplay->setFixedSize(size());
    }
    mTextDisplay->SetFontStyle(style);
}

void cTextLEDWidget::SetText(const QString &text)
{
    if (mTextDisplay == nullptr)
    {
        ERR_TRACE("First set a style!");
        return;
    }
    mTextDisplay->SetText(text);
}

void cTextLEDWidget::SetBackground(const QColor &colour)
{
    if (mTextDisplay == nullptr)
    {
        ERR_TRACE("First set a style!");
        return;
    }
    mTextDisplay->SetBackground(colour);
}

void cTextLEDWidget::SetLED(UBYTE NewState)
{
    // With mask 0x06, state 0x07 is on (0x07 & 0x06 gives 0x06) and 0x02 is off. Mask 0 leaves the
    // decision to UBYTEToBool.
    SetLED(mBitMask != 0 ? (NewState & mBitMask) == mBitMask : UBYTEToBool(NewState));
}

void cTextLEDWidget::SetLED(bool NewState)
{
    if (mTextDisplay == nullptr)
        return;
    if (NewState != mState)
        emit StateChanged();
    mState = NewState;
    emit mTextDisplay->CallSetVisible(NewState);
}

void cTextLEDWidget::SetTextSize()
{
    if (mTextDisplay != nullptr)
        mTextDisplay->setFixedSize(size());
}

void cTextLEDWidget::resizeEvent(QResizeEvent *event)
{
    cLEDWidgetBase::resizeEvent(event);
    SetTextSize();
}
