#include "QtGUIComponents/JTNetDrivers/DelayedContinuousControllerWithDelta.h"

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/JTNetMessage.h"

#include <algorithm>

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
    const bool range = message.mMethod == M_CONTINUOUS_CONTROLLER_RANGE && message.GetLength() >= RANGE_LENGTH &&
                       message.GetDataBufferUWORD(2) >= message.GetDataBufferUWORD(0);
    const bool rangeWithoutValue = range && message.GetLength() < RANGE_AND_VALUE_LENGTH;
    const UWORD inForce = mDelayedDriver->ReadControllerValue();
    cContinuousControllerWithDelta::EntrypointMessage(message);
    if (mFirstDelayedTick)
        return;
    // A value set from the network is a change like a move of the control:
    // the tick records it and reports it a second later.
    if (range)
    {
        // The base keeps the value it last heard of, not the one the control
        // shows: a range without a value keeps the one in force, pulled in
        // to the new limits. Whatever the range leaves is recorded, so it is
        // not sent back; a report still due goes out with the value left.
        if (rangeWithoutValue)
        {
            const UWORD lower = message.GetDataBufferUWORD(0);
            const UWORD upper = message.GetDataBufferUWORD(2);
            mDelayedDriver->WriteControllerValue(std::min(std::max(inForce, lower), upper));
        }
        mRecordedValue = mDelayedDriver->ReadControllerValue();
    }
}

void cDelayedContinuousControllerWithDelta::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                            UWORD destinationMethod, UWORD sourceMethod)
{
    if (mFirstDelayedTick ||
        (sourceMethod != M_CONTINUOUS_CONTROLLER_VALUE && sourceMethod != M_CONTINUOUS_CONTROLLER_TOUCHED))
    {
        cContinuousControllerWithDelta::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod == M_CONTINUOUS_CONTROLLER_VALUE)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mRecordedValue, 0);
    }
    else
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mRecordedTouched, 0);
    }
    SendReply(connectionId, handle, destinationMethod);
}
