/*
 * Keeps, for each parameter of an object, the list of listeners to tell when it changes, and the
 * reverse list of objects that inform this one. Adding a listener makes it note this object in its
 * delete list, and removing it undoes that note, so either side can tell the other when it goes. A
 * key set mirrors the inform lists for quick lookups, and counts shared by all objects limit what
 * one link may add; lists, keys and counts have to change together. Unregister must run before
 * destruction, since it sends the farewell messages.
 */
#include "JTNet/Core/NetObject.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace
{
// Four words (connection, handle, destination method, source method) at offsets 0, 2, 4 and 6,
// then the datagram and sync bytes at 8 and 9.
constexpr UWORD INFORM_ENTRY_LENGTH = 10;
constexpr UWORD REMOVE_ENTRY_LENGTH = 8; // the flag bytes of a removal carry nothing

const char *SafeName(const char *name)
{
    return name ? name : "";
}

// Under the dispatch lock, like the lists they count.
ULONG gInformEntriesOfLink[MAX_NUMBER_OF_CONNECTIONS + 1] = {};
// One bit for each link, so a link at its bound is traced once and not for every refused add. The
// bit clears when the link's count returns to zero.
std::bitset<MAX_NUMBER_OF_CONNECTIONS + 1> gInformBoundTraced;

bool IsLinkId(UWORD connectionId)
{
    // Local listeners are not counted, and an id above the maximum would index past the count
    // array.
    return connectionId != LOCAL_CONNECTION_ID && connectionId <= MAX_NUMBER_OF_CONNECTIONS;
}

uint64_t InformKey(UWORD parameter, UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    // Four 16-bit fields side by side: parameter 2, connection 1, handle 0x10 and method 0x1000
    // make 0x0002000100101000. RemoveInformEntriesOf unpacks with the same shifts. The datagram
    // flag is left out, so an add that differs only in that flag counts as a duplicate.
    return (uint64_t(parameter) << 48) | (uint64_t(connectionId) << 32) | (uint64_t(handle) << 16) |
           uint64_t(destinationMethod);
}
} // namespace

// Holds one key for each entry in the inform lists, so a duplicate or an absent entry is found
// without walking a list.
struct cNetObject::sInformIndex
{
    std::unordered_set<uint64_t> mKeys;
};

ULONG cNetObject::GetInformEntriesOfLink(UWORD connectionId)
{
    return IsLinkId(connectionId) ? gInformEntriesOfLink[connectionId] : 0;
}

// To be called once for each entry leaving a list, and before the entry is freed, as it reads the
// entry's fields.
void cNetObject::ForgetInformEntry(UWORD parameter, const sInformListEntry &entry)
{
    if (mInformIndex)
        mInformIndex->mKeys.erase(InformKey(parameter, entry.mConnectionId, entry.mHandle, entry.mDestinationMethod));
    // The test for a count above zero comes before the decrement, as the unsigned count would
    // otherwise wrap.
    if (IsLinkId(entry.mConnectionId) && gInformEntriesOfLink[entry.mConnectionId] > 0 &&
        --gInformEntriesOfLink[entry.mConnectionId] == 0)
        gInformBoundTraced.reset(entry.mConnectionId);
}

void cNetObject::ClearInformLists()
{
    if (!mInformLists)
        return;
    // The link counts outlive this object, so each entry is given back singly; dropping the lists
    // alone would leave the links charged for entries that are gone.
    for (UWORD i = 0; i < mNumberOfParameters; ++i)
        for (const sInformListEntry &entry : mInformLists[i])
            ForgetInformEntry(i, entry);
    mInformLists.reset();
    mInformIndex.reset();
}

