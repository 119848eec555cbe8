// What the remote connection asks of the editor's own units, answered from
// their parts: the rack's and the surface's scene managers follow a
// connected unit's scene managers (or stop) and tell how many scenes they
// have still to synchronise; the rack's audio core and the surface stop
// (and restart) their own follow-on actions while the unit performs them;
// the surface's show file manager reports a completed show; the rack's last
// show recalled manager names its show; the surface's hardware discovery
// names its bank switchers; the user interface's option card manager gives
// the card in each slot. A part whose getter was never given traces "not
// wired: <request>" once and answers as if absent; a getter that gives null
// means the part does not exist now, and its requests do nothing. The IP
// controller inhibits are posted to the rack's and the surface's holders.
// GUI thread; each call that reaches a net object takes the dispatch lock.
#pragma once

#include "JTNet/Core/NotWiredTrace.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

#include <functional>

class cAudioCoreDM;
class cLastShowRecalledManager;
class cQVTStageBoxSceneManager;
class cQVTSurfaceSceneManager;
class cSceneManagerIntermediate;
class cSurface;
class cUIOptionCardManager;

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
    // devices goes to `suppress`.
    void SetSurfaceSuppression(std::function<void(bool)> suppress) { mSurfaceSuppression = std::move(suppress); }
    void SetSurfaceSuppressEditorLocalDependencies(bool suppress) override;

    // The rack's audio core: its gang links, follow pan, DCA and FX send
    // mixer actions stop while suppressed.
    void SetRackAudioCore(std::function<cAudioCoreDM *()> core) { mAudioCore = std::move(core); }
    void SetRackSuppressEditorLocalDependencies(bool suppress, bool localIsMaster) override;

    // The rack's last show recalled manager: its name of the last show.
    void SetLastShowRecalledManager(std::function<cLastShowRecalledManager *()> manager)
    {
        mLastShow = std::move(manager);
    }
    std::string GetLastShowRecalledName() override;

    // The surface root: its hardware discovery's bank list and bank
    // switcher names, and its show file manager (made once the surface is
    // connected; before that a completed show reaches no one).
    void SetSurfaceRoot(std::function<cSurface *()> surface) { mSurfaceRoot = std::move(surface); }
    std::vector<std::string> GetLocalSurfaceBankSwitcherNames() override;
    // Informs the show file manager's listeners of the show, complete.
    void SendShowCompleteMessage(const std::string &showName) override;

    // The user interface's option card manager.
    void SetOptionCardManager(std::function<cUIOptionCardManager *()> cards) { mOptionCards = std::move(cards); }
    int GetLocalOptionCardType(int slot) override;

    void PostRackInhibitIPControllerConnections(bool inhibit) override;
    void PostSurfaceInhibitIPControllerConnections(bool inhibit) override;

private:
    std::function<cQVTStageBoxSceneManager *()> mRack;
    std::function<cQVTSurfaceSceneManager *()> mSurface;
    std::function<cSceneManagerIntermediate *()> mIntermediate;
    std::function<void(bool)> mSurfaceSuppression;
    std::function<cAudioCoreDM *()> mAudioCore;
    std::function<cLastShowRecalledManager *()> mLastShow;
    std::function<cSurface *()> mSurfaceRoot;
    std::function<cUIOptionCardManager *()> mOptionCards;
    cNotWiredTrace mNotWired;
};
