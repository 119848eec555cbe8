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

cMotorFaderUSBDriver::cMotorFaderUSBDriver(cUSBManager *link, int bank) : cUSBDriverBase(link), mBank(bank)
{
    AddDriver(USB_ORDER, USB_PERIOD);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver() { RemoveDriver(); }

cDisplayADriver::cDisplayADriver(cUSBManager *link, UBYTE bus) : cUSBDriverBase(link), mBus(bus)
{
    AddDriver(USB_ORDER, USB_PERIOD);
}

cDisplayADriver::~cDisplayADriver() { RemoveDriver(); }
