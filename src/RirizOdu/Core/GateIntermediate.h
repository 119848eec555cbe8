// Relays one input channel's gate (the left gate of a stereo pair) to the
// user-interface clients: keeps every relayed parameter in its wire form,
// answers a new client from it and passes client changes on to the unit.
// The type comes from the unit only; the whole status is not relayed.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <string>

class cGateIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;

    // Queues the links to `unitName` with the system builder.
    cGateIntermediate(const char *name, const char *unitName);
    ~cGateIntermediate() override;
    cGateIntermediate(const cGateIntermediate &) = delete;
    cGateIntermediate &operator=(const cGateIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The kept wire value of 0x1000 to 0x100B (bytes in the low byte).
    UWORD GetCached(UWORD parameter) const;

private:
    void CreateAssignments(const std::string &unitName);
    static bool IsByte(UWORD parameter);

    UWORD mCache[NUMBER_OF_PARAMETERS] = {};
};
