// The user and password of a connection attempt, and the log-in.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

// ------------------------------------------------------------ user and password

void cRemoteConnectionManager::Connecting_GettingUserProfilesStateEntered()
{
    {
        // The old login manager is deleted and the new one made under one lock, and the block
        // releases it before the connections are made. On a first attempt the pointer is null and
        // the delete does nothing.
        cSyscallPollLocker lock;
        delete mUserLoginManager;
        mUserLoginManager = new cRemoteUserLoginManager(this);
    }
    // Queued: the password step may delete the login manager, which must
    // not happen inside its own message handler.
    connect(mUserLoginManager, &cRemoteUserLoginManager::AllUserProfilesReceived, this,
            &cRemoteConnectionManager::AllUserProfilesReceivedSignal, Qt::QueuedConnection);
    connect(mUserLoginManager, &cRemoteUserLoginManager::ActiveUsersUpdated, this,
            &cRemoteConnectionManager::ActiveUsersUpdated, Qt::QueuedConnection);
    // Comes after both connects, so no profile or user update can arrive before someone listens.
    mUserLoginManager->CreateConnection(mStageBoxHost.toStdString() + "/", 0);
}

void cRemoteConnectionManager::Connecting_SelectingUserStateEntered()
{
    // With nothing to choose from, user 0 is taken and the same signal is sent as after a choice
    // on the screen, so the following steps need not tell the two apart.
    if (mUserLoginManager == nullptr || mUserLoginManager->OnlyAdminActive())
    {
        mSelectedUser = 0;
        emit UserSelectedSignal();
        return;
    }
    emit UserSelectionRequested();
}

void cRemoteConnectionManager::SetSelectedUser(UWORD user)
{
    // A refused number sends no signal, so the attempt goes on waiting for a choice. UWORD has no
    // negative values, so the upper bound is enough.
    if (user >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User %d out of range", int(user));
        return;
    }
    mSelectedUser = user;
    emit UserSelectedSignal();
}

void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered()
{
    if (mSelectedUser >= NUMBER_OF_USERS)
        ERR_TRACE("User %d out of range", int(mSelectedUser));
    else if (mUserLoginManager != nullptr && mUserLoginManager->UserHasPassword(mSelectedUser))
    {
        // The login manager is kept here because CheckPassword still needs it. UserLoginResult
        // deletes it.
        emit PasswordRequested();
        return;
    }
    DeleteUserLoginManager();
    emit PasswordOkSignal();
}

bool cRemoteConnectionManager::CheckPassword(const QString &password)
{
    if (mUserLoginManager == nullptr)
        return true;
    if (mSelectedUser >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User %d out of range", int(mSelectedUser));
        return false;
    }
    // Gives only the verdict: no signal is sent and nothing is deleted. Moving the attempt on is
    // left to UserLoginResult.
    return mUserLoginManager->CheckPassword(password, mSelectedUser);
}

void cRemoteConnectionManager::UserLoginResult(bool result)
{
    DeleteUserLoginManager();
    if (result)
        emit PasswordOkSignal();
}

// Clearing the pointer matters as much as the delete: the other methods test it for null, and a
// second call then does nothing.
void cRemoteConnectionManager::DeleteUserLoginManager()
{
    cSyscallPollLocker lock;
    delete mUserLoginManager;
    mUserLoginManager = nullptr;
}

// Returns a list by value. After the password step it is empty, so a caller that wants the users
// later has to keep its copy.
QList<cUserProfileLoginInfo> cRemoteConnectionManager::GetActiveUsers() const
{
    return mUserLoginManager != nullptr ? mUserLoginManager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
}

void cRemoteConnectionManager::Connecting_LogInUserStateEntered()
{
    LogUserIn(mSelectedUser);
    emit UserLoggedInSignal();
}

void cRemoteConnectionManager::LogUserIn(UWORD user)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        ERR_TRACE("UIManagerHolder null");
        return;
    }
    if (holder->GetUserProfileManager() == nullptr)
    {
        ERR_TRACE("UIUserProfileManager null");
        return;
    }
    // LoginUser wants a password value, and it is taken from the profile held by the local profile
    // manager. The text typed by the user is not used at this point.
    const ULONG hash = holder->GetUserProfileManager()->GetUserProfile(user).GetPasswordValue();
    holder->GetUserProfileManager()->LoginUser(user, hash, nullptr);
}
