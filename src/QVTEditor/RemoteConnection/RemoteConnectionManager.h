// Takes the editor from offline to online and back. One QStateMachine
// ("RemoteConnectionManager") orders an attempt: reaching the unit (a mix
// rack alone, a surface and its rack, or a typed address that is probed
// first), its option cards and the check of the local system against it
// (with, on the user's permission, a reconfiguration through a stored show
// and a restart of the local system), the user and password, synchronisation
// and linking, log-in and the connected state. Every failure, cancellation,
// lost or closed rack goes through Cleanup back to Unconnected.
//
// One manager exists, made by the launcher before its restart loop; it and
// its state machine survive every restart of the local system.
//
// Threads: the manager, its state machine, its timers and every slot belong
// to the GUI thread. The discovery objects report on the dispatch thread:
// those operations read the reporting object there and hand the rest to the
// GUI thread queued. GetConnectionTerminatedBehaviour runs on the dispatch
// thread. Net objects are created and deleted on the GUI thread under the
// dispatch lock.
#pragma once

#include "JTNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/ApplicationSurfaceInterface.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/RemoteConnectionState.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTEditor/RemoteConnection/RemoteUserLoginManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QState;
class QStateMachine;
class QTcpSocket;
class cInputConfigurationRemoteConnection;
class cMixerConfigurationRemoteConnection;
class cOfflineSystemManager;
class cRemoteOptionCardManager;
class cRemoteParameterLinkManager;
class cShowRecallActivationControl;
class cStageBoxDiscoveryObject;
class cSurfaceDiscoveryObject;
class cSystemBusyStatusClient;

