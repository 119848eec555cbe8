// A preamp held at fixed settings, as the rack's and the surface's channel
// mappers use it for a socket that becomes an insert return: five
// parameters with constant values (ZerodBInputProtocol: gain 20 dB, phantom
// power off, pad on, a 0 dB word and an off word). A preamp linked both
// ways to it takes these values, and every attempt to change one is
// answered with the constant, to every listener, the sender included, so
// the preamp is held there while the links last. The constant itself is
// taken quietly.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cZerodBInput : public cNetObject
{
public:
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
