/*
 * Lets one show recall run at a time: a request is answered yes or no, each registered connection
 * then has to grant it, and it stays active until it is reported finished. mPending and mAwaiting
 * cover the granting phase, the active state the whole recall. Ordinary pending and complete
 * notices wait until the system is found idle twice, directly and again after a message the object
 * sends itself; ActionTick retries when it was busy. In editor mode, parameter links carry
 * requests, answers and reports between this object and its counterpart on a unit.
 */
#include "RirizOdu/Core/ShowRecallActivationManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"

#include <string>

namespace SRAP = ShowRecallActivationProtocol;

cShowRecallActivationManager::cShowRecallActivationManager(const cSystemBusyStatusManager *busy)
    : cNetObject(SRAP::OBJECT_NAME, SRAP::NUMBER_OF_PARAMETERS, true, false), mBusy(busy)
{
}

cShowRecallActivationManager::~cShowRecallActivationManager() = default;

// Without a busy manager the system counts as idle, so notices are never held back.
bool cShowRecallActivationManager::IsSystemFullyIdle() const
{
    return mBusy == nullptr || !mBusy->IsAnyBusy();
}

// Guards the indexing of mRegistered and mAwaiting, whose valid indexes run from 0 to
// CONNECTION_FLAGS - 1.
bool cShowRecallActivationManager::ConnectionInRange(UWORD connectionId)
{
    if (connectionId < SRAP::CONNECTION_FLAGS)
        return true;
    ERR_TRACE("Show recall activation: connection %d out of range", int(connectionId));
    return false;
}

bool cShowRecallActivationManager::HasFlagByte(const cJTNetMessage &message, const char *what)
{
    if (message.GetLength() >= 1)
        return true;
    ERR_TRACE("%s without its byte", what);
    return false;
}

bool cShowRecallActivationManager::AnyAwaiting() const
{
    for (bool awaiting : mAwaiting)
        if (awaiting)
            return true;
    return false;
}

// The message comes back through EntrypointMessage, which is how the second idle check runs apart
// from the first.
void cShowRecallActivationManager::SendToSelf(UWORD method)
{
    mMessage.mSource = GetHandle();
    mMessage.SetLength(0);
    SendReply(LOCAL_CONNECTION_ID, GetHandle(), method);
}

void cShowRecallActivationManager::SendByte(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    mMessage.mSource = GetHandle();
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SendReply(connectionId, handle, method);
}

void cShowRecallActivationManager::InformEmpty(UWORD parameter)
{
    mMessage.SetLength(0);
    Publish(parameter, mMessage);
}

// ------------------------------------------------------------ editor mode

void cShowRecallActivationManager::SetEditorMode(bool on, const char *remotePrefix, bool localIsMaster)
{
    cSyscallPollLocker lock;
    // Only switching on twice is refused, as it would request the links a second time. Switching
    // off twice just repeats the clearing.
    if (on && mEditorModeOn.load(std::memory_order_acquire))
    {
        ERR_TRACE("Editor mode already set!");
        return;
    }
    mEditorModeOn.store(on, std::memory_order_release);
    mEditorMode = on;
    mRemotePrefix = on && remotePrefix != nullptr ? remotePrefix : "";
    // The request state is cleared before CreateAssignments, which sets mRequestOutstanding and
    // mRequestOnPending again for a master. In the other order its request would be lost.
    mRequestOutstanding.store(false, std::memory_order_release);
    mRequestOnPending = false;
    mRequestAccepted = false;
    mRequester = 0xFFFF;
    // The pending recall is dropped without a notice. mRegistered stays, so the same connections
    // take part in the next recall, and a pending check still under way finds mPending false and
    // does nothing.
    if (mPending)
    {
        for (bool &awaiting : mAwaiting)
            awaiting = false;
        mPending = false;
    }
    SetActive(false);
    // Switching off removes no links: they end with the unit's connection.
    if (on)
        CreateAssignments(mRemotePrefix.c_str(), localIsMaster);
}