class cRemoteConnectionManager : public QObject,
                                 public cApplicationSurfaceInterface,
                                 public cApplicationStageboxInterface,
                                 public cConnectionTerminatedBehaviourDelegate,
                                 public cRemoteConnectionState
{
    Q_OBJECT
    Q_PROPERTY(bool connectedToVodAzuv READ connectedToVodAzuv NOTIFY ConnectionStateChanged)
    Q_PROPERTY(bool connectedToSurface READ connectedToSurface NOTIFY ConnectionStateChanged)
    Q_PROPERTY(int connectionState READ GetConnectionState NOTIFY ConnectionStateChanged)
    Q_PROPERTY(QString connectionFailureReason READ GetConnectionFailureReason NOTIFY ConnectionFailureReasonChanged)
    Q_PROPERTY(bool vodAzuvInhibitIPControllerConnections READ vodAzuvInhibitIPControllerConnections WRITE
                   setVodAzuvInhibitIPControllerConnections NOTIFY vodAzuvInhibitIPControllerConnectionsChanged)
    Q_PROPERTY(bool surfaceInhibitIPControllerConnections READ surfaceInhibitIPControllerConnections WRITE
                   setSurfaceInhibitIPControllerConnections NOTIFY surfaceInhibitIPControllerConnectionsChanged)
public:
    enum eConnectionType
    {
        CONNECTION_TYPE_STAGEBOX_ONLY = 0,
        CONNECTION_TYPE_SURFACE_AND_STAGEBOX = 1,
        CONNECTION_TYPE_UNKNOWN = 2
    };
    enum eConnectionState
    {
        CONNECTION_STATE_UNCONNECTED = 0,
        CONNECTION_STATE_CONNECTING = 1,
        CONNECTION_STATE_CONNECTED = 2
    };

    static constexpr quint16 DEFAULT_PROBE_PORT = cJTNetTCPServer::JTNET_TCP_PORT;
    static constexpr int PROBE_TIMEOUT_MS = 4000;
    static constexpr int STAGEBOX_HOST_ATTEMPTS = 50;
    static constexpr int STAGEBOX_HOST_RETRY_MS = 200;
    static constexpr int BUILDER_BUSY_RETRY_MS = 200;
    static constexpr int BUILDER_IDLE_POLL_MS = 1;
    static constexpr int NOT_QUIET_RETRY_MS = 100;
    static constexpr int SCENE_SYNC_POLL_MS = 25;
    static constexpr int LINKING_POLL_MS = 200;
    // Linking ticks without a new link made before the attempt fails (35 s).
    static constexpr int LINKING_STALL_TICKS = 175;
    static constexpr int RACK_PREFIX_HOST_CHARACTERS = 16;
    // Clean-up waits this many times 200 ms for the system builder before
    // it abandons the links still waiting.
    static constexpr int CLEANUP_BUILDER_WAITS = 25;
    static constexpr int NUMBER_OF_USERS = cRemoteUserLoginManager::NUMBER_OF_USERS;
    static constexpr int RACK_OPTION_CARD_SLOTS = OptionCardProtocol::NUMBER_OF_RACK_SLOTS;
    static constexpr int ALL_OPTION_CARD_SLOTS = OptionCardProtocol::NUMBER_OF_SLOTS;
    static const char *const STATE_MACHINE_NAME;     // "RemoteConnectionManager"
    static const char *const EDITOR_UNIT_NAME;       // "QVT Editor"
    static const char *const LOCAL_HOST_ADDRESS;     // "127.0.0.1"
    static const char *const RECONFIGURATION_SHOW;   // "Vantor Reconf"
    static const char *const STAGEBOX_OPTION_CARD_DISCOVERY; // "Stagebox Option Card Discovery"
    static const char *const SURFACE_OPTION_CARD_DISCOVERY;  // "Surface Option Card Discovery"
    static const char *const LOCAL_BUSY_STATUS_MANAGER;      // "System Busy Status Manager"
    static const char *const EDITOR_SHOW_NAME;               // "Kalix Vantor"
    static const char *const UNHANDLED_CONNECTION_TYPE;      // "Unhandled Connection Type"

    // Reads the two inhibit settings, builds and starts the state machine.
    explicit cRemoteConnectionManager(QObject *parent = nullptr);
    ~cRemoteConnectionManager() override;
    cRemoteConnectionManager(const cRemoteConnectionManager &) = delete;
    cRemoteConnectionManager &operator=(const cRemoteConnectionManager &) = delete;

    // The port a typed address is probed on (the protocol's TCP port).
    static void SetProbePort(quint16 port);
    static quint16 GetProbePort();

    // Starts an attempt. Only while Unconnected: at any other time the
    // current attempt's hosts stay as they are and the call is traced.
    // False, traced, while another attempt or its clean-up is under way.
    bool ConnectToUnit(const QString &unitName, const QString &hostAddress, bool localIsMaster, int connectionType);

    QString GetUnitName() const { return mUnitName; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }
    int GetConnectionType() const { return mConnectionType; }
    int GetConnectionState() const { return mConnectionState.load(); }
    QString GetConnectionFailureReason() const { return mConnectionFailureReason; }
    QString GetSurfaceHost() const { return mSurfaceHost; }
    QString GetStageBoxHost() const { return mStageBoxHost; }
    QStateMachine *GetStateMachine() const { return mStateMachine; }
    cSurfaceDiscoveryObject *GetSurfaceDiscoveryObject() const { return mSurfaceDiscovery.get(); }
    cStageBoxDiscoveryObject *GetStageBoxDiscoveryObject() const { return mStageBoxDiscovery.get(); }
    cRemoteOptionCardManager *GetOptionCardManager() const { return mOptionCardManager.get(); }
    cRemoteUserLoginManager *GetUserLoginManager() const { return mUserLoginManager.get(); }
    // The system the unit has, as the last check found it.
    eUnitType GetStageBoxTypeToSet() const { return mStageBoxTypeToSet; }
    eUnitType GetSurfaceTypeToSet() const { return mSurfaceTypeToSet; }
    QList<UBYTE> GetOptionCardIdents() const { return mOptionCardIdents; }
    UWORD GetSelectedUser() const { return mSelectedUser; }

    bool connectedToVodAzuv() const;
    bool connectedToSurface() const;
    bool vodAzuvInhibitIPControllerConnections() const { return mInhibitStageBoxIPControllers; }
    bool surfaceInhibitIPControllerConnections() const { return mInhibitSurfaceIPControllers; }
    void setVodAzuvInhibitIPControllerConnections(bool inhibit);
    void setSurfaceInhibitIPControllerConnections(bool inhibit);

    // The connection state as the touch screen follows it.
    bool IsConnected() const override { return GetConnectionState() == CONNECTION_STATE_CONNECTED; }
    bool IsConnectedToRack() const override { return connectedToVodAzuv(); }
    bool IsConnectedToSurface() const override { return connectedToSurface(); }
    bool RackInhibitsIPControllers() const override { return vodAzuvInhibitIPControllerConnections(); }
    bool SurfaceInhibitsIPControllers() const override { return surfaceInhibitIPControllerConnections(); }
    void FollowConnectionState(QObject *context, std::function<void()> change, Qt::ConnectionType type) override;
    void FollowInhibits(QObject *context, std::function<void()> change) override;
    void FollowStateChanging(QObject *context, std::function<void()> changing) override;
    void FollowUnits(QObject *context, const sUnitChanges &changes) override;

    // The user stays connected to the rack after losing the surface.
    void EstablishedSurfaceDisconnected();
    // The current pass's manager, null between passes.
    void SetShowRecallActivationManager(cShowRecallActivationControl *manager);
    // Once per pass, after the application started.
    void ConnectNetworkConnectionSignals();
    void DeleteNetObjects();

    void SetConnectionFailureReason(const QString &reason);

    // User and password.
    QList<cUserProfileLoginInfo> GetActiveUsers() const;
    void SetSelectedUser(UWORD user);
    bool CheckPassword(const QString &password);

    // A configuration of the connected rack changed after it was first
    // synchronised: the dependent links are removed and made again. Before
    // this attempt's link manager exists the change is traced and ignored.
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

    // Progress of the linking phase.
    ULONG GetNumberOfRemoteLinksMade() const { return mLinksMade; }
    ULONG GetNumberOfRemoteLinksToBeMade();
    // The link manager of the latest linking phase; it outlives its
    // connection until the next linking phase replaces it.
    cRemoteParameterLinkManager *GetParameterLinkManager() const { return mParameterLinkManager.get(); }

    // cApplicationSurfaceInterface, cApplicationStageboxInterface: dispatch
    // thread.
    void SurfaceConnectionTimeout(cDiscoveryObjectBase *discovery) override;
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase *discovery) override;
    void SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery) override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(int state, int subType) override;
    void SurfacePAFLNumberChanged(UBYTE paflNumber) override;
    void NewMixerConfiguration(bool flag, bool changed) override;
    void NewInputConfiguration() override;
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *discovery) override;
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *discovery) override;
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *discovery) override;
    // Dispatch thread: 1 (abort every queued link) for the link of either
    // discovery object while not unconnected, else 0.
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

