// The status of the remote I/O boxes at one location (the rack's own link,
// an option slot, the surface's link or option ports), mirrored from the
// box-status parameters of that location's link object. Rack and surface
// both keep theirs.
//
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"

class cStrondStatusManagerParent;

// The status of the remote I/O boxes at one location, mirrored from the
// box-status parameters of that location's link object.
class cStrondStatusManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_BOX_SLOTS = 10;
    static constexpr UWORD SOURCE_STATUS_PARAMETER = 0x1015;
    cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                         UWORD numberOfParameters);
    ~cStrondStatusManager() override;

    // Queues the links from the ten box-status parameters of `source`, with
    // sync. A link object this rack does not carry is traced once and its
    // links dropped, so the system builder's queue never waits on it.
    void CreateAssignments(const char *source);

    int GetLocation() const { return mLocation; }
    cStrondStatusManagerParent *GetParent() const { return mParent; }

private:
    cStrondStatusManagerParent *mParent;
    int mLocation;
};
