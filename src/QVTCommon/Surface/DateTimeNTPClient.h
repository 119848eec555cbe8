// Keeps the difference between the mix rack's clock and this computer's,
// asked of the rack's time server over NTP, so that GetDateTime reads the
// rack's wall clock. Follows the rack's "Date Time Manager": re-syncs on
// each change of its date/time and every five minutes once it is found,
// and can set the rack's clock.
//
// Belongs to the thread that creates it (the GUI thread): socket, timer and
// replies run there. Create and delete it holding the dispatch lock.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/ApplicationBase/DateTimeInterface.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QTimer;
class QUdpSocket;

class cDateTimeNTPClient : public QObject, public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr quint16 DEFAULT_NTP_PORT = 123;
    static constexpr int DEFAULT_SYNC_INTERVAL_MS = 300000;
    // Settings that point the requests elsewhere than the rack (for a test
    // bench that must stay on this machine): an address, empty by default
    // (the rack's), and the server's port.
    static const char *const SETTINGS_NTP_SERVER;      // "Setup/NTPServer"
    static const char *const SETTINGS_NTP_SERVER_PORT; // "Setup/NTPServerPort"

    // The local date and time; its offset from UTC is the UTC offset used.
    using tClock = std::function<QDateTime()>;

    // `prefix` is the rack's object-name prefix ("host/..."); `correction`
    // lets the client write the rack's clock. A null clock means the
    // computer's own. Sends a first request at once when an address is known.
    cDateTimeNTPClient(const char *name, const char *prefix, bool correction, tClock clock = nullptr,
                       QObject *parent = nullptr);
    ~cDateTimeNTPClient() override;
    cDateTimeNTPClient(const cDateTimeNTPClient &) = delete;
    cDateTimeNTPClient &operator=(const cDateTimeNTPClient &) = delete;

    // Owner's thread. A new server: the offset goes back to 0 and a request
    // is sent at once; an empty address stops all requests.
    void SetHostAddress(const QHostAddress &address);

    // Any thread, never blocks: this computer's local time plus the offset.
    QDateTime GetDateTime() override;
    // `seconds` since the Unix epoch, as the rack's wall clock is to read.
    // Sent only once the rack's "Date Time Manager" has been found. Any thread.
    void SetDateTime(ULONG seconds) override;

    // Milliseconds the rack's wall clock is ahead of this computer's. Any thread.
    qint64 GetOffsetMs() const { return mOffsetMs.load(std::memory_order_acquire); }

    // Owner's thread; for tests and benches. Takes effect at the next start.
    void SetSyncIntervalMs(int milliseconds);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

public slots:
    // Owner's thread: one request, when a server is known. In loopback
    // mode (KV_LOOPBACK_ONLY) a server off this machine is not asked.
    void SyncTime();

signals:
    void TimeUpdated();
    void StartSyncTimerSignal();
    void SyncRequestSignal();

private slots:
    void NTPReplyRecieved();
    void SyncTimerFired();
    void StartSyncTimer();

private:
    // The rack's address: the prefix's host part looked up among the open
    // connections; empty when that host is not connected.
    static QHostAddress CreateQHostAddress(const char *prefix);
    void ConnectSignals();
    void CreateAssignments(const char *linkedName);

    QHostAddress ServerAddress() const;
    quint16 ServerPort() const;
    QDateTime Now() const;
    void HandleReply(const QByteArray &datagram);

    QHostAddress mHostAddress;
    // The last server not asked in loopback mode, said once.
    QHostAddress mUnaskedAddress;
    QUdpSocket *mSocket;
    QTimer *mSyncTimer;
    tClock mClock;
    std::atomic<bool> mFound{false};
    std::atomic<UWORD> mManagerConnectionId{INVALID_CONNECTION_ID};
    std::atomic<UWORD> mManagerHandle{INVALID_HANDLE};
    std::atomic<qint64> mOffsetMs{0};
    bool mCorrection;
    bool mFirstReply = true;
    int mSyncIntervalMs = DEFAULT_SYNC_INTERVAL_MS;
};
