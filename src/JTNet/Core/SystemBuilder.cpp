/*
 * Makes and removes links between named objects, one queued command at a time. A command added to
 * an empty queue starts a state machine: it seeks the source by name, then the destination, then
 * sends the inform-list requests, drops the head and starts the next command or ends the busy
 * state. Lookup answers come in through FoundObject, and a lookup that failed may be repeated by
 * ActionTick. The queue, the state and the found handles belong to the head command and are
 * guarded by mLinkMutex, which is recursive because these methods call each other while holding
 * it. Where the dispatch lock is needed too, it is taken first.
 */
#include "JTNet/Core/SystemBuilder.h"

#include <algorithm>
#include <cstring>

#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/ObjectHandleCache.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QMutexLocker>
#include <cstring>

namespace
{
// ConnectionTerminated cuts a longer host name to this length before it is compared with the hosts
// in the queued paths.
constexpr size_t MAX_TERMINATED_HOST_LENGTH = 63;

// The host part of "host/object", or the whole name without a slash.
std::string HostPart(const char *path)
{
    // "unit1/motor" gives "unit1"; "motor" gives "motor".
    const char *slash = strchr(path, '/');
    return slash ? std::string(path, size_t(slash - path)) : std::string(path);
}

const char *TrueFalse(UBYTE flag)
{
    return flag ? "True" : "False";
}
} // namespace

// A cache size of 0 leaves mRemoteObjectCache null, and the cache methods below test for that. The
// delegate is kept as a plain pointer and not deleted here, so it must outlive the builder; null
// means the default behaviour applies to each connection.
cSystemBuilder::cSystemBuilder(const char *name, int numberOfParameters, UWORD cacheSize,
                               eConnectionTerminatedBehaviour behaviour,
                               cConnectionTerminatedBehaviourDelegate *delegate)
    // Ticks only pace the retries of lookups that failed.
    : cSeekObject(name, numberOfParameters, true, cacheSize), mDefaultBehaviour(behaviour),
      mBehaviourDelegate(delegate), mRemoteObjectCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr)
{
}

// The installed builder is unregistered by UninitialiseSyscall before it is
// deleted; any other is owned through tNetObjectPtr.
cSystemBuilder::~cSystemBuilder() = default;

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional)
{
    QMutexLocker lock(&mLinkMutex);
    ++mLinksQueued;
    ++mLinksRequested;
    std::unique_ptr<sParameterLinkingCommand> copy(new sParameterLinkingCommand(command));
    copy->mBidirectional = bidirectional ? 1 : 0;
    // Only objects that go after this moment can cause the command to be given up; see
    // WentAwayAfterQueueing.
    copy->mGoneWhenQueued = mGoneCount;
    if (!copy->HasValidPaths())
    {
        // Fixed-size paths that were filled without their terminator.
        ERR_TRACE("Link command with an unterminated path refused");
        // The refused command never enters the queue, so its count is taken back here. mLinksMade
        // counts commands that were finished with, as in DropHead, not only links that exist.
        --mLinksQueued;
        ++mLinksMade;
        if (copy->mNotFoundCallBack)
            copy->mNotFoundCallBack(copy.get());
        return;
    }
    // Only the first command starts the machine. Later ones just wait, because FinishHead moves on
    // to them; starting again here would disturb the lookup in progress.
    const bool wasEmpty = mLinkQueue.empty();
    mLinkQueue.push_back(std::move(copy));
    if (!wasEmpty)
        return;
    if (mState != STATE_IDLE)
    {
        ERR_TRACE("Empty linking list but not idle");
        return;
    }
    // Done once per busy run, before the first seek can consult a cache. FinishHead does not
    // repeat it between commands, so lookups of one run can share what was cached.
    ClearObjectCache(INVALID_CONNECTION_ID);
    EnterBusy();
    ProcessEvent(EVENT_NEXT_COMMAND);
}

