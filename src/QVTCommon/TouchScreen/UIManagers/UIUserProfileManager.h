// The screens' mirror of the users, "UI User Profile Manager": copies of the
// ten profiles and of the current and previous user, logins checked against
// the password value, profile edits sent to the rack, and Qt signals for
// every change of user, profile or permission.
//
// Threads: messages and ticks on the dispatch thread; LoginUser and
// SetUserProfile on the GUI thread; getters on any thread (they copy under
// the profile lock). Signals are emitted on the thread that caused them.
// Lock order: profile mutex before send mutex; the tick only tries the send
// mutex, so the dispatch thread never waits for the GUI.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/UserProfile/UserProfile.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <array>
#include <string>

Q_DECLARE_METATYPE(eUserPermissions)

class cUserLoginListener;

class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_USERS = UserProfileManagerProtocol::NUMBER_OF_USERS;
    static constexpr UWORD NO_USER = UserProfileManagerProtocol::NO_USER;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 13;
    static constexpr UWORD PARAM_CURRENT_USER = 0x1000;
    static constexpr UWORD PARAM_PREVIOUS_USER = 0x1001;
    static constexpr UWORD PARAM_FIRST_PROFILE = 0x1002;
    static constexpr UWORD PARAM_PERMISSION_BLOCKED = 0x100C;
    static constexpr int PERMISSION_BLOCKED_POPUP_MS = 2500;
    static constexpr int PERMISSION_BLOCKED_POPUP_KIND = 1;
    static const char *const OBJECT_NAME; // "UI User Profile Manager"

    // The prefixes name the units' objects ("host/" or "" for this process).
    // Takes the dispatch lock for its own registration and links.
    explicit cUIUserProfileManager(const char *rackPrefix, const char *surfacePrefix = "");
    ~cUIUserProfileManager() override;

    // GUI thread. True when the profile is active and the value matches; the
    // login reaches the surface on the next tick.
    bool LoginUser(UWORD id, ULONG passwordValue, cUserLoginListener *listener);

    // Copies. 0xFFFF gives the logged-out profile; unknown ids are traced
    // and give profile 0.
    cUserProfile GetUserProfile(UWORD id) const;
    cUserProfile GetCurrentUserProfile() const;
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    UWORD GetCurrentUserID() const;
    UWORD GetPreviousUserID() const;
    bool IsInquiryComplete() const;
    bool CurrentUserNeedsLogin() const;
    bool LoginWillCauseSceneRecall(UWORD id) const;

    // GUI thread. Stores an edit and sends it to the rack on the next tick;
    // an equal profile or an unknown id changes nothing.
    void SetUserProfile(UWORD id, const cUserProfile &profile);

    void EmitChangedPermissions(const cUserProfile *oldProfile, const cUserProfile *newProfile);
    void SignalCurrentUserIDChangesToNetwork(UWORD id);
    void SignalUserProfileChangesToNetwork(UWORD id);
    // Dispatch thread or under the dispatch lock: send at once.
    void SendUserIDMessage(UWORD id);
    void SendUserProfileMessage(UWORD id);
    void ChangedCurrentUserID(UWORD oldId);
    void UpdateInquiryComplete();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

signals:
    void UserProfileChanged(UWORD id);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD id);
    void CurrentUserChanged(UWORD id);
    void PermissionChanged(bool granted, eUserPermissions permission);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();
    // To the popup manager's timed popup (text, milliseconds, kind); the
    // UI manager holder connects it to its notification popup proxy.
    void NewTimedPopup(const QString &text, int milliseconds, int kind);

public slots:
    void SurfacePermissionBlocked();

private:
    void CreateStaticAssignments();
    void NewUserIDMessage(cJTNetMessage &message);
    void NewUserProfileMessage(cJTNetMessage &message, UWORD id);
    const cUserProfile &ProfileLocked(UWORD id) const; // caller holds mProfileMutex
    static bool ValidId(UWORD id);

    std::string mRackPrefix;
    std::string mSurfacePrefix;

    mutable QMutex mProfileMutex;
    UWORD mPreviousUserId = NO_USER;
    UWORD mCurrentUserId = NO_USER;
    cUserProfile mLoggedOutProfile;
    std::array<cUserProfile, NUMBER_OF_USERS> mProfiles;
    bool mUserIdReceived = false;
    std::array<bool, NUMBER_OF_USERS> mProfileReceived{};
    bool mInquiryComplete = false;

    QMutex mSendMutex;
    bool mUserIdToSend = false;
    std::array<bool, NUMBER_OF_USERS> mProfileToSend{};
    bool mPending = false;
};