signals:
    // Requests from the user interface.
    void UserCancelledConnectionAttemptSignal();
    void UserDisconnectedSignal();
    void PermissionGranted();
    void PermissionRefused();
    void UserSelectedSignal();
    void PasswordOkSignal();
    // Progress of the attempt.
    void StartConnectToUnitSignal();
    void StageBoxOnlyConnectionSignal();
    void SurfaceAndStageBoxConnectionSignal();
    void UnknownConnectionSignal();
    void UnitConnectedSignal();
    void ConnectionAttemptFailedSignal();
    void OptionCardsReceivedSignal();
    void SystemSetupCorrectSignal();
    void RequestingPermissionToReconfigureSignal();
    void ShowStoredSignal();
    void ApplicationRestartedSignal();
    void RecallShowNowSignal();
    void ShowRecalledSignal();
    void ShowDeletedSignal();
    void SurfaceDiscoveryObjectNotRequiredSignal();
    void AllUserProfilesReceivedSignal();
    void ReleaseThreadForSystemBusyStatus();
    void SystemBusySyncCompleteSignal();
    void SceneSyncCompleteSignal();
    void SceneSyncFailedSignal();
    void MixerConfigSyncCompleteSignal();
    void InputConfigSyncCompleteSignal();
    void VirtualToRemoteParameterLinksCompleteSignal();
    void UserLoggedInSignal();
    // Discovery results.
    void StageBoxConnectionCompleteSignal();
    void StageBoxConnectionTimeoutSignal();
    void StageBoxVersionMismatchSignal();
    void StageBoxUnitTypeInvalidSignal();
    void SurfaceConnectionCompleteSignal();
    void SurfaceConnectionTimeoutSignal();
    void SurfaceVersionMismatchSignal();
    void SurfaceUnitTypeInvalidSignal();
    // Connection health.
    void SurfaceLostCommsSignal();
    void StageBoxLostCommsSignal();
    void SurfaceDisconnected();
    void StageBoxDisconnected();
    void AllDisconnected();
    void DisconnectedConnectionIdSignal(UWORD ConnectionId, std::string HostName);
    void SurfaceLowTTLWarning(bool Low);
    void StageBoxLowTTLWarning(bool Low);
    // State for observers.
    void ConnectionStateChanged();
    void RemoteConnectionStateChanging();
    void UnconnectedStateEnteredSignal();
    void ConnectedStateEnteredSignal();
    void SurpressedLocalLinksReEnabled();
    void UnitNameChanged(QString UnitName);
    void ConnectionFailureReasonChanged(QString Reason);
    void UserSelectionRequested();
    void PasswordRequested();
    void ActiveUsersUpdated();
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSyncSignal(int NumberOfScenesRemaining);
    void vodAzuvInhibitIPControllerConnectionsChanged();
    void surfaceInhibitIPControllerConnectionsChanged();

