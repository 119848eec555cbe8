#include "Surface/Core/Surface/SurfacePlaceholders.h"

#include "JTNet/Core/Syscall.h"

cSurfaceServiceObject::cSurfaceServiceObject(const char *name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
{
}

cSurfaceServiceObject::~cSurfaceServiceObject()
{
    // Also safe when reached by a plain delete: leave the router first.
    cSyscallPollLocker lock;
    Unregister();
}
