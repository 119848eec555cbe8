// The manager's state machine and its life: the names it uses, the
// timers, the states and transitions of a connection attempt, and what
// observers ask of it.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "Constants/SettingsKeys.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include <QAbstractState>
#include <QMetaType>
#include <QSettings>
#include <QState>
#include <QStateMachine>
#include <QTcpSocket>
#include <utility>

const char *const cRemoteConnectionManager::STATE_MACHINE_NAME = "RemoteConnectionManager";
const char *const cRemoteConnectionManager::EDITOR_UNIT_NAME = "QVT Editor";
const char *const cRemoteConnectionManager::LOCAL_HOST_ADDRESS = "127.0.0.1";
const char *const cRemoteConnectionManager::RECONFIGURATION_SHOW = "Vantor Reconf";
// This name, the surface's and the busy-status manager's come from the protocol headers, so the
// manager looks for objects under the same names the protocol defines.
const char *const cRemoteConnectionManager::STAGEBOX_OPTION_CARD_DISCOVERY = OptionCardProtocol::RACK_DISCOVERY_NAME;
const char *const cRemoteConnectionManager::SURFACE_OPTION_CARD_DISCOVERY = OptionCardProtocol::SURFACE_DISCOVERY_NAME;
const char *const cRemoteConnectionManager::LOCAL_BUSY_STATUS_MANAGER = SystemBusyStatusProtocol::MANAGER_NAME;
const char *const cRemoteConnectionManager::EDITOR_SHOW_NAME = "Kalix Vantor";
const char *const cRemoteConnectionManager::UNHANDLED_CONNECTION_TYPE = "Unhandled Connection Type";

namespace RemoteConnectionManagerDetail
{
// Shared by the whole process, not held per manager. Being atomic, it can be set and read from
// different threads without a data race.
std::atomic<quint16> gProbePort{cRemoteConnectionManager::DEFAULT_PROBE_PORT};
} // namespace RemoteConnectionManagerDetail

void cRemoteConnectionManager::SetProbePort(quint16 port)
{
    RemoteConnectionManagerDetail::gProbePort.store(port);
}

quint16 cRemoteConnectionManager::GetProbePort()
{
    return RemoteConnectionManagerDetail::gProbePort.load();
}

bool cRemoteConnectionManager::BuilderBusy()
{
    // No builder at all counts as idle, so nothing waits for one that does not exist.
    return gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
}