public slots:
    void ClearupConnectionObjects();
    // Entry actions.
    void UnconnectedStateEntered();
    void ConnectedStateEntered();
    void CleanupStateEntered();
    void Connecting_GettingIOPortCardsStateEntered();
    void Connecting_CheckingSystemSetupStateEntered();
    void Connecting_StoringShowStateEntered();
    void Connecting_ApplicationRestartingStateEntered();
    void Connecting_ApplicationRestartedStateEntered();
    void Connecting_RecallingShowStateEntered();
    void Connecting_DeletingShowStateEntered();
    void Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered();
    void Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered();
    void Connecting_GettingUserProfilesStateEntered();
    void Connecting_SelectingUserStateEntered();
    void Connecting_CheckingPasswordStateEntered();
    void Connecting_LogInUserStateEntered();
    void Connecting_SyncingSystemBusyStateEntered();
    void Connecting_SyncingScenesStateEntered();
    void Connecting_SyncingMixerConfigStateEntered();
    void Connecting_SyncingInputConfigStateEntered();
    void Connecting_CreatingVirtualToRemoteParameterLinksStateEntered();
    // Synchronisation and linking.
    void SystemBusyStatusClientSyncd();
    void SyncScenesTimerFiredSlot();
    void ConnectionTimerFired();
    void ParameterLinksFinished();
    // Reaching the unit.
    void ConnectToHost();
    void ConnectToStageBox();
    void ConnectToSurface();
    void ConnectToStageBoxAfterSurface();
    void SwitchSurfaceAddressToStageBox();
    void AbortTcpPing();
    void TcpPingConnected();
    void TcpPingDisconnected();
    // Reconfiguration results.
    void ShowStoredSlot(eShowArchiveCompleteResult result);
    void ShowRecalledSlot(eShowRecallCompleteResult result);
    void ShowDeletedSlot(eShowDeleteResult result);
    // Configuration synchronisation.
    void InitialMixerConfigsSynchronised();
    void InitialInputConfigsSynchronised();
    // Login.
    void UserLoginResult(bool result);
    void LogUserIn(UWORD user);
    // Connection health.
    bool DisconnectFromHosts();
    void HostLostComms(UWORD ConnectionId, std::string HostName);
    void HostDisconnected(UWORD ConnectionId, std::string HostName);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void ReEnableSurpressedLocalLinks();
    void ReEnableSurpressedSurfaceLinks();

