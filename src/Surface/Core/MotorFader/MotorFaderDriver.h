// One motor fader's continuous-controller driver, behind the net object
// "Control Surface Motor Fader %02d" (range 0 to 255, 0 is off). A value
// written to the net object becomes the fader's target; the net object
// reads the target back on every tick. A motor fader is never touched here.
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"

class cMotorFaderUSBDriver;

class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char *name, UBYTE fader, cMotorFaderUSBDriver &board);
    ~cMotorFaderDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UBYTE GetFader() const { return mFader; }

private:
    UBYTE mFader;
    cMotorFaderUSBDriver &mBoard;
};