// The inhibit flags start from the saved settings and are not posted to the local rack or surface
// here; the setters post only when a value changes.
cRemoteConnectionManager::cRemoteConnectionManager(QObject *parent)
    : QObject(parent)
    , mInhibitStageBoxIPControllers(cApplicationSettings::InhibitMixRackControllers())
    , mInhibitSurfaceIPControllers(cApplicationSettings::InhibitSurfaceControllers())
{
    // A queued connection copies its arguments by their registered meta-type. Without the
    // registration Qt would drop such a call at run time with a warning.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<eShowDeleteResult>("eShowDeleteResult");

    // These timers share one pattern: a single shot that calls one member after a fixed wait. A
    // step that must wait again has to start its timer again. The entry for mNotQuietTimer names a
    // signal, not a method, so its timeout goes on to SystemBusyStatusClientSyncd through the
    // queued connection made below.
    const struct
    {
        QTimer *mTimer;
        int mMs;
        void (cRemoteConnectionManager::*mSlot)();
    } timers[] = {
        {&mProbeTimer, PROBE_TIMEOUT_MS, &cRemoteConnectionManager::AbortTcpPing},
        {&mStageBoxHostTimer, STAGEBOX_HOST_RETRY_MS, &cRemoteConnectionManager::ConnectToStageBoxAfterSurface},
        // The start waits only for the removal of the local busy-status
        // link it has just queued: it looks again every millisecond.
        {&mStartTimer, BUILDER_IDLE_POLL_MS, &cRemoteConnectionManager::ContinueConnectToUnit},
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
    // A coarse timer may end a wait up to a twentieth early: the unit gets
    // the whole of its probe time to answer.
    mProbeTimer.setTimerType(Qt::PreciseTimer);

    mRecallTimer.setSingleShot(true);
    mRecallTimer.setInterval(BUILDER_BUSY_RETRY_MS);
    connect(&mRecallTimer, &QTimer::timeout, this, [this] {
        // The machine may have left RecallingShow while the timer ran, for example after a
        // cancellation. The recall is then dropped instead of being sent outside its state.
        if (mRecallingShow->active())
            RecallReconfigurationShow();
    });

    // Unlike the timers above, this one and mLinkingTimer are not single shots: once started, they
    // fire at each interval until something stops them.
    mSceneSyncTimer.setInterval(SCENE_SYNC_POLL_MS);
    connect(&mSceneSyncTimer, &QTimer::timeout, this, &cRemoteConnectionManager::SyncScenesTimerFiredSlot);
    mLinkingTimer.setInterval(LINKING_POLL_MS);
    connect(&mLinkingTimer, &QTimer::timeout, this, &cRemoteConnectionManager::ConnectionTimerFired);
    // Queued, so the method runs from the event loop after the emitter has returned, and not
    // inside its call.
    connect(this, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus, this,
            &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);

    // Queued as well: HostDisconnected begins only once the code that reported the lost connection
    // has returned.
    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    // Passes each state change on as a second signal. Qt calls directly connected receivers in
    // order of connection, and this one is made before anyone outside can connect, so direct
    // followers of RemoteConnectionStateChanging hear a change before direct followers of
    // ConnectionStateChanged. The new state is already stored at that time.
    connect(this, &cRemoteConnectionManager::ConnectionStateChanged, this,
            &cRemoteConnectionManager::RemoteConnectionStateChanging);
    connect(this, &cRemoteConnectionManager::AllDisconnected, this,
            &cRemoteConnectionManager::ReEnableSurpressedLocalLinks, Qt::QueuedConnection);

    BuildStateMachine();
    // The machine starts asynchronously: Unconnected is entered from the event loop, after the
    // constructor has returned. The states and their transitions have to be in place before this
    // call.
    mStateMachine->start();
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    if (mPingSocket != nullptr)
    {
        // Disconnected first, because deleting an open socket can emit signals that would
        // otherwise call into a manager already being destroyed.
        mPingSocket->disconnect(this);
        delete mPingSocket;
        mPingSocket = nullptr;
    }
    // One remaining object is enough to need the clean-up; a manager that holds none of them skips
    // it.
    if (mOptionCardManager || mUserLoginManager || mMixerConfigurationConnection || mInputConfigurationConnection ||
        mSurfaceDiscovery || mStageBoxDiscovery)
        DeleteNetObjects();
}

// ------------------------------------------------------------ state machine

QState *cRemoteConnectionManager::AddState(QState *parent, const char *name)
{
    // A null parent makes a top-level state, so mStateMachine must exist before the first call.
    // Either way the Qt parent owns the state. The name is what the trace prints.
    auto *state = parent != nullptr ? new QState(parent) : new QState(mStateMachine);
    state->setObjectName(QString::fromLatin1(name));
    return state;
}

// Builds the nested states of a connection attempt. An entry method starts the work of its state,
// and a signal of this object reports the result and picks the next state. A signal for which no
// active state has a transition changes nothing, which lets several states share one signal. The
// usual path is ConnectingToUnit, GettingOptionCards, CheckingSystemSetup, GettingUserProfiles,
// SelectingUser, CheckingPassword, the synchronising states, the parameter links, LogInUser and
// Connected.
void cRemoteConnectionManager::BuildStateMachine()
{
    using M = cRemoteConnectionManager;
    mStateMachine = new QStateMachine(this);
    mStateMachine->setObjectName(QString::fromLatin1(STATE_MACHINE_NAME));

    auto onEntry = [this](QState *state, void (M::*slot)()) { connect(state, &QState::entered, this, slot); };
    // For states that only report a result. A signal emitted during entry is handled once the
    // current transition has finished, so emitting it from here is in order.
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
    // This is the one transition on StartConnectToUnitSignal, so a start requested during an
    // attempt, a connection or a clean-up does not move the machine.
    mUnconnected->addTransition(this, &M::StartConnectToUnitSignal, connecting);
    // Set on the parent, these transitions hold in all sub-states of Connecting: a cancellation, a
    // failure or a lost unit ends the attempt at whatever step it has reached.
    for (auto signal : {&M::ConnectionAttemptFailedSignal, &M::UserCancelledConnectionAttemptSignal,
                        &M::SurfaceLostCommsSignal, &M::SurfaceDisconnected, &M::StageBoxLostCommsSignal,
                        &M::StageBoxDisconnected})
        connecting->addTransition(this, signal, cleanup);
    // The surface's signals are left out here: losing the surface does not end an established
    // connection, while losing the stage box does.
    for (auto signal : {&M::UserDisconnectedSignal, &M::StageBoxDisconnected, &M::StageBoxLostCommsSignal})
        connected->addTransition(this, signal, cleanup);
    // The only way out of Cleanup. Until the signal arrives, no new attempt can begin.
    cleanup->addTransition(this, &M::SurpressedLocalLinksReEnabled, mUnconnected);

    // Sub-states of Connecting.
    QState *connectingToUnit = AddState(connecting, "ConnectingToUnit");
    QState *gettingOptionCards = AddState(connecting, "GettingOptionCards");
    QState *checkingSystemSetup = AddState(connecting, "CheckingSystemSetup");
    QState *requestingPermission = AddState(connecting, "RequestingPermissionToReconfigure");
    QState *storingShow = AddState(connecting, "StoringShow");
    QState *applicationRestarting = AddState(connecting, "ApplicationRestarting");
    QState *applicationRestarted = AddState(connecting, "ApplicationRestarted");
    // Kept in a member because the recall timer's handler asks whether this state is still active.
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
    // Opens the detour for a setup that does not match: permission, store the show, restart,
    // recall it, delete it, recreate both discovery objects. The show has to be stored before the
    // restart, since it is what gets recalled afterwards.
    checkingSystemSetup->addTransition(this, &M::RequestingPermissionToReconfigureSignal, requestingPermission);
    requestingPermission->addTransition(this, &M::PermissionGranted, storingShow);
    requestingPermission->addTransition(this, &M::PermissionRefused, cleanup);
    storingShow->addTransition(this, &M::ShowStoredSignal, applicationRestarting);
    applicationRestarting->addTransition(this, &M::ApplicationRestartedSignal, applicationRestarted);
    applicationRestarted->addTransition(this, &M::RecallShowNowSignal, mRecallingShow);
    mRecallingShow->addTransition(this, &M::ShowRecalledSignal, deletingShow);
    deletingShow->addTransition(this, &M::ShowDeletedSignal, recreateSurface);
    recreateSurface->addTransition(this, &M::SurfaceConnectionCompleteSignal, recreateStageBox);
    // A unit without a surface object skips that step but still goes on to the stage box.
    recreateSurface->addTransition(this, &M::SurfaceDiscoveryObjectNotRequiredSignal, recreateStageBox);
    for (auto signal : {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                        &M::SurfaceUnitTypeInvalidSignal})
        recreateSurface->addTransition(this, signal, cleanup);
    // Closes the detour by returning to the option cards instead of going on to the user profiles,
    // so the cards are read and the setup is checked again after the reconfiguration.
    recreateStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, gettingOptionCards);
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        recreateStageBox->addTransition(this, signal, cleanup);
    gettingUserProfiles->addTransition(this, &M::AllUserProfilesReceivedSignal, selectingUser);
    selectingUser->addTransition(this, &M::UserSelectedSignal, checkingPassword);
    // Nothing is synchronised before the password is accepted. This state has no transition of its
    // own for any other result; otherwise only those of Connecting lead out of it.
    checkingPassword->addTransition(this, &M::PasswordOkSignal, syncingSystemBusy);
    syncingSystemBusy->addTransition(this, &M::SystemBusySyncCompleteSignal, syncingScenes);
    syncingScenes->addTransition(this, &M::SceneSyncCompleteSignal, syncingMixerConfig);
    syncingMixerConfig->addTransition(this, &M::MixerConfigSyncCompleteSignal, syncingInputConfig);
    // Links are made only after busy status, scenes and both configurations are in step, and the
    // user is logged in only after the links are complete.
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

    // Queued, unlike the other entries: ConnectToHost runs from the event loop after the machine
    // has settled in this state. Its signals then meet the transitions defined below.
    connect(connectToHost, &QState::entered, this, &M::ConnectToHost, Qt::QueuedConnection);
    onEntry(stageBoxOnly, &M::ConnectToStageBox);
    onEntry(surfaceAndStageBox, &M::ConnectToSurface);
    // Starts like the state for a known surface; the two differ only in what a surface timeout
    // leads to.
    onEntry(unknown, &M::ConnectToSurface);
    onEntry(unknownTimeout, &M::SwitchSurfaceAddressToStageBox);
    onEntry(connectToStageBox, &M::ConnectToStageBoxAfterSurface);
    // The five result states have no transitions of their own. They emit what an enclosing state
    // waits for: UnitConnectedSignal moves ConnectingToUnit on to GettingOptionCards, and
    // ConnectionAttemptFailedSignal takes Connecting to Cleanup.
    onEntryEmit(surfaceFailed, &M::ConnectionAttemptFailedSignal);
    onEntryEmit(stageBoxOnlyOk, &M::UnitConnectedSignal);
    onEntryEmit(stageBoxOnlyFail, &M::ConnectionAttemptFailedSignal);
    onEntryEmit(surfaceAndStageBoxOk, &M::UnitConnectedSignal);
    onEntryEmit(surfaceOkStageBoxFail, &M::ConnectionAttemptFailedSignal);

    connectToHost->addTransition(this, &M::StageBoxOnlyConnectionSignal, stageBoxOnly);
    connectToHost->addTransition(this, &M::SurfaceAndStageBoxConnectionSignal, surfaceAndStageBox);
    connectToHost->addTransition(this, &M::UnknownConnectionSignal, unknown);
    // The same stage box signals also serve ConnectToStageBox and
    // RecreateStageBoxDiscoveryNetObject; which transition fires depends on the state that is
    // active.
    stageBoxOnly->addTransition(this, &M::StageBoxConnectionCompleteSignal, stageBoxOnlyOk);
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        stageBoxOnly->addTransition(this, signal, stageBoxOnlyFail);
    surfaceAndStageBox->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    for (auto signal : {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                        &M::SurfaceUnitTypeInvalidSignal})
        surfaceAndStageBox->addTransition(this, signal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    // For a unit of unknown kind, silence from the surface is not yet a failure. The path is then
    // ConnnectToUnknown, UnknownSurfConnectionTimeout, ConnectoToStageBoxOnly and, if the stage
    // box answers, StageBoxOnlyOk. A version mismatch or an invalid unit type still ends the
    // attempt.
    unknown->addTransition(this, &M::SurfaceConnectionTimeoutSignal, unknownTimeout);
    unknown->addTransition(this, &M::SurfaceVersionMismatchSignal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceUnitTypeInvalidSignal, surfaceFailed);
    // Without a signal to wait for, this transition is taken as soon as the state has been
    // entered. SwitchSurfaceAddressToStageBox runs directly on entry and so finishes before
    // ConnectToStageBox begins.
    unknownTimeout->addTransition(stageBoxOnly);
    connectToStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, surfaceAndStageBoxOk);
    // A surface that connected does not save the attempt: without its stage box the whole attempt
    // fails.
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal})
        connectToStageBox->addTransition(this, signal, surfaceOkStageBoxFail);

    // Where an attempt stands, step by step, for whoever reads the log of
    // one that never arrived.
    for (QAbstractState *state : mStateMachine->findChildren<QAbstractState *>())
    {
        // The handler captures its own copy of the bytes, so the text passed to TRACE stays valid
        // after the loop. findChildren also searches nested states, so this loop has to follow the
        // last AddState.
        const QByteArray name = state->objectName().toLatin1();
        connect(state, &QAbstractState::entered, this, [name] { TRACE("Remote connection: %s", name.constData()); });
    }
}

