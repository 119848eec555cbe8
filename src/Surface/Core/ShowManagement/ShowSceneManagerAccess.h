// What the show file manager and its restorers ask of the surface's scene
// manager intermediate: forgetting recall and undo state around a show
// recall, recalling the current-state scene of the rack or the surface, and
// the rack's power-up scene. The intermediate implements it; none is set
// until it exists.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cShowSceneManagerAccess
{
public:
    enum eSceneDataTarget
    {
        SCENE_TARGET_RACK = 0,
        SCENE_TARGET_SURFACE = 1
    };
    static constexpr UWORD CURRENT_STATE_SCENE = 0xFFFE;

    virtual ~cShowSceneManagerAccess() = default;
    virtual void ResetLastSceneRecalled(eSceneDataTarget target) = 0;
    virtual void ResetUndoSceneNumber(eSceneDataTarget target) = 0;
    virtual void ResetUndoStoreSceneNumber(eSceneDataTarget target) = 0;
    virtual void Recall(eSceneDataTarget target, UWORD scene) = 0;
    virtual UWORD PowerUpSceneIndex() const = 0;
    virtual void SetPowerUpScene(UWORD scene) = 0;
};
