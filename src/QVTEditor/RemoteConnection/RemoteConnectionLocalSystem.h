// What the remote connection manager asks of the editor's own (local) rack
// and surface: to stop synchronising their scene managers with a unit, to
// switch the suppression of their local links, and to pass the IP
// controller inhibit flags to their controller holders. The base class
// answers for a program whose local units have none of these parts: each
// request does nothing. One accessor is installed for the process; the
// caller keeps it alive while installed. GUI thread.
#pragma once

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
    // The local rack's audio core: suppression of the editor's local links.
    virtual void SetRackSuppressEditorLocalDependencies(bool /*suppress*/, bool /*localIsMaster*/) {}
    // The local surface: suppression of its local links.
    virtual void SetSurfaceSuppressEditorLocalDependencies(bool /*suppress*/) {}
    // The IP controller manager holders of the local rack and surface.
    virtual void PostRackInhibitIPControllerConnections(bool /*inhibit*/) {}
    virtual void PostSurfaceInhibitIPControllerConnections(bool /*inhibit*/) {}
};
