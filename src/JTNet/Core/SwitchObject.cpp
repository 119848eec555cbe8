#include "JTNet/Core/SwitchObject.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/Syscall.h"

cSwitchObject::cSwitchObject(const char *name, cSwitchBaseDriver *driver, bool actionTick)
    : cNetObject(name, NUMBER_OF_PARAMETERS, actionTick, false), mDriver(driver)
{
}

void cSwitchObject::SetValue(UBYTE value)
{
    mDriver->WriteSwitch(value);
    mLastValue = value;
}

void cSwitchObject::ActionTick()
{
    // Between two changes such a driver's reading is the last value: the
    // switch rests until the driver wakes it, before it reads, so that a
    // change made during this read wakes the next tick.
    if (mDriver->WakesAudioObjectOnChange())
        RestFromTicks();
    const UBYTE value = mDriver->ReadSwitch();
    if (mFirstTick)
    {
        // The first reading only primes, so a new switch reports no change.
        mFirstTick = false;
        mLastValue = value;
        return;
    }
    if (value == mLastValue)
        return;
    mLastValue = value;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    Publish(M_SWITCH_VALUE, mMessage);
}

void cSwitchObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_SWITCH_VALUE:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mDriver->WriteSwitch(message.GetDataBufferUBYTE(0));
        mLastValue = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        break;
    case M_SWITCH_DELTA:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_VALUE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A listener that arrives before the first tick gets the driver's value, not 0.
    if (mFirstTick)
        ActionTick();
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mLastValue, 0);
    SendReply(connectionId, handle, destinationMethod);
}
