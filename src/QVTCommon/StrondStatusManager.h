// The status of the remote I/O boxes at one location (the rack's own link,
// an option slot, the surface's link or option ports), mirrored from the
// box-status parameters of that location's link object. Rack and surface
// both keep theirs.
//
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"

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
    // Whether the source's socket lies on the remote I/O box(es) of
    // `location` (0 the rack's own link, 1 to 3 its option-card slots, 4
    // the surface's link, 5 and 6 the surface's I/O ports).
    static bool IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source);
    cStrondStatusManagerParent *GetParent() const { return mParent; }

private:
    cStrondStatusManagerParent *mParent;
    int mLocation;
};
