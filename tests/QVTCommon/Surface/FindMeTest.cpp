// The responder on 127.0.0.1 with a port the system chooses: which finds it
// answers, and the announcements it sends.
#include "QVTCommon/Surface/FindMe.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace FindMeTest
{
// Blocks on the socket in steps of 10 ms without turning the event loop. That is enough for
// announcements, which TimerFired sends directly, but not for replies to a find.
bool WaitForDatagram(QUdpSocket &socket)
{
    QElapsedTimer timer;
    timer.start();
    while (!socket.hasPendingDatagrams())
    {
        if (timer.elapsed() > WaitLimits::ConditionMs())
            return false;
        socket.waitForReadyRead(10);
    }
    return true;
}

// With a tick interval of 0 the tests call TimerFired themselves, so they decide when each
// announcement goes out. Find port 0 leaves the choice of port to the system.
sUnitDiscoveryNetwork Manual(quint16 findPort, quint16 announcementPort)
{
    sUnitDiscoveryNetwork network = sUnitDiscoveryNetwork::Loopback(findPort, announcementPort);
    network.mTickIntervalMs = 0;
    return network;
}
} // namespace FindMeTest

using namespace FindMeTest;

// Each refused find goes first, from a socket of its own; when the accepted
// find's reply has arrived the responder has read them all.
TEST(FindMe, AnswersOnlyTheBareFindOfItsOwnFamily)
{
    cFindMe rack("QVT Find", "Main Rack", cFindMe::RackExtraText('1', '9', 'A'), nullptr, true, Manual(0, 1));
    ASSERT_NE(rack.GetListeningPort(), 0);
    // The lengths are given because a QByteArray made from a plain literal ends at the first NUL:
    // "QVT Find" and one NUL are 9 bytes.
    const struct
    {
        const char *mCase;
        QByteArray mFind;
    } refused[] = {
        {"trailing 00", QByteArray("QVT Find\0", 9)},
        {"newer form", QByteArray("QVT Find\0V2\0", 12)},
        {"another family", QByteArray("QVT Surface Find")},
        {"a prefix", QByteArray("QVT Fin")},
    };
    // One socket for each case, so that a wrong answer names the find that caused it. They are
    // held by pointer because a QUdpSocket cannot be copied or moved into the vector.
    std::vector<std::unique_ptr<QUdpSocket>> refusedSockets;
    for (const auto &c : refused)
    {
        refusedSockets.emplace_back(new QUdpSocket);
        ASSERT_TRUE(refusedSockets.back()->bind(QHostAddress(QHostAddress::LocalHost), 0));
        refusedSockets.back()->writeDatagram(c.mFind, QHostAddress(QHostAddress::LocalHost), rack.GetListeningPort());
    }
    QUdpSocket finder;
    ASSERT_TRUE(finder.bind(QHostAddress(QHostAddress::LocalHost), 0));
    finder.writeDatagram(QByteArray("QVT Find"), QHostAddress(QHostAddress::LocalHost), rack.GetListeningPort());

    QElapsedTimer timer;
    timer.start();
    // The responder lives in this thread and reads its finds only when events are processed, so
    // WaitForDatagram would wait here in vain.
    while (!finder.hasPendingDatagrams() && timer.elapsed() < WaitLimits::ConditionMs())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        finder.waitForReadyRead(5);
    }
    ASSERT_TRUE(finder.hasPendingDatagrams());
    // The reply is just the name and its NUL, 9 + 1 bytes, without the family.
    EXPECT_EQ(finder.receiveDatagram().data(), QByteArray("Main Rack\0", 10));
    for (size_t i = 0; i < refusedSockets.size(); ++i)
        EXPECT_FALSE(refusedSockets[i]->hasPendingDatagrams()) << refused[i].mCase;
}

TEST(FindMe, AnnouncesItsFamilyNameAndExtraInUtf8AndRepliesInLatin1)
{
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The listener is bound first because its port is where the announcements go. The false turns
    // answering off, which leaves the listening port at 0.
    cFindMe rack("QVT Find", QString::fromUtf8("Bühne"), cFindMe::RackExtraText('1', '9', 'A'), nullptr, false,
                 Manual(0, listener.localPort()));
    EXPECT_EQ(rack.GetListeningPort(), 0); // not answering
    // In Latin-1 the ü is the single byte FC, so the name and NUL take 6 bytes; in the UTF-8
    // announcement below it is C3 BC and they take 7.
    EXPECT_EQ(rack.GetReplyDatagram(), QByteArray("B\xFChne\0", 6));
    rack.TimerFired();
    ASSERT_TRUE(WaitForDatagram(listener));
    // Four fields, each ended by a NUL: 8 bytes of tag, 9 of family, 7 of name and 20 of extra
    // text make 44.
    EXPECT_EQ(listener.receiveDatagram().data(),
              QByteArray("JT_UFV2\0QVT Find\0B\xC3\xBChne\0{\"V\":[\"1\",\"9\",\"A\"]}\0", 44));
    EXPECT_EQ(rack.GetLastBroadcastAddress(), QHostAddress(QHostAddress::LocalHost));

    cFindMe surface("QVT Surface Find", "Desk", QString(), nullptr, false, Manual(0, listener.localPort()));
    surface.TimerFired();
    ASSERT_TRUE(WaitForDatagram(listener));
    const QByteArray announcement = listener.receiveDatagram().data();
    // An empty extra text still has its NUL, so the datagram ends in two: 8 + 17 + 5 + 1 = 31
    // bytes.
    EXPECT_EQ(announcement, QByteArray("JT_UFV2\0QVT Surface Find\0Desk\0\0", 31));
    EXPECT_TRUE(announcement.endsWith(QByteArray("\0\0", 2)));
}

// On the network it announces to the broadcast address of every IPv4
// address but 127.0.0.1; here 127.0.0.2's "broadcast" is loopback again.
TEST(FindMe, OnTheLanAnnouncesToEachInterfacesBroadcastAddress)
{
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
    sUnitDiscoveryNetwork network = Manual(0, listener.localPort());
    network.mLoopbackOnly = false;
    // The address list is replaced too, so that the network path runs without sending anything to
    // a real network.
    network.mLocalAddresses = [] {
        return QList<sLocalIPv4Address>{{QHostAddress("127.0.0.1"), QHostAddress("127.255.255.255")},
                                        {QHostAddress("127.0.0.2"), QHostAddress("127.0.0.1")},
                                        {QHostAddress("127.0.0.3"), QHostAddress("127.0.0.1")}};
    };
    cFindMe desk("QVT Surface Find", "Desk", QString(), nullptr, false, network);
    desk.TimerFired();
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(WaitForDatagram(listener)) << i;
        EXPECT_EQ(listener.receiveDatagram().data(), QByteArray("JT_UFV2\0QVT Surface Find\0Desk\0\0", 31));
    }
}
