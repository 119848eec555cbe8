#include "QtGUIComponents/JTNetDrivers/DelayedContinuousControllerWithDelta.h"

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/JTNetMessage.h"

cDelayedContinuousControllerWithDelta::cDelayedContinuousControllerWithDelta(
    const char *name, cContinuousControllerWithDeltaDriver *driver)
    : cContinuousControllerWithDelta(name, driver), mDelayedDriver(driver)
{
}

void cDelayedContinuousControllerWithDelta::ActionTick()
{
    // The driver generates no deltas, so nothing of the base's tick is
    // needed beyond the value and touched reports below.
    const UWORD value = mDelayedDriver->ReadControllerValue();
    const UBYTE touched = mDelayedDriver->ReadControllerTouched();
    if (mFirstDelayedTick)
    {
        mFirstDelayedTick = false;
        mRecordedValue = value;
        mRecordedTouched = touched;
        mCountdown = 0;
        return;
    }
    if (value != mRecordedValue)
    {
        mRecordedValue = value;
        mCountdown = REPORT_DELAY_TICKS;
    }
    else if (mCountdown != 0 && --mCountdown == 0)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mRecordedValue, 0);
        Publish(M_CONTINUOUS_CONTROLLER_VALUE, mMessage);
    }
    if (touched != mRecordedTouched)
    {
        mRecordedTouched = touched;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mRecordedTouched, 0);
        Publish(M_CONTINUOUS_CONTROLLER_TOUCHED, mMessage);
    }
}

void cDelayedContinuousControllerWithDelta::EntrypointMessage(cJTNetMessage &message)
{
    cContinuousControllerWithDelta::EntrypointMessage(message);
    // A value set from the network has been passed on already; taking it as
    // the recorded one keeps it from going back out a second later.
    if (message.mMethod == M_CONTINUOUS_CONTROLLER_VALUE && !mFirstDelayedTick)
    {
        mRecordedValue = mDelayedDriver->ReadControllerValue();
        mCountdown = 0;
    }
}
