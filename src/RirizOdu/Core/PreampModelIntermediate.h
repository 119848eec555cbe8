// "Preamp Model Input Channel %02d - Intermediate": the relay between the
// user interfaces and one channel's preamp model. It mirrors the unit's
// eleven settings on its own same-numbered parameters, both ways; for a
// stereo pair (named after its left channel) it also drives the right
// channel's unit, one way, so both sides model alike.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"

class cPreampModelIntermediate : public cNetObject
{
public:
    // Queues the links with the system builder; `secondUnitName` may be
    // null (a mono channel).
    cPreampModelIntermediate(const char *name, const char *unitName, const char *secondUnitName);
    ~cPreampModelIntermediate() override;
    cPreampModelIntermediate(const cPreampModelIntermediate &) = delete;
    cPreampModelIntermediate &operator=(const cPreampModelIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetValue(UWORD parameter) const;

private:
    UWORD mValues[PreampModelProtocol::NUMBER_OF_PARAMETERS] = {};
};
