/*
 * Runs cTestDottedIPAddress against real sockets on the loopback address and checks the two
 * results it publishes, mFinished and mReachable. No event loop runs by itself during a case, so
 * RunUntilFinished turns the application's loop by hand; the tester and the QTcpServer both need
 * those turns to make progress. A server listens on port 0 so that the system picks a free port,
 * and that port is handed to the tester. A QCoreApplication must exist before the cases start.
 */
#include "QVTCommon/ApplicationBase/TestDottedIPAddress.h"

#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <thread>

namespace
{
// Runs the GUI thread's loop until the tester ends or the shared limit
// passes.
bool RunUntilFinished(const cTestDottedIPAddress &tester, int limitMs = WaitLimits::ConditionMs())
{
    QElapsedTimer timer;
    timer.start();
    while (!tester.mFinished && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Gives back the flag itself, so running into the limit fails the caller's ASSERT_TRUE.
    return tester.mFinished;
}

TEST(TestDottedIPAddress, AListeningUnitIsReachableAndGetsTheByeFrame)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    bool peerClosed = false;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *peer = server.nextPendingConnection();
        // The peer pointer is captured by copy because it is a local of the outer handler, which
        // has returned long before data arrives.
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] { received += peer->readAll(); });
        QObject::connect(peer, &QTcpSocket::disconnected, [&] { peerClosed = true; });
    });

    cTestDottedIPAddress tester("127.0.0.1", nullptr, server.serverPort());
    // For a usable address the constructor only starts the test; the result needs turns of the
    // event loop.
    EXPECT_FALSE(tester.mFinished);
    ASSERT_TRUE(RunUntilFinished(tester));
    EXPECT_TRUE(tester.mReachable);
    // The tester can finish before the server side has seen the close, so the loop keeps turning
    // until all bytes are in.
    QElapsedTimer timer;
    timer.start();
    while (!peerClosed && timer.elapsed() < WaitLimits::ConditionMs())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(received.toHex(), QByteArray("e00003425945e7"));
    // The later time-out must find nothing left to do.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < cTestDottedIPAddress::TIMEOUT_MS + 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(tester.mReachable);
    EXPECT_TRUE(tester.mFinished);
}

TEST(TestDottedIPAddress, NobodyListeningEndsUnreachableAfterTheTimeout)
{
    // Taken from a server that is destroyed at the end of the block, which leaves a valid port
    // with no listener.
    quint16 closedPort;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    QElapsedTimer timer;
    timer.start();
    cTestDottedIPAddress tester("127.0.0.1", nullptr, closedPort);
    ASSERT_TRUE(RunUntilFinished(tester, cTestDottedIPAddress::TIMEOUT_MS + WaitLimits::ConditionMs()));
    EXPECT_FALSE(tester.mReachable);
    // Qt coarse timers may fire up to 5% early.
    EXPECT_GE(timer.elapsed(), cTestDottedIPAddress::TIMEOUT_MS * 9 / 10);
}

struct sRefusedCase
{
    const char *mName;
    const char *mAddress;
};

class RefusedAddress : public testing::TestWithParam<sRefusedCase>
{
};

TEST_P(RefusedAddress, EndsAtOnceUnreachable)
{
    cTestDottedIPAddress tester(GetParam().mAddress);
    // Checked before any event is processed: a refused address must be settled inside the
    // constructor.
    EXPECT_TRUE(tester.mFinished);
    EXPECT_FALSE(tester.mReachable);
    QCoreApplication::processEvents(); // the queued start finds nothing to do
    EXPECT_FALSE(tester.mReachable);
}

INSTANTIATE_TEST_SUITE_P(Addresses, RefusedAddress,
                         testing::Values(sRefusedCase{"TooLong", "1234.5678.9012.3456"},
                                         sRefusedCase{"FarTooLong", "192.168.100.200:51321 and then some"},
                                         sRefusedCase{"Null", nullptr}),
                         [](const testing::TestParamInfo<sRefusedCase> &info) { return std::string(info.param.mName); });

TEST(TestDottedIPAddress, MadeOnAnotherThreadRunsOnTheGuiThread)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    std::unique_ptr<cTestDottedIPAddress> tester;
    // This thread runs no event loop and ends at once, so the tester works only if it moves itself
    // to the GUI thread.
    std::thread maker([&] { tester.reset(new cTestDottedIPAddress("127.0.0.1", nullptr, server.serverPort())); });
    maker.join();
    EXPECT_EQ(tester->thread(), QCoreApplication::instance()->thread());
    ASSERT_TRUE(RunUntilFinished(*tester));
    EXPECT_TRUE(tester->mReachable);
}

} // namespace
