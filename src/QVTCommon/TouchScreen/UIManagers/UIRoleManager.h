// The screens' mirror of the roles, "UI Role Manager": the surface's current
// role and all five role profiles, with the current role's scene range on
// two parameters (counted from 1) for the controls that edit it.
//
// Threads: every change happens on the dispatch thread (the post operations
// only queue a message to this object); getters on any thread return copies
// under the state lock. Signals are emitted on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/UserProfile/RoleProfile.h"

#include <QMutex>
#include <QObject>
#include <array>
#include <string>

class cUIRoleManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr UWORD PARAM_ROLE = 0x1000;
    static constexpr UWORD PARAM_START = 0x1001;
    static constexpr UWORD PARAM_END = 0x1002;
    static constexpr UWORD PARAM_FIRST_PROFILE = 0x1003;
    static const char *const OBJECT_NAME; // "UI Role Manager"

    // The first argument is not used. The prefixes name the units' objects
    // ("host/" or "" for this process). Takes the dispatch lock itself.
    explicit cUIRoleManager(const char *unused, const char *rackPrefix = "", const char *surfacePrefix = "");
    ~cUIRoleManager() override;

    UBYTE GetCurrentRoleID() const;
    sRoleProfile GetCurrentRoleProfile() const;
    sRoleProfile GetRoleProfile(UBYTE role) const;
    UWORD GetCurrentRoleAllowedScenesStartNumber() const;
    UWORD GetCurrentRoleAllowedScenesEndNumber() const;
    UWORD GetRoleAllowedScenesStartNumber(UBYTE role) const;
    UWORD GetRoleAllowedScenesEndNumber(UBYTE role) const;
    bool IsSceneAllowed(UWORD scene) const;

    // Any thread: queue the change to this object, so it is handled exactly
    // like one from the network.
    void PostCurrentRoleID(UBYTE role);
    void PostRoleProfile(UBYTE role, const sRoleProfile &profile);

    // Dispatch thread or under the dispatch lock.
    void SendStartSceneMessage(UWORD scene);
    void SendEndSceneMessage(UWORD scene);
    void SendRoleProfileMessage(UBYTE role);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void CurrentRoleIDChanged(UBYTE role);
    void RoleProfileChanged(UBYTE role);

private:
    // Each false means refused (traced); a refused change is not passed on.
    bool NewRoleID(const cJTNetMessage &message);
    bool NewStart(const cJTNetMessage &message);
    bool NewEnd(const cJTNetMessage &message);
    bool NewRoleProfile(const cJTNetMessage &message, UBYTE role);
    void SendSceneNumber(UWORD method, UWORD scene);
    static UBYTE CheckedRole(UBYTE role);
    static UWORD CountedFromOne(UWORD scene);

    mutable QMutex mMutex; // guards the role and the profiles
    UBYTE mCurrentRole = sRoleProfile::NO_ROLE;
    std::array<sRoleProfile, sRoleProfile::NUMBER_OF_ROLES> mProfiles;
};
