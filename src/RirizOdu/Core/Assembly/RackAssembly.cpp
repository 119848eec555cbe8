#include "RirizOdu/Core/Assembly/RackAssembly.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace RackAssemblyDetail
{
// The device text of a rack without its hardware link, as on a desktop.
constexpr const char *NO_DEVICE_TEXT = "No Device";
} // namespace RackAssemblyDetail

cRackAssembly::cRackAssembly(const sRackAssemblyPaths &paths)
    : mStorage(std::make_unique<cNonVolatileStorageManager>(paths.mStorageFile,
                                                             cNonVolatileStorageManager::RACK_STORE_SIZE, false, false))
    // The identification's region comes first in the store, and every later
    // object may read the configurations it holds.
    , mIdentification(MakeNetObject<cZKIdentification>(*mStorage))
    , mUserProfileManager(MakeNetObject<cUserProfileManager>(false, paths.mUserProfilesFolder))
{
    mIdentification->SetBootStatus(mBootStatus);
    mIdentification->SetDSPVersion(RackAssemblyDetail::NO_DEVICE_TEXT);
}

cRackAssembly::~cRackAssembly()
{
    // Reverse order of creation; the store goes last, after every object
    // that holds a region of it.
    mUserProfileManager.reset();
    mIdentification.reset();
    mStorage.reset();
}
