#include "RirizOdu/Core/Assembly/RackAssembly.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"

cRackAssembly::cRackAssembly(const sRackAssemblyPaths &paths)
    : mStorage(std::make_unique<cNonVolatileStorageManager>(paths.mStorageFile,
                                                             cNonVolatileStorageManager::RACK_STORE_SIZE, false, false))
    , mUserProfileManager(MakeNetObject<cUserProfileManager>(false, paths.mUserProfilesFolder))
{
}

cRackAssembly::~cRackAssembly()
{
    // Reverse order of creation; the store goes last, after every object
    // that holds a region of it.
    mUserProfileManager.reset();
    mStorage.reset();
}
