// A real UI user profile manager for GUI tests, registered with the UI
// manager holder, with the rack's and the surface's profile objects it
// links to standing by on the same core. Nobody is logged in at first (the
// logged-out profile holds every permission); Refuse logs a user (1 by
// default) in with a profile that lacks the given permissions.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "Support/CoreHarness.h"

#include <initializer_list>
#include <memory>

class cPermissionProfiles
{
public:
    // Caller holds the dispatch lock.
    cPermissionProfiles()
    {
        mRack = std::make_unique<cProbe>(UserProfileManagerProtocol::OBJECT_NAME, 0x20);
        mSurface = std::make_unique<cProbe>(UserIdentificationProtocol::SURFACE_OBJECT_NAME, 0x20);
        mManager = MakeNetObject<cUIUserProfileManager>("", "");
        cUIManagerHolder::Instance()->SetUserProfileManager(mManager.get());
    }
    ~cPermissionProfiles()
    {
        cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
        cSyscallPollLocker lock;
        mManager.reset();
        mSurface.reset();
        mRack.reset();
    }
    cPermissionProfiles(const cPermissionProfiles &) = delete;
    cPermissionProfiles &operator=(const cPermissionProfiles &) = delete;

    // GUI thread. Another user logged in after the first changes the
    // current permissions, which the same user's new profile would not.
    void Refuse(std::initializer_list<int> permissions, UWORD user = 1)
    {
        cUserProfile profile;
        profile.SetActive(true);
        for (int permission : permissions)
            profile.SetPermission(false, eUserPermissions(permission));
        mManager->SetUserProfile(user, profile);
        mManager->LoginUser(user, profile.GetPasswordValue(), nullptr);
    }
    cUIUserProfileManager *Manager() const { return mManager.get(); }

private:
    std::unique_ptr<cProbe> mRack;
    std::unique_ptr<cProbe> mSurface;
    tNetObjectPtr<cUIUserProfileManager> mManager;
};
