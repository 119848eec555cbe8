// The scene status of an object whose own behaviour this program does not
// carry yet. A scene manager asks every object its scene names for a status
// and waits for each answer, and a recall hands the stored status back: such
// an object answers with the status a freshly made one has (its defaults, of
// the full length) until a scene gives it another, which it then keeps and
// gives back, so that a store, a recall and a show keep the object's part
// whole and of the size the real object writes.
//
// The owning net object hands it every message below PARAMETER_BASE; it
// answers from the owner's handle. Dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <vector>

class cJTNetMessage;
class cNetObject;

class cSceneStatusStandIn
{
public:
    // `defaults` begin with the version byte of the status form, the newest
    // one read; a status received with a version byte outside
    // `oldestVersion` to that, or shorter than `minimumLength`, is refused
    // with a trace and changes nothing.
    cSceneStatusStandIn(std::vector<UBYTE> defaults, UBYTE oldestVersion, std::size_t minimumLength);

    // Handles the store methods (10, 11, 12, 14, 15, 18); false for any
    // other method, which the owner handles as before.
    bool Handle(const cNetObject &owner, const cJTNetMessage &message);

    const std::vector<UBYTE> &GetStatus() const { return mStatus; }
    const std::vector<UBYTE> &GetDefaults() const { return mDefaults; }

private:
    void Keep(const cNetObject &owner, const cJTNetMessage &message);
    void Answer(const cNetObject &owner, const cJTNetMessage &request, UWORD method,
                const std::vector<UBYTE> &payload) const;

    std::vector<UBYTE> mDefaults;
    std::vector<UBYTE> mStatus;
    UBYTE mOldestVersion;
    std::size_t mMinimumLength;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
