/*
 * Setters for a bar meter: a new range or stereo place goes through SetScale, while the overlay,
 * number and look switches ask for new pixmaps only when their value changes.
 */
#include "QVTQtGUIComponents/BarMeterWidgetBase.h"

void cBarMeterWidgetBase::SetMinAndMaxGain(short minimum, short maximum)
{
    mScale.SetRange(minimum, maximum);
    SetScale();
    UpdateMeter();
}

void cBarMeterWidgetBase::SetStereoChannel(eStereoChannel channel)
{
    mStereoChannel = channel;
    SetScale();
}

void cBarMeterWidgetBase::DisableOverlay(bool disable)
{
    if (mOverlayEnabled == !disable)
        return;
    mOverlayEnabled = !disable;
    if (mSetUp.load())
        emit RequestPixmapUpdate();
}

void cBarMeterWidgetBase::ShowScaleNumbers(bool show)
{
    if (mHideScaleNumbers == !show)
        return;
    mHideScaleNumbers = !show;
    if (mSetUp.load())
        emit RequestPixmapUpdate();
}

void cBarMeterWidgetBase::SetDisplayStateToggle(bool on)
{
    // The atomic exchange stores and compares in one step, so of two threads setting the same new
    // value only one emits.
    if (mDisplayState.exchange(on) != on)
        emit RequestPixmapUpdate();
}

QSize cBarMeterWidgetBase::sizeHint() const
{
    return minimumSizeHint();
}

QSize cBarMeterWidgetBase::minimumSizeHint() const
{
    return mStereoChannel == MONO ? QSize(5, 3) : QSize(2, 3);
}
