/*
 * Opens real links over loopback and checks what the connection table, its signals, its traces and
 * the probe show when links open, carry messages, close, fall silent or fail. With
 * OpenLoopbackLink() the table holds both ends, so a message sent on id 1 arrives with id 2. Other
 * tests play the far end with a bare QTcpSocket and write its frames by hand, to send what the
 * table's own side would not. Links work on threads of their own beside the main loop, so results
 * are awaited with WaitUntil() before they are checked.
 */
#include "LinkFixture.h"

#include "JTNet/QT/ConnectionBaseQt.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "Support/WaitLimits.h"

#include <QTcpSocket>
#include <QUdpSocket>

namespace
{
// Turns possibly signed chars into unsigned bytes, so that a received 0xE0 compares equal to 0xE0
// and not to a negative number.
std::vector<UBYTE> Bytes(const QByteArray &array)
{
    return std::vector<UBYTE>(array.begin(), array.end());
}

// Answers name lookups from a fixed list. It installs itself as the resolver for the whole
// program, so it must stay alive as long as names are looked up; the destructor sets the resolver
// to null and does not bring back an earlier one.
class cFixedUnitFinder : public cMultiUnitFinder
{
public:
    explicit cFixedUnitFinder(const QList<sUnit> &units)
    {
        SetFoundUnits(units);
        SetUnitAddressResolver(this);
    }
    ~cFixedUnitFinder() override { SetUnitAddressResolver(nullptr); }
};
} // namespace

TEST_F(cLinkTest, HelloExchangeGivesBothSidesTheirPortsAndDescriptions)
{
    OpenLoopbackLink();
    // Checked crosswise: the port one side sends to must be the port the other side has bound, in
    // both directions.
    EXPECT_EQ(Link(1)->GetRemoteUDPPort(), Link(2)->GetLocalUDPPort());
    EXPECT_EQ(Link(2)->GetRemoteUDPPort(), Link(1)->GetLocalUDPPort());
    EXPECT_EQ(mTable->GetHostStringFromConnectionID(1), "127.0.0.1");
    EXPECT_EQ(mTable->GetHostStringFromConnectionID(2), "127.0.0.1 - Server Side");
    EXPECT_EQ(mTraces.Count("Connection made to 127.0.0.1 (JTNet)"), 1);
    EXPECT_EQ(mTraces.Count("Connection made from 127.0.0.1 - Server Side (JTNet)"), 1);
    // The accepted side binds 51324 + id unless another program holds it.
    if (Link(2)->GetLocalUDPPort() != 51326)
    {
        EXPECT_EQ(mTraces.Count("UDP Bind on 51326 Failed. Trying to use ephemeral port"), 1);
    }
}

// In this method's payload the first word is a connection id, which means something only at the
// sender's end. The receiver puts its own id there: 0x0063 arrives as 0x0002, while 0xABCD behind
// it is untouched.
TEST_F(cLinkTest, MessagesArriveWithTheLocalIdAlsoInTheInformListWord)
{
    OpenLoopbackLink();
    const UWORD probe = mProbe->GetHandle();
    mTable->SendOnLink(Message(1, probe, M_OBJECT_REMOVE_FROM_INFORM_LIST, {0x00, 0x63, 0xAB, 0xCD}));
    // Without a payload there is no word to replace, and the message must still arrive, empty.
    mTable->SendOnLink(Message(1, probe, M_OBJECT_REMOVE_FROM_INFORM_LIST, {}));
    mTable->SendDatagramOnLink(Message(1, probe, PARAMETER_BASE, {0x7F, 0xFF}));
    ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() == 3; }));
    const auto received = mProbe->Received();
    // Only the order within one channel is certain.
    std::vector<sLinkReceived> tcp, udp;
    // The method tells the channels apart, since only the datagram was sent with PARAMETER_BASE.
    for (const auto &message : received)
        (message.mMethod == PARAMETER_BASE ? udp : tcp).push_back(message);
    ASSERT_EQ(tcp.size(), 2u);
    EXPECT_EQ(tcp[0].mConnectionId, 2);
    EXPECT_EQ(tcp[0].mPayload, (std::vector<UBYTE>{0x00, 0x02, 0xAB, 0xCD}));
    EXPECT_TRUE(tcp[1].mPayload.empty());
    ASSERT_EQ(udp.size(), 1u);
    EXPECT_EQ(udp[0].mConnectionId, 2);
    EXPECT_EQ(udp[0].mPayload, (std::vector<UBYTE>{0x7F, 0xFF}));
}

