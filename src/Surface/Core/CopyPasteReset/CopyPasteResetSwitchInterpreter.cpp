/*
 * Turns held copy, paste and reset switches plus a strip key press into requests for the
 * copy/paste/reset manager. A switch message sets or clears the one pending task and announces it;
 * a strip key or an explicit target request arriving while a task is pending is then published as
 * target, strip type and strip number on that task's method. Everything arrives and leaves through
 * parameter links made at construction, so the handlers hold no reference to the objects at the
 * other end. The pending task is the state the handlers share, and sending a request does not
 * clear it.
 */
#include "Surface/Core/CopyPasteReset/CopyPasteResetSwitchInterpreter.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(std::vector<std::string> bankSwitchers)
    : cNetObject(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME,
                 CopyPasteResetProtocol::SWITCH_INTERPRETER_PARAMETERS)
    , mBankSwitchers(std::move(bankSwitchers))
{
    // Walks mBankSwitchers, not the constructor argument, which has already been moved from by
    // this point.
    CreateAssignments();
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter() = default;

void cCopyPasteResetSwitchInterpreter::CreateAssignments()
{
    using namespace CopyPasteResetProtocol;
    const std::string self = SWITCH_INTERPRETER_NAME;
    // Each request method is linked to the same number on the manager, which relies on the three
    // numbers being consecutive. SendCopyPasteResetCommand counts up from P_COPY_REQUEST in the
    // same way.
    for (UWORD k = 0; k < 3; ++k)
        RequestParameterLink(self, UWORD(P_COPY_REQUEST + k), MANAGER_NAME, UWORD(P_COPY_REQUEST + k), false, false);
    for (UWORD k = 0; k < 3; ++k)
        RequestParameterLink(SWITCH_MANAGER, UWORD(SurfaceObjectNames::SWITCH_MANAGER_COPY + k), self,
                             UWORD(P_COPY_SWITCH + k), false, false);
    // All banks feed the same two methods, so a key message has to name its strip itself; the bank
    // it came from is not looked at.
    for (const std::string &bank : mBankSwitchers)
    {
        RequestParameterLink(bank, BankSwitcherProtocol::BANK_PARAM_SELECT_COPY, self, P_SELECT_KEY, false, false);
        RequestParameterLink(bank, BankSwitcherProtocol::BANK_PARAM_MIX_COPY, self, P_MIX_KEY, false, false);
    }
    RequestParameterLink(BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, self, P_SELECTED_CHANNEL,
                         true, false);
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cJTNetMessage &message)
{
    using namespace CopyPasteResetProtocol;
    switch (message.mMethod)
    {
    case P_COPY_SWITCH: CopyPasteResetSwitchMessage(message, CPR_TASK_COPY); return;
    case P_PASTE_SWITCH: CopyPasteResetSwitchMessage(message, CPR_TASK_PASTE); return;
    case P_RESET_SWITCH: CopyPasteResetSwitchMessage(message, CPR_TASK_RESET); return;
    case P_SELECT_KEY: TargetSwitchMessage(message, CPR_TARGET_CHANNEL); return;
    case P_MIX_KEY: TargetSwitchMessage(message, CPR_TARGET_MIX_ASSIGNMENTS); return;
    case P_SELECTED_CHANNEL: SelectedChannelMessage(message); return;
    case P_TARGET_REQUEST: CustomTaskRequestMessage(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

// Gives a newly linked listener the current pending task, addressed to it alone, so that it need
// not wait for the next switch change.
void cCopyPasteResetSwitchInterpreter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                       UWORD sourceMethod)
{
    // Only the pending task has a value to catch up on.
    if (sourceMethod != CopyPasteResetProtocol::P_TASK_PENDING)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mPendingTask), 0);
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    SyscallSendMessage(mMessage);
}

void cCopyPasteResetSwitchInterpreter::CopyPasteResetSwitchMessage(const cJTNetMessage &message,
                                                                   eCopyPasteResetTask task)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Copy/paste/reset switch message without a state");
        return;
    }
    // The first task held wins: with copy pending, both press and release of paste are ignored,
    // and only copy's own release clears the task. If paste is still down by then, it takes effect
    // only when another non-zero paste message arrives.
    if (mPendingTask != CPR_TASK_NONE && mPendingTask != task)
        return;
    mPendingTask = message.GetDataBufferUBYTE(0) != 0 ? task : CPR_TASK_NONE;
    SendTaskPending(mPendingTask);
}

void cCopyPasteResetSwitchInterpreter::TargetSwitchMessage(const cJTNetMessage &message, eCopyPasteResetTarget target)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Strip key message too short: %d bytes", int(message.GetLength()));
        return;
    }
    // Strip keys mean nothing here without a held task. While one is held, every key message sends
    // its own request, so one held paste can serve several strips in turn.
    if (mPendingTask == CPR_TASK_NONE)
        return;
    const sChannelStripKey key = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    SendCopyPasteResetCommand(mPendingTask, target, key);
}

void cCopyPasteResetSwitchInterpreter::CustomTaskRequestMessage(const cJTNetMessage &message)
{
    // The request carries target, strip type and strip number in bytes 0 to 2, the same layout
    // that SendCopyPasteResetCommand writes.
    if (message.GetLength() < CopyPasteResetProtocol::REQUEST_LENGTH)
    {
        ERR_TRACE("Task request too short: %d bytes", int(message.GetLength()));
        return;
    }
    if (mPendingTask == CPR_TASK_NONE)
        return;
    const sChannelStripKey key = {eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2)};
    SendCopyPasteResetCommand(mPendingTask, eCopyPasteResetTarget(message.GetDataBufferUBYTE(0)), key);
}

void cCopyPasteResetSwitchInterpreter::SelectedChannelMessage(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Selected channel message too short: %d bytes", int(message.GetLength()));
        return;
    }
    // Replaced as a pair; a message that is too short leaves the previous selection standing.
    mSelectedChannel = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
}

void cCopyPasteResetSwitchInterpreter::SendTaskPending(eCopyPasteResetTask task)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(UBYTE(task), 0);
    Publish(CopyPasteResetProtocol::P_TASK_PENDING, message);
}

void cCopyPasteResetSwitchInterpreter::SendCopyPasteResetCommand(eCopyPasteResetTask task,
                                                                 eCopyPasteResetTarget target,
                                                                 const sChannelStripKey &key)
{
    // Keeps the method arithmetic below within the three linked request methods.
    if (task < CPR_TASK_COPY || task > CPR_TASK_RESET)
        return;
    cJTNetMessage message(3);
    message.SetLength(3);
    message.SetDataBufferUBYTE(UBYTE(target), 0);
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 1);
    message.SetDataBufferUBYTE(key.mChannelStripNumber, 2);
    // The task's distance from CPR_TASK_COPY selects the method, so task values and request
    // methods must keep the same order: copy gives P_COPY_REQUEST + 0.
    Publish(UWORD(CopyPasteResetProtocol::P_COPY_REQUEST + task - CPR_TASK_COPY), message);
}
