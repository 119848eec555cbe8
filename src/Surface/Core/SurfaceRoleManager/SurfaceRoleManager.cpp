/*
 * Role changes, whether from a message, a recalled status or a direct call, all pass through
 * ChangeRole, which moves the profile link, stores the role and then tells the surface's handler.
 * Telling the listeners is left to its callers, as some of them must stay silent. The profile
 * itself arrives separately, as a PARAM_ROLE_PROFILE message over the link, and replaces the one
 * that scene checks consult. The constructor only restores the role, so Init has to follow before
 * any profile is linked.
 */
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleHandler.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <cstring>

namespace
{
// These offsets describe data that outlives a restart. If they move, a region stored earlier is
// read with the wrong layout.
constexpr int OFFSET_BEGINNING = 0;
constexpr int OFFSET_ROLE = 2;
constexpr int OFFSET_END = 3;
constexpr int REGION_SIZE = 5;

QMutex gFactoryMutex;
// A local static is built on first use, so a factory can be installed even during static
// initialisation. Callers hold gFactoryMutex while they use the reference.
cSurfaceRoleManager::tSceneSafeManagerFactory &Factory()
{
    static cSurfaceRoleManager::tSceneSafeManagerFactory factory;
    return factory;
}

// Copies bytes because the end sentinel lies at the odd offset 3, where a direct UWORD store could
// be misaligned.
void WriteWord(UBYTE *at, UWORD value) { memcpy(at, &value, sizeof(value)); }
} // namespace

const char *const cSurfaceRoleManager::OBJECT_NAME = RoleManagerProtocol::SURFACE_OBJECT_NAME;
const char *const cSurfaceRoleManager::SCENE_SAFE_NAME = SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER;
const char *const cSurfaceRoleManager::RACK_ROLE_MANAGER = RoleManagerProtocol::RACK_OBJECT_NAME;

// Replaces an earlier factory for managers constructed from now on; those already built keep the
// scene safe managers they have.
void cSurfaceRoleManager::SetSceneSafeManagerFactory(tSceneSafeManagerFactory factory)
{
    QMutexLocker lock(&gFactoryMutex);
    Factory() = std::move(factory);
}

cSurfaceRoleManager::cSurfaceRoleManager(cSurfaceRoleHandler *surface, cNonVolatileStorageManager &storage,
                                         const char *rackPrefix)
    : cNetObject(OBJECT_NAME, 2), mSurface(surface), mRackPrefix(rackPrefix ? rackPrefix : "")
{
    mRegion = static_cast<UBYTE *>(storage.AllocateBBSRAM(REGION_SIZE));
    if (!storage.AreSentinelsCorrect(mRegion + OFFSET_BEGINNING, SENTINEL_BEGINNING, mRegion + OFFSET_END,
                                     SENTINEL_END, OBJECT_NAME))
    {
        // The role goes in before the sentinels, so a write cut short cannot leave matching
        // sentinels around a role that was not yet set.
        mRegion[OFFSET_ROLE] = sRoleProfile::NO_ROLE;
        WriteWord(mRegion + OFFSET_BEGINNING, SENTINEL_BEGINNING);
        WriteWord(mRegion + OFFSET_END, SENTINEL_END);
    }
    // Intact sentinels do not make the byte a role: it is used to name a link.
    if (mRegion[OFFSET_ROLE] >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", mRegion[OFFSET_ROLE]);
        mRegion[OFFSET_ROLE] = sRoleProfile::NO_ROLE;
    }

    // The factory is copied under the lock and called after its release. gFactoryMutex is not
    // recursive, so a factory that came back to SetSceneSafeManagerFactory would otherwise
    // deadlock.
    tSceneSafeManagerFactory factory;
    {
        QMutexLocker lock(&gFactoryMutex);
        factory = Factory();
    }
    if (factory)
    {
        for (int i = 0; i < sRoleProfile::NUMBER_OF_ROLES; ++i)
        {
            char name[MAX_OBJECT_NAME_LENGTH + 1];
            // Names count from 1 while roles count from 0: role 0 gets "Surface Role Scene Safe
            // Manager 1" and role 4 gets number 5.
            snprintf(name, sizeof(name), SCENE_SAFE_NAME, i + 1);
            mSceneSafeManagers[size_t(i)] = factory(name, storage);
        }
    }
}

cSurfaceRoleManager::~cSurfaceRoleManager()
{
    // The managers are released in the body because the lock ends with it; left to member
    // destruction, they would go after the lock was given up.
    cSyscallPollLocker lock;
    for (auto &manager : mSceneSafeManagers)
        manager.reset();
}

