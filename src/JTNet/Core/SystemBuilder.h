// The link builder: works through a queue of link commands one at a time,
// looks up both ends by name (through its handle caches or the registry
// router, here or on another unit) and sends the inform-list requests.
// Busy while commands are queued. One exists, as gSystemBuilder.
#pragma once

#include "JTNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SeekObject.h"

#include <QRecursiveMutex>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cObjectHandleCache;

class cSystemBuilder : public cSeekObject
{
public:
    enum eState
    {
        STATE_IDLE = 0,
        STATE_FINDING_SOURCE = 1,
        STATE_FINDING_DESTINATION = 2
    };
    enum eEvent
    {
        EVENT_OBJECT_FOUND = 0,
        EVENT_OBJECT_NOT_FOUND = 1,
        EVENT_NEXT_COMMAND = 2
    };

    cSystemBuilder(const char *name, int numberOfParameters, UWORD cacheSize, eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate *delegate);
    ~cSystemBuilder() override;

    // Any thread (callers normally hold the dispatch lock). The builder's
    // copy of the command takes `bidirectional` in place of its own flag.
    // Virtual so that a builder can watch the commands it is given.
    virtual void AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional);

    // Drops every queued command without calling its call-back and ends the
    // busy state.
    void AbortAllLinksAndExitbusy();
    // Drops the queued commands, but the one being made, that `matches`
    // picks (their objects are about to go); how many went.
    int DropQueuedCommands(const std::function<bool(const sParameterLinkingCommand &)> &matches);
    void ReportCurrentLinkAsAnError();
    // Under the dispatch lock, as an object unregisters: a queued command
    // that names it and then finds nothing of that name is given up, not
    // retried for good with every command behind it waiting.
    void NoteObjectGone(const char *name);
    sParameterLinkingCommand GetHead();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void ClearObjectCache(UWORD connectionId) override;
    bool TryCacheFind(const char *name, UWORD &connectionId, UWORD &handle) override;
    void AddObjectToCache(const char *name, UWORD connectionId, UWORD handle) override;

    virtual void EnterBusy() { mBusy = true; }
    virtual void ExitBusy() { mBusy = false; }

    bool IsBusy() const { return mBusy; }
    int GetState() const { return mState; }
    ULONG GetLinksRequested() const { return mLinksRequested; }
    ULONG GetLinksMade() const { return mLinksMade; }
    ULONG GetLinksQueued() const { return mLinksQueued; }

protected:
    void ObjectNotFound(const char *name, UWORD connectionId, UWORD handle);
    void MakeLink();
    void RemoveLink();
    bool CheckParamHeadForTerminatedUnit(UWORD connectionId);

private:
    void ProcessEvent(eEvent event, UWORD connectionId = INVALID_CONNECTION_ID, UWORD handle = INVALID_HANDLE);
    void SeekHeadSource();
    void SeekHeadDestination();
    void FinishHead(); // made, removed or given up: next command or idle
    void DropHead();
    void SendInformListRequest(UWORD method, UWORD toConnection, UWORD toHandle, UWORD listenerConnection,
                               UWORD listenerHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE dataGram,
                               UBYTE sync);
    bool HeadNamesTerminatedHost() const;
    bool WentAwayAfterQueueing(const sParameterLinkingCommand &command, const char *name) const;

    QRecursiveMutex mLinkMutex;
    int mState = STATE_IDLE;
    std::deque<std::unique_ptr<sParameterLinkingCommand>> mLinkQueue;
    UWORD mSourceConnectionId = INVALID_CONNECTION_ID;
    UWORD mSourceHandle = INVALID_HANDLE;
    UWORD mDestinationConnectionId = INVALID_CONNECTION_ID;
    UWORD mDestinationHandle = INVALID_HANDLE;
    eConnectionTerminatedBehaviour mDefaultBehaviour;
    cConnectionTerminatedBehaviourDelegate *mBehaviourDelegate;
    bool mNotFoundReported = false;
    bool mRetryPending = false; // a failed lookup is repeated on the next tick
    std::vector<std::string> mTerminatedConnections;
    // The names of the objects that went last while commands were queued,
    // each with its count; older ones are overwritten.
    struct sGone
    {
        char mName[OBJECT_PATH_SIZE] = {};
        ULONG mCount = 0;
    };
    static constexpr size_t GONE_KEPT = 512;
    std::vector<sGone> mGone = std::vector<sGone>(GONE_KEPT);
    size_t mGoneNext = 0;
    ULONG mGoneCount = 0;
    std::unique_ptr<cObjectHandleCache> mRemoteObjectCache;
    // One connection can queue more than 65,535 link commands at once.
    ULONG mLinksQueued = 0;
    std::atomic<bool> mBusy{false};
    ULONG mLinksRequested = 0;
    ULONG mLinksMade = 0;
};

extern cSystemBuilder *gSystemBuilder;
