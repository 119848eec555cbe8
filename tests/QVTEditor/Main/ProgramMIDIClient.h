// A MIDI client on the program's TCP MIDI port: it sends bytes and keeps
// everything it reads, which arrives while the test thread runs its events.
#pragma once

#include "ProgramFixture.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

namespace ProgramFixture
{
class cProgramMIDIClient
{
public:
    using tBytes = std::vector<UBYTE>;

    explicit cProgramMIDIClient(quint16 port)
    {
        QObject::connect(&mSocket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = mSocket.readAll();
            mReceived.insert(mReceived.end(), bytes.begin(), bytes.end());
        });
        mSocket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool Connected()
    {
        return cPeerUnit::WaitUntil([&] { return mSocket.state() == QAbstractSocket::ConnectedState; });
    }
    void Send(const tBytes &bytes) { mSocket.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())); }
    // Whether `bytes` arrived, in one piece, after the first `from` bytes.
    bool HeardSince(size_t from, const tBytes &bytes) const
    {
        return mReceived.size() >= from + bytes.size() &&
               std::search(mReceived.begin() + long(from), mReceived.end(), bytes.begin(), bytes.end()) !=
                   mReceived.end();
    }
    bool Heard(const tBytes &bytes) const { return HeardSince(0, bytes); }

    QTcpSocket mSocket;
    tBytes mReceived;
};
} // namespace ProgramFixture
