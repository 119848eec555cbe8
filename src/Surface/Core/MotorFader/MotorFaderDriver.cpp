/*
 * Links one fader's net object to its board, which holds the target value, so nothing is cached
 * here.
 */
#include "Surface/Core/MotorFader/MotorFaderDriver.h"

#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"

cMotorFaderDriver::cMotorFaderDriver(const char *name, UBYTE fader, cMotorFaderUSBDriver &board)
    : cContinuousControllerDriver(name, 0, 255, true, true), mFader(fader), mBoard(board)
{
}

cMotorFaderDriver::~cMotorFaderDriver() = default;

UWORD cMotorFaderDriver::ReadControllerValue() { return mBoard.GetMotorFaderScaleValue(mFader); }

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    // Clamped before narrowing: 300 becomes 255, where a plain cast would give 44.
    mBoard.SetMotorFaderScaleValue(mFader, UBYTE(value > 255 ? 255 : value));
}