cNetObject::cNetObject(const char *name, UWORD numberOfParameters, bool actionTick, bool actionTock)
    : mNumberOfParameters(numberOfParameters)
{
    if (numberOfParameters > MAX_NUMBER_OF_PARAMETERS)
        ERR_TRACE("%s - NumberOfParameters  = 0x%X, exceeds maximum", SafeName(name), numberOfParameters);
    if (numberOfParameters)
    {
        mInformLists.reset(new std::forward_list<sInformListEntry>[numberOfParameters]);
        mInformIndex.reset(new sInformIndex);
    }

    if (gRegistryRouter)
    {
        gRegistryRouter->RegisterNetworkObject(this, name);
        if (actionTick)
            gRegistryRouter->AddObjectToScan(this);
        if (actionTock)
            gRegistryRouter->AddObjectToTockScan(this);
    }
    else
    {
        ERR_TRACE("No registry router for \"%s\"", SafeName(name));
    }
    // Set with or without a router, so Unregister is expected in both cases.
    mRegistered = true;
}

cNetObject::~cNetObject()
{
    // Only traces: by now no M_OBJECT_DELETED is sent to the informers.
    if (mRegistered)
        ERR_TRACE("This object (%s) should have been unregistered by now", SafeName(mName));
    ClearInformLists();
}

void cNetObject::YourHandleIs(UWORD handle, const char *name)
{
    mHandle = handle;
    // Set once here, so each reply sent through mMessage carries this object's handle. The name is
    // kept as a pointer, so its text has to outlive its use here.
    mMessage.mSource = handle;
    mName = name;
    mMessage.SetOwnerName(name);
    mInformMessage.SetOwnerName(name);
}

void cNetObject::WakeTicks() const
{
    if (gRegistryRouter)
        gRegistryRouter->WakeTicks(mHandle);
}

void cNetObject::RestFromTicks() const
{
    if (gRegistryRouter)
        gRegistryRouter->RestFromTicks(mHandle);
}

bool cNetObject::IsRestingFromTicks() const
{
    return gRegistryRouter && gRegistryRouter->IsRestingFromTicks(mHandle);
}

void cNetObject::Unregister()
{
    // A second call does nothing, so the informers are not told twice.
    if (!mRegistered)
        return;
    if (gRegistryRouter)
    {
        // Told while the object still has its name, which its router holds.
        if (gSystemBuilder != nullptr && gSystemBuilder != this && gRegistryRouter->GetObject(mHandle) == this)
            gSystemBuilder->NoteObjectGone(GetName());
        gRegistryRouter->UnRegisterNetworkObject(this);
    }
    mRegistered = false;

    // Every informer hears once that this listener is gone, whatever the count.
    for (const sDeleteListEntry &entry : mDeleteList)
    {
        mMessage.SetLength(0);
        SendReply(entry.mConnectionId, entry.mHandle, M_OBJECT_DELETED);
    }
    mDeleteList.clear();
    // With the lists gone ParameterInRange fails, so later adds and removals are refused instead
    // of touching freed lists.
    ClearInformLists();
}

void cNetObject::SendReply(UWORD connectionId, UWORD destination, UWORD method)
{
    // Fills in the header only. The payload is whatever mMessage holds, which is why callers set
    // its length to 0 first.
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = destination;
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

void cNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        // A scene store asks every object of its list in turn and waits for
        // each answer: an object that keeps no status refuses, so the store
        // goes on without it instead of waiting for ever.
        ERR_TRACE("No current store kept by %s", SafeName(mName));
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        ERR_TRACE(message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE
                      ? "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for %s on %d"
                      : "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for %s on %d",
                  SafeName(mName), message.mMethod);
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        break;
    // A deriving class handles its own methods and passes the rest down, so what arrives here was
    // known to neither.
    default:
        ERR_TRACE("Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d", message.mMethod,
                  message.mSource, message.mConnectionId, SafeName(mName), mHandle);
        break;
    }
}

bool cNetObject::ParameterInRange(UWORD sourceMethod) const
{
    // Null lists cover both an object without parameters and one already unregistered. With a base
    // of 0x1000 and 7 parameters, 0x1000 to 0x1006 pass.
    return mInformLists && sourceMethod >= PARAMETER_BASE &&
           ULONG(sourceMethod - PARAMETER_BASE) < ULONG(mNumberOfParameters);
}

