// A net object that can look another object up by name, here or (for
// "host/name") on another unit, with an optional cache of recent results.
// The result always arrives later, on the dispatch thread, as FoundObject.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <memory>

class cObjectHandleCache;

class cSeekObject : public cNetObject
{
public:
    cSeekObject(const char *name, int numberOfParameters, bool actionTick, UWORD cacheSize);
    ~cSeekObject() override;

    // Returns true (and does nothing) while a search is already running.
    bool SeekObject(const char *name);
    bool IsSeeking() const { return mSeeking; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // connectionId 0: in this process; handle and connection 0xFFFF: not found.
    virtual void FoundObject(const char *name, UWORD connectionId, UWORD handle) = 0;
    virtual void ClearObjectCache(UWORD connectionId);
    virtual bool TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle);
    virtual void AddObjectToCache(const char *name, UWORD connectionId, UWORD handle);

protected:
    void FindObject(const char *name);
    // Gives up the running search: its answer, should one still come, is
    // not taken for the next search's.
    void ClearSeeking();
    const char *GetSeekName() const { return mSeekName; }

private:
    void PostReplyToSelf(UWORD connectionId, UWORD method, UWORD handle);

    std::unique_ptr<cObjectHandleCache> mObjectCache;
    cJTNetMessage mCacheReplyMessage;
    char mSeekName[OBJECT_PATH_SIZE] = {};
    bool mSeeking = false;
    // Counts the searches given up; a cache hit's answer carries the count of
    // its search, so one still queued when its search was given up is known.
    UBYTE mSearchGeneration = 0;
    [[maybe_unused]] UWORD mCacheSize;
};
