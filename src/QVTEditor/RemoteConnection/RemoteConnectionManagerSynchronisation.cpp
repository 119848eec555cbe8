// Synchronising with the unit before linking: the system busy status,
// the scenes and the mixer and input configurations.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationControl.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

#include <QState>

// Brings the local system into step with the unit in stages: busy status, scenes, mixer
// configuration and input configuration. Entering a stage sets up links or a remote object and
// returns at once; the answer comes later through a timer or a queued signal, and a completion
// signal ends the stage. The busy and configuration answers first check that their state is still
// active, since they can arrive after it was left, and wait while the system builder is busy. Once
// the attempt has its parameter links, later configuration changes rebuild the links that depend
// on them. The busy status client may be null, so each user tests it.
cSystemBusyStatusClient *cRemoteConnectionManager::BusyStatusClient()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSystemBusyStatusClient() : nullptr;
}

// Joins host and object name with a slash: host "Rack1" and name "X" give "Rack1/X".
std::string cRemoteConnectionManager::UnitObject(const QString &host, const char *name)
{
    return host.toStdString() + "/" + name;
}

// ------------------------------------------------------------ busy status

void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered()
{
    const std::string rackHost = mStageBoxHost.toStdString();
    // Only the leading characters of the host name form the prefix, and a shorter name is used
    // whole. An empty host gives an empty prefix rather than a lone slash.
    const std::string prefix =
        rackHost.empty() ? std::string() : rackHost.substr(0, RACK_PREFIX_HOST_CHARACTERS) + "/";
    if (mShowRecallActivationManager != nullptr)
        mShowRecallActivationManager->SetEditorMode(true, prefix.c_str(), mLocalIsMaster);
    else
        ERR_TRACE("mShowRecallActivationManager should not be NULL!");

    // Cleared before anything is connected or queued, so a value heard in an earlier attempt
    // cannot count for this one.
    mBusyLinksMade = false;
    mManualBusyHeard = false;
    {
        cSyscallPollLocker lock;
        // The pointer is loaded once into a local, so the node tested is also the node used.
        if (cSystemBusyStatusNode *node = gSystemBusyStatusNode.load(std::memory_order_acquire))
            node->CreateAssignments(prefix.c_str(), 0);
    }
    // Both ends name the same object and parameter: the unit's busy list is the source, the local
    // one the destination.
    sRemoteLink manualBusy;
    manualBusy.mSource = UnitObject(mStageBoxHost, LOCAL_BUSY_STATUS_MANAGER);
    manualBusy.mSourceParameter = SystemBusyStatusProtocol::P_BUSY_LIST;
    manualBusy.mDestination = LOCAL_BUSY_STATUS_MANAGER;
    manualBusy.mDestinationParameter = SystemBusyStatusProtocol::P_BUSY_LIST;
    QueueRemoteLink(manualBusy, false);

    // Any earlier connection goes first. With two in place, one signal from the client would run
    // the check twice.
    DisconnectBusyStatusClient();
    if (cSystemBusyStatusClient *client = BusyStatusClient())
        mBusyClientConnection = connect(client, &cSystemBusyStatusClient::ManualEnterBusy, this,
                                        &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);

    // Queued only after the client is connected above, so the first manual-busy value this link
    // brings is heard. It copies the link before it and changes just the parameter and the sync
    // setting.
    sRemoteLink busyState = manualBusy;
    busyState.mSourceParameter = SystemBusyStatusProtocol::P_MANUAL_BUSY;
    busyState.mDestinationParameter = SystemBusyStatusProtocol::P_MANUAL_BUSY;
    busyState.mSync = 1;
    QueueRemoteLink(busyState, true);
    // The quiet check waits for the links; the GUI keeps running meanwhile.
    mBusyLinksIdleTimer.start();
}

void cRemoteConnectionManager::SystemBusyLinksMade()
{
    if (!mSyncingSystemBusy->active())
        return;
    // Tries again by timer until the builder is idle, without blocking the GUI thread.
    if (BuilderBusy())
    {
        mBusyLinksIdleTimer.start();
        return;
    }
    mBusyLinksMade = true;
    // The check judges the client's manual-busy value, so it waits for one:
    // one heard while the links were made is checked now, otherwise the
    // next one the client hears starts it. Without a client no value comes.
    if (mManualBusyHeard || BusyStatusClient() == nullptr)
        SystemBusyStatusClientSyncd();
}

// A missing client or recall manager does not count as busy. Which side is master decides what
// else holds the attempt up: a pending activation when the local system is master, a recall in
// progress when the unit is.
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

// Reached from the client's queued signal and directly from SystemBusyLinksMade. The links and the
// first value can come in either order, and whichever is second starts the check. A value that
// comes first is only noted.
void cRemoteConnectionManager::SystemBusyStatusClientSyncd()
{
    if (!mSyncingSystemBusy->active())
        return;
    if (!mBusyLinksMade)
    {
        mManualBusyHeard = true;
        return;
    }
    // The connection to the client stays in place here, so its next manual-busy signal runs the
    // check again.
    if (!IsSystemQuiet())
    {
        mNotQuietTimer.start(); // emits ReleaseThreadForSystemBusyStatus
        return;
    }
    mNotQuietTimer.stop();
    // Dropped before SetSystemBusy(true), so a signal caused by that call cannot come back here
    // and find the system busy through this attempt's own doing.
    DisconnectBusyStatusClient();
    if (cSystemBusyStatusClient *client = BusyStatusClient())
        client->SetSystemBusy(true);
    mBusyLinksMade = false;
    mManualBusyHeard = false;
    emit SystemBusySyncCompleteSignal();
}

