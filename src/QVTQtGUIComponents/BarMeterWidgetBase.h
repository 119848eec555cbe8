// What the bar meters share: the scale their levels are drawn on, their
// place in a stereo pair, the overlay and scale-number choices of their
// artwork and the alternative (grey) look, each of which asks for new
// pixmaps on the GUI thread.
#pragma once

#include "QVTQtGUIComponents/MeterScale.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <atomic>

class cBarMeterWidgetBase : public cMeterWidgetBase
{
    Q_OBJECT
public:
    enum eStereoChannel
    {
        LEFT = 0,
        RIGHT = 1,
        MONO = 2
    };

    explicit cBarMeterWidgetBase(QWidget *parent = nullptr) : cMeterWidgetBase(parent) {}

    // GUI thread.
    void SetMinAndMaxGain(short minimum, short maximum);
    void SetStereoChannel(eStereoChannel channel);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    // Dispatch thread: the alternative look; a change asks for new pixmaps.
    void SetDisplayStateToggle(bool on) override;

    bool IsOverlayEnabled() const { return mOverlayEnabled; }
    bool AreScaleNumbersHidden() const { return mHideScaleNumbers; }
    bool GetDisplayState() const { return mDisplayState.load(); }

    // A stereo half may be narrower than a mono meter.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RequestPixmapUpdate();

protected:
    // The scale's length from the current geometry, then new pixmaps.
    virtual void SetScale() = 0;
    // Any thread: the last values through the scale to the bar.
    virtual void UpdateMeter() = 0;

    cMeterScale mScale;
    eStereoChannel mStereoChannel = MONO;
    bool mOverlayEnabled = true;
    bool mHideScaleNumbers = true;
    std::atomic<bool> mDisplayState{true};
};
