// What a scene manager proxy reports to its owner (the scene manager
// intermediate, or the user interface's client of it): every result of an
// operation, each change the scene manager announced, and the current
// scene the owner shows. Each call carries the proxy's target. Called on
// the dispatch thread.
#pragma once

#include "QVTCommon/SceneManager/SceneManager.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

class cSceneManagerIntermediateDataParent
{
public:
    using eTarget = cSceneManagerIntermediateData::eSceneDataTarget;

    virtual ~cSceneManagerIntermediateDataParent() = default;
    virtual void SceneHeaderChanged(eTarget, UWORD) {}
    virtual void SceneRecalled(eTarget, UWORD) {}
    virtual void SceneRecallFilterReceived(eTarget, UWORD) {}
    virtual void SceneStored(eTarget, UWORD) {}
    virtual void SceneReceived(eTarget) {}
    virtual void GetSceneFailed(eTarget) {}
    virtual void SceneSet(eTarget) {}
    virtual void SetSceneFailed(eTarget) {}
    virtual void ScenesUpdated(eTarget) {}
    virtual void LastRecalledSceneNumberChanged(eTarget, UWORD, long long, bool, bool) {}
    virtual void LastRecalledEmbeddedSceneNumberChanged(eTarget, UWORD) {}
    virtual void GotAllHeaders(eTarget) {}
    virtual void GotSurfaceUndoBackupInfo(cJTNetMessage &) {}
    virtual void UndoSceneStoreDone(cJTNetMessage &) {}
    virtual void AddingObjectBusyStatusChanged(eTarget, unsigned int) {}
    virtual void PreviewModeStatusChanged(eTarget, bool) {}
    virtual void SceneUpdateStatusChanged(eTarget, cSceneManager::eSceneUpdateScope) {}
    virtual void StageBoxCopyFilterStarted() {}
    virtual void StageBoxCopyFilterProgressUpdated(UBYTE) {}
    virtual void StageBoxCopyFilterComplete() {}
    virtual void SurfaceCopyFilterStarted() {}
    virtual void SurfaceCopyFilterProgressUpdated(UBYTE) {}
    virtual void SurfaceCopyFilterComplete() {}
    virtual void SurfaceRemoveUndoIndicator() {}
    // The scene the owner shows as current; 0xFFFF when none.
    virtual UWORD GetCurrentSceneNumber() { return 0xFFFF; }
    virtual void PowerUpSceneChanged() {}
};
