/*
 * Keeps the range of a continuous parameter, makes and destroys the controller that polls it, and
 * converts between values, the level encoding and a position from 0.0 to 1.0. Links and posts need
 * the controller; without one they write a trace and do nothing. A posted range travels through
 * the controller's message to itself and comes back on the dispatch thread as
 * WriteControllerRange. The conversions use the stored range alone, so they also work without a
 * controller.
 */
#include "JTNet/Core/ContinuousControllerDriver.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Trace.h"

#include <cmath>

cContinuousControllerDriver::cContinuousControllerDriver(const char *name, UWORD minimum, UWORD maximum,
                                                         bool levelType, bool create)
{
    StoreRange(minimum, maximum, levelType);
    // Without a name no controller is made and no trace is written; the link and post calls then
    // report its absence.
    if (name && create)
        mAudioObject = new cContinuousController(name, this);
}

cContinuousControllerDriver::cContinuousControllerDriver(sNoController, UWORD minimum, UWORD maximum, bool levelType)
{
    StoreRange(minimum, maximum, levelType);
}

// The deriving class's part is already destroyed here, so a tick would reach abstract operations.
// Holding the dispatch lock during deletion keeps ticks out until the controller is gone.
cContinuousControllerDriver::~cContinuousControllerDriver()
{
    DestroyAudioObject();
}

cContinuousController *cContinuousControllerDriver::GetController() const
{
    // The cast relies on the constructors storing nothing but a cContinuousController or a class
    // derived from it.
    return static_cast<cContinuousController *>(mAudioObject);
}

void cContinuousControllerDriver::StoreRange(UWORD minimum, UWORD maximum, bool levelType)
{
    mMinimum = minimum;
    mMaximum = maximum;
    // An empty or crossed range gets span 0 instead of a wrapped difference; GetFloatForUWORD
    // tests for that before it divides.
    mSpan = maximum > minimum ? UWORD(maximum - minimum) : UWORD(0);
    mLevelType = levelType;
}

void cContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    StoreRange(minimum, maximum, levelType);
}

// The named object is the source and this controller's value the destination; ReverseLink swaps
// the two.
void cContinuousControllerDriver::Link(const char *name, UWORD parameter, bool remove, bool bidirectional)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(name, parameter, mAudioObject->GetName(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                     remove, true, bidirectional);
}

void cContinuousControllerDriver::ReverseLink(const char *name, UWORD parameter, bool remove, bool bidirectional)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(mAudioObject->GetName(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, name, parameter,
                     remove, true, bidirectional);
}

void cContinuousControllerDriver::LinkRange(const char *name, UWORD parameter, bool remove)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(name, parameter, mAudioObject->GetName(), cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE,
                     remove, true, false);
}

void cContinuousControllerDriver::ReverseLinkRange(const char *name, UWORD parameter, bool remove)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(mAudioObject->GetName(), cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, name, parameter,
                     remove, true, false);
}

void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    GetController()->PostContinuousControllerValue(value);
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    GetController()->PostContinuousControllerRangeAndValue(minimum, maximum, value);
}

int cContinuousControllerDriver::ClampValue(int value) const
{
    const int minimum = mMinimum;
    const int maximum = mMaximum;
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    return value;
}

// With a level range of 10 to 500, the value 10 is encoded as 0, and DecodeLevelTypeValue turns 0
// back into 10. Other values, and ranges that are not levels, pass unchanged.
UWORD cContinuousControllerDriver::EncodeLevelTypeValue(UWORD value) const
{
    return mLevelType && value == mMinimum ? UWORD(0) : value;
}

UWORD cContinuousControllerDriver::DecodeLevelTypeValue(UWORD value) const
{
    return mLevelType && value == 0 ? UWORD(mMinimum) : value;
}

float cContinuousControllerDriver::GetFloatForUWORD(UWORD value) const
{
    const UWORD span = mSpan;
    if (span == 0)
        return 0.0f;
    // In a range of 100 to 1100, the value 350 gives 250 / 1000 = 0.25. Clamping first keeps the
    // result within 0.0 to 1.0.
    return float(ClampValue(value) - int(mMinimum)) / float(span);
}

UWORD cContinuousControllerDriver::GetUWORDForFloat(float position) const
{
    if (!(position > 0.0f)) // NaN counts as the bottom too
        position = 0.0f;
    if (position > 1.0f)
        position = 1.0f;
    // Off is returned as 0, even where the minimum is higher, which matches EncodeLevelTypeValue.
    if (position == 0.0f && mLevelType)
        return 0;
    const float scaled = float(mSpan) * position;
    // The constant is the largest float below 0.5. Adding 0.5 itself to that float would round up
    // to 1.0 and give 1 instead of 0. True halves still go up: a span of 5 at 0.5 gives 2.5, the
    // sum rounds to 3.0, and the result is the minimum plus 3.
    const float rounded = std::trunc(scaled + std::copysign(0.49999997f, scaled));
    return UWORD(int(mMinimum) + int(rounded));
}

// The tag makes the base store the range without creating a plain controller, which would lack the
// delta parameter.
cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char *name, UWORD minimum,
                                                                           UWORD maximum, bool levelType, bool create)
    : cContinuousControllerDriver(sNoController(), minimum, maximum, levelType)
{
    if (!create)
        return;
    if (!name)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    mAudioObject = new cContinuousControllerWithDelta(name, this);
}

cContinuousControllerWithDelta *cContinuousControllerWithDeltaDriver::GetDeltaController() const
{
    // Valid because this class's constructor stores only the delta kind of controller.
    return static_cast<cContinuousControllerWithDelta *>(mAudioObject);
}

void cContinuousControllerWithDeltaDriver::ReverseLinkDelta(const char *name, UWORD parameter, bool remove,
                                                            bool bidirectional)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(mAudioObject->GetName(), cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA, name,
                     parameter, remove, false, bidirectional);
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    GetDeltaController()->SetSlowDelta(true);
}