// Closing id 1 alone must end both ends, as the far side answers the close. The false in the
// terminations means that the link was closed on purpose and not lost.
TEST_F(cLinkTest, OrderlyCloseIsAnsweredAndReportedForBothSides)
{
    OpenLoopbackLink();
    std::vector<UWORD> disconnected;
    std::vector<int> counts;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&](UWORD id, std::string, bool, QAbstractSocket::SocketError) { disconnected.push_back(id); });
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged,
                     [&](UBYTE count) { counts.push_back(count); });
    mTable->DisconnectConnectionID(1);
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 0; }));
    // Either side may finish first, so the ids are sorted before comparing. The counts are not
    // sorted: they must step from 1 to 0.
    std::sort(disconnected.begin(), disconnected.end());
    EXPECT_EQ(disconnected, (std::vector<UWORD>{1, 2}));
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    auto terminated = mProbe->Terminated();
    std::sort(terminated.begin(), terminated.end());
    EXPECT_EQ(terminated, (std::vector<std::pair<UWORD, bool>>{{1, false}, {2, false}}));
    EXPECT_EQ(mTraces.Count("127.0.0.1 Disconnected (JTNet)"), 1);
    EXPECT_EQ(mTraces.Count("127.0.0.1 - Server Side Disconnected (JTNet)"), 1);
}

TEST_F(cLinkTest, ABareSocketThatSaysByeIsAnsweredWithBye)
{
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(peer.waitForConnected(WaitLimits::ConditionMs()));
    ASSERT_TRUE(WaitUntil([&] { return Link(1) != nullptr; }));
    peer.write(cConnectionBaseQt::GetByeMessage());
    peer.flush();
    QByteArray answer;
    // TCP may deliver the answer in pieces, so they are collected until seven bytes are there.
    ASSERT_TRUE(WaitUntil([&] {
        peer.waitForReadyRead(5);
        answer += peer.readAll();
        return answer.size() >= 7;
    }));
    EXPECT_EQ(answer, cConnectionBaseQt::GetByeMessage());
    EXPECT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 0; }));
}

// The far end announces protocol version 2 in the byte after 0x01. The link then gets no UDP
// socket, so its local port stays 0, but messages over TCP must still pass.
TEST_F(cLinkTest, HelloWithAnotherVersionSetsUpNoDatagramsButTcpStillWorks)
{
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(peer.waitForConnected(WaitLimits::ConditionMs()));
    // The two bytes after 0x00 0x04 0x01 0x02 are the UDP port, high byte first: 0xC8 0x7D is
    // 51325. The length is taken with sizeof because the frame contains a zero byte, where a
    // string would end.
    const char hello[] = {'\xE0', 0x00, 0x04, 0x01, 0x02, '\xC8', 0x7D, '\xE7'};
    peer.write(hello, sizeof hello);
    const cJTNetMessage message = Message(9, mProbe->GetHandle(), PARAMETER_BASE + 1, {0x01});
    // A payload of one byte makes a frame of 13. It follows the hello in the same TCP stream, so
    // it also shows that the stream is still read correctly after the refused version.
    std::vector<UBYTE> frame(13);
    cConnectionBase::WriteMessageFrame(message, frame.data());
    peer.write(reinterpret_cast<const char *>(frame.data()), qint64(frame.size()));
    peer.flush();
    ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() == 1; }));
    // The message was made with connection id 9; the receiver goes by the link it came in on,
    // which is 1.
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
    EXPECT_EQ(mTraces.Count("Connection attmepted from unit using protocol version 2, no UDP connection established"),
              1);
    EXPECT_EQ(Link(1)->GetLocalUDPPort(), 0);
    // Waits a moment first, because an answer that is merely late would otherwise pass for none.
    peer.waitForReadyRead(100);
    EXPECT_TRUE(peer.readAll().isEmpty()); // no acknowledgement
}

