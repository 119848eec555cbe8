#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ConnectionBaseQt.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "Constants/SettingsKeys.h"
#include "Constants/SharedDefaults.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationControl.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/Application/CardIdentHandler.h"
#include "QVTEditor/Application/IOPortCardType.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <QAbstractTransition>
#include <QFinalState>
#include <QHostAddress>
#include <QMetaType>
#include <QNetworkInterface>
#include <QSettings>
#include <QState>
#include <QStateMachine>
#include <QTcpSocket>

const char *const cRemoteConnectionManager::STATE_MACHINE_NAME = "RemoteConnectionManager";
const char *const cRemoteConnectionManager::EDITOR_UNIT_NAME = "QVT Editor";
const char *const cRemoteConnectionManager::LOCAL_HOST_ADDRESS = "127.0.0.1";
const char *const cRemoteConnectionManager::RECONFIGURATION_SHOW = "Vantor Reconf";
const char *const cRemoteConnectionManager::STAGEBOX_OPTION_CARD_DISCOVERY = "Stagebox Option Card Discovery";
const char *const cRemoteConnectionManager::SURFACE_OPTION_CARD_DISCOVERY = "Surface Option Card Discovery";
const char *const cRemoteConnectionManager::LOCAL_BUSY_STATUS_MANAGER = "System Busy Status Manager";
const char *const cRemoteConnectionManager::EDITOR_SHOW_NAME = "Kalix Vantor";
const char *const cRemoteConnectionManager::UNHANDLED_CONNECTION_TYPE = "Unhandled Connection Type";

namespace RemoteConnectionManagerDetail
{
std::atomic<quint16> gProbePort{cRemoteConnectionManager::DEFAULT_PROBE_PORT};

sShowKey ReconfigurationShowKey()
{
    return sShowKey(QString::fromLatin1(cRemoteConnectionManager::RECONFIGURATION_SHOW), SHOW_LOCATION_INTERNAL, 0,
                    QString());
}

cShowManagerClient *ShowManagerClient()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetShowManagerClient() : nullptr;
}

bool BuilderBusy()
{
    return gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
}

cSystemBusyStatusClient *BusyStatusClient()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSystemBusyStatusClient() : nullptr;
}

// A unit's object: host, "/" and name.
std::string UnitObject(const QString &host, const char *name)
{
    return host.toStdString() + "/" + name;
}
} // namespace RemoteConnectionManagerDetail

using namespace RemoteConnectionManagerDetail;

void cRemoteConnectionManager::SetProbePort(quint16 port)
{
    gProbePort.store(port);
}

quint16 cRemoteConnectionManager::GetProbePort()
{
    return gProbePort.load();
}

cRemoteConnectionManager::cRemoteConnectionManager(QObject *parent)
    : QObject(parent)
    , mInhibitStageBoxIPControllers(cApplicationSettings::InhibitMixRackControllers())
    , mInhibitSurfaceIPControllers(cApplicationSettings::InhibitSurfaceControllers())
{
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<eShowDeleteResult>("eShowDeleteResult");

    const struct
    {
        QTimer *mTimer;
        int mMs;
        void (cRemoteConnectionManager::*mSlot)();
    } timers[] = {
        {&mProbeTimer, PROBE_TIMEOUT_MS, &cRemoteConnectionManager::AbortTcpPing},
        {&mStageBoxHostTimer, STAGEBOX_HOST_RETRY_MS, &cRemoteConnectionManager::ConnectToStageBoxAfterSurface},
        {&mStartTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::ContinueConnectToUnit},
        {&mCleanupTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::CleanupStateEntered},
        {&mReEnableLocalTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::ReEnableSurpressedLocalLinks},
        {&mReEnableSurfaceTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::ReEnableSurpressedSurfaceLinks},
        {&mBusyLinksIdleTimer, BUILDER_IDLE_POLL_MS, &cRemoteConnectionManager::SystemBusyLinksMade},
        {&mNotQuietTimer, NOT_QUIET_RETRY_MS, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus},
        {&mMixerConfigTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::InitialMixerConfigsSynchronised},
        {&mInputConfigTimer, BUILDER_BUSY_RETRY_MS, &cRemoteConnectionManager::InitialInputConfigsSynchronised},
        {&mLinksFinishedIdleTimer, BUILDER_IDLE_POLL_MS, &cRemoteConnectionManager::ParameterLinksFinished},
    };
    for (const auto &timer : timers)
    {
        timer.mTimer->setSingleShot(true);
        timer.mTimer->setInterval(timer.mMs);
        connect(timer.mTimer, &QTimer::timeout, this, timer.mSlot);
    }

    mRecallTimer.setSingleShot(true);
    mRecallTimer.setInterval(BUILDER_BUSY_RETRY_MS);
    connect(&mRecallTimer, &QTimer::timeout, this, [this] {
        if (mRecallingShow->active())
            RecallReconfigurationShow();
    });

    mSceneSyncTimer.setInterval(SCENE_SYNC_POLL_MS);
    connect(&mSceneSyncTimer, &QTimer::timeout, this, &cRemoteConnectionManager::SyncScenesTimerFiredSlot);
    mLinkingTimer.setInterval(LINKING_POLL_MS);
    connect(&mLinkingTimer, &QTimer::timeout, this, &cRemoteConnectionManager::ConnectionTimerFired);
    connect(this, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus, this,
            &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);

    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    connect(this, &cRemoteConnectionManager::ConnectionStateChanged, this,
            &cRemoteConnectionManager::RemoteConnectionStateChanging);
    connect(this, &cRemoteConnectionManager::AllDisconnected, this,
            &cRemoteConnectionManager::ReEnableSurpressedLocalLinks, Qt::QueuedConnection);

    BuildStateMachine();
    mStateMachine->start();
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    if (mPingSocket != nullptr)
    {
        mPingSocket->disconnect(this);
        delete mPingSocket;
        mPingSocket = nullptr;
    }
    if (mOptionCardManager || mUserLoginManager || mMixerConfigurationConnection || mInputConfigurationConnection ||
        mSurfaceDiscovery || mStageBoxDiscovery)
        DeleteNetObjects();
}

// ------------------------------------------------------------ state machine

QState *cRemoteConnectionManager::AddState(QState *parent, const char *name)
{
    auto *state = parent != nullptr ? new QState(parent) : new QState(mStateMachine);
    state->setObjectName(QString::fromLatin1(name));
    return state;
}

