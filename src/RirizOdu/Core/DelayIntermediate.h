// Relays a channel delay's time and bypass between the unit and the user
// interface: linked both ways with the unit, and one way on to the right
// unit of a stereo pair. Keeps the last values so that a new client hears
// them at once.
//
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/DelayProtocol.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/DelayProtocol.h"

class cDelayIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = DelayProtocol::INTERMEDIATE_NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_DELAY = DelayProtocol::P_DELAY;
    static constexpr UWORD P_BYPASS = DelayProtocol::P_BYPASS;

    // `unitName` is the mono or left unit, `rightName` the right unit of a
    // stereo pair or null. Queues the links with the system builder.
    cDelayIntermediate(const char *name, const char *unitName, const char *rightName);
    ~cDelayIntermediate() override;
    cDelayIntermediate(const cDelayIntermediate &) = delete;
    cDelayIntermediate &operator=(const cDelayIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetDelay() const { return mDelay; }
    bool IsBypassed() const { return mBypass; }

private:
    UWORD mDelay = 0;
    bool mBypass = false;
};