// The caller holds mLinkMutex. In each transition the state is set before the seek starts, so that
// an answer given from inside the seek is handled in the new state.
void cSystemBuilder::ProcessEvent(eEvent event, UWORD connectionId, UWORD handle)
{
    switch (mState)
    {
    case STATE_IDLE:
        if (event == EVENT_NEXT_COMMAND)
        {
            mState = STATE_FINDING_SOURCE;
            SeekHeadSource();
        }
        else
        {
            ERR_TRACE("ACTION_ERROR");
        }
        break;
    case STATE_FINDING_SOURCE:
        if (event == EVENT_OBJECT_FOUND)
        {
            mSourceConnectionId = connectionId;
            mSourceHandle = handle;
            mState = STATE_FINDING_DESTINATION;
            SeekHeadDestination();
        }
        else if (event == EVENT_OBJECT_NOT_FOUND)
        {
            // The state stays as it is; the next ActionTick seeks the source again.
            mRetryPending = true;
        }
        else
        {
            SeekHeadSource();
        }
        break;
    case STATE_FINDING_DESTINATION:
        if (event == EVENT_OBJECT_FOUND)
        {
            mDestinationConnectionId = connectionId;
            mDestinationHandle = handle;
            // Both ends are known. The request is sent while the command is still at the front, as
            // MakeLink and RemoveLink read it there; only then is it dropped and the next one
            // started.
            mState = STATE_IDLE;
            if (mLinkQueue.front()->mRemove)
                RemoveLink();
            else
                MakeLink();
            DropHead();
            FinishHead();
        }
        else if (event == EVENT_OBJECT_NOT_FOUND)
        {
            mRetryPending = true;
        }
        else
        {
            // A restart goes back to the source, whose connection and handle are overwritten when
            // it is found again.
            mState = STATE_FINDING_SOURCE;
            SeekHeadSource();
        }
        break;
    }
}

void cSystemBuilder::ActionTick()
{
    QMutexLocker lock(&mLinkMutex);
    if (!mRetryPending)
        return;
    // Cleared before the seek: one that fails at once sets the flag again, and clearing it
    // afterwards would lose that retry.
    mRetryPending = false;
    if (mState == STATE_FINDING_SOURCE)
        SeekHeadSource();
    else if (mState == STATE_FINDING_DESTINATION)
        SeekHeadDestination();
}

void cSystemBuilder::SeekHeadSource()
{
    // The check returns false when it has dropped the head. FinishHead has by then started
    // whatever follows, so a seek from here would be a second one.
    if (!mLinkQueue.empty() && CheckParamHeadForTerminatedUnit(0))
        SeekObject(mLinkQueue.front()->mSourcePath);
}

void cSystemBuilder::SeekHeadDestination()
{
    if (!mLinkQueue.empty() && CheckParamHeadForTerminatedUnit(0))
        SeekObject(mLinkQueue.front()->mDestinationPath);
}

void cSystemBuilder::DropHead()
{
    if (mLinkQueue.empty())
        return;
    mLinkQueue.pop_front();
    // The count is unsigned, so it is kept from wrapping below 0.
    if (mLinksQueued)
        --mLinksQueued;
    ++mLinksMade;
    // Both flags describe the head that has just gone; the next command gets its own error report
    // and its own retry.
    mNotFoundReported = false;
    mRetryPending = false;
}

void cSystemBuilder::FinishHead()
{
    // ProcessEvent starts a command only from the idle state, so this comes before
    // EVENT_NEXT_COMMAND.
    mState = STATE_IDLE;
    mSourceConnectionId = mSourceHandle = INVALID_HANDLE;
    mDestinationConnectionId = mDestinationHandle = INVALID_HANDLE;
    if (!mLinkQueue.empty())
        ProcessEvent(EVENT_NEXT_COMMAND);
    else
        ExitBusy();
}

void cSystemBuilder::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    QMutexLocker lock(&mLinkMutex);
    // An invalid handle is how a failed lookup is told apart from a successful one.
    if (handle == INVALID_HANDLE)
        ObjectNotFound(name, connectionId, handle);
    else
        ProcessEvent(EVENT_OBJECT_FOUND, connectionId, handle);
}

