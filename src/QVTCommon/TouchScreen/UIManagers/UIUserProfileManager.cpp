/*
 * Keeps the screens' copy of the users in step with the rack and the surface. Incoming words reach
 * EntrypointMessage, which stores them under the profile mutex and, for the current user and the
 * profiles, emits the Qt signals that follow from the change. Local logins and profile edits go
 * the other way: they change the copy, raise a flag under the send mutex, and ActionTick publishes
 * the flagged values later. Signals and listener calls are made with neither mutex held, because
 * the getters lock the profile mutex and a directly connected receiver calling one would otherwise
 * block on itself.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UserLoginListener.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <QMetaType>
#include <QMutexLocker>


const char *const cUIUserProfileManager::OBJECT_NAME = "UI User Profile Manager";

// A null prefix becomes an empty one, since a std::string cannot be built from a null pointer.
cUIUserProfileManager::cUIUserProfileManager(const char *rackPrefix, const char *surfacePrefix)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true),
      mRackPrefix(rackPrefix ? rackPrefix : ""), mSurfacePrefix(surfacePrefix ? surfacePrefix : "")
{
    // Queued connections copy their arguments by registered type name, so both names must be known
    // before a signal carrying them crosses threads.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    mProfiles[0].CreateAdminProfile();
    // The signal is emitted while a message is being handled; queueing it makes the slot, and so
    // the popup signal, run in the thread this object lives in.
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    cSyscallPollLocker lock;
    CreateStaticAssignments();
}

cUIUserProfileManager::~cUIUserProfileManager() = default;

// The current user and the ten profiles, linked here with both flags true, are exactly what
// UpdateInquiryComplete waits for. The previous user and the blocked notice do not count towards
// it.
void cUIUserProfileManager::CreateStaticAssignments()
{
    const std::string identification = mSurfacePrefix + UserIdentificationProtocol::SURFACE_OBJECT_NAME;
    RequestParameterLink(identification, UserIdentificationProtocol::PARAM_CURRENT_USER, OBJECT_NAME,
                         PARAM_CURRENT_USER, true, true);
    RequestParameterLink(identification, UserIdentificationProtocol::PARAM_PREVIOUS_USER, OBJECT_NAME,
                         PARAM_PREVIOUS_USER, true, false);
    RequestParameterLink(identification, UserIdentificationProtocol::PARAM_PERMISSION_BLOCKED, OBJECT_NAME,
                         PARAM_PERMISSION_BLOCKED, false, false);
    const std::string manager = mRackPrefix + UserProfileManagerProtocol::OBJECT_NAME;
    // Profile i maps to 0x1002 + i, so profile 9 takes 0x100B, the last number before
    // PARAM_PERMISSION_BLOCKED at 0x100C.
    for (UWORD i = 0; i < NUMBER_OF_USERS; ++i)
        RequestParameterLink(manager, UWORD(UserProfileManagerProtocol::FIRST_PROFILE_PARAMETER + i), OBJECT_NAME, UWORD(PARAM_FIRST_PROFILE + i), true,
                             true);
}

// Traces each refusal, and NO_USER is refused too, so code that accepts NO_USER has to test for it
// before calling this.
bool cUIUserProfileManager::ValidId(UWORD id)
{
    if (id >= NUMBER_OF_USERS)
    {
        ERR_TRACE("Unknown User ID %d", id);
        return false;
    }
    return true;
}

// Returns a reference into the guarded members, valid only while the caller holds the mutex;
// callers copy the profile before unlocking.
const cUserProfile &cUIUserProfileManager::ProfileLocked(UWORD id) const
{
    if (id == NO_USER)
        return mLoggedOutProfile;
    if (!ValidId(id))
        return mProfiles[0];
    return mProfiles[id];
}

// A repeated login of the current user still checks the password and emits UserLogin, but it sends
// nothing and announces no permissions.
bool cUIUserProfileManager::LoginUser(UWORD id, ULONG passwordValue, cUserLoginListener *listener)
{
    bool success = false;
    if (ValidId(id))
    {
        QMutexLocker lock(&mProfileMutex);
        success = mProfiles[id].IsActive() && mProfiles[id].GetPasswordValue() == passwordValue;
    }
    // Failures are reported too, an unknown id among them. On success the listener hears the
    // result before the current user changes.
    if (listener)
        listener->LoginResult(id, success);
    if (!success)
        return false;

    UWORD oldId;
    // Both profiles are copied in the same locked section that switches the user, so a profile
    // message arriving meanwhile cannot alter the comparison made after unlocking.
    cUserProfile oldProfile;
    cUserProfile newProfile;
    {
        QMutexLocker lock(&mProfileMutex);
        oldId = mCurrentUserId;
        oldProfile = ProfileLocked(oldId);
        newProfile = mProfiles[id];
        if (id != oldId)
        {
            mCurrentUserId = id;
            // The id is written before its flag is raised, so a tick that takes the flag reads
            // this id or a newer one. Taking the mutexes in the opposite order elsewhere could
            // deadlock with this.
            QMutexLocker sendLock(&mSendMutex);
            mUserIdToSend = true;
            mPending = true;
        }
    }
    if (oldId == NO_USER)
        emit InitialLogin();
    emit UserLogin(id);
    if (id != oldId)
    {
        emit CurrentUserChanged(id);
        // Coming from the logged-out state, a null old profile makes every permission be
        // announced, not just those that differ.
        EmitChangedPermissions(oldId == NO_USER ? nullptr : &oldProfile, &newProfile);
    }
    return true;
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD id) const
{
    QMutexLocker lock(&mProfileMutex);
    return ProfileLocked(id);
}

cUserProfile cUIUserProfileManager::GetCurrentUserProfile() const
{
    QMutexLocker lock(&mProfileMutex);
    return ProfileLocked(mCurrentUserId);
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions permission) const
{
    return GetCurrentUserProfile().HasPermission(permission);
}

UWORD cUIUserProfileManager::GetCurrentUserID() const
{
    QMutexLocker lock(&mProfileMutex);
    return mCurrentUserId;
}

UWORD cUIUserProfileManager::GetPreviousUserID() const
{
    QMutexLocker lock(&mProfileMutex);
    return mPreviousUserId;
}

bool cUIUserProfileManager::IsInquiryComplete() const
{
    QMutexLocker lock(&mProfileMutex);
    return mInquiryComplete;
}

bool cUIUserProfileManager::CurrentUserNeedsLogin() const { return GetCurrentUserID() == NO_USER; }

// With a user logged in, any other id counts as a change of user. With nobody logged in, the
// previous user decides: if that was 3, a login of 3 gives false, while a login of 4 gives true
// when profile 4 has a scene. With no previous user the answer is false.
bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD id) const
{
    QMutexLocker lock(&mProfileMutex);
    if (mCurrentUserId != NO_USER)
    {
        if (id == mCurrentUserId)
            return false;
    }
    else if (mPreviousUserId == NO_USER || id == mPreviousUserId)
    {
        return false;
    }
    return ValidId(id) && mProfiles[id].GetUserScene() != cUserProfile::NO_USER_SCENE;
}

void cUIUserProfileManager::SetUserProfile(UWORD id, const cUserProfile &profile)
{
    if (!ValidId(id))
        return;
    bool activeChanged;
    {
        QMutexLocker lock(&mProfileMutex);
        if (mProfiles[id] == profile)
            return;
        // Must be worked out before the assignment, which overwrites the old active state.
        activeChanged = mProfiles[id].IsActive() != profile.IsActive();
        mProfiles[id] = profile;
        QMutexLocker sendLock(&mSendMutex);
        mProfileToSend[id] = true;
        mPending = true;
    }
    emit UserProfileChanged(id);
    if (activeChanged)
        emit NumberOfActiveUsersChanged();
}

// Emits one signal for each permission whose state differs, or for all of them when there is no
// old profile. Both pointers must refer to copies, as no lock is held here.
void cUIUserProfileManager::EmitChangedPermissions(const cUserProfile *oldProfile, const cUserProfile *newProfile)
{
    if (!newProfile)
    {
        ERR_TRACE("New user profile null");
        return;
    }
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
    {
        const eUserPermissions permission = eUserPermissions(p);
        const bool granted = newProfile->HasPermission(permission);
        if (!oldProfile || oldProfile->HasPermission(permission) != granted)
            emit PermissionChanged(granted, permission);
    }
}

// The id is only checked, not kept: the tick sends whatever mCurrentUserId holds by then. NO_USER
// passes, so a logout can be sent too.
void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD id)
{
    if (id != NO_USER && !ValidId(id))
        return;
    QMutexLocker lock(&mSendMutex);
    mUserIdToSend = true;
    mPending = true;
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD id)
{
    if (!ValidId(id))
        return;
    QMutexLocker lock(&mSendMutex);
    mProfileToSend[id] = true;
    mPending = true;
}

void cUIUserProfileManager::SendUserIDMessage(UWORD id)
{
    cJTNetMessage message(2);
    message.SetDataBufferUWORD(id, 0);
    Publish(PARAM_CURRENT_USER, message);
}

// Takes the profile mutex through GetUserProfile, so it must not be called with that mutex held.
void cUIUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!ValidId(id))
        return;
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(GetUserProfile(id), message);
    Publish(UWORD(PARAM_FIRST_PROFILE + id), message);
}

// Call it after mCurrentUserId has been written, passing the id that was replaced. On a logout the
// new profile is the logged-out one, so the signals report the permissions that differ from it.
void cUIUserProfileManager::ChangedCurrentUserID(UWORD oldId)
{
    cUserProfile oldProfile;
    cUserProfile newProfile;
    UWORD newId;
    {
        QMutexLocker lock(&mProfileMutex);
        newId = mCurrentUserId;
        if (newId == oldId)
            return;
        oldProfile = ProfileLocked(oldId);
        newProfile = ProfileLocked(newId);
    }
    emit CurrentUserChanged(newId);
    EmitChangedPermissions(oldId == NO_USER ? nullptr : &oldProfile, &newProfile);
}

// Completes once the user ID and all ten profiles have arrived, in whatever order.
// mInquiryComplete then stays set, so the signal is emitted once.
void cUIUserProfileManager::UpdateInquiryComplete()
{
    {
        QMutexLocker lock(&mProfileMutex);
        if (mInquiryComplete || !mUserIdReceived)
            return;
        for (bool received : mProfileReceived)
            if (!received)
                return;
        mInquiryComplete = true;
    }
    emit UserProfileInquiryComplete();
}

void cUIUserProfileManager::NewUserIDMessage(cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("User ID message too short (%d bytes)", message.GetLength());
        return;
    }
    const UWORD id = message.GetDataBufferUWORD(0);
    if (id == NO_USER || ValidId(id))
    {
        UWORD oldId;
        {
            QMutexLocker lock(&mProfileMutex);
            oldId = mCurrentUserId;
            mCurrentUserId = id;
        }
        // A logout skips both login signals and is reported through CurrentUserChanged alone.
        if (id != NO_USER)
        {
            emit UserLogin(id);
            if (oldId == NO_USER)
                emit InitialLogin();
        }
        ChangedCurrentUserID(oldId);
        InformOtherObjects(message);
    }
    {
        QMutexLocker lock(&mProfileMutex);
        mUserIdReceived = true;
    }
    UpdateInquiryComplete();
}

// The id indexes the arrays unchecked; EntrypointMessage passes only numbers from the profile
// range. A message that fails to unpack changes nothing and does not count as received.
void cUIUserProfileManager::NewUserProfileMessage(cJTNetMessage &message, UWORD id)
{
    cUserProfile received;
    if (!cUserProfile::TryUnpackJTNetMessage(message, received))
        return;
    cUserProfile old;
    bool isCurrent;
    {
        QMutexLocker lock(&mProfileMutex);
        // The old profile is taken in the same locked section as the write, so the comparisons
        // below see exactly what this message replaced.
        old = mProfiles[id];
        mProfiles[id] = received;
        isCurrent = id == mCurrentUserId;
    }
    if (old != received)
    {
        emit UserProfileChanged(id);
        if (isCurrent)
            EmitChangedPermissions(&old, &received);
    }
    if (old.IsActive() != received.IsActive())
        emit NumberOfActiveUsersChanged();
    InformOtherObjects(message);
    {
        QMutexLocker lock(&mProfileMutex);
        mProfileReceived[id] = true;
    }
    UpdateInquiryComplete();
}

void cUIUserProfileManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == PARAM_CURRENT_USER)
    {
        NewUserIDMessage(message);
    }
    else if (method == PARAM_PREVIOUS_USER)
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("User ID message too short (%d bytes)", message.GetLength());
            return;
        }
        QMutexLocker lock(&mProfileMutex);
        mPreviousUserId = message.GetDataBufferUWORD(0);
    }
    else if (method >= PARAM_FIRST_PROFILE && method < PARAM_FIRST_PROFILE + NUMBER_OF_USERS)
    {
        // Method 0x1005 gives profile 3.
        NewUserProfileMessage(message, UWORD(method - PARAM_FIRST_PROFILE));
    }
    else if (method == PARAM_PERMISSION_BLOCKED)
    {
        emit SurfacePermissionBlockedSignal();
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

// If the send mutex is busy the flags stay raised and a later tick sends them. Several changes
// between two ticks go out as one message holding the latest value.
void cUIUserProfileManager::ActionTick()
{
    bool sendUserId = false;
    std::array<bool, NUMBER_OF_USERS> sendProfile{};
    // Flags are taken and cleared under the send mutex alone, and the values
    // read afterwards under the profile mutex, so the tick never holds both
    // and never waits for the GUI thread.
    if (!mSendMutex.tryLock())
        return;
    if (mPending)
    {
        sendUserId = mUserIdToSend;
        sendProfile = mProfileToSend;
        mUserIdToSend = false;
        mProfileToSend.fill(false);
        mPending = false;
    }
    mSendMutex.unlock();

    // A change made after the flags were taken raises them again, so it is sent by a later tick
    // even if this one already read the new value.
    if (sendUserId)
        SendUserIDMessage(GetCurrentUserID());
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
        if (sendProfile[id])
            SendUserProfileMessage(id);
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    emit NewTimedPopup(tr("Current user does not have permission to use these controls"),
                       PERMISSION_BLOCKED_POPUP_MS, PERMISSION_BLOCKED_POPUP_KIND);
}
