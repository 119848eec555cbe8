// Reaching the unit: starting an attempt, probing a typed address, the
// discovery objects of the rack and the surface, and what they report.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ConnectionBaseQt.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QState>
#include <QTcpSocket>

// ------------------------------------------------------------ starting

void cRemoteConnectionManager::LinkLocalBusyStatus(bool link)
{
    // The lock is held from the look-up of the manager object to the assignment that relies on it.
    // The look-up guards linking and unlinking alike.
    cSyscallPollLocker lock;
    cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire);
    if (node == nullptr || gRegistryRouter == nullptr)
        return;
    // A link to an object that does not exist would hold every later link
    // in the system builder's queue for good.
    if (gRegistryRouter->FindObjectByName(LOCAL_BUSY_STATUS_MANAGER) == nullptr)
    {
        TRACE("No local %s to link the busy status to", LOCAL_BUSY_STATUS_MANAGER);
        return;
    }
    node->CreateAssignments("", link ? 0 : 255);
}

bool cRemoteConnectionManager::ConnectToUnit(const QString &unitName, const QString &hostAddress, bool localIsMaster,
                                             int connectionType)
{
    // mStartPending covers the time in which an accepted attempt still waits for the system
    // builder: the state machine is unconnected then, and its state alone would let a second
    // attempt in.
    if (!mUnconnected->active() || mStartPending)
    {
        // Taking the new target now would change the hosts the running
        // attempt's clean-up disconnects.
        ERR_TRACE("Connection to %s refused: another connection attempt is under way",
                  qPrintable(hostAddress));
        return false;
    }
    LinkLocalBusyStatus(false);
    SetConnectionFailureReason(QString());
    // The target is kept apart from the hosts in use until the builder is idle. The fields must be
    // set before ContinueConnectToUnit, which may run straight through and read them.
    mPendingUnitName = unitName;
    mPendingHost = hostAddress;
    mPendingLocalIsMaster = localIsMaster;
    mPendingConnectionType = connectionType;
    mStartPending = true;
    ContinueConnectToUnit();
    // True means accepted, not started: the start may still be waiting for the builder.
    return true;
}

// Second half of ConnectToUnit, which can be entered again after a deferral.
void cRemoteConnectionManager::ContinueConnectToUnit()
{
    // The pending flag is tested first, so that a stray call arms no timer. A deferral leaves the
    // flag set, and the next call takes up the same target.
    if (!mStartPending || DeferWhileBuilderBusy(mStartTimer))
        return;
    mStartPending = false;
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (holder->GetChannelSelectListener() != nullptr)
            // The attempt starts on the first input strip.
            holder->GetChannelSelectListener()->SelectChannel(sChannelStripKey{INPUT_CHANNEL, 0});
    // A configuration the unit reports from here on is taken up by this
    // attempt's own links, not by the links of the last connection.
    mLinksOfThisAttempt = false;
    mUnitName = mPendingUnitName;
    mLocalIsMaster = mPendingLocalIsMaster;
    mConnectionType = mPendingConnectionType;
    // An address of unknown type is first treated as a surface, which is where ConnectToHost looks
    // for the address to probe. SwitchSurfaceAddressToStageBox moves it if it is to be tried as a
    // rack.
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX || mConnectionType == CONNECTION_TYPE_UNKNOWN)
    {
        mSurfaceHost = mPendingHost;
        mStageBoxHost.clear();
    }
    else if (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY)
    {
        mSurfaceHost.clear();
        mStageBoxHost = mPendingHost;
    }
    emit StartConnectToUnitSignal();
}

// ------------------------------------------------------------ reaching the unit