// Lost link, with a peer that answers the hello and then stays silent; the
// ageing runs fast so that the thirty steps take a fraction of a second.
TEST_F(cLinkTest, ASilentPeerIsWarnedAboutThenDroppedInOrder)
{
    // Set before the ageing is started: thirty steps of 10 ms take about 0.3 seconds, against 30
    // seconds with the 1000 ms that TearDown() puts back.
    cNetworkConnection::SetLostCommsPeriodMs(10);
    mTable->InitialiseLostComms();
    QMutex mutex;
    std::vector<std::string> events;
    // The signals are connected directly, so this runs on whichever thread emits them. That keeps
    // the true order between signals and the probe's callback, which queued calls would blur, and
    // it is why the list needs a mutex.
    auto record = [&](const std::string &event) {
        QMutexLocker lock(&mutex);
        events.push_back(event);
    };
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected, mTable,
                     [&](UWORD id, std::string, bool, QAbstractSocket::SocketError) {
                         record("disconnected " + std::to_string(id));
                     }, Qt::DirectConnection);
    mProbe->mOnTerminated = [&](UWORD id, bool lost) {
        record("terminated " + std::to_string(id) + (lost ? " lost" : ""));
    };
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged, mTable,
                     [&](UBYTE count) { record("count " + std::to_string(count)); }, Qt::DirectConnection);
    QObject::connect(mTable, &cNetworkConnection::LostComms, mTable,
                     [&](UWORD id, std::string host) { record("lost " + std::to_string(id) + " " + host); },
                     Qt::DirectConnection);
    std::vector<std::pair<UWORD, bool>> warnings;
    QObject::connect(mTable, &cNetworkConnection::UnitLowTTLWarning,
                     [&](UWORD id, bool low) { warnings.push_back({id, low}); });

    // The peer needs a UDP port that really exists, since the first datagram sent there is checked
    // below. Port 0 lets the system choose one.
    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), quint16(0)));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(peer.waitForConnected(WaitLimits::ConditionMs()));
    const quint16 port = peerUdp.localPort();
    // The same frame as a table would send, with version 3 and the port split into two bytes, high
    // byte first.
    const char hello[] = {'\xE0', 0x00, 0x04, 0x01, 0x03, char(port >> 8), char(port & 0xFF), '\xE7'};
    peer.write(hello, sizeof hello);
    peer.flush();

    QByteArray keepAlive;
    ASSERT_TRUE(WaitUntil([&] {
        // Stops at the first datagram with content, so that later ones do not overwrite it.
        while (peerUdp.hasPendingDatagrams() && keepAlive.isEmpty())
        {
            keepAlive.resize(int(peerUdp.pendingDatagramSize()));
            peerUdp.readDatagram(keepAlive.data(), keepAlive.size());
        }
        return !keepAlive.isEmpty();
    }));
    // Framed like the hello: 0xE0, a length of 1 in two bytes, the single byte 0x03, then 0xE7.
    EXPECT_EQ(Bytes(keepAlive), (std::vector<UBYTE>{0xE0, 0x00, 0x01, 0x03, 0xE7}));

    ASSERT_TRUE(WaitUntil([&] {
        QMutexLocker lock(&mutex);
        // Matches only at the start of the text, so "terminated 1 lost" does not end the wait too
        // early.
        return !events.empty() && events.back().rfind("lost", 0) == 0;
    }));
    {
        // The block gives the mutex back before the next wait, which runs the main loop: an event
        // recorded there would need it.
        QMutexLocker lock(&mutex);
        // By the time LostComms is emitted the link is already gone from the count, so a receiver
        // of that signal can open a new link to the same host.
        EXPECT_EQ(events, (std::vector<std::string>{"count 1", "disconnected 1", "terminated 1 lost", "count 0",
                                                    "lost 1 127.0.0.1"}));
    }
    WaitUntil([&] { return !warnings.empty(); }, 1000);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), (std::pair<UWORD, bool>{1, true}));
    EXPECT_EQ(mTraces.Count("Communication lost to unit - 127.0.0.1 - Server Side"), 1);
    // Closed at once, without a bye.
    ASSERT_TRUE(WaitUntil([&] {
        peer.waitForReadyRead(5);
        return peer.state() != QAbstractSocket::ConnectedState;
    }));
    EXPECT_FALSE(peer.readAll().contains("BYE"));
}

// Ids 1 to 4 are taken and 3 is given back, so the next is 3 again and the one after it 5. With
// all 70 in use an outgoing connection is refused before it changes the count.
TEST_F(cLinkTest, IdsAreHandedOutLowestFirstUpToSeventy)
{
    for (int i = 0; i < 4; ++i)
        mTable->AcquireNextAvaiableConnectionID();
    mTable->ReleaseConnectionID(3);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 3);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 5);
    while (mTable->GetNumberOfConnections() < 70)
        mTable->AcquireNextAvaiableConnectionID();
    EXPECT_EQ(mTable->OutgoingRemoteConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mTraces.Count("All availible connections are in use"), 1);
    EXPECT_EQ(mTraces.Count("Outgoing Remote Connection rejected: \"127.0.0.1\""), 1);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 70);
    // No links stand behind these ids, so nothing else would give them back.
    for (UWORD id = 1; id <= 70; ++id)
        mTable->ReleaseConnectionID(id);
}

