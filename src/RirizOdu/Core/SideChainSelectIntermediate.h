// Relays a gate's or compressor's side-chain source to the user-interface
// clients ("SC Select Gate, Input Channel %02d - Intermediate", "SC Select
// Compressor, Input Channel %02d - Intermediate", "SC Select Compressor,
// Mix Channel %02d - Intermediate"), and carries a change of the first unit
// or of a client on to the second unit of a stereo pair. Keeps the last
// source {strip type, number} to answer new clients.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cSideChainSelectIntermediate : public cNetObject
{
public:
    static constexpr UWORD P_SOURCE = 0x1000;

    // `secondName` may be null. Queues the links with the system builder.
    cSideChainSelectIntermediate(const char *name, const char *firstName, const char *secondName);
    ~cSideChainSelectIntermediate() override;
    cSideChainSelectIntermediate(const cSideChainSelectIntermediate &) = delete;
    cSideChainSelectIntermediate &operator=(const cSideChainSelectIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSourceType() const { return mSourceType; }
    UBYTE GetSourceNumber() const { return mSourceNumber; }

private:
    void CreateAssignments(const char *firstName, const char *secondName);

    UBYTE mSourceType = 0;
    UBYTE mSourceNumber = 0;
};
