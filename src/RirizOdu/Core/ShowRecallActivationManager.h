// "Show Recall Activation Manager": holds a show recall back until the
// system is idle and every registered user interface (one per connection)
// has granted it, announces the go-ahead, and after the recall's finished
// report waits for idle again and announces completion. One recall at a
// time; further requests are refused while one is active.
//
// In editor mode it decides nothing itself: it forwards requests to the
// connected unit's manager, mirrors the unit's pending and complete states
// to the local participants and takes part in the unit's arbitration as one
// participant.
//
// Messages, ticks, new listeners and connection ends arrive on the dispatch
// thread. SetEditorMode may be called from any thread (it takes the dispatch
// lock); the Is... queries read atomics and may be called from any thread.
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ShowRecallActivationProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationControl.h"

#include <atomic>

class cSystemBusyStatusManager;

class cShowRecallActivationManager : public cNetObject, public cShowRecallActivationControl
{
public:
    // `busy` may be null: the system then always counts as idle.
    explicit cShowRecallActivationManager(const cSystemBusyStatusManager *busy);
    ~cShowRecallActivationManager() override;

    void SetEditorMode(bool on, const char *remotePrefix, bool localIsMaster) override;
    bool IsEditorMode() const override { return mEditorModeOn.load(std::memory_order_acquire); }
    // An editor that is master still owes the unit its activation exchange.
    bool IsActivationPending() const override { return mRequestOutstanding.load(std::memory_order_acquire); }
    bool IsRecallInProgress() const override { return mActive.load(std::memory_order_acquire); }

    bool IsSystemFullyIdle() const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    void CreateAssignments(const char *prefix, bool master);
    void RequestPendingShowRecall();
    void ShowRecallActivationRequested(const cJTNetMessage &message);
    void ShowRecallRequestAccepted(UWORD connectionId);
    void CheckBusyStateAndNotifyShowRecallPending();
    void CheckBusyStateAndNotifyShowRecallComplete();
    void CheckBusyStateAndNotifyShowRecallPendingAgain();
    void CheckBusyStateAndNotifyShowRecallCompleteAgain();
    void UpdateShowRecallPendingAndNotify();
    void ShowRecallActivationGranted(const cJTNetMessage &message);
    void ShowRecallReportsCompleted(const cJTNetMessage &message);
    void ShowRecallActivationCompleted(const cJTNetMessage &message);
    void UnitShowRecallPending(const cJTNetMessage &message);
    void InternalEditorActivationRequested(const cJTNetMessage &message);
    void InternalEditorActivationResponse(const cJTNetMessage &message);
    void MasterRequestAnswered(const cJTNetMessage &message);
    void UnitGranted();
    void UnsetConnectionId(UWORD connectionId);

    bool AnyAwaiting() const;
    void SendToSelf(UWORD method);
    void SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void InformEmpty(UWORD parameter);
    void SetActive(bool active) { mActive.store(active, std::memory_order_release); }
    static bool ConnectionInRange(UWORD connectionId);
    // Whether a message carries its one-byte flag; traces when not.
    static bool HasFlagByte(const cJTNetMessage &message, const char *what);

    const cSystemBusyStatusManager *mBusy;
    bool mRegistered[ShowRecallActivationProtocol::CONNECTION_FLAGS] = {};
    bool mAwaiting[ShowRecallActivationProtocol::CONNECTION_FLAGS] = {};
    UWORD mRequester = 0xFFFF;
    bool mPending = false;
    std::atomic<bool> mActive{false};
    bool mPendingNotificationDue = false;
    bool mPendingCheckInFlight = false;
    bool mCompletionDue = false;
    bool mCompletionCheckInFlight = false;
    std::atomic<bool> mEditorModeOn{false};
    // An editor that is master.
    std::atomic<bool> mRequestOutstanding{false};
    bool mRequestOnPending = false;
    bool mReRequestDue = false;
    bool mRequestAccepted = false;
};