// Even a failed attempt takes an id for a while, so the count goes to 1 and back to 0. "127.0.1"
// has too few parts for an address here and is looked up as a unit name.
TEST_F(cLinkTest, FailedAttemptsAreReportedAndLeaveNoLink)
{
    struct sRow
    {
        const char *name;
        std::string host;
        bool closePort;
        const char *expected;
    };
    const sRow rows[] = {
        {"name found nowhere", "no-such-unit", false,
         "Unsuccessful Connection: 1, Code: -2, Resolved: False - \"no-such-unit\""},
        {"two dots is a unit name", "127.0.1", false, "Code: -2, Resolved: False - \"127.0.1\""},
        {"refused", "127.0.0.1", true, "Code: 0, Resolved: True - \"127.0.0.1\""},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        // The server is not opened again, so the row that closes it has to come last. Nothing
        // listens on the port then, and code 0 is Qt's ConnectionRefusedError.
        if (row.closePort)
            mServer->close();
        std::vector<int> counts;
        auto connection = QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged,
                                           [&](UBYTE count) { counts.push_back(count); });
        EXPECT_EQ(mTable->OutgoingRemoteConnection(row.host), INVALID_CONNECTION_ID);
        // The lambda refers to counts, which ends with this row, and the table lives on into the
        // next one.
        QObject::disconnect(connection);
        EXPECT_EQ(mTraces.Count(row.expected), 1);
        EXPECT_EQ(counts, (std::vector<int>{1, 0}));
        EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    }
}

// A user who cancels while a link to the unit is still being opened must not
// be left with that link open once it is made.
TEST_F(cLinkTest, AHostDisconnectedWhileItsLinkIsOpenedEndsWithNoLink)
{
    struct sRow
    {
        const char *name;
        bool letItStart;
    };
    const sRow rows[] = {{"before the attempt starts", false}, {"while it connects", true}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        bool pending = false;
        // The request only queues an attempt: it returns no id yet and sets pending instead.
        // Nothing happens until WaitUntil() runs the main loop, which lets the first row cancel
        // before the start.
        EXPECT_EQ(mTable->RequestConnection("127.0.0.1", pending), INVALID_CONNECTION_ID);
        EXPECT_TRUE(pending);
        if (row.letItStart)
            ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() >= 1; }));
        EXPECT_TRUE(mTable->HasLinkOrAttempt("127.0.0.1"));
        // Once the attempt has started, how far it got depends on timing, so the result is checked
        // only for the row where it never began.
        const bool closing = mTable->DisconnectFromHost("127.0.0.1");
        if (!row.letItStart)
            EXPECT_FALSE(closing) << "nothing open yet, nothing to wait for";
        EXPECT_EQ(mTraces.Count("Cannot find connection for host: 127.0.0.1"), 0);
        // Both ends go: ours is never entered, the server side sees the close.
        EXPECT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 0; }, WaitLimits::ConditionMs()))
            << int(mTable->GetNumberOfConnections());
        EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.1"), INVALID_CONNECTION_ID);
        // The attempt may be forgotten a little later than the count reaches 0, so this too is
        // awaited.
        EXPECT_TRUE(WaitUntil([&] { return !mTable->HasLinkOrAttempt("127.0.0.1"); })) << "nothing left to close";
        // A later request opens a link as usual.
        EXPECT_EQ(mTable->RequestConnection("127.0.0.1", pending), INVALID_CONNECTION_ID);
        ASSERT_TRUE(WaitUntil([&] { return mTable->GetConnectionIDFromHostName("127.0.0.1") != INVALID_CONNECTION_ID; }));
        EXPECT_TRUE(mTable->HasLinkOrAttempt("127.0.0.1"));
        // Now a link is open, so the call returns true: there is something whose closing the
        // caller can wait for.
        EXPECT_TRUE(mTable->DisconnectFromHost("127.0.0.1"));
        ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 0; }, WaitLimits::ConditionMs()));
    }
}

