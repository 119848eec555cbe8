// A continuous controller that reports a new value only once it has stayed
// unchanged for a second (50 ticks), for parameters whose every change is
// costly to apply. The touched state goes out at once; messages arriving at
// the object are handled without delay.
#pragma once

#include "JTNet/Core/ContinuousController.h"

class cDelayedContinuousControllerWithDelta : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD REPORT_DELAY_TICKS = 50;

    cDelayedContinuousControllerWithDelta(const char *name, cContinuousControllerWithDeltaDriver *driver);

    // Dispatch thread.
    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;
    // A new listener hears the value and touch in force, which this object
    // records itself once it ticks.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    cContinuousControllerWithDeltaDriver *mDelayedDriver;
    bool mFirstDelayedTick = true;
    UWORD mRecordedValue = 0;
    UBYTE mRecordedTouched = 0;
    UWORD mCountdown = 0;
};
