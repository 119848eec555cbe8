// What the two kinds of link thread share: the link's id, its TCP and UDP
// connections (each under a mutex, since other threads send through them),
// and the one-time report of a broken link.
#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QHostAddress>
#include <QMutex>
#include <atomic>
#include <chrono>
#include <string>

class cJTNetMessage;
class cTCPConnection;
class cUDPConnection;
class QTcpSocket;

class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT
public:
    // A link another unit opened that has not said hello this long after its
    // TCP connection was made is closed: silent connections must not hold the
    // connection ids that real peers need. A link this side opened is closed
    // then only if the unit has sent nothing at all: a unit stopped while it
    // was being connected to would hold it half open for good, whereas a unit
    // of another protocol version never acknowledges the hello and its link
    // still carries messages.
    static constexpr int DEFAULT_HELLO_TIMEOUT_MS = 5000;
    // How long the link's thread stays awake after it has handled something
    // before its event loop sleeps. An answer over a loopback link comes back
    // within tens of microseconds, and a thread already awake takes it (or a
    // frame queued for it) without paying for a sleep and a wake-up, which on
    // a virtual machine cost as much as the round trip itself. Bounded, so
    // that a link costs its thread at most this much per burst of traffic.
    static constexpr int LINGER_US = 100;
    // While it lingers, the link's thread writes frames it finds at once
    // unless it wrote less than this long ago: then a burst is under way,
    // and what its senders queue meanwhile goes out in one write.
    static constexpr int BURST_GATHER_US = 20;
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
    // Whether this side opened the link (and so sent the hello).
    virtual bool OpenedHere() const { return false; }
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
    // The worker's thread, just before its event loop would sleep: waits up
    // to LINGER_US for a frame to be queued or the sockets to have something.
    // Queued frames it writes itself (this is the thread that owns the
    // sockets); for anything the sockets have it returns at once, and the
    // loop finds it without sleeping.
    void LingerBeforeSleep();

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
    std::chrono::steady_clock::time_point mLastLingerWrite; // worker's thread
    std::atomic<UWORD> mUDPSenderPort{0};
    std::atomic<UWORD> mRemoteConnectionId{0};
};