void cRemoteConnectionManager::BuildStateMachine()
{
    using M = cRemoteConnectionManager;
    mStateMachine = new QStateMachine(this);
    mStateMachine->setObjectName(QString::fromLatin1(STATE_MACHINE_NAME));

    auto onEntry = [this](QState *state, void (M::*slot)()) { connect(state, &QState::entered, this, slot); };
    auto onEntryEmit = [this](QState *state, void (M::*signal)()) {
        connect(state, &QState::entered, this, [this, signal] { emit(this->*signal)(); });
    };

    // Top level.
    mUnconnected = AddState(nullptr, "Unconnected");
    QState *connecting = AddState(nullptr, "Connecting");
    QState *connected = AddState(nullptr, "Connected");
    QState *cleanup = AddState(nullptr, "Cleanup");
    mStateMachine->setInitialState(mUnconnected);
    onEntry(mUnconnected, &M::UnconnectedStateEntered);
    onEntry(connected, &M::ConnectedStateEntered);
    onEntry(cleanup, &M::CleanupStateEntered);
    mUnconnected->addTransition(this, &M::StartConnectToUnitSignal, connecting);
    for (auto signal : {&M::ConnectionAttemptFailedSignal, &M::UserCancelledConnectionAttemptSignal,
                        &M::SurfaceLostCommsSignal, &M::SurfaceDisconnected, &M::StageBoxLostCommsSignal,
                        &M::StageBoxDisconnected})
        connecting->addTransition(this, signal, cleanup);
    for (auto signal : {&M::UserDisconnectedSignal, &M::StageBoxDisconnected, &M::StageBoxLostCommsSignal})
        connected->addTransition(this, signal, cleanup);
    cleanup->addTransition(this, &M::SurpressedLocalLinksReEnabled, mUnconnected);

    // Sub-states of Connecting.
    QState *connectingToUnit = AddState(connecting, "ConnectingToUnit");
    QState *gettingOptionCards = AddState(connecting, "GettingOptionCards");
    QState *checkingSystemSetup = AddState(connecting, "CheckingSystemSetup");
    QState *requestingPermission = AddState(connecting, "RequestingPermissionToReconfigure");
    QState *storingShow = AddState(connecting, "StoringShow");
    QState *applicationRestarting = AddState(connecting, "ApplicationRestarting");
    QState *applicationRestarted = AddState(connecting, "ApplicationRestarted");
    mRecallingShow = AddState(connecting, "RecallingShow");
    QState *deletingShow = AddState(connecting, "DeletingShow");
    QState *recreateSurface = AddState(connecting, "RecreateSurfaceDiscoveryNetObject");
    QState *recreateStageBox = AddState(connecting, "RecreateStageBoxDiscoveryNetObject");
    QState *gettingUserProfiles = AddState(connecting, "GettingUserProfiles");
    QState *selectingUser = AddState(connecting, "SelectingUser");
    QState *checkingPassword = AddState(connecting, "CheckingPassword");
    // Busy status, scenes and configurations are synchronised, the links
    // made and the user logged in; each state waits for its signal.
    QState *syncingSystemBusy = mSyncingSystemBusy = AddState(connecting, "SyncingSystemBusy");
    QState *syncingScenes = mSyncingScenes = AddState(connecting, "SyncingScenes");
    QState *syncingMixerConfig = mSyncingMixerConfig = AddState(connecting, "SyncingMixerConfig");
    QState *syncingInputConfig = mSyncingInputConfig = AddState(connecting, "SyncingInputConfig");
    QState *creatingLinks = mCreatingLinks = AddState(connecting, "CreatingVirtualToRemoteParameterLinks");
    QState *logInUser = AddState(connecting, "LogInUser");
    connecting->setInitialState(connectingToUnit);

    onEntry(gettingOptionCards, &M::Connecting_GettingIOPortCardsStateEntered);
    onEntry(checkingSystemSetup, &M::Connecting_CheckingSystemSetupStateEntered);
    onEntry(storingShow, &M::Connecting_StoringShowStateEntered);
    onEntry(applicationRestarting, &M::Connecting_ApplicationRestartingStateEntered);
    onEntry(applicationRestarted, &M::Connecting_ApplicationRestartedStateEntered);
    onEntry(mRecallingShow, &M::Connecting_RecallingShowStateEntered);
    onEntry(deletingShow, &M::Connecting_DeletingShowStateEntered);
    onEntry(recreateSurface, &M::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered);
    onEntry(recreateStageBox, &M::Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered);
    onEntry(gettingUserProfiles, &M::Connecting_GettingUserProfilesStateEntered);
    onEntry(selectingUser, &M::Connecting_SelectingUserStateEntered);
    onEntry(checkingPassword, &M::Connecting_CheckingPasswordStateEntered);
    onEntry(logInUser, &M::Connecting_LogInUserStateEntered);
    onEntry(syncingSystemBusy, &M::Connecting_SyncingSystemBusyStateEntered);
    onEntry(syncingScenes, &M::Connecting_SyncingScenesStateEntered);
    onEntry(syncingMixerConfig, &M::Connecting_SyncingMixerConfigStateEntered);
    onEntry(syncingInputConfig, &M::Connecting_SyncingInputConfigStateEntered);
    onEntry(creatingLinks, &M::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered);

    connectingToUnit->addTransition(this, &M::UnitConnectedSignal, gettingOptionCards);
    gettingOptionCards->addTransition(this, &M::OptionCardsReceivedSignal, checkingSystemSetup);
    checkingSystemSetup->addTransition(this, &M::SystemSetupCorrectSignal, gettingUserProfiles);
    checkingSystemSetup->addTransition(this, &M::RequestingPermissionToReconfigureSignal, requestingPermission);
    requestingPermission->addTransition(this, &M::PermissionGranted, storingShow);
    requestingPermission->addTransition(this, &M::PermissionRefused, cleanup);
    storingShow->addTransition(this, &M::ShowStoredSignal, applicationRestarting);
    applicationRestarting->addTransition(this, &M::ApplicationRestartedSignal, applicationRestarted);
    applicationRestarted->addTransition(this, &M::RecallShowNowSignal, mRecallingShow);
    mRecallingShow->addTransition(this, &M::ShowRecalledSignal, deletingShow);
    deletingShow->addTransition(this, &M::ShowDeletedSignal, recreateSurface);
    recreateSurface->addTransition(this, &M::SurfaceConnectionCompleteSignal, recreateStageBox);
    recreateSurface->addTransition(this, &M::SurfaceDiscoveryObjectNotRequiredSignal, recreateStageBox);
    for (auto signal : {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                        &M::SurfaceUnitTypeInvalidSignal})
        recreateSurface->addTransition(this, signal, cleanup);
    recreateStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, gettingOptionCards);
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        recreateStageBox->addTransition(this, signal, cleanup);
    gettingUserProfiles->addTransition(this, &M::AllUserProfilesReceivedSignal, selectingUser);
    selectingUser->addTransition(this, &M::UserSelectedSignal, checkingPassword);
    checkingPassword->addTransition(this, &M::PasswordOkSignal, syncingSystemBusy);
    syncingSystemBusy->addTransition(this, &M::SystemBusySyncCompleteSignal, syncingScenes);
    syncingScenes->addTransition(this, &M::SceneSyncCompleteSignal, syncingMixerConfig);
    syncingMixerConfig->addTransition(this, &M::MixerConfigSyncCompleteSignal, syncingInputConfig);
    syncingInputConfig->addTransition(this, &M::InputConfigSyncCompleteSignal, creatingLinks);
    creatingLinks->addTransition(this, &M::VirtualToRemoteParameterLinksCompleteSignal, logInUser);
    logInUser->addTransition(this, &M::UserLoggedInSignal, connected);

    // Sub-states of ConnectingToUnit.
    QState *connectToHost = AddState(connectingToUnit, "ConnectToHost");
    QState *stageBoxOnly = AddState(connectingToUnit, "ConnectoToStageBoxOnly");
    QState *surfaceAndStageBox = AddState(connectingToUnit, "ConnectToSurfaceAndStageBox");
    QState *unknown = AddState(connectingToUnit, "ConnnectToUnknown");
    QState *unknownTimeout = AddState(connectingToUnit, "UnknownSurfConnectionTimeout");
    QState *connectToStageBox = AddState(connectingToUnit, "ConnectToStageBox");
    QState *surfaceFailed = AddState(connectingToUnit, "SurfaceFailed");
    QState *stageBoxOnlyOk = AddState(connectingToUnit, "StageBoxOnlyOk");
    QState *stageBoxOnlyFail = AddState(connectingToUnit, "StageBoxOnlyFail");
    QState *surfaceAndStageBoxOk = AddState(connectingToUnit, "SurfaceAndStageBoxOk");
    QState *surfaceOkStageBoxFail = AddState(connectingToUnit, "SurfaceOkStageBoxFail");
    connectingToUnit->setInitialState(connectToHost);

    connect(connectToHost, &QState::entered, this, &M::ConnectToHost, Qt::QueuedConnection);
    onEntry(stageBoxOnly, &M::ConnectToStageBox);
    onEntry(surfaceAndStageBox, &M::ConnectToSurface);
    onEntry(unknown, &M::ConnectToSurface);
    onEntry(unknownTimeout, &M::SwitchSurfaceAddressToStageBox);
    onEntry(connectToStageBox, &M::ConnectToStageBoxAfterSurface);
    onEntryEmit(surfaceFailed, &M::ConnectionAttemptFailedSignal);
    onEntryEmit(stageBoxOnlyOk, &M::UnitConnectedSignal);
    onEntryEmit(stageBoxOnlyFail, &M::ConnectionAttemptFailedSignal);
    onEntryEmit(surfaceAndStageBoxOk, &M::UnitConnectedSignal);
    onEntryEmit(surfaceOkStageBoxFail, &M::ConnectionAttemptFailedSignal);

    connectToHost->addTransition(this, &M::StageBoxOnlyConnectionSignal, stageBoxOnly);
    connectToHost->addTransition(this, &M::SurfaceAndStageBoxConnectionSignal, surfaceAndStageBox);
    connectToHost->addTransition(this, &M::UnknownConnectionSignal, unknown);
    stageBoxOnly->addTransition(this, &M::StageBoxConnectionCompleteSignal, stageBoxOnlyOk);
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        stageBoxOnly->addTransition(this, signal, stageBoxOnlyFail);
    surfaceAndStageBox->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    for (auto signal : {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                        &M::SurfaceUnitTypeInvalidSignal})
        surfaceAndStageBox->addTransition(this, signal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    unknown->addTransition(this, &M::SurfaceConnectionTimeoutSignal, unknownTimeout);
    unknown->addTransition(this, &M::SurfaceVersionMismatchSignal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceUnitTypeInvalidSignal, surfaceFailed);
    unknownTimeout->addTransition(stageBoxOnly);
    connectToStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, surfaceAndStageBoxOk);
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        connectToStageBox->addTransition(this, signal, surfaceOkStageBoxFail);
}

