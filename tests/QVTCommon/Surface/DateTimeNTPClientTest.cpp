// The NTP client against a small NTP responder on 127.0.0.1, with the
// client's clock fixed so that offsets are exact.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/DateTimeNTPClient.h"

#include "Support/CoreHarness.h"
#include "JTNet/QT/TraceRecorder.h"
#include "SettingsSandbox.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUdpSocket>
#include <QtEndian>

#include <memory>
#include <set>

namespace
{
// The NTP era starts at 1900-01-01 and Unix time at 1970-01-01: 70 years with 17 leap days are
// 25567 days of 86400 seconds.
constexpr qint64 NTP_TO_UNIX_SECONDS = 2208988800LL;

// NTP seconds (mod 2^32, as on the wire) of a UTC instant.
quint32 NtpSeconds(const QDateTime &utc)
{
    // The mask drops what does not fit the 32-bit wire field, which starts again from 0 in 2036.
    // For 2040-06-01 12:00:05 the sum is 4431153605, which goes out as 136186309.
    return quint32(quint64(utc.toSecsSinceEpoch() + NTP_TO_UNIX_SECONDS) & 0xFFFFFFFFULL);
}

// The port is kept with the bytes because each client sends from a port of its own, and that is
// how a test tells two clients' requests apart.
struct sRequest
{
    QByteArray mData;
    quint16 mPort;
};

// Answers every request with a configurable transmit time stamp.
class cNTPResponder
{
public:
    // Port 0 lets the system pick a free one, so tests need no fixed port; the client learns the
    // number from its port setting.
    explicit cNTPResponder(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost))
    {
        mSocket.bind(address, 0);
        // Answer() runs only while the test turns the event loop, as in Pump, WaitForRequests or
        // QSignalSpy::wait. Between those calls requests queue up unread in the socket.
        QObject::connect(&mSocket, &QUdpSocket::readyRead, [this] { Answer(); });
    }
    quint16 Port() const { return mSocket.localPort(); }

    void Answer()
    {
        // One readyRead may stand for several datagrams, and any left unread could hold back later
        // signals, so the queue is emptied each time.
        while (mSocket.hasPendingDatagrams())
        {
            QByteArray data(int(mSocket.pendingDatagramSize()), '\0');
            QHostAddress sender;
            quint16 port = 0;
            mSocket.readDatagram(data.data(), data.size(), &sender, &port);
            // Recorded before mAnswer is looked at, so a silent responder still counts requests.
            mRequests.push_back({data, port});
            if (!mAnswer)
                continue;
            QByteArray reply(mReplySize, '\0');
            // The time stamp fills bytes 40 to 47, so a shorter reply has no room for it and goes
            // out as plain zeros.
            if (mReplySize >= 48)
            {
                // In the NTP header 0x24 is binary 00 100 100: no leap warning, version 4, mode 4
                // for a server's reply.
                reply[0] = char(0x24);
                qToBigEndian<quint32>(mSeconds, reinterpret_cast<uchar *>(reply.data()) + 40);
                qToBigEndian<quint32>(mFraction, reinterpret_cast<uchar *>(reply.data()) + 44);
            }
            mSocket.writeDatagram(reply, sender, port);
        }
    }

    // Public, so that a test can send a datagram of its own from the very address and port the
    // client has asked.
    QUdpSocket mSocket;
    std::vector<sRequest> mRequests;
    bool mAnswer = true;
    int mReplySize = 48;
    // The two halves of the transmit time stamp in host byte order; Answer() turns them round. The
    // fraction counts in units of 2^-32 second, so 0x80000000 is 500 ms.
    quint32 mSeconds = 0;
    quint32 mFraction = 0;
};

// Joins the client under test to the responder and, where a test wants one, to a listener playing
// the manager. The client must be made with MakeClient before use, and it sends its first request
// once SetHostAddress gives it a server.
class cNTPClientTest : public testing::Test
{
protected:
    cNTPClientTest()
    {
        // The members are built by now, so the responder is bound and its port is known.
        cSettingsSandbox::Set(cDateTimeNTPClient::SETTINGS_NTP_SERVER_PORT, mResponder.Port());
    }
    ~cNTPClientTest() override
    {
        {
            // The net objects go first, under the lock, while the core they belong to still
            // exists. The inner block lets go of the lock before the core itself is taken down.
            cSyscallPollLocker lock;
            mClient.reset();
            mManager.reset();
        }
        mCore.reset();
    }

