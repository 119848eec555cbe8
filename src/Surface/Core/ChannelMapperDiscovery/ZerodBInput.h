// A preamp held at unity: five parameters with fixed values that a sync
// link hands to a socket's preamp once (0x1000 gain UWORD 0x9400, 0x1001
// UBYTE 0, 0x1002 UBYTE 1, 0x1003 and 0x1004 UBYTE 0). What reaches it
// changes nothing.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD UNITY_GAIN = 0x9400;

    explicit cZerodBInput(const char *name);
    ~cZerodBInput() override;
    cZerodBInput(const cZerodBInput &) = delete;
    cZerodBInput &operator=(const cZerodBInput &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
};
