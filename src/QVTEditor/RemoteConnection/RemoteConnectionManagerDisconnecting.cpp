// Going offline: the clean-up of an attempt or a connection, and the
// hosts that are lost, closed or short of time to live.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "Constants/SharedDefaults.h"
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationControl.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <QTcpSocket>

// ------------------------------------------------------------ clearing up

void cRemoteConnectionManager::CleanupStateEntered()
{
    // A busy system builder gets a limited number of waits: each pass counts one, starts
    // mCleanupTimer and leaves everything else untouched. With a limit of 3, three passes wait and
    // the fourth goes on even if the builder is still busy.
    if (BuilderBusy() && mCleanupBuilderWaits < CLEANUP_BUILDER_WAITS)
    {
        ++mCleanupBuilderWaits;
        mCleanupTimer.start();
        return;
    }
    if (BuilderBusy())
    {
        // A link to an object the unit does not have is sought for good; it
        // must not keep the editor from going offline.
        ERR_TRACE("Links still waiting after %d ms are abandoned to go offline",
                  CLEANUP_BUILDER_WAITS * BUILDER_BUSY_RETRY_MS);
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // Back to zero, so that the next clean-up has its full number of waits again.
    mCleanupBuilderWaits = 0;
    // If no host was asked to close, no disconnection will follow to mark the end, so
    // AllDisconnected is raised at once. Otherwise HostDisconnected raises it when the other host
    // has no connection either.
    ClearupConnectionObjects();
    if (!DisconnectFromHosts())
        emit AllDisconnected();
}

// Can be called at any stage of an attempt, since absent objects are skipped. The timers stop
// before the objects go, so that none of them expires into a step of the attempt being cleared.
void cRemoteConnectionManager::ClearupConnectionObjects()
{
    if (mPingSocket != nullptr)
    {
        // Detached first: deleting an open socket can raise its disconnected signal, which
        // TcpPingDisconnected would take for a probe that succeeded.
        mPingSocket->disconnect(this);
        delete mPingSocket;
        mPingSocket = nullptr;
    }
    for (QTimer *timer : {&mSceneSyncTimer, &mLinkingTimer, &mProbeTimer, &mStageBoxHostTimer, &mRecallTimer,
                          &mBusyLinksIdleTimer, &mNotQuietTimer, &mMixerConfigTimer, &mInputConfigTimer,
                          &mLinksFinishedIdleTimer})
        timer->stop();
    DisconnectBusyStatusClient();
    mStageBoxHostAttemptsLeft = STAGEBOX_HOST_ATTEMPTS;
    mAwaitedShowResult = SHOW_RESULT_NONE;
    cRemoteConnectionLocalSystem::Instance()->ClearRemoteSceneManagers();
    DeleteNetObjects();
}

// Deletes the objects of the connection under the poll lock. Raising both generation counters
// makes PostDiscoveryReport drop whatever the deleted discovery objects have already queued.
void cRemoteConnectionManager::DeleteNetObjects()
{
    cSyscallPollLocker lock;
    mOptionCardManager.reset();
    mOptionCardManager = nullptr;
    mUserLoginManager.reset();
    mUserLoginManager = nullptr;
    mMixerConfigurationConnection.reset();
    mMixerConfigurationConnection = nullptr;
    mInputConfigurationConnection.reset();
    mInputConfigurationConnection = nullptr;
    mSurfaceDiscovery.reset();
    mSurfaceDiscovery = nullptr;
    ++mSurfaceDiscoveryGeneration;
    mStageBoxDiscovery.reset();
    mStageBoxDiscovery = nullptr;
    ++mStageBoxDiscoveryGeneration;
}

// True means that at least one host was asked to close, so the caller has a disconnection to wait
// for.
bool cRemoteConnectionManager::DisconnectFromHosts()
{
    cNetworkConnection *network = cNetworkConnection::Existing();
    if (network == nullptr)
        return false;
    // A link still being opened is abandoned: it closes once its attempt
    // ends, and there is no end to wait for. A host with neither (an
    // attempt cancelled before it opened a link, or whose link has closed
    // already) has nothing to close.
    bool asked = false;
    // The braced list holds copies of both names, so the loop keeps its hosts even if a report
    // clears the members meanwhile.
    for (const QString &host : {mSurfaceHost, mStageBoxHost})
    {
        const std::string name = host.toStdString();
        if (!name.empty() && network->HasLinkOrAttempt(name) && network->DisconnectFromHost(name))
            asked = true;
    }
    return asked;
}

// While the builder is busy the work is put off through mReEnableLocalTimer. Once it runs, user 0
// is logged in and the signal sent whether or not links had been suppressed.
void cRemoteConnectionManager::ReEnableSurpressedLocalLinks()
{
    if (DeferWhileBuilderBusy(mReEnableLocalTimer))
        return;
    if (mLocalLinksSuppressed)
        cRemoteConnectionLocalSystem::Instance()->SetRackSuppressEditorLocalDependencies(false, true);
    LogUserIn(0);
    emit SurpressedLocalLinksReEnabled();
}

void cRemoteConnectionManager::ReEnableSurpressedSurfaceLinks()
{
    if (DeferWhileBuilderBusy(mReEnableSurfaceTimer))
        return;
    if (mLocalLinksSuppressed)
        cRemoteConnectionLocalSystem::Instance()->SetSurfaceSuppressEditorLocalDependencies(false);
}

void cRemoteConnectionManager::UnconnectedStateEntered()
{
    // The counterpart of LinkLocalBusyStatus(false), with which ConnectToUnit starts an attempt.
    LinkLocalBusyStatus(true);
    if (mShowRecallActivationManager != nullptr)
        mShowRecallActivationManager->SetEditorMode(false, "", false);
    else
        ERR_TRACE("mShowRecallActivationManager should not be NULL!");
    SetConnectionState(CONNECTION_STATE_UNCONNECTED);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        ERR_TRACE("UIManagerHolder null");
        return;
    }
    if (holder->GetUserProfileManager() != nullptr)
    {
        // The profile is changed in a local copy, so it has to be written back with SetUserProfile
        // to take effect.
        cUserProfile administrator = holder->GetUserProfileManager()->GetUserProfile(0);
        administrator.SetPasswordValue(EMPTY_PASSWORD_HASH);
        holder->GetUserProfileManager()->SetUserProfile(0, administrator);
    }
    emit UnconnectedStateEnteredSignal();
}

