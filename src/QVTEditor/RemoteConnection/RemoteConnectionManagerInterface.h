// The connection screen's back end ("JTQml" 1.0
// "RemoteConnectionManagerInterface"): the list of found mix racks and
// surfaces after a "Custom" entry for a typed address, the start, cancel and
// end of a connection, the manager's questions (reconfiguration, user,
// password) and results as signals, one progress level for the scene and
// linking phases, the keep-alive warnings and the unit's active users.
// GUI thread.
#pragma once

#include "QVTEditor/RemoteConnection/QmlUnit.h"
#include "QVTEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Holds the state the connection screen shows as plain members: each property getter returns its
// member as it stands, and QML reads a property again when its notify signal is sent. Requests
// from the screen come in through the invokable methods, while reports of units, links, scenes and
// users come in through the public slots. The slots for link progress and active users match
// signals that cRemoteConnectionManager sends. The manager is only referred to, not owned, so it
// can go away while this object lives. The two list models are children of this object and live as
// long as it does.
class cRemoteConnectionManager;

// One active user of the unit for QML.
class cUserProfileLoginInfoQObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(bool hasPushPermission READ hasPushPermission NOTIFY hasPushPermissionChanged)
public:
    cUserProfileLoginInfoQObject(QObject *parent, const cUserProfileLoginInfo &info);
    QString userName() const { return mInfo.mUserName; }
    bool hasPushPermission() const { return mInfo.mHasPushPermission; }

signals:
    void userNameChanged();
    void hasPushPermissionChanged();

private:
    // Held by value, so the getters keep working after the login manager that supplied the record
    // has been deleted, which happens as soon as the password step is passed. An entry therefore
    // shows the user as it was when the entry was made.
    cUserProfileLoginInfo mInfo;
};

class cRemoteConnectionManagerInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cQmlUnit> *unitNames READ unitNames NOTIFY unitNamesChanged)
    Q_PROPERTY(QString currentUnitName READ currentUnitName NOTIFY currentUnitNameChanged)
    Q_PROPERTY(QString currentUnitIpAddress READ currentUnitIpAddress NOTIFY currentUnitIpAddressChanged)
    Q_PROPERTY(float progressBarLevel READ progressBarLevel NOTIFY progressBarLevelChanged)
    Q_PROPERTY(bool surfaceTTLLow READ surfaceTTLLow NOTIFY surfaceTTLLowChanged)
    Q_PROPERTY(bool stageBoxTTLLow READ stageBoxTTLLow NOTIFY stageBoxTTLLowChanged)
    Q_PROPERTY(bool anySelected READ anySelected NOTIFY anySelectedChanged)
    Q_PROPERTY(QString connectionFailureReason READ connectionFailureReason NOTIFY connectionFailureReasonChanged)
    Q_PROPERTY(eConnectionState connectionState READ connectionState WRITE setConnectionState NOTIFY
                   connectionStateChanged)
    Q_PROPERTY(QQmlObjectListModel<cUserProfileLoginInfoQObject> *activeUserList READ activeUserList NOTIFY
                   activeUserListChanged)
    Q_PROPERTY(bool connectingAsMaster READ connectingAsMaster NOTIFY connectingAsMasterChanged)
