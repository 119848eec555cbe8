/*
 * Forwards each request to the scene manager that the rack getter gives at that moment. The getter
 * runs under the dispatch lock, so the pointer is fetched and used within one hold and is not kept
 * for later calls.
 */
#include "QVTEditor/Application/LocalRackSceneSync.h"

#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

void cLocalRackSceneSync::ClearRemoteSceneManagers()
{
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager = mRack())
        manager->SetRemoteSceneManager(nullptr, false);
}

void cLocalRackSceneSync::SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager = mRack())
        manager->SetRemoteSceneManager(sceneManager.c_str(), localIsMaster);
}

UWORD cLocalRackSceneSync::GetRackScenesRemainingToSync()
{
    cSyscallPollLocker lock;
    cQVTStageBoxSceneManager *manager = mRack();
    return manager ? manager->GetNumberOfScenesToSync() : 0;
}
