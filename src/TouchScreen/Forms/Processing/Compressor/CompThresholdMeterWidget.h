// Three lamps (below, near, above the threshold) that the vintage
// compressor skins light from a meter level and the compressor's
// threshold and knee. A hidden 1 x 1 widget that a meter driver wrapper
// feeds; the lamps follow its three signals, which are emitted together,
// green first, on every update.
//
// The threshold and knee come from the GUI thread, levels from the dispatch
// thread; both are held in atomics.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <atomic>

class cCompThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
public:
    // Where the knee widens the orange lamp's window either side (6 dB).
    static constexpr int KNEE_WINDOW = 1536;
    // From the compressor's threshold gain to the meter's scale.
    static constexpr int METER_OFFSET = 4608;

    explicit cCompThresholdMeterWidget(QWidget *parent);
    ~cCompThresholdMeterWidget() override;

    // The compressor threshold as a gain (1/256 dB around 0). The result
    // is held to the 16-bit range, so a gain near either end cannot wrap.
    void SetThreshold(short gain);
    short GetThreshold() const { return mThreshold.load(); }
    bool GetKnee() const { return mSoftKnee.load(); }

    void NewMeterValueLog(short level, short peak) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetDisplayStateToggle(bool) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
    void UpdateMeter();

signals:
    void GreenLEDState(bool On);
    void OrangeLEDState(bool On);
    void RedLEDState(bool On);

public slots:
    void SetKnee(UBYTE Knee);

private:
    std::atomic<short> mThreshold{0};
    std::atomic<short> mLevel{0};
    std::atomic<bool> mSoftKnee{false};
};
