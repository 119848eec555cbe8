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

void cDisplayADriver::SetText(UBYTE position, eLCDRect rect, const char *text)
{
    if (position < STRIPS_PER_MODULE && rect >= 0 && rect < RECT_COUNT)
        mLCDs[position].mTexts[rect] = text != nullptr ? text : "";
}

void cDisplayADriver::SetIcon(UBYTE position, eLCDIcon icon, bool on)
{
    if (position < STRIPS_PER_MODULE && icon >= 0 && icon < ICON_COUNT)
        mLCDs[position].mIcons[icon] = on;
}

void cDisplayADriver::SetDCA(UBYTE position, bool on)
{
    if (position < STRIPS_PER_MODULE)
        mLCDs[position].mDCA = on;
}

void cDisplayADriver::ShowLower(UBYTE position, UBYTE type, UBYTE segments)
{
    if (position >= STRIPS_PER_MODULE)
        return;
    mLCDs[position].mLowerType = type;
    mLCDs[position].mLowerSegments = type == 0 ? 0 : segments;
}
