/*
 * Looks up the current surface under the syscall poll lock, to build object names on it or hand
 * out its hardware description.
 */
#include "TouchScreen/Forms/Setup/Control/SurfaceObjectLinks.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

bool SurfaceObjectLinks::SurfaceObjectName(const char *object, const char *page, std::string &name)
{
    // Cleared first, so a failed lookup leaves no earlier name behind.
    name.clear();
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr)
    {
        ERR_TRACE("No surface to link the %s page's controls to", page);
        return false;
    }
    // The prefix is joined as it stands, with no separator added.
    name = surface->GetNamePrefix() + object;
    return true;
}

// Null when there is no surface; the lock ends with the call, not with the caller's use of the
// pointer.
const cSurfaceHardwareDiscoveryBase *SurfaceObjectLinks::SurfaceHardware()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetSurfaceHardwareDiscovery() : nullptr;
}