bool cRemoteConnectionManager::DeferWhileBuilderBusy(QTimer &timer)
{
    if (!BuilderBusy())
        return false;
    timer.start();
    return true;
}

void cRemoteConnectionManager::SetConnectionState(int state)
{
    mConnectionState.store(state);
    emit ConnectionStateChanged();
}

void cRemoteConnectionManager::SetConnectionFailureReason(const QString &reason)
{
    mConnectionFailureReason = reason;
    emit ConnectionFailureReasonChanged(reason);
}

// ------------------------------------------------------------ starting

void cRemoteConnectionManager::LinkLocalBusyStatus(bool link)
{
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

void cRemoteConnectionManager::ConnectToUnit(const QString &unitName, const QString &hostAddress, bool localIsMaster,
                                             int connectionType)
{
    if (!mUnconnected->active() || mStartPending)
    {
        // Taking the new target now would change the hosts the running
        // attempt's clean-up disconnects.
        ERR_TRACE("Connection to %s refused: another connection attempt is under way",
                  qPrintable(hostAddress));
        return;
    }
    LinkLocalBusyStatus(false);
    SetConnectionFailureReason(QString());
    mPendingUnitName = unitName;
    mPendingHost = hostAddress;
    mPendingLocalIsMaster = localIsMaster;
    mPendingConnectionType = connectionType;
    mStartPending = true;
    ContinueConnectToUnit();
}

void cRemoteConnectionManager::ContinueConnectToUnit()
{
    if (!mStartPending || DeferWhileBuilderBusy(mStartTimer))
        return;
    mStartPending = false;
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (holder->GetChannelSelectListener() != nullptr)
            holder->GetChannelSelectListener()->SelectChannel(UNUSED_CHANNEL_KEY); // no channel while connecting
    mUnitName = mPendingUnitName;
    mLocalIsMaster = mPendingLocalIsMaster;
    mConnectionType = mPendingConnectionType;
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
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address == localHost)
            continue;
        if (address.toString() == mSurfaceHost)
        {
            SetConnectionFailureReason(QStringLiteral("Vantor cannot connect to itself"));
            emit ConnectionAttemptFailedSignal();
            return;
        }
    }
    if (IsLoopbackOnly() && !QHostAddress(mSurfaceHost).isLoopback())
    {
        ERR_TRACE("%s is not probed: only loopback addresses are reached in loopback mode", qPrintable(mSurfaceHost));
        mSurfaceHost.clear();
        mStageBoxHost.clear();
        SetConnectionFailureReason(QStringLiteral("Failed to discover remote unit"));
        emit ConnectionAttemptFailedSignal();
        return;
    }

    if (mPingSocket != nullptr)
    {
        mPingSocket->disconnect(this);
        delete mPingSocket;
    }
    mPingSocket = new QTcpSocket(this);
    connect(mPingSocket, &QTcpSocket::connected, this, &cRemoteConnectionManager::TcpPingConnected);
    connect(mPingSocket, &QTcpSocket::disconnected, this, &cRemoteConnectionManager::TcpPingDisconnected);
    mPingSocket->connectToHost(mSurfaceHost, GetProbePort(), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    mProbeTimer.start();
}