// Each link names a source object and parameter, then the target object and method: what is
// published here as P_MASTER_REQUEST arrives at the unit as M_REQUEST. The unit's object has the
// same name behind the prefix.
void cShowRecallActivationManager::CreateAssignments(const char *prefix, bool master)
{
    const std::string unit = std::string(prefix != nullptr ? prefix : "") + SRAP::OBJECT_NAME;
    const std::string self = SRAP::OBJECT_NAME;
    if (master)
    {
        // The unit's P_GRANTED is linked twice for a master: here to settle its own request in
        // UnitGranted, and below to be passed on to the listeners.
        RequestParameterLink(unit, SRAP::P_GRANTED, self, SRAP::M_UNIT_GRANTED, false, false);
        RequestParameterLink(self, SRAP::P_MASTER_REQUEST, unit, SRAP::M_REQUEST, false, false);
        mRequestOutstanding.store(true, std::memory_order_release);
        // The request itself is not sent yet; UnitShowRecallPending sends it when the unit's
        // pending state first arrives.
        mRequestOnPending = true;
    }
    RequestParameterLink(self, SRAP::P_EDITOR_REQUEST, unit, SRAP::P_EDITOR_REQUEST, false, false);
    RequestParameterLink(self, SRAP::P_FINISHED, unit, SRAP::P_FINISHED, false, false);
    RequestParameterLink(unit, SRAP::P_GRANTED, self, SRAP::P_GRANTED, false, false);
    RequestParameterLink(unit, SRAP::P_COMPLETE, self, SRAP::P_COMPLETE, true, false);
    // Arrives under P_EDITOR_PENDING because an incoming P_PENDING is taken here as a
    // participant's grant.
    RequestParameterLink(unit, SRAP::P_PENDING, self, SRAP::P_EDITOR_PENDING, true, true);
}

void cShowRecallActivationManager::RequestPendingShowRecall()
{
    // Cleared before sending, so that a refusal can set it again and the next tick repeats the
    // request.
    mReRequestDue = false;
    mMessage.SetLength(2);
    // The message body names the method for the answer, which therefore comes back as
    // P_MASTER_REQUEST and ends in MasterRequestAnswered.
    mMessage.SetDataBufferUWORD(SRAP::P_MASTER_REQUEST, 0);
    Publish(SRAP::P_MASTER_REQUEST, mMessage);
}

// ------------------------------------------------------------ messages

void cShowRecallActivationManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case SRAP::M_REQUEST: ShowRecallActivationRequested(message); break;
    case SRAP::P_GRANTED: InformOtherObjects(message); break;
    // P_PENDING has two directions: published, it asks the participants; received, it is the grant
    // of the connection that sent it.
    case SRAP::P_PENDING: ShowRecallActivationGranted(message); break;
    case SRAP::P_FINISHED: ShowRecallReportsCompleted(message); break;
    case SRAP::P_COMPLETE: ShowRecallActivationCompleted(message); break;
    case SRAP::M_PENDING_CHECK: CheckBusyStateAndNotifyShowRecallPendingAgain(); break;
    case SRAP::M_COMPLETE_CHECK: CheckBusyStateAndNotifyShowRecallCompleteAgain(); break;
    case SRAP::P_EDITOR_PENDING: UnitShowRecallPending(message); break;
    case SRAP::P_EDITOR_REQUEST: InternalEditorActivationRequested(message); break;
    case SRAP::M_EDITOR_RESPONSE: InternalEditorActivationResponse(message); break;
    case SRAP::P_MASTER_REQUEST: MasterRequestAnswered(message); break;
    case SRAP::M_UNIT_GRANTED: UnitGranted(); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cShowRecallActivationManager::ShowRecallActivationRequested(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Show recall activation request too short: %d bytes", int(message.GetLength()));
        return;
    }
    const UWORD replyMethod = message.GetDataBufferUWORD(0);
    if (mEditorModeOn.load(std::memory_order_acquire))
    {
        // In editor mode the unit decides. The requester's connection, handle and reply method
        // travel along at offsets 0, 2 and 4, and come back in the response so that nothing has to
        // be remembered here.
        mMessage.SetLength(SRAP::EDITOR_REQUEST_LENGTH);
        mMessage.SetDataBufferUWORD(message.mConnectionId, 0);
        mMessage.SetDataBufferUWORD(message.mSource, 2);
        mMessage.SetDataBufferUWORD(replyMethod, 4);
        Publish(SRAP::P_EDITOR_REQUEST, mMessage);
        return;
    }
    // Taken before the recall is marked active, and the answer is sent first, so the requester has
    // it before any pending notice.
    const bool accepted = !IsRecallInProgress();
    SendByte(message.mConnectionId, message.mSource, replyMethod, accepted ? 1 : 0);
    if (accepted)
        ShowRecallRequestAccepted(message.mConnectionId);
}

