// A preamp held at fixed settings: five parameters with constant values
// (0x1000 gain UWORD 0x9400 = 20 dB, 0x1001 phantom power UBYTE 0, 0x1002
// pad UBYTE 1, 0x1003 UWORD 0x8000 = 0 dB, 0x1004 UWORD 0 = off). A preamp
// linked both ways to it takes these values, and every attempt to change
// one is answered with the constant, to every listener, the sender
// included, so the preamp is held there.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD P_GAIN = PARAMETER_BASE;
    static constexpr UWORD P_PHANTOM_POWER = PARAMETER_BASE + 1;
    static constexpr UWORD P_PAD = PARAMETER_BASE + 2;
    static constexpr UWORD UNITY_GAIN = 0x9400;
    static constexpr UWORD ZERO_DB = 0x8000;

    explicit cZerodBInput(const char *name);
    ~cZerodBInput() override;
    cZerodBInput(const cZerodBInput &) = delete;
    cZerodBInput &operator=(const cZerodBInput &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // The parameter's constant into `message`.
    static void FillConstant(UWORD parameter, cJTNetMessage &message);
};
