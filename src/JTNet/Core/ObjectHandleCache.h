// A small ring of recent name lookups: name -> (connection id, handle).
// Entries are replaced oldest first; no lock (dispatch thread only).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cObjectHandleCache
{
public:
    explicit cObjectHandleCache(UWORD size);
    cObjectHandleCache(const cObjectHandleCache &) = delete;
    cObjectHandleCache &operator=(const cObjectHandleCache &) = delete;

    // A name of OBJECT_PATH_SIZE characters or more is not cached.
    void AddObjectToCache(const char *name, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle);
    // INVALID_CONNECTION_ID empties every entry, any other id its own entries.
    void ClearObjectCache(UWORD connectionId);

    UWORD GetSize() const { return mSize; }

private:
    struct sEntry
    {
        char mName[OBJECT_PATH_SIZE] = {};
        UWORD mConnectionId = INVALID_CONNECTION_ID;
        UWORD mHandle = INVALID_HANDLE;
        UBYTE mValid = 0;
    };

    UWORD mSize;
    std::unique_ptr<sEntry[]> mEntries;
    UWORD mNextWrite = 0;
    UWORD mLastHit = 0;
};
