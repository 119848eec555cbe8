#include "Surface/Core/Surface/SurfacePlaceholders.h"

#include "JTNet/Core/Syscall.h"

cSurfaceServiceObject::cSurfaceServiceObject(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
{
}

cSurfaceServiceObject::~cSurfaceServiceObject() = default;
