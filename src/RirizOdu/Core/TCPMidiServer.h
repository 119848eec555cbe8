// The rack's MIDI over TCP listener: four connection slots, each a
// cSocketMIDISendReceiver with its own MIDI manager. Lives on the server
// thread, which creates and deletes it.
//
// Listens on ListenAddress() (JTNet/QT/ListenAddress.h: every IPv4 address,
// loopback only while KV_LOOPBACK_ONLY is set). In secured mode it opens no listener: the TLS transport is not
// part of this build, which it says once.
#pragma once

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <QTcpServer>

#include <array>

class cSocketMIDISendReceiver;
class cUserProfileManager;

class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = MIDIManagerProtocol::TCP_MIDI_SLOTS;

    cTCPMidiServer(bool secured, cUserProfileManager *userProfileManager);
    ~cTCPMidiServer() override;
    cTCPMidiServer(const cTCPMidiServer &) = delete;
    cTCPMidiServer &operator=(const cTCPMidiServer &) = delete;

    // The port it listens on (KV_TCP_MIDI_PORT, else 51325).
    static quint16 DefaultPort();
    // Frees finished slots, then the lowest free one; NUMBER_OF_SLOTS when
    // all are busy.
    int GetNextSpareConnection();
    cSocketMIDISendReceiver *GetConnection(int slot) const { return mConnections[size_t(slot)]; }
    // Received bytes not yet parsed, over every connection.
    qint64 GetReceivedBytesWaiting() const;

    // Kept for the secured transport; none of them does anything yet.
    void SetupSSLConfiguration() {}
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    std::array<cSocketMIDISendReceiver *, NUMBER_OF_SLOTS> mConnections{};
    const bool mSecured;
    cUserProfileManager *const mUserProfileManager;
};