void cNetObject::AddObjectToInformList(const cJTNetMessage &message)
{
    if (message.GetLength() < INFORM_ENTRY_LENGTH)
    {
        ERR_TRACE("Inform list request too short (%d bytes) for \"%s\"", message.GetLength(), SafeName(mName));
        return;
    }
    // The listener is named in the payload, not taken from the message header, so a third object
    // can set up the link between two others.
    const UWORD connectionId = message.GetDataBufferUWORD(0);
    const UWORD handle = message.GetDataBufferUWORD(2);
    const UWORD destinationMethod = message.GetDataBufferUWORD(4);
    const UWORD sourceMethod = message.GetDataBufferUWORD(6);
    const UBYTE dataGram = message.GetDataBufferUBYTE(8);
    const UBYTE sync = message.GetDataBufferUBYTE(9);

    if (!ParameterInRange(sourceMethod))
    {
        ERR_TRACE("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d",
                  SafeName(mName), sourceMethod - PARAMETER_BASE, mNumberOfParameters);
        ERR_TRACE("ConnectionId: %d, Handle: %d, DestinationMethod: 0x%X, SourceMethod: 0x%X", connectionId, handle,
                  destinationMethod, sourceMethod);
        return;
    }
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    // The insert doubles as the duplicate test. A repeated add ends here with no second entry,
    // count, reply or sync, which keeps the listener's reference count equal to its entries.
    if (!mInformIndex->mKeys.insert(InformKey(parameter, connectionId, handle, destinationMethod)).second)
        return;
    if (IsLinkId(connectionId))
    {
        if (gInformEntriesOfLink[connectionId] >= MAX_INFORM_ENTRIES_PER_LINK)
        {
            // The key went in before the bound was checked, so it is taken out again; left behind,
            // it would make a later add look like a duplicate.
            mInformIndex->mKeys.erase(InformKey(parameter, connectionId, handle, destinationMethod));
            if (!gInformBoundTraced.test(connectionId))
            {
                gInformBoundTraced.set(connectionId);
                ERR_TRACE("Link %d has added %lu inform entries, the most one link may: further adds refused",
                          connectionId, (unsigned long)MAX_INFORM_ENTRIES_PER_LINK);
            }
            return;
        }
        ++gInformEntriesOfLink[connectionId];
    }
    mInformLists[parameter].push_front({connectionId, handle, destinationMethod, dataGram});
    mMessage.SetLength(0);
    // Sent for each entry added and matched by one M_OBJECT_REMOVE_FROM_DELETE_LIST for each entry
    // removed: a listener on three parameters holds a count of 3 for this object.
    SendReply(connectionId, handle, M_OBJECT_ADD_TO_DELETE_LIST);
    // The entry is already in its list, so the listener is in place before it is sent the current
    // state.
    if (sync)
        UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cNetObject::RemoveObjectFromInformList(const cJTNetMessage &message)
{
    if (message.GetLength() < REMOVE_ENTRY_LENGTH)
    {
        ERR_TRACE("Inform list removal too short (%d bytes) for \"%s\"", message.GetLength(), SafeName(mName));
        return;
    }
    const UWORD connectionId = message.GetDataBufferUWORD(0);
    const UWORD handle = message.GetDataBufferUWORD(2);
    const UWORD destinationMethod = message.GetDataBufferUWORD(4);
    const UWORD sourceMethod = message.GetDataBufferUWORD(6);

    if (!ParameterInRange(sourceMethod))
    {
        ERR_TRACE("Remove Parameter out of range Object Name: \"%s\" Parameter: %d Adjusted: %d, "
                  "mNumberOfParameters: %d",
                  SafeName(mName), sourceMethod, sourceMethod - PARAMETER_BASE, mNumberOfParameters);
        ERR_TRACE("ConnectionId: %d, Handle: %d, Method: %d", connectionId, handle, destinationMethod);
        return;
    }
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    // An unknown entry ends here without a list walk and without a reply, so the listener's count
    // is not lowered for something it never held.
    if (!mInformIndex->mKeys.count(InformKey(parameter, connectionId, handle, destinationMethod)))
        return;
    auto &list = mInformLists[parameter];
    // A singly linked list can only erase after a node, so a second iterator trails one behind.
    for (auto before = list.before_begin(), it = list.begin(); it != list.end(); before = it++)
    {
        if (it->mConnectionId == connectionId && it->mHandle == handle && it->mDestinationMethod == destinationMethod)
        {
            // Has to come before the erase, which destroys the entry being read.
            ForgetInformEntry(parameter, *it);
            list.erase_after(before);
            mMessage.SetLength(0);
            SendReply(connectionId, handle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
            return;
        }
    }
}

void cNetObject::AddObjectToDeleteList(const cJTNetMessage &message)
{
    for (sDeleteListEntry &entry : mDeleteList)
    {
        // Here the informer is identified by the message header, since it sends this request
        // itself through SendReply.
        if (entry.mConnectionId == message.mConnectionId && entry.mHandle == message.mSource)
        {
            ++entry.mRefCount;
            return;
        }
    }
    mDeleteList.push_front({message.mConnectionId, message.mSource, 1});
}

void cNetObject::DecrementDeleteListRefCount(const cJTNetMessage &message)
{
    for (auto before = mDeleteList.before_begin(), it = mDeleteList.begin(); it != mDeleteList.end(); before = it++)
    {
        if (it->mConnectionId == message.mConnectionId && it->mHandle == message.mSource)
        {
            if (--it->mRefCount == 0)
                mDeleteList.erase_after(before);
            // Leaves at once, because the erase may have invalidated the iterator the loop would
            // advance.
            return;
        }
    }
}

void cNetObject::ObjectDeleted(const cJTNetMessage &message)
{
    const UWORD connectionId = message.mConnectionId;
    const UWORD handle = message.mSource;
    // The object that is gone may have been a listener, an informer or both, so both kinds of list
    // are cleaned. No replies are sent, as nobody is left to receive them.
    RemoveInformEntriesOf(connectionId, handle, false);
    mDeleteList.remove_if([&](const sDeleteListEntry &entry) {
        return entry.mConnectionId == connectionId && entry.mHandle == handle;
    });
}

void cNetObject::RemoveInformEntriesOf(UWORD connectionId, UWORD handle, bool anyHandle)
{
    if (!mInformLists)
        return;
    auto matches = [&](UWORD entryConnection, UWORD entryHandle) {
        return entryConnection == connectionId && (anyHandle || entryHandle == handle);
    };
    auto removeFrom = [&](UWORD parameter) {
        mInformLists[parameter].remove_if([&](const sInformListEntry &entry) {
            if (!matches(entry.mConnectionId, entry.mHandle))
                return false;
            ForgetInformEntry(parameter, entry);
            return true;
        });
    };
    // Picks the shorter walk: 7 parameters with 7 or more entries go through all the lists, while
    // 20000 parameters with 3 entries read only the 3 keys.
    if (!mInformIndex || mInformIndex->mKeys.size() >= mNumberOfParameters)
    {
        for (UWORD i = 0; i < mNumberOfParameters; ++i)
            removeFrom(i);
        return;
    }
    // A mixer has tens of thousands of parameters and few of them listened
    // to: the index names the lists that hold the listener's entries.
    std::vector<UWORD> parameters;
    // The parameters are collected first because removeFrom erases from this same set, which must
    // not happen while it is being iterated.
    for (uint64_t key : mInformIndex->mKeys)
        if (matches(UWORD(key >> 32), UWORD(key >> 16)))
            parameters.push_back(UWORD(key >> 48));
    std::sort(parameters.begin(), parameters.end());
    // A listener can hold several entries on one parameter under different methods. Sorting first
    // brings the repeats together, as unique drops only neighbours, and each list is then walked
    // once.
    parameters.erase(std::unique(parameters.begin(), parameters.end()), parameters.end());
    for (UWORD parameter : parameters)
        removeFrom(parameter);
}

void cNetObject::RemoveEntriesOfConnection(UWORD connectionId)
{
    // The handle is ignored here, as anyHandle matches every listener on the connection.
    RemoveInformEntriesOf(connectionId, INVALID_HANDLE, true);
    mDeleteList.remove_if([&](const sDeleteListEntry &entry) { return entry.mConnectionId == connectionId; });
}

void cNetObject::ConnectionTerminated(UWORD connectionId, bool)
{
    RemoveEntriesOfConnection(connectionId);
}

void cNetObject::InformListeners(const cJTNetMessage &message)
{
    // Indexes the lists with no check of its own, so the method has to be one of this object's
    // parameters and the lists must still exist.
    const UWORD parameter = message.mMethod - PARAMETER_BASE;
    // Where the change came from, read before the copy: an object that
    // publishes its own mInformMessage passes that very message in, and the
    // loop rewrites its header for each listener.
    const UWORD fromConnection = message.mConnectionId;
    const UWORD fromHandle = message.mSource;
    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    for (const sInformListEntry &entry : mInformLists[parameter])
    {
        // The sender already has the value; two objects listening to each other would otherwise
        // bounce it straight back.
        if (entry.mHandle == fromHandle && entry.mConnectionId == fromConnection)
            continue;
        mInformMessage.mConnectionId = entry.mConnectionId;
        mInformMessage.mDestination = entry.mHandle;
        mInformMessage.mMethod = entry.mDestinationMethod;
        // The choice was made by the add request, so one change can leave as a datagram for one
        // listener and as an ordinary message for the next.
        if (entry.mDataGram)
            SyscallSendDatagramMessage(mInformMessage);
        else
            SyscallSendMessage(mInformMessage);
    }
}

void cNetObject::Publish(UWORD parameter, cJTNetMessage &payload)
{
    // Overwrites the caller's header so that the change counts as coming from this object. The
    // parameter is the full method number, PARAMETER_BASE included, because InformListeners
    // subtracts the base.
    payload.mConnectionId = LOCAL_CONNECTION_ID;
    payload.mDestination = INVALID_HANDLE;
    payload.mSource = mHandle;
    payload.mMethod = parameter;
    InformOtherObjects(payload);
}

int cNetObject::GetNumberOfInformListItems(UWORD method) const
{
    if (!ParameterInRange(method))
    {
        ERR_TRACE("Parameter out of range Object Name: \"%s\" Parameter: %d", SafeName(mName), method - PARAMETER_BASE);
        return 0;
    }
    int count = 0;
    // A forward_list keeps no size, so the entries are counted one by one.
    for (auto it = mInformLists[method - PARAMETER_BASE].begin(); it != mInformLists[method - PARAMETER_BASE].end();
         ++it)
        ++count;
    return count;
}

int cNetObject::GetDeleteListRefCount(UWORD connectionId, UWORD handle) const
{
    for (const sDeleteListEntry &entry : mDeleteList)
        if (entry.mConnectionId == connectionId && entry.mHandle == handle)
            return entry.mRefCount;
    // Entries are removed when their count reaches 0, so 0 here means the object is not in the
    // list.
    return 0;
}

void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD, UWORD sourceMethod)
{
    // This version sends no value: an object whose listeners ask for sync has to override it and
    // send its current state.
    TRACE("UpdateNewObject needs overloading to enable sync-up");
    TRACE("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d", SafeName(mName),
              sourceMethod, handle, connectionId);
    if (sourceMethod >= PARAMETER_BASE)
        TRACE("PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - PARAMETER_BASE);
    else if (sourceMethod >= NON_PARAMETER_BASE)
        TRACE("NON_PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - NON_PARAMETER_BASE);
}

void cNetObject::ActionTick()
{
    // Reached when an object asked for ticks without overriding this method.
    TRACE("Object %s, scanned with no ActionTick?", SafeName(mName));
}

void cNetObject::ActionTock()
{
    TRACE("Object %s, tock scanned with no ActionTock?", SafeName(mName));
}
