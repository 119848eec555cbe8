/*
 * Accepts MIDI connections over TCP and gives each a slot in mConnections, which owns the
 * connection object. An unsecured server starts listening in its constructor; each new descriptor
 * then goes through incomingConnection, which asks GetNextSpareConnection for a slot and wraps the
 * socket. The slots have no lock, so they must be used on the server's own thread.
 */
#include "RirizOdu/Core/TCPMidiServer.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ListenAddress.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "RirizOdu/Core/SocketMIDISendReceiver.h"

#include <QEvent>
#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>

#include <unistd.h>

cTCPMidiServer::cTCPMidiServer(bool secured, cUserProfileManager *userProfileManager)
    : mSecured(secured)
    , mUserProfileManager(userProfileManager)
{
    if (mSecured)
    {
        if (!QSslSocket::supportsSsl())
            DIAGNOSTIC_TRACE("MIDI Port set to use TLS security but library support not included");
        return;
    }
    const quint16 port = DefaultPort();
    // When listening fails the object still exists, but without a listener and with every slot
    // empty.
    if (ListenOrTrace(*this, "MIDI over TCP", ListenAddress(), port))
        DIAGNOSTIC_TRACE("MIDI Listening on TCP %d", int(port));
}

cTCPMidiServer::~cTCPMidiServer()
{
    close();
    for (cSocketMIDISendReceiver *&connection : mConnections)
    {
        delete connection;
        connection = nullptr;
    }
}

quint16 cTCPMidiServer::DefaultPort() { return PortSetting("KV_TCP_MIDI_PORT", MIDIManagerProtocol::TCP_MIDI_PORT); }

int cTCPMidiServer::GetNextSpareConnection()
{
    // A finished connection keeps its slot until this loop runs or the server is deleted. With
    // slots 0 and 2 busy and slot 1 finished, slot 1 is freed here and returned below.
    for (cSocketMIDISendReceiver *&connection : mConnections)
    {
        if (connection && connection->GetFinished())
        {
            delete connection;
            connection = nullptr;
        }
    }
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        if (!mConnections[size_t(slot)])
            return slot;
    return NUMBER_OF_SLOTS;
}

void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    // A secured server reports itself as full, so a descriptor that reaches it is closed without a
    // socket being made.
    const int slot = mSecured ? NUMBER_OF_SLOTS : GetNextSpareConnection();
    if (slot >= NUMBER_OF_SLOTS)
    {
        // No slot: the connection is closed at once rather than left open
        // with nobody reading it.
        ::close(int(socketDescriptor));
        return;
    }
    auto *socket = new QTcpSocket();
    if (!socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
    {
        ERR_TRACE("MIDI over TCP: connection refused by the socket: %s", socket->errorString().toLatin1().constData());
        delete socket;
        ::close(int(socketDescriptor));
        return;
    }
    const QString peer = socket->peerAddress().toString();
    mConnections[size_t(slot)] = new cSocketMIDISendReceiver(UBYTE(slot), socket);
    DIAGNOSTIC_TRACE("%s", ("Connection made from " + peer + " (TCP_MIDI)").toLatin1().constData());
}

qint64 cTCPMidiServer::GetReceivedBytesWaiting() const
{
    qint64 total = 0;
    // Walks the slots unlocked; cTCPMidiServerThread therefore runs it on the server thread
    // through a blocking queued call.
    for (cSocketMIDISendReceiver *connection : mConnections)
        if (connection)
            total += connection->GetReceivedBytesWaiting();
    return total;
}

bool cTCPMidiServer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer)
    {
        watched->deleteLater();
        return true;
    }
    return QTcpServer::eventFilter(watched, event);
}