void cShowRecallActivationManager::ShowRecallRequestAccepted(UWORD connectionId)
{
    mRequester = connectionId;
    mPending = true;
    SetActive(true);
    // Fixes who has to grant: with connections 1 and 4 registered, both are awaited, and the
    // requester too if it is one of them.
    for (int c = 0; c < SRAP::CONNECTION_FLAGS; ++c)
        mAwaiting[c] = mRegistered[c];
    // Set before the check, so that a busy system leaves the notice due for ActionTick.
    mPendingNotificationDue = true;
    CheckBusyStateAndNotifyShowRecallPending();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPending()
{
    if (!IsSystemFullyIdle())
        return; // the tick tries again
    mPendingNotificationDue = false;
    // The flag must be set before the message is sent, as the second check ignores a message for
    // which no check is in flight.
    mPendingCheckInFlight = true;
    SendToSelf(SRAP::M_PENDING_CHECK);
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallComplete()
{
    if (!IsSystemFullyIdle())
        return;
    mCompletionDue = false;
    mCompletionCheckInFlight = true;
    SendToSelf(SRAP::M_COMPLETE_CHECK);
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPendingAgain()
{
    // A requester that was lost in the meantime has cleared the flag, and its check message is
    // then ignored.
    if (!mPendingCheckInFlight)
        return;
    mPendingCheckInFlight = false;
    if (!IsSystemFullyIdle())
    {
        // Busy again since the first check: the notice becomes due once more and both checks are
        // repeated from the tick.
        mPendingNotificationDue = true;
        return;
    }
    if (!mPending)
        return;
    // With nobody registered, or every participant gone by now, there is no one to ask and the
    // recall is granted at once.
    if (!AnyAwaiting())
    {
        mPending = false;
        // In editor mode the grant goes out on P_EDITOR_PENDING, the parameter linked with the
        // unit's P_PENDING; otherwise P_GRANTED tells the listeners.
        InformEmpty(mEditorModeOn.load(std::memory_order_acquire) ? SRAP::P_EDITOR_PENDING : SRAP::P_GRANTED);
        return;
    }
    ParameterInform::PublishByte(*this, mMessage, SRAP::P_PENDING, 1);
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallCompleteAgain()
{
    if (!mCompletionCheckInFlight)
        return;
    mCompletionCheckInFlight = false;
    if (!IsSystemFullyIdle())
    {
        mCompletionDue = true;
        return;
    }
    if (!IsRecallInProgress())
        return;
    // The recall is ended before the notice goes out, so a new request made in response to it is
    // not refused.
    SetActive(false);
    mRequester = 0xFFFF;
    ParameterInform::PublishByte(*this, mMessage, SRAP::P_COMPLETE, 1);
}

// Runs after each grant and each lost participant. With 1 and 4 awaited, the grant from 1 does
// nothing and the one from 4 publishes; mPending is then false, so a late or repeated grant does
// not publish again.
void cShowRecallActivationManager::UpdateShowRecallPendingAndNotify()
{
    if (!mPending || AnyAwaiting())
        return;
    mPending = false;
    InformEmpty(mEditorModeOn.load(std::memory_order_acquire) ? SRAP::P_EDITOR_PENDING : SRAP::P_GRANTED);
}

void cShowRecallActivationManager::ShowRecallActivationGranted(const cJTNetMessage &message)
{
    if (ConnectionInRange(message.mConnectionId))
        mAwaiting[message.mConnectionId] = false;
    UpdateShowRecallPendingAndNotify();
}

void cShowRecallActivationManager::ShowRecallReportsCompleted(const cJTNetMessage &message)
{
    // In editor mode the report is only passed on to the unit through the P_FINISHED link. The
    // recall here ends when the unit's P_COMPLETE arrives.
    if (mEditorModeOn.load(std::memory_order_acquire))
    {
        InformOtherObjects(message);
        return;
    }
    if (!IsRecallInProgress())
        return;
    mCompletionDue = true;
    CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::ShowRecallActivationCompleted(const cJTNetMessage &message)
{
    if (!mEditorModeOn.load(std::memory_order_acquire))
        return;
    if (!HasFlagByte(message, "Show recall complete state"))
        return;
    const bool complete = message.GetDataBufferUBYTE(0) != 0;
    // Follows the unit in editor mode: a byte of 0 marks a recall as running, any other value ends
    // it.
    SetActive(!complete);
    if (complete)
        mRequester = 0xFFFF;
    InformOtherObjects(message);
}

void cShowRecallActivationManager::UnitShowRecallPending(const cJTNetMessage &message)
{
    if (!mEditorModeOn.load(std::memory_order_acquire))
        return;
    if (!HasFlagByte(message, "Show recall pending state"))
        return;
    // The unit's recall: this process's participants must grant it too.
    if (message.GetDataBufferUBYTE(0) != 0)
        ShowRecallRequestAccepted(LOCAL_CONNECTION_ID);
    // The first pending state from the unit, whether 0 or 1, releases the master's waiting
    // request. Clearing the flag keeps it to one request.
    if (mRequestOnPending)
    {
        mRequestOnPending = false;
        RequestPendingShowRecall();
    }
}

// The unit's side of an editor's request. It decides as for a direct request, but returns the
// answer together with the routing words it was sent.
void cShowRecallActivationManager::InternalEditorActivationRequested(const cJTNetMessage &message)
{
    if (mEditorModeOn.load(std::memory_order_acquire))
    {
        ERR_TRACE("Recieved IEAReq when in Editor Mode!");
        return;
    }
    if (message.GetLength() < SRAP::EDITOR_REQUEST_LENGTH)
    {
        ERR_TRACE("Editor activation request too short: %d bytes", int(message.GetLength()));
        return;
    }
    const bool accepted = !IsRecallInProgress();
    mMessage.mSource = GetHandle();
    mMessage.SetLength(SRAP::EDITOR_RESPONSE_LENGTH);
    // The words are copied back unread, since they have a meaning only for the editor; the answer
    // byte follows directly behind them.
    for (int offset = 0; offset < SRAP::EDITOR_REQUEST_LENGTH; offset += 2)
        mMessage.SetDataBufferUWORD(message.GetDataBufferUWORD(offset), offset);
    mMessage.SetDataBufferUBYTE(accepted ? 1 : 0, SRAP::EDITOR_REQUEST_LENGTH);
    SendReply(message.mConnectionId, message.mSource, SRAP::M_EDITOR_RESPONSE);
    // The editor's connection becomes the requester, so losing it ends the recall.
    if (accepted)
        ShowRecallRequestAccepted(message.mConnectionId);
}

void cShowRecallActivationManager::InternalEditorActivationResponse(const cJTNetMessage &message)
{
    if (!mEditorModeOn.load(std::memory_order_acquire))
    {
        ERR_TRACE("Recieved IEAResp when not in Editor Mode!");
        return;
    }
    if (message.GetLength() < SRAP::EDITOR_RESPONSE_LENGTH)
    {
        ERR_TRACE("Editor activation response too short: %d bytes", int(message.GetLength()));
        return;
    }
    // Unpacks the words written in ShowRecallActivationRequested: connection, handle and reply
    // method, then the unit's answer for the original requester.
    SendByte(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), message.GetDataBufferUWORD(4),
             message.GetDataBufferUBYTE(SRAP::EDITOR_REQUEST_LENGTH));
}

// A yes leaves the request outstanding until UnitGranted; a no has it repeated on the next tick.
// Answers without an outstanding request are ignored.
void cShowRecallActivationManager::MasterRequestAnswered(const cJTNetMessage &message)
{
    if (!mRequestOutstanding.load(std::memory_order_acquire))
        return;
    if (!HasFlagByte(message, "Show recall activation answer"))
        return;
    if (message.GetDataBufferUBYTE(0) != 0)
        mRequestAccepted = true;
    else
        mReRequestDue = true;
}

void cShowRecallActivationManager::UnitGranted()
{
    // The unit's grants for other recalls arrive here as well, so one counts only after this
    // object's own request was accepted.
    if (!mRequestAccepted)
        return;
    mRequestAccepted = false;
    mRequestOutstanding.store(false, std::memory_order_release);
}

// ------------------------------------------------------------ ticks, links, connections

void cShowRecallActivationManager::ActionTick()
{
    // Takes up what a busy system or a refusal left over. A refused master request is thus sent
    // again tick after tick until the unit accepts it.
    if (mPendingNotificationDue && IsSystemFullyIdle())
        CheckBusyStateAndNotifyShowRecallPending();
    if (mReRequestDue)
        RequestPendingShowRecall();
    if (mCompletionDue && IsSystemFullyIdle())
        CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case SRAP::P_PENDING:
        if (ConnectionInRange(connectionId))
        {
            // Listening to P_PENDING makes a connection a participant. One that joins while a
            // recall is pending has to grant that one too, and learns of it from the byte 1 sent
            // below.
            mRegistered[connectionId] = true;
            mAwaiting[connectionId] = mPending;
        }
        SendByte(connectionId, handle, destinationMethod, mPending ? 1 : 0);
        break;
    // The value is the inverse of the running state: 0 during a recall, 1 when there is none.
    case SRAP::P_COMPLETE: SendByte(connectionId, handle, destinationMethod, IsRecallInProgress() ? 0 : 1); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); break;
    }
}

void cShowRecallActivationManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    UnsetConnectionId(connectionId);
}

// A lost connection can matter in two ways, as a participant whose grant is awaited and as the
// requester. The second ends the recall even if the first has just granted it.
void cShowRecallActivationManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId < SRAP::CONNECTION_FLAGS && mRegistered[connectionId])
    {
        mRegistered[connectionId] = false;
        if (mAwaiting[connectionId])
        {
            // A participant that is gone counts as having granted.
            mAwaiting[connectionId] = false;
            UpdateShowRecallPendingAndNotify();
        }
    }
    if (connectionId != mRequester)
        return;
    mRequester = 0xFFFF;
    mPending = false;
    for (bool &awaiting : mAwaiting)
        awaiting = false;
    mPendingNotificationDue = false;
    // With the in-flight flags cleared, check messages already on their way are ignored when they
    // arrive.
    mPendingCheckInFlight = false;
    mCompletionDue = false;
    mCompletionCheckInFlight = false;
    if (IsRecallInProgress())
    {
        SetActive(false);
        // Published without waiting for an idle system, unlike the ordinary completion.
        ParameterInform::PublishByte(*this, mMessage, SRAP::P_COMPLETE, 1);
    }
}
