// Relay between one input high-pass filter and its user-interface clients.
// It splits the unit's full data into bypass, frequency and type for the
// clients and, for the first channel of a stereo pair, passes bypass and the
// first unit's full data (with its coefficients) to the partner unit, which
// then runs the same words.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cHighPassFilterIntermediate : public cNetObject
{
public:
    // partnerName may be null (a mono input). Queues the links at once; the
    // system builder makes them when both ends exist.
    cHighPassFilterIntermediate(const char *name, const char *unitName, const char *partnerName);
    ~cHighPassFilterIntermediate() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    void CreateAssignments(const char *unitName, const char *partnerName);
    void SetHPF(const cJTNetMessage &fullData);
    // Informs one value, keeping the connection and source of `origin` so
    // that its sender is skipped.
    void InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes);

    UWORD mFrequency = 0;
    UBYTE mType = 0;
    bool mBypass = true;
};