void cRemoteConnectionManager::ConnectedStateEntered()
{
    SetConnectionState(CONNECTION_STATE_CONNECTED);
    emit ConnectedStateEnteredSignal();
}

// ------------------------------------------------------------ connection health

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection *network = cNetworkConnection::Existing();
    if (network == nullptr)
    {
        ERR_TRACE("No network connection table to follow");
        return;
    }
    // Queued, so the handler runs later from this object's own event loop and may change the host
    // names there, not in the middle of the network code's work.
    connect(network, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    // Direct, so the id is passed on in the thread that raises the signal and before that thread
    // goes on.
    connect(
        network, &cNetworkConnection::ConnectionDisconnected, this,
        [this](UWORD connectionId, std::string hostName, bool, QAbstractSocket::SocketError) {
            emit DisconnectedConnectionIdSignal(connectionId, hostName);
        },
        Qt::DirectConnection);
}

void cRemoteConnectionManager::HostLostComms(UWORD, std::string HostName)
{
    // A host that is not in use is held as an empty string, so an empty name would match it and
    // report a loss that did not happen.
    if (HostName.empty())
        return;
    const QString host = QString::fromStdString(HostName);
    if (host == mSurfaceHost)
    {
        // With the name cleared, a later disconnection of this host no longer matches the surface
        // and is not reported for it a second time.
        mSurfaceHost.clear();
        mUnitName.clear();
        emit SurfaceLostCommsSignal();
    }
    else if (host == mStageBoxHost)
    {
        mStageBoxHost.clear();
        mUnitName.clear();
        emit StageBoxLostCommsSignal();
    }
}

void cRemoteConnectionManager::HostDisconnected(UWORD, std::string HostName)
{
    if (HostName.empty())
        return;
    const QString host = QString::fromStdString(HostName);
    cNetworkConnection *network = cNetworkConnection::Existing();
    // Tells whether the other host is out of the way: no network table, no name, or a name without
    // a connection id. With a surface alone, the rack's name is empty and AllDisconnected follows
    // directly.
    auto hasNoConnection = [network](const QString &other) {
        return network == nullptr || other.isEmpty() ||
               network->GetConnectionIDFromHostName(other.toStdString()) == INVALID_CONNECTION_ID;
    };
    if (host == mSurfaceHost)
    {
        mSurfaceHost.clear();
        mUnitName.clear();
        emit SurfaceDisconnected();
        if (hasNoConnection(mStageBoxHost))
            emit AllDisconnected();
    }
    else if (host == mStageBoxHost)
    {
        mStageBoxHost.clear();
        mUnitName.clear();
        emit StageBoxDisconnected();
        if (hasNoConnection(mSurfaceHost))
            emit AllDisconnected();
    }
}

void cRemoteConnectionManager::UnitLowTTLWarning(UWORD ConnectionId, bool Low)
{
    cNetworkConnection *network = cNetworkConnection::Existing();
    if (network == nullptr)
        return;
    // The warning carries just a connection id. It is turned into a host name to find which unit
    // is meant; connections to other hosts are ignored.
    const QString host = QString::fromStdString(network->GetHostNameFromConnectionID(ConnectionId));
    if (host.isEmpty())
        return;
    if (host == mSurfaceHost)
        emit SurfaceLowTTLWarning(Low);
    else if (host == mStageBoxHost)
        emit StageBoxLowTTLWarning(Low);
}
