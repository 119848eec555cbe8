/*
 * Keeps a copy of the current role and the role profiles in step with linked objects elsewhere.
 * Incoming messages reach EntrypointMessage, which hands each known parameter to a handler that
 * checks it, changes the state under mMutex, and then publishes and signals from a copy with the
 * mutex released. That order matters because the getters lock the same non-recursive mutex, and a
 * directly connected slot may call them. Local changes take the same path, since the post methods
 * send this object a message. Accepted messages are then passed on to linked objects.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"

#include <QMetaType>
#include <QMutexLocker>

const char *const cUIRoleManager::OBJECT_NAME = "UI Role Manager";

namespace
{
// Highest scene a range may end on. The wrapped value 65535, which a payload of 0 produces, lies
// above it and is refused by the same test.
constexpr UWORD LAST_SCENE = sRoleProfile::FIRST_ALWAYS_ALLOWED_SCENE - 1;
} // namespace

cUIRoleManager::cUIRoleManager(const char *, const char *rackPrefix, const char *surfacePrefix)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    // Lets a signal carrying a UBYTE be queued to a receiver on another thread.
    qRegisterMetaType<UBYTE>("UBYTE");
    // A null prefix counts as an empty one, because building a std::string from a null pointer is
    // undefined.
    const std::string rack = std::string(rackPrefix ? rackPrefix : "") + RoleManagerProtocol::RACK_OBJECT_NAME;
    const std::string surface =
        std::string(surfacePrefix ? surfacePrefix : "") + RoleManagerProtocol::SURFACE_OBJECT_NAME;
    cSyscallPollLocker lock;
    RequestParameterLink(surface, RoleManagerProtocol::SURFACE_PARAM_ROLE, OBJECT_NAME, PARAM_ROLE, true, true);
    // Role r is tied to parameter PARAM_FIRST_PROFILE + r, so role 2 arrives on 0x1005.
    // EntrypointMessage relies on this numbering to get the role back.
    for (UBYTE r = 0; r < sRoleProfile::NUMBER_OF_ROLES; ++r)
        RequestParameterLink(rack, UWORD(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER + r), OBJECT_NAME,
                             UWORD(PARAM_FIRST_PROFILE + r), true, true);
}

cUIRoleManager::~cUIRoleManager() = default;

// Turns an unknown role into NO_ROLE after tracing it, so the result can index mProfiles directly.
// It takes no lock itself, and callers use it with mMutex already held.
UBYTE cUIRoleManager::CheckedRole(UBYTE role)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return sRoleProfile::NO_ROLE;
    }
    return role;
}

// Converts a stored scene, counted from 0, to the value sent on the start and end parameters:
// scene 0 becomes 1. Scenes from FIRST_ALWAYS_ALLOWED_SCENE up are all sent as that number, which
// also keeps 65535 + 1 from wrapping to 0.
UWORD cUIRoleManager::CountedFromOne(UWORD scene)
{
    return scene >= sRoleProfile::FIRST_ALWAYS_ALLOWED_SCENE ? sRoleProfile::FIRST_ALWAYS_ALLOWED_SCENE
                                                              : UWORD(scene + 1);
}

UBYTE cUIRoleManager::GetCurrentRoleID() const
{
    QMutexLocker lock(&mMutex);
    return CheckedRole(mCurrentRole);
}

// The copy is made before the lock is released, so its start and end belong together.
sRoleProfile cUIRoleManager::GetCurrentRoleProfile() const
{
    QMutexLocker lock(&mMutex);
    return mProfiles[CheckedRole(mCurrentRole)];
}

sRoleProfile cUIRoleManager::GetRoleProfile(UBYTE role) const
{
    QMutexLocker lock(&mMutex);
    return mProfiles[CheckedRole(role)];
}

// Takes a fresh snapshot per call. A caller that needs a matching start and end should take one
// GetCurrentRoleProfile, as the range can change between two calls.
UWORD cUIRoleManager::GetCurrentRoleAllowedScenesStartNumber() const
{
    return GetCurrentRoleProfile().mAllowedScenesStart;
}

UWORD cUIRoleManager::GetCurrentRoleAllowedScenesEndNumber() const { return GetCurrentRoleProfile().mAllowedScenesEnd; }

UWORD cUIRoleManager::GetRoleAllowedScenesStartNumber(UBYTE role) const
{
    return GetRoleProfile(role).mAllowedScenesStart;
}

UWORD cUIRoleManager::GetRoleAllowedScenesEndNumber(UBYTE role) const { return GetRoleProfile(role).mAllowedScenesEnd; }

bool cUIRoleManager::IsSceneAllowed(UWORD scene) const { return GetCurrentRoleProfile().IsSceneAllowed(scene); }

// The role is not yet changed on return: GetCurrentRoleID keeps giving the old one until NewRoleID
// has handled the message.
void cUIRoleManager::PostCurrentRoleID(UBYTE role)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return;
    }
    cJTNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = PARAM_ROLE;
    message.SetDataBufferUBYTE(role, 0);
    SyscallSendMessage(message);
}

void cUIRoleManager::PostRoleProfile(UBYTE role, const sRoleProfile &profile)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return;
    }
    cJTNetMessage message;
    profile.Pack(message);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    // The role travels in the parameter number, not in the payload: role 3 is sent to 0x1006.
    message.mMethod = UWORD(PARAM_FIRST_PROFILE + role);
    SyscallSendMessage(message);
}

// Takes the scene counted from 0 and publishes it counted from 1, so scene 4 goes out as 5.
void cUIRoleManager::SendSceneNumber(UWORD method, UWORD scene)
{
    cJTNetMessage message(2);
    message.SetDataBufferUWORD(CountedFromOne(scene), 0);
    Publish(method, message);
}

void cUIRoleManager::SendStartSceneMessage(UWORD scene) { SendSceneNumber(PARAM_START, scene); }
void cUIRoleManager::SendEndSceneMessage(UWORD scene) { SendSceneNumber(PARAM_END, scene); }

// Must not be called with mMutex held, because GetRoleProfile locks it again and would deadlock.
void cUIRoleManager::SendRoleProfileMessage(UBYTE role)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return;
    }
    cJTNetMessage message;
    GetRoleProfile(role).Pack(message);
    Publish(UWORD(PARAM_FIRST_PROFILE + role), message);
}

bool cUIRoleManager::NewRoleID(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Role message too short");
        return false;
    }
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return false;
    }
    sRoleProfile profile;
    {
        QMutexLocker lock(&mMutex);
        // Repeating the current role is accepted without a signal, and EntrypointMessage still
        // passes the message on.
        if (role == mCurrentRole)
            return true;
        mCurrentRole = role;
        profile = mProfiles[role];
    }
    // The start and end parameters describe the current role, so a switch changes their values
    // although no profile was edited.
    SendStartSceneMessage(profile.mAllowedScenesStart);
    SendEndSceneMessage(profile.mAllowedScenesEnd);
    emit CurrentRoleIDChanged(role);
    return true;
}

// Edits the start of the current role's range. With a stored range of 2 to 9, a payload of 13
// means scene 12. The end is pulled up with it, giving 12 to 12.
bool cUIRoleManager::NewStart(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene number message too short");
        return false;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    const UWORD scene = UWORD(value - 1); // 0 stands for scene 65535
    UBYTE role;
    bool endMoved = false;
    sRoleProfile profile;
    {
        QMutexLocker lock(&mMutex);
        role = mCurrentRole;
        sRoleProfile &current = mProfiles[role];
        // The range of NO_ROLE is fixed, so just its default start is accepted.
        if (role == sRoleProfile::NO_ROLE && scene != sRoleProfile::DEFAULT_START)
        {
            ERR_TRACE("Attempted to change role 0 start scene to %d", scene);
            return false;
        }
        if (scene > LAST_SCENE)
        {
            ERR_TRACE("Invalid Scene Number %d", scene);
            return false;
        }
        if (scene == current.mAllowedScenesStart)
            return true;
        current.mAllowedScenesStart = scene;
        // Keeps the end from falling below the new start.
        if (current.mAllowedScenesEnd < scene)
        {
            current.mAllowedScenesEnd = scene;
            endMoved = true;
        }
        profile = current;
    }
    // If the end stayed put, the incoming message already tells linked objects the new start. If
    // it moved, they have to be told the end as well.
    if (endMoved)
    {
        SendStartSceneMessage(profile.mAllowedScenesStart);
        SendEndSceneMessage(profile.mAllowedScenesEnd);
    }
    // The edit came in as a single scene number, so the whole profile is published on the role's
    // own parameter too.
    SendRoleProfileMessage(role);
    emit RoleProfileChanged(role);
    return true;
}

// Mirror image of NewStart. With a stored range of 2 to 9, a payload of 2 means scene 1, and the
// start is pulled down to give 1 to 1.
bool cUIRoleManager::NewEnd(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Scene number message too short");
        return false;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    const UWORD scene = UWORD(value - 1);
    UBYTE role;
    bool startMoved = false;
    sRoleProfile profile;
    {
        QMutexLocker lock(&mMutex);
        role = mCurrentRole;
        sRoleProfile &current = mProfiles[role];
        if (role == sRoleProfile::NO_ROLE && scene != sRoleProfile::DEFAULT_END)
        {
            ERR_TRACE("Attempted to change role 0 end scene to %d", scene);
            return false;
        }
        if (scene > LAST_SCENE)
        {
            ERR_TRACE("Invalid Scene Number %d", scene);
            return false;
        }
        if (scene == current.mAllowedScenesEnd)
            return true;
        current.mAllowedScenesEnd = scene;
        // Keeps the start from rising above the new end.
        if (current.mAllowedScenesStart > scene)
        {
            current.mAllowedScenesStart = scene;
            startMoved = true;
        }
        profile = current;
    }
    if (startMoved)
    {
        SendStartSceneMessage(profile.mAllowedScenesStart);
        SendEndSceneMessage(profile.mAllowedScenesEnd);
    }
    SendRoleProfileMessage(role);
    emit RoleProfileChanged(role);
    return true;
}

// The role is used as an index unchecked, so the caller must have limited it, as EntrypointMessage
// does. The profile is not published again here, because the accepted message carries it onward.
bool cUIRoleManager::NewRoleProfile(const cJTNetMessage &message, UBYTE role)
{
    sRoleProfile profile;
    // Unpacking into a local leaves the stored profile untouched when the message is refused.
    if (!profile.Unpack(message))
        return false;
    if (role == sRoleProfile::NO_ROLE &&
        (profile.mAllowedScenesStart != sRoleProfile::DEFAULT_START ||
         profile.mAllowedScenesEnd != sRoleProfile::DEFAULT_END))
    {
        if (profile.mAllowedScenesStart != sRoleProfile::DEFAULT_START)
            ERR_TRACE("Attempted to change role 0 start scene to %d", profile.mAllowedScenesStart);
        if (profile.mAllowedScenesEnd != sRoleProfile::DEFAULT_END)
            ERR_TRACE("Attempted to change role 0 end scene to %d", profile.mAllowedScenesEnd);
        return false;
    }
    bool changed;
    bool isCurrent;
    {
        QMutexLocker lock(&mMutex);
        // Compared before the overwrite, since afterwards the two would always be equal.
        changed = mProfiles[role] != profile;
        mProfiles[role] = profile;
        isCurrent = role == mCurrentRole;
    }
    // Sent for the current role even if the profile is unchanged, whereas the signal below needs a
    // real difference.
    if (isCurrent)
    {
        SendStartSceneMessage(profile.mAllowedScenesStart);
        SendEndSceneMessage(profile.mAllowedScenesEnd);
    }
    if (changed)
        emit RoleProfileChanged(role);
    return true;
}

void cUIRoleManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    bool accepted;
    if (method == PARAM_ROLE)
        accepted = NewRoleID(message);
    else if (method == PARAM_START)
        accepted = NewStart(message);
    else if (method == PARAM_END)
        accepted = NewEnd(message);
    else if (method >= PARAM_FIRST_PROFILE && method < PARAM_FIRST_PROFILE + sRoleProfile::NUMBER_OF_ROLES)
        accepted = NewRoleProfile(message, UBYTE(method - PARAM_FIRST_PROFILE));
    else
    {
        // Other parameters belong to the base class and skip the forwarding below.
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A refused change stays here: passing it on would let the rack store a
    // range this object just refused.
    if (accepted)
        InformOtherObjects(message);
}

// Answers a request for a current value. Role, start and end are filled in here, and other
// parameters are left to the base class.
void cUIRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sRoleProfile profile = GetCurrentRoleProfile();
    if (sourceMethod == PARAM_ROLE)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
    }
    else if (sourceMethod == PARAM_START || sourceMethod == PARAM_END)
    {
        mMessage.SetLength(2);
        // Uses the same counting from 1 as SendSceneNumber, so a requested value and a published
        // one agree.
        mMessage.SetDataBufferUWORD(
            CountedFromOne(sourceMethod == PARAM_START ? profile.mAllowedScenesStart : profile.mAllowedScenesEnd), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
