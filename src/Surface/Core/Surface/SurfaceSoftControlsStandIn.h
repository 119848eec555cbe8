// "Surface Soft Controls" as far as this program's surface carries it: its
// name and parameters, and its scene status. The keys' behaviour is not
// carried yet; the status is that of a surface whose 26 keys and 26 LEDs
// are all unused, until a scene or show gives it another, which it keeps
// and gives back, so that scene stores and recalls hold its part whole.
//
// Create and delete under the dispatch lock, from the surface root only.
#pragma once

#include "QVTCommon/SceneManager/SceneStatusStandIn.h"
#include "Surface/Core/Surface/SurfacePlaceholders.h"

#include <vector>

class cSurfaceSoftControlsStandIn : public cSurfaceServiceObject
{
public:
    cSurfaceSoftControlsStandIn(const char *name, UWORD numberOfParameters);
    ~cSurfaceSoftControlsStandIn() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Every switch and LED setting unused.
    static std::vector<UBYTE> DefaultStatus();
    const std::vector<UBYTE> &GetStatus() const { return mStatus.GetStatus(); }

private:
    cSceneStatusStandIn mStatus;
};
