/*
 * Fixes the shared name manager to the rack's object name and list of names.
 */
#include "RirizOdu/Core/StageBoxIOCustomNameManager.h"

#include "QVTCommon/Protocol/IOCustomNameProtocol.h"

cStageBoxIOCustomNameManager::cStageBoxIOCustomNameManager(cNonVolatileStorageManager &storage)
    : cIOCustomNameManager(IOCustomNameProtocol::RACK_OBJECT_NAME, IOCustomNameProtocol::RACK_NAMES, storage)
{
}
