/*
 * Follows a recall through two atomic flags: Announce raises both, ShowRecallActivationReady
 * lowers mPending and publishes the answer, and a nonzero P_COMPLETE byte lowers
 * mAwaitingCompletion and emits ShowRecallComplete. Both are lowered by an atomic exchange, so of
 * several callers one acts.
 */
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ShowRecallActivationProtocol.h"

#include <QMetaMethod>

#include <string>

cShowRecallActivationClient::cShowRecallActivationClient(QObject *parent, const char *name)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
}

cShowRecallActivationClient::~cShowRecallActivationClient() = default;

void cShowRecallActivationClient::CreateAssignments(const char *rackPrefix)
{
    namespace SRAP = ShowRecallActivationProtocol;
    // A null prefix counts as empty; passing null to std::string would be undefined.
    const std::string manager = std::string(rackPrefix != nullptr ? rackPrefix : "") + SRAP::OBJECT_NAME;
    RequestParameterLink(manager, SRAP::P_COMPLETE, GetName(), P_COMPLETE, false, true);
    RequestParameterLink(manager, SRAP::P_PENDING, GetName(), P_PENDING, true, true);
}

void cShowRecallActivationClient::Announce()
{
    bool idle = false;
    // Only the change from false to true goes on, so a local start followed by the manager's
    // notice emits one signal.
    if (!mPending.compare_exchange_strong(idle, true, std::memory_order_acq_rel))
        return; // a second announcement while pending
    // Set before the signal, since a directly connected slot may answer within the emit and
    // completion can follow.
    mAwaitingCompletion.store(true, std::memory_order_release);
    emit ShowRecallPending();
    // A program without a screen to tear down is ready at once; otherwise
    // the manager would wait for an answer nobody gives.
    if (!isSignalConnected(QMetaMethod::fromSignal(&cShowRecallActivationClient::ShowRecallPending)))
        ShowRecallActivationReady();
}

void cShowRecallActivationClient::ShowRecallActivationPending()
{
    Announce();
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    // Test and clear at once: of two callers only one answers.
    if (mPending.exchange(false, std::memory_order_acq_rel))
        SendReady();
}

void cShowRecallActivationClient::SendReady()
{
    cJTNetMessage message(0);
    message.SetLength(0);
    cSyscallPollLocker lock;
    Publish(P_PENDING, message);
}

void cShowRecallActivationClient::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_PENDING:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Show recall pending message without its byte");
            break;
        }
        // Zero changes neither flag; a pending recall still waits for its ready answer.
        if (message.GetDataBufferUBYTE(0) != 0)
            Announce();
        break;
    case P_COMPLETE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Show recall complete message without its byte");
            break;
        }
        // The byte is tested first: a zero must not reach the exchange, which would use up the
        // flag before the real completion.
        if (message.GetDataBufferUBYTE(0) != 0 && mAwaitingCompletion.exchange(false, std::memory_order_acq_rel))
            emit ShowRecallComplete();
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}
