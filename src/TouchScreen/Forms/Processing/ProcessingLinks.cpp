#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

namespace ProcessingLinks
{
std::string RackPrefix()
{
    return cDiscovery::NamePrefix();
}

std::string SurfacePrefix()
{
    return cSurfaceDiscovery::NamePrefix();
}

int SurfaceUnitType()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? int(surface->GetUnitType()) : 0;
}

std::string NameOf(const cNetObject *object)
{
    const char *name = object != nullptr ? object->GetName() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

void Queue(const std::string &source, UWORD sourceParameter, const std::string &destination,
           UWORD destinationParameter, bool bidirectional, bool sync)
{
    if (source.empty() || destination.empty())
        return;
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                 bidirectional);
}
} // namespace ProcessingLinks
