// "Role Manager": the rack's five role profiles (allowed scene range and
// name of roles 0 to 4) in the rack's non-volatile store, each on its own
// parameter, and the five role scene safe managers that hold each role's
// filter ("Role Scene Safe Manager 1" to "5"; role r uses r + 1). Role 0
// is the role without restrictions: its profile is the default after every
// start and messages cannot change it. Wire form in RoleManagerProtocol.h.
//
// Message-dispatch thread only; construction and NewMixerConfiguration on
// the rack's start-up and reconfiguration paths.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/UserProfile/RoleProfile.h"

#include <memory>

class cNonVolatileStorageManager;
class cSceneSafeManager;

class cRoleManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 18644;
    static constexpr UWORD SENTINEL_END = 29686;
    static constexpr UBYTE ROLE_PROFILE_VERSION_1 = 1;
    static constexpr int NUMBER_OF_ROLES = 5;
    static constexpr int STATUS_LENGTH = 1 + NUMBER_OF_ROLES * (4 + sRoleProfile::MAX_NAME_LENGTH + 1);

    explicit cRoleManager(cNonVolatileStorageManager &storage);
    ~cRoleManager() override;
    cRoleManager(const cRoleManager &) = delete;
    cRoleManager &operator=(const cRoleManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Re-lays each role filter out for the rack's current mixer
    // configuration; sends nothing.
    void NewMixerConfiguration();
    const sRoleProfile &GetRoleProfile(UBYTE role) const;
    // The safe manager of role `role` (0 to 4), else null.
    cSceneSafeManager *GetRoleSceneSafeManager(UBYTE role) const;

    void SetRoleProfile(UBYTE roleId, const cJTNetMessage &message);

private:
    void SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &request);

    UWORD *mBeginSentinel = nullptr;
    sRoleProfile *mProfiles = nullptr;
    UWORD *mEndSentinel = nullptr;
    tNetObjectPtr<cSceneSafeManager> mRoleSafes[NUMBER_OF_ROLES];
};
