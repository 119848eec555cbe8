/*
 * Turns a stored meter level into a number of lit LEDs: a new level is stored, counted against the
 * thresholds, and the row is rewritten from that count. Disconnecting darkens the row but keeps
 * the level, so reconnecting shows it again.
 */
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"

#include "QtGUIComponents/Widgets/LEDWidget.h"

// If either pointer is null the count becomes 0, so the loops in this class do nothing and neither
// array is read.
cCompStripLEDWidgetDriver::cCompStripLEDWidgetDriver(cLEDWidget **leds, UBYTE count, const short *thresholds,
                                                     bool noBallistics, QWidget *parent)
    : cMeterWidgetBase(parent), mLEDs(leds), mCount(leds != nullptr && thresholds != nullptr ? count : 0),
      mThresholds(thresholds), mNoBallistics(noBallistics)
{
    for (int i = 0; i < mCount; ++i)
        if (mLEDs[i] != nullptr)
            connect(mLEDs[i], &cLEDWidget::AboutToBeDeleted, this, &cMeterWidgetBase::AboutToBeDeleted);
    mSetUp = true;
    UpdateMeter();
}

cCompStripLEDWidgetDriver::~cCompStripLEDWidgetDriver() = default;

void cCompStripLEDWidgetDriver::NewMeterValueLog(short level, short)
{
    mLevel = level;
    UpdateMeter();
}

void cCompStripLEDWidgetDriver::SetConnected(bool connected)
{
    if (connected)
        UpdateMeter();
    else
        Light(0);
}

void cCompStripLEDWidgetDriver::UpdateMeter()
{
    Light(GetLEDIndex());
}

int cCompStripLEDWidgetDriver::GetLEDIndex() const
{
    const short level = mLevel.load();
    int lit = 0;
    // Stops at the first threshold above the level, which is why the table must rise. With
    // thresholds 10, 20, 30 at indices 1 to 3, level 20 gives 2 and level 9 gives 0.
    while (lit < mCount && mThresholds[lit + 1] <= level)
        ++lit;
    return lit;
}

void cCompStripLEDWidgetDriver::Light(int lit)
{
    for (int i = 0; i < mCount; ++i)
        if (mLEDs[i] != nullptr)
            mLEDs[i]->SetLED(i < lit);
}