// Returns true when the caller must give up for now: the timer has been started and its slot will
// try again. The timer passed in should therefore be the one that calls the same step, as
// mCleanupTimer does for CleanupStateEntered. On a timer already running, start begins the wait
// anew.
bool cRemoteConnectionManager::DeferWhileBuilderBusy(QTimer &timer)
{
    if (!BuilderBusy())
        return false;
    timer.start();
    return true;
}

void cRemoteConnectionManager::SetConnectionState(int state)
{
    // Stored before the signal, so receivers that ask for the state get the new one. The signal
    // goes out even if the value is the same as before.
    mConnectionState.store(state);
    emit ConnectionStateChanged();
}

void cRemoteConnectionManager::SetConnectionFailureReason(const QString &reason)
{
    // Also set before the signal, and announced even when the text has not changed.
    mConnectionFailureReason = reason;
    emit ConnectionFailureReasonChanged(reason);
}
// ------------------------------------------------------------ queries and settings

bool cRemoteConnectionManager::connectedToVodAzuv() const
{
    // The type alone is not enough, since it says what kind of unit is involved and not whether
    // the attempt succeeded. Both types count because both include a stage box.
    return mConnectionState.load() == CONNECTION_STATE_CONNECTED &&
           (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY || mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX);
}

bool cRemoteConnectionManager::connectedToSurface() const
{
    // Becomes false once EstablishedSurfaceDisconnected has lowered the type, while
    // connectedToVodAzuv stays true.
    return mConnectionState.load() == CONNECTION_STATE_CONNECTED &&
           mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
}

