/*
 * Hands the base class the surface's object name, its names and the storage, and adds no
 * behaviour.
 */
#include "Surface/Core/SurfaceIOCustomNameManager/SurfaceIOCustomNameManager.h"

#include "QVTCommon/Protocol/IOCustomNameProtocol.h"

cSurfaceIOCustomNameManager::cSurfaceIOCustomNameManager(cNonVolatileStorageManager &storage)
    : cIOCustomNameManager(IOCustomNameProtocol::SURFACE_OBJECT_NAME, IOCustomNameProtocol::SURFACE_NAMES, storage)
{
}
