#include "QVTEditor/EditorStageBoxQuery/StageBoxUpdaterConnectionCheck.h"

#include "Support/WaitLimits.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace StageBoxUpdaterConnectionCheckTest
{
bool PumpUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (condition())
            return true;
    }
    return condition();
}

class cConnectionCheckTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCheck.SetTimeOutInMilliSec(600);
        QObject::connect(&mCheck, &cStageBoxUpdaterConnectionCheck::PingResult, [this](bool ok) {
            mResults.push_back(ok);
            mResultAtMs = mClock.elapsed();
        });
        mClock.start();
    }
    void TearDown() override
    {
        cUpdaterEndpoint::RestoreDefaults();
        qunsetenv("KV_LOOPBACK_ONLY");
    }

    cStageBoxUpdaterConnectionCheck mCheck;
    std::vector<bool> mResults;
    qint64 mResultAtMs = -1;
    QElapsedTimer mClock;
};

TEST_F(cConnectionCheckTest, AnAnsweringRackIsToldGoodbyeInTheMessageProtocol)
{
    QTcpServer rack;
    ASSERT_TRUE(rack.listen(QHostAddress::LocalHost, 0));
    cUpdaterEndpoint::SetMessagePort(rack.serverPort());
    mCheck.Start("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return rack.hasPendingConnections() || rack.waitForNewConnection(0); },
                          WaitLimits::ConditionMs()));
    QTcpSocket *accepted = rack.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);
    QByteArray received;
    EXPECT_TRUE(PumpUntil(
        [&] {
            received += accepted->readAll();
            return accepted->state() == QAbstractSocket::UnconnectedState || received.size() >= 7;
        },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(received, QByteArray("\xE0\x00\x03"
                                   "BYE\xE7",
                                   7));
    EXPECT_TRUE(PumpUntil([&] { return !mResults.empty(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mResults, std::vector<bool>{true});
}

TEST_F(cConnectionCheckTest, ARefusedConnectionIsReportedWhenTheTimeOutEnds)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    cUpdaterEndpoint::SetMessagePort(closed.serverPort());
    closed.close();
    mCheck.Start("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return !mResults.empty(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mResults, std::vector<bool>{false});
    EXPECT_GE(mResultAtMs, 500);
}

TEST_F(cConnectionCheckTest, NoAddressOrAnAddressPastLoopbackFailsAtOnceWithoutAnyTraffic)
{
    qputenv("KV_LOOPBACK_ONLY", "1");
    for (const char *host : {"rack.example", "", "10.20.30.40", "192.168.1.2"})
    {
        SCOPED_TRACE(host);
        mResults.clear();
        // A check that tried the address would end only with its time-out,
        // long after the wait for the answer has given up.
        mCheck.SetTimeOutInMilliSec(2 * WaitLimits::ConditionMs());
        mCheck.Start(host);
        ASSERT_TRUE(PumpUntil([&] { return !mResults.empty(); }, WaitLimits::ConditionMs()));
        EXPECT_EQ(mResults, std::vector<bool>{false});
    }
}
} // namespace StageBoxUpdaterConnectionCheckTest