// Decides what a failed lookup means for the head, with mLinkMutex held. A command with a
// call-back is handed to it and dropped; one whose object has gone since queueing is dropped; a
// removal is reported and dropped. What remains, a link to be made, is kept and retried on ticks
// until its object appears.
void cSystemBuilder::ObjectNotFound(const char *name, UWORD, UWORD)
{
    if (mLinkQueue.empty())
    {
        ERR_TRACE("ACTION_ERROR");
        return;
    }
    sParameterLinkingCommand *head = mLinkQueue.front().get();
    if (head->mNotFoundCallBack)
    {
        // Keep the command alive while the requester looks at it.
        std::unique_ptr<sParameterLinkingCommand> owned = std::move(mLinkQueue.front());
        // An empty command holds the front place during the call-back. If the call-back adds a
        // command, the queue is not empty and the new one is only appended, instead of starting a
        // second run. DropHead then removes the placeholder.
        mLinkQueue.front().reset(new sParameterLinkingCommand);
        owned->mNotFoundCallBack(owned.get());
        DropHead();
        FinishHead();
        return;
    }
    if (WentAwayAfterQueueing(*head, name))
    {
        // Its object was there when the link was asked for and has gone
        // since; its owner asks again for the object that replaces it.
        TRACE("Link to \"%s\" given up: the object has gone", name);
        DropHead();
        FinishHead();
        return;
    }
    // A lookup may be retried many times; the error is written once per command, until DropHead
    // clears the flag.
    if (!mNotFoundReported)
    {
        ERR_TRACE("Can't find = \"%s\"", name);
        ReportCurrentLinkAsAnError();
        mNotFoundReported = true;
    }
    if (head->mRemove)
    {
        DropHead();
        FinishHead();
        return;
    }
    ProcessEvent(EVENT_OBJECT_NOT_FOUND);
}

// Sends one request to the object at toConnection and toHandle; the listener to add or remove
// travels in the data. The layout is four two-byte values at 0, 2, 4 and 6 and two single bytes at
// 8 and 9, 10 bytes in all. mMessage is reused for each request, so the caller must hold
// mLinkMutex.
void cSystemBuilder::SendInformListRequest(UWORD method, UWORD toConnection, UWORD toHandle, UWORD listenerConnection,
                                           UWORD listenerHandle, UWORD destinationMethod, UWORD sourceMethod,
                                           UBYTE dataGram, UBYTE sync)
{
    mMessage.mConnectionId = toConnection;
    mMessage.mDestination = toHandle;
    mMessage.mMethod = method;
    mMessage.SetLength(10);
    mMessage.SetDataBufferUWORD(listenerConnection, 0);
    mMessage.SetDataBufferUWORD(listenerHandle, 2);
    mMessage.SetDataBufferUWORD(destinationMethod, 4);
    mMessage.SetDataBufferUWORD(sourceMethod, 6);
    mMessage.SetDataBufferUBYTE(dataGram, 8);
    mMessage.SetDataBufferUBYTE(sync, 9);
    SyscallSendMessage(mMessage);
}

// The request goes to the source and names the destination as listener. With source parameter 3
// and destination parameter 7, the source is sent 7 then 3; a bidirectional link also sends the
// destination 3 then 7, with the ends swapped.
void cSystemBuilder::MakeLink()
{
    const sParameterLinkingCommand &head = *mLinkQueue.front();
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                          mDestinationHandle, head.mDestParam, head.mSourceParam, head.mDataGram, head.mSync);
    if (head.mBidirectional)
        // The reverse direction never syncs.
        SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, head.mSourceParam, head.mDestParam, head.mDataGram,
                              0);
}

// Mirrors MakeLink field by field, including the 0 for sync in the reverse direction; a change to
// one belongs in the other as well.
void cSystemBuilder::RemoveLink()
{
    const sParameterLinkingCommand &head = *mLinkQueue.front();
    SendInformListRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mSourceConnectionId, mSourceHandle,
                          mDestinationConnectionId, mDestinationHandle, head.mDestParam, head.mSourceParam,
                          head.mDataGram, head.mSync);
    if (head.mBidirectional)
        SendInformListRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, head.mSourceParam, head.mDestParam, head.mDataGram,
                              0);
}

