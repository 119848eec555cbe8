#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "JTNet/Core/Syscall.h"

cUISetupSwitchManager::cUISetupSwitchManager(const char *name) : QObject(nullptr), cNetObject(name, 1)
{
}

cUISetupSwitchManager::~cUISetupSwitchManager()
{
    cSyscallPollLocker lock;
    Unregister();
}