void cSurfaceRoleManager::Init() { CreateLink(GetCurrentRoleID()); }

// Making and breaking a link send the same request, apart from `remove`, so both name the same
// pair of parameters. With prefix "host/", role 3 links parameter RACK_FIRST_PROFILE_PARAMETER + 3
// of "host/Role Manager" to PARAM_ROLE_PROFILE here.
void cSurfaceRoleManager::ChangeLink(UBYTE role, bool remove)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return;
    }
    RequestParameterLink(mRackPrefix + RACK_ROLE_MANAGER, UWORD(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER + role), OBJECT_NAME,
                         PARAM_ROLE_PROFILE, true, false, remove);
}

UBYTE cSurfaceRoleManager::GetCurrentRoleID() const { return mRegion[OFFSET_ROLE]; }

// The manager stays owned by this object. The result is null for a role out of range, and for
// every role when no factory was installed.
cNetObject *cSurfaceRoleManager::GetSceneSafeManager(UBYTE role) const
{
    return role < sRoleProfile::NUMBER_OF_ROLES ? mSceneSafeManagers[role].get() : nullptr;
}

void cSurfaceRoleManager::StoreRole(UBYTE role) { mRegion[OFFSET_ROLE] = role; }

// True means that the role is now in force, not that it changed: asking for the current role also
// succeeds, but touches neither link nor handler.
bool cSurfaceRoleManager::ChangeRole(UBYTE role)
{
    if (role >= sRoleProfile::NUMBER_OF_ROLES)
    {
        ERR_TRACE("Unknown Role ID %d", role);
        return false;
    }
    const UBYTE old = GetCurrentRoleID();
    if (role == old)
        return true;
    // Every role's profile arrives at the same parameter, so the old link must go, or the former
    // role's profile could still overwrite the new one.
    BreakLink(old);
    StoreRole(role);
    CreateLink(role);
    // The handler is called last, so GetCurrentRoleID already gives it the new role.
    if (mSurface)
        mSurface->RoleChanged(role);
    return true;
}

void cSurfaceRoleManager::SetCurrentRoleID(UBYTE role) { ChangeRole(role); }

void cSurfaceRoleManager::SetCurrentRoleID(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Role message too short");
        return;
    }
    ChangeRole(message.GetDataBufferUBYTE(0));
}

void cSurfaceRoleManager::ForceNoRole()
{
    if (GetCurrentRoleID() == sRoleProfile::NO_ROLE)
        return;
    ChangeRole(sRoleProfile::NO_ROLE);
    SendRoleIDMessage();
}

// Sends the stored role, so it must come after the change it announces.
void cSurfaceRoleManager::SendRoleIDMessage()
{
    cJTNetMessage message(1);
    message.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
    Publish(PARAM_ROLE, message);
}

void cSurfaceRoleManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Role status message too short (%d bytes)", message.GetLength());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SURFACE_ROLE_MANAGER_VERSION1)
    {
        ERR_TRACE("Bad version number in cSurfaceRoleManager message, Version = %d", version);
        return;
    }
    const UBYTE role = message.GetDataBufferUBYTE(1);
    // ChangeRole would return true here as well, so this test keeps an unchanged role from being
    // announced. Status bytes 1, 3 select role 3 and are announced only if another role was
    // current.
    if (role == GetCurrentRoleID())
        return;
    if (ChangeRole(role))
        SendRoleIDMessage();
}

// Answers with the two bytes that SetStatus accepts, version then role.
void cSurfaceRoleManager::GetStatus(const cJTNetMessage &message)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(SURFACE_ROLE_MANAGER_VERSION1, 0);
    mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 1);
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cSurfaceRoleManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case PARAM_ROLE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Role message too short");
            return;
        }
        // A role that is already current is still passed on; an unknown one is not.
        if (ChangeRole(message.GetDataBufferUBYTE(0)))
            InformOtherObjects(message);
        break;
    case PARAM_ROLE_PROFILE:
    {
        sRoleProfile profile;
        if (!profile.Unpack(message))
            return;
        // The handler revalidates only when the profile differs, and the new one is stored first
        // so that its scene checks use it. The message is passed on in either case, but not if it
        // failed to unpack.
        if (profile != mCurrentRoleProfile)
        {
            mCurrentRoleProfile = profile;
            if (mSurface)
                mSurface->CurrentRoleProfileChanged();
        }
        InformOtherObjects(message);
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSurfaceRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != PARAM_ROLE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A new listener gets the current role at once, sent to the method it named for itself rather
    // than to PARAM_ROLE.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
    SendReply(connectionId, handle, destinationMethod);
}
