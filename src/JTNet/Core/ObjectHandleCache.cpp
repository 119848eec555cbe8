/*
 * Keeps name lookups in a fixed ring: adding overwrites the slot at the write position, and
 * finding scans from the last hit. Clearing only marks entries invalid and leaves both positions
 * where they were.
 */
#include "JTNet/Core/ObjectHandleCache.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

cObjectHandleCache::cObjectHandleCache(UWORD size) : mSize(size), mEntries(size ? new sEntry[size] : nullptr)
{
}

void cObjectHandleCache::AddObjectToCache(const char *name, UWORD connectionId, UWORD handle)
{
    // A cache of size 0 has no array, and the modulo below would divide by zero.
    if (mSize == 0)
        return;
    const size_t length = strlen(name);
    if (length >= size_t(OBJECT_PATH_SIZE))
    {
        ERR_TRACE("Object name too long to cache: %d", int(length));
        return;
    }
    sEntry &entry = mEntries[mNextWrite];
    memcpy(entry.mName, name, length + 1);
    entry.mConnectionId = connectionId;
    entry.mHandle = handle;
    entry.mValid = 1;
    mNextWrite = UWORD((mNextWrite + 1) % mSize);
}

bool cObjectHandleCache::TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle)
{
    for (UWORD visited = 0; visited < mSize; ++visited)
    {
        // Starting at the last hit finds a repeated name on the first compare. With size 4 and
        // last hit 2, the order is 2, 3, 0, 1.
        const UWORD index = UWORD((mLastHit + visited) % mSize);
        const sEntry &entry = mEntries[index];
        if (entry.mValid && strcmp(entry.mName, name) == 0)
        {
            connectionId = entry.mConnectionId;
            handle = entry.mHandle;
            mLastHit = index;
            return true;
        }
    }
    return false;
}

void cObjectHandleCache::ClearObjectCache(UWORD connectionId)
{
    for (UWORD i = 0; i < mSize; ++i)
        if (connectionId == INVALID_CONNECTION_ID || mEntries[i].mConnectionId == connectionId)
            mEntries[i].mValid = 0;
}
