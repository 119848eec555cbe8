// The local mix rack's software as far as this program carries it: the
// rack's non-volatile store and the net objects that live on the rack, made
// in the rack's start-up order and taken down in reverse. The application
// makes one per pass, where it starts the local rack.
//
// Create and delete it holding the dispatch lock: the dispatch thread may be
// handing messages to its objects.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QString>
#include <memory>

class cNonVolatileStorageManager;
class cUserProfileManager;
class cZKIdentification;

struct sRackAssemblyPaths
{
    QString mStorageFile;        // the rack's non-volatile store
    QString mUserProfilesFolder; // the user profile files, ending with a separator
};

class cRackAssembly
{
public:
    explicit cRackAssembly(const sRackAssemblyPaths &paths);
    ~cRackAssembly();
    cRackAssembly(const cRackAssembly &) = delete;
    cRackAssembly &operator=(const cRackAssembly &) = delete;

    cNonVolatileStorageManager &GetStorage() const { return *mStorage; }
    cZKIdentification *GetIdentification() const { return mIdentification.get(); }
    // 0: the rack booted.
    int GetBootStatus() const { return mBootStatus; }
    cUserProfileManager *GetUserProfileManager() const { return mUserProfileManager.get(); }

private:
    int mBootStatus = 0;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mIdentification;
    tNetObjectPtr<cUserProfileManager> mUserProfileManager;
};
