#include "Surface/Core/Assembly/SurfaceAssembly.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

cSurfaceAssembly::cSurfaceAssembly(const sSurfaceAssemblyPaths &paths)
    : mPreferencesFile(paths.mPreferencesFile)
    , mStorage(std::make_unique<cNonVolatileStorageManager>(
          paths.mStorageFile, cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, false))
    // No surface hardware in this program: nothing to lock or to re-read
    // when the user or the role changes.
    , mRoleManager(MakeNetObject<cSurfaceRoleManager>(nullptr, *mStorage))
{
}

cSurfaceAssembly::~cSurfaceAssembly()
{
    mPreferencesManager.reset();
    mUserIdentification.reset();
    mRoleManager.reset();
    mStorage.reset();
}

void cSurfaceAssembly::InitialEnquiryComplete(const std::string &rackPrefix)
{
    if (mUserIdentification)
        return;
    mRoleManager->Init();
    const std::string profileManager = rackPrefix + UserProfileManagerProtocol::OBJECT_NAME;
    mUserIdentification = MakeNetObject<cSurfaceUserIdentification>(nullptr, mStorage.get(), profileManager.c_str());
    mUserIdentification->Init();
    // No switch and LED board: the PEQ width latch has no key to light.
    mPreferencesManager = MakeNetObject<cPreferencesManager>(nullptr, mPreferencesFile);
}
