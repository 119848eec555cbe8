// The socket facts of the surface: the five option-card socket-type
// objects, the provider that the patch-bay mirror and the strips read, and
// the parent of the surface's remote I/O status managers. The re-linking
// that follows a box or a socket type is in SurfaceNotifications.cpp.
#include "Surface/Core/Surface/Surface.h"

#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/StrondStatusManager.h"
#include "Surface/Core/Surface/SurfaceSocketFacts.h"

namespace SurfaceSocketLinksDetail
{
constexpr cSurface::eObject SOCKET_TYPE_OBJECTS[cSurfaceSocketFacts::NUMBER_OF_PORTS] = {
    cSurface::OBJ_SOCKET_TYPE_1, cSurface::OBJ_SOCKET_TYPE_2, cSurface::OBJ_SOCKET_TYPE_3,
    cSurface::OBJ_SOCKET_TYPE_4, cSurface::OBJ_SOCKET_TYPE_5};
} // namespace SurfaceSocketLinksDetail

void cSurface::CreateSocketFacts()
{
    using namespace SurfaceSocketLinksDetail;
    mStrondStatusParent = std::make_unique<cSurfaceStrondStatusParent>(
        [this](int location) { StrondDeviceStatusChanging(location); },
        [this](int location, const sStrondTrimReset &trims) { StrondDeviceStatusChanged(location, trims); });
    mSocketFacts = std::make_unique<cSurfaceSocketFacts>(
        [this](bool rack) -> const cStrondStatusManager * { return GetStrondStatusManager(rack ? 0 : 4); },
        [this](int port) -> const cPortBSocketType * { return GetPortBSocketType(port); });
    for (int port = 0; port < cSurfaceSocketFacts::NUMBER_OF_PORTS; ++port)
    {
        const eObject object = SOCKET_TYPE_OBJECTS[port];
        if (mObjects[object])
            continue;
        auto types = MakeNetObject<cPortBSocketType>(OBJECT_TABLE[object].mName);
        types->SetChangeHooks([this, port](UBYTE socket) { PortBInputSocketTypeChanging(UBYTE(port), socket); },
                              [this, port](UBYTE socket) { PortBInputSocketTypeChanged(UBYTE(port), socket); });
        mObjects[object] = std::move(types);
    }
}

cPortBSocketType *cSurface::GetPortBSocketType(int port) const
{
    if (port < 0 || port >= cSurfaceSocketFacts::NUMBER_OF_PORTS)
        return nullptr;
    return dynamic_cast<cPortBSocketType *>(mObjects[SurfaceSocketLinksDetail::SOCKET_TYPE_OBJECTS[port]].get());
}
