// The net object of a unit's two power supplies: parameter 0x1000 is PSU 1
// good, 0x1001 PSU 2 good, one byte each. A message to either stores the
// byte and is forwarded to the listeners; a new listener is sent the value.
// Rack and surface each name their own.
#pragma once

#include "JTNet/Core/NetObject.h"

class cPSUStatusNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_PSU1_GOOD = PARAMETER_BASE;
    static constexpr UWORD P_PSU2_GOOD = PARAMETER_BASE + 1;

    cPSUStatusNetObject(const char *name, bool psu1Good, bool psu2Good);
    ~cPSUStatusNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetPSU1Good() const { return mPSUGood[0]; }
    bool GetPSU2Good() const { return mPSUGood[1]; }

private:
    bool mPSUGood[2];
};
