/*
 * Carries a 16-bit parameter between a driver and the net objects that listen to it, in both
 * directions. Ticks poll the driver and publish what differs from the last known value and touch
 * state, while messages that arrive are written to the driver and then passed on to the listeners.
 * Posts become messages from the object to itself, so they take the same path as messages from
 * elsewhere. Both directions share the last known value: a written value refreshes it, which keeps
 * the next poll quiet. The delta variant adds relative changes around the same handling and poll.
 */
#include "JTNet/Core/ContinuousController.h"

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cContinuousController::cContinuousController(const char *name, cContinuousControllerDriver *driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false), mDriver(driver)
{
}

void cContinuousController::PostToSelf(cJTNetMessage &message)
{
    // With the object as both source and destination, the post comes back through
    // EntrypointMessage and is handled there like any other message.
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

UWORD cContinuousController::ClampedToRange(UWORD value) const
{
    // The upper bound is applied first and the lower one last, so the minimum wins if the two are
    // crossed: with minimum 10 and maximum 5, a value of 7 becomes 5 and then 10.
    const int minimum = mDriver->GetMinimum();
    const int maximum = mDriver->GetMaximum();
    int clamped = value;
    if (clamped > maximum)
    {
        ERR_TRACE("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, clamped,
                  GetName() ? GetName() : "");
        clamped = maximum;
    }
    if (clamped < minimum)
    {
        ERR_TRACE("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, clamped,
                  GetName() ? GetName() : "");
        clamped = minimum;
    }
    return UWORD(clamped);
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    cJTNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(ClampedToRange(value), 0);
    PostToSelf(message);
}

void cContinuousController::SetContinuousControllerValue(UWORD value)
{
    // Built with the same method and addresses as a posted value, because TakeValue passes this
    // very message on to the listeners.
    cJTNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(ClampedToRange(value), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    TakeValue(message);
}

void cContinuousController::TakeValue(const cJTNetMessage &message)
{
    // Read without a check here: EntrypointMessage has tested the length, and
    // SetContinuousControllerValue builds the message with two bytes.
    const UWORD value = message.GetDataBufferUWORD(0);
    mDriver->WriteControllerValue(value);
    // So that the next tick does not report this change again.
    mLastValue = mDriver->ReadAfterWrite(value);
    InformOtherObjects(message);
}

void cContinuousController::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    // Clamped to the limits passed in, not to the driver's, which stay the old ones until the
    // queued range message is handled.
    int clamped = value;
    if (clamped > maximum)
    {
        ERR_TRACE("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                  minimum, maximum, clamped);
        clamped = maximum;
    }
    if (clamped < minimum)
    {
        ERR_TRACE("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                  minimum, maximum, clamped);
        clamped = minimum;
    }
    cJTNetMessage range(RANGE_AND_VALUE_LENGTH);
    range.mMethod = M_CONTINUOUS_CONTROLLER_RANGE;
    range.SetDataBufferUWORD(minimum, 0);
    range.SetDataBufferUWORD(maximum, 2);
    range.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
    // With the value in the same message, the handler writes range and value in one step. If the
    // last value is 900, posting 0 to 500 with 200 writes 200 at once instead of first pulling 900
    // down to 500.
    range.SetDataBufferUWORD(UWORD(clamped), 5);
    PostToSelf(range);

    // The range branch informs listeners with the range message alone, so the value is posted
    // again under its own method. It follows the range, against which it was clamped.
    cJTNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(UWORD(clamped), 0);
    PostToSelf(message);
}

void cContinuousController::InformObjectsOfNewControllerValue()
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mLastValue, 0);
    Publish(M_CONTINUOUS_CONTROLLER_VALUE, mMessage);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mLastTouched, 0);
    Publish(M_CONTINUOUS_CONTROLLER_TOUCHED, mMessage);
}

void cContinuousController::ActionTick()
{
    RestIfDriverWakes();
    PollDriver();
}

void cContinuousController::RestIfDriverWakes()
{
    // Between two changes such a driver reads what it read last: the
    // controller rests until the driver wakes it, before it reads, so that
    // a change made during the read wakes the next tick.
    if (mDriver->WakesAudioObjectOnChange())
        RestFromTicks();
}

