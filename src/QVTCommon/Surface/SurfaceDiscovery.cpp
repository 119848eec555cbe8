/*
 * Swaps the held discovery object under the dispatch lock and answers the static queries through
 * Instance(), with an empty or zero answer when there is none.
 */
#include "QVTCommon/Surface/SurfaceDiscovery.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

cSurfaceDiscovery::cSurfaceDiscovery() = default;
cSurfaceDiscovery::~cSurfaceDiscovery() = default;

void cSurfaceDiscovery::Connect(const std::string &hostName, cApplicationSurfaceInterface *owner)
{
    cSyscallPollLocker lock;
    // The old object goes first, since both carry LOCAL_OBJECT_NAME; a plain assignment would
    // build the new one while the old still existed.
    mSurfaceDiscoveryObject.reset();
    mSurfaceDiscoveryObject =
        MakeNetObject<cSurfaceDiscoveryObject>(cSurfaceDiscoveryObject::LOCAL_OBJECT_NAME, hostName, owner,
                                               cSurfaceDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

std::string cSurfaceDiscovery::NamePrefix()
{
    // Keeps Connect from deleting the object between the fetch and the read.
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetNamePrefix() : std::string();
}

UBYTE cSurfaceDiscovery::PAFLNumber()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetPAFLNumber() : UBYTE(0);
}
