// The local control surface's software as far as this program carries it:
// the surface's non-volatile store and the net objects that live on the
// surface. Some are made with the surface; those that link to the rack are
// made once the rack has answered (InitialEnquiryComplete). Everything goes
// in reverse order of creation. The application makes one per pass, where
// it starts the local surface.
//
// Create it, call it and delete it holding the dispatch lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QString>
#include <memory>
#include <string>

class cNonVolatileStorageManager;
class cPreferencesManager;
class cSurfaceRoleManager;
class cSurfaceUserIdentification;

struct sSurfaceAssemblyPaths
{
    QString mStorageFile;     // the surface's non-volatile store
    QString mPreferencesFile; // the preferences text file
};

class cSurfaceAssembly
{
public:
    // What the surface reports of its own hardware: 0, all good.
    static constexpr int BOOT_STATUS_GOOD = 0;

    explicit cSurfaceAssembly(const sSurfaceAssemblyPaths &paths);
    ~cSurfaceAssembly();
    cSurfaceAssembly(const cSurfaceAssembly &) = delete;
    cSurfaceAssembly &operator=(const cSurfaceAssembly &) = delete;

    // The rack has answered its enquiry. `rackPrefix` names it: empty for the
    // local rack, "host/" for a remote one. A second call does nothing.
    void InitialEnquiryComplete(const std::string &rackPrefix);

    int GetBootStatus() const { return BOOT_STATUS_GOOD; }
    cNonVolatileStorageManager &GetStorage() const { return *mStorage; }
    cSurfaceRoleManager *GetRoleManager() const { return mRoleManager.get(); }
    // Null until the rack has answered.
    cSurfaceUserIdentification *GetUserIdentification() const { return mUserIdentification.get(); }
    cPreferencesManager *GetPreferencesManager() const { return mPreferencesManager.get(); }

private:
    QString mPreferencesFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSurfaceRoleManager> mRoleManager;
    tNetObjectPtr<cSurfaceUserIdentification> mUserIdentification;
    tNetObjectPtr<cPreferencesManager> mPreferencesManager;
};
