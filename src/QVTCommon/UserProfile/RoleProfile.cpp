#include "QVTCommon/UserProfile/RoleProfile.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

void sRoleProfile::Reset()
{
    mAllowedScenesStart = DEFAULT_START;
    mAllowedScenesEnd = DEFAULT_END;
    memset(mName, 0, sizeof(mName));
}

void sRoleProfile::SetRoleName(const char *name)
{
    memset(mName, 0, sizeof(mName));
    if (name)
        strncpy(mName, name, MAX_NAME_LENGTH);
}

bool sRoleProfile::IsSceneAllowed(UWORD scene) const
{
    return scene >= FIRST_ALWAYS_ALLOWED_SCENE || (scene >= mAllowedScenesStart && scene <= mAllowedScenesEnd);
}

bool sRoleProfile::operator==(const sRoleProfile &other) const
{
    return mAllowedScenesStart == other.mAllowedScenesStart && mAllowedScenesEnd == other.mAllowedScenesEnd &&
           strncmp(mName, other.mName, MAX_NAME_LENGTH) == 0;
}

void sRoleProfile::Pack(cJTNetMessage &message) const
{
    const int nameLength = int(strnlen(mName, MAX_NAME_LENGTH));
    message.SetLength(UWORD(4 + nameLength + 1));
    message.SetDataBufferUWORD(mAllowedScenesStart, 0);
    message.SetDataBufferUWORD(mAllowedScenesEnd, 2);
    memcpy(message.GetDataBuffer() + 4, mName, size_t(nameLength));
    message.SetDataBufferUBYTE(0, 4 + nameLength);
}

bool sRoleProfile::Unpack(const cJTNetMessage &message)
{
    const int length = message.GetLength();
    if (length < 4)
    {
        ERR_TRACE("Role profile message too short (%d bytes)", length);
        return false;
    }
    mAllowedScenesStart = message.GetDataBufferUWORD(0);
    mAllowedScenesEnd = message.GetDataBufferUWORD(2);
    memset(mName, 0, sizeof(mName));
    const int available = length - 4;
    const int limit = available < MAX_NAME_LENGTH ? available : MAX_NAME_LENGTH;
    for (int i = 0; i < limit; ++i)
    {
        const char c = char(message.GetDataBufferUBYTE(4 + i));
        if (c == '\0')
            break;
        mName[i] = c;
    }
    return true;
}
