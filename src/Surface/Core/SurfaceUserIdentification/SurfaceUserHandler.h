// What the surface does when its user changes: the part of the surface
// object that the user identification drives.
#pragma once

class cSurfaceUserHandler
{
public:
    virtual ~cSurfaceUserHandler() = default;
    // Locked while nobody is logged in.
    virtual void SetSurfaceLock(bool locked) = 0;
    // Strips and controls re-read the new user's permissions.
    virtual void UserChanged() = 0;
};
