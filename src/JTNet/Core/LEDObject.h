// The net object of a lamp: parameter 0x1000 carries the LED state (u8).
// Handlers run on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cLEDBaseDriver;

class cLEDObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_LED_STATE = PARAMETER_BASE + 0;

    cLEDObject(const char *name, cLEDBaseDriver *driver);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetState() const { return mState; }

private:
    UBYTE mState = 0;
    cLEDBaseDriver *mDriver;
};
