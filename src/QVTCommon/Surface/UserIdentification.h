// Who is logged in on a unit and what they may do. Receives the ten user
// profiles from the rack's user profile manager, logs a user in on a message
// to parameter 0x1000, and after start logs the saved user in by itself
// when that user has no password. Derived classes keep the saved user and
// act on logins (scene recall, unlocking).
//
// Dispatch thread, or a thread holding the dispatch lock, for every call.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/UserProfile/UserProfile.h"

#include <array>
#include <string>

class cUserIdentification : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_USERS = UserIdentificationProtocol::NUMBER_OF_USERS;
    static constexpr UWORD NO_USER = UserIdentificationProtocol::NO_USER;

    static constexpr UWORD PARAM_CURRENT_USER = UserIdentificationProtocol::PARAM_CURRENT_USER;
    static constexpr UWORD PARAM_PREVIOUS_USER = UserIdentificationProtocol::PARAM_PREVIOUS_USER;
    static constexpr UWORD PARAM_FIRST_PROFILE = UserIdentificationProtocol::PARAM_FIRST_PROFILE;
    static constexpr UWORD PARAM_SCENE_RECALL = UserIdentificationProtocol::PARAM_SCENE_RECALL;
    static constexpr UWORD PARAM_PERMISSION_BLOCKED = UserIdentificationProtocol::PARAM_PERMISSION_BLOCKED;

    cUserIdentification(const char *name, const char *profileManagerName, UWORD parameterCount);
    ~cUserIdentification() override;

    // Saved and previous user from LoadSavedUserID(), then the profile links.
    void Init();
    void CreateAssignments();

    // False while nobody is logged in, before all profiles arrived, and for
    // an unknown permission.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    // Null while nobody is logged in or before all profiles arrived.
    const cUserProfile *GetCurrentUserProfile() const;
    UWORD GetCurrentUserID() const { return mCurrentUserId; }
    UWORD GetPreviousUserID() const { return mPreviousUserId; }
    UWORD GetSavedUserID() const { return mSavedUserId; }
    bool IsInquiryComplete() const { return mInquiryComplete; }

    // Tells the listeners of 0x100D that a control was refused.
    void PermissionBlocked();
    void UpdateCurrentUserID(UWORD id);
    void NewUserProfileMessage(const cJTNetMessage &message, UWORD id);
    void UpdateInitialInquiryComplete();

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

protected:
    virtual UWORD LoadSavedUserID() { return 0; }
    virtual void SaveUserID(UWORD) {}
    // forced: the first login after start, which is announced without being
    // a change of user.
    virtual void UserIDChanged(UWORD, bool) {}
    virtual void UserValidityChanged(bool) {}
    virtual void UserProfileChangedAfterInquiry(UWORD) {}
    virtual void InitialInquiryComplete();

    const cUserProfile &Profile(UWORD id) const { return mProfiles[id]; }
    void SendUserIDTo(UWORD connectionId, UWORD handle, UWORD method, UWORD id);

private:
    UWORD mSavedUserId = 0;
    UWORD mCurrentUserId = NO_USER;
    UWORD mPreviousUserId = NO_USER;
    std::array<bool, NUMBER_OF_USERS> mReceived{};
    bool mInquiryComplete = false;
    bool mFirstNotification = true;
    std::string mProfileManagerName;
    std::array<cUserProfile, NUMBER_OF_USERS> mProfiles;
};