    void MakeClient(bool correction = false, const char *prefix = "Touch Screen")
    {
        cSyscallPollLocker lock;
        // The old client must be gone before the new one is built: a plain assignment would build
        // first and have two objects of the same name alive at once.
        mClient.reset();
        // The clock lambda reads mNow at each call, so a test may change mNow and the client's
        // time follows.
        mClient = MakeNetObject<cDateTimeNTPClient>("Touch ScreenDate Time NTP Client", prefix, correction,
                                                    [this] { return mNow; });
    }
    // The client looks for its prefix followed by "Date Time Manager", so the name given here must
    // match the prefix given to MakeClient.
    void MakeManager(const char *name = "Touch ScreenDate Time Manager")
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mManager.reset(new cListener(name, 1));
    }

    // Lets the client and the responder talk for a while.
    static void Pump(int milliseconds) { QTest::qWait(milliseconds); }

    // Counts every request since the test began, as the list is never cleared: a second client's
    // requests add to the first one's. False means the time limit ran out.
    bool WaitForRequests(size_t count)
    {
        return QTest::qWaitFor([&] { return mResponder.mRequests.size() >= count; }, WaitLimits::ConditionMs());
    }
    // How many requests came from `port`.
    size_t RequestsFrom(quint16 port) const
    {
        size_t count = 0;
        for (const sRequest &request : mResponder.mRequests)
            count += request.mPort == port ? 1 : 0;
        return count;
    }
    bool Seeking() const
    {
        // The lock is held for this one look only, so it is free again while a qWaitFor around it
        // turns the event loop.
        cSyscallPollLocker lock;
        return mClient->IsSeeking();
    }

    // Declared first and so destroyed last: the sandboxed settings outlast the core, the responder
    // and the client.
    cSettingsSandbox mSettings;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    cNTPResponder mResponder;
    std::unique_ptr<cListener> mManager;
    tNetObjectPtr<cDateTimeNTPClient> mClient;
    // 01:00 at UTC+1 is 00:00 UTC. The hour between wall clock and UTC shows in the results which
    // of the two a calculation has used.
    QDateTime mNow = QDateTime(QDate(2024, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600);
};
} // namespace

TEST_F(cNTPClientTest, WithoutAnAddressNothingIsSentAndTheOwnClockIsGiven)
{
    MakeClient();
    mClient->SyncTime();
    // No signal can report that nothing was sent, so a fixed wait gives an unwanted request time
    // to arrive and be recorded.
    Pump(150);
    EXPECT_TRUE(mResponder.mRequests.empty());
    EXPECT_EQ(mClient->GetDateTime(), mNow);
}

TEST_F(cNTPClientTest, RequestIsTheFixedFortyEightBytes)
{
    MakeClient();
    mResponder.mAnswer = false;
    // Setting the address is enough to send a request; SyncTime is not called here.
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(WaitForRequests(1));
    QByteArray expected(48, '\0');
    // 0xE3 is binary 11 100 011: clock not synchronised, version 4, mode 3 for a client. All bytes
    // not set here stay 0, the transmit time too, so the request tells nothing of the client's own
    // clock.
    expected[0] = char(0xE3);
    expected[2] = char(0x06);
    expected[3] = char(0xEC);
    EXPECT_EQ(mResponder.mRequests[0].mData, expected);
}

