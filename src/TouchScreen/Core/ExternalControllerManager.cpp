#include "TouchScreen/Core/ExternalControllerManager.h"

namespace ExternalControllerManagerDetail
{
cExternalControllerManagerBase *Make(eTouchScreenType type)
{
    return new cExternalControllerManager(type);
}

// Control data makes each screen's manager through this from the moment
// the program library loads.
const bool gMakerInstalled = (SetExternalControllerManagerMaker(&Make), true);
} // namespace ExternalControllerManagerDetail

cExternalControllerManager::cExternalControllerManager(eTouchScreenType type) : mType(type)
{
}
