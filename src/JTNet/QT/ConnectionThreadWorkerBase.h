// What the two kinds of link thread share: the link's id, its TCP and UDP
// connections (each under a mutex, since other threads send through them),
// and the one-time report of a broken link.
#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QHostAddress>
#include <QMutex>
#include <atomic>
#include <string>

class cJTNetMessage;
class cTCPConnection;
class cUDPConnection;
class QTcpSocket;

class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT
public:
    // A link whose hello exchange has not completed this long after its TCP
    // connection was made is closed: silent connections must not hold the
    // connection ids that real peers need.
    static constexpr int DEFAULT_HELLO_TIMEOUT_MS = 5000;
    // Any thread; read when a link's TCP connection is made.
    static void SetHelloTimeoutMs(int milliseconds);
    static int GetHelloTimeoutMs();

    explicit cConnectionThreadWorkerBase(UWORD connectionId, const std::string &hostName);
    ~cConnectionThreadWorkerBase() override;

    // Any thread.
    UWORD GetConnectionID() const { return mConnectionId; }
    void SendOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(const unsigned char *data, unsigned short length);
    std::string GetHostName();
    virtual std::string GetHostDescription();
    QHostAddress GetRemoteAddress();
    void DontRegisterForLostComms();
    bool GetRegisterForLostComms();
    void SetHasLostComms(bool lost);
    bool GetHasLostComms();
    bool WasSocketErrorReported();
    int GetSocketError();
    // The link's UDP ports as seen from here (0 until known); for tests and
    // diagnostics.
    unsigned short GetLocalUDPPort();
    unsigned short GetRemoteUDPPort();

    void SetUDPSenderPort(UWORD port) { mUDPSenderPort = port; }
    UWORD GetUDPSenderPort() const { return mUDPSenderPort; }
    void SetRemoteConnectionID(UWORD id) { mRemoteConnectionId = id; }
    UWORD GetRemoteConnectionID() const { return mRemoteConnectionId; }

signals:
    void CreateUDPConnectionSignal();
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

protected:
    // The worker's thread.
    void InitTCPConnection(cTCPConnection *connection);
    void InitUDPConnection(cUDPConnection *connection);
    void DestroyTCPConnection(bool lostComms);
    void DestroyUDPConnection(bool lostComms);
    // Closes both channels; called first thing by each derived destructor,
    // while the derived object (and its socket) is still whole.
    void CloseLink();
    void SetHostName(const std::string &hostName);
    void ReportSocketError(int error);
    cUDPConnection *GetUDPConnectionUnlocked() { return mUDPConnection; }

    QMutex mTCPMutex;
    cTCPConnection *mTCPConnection = nullptr;
    QMutex mUDPMutex;
    cUDPConnection *mUDPConnection = nullptr;
    QTcpSocket *mSocket = nullptr; // child of the worker
    QHostAddress mPeerAddress;     // under mTCPMutex, fixed once connected

private slots:
    void CallDisconnectedSlot();
    void HelloTimedOut();

private:
    const UWORD mConnectionId;
    QMutex mMutex; // guards the fields below
    bool mHasLostComms = false;
    bool mRegisterForLostComms = true;
    std::string mHostName;
    bool mSocketErrorReported = false;
    int mSocketError = -1;
    bool mDisconnectSignalled = false; // worker's thread only
    bool mLinkClosed = false;
    std::atomic<UWORD> mUDPSenderPort{0};
    std::atomic<UWORD> mRemoteConnectionId{0};
};
