// The surface's current role, "Surface Role Manager": kept in non-volatile
// storage across restarts, linked to that role's profile on the rack's role
// manager, and owner of the five per-role scene safe managers.
//
// Dispatch thread, or a thread holding the dispatch lock, for every call.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/UserProfile/RoleProfile.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class cNonVolatileStorageManager;
class cSurfaceRoleHandler;

class cSurfaceRoleManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 4803; // 0x12C3
    static constexpr UWORD SENTINEL_END = 5294;       // 0x14AE
    static constexpr UBYTE SURFACE_ROLE_MANAGER_VERSION1 = 1;
    static constexpr UWORD PARAM_ROLE = RoleManagerProtocol::SURFACE_PARAM_ROLE;
    static constexpr UWORD PARAM_ROLE_PROFILE = RoleManagerProtocol::SURFACE_PARAM_ROLE_PROFILE;
    static const char *const OBJECT_NAME;         // "Surface Role Manager"
    static const char *const SCENE_SAFE_NAME;     // "Surface Role Scene Safe Manager %d"
    static const char *const RACK_ROLE_MANAGER;   // "Role Manager"

    // Makes one role's scene safe manager; installed by the scene manager
    // subsystem before any surface is built. Without one, roles have no
    // scene safe managers of their own.
    using tSceneSafeManagerFactory =
        std::function<tNetObjectPtr<cNetObject>(const char *name, cNonVolatileStorageManager &storage)>;
    static void SetSceneSafeManagerFactory(tSceneSafeManagerFactory factory);

    // `surface` may be null. `rackPrefix` names the rack ("host/" or "").
    cSurfaceRoleManager(cSurfaceRoleHandler *surface, cNonVolatileStorageManager &storage,
                        const char *rackPrefix = "");
    ~cSurfaceRoleManager() override;
    cSurfaceRoleManager(const cSurfaceRoleManager &) = delete;
    cSurfaceRoleManager &operator=(const cSurfaceRoleManager &) = delete;

    // Links to the stored role's profile on the rack.
    void Init();
    void ChangeLink(UBYTE role, bool remove);
    void CreateLink(UBYTE role) { ChangeLink(role, false); }
    void BreakLink(UBYTE role) { ChangeLink(role, true); }

    UBYTE GetCurrentRoleID() const;
    const sRoleProfile &GetCurrentRoleProfile() const { return mCurrentRoleProfile; }
    bool IsSceneAllowed(UWORD scene) const { return mCurrentRoleProfile.IsSceneAllowed(scene); }
    cNetObject *GetSceneSafeManager(UBYTE role) const;

    // Change the role without telling the listeners of 0x1000.
    void SetCurrentRoleID(UBYTE role);
    void SetCurrentRoleID(const cJTNetMessage &message);
    // Back to role 0, and tell the listeners; nothing when already there.
    void ForceNoRole();
    void SendRoleIDMessage();
    void SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &message);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // False (traced) for a role above 4.
    bool ChangeRole(UBYTE role);
    void StoreRole(UBYTE role);

    cSurfaceRoleHandler *mSurface;
    std::string mRackPrefix;
    sRoleProfile mCurrentRoleProfile;
    UBYTE *mRegion; // sentinel (2), role (1), sentinel (2)
    std::array<tNetObjectPtr<cNetObject>, sRoleProfile::NUMBER_OF_ROLES> mSceneSafeManagers;
};
