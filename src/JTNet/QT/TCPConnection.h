// The reliable half of a link: message frames, the hello exchange that tells
// each side the other's UDP port, and the orderly bye. Lives on its link's
// connection thread; SendMessage may be called from any thread.
#pragma once

#include "JTNet/QT/ConnectionBaseQt.h"

#include <atomic>

class QTcpSocket;
class QTimer;

class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT
public:
    static constexpr UBYTE PROTOCOL_VERSION = 3;
    static constexpr UBYTE UTIL_HELLO = 0x01;
    static constexpr UBYTE UTIL_HELLO_ACK = 0x02;
    // How long an orderly close waits for its bye (and the frames before it)
    // to be written: a slow peer is no fault.
    static constexpr int BYE_WRITE_TIMEOUT_MS = 30000;
    // What the socket buffers of received bytes before the link reads them;
    // bounded, so that a link that stops reading lets TCP slow the sender.
    static constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;
    // How often a link that stopped reading for its backlog looks again.
    static constexpr int BACKLOG_RECHECK_MS = 1;

    // The socket is referenced, not owned, and must outlive this object.
    cTCPConnection(QTcpSocket &socket, unsigned short connectionId);
    ~cTCPConnection() override;

    void SendMessage(const cJTNetMessage &message) override;
    void SendMessage(const unsigned char *data, unsigned short length) override;
    void SendHello(unsigned short localUDPPort);
    void SendHelloAck(unsigned short localUDPPort);

    // Connection thread; runs once. Immediate: close without a bye (the peer
    // is gone). Otherwise write the bye directly, if still connected, unless
    // the socket failed or the peer stopped reading (then close at once).
    void TCPDisconnect(bool immediate);

    void SetSocketFailed() { mSocketFailed = true; }
    bool WasByeSent() const { return mByeSent; }
    bool WasByeReceived() const { return mByeReceived; }
    // Connection thread: the peer has sent its hello or acknowledgement,
    // whatever its version.
    bool HasHeardHello() const { return mHeardHello; }
    // Connection thread: the peer has sent at least one complete frame, a
    // message or a utility payload of any kind.
    bool HasHeardFromPeer() const { return mHeardFromPeer; }
    // Connection thread: reading is held back for the router's backlog.
    bool IsReadingPaused() const { return mReadingPaused; }

    void JTNetMessageReceived(cJTNetMessage &message) override;
    void UtilMessageReceived(unsigned char *data, unsigned short length) override;
    void CheckDisconnectMessage(unsigned char *data, unsigned short length) override;

signals:
    void SignalByeSent();
    void TCPConnectionDisconnected();
    void HelloReceived(ushort RemoteUDPPort);
    void HelloAckReceived(ushort RemoteUDPPort);

private slots:
    void Transmit() override;
    void Receive();
    void BytesWritten();
    void RecheckBacklog();

private:
    void SendHelloKind(UBYTE kind, unsigned short port);
    // Writes the whole buffer; false on a socket error.
    bool WriteAll(const char *data, qint64 length);

    QTcpSocket &mSocket;
    QTimer *mBacklogTimer; // child of this
    bool mReadingPaused = false;
    bool mHeardHello = false;
    bool mHeardFromPeer = false;
    std::atomic<bool> mByeSent{false};
    bool mByeReceived = false;
    std::atomic<bool> mSocketFailed{false};
};
