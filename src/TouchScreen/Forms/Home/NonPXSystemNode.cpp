/*
 * Turns a unit's network reports into status lines on a node of the system tree.
 * DispatchUnitReport picks the status and its side from the message's method, and QueueBool reads
 * the value at once and passes it to the status's slot through the event loop. The statuses are
 * made once in the constructor; going offline, coming online and clearing an error take them off
 * the node or put them back, without making new ones.
 */
#include "TouchScreen/Forms/Home/NonPXSystemNode.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"

#include <QMetaObject>

cNonPXSystemNode::cNonPXSystemNode(const QString &name, const QString &subtitle, const char *netObjectName,
                                   QObject *parent)
    : cSystemNode(parent), cNetObject(netObjectName, 0, false, false)
{
    setName(name);
    setSubtitle(subtitle);
    mLinkStatus = new cStatus(QStringLiteral("Zorvane"), QStringLiteral("A"), QStringLiteral("B"), SCREEN_STATE_NOTHING,
                              this, QStringLiteral("down"), QStringLiteral("active"), true, true);
    mPowerStatus = new cStatus(QStringLiteral("Power"), QStringLiteral("1"), QStringLiteral("2"), SCREEN_STATE_NOTHING,
                               this, QStringLiteral("offline"), QStringLiteral("online"), true, true);
    mInternalError =
        new cStatus(QStringLiteral("Internal Error"), cStatus::DEVICE_ERROR, SCREEN_STATE_UTILITY_EVENT_LOG, this);
    // Connected after setName above, so the first prefix has to come from the direct call below.
    connect(this, &cSystemNode::nameChanged, this, &cNonPXSystemNode::UpdateDiagnostics);
    UpdateDiagnostics();
}

cNonPXSystemNode::~cNonPXSystemNode()
{
    // A node is its own net object and goes with the tree that parents it,
    // so no tNetObjectPtr holds it: it leaves the router here, before its
    // statuses go.
    cSyscallPollLocker lock;
    Unregister();
}

void cNonPXSystemNode::UpdateDiagnostics()
{
    mLinkStatus->setEventPrepend(cSystemNode::GetName());
    mPowerStatus->setEventPrepend(cSystemNode::GetName());
}

void cNonPXSystemNode::AddErrorNotification(eScreenState state)
{
    // The target screen is set before the status is listed. A node has one error status, so a
    // second call replaces the screen of the first.
    mInternalError->setDesiredScreenState(state);
    AddStatus(mInternalError);
}

void cNonPXSystemNode::clearError()
{
    RemoveStatus(mInternalError);
}

void cNonPXSystemNode::ClearOwnMessages()
{
    clearMessages();
}

void cNonPXSystemNode::QueueBool(cStatus *status, const char *slot, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty message on 0x%04x ignored", cNetObject::GetName(), unsigned(message.mMethod));
        return;
    }
    // Any non-zero byte is true, so 2 reads as true. The bool is copied into the queued call, so
    // the message need not outlive this method. The slot is looked up by name at run time, so a
    // misspelt name still compiles.
    QMetaObject::invokeMethod(status, slot, Qt::QueuedConnection, Q_ARG(bool, message.GetDataBufferUBYTE(0) != 0));
}

bool cNonPXSystemNode::DispatchUnitReport(const cJTNetMessage &message, cStatus *audioSync)
{
    namespace H = HomeScreenStatusProtocol;
    switch (message.mMethod)
    {
    case H::M_POWER_1: QueueBool(mPowerStatus, "setStatusAFromBool", message); return true;
    case H::M_POWER_2: QueueBool(mPowerStatus, "setStatusBFromBool", message); return true;
    case H::M_LINK_A: QueueBool(mLinkStatus, "setStatusAFromBool", message); return true;
    case H::M_LINK_B: QueueBool(mLinkStatus, "setStatusBFromBool", message); return true;
    case H::M_AUDIO_SYNC:
        // Without an audio sync status the report counts as not handled. An empty payload on a
        // handled method is different: QueueBool drops it and the result is still true.
        if (audioSync == nullptr)
            return false;
        QueueBool(audioSync, "setStatusAFromBool", message);
        return true;
    default: return false;
    }
}

void cNonPXSystemNode::SetUnitOffline(bool offline)
{
    if (offline)
    {
        RemoveStatus(mLinkStatus);
        RemoveStatus(mPowerStatus);
        return;
    }
    AddStatus(mLinkStatus);
    AddStatus(mPowerStatus);
    // Only the link sides go back to unknown; the power sides keep their last values until the
    // next report.
    mLinkStatus->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
    mLinkStatus->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
    ClearOwnMessages();
}
