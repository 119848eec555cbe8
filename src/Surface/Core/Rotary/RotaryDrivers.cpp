/*
 * Turns encoder deltas from the rotary board into values held within a range. cRotaryDriver
 * fetches the delta while its value is read. cRotaryWithDeltaDriver splits this in two:
 * ReadControllerDelta fetches and keeps the delta, and a later ReadControllerValue applies it, so
 * the delta has to be read first. The scale factor follows from the span and is worked out again
 * whenever the range is written.
 */
#include "Surface/Core/Rotary/RotaryDrivers.h"

#include "JTNet/Core/MultiContinuousControllerDriverBase.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"

namespace RotaryDriversDetail
{
// value + delta x factor, worked in int and held to the range, so that a
// large delta never wraps past either end.
UWORD MoveByDelta(const cContinuousControllerDriver &driver, UWORD value, int delta, UWORD factor)
{
    // With value 100, delta -3 and factor 64 the sum is -92, which is held at the minimum; in 16
    // bits it would wrap to 65444.
    return UWORD(driver.ClampValue(int(value) + delta * int(factor)));
}
} // namespace RotaryDriversDetail

cRotaryDriver::cRotaryDriver(const char *name, UWORD minimum, UWORD maximum, cRotaryUSBDriver *board,
                             UBYTE rotaryId, bool enabled, UBYTE spare, bool levelType)
    : cContinuousControllerDriver(name, minimum, maximum, levelType, true), mRotaryId(rotaryId), mBoard(board),
      mSpare(spare), mEnabled(enabled)
{
    CalculateRotaryScaleFactor();
}

cRotaryDriver::~cRotaryDriver() { DestroyAudioObject(); }

void cRotaryDriver::CalculateRotaryScaleFactor() { mScaleFactor = cMultiCCDriverChild::ScaleFactorForSpan(GetSpan()); }

UWORD cRotaryDriver::ReadControllerValue()
{
    if (mEnabled && mBoard != nullptr && mRotaryId <= cRotaryUSBDriver::MAX_ROTARY_ID)
    {
        const SBYTE delta = mBoard->GetRotaryDelta(mRotaryId);
        if (delta != 0)
            mValue = RotaryDriversDetail::MoveByDelta(*this, mValue, delta, mScaleFactor);
    }
    // Only the returned value is encoded; mValue stays plain, so the next delta is added to an
    // unencoded number.
    return EncodeLevelTypeValue(mValue);
}

void cRotaryDriver::WriteControllerValue(UWORD value) { mValue = UWORD(ClampValue(value)); }

void cRotaryDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    // The base class must take the new range first, because the factor is worked out from GetSpan.
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}

void cRotaryDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Cleared in both directions, so that turning the rotary while it is disabled does not make
    // the value jump once it is enabled.
    if (mBoard != nullptr)
        mBoard->ResetRotaryDelta(mRotaryId);
}

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char *name, UWORD minimum, UWORD maximum,
                                               cRotaryUSBDriver *board, UBYTE rotaryId, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, true), mRotaryId(rotaryId), mBoard(board),
      mEnabled(enabled)
{
    CalculateRotaryScaleFactor();
}

// Passes false as the last base argument where the public constructor passes true: the controller
// is left to the derived class, which would otherwise end up with two.
cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(sOwnController, const char *name, UWORD minimum, UWORD maximum,
                                               cRotaryUSBDriver *board, UBYTE rotaryId, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, false), mRotaryId(rotaryId), mBoard(board),
      mEnabled(enabled)
{
    CalculateRotaryScaleFactor();
}

cRotaryWithDeltaDriver::~cRotaryWithDeltaDriver() { DestroyAudioObject(); }

void cRotaryWithDeltaDriver::CalculateRotaryScaleFactor()
{
    mScaleFactor = cMultiCCDriverChild::ScaleFactorForSpan(GetSpan());
}

SWORD cRotaryWithDeltaDriver::ReadControllerDelta()
{
    mLastDelta = mBoard != nullptr ? mBoard->GetRotaryDelta(mRotaryId) : SBYTE(0);
    return mLastDelta;
}

UWORD cRotaryWithDeltaDriver::ReadControllerValue()
{
    // Uses up the kept delta: value 100, delta 2 and factor 10 give 120, and a second value read
    // without a new delta still gives 120. Without the reset it would give 140.
    if (mEnabled && mLastDelta != 0)
    {
        mValue = RotaryDriversDetail::MoveByDelta(*this, mValue, mLastDelta, mScaleFactor);
        mLastDelta = 0;
    }
    return EncodeLevelTypeValue(mValue);
}

void cRotaryWithDeltaDriver::WriteControllerValue(UWORD value) { mValue = UWORD(ClampValue(value)); }

void cRotaryWithDeltaDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}

void cRotaryWithDeltaDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (mBoard != nullptr)
        mBoard->ResetRotaryDelta(mRotaryId);
}

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char *name, cContinuousControllerWithDeltaDriver *driver)
    : cContinuousControllerWithDelta(name, driver, NUMBER_OF_PARAMETERS)
{
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    const int total = GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE) +
                      GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA);
    // Compares the count and not just whether there is a listener, so going from 1 to 2 publishes
    // a 1 again. As mListeners starts at 0, nothing is published before the first listener
    // appears.
    if (UWORD(total) == mListeners)
        return;
    mListeners = UWORD(total);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(total > 0 ? 1 : 0, 0);
    Publish(M_CONTINUOUS_CONTROLLER_LISTENED, mMessage);
}

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char *name, UWORD minimum,
                                                                           UWORD maximum, cRotaryUSBDriver *board,
                                                                           UBYTE rotaryId, bool enabled)
    : cRotaryWithDeltaDriver(sOwnController(), name, minimum, maximum, board, rotaryId, enabled)
{
    mAudioObject = new cContinuousControllerWithDeltaAndInformWatch(name, this);
}

// The controller holds a pointer to this driver, so it is destroyed while the driver is still
// whole. The base destructor then calls DestroyAudioObject once more.
cRotaryWithDeltaAndInformWatchDriver::~cRotaryWithDeltaAndInformWatchDriver() { DestroyAudioObject(); }
