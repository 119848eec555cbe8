// The process-wide table of links to other units: hands out connection ids
// 1 to 70, opens links on demand, adopts accepted ones, sends by id, closes
// links, owns lost-communication detection and tells every net object when
// a link goes. Lives on the main thread; one instance per pass of the
// application's restart loop.
//
// Lock order: router dispatch lock, table mutex, a link worker's TCP or UDP
// mutex, the link's transmit queue. The lost-communication and pending
// mutexes are never held together with the table mutex.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/LostCommsConstants.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <atomic>
#include <map>
#include <string>

class cConnectionThreadControllerBase;
class cClientConnectionThreadController;
class cLostCommsSenderController;
class cLostCommsReceiverController;

class cNetworkConnection : public QObject, public cNetworkConnectionTable
{
    Q_OBJECT
public:
    static constexpr quint16 DEFAULT_REMOTE_TCP_PORT = cJTNetTCPServer::JTNET_TCP_PORT;
    static constexpr quint16 DEFAULT_SERVER_UDP_BASE_PORT = 51324;
    static constexpr int DEFAULT_CONNECT_TIMEOUT_MS = 4000;

    // Any thread; only the main thread creates. Null (traced) after
    // AllowInstanceOf(false) or when called first on another thread.
    static cNetworkConnection *Instance();
    // Any thread; never creates.
    static cNetworkConnection *Existing();
    // Main thread: closes every link without telling objects, then deletes.
    static void DeleteInstance();
    static void AllowInstanceOf(bool allow);

    // Settings, read when a link is made. Defaults are the protocol's.
    static void SetRemoteTcpPort(quint16 port);
    static void SetServerUdpBasePort(quint16 port);
    static void SetConnectTimeoutMs(int milliseconds);
    static void SetLostCommsPeriodMs(int milliseconds);
    // How long a new link may take to complete its hello before it is closed.
    static void SetHelloTimeoutMs(int milliseconds);

    void Uninitialise();
    // Main thread only.
    void InitialiseLostComms();
    void UninitialiseLostComms();

    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD id);
    void SetConnectionThreadAtIndex(cConnectionThreadControllerBase *controller, UWORD index);
    cConnectionThreadControllerBase *GetConnectionThreadFromConnectionID(UWORD id);
    UBYTE GetNumberOfConnections();

    // Blocks the caller until connected or failed (bounded by the connect
    // timeout); the new id or 0xFFFF.
    UWORD OutgoingRemoteConnection(const std::string &hostName);
    // Any thread, never blocks: the id of an open link to the host, or
    // 0xFFFF with `pending` set while a link to it is opened on the main
    // thread; the router hears the outcome (ConnectionAttemptEnded).
    UWORD RequestConnection(const char *hostName, bool &pending) override;
    // Main thread.
    void IncomingRemoteConnection(long long socketDescriptor);
    void SetPendingClientConnectionThread(cClientConnectionThreadController *controller);
    void AbortPendingClientConnection();

    UWORD GetConnectionIDFromHostName(const std::string &hostName);
    QHostAddress GetRemoteAddressFromHostName(const std::string &hostName);
    std::string GetHostNameFromConnectionID(UWORD id);
    std::string GetHostStringFromConnectionID(UWORD id);

    // Any thread; a message for an id without a link is dropped.
    void SendOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(unsigned char *data, unsigned short length, unsigned short connectionId);

    void DisconnectConnectionID(UWORD id);
    // Closes the open link to the host (true: its end is reported as
    // usual). A link to it still being opened is abandoned instead: it is
    // closed as soon as its attempt ends and never enters the table (false).
    bool DisconnectFromHost(const std::string &hostName);
    // Any thread: whether the host has an open link, or one being opened
    // without a waiting caller: what DisconnectFromHost has to close.
    bool HasLinkOrAttempt(const std::string &hostName);
    // The lost-communication receiver's thread.
    void LostCommsForConnectionID(UWORD id);
    void RegisterConnectionWithLostComms(UWORD id);
    // A keep-alive (or other utility payload) received on a link's UDP channel.
    void UtilityMessageReceived(unsigned char *data, int length, unsigned short connectionId);

    // cNetworkConnectionTable, for the core.
    void SendTcpMessage(const cJTNetMessage &message) override;
    void SendDatagramMessage(const cJTNetMessage &message) override;
    UWORD FindConnection(const char *hostName) override;
    std::string HostNameFromConnectionId(UWORD connectionId) override;

signals:
    void OutgoingConnectionRequested(std::string HostName);
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CallDisconnectAtIndex(UWORD Index, bool LostComms);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void DisconnectAtIndexRightNow(UWORD Index, bool LostComms);

private slots:
    void StartOutgoingConnection(std::string HostName);
    void OutgoingConnectionAttemptEnded(std::string HostName);
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void DisconnectAtIndex(UWORD Index, bool LostComms);

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    void ReleaseIdLocked(UWORD index);
    // The two halves of an outgoing connection: the first acquires an id and
    // starts the attempt (null, traced, when no id is free); the second,
    // once the attempt has ended, keeps the link or reports and releases it.
    cClientConnectionThreadController *BeginOutgoingConnection(const std::string &hostName, UWORD &id);
    // Closes an outgoing link that never entered the table and frees its id.
    void DropOutgoingConnection(cClientConnectionThreadController *controller, UWORD id);
    UWORD EndOutgoingConnection(cClientConnectionThreadController *controller, UWORD id,
                                const std::string &hostName);
    void TellLostCommsClosed(UWORD id);

    QRecursiveMutex mTableMutex;
    cConnectionThreadControllerBase *mControllers[MAX_NUMBER_OF_CONNECTIONS] = {};
    bool mInUse[MAX_NUMBER_OF_CONNECTIONS] = {};
    UBYTE mNumberOfConnections = 0;

    QMutex mLostCommsMutex;
    std::atomic<cLostCommsSenderController *> mLostCommsSender{nullptr};
    std::atomic<cLostCommsReceiverController *> mLostCommsReceiver{nullptr};

    QMutex mPendingMutex;
    cClientConnectionThreadController *mPendingClient = nullptr;
    struct sBackgroundAttempt
    {
        cClientConnectionThreadController *mController = nullptr; // null until started
        UWORD mId = 0;
        bool mAbandoned = false; // its host was disconnected while it was opened
    };
    // Links being opened without a waiting caller, by host (pending mutex).
    std::map<std::string, sBackgroundAttempt> mBackgroundAttempts;

    static std::atomic<cNetworkConnection *> mNetworkConnection;
    static QMutex mSingletonMutex;
    static QMutex mAllowInstanceMutex;
    static bool mAllowInstanceOf;
};

void SetNetworkConnection(cNetworkConnection *connection);
UBYTE NetworkGetNumberOfConnections();