TEST_F(cNTPClientTest, OffsetFromReplies)
{
    struct sCase
    {
        const char *mName;
        QDateTime mNow;
        QDateTime mRackUtc; // the rack's wall clock, read as UTC
        quint32 mFraction;
        qint64 mExpectedOffset;
    };
    const QDateTime newYear(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    // The offset is the rack's time less the digits of the client's wall clock, both read as UTC.
    // The first case gives 00:00 - 01:00 = -3600000 ms although the instants are equal. In the
    // last case the wire seconds have wrapped, and a client that took them for the first era would
    // be 2^32 seconds out, about 136 years.
    const sCase cases[] = {
        {"same instant seen from UTC+1", QDateTime(QDate(2024, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600), newYear,
         0, -3600000},
        {"rack a minute ahead in UTC", newYear, newYear.addSecs(60), 0, 60000},
        {"half a second", newYear, newYear, 0x80000000u, 500},
        {"after the 2036 roll-over", QDateTime(QDate(2040, 6, 1), QTime(12, 0), Qt::UTC),
         QDateTime(QDate(2040, 6, 1), QTime(12, 0, 5), Qt::UTC), 0, 5000},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mNow = c.mNow;
        mResponder.mSeconds = NtpSeconds(c.mRackUtc);
        mResponder.mFraction = c.mFraction;
        MakeClient();
        // A spy watches one client only, so each round needs its own, made after MakeClient and
        // before the address that starts the exchange.
        QSignalSpy updated(mClient.get(), &cDateTimeNTPClient::TimeUpdated);
        mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
        ASSERT_TRUE(updated.wait(WaitLimits::ConditionMs()));
        EXPECT_EQ(mClient->GetOffsetMs(), c.mExpectedOffset);
        EXPECT_EQ(mClient->GetDateTime(), c.mNow.addMSecs(c.mExpectedOffset));
    }
}

TEST_F(cNTPClientTest, RepliesFromElsewhereOrTooShortAreIgnored)
{
    MakeClient();
    // With the responder silent, the client sees no replies but the ones made by hand below.
    mResponder.mAnswer = false;
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(WaitForRequests(1));
    const quint16 clientPort = mResponder.mRequests[0].mPort;
    QSignalSpy updated(mClient.get(), &cDateTimeNTPClient::TimeUpdated);

    QByteArray reply(48, '\0');
    qToBigEndian<quint32>(NtpSeconds(QDateTime(QDate(2024, 1, 1), QTime(5, 0), Qt::UTC)),
                          reinterpret_cast<uchar *>(reply.data()) + 40);
    QUdpSocket stranger;
    // Same address as the server but another port, so the client has to compare the port as well.
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    stranger.writeDatagram(reply, QHostAddress(QHostAddress::LocalHost), clientPort);
    // The right sender, but one byte short of the 48 a reply needs.
    mResponder.mSocket.writeDatagram(reply.left(47), QHostAddress(QHostAddress::LocalHost), clientPort);
    Pump(200);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(mClient->GetOffsetMs(), 0);

    // The same bytes from the server itself are taken.
    mResponder.mSocket.writeDatagram(reply, QHostAddress(QHostAddress::LocalHost), clientPort);
    ASSERT_TRUE(updated.wait(WaitLimits::ConditionMs()));
    // 05:00 less the wall clock's 01:00 is 4 hours. That these bytes now count shows they were
    // refused before for their sender or length, not their content.
    EXPECT_EQ(mClient->GetOffsetMs(), 4 * 3600000);
}

TEST_F(cNTPClientTest, NewAddressResetsTheOffsetAtOnce)
{
    mResponder.mSeconds = NtpSeconds(QDateTime(QDate(2024, 1, 1), QTime(3, 0), Qt::UTC));
    MakeClient();
    QSignalSpy updated(mClient.get(), &cDateTimeNTPClient::TimeUpdated);
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(updated.wait(WaitLimits::ConditionMs()));
    ASSERT_NE(mClient->GetOffsetMs(), 0);
    mResponder.mAnswer = false;
    // The same address again: even without a change the offset is dropped and a new request is
    // sent.
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    // Read before the event loop turns and with the responder silent, so no reply can have touched
    // the offset.
    EXPECT_EQ(mClient->GetOffsetMs(), 0);
    // This request must be in the list before the count is taken below; if it came later, it would
    // look like one sent without an address.
    ASSERT_TRUE(WaitForRequests(2));
    mClient->SetHostAddress(QHostAddress());
    const size_t sent = mResponder.mRequests.size();
    mClient->SyncTime();
    Pump(150);
    EXPECT_EQ(mResponder.mRequests.size(), sent) << "an empty address stops the requests";
}

TEST_F(cNTPClientTest, AddressSettingRedirectsTheRequests)
{
    cSettingsSandbox::Set(cDateTimeNTPClient::SETTINGS_NTP_SERVER, "127.0.0.1");
    mResponder.mSeconds = NtpSeconds(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 30), Qt::UTC));
    MakeClient();
    QSignalSpy updated(mClient.get(), &cDateTimeNTPClient::TimeUpdated);
    mClient->SetHostAddress(QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(updated.wait(WaitLimits::ConditionMs()));
    EXPECT_EQ(mClient->GetOffsetMs(), -3600000 + 30000);
}

// A rack's settings name its address on the stage network, which a test
// bench must never reach. One of this machine's own addresses off the
// loopback stands in for it: a request sent there would still stay here.
TEST_F(cNTPClientTest, InLoopbackModeAServerOffTheLoopbackIsNotAsked)
{
    // Checked before anything else, so the test stops without sending when the mode is off.
    ASSERT_TRUE(qEnvironmentVariableIsSet("KV_LOOPBACK_ONLY"));
    QHostAddress own;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            own = address;
    if (own.isNull())
        GTEST_SKIP() << "this machine has no address off the loopback";
    // A real server on that address, so a request that was let through would be recorded and not
    // just lost.
    cNTPResponder outside(own);
    // The port is 0 if the bind failed, and then an empty request list would prove nothing.
    ASSERT_NE(outside.Port(), 0);
    cSettingsSandbox::Set(cDateTimeNTPClient::SETTINGS_NTP_SERVER_PORT, outside.Port());
    MakeClient();
    testing::internal::CaptureStdout();
    mClient->SetHostAddress(own);
    // A second attempt at the same address, which must neither send nor print the message again.
    mClient->SyncTime();
    Pump(200);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(outside.mRequests.empty());
    EXPECT_EQ(printed.count(QStringLiteral("NTP server %1 not asked: the program keeps to loopback").arg(own.toString())),
              1)
        << "said once for the address:\n" << printed.toStdString();
    // Neither failure may be printed: the request has to be held back before the socket is tried,
    // not fail in it.
    for (const char *failure : {"NTP request not sent", "NTP socket could not bind"})
        EXPECT_FALSE(printed.contains(QLatin1String(failure))) << printed.toStdString();

    // The loopback server is asked as before.
    cSettingsSandbox::Set(cDateTimeNTPClient::SETTINGS_NTP_SERVER_PORT, mResponder.Port());
    mResponder.mAnswer = false;
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(WaitForRequests(1));
}

TEST_F(cNTPClientTest, SkewedRackClockIsIgnoredAndCorrected)
{
    MakeManager();
    cTraceRecorder traces;
    mResponder.mSeconds = NtpSeconds(QDateTime(QDate(2015, 7, 1), QTime(0, 0), Qt::UTC));
    MakeClient(true);
    // Lets the client find the manager before a reply can arrive, since the correction is sent to
    // that manager.
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy updated(mClient.get(), &cDateTimeNTPClient::TimeUpdated);
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    // An ignored reply raises no TimeUpdated, so the trace is the sign that it has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return traces.Count("Clock Skew Detected, Resetting Mix Rack Date/Time") > 0; },
                                WaitLimits::ConditionMs()));
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(mClient->GetOffsetMs(), 0);

    // The rack is set to this computer's wall-clock time.
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = mManager->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 256);
    ASSERT_EQ(received[0].mPayload.size(), 4u);
    const quint32 seconds = qFromBigEndian<quint32>(received[0].mPayload.data());
    // The payload is the wall clock's 01:00 read as UTC, 1704070800, and not the true instant
    // 1704067200.
    EXPECT_EQ(qint64(seconds), QDateTime(QDate(2024, 1, 1), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
}

TEST_F(cNTPClientTest, SetDateTimeWaitsForTheManager)
{
    // Not found when searched for: a manager that appears later is not used.
    MakeClient(true, "Lonely ");
    // The search has to end without a result before the manager is made; otherwise the client
    // could still find it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Seeking(); }, WaitLimits::ConditionMs()));
    MakeManager("Lonely Date Time Manager");
    mClient->SetDateTime(1234);
    Pump(200);
    for (const sReceived &received : mManager->Take())
        EXPECT_NE(received.mMethod, 256);
}

TEST_F(cNTPClientTest, FollowsTheManagersChangesAndItsTimer)
{
    MakeManager();
    MakeClient();
    // SetHostAddress accounts for one request, so the four awaited below need the timer.
    mClient->SetSyncIntervalMs(40);
    ASSERT_TRUE(cCoreRunner::Settle());
    mResponder.mAnswer = false;
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    // Found: the repeating timer now sends requests on its own.
    ASSERT_TRUE(WaitForRequests(4));
    std::set<quint16> oldPorts;
    for (const sRequest &request : mResponder.mRequests)
        oldPorts.insert(request.mPort);

    MakeClient(); // a new client, slow timer, to see a change cause a request
    // Ten minutes is far beyond the time limits here, so a further request cannot come from the
    // timer.
    mClient->SetSyncIntervalMs(600000);
    mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The new client's own first request, from a port of its own: the old
    // client's last ones may still be on their way.
    quint16 port = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const sRequest &request : mResponder.mRequests)
                if (!oldPorts.count(request.mPort))
                    port = request.mPort;
            return port != 0;
        },
        WaitLimits::ConditionMs()));
    // Counted for the new client's port alone, so late requests of the old one cannot pass for the
    // effect of the change.
    const size_t before = RequestsFrom(port);
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(1);
        change.mConnectionId = INVALID_CONNECTION_ID;
        change.mSource = INVALID_HANDLE;
        change.mMethod = 0x1000;
        change.SetLength(1);
        // The value comes first and the index second: this writes 1 into byte 0.
        change.SetDataBufferUBYTE(1, 0);
        mManager->InformOtherObjects(change);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return RequestsFrom(port) >= before + 1; }, WaitLimits::ConditionMs()));
}