void cRemoteConnectionManager::setVodAzuvInhibitIPControllerConnections(bool inhibit)
{
    // An unchanged value stops here: nothing is posted, saved or signalled.
    if (inhibit == mInhibitStageBoxIPControllers)
        return;
    cRemoteConnectionLocalSystem::Instance()->PostRackInhibitIPControllerConnections(inhibit);
    mInhibitStageBoxIPControllers = inhibit;
    QSettings().setValue(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS, inhibit);
    // Comes last, so a follower that reads the flag finds the new value already in force and
    // saved.
    emit vodAzuvInhibitIPControllerConnectionsChanged();
}

void cRemoteConnectionManager::setSurfaceInhibitIPControllerConnections(bool inhibit)
{
    if (inhibit == mInhibitSurfaceIPControllers)
        return;
    // Follows the same order as the rack's setter: post, remember, save, then signal.
    cRemoteConnectionLocalSystem::Instance()->PostSurfaceInhibitIPControllerConnections(inhibit);
    mInhibitSurfaceIPControllers = inhibit;
    QSettings().setValue(SETTINGS_INHIBIT_SURFACE_CONTROLLERS, inhibit);
    emit surfaceInhibitIPControllerConnectionsChanged();
}

void cRemoteConnectionManager::FollowConnectionState(QObject *context, std::function<void()> change,
                                                     Qt::ConnectionType type)
{
    // The connection belongs to context and ends when context is destroyed. With a queued type the
    // change runs later, when the state may already have moved on again.
    connect(this, &cRemoteConnectionManager::ConnectionStateChanged, context, std::move(change), type);
}

