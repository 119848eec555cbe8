// What the remote connection asks of the editor's own units: the rack's and
// the surface's scene managers follow a connected unit's scene managers (or
// stop), and tell how many scenes they have still to synchronise.
// GUI thread; each call takes the dispatch lock.
#pragma once

#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

#include <functional>

class cQVTStageBoxSceneManager;
class cQVTSurfaceSceneManager;
class cSceneManagerIntermediate;

class cLocalSceneSync : public cRemoteConnectionLocalSystem
{
public:
    // `rack` and `surface` give the local units' scene managers and
    // `intermediate` the surface's scene manager intermediate, or null when
    // there is none (then its requests do nothing).
    cLocalSceneSync(std::function<cQVTStageBoxSceneManager *()> rack,
                    std::function<cQVTSurfaceSceneManager *()> surface,
                    std::function<cSceneManagerIntermediate *()> intermediate = {})
        : mRack(std::move(rack)), mSurface(std::move(surface)), mIntermediate(std::move(intermediate))
    {
    }

    void ClearRemoteSceneManagers() override;
    void SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster) override;
    // The surface's scene manager follows `sceneManager`, its scene manager
    // intermediate (cue lists) `intermediate`.
    void SetRemoteSurfaceSceneManagers(const std::string &sceneManager, const std::string &intermediate,
                                       bool localIsMaster) override;
    UWORD GetRackScenesRemainingToSync() override;
    UWORD GetSurfaceScenesRemainingToSync() override;
    // The local surface's suppression of its links to the editor's local
    // devices goes to `suppress` (empty: nowhere).
    void SetSurfaceSuppression(std::function<void(bool)> suppress) { mSurfaceSuppression = std::move(suppress); }
    void SetSurfaceSuppressEditorLocalDependencies(bool suppress) override;

private:
    std::function<cQVTStageBoxSceneManager *()> mRack;
    std::function<cQVTSurfaceSceneManager *()> mSurface;
    std::function<cSceneManagerIntermediate *()> mIntermediate;
    std::function<void(bool)> mSurfaceSuppression;
};