void cRemoteConnectionManager::TcpPingConnected()
{
    if (mPingSocket == nullptr)
        return;
    mPingSocket->write(cConnectionBaseQt::GetByeMessage());
    mPingSocket->close(); // may report the disconnection before it returns
}

void cRemoteConnectionManager::TcpPingDisconnected()
{
    if (mPingSocket == nullptr)
        return;
    mProbeTimer.stop();
    mPingSocket->disconnect(this);
    mPingSocket->deleteLater();
    mPingSocket = nullptr;
    emit UnknownConnectionSignal();
}

void cRemoteConnectionManager::AbortTcpPing()
{
    if (mPingSocket == nullptr)
        return;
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
    delete mSurfaceDiscovery;
    ++mSurfaceDiscoveryGeneration;
    mSurfaceDiscovery = new cSurfaceDiscoveryObject(cSurfaceDiscoveryObject::REMOTE_OBJECT_NAME,
                                                    mSurfaceHost.toStdString(), this,
                                                    cSurfaceDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

void cRemoteConnectionManager::ConnectToStageBox()
{
    cSyscallPollLocker lock;
    if (mStageBoxDiscovery != nullptr)
    {
        ERR_TRACE("Object should be null");
        delete mStageBoxDiscovery; // its name must be free for the new one
    }
    ++mStageBoxDiscoveryGeneration;
    mStageBoxDiscovery = new cStageBoxDiscoveryObject(
        cStageBoxDiscoveryObject::REMOTE_OBJECT_NAME, mStageBoxHost.toStdString(), this, true,
        cStageBoxDiscoveryObject::REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

void cRemoteConnectionManager::SwitchSurfaceAddressToStageBox()
{
    mStageBoxHost = mSurfaceHost;
    mSurfaceHost.clear();
    mConnectionType = CONNECTION_TYPE_STAGEBOX_ONLY;
}

void cRemoteConnectionManager::ConnectToStageBoxAfterSurface()
{
    mConnectionType = CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
    bool received = false;
    std::string rackHost;
    {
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
        mStageBoxHost = rackHost == LOCAL_HOST_ADDRESS ? mSurfaceHost : QString::fromStdString(rackHost);
        ConnectToStageBox();
        return;
    }
    if (mStageBoxHostAttemptsLeft > 0)
    {
        --mStageBoxHostAttemptsLeft;
        mStageBoxHostTimer.start();
        return;
    }
    mStageBoxHostAttemptsLeft = STAGEBOX_HOST_ATTEMPTS;
    SetConnectionFailureReason(QStringLiteral("Failed to obtain VodAzuv hostname from Surface"));
    emit ConnectionAttemptFailedSignal();
}

// ------------------------------------------------------------ discovery reports

void cRemoteConnectionManager::PostDiscoveryReport(bool surface, const std::function<void()> &report)
{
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
    if (unitName == QLatin1String(EDITOR_UNIT_NAME))
    {
        SetConnectionFailureReason(surface ? QStringLiteral("Cannot connect to another Vantor")
                                           : QStringLiteral("Cannot connect to a Surface which\nis connected to a Vantor"));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    if (surface)
    {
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
    PostDiscoveryReport(true, [this] { emit SurfaceConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::StageBoxConnectionTimeout(cDiscoveryObjectBase *)
{
    PostDiscoveryReport(false, [this] { emit StageBoxConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery)
{
    const cUIFirmwareVersions versions(discovery, nullptr);
    const QString reason = QStringLiteral("Surface version mismatch: %1\nVantor Version: %2")
                               .arg(versions.GetSurfaceVersion(), versions.GetEditorVersion());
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

void cRemoteConnectionManager::SurfacesConnectionState(int, int) {}
void cRemoteConnectionManager::SurfacePAFLNumberChanged(UBYTE) {}
void cRemoteConnectionManager::NewMixerConfiguration(bool, bool) {}
void cRemoteConnectionManager::NewInputConfiguration() {}

eConnectionTerminatedBehaviour cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
        return CONNECTION_TERMINATED_DROP_UNIT_LINKS;
    if ((mStageBoxDiscovery != nullptr && mStageBoxDiscovery->GetUnitConnectionId() == connectionId) ||
        (mSurfaceDiscovery != nullptr && mSurfaceDiscovery->GetUnitConnectionId() == connectionId))
        return CONNECTION_TERMINATED_ABORT_ALL;
    return CONNECTION_TERMINATED_DROP_UNIT_LINKS;
}

// ------------------------------------------------------------ option cards and system check

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered()
{
    QString reportedName;
    {
        cSyscallPollLocker lock;
        const cDiscoveryObjectBase *unit = nullptr;
        if (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY)
            unit = mStageBoxDiscovery;
        else if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
            unit = mSurfaceDiscovery;
        if (unit != nullptr)
            reportedName = QString::fromStdString(unit->GetUnitName());
    }
    if (reportedName != mUnitName)
    {
        mUnitName = reportedName;
        emit UnitNameChanged(mUnitName);
    }

    {
        cSyscallPollLocker lock;
        delete mOptionCardManager;
        mOptionCardManager = new cRemoteOptionCardManager(mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY, this);
    }
    // Queued, as from the dispatch thread: the state machine must never act
    // inside the manager's own message handler.
    connect(mOptionCardManager, &cRemoteOptionCardManager::OptionCardsReceived, this,
            &cRemoteConnectionManager::OptionCardsReceivedSignal, Qt::QueuedConnection);
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mOptionCardManager->CreateConnection(mSurfaceHost.toStdString() + "/", SURFACE_OPTION_CARD_DISCOVERY, 0);
    if (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY || mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mOptionCardManager->CreateConnection(mStageBoxHost.toStdString() + "/", STAGEBOX_OPTION_CARD_DISCOVERY, 0);
}

void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered()
{
    delete mOfflineSystemManager;
    mOfflineSystemManager = new cOfflineSystemManager(this);
    mStageBoxTypeToSet = eUnitType(mOfflineSystemManager->mVodAzuvUnitType);
    mSurfaceTypeToSet = eUnitType(mOfflineSystemManager->mSurfaceUnitType);
    mOptionCardIdents = mOfflineSystemManager->GetIOPortCardIdents();
    while (mOptionCardIdents.size() < ALL_OPTION_CARD_SLOTS)
        mOptionCardIdents.append(0);

    bool correct = true;
    int slotsToCheck = RACK_OPTION_CARD_SLOTS;
    {
        cSyscallPollLocker lock;
        if (mStageBoxDiscovery != nullptr && mStageBoxDiscovery->GetUnitType() != mStageBoxTypeToSet)
        {
            mStageBoxTypeToSet = mStageBoxDiscovery->GetUnitType();
            correct = false;
        }
        if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        {
            slotsToCheck = ALL_OPTION_CARD_SLOTS;
            if (mSurfaceDiscovery != nullptr && mSurfaceDiscovery->GetUnitType() != mSurfaceTypeToSet)
            {
                mSurfaceTypeToSet = mSurfaceDiscovery->GetUnitType();
                correct = false;
            }
        }
    }

    const cCardIdentHandler *cards = mOfflineSystemManager->mCardIdentHandler;
    for (int slot = 0; slot < slotsToCheck; ++slot)
    {
        UBYTE ident = mOptionCardManager != nullptr ? mOptionCardManager->OptionCardId(UBYTE(slot)) : 0;
        int index = -1;
        if (cards != nullptr && cards->GetPortCardTypeIndexForIdent(ident, index))
            if (const cIOPortCardType *type = cards->GetPortCardType(index))
                ident = UBYTE(type->ident());
        if (ident != mOptionCardIdents[slot])
        {
            mOptionCardIdents[slot] = ident;
            correct = false;
        }
    }

    if (correct)
    {
        mOfflineSystemManager->deleteLater();
        mOfflineSystemManager = nullptr;
        emit SystemSetupCorrectSignal();
    }
    else
    {
        emit RequestingPermissionToReconfigureSignal();
    }
}

void cRemoteConnectionManager::Connecting_StoringShowStateEntered()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client: the set-up is not changed without storing the show first");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowArchived, this, &cRemoteConnectionManager::ShowStoredSlot,
            Qt::UniqueConnection);
    mAwaitedShowResult = SHOW_RESULT_STORE;
    client->CreateShow(ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowStoredSlot(eShowArchiveCompleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_STORE)
        return; // a show stored for another reason
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_ARCHIVE_COMPLETE_OK)
    {
        // Restarting now would lose the offline settings for good.
        ERR_TRACE("Storing \"%s\" failed (%d): the set-up is not changed", RECONFIGURATION_SHOW, int(result));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    emit ShowStoredSignal();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered()
{
    if (mOfflineSystemManager == nullptr)
    {
        ERR_TRACE("No offline system manager to hand the new set-up to");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    cOfflineSystemManager *offline = mOfflineSystemManager;
    mOfflineSystemManager = nullptr;
    offline->setOfflineSetup(mStageBoxTypeToSet, mSurfaceTypeToSet, mOptionCardIdents);
    offline->deleteLater();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered()
{
    emit RecallShowNowSignal();
}

void cRemoteConnectionManager::Connecting_RecallingShowStateEntered()
{
    RecallReconfigurationShow();
}

void cRemoteConnectionManager::RecallReconfigurationShow()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client to recall \"%s\"", RECONFIGURATION_SHOW);
        emit ConnectionAttemptFailedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowRecallComplete, this, &cRemoteConnectionManager::ShowRecalledSlot,
            Qt::UniqueConnection);
    if (DeferWhileBuilderBusy(mRecallTimer))
        return;
    mAwaitedShowResult = SHOW_RESULT_RECALL;
    client->RecallShow(ReconfigurationShowKey(), false, false);
}

void cRemoteConnectionManager::ShowRecalledSlot(eShowRecallCompleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_RECALL)
        return;
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_RECALL_COMPLETE_OK)
        ERR_TRACE("Recalling \"%s\" failed (%d)", RECONFIGURATION_SHOW, int(result));
    emit ShowRecalledSignal();
}

void cRemoteConnectionManager::Connecting_DeletingShowStateEntered()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client to delete \"%s\"", RECONFIGURATION_SHOW);
        emit ShowDeletedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowDeleteResultRecieved, this, &cRemoteConnectionManager::ShowDeletedSlot,
            Qt::UniqueConnection);
    mAwaitedShowResult = SHOW_RESULT_DELETE;
    client->DeleteShow(ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowDeletedSlot(eShowDeleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_DELETE)
        return;
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_DELETE_OK)
        ERR_TRACE("Deleting \"%s\" failed (%d)", RECONFIGURATION_SHOW, int(result));
    emit ShowDeletedSignal();
}

void cRemoteConnectionManager::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered()
{
    switch (mConnectionType)
    {
    case CONNECTION_TYPE_STAGEBOX_ONLY: emit SurfaceDiscoveryObjectNotRequiredSignal(); break;
    case CONNECTION_TYPE_SURFACE_AND_STAGEBOX: ConnectToSurface(); break;
    default: ERR_TRACE("Unexpected connection type"); break;
    }
}

void cRemoteConnectionManager::Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered()
{
    ConnectToStageBox();
}

// ------------------------------------------------------------ user and password

void cRemoteConnectionManager::Connecting_GettingUserProfilesStateEntered()
{
    {
        cSyscallPollLocker lock;
        delete mUserLoginManager;
        mUserLoginManager = new cRemoteUserLoginManager(this);
    }
    // Queued: the password step may delete the login manager, which must
    // not happen inside its own message handler.
    connect(mUserLoginManager, &cRemoteUserLoginManager::AllUserProfilesReceived, this,
            &cRemoteConnectionManager::AllUserProfilesReceivedSignal, Qt::QueuedConnection);
    connect(mUserLoginManager, &cRemoteUserLoginManager::ActiveUsersUpdated, this,
            &cRemoteConnectionManager::ActiveUsersUpdated, Qt::QueuedConnection);
    mUserLoginManager->CreateConnection(mStageBoxHost.toStdString() + "/", 0);
}

void cRemoteConnectionManager::Connecting_SelectingUserStateEntered()
{
    if (mUserLoginManager == nullptr || mUserLoginManager->OnlyAdminActive())
    {
        mSelectedUser = 0;
        emit UserSelectedSignal();
        return;
    }
    emit UserSelectionRequested();
}

void cRemoteConnectionManager::SetSelectedUser(UWORD user)
{
    if (user >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User %d out of range", int(user));
        return;
    }
    mSelectedUser = user;
    emit UserSelectedSignal();
}

void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered()
{
    if (mSelectedUser >= NUMBER_OF_USERS)
        ERR_TRACE("User %d out of range", int(mSelectedUser));
    else if (mUserLoginManager != nullptr && mUserLoginManager->UserHasPassword(mSelectedUser))
    {
        emit PasswordRequested();
        return;
    }
    DeleteUserLoginManager();
    emit PasswordOkSignal();
}

bool cRemoteConnectionManager::CheckPassword(const QString &password)
{
    if (mUserLoginManager == nullptr)
        return true;
    if (mSelectedUser >= NUMBER_OF_USERS)
    {
        ERR_TRACE("User %d out of range", int(mSelectedUser));
        return false;
    }
    return mUserLoginManager->CheckPassword(password, mSelectedUser);
}

void cRemoteConnectionManager::UserLoginResult(bool result)
{
    DeleteUserLoginManager();
    if (result)
        emit PasswordOkSignal();
}

void cRemoteConnectionManager::DeleteUserLoginManager()
{
    cSyscallPollLocker lock;
    delete mUserLoginManager;
    mUserLoginManager = nullptr;
}

QList<cUserProfileLoginInfo> cRemoteConnectionManager::GetActiveUsers() const
{
    return mUserLoginManager != nullptr ? mUserLoginManager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
}

void cRemoteConnectionManager::Connecting_LogInUserStateEntered()
{
    LogUserIn(mSelectedUser);
    emit UserLoggedInSignal();
}

void cRemoteConnectionManager::LogUserIn(UWORD user)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        ERR_TRACE("UIManagerHolder null");
        return;
    }
    if (holder->GetUserProfileManager() == nullptr)
    {
        ERR_TRACE("UIUserProfileManager null");
        return;
    }
    const ULONG hash = holder->GetUserProfileManager()->GetUserProfile(user).GetPasswordValue();
    holder->GetUserProfileManager()->LoginUser(user, hash, nullptr);
}

// ------------------------------------------------------------ busy status

void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered()
{
    const std::string rackHost = mStageBoxHost.toStdString();
    const std::string prefix =
        rackHost.empty() ? std::string() : rackHost.substr(0, RACK_PREFIX_HOST_CHARACTERS) + "/";
    if (mShowRecallActivationManager != nullptr)
        mShowRecallActivationManager->SetEditorMode(true, prefix.c_str(), mLocalIsMaster);
    else
        ERR_TRACE("mShowRecallActivationManager should not be NULL!");

    mBusyLinksMade = false;
    {
        cSyscallPollLocker lock;
        if (cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire))
            node->CreateAssignments(prefix.c_str(), 0);
    }
    sRemoteLink manualBusy;
    manualBusy.mSource = UnitObject(mStageBoxHost, LOCAL_BUSY_STATUS_MANAGER);
    manualBusy.mSourceParameter = 0x1001;
    manualBusy.mDestination = LOCAL_BUSY_STATUS_MANAGER;
    manualBusy.mDestinationParameter = 0x1001;
    QueueRemoteLink(manualBusy, false);

    DisconnectBusyStatusClient();
    if (cSystemBusyStatusClient *client = BusyStatusClient())
        mBusyClientConnection = connect(client, &cSystemBusyStatusClient::ManualEnterBusy, this,
                                        &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);

    sRemoteLink busyState = manualBusy;
    busyState.mSourceParameter = 0x1002;
    busyState.mDestinationParameter = 0x1002;
    busyState.mSync = 1;
    QueueRemoteLink(busyState, true);
    // The quiet check waits for the links; the GUI keeps running meanwhile.
    mBusyLinksIdleTimer.start();
}

void cRemoteConnectionManager::SystemBusyLinksMade()
{
    if (!mSyncingSystemBusy->active())
        return;
    if (BuilderBusy())
    {
        mBusyLinksIdleTimer.start();
        return;
    }
    mBusyLinksMade = true;
    // Checked once now, and again on each manual-busy value the busy status
    // client hears: an attempt never waits for a value that may not come.
    SystemBusyStatusClientSyncd();
}

bool cRemoteConnectionManager::IsSystemQuiet() const
{
    if (cSystemBusyStatusClient *client = BusyStatusClient())
        if (client->IsSystemBusy())
            return false;
    if (mShowRecallActivationManager != nullptr)
    {
        if (mLocalIsMaster && mShowRecallActivationManager->IsActivationPending())
            return false;
        if (!mLocalIsMaster && mShowRecallActivationManager->IsRecallInProgress())
            return false;
    }
    return true;
}

void cRemoteConnectionManager::SystemBusyStatusClientSyncd()
{
    if (!mSyncingSystemBusy->active() || !mBusyLinksMade)
        return;
    if (!IsSystemQuiet())
    {
        mNotQuietTimer.start(); // emits ReleaseThreadForSystemBusyStatus
        return;
    }
    mNotQuietTimer.stop();
    DisconnectBusyStatusClient();
    if (cSystemBusyStatusClient *client = BusyStatusClient())
        client->SetSystemBusy(true);
    mBusyLinksMade = false;
    emit SystemBusySyncCompleteSignal();
}

void cRemoteConnectionManager::DisconnectBusyStatusClient()
{
    if (mBusyClientConnection)
        disconnect(mBusyClientConnection);
    mBusyClientConnection = QMetaObject::Connection();
}

// ------------------------------------------------------------ scenes

void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered()
{
    cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
    {
        local->SetRemoteSurfaceSceneManagers(UnitObject(mSurfaceHost, SurfaceObjectNames::SCENE_MANAGER),
                                             UnitObject(mSurfaceHost, "Scene Manager Intermediate"), mLocalIsMaster);
    }
    else if (mConnectionType != CONNECTION_TYPE_STAGEBOX_ONLY)
    {
        ERR_TRACE("%s", UNHANDLED_CONNECTION_TYPE);
        emit SceneSyncFailedSignal();
        return;
    }
    local->SetRemoteRackSceneManager(UnitObject(mStageBoxHost, RackObjectNames::SCENE_MANAGER), mLocalIsMaster);
    mSceneSyncTimer.start();
}

void cRemoteConnectionManager::SyncScenesTimerFiredSlot()
{
    cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
    UWORD remaining = local->GetRackScenesRemainingToSync();
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        remaining = UWORD(remaining + local->GetSurfaceScenesRemainingToSync());
    else if (mConnectionType != CONNECTION_TYPE_STAGEBOX_ONLY)
    {
        ERR_TRACE("%s", UNHANDLED_CONNECTION_TYPE);
        mSceneSyncTimer.stop();
        return;
    }
    emit NumberOfScenesRemaingToSyncSignal(remaining);
    if (remaining == 0)
    {
        mSceneSyncTimer.stop();
        emit SceneSyncCompleteSignal();
    }
}

// ------------------------------------------------------------ configurations

void cRemoteConnectionManager::Connecting_SyncingMixerConfigStateEntered()
{
    {
        cSyscallPollLocker lock;
        delete mMixerConfigurationConnection;
        mMixerConfigurationConnection = new cMixerConfigurationRemoteConnection();
    }
    mMixerConfigurationConnection->SetRemoteConnectionManager(this);
    // Queued: the unit's answer arrives on the dispatch thread.
    connect(mMixerConfigurationConnection, &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
            this, &cRemoteConnectionManager::InitialMixerConfigsSynchronised, Qt::QueuedConnection);
    mMixerConfigurationConnection->SetRemoteHost(mStageBoxHost.toStdString(), mLocalIsMaster);
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    if (!mSyncingMixerConfig->active() || DeferWhileBuilderBusy(mMixerConfigTimer))
        return;
    emit MixerConfigSyncCompleteSignal();
}

void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered()
{
    {
        cSyscallPollLocker lock;
        delete mInputConfigurationConnection;
        mInputConfigurationConnection = new cInputConfigurationRemoteConnection();
    }
    mInputConfigurationConnection->SetRemoteConnectionManager(this);
    connect(mInputConfigurationConnection, &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
            this, &cRemoteConnectionManager::InitialInputConfigsSynchronised, Qt::QueuedConnection);
    mInputConfigurationConnection->SetRemoteHost(mStageBoxHost.toStdString(), mLocalIsMaster);
}

void cRemoteConnectionManager::InitialInputConfigsSynchronised()
{
    if (!mSyncingInputConfig->active() || DeferWhileBuilderBusy(mInputConfigTimer))
        return;
    emit InputConfigSyncCompleteSignal();
}

void cRemoteConnectionManager::MixerConfigurationChanged()
{
    if (mParameterLinkManager == nullptr || mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
    {
        ERR_TRACE("Mixer configuration change ignored: no remote parameter links of this connection yet");
        return;
    }
    mParameterLinkManager->RemoveMixerConfigDependentAssignments();
    mParameterLinkManager->CreateMixerConfigDependentAssignments();
}

void cRemoteConnectionManager::InputConfigurationChanged()
{
    if (mParameterLinkManager == nullptr || mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
    {
        ERR_TRACE("Input configuration change ignored: no remote parameter links of this connection yet");
        return;
    }
    mParameterLinkManager->RemoveInputConfigDependentAssignments();
    mParameterLinkManager->CreateInputConfigDependentAssignments();
}

// ------------------------------------------------------------ links

void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered()
{
    mLinksBase = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksMade() : 0;
    mLinksRequestedBase = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksRequested() : 0;
    // The links of an earlier connection are gone with it; its manager
    // queues nothing when deleted.
    mParameterLinkManager = std::make_unique<cRemoteParameterLinkManager>(mOptionCardManager);
    mLocalLinksSuppressed = true;
    mParameterLinkManager->CreateAssignments(mStageBoxHost.toStdString() + "/", mSurfaceHost.toStdString() + "/",
                                             mLocalIsMaster,
                                             mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX);
    mLinksToBeMade = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksRequested() - mLinksRequestedBase : 0;
    mLinksMade = 0;
    mLinkingStallCount = 0;
    mPreviousLinksMade = 0;
    mMeteringLinksQueued = false;
    mLinkingTimer.start();
}

ULONG cRemoteConnectionManager::GetNumberOfRemoteLinksToBeMade()
{
    if (gSystemBuilder != nullptr)
    {
        const ULONG requested = gSystemBuilder->GetLinksRequested() - mLinksBase;
        if (requested > mLinksToBeMade)
            mLinksToBeMade = requested;
    }
    return mLinksToBeMade;
}

void cRemoteConnectionManager::ConnectionTimerFired()
{
    if (gSystemBuilder == nullptr)
    {
        mLinkingTimer.stop();
        ERR_TRACE("No system builder to follow the links of the connection");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    mLinksMade = gSystemBuilder->GetLinksMade() - mLinksBase;
    if (mLinksMade == mPreviousLinksMade)
        ++mLinkingStallCount;
    else
        mLinkingStallCount = 0;
    mPreviousLinksMade = mLinksMade;

    if (mLinkingStallCount == LINKING_STALL_TICKS)
    {
        mLinkingTimer.stop();
        ERR_TRACE("Remote connection linking has hung!");
        gSystemBuilder->ReportCurrentLinkAsAnError();
        SetConnectionFailureReason(QStringLiteral("Remote parameter linking has failed"));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    emit ParameterLinksMade(int(mLinksMade), int(mLinksToBeMade));
    if (mLinksMade >= mLinksToBeMade)
    {
        mLinkingTimer.stop();
        ParameterLinksFinished();
        return;
    }
    if (gSystemBuilder->GetLinksQueued() != 0)
        return;
    // Nothing left to make, yet links are short: some were never made.
    mLinkingTimer.stop();
    SendShowComplete(EDITOR_SHOW_NAME);
    emit ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::SendShowComplete(const std::string &showName)
{
    cSyscallPollLocker lock;
    cRemoteConnectionLocalSystem::Instance()->SendShowCompleteMessage(showName);
}

void cRemoteConnectionManager::ParameterLinksFinished()
{
    if (!mCreatingLinks->active() || mParameterLinkManager == nullptr)
        return;
    if (!mMeteringLinksQueued)
    {
        mParameterLinkManager->CreateMeteringAssignments(mStageBoxHost.toStdString() + "/",
                                                         mSurfaceHost.toStdString() + "/", mLocalIsMaster);
        mMeteringLinksQueued = true;
    }
    if (BuilderBusy())
    {
        mLinksFinishedIdleTimer.start();
        return;
    }
    SendShowComplete(mLocalIsMaster ? std::string(EDITOR_SHOW_NAME)
                                    : cRemoteConnectionLocalSystem::Instance()->GetLastShowRecalledName());
    emit VirtualToRemoteParameterLinksCompleteSignal();
}

// ------------------------------------------------------------ clearing up

void cRemoteConnectionManager::CleanupStateEntered()
{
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
    mCleanupBuilderWaits = 0;
    ClearupConnectionObjects();
    if (!DisconnectFromHosts())
        emit AllDisconnected();
}

void cRemoteConnectionManager::ClearupConnectionObjects()
{
    if (mPingSocket != nullptr)
    {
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

void cRemoteConnectionManager::DeleteNetObjects()
{
    cSyscallPollLocker lock;
    delete mOptionCardManager;
    mOptionCardManager = nullptr;
    delete mUserLoginManager;
    mUserLoginManager = nullptr;
    delete mMixerConfigurationConnection;
    mMixerConfigurationConnection = nullptr;
    delete mInputConfigurationConnection;
    mInputConfigurationConnection = nullptr;
    delete mSurfaceDiscovery;
    mSurfaceDiscovery = nullptr;
    ++mSurfaceDiscoveryGeneration;
    delete mStageBoxDiscovery;
    mStageBoxDiscovery = nullptr;
    ++mStageBoxDiscoveryGeneration;
}

bool cRemoteConnectionManager::DisconnectFromHosts()
{
    cNetworkConnection *network = cNetworkConnection::Existing();
    if (network == nullptr)
        return false;
    // A link still being opened is abandoned: it closes once its attempt
    // ends, and there is no end to wait for.
    bool asked = false;
    for (const QString &host : {mSurfaceHost, mStageBoxHost})
        if (!host.isEmpty() && network->DisconnectFromHost(host.toStdString()))
            asked = true;
    return asked;
}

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
    connect(network, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    connect(
        network, &cNetworkConnection::ConnectionDisconnected, this,
        [this](UWORD connectionId, std::string hostName, bool, QAbstractSocket::SocketError) {
            emit DisconnectedConnectionIdSignal(connectionId, hostName);
        },
        Qt::DirectConnection);
}

void cRemoteConnectionManager::HostLostComms(UWORD, std::string HostName)
{
    if (HostName.empty())
        return;
    const QString host = QString::fromStdString(HostName);
    if (host == mSurfaceHost)
    {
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
    const QString host = QString::fromStdString(network->GetHostNameFromConnectionID(ConnectionId));
    if (host.isEmpty())
        return;
    if (host == mSurfaceHost)
        emit SurfaceLowTTLWarning(Low);
    else if (host == mStageBoxHost)
        emit StageBoxLowTTLWarning(Low);
}

// ------------------------------------------------------------ queries and settings

bool cRemoteConnectionManager::connectedToVodAzuv() const
{
    return mConnectionState.load() == CONNECTION_STATE_CONNECTED &&
           (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY || mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX);
}

bool cRemoteConnectionManager::connectedToSurface() const
{
    return mConnectionState.load() == CONNECTION_STATE_CONNECTED &&
           mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
}

void cRemoteConnectionManager::setVodAzuvInhibitIPControllerConnections(bool inhibit)
{
    if (inhibit == mInhibitStageBoxIPControllers)
        return;
    cRemoteConnectionLocalSystem::Instance()->PostRackInhibitIPControllerConnections(inhibit);
    mInhibitStageBoxIPControllers = inhibit;
    QSettings().setValue(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS, inhibit);
    emit vodAzuvInhibitIPControllerConnectionsChanged();
}

void cRemoteConnectionManager::setSurfaceInhibitIPControllerConnections(bool inhibit)
{
    if (inhibit == mInhibitSurfaceIPControllers)
        return;
    cRemoteConnectionLocalSystem::Instance()->PostSurfaceInhibitIPControllerConnections(inhibit);
    mInhibitSurfaceIPControllers = inhibit;
    QSettings().setValue(SETTINGS_INHIBIT_SURFACE_CONTROLLERS, inhibit);
    emit surfaceInhibitIPControllerConnectionsChanged();
}

void cRemoteConnectionManager::EstablishedSurfaceDisconnected()
{
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mConnectionType = CONNECTION_TYPE_STAGEBOX_ONLY;
}

void cRemoteConnectionManager::SetShowRecallActivationManager(cShowRecallActivationControl *manager)
{
    mShowRecallActivationManager = manager;
}
