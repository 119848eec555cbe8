/*
 * Keeps track of who is logged in and of the users' profiles, which arrive over links to a profile
 * manager. Init loads the saved user and requests one link per profile; EntrypointMessage receives
 * the profiles and the logins. Once each profile has arrived the inquiry is complete: permissions
 * can be granted from then on, and an active saved user with an empty password is logged in. Both
 * ways of logging in go through UpdateCurrentUserID.
 */
#include "QVTCommon/Surface/UserIdentification.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"

cUserIdentification::cUserIdentification(const char *name, const char *profileManagerName, UWORD parameterCount)
    : cNetObject(name, parameterCount), mProfileManagerName(profileManagerName ? profileManagerName : "")
{
}

cUserIdentification::~cUserIdentification() = default;

void cUserIdentification::Init()
{
    // The saved user is loaded before the links are requested, because the last profile to arrive
    // triggers the login that reads it. As the previous user it also lets UpdateCurrentUserID
    // recognise the same user coming back.
    mSavedUserId = LoadSavedUserID();
    mPreviousUserId = mSavedUserId;
    CreateAssignments();
}

void cUserIdentification::CreateAssignments()
{
    // User i's profile lands on parameter PARAM_FIRST_PROFILE + i, from which EntrypointMessage
    // recovers i by subtraction.
    for (UWORD i = 0; i < NUMBER_OF_USERS; ++i)
        RequestParameterLink(mProfileManagerName, UWORD(PARAMETER_BASE + i), GetName(), UWORD(PARAM_FIRST_PROFILE + i),
                             true, false);
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission) const
{
    const cUserProfile *profile = GetCurrentUserProfile();
    return profile && profile->HasPermission(permission);
}

const cUserProfile *cUserIdentification::GetCurrentUserProfile() const
{
    // Null before the inquiry completes too, so GetCurrentUserPermission refuses everything until
    // then.
    if (mCurrentUserId >= NUMBER_OF_USERS || !mInquiryComplete)
        return nullptr;
    return &mProfiles[mCurrentUserId];
}

void cUserIdentification::PermissionBlocked()
{
    cJTNetMessage message;
    message.SetLength(0);
    Publish(PARAM_PERMISSION_BLOCKED, message);
}

void cUserIdentification::UpdateCurrentUserID(UWORD id)
{
    if (id >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User ID %d is not valid", id);
        return;
    }
    if (!mProfiles[id].IsActive())
    {
        // Refused for good: a later activation of the profile logs nobody
        // in, only a new login does.
        ERR_TRACE("User ID %d Profile is not active", id);
        return;
    }
    const bool nobodyBefore = mCurrentUserId == NO_USER;
    // With nobody logged in, the comparison is with the previous user: after a saved 3, login 3 is
    // no change and login 5 is one. Without a previous user the login is no change either.
    const bool change = nobodyBefore ? (mPreviousUserId != NO_USER && id != mPreviousUserId) : id != mCurrentUserId;
    mPreviousUserId = mCurrentUserId;
    mCurrentUserId = id;
    mSavedUserId = id;
    SaveUserID(id);
    // The state is updated and saved before the hooks run, so they see the new user. A first
    // notification without a change passes true as second argument.
    if (change || mFirstNotification)
    {
        mFirstNotification = false;
        UserIDChanged(id, !change);
    }
    if (nobodyBefore)
        UserValidityChanged(true);
}

void cUserIdentification::NewUserProfileMessage(const cJTNetMessage &message, UWORD id)
{
    if (id >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User ID %d is not valid", id);
        return;
    }
    // An unreadable profile is not stored as a default one, which grants
    // every permission: the user keeps the last profile the rack sent. It
    // still counts as received, so that one bad message cannot hold the
    // initial inquiry open for good.
    cUserProfile::TryUnpackJTNetMessage(message, mProfiles[id]);
    mReceived[id] = true;
    if (mInquiryComplete)
        UserProfileChangedAfterInquiry(id);
    else
        UpdateInitialInquiryComplete();
}

void cUserIdentification::UpdateInitialInquiryComplete()
{
    if (mInquiryComplete)
        return;
    for (bool received : mReceived)
        if (!received)
            return;
    // Set before the hook runs, since GetCurrentUserProfile gives null while it is false.
    mInquiryComplete = true;
    InitialInquiryComplete();
}

void cUserIdentification::InitialInquiryComplete()
{
    if (mSavedUserId >= NUMBER_OF_USERS)
        return;
    const cUserProfile &saved = mProfiles[mSavedUserId];
    // A saved user who is inactive or has a password is not logged in here.
    if (saved.IsActive() && saved.GetPasswordValue() == EMPTY_PASSWORD_HASH)
        UpdateCurrentUserID(mSavedUserId);
}

void cUserIdentification::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == PARAM_SCENE_RECALL)
        return;
    if (method == PARAM_CURRENT_USER)
    {
        // The id is a two-byte word, so a shorter payload is refused before it is read.
        if (message.GetLength() < 2)
        {
            ERR_TRACE("User ID message too short (%d bytes)", message.GetLength());
            return;
        }
        UpdateCurrentUserID(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    }
    if (method >= PARAM_FIRST_PROFILE && method < PARAM_FIRST_PROFILE + NUMBER_OF_USERS)
    {
        NewUserProfileMessage(message, UWORD(method - PARAM_FIRST_PROFILE));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::SendUserIDTo(UWORD connectionId, UWORD handle, UWORD method, UWORD id)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(id, 0);
    SendReply(connectionId, handle, method);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // A new link is answered with the value held now; other parameters go to the base class.
    if (sourceMethod == PARAM_CURRENT_USER)
        SendUserIDTo(connectionId, handle, destinationMethod, mCurrentUserId);
    else if (sourceMethod == PARAM_PREVIOUS_USER)
        SendUserIDTo(connectionId, handle, destinationMethod, mPreviousUserId);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