void cRemoteConnectionManager::DisconnectBusyStatusClient()
{
    if (mBusyClientConnection)
        disconnect(mBusyClientConnection);
    // An empty handle tests false, so calling this again, or before any connection was made, does
    // nothing.
    mBusyClientConnection = QMetaObject::Connection();
}

// ------------------------------------------------------------ scenes

void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered()
{
    cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
    // A surface adds its own two scene objects, while the rack is set for both known types. An
    // unknown type fails here, before the rack is set or the timer started.
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
    {
        local->SetRemoteSurfaceSceneManagers(UnitObject(mSurfaceHost, SurfaceObjectNames::SCENE_MANAGER),
                                             UnitObject(mSurfaceHost, SceneManagerIntermediateProtocol::OBJECT_NAME), mLocalIsMaster);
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
    // With a surface, both counts go into one figure: 12 rack scenes and 5 surface scenes left are
    // reported as 17. The addition is done in int, hence the cast back.
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        remaining = UWORD(remaining + local->GetSurfaceScenesRemainingToSync());
    else if (mConnectionType != CONNECTION_TYPE_STAGEBOX_ONLY)
    {
        ERR_TRACE("%s", UNHANDLED_CONNECTION_TYPE);
        mSceneSyncTimer.stop();
        return;
    }
    // Sent before the test for 0, so the listener also sees the last step. If nothing is left at
    // the first tick, the stage ends there.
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
        // The old object is destroyed before the new one is made. Assigning the new one directly
        // would let both exist for a moment. The lock covers both steps.
        mMixerConfigurationConnection.reset();
        mMixerConfigurationConnection = MakeNetObject<cMixerConfigurationRemoteConnection>();
    }
    mMixerConfigurationConnection->SetRemoteConnectionManager(this);
    // Queued: the unit's answer arrives on the dispatch thread.
    connect(mMixerConfigurationConnection.get(),
            &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised, this,
            &cRemoteConnectionManager::InitialMixerConfigsSynchronised, Qt::QueuedConnection);
    // Last, because this starts the exchange with the unit: the manager and the queued connection
    // have to be in place before the answer comes.
    mMixerConfigurationConnection->SetRemoteHost(mStageBoxHost.toStdString(), mLocalIsMaster);
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    // The state is tested first, so the deferral is not even tried once the state has been left.
    if (!mSyncingMixerConfig->active() || DeferWhileBuilderBusy(mMixerConfigTimer))
        return;
    emit MixerConfigSyncCompleteSignal();
}

void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered()
{
    {
        cSyscallPollLocker lock;
        // Same order as for the mixer configuration: destroy, make, connect, and only then set the
        // host.
        mInputConfigurationConnection.reset();
        mInputConfigurationConnection = MakeNetObject<cInputConfigurationRemoteConnection>();
    }
    mInputConfigurationConnection->SetRemoteConnectionManager(this);
    connect(mInputConfigurationConnection.get(),
            &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised, this,
            &cRemoteConnectionManager::InitialInputConfigsSynchronised, Qt::QueuedConnection);
    mInputConfigurationConnection->SetRemoteHost(mStageBoxHost.toStdString(), mLocalIsMaster);
}

void cRemoteConnectionManager::InitialInputConfigsSynchronised()
{
    if (!mSyncingInputConfig->active() || DeferWhileBuilderBusy(mInputConfigTimer))
        return;
    emit InputConfigSyncCompleteSignal();
}

// Pulling the unit's configuration reports it as a change before this
// attempt's links exist; the links it makes later read the configuration
// in force, so nothing is lost and nothing is wrong.
void cRemoteConnectionManager::MixerConfigurationChanged()
{
    // A link manager alone is not enough, since it may be left from an earlier connection. The
    // flag tells whether its links belong to this attempt, and an unconnected state rules the
    // change out in any case.
    if (mParameterLinkManager == nullptr || !mLinksOfThisAttempt ||
        mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
    {
        TRACE("Mixer configuration change ignored: no remote parameter links of this connection yet");
        return;
    }
    // Removal has to come first. The other way round it would also take away the links just
    // created.
    mParameterLinkManager->RemoveMixerConfigDependentAssignments();
    mParameterLinkManager->CreateMixerConfigDependentAssignments();
}

void cRemoteConnectionManager::InputConfigurationChanged()
{
    if (mParameterLinkManager == nullptr || !mLinksOfThisAttempt ||
        mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
    {
        TRACE("Input configuration change ignored: no remote parameter links of this connection yet");
        return;
    }
    // Only the links that depend on the input configuration are replaced; those for the mixer
    // configuration are left to MixerConfigurationChanged.
    mParameterLinkManager->RemoveInputConfigDependentAssignments();
    mParameterLinkManager->CreateInputConfigDependentAssignments();
}