void cContinuousController::PollDriver()
{
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched();
    if (mFirstTick)
    {
        // Only primes: a new controller never reports a spurious change.
        mFirstTick = false;
        mLastValue = value;
        mLastTouched = touched;
        return;
    }
    if (value != mLastValue)
    {
        // Stored before informing, because the inform call builds its payload from this field.
        mLastValue = value;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mLastTouched)
    {
        mLastTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}

void cContinuousController::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
    {
        // A message that is too short is dropped whole: neither the driver nor the listeners see
        // it.
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        TakeValue(message);
        break;
    }
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        ERR_TRACE("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
    {
        if (!ControlMessageHasLength(*this, message, RANGE_LENGTH))
            return;
        // The adjustment changes these local copies; the message passed on below keeps the limits
        // as they were sent.
        UWORD lower = message.GetDataBufferUWORD(0);
        UWORD upper = message.GetDataBufferUWORD(2);
        if (mRangeAdjustment)
            mRangeAdjustment(lower, upper);
        if (upper < lower)
        {
            ERR_TRACE("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", upper, lower);
        }
        else
        {
            mDriver->WriteControllerRange(lower, upper, message.GetDataBufferUBYTE(4) != 0);
            // The value is optional: a message of 7 bytes carries it at offset 5, and a shorter
            // one falls back to the last known value.
            UWORD value =
                message.GetLength() >= RANGE_AND_VALUE_LENGTH ? message.GetDataBufferUWORD(5) : mLastValue;
            // Either value is fitted to the adjusted limits before it is written, so a last value
            // of 900 under a new range of 0 to 500 becomes 500.
            if (value < lower)
                value = lower;
            if (value > upper)
                value = upper;
            mDriver->WriteControllerValue(value);
            mLastValue = mDriver->ReadAfterWrite(value);
        }
        InformOtherObjects(message);
        break;
    }
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mDriver->WriteControllerFaderNULL(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Gives one newly linked object the current state without waiting for a change. Value and touch
// state come from the last poll or write, not from a fresh driver read. The fader-null flag has no
// case here and is left to the base class.
void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mLastValue, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mLastTouched, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        // Five bytes, without the optional value: a controller that receives this keeps its own
        // last value, clamped to the new limits.
        mMessage.SetLength(RANGE_LENGTH);
        mMessage.SetDataBufferUWORD(mDriver->GetMinimum(), 0);
        mMessage.SetDataBufferUWORD(mDriver->GetMaximum(), 2);
        mMessage.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

// NUMBER_OF_PARAMETERS is this class's 5 here, hiding the base's 4, so that the delta parameter is
// counted.
cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char *name,
                                                               cContinuousControllerWithDeltaDriver *driver)
    : cContinuousController(name, driver, NUMBER_OF_PARAMETERS), mDeltaDriver(driver)
{
}

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char *name,
                                                               cContinuousControllerWithDeltaDriver *driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters), mDeltaDriver(driver)
{
}

void cContinuousControllerWithDelta::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_CONTINUOUS_CONTROLLER_DELTA)
    {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    mDeltaDriver->WriteControllerDelta(message.GetDataBufferSWORD(0));
    InformOtherObjects(message);
}

// The delta is published before a value change found in the same tick. The wake comes last because
// only GenerateDelta decides whether a delta is held; a driver that lets the controller rest might
// otherwise leave it unsent until its next change.
void cContinuousControllerWithDelta::ActionTick()
{
    RestIfDriverWakes();
    GenerateDelta();
    PollDriver();
    // A delta held for the next tick needs that tick.
    if (mHeld)
        WakeTicks();
}

// Normally each nonzero delta goes out in its own tick. In slow mode the first nonzero delta is
// held and the next tick sends the sum: 3 and then 4 go out as a single 7. A sum of zero, such as
// 3 and then -3, sends nothing.
void cContinuousControllerWithDelta::GenerateDelta()
{
    const SWORD delta = mDeltaDriver->ReadControllerDelta();
    UWORD toSend = 0;
    if (!mSlowDelta)
    {
        toSend = UWORD(delta);
    }
    else if (!mHeld)
    {
        // Zero starts no hold, so an idle encoder does not keep waking the ticks.
        if (delta == 0)
            return;
        mHeldDelta = UWORD(delta);
        mHeld = true;
        return;
    }
    else
    {
        // Cleared before the zero check, so that two deltas that cancel out also end the hold.
        mHeld = false;
        // Unsigned 16-bit addition keeps the signed meaning: -2 is 0xFFFE, and adding 1 gives
        // 0xFFFF, which reads as -1 when taken as an SWORD.
        toSend = UWORD(mHeldDelta + UWORD(delta));
    }
    if (toSend == 0)
        return;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(toSend, 0);
    Publish(M_CONTINUOUS_CONTROLLER_DELTA, mMessage);
}
