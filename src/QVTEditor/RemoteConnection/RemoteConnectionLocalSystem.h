// What the remote connection manager asks of the editor's own (local) rack
// and surface: to synchronise their scene managers with a unit's (and to
// count the scenes still to come) or to stop, to switch the suppression of
// their local links, to pass the IP controller inhibit flags to their
// controller holders, to report a completed show to the surface's show
// file manager, to name the last show the rack recalled, the surface's bank
// switchers and the cards of the editor's option card slots. Every request
// is the program's to answer: an accessor says what each one does. One
// accessor is installed for the process; the caller keeps it alive while
// installed. Until one is, each request does nothing, returns an empty
// answer and traces "not wired: <request>" once. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <vector>

class cRemoteConnectionLocalSystem
{
public:
    virtual ~cRemoteConnectionLocalSystem() = default;

    // The accessor in force; never null.
    static cRemoteConnectionLocalSystem *Instance();
    // Null: none (the requests are traced as not wired).
    static void Install(cRemoteConnectionLocalSystem *accessor);

    // The local surface's and rack's scene managers and the surface's scene
    // manager intermediate stop synchronising with any unit.
    virtual void ClearRemoteSceneManagers() = 0;
    // The local surface's scene manager and scene manager intermediate
    // follow the unit's objects of these full names.
    virtual void SetRemoteSurfaceSceneManagers(const std::string &sceneManager, const std::string &intermediate,
                                               bool localIsMaster) = 0;
    // The local rack's scene manager follows the unit's of this full name.
    virtual void SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster) = 0;
    // Scenes each scene manager has still to synchronise.
    virtual UWORD GetRackScenesRemainingToSync() = 0;
    virtual UWORD GetSurfaceScenesRemainingToSync() = 0;
    // The local surface's show file manager reports a completed show
    // (caller holds the dispatch lock).
    virtual void SendShowCompleteMessage(const std::string &showName) = 0;
    // The type of the card in the editor's own option card slot (0 to 4 of
    // its user-interface option card manager), NO_OPTION_CARD when empty.
    static constexpr int NO_OPTION_CARD = -1;
    virtual int GetLocalOptionCardType(int slot) = 0;
    // The object names of the local surface's bank switchers, one per bank
    // of its bank list, in list order (none without a local surface).
    virtual std::vector<std::string> GetLocalSurfaceBankSwitcherNames() = 0;
    // The name of the last show recalled, as the local rack's last show
    // recalled manager holds it.
    virtual std::string GetLastShowRecalledName() = 0;
    // The local rack's audio core: suppression of the editor's local links.
    virtual void SetRackSuppressEditorLocalDependencies(bool suppress, bool localIsMaster) = 0;
    // The local surface: suppression of its local links.
    virtual void SetSurfaceSuppressEditorLocalDependencies(bool suppress) = 0;
    // The IP controller manager holders of the local rack and surface.
    virtual void PostRackInhibitIPControllerConnections(bool inhibit) = 0;
    virtual void PostSurfaceInhibitIPControllerConnections(bool inhibit) = 0;
};
