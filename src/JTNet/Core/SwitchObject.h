// The net object of a switch: parameter 0x1000 carries the switch value
// (u8), 0x1001 a step (s16) for the driver. Polls its driver on ticks when
// made with ticks (a driver that wakes it on every change only on the tick
// after a change); every handler runs on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cSwitchBaseDriver;

class cSwitchObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD M_SWITCH_VALUE = PARAMETER_BASE + 0;
    static constexpr UWORD M_SWITCH_DELTA = PARAMETER_BASE + 1;

    cSwitchObject(const char *name, cSwitchBaseDriver *driver, bool actionTick);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the value to the driver and takes it as known: nobody is told,
    // and the next tick does not report it. Dispatch lock held.
    void SetValue(UBYTE value);
    UBYTE GetLastValue() const { return mLastValue; }

protected:
    // What the last tick read (or a message wrote); the first tick only primes.
    UBYTE mLastValue = 0;
    bool mFirstTick = true;

private:
    cSwitchBaseDriver *mDriver;
};
