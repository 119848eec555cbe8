#include "QtGUIComponents/Widgets/JTCCTextHover.h"

#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

cJTCCTextHover::cJTCCTextHover(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, const cJTCCFormat *format,
                               QWidget *parent)
    : cTwinTextWidget(valueStyle, unitsStyle, parent), mInterpreter(new cJTCCValueInterpreterQObject(0, format, this)),
      mEffect(new QGraphicsOpacityEffect(this)), mAnimation(new QPropertyAnimation(mEffect, "opacity", this)),
      mHideTimer(new QTimer(this)), mArea(parent)
{
    mEffect->setOpacity(0.0);
    setGraphicsEffect(mEffect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mHideTimer->setSingleShot(true);
    mHideTimer->setInterval(mHoldTime);
    ConnectToValueInterpreter(mInterpreter);
    connect(this, &cJTCCTextHover::TriggerUpdateWidth, this, &cJTCCTextHover::UpdateWidth, Qt::QueuedConnection);
    connect(mHideTimer, &QTimer::timeout, this, &cJTCCTextHover::HideValue, Qt::QueuedConnection);
    StopAnimation(true);
}

double cJTCCTextHover::Opacity() const
{
    return mEffect->opacity();
}

bool cJTCCTextHover::IsHoldTimerActive() const
{
    return mHideTimer->isActive();
}

void cJTCCTextHover::SetCCValue(unsigned short value, int x, int y, bool above, bool showValue)
{
    mAnchorX = x;
    mAnchorY = y;
    mAbove = above;
    mInterpreter->EmitInterpretedValue(value);
    emit TriggerUpdateWidth(showValue);
}

void cJTCCTextHover::SetLocationWithoutAnimation(int x, int y, bool above)
{
    mAnchorX = x;
    mAnchorY = y;
    mAbove = above;
    const int w = width();
    const int h = height();
    const int areaWidth = mArea != nullptr ? mArea->width() : w;
    const int areaHeight = mArea != nullptr ? mArea->height() : h;
    int left = x - w / 2;
    if (left < 0)
        left = 0;
    else if (left + w >= areaWidth)
        left = areaWidth - w - 1;
    int top = above ? y - h : y;
    if (top < 0)
        top = 0;
    else if (top + h >= areaHeight)
        top = areaHeight - h - 1;
    move(left, top);
}

void cJTCCTextHover::UpdateWidth(bool ShowValue)
{
    const QSize value = GetValueTextDisplay()->sizeHint();
    const QSize units = GetUnitsTextDisplay()->sizeHint();
    setFixedSize(value.width() + units.width(), qMax(value.height(), units.height()));
    SetLocationWithoutAnimation(mAnchorX, mAnchorY, mAbove);
    if (mSkipNextFadeIn)
    {
        mSkipNextFadeIn = false;
        return;
    }
    if (mVisualsEnabled && ShowValue)
        AnimateValueText();
}

void cJTCCTextHover::FadeTo(double end, int duration)
{
    mAnimation->stop();
    mAnimation->setDuration(qMax(duration, 1));
    mAnimation->setStartValue(mEffect->opacity());
    mAnimation->setEndValue(end);
    mAnimation->start();
}

void cJTCCTextHover::AnimateValueText()
{
    mSkipNextFadeIn = false;
    FadeTo(1.0, mFadeInTime);
    mHideTimer->start();
}

void cJTCCTextHover::HideValue()
{
    mAnimation->stop();
    mAnimation->setDuration(qMax(mFadeOutTime, 1));
    mAnimation->setStartValue(1.0);
    mAnimation->setEndValue(0.0);
    mAnimation->start();
}

void cJTCCTextHover::StopAnimation(bool skipNextFadeIn)
{
    mHideTimer->stop();
    FadeTo(0.0, 1);
    if (skipNextFadeIn)
        mSkipNextFadeIn = true;
}

void cJTCCTextHover::SetDurations(int fadeIn, int hold, int fadeOut)
{
    mFadeInTime = fadeIn;
    mHoldTime = hold;
    mFadeOutTime = fadeOut;
    mHideTimer->setInterval(hold);
}

void cJTCCTextHover::EnableVisuals(bool enabled)
{
    mVisualsEnabled = enabled;
    if (!enabled)
        StopAnimation(false);
}