private:
    void BuildStateMachine();
    QState *AddState(QState *parent, const char *name);
    void SetConnectionState(int state);
    // True when the system builder is busy: the single-shot `timer` (whose
    // timeout calls the waiting operation again) is re-armed for 200 ms.
    bool DeferWhileBuilderBusy(QTimer &timer);
    void ContinueConnectToUnit();
    // Links (or unlinks) the local busy status node and the local busy
    // status manager, when that manager exists.
    void LinkLocalBusyStatus(bool link);
    // Once the system builder is idle (re-armed every 200 ms while in
    // RecallingShow).
    void RecallReconfigurationShow();
    // What a discovery object's report sets, run on the GUI thread when the
    // object that reported is still the current one.
    void PostDiscoveryReport(bool surface, const std::function<void()> &report);
    void CheckedInitialEnquiry(bool surface, int bootStatus, const QString &unitName);
    void DeleteUserLoginManager();
    // The busy status links are made: the quiet check may run.
    void SystemBusyLinksMade();
    bool IsSystemQuiet() const;
    void DisconnectBusyStatusClient();
    // The show-complete report of the local surface's show file manager.
    void SendShowComplete(const std::string &showName);
    // What the parts of the attempt look up: whether the system builder is
    // busy, the show manager and busy status clients (null without them),
    // the reconfiguration show and a unit's object (host, "/" and name).
    static bool BuilderBusy();
    static cShowManagerClient *ShowManagerClient();
    static cSystemBusyStatusClient *BusyStatusClient();
    static sShowKey ReconfigurationShowKey();
    static std::string UnitObject(const QString &host, const char *name);

    QStateMachine *mStateMachine = nullptr; // Qt child
    QState *mUnconnected = nullptr;
    QState *mRecallingShow = nullptr;
    QState *mSyncingSystemBusy = nullptr;
    QState *mSyncingScenes = nullptr;
    QState *mSyncingMixerConfig = nullptr;
    QState *mSyncingInputConfig = nullptr;
    QState *mCreatingLinks = nullptr;
    // The show-manager result the reconfiguration waits for; results of
    // requests made for other reasons are not its own.
    enum eAwaitedShowResult
    {
        SHOW_RESULT_NONE,
        SHOW_RESULT_STORE,
        SHOW_RESULT_RECALL,
        SHOW_RESULT_DELETE
    };
    eAwaitedShowResult mAwaitedShowResult = SHOW_RESULT_NONE;
    tNetObjectPtr<cSurfaceDiscoveryObject> mSurfaceDiscovery;     // owned, deleted under the dispatch lock
    tNetObjectPtr<cStageBoxDiscoveryObject> mStageBoxDiscovery;   // owned, deleted under the dispatch lock
    std::atomic<unsigned> mSurfaceDiscoveryGeneration{0};
    std::atomic<unsigned> mStageBoxDiscoveryGeneration{0};
    QString mUnitName;
    QString mSurfaceHost;
    QString mStageBoxHost;
    bool mLocalIsMaster = false;
    int mConnectionType = CONNECTION_TYPE_UNKNOWN;
    tNetObjectPtr<cRemoteOptionCardManager> mOptionCardManager;   // owned, deleted under the dispatch lock
    cOfflineSystemManager *mOfflineSystemManager = nullptr;   // Qt child
    tNetObjectPtr<cRemoteUserLoginManager> mUserLoginManager;     // owned, deleted under the dispatch lock
    tNetObjectPtr<cMixerConfigurationRemoteConnection> mMixerConfigurationConnection; // owned, as above
    tNetObjectPtr<cInputConfigurationRemoteConnection> mInputConfigurationConnection; // owned, as above
    QTimer mLinkingTimer;
    QTimer mSceneSyncTimer;
    QTimer mProbeTimer;
    QTimer mStageBoxHostTimer;
    QTimer mStartTimer;
    QTimer mCleanupTimer;
    QTimer mReEnableLocalTimer;
    QTimer mReEnableSurfaceTimer;
    QTimer mRecallTimer;
    QTimer mBusyLinksIdleTimer;
    QTimer mNotQuietTimer;
    QTimer mMixerConfigTimer;
    QTimer mInputConfigTimer;
    QTimer mLinksFinishedIdleTimer;
    std::unique_ptr<cRemoteParameterLinkManager> mParameterLinkManager;
    // The link manager stays after its connection ends; only once this
    // attempt has made its own are configuration changes applied to it.
    bool mLinksOfThisAttempt = false;
    QMetaObject::Connection mBusyClientConnection;
    bool mBusyLinksMade = false;
    // A manual-busy value was heard while the busy status links were made.
    bool mManualBusyHeard = false;
    ULONG mLinksRequestedBase = 0;
    ULONG mPreviousLinksMade = 0;
    int mLinkingStallCount = 0;
    bool mMeteringLinksQueued = false;
    int mCleanupBuilderWaits = 0;
    ULONG mLinksBase = 0;
    ULONG mLinksToBeMade = 0;
    ULONG mLinksMade = 0;
    // Set once a connection has reached linking: the local links were
    // suppressed and must be switched back on when going offline.
    bool mLocalLinksSuppressed = false;
    int mStageBoxHostAttemptsLeft = STAGEBOX_HOST_ATTEMPTS;
    QTcpSocket *mPingSocket = nullptr; // owned
    std::atomic<int> mConnectionState{CONNECTION_STATE_UNCONNECTED};
    QString mConnectionFailureReason;
    eUnitType mStageBoxTypeToSet = UNIT_TYPE_UNKNOWN;
    eUnitType mSurfaceTypeToSet = UNIT_TYPE_UNKNOWN;
    QList<UBYTE> mOptionCardIdents;
    UWORD mSelectedUser = 0;
    cShowRecallActivationControl *mShowRecallActivationManager = nullptr;
    bool mInhibitStageBoxIPControllers = true;
    bool mInhibitSurfaceIPControllers = true;
    bool mStartPending = false;
    // The target of a start waiting for an idle builder.
    QString mPendingUnitName;
    QString mPendingHost;
    bool mPendingLocalIsMaster = false;
    int mPendingConnectionType = CONNECTION_TYPE_UNKNOWN;
};
