// The rotary board's side of the processing link, for tests: it reports
// encoder movements by rotary identifier into the rotary driver's pending
// deltas, as the board's reply would. Header-only.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"

class cSimulatedRotaryBoard
{
public:
    explicit cSimulatedRotaryBoard(cRotaryUSBDriver &driver) : mDriver(driver) {}

    // Under the dispatch lock, as the link's service would run.
    void Turn(UBYTE rotaryId, int delta)
    {
        cSyscallPollLocker lock;
        mDriver.ReceiveRotaryDelta(rotaryId, delta);
    }

private:
    cRotaryUSBDriver &mDriver;
};
