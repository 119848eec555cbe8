// The surface's services as far as this program's surface carries them:
// each is a net object under the name the protocol gives it, with its
// parameter count, holding no state and taking no room in the surface's
// store.
//
// Create and delete under the dispatch lock, from the surface root only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/StripDisplay/DisplayADriver.h"

#include <string>

// A service object that is, so far, its name and its parameters.
class cSurfaceServiceObject : public cNetObject
{
public:
    cSurfaceServiceObject(const char *name, UWORD numberOfParameters);
    ~cSurfaceServiceObject() override;
    // It holds no values, so a new listener has nothing to catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// One that a surface scene names: it keeps no status yet, so a store gets
// an empty one and a recall changes nothing.
class cSurfaceStoredServiceObject : public cSurfaceServiceObject
{
public:
    using cSurfaceServiceObject::cSurfaceServiceObject;
    void EntrypointMessage(cJTNetMessage &message) override;
};
