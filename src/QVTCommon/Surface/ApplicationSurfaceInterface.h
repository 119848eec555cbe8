// What a surface discovery object reports to its owner (the application or
// the remote connection manager). Called on the dispatch thread. States and
// sub-types are the surface application's own values (0 initialising ..
// 7 safe shutdown), passed on as they came.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cDiscoveryObjectBase;

class cApplicationSurfaceInterface
{
public:
    virtual ~cApplicationSurfaceInterface() = default;
    virtual void SurfaceConnectionTimeout(cDiscoveryObjectBase *discovery) = 0;
    virtual void SurfaceUnitTypeInvalid(cDiscoveryObjectBase *discovery) = 0;
    virtual void SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery) = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    virtual void SurfacesConnectionState(int state, int subType) = 0;
    virtual void SurfacePAFLNumberChanged(UBYTE paflNumber) = 0;
};
