// "Editor User Login Manager": mirrors the ten user profiles of the
// connected mix rack (index 0 is the administrator) through one-way sync
// links from the rack's "User Profile Manager", so that the editor can offer
// the unit's active users and check the password typed for one of them.
//
// Threads: profiles arrive on the dispatch thread and are read on the GUI
// thread; both go through the profile lock. The signals are emitted on the
// dispatch thread, outside the lock. Create and delete on the GUI thread
// under the dispatch lock. The received password values are kept only to
// compare with; they are never traced or stored elsewhere.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/UserProfile/UserProfile.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <array>
#include <string>

extern const char *const EDITOR_USER_LOGIN_MANAGER_NAME; // "Editor User Login Manager"

// One active user as the user interface lists it.
struct cUserProfileLoginInfo
{
    cUserProfileLoginInfo() = default;
    cUserProfileLoginInfo(UWORD userIndex, const cUserProfile &profile);

    UWORD mUserIndex = 0;
    QString mUserName;
    bool mHasPushPermission = false;
};

class cRemoteUserLoginManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_USERS = 10;
    static constexpr UWORD P_FIRST_PROFILE = 0x1000;
    // The permission to push the editor's settings to the unit.
    static constexpr eUserPermissions PUSH_SETTINGS_PERMISSION = eUserPermissions(40);

    explicit cRemoteUserLoginManager(QObject *parent = nullptr);
    ~cRemoteUserLoginManager() override;
    cRemoteUserLoginManager(const cRemoteUserLoginManager &) = delete;
    cRemoteUserLoginManager &operator=(const cRemoteUserLoginManager &) = delete;

    // Links (or with `remove` unlinks) the unit's ten profiles to this
    // object's parameters, each with sync.
    void CreateConnection(const std::string &remotePrefix, UBYTE remove);

    void EntrypointMessage(cJTNetMessage &message) override;

    // Any thread. A user above 9 is traced "User %d out of range" and gives
    // the safe answer (false, or 0).
    bool UserIsActive(UWORD user) const;
    bool UserHasPassword(UWORD user) const;
    ULONG UserPasswordHash(UWORD user) const;
    bool OnlyAdminActive() const;
    // True when the user has no password or the text's value matches.
    bool CheckPassword(const QString &password, UWORD user) const;
    QList<cUserProfileLoginInfo> GetActiveUsers() const;

signals:
    void AllUserProfilesReceived();
    void ActiveUsersUpdated();

private:
    static bool InRange(UWORD user);

    mutable QMutex mMutex;
    std::array<cUserProfile, NUMBER_OF_USERS> mProfiles; // under mMutex
    std::array<bool, NUMBER_OF_USERS> mReceived{};       // under mMutex
};
