// What the remote connection manager asks of the editor's own (local) rack
// and surface: to synchronise their scene managers with a unit's (and to
// count the scenes still to come) or to stop, to switch the suppression of
// their local links, to pass the IP controller inhibit flags to their
// controller holders, to report a completed show to the surface's show
// file manager, to name the last show the rack recalled and the surface's
// bank switchers. The base class answers for a program whose local units
// have none of these parts: each request does nothing. One accessor is installed for the process; the
// caller keeps it alive while installed. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <vector>

class cRemoteConnectionLocalSystem
{
public:
    virtual ~cRemoteConnectionLocalSystem() = default;

    // The accessor in force; never null (the base class when none is set).
    static cRemoteConnectionLocalSystem *Instance();
    // Null restores the base class.
    static void Install(cRemoteConnectionLocalSystem *accessor);

    // The local surface's and rack's scene managers and the surface's scene
    // manager intermediate stop synchronising with any unit.
    virtual void ClearRemoteSceneManagers() {}
    // The local surface's scene manager and scene manager intermediate
    // follow the unit's objects of these full names.
    virtual void SetRemoteSurfaceSceneManagers(const std::string & /*sceneManager*/,
                                               const std::string & /*intermediate*/, bool /*localIsMaster*/)
    {
    }
    // The local rack's scene manager follows the unit's of this full name.
    virtual void SetRemoteRackSceneManager(const std::string & /*sceneManager*/, bool /*localIsMaster*/) {}
    // Scenes each scene manager has still to synchronise.
    virtual UWORD GetRackScenesRemainingToSync() { return 0; }
    virtual UWORD GetSurfaceScenesRemainingToSync() { return 0; }
    // The local surface's show file manager reports a completed show
    // (caller holds the dispatch lock).
    virtual void SendShowCompleteMessage(const std::string & /*showName*/) {}
    // The type of the card in the editor's own option card slot (0 to 4 of
    // its user-interface option card manager), NO_OPTION_CARD when empty.
    static constexpr int NO_OPTION_CARD = -1;
    virtual int GetLocalOptionCardType(int /*slot*/) { return NO_OPTION_CARD; }
    // The object names of the local surface's bank switchers, one per bank
    // of its bank list, in list order (none without a local surface).
    virtual std::vector<std::string> GetLocalSurfaceBankSwitcherNames() { return {}; }
    // The name of the last show recalled, as the local rack's last show
    // recalled manager holds it.
    virtual std::string GetLastShowRecalledName() { return std::string(); }
    // The local rack's audio core: suppression of the editor's local links.
    virtual void SetRackSuppressEditorLocalDependencies(bool /*suppress*/, bool /*localIsMaster*/) {}
    // The local surface: suppression of its local links.
    virtual void SetSurfaceSuppressEditorLocalDependencies(bool /*suppress*/) {}
    // The IP controller manager holders of the local rack and surface.
    virtual void PostRackInhibitIPControllerConnections(bool /*inhibit*/) {}
    virtual void PostSurfaceInhibitIPControllerConnections(bool /*inhibit*/) {}
};