// A name must match as a whole: "Stage" does not find "Stage Rack".
TEST_F(cLinkTest, AUnitNameResolvesThroughTheUnitFinder)
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(QHostAddress::LocalHost);
    unit.mUnitName = "Stage Rack";
    cFixedUnitFinder finder({unit});
    EXPECT_EQ(mTable->OutgoingRemoteConnection("Stage Rack"), 1);
    EXPECT_EQ(mTable->FindConnection("Stage Rack"), 1); // the open link is reused
    EXPECT_EQ(mTable->OutgoingRemoteConnection("Stage"), INVALID_CONNECTION_ID);
}

TEST_F(cLinkTest, BadIdsAndUnknownHostsAreRefusedWithATrace)
{
    mTable->DisconnectConnectionID(INVALID_CONNECTION_ID);
    mTable->DisconnectConnectionID(0);
    EXPECT_EQ(mTraces.Count("Invalid Connection ID"), 2);
    // Asking leaves no trace; the single trace counted below comes from DisconnectFromHost().
    EXPECT_FALSE(mTable->HasLinkOrAttempt("nobody"));
    mTable->DisconnectFromHost("nobody");
    EXPECT_EQ(mTraces.Count("Cannot find connection for host: nobody"), 1);
    // Ids run from 1 to 70, so 0 and 71 lie just outside at either end.
    mTable->SendOnLink(Message(0, 1, 1, {})); // never sent, never crashes
    mTable->SendOnLink(Message(71, 1, 1, {}));
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
}

TEST_F(cLinkTest, InstanceIsRefusedAfterItsPassAndOffTheMainThread)
{
    // Starts out non-null, so the null checked later can only come from the call on the other
    // thread.
    cNetworkConnection *fromThread = mTable;
    // The old table must go first, because only then does Instance() have to create one, which is
    // what is refused off the main thread. mTable is cleared so that TearDown() does not use the
    // deleted object.
    cNetworkConnection::DeleteInstance();
    mTable = nullptr;
    std::thread other([&] { fromThread = cNetworkConnection::Instance(); });
    other.join();
    EXPECT_EQ(fromThread, nullptr);
    EXPECT_EQ(mTraces.Count("Attempting to create instance on non-main thread"), 1);
    cNetworkConnection::AllowInstanceOf(false);
    EXPECT_EQ(cNetworkConnection::Instance(), nullptr);
    EXPECT_EQ(mTraces.Count("Network Connection access after destruction"), 1);
    cNetworkConnection::AllowInstanceOf(true);
}

// Uses the default port, which another program may hold; the test is then skipped, since that says
// nothing about the server.
TEST(JTNetTCPServer, ListensOnTheMessagePortWhenFree)
{
    cJTNetTCPServer server(nullptr);
    if (!server.isListening())
        GTEST_SKIP() << "port 51321 is taken on this machine";
    EXPECT_EQ(server.serverPort(), 51321);
}

// A unit on one of several addresses of its machine answers datagrams from
// the address its link was opened to: the far end takes datagrams only
// from there, and a reply from another address would be dropped (and the
// link's keep-alives with it, until communication counts as lost).
TEST_F(cLinkTest, AUnitOnASecondAddressAnswersDatagramsFromThatAddress)
{
    const QHostAddress second(QStringLiteral("127.0.0.7"));
    // The same port number as the fixture's server, on another address: outgoing links all go to
    // the one port set in SetUp(), so the unit has to listen there to be reached.
    cJTNetTCPServer unit(nullptr, mServer->serverPort(), second);
    ASSERT_TRUE(unit.isListening());
    ASSERT_EQ(mTable->OutgoingRemoteConnection("127.0.0.7"), 1);
    // The same wait as in OpenLoopbackLink(), which cannot be used because it connects to
    // 127.0.0.1.
    ASSERT_TRUE(WaitUntil([&] {
        return mTable->GetNumberOfConnections() == 2 && Link(1) && Link(2) && Link(1)->GetRemoteUDPPort() &&
               Link(2)->GetRemoteUDPPort();
    }));
    // Id 2 is the unit's side of the link.
    mTable->SendDatagramOnLink(Message(2, mProbe->GetHandle(), PARAMETER_BASE, {0x12, 0x34}));
    ASSERT_TRUE(WaitUntil([&] { return !mProbe->Received().empty(); }));
    // Sent on id 2, the datagram arrives at the end that opened the link, which is id 1.
    EXPECT_EQ(mProbe->Received().front().mConnectionId, 1);
    EXPECT_EQ(mProbe->Received().front().mPayload, (std::vector<UBYTE>{0x12, 0x34}));
}
