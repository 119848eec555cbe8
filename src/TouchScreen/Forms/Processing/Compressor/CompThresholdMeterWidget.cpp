/*
 * Compares the last level with the shifted threshold and reports the outcome through three
 * signals, exactly one of them true on each update. A new level reports every time, a threshold or
 * knee only when it differs from the stored one. Disconnecting sends false on all three but keeps
 * the stored values.
 */
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

#include <algorithm>
#include <limits>

cCompThresholdMeterWidget::cCompThresholdMeterWidget(QWidget *parent) : cMeterWidgetBase(parent)
{
    setFixedSize(1, 1);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    mSetUp = true;
}

cCompThresholdMeterWidget::~cCompThresholdMeterWidget() = default;

void cCompThresholdMeterWidget::SetThreshold(short gain)
{
    // A gain of 0 becomes -4608. A gain of -32768 would become -37376 and is held at -32768.
    const int shifted = std::clamp(int(gain) - METER_OFFSET, int(std::numeric_limits<short>::min()),
                                   int(std::numeric_limits<short>::max()));
    // The exchange stores the new value and returns the old one in a single atomic step.
    if (mThreshold.exchange(short(shifted)) == short(shifted))
        return;
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetKnee(UBYTE Knee)
{
    const bool soft = Knee != 0;
    if (mSoftKnee.exchange(soft) == soft)
        return;
    UpdateMeter();
}

void cCompThresholdMeterWidget::NewMeterValueLog(short level, short)
{
    mLevel = level;
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetConnected(bool connected)
{
    if (connected)
    {
        UpdateMeter();
        return;
    }
    emit GreenLEDState(false);
    emit OrangeLEDState(false);
    emit RedLEDState(false);
}

void cCompThresholdMeterWidget::UpdateMeter()
{
    // In int, so the knee's window cannot wrap at either end of the scale.
    const int threshold = mThreshold.load();
    const int level = mLevel.load();
    bool green = level <= threshold;
    bool orange = false;
    bool red = !green;
    // For a threshold of -4608, green holds up to -6144, red from -3072, and orange strictly
    // between. With a hard knee, a level equal to the threshold is green.
    if (mSoftKnee.load())
    {
        green = level <= threshold - KNEE_WINDOW;
        red = level >= threshold + KNEE_WINDOW;
        orange = !green && !red;
    }
    emit GreenLEDState(green);
    emit OrangeLEDState(orange);
    emit RedLEDState(red);
}