void cRemoteConnectionManager::ConnectToHost()
{
    // A known type goes straight to its own signal. What follows the switch is for the unknown
    // type: the address is checked and then probed over TCP before discovery is tried.
    SetConnectionState(CONNECTION_STATE_CONNECTING);
    switch (mConnectionType)
    {
    case CONNECTION_TYPE_STAGEBOX_ONLY: emit StageBoxOnlyConnectionSignal(); return;
    case CONNECTION_TYPE_SURFACE_AND_STAGEBOX: emit SurfaceAndStageBoxConnectionSignal(); return;
    case CONNECTION_TYPE_UNKNOWN: break;
    default: ERR_TRACE("Unknown connection type"); return;
    }

    const QHostAddress localHost(QHostAddress::LocalHost);
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
    {
        // Loopback is left out of the comparison, so a unit on this same machine can still be
        // reached through it; the machine's other IPv4 addresses are refused.
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address == localHost)
            continue;
        if (address.toString() == mSurfaceHost)
        {
            SetConnectionFailureReason(QStringLiteral("Vantor cannot connect to itself"));
            emit ConnectionAttemptFailedSignal();
            return;
        }
    }
    // A host name instead of a numeric address makes an empty QHostAddress, which is not loopback,
    // so in loopback mode even a name for this machine is refused.
    if (IsLoopbackOnly() && !QHostAddress(mSurfaceHost).isLoopback())
    {
        ERR_TRACE("%s is not probed: only loopback addresses are reached in loopback mode", qPrintable(mSurfaceHost));
        mSurfaceHost.clear();
        mStageBoxHost.clear();
        SetConnectionFailureReason(QStringLiteral("Failed to discover remote unit"));
        emit ConnectionAttemptFailedSignal();
        return;
    }

    // A socket left from an earlier probe is detached before it is deleted, so that its closing
    // cannot be taken for the result of the new one.
    if (mPingSocket != nullptr)
    {
        mPingSocket->disconnect(this);
        delete mPingSocket;
    }
    mPingSocket = new QTcpSocket(this);
    // A refused or unanswered connection raises neither of these signals, which is why the probe
    // timer is started beside the socket.
    connect(mPingSocket, &QTcpSocket::connected, this, &cRemoteConnectionManager::TcpPingConnected);
    connect(mPingSocket, &QTcpSocket::disconnected, this, &cRemoteConnectionManager::TcpPingDisconnected);
    mPingSocket->connectToHost(mSurfaceHost, GetProbePort(), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    mProbeTimer.start();
}

void cRemoteConnectionManager::TcpPingConnected()
{
    if (mPingSocket == nullptr)
        return;
    // The unit is told that the connection ends here. QTcpSocket sends data still waiting to be
    // written before it disconnects, so closing at once does not lose the message.
    mPingSocket->write(cConnectionBaseQt::GetByeMessage());
    // TcpPingDisconnected may therefore have set mPingSocket to null by the time this returns: the
    // member must not be used after it.
    mPingSocket->close(); // may report the disconnection before it returns
}

// A disconnection can come only after a connection, so it shows that something answered at the
// address, and the attempt goes on to discovery.
void cRemoteConnectionManager::TcpPingDisconnected()
{
    if (mPingSocket == nullptr)
        return;
    mProbeTimer.stop();
    mPingSocket->disconnect(this);
    // Not deleted directly, because this runs inside a signal of the socket, possibly still within
    // its close().
    mPingSocket->deleteLater();
    mPingSocket = nullptr;
    emit UnknownConnectionSignal();
}

