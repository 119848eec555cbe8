#include "QVTEditor/RemoteConnection/RemoteUserLoginManager.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

#include <algorithm>

const char *const EDITOR_USER_LOGIN_MANAGER_NAME = "Editor User Login Manager";

namespace RemoteUserLoginManagerDetail
{
const char *const REMOTE_PROFILE_MANAGER_NAME = UserProfileManagerProtocol::OBJECT_NAME;
}

cUserProfileLoginInfo::cUserProfileLoginInfo(UWORD userIndex, const cUserProfile &profile)
    : mUserIndex(userIndex)
    , mUserName(profile.GetName())
    , mHasPushPermission(profile.HasPermission(cRemoteUserLoginManager::PUSH_SETTINGS_PERMISSION))
{
}

cRemoteUserLoginManager::cRemoteUserLoginManager(QObject *parent)
    : QObject(parent)
    , cNetObject(EDITOR_USER_LOGIN_MANAGER_NAME, NUMBER_OF_USERS)
{
}

cRemoteUserLoginManager::~cRemoteUserLoginManager()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cRemoteUserLoginManager::CreateConnection(const std::string &remotePrefix, UBYTE remove)
{
    for (UWORD n = 0; n < NUMBER_OF_USERS; ++n)
    {
        sRemoteLink link;
        link.mSource = remotePrefix + RemoteUserLoginManagerDetail::REMOTE_PROFILE_MANAGER_NAME;
        link.mSourceParameter = UWORD(P_FIRST_PROFILE + n);
        link.mDestination = EDITOR_USER_LOGIN_MANAGER_NAME;
        link.mDestinationParameter = UWORD(P_FIRST_PROFILE + n);
        link.mSync = 1;
        link.mRemove = remove;
        QueueRemoteLink(link, false);
    }
}

void cRemoteUserLoginManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < P_FIRST_PROFILE || message.mMethod >= P_FIRST_PROFILE + NUMBER_OF_USERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const size_t user = size_t(message.mMethod - P_FIRST_PROFILE);
    cUserProfile profile;
    if (!cUserProfile::TryUnpackJTNetMessage(message, profile))
        return; // traced by the unpacking
    bool all = false;
    {
        QMutexLocker lock(&mMutex);
        mProfiles[user] = profile;
        mReceived[user] = true;
        all = std::all_of(mReceived.begin(), mReceived.end(), [](bool received) { return received; });
    }
    if (all)
    {
        emit AllUserProfilesReceived();
        emit ActiveUsersUpdated();
    }
}

bool cRemoteUserLoginManager::InRange(UWORD user)
{
    if (user < NUMBER_OF_USERS)
        return true;
    ERR_TRACE("User %d out of range", int(user));
    return false;
}

bool cRemoteUserLoginManager::UserIsActive(UWORD user) const
{
    if (!InRange(user))
        return false;
    QMutexLocker lock(&mMutex);
    return mProfiles[user].IsActive();
}

bool cRemoteUserLoginManager::UserHasPassword(UWORD user) const
{
    return InRange(user) && UserPasswordHash(user) != EMPTY_PASSWORD_HASH;
}

ULONG cRemoteUserLoginManager::UserPasswordHash(UWORD user) const
{
    if (!InRange(user))
        return 0;
    QMutexLocker lock(&mMutex);
    return mProfiles[user].GetPasswordValue();
}

bool cRemoteUserLoginManager::OnlyAdminActive() const
{
    QMutexLocker lock(&mMutex);
    return std::none_of(mProfiles.begin() + 1, mProfiles.end(),
                        [](const cUserProfile &profile) { return profile.IsActive(); });
}

bool cRemoteUserLoginManager::CheckPassword(const QString &password, UWORD user) const
{
    if (!InRange(user))
        return false;
    const ULONG hash = UserPasswordHash(user);
    if (hash == EMPTY_PASSWORD_HASH)
        return true;
    // 0 is what an over-long text gives: it must not open a profile whose
    // value happens to be 0.
    const ULONG typed = cPasswordText::PasswordValue(password);
    return typed != 0 && hash == typed;
}

QList<cUserProfileLoginInfo> cRemoteUserLoginManager::GetActiveUsers() const
{
    QList<cUserProfileLoginInfo> users;
    QMutexLocker lock(&mMutex);
    for (UWORD user = 0; user < NUMBER_OF_USERS; ++user)
        if (mProfiles[user].IsActive())
            users.append(cUserProfileLoginInfo(user, mProfiles[user]));
    return users;
}