void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    // The dispatch lock before ours, in the order dispatch takes them: the
    // finds given up here take it again, and a message to this builder
    // being dispatched meanwhile holds it while it waits for ours.
    cSyscallPollLocker poll;
    QMutexLocker lock(&mLinkMutex);
    mLinkQueue.clear();
    mState = STATE_IDLE;
    mSourceConnectionId = mSourceHandle = INVALID_HANDLE;
    mDestinationConnectionId = mDestinationHandle = INVALID_HANDLE;
    // Unlike commands removed by DropHead, the aborted ones are not added to mLinksMade.
    mLinksQueued = 0;
    ExitBusy();
    ClearSeeking();
    mNotFoundReported = false;
    mRetryPending = false;
    mTerminatedConnections.clear();
}

int cSystemBuilder::DropQueuedCommands(const std::function<bool(const sParameterLinkingCommand &)> &matches)
{
    QMutexLocker lock(&mLinkMutex);
    // The head is left out because the state and the handles found so far belong to it. With fewer
    // than two commands there is nothing behind it.
    if (mLinkQueue.size() < 2)
        return 0;
    const auto first = std::next(mLinkQueue.begin());
    const auto kept = std::remove_if(first, mLinkQueue.end(), [&](const std::unique_ptr<sParameterLinkingCommand> &c) {
        return matches(*c);
    });
    const int dropped = int(std::distance(kept, mLinkQueue.end()));
    mLinkQueue.erase(kept, mLinkQueue.end());
    // With 5 queued and 2 dropped, 3 remain; the test keeps the unsigned count from wrapping.
    mLinksQueued = mLinksQueued > ULONG(dropped) ? mLinksQueued - ULONG(dropped) : 0;
    return dropped;
}

void cSystemBuilder::NoteObjectGone(const char *name)
{
    QMutexLocker lock(&mLinkMutex);
    // With nothing queued no command can name it.
    if (name == nullptr || *name == '\0' || mLinkQueue.empty())
        return;
    // A ring: after the last slot mGoneNext returns to 0 and the oldest entry is overwritten.
    // Counts start at 1, so an unused slot, with count 0, can never be later than a command.
    sGone &gone = mGone[mGoneNext];
    std::strncpy(gone.mName, name, sizeof gone.mName - 1);
    gone.mName[sizeof gone.mName - 1] = '\0';
    gone.mCount = ++mGoneCount;
    mGoneNext = (mGoneNext + 1) % mGone.size();
}

bool cSystemBuilder::WentAwayAfterQueueing(const sParameterLinkingCommand &command, const char *name) const
{
    // Equal counts mean that nothing has gone since the command was queued. For one queued at
    // count 4, an entry with count 5 can match and one with count 4 cannot.
    if (name == nullptr || mGoneCount == command.mGoneWhenQueued)
        return false;
    // Only what is still kept; an older departure keeps the retries.
    for (const sGone &gone : mGone)
        if (gone.mCount > command.mGoneWhenQueued && std::strncmp(gone.mName, name, sizeof gone.mName) == 0)
            return true;
    return false;
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    QMutexLocker lock(&mLinkMutex);
    if (mLinkQueue.empty())
        return;
    const sParameterLinkingCommand &head = *mLinkQueue.front();
    ERR_TRACE("mSourcePath = %s, mDestinationPath = %s", head.mSourcePath, head.mDestinationPath);
    ERR_TRACE("SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
              head.mSourceParam, head.mDestParam, TrueFalse(head.mRemove), TrueFalse(head.mSync),
              TrueFalse(head.mBidirectional), TrueFalse(head.mDataGram));
}

// Returns a copy, so the result stays valid after the head is dropped; an empty queue gives a
// default command.
sParameterLinkingCommand cSystemBuilder::GetHead()
{
    cSyscallPollLocker lock;
    QMutexLocker linkLock(&mLinkMutex);
    return mLinkQueue.empty() ? sParameterLinkingCommand() : *mLinkQueue.front();
}

