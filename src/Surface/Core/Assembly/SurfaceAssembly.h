// The local control surface's software as far as this program carries it:
// one surface root (cSurface), which makes the surface's store, its board
// links, "Surface Identification" and the surface's objects in the surface's
// start-up order, makes what links to the rack once the rack has answered
// (InitialEnquiryComplete), and takes everything down in its own order. The
// application makes one per pass, right after the rack.
//
// Create it, call it and delete it holding the dispatch lock.
#pragma once

#include "Surface/Core/Surface/Surface.h"

#include <memory>
#include <string>

using sSurfaceAssemblyPaths = sSurfaceSetup;

class cSurfaceAssembly
{
public:
    explicit cSurfaceAssembly(const sSurfaceAssemblyPaths &paths);
    ~cSurfaceAssembly();
    cSurfaceAssembly(const cSurfaceAssembly &) = delete;
    cSurfaceAssembly &operator=(const cSurfaceAssembly &) = delete;

    // The rack has answered its enquiry. `rackPrefix` names it: empty for the
    // local rack, "host/" for a remote one. A second call does nothing.
    void InitialEnquiryComplete(const std::string &rackPrefix) { mSurface->InitialEnquiryComplete(rackPrefix); }

    cSurface *GetSurface() const { return mSurface.get(); }
    // What the surface reports of its own hardware: 0, all good, else the
    // code of the board that failed.
    int GetBootStatus() const { return mSurface->GetHardwareFailureCode(); }
    cNonVolatileStorageManager &GetStorage() const { return mSurface->GetStorage(); }
    cSurfaceIdentification *GetIdentification() const { return mSurface->GetIdentification(); }
    cSurfaceRoleManager *GetRoleManager() const { return mSurface->GetRoleManager(); }
    // Null until the rack has answered.
    cSurfaceUserIdentification *GetUserIdentification() const { return mSurface->GetUserIdentification(); }
    cPreferencesManager *GetPreferencesManager() const { return mSurface->GetPreferencesManager(); }

private:
    std::unique_ptr<cSurface> mSurface;
};