void cRemoteConnectionManager::FollowInhibits(QObject *context, std::function<void()> change)
{
    // The first connection takes a copy and only the second takes the original by move. Moving it
    // here would leave the second with an empty function.
    connect(this, &cRemoteConnectionManager::surfaceInhibitIPControllerConnectionsChanged, context, change);
    connect(this, &cRemoteConnectionManager::vodAzuvInhibitIPControllerConnectionsChanged, context, std::move(change));
}

void cRemoteConnectionManager::FollowStateChanging(QObject *context, std::function<void()> changing)
{
    connect(this, &cRemoteConnectionManager::RemoteConnectionStateChanging, context, std::move(changing));
}

void cRemoteConnectionManager::FollowUnits(QObject *context, const sUnitChanges &changes)
{
    using M = cRemoteConnectionManager;
    // The table holds references to the caller's functions and is used only within this call. Each
    // connection below stores its own copy, so changes need not outlive the call.
    const std::pair<void (M::*)(), const std::function<void()> &> calls[] = {
        {&M::StageBoxConnectionCompleteSignal, changes.mRackConnected},
        {&M::StageBoxDisconnected, changes.mRackDisconnected},
        {&M::SurfaceConnectionCompleteSignal, changes.mSurfaceConnected},
        {&M::SurfaceDisconnected, changes.mSurfaceDisconnected}};
    // Empty functions are skipped: a connected one would throw std::bad_function_call when its
    // signal fires.
    for (const auto &call : calls)
        if (call.second)
            connect(this, call.first, context, call.second);
}

void cRemoteConnectionManager::EstablishedSurfaceDisconnected()
{
    // Lowers only the combined type; a stage-box-only connection stays as it is. The connection
    // state is not touched, so the rack remains connected.
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mConnectionType = CONNECTION_TYPE_STAGEBOX_ONLY;
}

void cRemoteConnectionManager::SetShowRecallActivationManager(cShowRecallActivationControl *manager)
{
    // Replaces the pointer from the launcher's previous pass instead of adding to it.
    mShowRecallActivationManager = manager;
}
