// Lights a row of LEDs from one meter level, the way the vintage
// compressor skins show their input, output and gain-reduction strips: the
// LEDs up to the highest threshold the level reaches are lit. It draws
// nothing itself; a meter driver wrapper feeds it like any meter.
//
// Levels arrive on the dispatch thread; the LEDs hand their repaints to the
// GUI thread themselves.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <atomic>

class cLEDWidget;

class cCompStripLEDWidgetDriver : public cMeterWidgetBase
{
    Q_OBJECT
public:
    // `leds` (count of them, lowest first) and `thresholds` (count + 1
    // values; the first is not used, the rest rise) stay the caller's and
    // must outlive this driver.
    cCompStripLEDWidgetDriver(cLEDWidget **leds, UBYTE count, const short *thresholds, bool noBallistics,
                              QWidget *parent);
    ~cCompStripLEDWidgetDriver() override;

    void NewMeterValueLog(short level, short peak) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetDisplayStateToggle(bool) override {}
    bool UseDisplayValueNoBallistics() override { return mNoBallistics; }

    void UpdateMeter();
    // How many LEDs the stored level lights.
    int GetLEDIndex() const;

private:
    void Light(int lit);

    cLEDWidget **mLEDs;
    const UBYTE mCount;
    const short *mThresholds;
    const bool mNoBallistics;
    std::atomic<short> mLevel{0};
};
