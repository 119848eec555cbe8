// The net object of a continuous parameter (a fader, a gain, a rotary): polls
// its driver on every tick (a driver that wakes it on every change only on
// the tick after a change) and tells its listeners when the value (0x1000)
// or the touch state (0x1001) changed, and writes values, ranges (0x1002)
// and the fader-null flag (0x1003) that arrive in messages into the driver.
// Handlers run on the dispatch thread; the post operations on any thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <functional>
#include <utility>

class cContinuousControllerDriver;
class cContinuousControllerWithDeltaDriver;

class cContinuousController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_VALUE = PARAMETER_BASE + 0;   // u16
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_TOUCHED = PARAMETER_BASE + 1; // u8, read only
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_RANGE = PARAMETER_BASE + 2;   // u16, u16, u8 [, u16]
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_FADER_NULL = PARAMETER_BASE + 3; // u8
    static constexpr UWORD RANGE_LENGTH = 5;
    static constexpr UWORD RANGE_AND_VALUE_LENGTH = 7;

    cContinuousController(const char *name, cContinuousControllerDriver *driver,
                          UWORD numberOfParameters = NUMBER_OF_PARAMETERS);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Any thread: clamp (with a trace) and queue the change to this object;
    // driver and listeners see it later, on the dispatch thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);
    // Under the dispatch lock: the same value handled at once, as a posted
    // one is when it arrives, for an owner that reads the value back before
    // its earlier posts would have been handled.
    void SetContinuousControllerValue(UWORD value);

    // Dispatch thread: send the last known value or touch state to every
    // listener, for deriving classes that decide themselves when to inform.
    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    UWORD GetLastValue() const { return mLastValue; }
    UBYTE GetLastTouched() const { return mLastTouched; }

    // How a range that arrives is taken, set before the control is linked:
    // for a control whose value may sit a step past the limits it is sent
    // (the ends of a range that may be empty). Dispatch thread, or under
    // the dispatch lock.
    using tRangeAdjustment = std::function<void(UWORD &lower, UWORD &upper)>;
    void SetRangeAdjustment(tRangeAdjustment adjustment) { mRangeAdjustment = std::move(adjustment); }

protected:
    // A tick's two halves: resting while the driver wakes this controller
    // on its changes (first, before any read), then reading the driver.
    void RestIfDriverWakes();
    void PollDriver();

private:
    void PostToSelf(cJTNetMessage &message);
    // The value a post or set takes: clamped to the driver's range, traced.
    UWORD ClampedToRange(UWORD value) const;
    // A value message to this object: into the driver, then to the listeners.
    void TakeValue(const cJTNetMessage &message);

    UWORD mLastValue = 0;
    UBYTE mLastTouched = 0;
    bool mFirstTick = true;
    cContinuousControllerDriver *mDriver;
    tRangeAdjustment mRangeAdjustment;
};

// Also carries relative changes (0x1004, s16), as from an endless encoder.
class cContinuousControllerWithDelta : public cContinuousController
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_DELTA = PARAMETER_BASE + 4;

    cContinuousControllerWithDelta(const char *name, cContinuousControllerWithDeltaDriver *driver);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Deltas then go out on at most every second tick, two ticks' worth at
    // once, for listeners that cannot keep up with every tick.
    void SetSlowDelta(bool slow) { mSlowDelta = slow; }

protected:
    // For deriving controllers with further parameters after 0x1004.
    cContinuousControllerWithDelta(const char *name, cContinuousControllerWithDeltaDriver *driver,
                                   UWORD numberOfParameters);

private:
    void GenerateDelta();

    cContinuousControllerWithDeltaDriver *mDeltaDriver;
    bool mSlowDelta = false;
    UWORD mHeldDelta = 0;
    bool mHeld = false;
};