void cSystemBuilder::EntrypointMessage(cJTNetMessage &message)
{
    // Held for the whole of the base class's handling, so no other thread can change the queue or
    // state midway.
    QMutexLocker lock(&mLinkMutex);
    cSeekObject::EntrypointMessage(message);
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId, bool)
{
    const eConnectionTerminatedBehaviour behaviour =
        mBehaviourDelegate ? mBehaviourDelegate->GetConnectionTerminatedBehaviour(connectionId) : mDefaultBehaviour;

    // Asked before the link mutex is taken, so the table's lock and ours are
    // never held together.
    std::string host = NetworkGetHostNameFromConnId(connectionId);
    if (host.size() > MAX_TERMINATED_HOST_LENGTH)
        host.resize(MAX_TERMINATED_HOST_LENGTH);

    QMutexLocker lock(&mLinkMutex);
    // The name stays listed until the end of this call, so seeks started meanwhile by FinishHead
    // also drop commands that name this host.
    mTerminatedConnections.push_back(host);

    if (behaviour == CONNECTION_TERMINATED_ABORT_ALL)
    {
        AbortAllLinksAndExitbusy();
    }
    else if (behaviour == CONNECTION_TERMINATED_DROP_UNIT_LINKS && !mLinkQueue.empty())
    {
        // Before the check, since that may start the next command's seek, which could otherwise
        // find a handle on the closed connection.
        ClearObjectCache(connectionId);
        CheckParamHeadForTerminatedUnit(connectionId);
    }
    mTerminatedConnections.clear();
}

bool cSystemBuilder::HeadNamesTerminatedHost() const
{
    if (mLinkQueue.empty())
        return false;
    const std::string sourceHost = HostPart(mLinkQueue.front()->mSourcePath);
    const std::string destinationHost = HostPart(mLinkQueue.front()->mDestinationPath);
    // An empty host name is skipped, so it cannot match a path with an empty host part. Either end
    // is enough for a match.
    for (const std::string &host : mTerminatedConnections)
        if (!host.empty() && (host == sourceHost || host == destinationHost))
            return true;
    return false;
}

// True means the head is unchanged and the caller may seek for it. False means at least one
// command was dropped and FinishHead has already moved on.
bool cSystemBuilder::CheckParamHeadForTerminatedUnit(UWORD)
{
    if (mTerminatedConnections.empty())
        return true;
    bool dropped = false;
    while (HeadNamesTerminatedHost())
    {
        // Gives up the old head's seek before another command can start its own.
        ClearSeeking();
        std::unique_ptr<sParameterLinkingCommand> owned = std::move(mLinkQueue.front());
        mLinkQueue.front().reset(new sParameterLinkingCommand);
        if (owned->mNotFoundCallBack)
            owned->mNotFoundCallBack(owned.get());
        DropHead();
        dropped = true;
    }
    if (!dropped)
        return true;
    // The next command starts from the beginning; its seek passes this check
    // again and finds its head no longer names the closed unit.
    FinishHead();
    return false;
}

bool cSystemBuilder::TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle)
{
    // A name with a slash, such as "unit1/motor", is looked up in the remote cache only; without
    // that cache it is a miss.
    if (strchr(name, '/'))
        return mRemoteObjectCache && mRemoteObjectCache->TryCacheFind(name, connectionId, handle);
    return cSeekObject::TryCacheFind(name, connectionId, handle);
}

void cSystemBuilder::AddObjectToCache(const char *name, UWORD connectionId, UWORD handle)
{
    // Here the connection decides, not the name. Without a remote cache, a find on another
    // connection is not kept.
    if (connectionId == LOCAL_CONNECTION_ID)
        cSeekObject::AddObjectToCache(name, connectionId, handle);
    else if (mRemoteObjectCache)
        mRemoteObjectCache->AddObjectToCache(name, connectionId, handle);
}

void cSystemBuilder::ClearObjectCache(UWORD connectionId)
{
    if (mRemoteObjectCache)
        mRemoteObjectCache->ClearObjectCache(connectionId);
    cSeekObject::ClearObjectCache(connectionId);
}
