// Base of every net object: a unique name and handle in the registry router,
// per-parameter inform lists of listeners, and a delete list of the objects
// that inform this one.
//
// Every handler runs on the dispatch thread (or under the dispatch lock);
// code on other threads that creates, deletes or calls a net object holds
// SyscallMessagesPollLock() while it does so. The lists have no lock of their
// own and rely on this.
//
// An owner holds a net object in a tNetObjectPtr made by MakeNetObject
// (NetObjectPtr.h): its deleter unregisters the object under the dispatch
// lock before any destructor runs, which no base class or RAII member can
// do, since a message may reach the object until it is unregistered. A
// change of a parameter goes to its listeners through Publish.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"

#include <forward_list>
#include <memory>

class cRegistryRouter;

class cNetObject
{
public:
    // Inform entries one link may have added, over all objects together. A
    // connected editor and surface make tens of thousands of links (about
    // fifty thousand at most); this is five times that and then some, so
    // only a peer gone wrong reaches it.
    static constexpr ULONG MAX_INFORM_ENTRIES_PER_LINK = 262144;
    // Dispatch lock: how many inform entries the link has added in all.
    static ULONG GetInformEntriesOfLink(UWORD connectionId);

    cNetObject(const char *name, UWORD numberOfParameters, bool actionTick = false, bool actionTock = false);
    virtual ~cNetObject();
    cNetObject(const cNetObject &) = delete;
    cNetObject &operator=(const cNetObject &) = delete;

    virtual void EntrypointMessage(cJTNetMessage &message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void ConnectionTerminated(UWORD connectionId, bool lost);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);

    // Takes the object out of the router and tells its informers. Must run
    // while the object is still whole: the owner does it through
    // sNetObjectDeleter (NetObjectPtr.h); a derived destructor that may be
    // reached by a plain delete calls it first, under the dispatch lock.
    void Unregister();

    // Forwards a change of parameter message.mMethod to its listeners,
    // newest first, never back to the (connection, handle) it came from.
    // Most changes have no listener: that case costs no call.
    void InformOtherObjects(const cJTNetMessage &message)
    {
        if (HasListeners(message.mMethod))
            InformListeners(message);
    }
    // Whether any object listens to parameter `method` (a method number,
    // PARAMETER_BASE and up).
    bool HasListeners(UWORD method) const
    {
        return mInformLists && method >= PARAMETER_BASE && UWORD(method - PARAMETER_BASE) < mNumberOfParameters &&
               !mInformLists[method - PARAMETER_BASE].empty();
    }
    int GetNumberOfInformListItems(UWORD method) const;

    // Tells the listeners of `parameter` its new value. The payload (length
    // and bytes) goes out as this object's own change; its header is
    // overwritten. Dispatch thread or under the dispatch lock.
    void Publish(UWORD parameter, cJTNetMessage &payload);

    // Any thread, never blocks: an object resting from ticks (RestFromTicks)
    // is ticked again from the next tick on. What the caller stored before
    // waking it is seen by that tick.
    void WakeTicks() const;
    bool IsRestingFromTicks() const;

    UWORD GetHandle() const { return mHandle; }
    const char *GetName() const { return mName; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }
    int GetDeleteListRefCount(UWORD connectionId, UWORD handle) const;

protected:
    // Dispatch thread: the router's tick scan passes this object by until
    // WakeTicks, for an object whose ticks have nothing to do until
    // something wakes it. Call it before looking at what may wake it: a
    // wake from another thread that this look misses then keeps the object
    // awake for the next tick.
    void RestFromTicks() const;

    void AddObjectToInformList(const cJTNetMessage &message);
    void RemoveObjectFromInformList(const cJTNetMessage &message);
    void AddObjectToDeleteList(const cJTNetMessage &message);
    void DecrementDeleteListRefCount(const cJTNetMessage &message);
    void ObjectDeleted(const cJTNetMessage &message);
    void RemoveEntriesOfConnection(UWORD connectionId);

    // Sends mMessage by the usual rule: connection 0 through the router's
    // buffer, anything else over TCP.
    void SendReply(UWORD connectionId, UWORD destination, UWORD method);

    cJTNetMessage mInformMessage;
    cJTNetMessage mMessage;

private:
    friend class cRegistryRouter;
    void YourHandleIs(UWORD handle, const char *name);

    struct sInformListEntry
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mDestinationMethod;
        UBYTE mDataGram;
    };
    struct sDeleteListEntry
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mRefCount;
    };

    bool ParameterInRange(UWORD sourceMethod) const;
    void InformListeners(const cJTNetMessage &message);
    // Every entry leaves the lists through here, so that the duplicate index
    // and the per-link counts stay true.
    void ForgetInformEntry(UWORD parameter, const sInformListEntry &entry);
    // Removes the entries of one listener (or, with anyHandle, of every
    // listener over one connection) from every list.
    void RemoveInformEntriesOf(UWORD connectionId, UWORD handle, bool anyHandle);
    void ClearInformLists();

    const char *mName = nullptr;
    std::forward_list<sDeleteListEntry> mDeleteList;
    bool mRegistered = false;
    UWORD mNumberOfParameters;
    std::unique_ptr<std::forward_list<sInformListEntry>[]> mInformLists;
    // Every entry of every list, so that a duplicate add is found at once.
    struct sInformIndex;
    std::unique_ptr<sInformIndex> mInformIndex;
    UWORD mHandle = INVALID_HANDLE;
};
