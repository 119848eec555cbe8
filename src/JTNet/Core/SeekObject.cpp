#include "JTNet/Core/SeekObject.h"

#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/ObjectHandleCache.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>
#include <string>

cSeekObject::cSeekObject(const char *name, int numberOfParameters, bool actionTick, UWORD cacheSize)
    : cNetObject(name, UWORD(numberOfParameters), actionTick, false),
      mObjectCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr), mCacheSize(cacheSize)
{
}

cSeekObject::~cSeekObject() = default;

void cSeekObject::PostReplyToSelf(UWORD connectionId, UWORD method, UWORD handle)
{
    mCacheReplyMessage.mConnectionId = connectionId;
    mCacheReplyMessage.mDestination = GetHandle();
    mCacheReplyMessage.mSource = ROUTER_HANDLE;
    mCacheReplyMessage.mMethod = method;
    if (method == M_REPLY_OK)
    {
        // Length 3 marks a cache hit, so the reply is not cached again; its
        // third byte names the search it answers.
        mCacheReplyMessage.SetLength(3);
        mCacheReplyMessage.SetDataBufferUWORD(handle, 0);
        mCacheReplyMessage.SetDataBufferUBYTE(mSearchGeneration, 2);
    }
    else
    {
        mCacheReplyMessage.SetLength(0);
    }
    // Always through the local buffer, whatever the connection id.
    if (gRegistryRouter)
        gRegistryRouter->PostLocalMessage(mCacheReplyMessage);
}

bool cSeekObject::SeekObject(const char *name)
{
    if (mSeeking)
        return true;
    mSeeking = true;
    const size_t length = strlen(name);
    if (length >= size_t(OBJECT_PATH_SIZE))
    {
        // Too long to be any object's name: answered "not found", as any miss.
        ERR_TRACE("Sought object name too long (%d characters)", int(length));
        memcpy(mSeekName, name, OBJECT_PATH_SIZE - 1);
        mSeekName[OBJECT_PATH_SIZE - 1] = 0;
        PostReplyToSelf(INVALID_CONNECTION_ID, M_REPLY_FAIL, INVALID_HANDLE);
        return false;
    }
    memcpy(mSeekName, name, length + 1);

    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (TryCacheFind(mSeekName, connectionId, handle))
        PostReplyToSelf(connectionId, M_REPLY_OK, handle);
    else
        FindObject(mSeekName);
    return false;
}

void cSeekObject::ClearSeeking()
{
    if (mSeeking)
    {
        if (gRegistryRouter)
            gRegistryRouter->DropPendingFinds(GetHandle());
        ++mSearchGeneration;
    }
    mSeeking = false;
}

void cSeekObject::FindObject(const char *name)
{
    const size_t length = strlen(name) + 1;
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = ROUTER_HANDLE;
    mMessage.mMethod = M_REG_FIND_OBJECT;
    mMessage.SetLength(UWORD(length));
    mMessage.SetDataBufferString(name, 0);
    SyscallSendMessage(mMessage);
}

void cSeekObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_REPLY_FAIL:
        if (!mSeeking)
            return;
        mSeeking = false;
        FoundObject(mSeekName, INVALID_CONNECTION_ID, INVALID_HANDLE);
        break;
    case M_REPLY_OK:
    {
        if (!mSeeking)
            return;
        // A cache hit of a search given up, still queued when the next began:
        // the running search waits on for its own answer.
        if (message.GetLength() == 3 && message.GetDataBufferUBYTE(2) != mSearchGeneration)
            return;
        mSeeking = false;
        if (message.GetLength() < 2)
        {
            // A reply without a handle finds nothing.
            ERR_TRACE("Find reply without a handle for \"%s\"", mSeekName);
            FoundObject(mSeekName, INVALID_CONNECTION_ID, INVALID_HANDLE);
            break;
        }
        const UWORD handle = message.GetDataBufferUWORD(0);
        if (mObjectCache && message.GetLength() == 2)
            AddObjectToCache(mSeekName, message.mConnectionId, handle);
        FoundObject(mSeekName, message.mConnectionId, handle);
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSeekObject::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    ClearObjectCache(connectionId);

    // A search forwarded to a unit whose link has closed can never be
    // answered: end it as not found rather than leave the object seeking.
    if (!mSeeking)
        return;
    const char *slash = strchr(mSeekName, '/');
    if (!slash)
        return;
    const std::string host(mSeekName, size_t(slash - mSeekName));
    const std::string closedHost = NetworkGetHostNameFromConnId(connectionId);
    if (!closedHost.empty() && closedHost != host)
        return;
    ClearSeeking();
    FoundObject(mSeekName, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSeekObject::ClearObjectCache(UWORD connectionId)
{
    if (mObjectCache)
        mObjectCache->ClearObjectCache(connectionId);
}

bool cSeekObject::TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle)
{
    return mObjectCache && mObjectCache->TryCacheFind(name, connectionId, handle);
}

void cSeekObject::AddObjectToCache(const char *name, UWORD connectionId, UWORD handle)
{
    if (mObjectCache)
        mObjectCache->AddObjectToCache(name, connectionId, handle);
}
