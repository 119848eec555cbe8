// One MIDI-over-TCP client: its socket, its own plain MIDI manager ("TCP
// MIDI Manager %02d" by slot), and the two buffers between them. The socket
// side runs on the server thread, GetData and SendData on the dispatch
// thread; each buffer has its own lock and no code holds both.
//
// Both buffers are bounded. While more than RECEIVE_LIMIT bytes wait to be
// parsed the socket is not read, so TCP slows the sender down; a client
// that lets more than SEND_LIMIT bytes pile up unread is disconnected.
// A connection that ends (unconnected, a read error, a short write, the
// send limit) disables its manager and marks itself finished; the server
// frees it when it next needs the slot.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTcpSocket;
class cMIDIManager;

class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT
public:
    static constexpr int RECEIVE_LIMIT = 64 * 1024;
    static constexpr qint64 SEND_LIMIT = 1024 * 1024;

    // Server thread. Takes `socket` as its child and makes the manager
    // under the dispatch lock.
    cSocketMIDISendReceiver(unsigned char slot, QTcpSocket *socket);
    // Server thread; deletes the manager under the dispatch lock.
    ~cSocketMIDISendReceiver() override;
    cSocketMIDISendReceiver(const cSocketMIDISendReceiver &) = delete;
    cSocketMIDISendReceiver &operator=(const cSocketMIDISendReceiver &) = delete;

    unsigned short GetData(unsigned char *buffer) override;
    void SendData(const unsigned char *data, unsigned short length) override;

    // Server thread: whether the connection has ended.
    bool GetFinished();
    unsigned char GetSlot() const { return mSlot; }
    // Server thread: received bytes not yet parsed, in the receive buffer
    // and in the socket.
    qint64 GetReceivedBytesWaiting();
    cMIDIManager *GetMIDIManager() const { return mManager.get(); }

signals:
    void MIDIDataToSend();
    void ReceiveDrained();
    void SendOverflow();

public slots:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);
    void Disconnect();

private:
    void CreateMIDIManager();
    void NoteBytesToWrite();

    QTcpSocket *mSocket;
    const unsigned char mSlot;
    tNetObjectPtr<cMIDIManager> mManager;
    std::atomic<bool> mFinished{false};
    QString mPeer;

    QMutex mReceiveLock;
    QByteArray mReceiveBuffer;
    std::atomic<bool> mDataWaiting{false};

    QMutex mSendLock;
    QByteArray mSendBuffer;
    bool mOverflowed = false; // under the send lock
    // The socket's own unsent bytes, as last seen on the server thread.
    std::atomic<qint64> mSocketBytesToWrite{0};
};
