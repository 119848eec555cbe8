#include "RirizOdu/Core/RoleManager.h"
#include "JTNet/Core/NetObjectPtr.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <QByteArray>

#include <cstring>

static_assert(sizeof(sRoleProfile) == 14, "a stored role profile is 14 bytes: first, last, 9-byte name, pad");

namespace RoleManagerDetail
{
// One packed profile of a status message at `offset`: the numbers and a
// name with its NUL, all within the payload. Returns the offset after it,
// or -1 when it runs past the end.
int ReadPackedProfile(const cJTNetMessage &message, int offset, sRoleProfile &profile)
{
    const int length = message.GetLength();
    if (offset + 4 >= length)
        return -1;
    const void *nul = memchr(message.GetDataBuffer() + offset + 4, 0, size_t(length - offset - 4));
    if (nul == nullptr)
        return -1;
    const int end = int(static_cast<const UBYTE *>(nul) - message.GetDataBuffer());
    profile.mAllowedScenesStart = message.GetDataBufferUWORD(offset);
    profile.mAllowedScenesEnd = message.GetDataBufferUWORD(offset + 2);
    profile.SetRoleName(message.GetDataBufferString(offset + 4));
    return end + 1;
}
} // namespace RoleManagerDetail

cRoleManager::cRoleManager(cNonVolatileStorageManager &storage)
    : cNetObject(RoleManagerProtocol::RACK_OBJECT_NAME, NUMBER_OF_ROLES)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mProfiles = AllocateStorageRegion<sRoleProfile>(storage, NUMBER_OF_ROLES);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
        mProfiles[0].Reset();
    else
    {
        for (int r = 0; r < NUMBER_OF_ROLES; ++r)
            mProfiles[r].Reset();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    for (int r = 0; r < NUMBER_OF_ROLES; ++r)
    {
        const QByteArray name = QByteArray(SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT)
                                    .replace("%d", QByteArray::number(r + 1));
        mRoleSafes[r] = MakeNetObject<cSceneSafeManager>(name.constData(), storage);
    }
}

cRoleManager::~cRoleManager()
{
    for (auto &safes : mRoleSafes)
        safes.reset();
}

void cRoleManager::NewMixerConfiguration()
{
    for (auto &safes : mRoleSafes)
        safes->NewMixerConfiguration();
}

const sRoleProfile &cRoleManager::GetRoleProfile(UBYTE role) const
{
    return mProfiles[role < NUMBER_OF_ROLES ? role : 0];
}

cSceneSafeManager *cRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mRoleSafes[role].get() : nullptr;
}

void cRoleManager::SetRoleProfile(UBYTE roleId, const cJTNetMessage &message)
{
    if (roleId >= NUMBER_OF_ROLES)
    {
        ERR_TRACE("Invalid RoleID = %d", int(roleId));
        return;
    }
    if (roleId == 0)
        return;
    sRoleProfile received;
    if (RoleManagerDetail::ReadPackedProfile(message, 0, received) < 0)
    {
        ERR_TRACE("%s - role %d profile without a terminated name (%d bytes)", GetName(), int(roleId),
                  int(message.GetLength()));
        return;
    }
    if (received == mProfiles[roleId])
        return;
    mProfiles[roleId] = received;
    InformOtherObjects(message);
}

void cRoleManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != ROLE_PROFILE_VERSION_1)
    {
        ERR_TRACE("Bad version number in cRoleManager message, Version = %d",
                  message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    int offset = 1;
    for (int r = 0; r < NUMBER_OF_ROLES; ++r)
    {
        sRoleProfile profile;
        offset = RoleManagerDetail::ReadPackedProfile(message, offset, profile);
        if (offset < 0)
        {
            ERR_TRACE("%s - status ends inside the profile of role %d", GetName(), r);
            break;
        }
        if (r != 0)
            mProfiles[r] = profile;
    }
    for (int r = 0; r < NUMBER_OF_ROLES; ++r)
    {
        mProfiles[r].Pack(mMessage);
        Publish(UWORD(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER + r), mMessage);
    }
}

void cRoleManager::GetStatus(const cJTNetMessage &request)
{
    cJTNetMessage packed;
    QByteArray status(STATUS_LENGTH, '\0');
    status[0] = char(ROLE_PROFILE_VERSION_1);
    int offset = 1;
    for (int r = 0; r < NUMBER_OF_ROLES; ++r)
    {
        mProfiles[r].Pack(packed);
        memcpy(status.data() + offset, packed.GetDataBuffer(), packed.GetLength());
        offset += packed.GetLength();
    }
    mMessage.SetLength(UWORD(STATUS_LENGTH));
    memcpy(mMessage.GetDataBuffer(), status.constData(), size_t(STATUS_LENGTH));
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cRoleManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
        SetStatus(message);
    else if (method == M_ALL_GET_CURRENT_STORE)
        GetStatus(message);
    else if (method >= RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER &&
             method < RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER + NUMBER_OF_ROLES)
        SetRoleProfile(UBYTE(method - RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER), message);
    else
        cNetObject::EntrypointMessage(message);
}

void cRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int role = int(sourceMethod) - RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER;
    if (role < 0 || role >= NUMBER_OF_ROLES)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mProfiles[role].Pack(mMessage);
    SendReply(connectionId, handle, destinationMethod);
}