// Ends a probe as failed. Once the probe has finished the socket is null, and a late call fails
// nothing.
void cRemoteConnectionManager::AbortTcpPing()
{
    if (mPingSocket == nullptr)
        return;
    // Without this, deleting a connected socket could enter TcpPingDisconnected and report success
    // for the probe being given up.
    mPingSocket->disconnect(this);
    delete mPingSocket;
    mPingSocket = nullptr;
    mSurfaceHost.clear();
    mStageBoxHost.clear();
    SetConnectionFailureReason(QStringLiteral("Failed to discover remote unit"));
    emit ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::ConnectToSurface()
{
    cSyscallPollLocker lock;
    // The old object goes first and the counter is raised before the new one is made. Reports of
    // the old object are then out of date, while those of the new one, even from its construction,
    // carry the current number.
    mSurfaceDiscovery.reset();
    ++mSurfaceDiscoveryGeneration;
    mSurfaceDiscovery = MakeNetObject<cSurfaceDiscoveryObject>(
        cSurfaceDiscoveryObject::REMOTE_OBJECT_NAME, mSurfaceHost.toStdString(), this,
        cSurfaceDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

void cRemoteConnectionManager::ConnectToStageBox()
{
    cSyscallPollLocker lock;
    if (mStageBoxDiscovery != nullptr)
    {
        ERR_TRACE("Object should be null");
        mStageBoxDiscovery.reset(); // its name must be free for the new one
    }
    // Raised before the object is made, for the same reason as in ConnectToSurface.
    ++mStageBoxDiscoveryGeneration;
    mStageBoxDiscovery = MakeNetObject<cStageBoxDiscoveryObject>(
        cStageBoxDiscoveryObject::REMOTE_OBJECT_NAME, mStageBoxHost.toStdString(), this, true,
        cStageBoxDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

// Tries the same address as a rack. It must be copied before the surface's name is cleared, or it
// would be lost.
void cRemoteConnectionManager::SwitchSurfaceAddressToStageBox()
{
    mStageBoxHost = mSurfaceHost;
    mSurfaceHost.clear();
    mConnectionType = CONNECTION_TYPE_STAGEBOX_ONLY;
}

// Asks the surface's discovery object where its rack is, and starts the rack's discovery once the
// answer is there. Until then it starts mStageBoxHostTimer for another look, a limited number of
// times.
void cRemoteConnectionManager::ConnectToStageBoxAfterSurface()
{
    mConnectionType = CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
    bool received = false;
    std::string rackHost;
    {
        // The lock is held just long enough to copy the answer out; ConnectToStageBox takes it
        // again for itself.
        cSyscallPollLocker lock;
        if (mSurfaceDiscovery != nullptr && mSurfaceDiscovery->IsStageBoxHostReceived())
        {
            received = true;
            rackHost = mSurfaceDiscovery->GetStageBoxHostName();
        }
    }
    if (received)
    {
        mStageBoxHostAttemptsLeft = STAGEBOX_HOST_ATTEMPTS;
        // A local address is meant from the surface's side: its rack is on the same host. Used
        // here unchanged it would lead to this machine, so the surface's own address takes its
        // place.
        mStageBoxHost = rackHost == LOCAL_HOST_ADDRESS ? mSurfaceHost : QString::fromStdString(rackHost);
        ConnectToStageBox();
        return;
    }
    // The count gives the waits, not the looks: with 3, the first three looks without an answer
    // start the timer and the fourth fails the attempt.
    if (mStageBoxHostAttemptsLeft > 0)
    {
        --mStageBoxHostAttemptsLeft;
        mStageBoxHostTimer.start();
        return;
    }
    // Filled up again, as after a success and in the clean-up, so that a later attempt does not
    // start with a used-up count.
    mStageBoxHostAttemptsLeft = STAGEBOX_HOST_ATTEMPTS;
    SetConnectionFailureReason(QStringLiteral("Failed to obtain VodAzuv hostname from Surface"));
    emit ConnectionAttemptFailedSignal();
}

// ------------------------------------------------------------ discovery reports

void cRemoteConnectionManager::PostDiscoveryReport(bool surface, const std::function<void()> &report)
{
    // The counter is read when the report is made and compared when it is handled. A report made
    // under 4 is dropped if its object has been replaced since and the counter stands at 5.
    // Surface and rack count separately, so replacing one leaves the other's reports valid.
    std::atomic<unsigned> &generation = surface ? mSurfaceDiscoveryGeneration : mStageBoxDiscoveryGeneration;
    const unsigned reportedBy = generation.load();
    // A report that arrives after its object was replaced or deleted belongs
    // to an attempt that is over.
    QMetaObject::invokeMethod(
        this,
        [this, surface, reportedBy, report] {
            const unsigned current = (surface ? mSurfaceDiscoveryGeneration : mStageBoxDiscoveryGeneration).load();
            if (current == reportedBy)
                report();
        },
        Qt::QueuedConnection);
}

// Judges the first answer of a unit. A hardware failure is reported before the name is looked at,
// and the reason is set before the signal, so that it is in place when the failure is handled.
void cRemoteConnectionManager::CheckedInitialEnquiry(bool surface, int bootStatus, const QString &unitName)
{
    if (bootStatus != 0)
    {
        SetConnectionFailureReason(
            (surface ? QStringLiteral("Surface hardware failure:\n") : QStringLiteral("VodAzuv hardware failure:\n")) +
            cUIFirmwareVersions::GetErrorString(bootStatus));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    // The editor's own unit name in an answer means that another editor is at that address or, for
    // a rack, that one already holds the unit.
    if (unitName == QLatin1String(EDITOR_UNIT_NAME))
    {
        SetConnectionFailureReason(surface ? QStringLiteral("Cannot connect to another Vantor")
                                           : QStringLiteral("Cannot connect to a Surface which\nis connected to a Vantor"));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    if (surface)
    {
        // An answer as a surface settles an attempt that began with an unknown type.
        mConnectionType = CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
        emit SurfaceConnectionCompleteSignal();
    }
    else
    {
        emit StageBoxConnectionCompleteSignal();
    }
}

void cRemoteConnectionManager::SurfaceInitialEnquiryComplete()
{
    if (mSurfaceDiscovery == nullptr)
        return;
    // The values are read now, while the object exists. By the time the queued report runs it may
    // have been deleted, so the report carries copies and not the pointer.
    const int bootStatus = int(mSurfaceDiscovery->GetBootStatus());
    const QString name = QString::fromStdString(mSurfaceDiscovery->GetUnitName());
    PostDiscoveryReport(true, [this, bootStatus, name] { CheckedInitialEnquiry(true, bootStatus, name); });
}

void cRemoteConnectionManager::StageBoxInitialEnquiryComplete()
{
    if (mStageBoxDiscovery == nullptr)
        return;
    const int bootStatus = int(mStageBoxDiscovery->GetBootStatus());
    const QString name = QString::fromStdString(mStageBoxDiscovery->GetUnitName());
    PostDiscoveryReport(false, [this, bootStatus, name] { CheckedInitialEnquiry(false, bootStatus, name); });
}

void cRemoteConnectionManager::SurfaceConnectionTimeout(cDiscoveryObjectBase *)
{
    // Posted like the other reports, so a timeout of a replaced object cannot end the attempt that
    // followed.
    PostDiscoveryReport(true, [this] { emit SurfaceConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::StageBoxConnectionTimeout(cDiscoveryObjectBase *)
{
    PostDiscoveryReport(false, [this] { emit StageBoxConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery)
{
    // The text is put together here because the discovery pointer may no longer be valid when the
    // queued report runs. The surface is the first argument of cUIFirmwareVersions and the rack
    // the second.
    const cUIFirmwareVersions versions(discovery, nullptr);
    const QString reason = QStringLiteral("Surface version mismatch: %1\nVantor Version: %2")
                               .arg(versions.GetSurfaceVersion(), versions.GetEditorVersion());
    // Reason and signal travel in one report, so an outdated mismatch does not overwrite the
    // reason of a newer attempt either.
    PostDiscoveryReport(true, [this, reason] {
        SetConnectionFailureReason(reason);
        emit SurfaceVersionMismatchSignal();
    });
}

void cRemoteConnectionManager::StageBoxVersionMissmatch(cDiscoveryObjectBase *discovery)
{
    const cUIFirmwareVersions versions(nullptr, discovery);
    const QString reason = QStringLiteral("VodAzuv version mismatch: %1\nVantor Version: %2")
                               .arg(versions.GetStageBoxVersion(), versions.GetEditorVersion());
    PostDiscoveryReport(false, [this, reason] {
        SetConnectionFailureReason(reason);
        emit StageBoxVersionMismatchSignal();
    });
}

void cRemoteConnectionManager::SurfaceUnitTypeInvalid(cDiscoveryObjectBase *)
{
    PostDiscoveryReport(true, [this] {
        SetConnectionFailureReason(QStringLiteral("Surface unit type invalid"));
        emit SurfaceUnitTypeInvalidSignal();
    });
}

void cRemoteConnectionManager::StageBoxUnitTypeInvalid(cDiscoveryObjectBase *)
{
    PostDiscoveryReport(false, [this] {
        SetConnectionFailureReason(QStringLiteral("VodAzuv unit type invalid"));
        emit StageBoxUnitTypeInvalidSignal();
    });
}

// These four reports change nothing in the manager.
void cRemoteConnectionManager::SurfacesConnectionState(int, int) {}
void cRemoteConnectionManager::SurfacePAFLNumberChanged(UBYTE) {}
void cRemoteConnectionManager::NewMixerConfiguration(bool, bool) {}
void cRemoteConnectionManager::NewInputConfiguration() {}

// Decides how far the loss of a connection reaches. During an attempt or a connection, losing the
// unit behind either discovery object aborts everything; another connection, or a loss while
// unconnected, costs that unit's links alone.
eConnectionTerminatedBehaviour cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
        return CONNECTION_TERMINATED_DROP_UNIT_LINKS;
    if ((mStageBoxDiscovery != nullptr && mStageBoxDiscovery->GetUnitConnectionId() == connectionId) ||
        (mSurfaceDiscovery != nullptr && mSurfaceDiscovery->GetUnitConnectionId() == connectionId))
        return CONNECTION_TERMINATED_ABORT_ALL;
    return CONNECTION_TERMINATED_DROP_UNIT_LINKS;
}
