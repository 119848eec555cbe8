// The datagram half of a link: messages of links that ask for datagrams and
// the keep-alives of lost-communication detection. One frame per datagram;
// only datagrams from the peer's address and announced port are read.
#pragma once

#include "JTNet/QT/ConnectionBaseQt.h"
#include "JTNet/QT/LostCommsConstants.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>
#include <atomic>

class cUDPConnection : public cConnectionBaseQt
{
    Q_OBJECT
public:
    static constexpr UBYTE UTIL_KEEP_ALIVE = KEEP_ALIVE_MESSAGE;

    // Creating thread (the connection thread). localPort 0 binds an
    // ephemeral port; a taken port falls back to one, with a diagnostic.
    // `localAddress` is where the channel's datagrams come from: a unit
    // answers from the address its link was opened to, as the far end
    // takes only datagrams from the address it linked to.
    cUDPConnection(unsigned short connectionId, QHostAddress peer, unsigned short localPort,
                   const QHostAddress &localAddress = QHostAddress(QHostAddress::AnyIPv4));
    ~cUDPConnection() override;

    // Any thread. Dropped before the remote port is known or after the
    // disconnect has started.
    void SendMessage(const cJTNetMessage &message) override;
    void SendMessage(const unsigned char *data, unsigned short length) override;

    unsigned short GetLocalPortNumber() const { return mLocalPort; }
    unsigned short GetRemotePortNumber() const { return mRemotePort; }
    // Connection thread: the bound socket's descriptor, -1 once closed.
    qintptr GetSocketDescriptor() const { return mSocket.socketDescriptor(); }
    // Connection thread. With registerForLostComms the link starts being
    // fed and aged by lost-communication detection.
    void SetRemotePortNumber(unsigned short port, bool registerForLostComms);
    // Connection thread; runs once.
    void UDPDisconnect(bool lostComms);

    void JTNetMessageReceived(cJTNetMessage &message) override;
    void UtilMessageReceived(unsigned char *data, unsigned short length) override;
    void CheckDisconnectMessage(unsigned char *data, unsigned short length) override;

signals:
    void Send();

private slots:
    void Transmit() override;
    void ReadPendingDatagrams();

private:
    virtual void Unused() {}

    QUdpSocket mSocket;
    QHostAddress mPeer;
    quint32 mPeerIPv4 = 0;
    unsigned short mLocalPort = 0;
    std::atomic<unsigned short> mRemotePort{0};
    std::atomic<bool> mUdpDisconnectStarted{false};
    QByteArray mDatagram;
};
