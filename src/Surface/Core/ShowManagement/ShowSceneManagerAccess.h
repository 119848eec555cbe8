// What the show file manager and its restorers ask of the surface's scene
// manager intermediate: forgetting recall and undo state around a show
// recall, recalling the current-state scene of the rack or the surface, the
// rack's power-up scene, fetching and storing single scenes for the scene
// chains, the scene locks, and the last loaded cue list. The intermediate
// implements it; none is set until it exists.
//
// Dispatch thread, except where said.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cSceneArchiverRestorer;
class cStageBoxScene;
class cSurfaceScene;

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

    // The restorer the target's answers go to (null: none). The
    // intermediate calls its GetSceneSuccessful, GetScenesFailed,
    // SetSceneSuccessful and SetScenesFailed later, on the dispatch thread,
    // never from inside the request.
    virtual void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer *restorer) = 0;
    // Asks the target's scene manager for scene 0 to 499 or 0xFFFE; while
    // the intermediate is busy with another request, as soon as that ends.
    // A get that cannot be served in a bounded time ends in GetScenesFailed.
    virtual void PostGetScene(eSceneDataTarget target, UWORD number) = 0;
    // Stores a scene in slot 0 to 499 or as the current state 0xFFFE; the
    // scene is copied before the call returns.
    virtual void SetStageBoxScene(UWORD number, cStageBoxScene &scene) = 0;
    virtual void SetSurfaceScene(UWORD number, cSurfaceScene &scene) = 0;
    // Whether slot 0 to 499 of the target is locked. Any thread.
    virtual bool GetSceneLocked(eSceneDataTarget target, UWORD number) const = 0;

    // The cue list loaded last (at most 20 bytes) and whether it changed
    // since it was loaded.
    virtual std::string LastLoadedCuelistName() const = 0;
    virtual bool LastLoadedCuelistModified() const = 0;
    // The cue-list files of the working scenes folder were replaced: reread
    // them and announce the last loaded cue list.
    virtual void CuelistFilesRestored(const char *name, bool modified) = 0;
};
