#include "TouchScreen/Forms/Home/SystemTree.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "TouchScreen/Forms/Home/IOPortSubsystemNode.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

sSystemTree BuildSystemTree(QObject *parent)
{
    namespace H = HomeScreenStatusProtocol;
    cDiscovery *discovery = cDiscovery::Instance();
    cSurfaceDiscovery *surfaceDiscovery = cSurfaceDiscovery::Instance();
    const cStageBoxDiscoveryObject *rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    const cSurfaceDiscoveryObject *surface =
        surfaceDiscovery != nullptr ? surfaceDiscovery->GetSurfaceDiscoveryObject() : nullptr;
    sSystemTree tree;
    cSyscallPollLocker lock;
    tree.mRack = new cVodAzuvSystemNode(rack != nullptr ? int(rack->GetUnitType()) : 0, parent);
    tree.mRack->AddChild(new cIOPortSubsystemNode(0, H::FIRST_SURFACE_IO_PORT, tree.mRack));
    tree.mSurface = new cSurfaceSystemNode(surface != nullptr ? int(surface->GetUnitType()) : 0, parent);
    tree.mSurface->AddChild(new cIOPortSubsystemNode(H::FIRST_SURFACE_IO_PORT, H::IO_PORTS, tree.mSurface));
    return tree;
}
