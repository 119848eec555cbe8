// A small floating label that shows a controller value with its units
// next to the point being dragged in a graph. It sizes itself to the text,
// stays inside its parent, fades in, holds and fades out, and never takes
// mouse input. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/TwinTextWidget.h"

class cJTCCFormat;
class cJTCCValueInterpreterQObject;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

class cJTCCTextHover : public cTwinTextWidget
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_FADE_IN_MS = 500;
    static constexpr int DEFAULT_HOLD_MS = 2000;
    static constexpr int DEFAULT_FADE_OUT_MS = 1000;

    // The format is not owned and must outlive the hover; the parent is the
    // area the hover keeps inside.
    cJTCCTextHover(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, const cJTCCFormat *format,
                   QWidget *parent);

    void SetCCValue(unsigned short value, int x, int y, bool above, bool showValue);
    void SetLocationWithoutAnimation(int x, int y, bool above);
    void StopAnimation(bool skipNextFadeIn);
    void SetDurations(int fadeIn, int hold, int fadeOut);
    void EnableVisuals(bool enabled);

    double Opacity() const;
    int FadeInTime() const { return mFadeInTime; }
    int HoldTime() const { return mHoldTime; }
    int FadeOutTime() const { return mFadeOutTime; }
    bool IsHoldTimerActive() const;
    QPropertyAnimation *GetAnimation() const { return mAnimation; }
    cJTCCValueInterpreterQObject *GetInterpreter() const { return mInterpreter; }

signals:
    void TriggerUpdateWidth(bool ShowValue);

public slots:
    void AnimateValueText();

private slots:
    void HideValue();
    void UpdateWidth(bool ShowValue);

private:
    void FadeTo(double end, int duration);

    cJTCCValueInterpreterQObject *mInterpreter;
    QGraphicsOpacityEffect *mEffect;
    QPropertyAnimation *mAnimation;
    QTimer *mHideTimer;
    QWidget *mArea;
    bool mSkipNextFadeIn = false;
    bool mVisualsEnabled = false;
    int mFadeInTime = DEFAULT_FADE_IN_MS;
    int mHoldTime = DEFAULT_HOLD_MS;
    int mFadeOutTime = DEFAULT_FADE_OUT_MS;
    int mAnchorX = 0;
    int mAnchorY = 0;
    bool mAbove = false;
};
