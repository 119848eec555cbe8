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

cDisplayADriver::cDisplayADriver(cUSBManager *link, UBYTE bus) : cUSBDriverBase(link), mBus(bus)
{
    AddDriver(USB_ORDER, USB_PERIOD);
}

cDisplayADriver::~cDisplayADriver() { RemoveDriver(); }
