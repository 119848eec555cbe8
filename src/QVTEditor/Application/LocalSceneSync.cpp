#include "QVTEditor/Application/LocalSceneSync.h"

#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"

void cLocalSceneSync::ClearRemoteSceneManagers()
{
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager = mRack())
        manager->SetRemoteSceneManager(nullptr, false);
    if (cQVTSurfaceSceneManager *manager = mSurface())
        manager->SetRemoteSceneManager(nullptr, false);
    if (cSceneManagerIntermediate *intermediate = mIntermediate ? mIntermediate() : nullptr)
        intermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
}

void cLocalSceneSync::SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager = mRack())
        manager->SetRemoteSceneManager(sceneManager.c_str(), localIsMaster);
}

void cLocalSceneSync::SetRemoteSurfaceSceneManagers(const std::string &sceneManager, const std::string &intermediate,
                                                    bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (cQVTSurfaceSceneManager *manager = mSurface())
        manager->SetRemoteSceneManager(sceneManager.c_str(), localIsMaster);
    if (cSceneManagerIntermediate *local = mIntermediate ? mIntermediate() : nullptr)
        local->SetRemoteSceneManagerIntermediate(intermediate.c_str(), localIsMaster);
}

UWORD cLocalSceneSync::GetRackScenesRemainingToSync()
{
    cSyscallPollLocker lock;
    cQVTStageBoxSceneManager *manager = mRack();
    return manager ? manager->GetNumberOfScenesToSync() : 0;
}

UWORD cLocalSceneSync::GetSurfaceScenesRemainingToSync()
{
    cSyscallPollLocker lock;
    cQVTSurfaceSceneManager *manager = mSurface();
    return manager ? manager->GetNumberOfScenesToSync() : 0;
}

void cLocalSceneSync::SetSurfaceSuppressEditorLocalDependencies(bool suppress)
{
    if (mSurfaceSuppression)
        mSurfaceSuppression(suppress);
}
