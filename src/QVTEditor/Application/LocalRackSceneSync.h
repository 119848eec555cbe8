// What the remote connection asks of the editor's own rack: its scene
// manager follows a connected unit's rack scene manager (or stops), and
// tells how many scenes it has still to synchronise. The surface's part is
// the base class's (nothing) until the local surface has a scene manager.
// GUI thread; each call takes the dispatch lock.
#pragma once

#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

#include <functional>

class cQVTStageBoxSceneManager;

class cLocalRackSceneSync : public cRemoteConnectionLocalSystem
{
public:
    // `rack` gives the local rack's scene manager, or null when there is
    // none (then every request does nothing).
    explicit cLocalRackSceneSync(std::function<cQVTStageBoxSceneManager *()> rack) : mRack(std::move(rack)) {}

    void ClearRemoteSceneManagers() override;
    void SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster) override;
    UWORD GetRackScenesRemainingToSync() override;

private:
    std::function<cQVTStageBoxSceneManager *()> mRack;
};