public:
    enum eConnectionState
    {
        Disconnected = 0,
        Connecting = 1,
        Connected = 2
    };
    // Makes the enumerators known to the meta-object system, so that QML can use connectionState
    // by name. The macro has to come after the enum it registers.
    Q_ENUM(eConnectionState)

    static const char *const RACK_FIND_STRING;    // "QVT Find"
    static const char *const SURFACE_FIND_STRING; // "QVT Surface Find"
    static const char *const CUSTOM_UNIT_NAME;    // "Custom"

    // The manager is the application's unless one is given.
    explicit cRemoteConnectionManagerInterface(QObject *parent = nullptr, cRemoteConnectionManager *manager = nullptr);
    ~cRemoteConnectionManagerInterface() override;

    // The caller gets the object's own model, not a copy, and must not delete it.
    QQmlObjectListModel<cQmlUnit> *unitNames() const { return mUnitNames; }
    QString currentUnitName() const { return mCurrentUnitName; }
    QString currentUnitIpAddress() const { return mCurrentUnitIpAddress; }
    float progressBarLevel() const { return mProgressBarLevel; }
    bool surfaceTTLLow() const { return mSurfaceTTLLow; }
    bool stageBoxTTLLow() const { return mStageBoxTTLLow; }
    bool anySelected() const { return mAnySelected; }
    QString connectionFailureReason() const { return mConnectionFailureReason; }
    eConnectionState connectionState() const { return mConnectionState; }
    QQmlObjectListModel<cUserProfileLoginInfoQObject> *activeUserList() const { return mActiveUserList; }
    bool connectingAsMaster() const { return mConnectingAsMaster; }

    void SetProgressBarLevel(float level);
    void SetCurrentUnitNameAndIpAddress(const QString &name, const QString &address);
    void SetAnySelected(bool anySelected);
    void SetSurfaceTTLLow(bool low);
    void SetStageBoxTTLLow(bool low);

    Q_INVOKABLE void connectToUnit(bool LocalIsMaster, QString CustomIpAddress);
    Q_INVOKABLE void cancelConnection();
    // This name hides the QObject::disconnect overloads within the class. Code here that wants to
    // break a signal connection has to write QObject::disconnect, or the call will not compile.
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void permissionGranted();
    Q_INVOKABLE void permissionRefused();
    Q_INVOKABLE bool passwordEntered(QString Password);
    Q_INVOKABLE void selectActiveUser(int ActiveUserIndex);
    Q_INVOKABLE void surfaceDisconnected();
    Q_INVOKABLE bool isIPAddressValid(QString IPAddress) const;
    Q_INVOKABLE QString padTo2(int Value) const;

signals:
    void unitNamesChanged();
    void currentUnitNameChanged();
    void currentUnitIpAddressChanged();
    void progressBarLevelChanged();
    void surfaceTTLLowChanged();
    void stageBoxTTLLowChanged();
    void anySelectedChanged();
    void connectionFailureReasonChanged();
    // A notify signal may carry one argument, which must be the new value of its property. The
    // other notify signals carry none, so their receivers read the property.
    void connectionStateChanged(eConnectionState connectionState);
    void activeUserListChanged();
    void connectingAsMasterChanged();
    void connected();
    void disconnected();
    void reconfigureRequested();
    void userSelectionRequired();
    void passwordRequired();
    void connectionAttemptFailed();
    void stageBoxConnectionLost();
    void surfaceConnectionLost();
    void surfaceLowTTLWarning();
    void stageBoxLowTTLWarning();

public slots:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);
    void SelectedUnitChanged();
    // The manager sends both counts at its linking timer ticks. The requested count can be 0 when
    // the attempt asked for no links, so a ratio of the two needs a test first. It can also grow
    // between two calls, so the ratio may fall back.
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    // The manager sends only what is left, rack and surface scenes added together, and ends with
    // 0. No total comes with it, so a fraction needs the starting count to be remembered.
    void NumberOfScenesRemaingToSync(int NumberOfScenesRemaining);
    // Differs from the surfaceLowTTLWarning signal only in the case of its first letter: this slot
    // takes the flag, the signal has no argument. The stage box pair is named the same way.
    void SurfaceLowTTLWarning(bool Low);
    void StageBoxLowTTLWarning(bool Low);
    // Brings no data. The users have to be fetched from the manager's GetActiveUsers, which gives
    // an empty list once the login manager is deleted.
    void ActiveUsersUpdated();
    // Signals and slots are both member functions, so this slot cannot share the name and empty
    // parameter list of the connected signal. The same goes for disconnectedSlot.
    void connectedSlot();
    void disconnectedSlot();
    void nameChangedSlot(QString UnitName);
    void setConnectionState(eConnectionState connectionState);

private slots:
    void UpdateConnectionFailureReason(QString Reason);

private:
    void ConnectManager();
    cQmlUnit *FindEntry(const sUnit &unit) const;
    void SetProgressIfChanged(float level);

    // Becomes null by itself when the manager is destroyed, so it has to be tested before use.
    QPointer<cRemoteConnectionManager> mManager;
    QQmlObjectListModel<cQmlUnit> *mUnitNames = nullptr;                         // Qt child
    QQmlObjectListModel<cUserProfileLoginInfoQObject> *mActiveUserList = nullptr; // Qt child
    QString mCurrentUnitName;
    QString mCurrentUnitIpAddress;
    QString mConnectionFailureReason;
    QString mLastConnectedUnit;
    float mProgressBarLevel = 0.0f;
    bool mSurfaceTTLLow = false;
    bool mStageBoxTTLLow = false;
    bool mAnySelected = false;
    eConnectionState mConnectionState = Disconnected;
    QList<cUserProfileLoginInfo> mActiveUsers;
    bool mConnectingAsMaster = false;
};
